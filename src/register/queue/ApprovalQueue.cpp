#include "register/queue/ApprovalQueue.h"
#include "common/CodeRules.h"

#include "common/EntryOrder.h"
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/queue/BacklogText.h"
#include "register/queue/EntryColumns.h"
#include "register/queue/RegisterSeen.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "register/queue/PendingText.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// The tables in which a vehicle's road tax stands, with their number column:
// the lines the tax counter collects, and the clearances (by order, by a
// backlog entry, or kept from an earlier version of the office).
constexpr std::pair<const char *, const char *> kTaxTables[] = {{"RD_TAX", "R_REG_NO"},
                                                                {"TAX_CLEAR", "REGN_NO"}};

// Whether a road-tax line or a clearance stands under the number.
bool taxRowStands(const QString &strRegnNo)
{
    QStringList byNumber;
    QVariantList numbers;
    for (const auto &[table, column] : kTaxTables) {
        byNumber << QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?")
                        .arg(QLatin1String(table), QLatin1String(column));
        numbers << strRegnNo;
    }
    return RegisterSql::anyRow(byNumber.join(QStringLiteral(" UNION ALL ")), numbers);
}

const QString kUndecided =
    QStringLiteral("((VERIFIED_FLAG <> 'Y' AND VERIFIED_FLAG <> 'R') OR VERIFIED_FLAG IS NULL)");

// The queue rows of a transaction (of one vehicle when given): final ones
// first, then those that wait, then disapproved ones.
db::Recordset rowsOf(const QString &receipt, const QString &regnNo, int purCd)
{
    const QString sql = QStringLiteral("SELECT VERIFIED_FLAG, REASON_VERIFY, VERIFIED_BY, VERIFIED_ON FROM "
                                       "VERIFY_DTLS WHERE ") +
                        ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), !regnNo.isEmpty());
    QVariantList params{receipt, purCd};
    if (!regnNo.isEmpty())
        params.append(regnNo);
    return gCnn.query(sql + QStringLiteral(" ORDER BY CASE WHEN VERIFIED_FLAG IN ('Y', 'R') THEN 0 "
                                           "WHEN VERIFIED_FLAG IS NULL THEN 1 ELSE 2 END"),
                      params);
}

// A queue row's decision as a screen shows it: flag, reason, decider and date.
struct ShownDecision
{
    QString flag;
    QString reason;
    QString by;
    QString on;
    bool operator==(const ShownDecision &) const = default;
};
using ShownState = QList<ShownDecision>;

// The decisions of a transaction's queue rows, in a fixed order.
ShownState stateOf(const QString &receipt, int purCd)
{
    ShownState state;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT VERIFIED_FLAG, REASON_VERIFY, VERIFIED_BY, VERIFIED_ON FROM VERIFY_DTLS "
                            "WHERE ") +
                 ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false) +
                 QStringLiteral(" ORDER BY VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON, REASON_VERIFY"),
             {receipt, purCd});
         RegisterSql::hasRow(rs); rs.moveNext())
        state.append({rs.text(QStringLiteral("VERIFIED_FLAG")), rs.text(QStringLiteral("REASON_VERIFY")),
                      rs.text(QStringLiteral("VERIFIED_BY")), rs.text(QStringLiteral("VERIFIED_ON"))});
    return state;
}

// The cases each user's screens opened for a decision, as they showed them;
// one workstation's users only, so keyed by user, receipt and purpose.
QHash<QString, ShownState> &shownCases()
{
    static QHash<QString, ShownState> cases;
    return cases;
}

QString shownKey(const QString &receipt, int purCd)
{
    return gstrUserId + QLatin1Char('\n') + receipt.trimmed() + QLatin1Char('\n') + QString::number(purCd);
}

// The road-tax clearances of the vehicles of a case (its queue rows' numbers),
// as they stood when each user's screen opened the case; keyed as shownCases.
QHash<QString, QList<ApprovalQueue::Clearance>> &shownClearances()
{
    static QHash<QString, QList<ApprovalQueue::Clearance>> clearances;
    return clearances;
}

QList<ApprovalQueue::Clearance> clearancesWhere(const QString &condition, const QVariantList &params)
{
    // The road tax's and every other head's (ATAX_CLEAR) alike.
    QList<ApprovalQueue::Clearance> clearances;
    for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
        for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT TCR_NO, PUR_CD, CLEAR_FR, CLEAR_TO FROM %1 "
                                                          "WHERE ")
                                                   .arg(QLatin1String(table)) +
                                               condition,
                                           params);
             RegisterSql::hasRow(rs); rs.moveNext())
            clearances.append({rs.text(QStringLiteral("TCR_NO")).trimmed(),
                               rs.field(QStringLiteral("PUR_CD")).toInt(),
                               rs.field(QStringLiteral("CLEAR_FR")).toDate(),
                               rs.field(QStringLiteral("CLEAR_TO")).toDate(), QLatin1String(table)});
    return clearances;
}

// The end of every refusal of a decision on a case that changed after the
// officer's screen showed it.
const QString kOpenAgain = QStringLiteral("open the case again.");

// "disapproved by ADMIN on 15-Jun-2024 ("NO PROOF")": what a decision did.
QString decisionText(const ShownDecision &d)
{
    QString text = ApprovalQueue::describeDecision(d.flag, d.by, d.on);
    if (d.flag == QLatin1String("N") && !d.reason.trimmed().isEmpty())
        text += QStringLiteral(" (\"%1\")").arg(d.reason.trimmed());
    return text;
}

// "approved by OFFICER on 15-Jun-2024": the decision a queue row carries.
QString decisionOf(const db::Recordset &row)
{
    return decisionText({row.text(QStringLiteral("VERIFIED_FLAG")), QString(),
                         row.text(QStringLiteral("VERIFIED_BY")), row.text(QStringLiteral("VERIFIED_ON"))});
}

