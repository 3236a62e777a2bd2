#pragma once

#include <QString>
#include <QStringList>

// What the fitness writers share about the inspection record.
namespace FitnessColumns {

// The purpose code of a fitness test in the approval queue.
inline constexpr int kPurpose = 11;

// The 23 check-item columns, in the order of the check-item variables.
extern const QStringList kCheckItems;

// Sets the register's fitness date to a new validity. A test that gives none
// (a failed test) leaves the earlier validity in place, so that an empty date
// never makes the vehicle look fit. A vehicle of a class that is no
// transport class keeps the validity of its registration: a test is not
// what its validity runs by (clsRegistration::validityRule).
void setFitDate(const QString &regNo, const QString &validity);

} // namespace FitnessColumns
