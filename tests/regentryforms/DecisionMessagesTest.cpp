// Every screen that decides a case opened from the approval list tells the
// officer what he decided: a disapproval is named a disapproval, with its
// reason, never announced in the words of an approval. Each stores only the
// reason that belongs to its decision: an approval none, not even a reason
// typed for a disapproval and given up (the box greys when Approve is
// chosen); a disapproval only with a reason the officer gave. One case of
// each kind the list opens, entered by the clerk and decided by OFFICER.
#include "OwnDetSaveFixture.h"

#include "register/clsRegistration.h"
#include "register/queue/PendingText.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

#include <ostream>

namespace {

struct MessageCase
{
    const char *name;
    const char *section; // the approval list's: "R" registration, "B" backlog
    const char *screen;
    // What the officer is told; %1 is the receipt (a backlog case's
    // registration number) the list names the case by.
    const char *notice;
    int purpose; // the case's queue row's
};
void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.name;
}

const MessageCase kMessageCases[] = {
    {"AChangeOfAddress", "R", "frmOwnDet",
     "DISAPPROVED RECEIPT NO : %1\r\n\r\nFOR TRANSACTION Change of Address.\r\nREASON : NO PROOF", 54},
    {"ADuplicateCertificate", "R", "frmDupRC", "Receipt No %1: Duplicate RC not approved. Reason: NO PROOF",
     29},
    {"AFitnessTest", "R", "frmFitCommercial", "Receipt No %1: Fitness test not approved. Reason: NO PROOF",
     11},
    {"ABacklogRegistration", "B", "frmOwnDet", "Disapproved Registration No : %1.\r\nREASON : NO PROOF", 999},
    {"ABacklogFitnessTest", "B", "frmFitCommercial",
     "Registration No %1: Backlog fitness test not approved. Reason: NO PROOF", 11},
};

class DecisionMessagesTest : public OwnDetSaveTest, public ::testing::WithParamInterface<MessageCase>
{
protected:
    // The clerk's entry of the case; answers the key the list names it by.
    QString enterTheCase()
    {
        const QString kind = QLatin1String(GetParam().name);
        if (kind == QLatin1String("AChangeOfAddress")) {
            EXPECT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();
            return QStringLiteral("E4402");
        }
        if (kind == QLatin1String("ADuplicateCertificate")) {
            TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuDupRC"));
            EXPECT_EQ(clsRegistration().updateDuplicateCertificate(
                          QStringLiteral("KA01MA1002"), QStringLiteral("D1002"),
                          {"TORN", "", "", "", "HDFC/77"}, 29, gstrUserId, today(), false, false, QString(),
                          true),
                      "success");
            return QStringLiteral("D1002");
        }
        if (kind == QLatin1String("AFitnessTest")) {
            const QString receipt =
                payFees(QStringLiteral("KA01MC2101"), {{0, 600}}, QStringLiteral("CASHIER"), today());
            enterFitnessTest(receipt);
            return receipt;
        }
        if (kind == QLatin1String("ABacklogRegistration")) {
            clerk(QStringLiteral("Owner Backlog"));
            frmOwnDet screen;
            screen.txtRegNoPrefix->setText(QStringLiteral("KA01AB"));
            screen.txtRegNo->setText(QStringLiteral("4409"));
            EXPECT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
            fillBacklogEntry(screen);
            save(screen);
            EXPECT_TRUE(shown("Registration No : KA01AB4409 Updated."))
                << messages.texts().join('|').toStdString();
            return QStringLiteral("KA01AB4409");
        }
        // "Backlog - Fitness" on KA01  2001, the goods vehicle without a fitness record.
        gstrFitnessScreen = QStringLiteral("Fitness Backlog");
        gintFitnessMode = 0;
        frmFitCommercial entry;
        entry.txtRegNoPrefix->setText(QStringLiteral("KA01"));
        entry.txtRegNo->setText(QStringLiteral("2001"));
        EXPECT_TRUE(entry.RegnNoValidate()) << messages.texts().join('|').toStdString();
        entry.cboOfficer->setCurrentIndex(0);
        entry.cboResult->setCurrentIndex(entry.cboResult->findText(QStringLiteral("PASS")));
        entry.txtFitnessTestTime->setText(QStringLiteral("10:00 AM"));
        entry.txtFitnessTestDt->setText(today());
        messages.answer(ui::Answer::Yes);
        entry.cmdSave->click();
        EXPECT_EQ(messages.lastText(), "Fitness test results have been stored.")
            << messages.texts().join('|').toStdString();
        return QStringLiteral("KA01  2001");
    }
    // The reason box of the screen the list opened.
    static QWidget *reasonBox(QDialog &screen)
    {
        if (auto *memo = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtDisaproveReason")))
            return memo;
        if (auto *line = screen.findChild<QLineEdit *>(QStringLiteral("txtReason")))
            return line;
        return screen.findChild<QPlainTextEdit *>(QStringLiteral("txtReason"));
    }
    static void typeReason(QDialog &screen, const QString &reason)
    {
        QWidget *box = reasonBox(screen);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setText(reason);
        else
            static_cast<QPlainTextEdit *>(box)->setPlainText(reason);
    }
    static void choose(QDialog &screen, const char *option)
    {
        screen.findChild<QAbstractButton *>(QLatin1String(option))->click();
    }
    static void save(QDialog &screen)
    {
        screen.findChild<QAbstractButton *>(QStringLiteral("cmdSave"))->click();
    }
    // The officer's disapproval, with its reason, on the screen the list opened.
    static void disapprove(QDialog &screen)
    {
        choose(screen, "optNotVerified");
        typeReason(screen, QStringLiteral("NO PROOF"));
        save(screen);
    }
    // The officer opens the case from his list, whose screen decide works
    // (shown meanwhile); answers the screen's name.
    QString openFromTheList(const QString &key, const std::function<void(QDialog &)> &decide)
    {
        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrApproveMode = QLatin1String(GetParam().section);
        QString opened;
        frmAprovPending::showScreen = [this, &opened, &decide](QDialog &screen) {
            opened = screen.objectName();
            screen.show();
            messages.answer(ui::Answer::Yes);
            decide(screen);
            screen.hide();
        };
        frmAprovPending list;
        messages.clear();
        if (gstrApproveMode == QLatin1String("R")) {
            list.txtRcptNo->setText(key);
            list.txtRcptNo_Validate();
        } else {
            list.callRefresh();
            for (int i = 0; i < list.lstPendingcases->topLevelItemCount(); ++i)
                if (list.lstPendingcases->topLevelItem(i)->text(1) == key)
                    list.lstPendingcases->setCurrentItem(list.lstPendingcases->topLevelItem(i));
            EXPECT_NE(list.lstPendingcases->currentItem(), nullptr) << key.toStdString();
            list.lstPendingcases_DblClick();
        }
        return opened;
    }
    QString decisionOf(const QString &key)
    {
        return value("SELECT GROUP_CONCAT(DISTINCT COALESCE(VERIFIED_FLAG, 'waits') || '|' || "
                     "COALESCE(REASON_VERIFY, '')) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                     {key, GetParam().purpose})
            .toString();
    }
};

TEST_P(DecisionMessagesTest, ADisapprovalIsToldAsOneWithItsReason)
{
    const MessageCase &c = GetParam();
    const QString key = enterTheCase();
    ASSERT_FALSE(HasFailure());

    const QString opened = openFromTheList(key, disapprove);
    EXPECT_EQ(opened, QLatin1String(c.screen));
    EXPECT_TRUE(messages.texts().contains(QString::fromUtf8(c.notice).arg(key)))
        << messages.texts().join('|').toStdString();
    EXPECT_TRUE(gblnTransVerified);
    EXPECT_EQ(frmAprovPending::strDisaproveReason, "NO PROOF");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(DISTINCT VERIFIED_FLAG || ' ' || REASON_VERIFY) FROM VERIFY_DTLS "
                    "WHERE RCPT_NO = ?",
                    {key})
                  .toString(),
              "N NO PROOF");
}

