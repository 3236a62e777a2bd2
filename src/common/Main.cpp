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
    } catch (const db::DbError &) {
        return db::Recordset();
    }
}

QDateTime serverDateTime()
{
    // The embedded database's "now" is this process's clock (the connection's
    // sysdate() reads it), so its answer needs no statement: the clock's time
    // in whole seconds, as the statement would have given it back.
    if (gCnn.kind() == db::KindSqlite) {
        const QDateTime now = rt::Clock::now();
        return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    }
    db::Recordset rs = gCnn.query(gCnn.dialect().serverDateTimeQuery());
    const QDateTime now = rs.field(QStringLiteral("sysdate")).toDateTime();
    if (!now.isValid())
        throw db::DbError(QStringLiteral("The server gave no date."));
    return now;
}

QString getServerDate()
{
    return rt::formatDate(serverDateTime().date());
}

QString getServerTime()
{
    db::Recordset rs = gCnn.query(gCnn.dialect().serverTimeQuery());
    return rs.field(QStringLiteral("svrTime")).toString();
}

QString logFilePath()
{
    return QDir(rt::dataFolder()).filePath(QStringLiteral("TptLog/Tpt.DAT"));
}

bool writeLog(const QString &event, const QString &detail, const QString &user, const QString &extra)
{
    try {
        const QString date = getServerDate();
        const QFileInfo file(logFilePath());
        if (!QDir().mkpath(file.absolutePath()))
            return false;
        if (event.isEmpty())
            return true;
        const QString line = event + QLatin1Char(';') + detail + QLatin1Char(';') + user + QLatin1Char(';') +
                             date + QLatin1Char(';') + extra + QStringLiteral("\r\n");
        QFile log(file.absoluteFilePath());
        QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append;
        if (file.exists() && file.size() > 2500)
            mode = QIODevice::WriteOnly | QIODevice::Truncate;
        if (!log.open(mode))
            return false;
        return log.write(line.toLatin1()) == line.size();
    } catch (const db::DbError &) {
        return false;
    }
}

QString encodeSetting(const QString &text)
{
    auto *random = QRandomGenerator::global();
    auto digit = [random] { return QString::number(random->bounded(10)); };
    QString stored = QStringLiteral("%1%2%3.").arg(digit(), digit(), digit());
    const QList<uint> codes = text.toUcs4();
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        stored += QString::number(*it) + digit() + QLatin1Char('.');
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
        const uint code = piece.left(piece.size() - 1).toUInt(&ok);
        if (ok && code > 0 && code <= 0x10FFFF)
            codes.append(code);
    }
    std::reverse(codes.begin(), codes.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

} // namespace Main
