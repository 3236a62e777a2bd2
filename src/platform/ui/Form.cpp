// The forms layer: the screen base class's life (set-up, showing, fitting on
// the monitor) and the dispatch of the events it watches to the files that
// handle each concern: keys (FormKeys.cpp), text arriving in a box
// (FormText.cpp), the focus (FormFocus.cpp), typed work (FormTypedWork.cpp),
// key groups (FormKeyGroups.cpp) and lists (FormLists.cpp).
#include "platform/ui/Form.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace ui {

using namespace parts;

namespace {
const long kDefaultFocusColor = 0xC0FFC0;

const long *gFocusColor = &kDefaultFocusColor;

// A combo box (or its edit part) that is closed: its content may not change.
bool isClosedList(const QObject *object)
{
    const auto *w = qobject_cast<const QWidget *>(object);
    if (w && !qobject_cast<const QComboBox *>(w))
        w = qobject_cast<const QComboBox *>(w->parentWidget());
    return w && isClosed(w);
}

// A control whose value the wheel would change: a list or a spin box (a
// date box among them).
bool takesWheel(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

// The screen's controls in the order Tab visits them.
QList<QPointer<QWidget>> tabOrderOf(QWidget *screen)
{
    QList<QPointer<QWidget>> order;
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain())
        if (w->window() == screen && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            order.append(w);
    return order;
}

// Sets a tab order again after the controls moved: Qt rebuilds the order of
// controls that move to another window in the order they move, which would
// lose the screen's own (a box followed by the list its check fills, say).
void restoreTabOrder(const QList<QPointer<QWidget>> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        if (order.at(i - 1) && order.at(i))
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Keys by which a list changes its entry or opens.
bool changesSelection(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

// The part of the monitor a screen may take: all of it but the frame the
// window manager adds, and, while the program's main window shows on that
// monitor, only what lies below the main window's menu bar, so that the menus
// stay within reach while a screen is open.
QRect roomOnMonitor(const QWidget *screen, const QScreen *monitor)
{
    constexpr int kFrameAllowance = 48; // title bar and borders the window manager adds
    QRect room = monitor->availableGeometry().adjusted(0, 0, -kFrameAllowance, -kFrameAllowance);
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        const auto *main = qobject_cast<const QMainWindow *>(top);
        if (!main || main == screen || !main->isVisible() || main->screen() != monitor)
            continue;
        const QWidget *bar = main->menuWidget();
        if (!bar || !bar->isVisible() || bar->height() <= 0)
            continue;
        const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
        if (below > room.top() && below < room.bottom())
            room.setTop(below);
    }
    return room;
}

} // namespace

void setFocusColorSource(const long *bgr)
{
    gFocusColor = bgr ? bgr : &kDefaultFocusColor;
}

QColor focusColor()
{
    return colorFromLong(*gFocusColor);
}

void sendTab()
{
    QWidget *focus = QApplication::focusWidget();
    if (Form *form = Form::of(focus)) {
        form->sendTab();
    } else if (focus) {
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    }
}

Form::Form(QWidget *parent) : QDialog(parent), m_previousBackColor(windowBackground())
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Form::onFocusChanged);
}

Form::~Form()
{
    // The controls and the focus still change while the widget base class
    // tears the screen down; nothing of this class may run then.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    for (QWidget *control : m_keyFilters.keys())
        disconnect(control, nullptr, this, nullptr);
    for (QWidget *control : m_validateHandlers.keys())
        disconnect(control, nullptr, this, nullptr);
    for (QWidget *control : m_lostFocusHandlers.keys())
        disconnect(control, nullptr, this, nullptr);
}

Form *Form::of(const QWidget *control)
{
    return control ? qobject_cast<Form *>(control->window()) : nullptr;
}

void Form::setKeyFilter(QWidget *control, std::function<void(int &)> filter)
{
    m_keyFilters.insert(control, std::move(filter));
    connect(control, &QObject::destroyed, this, [this, control] { m_keyFilters.remove(control); });
}

void Form::setValidateHandler(QWidget *control, std::function<bool()> handler)
{
    m_validateHandlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_validateHandlers.remove(control); });
}

void Form::setLostFocusHandler(QWidget *control, std::function<void()> handler)
{
    m_lostFocusHandlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_lostFocusHandlers.remove(control); });
}

void Form::reportError(const char *kind, const QObject *control) noexcept
{
    QString where;
    try {
        where = objectName() + QLatin1Char('.') + (control ? control->objectName() : QString()) +
                QLatin1Char(' ') + QLatin1String(kind);
    } catch (...) {
        // The error is still shown without a name.
    }
    reportCurrentError(where);
}

