// A receipt's status beside another office's payment recorded under the
// same number: each line tells what its own vehicle's transaction did.
#include "DemoRoad.h"
#include "common/ReceiptNumber.h"

#include <QTreeWidget>

// RTO HASSAN's payment for the cab KA01TX2003 is recorded under F2002 too,
// the number of this office's fitness fee of KA01MB2002, and the cab's test
// under it waits for approval here: the status of F2002 names this office's
// inspector as the one who entered its test, and its approval.
TEST_F(DemoRoad, ReceiptStatusNamesWhoEnteredItsOwnTestBesideAnotherOfficesUnderTheNumber)
{
    gCnn.execute(QStringLiteral(
                     "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                     "OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, FLAG, OFF_RCPT_FOLDED) VALUES (?, ?, "
                     "'KA01TX2003', 'RTO HASSAN', 'F2002', date('now', '-5 days'), 600, 0, 0, 1, ?)"),
                 {gstrStateCd, gintRtoCd, ReceiptNumber::folded(QStringLiteral("F2002"))});
    gCnn.execute(QStringLiteral("INSERT INTO TEMP_APROVE_FITNESS (STATE_CD, RTO_CD, F_REG_NO, FEE_RCPT_NO, "
                                "FIT_CHK_DT, FIT_RESULT, VH_CLASS, DEAL_CD, OP_DT) SELECT STATE_CD, RTO_CD, "
                                "REGN_NO, 'F2002', date('now', '-2 days'), 'P', VH_CLASS, 'HSNINSP', "
                                "date('now', '-2 days') FROM OWNER WHERE REGN_NO = 'KA01TX2003'"));
    gCnn.execute(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) VALUES "
                                "(?, ?, 'F2002', 'KA01TX2003', 11)"),
                 {gstrStateCd, gintRtoCd});
    const QString enteredBy =
        value("SELECT DEAL_CD FROM FITNESS_INFO WHERE FEE_RCPT_NO = 'F2002' AND F_REG_NO = 'KA01MB2002'")
            .toString();
    ASSERT_FALSE(enteredBy.isEmpty());

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    QStringList status;
    EXPECT_EQ(work(QStringLiteral("mnuRcptStatus"),
                   [&](QWidget *screen) {
                       type(screen, "txtRcptNo", "F2002");
                       const auto *list = child<QTreeWidget>(screen, "lstRcptStatus");
                       for (int i = 0; i < list->topLevelItemCount(); ++i)
                           status << list->topLevelItem(i)->text(4);
                   }),
              QStringList{"frmTR_ReceiptStatus"});
    const QString all = status.join('\n');
    EXPECT_TRUE(all.contains("- Data Entered by " + enteredBy)) << all.toStdString();
    EXPECT_FALSE(all.contains("HSNINSP")) << all.toStdString();
    EXPECT_TRUE(all.contains("- Approved by ")) << all.toStdString();
}
