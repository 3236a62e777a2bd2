#pragma once

#include "taxengine/TaxTypes.h"

#include <QList>
#include <QPair>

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

// The tax criteria a paid line was charged by, stored in
// RD_TAXPAID.OTHER_CRITERIA as ",O=3,P=2,S=E,C=2,L=45,T=4,D=7,W=1,B=C,G=SC,F=2":
// the other criterion, the permit type, the service type, the route class,
// the route's length, the trips, the domain, the ownership type, how the
// vehicle was bought (B body, C chassis), the owner's category and the fuel.
// The codes are the office's (tax::criterionCode), "" where the line names
// none.
struct OtherCriteria
{
    int other = 0;
    QString permitType;
    QString service;
    QString routeClass;
    qint64 routeLength = 0;
    qint64 trips = 0;
    QString domain;
    QString ownership;
    QString body;
    QString ownerCategory;
    QString fuel;
};
// A plain number, as rows of older releases hold, is the other criterion.
OtherCriteria parseOtherCriteria(const QString &text);
// Only the criteria named (numbers above 0, codes) are written: ",O=2,P=1,L=35".
QString formatOtherCriteria(const OtherCriteria &criteria);
// The codes of the criteria a text names, each with the column of the tax
// slab that lists such codes (PERMIT_TYPE, SERVICE_TYPE, DOMAIN, OWNERSHIP,
// OWNERCATEGORY, FUEL; the route class and the body have no master).
QList<QPair<QString, QString>> criteriaCodes(const OtherCriteria &criteria);
// Those columns, and the item of a text naming a code of one ("S=E" for
// SERVICE_TYPE E; "" for another column or no code).
QStringList criteriaColumns();
QString criteriaItem(const QString &column, const QString &code);

// The answer of a slab amount computation that failed: never read as zero tax.
QString slabAmountFailureText(const QString &description);

} // namespace tax
