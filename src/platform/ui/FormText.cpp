// The forms layer: text arriving in a box, by every way it comes (a paste by
// key or menu, the middle button, a drop, an undo or a redo), judged by the
// box it lands in as a whole, with masks and lengths; a box the screen
// closed takes nothing by any of them.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormParts.h"
#include "platform/ui/MessageBox.h"

#include "platform/runtime/Dates.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace ui {

using namespace parts;

namespace {
// The form of a date a masked box of a date's shape shows ("dd/MM/yyyy" for
// "99/99/9999"); empty for any other mask.
QString maskDateForm(const QList<MaskPlace> &places)
{
    static const char *const kShape = "dd-MM-yyyy";
    if (places.size() != 10)
        return {};
    QString form;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const bool sign = kShape[i] == '-';
        const MaskPlace &place = places.at(i);
        if (sign ? place.filled() || place.sign != places.at(2).sign
                 : place.rule != QLatin1Char('9') && place.rule != QLatin1Char('0'))
            return {};
        form += sign ? place.sign : QLatin1Char(kShape[i]);
    }
    return form;
}

// The character a masked box shows in a place not yet filled.
QChar maskBlank(const QLineEdit *edit)
{
    const QString blank = edit->inputMask().section(QLatin1Char(';'), 1, 1);
    return blank.isEmpty() ? QLatin1Char(' ') : blank.at(0);
}

// The characters the user filled in of a masked box's shown text: its
// places, without the mask's signs and blanks.
QString filledOf(const QString &shown, const QList<MaskPlace> &places, QChar blank)
{
    QString filled;
    for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i)
        if (places.at(i).filled() && shown.at(i) != blank)
            filled += shown.at(i);
    return filled;
}

// A text copied as a line or a cell ends in a line break that is no part of it.
QString withoutClosingLineBreak(QString text)
{
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// The commands of a box's own menu that the screen does itself.
enum class MenuCommand { Paste, Undo, Redo, Other };

MenuCommand menuCommand(const QAction *action)
{
    const QString name = action->objectName();
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    if (name == QLatin1String("edit-paste") || text == QLineEdit::tr("&Paste"))
        return MenuCommand::Paste;
    if (name == QLatin1String("edit-undo") || text == QLineEdit::tr("&Undo"))
        return MenuCommand::Undo;
    if (name == QLatin1String("edit-redo") || text == QLineEdit::tr("&Redo"))
        return MenuCommand::Redo;
    return MenuCommand::Other;
}

// The middle button's text on a platform without a selection (none until
// code gives one).
std::optional<QString> gMiddleButtonStandIn;

// Whether the middle button pastes here: the platform has a selection, or
// code gave the stand-in a text.
bool middleButtonPastes()
{
    return QGuiApplication::clipboard()->supportsSelection() || gMiddleButtonStandIn.has_value();
}

} // namespace

QString middleButtonText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        return clipboard->text(QClipboard::Selection);
    return gMiddleButtonStandIn.value_or(QString());
}

void setMiddleButtonText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    else
        gMiddleButtonStandIn = text;
}

