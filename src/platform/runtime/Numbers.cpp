/*
 * Converts between doubles, whole numbers and text. The range test fits64 stands before each cast
 * from double to integer, because such a cast is undefined outside the range; roundHalfEven then
 * throws where exactWhole answers no value. val is more lenient: it reads as far as the text makes
 * a number and gives 0 when none is found.
 */
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace rt {

namespace {

// -2^63 and 2^63 are exact doubles; every double in [-2^63, 2^63) fits 64 bits.
constexpr double kLowest = -9223372036854775808.0;
constexpr double kBeyond = 9223372036854775808.0;

bool fits64(double value)
{
    return value >= kLowest && value < kBeyond; // false for NaN too
}

} // namespace

qint64 roundHalfEven(double value)
{
    const double rounded = std::nearbyint(value); // default FE_TONEAREST is half to even
    if (!fits64(rounded))
        throw std::overflow_error("Overflow");
    return static_cast<qint64>(rounded);
}

std::optional<qint64> exactWhole(double value)
{
    // Infinity equals its own truncation, so the range test is what refuses it.
    if (!fits64(value) || std::trunc(value) != value)
        return std::nullopt;
    return static_cast<qint64>(value);
}

QString numberText(double value)
{
    if (const auto whole = exactWhole(value))
        return QString::number(*whole);
    // Fifteen digits hide binary noise (0.1 + 0.2 gives 0.3); whole numbers beyond 64 bits come
    // here too.
    return QString::number(value, 'g', 15);
}

std::optional<int> toInt32(qint64 value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Decide ties on the decimal value the user sees, not on binary noise:
    // 2.675 * 100 is 267.49999..., which the original rounded as a tie.
    const double nearest = std::round(scaled * 1e6) / 1e6;
    double rounded;
    // The exact comparison works because .5 has an exact binary form: 0.125 to 2 decimals scales
    // to 12.5, a tie, and gives 0.12, while 0.375 gives 0.38.
    if (std::fabs(nearest - std::trunc(nearest)) == 0.5)
        rounded = std::nearbyint(nearest);
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

double val(const QString &text)
{
    QString digits;
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') ||
                         text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')))
            ++i;
    };
    skipBlanks();
    if (i + 1 < n && text[i] == QLatin1Char('&') &&
        (text[i + 1] == QLatin1Char('H') || text[i + 1] == QLatin1Char('h'))) {
        i += 2;
        QString hex;
        for (; i < n; ++i) {
            if (text[i].isSpace())
                continue;
            if (!QStringLiteral("0123456789abcdefABCDEF").contains(text[i]))
                break;
            hex += text[i];
        }
        bool ok = false;
        // No hex digits, or a value beyond 63 bits, fails the conversion and reads as 0.
        const qint64 v = hex.toLongLong(&ok, 16);
        return ok ? double(v) : 0.0;
    }
    bool seenDigit = false, seenPoint = false, seenExp = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // Blanks inside the number are passed over, but a line break here ends it.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // isDigit also accepts the digits of other scripts; those end the number.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) &&
                   (digits.isEmpty() || digits.endsWith(QLatin1Char('e')))) {
            digits += c;
        } else if (c == QLatin1Char('.') && !seenPoint && !seenExp) {
            digits += c;
            seenPoint = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') ||
                    c == QLatin1Char('D')) &&
                   seenDigit && !seenExp) {
            digits += QLatin1Char('e');
            seenExp = true;
        } else {
            break;
        }
    }
    // Drop a trailing exponent marker or sign that has no digits after it.
    while (!digits.isEmpty() && !digits.back().isDigit() && digits.back() != QLatin1Char('.'))
        digits.chop(1);
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

QString zeroPad(qint64 value, int width)
{
    // The minus sign counts in the width: -5 in width 3 gives "-05". A longer number is not cut.
    if (value < 0)
        return QLatin1Char('-') + QString::number(-value).rightJustified(width - 1, QLatin1Char('0'));
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString fixedLeft(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString fixedRight(const QString &text, int width)
{
    // rightJustified can only cut a long text at its right end, so it is cut here: "12345" in
    // width 3 gives "345".
    if (text.size() >= width)
        return text.right(width);
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace rt
