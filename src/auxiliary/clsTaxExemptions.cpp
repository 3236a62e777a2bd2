// Exemption periods of a vehicle: the tax they cover, the latest period, and
// their records, kept by the live engine's exemption writers.
#include "auxiliary/clsTax.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

double clsTax::getExempTax(const QString &strRegNo, const QString &EffDate, const QString &UptoDate,
                           double dblRoadTax, const QString &strTaxMode)
{
    const auto from = rt::parseDate(EffDate.trimmed());
    const auto upto = rt::parseDate(UptoDate.trimmed());
    if (!from || !upto)
        return 0;
    // Only the periods that begin inside the range count.
    db::Recordset rs = open(QStringLiteral("SELECT EXEM_FR, EXEM_TO FROM TAX_EXEM WHERE REGN_NO = ? "
                                           "AND EXEM_FR >= ? AND EXEM_FR <= ?"),
                            {strRegNo, *from, *upto});
    if (!rs.isOpen())
        return 0;
    // A year of 366 days when either end of the range lies in a leap year.
    const int yearDays = tax::daysOfYear(*from) == 366 || tax::daysOfYear(*upto) == 366 ? 366 : 365;
    const double perDay = tax::rateAsOfMode(dblRoadTax, QStringLiteral("Y"), strTaxMode) / yearDays;
    double total = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QDate exemFrom = rs.field(QStringLiteral("EXEM_FR")).toDate();
        const QDate exemTo = rs.field(QStringLiteral("EXEM_TO")).toDate();
        // An exemption without an end runs to the end of the range.
        const QDate end = exemTo.isValid() && exemTo < *upto ? exemTo : *upto;
        if (end >= exemFrom)
            total += perDay * double(exemFrom.daysTo(end) + 1);
    }
    return total;
}

QString clsTax::getExempPeriod(const QString &strRegNo)
{
    const db::Recordset rs =
        open(QStringLiteral("SELECT EXEM_FR, EXEM_TO FROM TAX_EXEM WHERE REGN_NO = ? AND EXEM_FR = "
                            "(SELECT MAX(EXEM_FR) FROM TAX_EXEM WHERE REGN_NO = ?)"),
             {strRegNo, strRegNo});
    if (!rs.isOpen() || rs.eof())
        return {};
    return QStringLiteral("Road Tax exempted from  ") +
           rt::formatDate(rs.field(QStringLiteral("EXEM_FR")).toDate()) + QStringLiteral(" To ") +
           rt::formatDate(rs.field(QStringLiteral("EXEM_TO")).toDate());
}

db::Recordset clsTax::getExemDetail(const QString &strRegNo)
{
    strSql = QStringLiteral("SELECT * FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL");
    return ClsTaxSlab().GetExemNotClrd(strRegNo);
}

void clsTax::updateTaxExemp(const QString &strRegNo, const QString &strExemTo,
                            const QString &strClearPermDate, const QString &strClearBy,
                            const QString &strClearDate, QString *notice)
{
    // The vehicle's open exemption (the first, should an older office hold
    // two) is cleared; a vehicle without one is no error here.
    ClsTaxSlab engine;
    const db::Recordset open = engine.GetExemNotClrd(strRegNo);
    if (!open.isOpen() || open.eof())
        return;
    const QString from = rt::formatDate(open.field(QStringLiteral("EXEM_FR")).toDate());
    QString refusal;
    if (engine.updateTaxExemp(strRegNo, from, strExemTo, strClearPermDate, strClearBy, strClearDate,
                              gstrUserId, &refusal, notice) != 1)
        throw db::DbError(
            refusal.isEmpty()
                ? QStringLiteral("The exemption of %1 from %2 could not be cleared.").arg(strRegNo, from)
                : refusal);
}

void clsTax::insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                            const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                            const QString &strRemark, const QString &strExemOn)
{
    QString refusal;
    if (ClsTaxSlab().insertTaxExemp(strRegNo, strExemFr, strExemTo, strExemBy, strPermNo, strPermDt,
                                    strRemark, gstrUserId, strExemOn, &refusal) != 1)
        throw db::DbError(refusal.isEmpty()
                              ? QStringLiteral("The exemption of %1 from %2 could not be recorded.")
                                    .arg(strRegNo, strExemFr)
                              : refusal);
}
