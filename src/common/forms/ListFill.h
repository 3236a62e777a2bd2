#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QWidget;

// The common course of the master-list fillers, whatever library their
// source lives in: the source's rows in their order, each made into its entry
// (or left out), added at the end of a combo box or list box, and a combo
// box's drop-down widened when asked. On return the caller's record set holds
// the source's result.
namespace Main {

// The entry of a row, or no entry for a row left out.
using ListEntryOf = std::function<std::optional<QString>(const db::Recordset &)>;

void fillList(db::Recordset &rs, db::Recordset source, QWidget *control, const ListEntryOf &entryOf,
              bool widen);

// An entry whose text shows its value in another form (a user id with its
// blanks made visible): the value is kept with the entry (Qt::UserRole) and
// is what the list passes on.
struct ListItem
{
    QString text;
    QString value;
};
using ListItemOf = std::function<std::optional<ListItem>(const db::Recordset &)>;

void fillListItems(db::Recordset &rs, db::Recordset source, QWidget *control, const ListItemOf &itemOf,
                   bool widen);

// The list's operations the fillers need, on a combo box or a list box.
void clearList(QWidget *control);
void addListEntry(QWidget *control, const QString &entry);
void addListItem(QWidget *control, const ListItem &item);
// The list's last entry, empty for an empty list.
QString lastListEntry(const QWidget *control);
// The value an entry stands for: the value kept with it, else its text.
// The last entry's, and the chosen entry's (empty when none is chosen).
QString lastListValue(const QWidget *control);
QString chosenListValue(const QWidget *control);

// Widens a combo box's drop-down list so that its longest entry shows whole.
void mComboAdjustWidth(QComboBox *combo);
// The width of a text in pixels in the list font; 0 without a control.
int mlStringLenInControl(const QWidget *control, const QString &text);

} // namespace Main
