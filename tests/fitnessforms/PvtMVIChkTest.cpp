/*
 * Checks the inspection of private vehicles, from the receipt typed to the result stored in
 * PVT_MVI_CHK. A receipt is looked up first, which either fills the screen from the owner's row
 * and any earlier failure or refuses with a message; the result is then chosen and saved. One test
 * follows a vehicle from a failure to a pass, the other goes through the receipts that are
 * refused. Both rely on the fixture's rows and on scripted messages in place of real boxes.
 */
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/forms/frmPvtMVIChk.h"

#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A registered car (class 7, not transport) of owner ASHA whose new
// registration fee 4701 is not yet used, and a goods vehicle (103,
// transport) with fee 4702; today is 15-Jun-2024.
class PvtMVIChkTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::actAs(QStringLiteral("MVI"), QStringLiteral("mnuPvtFitChk"));
        // CLASS_TYPE is what separates the two vehicles: 2 for class 7, which the screen accepts,
        // and 1 for class 103, which it refuses.
        for (const char *sql :
             {"INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS, CLASS_TYPE) VALUES "
              "('2020-01-01', '2099-12-31', 7, 2), "
              "('2020-01-01', '2099-12-31', 103, 1)",
              "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, ADD1, VH_CLASS, CHASI_NO, ENG_NO, "
              "AC_FITTED) "
              "VALUES ('KA', 1, 'KA01AB4701', 'ASHA', '4 MG ROAD', 7, 'MA3DEMO4701', 'E4701', 'Y'), "
              "('KA', 1, 'KA01AB4702', 'RAVI', '5 MG ROAD', 103, 'MA3DEMO4702', 'E4702', 'N')",
              "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, RECP_NO, RECP_DT, PUR_CD, DEAL_CD) "
              "VALUES "
              "('KA', 1, 'KA01AB4701', 600, '4701', '2024-06-14', 19, 'CASHIER'), "
              "('KA', 1, 'KA01AB4702', 600, '4702', '2024-06-14', 19, 'CASHIER')"})
            database->exec(QLatin1String(sql));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    // Puts the receipt in its box and runs that box's check directly. False means refused, with
    // the reason in messages.
    bool look(frmPvtMVIChk &screen, const QString &receipt)
    {
        screen.txtRecpNo->setText(receipt);
        return screen.validateControl(screen.txtRecpNo);
    }
    ui::ScriptedMessages messages;
};

