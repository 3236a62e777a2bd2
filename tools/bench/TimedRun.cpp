// The timed run. Every action runs many times on vehicles drawn at random;
// beside each run of the program's call the bench runs its floor: the
// statements the action cannot do without, in their indexed form, straight
// on the engine, each prepared, bound, stepped through every row and
// finalised (what any client that prepares its statements pays). The ratio
// of the two medians is what the program's layers and statements add.
#include "TimedRun.h"

#include "BenchDb.h"
#include "CounterActions.h"
#include "EndOfDay.h"
#include "OfficeMaker.h"
#include "StatementTrace.h"
#include "Stats.h"

#include "common/ReceiptNumber.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/runtime/Clock.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <chrono>
#include <functional>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Measured on the steady clock, so the offset that the new-vehicle action puts on rt::Clock does
// not reach the timings.
double millisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Today by the program's own clock, so the floors write and compare the day the program works
// with. ISO text sorts in date order, which the BETWEEN and >= comparisons on date texts rely on.
std::string isoToday()
{
    return rt::Clock::today().toString(Qt::ISODate).toStdString();
}

// The goals of the issue: every counter action under 25 ms median and within
// three times its floor; a look-up through the program's readers under 1 ms.
enum class Goal { Counter, LookUp, Statement };

// One thing to time. prepare runs outside the timing and sets up the variables that program and
// floor then read; program returns a failure text, empty when all went well. iterations leaves out
// the warm-up. The functions hold references to timedRun's locals, so an Action must not outlive
// that call.
struct Action
{
    QString name;
    Goal goal = Goal::Counter;
    int iterations = 0;
    std::function<void()> prepare;
    std::function<QString()> program;
    std::function<void()> floor;
};

// What the loop gathers for one action. The summaries hold only runs that succeeded after the
// warm-up, while failures and notTimed count warm-up runs too.
struct Result
{
    QString name;
    Goal goal = Goal::Counter;
    Summary program;
    Summary floor;
    double ratio = 0;
    int failures = 0;
    QString firstFailure;
    int notTimed = 0; // runs the office held nothing for
    QString whyNotTimed;
    bool met = true;
};

} // namespace

