#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <functional>

// The monitor of a counter workstation: every screen must fit it. The test
// programs run on an offscreen monitor of this size.
// A button clicked with the mouse, as the user clicks it.
inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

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

// What of a shown screen's own content the user cannot see without
// scrolling: a scroll area around its fields showing a scroll bar (a list
// scrolling its own rows is no such area), and a field, a caption, a total or
// a button that the window or a frame around it cuts. Empty when all of it
// is in view.
inline QStringList partsOutOfView(const QWidget *screen)
{
    QStringList out;
    for (const QScrollArea *area : screen->findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(screen) || area->window() != screen)
            continue;
        for (const QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (bar->isVisibleTo(screen) && bar->maximum() > bar->minimum())
                out << QStringLiteral("%1 scrolls %2 by %3 px")
                           .arg(area->objectName(), bar->orientation() == Qt::Horizontal
                                                        ? QStringLiteral("across")
                                                        : QStringLiteral("down"))
                           .arg(bar->maximum() - bar->minimum());
    }
    const auto isField = [](const QWidget *w) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            return !label->text().trimmed().isEmpty();
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
               qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
               qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w);
    };
    // A part of a compound control (a list's edit box, a view's header) goes with its control.
    const auto isPart = [screen](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
                qobject_cast<const QAbstractItemView *>(p))
                return true;
        return false;
    };
    for (const QWidget *w : screen->findChildren<QWidget *>()) {
        if (w->window() != screen || !w->isVisibleTo(screen) || !isField(w) || isPart(w))
            continue;
        QRect visible = w->rect();
        for (const QWidget *c = w; c != screen && c->parentWidget(); c = c->parentWidget())
            visible = visible.translated(c->pos()) & c->parentWidget()->rect();
        if (visible.size() != w->size()) {
            const auto *label = qobject_cast<const QLabel *>(w);
            const auto *button = qobject_cast<const QAbstractButton *>(w);
            const QString text = label ? label->text() : button ? button->text() : QString();
            out << (text.isEmpty() ? w->objectName()
                                   : QStringLiteral("%1 \"%2\"").arg(w->objectName(), text)) +
                       QStringLiteral(" cut");
        }
    }
    return out;
}

// The widest text of a list's column, heading and rows (a tree's rows
// indented by their depth), as its fonts draw it.
inline int widestTextOf(const QAbstractItemView *list, const QHeaderView *header, int column)
{
    const QAbstractItemModel *model = list->model();
    const auto *tree = qobject_cast<const QTreeView *>(list);
    int widest =
        header->isHidden()
            ? 0
            : header->fontMetrics().horizontalAdvance(model->headerData(column, Qt::Horizontal).toString());
    const std::function<void(const QModelIndex &, int)> rows = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex cell = model->index(row, column, parent);
            const int indent = tree && column == 0 ? depth * tree->indentation() : 0;
            widest = std::max(widest, indent + list->fontMetrics().horizontalAdvance(cell.data().toString()));
            if (tree && tree->isExpanded(model->index(row, 0, parent)))
                rows(model->index(row, 0, parent), depth + 1);
        }
    };
    rows(QModelIndex(), tree && tree->rootIsDecorated() ? 1 : 0);
    return widest;
}

// The columns of a shown screen's lists that cut their text (heading or
// rows) although the list has room for every column whole.
inline QStringList listColumnsCut(const QWidget *screen)
{
    QStringList cut;
    for (QAbstractItemView *list : screen->findChildren<QAbstractItemView *>()) {
        auto *tree = qobject_cast<QTreeView *>(list);
        auto *table = qobject_cast<QTableView *>(list);
        QHeaderView *header = tree ? tree->header() : table ? table->horizontalHeader() : nullptr;
        if (!header || !list->isVisibleTo(screen) || list->window() != screen || !list->model())
            continue;
        QStringList narrow;
        int wanted = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
                continue;
            const int widest = widestTextOf(list, header, column);
            wanted += widest;
            if (header->sectionSize(column) < widest)
                narrow << QStringLiteral("%1 column %2 (\"%3\", %4 of %5 px)")
                              .arg(list->objectName())
                              .arg(column)
                              .arg(list->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(header->sectionSize(column))
                              .arg(widest);
        }
        if (wanted <= list->viewport()->width())
            cut << narrow;
    }
    return cut;
}

