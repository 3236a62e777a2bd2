#include "DemoReceipts.h"

#include "common/globals.h"
#include "fitness/FitnessInspection.h"
#include "fitness/clsFitness.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

#include <algorithm>

namespace DemoReceipts {

namespace {

const QString kCashier = QStringLiteral("CASHIER");
const QString kAdministrator = QStringLiteral("ADMIN");
const QString kOfficer = QStringLiteral("OFFICER");
const QString kClerk = QStringLiteral("CLERK");

// The day the demo office is made: the database's own today, which the rows
// of db/demo.sql are dated from.
QDate madeOn()
{
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT date('now')"));
    return QDate::fromString(rs.field(0).toString(), Qt::ISODate);
}

QString day(const QDate &date)
{
    return rt::formatDate(date);
}

[[noreturn]] void refuse(const QString &receipt, const QString &answer)
{
    throw db::DbError(QStringLiteral("The demo receipt %1 was refused: %2").arg(receipt, answer));
}

// The office's day as every morning opens it, through the day-begin writer:
// the day begun and the fee and tax counters started (or, with an empty day,
// both closed again) by the administrator.
void openOffice(const QString &dayBegun)
{
    const QString user = gstrUserId;
    gstrUserId = kAdministrator;
    const QString counters = dayBegun.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    for (const auto &[code, value] :
         {std::pair<qint64, QString>{6666, dayBegun}, {8888, counters}, {7777, counters}})
        if (const QString answer = ClsTaxSlab().UpdateTaxParameter(code, value, 0);
            answer != QLatin1String("success"))
            refuse(QStringLiteral("the day begin"), answer);
    gstrUserId = user;
}

// One cashier's counter on one day: each receipt comes from a book of its
// own, issued to the cashier that morning and used up by that receipt.
class Counter
{
public:
    Counter(const QString &user, const QDate &date) : m_user(user), m_date(date)
    {
        rt::Clock::setFixed(QDateTime(date, QTime(10, 0)));
        openOffice(day(date));
        gstrUserId = user;
    }

    // Fee lines (purpose, fee, fine) of a registered or provisional vehicle,
    // paid in cash or by the one instrument given.
    void fees(const QString &receipt, const QString &vehicle, const QList<std::array<int, 3>> &lines,
              const clsRegistrationFees::DraftDtls &instrument = {}) const
    {
        issueBook(receipt);
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = vehicle;
        p.strRcptDt = day(m_date);
        p.strUserName = m_user;
        double total = 0;
        for (int i = 0; i < lines.size(); ++i) {
            p.lines.intFeeCodes[std::size_t(i)] = lines[i][0];
            p.lines.dblFees[std::size_t(i)] = lines[i][1];
            p.lines.dblFines[std::size_t(i)] = lines[i][2];
            total += lines[i][1] + lines[i][2];
        }
        p.strDraftDtls = instrument;
        p.strPayMode = instrument[0].isEmpty() ? QStringLiteral("C") : instrument[5];
        p.dblCashAmt = instrument[0].isEmpty() ? total : 0;
        expect(receipt, receipt, m_fees.updateAccount(p));
    }

    // A provisional registration's fees: the vehicle's temporary number is given.
    void provisionalFees(const QString &receipt, const QString &vehicle,
                         const QList<std::array<int, 3>> &lines) const
    {
        issueBook(receipt);
        clsRegistrationFees::QuorvelFeePosting p;
        p.strVehNo = vehicle;
        p.strRcptDt = day(m_date);
        p.strUserName = m_user;
        for (const auto &line : lines) {
            p.intFeeCodes << line[0];
            p.dblFees << line[1];
            p.dblFines << line[2];
            p.dblCashAmt += line[1] + line[2];
        }
        p.strPayMode = QStringLiteral("C");
        expect(receipt, receipt, m_fees.UpdateQuorvelFee(p));
    }

