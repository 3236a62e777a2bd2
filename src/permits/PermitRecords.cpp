/*
 * Holds the steps that permit writers share: checking a row, moving permits between live, history
 * and admin tables, closing surrenders, numbering, authorisations, prints and the usual look-ups.
 * Kind picks the passenger or goods tables, and work runs on the shared connection gCnn or through
 * Main. Rows built as ColumnValues are given requireRow as their check, and refusals are thrown as
 * DbError. Only takePermitNumber opens a transaction itself; the other writers of several
 * statements need one from their caller, or a failure midway would leave the first statements in
 * force.
 */
#include "permits/PermitRecords.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitDates.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/RegisterServices.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace permits {

namespace {

// A passenger permit's sub-type is one of its own type's: PMT_SUBTYPE keeps
// the sub-types by permit type (1 route for a stage carriage, 1 route and
// 2 domain for a contract carriage), and the look-ups of a permit (its
// surrender) join it by both. 0 or none is no sub-type.
void requireSubType(const QString &table, const ColumnValues &row)
{
    // Both columns are needed for the look-up, so a row that lacks either, as a receipt or print
    // row does, passes unchecked.
    const qsizetype sub = row.columns().indexOf(QStringLiteral("SUBTYPE"));
    const qsizetype type = row.columns().indexOf(QStringLiteral("TYPE"));
    if (sub < 0 || type < 0)
        return;
    const QVariant subType = row.values().at(sub);
    if (subType.isNull() || subType.toLongLong() == 0)
        return;
    const QVariant permitType = row.values().at(type);
    if (!gCnn.query(QStringLiteral("SELECT SUBTYPE FROM PMT_SUBTYPE WHERE PCODE = ? AND SUBTYPE = ?"),
                    {permitType, subType})
             .eof())
        return;
    // Reached only when the pair is not in the table: the type's valid sub-types are gathered for
    // the message, such as "1 route, 2 domain".
    QStringList held;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT SUBTYPE, SUB_DESC FROM PMT_SUBTYPE WHERE PCODE = ? ORDER BY SUBTYPE"),
             {permitType});
         !rs.eof(); rs.moveNext())
        held << QStringLiteral("%1 %2").arg(rs.text(QStringLiteral("SUBTYPE")).trimmed(),
                                            rs.text(QStringLiteral("SUB_DESC")).trimmed());
    throw db::DbError(
        QStringLiteral("PMT_SUBTYPE holds no sub-type %1 of permit type %2 (the SUBTYPE of %3; "
                       "it holds %4): choose the sub-type again from the list of the permit's "
                       "type. Nothing was saved.")
            .arg(subType.toString(), permitType.toString(), table.toUpper(),
                 held.isEmpty() ? QStringLiteral("none of that type") : held.join(QStringLiteral(", "))));
}

} // namespace

// Passed to ColumnValues as the check of a row about to be written. The first check that refuses
// ends the run, so a row with both an unknown code and a wrong sub-type is refused for the code.
void requireRow(const QString &table, const ColumnValues &row)
{
    MasterTables::requireRowCodes(table, row);
    requireSubType(table, row);
    WriterGuard::requireRowTexts(table, row);
}

QString liveTable(Kind kind)
{
    return kind == Kind::Passenger ? QStringLiteral("PERMIT") : QStringLiteral("GOODS_PERMIT");
}

// Built on the live name, giving PERMIT_HIST and GOODS_PERMIT_HIST; a renamed live table therefore
// renames its history as well.
QString historyTable(Kind kind)
{
    return liveTable(kind) + QStringLiteral("_HIST");
}

// Copies by position: the history table must have the live table's columns in the same order,
// followed by operator, date and reason. A column added to the live table has to go into the
// history before those three. The live rows stay; removing them is left to the caller.
qint64 copyToHistory(Kind kind, const QString &where, const QVariantList &params, const QString &reason)
{
    const QString live = liveTable(kind);
    // The three added values stand before the caller's parameters because their question marks
    // come in the select list, ahead of the condition.
    return gCnn.execute(QStringLiteral("INSERT INTO %1 SELECT %2.*, ?, ?, ? FROM %2 WHERE %3")
                            .arg(historyTable(kind), live, where),
                        QVariantList{operatorId(), Main::serverDate(), ColumnValues::emptyAsNull(reason)} +
                            params);
}