// Runs the characters a change inserts into a text box through the screen's
// key handlers, as though each had been typed: a paste, a drop or a menu
// command gets no character past a filter that typing would not. A masked
// box is judged by the characters put into its places, never by the signs
// and blanks of its mask. What the box would insert by its own editing
// (a way in that no handler of the screen saw) passes the door of
// textArrives too, so that a closed box takes nothing by it either; what
// it deletes (code clearing it) is no arrival.
class Form::InputGuard : public QValidator
{
public:
    InputGuard(Form *form, QLineEdit *edit, QWidget *control)
        : QValidator(edit), m_form(form), m_edit(edit), m_control(control),
          m_last(edit->inputMask().isEmpty() ? edit->text() : edit->displayText())
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // Text set by code is taken as it is; only the user's edits are filtered.
        if (!m_edit->isModified())
            return taken(input);
        const QString &old = m_last;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old.at(prefix) == input.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old.at(old.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        if (!m_edit->inputMask().isEmpty())
            return validateMasked(input, prefix, input.size() - suffix);
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        // A text the box held that an undo brings back is taken as it is too.
        if (inserted.isEmpty() || m_form->restoringHeldText())
            return taken(input);
        if (!m_form->textArrives(m_control, TextRoute::Key))
            return Invalid;
        const QString head = old.left(prefix);
        const QString tail = old.right(suffix);
        Form::Refusal refusal;
        const std::optional<QString> accepted =
            m_form->filterInsertion(m_control, head, inserted, tail, &refusal);
        if (!accepted)
            return refused(refusal);
        input = head + *accepted + tail;
        pos = int(head.size() + accepted->size());
        return taken(input);
    }

private:
    // A masked box changes in place: the characters now in the places
    // first..end are judged; the mask's signs and blanks are none of the
    // user's.
    State validateMasked(QString &input, qsizetype first, qsizetype end) const
    {
        const QList<MaskPlace> places = maskPlaces(m_edit);
        const QChar blank = maskBlank(m_edit);
        QString typed;
        QList<qsizetype> at;
        for (qsizetype i = first; i < end && i < places.size(); ++i)
            if (places.at(i).filled() && input.at(i) != blank) {
                typed += input.at(i);
                at << i;
            }
        if (typed.isEmpty() || m_form->restoringHeldText())
            return taken(input);
        if (!m_form->textArrives(m_control, TextRoute::Key))
            return Invalid;
        Form::Refusal refusal;
        const std::optional<QString> accepted =
            m_form->filterInsertion(m_control, filledOf(input.left(first), places, blank), typed,
                                    filledOf(input.mid(end), places.mid(end), blank), &refusal);
        if (!accepted)
            return refused(refusal);
        for (qsizetype k = 0; k < at.size(); ++k)
            input[at.at(k)] = accepted->at(k);
        return taken(input);
    }
    State taken(const QString &input) const
    {
        m_last = input;
        return Acceptable;
    }
    State refused(const Form::Refusal &refusal) const
    {
        // Nothing of it goes in (the box undoes the change), and the user
        // is told why once the change is over.
        if (!refusal.failed)
            m_form->tellLater(m_form->refusalMessage(m_control, refusal, false));
        return Invalid;
    }

    Form *m_form;
    QLineEdit *m_edit;
    QWidget *m_control;
    // The text the box shows (a masked box with its signs and blanks).
    mutable QString m_last;
};

QString Form::pendingText(const QWidget *control) const
{
    if (control && control == m_pasteControl)
        return m_pasteText;
    return controlText(control);
}

int Form::pendingCaret(const QWidget *control) const
{
    if (control && control == m_pasteControl)
        return m_pasteCaret;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->cursorPosition();
    if (auto *combo = qobject_cast<const QComboBox *>(control); combo && combo->lineEdit())
        return combo->lineEdit()->cursorPosition();
    return 0;
}

std::optional<QString> Form::filterInsertion(QWidget *control, const QString &head, const QString &inserted,
                                             const QString &tail, Refusal *refusal)
{
    const QScopedValueRollback<std::optional<Refusal>> pasteRefusal(m_pasteRefusal, std::nullopt);
    QString accepted;
    for (const QChar c : inserted) {
        // A control character (a tab, a line break) is no character of a
        // box: dropped, it would join what stands on either side of it.
        bool failed = false;
        const int code = c.unicode() < kKeySpace || c.unicode() == 127
                             ? 0
                             : filterCharacter(control, c.unicode(), head + accepted + tail,
                                               int(head.size() + accepted.size()), &failed);
        if (code <= 0) {
            if (refusal)
                *refusal = Refusal{c, m_pasteRefusal ? m_pasteRefusal->takes : QString(), failed};
            return std::nullopt;
        }
        accepted += QChar(code);
    }
    return accepted;
}

