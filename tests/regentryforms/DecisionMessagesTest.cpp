// Every screen that decides a case opened from the approval list tells the
// officer what he decided: a disapproval is named a disapproval, with its
// reason, never announced in the words of an approval. One case of each kind
// the list opens, entered by the clerk and disapproved by OFFICER.
#include "OwnDetSaveFixture.h"

#include "register/clsRegistration.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

#include <ostream>

namespace {

struct Case
{
    const char *name;
    const char *section; // the approval list's: "R" registration, "B" backlog
    const char *screen;
    // What the officer is told; %1 is the receipt (a backlog case's
    // registration number) the list names the case by.
    const char *notice;
};
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"AChangeOfAddress", "R", "frmOwnDet",
     "DISAPPROVED RECEIPT NO : %1\r\n\r\nFOR TRANSACTION Change of Address.\r\nREASON : NO PROOF"},
    {"ADuplicateCertificate", "R", "frmDupRC", "Receipt No %1: Duplicate RC not approved. Reason: NO PROOF"},
    {"AFitnessTest", "R", "frmFitCommercial", "Receipt No %1: Fitness test not approved. Reason: NO PROOF"},
    {"ABacklogRegistration", "B", "frmOwnDet", "Disapproved Registration No : %1.\r\nREASON : NO PROOF"},
    {"ABacklogFitnessTest", "B", "frmFitCommercial",
     "Registration No %1: Backlog fitness test not approved. Reason: NO PROOF"},
};

class DecisionMessagesTest : public OwnDetSaveTest, public ::testing::WithParamInterface<Case>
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
    // The officer's disapproval, with its reason, on the screen the list opened.
    static void disapprove(QDialog &screen)
    {
        screen.findChild<QAbstractButton *>(QStringLiteral("optNotVerified"))->click();
        if (auto *memo = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtDisaproveReason")))
            memo->setPlainText(QStringLiteral("NO PROOF"));
        else if (auto *line = screen.findChild<QLineEdit *>(QStringLiteral("txtReason")))
            line->setText(QStringLiteral("NO PROOF"));
        else
            screen.findChild<QPlainTextEdit *>(QStringLiteral("txtReason"))
                ->setPlainText(QStringLiteral("NO PROOF"));
        screen.findChild<QAbstractButton *>(QStringLiteral("cmdSave"))->click();
    }
};

TEST_P(DecisionMessagesTest, ADisapprovalIsToldAsOneWithItsReason)
{
    const Case &c = GetParam();
    const QString key = enterTheCase();
    ASSERT_FALSE(HasFailure());

    gstrUserId = QStringLiteral("OFFICER");
    gblnApprovalMode = true;
    gstrApproveMode = QLatin1String(c.section);
    QString opened;
    frmAprovPending::showScreen = [this, &opened](QDialog &screen) {
        opened = screen.objectName();
        screen.show();
        messages.answer(ui::Answer::Yes);
        disapprove(screen);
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
        ASSERT_NE(list.lstPendingcases->currentItem(), nullptr) << key.toStdString();
        list.lstPendingcases_DblClick();
    }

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

INSTANTIATE_TEST_SUITE_P(EachDecidingScreen, DecisionMessagesTest, ::testing::ValuesIn(kCases),
                         [](const auto &c) { return std::string(c.param.name); });

} // namespace
