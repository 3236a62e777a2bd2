#include "common/CodedItems.h"

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>

namespace Main {

QString strFind_Code(const QString &MyString, const QString &FrontRear)
{
    const qsizetype colon = MyString.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    const QString part = FrontRear == QLatin1String("F") ? MyString.left(colon) : MyString.mid(colon + 1);
    return part.trimmed();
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
    const qsizetype colon = item.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? 0 : find_Code(item.mid(colon), QStringLiteral("R"));
}

} // namespace Main
