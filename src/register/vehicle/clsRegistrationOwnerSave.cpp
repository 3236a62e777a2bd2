// clsRegistration: the save of a vehicle's full owner and vehicle details.
#include "common/CodeRules.h"
#include "common/PurposeCodes.h"
#include "common/ReceiptNumber.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/vehicle/FirstTaxDayCorrection.h"
#include "register/vehicle/RegisterGate.h"
#include "register/vehicle/TaxModeChanges.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"
#include "register/queue/RegisterSeen.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <iterator>
#include <utility>

using RegisterSql::anyRow;
using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

using Column = BacklogText::Column;
using Record = BacklogText::Record;

constexpr int kFirstAfterOperator = 38; // ARTO: DEAL_CD and OP_DT stand before it
constexpr qsizetype kFinancierParts = 7;
constexpr qsizetype kTrailerParts = 12;

// A row the save writes: every code it names is one its master holds.
void insertRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    ColumnValues row;
    for (qsizetype i = 0; i < columns.size(); ++i)
        row.add(columns[i], values.value(i));
    row.insertInto(table, MasterTables::requireRowCodes);
}

void deleteRows(const QString &table, const QString &column, const QString &regnNo)
{
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column), {regnNo});
}

QString at(const QStringList &list, int i)
{
    return list.value(i);
}

} // namespace

namespace {

// The purposes of the vehicle's transactions waiting for a decision, or for
// the correction of a disapproval.
QList<int> waitingPurposes(const QString &regnNo)
{
    QList<int> purposes;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT PUR_CD FROM VERIFY_DTLS WHERE REGN_NO = ? AND "
                                                      "(VERIFIED_FLAG IS NULL OR (VERIFIED_FLAG <> 'Y' AND "
                                                      "VERIFIED_FLAG <> 'R'))"),
                                       {regnNo});
         !rs.eof(); rs.moveNext())
        purposes << rs.field(0).toInt();
    return purposes;
}

} // namespace

std::optional<TaxPaidUpTo::TellingDay> clsRegistration::dayOpenWhileWaiting(const QString &regnNo)
{
    const QList<int> waiting = waitingPurposes(regnNo);
    // The registration itself waiting is decided on the register as entered.
    if (waiting.isEmpty() || waiting.contains(kNewRegistration))
        return std::nullopt;
    return TaxPaidUpTo::firstTaxDayTold(regnNo);
}

QString clsRegistration::waitingCaseRefusal(const QString &regnNo,
                                            const std::optional<QStringList> &changedColumns)
{
    if (waitingPurposes(regnNo).isEmpty())
        return {};
    const QString head = QStringLiteral("Some Transaction is Pending for Approval for Registration Number ") +
                         regnNo + QStringLiteral("\r\n\r\n");
    const std::optional<TaxPaidUpTo::TellingDay> open = dayOpenWhileWaiting(regnNo);
    if (!open)
        return head + QStringLiteral("First approve that transactions.");
    if (!changedColumns || *changedColumns == QStringList{open->column})
        return {};
    return head + QStringLiteral("Only its %1, which tells where its road tax starts, may be recorded "
                                 "until that transaction is decided: take back the other changes, or save "
                                 "them once it is decided.")
                      .arg(open->caption);
}

namespace {

// The gate's road of each mode of the save.
RegisterGate::Road roadOf(const QString &mode)
{
    if (mode == QLatin1String("Owner Admin"))
        return RegisterGate::Road::Correction;
    if (mode == QLatin1String("Owner Backlog"))
        return RegisterGate::Road::Backlog;
    return RegisterGate::Road::NewRegistration;
}

} // namespace

QString clsRegistration::particularsRefusal(const OwnerDetails &d)
{
    // The register's columns as the save writes them: a correction those
    // it changed, any other mode every one.
    const bool correction = d.strFromForm == QLatin1String("Owner Admin");
    QStringList columns;
    QVariantList values;
    try {
        for (const Column &c : BacklogText::ownerColumns()) {
            if (correction &&
                !d.strChangedColumns.contains(QStringLiteral("OWNER.") + QLatin1String(c.column)))
                continue;
            columns << QLatin1String(c.column);
            values << BacklogText::stored(at(d.strOwnerDtl, c.element), c.form);
        }
        return RegisterGate::refusal(d.strRegnNo, columns, RegisterSql::zeroAsNull(values),
                                     roadOf(d.strFromForm));
    } catch (const db::DbError &error) {
        return error.description();
    }
}

