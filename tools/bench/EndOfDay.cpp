// The end of the day timed. Each action runs a few times on the office as it
// stands, beside its floor: the reads it cannot do without, in their indexed
// form, straight on the engine. Then once more while a counter saves a fee
// every few milliseconds on a connection of its own (the longest of those
// saves is what a counter waits meanwhile), and, for an action that shows
// progress and runs past a second, once more with Cancel pressed after one
// second.
#include "EndOfDay.h"

#include "BenchDb.h"
#include "OfficeMaker.h"
#include "StatementTrace.h"
#include "Stats.h"

#include "common/globals.h"
#include "regentry/forms/frmAprovPending.h"
#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"
#include "reports/DateWiseReport.h"
#include "reports/DynamicQuery.h"
#include "reports/forms/frmREGN_Search.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "statements/AccountStatement.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <thread>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Reads the steady clock, which a change of the system time does not move, and keeps the fraction:
// a span of 1500 microseconds comes back as 1.5.
double msSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Year, month, day with leading zeros, such as 2024-03-05, so that the text order is the order of
// the days; the range conditions of the statements below compare these texts.
std::string iso(const QDate &day)
{
    return day.toString(Qt::ISODate).toStdString();
}

// The progress an action shows, as the bench sees it: the longest stretch
// without a sign of life, and Cancel pressed once a given time has passed.
class Watch
{
public:
    // A negative time means Cancel is never pressed: the callback tests for zero or more first.
    // The plain timed runs use this default.
    explicit Watch(double cancelAfterMs = -1) : m_cancelAfter(cancelAfterMs) {}

    // The function returned holds a pointer to this Watch, so the Watch must outlive the action it
    // is handed to and stay where it is. True tells the action to go on, false to stop.
    Progress callback()
    {
        // The number the action reports is ignored. Only the moment of the call counts, as a sign
        // of life.
        return [this](int) {
            const double now = msSince(m_start);
            // The first gap is measured from the construction of the Watch, as m_last starts at 0.
            // Work before the first call therefore counts as quiet time.
            m_longestQuiet = std::max(m_longestQuiet, now - m_last);
            m_last = now;
            ++m_calls;
            // Cancel is answered at the first call at or after the set time, and once only, since
            // m_cancelledAt is then no longer negative. With 1000 set and calls at 400 and 1300,
            // the second call returns false and 1300 is kept as the moment of Cancel. An action
            // that calls again after that is told to go on.
            if (m_cancelAfter >= 0 && now >= m_cancelAfter && m_cancelledAt < 0) {
                m_cancelledAt = now;
                return false;
            }
            return true;
        };
    }
    // The action has returned.
    void finish()
    {
        // The stretch from the last call to the return counts too. An action that reports until
        // 300 ms and returns at 1500 ms was quiet for 1200 ms, which the callback alone would not
        // show.
        const double now = msSince(m_start);
        m_longestQuiet = std::max(m_longestQuiet, now - m_last);
        m_total = now;
    }
    int calls() const { return m_calls; }
    // Complete only after finish(), which adds the last stretch; total() stays 0 until then.
    double longestQuiet() const { return m_longestQuiet; }
    // Ask this before stopTime(): without a Cancel the -1 of m_cancelledAt would be subtracted and
    // the result would mean nothing.
    bool cancelled() const { return m_cancelledAt >= 0; }
    // From Cancel to the action's return.
    double stopTime() const { return m_total - m_cancelledAt; }
    double total() const { return m_total; }

private:
    // The clock starts with the object, so a Watch is made directly before its action runs.
    // Anything placed between the two would be counted as the action's time.
    SteadyClock::time_point m_start = SteadyClock::now();
    double m_cancelAfter;
    double m_last = 0;
    double m_longestQuiet = 0;
    // Negative means Cancel has not been pressed; a time of 0 or more is the moment it was.
    double m_cancelledAt = -1;
    double m_total = 0;
    int m_calls = 0;
};

