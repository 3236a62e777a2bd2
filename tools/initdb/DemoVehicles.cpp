#include "DemoVehicles.h"

#include "DemoDesk.h"

#include "common/globals.h"
#include "fitness/FitnessInspection.h"
#include "fitness/PvtInspection.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Dates.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace DemoVehicles {

using namespace DemoDesk;

namespace {

// The catalogue, described once the day the office is made is known.
QList<Vehicle> &described()
{
    static QList<Vehicle> vehicles;
    return vehicles;
}

QString whole(double number)
{
    return QString::number(qint64(number));
}

// The owner and vehicle values as the registration screen hands them to its
// writer, in the writer's element order; numbers the screen leaves empty go
// as 0, which the writer stores as nothing.
clsRegistration::OwnerDetails ownerRecord(const Vehicle &v)
{
    clsRegistration::OwnerDetails d;
    d.strOwnerDtl = {v.owner,
                     v.father,
                     v.address.value(0),
                     v.address.value(1),
                     v.address.value(2),
                     v.address.value(3),
                     v.permanent.value(0),
                     v.permanent.value(1),
                     v.permanent.value(2),
                     v.permanent.value(3),
                     QString::number(v.ownerCode),
                     QString::number(v.ownerSerial),
                     v.regnType,
                     QString::number(v.vhClass),
                     QString::number(v.maker),
                     v.model,
                     QString::number(v.cylinders),
                     v.hp,
                     QString::number(v.seats),
                     QString::number(v.standees),
                     whole(v.unladen),
                     whole(v.laden),
                     QString::number(v.fuel),
                     v.chassis,
                     v.engine,
                     v.body,
                     v.colour,
                     QString::number(v.madeMonth),
                     QString::number(v.madeYear),
                     day(v.fitUpto), // kFitnessValidity
                     QString::number(v.dealer),
                     v.financiers.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"),
                     v.taxOption,
                     v.addlTaxOption,
                     v.pvtCom,
                     QString(), // PAN
                     whole(v.saleAmount),
                     QString(),           // laser code
                     QStringLiteral("0"), // reporting office code
                     v.purchased.isValid() ? day(v.purchased) : QString(),
                     v.wheelbase,
                     v.cc,
                     QStringLiteral("0"), // floor area
                     QStringLiteral("0"), // height
                     QStringLiteral("0"), // length
                     QStringLiteral("0"), // width
                     v.ac,
                     v.audio,
                     v.video,
                     v.category,
                     QString(), // garage
                     QString::number(v.norms)};
    for (int i = 52; i <= 60; ++i)
        d.strOwnerDtl << QString();
    d.strOwnerDtl << v.reportOffice << v.mobile << QString() << QString();
    d.strRegnDt = day(v.registered);
    d.emptyDetailLists();
    if (v.taxPaidUpto.isValid()) {
        d.strOtherStateData[12] = day(v.taxPaidUpto);
        d.strOtherStateData[13] = v.taxReceipt;
        d.strOtherStateData[14] = day(v.registered);
    }
    if (!v.insurance.company.isEmpty())
        d.strInsData = {v.insurance.company, QString::number(v.insurance.type), day(v.insurance.from),
                        day(v.insurance.upto), v.insurance.coverNote};
    for (const Financier &f : v.financiers) {
        const std::optional<QString> item =
            PendingText::joinItem({f.kind, f.name, f.address.value(0), f.address.value(1), f.address.value(2),
                                   day(f.from), f.receipt});
        if (!item)
            refuse(QStringLiteral("financier of ") + v.number, PendingText::separatorRefusal());
        d.colHP << *item;
    }
    return d;
}

// The element of the owner record that holds the fitness validity.
constexpr int kFitnessValidity = 29;

// The fitness validity the register holds for a vehicle, as the screens show
// it ("dd-mmm-yyyy"); empty when it holds none.
QString storedFitness(const QString &number)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {number});
    return rs.eof() || rs.field(0).isNull() ? QString() : day(rs.field(0).toDate());
}

FitnessInspection inspectionOf(const Vehicle &v, const QDate &tested, const QDate &validUpto)
{
    FitnessInspection f;
    f.strVehNo = v.number;
    f.strChasisNo = v.chassis;
    f.strFitChkDt = day(tested);
    f.strFitChkTim = QStringLiteral("11:00 AM");
    f.strFitResult = QStringLiteral("P");
    f.strFitValidity = day(validUpto);
    f.intOffCode1 = 1;
    f.strRemarks = QStringLiteral("ROAD WORTHY");
    f.intVhClass = v.vhClass;
    f.intNoCyls = v.cylinders;
    f.strHP = v.hp;
    f.intSeatCap = v.seats;
    f.intStandCap = v.standees;
    f.dblUnLdWt = v.unladen;
    f.dblLdWt = v.laden;
    f.intFuel = v.fuel;
    f.strEngNo = v.engine;
    f.strBdType = v.body;
    f.strColor = v.colour;
    f.intManuMon = v.madeMonth;
    f.intManuYr = v.madeYear;
    f.dblWheelBase = v.wheelbase.toDouble();
    f.strCubic_Cap = v.cc;
    f.strUser = kClerk;
    f.strAxleTyre = QStringList(4);
    f.strAxleWt = QStringList(4);
    f.strRetrofittingDtl = QStringList(10);
    f.strFromForm = QStringLiteral("New Fitness");
    f.blnOldvehicle = true;
    f.IntNorms = v.norms;
    return f;
}

// The particulars the registration screen asks of every vehicle, by its
// class, where the papers of a vehicle below leave them out.
struct ClassParticulars
{
    int vhClass;
    int maker;
    int dealer;
    int cylinders;
    const char *cc;
    const char *wheelbase; // empty: the class asks for none
};
constexpr ClassParticulars kClassParticulars[] = {
    {7, 100, 7, 4, "1197", ""},         {51, 104, 45, 1, "199", "2000"},
    {52, 100, 7, 4, "1197", "2430"},    {60, 103, 123, 6, "5675", "5200"},
    {61, 103, 123, 6, "5675", "5200"},  {101, 101, 123, 4, "2956", "3300"},
    {102, 101, 123, 4, "3783", "4200"}, {103, 103, 123, 6, "5660", "4800"},
};