// Code B, C or D marks the permit surrendered, E suspended, and A or F takes it out of the live
// table; the case of the letter does not matter. With another code nothing is changed and nothing
// is thrown. historyReason is used for A and F alone.
void actOnSurrenderedPermit(Kind kind, const QString &code, const QString &pmtNo,
                            const QString &historyReason)
{
    const QString table = liveTable(kind);
    const QString upper = code.toUpper();
    if (upper == QLatin1String("B") || upper == QLatin1String("C") || upper == QLatin1String("D")) {
        gCnn.execute(QStringLiteral("UPDATE %1 SET PMT_STATUS = 'SUR' WHERE PMT_NO = ?").arg(table), {pmtNo});
    } else if (upper == QLatin1String("E")) {
        gCnn.execute(QStringLiteral("UPDATE %1 SET PMT_STATUS = 'SUS' WHERE PMT_NO = ?").arg(table), {pmtNo});
    } else if (upper == QLatin1String("A") || upper == QLatin1String("F")) {
        // A cancelled permit leaves the live table for its history.
        copyToHistory(kind, QStringLiteral("PMT_NO = ?"), {pmtNo}, historyReason);
        // Has to follow the copy, which reads the very rows deleted here. Both use the same
        // condition, so what is removed is what was copied.
        gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE PMT_NO = ?").arg(table), {pmtNo});
    }
}

SurrenderDates surrenderDates(const Surrender &s)
{
    const QString of = QStringLiteral(" of permit ") + s.strPmtNo.trimmed();
    // The values fill the result by position, and a braced list is evaluated from left to right:
    // where several dates are bad, the surrender date is the one named. The order date may be left
    // empty, while the entry date must be the server's day.
    return {WriterGuard::requireDate(s.strSurnd_Dt, QStringLiteral("surrender date") + of),
            WriterGuard::optionalDate(s.strOrder_Dt, QStringLiteral("date of the surrender order") + of),
            requireEntryDay(s.strEntry_Dt)};
}

// An open surrender is one whose RESTOR_DT is still NULL. Filling that column is what closes it,
// so surrenders of the same permit restored earlier keep their own dates and order details.
void closeOpenSurrenders(const QString &pmtNo, const QString &restoreDate, const QString &orderRefNo,
                         const QString &orderDt, const QString &orderBy, const QVariant &newVehNo)
{
    const QString of = QStringLiteral(" of permit ") + pmtNo.trimmed();
    // Both dates are checked before the update is built, so a refused date leaves the surrender
    // open and unchanged.
    const QDate restored = WriterGuard::requireDate(restoreDate, QStringLiteral("restoration date") + of);
    const QVariant ordered =
        WriterGuard::optionalDate(orderDt, QStringLiteral("date of the restoration order") + of);
    ColumnValues()
        .add(QStringLiteral("RESTOR_DT"), restored)
        .add(QStringLiteral("RESTORE_BY"), operatorId())
        .add(QStringLiteral("RES_ORDER_REFNO"), orderRefNo)
        .add(QStringLiteral("RES_ORDER_DT"), ordered)
        .add(QStringLiteral("RES_ORDER_BY"), orderBy)
        .add(QStringLiteral("NEW_VEH_NO"), newVehNo)
        .update(QStringLiteral("PMT_SURND_DETAIL"), QStringLiteral("PMT_NO = ? AND RESTOR_DT IS NULL"),
                {pmtNo}, permits::requireRow);
}

// Copies by position without adding columns, so both tables need the same columns in the same
// order. The condition and its parameters are the caller's and must match each other; the source
// rows are left in place.
qint64 copyRows(const QString &from, const QString &to, const QString &where, const QVariantList &params)
{
    return gCnn.execute(QStringLiteral("INSERT INTO %1 SELECT %2.* FROM %2 WHERE %3").arg(to, from, where),
                        params);
}