// What happened to a case after a screen showed it (seen), named from the
// queue row that the screen did not show.
QString changeRefusal(const QString &receipt, int purCd, const ShownState &seen, const ShownState &now)
{
    const auto changed =
        std::find_if(now.cbegin(), now.cend(), [&seen](const ShownDecision &d) { return !seen.contains(d); });
    if (changed == now.cend())
        return QStringLiteral("Error: No transaction of receipt %1 waits for a decision.").arg(receipt);
    QString what;
    if (changed->flag == QLatin1String("Y") || changed->flag == QLatin1String("R") ||
        changed->flag == QLatin1String("N")) {
        what = decisionText(*changed);
    } else if (!changed->by.isEmpty() || std::any_of(seen.cbegin(), seen.cend(), [](const ShownDecision &d) {
                   return !d.flag.isEmpty();
               })) {
        // A disapproved case waits again once the clerk has corrected it; the
        // disapproval is named too when the screen did not show it.
        const db::Recordset entry =
            gCnn.query(QStringLiteral("SELECT DEAL_CD FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                       {receipt, purCd});
        const QString clerk = RegisterSql::hasRow(entry) ? entry.text(QStringLiteral("DEAL_CD")) : QString();
        what = clerk.isEmpty() ? QStringLiteral("reopened for a new decision")
                               : QStringLiteral("corrected by %1 and reopened for a new decision").arg(clerk);
        ShownDecision disapproval = *changed;
        disapproval.flag = QStringLiteral("N");
        if (!changed->by.isEmpty() && !seen.contains(disapproval))
            what = decisionText(disapproval) + QStringLiteral(", then ") + what;
    } else if (!changed->reason.trimmed().isEmpty()) {
        what = QStringLiteral("given the reason \"%1\"").arg(changed->reason.trimmed());
    } else {
        what = QStringLiteral("queued anew for a decision");
    }
    return QStringLiteral("Error: Receipt %1 was %2 after this case was opened; nothing was decided: ")
               .arg(receipt.trimmed(), what) +
           kOpenAgain;
}

bool isFinal(const db::Recordset &row)
{
    const QString flag = row.text(QStringLiteral("VERIFIED_FLAG"));
    return flag == QLatin1String("Y") || flag == QLatin1String("R");
}

void replaceTempAprove(const QString &receipt, int purCd, const QString &desp, const QString &user,
                       const QString &opDt)
{
    // Every entry waiting for a decision is the logged-in clerk's, of today.
    const QDate entered = WriterGuard::requireEntry(user, opDt);
    // Every code it names is one its master holds now: a list filled before
    // an administrator renumbered the code names one that no longer exists.
    // Read inside the entry's transaction, which a renumbering waits for
    // (and which waits for a renumbering), so that the two never cross.
    if (const QString refusal = EntryColumns::codeRefusal(gCnn, purCd, desp); !refusal.isEmpty())
        throw db::DbError(refusal);
    ApprovalQueue::keepEntry(receipt, purCd, desp, gstrUserId, entered);
}

} // namespace

db::Recordset ApprovalQueue::getPendingTransaction(const QString &strRcptNo, int intPur_Cd) const
{
    return Main::openRecordset(QStringLiteral("SELECT VERIFY_DTLS.* FROM VERIFY_DTLS WHERE ") +
                                   transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                               {strRcptNo, intPur_Cd});
}

db::Recordset ApprovalQueue::PendingTransaction(const QString &strRegnNo, int intPurCd) const
{
    const QString select = QStringLiteral("SELECT VERIFY_DTLS.* FROM VERIFY_DTLS WHERE ") + kUndecided;
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(select + QStringLiteral(" AND VERIFY_DTLS.REGN_NO = ?"), {strRegnNo});
    return Main::openRecordset(select + QStringLiteral(" AND VERIFY_DTLS.PUR_CD = ?"), {intPurCd});
}

db::Recordset ApprovalQueue::getNewOwnerVeriFyDtls(const QString &strRcptNo, const QString &strVehNo) const
{
    if (strVehNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19 AND NOT ") +
                otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
            {strRcptNo});
    if (strRcptNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = 19 AND REGN_NO = ?"), {strVehNo});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19 AND REGN_NO = ?"),
        {strRcptNo, strVehNo});
}

db::Recordset ApprovalQueue::getTempAproveDtl(const QString &strRcptNo, int intPurCd,
                                              const QString &strRegnNo) const
{
    const QString select = QStringLiteral("SELECT * FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?");
    if (strRegnNo.trimmed().isEmpty())
        return Main::openRecordset(select, {strRcptNo, intPurCd});
    // TEMP_APROVE keeps no vehicle: the entry is the one whose queue row waits.
    return Main::openRecordset(
        select +
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VERIFY_DTLS Q WHERE Q.RCPT_NO = "
                           "TEMP_APROVE.RECP_NO AND Q.PUR_CD = TEMP_APROVE.PUR_CD AND (Q.VERIFIED_FLAG IS "
                           "NULL OR Q.VERIFIED_FLAG = 'N') AND RTRIM(LTRIM(Q.REGN_NO)) <> ?)"),
        {strRcptNo, intPurCd, strRegnNo.trimmed()});
}

QString ApprovalQueue::listTransactionsSql(const db::SqlDialect &dialect, bool withReceipt, bool withPurposes)
{
    // "'%,' <join> <number as text> <join> ',%'" matches a comma-framed list holding the number.
    auto listPattern = [&dialect](const QString &column) {
        return dialect.concat({QStringLiteral("'%,'"), dialect.toText(column), QStringLiteral("',%'")});
    };
    // No road-tax table is joined: an outer join to it would add no rows, and
    // without it the list reads the same on every kind.
    QString sql = QStringLiteral("SELECT DISTINCT A_DESC, VERIFY_DTLS.* FROM VERIFY_DTLS, TRANSACTION_MAST "
                                 "WHERE (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL)");
    if (withReceipt)
        sql += QStringLiteral(" AND VERIFY_DTLS.RCPT_NO = ?");
    if (withPurposes)
        sql += QStringLiteral(" AND ? LIKE ") + listPattern(QStringLiteral("VERIFY_DTLS.PUR_CD"));
    // A waiting row beside a final one of the same transaction (left by an
    // earlier version) can never be decided: it is not offered.
    sql +=
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VERIFY_DTLS DONE WHERE DONE.RCPT_NO = "
                       "VERIFY_DTLS.RCPT_NO AND DONE.PUR_CD = VERIFY_DTLS.PUR_CD AND "
                       "DONE.VERIFIED_FLAG IN ('Y', 'R') AND (DONE.REGN_NO = VERIFY_DTLS.REGN_NO OR NOT ") +
        otherOfficeRowSql(QStringLiteral("DONE")) + QStringLiteral("))");
    return sql + QStringLiteral(" AND VERIFY_DTLS.PUR_CD = TRANSACTION_MAST.PUR_CD AND ? LIKE ") +
           listPattern(QStringLiteral("TRANSACTION_MAST.SUB_CODE"));
}

