/*
 * Drives the duplicate certificate, insurance, re-assignment and surrender/cancellation screens as
 * a user would, against a test database, and checks the messages, widgets, tables and log that
 * result. A shared fixture lays down one office, its master tables and one car, and each screen's
 * fixture adds the fees and rights that screen needs before opening it. Tests fill fields, run the
 * field's validation to look a record up, queue answers for the coming questions and then click.
 * The current user, the office and the verification result are process-wide globals, so they have
 * to be set before the code that reads them runs. Refusals are checked twice where it matters: by
 * the message shown and by the tables left unchanged.
 */
#include "CounterWriters.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "postreg/forms/frmDupRC.h"
#include "postreg/forms/frmInsuranceUpdate.h"
#include "postreg/forms/frmRCSurrCancel.h"
#include "postreg/forms/frmReAssign.h"

#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Builds one row from column names and values and inserts it. The map is sorted by key, so columns
// are added in alphabetical order, whatever order the caller wrote them in.
void insertRow(const QString &table, const QVariantMap &columns)
{
    ColumnValues row;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row.add(it.key(), it.value());
    row.insertInto(table);
}

// Ten characters: the insurance tests reach the same vehicle by typing the series "KA01AB" and the
// number "1", which is padded to four digits.
const QString kVehicle = QStringLiteral("KA01AB0001");

