/*
 * Checks the report catalogue, the canned vehicle lists, the theft list and the arrear receipt
 * screen. Each test inserts its own rows, asks a report object or the form for them and compares
 * row counts or cells, so an expected figure holds only for the rows inserted in that test. The
 * screen test depends on its order of focus changes, typing and clicks, because the form composes
 * its number when a box is left and keeps its list between searches.
 */
#include "../printing/PrintingFixture.h"
#include "ScreenTest.h"
#include "reports/clsReport.h"
#include "reports/forms/frmMISCRcptChk.h"

#include "platform/runtime/Error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using ReportCatalogueTest = PrintingTest;

// Steps from the current row to the end, so callers pass a recordset just fetched; an empty one
// gives 0.
int count(db::Recordset rs)
{
    int rows = 0;
    for (; !rs.eof(); rs.moveNext())
        ++rows;
    return rows;
}

TEST_F(ReportCatalogueTest, CatalogueFieldsAndNamePatterns)
{
    exec("INSERT INTO REPORTS (REP_NAME, SEL_FIELDS, NON_SEL_FIELDS) VALUES "
         "('OWNER LIST', 'REGN_NO,O_NAME', 'F_NAME'), ('OWNER''S TAX', 'REGN_NO', 'TAX_OPT'), "
         "('THEFTS', 'REGN_NO', '')");
    clsReport report;
    EXPECT_EQ(report.getFields("OWNER LIST", ""), "REGN_NO,O_NAME");
    // An empty second argument reads SEL_FIELDS; both "Y" and "N" read NON_SEL_FIELDS.
    EXPECT_EQ(report.getFields("OWNER LIST", "Y"), "F_NAME");
    EXPECT_EQ(report.getFields("OWNER'S TAX", "N"), "TAX_OPT");
    EXPECT_EQ(report.getFields("NO SUCH", ""), "");
    EXPECT_EQ(count(report.getReportNames()), 3);

    clsReports reports;
    EXPECT_EQ(count(reports.getRepNames()), 3);
    // The percent sign works as a wildcard: OWNER LIST and OWNER'S TAX match, THEFTS does not.
    EXPECT_EQ(count(reports.getRepDetails("OWNER%")), 2);
    EXPECT_EQ(count(reports.getRepDetails("OWNER LIST")), 1);
    // The quote has to be matched as part of the name; as SQL the condition would bring back all
    // three rows.
    EXPECT_EQ(count(reports.getRepDetails("x' OR '1'='1")), 0);
}

TEST_F(ReportCatalogueTest, CannedListsMatchTheRegisterAndToday)
{
    // Today is 15-Jun-2024.
    exec("INSERT INTO OWNER (REGN_NO, PVT_COM, VH_CLASS, FIT_DT, TAX_OPT) VALUES "
         "('KA01AB4701', 'PV', 7, '2024-06-14', 'E'), ('KA01AB4702', 'PS', 3, '2024-06-15', 'L'), "
         "('KA01AB4703', 'GD', 3, '2025-01-01', 'A')");
    exec("INSERT INTO TAX_EXEM (REGN_NO, EXEM_FR) VALUES ('KA01AB4701', '2024-01-01')");
    clsReport report;
    EXPECT_EQ(count(report.getPrivateVeh()), 1);
    EXPECT_EQ(count(report.getCommercialVeh()), 2);
    EXPECT_EQ(count(report.getGoodsVeh()), 1);
    EXPECT_EQ(count(report.getTaxExemVeh()), 1);
    // Fitness that ended on 14-Jun counts as unfit, while fitness ending today, 15-Jun, does not.
    EXPECT_EQ(count(report.getUnfitVeh()), 1);
    EXPECT_EQ(count(report.getVhClassVeh(3)), 2);
}

TEST_F(ReportCatalogueTest, TheftsOfAPeriodIncludeBothEnds)
{
    exec("INSERT INTO THEFT_REPORT (REGN_NO, OP_DT) VALUES ('KA01AB4701', '2024-05-31 23:00:00'), "
         "('KA01AB4702', '2024-06-01'), ('KA01AB4703', '2024-06-10 17:45:00'), ('KA01AB4704', '2024-06-11')");
    struct Case
    {
        const char *from;
        const char *to;
        int rows;
    };
    // An empty bound leaves that side open. From 01.06 to 10.06 finds 4702, stored at midnight of
    // the first day, and 4703, at 17:45 on the last, so the upper bound has to reach past midnight
    // of its day. Both ways of writing a date must give the same rows.
    const Case cases[] = {{"", "", 4},
                          {"01.06.2024", "", 3},
                          {"", "10.06.2024", 3},
                          {"01.06.2024", "10.06.2024", 2},
                          {"01-Jun-2024", "10-Jun-2024", 2}};
    clsReport report;
    for (const Case &c : cases)
        EXPECT_EQ(count(report.getTheftReport(c.from, c.to)), c.rows) << c.from << " - " << c.to;
    EXPECT_THROW(report.getTheftReport("01.06.2024' OR '1'='1", ""), qv::Error);
}

