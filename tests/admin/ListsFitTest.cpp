// The administrator's lists on a counter's monitor (1366 x 768), filled from
// the demo office: every item reads whole, without a scroll bar across, and
// the code an item carries after its blanks stays out of sight.
#include "DemoOfficeFixture.h"
#include "ScreenTest.h"
#include "admin/forms/frmTaxSlab.h"
#include "admin/forms/frmTaxSlabParm.h"
#include "admin/forms/frmVehSeries.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// What of a shown list of lines cannot be read as it stands: the list
// scrolls across, or a line reaches past the rows' room.
QStringList linesCut(const QListWidget *list)
{
    QStringList cut;
    if (list->horizontalScrollBar()->maximum() > 0)
        cut << list->objectName() + QStringLiteral(" scrolls across");
    for (int row = 0; row < list->count(); ++row) {
        const QRect line = list->visualItemRect(list->item(row));
        if (line.right() >= list->viewport()->width())
            cut << QStringLiteral("%1: \"%2\" (%3 of %4 px)")
                       .arg(list->objectName(), ui::shownText(list->item(row)->text()))
                       .arg(line.width())
                       .arg(list->viewport()->width());
    }
    return cut;
}

// The items of a drop-down list wider than its box shows them.
QStringList itemsCut(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int room = list->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                         .width();
    QStringList cut;
    for (int row = 0; row < list->count(); ++row) {
        const QString shown = ui::shownText(list->itemText(row));
        if (list->fontMetrics().horizontalAdvance(shown) > room)
            cut << QStringLiteral("%1: \"%2\"").arg(list->objectName(), shown);
    }
    return cut;
}

// Everything a shown screen's lists cut, whatever their kind.
QStringList cutOn(const QWidget *screen)
{
    QStringList cut = listColumnsCut(screen);
    for (const QListWidget *list : screen->findChildren<QListWidget *>())
        if (list->isVisible())
            cut << linesCut(list);
    for (const QTreeWidget *list : screen->findChildren<QTreeWidget *>())
        if (list->isVisible() && list->horizontalScrollBar()->maximum() > 0)
            cut << list->objectName() + QStringLiteral(" scrolls across");
    return cut;
}

class ListsFitTest : public DemoOfficeTest
{
protected:
    ui::ScriptedMessages messages;
};

} // namespace

TEST_F(ListsFitTest, TheAdministratorsListsShowEveryItemWhole)
{
    // Each screen in the states that fill its lists; each state measured.
    struct State
    {
        const char *name;
        std::function<void(QWidget *)> reach;
    };
    struct Case
    {
        const char *screen;
        std::function<std::unique_ptr<QWidget>()> open;
        std::vector<State> states;
        std::vector<const char *> choices; // drop-down lists read whole
    };
    const auto slabTab = [](int category, int tab) {
        return [category, tab](QWidget *screen) {
            auto *editor = static_cast<frmTaxSlab *>(screen);
            editor->CboVhCategory->setCurrentIndex(category);
            QApplication::processEvents(); // the vehicle tab comes to the front
            if (editor->CmdShowVch->text() == QLatin1String("Show &All"))
                editor->CmdShowVch->click(); // every class of the category
            editor->SSTab1->setCurrentIndex(tab);
        };
    };
    const std::vector<Case> cases{
        {"Parameters",
         [] { return std::make_unique<frmTaxSlabParm>(); },
         {{"tax parameters", [](QWidget *) {}},
          {"categories and body types",
           [](QWidget *screen) { static_cast<frmTaxSlabParm *>(screen)->SSTab1->setCurrentIndex(2); }}},
         {"CboVhCategory", "CboEff_fm", "cboClass", "cboSeries", "cboTempSeries", "cboVchClass"}},
        {"Tax Slab",
         [] { return std::make_unique<frmTaxSlab>(); },
         {{"non-transport criteria", slabTab(0, 0)},
          {"non-transport classes", slabTab(0, 3)},
          {"transport criteria", slabTab(1, 0)},
          {"transport classes", slabTab(1, 3)}},
         {}},
        {"Manage Vehicle Series", [] { return std::make_unique<frmVehSeries>(); }, {{"both lists", {}}}, {}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> screen = c.open();
        ASSERT_TRUE(showActive(screen.get())) << c.screen;
        for (const State &state : c.states) {
            if (state.reach)
                state.reach(screen.get());
            QApplication::processEvents();
            const QStringList cut = cutOn(screen.get()) + partsOffTheMonitor(screen.get());
            EXPECT_TRUE(cut.isEmpty())
                << c.screen << ", " << state.name << ": " << cut.join(QStringLiteral("; ")).toStdString();
        }
        for (const char *name : c.choices) {
            auto *list = screen->findChild<QComboBox *>(QLatin1String(name));
            ASSERT_TRUE(list) << name;
            EXPECT_GT(list->count(), 0) << name;
            const QStringList cut = itemsCut(list);
            EXPECT_TRUE(cut.isEmpty()) << c.screen << ": " << cut.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The shown part of an item ends where the blanks that hide its code begin.
TEST(ShownTextTest, TheCodeAfterTheBlanksIsNoPartOfIt)
{
    const QString blanks(100, QLatin1Char(' '));
    EXPECT_EQ(ui::shownText("Horse Power" + blanks + ":3"), "Horse Power");
    EXPECT_EQ(ui::shownText(QString(300, QLatin1Char(' ')) + ":0"), "");
    EXPECT_EQ(ui::shownText(" 2: Non-Transport Vehicles"), " 2: Non-Transport Vehicles");
    EXPECT_EQ(ui::shownText("GOODS  CARRIER: 101"), "GOODS  CARRIER: 101"); // a few blanks are text
}