TEST_F(PvtMVIChkTest, AFailedInspectionIsStoredWithoutTouchingTheOwner)
{
    // A local object, so the screen is gone before TearDown takes the database away.
    frmPvtMVIChk screen;
    ASSERT_TRUE(showActive(&screen));
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_EQ(screen.txtChasisNo->text(), "MA3DEMO4701");
    EXPECT_EQ(screen.txtEngNo->text(), "E4701");
    EXPECT_TRUE(screen.chkAC->isChecked());
    // A new inspection starts with neither result chosen, which is why the Save below is refused.
    EXPECT_FALSE(screen.optPass->isChecked());
    EXPECT_FALSE(screen.optFail->isChecked());
    EXPECT_TRUE(screen.cboReason->isHidden());
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Either Select Pass or Fail.");

    screen.optFail->click();
    EXPECT_FALSE(screen.cboReason->isHidden());
    // "OTHER" opens the free text box, whose text is stored as the reason instead of the word
    // OTHER.
    screen.cboReason->setCurrentIndex(screen.cboReason->findText("OTHER"));
    EXPECT_FALSE(screen.txtReason->isHidden());
    // The apostrophe is also SQL's string delimiter, so this text shows that the reason is stored
    // and read back unchanged.
    screen.txtReason->setText("DENTED O'BRIEN BUMPER");
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Inspection results noted.");
    EXPECT_EQ(screen.txtRecpNo->text(), "");

    // Five columns are joined into one text so that a single query checks them all. A NULL in any
    // of them would make the whole result NULL and fail the comparison.
    EXPECT_EQ(
        database->scalar("SELECT PASSED || '|' || REASON || '|' || DEAL_CD || '|' || CHASI_NO || '|' || "
                         "OP_DT FROM PVT_MVI_CHK WHERE REGN_NO = 'KA01AB4701'"),
        "N|DENTED O'BRIEN BUMPER|MVI|MA3DEMO4701|2024-06-15");
    // The registered owner keeps name and address.
    EXPECT_EQ(database->scalar("SELECT O_NAME || '|' || ADD1 FROM OWNER WHERE REGN_NO = 'KA01AB4701'"),
              "ASHA|4 MG ROAD");

    // The failure is shown again at the next look-up, and a pass replaces it.
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_TRUE(screen.optFail->isChecked());
    // The stored reason is not one of the listed ones, so the look-up shows it as OTHER with the
    // text beside it.
    EXPECT_EQ(screen.cboReason->currentText(), "OTHER");
    EXPECT_EQ(screen.txtReason->text(), "DENTED O'BRIEN BUMPER");
    screen.optPass->click();
    EXPECT_FALSE(screen.optFail->isChecked());
    EXPECT_TRUE(screen.cboReason->isHidden());
    screen.cmdSave->click();
    // The count of 1 shows that the pass overwrote the failed row instead of adding a second.
    // COALESCE turns the removed reason into an empty text, giving "1|Y|".
    EXPECT_EQ(database->scalar("SELECT COUNT(*) || '|' || MAX(PASSED) || '|' || COALESCE(MAX(REASON), '') "
                               "FROM PVT_MVI_CHK"),
              "1|Y|");
    EXPECT_FALSE(look(screen, "4701"));
    EXPECT_EQ(messages.lastText(), "Vehicle already passed MVI test.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM OWNER"), 2);
}

TEST_F(PvtMVIChkTest, ReceiptsThatCannotBeInspectedAreRefused)
{
    // Receipt 4704 is paid and unused, but no owner row exists for its vehicle, so it gets past
    // the receipt check and stops at the owner.
    database->exec("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, RECP_NO, RECP_DT, PUR_CD, FLAG) "
                   "VALUES ('KA', 1, 'KA01AB4703', 600, '4703', '2024-06-14', 19, 1), "
                   "('KA', 1, 'KA01AB4704', 600, '4704', '2024-06-14', 19, NULL)");
    struct Case
    {
        const char *receipt;
        const char *message;
    };
    const Case cases[] = {
        {"4799", "Invalid receipt number."},
        {"4703", "Invalid receipt number."}, // the fee is used already
        {"4701' OR '1'='1", "Invalid receipt number."},
        {"4704", "Missing owner record !!\nContact administrator."},
        {"4702", "This is required only for private vehicles."},
    };
    // One screen serves all the cases, so a refused receipt must not keep the next one from being
    // checked.
    frmPvtMVIChk screen;
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_FALSE(look(screen, c.receipt)) << c.receipt;
        EXPECT_EQ(messages.lastText(), c.message) << c.receipt;
    }
    // An earlier failure for a listed reason, stored in another case.
    database->exec("INSERT INTO PVT_MVI_CHK (REGN_NO, CHASI_NO, PASSED, REASON) "
                   "VALUES ('KA01AB4701', 'MA3DEMO4701X', 'N', 'vehicle in bad condition')");
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_EQ(screen.cboReason->currentText(), "VEHICLE IN BAD CONDITION");
    // A listed reason needs no free text, so the box stays hidden, unlike after OTHER. The match
    // ignores case.
    EXPECT_TRUE(screen.txtReason->isHidden());
    // The earlier chassis number is not replaced by the register's.
    EXPECT_EQ(screen.txtChasisNo->text(), "MA3DEMO4701X");
    // Two characters, one short of the minimum of three.
    screen.txtChasisNo->setText("MA");
    EXPECT_FALSE(screen.validateControl(screen.txtChasisNo));
    EXPECT_EQ(messages.lastText(), "Chassis no. should be minimum of 3 digit..");
}

} // namespace
