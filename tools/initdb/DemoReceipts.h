#pragma once

#include <QString>
#include <QStringList>

// The money of the demo office: every fee receipt, tax collection, payment
// instrument, balance and cancellation of db/demo.sql's vehicles, taken
// through the counters' own writers on the day each was taken, by the
// cashier who took it, from a receipt book whose running number then passes
// it. So the demo office holds exactly what a counter stores, and a book of
// the office never issues a demo receipt's number again.
namespace DemoReceipts {

// Takes the receipts on the shared connection, which is open on the new
// office database after db/demo.sql ran; issues the office's running books
// last. Throws db::DbError naming the receipt a writer refused.
void take();

// The users of the demo office, each with the rights of its role.
inline const QStringList &users()
{
    static const QStringList all{QStringLiteral("ADMIN"), QStringLiteral("CASHIER"), QStringLiteral("CLERK"),
                                 QStringLiteral("OFFICER")};
    return all;
}

} // namespace DemoReceipts
