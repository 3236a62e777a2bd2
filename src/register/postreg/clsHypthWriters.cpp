// clsHypth: addition (purpose 50) and termination (51) of agreements.
#include "common/PurposeCodes.h"
#include "register/postreg/clsHypth.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/OlderEntries.h"
#include "register/postreg/ServiceWriter.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;

namespace {

// Parts 0 to 5: kind, name, three address lines and from date. These are what insertAgreement
// writes.
constexpr qsizetype kAdditionParts = 6;
// Part 6 is the receipt, 7 the date up to which the agreement held, 8 the termination date, 9 and
// 10 who entered the addition and when.
constexpr qsizetype kTerminationParts = 11;
// The parts of an item as the registration screen builds it: an addition
// carries its receipt number after the six it applies.
constexpr qsizetype kAdditionItemParts = 7;

// The refusal of items of which one holds the item separator inside a value; empty when they fit.
QString itemRefusal(const QStringList &items, qsizetype parts)
{
    // A separator inside a value would split it in two and shift the parts after it, so that an
    // address line could be read as the from date.
    return PendingText::itemsFit(items, parts) ? QString()
                                               : PendingText::separatorRefusal(PendingText::kItemSeparator);
}

// removeAgreement reads rows and writes them back by this one list. A column of HYPTH left out of
// it would be lost from the identical agreements that are put back.
const QString kHypthColumns = QStringLiteral("STATE_CD, RTO_CD, H_REG_NO, HP_TYPE, FNCR_NM, FN_AD1, FN_AD2, "
                                             "FN_AD3, H_FRDT, DEAL_CD, OP_DT, RCPT_NO");

QString flagOf(bool verified)
{
    return verified ? QStringLiteral("Y") : QStringLiteral("N");
}

// The columns an agreement carries in HYPTH and HYPTH_PAST alike: office,
// vehicle, kind, financier, address and from date.
ColumnValues agreementColumns(const QString &vehNo, const QStringList &p)
{
    // The parts are taken by index without a check, so the caller must hand over at least six;
    // itemParts is asked for the needed number before each call. The office is the one in the
    // globals, not one named by the item.
    ColumnValues row;
    row.add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("H_REG_NO"), vehNo)
        .add(QStringLiteral("HP_TYPE"), p[0])
        .add(QStringLiteral("FNCR_NM"), p[1])
        .add(QStringLiteral("FN_AD1"), p[2])
        .add(QStringLiteral("FN_AD2"), p[3])
        .add(QStringLiteral("FN_AD3"), p[4])
        .add(QStringLiteral("H_FRDT"), dateValue(p[5]));
    return row;
}

// The receipt stored is that of the call, not the one an item may carry as its seventh part. Later
// look-ups and the replacement of an entry find the agreement by it.
void insertAgreement(const QString &vehNo, const QStringList &p, const QString &dealCd, const QString &opDt,
                     const QString &rcptNo)
{
    agreementColumns(vehNo, p)
        .add(QStringLiteral("DEAL_CD"), dealCd)
        .add(QStringLiteral("OP_DT"), dateValue(opDt))
        .add(QStringLiteral("RCPT_NO"), rcptNo)
        .insertInto(QStringLiteral("HYPTH"));
}

// Needs all eleven parts. Part 6, the receipt in the item, is passed over: RCPT_NO takes the
// receipt of the termination, by which RemoveMultipleHypthVerify finds the rows to act on. DEAL_CD
// and OP_DT tell of the termination, HPA_DEAL and HPA_OPDT of the addition.
void insertTerminated(const QString &vehNo, const QStringList &p, const QString &dealCd, const QString &opDt,
                      const QString &rcptNo)
{
    agreementColumns(vehNo, p)
        .add(QStringLiteral("H_TODT"), dateValue(p[7]))
        .add(QStringLiteral("TER_DT"), dateValue(p[8]))
        .add(QStringLiteral("DEAL_CD"), dealCd)
        .add(QStringLiteral("OP_DT"), dateValue(opDt))
        .add(QStringLiteral("HPA_DEAL"), p[9])
        .add(QStringLiteral("HPA_OPDT"), dateValue(p[10]))
        .add(QStringLiteral("RCPT_NO"), rcptNo)
        .insertInto(QStringLiteral("HYPTH_PAST"));
}