QString Form::tooLongMessage(const QWidget *control, int most, qsizetype pasted, qsizetype held)
{
    const QString tooLong =
        QStringLiteral("The text pasted is too long: %1 takes at most %2 characters, and ")
            .arg(boxCaption(control), QString::number(most));
    return held == 0 ? tooLong + QStringLiteral("%1 were pasted. Nothing was pasted.").arg(pasted)
                     : tooLong + QStringLiteral("%1 were pasted beside the %2 it holds. Nothing was pasted.")
                                     .arg(pasted)
                                     .arg(held);
}

std::optional<QString> Form::insertion(QLineEdit *edit, const QString &text, int start, int end)
{
    QWidget *control = controlOf(edit);
    const QString pasted = withoutClosingLineBreak(text);
    const QString head = edit->text().left(start);
    const QString tail = edit->text().mid(end);
    Refusal refusal;
    const std::optional<QString> accepted = filterInsertion(control, head, pasted, tail, &refusal);
    QString message;
    if (!accepted) {
        if (refusal.failed)
            return std::nullopt;
        message = refusalMessage(control, refusal, true);
    } else if (head.size() + accepted->size() + tail.size() > edit->maxLength()) {
        message = tooLongMessage(control, edit->maxLength(), pasted.size(), head.size() + tail.size());
    }
    if (message.isEmpty())
        return accepted;
    guard("paste", control, [&] { information(message); });
    return std::nullopt;
}

bool Form::putText(QWidget *box, const QString &text, std::optional<QPoint> at)
{
    if (QPlainTextEdit *area = areaOf(box)) {
        const int before = area->document()->revision();
        pasteIntoArea(area, text, at ? area->cursorForPosition(*at) : area->textCursor());
        return area->document()->revision() != before;
    }
    QLineEdit *edit = editOf(box);
    if (!edit)
        return false;
    int start = edit->cursorPosition();
    int end = start;
    if (at) {
        start = end = edit->cursorPositionAt(*at);
        // Dropped into a masked box where nothing is filled before it, the
        // text goes in from the first place, as typing would.
        if (!edit->inputMask().isEmpty() &&
            filledOf(edit->displayText().left(start), maskPlaces(edit), maskBlank(edit)).isEmpty())
            start = end = 0;
    } else if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = start + int(edit->selectedText().size());
    }
    // What goes in is what passed the filters: the box itself would cut the
    // raw text at its length before filtering it.
    const std::optional<QString> accepted = edit->inputMask().isEmpty()
                                                ? insertion(edit, text, start, end)
                                                : maskedInsertion(edit, text, start, end);
    if (!accepted)
        return false;
    if (end > start)
        edit->setSelection(start, end - start);
    else
        edit->setCursorPosition(start);
    edit->insert(*accepted);
    return true;
}

std::optional<QString> Form::maskedInsertion(QLineEdit *edit, const QString &text, int start, int end)
{
    QWidget *control = controlOf(edit);
    const QList<MaskPlace> places = maskPlaces(edit);
    const QChar blank = maskBlank(edit);
    const QString shown = edit->displayText();
    const QString pasted = withoutClosingLineBreak(text);
    // The characters for the mask's places: a whole date pasted at the start
    // of a date box in any form the box's check takes ("15-Dec-2026",
    // "15.12.2026"), else what was pasted without the mask's own signs.
    QString typed;
    const QString dateForm = maskDateForm(places);
    const qsizetype firstPlace =
        std::find_if(places.cbegin(), places.cend(), [](const MaskPlace &p) { return p.filled(); }) -
        places.cbegin();
    QString source = pasted;
    if (const auto date = rt::parseDate(pasted); date && !dateForm.isEmpty() && start <= firstPlace)
        source = date->toString(dateForm);
    for (const QChar c : source)
        if (std::none_of(places.cbegin(), places.cend(), [c](const MaskPlace &p) { return p.sign == c; }))
            typed += c;
    QList<qsizetype> at;
    for (qsizetype i = start; i < places.size() && at.size() < typed.size(); ++i)
        if (places.at(i).filled())
            at << i;
    const QString held = filledOf(shown.left(start), places, blank);
    QString message;
    Refusal refusal;
    std::optional<QString> accepted;
    if (at.size() < typed.size()) {
        message = tooLongMessage(control, maxLength(edit), typed.size(), held.size());
    } else {
        for (qsizetype k = 0; k < typed.size() && !refusal.character.unicode(); ++k)
            if (!maskPlaceTakes(places.at(at.at(k)).rule, typed.at(k)))
                refusal = Refusal{typed.at(k), boxCaption(control) + QStringLiteral(" takes ") +
                                                   maskPlaceTakes(places.at(at.at(k)).rule) +
                                                   QStringLiteral(" only")};
        if (!refusal.character.unicode())
            accepted = filterInsertion(control, held, typed, filledOf(shown.mid(end), places.mid(end), blank),
                                       &refusal);
        if (!accepted && !refusal.failed)
            message = refusalMessage(control, refusal, true);
    }
    if (!accepted) {
        if (!message.isEmpty())
            guard("paste", control, [&] { information(message); });
        return std::nullopt;
    }
    // As the mask shows it, from the first place filled to the last.
    QString shaped;
    for (qsizetype i = start, k = 0; k < accepted->size(); ++i)
        shaped += places.at(i).filled() ? accepted->at(k++) : places.at(i).sign;
    return shaped;
}

