#pragma once

#include "taxengine/TaxTypes.h"

// The fixed-position answer texts the counters read: the slab amount text
// (five fields of 13 characters at 1, 16, 31, 46, 61) and the tax amount
// text (seven fields of 10 characters at 1, 13, 25, 37, 49, 61, 73, the end
// date at 85 and the remark from 96). Each is built and read here only.
namespace tax {

// "0000001500.00, 0000000000.00, ..." (73 characters). A negative amount is
// written "-000000100.00" so that every later field keeps its place; an
// amount wider than the field throws TaxError.
QString formatSlabAmountText(const SlabAmounts &amounts);
// Reads the five fields back (each rounded to the cents the text holds).
SlabAmounts parseSlabAmountText(const QString &text);

// The seven whole amounts, each "0000000000" (negative "-000000100"), joined
// and followed by ", "; then the end date "dd-mmm-yyyy" and the remark. An
// empty period (no end date) gives the 84 characters of the amounts alone.
QString formatTaxAmountText(const TaxAmount &amount);
TaxAmount parseTaxAmountText(const QString &text);

// The answer of a slab amount computation that failed: never read as zero tax.
QString slabAmountFailureText(const QString &description);

} // namespace tax
