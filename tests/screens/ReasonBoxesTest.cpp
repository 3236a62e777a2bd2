// The reason boxes of the demo office's screens, walked to their length as
// an officer types: ninety-eight characters, then "XYZ12". X and Y fill the
// box, Z is refused aloud with the box's length, and what was typed after it
// goes with it; nothing is cut, moved or put before the text. What is
// stored is exactly what the box showed.
#include "DemoRoad.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Each test works one screen up to its reason box, calls typePastTheLength, then presses the
// screen's button and compares three things with the same text: what the box showed, what was said
// while typing, and what the database holds. shownReason and told are filled before the button is
// pressed, so the later questions and reports of the screen do not mix into them.
class ReasonBoxes : public DemoRoad
{
protected:
    // Types into a reason box past its length of 100 as an officer may:
    // answers the text typed up to the length.
    QString typePastTheLength(QWidget *screen, const char *box)
    {
        auto *area = child<QPlainTextEdit>(screen, QLatin1String(box));
        // Without the box, told stays empty, so the caller's comparison with the one expected
        // refusal fails too.
        if (!area)
            return {};
        QString typed;
        // The phrase has 38 characters, so three rounds give 114 and the cut to 98 ends it at
        // "BEFORE TH": the last character is a letter, not a blank that trimming could lose
        // unnoticed.
        while (typed.size() < 98)
            typed += QStringLiteral("VEHICLE SOLD BEFORE THE FEE WAS TAKEN ");
        typed = typed.left(98);
        QTest::mouseClick(area->viewport(), Qt::LeftButton);
        // The keys go in as small letters while the answer is in capitals, so the tests also check
        // that the box turns letters into capitals.
        QTest::keyClicks(area, typed.toLower());
        // X and Y are the 99th and 100th characters and Z would be the 101st. The digits 1 and 2
        // must bring no refusal of their own, since the tests expect a single message.
        QTest::keyClicks(area, QStringLiteral("XYZ12"));
        shownReason = area->toPlainText();
        // This takes every message since the last clear, so a caller clears them just before
        // typing the reason.
        told = messages.texts();
        return typed + QStringLiteral("XY");
    }
    // The refusal of the Z, naming the box.
    static QString refusalOfZ(const QString &caption)
    {
        // The caption is passed in because each screen names its box in its own words; the length
        // and the letter are the same throughout.
        return caption + QStringLiteral(" takes at most 100 characters: the letter \"Z\" was not taken.");
    }

    QString shownReason;
    QStringList told;
};

} // namespace

TEST_F(ReasonBoxes, TheReceiptCancellationStoresTheReasonAsTyped)
{
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    QString typed;
    EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                     [&](QWidget *screen) {
                         type(screen, "txtRcptNo", "D1002");
                         // Typing the receipt number may bring messages of its own; they are
                         // dropped here so that told holds the refusal of the Z alone.
                         messages.clear();
                         typed = typePastTheLength(screen, "txtReason");
                         // The answer is set before the click, because the question comes up while
                         // the click is still being handled.
                         messages.answer(ui::Answer::Yes);
                         click(screen, "cmdCancel");
                     }),
              QStringList{"frmCanRcpt"});
    EXPECT_EQ(shownReason, typed);
    EXPECT_EQ(told, QStringList{refusalOfZ("Reason For Cancellation")});
    EXPECT_TRUE(shown().contains("Receipt number D1002 has been cancelled.")) << shown().toStdString();
    // DISTINCT folds the rows of one receipt that carry the same reason into one value.
    EXPECT_EQ(value("SELECT DISTINCT REASON FROM ACCOUNT_CANCEL WHERE RECP_NO = 'D1002'").toString(), typed);
}

TEST_F(ReasonBoxes, TheDisposalStoresTheReasonAsTyped)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    QString typed;
    // The two steps run in turn, one for each screen opened: the first finds the receipt and
    // presses cmdReject, which opens the second, where the reason is typed. The list compared at
    // the end proves that both screens came up, in that order.
    EXPECT_EQ(
        work(QStringLiteral("mnuDisposeRcpt"), {[&](QWidget *screen) {
                                                    type(screen, "txtRcptNo", "4701");
                                                    click(screen, "cmdReject");
                                                },
                                                [&](QWidget *dispose) {
                                                    tickRow(child<QTreeWidget>(dispose, "lstRcptReject"), 0);
                                                    typed = typePastTheLength(dispose, "txtRejectReason");
                                                    messages.answer(ui::Answer::Yes); // sure to dispose of it
                                                    click(dispose, "cmdReject");
                                                }}),
        (QStringList{"frmTR_ReceiptStatus", "frmADM_DisposeReceipt"}));
    EXPECT_EQ(shownReason, typed);
    EXPECT_EQ(told, QStringList{refusalOfZ("Reason for Disposed off/Reject")});
    // The receipt number and the purpose code together pick the row whose reason is compared.
    EXPECT_EQ(
        value("SELECT REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = '4701' AND PUR_CD = 50").toString(),
        typed)
        << shown().toStdString();
}

TEST_F(ReasonBoxes, TheCancellationOfAnRCStoresTheReasonAsTyped)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    QString typed;
    EXPECT_EQ(choose(QStringLiteral("mnuRcSurCan"),
                     [&](QWidget *screen) {
                         type(screen, "txtVehNo", "KA01MA1001");
                         typeAll(screen, {{"txtApprovedBy", "RTO"}, {"txtCancelAuth", "RTO"}});
                         messages.clear();
                         typed = typePastTheLength(screen, "txtReason");
                         // Three Yes answers are set ahead, so that the questions of the save find
                         // theirs waiting.
                         for (int i = 0; i < 3; ++i)
                             messages.answer(ui::Answer::Yes);
                         click(screen, "cmdSave");
                     }),
              QStringList{"frmRCSurrCancel"});
    EXPECT_EQ(shownReason, typed);
    EXPECT_EQ(told, QStringList{refusalOfZ("Reason")});
    EXPECT_EQ(value("SELECT REASON FROM RC_CANCEL WHERE REGN_NO = 'KA01MA1001'").toString(), typed);
}

TEST_F(ReasonBoxes, TheDisapprovalOfADuplicateStoresTheReasonAsTyped)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    // The clerk's entry against D1002 comes first: it is what the officer finds pending and
    // disapproves further down.
    work(QStringLiteral("mnuDupRC"), [](QWidget *screen) {
        type(screen, "txtRcptNo", "D1002");
        pick(screen, "cboReason", "TORN");
        type(screen, "txtFinRefNo", "HDFC/77/2024");
        click(screen, "cmdSave");
    });
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    QString typed;
    // The number typed into the list of pending approvals opens the second screen, the same
    // frmDupRC form the clerk's entry concerns, now worked by the officer.
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"), {[](QWidget *list) { type(list, "txtRcptNo", "D1002"); },
                                                    [&](QWidget *screen) {
                                                        tick(screen, "optNotVerified");
                                                        messages.clear();
                                                        typed =
                                                            typePastTheLength(screen, "txtDisaproveReason");
                                                        click(screen, "cmdSave");
                                                    }}),
              (QStringList{"frmAprovPending", "frmDupRC"}));
    EXPECT_EQ(shownReason, typed);
    EXPECT_EQ(told, QStringList{refusalOfZ("Disapprove Reason")});
    // Flag and reason are read as one value, so a single comparison proves both that the
    // disapproval was stored as N and that its reason is whole.
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = 'D1002'")
                  .toString(),
              "N " + typed);
}