// Files the held permit in the _ADMIN table, deletes it and inserts the corrected row. It needs
// the caller's transaction: if requireRow refuses the new row, the delete has already run and must
// be undone. The values added to the _ADMIN copy go in the order reason, date, user, unlike the
// operator, date, reason of copyToHistory.
void correctPermit(Kind kind, const QString &vehNo, const QString &pmtNo, const QString &reason,
                   ColumnValues corrected)
{
    const QString live = liveTable(kind);
    const QString kindName = kind == Kind::Passenger ? QStringLiteral("passenger") : QStringLiteral("goods");
    // The permit corrected is the one of this number that the vehicle holds,
    // read here, in the writer's transaction: a correction replaces it, and
    // never stands beside it as a second permit in force that nobody paid
    // for. The vehicle's other permits are not touched.
    static const QStringList kept = {QStringLiteral("RECT_NO"), QStringLiteral("PMT_ACTION"),
                                     QStringLiteral("PMT_STATUS"), QStringLiteral("DEAL_CODE")};
    const QString thisPermit = QStringLiteral("P_REG_NO = ? AND PMT_NO = ?");
    const db::Recordset held = gCnn.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(kept.join(QStringLiteral(", ")), live, thisPermit),
        {vehNo, pmtNo});
    if (held.eof()) {
        // Run only to choose the message: a permit held by another vehicle is reported with that
        // vehicle's number, one not found there as not held.
        const db::Recordset other =
            gCnn.query(QStringLiteral("SELECT P_REG_NO FROM %1 WHERE PMT_NO = ? AND P_REG_NO <> ?").arg(live),
                       {pmtNo, vehNo});
        if (!other.eof())
            throw db::DbError(
                QStringLiteral("The %1 permit %2 is held by vehicle %3; nothing was saved.")
                    .arg(kindName, pmtNo.trimmed(), other.text(QStringLiteral("P_REG_NO")).trimmed()));
        throw db::DbError(QStringLiteral("Vehicle %1 holds no %2 permit %3 to correct; nothing was saved.")
                              .arg(vehNo.trimmed(), kindName, pmtNo.trimmed()));
    }
    // The permit as it was is kept with the reason, today and the logged-in
    // user, and gives way to the corrected one, which carries on its receipt,
    // action, status and operator.
    gCnn.execute(
        QStringLiteral("INSERT INTO %1_ADMIN SELECT %1.*, ?, ?, ? FROM %1 WHERE %2").arg(live, thisPermit),
        {ColumnValues::emptyAsNull(reason), Main::serverDate(), operatorId(), vehNo, pmtNo});
    // These values come from the row read before the delete, and an empty one goes back as NULL
    // instead of an empty text.
    for (const QString &column : kept)
        corrected.add(column, ColumnValues::emptyAsNull(held.text(column)));
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(live, thisPermit), {vehNo, pmtNo});
    corrected.insertInto(live, permits::requireRow);
}

// An empty answer from codeRemovalRefusal means the code may go; any other text becomes the
// exception's message and stops the caller before its delete.
void requireCodeUnused(const QString &table, const QVariant &code)
{
    if (const QString refusal = RegisterServices::codeRemovalRefusal(table, code); !refusal.isEmpty())
        throw db::DbError(refusal);
}