// The model and body type the registration entry records for a vehicle of a
// class and maker whose papers name none: one of the maker's models where the
// office's masters list it, else the model's name as the clerk types it, and
// a body type the class lists.
struct ModelOfClass
{
    int vhClass;
    int maker;
    const char *model;
    const char *body;
};
constexpr ModelOfClass kModelsOfClass[] = {
    {7, 100, "SWIFT VXI", "HAT"},   {7, 100, "DZIRE ZDI", "SAL"},      {7, 101, "TIAGO XZ", "HAT"},
    {51, 104, "RE COMPACT", "SAL"}, {52, 100, "DZIRE ZDI", "SAL"},     {60, 101, "STARBUS ULTRA", "BUS"},
    {61, 103, "VIKING", "BUS"},     {101, 101, "407 GOLD SFC", "OPN"}, {102, 101, "LPT 1109", "OPN"},
    {103, 103, "BOSS 1616", "OPN"},
};

// The emission norms a vehicle of that year was built to (VEH_NORMS).
int normsOf(int year)
{
    return year < 2010 ? 1 : year < 2017 ? 2 : year < 2020 ? 3 : 4;
}

// Completes a vehicle's papers as a registration records them: the
// reporting office and a mobile number, the maker, dealer, engine and
// wheelbase its class has, the model and body type of its class and maker,
// the day it was bought (the day it was
// registered) and the month it was made (the month it was bought), and its
// emission norms. What the papers give stays as given.
void complete(Vehicle &v)
{
    if (v.reportOffice.isEmpty())
        v.reportOffice = QStringLiteral("RTO BENGALURU");
    if (v.mobile.isEmpty())
        v.mobile = QStringLiteral("984500") + v.number.right(4);
    for (const ClassParticulars &c : kClassParticulars) {
        if (c.vhClass != v.vhClass)
            continue;
        if (v.maker == 0)
            v.maker = c.maker;
        if (v.dealer == 0)
            v.dealer = c.dealer;
        if (v.cylinders == 0)
            v.cylinders = c.cylinders;
        if (v.cc.isEmpty())
            v.cc = QLatin1String(c.cc);
        if (v.wheelbase.isEmpty())
            v.wheelbase = QLatin1String(c.wheelbase);
    }
    // A body type the papers give picks the model built with it.
    for (const ModelOfClass &m : kModelsOfClass) {
        if (m.vhClass != v.vhClass || m.maker != v.maker ||
            (!v.body.isEmpty() && v.body != QLatin1String(m.body)))
            continue;
        if (v.model.isEmpty())
            v.model = QLatin1String(m.model);
        if (v.body.isEmpty())
            v.body = QLatin1String(m.body);
        break;
    }
    if (!v.purchased.isValid())
        v.purchased = v.registered;
    if (v.madeYear == 0) {
        v.madeMonth = v.purchased.month();
        v.madeYear = v.purchased.year();
    }
    if (v.norms == 0)
        v.norms = normsOf(v.madeYear);
    // A car's validity is its registration's, by the rule every writer of it
    // stores: its backlog entry types what the screen proposes.
    if (v.pvtCom == QLatin1String("PV") && v.registered.isValid())
        v.fitUpto = clsRegistration::registrationValidity(v.registered, v.regnType, v.vhClass);
}

} // namespace