TEST_F(ReportCatalogueTest, ArrearReceiptsByNumberOrReceiptLeaveOutCancelledOnes)
{
    // The series is padded with blanks to six characters and the number with zeros to four; longer
    // parts are kept whole.
    EXPECT_EQ(frmMISCRcptChk::composeRegnNo("KA", "47"), "KA    0047");
    EXPECT_EQ(frmMISCRcptChk::composeRegnNo("K", "4701"), "K     4701");
    EXPECT_EQ(frmMISCRcptChk::composeRegnNo("KA01AB", "47012"), "KA01AB47012");
    EXPECT_EQ(frmMISCRcptChk::composeRegnNo("KA01ABC", "1"), "KA01ABC0001");

    exec("INSERT INTO ZEB_ARREAR_TAX_COLLECTION (arrear_regn_no, arrear_dt, arrear_rcpt_no, remarks, "
         "arrear_amount, head, ARREAR_USER_CD, cancel) VALUES "
         "('KA01  0047', '2024-06-01', '4701', 'ARREAR', 500, 'TAX', 'CASHIER', NULL), "
         "('KA01  0047', '2024-06-02', '4702', 'ARREAR', 300, 'TAX', 'CASHIER', 'Y'), "
         "('KA02  0047', '2024-06-03', '4703', NULL, 200, 'TAX', 'CASHIER', NULL)");
    frmMISCRcptChk screen;
    ASSERT_TRUE(showActive(&screen));
    EXPECT_EQ(QApplication::focusWidget(), screen.txtregs);
    QTest::keyClicks(screen.txtregs, "ka01");
    EXPECT_EQ(screen.txtregs->text(), "KA01");
    // The number is composed as the number box is left.
    const auto leaveNumber = [&screen](const char *number) {
        // The number box must hold the focus first, or moving it to the button would not count as
        // leaving the box.
        screen.txtNo->setFocus();
        screen.txtNo->setText(number);
        screen.cmdShow->setFocus();
    };
    leaveNumber("47");
    EXPECT_EQ(screen.txtregs->text(), "KA01  ");
    EXPECT_EQ(screen.txtNo->text(), "0047");
    screen.cmdShow->click();
    ASSERT_EQ(screen.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(2), "4701");
    // Its date as every screen shows dates.
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(1), "01-Jun-2024");

    // A series changed afterwards clears the list, and counts only once the
    // number box is left again.
    screen.txtregs->setText("KA02");
    EXPECT_EQ(screen.ListView1->topLevelItemCount(), 0);
    // Calling click() moves no focus, so the search still uses the composed KA01 number and finds
    // 4701 again.
    screen.cmdShow->click();
    ASSERT_EQ(screen.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(2), "4701");
    leaveNumber("0047");
    screen.cmdShow->click();
    ASSERT_EQ(screen.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(2), "4703");
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(3), "");

    // Entering the receipt box selects the number it holds.
    screen.optRecpt->click();
    screen.txtRecptNo->setText("4701");
    // Focus goes elsewhere first so that returning to the box is a fresh entry.
    screen.cmdShow->setFocus();
    screen.txtRecptNo->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(screen.txtRecptNo->selectedText(), "4701");

    // A search that finds nothing (a cancelled receipt, a pasted condition)
    // says so and leaves the rows of the search before it.
    for (const char *typed : {" 4702 ", "4701' OR '1'='1"}) {
        // Without this the second round could pass on the first round's message.
        messages.clear();
        screen.txtRecptNo->setText(typed);
        screen.cmdShow->click();
        EXPECT_EQ(messages.lastText(), "RECEIPT NO. does not exist ...") << typed;
        ASSERT_EQ(screen.ListView1->topLevelItemCount(), 1) << typed;
        EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(2), "4703") << typed;
    }
    // Blanks around a number are ignored, so 4702 above was missed for being cancelled, not for
    // its blanks.
    screen.txtRecptNo->setText(" 4701 ");
    screen.cmdShow->click();
    ASSERT_EQ(screen.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.ListView1->topLevelItem(0)->text(2), "4701");
}

} // namespace