// Removes one current agreement of the vehicle with this kind, financier,
// address and from date; false when there is none. An empty address line or
// from date matches a NULL as well as an empty column, so an agreement stored
// either way is found, and of two identical agreements only one goes.
bool removeAgreement(const QString &vehNo, const QString &type, const QString &name,
                     const QStringList &address, const QString &fromDt)
{
    QString where = QStringLiteral("H_REG_NO = ? AND HP_TYPE = ? AND FNCR_NM = ?");
    QVariantList params{vehNo, type, name};
    for (int line = 0; line < 3; ++line) {
        const QString column = QStringLiteral("FN_AD%1").arg(line + 1);
        // Either form holds one placeholder, so the line is appended to the parameters in both
        // cases and their order stays that of the conditions.
        if (address[line].trimmed().isEmpty())
            where += QStringLiteral(" AND (%1 IS NULL OR %1 = ?)").arg(column);
        else
            where += QStringLiteral(" AND %1 = ?").arg(column);
        params.append(address[line]);
    }
    // A from date that gives no date value is looked for as NULL. That condition has no
    // placeholder, so nothing may be appended for it.
    const QVariant from = dateValue(fromDt);
    if (from.isNull()) {
        where += QStringLiteral(" AND H_FRDT IS NULL");
    } else {
        where += QStringLiteral(" AND H_FRDT = ?");
        params.append(from);
    }
    // The rows are read in full before the delete, because the copies to be put back are made from
    // them.
    db::Recordset matches =
        gCnn.query(QStringLiteral("SELECT %1 FROM HYPTH WHERE %2").arg(kHypthColumns, where), params);
    if (!RegisterSql::hasRow(matches))
        return false;
    // The condition cannot tell identical rows apart, so all of them go at first. With three
    // alike, three are deleted and the loop, which starts by stepping past the first, writes two
    // back.
    gCnn.execute(QStringLiteral("DELETE FROM HYPTH WHERE ") + where, params);
    // The identical agreements beyond the first stay current.
    for (matches.moveNext(); !matches.eof(); matches.moveNext()) {
        // The fields come in the order of kHypthColumns, the same list the insert names, so each
        // value returns to its own column.
        QVariantList row;
        for (int i = 0; i < matches.fieldCount(); ++i)
            row.append(matches.field(i).value());
        gCnn.execute(QStringLiteral("INSERT INTO HYPTH (%1) VALUES (%2)")
                         .arg(kHypthColumns, RegisterSql::placeholders(row.size())),
                     row);
    }
    return true;
}

// Counts the current agreements under any receipt. The terminations ask it after their removals,
// to learn whether the vehicle is still hypothecated.
qint64 agreementsOf(const QString &vehNo)
{
    return RegisterSql::countOf(
        gCnn.query(QStringLiteral("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = ?"), {vehNo}), QString());
}

// Keeps OWNER.HYPO_CD in step with HYPTH: "Y" once an agreement is written, "N" only after the
// last one is gone. Call it inside the transaction that changes the agreements, or the two can
// part.
void setHypothecated(const QString &vehNo, bool hypothecated)
{
    gCnn.execute(QStringLiteral("UPDATE OWNER SET HYPO_CD = ? WHERE REGN_NO = ?"),
                 {hypothecated ? QStringLiteral("Y") : QStringLiteral("N"), vehNo});
}

// Names the agreement by kind, financier and from date. Its promise that nothing was terminated
// holds only if the caller drops the whole transaction, including items already handled.
QString notCurrent(const QStringList &p)
{
    return QStringLiteral(
               "Error: The agreement %1 with %2 from %3 is no longer current; nothing was terminated.")
        .arg(p[0], p[1], p[5]);
}

} // namespace

// Stops at the first item that runs from a later day and names that date alone. It is asked at
// entry, before anything is written; the decisions do not ask it again.
QString clsHypth::loanDateRefusal(const QStringList &items)
{
    const QDate today = Main::serverDate();
    for (const QString &item : items) {
        // An item with fewer than six parts gives an empty text here rather than a read past the
        // end.
        const QString from = item.split(PendingText::kItemSeparator).value(5);
        // Today itself is accepted: if today is 10 March, a loan from 10 March passes and one from
        // 11 March is refused. A text that cannot be read as a date is not refused here.
        if (const std::optional<QDate> date = rt::parseDate(from); date && *date > today)
            return QStringLiteral(
                       "Error: The hypothecation from date %1 lies after today; nothing was saved.")
                .arg(rt::formatDate(*date));
    }
    return {};
}

