#include "DemoReceipts.h"

#include "DemoDesk.h"
#include "DemoVehicles.h"

#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <tuple>

namespace DemoReceipts {

namespace {

using namespace DemoDesk;
using DemoVehicles::vehicle;

// One cashier's counter on one day: each receipt comes from a book of its
// own, issued to the cashier that morning and used up by that receipt.
class Counter
{
public:
    Counter(const QString &user, const QDate &date) : m_user(user), m_date(date) { sitDown(user, date); }

    // Fee lines (purpose, fee, fine) of a registered vehicle,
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
            refuse(QStringLiteral("receipt ") + receipt, answer);
    }

    // The fee line of a purpose marked used, as the clerk's entry of its
    // transaction does.
    void used(const QString &receipt, const QString &vehicle, int purCd) const
    {
        sitDown(kClerk, m_date);
        expect(receipt, QStringLiteral("success"), m_fees.useAFee(receipt, purCd, vehicle));
    }

private:
    // The cashier at his open counter again (another desk may have worked
    // since), with a book of this one receipt.
    void issueBook(const QString &receipt) const
    {
        openCounter(m_user, m_date);
        DemoDesk::issueBook(receipt, m_user);
    }
    // The writer's answer for a receipt, refused (naming the receipt) unless it is the one wanted.
    static void expect(const QString &receipt, const QString &wanted, const QString &answer)
    {
        DemoDesk::expect(QStringLiteral("receipt ") + receipt, wanted, answer);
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

tax::DraftItem instrument(const QString &kind, const QString &number, const QDate &dated, double amount,
                          const QString &bank, const QString &branch)
{
    return {kind, number, day(dated), amount, bank, branch};
}

// A transport vehicle's periodic road tax on a day, from the day after the
// period it is cleared up to, as the road tax counter assesses it from the
// vehicle's particulars and books it: the heads with their penalty, rebate
// and surcharge, and the service fee.
QList<tax::CollectionLine> periodicTax(const QString &number, const QDate &on)
{
    const DemoVehicles::Vehicle &v = vehicle(number);
    ClsTaxSlab engine;
    roadtax::AssessmentRequest request;
    request.vehicle.regNo = number;
    request.vehicle.regDate = v.registered;
    request.vehicle.pvtComm = QStringLiteral(" 1");
    request.vehicle.vchCode = v.vhClass;
    request.vehicle.owner = v.ownerCode;
    request.vehicle.seat = v.seats;
    request.vehicle.standing = v.standees;
    request.vehicle.unladenWt = qint64(v.unladen);
    request.vehicle.ladenWt = qint64(v.laden);
    request.vehicle.hp = v.hp.toDouble();
    request.vehicle.cc = v.cc.toDouble();
    request.vehicle.saleAmt = qint64(v.saleAmount);
    request.vehicle.fuel = v.fuel;
    request.regNo = number;
    request.mode = v.taxOption;
    request.from = roadtax::clearedUpTo(number).addDays(1);
    request.payment = on;
    const db::Recordset parameters = engine.GetVchTaxParameter(v.vhClass, day(request.from), "B");
    request.calendarPeriods =
        !parameters.eof() &&
        parameters.text(QStringLiteral("ChkCalendarQtr")).trimmed() == QLatin1String("Y");
    request.transport = true;
    request.addlTax = v.addlTaxOption != QLatin1String("E") && v.addlTaxOption != QLatin1String("N");
    if (const db::Recordset rebate = engine.GetTaxParameter(4); !rebate.eof()) {
        request.rebateType = rebate.text(QStringLiteral("AMT_TYPE")).trimmed();
        request.rebateAmount = rebate.field(QStringLiteral("AMOUNT")).toDouble();
    }
    roadtax::CollectionRequest collection;
    collection.regNo = number;
    collection.mode = request.mode;
    collection.assessment = roadtax::assess(engine, request);
    collection.serviceFee = clsRegistrationFees().getOneFee(0, roadtax::kServiceFee);
    return roadtax::collectionLines(collection);
}

// The taxation officer's order that leaves a difference of a period paid open.
void balanceOrder(const QString &number, const QDate &from, const QDate &upto, const QDate &on)
{
    openCounter(kOfficer, on);
    TaxClearOrder order;
    order.strVehNo = number;
    order.strClearFm = day(from);
    order.strClearTo = day(upto);
    order.longBalRT = 1500;
    order.longBalRTFine = 300;
    order.strOrderBy = QStringLiteral("RTO");
    order.strOrderDt = day(on);
    order.strOrderNo = QStringLiteral("BAL/") + number.right(4);
    order.strRemarks = QStringLiteral("DIFFERENCE OF SEATING CAPACITY");
    order.strUser = kOfficer;
    order.strOpDate = day(on);
    const QString answer = ClsTaxSlab().UpdateTaxClear(order);
    if (answer != QLatin1String("success"))
        refuse(QStringLiteral("order ") + order.strOrderNo, answer);
}

// Cars registered before this office kept its register here: their
// life-time tax and the fees of their later services.
void olderCars(const QDate &today)
{
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MA1003")));
    Counter(kCashier, QDate(2018, 7, 1))
        .tax(QStringLiteral("R1003"), {lifeTimeTax("KA01MA1003", QDate(2018, 7, 1), 40000)});
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MC2101")));
    Counter(kCashier, QDate(2019, 5, 20))
        .tax(QStringLiteral("R2101"), {lifeTimeTax("KA01MC2101", QDate(2019, 5, 20), 42000)});
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MA1001")));
    Counter(kCashier, QDate(2020, 1, 15))
        .tax(QStringLiteral("R1001"), {lifeTimeTax("KA01MA1001", QDate(2020, 1, 15), 45000)});
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MA1002")));
    Counter(kCashier, QDate(2021, 3, 10))
        .tax(QStringLiteral("R1002"), {lifeTimeTax("KA01MA1002", QDate(2021, 3, 10), 47000)});

    // A car whose registration falls due for renewal within the month, its
    // cover renewed this year; a car whose cover, renewed once, has ended.
    for (const char *number : {"KA01MA1004", "KA01MA1005"}) {
        const DemoVehicles::Vehicle &v = vehicle(QLatin1String(number));
        DemoVehicles::enterBacklog(v);
        Counter(kCashier, v.registered)
            .tax(QStringLiteral("R") + v.number.right(4), {lifeTimeTax(v.number, v.registered, 31000)});
        const QDate renewed =
            v.number == QLatin1String("KA01MA1004") ? today.addDays(-100) : v.insurance.upto.addDays(1);
        DemoVehicles::renewInsurance(v.number, renewed,
                                     {v.insurance.company, v.insurance.type, renewed,
                                      renewed.addYears(1).addDays(-1),
                                      v.insurance.coverNote + QStringLiteral("B")});
    }

    // The history of KA01HS4301: a yearly, a half-yearly and a life-time
    // tax, its registration, a lease ended, a change of address and its
    // insurance renewed.
    const DemoVehicles::Vehicle &history = vehicle(QStringLiteral("KA01HS4301"));
    DemoVehicles::enterBacklog(history);
    {
        const Counter counter(kCashier, QDate(2015, 4, 1));
        counter.fees(QStringLiteral("R4301"), history.number, {{19, 300, 0}});
        counter.used(QStringLiteral("R4301"), history.number, 19);
    }
    Counter(kCashier, QDate(2015, 4, 2))
        .tax(QStringLiteral("T4301"),
             {taxLine(history.number, 58, QStringLiteral("Y"), QDate(2015, 4, 1), QDate(2016, 3, 31), 1200)});
    Counter(kCashier, QDate(2016, 4, 5))
        .tax(QStringLiteral("T4302"), {taxLine(history.number, 58, QStringLiteral("H"), QDate(2016, 4, 1),
                                               QDate(2016, 9, 30), 600, 50)});
    Counter(kCashier, QDate(2016, 10, 1))
        .tax(QStringLiteral("T4303"), {lifeTimeTax(history.number, QDate(2016, 10, 1), 15000)});
    Counter(kCashier, QDate(2017, 4, 10)).fees(QStringLiteral("R4303"), history.number, {{51, 500, 0}});
    DemoVehicles::endFinance(history, history.financiers.first(), QStringLiteral("R4303"), QDate(2017, 4, 10),
                             QDate(2017, 3, 31));
    Counter(kCashier, QDate(2018, 6, 1)).fees(QStringLiteral("R4302"), history.number, {{54, 200, 100}});
    DemoVehicles::changeAddress(history.number, QStringLiteral("R4302"), QDate(2018, 6, 1), history.permanent,
                                QDate(2018, 6, 2), history.registered);
    // Its cover, run out years ago, is renewed: the first one goes to the history.
    DemoVehicles::renewInsurance(
        history.number, today.addDays(-100),
        {QStringLiteral("NI"), 2, today.addDays(-100), today.addDays(264), QStringLiteral("CN4302")});
}

// The road-tax counter's vehicles: quarterly and yearly tax paid up to
// where each look-up finds it, and a balance left open by an order. Their
// classes count tax by the financial year's quarters and years, so every
// period paid is one the counter itself would have cleared.
void roadTaxVehicles(const QDate &today)
{
    for (const char *number : {"KA01TX2001", "KA01TX2002", "KA01TX2003", "KA01TX2004", "KA01TX4201",
                               "KA01TX4202", "KA01TX4203", "KA01  2001", "KA01  2002"})
        DemoVehicles::enterBacklog(vehicle(QLatin1String(number)));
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
    // The cab paid last year's tax, which an order of today finds short.
    const QDate lastYear = year.addYears(-1);
    const QDate lastYearEnd = year.addDays(-1);
    Counter(kCashier, lastYear)
        .tax(QStringLiteral("T5003"),
             {taxLine("KA01TX2003", 58, QStringLiteral("Y"), lastYear, lastYearEnd, 2500, 0, 250)});
    // The goods vehicles of the fitness counter pay this quarter.
    Counter(kCashier, thisQuarter)
        .tax(QStringLiteral("T5101"),
             {taxLine("KA01  2001", 58, QStringLiteral("Q"), quarter, quarterEnd, 3700)});
    Counter(kCashier, thisQuarter)
        .tax(QStringLiteral("T5102"),
             {taxLine("KA01  2002", 58, QStringLiteral("Q"), quarter, quarterEnd, 3700)});
}

// The new registrations of the last weeks, which the reports find, each
// under its choice number booked the day it was registered: the car's
// inspection, the fee, the clerk's entry and the officer's approval.
void recentRegistrations(const QDate &today)
{
    using DemoVehicles::Number;
    {
        const DemoVehicles::Vehicle &car = vehicle(QStringLiteral("KA01MB2001"));
        const QDate on = today.addDays(-40);
        DemoVehicles::inspect(car, car.number, on);
        DemoVehicles::bookChoiceNumber(car.number, QStringLiteral("V2001"), on);
        DemoVehicles::takeNewVehicleFee(car, car.number, Number::ChoiceBooked, QStringLiteral("R2001"), on,
                                        {{19, 600, 0}});
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("R2001"), on);
        // Its life-time tax is taken before the officer approves it, as the approval needs.
        Counter(kCashier, on).tax(QStringLiteral("T2001"), {lifeTimeTax(car.number, on, 52000)});
        DemoVehicles::approveNewRegistration(car, car.number, QStringLiteral("R2001"), on);
    }
    // The transport vehicles come with no inspection of their own: the bus's
    // fitness is tested against its fitness fee and approved the next day.
    // Their tax is taken before the officer approves them, as the approval needs.
    const auto taxOf = [&today](const QString &number) {
        if (number == QLatin1String("KA01MB2002"))
            Counter(kCashier, today.addDays(-20))
                .tax(QStringLiteral("T2002"), {taxLine("KA01MB2002", 58, QStringLiteral("Q"),
                                                       today.addDays(-20), today.addDays(70), 10500)});
        else
            Counter(kCashier, today.addDays(-5))
                .tax(QStringLiteral("T2003"), {taxLine("KA01MB2003", 58, QStringLiteral("Y"),
                                                       today.addDays(-5), today.addDays(360), 6000)});
    };
    for (const auto &[number, booking, receipt, daysAgo] :
         {std::tuple{"KA01MB2002", "V2002", "R2002", -20}, std::tuple{"KA01MB2003", "V2003", "R2003", -5}}) {
        const DemoVehicles::Vehicle &v = vehicle(QLatin1String(number));
        const QDate on = today.addDays(daysAgo);
        DemoVehicles::bookChoiceNumber(v.number, QLatin1String(booking), on);
        DemoVehicles::takeNewVehicleFee(v, v.number, Number::ChoiceBooked, QLatin1String(receipt), on,
                                        {{19, 600, 0}});
        DemoVehicles::enterNewOwner(v, v.number, QLatin1String(receipt), on);
        taxOf(v.number);
        DemoVehicles::approveNewRegistration(v, v.number, QLatin1String(receipt), on);
    }
    Counter(kCashier, today.addDays(-20))
        .fees(QStringLiteral("F2002"), QStringLiteral("KA01MB2002"), {{0, 400, 0}});
    {
        const DemoVehicles::Vehicle &bus = vehicle(QStringLiteral("KA01MB2002"));
        DemoVehicles::testFitness(bus, QStringLiteral("F2002"), today.addDays(-20), bus.fitUpto,
                                  today.addDays(-19));
    }

    // Two cars registered ten days ago, whose services are paid today.
    for (const auto &[receipt, taxReceipt, number, amount] :
         {std::tuple{"R4401", "T4401", "KA01AB4401", 45000},
          std::tuple{"R4402", "T4402", "KA01AB4402", 47000}}) {
        DemoVehicles::enterBacklog(vehicle(QLatin1String(number)));
        const Counter counter(kCashier, today.addDays(-10));
        counter.fees(QLatin1String(receipt), QLatin1String(number), {{19, 600, 0}});
        counter.used(QLatin1String(receipt), QLatin1String(number), 19);
        counter.tax(QLatin1String(taxReceipt),
                    {lifeTimeTax(QLatin1String(number), today.addDays(-10), amount)});
    }

    // KA01MA4501: its choice number bought with its fees two days ago,
    // financed; approved the same day.
    {
        const DemoVehicles::Vehicle &car = vehicle(QStringLiteral("KA01MA4501"));
        const QDate on = today.addDays(-2);
        DemoVehicles::inspect(car, car.number, on);
        DemoVehicles::takeNewVehicleFee(car, car.number, Number::ChoiceBoughtWithFee, QStringLiteral("N4501"),
                                        on, {{19, 600, 0}, {60, 40000, 0}});
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("N4501"), on);
        Counter(kCashier, on).tax(QStringLiteral("X4501"), {lifeTimeTax(car.number, on, 38400)});
        DemoVehicles::approveNewRegistration(car, car.number, QStringLiteral("N4501"), on);
    }
    // KA01MB4701: fees paid by a draft three days ago, its tax in cash; its
    // registration approved the next day, its hypothecation not yet entered.
    {
        const DemoVehicles::Vehicle &car = vehicle(QStringLiteral("KA01MB4701"));
        const QDate on = today.addDays(-3);
        DemoVehicles::inspect(car, car.number, on);
        DemoVehicles::bookChoiceNumber(car.number, QStringLiteral("V4701"), on);
        DemoVehicles::takeNewVehicleFee(
            car, car.number, Number::ChoiceBooked, QStringLiteral("4701"), on, {{19, 600, 0}, {50, 1500, 0}},
            {QStringLiteral("2100"), QStringLiteral("DD474701"), QStringLiteral("SBI"),
             day(today.addDays(-4)), QStringLiteral("LAKE ROAD"), QStringLiteral("D")});
        Counter(kCashier, on).tax(QStringLiteral("4702"), {lifeTimeTax(car.number, on, 45000)});
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("4701"), on);
        DemoVehicles::approveNewRegistration(car, car.number, QStringLiteral("4701"), today.addDays(-2));
    }
    // The fitness test of KA01  2002, paid for three days ago and made two
    // days ago, ten days after its fitness ran out: it waits for approval.
    Counter(kCashier, today.addDays(-3))
        .fees(QStringLiteral("FT2002"), QStringLiteral("KA01  2002"), {{0, 200, 0}});
    DemoVehicles::testFitness(vehicle(QStringLiteral("KA01  2002")), QStringLiteral("FT2002"),
                              today.addDays(-2), today.addDays(27));
}

