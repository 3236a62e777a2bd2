// A decision stores its own reason only: the late fitness test FT2002 of the
// demo office, opened by the officer from his list again and again, keeps
// its penalty once, as it last stood (asked and not paid, or paid at the
// counter), apart from the reason; a refusal stores the officer's reason
// alone, an approval none (not an earlier refusal's, nor one typed and given
// up); each opening shows what the case holds: the penalty beside the reason
// box, the reason an officer gave in it. A refusal needs a reason of the
// officer's: the penalty remark is none. A penalty the officer answers, paid
// or not, with no receipt behind it is told, with what was stored (not
// paid), as deciding nothing; paid at the counter, it is asked no more.
#include "DemoRoad.h"

#include "fees/forms/frmFee2.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

enum class Decision { None, Approve, Disapprove, DisapproveWithoutAReason, ApproveAfterAReasonGivenUp };

// How the penalty stands when the officer opens the case.
enum class Penalty {
    AnsweredNotPaid,  // the dialog asks; he answers "No"
    AnsweredPaid,     // the dialog asks; he answers "Yes", no receipt behind it
    PaidAtTheCounter, // the cashier has taken it: nothing is asked
};

// One opening of the case by the officer.
struct Opening
{
    Penalty penalty;
    Decision decision;  // taken on the screen (shown once the penalty is answered)
    const char *reason; // typed over the reason box for a refusal
    const char *held;   // the reason the case holds once the penalty is answered
};

struct RemarkCase
{
    const char *what;
    std::vector<Opening> openings;
    const char *flag;   // the case's flag at the end
    const char *reason; // and its reason
    bool paid;          // and its penalty: paid at the counter
};

void PrintTo(const RemarkCase &c, std::ostream *os)
{
    *os << c.what;
}

// Ten days late: 50, and the goods carrier's late fee of 100.
const QString kPaid = QStringLiteral("Paid Penalty Rs 150/- ");
const QString kUnpaid = QStringLiteral("Pending Penalty of Rs 150/- Not Paid  ");

} // namespace

class FitnessRemarkTest : public DemoRoad, public ::testing::WithParamInterface<RemarkCase>
{
protected:
    static QString reasonStored()
    {
        return value("SELECT COALESCE(REASON_VERIFY, '') FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'")
            .toString();
    }
    static QString penaltyStored()
    {
        return value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString();
    }

    // The cashier takes the penalty the officer's dialog asked, on the
    // vehicle's FITNESS FEE line; the officer is logged in again.
    void payAtTheCounter()
    {
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        qint64 total = 0;
        const QString receipt = payForVehicle(
            QStringLiteral("KA01"), QStringLiteral("2002"),
            [](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("FITNESS FEE "))); }, total);
        EXPECT_FALSE(receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(total, 150 + 50);
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    }

    // The officer types FT2002 into his list, answers the penalty asked and,
    // once it is paid, decides the test as the opening says. Answers what the
    // reason box showed, the reason and the penalty the case held when it
    // showed, and the amount the penalty dialog asked.
    void open(const Opening &o, QString &boxShown, QString &held, QString &penalty, QString &pending)
    {
        const bool paid = o.penalty == Penalty::PaidAtTheCounter;
        if (paid && penaltyStored() != kPaid) {
            // Asked first, then taken at the counter.
            open({Penalty::AnsweredNotPaid, Decision::None, "", o.held}, boxShown, held, penalty, pending);
            payAtTheCounter();
            if (HasFatalFailure())
                return;
        }
        messages.clear();
        pending.clear();
        if (o.decision != Decision::None)
            messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        const auto answer = [&](QWidget *dialog) {
            pending = child<QLineEdit>(dialog, "txtPenaltyPending")->text();
            tick(dialog, o.penalty == Penalty::AnsweredPaid ? "chkYes" : "chkNo");
            click(dialog, "cmdOk");
        };
        const auto screen = [&](QWidget *inspection) {
            auto *box = child<QPlainTextEdit>(inspection, "txtReason");
            boxShown = box->toPlainText();
            held = reasonStored();
            penalty = penaltyStored();
            penaltyShown = child<QLabel>(inspection, "lblPenalty")->text();
            if (o.decision == Decision::Approve) {
                click(inspection, "optVerified");
            } else if (o.decision != Decision::None) {
                click(inspection, "optNotVerified");
                QTest::mouseClick(box->viewport(), Qt::LeftButton);
                box->selectAll();
                if (o.decision == Decision::DisapproveWithoutAReason)
                    QTest::keyClick(box, Qt::Key_Delete);
                else
                    QTest::keyClicks(box, QLatin1String(o.reason));
                if (o.decision == Decision::ApproveAfterAReasonGivenUp)
                    click(inspection, "optVerified");
            }
            if (o.decision != Decision::None)
                click(inspection, "cmdSave");
        };
        const QStringList opened =
            paid ? work(QStringLiteral("mnuGrntAprov"),
                        {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); }, screen})
                 : work(QStringLiteral("mnuGrntAprov"),
                        {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); }, answer, screen});
        EXPECT_EQ(opened, paid ? (QStringList{"frmAprovPending", "frmFitCommercial"})
                               : (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"}))
            << shown().toStdString();
        if (!paid) {
            held = reasonStored();
            penalty = penaltyStored();
        }
    }

    QString penaltyShown;
};