db::Recordset ApprovalQueue::ListTransactions(const QString &strSubCodeType, const QString &strPurCd,
                                              const QString &strRcptNo) const
{
    QVariantList params;
    if (!strRcptNo.isEmpty())
        params.append(strRcptNo);
    if (!strPurCd.isEmpty())
        params.append(strPurCd);
    params.append(strSubCodeType);
    return Main::openRecordset(listTransactionsSql(gCnn.dialect(), !strRcptNo.isEmpty(), !strPurCd.isEmpty()),
                               params);
}

db::Recordset ApprovalQueue::getPurCdForTransaction(const QString &strMenuInternalName,
                                                    const QString &strUserID) const
{
    return Main::openRecordset(WriterGuard::heldRightSql(), {strUserID, strMenuInternalName});
}

db::Recordset ApprovalQueue::getPrevAlterDet(const QString &strRegnNo, const QString &strRcptNo) const
{
    if (strRcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE REGN_NO = ?"),
                                   {strRegnNo});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE REGN_NO = ? AND RCPT_NO = ?"),
        {strRegnNo, strRcptNo});
}

QString ApprovalQueue::updateTempAprove(const QString &strRecpNo, int intPurCd, const QString &strDesp,
                                        const QString &strUsrName, const QString &strOpDt)
{
    try {
        db::Transaction transaction(gCnn);
        requireEntryRight(intPurCd);
        // A backlog registration brings a vehicle the register does not hold
        // yet, its category and its Tax Mode into the register at its
        // approval: a registered vehicle is changed by its own roads.
        if (intPurCd == kBacklogPurpose) {
            if (std::optional<clsRegistration::OwnerDetails> record = BacklogText::parse(strDesp)) {
                if (const QString refusal = clsRegistration::categoryRefusal(*record); !refusal.isEmpty())
                    return refusal;
                record->strRegnNo = strRecpNo;
                record->strFromForm = QStringLiteral("Owner Backlog");
                if (const QString refusal = clsRegistration::particularsRefusal(*record); !refusal.isEmpty())
                    return refusal;
            }
        }
        // An entry approved meanwhile is in the register: a save now would
        // queue it a second time.
        if (const QString refusal = openForEntry(strRecpNo, intPurCd); !refusal.isEmpty())
            return refusal;
        if (intPurCd == kBacklogPurpose &&
            RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {strRecpNo}))
            return QStringLiteral(
                       "Error: Registration number already exist. Registration No %1 is in the register: its "
                       "particulars are changed by an alteration or a conversion, its other details "
                       "corrected "
                       "at Registration > Administration > \"Change Registration Data\".")
                .arg(strRecpNo.trimmed());
        replaceTempAprove(strRecpNo, intPurCd, strDesp, strUsrName, strOpDt);
        gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE ") +
                         transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                     {strRecpNo, intPurCd});
        queueTransaction(strRecpNo, strRecpNo, intPurCd);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString ApprovalQueue::updtTransVerifyDet(const QString &strRcptNo, const QString &strRegnNo,
                                          const QString &intPurCd, const QString &strVerifiedBy,
                                          const QString &strVerifiedOn, const QString &strVerifyFlag,
                                          const QString &strVerifyComments)
{
    bool isNumber = false;
    const int purCd = intPurCd.trimmed().toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("Error: the purpose code \"%1\" is not a number.").arg(intPurCd);
    try {
        db::Transaction transaction(gCnn);
        if (const QString refusal = claimDecision(strRcptNo, strRegnNo, purCd, strVerifyFlag,
                                                  strVerifyComments, strVerifiedBy, strVerifiedOn);
            !refusal.isEmpty())
            return refusal;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString ApprovalQueue::ownRowsLeftOutSql()
{
    // A row spelled as the number recorded cannot be told from this
    // office's own and is kept.
    return QStringLiteral(" AND (VERIFY_DTLS.RCPT_NO = ? OR NOT ") +
           OtherOfficeReceipt::ownLineSql(
               QStringLiteral("VERIFY_DTLS.REGN_NO"), QStringLiteral("VERIFY_DTLS.RCPT_NO"),
               QStringLiteral("VERIFY_DTLS.PUR_CD"), OtherOfficeReceipt::LineFor::TheVehicle,
               QStringLiteral("VERIFY_DTLS.VERIFIED_ON")) +
           QLatin1Char(')');
}

QStringList ApprovalQueue::otherOfficeStates(const QString &regnNo, int purCd, const QString &number,
                                             bool ownRowsToo)
{
    // A vehicle holds few queue rows of one purpose: their numbers are
    // folded here, as the database has no function for it.
    const QString folded = ReceiptNumber::folded(number);
    QStringList states;
    if (folded.isEmpty())
        return states;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT RCPT_NO, VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND "
                                       "PUR_CD = ?") +
                            (ownRowsToo ? QString() : ownRowsLeftOutSql()),
                        ownRowsToo ? QVariantList{regnNo.trimmed(), purCd}
                                   : QVariantList{regnNo.trimmed(), purCd, number.trimmed()});
         RegisterSql::hasRow(rs); rs.moveNext())
        if (ReceiptNumber::folded(rs.text(QStringLiteral("RCPT_NO"))) == folded)
            states << rs.text(QStringLiteral("VERIFIED_FLAG")).trimmed();
    return states;
}

