// "A duplicate certificate": receipt D1002, the fee of a duplicate
// certificate of the financed car KA01MA1002 taken this morning, is entered
// by the clerk on "Duplicate Certificates (RC/Tax Card)", decided by the
// officer from "Approval" > "Registration/Tax/Fitness", and its certificate
// printed by the clerk from "Print" > "Certificates" > "R.C. /Tax Card".
#include "DemoRoad.h"

#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"

#include <QPlainTextEdit>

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

// RTO HASSAN's payment D1002 of KA01MA1004's duplicate certificate is entered
// and waits beside this office's D1002, KA01MA1002's fee of the same purpose.
// The clerk's entry of KA01MA1002 opens with none of HASSAN's entered reason
// and is refused before any question, the reason typed kept, naming HASSAN's
// entry and the approval that lifts it; the
// approval list opens KA01MA1004 under D1002 and approves it; then
// KA01MA1002's duplicate is entered.
TEST_F(DemoRoad, AnotherOfficesWaitingDuplicateUnderTheNumberIsApprovedBeforeThisOfficesIsEntered)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    clsRegistrationFees::ManualPosting paid;
    paid.strVehNo = QStringLiteral("KA01MA1004");
    paid.strOthOffRcptNo = QStringLiteral("D1002");
    paid.strOthOffRcptDt = rt::formatDate(made.addDays(-2));
    paid.strOthOffname = QStringLiteral("RTO HASSAN");
    paid.strUserName = QStringLiteral("CASHIER");
    paid.strOpDate = rt::formatDate(rt::Clock::today());
    paid.lines.intFeeCodes[0] = 29;
    paid.lines.dblFees[0] = 100;
    ASSERT_EQ(clsRegistrationFees().updateManualAccount(paid), "success");
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    ASSERT_EQ(clsRegistration().updateDuplicateCertificate(
                  QStringLiteral("KA01MA1004"), QStringLiteral("D1002"),
                  {QStringLiteral("TORN"), {}, {}, {}, {}}, 29, QStringLiteral("CLERK"),
                  rt::formatDate(rt::Clock::today()), false, false, QString(), true),
              "success");

    const auto enterThisOffices = [this](QString *kept) {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuDupRC"), [kept](QWidget *screen) {
            type(screen, "txtRcptNo", "D1002");
            EXPECT_EQ(child<QLineEdit>(screen, "txtVehNo")->text(), "KA01MA1002");
            // Nothing of HASSAN's waiting entry is shown for this office's car.
            EXPECT_EQ(child<QLineEdit>(screen, "txtReason")->text(), "");
            pick(screen, "cboReason", "OTHER");
            type(screen, "txtReason", "BURNT IN FIRE");
            type(screen, "txtFinRefNo", "HDFC/77/2024");
            click(screen, "cmdSave");
            *kept = child<QLineEdit>(screen, "txtReason")->text();
        });
    };
    QString kept;
    enterThisOffices(&kept);
    const QString refused = shown();
    EXPECT_FALSE(refused.contains(QStringLiteral("Please Confirm"))) << refused.toStdString();
    for (const char *named : {"Receipt D1002 cannot be entered for KA01MA1002", "KA01MA1004",
                              "RTO HASSAN's receipt D1002", "Approval - Registration/Tax/Fitness"})
        EXPECT_TRUE(refused.contains(QLatin1String(named))) << named << ": " << refused.toStdString();
    EXPECT_EQ(kept, "BURNT IN FIRE") << refused.toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'D1002' AND REGN_NO = 'KA01MA1002'"),
              0);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    QString shownCar;
    work(QStringLiteral("mnuGrntAprov"), {[](QWidget *list) { type(list, "txtRcptNo", "D1002"); },
                                          [&shownCar](QWidget *screen) {
                                              shownCar = child<QLineEdit>(screen, "txtVehNo")->text();
                                              tick(screen, "optVerified");
                                              click(screen, "cmdSave");
                                          },
                                          [](QWidget *) {}});
    EXPECT_EQ(shownCar, "KA01MA1004");
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'D1002' AND REGN_NO = 'KA01MA1004'")
            .toString(),
        "Y")
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enterThisOffices(&kept);
    EXPECT_TRUE(shown().contains(
        QStringLiteral("Receipt No D1002 For Duplicate Certificate Details Data Entry Recorded.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT COALESCE(VERIFIED_FLAG, 'W') FROM VERIFY_DTLS WHERE RCPT_NO = 'D1002' AND "
                    "REGN_NO = 'KA01MA1002'")
                  .toString(),
              "W");
}