QList<Vehicle> catalogue(const QDate &made)
{
    const auto ago = [&made](int days) { return made.addDays(-days); };
    const auto address = [](const char *line, const char *pincode, bool inDemoNagar = true) {
        QStringList lines{QLatin1String(line)};
        lines << (inDemoNagar ? QStringLiteral("DEMO NAGAR") : QString()) << QStringLiteral("BENGALURU")
              << QLatin1String(pincode);
        return lines;
    };
    QList<Vehicle> all;

    // Cars: life-time tax by their sale amount.
    Vehicle car;
    car.vhClass = 7;
    car.category = QStringLiteral("LMV");
    car.cylinders = 4;
    car.seats = 5;
    car.fuel = 1;
    car.taxOption = QStringLiteral("L");
    car.pvtCom = QStringLiteral("PV");
    // Transport vehicles: their categories as their classes list them.
    Vehicle transport;
    transport.pvtCom = QStringLiteral("CM");
    transport.fuel = 2;

    // Cars registered before the office kept its register here; the last two
    // need the counter: one registered fifteen years ago, its registration
    // due for renewal within the month, and one whose cover has ended.
    const QDate renewalDue = made.addYears(-15).addDays(20);
    const QDate coverEnded = made.addYears(-2).addDays(-5);
    for (const auto &[number, registered, owner, father, street, pincode, hp, unladen, laden, colour, month,
                      saleAmount] :
         {std::tuple{"KA01MA1001", QDate(2020, 1, 15), "RAVI KUMAR", "K KUMAR", "12 MG ROAD", "560001", "75",
                     1100.0, 1500.0, "WHITE", 12, 346000.0},
          std::tuple{"KA01MA1002", QDate(2021, 3, 10), "SUMA RAO", "R RAO", "4 STATION ROAD", "560002", "80",
                     1150.0, 1550.0, "RED", 2, 361500.0},
          std::tuple{"KA01MA1003", QDate(2018, 7, 1), "JOHN DSOUZA", "P DSOUZA", "9 LAKE VIEW", "560003",
                     "70", 1000.0, 1400.0, "BLUE", 6, 307700.0},
          std::tuple{"KA01MA1004", renewalDue, "GOPAL KRISHNA", "R KRISHNA", "18 CHURCH ROAD", "560009", "68",
                     950.0, 1350.0, "GREEN", renewalDue.addMonths(-1).month(), 310000.0},
          std::tuple{"KA01MA1005", coverEnded, "FARIDA BEGUM", "A KHAN", "6 MOSQUE ROAD", "560016", "68",
                     950.0, 1350.0, "MAROON", coverEnded.addMonths(-1).month(), 540000.0}}) {
        Vehicle v = car;
        v.number = QLatin1String(number);
        v.registered = registered;
        v.owner = QLatin1String(owner);
        v.father = QLatin1String(father);
        v.address = v.permanent = address(street, pincode);
        v.hp = QLatin1String(hp);
        v.unladen = unladen;
        v.laden = laden;
        const QString digits = v.number.right(4);
        v.chassis = QStringLiteral("MA3DEMO") + digits;
        v.engine = QStringLiteral("EN") + digits;
        v.colour = QLatin1String(colour);
        v.madeMonth = month;
        // Made in its registration year; made in December, registered the next year.
        v.madeYear = month == 12 ? registered.year() - 1 : registered.year();
        v.saleAmount = saleAmount;
        all << v;
    }
    // One insured for the whole year, one insured and financed by a bank.
    all[0].insurance = {QStringLiteral("NI"), 2, ago(60), made.addDays(304), QStringLiteral("CN1001")};
    all[1].insurance = {QStringLiteral("NW"), 1, ago(30), made.addDays(334), QStringLiteral("CN1002")};
    all[1].financiers = {
        {QStringLiteral("HT"),
         QStringLiteral("CANARA BANK"),
         {QStringLiteral("MAIN BRANCH"), QStringLiteral("DEMO NAGAR"), QStringLiteral("560002")},
         QDate(2021, 3, 10),
         QStringLiteral("R1002")}};
    // The first year's covers of the last two, entered with them; renewed at
    // the insurance desk.
    for (Vehicle &v : {std::ref(all[3]), std::ref(all[4])})
        v.insurance = {QStringLiteral("UI"), 2, v.registered, v.registered.addYears(1).addDays(-1),
                       QStringLiteral("CN") + v.number.right(4)};
    {
        // The car whose history the registration screen shows: registered
        // at the address it later left, leased and insured then.
        Vehicle v = car;
        v.number = QStringLiteral("KA01HS4301");
        v.registered = QDate(2015, 4, 1);
        v.owner = QStringLiteral("HEMA SRINIVAS");
        v.father = QStringLiteral("K SRINIVAS");
        v.address = {QStringLiteral("3 OLD MARKET,"), QStringLiteral("HALL ROAD"), QStringLiteral("MYSURU"),
                     QStringLiteral("570001")};
        v.permanent = {QStringLiteral("21 TEMPLE STREET"), QStringLiteral("WARD 4"),
                       QStringLiteral("BENGALURU"), QStringLiteral("560004")};
        v.insurance = {QStringLiteral("NI"), 1, QDate(2015, 4, 1), QDate(2016, 3, 31),
                       QStringLiteral("CN4301")};
        v.financiers = {{QStringLiteral("LA"),
                         QStringLiteral("DEMO LEASING"),
                         {QStringLiteral("MG ROAD"), QStringLiteral("BENGALURU"), QStringLiteral("560001")},
                         QDate(2015, 4, 1),
                         QStringLiteral("R4301")}};
        v.hp = QStringLiteral("75");
        v.unladen = 1100;
        v.laden = 1500;
        v.chassis = QStringLiteral("MA3DEMO4301");
        v.engine = QStringLiteral("EN4301");
        v.colour = QStringLiteral("SILVER");
        v.madeMonth = 3;
        v.madeYear = 2015;
        v.saleAmount = 115400;
        all << v;
    }
    {
        // A taxi whose fitness falls due within the month, on the one-time
        // tax of its class (fifteen years of its yearly tax, for fifteen years).
        Vehicle v = transport;
        v.number = QStringLiteral("KA01MC2101");
        v.registered = QDate(2019, 5, 20);
        v.owner = QStringLiteral("MEENA CABS");
        v.father = QStringLiteral("S MEENA");
        v.address = v.permanent = address("7 BUS STAND ROAD", "560004");
        v.vhClass = 52;
        v.category = QStringLiteral("LMV");
        v.cylinders = 4;
        v.hp = QStringLiteral("80");
        v.seats = 5;
        v.unladen = 1100;
        v.laden = 1550;
        v.chassis = QStringLiteral("MA3DEMO2101");
        v.engine = QStringLiteral("EN2101");
        v.colour = QStringLiteral("YELLOW");
        v.madeMonth = 4;
        v.madeYear = 2019;
        v.fitUpto = made.addDays(20);
        v.taxOption = QStringLiteral("O");
        v.pvtCom = QStringLiteral("COM");
        v.insurance = {QStringLiteral("NI"), 2, ago(90), made.addDays(274), QStringLiteral("CN2101")};
        all << v;
    }

    // The road-tax counter's vehicles: one in each situation its look-up
    // tells apart.
    const auto taxVehicle = [&](const char *number, const QDate &registered, const QDate &purchased,
                                const char *owner, const char *father, const QStringList &at, int ownerCode,
                                int vhClass, const char *category, const char *hp, int seats, double unladen,
                                double laden, const QDate &fitUpto, const char *taxOption,
                                const char *addlTax, double saleAmount) {
        Vehicle v = transport;
        v.number = QLatin1String(number);
        v.registered = registered;
        v.purchased = purchased;
        v.owner = QLatin1String(owner);
        v.father = QLatin1String(father);
        v.address = v.permanent = at;
        v.ownerCode = ownerCode;
        v.vhClass = vhClass;
        v.category = QLatin1String(category);
        v.hp = QLatin1String(hp);
        v.seats = seats;
        v.unladen = unladen;
        v.laden = laden;
        const QString digits = v.number.right(4);
        v.chassis = QStringLiteral("TXDEMO") + digits;
        v.engine = QStringLiteral("EN") + digits;
        v.fitUpto = fitUpto;
        v.taxOption = QLatin1String(taxOption);
        v.addlTaxOption = QLatin1String(addlTax);
        v.saleAmount = saleAmount;
        v.insurance = {QStringLiteral("NI"), 1, ago(100), made.addDays(265), QStringLiteral("CN") + digits};
        return v;
    };
    // An auto rickshaw paid up to the end of this quarter, a light goods
    // carrier in arrears, a cab with an open balance, a school bus whose tax
    // is exempted.
    all << taxVehicle("KA01TX2001", QDate(2022, 5, 2), QDate(2022, 4, 28), "MANJU NATH", "S NATH",
                      address("3 MARKET ROAD", "560010", false), 1, 51, "LMV", "8", 3, 350, 650,
                      made.addYears(2), "Q", "N", 250000);
    all << taxVehicle("KA01TX2002", QDate(2021, 8, 16), QDate(2021, 8, 10), "LAKSHMI TRANSPORTS", "V RAJ",
                      address("18 MILL ROAD", "560011", false), 2, 101, "LGV", "90", 2, 2500, 7000,
                      made.addYears(1), "Q", "Y", 900000);
    all << taxVehicle("KA01TX2003", QDate(2023, 2, 1), QDate(2023, 1, 30), "ANIL CABS", "M ANIL",
                      address("7 AIRPORT ROAD", "560012", false), 2, 52, "LMV", "70", 5, 1100, 1500,
                      made.addYears(1), "Y", "N", 700000);
    all << taxVehicle("KA01TX2004", QDate(2019, 11, 20), QDate(2019, 11, 15), "DEMO SCHOOL TRUST", "TRUSTEE",
                      address("1 SCHOOL ROAD", "560013", false), 3, 61, "HMV", "120", 40, 6000, 9500,
                      made.addYears(1), "E", "N", 2500000);
    // A medium goods carrier whose new registration fee is paid today: the
    // fee counter gives it the validity of a new vehicle's fee.
    {
        Vehicle v = taxVehicle("KA01TX2005", made, ago(2), "PRAKASH LOGISTICS", "K PRAKASH",
                               address("22 RING ROAD", "560014", false), 2, 102, "MGV", "110", 2, 4000, 9000,
                               {}, "Q", "N", 1800000);
        v.insurance = {QStringLiteral("NI"), 1, ago(2), made.addDays(363), QStringLiteral("CN2005")};
        all << v;
    }
    // Three goods carriers of one fleet, each in arrears.
    for (const char *number : {"KA01TX4201", "KA01TX4202", "KA01TX4203"}) {
        Vehicle v = taxVehicle(number, QDate(2021, 9, 1), QDate(2021, 8, 28), "KAVERI FREIGHT", "R KUMAR",
                               address("5 DOCK ROAD", "560015", false), 2, 101, "LGV", "90", 2, 2500, 7000,
                               made.addYears(1), "Q", "Y", 900000);
        v.chassis = QStringLiteral("MA3DEMO") + v.number.right(4);
        all << v;
    }

    // Heavy goods vehicles of the fitness counter: one whose fitness ran out
    // with no fitness record yet, one tested ten days after it ran out.
    for (const auto &[number, registered, owner, father, street, pincode, colour, month, ranOut, unladen,
                      laden, saleAmount] :
         {std::tuple{"KA01  2001", QDate(2016, 2, 1), "GANESH TRANSPORT", "G RAO", "3 MARKET ROAD", "560010",
                     "YELLOW", 1, 5, 6000.0, 16000.0, 1900000.0},
          std::tuple{"KA01  2002", QDate(2017, 5, 1), "SRI DURGA CARRIERS", "D SHETTY", "8 PORT ROAD",
                     "560018", "GREEN", 5, 12, 6200.0, 16200.0, 2000000.0}}) {
        Vehicle v = transport;
        v.number = QLatin1String(number);
        v.registered = registered;
        v.owner = QLatin1String(owner);
        v.father = QLatin1String(father);
        v.address = v.permanent = {QLatin1String(street), QString(), QStringLiteral("BENGALURU"),
                                   QLatin1String(pincode)};
        v.vhClass = 103;
        v.category = QStringLiteral("HGV");
        v.cylinders = 6;
        v.hp = QStringLiteral("140");
        v.seats = 2;
        v.unladen = unladen;
        v.laden = laden;
        v.chassis = QStringLiteral("GTDEMO") + v.number.right(4);
        v.engine = QStringLiteral("GEN") + v.number.right(4);
        v.body = QStringLiteral("OPN");
        v.colour = QLatin1String(colour);
        v.madeMonth = month;
        v.madeYear = registered.year();
        v.wheelbase = QStringLiteral("4800");
        v.cc = QStringLiteral("5660");
        v.fitUpto = ago(ranOut);
        v.taxOption = QStringLiteral("Q");
        v.addlTaxOption.clear();
        v.norms = 1;
        v.saleAmount = saleAmount;
        all << v;
    }

    // The new registrations of the last weeks, which the reports find: a
    // car, a bus and a goods vehicle, each with its choice number and its
    // audio set.
    {
        Vehicle v = car;
        v.number = QStringLiteral("KA01MB2001");
        v.registered = ago(40);
        v.owner = QStringLiteral("ANITA D'SOUZA");
        v.father = QStringLiteral("F D'SOUZA");
        v.address = v.permanent = address("7 CHURCH STREET", "560004");
        v.maker = 100;
        v.model = QStringLiteral("SWIFT VXI");
        v.hp = QStringLiteral("82");
        v.unladen = 880;
        v.laden = 1415;
        v.norms = 4;
        v.chassis = QStringLiteral("MA3DEMO3001");
        v.engine = QStringLiteral("EN3001");
        v.body = QStringLiteral("HAT");
        v.colour = QStringLiteral("SILVER");
        v.wheelbase = QStringLiteral("2450");
        v.cc = QStringLiteral("1197");
        v.ac = QStringLiteral("Y");
        v.audio = QStringLiteral("Y");
        v.saleAmount = 650000;
        all << v;
    }
    {
        Vehicle v = transport;
        v.number = QStringLiteral("KA01MB2002");
        v.registered = ago(20);
        v.owner = QStringLiteral("GANESH TRAVELS");
        v.father = QStringLiteral("S GANESH");
        v.address = v.permanent = address("22 BUS STAND ROAD", "560005");
        v.ownerCode = 2;
        v.vhClass = 60;
        v.category = QStringLiteral("HMV");
        v.maker = 101;
        v.cylinders = 6;
        v.hp = QStringLiteral("180");
        v.seats = 42;
        v.standees = 10;
        v.unladen = 9800;
        v.laden = 16200;
        v.norms = 4;
        v.chassis = QStringLiteral("MA3DEMO3002");
        v.engine = QStringLiteral("EN3002");
        v.body = QStringLiteral("BUS");
        v.colour = QStringLiteral("YELLOW");
        v.taxOption = QStringLiteral("Q");
        v.wheelbase = QStringLiteral("5200");
        v.cc = QStringLiteral("5675");
        v.ac = v.audio = v.video = QStringLiteral("Y");
        v.saleAmount = 3200000;
        all << v;
    }
    {
        Vehicle v = transport;
        v.number = QStringLiteral("KA01MB2003");
        v.registered = ago(5);
        v.owner = QStringLiteral("RAJU LOGISTICS");
        v.father = QStringLiteral("K RAJU");
        v.address = v.permanent = address("3 MARKET ROAD", "560006");
        v.ownerCode = 3;
        v.vhClass = 103;
        v.category = QStringLiteral("HGV");
        v.maker = 101;
        v.model = QStringLiteral("LPT 1613");
        v.cylinders = 6;
        v.hp = QStringLiteral("130");
        v.seats = 3;
        v.unladen = 5600;
        v.laden = 16200;
        v.norms = 3;
        v.chassis = QStringLiteral("MA3DEMO3003");
        v.engine = QStringLiteral("EN3003");
        v.body = QStringLiteral("OPN");
        v.colour = QStringLiteral("BLUE");
        v.taxOption = QStringLiteral("Y");
        v.wheelbase = QStringLiteral("4800");
        v.cc = QStringLiteral("5675");
        v.audio = QStringLiteral("Y");
        v.saleAmount = 2400000;
        all << v;
    }

    // Two cars registered ten days ago, financed and insured, whose
    // services are paid today.
    for (const auto &[number, owner, father, street, pincode, hp, unladen, laden, colour, maker, dealer, cc,
                      saleAmount] :
         {std::tuple{"KA01AB4401", "LATHA NAIK", "G NAIK", "5 TEMPLE ROAD", "560007", "75", 1100.0, 1500.0,
                     "WHITE", 100, 7, "1197", 650000.0},
          std::tuple{"KA01AB4402", "PRAKASH HEGDE", "V HEGDE", "8 FORT ROAD", "560008", "80", 1150.0, 1550.0,
                     "RED", 101, 45, "1199", 700000.0}}) {
        Vehicle v = car;
        v.number = QLatin1String(number);
        v.registered = ago(10);
        v.purchased = ago(12);
        v.owner = QLatin1String(owner);
        v.father = QLatin1String(father);
        v.address = v.permanent = address(street, pincode);
        v.maker = maker;
        v.dealer = dealer;
        v.hp = QLatin1String(hp);
        v.unladen = unladen;
        v.laden = laden;
        v.norms = 4;
        const QString digits = v.number.right(4);
        v.chassis = QStringLiteral("MA3DEMO") + digits;
        v.engine = QStringLiteral("EN") + digits;
        v.colour = QLatin1String(colour);
        v.madeMonth = 1;
        v.madeYear = 2026;
        v.cc = QLatin1String(cc);
        v.saleAmount = saleAmount;
        v.reportOffice = QStringLiteral("RTO BENGALURU");
        v.mobile = QStringLiteral("984500") + digits;
        v.insurance = {QStringLiteral("NI"), 2, ago(10), made.addDays(355), QStringLiteral("CN") + digits};
        all << v;
    }
    all.last().financiers = {
        {QStringLiteral("HT"),
         QStringLiteral("VIJAYA BANK"),
         {QStringLiteral("FORT BRANCH"), QStringLiteral("BENGALURU"), QStringLiteral("560008")},
         ago(10),
         QStringLiteral("R4402")}};

    // A car registered two days ago under its choice number, financed by a
    // co-operative bank; its address changes today.
    {
        Vehicle v = car;
        v.number = QStringLiteral("KA01MA4501");
        v.registered = ago(2);
        v.owner = QStringLiteral("LATHA MENON");
        v.father = QStringLiteral("V MENON");
        v.address = v.permanent = address("3 TEMPLE STREET", "560045");
        v.maker = 100;
        v.model = QStringLiteral("SWIFT VXI");
        v.dealer = 7;
        v.hp = QStringLiteral("82");
        v.unladen = 960;
        v.laden = 1400;
        v.chassis = QStringLiteral("MA3DEMO4501");
        v.engine = QStringLiteral("EN4501");
        v.body = QStringLiteral("HAT");
        v.colour = QStringLiteral("SILVER");
        v.madeMonth = 5;
        v.madeYear = 2024;
        v.cc = QStringLiteral("1197");
        v.saleAmount = 640000;
        v.reportOffice = QStringLiteral("DEMO NAGAR");
        v.financiers = {
            {QStringLiteral("HT"),
             QStringLiteral("DEMO URBAN BANK"),
             {QStringLiteral("MARKET ROAD"), QStringLiteral("DEMO NAGAR"), QStringLiteral("560045")},
             ago(2),
             QStringLiteral("N4501")}};
        all << v;
    }
    // A car registered two days ago whose fees were paid by draft.
    {
        Vehicle v = car;
        v.number = QStringLiteral("KA01MB4701");
        v.registered = ago(2);
        v.owner = QStringLiteral("MEERA IYER");
        v.father = QStringLiteral("R IYER");
        v.address = {QStringLiteral("47 LAKE ROAD"), QString(), QStringLiteral("BENGALURU"),
                     QStringLiteral("560047")};
        v.unladen = 950;
        v.laden = 1400;
        v.chassis = QStringLiteral("MA3DEMO4701");
        v.engine = QStringLiteral("EN4701");
        v.body = QStringLiteral("SAL");
        v.colour = QStringLiteral("WHITE");
        v.saleAmount = 560000;
        all << v;
    }

    // New cars inspected today: one whose registration fee is paid (its
    // entry waits for the clerk), one whose fees wait for the cashier.
    {
        Vehicle v = car;
        v.number = QStringLiteral("N1001");
        v.registered = made;
        v.purchased = made;
        v.owner = QStringLiteral("ANITHA SHETTY");
        v.father = QStringLiteral("M SHETTY");
        v.address = v.permanent = address("21 HILL ROAD", "560004");
        v.hp = QStringLiteral("75");
        v.unladen = 1100;
        v.laden = 1500;
        v.chassis = QStringLiteral("MA3DEMO2001");
        v.engine = QStringLiteral("EN2001");
        v.colour = QStringLiteral("GREY");
        v.madeMonth = 1;
        v.madeYear = made.year();
        all << v;
    }
    {
        Vehicle v = car;
        v.number = QStringLiteral("N4101");
        v.registered = made;
        v.owner = QStringLiteral("KAVYA MURTHY");
        v.father = QStringLiteral("R MURTHY");
        v.address = {QStringLiteral("41 LAKE ROAD"), QString(), QStringLiteral("BENGALURU"),
                     QStringLiteral("560041")};
        v.hp = QStringLiteral("80");
        v.unladen = 1150;
        v.laden = 1550;
        v.chassis = QStringLiteral("MA3DEMO4101");
        v.engine = QStringLiteral("EN4101");
        v.body = QStringLiteral("SAL");
        v.colour = QStringLiteral("BLUE");
        v.madeMonth = 1;
        v.madeYear = 2024;
        v.audio = QStringLiteral("Y");
        all << v;
    }
    for (Vehicle &v : all)
        complete(v);
    return all;
}