// An office with one registered car (class 7, series "B") in good standing:
// owner details, a life-time tax clearance, fitness and insurance valid.
// CLERK enters, OFFICER decides; "today" is 15-Jun-2024.
class PostregScreenTest : public DatabaseTest
{
protected:
    // The base set-up must come first, because the statements below already use the database.
    // Derived fixtures call this one first for the same reason, and then replace the user where an
    // officer is needed.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("CLERK");
        database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (7, 'MOTOR CAR', 2)");
        // The look-up on the duplicates screen offers 29 and 72 from this list, and its refusals
        // quote the descriptions, so changing a text here changes an expected message below.
        database->exec(
            "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (29, 'Duplicate RC', 0), "
            "(72, 'Duplicate Tax Card', 1), (9, 'Re-Assignment', 4), (65, 'Surrender of RC', 4), "
            "(66, 'Release of RC', 4)");
        database->exec("INSERT INTO ICCODE (CODE, CNAME) VALUES ('NI', 'NATIONAL'), ('OI', 'ORIENTAL')");
        database->exec("INSERT INTO INSTYP (CODE, TDESC) VALUES (1, 'THIRD PARTY'), (2, 'COMPREHENSIVE')");
        addCar(kVehicle, "N");
    }
    void TearDown() override
    {
        // These globals outlive the fixture. A user or a verified flag left set would carry over
        // into the next test, where the approval test could find gblnTransVerified true without
        // any approval.
        gstrUserId.clear();
        gblnTransVerified = false;
        DatabaseTest::TearDown();
    }
    // Adds the owner row and the tax clearance together. Rules in the tests lean on these dates:
    // registration on 15-Jan-2020 is the earliest start of insurance cover, and "N" as hypoCd
    // means no hypothecation, which leaves the finance reference disabled.
    static void addCar(const QString &regnNo, const QString &hypoCd)
    {
        insertRow("OWNER", {{"STATE_CD", "KA"},
                            {"RTO_CD", 1},
                            {"REGN_NO", regnNo},
                            {"REGN_DT", QDate(2020, 1, 15)},
                            {"O_NAME", "RAVI"},
                            {"F_NAME", "KUMAR"},
                            {"ADD1", "12 MG ROAD"},
                            {"CITY", "BENGALURU"},
                            {"PINCODE", "560001"},
                            {"CHASI_NO", "CH" + regnNo},
                            {"VH_CLASS", 7},
                            {"FIT_DT", QDate(2030, 1, 14)},
                            {"HYPO_CD", hypoCd},
                            {"TAX_OPT", "L"}});
        insertRow("TAX_CLEAR", {{"REGN_NO", regnNo}, {"TAX_OPT", "L"}, {"CLEAR_TO", QDate(2035, 1, 14)}});
    }
    static void grant(const QString &user, const QString &item, const QString &purposes = {})
    {
        TestDatabase::grant(user, item, purposes);
    }
    // Writes a single fee line. Calling it twice with the same receipt number and different
    // purposes makes a receipt that pays for several transactions, as R1 does.
    static void addFee(const QString &rcptNo, int purCd, const QString &vehNo = kVehicle)
    {
        insertRow("ACCOUNT", {{"STATE_CD", "KA"},
                              {"RTO_CD", 1},
                              {"A_REG_NO", vehNo},
                              {"RECP_NO", rcptNo},
                              {"RECP_DT", QDate(2024, 6, 15)},
                              {"PUR_CD", purCd},
                              {"FEES", 100}});
    }
    QVariant value(const QString &sql) { return database->scalar(sql); }
    // Gives an empty text when the log cannot be opened, so a check that something was not logged
    // also holds when no log has been written yet.
    static QString logText()
    {
        QFile log(Main::logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
    // Sends a real mouse click instead of calling the slot, so a disabled button does nothing,
    // just as it would for the user.
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Collects the texts of message boxes and answers their questions from a queue. An answer has
    // to be queued before the click that raises the question, because the click does not return
    // until the question has been dealt with.
    ui::ScriptedMessages messages;
};

// ---- Duplicate certificate ---------------------------------------------------

class DupRCScreenTest : public PostregScreenTest
{
protected:
    // The right and the fees go in before a test opens its screen. The purposes are a
    // comma-separated list, and both codes of receipt R1 are in it.
    void SetUp() override
    {
        PostregScreenTest::SetUp();
        addFee("R1", 29);
        addFee("R1", 72);
        grant("CLERK", "mnuDupRC", "29,72");
    }
    // The caller owns the screen, so a test can open a second one under other rights while the
    // first still exists. It has to be shown, since isVisible() is false for any child of a hidden
    // window.
    std::unique_ptr<frmDupRC> open()
    {
        auto screen = std::make_unique<frmDupRC>();
        screen->show();
        return screen;
    }
    // Setting the text from code moves no focus, so the validation that normally follows leaving
    // the field is run by hand. The result tells whether the receipt was accepted.
    static bool lookUp(frmDupRC &screen, const QString &receipt)
    {
        screen.txtRcptNo->setText(receipt);
        return screen.validateControl(screen.txtRcptNo);
    }
};

TEST_F(DupRCScreenTest, EntryOfALostCertificateNeedsThePoliceReport)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "R1"));
    ASSERT_EQ(screen->cboTransaction->count(), 2);
    // The purpose code closes the entry, padded to three digits, so 29 appears as ":029".
    EXPECT_TRUE(screen->cboTransaction->currentText().endsWith(":029"));
    EXPECT_EQ(screen->txtVehNo->text(), kVehicle);
    EXPECT_EQ(screen->txtOName->text(), "RAVI");
    EXPECT_EQ(screen->txtRegnDt->text(), "15-Jan-2020");
    EXPECT_FALSE(screen->txtFinRefNo->isEnabled()); // not hypothecated
    EXPECT_FALSE(screen->fmVerify->isVisible());
    EXPECT_FALSE(screen->optVerified->isVisible());

    screen->cboReason->setCurrentText("LOST");
    EXPECT_TRUE(screen->txtFirNo->isVisible());
    EXPECT_FALSE(screen->txtReason->isVisible());
    // The reason field is filled even while hidden: a fixed reason is copied into it, and its text
    // becomes the first part of the stored description.
    EXPECT_EQ(screen->txtReason->text(), "LOST");
    click(screen->cmdSave);
    EXPECT_TRUE(messages.lastText().contains("FIR/Police Diary No")) << messages.lastText().toStdString();
    // The refusal comes before anything is written, so an incomplete entry leaves no row behind.
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE").toInt(), 0);

    screen->txtFirNo->setText("FIR/12");
    screen->txtFirDt->setText("01-Jun-2024");
    screen->txtPoliceStn->setText("CITY PS");
    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "Receipt No R1 For Duplicate Certificate Details Data Entry Recorded.");
    // Five parts joined by "#@#": reason, FIR number, FIR date, police station and an empty last
    // part, which is why the text ends in a separator. The second look-up of the receipt fills the
    // screen again from such an entry.
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = 29").toString(),
              "LOST#@#FIR/12#@#01-Jun-2024#@#CITY PS#@#");
    EXPECT_EQ(value("SELECT DEAL_CD FROM TEMP_APROVE").toString(), "CLERK");
    // Saving marks the fee line of the purpose entered; the tax card on the same receipt is a line
    // of its own.
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 29").toInt(), 1);
    EXPECT_TRUE(screen->txtRcptNo->text().isEmpty());

    // Entered again, the receipt lists both duplicates once and brings the values back.
    ASSERT_TRUE(lookUp(*screen, "R1"));
    EXPECT_EQ(screen->cboTransaction->count(), 2);
    EXPECT_EQ(screen->txtFirNo->text(), "FIR/12");
    EXPECT_EQ(screen->cboReason->currentText(), "LOST");
    // No answer is queued here: an unchanged entry is turned down before the save question would
    // be asked.
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "Shown values and entered values are same. Nothing changed.");
}

TEST_F(DupRCScreenTest, OtherReasonIsTypedAndTornNeedsNothingMore)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "R1"));
    // The two duplicates are entered separately, each under its own purpose code. The row is
    // therefore read back with 72, not 29.
    screen->cboTransaction->setCurrentIndex(1); // the tax card
    screen->cboReason->setCurrentText("OTHER");
    EXPECT_TRUE(screen->txtReason->isVisible());
    EXPECT_TRUE(screen->txtReason->text().isEmpty());
    EXPECT_EQ(screen->txtReason->maxLength(), 25);
    // Switching from OTHER to TORN must put the fixed reason into the text field again, where
    // OTHER had emptied it for typing. The saved description shows it: TORN followed by four empty
    // parts.
    screen->cboReason->setCurrentText("TORN");
    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = 72").toString(), "TORN#@##@##@##@#");
}

