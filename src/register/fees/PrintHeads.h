#pragma once

#include <QString>

namespace Main {

// Loads the office headings of the print case from PRINT_HEAD into
// gstrHead1, gstrHead2 and gstrPrintDesc (an empty column leaves its value),
// and for "RCP" the office code gstrOfficeCd. Throws db::DbError when the
// table cannot be read.
void loadPrintHeads(const QString &printCase);

// The main window's caption: the program and the office it serves, from the
// office (RTO) name and the state of the "RCP" headings.
QString mainWindowCaption(const QString &rtoName, const QString &stateName);
// The same from the "RCP" headings as they are stored (in capitals); empty
// when the office has no such row.
QString storedMainWindowCaption();

} // namespace Main
