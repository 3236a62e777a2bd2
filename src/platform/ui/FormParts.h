// The forms layer's own helpers, shared by the files the screen base class
// is split over (Form*.cpp); nothing outside platform/ui includes this.
#pragma once

#include "platform/ui/Form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace ui::parts {

// Whether a key belongs to the control's own editing: Delete and Insert,
// and a key held with Ctrl (copy, cut, undo; Ctrl with Alt is AltGr on some
// keyboards, which types characters).
inline bool isEditingKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Insert ||
           ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier));
}

// The character code a key handler sees for a key event; 0 for keys that
// type no character (arrows, function keys) and for the editing keys, whose
// text on X11 is a control character (Delete U+007F, Ctrl+C U+0003).
inline int keyAsciiOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyReturn;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return kKeyTab;
    case Qt::Key_Backspace:
        return kKeyBack;
    case Qt::Key_Escape:
        return kKeyEscape;
    default:
        break;
    }
    if (isEditingKey(event))
        return 0;
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127)
        return text.at(0).unicode();
    return 0;
}

// Alt with a letter or a digit (not AltGr, which types characters): the key
// of a button's underlined letter.
inline bool isButtonKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return modifiers == Qt::AltModifier &&
           ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

// Whether the control, or a part of it, has the keyboard focus.
inline bool holdsFocus(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control->hasFocus() || (focus && control->isAncestorOf(focus));
}

// The box of a control that takes text: a text box, or the edit part of a list.
inline QLineEdit *editOf(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// The text area whose viewport (or which) an event reached.
inline QPlainTextEdit *areaOf(QObject *watched)
{
    if (auto *area = qobject_cast<QPlainTextEdit *>(watched))
        return area;
    auto *area = qobject_cast<QPlainTextEdit *>(watched ? watched->parent() : nullptr);
    return area && area->viewport() == watched ? area : nullptr;
}

// The control whose rules govern a box: the list whose edit part it is, or the box itself.
inline QWidget *controlOf(QLineEdit *edit)
{
    if (auto *combo = qobject_cast<QComboBox *>(edit->parentWidget()); combo && combo->lineEdit() == edit)
        return combo;
    return edit;
}

// The control a part belongs to (a list's or a spin box's edit part), or the control itself.
inline QWidget *ownerOfPart(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    return parent && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)) ? parent
                                                                                                     : w;
}

// How many boxes the message service has shown so far, scripted ones
// included: notices (a box with OK alone), warnings (a box with OK alone and
// the exclamation or the critical sign: something to mend before going on)
// and questions (any other box, and the input box). The counts tell whether
// a step told, warned or asked anything.
struct ShownCount
{
    quint64 notices = 0;
    quint64 warnings = 0;
    quint64 questions = 0;
};
ShownCount shownSoFar();

// The push button a click was moving the focus to when the check of the
// control left told a notice, warned of nothing, asked nothing and changed
// no value of the screen: the notice's box took the click's release, so the
// press clicks the button itself once the notice is answered. Set for one
// turn of the event loop; nullptr forgets it (a Tab carries no press).
void pressAfterNotice(QWidget *button);
// Whether the press of a control is that click: a press of the left button
// clicks the button now (once, whether the box let the release through or
// not) and is taken. Another button's press is no click: it goes to the
// control as it came. Forgotten once asked.
bool clicksAfterNotice(QObject *pressed, const QMouseEvent *press);

} // namespace ui::parts
