/*
 * Follows a receipt through the status screen: each fee line with its data entry, approval or
 * rejection, the taxes, the smart card, the drafts paid with, and what is passed to the dispose
 * form. The fixture builds receipts from small helpers that write the ledger, entry and decision
 * tables, and each test combines them into the stage it needs. A lookup sets the number and calls
 * the screen's validation directly; the same lookup also fills the dispose form, which the tests
 * read without opening it. Where the form does open, a timer queued before the click answers it
 * from within.
 */
#include "../printing/PrintingFixture.h"
#include "ScreenTest.h"
#include "TaxOrders.h"
#include "fees/forms/frmADM_DisposeReceipt.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "taxengine/ClsTaxSlab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Compares cells as the text shown. Five columns suit the status list; the challan list and the
// dispose form's lists have a sixth, so their callers pass 6.
QStringList row(const QTreeWidgetItem *item, int columns = 5)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << item->text(column);
    return cells;
}

QList<QStringList> rows(const QTreeWidget *list, int columns = 5)
{
    QList<QStringList> all;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        all << row(list->topLevelItem(i), columns);
    return all;
}

// Receipt 4701 of vehicle KA01AB4701: a new registration entered by CLERK
// and approved by OFFICER, its hypothecation not yet entered, a conversion
// (29) rejected earlier, an alteration (1) waiting for approval, and the
// road tax for life with the additional tax for a year.
class ReceiptStatusTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The descriptions in the status list come from this table. TRANSACTION_MAST below holds
        // shorter ones, so a mix-up of the two would show in the expected rows.
        exec("INSERT INTO ACTION (A_CODE, A_DESC, A_VHCD) VALUES (19, 'NEW REGISTRATION', 0), "
             "(50, 'HYPOTHECATION ADDITION', 0), (29, 'CONVERSION', 0), (1, 'ALTERATION', 0), "
             "(11, 'FITNESS', 0), (58, 'ROAD TAX', 0), (59, 'ADDITIONAL TAX', 0)");
        exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC) VALUES (19, 'NEW'), (50, 'HPA'), (29, 'CONV'), "
             "(1, 'ALT'), (11, 'FIT')");
        // Only SBI is known, which lets the draft test show a draft of bank XYZ with an empty bank
        // name.
        exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA')");
    }

    // Writes one line of the fee ledger. The flag is 1 for a line whose data has been entered and
    // null for one still waiting, so a flag of 1 goes together with a call to entered() for the
    // same purpose.
    void addLine(int purCd, int fees, const QVariant &flag, const QString &rcpt = "4701")
    {
        exec("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, "
             "DEAL_CD, FLAG) "
             "VALUES ('KA', 1, 'KA01AB4701', ?, 0, ?, '2024-06-01', ?, 'CASHIER', ?)",
             {fees, rcpt, purCd, flag});
    }
    // The entry row supplies the name and date in "Data Entered by CLERK on 01-Jun-2024".
    void entered(int purCd, const QString &rcpt = "4701")
    {
        exec("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DEAL_CD, OP_DT) VALUES (?, ?, 'CLERK', '2024-06-01')",
             {rcpt, purCd});
    }
    // Records the decision on one purpose: Y shows as approved, R as rejected and N as still
    // pending, where the name and date are left empty.
    void decided(int purCd, const char *flag, const QString &by, const QString &on,
                 const QString &rcpt = "4701")
    {
        exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON) "
             "VALUES (?, 'KA01AB4701', ?, ?, ?, ?)",
             {rcpt, purCd, flag, by, on});
    }
    // Puts one line in each state, so a single lookup covers them all. The amounts differ from
    // line to line, which makes a swapped or missing line visible in the rows and in the total.
    void fullReceipt()
    {
        addLine(19, 1500, 1);
        entered(19);
        decided(19, "Y", "OFFICER", "2024-06-02 16:30:00");
        addLine(50, 200, QVariant());
        addLine(29, 100, 1);
        entered(29);
        decided(29, "R", "ADMIN", "2010-03-05");
        addLine(1, 300, 1);
        entered(1);
        decided(1, "N", "", "");
        // The two tax tables have the same columns, so one loop fills both. A table name cannot be
        // bound as a value and is put into the statement text, here and for the matching PAID
        // table.
        for (const char *table : {"RD_TAX", "ARD_TAX"}) {
            // Compares the text; comparing the two char pointers would depend on where the
            // literals are stored.
            const bool road = QLatin1String(table) == QLatin1String("RD_TAX");
            // Road tax gets mode L and no end date, which the screen shows as "Life Time"; the
            // additional tax runs to 31 May 2025. Purposes 58 and 59 tell the two apart, so each
            // line must find its own period.
            exec(QStringLiteral(
                     "INSERT INTO %1 (R_REG_NO, TAX_MODE, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, "
                     "TAX_UPTO, DEAL_CD, PUR_CD) VALUES ('KA01AB4701', ?, ?, 50, '4701', '2024-06-01', "
                     "?, ?, 'CASHIER', ?)")
                     .arg(table),
                 {road ? "L" : "A", road ? 5000 : 400, road ? "2010-04-01" : "2024-06-01",
                  road ? QVariant() : QVariant("2025-05-31"), road ? 58 : 59});
            exec(QStringLiteral(
                     "INSERT INTO %1PAID (RECP_NO, PUR_CD, REGN_NO) VALUES ('4701', ?, 'KA01AB4701')")
                     .arg(table),
                 {road ? 58 : 59});
        }
    }
    // Returns whether the screen accepts the number. A number that matches nothing is still
    // accepted and leaves the lists empty; a blank box or a failed reading gives false.
    bool look(frmTR_ReceiptStatus &screen, const QString &number)
    {
        screen.txtRcptNo->setText(number);
        return screen.validateControl(screen.txtRcptNo);
    }
};

