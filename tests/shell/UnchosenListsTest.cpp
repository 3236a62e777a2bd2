// A list of a screen chooses nothing by itself: every list of every screen
// the menus open starts unchosen, but those its screen chooses (the table
// below), and is unchosen again where the screen's "New" or another mode
// fills it afresh, so that a save asks for what is left unchosen.
#include "ShellFixture.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>

#include <functional>

namespace {

// The lists each screen chooses as it opens on the demo office: a default
// its rules give (cash, the vehicle type, the tax mode, the section of the
// approval list, the user's own statement), an empty first item, or the
// stored record it opens on (the first class's latest parameters, slab 1).
const QHash<QString, QStringList> &chosenOnOpening()
{
    static const QHash<QString, QStringList> chosen{
        {"frmOwnDet", {"cboTaxOpt", "cboAddlTaxOpt"}},
        {"frmREGN_Search", {"cboVhClass", "cboManufacturer"}},
        {"frmFee1", {"cboVehType", "cboRegnType", "cboOwnerCode", "CboOther", "cboMode"}},
        {"frmFee2", {"cboPaymentMode"}},
        {"frmRoadTax", {"cboMainLabel", "CboVhCategory", "CboDraftCash"}},
        {"frmAprovPending", {"cboSection"}},
        {"frmUserMgt", {"cboUsers"}},
        {"frmPrintAccStmt", {"cboCashier", "CboDraftStatement"}},
        {"frmFitStatus", {"CmbTYpe"}},
        {"frmTaxSlabParm",
         {"cboVchClass", "CboVhCategory", "CboEff_fm", "cboClass", "cboSeries", "cboTempSeries"}},
        {"frmTaxSlab",
         {"CboVhCategory", "CboTaxType", "CboSlabNo",      "CboAddNo",     "CboTaxOn",     "CboTaxRange",
          "CboRate",       "CboSeat",    "CboWt",          "CboLdnWt",     "CboHP",        "CboCC",
          "CboSaleAmt",    "CboRoute",   "CboRouteOneWay", "CboVchAge",    "CboFloorArea", "CboPvtComm",
          "CboOther",      "cboTaxMode", "CboTax",         "CboAddOnTax1", "CboAddOnTax2", "cboVchType"}},
    };
    return chosen;
}

template <typename W> W *child(QWidget *screen, const char *name)
{
    return screen->findChild<W *>(QLatin1String(name));
}

// A road of a screen that fills lists afresh, and the lists it leaves unchosen.
struct NewRoad
{
    const char *what;
    std::function<void(ui::Form *)> take;
    QStringList unchosen;
};

const QHash<QString, QList<NewRoad>> &newRoads()
{
    static const QHash<QString, QList<NewRoad>> roads{
        {"mnuTaxSlabParm",
         {{"Add New: a new period of the class shown",
           [](ui::Form *screen) { child<QAbstractButton>(screen, "cmdAdd")->click(); },
           {"cboSeries"}}}},
        {"mnuDealerMaster",
         {{"Modify Existing dealer",
           [](ui::Form *screen) { child<QAbstractButton>(screen, "optModify")->click(); },
           {"cmbDealer"}}}},
        {"mnuManModels",
         {{"Modify Existing model, a maker chosen",
           [](ui::Form *screen) {
               child<QAbstractButton>(screen, "optModify")->click();
               auto *makers = child<QComboBox>(screen, "cboMaker");
               makers->setCurrentIndex(makers->findText("MARUTI", Qt::MatchStartsWith));
               ASSERT_TRUE(screen->validateControl(makers));
               ASSERT_GT(child<QComboBox>(screen, "cboModels")->count(), 0);
           },
           {"cboModels", "cboBodyType", "cboFuel"}}}},
    };
    return roads;
}

} // namespace

TEST_F(ShellTest, EveryListStartsUnchosenButThoseItsScreenChooses)
{
    rt::Clock::setFixed(QDateTime::currentDateTime());
    gstrUserId = QStringLiteral("ADMIN");
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = true;
    frmADM_Main main;
    main.show();
    ui::ScriptedMessages messages;
    QStringList opened, chosenSeen, roadsTaken;
    forEachMenuScreen(main, {}, [&](const QString &item, QWidget *screen) {
        opened << screen->objectName();
        const QStringList chosen = chosenOnOpening().value(screen->objectName());
        for (const QComboBox *list : screen->findChildren<QComboBox *>()) {
            if (list->window() != screen || list->count() == 0)
                continue;
            const std::string where = item.toStdString() + " " + list->objectName().toStdString();
            if (chosen.contains(list->objectName())) {
                EXPECT_GE(list->currentIndex(), 0) << where;
                chosenSeen << screen->objectName() + "." + list->objectName();
            } else {
                EXPECT_EQ(list->currentIndex(), -1)
                    << where << " shows " << list->currentText().toStdString();
                EXPECT_EQ(ui::controlText(list), "") << where;
            }
        }
        for (const NewRoad &road : newRoads().value(item)) {
            road.take(qobject_cast<ui::Form *>(screen));
            for (const QString &name : road.unchosen) {
                const auto *list = screen->findChild<QComboBox *>(name);
                ASSERT_NE(list, nullptr) << name.toStdString();
                EXPECT_GT(list->count(), 0)
                    << item.toStdString() << ", " << road.what << ": " << name.toStdString();
                EXPECT_EQ(list->currentIndex(), -1)
                    << item.toStdString() << ", " << road.what << ": " << name.toStdString() << " shows "
                    << list->currentText().toStdString();
            }
            roadsTaken << item + ": " + road.what;
        }
        screen->close();
    });
    // Every screen of the table was opened and every road taken.
    for (auto it = chosenOnOpening().cbegin(); it != chosenOnOpening().cend(); ++it)
        EXPECT_TRUE(opened.contains(it.key())) << it.key().toStdString();
    for (auto it = newRoads().cbegin(); it != newRoads().cend(); ++it)
        for (const NewRoad &road : it.value())
            EXPECT_TRUE(roadsTaken.contains(it.key() + ": " + road.what)) << road.what;
    EXPECT_GE(opened.size(), 40);
}
