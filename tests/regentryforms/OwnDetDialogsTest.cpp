/*
 * Runs the joint-owner dialog and the financier dialog without a user. The first gathers owners
 * and hands them to the registration screen when Back is clicked; the second checks its boxes one
 * by one and hides on Back only when they are complete. Message boxes are captured by the fixture,
 * so a test reads the refusals as text and clears them before a step whose messages it wants
 * alone.
 */
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "regentry/forms/frmMultOwner.h"
#include "regentry/forms/frmOwnDet.h"
#include "regentry/forms/frmOwnHypth.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class OwnDetDialogsTest : public ::testing::Test
{
protected:
    // The database must exist before a test body builds its first form.
    void SetUp() override { database = std::make_unique<TestDatabase>(true); }
    void TearDown() override { database.reset(); }

    std::unique_ptr<TestDatabase> database;
    ui::ScriptedMessages messages;
};

TEST_F(OwnDetDialogsTest, JointOwnersAreAddedFromPlaceTwoAndHandedToTheScreen)
{
    frmOwnDet screen;
    frmMultOwner dialog(&screen);
    EXPECT_EQ(dialog.fmOwnDet->title(), "Owner Details for the Owner No.1");

    // Back before any owner hands empty lists and the registered owner alone.
    dialog.cmdBack->click();
    // The count includes the registered owner, so it is 1 although no joint owner was added.
    EXPECT_EQ(screen.intJointOwners, 1);
    ASSERT_EQ(screen.arrJointOwners.size(), 5);
    EXPECT_TRUE(screen.arrJointOwners[0].isEmpty());

    // Ends with the click on Add, so one call is one complete attempt to add an owner.
    const auto fill = [&dialog](const QString &name, const QString &add2, const QString &city) {
        dialog.txtOwnerName->setText(name);
        dialog.txtOwAdd1->setText(QStringLiteral("12 MAIN ROAD"));
        dialog.txtOwAdd2->setText(add2);
        dialog.txtOwCity->setText(city);
        dialog.txtOwPincode->setText(QStringLiteral("560001"));
        dialog.cmdAddOwner->click();
    };
    fill(QStringLiteral("RAVI"), QString(), QStringLiteral("BENGALURU"));
    fill(QStringLiteral("LATHA"), QStringLiteral("WARD 4"), QStringLiteral("MYSURU"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // RAVI was accepted without a second address line, so what is refused here is the missing
    // city.
    fill(QStringLiteral("NO CITY"), QString(), QString());
    EXPECT_EQ(messages.texts(), QStringList{"Please enter the owner details."});
    EXPECT_EQ(dialog.txtOwnerName->text(), "NO CITY"); // refused: the fields stay

    // Starts at 1 and grows by one for each accepted owner: 1 + RAVI + LATHA = 3. The refused
    // entry does not count.
    EXPECT_EQ(dialog.intOwners, 3);
    EXPECT_EQ(dialog.fmOwnDet->title(), "Owner Details for the Owner No.3");
    dialog.cmdBack->click();
    EXPECT_EQ(screen.intJointOwners, 3);
    const QStringList names = screen.arrJointOwners[0];
    // The lists are indexed by the owner's place. Places 0 and 1 stay empty, so the first joint
    // owner stands at 2.
    EXPECT_EQ(names, (QStringList{"", "", "RAVI", "LATHA"}));
    // RAVI's missing second line still takes its slot, otherwise WARD 4 would move to place 2 and
    // belong to the wrong owner.
    EXPECT_EQ(screen.arrJointOwners[2], (QStringList{"", "", "", "WARD 4"}));
    EXPECT_EQ(screen.arrJointOwners[3], (QStringList{"", "", "BENGALURU", "MYSURU"}));
}

TEST_F(OwnDetDialogsTest, TheFirstAddressLineOfAJointOwnerCannotBeLeftEmpty)
{
    frmMultOwner dialog(nullptr);
    // Focus and key events need an active window, so the dialog is really shown here.
    ASSERT_TRUE(showActive(&dialog));
    dialog.txtOwAdd1->setFocus();
    // Tab would carry the focus to the next field; the refused check has to bring it back to this
    // one.
    QTest::keyClick(dialog.txtOwAdd1, Qt::Key_Tab);
    EXPECT_EQ(messages.texts(), QStringList{"Cannot leave first address line blank"});
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtOwAdd1);
    // Typed text is upper-cased by the address key filter.
    QTest::keyClicks(dialog.txtOwAdd1, QStringLiteral("main road"));
    EXPECT_EQ(dialog.txtOwAdd1->text(), "MAIN ROAD");
}

TEST_F(OwnDetDialogsTest, TheFinancierDialogChecksEachFieldAndHidesOnlyWhenComplete)
{
    frmOwnHypth dialog;
    EXPECT_EQ(dialog.cboHPType->count(), 3);
    EXPECT_EQ(dialog.cboHPType->itemText(1), "HP: Hire Purchase");

    struct Case
    {
        const char *box;
        QString text;
        bool passes;
        QString message;
    };
    // The limits are built from the system date, so the cases hold on whatever day they run.
    const QString tomorrow = rt::formatDate(QDate::currentDate().addDays(1));
    const QString today = rt::formatDate(QDate::currentDate());
    const QList<Case> cases{
        {"txtFncrName", "", false, "Cannot leave financer name blank"},
        {"txtFncrName", "CANARA BANK", true, ""},
        {"txtHypthAdd1", "", false, "Cannot leave first address line blank"},
        {"txtHypthAdd3", "", true, ""},
        {"txtHypthAdd3", "56001", false, "PIN code should be of 6 digits."},
        {"txtHypthAdd3", "560001", true, ""},
        {"txtHypthDt", tomorrow, false, "Hypothecation date must be less than today's date"},
        {"txtHypthDt", today, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text.toStdString() + "'");
        messages.clear();
        auto *box = dialog.findChild<QLineEdit *>(QLatin1String(c.box));
        box->setText(c.text);
        // The rule is found from the box handed in. The third address line is checked as a PIN:
        // empty passes, five digits fail. For the date, today still passes and tomorrow does not.
        EXPECT_EQ(dialog.validateControl(box), c.passes);
        EXPECT_EQ(messages.lastText(), c.message);
    }
    // An empty date fails the common date check with its own message.
    messages.clear();
    dialog.txtHypthDt->clear();
    EXPECT_FALSE(dialog.txtHypthDt_Validate());
    EXPECT_EQ(messages.texts().size(), 1);

    ASSERT_TRUE(showActive(&dialog));
    dialog.txtFncrName->setText(QStringLiteral("CANARA BANK"));
    dialog.txtHypthAdd1->setText(QStringLiteral("MG ROAD"));
    // Name, address and date are now filled, but no type is chosen yet. That alone keeps the
    // dialog open on the first Back.
    dialog.txtHypthDt->setText(today);
    messages.clear();
    dialog.cmdBack->click();
    EXPECT_EQ(messages.texts(), QStringList{"Some of the required fields are blank."});
    EXPECT_TRUE(dialog.isVisible());

    messages.clear();
    // Choosing a type completes the entry, so the same click now hides the dialog without a
    // message.
    dialog.cboHPType->setCurrentIndex(0);
    dialog.cmdBack->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.txtFncrName->text(), "CANARA BANK"); // kept for whoever reads it
}

} // namespace
