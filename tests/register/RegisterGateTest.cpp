// The register's gate of what a vehicle's road tax is judged by: no code but
// the gate writes those columns of the register.
#include "register/vehicle/RegisterGate.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One file of the program as the scan reads it: its code without comments
// (string literals kept in their quotes), and its texts: the string literals,
// those standing side by side joined as the compiler joins them. An SQL file
// is one text.
struct Source
{
    QString path; // from the project's folder
    QString code;
    QStringList texts;
    // Where each literal stands in code: its quote and its length.
    QList<std::pair<qsizetype, qsizetype>> literals;
    // Where each text stands in code: its first quote, and past its last.
    QList<std::pair<qsizetype, qsizetype>> spans;
};

bool identifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

Source readCpp(const QString &path, const QString &text)
{
    Source source{path, {}, {}, {}, {}};
    bool joinable = false; // only blanks since the last literal ended
    const qsizetype n = text.size();
    // The start of a raw literal's prefix (R, u8R, uR, UR, LR) ending at i.
    const auto rawAt = [&](qsizetype i) {
        if (text.at(i) != QLatin1Char('R') || i + 1 >= n || text.at(i + 1) != QLatin1Char('"'))
            return false;
        qsizetype start = i;
        if (start >= 2 && text.mid(start - 2, 2) == QLatin1String("u8"))
            start -= 2;
        else if (start >= 1 && QStringLiteral("uUL").contains(text.at(start - 1)))
            start -= 1;
        return start == 0 || !identifierChar(text.at(start - 1));
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'') && !(i > 0 && text.at(i - 1).isDigit())) {
            // A character literal, which may be a quote (a quote after a
            // digit separates the digits of a number).
            source.code += c;
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\'') && text.at(i) != QLatin1Char('\n')) {
                if (text.at(i) == QLatin1Char('\\'))
                    source.code += text.at(i++);
                if (i < n)
                    source.code += text.at(i++);
            }
            if (i < n)
                source.code += text.at(i++);
            joinable = false;
            continue;
        }
        if (c == QLatin1Char('"') || rawAt(i)) {
            QString body;
            if (c == QLatin1Char('R')) {
                const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
                const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
                const qsizetype end = open < 0 ? -1 : text.indexOf(close, open + 1);
                if (end < 0)
                    return source; // not C++ the compiler takes
                body = text.mid(open + 1, end - open - 1);
                i = end + close.size();
            } else {
                ++i;
                while (i < n && text.at(i) != QLatin1Char('"')) {
                    if (text.at(i) == QLatin1Char('\\') && i + 1 < n) {
                        body += text.at(i + 1);
                        i += 2;
                        continue;
                    }
                    body += text.at(i++);
                }
                ++i;
            }
            const qsizetype at = source.code.size();
            source.literals.append({at, body.size()});
            source.code += QLatin1Char('"') + body + QLatin1Char('"');
            if (joinable && !source.texts.isEmpty()) {
                source.texts.last() += body;
                source.spans.last().second = source.code.size();
            } else {
                source.texts << body;
                source.spans.append({at, source.code.size()});
            }
            joinable = true;
            continue;
        }
        if (!c.isSpace())
            joinable = false;
        source.code += c;
        ++i;
    }
    return source;
}

