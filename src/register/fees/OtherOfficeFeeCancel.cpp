#include "register/fees/OtherOfficeFeeCancel.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

#include <QLocale>

namespace {

// The fee side's rows: another office's fees recorded for a vehicle stand
// under no key (its tax stands under one, purpose 58). A new registration's
// fee paid there (purpose 19) stands with the registration that used it and
// goes with its receipt's cancellation.
const QString kOtherOfficeFeeRows = QStringLiteral("RECP_NO IS NULL AND PUR_CD NOT IN (58, 19)");
// The rows of the fees recorded, exactly as recorded; fees an earlier
// release stored with no office name are listed (and so matched) under an
// empty one.
const QString kOtherOfficeFeeRowsRecordedAs = QStringLiteral(
    " AND OFF_RCPT_NO = ? AND COALESCE(OFF_NAME, '') = COALESCE(?, '') AND RTRIM(LTRIM(VEH_NO)) = ?");
const QString kOtherOfficeFeeRowsOf = kOtherOfficeFeeRows + kOtherOfficeFeeRowsRecordedAs;

QString otherOfficeFeeAmountText(double amount)
{
    return QString::number(amount, 'f', QLocale::FloatingPointShortest) + QStringLiteral("/-");
}

// The same with a new registration's fee paid there: what holds the
// cancellation is judged over every row of the receipt for the vehicle.
const QString kOtherOfficeFeeRowsHeld =
    QStringLiteral("RECP_NO IS NULL AND PUR_CD <> 58") + kOtherOfficeFeeRowsRecordedAs;

QVariantList otherOfficeFeeRowValues(const OtherOfficeFeeCancel::Recorded &r)
{
    return {r.number, r.office, r.vehicle.trimmed()};
}

} // namespace

QString OtherOfficeFeeCancel::Recorded::shown() const
{
    return office.trimmed().isEmpty() ? number.trimmed()
                                      : number.trimmed() + QStringLiteral(" of ") + office.trimmed();
}

QList<OtherOfficeFeeCancel::Recorded> OtherOfficeFeeCancel::recordedUnder(const QString &typed)
{
    QList<Recorded> found;
    const ReceiptNumber::Match number = ReceiptNumber::matching(typed);
    if (number.value.toString().isEmpty())
        return found;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT OFF_RCPT_NO, OFF_NAME, VEH_NO, PUR_CD, "
                                                      "OFF_RCPT_AMT, OFF_RCPT_FINE FROM OTH_OFF_PAYMENT "
                                                      "WHERE %1 AND %2 ORDER BY OFF_NAME, VEH_NO, PUR_CD")
                                           .arg(number.condition, kOtherOfficeFeeRows),
                                       {number.value});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString office = rs.text(QStringLiteral("OFF_NAME"));
        const QString vehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
        const QString recordedAs = rs.text(QStringLiteral("OFF_RCPT_NO"));
        if (found.isEmpty() || found.last().office != office || found.last().vehicle != vehicle ||
            found.last().number != recordedAs)
            found << Recorded{recordedAs, office, vehicle, {}};
        const double fine = rs.field(QStringLiteral("OFF_RCPT_FINE")).toDouble();
        found.last().fees
            << FeeUse::purposeName(rs.field(QStringLiteral("PUR_CD")).toInt()) + QStringLiteral(" : ") +
                   otherOfficeFeeAmountText(rs.field(QStringLiteral("OFF_RCPT_AMT")).toDouble()) +
                   (fine > 0 ? QStringLiteral("  FINE : ") + otherOfficeFeeAmountText(fine) : QString());
    }
    return found;
}

