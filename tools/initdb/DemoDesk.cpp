#include "DemoDesk.h"

#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

#include <iterator>
#include <optional>
#include <set>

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

namespace {

// The office's day and counter switches (TAX_PARAMETER).
constexpr qint64 kBegunDay = 6666;
constexpr qint64 kTaxCounter = 7777;
constexpr qint64 kFeeCounter = 8888;
constexpr qint64 kHolidays = 9999;

db::Recordset switchRow(qint64 code)
{
    db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT AMT_TYPE, AMOUNT FROM TAX_PARAMETER WHERE PARAM_CD = ?"), {code});
    if (rs.eof())
        refuse(QStringLiteral("switch %1").arg(code), QStringLiteral("the office has no such row"));
    return rs;
}

// The administrator sets one switch, as the day begin screen does.
void setSwitch(qint64 code, const QString &value, int amount = 0)
{
    expect(QStringLiteral("switch %1").arg(code), QStringLiteral("success"),
           ClsTaxSlab().UpdateTaxParameter(code, value, amount));
}

// The days the history began, in the order of the calendar.
std::set<QDate> &begunDays()
{
    static std::set<QDate> days;
    return days;
}

} // namespace

void openCounter(const QString &user, const QDate &date)
{
    const QString today = day(date);
    const QString begun = switchRow(kBegunDay).text(QStringLiteral("AMT_TYPE")).trimmed();
    if (begun != today || switchRow(kFeeCounter).text(QStringLiteral("AMT_TYPE")) != QLatin1String("Y") ||
        switchRow(kTaxCounter).text(QStringLiteral("AMT_TYPE")) != QLatin1String("Y")) {
        sitDown(kAdministrator, date, QTime(9, 0));
        if (begun != today) {
            // Each day of the demo's history is a working day: no holidays before it.
            setSwitch(kBegunDay, today);
            setSwitch(kHolidays, QString());
            begunDays().insert(date);
        }
        setSwitch(kFeeCounter, QStringLiteral("Y"));
        setSwitch(kTaxCounter, QStringLiteral("Y"));
    }
    sitDown(user, date);
    const QString counter = QStringLiteral("cash counter of ") + user + QStringLiteral(" on ") + today;
    // A counter closed that day stays closed: only an officer reopens it, with his reason.
    if (!gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ? AND CLOSE_CASH_DT = ? AND "
                                   "CLOSE_CASH = 'Y'"),
                    {user, date})
             .eof())
        refuse(counter, QStringLiteral("closed that day"));
    expect(counter, QStringLiteral("success"),
           clsCheckUser().UpdateCashClose(user, today, QStringLiteral("N"), QString(), QString()));
}

Switches switches()
{
    begunDays().clear();
    Switches held;
    held.day = switchRow(kBegunDay).text(QStringLiteral("AMT_TYPE"));
    held.holidays = switchRow(kHolidays).field(QStringLiteral("AMOUNT")).toInt();
    held.feeCounter = switchRow(kFeeCounter).text(QStringLiteral("AMT_TYPE"));
    held.taxCounter = switchRow(kTaxCounter).text(QStringLiteral("AMT_TYPE"));
    return held;
}

void restore(const Switches &held, const QDate &made)
{
    // The last day the history began before the office is made stays the
    // office's last working day, as the administrator's day begin of that
    // day left it; the day the office is made waits for its first morning's
    // day begin.
    const auto after = begunDays().lower_bound(made);
    const std::optional<QDate> last =
        after == begunDays().begin() ? rt::parseDate(held.day.trimmed()) : std::optional(*std::prev(after));
    gstrUserId = kAdministrator;
    // A day is begun on that day only.
    if (last)
        sitDown(kAdministrator, *last, QTime(9, 0));
    setSwitch(kBegunDay, last ? day(*last) : held.day);
    setSwitch(kHolidays, QString(), held.holidays);
    setSwitch(kFeeCounter, held.feeCounter);
    setSwitch(kTaxCounter, held.taxCounter);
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
    // The administrator issues it, then the user is back at his desk.
    const QString atDesk = gstrUserId;
    gstrUserId = kAdministrator;
    const QString answer = clsRegistrationFees().updateReceiptMaster({}, {}, parts.captured(1), number, user,
                                                                     number, false, number);
    gstrUserId = atDesk;
    expect(QStringLiteral("book of receipt ") + receipt, QStringLiteral("success"), answer);
}

} // namespace DemoDesk
