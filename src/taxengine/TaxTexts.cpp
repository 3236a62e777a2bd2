#include "TaxTexts.h"

#include "runtime/Dates.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace tax {

namespace {

const QString kSeparator = QStringLiteral(", ");
constexpr int kSlabField = 13;
constexpr int kTaxField = 10;
constexpr int kTaxAmounts = 7;

// Digits of a whole number in a field of the given width; a minus sign takes
// the first place of a negative one.
QString fixedWhole(qint64 value, int width, const char *what)
{
    const qint64 magnitude = value < 0 ? -value : value;
    const int digits = value < 0 ? width - 1 : width;
    const QString text = rt::zeroPad(magnitude, digits);
    if (text.size() > digits)
        throw TaxError(
            QStringLiteral("The %1 %2 does not fit the answer.").arg(QLatin1String(what)).arg(value));
    return value < 0 ? QStringLiteral("-") + text : text;
}

QString fixedCents(double value)
{
    const double rounded = rt::roundHalfEven(value, 2);
    const qint64 cents = rt::roundHalfEven(rounded * 100);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    // 10 digits before the point (9 for a negative amount), a point, 2 decimals.
    QString whole =
        fixedWhole(cents < 0 ? -(magnitude / 100) : magnitude / 100, kSlabField - 3, "slab amount");
    if (cents < 0 && magnitude / 100 == 0)
        whole = QStringLiteral("-") + rt::zeroPad(0, kSlabField - 4);
    return whole + QLatin1Char('.') + rt::zeroPad(magnitude % 100, 2);
}

} // namespace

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
        return text.mid(index * (kSlabField + 2), kSlabField).trimmed().toDouble();
    };
    return {field(0), field(1), field(2), field(3), field(4)};
}

QString formatTaxAmountText(const TaxAmount &amount)
{
    const qint64 values[kTaxAmounts] = {amount.amount1, amount.amount2, amount.tax,      amount.exempted,
                                        amount.penalty, amount.rebate,  amount.surcharge};
    QString text;
    for (qint64 value : values)
        text += fixedWhole(value, kTaxField, "tax amount") + kSeparator;
    if (amount.endDate.isValid())
        text += rt::formatDate(amount.endDate) + amount.remark;
    return text;
}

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
    const int dateAt = kTaxAmounts * (kTaxField + 2);
    if (const auto end = rt::parseDate(text.mid(dateAt, 11)))
        amount.endDate = *end;
    amount.remark = text.mid(dateAt + 11);
    return amount;
}

QString slabAmountFailureText(const QString &description)
{
    return QStringLiteral("Error: ") + description;
}

} // namespace tax
