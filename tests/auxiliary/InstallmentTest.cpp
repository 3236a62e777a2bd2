/*
 * Stores a tax order of three installments, pays its lines and withdraws what is left, all through
 * clsInstallment. SetUp stores order ORD/1 and gives CASH1 the book from which the receipts IN1,
 * IN2 and so on are taken. A payment touches the order's line, the road tax table and the book
 * together, so the tests count all three after a success and after a refusal. Receipt numbers
 * follow the order of the calls within a test.
 */
#include "AuxiliaryRecords.h"
#include "FeeRecordsFixture.h"

namespace {

using auxrecords::installmentPayment;

class InstallmentTest : public FeeRecordsTest
{
protected:
    // The same user stores the order and collects on it, so both menus are granted. Each item is
    // serial, amount and due date; if the order cannot be stored, the assertion ends the test
    // before its body runs.
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        TestDatabase::actAs("CASH1", "mnuTaxInstConf");
        TestDatabase::grant("CASH1", "mnuTaxInstColl");
        addBook("IN", 1, 1, 100, "CASH1", "2024-06-01");
        ASSERT_TRUE(cls.InsertInstallments(
            "KA01AB1234", "ORD/1", "01-Jun-2024", "F-9", "RTO", "01-Apr-2024", "31-Mar-2025",
            {"1:2500:15-Jun-2024", "2:2500:15-Sep-2024", "3:2000:15-Dec-2024"}));
    }

    clsInstallment cls;
};

TEST_F(InstallmentTest, AnOrderIsStoredAndReadBackAllOrNothing)
{
    // Vehicle and order are found whatever their case.
    EXPECT_TRUE(cls.CheckInstallments("ka01ab1234", "ord/1"));
    const QStringList order = cls.GetInstallments("KA01AB1234", "ORD/1");
    // Six entries describe the order and one follows for each of its three lines.
    ASSERT_EQ(order.size(), 9);
    EXPECT_EQ(order.mid(0, 6),
              QStringList({"ORD/1", "01-Jun-2024", "F-9", "RTO", "01-Apr-2024", "31-Mar-2025"}));
    // The three empty fields at the end are kind, payment date and receipt, filled once the line
    // is paid.
    EXPECT_EQ(order.at(6), "1:2500:15-Jun-2024:::");
    EXPECT_EQ(cls.GetInstallments("KA01AB1234", "NONE"), QStringList{"NORECORD"});

    // An item without its due date stores nothing of the order.
    EXPECT_FALSE(cls.InsertInstallments("KA02", "ORD/2", "01-Jun-2024", "", "", "01-Apr-2024", "31-Mar-2025",
                                        {"1:100:01-Jul-2024", "2:100"}));
    EXPECT_FALSE(cls.CheckInstallments("KA02", "ORD/2"));
    // The first item was complete, so a count of 0 shows that it was not kept when the second one
    // failed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE REGN_NO = 'KA02'"), 0);
}

TEST_F(InstallmentTest, AnInstallmentIsPaidOnceUnderTheCashiersNextReceipt)
{
    const QString rcpt = cls.InsertInstallmentPayment(installmentPayment(1));
    ASSERT_EQ(rcpt, "IN1");
    // The period is the one of the order, 01-Apr-2024 to 31-Mar-2025; the payment itself carries
    // no period.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'IN1' AND PUR_CD = 58 AND TAX_MODE = 'I' "
                    "AND TAX_FROM = '2024-04-01' AND TAX_UPTO = '2025-03-31' AND DEAL_CD = 'CASH1'"),
              1);
    // The payment carries draft particulars, but its kind is "C", so no draft code is set on the
    // line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE RECEIPT_NO = 'IN1' AND "
                    "COALESCE(DRAFT_CD, '') = ''"),
              1);
    EXPECT_EQ(cls.GetReceiptDetails("IN1").field("TOTAL").toDouble(), 2500);

    // A second payment of that line, a serial the order lacks and an order
    // that does not exist collect nothing and leave the book as it was.
    for (const clsInstallment::Payment &again : {installmentPayment(1), installmentPayment(9)})
        EXPECT_TRUE(cls.InsertInstallmentPayment(again).startsWith("Error: "));
    clsInstallment::Payment noOrder = installmentPayment(2);
    noOrder.strOrderNo = "ORD/9";
    EXPECT_TRUE(cls.InsertInstallmentPayment(noOrder).startsWith("Error: "));
    clsInstallment::Payment badAmount = installmentPayment(2);
    badAmount.strAmount = "2500; DROP TABLE RD_TAX";
    EXPECT_TRUE(cls.InsertInstallmentPayment(badAmount).startsWith("Error: "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 1);
    // CURRENT_NO is the next number to give out. After IN1 it is 2, and the four refusals have not
    // moved it.
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 2);

    // A draft payment records its instrument under a code of its own.
    const QString second = cls.InsertInstallmentPayment(installmentPayment(2, "d"));
    ASSERT_EQ(second, "IN2");
    // The line keeps the draft code as text, hence the cast for the join. The draft's flag is in
    // capitals, although the kind was given as "d".
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TAX_DRAFT d, TAX_INSTALLMENT_BRKUP b WHERE b.RECEIPT_NO = 'IN2' AND "
              "CAST(d.DRAFT_CD AS TEXT) = b.DRAFT_CD AND d.DRAFT_NUM = 'DD77' AND d.FLAG = 'D'"),
        1);
    // The road tax row keeps the kind in the case it was given.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'IN2' AND DRAFT_CASH = 'd'"), 1);
}

