#pragma once

#include "common/MoneyColumns.h"
#include "platform/db/ColumnValues.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The checks a writer makes for itself inside its own transaction, from the
// database as it stands: the menu built at log-in and the screen's own checks
// may be minutes old, or made at another workstation. Each check answers the
// refusal (empty when the write may go on); its require form throws the
// refusal as a db::DbError, so that the writer's transaction guard rolls back
// and the writer answers the refusal as it answers any failure.
namespace WriterGuard {

// The menu item of the screen the user is working in: whatever opens a
// screen for an item (a menu command, a function key) names it for as long
// as the screen is open, and a screen opened from it inherits the name.
class CallingScreen
{
public:
    explicit CallingScreen(const QString &menuItem);
    ~CallingScreen();
    CallingScreen(const CallingScreen &) = delete;
    CallingScreen &operator=(const CallingScreen &) = delete;

    // Empty when no screen is named (work not started from a screen).
    static QString current();

private:
    QString m_previous;
};

// Whether the logged-in user (gstrUserId) is still a user of the office and
// holds the menu item of the screen that writes, with the purpose purCd among
// the item's purposes when purCd > 0. A writer that several screens call
// names all their items: the item of the calling screen is checked when it is
// one of them (so withdrawing one screen's item stops that screen's saves,
// whatever else the user holds); otherwise any of them grants the write. The
// refusal names the item.
QString rightRefusal(const QStringList &menuItems, int purCd = 0);
void requireRight(const QStringList &menuItems, int purCd = 0);

// The one reading of a right: the permission row (its PUR_CD) of a user
// (first bound value) on a menu item (second) that the office's menu master
// still holds. An item the office removed from its menu master is withdrawn
// from every holder: no screen shows it, so no right may rest on it.
QString heldRightSql();

// Why a menu item may not be granted: the office's menu master does not
// hold it (nothing would show the grant, and a right check would ignore it).
QString menuItemRefusal(const QString &menuItem);

// Whether a list of purposes stored with a right ("19,39") holds purCd.
bool hasPurpose(const QString &purCdList, int purCd);

// The counters a fee or a tax writer takes money at.
enum class Counter { Fee, Tax };

// The screens' refusals, the same at every gate.
QString dayNotBegunText();
QString counterClosedText(Counter counter);
QString cashClosedText();

// Whether the user's cash counter is closed for the day in the database;
// storedId is the id as USERS keeps it (UserId::stored of any other form).
bool cashClosed(const QString &storedId, const QDate &today);

// Whether money may be taken now at the counter by the logged-in user: the
// day is begun, the fee or tax counter is open and the user's cash counter
// is not closed for the day.
QString counterRefusal(Counter counter);
void requireCounter(Counter counter);

// Money and dates as a writer takes them, whoever the caller. Each refusal
// names what is wrong and says that nothing was saved.
//
// An amount is finite, not negative (unless it may be) and no finer than the
// column it is booked in keeps it: paise into a column of whole rupees, or
// any amount beyond the paisa, are refused, never rounded away. What names
// the amount in the refusal ("the fee of purpose 39").
QString amountRefusal(double amount, const QString &what, const MoneyColumn &column,
                      bool mayBeNegative = false);
void requireAmount(double amount, const QString &what, const MoneyColumn &column, bool mayBeNegative = false);
// A measure (a weight, a length, a capacity): finite and not negative, kept
// as typed (the precision of money is not asked of it).
void requireQuantity(double value, const QString &what);
// The user a row records (who booked its money; who made the entry, the
// print, the cancellation or the order it holds) is the logged-in user's id
// exactly as it is stored (gstrUserId): the user a caller names must be that
// id, in no other spelling (another letter case, a blank before or after
// it), whoever the caller. recorded says in the refusal what the row records.
// The require form answers the id to write.
enum class Recorded { Money, Act };
QString bookedUserRefusal(const QString &named, Recorded recorded = Recorded::Money);
QString requireBookedUser(const QString &named, Recorded recorded = Recorded::Money);
// A receipt is dated the server's day: the date a caller names must be that
// day. Answers the day.
QDate requireToday(const QString &dateText, const QString &what);
// The same as a refusal ("" for the day), against the server's day already
// read (today).
QString todayRefusal(const QString &dateText, const QString &what, const QDate &today);
// A day something was already done (another office's receipt): a date, and
// not after the server's day. Answers it.
QDate requirePastDate(const QString &dateText, const QString &what);

// The user and the day a row records for its entry (DEAL_CD, OP_DT): the
// logged-in user, on the server's day. Answers the day.
QDate requireEntry(const QString &user, const QString &opDate);

// Dates a caller hands a writer, each refused by what names it ("receipt
// date", "start of the validity of permit P1"): a date is never stored as
// NULL because its text was empty or no date ("31-Feb-2024", "TOMORROW").
//
// A date the write cannot do without.
QDate requireDate(const QString &dateText, const QString &what);
// A date the write may go without: NULL for an empty text (blanks alone
// count as empty); any other text must be a date.
QVariant optionalDate(const QString &dateText, const QString &what);

// The later of two days is not before the earlier (each named: "the date of
// surrender", "the date of release").
void requireOrder(const QDate &first, const QDate &last, const QString &whatFirst, const QString &whatLast);

// A period a writer stores: its first and its last day, the last not before
// the first. An end that may be left open is an invalid date in the answer
// when it is (NULL where it is stored); any end given must be a date. what
// names the period ("validity of permit P1"): its ends are "the start of"
// and "the end of" it.
struct Period
{
    QDate from;
    QDate to;
    // The ends as bound values: NULL for an end left open.
    QVariant fromValue() const;
    QVariant toValue() const;
};
enum class OpenEnds { None, Start, End, Both };
Period requirePeriod(const QString &fromText, const QString &toText, const QString &what,
                     OpenEnds open = OpenEnds::None);

// A free text a writer stores is no longer than the column that keeps it, as
// the office's schema declares it (the embedded database would keep it whole
// and the servers refuse it; a printout or a fixed-width field cuts it),
// counted in the characters a person reads (Unicode code points). A required
// text must not be empty either. The refusal names what the text is.
struct Text
{
    QString column;
    QString text;
    QString what;
    bool required = false;
};
QString textRefusal(const QString &table, const Text &text);
void requireTexts(const QString &table, const QList<Text> &texts);
// Every text of a row a writer stores, each against its own column; the
// refusal names the table and the column. Serves as a ColumnValues::Check.
void requireRowTexts(const QString &table, const ColumnValues &row);

// A count, a running number or a code typed as a number: whole, finite and
// not below least. Answers it.
qint64 requireWhole(double value, const QString &what, qint64 least = 0);

// Both: the right for one of the items, then the counter.
QString cashierRefusal(const QStringList &menuItems, Counter counter);
void requireCashier(const QStringList &menuItems, Counter counter);

} // namespace WriterGuard
