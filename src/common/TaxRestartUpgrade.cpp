/*
 * Turns what the road tax upgrade steps left in temporary tables into lines for the office's note,
 * and for alterations that changed nothing taxed also moves clearances back from TAX_CLEAR_HIST to
 * TAX_CLEAR. The functions that return lines share one pattern: no table, no lines; otherwise the
 * rows are read, the table is dropped and a heading is put before the lines. Each has to run after
 * its script, on the same connection, and gives its lines once. The two restoring functions also
 * need the judge installed beforehand, and the one for starts in history goes on to name the
 * payments charged twice.
 */
#include "common/TaxRestartUpgrade.h"

#include "common/OfficeSchema.h"
#include "common/Paise.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

namespace TaxRestartUpgrade {

namespace {

// Whether the step's script left its temporary table on the connection.
bool tempTableExists(db::Connection &connection, const QString &name)
{
    // Temporary tables are listed in sqlite_temp_master of the connection that made them, so a
    // step run on another connection would look here as if it had left nothing.
    return !connection
                .query(
                    QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = ?"),
                    {name})
                .eof();
}

} // namespace

// Builds one line a row out of parts: the service, how the tax was read before and is read now,
// from when the vehicle owes and, if it has paid since, which days remain unasked. Two facts
// choose the wording: DONE tells whether the clearance is being corrected, and a null SHOWN that
// the vehicle had no clearance to name.
QStringList arrearsNamed(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("TAX_RESTART_NOTES")))
        return {};
    QStringList lines;
    for (db::Recordset rs = connection.query(QStringLiteral(
             "SELECT REGN_NO, DAY, WHAT, RCPT_NO, SHOWN, FIRST_OWED, DONE FROM temp.TAX_RESTART_NOTES "
             "ORDER BY REGN_NO, DAY"));
         !rs.eof(); rs.moveNext()) {
        const auto day = [&rs](const char *column) {
            return rt::formatDate(rs.field(QLatin1String(column)).toDate());
        };
        const QString what = rs.text(QStringLiteral("WHAT")).trimmed();
        const QString service = QStringLiteral("Registration No %1, its %2 approved on %3 (receipt %4)")
                                    .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(), what, day("DAY"),
                                         rs.text(QStringLiteral("RCPT_NO")).trimmed());
        const QString done = rs.text(QStringLiteral("DONE"));
        const bool neverCleared = rs.field(QStringLiteral("SHOWN")).isNull();
        // A vehicle never cleared whose first tax day the register does not
        // tell (no purchase date; registered in another state, no day of its
        // entry into this state): it owes until that day is recorded.
        const bool untold = rs.field(QStringLiteral("FIRST_OWED")).isNull();
        // A vehicle that paid since the service reads paid up to that later
        // payment: the counter asks from the day after it, and the days
        // owed before the service are asked by no screen.
        const bool paidSince =
            !connection
                 .query(
                     QStringLiteral("SELECT 1 FROM TAX_CLEAR WHERE REGN_NO = ? AND COALESCE(PUR_CD, 58) = 58 "
                                    "AND TCR_NO <> ? AND date(CLEAR_FR) >= ?"),
                     {rs.value(QStringLiteral("REGN_NO")), rs.value(QStringLiteral("RCPT_NO")),
                      rs.field(QStringLiteral("DAY")).toDate().toString(Qt::ISODate)})
                 .eof();
        // Ends the sentence begun below. The subject is left empty where that sentence already
        // speaks of the vehicle or its tax ("it is now read so, and owes from ..."), and is "it "
        // where the clause before speaks of the removed clearance. It is used only with a known
        // day, as the other two endings bring their own subject.
        const auto owes = [&](const QString &subject) {
            if (!untold)
                return subject + QStringLiteral("owes from %1.").arg(day("FIRST_OWED"));
            // With a payment since the service, the advice to record the missing date is left out:
            // the counter asks from the day after that payment, so the date would not bring the
            // earlier days back.
            if (paidSince)
                return QStringLiteral("the day it owed from cannot be told.");
            return QStringLiteral(
                "the day it owes from cannot be told: record its purchase date (or, "
                "registered in another state, the day it came into this state) at \"Change "
                "Registration Data\", or collect its tax at the road tax counter, which asks "
                "the day it is pending from.");
        };
        QString line = service + QStringLiteral(": ");
        // "read" marks a vehicle whose clearance is read rightly from the start; any other value
        // is worded as the correction of an earlier upgrade's reading. In both branches the
        // wording for a vehicle that never cleared leaves SHOWN out, because it is null there.
        if (done == QLatin1String("read"))
            line += neverCleared
                        ? QStringLiteral("it had never cleared its road tax; it is not read as paid "
                                         "up to the day before the %1, and %2")
                              .arg(what, owes({}))
                        : QStringLiteral("its road tax was paid only up to %1; it is read as paid up "
                                         "to that day, not to the day before the %2, and %3")
                              .arg(day("SHOWN"), what, owes({}));
        else
            line +=
                neverCleared
                    ? QStringLiteral("an earlier upgrade read its road tax as paid up to the day before "
                                     "the %1, but it had never cleared it; that clearance is removed, and "
                                     "%2")
                          .arg(what, owes(QStringLiteral("it ")))
                    : QStringLiteral("an earlier upgrade read its road tax as paid up to the day before "
                                     "the %1, but it was paid only up to %2; it is now read so, and %3")
                          .arg(what, day("SHOWN"), owes({}));
        // The unasked days end on the day before the service: owed from 1 April with a service
        // approved on 10 June, they are 1 April to 9 June. Where the first day is untold, only the
        // day they lie before can be given.
        if (paidSince)
            line += untold
                        ? QStringLiteral(" It has paid its road tax since the %1, and the road tax counter "
                                         "asks it from the day after that payment: the days owed before "
                                         "%2 are asked by no screen.")
                              .arg(what, rt::formatDate(rs.field(QStringLiteral("DAY")).toDate()))
                        : QStringLiteral(" It has paid its road tax since the %1, and the road tax counter "
                                         "asks it from the day after that payment: the days from %2 to %3 "
                                         "are asked by no screen.")
                              .arg(what, day("FIRST_OWED"),
                                   rt::formatDate(rs.field(QStringLiteral("DAY")).toDate().addDays(-1)));
        lines << line;
    }
    // The table goes even when it held no row, so a later call on this connection does not meet it
    // again.
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.TAX_RESTART_NOTES"));
    if (lines.isEmpty())
        return {};
    lines.prepend(
        QStringLiteral("Road tax in arrears when a conversion or an alteration started it afresh "
                       "(the road tax counter asks it at the rates of the vehicle as it is now, from "
                       "the day after the last one paid):"));
    return lines;
}

