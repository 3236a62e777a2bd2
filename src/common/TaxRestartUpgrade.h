#pragma once

#include <QDate>
#include <QStringList>
#include <QVariantMap>

namespace db {
class Connection;
}

// The vehicles whose road tax an upgrade step found in arrears when a
// conversion or an alteration started it afresh (0078, which gives a
// converted vehicle its new start, and 0085, which mends the start an earlier
// release gave where it settled arrears): each step's script lists them in
// its connection's temporary table TAX_RESTART_NOTES, and the program names
// each in the upgrade's note (the office's notes, quorvel-initdb --notes),
// with the day its tax is read as paid up to and the day it owes from, then
// drops the table. Answers the note's lines; none when the step found none.
namespace TaxRestartUpgrade {

QStringList arrearsNamed(db::Connection &connection);

// Whether a vehicle's register row before and after a change reads its road
// tax alike on the day (its class, and every criterion its class's
// parameters judge its slabs by), the class's parameters read over the
// connection: the tax engine's judge, installed by the program's wiring.
using JudgedAlike = bool (*)(db::Connection &, const QVariantMap &before, const QVariantMap &after,
                             const QDate &day);
void installJudgedAlike(JudgedAlike judge);

// An earlier release started a vehicle's road tax afresh on every
// alteration, one that changed nothing its tax is judged by as well (its
// colour alone): its clearances moved to history, a life-time tax among
// them, and an upgrade step wrote the alteration's new start. The step 0086
// lists in its connection's temporary table UNTAXED_ALTERATIONS each such
// start (TAX_CLEAR, "Road tax starts afresh: alteration, ...") of an
// alteration that is still its vehicle's latest conversion or alteration,
// the vehicle not having paid since. Here each is judged by the tax engine's
// judge, the register row before the alteration (its history row,
// VEH_ALTER_HIST) against the row now: where nothing its tax is judged by
// changed, the clearances the alteration moved (those no earlier start had
// ended) are restored, the start is removed, and the note names the vehicle
// with the day it reads paid up to. Answers the note's lines; none when
// nothing was restored (nor when no judge is installed).
QStringList untaxedAlterationsRestored(db::Connection &connection);

// The same restore where a later alteration moved the start aside: the
// step 0132 lists in UNTAXED_ALTERATIONS_MOVED each start of an alteration
// standing in history (TAX_CLEAR_HIST), its vehicle not converted since.
// Latest first, each is judged once no later start of its vehicle stands
// (a later alteration's start restored just before is gone); where nothing
// its tax is judged by changed, the clearances it moved stand again and its
// start is removed. Then the pairs of payments the script pairsScript (0106's)
// lists for the vehicles restored are named (chargedTwiceNamed). Answers the
// note's lines; none when nothing was restored.
QStringList movedUntaxedAlterationsRestored(db::Connection &connection, const QString &pairsScript);

// Two payments of one tax of a vehicle that an earlier release took for the
// same days, both standing (0106 lists each pair in its connection's
// temporary table TAX_CHARGED_TWICE, each payment for its term): the note
// names the vehicle, the tax, both receipts with their day, amount and term,
// and the days both pay for. Answers the note's lines; none when there are
// none. Nothing is changed.
QStringList chargedTwiceNamed(db::Connection &connection);

// A head of tax an earlier release took as a fee line at "Fee - Tax
// Related" (0140 lists each line standing in its connection's temporary
// table TAX_TAKEN_AS_FEE): it cleared no period, and no judge of tax paid
// reads it. The note names the vehicle, the tax, the receipt with its day,
// amount and the period it named. Answers the note's lines; none when there
// are none. Nothing is changed.
QStringList taxTakenAsFeeNamed(db::Connection &connection);

// Days an exemption's clearance to an earlier end freed that an approval had
// read exempted, which no balance asks (0135 lists them in the temporary
// table FREED_DAYS_UNASKED): each named, with what becomes of them (the
// program prices them when it opens the office), then the table dropped.
QStringList freedDaysUnaskedNamed(db::Connection &connection);

// Conversions and alterations of vehicles ever exempted whose history keeps
// no Tax Mode from before them, which no row tells (0155 lists them in the
// temporary table TAX_MODES_UNTOLD): each named, then the table dropped.
QStringList taxModesUntoldNamed(db::Connection &connection);

} // namespace TaxRestartUpgrade