    // A tax collection of one vehicle: its lines, paid in cash unless
    // instruments are given (kind "D" for drafts and cheques).
    void tax(const QString &receipt, QList<tax::CollectionLine> lines,
             const QList<tax::DraftItem> &instruments = {}) const
    {
        issueBook(receipt);
        QStringList texts;
        for (tax::CollectionLine &line : lines) {
            line.cashAmt = instruments.isEmpty() ? tax::lineTotal(line) : 0;
            texts << tax::formatCollectionLine(line);
        }
        QStringList items;
        for (const tax::DraftItem &item : instruments)
            items << tax::formatDraftItem(item);
        QString receiptDate = day(m_date);
        const QString answer = ClsTaxSlab().UpdateRoadTax(
            texts, receiptDate, m_user, instruments.isEmpty() ? QStringLiteral("C") : QStringLiteral("D"),
            items, QString());
        const QStringList receipts =
            answer.startsWith(QLatin1String("Error")) ? QStringList() : tax::parseReceiptList(answer);
        if (receipts.size() != 1 || receipts.first().trimmed() != receipt)
            refuse(receipt, answer);
    }

    // The fee line of a purpose marked used, as the entry of its transaction does.
    void used(const QString &receipt, int purCd) const
    {
        expect(receipt, QStringLiteral("success"), m_fees.useAFee(receipt, purCd, QString()));
    }

    const QDate &date() const { return m_date; }

private:
    void issueBook(const QString &receipt) const
    {
        static const QRegularExpression split(QStringLiteral("^([A-Z]*)([0-9]+)$"));
        const QRegularExpressionMatch parts = split.match(receipt);
        if (!parts.hasMatch())
            refuse(receipt, QStringLiteral("no prefix and number"));
        const double number = parts.captured(2).toDouble();
        // The administrator issues the book, as the office's books are issued.
        gstrUserId = kAdministrator;
        const QString answer =
            m_fees.updateReceiptMaster({}, {}, parts.captured(1), number, m_user, number, false, number);
        gstrUserId = m_user;
        if (answer != QLatin1String("success"))
            refuse(receipt, answer);
    }
    // The writer's answer for a receipt, refused (naming the receipt) unless it is the one wanted.
    static void expect(const QString &receipt, const QString &wanted, const QString &answer)
    {
        if (answer != wanted)
            refuse(receipt, answer);
    }

