/*
 * Drives two fitness screens as a clerk would, filling boxes and pressing buttons, then compares
 * the messages, the widgets and the database rows. The common fixture sets the user and office and
 * scripts the message boxes; each derived fixture stores its rows first and opens its screen
 * afterwards. The officer tests edit a list held by the screen, which reaches FIT_OFFICER through
 * Save, while the cancellation tests look up a chassis number and then save an order for it. An
 * answer has to be queued before the click that raises its question. Expected dates take
 * 15-Jun-2024 as today.
 */
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/forms/frmFitCancel.h"
#include "fitness/forms/frmFitOfficer.h"

#include "common/Main.h"
#include "platform/ui/MessageBox.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

// Derived fixtures call this SetUp first, so that the office and the user are in place when their
// screen is built.
class FitnessScreenTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        // The clerk keeps the fitness officers and cancels inspections here.
        TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuManFitOfficer"));
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuFitCancel"));
    }
    void TearDown() override
    {
        // The user id is a global and outlives the test object, so it is emptied here for whatever
        // test runs next.
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    // Reads a single value from the database itself, so a check on stored data does not rest on
    // what the screen displays.
    QVariant value(const QString &sql) { return database->scalar(sql); }
    // Being a member of the base class, it is constructed before the derived fixture's screen and
    // destroyed after it, so the script is in place for the screen's whole life.
    ui::ScriptedMessages messages;
};

// Gives the four columns of an officer row: running number, code, name and active flag. The row
// must exist, because topLevelItem returns null for an index out of range and the result is
// dereferenced.
QStringList rowTexts(const QTreeWidget *list, int row)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2), item->text(3)};
}

// Starts each test with two active officers: code 3 in row 0 and code 5 in row 1. Row indexes
// count from 0, while the first column counts from 1.
class FitOfficerScreenTest : public FitnessScreenTest
{
protected:
    void SetUp() override
    {
        FitnessScreenTest::SetUp();
        // Stored before the screen is built, because the screen works on the list it has read; a
        // row inserted behind its back later does not appear there.
        database->exec(QStringLiteral("INSERT INTO FIT_OFFICER VALUES ('KA', 1, 3, 'S KUMAR', 'Y'), "
                                      "('KA', 1, 5, 'R NAIK', 'Y')"));
        screen = std::make_unique<frmFitOfficer>();
        screen->show();
    }
    // Presses the one button that serves as Add or Update. After clickRow it reads "Update", so a
    // caller that wants a new officer must have left that state first.
    void add(const QString &code, const QString &name)
    {
        screen->txtCode->setText(code);
        screen->txtOfficer->setText(name);
        QTest::mouseClick(screen->cmdAddUpdate, Qt::LeftButton);
    }
    void clickRow(int row)
    {
        QTreeWidgetItem *item = screen->lstFitOfficer->topLevelItem(row);
        screen->lstFitOfficer->setCurrentItem(item);
        // Making an item current does not emit itemClicked, so the signal is raised by hand to run
        // the screen's click handling.
        emit screen->lstFitOfficer->itemClicked(item, 0);
    }
    // The stored officers, "code/name/flag" by code.
    static QString storedOfficers()
    {
        QStringList rows;
        // The order is numeric: a later test expects 9 before 10, where codes sorted as text would
        // put 10 ahead of 3.
        for (db::Recordset rs =
                 gCnn.query(QStringLiteral("SELECT CODE, ODESC, ACTIVE FROM FIT_OFFICER ORDER BY CODE"));
             !rs.eof(); rs.moveNext())
            rows << rs.text(QStringLiteral("CODE")) + "/" + rs.text(QStringLiteral("ODESC")) + "/" +
                        rs.text(QStringLiteral("ACTIVE"));
        return rows.join(QStringLiteral("; "));
    }
    std::unique_ptr<frmFitOfficer> screen;
};

TEST_F(FitOfficerScreenTest, ListShowsTheTableNumberedFromOne)
{
    // An assertion that stops the test, since the next check dereferences row 1.
    ASSERT_EQ(screen->lstFitOfficer->topLevelItemCount(), 2);
    EXPECT_EQ(rowTexts(screen->lstFitOfficer, 1),
              (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("R NAIK"),
                           QStringLiteral("Y")}));
    EXPECT_EQ(screen->lstFitOfficer->headerItem()->text(2), QStringLiteral("Fitness Officers"));
    EXPECT_EQ(screen->cmdAddUpdate->text(), QStringLiteral("Add"));
}

