// The road tax counter's instruments: each row's number, date and amount
// show whole on the monitor of a counter.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "roadtax/forms/frmRoadTax.h"

#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>

// Puts the counter into draft payment, checks that no part of the screen falls off the monitor,
// then measures the boxes of the three instrument rows one by one against sample texts.
TEST(RoadTaxInstruments, EachRowShowsItsNumberDateAndAmountWhole)
{
    const TestDatabase database(true);
    gstrStateCd = QStringLiteral("KA");
    gintRtoCd = 1;
    gstrUserId = QStringLiteral("ADMIN");
    gblnTaxCounterOpen = true;
    const ui::ScriptedMessages messages;
    {
        // The inner block destroys the screen while the database, the scripted messages and the
        // counter's globals it was opened with still stand.
        frmRoadTax screen(nullptr, false);
        ASSERT_TRUE(showActive(&screen));
        screen.CboDraftCash->setCurrentIndex(1); // by draft
        // Choosing the draft changes what is shown; pending layout events must run before
        // positions and widths are measured.
        QApplication::processEvents();
        EXPECT_TRUE(partsOffTheMonitor(&screen).isEmpty());
        for (int i = 0; i < 3; ++i)
            for (const auto &[box, text] :
                 {std::pair{screen.txtDraftNo[i], QStringLiteral("1234567890")},
                  std::pair{screen.txtDraftDate[i], QStringLiteral("10-Dec-2026")},
                  std::pair{screen.txtDraftAmt[i], QStringLiteral("999999")},
                  std::pair{screen.txtBranchName[i], QStringLiteral("MG ROAD BRANCH")}})
                EXPECT_TRUE(showsWhole(box, text)) << box->objectName().toStdString() << " " << box->width();
    }
    // These globals outlive the test, so a later one in the same process would otherwise start
    // with this user and an open counter.
    gstrUserId.clear();
    gblnTaxCounterOpen = false;
}
