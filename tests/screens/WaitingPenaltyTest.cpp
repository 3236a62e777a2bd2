// A step that moves the rows a late fitness penalty is read from changes what
// a test waiting for its approval is asked: the demo office's FT2002, tested
// ten days after its fitness ran out, on an office that held its penalty rows
// under the fitness purpose (11) as earlier programs made the demo, is asked
// the flat late fee alone; the step moves the rows where the approval reads
// them and names the test in the office's notes with both amounts (and the
// officer's earlier answer, where he gave one); the officer then opens it and
// is asked the penalty as it stands, less what counters took for its delay.
#include "FitnessDesks.h"

#include "common/OfficeSchema.h"
#include "common/ReceiptNumber.h"
#include "sqltexts.h"

#include <QLabel>

namespace {

struct WaitingCase
{
    const char *name;
    bool answeredBefore; // the officer opened it before the step and answered it
};

void PrintTo(const WaitingCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class WaitingPenaltyDesk : public FitnessDesks
{
protected:
    // The step that moves the penalty rows (nothing when it is not built in).
    static const dbtexts::Migration *penaltyStep()
    {
        const auto found = std::find_if(dbtexts::migrations().begin(), dbtexts::migrations().end(),
                                        [](const dbtexts::Migration &m) {
                                            return QLatin1String(m.name).startsWith(QLatin1String("0089_"));
                                        });
        return found == dbtexts::migrations().end() ? nullptr : &*found;
    }
    // Runs the step: the line it names the one waiting test it changes with
    // (empty when it names none, or more than one).
    static QString stepsLine()
    {
        const dbtexts::Migration *step = penaltyStep();
        EXPECT_NE(step, nullptr);
        if (step == nullptr) {
            return {};
        }
        const QStringList notes = OfficeSchema::runMigration(gCnn, *step);
        EXPECT_EQ(notes.size(), 2) << notes.join('\n').toStdString();
        return notes.size() == 2 ? notes.value(1) : QString();
    }

    // The officer opens FT2002 from his list and answers the penalty not paid
    // (no counter receipt holds it), which leaves the case undecided (the
    // test opens and is closed undecided): the amount the dialog asked.
    QString openAndAnswerNotPaid()
    {
        QString pending;
        messages.clear();
        EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                       {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); },
                        [&pending](QWidget *dialog) {
                            pending = child<QLineEdit>(dialog, "txtPenaltyPending")->text();
                            tick(dialog, "chkNo");
                            click(dialog, "cmdOk");
                        },
                        [](QWidget *) {}}),
                  (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"}))
            << shown().toStdString();
        return pending;
    }
};

class WaitingPenaltyTest : public WaitingPenaltyDesk, public ::testing::WithParamInterface<WaitingCase>
{
};

TEST_P(WaitingPenaltyTest, TheStepNamesTheTestWithBothAmountsAndTheApprovalAsksThePenaltyAsItStands)
{
    const WaitingCase &c = GetParam();
    // The office as earlier programs made the demo: its penalty rows under 11.
    gCnn.execute(QStringLiteral("UPDATE PENALTY SET PUR_CD = 11 WHERE PUR_CD = 0"));
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    if (c.answeredBefore) {
        EXPECT_EQ(openAndAnswerNotPaid(), "50") << "the flat late fee alone";
    }

    const dbtexts::Migration *step = penaltyStep();
    ASSERT_NE(step, nullptr);
    const QStringList notes = OfficeSchema::runMigration(gCnn, *step);
    QString expected = QStringLiteral(
        "- Receipt No FT2002, Registration No KA01  2002, tested 10 days after its fitness ran out: its "
        "approval asked a penalty of Rs.50 and asks Rs.150 now (Rs.50 and Rs.150, less the late fee of Rs.0 "
        "its receipt took)");
    if (c.answeredBefore)
        expected += QStringLiteral(
            "; the officer answered it at an earlier opening: \"Pending Penalty of Rs 50/- Not "
            "Paid\"");
    EXPECT_EQ(notes.size(), 2) << notes.join('\n').toStdString();
    EXPECT_EQ(notes.value(1), expected + QLatin1Char('.')) << notes.join('\n').toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM PENALTY WHERE PUR_CD = 11"), 0);
    // Run again, the step moves and names nothing.
    EXPECT_EQ(OfficeSchema::runMigration(gCnn, *step), QStringList{});

    // The officer, told, opens the test: asked the penalty as it stands.
    EXPECT_EQ(openAndAnswerNotPaid(), "150");
    EXPECT_EQ(value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'").toString(),
              "Pending Penalty of Rs 150/- Not Paid  ");
}

