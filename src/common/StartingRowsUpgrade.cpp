/*
 * Runs the one script that holds an office's starting rows, and afterwards words for the office's
 * note what the script added. The two halves meet in the temporary table OFFICE_STARTING_ROWS: its
 * rows tell which kind of rows came in and, for penalty rules, above which code. Reading turns
 * those rows into lines by querying the permanent tables, then drops the temporary one. The script
 * therefore has to have run before, on the same connection, and a second reading gives nothing.
 */
#include "common/StartingRowsUpgrade.h"

#include "common/OfficeSchema.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QLocale>

namespace StartingRowsUpgrade {

// give() compares this with the names in the migration list byte for byte, so a script renamed
// there has to be renamed here too, or give() throws.
const char *const kScript = "0126_penalty_rules_and_report_offices.sql";

namespace {

// A rate or a ceiling as the office reads it ("2", "2.5").
QString startingRowsFigure(double value)
{
    // The 'f' format keeps large figures out of exponent notation, and the shortest precision
    // drops needless zeros: 2.50 gives "2.5", 100000 gives "100000".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// A band of a rule in words: the months of lateness it covers and what it
// charges for them.
QString startingRowsBand(const db::Recordset &band)
{
    // PERIOD_TO of 9999 or more stands for no upper end: a band of 4 to 9999 reads "from month 4
    // late on", one of 1 to 3 "months 1 to 3 late".
    const int from = band.field(QStringLiteral("PERIOD_FROM")).toInt();
    const int to = band.field(QStringLiteral("PERIOD_TO")).toInt();
    const QString months = to >= 9999 ? QStringLiteral("from month %1 late on").arg(from)
                                      : QStringLiteral("months %1 to %2 late").arg(from).arg(to);
    // A percentage above zero decides the wording and FLAT_RATE is not looked at; the flat amount
    // is named when the percentage is zero or null, since a null reads as 0 here.
    const double percent = band.field(QStringLiteral("PERCENT_RATE")).toDouble();
    QString charge = percent > 0 ? startingRowsFigure(percent) + QStringLiteral(" % of the tax")
                                 : QStringLiteral("Rs.%1/-").arg(startingRowsFigure(
                                       band.field(QStringLiteral("FLAT_RATE")).toDouble()));
    // UNIT_VALUE is the number of months one charge covers: 1 adds " a month", 3 adds " for every
    // 3 months", and 0 or null adds nothing, so the charge reads as made once.
    if (const int unit = band.field(QStringLiteral("UNIT_VALUE")).toInt(); unit == 1)
        charge += QStringLiteral(" a month");
    else if (unit > 1)
        charge += QStringLiteral(" for every %1 months").arg(unit);
    // One ceiling at most is named, the percentage before the flat amount; where neither is above
    // zero the band reads as having none.
    if (const double ceil = band.field(QStringLiteral("PERCENT_CEIL")).toDouble(); ceil > 0)
        charge += QStringLiteral(" (at most %1 % of the tax)").arg(startingRowsFigure(ceil));
    else if (const double flat = band.field(QStringLiteral("FLAT_CEIL")).toDouble(); flat > 0)
        charge += QStringLiteral(" (at most Rs.%1/-)").arg(startingRowsFigure(flat));
    return months + QStringLiteral(": ") + charge;
}

// Words the rules whose code is higher than codesAbove, so that rules the office already held up
// to that code stay out of the note. The bands of each rule are read by a query of their own, in
// the order of their sub code.
QStringList penaltyRulesNamed(db::Connection &connection, int codesAbove)
{
    QStringList rules;
    for (db::Recordset rule = connection.query(
             QStringLiteral("SELECT * FROM PENALTY_SLAB_PARAM WHERE PENALTY_CODE > ? ORDER BY PENALTY_CODE"),
             {codesAbove});
         !rule.eof(); rule.moveNext()) {
        const int code = rule.field(QStringLiteral("PENALTY_CODE")).toInt();
        QStringList bands;
        for (db::Recordset band =
                 connection.query(QStringLiteral("SELECT * FROM PENALTY_SLAB WHERE "
                                                 "PENALTY_CODE = ? ORDER BY PENALTY_SUB_CODE"),
                                  {code});
             !band.eof(); band.moveNext())
            bands << startingRowsBand(band);
        // The markers are filled in three calls: %1 with the code, %2 to %9 with eight texts in
        // one pass, %10 last. The band texts hold percent signs themselves ("2 % of the tax"),
        // which the last call leaves alone because a blank follows them, not a digit.
        rules << QStringLiteral(
                     "- Rule %1, vehicles %2 road tax, %3, in force from %4 to %5: a month's tax is "
                     "allowed %6 days and a quarter's, half year's, year's or one-time tax %7; "
                     "then %8; none from %9 to %10.")
                     .arg(code)
                     .arg(rule.text(QStringLiteral("NEW_OLD")) == QLatin1String("N")
                              ? QStringLiteral("new to")
                              : QStringLiteral("not new to"),
                          rule.text(QStringLiteral("TAX_MODE")) == QLatin1String("R")
                              ? QStringLiteral("every tax mode")
                              : QStringLiteral("tax mode ") + rule.text(QStringLiteral("TAX_MODE")),
                          rt::formatDate(rule.field(QStringLiteral("SLAB_FROM_DATE")).toDate()),
                          rt::formatDate(rule.field(QStringLiteral("SLAB_TO_DATE")).toDate()),
                          rule.text(QStringLiteral("MONTH_LIMIT_PAY")),
                          rule.text(QStringLiteral("QUARTER_LIMIT_PAY")), bands.join(QStringLiteral("; ")),
                          rule.text(QStringLiteral("EXEMPTION_FROM")))
                     .arg(rule.text(QStringLiteral("EXEMPTION_TO")));
    }
    // The heading is put in front only when a rule was found; otherwise the note would announce
    // penalties the office was not given.
    if (rules.isEmpty())
        return {};
    rules.prepend(
        QStringLiteral("Penalty rules of late road tax: the office held none, so no counter charged a "
                       "penalty on road tax paid late. It now holds the rules a new office starts "
                       "with (PENALTY_SLAB_PARAM and PENALTY_SLAB; no screen enters them), and the "
                       "counters charge them from today, %1: every period of road tax collected "
                       "late from this day on, those overdue before it included, is asked its "
                       "penalty.")
            .arg(rt::formatDate(rt::Clock::today())));
    return rules;
}

QStringList reportOfficesNamed(db::Connection &connection)
{
    // In SQLite the comparison CODE = 'OTH' gives 0 or 1, so sorting by it first puts the entry
    // for other offices last, after the rest by name.
    QStringList offices;
    for (db::Recordset rs = connection.query(
             QStringLiteral("SELECT CODE, ARTO FROM ARTO WHERE PRESENT = 'Y' ORDER BY CODE = 'OTH', ARTO"));
         !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("CODE")).trimmed();
        offices << (code == QLatin1String("OTH")
                        ? QStringLiteral("%1 (code %2), under which the clerk types another office's name")
                        : QStringLiteral("%1 (code %2), the office itself"))
                       .arg(rs.text(QStringLiteral("ARTO")).trimmed(), code);
    }
    if (offices.isEmpty())
        return {};
    return {QStringLiteral("The registration entry's \"Report RTO\" list (a box the entry requires) offered "
                           "no office, so no registration could be entered; it offers now %1.")
                .arg(offices.join(QStringLiteral(", and ")))};
}

} // namespace

// Runs the first script whose name matches and stops there. A list without it ends in an
// exception, so the caller's transaction cannot go on as if the rows had been given.
void give(db::Connection &connection)
{
    for (const dbtexts::Migration &script : dbtexts::migrations())
        if (qstrcmp(script.name, kScript) == 0) {
            OfficeSchema::runMigration(connection, script);
            return;
        }
    throw db::DbError(QStringLiteral("The program holds no script %1.").arg(QLatin1String(kScript)));
}

QStringList addedNamed(db::Connection &connection)
{
    // The catalogue is asked first because a SELECT from a table that does not exist is an error,
    // while a missing table here just means there is nothing to tell.
    if (connection
            .query(QStringLiteral(
                "SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = 'OFFICE_STARTING_ROWS'"))
            .eof())
        return {};
    QStringList lines;
    for (db::Recordset added =
             connection.query(QStringLiteral("SELECT WHAT, CODES_ABOVE FROM temp.OFFICE_STARTING_ROWS"));
         !added.eof(); added.moveNext()) {
        // Whatever is not "PENALTY RULES" is taken for the report offices, so a third kind of row
        // needs a branch of its own here. CODES_ABOVE matters to the penalty rules alone.
        if (added.text(QStringLiteral("WHAT")) == QLatin1String("PENALTY RULES"))
            lines << penaltyRulesNamed(connection, added.field(QStringLiteral("CODES_ABOVE")).toInt());
        else
            lines << reportOfficesNamed(connection);
    }
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.OFFICE_STARTING_ROWS"));
    return lines;
}

} // namespace StartingRowsUpgrade
