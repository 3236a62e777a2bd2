// What the cashier's statement screen shows and prints of the day of
// StatementTest: another office's payment by the number that office wrote,
// on one line of the paper; every stored line once, its totals the sums of
// the stored rows; the draft and the cheque statement each under its own name.
#include "ScreenTest.h"
#include "StatementFixture.h"
#include "common/OtherOfficeReceipt.h"
#include "statements/forms/frmPrintAccStmt.h"
#include "users/clsCheckUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

// That office's number as long as the counter takes one (17 characters).
const QString kLongNumber = QStringLiteral("MYSORE/2026/00077");

class StatementPapersTest : public StatementTest
{
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        // KA04D1's next year, paid at another office under a long number.
        collect({nextYear(QStringLiteral("KA04D1"), 1000)}, QStringLiteral("O"), {},
                tax::formatOtherOfficePayment(
                    {QStringLiteral("MYSORE RTO"), kLongNumber, QStringLiteral("15-Jun-2024"), 1000}));
        // The day's first payment of another office, cancelled the same day.
        cancel(OtherOfficeReceipt::key(QStringLiteral("MYS77")), QStringLiteral("KA06F6"));
        ASSERT_EQ(clsCheckUser().UpdateCashClose(QStringLiteral("CASHIER"), QString(), QStringLiteral("Y"),
                                                 QString(), QString()),
                  QStringLiteral("success"));
    }
    static tax::CollectionLine nextYear(const QString &vehicle, double amount)
    {
        tax::CollectionLine line = taxLine(vehicle, 58, amount);
        line.fromDate = QStringLiteral("01-Apr-2025");
        line.uptoDate = QStringLiteral("31-Mar-2026");
        return line;
    }
    // The sum of a column over CASHIER's stored rows of the day.
    double stored(const QString &table, const QString &column, const QString &where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE RECP_DT = '2024-06-15' AND DEAL_CD = "
                                     "'CASHIER' AND %3")
                          .arg(column, table, where))
            .toDouble();
    }
    double storedCount(const QString &table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RECP_DT = '2024-06-15' AND DEAL_CD = "
                                     "'CASHIER'")
                          .arg(table))
            .toDouble();
    }
};

} // namespace

TEST_F(StatementPapersTest, TheDayIsListedAndPrintedLineByLineAsStoredAndAnotherOfficeAsItWroteItsNumber)
{
    frmPrintAccStmt screen(nullptr, false);
    screen.chkAcStmt->setChecked(true);
    screen.chkTotAcStmt->setChecked(false);
    screen.cmdPrint->click();
    ASSERT_FALSE(capture->jobs().isEmpty()) << messages.texts().join('|').toStdString();
    const AccountStatement::Statement &s = screen.statement();

    // Every stored line of the day once, the cancelled ones apart.
    double lines = 0;
    for (const AccountStatement::Line &line : s.lines)
        if (!line.pur_cd.isEmpty())
            ++lines;
    EXPECT_EQ(lines, storedCount("ACCOUNT") + storedCount("FITNESS_FEE") + storedCount("RD_TAX") +
                         storedCount("ARD_TAX"));
    EXPECT_EQ(s.grandTotal(), stored("ACCOUNT", "FEES + FINE") + stored("FITNESS_FEE", "FEES + FINE") +
                                  stored("RD_TAX", "TAX_AMT + FINE") + stored("ARD_TAX", "TAX_AMT + FINE"));
    EXPECT_EQ(s.paidElsewhere, stored("RD_TAX", "TAX_AMT + FINE", "DRAFT_CASH = 'O'"));
    EXPECT_EQ(s.paidElsewhere, 1000); // the cancelled 900 is no longer held
    EXPECT_EQ(s.cash() + s.drafts() + s.cheques() + s.challans() + s.paidElsewhere, s.grandTotal());

    // On the screen and on paper, another office's receipt is the number it
    // wrote, never the key it stands under here.
    QStringList listed;
    for (int i = 0; i < screen.ListViewAC_Stmt->topLevelItemCount(); ++i)
        listed << screen.ListViewAC_Stmt->topLevelItem(i)->text(4);
    EXPECT_TRUE(listed.contains(kLongNumber)) << listed.join('|').toStdString();
    EXPECT_FALSE(listed.join(' ').contains("/O")) << listed.join('|').toStdString();
    EXPECT_TRUE(s.cancelledRcpts.split(", ").contains("MYS77 of MYSORE RTO"))
        << s.cancelledRcpts.toStdString();

    const QString paper = pdfText(capture->jobs().constLast().pdfPath, true);
    EXPECT_FALSE(paper.contains("/O")) << paper.toStdString();
    // Whole on one line of the paper, beside the office it was paid at.
    const QRegularExpression line(QRegularExpression::escape(kLongNumber) + QStringLiteral("\\s+KA04D1"));
    EXPECT_TRUE(paper.contains(line)) << paper.toStdString();
}

TEST_F(StatementPapersTest, TheDraftAndTheChequeStatementEachBearTheirOwnName)
{
    frmPrintAccStmt screen(nullptr, false);
    const struct
    {
        const char *kind;
        const char *title;
        const char *instrument;
    } statements[] = {{"DRAFT  STATEMENT", "Draft Statement", "333"},
                      {"CHEQUE STATEMENT", "Cheque Statement", "222"}};
    for (const auto &st : statements) {
        SCOPED_TRACE(st.kind);
        screen.CboDraftStatement->setCurrentIndex(screen.CboDraftStatement->findText(QLatin1String(st.kind)));
        screen.CmdDraftStatement->click();
        ASSERT_FALSE(capture->jobs().isEmpty()) << messages.texts().join('|').toStdString();
        const report::OutputCapture::Job &job = capture->jobs().constLast();
        EXPECT_EQ(job.report.title(), QLatin1String(st.title));
        EXPECT_TRUE(QFileInfo(job.pdfPath).fileName().startsWith(QLatin1String(st.title) + QLatin1Char(' ')))
            << job.pdfPath.toStdString();
        EXPECT_TRUE(pdfText(job.pdfPath).contains(QLatin1String(st.instrument)));
    }
}
