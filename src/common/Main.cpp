/*
 * Gives the rest of the program its queries on the shared connection, the server's clock, the
 * workstation's log file and the stored form of settings. The log writers differ in where their
 * date comes from, then all go through one helper that builds the line and appends it. Failures to
 * write the log come back as false or are dropped, so logging does not interrupt the caller. The
 * two setting functions are a pair: a change to the layout one writes must be matched in the
 * other.
 */
#include "common/Main.h"

#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace Main {

db::Recordset openRecordset(const QString &sql, const QVariantList &params)
{
    try {
        return gCnn.query(sql, params);
    } catch (const db::DbError &error) {
        // Only database errors become a failed record set; any other exception still reaches the
        // caller.
        return db::Recordset::failed(error);
    }
}

QDateTime serverDateTime()
{
    return gCnn.serverDateTime();
}

QString getServerDate()
{
    return rt::formatDate(serverDateTime().date());
}

QString getServerTime()
{
    // The time is formatted by the database, so each dialect's query must name its result column
    // svrTime.
    db::Recordset rs = gCnn.query(gCnn.dialect().serverTimeQuery());
    return rs.field(QStringLiteral("svrTime")).toString();
}

QString logFilePath()
{
    return QDir(rt::dataFolder()).filePath(QStringLiteral("TptLog/Tpt.DAT"));
}

namespace {

// Appends "event;detail;user;date;extra" to the log file, restarting it past 2500 bytes.
bool appendLogLine(const QString &event, const QString &detail, const QString &user, const QString &date,
                   const QString &extra)
{
    const QFileInfo file(logFilePath());
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    // An empty event counts as success, but the log folder has already been created by then.
    if (event.isEmpty())
        return true;
    const QString line = event + QLatin1Char(';') + detail + QLatin1Char(';') + user + QLatin1Char(';') +
                         date + QLatin1Char(';') + extra + QStringLiteral("\r\n");
    QFile log(file.absoluteFilePath());
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append;
    // The size is tested before the new line is added, so a file of 2490 bytes still takes a line
    // of 100, and the next call starts it afresh.
    if (file.exists() && file.size() > 2500)
        mode = QIODevice::WriteOnly | QIODevice::Truncate;
    // The log names users and vehicles: its owner's only, as the office file is.
    if (!log.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // UTF-8, so that an id or a name in any script is logged as it is (a
    // line of plain ASCII is the same in either form).
    const QByteArray bytes = line.toUtf8();
    return log.write(bytes) == bytes.size();
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

} // namespace

bool writeLog(const QString &event, const QString &detail, const QString &user, const QString &extra)
{
    QString date;
    try {
        date = getServerDate();
    } catch (const db::DbError &) {
        // Without the server's date nothing is logged, whereas logError falls back to the
        // workstation's date.
        return false;
    }
    return appendLogLine(event, detail, user, date, extra);
}

void logError(const QString &where, const QString &description)
{
    QString date;
    try {
        date = getServerDate();
    } catch (const db::DbError &) {
        date = rt::formatDate(rt::Clock::today());
    }
    appendLogLine(QStringLiteral("Error"), oneLine(description), gstrUserId, date, where);
}

// Asking the server for the date here could fail again and be reported back into this very
// function.
void logDbFailure(const db::Failure &failure)
{
    // The database may be what failed: the date is the workstation's own.
    appendLogLine(QStringLiteral("DB ERROR"), failure.nativeCode, gstrUserId,
                  rt::formatDate(rt::Clock::today()),
                  oneLine(failure.statement) + QStringLiteral(" | ") + oneLine(failure.description));
}

QString encodeSetting(const QString &text)
{
    auto *random = QRandomGenerator::global();
    auto digit = [random] { return QString::number(random->bounded(10)); };
    QString stored = QStringLiteral("%1%2%3.").arg(digit(), digit(), digit());
    // Whole code points are taken, so a character outside the basic plane is one number and
    // reversing cannot swap its surrogate halves.
    const QList<uint> codes = text.toUcs4();
    // Each code gets one random digit at its end: "AB" (65, 66) may become "123.667.654.908.".
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        stored += QString::number(*it) + digit() + QLatin1Char('.');
    // The extra dot keeps a place for the empty text: "123..456." decodes to nothing, while
    // "123.456." would lose only its first group and read 456 as code 45, a hyphen.
    if (codes.isEmpty())
        stored += QLatin1Char('.');
    stored += QStringLiteral("%1%2%3.").arg(digit(), digit(), digit());
    return stored;
}

QString decodeSetting(const QString &stored)
{
    QString s = stored;
    if (!s.isEmpty() && s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (!s.isEmpty()) {
        const qsizetype first = s.indexOf(QLatin1Char('.'));
        if (first >= 0)
            s = s.mid(first + 1);
        const qsizetype last = s.lastIndexOf(QLatin1Char('.'));
        if (last >= 0)
            s.truncate(last + 1);
    }
    if (!s.isEmpty() && s.endsWith(QLatin1Char('.')))
        s.chop(1);
    QList<uint> codes;
    for (const QString &piece : s.split(QLatin1Char('.'))) {
        bool ok = false;
        // The last digit is filler, so 667 gives 66; a piece that is no number, or lies outside
        // Unicode's range, is skipped without an error.
        const uint code = piece.left(piece.size() - 1).toUInt(&ok);
        if (ok && code > 0 && code <= 0x10FFFF)
            codes.append(code);
    }
    std::reverse(codes.begin(), codes.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

} // namespace Main