TEST_F(FitOfficerScreenTest, AddRefusesACodeInTheListOrInTheTable)
{
    // The blanks around both values are trimmed: the row must hold "7" and "M GOWDA", and the new
    // officer starts active.
    add(QStringLiteral(" 7 "), QStringLiteral(" M GOWDA "));
    ASSERT_EQ(screen->lstFitOfficer->topLevelItemCount(), 3);
    EXPECT_EQ(rowTexts(screen->lstFitOfficer, 2),
              (QStringList{QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("M GOWDA"),
                           QStringLiteral("Y")}));
    EXPECT_TRUE(screen->txtCode->text().isEmpty());

    // A code is a number: "07" is officer 7, in the list or in the table.
    for (const char *code : {"7", "07"}) {
        // The comparison is by number but the message repeats what was typed, so "07" is reported
        // as [07] and stays in the box for correction.
        add(QLatin1String(code), QStringLiteral("OTHER"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer [%1] already exist").arg(code));
        EXPECT_EQ(screen->txtCode->text(), QLatin1String(code));
    }
    // This row bypasses the screen, whose list still holds 3, 5 and 7. Refusing 9 therefore takes
    // a look into the table, not just into the list.
    database->exec(QStringLiteral("INSERT INTO FIT_OFFICER VALUES ('KA', 1, 9, 'ELSEWHERE', 'Y')"));
    for (const char *code : {"9", "009"}) {
        add(QLatin1String(code), QStringLiteral("OTHER"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer [%1] already exist").arg(code));
    }
    add(QString(), QStringLiteral("OTHER"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Officer Code should not be blank."));
    // Still the two officers of the fixture and officer 7: none of the five refused attempts added
    // a row.
    EXPECT_EQ(screen->lstFitOfficer->topLevelItemCount(), 3);
}

TEST_F(FitOfficerScreenTest, SaveStoresTheEditedList)
{
    clickRow(0);
    EXPECT_EQ(screen->cmdAddUpdate->text(), QStringLiteral("Update"));
    // The code identifies the officer, so it is locked while he is being updated; only the name
    // can be edited.
    EXPECT_FALSE(screen->txtCode->isEnabled());
    EXPECT_EQ(screen->cmdActDeact->text(), QStringLiteral("Deactive"));
    screen->txtOfficer->setText(QStringLiteral("S KUMARA"));
    QTest::mouseClick(screen->cmdAddUpdate, Qt::LeftButton);
    EXPECT_EQ(screen->cmdAddUpdate->text(), QStringLiteral("Add"));
    EXPECT_TRUE(screen->txtCode->isEnabled());

    clickRow(1);
    // Deactivating sets the flag to N and keeps the row. It also leaves the screen ready for a new
    // officer, which the add on the next line relies on.
    QTest::mouseClick(screen->cmdActDeact, Qt::LeftButton);
    add(QStringLiteral("8"), QStringLiteral("NEW ONE"));

    // Nothing reaches the table until Save is confirmed.
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    // Three changes are pending at this point (3 renamed, 5 deactivated, 8 added), yet the table
    // still has the two rows of the fixture.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FIT_OFFICER")).toInt(), 2);

    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer Updated."));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM FIT_OFFICER WHERE CODE = 3")).toString(),
              QStringLiteral("S KUMARA"));
    EXPECT_EQ(value(QStringLiteral("SELECT ACTIVE FROM FIT_OFFICER WHERE CODE = 5")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(value(QStringLiteral("SELECT ACTIVE FROM FIT_OFFICER WHERE CODE = 8")).toString(),
              QStringLiteral("Y"));
    // Officers 3, 5 and 8. Counting by state and office also proves that the new row was stored
    // under the office set in the fixture.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FIT_OFFICER WHERE STATE_CD = 'KA' AND RTO_CD = 1"))
                  .toInt(),
              3);
    EXPECT_EQ(screen->lstFitOfficer->topLevelItemCount(), 3);
    EXPECT_EQ(rowTexts(screen->lstFitOfficer, 2).first(), QStringLiteral("3"));
}

// Save takes the officer the boxes show, as Add or Update would: a new
// officer typed and a name changed for an update are both stored, and what
// Add refuses is refused before the question, the typed values kept.
TEST_F(FitOfficerScreenTest, SaveWithoutAddOrUpdateStoresWhatTheBoxesShow)
{
    screen->txtCode->setText(QStringLiteral("8"));
    screen->txtOfficer->setText(QStringLiteral("NEW ONE"));
    messages.answer(ui::Answer::Yes);
    // Save is pressed with officer 8 standing in the boxes and Add not pressed, so he can reach
    // the table only if Save takes the boxes in.
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer Updated."));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM FIT_OFFICER WHERE CODE = 8")).toString(),
              QStringLiteral("NEW ONE"));
    EXPECT_EQ(screen->lstFitOfficer->topLevelItemCount(), 3);

    clickRow(0);
    screen->txtOfficer->setText(QStringLiteral("S KUMARA"));
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer Updated."));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM FIT_OFFICER WHERE CODE = 3")).toString(),
              QStringLiteral("S KUMARA"));
    // The save has to end the update state as well, otherwise the code box would stay locked for
    // the new officers typed below.
    EXPECT_EQ(screen->cmdAddUpdate->text(), QStringLiteral("Add"));

    // Refused before the question: a code taken already, a name left blank
    // for a new officer or for an update.
    const struct
    {
        int row; // the officer clicked for an update, or -1
        QString code;
        QString name;
        QString told;
    } refused[] = {
        {-1, QStringLiteral("5"), QStringLiteral("OTHER"),
         QStringLiteral("Fitness Officer [5] already exist")},
        {-1, QStringLiteral("9"), QString(), QStringLiteral("Officer Name should not be blank.")},
        {-1, QString(), QStringLiteral("NO CODE"), QStringLiteral("Officer Code should not be blank.")},
        {1, QString(), QStringLiteral("  "), QStringLiteral("Officer Name should not be blank.")},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.told.toStdString());
        if (c.row >= 0)
            clickRow(c.row);
        else
            screen->txtCode->setText(c.code);
        screen->txtOfficer->setText(c.name);
        // A snapshot of the whole database, so that a refusal which wrote to some other table
        // would be noticed too.
        const QString before = TestDatabase::everyRow();
        messages.clear();
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        // The list was emptied just before the click, so equality with one text proves that the
        // refusal came alone and no save question was asked.
        EXPECT_EQ(messages.texts(), QStringList{c.told});
        EXPECT_EQ(TestDatabase::everyRow(), before);
        // For an update the code box holds the clicked officer's code, not the empty one in the
        // table of cases, so it is compared for new officers alone.
        if (c.row < 0) {
            EXPECT_EQ(screen->txtCode->text(), c.code);
        }
        EXPECT_EQ(screen->txtOfficer->text(), c.name);
        // The boxes are emptied so that what one refused case typed is not carried into the next.
        screen->txtOfficer->clear();
        screen->txtCode->clear();
    }
}

