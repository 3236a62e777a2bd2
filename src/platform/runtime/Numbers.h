#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Number conversions with the semantics the office's figures were computed
// with: banker's rounding for whole-number conversions and Round, and the
// leading-number parse of Val.
namespace rt {

// Rounds half to even ("banker's rounding") to a whole number. A value
// outside 64 bits (or no number at all) throws std::overflow_error, as the
// original raised "Overflow", instead of wrapping.
qint64 roundHalfEven(double value);
// Rounds half to even to the given number of decimals.
double roundHalfEven(double value, int decimals);

// CInt / CLng: half-to-even rounding to a whole number.
inline qint64 cLng(double value)
{
    return roundHalfEven(value);
}

// Checked conversions from floating point to whole numbers: where a whole
// number is needed, a value with a fraction or outside the target's range
// has no whole form (no value), so the caller refuses it instead of
// truncating or wrapping it.
std::optional<qint64> exactWhole(double value);
std::optional<int> toInt32(qint64 value);

// Val: the number at the start of the text, blanks and tabs skipped
// ("12abc" -> 12, " 1 2" -> 12, "abc" -> 0, "-3.5e2x" -> -350, "&H1F" -> 31).
double val(const QString &text);

// Str / CStr of a measured value: a whole number in all its digits, any
// other to 15 significant digits, never cut to six ("1234567", not
// "1.23457e+06").
QString numberText(double value);

// Text of a whole number padded with leading zeros to width ("000").
QString zeroPad(qint64 value, int width);
// Left-aligned text padded or cut to exactly width characters.
QString fixedLeft(const QString &text, int width);
// Right-aligned text padded or cut (keeping the right end) to exactly width.
QString fixedRight(const QString &text, int width);

} // namespace rt
