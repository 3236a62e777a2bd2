#pragma once

#include "platform/db/Recordset.h"

class QLabel;
class QListWidget;
class QString;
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
// The screen's heading: its text in a bold font a few points larger.
QLabel *screenTitle(const QString &text, QWidget *screen, int larger = 6);

} // namespace admin
