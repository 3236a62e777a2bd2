// The forms layer: the lists of a screen choose nothing by themselves.
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QMainWindow>

namespace ui {

void Form::keepListsUnchosen(QObject *watched)
{
    // A list being made: its entries' model is its first child, added before
    // any entry. It belongs to this screen, or to a screen being built (it,
    // or the frame it stands in, is placed on the screen later); a list made
    // in another window (a dialog of the platform's own) keeps the
    // platform's way.
    auto *list = qobject_cast<QComboBox *>(watched);
    if (!list || !list->placeholderText().isEmpty())
        return;
    const QWidget *window = list->window();
    if (window != this &&
        (qobject_cast<const QDialog *>(window) || qobject_cast<const QMainWindow *>(window)))
        return;
    // Qt's list chooses its first entry as it is filled (or emptied and
    // filled again) unless it has a text to show while none is chosen: given
    // one (a blank, so that an unchosen list shows empty), it shows no entry
    // until the screen or the user chooses one.
    list->setPlaceholderText(QStringLiteral(" "));
}

} // namespace ui
