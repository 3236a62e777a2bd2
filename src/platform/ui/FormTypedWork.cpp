// The forms layer: typed work. What the user typed, chose or ticked since code
// last set it, and the question before it is lost.
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormParts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ShownValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace ui {

using namespace parts;

namespace {
const char *const kTracked = "qvTypedEditsTracked";

// Whether a control holds something the user could lose: text, a chosen
// entry, a tick.
bool holdsSomething(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->text().trimmed().isEmpty();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return !combo->currentText().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isChecked();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->toPlainText().trimmed().isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->toPlainText().trimmed().isEmpty();
    return false;
}

// The value a control holds, as far as typed work is told by it: a box's
// text, a list's entry, a tick (none for other controls).
QVariant typedValueOf(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && button->isCheckable())
        return button->isChecked();
    return {};
}

} // namespace

void Form::setKeyBox(QWidget *control)
{
    if (!m_keyBoxes.contains(control))
        m_keyBoxes.append(control);
}

bool Form::hasTypedEdits() const
{
    for (const QPointer<QWidget> &w : m_typed)
        if (w && w->window() == this && !m_keyBoxes.contains(w) && holdsSomething(w) && !asSet(w))
            return true;
    return false;
}

bool Form::mayDiscardTypedEdits(const QString &question)
{
    return !hasTypedEdits() || askYesNo(question, false);
}

void Form::discardTypedEdits()
{
    const QList<QPointer<QWidget>> typed = m_typed;
    m_typed.clear();
    for (const QPointer<QWidget> &w : typed) {
        if (!w || m_keyBoxes.contains(w))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w.data())) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->clearEditText();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w.data())) {
            edit->clear();
        } else if (auto *text = qobject_cast<QTextEdit *>(w.data())) {
            text->clear();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w.data())) {
            plain->clear();
        }
    }
}

void Form::typedEditsSaved()
{
    const QList<QPointer<QWidget>> typed = m_typed;
    m_typed.clear();
    for (const QPointer<QWidget> &w : typed)
        if (w)
            m_setValues.insert(w, typedValueOf(w));
}

bool Form::mayChooseMode(QAbstractButton *&shown, QAbstractButton *chosen, const QString &shownName,
                         const ShownValues *emptied)
{
    // The mode chosen is no typed work a look-up or another mode would lose.
    setKeyBox(chosen);
    if (shown)
        setKeyBox(shown);
    if (chosen == shown)
        return false;
    const bool typed = emptied ? emptied->changed() : hasTypedEdits();
    if (shown && typed &&
        !askYesNo(reloadQuestion(shownName, chosen->text().remove(QLatin1Char('&')), ShownValues::kChoose),
                  false)) {
        shown->setChecked(true);
        return false;
    }
    // What he agreed to lose is not kept out of sight.
    if (!emptied)
        discardTypedEdits();
    shown = chosen;
    return true;
}

bool Form::mayLookUpInstead(const QString &shown, const QString &typed)
{
    return mayDiscardTypedEdits(
        QStringLiteral("The values typed for %1 are not saved. Look up %2 instead and lose them?")
            .arg(shown.simplified(), typed.simplified()));
}

bool Form::mayShowAnotherItem(QComboBox *list, int &shown)
{
    // The list names what the screen shows, as a key box does: choosing in
    // it is no typed work, and nothing empties it with the typed values.
    setKeyBox(list);
    const int chosen = list->currentIndex();
    if (shown >= 0 && shown < list->count() && chosen >= 0 && chosen != shown) {
        // Items named alike (two lines of one purpose) are told apart by place.
        const bool alike =
            shownText(list->itemText(shown)).trimmed() == shownText(list->itemText(chosen)).trimmed();
        const auto name = [list, alike](int i) {
            const QString text = shownText(list->itemText(i)).trimmed();
            return alike ? QStringLiteral("%1 (item %2)").arg(text).arg(i + 1) : text;
        };
        if (lookUpRule(name(shown), name(chosen)) == LookUpRule::KeptInHand) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(shown);
            return false;
        }
        // What he agreed to lose is not kept out of sight.
        discardTypedEdits();
    }
    shown = chosen;
    return true;
}

void Form::trackTypedEdits(QWidget *control)
{
    if (control->property(kTracked).toBool())
        return;
    control->setProperty(kTracked, true);
    // (A control deleted leaves its value behind: a control made later at its
    // address gets its own when it is tracked.)
    m_setValues.insert(control, typedValueOf(control));
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A choice by code comes without activated(); a user's comes with it, after the change.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { typedBy(false, combo); });
        connect(combo, &QComboBox::activated, this, [this, combo] { typedBy(true, combo); });
    }
    if (QLineEdit *edit = editOf(control)) {
        // A user's edit is told by textEdited() just before its textChanged().
        connect(edit, &QLineEdit::textEdited, this, [this, control] {
            typedBy(true, control);
            m_editedNow = control;
        });
        connect(edit, &QLineEdit::textChanged, this, [this, control] {
            if (m_editedNow == control)
                m_editedNow = nullptr;
            else
                typedBy(false, control);
        });
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable()) {
        // A click toggles first, then says it was clicked.
        connect(button, &QAbstractButton::toggled, this, [this, button] { typedBy(false, button); });
        connect(button, &QAbstractButton::clicked, this, [this, button] { typedBy(true, button); });
    }
}

void Form::typedBy(bool user, QWidget *control)
{
    if (user) {
        // A list's choice or a tick is told after the change it made: the
        // value code set is the one it held before.
        if (m_lastSet.control == control)
            m_setValues.insert(control, m_lastSet.before);
        m_lastSet = {};
        if (!m_typed.contains(control))
            m_typed.append(control);
    } else if (control != m_handling) {
        m_typed.removeAll(control);
        // Only a user's signal straight after the change, within the same
        // key or click, belongs to it (the next one forgets it).
        m_lastSet = {control, m_setValues.value(control)};
        m_setValues.insert(control, typedValueOf(control));
    }
}

bool Form::asSet(const QWidget *control) const
{
    const auto set = m_setValues.constFind(control);
    return set != m_setValues.constEnd() && set->isValid() && *set == typedValueOf(control);
}

} // namespace ui
