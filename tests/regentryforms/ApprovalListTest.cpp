// The officer's approval list over the demo office's waiting cases: Refresh
// with nothing chosen lists every case of the purposes he holds, and a case
// the clerk's entry accepted is never left out without a word.
#include "OwnDetSaveFixture.h"
#include "postreg/forms/frmDupRC.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"
#include "register/vehicle/clsCheck.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

class ApprovalListTest : public OwnDetSaveTest
{
protected:
    // The list's rows as "receipt:purpose", in the order shown.
    static QStringList cases(const frmAprovPending &list)
    {
        QStringList rows;
        for (int i = 0; i < list.lstPendingcases->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list.lstPendingcases->topLevelItem(i);
            rows << row->text(1) + QLatin1Char(':') + row->text(4).right(3);
        }
        return rows;
    }
    static QString status(const frmAprovPending &list, const QString &receipt)
    {
        for (int i = 0; i < list.lstPendingcases->topLevelItemCount(); ++i)
            if (list.lstPendingcases->topLevelItem(i)->text(1) == receipt)
                return list.lstPendingcases->topLevelItem(i)->text(7);
        return QStringLiteral("(not listed)");
    }
    // The officer OFFICER's list, the screens it opens noted, not shown.
    std::unique_ptr<frmAprovPending> officersList()
    {
        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrApproveMode = QStringLiteral("R");
        opened.clear();
        frmAprovPending::showScreen = [this](QDialog &screen) { opened << screen.objectName(); };
        return std::make_unique<frmAprovPending>();
    }
    // The clerk's entries through the writers: the duplicate certificate and
    // tax card of D1001, the duplicate certificate of D1002 and the change of
    // address of E4402, all paid this morning (the financed KA01MA1002's
    // duplicate certificate with its financier's reference).
    void enterTheClerksCases()
    {
        gstrUserId = QStringLiteral("CLERK");
        for (const auto &[vehicle, receipt, purpose, financier] :
             {std::tuple{"KA01MA1001", "D1001", 29, ""}, std::tuple{"KA01MA1001", "D1001", 72, ""},
              std::tuple{"KA01MA1002", "D1002", 29, "HDFC/77/2024"}})
            ASSERT_EQ(clsRegistration().updateDuplicateCertificate(
                          vehicle, receipt, {"TORN", "", "", "", financier}, purpose, gstrUserId, today(),
                          false, false, {}, true),
                      "success")
                << receipt << " " << purpose;
        ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(
                      "E4402", "KA01AB4401",
                      {"14 LAKE ROAD", "", "MYSURU", "570001", today(), today(-10), "", ""}, gstrUserId,
                      today(), false, {}, {}, true),
                  "success");
    }

    // The purposes the officer's approval right names.
    static void holds(const QVariant &purposes)
    {
        gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = ? WHERE USER_ID = 'OFFICER' AND "
                     "INTERNAL_NAME = 'mnuGrntAprov'",
                     {purposes});
    }

    QStringList opened;
};

// Every case waiting for a decision, among them the fitness test FT2002 the
// demo office holds, is listed for the officer who holds its purpose, with
// the button's caption whole; choosing a transaction narrows the list and
// choosing none lists all again.
TEST_F(ApprovalListTest, RefreshWithNothingChosenListsEveryCaseOfThePurposesHeld)
{
    enterTheClerksCases();
    struct Case
    {
        const char *officerHolds;
        QVariant purposes;
        QStringList listed;
    };
    const Case table[]{
        {"the demo officer's purposes",
         value("SELECT PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = 'OFFICER' AND INTERNAL_NAME = "
               "'mnuGrntAprov'"),
         {"D1001:029", "D1001:072", "D1002:029", "E4402:054", "FT2002:011"}},
        {"duplicates only", "29,72", {"D1001:029", "D1001:072", "D1002:029"}},
        {"fitness and addresses", "11,54", {"E4402:054", "FT2002:011"}},
        {"the tax card alone", "72", {"D1001:072"}},
        {"purposes nothing waits for", "19,20", {}},
    };
    for (const Case &c : table) {
        holds(c.purposes);
        auto list = officersList();
        EXPECT_EQ(list->cmdRefresh->text(), "&Refresh For All Pending Cases") << c.officerHolds;
        EXPECT_LT(list->cboTrans->currentIndex(), 0) << c.officerHolds;
        list->cmdRefresh->click();
        EXPECT_EQ(cases(*list).join(' ').toStdString(), c.listed.join(' ').toStdString()) << c.officerHolds;
        for (const QString &row : c.listed)
            EXPECT_EQ(status(*list, row.section(':', 0, 0)), "")
                << c.officerHolds << " " << row.toStdString();
        EXPECT_TRUE(opened.isEmpty()) << c.officerHolds;
    }

    // The caption stands whole on the counter's monitor.
    holds(QStringLiteral("11,19,20,54"));
    auto list = officersList();
    ASSERT_TRUE(showActive(list.get()));
    const QString caption = list->cmdRefresh->text().remove('&');
    EXPECT_GE(list->cmdRefresh->contentsRect().width(),
              list->cmdRefresh->fontMetrics().horizontalAdvance(caption));
    // A transaction chosen lists its cases alone; none chosen lists all again.
    const int renewal = list->cboTrans->findText(":020", Qt::MatchEndsWith);
    ASSERT_GE(renewal, 0);
    list->cboTrans->setCurrentIndex(renewal);
    EXPECT_TRUE(list->cmdRefresh->text().startsWith("Refresh For Pending "))
        << list->cmdRefresh->text().toStdString();
    list->cmdRefresh->click();
    EXPECT_EQ(cases(*list).join(' ').toStdString(), "");
    list->cboTrans->setCurrentIndex(-1);
    EXPECT_EQ(list->cmdRefresh->text(), "&Refresh For All Pending Cases");
    list->cmdRefresh->click();
    EXPECT_EQ(cases(*list).join(' ').toStdString(), "E4402:054 FT2002:011");
    // A receipt typed clears the choice, and the caption says Refresh lists all.
    list->cboTrans->setCurrentIndex(renewal);
    list->txtRcptNo->setText("E4402");
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(opened, QStringList{"frmOwnDet"});
    EXPECT_EQ(list->cmdRefresh->text(), "&Refresh For All Pending Cases");
}

