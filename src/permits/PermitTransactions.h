#pragma once

#include "common/WriterGuard.h"
#include "platform/db/Recordset.h"

#include <optional>

#include <QString>
#include <QStringList>
#include <QVariant>

// The steps on an existing permit that the permit transactions take at entry
// and the approval takes when it applies a waiting transaction: the renewal,
// the move of a permit onto its replacing vehicle, the variation, the
// permit's own authorisation; and the text that keeps a waiting
// transaction's values. Each runs in the caller's transaction, records the
// logged-in user as operator, and throws db::DbError when it cannot do what
// it is asked (nothing of the caller's transaction may then be kept).
namespace permits {

// Element index of a caller's list of values; a missing element fails.
const QString &element(const QStringList &values, int index, const QString &what);
// A whole number typed as text (blanks around it allowed); NULL when empty;
// anything else fails.
QVariant wholeNumber(const QString &text, const QString &what);

// The first count values of a waiting transaction joined by ";", as
// TEMP_APROVE.DESP keeps them. A missing value, or a value that holds the
// separator, is refused.
QString pendingText(const QStringList &values, int count);
// The text a waiting transaction of purpose purCd keeps in TEMP_APROVE: a
// renewal (902) its four values, a replacement of the vehicle (905) its two,
// a variation (907) its six of a route or three of a domain or goods
// variation; none for a purpose that keeps no values there.
std::optional<QString> parkedText(int purCd, const QStringList &renewal, const QStringList &replacement,
                                  const QStringList &variation);
// The values of a DESP text, in order.
QStringList splitPendingText(const QString &desp);

// The vehicle's open surrenders of the purpose (any letter case), the latest first.
db::Recordset openSurrendersOfVehicle(const QString &vehNo, const QString &purpose);

// Renewal (902): the receipt's history row, written once (ren 2 and 3), and
// the permit's new validity (ren 0 and 1), which must be dates. Fails when
// the vehicle holds no such permit.
void renewPermit(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &ren,
                 const QString &rcptNo);
// Replacement of the vehicle (905): the vehicle's latest permit surrendered
// for a replacement vehicle (code C) returns to the live table under the new
// vehicle (rep 0, on the date rep 1), in force again, and its surrender is
// closed. Answers the permit's number. Fails without such a surrender or when
// the permit does not wait in the replacement table.
QString moveToReplacingVehicle(const QString &regnNo, const QStringList &rep, const QString &rcptNo);
// Variation (907) on the date var 0: the permit's former values go to
// PERMIT_VAR and the new ones in: a goods permit's region (var 1) and goods
// (var 2); a passenger permit of sub-type 1 its route (var 1 to 5), of
// sub-type 2 its domain and start point (var 1, 2), of another sub-type
// nothing. Fails when the vehicle holds no such permit or it has no sub-type.
void varyPermit(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &var,
                const QString &rcptNo);
// The check of a variation that waits for approval, inside the writer's
// transaction: the values it would give the permit, each judged by the
// column of its own kind of permit (a domain's code by the domains, never
// by the routes or the regions), as varyPermit will store them. Fails as
// varyPermit does, and naming a code no master holds or a text too long.
void requireVariation(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &var);

// A permit's own authorisation (P_AUTH) for the period, dated today.
void insertOwnAuthorisation(const QString &pmtNo, const QString &authNo, const WriterGuard::Period &period,
                            const QVariant &stateCode);
// Replaces every own authorisation of the permit (kept in P_AUTH_HIST) by one.
void replaceOwnAuthorisation(const QString &pmtNo, const QString &authNo, const WriterGuard::Period &period,
                             const QVariant &stateCode);
// The period of a permit's own authorisation as a caller names its ends.
WriterGuard::Period requireOwnAuthorisation(const QString &from, const QString &to, const QString &pmtNo);

// Sets the status of a permit transaction: 2 entered, 3 printed.
void setTransStatus(const QString &vehNo, int status, const QString &rcptNo, int purCd);

} // namespace permits