// One operation for both stages, chosen by blnForVerification. The entry uses blnFirstEntry and
// ignores blnVerified and the reason; the decision does the reverse. HYPTH is written in the
// decision's step alone.
QString clsHypth::AddMultipleHypth(const QString &strRcptNo, const QString &strVehNo,
                                   const QStringList &colHP, const QString &strUsrName,
                                   const QString &strOpDt, bool blnVerified, bool blnForVerification,
                                   const QString &strVerifyReason, bool blnFirstEntry) const
{
    if (!blnForVerification) {
        // The separators are checked before the dates, since loanDateRefusal finds the from date
        // by its position in the item.
        if (const QString refusal = itemRefusal(colHP, kAdditionItemParts); !refusal.isEmpty())
            return refusal;
        if (const QString refusal = loanDateRefusal(colHP); !refusal.isEmpty())
            return refusal;
        return ServiceWriter::enter(strRcptNo, strVehNo, kAddition, colHP, strUsrName, strOpDt,
                                    blnFirstEntry);
    }
    // The step handed to ServiceWriter::decide makes the register's changes and answers a refusal
    // text, or an empty text when they are done.
    return ServiceWriter::decide(
        strRcptNo, strVehNo, kAddition, colHP, flagOf(blnVerified), strVerifyReason, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            // The number of rows changed also shows whether the vehicle is in the register. Below
            // one, the step refuses before it has written an agreement.
            if (gCnn.execute(QStringLiteral("UPDATE OWNER SET HYPO_CD = 'Y' WHERE REGN_NO = ?"), {strVehNo}) <
                1)
                return ServiceWriter::notRegistered(strVehNo);
            for (const QString &item : colHP)
                insertAgreement(strVehNo, PendingText::itemParts(item, kAdditionParts), clerk, strOpDt,
                                strRcptNo);
            return {};
        });
}