// A duplicate numbered past 999 is entered as itself, not as the duplicate of
// its last three digits.
TEST_F(DupRCScreenTest, ADuplicateNumberedPast999IsItself)
{
    database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (1072, 'Duplicate "
                   "Smart Card', 0)");
    // The new code has to join the clerk's list, or the look-up would refuse the receipt before
    // the number could be tested.
    database->exec("UPDATE USR_PERMISSIONS SET PUR_CD = '29,72,1072' WHERE USER_ID = 'CLERK'");
    addFee("R2", 1072);
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "R2")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(screen->cboTransaction->currentText().endsWith(":1072"));
    screen->cboReason->setCurrentText("TORN");
    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    // GROUP_CONCAT joins the codes of all rows, so this one comparison proves both that 1072 was
    // stored whole and that no second row, such as one for 72, was written.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PUR_CD) FROM TEMP_APROVE").toString(), "1072");
}

TEST_F(DupRCScreenTest, AClerkWithoutTheItemsRowGetsNothing)
{
    database->exec("DELETE FROM USR_PERMISSIONS");
    // The stale list names both codes, so a screen that trusted this global instead of the user's
    // own rights would let the receipt through.
    gstrPurCdList = ",29,72,"; // left behind by another screen
    auto screen = open();
    EXPECT_FALSE(lookUp(*screen, "R1"));
    EXPECT_EQ(messages.lastText(), "You are not Authorized for transaction Duplicate RC, Duplicate Tax Card");
    EXPECT_EQ(screen->cboTransaction->count(), 0);

    // The right for 72 alone is added after the first screen was refused, and a newly opened
    // screen is used to test it. The receipt is now accepted with one of its two duplicates
    // offered.
    grant("CLERK", "mnuDupRC", "72");
    auto second = open();
    ASSERT_TRUE(lookUp(*second, "R1"));
    EXPECT_EQ(second->cboTransaction->count(), 1);
    EXPECT_FALSE(lookUp(*second, "NONE"));
    EXPECT_EQ(messages.lastText(), "No Transaction Pending Against This Receipt No.");
}

TEST_F(DupRCScreenTest, TheServiceFeeOfTheReceiptIsNeitherOfferedNorRefused)
{
    // A duplicate certificate paid with the service fee the counter adds.
    database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC) VALUES (99, 'Service Fee')");
    payFeesUnder("R5", kVehicle, {{29, 300}, {99, 50}});
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "R5"));
    EXPECT_EQ(screen->cboTransaction->count(), 1);
    // The service fee shares the receipt but is not a duplicate, so it neither adds an entry nor
    // raises a message about missing rights.
    EXPECT_TRUE(screen->cboTransaction->currentText().endsWith(":029"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // A clerk of tax cards only is refused the certificate alone.
    grant("CLERK2", "mnuDupRC", "72");
    gstrUserId = "CLERK2";
    auto second = open();
    EXPECT_FALSE(lookUp(*second, "R5"));
    // Nothing on R5 is left for a clerk of tax cards, so the look-up fails. The message names the
    // certificate and leaves out the service fee, which needs no right here.
    EXPECT_EQ(messages.lastText(), "You are not Authorized for transaction Duplicate RC");
}

TEST_F(DupRCScreenTest, ApprovalOpensTheChosenTransactionAndNeedsTheApproversRight)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "R1"));
    screen->cboReason->setCurrentText("TORN");
    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    // The first save emptied the screen, so the receipt is looked up again before its second
    // duplicate can be entered. Each save adds a row waiting for approval, which makes the two
    // counted below.
    ASSERT_TRUE(lookUp(*screen, "R1"));
    screen->cboTransaction->setCurrentIndex(1);
    screen->cboReason->setCurrentText("OTHER");
    screen->txtReason->setText("FADED");
    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    ASSERT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS").toInt(), 2);

    gstrUserId = "OFFICER";
    // Approval rights hang on a different menu item than entry. The list has 72 but not 29, so the
    // officer may decide one of the receipt's two entries.
    grant("OFFICER", "mnuGrntAprov", "1,20,72");
    auto approval = open();
    // Takes the place of typing the receipt: the screen switches to verification, loads the
    // receipt and locks its number, so the approver cannot move on to another one.
    approval->VerifyRcptNo("R1", 72);
    EXPECT_TRUE(approval->windowTitle().startsWith("V E R I F I C A T I O N"));
    EXPECT_FALSE(approval->txtRcptNo->isEnabled());
    EXPECT_FALSE(approval->cmdClear->isVisible());
    EXPECT_TRUE(approval->optVerified->isVisible());
    // Only the tax card is the officer's to decide, and it is the one opened.
    ASSERT_EQ(approval->cboTransaction->count(), 1);
    EXPECT_TRUE(approval->cboTransaction->currentText().endsWith(":072"));
    // Neither option is chosen yet. The click must end in a refusal, with no question asked and
    // nothing decided.
    click(approval->cmdSave);
    EXPECT_EQ(messages.lastText(), "Please Select Approve or Disapprove.");
    click(approval->optVerified);
    messages.answer(ui::Answer::Yes);
    click(approval->cmdSave);
    EXPECT_EQ(messages.lastText(), "Verified Receipt No R1 For Duplicate Certificate Details Data Entry.");
    EXPECT_TRUE(gblnTransVerified);
    EXPECT_EQ(approval->disapproveReason(), "");
    // The certificate keeps the name of the clerk who entered it, not that of the approving
    // officer, together with the typed reason.
    EXPECT_EQ(value("SELECT DEAL_CD || ' ' || REASON FROM DUP_CERTIFICATE WHERE PUR_CD = 72").toString(),
              "CLERK FADED");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE PUR_CD = 72").toString(), "Y");
    // The other entry of the same receipt stays undecided, a null flag rather than a refusal, so
    // an officer with the right to 29 can still decide it.
    EXPECT_TRUE(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE PUR_CD = 29").isNull());
}

