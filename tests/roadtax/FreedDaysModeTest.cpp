// The days an exemption's clearance frees before an approval that started
// the tax afresh are priced as the vehicle was taxed before it, in the mode
// it had then, and days that cannot be priced are refused at the clearance,
// naming what is missing and the screen that records it.
//
// The car of these tests: registered in another state on 01-Jan-2024, a
// MOTOR CAR (class 7) on yearly tax (1200 a year; the office's slab of
// cars, which no longer names the jeep), entered from its papers at
// "Backlog" with its road tax cleared there up to 31-Mar-2026 (its tax
// stands on its NOC: no receipt of this office), exempted from 01-Apr-2026
// with no end, altered on 18-Dec-2026 into a JEEP (class 12), which is
// taxed only life-time (13 % of the sale amount), then its exemption
// cleared to 30-Apr-2026. By hand the freed days 01-May..17-Dec-2026 are
// 231 of the year's 365: 1200 less the share of the 134 days outside them,
// ceil(1200 x 134 / 365) = 441, is 759; late past 31-May, eight months'
// count at 3 % is 24 %: 182.16, so 182; 941 in all (not the jeep's
// life-time 39,000 and its fine 9,360).
#include "BacklogVehicles.h"
#include "CorrectionScreen.h"
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "RegisterRecords.h"
#include "TestDatabase.h"
#include "admin/forms/frmTaxSlab.h"
#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/frmRdTaxExemption.h"
#include "roadtax/forms/frmRoadTax.h"
#include "roadtax/forms/frmTaxClearence.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QDate kAltered{2026, 12, 18};

class FreedDaysModeTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        capture.emplace(printouts.path());
        // The office's slab of yearly tax names the car alone: a jeep is
        // taxed only life-time.
        database->exec("UPDATE TAX_SLAB SET TAX_ON_VCH = ',7,' WHERE VCH_TYPE = ' 2' AND SLAB_CODE = 7");
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    static void on(const QDate &day)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
    }

    // The car entered from its papers at "Backlog" and approved: its sale
    // amount as typed ("0" for none).
    static void backlogCar(const QString &v, const QString &saleAmount)
    {
        on(QDate(2026, 2, 1));
        BacklogVehicle car;
        car.number = v;
        car.saleAmount = saleAmount;
        car.paidUpTo = QDate(2026, 3, 31);
        car.came = QDate(2026, 1, 15);
        ASSERT_NO_FATAL_FAILURE(enterFromTheBacklog(car));
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2026, 3, 31));
    }

    // Exempted by the officer from 01-Apr-2026 with no end, on 15-Apr-2026.
    static void exempted(const QString &v)
    {
        on(QDate(2026, 4, 15));
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuTaxExem"));
        gstrUserId = QStringLiteral("OFFICER");
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2026", "", "COMMISSIONER", "P1", "10-Apr-2026",
                                              "FLOOD", "OFFICER", "", &refusal),
                  1)
            << refusal.toStdString();
    }

    // Its alteration into a JEEP on 18-Dec-2026: the fee taken, the clerk's
    // entry and the officer's approval. Answers the fee receipt.
    QString alteredIntoAJeep(const QString &v)
    {
        on(kAltered);
        const QString day = rt::formatDate(kAltered);
        const QString receipt = payFees(v, {{55, 500}}, QStringLiteral("CASHIER"), day);
        QStringList particulars(22, QString());
        particulars[15] = QStringLiteral("12");
        particulars[18] = QStringLiteral("LMV");
        const auto alter = [&](bool decide) {
            return clsFitness().UpdateAlteration(
                receipt, v, particulars, QStringList(4, QString()), QStringList(4, QString()),
                QStringList(10, QString()), gstrUserId, day, decide, decide ? "Y" : QString(), {}, !decide);
        };
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(alter(false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, 55);
        const QString approved = alter(true);
        EXPECT_TRUE(approved.startsWith(QLatin1String("VerifySuccess"))) << approved.toStdString();
        return receipt;
    }

    // The backlog car on yearly tax with its sale amount, exempted, altered
    // into a jeep taxed life-time, and its exemption cleared to 30-Apr-2026:
    // its freed days written as a balance.
    void freedAfterItsAlteration(const QString &v, QString *receipt = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(backlogCar(v, QStringLiteral("300000")));
        ASSERT_NO_FATAL_FAILURE(exempted(v));
        const QString altered = alteredIntoAJeep(v);
        if (receipt)
            *receipt = altered;
        ui::ScriptedMessages messages;
        frmTaxClearence clearance;
        ASSERT_TRUE(clearedOn(clearance, v, messages).startsWith(QStringLiteral("Tax exemption is cleared")));
    }

    // The officer's "Tax Exemption Clearance" of the car's exemption to
    // 30-Apr-2026, typed and saved on the screen given: what the screen told.
    static QString clearedOn(frmTaxClearence &screen, const QString &v, ui::ScriptedMessages &messages)
    {
        gstrUserId = QStringLiteral("OFFICER");
        TestDatabase::grant(gstrUserId, QStringLiteral("mnuTaxClearance"));
        if (screen.txtExempTo->text().isEmpty()) {
            screen.show();
            QApplication::setActiveWindow(&screen);
            screen.txtRegNoPrefix->setText(v.left(6));
            // Entering the number box opens the clearance, as a click does.
            QTest::mouseClick(screen.txtRegNo, Qt::LeftButton);
            screen.txtRegNo->setText(v.right(4));
            screen.validateControl(screen.txtRegNo);
            screen.txtExempTo->setText(QStringLiteral("30-Apr-2026"));
            screen.txtPermDate1->setText(rt::formatDate(Main::serverDate()));
            screen.txtClearedBy->setText(QStringLiteral("RTO"));
        }
        messages.clear();
        screen.cmdSave->click();
        return messages.lastText();
    }

    // The car looked up at "Road Tax - Collection": the mode it asks in and
    // the road tax row's total; saved in cash when save is set.
    static std::pair<QString, double> atTheCounter(const QString &v, bool save)
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        gstrUserId = QStringLiteral("CASHIER");
        frmRoadTax counter(nullptr, false);
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(v.left(6));
        counter.txtRegNo->setText(v.right(4));
        if (!counter.validateControl(counter.txtRegNo))
            return {messages.lastText(), 0};
        const std::pair<QString, double> asked{counter.cboTaxMode->currentText(),
                                               counter.assessment().rows[0].total()};
        if (save && counter.btnSave->isEnabled())
            counter.btnSave_Click();
        return asked;
    }

    // The clearance saved again on the screen given is taken, telling the
    // 759 and its fine owed, and the counter asks the 941 on the day of the
    // alteration.
    static void takenAndAsked(frmTaxClearence &screen, const QString &v, const QString &receipt,
                              ui::ScriptedMessages &messages);

    // The administrator's Settings > Masters > "Tax Slab": the non-transport
    // vehicles' slab 7 (the car's yearly tax) shown, its validity typed to
    // end on `end` and saved (Yes to any question); what the editor said.
    static QString slabSevenEndsOn(const QDate &end)
    {
        gstrUserId = QStringLiteral("ADMIN");
        TestDatabase::grant(gstrUserId, QStringLiteral("mnuTaxSlab"));
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::Yes);
        frmTaxSlab editor;
        editor.show();
        QApplication::setActiveWindow(&editor);
        const int category = editor.CboVhCategory->findText(QStringLiteral(" 2"), Qt::MatchStartsWith);
        EXPECT_GE(category, 0);
        editor.CboVhCategory->setCurrentIndex(category);
        for (int i = 0; i < 12 && editor.lblSlab->text() != QLatin1String("Slab:7"); ++i)
            QTest::mouseClick(editor.NextCmd, Qt::LeftButton);
        EXPECT_EQ(editor.lblSlab->text(), "Slab:7");
        QTest::mouseClick(editor.txtEffUpTo, Qt::LeftButton);
        editor.txtEffUpTo->selectAll();
        QTest::keyClicks(editor.txtEffUpTo, rt::formatDate(end));
        QTest::keyClick(editor.txtEffUpTo, Qt::Key_Tab);
        QTest::mouseClick(editor.SaveCmd, Qt::LeftButton);
        return messages.texts().join('|');
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
};