namespace {

// The spellings (with their vehicles) under which waiting entries of another
// office's payments name the number typed as people mean it, each spelling
// once; none when the number is a receipt of this office or is stored as typed.
QList<std::pair<QString, QString>> waitingEntrySpellings(const QString &number)
{
    QList<std::pair<QString, QString>> spellings;
    const QString folded = ReceiptNumber::folded(number);
    if (folded.isEmpty() ||
        RegisterSql::anyRow(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? UNION SELECT "
                                           "RECP_NO FROM FITNESS_FEE WHERE RECP_NO = ? UNION SELECT RCPT_NO "
                                           "FROM VERIFY_DTLS WHERE RCPT_NO = ?"),
                            {number, number, number}))
        return spellings;
    const ReceiptNumber::Match match = ReceiptNumber::matching(number, QStringLiteral("O"));
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT V.RCPT_NO, V.REGN_NO FROM OTH_OFF_PAYMENT O, VERIFY_DTLS V WHERE %1 AND NOT "
                 "(O.PUR_CD = 58 AND O.RECP_NO IS NOT NULL) AND V.REGN_NO = O.VEH_NO AND "
                 "V.PUR_CD = O.PUR_CD AND (V.VERIFIED_FLAG IS NULL OR V.VERIFIED_FLAG NOT IN "
                 "('Y', 'R')) ORDER BY V.RCPT_NO, V.REGN_NO")
                 .arg(match.condition),
             {match.value});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString spelling = rs.text(QStringLiteral("RCPT_NO")).trimmed();
        if (ReceiptNumber::folded(spelling) == folded &&
            std::none_of(spellings.cbegin(), spellings.cend(),
                         [&spelling](const auto &known) { return known.first == spelling; }))
            spellings.append({spelling, rs.text(QStringLiteral("REGN_NO")).trimmed()});
    }
    return spellings;
}

} // namespace

QString ApprovalQueue::enteredSpelling(const QString &typed)
{
    const QString number = typed.trimmed();
    const QList<std::pair<QString, QString>> spellings = waitingEntrySpellings(number);
    if (spellings.size() == 1)
        return spellings.first().first;
    // Two entries under two spellings: the one typed as it names itself
    // (the box takes capitals), neither taken for the other.
    for (const auto &[spelling, vehicle] : spellings)
        if (spelling.compare(number, Qt::CaseInsensitive) == 0)
            return spelling;
    return number;
}

QString ApprovalQueue::spellingRefusal(const QString &typed)
{
    const QList<std::pair<QString, QString>> spellings = waitingEntrySpellings(typed.trimmed());
    if (spellings.size() < 2 || enteredSpelling(typed) != typed.trimmed() ||
        std::any_of(spellings.cbegin(), spellings.cend(),
                    [&typed](const auto &known) { return known.first == typed.trimmed(); }))
        return {};
    QStringList named;
    for (const auto &[spelling, vehicle] : spellings)
        named << QStringLiteral("\"%1\" (vehicle %2)").arg(spelling, vehicle);
    return QStringLiteral(
               "Receipt number %1 names waiting entries of another office's payments under %2: type "
               "the number as the entry you mean names it.")
        .arg(typed.trimmed(), named.join(QStringLiteral(" and ")));
}

bool ApprovalQueue::isEnteredPurpose(int purCd)
{
    // 0 the fitness fee, 17, 58, 59, 97 and 98 the taxes, 83 the special fee,
    // 60 the choice number, 99 the service fee; 81, 82 and 84 the new-vehicle
    // counter's audio, video and showroom inspection fees; 53, 73 and 93 the
    // particulars, printed on their paid receipt.
    static const QList<int> complete{0, 17, 53, 58, 59, 60, 73, 81, 82, 83, 84, 93, 97, 98, 99};
    return !complete.contains(purCd);
}

bool ApprovalQueue::hasPurpose(const QString &purCdList, int purCd)
{
    return WriterGuard::hasPurpose(purCdList, purCd);
}

void ApprovalQueue::requireEntryRight(int intPurCd)
{
    // The backlog's entries are the backlog screen's; every other purpose is
    // granted with the item of the screen that enters it.
    if (intPurCd == kBacklogPurpose)
        WriterGuard::requireRight({QStringLiteral("mnuRegBacklog")});
    else
        WriterGuard::requireRight({QStringLiteral("mnuOwnDetails"), QStringLiteral("mnuDupRC")}, intPurCd);
}

void ApprovalQueue::storeEntry(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                               const QString &strDesp, const QString &strUsrName, const QString &strOpDt,
                               bool, EntryFee fee)
{
    requireEntryRight(intPurCd);
    if (const QString refusal = otherVehicleWaitingRefusal(strRecpNo, strRegNo, intPurCd); !refusal.isEmpty())
        throw db::DbError(refusal);
    if (const QString refusal = openForEntry(strRecpNo, intPurCd); !refusal.isEmpty())
        throw db::DbError(refusal);
    if (fee == EntryFee::Registration)
        useEntryFee(strRecpNo, strRegNo, intPurCd);
    // A transaction without its queue row would keep values nobody can
    // decide, whatever the screen believed; one with its row (a correction,
    // a second save, a renewal queued when its fee was paid) keeps that row.
    const bool queued = isQueued(strRecpNo, intPurCd);
    replaceTempAprove(strRecpNo, intPurCd, strDesp, strUsrName, strOpDt);
    // With the register's values the case is made on: its approval is taken
    // on them as they stand then.
    RegisterSeen::keepWithEntry(strRecpNo, intPurCd, strRegNo, strDesp);
    if (!queued)
        queueTransaction(strRecpNo, strRegNo, intPurCd);
}

void ApprovalQueue::useEntryFee(const QString &strRecpNo, const QString &strRegNo, int intPurCd)
{
    // The queue and the pending values link a transaction to its receipt and
    // purpose, as its fee line is linked: a used line of a transaction that
    // was entered before is that transaction's own.
    if (enteredBefore(strRecpNo, intPurCd) && FeeUse::isUsed(strRecpNo, intPurCd, strRegNo))
        return;
    FeeUse::useFee(strRecpNo, intPurCd, strRegNo);
}

void ApprovalQueue::keepEntry(const QString &strRecpNo, int intPurCd, const QString &strDesp,
                              const QString &clerk, const QVariant &enteredOn)
{
    gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {strRecpNo, intPurCd});
    ColumnValues()
        .add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("RECP_NO"), strRecpNo)
        .add(QStringLiteral("PUR_CD"), intPurCd)
        .add(QStringLiteral("DESP"), strDesp)
        .add(QStringLiteral("DEAL_CD"), clerk)
        .add(QStringLiteral("OP_DT"), enteredOn)
        .insertInto(QStringLiteral("TEMP_APROVE"));
}

