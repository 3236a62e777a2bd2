// "Fitness": the clerk enters a backlog inspection of KA01  2001, which
// waits under its number in "Approval" > "Registration Backlog" until the
// officer decides it; the officer approves the test of receipt FT2002, made
// ten days after the fitness ran out, with the late-fitness penalty dialog.
#include "DemoRoad.h"

#include <QLabel>

TEST_F(DemoRoad, ABacklogInspectionIsEnteredByTheClerkAndDecidedByTheOfficer)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuFitBacklog"),
                   [this](QWidget *screen) {
                       type(screen, "txtRegNoPrefix", "KA01");
                       type(screen, "txtRegNo", "2001");
                       pick(screen, "cboOfficer", "001: S KUMAR");
                       // A transport vehicle's test is dated by the fitness
                       // date, which the screen offers as today.
                       EXPECT_EQ(child<QLineEdit>(screen, "txtFitDate")->text(), made.toString("dd/MM/yyyy"));
                       type(screen, "txtFitnessTestTime", "10:00 AM");
                       pick(screen, "cboResult", "PASS");
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmFitCommercial"});
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001' AND VERIFIED_FLAG IS NULL")
                  .toInt(),
              1);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprovBacklog"),
                   {[](QWidget *list) {
                        click(list, "cmdRefresh");
                        auto *cases = child<QTreeWidget>(list, "lstPendingcases");
                        EXPECT_TRUE(clickRow(cases, 4, "BACKLOG FITNESS DATA ENTRY"));
                        EXPECT_EQ(cases->currentItem()->text(2), "KA01  2001");
                        clickRow(cases, 4, "BACKLOG FITNESS DATA ENTRY", true);
                    },
                    [](QWidget *screen) {
                        click(screen, "optVerified");
                        click(screen, "cmdSave");
                    }}),
              (QStringList{"frmAprovPending", "frmFitCommercial"}));
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001'")
            .toString(),
        "Y OFFICER");
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE F_REG_NO = 'KA01  2001'").toDate(), made);
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2001'").toDate(),
              value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = 'KA01  2001'").toDate());
}

TEST_F(DemoRoad, ALateFitnessTestIsApprovedWithItsPenalty)
{
    const QDate ranOut = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2002'").toDate();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    QString asked, pending;
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                   {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); },
                    [&asked, &pending](QWidget *penalty) {
                        asked = child<QLabel>(penalty, "Label2")->text();
                        pending = child<QLineEdit>(penalty, "txtPenaltyPending")->text();
                        tick(penalty, "chkYes");
                        click(penalty, "cmdOk");
                    },
                    [](QWidget *screen) {
                        click(screen, "optVerified");
                        click(screen, "cmdSave");
                    }}),
              (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"}));
    EXPECT_TRUE(asked.contains(QStringLiteral("for 10 delay days."))) << asked.toStdString();
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'")
                  .toString(),
              "Y OFFICER");
    // The penalty remark stays with the decision.
    EXPECT_EQ(value("SELECT REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString(),
              "Paid Penalty Rs " + pending + "/- ");
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = 'FT2002'").toDate(),
              ranOut.addDays(10));
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2002'").toDate(), made.addDays(27));
}
