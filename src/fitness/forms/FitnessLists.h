#pragma once

#include "platform/db/Recordset.h"

class QWidget;
class clsFitness;

namespace Main {

// Fills a combo box or list box with the active inspecting officers:
// CODE as "000" + ": " + ODESC; a combo box's drop-down is widened.
void fillActiveOfficers(db::Recordset &rs, QWidget *control, const clsFitness &fitness);

// Fills a combo box or list box with the vehicle categories of a class
// (VH_CATG alone, empty ones left out), from its own look-up.
void fillVehCategory(QWidget *control, int vehClass);

} // namespace Main
