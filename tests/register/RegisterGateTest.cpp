// The register's gate of what a vehicle's road tax is judged by: no code but
// the gate writes those columns of the register.
#include "register/vehicle/RegisterGate.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One file of the program as the scan reads it: its code without comments,
// and its SQL texts (the string literals a statement is written in, those
// standing side by side joined as the compiler joins them).
struct Source
{
    QString path; // from the project's folder
    QString code;
    QStringList texts;
};

Source readCpp(const QString &path, const QString &text)
{
    Source source{path, {}, {}};
    bool joinable = false; // only blanks since the last literal ended
    const qsizetype n = text.size();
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
        if (c == QLatin1Char('\'')) {
            // A character literal, which may be a quote.
            source.code += c;
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\'')) {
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
        if (c == QLatin1Char('"') ||
            (c == QLatin1Char('R') && i + 1 < n && text.at(i + 1) == QLatin1Char('"') &&
             (i == 0 || !text.at(i - 1).isLetterOrNumber()))) {
            QString body;
            if (c == QLatin1Char('R')) {
                const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
                const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
                const qsizetype end = text.indexOf(close, open + 1);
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
            if (joinable && !source.texts.isEmpty())
                source.texts.last() += body;
            else
                source.texts << body;
            source.code += QLatin1Char('"') + body + QLatin1Char('"');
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
    QString code;
    for (const QString &line : text.split(QLatin1Char('\n')))
        code += line.section(QStringLiteral("--"), 0, 0) + QLatin1Char('\n');
    return Source{path, code, {code}};
}

// The register's tables a vehicle's particulars stand in: its row, and the
// same row set aside while a NOC is issued.
const QString kTables = QStringLiteral("(OWNER|OWNER_NOC)");

// The names of the columns a statement writes: "A = ?, B = (SELECT ..)" or
// "A, B, C".
QStringList namesIn(const QString &list, bool assignments)
{
    QStringList names;
    int depth = 0;
    QString part;
    const auto flush = [&] {
        QString name = part.trimmed();
        if (assignments)
            name = name.section(QLatin1Char('='), 0, 0).trimmed();
        if (!name.isEmpty())
            names << name.toUpper();
        part.clear();
    };
    for (const QChar c : list) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0)
            flush();
        else
            part += c;
    }
    flush();
    return names;
}

