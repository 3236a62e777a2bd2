#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The history of the demo office: its vehicles entered and their services
// decided at the desks (DemoVehicles), and every fee receipt, tax collection,
// payment instrument, balance and cancellation taken through the counters'
// own writers, each on the day it was taken, by the user who took it, from a
// receipt book whose running number then passes it. So the demo office holds
// exactly what the screens store, and a book of the office never issues a
// demo receipt's number again.
namespace DemoReceipts {

// Makes the history on the shared connection, which is open on the new
// office database after db/demo.sql ran; issues the office's running books
// last. Throws db::DbError naming what a writer refused.
void take();

// The road tax counter's collection of a vehicle's tax on a day, in cash,
// as the cashier takes it under the receipt his book gives: the amount the
// counter asks, and the collection itself (throws db::DbError naming the
// refusal when the writer stores anything but that receipt). Serves any
// office, the demo's or a new one.
qint64 askedRoadTax(const QString &number, const QDate &on);
void collectRoadTax(const QString &cashier, const QDate &on, const QString &receipt, const QString &number);

// The users of the demo office, each with the rights of its role.
inline const QStringList &users()
{
    static const QStringList all{QStringLiteral("ADMIN"), QStringLiteral("CASHIER"), QStringLiteral("CLERK"),
                                 QStringLiteral("OFFICER")};
    return all;
}

} // namespace DemoReceipts