// Today's takings of the cashier and of the administrator's second counter.
void today(const QDate &date)
{
    using DemoVehicles::Number;
    // New vehicles: a car inspected this morning whose registration fee is
    // paid, a goods carrier under its choice number booked yesterday, and a
    // car whose inspection passed and whose fees wait.
    {
        const DemoVehicles::Vehicle &car = vehicle(QStringLiteral("N1001"));
        DemoVehicles::inspect(car, car.number, date);
        DemoVehicles::takeNewVehicleFee(car, car.number, Number::OfInspection, QStringLiteral("N1001"), date,
                                        {{19, 600, 0}});
        const DemoVehicles::Vehicle &carrier = vehicle(QStringLiteral("KA01TX2005"));
        DemoVehicles::bookChoiceNumber(carrier.number, QStringLiteral("V2005"), date.addDays(-1));
        DemoVehicles::takeNewVehicleFee(carrier, carrier.number, Number::ChoiceBooked,
                                        QStringLiteral("N2005"), date, {{19, 1500, 0}});
        const DemoVehicles::Vehicle &waiting = vehicle(QStringLiteral("N4101"));
        DemoVehicles::inspect(waiting, waiting.number, date);
    }
    const Counter cashier(kCashier, date);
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
    DemoVehicles::changeAddress(QStringLiteral("KA01MA4501"), QStringLiteral("C4501"), date,
                                {QStringLiteral("21 NEW ADDRESS ROAD"), QStringLiteral("DEMO NAGAR"),
                                 QStringLiteral("BENGALURU"), QStringLiteral("560045")},
                                date, date.addDays(-2));
    // A car on its way to Pune, on a provisional number.
    DemoVehicles::registerProvisionally(QStringLiteral("T4501"), date, {{15, 150, 0}, {17, 2400, 0}});
    cashier.fees(QStringLiteral("DF1001"), QStringLiteral("KA01MA1003"), {{0, 400, 0}});
    // The cab on yearly tax pays this year's tax by a draft and a cheque
    // together, as the counter assesses it; the taxation officer's order of
    // the day then leaves a balance of last year open.
    {
        const QList<tax::CollectionLine> lines = periodicTax(QStringLiteral("KA01TX2003"), date);
        double total = 0;
        for (const tax::CollectionLine &line : lines)
            total += tax::lineTotal(line);
        if (total <= 2000)
            refuse(QStringLiteral("receipt DT1001"), QStringLiteral("the year's tax is not above the draft"));
        cashier.tax(QStringLiteral("DT1001"), lines,
                    {instrument(QStringLiteral("D"), QStringLiteral("504411"), date.addDays(-3), 2000,
                                QStringLiteral("SBI"), QStringLiteral("MG ROAD")),
                     instrument(QStringLiteral("Q"), QStringLiteral("118802"), date.addDays(-1), total - 2000,
                                QStringLiteral("CNB"), QStringLiteral("JAYANAGAR"))});
        const QDate year = tax::dateOfInterval(date, QStringLiteral("Y"), QStringLiteral("F"));
        balanceOrder(QStringLiteral("KA01TX2003"), year.addYears(-1), year.addDays(-1), date);
    }
    // A receipt taken for the wrong purpose, cancelled by the officer.
    cashier.fees(QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), {{29, 300, 0}});
    {
        openCounter(kOfficer, date);
        const QString answer = clsRegistrationFees().cancelReceipt(
            QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), QStringLiteral("Wrong purpose"), false,
            false, day(date), kOfficer);
        if (answer != QLatin1String("success"))
            refuse(QStringLiteral("cancellation of receipt D1009"), answer);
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
            refuse(QStringLiteral("book ") + prefix, answer);
    };
    issue(QDate(2024, 1, 2), QStringLiteral("A"), QStringLiteral("-All-"), 99999);
    issue(QDate(2024, 1, 1), QStringLiteral("AD"), kAdministrator, 9999);
}

} // namespace

void take()
{
    const QDate made = madeOn();
    // Every day of the history is begun and its counters opened as money is
    // taken; the office is then left as the demo found it.
    const Switches held = switches();
    DemoVehicles::describe(made);
    olderCars(made);
    roadTaxVehicles(made);
    recentRegistrations(made);
    today(made);
    runningBooks();
    restore(held);
    gstrUserId.clear();
}

} // namespace DemoReceipts
