#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"

#include "platform/runtime/Fonts.h"

#include <QFont>
#include <QMetaEnum>
#include <QPointer>
#include <QProxyStyle>

namespace ui {

namespace {

// The workstation's style with tighter layouts: the screens hold many rows
// of fields, and a counter's monitor (1366 x 768) must show them all without
// scrolling. Rows stand closer and frames keep smaller margins; nothing else
// of the style changes.
class CounterStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_LayoutVerticalSpacing:
            return 3;
        case PM_LayoutTopMargin:
        case PM_LayoutBottomMargin:
            return 4;
        case PM_LayoutLeftMargin:
        case PM_LayoutRightMargin:
            return 6;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(new CounterStyle);
    // A letter the workstation's own font lacks (a name typed in the region's
    // script) is drawn from the region's fonts instead of as an empty box.
    QFont font = QApplication::font();
    font.setFamilies(
        rt::withRegionFallback(font.families().isEmpty() ? QStringList{font.family()} : font.families()));
    QApplication::setFont(font);
}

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