const QString kFreed = QStringLiteral(
    "The alteration approved on 18-Dec-2026 (receipt %1) read the days from 01-May-2026 to 17-Dec-2026 "
    "exempted: their road tax");

void FreedDaysModeTest::takenAndAsked(frmTaxClearence &screen, const QString &v, const QString &receipt,
                                      ui::ScriptedMessages &messages)
{
    EXPECT_TRUE(clearedOn(screen, v, messages)
                    .startsWith(QStringLiteral("Tax exemption is cleared\n") + kFreed.arg(receipt) +
                                QStringLiteral(" is owed now, Rs. 759 and its fine Rs. 182.")))
        << messages.texts().join('|').toStdString();
    on(kAltered);
    EXPECT_EQ(atTheCounter(v, false), std::make_pair(QStringLiteral("Balance/Diff. Tax"), 941.0));
}

// The car with its sale amount: the alteration left it on life-time tax,
// and its history keeps the yearly mode it had; the freed days are owed at
// the yearly rate, told to the officer, asked at the counter before any
// other period and collected, and every judge reads the car owing until then.
TEST_F(FreedDaysModeTest, TheFreedDaysArePricedInTheModeTheVehicleHadBeforeTheAlteration)
{
    const QString v = QStringLiteral("KA01HF5601");
    ASSERT_NO_FATAL_FAILURE(backlogCar(v, QStringLiteral("300000")));
    ASSERT_NO_FATAL_FAILURE(exempted(v));
    const QString receipt = alteredIntoAJeep(v);
    EXPECT_EQ(database->scalar("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {v}).toString(), "L");
    EXPECT_EQ(database->scalar("SELECT TAX_OPT FROM VEH_ALTER_HIST WHERE RCPT_NO = ?", {receipt}).toString(),
              "Y");

    ui::ScriptedMessages messages;
    frmTaxClearence screen;
    EXPECT_EQ(clearedOn(screen, v, messages),
              QStringLiteral("Tax exemption is cleared\n") + kFreed.arg(receipt) +
                  QStringLiteral(
                      " is owed now, Rs. 759 and its fine Rs. 182.\nThe road tax counter (Tax > \"Road Tax - "
                      "Collection\") asks it as an open balance, before any other period, with its fine "
                      "reckoned to the day it is collected; until it is collected, the vehicle's tax is not "
                      "clear."));
    EXPECT_FALSE(clsCheck().chkTaxClear(v, Main::getServerDate()));
    EXPECT_EQ(atTheCounter(v, true), std::make_pair(QStringLiteral("Balance/Diff. Tax"), 941.0));
    EXPECT_EQ(database
                  ->scalar("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = ?",
                           {v, QDate(2026, 5, 1)})
                  .toLongLong(),
              941);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 0);
}

// The same car with no sale amount. Its yearly slab is for sale amounts
// from nothing up: the engine prices the freed days as the road tax counter
// prices the car's year without one, and the clearance writes the 759 and
// its fine. Where the office's yearly slab is for sale amounts above
// nothing, no slab prices them until the sale amount is recorded: the
// clearance is refused naming it and the screen that records it, nothing
// saved and what was typed kept; the sale amount recorded there, the same
// Save takes the clearance. Either way the counter asks the 941.
TEST_F(FreedDaysModeTest, FreedDaysWithoutASaleAmountArePricedAsTheCounterPricesThem)
{
    const QString v = QStringLiteral("KA01HF5602");
    ASSERT_NO_FATAL_FAILURE(backlogCar(v, QStringLiteral("0")));
    ASSERT_NO_FATAL_FAILURE(exempted(v));
    const QString receipt = alteredIntoAJeep(v);
    ui::ScriptedMessages messages;
    frmTaxClearence screen;
    takenAndAsked(screen, v, receipt, messages);
}

TEST_F(FreedDaysModeTest, FreedDaysNoSlabPricesWithoutASaleAmountAreRefusedUntilItIsRecorded)
{
    const QString v = QStringLiteral("KA01HF5606");
    ASSERT_NO_FATAL_FAILURE(backlogCar(v, QStringLiteral("0")));
    ASSERT_NO_FATAL_FAILURE(exempted(v));
    const QString receipt = alteredIntoAJeep(v);
    database->exec("UPDATE TAX_SLAB SET L_SALE_AMT = 1 WHERE VCH_TYPE = ' 2' AND SLAB_CODE = 7");

    ui::ScriptedMessages messages;
    frmTaxClearence screen;
    EXPECT_EQ(
        clearedOn(screen, v, messages),
        QStringLiteral("The exemption of vehicle KA01HF5606 from 01-Apr-2026 cannot end on 30-Apr-2026: "
                       "the days it frees would be owed and asked by no counter.\n") +
            kFreed.arg(receipt) +
            QStringLiteral(" cannot be priced: no tax slab of its class 7 prices its road tax in the mode "
                           "\"Yearly\" on 01-May-2026 without the vehicle's sale amount, by which those "
                           "slabs judge its tax, and none is recorded; record it at Registration > "
                           "Administration > \"Change Registration Data\" (Sale Amount).\nNothing was "
                           "saved; once those days can be priced, clear the exemption again."));
    EXPECT_TRUE(database->scalar("SELECT CLEAR_DT FROM TAX_EXEM WHERE REGN_NO = ?", {v}).isNull());
    EXPECT_EQ(screen.txtExempTo->text(), "30-Apr-2026");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);

    // The road named: the sale amount recorded at "Change Registration Data".
    const QString told = correctedAtTheScreen(v, [](frmOwnDet &owner) {
        owner.box(QStringLiteral("txtSaleAmt"))->setText(QStringLiteral("300000"));
    });
    ASSERT_EQ(database->scalar("SELECT SALE_AMT FROM OWNER WHERE REGN_NO = ?", {v}).toLongLong(), 300000)
        << told.toStdString();
    // The same screen, its values as typed, saves again: taken.
    takenAndAsked(screen, v, receipt, messages);
}

