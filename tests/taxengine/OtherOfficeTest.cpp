// Tax paid at another office: the day's totals keep it out of the cash, and
// its cancellation takes the fees taken here for it along.
#include "LedgerFixture.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeReceipt.h"
#include "register/fees/clsRegistrationFees.h"
#include "sqltexts.h"

namespace {

const QString kDay = QStringLiteral("15-Jun-2024");

class OtherOfficeTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
    }
    // Vehicle C's road tax of 1500 paid at Mysore, and the service fee of 50
    // taken here in cash: the other office's receipt, then ours.
    QStringList payElsewhere(const QString &regNo = "C", const QString &receipt = "MYS/55")
    {
        tax::CollectionLine fee = taxLine(regNo, 50, 99);
        fee.cashAmt = 50;
        return tax::parseReceiptList(
            save({text(taxLine(regNo, 1500)), text(fee)}, "O", {},
                 tax::formatOtherOfficePayment({"RTO MYSORE", receipt, "02-Jun-2024", 1500})));
    }
    double sum(const QString &sql) { return database->scalar(sql).toDouble(); }
    // The amount on the line of a total text that starts with the label.
    static QString line(const QString &text, const QString &label)
    {
        for (const QString &l : text.split(QStringLiteral("\r\n")))
            if (l.trimmed().startsWith(label))
                return l.trimmed();
        return {};
    }
};

} // namespace

TEST_F(OtherOfficeTest, TheDaysTotalsCountTaxPaidElsewhereApartFromTheCash)
{
    // A: road tax 1000, additional tax 200 and the service fee 50 in cash.
    tax::CollectionLine addl = taxLine("A", 200, 59);
    tax::CollectionLine fee = taxLine("A", 50, 99);
    tax::CollectionLine road = taxLine("A", 1000);
    road.cashAmt = 1000;
    addl.cashAmt = 200;
    fee.cashAmt = 50;
    ASSERT_EQ(tax::parseReceiptList(save({text(road), text(addl), text(fee)})), QStringList{"T1"});
    // B: road tax 800 by draft.
    ASSERT_EQ(tax::parseReceiptList(save({text(taxLine("B", 800))}, "D", {draft("DD1", 800)})),
              QStringList{"T2"});
    // C: road tax 1500 paid at another office, its service fee here.
    ASSERT_EQ(payElsewhere(), (QStringList{"MYS/55", "T3"}));

    // What the drawer holds: the cash parts of the tax lines and the fees.
    const double taxCash = sum("SELECT (SELECT SUM(CASH_AMT) FROM RD_TAXPAID) + (SELECT SUM(CASH_AMT) FROM "
                               "ARD_TAXPAID)");
    const double feeCash = sum("SELECT SUM(FEES) FROM ACCOUNT");
    ASSERT_EQ(taxCash, 1200);
    ASSERT_EQ(feeCash, 100);

    const QString text = fees.getTotalAccount(kDay, "CASH1");
    EXPECT_EQ(line(text, "Total revenue collected against ROAD TAX:"),
              "Total revenue collected against ROAD TAX:           Rs. 3500");
    EXPECT_EQ(line(text, "By Cash"), QStringLiteral("By Cash  :   Rs.%1").arg(taxCash));
    EXPECT_EQ(line(text, "By Draft"), "By Draft :   Rs.800");
    EXPECT_EQ(line(text, "Paid at Other Office"), "Paid at Other Office:   Rs.1500");
    EXPECT_EQ(line(text, "Total revenue collected against REGISTRATION:"),
              "Total revenue collected against REGISTRATION:       Rs. 100");
    EXPECT_TRUE(text.endsWith("Total revenue collected:   Rs. 3600"));
    // The cashier's day: cash, draft, cheque and cancelled.
    EXPECT_EQ(fees.getDayTotal(kDay, "CASH1").split("\r\n").value(6),
              QStringLiteral("%1/-\t\t800/-\t\t0/-\t\t0/-").arg(taxCash + feeCash));
}