TEST_F(ReceiptStatusTest, EachFeeLineShowsHowFarItsTransactionHasGone)
{
    fullReceipt();
    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_EQ(screen.lblRegnNo->text(),
              "Registration No: KA01AB4701       Receipt Date:01-Jun-2024       Cashier: CASHIER");
    // The lines come in the ledger's order (by purpose).
    const QList<QStringList> expected{
        {"1.", "ALTERATION", "300", "0", "- Data Entered by CLERK on 01-Jun-2024"},
        {"", "", "", "", "- Pending For Approval"},
        {"2.", "NEW REGISTRATION", "1500", "0", "- Data Entered by CLERK on 01-Jun-2024"},
        {"", "", "", "", "- Approved by OFFICER on 02-Jun-2024"},
        {"3.", "CONVERSION", "100", "0", "- Rejected / Disposed Off by ADMIN on 05-Mar-2010"},
        // With a new registration on the receipt, an unentered line of another purpose says nothing.
        {"4.", "HYPOTHECATION ADDITION", "200", "0", ""},
        // Each tax line with the period of its own purpose.
        {"5.", "ROAD TAX (01-Apr-2010 To Life Time)", "5000", "50", ""},
        {"6.", "ADDITIONAL TAX (01-Jun-2024 To 31-May-2025)", "400", "50", ""},
        {"", "", "========", "========", ""},
        {"", "    TOTAL", "Rs. 7500/-", "Rs. 100/-", ""},
        {"", "", "========", "========", ""},
        {"", "", "", "", ""},
        {"", "    GRAND TOTAL", "Rs. 7600/-", "", ""},
    };
    // The fees are 300 + 1500 + 100 + 200 + 5000 + 400 = 7500 and the fines 50 + 50 = 100, hence
    // 7600 in all. A transaction with two steps takes a second row whose first four cells are
    // blank.
    EXPECT_EQ(rows(screen.lstRcptStatus), expected);
    // Not complete: no smart-card line yet.
    EXPECT_EQ(screen.lblSmartCard->text(), "");

    frmADM_DisposeReceipt *dispose = screen.disposeForm();
    EXPECT_EQ(dispose->txtRcptNo->text(), "4701");
    EXPECT_EQ(dispose->lblRegnNo->text(), screen.lblRegnNo->text());
    // Only unfinished transactions can be disposed of: the pending alteration and the
    // hypothecation not yet entered. The approved registration and the rejected conversion appear
    // in neither list. The sixth cell holds the purpose code.
    const QList<QStringList> disposable{{"", "ALTERATION", "300", "0", "- Pending For Approval", "1"},
                                        {"", "HYPOTHECATION ADDITION", "200", "0", "", "50"}};
    EXPECT_EQ(rows(dispose->lstRcptReject, 6), disposable);
    // Taxes have no approval step and are listed apart, as lines that a disposal leaves alone.
    const QList<QStringList> kept{{"", "ROAD TAX (01-Apr-2010 To Life Time)", "5000", "50", "", "58"},
                                  {"", "ADDITIONAL TAX (01-Jun-2024 To 31-May-2025)", "400", "50", "", "59"}};
    EXPECT_EQ(rows(dispose->lstRcptNotReject, 6), kept);

    // A number without fee lines empties everything, without a message.
    ASSERT_TRUE(look(screen, "NONE"));
    EXPECT_EQ(screen.lstRcptStatus->topLevelItemCount(), 0);
    EXPECT_EQ(screen.lblRegnNo->text(), "");
    EXPECT_EQ(dispose->lstRcptReject->topLevelItemCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
    // An empty box is refused.
    EXPECT_FALSE(look(screen, ""));
    EXPECT_EQ(messages.lastText(), "Receipt number cannot be blank");
}

TEST_F(ReceiptStatusTest, IdenticalFeeLinesOfTwoTablesAreBothCounted)
{
    // The fitness fee appears in the fee ledger and in the fitness fee table alike.
    addLine(11, 100, QVariant());
    // Vehicle, amounts, date and cashier equal those of the ledger line, so merging the tables
    // with duplicates removed would lose 100 from the total.
    exec("INSERT INTO FITNESS_FEE (F_REG_NO, FEES, FINE, RECP_NO, RECP_DT, DEAL_CD) "
         "VALUES ('KA01AB4701', 100, 0, '4701', '2024-06-01', 'CASHIER')");
    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(look(screen, "4701"));
    // Two fee lines and five closing rows: rule, total, rule, blank and grand total. The total is
    // therefore at index 3.
    ASSERT_EQ(screen.lstRcptStatus->topLevelItemCount(), 2 + 5);
    EXPECT_EQ(screen.lstRcptStatus->topLevelItem(3)->text(2), "Rs. 200/-");
    // There is no new registration on this receipt, so the line that was not entered does say what
    // it waits for, unlike the hypothecation in the full receipt.
    EXPECT_EQ(screen.lstRcptStatus->topLevelItem(0)->text(4), "- Pending for Data Entry");
}

TEST_F(ReceiptStatusTest, ACompleteReceiptFollowsTheSmartCard)
{
    // The only transaction is approved, which makes the receipt complete and brings up the
    // smart-card line. Each new lookup below reads the next stage from the tables.
    addLine(19, 1500, 1);
    entered(19);
    decided(19, "Y", "OFFICER", "2024-06-02");
    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_EQ(screen.lblSmartCard->text(), "- Pending for Flat File to be Generated for Smart Card");

    exec("INSERT INTO SMART_CARD (VEHREGNO, RCPT_NO, DEAL_CD, OP_DT, FLAT_FILE) "
         "VALUES ('KA01AB4701', '4701', 'SC', '2024-06-03', 'F4701.TXT')");
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_EQ(
        screen.lblSmartCard->text(),
        "- Flat File Generated by SC on 03-Jun-2024 [F4701.TXT]\r\n- Pending for Smart Card Activation");
    // The spaces around RAO are there to be trimmed; the expected text has none.
    exec("INSERT INTO RC_IA_TO_BE (VEHREGNO, RCPT_NO, RCISSUEDATE, DRTO1NAME, DRTO2NAME, RCCARDCHIPNO) "
         "VALUES ('KA01AB4701', '4701', '2024-06-04', ' RAO ', 'KHAN', 'C47')");
    ASSERT_TRUE(look(screen, "4701"));
    EXPECT_TRUE(screen.lblSmartCard->text().endsWith(
        "\r\n- Smart Card Activated on 04-Jun-2024 by RAO and KHAN\r\n   [RC Card Chip No:C47]"));
    // A complete receipt leaves nothing to dispose of.
    EXPECT_EQ(screen.disposeForm()->lstRcptReject->topLevelItemCount(), 0);
}

TEST_F(ReceiptStatusTest, EveryInstrumentOfTheReceiptIsListed)
{
    addLine(19, 1500, QVariant());
    exec("INSERT INTO TAX_DRAFT (DRAFT_CD, DRAFT_NUM, AMOUNT, BANK_CODE, BRANCH_NAME, STATUS) VALUES "
         "(12, 'DD4701', 1000, 'SBI', 'MG ROAD', 'C'), (13, 'DD4702', 500, 'XYZ', 'HOSUR', 'N'), "
         "(14, 'CH4703', 700, 'SBI', 'MG ROAD', 'N')");
    // The codes of all drafts of a receipt stand in one text, with a comma at both ends. Draft 14
    // is left out, so it must not be listed for this receipt and can be looked up by its own
    // number below.
    exec("INSERT INTO REG_DRAFT (VEH_NO, RCPT_NO, DRAFT_CD) VALUES ('KA01AB4701', '4701', ',12,13,')");
    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(look(screen, "4701"));
    const QList<QStringList> drafts{{"1.", "DD4701", "STATE BANK OF INDIA", "MG ROAD", "1000", "CLEAR"},
                                    {"2.", "DD4702", "", "HOSUR", "500", "PENDING"}};
    EXPECT_EQ(rows(screen.lstChallanStatus, 6), drafts);

    // A challan number typed in place of a receipt.
    ASSERT_TRUE(look(screen, "CH4703"));
    EXPECT_EQ(screen.lstRcptStatus->topLevelItemCount(), 0);
    // The number belongs to no receipt, so the fee list stays empty and only the draft of that
    // number is shown.
    ASSERT_EQ(screen.lstChallanStatus->topLevelItemCount(), 1);
    EXPECT_EQ(screen.lstChallanStatus->topLevelItem(0)->text(1), "CH4703");
}

TEST_F(ReceiptStatusTest, AStatusThatFailsPartwayHandsNothingToDisposal)
{
    addLine(1, 300, QVariant()); // not entered yet: disposable without a look at the queue
    addLine(19, 1500, 1);        // entered: its approval is read from the queue, which fails
    entered(19);
    // Lines are read by purpose, so the alteration has already been found disposable when the
    // registration's decision cannot be read. That half-built result must not reach the dispose
    // form.
    exec("ALTER TABLE VERIFY_DTLS RENAME TO VERIFY_DTLS_AWAY");
    frmTR_ReceiptStatus screen;
    screen.setDisposeMode();
    EXPECT_FALSE(look(screen, "4701"));
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Critical);
    EXPECT_EQ(screen.disposeForm()->lstRcptReject->topLevelItemCount(), 0);
    EXPECT_EQ(screen.disposeForm()->lstRcptNotReject->topLevelItemCount(), 0);
    // Cleared so that the message checked at the end can only come from the click.
    messages.clear();
    bool handedOver = false;
    // Bound to the screen: when no dialog opens, the timer goes with it
    // instead of firing in the next test.
    QTimer::singleShot(0, &screen, [&] {
        // Runs inside the dialog's event loop if one has opened, and hides the form so that the
        // click returns and the test can fail instead of hanging.
        if (screen.disposeForm()->isVisible()) {
            handedOver = true;
            screen.disposeForm()->hide();
        }
    });
    screen.cmdReject->click();
    EXPECT_FALSE(handedOver);
    // The receipt shown was never loaded: it is looked up again, and fails again.
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Critical);
}

