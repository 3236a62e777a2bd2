// The road-tax counter's no-receipt Save that records a fuel the register
// leaves unsaid: two workstations on one vehicle, the collector's right and
// the open counter it needs, and the record of who changed the register.
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "QtPrinters.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QDate kUnsaidFuelDay{2024, 6, 15};

// The demo office on 15-Jun-2024, the cashier CASHIER at his counter; the
// goods carriers' classes judged by fuel, their road tax for petrol and
// diesel, their additional tax for petrol alone.
class UnsaidFuelCounterTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        rt::Clock::setFixed(QDateTime(kUnsaidFuelDay, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    void judgeUnsaidFuelCarriers()
    {
        database->exec("UPDATE TAX_SLAB_VCH_PARM SET CHKFUEL = 'Y' WHERE VCH_CLASS IN (101, 102)");
        database->exec("UPDATE TAX_SLAB SET FUEL = ',1,2,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE IN (5, 6, 7)");
        database->exec("UPDATE TAX_SLAB SET FUEL = ',1,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10");
    }
    // A goods carrier of class 101 (quarterly, additional tax charged), its
    // road tax paid to 30-Sep-2024 and its additional tax to 31-Mar-2024,
    // its fuel then left unsaid in the register.
    void unsaidFuelCarrier(const QString &v)
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
            "VCH_CATG, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, ATAX_OPT, "
            "AC_FITTED, PVT_COM, SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, '2023-04-01', "
            "'2023-04-01', 'OWNER', 1, 101, 'LGV', '90', 2, 0, 2500, 7000, 2, ?, 'WHITE', 'Q', 'Y', 'N', "
            "'CM', 300000, ?, '2030-01-01', 'N')",
            {v, QStringLiteral("CH") + v, QStringLiteral("R") + v});
        database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                       "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2025-12-31')",
                       {v});
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "30-Sep-2024", 7200, "CASHIER", "14-Jun-2024").isEmpty());
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 1000, "CASHIER", "14-Jun-2024", 59).isEmpty());
        database->exec("UPDATE OWNER SET FUEL = NULL WHERE REGN_NO = ?", {v});
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
    }
    // The number typed by the cashier and its box left: whether the look-up
    // accepted it.
    static bool lookUp(frmRoadTax &counter, const QString &regnNo)
    {
        gstrUserId = QStringLiteral("CASHIER");
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(regnNo.left(6));
        counter.txtRegNo->setText(regnNo.right(4));
        return counter.validateControl(counter.txtRegNo);
    }
    // The list opened, then stepped with the arrow keys until it shows the code.
    static void chooseUnsaidFuel(QComboBox *list, const QString &code)
    {
        list->setFocus();
        QTest::mouseClick(list, Qt::LeftButton);
        QTest::keyClick(list, Qt::Key_Escape);
        for (int i = 0; i <= list->count() && TaxScreenParts::listCode(list->currentText()) != code; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }

    // The vehicle looked up on the counter and Diesel chosen in its open fuel list.
    static void lookUpChoosingDiesel(frmRoadTax &counter, const QString &v)
    {
        ASSERT_TRUE(lookUp(counter, v));
        counter.FrameMain->setEnabled(true);
        counter.SSTab1->setCurrentIndex(0);
        chooseUnsaidFuel(counter.cboFuel, QStringLiteral("2"));
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
};

} // namespace

