/*
 * Drives the connection settings screen with clicks and keys and checks what it shows, says and
 * stores. The fixture opens a fresh screen after the test database is set up and destroys it
 * before the database goes. Messages are recorded instead of waiting for a user, and an answer
 * must be queued before the action that asks for it. Saved settings are read back raw from the
 * store, or through Main::readConnectionSettings as the program would see them. The closing test
 * needs no database and checks the owner information screen by itself.
 */
#include "ScreenTest.h"
#include "TestDatabase.h"

#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "platform/db/SqlDialect.h"
#include "common/forms/frmOwnerInfo.h"
#include "common/forms/frmSettings.h"
#include "common/globals.h"
#include "platform/runtime/Paths.h"
#include "platform/settings/Registry.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class SettingsScreenTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        screen = std::make_unique<frmSettings>();
        // A fatal failure in SetUp skips the test body, so no test clicks on a screen that did not
        // open; TearDown still runs.
        ASSERT_TRUE(showActive(screen.get()));
    }
    void TearDown() override
    {
        // Destroyed by hand because the pointer, a fixture member, would otherwise keep the screen
        // alive past the base class's TearDown.
        screen.reset();
        DatabaseTest::TearDown();
    }

    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Returns the value as stored, still encoded; callers pass it through Main::decodeSetting.
    // Index 0 reads the name Quorvel0.
    QString stored(int index) const
    {
        return Registry::getString(Registry::HKEY_CURRENT_USER, "Quorvel",
                                   QStringLiteral("Quorvel%1").arg(index));
    }

    QStringList storedNames() const
    {
        // Opens the store file directly, so names nobody asked for show up too, which a lookup by
        // name would miss.
        QSettings store(Registry::storeFilePath(), QSettings::IniFormat);
        store.beginGroup("Quorvel");
        QStringList names =
            store.childKeys().filter(QRegularExpression("^[^.]")); // not the store's key marker
        // Sorted so that the comparison does not depend on the order the store returns.
        names.sort();
        return names;
    }

    ui::ScriptedMessages messages;
    std::unique_ptr<frmSettings> screen;
};
} // namespace

