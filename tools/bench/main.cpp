// quorvel-bench: a synthetic office of the size of a large one, the counter
// actions timed against SQLite's own cost of their statements, and several
// workstations at once on one office file.
#include "EndOfDay.h"
#include "LoadRun.h"
#include "OfficeMaker.h"
#include "TimedRun.h"

#include "wiring/Services.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

namespace {

const char *const kUsage =
    "usage: quorvel-bench --make-office FILE [--vehicles N] [--receipts M] [--book-size B] [--waiting W]\n"
    "       quorvel-bench --run FILE [--iterations N] [--json PATH] [--explain] [--only TEXT]\n"
    "       quorvel-bench --load FILE [--workstations K] [--seconds S] [--kill] [--even]\n"
    "\n"
    "--make-office builds a synthetic office (default 1000000 vehicles, 5000000 receipt lines,\n"
    "  books of 20000 receipts, a new registration waiting for approval for every 500 vehicles,\n"
    "  at least 300) in a new file from the schema and the demo office.\n"
    "--run times the counter actions through the program's classes, each beside its floor,\n"
    "  then the end of the day (statements, reports, searches, receipt status, approval list)\n"
    "  with the longest write-lock hold and a counter's longest save meanwhile,\n"
    "  and prints the tables and a JSON file (FILE.run.json unless --json); --explain adds\n"
    "  every statement each action ran, with its query plan; --only runs the actions whose\n"
    "  name holds TEXT.\n"
    "--load runs K workstation processes (default 8) for S seconds (default 60), with --kill\n"
    "  one of them killed every few seconds and replaced, then checks the invariants. Each goes\n"
    "  round a counter's mix of actions (with --even, each action equally often).\n"
    "  Exit code: 0 all well, 1 an action failed, 2 an invariant is broken, 3 an action found\n"
    "  the database busy, 4 an action of the mix went idle or was not done in the run's last\n"
    "  quarter.\n";

// The value after an option, or the fallback.
QString valueOf(const QStringList &args, const QString &option, const QString &fallback = {})
{
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    // A workstation of the bench starts as the program starts.
    rt::Clock::settleLocalZone();
    // The counter saving beside an end-of-day action is a process of its own
    // and needs nothing of the program but the office file.
    if (argc == 4 && qstrcmp(argv[1], "--counter-probe") == 0)
        return bench::counterProbe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    // The timed run drives two screens (the receipt status and the approval
    // list build their lists there), without a display.
    const bool screens = argc > 1 && qstrcmp(argv[1], "--run") == 0;
    if (screens && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        screens ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Its workstations run wired as the program's do, and so does the demo
    // office it starts from, which is built through the counters' writers.
    Wiring::installServices();
    if (const QStringList missing = Wiring::missingServices(); !missing.isEmpty()) {
        err << "quorvel-bench: not wired: " << missing.join(QStringLiteral("; ")) << "\n";
        return 1;
    }
    try {
        if (args.value(0) == QLatin1String("--workstation") && args.size() == 8)
            return bench::workstation(args[1], args[2].toInt(), args[3].toInt(), args[4].toLongLong(),
                                      args[5].toULongLong(), args[6].toLongLong(),
                                      args[7] == QLatin1String("1"));
        if (args.value(0) == QLatin1String("--make-office") && args.size() >= 2) {
            bench::OfficeSize size;
            size.vehicles =
                valueOf(args, QStringLiteral("--vehicles"), QStringLiteral("1000000")).toLongLong();
            size.receiptLines =
                valueOf(args, QStringLiteral("--receipts"), QStringLiteral("5000000")).toLongLong();
            size.receiptsPerBook =
                valueOf(args, QStringLiteral("--book-size"), QStringLiteral("20000")).toLongLong();
            size.waiting = valueOf(args, QStringLiteral("--waiting"), QStringLiteral("-1")).toLongLong();
            if (size.vehicles < 100 || size.receiptLines < 0 || size.receiptsPerBook < 100) {
                err << "quorvel-bench: the office needs at least 100 vehicles and books of 100 receipts\n";
                return 2;
            }
            bench::makeOffice(QFileInfo(args[1]).absoluteFilePath(), size, out);
            return 0;
        }
        if (args.value(0) == QLatin1String("--run") && args.size() >= 2) {
            bench::RunOptions options;
            options.office = QFileInfo(args[1]).absoluteFilePath();
            options.iterations =
                valueOf(args, QStringLiteral("--iterations"), QStringLiteral("1000")).toInt();
            options.jsonPath = valueOf(args, QStringLiteral("--json"));
            options.explain = args.contains(QStringLiteral("--explain"));
            options.only = valueOf(args, QStringLiteral("--only"));
            return bench::timedRun(options, out);
        }
        if (args.value(0) == QLatin1String("--load") && args.size() >= 2) {
            bench::LoadOptions options;
            options.office = QFileInfo(args[1]).absoluteFilePath();
            options.workstations =
                valueOf(args, QStringLiteral("--workstations"), QStringLiteral("8")).toInt();
            // Each workstation draws instrument numbers from a range of its own.
            if (options.workstations < 1 || options.workstations > 999) {
                err << "quorvel-bench: --workstations takes 1 to 999\n";
                return 2;
            }
            options.seconds = valueOf(args, QStringLiteral("--seconds"), QStringLiteral("60")).toInt();
            options.kill = args.contains(QStringLiteral("--kill"));
            options.even = args.contains(QStringLiteral("--even"));
            return bench::loadRun(options, out);
        }
    } catch (const db::DbError &error) {
        err << "quorvel-bench: " << error.description() << "\n";
        return 1;
    } catch (const std::exception &error) {
        err << "quorvel-bench: " << error.what() << "\n";
        return 1;
    }
    err << kUsage;
    return 2;
}
