/*
 * Turns the conditions and rates of a tax slab into readable text, and turns list selections into
 * the comma lists a slab holds. Constant tables of range kinds, range criteria and list labels
 * supply the wording and the upper limits, and the functions keep no other state between calls.
 * For a main slab, describeSlab joins the list phrases, the other criterion, the range conditions
 * and the rate into one text under a heading. For additional slabs, describeAddSlabs writes one
 * line per row and looks up names, units and limits by the row's kind code. In both, a range
 * running from zero to its limit counts as no condition and goes unmentioned.
 */
#include "admin/SlabText.h"
#include "common/CodedItems.h"
#include "platform/runtime/Separators.h"
#include "taxengine/TaxColumns.h"

#include "platform/runtime/Numbers.h"

namespace slab {

namespace {

using rt::kCrLf;

// A stored number as plain decimal text (20, 2.5, 9999999).
QString plain(double value)
{
    // Fifteen significant digits keep large limits out of exponent form: with Qt's default of six,
    // 9999999 would read "1e+07". They also hide binary rounding noise, so 0.1 stays "0.1".
    return QString::number(value, 'g', 15);
}

} // namespace

// The codes are keys, not positions: code 8 stands between 0 and 1, and the trailer kinds have
// negative codes. The last number of an entry is its open upper limit, which Add_Range and
// describeAddSlabs compare for equality, so changing it changes how rows ending at the old limit
// are read.
const QList<RangeKind> &rangeKinds()
{
    static const QList<RangeKind> kinds = {
        {-1, "Attached Trailers or Side Car", "", "Trailers/Side Car", "", 99},
        {-2, "Attached Trailer(Unladen Wt.)", "Trailer Unladen Wt.", "Kg. (Trailer Unladen Wt.)", "Kg.",
         9999999},
        {-3, "Attached Trailer(Laden Wt.)", "Trailer Laden Wt.", "Kg. (Trailer Laden Wt.)", "Kg.", 9999999},
        {-4, "RLW of Prime Mover + Max. Laden Wt. of one of the trailer attached",
         "RLW of Prime Mover + Max. Laden Wt. of one of the trailer attached", "Kg.", "Kg.", 9999999},
        {0, "Seating Capacity", "Seating Capacity", "Seat/s", "Seat/s", 999},
        {8, "Standing Passenger", "Standing Capacity", "Standing Passenger", "Standing Passenger", 99},
        {1, "Vehicle Unladen Weight", "Unladan Weight", "Kg. (Unladan Weight)", "Kg.", 9999999},
        {2, "Vehicle Laden Weight", "Ladan Weight", "Kg. (Ladan Weight)", "Kg.", 9999999},
        {3, "Horse Power", "Horse Power", "HP", "HP", 9999999},
        {4, "Cubic Capacity", "Cubic Capacity", "CC", "CC", 9999999},
        {5, "Vehicle Sale Amount", "", "Rs.", "", 9999999},
        {6, "Distance Covered Per day", "Route Length", "Kms.", "Kms.", 99999},
        {7, "Oneway Route Length", "OneWay Route", "Kms.", "Kms.", 99999},
        {9, "Vehicle Age", "Vehicle Age", "Year/s", "Year/s", 99},
        {10, "Vehicle Floor Area", "Floor Area", "sq. mtrs.", "sq.mtrs.", 9999},
    };
    return kinds;
}

// Searches by code, since codes don't follow the table's order. The pointer leads into the
// constant static table, so it stays valid after the call and the caller must not delete it; a
// code without an entry gives null, which callers test for.
const RangeKind *rangeKind(int code)
{
    for (const RangeKind &kind : rangeKinds())
        if (kind.code == code)
            return &kind;
    return nullptr;
}

// Purpose 0 gives the label, 1 the name and 2 the unit of the kind. An unknown kind or purpose
// gives an empty string, so callers can append the result without a test.
QString UnitValue(int intAtPosition, int intPurpose)
{
    const RangeKind *kind = rangeKind(intAtPosition);
    if (!kind)
        return {};
    switch (intPurpose) {
    case 0:
        return kind->label;
    case 1:
        return kind->name;
    case 2:
        return kind->unit;
    default:
        return {};
    }
}

// Returns 0 only for a range that restricts nothing, from 0 up to the kind's own limit, and 1 for
// every other. For seating capacity, 0 to 999 gives 0, while 0 to 500 or 1 to 999 gives 1. An
// unknown kind has no limit to reach, so it always gives 1.
int Add_Range(int intMainListindex, qint64 longFrom, qint64 longTo)
{
    if (longFrom != 0)
        return 1;
    const RangeKind *kind = rangeKind(intMainListindex);
    return kind && longTo == kind->maximum ? 0 : 1;
}

// The order of entries matters: rangePhrase takes a position here, and describeSlab reads the
// view's low and up bounds by the same positions. There is no entry for code 8, so vehicle age,
// code 9, sits at position 8.
const QList<RangeCriterion> &rangeCriteria()
{
    static const QList<RangeCriterion> criteria = {
        {0, "CboSeat", "txtLowSeat", "txtUpSeat", "Seating Capacity:", 999, 3, false, 0, "Seating Capacity",
         "", "from ", ""},
        {1, "CboWt", "txtLowWt", "txtUpWt", "Unladen Weight (Kg):", 9999999, 7, false, 0, "Unladen Weight",
         " kg.", "from ", " kg."},
        {2, "CboLdnWt", "txtLowLdnWt", "txtUpLdnWt", "Laden Weight (Kg):", 9999999, 7, false, 0,
         "Laden Weight", " kg.", "from ", " kg."},
        {3, "CboHP", "txtLowHP", "txtUpHP", "Horse Power:", 9999999, 7, false, 0, "Horse Power", "", "from ",
         ""},
        {4, "CboCC", "txtLowCC", "txtUpCC", "Cubic Capacity:", 9999999, 7, false, 0, "Cubic Capacity", "",
         "from ", ""},
        {5, "CboSaleAmt", "txtLowSaleAmt", "txtUpSaleAmt", "Sale Amount (Rs):", 9999999, 7, true, 0,
         "Sale Amount", "/-", "from Rs. ", "/-"},
        {6, "CboRoute", "txtLowRoute", "txtUpRoute", "Distance covr. in a day (Km):", 99999, 5, true, 1,
         "Distance Covered in a day", "km.", "from ", " km."},
        {7, "CboRouteOneWay", "txtLowRouteOneWay", "txtUpRouteOneWay", "Route Length OneWay (Km):", 99999, 5,
         true, 1, "OneWay Route Length", " km.", "from ", " km."},
        {9, "CboVchAge", "txtLowVchAge", "txtUpVchAge", "Vehicle Age (in years):", 99, 5, true, 0,
         "Vehicle Age", " year/s", "from ", " year/s"},
        {10, "CboFloorArea", "txtLowFloorArea", "txtUpFloorArea", "Floor Area (in sq. mtrs.):", 9999, 4, true,
         0, "Floor Area", " sq. mtrs.", "from ", " sq. mtrs."},
    };
    return criteria;
}

// The criterion is a position in rangeCriteria(), not a range kind code, and must lie within the
// table. The tests run from the narrowest case to the widest and the first match wins. For seating
// capacity, 50 to 50 gives "= 50", 0 to 999 gives nothing, 50 to 999 gives ">= 50", 20 to 50 gives
// "from 20 to 50" and 0 to 50 gives "<= 50".
QString rangePhrase(int criterion, const QString &low, const QString &up)
{
    const RangeCriterion &c = rangeCriteria().at(criterion);
    const QString subject = QLatin1String(c.subject);
    const QString unit = QLatin1String(c.unit);
    const double l = rt::val(low);
    const double u = rt::val(up);
    // Criteria compared by value treat "05" and "5" as the same bound; the others compare the text
    // as typed.
    const bool equal = c.byValue ? l == u : low == up;
    if (equal)
        return subject + QStringLiteral(" = ") + low + unit;
    if (l == 0 && u == double(c.maximum))
        return {};
    if (u == double(c.maximum))
        return subject + QStringLiteral(" is >= ") + low + unit;
    // The threshold is the low bound that counts as no lower limit. It is 1 for the two route
    // lengths, so 1 to 50 reads "<= 50" there but 0 to 50 reads "from 0 to 50"; for the other
    // criteria it is 0.
    if (l != c.threshold) {
        // The sale amount's between form writes "Rs. " before each bound.
        const QString before = QLatin1String(c.betweenFrom);
        const QString toBefore = before.endsWith(QLatin1String("Rs. ")) ? QStringLiteral("Rs. ") : QString();
        const QString betweenUnit = QLatin1String(c.betweenUnit);
        return subject + QStringLiteral(" is ") + before + low + betweenUnit + QStringLiteral(" to ") +
               toBefore + up + betweenUnit;
    }
    return subject + QStringLiteral(" is <= ") + up + unit;
}

QString codeAfterColon(const QString &text)
{
    return text.contains(QLatin1Char(':')) ? Main::strFind_Code(text, QStringLiteral("R")) : text.trimmed();
}

// Gives "ANY" when no item is left unselected, which includes an empty list, and an empty string
// when no selected item yields a code. Otherwise the codes stand between commas with one at each
// end: items 1 and 07 selected out of three give ",1,7,".
QString selectedCodes(const QList<ListItem> &items)
{
    QString result;
    bool all = true;
    for (const ListItem &item : items) {
        if (!item.selected) {
            all = false;
            continue;
        }
        // The code as the office stores it: letters as they stand, digits
        // as their number ("07" is 7), as the slab selection matches it.
        if (const QString code = tax::criterionCode(codeAfterColon(item.text)); !code.isEmpty())
            result += QLatin1Char(',') + code;
    }
    if (all)
        return QStringLiteral("ANY");
    return result.isEmpty() ? QString() : result + QLatin1Char(',');
}

// The commas around the code make it match whole entries only: "1" is found in ",1,7," but not in
// ",11,". The code must already be in its stored form, "7" and not "07", and "ANY" matches no
// single code here, so the caller has to handle it.
bool codeListHas(const QString &codeList, const QString &code)
{
    return codeList.contains(QLatin1Char(',') + code + QLatin1Char(','));
}

QString listPhrase(const QList<ListItem> &items, const QString &label, QChar side)
{
    QString phrase;
    bool all = true;
    for (const ListItem &item : items) {
        if (!item.selected) {
            all = false;
            continue;
        }
        const QString part =
            Main::textBeside(item.text, side == QLatin1Char('F') ? QStringLiteral("F") : QStringLiteral("R"));
        // The label goes before the first part only, and later parts follow a comma, as in "Fuel :
        // Petrol, Diesel".
        phrase += (phrase.isEmpty() ? label : QStringLiteral(", ")) + part;
    }
    // A full selection restricts nothing, so like an empty one it leaves no line in the
    // description.
    if (phrase.isEmpty() || all)
        return {};
    return phrase + kCrLf;
}

// Entries pair with the view's lists by position, so reordering one without the other would put a
// label on the wrong list. Side 'F' takes the front text of an item; listPhrase reads any other
// letter, such as 'B', as "R".
const QList<ListPhraseSpec> &listPhraseSpecs()
{
    static const QList<ListPhraseSpec> specs = {
        {"ListOwner", "Owner : ", 'B'},
        {"ListOwCatg", "Owner Category : ", 'B'},
        {"ListBody", "Purchased as : ", 'F'},
        {"ListRouteType", "Route Type : ", 'B'},
        {"ListPermitType", "Permit Type : ", 'B'},
        {"ListArea", "Domain : ", 'B'},
        {"ListFuel", "Fuel : ", 'B'},
        {"ListServiceType", "Service Type : ", 'B'},
    };
    return specs;
}

// Builds the parts separately and joins them at the end, because the heading is written only when
// some part has text. The list and other-criterion parts bring their own line ends; the sentence
// and the additional slab text get theirs at the join, and the surcharges close the text without
// one.
QString describeSlab(const SlabView &view)
{
    QString lists;
    for (int i = 0; i < listPhraseSpecs().size() && i < view.lists.size(); ++i)
        lists += listPhrase(view.lists.at(i), QLatin1String(listPhraseSpecs().at(i).label),
                            QLatin1Char(listPhraseSpecs().at(i).side));

    QString other;
    if (!view.otherCriterion.trimmed().isEmpty())
        other = QStringLiteral("Other Criteria : ") +
                Main::textBeside(view.otherCriterion, QStringLiteral("R")) + kCrLf;

    QStringList conditions;
    for (int i = 0; i < rangeCriteria().size(); ++i) {
        const QString phrase = rangePhrase(i, view.low.value(i), view.up.value(i));
        if (!phrase.isEmpty())
            conditions.append(phrase);
    }
    QString sentence;
    if (!conditions.isEmpty())
        sentence = QStringLiteral("If ") + conditions.join(QStringLiteral(" And "));

    // With a rate of zero the conditions stand alone, without "Then". The rebate, minimum and
    // maximum below are tested on their own and appear even when there is no rate.
    if (rt::val(view.taxRate) > 0) {
        sentence +=
            sentence.isEmpty() ? QStringLiteral("Tax Rate is ") : QStringLiteral(" Then Tax Rate is ");
        const QString rate = view.taxRate.trimmed();
        switch (view.rateKind) {
        case 0:
            sentence += rate + QStringLiteral("% of Sale Amount");
            break;
        case 1:
            sentence += rate + QStringLiteral("% of Sale Amount Up To Rs. ") + view.taxUpto.trimmed() +
                        QStringLiteral("/-");
            break;
        case 2:
            sentence += QStringLiteral("Flat Rs. ") + rate + QStringLiteral("/-");
            break;
        case 3:
            sentence += QStringLiteral("Flat Rs. ") + rate + QStringLiteral("/- for every ");
            // A count of one is left out, so the text reads "for every" and the unit's label
            // rather than "for every 1".
            if (rt::val(view.unitNo) > 1)
                sentence += view.unitNo + QLatin1Char(' ');
            sentence += UnitValue(view.unitKind, 0) + QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    if (rt::val(view.rebate) > 0)
        sentence += QStringLiteral(" (Rebate is ") + view.rebate.trimmed() + QStringLiteral("% of Tax)");
    if (rt::val(view.minTax) > 0)
        sentence += QStringLiteral(" (Min.Tax Rs. ") + view.minTax.trimmed() + QStringLiteral("/-)");
    if (rt::val(view.maxTax) > 0)
        sentence += QStringLiteral(" (Max.Tax Rs. ") + view.maxTax.trimmed() + QStringLiteral("/-)");

    QString surcharges;
    if (rt::val(view.surcharge1) > 0)
        surcharges += QStringLiteral(" (Additional Tax-1 : ") + view.surcharge1.trimmed() + QLatin1Char(' ') +
                      view.surchargeKind1 + QLatin1Char(')');
    if (rt::val(view.surcharge2) > 0)
        surcharges += QStringLiteral(" (Additional Tax-2 : ") + view.surcharge2.trimmed() + QLatin1Char(' ') +
                      view.surchargeKind2 + QLatin1Char(')');

    QString body = lists + other + sentence;
    if (!sentence.isEmpty())
        body += kCrLf;
    body += view.addSlabText;
    if (!view.addSlabText.isEmpty())
        body += kCrLf;
    body += surcharges;
    if (body.isEmpty())
        return {};

    // The first three characters of the tax type, and of the purpose below, are a prefix that is
    // not shown; a text of three characters or fewer leaves nothing. The tax mode is shown whole.
    QString heading = view.taxType.mid(3);
    if (!view.taxMode.isEmpty())
        heading += QLatin1Char('[') + view.taxMode + QLatin1Char(']');
    if (!view.purpose.isEmpty())
        heading += QLatin1Char('[') + view.purpose.mid(3) + QLatin1Char(']');
    return heading + QStringLiteral("=> ") + body;
}

// Line ends go between rows and not after the last, so the caller adds its own where more text
// follows, as describeSlab does with its additional slab text.
QString describeAddSlabs(const QList<TaxSlabAddRecord> &rows)
{
    QString text;
    for (const TaxSlabAddRecord &row : rows) {
        if (!text.isEmpty())
            text += kCrLf;
        text += QString::number(row.intAdd_Code) + QStringLiteral(" : ");
        const int k = row.intTax_On;
        // The rounded bounds only choose the wording, against zero and the kind's whole-number
        // limit. The text prints the unrounded values, and the equality test compares those too,
        // so 2.5 to 2.5 reads "= 2.5".
        const qint64 l = rt::roundHalfEven(row.dblL_Range);
        const qint64 u = rt::roundHalfEven(row.dblU_Range);
        const QString L = plain(row.dblL_Range);
        const QString U = plain(row.dblU_Range);
        if (Add_Range(k, l, u) == 1) {
            // Weighed against the row's own kind: every row reads the same
            // whichever kind the tab happens to show.
            const RangeKind *kind = rangeKind(k);
            const qint64 maximum = kind ? kind->maximum : 0;
            const QString name = UnitValue(k, 1);
            const QString unit = UnitValue(k, 2);
            if (row.dblU_Range == row.dblL_Range)
                text += QStringLiteral("If ") + name + QStringLiteral(" = ") + L + QLatin1Char(' ') + unit +
                        QStringLiteral(" Then ");
            else if (kind && u == maximum)
                text += QStringLiteral("If ") + name + QStringLiteral(" is >= ") + L + QLatin1Char(' ') +
                        unit + QStringLiteral(" Then ");
            else if (l != 0)
                text += QStringLiteral("If ") + name + QStringLiteral(" is From ") + L + QLatin1Char(' ') +
                        unit + QStringLiteral(" To ") + U + QLatin1Char(' ') + unit +
                        QStringLiteral(" Then ");
            else
                text += QStringLiteral("If ") + name + QStringLiteral(" is <= ") + U + QLatin1Char(' ') +
                        unit + QStringLiteral(" Then ");
        }
        // A positive percentage decides the wording before the unit count is looked at. The flat
        // rate then serves as a marker: -1 makes it a percentage of the trailer's sale amount, -3
        // a rebate on the calculated tax, and any other value a percentage of the sale amount.
        // Without a percentage the flat rate is the amount itself, charged per unit when the unit
        // count is above zero.
        const QString percent = QString::number(row.dblSale_Percent, 'f', 2);
        if (row.dblSale_Percent > 0 && row.dblFLAT_RATE == -1)
            text += QStringLiteral("Tax Rate is ") + percent + QStringLiteral("% of Trailer Sale Amount");
        else if (row.dblSale_Percent > 0 && row.dblFLAT_RATE == -3)
            text += QStringLiteral("Rebate is ") + percent + QStringLiteral("% on Calculated Tax.");
        else if (row.dblSale_Percent > 0)
            text += percent + QStringLiteral("% of Sale Amount ");
        else if (row.intUnitNo == 1)
            text += QStringLiteral("Tax Rate is ") + plain(row.dblFLAT_RATE) +
                    QStringLiteral("/- for every ") + UnitValue(row.intUnitOn, 1) +
                    QStringLiteral(" and part thereof ");
        else if (row.intUnitNo > 0)
            text += QStringLiteral("Tax Rate is ") + plain(row.dblFLAT_RATE) +
                    QStringLiteral("/- for every ") + QString::number(row.intUnitNo) + QLatin1Char(' ') +
                    UnitValue(row.intUnitOn, 2) + QStringLiteral(" and part thereof ");
        else
            text += QStringLiteral("Flat Rs. ") + plain(row.dblFLAT_RATE) + QStringLiteral("/-");
        // Extends whichever rate was written above to a charge per step over the row's lower
        // bound. With a step of 5 and a lower bound of 20, it adds "for every 5", the label, then
        // "or part thereof above 20" and the unit. The kind is the one the range is on, not the
        // one the rate's own unit count uses.
        if (row.intNo_of_Unit > 0) {
            text += QStringLiteral(" for every ");
            if (row.intNo_of_Unit > 1)
                text += QString::number(row.intNo_of_Unit) + QLatin1Char(' ');
            text += UnitValue(k, 0) + QStringLiteral(" or part thereof above ") + L + QLatin1Char(' ') +
                    UnitValue(k, 2);
        }
        if (row.longMin_Tax > 0)
            text +=
                QStringLiteral(" (Min.Tax Rs. ") + QString::number(row.longMin_Tax) + QStringLiteral("/-)");
        if (row.longMax_Tax > 0)
            text +=
                QStringLiteral(" (Max.Tax Rs. ") + QString::number(row.longMax_Tax) + QStringLiteral("/-)");
    }
    return text;
}

} // namespace slab