void describe(const QDate &made)
{
    described() = catalogue(made);
}

const Vehicle &vehicle(const QString &number)
{
    const QList<Vehicle> &all = described();
    const auto found =
        std::find_if(all.cbegin(), all.cend(), [&number](const Vehicle &v) { return v.number == number; });
    if (found == all.cend())
        refuse(QStringLiteral("vehicle ") + number, QStringLiteral("not in the catalogue"));
    return *found;
}

void enterBacklog(const Vehicle &v)
{
    const std::optional<QString> text = BacklogText::build(ownerRecord(v));
    if (!text)
        refuse(QStringLiteral("backlog entry of ") + v.number, PendingText::separatorRefusal());
    sitDown(kClerk, v.registered);
    expect(QStringLiteral("backlog entry of ") + v.number, QStringLiteral("success"),
           clsRegistration().updateTempAprove(v.number, ApprovalQueue::kBacklogPurpose, *text, kClerk,
                                              day(v.registered)));
    // The officer approves the entry as his list loads it.
    std::optional<clsRegistration::OwnerDetails> entered = BacklogText::parse(*text);
    if (!entered)
        refuse(QStringLiteral("backlog entry of ") + v.number,
               QStringLiteral("its text cannot be read back"));
    entered->strRegnNo = v.number;
    entered->strRcptNo = v.number;
    entered->strDealCd = kOfficer;
    entered->strOpDt = day(v.registered);
    entered->strFromForm = QStringLiteral("Owner Backlog");
    sitDown(kOfficer, v.registered, QTime(12, 0));
    ApprovalQueue::noteShownCase(v.number, ApprovalQueue::kBacklogPurpose);
    expect(QStringLiteral("backlog approval of ") + v.number, QStringLiteral("success"),
           clsRegistration().updateOwnerDet(*entered));
}