// No to the save's question, and a save refused, leave the boxes and the
// list as they were; Esc then asks before what is not saved is lost.
TEST_F(FitOfficerScreenTest, WhatIsNotSavedStaysUntilTheUserAgreesToLoseIt)
{
    screen->txtCode->setText(QStringLiteral("8"));
    screen->txtOfficer->setText(QStringLiteral("NEW OFFICER"));
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("8"));
    EXPECT_EQ(screen->txtOfficer->text(), QStringLiteral("NEW OFFICER"));
    EXPECT_EQ(screen->lstFitOfficer->topLevelItemCount(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FIT_OFFICER")).toInt(), 2);

    const QString question =
        QStringLiteral("The officers changed are not saved. Close the screen and lose them?");
    // The boxes typed, or only the list changed (officer 5 deactivated).
    const std::function<void()> unsaved[] = {
        [] {},
        [this] {
            screen->txtCode->clear();
            screen->txtOfficer->clear();
            clickRow(1);
            QTest::mouseClick(screen->cmdActDeact, Qt::LeftButton);
        },
    };
    for (const auto &change : unsaved) {
        change();
        messages.clear();
        // Answering No keeps the screen open, which lets the second step run on the same screen.
        messages.answer(ui::Answer::No);
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_TRUE(screen->isVisible());
    }
    messages.answer(ui::Answer::Yes);
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    // Both officers are still active: the deactivation of officer 5 existed in the screen's list
    // and was dropped with it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FIT_OFFICER WHERE ACTIVE = 'Y'")).toInt(), 2);
}

// Deactive acts on the officer the boxes show, a name typed for him taken
// with it; with a new officer typed it refuses, the boxes kept.
TEST_F(FitOfficerScreenTest, DeactiveActsOnTheOfficerTheBoxesShow)
{
    clickRow(0);
    screen->txtOfficer->setText(QStringLiteral("S KUMARASWAMY"));
    QTest::mouseClick(screen->cmdActDeact, Qt::LeftButton);
    // One click on Deactive changes two columns, the typed name and the flag, without Update
    // having been pressed.
    EXPECT_EQ(rowTexts(screen->lstFitOfficer, 0),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("S KUMARASWAMY"),
                           QStringLiteral("N")}));
    EXPECT_TRUE(screen->txtOfficer->text().isEmpty());

    // An update with nothing changed returns the screen to adding, with officer 5 as the row
    // clicked last. A Deactive that went by that click would hit him; the flag check below shows
    // that he stays Y.
    clickRow(1);
    QTest::mouseClick(screen->cmdAddUpdate, Qt::LeftButton);
    screen->txtCode->setText(QStringLiteral("8"));
    screen->txtOfficer->setText(QStringLiteral("NEW OFFICER"));
    messages.clear();
    QTest::mouseClick(screen->cmdActDeact, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Click the officer in the list first: Deactive acts "
                                         "on the officer the boxes show, and they show none.")});
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("8"));
    EXPECT_EQ(screen->txtOfficer->text(), QStringLiteral("NEW OFFICER"));
    EXPECT_EQ(rowTexts(screen->lstFitOfficer, 1).at(3), QStringLiteral("Y"));

    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness Officer Updated."));
    // One save brings in both kinds of change: officer 3 as edited in the list, and officer 8
    // straight from the boxes.
    EXPECT_EQ(storedOfficers(), QStringLiteral("3/S KUMARASWAMY/N; 5/R NAIK/Y; 8/NEW OFFICER/Y"));
}

