/*
 * Writes and reads the texts that carry tax results and slab criteria. Amounts travel in fields of
 * fixed width, and the parsers cut them out by position, so field widths, separator and field
 * order must stay the same on both sides. An amount too wide for its field throws instead of
 * shifting the fields after it. Criteria travel as letter=value items between commas, in which
 * unset values are left out, and one table links some of them to their slab columns.
 */
#include "taxengine/TaxTexts.h"
#include "taxengine/TaxColumns.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace tax {

namespace {

// The parsers count this as two characters in their offsets, so its length cannot change alone.
const QString kSeparator = QStringLiteral(", ");
// Ten places for the sign and whole part, one for the point and two for the decimals.
constexpr int kSlabField = 13;
constexpr int kTaxField = 10;
constexpr int kTaxAmounts = 7;

// Digits of a whole amount in a field of the given width, a minus sign in the
// first place of a negative one; an amount wider than the field is refused.
QString signedDigits(qint64 magnitude, bool negative, int width, const char *what)
{
    // The minus sign takes one place, so a ten-place field holds up to 9999999999 but only down to
    // -999999999.
    const int digits = negative ? width - 1 : width;
    const QString text = rt::zeroPad(magnitude, digits);
    if (text.size() > digits)
        throw TaxError(QStringLiteral("The %1 %2%3 does not fit the answer.")
                           .arg(QLatin1String(what), negative ? QStringLiteral("-") : QString())
                           .arg(magnitude));
    return negative ? QStringLiteral("-") + text : text;
}

// The sign is split off first, so that the zeros go between it and the digits: -250 in ten places
// becomes "-000000250".
QString fixedWhole(qint64 value, int width)
{
    return signedDigits(value < 0 ? -value : value, value < 0, width, "tax amount");
}

// Ten digits before the point (nine for a negative amount), the point and two decimals.
QString fixedCents(double value)
{
    // Far wider than the field (or no number at all): refused before the
    // conversion to whole cents could overflow.
    if (!std::isfinite(value) || std::fabs(value) >= 1e12)
        throw TaxError(QStringLiteral("The slab amount %1 does not fit the answer.").arg(value, 0, 'g', 17));
    // Rounds to two decimals first, then rounds the product again, because multiplying by 100 can
    // leave a tiny binary remainder. 1234.5 gives 123450 cents and the text "0000001234.50".
    const qint64 cents = rt::roundHalfEven(rt::roundHalfEven(value, 2) * 100);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    // The sign comes from the rounded cents, not from the value, so -0.004 is written as plain
    // zero without a minus.
    return signedDigits(magnitude / 100, cents < 0, kSlabField - 3, "slab amount") + QLatin1Char('.') +
           rt::zeroPad(magnitude % 100, 2);
}

} // namespace

// Five fields of 13 and four separators make 73 characters. parseSlabAmountText reads the amounts
// back in this same order.
QString formatSlabAmountText(const SlabAmounts &amounts)
{
    const QStringList fields = {fixedCents(amounts.tax), fixedCents(amounts.exempted),
                                fixedCents(amounts.penaltyBase), fixedCents(amounts.rebate),
                                fixedCents(amounts.surcharge)};
    return fields.join(kSeparator);
}

SlabAmounts parseSlabAmountText(const QString &text)
{
    auto field = [&](int index) {
        // Field 2, for instance, starts at 2 * 15 = 30. A field that is missing or is not a number
        // reads as 0.
        return text.mid(index * (kSlabField + 2), kSlabField).trimmed().toDouble();
    };
    // Filled by position, so the struct's member order must match the order in which
    // formatSlabAmountText writes.
    return {field(0), field(1), field(2), field(3), field(4)};
}

// The seven amounts each end with a separator, the last included, so what follows them starts at
// character 84.
QString formatTaxAmountText(const TaxAmount &amount)
{
    const qint64 values[kTaxAmounts] = {amount.amount1, amount.amount2, amount.tax,      amount.exempted,
                                        amount.penalty, amount.rebate,  amount.surcharge};
    QString text;
    for (qint64 value : values)
        text += fixedWhole(value, kTaxField) + kSeparator;
    // The remark is written only behind a valid end date; without one it is dropped and the text
    // ends after the last separator.
    if (amount.endDate.isValid())
        text += rt::formatDate(amount.endDate) + amount.remark;
    return text;
}

// Reverses formatTaxAmountText. Missing amounts read as 0, and a text that stops after the amounts
// leaves the end date unset and the remark empty.
TaxAmount parseTaxAmountText(const QString &text)
{
    auto field = [&](int index) {
        return text.mid(index * (kTaxField + 2), kTaxField).trimmed().toLongLong();
    };
    TaxAmount amount;
    amount.amount1 = field(0);
    amount.amount2 = field(1);
    amount.tax = field(2);
    amount.exempted = field(3);
    amount.penalty = field(4);
    amount.rebate = field(5);
    amount.surcharge = field(6);
    // 7 * 12 = 84: the date takes the 11 characters from there, and the remark is everything from
    // character 95 on, whatever it contains.
    const int dateAt = kTaxAmounts * (kTaxField + 2);
    if (const auto end = rt::parseDate(text.mid(dateAt, 11)))
        amount.endDate = *end;
    amount.remark = text.mid(dateAt + 11);
    return amount;
}