namespace {

// What the receipt cancellation refuses of a receipt of this office now
// (its lines used, a cashier's counter closed), asked without writing: a
// line used holds the receipt whoever asks; what holds the person asking
// holds every road alike and is left to it.
QString otherOfficeFeeRestRefusal(const QString &receipt)
{
    if (const QString used = clsRegistrationFees::usedRefusal(receipt); !used.isEmpty())
        return used.startsWith(QLatin1Char('!')) ? used.mid(1) : used;
    const QString day = Main::getServerDate();
    const QString reason = QStringLiteral("rest of the late fee");
    if (!clsRegistrationFees::cancellationRefusal({}, gstrUserId, day, reason).isEmpty())
        return {};
    return clsRegistrationFees::cancellationRefusal({receipt}, gstrUserId, day, reason);
}

// The receipts of this office that took the rest of the transfer's late fee
// today, every one of them: where the cancellation takes each of them now,
// they are cancelled first, since the fees would leave them booked for a
// transfer recorded for no vehicle; where it refuses any of them (refused
// names that one and why), the fees wait for the next day. One of an
// earlier day stays, its late fee credited to the number for the vehicle it
// is recorded for next. No receipts where none.
struct OtherOfficeFeeRest
{
    QStringList receipts;
    QString refusedReceipt;
    QString refused;
};

OtherOfficeFeeRest otherOfficeFeeRestToday(const OtherOfficeFeeCancel::Recorded &recorded)
{
    // The lines of the number as people mean it taken today for the vehicle
    // that paid the rest of these fees' transfer (not of this office's own
    // receipt of the number, nor of another office's).
    const QString office = ReceiptNumber::foldedName(recorded.office);
    OtherOfficeFeeRest found;
    for (const TransferSaleDate::RestLine &line :
         TransferSaleDate::restLines(recorded.number, recorded.vehicle, Main::serverDate())) {
        if (!line.owner || line.owner->own || line.owner->office != office)
            continue;
        const QString receipt = line.receipt.trimmed();
        if (found.receipts.contains(receipt))
            continue;
        found.receipts << receipt;
        if (found.refused.isEmpty())
            if (const QString refused = otherOfficeFeeRestRefusal(receipt); !refused.isEmpty()) {
                found.refusedReceipt = receipt;
                found.refused = refused;
            }
    }
    return found;
}

// The states of the entries made here of the fees' purpose for the vehicle
// under the number as people mean it, leaving out this office's own
// receipt's: a queue row under this office's receipt of the same number
// whose line pays the purpose for the same vehicle is that receipt's entry.
QStringList otherOfficeFeeEntryStates(const OtherOfficeFeeCancel::Recorded &recorded, int purpose)
{
    QStringList states;
    const QString folded = ReceiptNumber::folded(recorded.number);
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT V.RCPT_NO, V.VERIFIED_FLAG, CASE WHEN %1 THEN 1 ELSE 0 END AS OWN FROM "
                            "VERIFY_DTLS V WHERE V.REGN_NO = ? AND V.PUR_CD = ?")
                 .arg(OtherOfficeReceipt::ownLineSql(QStringLiteral("V.REGN_NO"), QStringLiteral("V.RCPT_NO"),
                                                     QStringLiteral("V.PUR_CD"))),
             {recorded.vehicle.trimmed(), purpose});
         RegisterSql::hasRow(rs); rs.moveNext())
        if (rs.field(QStringLiteral("OWN")).toInt() == 0 &&
            ReceiptNumber::folded(rs.text(QStringLiteral("RCPT_NO"))) == folded)
            states << rs.text(QStringLiteral("VERIFIED_FLAG")).trimmed();
    return states;
}

// What holds the fees for good: a service here used them or their entry is
// made here. "" where nothing does.
QString otherOfficeFeeHeld(const OtherOfficeFeeCancel::Recorded &recorded)
{
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT PUR_CD, FLAG FROM OTH_OFF_PAYMENT WHERE %1 ORDER BY PUR_CD")
                            .arg(kOtherOfficeFeeRowsHeld),
                        otherOfficeFeeRowValues(recorded));
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const int purpose = rs.field(QStringLiteral("PUR_CD")).toInt();
        const QStringList states = otherOfficeFeeEntryStates(recorded, purpose);
        const QString held = !states.isEmpty() ? QStringLiteral("its entry is made here")
                             : !rs.field(QStringLiteral("FLAG")).isNull()
                                 ? QStringLiteral("a service here has used it")
                                 : QString();
        if (!held.isEmpty())
            return QStringLiteral(
                       "Receipt No %1 paid %2 of Registration No %3 and %4: it stays with it and is "
                       "not cancelled.")
                .arg(recorded.shown(), FeeUse::purposeName(purpose), recorded.vehicle, held);
    }
    return {};
}

} // namespace

