#include "DemoReceipts.h"

#include "DemoDesk.h"
#include "DemoVehicles.h"

#include "common/CodeRules.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace DemoReceipts {

namespace {

using namespace DemoDesk;
using DemoVehicles::vehicle;

QList<tax::CollectionLine> counterTax(const QString &number, const QDate &on, QDate from = {},
                                      QString mode = {});

// A fee line as the cashier picks it at "Fee - Registered Vehicles": its
// purpose and, for a service the counter fines by the day it took place (a
// transfer by the day of sale, a change of address by the day the owner
// moved), that day.
struct FeeLine
{
    int purpose = 0;
    QDate happened{};
};

// What "Fee - Registered Vehicles" charges a vehicle for a line on a day
// (fee, fine), as its screen prices the head chosen: the schedule's fee of
// the vehicle's class (a re-assignment at a new registration's); a transfer
// with the add-on of its class, category and age; a fitness test by its
// category, with the late fee of a fitness that runs out within the month
// and the penalty of one run out; the penalty of a transfer or a change of
// address paid late, by the day it took place. A vehicle of the State
// Government pays no penalty.
std::array<double, 2> feeCounterCharge(const QString &number, const FeeLine &line, const QDate &on)
{
    const db::Recordset owner = ClsTaxSlab().getOwnerDetail(number);
    if (owner.eof())
        refuse(QStringLiteral("fee of ") + number, QStringLiteral("the vehicle is not in the register"));
    const int vhClass = owner.field(QStringLiteral("VH_CLASS")).toInt();
    const bool fineExempt = owner.field(QStringLiteral("OWNER_CD")).toInt() == 5;
    const QString category = vehicle(number).category;
    const clsRegistrationFees fees;
    const int p = line.purpose;
    double fee = fees.getOneFee(vhClass, p == 9 ? 19 : p);
    if (p == 0) {
        const db::Recordset fitness = clsFitness().getFitnessDetails(number, QString());
        const bool failed = fitness.isOpen() && !fitness.eof() &&
                            fitness.text(QStringLiteral("FIT_RESULT")) == QLatin1String("F");
        fee = double(clsFitness().getFitFee(category.toUpper(), !failed));
        const qint64 late = owner.field(QStringLiteral("FIT_DT")).toDate().daysTo(on);
        return {fee, fees.lateFine(p, vhClass, late, rt::cLng(fee), fineExempt)};
    }
    if (p == 39) {
        const QDate registered = owner.field(QStringLiteral("REGN_DT")).toDate();
        fee += clsRegistrationFees::transferAddOn(clsRegistration().isTransportVehicle(vhClass), category,
                                                  vhClass, registered.addYears(5) < on);
    }
    double fine = 0;
    if (const qint64 late = line.happened.isValid() ? line.happened.daysTo(on) : 0;
        (p == 39 || p == 54) && late > 0 && !fineExempt)
        fine = fees.getPenaltyAmt(p, vhClass, late, rt::cLng(fee));
    return {fee, fine};
}

// One cashier's counter on one day: each receipt comes from a book of its
// own, issued to the cashier that morning and used up by that receipt.
class Counter
{
public:
    Counter(const QString &user, const QDate &date) : m_user(user), m_date(date) { sitDown(user, date); }