void bookChoiceNumber(const QString &number, const QString &receipt, const QDate &on)
{
    openCounter(kCashier, on);
    issueBook(receipt, kCashier);
    const clsRegistration registration;
    QString taken;
    QString takenOn;
    const QString answer = registration.UpdateAdvNoFee(
        number, QStringLiteral("RTO"), day(on), QString(), taken, takenOn, vehicle(number).owner,
        registration.getOneFee(vehicle(number).vhClass, 60), kCashier, day(on));
    expect(QStringLiteral("choice number ") + number, QStringLiteral("success") + receipt, answer);
}

void inspect(const Vehicle &v, const QString &key, const QDate &on)
{
    sitDown(kClerk, on, QTime(9, 0));
    PvtInspection p;
    p.strUser = kClerk;
    p.strChasisNo = v.chassis;
    p.strEngineNo = v.engine;
    p.strACFitted = v.ac;
    p.strAudioFitted = v.audio;
    p.strVideoFitted = v.video;
    p.strVehNo = key;
    // The inspection row bears its own number until a fee receipt replaces it.
    p.strRcptNo = key;
    p.StrFitnessTestDt = day(on);
    p.intVhClass = v.vhClass;
    p.intNoCyl = v.cylinders;
    p.strHorsePower = v.hp;
    p.intSeatCap = v.seats;
    p.intStandCap = v.standees;
    p.dblUnladenWt = v.unladen;
    p.dblLadenWt = v.laden;
    p.intFuel = v.fuel;
    p.strBodyType = v.body;
    p.strColor = v.colour;
    p.intManuMonth = v.madeMonth;
    p.intManufYr = v.madeYear;
    p.dblWheelBase = v.wheelbase.toDouble();
    p.strCc = v.cc;
    p.strOfficer = QStringLiteral("1");
    p.StrPassFail = QStringLiteral("Y");
    p.strRetrofittingDtl = QStringList(10);
    p.IntNorms = v.norms;
    expect(QStringLiteral("inspection of ") + key, QStringLiteral("success"),
           clsFitness().updatePvtMVICheck(p));
}