// Makes the table hold exactly the given texts while known texts keep their codes, since other
// rows may refer to them. With 1 Road, 2 Rail, 5 Air stored and Road, Sea given, Road stays 1, Sea
// becomes 6, and 2 and 5 are deleted if unused. An empty list asks for the removal of every row.
void rewriteCodeList(const QString &table, const QString &textColumn, const QStringList &texts)
{
    QHash<QString, qint64> codes;
    qint64 highest = 0;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT CODE, %1 FROM %2").arg(textColumn, table));
         !rs.eof(); rs.moveNext()) {
        const qint64 code = rs.field(QStringLiteral("CODE")).toLongLong();
        codes.insert(rs.text(textColumn), code);
        highest = std::max(highest, code);
    }
    QSet<qint64> listed;
    for (const QString &text : texts) {
        // Texts are compared exactly, so a changed spelling or letter case counts as a new text
        // with a new code, and the old one falls to the removal below.
        if (!codes.contains(text)) {
            // The new text is remembered at once, so a text given twice is inserted once.
            // Numbering goes on from the highest code, or starts at 1 in an empty table.
            codes.insert(text, ++highest);
            gCnn.execute(QStringLiteral("INSERT INTO %1 (CODE, %2) VALUES (?, ?)").arg(table, textColumn),
                         {highest, text});
        }
        listed.insert(codes.value(text));
    }
    for (const qint64 code : codes)
        if (!listed.contains(code)) {
            // A code still in use throws here, after the new texts and perhaps other deletes have
            // been written; the caller's transaction has to undo them.
            requireCodeUnused(table, code);
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ?").arg(table), {code});
        }
}

// Builds in SQL the same "code: description" form that codeDescOf builds from a row, such as "3:
// Taxi". A numeric code is turned into text first so that it can be joined to texts.
QString codeDescColumn(const db::SqlDialect &dialect, const QString &code, const QString &desc,
                       const QString &alias, bool numericCode)
{
    return dialect.alias(
        dialect.concat({numericCode ? dialect.toText(code) : code, QStringLiteral("': '"), desc}), alias);
}

// Reads by position: the query must select the code first and the description second. No row gives
// nullopt, which a caller can tell from a row with empty values.
std::optional<QString> codeDescOf(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof())
        return std::nullopt;
    return rs.field(0).toString() + QStringLiteral(": ") + rs.field(1).toString();
}

// Later rows are ignored, so a query that can match several needs an ORDER BY to settle which one
// counts.
std::optional<QString> firstValue(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof())
        return std::nullopt;
    return rs.field(0).toString();
}

// Finds the one series row to use, raises its counter and returns the raised number: PNO 41
// becomes 42 and 42 is handed out. nullopt means there is no fitting series, while a series kept
// twice throws.
std::optional<PermitNumber> takePermitNumber(int type, int category, NoCategory rule)
{
    db::Transaction transaction(gCnn);
    // A type without the series is no failure of the caller's transaction.
    auto noSeries = [&transaction]() -> std::optional<PermitNumber> {
        // Nothing has been changed on either path that comes here, so the commit merely ends this
        // transaction in good order.
        transaction.commit();
        return std::nullopt;
    };
    // One series row is named before it is raised: a permit without category
    // never raises every series of its type.
    QString series;
    QVariantList params{type};
    if (category != 0) {
        series = QStringLiteral("TYPE = ? AND PCAT = ?");
        params << category;
    } else {
        db::Recordset rows =
            gCnn.query(QStringLiteral("SELECT PCAT FROM PMTNO_MAST WHERE TYPE = ? ORDER BY PCAT"), {type});
        std::optional<QVariant> chosen;
        // An uncategorised row (PCAT NULL or 0) wins wherever it sorts, hence the search past
        // categorised ones. PCAT 2, 3 and NULL choose NULL; 2 and 3 alone choose 2 under
        // FirstSeriesOfType and nothing under another rule.
        for (; !rows.eof(); rows.moveNext()) {
            const QVariant pcat = rows.value(QStringLiteral("PCAT"));
            const bool uncategorised = pcat.isNull() || rows.field(QStringLiteral("PCAT")).toLongLong() == 0;
            if (uncategorised) {
                chosen = pcat;
                break;
            }
            if (rule == NoCategory::FirstSeriesOfType && !chosen)
                chosen = pcat;
        }
        if (!chosen)
            return noSeries();
        // NULL needs its own condition, because PCAT = NULL is true for no row in SQL.
        if (chosen->isNull()) {
            series = QStringLiteral("TYPE = ? AND PCAT IS NULL");
        } else {
            series = QStringLiteral("TYPE = ? AND PCAT = ?");
            params << *chosen;
        }
    }
    // The counter is raised before it is read, so the number read below already includes this
    // call's own step. Reading first would let two callers see the same PNO.
    const qint64 raised =
        gCnn.execute(QStringLiteral("UPDATE PMTNO_MAST SET PNO = PNO + 1 WHERE ") + series, params);
    if (raised == 0)
        return noSeries();
    // Two rows for one series would both have been raised; throwing skips the commit, and no
    // number is handed out.
    if (raised > 1)
        throw db::DbError(
            QStringLiteral("The permit number series of type %1 is kept more than once.").arg(type));
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PREFIX, PNO, SUFFIX FROM PMTNO_MAST WHERE ") + series, params);
    PermitNumber number{rs.text(QStringLiteral("PREFIX")), rs.field(QStringLiteral("PNO")).toLongLong(),
                        rs.text(QStringLiteral("SUFFIX"))};
    transaction.commit();
    return number;
}