namespace {

// One slot for the whole program, returned by reference so that the installer can write to it.
// Being a static inside the function, it is set up on first use and is null until a judge is
// installed.
JudgedAlike &judgedAlikeSlot()
{
    static JudgedAlike judge = nullptr;
    return judge;
}

// The register row of the vehicle by column name (OWNER).
QVariantMap rowOf(db::Connection &connection, const QString &sql, const QVariantList &values)
{
    // Names are put in capitals so that a row of OWNER and one of VEH_ALTER_HIST can be matched
    // column by column. Only the first row of the query is taken, and the map stays empty when
    // there is none, which callers use as the sign of a missing vehicle.
    QVariantMap row;
    const db::Recordset rs = connection.query(sql, values);
    if (!rs.eof())
        for (const QString &name : rs.fieldNames())
            row.insert(name.toUpper(), rs.value(name));
    return row;
}

} // namespace

// Has to be called before either restoring function. Without a judge their loop does not run: no
// clearance is moved, and the step's list of starts is dropped all the same. A second call
// replaces the judge of the first.
void installJudgedAlike(JudgedAlike judge)
{
    judgedAlikeSlot() = judge;
}

namespace {

// Restores, for each start its step listed in the temporary table (START_ID,
// REGN_NO, DAY, RCPT_NO, HIST_ID), judged by the tax engine's judge, the
// clearances its alteration moved where it changed nothing the tax is judged
// by, and removes the start (from TAX_CLEAR, or from history where the step
// listed starts standing there, latest first, each once no later start of
// its vehicle stands); names each, and adds the vehicle to *restored.
QStringList restoreUntaxed(db::Connection &connection, const QString &table, bool inHistory,
                           QStringList *restored)
{
    QStringList lines;
    const JudgedAlike judge = judgedAlikeSlot();
    const QString startTable = inHistory ? QStringLiteral("TAX_CLEAR_HIST") : QStringLiteral("TAX_CLEAR");
    // Latest start first matters in history: with starts of 1 March and 1 June for one vehicle,
    // the June one is removed first, and the March one then finds no later start in its way. In
    // the other order March would be passed over and would stay in history.
    for (db::Recordset rs = connection.query(
             QStringLiteral("SELECT START_ID, REGN_NO, DAY, RCPT_NO, HIST_ID FROM temp.%1 ORDER BY %2")
                 .arg(table, inHistory ? QStringLiteral("REGN_NO, DAY DESC") : QStringLiteral("REGN_NO")));
         judge && !rs.eof(); rs.moveNext()) {
        const QString regnNo = rs.text(QStringLiteral("REGN_NO"));
        const QDate day = rs.field(QStringLiteral("DAY")).toDate();
        const QString isoDay = day.toString(Qt::ISODate);
        // This is the rowid of the start in startTable. It keeps the start from being found as a
        // later start of itself in history, and picks the row to delete at the end.
        const QVariant startId = rs.value(QStringLiteral("START_ID"));
        // A start moved aside waits for every later start of its vehicle:
        // one still standing (a conversion, an alteration that changed its
        // tax) ended what this one would give back.
        if (inHistory &&
            !connection
                 .query(
                     QStringLiteral("SELECT 1 FROM TAX_CLEAR WHERE REGN_NO = ? AND REMARK LIKE 'Road tax "
                                    "starts afresh: %' AND date(CLEAR_TO) >= ? UNION ALL SELECT 1 FROM "
                                    "TAX_CLEAR_HIST WHERE REGN_NO = ? AND rowid <> ? AND REMARK LIKE 'Road "
                                    "tax starts afresh: %' AND date(CLEAR_TO) >= ?"),
                     {regnNo, isoDay, regnNo, startId, isoDay})
                 .eof())
            continue;
        const QVariantMap after =
            rowOf(connection, QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {regnNo});
        // The row before the alteration: the register's, with what the
        // alteration's history row kept of it.
        QVariantMap before = after;
        const QVariantMap kept =
            rowOf(connection, QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE rowid = ?"),
                  {rs.value(QStringLiteral("HIST_ID"))});
        // A kept value replaces the register's only where OWNER has a column of that name, so both
        // rows given to the judge have the same columns. The six names listed keep the register's
        // value, and so does a column the history row lacks.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            if (after.contains(it.key()) &&
                !QStringList{QStringLiteral("STATE_CD"), QStringLiteral("RTO_CD"), QStringLiteral("REGN_NO"),
                             QStringLiteral("RCPT_NO"), QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")}
                     .contains(it.key()))
                before.insert(it.key(), it.value());
        // This stands before the first write: a vehicle gone from the register, or an alteration
        // the judge finds to have changed the tax, leaves both tables as they were, gets no line
        // and is not counted as restored.
        if (after.isEmpty() || !judge(connection, before, after, day))
            continue;
        // The clearances the alteration moved: paid by its day, and ended by
        // no earlier start (its own, in history, aside).
        const QString moved = QStringLiteral(
            "FROM TAX_CLEAR_HIST h WHERE h.REGN_NO = ? AND COALESCE(h.PUR_CD, 58) NOT IN (59, 97) AND "
            "COALESCE(h.REMARK, '') NOT LIKE 'Road tax starts "
            "afresh: %' AND date(COALESCE(h.ISS_DT, h.OP_DT, h.CLEAR_FR)) <= ? AND NOT EXISTS (SELECT 1 FROM "
            "TAX_CLEAR_HIST p WHERE p.REGN_NO = h.REGN_NO AND p.REMARK LIKE 'Road tax starts afresh: %' AND "
            "p.CLEAR_TO >= h.CLEAR_FR AND p.rowid <> ?)");
        // A start in history would itself shut out the clearances it moved, since it ends them
        // like any earlier start, so its rowid is excepted. A start in TAX_CLEAR is not among the
        // history rows, and -1 then excepts none.
        const QVariant ownStart = inHistory ? startId : QVariant(-1);
        // The receipts are read while their clearances are still in history, because the condition
        // finds nothing once they have moved. DISTINCT names a receipt with several clearance rows
        // once.
        QStringList receipts;
        for (db::Recordset r = connection.query(QStringLiteral("SELECT DISTINCT h.TCR_NO ") + moved +
                                                    QStringLiteral(" ORDER BY 1"),
                                                {regnNo, isoDay, ownStart});
             !r.eof(); r.moveNext())
            receipts << r.text(QStringLiteral("TCR_NO")).trimmed();
        // The table is kept from one start to the next, hence IF NOT EXISTS and the emptying that
        // follows; without the latter, rowids of the previous vehicle would be moved again.
        connection.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS UNTAXED_MOVED (ID INTEGER)"));
        connection.execute(QStringLiteral("DELETE FROM temp.UNTAXED_MOVED"));
        // The rowids are fixed once, so that the copy and the delete below work on exactly the
        // same rows. The three values follow the order of the question marks in the shared
        // condition: vehicle, day, excepted start.
        connection.execute(QStringLiteral("INSERT INTO temp.UNTAXED_MOVED (ID) SELECT h.rowid ") + moved,
                           {regnNo, isoDay, ownStart});
        // SELECT * fills the columns by position, so TAX_CLEAR and TAX_CLEAR_HIST must keep the
        // same columns in the same order. The copy comes before the delete, as the history row is
        // the only source of these values.
        connection.execute(QStringLiteral("INSERT INTO TAX_CLEAR SELECT * FROM TAX_CLEAR_HIST WHERE rowid IN "
                                          "(SELECT ID FROM temp.UNTAXED_MOVED)"));
        connection.execute(
            QStringLiteral("DELETE FROM TAX_CLEAR_HIST WHERE rowid IN (SELECT ID FROM temp.UNTAXED_MOVED)"));
        // Once this row is gone, an earlier start of the same vehicle further down the list no
        // longer finds it as a later one and can be given back in its turn.
        connection.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(startTable), {startId});
        // The number is kept as it was read, blanks included, because the caller compares it with
        // REGN_NO in SQL; the vehicle is added once even when several of its starts are removed.
        if (restored != nullptr && !restored->contains(regnNo))
            *restored << regnNo;
        lines << QStringLiteral(
                     "Registration No %1, its alteration approved on %2 (receipt %3): it changed "
                     "nothing its road tax is judged by; the road tax is not started afresh by it, "
                     "and %4.")
                     .arg(regnNo.trimmed(), rt::formatDate(day), rs.text(QStringLiteral("RCPT_NO")).trimmed(),
                          receipts.isEmpty()
                              ? QStringLiteral("it had no clearance before it")
                              : QStringLiteral(
                                    "the clearances it had moved to history stand again (receipt %1)")
                                    .arg(receipts.join(QStringLiteral(", "))));
    }
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.UNTAXED_MOVED"));
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(table));
    if (lines.isEmpty())
        return {};
    lines.prepend(
        QStringLiteral("Road tax started afresh by an earlier release on an alteration that changed "
                       "nothing the tax is judged by (the clearances stand as before it):"));
    return lines;
}

