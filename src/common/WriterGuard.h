#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The checks a writer makes for itself inside its own transaction, from the
// database as it stands: the menu built at log-in and the screen's own checks
// may be minutes old, or made at another workstation. Each check answers the
// refusal (empty when the write may go on); its require form throws the
// refusal as a db::DbError, so that the writer's transaction guard rolls back
// and the writer answers the refusal as it answers any failure.
namespace WriterGuard {

// Whether the logged-in user (gstrUserId) is still a user of the office and
// holds one of the menu items of the screens that write, with the purpose
// purCd among the item's purposes when purCd > 0. The refusal names the item.
QString rightRefusal(const QStringList &menuItems, int purCd = 0);
void requireRight(const QStringList &menuItems, int purCd = 0);

// Whether a list of purposes stored with a right ("19,39") holds purCd.
bool hasPurpose(const QString &purCdList, int purCd);

// The counters a fee or a tax writer takes money at.
enum class Counter { Fee, Tax };

// The screens' refusals, the same at every gate.
QString dayNotBegunText();
QString counterClosedText(Counter counter);
QString cashClosedText();

// Whether the user's cash counter is closed for the day in the database.
bool cashClosed(const QString &user, const QDate &today);

// Whether money may be taken now at the counter by the logged-in user: the
// day is begun, the fee or tax counter is open and the user's cash counter
// is not closed for the day.
QString counterRefusal(Counter counter);
void requireCounter(Counter counter);

// Both: the right for one of the items, then the counter.
QString cashierRefusal(const QStringList &menuItems, Counter counter);
void requireCashier(const QStringList &menuItems, Counter counter);

} // namespace WriterGuard
