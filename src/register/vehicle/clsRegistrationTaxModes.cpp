#include "register/clsRegistration.h"

#include "common/Main.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/runtime/Dates.h"

#include <QVariantMap>

namespace {

// The register's columns a correction takes that decide whether the road
// tax counter charges a head, by the caption of their box.
struct ModeColumn
{
    const char *column;
    const char *caption;
};
constexpr ModeColumn kModeColumns[] = {{"TAX_OPT", "Tax Mode"}, {"ATAX_OPT", "Additional Tax Mode"}};

// The first day before `day` the vehicle owes the head for, as the counter
// asks it (the day after its paid-up day, or, never collected, the day it
// asks the road tax from), past its exemptions; invalid when it owes none
// of those days.
QDate firstDayOwedBefore(const QString &regnNo, int purCd, const QDate &day)
{
    const QDate last = day.addDays(-1);
    const QDate paid = TaxPaidUpTo::ofPurpose(QStringLiteral("ATAX_CLEAR"), regnNo, purCd);
    const QDate from = paid.isValid() ? paid.addDays(1) : TaxPaidUpTo::startOwed(regnNo);
    if (!from.isValid() || from > last)
        return {};
    return TaxPaidUpTo::firstDayOwed(TaxPaidUpTo::exemptionsOf(regnNo, purCd), from, last);
}

} // namespace

QString clsRegistration::modeArrearsRefusal(const QString &number, const QStringList &columns,
                                            const QVariantList &values)
{
    const QString regnNo = number.trimmed();
    const TaxHeads::Particulars held = TaxHeads::particularsOf(regnNo);
    if (!held.found)
        return {};
    // The row as the correction leaves it: every column it writes, for a
    // head is charged by the row as a whole (its modes, its registration
    // day, the criteria of its slabs).
    QVariantMap corrected = held.row;
    bool changes = false;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (values.value(i).toString().trimmed().toUpper() !=
            held.row.value(columns.at(i)).toString().trimmed().toUpper()) {
            corrected.insert(columns.at(i), values.value(i));
            changes = true;
        }
    if (!changes)
        return {};
    QStringList captions;
    for (const ModeColumn &m : kModeColumns)
        if (corrected.value(QLatin1String(m.column)) != held.row.value(QLatin1String(m.column)))
            captions << QLatin1String(m.caption);
    if (captions.isEmpty())
        captions << QStringLiteral("particulars");
    const TaxHeads::Particulars after = TaxHeads::particularsOf(corrected);
    const QDate today = Main::serverDate();
    const QString exemption = QStringLiteral(
        "An exemption from tax is recorded at Tax > \"Tax Exemption\", with its order and its days: a mode "
        "of \"Exempted\" is no exemption order. Take that change back to save the others.");
    // The road tax is asked of every vehicle the counter serves but one
    // whose mode exempts it.
    if (after.taxOpt.toUpper() == QLatin1String("E") && held.taxOpt.toUpper() != QLatin1String("E") &&
        TaxPaidUpTo::owesOn(regnNo, today.addDays(-1)))
        return QStringLiteral("Error: Vehicle %1 owes road tax for days before today, which its %2 corrected "
                              "to \"Exempted\" would leave asked by no counter: %3. %4")
            .arg(regnNo, captions.join(QStringLiteral(" and ")),
                 TaxPaidUpTo::owedRoad(regnNo, today.addDays(-1)), exemption);
    for (const int head : TaxHeads::kOtherHeads) {
        const QDate owed = firstDayOwedBefore(regnNo, head, today);
        if (!owed.isValid() || !TaxHeads::charged(regnNo, head, owed, today.addDays(-1)) ||
            TaxHeads::chargedFor(after, head, owed, today.addDays(-1)))
            continue;
        return QStringLiteral("Error: Vehicle %1 owes its %2 from %3, which the road tax counter (Tax > "
                              "\"Road Tax - Collection\") asks: its %4 corrected so would leave those days "
                              "asked by no counter. Collect it there first; a mode is corrected while "
                              "nothing is owed. %5")
            .arg(regnNo, TaxPaidUpTo::periodHead(head), rt::formatDate(owed),
                 captions.join(QStringLiteral(" and ")), exemption);
    }
    return {};
}
