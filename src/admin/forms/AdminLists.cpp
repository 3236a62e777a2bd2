#include "admin/forms/AdminLists.h"

#include "admin/clsMaster.h"
#include "common/forms/ListFill.h"

namespace Main {

void fillFitFeeCategory(db::Recordset &rs, QWidget *control, const clsMaster &master)
{
    fillList(
        rs, master.FitPassgFee(true), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return row.text(QStringLiteral("CATG")) + QStringLiteral(": ") +
                   row.text(QStringLiteral("CATG_DESC")).trimmed();
        },
        true);
}

} // namespace Main