// A car financed before the officer decided its duplicate certificate: the
// car KA01MA1004 pays on one receipt its duplicate certificate and the
// addition of a loan. The clerk enters the duplicate first (not financed
// yet: no financier's reference is asked), then the loan, which the officer
// approves first. The duplicate's approval is then refused before any
// question, naming the road that records the reference: the officer's Not
// Approved, which he can give, then the clerk's entry again, where the
// reference is now asked; the officer then approves it and the certificate
// records the reference.
TEST_F(DemoRoad, ADuplicateOfACarFinancedBeforeItsDecisionTakesTheFinanciersReferenceByTheClerk)
{
    const QString car = QStringLiteral("KA01MA1004");
    ASSERT_EQ(value("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = ?", {car}).toString(), "N");
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    qint64 shownTotal = 0;
    const QString receipt = payForVehicle(
        car.left(6), car.right(4),
        [&](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("DUPLICATE RC"))) << shown().toStdString();
            ASSERT_TRUE(pick(fee.cboFee1[1], QStringLiteral("HYPOTHECATION ADDITION")))
                << shown().toStdString();
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    // The clerk's duplicate, of a car not financed yet: TORN, nothing more asked.
    const auto enterDuplicate = [&](const QString &reference, bool *asked) {
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        work(QStringLiteral("mnuDupRC"), [&](QWidget *s) {
            type(s, "txtRcptNo", receipt);
            EXPECT_EQ(child<QLineEdit>(s, "txtVehNo")->text(), car);
            if (child<QComboBox>(s, "cboReason")->currentText() != QLatin1String("TORN"))
                pick(s, "cboReason", "TORN");
            *asked = child<QLineEdit>(s, "txtFinRefNo")->isEnabled();
            if (*asked)
                type(s, "txtFinRefNo", reference);
            click(s, "cmdSave");
        });
    };
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    bool asked = true;
    enterDuplicate(QString(), &asked);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(shown().contains(QStringLiteral("For Duplicate Certificate Details Data Entry Recorded.")))
        << shown().toStdString();
    enter(receipt, [&](QWidget *s) { addCanaraBankLoan(s, made.addDays(-1)); });
    logOff();

    // The officer decides the loan first, from the receipt's two cases.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    const auto decide = [&](const QString &caseOf, const std::function<void(QWidget *)> &act) {
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"),
             {[&](QWidget *list) {
                  type(list, "txtRcptNo", receipt);
                  auto *cases = child<QTreeWidget>(list, "lstPendingcases");
                  for (int i = 0; cases && i < cases->topLevelItemCount(); ++i)
                      if (cases->topLevelItem(i)->text(4).endsWith(caseOf))
                          clickRow(cases, 4, cases->topLevelItem(i)->text(4), true);
              },
              act, [](QWidget *) {}});
    };
    messages.answer(ui::Answer::Yes);
    decide(QStringLiteral(":050"), [](QWidget *s) {
        click(s, "optVerified");
        click(s, "cmdSave");
    });
    ASSERT_EQ(value("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = ?", {car}).toString(), "Y")
        << shown().toStdString();

    // The duplicate's approval is refused before its question; Not Approved is taken.
    QString refused;
    decide(QStringLiteral(":029"), [&](QWidget *s) {
        tick(s, "optVerified");
        click(s, "cmdSave");
        refused = shown();
        messages.clear();
        messages.answer(ui::Answer::Yes);
        tick(s, "optNotVerified");
        auto *why = child<QPlainTextEdit>(s, "txtDisaproveReason");
        QTest::mouseClick(why->viewport(), Qt::LeftButton);
        QTest::keyClicks(why, "FINANCIER REFERENCE NEEDED");
        click(s, "cmdSave");
    });
    for (const char *named : {"KA01MA1004 is hypothecated to CANARA BANK", "Financer Reference No-Dated",
                              "Not Approved", "\"Duplicate Certificates (RC/Tax Card)\""})
        EXPECT_TRUE(refused.contains(QLatin1String(named))) << named << ": " << refused.toStdString();
    EXPECT_FALSE(refused.contains(QStringLiteral("Please Confirm"))) << refused.toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 29", {receipt})
                  .toString(),
              "N")
        << shown().toStdString();
    logOff();

    // The clerk's entry again asks the reference, and takes it.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enterDuplicate(QStringLiteral("CANARA/12/2026"), &asked);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown().contains(QStringLiteral("For Duplicate Certificate Details Data Entry Recorded.")))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.answer(ui::Answer::Yes);
    decide(QStringLiteral(":029"), [](QWidget *s) {
        tick(s, "optVerified");
        click(s, "cmdSave");
    });
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Verified Receipt No %1 For Duplicate Certificate").arg(receipt)))
        << shown().toStdString();
    EXPECT_EQ(
        value("SELECT REASON || ' ' || HYPTH_REF_NO FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = 29",
              {receipt})
            .toString(),
        "TORN CANARA/12/2026");
}
