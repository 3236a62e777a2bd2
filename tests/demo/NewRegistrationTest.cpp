// "Registration entry": the clerk enters the new vehicle of receipt N1001,
// the cashier collects its life-time road tax at the tax counter, the
// officer approves it from the approval list, which allots its number, and
// its certificate prints.
#include "DemoRoad.h"

#include <QComboBox>
#include <QRadioButton>

// Walks one new registration through four logins and checks the database after each stage. Until
// approval the vehicle has no number of its own, so the receipt number N1001 stands in the
// registration number columns of OWNER and RD_TAX. Each stage needs the rows the one before it
// left: the entry queues a VERIFY_DTLS row, the tax payment makes that row decidable, and the
// approval gives the number that the print is checked for. The tax receipt number and the allotted
// number are carried in local variables to the certificate checks at the end.
TEST_F(DemoRoad, ANewRegistrationRunsFromEntryToItsNumberAndPrintedCertificate)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    EXPECT_EQ(work(QStringLiteral("mnuOwnDetails"),
                   [](QWidget *screen) {
                       typeIn(screen, "cboRcptNo", "N1001");
                       EXPECT_TRUE(child<QComboBox>(screen, "cboTransaction")
                                       ->currentText()
                                       .startsWith(QStringLiteral("New Registration")));
                       takeDownNewCar(screen);
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmOwnDet"});
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : N1001"))) << shown().toStdString();
    EXPECT_EQ(value("SELECT MAKER || ' ' || MAKER_MODEL || ' ' || DEALER_CD || ' ' || SALE_AMT FROM OWNER "
                    "WHERE REGN_NO = 'N1001'")
                  .toString(),
              "100 SWIFT VXI 7 650000");
    // A null VERIFIED_FLAG marks the case as waiting for a decision; the approval below turns this
    // same row to Y.
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'N1001' AND PUR_CD = 19 AND "
                    "VERIFIED_FLAG IS NULL")
                  .toInt(),
              1);
    logOff();

    // Not offered for a decision until its road tax is paid: the list says so.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    // Emptied first because the check below uses startsWith: a message left from an earlier step
    // would stand in front of the refusal.
    messages.clear();
    work(QStringLiteral("mnuGrntAprov"), [](QWidget *list) { type(list, "txtRcptNo", "N1001"); });
    EXPECT_TRUE(shown().startsWith(
        QStringLiteral("Receipt N1001 cannot be decided yet: the road tax of N1001 is not collected.")))
        << shown().toStdString();
    logOff();

    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    // Both answers are queued before the screen opens, in the order its questions come.
    messages.answer(ui::Answer::Yes); // the collection
    messages.answer(ui::Answer::Yes); // the paper is set
    EXPECT_EQ(work(QStringLiteral("mnuTaxCalc"),
                   [](QWidget *screen) {
                       type(screen, "txtReceiptNo", "N1001");
                       EXPECT_EQ(child<QLineEdit>(screen, "txtNetTotal")->text(), "117050");
                       click(screen, "btnSave");
                   }),
              QStringList{"frmRoadTax"});
    EXPECT_TRUE(shown().contains(QStringLiteral("Total Road Tax is to be paid = Rs.117050")))
        << shown().toStdString();
    const QString taxReceipt = value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = 'N1001'").toString();
    // Stops here when no receipt was stored: contains() is true for an empty string, so the
    // certificate check at the end would pass without proving anything.
    ASSERT_FALSE(taxReceipt.isEmpty()) << shown().toStdString();
    // 18 % of the sale amount 650000 is 117000, stored as life-time tax (L). The counter's net
    // total of 117050 is 50 more, so the stored tax is compared apart from it.
    EXPECT_EQ(value("SELECT CAST(TAX_AMT AS INTEGER) || ' ' || TAX_MODE FROM RD_TAX WHERE R_REG_NO = 'N1001'")
                  .toString(),
              "117000 L");
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    // One callback for each screen, in the order they open: the list, the decision, then the print
    // screen that follows the approval.
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"), {[](QWidget *list) { type(list, "txtRcptNo", "N1001"); },
                                                    [](QWidget *screen) {
                                                        click(screen, "optVerified");
                                                        click(screen, "cmdSave");
                                                    },
                                                    [](QWidget *print) {
                                                        // The print screen opens on the decided receipt.
                                                        EXPECT_EQ(child<QLineEdit>(print, "txtRegNo")->text(),
                                                                  "N1001");
                                                        type(print, "txtRegNo", "N1001");
                                                        click(print, "cmdPrint");
                                                    }}),
              (QStringList{"frmAprovPending", "frmOwnDet", "frmPrintRC"}));
    // The row is found by its receipt number, since its registration number has changed; an empty
    // result means that no number was allotted.
    const QString allotted =
        value("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = 'N1001' AND REGN_NO <> 'N1001'").toString();
    ASSERT_FALSE(allotted.isEmpty()) << shown().toStdString();
    EXPECT_TRUE(shown().contains(QStringLiteral("REGISTRATION NO. ") + allotted)) << shown().toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'N1001' AND "
                    "PUR_CD = 19")
                  .toString(),
              "Y OFFICER");
    // The approval also leaves a print record under the new number, with the officer as its
    // dealer.
    EXPECT_EQ(value("SELECT REGN_NO || ' ' || DEAL_CD FROM RC_PRINT WHERE RECP_NO = 'N1001' AND PUR_CD = 19")
                  .toString(),
              allotted + " OFFICER");
    const QString certificate = printed(QStringLiteral("rptRCPrint"));
    EXPECT_TRUE(certificate.contains(allotted)) << printedReports().join(',').toStdString();
    EXPECT_TRUE(certificate.contains(QStringLiteral("ANITHA SHETTY")));
    EXPECT_TRUE(certificate.contains(taxReceipt));
}
