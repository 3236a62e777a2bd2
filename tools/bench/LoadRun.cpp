#include "LoadRun.h"

#include "BenchDb.h"
#include "CounterActions.h"
#include "EndOfDay.h"
#include "Invariants.h"
#include "OfficeMaker.h"
#include "StatementTrace.h"
#include "Stats.h"

#include "platform/runtime/Clock.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace bench {

namespace {

// The mix of a counter's working day, by weight.
enum class Job {
    LookUp,
    Chassis,
    Allowed,
    Posting,
    Collection,
    Approval,
    NewVehicle,
    Totals,
    Queue,
    Tick,
    Statement
};

struct Weighted
{
    Job job;
    const char *name;
    int weight;
};

constexpr Weighted kMix[] = {
    {Job::LookUp, "look-up by number", 20},
    {Job::Chassis, "look-up by chassis", 5},
    {Job::Allowed, "chkTransactionAllowed", 10},
    {Job::Posting, "fee posting", 24},
    {Job::Collection, "tax collection", 20},
    {Job::Approval, "approval", 8},
    {Job::NewVehicle, "new vehicle fee", 5},
    {Job::Totals, "day totals", 2},
    {Job::Queue, "approval list", 3},
    {Job::Tick, "refresh tick", 3},
    // Now and then a cashier's statement of the day before: a long hold of
    // the write lock shows in every writer's longest wait.
    {Job::Statement, "account statement (one cashier, one day)", 1},
};

bool isBusy(const QString &text)
{
    return text.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

struct Slot
{
    std::unique_ptr<QProcess> process;
    QByteArray pending;
    int started = 0;
};

struct Outcome
{
    std::vector<double> times;
    int done = 0;
    int busy = 0;
    int failed = 0;
    double longestWait = 0; // for the write lock
    double longestHold = 0; // of the write lock
};

} // namespace

int workstation(const QString &office, int slot, int slices, qint64 deadline, quint64 seed)
{
    std::FILE *out = stdout;
    try {
        openWorkstation(office);
        StatementTrace lock(false);
        lock.attach();
        RawDb db(office);
        Samples samples(db, seed);
        Counter counter(cashierId(slot % kCashiers), slot + 1);
        std::vector<int> weights;
        for (const Weighted &w : kMix)
            weights.push_back(w.weight);
        std::mt19937_64 generator(seed);
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        quint64 serial = seed % 1000000000ULL * 1000;
        while (QDateTime::currentMSecsSinceEpoch() < deadline) {
            const Weighted &w = kMix[choose(generator)];
            VehicleSample v;
            QString receipt;
            QString number;
            switch (w.job) {
            case Job::Collection:
                // Each workstation collects for its own share of the vehicles: two
                // counters never take one vehicle's quarter at the same moment,
                // which the counter rightly refuses as paid already.
                v = samples.vehicleWhere([slot, slices](const VehicleSample &s) {
                    return s.transport && s.taxMode == QLatin1String("Q") &&
                           int(qHash(s.regnNo) % uint(std::max(slices, 1))) == slot;
                });
                break;
            case Job::Approval:
                if (!samples.pendingRegistration(receipt, number, slot, slices)) {
                    std::fprintf(out, "idle\t%s\t0\t0\t0\tnothing to approve\n", w.name);
                    std::fflush(out);
                    QThread::msleep(20);
                    continue;
                }
                break;
            case Job::LookUp:
            case Job::Chassis:
            case Job::Allowed:
            case Job::Posting:
                v = samples.vehicle();
                break;
            default:
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            lock.resetLocks();
            QString failure;
            try {
                switch (w.job) {
                case Job::LookUp:
                    failure = counter.lookupByNumber(v);
                    break;
                case Job::Chassis:
                    failure = counter.lookupByChassis(v);
                    break;
                case Job::Allowed:
                    failure = counter.transactionAllowed(v);
                    break;
                case Job::Posting:
                    failure = counter.feePosting(v, samples.uniform(5) == 0);
                    break;
                case Job::Collection:
                    failure = counter.taxCollection(v, samples.uniform(4) == 0);
                    break;
                case Job::Approval:
                    failure = counter.approval(receipt, number);
                    break;
                case Job::NewVehicle:
                    failure = counter.newVehicleSave(103, ++serial);
                    break;
                case Job::Totals:
                    failure = counter.dayTotals();
                    break;
                case Job::Queue:
                    failure = counter.approvalList();
                    break;
                case Job::Tick:
                    failure = counter.refreshTick();
                    break;
                case Job::Statement: {
                    const QDate yesterday = rt::Clock::today().addDays(-1);
                    failure = accountStatement(counter.cashier(), yesterday, yesterday);
                    break;
                }
                }
            } catch (const db::DbError &error) {
                failure = error.description();
            } catch (const BenchError &error) {
                failure = QString::fromUtf8(error.what());
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const bool writes = w.job == Job::Posting || w.job == Job::Collection || w.job == Job::Approval ||
                                w.job == Job::NewVehicle;
            const QByteArray detail =
                oneLine(failure.isEmpty() ? (writes ? counter.issued() : QString()) : failure).toUtf8();
            std::fprintf(out, "%s\t%s\t%.3f\t%.3f\t%.3f\t%s\n",
                         failure.isEmpty() ? "ok"
                         : isBusy(failure) ? "busy"
                                           : "fail",
                         w.name, ms, lock.longestLockWait(), lock.longestLockHold(), detail.constData());
            std::fflush(out);
        }
        closeWorkstation();
    } catch (const db::DbError &error) {
        std::fprintf(out, "fail\tworkstation\t0\t0\t0\t%s\n",
                     oneLine(error.description()).toUtf8().constData());
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(out, "fail\tworkstation\t0\t0\t0\t%s\n", error.what());
        return 1;
    }
    return 0;
}

int loadRun(const LoadOptions &options, QTextStream &out)
{
    const int slices = std::max(options.workstations, 1);
    LoadStart start;
    {
        RawDb db(options.office);
        start = LoadStart::of(db);
    }
    const qint64 began = QDateTime::currentMSecsSinceEpoch();
    const qint64 deadline = began + qint64(options.seconds) * 1000;
    std::mt19937_64 chooser{quint64(began)};

    QMap<QString, Outcome> outcomes;
    QStringList problems;
    Reported reported;
    std::vector<double> allTimes;
    int kills = 0;
    int exitsWithFailure = 0;

    const auto take = [&](Slot &slot, bool finished) {
        slot.pending += slot.process->readAllStandardOutput();
        qsizetype end;
        while ((end = slot.pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(slot.pending.left(end));
            slot.pending.remove(0, end + 1);
            // status, action, ms, longest wait for the write lock, longest hold, detail
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 6 || f[0] == QLatin1String("idle"))
                continue;
            Outcome &o = outcomes[f[1]];
            o.longestWait = std::max(o.longestWait, f[3].toDouble());
            o.longestHold = std::max(o.longestHold, f[4].toDouble());
            if (f[0] == QLatin1String("ok")) {
                ++o.done;
                o.times.push_back(f[2].toDouble());
                allTimes.push_back(f[2].toDouble());
                if (!f[5].isEmpty()) {
                    if (f[1] == QLatin1String("approval"))
                        reported.allotted << f[5];
                    else
                        reported.receipts << f[5];
                }
            } else {
                ++(f[0] == QLatin1String("busy") ? o.busy : o.failed);
                problems << QStringLiteral("%1 %2 after %3 ms: %4").arg(f[0], f[1], f[2], f[5]);
            }
        }
        if (finished)
            slot.pending.clear(); // a line cut by a kill was never done as far as anyone knows
    };
    const auto launch = [&](int index, Slot &slot) {
        slot.process = std::make_unique<QProcess>();
        slot.process->setProcessChannelMode(QProcess::SeparateChannels);
        slot.process->setStandardErrorFile(QProcess::nullDevice());
        slot.process->start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--workstation"), options.office, QString::number(index),
                             QString::number(slices), QString::number(deadline), QString::number(chooser())});
        slot.process->waitForStarted();
        ++slot.started;
    };

    std::vector<Slot> workers(static_cast<std::size_t>(slices));
    for (int i = 0; i < slices; ++i)
        launch(i, workers[std::size_t(i)]);
    out << "Load: " << slices << " workstations for " << options.seconds << " s"
        << (options.kill ? ", one killed with SIGKILL every few seconds" : "") << Qt::endl;

    qint64 nextKill = began + 2000 + qint64(chooser() % 2000);
    for (;;) {
        // The workstations' pipes are read, and their ends noticed, by the event loop.
        QCoreApplication::processEvents();
        QThread::msleep(10);
        QCoreApplication::processEvents();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        bool running = false;
        for (Slot &slot : workers) {
            take(slot, false);
            if (slot.process->state() != QProcess::NotRunning)
                running = true;
        }
        if (options.kill && now >= nextKill && now < deadline - 1500) {
            const int victim = int(chooser() % quint64(slices));
            Slot &slot = workers[std::size_t(victim)];
            slot.process->kill();
            slot.process->waitForFinished(5000);
            take(slot, true);
            ++kills;
            launch(victim, slot);
            nextKill = now + 2000 + qint64(chooser() % 2000);
            continue;
        }
        if (!running || now > deadline + 60000)
            break;
    }
    for (Slot &slot : workers) {
        if (slot.process->state() != QProcess::NotRunning) {
            slot.process->kill();
            slot.process->waitForFinished(5000);
            problems << QStringLiteral("a workstation did not stop by itself");
        }
        take(slot, true);
        if (slot.process->exitStatus() == QProcess::NormalExit && slot.process->exitCode() != 0)
            ++exitsWithFailure;
    }
    const double elapsed = double(QDateTime::currentMSecsSinceEpoch() - began) / 1000.0;

    int done = 0;
    int busy = 0;
    int failed = 0;
    // Each action's longest wait for the office's write lock beside its 95th
    // percentile, and its own longest hold: a long hold shows by name.
    out << "\n| Action | done | busy | failed | median ms | p95 ms | longest wait for the write lock ms | "
           "longest write-lock hold ms |\n|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
        const Summary s = summarise(it->times);
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |\n")
                   .arg(it.key())
                   .arg(it->done)
                   .arg(it->busy)
                   .arg(it->failed)
                   .arg(s.median, 0, 'f', 3)
                   .arg(s.p95, 0, 'f', 3)
                   .arg(it->longestWait, 0, 'f', 1)
                   .arg(it->longestHold, 0, 'f', 1);
        done += it->done;
        busy += it->busy;
        failed += it->failed;
    }
    const Summary total = summarise(allTimes);
    out << QStringLiteral("\nThroughput %1 actions/s (%2 done in %3 s), p95 %4 ms, median %5 ms; busy %6, "
                          "failed %7; %8 workstations killed, %9 ended with an error\n")
               .arg(double(done) / elapsed, 0, 'f', 1)
               .arg(done)
               .arg(elapsed, 0, 'f', 1)
               .arg(total.p95, 0, 'f', 2)
               .arg(total.median, 0, 'f', 2)
               .arg(busy)
               .arg(failed)
               .arg(kills)
               .arg(exitsWithFailure);
    for (const QString &problem : problems)
        out << "  " << problem << "\n";
    out << Qt::flush;

    RawDb db(options.office);
    const bool held = checkInvariants(db, start, reported, out);
    if (!held)
        return 2;
    if (failed > 0 || exitsWithFailure > 0)
        return 1;
    return busy > 0 ? 3 : 0;
}

} // namespace bench