TEST_F(OtherOfficeTest, TaxPaidElsewhereIsCancelledWithTheFeesTakenHereForItNeverTheFeesAlone)
{
    ASSERT_EQ(payElsewhere(), (QStringList{"MYS/55", "T1"}));
    EXPECT_EQ(clsRegistrationFees::feeReceiptsFor({"MYS/55/O"}, QDate(2024, 6, 15)), QStringList{"T1"});
    const auto cancel = [this](const QString &receipt, const QStringList &shownWith = {}) {
        return fees.cancelReceipt(receipt, "C", "Wrong vehicle", false, false, kDay, gstrUserId, shownWith);
    };
    EXPECT_EQ(cancel("T1"),
              "Receipt No T1 holds the fees taken for the tax paid at another office under "
              "Receipt No MYS/55 of RTO MYSORE: cancel Receipt No MYS/55 of RTO MYSORE, and this "
              "receipt is cancelled with it.");
    // The fee receipt goes only when the officer was shown that it goes.
    EXPECT_EQ(cancel("MYS/55/O"),
              "Error: Cancelling Receipt number MYS/55 of RTO MYSORE now takes Receipt No "
              "T1 with it, where no other receipt was shown; nothing was cancelled. Please "
              "enter the receipt number again.");
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'T1'") + rows("RD_TAX", "RECP_NO = 'MYS/55/O'"), 2)
        << "nothing cancelled";

    EXPECT_EQ(cancel("MYS/55/O", {"T1"}), "success");
    EXPECT_EQ(rows("RD_TAX") + rows("ACCOUNT") + rows("OTH_OFF_PAYMENT") + rows("OTH_OFF_TAX_FEE"), 0);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS/55/O' AND REASON = 'Wrong vehicle'"), 1);
    EXPECT_EQ(
        rows("ACCOUNT_CANCEL", "RECP_NO = 'T1' AND PUR_CD = 99 AND FEES = 50 AND REASON = 'Wrong vehicle'"),
        1);
    EXPECT_EQ(line(fees.getTotalAccount(kDay, "CASH1"), "Total cash receipts cancelled"),
              "Total cash receipts cancelled (Registration):       Rs. 50");

    // The other office's receipt, free again, is entered for the right
    // vehicle, under a key of its own: the cancelled one keeps its key.
    EXPECT_EQ(payElsewhere("D"), (QStringList{"MYS/55", "T2"}));
    EXPECT_EQ(clsRegistrationFees::feeReceiptsFor({"MYS/55/OB"}, QDate(2024, 6, 15)), QStringList{"T2"});
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS/55/O' AND R_REG_NO = 'C'"), 1);
}

// An earlier release stored tax paid elsewhere under the other office's
// number itself. The upgrade brings such a payment forward to its key, every
// row of it; one whose number this office's own tax lines also stand under
// stays as it was (their break-ups cannot be told apart) and reads as before.
TEST_F(OtherOfficeTest, TheUpgradeBringsEarlierPaymentsUnderTheirKey)
{
    ASSERT_EQ(payElsewhere("C", "MYS/55"), (QStringList{"MYS/55", "T1"}));
    tax::CollectionLine own = taxLine("A", 800);
    own.cashAmt = 800;
    ASSERT_EQ(tax::parseReceiptList(save({text(own)})), QStringList{"T2"});
    ASSERT_EQ(payElsewhere("E", "T2"), (QStringList{"T2", "T3"}));
    for (const QString &number : {QStringLiteral("MYS/55"), QStringLiteral("T2")}) {
        storeUnderTheNumber(number);
        database->exec("UPDATE OTH_OFF_TAX_FEE SET OFF_RCPT_NO = ? WHERE OFF_RCPT_NO = ?",
                       {number, OtherOfficeReceipt::key(number)});
    }
    const auto upgrade = [] {
        for (const dbtexts::Migration &script : dbtexts::migrations())
            if (QLatin1String(script.name).startsWith(QLatin1String("0064_")))
                OfficeSchema::runMigration(gCnn, script);
    };
    upgrade();

    const auto held = [this](const QString &receipt) {
        return QStringList{QString::number(rows("RD_TAX", "RECP_NO = ? AND DRAFT_CASH = 'O'", {receipt})),
                           QString::number(rows("RD_TAXPAID", "RECP_NO = ?", {receipt})),
                           QString::number(rows("TAX_CLEAR", "TCR_NO = ?", {receipt})),
                           QString::number(rows("OTH_OFF_PAYMENT", "RECP_NO = ?", {receipt})),
                           QString::number(rows("OTH_OFF_TAX_FEE", "OFF_RCPT_NO = ?", {receipt}))}
            .join(QLatin1Char('/'));
    };
    EXPECT_EQ(held("MYS/55/O"), "1/1/1/1/1");
    EXPECT_EQ(held("MYS/55"), "0/0/0/0/0");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("MYS/55").key, "MYS/55/O");
    // Beside this office's T2 (its line, break-up and clearance), as it was.
    EXPECT_EQ(held("T2"), "1/2/2/1/1");
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'T2' AND DRAFT_CASH = 'C'"), 1);
    EXPECT_TRUE(OtherOfficeReceipt::byNumber("T2").isOwnNumber());

    // Run again, it changes nothing.
    const QString after = TestDatabase::everyRow();
    upgrade();
    EXPECT_TRUE(TestDatabase::everyRow() == after);
}
