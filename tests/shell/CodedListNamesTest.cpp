// A master's name that holds a colon, as an earlier release let it be typed
// under "Manage Master Tables" (which now refuses it: a master's name takes
// no colon), never changes the code the lists read back beside it: the slab
// editor stores the code the register holds, and the road tax counter shows
// the vehicle's own entry, reads its code and takes its tax as before.
#include "ShellFixture.h"
#include "admin/SlabText.h"
#include "admin/forms/frmMasters.h"
#include "admin/forms/frmTaxSlab.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QSqlTableModel>

#include <algorithm>

namespace {

class CodedListNamesTest : public ShellTest
{
protected:
    // The name typed into the master grid as the administrator types it.
    void rename(const QString &table, const QString &nameColumn, int code, const QString &name)
    {
        Main::saveConnectionSettings({database->connectionString(), 4, QStringLiteral("ADMIN"), QString()});
        frmMasters screen;
        screen.show();
        QTest::mouseClick(screen.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(screen.openTable(table));
        auto *model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
        ASSERT_NE(model, nullptr);
        const int codeField = model->fieldIndex(QStringLiteral("CODE"));
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, codeField)).toInt() == code) {
                ASSERT_TRUE(model->setData(model->index(row, model->fieldIndex(nameColumn)), name));
            }
        }
        QCoreApplication::processEvents();
    }
    // The counter's assessment of the vehicle: its list's entry and code, and the total asked.
    struct AtCounter
    {
        QString entry;
        QString code;
        double total = 0;
    };
    AtCounter atCounter(const QString &regnNo, const char *list)
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 8; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(regnNo.left(6));
        counter.txtRegNo->setText(regnNo.right(4));
        AtCounter at;
        if (!counter.validateControl(counter.txtRegNo)) {
            ADD_FAILURE() << messages.texts().join('|').toStdString();
            return at;
        }
        const auto *box = counter.findChild<QComboBox *>(QLatin1String(list));
        at.entry = box->currentText();
        at.code = TaxScreenParts::listCode(box->currentText());
        for (const auto &row : counter.assessment().rows)
            at.total += row.total();
        return at;
    }
};

TEST_F(CodedListNamesTest, ANameWithAColonChangesNoCodeTheSlabEditorOrTheCounterReads)
{
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    gblnTaxCounterOpen = gblnDayBegun = true;
    gstrUserId = QStringLiteral("ADMIN");
    struct Case
    {
        const char *table, *nameColumn;
        const char *registerColumn; // the vehicle's own code
        const char *slabList, *counterList;
        const char *name; // typed with a colon
    };
    const Case cases[] = {
        {"OWCODE", "ODESC", "OWNER_CD", "ListOwner", "CboOwnership", "INDIVIDUAL: SOLE OWNER"},
        {"FUEL", "DESCP", "FUEL", "ListFuel", "cboFuel", "DIESEL:HSD"},
    };
    const QString vehicle = QStringLiteral("KA01TX2002");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const int code =
            scalar(
                QStringLiteral("SELECT %1 FROM OWNER WHERE REGN_NO = ?").arg(QLatin1String(c.registerColumn)),
                {vehicle})
                .toInt();
        ASSERT_GT(code, 0);
        const AtCounter before = atCounter(vehicle, c.counterList);
        ASSERT_EQ(before.code, QString::number(code));

        ui::ScriptedMessages messages;
        rename(QLatin1String(c.table), QLatin1String(c.nameColumn), code, QLatin1String(c.name));
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("holds the sign \":\"")))
            << messages.texts().join('|').toStdString();
        // The name as an earlier release stored it.
        database->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CODE = ?")
                           .arg(QLatin1String(c.table), QLatin1String(c.nameColumn)),
                       {QLatin1String(c.name), code});
        ASSERT_EQ(scalar(QStringLiteral("SELECT %1 FROM %2 WHERE CODE = ?")
                             .arg(QLatin1String(c.nameColumn), QLatin1String(c.table)),
                         {code})
                      .toString(),
                  QLatin1String(c.name));

        // The slab editor: the entry of that name alone ticked stands for the code.
        frmTaxSlab editor;
        const auto *slabList = editor.findChild<QListWidget *>(QLatin1String(c.slabList));
        QList<slab::ListItem> items;
        for (int i = 0; i < slabList->count(); ++i)
            items.append(
                {slabList->item(i)->text(), slabList->item(i)->text().startsWith(QLatin1String(c.name))});
        ASSERT_EQ(
            std::count_if(items.cbegin(), items.cend(), [](const slab::ListItem &i) { return i.selected; }),
            1);
        EXPECT_EQ(slab::selectedCodes(items), QStringLiteral(",%1,").arg(code));
        // Its sentence names the entry by its whole name.
        EXPECT_EQ(slab::listPhrase(items, QStringLiteral("Owner : "), QLatin1Char('B')),
                  QStringLiteral("Owner : ") + QLatin1String(c.name) + QStringLiteral("\r\n"));

        // The counter shows the vehicle's entry by its new name, reads its
        // code and asks what it asked.
        const AtCounter after = atCounter(vehicle, c.counterList);
        EXPECT_TRUE(after.entry.startsWith(QLatin1String(c.name))) << after.entry.toStdString();
        EXPECT_EQ(after.code, QString::number(code));
        EXPECT_EQ(after.total, before.total);
    }
}

} // namespace