// A vehicle whose road tax stands on no clearance while a start of a
// conversion or an alteration stands in history: an earlier step removed the
// start of a later alteration that changed nothing taxed and gave back only
// the payments it had moved, leaving the start it had moved aside (nothing
// paid between) in history, so the vehicle read as never cleared. The latest
// such start stands again; each vehicle is named.
QStringList orphanedStartsRestored(db::Connection &connection)
{
    // The queries below write an alias right before this text, which reaches only REMARK. PUR_CD
    // stands bare and is resolved to the table of the innermost query around it: h in the outer
    // one, l in the search for a later start.
    const QString start =
        QStringLiteral("REMARK LIKE 'Road tax starts afresh: %' AND COALESCE(PUR_CD, 58) = 58");
    QStringList lines;
    // One start a vehicle comes out: the one with the latest CLEAR_TO and, among equal days, the
    // highest rowid. Of starts up to 31 March and 30 June, the June one is taken. A vehicle with
    // any road tax clearance in TAX_CLEAR is left alone, so one restored here is not picked again
    // by a later run.
    for (db::Recordset rs = connection.query(
             QStringLiteral(
                 "SELECT h.rowid AS ID, h.REGN_NO, h.TCR_NO, h.CLEAR_TO, h.REMARK FROM TAX_CLEAR_HIST h "
                 "WHERE h.%1 "
                 "AND EXISTS (SELECT 1 FROM OWNER o WHERE o.REGN_NO = h.REGN_NO) AND NOT EXISTS (SELECT 1 "
                 "FROM "
                 "TAX_CLEAR c WHERE c.REGN_NO = h.REGN_NO AND COALESCE(c.PUR_CD, 58) = 58) AND NOT EXISTS "
                 "(SELECT 1 FROM TAX_CLEAR_HIST l WHERE l.REGN_NO = h.REGN_NO AND l.%1 AND (l.CLEAR_TO > "
                 "h.CLEAR_TO OR (l.CLEAR_TO = h.CLEAR_TO AND l.rowid > h.rowid))) ORDER BY h.REGN_NO")
                 .arg(start));
         !rs.eof(); rs.moveNext()) {
        const QVariant id = rs.value(QStringLiteral("ID"));
        connection.execute(
            QStringLiteral("INSERT INTO TAX_CLEAR SELECT * FROM TAX_CLEAR_HIST WHERE rowid = ?"), {id});
        // Has to follow the insert at once: last_insert_rowid() gives the row this connection
        // inserted last, whichever table it went to. MOVED_BY is emptied because the row stands
        // among the current clearances again.
        connection.execute(
            QStringLiteral("UPDATE TAX_CLEAR SET MOVED_BY = NULL WHERE rowid = last_insert_rowid()"));
        connection.execute(QStringLiteral("DELETE FROM TAX_CLEAR_HIST WHERE rowid = ?"), {id});
        // Takes the text between the first colon and the next comma: "Road tax starts afresh:
        // conversion, and more" gives "conversion". If nothing is left, the line says "service"
        // instead.
        const QString what = rs.text(QStringLiteral("REMARK"))
                                 .section(QLatin1Char(':'), 1)
                                 .section(QLatin1Char(','), 0, 0)
                                 .trimmed();
        lines << QStringLiteral(
                     "Registration No %1: the start its %2 (receipt %3) gave its road tax, which an "
                     "earlier upgrade step left in history when it gave back what a later alteration "
                     "had moved, stands again: its road tax is read as paid up to %4, and the counter "
                     "asks it from the day after.")
                     .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(),
                          what.isEmpty() ? QStringLiteral("service") : what,
                          rs.text(QStringLiteral("TCR_NO")).trimmed(),
                          rt::formatDate(rs.field(QStringLiteral("CLEAR_TO")).toDate()));
    }
    return lines;
}

} // namespace

