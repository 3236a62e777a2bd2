#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QString>

// The fitness status report (drptFitnessStatus): the inspections of new
// vehicles, both the non-transport inspections (PVT_MVI_CHK with the
// vehicle's register row) and the transport fitness tests still waiting for
// approval (TEMP_APROVE_FITNESS), by chassis or engine number, by a date
// range, or both. The same statement serves every kind of database, the
// values bound.
namespace FitnessStatus {

struct Criteria
{
    bool byEngine = false; // the number is an engine number, else a chassis number
    QString number;        // as typed; no number condition when blank
    QString fromDate;      // date texts as the screen holds them (dd/mm/yyyy); empty: no range
    QString toDate;
};

// The statement and its values, in the order they bind.
struct Query
{
    QString sql;
    QVariantList values;
};
// A range needs its from date: without one the to date is ignored; with one
// and no to date the range has no upper end and selects nothing. Throws
// db::DbError when the from date is not a date.
Query buildQuery(const Criteria &criteria);
// The rows of the report, ordered by chassis number. Throws db::DbError.
db::Recordset run(const Criteria &criteria);
// The selection as the report's header states it.
QString selectionText(const Criteria &criteria);
// The report filled: its header's labels (office, selection, date and time
// of the report) and the rows.
report::Report fill(const Criteria &criteria, const db::Recordset &rows, const QString &reportDate,
                    const QString &reportTime);

} // namespace FitnessStatus