TEST_F(SettingsScreenTest, ApplyIsRefusedUntilATestSucceeds)
{
    screen->optLocal->setChecked(true);
    EXPECT_TRUE(screen->fmLocal->isVisible());
    EXPECT_FALSE(screen->fmOracle->isVisible());
    EXPECT_FALSE(screen->cmdTestCnnLocal->isEnabled());
    click(screen->cmdApply);
    EXPECT_EQ(messages.texts(), QStringList{"Please test the connection before saving changes"});

    screen->txtDbFile->setText(database->folder() + "/missing.db");
    click(screen->cmdTestCnnLocal);
    EXPECT_EQ(messages.lastText(), "Sorry the connection failed. Try again");
    // SQLite by default creates a missing file on opening it, so a careless test would both
    // succeed and leave an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(database->folder() + "/missing.db"));
    click(screen->cmdApply);
    EXPECT_EQ(messages.lastText(), "Please test the connection before saving changes");
    // A refused Apply leaves no key at all, not even an empty one.
    EXPECT_FALSE(Registry::keyExists(Registry::HKEY_CURRENT_USER, "Quorvel"));
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(SettingsScreenTest, SuccessfulTestThenApplyWritesExactlyTheFourValues)
{
    // A leftover value under the same key: it has to be gone after Apply, or storedNames would
    // return five names.
    Registry::saveString(Registry::HKEY_CURRENT_USER, "Quorvel", "Stale", "x");
    screen->optLocal->setChecked(true);
    screen->txtDbFile->setText(database->path());
    click(screen->cmdTestCnnLocal);
    EXPECT_EQ(messages.lastText(), "The connection was successfull!! Click Apply button.");
    EXPECT_TRUE(gCnnTest.isOpen());

    // A later failed test does not replace what succeeded.
    screen->txtDbFile->setText(database->folder() + "/Other Case.db");
    click(screen->cmdTestCnnLocal);
    EXPECT_EQ(messages.lastText(), "Sorry the connection failed. Try again");

    click(screen->cmdApply);
    EXPECT_EQ(messages.lastText(), "Changes have been successfully written on your computer.\n"
                                   "Choose Miscellaneous settings if you want to change\n"
                                   "these settings again at any time.");
    EXPECT_EQ(screen->result(), QDialog::Accepted);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(storedNames(), (QStringList{"Quorvel0", "Quorvel1", "Quorvel2", "Quorvel3"}));
    // The box now names Other Case.db, yet the stored string is that of the connection that
    // succeeded: Apply saves what was tested, not what is on view.
    EXPECT_EQ(Main::decodeSetting(stored(0)), database->connectionString());
    EXPECT_EQ(Main::decodeSetting(stored(1)), "SQLite");
    // The last two values are written even when empty, so all four names exist.
    EXPECT_EQ(Main::decodeSetting(stored(2)), "");
    EXPECT_EQ(Main::decodeSetting(stored(3)), "");
    const ConnectionSettings settings = Main::readConnectionSettings();
    EXPECT_EQ(settings.kind, db::KindSqlite);
    EXPECT_EQ(settings.connectionString, database->connectionString()); // letter case kept
}

// Settings that cannot be written are reported as such, never as saved: the
// screen stays open and nothing the next start reads has changed.
TEST_F(SettingsScreenTest, ApplyReportsSettingsThatCannotBeWritten)
{
    // A plain file stands where the settings path needs a folder, so blocked/Quorvel cannot be
    // created, whatever rights the user running the test has.
    QFile blocker(database->folder() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rt::setConfigFolder(database->folder() + "/blocked/Quorvel");
    screen->optLocal->setChecked(true);
    screen->txtDbFile->setText(database->path());
    click(screen->cmdTestCnnLocal);
    // Fatal, because without a successful test Apply would refuse for another reason and the write
    // would not be tried.
    ASSERT_EQ(messages.lastText(), "The connection was successfull!! Click Apply button.");

    click(screen->cmdApply);
    EXPECT_EQ(messages.lastText(), Main::settingsNotWritten());
    EXPECT_TRUE(messages.lastText().contains("blocked"));
    EXPECT_NE(screen->result(), QDialog::Accepted);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(Main::readConnectionSettings().connectionString.isEmpty());
}

TEST_F(SettingsScreenTest, ConnectionStringsOfTheServerChoices)
{
    screen->optOracle->setChecked(true);
    // Choosing the server alone builds nothing; a connection string or a DSN has to be chosen as
    // well.
    EXPECT_EQ(screen->builtConnectionString(), "");
    screen->optCnnStrOracle->setChecked(true);
    EXPECT_TRUE(screen->fmNewCnnStr->isVisible());
    EXPECT_FALSE(screen->fmDSN->isVisible());
    EXPECT_EQ(screen->cboDrivers->count(), 2);
    EXPECT_EQ(screen->cboDrivers->currentIndex(), -1);
    screen->txtDatabaseOracle->setText("orcl");
    // With no driver picked (index -1) the string falls back to OraOLEDB; picking index 0 changes
    // the provider to MSDAORA and leaves the data source as it was.
    EXPECT_EQ(screen->builtConnectionString(), "Provider=OraOLEDB.Oracle.1;Data Source=orcl;");
    screen->cboDrivers->setCurrentIndex(0);
    EXPECT_EQ(screen->builtConnectionString(), "Provider=MSDAORA.1;Data Source=orcl;");
    screen->optDSNOracle->setChecked(true);
    EXPECT_EQ(screen->cboDSNList->itemText(0), "(None)");
    EXPECT_EQ(screen->cboDSNList->currentIndex(), 0);
    EXPECT_EQ(screen->builtConnectionString(), "DSN=(None);");

    screen->optSQLServer->setChecked(true);
    EXPECT_FALSE(screen->fmOracle->isVisible());
    screen->optCnnStrSQLSrvr->setChecked(true);
    screen->txtSQLServerName->setText("OFFICE1");
    screen->txtDbNameSQL->setText("RTO");
    EXPECT_EQ(screen->builtConnectionString(),
              "Provider=SQLOLEDB.1;Data Source=OFFICE1;Initial Catalog=RTO;");
}

TEST_F(SettingsScreenTest, ApplyChecksTheFieldsOnView)
{
    screen->optSQLServer->setChecked(true);
    screen->optCnnStrSQLSrvr->setChecked(true);
    // The empty fields are reported before the untested connection is, and fields of the hidden
    // choices are not listed.
    click(screen->cmdApply);
    EXPECT_EQ(messages.texts(),
              QStringList{"Following Error Occurred.\n\nTHESE FIELDS SHOULD NOT BE EMPTY\n\n"
                          " - SQL Server Name, \n - Database Name"});
}

TEST_F(SettingsScreenTest, PasswordLeftWithNothingElseGiven)
{
    screen->optSQLServer->setChecked(true);
    screen->optCnnStrSQLSrvr->setChecked(true);
    // The check runs when the password box loses the focus, so it must hold the focus before the
    // click elsewhere.
    screen->txtPwdSQL->setFocus();
    QApplication::processEvents();
    screen->txtPwdSQL->setText("secret");
    QTest::mouseClick(screen->txtUserNameSQL, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(messages.lastText(), "Cannot leave all fields blank. Please review.");
    EXPECT_EQ(screen->txtPwdSQL->text(), "");
    // The refusal overrides the click: the focus goes to the DSN choice, not to the user name box
    // that was clicked.
    EXPECT_EQ(QApplication::focusWidget(), screen->optDSNSQLServer);
    EXPECT_FALSE(screen->cmdTestCnnSQL->isEnabled());

    // The password was emptied by the refusal and stays empty, so a user name alone is enough to
    // enable the test button once the password box is left.
    screen->txtUserNameSQL->setText("clerk");
    screen->txtPwdSQL->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(screen->txtUserNameSQL, Qt::LeftButton);
    EXPECT_TRUE(screen->cmdTestCnnSQL->isEnabled());
}

TEST_F(SettingsScreenTest, StoredPasswordKeepsItsBlanks)
{
    // The user name is trimmed on the way through the store; the password is not, since a blank
    // can be part of it.
    Main::saveConnectionSettings({"DSN=OFFICE;", 2, " clerk ", " pass word "});
    const ConnectionSettings stored = Main::readConnectionSettings();
    EXPECT_EQ(stored.user, "clerk");
    EXPECT_EQ(stored.password, " pass word ");
}

TEST_F(SettingsScreenTest, CancelAsksAndEndsOnlyOnYes)
{
    // Something must be stored first, so that the test can tell whether cancelling removes it.
    Main::saveConnectionSettings({"x", 4, "", ""});
    messages.answer(ui::Answer::No);
    // A QDialog closes on Escape by default; here the key has to ask the same question as the
    // Cancel button.
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_EQ(messages.lastText(), "This will cancel to build the connection?");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->programEnded());
    EXPECT_TRUE(Registry::keyExists(Registry::HKEY_CURRENT_USER, "Quorvel"));

    messages.answer(ui::Answer::Yes);
    click(screen->cmdCancel);
    EXPECT_TRUE(screen->programEnded());
    EXPECT_FALSE(screen->isVisible());
    // Yes also deletes the stored settings, which the earlier No left alone.
    EXPECT_FALSE(Registry::keyExists(Registry::HKEY_CURRENT_USER, "Quorvel"));
}

TEST(OwnerInfo, RefusesEmptyFields)
{
    ui::ScriptedMessages messages;
    frmOwnerInfo screen;
    ASSERT_TRUE(showActive(&screen));
    screen.txtOwner->setText("RTO");
    screen.cmdOK->click();
    EXPECT_EQ(messages.texts(), QStringList{"You cannot leave any fiels blank. Please review."});
    // The focus goes to the owner box although it is the one already filled.
    EXPECT_EQ(QApplication::focusWidget(), screen.txtOwner);
    screen.txtState->setText("KA");
    screen.txtCountry->setText("INDIA");
    // Once the three fields are filled, OK asks for confirmation, and No keeps the screen open.
    messages.answer(ui::Answer::No);
    screen.cmdOK->click();
    EXPECT_EQ(messages.lastText(), "Are you sure the information is correct?");
    EXPECT_TRUE(screen.isVisible());
}
