#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// Message boxes, questions and input boxes. Every screen goes through these
// functions rather than QMessageBox, so that one place sets the caption and
// tests can answer the questions by script and read what was shown. None of
// them opens while a writer holds the office's write lock: asked for then,
// they throw qv::Error instead (the writer rolls back, and the guard of the
// handler shows the error once the lock is gone). A progress window still
// open is closed before a box opens, so that the box takes the keys.
namespace ui {

inline const QString kAppTitle = QStringLiteral("Quorvel");

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One message as shown, with the answer it got.
struct Message
{
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    Answer answer = Answer::Ok;
};

// Shows a message box; defaultAnswer is the button Enter chooses. Without a
// default, the first button of the set is the default.
Answer message(const QString &text, Icon icon = Icon::Information, Buttons buttons = Buttons::Ok,
               std::optional<Answer> defaultAnswer = std::nullopt, const QString &title = kAppTitle);

void information(const QString &text, const QString &title = kAppTitle);
void exclamation(const QString &text, const QString &title = kAppTitle);
void critical(const QString &text, const QString &title = kAppTitle);
// Yes/No question; true for Yes.
bool askYesNo(const QString &text, bool defaultYes = true, const QString &title = kAppTitle);
// OK/Cancel question; true for OK. Destructive questions default to Cancel.
bool askOkCancel(const QString &text, bool defaultOk = false, const QString &title = kAppTitle);

// An input box: the typed text, or no value when cancelled.
std::optional<QString> inputBox(const QString &prompt, const QString &title = kAppTitle,
                                const QString &defaultText = {});

// Test support: while a ScriptedMessages object lives, no dialog is shown:
// each message takes the next scripted answer (or its default answer when the
// script is used up) and is recorded; input boxes take the scripted texts.
class ScriptedMessages
{
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    void answer(Answer next) { m_answers.append(next); }
    void answerInput(std::optional<QString> next) { m_inputs.append(std::move(next)); }

    const QList<Message> &shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

private:
    friend Answer message(const QString &, Icon, Buttons, std::optional<Answer>, const QString &);
    friend std::optional<QString> inputBox(const QString &, const QString &, const QString &);

    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
    QList<Message> m_shown;
    ScriptedMessages *m_previous = nullptr;
};

} // namespace ui