// The rows stand at the heights the first listing gives them: a click on
// the list, which lays it out again, moves none of them. A disapproval's
// long reason wraps within its column in both.
TEST_F(ApprovalListTest, TheFirstListingPlacesItsRowsAsTheListKeepsThem)
{
    enterTheClerksCases();
    gstrUserId = QStringLiteral("OFFICER");
    const QString reason =
        QStringLiteral("THE PROOF OF THE NEW ADDRESS GIVEN DOES NOT NAME THE OWNER NOR THE "
                       "HOUSE, AND THE RENT AGREEMENT IS NOT SIGNED BY THE LANDLORD");
    ApprovalQueue::noteShownCase("E4402", 54);
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(
                  "E4402", "KA01AB4401",
                  PendingText::split(clsRegistration().getTempAproveDtl("E4402", 54).text("DESP")),
                  gstrUserId, today(), true, "N", reason, false),
              "VerifySuccess");
    auto list = officersList();
    ASSERT_TRUE(showActive(list.get()));
    list->cmdRefresh->click();
    QCoreApplication::processEvents();
    QTreeWidget *rows = list->lstPendingcases;
    ASSERT_EQ(rows->topLevelItemCount(), 5);
    const auto heights = [rows] {
        QList<int> shown;
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            shown << rows->visualItemRect(rows->topLevelItem(i)).height();
        return shown;
    };
    const QList<int> first = heights();
    const int wrapped = *std::max_element(first.cbegin(), first.cend());
    EXPECT_GT(wrapped, *std::min_element(first.cbegin(), first.cend())) << "the reason wraps";
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualItemRect(rows->topLevelItem(0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(heights(), first);
    rows->doItemsLayout();
    EXPECT_EQ(heights(), first);
}

// A car registered from the backlog has its road tax only as the clearance
// its entry recorded (TAX_CLEAR), never a line of the tax counter (RD_TAX).
// The clerk's duplicate entry, whose tax-clear check reads the clearance,
// accepts its duplicate certificate: the officer's list offers it too, and
// opens it on the duplicate screen.
TEST_F(ApprovalListTest, ACaseWhoseTaxStandsOnlyAsAClearanceIsListedAndOpens)
{
    enterTheBacklogCar();
    ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated.")) << messages.texts().join('|').toStdString();
    {
        auto backlog = officer("B", approve);
        backlog->callRefresh();
        ASSERT_EQ(backlog->lstPendingcases->topLevelItemCount(), 1);
        backlog->lstPendingcases->setCurrentItem(backlog->lstPendingcases->topLevelItem(0));
        backlog->lstPendingcases_DblClick();
        ASSERT_TRUE(shown("Verified Registration No : KA01AB4409."))
            << messages.texts().join('|').toStdString();
    }
    ASSERT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01AB4409'").toInt(), 0);
    ASSERT_EQ(value("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01AB4409'").toInt(), 1);
    ASSERT_NE(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toString(), "E");

    // The cashier takes the fee of a duplicate certificate; the clerk's
    // duplicate screen accepts the receipt (its tax is clear) and enters it.
    const QString receipt = payFees("KA01AB4409", {{29, 300}}, QStringLiteral("CASHIER"), today());
    gstrUserId = QStringLiteral("CLERK");
    gblnApprovalMode = false;
    {
        frmDupRC entry;
        entry.show();
        entry.txtRcptNo->setText(receipt);
        messages.clear();
        ASSERT_TRUE(entry.validateControl(entry.txtRcptNo)) << messages.texts().join('|').toStdString();
        entry.cboReason->setCurrentText("TORN");
        messages.answer(ui::Answer::Yes);
        entry.cmdSave->click();
        ASSERT_TRUE(
            shown(QStringLiteral("Receipt No %1 For Duplicate Certificate Details Data Entry Recorded.")
                      .arg(receipt)))
            << messages.texts().join('|').toStdString();
    }

    auto list = officersList();
    list->cmdRefresh->click();
    EXPECT_TRUE(cases(*list).contains(receipt + ":029")) << cases(*list).join(' ').toStdString();
    EXPECT_EQ(status(*list, receipt), "");
    messages.clear();
    list->txtRcptNo->setText(receipt);
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(opened, QStringList{"frmDupRC"}) << messages.texts().join('|').toStdString();
}

// A new registration whose road tax the cashier has not collected yet is
// shown with that reason, and its receipt typed says so: it is not opened
// for a decision until the tax is collected.
TEST_F(ApprovalListTest, ACaseWaitingForItsRoadTaxIsShownWithItsReason)
{
    enterTheNewCar();
    ASSERT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : N1001")))
        << messages.texts().join('|').toStdString();

    auto list = officersList();
    list->cmdRefresh->click();
    ASSERT_TRUE(cases(*list).contains("N1001:019")) << cases(*list).join(' ').toStdString();
    EXPECT_EQ(status(*list, "N1001"), "Road tax not collected");
    // Shown as it opens, the reason reads whole and the list does not
    // scroll across.
    ASSERT_TRUE(showActive(list.get()));
    const QTreeWidget *rows = list->lstPendingcases;
    EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0);
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        for (int column = 0; column < rows->columnCount(); ++column)
            EXPECT_TRUE(showsWhole(rows, rows->model()->index(i, column)))
                << rows->topLevelItem(i)->text(column).toStdString();
    const QString reason =
        "Receipt N1001 cannot be decided yet: the road tax of N1001 is not collected. Its road tax is not "
        "cleared for any period, and the road tax counter (Tax > \"Road Tax - Collection\") asks it from " +
        rt::formatDate(Main::serverDate()) + ": once it is collected there, the transaction goes on.";
    for (int i = 0; i < list->lstPendingcases->topLevelItemCount(); ++i)
        if (list->lstPendingcases->topLevelItem(i)->text(1) == "N1001")
            list->lstPendingcases->setCurrentItem(list->lstPendingcases->topLevelItem(i));
    messages.clear();
    list->lstPendingcases_DblClick();
    EXPECT_EQ(messages.texts(), QStringList{reason});
    messages.clear();
    list->txtRcptNo->setText("N1001");
    EXPECT_FALSE(list->txtRcptNo_Validate());
    EXPECT_EQ(messages.texts(), QStringList{reason});
    EXPECT_TRUE(opened.isEmpty());

    // Collected, the case is offered and opens.
    ASSERT_FALSE(collectTax("N1001", "L", today(), today(29), 45000, "CASHIER", today()).isEmpty());
    list = officersList();
    list->txtRcptNo->setText("N1001");
    messages.clear();
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(status(*list, "N1001"), "");
    EXPECT_EQ(opened, QStringList{"frmOwnDet"});
}