// A counter saving a fee line every few milliseconds, as a cashier's
// workstation does, while an action runs: a process of its own (--counter-probe),
// so that it waits for the office's write lock as another workstation waits,
// never inside the bench's own process. It says "ready" once its first save is
// done, saves until its input is closed, then prints its figures.
class CounterProbe
{
public:
    // Returns only when the counter has finished its first save or has failed to, so an action
    // started after the constructor runs beside a counter already at work. A failed start is kept
    // in failure() and not thrown.
    CounterProbe(const QString &office, const QString &cashier)
    {
        // Keeps what the process writes to its error output apart from the lines read here, where
        // a stray text would be taken for "ready" or for the figures.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--counter-probe"), office, cashier});
        const QByteArray first = line();
        // A counter that fails before its first save prints its closing line in place of "ready".
        // That line goes through reportOf, which draws the failure text from it.
        if (first != "ready")
            m_failure = first.isEmpty() ? QStringLiteral("the counter did not start") : reportOf(first);
    }
    // Covers the ways out on which stop() was not called. After an earlier stop() the process is
    // no longer running and the second call returns at once.
    ~CounterProbe() { stop(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Closing the input is the signal to stop: the watcher thread of counterProbe reads end of
        // file and ends the loop of saves.
        m_process.closeWriteChannel();
        // The figures are read before the wait for the process to end, as the counter prints them
        // once its last save is over and then exits.
        const QByteArray last = line();
        // A process that does not end in time is killed, so that no counter goes on saving into
        // the office while the next action is timed.
        if (!m_process.waitForFinished(kWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
        // A failure found at the start is kept, being the cause; the closing line is examined only
        // when there was none.
        if (m_failure.isEmpty())
            m_failure =
                last.isEmpty() ? QStringLiteral("the counter stopped without its figures") : reportOf(last);
    }
    // Runs from asking for the write lock to the end of the commit, so it includes the wait that
    // longestWait() gives separately.
    double longestSave() const { return m_longestSave; }
    double longestWait() const { return m_longestWait; } // for the write lock
    int saves() const { return m_saves; }
    const QString &failure() const { return m_failure; }

private:
    // The limit of each single wait, not of the whole conversation: every arrival of data in
    // line() starts it anew.
    static constexpr int kWaitMs = 60000;

    // The next line the counter prints, without its end; what it left when it
    // ended first, or nothing.
    QByteArray line()
    {
        // Goes on while only part of a line has come, and ends on a whole line, on the end of the
        // process or on a wait that ran out.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(kWaitMs)) {
        }
        return (m_process.canReadLine() ? m_process.readLine() : m_process.readAll()).trimmed();
    }
    // "done, saves, longest wait, longest save, failure": the failure, if any.
    QString reportOf(const QByteArray &text)
    {
        // The fields are separated by tabs, in the order counterProbe prints them. For "done",
        // 120, 3.500, 9.250 and an empty last field, 120 saves are kept, a longest wait of 3.5 ms,
        // a longest save of 9.25 ms, and the empty text returned means no failure. A missing field
        // reads as empty, and so as 0.
        const QList<QByteArray> f = text.split('\t');
        if (f.value(0) != "done")
            return QString::fromUtf8(text);
        m_saves = f.value(1).toInt();
        m_longestWait = f.value(2).toDouble();
        m_longestSave = f.value(3).toDouble();
        return QString::fromUtf8(f.value(4));
    }

    QProcess m_process;
    double m_longestSave = 0;
    double m_longestWait = 0;
    int m_saves = 0;
    QString m_failure;
};

// The actions are built by listing the values in the order of these members, so a member added or
// moved here changes what every entry of endOfDayRun means.
struct EndOfDayAction
{
    QString name;
    // The goal is missed when the median of the timed runs reaches it, not only when it passes it.
    double goalMs = 1000;
    // When false, the program is handed an empty Progress, no Cancel is tried, and a run of a
    // second or more counts against the action.
    bool showsProgress = false;
    // Answers an empty text when done, or else what went wrong. An exception is turned into such a
    // text by runProgram.
    std::function<QString(const Progress &)> program;
    std::function<void()> floor;
    // Once before the runs, untimed: a screen opened as its user opens it
    // before the first case, each run then being one case.
    std::function<void()> open = [] {};
};

// One action's figures, gathered over the timed runs, the run beside the counter and the Cancel
// run. They are printed as each action ends and once more in the table and the JSON.
struct Result
{
    QString name;
    double goalMs = 0;
    Summary program;
    Summary floor;
    // The program's median over the floor's: 300 ms against 100 ms gives 3. It stays 0 when the
    // floor's median is 0, as there is nothing to divide by.
    double ratio = 0;
    double lockHold = 0;    // the longest the program held the write lock
    double counterWait = 0; // a counter's longest wait for the write lock meanwhile
    double counterSave = 0; // and its longest save
    int counterSaves = 0;
    QString progress;
    QString cancel;
    // Counts the timed runs and the run beside the counter. What the Cancel run answers is not
    // counted.
    int failures = 0;
    QString firstFailure;
    // The reasons the goal was not met, in words. An empty list is what the table calls met and
    // the JSON writes as goal_met.
    QStringList missed;
};

// Two decimals below ten and none from ten on: 3.14159 becomes 3.14 and 12.6 becomes 13.
QString ms(double value)
{
    return QString::number(value, 'f', value < 10 ? 2 : 0);
}

QString failureOf(const std::exception &error)
{
    // The program's own error type carries its text in description(); for other exceptions what()
    // is taken.
    if (const auto *known = dynamic_cast<const qv::Error *>(&error))
        return known->description();
    return QString::fromUtf8(error.what());
}

// ---- The statement's floor -----------------------------------------------------

// Each fee receipt's instruments (REG_DRAFT), then every instrument once,
// those of the tax lines (already in instruments) with them.
void readInstruments(RawDb &db, const QSet<QString> &receipts, QSet<qint64> &instruments)
{
    // DRAFT_CD holds several instrument codes in one text, separated by commas: "12,15" adds 12
    // and 15 to the set. The set drops a code met before, so an instrument shared by two receipts
    // is read once in the second loop.
    RawStatement paid(db, "SELECT DRAFT_CD, CASH_AMT FROM REG_DRAFT WHERE RCPT_NO = ?");
    for (const QString &receipt : receipts) {
        paid.bind(1, receipt);
        while (paid.step())
            for (const QString &code : paid.text(0).split(QLatin1Char(','), Qt::SkipEmptyParts))
                instruments.insert(code.toLongLong());
        // The statement is prepared once and reused; it is reset after its rows are read so that
        // the next receipt can be bound.
        paid.reset();
    }
    RawStatement draft(db, "SELECT * FROM TAX_DRAFT WHERE DRAFT_CD = ?");
    // Must follow the loop above, which completes the set. The codes the caller had already put in
    // are read here as well.
    for (const qint64 code : instruments) {
        draft.bind(1, code);
        while (draft.step())
            draft.touchRow();
        draft.reset();
    }
}

// The lines of the range from every source, each vehicle's name, chassis and
// class once, each instrument once, and the account heads.
void statementFloor(RawDb &db, const std::string &cashier, const std::string &from, const std::string &to)
{
    // Filled by the line statements and used after them: the vehicles for the owner look-ups, the
    // receipts and instruments for readInstruments. As sets they make each look-up happen once,
    // however many lines name the same key.
    QSet<QString> vehicles;
    QSet<QString> receipts;
    QSet<qint64> instruments;
    // An empty cashier means all cashiers. The condition and the third bind in the lambda below
    // depend on the same test, so placeholders and bound values agree in number.
    const std::string byCashier = cashier.empty() ? "" : " AND DEAL_CD = ?";
    // Runs one line statement and collects keys from it. The three numbers are column positions in
    // that statement, counted from 0, and -1 says that no such key is taken from it; a change in a
    // column list must be matched there.
    const auto lines = [&](const std::string &sql, int vehicle, int receipt, int codes) {
        RawStatement rows(db, sql);
        // Every statement passed in must therefore have the two ends of the range as its first
        // placeholders and the cashier, if there is one, as its third.
        rows.bind(1, from).bind(2, to);
        if (!cashier.empty())
            rows.bind(3, cashier);
        while (rows.step()) {
            rows.touchRow();
            if (vehicle >= 0)
                vehicles.insert(rows.text(vehicle));
            if (receipt >= 0)
                receipts.insert(rows.text(receipt));
            if (codes >= 0)
                for (const QString &code : rows.text(codes).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    instruments.insert(code.toLongLong());
        }
    };
    // Column 0 feeds the owner look-ups and column 1 the search for instruments in REG_DRAFT.
    lines("SELECT A_REG_NO, RECP_NO, FEES, FINE, PUR_CD, DEAL_CD FROM ACCOUNT WHERE RECP_DT BETWEEN ? AND ?" +
              byCashier,
          0, 1, -1);
    // These lines bring the chassis, name and class with them, so no vehicle is noted for the
    // OWNER look-up.
    lines(
        "SELECT F_REG_NO, RECP_NO, CHASI_NO, FEES, FINE, APPL_NAME, VH_CLASS, DEAL_CD FROM FITNESS_FEE WHERE "
        "RECP_DT BETWEEN ? AND ?" +
            byCashier,
        -1, -1, -1);
    // The tax lines, and the break-ups of their receipts (which no column
    // pairs with a line), each once.
    for (const char *table : {"RD_TAX", "ARD_TAX"}) {
        // The name of the break-up table is the tax table's with PAID added, RD_TAX giving
        // RD_TAXPAID. The range is tested in a subquery of receipts, so a receipt of three tax
        // lines still yields each of its break-up rows once, where a join would yield it three
        // times. Column 2 holds the instrument codes.
        lines(std::string("SELECT P.RECP_NO, P.PUR_CD, P.DRAFT_CD, P.CASH_AMT, P.SURCHARGE FROM ") + table +
                  "PAID P WHERE P.RECP_NO IN (SELECT T.RECP_NO FROM " + table +
                  " T WHERE T.RECP_DT BETWEEN ? AND ?" + (cashier.empty() ? "" : " AND T.DEAL_CD = ?") + ")",
              -1, -1, 2);
        lines(std::string("SELECT T.R_REG_NO, T.RECP_NO, T.DRAFT_CASH, T.PUR_CD, T.TAX_FROM, T.TAX_UPTO, "
                          "T.TAX_AMT, T.FINE, T.DEAL_CD FROM ") +
                  table + " T WHERE T.RECP_DT BETWEEN ? AND ?" +
                  (cashier.empty() ? "" : " AND T.DEAL_CD = ?"),
              0, -1, -1);
    }
    // The cashier's column is DL_CD in this table, so the shared byCashier text, which names
    // DEAL_CD, cannot be used.
    lines("SELECT VEH_NO, RECP_NO, AMOUNT, FINE, FEE_PUR, DL_CD FROM PMTFEE WHERE "
          "RECP_DT BETWEEN ? AND ?" +
              std::string(cashier.empty() ? "" : " AND DL_CD = ?"),
          -1, -1, -1);
    for (const char *table : {"ACCOUNT_CANCEL", "RD_TAX_CANCEL", "FITNESS_FEE_CANCEL"})
        lines(std::string("SELECT RECP_NO, DEAL_CD FROM ") + table + " WHERE RECP_DT BETWEEN ? AND ?" +
                  byCashier,
              -1, -1, -1);
    // Set apart from the three cancellation tables above for the same reason: its cashier column
    // is DL_CD.
    lines("SELECT RECP_NO, DL_CD FROM PMTFEE_CANCEL WHERE RECP_DT BETWEEN ? AND ?" +
              std::string(cashier.empty() ? "" : " AND DL_CD = ?"),
          -1, -1, -1);
    {
        // Reads by registration number after all lines are in, so a vehicle with many lines in a
        // month costs one look-up.
        RawStatement owner(db, "SELECT O_NAME, CHASI_NO, VH_CLASS FROM OWNER WHERE REGN_NO = ?");
        for (const QString &vehicle : vehicles) {
            owner.bind(1, vehicle);
            while (owner.step())
                owner.touchRow();
            owner.reset();
        }
    }
    // Comes after the tax break-ups, whose codes are already in the set, so that an instrument
    // found both there and in REG_DRAFT is read a single time.
    readInstruments(db, receipts, instruments);
    once(db, "SELECT * FROM ACTION_HEAD_DESC ORDER BY HEAD_CODE");
    once(db, "SELECT PUR_CD, A_HEAD, ACCT_TYPE FROM ACTION_HEAD");
    once(db, "SELECT PUR_CD, A_DESC FROM TRANSACTION_MAST");
    once(db, "SELECT CLASS_CD, CL_DESC FROM VHCLASS_CD");
}

// The permit fee lines of the range, each line's holder, application and
// register row once, each instrument once, and the account heads.
void permitStatementFloor(RawDb &db, const std::string &from, const std::string &to)
{
    // A line goes by its vehicle or, when it has none yet, by its receipt. The two sets keep these
    // keys apart because they are looked up in different tables.
    QSet<QString> vehicles;
    QSet<QString> applications;
    QSet<QString> receipts;
    {
        RawStatement lines(db,
                           "SELECT VEH_NO, RECP_NO, AMOUNT, FINE, FEE_PUR, PCODE, DL_CD FROM PMTFEE WHERE "
                           "RECP_DT BETWEEN ? AND ?");
        lines.values(from, to);
        while (lines.step()) {
            lines.touchRow();
            // "A/F" stands in the vehicle column of a line whose holder is found through its
            // application. For such a line the receipt number goes into the applications and is
            // looked up in PMTFEE_ADV; any other value is taken as the vehicle's number, with the
            // blanks around it removed.
            const QString vehicle = lines.text(0).trimmed();
            (vehicle == QLatin1String("A/F") ? applications : vehicles)
                .insert(vehicle == QLatin1String("A/F") ? lines.text(1) : vehicle);
            receipts.insert(lines.text(1));
        }
    }
    once(db, "SELECT RECP_NO, DL_CD FROM PMTFEE_CANCEL WHERE RECP_DT BETWEEN ? AND ?", from, to);
    // MIN gives one row for each vehicle, however many permits it has in OWNER_PERMIT.
    RawStatement holder(db, "SELECT MIN(O_NAME) FROM OWNER_PERMIT WHERE REGN_NO = ?");
    RawStatement owner(db, "SELECT O_NAME, VH_CLASS FROM OWNER WHERE REGN_NO = ?");
    RawStatement application(db, "SELECT APPL_NAME, VH_CLASS FROM PMTFEE_ADV WHERE RECP_NO = ?");
    // Runs one prepared look-up over a set of keys, reading every row it finds. The statement must
    // have the key as its only placeholder.
    const auto each = [](RawStatement &look, const QSet<QString> &keys) {
        for (const QString &key : keys) {
            look.bind(1, key);
            while (look.step())
                look.touchRow();
            look.reset();
        }
    };
    each(holder, vehicles);
    each(owner, vehicles);
    each(application, applications);
    // Starts empty, as the permit lines carry no instrument codes; readInstruments finds them all
    // through the receipts.
    QSet<qint64> instruments;
    readInstruments(db, receipts, instruments);
    once(db, "SELECT * FROM ACTION_HEAD_DESC ORDER BY HEAD_CODE");
    once(db, "SELECT PUR_CD, A_HEAD, ACCT_TYPE FROM ACTION_HEAD");
}

// The register's columns a report or a search lists, with the descriptions joined.
const std::string kListed =
    "SELECT a.REGN_NO, a.REGN_DT, a.FIT_DT, e.CL_DESC, e.CLASS_TYPE, d.DESCP, f.DESCRIPTION, a.LD_WT, "
    "a.TAX_OPT, "
    "a.O_NAME, a.ADD1, a.ADD2, a.CITY, a.PINCODE, g.ODESC, h.DEALER, i.M_NAME, j.BDESC, k.REGDESC, "
    "a.UNLD_WT, "
    "a.SEAT_CAP, a.STAND_CAP, a.CUBIC_CAP, a.WHEELBASE, a.NO_CYL, a.HP, a.MAKER_MODEL, a.CHASI_NO, a.ENG_NO, "
    "a.VCH_CATG";
// Belongs to the column list above: the letters d to k name the same tables in both. The joins are
// outer joins, so a vehicle whose code has no description is still listed. The column list ends
// without a FROM so that a floor can add a column of its own before it.
const std::string kDescriptions =
    " LEFT JOIN FUEL d ON a.FUEL = d.CODE LEFT JOIN VHCLASS_CD e ON a.VH_CLASS = "
    "e.CLASS_CD LEFT JOIN VEH_NORMS f ON a.NORMS = f.CODE LEFT JOIN OWCODE g ON "
    "a.OWNER_CD = g.CODE LEFT JOIN DEALER h ON a.DEALER_CD = h.DEALER_CD LEFT JOIN "
    "MAKER i ON a.MAKER = i.M_CODE LEFT JOIN BD_TYPE j ON a.BODY_TP = j.CODE LEFT "
    "JOIN REGN_TYPE k ON a.REGN_TYPE = k.CODE";

// ---- The program's side -------------------------------------------------------------

QString dynamicDetail(const DynamicQuery::Criteria &criteria, const Progress &progress)
{
    // Taken once, so that the reading and the date printed on the report agree even when a run
    // passes midnight.
    const QDate today = rt::Clock::today();
    DynamicQuery::DetailRows read = DynamicQuery::detailRows(criteria, today, progress);
    // Past the number of vehicles the screen states, the reading stops as the
    // screen's does, and that is what is timed.
    if (read.end != DynamicQuery::ReadEnd::Complete)
        return {};
    // A finished reading without rows is a failure, because the time of an empty report would say
    // nothing about the work.
    if (read.rows.count() == 0)
        return QStringLiteral("no vehicle meets the criterion");
    // The report is filled and then dropped. Filling it is part of what is timed, and the rows are
    // moved in since nothing needs them afterwards.
    const report::Report filled = DynamicQuery::fillDetail(DynamicQuery::criteriaText(criteria, {}),
                                                           std::move(read.rows), rt::formatDate(today), {});
    return {};
}

QString dynamicClassWise(const DynamicQuery::Criteria &criteria, const Progress &progress)
{
    std::optional<report::RowSource> rows =
        DynamicQuery::classWiseRows(criteria, rt::Clock::today(), progress);
    // No row source at all ends the run without a failure; a source with no rows in it is reported
    // as one just below.
    if (!rows)
        return {};
    if (rows->count() == 0)
        return QStringLiteral("no vehicle meets the criterion");
    // As in the detail report, the result is built for its cost alone and let go.
    const report::Report filled =
        DynamicQuery::fillClassWise(DynamicQuery::criteriaText(criteria, {}), std::move(*rows));
    return {};
}

// The advance search with one condition, its rows read and walked as the screen reads and walks them.
// A list of defaulters may well be empty; a search of the register finds something.
QString advanceSearch(const clsRegistration::SearchCondition &condition,
                      clsRegistration::SearchList list = clsRegistration::SearchList::Register)
{
    // The same list is asked of the search and read from each row, so the two cannot differ.
    const QStringList &columns = frmREGN_Search::listedColumns();
    int found = 0;
    // Each row is counted in the loop's step, after all its columns have been fetched. The texts
    // are dropped, but fetching them belongs to the work timed.
    for (db::RowReader rows = clsRegistration().SearchRegistrationRows(list, {condition}, columns);
         rows.next(); ++found)
        for (const QString &column : columns)
            (void)rows.text(column);
    return found > 0 || list == clsRegistration::SearchList::TaxDefaulters
               ? QString()
               : QStringLiteral("the search found nothing");
}

// A receipt number typed into the open screen and left: its status and challans.
QString receiptStatus(frmTR_ReceiptStatus &screen, const QString &receipt)
{
    // The same screen serves every run, so each one begins with what the previous receipt left on
    // it, as for a user who types one number after another.
    screen.txtRcptNo->setText(receipt);
    screen.showReceipt();
    return screen.lstRcptStatus->topLevelItemCount() > 0 ? QString() : QStringLiteral("no status shown");
}

QString approvalList(int purpose)
{
    // The screen works from these globals, so they are set for its lifetime and put back after it.
    const QString savedMode = gstrApproveMode;
    const QString savedUser = gstrUserId;
    gstrApproveMode = QStringLiteral("R");
    gstrUserId = kOfficer;
    QString failure;
    {
        // The inner block destroys the screen before the globals are restored, so it sees the
        // officer's values to its end.
        frmAprovPending screen;
        // The purpose is written with three digits, 19 as 019, and an entry of the list is
        // recognised by its text ending in them. Without the zeros, 19 would also match an entry
        // ending in 119.
        const QString code = QStringLiteral("%1").arg(purpose, 3, 10, QLatin1Char('0'));
        int item = -1;
        for (int i = 0; i < screen.cboTrans->count(); ++i)
            if (screen.cboTrans->itemText(i).endsWith(code))
                item = i;
        // Choosing nothing would leave the screen on whatever purpose it opened with and time the
        // wrong list, so a missing entry is reported.
        if (item < 0) {
            failure = QStringLiteral("the approval list offers no purpose %1").arg(purpose);
        } else {
            screen.cboTrans->setCurrentIndex(item);
            screen.callRefresh();
            // The purpose was picked for having waiting cases, so an empty list means the action
            // did not do the work to be timed.
            if (screen.lstPendingcases->topLevelItemCount() == 0)
                failure = QStringLiteral("the approval list is empty");
        }
    }
    gstrApproveMode = savedMode;
    gstrUserId = savedUser;
    return failure;
}

} // namespace

// Builds the statement's lines in working tables under a run name of its own, reads them back, and
// drops them. Each way out after the build drops them, whether it ends in an error text, an
// exception or success, so that repeated runs do not pile up.
QString accountStatement(const QString &cashier, const QDate &from, const QDate &to, const Progress &progress,
                         StatementParts parts)
{
    // True switches on every part the calls below choose by it. For the permit fees alone only the
    // one part flag that is fixed at true remains.
    const bool all = parts == StatementParts::All;
    clsCheck check;
    // The key that ties the steps together: the build, the reading of lines and heads and the
    // dropping must all be given the same run.
    const QString run = clsCheck::newStatementRun();
    const QString fromText = rt::formatDate(from);
    const QString toText = rt::formatDate(to);
    // As the statement screen tells its progress window, which may answer Cancel.
    const clsCheck::StatementProgress tell = [&progress](qint64 rowsRead) {
        // Without a progress callback the answer is always to go on. The row count is cut to what
        // an int holds, so 3,000,000,000 rows are reported as 2,147,483,647 and not as a negative
        // number.
        return !progress || progress(int(std::min<qint64>(rowsRead, std::numeric_limits<int>::max())));
    };
    const QString built = check.setAcctStmt(run, cashier, fromText, toText, all, all, true, all, false, tell);
    // The build reports trouble in its returned text, not only by exceptions. A text that starts
    // with "Error", in capitals or not, becomes the action's failure.
    if (built.left(5).compare(QStringLiteral("Error"), Qt::CaseInsensitive) == 0) {
        check.DropTmpTable(run);
        return built;
    }
    try {
        AccountStatement::Statement statement;
        statement.cashierId = cashier;
        const db::Recordset rows = check.getAcctStmt(run, fromText);
        // The heads are read only after the lines were read to a true answer. With no rows, or
        // when the reading of the lines answers false, that step is skipped and the run still ends
        // without a failure text.
        if (!rows.isEmpty() && AccountStatement::readLines(statement, run, rows, tell))
            AccountStatement::readHeads(statement, run, cashier.isEmpty());
    } catch (...) {
        // Drops the tables and passes the exception on unchanged; runProgram turns it into the
        // failure text.
        check.DropTmpTable(run);
        throw;
    }
    check.DropTmpTable(run);
    return {};
}

// The other end of CounterProbe. One thread saves while another waits for the input to close; the
// output carries just two lines, "ready" and the closing figures. The exit code is 0 without a
// failure and 1 with one.
int counterProbe(const QString &office, const QString &cashier)
{
    // The bench closes this process's input when the action is over.
    std::atomic<bool> stop{false};
    std::thread watcher([&stop] {
        // Blocks until end of file. Bytes that arrive before it are read and ignored.
        while (std::fgetc(stdin) != EOF) {
        }
        stop = true;
    });
    double longestSave = 0;
    double longestWait = 0;
    int saves = 0;
    QString failure;
    try {
        RawDb db(office);
        const std::string cashierText = cashier.toStdString();
        const std::string today = iso(rt::Clock::today());
        while (!stop) {
            const auto start = SteadyClock::now();
            // Takes the write lock at the start of the transaction. A plain BEGIN would put that
            // off until the first write, and the wait could not be told apart from the work of the
            // save.
            db.exec("BEGIN IMMEDIATE");
            longestWait = std::max(longestWait, msSince(start));
            // Inside the transaction, so the receipt number and the line that uses it are
            // committed together.
            const std::string receipt = takeReceipt(db, cashierText);
            once(db,
                 "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, DEAL_CD, FEES, FINE, "
                 "PUR_CD) VALUES ('KA', 1, 'KA01PROBE', ?, ?, ?, 50, 0, 99)",
                 receipt, today, cashierText);
            db.exec("COMMIT");
            // Measured from before the wait to after the commit: a wait of 30 ms and 5 ms of work
            // make a save of 35 ms.
            longestSave = std::max(longestSave, msSince(start));
            // Said once, after the first commit, since the bench holds back its action until then.
            // The flush is needed because output to a pipe is buffered, and the bench would
            // otherwise wait in vain for the word.
            if (++saves == 1) {
                std::printf("ready\n");
                std::fflush(stdout);
            }
            // The pause lies outside the transaction, so the lock is free for the action between
            // two saves.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } catch (const std::exception &error) {
        // A failure ends the saves but not the report: the figures so far are printed with it. The
        // text is brought to one line because the bench reads the report as a single line.
        failure = oneLine(failureOf(error));
    }
    // The order and the tabs are what reportOf expects; a field added here must be added there.
    std::printf("done\t%d\t%.3f\t%.3f\t%s\n", saves, longestWait, longestSave, failure.toUtf8().constData());
    std::fflush(stdout);
    // After a failure of its own the process stays here until the bench closes its input. The
    // thread must be joined before it goes out of scope, or the program would be terminated.
    watcher.join();
    return failure.isEmpty() ? 0 : 1;
}

// Chooses days, names and receipts from the office, lists the actions, runs each one and reports
// it at once, then writes the table and the JSON. False means that an action failed or that a
// counter never managed a save; a goal missed on time alone is in the report but does not make the
// answer false.
bool endOfDayRun(const EndOfDayOptions &options, RawDb &db, StatementTrace &trace, QTextStream &out,
                 QJsonArray &json)
{
    const QDate today = rt::Clock::today();
    const QString oneCashier = cashierId(0);
    const std::string oneCashierText = oneCashier.toStdString();
    // The busiest day of the last fortnight, and the last whole month.
    QDate day = today.addDays(-1);
    {
        RawStatement busiest(
            db, "SELECT RECP_DT FROM ACCOUNT WHERE RECP_DT >= ? AND RECP_DT < ? GROUP BY RECP_DT "
                "ORDER BY COUNT(*) DESC LIMIT 1");
        // From fourteen days ago up to but not including today, whose receipts may still be
        // growing. With no receipt in that time, yesterday stays chosen.
        busiest.values(iso(today.addDays(-14)), iso(today));
        if (busiest.step())
            day = QDate::fromString(busiest.text(0).left(10), Qt::ISODate);
    }
    const QDate monthFrom = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate monthTo = monthFrom.addMonths(1).addDays(-1);
    const std::string dayText = iso(day);
    const std::string monthFromText = iso(monthFrom);
    const std::string monthToText = iso(monthTo);

    // The reports' common criterion: the vehicles registered in the last whole month.
    DynamicQuery::Criteria criteria;
    criteria.fromDate = rt::formatDate(monthFrom);
    criteria.toDate = rt::formatDate(monthTo);
    // A common name and one series of the register, for the search.
    const QString name = QStringLiteral("RAMESH RAO");
    // The first six characters of the number in the middle row of the register, so that a number
    // such as KA01AB1234 gives the series KA01AB.
    const QString series = textOf(
        db, "SELECT substr(REGN_NO, 1, 6) FROM OWNER WHERE rowid = (SELECT MAX(rowid) / 2 FROM OWNER)");
    // The receipt of the most lines of the last year, and the purpose most cases wait for.
    const QString manyLines =
        textOf(db,
               "SELECT RECP_NO FROM ACCOUNT WHERE RECP_DT >= ? GROUP BY RECP_NO ORDER BY "
               "COUNT(*) DESC LIMIT 1",
               iso(today.addYears(-1)));
    // A case waits when its flag is 'N' or was never set. The purpose found here is later sought
    // in the approval screen's own list, so one which that list does not offer would make the
    // action fail.
    const int busiestPurpose = int(db.scalar(
        "SELECT PUR_CD FROM VERIFY_DTLS WHERE (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL) AND PUR_CD NOT "
        "IN "
        "(1, 11, 29, 39, 49, 51, 54, 55, 72, 74, 88) GROUP BY PUR_CD ORDER BY COUNT(*) DESC LIMIT 1"));

    QList<EndOfDayAction> actions;
    // Adds one statement action. The actions run long after this call has returned, so its
    // arguments are captured by value; only the connection is held by reference.
    const auto statement = [&](const QString &what, const QString &cashier, const QDate &from,
                               const QDate &to, double goal) {
        const std::string cashierText = cashier.toStdString();
        const std::string fromText = iso(from);
        const std::string toText = iso(to);
        actions.append(
            {QStringLiteral("account statement: %1").arg(what), goal, true,
             [=](const Progress &progress) { return accountStatement(cashier, from, to, progress); },
             [=, &db] { statementFloor(db, cashierText, fromText, toText); }});
    };
    statement(QStringLiteral("one cashier, one day"), oneCashier, day, day, 1000);
    statement(QStringLiteral("all cashiers, one day"), QString(), day, day, 1000);
    statement(QStringLiteral("all cashiers, a month"), QString(), monthFrom, monthTo, 10000);
    // The permit counter's part alone: its fees with their holders and applications.
    actions.append({QStringLiteral("account statement: permit fees, all cashiers, a month"), 10000, true,
                    [=](const Progress &progress) {
                        // The cashier is left empty for all cashiers, and permitStatementFloor,
                        // which has no cashier condition, covers the same lines.
                        return accountStatement(QString(), monthFrom, monthTo, progress,
                                                StatementParts::PermitFees);
                    },
                    [=, &db] { permitStatementFloor(db, monthFromText, monthToText); }});
    actions.append({QStringLiteral("dynamic query: detail report, a month's registrations"), 10000, true,
                    [=](const Progress &progress) { return dynamicDetail(criteria, progress); },
                    [&] {
                        // Adds the latest day each vehicle's tax is cleared to, as a column
                        // between the shared list and the FROM. The order puts vehicles without a
                        // class description under 'Unknown'.
                        once(db,
                             kListed +
                                 ", (SELECT MAX(CLEAR_TO) FROM TAX_CLEAR c WHERE c.REGN_NO = a.REGN_NO) FROM "
                                 "OWNER a" +
                                 kDescriptions +
                                 " WHERE a.REGN_DT BETWEEN ? AND ? ORDER BY COALESCE(e.CL_DESC, 'Unknown'), "
                                 "a.REGN_NO",
                             monthFromText, monthToText);
                    }});
    actions.append(
        {QStringLiteral("dynamic query: class-wise report, a month's registrations"), 10000, true,
         [=](const Progress &progress) { return dynamicClassWise(criteria, progress); },
         [&] {
             // GROUP BY 2 and ORDER BY 2 refer to the second column, the class description with
             // its 'Unknown', so all vehicles without one are counted together.
             once(db,
                  "SELECT COUNT(*), COALESCE(e.CL_DESC, 'Unknown') FROM OWNER a LEFT JOIN VHCLASS_CD e "
                  "ON a.VH_CLASS = e.CLASS_CD WHERE a.REGN_DT BETWEEN ? AND ? GROUP BY 2 ORDER BY 2",
                  monthFromText, monthToText);
         }});
    // What the search screen lists of each vehicle.
    const std::string searchRows =
        "SELECT a.REGN_NO, a.ADD1, e.CL_DESC, a.VCH_CATG, e.CLASS_TYPE, a.REGN_DT, "
        "a.O_NAME, a.CHASI_NO, a.ENG_NO, a.FIT_DT FROM OWNER a LEFT JOIN VHCLASS_CD e "
        "ON a.VH_CLASS = e.CLASS_CD WHERE ";
    const std::string searchOrder = " ORDER BY e.CLASS_TYPE, a.VH_CLASS, a.REGN_NO";
    actions.append({QStringLiteral("advance search: owner name %1").arg(name), 1000, false,
                    [=](const Progress &) {
                        // As the screen's owner box asks it.
                        return advanceSearch(*frmREGN_Search::textCondition(
                            QStringLiteral("O_NAME"), QLatin1String(frmREGN_Search::kOwnerNameTag), name));
                    },
                    [=, &db] {
                        // No index serves a name anywhere in the text: the register is read through.
                        once(db, searchRows + "a.O_NAME LIKE ?" + searchOrder,
                             (QLatin1Char('%') + name + QLatin1Char('%')).toStdString());
                    }});
    actions.append({QStringLiteral("advance search: number range %1").arg(series), 1000, false,
                    [=](const Progress &) {
                        // The series is matched anywhere in the number here, while the floor asks
                        // for a range of numbers that begin with it, which an index can serve.
                        return advanceSearch({QStringLiteral("REGN_NO"),
                                              QStringLiteral("LIKE"),
                                              QStringLiteral("%") + series + QStringLiteral("%"),
                                              {}});
                    },
                    [=, &db] {
                        // For the series KA01AB the range runs from KA01AB up to but not including
                        // KA01ABZ. Every number that goes on with a digit lies in it, as digits
                        // sort before letters.
                        once(db, searchRows + "a.REGN_NO >= ? AND a.REGN_NO < ?" + searchOrder,
                             series.toStdString(), series.toStdString() + "Z");
                    }});
    // The tax defaulters of the series: every vehicle of it whose road tax
    // is read as the counter reads it, its exemptions honoured.
    actions.append(
        {QStringLiteral("advance search: tax defaulters of %1").arg(series), 1000, false,
         [=](const Progress &) {
             // The same condition as the number range, on another list. An empty result is no
             // failure here, as advanceSearch allows it for defaulters.
             return advanceSearch({QStringLiteral("REGN_NO"),
                                   QStringLiteral("LIKE"),
                                   QStringLiteral("%") + series + QStringLiteral("%"),
                                   {}},
                                  clsRegistration::SearchList::TaxDefaulters);
         },
         [=, &db] {
             // A vehicle is left out once a single clearance row reaches today or later, so it is
             // listed only if its latest clearance has passed or it has none.
             once(db,
                  searchRows +
                      "a.REGN_NO >= ? AND a.REGN_NO < ? AND a.TAX_OPT IN ('O', 'Y', 'H', 'Q', 'M') AND "
                      "NOT EXISTS (SELECT 1 FROM TAX_CLEAR c WHERE c.REGN_NO = a.REGN_NO AND "
                      "c.CLEAR_TO >= ?)" +
                      searchOrder,
                  series.toStdString(), series.toStdString() + "Z", iso(rt::Clock::today()));
         }});
    // Empty until the action's open step makes the screen. The lambdas hold it by reference for
    // that reason: a copy of its value at this point would be a null pointer.
    std::unique_ptr<frmTR_ReceiptStatus> statusScreen;
    actions.append(
        {QStringLiteral("receipt status: %1, a receipt of many lines").arg(manyLines), 1000, false,
         [=, &statusScreen](const Progress &) { return receiptStatus(*statusScreen, manyLines); },
         [=, &db] {
             const std::string r = manyLines.toStdString();
             once(db,
                  "SELECT A.*, T.A_DESC FROM ACCOUNT A LEFT JOIN TRANSACTION_MAST T ON T.PUR_CD = "
                  "A.PUR_CD WHERE A.RECP_NO = ?",
                  r);
             // Each statement has the receipt as its only placeholder, and all are run even when
             // the receipt has rows in one table alone.
             for (const char *sql :
                  {"SELECT * FROM FITNESS_FEE WHERE RECP_NO = ?", "SELECT * FROM PMTFEE WHERE RECP_NO = ?",
                   "SELECT * FROM RD_TAX WHERE RECP_NO = ?", "SELECT * FROM ARD_TAX WHERE RECP_NO = ?",
                   "SELECT * FROM ACCOUNT_CANCEL WHERE RECP_NO = ?",
                   "SELECT * FROM FITNESS_FEE_CANCEL WHERE RECP_NO = ?",
                   "SELECT * FROM PMTFEE_CANCEL WHERE RECP_NO = ?",
                   "SELECT * FROM RD_TAX_CANCEL WHERE RECP_NO = ?",
                   "SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ?",
                   "SELECT * FROM TEMP_APROVE WHERE RECP_NO = ?",
                   "SELECT DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = ?",
                   "SELECT DRAFT_CD FROM ARD_TAXPAID WHERE RECP_NO = ?"})
                 once(db, sql, r);
             // The receipt's instruments, or the challan of that number.
             const QString codes = textOf(db, "SELECT DRAFT_CD FROM REG_DRAFT WHERE RCPT_NO = ?", r);
             // The codes come as one text with commas, as in readInstruments, and each is read by
             // its number.
             for (const QString &code : codes.split(QLatin1Char(','), Qt::SkipEmptyParts))
                 once(db, "SELECT * FROM TAX_DRAFT WHERE DRAFT_CD = ?", code.toLongLong());
             // Without instruments of its own, the receipt's text is tried as a draft's number.
             if (codes.isEmpty())
                 once(db, "SELECT * FROM TAX_DRAFT WHERE DRAFT_NUM = ?", r);
         },
         [&statusScreen] {
             statusScreen = std::make_unique<frmTR_ReceiptStatus>();
             statusScreen->disposeForm();
         }});
    actions.append(
        {QStringLiteral("date-wise report status: a month's approvals"), 10000, false,
         [=](const Progress &) {
             // The 19 is the purpose the floor counts in VERIFY_DTLS. The call's outcome is not
             // examined, so only an exception makes this action fail.
             DateWiseReport::run(19, rt::formatDate(monthFrom), rt::formatDate(monthTo));
             return QString();
         },
         [&] {
             // Vehicles are counted once for each verifier, however many of their cases he
             // approved, and the grouping is done before the join so that each name is fetched
             // once.
             once(db,
                  "SELECT d.VERIFIED_BY, u.COMMENTS, d.TOTAL FROM (SELECT VERIFIED_BY, COUNT(DISTINCT "
                  "REGN_NO) TOTAL FROM VERIFY_DTLS WHERE PUR_CD = 19 AND VERIFIED_ON BETWEEN ? AND ? "
                  "GROUP BY VERIFIED_BY) d JOIN USERS u ON u.USER_ID = d.VERIFIED_BY",
                  monthFromText, monthToText);
         }});
    actions.append(
        {QStringLiteral("approval list of the busiest section (purpose %1)").arg(busiestPurpose), 1000, false,
         [=](const Progress &) { return approvalList(busiestPurpose); },
         [=, &db] {
             // The waiting cases, each with its road-tax condition and owner's name.
             RawStatement cases(db, "SELECT V.RCPT_NO, V.REGN_NO, T.A_DESC FROM VERIFY_DTLS V JOIN "
                                    "TRANSACTION_MAST T ON T.PUR_CD = V.PUR_CD WHERE V.PUR_CD = ? AND " +
                                        kWaitingCase);
             cases.values(busiestPurpose);
             // Asks only whether any road tax line exists, so it stops at the first.
             RawStatement taxed(db, "SELECT 1 FROM RD_TAX WHERE R_REG_NO = ? LIMIT 1");
             RawStatement owner(db, "SELECT O_NAME, TAX_OPT, RCPT_NO FROM OWNER WHERE REGN_NO = ?");
             // The look-ups are made case by case, not gathered in a set: a vehicle with two
             // waiting cases is read twice.
             while (cases.step()) {
                 cases.touchRow();
                 for (RawStatement *look : {&taxed, &owner}) {
                     look->bind(1, cases.text(1));
                     while (look->step())
                         look->touchRow();
                     look->reset();
                 }
             }
         }});

    QList<Result> results;
    bool allDone = true;
    // At least one run, so that there is always a time to summarise.
    const int runs = std::max(options.runs, 1);
    // Each action is run through the program's classes; a failure is its text.
    const auto runProgram = [&](const EndOfDayAction &action, Watch &watch) {
        // Turns both kinds of failure, a returned text and an exception, into one text, and closes
        // the Watch in either case, so its total is valid even after a failure.
        QString failure;
        try {
            failure = action.program(action.showsProgress ? watch.callback() : Progress());
        } catch (const std::exception &error) {
            failure = failureOf(error);
        }
        watch.finish();
        return failure;
    };
    ui::ScriptedMessages messages; // a screen's message is read, never shown
    for (const EndOfDayAction &action : actions) {
        // Part of a name is enough, in capitals or not; an empty filter is contained in every name
        // and so runs all actions.
        if (!action.name.contains(options.only, Qt::CaseInsensitive))
            continue;
        trace.attach();
        trace.setAction(action.name);
        Result r;
        r.name = action.name;
        r.goalMs = action.goalMs;
        std::vector<double> program;
        std::vector<double> floor;
        double quiet = 0;
        bool progressSeen = false;
        // After the trace is attached but before any clock starts, so opening a screen is in none
        // of the times.
        action.open();
        for (int i = 0; i < runs; ++i) {
            // The order changes with each run: program then floor in run 0, floor then program in
            // run 1. Whichever comes second finds pages the first has already read, and this
            // shares that advantage between them.
            for (const bool programTurn : {i % 2 == 0, i % 2 != 0}) {
                const auto start = SteadyClock::now();
                if (programTurn) {
                    // Clears the lock figures so that the hold read after the run belongs to this
                    // run alone.
                    trace.resetLocks();
                    Watch watch;
                    const QString failure = runProgram(action, watch);
                    // The count goes up only when there is a failure, and the first text is the
                    // one kept. The time of a failed run still enters the figures.
                    if (!failure.isEmpty() && r.failures++ == 0)
                        r.firstFailure = failure;
                    program.push_back(watch.total());
                    trace.noteRun(watch.total());
                    r.lockHold = std::max(r.lockHold, trace.longestLockHold());
                    quiet = std::max(quiet, watch.longestQuiet());
                    progressSeen = progressSeen || watch.calls() > 0;
                } else {
                    // The floor is timed from the start taken above, while the program's time
                    // comes from its Watch.
                    action.floor();
                    floor.push_back(msSince(start));
                }
            }
        }
        r.program = summarise(program);
        r.floor = summarise(floor);
        r.ratio = r.floor.median > 0 ? r.program.median / r.floor.median : 0;

        // Once more beside a counter that saves.
        {
            trace.resetLocks();
            // Started before the Watch is made, so the start of the process and its first save are
            // not in the action's time.
            CounterProbe counter(options.office, cashierId(kCashiers - 1));
            Watch watch;
            // This run's time does not enter the median or the maximum; its failure and its
            // longest lock hold do count.
            const QString failure = runProgram(action, watch);
            // The counter pauses between saves, and a very short action may fall within a pause.
            // This leaves it room for a few more saves before it is stopped.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            counter.stop();
            if (!failure.isEmpty() && r.failures++ == 0)
                r.firstFailure = failure;
            r.lockHold = std::max(r.lockHold, trace.longestLockHold());
            r.counterWait = counter.longestWait();
            r.counterSave = counter.longestSave();
            r.counterSaves = counter.saves();
            if (!counter.failure().isEmpty()) {
                // A save that fails while waiting for the lock never gets its wait recorded, so
                // the action's whole time is put in its place. If the best figure so far is 2 ms
                // and the action took 8000, the wait is shown as 8000.
                r.counterWait = std::max(r.counterWait, watch.total());
                r.missed << QStringLiteral("a counter's save failed: ") + counter.failure();
                // A counter that never saved measured nothing: the bench failed, not the action.
                allDone = allDone && counter.saves() > 0;
            }
        }

        // Progress, and Cancel pressed after one second.
        if (!action.showsProgress) {
            r.progress = QStringLiteral("none");
            r.cancel = QStringLiteral("none");
        } else {
            // Quiet time is the longest over all timed runs. An action that promises progress and
            // never calls back is named as such, as its quiet time would simply be its whole time.
            r.progress = progressSeen ? QStringLiteral("quiet at most %1 ms").arg(ms(quiet))
                                      : QStringLiteral("offered, never shown");
            // Judged by the slowest timed run: an action that ends within a second leaves no time
            // to press Cancel.
            if (r.program.max < 1000) {
                r.cancel = QStringLiteral("done within 1 s");
            } else {
                Watch watch(1000);
                // The answer is dropped on purpose: after a Cancel the action may end in any way,
                // and only how soon it returns is judged.
                runProgram(action, watch);
                r.cancel = watch.cancelled()
                               ? QStringLiteral("stops %1 ms after Cancel").arg(ms(watch.stopTime()))
                               : QStringLiteral("Cancel not taken");
                // Missed when the action never asked again after the first second, or took more
                // than another second to return once told to stop.
                if (!watch.cancelled() || watch.stopTime() > 1000)
                    r.missed << QStringLiteral("Cancel does not stop it");
            }
        }

        // Reaching the goal is already a miss: with a goal of 1000 ms, a median of exactly 1000 is
        // noted as over 1 s.
        if (r.program.median >= r.goalMs)
            r.missed << QStringLiteral("over %1 s").arg(r.goalMs / 1000);
        // Judged by the slowest run, not the median. An action of a second or more must show
        // progress, and never leave more than a second between two signs of life.
        if (r.program.max >= 1000 && (!action.showsProgress || !progressSeen || quiet > 1000))
            r.missed << QStringLiteral("runs past 1 s without progress");
        // Applies to every action, whatever its own goal. A wait put in for a failed save is
        // judged here as well, so such an action can be noted twice.
        if (r.counterWait > 50)
            r.missed << QStringLiteral("a counter's save waited %1 ms").arg(ms(r.counterWait));
        if (r.failures > 0) {
            r.missed << QStringLiteral("failed: ") + r.firstFailure;
            allDone = false;
        }
        results.append(r);
        // Printed and flushed as each action ends, so the figures so far are there even if a later
        // action breaks off the bench. The widths keep the columns in line.
        out << QStringLiteral("%1  median %2 ms  max %3 ms  floor %4 ms  ratio %5  lock held %6 ms  counter "
                              "waited %7 ms (saves up to %8 ms)%9\n")
                   .arg(r.name, -62)
                   .arg(r.program.median, 9, 'f', 1)
                   .arg(r.program.max, 9, 'f', 1)
                   .arg(r.floor.median, 8, 'f', 1)
                   .arg(r.ratio, 6, 'f', 2)
                   .arg(r.lockHold, 8, 'f', 1)
                   .arg(r.counterWait, 7, 'f', 1)
                   .arg(r.counterSave, 7, 'f', 1)
                   .arg(r.failures ? QStringLiteral("  FAILED %1x: %2").arg(r.failures).arg(r.firstFailure)
                                   : QString())
            << Qt::flush;
    }
    // Done before the early return below, so the trace is taken off the connection even when the
    // filter let no action through.
    trace.detach();
    if (results.isEmpty())
        return allDone;

    // Names the days the statements covered, since they depend on today and on the office's
    // receipts and differ from one bench to the next.
    out << "\nEnd of the day (" << runs << " runs each; the statements of " << rt::formatDate(day)
        << " and of " << rt::formatDate(monthFrom) << " to " << rt::formatDate(monthTo) << ")\n\n"
        << "| Action | median ms | max ms | floor median ms | ratio | longest write-lock hold ms | a "
           "counter's "
           "longest wait for the lock meanwhile ms (its longest save) | progress | Cancel after 1 s | goal "
           "|\n"
           "|---|---:|---:|---:|---:|---:|---:|---|---|---|\n";
    // The JSON keeps the unrounded numbers, for comparing one bench with another; the table below
    // rounds them with ms().
    for (const Result &r : results)
        json.append(QJsonObject{{QStringLiteral("action"), r.name},
                                {QStringLiteral("kind"), QStringLiteral("end of day")},
                                {QStringLiteral("n"), qint64(r.program.count)},
                                {QStringLiteral("median_ms"), r.program.median},
                                {QStringLiteral("max_ms"), r.program.max},
                                {QStringLiteral("floor_median_ms"), r.floor.median},
                                {QStringLiteral("ratio"), r.ratio},
                                {QStringLiteral("goal_ms"), r.goalMs},
                                {QStringLiteral("longest_lock_hold_ms"), r.lockHold},
                                {QStringLiteral("counter_longest_lock_wait_ms"), r.counterWait},
                                {QStringLiteral("counter_longest_save_ms"), r.counterSave},
                                {QStringLiteral("progress"), r.progress},
                                {QStringLiteral("cancel"), r.cancel},
                                {QStringLiteral("failures"), r.failures},
                                {QStringLiteral("first_failure"), r.firstFailure},
                                {QStringLiteral("goal_met"), r.missed.isEmpty()},
                                {QStringLiteral("missed"), r.missed.join(QStringLiteral("; "))}});
    // The first nine texts are put in together in one call and the tenth afterwards, when %10 is
    // the one mark left. That last cell gives the verdict with its reasons, followed by the goal
    // and the counter's limit.
    for (const Result &r : results)
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 |\n")
                   .arg(r.name, ms(r.program.median), ms(r.program.max), ms(r.floor.median),
                        QString::number(r.ratio, 'f', 2), ms(r.lockHold),
                        ms(r.counterWait) + QStringLiteral(" (") + ms(r.counterSave) + QLatin1Char(')'),
                        r.progress, r.cancel)
                   .arg((r.missed.isEmpty()
                             ? QStringLiteral("met")
                             : QStringLiteral("MISSED: ") + r.missed.join(QStringLiteral("; "))) +
                        QStringLiteral(" (< %1 s, a counter waits < 50 ms)").arg(r.goalMs / 1000));
    return allDone;
}

} // namespace bench
