/*
 * Shows message boxes, questions and input boxes, or answers them from a script. Both message()
 * and inputBox() first refuse under the write lock, then close progress windows, count what is
 * asked, and only then choose between the script and a real dialog. The convenience functions all
 * go through message(), so those steps hold for them too. The script pointer and the counts are
 * shared by the whole file and have no locking of their own.
 */
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormParts.h"

#include "platform/runtime/Error.h"
#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace ui {

namespace {
// The innermost live script, not owned; null means real dialogs are shown.
ScriptedMessages *gScript = nullptr;
parts::ShownCount gShown;

// A box waiting for the user while a writer holds the office's write lock
// would stop every other workstation's writers meanwhile: refused as the
// fault it is, which also rolls the writer back.
void refuseUnderWriteLock(const QString &text)
{
    // Throwing comes before anything is counted, recorded or taken from a script, so a refused
    // message leaves no trace in them.
    if (qv::writeLockHeld())
        throw qv::Error(
            QStringLiteral("A message cannot be shown while the office's data is being written:\n\n") + text);
}

QWidget *dialogParent()
{
    // An open modal dialog comes first, so that a box raised from it lies over it and not over a
    // window it blocks. The result is null when the application has no active window.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A box ends by giving the activation back to the window it was shown over.
// A window manager does that itself; on a display without one it would go
// nowhere, and the screen would then take keys without its own key handling
// and without its buttons' keys until it was clicked.
void giveBackActivation(const QPointer<QWidget> &window)
{
    // The pointer is null if the window was destroyed while the box ran its own event loop.
    if (window && window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
}

QMessageBox::StandardButton toStandard(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// Every button without a case of its own, Ok included, comes back as Answer::Ok.
Answer fromStandard(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Ok;
    }
}

// The order matters: message() takes the first entry as the default when the caller names none, so
// YesNo falls back to Yes.
QList<Answer> buttonSet(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}
} // namespace

Answer message(const QString &text, Icon icon, Buttons buttons, std::optional<Answer> defaultAnswer,
               const QString &title)
{
    refuseUnderWriteLock(text);
    // A progress window left over the box would take its keys.
    ProgressWindow::closeAll();
    const QList<Answer> set = buttonSet(buttons);
    const Answer fallback = defaultAnswer.value_or(set.first());
    // The number of buttons decides before the icon does: a Critical box with Retry and Cancel
    // counts as a question, one with only Ok as a warning. Scripted messages are counted as well.
    ++(set.size() > 1                                        ? gShown.questions
       : icon == Icon::Exclamation || icon == Icon::Critical ? gShown.warnings
                                                             : gShown.notices);

    if (gScript) {
        Answer answer = fallback;
        // Answers are used up in the order they were given. They are not checked against the
        // buttons offered.
        if (!gScript->m_answers.isEmpty())
            answer = gScript->m_answers.takeFirst();
        gScript->m_shown.append(Message{text, title, icon, buttons, fallback, answer});
        return answer;
    }

    // exec() below handles events, which may delete the parent; the guarded pointer then turns
    // null instead of dangling.
    const QPointer<QWidget> parent = dialogParent();
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        break;
    }
    QMessageBox::StandardButtons standard;
    for (Answer a : set)
        standard |= toStandard(a);
    box.setStandardButtons(standard);
    box.setDefaultButton(toStandard(fallback));
    // Escape takes the answer that commits to least: Cancel for YesNoCancel, No for YesNo.
    // Escaping askYesNo() therefore returns false even when Yes is the default.
    if (set.contains(Answer::Cancel))
        box.setEscapeButton(toStandard(Answer::Cancel));
    else if (set.contains(Answer::No))
        box.setEscapeButton(toStandard(Answer::No));
    const int answer = box.exec();
    giveBackActivation(parent);
    return fromStandard(answer);
}

void information(const QString &text, const QString &title)
{
    message(text, Icon::Information, Buttons::Ok, std::nullopt, title);
}

void exclamation(const QString &text, const QString &title)
{
    message(text, Icon::Exclamation, Buttons::Ok, std::nullopt, title);
}

void critical(const QString &text, const QString &title)
{
    message(text, Icon::Critical, Buttons::Ok, std::nullopt, title);
}

bool askYesNo(const QString &text, bool defaultYes, const QString &title)
{
    return message(text, Icon::Question, Buttons::YesNo, defaultYes ? Answer::Yes : Answer::No, title) ==
           Answer::Yes;
}

bool askOkCancel(const QString &text, bool defaultOk, const QString &title)
{
    return message(text, Icon::Question, Buttons::OkCancel, defaultOk ? Answer::Ok : Answer::Cancel, title) ==
           Answer::Ok;
}

std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    refuseUnderWriteLock(prompt);
    ProgressWindow::closeAll();
    ++gShown.questions;
    if (gScript) {
        gScript->m_shown.append(
            Message{prompt, title, Icon::None, Buttons::OkCancel, Answer::Ok, Answer::Ok});
        // With the inputs used up, the default text comes back as if accepted. A scripted entry
        // without a value plays a cancel.
        if (gScript->m_inputs.isEmpty())
            return defaultText;
        return gScript->m_inputs.takeFirst();
    }
    bool ok = false;
    const QPointer<QWidget> parent = dialogParent();
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    giveBackActivation(parent);
    // Only the flag tells a cancel from an empty text that was accepted, as both give an empty
    // string.
    if (!ok)
        return std::nullopt;
    return text;
}

parts::ShownCount parts::shownSoFar()
{
    return gShown;
}

// The outer script is remembered before the body replaces it, so scripts can nest. They must end
// in the reverse order of their creation, or the pointer would go back to the wrong one.
ScriptedMessages::ScriptedMessages() : m_previous(gScript)
{
    gScript = this;
}

ScriptedMessages::~ScriptedMessages()
{
    gScript = m_previous;
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Message &m : m_shown)
        result.append(m.text);
    return result;
}

} // namespace ui