namespace {
// Set while a correction is only tried: the writer answers as it would and
// keeps nothing (its transaction is left uncommitted).
thread_local bool tryingOnly = false;
} // namespace

QString FirstTaxDayCorrection::writerRefusal(const clsRegistration::OwnerDetails &record)
{
    struct Trying
    {
        Trying() { tryingOnly = true; }
        ~Trying() { tryingOnly = false; }
        Trying(const Trying &) = delete;
        Trying &operator=(const Trying &) = delete;
    } trying;
    const QString answer = clsRegistration().updateOwnerDet(record);
    return answer == QLatin1String("success") ? QString() : answer;
}

QString FirstTaxDayCorrection::emptiedRefusal(const QString &regnNo, const QString &column,
                                              const QString &typed)
{
    if (!typed.trimmed().isEmpty())
        return {};
    const std::optional<TaxPaidUpTo::TellingDay> telling = TaxPaidUpTo::firstTaxDayTold(regnNo);
    if (!telling || telling->column != column)
        return {};
    const QString sql = column == QLatin1String("OWNER.PURCHASE_DT")
                            ? QStringLiteral("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?")
                            : QStringLiteral("SELECT ENTRY_DT FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?");
    const db::Recordset stored = gCnn.query(sql, {regnNo.trimmed()});
    if (!hasRow(stored) || stored.field(0).isNull() || stored.field(0).toString().trimmed().isEmpty())
        return {};
    return QStringLiteral("The %1 of Registration No %2 tells where its road tax starts (it has paid none "
                          "yet): emptied, the tax owed since would no longer be asked. Type the right day "
                          "in its place.")
        .arg(telling->caption, regnNo.trimmed());
}

