// A receipt that pays for several transactions: each one chosen from its list
// shows its own entry, or empty boxes when it was never entered, and nothing
// the transaction shown before held (its values, what the user let go of, the
// officer's choice) stays on the screen for the next. The duplicate screen on
// D1001 (a duplicate certificate and a duplicate tax card of KA01MA1001) and
// the registration screen on E1001 (change of address and transfer of
// KA01MA1003) and on a receipt paying both transfers of KA01MA1004.
#include "OwnDetSaveFixture.h"

#include "postreg/forms/frmDupRC.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

class ReceiptTransactionsTest : public OwnDetSaveTest
{
protected:
    static void choose(QComboBox *list, const QString &text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }
    // The item of a transaction list whose purpose is purCd.
    static int itemOf(const QComboBox *list, int purCd)
    {
        return list->findText(QStringLiteral(":%1").arg(purCd, 3, 10, QLatin1Char('0')), Qt::MatchEndsWith);
    }
    // What the user types into a box, as he types it.
    static void typeInto(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QString entries(const QString &receipt)
    {
        return value("SELECT GROUP_CONCAT(PUR_CD || '=' || DESP, ' | ') FROM (SELECT PUR_CD, DESP FROM "
                     "TEMP_APROVE WHERE RECP_NO = ? ORDER BY PUR_CD)",
                     {receipt})
            .toString();
    }
};

TEST_F(ReceiptTransactionsTest, EachDuplicateOfAReceiptShowsAndStoresItsOwnParticulars)
{
    gstrUserId = QStringLiteral("CLERK");
    frmDupRC screen;
    ASSERT_TRUE(showActive(&screen));
    const auto lookUp = [&screen] {
        screen.txtRcptNo->setText(QStringLiteral("D1001"));
        return screen.validateControl(screen.txtRcptNo);
    };
    const auto saved = [this, &screen] {
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        return messages.lastText() ==
               QLatin1String("Receipt No D1001 For Duplicate Certificate Details Data Entry Recorded.");
    };

    // The certificate, first on the receipt, was lost: the police report goes with it.
    ASSERT_TRUE(lookUp()) << messages.texts().join('|').toStdString();
    ASSERT_EQ(screen.cboTransaction->count(), 2);
    ASSERT_EQ(screen.cboTransaction->currentIndex(), itemOf(screen.cboTransaction, 29));
    choose(screen.cboReason, QStringLiteral("LOST"));
    screen.txtFirNo->setText(QStringLiteral("FIR/12"));
    screen.txtFirDt->setText(QStringLiteral("01-Jun-2024"));
    screen.txtPoliceStn->setText(QStringLiteral("CITY PS"));
    ASSERT_TRUE(saved()) << messages.texts().join('|').toStdString();

    // Looked up again, the certificate shows what was entered for it; the
    // tax card, never entered, shows empty boxes, and its first save is taken.
    ASSERT_TRUE(lookUp());
    EXPECT_EQ(screen.txtFirNo->text(), "FIR/12");
    messages.clear();
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 72));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen.cboReason->currentIndex(), -1);
    for (QLineEdit *box :
         {screen.txtReason, screen.txtFirNo, screen.txtFirDt, screen.txtPoliceStn, screen.txtFinRefNo})
        EXPECT_TRUE(box->text().isEmpty())
            << box->objectName().toStdString() << ": " << box->text().toStdString();
    EXPECT_FALSE(screen.txtFirNo->isVisible());
    EXPECT_EQ(screen.txtVehNo->text(), "KA01MA1001");
    choose(screen.cboReason, QStringLiteral("TORN"));
    ASSERT_TRUE(saved()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(entries(QStringLiteral("D1001")),
              "29=LOST#@#FIR/12#@#01-Jun-2024#@#CITY PS#@# | 72=TORN#@##@##@##@#");

    // What the clerk types for one is asked about before another is shown;
    // what he lets go of is not kept for a later save.
    ASSERT_TRUE(lookUp());
    typeInto(screen.txtPoliceStn, QStringLiteral("TOWN PS"));
    messages.clear();
    messages.answer(ui::Answer::No);
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 72));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith("The values typed for Duplicate RC are not saved."))
        << messages.texts().first().toStdString();
    EXPECT_EQ(screen.cboTransaction->currentIndex(), itemOf(screen.cboTransaction, 29));
    EXPECT_EQ(screen.txtPoliceStn->text(), "TOWN PS");
    messages.answer(ui::Answer::Yes);
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 72));
    EXPECT_EQ(screen.cboReason->currentText(), "TORN");
    EXPECT_TRUE(screen.txtPoliceStn->text().isEmpty());
    messages.clear();
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 29));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen.txtPoliceStn->text(), "CITY PS");
    EXPECT_EQ(entries(QStringLiteral("D1001")),
              "29=LOST#@#FIR/12#@#01-Jun-2024#@#CITY PS#@# | 72=TORN#@##@##@##@#");
}

