// The forms layer: the focus. Leave-validation (a refusal keeps the focus
// where it was), Tab and Enter as Tab, closed boxes passed over, and the
// focus display.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormParts.h"
#include "platform/ui/ShownValues.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

namespace ui {

using namespace parts;

namespace {
bool isInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

} // namespace

namespace {
QPointer<QWidget> gPressAfterNotice;
} // namespace

void parts::pressAfterNotice(QWidget *button)
{
    gPressAfterNotice = qobject_cast<QPushButton *>(button);
    if (gPressAfterNotice)
        QTimer::singleShot(0, gPressAfterNotice, [] { gPressAfterNotice = nullptr; });
}

bool parts::clicksAfterNotice(QObject *pressed, const QMouseEvent *press)
{
    const QPointer<QWidget> button = gPressAfterNotice;
    gPressAfterNotice = nullptr;
    if (!button || button != pressed || press->button() != Qt::LeftButton)
        return false;
    auto *push = static_cast<QPushButton *>(button.data());
    if (push->isVisible() && push->isEnabled())
        push->click();
    return true;
}

ShownValues Form::openValues() const
{
    QList<QWidget *> open = controls(this);
    open.removeIf([](const QWidget *control) { return isClosed(control); });
    return ShownValues(open);
}

bool Form::validateControl(QWidget *control)
{
    const auto it = m_validateHandlers.constFind(control);
    if (it == m_validateHandlers.constEnd() || m_validating)
        return true;
    const auto handler = it.value();
    const QScopedValueRollback validating(m_validating, true);
    const QScopedValueRollback<const QWidget *> handling(m_handling, control);
    bool ok = false;
    guard("validate", control, [&] { ok = handler(); });
    return ok;
}

// The focus is about to move to target: true swallows the event that would
// move it (the control left refused to let it go).
bool Form::handleFocusRequest(QWidget *target)
{
    if (!target)
        return false;
    if (auto *label = qobject_cast<QLabel *>(target); label && label->buddy())
        target = label->buddy();
    if (QWidget *proxy = target->focusProxy())
        target = proxy;
    QWidget *from = QApplication::focusWidget();
    if (target == from)
        return false;
    if (allowFocusMove(target)) {
        // A check that moved the focus on itself keeps it where it put it:
        // the key that left the control moves it no further.
        QWidget *now = QApplication::focusWidget();
        return now != from && now != target && ownsControl(now);
    }
    keepFocusOnPending();
    return true;
}

bool Form::allowFocusMove(QWidget *target)
{
    if (!causesValidation(target))
        return true;
    // A check that moves the focus on itself (to the next field to fill)
    // hands the next check to the control it moved it to: that control is
    // checked when it is left.
    if (m_validating) {
        m_pending = target;
        return true;
    }
    QWidget *before = QApplication::focusWidget();
    // A button pressed by its key leaves the focus in the box it was in: that
    // box is still the one left when the focus moves on.
    if (before != target && before != m_pending && ownsControl(before) && causesValidation(before))
        m_pending = before;
    QWidget *pending = m_pending;
    const QScopedValueRollback<QPointer<QWidget>> towards(m_focusTarget, target);
    if (pending && pending != target && pending->window() == this && pending->isVisible() &&
        pending->isEnabled()) {
        const bool anotherKey = namesAnotherKey(pending);
        m_lookedUpKey.clear();
        const ShownCount shownBefore = shownSoFar();
        // What the user may change on the screen, as it stands before the
        // check (only a button's press can go on after a notice).
        const ShownValues open = qobject_cast<QPushButton *>(target) ? openValues() : ShownValues();
        if (!validateControl(pending))
            return false;
        // A button pressed while its key box named another record: the
        // press waits until the user has seen what that check did.
        const ShownCount shown = shownSoFar();
        const bool told = shown.notices != shownBefore.notices || shown.warnings != shownBefore.warnings;
        if (anotherKey) {
            holdPress(target, m_lookedUpKey);
        } else if (told && shown.questions == shownBefore.questions) {
            // The check only told something: the press goes on. One that
            // warned, or changed what the user typed, chose or ticked (and
            // told so), holds the press: the user sees it, then presses again.
            if (shown.warnings == shownBefore.warnings && !open.changed())
                pressAfterNotice(target);
            else
                holdPress(target, QString());
        }
    }
    QWidget *moved = QApplication::focusWidget();
    m_pending =
        moved != before && moved != target && ownsControl(moved) && causesValidation(moved) ? moved : target;
    return true;
}

bool Form::tabOn(bool forward)
{
    QWidget *from = QApplication::focusWidget();
    QWidget *target = nextFocusTarget(forward);
    const bool done = handleFocusRequest(target);
    // A Tab carries no press: the control it reaches (an option button past
    // a locked box) takes the next click.
    m_heldPress = nullptr;
    pressAfterNotice(nullptr);
    if (done)
        return true;
    // A check that put the focus into the next control itself (the box its
    // look-up fills) keeps it there: the Tab moves it no further.
    if (QWidget *now = QApplication::focusWidget(); now != from && ownsControl(now))
        return true;
    // The check passed and left the focus where it was: the Tab goes where it
    // leads now, past what the check opened or closed (a look-up that
    // enabled the box it fills), and never to a control it did not reach.
    QWidget *next = nextFocusTarget(forward);
    if (!next || next == target)
        return false;
    if (m_pending == target)
        m_pending = causesValidation(next) ? next : from;
    next->setFocus(Qt::TabFocusReason);
    return true;
}

void Form::dropPendingCheck()
{
    m_pending = nullptr;
    m_refusedTarget = nullptr;
}

void Form::keepFocusOnPending()
{
    if (!m_pending)
        return;
    if (m_pending != QApplication::focusWidget())
        m_pending->setFocus(Qt::OtherFocusReason);
    // What the user types next replaces the refused text.
    selectWholeText(m_pending);
}

void Form::onFocusChanged(QWidget *old, QWidget *now)
{
    // A message box that took the focus (a refusal told) ends a typed run.
    if (ownsControl(old) || ownsControl(now))
        m_refusedRun = nullptr;
    if (!ownsControl(now))
        return;
    // A box that takes nothing never holds the focus: given it by code (a
    // check sending the user on), it passes it on to the next control that
    // takes input, or gives it back where it was.
    if (isClosedToFocus(ownerOfPart(now))) {
        passFocusOver(old, now);
        return;
    }
    m_refusedTarget = nullptr;
    if (now != m_pending && !m_pending.isNull() && !allowFocusMove(now)) {
        keepFocusOnPending();
        m_refusedTarget = now;
        return;
    }
    if (m_pending.isNull() && causesValidation(now))
        m_pending = now;
    guardTextInput(now); // a control added after the screen was shown
    trackTypedEdits(now);
    // A control reached by a key inside a scrolled part comes into view.
    for (QWidget *p = now->parentWidget(); p && p != this; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(now);

    // The focus display. The focus coming back to the control painted last
    // (from a message box or a list's drop-down) finds it painted already:
    // the colour to give back stays the one it had before.
    if (m_focusDisplay && m_painted != now) {
        if (m_painted && ownsControl(m_painted))
            setBackColor(m_painted, m_previousBackColor);
        m_painted = nullptr;
        if (isInputControl(now)) {
            m_previousBackColor = backColor(now);
            m_painted = now;
        }
    }
    if (m_painted) {
        const QString caption = tagCaption(now);
        now->setToolTip(caption.isEmpty() ? QString() : QStringLiteral("Enter ") + caption);
        setBackColor(now, focusColor());
    }
    runLostFocus(old);
}

void Form::passOnFromClosedFocus(QWidget *box)
{
    if (!isClosedToFocus(box) || !holdsFocus(box))
        return;
    // Once what closed it is done (a look-up that locks the key box it ran
    // from moves the focus on itself), the focus goes on as by Tab.
    QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(box)] {
        if (box && isClosedToFocus(box) && holdsFocus(box))
            focusNext();
    });
}

