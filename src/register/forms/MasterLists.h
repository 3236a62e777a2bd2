#pragma once

#include "common/forms/ListFill.h"
#include "platform/db/Recordset.h"

#include <QString>

class QComboBox;
class QTreeWidget;
class QWidget;
class clsRegistration;

// The master-list fillers: each fills a combo box or list box from its master,
// in the master's row order, with entries laid out so that a screen can read
// the row's code back from the entry's text. On return the caller's record
// set holds the source's result. Fillers marked "widened" stretch a combo
// box's drop-down to its longest entry.
namespace Main {

// CL_DESC + 100 blanks + ": " + CLASS_CD as "000". Category "ALL" or "" every
// class; "PV" 1-50, "COM" 51 and up, "PS" 51-100, "GD" 101-149, "SP" 150 and up;
// "1" / "2" the classes whose slab parameters valid today are transport /
// non-transport; anything else no class.
void fillVehClass(db::Recordset &rs, QWidget *control, const clsRegistration &reg, const QString &category);
void fillRegnType(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillPermitType(db::Recordset &rs, QWidget *control, const clsRegistration &reg, int vehClass);
void fillDomain(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillPermitCategory(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillCountry(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillBank(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillComplainTypes(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillVehNorms(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
// Body types of a class (all when vehClass is 0); with trailer set, only codes beginning "TR".
void fillBodyType(db::Recordset &rs, QWidget *control, const clsRegistration &reg, bool trailer,
                  int vehClass);
void fillFuel(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillOwnerType(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillOwnerCategory(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillQualification(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillDealer(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillState(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillInsuranceCompany(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillInsuranceType(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillMaker(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillModel(int makerCode, db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillSeries(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
// SERI in 4 + ALPHA in 2 + 100 blanks + ":" + CAT, leaving out the "TM" and uncategorised series.
void fillSeriesList(db::Recordset &rs, QWidget *control, const clsRegistration &reg);
void fillServiceType(db::Recordset &rs, QWidget *control, const clsRegistration &reg);

// Fits a list view's columns to their contents, never narrowing one (all
// columns), or fits the one column given.
void autoSizeColumns(QTreeWidget *list, int column = -1);

} // namespace Main
