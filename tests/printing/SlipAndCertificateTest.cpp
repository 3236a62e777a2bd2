#include "PrintingFixture.h"
#include "platform/runtime/Separators.h"
#include "printing/FitnessCertificate.h"
#include "printing/Slips.h"

namespace {

using rt::kCrLf;

class SlipTest : public PrintingTest
{
};

TEST_F(SlipTest, CountIdenticalSlipsOfTrimmedLines)
{
    const struct
    {
        int count;
        int rows;
    } cases[] = {{1, 1}, {3, 3}, {0, -1}, {-2, -1}};
    for (const auto &c : cases) {
        const qsizetype before = jobs().size();
        EXPECT_TRUE(Print::printSlip(c.count, QStringLiteral("  FIRST") + kCrLf + QStringLiteral("SECOND  "),
                                     QStringLiteral("  Registering Authority ")));
        if (c.rows < 0) {
            EXPECT_EQ(jobs().size(), before) << c.count; // nothing printed, not even an empty page
            continue;
        }
        ASSERT_EQ(jobs().size(), before + 1);
        const report::RowSource &rows = lastPrintout().rows();
        ASSERT_EQ(rows.count(), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(rows.value(i, QStringLiteral("Slip_Line1")), "FIRST" + kCrLf + "SECOND");
            EXPECT_EQ(rows.value(i, QStringLiteral("Slip_Line2")), "Registering Authority");
        }
        EXPECT_EQ(lastPdfText().count("Registering Authority"), c.rows);
    }
}

TEST_F(SlipTest, LongLinesAreCut)
{
    Print::printSlip(1, QString(1200, 'A'), QString(600, 'B'));
    EXPECT_EQ(lastPrintout().rows().value(0, QStringLiteral("Slip_Line1")).toString().size(), 1000);
    EXPECT_EQ(lastPrintout().rows().value(0, QStringLiteral("Slip_Line2")).toString().size(), 500);
}

// A goods carrier (class 7) KA01AB1234 whose fitness test under fee receipt
// F001 passed on 10-Jun-2024 and was approved; its previous fitness ran out
// on 01-May-2024, 40 days earlier; 40 days late cost 100 (plus the fixed
// 50); its tax is clear to the end of the year; the fee paid no fine.
class FitnessCertificateTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        TestDatabase::grant(gstrUserId, QStringLiteral("mnuPrintFitCert"));
        exec("INSERT INTO OWNER (REGN_NO, VH_CLASS, FIT_DT, TAX_OPT, RCPT_NO) VALUES ('KA01AB1234', 7, "
             "'2025-06-09', 'Q', 'R0001')");
        exec("INSERT INTO FITNESS_INFO (F_REG_NO, F_CHASI_NO, FIT_CHK_DT, FIT_RESULT, FIT_VALID_TO, "
             "FEE_RCPT_NO, "
             "VH_CLASS) VALUES ('KA01AB1234', 'CH1', '2024-06-10', 'P', '2025-06-09', 'F001', 7)");
        exec("INSERT INTO FITNESS_PAST (F_REG_NO, FIT_VALID_TO) VALUES ('KA01AB1234', '2024-05-01')");
        exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES ('F001', "
             "'KA01AB1234', 11, "
             "'Y')");
        exec("INSERT INTO FITNESS_FEE (F_REG_NO, FEES, FINE, RECP_NO, RECP_DT) VALUES ('KA01AB1234', 600, 0, "
             "'F001', '2024-06-05')");
        exec("INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, FINE_AMT) VALUES "
             "(0, 1, 60, 'ALL', 'F', 100)");
        exec("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_TO) VALUES ('KA01AB1234', '2024-12-31')");
    }

    // Prints with a dialog that answers as given and records what it was asked.
    void print(const QString &rcptNo, Print::PenaltyAnswer answer = {})
    {
        Print::printFitnessCert(rcptNo, [this, answer](const QString &message, const QString &pending) {
            asked.append(message);
            pendingAsked.append(pending);
            return answer;
        });
    }
    static Print::PenaltyAnswer paid(const QString &amount)
    {
        return {"Yes", "False", "Paid Penalty Rs " + amount + "/- "};
    }
    QVariant remark() { return scalar("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'F001'"); }

    QStringList asked;
    QStringList pendingAsked;
};

