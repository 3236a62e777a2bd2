// The forms layer: keys. Every key typed into a screen's controls passes the
// screen's key preview and the control's own filter; a character refused is
// told with what the box takes; a button's key presses its button.
#include "platform/ui/BoxCaption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormParts.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextEdit>

namespace ui {

using namespace parts;

namespace {
// The screen whose key handlers are running: a refusal aloud reaches it.
Form *gHandlingForm = nullptr;

// The keys of an undo and of a redo: the platform's own, and Ctrl+Z, Ctrl+Y
// and Ctrl+Shift+Z whatever the platform takes them for.
bool isUndoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) ||
           event->matches(QKeySequence::Undo);
}

bool isRedoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           event->matches(QKeySequence::Redo);
}

bool isEnterKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A one-character box already holding its character: what is typed next
// replaces it rather than being dropped.
QLineEdit *fullOneCharacterBox(QWidget *control)
{
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (edit && edit->maxLength() == 1 && edit->text().size() == 1 && !edit->hasSelectedText())
        return edit;
    return nullptr;
}

// Whether typing into the control would put text into it: a box, the edit
// part of a list or a text area that is open (keys refused in a list, a
// button or a closed box change nothing, and are not told).
bool takesText(QWidget *control)
{
    if (QLineEdit *edit = editOf(control))
        return !isClosed(edit);
    return (qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control)) &&
           !isClosed(control);
}

// Whether a key would change the text of the box it is typed into: a
// character, BackSpace, a line break in a text area, or a key that deletes,
// cuts, pastes, undoes or redoes.
bool editsText(const QKeyEvent *event, int code, const QWidget *receiver)
{
    if (code >= kKeySpace || code == kKeyBack)
        return true;
    if (code == kKeyReturn)
        return qobject_cast<const QPlainTextEdit *>(receiver) != nullptr;
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Delete, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Backspace,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine})
        if (event->matches(key))
            return true;
    return isUndoKey(event) || isRedoKey(event);
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

QWidget *keyControl()
{
    return gHandlingForm ? gHandlingForm->judgedControl() : QApplication::focusWidget();
}

void refuseKey(int &keyAscii, const QString &takes)
{
    if (gHandlingForm)
        gHandlingForm->refuseKey(keyAscii, takes);
    else
        keyAscii = 0;
}

QString boxCaption(const QWidget *control)
{
    const QString caption = captionOf(control);
    return caption.isEmpty() ? QStringLiteral("This box") : caption;
}

QString namedRefusal(const QWidget *box, const QString &refusal)
{
    const QString caption = captionOf(box);
    return caption.isEmpty() ? refusal : caption + QStringLiteral(": ") + refusal;
}

QString captionOf(const QWidget *control)
{
    if (!control)
        return {};
    if (const QString caption = tagCaption(control).trimmed(); !caption.isEmpty())
        return caption;
    if (const QString name = control->accessibleName().trimmed(); !name.isEmpty())
        return name;
    if (const QWidget *screen = control->window())
        for (const QLabel *label : screen->findChildren<QLabel *>())
            if (label->buddy() == control) {
                // "Seating Capacity>=", "&Owner Name:": the name without its signs.
                QString text = label->text();
                text.remove(QLatin1Char('&'));
                while (!text.isEmpty() && QStringLiteral(": <=>").contains(text.back()))
                    text.chop(1);
                if (!text.trimmed().isEmpty())
                    return text.trimmed();
            }
    return {};
}

QString characterName(QChar c)
{
    switch (c.unicode()) {
    case ' ':
        return QStringLiteral("the blank");
    case '.':
        return QStringLiteral("the full stop");
    case '\'':
        return QStringLiteral("the apostrophe");
    case '"':
        return QStringLiteral("the quotation mark");
    case '\t':
        return QStringLiteral("a tab");
    case '\n':
    case '\r':
        return QStringLiteral("a line break");
    default:
        break;
    }
    if (c.unicode() < 32 || c.unicode() == 127)
        return QStringLiteral("a control character");
    const QString quoted = QLatin1Char('"') + c + QLatin1Char('"');
    if (c.isDigit())
        return QStringLiteral("the digit ") + quoted;
    if (c.isLetter())
        return QStringLiteral("the letter ") + quoted;
    return QStringLiteral("the sign ") + quoted;
}