// Handles the starts that still stand in TAX_CLEAR. The vehicles restored are of no further use to
// this step, so no list of them is asked for.
QStringList untaxedAlterationsRestored(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("UNTAXED_ALTERATIONS")))
        return {};
    return restoreUntaxed(connection, QStringLiteral("UNTAXED_ALTERATIONS"), false, nullptr);
}

// Handles the starts that had already been moved to history, in a fixed order: give back the
// clearances, then look for vehicles left without one, then look for double charges. The search
// for double charges is confined to the vehicles given back their clearances.
QStringList movedUntaxedAlterationsRestored(db::Connection &connection, const QString &pairsScript)
{
    if (!tempTableExists(connection, QStringLiteral("UNTAXED_ALTERATIONS_MOVED")))
        return {};
    QStringList restored;
    QStringList lines =
        restoreUntaxed(connection, QStringLiteral("UNTAXED_ALTERATIONS_MOVED"), true, &restored);
    // Comes after the restoring, since it looks for vehicles with no road tax clearance and those
    // just given theirs back must not count. It runs even if no start was removed, as long as the
    // step left its table.
    lines << orphanedStartsRestored(connection);
    if (restored.isEmpty())
        return lines;
    // What the vehicles given back their clearances were charged twice.
    OfficeSchema::runScript(connection, pairsScript);
    // The script just run has to have left temp.TAX_CHARGED_TWICE, or the delete below fails. That
    // table is cut down to the vehicles collected here, so that pairs of other vehicles are not
    // named by this step.
    connection.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS UNTAXED_RESTORED (REGN_NO VARCHAR(20))"));
    connection.execute(QStringLiteral("DELETE FROM temp.UNTAXED_RESTORED"));
    for (const QString &regnNo : std::as_const(restored))
        connection.execute(QStringLiteral("INSERT INTO temp.UNTAXED_RESTORED (REGN_NO) VALUES (?)"),
                           {regnNo});
    connection.execute(
        QStringLiteral("DELETE FROM temp.TAX_CHARGED_TWICE WHERE REGN_NO NOT IN (SELECT REGN_NO "
                       "FROM temp.UNTAXED_RESTORED)"));
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.UNTAXED_RESTORED"));
    // The lines of the pairs come last under their own heading; chargedTwiceNamed also drops the
    // table that was cut down above.
    return lines + chargedTwiceNamed(connection);
}

