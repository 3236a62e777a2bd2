#include "platform/ui/Guard.h"

#include "platform/runtime/Error.h"
#include "platform/ui/MessageBox.h"

#include <QDebug>

namespace ui {

void reportCurrentError(const QString &where) noexcept
{
    try {
        const QString description = qv::describeCurrentException();
        qv::logError(where, description);
        try {
            critical(description);
        } catch (...) {
            // The message service refused (a write lock is still held): the log has it.
            qWarning().noquote() << where << ":" << description;
        }
    } catch (...) {
        // Reporting must never raise a second error.
    }
}

} // namespace ui