void Form::runLostFocus(QWidget *old)
{
    if (!ownsControl(old) || old == m_passedOver)
        return;
    if (const auto lost = m_lostFocusHandlers.value(old))
        guard("lost focus", old, lost);
}

void Form::passFocusOver(QWidget *old, QWidget *closed)
{
    QWidget *on = nextFocusTarget(true);
    if (!on && ownsControl(old) && old->isVisible() && old->isEnabled())
        on = old;
    if (!on) {
        // Nothing on the screen takes input: the screen holds the focus.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    {
        const QScopedValueRollback<QPointer<QWidget>> passing(m_passedOver, closed);
        on->setFocus(Qt::TabFocusReason);
    }
    if (old != QApplication::focusWidget())
        runLostFocus(old);
}

void Form::refreshFocusDisplay()
{
    if (m_painted && m_painted == QApplication::focusWidget() && backColor(m_painted) != focusColor())
        setBackColor(m_painted, focusColor());
}

QWidget *Form::nextFocusTarget(bool forward) const
{
    QWidget *start = QApplication::focusWidget();
    if (!ownsControl(start))
        return nullptr;
    QWidget *w = start;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (ownsControl(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy())
            return w;
    } while (w && w != start);
    return nullptr;
}

void Form::focusNext()
{
    if (!ownsControl(QApplication::focusWidget()) || tabOn(true))
        return;
    if (QWidget *target = nextFocusTarget(true))
        target->setFocus(Qt::TabFocusReason);
}

void Form::sendTab()
{
    QTimer::singleShot(0, this, &Form::focusNext);
}

} // namespace ui