void inspectNewTransport(const Vehicle &v, const QString &key, const QDate &on)
{
    sitDown(kClerk, on, QTime(9, 0));
    FitnessInspection f = inspectionOf(v, on, *clsFitness::passValidity(on, std::nullopt));
    f.strVehNo = key;
    // The test bears its own number until a fee receipt replaces it.
    f.strRecpNo = key;
    f.blnOldvehicle = false;
    expect(QStringLiteral("fitness test of ") + key, QStringLiteral("success"),
           clsFitness().updateFitnessInfo_Temp(f));
}

void takeNewVehicleFee(const Vehicle &v, const QString &number, Number kind, const QString &receipt,
                       const QDate &on, const QList<int> &purposes,
                       const clsRegistrationFees::DraftDtls &instrument)
{
    openCounter(kCashier, on);
    issueBook(receipt, kCashier);
    clsRegistration::NewVehicle n;
    n.strVehNo = number;
    n.strHP = v.hp;
    n.strRcptDt = day(on);
    n.strChasiNo = v.chassis;
    n.strRegnType = v.regnType;
    n.strRegDate = day(on);
    // The validity the fee counter gives every new vehicle, whatever its papers say.
    n.strFitnessValid =
        day(clsRegistration().newVehicleValidity(on, on, v.regnType, v.vhClass, number, v.chassis));
    n.strFitCatg = v.category;
    n.dblSaleAmt = v.saleAmount;
    n.intOwCode = v.ownerCode;
    n.intVhClass = v.vhClass;
    n.strOName = v.owner;
    n.intSeatCap = v.seats;
    n.intStandCap = v.standees;
    n.dblLdWt = v.laden;
    n.dblUnLdWt = v.unladen;
    n.strHypoCd = v.financiers.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    n.strTaxOpt = v.taxOption;
    n.strUserName = kCashier;
    const clsRegistration registration;
    double total = 0;
    for (const int code : purposes) {
        n.intFeeCodes << code;
        n.dblFees << registration.getOneFee(v.vhClass, code);
        n.dblFine << 0;
        n.strFeeFromDt << QString();
        n.strFeeUptoDt << QString();
        total += n.dblFees.last();
    }
    // The fees of an audio and a video set fitted, which the screen's tick
    // boxes put in: charged by the month, the first month from the day paid.
    for (const auto &[fitted, code] : {std::pair{v.audio, 81}, std::pair{v.video, 82}}) {
        if (fitted != QLatin1String("Y"))
            continue;
        n.intFeeCodes << code;
        n.dblFees << registration.getVchCatgFee(code, v.category, v.vhClass).mid(2).toDouble();
        n.dblFine << 0;
        n.strFeeFromDt << day(on);
        n.strFeeUptoDt << day(rt::addMonths(on, 1).addDays(-1));
        total += n.dblFees.last();
    }
    if (total > 0) {
        n.intFeeCodes << 99;
        n.dblFees << registration.getOneFee(v.vhClass, 99);
        n.dblFine << 0;
        n.strFeeFromDt << QString();
        n.strFeeUptoDt << QString();
        total += n.dblFees.last();
    }
    n.strPvtCommercial = v.pvtCom;
    n.strPurchaseDt = v.purchased.isValid() ? day(v.purchased) : QString();
    // An instrument (its number given) pays the receipt's total.
    const bool byInstrument = !instrument[1].isEmpty();
    n.strDraftDtls = instrument;
    if (byInstrument)
        n.strDraftDtls[0] = QString::number(qint64(total));
    n.strPayMode = byInstrument ? instrument[5] : QStringLiteral("C");
    n.dblCupicCap = v.cc.toDouble();
    n.strTaxMode = v.taxOption;
    // A choice number is the number the vehicle waits under; bought with the
    // fee, it is registered with the authority that approved it.
    if (kind != Number::OfInspection)
        n.strFancyNo = number;
    if (kind == Number::ChoiceBoughtWithFee) {
        n.strApprovAuth = QStringLiteral("RTO");
        n.strAppDt = day(on);
    }
    expect(QStringLiteral("new vehicle fee ") + receipt, receipt, clsRegistration().updateNewVehicle(n));
}