TEST_F(ReceiptStatusTest, DisposeModeHandsTheUnfinishedTransactionsOver)
{
    // Class type 2 is non-transport and 1 is transport. The vehicle's OWNER row leads to the
    // class, which decides further down whether the fitness fee may be disposed of.
    exec("INSERT INTO VHCLASS_CD (CLASS_CD, CLASS_TYPE) VALUES (7, 2)");
    exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, VH_CLASS) VALUES ('KA', 1, 'KA01AB4701', 7)");
    addLine(19, 1500, 1);
    entered(19);
    decided(19, "Y", "OFFICER", "2024-06-02");
    frmTR_ReceiptStatus screen;
    screen.setDisposeMode();
    EXPECT_EQ(screen.windowTitle(), "DISPOSE/REJECT RECEIPT");
    EXPECT_FALSE(screen.cmdReject->isHidden());
    ASSERT_TRUE(look(screen, "4701"));
    screen.cmdReject->click();
    // The one transaction is approved, so the click ends in a message and the form stays closed.
    EXPECT_EQ(messages.lastText(), "There is no such Transaction, which you can Dispose / Reject.");

    // A fitness fee on a new non-transport registration already approved.
    addLine(11, 100, QVariant());
    ASSERT_TRUE(look(screen, "4701"));
    messages.clear();
    screen.cmdReject->click();
    EXPECT_EQ(messages.lastText(),
              "Fitness for New Registration is Aproved, You can not Dispose off / Reject the Receipt.");

    // A transport class: the dispose form opens with the receipt's vehicle.
    exec("UPDATE VHCLASS_CD SET CLASS_TYPE = 1 WHERE CLASS_CD = 7");
    // The form is deleted after a disposal. QPointer turns null at that moment, where a plain
    // pointer would be left dangling.
    QPointer<frmADM_DisposeReceipt> dispose = screen.disposeForm();
    QString handedOver;
    // Queued before the click, because the click does not return until the form is hidden. The
    // result has to be set before hiding, since the screen acts on it as soon as the form closes.
    QTimer::singleShot(0, [&] {
        handedOver = dispose->strRegnNo;
        dispose->strResult = "success";
        dispose->hide();
    });
    screen.cmdReject->click();
    EXPECT_EQ(handedOver, "KA01AB4701");
    // After a disposal the dispose form is unloaded.
    EXPECT_TRUE(dispose.isNull());
}

} // namespace

