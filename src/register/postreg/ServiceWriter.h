#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The two stages every queued post-registration service goes through, on the
// approval queue's shared steps: the entry keeps the values as the pending
// text, refused once the transaction is decided for good; the decision,
// refused unless the logged-in user may take it and the transaction still
// waits for it, records the decision and applies the change on an approval.
// Each stage is one transaction: a failure or a refusal leaves nothing.
namespace ServiceWriter {

// "success", or the refusal or the failure's description.
QString enter(const QString &recpNo, const QString &regNo, int purCd, const QStringList &values,
              const QString &user, const QString &opDt, bool firstEntry);

// Applies an approved change with the clerk who entered it; an empty answer
// when done, else the failure (the whole decision is then rolled back).
// Throws db::DbError as the statements do.
using Apply = std::function<QString(const QString &clerk)>;

// "VerifySuccess", or the refusal or the failure's description. shown are the
// values the officer was shown, in the order the entry stores them: the
// decision is refused, with nothing written, when the clerk's stored entry is
// no longer those values (ApprovalQueue::requireShownEntry), so that apply,
// which runs only for the flag "Y" after the pending text has been taken,
// applies exactly what the clerk stored. The fields named in setByApproval
// are the approval's own and are not compared (see requireShownEntry).
QString decide(const QString &recpNo, const QString &regNo, int purCd, const QStringList &shown,
               const QString &flag, const QString &reason, const QString &user, const QString &opDt,
               const Apply &apply, const QList<int> &setByApproval = {});

// The failure of a change whose vehicle has no register row.
QString notRegistered(const QString &regNo);
// The failure of a number series that gives no number.
QString noVehicleNumber();

} // namespace ServiceWriter
