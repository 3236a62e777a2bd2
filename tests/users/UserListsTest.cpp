#include "users/forms/UserLists.h"
#include "UsersFixture.h"
#include "users/clsCheckUser.h"

#include <QComboBox>
#include <QListWidget>

// Every user is listed by the id as stored, in user-id order: twins that
// differ by blanks at their ends are listed apart, their blanks made
// visible, and each passes on its own stored id; nobody is hidden.
TEST_F(UsersTest, UserListNamesEachUserAsStored)
{
    for (const char *id : {"B", "A ", "A", " A", "KIRVO", "C\u200BD"})
        database->exec("INSERT INTO USERS (USER_ID, PASSWORD, CASE_TWIN, FOLDED_ID) VALUES (?, 'x', 'Y', ?)",
                       {QString::fromUtf8(id), QString::fromUtf8(id).toLower()});
    const QStringList shown{
        QString::fromUtf8("\u2423A"), "A", QString::fromUtf8("A\u2423"), "ADMIN", "B", "C<U+200B>D", "KIRVO"};
    const QStringList stored{" A", "A", "A ", "ADMIN", "B", QString::fromUtf8("C\u200BD"), "KIRVO"};
    clsCheckUser users;
    db::Recordset rs;
    QComboBox combo;
    QListWidget list;
    for (QWidget *control : {static_cast<QWidget *>(&combo), static_cast<QWidget *>(&list)}) {
        Main::fillUsers(rs, control, users);
        QStringList texts;
        QStringList passed;
        for (int i = 0; i < stored.size(); ++i) {
            combo.setCurrentIndex(i);
            list.setCurrentRow(i);
            texts << (control == &combo ? combo.itemText(i) : list.item(i)->text());
            passed << Main::chosenUser(control);
        }
        EXPECT_EQ(texts, shown);
        EXPECT_EQ(passed, stored);
    }
    EXPECT_EQ(combo.count(), stored.size());
    EXPECT_EQ(Main::findUser(&combo, "A "), 2);
}