TEST_P(FitnessRemarkTest, EachDecisionStoresItsOwnRemarkAndEachOpeningShowsWhatIsStored)
{
    const RemarkCase &c = GetParam();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    for (std::size_t i = 0; i < c.openings.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "opening " << i + 1);
        const Opening &o = c.openings[i];
        QString boxShown, held, penalty, pending;
        open(o, boxShown, held, penalty, pending);
        if (HasFatalFailure())
            return;
        const bool paid = o.penalty == Penalty::PaidAtTheCounter;
        // Asked until it is paid, for the amount owed.
        EXPECT_EQ(pending, paid ? QString() : QStringLiteral("150"));
        // The penalty is kept once, as it stands, apart from the reason.
        EXPECT_EQ(penalty, paid ? kPaid : kUnpaid) << shown().toStdString();
        EXPECT_EQ(held, QLatin1String(o.held)) << shown().toStdString();
        // The screen shows what the case holds: the penalty beside the
        // reason box, the reason given in it.
        if (paid) {
            EXPECT_EQ(penaltyShown, penalty.trimmed());
            EXPECT_EQ(boxShown, held);
        } else {
            EXPECT_TRUE(shown().contains(
                (o.penalty == Penalty::AnsweredPaid
                     ? QStringLiteral("Receipt No FT2002: no receipt holds the penalty of Rs 150/-, so it is "
                                      "recorded as not paid (\"%1\"). Nothing was decided")
                     : QStringLiteral("Receipt No FT2002: the penalty of Rs 150/- is recorded as not paid "
                                      "(\"%1\"). Nothing was decided"))
                    .arg(kUnpaid.trimmed())))
                << shown().toStdString();
        }
        if (o.decision == Decision::DisapproveWithoutAReason) {
            EXPECT_TRUE(shown().contains("Enter the reason for not approving.")) << shown().toStdString();
        }
    }
    EXPECT_EQ(
        value("SELECT COALESCE(VERIFIED_FLAG, '') FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString(),
        QLatin1String(c.flag));
    EXPECT_EQ(reasonStored(), QLatin1String(c.reason));
    EXPECT_EQ(penaltyStored(), c.paid ? kPaid : kUnpaid);
}

INSTANTIATE_TEST_SUITE_P(
    LateFitnessTest, FitnessRemarkTest,
    ::testing::Values(
        RemarkCase{"NotPaidThenPaidAndApprovedAsShown",
                   {{Penalty::AnsweredNotPaid, Decision::None, "", ""},
                    {Penalty::PaidAtTheCounter, Decision::Approve, "", ""}},
                   "Y",
                   "",
                   true},
        RemarkCase{"AnsweredPaidWithoutAReceiptThenNotPaid",
                   {{Penalty::AnsweredPaid, Decision::None, "", ""},
                    {Penalty::AnsweredNotPaid, Decision::None, "", ""}},
                   "",
                   "",
                   false},
        RemarkCase{"PaidDisapprovedThenApprovedAsShown",
                   {{Penalty::PaidAtTheCounter, Decision::Disapprove, "BRAKE TEST NOT DONE", ""},
                    {Penalty::PaidAtTheCounter, Decision::Approve, "", "BRAKE TEST NOT DONE"}},
                   "Y",
                   "",
                   true},
        // Not paid, the test is disapproved all the same (a retest, a correction).
        RemarkCase{
            "NotPaidAndDisapproved",
            {{Penalty::AnsweredNotPaid, Decision::Disapprove, "BRAKE TEST NOT DONE", "BRAKE TEST NOT DONE"}},
            "N",
            "BRAKE TEST NOT DONE",
            false},
        RemarkCase{"NotPaidThenPaidAndDisapproved",
                   {{Penalty::AnsweredNotPaid, Decision::None, "", ""},
                    {Penalty::PaidAtTheCounter, Decision::Disapprove, "BRAKE TEST NOT DONE", ""}},
                   "N",
                   "BRAKE TEST NOT DONE",
                   true},
        RemarkCase{
            "PaidDisapprovedWithoutAReasonThenApprovedAfterAReasonGivenUp",
            {{Penalty::PaidAtTheCounter, Decision::DisapproveWithoutAReason, "", ""},
             {Penalty::PaidAtTheCounter, Decision::ApproveAfterAReasonGivenUp, "ADDRESS PROOF PENDING", ""}},
            "Y",
            "",
            true}),
    [](const ::testing::TestParamInfo<RemarkCase> &param) { return std::string(param.param.what); });
