// How the statements fall on their pages: a receipt with its instruments on
// one page, every page filled with rows, and the column heads never over
// the totals alone.
#include "PdfText.h"
#include "statements/AccountStatement.h"

#include "platform/report/Output.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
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

// The first line of receipt R<number>: the transfer fee of KA01A1, a car of
// ASHA RAO, in a receipt of that total.
AccountStatement::Line transferLine(int number, const QString &total)
{
    AccountStatement::Line line;
    line.slno = QString::number(number);
    line.rcptno = QStringLiteral("R%1").arg(number);
    line.regnno = QStringLiteral("KA01A1");
    line.oname = QStringLiteral("ASHA RAO");
    line.vhclass = QStringLiteral("MOTOR CAR");
    line.fee = 500;
    line.transname = QStringLiteral("TRANSFER");
    line.total = total;
    return line;
}

// The pages that print the column heads.
QSet<int> pagesWithHeads(const report::Report &statement)
{
    QSet<int> pages;
    for (const report::PrintedText &text : statement.printedTexts())
        if (text.control.startsWith(QStringLiteral("lblHead_")))
            pages.insert(text.page);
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
            const AccountStatement::Line first = transferLine(r, QStringLiteral("3500"));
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
        ASSERT_GT(pageOf(daily, QStringLiteral("lblFeeTot")), 0);
        // The column heads stand over rows, never over the totals alone.
        const QSet<int> heads = pagesWithHeads(daily);
        for (qsizetype page = 0; page < pages.size(); ++page)
            EXPECT_EQ(heads.contains(int(page) + 1), !pages.at(page).isEmpty())
                << receipts << " receipts, page " << page + 1;
    }
}

TEST(StatementPages, TheDailyStatementFillsEveryPageWithRowsAndPrintsItsHeadsApart)
{
    // Receipts of one line each: every page holds as many as the first, but
    // the last page of rows; the totals follow the last row, on its page
    // where they fit, else at the top of a page of their own. Counts about
    // the ends of the first and second pages, where the totals no longer fit.
    const auto daily = [](int receipts) {
        AccountStatement::Statement s;
        s.cashierId = QStringLiteral("CASHIER");
        for (int r = 1; r <= receipts; ++r) {
            AccountStatement::Line line = transferLine(r, QStringLiteral("500"));
            line.dd_det = QStringLiteral("1. Draft:- 504411");
            s.lines << line;
        }
        return AccountStatement::dailyReport(s, kHeading);
    };
    // Rows a page holds, and the pages of a statement's rows and of its totals.
    const auto layOut = [](const report::Report &statement) {
        QList<int> rows(statement.pageCount());
        int totals = 0;
        for (const report::PrintedText &text : statement.printedTexts()) {
            if (text.control == QLatin1String("txt_slno"))
                ++rows[text.page - 1];
            if (text.control == QLatin1String("lblFeeTot"))
                totals = text.page;
        }
        while (!rows.isEmpty() && rows.constLast() == 0)
            rows.removeLast();
        return std::pair{rows, totals};
    };
    const int perPage = layOut(daily(80)).first.constFirst();
    ASSERT_GT(perPage, 20);
    QList<int> counts;
    for (int end : {perPage, 2 * perPage})
        for (int receipts = end - 12; receipts <= end + 1; receipts += 3)
            counts << receipts;
    for (int receipts : counts) {
        const auto [rows, totals] = layOut(daily(receipts));
        for (qsizetype page = 0; page + 1 < rows.size(); ++page)
            EXPECT_EQ(rows.at(page), perPage) << receipts << " receipts, page " << page + 1;
        EXPECT_EQ(rows.constFirst(), std::min(receipts, perPage)) << receipts << " receipts";
        EXPECT_TRUE(totals == rows.size() || totals == rows.size() + 1) << receipts << " receipts";
    }

    // The heads, and the total beside the instrument, print apart.
    AccountStatement::Statement s;
    AccountStatement::Line line;
    line.slno = QStringLiteral("1");
    line.rcptno = QStringLiteral("R1");
    line.fee = 3500;
    line.total = QStringLiteral("3500");
    line.dd_det = QStringLiteral("1. Draft:- 504411-12-Jun-2024-SBI/MG ROAD/ Rs. 3500");
    s.lines << line;
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("daily.pdf"));
    report::writePdf(AccountStatement::dailyReport(s, kHeading), pdf);
    const QString text = pdfText(pdf, true);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Fine +Total +Instrument"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("3500 +1\\. Draft:-"))))
        << text.toStdString();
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