bool Form::runKeyHandlers(QWidget *control, int &keyAscii)
{
    const QScopedValueRollback<Form *> handlingForm(gHandlingForm, this);
    const bool ok = guard("key", control, [&] {
        keyPress(keyAscii);
        // Tab belongs to the screen's navigation: a control's own filter never sees it.
        const auto filter = m_keyFilters.value(control);
        if (keyAscii != 0 && keyAscii != kKeyTab && filter)
            filter(keyAscii);
    });
    if (!ok)
        keyAscii = 0;
    return ok;
}

QWidget *Form::judgedControl() const
{
    if (m_pasteControl)
        return const_cast<QWidget *>(m_pasteControl);
    if (m_handling)
        return const_cast<QWidget *>(m_handling);
    return QApplication::focusWidget();
}

int Form::filterCharacter(QWidget *control, int keyAscii, const QString &textSoFar, int caret, bool *failed)
{
    const QScopedValueRollback<const QWidget *> pasteControl(m_pasteControl, control);
    const QScopedValueRollback pasteText(m_pasteText, textSoFar);
    const QScopedValueRollback pasteCaret(m_pasteCaret, caret);
    const QScopedValueRollback typed(m_typedCharacter, keyAscii);
    int code = keyAscii;
    const bool ok = runKeyHandlers(control, code);
    if (failed)
        *failed = !ok;
    return code;
}

QString Form::refusalMessage(const QWidget *control, const Refusal &refusal, bool pasted) const
{
    const QString what = characterName(refusal.character);
    if (refusal.takes.isEmpty())
        return pasted
                   ? QStringLiteral("%1 does not take %2, and the text pasted holds it. Nothing was pasted.")
                         .arg(boxCaption(control), what)
                   : QStringLiteral("%1 does not take %2.").arg(boxCaption(control), what);
    return pasted
               ? QStringLiteral("%1: the text pasted holds %2. Nothing was pasted.").arg(refusal.takes, what)
               : QStringLiteral("%1: %2 was not taken.").arg(refusal.takes, what);
}

void Form::refuseKey(int &keyAscii, const QString &takes)
{
    const QChar refused(m_typedCharacter > 0 ? m_typedCharacter : keyAscii);
    keyAscii = 0;
    if (m_pasteControl) {
        if (!m_pasteRefusal)
            m_pasteRefusal = Refusal{refused, takes};
        return;
    }
    m_refusedAloud = true;
    QWidget *field = judgedControl();
    if (!takesText(field))
        return;
    tellTypedRefusal(field, refusalMessage(field, Refusal{refused, takes}, false));
}

void Form::tellTypedRefusal(QWidget *box, const QString &message)
{
    m_refusedRun = box;
    // The characters typed on after the refused one reach the message while
    // it is open: they neither close it (a blank would press its button) nor
    // go into the box once it is closed.
    const QScopedValueRollback telling(m_tellingTypedRefusal, true);
    information(message);
}

bool Form::refuseIfFull(QWidget *receiver, int code)
{
    QLineEdit *edit = editOf(receiver);
    QWidget *control = edit ? controlOf(edit) : receiver;
    // (A closed box never gets here: the key stopped at the door.)
    if (edit) {
        if (!edit->inputMask().isEmpty())
            return refuseInMask(edit, control, code);
        if (edit->hasSelectedText() || edit->text().size() < edit->maxLength())
            return false;
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(receiver)) {
        const QTextCursor cursor = area->textCursor();
        if (maxLength(area) <= 0 ||
            area->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart()) < maxLength(area))
            return false;
    } else {
        return false;
    }
    tellTypedRefusal(receiver, QStringLiteral("%1 takes at most %2 characters: %3 was not taken.")
                                   .arg(boxCaption(control), QString::number(maxLength(control)),
                                        characterName(QChar(code))));
    return true;
}

bool Form::refuseInMask(QLineEdit *edit, QWidget *control, int code)
{
    // Typed over a selection, the character goes into its first place; a
    // sign of the mask typed moves the caret past that sign.
    const QChar typed(code);
    const QList<MaskPlace> places = maskPlaces(edit);
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // The sign the caret was just moved past, typed as a date is written.
    if (from > 0 && from <= places.size() && !places.at(from - 1).filled() &&
        places.at(from - 1).sign == typed)
        return false;
    qsizetype place = from;
    while (place < places.size() && !places.at(place).filled()) {
        if (places.at(place).sign == typed)
            return false;
        ++place;
    }
    QString message;
    if (place >= places.size()) {
        message = QStringLiteral("%1 takes at most %2 characters: %3 was not taken.")
                      .arg(boxCaption(control), QString::number(maxLength(edit)), characterName(typed));
    } else {
        for (qsizetype i = place; i < places.size(); ++i)
            if (places.at(i).filled() ? maskPlaceTakes(places.at(i).rule, typed) : places.at(i).sign == typed)
                return false;
        message = refusalMessage(control,
                                 Refusal{typed, boxCaption(control) + QStringLiteral(" takes ") +
                                                    maskPlaceTakes(places.at(place).rule) +
                                                    QStringLiteral(" only")},
                                 false);
    }
    tellTypedRefusal(control, message);
    return true;
}

