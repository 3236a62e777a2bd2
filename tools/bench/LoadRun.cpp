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
#include <deque>
#include <functional>
#include <iterator>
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
    Statement,
    Entry // of a new vehicle's registration, after its fee: part of NewVehicle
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

const char *nameOf(Job job)
{
    if (job == Job::Entry)
        return "registration entry";
    for (const Weighted &w : kMix)
        if (w.job == job)
            return w.name;
    return "?";
}

// One round of the mix: each action as often as its weight (once when even),
// spread evenly over the round (smooth weighted round robin), so that the
// rarest comes once a round and none in a clump. A workstation goes round
// and round: the mix holds over any stretch of a round's length, not only
// on average over the run.
std::vector<const Weighted *> roundOfMix(bool even)
{
    int total = 0;
    for (const Weighted &w : kMix)
        total += even ? 1 : w.weight;
    std::vector<int> credit(std::size(kMix), 0);
    std::vector<const Weighted *> round;
    for (int i = 0; i < total; ++i) {
        std::size_t best = 0;
        for (std::size_t k = 0; k < std::size(kMix); ++k) {
            credit[k] += even ? 1 : kMix[k].weight;
            if (credit[k] > credit[best])
                best = k;
        }
        credit[best] -= total;
        round.push_back(&kMix[best]);
    }
    return round;
}