    QString m_user;
    QDate m_date;
    clsRegistrationFees m_fees;
};

tax::CollectionLine taxLine(const QString &vehicle, int purCd, const QString &mode, const QDate &from,
                            const QDate &upto, double amount, double fine = 0, double surcharge = 0)
{
    tax::CollectionLine line;
    line.regNo = vehicle;
    line.purCd = purCd;
    line.taxMode = mode;
    line.fromDate = day(from);
    line.uptoDate = day(upto);
    line.tax = amount;
    line.fine = fine;
    line.surcharge = surcharge;
    return line;
}

// A life-time tax as the counter books it: one period, its to date thirty
// days on.
tax::CollectionLine lifeTimeTax(const QString &vehicle, const QDate &from, double amount)
{
    return taxLine(vehicle, 58, QStringLiteral("L"), from, from.addDays(29), amount);
}

QDate monthStart(const QDate &date, int months)
{
    return QDate(date.year(), date.month(), 1).addMonths(months);
}

tax::DraftItem instrument(const QString &kind, const QString &number, const QDate &dated, double amount,
                          const QString &bank, const QString &branch)
{
    return {kind, number, day(dated), amount, bank, branch};
}

// Cars registered before this office kept its ledger here: their life-time
// tax and the fees of their later services.
void olderCars()
{
    Counter(kCashier, QDate(2018, 7, 1))
        .tax(QStringLiteral("R1003"), {lifeTimeTax("KA01MA1003", QDate(2018, 7, 1), 40000)});
    Counter(kCashier, QDate(2019, 5, 20))
        .tax(QStringLiteral("R2101"), {lifeTimeTax("KA01MC2101", QDate(2019, 5, 20), 42000)});
    Counter(kCashier, QDate(2020, 1, 15))
        .tax(QStringLiteral("R1001"), {lifeTimeTax("KA01MA1001", QDate(2020, 1, 15), 45000)});
    Counter(kCashier, QDate(2021, 3, 10))
        .tax(QStringLiteral("R1002"), {lifeTimeTax("KA01MA1002", QDate(2021, 3, 10), 47000)});

    // The history of KA01HS4301: a yearly, a half-yearly and a life-time
    // tax, its registration, a lease ended and a change of address.
    const QString history = QStringLiteral("KA01HS4301");
    {
        const Counter counter(kCashier, QDate(2015, 4, 1));
        counter.fees(QStringLiteral("R4301"), history, {{19, 300, 0}});
        counter.used(QStringLiteral("R4301"), 19);
    }
    Counter(kCashier, QDate(2015, 4, 2))
        .tax(QStringLiteral("T4301"),
             {taxLine(history, 58, QStringLiteral("Y"), QDate(2015, 4, 1), QDate(2016, 3, 31), 1200)});
    Counter(kCashier, QDate(2016, 4, 5))
        .tax(QStringLiteral("T4302"),
             {taxLine(history, 58, QStringLiteral("H"), QDate(2016, 4, 1), QDate(2016, 9, 30), 600, 50)});
    Counter(kCashier, QDate(2016, 10, 1))
        .tax(QStringLiteral("T4303"), {lifeTimeTax(history, QDate(2016, 10, 1), 15000)});
    {
        const Counter counter(kCashier, QDate(2017, 4, 10));
        counter.fees(QStringLiteral("R4303"), history, {{51, 500, 0}});
        counter.used(QStringLiteral("R4303"), 51);
    }
    {
        const Counter counter(kCashier, QDate(2018, 6, 1));
        counter.fees(QStringLiteral("R4302"), history, {{54, 200, 100}});
        counter.used(QStringLiteral("R4302"), 54);
    }
}

// The road-tax counter's vehicles: quarterly and yearly tax paid up to
// where each look-up finds it, and a balance left open by an order. Their
// classes count tax by the financial year's quarters and years, so every
// period paid is one the counter itself would have cleared.
void roadTaxVehicles(const QDate &today)
{
    const QDate quarter = tax::dateOfInterval(today, QStringLiteral("Q"), QStringLiteral("F"));
    const QDate quarterEnd = tax::dateOfInterval(today, QStringLiteral("Q"), QStringLiteral("L"));
    const QDate year = tax::dateOfInterval(today, QStringLiteral("Y"), QStringLiteral("F"));
    // This quarter's tax, paid in it.
    const QDate thisQuarter = std::max(quarter, today.addDays(-40));
    Counter(kCashier, thisQuarter)
        .tax(QStringLiteral("T5001"),
             {taxLine("KA01TX2001", 58, QStringLiteral("Q"), quarter, quarterEnd, 900)});
    // The vehicles in arrears last paid for the quarter three before this one.
    const QDate lastPaid = quarter.addMonths(-9);
    const QDate lastPaidEnd = quarter.addMonths(-6).addDays(-1);
    Counter(kCashier, lastPaid)
        .tax(QStringLiteral("T5002"),
             {taxLine("KA01TX2002", 58, QStringLiteral("Q"), lastPaid, lastPaidEnd, 1200)});
    for (const char *vehicle : {"KA01TX4201", "KA01TX4202", "KA01TX4203"}) {
        const QString number = QLatin1String(vehicle);
        Counter(kCashier, lastPaid)
            .tax(QStringLiteral("T") + number.right(4),
                 {taxLine(number, 58, QStringLiteral("Q"), lastPaid, lastPaidEnd, 1200)});
    }
    // The cab paid last year's tax, which an order later found short.
    const QDate lastYear = year.addYears(-1);
    const QDate lastYearEnd = year.addDays(-1);
    Counter(kCashier, lastYear)
        .tax(QStringLiteral("T5003"),
             {taxLine("KA01TX2003", 58, QStringLiteral("Y"), lastYear, lastYearEnd, 2500, 0, 250)});
    {
        // The taxation officer's order leaves 1500 and a penalty of 300 open.
        rt::Clock::setFixed(QDateTime(today.addDays(-30), QTime(11, 0)));
        gstrUserId = kOfficer;
        TaxClearOrder order;
        order.strVehNo = QStringLiteral("KA01TX2003");
        order.strClearFm = day(lastYear);
        order.strClearTo = day(lastYearEnd);
        order.longBalRT = 1500;
        order.longBalRTFine = 300;
        order.strOrderBy = QStringLiteral("RTO");
        order.strOrderDt = day(today.addDays(-30));
        order.strOrderNo = QStringLiteral("BAL/2003");
        order.strRemarks = QStringLiteral("DIFFERENCE OF SEATING CAPACITY");
        order.strUser = kOfficer;
        order.strOpDate = day(today.addDays(-30));
        const QString answer = ClsTaxSlab().UpdateTaxClear(order);
        if (answer != QLatin1String("success"))
            refuse(order.strOrderNo, answer);
    }
    // The goods vehicles of the fitness counter pay this quarter.
    Counter(kCashier, thisQuarter)
        .tax(QStringLiteral("T5101"),
             {taxLine("KA01  2001", 58, QStringLiteral("Q"), quarter, quarterEnd, 3700)});
    Counter(kCashier, thisQuarter)
        .tax(QStringLiteral("T5102"),
             {taxLine("KA01  2002", 58, QStringLiteral("Q"), quarter, quarterEnd, 3700)});
}

// The new registrations of the last weeks and the cars the reports find.
void recentRegistrations(const QDate &today)
{
    for (const auto &[receipt, vehicle, daysAgo] :
         {std::tuple{"R2001", "KA01MB2001", -40}, std::tuple{"R2002", "KA01MB2002", -20},
          std::tuple{"R2003", "KA01MB2003", -5}}) {
        const Counter counter(kCashier, today.addDays(daysAgo));
        counter.fees(QLatin1String(receipt), QLatin1String(vehicle), {{19, 600, 0}});
        counter.used(QLatin1String(receipt), 19);
    }
    Counter(kCashier, today.addDays(-20))
        .tax(QStringLiteral("T2002"),
             {taxLine("KA01MB2002", 58, QStringLiteral("Q"), today.addDays(-20), today.addDays(70), 10500)});
    Counter(kCashier, today.addDays(-20))
        .fees(QStringLiteral("F2002"), QStringLiteral("KA01MB2002"), {{0, 400, 0}});
    Counter(kCashier, today.addDays(-5))
        .tax(QStringLiteral("T2003"),
             {taxLine("KA01MB2003", 58, QStringLiteral("Y"), today.addDays(-5), today.addDays(360), 6000)});

    // Two cars registered ten days ago, whose services are paid today.
    for (const auto &[receipt, taxReceipt, vehicle, amount] :
         {std::tuple{"R4401", "T4401", "KA01AB4401", 45000},
          std::tuple{"R4402", "T4402", "KA01AB4402", 47000}}) {
        const Counter counter(kCashier, today.addDays(-10));
        counter.fees(QLatin1String(receipt), QLatin1String(vehicle), {{19, 600, 0}});
        counter.used(QLatin1String(receipt), 19);
        counter.tax(QLatin1String(taxReceipt),
                    {lifeTimeTax(QLatin1String(vehicle), today.addDays(-10), amount)});
    }

    // KA01MA4501: its choice number and registration two days ago, approved.
    {
        const Counter counter(kCashier, today.addDays(-2));
        counter.fees(QStringLiteral("N4501"), QStringLiteral("KA01MA4501"), {{19, 600, 0}, {60, 40000, 0}});
        counter.used(QStringLiteral("N4501"), 19);
        counter.used(QStringLiteral("N4501"), 60);
        counter.tax(QStringLiteral("X4501"),
                    {lifeTimeTax(QStringLiteral("KA01MA4501"), today.addDays(-2), 38400)});
    }
    // KA01MB4701: fees paid by a draft three days ago, its tax in cash.
    {
        const Counter counter(kCashier, today.addDays(-3));
        counter.fees(QStringLiteral("4701"), QStringLiteral("KA01MB4701"), {{19, 600, 0}, {50, 1500, 0}},
                     {QStringLiteral("2100"), QStringLiteral("DD474701"), QStringLiteral("SBI"),
                      day(today.addDays(-4)), QStringLiteral("LAKE ROAD"), QStringLiteral("D")});
        counter.used(QStringLiteral("4701"), 19);
        counter.tax(QStringLiteral("4702"),
                    {lifeTimeTax(QStringLiteral("KA01MB4701"), today.addDays(-3), 45000)});
    }
    // The fitness test of KA01  2002, paid for three days ago and made two
    // days ago, ten days after its fitness ran out: it waits for approval.
    Counter(kCashier, today.addDays(-3))
        .fees(QStringLiteral("FT2002"), QStringLiteral("KA01  2002"), {{0, 200, 0}});
    {
        const Counter inspector(kClerk, today.addDays(-2));
        FitnessInspection f;
        f.strVehNo = QStringLiteral("KA01  2002");
        f.strChasisNo = QStringLiteral("GTDEMO2002");
        f.strFitChkDt = day(inspector.date());
        f.strFitChkTim = QStringLiteral("11:00 AM");
        f.strFitResult = QStringLiteral("P");
        f.strFitValidity = day(today.addDays(27));
        f.intOffCode1 = 1;
        f.strRemarks = QStringLiteral("ROAD WORTHY");
        f.strRecpNo = QStringLiteral("FT2002");
        f.intVhClass = 103;
        f.intNoCyls = 6;
        f.strHP = QStringLiteral("140");
        f.intSeatCap = 2;
        f.dblUnLdWt = 6200;
        f.dblLdWt = 16200;
        f.intFuel = 2;
        f.strEngNo = QStringLiteral("GEN2002");
        f.strBdType = QStringLiteral("OPN");
        f.strColor = QStringLiteral("GREEN");
        f.intManuMon = 5;
        f.intManuYr = 2017;
        f.dblWheelBase = 4800;
        f.strCubic_Cap = QStringLiteral("5660");
        f.strUser = kClerk;
        gstrUserId = kClerk;
        f.strFromForm = QStringLiteral("New Fitness");
        f.blnOldvehicle = true;
        f.IntNorms = 1;
        const QString answer = clsFitness().updateFitnessInfo_Temp(f);
        if (answer != QLatin1String("success"))
            refuse(f.strRecpNo, answer);
    }
}

// Today's takings of the cashier and of the administrator's second counter.
void today(const QDate &date)
{
    const Counter cashier(kCashier, date);
    cashier.fees(QStringLiteral("N1001"), QStringLiteral("N1001"), {{19, 600, 0}});
    cashier.fees(QStringLiteral("N2005"), QStringLiteral("KA01TX2005"), {{19, 1500, 0}});
    cashier.fees(QStringLiteral("D1001"), QStringLiteral("KA01MA1001"), {{29, 300, 0}, {72, 100, 0}});
    cashier.fees(QStringLiteral("D1002"), QStringLiteral("KA01MA1002"), {{29, 300, 0}});
    cashier.fees(QStringLiteral("D1003"), QStringLiteral("KA01MA1001"), {{9, 1000, 0}});
    cashier.fees(QStringLiteral("D1004"), QStringLiteral("KA01MA1003"), {{65, 100, 0}});
    cashier.fees(QStringLiteral("E1001"), QStringLiteral("KA01MA1003"), {{54, 200, 0}, {39, 500, 0}});
    cashier.fees(QStringLiteral("E1002"), QStringLiteral("KA01MA1001"), {{50, 1500, 0}});
    cashier.fees(QStringLiteral("E4401"), QStringLiteral("KA01AB4401"), {{39, 300, 0}});
    cashier.fees(QStringLiteral("E4402"), QStringLiteral("KA01AB4401"), {{54, 200, 0}});
    // A duplicate of its tax card, printed from its tax receipt T4401.
    cashier.fees(QStringLiteral("D4401"), QStringLiteral("KA01AB4401"), {{72, 100, 0}});
    cashier.fees(QStringLiteral("E4403"), QStringLiteral("KA01AB4402"), {{50, 500, 0}});
    cashier.fees(QStringLiteral("E4404"), QStringLiteral("KA01AB4402"), {{51, 500, 0}});
    cashier.fees(QStringLiteral("P4501"), QStringLiteral("KA01MA4501"), {{53, 200, 0}});
    cashier.fees(QStringLiteral("C4501"), QStringLiteral("KA01MA4501"), {{54, 300, 0}});
    cashier.used(QStringLiteral("C4501"), 54);
    cashier.provisionalFees(QStringLiteral("T4501"), QStringLiteral("KA01TP4501"),
                            {{15, 150, 0}, {17, 2400, 0}});
    cashier.used(QStringLiteral("T4501"), 15);
    cashier.used(QStringLiteral("T4501"), 17);
    cashier.fees(QStringLiteral("DF1001"), QStringLiteral("KA01MA1003"), {{0, 400, 0}});
    // A yearly tax paid by a draft and a cheque together.
    cashier.tax(QStringLiteral("DT1001"),
                {taxLine("KA01MA1002", 58, QStringLiteral("Y"), monthStart(date, 0),
                         monthStart(date, 12).addDays(-1), 3400, 100)},
                {instrument(QStringLiteral("D"), QStringLiteral("504411"), date.addDays(-3), 2000,
                            QStringLiteral("SBI"), QStringLiteral("MG ROAD")),
                 instrument(QStringLiteral("Q"), QStringLiteral("118802"), date.addDays(-1), 1500,
                            QStringLiteral("CNB"), QStringLiteral("JAYANAGAR"))});
    // A receipt taken for the wrong purpose, cancelled by the officer.
    cashier.fees(QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), {{29, 300, 0}});
    {
        gstrUserId = kOfficer;
        const QString answer = clsRegistrationFees().cancelReceipt(
            QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), QStringLiteral("Wrong purpose"), false,
            false, day(date), kOfficer);
        if (answer != QLatin1String("success"))
            refuse(QStringLiteral("D1009"), answer);
    }
    Counter(kAdministrator, date)
        .fees(QStringLiteral("D2001"), QStringLiteral("KA01MA1002"), {{39, 500, 50}});
}