Source readSql(const QString &path, const QString &text)
{
    static const QRegularExpression comments(QStringLiteral("--[^\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString code = text;
    code.remove(comments);
    return Source{path, code, {code}, {}, {}};
}

// A table name as SQL may write it: quoted or not, with its schema or not;
// and the register's tables a vehicle's particulars stand in: its row, and
// the same row set aside while a NOC is issued.
const QString kName = QStringLiteral("((\"|`|\\[)?\\w+(\"|`|\\])?\\s*\\.\\s*)?(\"|`|\\[)?");
const QString kTable = QStringLiteral("(OWNER|OWNER_NOC)(\"|`|\\])?(?!\\w)");

// The names of a list (upper case) that a text holds as words: as written in
// upper case, or in any case where the text is SQL or the name alone.
QStringList namedIn(const QString &text, const QStringList &names)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    static const QRegularExpression sql(
        QStringLiteral("\\b(SELECT|UPDATE|INSERT|REPLACE|INTO|FROM|SET|WHERE|VALUES|TRIGGER)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    bool anyCase = false;
    bool anyCaseKnown = false;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString token = it.next().captured(0);
        const QString upper = token.toUpper();
        if (!names.contains(upper) || found.contains(upper))
            continue;
        if (token != upper) {
            if (!anyCaseKnown) {
                anyCase =
                    sql.match(text).hasMatch() || text.trimmed().compare(token, Qt::CaseInsensitive) == 0;
                anyCaseKnown = true;
            }
            if (!anyCase)
                continue;
        }
        found << upper;
    }
    return found;
}

// The readers that are handed the register's table by name and write
// nothing of it: the check of a code against its master.
const QStringList kReaders{QStringLiteral("requireCode")};

// What a source may write into the register's row against the gate: one line
// a file, "<file>: <why>", or nothing.
QString finding(const Source &source, const QStringList &gated)
{
    const auto pattern = [](const QString &p) {
        return QRegularExpression(p, QRegularExpression::CaseInsensitiveOption);
    };
    // A write whose target is the register's row: UPDATE, INSERT or REPLACE
    // INTO (an upsert's DO UPDATE is its INSERT's), a trigger's too.
    static const QRegularExpression write =
        pattern(QStringLiteral("\\b(UPDATE(\\s+OR\\s+\\w+)?|INTO)\\s+%1%2").arg(kName, kTable));
    // The same copying whole rows in, every column at once.
    static const QRegularExpression wholeRow = pattern(
        QStringLiteral("^\\w+(\\s+OR\\s+\\w+)?\\s+%1%2(\\s+AS\\s+\\w+)?\\s+(SELECT|VALUES|DEFAULT)\\b")
            .arg(kName, kTable));
    // A statement whose text comes in part at run time: a placeholder
    // anywhere ("SET %1 = ?", "(%1)", "WHERE %1"), or "SET " joined on.
    static const QRegularExpression anyColumn = pattern(QStringLiteral("%\\d|\\bSET\\s*(\\(\\s*)?$"));
    // The register's table as a literal of its own, in any quoting.
    static const QRegularExpression bare(QStringLiteral("^\\s*%1%2\\s*$").arg(kName, kTable));
    // Code that pieces a text together after the literal: + or append.
    static const QRegularExpression joinedOn(QStringLiteral("^\\s*\\)?\\s*(\\+|\\.append\\s*\\()"));
    // A variable a literal is kept in, and a piece added to it later.
    static const QRegularExpression keptIn(QStringLiteral(
        "(\\w+)\\s*(=|\\(|\\{)\\s*(QStringLiteral\\s*\\(|QString\\s*\\(|QLatin1String\\s*\\()?\\s*$"));
    // A read of the table's name that hands it nowhere: a comparison, and
    // the readers listed in kReaders.
    static const QRegularExpression compared(QStringLiteral(
        "(==|!=|qstrcmp\\s*\\([^,()]*,)\\s*(QLatin1String\\s*\\(|QStringLiteral\\s*\\()?\\s*$"));
    static const QRegularExpression wrapper(
        QStringLiteral("(QStringLiteral|QLatin1String\\w*|QString(::fromLatin1|::fromUtf8)?|QStringView)\\s*"
                       "\\(\\s*(u8|u|U|L)?$|(u8|u|U|L)$"));
    static const QRegularExpression call(QStringLiteral("(\\w+)\\s*\\([^(){};]*$"));

    QStringList why;
    const auto names = [&](const QString &text) { return namedIn(text, gated).join(QStringLiteral(", ")); };
    // The register's name held as a literal of its own, which may be kept
    // in a variable or a table, or handed to any writer, here or in another
    // file ("UPDATE %1 SET %2 = ?"): named wherever it stands but in a
    // comparison or handed straight to a reader.
    for (const auto &[at, length] : source.literals) {
        if (!bare.match(source.code.mid(at + 1, length)).hasMatch())
            continue;
        QString before = source.code.mid(qMax<qsizetype>(0, at - 200), qMin<qsizetype>(at, 200));
        if (compared.match(before).hasMatch())
            continue;
        before.remove(wrapper);
        const auto m = call.match(before);
        if (m.hasMatch() && kReaders.contains(m.captured(1)))
            continue;
        why << QStringLiteral("holds the register's table as a name of its own: %1")
                   .arg(source.code.mid(qMax<qsizetype>(0, at - 40), length + 42).simplified());
    }

    for (qsizetype t = 0; t < source.texts.size(); ++t) {
        const QString &text = source.texts.at(t);
        for (auto it = write.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const qsizetype end = text.indexOf(QLatin1Char(';'), m.capturedStart(0));
            const QString statement = text.mid(m.capturedStart(0), end < 0 ? -1 : end - m.capturedStart(0));
            const QString shown = statement.simplified().left(100);
            if (wholeRow.match(statement).hasMatch())
                why << QStringLiteral("copies whole rows in: %1").arg(shown);
            if (anyColumn.match(statement).hasMatch())
                why << QStringLiteral("writes a text given at run time: %1").arg(shown);
            if (const QString n = names(statement); !n.isEmpty())
                why << QStringLiteral("writes %1: %2").arg(n, shown);
            // A statement pieced together after its literal: joined on with
            // + or append, or kept in a variable that is added to later.
            if (end >= 0 || source.spans.isEmpty())
                continue;
            const auto [from, to] = source.spans.at(t);
            bool pieced = joinedOn.match(source.code.mid(to, 40)).hasMatch();
            QString before = source.code.mid(qMax<qsizetype>(0, from - 80), qMin<qsizetype>(from, 80));
            if (const auto kept = keptIn.match(before); kept.hasMatch())
                pieced = pieced || source.code.contains(QRegularExpression(
                                       QStringLiteral("\\b%1\\s*(\\+=|\\.append\\s*\\(|=\\s*%1\\s*\\+)")
                                           .arg(QRegularExpression::escape(kept.captured(1)))));
            if (pieced)
                why << QStringLiteral("pieces together at run time: %1").arg(shown);
        }
    }
    if (why.isEmpty())
        return {};
    why.removeDuplicates();
    return QStringLiteral("%1: %2").arg(source.path, why.join(QStringLiteral("; ")));
}

} // namespace

// No code but the gate's writes the register's columns the road tax is
// judged by (RegisterGate::columns, read from the tax engine itself). The
// scan reads every source of the program and of its database (src/,
// tools/, app/, db/: the schema with its triggers, the shipped rows, every
// upgrade step), comments dropped and literals standing side by side joined
// as the compiler joins them, and errs on the side of naming a file:
// - every write into the register's row (UPDATE, INSERT or REPLACE INTO
//   OWNER, or OWNER_NOC where a NOC sets the row aside; in any quoting,
//   with a schema, aliased; a trigger's too) is read whole, from its table
//   to its end, so a column behind a sub-query, in a row value or in an
//   upsert's DO UPDATE is seen: it is named when it names one of those
//   columns anywhere, copies whole rows in, holds a placeholder ("SET %1",
//   "WHERE %1") or is pieced together at run time (its literal joined on
//   with + or append, or kept in a variable added to later);
// - the register's table name as a literal of its own ("OWNER",
//   u"OWNER"_s, QString::fromLatin1("OWNER")) is named wherever it stands,
//   since it may be kept in a variable or a table and handed to any writer,
//   here or in another file (ColumnValues::update, "UPDATE %1 SET %2"),
//   unless it is compared with, or handed straight to a reader of kReaders.
// A file of the allow-list below is passed whole: each entry says why what
// it holds writes none of those columns. A new entry needs the same proof.
namespace {

const struct
{
    const char *file;
    const char *why;
} kAllowed[] = {
    {"src/register/vehicle/RegisterGate.cpp", "the gate itself"},
    {"src/register/postreg/clsRegistrationNoc.cpp",
     "a NOC issued moves the row whole into OWNER_NOC and its cancellation moves it back as it stood"},
    {"src/register/vehicle/clsRegistrationRenumber.cpp",
     "renumbering moves a vehicle's rows to a new number (SET REGN_NO) and touches no particular"},
    {"src/common/CodeShapesUpgrade.cpp",
     "the upgrade step stores a code in the shape its master keeps it: the same code, read alike"},
    {"tools/bench/", "the bench builds a synthetic office of its own in a database of its own"},
    // Files that hold the register's table name as a literal of their own,
    // and write the row only through the gate (RegisterGate::insert/update)
    // or not at all.
    {"src/register/postreg/ServiceTexts.cpp",
     "the fields each service's entry holds, by table and column: read by the screens and the queue, "
     "and written into the register by the services through the gate only"},
    {"src/register/queue/BacklogText.cpp",
     "the layout of a backlog record, by table and column: the backlog's save writes the register's "
     "part of it through the gate only"},
    {"src/register/vehicle/clsRegistrationOwnerSave.cpp",
     "the backlog and correction save: the register's row through RegisterGate::insert/update; its "
     "other writers are handed the record's other tables by name; \"OWNER\" goes only to changed(), "
     "which reads the correction's changed boxes"},
    {"src/register/postreg/clsRegistrationTransfer.cpp",
     "the new owner written through RegisterGate::update; \"OWNER\" goes only to entered(), which "
     "reads the entry's value, and to a comparison"},
    {"src/register/postreg/clsRegistrationAddress.cpp",
     "writes the address columns only; \"OWNER\" goes only to entered(), which reads the entry's value"},
    {"src/register/vehicle/TaxPaidUpTo.cpp", "writes nothing: reads the Tax Mode of OWNER or TAX_OWNER"},
    {"src/register/vehicle/TaxHeads.cpp", "writes nothing: reads the particulars of OWNER or TAX_OWNER"},
    {"src/register/vehicle/clsRegistrationNumbers.cpp",
     "the register's table is only the search's SELECT; its writes name their own other tables"},
    {"src/register/vehicle/NumberHolders.cpp",
     "writes nothing: the tables a registration number may be held in, read by SELECTs"},
    {"src/users/clsCheckUser.cpp",
     "the table that keeps an approved entry, read by SELECTs; its writes name their own other tables"},
    {"src/admin/MasterCodes.cpp", "writes nothing: what a row of each table is called in a message"},
    {"src/common/PrintPmt.cpp", "\"OWNER\" there names a counter of TPT_SEQUENCE (OWNER_ID), not the table"},
    {"src/taxengine/ClsTaxSlabTaxOwner.cpp",
     "the register's row through RegisterGate::insert/update; its ColumnValues writers are reached only "
     "for a vehicle kept for its tax alone (TAX_OWNER)"},
};

bool allowed(const QString &path)
{
    for (const auto &entry : kAllowed)
        if (path == QLatin1String(entry.file) || (QLatin1String(entry.file).endsWith(QLatin1Char('/')) &&
                                                  path.startsWith(QLatin1String(entry.file))))
            return true;
    return false;
}

} // namespace

TEST(RegisterGate, NoCodeOutsideTheGateWritesWhatTheTaxIsJudgedBy)
{
    const QStringList gated = RegisterGate::columns();
    // The engine reads a vehicle's class, particulars and modes from the register.
    for (const char *column : {"VH_CLASS", "SEAT_CAP", "LD_WT", "FUEL", "SALE_AMT", "AC_FITTED", "TAX_OPT"})
        ASSERT_TRUE(gated.contains(QLatin1String(column))) << column;
    ASSERT_FALSE(gated.contains(QStringLiteral("COLOR")));
    ASSERT_FALSE(gated.contains(QStringLiteral("REGN_DT")));

    const QDir project(QStringLiteral(QV_PROJECT_DIR));
    QStringList found;
    int scanned = 0;
    for (const QString &folder :
         {QStringLiteral("src"), QStringLiteral("tools"), QStringLiteral("app"), QStringLiteral("db")}) {
        QDirIterator files(
            project.filePath(folder),
            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.in"), QStringLiteral("*.sql")},
            QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = project.relativeFilePath(files.next());
            QFile file(project.filePath(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            ++scanned;
            if (allowed(path))
                continue;
            const QString why = finding(
                path.endsWith(QLatin1String(".sql")) ? readSql(path, text) : readCpp(path, text), gated);
            if (!why.isEmpty())
                found << why;
        }
    }
    ASSERT_GT(scanned, 100) << "the sources were not found under " << QV_PROJECT_DIR;
    for (const auto &entry : kAllowed)
        EXPECT_TRUE(QFileInfo::exists(project.filePath(QLatin1String(entry.file)))) << entry.file;
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The scan names each shape of write into the register's row, however its
// SQL is pieced together or its table and columns named, and passes a file
// that writes none of the gate's columns there.
TEST(RegisterGate, TheScanFindsEveryShapeOfWrite)
{
    const QStringList gated{QStringLiteral("SEAT_CAP"), QStringLiteral("TAX_OPT")};
    const struct
    {
        const char *code;
        bool found;
    } cases[] = {
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET SEAT_CAP = ? WHERE REGN_NO = ?"), {}))~", true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET COLOR = ?, "
                                         "TAX_OPT = ? WHERE REGN_NO = ?"), {}))~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE owner set color = ? where regn_no = ?"), {}))~", false},
        {R"~(gCnn.execute(QStringLiteral("update owner set seat_cap = ? where regn_no = ?"), {}))~", true},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER (REGN_NO, SEAT_CAP) VALUES (?, ?)"), {}))~",
         true},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER SELECT * FROM OWNER_ADMIN"), {}))~", true},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.* FROM OWNER"), {}))~", false},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET %1 = ? WHERE REGN_NO = ?").arg(c), {}))~", true},
        {R"~(row.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {n});)~", true},
        {R"~(insertRow("OWNER", columns, values);)~", true},
        {R"~(const char *t = "OWNER"; gCnn.execute(QStringLiteral("UPDATE %1 SET X = ?").arg(t), {});)~",
         true},
        {R"~(// UPDATE OWNER SET SEAT_CAP = ? in a comment)~", false},
        {R"~(/* UPDATE OWNER SET SEAT_CAP = ? */ gCnn.execute(QStringLiteral("UPDATE VEH_ALTER SET SEAT_CAP = ?"), {});)~",
         false},
        {R"~(MasterTables::requireCode(QStringLiteral("OWNER"), column, code);)~", false},
        {R"~(if (QLatin1String(f.table) == QLatin1String("OWNER")) owner.add(QLatin1String(f.column), v);)~",
         false},
        {R"~(constexpr const char *kRegister = "OWNER";)~", true},
        {R"~(gCnn.query(QStringLiteral("SELECT SEAT_CAP FROM OWNER WHERE REGN_NO = ?"), {n});
             gCnn.execute(QStringLiteral("INSERT INTO VEH_ALTER (REGN_NO, SEAT_CAP) VALUES (?, ?)"), {});)~",
         false},
        // Pieced together with + or +=.
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET ") + column + QStringLiteral(" = ? WHERE REGN_NO = ?"), {v, n});)~",
         true},
        {R"~(QString sql = QStringLiteral("UPDATE OWNER SET COLOR = ?"); sql += QStringLiteral(", SEAT_CAP = ? WHERE REGN_NO = ?"); gCnn.execute(sql, {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET SEAT_CAP = ?"), {}); const QString t = u"OWNER_NOC"_s;)~",
         true},
        // A column behind a sub-query's WHERE, in a row value, in an upsert.
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET COLOR = (SELECT COLOR FROM VEH_ALTER WHERE REGN_NO = ?), SEAT_CAP = ? WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET (COLOR, SEAT_CAP) = (?, ?) WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER (REGN_NO, COLOR) VALUES (?, ?) ON CONFLICT (REGN_NO) DO UPDATE SET SEAT_CAP = 9"), {});)~",
         true},
        // Quoted, schema-qualified, aliased.
        {R"~(gCnn.execute(QStringLiteral("UPDATE \"OWNER\" SET SEAT_CAP = ? WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET \"SEAT_CAP\" = ? WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE main.OWNER SET TAX_OPT = ? WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE [OWNER] SET `TAX_OPT` = ? WHERE REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER AS o SET TAX_OPT = ? WHERE o.REGN_NO = ?"), {});)~",
         true},
        {R"~(gCnn.execute(QStringLiteral("REPLACE INTO OWNER (REGN_NO, TAX_OPT) VALUES (?, ?)"), {});)~",
         true},
        {R"~(gCnn.execute(uR"(UPDATE OWNER SET TAX_OPT = ?)"_s, {});)~", true},
        // ColumnValues handed the row in a variable or another string form.
        {R"~(const QString table = QStringLiteral("OWNER"); ColumnValues row; row.add(QStringLiteral("SEAT_CAP"), 9); row.update(table, QStringLiteral("REGN_NO = ?"), {n});)~",
         true},
        {R"~(ColumnValues row; row.add(QStringLiteral("SEAT_CAP"), 9); row.update(QString::fromLatin1("OWNER"), QStringLiteral("REGN_NO = ?"), {n});)~",
         true},
        {R"~(ColumnValues row; row.add(QStringLiteral("SEAT_CAP"), 9); row.update(u"OWNER"_s, QStringLiteral("REGN_NO = ?"), {n});)~",
         true},
        // A helper of another file handed the row and a column by name.
        {R"~(setColumn(QStringLiteral("OWNER"), QStringLiteral("SEAT_CAP"), 9, number);)~", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QString why = finding(readCpp(QStringLiteral("x.cpp"), QLatin1String(c.code)), gated);
        EXPECT_EQ(!why.isEmpty(), c.found) << why.toStdString();
    }
    // The SQL of the database itself: an upgrade step, a trigger of the schema.
    const struct
    {
        const char *sql;
        bool found;
    } scripts[] = {
        {"-- UPDATE OWNER SET SEAT_CAP = 1\nUPDATE OWNER SET TAX_OPT = 'Y';", true},
        {"/* UPDATE OWNER SET SEAT_CAP = 1 */ UPDATE OWNER SET COLOR = 'RED';", false},
        {"CREATE TRIGGER T AFTER UPDATE ON VEH_ALTER BEGIN\n  UPDATE OWNER SET SEAT_CAP = NEW.SEAT_CAP\n"
         "  WHERE REGN_NO = NEW.REGN_NO;\nEND;",
         true},
        {"CREATE TABLE OWNER (REGN_NO TEXT, SEAT_CAP INTEGER, TAX_OPT TEXT);", false},
    };
    for (const auto &s : scripts) {
        SCOPED_TRACE(s.sql);
        const QString why = finding(readSql(QStringLiteral("m.sql"), QLatin1String(s.sql)), gated);
        EXPECT_EQ(!why.isEmpty(), s.found) << why.toStdString();
    }
}