TEST_F(FitnessCertificateTest, AFinePaidInFullPrintsWithoutTheDialog)
{
    exec("UPDATE FITNESS_FEE SET FINE = 150");
    print("F001");
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_TRUE(jobs().at(0).pdfPath.endsWith("/Fitness Certificate F001.pdf"));
    EXPECT_EQ(lastPrintout().rows().value(0, "Slip_Line1"), "KA01AB1234" + kCrLf.repeated(5) + "09-Jun-2025");
    EXPECT_EQ(lastPrintout().rows().value(0, "Slip_Line2"), "15-Jun-2024");
    EXPECT_EQ(caption("lblRcptNo"), "F001");
    EXPECT_EQ(caption("lblDate"), "15-Jun-2024");
    EXPECT_EQ(caption("lblDuplicate"), "");
    EXPECT_EQ(messages.shown().first().text,
              "Click Yes if paper is set for printing  Fitness Certificate F001");
    EXPECT_EQ(messages.shown().first().icon, ui::Icon::Question);
}

TEST_F(FitnessCertificateTest, APenaltyDueAsksAndOnlyAPaymentPrints)
{
    // The approval asked the penalty, and it stands not paid.
    const QString notPaid = QStringLiteral("Pending Penalty of Rs 150/- Not Paid  ");
    exec("UPDATE VERIFY_DTLS SET PENALTY_REMARK = ?", {notPaid});
    print("F001", {"No", "False", notPaid});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(pendingAsked.first(), "150");
    EXPECT_EQ(asked.first(),
              "Previous Fitness Validity: 01-May-2024\nInspected on: 10-Jun-2024\n"
              "Fee Paid on: 05-Jun-2024\nYou Have to pay the Penalty Amount Rs 150/- for 40 delay "
              "days.\nBut you paid Rs.0/- only.");
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_EQ(remark(), notPaid); // No stores nothing

    print("F001", {"", "Cancel", ""});
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_EQ(remark(), notPaid);

    // The certificate prints on the answer; the penalty stays recorded not
    // paid, since only the counter that takes it records it paid.
    print("F001", paid("150"));
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_EQ(remark(), notPaid);
}

// The certificate asks only a penalty the test's approval asked and recorded
// as not paid: a test whose approval asked none (no remark, or a backlog
// test, which no counter took a fee for) or recorded it paid prints at once.
// None stores anything: "paid" is the counter's to record.
TEST_F(FitnessCertificateTest, OnlyAPenaltyItsApprovalAskedIsAskedAgain)
{
    const struct
    {
        const char *what;
        const char *receipt; // the test's receipt: its fee receipt, or the vehicle's number
        const char *remark;  // the approval's, NULL when it asked none
        bool asks;
    } cases[] = {
        {"a fee receipt's test approved without a penalty asked", "F001", nullptr, false},
        {"a penalty the approval recorded paid", "F001", "Paid Penalty Rs 150/- ", false},
        {"a penalty the approval recorded not paid", "F001", "Pending Penalty of Rs 150/- Not Paid  ", true},
        {"a backlog test, approved without one", "KA01AB1234", nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        exec("UPDATE FITNESS_INFO SET FEE_RCPT_NO = ?", {QLatin1String(c.receipt)});
        exec("UPDATE VERIFY_DTLS SET RCPT_NO = ?, PENALTY_REMARK = ?",
             {QLatin1String(c.receipt), c.remark ? QVariant(QLatin1String(c.remark)) : QVariant()});
        asked.clear();
        const qsizetype printedBefore = jobs().size();
        print(QLatin1String(c.receipt), paid("150"));
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        EXPECT_EQ(jobs().size(), printedBefore + 1);
        EXPECT_EQ(scalar("SELECT COALESCE(PENALTY_REMARK, '') FROM VERIFY_DTLS").toString(),
                  QString::fromLatin1(c.remark));
    }
}

TEST_F(FitnessCertificateTest, NoPenaltyWithoutDelayOrWithoutAnEarlierValidity)
{
    exec("UPDATE FITNESS_INFO SET FIT_CHK_DT = '2024-05-01'"); // tested on the last valid day
    print("F001");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(jobs().size(), 1);

    exec("UPDATE FITNESS_INFO SET FIT_CHK_DT = '2024-06-10'");
    exec("DELETE FROM FITNESS_PAST");
    print("F001");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(jobs().size(), 2);
}

TEST_F(FitnessCertificateTest, ARegularCertificateNeedsItsApprovalAndClearTax)
{
    exec("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = NULL");
    print("F001", paid("150"));
    EXPECT_EQ(messages.lastText(), "Fitness Certificate Transaction is not Verify.");

    exec("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y'");
    exec("DELETE FROM TAX_CLEAR");
    print("F001", paid("150"));
    // The refusal names the road that clears the tax.
    EXPECT_EQ(
        messages.lastText(),
        "The vehicle has not paid tax as yet: its road tax is not cleared for any period, and the day it "
        "is owed from cannot be told: collect its tax at the road tax counter, which asks the day it is "
        "pending from, and the transaction then goes on.");
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(jobs().isEmpty());

    exec("UPDATE OWNER SET TAX_OPT = 'E'"); // exempted: no tax check
    print("F001", paid("150"));
    EXPECT_EQ(jobs().size(), 1);

    print("X99");
    EXPECT_EQ(messages.lastText(), "Either Wrong Receipt Number or Fitness Transaction Data Entry not done.");
    EXPECT_EQ(jobs().size(), 1);
}

TEST_F(FitnessCertificateTest, ADuplicateFromTheFitnessRecordOrFromTheRegister)
{
    // Not approved and tax not clear: a duplicate checks neither.
    exec("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = NULL");
    exec("DELETE FROM TAX_CLEAR");
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, PUR_CD, FLAG) VALUES ('KA01AB1234', 50, 'D07', 12, "
         "1)");
    exec("UPDATE VERIFY_DTLS SET PENALTY_REMARK = 'Pending Penalty of Rs 150/- Not Paid  '");
    print("D07", paid("150"));
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(asked.size(), 1); // the penalty check still runs on the test's fee receipt
    EXPECT_EQ(caption("lblDuplicate"), "DUPLICATE (FEE PAID VIDE CH.NO:D07)");
    EXPECT_EQ(caption("lblRcptNo"), "F001");
    EXPECT_EQ(messages.shown().first().text,
              "Click Yes if paper is set for printing Duplicate Fitness Certificate F001");

    exec("DELETE FROM FITNESS_INFO");
    print("D07");
    ASSERT_EQ(jobs().size(), 2);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(caption("lblRcptNo"), "");
    EXPECT_EQ(lastPrintout().rows().value(0, "Slip_Line1"), "KA01AB1234" + kCrLf.repeated(5) + "09-Jun-2025");

    exec("UPDATE OWNER SET FIT_DT = NULL");
    print("D07");
    EXPECT_EQ(messages.lastText(), "Fitness Date is not entered correctly.");
    exec("DELETE FROM OWNER");
    print("D07");
    EXPECT_EQ(messages.lastText(), "Registration No Does Not Exist.");
    EXPECT_EQ(jobs().size(), 2);
}

