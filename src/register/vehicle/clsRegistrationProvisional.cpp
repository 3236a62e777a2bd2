// clsRegistration: provisional registrations, temporary numbers, trailers
// registered on their own and the small look-ups around them.
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::anyRow;
using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {
}

// Works in two modes. With blnForVerification set, claimDecision records the approver's decision
// and none of the owner or vehicle arguments are stored. Otherwise the clerk's entry is saved: the
// fee is used on the first save, the TEMP_OWNER row is overwritten and the financier rows are
// replaced. Both modes run in one transaction that is committed only at the success returns, so a
// refusal returned earlier commits nothing. The result is "VerifySuccess", "success" or the text
// of the refusal.
QString clsRegistration::updateQuorveln(const QString &strTmpVehNO, const QString &strRcptNo,
                                        const QString &strOName, int intVhClass, const QString &strAdd1,
                                        const QString &strAdd2, const QString &strAdd3, int intMaker,
                                        const QString &strModel, int intDealCd, const QString &strChasiNo,
                                        const QString &strEngNo, const QString &strStateCd,
                                        const QString &strRtoTo, const QString &strPurpose, int intManuYr,
                                        int intManuMon, const QString &strPurDt, const QString &strValidUpto,
                                        const QStringList &colHP, const QString &strUserName,
                                        const QString &strOpDate, bool blnForVerification,
                                        const QString &strVerifyFlag, const QString &strVerifyComments) const
{
    try {
        db::Transaction transaction(gCnn);
        if (blnForVerification) {
            if (const QString refusal = claimDecision(strRcptNo, strTmpVehNO, kProvisional, strVerifyFlag,
                                                      strVerifyComments, strUserName, strOpDate);
                !refusal.isEmpty())
                return refusal;
            transaction.commit();
            return QStringLiteral("VerifySuccess");
        }
        // Entered by the logged-in clerk, today.
        WriterGuard::requireEntry(strUserName, strOpDate);
        if (const QString refusal = openForEntry(strRcptNo, kProvisional); !refusal.isEmpty())
            return refusal;
        // An existing row for this number, receipt and purpose means the entry was saved before. A
        // second save, such as a corrected address, then skips both steps, so the fee is not used
        // twice and the transaction is not queued twice.
        if (!anyRow(QStringLiteral(
                        "SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND RCPT_NO = ? AND PUR_CD = ?"),
                    {strTmpVehNO, strRcptNo, kProvisional})) {
            // The first entry uses the receipt's provisional-registration fee
            // of the temporary number alone.
            FeeUse::useFee(strRcptNo, kProvisional, strTmpVehNO);
            queueTransaction(strRcptNo, strTmpVehNO, kProvisional);
        }
        // This is an update only, so the temporary number must already have its TEMP_OWNER row; a
        // count below 1 is the refusal. It returns before the commit, so the fee use and the queue
        // entry above are not committed either. The values are bound by position: DEALER_CD takes
        // the dealer's code, while DEAL_CD further on takes the user name.
        if (gCnn.execute(
                QStringLiteral("UPDATE TEMP_OWNER SET O_NAME = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, "
                               "VH_CLASS = ?, MAKER = ?, MAKER_MODEL = ?, DEALER_CD = ?, CHASI_NO = ?, "
                               "ENG_NO = ?, STATE_CD = ?, RTO_TO = ?, PURPOSE = ?, MANU_YR = ?, "
                               "MANU_MON = ?, PUR_DT = ?, VAL_UPTO = ?, DEAL_CD = ?, OP_DT = ? "
                               "WHERE TMP_REGN_NO = ?"),
                {strOName,
                 strAdd1,
                 strAdd2,
                 strAdd3,
                 intVhClass,
                 intMaker,
                 strModel,
                 intDealCd,
                 strChasiNo,
                 strEngNo,
                 strStateCd,
                 strRtoTo,
                 strPurpose,
                 intManuYr,
                 intManuMon,
                 dateValue(strPurDt),
                 dateValue(strValidUpto),
                 strUserName,
                 dateValue(strOpDate),
                 strTmpVehNO}) < 1)
            return QStringLiteral("Error : No vehicle holds the temporary number %1.").arg(strTmpVehNO);
        // The list passed in is the whole new state, so the old financier rows go first. An empty
        // colHP therefore leaves the temporary number with no financier at all.
        gCnn.execute(QStringLiteral("DELETE FROM HYPTH WHERE H_REG_NO = ?"), {strTmpVehNO});
        for (const QString &item : colHP) {
            // Each item is split into seven parts, read as p[0] to p[6]: type, financier's name,
            // three address lines, the start date and the receipt. The receipt stored in the row
            // is the item's own p[6], not strRcptNo.
            const QStringList p = PendingText::itemParts(item, 7);
            gCnn.execute(
                QStringLiteral("INSERT INTO HYPTH (STATE_CD, RTO_CD, H_REG_NO, HP_TYPE, FNCR_NM, FN_AD1, "
                               "FN_AD2, FN_AD3, H_FRDT, DEAL_CD, OP_DT, RCPT_NO) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, strTmpVehNO, p[0], p[1], p[2], p[3], p[4], dateValue(p[5]),
                 strUserName, dateValue(strOpDate), p[6]});
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        // Only database errors become a text here; an exception of another type passes on to the
        // caller.
        return QStringLiteral("Error : ") + error.description();
    }
}

// Draws the next temporary number from one of two counters: the running number of category T when
// blnRRQ is set, else the counter in TEMP_MAST. It catches no database error, so a failed
// statement reaches the caller as an exception and not as a text.
QString clsRegistration::getTempVehNo(bool blnRRQ) const
{
    // Raised first, then read, inside the caller's transaction (or one of its own).
    db::Transaction transaction(gCnn);
    // Stays empty when the counter table has no matching row, which is what the return below
    // tests.
    QString number;
    if (blnRRQ) {
        // Raising before reading makes the update take hold of the row first, so two clerks cannot
        // read the same value and both use it. A stored 122 becomes 123 and gives a number ending
        // in 000123.
        gCnn.execute(
            QStringLiteral("UPDATE RUNNING_NO_MAST SET RUNNING_NUM = RUNNING_NUM + 1 WHERE CATG = 'T'"));
        const db::Recordset rs = gCnn.query(QStringLiteral(
            "SELECT PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM FROM RUNNING_NO_MAST WHERE CATG = 'T'"));
        if (hasRow(rs))
            number = rs.text(QStringLiteral("PREFIX_ALPHA")) + rs.text(QStringLiteral("YEAR_ALPHA")) +
                     rt::zeroPad(rs.field(QStringLiteral("RUNNING_NUM")).toLongLong(), 6);
    } else {
        // Neither this update nor the query after it has a WHERE, so the counter relies on
        // TEMP_MAST holding a single row. A stored NUM of 41 becomes 42 and ends the number as
        // 0042.
        gCnn.execute(QStringLiteral("UPDATE TEMP_MAST SET NUM = NUM + 1"));
        const db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT STATE_CD, TEMPALPHA, RTO_CD, COMBINATION, NUM FROM TEMP_MAST"));
        if (hasRow(rs))
            number = rs.text(QStringLiteral("STATE_CD")) + rs.text(QStringLiteral("TEMPALPHA")) +
                     rs.text(QStringLiteral("RTO_CD")) + rs.text(QStringLiteral("COMBINATION")) +
                     rt::zeroPad(rs.field(QStringLiteral("NUM")).toLongLong(), 4);
    }
    transaction.commit();
    // A missing counter is reported in place of the number, so the caller must check for this text
    // before storing the result as a vehicle's number.
    return number.isEmpty() ? QStringLiteral("Error: NoNum") : number;
}

db::Recordset clsRegistration::getTaxDetails(const QString &strVehNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX WHERE R_REG_NO = ?"), {strVehNo});
}

// The registration number wins when both arguments are given; the chassis number is used only when
// it is empty. With both empty no query is run and an empty result comes back, so the caller never
// gets the whole table.
db::Recordset clsRegistration::getAllTrailerDetails(const QString &strChasiNo, const QString &strRegnNo) const
{
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM SIDE_TRAILER WHERE REGN_NO = ?"),
                                   {strRegnNo});
    if (!strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM SIDE_TRAILER WHERE CHASI_NO = ?"),
                                   {strChasiNo});
    return RegisterSql::emptyResult();
}

