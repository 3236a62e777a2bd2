// "A duplicate certificate": receipt D1002, the fee of a duplicate
// certificate of the financed car KA01MA1002 taken this morning, is entered
// by the clerk on "Duplicate Certificates (RC/Tax Card)", decided by the
// officer from "Approval" > "Registration/Tax/Fitness", and its certificate
// printed by the clerk from "Print" > "Certificates" > "R.C. /Tax Card".
#include "DemoRoad.h"

TEST_F(DemoRoad, ADuplicateCertificateIsEnteredDecidedFromTheListAndPrinted)
{
    ASSERT_EQ(value("SELECT A_REG_NO || ' ' || PUR_CD || ' ' || COALESCE(FLAG, 'unused') FROM ACCOUNT "
                    "WHERE RECP_NO = 'D1002' AND PUR_CD = 29")
                  .toString(),
              "KA01MA1002 29 unused");

    // The clerk: the certificate was torn; the car's financier gives his reference.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuDupRC"),
                   [this](QWidget *screen) {
                       type(screen, "txtRcptNo", "D1002");
                       EXPECT_EQ(child<QLineEdit>(screen, "txtVehNo")->text(), "KA01MA1002");
                       pick(screen, "cboReason", "TORN");
                       type(screen, "txtFinRefNo", "HDFC/77/2024");
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmDupRC"});
    EXPECT_TRUE(shown().contains(
        QStringLiteral("Receipt No D1002 For Duplicate Certificate Details Data Entry Recorded.")))
        << shown().toStdString();
    logOff();

    // The officer finds it in his list by its receipt, which opens the
    // duplicate screen on it, and approves it.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    QString shownReason;
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                   {[](QWidget *list) { type(list, "txtRcptNo", "D1002"); },
                    [&shownReason](QWidget *screen) {
                        shownReason = child<QComboBox>(screen, "cboReason")->currentText();
                        tick(screen, "optVerified");
                        click(screen, "cmdSave");
                    }}),
              (QStringList{"frmAprovPending", "frmDupRC"}));
    EXPECT_EQ(shownReason, "TORN");
    EXPECT_TRUE(shown().contains(
        QStringLiteral("Verified Receipt No D1002 For Duplicate Certificate Details Data Entry.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT REGN_NO || ' ' || REASON || ' ' || HYPTH_REF_NO || ' ' || DEAL_CD FROM "
                    "DUP_CERTIFICATE WHERE RCPT_NO = 'D1002' AND PUR_CD = 29")
                  .toString(),
              "KA01MA1002 TORN HDFC/77/2024 CLERK");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'D1002'")
                  .toString(),
              "Y OFFICER");
    logOff();

    // The clerk prints the duplicate certificate.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    EXPECT_EQ(work(QStringLiteral("mnuPrintNewRC"),
                   [](QWidget *print) {
                       type(print, "txtRegNo", "D1002");
                       if (pick(print, "cboTransaction", "RC  "))
                           click(print, "cmdPrint");
                   }),
              QStringList{"frmPrintRC"});
    const QString certificate = printed(QStringLiteral("rptRCPrint")).simplified();
    for (const char *text : {"KA01MA1002", "(DUP RC)", "receipt no. D1002"})
        EXPECT_TRUE(certificate.contains(QLatin1String(text)))
            << text << " not in " << certificate.toStdString();
    EXPECT_EQ(value("SELECT PUR_CD || ' ' || REGN_NO || ' ' || DEAL_CD FROM RC_PRINT WHERE RECP_NO = 'D1002'")
                  .toString(),
              "29 KA01MA1002 CLERK");
}
