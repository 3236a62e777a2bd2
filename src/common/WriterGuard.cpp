#include "common/WriterGuard.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

namespace WriterGuard {

namespace {

// The parameter rows of the day begin and of the two counters.
constexpr qint64 kDayBegin = 6666;
constexpr qint64 kFeeCounter = 8888;
constexpr qint64 kTaxCounter = 7777;

QString parameterText(qint64 code)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = ?"), {code});
    return rs.eof() ? QString() : rs.text(QStringLiteral("AMT_TYPE")).trimmed();
}

// The item as the menu shows it, or its internal name when it has no row.
QString caption(const QString &menuItem)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT MENU_NAME FROM MENU_MASTER WHERE INTERNAL_NAME = ?"), {menuItem});
    const QString name = rs.eof() ? QString() : rs.text(QStringLiteral("MENU_NAME")).trimmed();
    return QLatin1Char('"') + (name.isEmpty() ? menuItem : name) + QLatin1Char('"');
}

} // namespace

bool hasPurpose(const QString &purCdList, int purCd)
{
    const QString framed = QLatin1Char(',') + purCdList.trimmed() + QLatin1Char(',');
    return framed.contains(QLatin1Char(',') + QString::number(purCd) + QLatin1Char(','));
}

QString rightRefusal(const QStringList &menuItems, int purCd)
{
    // The captions are read only for a refusal: every save passes here.
    const auto items = [&menuItems] {
        QStringList captions;
        for (const QString &item : menuItems)
            captions.append(caption(item));
        return captions.join(QStringLiteral(" or "));
    };
    if (gstrUserId.isEmpty() ||
        gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ?"), {gstrUserId}).eof())
        return QStringLiteral("%1 is no longer a user of this office and may not use %2; nothing was "
                              "saved.")
            .arg(gstrUserId, items());
    for (const QString &item : menuItems) {
        const db::Recordset rs = gCnn.query(
            QStringLiteral("SELECT PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = ? AND INTERNAL_NAME = ?"),
            {gstrUserId, item});
        if (!rs.eof() && (purCd <= 0 || hasPurpose(rs.text(QStringLiteral("PUR_CD")), purCd)))
            return {};
    }
    if (purCd > 0)
        return QStringLiteral("You are not allowed to use %1 for purpose %2; nothing was saved.")
            .arg(items())
            .arg(purCd);
    return QStringLiteral("You are not allowed to use %1; nothing was saved.").arg(items());
}

void requireRight(const QStringList &menuItems, int purCd)
{
    if (const QString refusal = rightRefusal(menuItems, purCd); !refusal.isEmpty())
        throw db::DbError(refusal);
}

QString dayNotBegunText()
{
    return QStringLiteral("Day Begin Process Not Started.");
}

QString counterClosedText(Counter counter)
{
    return counter == Counter::Fee ? QStringLiteral("Fee Counter is Not Opened.")
                                   : QStringLiteral("Tax Counter is Not Opened.");
}

QString cashClosedText()
{
    return QStringLiteral("Your Cash Counter is Closed, You Cannot Do Any Transaction.");
}

bool cashClosed(const QString &user, const QDate &today)
{
    return !gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ? AND CLOSE_CASH = 'Y' AND "
                                      "CLOSE_CASH_DT >= ?"),
                       {user.trimmed(), today})
                .eof();
}

QString counterRefusal(Counter counter)
{
    const QDate today = Main::serverDate();
    const auto begun = rt::parseDate(parameterText(kDayBegin));
    if (!begun || *begun != today)
        return dayNotBegunText();
    if (parameterText(counter == Counter::Fee ? kFeeCounter : kTaxCounter) != QLatin1String("Y"))
        return counterClosedText(counter);
    if (cashClosed(gstrUserId, today))
        return cashClosedText();
    return {};
}

void requireCounter(Counter counter)
{
    if (const QString refusal = counterRefusal(counter); !refusal.isEmpty())
        throw db::DbError(refusal);
}

QString cashierRefusal(const QStringList &menuItems, Counter counter)
{
    if (QString refusal = rightRefusal(menuItems); !refusal.isEmpty())
        return refusal;
    return counterRefusal(counter);
}

void requireCashier(const QStringList &menuItems, Counter counter)
{
    if (const QString refusal = cashierRefusal(menuItems, counter); !refusal.isEmpty())
        throw db::DbError(refusal);
}

} // namespace WriterGuard
