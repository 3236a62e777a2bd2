#pragma once

#include "platform/db/Recordset.h"

class QComboBox;
class QWidget;
class clsCheckUser;

namespace Main {

// Fills a combo box or list box with every user's id as it is stored, in
// user-id order (an id that repeats the entry before it listed once), each
// shown with its blanks made visible (UserId::shown) so that twins kept from
// before are told apart, and each passing on the stored id (chosenUser); a
// combo box's drop-down is widened to its longest entry.
void fillUsers(db::Recordset &rs, QWidget *control, clsCheckUser &users);

// Adds one user to a list the same way: shown visibly, keeping the stored id.
void addUser(QComboBox *combo, const QString &storedId);

// The stored id of the chosen user (empty when none is chosen); an entry
// that is no user (an "-All-" entry) answers its text.
QString chosenUser(const QWidget *control);

// The entry of a list that stands for the stored id, or -1.
int findUser(const QComboBox *combo, const QString &storedId);

} // namespace Main