// Two workstations: a screen that read the list before another saved keeps
// what the other saved, and a change to an officer the other changed since
// is refused, naming him, until the screen is opened again.
TEST_F(FitOfficerScreenTest, AScreenReadBeforeAnotherSavedKeepsWhatTheOtherSaved)
{
    // Clears the messages first, so the text returned belongs to this save, whether it reports
    // success or a refusal. The screen is a parameter because both workstations are played through
    // the same message script.
    const auto save = [this](frmFitOfficer &s) {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        return messages.lastText();
    };
    // Opened after the fixture's screen but before anything is saved, so both screens start from
    // officers 3 and 5.
    auto other = std::make_unique<frmFitOfficer>();
    other->show();
    other->txtCode->setText(QStringLiteral("9"));
    other->txtOfficer->setText(QStringLiteral("FROM B"));
    EXPECT_EQ(save(*other), QStringLiteral("Fitness Officer Updated."));

    // This screen read the list before officer 9 was saved.
    screen->txtCode->setText(QStringLiteral("10"));
    screen->txtOfficer->setText(QStringLiteral("FROM A"));
    EXPECT_EQ(save(*screen), QStringLiteral("Fitness Officer Updated."));
    // Officer 9 was not in the list this screen had read. Storing that list in place of the
    // table's rows would have lost him, so Save must write its own changes and leave the other
    // rows alone.
    EXPECT_EQ(storedOfficers(), QStringLiteral("3/S KUMAR/Y; 5/R NAIK/Y; 9/FROM B/Y; 10/FROM A/Y"));

    // The other screen read officer 3 before this one renamed him.
    clickRow(0);
    screen->txtOfficer->setText(QStringLiteral("S KUMARA"));
    EXPECT_EQ(save(*screen), QStringLiteral("Fitness Officer Updated."));
    other->lstFitOfficer->setCurrentItem(other->lstFitOfficer->topLevelItem(0));
    emit other->lstFitOfficer->itemClicked(other->lstFitOfficer->topLevelItem(0), 0);
    // The other screen still has officer 3 as S KUMAR while the table says S KUMARA, so this
    // change rests on an outdated row.
    QTest::mouseClick(other->cmdActDeact, Qt::LeftButton);
    EXPECT_EQ(
        save(*other),
        QStringLiteral("Fitness Officer [3] was changed at another workstation since this screen read the "
                       "list: it was \"S KUMAR\", active Y, it is now \"S KUMARA\", active Y. Nothing was "
                       "saved. Exit and open \"Manage Fitness Officer\" again to see the officers as they "
                       "are stored, then make your change again."));
    // The refused change stays in that screen's list as N, while the table keeps Y.
    EXPECT_EQ(rowTexts(other->lstFitOfficer, 0).at(3), QStringLiteral("N"));
    EXPECT_EQ(storedOfficers(), QStringLiteral("3/S KUMARA/Y; 5/R NAIK/Y; 9/FROM B/Y; 10/FROM A/Y"));

    // The road the refusal names: the screen opened again, the change made again.
    QTest::mouseClick(other->cmdExit, Qt::LeftButton);
    // The new screen is built before the old one is destroyed by the assignment. It reads officer
    // 3 as S KUMARA, the stored value, so the same change is accepted this time.
    other = std::make_unique<frmFitOfficer>();
    other->show();
    other->lstFitOfficer->setCurrentItem(other->lstFitOfficer->topLevelItem(0));
    emit other->lstFitOfficer->itemClicked(other->lstFitOfficer->topLevelItem(0), 0);
    QTest::mouseClick(other->cmdActDeact, Qt::LeftButton);
    EXPECT_EQ(save(*other), QStringLiteral("Fitness Officer Updated."));
    EXPECT_EQ(storedOfficers(), QStringLiteral("3/S KUMARA/N; 5/R NAIK/Y; 9/FROM B/Y; 10/FROM A/Y"));
}