bool ApprovalQueue::hasEntry(const QString &strRecpNo, int intPurCd)
{
    return RegisterSql::anyRow(
        QStringLiteral("SELECT RECP_NO FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
        {strRecpNo, intPurCd});
}

bool ApprovalQueue::decidedOnStoredEntry(int purCd)
{
    // NOC, renewal, the duplicate certificate and tax card, the transfers,
    // conversion, addition and termination of hypothecation, change of
    // address and alteration. A new registration stands in the register, a
    // fitness test in its pending tables and the smart card in its queue row.
    static const QList<int> stored{1, 20, 29, 39, 49, 50, 51, 54, 55, 72, 74};
    return stored.contains(purCd);
}

bool ApprovalQueue::enteredBefore(const QString &strRecpNo, int intPurCd)
{
    return isQueued(strRecpNo, intPurCd) || hasEntry(strRecpNo, intPurCd);
}

QString ApprovalQueue::openForEntry(const QString &strRecpNo, int intPurCd)
{
    const db::Recordset rows = rowsOf(strRecpNo, QString(), intPurCd);
    if (!rows.eof() && isFinal(rows))
        return QStringLiteral("Error: Receipt %1 is already decided (%2); this entry was not saved.")
            .arg(strRecpNo, decisionOf(rows));
    // The correction of a disapproved transaction waits again for a decision.
    gCnn.execute(QStringLiteral("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = NULL WHERE ") +
                     transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false) +
                     QStringLiteral(" AND VERIFIED_FLAG = 'N'"),
                 {strRecpNo, intPurCd});
    return {};
}

QString ApprovalQueue::openCaseRefusal(const QString &strRecpNo, const QString &strRegNo, int intPurCd)
{
    if (!FeeUse::hasLine(strRecpNo, intPurCd, strRegNo))
        return QStringLiteral("Error: Receipt %1 holds no fee for %2 of %3.")
            .arg(strRecpNo.trimmed(), FeeUse::purposeName(intPurCd), strRegNo.trimmed());
    const db::Recordset rows = rowsOf(strRecpNo, QString(), intPurCd);
    if (!rows.eof() && isFinal(rows))
        return QStringLiteral("Error: Receipt %1 is already decided (%2).")
            .arg(strRecpNo.trimmed(), decisionOf(rows));
    return {};
}

QString ApprovalQueue::otherVehicleWaitingRefusal(const QString &strRecpNo, const QString &strRegNo,
                                                  int intPurCd)
{
    const QString vehicle = strRegNo.trimmed();
    db::Recordset waiting = gCnn.query(
        QStringLiteral(
            "SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND (VERIFIED_FLAG IS "
            "NULL OR VERIFIED_FLAG = 'N')"),
        {strRecpNo, intPurCd});
    if (!RegisterSql::hasRow(waiting))
        return {};
    const QString other = waiting.text(QStringLiteral("REGN_NO")).trimmed();
    if (other == vehicle)
        return {};
    // The office whose payment the waiting entry uses: another office that
    // took that purpose of its vehicle under the number, or this one.
    const ReceiptNumber::Match number = ReceiptNumber::matching(strRecpNo);
    const db::Recordset paid = gCnn.query(
        QStringLiteral(
            "SELECT OFF_NAME FROM OTH_OFF_PAYMENT WHERE %1 AND VEH_NO = ? AND PUR_CD IN (?, ?) AND "
            "NOT (PUR_CD = 58 AND RECP_NO IS NOT NULL)")
            .arg(number.condition),
        {number.value, other, intPurCd, intPurCd == 11 ? 0 : intPurCd});
    const QString office =
        RegisterSql::hasRow(paid) && !paid.text(QStringLiteral("OFF_NAME")).trimmed().isEmpty()
            ? paid.text(QStringLiteral("OFF_NAME")).trimmed() + QStringLiteral("'s")
            : QStringLiteral("this office's");
    // The roads that lift it: the officer's decision, and the disposal of
    // its line only where the Dispose/Reject screen takes that line (this
    // office's receipt, or another office's payment of a purpose whose
    // entered payment is disposed of).
    const bool disposable = !RegisterSql::hasRow(paid) || disposedOfWhenEntered(intPurCd);
    return QStringLiteral(
               "Error: Receipt %1 cannot be entered for %2 now: the entry of %3 of vehicle %4 under %5 "
               "receipt %1 waits for a decision, and one entry of a receipt number and purpose waits at a "
               "time. The officer approves that entry at \"Approval - Registration/Tax/Fitness\" (typing "
               "receipt %1 there opens vehicle %4)%6; then save this entry again. Nothing was saved.")
        .arg(strRecpNo.trimmed(), vehicle, FeeUse::purposeName(intPurCd), other, office,
             disposable ? QStringLiteral(", or the administrator disposes of its line at \"Registration "
                                         "Admin - Dispose/Reject Receipt\"")
                        : QString());
}

bool ApprovalQueue::disposedOfWhenEntered(int intPurCd)
{
    // Another office's payment already entered here is disposed of only for
    // a transfer: the entry is taken back with it.
    return intPurCd == 39 || intPurCd == 74;
}

bool ApprovalQueue::isQueued(const QString &strRecpNo, int intPurCd)
{
    // A waiting row holds the number and purpose (one waits for each); a
    // decided row of another office's payment of the same number does not.
    return RegisterSql::anyRow(
        QStringLiteral(
            "SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND (VERIFIED_FLAG IS "
            "NULL OR VERIFIED_FLAG = 'N' OR NOT ") +
            otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")) + QLatin1Char(')'),
        {strRecpNo, intPurCd});
}

QString ApprovalQueue::otherOfficeSql(const QString &vehicle, const QString &receipt, const QString &purpose,
                                      const QString &madeOn)
{
    return OtherOfficeReceipt::queueRowSql(vehicle, receipt, purpose, madeOn);
}

QString ApprovalQueue::otherOfficeRowSql(const QString &row)
{
    // A decided row is dated by its decision: one decided before this
    // office's fitness fee of the number was paid is not that fee's.
    return otherOfficeSql(row + QStringLiteral(".REGN_NO"), row + QStringLiteral(".RCPT_NO"),
                          row + QStringLiteral(".PUR_CD"), row + QStringLiteral(".VERIFIED_ON"));
}

