#include "users/forms/UserLists.h"

#include "common/forms/ListFill.h"
#include "users/clsCheckUser.h"

namespace Main {

void fillUsers(db::Recordset &rs, QWidget *control, clsCheckUser &users)
{
    fillList(
        rs, users.getAllAppUsers(), control,
        [control](const db::Recordset &row) -> std::optional<QString> {
            const QString id = row.text(QStringLiteral("USER_ID")).trimmed();
            if (id == lastListEntry(control))
                return std::nullopt;
            return id;
        },
        true);
}

} // namespace Main
