/*
 * Drives small real forms through Qt mouse and key events to check that an exception thrown in a
 * handler ends as one message and one log entry, with the screen still usable. The fixture
 * collects log entries in a list while ScriptedMessages records what would have been shown, so a
 * test can compare both after each failure. Two further tests stand outside the fixture: one lets
 * an error escape from a timer, the other holds the write lock so that asking the user anything
 * must throw.
 */
#include "platform/ui/Guard.h"
#include "ScreenTest.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen whose handlers fail on demand, as they do when the database is
// busy or out of reach: the check of txtDate, the key filter of txtDigits
// (on a '7'), the key-release hook (on F5) and the click of cmdSave.
class FailingForm : public ui::Form
{
public:
    FailingForm()
    {
        // The form's name and the box's name make up the place written to the log, as in
        // "frmFailing.txtDate validate".
        setObjectName("frmFailing");
        auto *layout = new QVBoxLayout(this);
        // Boxes are created in this order, and Qt's default tab order follows creation: Tab from
        // txtDate must reach txtDigits.
        for (auto [box, name] :
             {std::pair{&txtDate, "txtDate"}, {&txtDigits, "txtDigits"}, {&txtOther, "txtOther"}}) {
            *box = new QLineEdit(this);
            (*box)->setObjectName(name);
            layout->addWidget(*box);
        }
        cmdSave = new QPushButton("Save", this);
        cmdSave->setObjectName("cmdSave");
        layout->addWidget(cmdSave);

        setValidateHandler(txtDate, [this] {
            ++checks;
            if (failCheck)
                throw qv::Error("The server is busy.");
            return true;
        });
        setKeyFilter(txtDigits, [](int &key) {
            if (key == '7')
                throw qv::Error("The key check failed.");
        });
        onClick(cmdSave, [this] {
            ++saves;
            // A plain standard exception, not a qv::Error: the guard has to report its text too.
            throw std::runtime_error("disk full");
        });
    }

    QLineEdit *txtDate, *txtDigits, *txtOther;
    QPushButton *cmdSave;
    // Starts failing, so a test about something else must clear it before the focus leaves
    // txtDate.
    bool failCheck = true;
    int checks = 0;
    int saves = 0;

protected:
    void keyUp(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_F5)
            throw qv::Error("The function key failed.");
    }
};

class GuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda captures this fixture, so the previous log must be put back in TearDown,
        // before the fixture is destroyed.
        previousLog = qv::setErrorLog(
            [this](const QString &where, const QString &text) { logged.append(where + " | " + text); });
        ASSERT_TRUE(showActive(&form));
    }
    void TearDown() override { qv::setErrorLog(previousLog); }

    qv::ErrorLog previousLog;
    QStringList logged;
    ui::ScriptedMessages messages;
    FailingForm form;
};

} // namespace

TEST_F(GuardTest, AFailingCheckRefusesToLetTheFocusGoWithOneMessage)
{
    form.txtDate->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtDate);
    EXPECT_EQ(messages.texts(), QStringList{"The server is busy."});
    EXPECT_EQ(messages.shown().first().icon, ui::Icon::Critical);
    EXPECT_EQ(logged, QStringList{"frmFailing.txtDate validate | The server is busy."});

    QTest::keyClick(form.txtDate, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtDate);
    // The messages were not cleared, so the refused click and the refused Tab add up to two.
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_FALSE(form.validateControl(form.txtDate));

    // Once the database answers again the screen works as before: the
    // layer's own state came back after each failure.
    form.failCheck = false;
    messages.clear();
    QTest::keyClick(form.txtDate, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtDigits);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(GuardTest, AFailingKeyFilterSwallowsItsKeyAndTheScreenGoesOn)
{
    form.failCheck = false;
    form.txtDigits->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(form.txtDigits, "172");
    // The 1 passes, the 7 throws and is dropped, and the 2 still arrives, giving "12".
    EXPECT_EQ(form.txtDigits->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), form.txtDigits);
    EXPECT_EQ(messages.texts(), QStringList{"The key check failed."});

    // Pasted text runs through the same filter and the same guard: a filter
    // that fails refuses the whole text, its error told once.
    messages.clear();
    form.txtDigits->insert("374");
    QApplication::processEvents();
    EXPECT_EQ(form.txtDigits->text(), "12");
    EXPECT_EQ(messages.texts(), QStringList{"The key check failed."});
    form.txtDigits->insert("34");
    EXPECT_EQ(form.txtDigits->text(), "1234");

    messages.clear();
    QTest::keyClick(form.txtDigits, Qt::Key_F5);
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    EXPECT_EQ(form.saves, 1);
    EXPECT_EQ(messages.texts(), (QStringList{"The function key failed.", "disk full"}));
    // Clearing the messages leaves the log alone: the typed 7, the refused "374", F5 and Save make
    // four entries.
    EXPECT_EQ(logged.size(), 4);
    EXPECT_TRUE(form.isVisible());
}

TEST(LastNet, AnErrorNoGuardCaughtIsShownOnceAndTheProgramGoesOn)
{
    ui::ScriptedMessages messages;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] {
        // Ticks 1 and 2 throw out of the slot; the third can only come if the event loop survived
        // both.
        if (++ticks <= 2)
            throw qv::Error("Nothing caught this.");
    });
    timer.start();
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 5000));
    EXPECT_EQ(messages.texts(), QStringList(2, "Nothing caught this."));
}

TEST(MessageService, RefusesToWaitForTheUserWhileTheWriteLockIsHeld)
{
    ui::ScriptedMessages messages;
    bool writing = true;
    // The probe reads the local flag by reference, so changing the flag later releases the lock
    // without installing another probe.
    const auto previous = qv::setWriteLockProbe([&writing] { return writing; });
    EXPECT_THROW(ui::information("Saved."), qv::Error);
    EXPECT_THROW(ui::inputBox("Reason?"), qv::Error);
    // The guard's own report cannot be shown either; it goes to the log only.
    const auto previousLog = qv::setErrorLog([](const QString &, const QString &) {});
    EXPECT_FALSE(ui::guarded("save", [] { throw qv::Error("failed"); }));
    EXPECT_TRUE(messages.shown().isEmpty());
    writing = false;
    ui::information("Saved.");
    // One "Saved." only: the call refused under the lock was not kept to be shown later.
    EXPECT_EQ(messages.texts(), QStringList{"Saved."});
    qv::setErrorLog(previousLog);
    qv::setWriteLockProbe(previous);
}