void Form::pasteIntoArea(QPlainTextEdit *area, const QString &text, QTextCursor cursor)
{
    const QString all = area->toPlainText();
    const QString head = all.left(cursor.selectionStart());
    const QString tail = all.mid(cursor.selectionEnd());
    // Line by line: a line break of the text pasted stays a line break of
    // the area, each line passes the key handlers as though typed.
    QString pasted = withoutClosingLineBreak(text);
    pasted.remove(QLatin1Char('\r'));
    QString accepted;
    const QStringList lines = pasted.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Refusal refusal;
        const std::optional<QString> line =
            filterInsertion(area, head + accepted, lines.at(i), tail, &refusal);
        if (!line) {
            if (!refusal.failed)
                guard("paste", area, [&] { information(refusalMessage(area, refusal, true)); });
            return;
        }
        accepted += *line;
        if (i + 1 < lines.size())
            accepted += QLatin1Char('\n');
    }
    if (const int most = maxLength(area); most > 0 && head.size() + accepted.size() + tail.size() > most) {
        guard("paste", area,
              [&] { information(tooLongMessage(area, most, pasted.size(), head.size() + tail.size())); });
        return;
    }
    cursor.insertText(accepted);
    area->setTextCursor(cursor);
    typedBy(true, area);
}

void Form::undoOrRedo(QWidget *box, bool redo)
{
    if (auto *area = qobject_cast<QPlainTextEdit *>(box)) {
        if (redo)
            area->redo();
        else
            area->undo();
        typedBy(true, area);
        return;
    }
    QLineEdit *edit = editOf(box);
    if (!edit)
        return;
    const QScopedValueRollback restoring(m_restoring, true);
    if (redo)
        edit->redo();
    else
        edit->undo();
}