TEST_F(InstallmentTest, APaymentWithoutAKindOrAnAmountIsRefusedAndPaysNothingTwice)
{
    const struct
    {
        const char *payType;
        const char *amount;
        const char *fine;
    } refused[] = {{"", "2000", "0"},   {"X", "2000", "0"}, {"CD", "2000", "0"},
                   {"C", "-2000", "0"}, {"C", "0", "0"},    {"C", "2000", "-100"},
                   // Line 3 asks 2000: a part of it, or more, pays it not.
                   {"C", "100", "0"},   {"C", "2500", "0"}, {"C", "1999.99", "0"}};
    for (const auto &r : refused) {
        clsInstallment::Payment p = installmentPayment(3, r.payType);
        p.strAmount = r.amount;
        p.strFineAmount = r.fine;
        EXPECT_TRUE(cls.InsertInstallmentPayment(p).startsWith("Error: "))
            << r.payType << " " << r.amount << " " << r.fine;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 1);
    // The order is still listed as open, since none of the attempts paid a line.
    EXPECT_EQ(cls.GetOrderNos("KA01AB1234"), QStringList{"ORD/1"});

    // Each kind pays a line once: the line stays paid whatever comes after.
    clsInstallment::Payment third = installmentPayment(3, "q");
    third.strAmount = "2000";
    // Getting IN1 here also proves that the nine refusals used up no number.
    ASSERT_EQ(cls.InsertInstallmentPayment(third), "IN1");
    // Only the kind changes, so the refusal comes from the line being paid already, not from the
    // way of paying.
    third.strPayType = "C";
    EXPECT_TRUE(cls.InsertInstallmentPayment(third).startsWith("Error: "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01AB1234'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE SERIAL_NO = 3 AND PAY_TYPE = 'q' AND "
                    "RECEIPT_NO = 'IN1'"),
              1);
}

TEST_F(InstallmentTest, WithdrawalLeavesPaidLinesAndClosesTheOrder)
{
    EXPECT_EQ(cls.GetOrderNos("ka01ab1234"), QStringList{"ORD/1"});
    ASSERT_EQ(cls.InsertInstallmentPayment(installmentPayment(1)), "IN1");
    EXPECT_TRUE(cls.DeleteInstallments("KA01AB1234", "ORD/1"));
    // An order with no open line is no longer listed. The marker here is "NORECORDS", while
    // GetInstallments answers "NORECORD" for an unknown order.
    EXPECT_EQ(cls.GetOrderNos("KA01AB1234"), QStringList{"NORECORDS"});
    const QStringList order = cls.GetInstallments("KA01AB1234", "ORD/1");
    // The six entries of the order and the one paid line.
    ASSERT_EQ(order.size(), 7);
    EXPECT_TRUE(order.at(6).startsWith("1:2500:15-Jun-2024:C:15-Jun-2024:IN1"));
    EXPECT_TRUE(cls.InsertInstallmentPayment(installmentPayment(2)).startsWith("Error: "));
    // An order with nothing left to withdraw has withdrawn nothing.
    EXPECT_FALSE(cls.DeleteInstallments("KA01AB1234", "NONE"));
    // The order still exists with its paid line, yet a second withdrawal finds nothing open and
    // reports false.
    EXPECT_FALSE(cls.DeleteInstallments("KA01AB1234", "ORD/1"));
}

TEST_F(InstallmentTest, WithoutABookNothingIsWritten)
{
    TestDatabase::actAs("CASH2", "mnuTaxInstColl");
    EXPECT_EQ(cls.InsertInstallmentPayment(installmentPayment(1)), "Error: NoBook");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 0);
    // The line must not be marked as paid either, or it could not be collected later.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE PAY_TYPE IS NOT NULL"), 0);
}

} // namespace
