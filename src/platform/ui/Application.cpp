#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"

#include <QMetaEnum>
#include <QPointer>

namespace ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The receiver may be gone by the time an error comes back.
    const QPointer<QObject> target(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        reportCurrentError(QStringLiteral("%1 event of %2")
                               .arg(type ? QString::fromLatin1(type) : QString::number(int(event->type())),
                                    target ? target->objectName() : QString()));
        return false;
    }
}

} // namespace ui