// ---- Insurance --------------------------------------------------------------

class InsuranceScreenTest : public PostregScreenTest
{
protected:
    void SetUp() override
    {
        PostregScreenTest::SetUp();
        grant("CLERK", "mnuInsuranceUpdt", "");
        screen = std::make_unique<frmInsuranceUpdate>();
        screen->show();
    }
    // The vehicle is given in two parts that the screen joins: "KA01AB" and "1" become KA01AB0001.
    bool lookUp(const QString &series, const QString &number)
    {
        screen->txtRegNoPrefix->setText(series);
        screen->txtRegNo->setText(number);
        return screen->validateControl(screen->txtRegNo);
    }
    // The cover note goes in last on purpose: changing the insurance company empties it, so
    // filling it earlier would lose the number.
    void fillCover(const QString &from, const QString &upto, const QString &coverNote)
    {
        screen->cboInsuranceCmpny->setCurrentText("NI: NATIONAL");
        screen->cboInsuranceType->setCurrentText("2: COMPREHENSIVE");
        screen->txtInsuranceFrom->setText(from);
        screen->txtInsuranceUpto->setText(upto);
        screen->txtCovernoteNo->setText(coverNote);
    }
    std::unique_ptr<frmInsuranceUpdate> screen;
};

TEST_F(InsuranceScreenTest, LookUpThenSaveReplacesTheCover)
{
    // Two different refusals: number 0 is no valid vehicle number at all, while number 2 is well
    // formed but has no owner row.
    EXPECT_FALSE(lookUp("KA01AB", "0"));
    EXPECT_EQ(messages.lastText(), "Wrong Vehicle No.");
    EXPECT_FALSE(lookUp("KA01AB", "2"));
    EXPECT_EQ(messages.lastText(), "Please fill owner details first.");

    ASSERT_TRUE(lookUp("KA01AB", "1"));
    EXPECT_EQ(screen->registrationNo(), kVehicle);
    EXPECT_EQ(screen->txtOName->text(), "RAVI");
    EXPECT_EQ(screen->txtRegDt->text(), "15-Jan-2020");
    EXPECT_EQ(screen->txtVhClass->text(), "MOTOR CAR: 007");
    ASSERT_EQ(screen->cboInsuranceCmpny->count(), 2);
    EXPECT_EQ(screen->cboInsuranceCmpny->currentIndex(), -1); // no cover yet

    // The from date proposes a year's cover.
    screen->txtInsuranceFrom->setText("29-Feb-2024");
    screen->validateControl(screen->txtInsuranceFrom);
    EXPECT_EQ(screen->txtInsuranceFrom->text(), "29-Feb-2024");
    // The year is added first and the day taken off afterwards: 29-Feb-2024 plus a year is cut to
    // 28-Feb-2025, less one day gives the 27th. Taking the day off first would give the 28th.
    EXPECT_EQ(screen->txtInsuranceUpto->text(), "27-Feb-2025");
    screen->txtInsuranceFrom->setText("15-Mar-2024");
    screen->validateControl(screen->txtInsuranceFrom);
    // A new start date replaces the end date proposed earlier instead of leaving it as typed.
    EXPECT_EQ(screen->txtInsuranceUpto->text(), "14-Mar-2025");

    fillCover("15-Jun-2024", "14-Jun-2025", "CN77");
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "Insurance updated for vehicle:KA01AB0001");
    // Just the codes are stored, "NI" and "2", not the texts shown in the lists, and the end date
    // is kept in ISO form.
    EXPECT_EQ(value("SELECT CN_NO || ' ' || CO_CD || ' ' || INS_TY || ' ' || INS_TO FROM VEHINS").toString(),
              "CN77 NI 2 2025-06-14");
    EXPECT_TRUE(screen->txtOName->text().isEmpty());

    // The valid cover comes back on the next look-up, and its own cover note is no duplicate.
    ASSERT_TRUE(lookUp("KA01AB", "1"));
    EXPECT_EQ(messages.lastText(), "Insurance is valid upto 14-Jun-2025.");
    EXPECT_EQ(screen->cboInsuranceCmpny->currentText(), "NI: NATIONAL");
    EXPECT_EQ(screen->txtCovernoteNo->text(), "CN77");
    EXPECT_TRUE(screen->validateControl(screen->txtCovernoteNo));
    // A cover note belongs to its company, so choosing another company empties the number that was
    // valid for the old one.
    screen->cboInsuranceCmpny->setCurrentText("OI: ORIENTAL");
    EXPECT_TRUE(screen->txtCovernoteNo->text().isEmpty());
}

