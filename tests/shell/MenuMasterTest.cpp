#include "ShellFixture.h"
#include "shell/forms/frmADM_Main.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

#include <set>

namespace {

std::set<QString> rowsOf(const QString &sql)
{
    std::set<QString> values;
    for (db::Recordset rs = gCnn.query(sql); !rs.eof(); rs.moveNext())
        values.insert(rs.field(0).toString());
    return values;
}

} // namespace

// A right rests on the office's menu master: every item the main window
// grants is a row of the demo office's menu master (and every row an item of
// the window), and every item name the program's code uses (a writer's right
// check, a screen's gate, a menu) is an entry of the main window.
TEST_F(ShellTest, EveryItemTheProgramGrantsOrChecksIsInTheDemoMenuMaster)
{
    frmADM_Main main;
    std::set<QString> granted; // items shown only to the users granted them
    std::set<QString> entries; // every named entry of the window, menus and items for everyone too
    for (const QAction *action : main.findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (!name.startsWith(QLatin1String("mnu")))
            continue;
        entries.insert(name);
        if (qobject_cast<const QMenu *>(action->parent()) && !action->menu() && !action->isVisible())
            granted.insert(name);
    }
    EXPECT_EQ(granted, rowsOf("SELECT INTERNAL_NAME FROM MENU_MASTER"));
    EXPECT_TRUE(rowsOf("SELECT INTERNAL_NAME FROM USR_PERMISSIONS WHERE INTERNAL_NAME NOT IN (SELECT "
                       "INTERNAL_NAME FROM MENU_MASTER)")
                    .empty());

    // The window itself keys its items by lower-case names as well.
    static const QRegularExpression item(QStringLiteral("\"(mnu[A-Za-z0-9_]+)\""));
    QStringList unknown;
    int files = 0;
    for (QDirIterator it(QStringLiteral(QV_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/shell/forms/frmADM_Main")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (auto m = item.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (entries.count(name) == 0)
                unknown << path.section(QLatin1Char('/'), -2) + QLatin1Char(' ') + name;
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(unknown, QStringList());
}
