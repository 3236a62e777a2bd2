#pragma once

#include "common/globals.h"
#include "wiring/Services.h"

#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <functional>

// The frame of a program that plays a second workstation in the concurrency
// tests: wires the services as the program does, opens the database file
// named by the first argument as the shared connection of office KA 1 on the
// tests' day (15-Jun-2024, noon, unless QV_WORKER_DAY names another), runs
// the work with the arguments and the output stream, and turns a failure (the
// work's text or a database error) into exit code 1 with the reason on the
// error stream; wrong arguments give 2.
// Tells the test that the worker has read what its screen shows ("ready"),
// then waits for the signal file that starts every worker at once; false
// when it does not come.
inline bool readyThenWait(QTextStream &out, const QString &goFile)
{
    out << "ready\n";
    out.flush();
    for (QDeadlineTimer deadline(60000); !QFileInfo::exists(goFile);) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// App is QApplication for a worker that works a screen.
template <typename App = QCoreApplication>
int runWorker(int argc, char *argv[], qsizetype argumentCount,
              const std::function<QString(const QStringList &, QTextStream &)> &work)
{
    App app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != argumentCount + 1)
        return 2;
    QTextStream out(stdout);
    Wiring::installServices();
    QString failure = Wiring::missingServices().join(QStringLiteral("; "));
    if (!failure.isEmpty()) {
        QTextStream(stderr) << "not wired: " << failure << '\n';
        return 1;
    }
    try {
        gCnn.open(db::sqliteConnectionString(args[1]), {}, {});
        gintDbType = db::KindSqlite;
        // The tests' day and hour (TestDatabase::defaultNow), on which the
        // test began the office's day and opened its counters; a test on an
        // office of another day names its day (yyyy-MM-dd) in QV_WORKER_DAY.
        const QDate day = QDate::fromString(QString::fromLatin1(qgetenv("QV_WORKER_DAY")), Qt::ISODate);
        rt::Clock::setFixed(QDateTime(day.isValid() ? day : QDate(2024, 6, 15), QTime(12, 0)));
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        failure = work(args, out);
    } catch (const db::DbError &error) {
        failure = error.description();
    }
    if (failure.isEmpty())
        return 0;
    QTextStream(stderr) << failure << '\n';
    return 1;
}
