#include "DemoDesk.h"

#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

namespace DemoDesk {

QDate madeOn()
{
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT date('now')"));
    return QDate::fromString(rs.field(0).toString(), Qt::ISODate);
}

void sitDown(const QString &user, const QDate &date, const QTime &time)
{
    rt::Clock::setFixed(QDateTime(date, time));
    gstrUserId = user;
}

QString day(const QDate &date)
{
    return rt::formatDate(date);
}

void refuse(const QString &what, const QString &answer)
{
    throw db::DbError(QStringLiteral("The demo office's %1 was refused: %2").arg(what, answer));
}

void expect(const QString &what, const QString &wanted, const QString &answer)
{
    if (answer != wanted)
        refuse(what, answer);
}

void issueBook(const QString &receipt, const QString &user)
{
    static const QRegularExpression split(QStringLiteral("^([A-Z]*)([0-9]+)$"));
    const QRegularExpressionMatch parts = split.match(receipt);
    if (!parts.hasMatch())
        refuse(QStringLiteral("receipt ") + receipt, QStringLiteral("no prefix and number"));
    const double number = parts.captured(2).toDouble();
    expect(QStringLiteral("book of receipt ") + receipt, QStringLiteral("success"),
           clsRegistrationFees().updateReceiptMaster({}, {}, parts.captured(1), number, user, number, false,
                                                     number));
}

} // namespace DemoDesk
