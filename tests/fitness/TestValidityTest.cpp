// A fitness test is stored as what it is: a pass valid up to a real day after
// its test day, or a failure valid for none; a decision approves only a pass
// that gives the vehicle its validity.
#include "FitnessFixture.h"
#include "WriterInputs.h"

#include "register/queue/ApprovalQueue.h"

#include <functional>

namespace {

using EntryWriter = std::function<QString(clsFitness &, const FitnessInspection &)>;

struct EntryCase
{
    const char *name;
    const char *id;
    EntryWriter write;
};

// Names the writer in the test's listing instead of the case's bytes.
void PrintTo(const EntryCase &c, std::ostream *out)
{
    *out << c.name;
}

class TestValidityTest : public FitnessTest, public ::testing::WithParamInterface<EntryCase>
{
};

// Every writer that enters a test refuses a result other than P or F, a pass
// without a validity after its test day, a date no date box takes, a test
// day before its fee receipt and a test time that is no time of day, with
// every table unchanged; a pass is stored
// only with the validity its test day gives: the day + 29 days, or, tested
// before the fitness it follows ran out, that validity + 29 days (a year's
// validity, or a day either side, refused naming the one it takes).
TEST_P(TestValidityTest, AnEntryStoresAPassOnlyWithItsValidity)
{
    const EntryCase &writer = GetParam();
    const auto entered = [&](void (*set)(FitnessInspection &, const QString &)) {
        return [this, set, &writer](const QString &value) {
            FitnessInspection f = inspection();
            set(f, value);
            return writer.write(fitness, f);
        };
    };
    const auto validity = entered([](FitnessInspection &f, const QString &v) { f.strFitValidity = v; });
    const auto result = entered([](FitnessInspection &f, const QString &v) { f.strFitResult = v; });
    const auto testDay = entered([](FitnessInspection &f, const QString &v) { f.strFitChkDt = v; });
    const auto pucc = entered([](FitnessInspection &f, const QString &v) { f.strPUCCVal = v; });
    const auto testTime = entered([](FitnessInspection &f, const QString &v) { f.strFitChkTim = v; });
    for (const writerinputs::BadValue &bad : writerinputs::passValiditiesWithoutAValidity(QDate(2024, 6, 15)))
        writerinputs::expectRefusedUnchanged(writer.name, bad.value, validity, bad.named);
    for (const writerinputs::BadValue &bad : writerinputs::fitnessResultsNeitherPassNorFail())
        writerinputs::expectRefusedUnchanged(writer.name, bad.value, result, bad.named);
    for (const writerinputs::BadValue &bad : writerinputs::datesOutsideTheOffice())
        writerinputs::expectRefusedUnchanged(writer.name, bad.value, testDay, bad.named);
    writerinputs::expectRefusedUnchanged(writer.name, "31-Feb-2024", pucc, "is not a date");
    for (const writerinputs::BadValue &bad : writerinputs::testTimesNotATimeOfDay())
        writerinputs::expectRefusedUnchanged(writer.name, bad.value, testTime, bad.named);
    // F001 was taken on 15-Jun-2024: the test it pays is made on or after it.
    writerinputs::expectRefusedUnchanged(
        writer.name, "14-Jun-2024", testDay,
        "Fitness test date cannot be less than RECEIPT date.\n\nReceipt F001 "
        "of KA01AB1234 was taken on 15-Jun-2024");

    // KA01AB1234's fitness ran out on 01-Mar-2024: tested on 15-Jun-2024.
    for (const char *other : {"14-Jun-2025", "13-Jul-2024", "15-Jul-2024"})
        writerinputs::expectRefusedUnchanged(
            writer.name, QLatin1String(other), validity,
            QStringLiteral("is valid up to 14-Jul-2024 (its test day + 29 days), not ") +
                QLatin1String(other));
    // Fit up to 01-Aug-2024, it was tested before that ran out.
    database->exec(QStringLiteral("UPDATE OWNER SET FIT_DT = '2024-08-01'"));
    writerinputs::expectRefusedUnchanged(writer.name, "14-Jul-2024", validity,
                                         "is valid up to 30-Aug-2024 (tested before its fitness valid up to "
                                         "01-Aug-2024 ran out: that day + 29 days), not 14-Jul-2024");
    ASSERT_EQ(validity("30-Aug-2024"), "success");
    EXPECT_EQ(value("SELECT MAX(FIT_VALID_TO) FROM (SELECT FIT_VALID_TO FROM TEMP_APROVE_FITNESS UNION ALL "
                    "SELECT FIT_VALID_TO FROM FITNESS_INFO)")
                  .toString(),
              "2024-08-30");
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntryWriter, TestValidityTest,
    ::testing::Values(
        EntryCase{"the pending write", "PendingWrite",
                  [](clsFitness &c, const FitnessInspection &f) { return c.updateFitnessInfo_Temp(f); }},
        EntryCase{"the direct write", "DirectWrite",
                  [](clsFitness &c, const FitnessInspection &f) { return c.updateFitnessInfo(f); }},
        EntryCase{"the earlier writer", "EarlierWriter",
                  [](clsFitness &c, const FitnessInspection &f) {
                      return c.updateFitnessInfoOld(true, f, true, false, false, {});
                  }},
        EntryCase{"the backlog writer", "BacklogWriter",
                  [](clsFitness &c, const FitnessInspection &f) { return c.updateFitnessBacklog(f); }}),
    [](const ::testing::TestParamInfo<EntryCase> &entry) { return std::string(entry.param.id); });

using TestDecisionTest = FitnessTest;

// A failed test leaves the register's validity as it was: the text that
// stood for "none" is no validity.
TEST_F(TestDecisionTest, AFailedTestGivesTheVehicleNoValidity)
{
    FitnessInspection f = inspection();
    f.strFitResult = QStringLiteral("F");
    f.strFitValidity = QStringLiteral("14-Jul-2024");
    ASSERT_EQ(fitness.updateFitnessInfo(f), QStringLiteral("success"));
    EXPECT_TRUE(value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE FEE_RCPT_NO = 'F001'").isNull());
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01AB1234'").toString(), "2024-03-01");
}

// A pass stored without its validity (as an earlier release stored one) is
// not approved, pending or live: the approval would answer "Verified" and
// leave the vehicle unfit. Its disapproval is still recorded.
TEST_F(TestDecisionTest, APassWithoutItsValidityIsNotApproved)
{
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(inspection()), QStringLiteral("success"));
    database->exec(QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET FIT_VALID_TO = NULL"));
    ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
    FitnessInspection shown = inspection();
    shown.strFitValidity.clear();
    writerinputs::expectRefusedUnchanged(
        "the approval of a pending pass without its validity", {},
        [&](const QString &) {
            return fitness.updateFitnessInfoVerify_Temp(QStringLiteral("KA01AB1234"), QStringLiteral("F001"),
                                                        true, {}, QStringLiteral("OFFICER"), shown,
                                                        QStringLiteral("15-Jun-2024"));
        },
        "is not a pass with its validity after the test day; it cannot be approved");
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01AB1234'").toString(), "2024-03-01");

    // The same test written live.
    database->exec(QStringLiteral("DELETE FROM TEMP_APROVE_FITNESS"));
    ASSERT_EQ(fitness.updateFitnessInfo(inspection()), QStringLiteral("success"));
    database->exec(QStringLiteral("UPDATE FITNESS_INFO SET FIT_VALID_TO = NULL"));
    const auto decide = [&](bool pass) {
        ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
        return fitness.updateFitnessInfoVerify(QStringLiteral("KA01AB1234"), QStringLiteral("F001"), pass,
                                               pass ? QString() : QStringLiteral("NO VALIDITY"),
                                               QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024"));
    };
    writerinputs::expectRefusedUnchanged(
        "the approval of a live pass without its validity", {}, [&](const QString &) { return decide(true); },
        "it cannot be approved");
    EXPECT_EQ(decide(false), QStringLiteral("Verified"));
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'F001'").toString(), "N");
}

} // namespace