// Builds the list of actions first, then runs each one against its floor, prints a table, hands
// over to the end-of-day run and writes the JSON. Returns 0 when no action failed and the
// end-of-day run reported success, else 1. A missed goal of a counter action is printed but does
// not change the return value.
int timedRun(const RunOptions &options, QTextStream &out)
{
    // Comes before the workstation is opened and before anything is sampled, so that both meet an
    // office whose day has begun and whose counters are open.
    openTodayIn(options.office);
    openWorkstation(options.office);
    RawDb db(options.office);
    Samples samples(db, 20240615);
    // C01, a cashier with a book of his own. The floors draw their receipts as the same cashier,
    // so both sides number from the same kind of book.
    const QString cashier = cashierId(0);
    const std::string cashierText = cashier.toStdString();
    Counter counter(cashier);
    // Without explain the trace gathers no statement times, but it can still watch the write lock;
    // the end-of-day run is given the same object.
    StatementTrace trace(options.explain);
    const int n = std::max(options.iterations, 10);
    // Actions that change the office run a tenth as often, at least 5 times: 1000 iterations give
    // 100 writes, 30 give 5.
    const int writes = std::max(n / 10, 5);
    const std::string today = isoToday();

    // The variables from here on are shared by all the actions: a preparation fills them and the
    // program's and floor's functions read them by reference. They must stay declared before the
    // list and live until the loop is done.
    VehicleSample v;
    // The writing floors get a vehicle drawn separately from the program's, so the two sides are
    // not tied to the same rows.
    VehicleSample floorVehicle;
    Counter::TaxLookUp lookUp; // what the counter's look-up priced and read
    QString receipt, number, floorReceipt, floorNumber, day, floorDay;
    // Source of new chassis and provisional numbers. Starting from the time in seconds times 1000
    // puts a later run above the numbers of an earlier one, as long as that one used fewer than
    // 1000 for each second between the two starts.
    quint64 serial = quint64(QDateTime::currentSecsSinceEpoch()) * 1000;
    qint64 floorNumbers = 0;
    {
        // The approval floor allots from the KA01ZZ series and goes on where the register stops: a
        // highest number of KA01ZZ0042 gives 42, so 0043 is tried first. With no such number it
        // starts from 0.
        const QString last = textOf(db, "SELECT MAX(REGN_NO) FROM OWNER WHERE REGN_NO LIKE 'KA01ZZ%'");
        floorNumbers = last.isEmpty() ? 0 : last.right(4).toLongLong();
    }
    // Seconds by which the new-vehicle action has moved the program's clock; set back to 0 after
    // each action.
    qint64 clockAhead = 0;
    // What an action's preparation could not find in the office: that run is
    // not timed (a small office may hold none of it), and is no failure.
    QString nothingToTime;

    QList<Action> actions;
    const auto anyVehicle = [&] { v = samples.vehicle(); };
    // Picks the vehicles for tax collection; the floor's road-tax line is written with the same
    // mode, Q.
    const auto transport = [](const VehicleSample &s) {
        return s.transport && s.taxMode == QLatin1String("Q");
    };

    // Program and floor look up the same vehicle here, which is why the loop has them take turns
    // at going first.
    actions.append({QStringLiteral("look-up by registration number"), Goal::LookUp, n, anyVehicle,
                    [&] { return counter.lookupByNumber(v); },
                    [&] { once(db, "SELECT * FROM OWNER WHERE REGN_NO = ?", v.regnNo); }});
    actions.append({QStringLiteral("look-up by chassis number"), Goal::LookUp, n, anyVehicle,
                    [&] { return counter.lookupByChassis(v); },
                    [&] { once(db, "SELECT * FROM OWNER WHERE CHASI_NO = ?", v.chassisNo); }});
    // The floor runs all seven look-ups whatever they find, so its cost does not depend on an
    // early refusal.
    actions.append(
        {QStringLiteral("chkTransactionAllowed (every check)"), Goal::Counter, n, anyVehicle,
         [&] { return counter.transactionAllowed(v); },
         [&] {
             once(db, "SELECT 1 FROM NOC WHERE REGN_NO = ?", v.regnNo);
             once(db, "SELECT TAX_OPT, FIT_DT FROM OWNER WHERE REGN_NO = ?", v.regnNo);
             once(db, "SELECT 1 FROM TAX_CLEAR WHERE REGN_NO = ? AND CLEAR_TO >= ? LIMIT 1", v.regnNo, today);
             once(db, "SELECT 1 FROM RC_SURR WHERE REGN_NO = ?", v.regnNo);
             once(db, "SELECT 1 FROM RC_CANCEL WHERE REGN_NO = ?", v.regnNo);
             // An aggregate without GROUP BY gives one row even for a vehicle with no insurance,
             // so there is always a row to step through.
             once(db, "SELECT MAX(INS_TO) FROM VEHINS WHERE REGN_NO = ?", v.regnNo);
             once(db, "SELECT COMPLAIN FROM VEH_BLACK_LIST WHERE REGN_NO = ? AND ACTION_DT IS NULL",
                  v.regnNo);
         }});
    // The least a fee posting must write: one receipt number and two account lines under it, 200
    // and 50, in one transaction.
    const auto postingFloor = [&](const VehicleSample &s) {
        // Takes the write lock before the receipt number is drawn, so no other connection can
        // write between the draw and the lines that carry the number.
        db.exec("BEGIN IMMEDIATE");
        const std::string r = takeReceipt(db, cashierText);
        for (const auto &[purpose, fee] : {std::pair{54, 200.0}, std::pair{99, 50.0}})
            once(db,
                 "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, DEAL_CD, FEES, FINE, "
                 "PUR_CD) "
                 "VALUES ('KA', 1, ?, ?, ?, ?, ?, 0, ?)",
                 s.regnNo, r, today, cashierText, fee, purpose);
        db.exec("COMMIT");
    };
    actions.append({QStringLiteral("fee posting with receipt number (updateAccount)"), Goal::Counter, writes,
                    [&] {
                        // Surrendered vehicles are kept from the program's side. The floor's
                        // inserts check nothing, so any vehicle will do there.
                        v = samples.vehicleWhere([](const VehicleSample &s) { return !s.surrendered; });
                        floorVehicle = samples.vehicle();
                    },
                    [&] { return counter.feePosting(v, samples.uniform(5) == 0); },
                    [&] { postingFloor(floorVehicle); }});
    actions.append({QStringLiteral("new vehicle's fee save (updateNewVehicle)"), Goal::Counter, writes,
                    [&] {
                        // Cashiers save one new vehicle at a time: a few seconds apart.
                        clockAhead += 7;
                        // The offset grows from run to run, 7, 14, 21 seconds and so on, and is
                        // set outside the timing. The loop resets the clock when the action is
                        // over.
                        rt::Clock::setOffsetSeconds(clockAhead);
                    },
                    [&] {
                        // Each save gets a chassis number not used before in this run, from the
                        // serial the floor also draws on.
                        return counter.newVehicleSave(
                            103, QStringLiteral("MBN103%1").arg(++serial, 11, 10, QLatin1Char('0')));
                    },
                    [&] {
                        // An F and nine hexadecimal digits, ten characters in all: a remainder of
                        // 255 gives F0000000FF. The remainder keeps the number from growing past
                        // nine digits.
                        const std::string provisional =
                            QStringLiteral("F%1")
                                .arg(++serial % 0xFFFFFFFFF, 9, 16, QLatin1Char('0'))
                                .toUpper()
                                .toStdString();
                        db.exec("BEGIN IMMEDIATE");
                        const std::string r = takeReceipt(db, cashierText);
                        // The look for an existing vehicle of that number. Its result is not used;
                        // the read is here for its cost.
                        once(db, "SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?", provisional);
                        // The chassis number is built from the provisional number, so it is as new
                        // as that one.
                        once(db,
                             "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, O_NAME, OWNER_CD, "
                             "REGN_TYPE, VH_CLASS, HP, "
                             "SEAT_CAP, UNLD_WT, LD_WT, CHASI_NO, FIT_DT, HYPO_CD, TAX_OPT, PVT_COM, "
                             "SALE_AMT, CUBIC_CAP, "
                             "RCPT_NO, VCH_CATG) VALUES ('KA', 1, ?, ?, 'FLOOR', 1, 'N', 103, '130', 3, "
                             "5600, 16200, ?, ?, "
                             "'N', 'Q', 'CM', 2200000, '5675', ?, 'HGV')",
                             provisional, today, "MBF" + provisional, today, r);
                        // Two fee lines, 300 and 50, stand on the same receipt as the tax of 3400
                        // below, which makes 3750 in all.
                        for (const auto &[purpose, fee] : {std::pair{19, 300.0}, std::pair{99, 50.0}})
                            once(db,
                                 "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, "
                                 "DEAL_CD, FEES, FINE, "
                                 "PUR_CD) VALUES ('KA', 1, ?, ?, ?, ?, ?, 0, ?)",
                                 provisional, r, today, cashierText, fee, purpose);
                        once(db,
                             "INSERT INTO RD_TAX (STATE_CD, RTO_CD, R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, "
                             "FINE, RECP_NO, "
                             "RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD) VALUES ('KA', 1, ?, 'Q', 'C', "
                             "3400, 0, ?, ?, ?, ?, "
                             "?, 58)",
                             provisional, r, today, today, today, cashierText);
                        // Repeats the 3400 of the road-tax line as tax, total and cash, so the two
                        // tables agree on the receipt.
                        once(db,
                             "INSERT INTO RD_TAXPAID (STATE_CD, RTO_CD, REGN_NO, PUR_CD, RECP_NO, TAX, "
                             "TAX_TOTAL, DRAFT_CD, "
                             "CASH_AMT) VALUES ('KA', 1, ?, 58, ?, 3400, 3400, '', 3400)",
                             provisional, r);
                        once(db,
                             "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TAX_OPT, "
                             "OP_DT, DEAL_CD, "
                             "PUR_CD) VALUES ('KA', 1, ?, ?, ?, 'Q', ?, ?, 58)",
                             provisional, today, today, today, cashierText);
                        // The owner, fee, tax and clearance rows become visible to other
                        // connections together, or not at all.
                        db.exec("COMMIT");
                    }});
    // One action for each tax situation. The functions run long after this loop has ended, so they
    // hold a copy of the situation and not a reference to the loop's variable.
    for (const QString &situation : taxSituations()) {
        actions.append(
            {QStringLiteral("tax computation (GetTaxAmt): %1").arg(situation), Goal::Counter, n,
             [&, situation] {
                 v = samples.vehicleWhere(
                     [&](const VehicleSample &s) { return fitsSituation(situation, s); });
             },
             [&, situation] { return counter.taxAmount(v, situation); },
             [&] {
                 // Each rule and ledger row the computation reads, once.
                 once(db, "SELECT * FROM OWNER WHERE REGN_NO = ?", v.regnNo);
                 // The class's rule is limited to the one in force today, as are the slab and
                 // penalty parameters below.
                 once(db,
                      "SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND ? BETWEEN EFF_FM AND EFF_UPTO",
                      v.vhClass, today);
                 // The blank is part of the key: the value is compared as text with VCH_TYPE.
                 const std::string type = v.transport ? " 1" : " 2";
                 RawStatement slab(
                     db, "SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND TAX_TYPE = 58 AND ? BETWEEN "
                         "DATE_FROM AND DATE_TO AND TAX_ON_VCH LIKE ? ORDER BY SLAB_CODE");
                 // The commas on both sides make the class match as a whole entry of the list:
                 // %,10,% does not find class 103 in a list holding ,103,.
                 slab.values(type, today, "%," + std::to_string(v.vhClass) + ",%");
                 // The first slab by code serves the two reads that depend on it. With no slab the
                 // code is 0, and those reads still run.
                 const qint64 slabCode = slab.step() ? slab.int64(1) : 0;
                 // Steps through the other matching slabs as well, so this statement is read to
                 // its end like those run by once().
                 while (slab.step())
                     slab.touchRow();
                 once(db, "SELECT * FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ?", type, slabCode);
                 // The age is fixed at 1.0 instead of being worked out for each vehicle, so the
                 // floor pays for the read and not for the arithmetic. The penalty period further
                 // down is fixed in the same way.
                 once(
                     db,
                     "SELECT * FROM TAX_SLAB_AGE WHERE VCH_TYPE = ? AND SLAB_CODE = ? AND ? BETWEEN AGE_FROM "
                     "AND AGE_TO",
                     type, slabCode, 1.0);
                 once(db,
                      "SELECT * FROM PENALTY_SLAB_PARAM WHERE TAX_MODE = 'R' AND NEW_OLD = 'O' AND ? BETWEEN "
                      "SLAB_FROM_DATE AND SLAB_TO_DATE",
                      today);
                 once(db,
                      "SELECT * FROM PENALTY_SLAB WHERE PENALTY_CODE = 1 AND ? BETWEEN PERIOD_FROM AND "
                      "PERIOD_TO",
                      1);
                 // Both parameters come from one statement, so the floor pays for a single
                 // preparation.
                 once(db, "SELECT * FROM TAX_PARAMETER WHERE PARAM_CD IN (1, 4)");
                 once(db,
                      "SELECT * FROM TAX_MANUAL WHERE REGN_NO = ? AND M_TAX_FROM <= ? AND STOP_DATE IS NULL",
                      v.regnNo, today);
                 once(db, "SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = 58", v.regnNo);
             }});
    }
    actions.append(
        {QStringLiteral("tax collection (UpdateRoadTax)"), Goal::Counter, writes,
         [&] {
             // Both vehicles come from the same kind, so the program and its floor post comparable
             // tax. The look-up made after them belongs to the preparation, so its cost stays out
             // of the save's time.
             v = samples.vehicleWhere(transport);
             floorVehicle = samples.vehicleWhere(transport);
             // The counter's look-up priced the vehicle and read its tax state before the save.
             lookUp = counter.taxLookUp(v);
         },
         [&] { return counter.taxCollection(v, samples.uniform(4) == 0, lookUp); },
         [&] {
             // Three rows under one new receipt, in one transaction: the tax line, the cleared
             // period and the payment, with 2500 in both the tax line and the payment.
             db.exec("BEGIN IMMEDIATE");
             const std::string r = takeReceipt(db, cashierText);
             const std::string s = floorVehicle.regnNo.toStdString();
             once(db,
                  "INSERT INTO RD_TAX (STATE_CD, RTO_CD, R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, "
                  "RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD) VALUES ('KA', 1, ?, 'Q', 'C', "
                  "2500, 0, ?, ?, ?, ?, ?, 58)",
                  s, r, today, today, today, cashierText);
             // TCR_NO carries the receipt number. The cancellation floor further down finds a
             // receipt's cleared period by that column.
             once(db,
                  "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, "
                  "TAX_OPT, OP_DT, DEAL_CD, PUR_CD) VALUES ('KA', 1, ?, ?, ?, ?, ?, 'Q', ?, ?, 58)",
                  s, today, today, r, today, today, cashierText);
             once(db,
                  "INSERT INTO RD_TAXPAID (STATE_CD, RTO_CD, RECP_NO, TAX, DRAFT_CD, CASH_AMT, PUR_CD) "
                  "VALUES ('KA', 1, ?, 2500, '', 2500, 58)",
                  r);
             db.exec("COMMIT");
         }});
    actions.append(
        {QStringLiteral("approval with number allotment and renumbering"), Goal::Counter, writes,
         [&] {
             // The program and the floor approve from two disjoint halves of the queue.
             if (!samples.pendingRegistration(receipt, number, 0, 2) ||
                 !samples.pendingRegistration(floorReceipt, floorNumber, 1, 2)) {
                 // When either half has run out, both receipts are cleared: the program's side
                 // then reports a failure and the floor returns at once. Unlike the actions that
                 // set nothingToTime, an empty queue counts as a failed run and so affects the
                 // return value.
                 receipt.clear();
                 floorReceipt.clear();
             }
         },
         [&] {
             return receipt.isEmpty() ? QStringLiteral("no registration waits")
                                      : counter.approval(receipt, number);
         },
         [&] {
             if (floorReceipt.isEmpty())
                 return;
             db.exec("BEGIN IMMEDIATE");
             once(db, "SELECT * FROM UP_MAST WHERE CAT = 'B'");
             std::string allotted;
             // Counts on until no owner has the number: after 42 it tries KA01ZZ0043 and, if that
             // is taken, KA01ZZ0044. The counter lives outside the function, so the next run goes
             // on from the number allotted here.
             do {
                 char text[32];
                 std::snprintf(text, sizeof text, "KA01ZZ%04lld", static_cast<long long>(++floorNumbers));
                 allotted = text;
             } while (once(db, "SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?", allotted) > 0);
             const std::string old = floorNumber.toStdString();
             // Matched by old number, purpose and receipt together, so other queue entries of the
             // same vehicle stay as they are.
             once(db,
                  "UPDATE VERIFY_DTLS SET REGN_NO = ?, VERIFIED_FLAG = 'Y', VERIFIED_BY = ?, VERIFIED_ON = ? "
                  "WHERE REGN_NO = ? AND PUR_CD = 19 AND RCPT_NO = ?",
                  allotted, kOfficer, today, old, floorReceipt);
             once(db, "UPDATE OWNER SET REGN_NO = ?, REGN_DT = ?, FIT_DT = ? WHERE REGN_NO = ?", allotted,
                  today, today, old);
             // The fee, tax, payment and clearance rows follow the owner to the new number. They
             // must change in the same transaction, or a reader could find the vehicle without its
             // history.
             for (const char *sql : {"UPDATE ACCOUNT SET A_REG_NO = ? WHERE A_REG_NO = ?",
                                     "UPDATE RD_TAX SET R_REG_NO = ? WHERE R_REG_NO = ?",
                                     "UPDATE RD_TAXPAID SET REGN_NO = ? WHERE REGN_NO = ?",
                                     "UPDATE TAX_CLEAR SET REGN_NO = ? WHERE REGN_NO = ?"})
                 once(db, sql, allotted, old);
             db.exec("COMMIT");
         }});
    // Nothing to prepare: the list is read over the whole queue and not for a drawn vehicle. The
    // same holds for the refresh tick and the day totals below.
    actions.append({QStringLiteral("approval queue list (ListTransactions)"), Goal::Counter, n, [] {},
                    [&] { return counter.approvalList(); },
                    [&] {
                        // A waiting row beside a decided one of its transaction is never
                        // offered: the list cannot do without that look.
                        once(db,
                             "SELECT DISTINCT T.A_DESC, V.* FROM VERIFY_DTLS V, TRANSACTION_MAST T WHERE " +
                                 kWaitingCase + " AND T.PUR_CD = V.PUR_CD AND T.SUB_CODE IN (0, 1, 2)");
                    }});
    actions.append({QStringLiteral("2-second refresh tick"), Goal::Counter, n, [] {},
                    [&] { return counter.refreshTick(); },
                    [&] {
                        once(db, "SELECT * FROM TAX_PARAMETER WHERE PARAM_CD = 8888");
                        once(db, "SELECT * FROM TAX_PARAMETER WHERE PARAM_CD = 7777");
                    }});
    actions.append(
        {QStringLiteral("cashier's day totals (getDayTotal)"), Goal::Counter, n, [] {},
         [&] { return counter.dayTotals(); },
         [&] {
             // Each statement takes the day first and the cashier second, which lets one loop bind
             // them all; a statement added here must keep that order.
             for (const char *sql :
                  {"SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_DT = ? AND DEAL_CD = ?",
                   "SELECT SUM(FEES + FINE) FROM FITNESS_FEE WHERE RECP_DT = ? AND DEAL_CD = ?",
                   "SELECT SUM(AMOUNT + FINE) FROM PMTFEE WHERE RECP_DT = ? AND DL_CD = ?",
                   "SELECT SUM(AMOUNT + FINE) FROM DL_FEE_DATA WHERE RECP_DT = ? AND DEAL_CD = ?",
                   "SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_DT = ? AND DEAL_CD = ?",
                   "SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE RECP_DT = ? AND DEAL_CD = ?",
                   "SELECT FLAG, SUM(AMOUNT) FROM TAX_DRAFT WHERE RECEIVED_DT = ? AND DEAL_CD = ? "
                   "GROUP BY FLAG",
                   "SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_DT = ? AND DEAL_CD = ? AND "
                   "DRAFT_CASH = 'O'",
                   "SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE RECP_DT = ? AND DEAL_CD = ? AND "
                   "DRAFT_CASH = 'O'",
                   "SELECT SUM(FEES + FINE) FROM ACCOUNT_CANCEL WHERE RECP_DT = ? AND DEAL_CD = ?"})
                 once(db, sql, today, cashierText);
         }});
    actions.append({QStringLiteral("start-up of a workstation to its login"), Goal::Counter,
                    std::max(n / 10, 5), [] {},
                    [&] {
                        // The trace hangs on one SQLite handle, so after a start-up it is attached
                        // again to the connection that is then open. Otherwise later runs of this
                        // action would go unwatched.
                        const QString failure = counter.startUp(options.office);
                        if (options.explain)
                            trace.attach();
                        return failure;
                    },
                    [&] {
                        // Made anew in each run, so that opening a connection is part of the floor
                        // as it is part of a start-up.
                        RawDb fresh(options.office);
                        fresh.exec("PRAGMA foreign_keys = ON");
                        once(fresh, "PRAGMA journal_mode = WAL");
                        for (const char *printCase : {"RCP", "SET", "VER"})
                            once(fresh, "SELECT * FROM PRINT_HEAD WHERE PNT_CASE = ?", printCase);
                        once(fresh, "SELECT INTERNAL_NAME FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuDwrs'");
                    }});
    // The statements the first measurement found over budget.
    actions.append(
        {QStringLiteral("pending-receipts list (getPendingReceipts)"), Goal::Statement, n, [] {},
         [&] { return counter.pendingReceipts(); },
         [&] {
             // UNION drops duplicates across both halves, so even this floor has to gather and
             // compare its rows before it is done.
             once(db,
                  "SELECT DISTINCT A.RECP_NO, A.A_REG_NO, A.PUR_CD, A.FEES, A.FLAG, T.A_DESC FROM ACCOUNT A, "
                  "TRANSACTION_MAST T WHERE A.FLAG IS NULL AND T.PUR_CD = A.PUR_CD UNION SELECT DISTINCT "
                  "O.OFF_RCPT_NO, O.VEH_NO, O.PUR_CD, O.OFF_RCPT_AMT, O.FLAG, T.A_DESC FROM OTH_OFF_PAYMENT "
                  "O, "
                  "TRANSACTION_MAST T WHERE O.FLAG IS NULL AND T.PUR_CD = O.PUR_CD");
         }});
    actions.append(
        {QStringLiteral("tax receipt cancellation (instrument-paid)"), Goal::Statement, writes,
         [&] {
             // Two receipts of different instruments: neither cancellation takes the other's.
             if (!samples.instrumentTaxReceipt(receipt, day) ||
                 !samples.instrumentTaxReceipt(floorReceipt, floorDay, receipt))
                 nothingToTime = QStringLiteral("the office holds no two tax receipts paid by different "
                                                "instruments");
         },
         [&] { return counter.taxReceiptCancellation(receipt, day); },
         [&] {
             // The whole cancellation is one transaction, since it moves rows between tables: a
             // stop halfway must not leave a receipt both live and cancelled, or in neither place.
             db.exec("BEGIN IMMEDIATE");
             const std::string r = floorReceipt.toStdString();
             once(db, "SELECT DRAFT_CASH FROM RD_TAX WHERE RECP_NO = ? AND RECP_DT = ?", r, floorDay);
             const QString list = textOf(db, "SELECT DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = ?", r);
             // Takes the second field of a comma-separated list that begins with a comma: from
             // ,57, it reads 57. A list without a comma gives 0.
             const qint64 code = list.section(QLatin1Char(','), 1, 1).toLongLong();
             // The receipts are gathered and the reading statement is closed before the loop,
             // because the loop deletes from the very table it reads.
             QStringList group;
             {
                 RawStatement linked(db, "SELECT RECP_NO FROM DRAFT_RECEIPT WHERE DRAFT_CD = ?");
                 linked.values(code);
                 while (linked.step())
                     group << linked.text(0);
             }
             // One instrument may have paid several receipts, and all of them are cancelled with
             // it.
             for (const QString &each : group) {
                 const std::string e = each.toStdString();
                 // No later period of its vehicle's tax stands on another receipt.
                 once(db,
                      "SELECT D.TCR_NO FROM TAX_CLEAR C JOIN TAX_CLEAR D ON D.REGN_NO = C.REGN_NO AND "
                      "D.PUR_CD = C.PUR_CD AND D.CLEAR_TO > C.CLEAR_TO WHERE C.TCR_NO = ? AND D.TCR_NO <> ?",
                      e, e);
                 // Copies the tax line before the deletes below remove it. RD_TAX.* is followed by
                 // five more values, so RD_TAX_CANCEL must have RD_TAX's columns in the same order
                 // and then exactly five of its own.
                 once(db,
                      "INSERT INTO RD_TAX_CANCEL SELECT RD_TAX.*, 'FLOOR', ?, ?, NULL, NULL FROM RD_TAX "
                      "WHERE RECP_NO = ?",
                      today, cashierText, e);
                 for (const char *sql :
                      {"DELETE FROM RD_TAX WHERE RECP_NO = ?", "DELETE FROM RD_TAXPAID WHERE RECP_NO = ?",
                       "DELETE FROM TAX_CLEAR WHERE TCR_NO = ?",
                       "DELETE FROM DRAFT_RECEIPT WHERE RECP_NO = ?"})
                     once(db, sql, e);
             }
             // The instrument is moved once, after the loop, since all the receipts of the group
             // share it. As with the tax lines, the copy must come before the delete, and the two
             // added values must match the target's last columns.
             once(db,
                  "INSERT INTO TAX_DRAFT_CANCEL SELECT TAX_DRAFT.*, ?, ? FROM TAX_DRAFT WHERE DRAFT_CD = ?",
                  today, cashierText, code);
             once(db, "DELETE FROM TAX_DRAFT WHERE DRAFT_CD = ?", code);
             db.exec("COMMIT");
         }});
    actions.append(
        {QStringLiteral("fitness look-up by receipt number"), Goal::Statement, n,
         [&] {
             // A read-only look-up, so program and floor can share the receipt. When none is
             // found, the loop skips the run before either side is timed.
             receipt = samples.fitnessReceipt();
             if (receipt.isEmpty())
                 nothingToTime = QStringLiteral("the office holds no fitness fee's receipt");
         },
         [&] { return counter.fitnessByReceipt(receipt); },
         [&] {
             once(db, "SELECT * FROM FITNESS_INFO WHERE FEE_RCPT_NO = ? AND FIT_RESULT = 'P'", receipt);
             once(db,
                  "SELECT * FROM FITNESS_INFO F, VERIFY_DTLS V WHERE F.FEE_RCPT_NO = V.RCPT_NO AND "
                  "F.FEE_RCPT_NO = ? AND V.PUR_CD = 11",
                  receipt);
         }});
    actions.append(
        {QStringLiteral("other-office payment by receipt number"), Goal::Statement, n,
         [&] {
             receipt = samples.otherOfficeReceipt();
             if (receipt.isEmpty())
                 nothingToTime = QStringLiteral("the office holds no road tax paid at another office");
         },
         [&] { return counter.otherOfficeByReceipt(receipt); },
         [&] { once(db, "SELECT * FROM OTH_OFF_PAYMENT WHERE RECP_NO = ? AND PUR_CD = 58", receipt); }});
    actions.append(
        {QStringLiteral("other-office payments of a number as people mean it"), Goal::Statement, n,
         [&] {
             number = samples.otherOfficeNumber();
             if (number.isEmpty())
                 nothingToTime = QStringLiteral("the office holds no road tax paid at another office");
         },
         [&] { return counter.otherOfficeByNumber(number); },
         [&] {
             // Folded with the program's own function, so that the floor's key has the form the
             // program would look for. The folding is inside the floor's time.
             const QString folded = ReceiptNumber::folded(number);
             once(db,
                  "SELECT RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO, OFF_RCPT_AMT FROM OTH_OFF_PAYMENT WHERE "
                  "OFF_RCPT_FOLDED = ? AND PUR_CD = 58 AND RECP_NO IS NOT NULL",
                  folded);
             // Cancelled payments are looked up too, by the same folded number.
             once(db,
                  "SELECT RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO, OFF_RCPT_AMT FROM OTH_OFF_PAYMENT_CANCEL "
                  "WHERE OFF_RCPT_FOLDED = ? AND PUR_CD = 58 AND RECP_NO IS NOT NULL",
                  folded);
         }});
    actions.append({QStringLiteral("audio/video fee check of a vehicle with audio fitted"), Goal::Statement,
                    n, [&] { v = samples.vehicleWhere([](const VehicleSample &s) { return s.audio; }); },
                    [&] { return counter.audioVideoFee(v); },
                    [&] {
                        // The same vehicle as the program's: its owner row, then the latest end of
                        // a paid period for purpose 81.
                        once(db, "SELECT * FROM OWNER WHERE REGN_NO = ?", v.regnNo);
                        once(db,
                             "SELECT MAX(TO_DATE) FROM ACCOUNT_FEE_PERIOD WHERE REGN_NO = ? AND PUR_CD = 81",
                             v.regnNo);
                    }});
    actions.append({QStringLiteral("pending receipts of a vehicle (chkPendingTransactionForRegn)"),
                    Goal::Statement, n, anyVehicle, [&] { return counter.pendingOfVehicle(v); },
                    [&] {
                        // An entry counts as waiting both when the flag was never set and when it
                        // is N; a comparison with N alone would miss the null ones.
                        once(
                            db,
                            "SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND (VERIFIED_FLAG IS NULL OR "
                            "VERIFIED_FLAG = 'N')",
                            v.regnNo);
                        once(db, "SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND FLAG IS NULL", v.regnNo);
                    }});

    // The office as the run found it (the run itself adds receipts and vehicles).
    const OfficeCount office = OfficeCount::of(db);
    out << "Office " << options.office << ": " << office.text() << "\n" << Qt::flush;

    QList<Result> results;
    bool allDone = true;
    for (const Action &action : actions) {
        // An empty filter is contained in every name, so without one all the actions run.
        if (!action.name.contains(options.only, Qt::CaseInsensitive))
            continue;
        if (options.explain) {
            // Attached for each action, because the connection may have been reopened since the
            // last one. The action's name must be set before its first statement, or the times
            // would be filed under the previous action.
            trace.attach();
            trace.setAction(action.name);
        }
        Result r;
        r.name = action.name;
        r.goal = action.goal;
        std::vector<double> program;
        std::vector<double> floor;
        // A fifth of the iterations, at most 20: 1000 give 20 warm-up runs, 50 give 10 and 5 give
        // 1. They run in full but their times are dropped.
        const int warmUp = std::min(20, action.iterations / 5);
        samples.startOver();
        for (int i = 0; i < action.iterations + warmUp; ++i) {
            nothingToTime.clear();
            // Outside both timings, so the cost of drawing samples falls on neither side.
            action.prepare();
            if (!nothingToTime.isEmpty()) {
                // Keeps the first reason and counts the rest. The run is not made up for, so the
                // printed n can be lower than the iterations asked for.
                if (r.notTimed++ == 0)
                    r.whyNotTimed = nothingToTime;
                continue;
            }
            // Program and floor take turns at going first, so that neither
            // always finds the pages the other has just read.
            QString failure;
            double programMs = 0;
            double floorMs = 0;
            // Even runs give true, false and let the program go first; odd runs give false, true
            // and start with the floor.
            for (const bool programTurn : {i % 2 == 0, i % 2 != 0}) {
                const auto start = SteadyClock::now();
                if (programTurn) {
                    failure = action.program();
                    // Read before the trace is told, so the trace's bookkeeping stays out of the
                    // figure. The run is noted during warm-up as well, since the trace has
                    // gathered those statements too.
                    programMs = millisecondsSince(start);
                    if (options.explain)
                        trace.noteRun(programMs);
                } else {
                    action.floor();
                    floorMs = millisecondsSince(start);
                }
            }
            // A failed run drops the floor's time along with the program's, so both medians rest
            // on the same runs. A failure during warm-up counts as well.
            if (!failure.isEmpty()) {
                if (r.failures++ == 0)
                    r.firstFailure = failure;
                continue;
            }
            if (i >= warmUp) {
                program.push_back(programMs);
                floor.push_back(floorMs);
            }
        }
        // Undoes the offset of the new-vehicle action, so the next action works at the real time
        // again.
        rt::Clock::reset();
        clockAhead = 0;
        r.program = summarise(program);
        r.floor = summarise(floor);
        // A program median of 6 ms over a floor of 2.5 ms gives 2.40. With no floor time the ratio
        // is 0, which avoids a division by zero.
        r.ratio = r.floor.median > 0 ? r.program.median / r.floor.median : 0;
        // An action the office held nothing for has met no goal: it was not timed.
        r.met = r.failures == 0 && r.program.count > 0 && r.program.median < 25.0 && r.ratio <= 3.0 &&
                (r.goal != Goal::LookUp || r.program.median < 1.0);
        // Only failures count here: a missed goal or a run that was not timed leaves the result
        // alone.
        allDone = allDone && r.failures == 0;
        results.append(r);
        out << QStringLiteral("%1  median %2 ms  p95 %3 ms  floor %4 ms  ratio %5%6%7\n")
                   .arg(r.name, -62)
                   .arg(r.program.median, 8, 'f', 3)
                   .arg(r.program.p95, 8, 'f', 3)
                   .arg(r.floor.median, 8, 'f', 3)
                   .arg(r.ratio, 5, 'f', 2)
                   .arg(r.failures ? QStringLiteral("  FAILED %1x: %2").arg(r.failures).arg(r.firstFailure)
                                   : QString())
                   .arg(r.notTimed ? QStringLiteral("  not timed %1x: %2").arg(r.notTimed).arg(r.whyNotTimed)
                                   : QString())
            << Qt::flush;
    }
    // Removes the hook but keeps what was gathered, so the report at the end still has its
    // figures.
    trace.detach();

    // The table, when --only left a counter action to time.
    if (!results.isEmpty())
        out << "\n| Action | n | median ms | p95 ms | floor median ms | ratio | goal |\n"
               "|---|---:|---:|---:|---:|---:|---|\n";
    // Counter and statement actions are held to the same limit of 25 ms; only a look-up must also
    // stay under 1 ms.
    for (const Result &r : results) {
        const QString goal = r.goal == Goal::LookUp ? QStringLiteral("< 1 ms, ratio <= 3")
                                                    : QStringLiteral("< 25 ms, ratio <= 3");
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 %8 |\n")
                   .arg(r.name)
                   .arg(r.program.count)
                   .arg(r.program.median, 0, 'f', 3)
                   .arg(r.program.p95, 0, 'f', 3)
                   .arg(r.floor.median, 0, 'f', 3)
                   .arg(r.ratio, 0, 'f', 2)
                   .arg(r.met ? QStringLiteral("met") : QStringLiteral("MISSED"), goal);
    }

    QJsonArray rows;
    EndOfDayOptions endOfDay;
    endOfDay.office = options.office;
    // Between 3 and 5 runs: 10 iterations give 3, 800 give 4, and 1000 or more give 5.
    endOfDay.runs = std::clamp(n / 200, 3, 5);
    endOfDay.only = options.only;
    QJsonArray endOfDayRows;
    // The call stands on the left of &&, so the end-of-day run takes place even when a counter
    // action has failed.
    allDone = endOfDayRun(endOfDay, db, trace, out, endOfDayRows) && allDone;

    // The JSON.
    for (const Result &r : results) {
        rows.append(
            QJsonObject{{QStringLiteral("action"), r.name},
                        {QStringLiteral("kind"), r.goal == Goal::LookUp    ? QStringLiteral("look-up")
                                                 : r.goal == Goal::Counter ? QStringLiteral("counter")
                                                                           : QStringLiteral("statement")},
                        {QStringLiteral("n"), qint64(r.program.count)},
                        {QStringLiteral("median_ms"), r.program.median},
                        {QStringLiteral("p95_ms"), r.program.p95},
                        {QStringLiteral("max_ms"), r.program.max},
                        {QStringLiteral("floor_median_ms"), r.floor.median},
                        {QStringLiteral("floor_p95_ms"), r.floor.p95},
                        {QStringLiteral("ratio"), r.ratio},
                        {QStringLiteral("failures"), r.failures},
                        {QStringLiteral("first_failure"), r.firstFailure},
                        {QStringLiteral("not_timed"), r.notTimed},
                        {QStringLiteral("why_not_timed"), r.whyNotTimed},
                        {QStringLiteral("goal_met"), r.met}});
    }
    // The vehicle and receipt counts were taken before the first action, so they leave out what
    // this run added.
    const QJsonObject document{{QStringLiteral("office"), options.office},
                               {QStringLiteral("vehicles"), office.vehicles},
                               {QStringLiteral("receipt_lines"), office.receiptLines},
                               {QStringLiteral("machine"), QSysInfo::machineHostName() + QStringLiteral(" ") +
                                                               QSysInfo::prettyProductName()},
                               {QStringLiteral("date"), QDateTime::currentDateTime().toString(Qt::ISODate)},
                               {QStringLiteral("actions"), rows},
                               {QStringLiteral("end_of_day"), endOfDayRows}};
    // Without a path of its own the file goes beside the office, under the office's name with
    // .run.json added. Opening it with Truncate replaces the result of an earlier run there.
    const QString jsonPath =
        options.jsonPath.isEmpty() ? options.office + QStringLiteral(".run.json") : options.jsonPath;
    QFile json(jsonPath);
    if (json.open(QIODevice::WriteOnly | QIODevice::Truncate))
        json.write(QJsonDocument(document).toJson());
    out << "\nJSON: " << jsonPath << "\n";

    // Must come before the workstation is closed: the plans are made on the program's connection,
    // where its temporary tables exist.
    if (options.explain)
        trace.report(db, out);
    closeWorkstation();
    return allDone ? 0 : 1;
}

} // namespace bench