QString ApprovalQueue::transactionRowsSql(const QString &row, bool withVehicle)
{
    QString sql = QStringLiteral("%1.RCPT_NO = ? AND %1.PUR_CD = ? AND ").arg(row);
    return sql + (withVehicle ? QStringLiteral("%1.REGN_NO = ?").arg(row)
                              : QStringLiteral("NOT ") + otherOfficeRowSql(row));
}

bool ApprovalQueue::taxWaived(int vhClass)
{
    return CodeRules::kTaxWaivedClasses.names(vhClass);
}

bool ApprovalQueue::taxCollected(const QString &strRcptNo, const QString &strRegnNo, const QDate &day)
{
    // The case's own vehicle, the one its receipt registered or else the one
    // of its number: its class decides its waiver, and a vehicle exempted
    // from road tax (by its tax option, or by an exemption standing today)
    // owes none, whichever receipt its service was paid under.
    db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT REGN_NO, VH_CLASS, TAX_OPT FROM OWNER WHERE RCPT_NO = ?"), {strRcptNo});
    if (owner.eof())
        owner = gCnn.query(QStringLiteral("SELECT REGN_NO, VH_CLASS, TAX_OPT FROM OWNER WHERE REGN_NO = ?"),
                           {strRegnNo});
    // An open balance (an order's, or days an exemption's clearance freed)
    // is owed whatever the class or the option, as every judge reads it:
    // the road tax counter asks it first.
    const QDate today = day.isValid() ? day : Main::serverDate();
    if (TaxPaidUpTo::openBalance(strRegnNo, today) ||
        (!owner.eof() && TaxPaidUpTo::openBalance(owner.text(QStringLiteral("REGN_NO")), today)))
        return false;
    if (!owner.eof() && (taxWaived(owner.field(QStringLiteral("VH_CLASS")).toInt()) ||
                         owner.text(QStringLiteral("TAX_OPT")) == QLatin1String("E")))
        return true;
    // A vehicle that owes no road tax today, as every judge of tax paid reads it.
    if (!TaxPaidUpTo::owesOn(strRegnNo, today))
        return true;
    if (!owner.eof()) {
        const QString ownNumber = owner.text(QStringLiteral("REGN_NO"));
        if (ownNumber != strRegnNo && !TaxPaidUpTo::owesOn(ownNumber, today))
            return true;
    }
    // Tax stands under the vehicle its receipt registered, or under the
    // case's number: collected at the counter, or cleared (a clearance by
    // order, a backlog entry's clearance, a clearance of an earlier version).
    if (RegisterSql::anyRow(QStringLiteral("SELECT o.REGN_NO FROM OWNER o WHERE o.RCPT_NO = ? AND "
                                           "(o.TAX_OPT = 'E' OR %1)")
                                .arg(taxStandsSql(QStringLiteral("o.REGN_NO"))),
                            {strRcptNo}))
        return true;
    return taxRowStands(strRegnNo);
}

bool ApprovalQueue::heldForTax(const QString &strRegnNo)
{
    return !taxRowStands(strRegnNo) && !taxCollected({}, strRegnNo);
}

QString ApprovalQueue::taxStandsSql(const QString &regnExpr)
{
    QStringList exists;
    for (const auto &[table, column] : kTaxTables)
        exists << QStringLiteral("EXISTS (SELECT 1 FROM %1 s WHERE s.%2 = %3)")
                      .arg(QLatin1String(table), QLatin1String(column), regnExpr);
    return QLatin1Char('(') + exists.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool ApprovalQueue::userHolds(const QString &menuItem, int purCd)
{
    return WriterGuard::rightRefusal({menuItem}, purCd).isEmpty();
}

QString ApprovalQueue::decisionRefusal(int intPurCd, const QString &strUsrName)
{
    // The right is the logged-in user's, whatever mode the calling screen
    // believes it is in, and the decision carries that user's name.
    const bool backlog = intPurCd == kBacklogPurpose;
    if (!(backlog ? userHolds(QStringLiteral("mnuGrntAprovBacklog"))
                  : userHolds(QStringLiteral("mnuGrntAprov"), intPurCd)))
        return QStringLiteral("Error: You are not authorised to approve transactions of purpose %1.")
            .arg(intPurCd);
    if (!WriterGuard::bookedUserRefusal(strUsrName, WriterGuard::Recorded::Act).isEmpty())
        return QStringLiteral("Error: A decision is recorded under the logged-in user only.");
    return {};
}

void ApprovalQueue::queueTransaction(const QString &strRcptNo, const QString &strRegNo, int intPurCd)
{
    // One waiting row of a number and purpose (its unique index): the
    // vehicle's own is kept; another vehicle's refuses the caller's write.
    if (const QString refusal = otherVehicleWaitingRefusal(strRcptNo, strRegNo, intPurCd); !refusal.isEmpty())
        throw db::DbError(refusal);
    if (RegisterSql::anyRow(QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? "
                                           "AND (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL)"),
                            {strRcptNo, intPurCd}))
        return;
    ColumnValues()
        .add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("RCPT_NO"), strRcptNo)
        .add(QStringLiteral("REGN_NO"), strRegNo)
        .add(QStringLiteral("PUR_CD"), intPurCd)
        .insertInto(QStringLiteral("VERIFY_DTLS"));
}

QString ApprovalQueue::takeEntry(const QString &strRecpNo, int intPurCd)
{
    db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT DEAL_CD FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                   {strRecpNo, intPurCd});
    const QString clerk = rs.eof() ? QString() : rs.text(QStringLiteral("DEAL_CD"));
    gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {strRecpNo, intPurCd});
    return clerk;
}

