// The synthetic office. Everything is derived from the vehicle's index by a
// fixed hash, so two builds of the same size are the same office. Rows go in
// through prepared statements in one transaction with the secondary indexes
// dropped, and the indexes are built once at the end, sorted, which is what
// makes a few million rows a matter of minutes.
#include "OfficeMaker.h"

#include "BenchDb.h"
#include "OfficeDatabase.h"
#include "common/ReceiptNumber.h"
#include "common/UserId.h"

#include "platform/runtime/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

namespace bench {

// Turns a zero-based index into the user id stored with the rows: 0 gives C01 and 11 gives C12.
// The number is padded to two digits. addStaff creates the users from the same function, so rows
// and users agree as long as both sides go through it.
QString cashierId(int index)
{
    return QStringLiteral("C%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// Even indexes keep an open book of their own, so C01 and C03 have one and C02 has not.
// Books::write follows this: the last book of an odd index is closed if numbers are left in it,
// and such a cashier is left with the book everybody shares.
bool cashierHasOwnBook(int index)
{
    return index % 2 == 0;
}

namespace {

// ---- Deterministic choice ---------------------------------------------------

quint64 mix(quint64 x)
{
    // The addition comes first because zero would otherwise stay zero through the shifts and
    // multiplications below. Unsigned arithmetic wraps by definition, so overflow is part of the
    // result. Both multipliers are odd and each step can be undone, hence two different inputs
    // never give the same output.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The calls are nested so that the order of the arguments counts: hashOf(1, 2) and hashOf(2, 1)
// are different draws. Callers put a vehicle or a running index first and a constant of their own
// beside it, which keeps one vehicle's choices independent of each other. Changing such a constant
// changes the generated office.
quint64 hashOf(quint64 a, quint64 b = 0, quint64 c = 0)
{
    return mix(a ^ mix(b ^ mix(c)));
}

// A whole number in [0, n) and a chance of per-mille from one hash.
qint64 pick(quint64 h, qint64 n)
{
    // An empty or negative range answers 0, which also avoids a division by zero. The remainder is
    // taken while the hash is still unsigned, so the result can't be negative: pick(h, 3) is 0, 1
    // or 2.
    return n <= 0 ? 0 : qint64(h % quint64(n));
}
// True for perMille values out of a thousand: 0 never holds and 1000 always does. Two chances
// drawn from the same hash aren't independent, since the smaller one holds only when the larger
// does too. That is why callers shift the hash or mix in another constant before the next
// question.
bool chance(quint64 h, int perMille)
{
    return pick(h, 1000) < perMille;
}

// ---- The vehicle classes of the demo office, by share of the register ------

struct ClassInfo
{
    int cls;
    int weight; // per mille of the register
    bool transport;
    char taxMode; // 'L' life-time, 'Y' yearly, 'Q' quarterly
    // Written to the register and the fitness fee as it stands, and compared by fitness() to
    // choose the fee. Classes outside transport leave it empty.
    const char *catg;
    int maker;
    const char *model;
    int fuel;
    int seat;
    int stand;
    int unladen;
    // Weight in the same unit as unladen. taxForPeriod derives the tax of classes 103 and 110 from
    // it, so a change here moves their tax as well.
    int laden;
    int hp;
    int cc;
    // The middle price of the class; saleAmount spreads the single vehicles around it.
    qint64 sale;
    const char *body;
};

// The weights add up to exactly 1000, which classOf relies on to give each class its share. When a
// class is added, take its weight from another one. A class with mode 'Y' or 'Q' also needs a case
// in taxForPeriod, or its tax is 0.
constexpr ClassInfo kClasses[] = {
    {1, 480, false, 'L', "", 102, "SPLENDOR PLUS", 1, 2, 0, 112, 242, 8, 97, 65000, "SOL"},
    {2, 50, false, 'L', "", 104, "XL SUPER", 1, 2, 0, 90, 200, 4, 99, 45000, "SOL"},
    {7, 220, false, 'L', "", 100, "SWIFT VXI", 1, 5, 0, 880, 1415, 82, 1197, 650000, "HAT"},
    {12, 25, false, 'L', "", 105, "BOLERO", 2, 7, 0, 1600, 2400, 75, 2523, 900000, "SAL"},
    {20, 30, false, 'Y', "", 105, "575 DI", 2, 1, 0, 1800, 0, 45, 2730, 600000, "OPN"},
    {160, 5, false, 'Y', "", 105, "EARTHMASTER", 2, 1, 0, 7000, 0, 76, 3990, 2500000, "OPN"},
    {51, 60, true, 'Q', "LMV", 104, "RE COMPACT", 3, 4, 0, 360, 670, 10, 236, 180000, "SOL"},
    {52, 35, true, 'Y', "LMV", 100, "DZIRE ZDI", 2, 5, 0, 990, 1505, 74, 1248, 700000, "SAL"},
    {60, 10, true, 'Q', "HMV", 103, "VIKING", 2, 42, 10, 8500, 16200, 150, 5759, 3500000, "BUS"},
    {61, 8, true, 'Q', "HMV", 103, "VIKING", 2, 35, 0, 8500, 16200, 150, 5759, 3500000, "BUS"},
    {101, 35, true, 'Q', "LGV", 101, "ACE", 2, 2, 0, 1200, 3500, 40, 702, 500000, "OPN"},
    {102, 15, true, 'Q', "MGV", 101, "LPT 1109", 2, 3, 0, 4200, 11000, 110, 3783, 1500000, "OPN"},
    {103, 20, true, 'Q', "HGV", 101, "LPT 1613", 2, 3, 0, 5600, 16200, 130, 5675, 2200000, "TIP"},
    {110, 4, true, 'Q', "HGV", 103, "TRACTOR 4018", 2, 2, 0, 7000, 40000, 180, 5759, 3000000, "TR1"},
    {150, 3, true, 'Y', "LMV", 105, "AMBULANCE", 2, 4, 0, 1800, 2600, 75, 2523, 1100000, "SAL"},
};

// Walks the table and takes each weight off the roll until the rest falls inside one. A roll of
// 500 fails against 480, leaves 20, and 20 is under 50, so the second row is chosen. The reference
// points into the constant table and stays valid for the whole run.
const ClassInfo &classOf(quint64 h)
{
    qint64 roll = pick(h, 1000);
    for (const ClassInfo &c : kClasses) {
        if (roll < c.weight)
            return c;
        roll -= c.weight;
    }
    // Reached only if the weights came to less than 1000; the first row then takes what is left
    // over.
    return kClasses[0];
}

// ---- Names and places ---------------------------------------------------------

constexpr const char *kFirst[] = {
    "RAMESH",  "SURESH", "ANITA",  "KAVYA", "MANJUNATH", "PRIYA",  "VENKATESH", "LAKSHMI", "ARJUN",
    "DEEPA",   "GANESH", "SUNITA", "RAHUL", "SHWETHA",   "NAVEEN", "GEETHA",    "PRAKASH", "ASHA",
    "VINAY",   "REKHA",  "KIRAN",  "MEENA", "SANTOSH",   "POOJA",  "HARISH",    "NIRMALA", "SATISH",
    "SAVITHA", "MOHAN",  "USHA",   "RAGHU", "BHARATHI",  "ANAND",  "JYOTHI",    "GIRISH",  "VANI"};
constexpr const char *kLast[] = {"RAO",   "GOWDA", "SHETTY",   "NAIK",   "HEGDE",  "KUMAR",  "REDDY",
                                 "PATIL", "BHAT",  "IYER",     "KAMATH", "PRABHU", "MURTHY", "SHARMA",
                                 "JOSHI", "DESAI", "KULKARNI", "NAIR",   "PAI",    "ACHAR",  "SHENOY"};
constexpr const char *kStreets[] = {"MG ROAD",       "STATION ROAD",   "TEMPLE STREET", "MARKET ROAD",
                                    "1ST MAIN",      "2ND CROSS",      "LAKE VIEW",     "NEHRU NAGAR",
                                    "GANDHI CIRCLE", "BUS STAND ROAD", "CHURCH STREET", "FORT AREA"};
constexpr const char *kCities[] = {"DEMO NAGAR", "HOSAPETE", "KUNDAPURA", "TIPTUR", "SAGAR", "BELUR"};
constexpr const char *kColours[] = {"WHITE", "SILVER", "BLACK", "RED", "BLUE", "GREY", "YELLOW", "GREEN"};
constexpr const char *kFinanciers[] = {"STATE BANK OF INDIA",       "CANARA BANK",       "HDFC BANK LTD",
                                       "SHRIRAM TRANSPORT FINANCE", "BAJAJ FINANCE LTD", "MAHINDRA FINANCE"};
constexpr const char *kInsurers[] = {"NIC", "NIA", "OIC", "UII"};
constexpr const char *kBanks[] = {"SBI", "CNB", "PNB"};

// The array is taken by reference so that its length is deduced; a list can grow without a count
// to maintain, though that changes which entry a given hash selects.
template <std::size_t N> const char *oneOf(const char *const (&list)[N], quint64 h)
{
    return list[pick(h, qint64(N))];
}

// The same hash gives the same name wherever it is asked for. The register row, the earlier owners
// and the permit holders rely on this: they build the hash from the vehicle and the number of the
// owner instead of storing names. The shift lets the surname vary apart from the first name.
std::string personName(quint64 h)
{
    return std::string(oneOf(kFirst, h)) + " " + oneOf(kLast, h >> 17);
}

// ---- Dates --------------------------------------------------------------------

QDate dateOf(qint64 julian)
{
    return QDate::fromJulianDay(julian);
}

// The first day of the calendar quarter (Jan, Apr, Jul, Oct) holding a day, and
// the quarter's running number (year * 4 + quarter) and back.
int quarterOf(qint64 julian)
{
    const QDate d = dateOf(julian);
    // The month is brought to 0 to 3, so 15 May 2024 gives 2024 * 4 + 1 = 8097. Quarters that
    // follow each other have consecutive numbers across the new year too: 8099 is the last of 2024
    // and 8100 the first of 2025. Callers can therefore count, subtract and add one.
    return d.year() * 4 + (d.month() - 1) / 3;
}
// Undoes quarterOf: 8097 divides into year 2024 and remainder 1, and the month becomes 1 * 3 + 1 =
// 4, so the answer is 1 April 2024.
qint64 quarterStart(int quarter)
{
    return QDate(quarter / 4, (quarter % 4) * 3 + 1, 1).toJulianDay();
}
// The financial year (April to March) holding a day, and its first day.
int yearOf(qint64 julian)
{
    const QDate d = dateOf(julian);
    // January to March belong to the year that began the April before: 10 February 2024 answers
    // 2023 and 1 April 2024 answers 2024.
    return d.month() >= 4 ? d.year() : d.year() - 1;
}
qint64 yearStart(int year)
{
    return QDate(year, 4, 1).toJulianDay();
}
// Any mode but 'Q' is counted in financial years. A life-time class has no periods, so callers
// sort out 'L' first. The numbers of the two modes are on different scales (8097 against 2024) and
// may only be compared within one mode.
int periodOf(char mode, qint64 julian)
{
    return mode == 'Q' ? quarterOf(julian) : yearOf(julian);
}
// The mode has to be the one the number was made with. The last day of a period is found as
// periodStart(mode, period + 1) - 1, which leaves no gap and no overlap between two periods.
qint64 periodStart(char mode, int period)
{
    return mode == 'Q' ? quarterStart(period) : yearStart(period);
}

// ---- The register ---------------------------------------------------------------

constexpr int kNumbersPerSeries = 9996; // 0002 to 9998, 0786 withheld

// A value worked out from the index by Register::vehicle and not kept in any list, so it can be
// made again at any time. The class pointer refers to the constant table and needs no owner.
struct Vehicle
{
    qint64 index = 0;
    const ClassInfo *cls = nullptr;
    qint64 regDay = 0;
    quint64 h = 0;
    bool provisional = false;
};

// Holds no vehicles, only the few numbers and the series letters they are computed from. Planning
// and writing each ask for the same index and get the same vehicle, so memory doesn't grow with
// the register. Nothing changes after construction. Indexes below the number of registered
// vehicles are registered ones; those from there up to count() are waiting for approval.
class Register
{
public:
    Register(qint64 vehicles, qint64 pending, qint64 firstDay, qint64 today, QStringList seriesLetters)
        : m_vehicles(vehicles), m_pending(pending), m_firstDay(firstDay), m_today(today),
          m_series(std::move(seriesLetters))
    {
    }

    qint64 count() const { return m_vehicles + m_pending; }
    qint64 registered() const { return m_vehicles; }

    Vehicle vehicle(qint64 i) const
    {
        Vehicle v;
        v.index = i;
        // This one hash serves many choices: the class uses it as it is, the others use it shifted
        // by different amounts. A new property should take a shift not used yet, or a hash with
        // its own constant, so that it doesn't move in step with an existing one.
        v.h = hashOf(i, 0x5EED);
        v.cls = &classOf(v.h);
        v.provisional = i >= m_vehicles;
        if (v.provisional) {
            // Paid in the last three days and waiting for the approval of its number.
            v.regDay = m_today - pick(hashOf(i, 3), 3);
        } else {
            // Vehicles come in order of registration, the register growing evenly.
            const qint64 span = m_today - m_firstDay;
            // The first vehicle falls on the first day and the last one on today. With 5 vehicles
            // and a span of 100 days the offsets are 0, 25, 50, 75 and 100. The product is formed
            // before the division to keep the fraction, and a register of one vehicle goes to
            // today instead of dividing by zero.
            v.regDay = m_firstDay + (m_vehicles > 1 ? i * span / (m_vehicles - 1) : span);
        }
        return v;
    }

    // KA01 + the series' two letters + its running number; a provisional
    // number for a vehicle waiting for its approval.
    std::string number(qint64 i) const
    {
        char text[16];
        if (i >= m_vehicles) {
            // The hexadecimal form of a moment of the last days, as the fee
            // save makes them, ten characters.
            const qint64 j = i - m_vehicles;
            // The moments lie seven seconds apart, counted from 09:00:01 three days ago, so each
            // waiting vehicle has its own. A long queue simply runs on into the following day.
            const QDateTime moment = QDateTime(dateOf(m_today - 3), QTime(9, 0)).addSecs(j * 7 + 1);
            const qint64 day = moment.toString(QStringLiteral("ddMMyy")).toLongLong();
            const qint64 time = moment.toString(QStringLiteral("HHmmss")).toLongLong();
            // Date and time are read as plain decimal numbers and printed in hexadecimal. 5 March
            // 2024 at 09:00:01 gives 50324 and 90001, that is C494 and 15F91, together C49415F91.
            // The time always fills five digits, so two different moments can't run together into
            // the same text.
            std::snprintf(text, sizeof text, "%llX%05llX", static_cast<unsigned long long>(day),
                          static_cast<unsigned long long>(time));
            std::string n(text);
            // The date takes four or five digits, so the text may have nine characters and is
            // filled with a blank. It is never cut, since the longest form has ten. clashOf takes
            // the blank off again before it compares.
            n.resize(10, ' ');
            return n;
        }
        // Index 783 gives 0785 and index 784 gives 0787, because everything from 786 on moves up
        // by one. Index 9995 ends the series with 9998, and 9996 begins the next one at 0002.
        const qint64 series = i / kNumbersPerSeries;
        qint64 running = i % kNumbersPerSeries + 2;
        if (running >= 786)
            ++running;
        // The series list must not be empty here, or the remainder divides by zero. clashOf
        // compares the series needed with those free before the first number is asked for, and a
        // build that would have to use a pair twice is refused there.
        const QByteArray letters = m_series.value(series % m_series.size()).toLatin1();
        std::snprintf(text, sizeof text, "KA01%s%04lld", letters.constData(),
                      static_cast<long long>(running));
        return text;
    }

    // The running part, index * 7 + 1000003, differs for each vehicle, so the chassis number does
    // too. Index 0 of class 1, maker 102, registered in 2024, gives MAY001W0001000003. The
    // register, the fitness rows and the black list call this again instead of passing the text
    // along, and so show the same number.
    std::string chassis(const Vehicle &v) const
    {
        char text[48];
        std::snprintf(text, sizeof text, "MA%c%03d%c%010lld", 'A' + v.cls->maker % 26, v.cls->cls,
                      'A' + int(dateOf(v.regDay).year() % 26), static_cast<long long>(v.index * 7 + 1000003));
        return text;
    }

    // Built like the chassis number: a letter for the fuel, one from K to T out of the vehicle's
    // hash, and a running part that is distinct for each index.
    std::string engine(const Vehicle &v) const
    {
        char text[48];
        std::snprintf(text, sizeof text, "E%c%c%09lld", 'A' + v.cls->fuel, 'K' + int(v.h % 10),
                      static_cast<long long>(v.index * 13 + 500009));
        return text;
    }

    qint64 today() const { return m_today; }

private:
    qint64 m_vehicles;
    qint64 m_pending;
    qint64 m_firstDay;
    qint64 m_today;
    QStringList m_series;
};

// The periodic tax of a vehicle for one period, and the life-time tax.
qint64 taxForPeriod(const Vehicle &v)
{
    const ClassInfo &c = *v.cls;
    switch (c.cls) {
    case 51:
        return 300;
    case 52:
        // The driver's seat is free: five seats pay for four, 4 * 500 = 2000.
        return (c.seat - 1) * 500;
    case 60:
    case 61:
        // Two seats are taken off, and standing room is charged at 100 a place. Class 60 pays 40 *
        // 250 + 10 * 100 = 11000 a quarter, class 61 pays 33 * 600 = 19800.
        return (c.seat - 2) * (c.cls == 60 ? 250 : 600) + c.stand * 100;
    case 101:
        return 1200;
    case 102:
        return 2500;
    case 103:
    case 110:
        // Every started 1000 above 12000 costs 300, and adding 999 makes the integer division
        // round up. A laden weight of 16200 counts as 5 steps and pays 4000; one of 40000 counts
        // as 28 and pays 10900.
        return 2500 + ((c.laden - 12000 + 999) / 1000) * 300;
    case 150:
        return 500;
    case 20:
        return 500;
    case 160:
        return 2500;
    default:
        // The classes taxed for life end here; registration() asks lifeTimeTax for those instead.
        return 0;
    }
}

qint64 lifeTimeTax(const Vehicle &v, qint64 sale)
{
    const ClassInfo &c = *v.cls;
    // Two-wheelers above 75 cc pay six per cent of the price but at least 2500: a price of 65000
    // gives 3900, and one of 38250 would give 2295 and is raised to 2500.
    if (c.cls == 1 || c.cls == 2)
        return c.cc <= 75 ? 1500 : std::max<qint64>(2500, sale * 6 / 100);
    // The higher rate starts above 500000, not at it, and applies to the whole price: 650000 pays
    // 18 per cent, 117000. Integer division drops the fraction.
    return sale * (sale > 500000 ? 18 : 13) / 100;
}

qint64 saleAmount(const Vehicle &v)
{
    // Moves the class price by -15 to +14 per cent. For 650000 that is anything from 552500 to
    // 741000. The price follows from the hash alone, so asking again gives the same amount.
    return v.cls->sale + (pick(v.h >> 11, 30) - 15) * v.cls->sale / 100;
}

// ---- Permits -------------------------------------------------------------------------

// What a permit fee line pays for (an event's purpose; the account head beside it).
enum PermitFee : quint8 {
    NewPermit = 1,     // 901, the permit issued (period 1: paid as an application before the vehicle came)
    PermitRenewal = 2, // 902, every five years
    Authorisation = 3, // 912, the national permit's, every year
    Application = 4,   // 901 paid by an applicant whose vehicle has not come yet ("A/F")
};

struct PermitInfo
{
    int type = 0; // 0: the class runs without a permit
    // Zero means no category and is written as a null by permit().
    int category = 0;
    // The fee of a new permit; a renewal costs half of it.
    qint64 newFee = 0;
};

// The permit a transport vehicle runs on, priced as the demo office's fee
// schedule prices it; a few goods carriers hold the national permit. Nine in
// ten transport vehicles hold one.
PermitInfo permitOf(const Vehicle &v)
{
    // The answer depends only on the vehicle, which matters because permitFees asks while planning
    // and permit() asks again while writing. Vehicles with a provisional number get none. Type 0
    // in the answer tells the callers to book nothing.
    if (v.provisional || !chance(hashOf(v.index, 0x9E7), 900))
        return {};
    switch (v.cls->cls) {
    case 51:
        return {106, 0, 500};
    case 52:
        return {107, 0, 1000};
    case 60:
        return {101, 1, 5000};
    case 61:
        return {102, 0, 3000};
    case 101:
    case 102:
    case 103:
        // One goods carrier in ten gets type 112, the one permitFees also charges a yearly
        // authorisation for.
        return chance(hashOf(v.index, 0x9E8), 100) ? PermitInfo{112, 0, 5000} : PermitInfo{111, 0, 2500};
    case 110:
        return {112, 0, 5000};
    default:
        return {};
    }
}

// The day the permit was issued, a few weeks after the registration.
qint64 permitDay(const Vehicle &v)
{
    // From 3 to 30 days after the registration. Renewals and authorisations are counted from this
    // day even when the fee itself was paid earlier as an application.
    return v.regDay + 3 + pick(hashOf(v.index, 0x9E9), 28);
}

// Whether the new permit's fee was paid as an application, before the vehicle came.
bool appliedBefore(const Vehicle &v)
{
    return chance(hashOf(v.index, 0x9EA), 150);
}

// ---- Events of the office's history ------------------------------------------

enum Kind : quint8 {
    // The order of the values matters: planHistory sorts by it among events of one vehicle on one
    // day, and the registration has to come first.
    Registration, // the new vehicle's fees and first tax
    RoadTax,      // a further period of road tax
    AddlTax,      // the additional tax of goods vehicles
    Fitness,      // the yearly fitness test of a transport vehicle
    Service,      // a registration service (transfer, hypothecation, address, duplicate RC, ...)
    OtherOffice,  // a fee or tax paid at another office
    Permit,       // a permit fee: a new permit, its renewal, an authorisation, an application
};

struct Event
{
    // Kept to small fields because the whole history is held in memory at once, twelve bytes an
    // event. A Julian day is a number of about two and a half million and fits easily.
    qint32 day;
    quint32 vehicle;
    quint8 kind;
    // For a Permit event this is a PermitFee value; for the other kinds it is the purpose code
    // written with the receipt.
    quint8 purpose;
    // For a new permit's fee, 1 means it was paid as an application before the vehicle came.
    // Quarter numbers stay near 8100, far inside sixteen bits.
    quint16 period; // tax period, or 1 for the vehicle's last inspection
};

// What each vehicle ends with, known before the history is written so that
// the register row carries the final owner, fitness and financier.
struct Final
{
    // When it is 0 for a transport vehicle, the register gives a fitness date two years after the
    // registration; otherwise one year after this day.
    qint32 lastFitness = 0;   // day of the last inspection, 0 when none
    quint8 transfers = 0;     // owners before the present one
    // Raised by HistoryWriter::service with each approved transfer, so that the earlier owners are
    // numbered in the order of the dates.
    quint8 transfersSeen = 0; // while writing
    quint8 hypothecation = 0; // 0 none, 1 current since registration, 2 ended, 3 added later
};

// ---- The books -----------------------------------------------------------------

struct Book
{
    std::string prefix;
    qint64 first = 1;
    // The next number to give out, not the last one given. A book is used up once this is greater
    // than last.
    qint64 current = 1;
    // The default lies below current, so a book counts as used up until its size is set.
    qint64 last = 0;
    // The day its first receipt was written, since books are opened on demand.
    qint64 issueDay = 0;
};

// Each cashier has a chain of books of which only the newest gives out numbers. Receipts must be
// asked for in order of date, because a new book takes its day of issue from the receipt that
// opened it. The books live in memory until write() stores them, once, when the history is
// complete.
class Books
{
public:
    // prefixes: the free ones, in the order books are issued; the first goes
    // to the book every cashier shares.
    Books(RawDb &db, std::vector<std::string> prefixes, qint64 bookSize)
        : m_prefixes(std::move(prefixes)), m_bookSize(bookSize), m_skipped(db, "ACCOUNT_CANCEL", columns())
    {
    }

    // The next receipt number of the cashier's book on that day.
    std::string issue(int cashier, qint64 day)
    {
        for (;;) {
            // Asked for again on each pass: the spoilt number may have been the last of its book,
            // and then the next one comes from a new book. The reference shouldn't be kept longer
            // than a pass, since opening a book can move the vector's elements.
            Book &book = current(cashier, day);
            const qint64 number = book.current++;
            const std::string receipt = book.prefix + std::to_string(number);
            // Now and then a cashier's running number was moved on past a
            // spoilt pre-printed slip; the number is recorded as skipped.
            if (pick(hashOf(number, cashier, 77), 25000) == 0) {
                // The number is used up but pays nothing, so it goes to the cancelled accounts
                // with zero amounts. Without this row the sequence would show an unexplained gap.
                m_skipped.row("KA", 1, "SKIPPED", nullptr, 0, 0, receipt, Day{day}, 0, cashierId(cashier),
                              nullptr, "SKIPPED", Day{day});
                continue;
            }
            return receipt;
        }
    }

    // Writes every book: used-up and expired ones, and the cashiers' current ones.
    void write(RawDb &db, qint64 today)
    {
        Inserter books(db, "RCPTNO_MAST",
                       {"STATE_CD", "RTO_CD", "PREFIX", "NUMBER_NO", "CURRENT_NO", "U_NO", "USER_ID",
                        "ISSUE_DT", "EXPIRED"});
        for (int c = 0; c < kCashiers; ++c) {
            const std::string user = cashierId(c).toStdString();
            for (std::size_t b = 0; b < m_books[c].size(); ++b) {
                Book &book = m_books[c][b];
                // Earlier books in the chain are always used up, since current() opens another
                // only then. The newest one is the only book that can have numbers left.
                const bool last = b + 1 == m_books[c].size();
                if (last && cashierHasOwnBook(c)) {
                    // Room for the bench's own receipts; issued before the shared book.
                    book.last = std::max(book.last, book.current + 500000);
                    // The day is put back to yesterday at the latest, so that a book opened today
                    // still precedes the shared one, which is dated today. The columns follow the
                    // list given to the inserter above, value by value.
                    books.row("KA", 1, book.prefix, book.first, book.current, book.last, user,
                              Day{std::min(book.issueDay, today - 1)}, nullptr);
                } else if (book.current > book.last) {
                    // Used up.
                    books.row("KA", 1, book.prefix, book.first, book.current, book.last, user,
                              Day{book.issueDay}, nullptr);
                } else {
                    // Numbers are left, but the cashier is to have no book of his own, so it is
                    // marked expired. Only the newest book of an odd index gets here.
                    books.row("KA", 1, book.prefix, book.first, book.current, book.last, user,
                              Day{book.issueDay}, "Y");
                }
            }
        }
        // The book every cashier shares: issued today, so a cashier's own book
        // comes first. The office's own shared book has issued receipts the
        // history never saw: it is closed, and the new one takes a prefix of its own.
        RawStatement closed(db, "UPDATE RCPTNO_MAST SET EXPIRED = 'Y' WHERE USER_ID = '-All-'");
        // Has to run before the new shared book is inserted; that row has the same user, and the
        // update would close it as well.
        closed.run();
        // Uses the prefix held back for it: current() starts with the second one.
        books.row("KA", 1, m_prefixes.front(), 1, 1, 9999999, "-All-", Day{today}, nullptr);
    }

private:
    // Static because the constructor needs it while the members are still being set up. The values
    // in issue() are given in this order, so a change here has to be made there too.
    static QStringList columns()
    {
        return {"STATE_CD", "RTO_CD", "A_REG_NO", "ZNCD", "FEES",   "FINE",  "RECP_NO",
                "RECP_DT",  "PUR_CD", "DEAL_CD",  "FLAG", "REASON", "CAN_DT"};
    }

    // Answers the book to write from, opening one when the cashier has none yet or the last is
    // used up. The reference is good until the next book of the same cashier is opened.
    Book &current(int cashier, qint64 day)
    {
        std::vector<Book> &books = m_books[cashier];
        if (books.empty() || books.back().current > books.back().last) {
            // The first prefix is the shared book's.
            const std::size_t k = ++m_issued;
            // Counted up before use, so the first book takes index 1 and index 0 stays with the
            // shared book. Running out stops the build here instead of giving one prefix to two
            // books.
            if (k >= m_prefixes.size())
                throw BenchError("the synthetic office ran out of free receipt prefixes");
            Book book;
            book.prefix = m_prefixes[k];
            // Numbers run from 1 to this one, both included.
            book.last = m_bookSize;
            book.issueDay = day;
            books.push_back(book);
        }
        return books.back();
    }

    std::vector<std::string> m_prefixes;
    qint64 m_bookSize;
    std::array<std::vector<Book>, kCashiers> m_books;
    // One counter for all cashiers, which is what keeps their prefixes apart.
    std::size_t m_issued = 0;
    Inserter m_skipped;
};

// ---- Writing the history ---------------------------------------------------------

class HistoryWriter
{
public:
    // Receipts come from books of the given prefixes and size; instrument
    // codes follow lastInstrument.
    HistoryWriter(RawDb &db, const Register &reg, std::vector<Final> &finals,
                  std::vector<std::string> prefixes, qint64 bookSize, qint64 lastInstrument)
        : m_reg(reg), m_finals(finals), m_books(db, std::move(prefixes), bookSize),
          m_lastDraft(lastInstrument),
          m_owner(db, "OWNER",
                  {"STATE_CD",  "RTO_CD",      "REGN_NO",   "REGN_DT",     "O_NAME",       "F_NAME",
                   "ADD1",      "ADD2",        "CITY",      "PINCODE",     "OWNER_CD",     "OWNER_SR",
                   "REGN_TYPE", "VH_CLASS",    "MAKER",     "MAKER_MODEL", "NO_CYL",       "HP",
                   "SEAT_CAP",  "STAND_CAP",   "UNLD_WT",   "LD_WT",       "FUEL",         "CHASI_NO",
                   "ENG_NO",    "BODY_TP",     "COLOR",     "MANU_MON",    "MANU_YR",      "FIT_DT",
                   "DEALER_CD", "HYPO_CD",     "TAX_OPT",   "PVT_COM",     "SALE_AMT",     "DEAL_CD",
                   "OP_DT",     "PURCHASE_DT", "CUBIC_CAP", "RCPT_NO",     "AUDIO_FITTED", "VIDEO_FITTED",
                   "VCH_CATG",  "NORMS"}),
          m_account(db, "ACCOUNT",
                    {"STATE_CD", "RTO_CD", "A_REG_NO", "FEES", "FINE", "RECP_NO", "RECP_DT", "PUR_CD",
                     "DEAL_CD", "FLAG"}),
          m_accountCancel(db, "ACCOUNT_CANCEL",
                          {"STATE_CD", "RTO_CD", "A_REG_NO", "FEES", "FINE", "RECP_NO", "RECP_DT", "PUR_CD",
                           "DEAL_CD", "FLAG", "REASON", "CAN_DT"}),
          m_rdTax(db, "RD_TAX", taxColumns()), m_ardTax(db, "ARD_TAX", taxColumns()),
          m_taxCancel(db, "RD_TAX_CANCEL",
                      {"STATE_CD", "RTO_CD", "R_REG_NO", "TAX_MODE", "DRAFT_CASH", "TAX_AMT", "FINE",
                       "RECP_NO", "RECP_DT", "TAX_FROM", "TAX_UPTO", "DEAL_CD", "PUR_CD", "REASON",
                       "CANCEL_DT", "CANCEL_CD"}),
          m_rdPaid(db, "RD_TAXPAID", paidColumns()), m_ardPaid(db, "ARD_TAXPAID", paidColumns()),
          m_clear(db, "TAX_CLEAR", clearColumns()), m_aclear(db, "ATAX_CLEAR", clearColumns()),
          m_draft(db, "TAX_DRAFT",
                  {"STATE_CD", "RTO_CD", "DRAFT_CD", "FLAG", "DRAFT_NUM", "DATED", "AMOUNT", "BANK_CODE",
                   "BRANCH_NAME", "RECEIVED_DT", "STATUS", "DEAL_CD"}),
          m_regDraft(db, "REG_DRAFT",
                     {"STATE_CD", "RTO_CD", "VEH_NO", "RCPT_NO", "PAYMENT_MODE", "DRAFT_CD", "CASH_AMT"}),
          m_draftLink(db, "DRAFT_RECEIPT", {"DRAFT_CD", "SRC_TABLE", "RECP_NO"}),
          m_verify(db, "VERIFY_DTLS",
                   {"STATE_CD", "RTO_CD", "RCPT_NO", "REGN_NO", "PUR_CD", "VERIFIED_FLAG", "REASON_VERIFY",
                    "VERIFIED_BY", "VERIFIED_ON"}),
          m_tempAprove(db, "TEMP_APROVE",
                       {"STATE_CD", "RTO_CD", "RECP_NO", "PUR_CD", "DESP", "DEAL_CD", "OP_DT"}),
          m_fitnessFee(db, "FITNESS_FEE",
                       {"STATE_CD", "RTO_CD", "F_REG_NO", "CHASI_NO", "VH_CLASS", "FEES", "FINE", "RECP_NO",
                        "RECP_DT", "DEAL_CD", "FLAG", "FEE_VALID_UPTO", "ENG_NO", "APPL_NAME", "CATG"}),
          m_fitnessInfo(db, "FITNESS_INFO", fitnessColumns()),
          m_fitnessPast(db, "FITNESS_PAST", fitnessColumns()),
          m_hypth(db, "HYPTH",
                  {"STATE_CD", "RTO_CD", "H_REG_NO", "HP_TYPE", "FNCR_NM", "FN_AD1", "FN_AD2", "H_FRDT",
                   "DEAL_CD", "OP_DT", "RCPT_NO"}),
          m_hypthPast(db, "HYPTH_PAST",
                      {"STATE_CD", "RTO_CD", "H_REG_NO", "HP_TYPE", "FNCR_NM", "FN_AD1", "H_FRDT", "H_TODT",
                       "TER_DT", "DEAL_CD", "OP_DT", "RCPT_NO"}),
          m_pOwner(db, "P_OWNER",
                   {"STATE_CD", "RTO_CD", "REGN_NO", "O_NAME", "F_NAME", "ADD1", "ADD2", "CITY", "OWNER_CD",
                    "OWNER_SR", "OWN_FROM", "OWN_UPTO", "TRNSF_DT", "REASON", "DEAL_CD", "OP_DT", "RCPT_NO"}),
          m_addHist(db, "ADD_HIST",
                    {"STATE_CD", "RTO_CD", "REGN_NO", "ADD1", "ADD2", "CITY", "O_NAME", "FROM_DT", "TO_DT",
                     "DEAL_CD", "OP_DT", "RCPT_NO"}),
          m_othOff(db, "OTH_OFF_PAYMENT",
                   {"STATE_CD", "RTO_CD", "VEH_NO", "RECP_NO", "OFF_NAME", "OFF_RCPT_NO", "OFF_RCPT_DT",
                    "OFF_RCPT_AMT", "OFF_RCPT_FINE", "PUR_CD", "DEAL_CD", "OP_DT", "FLAG",
                    "OFF_RCPT_FOLDED"}),
          m_insurance(db, "VEHINS",
                      {"STATE_CD", "RTO_CD", "REGN_NO", "CO_CD", "INS_TY", "INS_FR", "INS_TO", "CN_NO"}),
          m_fancy(db, "FANCY_REGISTER",
                  {"STATE_CD", "RTO_CD", "REGN_NO", "APP_AUTH", "DT_OF_APP", "RECP_NO", "RECP_DT", "NAME",
                   "AMOUNT", "USED", "DEAL_CD", "OP_DT"}),
          m_blackList(db, "VEH_BLACK_LIST",
                      {"REGN_NO", "CHASI_NO", "COMPLAIN_TYPE", "COMPLAIN", "COMPLAIN_DT", "DEAL_CD"}),
          m_surrender(db, "RC_SURR",
                      {"STATE_CD", "RTO_CD", "REGN_NO", "SURR_DT", "REASON", "DEAL_CD", "OP_DT"}),
          m_permitFee(db, "PMTFEE", permitFeeColumns()),
          m_permitCancel(db, "PMTFEE_CANCEL", permitFeeColumns() + QStringList{"REASON", "CAN_DT"}),
          m_permitApplication(db, "PMTFEE_ADV", {"RECP_NO", "APPL_NAME", "VH_CLASS"}),
          m_permitHolder(db, "OWNER_PERMIT", {"STATE_CD", "RTO_CD", "REGN_NO", "O_NAME"})
    {
    }

    // Takes the events in the order planHistory sorted them. Receipt books, shared instruments and
    // the numbering of earlier owners all carry state from one event to the next, so another order
    // would give another office. The vehicle is computed from its index here, not carried in the
    // event.
    void write(const Event &e)
    {
        const Vehicle v = m_reg.vehicle(e.vehicle);
        switch (e.kind) {
        case Registration:
            registration(e, v);
            break;
        case RoadTax:
        case AddlTax:
            periodicTax(e, v);
            break;
        case Fitness:
            fitness(e, v);
            break;
        case Service:
            service(e, v);
            break;
        case OtherOffice:
            otherOffice(e, v);
            break;
        case Permit:
            permit(e, v);
            break;
        default:
            break;
        }
    }

    // To be called once, after the last event, because the state of the books and the last
    // instrument code are only known then. The code is stored in the sequence table, so the
    // numbering there stands at the last one the history used.
    void finish(RawDb &db, qint64 today)
    {
        m_books.write(db, today);
        RawStatement sequence(db, "UPDATE TPT_SEQUENCE SET DRAFT_CD = ?");
        sequence.values(m_lastDraft).run();
    }

private:
    // The road tax and the additional tax have tables of the same shape, and sharing the list lets
    // taxLine fill either one with a single call. Values are matched to columns by position.
    static QStringList taxColumns()
    {
        return {"STATE_CD", "RTO_CD",  "R_REG_NO", "TAX_MODE", "DRAFT_CASH", "TAX_AMT", "FINE",
                "RECP_NO",  "RECP_DT", "TAX_FROM", "TAX_UPTO", "DEAL_CD",    "PUR_CD"};
    }
    // Sixteen columns, again shared by both taxes. The row in taxLine must keep to this order, and
    // many values beside each other are plain amounts, so a swap would not be noticed by the
    // compiler.
    static QStringList paidColumns()
    {
        return {"STATE_CD", "RTO_CD",    "RECP_NO", "PRV_ADJUSTMENT", "TAX",      "EXEMPTED",
                "REBATE",   "SURCHARGE", "PENALTY", "EXCESS_AMT",     "DRAFT_CD", "CASH_AMT",
                "PUR_CD",   "REGN_NO",   "FINE",    "TAX_TOTAL"};
    }
    static QStringList clearColumns()
    {
        return {"STATE_CD", "RTO_CD",  "REGN_NO", "CLEAR_FR", "CLEAR_TO", "TCR_NO",
                "ISS_DT",   "TAX_OPT", "OP_DT",   "DEAL_CD",  "PUR_CD"};
    }
    // The cancelled fees use these columns followed by reason and date, which is why permit() adds
    // its two extra values at the end of the row.
    static QStringList permitFeeColumns()
    {
        return {"VEH_NO", "RECP_DT", "RECP_NO", "DL_CD",   "PCODE", "RCODE",    "AMOUNT",
                "FINE",   "FEE_PUR", "PMT_VAL", "PACTION", "USED",  "STATE_CD", "RTO_CD"};
    }
    // Shared by the table of the last inspection and the one of earlier inspections, between which
    // fitness() chooses.
    static QStringList fitnessColumns()
    {
        return {"STATE_CD",   "RTO_CD",       "F_REG_NO", "F_CHASI_NO",  "FIT_CHK_DT",
                "FIT_RESULT", "FIT_VALID_TO", "OFF1_CD",  "FEE_RCPT_NO", "BRAKE",
                "STEER",      "TYRE",         "LAMP",     "VH_CLASS",    "HP",
                "SEAT_CAP",   "STAND_CAP",    "UNLD_WT",  "LD_WT",       "FUEL",
                "ENG_NO",     "BODY_TP",      "MANU_YR",  "DEAL_CD",     "OP_DT"};
    }

    int cashierOf(const Event &e) const
    {
        // The counter follows from the event itself, so it needs no place in the plan. All fields
        // of the event go into the hash, which spreads one vehicle's visits over the cashiers.
        return int(
            pick(hashOf(e.vehicle, e.kind * 131 + e.purpose, quint64(e.day) * 7 + e.period), kCashiers));
    }

    // How the receipt was paid: 'C' cash, 'D' draft, 'Q' cheque, with its
    // instrument list (",12,"). A fleet's cheque pays the tax of several of its
    // vehicles taken one after another at the same counter.
    struct Payment
    {
        char kind = 'C';
        std::string list;
        // Zero means cash. Callers and link() test it to decide whether an instrument has to be
        // recorded.
        qint64 code = 0;
    };

    // Decides how a receipt is paid and writes the instrument when a new one is needed. A chance
    // of 0, passed for cancelled receipts, always gives cash, so nothing is left behind that would
    // need undoing. Only the periodic taxes pass sharable.
    Payment pay(const Event &e, int cashier, qint64 amount, int instrumentPerMille, bool sharable)
    {
        Payment p;
        const quint64 h = hashOf(e.vehicle, e.day, 0xD4AF7 + e.kind);
        if (!chance(h, instrumentPerMille))
            return p;
        p.kind = chance(h >> 20, 500) ? 'D' : 'Q';
        // A cheque can be charged to the instrument this cashier noted last, if that was today and
        // it has paid fewer than four receipts. The count starts at 1 with the receipt that
        // brought it, so three more can join. This works because the events come sorted by day.
        if (sharable && p.kind == 'Q' && m_fleet[cashier].day == e.day && m_fleet[cashier].uses < 4 &&
            chance(h >> 30, 600)) {
            ++m_fleet[cashier].uses;
            p.code = m_fleet[cashier].code;
        } else {
            // Codes go on from the highest one the office already had. The first new code is
            // therefore lastInstrument + 1, the value clashOf checks beforehand.
            p.code = ++m_lastDraft;
            char number[16];
            std::snprintf(number, sizeof number, "%06lld", static_cast<long long>(pick(h >> 7, 999999)));
            // The instrument is dated on the day of the receipt or up to four days before it, and
            // received on the day itself.
            m_draft.row("KA", 1, p.code, std::string(1, p.kind), number, Day{e.day - pick(h >> 3, 5)},
                        double(amount), oneOf(kBanks, h >> 40), "DEMO NAGAR", Day{e.day}, "N",
                        cashierId(cashier));
            if (sharable)
                m_fleet[cashier] = {e.day, p.code, 1};
        }
        char list[32];
        // The list form has a comma on both sides, so code 12 becomes \",12,\". takenBy reads such
        // lists back by splitting at the commas and skipping the empty ends.
        std::snprintf(list, sizeof list, ",%lld,", static_cast<long long>(p.code));
        p.list = list;
        return p;
    }

    // Ties an instrument to a receipt and to the table that holds the payment. Receipts sharing
    // one instrument get a row each. Cash leaves none.
    void link(const Payment &p, const char *table, const std::string &receipt)
    {
        if (p.code != 0)
            m_draftLink.row(p.code, table, receipt);
    }

    // A queue row and, for a recent service, the waiting states of the counters' day.
    enum class QueueState { Approved, Disapproved, NotEntered, Waiting };
    // Receipts of today and the two days before are still on their way: four in ten not entered,
    // four waiting, two approved. Older ones are decided, with one in a thousand disapproved. The
    // day counts back from the day of the build, so an office always ends with work in its queue.
    QueueState queueState(const Event &e) const
    {
        const quint64 h = hashOf(e.vehicle, e.day, 0x0E0E + e.purpose);
        if (e.day >= m_reg.today() - 2) {
            const qint64 roll = pick(h, 10);
            return roll < 4 ? QueueState::NotEntered : roll < 8 ? QueueState::Waiting : QueueState::Approved;
        }
        return chance(h, 1) ? QueueState::Disapproved : QueueState::Approved;
    }

    void queue(const std::string &receipt, const std::string &number, int purpose, QueueState state,
               qint64 day)
    {
        // The officer decides the day after, but not later than today, so no decision is dated in
        // the future.
        const qint64 decided = std::min(day + 1, m_reg.today());
        switch (state) {
        case QueueState::Approved:
            m_verify.row("KA", 1, receipt, number, purpose, "Y", nullptr, kOfficer, Day{decided});
            break;
        case QueueState::Disapproved:
            m_verify.row("KA", 1, receipt, number, purpose, "N", "PAPERS INCOMPLETE", kOfficer, Day{decided});
            break;
        case QueueState::Waiting:
            m_verify.row("KA", 1, receipt, number, purpose, nullptr, nullptr, nullptr, nullptr);
            break;
        // Nothing has reached the queue yet, so there is no row. The fee line shows the same state
        // by its empty flag.
        case QueueState::NotEntered:
            break;
        }
    }

    // Books one line of a receipt; a receipt with several purposes calls it once for each. A
    // cancelled line goes to the cancelled table instead of the account, not into both. The used
    // flag is 1 or null in the account, and the two cases are separate calls because a number and
    // a null have no common type to choose between.
    void feeLine(const std::string &number, const std::string &receipt, qint64 day, int cashier, int purpose,
                 qint64 fee, bool used, bool cancelled)
    {
        const std::string user = cashierId(cashier).toStdString();
        if (cancelled)
            m_accountCancel.row("KA", 1, number, double(fee), 0.0, receipt, Day{day}, purpose, user,
                                used ? 1 : 0, "WRONG ENTRY", Day{day});
        else if (used)
            m_account.row("KA", 1, number, double(fee), 0.0, receipt, Day{day}, purpose, user, 1);
        else
            m_account.row("KA", 1, number, double(fee), 0.0, receipt, Day{day}, purpose, user, nullptr);
    }

    // One payment spreads over several tables: the tax itself, the breakdown of what was paid, the
    // link to an instrument and the clearance for the period. All of them carry the same receipt
    // number. The first argument selects the tables of the road tax or those of the additional
    // tax.
    void taxLine(bool road, const std::string &number, const std::string &receipt, qint64 day, int cashier,
                 char mode, qint64 from, qint64 upto, qint64 amount, const Payment &p, bool cancelled)
    {
        const std::string user = cashierId(cashier).toStdString();
        const std::string modeText(1, mode);
        const std::string kind(1, p.kind);
        // The cancelled payments of both taxes go to one table, and this code is what tells them
        // apart there.
        const int purpose = road ? 58 : 59;
        if (cancelled) {
            m_taxCancel.row("KA", 1, number, modeText, kind, double(amount), 0, receipt, Day{day}, Day{from},
                            Day{upto}, user, purpose, "WRONG VEHICLE", Day{day}, user);
            // A cancelled payment leaves no tax, no breakdown and no clearance, so the period
            // counts as unpaid.
            return;
        }
        (road ? m_rdTax : m_ardTax)
            .row("KA", 1, number, modeText, kind, double(amount), 0, receipt, Day{day}, Day{from}, Day{upto},
                 user, purpose);
        (road ? m_rdPaid : m_ardPaid)
            .row("KA", 1, receipt, 0.0, double(amount), 0.0, 0.0, 0.0, 0.0, 0.0, p.list,
                 p.kind == 'C' ? double(amount) : 0.0, purpose, number, 0.0, double(amount));
        // The table name has to match the one the breakdown was written to just before.
        link(p, road ? "RD_TAXPAID" : "ARD_TAXPAID", receipt);
        (road ? m_clear : m_aclear)
            .row("KA", 1, number, Day{from}, Day{upto}, receipt, Day{day}, modeText, Day{day}, user, purpose);
    }

    void registration(const Event &e, const Vehicle &v)
    {
        const ClassInfo &c = *v.cls;
        // The plan already knows how the vehicle ends, and this row is written with the final
        // owner, fitness date and financier although later events lead up to them. The register
        // row therefore needs no update as the history goes on.
        const Final &f = m_finals[e.vehicle];
        const std::string number = m_reg.number(e.vehicle);
        const int cashier = cashierOf(e);
        const std::string receipt = m_books.issue(cashier, e.day);
        const std::string user = cashierId(cashier).toStdString();
        const qint64 sale = saleAmount(v);
        // States 1 and 2 both had a financier on the day of registration and pay the fee now.
        // State 3 got one later and pays through service().
        const bool hypothecated = f.hypothecation == 1 || f.hypothecation == 2;
        const bool choice = !v.provisional && chance(v.h >> 44, 15);

        // This line, the one below and the first tax are the three lines planHistory counts for
        // each registration, plus one for a financier. Whoever adds a fee here should raise that
        // count as well.
        feeLine(number, receipt, e.day, cashier, 19, c.transport ? 300 : 600, true, false);
        feeLine(number, receipt, e.day, cashier, 99, 50, true, false);
        if (hypothecated)
            feeLine(number, receipt, e.day, cashier, 50, 500, true, false);
        if (choice) {
            feeLine(number, receipt, e.day, cashier, 60, 5000, true, false);
            m_fancy.row("KA", 1, number, "RTO", Day{e.day - 3}, receipt, Day{e.day}, personName(v.h), 5000.0,
                        1, user, Day{e.day});
        }

        // The first tax: for life, or up to the end of the running period.
        qint64 tax = 0;
        qint64 upto = 0;
        if (c.taxMode == 'L') {
            tax = lifeTimeTax(v, sale);
            // Fifteen years less a day: from 1 March 2020 the tax runs to 28 February 2035.
            upto = dateOf(e.day).addYears(15).toJulianDay() - 1;
        } else {
            const int period = periodOf(c.taxMode, e.day);
            // The first period is cut short by the day of registration: a quarterly vehicle of 15
            // May 2024 is cleared to 30 June. The amount is still that of a full period.
            // planHistory starts the further taxes with the period after this one, so the two join
            // without a gap.
            upto = periodStart(c.taxMode, period + 1) - 1;
            tax = taxForPeriod(v);
        }
        const Payment p = pay(e, cashier, tax, 120, false);
        taxLine(true, number, receipt, e.day, cashier, c.taxMode, e.day, upto, tax, p, false);

        if (v.provisional)
            queue(receipt, number, 19, QueueState::Waiting, e.day);
        else
            queue(receipt, number, 19, QueueState::Approved, e.day);

        const quint64 h = v.h;
        // The number of transfers selects the present owner. A vehicle sold twice shows the name
        // drawn for 2 here, while service() draws 0 and 1 for the owners before. permit() uses the
        // same hash for the holder.
        const std::string owner = personName(hashOf(e.vehicle, f.transfers));
        const std::string father = personName(hashOf(e.vehicle, f.transfers, 0xFA));
        char house[24];
        std::snprintf(house, sizeof house, "#%lld", static_cast<long long>(pick(h >> 5, 900) + 1));
        char pin[8];
        std::snprintf(pin, sizeof pin, "5%05lld", static_cast<long long>(pick(h >> 9, 99999)));
        const QDate regDate = dateOf(e.day);
        // Transport vehicles are good for a year after their last inspection, or for two years
        // from registration when there was none. The others get fifteen years.
        const qint64 fitDay = c.transport
                                  ? (f.lastFitness != 0 ? dateOf(f.lastFitness).addYears(1).toJulianDay()
                                                        : regDate.addYears(2).toJulianDay())
                                  : regDate.addYears(15).toJulianDay();
        const bool audio = c.cls == 60 && chance(h >> 50, 300);
        const std::string hp = std::to_string(c.hp);
        const std::string cc = std::to_string(c.cc);
        // The values follow the order of the OWNER columns in the constructor, and a new column
        // needs its value at the same place. One vehicle in five was built the year before it was
        // registered, engines above 1000 cc count four cylinders and the smaller ones one, and the
        // owner's serial number is the number of transfers plus one.
        m_owner.row(
            "KA", 1, number, v.provisional ? std::string_view() : std::string_view(isoDay(Day{e.day})), owner,
            father, house, oneOf(kStreets, h >> 13), oneOf(kCities, h >> 19), pin, 1, f.transfers + 1, "N",
            c.cls, c.maker, c.model, c.cc > 1000 ? 4 : 1, hp, c.seat, c.stand, double(c.unladen),
            double(c.laden), c.fuel, m_reg.chassis(v), m_reg.engine(v), c.body, oneOf(kColours, h >> 23),
            int(pick(h >> 27, 12) + 1), regDate.year() - (chance(h >> 31, 200) ? 1 : 0), Day{fitDay},
            int(pick(h >> 35, 3) == 0   ? 7
                : pick(h >> 35, 3) == 1 ? 45
                                        : 123),
            f.hypothecation == 1 || f.hypothecation == 3 ? "Y" : "N", std::string(1, c.taxMode),
            c.transport ? "CM" : "PV", double(sale), user, Day{e.day}, Day{e.day - pick(h >> 39, 20)}, cc,
            receipt, audio ? "Y" : "N", "N", c.catg, int(regDate.year() >= 2020 ? 4 : 3));
        if (v.provisional) {
            // A provisional row has no registration date yet: the approval stamps it.
            return;
        }
        // Steps forward from the registration in whole years of 365 days, so that the policy
        // covers today. A vehicle registered 800 days ago gets 800 / 365 = 2 years, 730 days; its
        // policy began 70 days ago and ends in 294.
        const qint64 insuredFrom = e.day + (m_reg.today() - e.day) / 365 * 365;
        m_insurance.row("KA", 1, number, oneOf(kInsurers, h >> 41), int(pick(h >> 43, 2) + 1),
                        Day{insuredFrom}, Day{insuredFrom + 364},
                        "POL" + std::to_string(e.vehicle * 31 + 17));
        if (f.hypothecation == 1)
            m_hypth.row("KA", 1, number, "HPA", oneOf(kFinanciers, h >> 45), "MAIN ROAD", "DEMO NAGAR",
                        Day{e.day}, user, Day{e.day}, receipt);
        if (chance(h >> 52, 1))
            m_blackList.row(number, m_reg.chassis(v), 1, "THEFT REPORTED AT POLICE STATION", Day{e.day + 400},
                            kOfficer);
        if (chance(h >> 54, 2))
            m_surrender.row("KA", 1, number, Day{e.day + 700}, "VEHICLE OFF ROAD", kOfficer,
                            Day{e.day + 700});
    }

    void periodicTax(const Event &e, const Vehicle &v)
    {
        const ClassInfo &c = *v.cls;
        const bool road = e.kind == RoadTax;
        // The additional tax is paid by the year, though the goods vehicles that owe it pay their
        // road tax by the quarter. The mode decides how the period number is read in the next
        // lines, so it must be the one planHistory used for this kind of event.
        const char mode = road ? c.taxMode : 'Y';
        const std::string number = m_reg.number(e.vehicle);
        const int cashier = cashierOf(e);
        const std::string receipt = m_books.issue(cashier, e.day);
        // The clearance covers the whole period whatever the day of payment: period 8097 of a
        // quarterly vehicle runs from 1 April to 30 June 2024.
        const qint64 from = periodStart(mode, e.period);
        const qint64 upto = periodStart(mode, e.period + 1) - 1;
        const qint64 amount = road ? taxForPeriod(v) : 200;
        // Three in a thousand are cancelled. The draw rests on the vehicle and the period, so the
        // same payment is cancelled in every build of the same office.
        const bool cancelled = chance(hashOf(e.vehicle, e.period, 0xCA), 3);
        // A cancelled payment is made in cash, so it takes no instrument. The others may share one
        // with earlier vehicles at the same counter.
        const Payment p = pay(e, cashier, amount, cancelled ? 0 : 250, true);
        taxLine(road, number, receipt, e.day, cashier, mode, from, upto, amount, p, cancelled);
    }

    // Writes the fee, its approval and the result of the inspection. planHistory marks a vehicle's
    // latest test with period 1, and that one goes to the current table; the earlier ones go to
    // the past table. The two tables thus hold at most one current row for a vehicle. The fee is
    // taken in cash, without asking pay().
    void fitness(const Event &e, const Vehicle &v)
    {
        const ClassInfo &c = *v.cls;
        const std::string number = m_reg.number(e.vehicle);
        const int cashier = cashierOf(e);
        const std::string receipt = m_books.issue(cashier, e.day);
        const std::string user = cashierId(cashier).toStdString();
        // The categories are compared as string views because comparing the bare pointers would
        // compare addresses, not text. Anything that is neither heavy nor medium pays 400.
        const qint64 fee = std::string_view(c.catg) == "HMV" || std::string_view(c.catg) == "HGV" ? 800
                           : std::string_view(c.catg) == "MGV"                                    ? 600
                                                                                                  : 400;
        m_fitnessFee.row("KA", 1, number, m_reg.chassis(v), c.cls, double(fee), 0.0, receipt, Day{e.day},
                         user, 1, Day{dateOf(e.day).addMonths(6).toJulianDay()}, m_reg.engine(v),
                         personName(v.h), c.catg);
        queue(receipt, number, 11, QueueState::Approved, e.day);
        const std::string hp = std::to_string(c.hp);
        (e.period == 1 ? m_fitnessInfo : m_fitnessPast)
            .row("KA", 1, number, m_reg.chassis(v), Day{e.day}, "P",
                 Day{dateOf(e.day).addYears(1).toJulianDay() - 1}, 1, receipt, "Y", "Y", "Y", "Y", c.cls, hp,
                 c.seat, c.stand, double(c.unladen), double(c.laden), c.fuel, m_reg.engine(v), c.body,
                 dateOf(v.regDay).year(), kOfficer, Day{e.day});
    }

    void service(const Event &e, const Vehicle &v)
    {
        Final &f = m_finals[e.vehicle];
        const std::string number = m_reg.number(e.vehicle);
        const int cashier = cashierOf(e);
        const std::string receipt = m_books.issue(cashier, e.day);
        const std::string user = cashierId(cashier).toStdString();
        const QueueState state = queueState(e);
        // Only an approved service can be cancelled, so the waiting states are never mixed with a
        // cancellation.
        const bool cancelled = state == QueueState::Approved && chance(hashOf(e.vehicle, e.day, 0xCC), 3);
        const bool used = state != QueueState::NotEntered;
        // The fee of each service. A purpose not listed keeps the 300 set below.
        static constexpr std::pair<int, qint64> kFees[] = {{39, 300}, {50, 500}, {51, 500}, {54, 200},
                                                           {29, 300}, {20, 400}, {88, 200}};
        qint64 fee = 300;
        for (const auto &[purpose, amount] : kFees)
            if (purpose == e.purpose)
                fee = amount;
        feeLine(number, receipt, e.day, cashier, e.purpose, fee, used, cancelled);
        // Now and then an owner asks for several services at one visit: one
        // receipt of many lines, each service queued on its own.
        static constexpr int kBundled[] = {20, 29, 54, 55, 88};
        // Five in a thousand of the approved receipts become a bundle. The added services get fee
        // lines and queue rows but no rows of history; those follow from the event's own purpose
        // alone.
        const bool bundle =
            state == QueueState::Approved && !cancelled && chance(hashOf(e.vehicle, e.day, 0xB0), 5);
        qint64 bundled = 0;
        if (bundle)
            for (const int purpose : kBundled)
                if (purpose != e.purpose) {
                    // An added service costs 200 whatever it costs on its own. The event's own
                    // purpose is left out of the list, since it already has its line.
                    feeLine(number, receipt, e.day, cashier, purpose, 200, true, false);
                    queue(receipt, number, purpose, state, e.day);
                    bundled += 200;
                }
        feeLine(number, receipt, e.day, cashier, 99, 50, true, cancelled);
        // The instrument has to cover every line of the receipt: its own fee, the bundle and the
        // 50 charged above. An address change of 200 with four added services comes to 200 + 800 +
        // 50 = 1050.
        const Payment p = pay(e, cashier, fee + bundled + 50, cancelled ? 0 : 80, false);
        // Cash needs no row here; the fee lines already show the amount.
        if (p.code != 0) {
            m_regDraft.row("KA", 1, number, receipt, std::string(1, p.kind), p.list, 0.0);
            link(p, "REG_DRAFT", receipt);
        }
        // The cancelled lines are all that remains of the receipt: it enters no queue and changes
        // nothing about the vehicle.
        if (cancelled)
            return;
        queue(receipt, number, e.purpose, state, e.day);
        // A waiting service has its entered data set aside with the queue row. The text joins
        // three parts with the same separator.
        if (state == QueueState::Waiting)
            m_tempAprove.row("KA", 1, receipt, e.purpose,
                             "ENTERED#@#" + number + "#@#" + personName(v.h >> 3), user, Day{e.day});
        // Only an approved service has taken effect. Below this line the rows of the vehicle's
        // past are written.
        if (state != QueueState::Approved)
            return;
        const quint64 h = hashOf(e.vehicle, e.day);
        switch (e.purpose) {
        case 39: {
            // The owner before this transfer; the register row holds the last one.
            const int before = f.transfersSeen++;
            // The name is drawn with the number of the earlier owner, the same way registration()
            // draws the present one. The first transfer gives owner 0 the serial number 1. This
            // depends on the events arriving in order of date.
            m_pOwner.row("KA", 1, number, personName(hashOf(e.vehicle, before)),
                         personName(hashOf(e.vehicle, before, 0xFA)), "#12", oneOf(kStreets, h),
                         oneOf(kCities, h >> 8), 1, before + 1, Day{v.regDay}, Day{e.day - 1}, Day{e.day},
                         "SALE", user, Day{e.day}, receipt);
            break;
        }
        case 50:
            // The agreement is recorded as current here only for state 3. Agreements that began
            // with the registration were written there.
            if (f.hypothecation == 3)
                m_hypth.row("KA", 1, number, "HPA", oneOf(kFinanciers, h), "MAIN ROAD", "DEMO NAGAR",
                            Day{e.day}, user, Day{e.day}, receipt);
            break;
        case 51:
            // The financier is drawn from the vehicle's own hash with the same shift as in
            // registration(), so the ended agreement names the one who would stand in the current
            // table. Only state 2 reaches the past table.
            if (f.hypothecation == 2)
                m_hypthPast.row("KA", 1, number, "HPA", oneOf(kFinanciers, v.h >> 45), "MAIN ROAD",
                                Day{v.regDay}, Day{e.day}, Day{e.day}, user, Day{e.day}, receipt);
            break;
        case 54:
            m_addHist.row("KA", 1, number, "#7", oneOf(kStreets, h >> 4), oneOf(kCities, h >> 12),
                          personName(v.h), Day{v.regDay}, Day{e.day - 1}, user, Day{e.day}, receipt);
            break;
        // The remaining services leave a fee and a queue row but no history of their own.
        default:
            break;
        }
    }

    void otherOffice(const Event &e, const Vehicle &v)
    {
        const std::string number = m_reg.number(e.vehicle);
        const int cashier = cashierOf(e);
        const bool tax = e.purpose == 58;
        char office[24];
        // Numbers run through the whole history and so are not repeated. No receipt is taken from
        // our books, because the money was paid elsewhere; the cashier is only the one who entered
        // it.
        std::snprintf(office, sizeof office, "OR%08lld", static_cast<long long>(++m_otherOffices));
        // Half of the fees of the last days still wait to be used, shown by an empty flag. A tax
        // is never left waiting.
        const bool pending = !tax && e.day >= m_reg.today() - 5 && chance(v.h >> 7, 500);
        const std::string officeReceipt = office;
        // Tax paid there stands here under the key of that office's number.
        const std::string key = officeReceipt + "/O";
        // A view into one of the strings above, which is why the key is a local that lives until
        // the row is written. A fee gets no receipt number of ours.
        const std::string_view rcptNo = tax ? std::string_view(key) : std::string_view();
        const double amount = tax ? double(taxForPeriod(v)) : 300.0;
        // The folded form is stored beside the number as written, made by the shared function so
        // that both sides fold alike.
        const QString folded = ReceiptNumber::folded(QString::fromStdString(officeReceipt));
        if (pending)
            m_othOff.row("KA", 1, number, rcptNo, "RTO MYSURU", officeReceipt, Day{e.day}, amount, 0.0,
                         int(e.purpose), cashierId(cashier), Day{e.day}, nullptr, folded);
        else
            m_othOff.row("KA", 1, number, rcptNo, "RTO MYSURU", officeReceipt, Day{e.day}, amount, 0.0,
                         int(e.purpose), cashierId(cashier), Day{e.day}, 1, folded);
    }

    // A permit fee at the permit counter: a receipt of one line, paid now and
    // then by an instrument; the holder recorded when the permit is issued.
    void permit(const Event &e, const Vehicle &v)
    {
        const int cashier = cashierOf(e);
        const std::string receipt = m_books.issue(cashier, e.day);
        const std::string user = cashierId(cashier).toStdString();
        const quint64 h = hashOf(e.vehicle, e.day, 0x9EB + e.purpose);
        // An applicant asks for a goods carriage permit or a cab's.
        const bool goodsApplication = pick(h, 2) == 0;
        // An applicant has no vehicle yet, so the permit is drawn from the hash. The vehicle index
        // in such an event only feeds the hashes for name, counter and payment. For the others
        // permitOf gives the same answer as during planning.
        const PermitInfo info = e.purpose == Application
                                    ? goodsApplication ? PermitInfo{111, 0, 2500} : PermitInfo{107, 0, 1000}
                                    : permitOf(v);
        int head = 901;
        qint64 fee = info.newFee;
        qint64 fine = 0;
        // Sixty matches the five years between renewals in permitFees, counted in months, and
        // twelve the yearly authorisation.
        int validity = 60;
        if (e.purpose == PermitRenewal) {
            head = 902;
            // Half the fee of a new permit, so type 101 renews for 2500. One renewal in ten also
            // pays a fine of 100.
            fee = info.newFee / 2;
            fine = chance(h >> 10, 100) ? 100 : 0;
        } else if (e.purpose == Authorisation) {
            head = 912;
            fee = 15000;
            validity = 12;
        }
        // An application's fee stands under "A/F" until its permit is issued,
        // when the vehicle's number is written into it.
        const bool application = e.purpose == Application || (e.purpose == NewPermit && e.period == 1);
        // Only an application still open carries the placeholder. One whose vehicle has come has
        // its number written in, but keeps its row among the applications.
        const std::string number = e.purpose == Application ? std::string("A/F") : m_reg.number(e.vehicle);
        if (application) {
            const int cls = e.purpose == Application ? (goodsApplication ? 101 : 52) : v.cls->cls;
            m_permitApplication.row(receipt, personName(hashOf(e.vehicle, e.day, 0xA9)), cls);
        }
        // Applications are never cancelled, so each row in the application table has its fee in
        // the current one.
        const bool cancelled = !application && chance(h >> 20, 4);
        const std::optional<qint64> category =
            info.category != 0 ? std::optional<qint64>(info.category) : std::nullopt;
        // Says whether the fee has led to something. An open application is the one case where the
        // flag stays null.
        const bool used = e.purpose != Application;
        if (cancelled)
            m_permitCancel.row(number, Day{e.day}, receipt, user, info.type, category, double(fee),
                               double(fine), head, validity, nullptr, used ? 1 : 0, "KA", 1,
                               "WRONG PERMIT TYPE", Day{e.day});
        else if (used)
            m_permitFee.row(number, Day{e.day}, receipt, user, info.type, category, double(fee), double(fine),
                            head, validity, nullptr, 1, "KA", 1);
        else
            m_permitFee.row(number, Day{e.day}, receipt, user, info.type, category, double(fee), double(fine),
                            head, validity, nullptr, nullptr, "KA", 1);
        // The fine is part of what the instrument pays. A cancelled receipt is treated as cash and
        // leaves no instrument.
        const Payment p = pay(e, cashier, fee + fine, cancelled ? 0 : 300, false);
        if (p.code != 0) {
            m_regDraft.row("KA", 1, number, receipt, std::string(1, p.kind), p.list, 0.0);
            link(p, "REG_DRAFT", receipt);
        }
        // The holder, once, when the permit is issued; now and then two partners hold it.
        if (e.purpose == NewPermit && !cancelled) {
            // The hash is that of the present owner, so the permit names the same person as the
            // register row. A cancelled new permit records no holder at all.
            const Final &f = m_finals[e.vehicle];
            m_permitHolder.row("KA", 1, number, personName(hashOf(e.vehicle, f.transfers)));
            if (chance(h >> 30, 20))
                m_permitHolder.row("KA", 1, number, personName(hashOf(e.vehicle, 0x9EC)));
        }
    }

    // Held by reference, like the finals below: both must outlive the writer, which makeOffice
    // ensures by declaring them first.
    const Register &m_reg;
    // Not constant, because service() counts the transfers in it as they are written.
    std::vector<Final> &m_finals;
    Books m_books;
    struct Fleet
    {
        // No event falls on day 0, so before the first instrument of a cashier there is nothing to
        // share.
        qint64 day = 0;
        qint64 code = 0;
        int uses = 0;
    };
    // One entry for each cashier, as an instrument is shared only at the same counter.
    std::array<Fleet, kCashiers> m_fleet{};
    qint64 m_lastDraft = 0;
    qint64 m_otherOffices = 0;
    Inserter m_owner, m_account, m_accountCancel, m_rdTax, m_ardTax, m_taxCancel, m_rdPaid, m_ardPaid,
        m_clear, m_aclear, m_draft, m_regDraft, m_draftLink, m_verify, m_tempAprove, m_fitnessFee,
        m_fitnessInfo, m_fitnessPast, m_hypth, m_hypthPast, m_pOwner, m_addHist, m_othOff, m_insurance,
        m_fancy, m_blackList, m_surrender, m_permitFee, m_permitCancel, m_permitApplication, m_permitHolder;
};

// ---- Planning the history to the size asked ---------------------------------------

struct Plan
{
    // Sorted by day when planHistory returns them.
    std::vector<Event> events;
    // One entry for each index of the register, the waiting vehicles included, so an event's
    // vehicle number can be used directly.
    std::vector<Final> finals;
};

// The permit fees of a vehicle up to today: its new permit (paid at the
// counter or as an application before it came), a renewal every five years
// and the national permit's authorisation every year; with push, each as an
// event. Answers how many lines they book.
template <typename Push> qint64 permitFees(const Vehicle &v, qint64 today, Push &&push)
{
    const PermitInfo info = permitOf(v);
    if (info.type == 0)
        return 0;
    qint64 lines = 0;
    const qint64 issued = permitDay(v);
    // A permit that would be issued after today books nothing, not even a fee paid ahead as an
    // application.
    if (issued > today)
        return 0;
    // An application was paid 10 to 39 days before the registration, so this event comes before
    // the vehicle's own in the sorted history.
    if (appliedBefore(v))
        push(v.regDay - 10 - pick(hashOf(v.index, 0x9ED), 30), NewPermit, 1);
    else
        push(issued, NewPermit, 0);
    ++lines;
    for (int k = 1;; ++k) {
        // Each date is reckoned from the issue, not from the renewal before it, so the days taken
        // off don't add up. Payment falls up to 29 days ahead of the date. Over the eight years
        // makeOffice builds, a vehicle reaches one renewal at the most.
        const qint64 day = dateOf(issued).addYears(5 * k).toJulianDay() - pick(hashOf(v.index, k, 0x9EE), 30);
        if (day > today)
            break;
        push(day, PermitRenewal, 0);
        ++lines;
    }
    if (info.type == 112)
        for (int k = 1;; ++k) {
            // The same for the yearly authorisation, paid up to 19 days ahead. The loop ends
            // because each turn moves the day on by about a year.
            const qint64 day = dateOf(issued).addYears(k).toJulianDay() - pick(hashOf(v.index, k, 0x9EF), 20);
            if (day > today)
                break;
            push(day, Authorisation, 0);
            ++lines;
        }
    return lines;
}

qint64 permitLines(const Vehicle &v, qint64 today)
{
    // Runs the same code as the real planning with a push that does nothing. The count and the
    // events can't drift apart when the rules for permits change.
    return permitFees(v, today, [](qint64, PermitFee, int) {});
}

// Goes over the register twice. The first pass counts what must be booked and what could be; from
// that come the rates at which the optional history is thinned to meet the number of lines asked
// for. The second makes the events and settles the final state of each vehicle. The result comes
// near the budget, not exactly to it, since rates are rounded and some draws are dropped.
Plan planHistory(const Register &reg, qint64 lineBudget)
{
    Plan plan;
    const qint64 count = reg.count();
    const qint64 today = reg.today();
    plan.finals.resize(std::size_t(count));

    // What the registrations book by themselves, and what the periodic taxes
    // and inspections would book if every vehicle had paid every period.
    qint64 base = 0;
    qint64 allPeriods = 0;
    qint64 allFitness = 0;
    qint64 allAddl = 0;
    for (qint64 i = 0; i < count; ++i) {
        const Vehicle v = reg.vehicle(i);
        // The test for a financier must be the very one in the second pass, same shift and same
        // chance, or the count would describe other vehicles.
        base += 3 + (chance(v.h >> 33, 300) ? 1 : 0);
        if (v.provisional)
            continue;
        base += permitLines(v, today);
        // Counts the periods after the one of registration. A vehicle of May 2024 (8097) seen in
        // January 2025 (8100) could have paid three.
        if (v.cls->taxMode != 'L')
            allPeriods += std::max(0, periodOf(v.cls->taxMode, today) - periodOf(v.cls->taxMode, v.regDay));
        // The first inspection falls two years after the registration, hence the one taken off:
        // 800 days are two full years and allow one test, and under two years there is none.
        if (v.cls->transport)
            allFitness += std::max<qint64>(0, (today - v.regDay) / 365 - 1);
        if (v.cls->cls >= 101 && v.cls->cls <= 103)
            allAddl += std::max(0, yearOf(today) - yearOf(v.regDay));
    }
    // A budget smaller than what the registrations and permits book leaves nothing over. The
    // office then has those alone and is larger than asked.
    const double extra = double(std::max<qint64>(0, lineBudget - base));
    // Answers which part of the possible events has to happen. With 500000 lines to fill and
    // 2000000 possible periods it is 0.25. It stops at 1, as a period can't be paid twice, and is
    // 0 when there is nothing to choose from.
    auto rate = [](double share, qint64 all) { return all > 0 ? std::min(1.0, share / double(all)) : 0.0; };
    const double periodRate = rate(extra * 0.50, allPeriods);
    const double fitnessRate = rate(extra * 0.10, allFitness);
    const double addlRate = rate(extra * 0.06, allAddl);
    // The shares are 50, 10, 6, 32 and 2 per cent. A service books two lines, its own and the 50
    // charged with it, so its share is halved: a million spare lines make 160000 services.
    const qint64 services = qint64(extra * 0.32 / 2);
    const qint64 otherOffice = qint64(extra * 0.02);

    // The one place where the wide numbers are narrowed to the fields of an event.
    auto push = [&plan](qint64 day, qint64 vehicle, Kind kind, int purpose, int period) {
        plan.events.push_back({qint32(day), quint32(vehicle), kind, quint8(purpose), quint16(period)});
    };

    for (qint64 i = 0; i < count; ++i) {
        const Vehicle v = reg.vehicle(i);
        Final &f = plan.finals[std::size_t(i)];
        // State 2 for 35 in a hundred of the financed vehicles, state 1 for the rest. A vehicle
        // too young for its agreement to have ended is set back to 1 further down.
        if (chance(v.h >> 33, 300))
            f.hypothecation = chance(v.h >> 37, 350) ? 2 : 1;
        push(v.regDay, i, Registration, 19, 0);
        if (v.provisional)
            continue;
        const char mode = v.cls->taxMode;
        if (mode != 'L') {
            // The latest periods are the paid ones; each paid in the period's first weeks.
            const int first = periodOf(mode, v.regDay) + 1;
            const int last = periodOf(mode, today);
            // Rounded to the nearest whole number: ten periods at a rate of 0.25 make int(2.5 +
            // 0.5) = 3, and the three newest are paid. A vehicle registered in the running period
            // has none and the loop doesn't start.
            const int paid = int(double(last - first + 1) * periodRate + 0.5);
            for (int p = last - paid + 1; p <= last; ++p) {
                const qint64 day = periodStart(mode, p) + pick(hashOf(i, p, 0x7A), mode == 'Q' ? 25 : 40);
                // The drawn day can still lie ahead in the running period; that tax is then simply
                // not paid yet.
                if (day <= today)
                    push(day, i, RoadTax, 58, p);
            }
        }
        if (v.cls->cls >= 101 && v.cls->cls <= 103) {
            const int first = yearOf(v.regDay) + 1;
            const int last = yearOf(today);
            const int paid = int(double(last - first + 1) * addlRate + 0.5);
            for (int p = last - paid + 1; p <= last; ++p) {
                const qint64 day = yearStart(p) + pick(hashOf(i, p, 0xA7), 60);
                if (day <= today)
                    push(day, i, AddlTax, 59, p);
            }
        }
        // The fee's purpose and the mark for an application travel in the event's purpose and
        // period, where permit() reads them.
        permitFees(v, today,
                   [&](qint64 day, PermitFee fee, int applied) { push(day, i, Permit, fee, applied); });
        if (v.cls->transport) {
            const qint64 years = std::max<qint64>(0, (today - v.regDay) / 365 - 1);
            const qint64 tests = qint64(double(years) * fitnessRate + 0.5);
            for (qint64 t = 0; t < tests; ++t) {
                // Places the tests in the vehicle's newest years. With 3 possible tests and 2 to
                // make, t = 0 falls in year 3 - 2 + 2 = 3 and t = 1 in year 4, each up to 19 days
                // early. When all are made, the first falls after two years.
                const qint64 day = v.regDay + (years - tests + 2 + t) * 365 - pick(hashOf(i, t, 0xF1), 20);
                if (day > today)
                    continue;
                const bool lastTest = t + 1 == tests;
                // The mark sends this test to the table of current inspections, and the day goes
                // to the register row. Both must come from the same test.
                push(day, i, Fitness, 11, lastTest ? 1 : 0);
                if (lastTest)
                    f.lastFitness = qint32(day);
            }
        }
    }

    // Services and payments at other offices on vehicles and days drawn at random.
    static constexpr std::pair<int, int> kServices[] = {{39, 300}, {50, 130}, {51, 0},  {54, 170},
                                                        {29, 120}, {20, 80},  {88, 200}};
    // Services are drawn only among registered vehicles; one with a provisional number can't have
    // a past.
    const qint64 registered = reg.registered();
    for (qint64 s = 0; s < services && registered > 0; ++s) {
        const quint64 h = hashOf(s, 0x5E7);
        const qint64 i = pick(h, registered);
        const Vehicle v = reg.vehicle(i);
        // A vehicle registered less than twenty days ago gets no service, and the draw is dropped,
        // not repeated.
        if (v.regDay + 20 > today)
            continue;
        // Any day from the twentieth after registration to today, both included; the one added
        // makes today possible.
        const qint64 day = v.regDay + 20 + pick(h >> 21, today - v.regDay - 20 + 1);
        Final &f = plan.finals[std::size_t(i)];
        int purpose = 39;
        qint64 roll = pick(h >> 40, 1000);
        for (const auto &[code, weight] : kServices) {
            // Works like classOf: a roll of 350 leaves 50 after the first weight and picks the
            // second service. The weights add up to 1000. Service 51 has weight 0 and is never
            // drawn here, because it needs an agreement that ended.
            if (roll < weight) {
                purpose = code;
                break;
            }
            roll -= weight;
        }
        // A vehicle takes up one agreement in its life here. If it has or had one, the visit
        // becomes a change of address instead; otherwise state 3 tells service() to record the new
        // financier.
        if (purpose == 50) {
            if (f.hypothecation != 0)
                purpose = 54;
            else
                f.hypothecation = 3;
        }
        // The limit keeps the eight-bit counter from running over. Registration draws the present
        // owner from this count.
        if (purpose == 39 && f.transfers < 250)
            ++f.transfers;
        push(day, i, Service, purpose, 0);
    }
    // A financier's termination for every agreement that ended.
    for (qint64 i = 0; i < registered; ++i) {
        const Final &f = plan.finals[std::size_t(i)];
        if (f.hypothecation != 2)
            continue;
        const Vehicle v = reg.vehicle(i);
        // The termination comes 200 days or more after the registration. A younger vehicle can't
        // have reached it, so its agreement is made a current one; otherwise it would be missing
        // from both the current and the past table.
        if (v.regDay + 200 <= today)
            push(v.regDay + 200 + pick(hashOf(i, 0x51), today - v.regDay - 200 + 1), i, Service, 51, 0);
        else
            plan.finals[std::size_t(i)].hypothecation = 1;
    }
    // Applications for permits whose vehicles have not come yet: one for
    // every two hundred transport vehicles, in the last two months.
    for (qint64 a = 0; a < registered / 1000; ++a) {
        const quint64 h = hashOf(a, 0xAF);
        // The day lies within the last sixty, today included. The vehicle drawn is not the
        // applicant's, it only varies the hashes.
        push(today - pick(h, 60), pick(h >> 20, registered), Permit, Application, 0);
    }
    for (qint64 s = 0; s < otherOffice && registered > 0; ++s) {
        const quint64 h = hashOf(s, 0x0FF);
        const qint64 i = pick(h, registered);
        const Vehicle v = reg.vehicle(i);
        const qint64 day = v.regDay + pick(h >> 21, today - v.regDay + 1);
        // Half of the transport vehicles drawn paid a tax there. Everything else is a fee for a
        // transfer, which changes no owner here.
        push(day, i, OtherOffice, v.cls->transport && chance(h >> 50, 500) ? 58 : 39, 0);
    }
    // The writer depends on this order: receipt numbers and books must advance with the days. On
    // one day a vehicle's registration comes before its other events because its kind has the
    // lowest value.
    std::sort(plan.events.begin(), plan.events.end(), [](const Event &a, const Event &b) {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.vehicle != b.vehicle)
            return a.vehicle < b.vehicle;
        return a.kind < b.kind;
    });
    return plan;
}

// ---- The office around the history -------------------------------------------------

// What the office the synthetic one starts from already uses, read from every
// column of every table, with where each value stands ("TABLE.COLUMN"), so
// that the synthetic office takes other series, receipt prefixes and
// instrument codes, and a clash that remains can be named.
struct Taken
{
    // The first place found for a value is kept, which is enough to name it in a message.
    std::unordered_map<std::string, std::string> numbers;  // vehicle numbers, trimmed
    std::unordered_map<std::string, std::string> prefixes; // receipt prefixes (a receipt less its digits)
    QSet<QString> series;                                  // letter pairs of the office's own numbers
    qint64 lastInstrument = 0;
    std::string lastInstrumentAt;
};

// Makes a name usable as an SQL identifier whatever it contains; a quotation mark inside is
// doubled, as SQL requires.
std::string quoted(const QString &name)
{
    return "\"" + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toStdString() + "\"";
}

// A vehicle number's column (REGN_NO, A_REG_NO, VEH_NO, ...), a receipt number's
// column (RECP_NO, RCPT_NO, TCR_NO, ...) and an instrument code's.
bool holdsNumbers(const QString &column)
{
    // Goes by the name alone and expects capitals; takenBy raises the names before it asks.
    return (column.contains(QLatin1String("REG")) && column.endsWith(QLatin1String("NO"))) ||
           column == QLatin1String("VEH_NO");
}
bool holdsReceipts(const QString &column)
{
    return column.contains(QLatin1String("RCPT")) || column.contains(QLatin1String("RECP")) ||
           column == QLatin1String("TCR_NO");
}

// Must run before the synthetic rows go in, or it would take those for the office's own. It finds
// its columns through the schema, so a new table is covered as long as its columns follow the
// naming that the two functions above test for.
Taken takenBy(RawDb &db)
{
    Taken taken;
    for (const QString &p : db.column("SELECT ALPHA FROM UP_MAST"))
        taken.series.insert(p.trimmed());
    const QStringList tables =
        db.column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    for (const QString &table : tables) {
        // Used as a table function so that the table's name can be bound as a value. SQLite
        // compares column names without regard to case, so the raised names still work in the
        // query below.
        RawStatement info(db, "SELECT name FROM pragma_table_info(?)");
        info.values(table);
        QStringList columns;
        while (info.step())
            columns << info.text(0).toUpper();
        for (const QString &column : columns) {
            const bool numbers = holdsNumbers(column);
            const bool receipts = holdsReceipts(column) || (table == QLatin1String("RCPTNO_MAST") &&
                                                            column == QLatin1String("PREFIX"));
            const bool instruments = column == QLatin1String("DRAFT_CD");
            if (!numbers && !receipts && !instruments)
                continue;
            const std::string where = (table + QLatin1Char('.') + column).toStdString();
            RawStatement values(db, "SELECT DISTINCT " + quoted(column) + " FROM " + quoted(table) +
                                        " WHERE " + quoted(column) + " IS NOT NULL");
            while (values.step()) {
                const QString value = values.text(0).trimmed();
                if (value.isEmpty())
                    continue;
                if (numbers) {
                    taken.numbers.emplace(value.toStdString(), where);
                    // Two letters after the district code mark a series as used, even when the
                    // series master doesn't list it.
                    if (value.startsWith(QLatin1String("KA01")) && value.size() > 6 &&
                        value.at(4).isLetter() && value.at(5).isLetter())
                        taken.series.insert(value.mid(4, 2));
                }
                if (receipts) {
                    // Cuts the digits off the end: KABC123 leaves KABC. A prefix from the book
                    // table, which ends in letters, stays whole.
                    qsizetype end = value.size();
                    while (end > 0 && value.at(end - 1).isDigit())
                        --end;
                    taken.prefixes.emplace(value.left(end).toStdString(), where + " " + value.toStdString());
                }
                // The column may hold one code or a list of them between commas. Text that is no
                // number converts to 0 and can't become the highest code.
                if (instruments)
                    for (const QString &code : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                        if (code.trimmed().toLongLong() > taken.lastInstrument) {
                            taken.lastInstrument = code.trimmed().toLongLong();
                            taken.lastInstrumentAt = where;
                        }
            }
        }
    }
    return taken;
}

// The letter pairs of the synthetic series: every pair that neither the
// office's series master names (so that approvals find their series free) nor
// a number of the office carries.
QStringList seriesLetters(const Taken &taken)
{
    // In alphabetical order, at most 676 pairs. With 9996 numbers to a series that is room for
    // 6757296 vehicles, less what the office has taken.
    QStringList letters;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            const QString pair = QString(QChar(a)) + QChar(b);
            if (!taken.series.contains(pair))
                letters << pair;
        }
    return letters;
}

// The receipt prefixes of the synthetic books, K and three letters, less the office's own.
std::vector<std::string> receiptPrefixes(const Taken &taken)
{
    std::vector<std::string> prefixes;
    // Counts through three letters like digits to the base 26: 0 gives KAAA, 27 gives KABB, and
    // the last is KZZZ. The first free one goes to the shared book.
    for (int k = 0; k < 26 * 26 * 26; ++k) {
        std::string prefix =
            std::string("K") + char('A' + k / (26 * 26)) + char('A' + k / 26 % 26) + char('A' + k % 26);
        if (!taken.prefixes.count(prefix))
            prefixes.push_back(std::move(prefix));
    }
    return prefixes;
}

// What would make the synthetic office meet the one it starts from: a
// vehicle number both hold, a receipt prefix or an instrument code both use,
// or more series, books or codes than are free. Empty when nothing.
std::string clashOf(const Taken &taken, const Register &reg, qint64 seriesFree,
                    const std::vector<std::string> &prefixes, qint64 booksNeeded, qint64 firstInstrument)
{
    // Rounded up: 10000 vehicles need two series. This test has to stay first, since
    // Register::number, called below, takes a remainder by the number of series and can't work
    // with none.
    const qint64 seriesNeeded = (reg.registered() + kNumbersPerSeries - 1) / kNumbersPerSeries;
    if (seriesNeeded > seriesFree)
        return std::to_string(reg.registered()) + " vehicles need " + std::to_string(seriesNeeded) +
               " series, and the office leaves " + std::to_string(seriesFree) + " free";
    for (qint64 i = 0; i < reg.count(); ++i) {
        std::string number = reg.number(i);
        // The numbers collected by takenBy are trimmed, so the blank that fills a provisional
        // number must go before the lookup.
        number.erase(number.find_last_not_of(' ') + 1);
        if (const auto at = taken.numbers.find(number); at != taken.numbers.end())
            return "the vehicle number " + number + " is the office's own (" + at->second + ")";
    }
    if (booksNeeded > qint64(prefixes.size()))
        return std::to_string(booksNeeded) + " receipt books need a prefix each, and the office leaves " +
               std::to_string(prefixes.size()) + " free";
    // receiptPrefixes leaves the office's own out already. The test here holds the list to that,
    // whoever made it.
    for (const std::string &prefix : prefixes)
        if (const auto at = taken.prefixes.find(prefix); at != taken.prefixes.end())
            return "the receipt prefix " + prefix + " is the office's own (" + at->second + ")";
    if (firstInstrument <= taken.lastInstrument)
        return "the instrument code " + std::to_string(firstInstrument) + " is the office's own (" +
               taken.lastInstrumentAt + ")";
    return {};
}

void addStaff(RawDb &db)
{
    // The cashiers and the officer hold the administrator's menu items, with
    // no password: the bench's workstations never log in through the screen.
    RawStatement user(
        db, "INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, COMMENTS, DEAL_CD, OP_DT, APPROVE, CLOSE_CASH, "
            "FOLDED_ID) VALUES ('KA', 1, ?, 'Synthetic office', 'ADMIN', '2024-01-01', 'Y', 'N', ?)");
    // Copies the administrator's rights as they are in this database, so new menu items reach the
    // bench's users without a change here.
    RawStatement rights(
        db, "INSERT INTO USR_PERMISSIONS (STATE_CD, RTO_CD, USER_ID, INTERNAL_NAME, PUR_CD, DEAL_CD, OP_DT) "
            "SELECT STATE_CD, RTO_CD, ?, INTERNAL_NAME, PUR_CD, DEAL_CD, OP_DT "
            "FROM USR_PERMISSIONS WHERE USER_ID = 'ADMIN'");
    // One turn more than there are cashiers; the last one adds the officer who approves.
    for (int c = 0; c <= kCashiers; ++c) {
        const QString id = c < kCashiers ? cashierId(c) : kOfficer;
        user.values(id, UserId::key(id)).run();
        rights.values(id).run();
    }
}

// The day is begun and both counters are open, as on a working morning.
void openTheDay(RawDb &db, qint64 today)
{
    const QDate day = dateOf(today);
    // The month names are spelled out so that the text doesn't depend on the language of the
    // machine. A day reads like 05-Mar-2024.
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%04d", day.day(), months[day.month() - 1], day.year());
    // Changes a row that must exist already; on a database without these parameters the updates do
    // nothing.
    RawStatement begun(db, "UPDATE TAX_PARAMETER SET AMT_TYPE = ? WHERE PARAM_CD = 6666");
    begun.values(std::string_view(text)).run();
    db.exec("UPDATE TAX_PARAMETER SET AMT_TYPE = 'Y' WHERE PARAM_CD IN (7777, 8888)");
}

} // namespace

// For an office built on an earlier day: the date stored with it is that of the build, and this
// moves it to today. The history is left as it is.
void openTodayIn(const QString &path)
{
    RawDb db(path);
    openTheDay(db, rt::Clock::today().toJulianDay());
}

// Builds the office in a fixed order: schema, settings for speed, indexes dropped, plan, check for
// clashes, history in one transaction, indexes, statistics, normal settings. A failure is reported
// by an exception. The file made so far stays where it is, and the next build with the same path
// is refused until it is gone.
void makeOffice(const QString &path, const OfficeSize &size, QTextStream &out)
{
    QElapsedTimer clock;
    clock.start();
    auto stage = [&out, &clock](const QString &what) {
        out << QStringLiteral("[%1 s] ").arg(double(clock.elapsed()) / 1000.0, 6, 'f', 1) << what << Qt::endl;
    };
    if (QFileInfo::exists(path))
        throw BenchError(path.toStdString() + " exists already; the bench never overwrites an office.");
    OfficeDatabase::create(path, true);
    stage(QStringLiteral("schema and demo office created"));

    RawDb db(path);
    // Only while the office is built: nothing here needs to survive a crash.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("PRAGMA synchronous = OFF");
    db.exec("PRAGMA locking_mode = EXCLUSIVE");
    // A negative size is counted by SQLite in KiB, so this allows 768 MiB.
    db.exec("PRAGMA cache_size = -786432");
    db.exec("PRAGMA temp_store = MEMORY");

    // The secondary indexes are dropped and built again once the rows are in.
    RawStatement indexes(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    // The definitions are read completely before the first index is dropped, because they
    // disappear from the schema with it. Indexes without SQL text are those SQLite makes for its
    // own constraints; they can't be dropped and stay.
    std::vector<std::pair<std::string, std::string>> dropped;
    while (indexes.step())
        dropped.emplace_back(indexes.text(0).toStdString(), indexes.text(1).toStdString());
    for (const auto &[name, sql] : dropped)
        db.exec("DROP INDEX " + name);

    // Asked for once and passed on, so that a build running past midnight still has a single
    // today.
    const qint64 today = rt::Clock::today().toJulianDay();
    const qint64 firstDay = dateOf(today).addYears(-8).toJulianDay();
    // A negative value leaves the number to the size of the office: one for every 500 vehicles,
    // but at least 300. A million vehicles have 2000 waiting.
    const qint64 pending = size.waiting >= 0 ? size.waiting : std::max<qint64>(300, size.vehicles / 500);
    // The register, the prefixes and the instrument codes below all derive from this, so it is
    // read before anything is planned or written.
    const Taken taken = takenBy(db);
    const QStringList series = seriesLetters(taken);
    const Register reg(size.vehicles, pending, firstDay, today, series);
    std::vector<std::string> prefixes = receiptPrefixes(taken);
    const qint64 firstInstrument = taken.lastInstrument + 1;

    Plan plan = planHistory(reg, size.receiptLines);
    stage(QStringLiteral("history planned: %1 events").arg(plan.events.size()));
    // Every event takes at most one receipt; each cashier's books, and the shared one.
    const qint64 booksNeeded = qint64(plan.events.size()) / size.receiptsPerBook + 2 * kCashiers + 1;
    // Checked before the transaction begins. With the journal off there is no rollback to fall
    // back on, so a clash has to be found before the first row goes in. The spare books allow for
    // each cashier's book that is only partly used.
    const std::string clash = clashOf(taken, reg, series.size(), prefixes, booksNeeded, firstInstrument);
    if (!clash.empty())
        throw BenchError("the synthetic office would meet the office it starts from: " + clash);

    db.exec("BEGIN");
    addStaff(db);
    openTheDay(db, today);
    // The prefixes are moved into the writer, after the check above has read them, and are not to
    // be used here afterwards.
    HistoryWriter writer(db, reg, plan.finals, std::move(prefixes), size.receiptsPerBook,
                         taken.lastInstrument);
    std::size_t done = 0;
    for (const Event &e : plan.events) {
        writer.write(e);
        if (++done % 1000000 == 0)
            stage(QStringLiteral("%1 events written").arg(done));
    }
    // Belongs inside the transaction: the books and the instrument sequence have to be stored
    // together with the receipts they describe.
    writer.finish(db, today);
    db.exec("COMMIT");
    // Gives the memory of the events back before the indexes are built. The writer still refers to
    // the finals but isn't called again.
    plan = Plan();
    stage(QStringLiteral("history written"));

    // Runs the saved definitions again, now over complete tables, so each index is built in one
    // sorted pass.
    for (const auto &[name, sql] : dropped)
        db.exec(sql);
    stage(QStringLiteral("%1 indexes built").arg(dropped.size()));
    // Gathers the statistics SQLite's planner chooses indexes by, so it has to follow the building
    // of them.
    db.exec("ANALYZE");
    stage(QStringLiteral("analysed"));
    // Comes before the change to WAL on purpose. SQLite entering WAL under an exclusive lock does
    // without shared memory, and other connections would stay shut out.
    db.exec("PRAGMA locking_mode = NORMAL");
    db.exec("PRAGMA journal_mode = WAL");
    stage(QStringLiteral("office ready: %1, %2").arg(path, OfficeCount::of(db).text()));
}

} // namespace bench