TEST_F(FitOfficerScreenTest, CodeBoxTakesDigitsAndTheNameIsUpperCased)
{
    screen->txtCode->setFocus();
    // Typed key by key, because the filtering is about entry: of 1, a and 2 the letter is dropped
    // and "12" remains.
    QTest::keyClicks(screen->txtCode, QStringLiteral("1a2"));
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("12"));
    screen->txtOfficer->setFocus();
    QTest::keyClicks(screen->txtOfficer, QStringLiteral("rao"));
    EXPECT_EQ(screen->txtOfficer->text(), QStringLiteral("RAO"));
}

// Offers one inspection of each kind: TRUCK1, held in TEMP_APROVE_FITNESS, and CAR77, held in
// OWNER with a companion row in PVT_MVI_CHK. Cancelling the second has to deal with both of its
// tables.
class FitCancelScreenTest : public FitnessScreenTest
{
protected:
    void SetUp() override
    {
        FitnessScreenTest::SetUp();
        database->exec(QStringLiteral("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES "
                                      "(7, 'GOODS CARRIER', 1), (4, 'MOTOR CAR', 2)"));
        // A pending transport test and a non-transport inspection, each under its provisional number.
        database->exec(QStringLiteral("INSERT INTO TEMP_APROVE_FITNESS (F_REG_NO, FEE_RCPT_NO, F_CHASI_NO, "
                                      "FIT_VALID_TO, VH_CLASS) VALUES ('P0000123', 'P0000123', 'TRUCK1', "
                                      "'2025-06-14', 7)"));
        database->exec(
            QStringLiteral("INSERT INTO OWNER (REGN_NO, RCPT_NO, CHASI_NO, FIT_DT, VH_CLASS) VALUES "
                           "('P0000777', 'P0000777', 'CAR77', '2024-07-14', 4)"));
        database->exec(
            QStringLiteral("INSERT INTO PVT_MVI_CHK (REGN_NO, CHASI_NO) VALUES ('P0000777', 'CAR77')"));
        screen = std::make_unique<frmFitCancel>();
        screen->show();
    }
    // Runs the box's check directly instead of moving the focus. True means that the inspection
    // was found and its details are shown.
    bool lookUp(const QString &chassis)
    {
        screen->txtChasisNo->setText(chassis);
        return screen->validateControl(screen->txtChasisNo);
    }
    // Fills what the look-up does not supply. The cancellation date is left out because the screen
    // fills it with today by itself, and the chassis must have been looked up separately.
    void fillOrder()
    {
        screen->txtCancelAuth->setText(QStringLiteral("RTO"));
        screen->txtRefNo->setText(QStringLiteral("ORD12"));
        screen->txtRefDt->setText(QStringLiteral("14-Jun-2024"));
        screen->txtReason->setText(QStringLiteral("WRONG ENTRY"));
    }
    std::unique_ptr<frmFitCancel> screen;
};