// What a source writes into the register's row against the gate, one line a
// finding: "<file>: <what>".
QStringList findings(const Source &source, const QStringList &gated,
                     const QList<std::pair<QString, QString>> &allowed)
{
    QStringList found;
    const auto allow = [&](const QString &what) {
        for (const auto &[file, text] : allowed)
            if (source.path == file && what.contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    };
    const auto report = [&](const QString &what, const QString &why) {
        if (!allow(what))
            found << QStringLiteral("%1: %2 (%3)").arg(source.path, what.simplified().left(160), why);
    };
    const auto judgeNames = [&](const QString &statement, const QStringList &names) {
        for (const QString &name : names)
            if (name.contains(QLatin1Char('%')))
                report(statement, QStringLiteral("a column named at run time"));
            else if (gated.contains(name))
                report(statement, QStringLiteral("writes %1").arg(name));
    };
    static const QRegularExpression update(
        QStringLiteral("\\bUPDATE\\s+%1\\s+SET\\s+(.*?)(\\bWHERE\\b|$)").arg(kTables),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression insert(
        QStringLiteral("\\b(INSERT(\\s+OR\\s+\\w+)?|REPLACE)\\s+INTO\\s+%1\\b\\s*(\\(([^)]*)\\))?")
            .arg(kTables),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dynamicTable(
        QStringLiteral("\\b(UPDATE|(INSERT(\\s+OR\\s+\\w+)?|REPLACE)\\s+INTO)\\s+%\\d"),
        QRegularExpression::CaseInsensitiveOption);
    const bool namesRegister =
        source.code.contains(QRegularExpression(QStringLiteral("\"%1\"").arg(kTables)));
    for (const QString &text : source.texts) {
        for (auto it = update.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            judgeNames(m.captured(0), namesIn(m.captured(2), true));
        }
        for (auto it = insert.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString statement = text.mid(m.capturedStart(0), 120);
            if (m.captured(4).isEmpty() && m.captured(5).isEmpty())
                report(statement, QStringLiteral("a whole row copied in"));
            else
                judgeNames(statement, namesIn(m.captured(5), false));
        }
        // A statement whose table comes at run time, in a source that names
        // the register's row: it may be handed that row.
        if (namesRegister && dynamicTable.match(text).hasMatch())
            report(text, QStringLiteral("a table named at run time in a source naming the register"));
    }
    // A writer of columns named at run time (ColumnValues, a writer of the
    // source's own) handed the register's row by name.
    static const QRegularExpression handed(
        QStringLiteral("\\b(\\w*(insert|update|write|replace|execute)\\w*)\\s*\\(\\s*"
                       "(QStringLiteral|QLatin1String|QString)?\\s*\\(?\\s*\"%1\"")
            .arg(kTables),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = handed.globalMatch(source.code); it.hasNext();)
        report(it.next().captured(0), QStringLiteral("the register's row handed to a writer"));
    return found;
}

} // namespace

// No code but the gate's writes the register's columns the road tax is
// judged by (RegisterGate::columns, read from the tax engine itself). The
// scan reads every source of the program (src/, tools/) and every upgrade
// step (db/migrations), and names:
// - an SQL text (its string literals side by side joined as the compiler
//   joins them) that updates the register's row (OWNER, or OWNER_NOC where a
//   NOC sets it aside) setting one of those columns, or inserts into it
//   naming one, or names a column only at run time ("SET %1 = ?");
// - an insert that copies a whole row into it (INSERT INTO OWNER SELECT ...);
// - a statement whose table comes at run time ("UPDATE %1 SET ...") in a
//   source that names the register's row, since it may be handed it;
// - a call of a writer of columns named at run time (ColumnValues::update,
//   insertInto, a writer of the source's own) handed the row by name.
// Allowed, by file and statement: the gate itself; the whole-row moves of a
// NOC issued and cancelled (the row set aside and brought back as it stood);
// renumbering, which moves a vehicle's rows to a new number without
// touching its particulars; the upgrade step that stores a code in the
// shape its master keeps it (the same code, read alike); and the bench,
// which builds a synthetic office of its own.
TEST(RegisterGate, NoCodeOutsideTheGateWritesWhatTheTaxIsJudgedBy)
{
    const QStringList gated = RegisterGate::columns();
    // The engine reads a vehicle's class, particulars and modes from the register.
    for (const char *column : {"VH_CLASS", "SEAT_CAP", "LD_WT", "FUEL", "SALE_AMT", "AC_FITTED", "TAX_OPT"})
        ASSERT_TRUE(gated.contains(QLatin1String(column))) << column;
    ASSERT_FALSE(gated.contains(QStringLiteral("COLOR")));
    ASSERT_FALSE(gated.contains(QStringLiteral("REGN_DT")));

    const QDir project(QStringLiteral(QV_PROJECT_DIR));
    const QList<std::pair<QString, QString>> allowed{
        {QStringLiteral("src/register/vehicle/RegisterGate.cpp"), QString()},
        {QStringLiteral("src/register/postreg/clsRegistrationNoc.cpp"),
         QStringLiteral("INSERT INTO OWNER_NOC SELECT OWNER.* FROM OWNER")},
        {QStringLiteral("src/register/postreg/clsRegistrationNoc.cpp"),
         QStringLiteral("INSERT INTO OWNER SELECT OWNER_NOC.* FROM OWNER_NOC")},
        {QStringLiteral("src/register/vehicle/clsRegistrationRenumber.cpp"),
         QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")},
        {QStringLiteral("src/common/CodeShapesUpgrade.cpp"),
         QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")},
    };
    QStringList found;
    int scanned = 0;
    for (const QString &folder :
         {QStringLiteral("src"), QStringLiteral("tools"), QStringLiteral("db/migrations")}) {
        QDirIterator files(project.filePath(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sql")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = project.relativeFilePath(files.next());
            if (path.startsWith(QLatin1String("tools/bench/")))
                continue;
            QFile file(project.filePath(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            ++scanned;
            found << findings(path.endsWith(QLatin1String(".sql")) ? readSql(path, text)
                                                                   : readCpp(path, text),
                              gated, allowed);
        }
    }
    ASSERT_GT(scanned, 100) << "the sources were not found under " << QV_PROJECT_DIR;
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The scan itself finds each shape of write it names, and passes a statement
// of the register's row that writes none of the gate's columns.
TEST(RegisterGate, TheScanFindsEveryShapeOfWrite)
{
    const QStringList gated{QStringLiteral("SEAT_CAP"), QStringLiteral("TAX_OPT")};
    const struct
    {
        const char *code;
        int found;
    } cases[] = {
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET SEAT_CAP = ? WHERE REGN_NO = ?"), {}))~", 1},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET COLOR = ?, "
                                         "TAX_OPT = ? WHERE REGN_NO = ?"), {}))~",
         1},
        {R"~(gCnn.execute(QStringLiteral("UPDATE owner set color = ? where regn_no = ?"), {}))~", 0},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER (REGN_NO, SEAT_CAP) VALUES (?, ?)"), {}))~", 1},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER SELECT * FROM OWNER_ADMIN"), {}))~", 1},
        {R"~(gCnn.execute(QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.* FROM OWNER"), {}))~", 0},
        {R"~(gCnn.execute(QStringLiteral("UPDATE OWNER SET %1 = ? WHERE REGN_NO = ?").arg(c), {}))~", 1},
        {R"~(row.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {n});)~", 1},
        {R"~(insertRow("OWNER", columns, values);)~", 1},
        {R"~(const char *t = "OWNER"; gCnn.execute(QStringLiteral("UPDATE %1 SET X = ?").arg(t), {});)~", 1},
        {R"~(// UPDATE OWNER SET SEAT_CAP = ? in a comment)~", 0},
        {R"~(MasterTables::requireCode(QStringLiteral("OWNER"), column, code);)~", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QStringList found =
            findings(readCpp(QStringLiteral("x.cpp"), QLatin1String(c.code)), gated, {});
        EXPECT_EQ(found.size(), c.found) << found.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(
        findings(readSql(QStringLiteral("m.sql"),
                         QStringLiteral("-- UPDATE OWNER SET SEAT_CAP = 1\nUPDATE OWNER SET TAX_OPT = 'Y';")),
                 gated, {})
            .size(),
        1);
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
