// A fee's late fee follows the date its box shows, every time the cashier
// changes that date: "Fee - Registered Vehicles" on the demo office, the
// transfer of KA01HS4301 by its sale date (half the fee once the sale is a
// fortnight old) and its change of address by the entry date into the state
// (100 once the entry is a month old), the date typed back and forth; the
// fine and the totals shown after each date, then the receipt saved with the
// last one: its stored row and its printout.
#include "DemoRoad.h"

#include "PdfText.h"

namespace {

struct DateCase
{
    const char *what;
    const char *head; // the fee head chosen
    int purCd;
    bool saleDate;    // the sale date box, else the entry date box
    int fineFrom;     // the days from which the late fee runs
    int percent;      // the late fee as a share of the fee, or
    int flat;         // as a fixed amount
    QList<int> typed; // the dates typed in turn, in days before today
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.what;
}

class DateFineTest : public DemoRoad, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(DateFineTest, TheLateFeeFollowsEveryDateTyped)
{
    const DateCase &c = GetParam();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    if (c.purCd == 39)
        messages.answerInput(QStringLiteral("LEELA PRASAD")); // the transferee
    qint64 amount = 0, fine = -1, shownTotal = 0;
    const QString receipt = payForVehicle(
        QStringLiteral("KA01HS"), QStringLiteral("4301"),
        [&](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QLatin1String(c.head))) << shown().toStdString();
            QLineEdit *date = c.saleDate ? fee.txtSaleDt : fee.txtEntryDt;
            ASSERT_TRUE(date->isVisible());
            amount = fee.txtFeeAmt1[0]->text().toLongLong();
            ASSERT_GT(amount, 0);
            for (const int days : c.typed) {
                SCOPED_TRACE(days);
                typeDate(date, made.addDays(-days));
                const qint64 ruled = days < c.fineFrom ? 0
                                     : c.percent > 0   ? amount * c.percent / 100
                                                       : qint64(c.flat);
                fine = fee.txtFine1[0]->text().toLongLong();
                EXPECT_EQ(fine, ruled) << shown().toStdString();
                // The line's total and the grand total count that fine.
                EXPECT_EQ(fee.txtTot1[0]->text().toLongLong(), amount + fine);
                EXPECT_EQ(fee.txtGrTot->text().toLongLong(),
                          amount + fine + fee.txtServiceFee->text().toLongLong());
            }
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    // Booked and printed with the fine of the last date typed.
    EXPECT_EQ(number("SELECT FEES FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ?", {receipt, c.purCd}),
              amount);
    EXPECT_EQ(number("SELECT FINE FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ?", {receipt, c.purCd}), fine);
    EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}), shownTotal);
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString text = pdfText(capture->jobs().first().pdfPath);
    EXPECT_TRUE(text.contains(receipt) && text.contains(QString::number(shownTotal))) << text.toStdString();
}

const DateCase kCases[] = {
    {"a sale of three months ago corrected to today", "TRANSFER OF OWNERSHIP", 39, true, 15, 50, 0, {105, 0}},
    {"a sale corrected to today and back", "TRANSFER OF OWNERSHIP", 39, true, 15, 50, 0, {105, 0, 105}},
    {"a sale corrected to a day within the fortnight",
     "TRANSFER OF OWNERSHIP",
     39,
     true,
     15,
     50,
     0,
     {0, 105, 10}},
    {"a sale of today corrected to three weeks ago", "TRANSFER OF OWNERSHIP", 39, true, 15, 50, 0, {0, 21}},
    {"an entry of six weeks ago corrected to today", "CHANGE OF ADDRESS", 54, false, 31, 0, 100, {42, 0}},
    {"an entry of today corrected to six weeks ago", "CHANGE OF ADDRESS", 54, false, 31, 0, 100, {0, 42}},
};

INSTANTIATE_TEST_SUITE_P(Dates, DateFineTest, ::testing::ValuesIn(kCases));

} // namespace