namespace {

// The name the cashier knows a tax by.
QString headName(int purCd)
{
    switch (purCd) {
    case 58:
        return QStringLiteral("road tax");
    case 59:
        return QStringLiteral("additional tax");
    case 97:
        return QStringLiteral("special tax");
    case 98:
        return QStringLiteral("dealer's tax");
    default:
        // A code not listed is named by its number, so a line can still be written for it.
        return QStringLiteral("tax of purpose %1").arg(purCd);
    }
}

// What one receipt paid of a tax: its date and amount, then the mode and term.
QString paymentNamed(db::Connection &connection, const QString &regnNo, int purCd, const QString &rcptNo,
                     const QString &mode, const QDate &from, const QDate &end)
{
    // Purpose 58 is looked up in RD_TAX, every other one in ARD_TAX. A sum without grouping gives
    // one row even when no line matches. A null FINE is counted as 0, because a null total would
    // make SUM leave out the tax of that line as well.
    const db::Recordset paid = connection.query(
        QStringLiteral("SELECT MIN(RECP_DT) AS DAY, SUM(TAX_AMT + COALESCE(FINE, 0)) AS PAID FROM %1 WHERE "
                       "R_REG_NO = ? AND PUR_CD = ? AND RECP_NO = ?")
            .arg(purCd == 58 ? QStringLiteral("RD_TAX") : QStringLiteral("ARD_TAX")),
        {regnNo, purCd, rcptNo});
    // Mode "L" is worded without an end, so the end passed in is not shown; "O" and the remaining
    // modes name both days.
    const QString term =
        mode == QLatin1String("L") ? QStringLiteral("life-time tax from %1").arg(rt::formatDate(from))
        : mode == QLatin1String("O")
            ? QStringLiteral("one-time tax from %1 to %2").arg(rt::formatDate(from), rt::formatDate(end))
            : QStringLiteral("tax from %1 to %2").arg(rt::formatDate(from), rt::formatDate(end));
    return QStringLiteral("receipt %1 of %2 (Rs.%3, %4)")
        .arg(rcptNo.trimmed(), rt::formatDate(paid.field(QStringLiteral("DAY")).toDate()),
             QString::number(paid.field(QStringLiteral("PAID")).toLongLong()), term);
}

} // namespace