TEST_F(InsuranceScreenTest, DateRulesRefuseAndKeepTheScreen)
{
    const struct
    {
        const char *from;
        const char *upto;
        // Null marks a cover that must be accepted. Most refused rows miss a limit by a day,
        // counted from 15-Jun-2024. Some break two rules, and the expected text then fixes which
        // is tested first: the second row ends before both its start and today, and the complaint
        // about the start wins.
        const char *message;
    } cases[] = {
        {"14-Jan-2020", "13-Jan-2021", "Insurance from date cannot be less\nthan registration date."},
        {"15-Jun-2024", "14-Jun-2024", "Insurance Upto date cannot be less\nthan Insurance From date."},
        {"01-Jan-2024", "14-Jun-2024", "Insurance upto date cannot be less\nthan Today Date."},
        {"14-Jun-2023", "15-Jun-2024", "Insurance from date cannot be less than one year old."},
        {"15-Jun-2024", "15-Jun-2024", "Insurance upto date must be greater than insurance from date"},
        {"15-Jun-2024", "16-Jun-2025", "Insurance cannot be more than one year."},
        {"15-Jun-2023", "15-Jun-2024", nullptr}, // a year back, a year long: accepted
        {"15-Jun-2024", "15-Jun-2025", nullptr},
    };
    // The second vehicle is needed after the loop, to try a cover note that already belongs to the
    // first one.
    insertRow("OWNER", {{"REGN_NO", "KA01AB0002"}, {"F_NAME", "X"}, {"REGN_DT", QDate(2010, 1, 1)}});
    for (const auto &c : cases) {
        // A saved cover empties the screen, so every round looks the vehicle up again. The
        // accepted rows stand last, because from then on the vehicle has a cover that later
        // look-ups load.
        ASSERT_TRUE(lookUp("KA01AB", "1"));
        fillCover(c.from, c.upto, "CN1");
        // The look-up may itself show a message, such as one about a valid cover. Clearing
        // afterwards makes the last text the answer to this save.
        messages.clear();
        click(screen->cmdSave);
        if (c.message) {
            EXPECT_EQ(messages.lastText(), c.message) << c.from << " " << c.upto;
            // A refused save must leave what was typed, so the user corrects one date instead of
            // starting over.
            EXPECT_EQ(screen->txtCovernoteNo->text(), "CN1");
        } else {
            EXPECT_EQ(messages.lastText(), "Insurance updated for vehicle:KA01AB0001")
                << c.from << " " << c.upto;
        }
    }
    // Another vehicle's current cover note is refused.
    ASSERT_TRUE(lookUp("KA01AB", "2"));
    // The accepted rows left CN1 as the first vehicle's current note with NATIONAL. The same
    // company is chosen here, before the note, as changing it afterwards would empty the number.
    screen->cboInsuranceCmpny->setCurrentText("NI: NATIONAL");
    screen->txtCovernoteNo->setText("CN1");
    EXPECT_FALSE(screen->validateControl(screen->txtCovernoteNo));
    EXPECT_EQ(messages.lastText(), "This cover note number already exists");
}

// ---- Re-assignment ----------------------------------------------------------

class ReAssignScreenTest : public PostregScreenTest
{
protected:
    // Two tables lead to the next number: the parameters give class 7 the series B on the current
    // day, and UP_MAST gives B the prefix KA01, the letters MB and the number 3. Together they
    // make KA01MB0003.
    void SetUp() override
    {
        PostregScreenTest::SetUp();
        gstrUserId = "OFFICER";
        grant("OFFICER", "mnuReAssg");
        database->exec("INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS, CLASS_TYPE, VCH_SERIES) "
                       "VALUES ('2000-04-01', '2050-03-31', 7, 2, 'B')");
        database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('B', 'KA01', 'MB', 3)");
        addFee("R9", 9);
        screen = std::make_unique<frmReAssign>();
        screen->show();
    }
    bool lookUp(const QString &receipt)
    {
        screen->txtRcptNo->setText(receipt);
        return screen->validateControl(screen->txtRcptNo);
    }
    // Runs the whole assignment on a receipt already looked up. It returns nothing, since success
    // and failure both end in a message; callers check that and the tables.
    void reassign()
    {
        click(screen->optSeries);
        screen->cboReason->setCurrentText("DTO ORDER");
        messages.answer(ui::Answer::Yes);
        click(screen->cmdAssign);
    }
    std::unique_ptr<frmReAssign> screen;
};