// A renewal waits in the queue from the moment its fee is paid, but for the
// clerk's entry first: the list shows it with that reason, as it shows a
// case waiting for its road tax, and offers no decision on it; entered, it
// is offered and opens.
TEST_F(ApprovalListTest, ACaseWaitingForItsEntryIsShownWithItsReason)
{
    const QString receipt = payFees("KA01MA1004", {{20, 400}}, "CASHIER", today());
    ASSERT_FALSE(receipt.isEmpty());
    auto list = officersList();
    list->cmdRefresh->click();
    ASSERT_TRUE(cases(*list).contains(receipt + ":020")) << cases(*list).join(' ').toStdString();
    EXPECT_EQ(status(*list, receipt), "Entry not made");
    const QString reason =
        "Receipt " + receipt +
        " cannot be decided yet: the Renewal of Registration of KA01MA1004 is not entered.";
    for (int i = 0; i < list->lstPendingcases->topLevelItemCount(); ++i)
        if (list->lstPendingcases->topLevelItem(i)->text(1) == receipt)
            list->lstPendingcases->setCurrentItem(list->lstPendingcases->topLevelItem(i));
    messages.clear();
    list->lstPendingcases_DblClick();
    EXPECT_EQ(messages.texts(), QStringList{reason});
    messages.clear();
    list->txtRcptNo->setText(receipt);
    EXPECT_FALSE(list->txtRcptNo_Validate());
    EXPECT_EQ(messages.texts(), QStringList{reason});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND VERIFIED_FLAG IS NULL", {receipt}), 1);

    // Entered by the clerk, the case is offered and opens.
    gstrUserId = QStringLiteral("CLERK");
    auto entry = enter(receipt, 20);
    QLineEdit *inspected = entry->box("txtRenewal(2)");
    inspected->setText(today(-1));
    EXPECT_TRUE(entry->validateControl(inspected));
    set(*entry, "txtRenewal(1)", "S KUMAR");
    save(*entry);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    list = officersList();
    list->txtRcptNo->setText(receipt);
    messages.clear();
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(status(*list, receipt), "");
    EXPECT_EQ(opened, QStringList{"frmOwnDet"});
}

} // namespace
