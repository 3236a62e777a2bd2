#pragma once

#include "taxengine/TaxSlabRecords.h"

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

class ClsTaxSlab;

// The writes of the tax slab administration, each checked for the logged-in
// user's right and, for a stored slab, against the slab the editor loaded:
// a save or delete goes through only while the stored row under that code is
// still the one the editor showed, so an editor left open while another
// workstation deleted or changed slabs (and so renumbered them) never writes
// over a different slab.
namespace TaxSlabAdmin {

inline const QString kSlabMenu = QStringLiteral("mnuTaxSlab");
inline const QString kParameterMenu = QStringLiteral("mnuTaxSlabParm");

// Whether the logged-in user holds the menu item.
bool mayUse(const QString &menuItem);
// The refusal shown when the user does not hold it.
QString refusalText();
// The refusal of a save or delete whose slab is no longer the one loaded.
QString staleText();

// Every fitness fee category (CATG, CATG_DESC), by category.
db::Recordset fitnessCategories();

// The stored slab as texts: its row, then each of its additional slabs in
// code order; empty when there is no such slab.
QStringList slabImage(const QString &strVchType, int intSlabCode);

// Refused: the slab names a code its master does not hold (each code of a
// list counts), or it meets another of its kind (the reason is handed back).
enum class Outcome { Done, Failed, Stale, NotAllowed, Refused };

// Inserts a new slab (its code raised by the writer and handed back in slab).
Outcome insertSlab(ClsTaxSlab &taxSlab, TaxSlabRecord &slab, QString *refusal = nullptr);
// Updates / deletes the stored slab only while it still reads as loadedImage
// (its row and its additional slabs). A write that is done replaces
// loadedImage by the slab as the write left it. An update that is done hands
// back in refusal the note that the slab still meets the slabs it met as
// stored ("" when it meets none).
Outcome updateSlab(ClsTaxSlab &taxSlab, const TaxSlabRecord &slab, QStringList &loadedImage,
                   QString *refusal = nullptr);
Outcome deleteSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode,
                   const QStringList &loadedImage);
// Additional slabs of a stored slab, under the same check of their slab.
// The texts are the writer's ("success" or why not) or one of the refusals.
QString saveAddSlab(ClsTaxSlab &taxSlab, TaxSlabAddRecord &addSlab, bool isNew, QStringList &loadedImage);
QString deleteAddSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode, int intAddCode,
                      QStringList &loadedImage);

// A class's parameters as the "Parameters" screen saves them: a new period
// (the arguments of ClsTaxSlab::InsertParameters) or the stored period
// starting strEffFmDt. A save under which stored slabs of the class meet on
// days they did not meet before (the criteria it ticks no longer keep them
// apart) is refused in the slab editor's words, naming them, and nothing
// is written. The texts are the writer's ("success" or why not) or the
// refusal.
QString insertParameters(ClsTaxSlab &taxSlab, const QString &strEffFmDt, const QString &strEffToDt,
                         const VchTaxParameters &parameters, int intVchClass, const QString &strNewEffDt,
                         const QString &strLastEffDt);
QString updateParameters(ClsTaxSlab &taxSlab, const QString &strEffFmDt, int intVchClass,
                         const VchTaxParameters &parameters);

} // namespace TaxSlabAdmin