// Names pairs of payments that cover the same days. It writes nothing to the ledgers and can be
// reached on its own or from movedUntaxedAlterationsRestored, which first narrows the table to its
// own vehicles.
QStringList chargedTwiceNamed(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("TAX_CHARGED_TWICE")))
        return {};
    QStringList lines;
    for (db::Recordset rs = connection.query(QStringLiteral(
             "SELECT REGN_NO, PUR_CD, FIRST_RCPT, FIRST_MODE, FIRST_FROM, FIRST_END, SECOND_RCPT, "
             "SECOND_MODE, "
             "SECOND_FROM, SECOND_END, BOTH_FROM, BOTH_TO FROM temp.TAX_CHARGED_TWICE ORDER BY REGN_NO, "
             "PUR_CD, FIRST_FROM, SECOND_FROM"));
         !rs.eof(); rs.moveNext()) {
        const QString regnNo = rs.text(QStringLiteral("REGN_NO"));
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        const auto day = [&rs](const char *column) { return rs.field(QLatin1String(column)).toDate(); };
        // The prefix picks one half of the row: "FIRST" reads FIRST_RCPT, FIRST_MODE, FIRST_FROM
        // and FIRST_END, "SECOND" the matching four. Vehicle and receipt go on untrimmed, as they
        // are compared with the ledger's columns.
        const auto payment = [&](const char *which) {
            const QString prefix = QLatin1String(which);
            return paymentNamed(connection, regnNo, purCd, rs.text(prefix + QStringLiteral("_RCPT")),
                                rs.text(prefix + QStringLiteral("_MODE")).trimmed(),
                                rs.field(prefix + QStringLiteral("_FROM")).toDate(),
                                rs.field(prefix + QStringLiteral("_END")).toDate());
        };
        const QDate bothTo = day("BOTH_TO");
        // An end of 31 December 9999 stands for no end, so the shared days are worded as the rest
        // of the vehicle's life instead of showing that date.
        const QString days =
            bothTo == QDate(9999, 12, 31)
                ? QStringLiteral("the vehicle's life from %1").arg(rt::formatDate(day("BOTH_FROM")))
                : QStringLiteral("%1 to %2").arg(rt::formatDate(day("BOTH_FROM")), rt::formatDate(bothTo));
        lines << QStringLiteral("Registration No %1, %2: %3 and %4 both pay for %5.")
                     .arg(regnNo.trimmed(), headName(purCd), payment("FIRST"), payment("SECOND"), days);
    }
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.TAX_CHARGED_TWICE"));
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("Tax an earlier release charged twice for the same days (both payments "
                                 "stand as paid; the upgrade refunds nothing and sets nothing off):"));
    return lines;
}

