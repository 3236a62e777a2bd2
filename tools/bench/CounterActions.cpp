/*
 * Performs a workstation's counter work through the program's own classes, so that the bench can
 * run it without the screens. Samples draws vehicles, receipts and waiting cases from the office
 * over a RawDb, and Counter turns them into lookups, postings, collections, approvals and
 * cancellations. The program's connection must be opened first, by openWorkstation or startUp.
 * Counter actions normally answer with an empty text on success and the reason on failure, and
 * those that issue something leave its number in m_issued. The connection, the logged-in user and
 * the clock are shared by the whole process.
 */
#include "CounterActions.h"

#include "OfficeMaker.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/PrintTexts.h"
#include "common/clsDBConnect.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/fees/PrintHeads.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/RoadTaxAssessment.h"
#include "roadtax/WaitingEntries.h"
#include "shell/ShellState.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/TaxTexts.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QDate>
#include <limits>

namespace bench {

namespace {

// Taken from the program's clock, not the system's, so it follows the shift that
// taxReceiptCancellation makes.
QString today()
{
    return rt::formatDate(rt::Clock::today());
}

QString dayText(const QString &iso)
{
    // Only the first ten characters count, so "2024-03-05 00:00:00" is read as 5 March 2024. Text
    // that is no date gives an empty string.
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    return date.isValid() ? rt::formatDate(date) : QString();
}

QString failedUnless(bool ok, const QString &what)
{
    return ok ? QString() : what;
}

QString rowsOrFailure(const db::Recordset &rs, const QString &what)
{
    // An open recordset without rows is a good answer here; only a query that did not open is a
    // failure.
    return rs.isOpen() ? QString() : what + QStringLiteral(": the query failed");
}

// The last day of the calendar quarter holding a day.
QDate quarterEnd(const QDate &day)
{
    // Integer division finds the quarter's first month: August gives 7 / 3 * 3 + 1 = 7, so 1 July
    // plus three months less a day is 30 September. For December the sum passes into January and
    // comes back to 31 December.
    const int firstMonth = (day.month() - 1) / 3 * 3 + 1;
    return QDate(day.year(), firstMonth, 1).addMonths(3).addDays(-1);
}

} // namespace

// Connects the process to an office as its workstation, dropping the connection it had before.
// Throws instead of returning a text, since no action can run without it.
void openWorkstation(const QString &officePath)
{
    clsDBConnect connector;
    connector.killCnn();
    connector.setConnectionString(db::sqliteConnectionString(officePath));
    connector.setDatabaseType(db::KindSqlite);
    if (connector.dbConnect() != 1)
        throw BenchError("the office " + officePath.toStdString() + " cannot be opened as a workstation");
    // The flag is global and may still hold the answer of an office opened earlier, so it is
    // cleared before the shell reads the day and the counters again.
    gblnDayBegun = false;
    Shell::refreshDayBegin();
    Shell::refreshCounterStates();
}

void closeWorkstation()
{
    clsDBConnect().killCnn();
}

// ---- Samples ---------------------------------------------------------------------

Samples::Samples(RawDb &db, quint64 seed)
    : m_db(db), m_random(seed), m_owners(db.scalar("SELECT MAX(rowid) FROM OWNER")),
      m_starting(db.scalar("SELECT COALESCE((SELECT rowid FROM OWNER WHERE DEAL_CD IN (SELECT USER_ID FROM "
                           "USERS WHERE COMMENTS = 'Synthetic office') ORDER BY rowid LIMIT 1) - 1, 0)")),
      m_taxPaid(db.scalar("SELECT MAX(rowid) FROM RD_TAXPAID")),
      m_fitness(db.scalar("SELECT MAX(rowid) FROM FITNESS_INFO")),
      m_otherOffice(db.scalar("SELECT MAX(rowid) FROM OTH_OFF_PAYMENT")),
      m_owner(
          db,
          "SELECT REGN_NO, CHASI_NO, VH_CLASS, TAX_OPT, SEAT_CAP, STAND_CAP, LD_WT, UNLD_WT, SALE_AMT, "
          "CUBIC_CAP, REGN_DT, (SELECT CLASS_TYPE FROM VHCLASS_CD WHERE CLASS_CD = VH_CLASS), AUDIO_FITTED "
          "FROM OWNER WHERE rowid = ? AND REGN_DT IS NOT NULL"),
      m_paidUpto(db, "SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = 58"),
      m_surrendered(db, "SELECT 1 FROM RC_SURR WHERE REGN_NO = ?")
{
}

// Takes whatever vehicle comes next, under the same order and limits as vehicleWhere.
VehicleSample Samples::vehicle()
{
    return vehicleWhere([](const VehicleSample &) { return true; });
}

// Finds a vehicle that the given test accepts. The rows of the starting office are offered first,
// then random rows from the whole register. The test sees a fully loaded sample, so it may look at
// the paid-up date and the surrender as well.
VehicleSample Samples::vehicleWhere(const std::function<bool(const VehicleSample &)> &pred)
{
    VehicleSample v;
    // m_next lives on between calls, so this walk passes over each starting row once, whether the
    // test took it or not. m_starting is the row before the first synthetic vehicle: if that one
    // has rowid 27, rows up to 26 are walked. It is 0 when there is no synthetic vehicle.
    while (m_next <= m_starting)
        if (load(m_next++, v) && pred(v))
            return v;
    // Random draws may hit a gap in the rowids or a vehicle of the wrong kind. The limit turns a
    // kind the office does not hold into an error instead of an endless loop; a very rare kind may
    // also run into it.
    for (int attempt = 0; attempt < 100000; ++attempt)
        if (load(uniform(m_owners) + 1, v) && pred(v))
            return v;
    throw BenchError("the office has no vehicle of the kind asked for");
}

// Fills a sample from one register row and two further queries. Answers false, leaving the sample
// as it was, for a missing rowid or a vehicle without a registration date.
bool Samples::load(qint64 rowid, VehicleSample &v)
{
    m_owner.reset();
    m_owner.bind(1, rowid);
    if (!m_owner.step())
        return false;
    // Starts from a blank sample, so that the paid-up date of a candidate refused before does not
    // carry over.
    v = VehicleSample();
    v.regnNo = m_owner.text(0);
    v.chassisNo = m_owner.text(1);
    v.vhClass = int(m_owner.int64(2));
    v.taxMode = m_owner.text(3);
    v.seat = int(m_owner.int64(4));
    v.standing = int(m_owner.int64(5));
    v.ladenWt = m_owner.int64(6);
    v.unladenWt = m_owner.int64(7);
    v.saleAmt = m_owner.int64(8);
    v.cc = m_owner.real(9);
    v.regnDate = m_owner.text(10);
    v.transport = m_owner.int64(11) == 1;
    v.audio = m_owner.text(12) == QLatin1String("Y");
    // Each statement is reset as soon as it has been read. One left standing on a row would keep a
    // read transaction open on the office file while the counters write to it.
    m_owner.reset();
    m_paidUpto.reset();
    m_paidUpto.bind(1, v.regnNo);
    // MAX without GROUP BY always gives one row, holding NULL when the vehicle has no clearance.
    // paidUpto is then a null string, which taxLookUp treats as no date.
    if (m_paidUpto.step())
        v.paidUpto = m_paidUpto.text(0);
    m_paidUpto.reset();
    m_surrendered.reset();
    m_surrendered.bind(1, v.regnNo);
    v.surrendered = m_surrendered.step();
    m_surrendered.reset();
    return true;
}

// Picks an undecided new registration for one of several workers. The rowid modulo slices must
// equal the slot, so with 4 slices slot 1 sees rows 1, 5, 9 and so on, and two slots never share a
// case. Slots therefore run from 0 to slices - 1. A negative lastRow means no upper limit.
bool Samples::pendingRegistration(QString &receipt, QString &number, int slot, int slices, qint64 lastRow)
{
    RawStatement pending(m_db,
                         "SELECT RCPT_NO, REGN_NO FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NULL AND "
                         "PUR_CD = 19 AND rowid % ? = ? AND rowid <= ? ORDER BY rowid LIMIT 1 OFFSET ?");
    // Skipping a random number of cases varies the choice. The second try with offset 0 is for a
    // slice that holds fewer cases than were skipped.
    for (const qint64 offset : {uniform(20), qint64(0)}) {
        pending.reset();
        // A slice count below 1 is raised to 1, because SQLite's modulo by zero is NULL and would
        // match no row.
        pending.values(qint64(std::max(slices, 1)), qint64(slot),
                       lastRow < 0 ? std::numeric_limits<qint64>::max() : lastRow, offset);
        if (pending.step()) {
            receipt = pending.text(0);
            number = pending.text(1);
            return true;
        }
    }
    return false;
}

// Tells whether the registration under a receipt is still undecided, and gives its number if so. A
// receipt that is unknown and one already decided both answer false, with the number left alone.
bool Samples::waitingRegistration(const QString &receipt, QString &number)
{
    RawStatement waiting(m_db, "SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19 AND "
                               "VERIFIED_FLAG IS NULL");
    waiting.values(receipt);
    if (!waiting.step())
        return false;
    number = waiting.text(0);
    return true;
}

namespace {
// A later period of the receipt's vehicles' tax, in the clearances of the
// given table, that stands on a receipt not paid by the same draft.
std::string laterPeriodStands(const std::string &clearances)
{
    // P is the receipt row of the enclosing query. M finds its draft, O the receipts paid by that
    // draft, C their clearances, and D a later clearance of the same vehicle and head. If one
    // draft paid R1 to March and R2 to June, R2 does not stand in the way of R1, but a separate R3
    // to September rules both out. The text ends in a space because further conditions are joined
    // to it.
    return "AND NOT EXISTS (SELECT 1 FROM DRAFT_RECEIPT M, DRAFT_RECEIPT O, " + clearances + " C, " +
           clearances +
           " D WHERE M.RECP_NO = P.RECP_NO AND O.DRAFT_CD = M.DRAFT_CD AND C.TCR_NO = O.RECP_NO AND "
           "D.REGN_NO = "
           "C.REGN_NO AND D.PUR_CD = C.PUR_CD AND D.CLEAR_TO > C.CLEAR_TO AND D.TCR_NO NOT IN (SELECT "
           "G.RECP_NO "
           "FROM DRAFT_RECEIPT G WHERE G.DRAFT_CD = M.DRAFT_CD)) ";
}
} // namespace

// Finds a tax receipt paid by draft or cheque that can be cancelled now, with its date. It must
// have no ACCOUNT lines, and apartFrom keeps out both that receipt and those paid by the same
// draft. Answers false when the whole table holds none.
bool Samples::instrumentTaxReceipt(QString &receipt, QString &day, const QString &apartFrom)
{
    // The first such receipt from a row drawn at random on, or from the start.
    RawStatement paid(
        m_db,
        "SELECT P.RECP_NO, T.RECP_DT FROM RD_TAXPAID P, RD_TAX T WHERE P.rowid >= ? AND P.DRAFT_CD <> '' "
        "AND T.RECP_NO = P.RECP_NO AND T.PUR_CD = P.PUR_CD AND NOT EXISTS (SELECT 1 FROM ACCOUNT A "
        "WHERE A.RECP_NO = P.RECP_NO) AND P.RECP_NO <> ? AND NOT EXISTS (SELECT 1 FROM DRAFT_RECEIPT "
        "M, DRAFT_RECEIPT O WHERE M.RECP_NO = P.RECP_NO AND O.DRAFT_CD = M.DRAFT_CD AND O.RECP_NO = ?) "
            // Nor one that a later period of its vehicles' tax on another receipt
            // must go before: a receipt is cancelled from the latest period back.
            // Of any head that keeps its own clearances.
            + laterPeriodStands("TAX_CLEAR") + laterPeriodStands("ATAX_CLEAR") + "ORDER BY P.rowid LIMIT 1");
    for (const qint64 from : {uniform(m_taxPaid) + 1, qint64(1)}) {
        paid.reset();
        // apartFrom fills two placeholders. A null one is bound as empty text, which matters:
        // compared with NULL, the <> would be true for no row and nothing would be found.
        paid.values(from, apartFrom, apartFrom);
        if (paid.step()) {
            receipt = paid.text(0);
            day = paid.text(1);
            return true;
        }
    }
    return false;
}

// The statement must have a single placeholder for the lowest rowid, order by rowid and give the
// wanted text in its first column. The result is empty only when the search from row 1 finds
// nothing either.
QString Samples::firstFrom(const std::string &sql, qint64 rows)
{
    // A row drawn past the last one the statement finds (the rows of a table
    // need not end with one it takes) starts over from the first.
    RawStatement statement(m_db, sql);
    for (const qint64 from : {uniform(rows) + 1, qint64(1)}) {
        statement.reset();
        statement.bind(1, from);
        if (statement.step())
            return statement.text(0);
    }
    return {};
}

// Rows without a fee receipt are skipped in the statement, so an empty answer means that no row
// has one.
QString Samples::fitnessReceipt()
{
    return firstFrom("SELECT FEE_RCPT_NO FROM FITNESS_INFO WHERE rowid >= ? AND FEE_RCPT_NO IS NOT NULL "
                     "ORDER BY rowid LIMIT 1",
                     m_fitness);
}

QString Samples::otherOfficeReceipt()
{
    return firstFrom("SELECT RECP_NO FROM OTH_OFF_PAYMENT WHERE rowid >= ? AND RECP_NO IS NOT NULL ORDER BY "
                     "rowid LIMIT 1",
                     m_otherOffice);
}

// Gives a recorded number of another office in a differently written form, as input for
// otherOfficeByNumber, which then has to match it with the stored one.
QString Samples::otherOfficeNumber()
{
    const QString recorded =
        firstFrom("SELECT OFF_RCPT_NO FROM OTH_OFF_PAYMENT WHERE rowid >= ? AND RECP_NO IS NOT NULL ORDER "
                  "BY rowid LIMIT 1",
                  m_otherOffice);
    if (recorded.isEmpty())
        return {};
    // Its letters in small letters, a sign between them and the digits, and
    // the digits without their leading zeros.
    qsizetype digits = 0;
    // Stops at the first digit, which splits the number into its letters and the rest. The rest is
    // expected to be digits only, since it is converted as a whole.
    while (digits < recorded.size() && !recorded.at(digits).isDigit())
        ++digits;
    // "KA0012" splits after two characters and becomes "ka/12".
    return recorded.left(digits).toLower() + QLatin1Char('/') +
           QString::number(recorded.mid(digits).toLongLong());
}

// ---- The counter ---------------------------------------------------------------

struct Counter::Classes
{
    // These objects live as long as the Counter, so whatever they keep between calls is carried
    // from one action to the next, as at a workstation that stays open.
    clsRegistration registration;
    clsCheck check;
    ClsTaxSlab slab;
    clsFitness fitness;
};

// Logs the cashier in by setting the program's global user. Because that is one variable for the
// process, a second Counter made in it would take over the login.
Counter::Counter(QString cashier, int desk)
    : m_cashier(std::move(cashier)), m_desk(desk), m_classes(std::make_unique<Classes>())
{
    gstrUserId = m_cashier;
}

// A draft or cheque number as the counter's box takes it (ten digits), that
// no other desk and no earlier process at this desk has used: the desk's own
// range ("9", the desk in three digits, a serial in six), the serial going on
// from the highest the office holds in that range, drafts since cancelled
// included, read when the process takes its first instrument. One process
// works at a desk at a time (a killed workstation's successor starts once it
// has ended, its open transaction rolled back), so nothing else draws from
// the range meanwhile. (The office's own instruments have six digits; a
// text compares below or above the range's ends by its first digits, so the
// range is read of ten-digit numbers only.)
QString Counter::instrumentNumber()
{
    // Desk 7 gives "9007". The desk must lie between 0 and 999, or the number would no longer have
    // ten digits.
    const QString range = QStringLiteral("9%1").arg(m_desk, 3, 10, QLatin1Char('0'));
    if (m_lastInstrument < 0) {
        const QString low = range + QStringLiteral("000000");
        const QString high = range + QStringLiteral("999999");
        const db::Recordset highest = gCnn.query(
            QStringLiteral("SELECT MAX(N) FROM (SELECT MAX(DRAFT_NUM) AS N FROM TAX_DRAFT WHERE DRAFT_NUM "
                           "BETWEEN ? AND ? AND LENGTH(DRAFT_NUM) = 10 UNION ALL SELECT MAX(DRAFT_NUM) FROM "
                           "TAX_DRAFT_CANCEL WHERE DRAFT_NUM BETWEEN ? AND ? AND LENGTH(DRAFT_NUM) = 10)"),
            {low, high, low, high});
        // Failing here is better than starting from 0, which could hand out numbers the office
        // already holds.
        if (!highest.isOpen())
            throw BenchError("the instrument numbers of desk " + std::to_string(m_desk) + " cannot be read");
        // The last six digits are the serial: "9007000041" gives 41, so the next number is
        // "9007000042". With nothing in the range MAX is NULL, which converts to 0, and the first
        // serial is 1.
        m_lastInstrument = highest.eof() ? 0 : highest.field(0).toString().right(6).toLongLong();
    }
    // The serial is raised before it is used, and 999999 is the last one allowed. Running out
    // throws, so it ends the caller's action instead of coming back as its failure text.
    if (++m_lastInstrument > 999999)
        throw BenchError("desk " + std::to_string(m_desk) + " has used up its instrument numbers");
    return range + QStringLiteral("%1").arg(m_lastInstrument, 6, 10, QLatin1Char('0'));
}

// Defined here because the unique_ptr needs the complete Classes type to destroy it, and that type
// is known only in this source.
Counter::~Counter() = default;

// The vehicle was drawn from the register, so an empty result is a failure as much as a query that
// did not open.
QString Counter::lookupByNumber(const VehicleSample &v)
{
    const db::Recordset rs = m_classes->registration.getAllOwnerDetails(v.regnNo, QString(), false);
    if (!rs.isOpen() || rs.eof())
        return QStringLiteral("no register row for ") + v.regnNo;
    return {};
}

QString Counter::lookupByChassis(const VehicleSample &v)
{
    // The number is left empty, so that the chassis alone has to find the vehicle.
    const db::Recordset rs = m_classes->registration.getAllOwnerDetails(QString(), v.chassisNo, false);
    if (!rs.isOpen() || rs.eof())
        return QStringLiteral("no register row for chassis ") + v.chassisNo;
    return {};
}

QString Counter::transactionAllowed(const VehicleSample &v)
{
    // A refusal is an answer like any other: only a failing query is a failure.
    Main::chkTransactionAllowed(v.regnNo, m_classes->check, v.transport, true, false, true, true, true, true);
    return {};
}

// Posts a fee of 250 for the vehicle, in cash or by a draft. An empty answer means that m_issued
// holds the new receipt; after a refusal it holds the error text, so read it only after success.
QString Counter::feePosting(const VehicleSample &v, bool byDraft)
{
    clsRegistrationFees::AccountPosting p;
    p.strVehNo = v.regnNo;
    p.strRcptDt = today();
    p.strRegnDt = dayText(v.regnDate);
    p.strUserName = m_cashier;
    // A change of address: a fee any vehicle may pay again (a transfer fee
    // is not taken while another transfer of the vehicle waits).
    p.lines.intFeeCodes = {54, 99, 0, 0, 0, 0};
    // Fees and codes belong together by position: 200 for code 54 and 50 for code 99, with zeros
    // in the unused places. Their sum must stay equal to the 250 given below as the draft's amount
    // or as cash.
    p.lines.dblFees = {200, 50, 0, 0, 0, 0};
    if (byDraft) {
        // A draft pays once: a number of its own for each posting.
        const QString number = instrumentNumber();
        p.strDraftDtls = {QStringLiteral("250"),        number,
                          QStringLiteral("SBI"),        today(),
                          QStringLiteral("DEMO NAGAR"), QStringLiteral("D")};
        p.strPayMode = QStringLiteral("D");
    } else {
        p.dblCashAmt = 250;
        p.strPayMode = QStringLiteral("C");
    }
    m_issued = m_classes->registration.updateAccount(p);
    return m_issued.startsWith(QLatin1String("Error")) ? m_issued : QString();
}

// Takes the fees and the first tax of a new vehicle at the counter, creating the case that
// registrationEntry and approval go on with. Apart from class and chassis the vehicle is always
// the same, so the chassis number is what tells one save from another.
QString Counter::newVehicleSave(int vhClass, const QString &chassisNo)
{
    clsRegistration::NewVehicle v;
    const QDate now = rt::Clock::today();
    v.strRcptDt = today();
    v.strChasiNo = chassisNo;
    v.strRegnType = QStringLiteral("N");
    v.strRegDate = today();
    // The fitness date is asked from the program's own rule with today for both dates, not fixed
    // here, so it suits the class given.
    v.strFitnessValid = rt::formatDate(
        m_classes->registration.newVehicleValidity(now, now, v.strRegnType, vhClass, {}, chassisNo));
    v.strFitCatg = QStringLiteral("HGV");
    v.dblSaleAmt = 2200000;
    v.intOwCode = 1;
    v.intVhClass = vhClass;
    v.strOName = QStringLiteral("NEW OWNER ") + chassisNo.right(3);
    v.intSeatCap = 3;
    v.dblLdWt = 16200;
    v.dblUnLdWt = 5600;
    v.strHP = QStringLiteral("130");
    v.strHypoCd = QStringLiteral("N");
    v.strUserName = m_cashier;
    // Fees, fines and the two date lists each have one entry for each code, in the same order.
    // Code 19 is the one under which pendingRegistration and approval look for the case.
    v.intFeeCodes = {19, 99};
    v.dblFees = {300, 50};
    v.dblFine = {0, 0};
    v.strFeeFromDt = {QString(), QString()};
    v.strFeeUptoDt = {QString(), QString()};
    v.strPvtCommercial = QStringLiteral("CM");
    v.strPayMode = QStringLiteral("C");
    v.dblCupicCap = 5675;
    v.dblRoadTaxVals[0] = 3400;
    v.dblRoadTaxVals[4] = 3400;
    v.dblRoadTaxVals[5] = 3400;
    v.strRdTaxFrom = today();
    // The first tax covers only the rest of the current quarter: a save on 10 May pays up to 30
    // June.
    v.strRdTaxUpto = rt::formatDate(quarterEnd(now));
    v.strTaxMode = QStringLiteral("Q");
    m_issued = m_classes->registration.updateNewVehicle(v);
    // Tested on its own because an empty text does not begin with "Error" and would otherwise pass
    // as success.
    if (m_issued.isEmpty())
        return QStringLiteral("no receipt issued");
    return m_issued.startsWith(QLatin1String("Error")) ? m_issued : QString();
}

// Enters the owner and vehicle details for a case that newVehicleSave created, found again by its
// fee receipt. The receipt must therefore stand on a register row already.
QString Counter::registrationEntry(const QString &receipt)
{
    const db::Recordset fee = gCnn.query(
        QStringLiteral("SELECT REGN_NO, CHASI_NO, FIT_DT FROM OWNER WHERE RCPT_NO = ?"), {receipt});
    if (!fee.isOpen() || fee.eof())
        return QStringLiteral("no vehicle paid for by receipt ") + receipt;
    // The details as the registration screen hands them, of the vehicle the
    // fee counter took (newVehicleSave); the screen sends 0 for a number
    // left empty.
    QStringList owner(65);
    // The zeros go in first and the given values after them. Elements 10, 13, 18, 20, 21 and 36
    // are in both lists, so the other order would wipe their values.
    for (const int number : {10, 11, 13, 14, 16, 18, 19, 20, 21, 22, 27, 28, 30, 36, 38, 42, 43, 44, 45, 51})
        owner[number] = QStringLiteral("0");
    const QString chassis = fee.text(QStringLiteral("CHASI_NO"));
    // Pairs of element number and value; the numbers must stay below the list's 65 entries. Seats,
    // weights, sale amount and capacity repeat what newVehicleSave sent, so a change there belongs
    // here too.
    const std::pair<int, QString> given[] = {{0, QStringLiteral("NEW OWNER ") + receipt.right(3)},
                                             {2, QStringLiteral("12 MAIN ROAD")},
                                             {4, QStringLiteral("DEMO NAGAR")},
                                             {10, QStringLiteral("1")},
                                             {12, QStringLiteral("N")},
                                             {13, QStringLiteral("103")},
                                             {17, QStringLiteral("130")},
                                             {18, QStringLiteral("3")},
                                             {20, QStringLiteral("5600")},
                                             {21, QStringLiteral("16200")},
                                             {23, chassis},
                                             {24, QStringLiteral("E") + chassis.right(10)},
                                             {29, dayText(fee.text(QStringLiteral("FIT_DT")))},
                                             {31, QStringLiteral("N")},
                                             {32, QStringLiteral("Q")},
                                             {34, QStringLiteral("CM")},
                                             {36, QStringLiteral("2200000")},
                                             {41, QStringLiteral("5675")},
                                             {49, QStringLiteral("HGV")}};
    for (const auto &[element, value] : given)
        owner[element] = value;
    clsRegistration::OwnerDetails d;
    d.strRegnNo = fee.text(QStringLiteral("REGN_NO"));
    d.strRegnDt = today();
    d.strRcptNo = receipt;
    d.strOwnerDtl = owner;
    d.emptyDetailLists();
    d.strDealCd = m_cashier;
    d.strOpDt = today();
    d.strFound = QStringLiteral("|blnFoundOwner|");
    d.strFromForm = QStringLiteral("New Owner");
    const QString saved = m_classes->registration.updateOwnerDet(d);
    // Only the exact word "success" counts as saved; other text is handed back as the reason.
    return saved == QLatin1String("success") ? QString() : saved;
}

// These texts are both the labels and the keys. fitsSituation and taxAmount compare against them
// by position, so reordering the list changes which vehicles and periods a label stands for.
QStringList taxSituations()
{
    return {QStringLiteral("life-time, new vehicle"), QStringLiteral("quarterly, goods or stage carriage"),
            QStringLiteral("yearly with cess, cab"), QStringLiteral("yearly with trailers, tractor")};
}

// Tells whether a vehicle can stand for a situation, which makes it usable as a test for
// Samples::vehicleWhere.
bool fitsSituation(const QString &situation, const VehicleSample &v)
{
    const QStringList all = taxSituations();
    // A new vehicle comes to the counter with its sale amount, of which its
    // life-time tax is a share: without one the counter names it missing and
    // computes nothing (as for the demo office's cars entered without one).
    if (situation == all[0])
        return v.taxMode == QLatin1String("L") && v.saleAmt > 0;
    if (situation == all[1])
        return v.vhClass == 60 || v.vhClass == 101 || v.vhClass == 102 || v.vhClass == 103;
    if (situation == all[2])
        return v.vhClass == 52;
    // The last situation is not compared by name: a text that matches none of the first three is
    // also treated as the tractor case.
    return v.vhClass == 20;
}

namespace {

// The vehicle as the counter hands it to the engine.
tax::VehicleTaxData taxData(const VehicleSample &v)
{
    // Shared by taxAmount and taxLookUp, so both price a vehicle from the same details. The codes
    // " 1" and " 2" are passed with their leading space.
    tax::VehicleTaxData data;
    data.regNo = v.regnNo;
    data.regDate = QDate::fromString(v.regnDate, Qt::ISODate);
    data.pvtComm = v.transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
    data.vchCode = v.vhClass;
    data.seat = v.seat;
    data.standing = v.standing;
    data.ladenWt = v.ladenWt;
    data.unladenWt = v.unladenWt;
    data.saleAmt = v.saleAmt;
    data.cc = v.cc;
    return data;
}

} // namespace

// Has the tax engine price one period for the vehicle without collecting anything. The situation
// decides the mode and the period, both counted from the program's current day.
QString Counter::taxAmount(const VehicleSample &v, const QString &situation)
{
    const QDate now = rt::Clock::today();
    tax::TaxAmtRequest r;
    r.paymentDate = now;
    r.vehicle = taxData(v);
    const QStringList all = taxSituations();
    if (situation == all[0]) {
        // Priced as the new vehicle it was at the counter.
        r.taxMode = QStringLiteral("L");
        r.vehicle.regNo.clear();
        r.vehicle.regDate = QDate();
        r.frDate = now;
        // Fifteen years with both ends included: from 10 May 2024 to 9 May 2039.
        r.toDate = now.addYears(15).addDays(-1);
    } else if (situation == all[1]) {
        r.taxMode = QStringLiteral("Q");
        // The whole current quarter is priced, not just what is left of it: on 10 May it runs from
        // 1 April to 30 June.
        r.frDate = QDate(now.year(), (now.month() - 1) / 3 * 3 + 1, 1);
        r.toDate = quarterEnd(now);
    } else {
        r.taxMode = QStringLiteral("Y");
        // The tax year begins in April, so January to March belong to the year before: 10 February
        // 2025 gives 1 April 2024 to 31 March 2025.
        r.frDate = QDate(now.month() >= 4 ? now.year() : now.year() - 1, 4, 1);
        r.toDate = r.frDate.addYears(1).addDays(-1);
        if (situation == all[3])
            r.vehicle.attachedTrailers = {QStringLiteral("1500>?<4000>?<0"),
                                          QStringLiteral("1200>?<3500>?<0")};
    }
    try {
        const tax::TaxAmount amount = tax::parseTaxAmountText(m_classes->slab.GetTaxAmt(r));
        // A fully exempted vehicle has a tax of 0 but was still priced, so a positive exemption
        // counts as a result too.
        return amount.tax > 0 || amount.exempted > 0 ? QString()
                                                     : QStringLiteral("no tax computed for ") + v.regnNo;
    } catch (const tax::TaxError &error) {
        return error.description();
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Works out what a collection for the vehicle would take, without saving anything. The dues the
// program itself computes are preferred; otherwise one made-up quarter is used, so there is always
// at least one line to collect.
Counter::TaxLookUp Counter::taxLookUp(const VehicleSample &v)
{
    TaxLookUp lookUp;
    // Kept with the lines because taxCollection hands it back to UpdateRoadTax together with them.
    lookUp.taxState = tax::ledger::taxState(v.regnNo);
    const QDate today = rt::Clock::today();
    const QDate clearedTo = roadtax::clearedUpTo(v.regnNo);
    // The program's own dues are asked for only if there is a clearance to count on from, it ends
    // less than five years ahead, the mode counts periods and no balance row stands for the
    // vehicle.
    if (clearedTo.isValid() && clearedTo < today.addYears(5) && roadtax::countsPeriods(v.taxMode) &&
        m_classes->slab.GetTaxBalance(v.regnNo, 0).eof()) {
        roadtax::AssessmentRequest r;
        r.vehicle = taxData(v);
        r.regNo = v.regnNo;
        r.mode = v.taxMode;
        r.from = clearedTo.addDays(1);
        r.payment = today;
        r.transport = v.transport;
        roadtax::applyOfficeParameters(m_classes->slab, r);
        const QString pricedBy = roadtax::formatAssessmentRequest(r);
        try {
            const auto lines = roadtax::duesNow(m_classes->slab, v.regnNo, pricedBy, today);
            double total = 0;
            // The dues may come without a value, which is read as an empty list here, leaves the
            // total at 0 and leads to the made-up quarter.
            for (const tax::CollectionLine &line : lines.value_or(QList<tax::CollectionLine>{}))
                total += tax::lineTotal(line);
            if (lines && total > 0) {
                // pricedBy is filled only on this path. It stays empty for the made-up quarter,
                // which was not priced from an assessment request.
                lookUp.pricedBy = pricedBy;
                for (const tax::CollectionLine &line : *lines)
                    lookUp.lines << tax::formatCollectionLine(line);
                return lookUp;
            }
        } catch (const qv::Error &) {
            // Asked as a vehicle the counter prices by nothing.
        }
    }
    const QDate paid = QDate::fromString(v.paidUpto, Qt::ISODate);
    // The quarter's line begins the day after the last paid day: paid up to 31 March gives 1 April
    // to 30 June. A start in mid-quarter runs only to that quarter's end, and without a paid date
    // it begins today.
    const QDate from = paid.isValid() ? paid.addDays(1) : today;
    tax::CollectionLine line;
    line.regNo = v.regnNo;
    line.purCd = 58;
    line.taxMode = QStringLiteral("Q");
    line.fromDate = rt::formatDate(from);
    line.uptoDate = rt::formatDate(quarterEnd(from));
    line.tax = 2500;
    lookUp.lines << tax::formatCollectionLine(line);
    return lookUp;
}

// Collects the tax lines of a look-up and keeps the first receipt issued. A look-up made earlier
// can be passed in, as when time goes by between seeing the dues and paying; without one it is
// made now. After an error m_issued still holds the number of an earlier action.
QString Counter::taxCollection(const VehicleSample &v, bool byCheque, const std::optional<TaxLookUp> &seen)
{
    const TaxLookUp lookUp = seen ? *seen : taxLookUp(v);
    // Paid whole in cash, or whole by a cheque.
    QStringList lines;
    double total = 0;
    for (const QString &text : lookUp.lines) {
        tax::CollectionLine line = tax::parseCollectionLine(text);
        total += tax::lineTotal(line);
        // With a cheque the cash share of every line is 0 and the summed total goes on the one
        // cheque below, so the two ways of paying cover the same amount.
        line.cashAmt = byCheque ? 0 : tax::lineTotal(line);
        lines << tax::formatCollectionLine(line);
    }
    QStringList drafts;
    if (byCheque) {
        tax::DraftItem cheque;
        cheque.kind = QStringLiteral("Q");
        // A cheque pays once: a number of its own for each collection.
        cheque.number = instrumentNumber();
        cheque.dated = today();
        cheque.amount = total;
        cheque.bankCode = QStringLiteral("CNB");
        cheque.branch = QStringLiteral("DEMO NAGAR");
        drafts << tax::formatDraftItem(cheque);
    }
    QString rcptDt = today();
    // The tax state and the pricing request travel under the vehicle's number, so the save gets
    // what the look-up saw, not a fresh reading.
    const QString result = m_classes->slab.UpdateRoadTax(
        lines, rcptDt, m_cashier, byCheque ? QStringLiteral("Q") : QStringLiteral("C"), drafts, QString(), {},
        {{v.regnNo, {lookUp.taxState, lookUp.pricedBy}}});
    if (result.startsWith(QLatin1String("Error")))
        return result;
    const QStringList receipts = tax::parseReceiptList(result);
    // value(0) gives an empty text for an empty list, so a reply without receipts becomes a
    // failure and not an out-of-range access.
    m_issued = receipts.value(0).trimmed();
    return m_issued.isEmpty() ? QStringLiteral("no receipt issued") : QString();
}

// Approves a waiting registration and leaves the allotted number in m_issued. The receipt must
// belong to a case under code 19, such as pendingRegistration finds.
QString Counter::approval(const QString &receipt, const QString &number)
{
    // A decision is the logged-in officer's own: the workstation's officer
    // approves, and its cashier is back at the counter afterwards.
    gstrUserId = kOfficer;
    // The approval list opens the case before he decides it.
    ApprovalQueue::noteShownCase(receipt, 19);
    const QString result =
        m_classes->registration.updateOwnerDetVerify(number, receipt, true, QString(), kOfficer, today());
    // The cashier is put back before the result is looked at, so a refused approval does not leave
    // the officer logged in for the next action.
    gstrUserId = m_cashier;
    if (!result.startsWith(QLatin1String("VerifySuccess-")))
        return result;
    // Drops the 14 characters of "VerifySuccess-"; what follows is the number allotted.
    m_issued = result.mid(14);
    return m_issued.isEmpty() ? QStringLiteral("no number allotted") : QString();
}

QString Counter::approvalList()
{
    // A queue with nothing waiting is a good answer.
    return rowsOrFailure(
        m_classes->registration.ListTransactions(QStringLiteral(",0,1,2,"), QString(), QString()),
        QStringLiteral("approval list"));
}

// Does the work of one periodic refresh: server time, day state, counter states.
QString Counter::refreshTick()
{
    try {
        Main::serverDateTime();
        Shell::refreshDayBegin();
        Shell::refreshCounterStates();
        // The three flags are globals, read only after both refreshes have run. A day not begun or
        // a closed counter is reported as a failure, because the bench's counter work needs them
        // open.
        return failedUnless(gblnDayBegun && gblnFeeCounterOpen && gblnTaxCounterOpen,
                            QStringLiteral("the day is not begun or a counter is closed"));
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString Counter::dayTotals()
{
    const QString text = m_classes->registration.getDayTotal(today(), m_cashier);
    // Amounts in the totals text are written with "/-", so a text without that sign holds no
    // totals.
    return failedUnless(text.contains(QLatin1String("/-")), QStringLiteral("no totals"));
}

// Makes the same connection as openWorkstation but reports trouble as text, and goes on with the
// reads of program start. It replaces the process's connection and leaves the new one open.
QString Counter::startUp(const QString &officePath)
{
    // The main window's load, to the moment the login shows.
    try {
        clsDBConnect connector;
        connector.killCnn();
        connector.setConnectionString(db::sqliteConnectionString(officePath));
        connector.setDatabaseType(db::KindSqlite);
        if (connector.dbConnect() != 1)
            return QStringLiteral("cannot connect");
        Main::serverDateTime();
        Main::loadPrintHeads(QStringLiteral("RCP"));
        Main::loadScreenColours();
        if (Shell::checkVersion(Shell::programVersion()).result == Shell::VersionCheck::Older)
            return QStringLiteral("the office runs a newer version");
        // The menu step's own text is the answer, so a failure there is the failure of the start.
        return Shell::syncMenuRow();
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString Counter::pendingReceipts()
{
    return rowsOrFailure(m_classes->registration.getPendingReceipts(0), QStringLiteral("pending receipts"));
}

// Cancels a tax receipt in two steps, a check and then the deletion, with the program's clock set
// to the receipt's day. The day must be a valid ISO date, since the shift is computed from it.
QString Counter::taxReceiptCancellation(const QString &receipt, const QString &day)
{
    const QString date = dayText(day);
    const QString reason = QStringLiteral("BENCH CANCELLATION");
    // A receipt is cancelled on its own day: the counter's clock stands on it meanwhile.
    const qint64 offset = QDateTime::currentDateTime().secsTo(rt::Clock::now());
    const QDate receiptDay = QDate::fromString(day.left(10), Qt::ISODate);
    // Moves the clock by whole days and keeps the time of day: from 10 May to a receipt of 3 May
    // is -7 days, or -604800 seconds on top of the old shift.
    rt::Clock::setOffsetSeconds(offset + rt::Clock::today().daysTo(receiptDay) * 86400);
    const tax::CancelStatus status =
        tax::parseCancelStatus(m_classes->slab.CancelTaxReceipt(receipt, reason, date, m_cashier));
    QString deleted = status.outcome;
    // Deletes only after the check agreed, and takes the receipts and drafts named by the check,
    // not just the receipt asked for. If the check refused, its outcome stays as the reason.
    if (status.outcome == QLatin1String("success"))
        deleted = m_classes->slab.DeleteTaxReceipt(tax::formatQuotedReceipts(status.receipts), status.drafts,
                                                   reason, date, m_cashier, false);
    // Put back on refusal as well as success, before returning, so that later actions are dated
    // today again.
    rt::Clock::setOffsetSeconds(offset);
    return deleted == QLatin1String("success") ? QString() : deleted;
}

// Reads the fitness details and then the verification queue for one receipt. The second query runs
// only if the first one opened.
QString Counter::fitnessByReceipt(const QString &receipt)
{
    const QString printed =
        rowsOrFailure(m_classes->fitness.PrintFitnessDetails(receipt), QStringLiteral("fitness"));
    if (!printed.isEmpty())
        return printed;
    return rowsOrFailure(m_classes->fitness.chkFitnessVerify(receipt, 11), QStringLiteral("fitness queue"));
}

QString Counter::otherOfficeByReceipt(const QString &receipt)
{
    return rowsOrFailure(m_classes->slab.GetOthOffDetails(receipt, 58), QStringLiteral("other office"));
}

QString Counter::otherOfficeByNumber(const QString &number)
{
    // Unlike the search by receipt, an empty result is a failure here: the number comes from a
    // recorded payment, so the search has to find it however it is written.
    return OtherOfficeReceipt::everyByNumber(number).isEmpty()
               ? QStringLiteral("no payment of another office's number %1 was found").arg(number)
               : QString();
}

QString Counter::audioVideoFee(const VehicleSample &v)
{
    // As the fee counter asks when the audio fee is not among the fees
    // chosen; a refusal (the fee unpaid or run out) is an answer like any other.
    Main::chkAudioVideoFee(v.regnNo, 81);
    return {};
}

QString Counter::pendingOfVehicle(const VehicleSample &v)
{
    try {
        // What the check finds is not looked at; only a database error counts as a failure.
        m_classes->check.chkPendingTransactionForRegn(v.regnNo);
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}

} // namespace bench
