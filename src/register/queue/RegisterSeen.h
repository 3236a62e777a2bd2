#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A case is decided on the register as it stands at its decision, and a
// correcting save acts only on the record its screen showed. What a case or
// a screen was made on is kept as the register's values then: of the
// vehicle's row (OWNER), the columns a case of its purpose writes or is
// judged by (columnsOf, one table over the purposes the queue holds), or the
// columns a correcting screen shows. An entry keeps them with its values
// (TEMP_APROVE.REGN_SEEN); an approval or a correction that finds one of them
// changed since (another case of the vehicle approved meanwhile, a
// correction saved at another workstation) is refused, naming what changed
// and the road, and never writes values made on the register as it stood
// back over the change. A case whose values stand on their own (a sale,
// whose seller is read at its approval, a duplicate certificate, a smart
// card, a permit) keeps nothing and is decided on its stored values as they
// are read at its decision.
namespace RegisterSeen {

// The register columns a case of the purpose is made on, for its entered
// values (the particulars a conversion enters name theirs); none for a case
// whose values stand on their own.
QStringList columnsOf(int purCd, const QStringList &fields);

// The register's values of the columns of the vehicle's row now, as one text
// ("COLUMN=value" lines), its financiers under "HYPTH"; empty when the
// vehicle has no row or no column is named. Throws db::DbError.
QString take(const QString &regnNo, const QStringList &columns);

// The columns of the register's row a correcting screen shows and saves,
// and its financiers, whose list a correction replaces.
QStringList shownColumns();

// One value the register holds otherwise than it was seen.
struct Change
{
    QString column;
    QString seen;
    QString now;
};
// The values of a text take() made before that the register holds otherwise
// now. Throws db::DbError.
QList<Change> changesSince(const QString &regnNo, const QString &seen);

// Inside the entry's transaction, once its values are kept: the register's
// values its case is made on, kept with them. Throws db::DbError.
void keepWithEntry(const QString &recpNo, int purCd, const QString &regnNo, const QString &desp);

// The refusal of the approval of the vehicle's case of the purpose on the
// receipt when the register changed since its entry in a value the case is
// made on: names each value (as it is now, and as the entry was made on it),
// the decisions of the vehicle's other cases since and the road: Not
// Approved, the clerk's entry again at "Transaction Data Entry(New)" on the
// register as it now stands, and the case back in the approval list. An entry
// kept before the register's values were kept with it is refused alike once
// another case of the vehicle was approved, or its register corrected, since
// the day it was made. Empty when the case may be approved. Reads only; the
// approval's writer asks it inside its transaction, the screen before its
// question. Throws db::DbError.
QString approvalRefusal(const QString &recpNo, const QString &regnNo, int purCd);

// The captions of the values the register changed since the entry
// ("Vehicle Class, Seating Capacity"), for the screen that shows the case;
// empty when none changed. Throws db::DbError.
QString changedCaptions(const QString &recpNo, const QString &regnNo, int purCd);

// The entry's values read afresh for the clerk who enters the case again:
// a value the entry holds as the register held it when the entry was made,
// of a column the register holds otherwise now, becomes the register's (the
// clerk never chose the old one); a value he typed stays. captions names the
// values so read. Throws db::DbError.
QStringList readAfresh(const QString &recpNo, int purCd, const QString &regnNo, const QStringList &fields,
                       QStringList *captions = nullptr);

// The refusal of a correcting save of the vehicle's register row made on a
// screen that showed it as `shown` (take() of shownColumns(), when the
// screen looked the vehicle up) where the row changed since: names each
// value, the decisions of the vehicle's cases taken today, and the road:
// nothing was saved, the values typed stay on the screen, and the vehicle is
// looked up again (after Clear) to be corrected as it now stands. Empty when
// the row is as shown. Throws db::DbError.
QString shownRecordRefusal(const QString &regnNo, const QString &shown);

} // namespace RegisterSeen
