// How the statements fall on their pages: a receipt with its instruments on
// one page, and the totals never alone under the column heads.
#include "statements/AccountStatement.h"

#include <gtest/gtest.h>

namespace {

const AccountStatement::Heading kHeading{QStringLiteral("RTO DEMO"), QStringLiteral("Rama"),
                                         QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                         QStringLiteral("15-Jun-2024")};

// What each page prints in its detail: the controls of the texts, in order.
QList<QStringList> detailOnPages(const report::Report &statement, const QString &prefix)
{
    QList<QStringList> pages(statement.pageCount());
    for (const report::PrintedText &text : statement.printedTexts())
        if (text.control.startsWith(prefix))
            pages[text.page - 1] << text.control;
    return pages;
}

// The page that prints the control.
int pageOf(const report::Report &statement, const QString &control)
{
    for (const report::PrintedText &text : statement.printedTexts())
        if (text.control.compare(control, Qt::CaseInsensitive) == 0)
            return text.page;
    return 0;
}

} // namespace

TEST(StatementPages, AReceiptsLinesAndInstrumentsStayOnOnePage)
{
    // Receipts of a fee line and a tax line paid by a draft and two cheques:
    // four rows each. Whatever their number, every page's detail begins with
    // a receipt's first line, and the totals print under rows of the day.
    for (int receipts = 4; receipts <= 16; ++receipts) {
        AccountStatement::Statement s;
        s.cashierId = QStringLiteral("CASHIER");
        for (int r = 1; r <= receipts; ++r) {
            AccountStatement::Line first;
            first.slno = QString::number(r);
            first.rcptno = QStringLiteral("R%1").arg(r);
            first.regnno = QStringLiteral("KA01A1");
            first.oname = QStringLiteral("ASHA RAO");
            first.vhclass = QStringLiteral("MOTOR CAR");
            first.fee = 500;
            first.transname = QStringLiteral("TRANSFER");
            first.total = QStringLiteral("3500");
            AccountStatement::Line tax;
            tax.fee = 3000;
            tax.transname = QStringLiteral("ROAD TAX 01-04-24 To 31-03-25");
            tax.dd_det = QStringLiteral("1. Draft:- 504411-12-Jun-2024-SBI/MG ROAD/ Rs. 2000");
            AccountStatement::Line cheque, another;
            cheque.dd_det = QStringLiteral("2. Cheque:- 118802-14-Jun-2024-CNB/JAYANAGAR/ Rs. 1000");
            another.dd_det = QStringLiteral("3. Cheque:- 118803-14-Jun-2024-CNB/JAYANAGAR/ Rs. 500");
            s.lines << first << tax << cheque << another;
            s.feeTotal += 3500;
        }
        const report::Report daily = AccountStatement::dailyReport(s, kHeading);
        const QList<QStringList> pages = detailOnPages(daily, QStringLiteral("txt_"));
        for (qsizetype page = 0; page < pages.size(); ++page) {
            if (!pages.at(page).isEmpty()) {
                EXPECT_EQ(pages.at(page).first(), "txt_slno")
                    << receipts << " receipts, page " << page + 1 << ": "
                    << pages.at(page).join(',').toStdString();
            }
        }
        const int footer = pageOf(daily, QStringLiteral("lblFeeTot"));
        ASSERT_GT(footer, 0);
        EXPECT_FALSE(pages.at(footer - 1).isEmpty()) << receipts << " receipts: the totals alone on a page";
    }
}

TEST(StatementPages, TheConsolidatedTotalsPrintUnderHeads)
{
    for (int heads = 30; heads <= 60; ++heads) {
        AccountStatement::Statement s;
        for (int h = 1; h <= heads; ++h)
            s.heads.append(
                {QStringLiteral("     -Head %1").arg(h), QStringLiteral("100/-"), QStringLiteral("1")});
        s.feeTotal = 100.0 * heads;
        const report::Report consolidated = AccountStatement::consolidatedReport(s, kHeading, 12, 3);
        const QList<QStringList> pages = detailOnPages(consolidated, QStringLiteral("Text"));
        const int footer = pageOf(consolidated, QStringLiteral("lblGrTot"));
        ASSERT_GT(footer, 0);
        EXPECT_FALSE(pages.at(footer - 1).isEmpty()) << heads << " heads: the totals alone on a page";
    }
}