QString OtherOfficeFeeCancel::refusal(const Recorded &recorded)
{
    if (const QString held = otherOfficeFeeHeld(recorded); !held.isEmpty())
        return held;
    const OtherOfficeFeeRest rest = otherOfficeFeeRestToday(recorded);
    if (rest.receipts.isEmpty())
        return {};
    const bool several = rest.receipts.size() > 1;
    const QString took = several ? QStringLiteral("Receipts No %1 of this office took")
                                 : QStringLiteral("Receipt No %1 of this office took");
    const QString receipts = rest.receipts.join(QStringLiteral(", "));
    if (!rest.refused.isEmpty())
        return (took +
                QStringLiteral(" the rest of the late fee paid under Receipt No %2 for Registration "
                               "No %3 today, and %4 is not cancelled (%5): these fees are cancelled from "
                               "the next day (Cancellations - Fee-Receipt)."))
            .arg(receipts, recorded.shown(), recorded.vehicle,
                 several ? QStringLiteral("Receipt No ") + rest.refusedReceipt : QStringLiteral("it"),
                 rest.refused.trimmed());
    return (took + QStringLiteral(" the rest of the late fee paid under Receipt No %2 for Registration No %3 "
                                  "today: cancel %4 first (Cancellations - Fee-Receipt), then these fees."))
        .arg(receipts, recorded.shown(), recorded.vehicle,
             (several ? QStringLiteral("Receipts No ") : QStringLiteral("Receipt No ")) + receipts);
}

QString OtherOfficeFeeCancel::cancel(const Recorded &recorded, const QString &reason, const QString &user)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuRcptCancel")});
        WriterGuard::requireBookedUser(user, WriterGuard::Recorded::Act);
        WriterGuard::requireTexts(QStringLiteral("OTH_OFF_PAYMENT_CANCEL"),
                                  {{QStringLiteral("REASON"), reason, QStringLiteral("reason"), true}});
        // Judged again where it is written: another workstation may have used it meanwhile.
        if (const QString held = refusal(recorded); !held.isEmpty())
            return held;
        const QVariantList rows = otherOfficeFeeRowValues(recorded);
        const qint64 moved = gCnn.execute(
            QStringLiteral("INSERT INTO OTH_OFF_PAYMENT_CANCEL SELECT OTH_OFF_PAYMENT.*, ?, ?, ? FROM "
                           "OTH_OFF_PAYMENT WHERE %1")
                .arg(kOtherOfficeFeeRowsOf),
            QVariantList{reason, Main::serverDate(), gstrUserId} + rows);
        const qint64 gone = gCnn.execute(
            QStringLiteral("DELETE FROM OTH_OFF_PAYMENT WHERE %1").arg(kOtherOfficeFeeRowsOf), rows);
        if (moved == 0 || moved != gone)
            return QStringLiteral("Receipt No %1 holds no fee of Registration No %2 to cancel.")
                .arg(recorded.shown(), recorded.vehicle);
        // The applicant's particulars kept under the number go with its fees:
        // the right vehicle's recording keeps its own under it.
        gCnn.execute(
            QStringLiteral("DELETE FROM TEMP_OWNER_FEE WHERE RCPT_NO = ? AND RTRIM(LTRIM(REGN_NO)) = ?"),
            {recorded.number, recorded.vehicle.trimmed()});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

void OtherOfficeFeeCancel::install()
{
    OtherOfficeReceipt::installFeeCancellationRefusal(
        [](const QString &officeRcptNo, const QString &office, const QString &vehicle) {
            const Recorded recorded{officeRcptNo, office, vehicle, {}};
            OtherOfficeReceipt::CancellationHold hold{otherOfficeFeeHeld(recorded), {}};
            if (!hold.refusal.isEmpty())
                return hold;
            const OtherOfficeFeeRest rest = otherOfficeFeeRestToday(recorded);
            if (!rest.refused.isEmpty())
                hold.nextDay = true;
            else
                hold.first << rest.receipts;
            return hold;
        });
}
