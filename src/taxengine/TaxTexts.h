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

// The tax criteria of a paid line, stored in RD_TAXPAID.OTHER_CRITERIA as
// ",O=3,P=2,S=1,C=2,L=45,T=4,D=7": the other criterion, the permit type,
// the service type, the route class, the route's length, the trips and the
// domain.
struct OtherCriteria
{
    int other = 0;
    int permitType = 0;
    int service = 0;
    int routeClass = 0;
    qint64 routeLength = 0;
    qint64 trips = 0;
    int domain = 0;
};
// A plain number, as rows of older releases hold, is the other criterion.
OtherCriteria parseOtherCriteria(const QString &text);
// Only the criteria above 0 are written: ",O=2,P=1,L=35".
QString formatOtherCriteria(const OtherCriteria &criteria);

// The answer of a slab amount computation that failed: never read as zero tax.
QString slabAmountFailureText(const QString &description);

} // namespace tax
