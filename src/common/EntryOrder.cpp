#include "common/EntryOrder.h"

#include "common/PrintPmt.h"

namespace EntryOrder {

qint64 next()
{
    return PrintPmt::getNextSequence(QStringLiteral("ENTRY"));
}

bool before(const Entered &a, const Entered &b, bool sameDayFirst)
{
    if (a.seq > 0 && b.seq > 0)
        return a.seq < b.seq;
    if (a.seq > 0 || b.seq > 0)
        return b.seq > 0;
    if (a.day != b.day)
        return a.day < b.day;
    return sameDayFirst;
}

} // namespace EntryOrder