// Writes a line for each tax a receipt took as a fee and, after the last line of that receipt,
// adds what else it took. This relies on the rows of one receipt coming one after another, which
// the ORDER BY sees to.
QStringList taxTakenAsFeeNamed(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("TAX_TAKEN_AS_FEE")))
        return {};
    QStringList lines;
    // Each receipt's lines one after another, so that what else the
    // receipt took (the service fee the counter adds to every receipt) is
    // named once, after its last line of tax, with the receipt's whole sum.
    QString receiptOpen;
    // Appends to the last line written, so it must be called when the receipt's lines are complete
    // and before the next receipt adds one. The empty receipt of the first call returns at once,
    // when there is no last line yet.
    const auto closeReceipt = [&connection, &lines](const QString &receipt) {
        if (receipt.isEmpty())
            return;
        // Sums are kept as whole paise, so the comparisons with 0 are exact. With tax of Rs.500
        // and a service fee of Rs.20 on one receipt, others comes to Rs.20 and whole to Rs.520.
        qint64 others = 0, whole = 0;
        QStringList heads;
        for (db::Recordset rs = connection.query(
                 QStringLiteral("SELECT a.PUR_CD, COALESCE(a.FEES, 0) + COALESCE(a.FINE, 0) AS PAID, "
                                "(SELECT t.A_DESC FROM TRANSACTION_MAST t WHERE t.PUR_CD = a.PUR_CD) AS NAME "
                                "FROM ACCOUNT a WHERE a.RECP_NO = ? ORDER BY a.PUR_CD"),
                 {receipt});
             !rs.eof(); rs.moveNext()) {
            const qint64 paid = paise::of(rs.field(QStringLiteral("PAID")).value());
            whole += paid;
            const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
            // The tax purposes already have lines of their own, so they count towards the whole
            // sum but not among the other heads; a line that took nothing is not named.
            if (QList<int>{58, 59, 97, 98}.contains(purCd) || paid == 0)
                continue;
            others += paid;
            // The head's name is put in small letters because it stands in the middle of a
            // sentence; without a name in TRANSACTION_MAST the purpose number serves.
            QString name = rs.text(QStringLiteral("NAME")).trimmed().toLower();
            if (name.isEmpty())
                name = QStringLiteral("fee of purpose %1").arg(purCd);
            heads << QStringLiteral("%1 Rs.%2").arg(name, paise::text(paid));
        }
        if (others != 0)
            lines.last() += QStringLiteral(" Receipt %1 also took its %2: Rs.%3 in all.")
                                .arg(receipt, heads.join(QStringLiteral(" and ")), paise::text(whole));
    };
    for (db::Recordset rs = connection.query(
             QStringLiteral("SELECT REGN_NO, PUR_CD, RECP_NO, RECP_DT, FEES, FINE, FROM_DAY, TO_DAY FROM "
                            "temp.TAX_TAKEN_AS_FEE ORDER BY REGN_NO, RECP_DT, RECP_NO, PUR_CD"));
         !rs.eof(); rs.moveNext()) {
        const QString receipt = rs.text(QStringLiteral("RECP_NO")).trimmed();
        // A new receipt number closes the one before it, and this has to happen before the new
        // line is added, or the addition would land on the wrong receipt.
        if (receipt != receiptOpen) {
            closeReceipt(receiptOpen);
            receiptOpen = receipt;
        }
        const qint64 fine = paise::of(rs.field(QStringLiteral("FINE")).value());
        const QDate from = rs.field(QStringLiteral("FROM_DAY")).toDate();
        const QDate to = rs.field(QStringLiteral("TO_DAY")).toDate();
        // The period is named only when both days are there; with either missing, the line ends
        // after the amount.
        const QString period =
            from.isValid() && to.isValid()
                ? QStringLiteral(" for %1 to %2").arg(rt::formatDate(from), rt::formatDate(to))
                : QString();
        lines << QStringLiteral("Registration No %1, %2: receipt %3 of %4, Rs.%5%6%7.")
                     .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(),
                          headName(rs.field(QStringLiteral("PUR_CD")).toInt()), receipt,
                          rt::formatDate(rs.field(QStringLiteral("RECP_DT")).toDate()),
                          paise::text(paise::of(rs.field(QStringLiteral("FEES")).value())),
                          fine != 0 ? QStringLiteral(" and a fine of Rs.%1").arg(paise::text(fine))
                                    : QString(),
                          period);
    }
    // No further row follows to close the last receipt, so it is closed here. If the table held no
    // rows, the receipt is still empty and nothing happens.
    closeReceipt(receiptOpen);
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.TAX_TAKEN_AS_FEE"));
    if (lines.isEmpty())
        return {};
    // The roads the office has: the counter takes the tax; the fee money
    // is given back by a cancellation only on the day it was taken.
    lines.prepend(QStringLiteral(
        "Tax an earlier release took as a fee at \"Fee - Tax Related\" (it cleared no period: no judge of "
        "tax paid reads it, and the road tax counter asks the tax of those days in full, or none where the "
        "vehicle owes none; the upgrade refunds nothing and clears nothing). Take the tax the vehicle owes "
        "at "
        "Tax > \"Road Tax - Collection\". A receipt taken today is cancelled at \"Cancellations - "
        "Fee-Receipt\" with a reason, which takes all its money (the service fee it took with the tax "
        "too) out of the day's cash to be handed back; one of "
        "an earlier day is refused there (\"Receipt of Previous Date\"), and no screen of this program "
        "returns or credits its money: the office hands it back to the owner by its own accounts:"));
    return lines;
}

