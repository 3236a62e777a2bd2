/*
 * Checks made before something is written to the office's database: the user's right, the day and
 * counter, amounts, dates, texts and the user a row is booked under. Many come in pairs, one
 * answering a refusal text (empty when all is well) and one throwing that text as a DbError, so a
 * caller can ask first or simply be stopped. They share the global connection, the logged-in
 * user's id and a per-thread note of the calling screen. The messages say that nothing was saved,
 * so a check belongs before the first write, or inside a transaction that the exception rolls
 * back.
 */
#include "common/WriterGuard.h"

#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace WriterGuard {

namespace {

// The parameter rows of the day begin and of the two counters.
constexpr qint64 kDayBegin = 6666;
constexpr qint64 kFeeCounter = 8888;
constexpr qint64 kTaxCounter = 7777;

// A missing row and a blank value both answer an empty text, which counterRefusal takes as a day
// not begun or a counter not open.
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
    // A menu row with a blank name falls back to the internal name as well.
    return QLatin1Char('"') + (name.isEmpty() ? menuItem : name) + QLatin1Char('"');
}

// The item named by the screen the user works in (one thread works the screens).
thread_local QString callingScreen;

} // namespace

// The earlier screen is kept and put back by the destructor, so a screen opened from another can
// name itself for a while. The objects must therefore end in the reverse of the order they were
// made, as local variables do, and on the same thread.
CallingScreen::CallingScreen(const QString &menuItem) : m_previous(callingScreen)
{
    callingScreen = menuItem;
}

CallingScreen::~CallingScreen()
{
    callingScreen = m_previous;
}

QString CallingScreen::current()
{
    return callingScreen;
}

bool hasPurpose(const QString &purCdList, int purCd)
{
    // The commas at both ends make the match one of whole numbers: purpose 1 is looked for as
    // ",1," and is not found in ",11,12,". Blanks are trimmed only at the ends of the list, so its
    // entries must be joined without any.
    const QString framed = QLatin1Char(',') + purCdList.trimmed() + QLatin1Char(',');
    return framed.contains(QLatin1Char(',') + QString::number(purCd) + QLatin1Char(','));
}

QString rightRefusal(const QStringList &givenItems, int purCd)
{
    // Of the screens that write here, the one the user works in is the one
    // whose item counts.
    const QString screen = CallingScreen::current();
    // With several items and the calling screen among them, only that screen's item is left, so a
    // right to one of the others does not help. Otherwise a right to any one of the items is
    // enough.
    const QStringList menuItems =
        givenItems.size() > 1 && givenItems.contains(screen) ? QStringList{screen} : givenItems;
    // The captions are read only for a refusal: every save passes here.
    const auto items = [&menuItems] {
        QStringList captions;
        for (const QString &item : menuItems)
            captions.append(caption(item));
        return captions.join(QStringLiteral(" or "));
    };
    // The user is looked up again on each call, so one removed from the office while still logged
    // in is stopped at the next save.
    if (gstrUserId.isEmpty() ||
        gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ?"), {gstrUserId}).eof())
        return QStringLiteral("%1 is no longer a user of this office and may not use %2; nothing was "
                              "saved.")
            .arg(gstrUserId, items());
    for (const QString &item : menuItems) {
        const db::Recordset rs = gCnn.query(heldRightSql(), {gstrUserId, item});
        // A purpose of zero or less asks only for the item itself; a positive one must also stand
        // in the right's purpose list.
        if (!rs.eof() && (purCd <= 0 || hasPurpose(rs.text(QStringLiteral("PUR_CD")), purCd)))
            return {};
    }
    if (purCd > 0)
        return QStringLiteral("You are not allowed to use %1 for purpose %2; nothing was saved.")
            .arg(items())
            .arg(purCd);
    return QStringLiteral("You are not allowed to use %1; nothing was saved.").arg(items());
}

// Takes the user id first and the menu item second. The join to the menu master means that a
// permission left for an item no longer on the menu gives no right.
QString heldRightSql()
{
    return QStringLiteral("SELECT USR_PERMISSIONS.PUR_CD FROM USR_PERMISSIONS, MENU_MASTER "
                          "WHERE USR_PERMISSIONS.USER_ID = ? AND USR_PERMISSIONS.INTERNAL_NAME = ? "
                          "AND MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME");
}

// Asked before a right is granted, because heldRightSql would never find a permission for an item
// the menu master lacks.
QString menuItemRefusal(const QString &menuItem)
{
    if (!gCnn.query(QStringLiteral("SELECT INTERNAL_NAME FROM MENU_MASTER WHERE INTERNAL_NAME = ?"),
                    {menuItem})
             .eof())
        return {};
    return QStringLiteral("The menu item \"%1\" is not in the office's menu master, so it cannot be "
                          "granted; nothing was saved.")
        .arg(menuItem);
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

// A closing holds through the day it is dated: one dated the 5th refuses on the 5th and no longer
// on the 6th. A row without a date does not count as closed, since SQL finds no NULL to be on or
// after a day.
bool cashClosed(const QString &storedId, const QDate &today)
{
    return !gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ? AND CLOSE_CASH = 'Y' AND "
                                      "CLOSE_CASH_DT >= ?"),
                       {storedId, today})
                .eof();
}