void enterNewOwner(const Vehicle &v, const QString &number, const QString &receipt, const QDate &on)
{
    sitDown(kClerk, on, QTime(11, 0));
    clsRegistration::OwnerDetails record = ownerRecord(v);
    // The screen hands the registration date the fee counter stored, and the
    // fitness validity the register holds (its box takes no typing).
    record.strRegnDt = day(on);
    record.strOwnerDtl[kFitnessValidity] = storedFitness(number);
    record.strRegnNo = number;
    record.strRcptNo = receipt;
    record.strDealCd = kClerk;
    record.strOpDt = day(on);
    record.strFromForm = QStringLiteral("New Owner");
    record.strFound = QStringLiteral("|blnFoundOwner|");
    expect(QStringLiteral("entry of receipt ") + receipt, QStringLiteral("success"),
           clsRegistration().updateOwnerDet(record));
}

void approveNewRegistration(const Vehicle &v, const QString &number, const QString &receipt, const QDate &on)
{
    sitDown(kOfficer, on, QTime(12, 0));
    ApprovalQueue::noteShownCase(receipt, 19);
    expect(QStringLiteral("approval of receipt ") + receipt, QStringLiteral("VerifySuccess-") + v.number,
           clsRegistration().updateOwnerDetVerify(number, receipt, true, QString(), kOfficer, day(on)));
}