    // Fee lines of a registered vehicle as "Fee - Registered Vehicles"
    // prices them that day, with the service fee it adds to every receipt
    // (on its last line), paid in cash or by the one instrument given.
    void fees(const QString &receipt, const QString &vehicle, const QList<FeeLine> &lines,
              const clsRegistrationFees::DraftDtls &instrument = {}) const
    {
        issueBook(receipt);
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = vehicle;
        p.strRcptDt = day(m_date);
        p.strUserName = m_user;
        double total = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const auto [fee, fine] = feeCounterCharge(vehicle, lines[i], m_date);
            p.lines.intFeeCodes[std::size_t(i)] = lines[i].purpose;
            p.lines.dblFees[std::size_t(i)] = fee;
            p.lines.dblFines[std::size_t(i)] = fine;
            // The day the late fee was worked from: a transfer's sale date
            // (the day itself when it was sold that day), a change of
            // address's entry date when one is given.
            if (lines[i].purpose == 39)
                p.strLateFeeFrom[std::size_t(i)] =
                    day(lines[i].happened.isValid() ? lines[i].happened : m_date);
            else if (lines[i].purpose == 54 && lines[i].happened.isValid())
                p.strLateFeeFrom[std::size_t(i)] = day(lines[i].happened);
            total += fee + fine;
        }
        if (total > 0) {
            const auto last = std::size_t(clsRegistrationFees::kFeeLines - 1);
            p.lines.intFeeCodes[last] = 99;
            p.lines.dblFees[last] = m_fees.getOneFee(DemoVehicles::vehicle(vehicle).vhClass, 99);
            total += p.lines.dblFees[last];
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

    // The vehicle's road tax as the road tax counter collects it that day,
    // in cash (see counterTax).
    void roadTax(const QString &receipt, const QString &number, const QDate &from = {},
                 const QString &mode = {}) const
    {
        tax(receipt, counterTax(number, m_date, from, mode));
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

tax::DraftItem instrument(const QString &kind, const QString &number, const QDate &dated, double amount,
                          const QString &bank, const QString &branch)
{
    return {kind, number, day(dated), amount, bank, branch};
}

// A vehicle's road tax on a day as the road tax counter collects it: its
// look-up reads the register row's particulars and the day the vehicle is
// cleared up to, its assessment prices the period through the engine, and
// the lines are those the counter hands to the ledger. The period runs from
// the day after the one cleared (for a vehicle never cleared here: from its
// registration, or from its purchase when it was registered more than a
// week after it; from the day given for a vehicle whose earlier tax was paid
// before this office kept its register) up to the end of the period that
// holds the day, in the vehicle's mode (a private vehicle more than ten
// years old pays yearly), or in the mode given that the vehicle was on then.
// The heads are ticked as the counter ticks them, with their penalty, rebate
// and surcharge; an open excess is set off; the special and service fees
// follow.
QList<tax::CollectionLine> counterTax(const QString &number, const QDate &on, QDate from, QString mode)
{
    const QString what = QStringLiteral("road tax of ") + number + QStringLiteral(" on ") + day(on);
    ClsTaxSlab engine;
    const db::Recordset owner = engine.getOwnerDetail(number);
    if (owner.eof())
        refuse(what, QStringLiteral("the vehicle is not in the register"));
    const auto text = [&owner](const char *column) { return owner.text(QLatin1String(column)).trimmed(); };
    const auto date = [&owner](const char *column) { return owner.field(QLatin1String(column)).toDate(); };
    const auto whole = [&text](const char *column) { return qint64(text(column).toDouble()); };
    const int vhClass = int(whole("VH_CLASS"));
    const bool transport = clsRegistration().isTransportVehicle(vhClass);
    const QString option = text("TAX_OPT");
    const QDate cleared = roadtax::clearedUpTo(number);
    if (option == QLatin1String("E") || cleared == TaxPaidUpTo::lifeTime())
        refuse(what, QStringLiteral("the counter takes no road tax of the vehicle"));
    const QDate registered = date("REGN_DT");
    if (!from.isValid())
        from = TaxPaidUpTo::startOwed(number, on);
    if (mode.isEmpty())
        mode = roadtax::defaultMode(vhClass, transport, registered, from, option);

    roadtax::AssessmentRequest request;
    tax::VehicleTaxData &v = request.vehicle;
    v.regNo = number;
    v.regDate = registered;
    v.pvtComm = transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
    v.vchCode = vhClass;
    v.owner = tax::criterionCode(text("OWNER_CD"));
    v.seat = int(whole("SEAT_CAP"));
    v.standing = int(whole("STAND_CAP"));
    v.unladenWt = whole("UNLD_WT");
    v.ladenWt = whole("LD_WT");
    v.hp = text("HP").toDouble();
    v.fuel = tax::criterionCode(text("FUEL"));
    // A vehicle running on a battery is rated by its HP in the cubic capacity's place.
    v.cc = CodeRules::kBatteryFuel.names(v.fuel) ? v.hp : text("CUBIC_CAP").toDouble();
    v.saleAmt = whole("SALE_AMT");
    v.floorArea = text("FLOOR_AREA").toDouble();
    v.firstTimeComming = !cleared.isValid();
    request.regNo = number;
    request.mode = mode;
    request.from = from;
    request.payment = on;
    request.transport = transport;
    const QString addlOption = text("ATAX_OPT");
    request.addlTax = addlOption != QLatin1String("E") && addlOption != QLatin1String("N");
    request.specialTax = text("AC_FITTED") == QLatin1String("Y");
    request.dealerTax = !cleared.isValid();
    roadtax::applyOfficeParameters(engine, request);

    roadtax::CollectionRequest collection;
    collection.regNo = number;
    collection.mode = mode;
    roadtax::Assessment &a = collection.assessment;
    a = roadtax::assess(engine, request);
    if (const double excess = roadtax::openExcess(engine, number); excess > 0) {
        a.rows[0].adjustment = -excess;
        collection.excessSetOff = true;
    }
    if (roadtax::applySaleAmountTax(a, vhClass, whole("SALE_AMT"),
                                    roadtax::countsPeriods(mode) ? a.periods : 1))
        collection.excessSetOff = false;
    if (roadtax::netTotal(a.rows, a.specialFee, 0) > 0)
        collection.serviceFee = clsRegistrationFees().getOneFee(0, roadtax::kServiceFee);
    const QList<tax::CollectionLine> lines = roadtax::collectionLines(collection);
    if (lines.isEmpty())
        refuse(what, QStringLiteral("the counter finds nothing to collect"));
    return lines;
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
    Counter(kCashier, QDate(2018, 7, 1)).roadTax(QStringLiteral("R1003"), QStringLiteral("KA01MA1003"));
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MC2101")));
    Counter(kCashier, QDate(2019, 5, 20)).roadTax(QStringLiteral("R2101"), QStringLiteral("KA01MC2101"));
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MA1001")));
    Counter(kCashier, QDate(2020, 1, 15)).roadTax(QStringLiteral("R1001"), QStringLiteral("KA01MA1001"));
    DemoVehicles::enterBacklog(vehicle(QStringLiteral("KA01MA1002")));
    Counter(kCashier, QDate(2021, 3, 10)).roadTax(QStringLiteral("R1002"), QStringLiteral("KA01MA1002"));

    // A car whose registration falls due for renewal within the month, its
    // cover renewed this year; a car whose cover, renewed once, has ended.
    for (const char *number : {"KA01MA1004", "KA01MA1005"}) {
        const DemoVehicles::Vehicle &v = vehicle(QLatin1String(number));
        DemoVehicles::enterBacklog(v);
        Counter(kCashier, v.registered).roadTax(QStringLiteral("R") + v.number.right(4), v.number);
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
        counter.fees(QStringLiteral("R4301"), history.number, {{19}});
        counter.used(QStringLiteral("R4301"), history.number, 19);
    }
    // It paid by the year and the half-year before it was put on life-time tax.
    Counter(kCashier, QDate(2015, 4, 2))
        .roadTax(QStringLiteral("T4301"), history.number, history.registered, QStringLiteral("Y"));
    Counter(kCashier, QDate(2016, 4, 5))
        .roadTax(QStringLiteral("T4302"), history.number, {}, QStringLiteral("H"));
    Counter(kCashier, QDate(2016, 10, 1)).roadTax(QStringLiteral("T4303"), history.number);
    Counter(kCashier, QDate(2017, 4, 10)).fees(QStringLiteral("R4303"), history.number, {{51}});
    DemoVehicles::endFinance(history, history.financiers.first(), QStringLiteral("R4303"), QDate(2017, 4, 10),
                             QDate(2017, 3, 31));
    // Its owner moved six weeks before she paid: the late fee.
    Counter(kCashier, QDate(2018, 6, 1))
        .fees(QStringLiteral("R4302"), history.number, {{54, QDate(2018, 4, 20)}});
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
    const QDate quarter = tax::dateOfInterval(today, QStringLiteral("Q"), QStringLiteral("F"));
    const QDate year = tax::dateOfInterval(today, QStringLiteral("Y"), QStringLiteral("F"));
    // The vehicles in arrears last paid for the quarter three before this one.
    const QDate lastPaid = quarter.addMonths(-9);
    // The cab paid last year's tax, which an order of today finds short.
    const QDate lastYear = year.addYears(-1);
    // Each was entered from its papers with the tax it had paid before the
    // office kept its register here: up to the day before the first period
    // this office collected (a vehicle never cleared owes from its
    // registration). The school bus is exempted by its tax option.
    const QHash<QString, QDate> paidBefore{
        {QStringLiteral("KA01TX2001"), quarter},  {QStringLiteral("KA01TX2002"), lastPaid},
        {QStringLiteral("KA01TX2003"), lastYear}, {QStringLiteral("KA01TX4201"), lastPaid},
        {QStringLiteral("KA01TX4202"), lastPaid}, {QStringLiteral("KA01TX4203"), lastPaid},
        {QStringLiteral("KA01  2001"), quarter},  {QStringLiteral("KA01  2002"), quarter}};
    for (const char *number : {"KA01TX2001", "KA01TX2002", "KA01TX2003", "KA01TX2004", "KA01TX4201",
                               "KA01TX4202", "KA01TX4203", "KA01  2001", "KA01  2002"}) {
        DemoVehicles::Vehicle v = vehicle(QLatin1String(number));
        if (paidBefore.contains(v.number)) {
            v.taxPaidUpto = paidBefore.value(v.number).addDays(-1);
            v.taxReceipt = QStringLiteral("OLD") + v.number.right(4).trimmed();
        }
        DemoVehicles::enterBacklog(v);
    }
    // This quarter's tax, paid in it.
    const QDate thisQuarter = std::max(quarter, today.addDays(-40));
    Counter(kCashier, thisQuarter).roadTax(QStringLiteral("T5001"), QStringLiteral("KA01TX2001"), quarter);
    for (const char *vehicle : {"KA01TX2002", "KA01TX4201", "KA01TX4202", "KA01TX4203"}) {
        const QString number = QLatin1String(vehicle);
        const QString receipt = number == QLatin1String("KA01TX2002") ? QStringLiteral("T5002")
                                                                      : QStringLiteral("T") + number.right(4);
        Counter(kCashier, lastPaid).roadTax(receipt, number, lastPaid);
    }
    // The cab paid last year's tax, which an order of today finds short.
    Counter(kCashier, lastYear).roadTax(QStringLiteral("T5003"), QStringLiteral("KA01TX2003"), lastYear);
    // The goods vehicles of the fitness counter pay this quarter.
    Counter(kCashier, thisQuarter).roadTax(QStringLiteral("T5101"), QStringLiteral("KA01  2001"), quarter);
    Counter(kCashier, thisQuarter).roadTax(QStringLiteral("T5102"), QStringLiteral("KA01  2002"), quarter);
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
                                        {19});
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("R2001"), on);
        // Its life-time tax is taken before the officer approves it, as the approval needs.
        Counter(kCashier, on).roadTax(QStringLiteral("T2001"), car.number);
        DemoVehicles::approveNewRegistration(car, car.number, QStringLiteral("R2001"), on);
    }
    // The transport vehicles come with no inspection of their own: the bus's
    // fitness is tested against its fitness fee and approved the next day.
    // Their tax is taken before the officer approves them, as the approval needs.
    // The bus, registered late in a quarter or not, pays the next quarter at
    // the same visit.
    const auto taxOf = [&today](const QString &number) {
        if (number == QLatin1String("KA01MB2002")) {
            const Counter counter(kCashier, today.addDays(-20));
            counter.roadTax(QStringLiteral("T2002"), number);
            counter.roadTax(QStringLiteral("T2012"), number);
        } else {
            Counter(kCashier, today.addDays(-5)).roadTax(QStringLiteral("T2003"), number);
        }
    };
    for (const auto &[number, booking, receipt, daysAgo] :
         {std::tuple{"KA01MB2002", "V2002", "R2002", -20}, std::tuple{"KA01MB2003", "V2003", "R2003", -5}}) {
        const DemoVehicles::Vehicle &v = vehicle(QLatin1String(number));
        const QDate on = today.addDays(daysAgo);
        DemoVehicles::bookChoiceNumber(v.number, QLatin1String(booking), on);
        DemoVehicles::takeNewVehicleFee(v, v.number, Number::ChoiceBooked, QLatin1String(receipt), on, {19});
        DemoVehicles::enterNewOwner(v, v.number, QLatin1String(receipt), on);
        taxOf(v.number);
        DemoVehicles::approveNewRegistration(v, v.number, QLatin1String(receipt), on);
    }
    Counter(kCashier, today.addDays(-20)).fees(QStringLiteral("F2002"), QStringLiteral("KA01MB2002"), {{0}});
    {
        const DemoVehicles::Vehicle &bus = vehicle(QStringLiteral("KA01MB2002"));
        DemoVehicles::testFitness(bus, QStringLiteral("F2002"), today.addDays(-20), today.addDays(-19));
    }