// Goes from the office to the user: the day, then the counter, then the user's own cash, and the
// first that fails gives the message.
QString counterRefusal(Counter counter)
{
    const QDate today = Main::serverDate();
    const auto begun = rt::parseDate(parameterText(kDayBegin));
    // The row holds the date of the last day begin, so yesterday's does not open today.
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

QString amountRefusal(double amount, const QString &what, const MoneyColumn &column, bool mayBeNegative)
{
    const auto refusal = [&what](const QString &why) {
        return QStringLiteral("%1 %2; nothing was saved.").arg(what, why);
    };
    // This must come first: NaN makes every comparison below false, and would pass as a good
    // amount.
    if (!std::isfinite(amount))
        return refusal(QStringLiteral("is not a number"));
    if (amount < 0 && !mayBeNegative)
        return refusal(QStringLiteral("(%1) is negative").arg(QString::number(amount, 'f', 2)));
    // Paise are the smallest money: 100.005 is no amount (what is left over
    // beyond the paisa is far above the rounding of a double's own digits).
    const double paise = amount * 100;
    // 19.99 times 100 misses 1999 only by a double's rounding and passes, while 100.005 gives
    // 10000.5, half a paisa off, and is refused. The message prints 17 digits because two decimals
    // would hide the excess.
    if (std::abs(paise - std::round(paise)) > 1e-4)
        return refusal(
            QStringLiteral("(%1) has more than two decimals").arg(QString::number(amount, 'g', 17)));
    // For a column of whole rupees 100.50 is refused though its paise are exact. The tolerance is
    // the one above in rupees: 0.0001 paise is 0.000001 rupee.
    if (column.decimals == 0 && std::abs(amount - std::round(amount)) > 1e-6)
        return refusal(QStringLiteral("(%1) has paise, and %2 keeps whole rupees")
                           .arg(QString::number(amount, 'f', 2), column.name()));
    return {};
}

void requireAmount(double amount, const QString &what, const MoneyColumn &column, bool mayBeNegative)
{
    if (const QString refusal = amountRefusal(amount, what, column, mayBeNegative); !refusal.isEmpty())
        throw db::DbError(refusal);
}

// Unlike an amount, a quantity may have any number of decimals; zero passes.
void requireQuantity(double value, const QString &what)
{
    if (!std::isfinite(value))
        throw db::DbError(QStringLiteral("%1 is not a number; nothing was saved.").arg(what));
    if (value < 0)
        throw db::DbError(QStringLiteral("%1 (%2) is negative; nothing was saved.")
                              .arg(what, QString::number(value, 'g', 17)));
}

QString bookedUserRefusal(const QString &named, Recorded recorded)
{
    // Exactly the stored id: a statement of the cashier's day selects the
    // rows by it, and a receipt book is chosen by it.
    if (!gstrUserId.trimmed().isEmpty() && named == gstrUserId)
        return {};
    return QStringLiteral("%1 under the logged-in user %2, not under \"%3\"; nothing was saved.")
        .arg(recorded == Recorded::Money ? QStringLiteral("Money is booked")
                                         : QStringLiteral("This is recorded"),
             gstrUserId, named);
}

QString requireBookedUser(const QString &named, Recorded recorded)
{
    if (const QString refusal = bookedUserRefusal(named, recorded); !refusal.isEmpty())
        throw db::DbError(refusal);
    // Answers the logged-in id, so the caller can book under the value that was checked.
    return gstrUserId;
}

// The user is checked before the date. The answer is the server's day, which the given date has
// been found to equal.
QDate requireEntry(const QString &user, const QString &opDate)
{
    requireBookedUser(user, Recorded::Act);
    return requireToday(opDate, QStringLiteral("date of entry"));
}

QDate requireDate(const QString &dateText, const QString &what)
{
    return RegisterSql::requiredDate(dateText, what).toDate();
}

QVariant optionalDate(const QString &dateText, const QString &what)
{
    return RegisterSql::optionalDate(dateText, what);
}

namespace {

QVariant boundDay(const QDate &day)
{
    return day.isValid() ? QVariant(day) : QVariant();
}

} // namespace

// Two equal dates are in order.
void requireOrder(const QDate &first, const QDate &last, const QString &whatFirst, const QString &whatLast)
{
    if (last < first)
        throw db::DbError(QStringLiteral("The %1 (%2) is before the %3 (%4); nothing was saved.")
                              .arg(whatLast, rt::formatDate(last), whatFirst, rt::formatDate(first)));
}

QString textRefusal(const QString &table, const Text &text)
{
    if (text.required && text.text.trimmed().isEmpty())
        return QStringLiteral("The %1 is empty; nothing was saved.").arg(text.what);
    // Read from the schema each time: a column widened by an upgrade counts at once.
    const int width = OfficeSchema::declaredWidth(gCnn, table, text.column);
    // Counted in whole Unicode characters, so one that takes two UTF-16 units counts once. Blanks
    // at the ends count as well, though a text of blanks alone is empty to the check above. A
    // width of zero or less sets no limit.
    const qsizetype characters = text.text.toUcs4().size();
    if (width > 0 && characters > width)
        return QStringLiteral("The %1 has %2 characters, more than the %3 its column holds; nothing was "
                              "saved.")
            .arg(text.what)
            .arg(characters)
            .arg(width);
    return {};
}

void requireTexts(const QString &table, const QList<Text> &texts)
{
    for (const Text &text : texts)
        if (const QString refusal = textRefusal(table, text); !refusal.isEmpty())
            throw db::DbError(refusal);
}

// Checks a row that is ready to be written, pairing columns and values by position. Only values
// held as a QString are measured; numbers, dates and nulls are passed over.
void requireRowTexts(const QString &table, const ColumnValues &row)
{
    for (qsizetype i = 0; i < row.columns().size(); ++i) {
        const QVariant &value = row.values().at(i);
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString &column = row.columns().at(i);
        if (const QString refusal = textRefusal(
                table, {column, value.toString(), QStringLiteral("text for %1.%2").arg(table, column)});
            !refusal.isEmpty())
            throw db::DbError(refusal);
    }
}

qint64 requireWhole(double value, const QString &what, qint64 least)
{
    const auto whole = rt::exactWhole(value);
    if (!std::isfinite(value) || !whole)
        throw db::DbError(QStringLiteral("The %1 (%2) is not a whole number; nothing was saved.")
                              .arg(what, QString::number(value, 'g', 17)));
    // The least value itself is allowed: with a least of 1, 1 passes and 0 is refused.
    if (*whole < least)
        throw db::DbError(
            QStringLiteral("The %1 (%2) is below %3; nothing was saved.").arg(what).arg(*whole).arg(least));
    return *whole;
}

QVariant Period::fromValue() const
{
    return boundDay(from);
}

QVariant Period::toValue() const
{
    return boundDay(to);
}

// An end must be given unless `open` names it. The start is read first, so when both are wrong the
// message is about the start.
Period requirePeriod(const QString &fromText, const QString &toText, const QString &what, OpenEnds open)
{
    const QString startName = QStringLiteral("start of the ") + what;
    const QString endName = QStringLiteral("end of the ") + what;
    Period period;
    const bool openStart = open == OpenEnds::Start || open == OpenEnds::Both;
    const bool openEnd = open == OpenEnds::End || open == OpenEnds::Both;
    period.from = openStart ? optionalDate(fromText, startName).toDate() : requireDate(fromText, startName);
    period.to = openEnd ? optionalDate(toText, endName).toDate() : requireDate(toText, endName);
    // An open end may be an invalid date, which QDate sorts before every valid one; compared, a
    // period without an end would seem to end before it starts.
    if (period.from.isValid() && period.to.isValid())
        requireOrder(period.from, period.to, startName, endName);
    return period;
}

QDate requirePastDate(const QString &dateText, const QString &what)
{
    const QDate date = requireDate(dateText, what);
    // Today itself is accepted; only a later day is refused.
    if (date > Main::serverDate())
        throw db::DbError(
            QStringLiteral("The %1 %2 is after today; nothing was saved.").arg(what, rt::formatDate(date)));
    return date;
}

// The day is handed in rather than read here, so that requireToday compares with the same day it
// answers.
QString todayRefusal(const QString &dateText, const QString &what, const QDate &today)
{
    const auto date = rt::parseDate(dateText.trimmed());
    if (!date)
        return RegisterSql::notADateText(dateText, what);
    if (*date != today)
        return QStringLiteral("The %1 %2 is not today's date %3; nothing was saved.")
            .arg(what, rt::formatDate(*date), rt::formatDate(today));
    return {};
}

QDate requireToday(const QString &dateText, const QString &what)
{
    // The server's day is read once: a check and its answer agree even at midnight.
    const QDate today = Main::serverDate();
    if (const QString refusal = todayRefusal(dateText, what, today); !refusal.isEmpty())
        throw db::DbError(refusal);
    return today;
}

// The right is asked first, without a purpose, so a user who may not use the screen hears that and
// not the state of the counter.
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