// The office's running books, issued last so that no demo receipt's book
// stands before them: the book every cashier draws from, and the
// administrator's own counter book, issued the day before it, which the
// administrator therefore uses first. A book for every cashier expires every
// book issued before it, so it is issued first.
void runningBooks()
{
    const clsRegistrationFees fees;
    gstrUserId = kAdministrator;
    const auto issue = [&fees](const QDate &date, const QString &prefix, const QString &user, double last) {
        rt::Clock::setFixed(QDateTime(date, QTime(9, 0)));
        const QString answer = fees.updateReceiptMaster({}, {}, prefix, 1, user, last, false, 1);
        if (answer != QLatin1String("success"))
            refuse(QStringLiteral("the book ") + prefix, answer);
    };
    issue(QDate(2024, 1, 2), QStringLiteral("A"), QStringLiteral("-All-"), 99999);
    issue(QDate(2024, 1, 1), QStringLiteral("AD"), kAdministrator, 9999);
}

} // namespace

void take()
{
    const QDate made = madeOn();
    olderCars();
    roadTaxVehicles(made);
    recentRegistrations(made);
    today(made);
    runningBooks();
    // The demo office starts its day as any office: not yet begun.
    openOffice(QString());
    gstrUserId.clear();
}

} // namespace DemoReceipts
