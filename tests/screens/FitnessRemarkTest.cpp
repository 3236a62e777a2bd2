// A decision stores its own reason only: the late fitness test FT2002 of the
// demo office, opened by the officer from his list again and again, keeps
// its penalty once, as the last answer gave it (paid or not), apart from the
// reason; a refusal stores the officer's reason alone, an approval none (not
// an earlier refusal's, nor one typed and given up); each opening shows what
// the case holds: the penalty beside the reason box, the reason an officer
// gave in it. A refusal needs a reason of the officer's: the penalty remark
// is none. A penalty answered unpaid is told, with what was stored, as
// deciding nothing.
#include "DemoRoad.h"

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
    const char *held;   // the reason the case holds once the penalty is answered
};

struct RemarkCase
{
    const char *what;
    std::vector<Opening> openings;
    const char *flag;   // the case's flag at the end
    const char *reason; // and its reason
    bool paid;          // and its penalty as last answered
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
        return value("SELECT COALESCE(REASON_VERIFY, '') FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'")
            .toString();
    }
    static QString penaltyStored()
    {
        return value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString();
    }

    // The officer types FT2002 into his list, answers the penalty and decides
    // the test as the opening says. Answers what the reason box showed, the
    // reason and the penalty the case held when it showed, and the amount
    // the penalty dialog asked.
    void open(const Opening &o, QString &boxShown, QString &held, QString &penalty, QString &pending)
    {
        messages.clear();
        if (o.decision != Decision::None)
            messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        const auto answer = [&](QWidget *dialog) {
            pending = child<QLineEdit>(dialog, "txtPenaltyPending")->text();
            tick(dialog, o.paid ? "chkYes" : "chkNo");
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
            work(QStringLiteral("mnuGrntAprov"),
                 {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); }, answer, screen});
        EXPECT_EQ(opened, o.paid ? (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"})
                                 : (QStringList{"frmAprovPending", "frmFitYesNo"}))
            << shown().toStdString();
        if (!o.paid) {
            held = reasonStored();
            penalty = penaltyStored();
        }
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
        QString boxShown, held, penalty;
        open(o, boxShown, held, penalty, pending);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(pending.isEmpty());
        // The penalty is kept once, as just answered, apart from the reason.
        EXPECT_EQ(penalty, QString::fromLatin1(o.paid ? kPaid : kUnpaid).arg(pending))
            << shown().toStdString();
        EXPECT_EQ(held, QLatin1String(o.held)) << shown().toStdString();
        // The screen shows what the case holds: the penalty beside the
        // reason box, the reason given in it.
        if (o.paid) {
            EXPECT_EQ(penaltyShown, penalty.trimmed());
            EXPECT_EQ(boxShown, held);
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
    EXPECT_EQ(reasonStored(), QLatin1String(c.reason));
    EXPECT_EQ(penaltyStored(), QString::fromLatin1(c.paid ? kPaid : kUnpaid).arg(pending));
}

INSTANTIATE_TEST_SUITE_P(
    LateFitnessTest, FitnessRemarkTest,
    ::testing::Values(RemarkCase{"NoThenYesApprovedAsShown",
                                 {{false, Decision::None, "", ""}, {true, Decision::Approve, "", ""}},
                                 "Y",
                                 "",
                                 true},
                      RemarkCase{"YesLeftUndecidedThenNo",
                                 {{true, Decision::None, "", ""}, {false, Decision::None, "", ""}},
                                 "",
                                 "",
                                 false},
                      RemarkCase{"YesDisapprovedThenYesApprovedAsShown",
                                 {{true, Decision::Disapprove, "BRAKE TEST NOT DONE", ""},
                                  {true, Decision::Approve, "", "BRAKE TEST NOT DONE"}},
                                 "Y",
                                 "",
                                 true},
                      RemarkCase{"NoThenYesDisapprovedThenNo",
                                 {{false, Decision::None, "", ""},
                                  {true, Decision::Disapprove, "BRAKE TEST NOT DONE", ""},
                                  {false, Decision::None, "", "BRAKE TEST NOT DONE"}},
                                 "N",
                                 "BRAKE TEST NOT DONE",
                                 false},
                      RemarkCase{"YesDisapprovedWithoutAReasonThenApprovedAfterAReasonGivenUp",
                                 {{true, Decision::DisapproveWithoutAReason, "", ""},
                                  {true, Decision::ApproveAfterAReasonGivenUp, "ADDRESS PROOF PENDING", ""}},
                                 "Y",
                                 "",
                                 true}),
    [](const ::testing::TestParamInfo<RemarkCase> &param) { return std::string(param.param.what); });
