#include "common/CodedItems.h"

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>

namespace Main {

QString strFind_Code(const QString &MyString, const QString &FrontRear)
{
    // A code never holds a colon, an item's text may (a master's name):
    // a code in front ends at the first colon, a code behind begins after
    // the last.
    const bool front = FrontRear == QLatin1String("F");
    const qsizetype colon =
        front ? MyString.indexOf(QLatin1Char(':')) : MyString.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    const QString part = front ? MyString.left(colon) : MyString.mid(colon + 1);
    return part.trimmed();
}

QString frontCode(const QString &item)
{
    return strFind_Code(item, QStringLiteral("F"));
}

QString textBeside(const QString &item, const QString &FrontRear)
{
    const bool codeInFront = FrontRear == QLatin1String("F");
    const qsizetype colon = codeInFront ? item.indexOf(QLatin1Char(':')) : item.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return codeInFront ? QString() : item.trimmed();
    return (codeInFront ? item.mid(colon + 1) : item.left(colon)).trimmed();
}

int find_Code(const QString &MyString, const QString &FrontRear)
{
    const QString part = strFind_Code(MyString, FrontRear);
    bool ok = false;
    const double value = part.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(rt::cLng(value));
}

int lastCode(const QString &item)
{
    return find_Code(item, QStringLiteral("R"));
}

} // namespace Main
