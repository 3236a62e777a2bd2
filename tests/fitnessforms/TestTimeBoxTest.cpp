// The inspection's test time box offers the time of day when it is entered,
// selected, so that the time the inspector types replaces it.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/forms/frmFitCommercial.h"

#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using TestTimeBoxTest = DatabaseTest;

TEST_F(TestTimeBoxTest, TheOfferedTimeIsReplacedByWhatIsTyped)
{
    gstrStateCd = QStringLiteral("KA");
    gintRtoCd = 1;
    gstrUserId = QStringLiteral("MVI");
    gintFitnessMode = 1;
    gstrFitnessScreen = QStringLiteral("New Fitness");
    ui::ScriptedMessages messages;
    {
        frmFitCommercial screen;
        ASSERT_TRUE(showActive(&screen));
        QLineEdit *time = screen.txtFitnessTestTime;
        ASSERT_TRUE(time->isVisible() && time->isEnabled());
        // Entered by a click, then by the focus moving there.
        for (const bool click : {true, false}) {
            time->clear();
            // From a box without a check of its own (the empty chassis would hold the focus).
            screen.dropPendingCheck();
            screen.txtRemarks->setFocus();
            if (click)
                QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(4, time->height() / 2));
            else
                time->setFocus(Qt::OtherFocusReason);
            QTest::qWait(20);
            ASSERT_FALSE(time->text().isEmpty()) << "the time of day is offered";
            EXPECT_EQ(time->selectedText(), time->text()) << (click ? "clicked" : "focused");
            QTest::keyClicks(time, QStringLiteral("10:15 AM"));
            EXPECT_EQ(time->text(), QStringLiteral("10:15 AM")) << (click ? "clicked" : "focused");
        }
    }
    gintFitnessMode = 0;
    gstrUserId.clear();
}

} // namespace