void insertAuthorisation(const QString &permitNo, const Authorisation &a, const QDate &opDate)
{
    bool numeric = false;
    const double amount = a.strAmount.trimmed().toDouble(&numeric);
    if (!numeric)
        throw db::DbError(
            QStringLiteral("The amount of the authorisation for %1 is not a number.").arg(a.strState));
    // Shared by the period, draft date and issue date checks, so each refusal names the permit and
    // the state concerned.
    const QString which =
        QStringLiteral("authorisation of permit %1 for %2").arg(permitNo.trimmed(), a.strState.trimmed());
    const WriterGuard::Period period = WriterGuard::requirePeriod(a.strAuthFr, a.strAuthTo, which);
    // An empty draft number or bank station is stored as NULL, while the bank code goes in as
    // given. opDate arrives as a date already, so checking it is the caller's part.
    ColumnValues()
        .add(QStringLiteral("PERM_NO"), permitNo)
        .add(QStringLiteral("A_STATE"), a.strState)
        .add(QStringLiteral("DR_NO"), ColumnValues::emptyAsNull(a.strDraftNo))
        .add(QStringLiteral("DCR_DT"),
             WriterGuard::optionalDate(a.strDraftDt, QStringLiteral("draft date of the ") + which))
        .add(QStringLiteral("AMONT"), amount)
        .add(QStringLiteral("BNK_CD"), a.strBankCd)
        .add(QStringLiteral("BNK_STN"), ColumnValues::emptyAsNull(a.strBankStn))
        .add(QStringLiteral("AUTH_FR"), period.from)
        .add(QStringLiteral("AUTH_TO"), period.to)
        .add(QStringLiteral("ISS_DATE"),
             WriterGuard::optionalDate(a.strIssueDt, QStringLiteral("issue date of the ") + which))
        .add(QStringLiteral("AUTH_DLCD"), operatorId())
        .add(QStringLiteral("OP_DT"), opDate)
        .insertInto(QStringLiteral("AUTH"), permits::requireRow);
}

void recordPermitPrint(const QString &vehNo, int pcode, const QString &date, const QString &pmtNo,
                       const QString &recpNo, const QVariant &purCd)
{
    // A print can be recorded for the server's day only; another date is refused before the row is
    // built.
    const QDate printed =
        WriterGuard::requireToday(date, QStringLiteral("print date of permit ") + pmtNo.trimmed());
    ColumnValues()
        .add(QStringLiteral("REGN_NO"), vehNo)
        .add(QStringLiteral("DEAL_CD"), operatorId())
        .add(QStringLiteral("PRN_DATE"), printed)
        .add(QStringLiteral("RECP_NO"), recpNo)
        .add(QStringLiteral("PCODE"), pcode)
        .add(QStringLiteral("PMT_NO"), pmtNo)
        .add(QStringLiteral("PUR_CD"), purCd)
        .insertInto(QStringLiteral("PMT_PRINT"), permits::requireRow);
}

