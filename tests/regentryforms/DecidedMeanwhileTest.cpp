// A case decided at another workstation while an officer has it open: each
// screen the approval list opens to decide (the registration screen, the
// duplicate screen, the inspection screen) is refused naming who did what,
// and closes, so that it cannot be saved again as it stood; the list then
// shows the queue as it stands. Reopened, a decided case is named decided,
// by whom and when; a disapproved one names who disapproved it. The second
// officer, OFFICER2, opens and decides the case through its writer, as his
// own screen would, with his own noted view of it.
#include "OwnDetSaveFixture.h"

#include "postreg/forms/frmDupRC.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <ostream>

namespace {

// One kind of case: its purpose, the screen that decides it here and the
// name of its transaction.
struct Kind
{
    const char *name;
    const char *screen;
    int purCd;
    const char *description;
};
void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

const Kind kKinds[] = {
    {"AChangeOfAddress", "frmOwnDet", 54, "Change of Address"},
    {"ADuplicateCertificate", "frmDupRC", 29, "Duplicate RC"},
    {"AFitnessTest", "frmFitCommercial", 11, "Fitness"},
};

class DecidedMeanwhileTest : public OwnDetSaveTest, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override
    {
        OwnDetSaveTest::SetUp();
        TestDatabase::grant(QStringLiteral("OFFICER2"), QStringLiteral("mnuGrntAprov"),
                            QStringLiteral("11,29,54"));
        enterTheCase();
    }
    // The clerk's entry of the case, which then waits: the vehicle's number
    // and the receipt.
    void enterTheCase()
    {
        const Kind &kind = GetParam();
        if (kind.purCd == 54) {
            gstrUserId = QStringLiteral("CLERK");
            ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();
            receipt = QStringLiteral("E4402");
            number = QStringLiteral("KA01AB4401");
        } else if (kind.purCd == 29) {
            TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuDupRC"));
            receipt = QStringLiteral("D1002");
            number = QStringLiteral("KA01MA1002");
            ASSERT_EQ(clsRegistration().updateDuplicateCertificate(
                          number, receipt, {"TORN", "", "", "", "HDFC/77"}, 29, gstrUserId, today(), false,
                          false, QString(), true),
                      "success");
        } else {
            number = QStringLiteral("KA01MC2101");
            receipt = payFees(number, {{0, 600}}, QStringLiteral("CASHIER"), today());
            enterFitnessTest(receipt);
        }
        ASSERT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND "
                        "VERIFIED_FLAG IS NULL",
                        {receipt, kind.purCd})
                      .toInt(),
                  1);
    }
    // OFFICER2 decides the case at his workstation: approves it, or
    // disapproves it ("NO PROOF"), on what his screen shows of it.
    void colleagueDecides(bool approve)
    {
        // His workstation's own values: the officer's stay as they were.
        const QString officer = gstrUserId;
        const bool verified = gblnTransVerified;
        gstrUserId = QStringLiteral("OFFICER2");
        const int purCd = GetParam().purCd;
        const QString reason = approve ? QString() : QStringLiteral("NO PROOF");
        ApprovalQueue::noteShownCase(receipt, purCd);
        // The entry stored, as his screen shows it.
        const auto shownEntry = [this, purCd] {
            return PendingText::split(clsRegistration().getTempAproveDtl(receipt, purCd).text("DESP"));
        };
        QString answer;
        if (purCd == 54) {
            answer = clsRegistration().UpdateChangeOfAddress(
                receipt, number, shownEntry(), gstrUserId, today(), true, approve ? "Y" : "N", reason, false);
        } else if (purCd == 29) {
            answer = clsRegistration().updateDuplicateCertificate(
                number, receipt, shownEntry(), 29, gstrUserId, today(), approve, true, reason, false);
        } else {
            // The test is decided on his own inspection screen, as his list opens it.
            frmFitCommercial screen;
            screen.txtRcptNo->setText(receipt);
            screen.txtRcptNo->setEnabled(false);
            EXPECT_TRUE(screen.RecpNoValidate()) << messages.texts().join('|').toStdString();
            (approve ? screen.optVerified : screen.optNotVerified)->click();
            screen.txtReason->setPlainText(reason);
            messages.answer(ui::Answer::Yes);
            screen.cmdSave->click();
            const QString told = approve
                                     ? QStringLiteral("Fitness test results have been verified.")
                                     : QStringLiteral("Receipt No %1: Fitness test not approved. Reason: %2")
                                           .arg(receipt, reason);
            answer = messages.lastText() == told ? QStringLiteral("Verified") : messages.lastText();
        }
        EXPECT_TRUE(answer.startsWith(purCd == 11 ? "Verified" : "VerifySuccess")) << answer.toStdString();
        gstrUserId = officer;
        gblnTransVerified = verified;
    }
    // The officer's approval on the screen the list opened.
    void approveOn(QDialog &screen)
    {
        EXPECT_EQ(screen.objectName(), QLatin1String(GetParam().screen));
        screen.findChild<QAbstractButton *>(QStringLiteral("optVerified"))->click();
        messages.answer(ui::Answer::Yes);
        screen.findChild<QAbstractButton *>(QStringLiteral("cmdSave"))->click();
    }
    // The officer's list in its registration section, each screen it opens
    // worked by work (shown first, as it is for the officer).
    std::unique_ptr<frmAprovPending> list(std::function<void(QDialog &)> work)
    {
        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrApproveMode = QStringLiteral("R");
        frmAprovPending::showScreen = [work](QDialog &screen) {
            screen.show();
            work(screen);
            screen.hide();
        };
        return std::make_unique<frmAprovPending>();
    }
    // The receipt typed into the list; answers whether the list took it.
    bool typeReceipt(frmAprovPending &officer)
    {
        messages.clear();
        officer.txtRcptNo->setText(receipt);
        return officer.txtRcptNo_Validate();
    }
    // What the officer was told about the colleague's decision.
    QString refusal(const char *decision) const
    {
        return QStringLiteral("Receipt %1 was %2 by OFFICER2 on %3")
            .arg(receipt, QLatin1String(decision), today());
    }

    QString receipt;
    QString number;
};

} // namespace