bool Form::showContextMenu(QLineEdit *edit, const QPoint &where)
{
    // The box's own menu, but its Paste, Undo and Redo come in through the
    // same door as the keys (a closed box offers none of them).
    QMenu *menu = edit->createStandardContextMenu();
    if (!menu)
        return false;
    const QPointer<QLineEdit> box(edit);
    for (QAction *action : menu->actions()) {
        const MenuCommand command = menuCommand(action);
        if (command == MenuCommand::Other)
            continue;
        const TextRoute route = command == MenuCommand::Paste  ? TextRoute::MenuPaste
                                : command == MenuCommand::Redo ? TextRoute::Redo
                                                               : TextRoute::Undo;
        if (isClosed(edit))
            action->setEnabled(false);
        disconnect(action, &QAction::triggered, edit, nullptr);
        connect(action, &QAction::triggered, this, [this, box, route] {
            if (box)
                textArrives(box, route,
                            route == TextRoute::MenuPaste ? QGuiApplication::clipboard()->text() : QString());
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    return true;
}

bool Form::showContextMenu(QPlainTextEdit *area, const QPoint &where)
{
    // The area's own menu, its Paste through the same door as the keys.
    QMenu *menu = area->createStandardContextMenu(area->viewport()->mapFromGlobal(where));
    if (!menu)
        return false;
    const QPointer<QPlainTextEdit> box(area);
    for (QAction *action : menu->actions()) {
        if (menuCommand(action) != MenuCommand::Paste)
            continue;
        // In place of the area's own, which pastes past the handlers.
        auto *paste = new QAction(action->text(), menu);
        paste->setEnabled(action->isEnabled() && !isClosed(area));
        menu->insertAction(action, paste);
        action->setVisible(false);
        connect(paste, &QAction::triggered, this, [this, box] {
            if (box)
                textArrives(box, TextRoute::MenuPaste, QGuiApplication::clipboard()->text());
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    return true;
}

bool Form::textArrives(QWidget *box, TextRoute route, const QString &text, std::optional<QPoint> at)
{
    // The door: the box a text area's viewport, or a list's edit part,
    // stands for is asked.
    QWidget *target = box;
    if (QPlainTextEdit *area = areaOf(box))
        target = area;
    else if (QLineEdit *edit = editOf(box))
        target = edit;
    if (isClosed(target))
        return false;
    switch (route) {
    case TextRoute::Key:
    case TextRoute::DragOver:
        return true;
    case TextRoute::Undo:
    case TextRoute::Redo:
        undoOrRedo(target, route == TextRoute::Redo);
        return true;
    case TextRoute::MiddleButton:
        // Where it is released, not over what the box had selected.
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->deselect();
        break;
    case TextRoute::Paste:
    case TextRoute::MenuPaste:
    case TextRoute::Drop:
        break;
    }
    return putText(box, text, at);
}

bool Form::middleButtonReleased(QObject *watched, QMouseEvent *event)
{
    // The middle button pastes the selection where it is released, judged
    // by the box it lands in as any paste (not where the press that brought
    // it was refused the focus).
    if (event->button() != Qt::MiddleButton || !ownsControl(watched) ||
        !(qobject_cast<QLineEdit *>(watched) || areaOf(watched)) || !middleButtonPastes())
        return false;
    auto *box = static_cast<QWidget *>(watched);
    const QPoint at = event->position().toPoint();
    if (box->rect().contains(at) &&
        !(m_refusedTarget && (box == m_refusedTarget || m_refusedTarget->isAncestorOf(box))))
        textArrives(box, TextRoute::MiddleButton, middleButtonText(), at);
    return true;
}

bool Form::textDragged(QObject *watched, QDropEvent *event)
{
    if (!(qobject_cast<QLineEdit *>(watched) || areaOf(watched)) || !ownsControl(watched))
        return false;
    auto *box = static_cast<QWidget *>(watched);
    // A closed box shows the pointer it takes no drop, and takes none.
    if (!textArrives(box, TextRoute::DragOver)) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    // Text dragged in from elsewhere goes in where it is dropped, judged by
    // the box it lands in as a paste into it, whatever box has the focus
    // (text moved within the box keeps its length, and is the box's own).
    QPlainTextEdit *area = areaOf(watched);
    const QObject *source = event->source();
    if (source == box || (area && (source == area || source == area->viewport())) ||
        !event->mimeData()->hasText())
        return false;
    if (textArrives(box, TextRoute::Drop, event->mimeData()->text(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
    return true;
}

bool Form::contextMenuAsked(QObject *watched, QContextMenuEvent *event)
{
    if (!ownsControl(watched))
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    QPlainTextEdit *area = edit ? nullptr : areaOf(watched);
    // A disabled box, as the platform's own, has no menu.
    if ((edit && !edit->isEnabled()) || (area && !area->isEnabled()))
        return true;
    if (edit)
        return showContextMenu(edit, event->globalPos());
    if (area)
        return showContextMenu(area, event->globalPos());
    return false;
}

void Form::guardTextInput()
{
    for (QWidget *control : controls(this))
        guardTextInput(control);
}

void Form::guardTextInput(QWidget *control)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    if (edit && !edit->validator())
        edit->setValidator(new InputGuard(this, edit, control));
}

} // namespace ui