// Disapprove chosen and Save with no reason: refused on the screen, nothing
// decided. Then Disapprove chosen, a reason typed, and Approve: the box greys,
// and the approval stores no reason.
TEST_P(DecisionMessagesTest, AnApprovalStoresNoReasonAndADisapprovalNeedsOne)
{
    const MessageCase &c = GetParam();
    const QString key = enterTheCase();
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(openFromTheList(key,
                              [](QDialog &screen) {
                                  choose(screen, "optNotVerified");
                                  save(screen);
                              }),
              QLatin1String(c.screen));
    EXPECT_EQ(messages.texts(), QStringList{"Enter the reason for not approving."})
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(gblnTransVerified);
    EXPECT_EQ(decisionOf(key), "waits|");

    bool greyed = false;
    openFromTheList(key, [&greyed](QDialog &screen) {
        choose(screen, "optNotVerified");
        typeReason(screen, QStringLiteral("ADDRESS PROOF PENDING"));
        choose(screen, "optVerified");
        greyed = !reasonBox(screen)->isEnabled();
        save(screen);
    });
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(gblnTransVerified) << messages.texts().join('|').toStdString();
    EXPECT_EQ(decisionOf(key), "Y|");
}

INSTANTIATE_TEST_SUITE_P(EachDecidingScreen, DecisionMessagesTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto &c) { return std::string(c.param.name); });

// The writers keep the same rule whoever calls them: a disapproval without
// a reason of its own (empty, blanks, a late test's penalty remark alone) is
// refused with nothing decided; an approval given a reason stores none.
TEST_F(OwnDetSaveTest, EveryDecisionWriterKeepsTheReasonRule)
{
    ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();
    gstrUserId = QStringLiteral("OFFICER");
    const QStringList values =
        PendingText::split(clsRegistration().getTempAproveDtl("E4402", 54).text("DESP"));
    for (const char *none : {"", "   ", "Paid Penalty Rs 50/- "}) {
        ApprovalQueue::noteShownCase("E4402", 54);
        EXPECT_EQ(clsRegistration().UpdateChangeOfAddress("E4402", "KA01AB4401", values, gstrUserId, today(),
                                                          true, "N", QLatin1String(none), false),
                  "Error: Enter the reason for not approving.")
            << "\"" << none << "\"";
    }
    EXPECT_EQ(
        value("SELECT COALESCE(VERIFIED_FLAG, 'waits') FROM VERIFY_DTLS WHERE RCPT_NO = 'E4402'").toString(),
        "waits");
    ApprovalQueue::noteShownCase("E4402", 54);
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress("E4402", "KA01AB4401", values, gstrUserId, today(),
                                                      true, "Y", "ADDRESS PROOF PENDING", false),
              "VerifySuccess");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '|' || COALESCE(REASON_VERIFY, '') FROM VERIFY_DTLS WHERE "
                    "RCPT_NO = 'E4402'")
                  .toString(),
              "Y|");
}

} // namespace