// Writes HYPTH at entry and may be called again for the same receipt to correct it. An empty list
// answers "" before anything is touched, so it does not clear an earlier entry.
QString clsHypth::AddMultipleHypthWithOldVersion(const QString &strRcptNo, const QString &strRegNo,
                                                 const QStringList &colHP, const QString &strUsrName,
                                                 const QString &strOpDt, bool) const
{
    if (colHP.isEmpty())
        return {};
    if (const QString refusal = itemRefusal(colHP, kAdditionItemParts); !refusal.isEmpty())
        return refusal;
    if (const QString refusal = loanDateRefusal(colHP); !refusal.isEmpty())
        return refusal;
    try {
        // The refusals below return before the commit, and the writes stand only once it is
        // reached.
        db::Transaction transaction(gCnn);
        // The agreements are written at once: the entry's right and fee are
        // those of any entry of the purpose.
        ApprovalQueue::requireEntryRight(kAddition);
        // The agreements are stamped with the day requireEntry answers, not with strOpDt as it
        // came.
        const QString today = rt::formatDate(WriterGuard::requireEntry(strUsrName, strOpDt));
        if (const QString refusal = ApprovalQueue::otherVehicleWaitingRefusal(strRcptNo, strRegNo, kAddition);
            !refusal.isEmpty())
            return refusal;
        if (const QString refusal = ApprovalQueue::openForEntry(strRcptNo, kAddition); !refusal.isEmpty())
            return refusal;
        // The fee is used only after the refusals above have passed, and in the same transaction
        // as the agreements it pays for.
        ApprovalQueue::useEntryFee(strRcptNo, strRegNo, kAddition);
        // Must be read before queueTransaction below, which would make a first entry look like a
        // repeated one.
        const bool queued = ApprovalQueue::isQueued(strRcptNo, kAddition);
        // An earlier entry of this receipt is replaced: its agreements of this
        // vehicle, never another vehicle's under an equal receipt number.
        gCnn.execute(QStringLiteral("DELETE FROM HYPTH WHERE RCPT_NO = ? AND H_REG_NO = ?"),
                     {strRcptNo, strRegNo});
        // The agreements are recorded under gstrUserId; strUsrName serves the check by
        // requireEntry.
        for (const QString &item : colHP)
            insertAgreement(strRegNo, PendingText::itemParts(item, kAdditionParts), gstrUserId, today,
                            strRcptNo);
        // The first entry, as the queue tells it, whatever the screen believed.
        if (!queued) {
            // The vehicle is marked at entry because its agreements are current from now on,
            // before any decision. A corrected entry finds the receipt queued and neither marks
            // nor queues again.
            setHypothecated(strRegNo, true);
            ApprovalQueue::queueTransaction(strRcptNo, strRegNo, kAddition);
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsHypth::AddMultipleHypthVerify(const QString &strRcptNo, const QString &strRegNo,
                                         const QString &strUsrName, const QString &strOpDt,
                                         const QString &strVerifyFlag, const QString &strVerifyReason) const
{
    // The agreements exist since the entry: an approval records the decision
    // alone; a disapproval takes them back, keeping the financiers entered as
    // the entry to correct.
    try {
        db::Transaction transaction(gCnn);
        // The decision is claimed before anything is undone, so a refused claim leaves the
        // agreements as they were.
        if (const QString refusal = ApprovalQueue::claimDecision(
                strRcptNo, strRegNo, kAddition, strVerifyFlag, strVerifyReason, strUsrName, strOpDt);
            !refusal.isEmpty())
            return refusal;
        // Any flag other than "Y" is taken as a disapproval.
        if (strVerifyFlag != QLatin1String("Y"))
            OlderEntries::undo(strRcptNo, kAddition, strRegNo, true);
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Two stages as in AddMultipleHypth, but no loan date is checked, since the items describe
// agreements that already exist. At entry HYPTH and HYPTH_PAST are left alone; both change in the
// decision's step.
QString clsHypth::RemoveMultipleHypth(const QString &strRcptNo, const QString &strVehNo,
                                      const QStringList &colHPCancel, const QString &strUsrName,
                                      const QString &strOpDt, bool blnVerified, bool blnForVerification,
                                      const QString &strVerifyReason, bool blnFirstEntry) const
{
    if (!blnForVerification) {
        if (const QString refusal = itemRefusal(colHPCancel, kTerminationParts); !refusal.isEmpty())
            return refusal;
        return ServiceWriter::enter(strRcptNo, strVehNo, kTermination, colHPCancel, strUsrName, strOpDt,
                                    blnFirstEntry);
    }
    return ServiceWriter::decide(strRcptNo, strVehNo, kTermination, colHPCancel, flagOf(blnVerified),
                                 strVerifyReason, strUsrName, strOpDt, [&](const QString &clerk) -> QString {
                                     // Each item is written to history and then taken from HYPTH,
                                     // one for one. If two items describe the same agreement and
                                     // HYPTH holds it once, the second finds nothing and the step
                                     // answers a refusal.
                                     for (const QString &item : colHPCancel) {
                                         const QStringList p =
                                             PendingText::itemParts(item, kTerminationParts);
                                         insertTerminated(strVehNo, p, clerk, strOpDt, strRcptNo);
                                         // Parts 2, 3 and 4 are the address lines and part 5 the
                                         // from date. The history row above is already written
                                         // when this fails, so the refusal text must lead to the
                                         // whole step being dropped.
                                         if (!removeAgreement(strVehNo, p[0], p[1], p.mid(2, 3), p[5]))
                                             return notCurrent(p);
                                     }
                                     // Counted after the last removal: a vehicle with two
                                     // agreements that ends one stays marked "Y".
                                     if (agreementsOf(strVehNo) == 0)
                                         setHypothecated(strVehNo, false);
                                     return {};
                                 });
}

// Writes only the history rows and the queue entry; the agreements stay in HYPTH until
// RemoveMultipleHypthVerify approves. The list of existing agreements and the first-time flag are
// not read.
QString clsHypth::RemoveMultipleHypthWithOldVersion(const QString &strRcptNo, const QString &strRegNo,
                                                    const QStringList &colHPCancel, const QStringList &,
                                                    const QString &strUsrName, const QString &strOpDt,
                                                    bool) const
{
    if (colHPCancel.isEmpty())
        return {};
    if (const QString refusal = itemRefusal(colHPCancel, kTerminationParts); !refusal.isEmpty())
        return refusal;
    try {
        db::Transaction transaction(gCnn);
        ApprovalQueue::requireEntryRight(kTermination);
        const QString today = rt::formatDate(WriterGuard::requireEntry(strUsrName, strOpDt));
        if (const QString refusal =
                ApprovalQueue::otherVehicleWaitingRefusal(strRcptNo, strRegNo, kTermination);
            !refusal.isEmpty())
            return refusal;
        // A receipt that is not open for entry is refused before its fee is used and before the
        // rows of an earlier entry are deleted.
        if (const QString refusal = ApprovalQueue::openForEntry(strRcptNo, kTermination); !refusal.isEmpty())
            return refusal;
        ApprovalQueue::useEntryFee(strRcptNo, strRegNo, kTermination);
        const bool queued = ApprovalQueue::isQueued(strRcptNo, kTermination);
        // A repeated entry replaces its own rows; without this each correction would add the same
        // terminations again, and the approval would look for each agreement twice. The vehicle is
        // named so that another one's rows under an equal receipt number stay.
        gCnn.execute(QStringLiteral("DELETE FROM HYPTH_PAST WHERE RCPT_NO = ? AND H_REG_NO = ?"),
                     {strRcptNo, strRegNo});
        for (const QString &item : colHPCancel)
            insertTerminated(strRegNo, PendingText::itemParts(item, kTerminationParts), gstrUserId, today,
                             strRcptNo);
        // OWNER is not touched here, unlike in the addition: the vehicle remains hypothecated
        // until the termination is approved.
        if (!queued)
            ApprovalQueue::queueTransaction(strRcptNo, strRegNo, kTermination);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Works from the HYPTH_PAST rows written at entry, as it is handed no items. An approval removes
// the matching agreements from HYPTH; a disapproval leaves HYPTH as it is.
QString clsHypth::RemoveMultipleHypthVerify(const QString &strRcptNo, const QString &strRegNo,
                                            const QString &strUsrName, const QString &strOpDt,
                                            const QString &strVerifyFlag,
                                            const QString &strVerifyReason) const
{
    try {
        db::Transaction transaction(gCnn);
        if (const QString refusal = ApprovalQueue::claimDecision(
                strRcptNo, strRegNo, kTermination, strVerifyFlag, strVerifyReason, strUsrName, strOpDt);
            !refusal.isEmpty())
            return refusal;
        if (strVerifyFlag == QLatin1String("Y")) {
            // Reads all terminated agreements of the vehicle and picks those of the receipt below.
            // Given the receipt, getHypthDelDtls would ignore the vehicle and could answer another
            // vehicle's rows.
            for (db::Recordset past = getHypthDelDtls(strRegNo, QString()); RegisterSql::hasRow(past);
                 past.moveNext()) {
                if (past.text(QStringLiteral("RCPT_NO")) != strRcptNo)
                    continue;
                const QDate from = past.field(QStringLiteral("H_FRDT")).toDate();
                // The date goes back to text because removeAgreement takes it so; a missing one
                // becomes an empty text, which matches a NULL from date. When an agreement is no
                // longer current, the return skips the commit, so removals made for earlier rows
                // do not stand either.
                if (!removeAgreement(
                        strRegNo, past.text(QStringLiteral("HP_TYPE")), past.text(QStringLiteral("FNCR_NM")),
                        {past.text(QStringLiteral("FN_AD1")), past.text(QStringLiteral("FN_AD2")),
                         past.text(QStringLiteral("FN_AD3"))},
                        from.isValid() ? rt::formatDate(from) : QString()))
                    return QStringLiteral("Problem in cancellation of Hypothecation!!!");
            }
            // Agreements added under other receipts count too, so the mark falls only when none at
            // all is left.
            if (agreementsOf(strRegNo) == 0)
                setHypothecated(strRegNo, false);
        } else {
            // The agreements stay current: the rows that ended them at entry
            // go, the terminations entered kept as the entry to correct.
            OlderEntries::undo(strRcptNo, kTermination, strRegNo, true);
        }
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