QString clsRegistration::updateOwnerDet(const OwnerDetails &d) const
{
    const QString &regnNo = d.strRegnNo;
    const QString mode = d.strFromForm;
    auto found = [&d](const char *marker) {
        return marker != nullptr && d.strFound.contains(QLatin1String(marker));
    };
    const QVariant office = gstrStateCd;
    const QVariant opDt = dateValue(d.strOpDt);
    // An administrator's correction writes the columns it changed and
    // nothing else: every other value of the register stays as stored.
    const bool correction = mode == QLatin1String("Owner Admin");
    const auto changed = [&d](const QString &table, const QString &column) {
        return d.strChangedColumns.contains(table + QLatin1Char('.') + column);
    };
    const QList<Column> &ownerColumns = BacklogText::ownerColumns();
    const auto ownerChanged = [&changed](const Column &c) {
        return changed(QStringLiteral("OWNER"), QLatin1String(c.column));
    };

    QVariantList owner;
    try {
        for (const Column &c : ownerColumns)
            owner.append(!correction || ownerChanged(c)
                             ? BacklogText::stored(at(d.strOwnerDtl, c.element), c.form)
                             : QVariant());
    } catch (const db::DbError &error) {
        return error.description();
    }
    owner = RegisterSql::zeroAsNull(owner);
    if (d.strRtoOth.size() > kOtherOfficeLength)
        return QStringLiteral("Error: The reporting office \"%1\" is longer than the %2 characters it is "
                              "stored in.")
            .arg(d.strRtoOth)
            .arg(kOtherOfficeLength);
    // A financier or trailer value holding the item separator would shift every later column.
    if (!PendingText::itemsFit(d.colHP, kFinancierParts))
        return PendingText::separatorRefusal(PendingText::kItemSeparator);
    if (!PendingText::itemsFit(d.colTrlr, kTrailerParts))
        return PendingText::separatorRefusal(PendingText::kItemSeparator);

    try {
        db::Transaction transaction(gCnn);
        // Each mode is the save of one screen's item, checked here whatever
        // the screen believed: the administrator's correction, the entry of
        // a new registration; the approval of a backlog entry is checked with
        // its decision below.
        if (mode == QLatin1String("Owner Admin")) {
            WriterGuard::requireRight({QStringLiteral("mnuChgRegData")});
            // It corrects the record its screen showed, as the screen showed
            // it: a row changed since (a conversion approved at another
            // workstation) is looked up again first.
            if (d.strShownRegister.isEmpty())
                return QStringLiteral("Error: The correction of vehicle %1 names no record as its screen "
                                      "showed it; nothing was saved: look the vehicle up again.")
                    .arg(regnNo.trimmed());
            if (const QString refusal = RegisterSeen::shownRecordRefusal(regnNo, d.strShownRegister);
                !refusal.isEmpty())
                return refusal;
            // A waiting case is decided on the register as its officer sees it.
            if (const QString refusal = waitingCaseRefusal(regnNo, d.strChangedColumns); !refusal.isEmpty())
                return QStringLiteral("Error: ") + refusal;
            // What the tax is judged by passes the register's gate: a class
            // of the other kind is a conversion's to give, a particular its
            // tax is judged by an alteration's, whose approval starts the tax
            // afresh; a mode is one the class is taxed in, stops no head the
            // vehicle owes and cuts no term paid to days.
            if (const QString refusal = particularsRefusal(d); !refusal.isEmpty())
                return refusal;
            // The day that tells where a vehicle's tax starts is corrected,
            // never emptied, whether a case waits or not.
            const auto purchase = std::find_if(ownerColumns.begin(), ownerColumns.end(), [](const Column &c) {
                return QLatin1String(c.column) == QLatin1String("PURCHASE_DT");
            });
            if (changed(QStringLiteral("OWNER"), QStringLiteral("PURCHASE_DT")) &&
                purchase != ownerColumns.end())
                if (const QString refusal = FirstTaxDayCorrection::emptiedRefusal(
                        regnNo, QStringLiteral("OWNER.PURCHASE_DT"), at(d.strOwnerDtl, purchase->element));
                    !refusal.isEmpty())
                    return QStringLiteral("Error: ") + refusal;
            if (changed(QStringLiteral("OTHER_STAT_VEH"), QStringLiteral("ENTRY_DT")))
                if (const QString refusal = FirstTaxDayCorrection::emptiedRefusal(
                        regnNo, QStringLiteral("OTHER_STAT_VEH.ENTRY_DT"), at(d.strOtherStateData, 1));
                    !refusal.isEmpty())
                    return QStringLiteral("Error: ") + refusal;
            // The purchase date recorded while a case waits tells where the
            // vehicle's tax starts: never after its registration or today.
            const std::optional<TaxPaidUpTo::TellingDay> open = dayOpenWhileWaiting(regnNo);
            if (changed(QStringLiteral("OWNER"), QStringLiteral("PURCHASE_DT")) && open &&
                open->column == QLatin1String("OWNER.PURCHASE_DT")) {
                const QDate bought =
                    purchase == ownerColumns.end()
                        ? QDate()
                        : owner.value(std::distance(ownerColumns.begin(), purchase)).toDate();
                const db::Recordset registered =
                    gCnn.query(QStringLiteral("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?"), {regnNo});
                if (!bought.isValid())
                    return QStringLiteral("Error: Purchase Date is not a date.");
                if (bought > Main::serverDate())
                    return QStringLiteral("Error: Purchase Date should not be greater then Today Date.");
                if (hasRow(registered) && bought > registered.field(0).toDate())
                    return QStringLiteral(
                        "Error: Purchase Date should not be greater then Registration Date.");
            }
        } else if (mode == QLatin1String("New Owner")) {
            ApprovalQueue::requireEntryRight(kNewRegistration);
            // Its fees, tax and validity were taken for the class its fee
            // stored: one of the other kind is a conversion's, once registered.
            if (const QString refusal = entryClassRefusal(regnNo, int(rt::val(at(d.strOwnerDtl, 13))));
                !refusal.isEmpty())
                return refusal;
            // Its Tax Mode is one its class is taxed in, and its particulars
            // its own until its tax is taken on them.
            if (const QString refusal = particularsRefusal(d); !refusal.isEmpty())
                return refusal;
        } else if (mode != QLatin1String("Owner Backlog"))
            return QStringLiteral("Error: The owner details are not saved in mode \"%1\".").arg(mode);
        // The day a vehicle came into this state tells where its tax starts:
        // never after today, whatever the mode and whether a case waits.
        if (!correction || changed(QStringLiteral("OTHER_STAT_VEH"), QStringLiteral("ENTRY_DT"))) {
            const QString typed = at(d.strOtherStateData, 1).trimmed();
            const std::optional<QDate> entered = rt::parseDate(typed);
            if (!typed.isEmpty() && !entered)
                return QStringLiteral("Error: Entry Date is not a date.");
            if (entered && *entered > Main::serverDate())
                return QStringLiteral("Error: Entry Date should not be greater then Today Date.");
        }
        // The day the road tax of a vehicle never cleared starts from, as
        // the register tells it before the correction.
        const QDate firstBefore =
            correction && !TaxPaidUpTo::of(regnNo).isValid() ? TaxPaidUpTo::firstTaxDay(regnNo) : QDate();
        // Every row below is stamped with this user and day: the logged-in
        // user's, of today, whatever the screen passed.
        WriterGuard::requireEntry(d.strDealCd, d.strOpDt);
        // A correction that keeps the class and the category leaves them as
        // stored, whatever the class lists today.
        const bool classOrCategory = !correction ||
                                     changed(QStringLiteral("OWNER"), QStringLiteral("VH_CLASS")) ||
                                     changed(QStringLiteral("OWNER"), QStringLiteral("VCH_CATG"));
        if (const QString refusal = classOrCategory ? categoryRefusal(d) : QString(); !refusal.isEmpty())
            return refusal;
        if (mode == QLatin1String("Owner Backlog")) {
            // The approval of a backlog entry is an officer's decision, taken
            // on its queue row before anything is written: of two officers
            // approving at once, the second finds it decided. He approves the
            // entry he was shown: a correction the clerk saved after he
            // opened it refuses his decision.
            if (const QString refusal =
                    ApprovalQueue::claimDecision(regnNo, regnNo, ApprovalQueue::kBacklogPurpose,
                                                 QStringLiteral("Y"), QString(), d.strDealCd, d.strOpDt);
                !refusal.isEmpty())
                return refusal;
            const std::optional<QString> shown = BacklogText::build(d);
            if (!shown)
                return PendingText::separatorRefusal(PendingText::kItemSeparator);
            ApprovalQueue::requireShownEntry(regnNo, ApprovalQueue::kBacklogPurpose, *shown, true);
            ApprovalQueue::takeEntry(regnNo, ApprovalQueue::kBacklogPurpose);
        } else if (mode == QLatin1String("New Owner")) {
            // A correction of a registration approved meanwhile would change
            // the register behind the officer's back.
            if (const QString refusal = ApprovalQueue::openForEntry(d.strRcptNo, kNewRegistration);
                !refusal.isEmpty())
                return refusal;
        }
        // The validity the register holds before the save: a transport
        // vehicle's fitness, which the entry of its registration keeps.
        const Validity before = validityOf(regnNo);
        // A car's renewal its papers showed, as the register held it before
        // the save: kept whatever the save corrects.
        const QDate held = heldRenewal(regnNo);
        QStringList columns;
        QVariantList values;
        const qsizetype operatorAt =
            std::distance(ownerColumns.begin(),
                          std::find_if(ownerColumns.begin(), ownerColumns.end(),
                                       [](const Column &c) { return c.element == kFirstAfterOperator; }));
        // The screen's flag is read again here: a vehicle another workstation
        // entered since the screen looked is updated, never inserted twice.
        const bool ownerFound =
            found("|blnFoundOwner|") ||
            anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {regnNo});
        if (!ownerFound) {
            // Only a backlog entry brings a vehicle the register does not hold yet.
            if (mode != QLatin1String("Owner Backlog"))
                return QStringLiteral("Error: The vehicle %1 is not in the register.").arg(regnNo.trimmed());
            columns << QStringLiteral("STATE_CD") << QStringLiteral("RTO_CD") << QStringLiteral("REGN_NO")
                    << QStringLiteral("REGN_DT");
            values << office << gintRtoCd << regnNo << dateValue(d.strRegnDt);
            for (qsizetype i = 0; i < ownerColumns.size(); ++i) {
                if (i == operatorAt) {
                    columns << QStringLiteral("DEAL_CD") << QStringLiteral("OP_DT");
                    values << d.strDealCd << opDt;
                }
                columns << QLatin1String(ownerColumns[i].column);
                values << owner[i];
            }
            columns << QStringLiteral("RCPT_NO") << QStringLiteral("ARTOOTH");
            values << QStringLiteral("BACKLOG") << d.strRtoOth;
            const QVariantList stored = RegisterSql::zeroAsNull(values);
            ColumnValues row;
            for (qsizetype i = 0; i < columns.size(); ++i)
                row.add(columns[i], stored.value(i));
            RegisterGate::insert(regnNo, row, RegisterGate::Road::Backlog, MasterTables::requireRowCodes);
        } else {
            if (mode == QLatin1String("New Owner")) {
                const db::Recordset queue = gCnn.query(
                    QStringLiteral(
                        "SELECT * FROM VERIFY_DTLS WHERE REGN_NO = ? AND RCPT_NO = ? AND PUR_CD = 19"),
                    {regnNo, d.strRcptNo});
                if (!hasRow(queue)) {
                    // The first entry uses this receipt's registration fee of
                    // the vehicle, no other line. A fee paid at another office
                    // is stored used by the new-vehicle counter, for the
                    // registration it pays: this one, entered the first time.
                    const ReceiptNumber::Match number = ReceiptNumber::matching(d.strRcptNo);
                    if (!anyRow(
                            QStringLiteral("SELECT OFF_RCPT_NO FROM OTH_OFF_PAYMENT WHERE %1 AND PUR_CD = ? "
                                           "AND VEH_NO = ?")
                                .arg(number.condition),
                            {number.value, kNewRegistration, regnNo}))
                        FeeUse::useFee(d.strRcptNo, kNewRegistration, regnNo);
                    ApprovalQueue::queueTransaction(d.strRcptNo, regnNo, kNewRegistration);
                } else if (!queue.text(QStringLiteral("VERIFIED_BY")).isEmpty()) {
                    const QVariant decidedOn = queue.value(QStringLiteral("VERIFIED_ON"));
                    if (!anyRow(QStringLiteral(
                                    "SELECT REGN_NO FROM VERIFY_OWNER WHERE REGN_NO = ? AND VERIFIED_ON = ?"),
                                {regnNo, decidedOn}))
                        gCnn.execute(
                            QStringLiteral("INSERT INTO VERIFY_OWNER SELECT OWNER.*, 19, ?, ?, ? FROM OWNER "
                                           "WHERE REGN_NO = ?"),
                            {queue.text(QStringLiteral("VERIFIED_BY")), decidedOn,
                             queue.value(QStringLiteral("REASON_VERIFY")), regnNo});
                }
            } else if (mode == QLatin1String("Owner Admin")) {
                gCnn.execute(QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.*, ?, ?, ?, ? FROM OWNER "
                                            "WHERE REGN_NO = ?"),
                             {d.strAdminReason, d.strDealCd, opDt, d.strChangedData, regnNo});
                // The administrator's validity corrects the vehicle's live
                // test alone: a failed test keeps what it gave.
                if (changed(QStringLiteral("FITNESS_INFO"), QStringLiteral("FIT_VALID_TO")))
                    if (const std::optional<QDate> live = testedValidity(regnNo))
                        gCnn.execute(
                            QStringLiteral("UPDATE FITNESS_INFO SET FIT_VALID_TO = ? WHERE F_REG_NO = ? "
                                           "AND FIT_VALID_TO = ? AND %1")
                                .arg(FitnessFees::notFailedSql(QStringLiteral("FIT_RESULT"))),
                            {dateValue(at(d.strOwnerDtl, 29)), regnNo, *live});
            }
            ColumnValues row;
            if (!correction || changed(QStringLiteral("OWNER"), QStringLiteral("REGN_DT")))
                row.add(QStringLiteral("REGN_DT"), dateValue(d.strRegnDt));
            for (qsizetype i = 0; i < ownerColumns.size(); ++i) {
                if (i == operatorAt && mode == QLatin1String("New Owner"))
                    row.add(QStringLiteral("DEAL_CD"), d.strDealCd).add(QStringLiteral("OP_DT"), opDt);
                if (!correction || ownerChanged(ownerColumns[i]))
                    row.add(QLatin1String(ownerColumns[i].column), owner[i]);
            }
            if (!correction || changed(QStringLiteral("OWNER"), QStringLiteral("ARTOOTH")))
                row.add(QStringLiteral("ARTOOTH"), d.strRtoOth);
            // A correction of the other records only leaves the owner's row as it is.
            const TaxModeChanges::Modes modesBefore = TaxModeChanges::modesOf(regnNo);
            if (!row.columns().isEmpty() &&
                RegisterGate::update(regnNo, row, roadOf(mode), MasterTables::requireRowCodes) < 1)
                return QStringLiteral("Error: The vehicle %1 is not in the register.").arg(regnNo.trimmed());
            // A correction of its modes is kept in the order of entry: the
            // payments it relied on are not cancelled while it stands.
            if (correction)
                TaxModeChanges::record(regnNo, modesBefore, opDt);
        }

        // The validity the save leaves is the one rule's for the class,
        // registration date and type it leaves: a car's registration, a
        // transport vehicle's fitness (a vehicle entered from its papers or
        // corrected by the administrator takes the fitness typed).
        const bool judged = !correction || changed(QStringLiteral("OWNER"), QStringLiteral("FIT_DT")) ||
                            changed(QStringLiteral("OWNER"), QStringLiteral("REGN_DT")) ||
                            changed(QStringLiteral("OWNER"), QStringLiteral("REGN_TYPE")) ||
                            changed(QStringLiteral("OWNER"), QStringLiteral("VH_CLASS"));
        if (Validity after = validityOf(regnNo, 0, {}, held); judged && !after.transport) {
            // A registration entered from its papers runs by them: shorter (a
            // temporary registration still on its validity), or renewed at
            // another office, never longer than a renewal could give.
            if (mode == QLatin1String("Owner Backlog"))
                after = paperValidity(after, Main::serverDate());
            requireValidity(regnNo, after, QStringLiteral("the registration screen proposes it"));
        } else if (after.transport && before.transport && mode == QLatin1String("New Owner"))
            requireValidity(regnNo, before, QStringLiteral("the registration screen shows it"));

        auto officeRow = [&](const char *keyColumn) {
            return std::pair{
                QStringList{QStringLiteral("STATE_CD"), QStringLiteral("RTO_CD"), QLatin1String(keyColumn)},
                QVariantList{office, gintRtoCd, regnNo}};
        };
        auto insert = [&](const char *table, const char *keyColumn, const QStringList &more,
                          const QVariantList &moreValues) {
            auto [cols, vals] = officeRow(keyColumn);
            insertRow(QLatin1String(table), cols + more, vals + moreValues);
        };

        // A satellite's stored rows go before its new rows are written: when the
        // screen found some, and also whenever it writes new ones, since another
        // workstation may have stored rows after the screen looked and they
        // would stand beside the new ones. Rows the screen neither found nor
        // replaces stay.
        auto clear = [&](const char *marker, bool writing, const char *table, const char *keyColumn) {
            if (found(marker) || writing)
                deleteRows(QLatin1String(table), QLatin1String(keyColumn), regnNo);
        };
        // A record of one row per vehicle: the full save replaces it (given:
        // the screen holds one to write); a correction sets the columns it
        // changed on the stored row, or adds the row where there is none.
        auto record = [&](const char *marker, bool given, const char *table, const char *keyColumn,
                          const QStringList &recordColumns, const QVariantList &recordValues) {
            if (!correction) {
                clear(marker, given, table, keyColumn);
                if (given)
                    insert(table, keyColumn, recordColumns, recordValues);
                return;
            }
            ColumnValues row;
            for (qsizetype i = 0; i < recordColumns.size(); ++i)
                if (changed(QLatin1String(table), recordColumns[i]))
                    row.add(recordColumns[i], recordValues.value(i));
            if (row.columns().isEmpty())
                return;
            const QString key = QStringLiteral("%1 = ?").arg(QLatin1String(keyColumn));
            if (anyRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(QLatin1String(keyColumn), QLatin1String(table), key),
                       {regnNo}))
                row.update(QLatin1String(table), key, {regnNo}, MasterTables::requireRowCodes);
            else if (given)
                insert(table, keyColumn, recordColumns, recordValues);
        };
        // The rows of a list (financiers, trailers): replaced by the full
        // save as the flags say, by a correction only when it changed them.
        auto rowsWritten = [&](const char *table) {
            return !correction || d.strChangedColumns.contains(QLatin1String(table));
        };

        // A block's row of a table: the columns the record's layout gives
        // its values, then the save's own.
        auto blockRecord = [&](const char *marker, bool given, QStringList Record::*member, const char *table,
                               const char *keyColumn, const QStringList &more = {},
                               const QVariantList &moreValues = {}) {
            const QList<Column> &layout = BacklogText::blockOf(member).columns;
            record(marker, given, table, keyColumn,
                   BacklogText::columnsOf(layout, QLatin1String(table)) + more,
                   BacklogText::valuesOf(layout, QLatin1String(table), d.*member) + moreValues);
        };
        auto blockInsert = [&](QStringList Record::*member, const char *table, const char *keyColumn,
                               const QStringList &more, const QVariantList &moreValues) {
            const QList<Column> &layout = BacklogText::blockOf(member).columns;
            insert(table, keyColumn, BacklogText::columnsOf(layout, QLatin1String(table)) + more,
                   BacklogText::valuesOf(layout, QLatin1String(table), d.*member) + moreValues);
        };

        // The owner's contact: one row, written whole by the full save.
        record(nullptr, true, "OWNER_CONTACT", "REGN_NO",
               {QStringLiteral("MOBILE_NO"), QStringLiteral("E_MAIL"), QStringLiteral("TELE_NO")},
               {at(d.strOwnerDtl, 62), at(d.strOwnerDtl, 63), at(d.strOwnerDtl, 64)});

        const QStringList &ins = d.strInsData;
        blockRecord("|blnFoundIns|", !at(ins, 0).isEmpty(), &Record::strInsData, "VEHINS", "REGN_NO");

        const QStringList &army = d.strExArmyData;
        blockRecord("|blnFoundExArmy|", !at(army, 0).isEmpty() && !at(army, 1).isEmpty(),
                    &Record::strExArmyData, "EX_ARMY_VEH", "REGN_NO");

        const QStringList &imp = d.strImpVehData;
        blockRecord("|blnFoundImp|", !at(imp, 0).isEmpty() && !at(imp, 1).isEmpty(), &Record::strImpVehData,
                    "IMPORT_VEH", "REGN_NO");

        const QStringList &tmp = d.strTmpRgnData;
        blockRecord("|blnFoundTmpReg|", !at(tmp, 1).isEmpty(), &Record::strTmpRgnData, "TMP_REGN_DTL",
                    "REGN_NO");

        const QStringList &oth = d.strOtherStateData;
        // The row is made once the old authority and state are given, or by
        // a correction that typed any of its values.
        const bool otherStateTyped =
            correction &&
            std::any_of(
                d.strChangedColumns.begin(), d.strChangedColumns.end(),
                [](const QString &column) { return column.startsWith(QLatin1String("OTHER_STAT_VEH.")); }) &&
            std::any_of(oth.begin(), oth.end(),
                        [](const QString &value) { return !value.trimmed().isEmpty(); });
        blockRecord("|blnFoundOthST|", (!at(oth, 2).isEmpty() && !at(oth, 3).isEmpty()) || otherStateTyped,
                    &Record::strOtherStateData, "OTHER_STAT_VEH", "NEW_REGN_NO",
                    {QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")}, {d.strDealCd, opDt});

        if (mode == QLatin1String("Owner Backlog")) {
            if (!at(oth, 9).isEmpty())
                blockInsert(&Record::strOtherStateData, "NOC", "REGN_NO", {QStringLiteral("DEAL_CD")},
                            {d.strDealCd});
            if (!at(oth, 12).isEmpty())
                blockInsert(&Record::strOtherStateData, "TAX_CLEAR", "REGN_NO",
                            {QStringLiteral("CLEAR_FR"), QStringLiteral("TAX_OPT"), QStringLiteral("OP_DT"),
                             QStringLiteral("DEAL_CD"), QStringLiteral("PUR_CD")},
                            {dateValue(d.strRegnDt), at(d.strOwnerDtl, 32), opDt, d.strDealCd, 58});
            if (!at(oth, 15).isEmpty())
                blockInsert(&Record::strOtherStateData, "RC_SURR", "REGN_NO",
                            {QStringLiteral("RC"), QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")},
                            {QStringLiteral("1"), d.strDealCd, opDt});
        }

        // The axle row: the tyres' block, then the weights'.
        const QList<Column> &tyres = BacklogText::blockOf(&Record::strAxleTyre).columns;
        const QList<Column> &weights = BacklogText::blockOf(&Record::strAxleWt).columns;
        bool anyAxle = false;
        for (int i = 0; i < 4; ++i)
            anyAxle = anyAxle || !at(d.strAxleTyre, i).isEmpty() || !at(d.strAxleWt, i).isEmpty();
        record("|blnFoundAxle|", anyAxle, "AXLE", "REGN_NO",
               BacklogText::columnsOf(tyres, QStringLiteral("AXLE")) +
                   BacklogText::columnsOf(weights, QStringLiteral("AXLE")),
               BacklogText::valuesOf(tyres, QStringLiteral("AXLE"), d.strAxleTyre) +
                   BacklogText::valuesOf(weights, QStringLiteral("AXLE"), d.strAxleWt));

        // The kit's row goes whatever the flags say: the full save keeps the kit the screen shows.
        const QStringList &kit = d.strRetrofittingDtl;
        if (!correction)
            deleteRows(QStringLiteral("RETROFITTING_DTL"), QStringLiteral("REGN_NO"), regnNo);
        blockRecord(nullptr, !at(kit, 0).isEmpty(), &Record::strRetrofittingDtl, "RETROFITTING_DTL",
                    "REGN_NO", {QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")}, {d.strDealCd, opDt});

        if (correction && rowsWritten("TRAILER"))
            deleteRows(QStringLiteral("TRAILER"), QStringLiteral("REGN_NO"), regnNo);
        else if (!correction)
            clear("|blnFoundTrlr|", !d.colTrlr.isEmpty(), "TRAILER", "REGN_NO");
        for (const QString &item : rowsWritten("TRAILER") ? d.colTrlr : QStringList()) {
            const QStringList p = PendingText::itemParts(item, kTrailerParts);
            const QList<Column> &parts = BacklogText::trailerColumns();
            insert("TRAILER", "REGN_NO", BacklogText::columnsOf(parts, QStringLiteral("TRAILER")),
                   BacklogText::valuesOf(parts, QStringLiteral("TRAILER"), p));
        }

        const QStringList &com = d.strComVehOtherData;
        const int vhClass = owner[13].toInt();
        if (!correction && CodeRules::kSideTrailerClasses.names(vhClass) && !at(com, 5).isEmpty()) {
            if (anyRow(QStringLiteral("SELECT REGN_NO FROM SIDE_TRAILER WHERE REGN_NO = ?"), {regnNo}))
                gCnn.execute(
                    QStringLiteral("UPDATE SIDE_TRAILER SET LINK_REGN_NO = ?, DEAL_CD = ?, OP_DATE = ? "
                                   "WHERE REGN_NO = ?"),
                    {at(com, 5), d.strDealCd, opDt, regnNo});
            else
                blockInsert(&Record::strComVehOtherData, "SIDE_TRAILER", "REGN_NO",
                            {QStringLiteral("DEAL_CD"), QStringLiteral("OP_DATE")}, {d.strDealCd, opDt});
        }
        blockRecord("|blnFoundOthDtl|", !at(com, 0).isEmpty(), &Record::strComVehOtherData, "COMVEH",
                    "REGN_NO", {QStringLiteral("TRAIL")}, {QVariant()});

        // Financiers are replaced, never added beside the ones already there.
        const bool hypothecated = at(d.strOwnerDtl, 31) == QLatin1String("Y");
        if (correction && rowsWritten("HYPTH"))
            deleteRows(QStringLiteral("HYPTH"), QStringLiteral("H_REG_NO"), regnNo);
        else if (!correction)
            clear("|blnFoundHp|", hypothecated && !d.colHP.isEmpty(), "HYPTH", "H_REG_NO");
        if (hypothecated && rowsWritten("HYPTH")) {
            if (const QString refusal = clsHypth::loanDateRefusal(d.colHP); !refusal.isEmpty())
                throw db::DbError(refusal);
            for (const QString &item : d.colHP) {
                const QStringList p = PendingText::itemParts(item, kFinancierParts);
                const QList<Column> &parts = BacklogText::financierColumns();
                insert("HYPTH", "H_REG_NO",
                       BacklogText::columnsOf(parts, QStringLiteral("HYPTH")) +
                           QStringList{QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")},
                       BacklogText::valuesOf(parts, QStringLiteral("HYPTH"), p) +
                           QVariantList{d.strDealCd, opDt});
            }
        }

        const QStringList &rpl = d.strRplData;
        blockRecord("|blnFoundRpl|", !at(rpl, 0).isEmpty(), &Record::strRplData, "VEH_CONVERSION",
                    "NEW_REGN_NO", {QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")}, {d.strDealCd, opDt});

        // The register as corrected still tells where that tax starts (a
        // changed registration type or date no longer leaves it to be asked
        // from today).
        if (firstBefore.isValid() && !TaxPaidUpTo::firstTaxDay(regnNo).isValid()) {
            const std::optional<TaxPaidUpTo::TellingDay> telling = TaxPaidUpTo::firstTaxDayTold(regnNo);
            return QStringLiteral(
                       "Error: As corrected, the register would no longer tell the day the road tax "
                       "of Registration No %1 starts from (it has paid none yet; %2 until now): %3. "
                       "Nothing was saved.")
                .arg(regnNo.trimmed(), rt::formatDate(firstBefore),
                     telling ? QStringLiteral("type its %1 with the correction").arg(telling->caption)
                             : QStringLiteral("keep its Registration Date, and its Registration Type where "
                                              "that leaves no day to tell it"));
        }
        if (!tryingOnly)
            transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        // A code of the entry its master does not hold (one an earlier
        // release stored, or one renumbered since) is the clerk's to choose
        // again: the officer approves the entry as it stands.
        if (mode == QLatin1String("Owner Backlog") &&
            error.description().contains(QLatin1String(" holds no code ")))
            return error.description() +
                   QStringLiteral(
                       " The waiting entry holds it as its clerk saved it: the clerk opens the entry "
                       "again at Backlog > \"Registration\", chooses it from its list and saves it, "
                       "and it is then approved here; or it is marked Not Approved.");
        return error.description();
    }
}
