#pragma once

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

// The users of the demo office, each with the rights of its role.
inline const QStringList &users()
{
    static const QStringList all{QStringLiteral("ADMIN"), QStringLiteral("CASHIER"), QStringLiteral("CLERK"),
                                 QStringLiteral("OFFICER")};
    return all;
}

} // namespace DemoReceipts