bool Form::ownsControl(const QObject *object) const
{
    const auto *w = qobject_cast<const QWidget *>(object);
    return w && w->window() == this;
}

void Form::tellLater(const QString &message)
{
    QTimer::singleShot(0, this, [this, message] { guard("message", this, [&] { information(message); }); });
}

void Form::showEvent(QShowEvent *event)
{
    for (QPushButton *button : findChildren<QPushButton *>())
        if (!button->isDefault())
            button->setAutoDefault(false);
    guardTextInput();
    for (QWidget *control : controls(this)) {
        trackTypedEdits(control);
        showLockState(control);
    }
    fitListColumns(this);
    fitOnScreen();
    QDialog::showEvent(event);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible() && !m_fitting)
        fitOnScreen();
}

void Form::fitOnScreen()
{
    // A screen opens over the main window, but its layout can make it wider or
    // taller than the place left there, or than the monitor itself: it is
    // shrunk to the room below the main window's menu bar as far as its layout
    // allows and moved into it, so that its fields, its buttons and the menus
    // stay within reach.
    const QScreen *monitor = screen();
    if (!monitor || isMaximized() || isFullScreen())
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    if (layout())
        layout()->activate(); // the size the layout will give it
    const QRect available = roomOnMonitor(this, monitor);
    if (minimumSize().height() > available.height() || minimumSize().width() > available.width())
        scrollContent();
    const QSize fitted = size().boundedTo(available.size()).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    QPoint corner = pos();
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() - width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() - height())));
    if (corner != pos())
        move(corner);
}