// Saves a trailer together with the receipt that pays for it, in one transaction: the trailer row,
// the optional rows for another state's vehicle and for a financier, then the fee lines. The
// details of those two optional rows are not in t but in the OstrTrl values, which must be filled
// before the call.
QString clsRegistration::updateNewTrailer(const NewTrailer &t) const
{
    // An address line counts from two characters on.
    auto counts = [](const QString &line) { return line.size() >= 2; };
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuNewReg")}, WriterGuard::Counter::Fee);
        // Money taken here as at every counter: the logged-in cashier's, on
        // the server's day, in amounts a counter takes.
        WriterGuard::requireBookedUser(t.strUserName);
        const QVariant rcptDt = WriterGuard::requireToday(t.strRcptDt, QStringLiteral("receipt date"));
        // All amounts are checked before a receipt number is drawn. A slot whose fee code is 0 or
        // less counts as unused and is not checked.
        for (std::size_t i = 0; i < t.intFees.size(); ++i) {
            if (t.intFeeCodes[i] > 0)
                requireLineAmounts(t.intFeeCodes[i], double(t.intFees[i]), double(t.intFines[i]));
        }
        // The call gives either a receipt number or a marker saying that none could be had. The
        // marker goes back to the caller unchanged, before any row is written.
        const QString receipt = getNewMloRcpt(gstrUserId);
        if (isNumberMarker(receipt))
            return receipt;
        // The trailer is registered on the day of its receipt: rcptDt, checked above to be today,
        // fills both REGN_DT and OP_DATE.
        gCnn.execute(
            QStringLiteral("INSERT INTO SIDE_TRAILER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, LINK_REGN_NO, "
                           "CHASI_NO, MANU_MON, MANU_YR, VH_CLASS, UNLD_WT, LD_WT, FIT_DT, MAKER, BODY_TP, "
                           "HYPO_CD, PVT_COM, REGN_TYPE, DEAL_CD, OP_DATE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, t.strVehNo, rcptDt, t.strLinkRegNo, t.strChasiNo, t.intManuMon,
             t.intManuYr, t.intVhClass, t.dblUnLdWt, t.dblLdWt, dateValue(t.strFitnessValid), t.intMakerCode,
             t.strBodyTp, t.strHypoCd, t.strPvtCommercial, t.strRegnType, gstrUserId, rcptDt});
        // The number given here is stored as NEW_REGN_NO and the one from the other state as
        // OLD_REGN_NO, which keeps the link between the two.
        if (t.blnOtherState)
            gCnn.execute(
                QStringLiteral("INSERT INTO OTHER_STAT_VEH (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO, "
                               "ENTRY_DT, NOC_NO, NOC_DT, OLD_RGST_AUTH, OLD_STATE, NCRB_REF, CONFIRM_REF, "
                               "DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, t.strVehNo, OstrTrlOOldRegNo, dateValue(OstrTrlOVehEntryDt),
                 OstrTrlONOCNo, dateValue(OstrTrlONOCIssDt), OstrTrlOOldRegnAuth, OstrTrlOOldStateCode,
                 OstrTrlONCRBNo, OstrTrlONCRBNoConfirm, gstrUserId, rcptDt});
        if (t.blnOwnHypth) {
            // A financier needs an address: without a first line the save is refused.
            if (!counts(OstrTrlHypthAdd1))
                return QStringLiteral("Error:The financier's address is missing.");
            const bool three = counts(OstrTrlHypthAdd2) && counts(OstrTrlHypthAdd3);
            const bool two = counts(OstrTrlHypthAdd2);
            gCnn.execute(
                QStringLiteral("INSERT INTO HYPTH (STATE_CD, RTO_CD, H_REG_NO, FNCR_NM, FN_AD1, FN_AD2, "
                               "FN_AD3, H_FRDT, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, t.strVehNo, OstrTrlHypthFncrName, OstrTrlHypthAdd1,
                 two ? QVariant(OstrTrlHypthAdd2) : QVariant(),
                 three ? QVariant(OstrTrlHypthAdd3) : QVariant(), dateValue(OstrTrlHypthDt), gstrUserId,
                 rcptDt});
        }
        // The slots are chosen by the same test as in the check above: a slot with code 0 and a
        // fee of 100 books no account line. All lines share the one receipt.
        for (int i = 0; i < 5; ++i)
            if (t.intFeeCodes[i] > 0)
                insertAccountLine(t.strVehNo, receipt, rcptDt, gstrUserId, static_cast<double>(t.intFees[i]),
                                  static_cast<double>(t.intFines[i]), t.intFeeCodes[i]);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error:") + error.description();
    }
}

