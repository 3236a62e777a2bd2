#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QComboBox;

namespace ui {

// The values a screen put into the controls one of its reloads fills (a
// user's boxes and granted roles, a period's parameters, the new end of a
// book, a cover note): a reload that would put others there asks first when
// the user changed any of them since, so that what he typed, chose or ticked
// there is lost only when he agrees. Serves the reloads that replace part of
// a screen (the rest keeps what was typed) and the controls whose changes
// are no typed edits of the form (tick lists, trees). A control's value is
// its text, its chosen entry, its tick, or, for a list or a tree, its
// entries with their ticks.
class ShownValues
{
public:
    ShownValues() = default;
    explicit ShownValues(std::initializer_list<QWidget *> controls);
    explicit ShownValues(const QList<QWidget *> &controls);

    // The screen has filled the controls: what they hold now is no typed work.
    void take();
    // Whether the user changed any of them since the screen filled them.
    bool changed() const;
    // Before a reload puts what stands for `chosen` where the values of
    // `shown` stand: true when none was changed or the user agrees to lose
    // the changes (the question a key look-up asks; a choice that only
    // empties boxes asks to "Choose" the other instead of to "Look up" it).
    bool mayReplace(const QString &shown, const QString &chosen, const QString &verb = kLookUp) const;
    // The user chose another entry of a list whose entries stand for what
    // the controls show (a user, a class, a period), `shown` being the entry
    // on the screen (-1: none yet): true when the chosen one may replace it
    // (as mayReplace; each entry named by `name`, or by its shown text), and
    // `shown` becomes the chosen one; false puts the shown entry back in the
    // list, quietly, and keeps what was typed. A list emptied by code passes.
    bool mayChooseAnother(QComboBox *list, int &shown, const std::function<QString(int)> &name = {},
                          const QString &verb = kLookUp) const;

    static inline const QString kLookUp = QStringLiteral("Look up");
    static inline const QString kChoose = QStringLiteral("Choose");

private:
    QList<QPointer<QWidget>> m_controls;
    QList<QVariant> m_taken;
};

// The question before a reload throws away what was typed for `shown` to
// show `chosen` instead: the same for every way a screen reloads.
QString reloadQuestion(const QString &shown, const QString &chosen,
                       const QString &verb = QStringLiteral("Look up"));

} // namespace ui
