#pragma once

#include <QString>

namespace Main {

// Loads the office headings of the print case from PRINT_HEAD into
// gstrHead1, gstrHead2 and gstrPrintDesc (an empty column leaves its value),
// and for "RCP" the office code gstrOfficeCd. Throws db::DbError when the
// table cannot be read.
void loadPrintHeads(const QString &printCase);

} // namespace Main
