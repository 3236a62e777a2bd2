#pragma once

#include "taxengine/TaxSlabRecords.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Two slabs of one category, tax type and tax mode that a vehicle could fall
// under on the same day leave the engine to pick one by its code: the
// administrator is told instead, before the slab is stored. Slabs meet when
// their effective periods meet, their new/old choice agrees, and for a
// vehicle class both are for, on a day both are in force, every criterion
// that class is judged by (tax::slabCriteria, the slab selection's own
// reading of its parameters' switches) meets: each pair of ranges meets,
// each pair of lists shares a code ("ANY" shares every code; two empty lists
// share the vehicles without the criterion) and the other criterion is the
// same. A criterion the class is not judged by, the other criterion with the
// rest, never keeps two slabs apart: the engine charges such a class by
// either. The rule is judged by every save that changes what it reads: a
// slab's, and a class's parameters (the criteria it is judged by).
namespace SlabOverlap {

// A refusal, or a note that a stored slab keeps meeting the slabs it met
// already (a change that does not widen what they share is stored).
struct Verdict
{
    QString refusal;
    QString note;
};

// The verdict on the slab; ownCode as below.
Verdict judge(const TaxSlabRecord &slab, int ownCode);

// The refusal naming the stored slabs the slab meets ("" when it meets
// none); ownCode is the slab's own code when it is stored already (0 for a
// new slab). Read on the shared connection, inside the writer's transaction.
QString refusal(const TaxSlabRecord &slab, int ownCode);

// The stored slabs that meet as a vehicle of the class is judged on the
// days from..to, by the parameters stored for those days, each pair as
// "slab 5 (item 8(a)) meets slab 6 (item 8(b))". Read on the shared
// connection, inside the writer's transaction: before a class's parameters
// are written and after, so that a change under which slabs meet that did
// not is refused.
QStringList meetingFor(qint64 vchClass, const QDate &from, const QDate &to);

// The refusal of parameters under which the pairs given meet, in the slab
// editor's words ("" for none).
QString parametersRefusal(const QStringList &meeting);
// The refusal of a new period starting on `newFrom` that runs the class's
// period starting on `periodFrom` on over the days from..to, under whose
// parameters the pairs given meet there ("" for none).
QString runOnRefusal(const QStringList &meeting, const QDate &periodFrom, const QDate &from, const QDate &to,
                     const QDate &newFrom);

// Whether the stored slab `outer` could be chosen, on the day, for every
// vehicle of the class that the stored slab `inner` could be chosen for, by
// the criteria the class is judged by that day (the reading of its
// switches the overlap check makes). Dates, modes and classes are the
// caller's to match.
bool coversOn(const db::Recordset &outer, const db::Recordset &inner, qint64 vchClass, const QDate &day);

} // namespace SlabOverlap
