#include "fees/forms/TypedFine.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

namespace TypedFine {

bool setByRule(QLineEdit *fine, const QString &ruleFine, const QString &line, const QString &source)
{
    // The box counts as typed from the cashier's first edit until the screen
    // sets it again.
    if (fine->isModified() && rt::val(fine->text()) != rt::val(ruleFine)) {
        const QString typed = fine->text().trimmed();
        const QString rule = QString::number(rt::val(ruleFine), 'g', 15);
        if (!ui::askYesNo(QStringLiteral("The fine of %1 typed for %2 differs from the fine of %3 that %4 "
                                         "gives.\n\nReplace the typed fine with %3?")
                              .arg(typed, line.trimmed(), rule, source),
                          false))
            return false;
    }
    fine->setText(ruleFine);
    return true;
}

} // namespace TypedFine
