#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// The monitor of a counter workstation: every screen must fit it. The test
// programs run on an offscreen monitor of this size.
inline constexpr QSize kCounterMonitor{1366, 768};

// Shows a screen on the offscreen platform and makes it the active window,
// so that focus moves and keys reach it as they do for a user.
inline bool showActive(QWidget *screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    return QTest::qWaitForWindowActive(screen);
}

// What of a shown screen lies off its monitor: the window itself (with its
// frame) or a shown button outside the window or cut by the frame around it.
// A button inside a scroll area counts as reachable (the area scrolls to it).
// Empty when everything is within reach.
inline QStringList partsOffTheMonitor(const QWidget *screen)
{
    QStringList off;
    const QRect monitor = screen->screen() ? screen->screen()->geometry() : QRect();
    if (!monitor.contains(screen->frameGeometry()))
        off << QStringLiteral("%1 at %2,%3 %4x%5")
                   .arg(screen->objectName())
                   .arg(screen->frameGeometry().x())
                   .arg(screen->frameGeometry().y())
                   .arg(screen->frameGeometry().width())
                   .arg(screen->frameGeometry().height());
    for (const QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(screen) || button->window() != screen)
            continue;
        bool scrolled = false;
        for (const QWidget *w = button->parentWidget(); w && w != screen; w = w->parentWidget())
            if (qobject_cast<const QAbstractScrollArea *>(w))
                scrolled = true;
        if (scrolled)
            continue;
        // The part of the button its parents leave visible.
        QRect visible = button->rect();
        for (const QWidget *w = button; w != screen && w->parentWidget(); w = w->parentWidget())
            visible = visible.translated(w->pos()) & w->parentWidget()->rect();
        const QRect global(screen->mapToGlobal(visible.topLeft()), visible.size());
        if (visible.width() < button->width() || visible.height() < button->height() ||
            !monitor.contains(global))
            off << QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
    }
    return off;
}

// Whether a shown one-line box has room for the text whole: its text area
// (inside the frame and the box's own margins) is at least as wide.
inline bool showsWhole(const QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int kInnerMargins = 2 * 2; // the box keeps two pixels free on either side
    return area.width() - margins.left() - margins.right() - kInnerMargins >=
           box->fontMetrics().horizontalAdvance(text);
}

// Rolls the mouse wheel over the middle of a control as a user does: the
// event comes from the window system, so that a control that ignores it
// passes it on to the controls under it.
inline void rollWheel(QWidget *over, int notches)
{
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent as the window system's own (sendEvent would make it the program's).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(over, &wheel);
}
