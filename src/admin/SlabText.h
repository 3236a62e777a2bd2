#pragma once

#include "taxengine/TaxSlabRecords.h"

#include <QList>
#include <QString>

// The English texts of the tax slab editor: the range kinds with their names,
// units and default ranges, the range phrases, the code lists of the
// multi-select criteria, the slab sentence and the additional-slab lines.
// Nothing here reads a control or a table: the editor hands in what its
// controls show, so the texts can be built and checked without a screen.
namespace slab {

// One range kind (codes -4 to 10), in the order the additional-slab tab offers them.
struct RangeKind
{
    int code;
    QString caption; // the item text of the "Tax On:" list
    QString name;    // purpose 1
    QString label;   // purpose 0
    QString unit;    // purpose 2
    qint64 maximum;  // upper bound of the default range (the lower is 0)
};
const QList<RangeKind> &rangeKinds();
const RangeKind *rangeKind(int code);
// The unit texts of a kind: purpose 0 label, 1 name, 2 short unit; "" else.
QString UnitValue(int intAtPosition, int intPurpose);
// 0 when the range is the kind's whole default range, 1 otherwise (also for an unknown kind).
int Add_Range(int intMainListindex, qint64 longFrom, qint64 longTo);

// The ten range criteria of a slab, in the order the sentence joins them.
struct RangeCriterion
{
    int kind;
    const char *choice; // All/Range combo
    const char *low;    // lower bound box
    const char *up;     // upper bound box
    const char *caption;
    qint64 maximum;
    int length;   // most characters the two boxes accept
    bool byValue; // equal bounds compared as values (else as texts)
    int threshold;
    // equal, at-least, at-most and between forms: prefix texts and unit suffixes
    const char *subject;
    const char *unit;        // after a bound in the equal/at-least/at-most forms
    const char *betweenFrom; // before L in the between form
    const char *betweenUnit; // after each bound in the between form
};
const QList<RangeCriterion> &rangeCriteria();
// The phrase of one criterion (index into rangeCriteria()) for the bounds as typed.
QString rangePhrase(int criterion, const QString &low, const QString &up);

// One item of a multi-select list as the screen shows it.
struct ListItem
{
    QString text;
    bool selected = false;
};
// The text after an item's first ":" (the whole text without one), trimmed.
QString codeAfterColon(const QString &text);
// The code list of a criterion list: "ANY", ",3,7,", ",E," or "" (codes as
// tax::criterionCode gives them).
QString selectedCodes(const QList<ListItem> &items);
// Whether a stored code list names the code (",code," inside it).
bool codeListHas(const QString &codeList, const QString &code);
// The phrase of a list: the label and the chosen items' parts, "" when all or none are chosen.
QString listPhrase(const QList<ListItem> &items, const QString &label, QChar side);

// Everything the slab sentence reads from the editor.
struct SlabView
{
    QList<QList<ListItem>> lists; // the eight criterion lists in sentence order
    QString otherCriterion;       // chosen item of "Other Criteria:" ("" for none)
    QStringList low, up;          // the ten range boxes, in rangeCriteria() order
    QString taxRate;
    int rateKind = 0; // 0 % of sale amount, 1 % up to, 2 flat, 3 unit rate, -1 none
    QString taxUpto;
    QString unitNo;
    int unitKind = 0;
    QString rebate, minTax, maxTax;
    QString surcharge1, surchargeKind1, surcharge2, surchargeKind2;
    QString taxType; // "58:Road Tax"
    QString taxMode; // "" when none chosen
    QString purpose; // "CM:Commercial", "" when none chosen
    QString addSlabText;
};
// Labels and sides of the eight lists, in sentence order.
struct ListPhraseSpec
{
    const char *list;
    const char *label;
    char side;
};
const QList<ListPhraseSpec> &listPhraseSpecs();
QString describeSlab(const SlabView &view);

// The lines of a slab's additional slabs, one per row in ADD_CODE order.
// Each row's range is weighed against its own kind's default range.
QString describeAddSlabs(const QList<TaxSlabAddRecord> &rows);

} // namespace slab
