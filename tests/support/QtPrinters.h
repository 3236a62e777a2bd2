#pragma once

#include <QDate>
#include <QString>
#include <ostream>

// A text as GoogleTest shows it in a failure or a test's parameters.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A day as GoogleTest shows it, "yyyy-MM-dd".
inline void PrintTo(const QDate &day, std::ostream *os)
{
    *os << day.toString(Qt::ISODate).toStdString();
}
