// A decision stores the remark of that decision: the late fitness test
// FT2002 of the demo office, opened by the officer from his list again and
// again, tells its penalty once, as the last answer gave it (paid or not),
// its approval never carries an earlier refusal's reason nor one typed and
// given up, and each opening shows what the case holds: the penalty beside
// the reason box, the reason an officer gave in it. A refusal needs a
// reason of the officer's: the penalty remark is none. A penalty answered
// unpaid is told, with what was stored, as deciding nothing.
#include "DemoRoad.h"
#include "register/queue/ApprovalQueue.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

enum class Decision { None, Approve, Disapprove, DisapproveWithoutAReason, ApproveAfterAReasonGivenUp };

// One opening of the case by the officer.
struct Opening
{
    bool paid;          // the answer to "Has the Vehicle Paid the Penalty?"
    Decision decision;  // taken on the screen (after a No the screen is not shown)
    const char *reason; // typed over the reason box for a refusal
    const char *held;   // the reason the case holds once the penalty is answered (%1: the amount)
};

struct RemarkCase
{
    const char *what;
    std::vector<Opening> openings;
    const char *flag;   // the case's flag at the end
    const char *reason; // and its reason (%1: the amount)
};

void PrintTo(const RemarkCase &c, std::ostream *os)
{
    *os << c.what;
}

const char *const kPaid = "Paid Penalty Rs %1/- ";
const char *const kUnpaid = "Pending Penalty of Rs %1/- Not Paid  ";

} // namespace

class FitnessRemarkTest : public DemoRoad, public ::testing::WithParamInterface<RemarkCase>
{
protected:
    static QString reasonStored()
    {
        return value("SELECT REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString();
    }

    // The officer types FT2002 into his list, answers the penalty and decides
    // the test as the opening says. Answers what the reason box showed, what
    // the case held when it showed, and the amount the penalty dialog asked.
    void open(const Opening &o, QString &boxShown, QString &held, QString &pending)
    {
        messages.clear();
        if (o.decision != Decision::None)
            messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        const auto penalty = [&](QWidget *dialog) {
            pending = child<QLineEdit>(dialog, "txtPenaltyPending")->text();
            tick(dialog, o.paid ? "chkYes" : "chkNo");
            click(dialog, "cmdOk");
        };
        const auto screen = [&](QWidget *inspection) {
            auto *box = child<QPlainTextEdit>(inspection, "txtReason");
            boxShown = box->toPlainText();
            held = reasonStored();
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
            work(QStringLiteral("mnuGrntAprov"),
                 {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); }, penalty, screen});
        EXPECT_EQ(opened, o.paid ? (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"})
                                 : (QStringList{"frmAprovPending", "frmFitYesNo"}))
            << shown().toStdString();
        if (!o.paid)
            held = reasonStored();
    }

    QString penaltyShown;
};

TEST_P(FitnessRemarkTest, EachDecisionStoresItsOwnRemarkAndEachOpeningShowsWhatIsStored)
{
    const RemarkCase &c = GetParam();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    QString pending;
    for (std::size_t i = 0; i < c.openings.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "opening " << i + 1);
        const Opening &o = c.openings[i];
        QString boxShown, held;
        open(o, boxShown, held, pending);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(pending.isEmpty());
        // The penalty is told once, as just answered.
        EXPECT_EQ(held, QString::fromLatin1(o.held).arg(pending)) << shown().toStdString();
        // The screen shows what the case holds: the penalty beside the
        // reason box, the reason given in it.
        if (o.paid) {
            EXPECT_EQ(penaltyShown, ApprovalQueue::penaltyRemarkOf(held).trimmed());
            EXPECT_EQ(boxShown, ApprovalQueue::reasonGiven(held));
        } else {
            EXPECT_TRUE(shown().contains(
                QStringLiteral("Receipt No FT2002: the penalty of Rs %1/- is recorded as not paid (\"%2\"). "
                               "Nothing was decided")
                    .arg(pending, QString::fromLatin1(kUnpaid).arg(pending).trimmed())))
                << shown().toStdString();
        }
        if (o.decision == Decision::DisapproveWithoutAReason) {
            EXPECT_TRUE(shown().contains("Enter the reason for not approving.")) << shown().toStdString();
        }
    }
    EXPECT_EQ(
        value("SELECT COALESCE(VERIFIED_FLAG, '') FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString(),
        QLatin1String(c.flag));
    EXPECT_EQ(reasonStored(), QString::fromLatin1(c.reason).arg(pending));
}

INSTANTIATE_TEST_SUITE_P(
    LateFitnessTest, FitnessRemarkTest,
    ::testing::Values(
        RemarkCase{"NoThenYesApprovedAsShown",
                   {{false, Decision::None, "", kUnpaid}, {true, Decision::Approve, "", kPaid}},
                   "Y",
                   kPaid},
        RemarkCase{"YesLeftUndecidedThenNo",
                   {{true, Decision::None, "", kPaid}, {false, Decision::None, "", kUnpaid}},
                   "",
                   kUnpaid},
        RemarkCase{"YesDisapprovedThenYesApprovedAsShown",
                   {{true, Decision::Disapprove, "BRAKE TEST NOT DONE", kPaid},
                    {true, Decision::Approve, "", "Paid Penalty Rs %1/- BRAKE TEST NOT DONE"}},
                   "Y",
                   kPaid},
        RemarkCase{"NoThenYesDisapprovedThenNo",
                   {{false, Decision::None, "", kUnpaid},
                    {true, Decision::Disapprove, "BRAKE TEST NOT DONE", kPaid},
                    {false, Decision::None, "", "Pending Penalty of Rs %1/- Not Paid BRAKE TEST NOT DONE"}},
                   "N",
                   "Pending Penalty of Rs %1/- Not Paid BRAKE TEST NOT DONE"},
        RemarkCase{"YesDisapprovedWithoutAReasonThenApprovedAfterAReasonGivenUp",
                   {{true, Decision::DisapproveWithoutAReason, "", kPaid},
                    {true, Decision::ApproveAfterAReasonGivenUp, "ADDRESS PROOF PENDING", kPaid}},
                   "Y",
                   kPaid}),
    [](const ::testing::TestParamInfo<RemarkCase> &param) { return std::string(param.param.what); });
