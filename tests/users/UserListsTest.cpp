#include "users/forms/UserLists.h"
#include "UsersFixture.h"
#include "users/clsCheckUser.h"

#include <QComboBox>

TEST_F(UsersTest, UserListNamesEachUserOnceInOrder)
{
    for (const char *id : {"B", "A ", "A", "KIRVO"})
        database->exec("INSERT INTO USERS (USER_ID, PASSWORD, FOLDED_ID) VALUES (?, 'x', ?)",
                       {id, QString(id).toLower()});
    db::Recordset rs;
    QComboBox combo;
    clsCheckUser users;
    Main::fillUsers(rs, &combo, users);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    // Trimmed ids that repeat the one before are listed once; nobody is hidden.
    EXPECT_EQ(items, (QStringList{"A", "ADMIN", "B", "KIRVO"}));
}