TEST_F(ReAssignScreenTest, ReceiptLeadsToTheNextNumberOfTheClassSeries)
{
    // The button opens only once a receipt has been accepted, which keeps an assignment from
    // starting without a vehicle.
    EXPECT_FALSE(screen->cmdAssign->isEnabled());
    EXPECT_FALSE(lookUp("R8"));
    EXPECT_EQ(messages.lastText(), "Wrong Receipt No.");
    ASSERT_TRUE(lookUp("R9"));
    EXPECT_EQ(screen->txtVehNo->text(), kVehicle);
    EXPECT_EQ(screen->txtName->text(), "RAVI");
    EXPECT_FALSE(screen->lblHypo->isVisible());
    EXPECT_TRUE(screen->cmdAssign->isEnabled());

    screen->cboReason->setCurrentText("OTHER CASE");
    EXPECT_TRUE(screen->txtReason->isVisible());
    // OTHER CASE has no fixed wording, so the free text becomes compulsory. reassign() then picks
    // a fixed reason, which is the one stored.
    EXPECT_FALSE(screen->validateControl(screen->txtReason));
    EXPECT_EQ(messages.lastText(), "Cannot leave reason blank.");

    reassign();
    EXPECT_EQ(messages.lastText(), "New number reassigned is KA01MB0003");
    // The owner row must now be found under the new number; the message alone would not show that
    // the register was changed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MB0003'").toInt(), 1);
    EXPECT_EQ(value("SELECT REASON FROM RE_ASSIGN").toString(), "DTO ORDER");
    // The log records the old number with the user and the day, so the change can be traced from
    // the number that has gone.
    EXPECT_TRUE(logText().contains("Reassign vehicle no -KA01AB0001;;OFFICER;15-Jun-2024;"));
    EXPECT_TRUE(screen->txtRcptNo->text().isEmpty());

    // The same receipt again: its fee line now bears the new number.
    EXPECT_FALSE(lookUp("R9"));
    EXPECT_EQ(messages.lastText(), "Vehicle is already Re-Assigned the Registration Mark For Receipt No R9.");
}

TEST_F(ReAssignScreenTest, RefusedVehiclesKeepTheirNumbers)
{
    // A conversion still waiting for its approval.
    addFee("C1", 49);
    EXPECT_FALSE(lookUp("R9"));
    EXPECT_EQ(messages.lastText(),
              "Fee is deposited for Conversion Also but\r\nData Entry/Approval is Pending For "
              "Receipt No : C1.\r\nFirst Approve The Transaction For This Receipt No.");
    // The approved conversion lifts the first obstacle, so the next refusal can come only from the
    // cancelled certificate. Each obstacle is removed in this way before the next one is tried.
    database->exec(
        "INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES ('C1', ?, 49, 'Y')",
        {kVehicle});

    // A cancelled certificate.
    database->exec("INSERT INTO RC_CANCEL (REGN_NO) VALUES (?)", {kVehicle});
    EXPECT_FALSE(lookUp("R9"));
    EXPECT_TRUE(messages.lastText().contains(" RC Cancelled"));
    EXPECT_FALSE(screen->cmdAssign->isEnabled());
    database->exec("DELETE FROM RC_CANCEL");

    // A used-up series.
    database->exec("UPDATE UP_MAST SET NUM = 10000");
    // Looking up succeeds even with the series used up: the vehicle itself is in order, and the
    // failure shows when the number is drawn. Numbers have four digits, so 10000 is past the last
    // one, 9999.
    ASSERT_TRUE(lookUp("R9"));
    reassign();
    EXPECT_EQ(messages.lastText(),
              "Following error occured:\nError: Not able to get Vehicle No or Series Expired.");
    // The failed assignment must leave no part of itself behind: no owner under a new number, no
    // RE_ASSIGN row and no log entry.
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE REGN_NO LIKE 'KA01MB%'").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RE_ASSIGN").toInt(), 0);
    EXPECT_FALSE(logText().contains("Reassign"));
    // Nothing was re-assigned: the receipt and the reason stay to be tried again.
    EXPECT_EQ(screen->txtRcptNo->text(), "R9");
    EXPECT_EQ(screen->txtReason->text(), "DTO ORDER");

    // A class whose parameters name no series is refused before the
    // question, saying why, and the values stay.
    database->exec("UPDATE TAX_SLAB_VCH_PARM SET VCH_SERIES = NULL");
    // The whole list of texts is compared below, not just the last one, so older messages have to
    // go first. A single entry then proves that no question was asked.
    messages.clear();
    click(screen->cmdAssign);
    EXPECT_EQ(
        messages.texts(),
        QStringList{"No number series is named for the vehicle class MOTOR CAR: 007 on 15-Jun-2024 "
                    "(Settings > Masters > Parameters): the number of KA01AB0001 cannot be re-assigned."});
    EXPECT_EQ(screen->txtRcptNo->text(), "R9");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RE_ASSIGN").toInt(), 0);
}

