#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Money reckoned in whole paise. An amount typed or stored in rupees and
// paise is held as a binary fraction (258.58 + 717.81 + 123.61 adds up to
// 1099.999999999999): every sum, amount owed and comparison of a late fee or
// penalty is made on the paise these give, rounded once, and told as the
// counter shows it.
namespace paise {

// The amount in whole paise, rounded to the paisa (half to even on the
// decimal value, as the counter shows it).
qint64 of(double rupees);
// A stored amount; NULL is nothing.
qint64 of(const QVariant &rupees);
// The paise as rupees, for a counter's line.
double rupees(qint64 paise);
// "350", "349.50", "0.50", "-2.20": rupees, with the paise where there are any.
QString text(qint64 paise);

} // namespace paise