TEST_F(FitnessCertificateTest, ABlackListedVehicleIsRefused)
{
    exec("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN) VALUES ('KA01AB1234', 'STOLEN')");
    exec("UPDATE FITNESS_FEE SET FINE = 150");
    print("F001");
    EXPECT_TRUE(messages.lastText().startsWith("Further Transaction Not Allowed"));
    EXPECT_TRUE(jobs().isEmpty());
}

// No to the paper's question prints nothing and says so once, so that the
// operator may leave; asked again later, the certificate prints.
TEST_F(FitnessCertificateTest, NoToThePaperQuestionPrintsNothingUntilAskedAgain)
{
    exec("UPDATE FITNESS_FEE SET FINE = 150");
    messages.answer(ui::Answer::No);
    print("F001");
    EXPECT_EQ(messages.texts().count("Click Yes if paper is set for printing  Fitness Certificate F001"), 1);
    EXPECT_EQ(messages.lastText(), "The Fitness Certificate of Receipt No F001 was not printed.");
    EXPECT_TRUE(jobs().isEmpty());
    print("F001");
    EXPECT_EQ(jobs().size(), 1);
}

TEST_F(FitnessCertificateTest, ASlipAfterACertificateShowsNoneOfItsMarks)
{
    exec("UPDATE FITNESS_FEE SET FINE = 150");
    print("F001");
    print("F001");
    Print::printSlip(2, "KA01AB9999 - ISSUE OF NOC", "Registering Authority");
    ASSERT_EQ(jobs().size(), 3);
    const report::Report &certificate = jobs().at(0).report;
    // Both certificates have the same geometry, 72 twips off the design.
    for (const char *control : {"txtLine1", "txtLine2"}) {
        EXPECT_EQ(jobs().at(1).report.control(control).top, certificate.control(control).top);
        EXPECT_EQ(jobs().at(1).report.control(control).height, certificate.control(control).height);
    }
    const report::Report &slip = lastPrintout();
    EXPECT_EQ(certificate.control("txtLine1").height, slip.control("txtLine1").height - 72);
    EXPECT_EQ(certificate.control("txtLine2").top, slip.control("txtLine2").top - 72);
    EXPECT_TRUE(certificate.control("txtLine2").canGrow);
    EXPECT_FALSE(slip.control("txtLine2").canGrow);
    EXPECT_EQ(slip.control("txtLine1").alignment, report::Alignment::Left);
    for (const char *label : {"lblDate", "lblRcptNo", "lblDuplicate"})
        EXPECT_EQ(slip.caption(label), "") << label;
    EXPECT_FALSE(lastPdfText().contains("F001"));
}

TEST_F(FitnessCertificateTest, AFailedReadIsToldAndPrintsNothing)
{
    gCnn.close();
    print("F001");
    EXPECT_TRUE(jobs().isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).icon, ui::Icon::Exclamation);
}

} // namespace