// The gate's rule for each road on the demo office: a change of what the
// tax is judged by is refused naming the road that makes it (the class
// across transport and private, a particular of the class's slabs, the air
// conditioning, a Tax Mode its slabs do not name), a change of anything
// else passes; a new vehicle's own particulars pass until its tax is taken;
// the transfer writes the new owner's ownership type.
TEST(RegisterGate, EachRoadIsRefusedWhatOnlyItsServiceChanges)
{
    TestDatabase database(true);
    gstrStateCd = QStringLiteral("KA");
    gintRtoCd = 1;
    using Road = RegisterGate::Road;
    const struct
    {
        const char *vehicle;
        Road road;
        const char *column;
        QVariant value;
        QStringList told; // empty: passes
    } cases[] = {
        {"KA01TX2003",
         Road::Correction,
         "SEAT_CAP",
         9,
         {"(Seating Capacity): that is an alteration, not a correction", "ALTERATION OF VEHICLE"}},
        {"KA01TX2003", Road::Correction, "AC_FITTED", "Y", {"(AC Fitted): that is an alteration"}},
        {"KA01TX2003", Road::Correction, "COLOR", "RED", {}},
        {"KA01TX2003", Road::Correction, "SEAT_CAP", 5, {}},
        {"KA01TX2003", Road::Correction, "VH_CLASS", 7, {"that is a conversion, not a correction"}},
        {"KA01MA1005",
         Road::Correction,
         "SALE_AMT",
         900000,
         {"(Sale Amount): that is a conversion, not a correction", "CONVERSION OF VEHICLE"}},
        {"KA01TX2003",
         Road::Correction,
         "TAX_OPT",
         "L",
         {"is taxed Yearly or One Time", "not Life Time", "Change Registration Data"}},
        {"KA01TX2003", Road::Backlog, "SEAT_CAP", 9, {"that is an alteration, not a backlog registration"}},
        {"KA01TX2003", Road::Test, "SEAT_CAP", 9, {"a change of them is an alteration, not a fitness test"}},
        {"KA01TX2003", Road::Transfer, "OWNER_CD", 1, {}},
        {"N1001", Road::NewRegistration, "SALE_AMT", 900000, {}},
        {"KA01TX2005", Road::NewRegistration, "TAX_OPT", "L", {"is taxed Quarterly", "not Life Time"}},
        {"KA01TX2005", Road::NewRegistration, "TAX_OPT", "Y", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.vehicle) + " " + c.column);
        const QString told =
            RegisterGate::refusal(QLatin1String(c.vehicle), {QLatin1String(c.column)}, {c.value}, c.road);
        if (c.told.isEmpty()) {
            EXPECT_EQ(told, QString());
        }
        for (const QString &part : c.told)
            EXPECT_TRUE(told.contains(part)) << told.toStdString();
    }
    // A vehicle the register does not hold is judged on its Tax Mode alone.
    EXPECT_TRUE(RegisterGate::refusal(QStringLiteral("NEWCAB01"), {"VH_CLASS", "SEAT_CAP", "TAX_OPT"},
                                      {52, 5, "L"}, Road::NewRegistration)
                    .contains(QStringLiteral("is taxed Yearly or One Time")));
    EXPECT_EQ(RegisterGate::refusal(QStringLiteral("NEWCAB01"), {"VH_CLASS", "SEAT_CAP", "TAX_OPT"},
                                    {52, 5, "Y"}, Road::NewRegistration),
              QString());
}

// An approved fitness test leaves a registered vehicle's particulars as the
// register holds them; a new vehicle's are written, those the tax is judged
// by only until its tax is taken.
TEST(RegisterGate, ATestWritesNoParticularsOfARegisteredVehicle)
{
    TestDatabase database(true);
    const auto row = [] {
        ColumnValues r;
        r.add(QStringLiteral("SEAT_CAP"), 9).add(QStringLiteral("COLOR"), QStringLiteral("RED"));
        return r;
    };
    const auto held = [](const char *vehicle) {
        return gCnn
            .query(QStringLiteral("SELECT SEAT_CAP || ' ' || COALESCE(COLOR, '') FROM OWNER WHERE "
                                  "REGN_NO = ?"),
                   {QLatin1String(vehicle)})
            .field(0)
            .toString();
    };
    const QString cab = held("KA01TX2003");
    RegisterGate::writeTestParticulars(QStringLiteral("KA01TX2003"), row());
    EXPECT_EQ(held("KA01TX2003"), cab);
    ASSERT_FALSE(RegisterGate::taxTaken(QStringLiteral("N1001")));
    RegisterGate::writeTestParticulars(QStringLiteral("N1001"), row());
    EXPECT_EQ(held("N1001"), "9 RED");
}
