#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The decisions of the approval queue counted per deciding user over a
// period: each vehicle once per user, whatever the flag, for one purpose
// (19 new registrations, 11 fitness tests).
namespace DateWiseReport {

struct Line
{
    int serial = 0;
    QString userId;
    QString fullName;
    qint64 total = 0;
};

// The lines of the period, both days included whatever the time of day a
// decision carries; users without a USERS row are left out. The dates are
// the boxes' texts: an empty one finds nothing. Throws qv::Error naming the
// box whose text is no date, db::DbError when the query fails.
QList<Line> run(int purposeCode, const QString &startDate, const QString &endDate);

} // namespace DateWiseReport