// Builds the condition and its values side by side. Each question mark added to where needs its
// value appended to values at the same moment, because they are bound by position.
db::Recordset clsRegistration::PrintVehReg(const QString &strFromDt, const QString &strToDt,
                                           const QString &strVhClass, const QString &strRegnType,
                                           const QString &strBodyType, const QString &strFuel,
                                           const QString &strOwnCd, const QString &strMaker) const
{
    QStringList where;
    QVariantList values;
    // Without a start date the search begins in 1930, so the date condition is always present and
    // the WHERE text below can never be empty.
    const QVariant from = dateValue(strFromDt.isEmpty() ? QStringLiteral("01-Jan-1930") : strFromDt);
    // BETWEEN includes both the first and the last day.
    if (!strToDt.isEmpty()) {
        where << QStringLiteral("REGN_DT BETWEEN ? AND ?");
        values << from << dateValue(strToDt);
    } else {
        where << QStringLiteral("REGN_DT > ?");
        values << from;
    }
    // The column names are fixed here and go into the statement's text, while the entered values
    // are only bound. An empty filter adds nothing: an end date and class 4 alone give "REGN_DT
    // BETWEEN ? AND ? AND VH_CLASS = ?" with three values.
    const QList<std::pair<const char *, QString>> filters = {
        {"VH_CLASS", strVhClass}, {"REGN_TYPE", strRegnType}, {"BODY_TP", strBodyType},
        {"FUEL", strFuel},        {"OWNER_CD", strOwnCd},     {"MAKER", strMaker}};
    for (const auto &[column, value] : filters)
        if (!value.isEmpty()) {
            where << QLatin1String(column) + QStringLiteral(" = ?");
            values << value;
        }
    return Main::openRecordset(QStringLiteral("SELECT * FROM OWNER WHERE %1 ORDER BY VH_CLASS, BODY_TP")
                                   .arg(where.join(QStringLiteral(" AND "))),
                               values);
}

bool clsRegistration::chkFilledOwnerDetails(const QString &strRegNo) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT F_NAME, ADD1 FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
    // The answer rests on F_NAME alone. It is false both for a number without an owner row and for
    // an owner whose F_NAME is empty.
    return hasRow(rs) && !rs.text(QStringLiteral("F_NAME")).isEmpty();
}

db::Recordset clsRegistration::getNocDetails(const QString &strRegNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM NOC WHERE REGN_NO = ?"), {strRegNo});
}

// Reads TRAILER, not the SIDE_TRAILER table that updateNewTrailer fills; rows saved there are
// found with getAllTrailerDetails.
db::Recordset clsRegistration::getTrAxle(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRAILER WHERE REGN_NO = ?"), {strRegnNo});
}

db::Recordset clsRegistration::getVehAxle(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM AXLE WHERE REGN_NO = ?"), {strRegnNo});
}