bool isBusy(const QString &text)
{
    return text.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

struct Slot
{
    std::unique_ptr<QProcess> process;
    QByteArray pending;
    int started = 0;
    bool ready = false;
};

// How long the workstations may take to start, all together.
constexpr qint64 kStartMs = 300000;

struct Outcome
{
    std::vector<double> times;
    int done = 0;
    int doneLate = 0; // in the run's last quarter
    int busy = 0;
    int failed = 0;
    double longestWait = 0; // for the write lock
    double longestHold = 0; // of the write lock
    int idle = 0;           // draws that found nothing to do
    double idleFrom = 0;    // seconds into the run
    int refills = 0;        // draws that entered their own work first
    double refillFrom = 0;
};

// A time in seconds, to a tenth.
QString seconds(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

int workstation(const QString &office, int slot, int slices, qint64 deadline, quint64 seed,
                qint64 lastStartingCase, bool even)
{
    std::FILE *out = stdout;
    try {
        openWorkstation(office);
        StatementTrace lock(false);
        lock.attach();
        RawDb db(office);
        Samples samples(db, seed);
        Counter counter(cashierId(slot % kCashiers), slot + 1);
        if (deadline == 0) {
            // One of the first: the load's clock starts when they are all up.
            std::fprintf(out, "ready\n");
            std::fflush(out);
            char text[32];
            if (!std::fgets(text, sizeof text, stdin))
                return 0;
            deadline = QByteArray(text).trimmed().toLongLong();
        }
        const std::vector<const Weighted *> round = roundOfMix(even);
        // Each workstation starts at its own place in the round, so that
        // together they meet every action of it within a short while.
        std::size_t next = std::size_t(slot) * round.size() / std::size_t(std::max(slices, 1));
        quint64 serial = seed % 1000000000ULL * 1000;
        // The new vehicles this process entered, waiting for its approval:
        // cases no other workstation draws (they are past the office's
        // starting cases, which the workstations share out by row).
        std::deque<QString> entered;
        const auto note = [out](const char *status, const char *action, const QString &detail) {
            std::fprintf(out, "%s\t%s\t0\t0\t0\t%s\n", status, action, oneLine(detail).toUtf8().constData());
            std::fflush(out);
        };
        // Runs one action timed and prints its line; answers whether it was done.
        const auto perform = [&](Job job, const std::function<QString()> &action) {
            const auto start = std::chrono::steady_clock::now();
            lock.resetLocks();
            QString failure;
            try {
                failure = action();
            } catch (const db::DbError &error) {
                failure = error.description();
            } catch (const BenchError &error) {
                failure = QString::fromUtf8(error.what());
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const bool writes = job == Job::Posting || job == Job::Collection || job == Job::Approval ||
                                job == Job::NewVehicle;
            const QByteArray detail =
                oneLine(failure.isEmpty() ? (writes ? counter.issued() : QString()) : failure).toUtf8();
            std::fprintf(out, "%s\t%s\t%.3f\t%.3f\t%.3f\t%s\n",
                         failure.isEmpty() ? "ok"
                         : isBusy(failure) ? "busy"
                                           : "fail",
                         nameOf(job), ms, lock.longestLockWait(), lock.longestLockHold(), detail.constData());
            std::fflush(out);
            return failure.isEmpty();
        };
        // A new vehicle's fee at the counter, then the clerk's entry of its
        // registration, which puts it in the approval queue; answers its
        // receipt, or nothing when either failed.
        const auto enterNewVehicle = [&] {
            const QString chassis = QStringLiteral("MBN103%1").arg(++serial, 11, 10, QLatin1Char('0'));
            if (!perform(Job::NewVehicle, [&] { return counter.newVehicleSave(103, chassis); }))
                return QString();
            const QString receipt = counter.issued();
            return perform(Job::Entry, [&] { return counter.registrationEntry(receipt); }) ? receipt
                                                                                           : QString();
        };
        // The case the next approval decides: one of the office's starting
        // cases of this workstation's share, else one it entered itself,
        // else a new vehicle it enters now, so that approving goes on for
        // the whole run however many cases the office held.
        const auto caseToApprove = [&](QString &receipt, QString &number) {
            if (samples.pendingRegistration(receipt, number, slot, slices, lastStartingCase))
                return true;
            while (!entered.empty()) {
                receipt = entered.front();
                entered.pop_front();
                if (samples.waitingRegistration(receipt, number))
                    return true;
            }
            receipt = enterNewVehicle();
            if (receipt.isEmpty())
                return false;
            note("refill", nameOf(Job::Approval),
                 QStringLiteral("no case left: a new vehicle entered to approve"));
            if (samples.waitingRegistration(receipt, number))
                return true;
            note("idle", nameOf(Job::Approval),
                 QStringLiteral("the new vehicle entered does not wait for approval"));
            return false;
        };
        while (QDateTime::currentMSecsSinceEpoch() < deadline) {
            const Job job = round[next]->job;
            next = (next + 1) % round.size();
            switch (job) {
            case Job::Collection: {
                // Each workstation collects for its own share of the vehicles: two
                // counters never take one vehicle's quarter at the same moment,
                // which the counter rightly refuses as paid already.
                const VehicleSample v = samples.vehicleWhere([slot, slices](const VehicleSample &s) {
                    return s.transport && s.taxMode == QLatin1String("Q") &&
                           int(qHash(s.regnNo) % uint(std::max(slices, 1))) == slot;
                });
                const bool byCheque = samples.uniform(4) == 0;
                perform(job, [&] { return counter.taxCollection(v, byCheque); });
                break;
            }
            case Job::Approval: {
                QString receipt;
                QString number;
                if (caseToApprove(receipt, number))
                    perform(job, [&] { return counter.approval(receipt, number); });
                break;
            }
            case Job::NewVehicle:
                if (const QString receipt = enterNewVehicle(); !receipt.isEmpty())
                    entered.push_back(receipt);
                break;
            case Job::Entry:
                break;
            case Job::LookUp:
            case Job::Chassis:
            case Job::Allowed:
            case Job::Posting: {
                // A surrendered certificate takes only its release fee: the
                // counter posts the fees of the others.
                const VehicleSample v =
                    job == Job::Posting
                        ? samples.vehicleWhere([](const VehicleSample &s) { return !s.surrendered; })
                        : samples.vehicle();
                const bool byDraft = job == Job::Posting && samples.uniform(5) == 0;
                perform(job, [&] {
                    switch (job) {
                    case Job::LookUp:
                        return counter.lookupByNumber(v);
                    case Job::Chassis:
                        return counter.lookupByChassis(v);
                    case Job::Allowed:
                        return counter.transactionAllowed(v);
                    default:
                        return counter.feePosting(v, byDraft);
                    }
                });
                break;
            }
            case Job::Totals:
                perform(job, [&] { return counter.dayTotals(); });
                break;
            case Job::Queue:
                perform(job, [&] { return counter.approvalList(); });
                break;
            case Job::Tick:
                perform(job, [&] { return counter.refreshTick(); });
                break;
            case Job::Statement:
                perform(job, [&] {
                    const QDate yesterday = rt::Clock::today().addDays(-1);
                    return accountStatement(counter.cashier(), yesterday, yesterday);
                });
                break;
            }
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
    // The approval queue's rows up to here are the office's starting cases,
    // which the workstations share out; a workstation approves the cases it
    // enters during the load itself.
    qint64 lastStartingCase = 0;
    openTodayIn(options.office);
    {
        RawDb db(options.office);
        start = LoadStart::of(db);
        lastStartingCase = db.scalar("SELECT COALESCE(MAX(rowid), 0) FROM VERIFY_DTLS");
    }
    // Set once every workstation is up (see below).
    qint64 began = 0;
    qint64 deadline = 0;
    qint64 lastQuarter = 0;
    std::mt19937_64 chooser{quint64(QDateTime::currentMSecsSinceEpoch())};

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
            if (f.size() < 6)
                continue;
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            const double at = double(now - began) / 1000.0;
            Outcome &o = outcomes[f[1]];
            if (f[0] == QLatin1String("idle")) {
                if (o.idle++ == 0)
                    o.idleFrom = at;
                continue;
            }
            if (f[0] == QLatin1String("refill")) {
                if (o.refills++ == 0)
                    o.refillFrom = at;
                continue;
            }
            o.longestWait = std::max(o.longestWait, f[3].toDouble());
            o.longestHold = std::max(o.longestHold, f[4].toDouble());
            if (f[0] == QLatin1String("ok")) {
                ++o.done;
                if (now >= lastQuarter)
                    ++o.doneLate;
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
                             QString::number(slices), QString::number(deadline), QString::number(chooser()),
                             QString::number(lastStartingCase),
                             options.even ? QStringLiteral("1") : QStringLiteral("0")});
        slot.process->waitForStarted();
        ++slot.started;
    };

    // The run's clock starts once every workstation is up: starting a
    // process, its connection and its samples takes seconds on a busy
    // machine, and the first ones would otherwise work a shorter run than
    // the last. Each says "ready" and waits for the deadline; a process
    // started in place of a killed one is told it at once.
    std::vector<Slot> workers(static_cast<std::size_t>(slices));
    for (int i = 0; i < slices; ++i)
        launch(i, workers[std::size_t(i)]);
    const qint64 launched = QDateTime::currentMSecsSinceEpoch();
    for (std::size_t waiting = workers.size(); waiting > 0;) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
        waiting = 0;
        for (Slot &slot : workers) {
            if (slot.ready)
                continue;
            slot.pending += slot.process->readAllStandardOutput();
            if (slot.pending.startsWith("ready\n")) {
                slot.pending.remove(0, 6);
                slot.ready = true;
            } else if (slot.process->state() == QProcess::NotRunning) {
                slot.ready = true; // its failure is in its lines
            } else {
                ++waiting;
            }
        }
        if (waiting > 0 && QDateTime::currentMSecsSinceEpoch() - launched > kStartMs)
            throw BenchError("the workstations did not start within " + std::to_string(kStartMs / 1000) +
                             " s");
    }
    began = QDateTime::currentMSecsSinceEpoch();
    deadline = began + qint64(options.seconds) * 1000;
    lastQuarter = began + qint64(options.seconds) * 750;
    for (Slot &slot : workers)
        slot.process->write(QByteArray::number(deadline) + '\n');
    out << "Load: " << slices << " workstations for " << options.seconds << " s"
        << (options.kill ? ", one killed with SIGKILL every few seconds" : "") << ", all started in "
        << seconds(double(began - launched) / 1000.0) << " s" << Qt::endl;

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
    const QString lateFrom = seconds(double(lastQuarter - began) / 1000.0);
    out << "\n| Action | done | in the last quarter (from " << lateFrom
        << " s) | busy | failed | median ms | p95 ms | longest wait for the write lock ms | "
           "longest write-lock hold ms |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
        const Summary s = summarise(it->times);
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |\n")
                   .arg(it.key())
                   .arg(it->done)
                   .arg(it->doneLate)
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
    // The mix kept: every action of it done in the run's last quarter, none
    // of its draws finding nothing to do. An action whose own cases ran out
    // and that went on with cases its workstation entered says so.
    QStringList late;
    QStringList notes;
    for (const Weighted &w : kMix) {
        const Outcome o = outcomes.value(QString::fromLatin1(w.name));
        if (o.doneLate == 0)
            late << QString::fromLatin1(w.name);
        if (o.idle > 0)
            notes << QStringLiteral("%1 went idle at %2 s: %3 of its draws found nothing to do")
                         .arg(QString::fromLatin1(w.name), seconds(o.idleFrom))
                         .arg(o.idle);
        if (o.refills > 0)
            notes << QStringLiteral("%1: the office's cases ran out at %2 s; from then on %3 new vehicles "
                                    "were entered to be approved")
                         .arg(QString::fromLatin1(w.name), seconds(o.refillFrom))
                         .arg(o.refills);
    }
    const bool mixKept =
        late.isEmpty() && std::none_of(std::begin(kMix), std::end(kMix), [&](const Weighted &w) {
            return outcomes.value(QString::fromLatin1(w.name)).idle > 0;
        });
    out << "\n"
        << (late.isEmpty() ? QStringLiteral("Every action of the mix was done in the run's last quarter.")
                           : QStringLiteral("NOT done in the run's last quarter: ") +
                                 late.join(QStringLiteral(", ")) + QLatin1Char('.'))
        << "\n";
    for (const QString &text : notes)
        out << "  " << text << "\n";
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
    if (!mixKept)
        return 4;
    return busy > 0 ? 3 : 0;
}

} // namespace bench