TEST_P(DecidedMeanwhileTest, ApprovedByAColleagueTheScreenIsRefusedClosesAndTheCaseIsNamedDecided)
{
    bool stillOpen = true;
    auto officer = list([&](QDialog &screen) {
        colleagueDecides(true);
        approveOn(screen);
        stillOpen = screen.isVisible();
    });
    ASSERT_TRUE(typeReceipt(*officer)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().join('|').contains(
        refusal("approved") + " after this case was opened; nothing was decided: open the case again."))
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(stillOpen);
    EXPECT_FALSE(gblnTransVerified);
    // The list reads the queue again: the case is gone from it.
    EXPECT_EQ(officer->lstPendingcases->topLevelItemCount(), 0);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                    {receipt, GetParam().purCd})
                  .toString(),
              "YOFFICER2");

    // Reopened, it is named decided, by whom and when.
    EXPECT_FALSE(typeReceipt(*officer));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Receipt %1 is already decided: %2 was approved by OFFICER2 on %3.")
                  .arg(receipt, QLatin1String(GetParam().description), today()));
}

TEST_P(DecidedMeanwhileTest, DisapprovedByAColleagueTheReopenedCaseNamesHimAndIsDecidedAgain)
{
    int opened = 0;
    QString reasonShown;
    QString disapprovedBy;
    bool stillOpen = true;
    auto officer = list([&](QDialog &screen) {
        if (++opened == 1) {
            colleagueDecides(false);
            approveOn(screen);
            stillOpen = screen.isVisible();
            return;
        }
        // The case opened again shows the colleague's reason and names him.
        if (auto *dup = qobject_cast<frmDupRC *>(&screen))
            reasonShown = dup->txtDisaproveReason->toPlainText();
        else if (auto *line = screen.findChild<QLineEdit *>(QStringLiteral("txtReason")))
            reasonShown = line->text();
        else if (auto *memo = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtReason")))
            reasonShown = memo->toPlainText();
        disapprovedBy = screen.findChild<QLabel *>(QStringLiteral("lblDisapprovedBy"))->text();
        approveOn(screen);
    });
    ASSERT_TRUE(typeReceipt(*officer)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().join('|').contains(
        refusal("disapproved") + " (\"NO PROOF\") after this case was opened; nothing was decided: open the "
                                 "case again."))
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(stillOpen);
    // The list shows it again, with the reason and who gave it.
    ASSERT_EQ(officer->lstPendingcases->topLevelItemCount(), 1);
    QTreeWidgetItem *row = officer->lstPendingcases->topLevelItem(0);
    EXPECT_EQ(row->text(5), "NO PROOF (disapproved by OFFICER2 on " + today() + ")");

    officer->lstPendingcases->setCurrentItem(row);
    officer->lstPendingcases_DblClick();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(reasonShown, "NO PROOF");
    EXPECT_EQ(disapprovedBy, "Disapproved by OFFICER2 on " + today());
    EXPECT_TRUE(gblnTransVerified) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                    {receipt, GetParam().purCd})
                  .toString(),
              "YOFFICER");
}

INSTANTIATE_TEST_SUITE_P(EachDecidingScreen, DecidedMeanwhileTest, ::testing::ValuesIn(kKinds),
                         [](const auto &kind) { return std::string(kind.param.name); });
