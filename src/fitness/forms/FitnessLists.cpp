/*
 * Fills combo or list boxes for the fitness forms by handing a query's rows and a row-to-text
 * function to the shared fillList helper.
 */
#include "fitness/forms/FitnessLists.h"

#include "common/forms/ListFill.h"
#include "fitness/clsFitness.h"

#include "platform/runtime/Numbers.h"

namespace Main {

void fillActiveOfficers(db::Recordset &rs, QWidget *control, const clsFitness &fitness)
{
    fillList(
        rs, fitness.getAllActiveOfficers(), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            // A CODE of 7 is listed as "007: " followed by its ODESC.
            return rt::zeroPad(row.field(QStringLiteral("CODE")).toLongLong(), 3) + QStringLiteral(": ") +
                   row.text(QStringLiteral("ODESC"));
        },
        true);
}

void fillVehCategory(QWidget *control, int vehClass)
{
    db::Recordset rs;
    fillList(
        rs, clsFitness().getVehCatgAll(vehClass), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            const QString category = row.text(QStringLiteral("VH_CATG"));
            // Returning no value leaves the row out of the list.
            if (category.isEmpty())
                return std::nullopt;
            return category;
        },
        false);
}

} // namespace Main
