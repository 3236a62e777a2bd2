/*
 * Splits a note's text across numbered rows of one table on writing, and joins the rows again on
 * reading. Both listings go through one reader, and a table that is absent reads as no notes. The
 * text of kept notes is also pooled with the lines of a running upgrade, reached through a
 * file-wide pointer that a scope object sets and puts back.
 */
#include "common/OfficeNotes.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

namespace OfficeNotes {

namespace {

// A note is kept in parts that fit the text column (4000) whatever its
// characters take in bytes on a server (up to four each).
constexpr qsizetype kPartWidth = 1000;

// The lines of the upgrade under way, where one is.
const QStringList *upgradeLines = nullptr;

QList<Note> read(db::Connection &connection, bool unshownOnly)
{
    QList<Note> notes;
    if (!keptIn(connection))
        return notes;
    const QString sql =
        QStringLiteral("SELECT NOTE_NO, NOTED_ON, EVENT, NOTE_TEXT, SHOWN_ON FROM OFFICE_NOTES%1 ORDER BY "
                       "NOTE_NO, PART_NO")
            .arg(unshownOnly ? QStringLiteral(" WHERE SHOWN_ON IS NULL") : QString());
    // The order by note, then part, lets one pass rebuild each text: a changed number opens a new
    // note, and further rows only extend it.
    for (db::Recordset rs = connection.query(sql); !rs.eof(); rs.moveNext()) {
        const int number = rs.field(0).toInt();
        if (notes.isEmpty() || notes.constLast().number != number)
            notes.append({number,
                          rs.text(QStringLiteral("EVENT")),
                          rs.text(QStringLiteral("NOTED_ON")),
                          rs.text(QStringLiteral("SHOWN_ON")),
                          {}});
        notes.last().text += rs.text(QStringLiteral("NOTE_TEXT"));
    }
    return notes;
}

} // namespace

bool keptIn(db::Connection &connection)
{
    return connection.tableExists(QStringLiteral("OFFICE_NOTES"));
}

int keep(db::Connection &connection, const QString &event, const QString &text)
{
    if (text.isEmpty() || !keptIn(connection))
        return 0;
    db::Transaction transaction(connection);
    // The first note in an empty table gets 1, so 0 stays free to mean not kept.
    const int number =
        connection.query(QStringLiteral("SELECT COALESCE(MAX(NOTE_NO), 0) + 1 FROM OFFICE_NOTES"))
            .field(0)
            .toInt();
    const QString now = rt::isoDateTime(rt::Clock::now());
    QList<QVariantList> parts;
    // A text of 2500 characters gives parts 1, 2 and 3 of 1000, 1000 and 500, all with the same
    // time and event.
    for (qsizetype at = 0; at < text.size(); at += kPartWidth)
        parts.append({number, int(parts.size()) + 1, now, event, text.mid(at, kPartWidth)});
    connection.executeEach(QStringLiteral("INSERT INTO OFFICE_NOTES (NOTE_NO, PART_NO, NOTED_ON, EVENT, "
                                          "NOTE_TEXT) VALUES (?, ?, ?, ?, ?)"),
                           parts);
    transaction.commit();
    return number;
}

QList<Note> unshown(db::Connection &connection)
{
    return read(connection, true);
}

QList<Note> all(db::Connection &connection)
{
    return read(connection, false);
}

void markShown(db::Connection &connection, int number)
{
    db::Transaction transaction(connection);
    // Matching on the note's number alone marks all its parts together, so the unshown listing
    // never returns half a text.
    connection.execute(
        QStringLiteral("UPDATE OFFICE_NOTES SET SHOWN_ON = ? WHERE NOTE_NO = ? AND SHOWN_ON IS NULL"),
        {rt::isoDateTime(rt::Clock::now()), number});
    transaction.commit();
}

QString named(db::Connection &connection)
{
    QString text;
    for (const Note &note : all(connection))
        text += note.text;
    if (upgradeLines)
        text += upgradeLines->join(QLatin1Char('\n'));
    return text;
}

// Only the list's address is held, so lines added later are seen and the list must outlive this
// object.
UpgradeLines::UpgradeLines(const QStringList &lines) : m_before(upgradeLines)
{
    upgradeLines = &lines;
}

UpgradeLines::~UpgradeLines()
{
    // Putting back the earlier pointer lets scopes nest, provided they end in reverse order.
    upgradeLines = m_before;
}

} // namespace OfficeNotes