// The car's yearly slab ends before the freed days, or within them (the
// engine would price 01-May..30-Sep alone, 503 of the 759, and leave
// 01-Oct..17-Dec read paid and asked by no counter): the clearance is
// refused naming the first day no slab prices and the slab editor, nothing
// saved; the slab's validity typed on at Settings > Masters > "Tax Slab",
// the same Save takes the clearance and the counter asks the 941.
TEST_F(FreedDaysModeTest, FreedDaysNoSlabPricesWholeAreRefusedNamingTheSlabEditor)
{
    const struct
    {
        const char *regNo;
        QDate slabEnds, unpricedFrom;
    } cases[] = {{"KA01HF5604", {2026, 3, 31}, {2026, 5, 1}}, {"KA01HF5605", {2026, 9, 30}, {2026, 10, 1}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.regNo);
        const QString v = QLatin1String(c.regNo);
        ASSERT_NO_FATAL_FAILURE(backlogCar(v, QStringLiteral("300000")));
        ASSERT_NO_FATAL_FAILURE(exempted(v));
        const QString receipt = alteredIntoAJeep(v);
        database->exec("UPDATE TAX_SLAB SET DATE_TO = ? WHERE VCH_TYPE = ' 2' AND SLAB_CODE = 7",
                       {c.slabEnds});
        ui::ScriptedMessages messages;
        frmTaxClearence screen;
        const QString refused = clearedOn(screen, v, messages);
        EXPECT_TRUE(refused.contains(
            kFreed.arg(receipt) +
            QStringLiteral(" cannot be priced: no tax slab of its class 7 prices its road tax in the mode "
                           "\"Yearly\" on %1; record one at Settings > Masters > \"Tax Slab\".")
                .arg(rt::formatDate(c.unpricedFrom))))
            << refused.toStdString();
        EXPECT_TRUE(database->scalar("SELECT CLEAR_DT FROM TAX_EXEM WHERE REGN_NO = ?", {v}).isNull());
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);

        // The road named, walked on the slab editor.
        const QString edited = slabSevenEndsOn(QDate(2050, 3, 31));
        ASSERT_EQ(
            database->scalar("SELECT DATE_TO FROM TAX_SLAB WHERE VCH_TYPE = ' 2' AND SLAB_CODE = 7").toDate(),
            QDate(2050, 3, 31))
            << edited.toStdString();
        takenAndAsked(screen, v, receipt, messages);
    }
}