// Tax paid at another office is looked up by the number that office gave
// it; under a number of one of this office's receipts, the status shows this
// office's receipt alone, as it was.
TEST_F(ReceiptStatusTest, AnotherOfficesReceiptIsShownByItsNumberNeverWithThisOfficesOfThatNumber)
{
    fullReceipt();
    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(look(screen, "4701"));
    // Kept as the picture to compare with once the other office's payment has been recorded under
    // the same number.
    const QList<QStringList> own = rows(screen.lstRcptStatus);
    // Opens the counters for CASHIER, under whose name both payments are then recorded.
    TestDatabase::openCounters("CASHIER", {"mnuTaxCalc"});
    // The first payment takes the number 4701, which this office has used already; the second
    // takes MYS9, which no receipt here has.
    for (const auto &[vehicle, number] : {std::pair{"KA08H8", "4701"}, std::pair{"KA08H9", "MYS9"}}) {
        QString day = "15-Jun-2024";
        // The collection must answer with the other office's own number, as that is the number the
        // lookups below rely on.
        ASSERT_EQ(
            tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                {tax::formatCollectionLine(quarterLine(QLatin1String(vehicle), 700))}, day, "CASHIER", "O",
                {},
                tax::formatOtherOfficePayment({"HASSAN RTO", QLatin1String(number), "12-Jun-2024", 700}))),
            QStringList{QLatin1String(number)});
    }
    ASSERT_TRUE(look(screen, "4701"));
    // Neither the 700 nor a line for KA08H8 has been added to the receipt.
    EXPECT_EQ(rows(screen.lstRcptStatus), own);
    ASSERT_TRUE(look(screen, "MYS9"));
    // The day of recording and the place and day of payment are told apart: 15 June here, 12 June
    // at the other office.
    EXPECT_EQ(screen.lblRegnNo->text(),
              "Registration No: KA08H9       Recorded on:15-Jun-2024       Cashier: "
              "CASHIER       Paid at: HASSAN RTO on 12-Jun-2024");
    // value(0) gives an empty row when the list is empty, so the test fails with a readable
    // difference instead of an index error.
    EXPECT_EQ(rows(screen.lstRcptStatus).value(0),
              (QStringList{"1.", "ROAD TAX (01-Apr-2024 To 30-Jun-2024)", "700", "0", ""}));
}
