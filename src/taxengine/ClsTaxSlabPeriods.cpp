// Period arithmetic over the financial year, vehicle categories, the two
// plain list readers, and the mode conversion and rounding of the engine.
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/clsPenalty.h"

#include "common/Main.h"

#include "platform/runtime/Dates.h"

// Hands the engine's date, category, rounding and mode questions to the free functions in the tax
// namespace and reads two lists whole through Main::openRecordset. The one piece of state used
// here is the clsPenalty object, which is made on first use and then kept.
ClsTaxSlab::ClsTaxSlab() = default;
ClsTaxSlab::~ClsTaxSlab() = default;

clsPenalty &ClsTaxSlab::penalty()
{
    // Created on the first call and handed out again on later ones, so callers share one object;
    // this class owns it.
    if (!m_penalty)
        m_penalty = std::make_unique<clsPenalty>();
    return *m_penalty;
}

QString ClsTaxSlab::find_DateOfInterval(const QDate &dtDate, const QString &strInterval,
                                        const QString &strFirstorLast) const
{
    return rt::formatDate(tax::dateOfInterval(dtDate, strInterval, strFirstorLast));
}

QString ClsTaxSlab::find_Vch_Category(qint64 longVchNo) const
{
    return tax::vehicleCategory(longVchNo);
}

int ClsTaxSlab::CheckLeapYear(const QDate &lDate) const
{
    // Passes on the int from tax::daysOfYear, not a yes or no.
    return tax::daysOfYear(lDate);
}

db::Recordset ClsTaxSlab::GetDomain()
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM DOMAIN"));
}

db::Recordset ClsTaxSlab::getOwnerCatgegories()
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM OWCATG"));
}

double ClsTaxSlab::GetRateAsOfMode(double rAmount, const QString &rWantMode, const QString &rFindMode)
{
    return tax::rateAsOfMode(rAmount, rWantMode, rFindMode);
}

qint64 ClsTaxSlab::Ceiling(double dblAmount)
{
    return tax::ceiling(dblAmount);
}

qint64 ClsTaxSlab::Floor(double dblAmount)
{
    return tax::floorWhole(dblAmount);
}