void ApprovalQueue::requireShownEntry(const QString &strRecpNo, int intPurCd, const QString &shown,
                                      bool approval, const QList<int> &setByApproval)
{
    const db::Recordset entry =
        gCnn.query(QStringLiteral("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                   {strRecpNo, intPurCd});
    if (entry.eof()) {
        if (!approval)
            return;
        throw db::DbError(
            QStringLiteral("Error: Receipt %1 holds no stored entry of %2 to approve; nothing was decided.")
                .arg(strRecpNo.trimmed(), FeeUse::purposeName(intPurCd)));
    }
    const QString stored = entry.text(QStringLiteral("DESP"));
    if (stored == shown)
        return;
    const QStringList now = PendingText::split(stored);
    QStringList seen = PendingText::split(shown);
    if (seen.size() == now.size())
        for (const int i : setByApproval)
            seen[i] = now[i];
    requireShownValues(strRecpNo, now, seen);
}

void ApprovalQueue::requireShownValues(const QString &strRecpNo, const QStringList &now,
                                       const QStringList &seen)
{
    if (now == seen)
        return;
    // The first value that differs names the change.
    qsizetype at = 0;
    while (at < now.size() && at < seen.size() && now[at] == seen[at])
        ++at;
    throw db::DbError(
        QStringLiteral("Error: The entry of receipt %1 was changed after this case was opened: it now holds "
                       "\"%2\" where \"%3\" was shown. Nothing was decided; ")
            .arg(strRecpNo.trimmed(), now.value(at), seen.value(at)) +
        kOpenAgain);
}

void ApprovalQueue::forgetShownCases()
{
    shownCases().clear();
    shownClearances().clear();
}

void ApprovalQueue::noteShownCase(const QString &strRcptNo, int intPurCd)
{
    shownCases().insert(shownKey(strRcptNo, intPurCd), stateOf(strRcptNo, intPurCd));
    shownClearances().insert(
        shownKey(strRcptNo, intPurCd),
        clearancesWhere(QStringLiteral("REGN_NO IN (SELECT REGN_NO FROM VERIFY_DTLS WHERE ") +
                            transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false) + QLatin1Char(')'),
                        {strRcptNo.trimmed(), intPurCd}));
}

QList<ApprovalQueue::Clearance>
ApprovalQueue::clearancesGivenSinceShown(const QString &strRcptNo, int intPurCd, const QString &strRegnNo)
{
    const auto seen = shownClearances().constFind(shownKey(strRcptNo, intPurCd));
    if (seen == shownClearances().cend())
        return {};
    QList<Clearance> given;
    for (const Clearance &clearance : clearancesWhere(QStringLiteral("REGN_NO = ?"), {strRegnNo}))
        if (!seen->contains(clearance))
            given.append(clearance);
    return given;
}

bool ApprovalQueue::changedSinceShown(const QString &strRcptNo, int intPurCd)
{
    const auto seen = shownCases().constFind(shownKey(strRcptNo, intPurCd));
    return seen != shownCases().cend() && stateOf(strRcptNo, intPurCd) != *seen;
}

bool ApprovalQueue::refusedAsChanged(const QString &answer)
{
    return answer.endsWith(kOpenAgain);
}

QString ApprovalQueue::describeDecision(const QString &flag, const QString &by, const QVariant &on)
{
    const QString what = flag == QLatin1String("Y")   ? QStringLiteral("approved")
                         : flag == QLatin1String("R") ? QStringLiteral("disposed of")
                                                      : QStringLiteral("disapproved");
    // A case closed with nobody's name was closed by the program itself (a
    // fitness test left past its receipt's days when the next one was entered).
    QString text = flag == QLatin1String("R") && by.trimmed().isEmpty()
                       ? QStringLiteral("closed by the program")
                       : what + QStringLiteral(" by ") + by.trimmed();
    if (const QDate day = QDate::fromString(on.toString().left(10), Qt::ISODate); day.isValid())
        text += QStringLiteral(" on ") + rt::formatDate(day);
    return text;
}

QString ApprovalQueue::notApprovedNotice(const QString &what, const QString &reason)
{
    return what + QStringLiteral(" not approved. Reason: ") + reason.trimmed();
}

QString ApprovalQueue::disapprovalOf(const QString &strRcptNo, int intPurCd)
{
    // A disapproved case keeps its decider when the clerk's correction
    // reopens it for a new decision.
    const db::Recordset rows = rowsOf(strRcptNo, QString(), intPurCd);
    if (!RegisterSql::hasRow(rows) || isFinal(rows) ||
        rows.text(QStringLiteral("VERIFIED_BY")).trimmed().isEmpty())
        return {};
    QString text = describeDecision(QStringLiteral("N"), rows.text(QStringLiteral("VERIFIED_BY")),
                                    rows.field(QStringLiteral("VERIFIED_ON")).value());
    text[0] = text[0].toUpper();
    return text;
}

QString ApprovalQueue::finalDecisions(const QString &strRcptNo, const QString &purposes)
{
    QStringList decided;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT V.PUR_CD, T.A_DESC, V.VERIFIED_FLAG, V.VERIFIED_BY, V.VERIFIED_ON FROM "
                            "VERIFY_DTLS V LEFT JOIN TRANSACTION_MAST T ON T.PUR_CD = V.PUR_CD WHERE "
                            "V.RCPT_NO = ? AND V.VERIFIED_FLAG IN ('Y', 'R') AND NOT ") +
                 otherOfficeRowSql(QStringLiteral("V")) + QStringLiteral(" ORDER BY V.PUR_CD"),
             {strRcptNo.trimmed()});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        if (!purposes.isEmpty() && !hasPurpose(purposes, purCd))
            continue;
        QString what = rs.text(QStringLiteral("A_DESC")).trimmed();
        if (what.isEmpty())
            what = QStringLiteral("Purpose %1").arg(purCd);
        decided << what + QStringLiteral(" was ") +
                       describeDecision(rs.text(QStringLiteral("VERIFIED_FLAG")),
                                        rs.text(QStringLiteral("VERIFIED_BY")),
                                        rs.field(QStringLiteral("VERIFIED_ON")).value());
    }
    decided.removeDuplicates();
    return decided.join(QStringLiteral("; "));
}

QString ApprovalQueue::shownCaseRefusal(const QString &strRcptNo, int intPurCd)
{
    const auto seen = shownCases().constFind(shownKey(strRcptNo, intPurCd));
    if (seen == shownCases().cend())
        return QStringLiteral("Error: Receipt %1 was not opened for a decision by %2; nothing was decided: "
                              "open the case first.")
            .arg(strRcptNo.trimmed(), gstrUserId);
    const ShownState now = stateOf(strRcptNo, intPurCd);
    if (now == *seen)
        return {};
    return changeRefusal(strRcptNo, intPurCd, *seen, now);
}