// The first key given decides: permit number, then receipt number, then the vehicle, and the last
// only with chkPermit. With none of them the answer is an empty result without a search of the
// table. The table name becomes part of the SQL text, so it must be a table name chosen by the
// program.
db::Recordset passengerPermits(const QString &vehNo, bool chkPermit, const QString &pmtNo, bool othTmp,
                               const QString &rcptNo, const QString &table)
{
    // Applied to searches by permit number and by vehicle, not by receipt. In SQL the comparison
    // also leaves out rows whose TYPE is NULL.
    const QString notTemporary = othTmp ? QStringLiteral(" AND TYPE <> 105") : QString();
    const QString select = QStringLiteral("SELECT * FROM %1 WHERE ").arg(table);
    if (!pmtNo.isEmpty())
        return Main::openRecordset(select + QStringLiteral("PMT_NO = ?") + notTemporary +
                                       QStringLiteral(" ORDER BY P_REG_NO"),
                                   {pmtNo});
    if (!rcptNo.isEmpty())
        return Main::openRecordset(select + QStringLiteral("RECT_NO = ? ORDER BY PMT_NO"), {rcptNo});
    if (chkPermit)
        return Main::openRecordset(select + QStringLiteral("P_REG_NO = ?") + notTemporary +
                                       QStringLiteral(" ORDER BY PMT_NO"),
                                   {vehNo});
    return RegisterSql::emptyResult();
}

// natPmt works in opposite ways: by permit number it keeps type 115 alone, by vehicle it leaves
// type 115 out, and by receipt it has no effect. The permit number goes before the receipt, and
// the vehicle is used when both are empty.
db::Recordset goodsPermits(const QString &vehNo, const QString &pmtNo, bool natPmt, const QString &rcptNo)
{
    if (!pmtNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM GOODS_PERMIT WHERE PMT_NO = ?") +
                                       (natPmt ? QStringLiteral(" AND TYPE = 115") : QString()) +
                                       QStringLiteral(" ORDER BY P_REG_NO"),
                                   {pmtNo});
    if (rcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM GOODS_PERMIT WHERE P_REG_NO = ?") +
                                       (natPmt ? QStringLiteral(" AND TYPE <> 115") : QString()) +
                                       QStringLiteral(" ORDER BY PMT_NO"),
                                   {vehNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM GOODS_PERMIT WHERE RECT_NO = ? ORDER BY PMT_NO"),
                               {rcptNo});
}

// Bank and number are matched together, so the same draft number from another bank does not count.
bool draftInAuth(const QString &bankCd, const QString &draftNo)
{
    return RegisterSql::anyRow(QStringLiteral("SELECT PERM_NO FROM AUTH WHERE BNK_CD = ? AND DR_NO = ?"),
                               {bankCd, draftNo});
}

// column goes into the SQL as a name, which cannot be a bound value, so it must be a column of
// ROUTE_MAST. Where several rows share category and code, the one first by ARTO is taken.
std::optional<QString> routeEnd(const QString &column, int catgCode, int routeCode)
{
    return firstValue(
        QStringLiteral("SELECT %1 FROM ROUTE_MAST WHERE PCAT = ? AND CODE = ? ORDER BY ARTO").arg(column),
        {catgCode, routeCode});
}

// Keeps the prefix from being doubled: "Error: no row" stays as it is, "no row" becomes "Error no
// row". The test is case-sensitive.
QString failureText(const QString &description)
{
    if (description.startsWith(QLatin1String("Error")))
        return description;
    return QStringLiteral("Error ") + description;
}

// The single place where the writers here get the user they stamp on history, restoration,
// authorisation and print rows. It reads the global at each call, so the login must have set it
// before.
QString operatorId()
{
    return gstrUserId;
}

QString approvalSetting()
{
    // A missing 'PER' row gives an empty text, which a caller cannot tell from a row whose
    // PRINT_DESC is empty.
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PRINT_DESC FROM PRINT_HEAD WHERE PNT_CASE = 'PER'"));
    return rs.eof() ? QString() : rs.text(QStringLiteral("PRINT_DESC"));
}

} // namespace permits
