#pragma once

#include "platform/db/Recordset.h"

class QWidget;
class clsCheckUser;

namespace Main {

// Fills a combo box or list box with every user's id, trimmed, in user-id
// order, an id that repeats the entry before it listed once; a combo box's
// drop-down is widened to its longest entry.
void fillUsers(db::Recordset &rs, QWidget *control, clsCheckUser &users);

} // namespace Main