INSTANTIATE_TEST_SUITE_P(FT2002, WaitingPenaltyTest,
                         ::testing::Values(WaitingCase{"AnsweredBeforeTheStep", true},
                                           WaitingCase{"NotOpenedBeforeTheStep", false}),
                         [](const ::testing::TestParamInfo<WaitingCase> &row) {
                             return std::string(row.param.name);
                         });

// FT2002's penalty asked before the step (the flat late fee, 50) is taken at
// the counter; the step then names what the approval asks now: the penalty
// of its delay less what the counter took for it (150 - 50), not the whole
// penalty as if nothing had been paid; and the officer is asked that.
TEST_F(WaitingPenaltyDesk, TheStepCountsWhatCountersTookForTheDelay)
{
    openTheOffice();
    gCnn.execute(QStringLiteral("UPDATE PENALTY SET PUR_CD = 11 WHERE PUR_CD = 0"));
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    ASSERT_EQ(openAndAnswerNotPaid(), "50");
    logOff();
    const FeeTaken penalty = takeFitnessFee(QStringLiteral("KA01"), QStringLiteral("2002"));
    ASSERT_FALSE(penalty.receipt.isEmpty()) << penalty.told.join('\n').toStdString();
    EXPECT_EQ(penalty.fee.toDouble(), 0);
    EXPECT_EQ(penalty.fine.toDouble(), 50);

    EXPECT_EQ(
        stepsLine(),
        QStringLiteral("- Receipt No FT2002, Registration No KA01  2002, tested 10 days after its fitness "
                       "ran out: its approval asked a penalty of Rs.0 and asks Rs.100 now (Rs.50 and "
                       "Rs.150, less the late fee of Rs.0 its receipt took and Rs.50 counters took "
                       "besides for the same delay); the officer answered it at an earlier opening: "
                       "\"Paid Penalty Rs 50/-\"."));

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    EXPECT_EQ(openAndAnswerNotPaid(), "100");
}

// RTO HASSAN's payment for the cab KA01TX2003, recorded under F2002 too (the
// number of this office's fitness fee of KA01MB2002, whose test is
// approved), and the cab's test under it waits for approval here, tested
// twenty days after its fitness ran out: the step names this office's
// waiting test FT2002 alone, not the cab's test as if KA01MB2002's fee and
// late fee had paid it.
class WaitingPenaltyBesideAnotherOffice : public WaitingPenaltyDesk
{
};

TEST_F(WaitingPenaltyBesideAnotherOffice, TheStepNamesThisOfficesTestOfTheNumberAlone)
{
    gCnn.execute(QStringLiteral("UPDATE PENALTY SET PUR_CD = 11 WHERE PUR_CD = 0"));
    gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = date('now', '-40 days') WHERE REGN_NO = "
                                "'KA01TX2003'"));
    gCnn.execute(
        QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                       "OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, FLAG, OFF_RCPT_FOLDED) VALUES (?, "
                       "?, 'KA01TX2003', 'RTO HASSAN', 'F2002', date('now', '-25 days'), 600, 0, 0, 1, ?)"),
        {gstrStateCd, gintRtoCd, ReceiptNumber::folded(QStringLiteral("F2002"))});
    gCnn.execute(
        QStringLiteral("INSERT INTO TEMP_APROVE_FITNESS (STATE_CD, RTO_CD, F_REG_NO, FEE_RCPT_NO, "
                       "FIT_CHK_DT, FIT_RESULT, VH_CLASS) SELECT STATE_CD, RTO_CD, REGN_NO, 'F2002', "
                       "date('now', '-20 days'), 'P', VH_CLASS FROM OWNER WHERE REGN_NO = "
                       "'KA01TX2003'"));
    gCnn.execute(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) VALUES "
                                "(?, ?, 'F2002', 'KA01TX2003', 11)"),
                 {gstrStateCd, gintRtoCd});

    EXPECT_EQ(
        stepsLine(),
        QStringLiteral("- Receipt No FT2002, Registration No KA01  2002, tested 10 days after its fitness "
                       "ran out: its approval asked a penalty of Rs.50 and asks Rs.150 now (Rs.50 and "
                       "Rs.150, less the late fee of Rs.0 its receipt took)."));
}
