#pragma once

#include "platform/db/Recordset.h"

class QListWidget;
class QWidget;
class clsMaster;

namespace Main {

// Every passenger fitness fee category: CATG + ": " + the trimmed CATG_DESC.
void fillFitFeeCategory(db::Recordset &rs, QWidget *control, const clsMaster &master);

} // namespace Main

namespace admin {

// While the list has the focus its first item is highlighted (not ticked);
// when the focus leaves it no item is.
void highlightWhileFocused(QListWidget *list);

} // namespace admin
