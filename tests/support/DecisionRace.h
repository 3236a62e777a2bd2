#pragma once

#include "TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// Users at several workstations saving at the same moment through one worker
// program, which takes the database, the user, the signal file and then the
// arguments given: every worker prints "ready" once it has read what its
// screen shows, and all save once every one is ready. Answers what each
// writer answered. The shared connection must be closed meanwhile, as the
// workers are the file's only users.
// Each worker is given its user and its own arguments.
struct WorkerCall
{
    QString user;
    QStringList arguments;
};
inline QStringList saveAtOnce(const QString &program, const QString &databasePath,
                              const QList<WorkerCall> &calls)
{
    QTemporaryDir folder;
    const QString go = folder.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const WorkerCall &call : calls) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(testBinaryDir() + QLatin1Char('/') + program,
                              QStringList{databasePath, call.user, go} + call.arguments);
    }
    for (const auto &worker : workers) {
        while (!worker->canReadLine() && worker->state() != QProcess::NotRunning)
            worker->waitForReadyRead(1000);
        if (worker->readLine().trimmed() != "ready")
            ADD_FAILURE() << "a worker did not get ready: " << worker->readAllStandardError().toStdString();
    }
    QFile goSignal(go);
    EXPECT_TRUE(goSignal.open(QIODevice::WriteOnly));
    goSignal.close();
    QStringList answers;
    for (const auto &worker : workers) {
        if (!worker->waitForFinished(120000)) {
            ADD_FAILURE() << "a worker did not finish";
            worker->kill();
            worker->waitForFinished();
            continue;
        }
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
        answers << QString::fromUtf8(worker->readAllStandardOutput()).trimmed();
    }
    return answers;
}
// Every worker with the same arguments.
inline QStringList saveAtOnce(const QString &program, const QString &databasePath, const QStringList &users,
                              const QStringList &arguments)
{
    QList<WorkerCall> calls;
    for (const QString &user : users)
        calls.append({user, arguments});
    return saveAtOnce(program, databasePath, calls);
}

// Officers at several workstations approving one case at the same moment,
// each through the decision writer of kind (see decision_worker.cpp), each on
// the case as his screen showed it just before.
inline QStringList
decideAtOnce(const QString &databasePath, const QString &kind, const QString &receipt, const QString &number,
             const QStringList &officers = {QStringLiteral("OFFICER"), QStringLiteral("OFFICER2")})
{
    return saveAtOnce(QStringLiteral("qv_decision_worker"), databasePath, officers, {kind, receipt, number});
}
// One officer approves the case while another disapproves it ("kind:N", with
// the reason "NO PROOF"), at the same moment; the answers in this order.
inline QStringList approveAndDisapproveAtOnce(const QString &databasePath, const QString &kind,
                                              const QString &receipt, const QString &number,
                                              const QString &approver = QStringLiteral("OFFICER"),
                                              const QString &disapprover = QStringLiteral("OFFICER2"))
{
    return saveAtOnce(QStringLiteral("qv_decision_worker"), databasePath,
                      QList<WorkerCall>{{approver, {kind, receipt, number}},
                                        {disapprover, {kind + QStringLiteral(":N"), receipt, number}}});
}

// How a race of officers ended: how many answers began with the writer's
// success text, and how many told their officer that the case was decided
// after his screen showed it, and by whom.
struct RaceOutcome
{
    int decided = 0;
    int told = 0;
};
inline RaceOutcome outcomeOf(const QStringList &answers, const QString &success)
{
    RaceOutcome outcome;
    for (const QString &answer : answers) {
        if (answer.startsWith(success))
            ++outcome.decided;
        else if (answer.contains(
                     QLatin1String(" after this case was opened; nothing was decided: open the case "
                                   "again.")) &&
                 (answer.contains(QLatin1String("was approved by OFFICER")) ||
                  answer.contains(QLatin1String("was disapproved by OFFICER"))))
            ++outcome.told;
    }
    return outcome;
}