QString ApprovalQueue::recordDecision(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                      const QString &strVerifyFlag, const QString &strVerifyComments,
                                      const QString &strUsrName, const QString &strOpDt, Decider decider)
{
    // A decision is dated the day it is taken, by the server's clock: a
    // screen left open overnight, or a caller naming another day, decides
    // nothing.
    const QDate decidedOn = Main::serverDate();
    if (const QString refusal =
            WriterGuard::todayRefusal(strOpDt, QStringLiteral("date of the decision"), decidedOn);
        !refusal.isEmpty())
        return QStringLiteral("Error: ") + refusal;
    // An officer decides the case as his screen showed it, or not at all.
    if (decider == Decider::OfficerOnShownCase)
        if (const QString refusal = shownCaseRefusal(strRecpNo, intPurCd); !refusal.isEmpty())
            return refusal;
    db::Recordset rows = rowsOf(strRecpNo, strRegNo, intPurCd);
    // An approval that renumbered the vehicle left its row under the new number.
    if (rows.eof() && !strRegNo.isEmpty())
        if (const db::Recordset any = rowsOf(strRecpNo, QString(), intPurCd); !any.eof() && isFinal(any))
            rows = any;
    if (rows.eof())
        return QStringLiteral("Error: No transaction of receipt %1 waits for a decision.").arg(strRecpNo);
    // Final rows come first: a first row that is final means that the
    // transaction no longer waits. A disapproved one still does, and is
    // decided again from the list that offers it.
    if (isFinal(rows))
        return QStringLiteral("Error: Receipt %1 is already decided (%2); this decision was not saved.")
            .arg(strRecpNo, decisionOf(rows));
    // Every undecided row of the transaction alike: an entry saved twice as a
    // first entry stands in the queue twice. The condition repeats the test
    // and the state read (flag, decider and reason), so that of two officers
    // deciding at once the second changes nothing.
    // A disapproval says why, in the officer's own words.
    if (const QString refusal = reasonRefusal(strVerifyFlag, strVerifyComments); !refusal.isEmpty())
        return QStringLiteral("Error: ") + refusal;
    const QString stored = rows.text(QStringLiteral("REASON_VERIFY"));
    const QString reason = decisionReason(strVerifyFlag, strVerifyComments);
    // A decision that would leave the row as it stands (disapproved again by
    // the same officer, for the same reason, on the same day) records
    // nothing: every decision recorded changes what the screens showed, so
    // that a screen opened before it can tell.
    if (rows.text(QStringLiteral("VERIFIED_FLAG")) == strVerifyFlag &&
        rows.text(QStringLiteral("VERIFIED_BY")) == strUsrName && stored == reason &&
        rows.field(QStringLiteral("VERIFIED_ON")).toDate() == decidedOn)
        return QStringLiteral("Error: Receipt %1 is already %2; nothing was decided.")
            .arg(strRecpNo.trimmed(), decisionOf(rows));
    QString where = transactionRowsSql(QStringLiteral("VERIFY_DTLS"), !strRegNo.isEmpty()) +
                    QStringLiteral(" AND ") + openForDecision();
    QVariantList params{strRecpNo, intPurCd};
    if (!strRegNo.isEmpty())
        params.append(strRegNo);
    const auto asRead = [&where, &params](const char *column, const QString &value) {
        if (value.isEmpty()) {
            where += QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(QLatin1String(column));
        } else {
            where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
            params.append(value);
        }
    };
    asRead("VERIFIED_FLAG", rows.text(QStringLiteral("VERIFIED_FLAG")));
    asRead("VERIFIED_BY", rows.text(QStringLiteral("VERIFIED_BY")));
    asRead("REASON_VERIFY", stored);
    const qint64 decided =
        ColumnValues()
            .add(QStringLiteral("VERIFIED_FLAG"), strVerifyFlag)
            .add(QStringLiteral("REASON_VERIFY"), ColumnValues::emptyAsNull(reason))
            .add(QStringLiteral("VERIFIED_BY"), strUsrName)
            .add(QStringLiteral("VERIFIED_ON"), decidedOn)
            // An approval's place in the order of entry: a receipt cancelled
            // after it is judged by it.
            .add(QStringLiteral("ENTRY_SEQ"),
                 strVerifyFlag == QLatin1String("Y") ? QVariant(EntryOrder::next()) : QVariant())
            .update(QStringLiteral("VERIFY_DTLS"), where, params);
    if (decided < 1)
        return QStringLiteral("Error: No transaction of receipt %1 waits for a decision.").arg(strRecpNo);
    return {};
}

QString ApprovalQueue::openForDecision()
{
    return QStringLiteral("(VERIFIED_FLAG IS NULL OR VERIFIED_FLAG = 'N')");
}

QString ApprovalQueue::claimDecision(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                     const QString &strVerifyFlag, const QString &strVerifyComments,
                                     const QString &strUsrName, const QString &strOpDt)
{
    if (const QString refusal = decisionRefusal(intPurCd, strUsrName); !refusal.isEmpty())
        return refusal;
    return recordDecision(strRecpNo, strRegNo, intPurCd, strVerifyFlag, strVerifyComments, strUsrName,
                          strOpDt);
}

QString ApprovalQueue::penaltyRemarkOf(const QString &reason)
{
    static const QRegularExpression remark(
        QStringLiteral("^(Paid Penalty Rs [0-9.]+/-|Pending Penalty of Rs [0-9.]+/- Not Paid)\\s*"));
    const QRegularExpressionMatch match = remark.match(reason);
    return match.hasMatch() ? match.captured(0) : QString();
}

QString ApprovalQueue::reasonGiven(const QString &reason)
{
    return reason.trimmed().mid(penaltyRemarkOf(reason.trimmed()).size()).trimmed();
}

QString ApprovalQueue::reasonRefusal(const QString &strVerifyFlag, const QString &given)
{
    if (strVerifyFlag == QLatin1String("N") && reasonGiven(given).isEmpty())
        return QStringLiteral("Enter the reason for not approving.");
    return {};
}

QString ApprovalQueue::decisionReason(const QString &strVerifyFlag, const QString &given)
{
    // An approval gives no reason: what its box still holds (a refusal shown
    // again, a reason typed for a disapproval given up) is not its own.
    return strVerifyFlag == QLatin1String("Y") ? QString() : reasonGiven(given);
}