// ---- Surrender, cancellation and release -------------------------------------

class RCScreenTest : public PostregScreenTest
{
protected:
    void SetUp() override
    {
        PostregScreenTest::SetUp();
        gstrUserId = "OFFICER";
        grant("OFFICER", "mnuRcSurCan");
        screen = std::make_unique<frmRCSurrCancel>();
        screen->show();
    }
    // Cancellation starts from a typed vehicle number, whereas surrender takes its vehicle from a
    // receipt.
    bool enterVehicle(const QString &regnNo)
    {
        screen->txtVehNo->setText(regnNo);
        return screen->validateControl(screen->txtVehNo);
    }
    std::unique_ptr<frmRCSurrCancel> screen;
};

TEST_F(RCScreenTest, OpensInCancellationModeAndCancelsAfterThreeQuestions)
{
    EXPECT_TRUE(screen->frOption->isVisible()) << "surrender and release are chosen here too";
    EXPECT_TRUE(screen->optCancel->isChecked());
    EXPECT_FALSE(screen->txtRecpNo->isVisible());
    EXPECT_FALSE(screen->frDocSurr->isVisible());
    EXPECT_EQ(screen->frSurrDet->title(), "Cancellation Details");
    // The date is today's and locked, so a cancellation cannot be dated back. It is filled in
    // again after a save clears the screen.
    EXPECT_EQ(screen->txtDtSurrender->text(), "15-Jun-2024");
    EXPECT_FALSE(screen->txtDtSurrender->isEnabled());

    ASSERT_TRUE(enterVehicle(kVehicle));
    EXPECT_EQ(screen->txtOName->text(), "RAVI");
    // The address is put together from the street, city and pin code columns with blanks between
    // them.
    EXPECT_EQ(screen->txtAdd->toPlainText(), "12 MG ROAD BENGALURU 560001");
    EXPECT_EQ(screen->txtVhClass->text(), "MOTOR CAR: 007");
    screen->txtReason->setPlainText("SCRAPPED");
    screen->txtApprovedBy->setText("RTO");
    screen->txtCancelAuth->setText("DTO");

    // Yes to the first question and No to the second: a single No must stop the save, write
    // nothing and keep the values on the screen.
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::No);
    click(screen->cmdSave);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RC_CANCEL").toInt(), 0);
    EXPECT_EQ(screen->txtOName->text(), "RAVI");

    // Now all three questions are confirmed. With fewer answers queued, the test would not get
    // through to the cancellation.
    for (int i = 0; i < 3; ++i)
        messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "RC cancelled of vehicle:KA01AB0001");
    EXPECT_EQ(value("SELECT CANCEL_AUTHORITY || ' ' || REASON || ' ' || CANCEL_DT FROM RC_CANCEL").toString(),
              "DTO SCRAPPED 2024-06-15");
    EXPECT_TRUE(logText().contains("RC Cancel - DTO - SCRAPPED - success;KA01AB0001;OFFICER;15-Jun-2024;"));
    EXPECT_TRUE(screen->txtVehNo->text().isEmpty());
    EXPECT_EQ(screen->txtDtSurrender->text(), "15-Jun-2024");

    // Cancelled now: the vehicle is refused.
    EXPECT_FALSE(enterVehicle(kVehicle));
    EXPECT_TRUE(messages.lastText().contains(" RC Cancelled"));
}

// Every mode shows the whole screen on the counter's monitor, its vehicle
// looked up: nothing scrolls or is cut, the options to change the mode are
// in view and in one place whatever the mode, and the screen ends above the
// frame a desktop's title bar leaves.
TEST_F(RCScreenTest, EveryModeShowsWholeOnTheCounterMonitor)
{
    // The sizes measured below mean something only on a screen as large as the counter's, so the
    // test stops here on a different one.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kCounterMonitor);
    addFee("S1", 65);
    // Holds the corners of the three options as found in the first mode; later modes are compared
    // with it.
    QStringList optionsAt;
    for (QRadioButton *option : {screen->optCancel, screen->optSurrender, screen->optReleaseRC}) {
        SCOPED_TRACE(option->text().toStdString());
        // A plain click goes to the middle of the widget, and a radio button stretched wider than
        // its text does not react there. Eight pixels from the left edge hits the round box
        // itself.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
        // Surrender loads its vehicle through the receipt and cancellation through the number.
        // Release is measured without a look-up.
        if (option == screen->optSurrender) {
            screen->txtRecpNo->setText("S1");
            EXPECT_TRUE(screen->validateControl(screen->txtRecpNo))
                << messages.texts().join('|').toStdString();
        } else if (option == screen->optCancel) {
            EXPECT_TRUE(enterVehicle(kVehicle)) << messages.texts().join('|').toStdString();
        }
        // Changing the mode merely posts requests for a new layout. They are delivered here, since
        // positions read earlier would still be those of the previous mode.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        // The names of offending widgets are joined into one text, so a failure says which ones
        // are cut off or out of view.
        EXPECT_EQ((partsOffTheMonitor(screen.get()) + partsOutOfView(screen.get())).join(", ").toStdString(),
                  "");
        QStringList at;
        for (const QRadioButton *shown : {screen->optSurrender, screen->optCancel, screen->optReleaseRC}) {
            EXPECT_TRUE(shown->isVisible()) << shown->text().toStdString();
            const QPoint corner = shown->mapTo(screen.get(), QPoint(0, 0));
            at << QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y());
        }
        if (optionsAt.isEmpty())
            optionsAt = at;
        EXPECT_EQ(at.join(' ').toStdString(), optionsAt.join(' ').toStdString());
        // The window has no desktop title bar in the test, so room for one is added: the frame
        // must end at least 30 + 48 = 78 pixels above the bottom of the usable area.
        constexpr int kTitleBar = 30;
        constexpr int kFrameAllowance = 48;
        EXPECT_LE(screen->frameGeometry().bottom() + kTitleBar,
                  screen->screen()->availableGeometry().bottom() - kFrameAllowance);
        // The next mode is chosen on a screen holding nothing typed.
        messages.answer(ui::Answer::Yes);
    }
}