// An office of an earlier release whose clearance wrote no balance for the
// car's freed days, its yearly slab ending on 30-Sep-2026 within them: the
// program opening the office writes nothing for them and names the first day
// no slab prices and the slab editor in the office's notes; once the slab's
// validity is typed on there, the next opening writes the 759 and its fine,
// and the counter asks the 941.
TEST_F(FreedDaysModeTest, TheOfficeOpenedWritesNoFreedDaysNoSlabPricesWhole)
{
    const QString v = QStringLiteral("KA01HF5607");
    QString receipt;
    ASSERT_NO_FATAL_FAILURE(freedAfterItsAlteration(v, &receipt));
    // The shape an earlier release left: the clearance with no balance.
    database->exec("DELETE FROM TAX_BALANCE WHERE REGN_NO = ?", {v});
    database->exec("UPDATE TAX_SLAB SET DATE_TO = '2026-09-30' WHERE VCH_TYPE = ' 2' AND SLAB_CODE = 7");
    const auto opened = [] {
        db::Transaction transaction(gCnn);
        const QString note = ClsTaxSlab().priceFreedDaysLeft(kAltered);
        transaction.commit();
        return note;
    };
    const QString named = opened();
    EXPECT_TRUE(named.contains(QStringLiteral("Registration No %1: ").arg(v) + kFreed.arg(receipt) +
                               QStringLiteral(" cannot be priced: no tax slab of its class 7 prices its road "
                                              "tax in the mode \"Yearly\" on 01-Oct-2026; record one at "
                                              "Settings > Masters > \"Tax Slab\".")))
        << named.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);

    slabSevenEndsOn(QDate(2050, 3, 31));
    EXPECT_TRUE(opened().contains(QStringLiteral("Registration No %1: ").arg(v) + kFreed.arg(receipt) +
                                  QStringLiteral(" is owed now, Rs. 759 and its fine Rs. 182.")));
    on(kAltered);
    EXPECT_EQ(atTheCounter(v, false), std::make_pair(QStringLiteral("Balance/Diff. Tax"), 941.0));
}