    // Two cars registered ten days ago, whose services are paid today.
    for (const auto &[receipt, taxReceipt, number] :
         {std::tuple{"R4401", "T4401", "KA01AB4401"}, std::tuple{"R4402", "T4402", "KA01AB4402"}}) {
        DemoVehicles::enterBacklog(vehicle(QLatin1String(number)));
        const Counter counter(kCashier, today.addDays(-10));
        counter.fees(QLatin1String(receipt), QLatin1String(number), {{19}});
        counter.used(QLatin1String(receipt), QLatin1String(number), 19);
        counter.roadTax(QLatin1String(taxReceipt), QLatin1String(number));
    }

    // KA01MA4501: its choice number bought with its fees two days ago,
    // financed; approved the same day.
    {
        const DemoVehicles::Vehicle &car = vehicle(QStringLiteral("KA01MA4501"));
        const QDate on = today.addDays(-2);
        DemoVehicles::inspect(car, car.number, on);
        DemoVehicles::takeNewVehicleFee(car, car.number, Number::ChoiceBoughtWithFee, QStringLiteral("N4501"),
                                        on, {19, 60});
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("N4501"), on);
        Counter(kCashier, on).roadTax(QStringLiteral("X4501"), car.number);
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
            car, car.number, Number::ChoiceBooked, QStringLiteral("4701"), on, {19, 50},
            {QString(), QStringLiteral("DD474701"), QStringLiteral("SBI"), day(today.addDays(-4)),
             QStringLiteral("LAKE ROAD"), QStringLiteral("D")});
        // Its tax is taken once the clerk has entered the car's particulars.
        DemoVehicles::enterNewOwner(car, car.number, QStringLiteral("4701"), on);
        Counter(kCashier, on).roadTax(QStringLiteral("4702"), car.number);
        DemoVehicles::approveNewRegistration(car, car.number, QStringLiteral("4701"), today.addDays(-2));
    }
    // The fitness test of KA01  2002, paid for a month and a day before its
    // fitness ran out (too early for the late fee) and made two days ago, ten
    // days after it ran out: it waits for approval, its penalty unpaid.
    Counter(kCashier, today.addDays(-43)).fees(QStringLiteral("FT2002"), QStringLiteral("KA01  2002"), {{0}});
    DemoVehicles::testFitness(vehicle(QStringLiteral("KA01  2002")), QStringLiteral("FT2002"),
                              today.addDays(-2));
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
                                        {19});
        const DemoVehicles::Vehicle &carrier = vehicle(QStringLiteral("KA01TX2005"));
        DemoVehicles::bookChoiceNumber(carrier.number, QStringLiteral("V2005"), date.addDays(-1));
        DemoVehicles::takeNewVehicleFee(carrier, carrier.number, Number::ChoiceBooked,
                                        QStringLiteral("N2005"), date, {19});
        const DemoVehicles::Vehicle &waiting = vehicle(QStringLiteral("N4101"));
        DemoVehicles::inspect(waiting, waiting.number, date);
    }
    const Counter cashier(kCashier, date);
    cashier.fees(QStringLiteral("D1001"), QStringLiteral("KA01MA1001"), {{29}, {72}});
    cashier.fees(QStringLiteral("D1002"), QStringLiteral("KA01MA1002"), {{29}});
    cashier.fees(QStringLiteral("D1003"), QStringLiteral("KA01MA1001"), {{9}});
    cashier.fees(QStringLiteral("D1004"), QStringLiteral("KA01MA1003"), {{65}});
    cashier.fees(QStringLiteral("E1001"), QStringLiteral("KA01MA1003"), {{54}, {39}});
    cashier.fees(QStringLiteral("E1002"), QStringLiteral("KA01MA1001"), {{50}});
    cashier.fees(QStringLiteral("E4401"), QStringLiteral("KA01AB4401"), {{39}});
    cashier.fees(QStringLiteral("E4402"), QStringLiteral("KA01AB4401"), {{54}});
    // A duplicate of its tax card, printed from its tax receipt T4401.
    cashier.fees(QStringLiteral("D4401"), QStringLiteral("KA01AB4401"), {{72}});
    cashier.fees(QStringLiteral("E4403"), QStringLiteral("KA01AB4402"), {{50}});
    cashier.fees(QStringLiteral("E4404"), QStringLiteral("KA01AB4402"), {{51}});
    cashier.fees(QStringLiteral("P4501"), QStringLiteral("KA01MA4501"), {{53}});
    cashier.fees(QStringLiteral("C4501"), QStringLiteral("KA01MA4501"), {{54}});
    DemoVehicles::changeAddress(QStringLiteral("KA01MA4501"), QStringLiteral("C4501"), date,
                                {QStringLiteral("21 NEW ADDRESS ROAD"), QStringLiteral("DEMO NAGAR"),
                                 QStringLiteral("BENGALURU"), QStringLiteral("560045")},
                                date, date.addDays(-2));
    // A car on its way to Pune, on a provisional number.
    DemoVehicles::registerProvisionally(QStringLiteral("T4501"), date, {{15, 150, 0}, {17, 2400, 0}});
    // The cab on yearly tax pays this year's tax by a draft and a cheque
    // together, as the counter assesses it; the taxation officer's order of
    // the day then leaves a balance of last year open.
    {
        const QList<tax::CollectionLine> lines = counterTax(QStringLiteral("KA01TX2003"), date);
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
    cashier.fees(QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), {{29}});
    {
        openCounter(kOfficer, date);
        const QString answer = clsRegistrationFees().cancelReceipt(
            QStringLiteral("D1009"), QStringLiteral("KA01MA1003"), QStringLiteral("Wrong purpose"), false,
            false, day(date), kOfficer);
        if (answer != QLatin1String("success"))
            refuse(QStringLiteral("cancellation of receipt D1009"), answer);
    }
    // A transfer paid three weeks after the sale: the late fee.
    Counter(kAdministrator, date)
        .fees(QStringLiteral("D2001"), QStringLiteral("KA01MA1002"), {{39, date.addDays(-21)}});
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
    restore(held, made);
    gstrUserId.clear();
}

qint64 askedRoadTax(const QString &number, const QDate &on)
{
    double asked = 0;
    for (const tax::CollectionLine &line : counterTax(number, on))
        asked += tax::lineTotal(line);
    return qint64(asked);
}

void collectRoadTax(const QString &cashier, const QDate &on, const QString &receipt, const QString &number)
{
    Counter(cashier, on).roadTax(receipt, number);
}

} // namespace DemoReceipts
