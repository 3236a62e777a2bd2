// The forms layer: the values a reload replaces, and the question before a
// change of them is lost.
#include "platform/ui/ShownValues.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

namespace ui {

namespace {

// Goes down the tree by calling itself, and gives one text per entry: the text of column 0, a tab
// and the tick state, with one more leading tab for each level below the first. A ticked A with an
// unticked child B gives "A", tab, "2" and then tab, "B", tab, "0", so a moved entry differs as
// well as a ticked one.
QStringList entriesOf(const QTreeWidgetItem *node)
{
    QStringList entries;
    for (int i = 0; i < node->childCount(); ++i) {
        const QTreeWidgetItem *child = node->child(i);
        entries << child->text(0) + QLatin1Char('\t') + QString::number(child->checkState(0));
        for (const QString &below : entriesOf(child))
            entries << QLatin1Char('\t') + below;
    }
    return entries;
}

// A control of a class not asked for here gives an invalid value each time, so it never counts as
// changed.
QVariant valueOf(const QWidget *control)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (const auto *text = qobject_cast<const QTextEdit *>(control))
        return text->toPlainText();
    if (const auto *list = qobject_cast<const QListWidget *>(control)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text() + QLatin1Char('\t') +
                           QString::number(list->item(i)->checkState());
        return entries;
    }
    if (const auto *tree = qobject_cast<const QTreeWidget *>(control))
        return entriesOf(tree->invisibleRootItem());
    return {};
}

} // namespace

ShownValues::ShownValues(std::initializer_list<QWidget *> controls) : ShownValues(QList<QWidget *>(controls))
{
}

ShownValues::ShownValues(const QList<QWidget *> &controls)
{
    // Held as QPointer, so a control destroyed later reads as null instead of dangling.
    for (QWidget *control : controls)
        m_controls.append(control);
    take();
}

void ShownValues::take()
{
    m_taken.clear();
    // A destroyed control still gets an (empty) value: position i here must stay that of control
    // i.
    for (const QPointer<QWidget> &control : m_controls)
        m_taken.append(control ? valueOf(control) : QVariant());
}

bool ShownValues::changed() const
{
    for (qsizetype i = 0; i < m_controls.size(); ++i)
        if (m_controls.at(i) && valueOf(m_controls.at(i)) != m_taken.value(i))
            return true;
    return false;
}

bool ShownValues::mayReplace(const QString &shown, const QString &chosen, const QString &verb) const
{
    // The question is asked only when something changed; otherwise the reload goes on silently.
    return !changed() || askYesNo(reloadQuestion(shown, chosen, verb), false);
}

bool ShownValues::mayChooseAnother(QComboBox *list, int &shown, const std::function<QString(int)> &name,
                                   const QString &verb) const
{
    const int chosen = list->currentIndex();
    const auto named = [&](int i) { return name ? name(i) : shownText(list->itemText(i)).trimmed(); };
    // The first choice (shown is -1), an emptied list (chosen is -1) and the same entry again all
    // pass unasked.
    if (shown >= 0 && shown < list->count() && chosen >= 0 && chosen != shown &&
        !mayReplace(named(shown), named(chosen), verb)) {
        // Without the blocker, putting the entry back would call the list's change handler again.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(shown);
        return false;
    }
    shown = chosen;
    return true;
}

QString reloadQuestion(const QString &shown, const QString &chosen, const QString &verb)
{
    // One arg() call fills all three places at once, so a "%2" inside a name is left as it is.
    return QStringLiteral("The values typed for %1 are not saved. %2 %3 instead and lose them?")
        .arg(shown.simplified(), verb, chosen.simplified());
}

} // namespace ui
