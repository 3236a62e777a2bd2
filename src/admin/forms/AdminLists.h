#pragma once

#include "platform/db/Recordset.h"

class QWidget;
class clsMaster;

namespace Main {

// Every passenger fitness fee category: CATG + ": " + the trimmed CATG_DESC.
void fillFitFeeCategory(db::Recordset &rs, QWidget *control, const clsMaster &master);

} // namespace Main