// An amount text starts with a digit or a minus sign, so this prefix tells a failure from a
// result.
QString slabAmountFailureText(const QString &description)
{
    return QStringLiteral("Error: ") + description;
}

// Accepts two forms: a bare number, taken as the `other` criterion alone, or a list such as
// ",L=120,T=4". Items of another shape and unknown letters are skipped, and when a letter is
// repeated the last one wins.
OtherCriteria parseOtherCriteria(const QString &text)
{
    OtherCriteria c;
    if (bool number = false; text.trimmed().toDouble(&number), number) {
        c.other = static_cast<int>(rt::cLng(text.trimmed().toDouble()));
        return c;
    }
    for (const QString &part : text.split(QLatin1Char(','))) {
        // Skips the empty part that the leading comma produces. Parts are not trimmed, so an item
        // with a space before its letter is skipped too.
        if (part.size() < 2 || part.at(1) != QLatin1Char('='))
            continue;
        const QString value = part.mid(2);
        const auto whole = [&value] { return rt::cLng(rt::val(value)); };
        switch (part.at(0).unicode()) {
        case 'O':
            c.other = static_cast<int>(whole());
            break;
        case 'P':
            c.permitType = criterionCode(value);
            break;
        case 'S':
            c.service = criterionCode(value);
            break;
        case 'C':
            c.routeClass = criterionCode(value);
            break;
        case 'L':
            c.routeLength = whole();
            break;
        case 'T':
            c.trips = whole();
            break;
        case 'D':
            c.domain = criterionCode(value);
            break;
        case 'W':
            c.ownership = criterionCode(value);
            break;
        case 'B':
            c.body = criterionCode(value);
            break;
        case 'G':
            c.ownerCategory = criterionCode(value);
            break;
        case 'F':
            c.fuel = criterionCode(value);
            break;
        default:
            break;
        }
    }
    return c;
}

// Every item begins with a comma, the first included; a route length of 120 and 4 trips alone give
// ",L=120,T=4". Each letter must keep the meaning it has in parseOtherCriteria.
QString formatOtherCriteria(const OtherCriteria &c)
{
    QString text;
    const auto add = [&text](char key, const QString &value) {
        if (!value.isEmpty())
            text += QStringLiteral(",%1=%2").arg(QLatin1Char(key)).arg(value);
    };
    // Zero and negative numbers count as not set and are left out.
    const auto number = [](qint64 value) { return value > 0 ? QString::number(value) : QString(); };
    add('O', number(c.other));
    add('P', criterionCode(c.permitType));
    add('S', criterionCode(c.service));
    add('C', criterionCode(c.routeClass));
    add('L', number(c.routeLength));
    add('T', number(c.trips));
    add('D', criterionCode(c.domain));
    add('W', criterionCode(c.ownership));
    add('B', criterionCode(c.body));
    add('G', criterionCode(c.ownerCategory));
    add('F', criterionCode(c.fuel));
    return text;
}

namespace {

// The criteria of a text that name a master's code, by the column of the tax
// slab that lists such codes.
struct CodedCriterion
{
    const char *column;
    // A pointer to the member, so the same entry serves to read a criterion in criteriaCodes and
    // to set it in criteriaItem.
    QString OtherCriteria::*member;
};
// Route class and body are coded criteria too but have no entry, so the three functions below pass
// over them.
const CodedCriterion kCodedCriteria[] = {
    {"PERMIT_TYPE", &OtherCriteria::permitType},
    {"SERVICE_TYPE", &OtherCriteria::service},
    {"DOMAIN", &OtherCriteria::domain},
    {"OWNERSHIP", &OtherCriteria::ownership},
    {"OWNERCATEGORY", &OtherCriteria::ownerCategory},
    {"FUEL", &OtherCriteria::fuel},
};

} // namespace

// Lists only the criteria that are set, in the table's order, each code in the form criterionCode
// gives it.
QList<QPair<QString, QString>> criteriaCodes(const OtherCriteria &c)
{
    QList<QPair<QString, QString>> codes;
    for (const CodedCriterion &coded : kCodedCriteria)
        if (const QString code = criterionCode(c.*coded.member); !code.isEmpty())
            codes.append({QLatin1String(coded.column), code});
    return codes;
}

QStringList criteriaColumns()
{
    QStringList columns;
    for (const CodedCriterion &coded : kCodedCriteria)
        columns << QLatin1String(coded.column);
    return columns;
}

// Builds a one-item text by setting a single member and formatting it, so the letters stay defined
// in formatOtherCriteria alone. An unknown column gives an empty text.
QString criteriaItem(const QString &column, const QString &code)
{
    for (const CodedCriterion &coded : kCodedCriteria) {
        if (column.compare(QLatin1String(coded.column), Qt::CaseInsensitive) != 0)
            continue;
        OtherCriteria c;
        c.*coded.member = code;
        // Drops the leading comma; when the code comes out empty, the text is empty and stays so.
        return formatOtherCriteria(c).mid(1);
    }
    return {};
}

} // namespace tax