bool Form::pressButtonOfKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return true;
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->window() != this || !button->isVisible() || !button->isEnabled() ||
            QKeySequence::mnemonic(button->text()) != key)
            continue;
        // As the shortcut would: the control left is checked first.
        if (!handleFocusRequest(button) && !pressIsHeld(button))
            button->animateClick();
        return true;
    }
    return true;
}

bool Form::handleKeyPress(QWidget *receiver, QKeyEvent *event)
{
    const int original = keyAsciiOf(event);
    if (original == kKeyEscape) {
        pressCancel();
        return true;
    }
    // A focused button takes Enter as its click, before the screen's key
    // preview can make a Tab of it.
    if (auto *button = qobject_cast<QPushButton *>(receiver); button && isEnterKey(event)) {
        if (!event->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
    // Ctrl+A is no character a key filter knows: it selects the box's text.
    if (event->matches(QKeySequence::SelectAll) && selectWholeText(receiver))
        return true;
    // A key that would change a box's text reaches it only through the door
    // every way text arrives passes: a box the screen closed takes none.
    const bool textBox = editOf(receiver) || qobject_cast<QPlainTextEdit *>(receiver);
    if (textBox && editsText(event, original, receiver) && !textArrives(receiver, TextRoute::Key))
        return true;
    // The paste key is no character a key filter knows: what it pastes
    // passes them as any paste does.
    if (textBox && event->matches(QKeySequence::Paste)) {
        m_refusedRun = nullptr;
        textArrives(receiver, TextRoute::Paste, QGuiApplication::clipboard()->text());
        return true;
    }
    // An undo or a redo brings back a text the box held: no filter judges it
    // again. Ctrl+Y and Ctrl+Shift+Z both redo, whatever the platform's own.
    if (const bool redo = isRedoKey(event); textBox && (redo || isUndoKey(event))) {
        m_refusedRun = nullptr;
        textArrives(receiver, redo ? TextRoute::Redo : TextRoute::Undo);
        return true;
    }
    // What is typed straight after a character refused aloud goes with it.
    if (m_refusedRun && m_refusedRun == receiver && original >= kKeySpace)
        return true;
    if (original < kKeySpace && !isModifierKey(event->key()))
        m_refusedRun = nullptr;
    const QScopedValueRollback<const QWidget *> handling(m_handling, receiver);
    int code = original;
    if (code != 0) {
        const QScopedValueRollback refusedAloud(m_refusedAloud, false);
        const QScopedValueRollback typed(m_typedCharacter, original);
        const bool handled = runKeyHandlers(receiver, code);
        if (code == 0) {
            // A character a handler dropped without a word is told all the same.
            if (handled && original >= kKeySpace && !m_refusedAloud && takesText(receiver)) {
                guard("key", receiver, [&] {
                    tellTypedRefusal(receiver,
                                     refusalMessage(receiver, Refusal{QChar(original), QString()}, false));
                });
            }
            return true;
        }
    }
    // A line break typed into a text area counts as one of its characters.
    if (code >= kKeySpace || (code == kKeyReturn && qobject_cast<QPlainTextEdit *>(receiver))) {
        if (QLineEdit *full = fullOneCharacterBox(receiver))
            full->selectAll();
        else if (refuseIfFull(receiver, original))
            return true;
    }
    // Text areas tell no typed edit apart from a change by code: their keys do.
    if ((code >= kKeySpace || code == kKeyBack || code == kKeyReturn) &&
        (qobject_cast<QTextEdit *>(receiver) || qobject_cast<QPlainTextEdit *>(receiver)))
        typedBy(true, receiver);
    if (code == kKeyTab)
        return tabOn(event->key() != Qt::Key_Backtab && !(event->modifiers() & Qt::ShiftModifier));
    if (code != original) {
        // The handler replaced the key: the control gets the new character instead.
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(QChar(code)));
        const QScopedValueRollback replaying(m_replaying, true);
        QApplication::sendEvent(receiver, &replaced);
        return true;
    }
    return false;
}

} // namespace ui