// The shown boxes of a screen that take no input yet do not look closed: a
// disabled one out of the platform's disabled look, a locked one (but the
// focused one) without the closed background, or one that takes neither
// typing nor the focus left looking open.
inline QStringList closedBoxesLookingOpen(const QWidget *screen)
{
    QStringList open;
    const QColor disabledLook = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    for (const QWidget *w : screen->findChildren<QWidget *>()) {
        const bool box = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
                         qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
        const QWidget *parent = w->parentWidget();
        const bool part =
            qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent);
        if (!box || part || w->window() != screen || !w->isVisibleTo(screen))
            continue;
        if (!w->isEnabled()) {
            if (w->palette().color(QPalette::Base) != disabledLook)
                open << w->objectName() + QStringLiteral(" (disabled)");
        } else if (ui::isLocked(w)) {
            if (w != QApplication::focusWidget() &&
                w->palette().color(QPalette::Active, QPalette::Base) != ui::closedBackground())
                open << w->objectName() + QStringLiteral(" (locked)");
        } else if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<const QComboBox *>(w)) {
            open << w->objectName() + QStringLiteral(" (takes no focus)");
        }
    }
    return open;
}

// Text dragged from another program and dropped on the middle of a control.
inline void dropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Text selected elsewhere, then pasted with the middle button on the middle
// of a control.
inline void middleClickText(QWidget *target, const QString &text)
{
    ui::setMiddleButtonText(text);
    QTest::mouseClick(target, Qt::MiddleButton, {}, target->rect().center());
}

// The shown boxes of a screen that take no input (ui::isClosed) yet take a
// text middle-clicked or dropped onto them: each is tried with "9", and
// those whose text changed are named.
inline QStringList closedBoxesTakingText(QWidget *screen)
{
    QStringList took;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        QWidget *part = w;
        if (auto *list = qobject_cast<QComboBox *>(w))
            part = list->lineEdit();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            part = spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
            part = area->viewport();
        else if (!qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w->parentWidget()) ||
                 qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        if (!part || w->window() != screen || !w->isVisibleTo(screen) || !ui::isClosed(w))
            continue;
        const QString held = ui::controlText(w);
        middleClickText(part, QStringLiteral("9"));
        dropText(part, QStringLiteral("9"));
        if (ui::controlText(w) != held)
            took << w->objectName();
    }
    return took;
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

// Whether a shown drop-down list has room for its chosen item whole.
inline bool showsWhole(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return field.width() >= list->fontMetrics().horizontalAdvance(list->currentText());
}

// Whether a shown list's cell shows its text whole: on one line within its
// column, or, where the list wraps its text, in the lines the row's height holds.
inline bool showsWhole(const QTreeView *list, const QModelIndex &cell)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int width = list->header()->sectionSize(cell.column()) - 2 * margin;
    const QRect needed = list->fontMetrics().boundingRect(
        QRect(0, 0, width, QWIDGETSIZE_MAX), list->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine,
        cell.data().toString());
    return needed.width() <= width && needed.height() <= list->visualRect(cell).height();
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

// A key as X11 hands it over: Delete carries U+007F and the Ctrl keys their
// control characters (Ctrl+C U+0003, Ctrl+X U+0018, Ctrl+Z U+001A), which a
// synthetic key click leaves out.
inline void x11Key(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers, const char *text)
{
    QTest::sendKeyEvent(QTest::Press, to, key, QString::fromLatin1(text), modifiers);
    QTest::sendKeyEvent(QTest::Release, to, key, QString::fromLatin1(text), modifiers);
}
