#pragma once

#include <QString>
#include <QVariant>

// The corrections of a vehicle's Tax Mode and Additional Tax Mode
// ("Change Registration Data"), each with its place in the office's order of
// entry (TAX_OPT_CHANGE, EntryOrder): a correction is taken while nothing is
// owed, so it relies on the payments that left nothing owed. A receipt that
// paid a head of tax such a correction, entered after it, stopped the
// counter asking is not cancelled, nor moved to another vehicle, while the
// correction stands: its days would be owed and asked by no counter.
namespace TaxModeChanges {

// The vehicle's two modes as its register row holds them.
struct Modes
{
    QString taxOpt;
    QString ataxOpt;
};
// Throws db::DbError.
Modes modesOf(const QString &regnNo);

// Inside the correction's transaction, once the register holds the modes it
// leaves: records the change from `before`, numbered in the order of entry,
// by the logged-in user on the day given; nothing when neither mode changed.
// Throws db::DbError.
void record(const QString &regnNo, const Modes &before, const QVariant &day);

// Why the tax receipt rcptNo may not be cancelled (moved: to another
// vehicle): something entered after it relied on its payment. An approval
// given only while the vehicle's tax is clear (Main::taxWaits: a NOC, a
// transfer, a duplicate certificate ...), decided on or after the first day
// of road tax it paid: named with its receipt, decider and day; no screen
// undoes it. Or a correction of its vehicle's modes that stopped the
// counter asking a head of tax it paid, for days it paid: named with its
// day and the road that lifts it (the mode corrected back at "Change
// Registration Data"). Empty when none relied on it. Throws db::DbError.
QString reliedOnRefusal(const QString &rcptNo, bool moved = false);

} // namespace TaxModeChanges