// The transfer and the transfer to the financier share their panel: the one
// never entered shows its defaults, not the other's new owner.
TEST_F(ReceiptTransactionsTest, BothTransfersOfAReceiptShowTheirOwnEntries)
{
    const QString receipt =
        payFees(QStringLiteral("KA01MA1004"), {{39, 500}, {74, 500}}, QStringLiteral("CASHIER"), today());
    auto screen = enter(receipt, 39);
    fillTransfer(*screen);
    save(*screen);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();

    screen = enter(receipt, 39);
    EXPECT_EQ(screen->box("txtTransfer(0)")->text(), "MOHAN RAO");
    // Which history the clerk looked at is nothing typed to be asked about.
    ASSERT_TRUE(showActive(screen.get()));
    screen->CboHistory->setCurrentIndex(1);
    emit screen->CboHistory->activated(1);
    messages.clear();
    screen->cboTransaction->setCurrentIndex(itemOf(screen->cboTransaction, 74));
    ASSERT_EQ(screen->currentPurCd(), 74) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    for (const char *name : {"txtTransfer(0)", "txtTransfer(2)", "txtTransfer(13)", "txtTransfer(15)"})
        EXPECT_TRUE(screen->box(QLatin1String(name))->text().isEmpty())
            << name << ": " << screen->box(QLatin1String(name))->text().toStdString();
    EXPECT_EQ(screen->combo("cboTransfer(1)")->currentText(), "");
    // Its defaults: the next owner's serial and the day the fee was paid.
    EXPECT_EQ(screen->box("txtTransfer(11)")->text(), "2");
    EXPECT_EQ(screen->box("txtTransfer(12)")->text(), today());

    screen->cboTransaction->setCurrentIndex(itemOf(screen->cboTransaction, 39));
    EXPECT_EQ(screen->box("txtTransfer(0)")->text(), "MOHAN RAO");
    EXPECT_EQ(screen->combo("cboTransfer(1)")->currentText(), "SALE");
}

// The officer's choice belongs to the transaction he made it for: another
// one of the receipt comes up undecided.
TEST_F(ReceiptTransactionsTest, AnOfficersChoiceIsNotCarriedToTheNextTransaction)
{
    auto entry = enter(QStringLiteral("E1001"), 54);
    set(*entry, "txtChgAdd(0)", "14 LAKE ROAD");
    set(*entry, "txtChgAdd(2)", "MYSURU");
    set(*entry, "txtChgAdd(3)", "570001");
    if (entry->box("txtChgAdd(7)")->isEnabled())
        set(*entry, "txtChgAdd(7)", "FIN/1");
    save(*entry);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E1001")) << messages.texts().join('|').toStdString();
    entry.reset();

    gstrUserId = QStringLiteral("OFFICER");
    gblnApprovalMode = true;
    frmOwnDet screen;
    screen.VerifyRcptNo(QStringLiteral("E1001"), 54);
    ASSERT_NE(gstrScreenMode, "Fail") << messages.texts().join('|').toStdString();
    ASSERT_TRUE(showActive(&screen));
    EXPECT_EQ(screen.box("txtChgAdd(0)")->text(), "14 LAKE ROAD");
    QTest::mouseClick(screen.optVerified, Qt::LeftButton);
    ASSERT_TRUE(screen.optVerified->isChecked());

    // The officer lets his choice go; the transfer comes up undecided.
    messages.clear();
    messages.answer(ui::Answer::Yes);
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 39));
    ASSERT_EQ(screen.currentPurCd(), 39) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(screen.optVerified->isChecked());
    EXPECT_FALSE(screen.optNotVerified->isChecked());
    EXPECT_TRUE(screen.box("txtChgAdd(0)")->text().isEmpty());
    messages.clear();
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Please Select Approve or Disapprove.")
        << messages.texts().join('|').toStdString();

    // Back on the address, it is undecided too, and shows its own entry.
    screen.cboTransaction->setCurrentIndex(itemOf(screen.cboTransaction, 54));
    EXPECT_FALSE(screen.optVerified->isChecked());
    EXPECT_EQ(screen.box("txtChgAdd(0)")->text(), "14 LAKE ROAD");
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001' AND VERIFIED_FLAG IS NOT NULL")
                  .toInt(),
              0);
}

} // namespace