// Once the freed days are paid, the jeep on life-time tax may still be
// exempted for days before its tax started afresh, as the refusal of a
// later end says: "Tax Exemption" takes the vehicle, refuses an end past
// 17-Dec-2026 naming it with what was typed kept, and takes that end.
TEST_F(FreedDaysModeTest, TheExemptionOfDaysBeforeTheLifeTimeTaxIsTakenAfterTheFreedDaysArePaid)
{
    const QString v = QStringLiteral("KA01HF5603");
    ASSERT_NO_FATAL_FAILURE(freedAfterItsAlteration(v));
    EXPECT_EQ(atTheCounter(v, true).second, 941.0);
    ASSERT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 0);

    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuTaxExem"));
    gstrUserId = QStringLiteral("OFFICER");
    ui::ScriptedMessages messages;
    frmRdTaxExemption screen;
    screen.show();
    screen.txtRegNoPrefix->setText(v.left(6));
    screen.txtRegNo->setText(v.right(4));
    EXPECT_TRUE(screen.validateControl(screen.txtRegNo));
    ASSERT_TRUE(screen.cmdSave->isEnabled()) << messages.texts().join('|').toStdString();
    screen.txtDateFm->setText(QStringLiteral("01-May-2026"));
    screen.txtDateTo->setText(QStringLiteral("31-Dec-2026"));
    screen.txtAutho->setText(QStringLiteral("COMMISSIONER"));
    screen.txtPerDate->setText(QStringLiteral("18-Dec-2026"));
    screen.cmdSave->click();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("an exemption ending by 17-Dec-2026")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen.txtDateTo->text(), "31-Dec-2026");
    EXPECT_EQ(screen.txtRegNo->text(), v.right(4));
    screen.txtDateTo->setText(QStringLiteral("17-Dec-2026"));
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Tax exempted for vehicle No. '%1'").arg(v));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ? AND EXEM_TO = '2026-12-17'", {v}), 1);
}

// The car's freed days (01-May to 17-Dec-2026, 941 at the clearance) after
// its class's slabs are ended on 31-Aug-2026: the rules in force price them in
// part, and a balance is never settled in part. The look-up and the Save say
// which days and name the slab editor, nothing is booked and the balance
// stays open; the slab in force again, the whole balance is collected.
TEST_F(FreedDaysModeTest, FreedDaysASlabEndsWithinAreNotCollectedInPart)
{
    const QString v = QStringLiteral("KA01HF5609");
    ASSERT_NO_FATAL_FAILURE(freedAfterItsAlteration(v));
    database->exec(
        "UPDATE TAX_SLAB SET DATE_TO = '2026-08-31' WHERE VCH_TYPE = ' 2' AND SLAB_CODE IN (3, 4, 7)");
    {
        ui::ScriptedMessages said;
        for (int i = 0; i < 4; ++i)
            said.answer(ui::Answer::Yes);
        gstrUserId = QStringLiteral("CASHIER");
        frmRoadTax counter(nullptr, false);
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(v.left(6));
        counter.txtRegNo->setText(v.right(4));
        ASSERT_TRUE(counter.validateControl(counter.txtRegNo)) << said.texts().join('|').toStdString();
        EXPECT_EQ(counter.cboTaxMode->currentText(), "Balance/Diff. Tax");
        const auto namesTheDays = [&v](const QString &text) {
            return text.startsWith(QStringLiteral("The balance of the road tax of Registration No %1 for "
                                                  "01-May-2026 to 17-Dec-2026")
                                       .arg(v)) &&
                   text.contains(QStringLiteral("01-Sep-2026")) &&
                   text.contains(QStringLiteral("Settings > Masters > \"Tax Slab\"")) &&
                   text.endsWith(QStringLiteral("Nothing is collected of it now."));
        };
        ASSERT_EQ(said.texts().size(), 1) << said.texts().join('|').toStdString();
        EXPECT_TRUE(namesTheDays(said.texts().first())) << said.texts().join('|').toStdString();
        said.clear();
        counter.btnSave_Click();
        ASSERT_FALSE(said.texts().isEmpty());
        EXPECT_TRUE(namesTheDays(said.texts().first())) << said.texts().join('|').toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {v, kAltered}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 1);

    database->exec(
        "UPDATE TAX_SLAB SET DATE_TO = '2050-03-31' WHERE VCH_TYPE = ' 2' AND SLAB_CODE IN (3, 4, 7)");
    EXPECT_EQ(atTheCounter(v, true), std::make_pair(QStringLiteral("Balance/Diff. Tax"), 941.0));
    EXPECT_EQ(
        count("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {v, kAltered}),
        941);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 0);
}

} // namespace
