#pragma once

#include "TestDatabase.h"

#include <QDateTime>
#include <QStringList>

// Officers at several workstations approving one case at the same moment,
// each through the decision writer of kind (see decision_worker.cpp): answers
// what each writer answered, in the officers' order. The shared connection
// must be closed meanwhile, as the workers are the file's only users.
inline QStringList
decideAtOnce(const QString &databasePath, const QString &kind, const QString &receipt, const QString &number,
             const QStringList &officers = {QStringLiteral("OFFICER"), QStringLiteral("OFFICER2")})
{
    // Late enough for every worker to have started and read its case.
    const QString start = QString::number(QDateTime::currentMSecsSinceEpoch() + 3000);
    QList<QStringList> arguments;
    for (const QString &officer : officers)
        arguments.append({databasePath, officer, start, kind, receipt, number});
    return runWorkers(QStringLiteral("qv_decision_worker"), arguments);
}

// The answers of a race: how many began with the writer's success text, and
// whether every other one told its officer that the case was decided meanwhile.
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
        else if (answer.contains(QLatin1String("is already decided (approved by")))
            ++outcome.told;
    }
    return outcome;
}
