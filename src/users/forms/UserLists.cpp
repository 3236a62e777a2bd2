#include "users/forms/UserLists.h"

#include "common/UserId.h"
#include "common/forms/ListFill.h"
#include "users/clsCheckUser.h"

#include <QComboBox>

namespace Main {

void fillUsers(db::Recordset &rs, QWidget *control, clsCheckUser &users)
{
    // The id as stored, never trimmed: " CASHIER" and "CASHIER " are two
    // users whose money and books are booked under those very ids.
    fillListItems(
        rs, users.getAllAppUsers(), control,
        [control](const db::Recordset &row) -> std::optional<ListItem> {
            const QString id = row.text(QStringLiteral("USER_ID"));
            if (id == lastListValue(control))
                return std::nullopt;
            return ListItem{UserId::shown(id), id};
        },
        true);
}

void addUser(QComboBox *combo, const QString &storedId)
{
    addListItem(combo, {UserId::shown(storedId), storedId});
}

QString chosenUser(const QWidget *control)
{
    return chosenListValue(control);
}

int findUser(const QComboBox *combo, const QString &storedId)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == storedId)
            return i;
    return -1;
}

} // namespace Main