// Reports only: it reads the step's rows, words them and drops the table, without pricing a day or
// changing an exemption or a clearance.
QStringList freedDaysUnaskedNamed(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("FREED_DAYS_UNASKED")))
        return {};
    QStringList lines;
    for (db::Recordset rs = connection.query(
             QStringLiteral("SELECT REGN_NO, TCR_NO, EXEM_FR, EXEM_TO, CLEAR_DT, FIRST_DAY, LAST_DAY FROM "
                            "temp.FREED_DAYS_UNASKED ORDER BY REGN_NO, FIRST_DAY, TCR_NO"));
         !rs.eof(); rs.moveNext()) {
        const auto day = [&rs](const char *column) {
            return rt::formatDate(rs.field(QLatin1String(column)).toDate());
        };
        // The days are given in the order of the sentence, not of the query: the exemption's
        // start, the day it was cleared, the end it was cut to, then the first and last day left
        // unasked.
        lines << QStringLiteral("Registration No %1: the exemption from %2, cleared on %3 to end on %4 after "
                                "the approval of receipt %5 had read its days exempted, leaves %6 to %7 "
                                "(or as much of them as it had exempted) owed and asked by no balance.")
                     .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(), day("EXEM_FR"), day("CLEAR_DT"),
                          day("EXEM_TO"), rs.text(QStringLiteral("TCR_NO")).trimmed(), day("FIRST_DAY"),
                          day("LAST_DAY"));
    }
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.FREED_DAYS_UNASKED"));
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral(
        "Days an earlier release freed by clearing an exemption to an earlier end, which no counter asks "
        "yet: the upgrade prices and clears nothing. When the program next opens the office it prices "
        "each vehicle's days as the vehicle was taxed then and writes them as an open balance, which the "
        "road tax counter (Tax > \"Road Tax - Collection\") asks before any other period and every judge "
        "of tax paid reads owed; days it cannot price are named then, with what is missing and the screen "
        "that records it. Where the exemption's end was wrong, the authority's exemption of those days is "
        "entered at \"Tax - Tax Exemption\":"));
    return lines;
}

} // namespace TaxRestartUpgrade

namespace TaxRestartUpgrade {

// Lists the changes whose earlier Tax Mode could not be found, one line each, by vehicle and then
// by day. KIND goes into the sentence as the script wrote it, so it has to read well after "the".
QStringList taxModesUntoldNamed(db::Connection &connection)
{
    if (!tempTableExists(connection, QStringLiteral("TAX_MODES_UNTOLD")))
        return {};
    QStringList lines;
    for (db::Recordset rs = connection.query(QStringLiteral(
             "SELECT REGN_NO, RCPT_NO, OP_DT, KIND FROM temp.TAX_MODES_UNTOLD ORDER BY REGN_NO, "
             "OP_DT, RCPT_NO"));
         !rs.eof(); rs.moveNext())
        lines << QStringLiteral("Registration No %1: the %2 of receipt %3 approved on %4.")
                     .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(), rs.text(QStringLiteral("KIND")),
                          rs.text(QStringLiteral("RCPT_NO")).trimmed(),
                          rt::formatDate(rs.field(QStringLiteral("OP_DT")).toDate()));
    // Dropped before the check for lines, so an empty table does not stay behind on the connection
    // either.
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.TAX_MODES_UNTOLD"));
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral(
        "Conversions and alterations an earlier release recorded without the Tax Mode the vehicle had "
        "before them, which neither a payment before them nor the slabs of the class it had tell (the "
        "vehicles were exempted at some time): days an exemption's clearance frees before such a change are "
        "priced in the mode of the vehicle's payment before those days, or the one mode its class's slabs "
        "name for it; where neither tells it, the clearance is refused, naming what is missing and the end "
        "it may take:"));
    return lines;
}

} // namespace TaxRestartUpgrade
