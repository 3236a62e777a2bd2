#pragma once

#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

// The dynamic query on the vehicle register: criteria the operator picks
// from lists and fields, the text that states them in the reports' heading,
// the checks before a report, and the two statements (one line per vehicle,
// vehicles counted per class). Each criterion maps to one fixed column and
// one fixed comparison; what the operator chose or typed only ever reaches
// the statement as a bound value.
namespace DynamicQuery {

struct Criteria
{
    QString fromDate; // registration dates as the screen holds them (dd/mm/yyyy)
    QString toDate;
    QString taxDefaulterOn;     // a tax clearance that ends before this date
    QString fitnessDefaulterOn; // a fitness date before this date
    bool audio = false;
    bool ac = false;
    bool video = false;
    QString vehicleClass; // class description
    QString bodyType;     // "COD:DESCRIPTION"
    QString fuel;
    QString norms;
    QString unladenWt; // numeric fields as typed: lower bounds when above 0
    QString ladenWt;
    QString seatCap;
    QString standCap;
    QString cubicCap;
    QString wheelBase;
    QString cylinders;
    QString hp;
    QString taxMode;     // "Life Time", "One Time", ...
    QString taxOperator; // "IS" or "IS NOT"
    QString regnType;    // "C:DESCRIPTION"
    QString ownership;
    QString dealer;
    QString manufacturer;
    QString model;
};

enum class Kind { Detail, ClassWise };

// The criteria as the reports state them ("The given search criteria is as
// follows:" and one line per criterion); empty when none is given. today
// (dd-mmm-yyyy) stands for a blank To date.
QString criteriaText(const Criteria &criteria, const QString &today);

// A check that refuses a report: the message and the control to focus.
struct Refusal
{
    QString message;
    QString focus;
};
// The checks both report buttons make before running, in their order.
std::optional<Refusal> check(const Criteria &criteria, Kind kind, const QDate &today);

struct Query
{
    QString sql;
    QVariantList values;
};
// The statement of the detail report: one row per vehicle, ordered by class
// description and registration number, its latest tax clearance with it.
Query detailQuery(const Criteria &criteria, const QDate &today);
// The statement of the class-wise report: vehicles (each counted once) per
// class description, "Unknown" for a class without one.
Query classWiseQuery(const Criteria &criteria, const QDate &today);

// Called every few hundred rows with the rows read so far; answering false
// stops the reading (the operator cancelled).
using Progress = std::function<bool(int rowsRead)>;

// The most vehicles the detail report lists (the screen states it): a report
// holds its rows in memory until it is printed, so a loose criterion on a
// register of a million vehicles is refused rather than read whole.
inline constexpr int kDetailRowLimit = 10000;

// How the reading of a report's rows ended.
enum class ReadEnd { Complete, Cancelled, OverLimit };
struct DetailRows
{
    report::RowSource rows; // empty unless the reading was complete
    ReadEnd end = ReadEnd::Complete;
};

// The rows of a report as its layout binds them, read one by one so that a
// large register neither fills the memory twice nor stops the screen. The
// detail rows get their texts as printed (dates dd-mmm-yyyy, the address
// joined, "Unknown", "Not Available", "NOT AVAILABLE" for missing values);
// their reading stops at the first vehicle past rowLimit. The class-wise
// rows (one per class) answer nothing when the progress callback cancelled.
// Both throw db::DbError.
DetailRows detailRows(const Criteria &criteria, const QDate &today, const Progress &progress = {},
                      int rowLimit = kDetailRowLimit);
std::optional<report::RowSource> classWiseRows(const Criteria &criteria, const QDate &today,
                                               const Progress &progress = {});

// The reports filled: heading labels and rows.
report::Report fillDetail(const QString &criteriaText, report::RowSource rows, const QString &reportDate,
                          const QString &reportTime);
report::Report fillClassWise(const QString &criteriaText, report::RowSource rows);

} // namespace DynamicQuery