void Form::scrollContent()
{
    // Once: the screen's own layout, with the controls it holds, moves into a
    // scroll area that fills the screen, which then asks for no more than the
    // area's own minimum. A last row of buttons (Save, Exit) stays in view
    // below the area.
    QLayout *content = layout();
    if (!content || m_scrolled)
        return;
    m_scrolled = true;
    QLayoutItem *buttonRow = nullptr;
    if (const int last = content->count() - 1; last > 0)
        if (auto *row = qobject_cast<QHBoxLayout *>(content->itemAt(last)->layout()))
            for (int i = 0; i < row->count() && !buttonRow; ++i)
                if (qobject_cast<QAbstractButton *>(row->itemAt(i)->widget()))
                    buttonRow = row;
    const QList<QPointer<QWidget>> tabOrder = tabOrderOf(this);
    auto *inner = new QWidget;
    inner->setObjectName(objectName() + QStringLiteral("_content"));
    inner->setLayout(content); // takes the layout, and the controls it places, from the screen
    auto *area = new QScrollArea(this);
    area->setObjectName(objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // a place, not a stop of the Tab key
    area->setWidgetResizable(true);
    area->setWidget(inner);
    // A screen that grows too tall once it is shown (a frame shown by a
    // choice) scrolls from then on: the area added to it is shown with it.
    area->show();
    const QMargins margins = content->contentsMargins();
    auto *around = new QVBoxLayout(this);
    around->setContentsMargins(0, 0, 0, buttonRow ? margins.bottom() : 0);
    around->addWidget(area, 1);
    if (buttonRow) {
        content->removeItem(buttonRow);
        auto *row = static_cast<QHBoxLayout *>(buttonRow);
        row->setParent(nullptr);
        row->setContentsMargins(margins.left(), 0, margins.right(), 0);
        around->addLayout(row); // its buttons come back to the screen itself
    }
    restoreTabOrder(tabOrder);
    setMinimumSize(0, 0);
    around->activate();
    // Wider by the area's scroll bar, so that only the height scrolls.
    resize(width() + area->verticalScrollBar()->sizeHint().width(), height());
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Keys go to the focused control; the screen itself only sees those typed
    // while none of its controls has the focus (a key a control ignores
    // travels on to its parents, and must not be handled twice).
    const bool keyTarget =
        ownsControl(watched) && (watched == QApplication::focusWidget() ||
                                 (watched == this && !ownsControl(QApplication::focusWidget())));
    switch (event->type()) {
    case QEvent::KeyPress:
        m_lastSet = {};
        // A character typed on while a refused one is told is dropped with it.
        if (m_tellingTypedRefusal && !ownsControl(watched) &&
            keyAsciiOf(static_cast<QKeyEvent *>(event)) >= kKeySpace)
            return true;
        // A button's key (Alt and its underlined letter) presses the button
        // whatever has the focus, and never types or searches in a control:
        // the shortcut does it while the screen is the active window, this
        // does it when a key comes in while it is not.
        if (!m_replaying && ownsControl(watched) && isButtonKey(static_cast<QKeyEvent *>(event)))
            return pressButtonOfKey(static_cast<QKeyEvent *>(event));
        if (!m_replaying && keyTarget) {
            if (isClosedList(watched) && changesSelection(static_cast<QKeyEvent *>(event)))
                return true;
            return handleKeyPress(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        }
        break;
    case QEvent::KeyRelease:
        if (keyTarget) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                guard("key release", watched, [&] { keyUp(key->key(), key->modifiers()); });
        }
        break;
    case QEvent::Polish:
        // A list or a spin box takes the focus by a click or a key, never by
        // the wheel rolled over it on the way to something else.
        if (ownsControl(watched) && takesWheel(watched)) {
            auto *control = static_cast<QWidget *>(watched);
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
        }
        // A box locked before it came onto the screen takes no focus either.
        if (ownsControl(watched))
            followLockWithFocus(ownerOfPart(static_cast<QWidget *>(watched)));
        // A scrolled part of a screen is a place, never a stop of the focus:
        // a click on a closed box in it leaves the focus where it was.
        if (auto *area = qobject_cast<QScrollArea *>(watched); area && ownsControl(area))
            area->setFocusPolicy(Qt::NoFocus);
        break;
    case QEvent::Wheel:
        m_lastSet = {};
        // Over a list or a spin box that may not change (locked, or without
        // the focus) the wheel goes on to the controls under it, as though
        // the list had ignored it.
        if (ownsControl(watched) && takesWheel(watched) &&
            (isClosedList(watched) || !holdsFocus(static_cast<QWidget *>(watched)))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_lastSet = {};
        if (ownsControl(watched))
            m_refusedRun = nullptr;
        // A click gives the focus before the control sees the press: when
        // the check of the key box left has just looked another record up,
        // the press does not act (the user sees that record first); when
        // the control left refused, the click must not act either.
        if (m_heldPress && ownsControl(watched) && pressIsHeld(watched))
            return true;
        if (event->type() == QEvent::MouseButtonPress && ownsControl(watched) &&
            clicksAfterNotice(watched, static_cast<QMouseEvent *>(event)))
            return true;
        if (m_refusedTarget && ownsControl(watched)) {
            QWidget *target = static_cast<QWidget *>(watched);
            while (target && target != m_refusedTarget && target->focusProxy() != m_refusedTarget)
                target = target->parentWidget();
            if (target)
                return true;
        }
        // A closed list takes no focus and does not open.
        if (isClosedList(watched))
            return true;
        break;
    case QEvent::ReadOnlyChange:
        // A box made read-only, however, looks closed and takes no focus;
        // opened again, it looks its own and takes the focus again.
        if (ownsControl(watched)) {
            QWidget *box = ownerOfPart(static_cast<QWidget *>(watched));
            showLockState(box);
            followLockWithFocus(box);
            passOnFromClosedFocus(box);
        }
        break;
    case QEvent::DynamicPropertyChange:
        // A list locked while it has the focus (a list has no read-only state).
        if (ownsControl(watched) && qobject_cast<QComboBox *>(watched) &&
            static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "locked")
            passOnFromClosedFocus(static_cast<QWidget *>(watched));
        break;
    case QEvent::Shortcut:
        if (ownsControl(watched) && watched != this)
            return handleFocusRequest(static_cast<QWidget *>(watched)) || pressIsHeld(watched);
        break;
    case QEvent::ContextMenu:
        if (contextMenuAsked(watched, static_cast<QContextMenuEvent *>(event)))
            return true;
        break;
    case QEvent::ChildAdded:
        keepListsUnchosen(watched);
        break;
    case QEvent::MouseButtonRelease:
        m_lastSet = {};
        if (middleButtonReleased(watched, static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (textDragged(watched, static_cast<QDropEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pressCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::mayLeaveUnsaved()
{
    return m_escapeGuard ? m_escapeGuard() : mayDiscardTypedEdits();
}

void Form::pressCancel()
{
    if (!m_cancelButton || !m_cancelButton->isEnabled())
        return;
    bool mayCancel = true;
    if (!guard("escape", m_cancelButton, [&] { mayCancel = mayLeaveUnsaved(); }))
        return;
    if (mayCancel && m_cancelButton)
        m_cancelButton->click();
}

} // namespace ui