TEST_F(FitCancelScreenTest, LookUpShowsTheInspectionOrSaysWhyNot)
{
    EXPECT_EQ(screen->txtCancelDt->text(), QStringLiteral("15-Jun-2024"));
    // The blanks around the number are trimmed before the search, and the stored 2025-06-14 is
    // displayed as 14-Jun-2025.
    EXPECT_TRUE(lookUp(QStringLiteral(" TRUCK1 ")));
    EXPECT_EQ(screen->txtRegNo->text(), QStringLiteral("P0000123"));
    EXPECT_EQ(screen->txtPreFitValidDt->text(), QStringLiteral("14-Jun-2025"));

    EXPECT_FALSE(lookUp(QStringLiteral("NOSUCH")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No record found for vehicle: NOSUCH"));
    EXPECT_FALSE(lookUp(QString()));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Chasis number cannot be blank."));

    // A validity of today counts as expired.
    database->exec(QStringLiteral("UPDATE OWNER SET FIT_DT = '2024-06-15'"));
    EXPECT_FALSE(lookUp(QStringLiteral("CAR77")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness is already expired on 15-Jun-2024."));
}

TEST_F(FitCancelScreenTest, CancellationDateMayBeTodayButNotEarlier)
{
    screen->txtCancelDt->setText(QStringLiteral("14-Jun-2024"));
    EXPECT_FALSE(screen->validateControl(screen->txtCancelDt));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Fitness cancellation date cannot be less than today's date."));
    screen->txtCancelDt->setText(QStringLiteral("15-Jun-2024"));
    EXPECT_TRUE(screen->validateControl(screen->txtCancelDt));
}

TEST_F(FitCancelScreenTest, SaveCancelsTheInspectionFoundLogsAndStartsAgain)
{
    ASSERT_TRUE(lookUp(QStringLiteral("CAR77")));
    fillOrder();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);

    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness cancellation for vehicle: P0000777 done."));
    // The provisional owner row is deleted together with its check row, so its validity date
    // survives in FIT_CANCEL, as PREV_FIT_DT.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWNER")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PVT_MVI_CHK")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT PREV_FIT_DT FROM FIT_CANCEL")).toString(),
              QStringLiteral("2024-07-14"));
    EXPECT_EQ(value(QStringLiteral("SELECT DEAL_CD FROM FIT_CANCEL")).toString(), QStringLiteral("CLERK"));
    QFile log(Main::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log entry joins the reason, the chassis number, the user and the cancellation date with
    // semicolons.
    EXPECT_TRUE(log.readAll().contains("Fitness Cancellation - WRONG ENTRY;CAR77;CLERK;15-Jun-2024;"));
    EXPECT_TRUE(screen->txtChasisNo->text().isEmpty());
    EXPECT_TRUE(screen->txtRegNo->text().isEmpty());
    // The cancellation date is set to today again rather than emptied, so the form is ready for
    // the next vehicle.
    EXPECT_EQ(screen->txtCancelDt->text(), QStringLiteral("15-Jun-2024"));
}

TEST_F(FitCancelScreenTest, IncompleteOrderIsRefusedAndAFailedSaveKeepsTheForm)
{
    ASSERT_TRUE(lookUp(QStringLiteral("TRUCK1")));
    // The look-up succeeded, so it is the empty order fields that are refused here.
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Some of required fields are missing, please check."));

    fillOrder();
    database->exec(QStringLiteral("DELETE FROM TEMP_APROVE_FITNESS")); // cancelled meanwhile elsewhere
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Following error occured:\n")));
    EXPECT_EQ(screen->txtRegNo->text(), QStringLiteral("P0000123"));
    EXPECT_EQ(screen->txtReason->text(), QStringLiteral("WRONG ENTRY"));
    // Neither a cancellation row nor a log file exists after the failure: the save leaves no
    // half-done record and does not log a cancellation that did not happen.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FIT_CANCEL")).toInt(), 0);
    EXPECT_FALSE(QFile::exists(Main::logFilePath()));
}

} // namespace