// Two workstations serve a diesel carrier whose register leaves its fuel
// unsaid (road tax paid ahead, additional tax, petrol only, behind): one
// chooses Diesel and Saves with no receipt, the other chose Petrol and
// takes the additional tax. Whichever Saves second, from a screen looked up
// before the other's Save, is refused as stale, keeps the number typed, and
// once looked up again reads what the first recorded; the writer refuses a
// stale screen itself, whatever the screen checked before.
TEST_F(UnsaidFuelCounterTest, AStaleCounterScreenNeitherRecordsAFuelNorPaysAgainstOne)
{
    judgeUnsaidFuelCarriers();
    const auto additionalLines = [this](const QString &v) {
        return database->scalar("SELECT COUNT(*) FROM ARD_TAX WHERE R_REG_NO = ?", {v}).toInt();
    };
    const auto fuelOf = [this](const QString &v) {
        return database->scalar("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {v});
    };
    for (const bool dieselFirst : {true, false}) {
        const QString v = dieselFirst ? QStringLiteral("KA01HD0963") : QStringLiteral("KA01HD0964");
        SCOPED_TRACE(v.toStdString());
        ASSERT_NO_FATAL_FAILURE(unsaidFuelCarrier(v));
        ui::ScriptedMessages messages;
        for (int i = 0; i < 12; ++i)
            messages.answer(ui::Answer::Yes);
        const auto choose = [&](frmRoadTax &screen, const char *fuel) {
            ASSERT_TRUE(lookUp(screen, v)) << messages.lastText().toStdString();
            screen.FrameMain->setEnabled(true);
            screen.SSTab1->setCurrentIndex(0);
            chooseUnsaidFuel(screen.cboFuel, QLatin1String(fuel));
        };
        frmRoadTax petrol(nullptr, false);
        frmRoadTax diesel(nullptr, false);
        ASSERT_NO_FATAL_FAILURE(choose(petrol, "1"));
        ASSERT_NO_FATAL_FAILURE(choose(diesel, "2"));
        ASSERT_GT(petrol.assessment().rows[1].total(), 0);
        ASSERT_EQ(diesel.assessment().rows[1].total(), 0);
        const QString dieselSaw = tax::ledger::taxState(v);
        frmRoadTax &first = dieselFirst ? diesel : petrol;
        frmRoadTax &second = dieselFirst ? petrol : diesel;
        gstrUserId = QStringLiteral("CASHIER");
        first.btnSave_Click();
        ASSERT_EQ(additionalLines(v), dieselFirst ? 1 : 2) << messages.texts().join('|').toStdString();
        messages.clear();
        gstrUserId = QStringLiteral("CASHIER");
        second.btnSave_Click();
        const QString refusal = messages.texts().join('|');
        EXPECT_TRUE(tax::ledger::isStaleRefusal(refusal)) << refusal.toStdString();
        if (dieselFirst) {
            EXPECT_TRUE(refusal.contains(QStringLiteral("its particulars in the register")))
                << refusal.toStdString();
        }
        EXPECT_FALSE(refusal.contains(QStringLiteral("Do you want to save?"))) << refusal.toStdString();
        EXPECT_EQ(additionalLines(v), dieselFirst ? 1 : 2);
        EXPECT_EQ(fuelOf(v).toInt(), dieselFirst ? 2 : 0);
        EXPECT_EQ(second.txtRegNo->text(), v.right(4)); // the number typed stays
        if (!dieselFirst) {
            // The writer itself refuses the diesel screen's state, read
            // before the petrol payment, even past the screen's check.
            const QString refused = ClsTaxSlab().recordUnsaidCriteria(v, 2, 0, dieselSaw);
            EXPECT_TRUE(tax::ledger::isStaleRefusal(refused)) << refused.toStdString();
            EXPECT_EQ(fuelOf(v).toInt(), 0);
            continue;
        }
        // Looked up again (the question of taking the road tax in advance
        // answered Yes), the vehicle reads the recorded Diesel and is asked
        // no additional tax.
        messages.answer(ui::Answer::Yes);
        frmRoadTax again(nullptr, false);
        ASSERT_TRUE(lookUp(again, v)) << messages.lastText().toStdString();
        EXPECT_EQ(TaxScreenParts::listCode(again.cboFuel->currentText()), QStringLiteral("2"));
        EXPECT_EQ(again.assessment().rows[1].total(), 0);
    }
}

// The counter's no-receipt Save that records an unsaid fuel is refused as
// the paying Save is, without the collector's right or at a closed tax
// counter, keeping the choice on the screen and naming the road that lifts
// it; once lifted the same Save records the fuel, and the register keeps
// its earlier row with who recorded it, when and what.
TEST_F(UnsaidFuelCounterTest, TheNoReceiptSaveOfAnUnsaidFuelIsACashiersAndIsRecordedAsACorrection)
{
    judgeUnsaidFuelCarriers();
    const QString v = QStringLiteral("KA01HD0965");
    ASSERT_NO_FATAL_FAILURE(unsaidFuelCarrier(v));
    ui::ScriptedMessages messages;
    for (int i = 0; i < 8; ++i)
        messages.answer(ui::Answer::Yes);
    {
        frmRoadTax counter(nullptr, false);
        ASSERT_NO_FATAL_FAILURE(lookUpChoosingDiesel(counter, v));
        ASSERT_TRUE(counter.btnSave->isEnabled());
        const auto refusedAndKept = [&](const char *refusal, const char *road) {
            gstrUserId = QStringLiteral("CASHIER");
            counter.btnSave_Click();
            EXPECT_TRUE(messages.lastText().contains(QLatin1String(refusal)))
                << messages.lastText().toStdString();
            EXPECT_TRUE(messages.lastText().contains(QLatin1String(road)))
                << messages.lastText().toStdString();
            EXPECT_TRUE(database->scalar("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {v}).isNull());
            EXPECT_EQ(TaxScreenParts::listCode(counter.cboFuel->currentText()), QStringLiteral("2"));
        };
        // The tax counter closed: started again as the Day Begin screen's
        // button starts it.
        database->exec("UPDATE TAX_PARAMETER SET AMT_TYPE = 'N' WHERE PARAM_CD = 7777");
        refusedAndKept("Tax Counter is Not Opened.",
                       "Start the TAX counter on Application - Start Day Begin Process");
        TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuDayBegin"));
        ASSERT_EQ(ClsTaxSlab().UpdateTaxParameter(7777, QStringLiteral("Y"), 0), "success");
        // The collector's right withdrawn, then granted again.
        database->exec(
            "DELETE FROM USR_PERMISSIONS WHERE USER_ID = 'CASHIER' AND INTERNAL_NAME IN ('mnuTaxCalc', "
            "'mnuTaxAcess')");
        refusedAndKept("You are not allowed to use", "You are not allowed to use");
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxCalc"));
        gstrUserId = QStringLiteral("CASHIER");
        counter.btnSave_Click();
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("is recorded in the register")))
            << messages.lastText().toStdString();
    }
    EXPECT_EQ(database->scalar("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {v}).toInt(), 2);
    const db::Recordset audit = gCnn.query(
        QStringLiteral("SELECT FUEL, ADMIN_BY, ADMIN_DT, CHANGED_DATA FROM OWNER_ADMIN WHERE REGN_NO = ?"),
        {v});
    ASSERT_FALSE(audit.eof());
    EXPECT_TRUE(audit.value(QStringLiteral("FUEL")).isNull()); // the row as it stood
    EXPECT_EQ(audit.text(QStringLiteral("ADMIN_BY")), QStringLiteral("CASHIER"));
    EXPECT_EQ(audit.field(QStringLiteral("ADMIN_DT")).toDate(), kUnsaidFuelDay);
    EXPECT_EQ(audit.text(QStringLiteral("CHANGED_DATA")), QStringLiteral("[Fuel: to 2]"));
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {v}).toInt(), 1);
}

// A fuel the register stores as nothing, as 0 or as -1 (as older data holds)
// is unsaid alike for the screen and for the writer: Diesel chosen at the
// counter with nothing to collect is recorded at the first Save.
TEST_F(UnsaidFuelCounterTest, AFuelStoredAsNullZeroOrBelowIsRecordedFromTheCounter)
{
    judgeUnsaidFuelCarriers();
    const std::pair<const char *, QVariant> stored[]{
        {"KA01HD0966", QVariant()}, {"KA01HD0967", 0}, {"KA01HD0968", -1}};
    for (const auto &[number, fuel] : stored) {
        const QString v = QLatin1String(number);
        SCOPED_TRACE(v.toStdString());
        ASSERT_NO_FATAL_FAILURE(unsaidFuelCarrier(v));
        database->exec("UPDATE OWNER SET FUEL = ? WHERE REGN_NO = ?", {fuel, v});
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        ASSERT_NO_FATAL_FAILURE(lookUpChoosingDiesel(counter, v));
        messages.clear();
        gstrUserId = QStringLiteral("CASHIER");
        counter.btnSave_Click();
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("is recorded in the register")))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(database->scalar("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {v}).toInt(), 2);
        EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {v}).toInt(), 1);
    }
}