void testFitness(const Vehicle &v, const QString &receipt, const QDate &tested, const QDate &decided)
{
    // The validity the inspection screen proposes (its box takes no
    // typing), from the one the register holds.
    const std::optional<QDate> validUpto =
        clsFitness::passValidity(tested, rt::parseDate(storedFitness(v.number)));
    FitnessInspection f = inspectionOf(v, tested, *validUpto);
    f.strRecpNo = receipt;
    sitDown(kClerk, tested, QTime(11, 0));
    expect(QStringLiteral("fitness test of receipt ") + receipt, QStringLiteral("success"),
           clsFitness().updateFitnessInfo_Temp(f));
    if (!decided.isValid())
        return;
    sitDown(kOfficer, decided, QTime(12, 0));
    ApprovalQueue::noteShownCase(receipt, 11);
    // The officer's screen shows the fittings the register holds.
    clsFitness fitness;
    fitness.chkACFitted = v.ac;
    fitness.chkAudioFitted = v.audio;
    fitness.chkVideoFitted = v.video;
    expect(
        QStringLiteral("fitness approval of receipt ") + receipt, QStringLiteral("Verified"),
        fitness.updateFitnessInfoVerify_Temp(v.number, receipt, true, QString(), kOfficer, f, day(decided)));
}

void changeAddress(const QString &number, const QString &receipt, const QDate &on, const QStringList &address,
                   const QDate &effective, const QDate &previousFrom)
{
    const QStringList values = address + QStringList{day(effective), day(previousFrom), QString(), QString()};
    sitDown(kClerk, on, QTime(11, 0));
    const clsRegistration registration;
    expect(QStringLiteral("change of address of receipt ") + receipt, QStringLiteral("success"),
           registration.UpdateChangeOfAddress(receipt, number, values, kClerk, day(on), false, QString(),
                                              QString(), true));
    sitDown(kOfficer, on, QTime(12, 0));
    ApprovalQueue::noteShownCase(receipt, 54);
    expect(QStringLiteral("change of address approval of receipt ") + receipt,
           QStringLiteral("VerifySuccess"),
           registration.UpdateChangeOfAddress(receipt, number, values, kOfficer, day(on), true,
                                              QStringLiteral("Y"), QString(), false));
}

void registerProvisionally(const QString &receipt, const QDate &on, const FeeLines &lines)
{
    const QString owner = QStringLiteral("ANIL SHETTY");
    const QString chassis = QStringLiteral("MA3DEMO4502");
    openCounter(kCashier, on);
    issueBook(receipt, kCashier);
    const clsRegistration registration;
    clsRegistrationFees::QuorvelFeePosting p;
    p.strRcptDt = day(on);
    p.strUserName = kCashier;
    for (const auto &[code, fee, fine] : lines) {
        p.intFeeCodes << code;
        p.dblFees << fee;
        p.dblFines << fine;
        p.dblCashAmt += fee + fine;
    }
    p.strPayMode = QStringLiteral("C");
    p.strChassisNo = chassis;
    p.strOName = owner;
    expect(QStringLiteral("provisional fee ") + receipt, receipt, registration.UpdateQuorvelFee(p));
    const QString number = p.strVehNo;
    const auto enter = [&](bool decision) {
        return registration.updateQuorveln(number, receipt, owner, 7, QStringLiteral("8 HILL ROAD"),
                                           QStringLiteral("DEMO NAGAR"), QStringLiteral("BENGALURU"), 101,
                                           QStringLiteral("NEXON XZ"), 45, chassis, QStringLiteral("EN4502"),
                                           QStringLiteral("MH"), QStringLiteral("PUNE"),
                                           QStringLiteral("REGISTRATION AT PUNE"), 2024, 11, day(on),
                                           day(on.addDays(30)), {}, decision ? kOfficer : kClerk, day(on),
                                           decision, decision ? QStringLiteral("Y") : QString(), QString());
    };
    sitDown(kClerk, on, QTime(11, 0));
    expect(QStringLiteral("provisional entry of receipt ") + receipt, QStringLiteral("success"),
           enter(false));
    sitDown(kOfficer, on, QTime(12, 0));
    ApprovalQueue::noteShownCase(receipt, 15);
    expect(QStringLiteral("provisional approval of receipt ") + receipt, QStringLiteral("VerifySuccess"),
           enter(true));
}

void endFinance(const Vehicle &v, const Financier &agreement, const QString &receipt, const QDate &on,
                const QDate &upto)
{
    // The agreement as the registration screen lists it: kind, financier,
    // address, from, its receipt, up to, ended on, and who entered it when.
    const std::optional<QString> item =
        PendingText::joinItem({agreement.kind, agreement.name, agreement.address.value(0),
                               agreement.address.value(1), agreement.address.value(2), day(agreement.from),
                               agreement.receipt, day(upto), day(on), kOfficer, day(v.registered)});
    if (!item)
        refuse(QStringLiteral("termination of receipt ") + receipt, PendingText::separatorRefusal());
    const clsHypth hypothecation;
    sitDown(kClerk, on, QTime(11, 0));
    expect(QStringLiteral("termination of receipt ") + receipt, QStringLiteral("success"),
           hypothecation.RemoveMultipleHypth(receipt, v.number, {*item}, kClerk, day(on), false, false,
                                             QString(), true));
    sitDown(kOfficer, on, QTime(12, 0));
    ApprovalQueue::noteShownCase(receipt, 51);
    expect(QStringLiteral("termination approval of receipt ") + receipt, QStringLiteral("VerifySuccess"),
           hypothecation.RemoveMultipleHypth(receipt, v.number, {*item}, kOfficer, day(on), true, true,
                                             QString(), false));
}

void renewInsurance(const QString &number, const QDate &on, const Insurance &cover)
{
    sitDown(kAdministrator, on);
    expect(QStringLiteral("insurance of ") + number, QStringLiteral("success"),
           clsRegistration().updateInsurance(number, cover.company, cover.type, day(cover.from),
                                             day(cover.upto), cover.coverNote));
}

} // namespace DemoVehicles
