#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Fees paid at another office and recorded here for a vehicle (the fee
// side of another office's receipt: OTH_OFF_PAYMENT rows under no key) are
// cancelled on the Receipt Cancellation screen, on any day, as another
// office's tax payment is: no money of this office moved with them. A fee
// recorded for the wrong vehicle so frees the number, as people mean it, for
// the right one. A fee an entry, a decision or a service has used stays
// with it. The cancelled rows keep the number, the office, the vehicle, the
// reason, the day and who cancelled them (OTH_OFF_PAYMENT_CANCEL).
namespace OtherOfficeFeeCancel {

// The fees of one vehicle recorded under one number of one office.
struct Recorded
{
    QString number;        // as recorded
    QString office;        // as recorded
    QString vehicle;       // the vehicle they were recorded for
    QStringList fees;      // "FITNESS FEE : 600/-", in the order of their purposes
    QString shown() const; // "MYS/88 of RTO MYSORE"
};
// The fees recorded under the number typed (as people mean it), of each
// vehicle and office. Read on the shared connection.
QList<Recorded> recordedUnder(const QString &typed);
// What holds their cancellation (a fee used by an entry, a decision or a
// service, named): "" when they may be cancelled. Read on the shared
// connection, inside the writer's transaction (and by the screen's check).
QString refusal(const Recorded &recorded);
// Cancels them for the reason, by the logged-in user holding the
// cancellation's right: "success", or the refusal with nothing changed.
QString cancel(const Recorded &recorded, const QString &reason, const QString &user);
// Installs refusal() as the rule another office's receipt names the road of
// a refusal by fees recorded for another vehicle with.
void install();

} // namespace OtherOfficeFeeCancel
