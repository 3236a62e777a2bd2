#pragma once

#include <QString>
#include <ostream>

// A text as GoogleTest shows it in a failure or a test's parameters.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
