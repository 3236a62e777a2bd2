#pragma once

#include "taxengine/TaxSlabRecords.h"

#include <QString>

// Two slabs of one category, tax type and tax mode that a vehicle could fall
// under on the same day leave the engine to pick one by its code: the
// administrator is told instead, before the slab is stored. Slabs meet when
// their effective periods meet, they share a vehicle class, their other
// criterion and their new/old choice agree, every pair of ranges meets and
// every pair of criteria lists shares a code ("ANY" shares every code; two
// empty lists share the vehicles without the criterion).
namespace SlabOverlap {

// The refusal naming the stored slabs the slab meets ("" when it meets
// none); ownCode is the slab's own code when it is stored already (0 for a
// new slab). Read on the shared connection, inside the writer's transaction.
QString refusal(const TaxSlabRecord &slab, int ownCode);

} // namespace SlabOverlap