TEST_F(RCScreenTest, AVehicleOutsideTheRegisterIsRefused)
{
    EXPECT_FALSE(enterVehicle("KA01ZZ"));
    EXPECT_EQ(messages.lastText(), "Minimum length of vehicle number is 10");
    // A tax clearance row alone does not make a vehicle known. The number has the required ten
    // characters, so this refusal is about the missing owner row and not the length.
    database->exec("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_TO) VALUES ('KA01ZZ0001', '2030-01-01')");
    EXPECT_FALSE(enterVehicle("KA01ZZ0001"));
    EXPECT_EQ(messages.lastText(), "No record found for this vehicle.");
}

TEST_F(RCScreenTest, SurrenderReceiptFixesTheVehicleItWasPaidFor)
{
    addFee("S1", 65);
    // The second car is as valid as the first, so when its number is refused further down, the
    // reason can only be that receipt S1 belongs to the other car.
    addCar("KA01AB0002", "N");
    // The option is chosen by a click on its round box.
    QTest::mouseClick(screen->optSurrender, Qt::LeftButton, {},
                      QPoint(8, screen->optSurrender->height() / 2));
    EXPECT_TRUE(screen->frDocSurr->isVisible());
    EXPECT_TRUE(screen->txtRecpNo->isVisible());
    screen->txtRecpNo->setText("S1");
    ASSERT_TRUE(screen->validateControl(screen->txtRecpNo));
    EXPECT_EQ(screen->txtVehNo->text(), kVehicle);
    // The number stays that of the receipt's vehicle.
    QTest::keyClicks(screen->txtVehNo, "X");
    // The typed X leaves no trace: once the receipt has set the vehicle, the field takes no
    // typing.
    EXPECT_EQ(screen->txtVehNo->text(), kVehicle);

    screen->txtReason->setPlainText("ABROAD");
    screen->txtApprovedBy->setText("RTO");
    screen->txtCancelAuth->setText("DTO");
    // The reason and both names are filled in, so the missing documents are what stops the save.
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "Choose the documents to be surrendered.");
    click(screen->chkRC);
    // Ticking the document opens the field for its serial number.
    EXPECT_TRUE(screen->txtRCSNo->isEnabled());
    screen->txtRCSNo->setText("RC1");
    // Setting the text from code gets past the tick box, which creates the mismatch to be refused:
    // a permit number without the permit chosen.
    screen->txtPermitNo->setText("P9"); // a serial number without its document
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "Choose the document for which serial number has been given.");
    screen->txtPermitNo->clear();

    // A fee of another vehicle cannot surrender this one: the number shown
    // is not the one looked up, and kept, it is the receipt's vehicle again.
    screen->txtVehNo->setText("KA01AB0002");
    // The number was changed from code, which works even where typing does not. No answer is
    // queued for the question that follows, so the other vehicle is not looked up and the
    // receipt's number returns.
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(),
              "The values typed for KA01AB0001 are not saved. Look up KA01AB0002 instead and lose them?");
    EXPECT_EQ(screen->txtVehNo->text(), kVehicle);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RC_SURR").toInt(), 0);

    messages.answer(ui::Answer::Yes);
    click(screen->cmdSave);
    EXPECT_EQ(messages.lastText(), "RC surrendered of vehicle:KA01AB0001");
    // The columns run together: RC 1, serial number RC1, then 0 for permit, FC and tax exemption,
    // and receipt S1. The documents not chosen are stored as 0 and not as null, which would turn
    // the whole joined text into null.
    EXPECT_EQ(value("SELECT RC || RC_SNO || PERMIT || FC || TAXEXEM || RCPT_NO FROM RC_SURR").toString(),
              "1RC1000S1");
    // The receipt is marked as used along with the surrender, on its own fee line.
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'S1'").toInt(), 1);
    EXPECT_TRUE(logText().contains("RC Surrender -  - ABROAD - success;KA01AB0001;OFFICER;"));
}

} // namespace
