#pragma once

#include "taxengine/TaxSlabRecords.h"

#include <QString>
#include <optional>

// What a change of a stored slab leaves unpriced. The engine charges a
// vehicle only up to the first day no slab prices it (its walk stops at a
// gap), and the road tax counter collects nothing from that day: the slab
// editor names such days before it stores the change, and the administrator
// chooses. A slab may well end before its successor is entered (a slab that
// meets another is refused, so a new rate from a day is entered by ending
// the old slab first), hence a question, never a refusal.
namespace SlabCover {

// The question's text for storing `slab` in place of the stored slab
// ownCode of the category (std::nullopt: deleting it): every class in use
// (vehicles of it stand in the register) that the stored slab prices on
// some day, and that no slab of its kind (its category, tax type, a mode
// the engine converts alike, the vehicles new or old it takes) prices from
// a day on once the change is stored, with the vehicles of the class and
// that first day; "" when it leaves none. The slab as typed counts for the
// days, classes and kind it keeps; another stored slab counts where it
// takes every vehicle of the class the stored slab took that day
// (SlabOverlap::coversOn). Read on the shared connection.
QString unpricedNote(const QString &vchType, int ownCode, const std::optional<TaxSlabRecord> &slab);

} // namespace SlabCover
