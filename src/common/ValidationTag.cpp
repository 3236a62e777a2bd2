/*
 * Splits a control's rule text into fields and answers the questions a screen has about what is
 * typed: whether a box must be filled, whether a length applies, which signs are refused, whether
 * a date lies within its bounds. A tag holds nothing but its split fields, and its answers are
 * worked out from them on every call. Failures come back as ready sentences, an empty text meaning
 * there is nothing to object to.
 */
#include "common/ValidationTag.h"

#include "platform/runtime/Dates.h"

// Empty parts are kept, so a field's position holds when those before it are blank: "Fee;N;;;;5"
// still has its length in field 5.
ValidationTag::ValidationTag(const QString &tag) : m_fields(tag.split(QLatin1Char(';'))) {}

QChar ValidationTag::typeLetter() const
{
    const QString type = this->type();
    return type.isEmpty() ? QChar() : type.at(0).toUpper();
}

bool ValidationTag::isNumericType() const
{
    return typeLetter() == QLatin1Char('N') || typeLetter() == QLatin1Char('F');
}

bool ValidationTag::mandatory() const
{
    return flag().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
}

std::optional<int> ValidationTag::exactLength() const
{
    // The text is tested first because numericValue answers 0 for a text that is no number, which
    // would pass for a length of 0.
    if (fieldCount() < 6 || !isNumericText(field(5)))
        return std::nullopt;
    return int(numericValue(field(5)));
}

bool ValidationTag::exactLengthApplies(const QString &text) const
{
    // The length of a mandatory control applies to an empty text too; under "Y" an empty text is
    // let through.
    if (mandatory())
        return true;
    return flag().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0 && !text.isEmpty();
}

const char *const kRefusedSigns = "# & ' + ` : ; < = > ? @";

bool isRefusedSign(int key, bool hyphenRefused)
{
    switch (key) {
    case '#':
    case '&':
    case '\'':
    case '+':
    case '`':
        return true;
    case '-':
        return hyphenRefused;
    default:
        // The signs : ; < = > ? @ stand side by side in ASCII, so one range covers them.
        return key >= ':' && key <= '@';
    }
}

const char *const kMasterNameSigns = "\" # & ' + ` : ; < = > ? @";

bool isMasterNameSign(int key)
{
    return key == '"' || isRefusedSign(key, false);
}

QString masterNameRefusal(const QString &what, const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() < 128 && isMasterNameSign(c.unicode()))
            return QStringLiteral(
                       "%1 \"%2\" holds the sign \"%3\": a master's name takes none of the signs %4. "
                       "Nothing was saved.")
                .arg(what, name, c, QLatin1String(kMasterNameSigns));
    return {};
}

bool isNumericText(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

double numericValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString dateRangeFailure(const ValidationTag &tag, const QDate &date,
                         const std::function<QString(const QString &)> &resolveBound)
{
    const QString lowerField = tag.field(3);
    const QString upperField = tag.field(4);
    auto resolve = [&resolveBound](const QString &bound) { return rt::parseDate(resolveBound(bound)); };
    // Both bounds are inclusive. A bound that resolves to no date is not checked, and where the
    // tag has two bounds, one such bound drops the whole check.
    if (tag.fieldCount() >= 5 && !lowerField.isEmpty() && !upperField.isEmpty()) {
        const auto lower = resolve(lowerField);
        const auto upper = resolve(upperField);
        if (lower && upper && (date < *lower || date > *upper))
            return tag.caption() + QStringLiteral(" should be between ") + rt::formatDate(*lower) +
                   QStringLiteral(" and ") + rt::formatDate(*upper) + QLatin1Char('.');
    } else if (tag.fieldCount() >= 5 && lowerField.isEmpty() && !upperField.isEmpty()) {
        if (const auto upper = resolve(upperField); upper && date > *upper)
            return tag.caption() + QStringLiteral(" should be less than or equal to ") +
                   rt::formatDate(*upper) + QLatin1Char('.');
    } else if (tag.fieldCount() == 4 && !lowerField.isEmpty()) {
        if (const auto lower = resolve(lowerField); lower && date < *lower)
            return tag.caption() + QStringLiteral(" should be greater than or equal to ") +
                   rt::formatDate(*lower) + QLatin1Char('.');
    }
    return {};
}
