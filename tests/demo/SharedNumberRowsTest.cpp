// Another office's payment recorded under the number of this office's receipt,
// for the same vehicle: the cancellation of this office's receipt and the
// certificate of its test read only the queue rows that are their own; and
// the vehicles earlier releases stored padded are trimmed by the upgrade.
#include "FitnessDesks.h"

#include "common/OfficeSchema.h"
#include "common/ReceiptNumber.h"
#include "fitness/clsFitness.h"
#include "printing/FitnessCertificate.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "roadtax/forms/frmRoadTax.h"
#include "sqltexts.h"

#include "platform/ui/Controls.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

namespace shared_number_rows {

constexpr const char *kCab = "KA01TX2003";
constexpr const char *kHassansCar = "KA01MA1004";

class SharedNumberRows : public FitnessDesks
{
protected:
    // The logged-in officer cancels the receipt at "Receipt Cancellation", answering Yes.
    void cancelReceiptOnScreen(const QString &receipt)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        choose(QStringLiteral("mnuRcptCancel"), [&receipt](QWidget *screen) {
            type(screen, "txtRcptNo", receipt);
            auto *reason = child<QPlainTextEdit>(screen, "txtReason");
            QTest::mouseClick(reason->viewport(), Qt::LeftButton);
            QTest::keyClicks(reason, QStringLiteral("WRONG HEAD"));
            click(screen, "cmdCancel");
        });
    }
    // The administrator disposes of the other office's line of the purpose
    // at "Dispose/Reject Receipt".
    void disposeOtherOfficeLine(const QString &typed, const QString &vehicle, int purpose)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuDisposeRcpt"),
             {[&](QWidget *screen) {
                  type(screen, "txtRcptNo", typed);
                  click(screen, "cmdReject");
              },
              [&](QWidget *dispose) {
                  auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                  ASSERT_NE(list, nullptr);
                  for (int i = 0; i < list->topLevelItemCount(); ++i)
                      if (list->topLevelItem(i)->text(5).toInt() == purpose &&
                          list->topLevelItem(i)->text(1).contains(vehicle))
                          tickRow(list, i);
                  auto *why = child<QPlainTextEdit>(dispose, "txtRejectReason");
                  QTest::mouseClick(why->viewport(), Qt::LeftButton);
                  QTest::keyClicks(why, "PAID IN ERROR");
                  click(dispose, "cmdReject");
              }});
    }
    // The cashier collects the vehicle's road tax on the Tax screen: the receipt.
    QString collectTaxOnScreen(const QString &series, const QString &digits)
    {
        QString receipt;
        messages.clear();
        atTheTaxCounter(series, digits, [&](frmRoadTax *tax) { receipt = collectInCash(tax); });
        return receipt;
    }
    // RTO HASSAN's payment A1 of the purpose recorded here for the vehicle
    // (a fitness fee used by his test, a transfer fee not yet used).
    void hassansPayment(const QString &vehicle, int purpose, const QVariant &padded = {})
    {
        const QDate paidOn = made.addDays(-3);
        gCnn.execute(QStringLiteral(
                         "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                         "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, FLAG, "
                         "OFF_RCPT_FOLDED) VALUES (?, ?, ?, 'RTO HASSAN', 'A1', ?, 'CASHIER', ?, 600, 0, ?, "
                         "?, ?)"),
                     {gstrStateCd, gintRtoCd, padded.isNull() ? vehicle : padded, paidOn, paidOn, purpose,
                      purpose == 0 ? QVariant(1) : QVariant(), ReceiptNumber::folded(QStringLiteral("A1"))});
    }
    // HASSAN's fitness test of the vehicle under A1, waiting (flag null) or decided.
    void hassansTest(const QString &vehicle, const QVariant &flag)
    {
        hassansPayment(vehicle, 0);
        const QString table =
            flag.isNull() ? QStringLiteral("TEMP_APROVE_FITNESS") : QStringLiteral("FITNESS_INFO");
        gCnn.execute(
            QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, "
                           "FIT_VALID_TO, FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, 'P', ?, 'A1', "
                           "'CLERK', ?)")
                .arg(table),
            {gstrStateCd, gintRtoCd, vehicle, made, made.addYears(1).addDays(-1), made});
        queueRow(vehicle, 11, flag);
    }
    void queueRow(const QString &vehicle, int purpose, const QVariant &flag)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, "
                           "VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON) VALUES (?, ?, 'A1', ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, vehicle, purpose, flag,
             flag.isNull() ? QVariant() : QVariant(QStringLiteral("OFFICER")),
             flag.isNull() ? QVariant() : QVariant(made)});
    }
    // This office's fitness fee receipt A1 of the cab.
    void ownFitnessFee()
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, VH_CLASS, FEES, FINE, "
                           "RECP_NO, RECP_DT, DEAL_CD, FEE_VALID_UPTO) SELECT ?, ?, REGN_NO, VH_CLASS, "
                           "600, 0, 'A1', ?, 'CASHIER', ? FROM OWNER WHERE REGN_NO = ?"),
            {gstrStateCd, gintRtoCd, made, made.addMonths(6), QLatin1String(kCab)});
    }
    static QString rowState(const char *vehicle, int purpose)
    {
        const QVariant flag =
            value(QStringLiteral("SELECT COALESCE(VERIFIED_FLAG, 'W') FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' "
                                 "AND REGN_NO = '%1' AND PUR_CD = %2")
                      .arg(QLatin1String(vehicle))
                      .arg(purpose));
        return flag.isValid() ? flag.toString() : QStringLiteral("gone");
    }
};

// RTO HASSAN's test of KA01MA1004 waits under A1 when this office takes
// KA01MC2101's fitness fee as A1. The cab's test is refused before any
// question, with what was typed kept, naming HASSAN's test and the approval
// that lifts it (no disposal: the Dispose/Reject screen does not take an
// entered payment of another office's fitness fee). The approval list opens
// HASSAN's car under A1 and approves it; then the cab's test is entered and
// approved under A1.
TEST_F(SharedNumberRows, AnotherCarsWaitingTestUnderTheNumberIsApprovedBeforeTheCabsIsEntered)
{
    openTheOffice();
    ASSERT_EQ(takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101")).receipt, "A1");
    hassansTest(QLatin1String(kHassansCar), QVariant());
    QString kept;
    const QStringList refused =
        enterTest(QStringLiteral("A1"), true, QStringLiteral("BRAKES GOOD"), nullptr, {}, &kept);
    ASSERT_EQ(refused.size(), 1) << refused.join(" | ").toStdString();
    EXPECT_TRUE(
        refused.first().startsWith(QStringLiteral("Error: Receipt A1 cannot be entered for KA01MC2101")))
        << refused.first().toStdString();
    for (const char *named : {"KA01MA1004", "RTO HASSAN's receipt A1", "Approval - Registration/Tax/Fitness"})
        EXPECT_TRUE(refused.first().contains(QLatin1String(named))) << named;
    EXPECT_FALSE(refused.first().contains(QStringLiteral("Dispose/Reject"))) << refused.first().toStdString();
    EXPECT_EQ(kept, "BRAKES GOOD");
    EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = 'KA01MC2101'"), 0);
    EXPECT_EQ(rowState("KA01MC2101", 11), "gone");

    const QStringList hassans = approveTest(QStringLiteral("A1"));
    EXPECT_EQ(rowState(kHassansCar, 11), "Y") << hassans.join(" | ").toStdString();
    EXPECT_EQ(rowState("KA01MC2101", 11), "gone");

    const QStringList entered = enterTest(QStringLiteral("A1"), true);
    EXPECT_EQ(rowState("KA01MC2101", 11), "W") << entered.join(" | ").toStdString();
    const QStringList cabs = approveTest(QStringLiteral("A1"));
    EXPECT_EQ(rowState("KA01MC2101", 11), "Y") << cabs.join(" | ").toStdString();
    EXPECT_EQ(rowState(kHassansCar, 11), "Y");
}

// This office's receipt A1 of the cab (its road tax taken on the Tax screen,
// or its fitness fee, unused) beside RTO HASSAN's payment A1 of the same cab:
// his fitness test (waiting, approved, rejected, as an earlier release left
// them) or his transfer (entered and waiting, approved, disposed of). The
// cancellation of A1 is taken and leaves HASSAN's rows as they were; his
// waiting test is then decided from the approval list.
struct SameCabCase
{
    const char *receipt; // "tax" or "fitness"
    int purpose;         // HASSAN's: 11 or 39
    const char *state;   // W, Y, R (R of a transfer: disposed of on the screen)
};

class SameCabUnderOneNumber : public SharedNumberRows, public ::testing::WithParamInterface<SameCabCase>
{
};

TEST_P(SameCabUnderOneNumber, CancellingThisOfficesReceiptLeavesTheOtherOfficesRowsOfTheSameVehicle)
{
    const SameCabCase c = GetParam();
    const QString state = QLatin1String(c.state);
    const QVariant flag = state == QLatin1String("W") ? QVariant() : QVariant(state);
    openTheOffice();
    if (c.purpose == 11) {
        hassansTest(QLatin1String(kCab), flag);
    } else {
        hassansPayment(QLatin1String(kCab), 39);
        if (state == QLatin1String("R")) {
            ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
            disposeOtherOfficeLine(QStringLiteral("A1"), QLatin1String(kCab), 39);
            logOff();
        } else {
            queueRow(QLatin1String(kCab), 39, flag);
            if (flag.isNull())
                gCnn.execute(
                    QStringLiteral("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DEAL_CD, OP_DT) VALUES "
                                   "('A1', 39, 'CLERK', ?)"),
                    {made});
        }
    }
    ASSERT_EQ(rowState(kCab, c.purpose), state);
    if (QLatin1String(c.receipt) == QLatin1String("tax")) {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        ASSERT_EQ(collectTaxOnScreen(QStringLiteral("KA01TX"), QStringLiteral("2003")), "A1")
            << shown().toStdString();
        logOff();
    } else {
        ownFitnessFee();
    }
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    cancelReceiptOnScreen(QStringLiteral("A1"));
    EXPECT_TRUE(shown().contains(QStringLiteral("Receipt number A1 has been cancelled.")))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT (SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'A1') + (SELECT COUNT(*) FROM "
                     "FITNESS_FEE WHERE RECP_NO = 'A1')"),
              0);
    EXPECT_EQ(rowState(kCab, c.purpose), state);
    if (c.purpose == 39 && flag.isNull()) {
        EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'A1' AND PUR_CD = 39"), 1);
    }
    if (c.purpose == 11 && flag.isNull()) {
        // HASSAN's waiting test is still on the approval list and is decided.
        ApprovalQueue::noteShownCase(QStringLiteral("A1"), 11);
        EXPECT_EQ(clsFitness::approveFromList(QLatin1String(kCab), QStringLiteral("A1"),
                                              QStringLiteral("OFFICER"), rt::formatDate(made)),
                  "Verified");
        EXPECT_EQ(rowState(kCab, 11), "Y");
        EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = 'KA01TX2003'"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, SameCabUnderOneNumber,
                         ::testing::Values(SameCabCase{"tax", 11, "W"}, SameCabCase{"tax", 11, "Y"},
                                           SameCabCase{"tax", 11, "R"}, SameCabCase{"tax", 39, "W"},
                                           SameCabCase{"tax", 39, "Y"}, SameCabCase{"tax", 39, "R"},
                                           SameCabCase{"fitness", 11, "W"}, SameCabCase{"fitness", 11, "Y"},
                                           SameCabCase{"fitness", 11, "R"}, SameCabCase{"fitness", 39, "W"},
                                           SameCabCase{"fitness", 39, "Y"}, SameCabCase{"fitness", 39, "R"}));

// Both tests under A1 approved (the cab's by this office's fitness fee, HASSAN's
// of his car), each 200 days late, the approval's "Not Paid" remark on one of
// the two rows: the certificate printed asks the penalty only when its own
// vehicle's row carries the remark (Yes prints the cab, No HASSAN's car).
class PenaltyOfThePrintedVehicle : public SharedNumberRows,
                                   public ::testing::WithParamInterface<std::tuple<bool, bool>>
{
};

TEST_P(PenaltyOfThePrintedVehicle, IsReadFromItsOwnQueueRow)
{
    const auto [remarkOnHassans, printCab] = GetParam();
    openTheOffice();
    // The cab's tax clear, as its certificate asks.
    ASSERT_FALSE(cabsBalancePaid().isEmpty());
    hassansTest(QLatin1String(kHassansCar), QStringLiteral("Y"));
    ownFitnessFee();
    gCnn.execute(
        QStringLiteral("INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, "
                       "FIT_VALID_TO, FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, 'P', ?, 'A1', "
                       "'CLERK', ?)"),
        {gstrStateCd, gintRtoCd, QLatin1String(kCab), made, made.addYears(1).addDays(-1), made});
    queueRow(QLatin1String(kCab), 11, QStringLiteral("Y"));
    gCnn.execute(
        QStringLiteral("UPDATE VERIFY_DTLS SET PENALTY_REMARK = ? WHERE RCPT_NO = 'A1' AND PUR_CD = 11 "
                       "AND REGN_NO = ?"),
        {FitnessFees::notPaidRemark(500), QLatin1String(remarkOnHassans ? kHassansCar : kCab)});
    for (const char *vehicle : {kCab, kHassansCar}) {
        gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                     {made.addDays(-200), QLatin1String(vehicle)});
        gCnn.execute(
            QStringLiteral("INSERT INTO FITNESS_PAST (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, "
                           "FIT_VALID_TO) VALUES (?, ?, ?, ?, 'P', ?)"),
            {gstrStateCd, gintRtoCd, QLatin1String(vehicle), made.addDays(-565), made.addDays(-200)});
    }
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    messages.answer(printCab ? ui::Answer::Yes : ui::Answer::No);
    for (int i = 0; i < 4; ++i)
        messages.answer(ui::Answer::Yes);
    QString asked;
    Print::printFitnessCert(QStringLiteral("A1"), [&asked](const QString &question, const QString &) {
        asked = question;
        return Print::PenaltyAnswer{"No", "False", ""};
    });
    EXPECT_EQ(!asked.isEmpty(), remarkOnHassans != printCab) << asked.toStdString();
    if (!asked.isEmpty()) {
        const auto owed =
            FitnessFees::latePenalty(QLatin1String(printCab ? kCab : kHassansCar), QStringLiteral("A1"));
        ASSERT_TRUE(owed.has_value());
        EXPECT_TRUE(asked.contains(QStringLiteral("Rs %1/-").arg(owed->owed()))) << asked.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(RemarkAndPrint, PenaltyOfThePrintedVehicle,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

// An office whose earlier release stored HASSAN's payment A1 of his car with a
// trailing blank, beside this office's fitness receipt A1 of the cab (HASSAN's
// test rejected, the cab's waiting): the upgrade trims the stored vehicle, and
// the receipt's readers then leave HASSAN's row out; a second run changes nothing.
TEST_F(SharedNumberRows, TheUpgradeTrimsTheVehiclesOfOtherOfficesPaymentsStoredPadded)
{
    openTheOffice();
    hassansPayment(QLatin1String(kHassansCar), 0, QStringLiteral("KA01MA1004 "));
    gCnn.execute(
        QStringLiteral("INSERT INTO OTH_OFF_PAYMENT_CANCEL SELECT OTH_OFF_PAYMENT.*, 'TWICE', ?, 'ADMIN' "
                       "FROM OTH_OFF_PAYMENT"),
        {made});
    ownFitnessFee();
    for (const auto &[vehicle, flag] : {std::pair{kHassansCar, "R"}, std::pair{kCab, ""}}) {
        gCnn.execute(
            QStringLiteral("INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, "
                           "FEE_RCPT_NO) VALUES (?, ?, ?, ?, 'P', 'A1')"),
            {gstrStateCd, gintRtoCd, QLatin1String(vehicle), made});
        queueRow(QLatin1String(vehicle), 11, *flag ? QVariant(QLatin1String(flag)) : QVariant());
    }
    const auto step = [] {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String("0130_")))
                return OfficeSchema::runMigration(gCnn, m);
        ADD_FAILURE() << "no step 0130";
        return QStringList();
    };
    step();
    EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE VEH_NO = 'KA01MA1004'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT_CANCEL WHERE VEH_NO = 'KA01MA1004'"), 1);
    const QString after = TestDatabase::everyRow();
    step();
    EXPECT_EQ(TestDatabase::everyRow(), after);

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    QStringList pending;
    for (db::Recordset rs = ApprovalQueue().getPendingTransaction(QStringLiteral("A1"), 11); !rs.eof();
         rs.moveNext())
        pending << rs.text(QStringLiteral("REGN_NO")).trimmed();
    EXPECT_EQ(pending, QStringList{QLatin1String(kCab)});
    clsFitness().updateFitnessPenalty(FitnessFees::notPaidRemark(50), QStringLiteral("A1"));
    EXPECT_EQ(
        value("SELECT GROUP_CONCAT(REGN_NO || '=' || COALESCE(PENALTY_REMARK, '-'), ',') FROM (SELECT * "
              "FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' ORDER BY REGN_NO)")
            .toString(),
        QStringLiteral("KA01MA1004=-,KA01TX2003=") + FitnessFees::notPaidRemark(50));
}

// This office's fitness fee A1 of KA01MC2101, beside RTO HASSAN's fitness
// test of the same car under his receipt A1 recorded here, made by the
// writers in the order the desks allow it: HASSAN's fee recorded, his test
// entered (failed, or passed and approved), and this office's fee taken on
// the day the car may pay one again (the failed test's receipt past its days,
// the approved validity ending within them). The cancellation of A1 on its
// day takes this office's unused fee and leaves HASSAN's payment, test and
// queue row as they were. This office's fee used by its own test, beside
// HASSAN's payment not used yet, is still refused. (HASSAN's test waiting,
// disapproved or closed beside this office's unused fee, which no counter
// lets stand together, is in the table of SameCabUnderOneNumber.)
struct BesideHassansTestCase
{
    const char *state; // HASSAN's test: F (failed), Y (approved); "own": this office's fee used by its test
    bool onScreen;     // cancelled at "Receipt Cancellation", else by its writer
};

class BesideHassansTest : public SharedNumberRows, public ::testing::WithParamInterface<BesideHassansTestCase>
{
protected:
    static constexpr const char *kCar = "KA01MC2101";
    // The car's queue row under A1: its state and decider, "" for none.
    static QString hassansRow()
    {
        return value("SELECT COALESCE(VERIFIED_FLAG, 'W') || '/' || COALESCE(VERIFIED_BY, '-') FROM "
                     "VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = 'KA01MC2101' AND PUR_CD = 11")
            .toString();
    }
    // HASSAN's test under A1, as stored: its table, result and day.
    static QString hassansTestRows()
    {
        return value(
                   "SELECT GROUP_CONCAT(T, ',') FROM (SELECT 'P:' || FIT_RESULT || ':' || FIT_CHK_DT AS T "
                   "FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = 'A1' AND F_REG_NO = 'KA01MC2101' UNION ALL "
                   "SELECT 'L:' || FIT_RESULT || ':' || FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = "
                   "'A1' AND F_REG_NO = 'KA01MC2101')")
            .toString();
    }
};

TEST_P(BesideHassansTest, ThisOfficesUnusedFeeIsCancelledAndHassansTestStays)
{
    const BesideHassansTestCase c = GetParam();
    const QString state = QLatin1String(c.state);
    const bool own = state == QLatin1String("own");
    openTheOffice();
    recordFitnessFeeOf(QLatin1String(kCar), QStringLiteral("RTO HASSAN"), QStringLiteral("A1"));
    QDate later = made.addDays(FitnessFees::kTestDays + 10);
    if (own) {
        later = made;
    } else {
        const bool passed = state == QLatin1String("Y");
        const QStringList entered = enterTest(QStringLiteral("A1"), passed);
        ASSERT_EQ(hassansTestRows().left(3), passed ? "P:P" : "P:F") << entered.join(" | ").toStdString();
        if (passed) {
            const QStringList approved = approveTest(QStringLiteral("A1"));
            ASSERT_EQ(hassansRow().left(1), "Y") << approved.join(" | ").toStdString();
            // The car is due again within the days a fee is taken before its validity ends.
            later = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate().addDays(-80);
        }
        openTheOfficeOn(later);
    }
    const FeeTaken fee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_EQ(fee.receipt, "A1") << fee.told.join(" | ").toStdString();
    if (own) {
        const QStringList entered = enterTest(QStringLiteral("A1"), true);
        ASSERT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = 'A1' AND FLAG = 1"), 1)
            << entered.join(" | ").toStdString();
    }
    const QString rowBefore = hassansRow();
    const QString testBefore = hassansTestRows();

    QString told;
    if (c.onScreen) {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        cancelReceiptOnScreen(QStringLiteral("A1"));
        told = shown();
        logOff();
    } else {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        told = clsRegistrationFees().cancelReceipt(QStringLiteral("A1"), QLatin1String(kCar),
                                                   QStringLiteral("WRONG HEAD"), false, false,
                                                   rt::formatDate(later), QStringLiteral("OFFICER"), {});
        logOff();
    }
    if (own) {
        EXPECT_TRUE(told.contains(QStringLiteral("already entered against this receipt")))
            << told.toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = 'A1'"), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'A1' AND FLAG IS NULL"),
                  1);
    } else {
        EXPECT_TRUE(told == QLatin1String("success") ||
                    told.contains(QStringLiteral("Receipt number A1 has been cancelled.")))
            << told.toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = 'A1'"), 0);
        EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE_CANCEL WHERE RECP_NO = 'A1'"), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'A1' AND FLAG = 1"), 1);
    }
    EXPECT_EQ(hassansRow(), rowBefore);
    EXPECT_EQ(hassansTestRows(), testBefore);
}

INSTANTIATE_TEST_SUITE_P(EachStateOfHassansTest, BesideHassansTest,
                         ::testing::Values(BesideHassansTestCase{"F", true},
                                           BesideHassansTestCase{"Y", false},
                                           BesideHassansTestCase{"own", false}));

// HASSAN's fitness test of KA01MC2101, his fee A1 recorded and the test
// entered by the desks, waits beside this office's fitness fee A1 of the
// same car left unused, as an earlier release let them stand together (no
// counter takes a fee while the car's test waits). The correction of his
// test and its approval use his payment, the fee the test was entered
// under: this office's A1 stays unused and is cancelled on its day, his
// approved test staying as it was.
TEST_F(BesideHassansTest, HassansWaitingTestIsApprovedOnHisPaymentAndThisOfficesFeeStaysUnused)
{
    openTheOffice();
    recordFitnessFeeOf(QLatin1String(kCar), QStringLiteral("RTO HASSAN"), QStringLiteral("A1"));
    const QStringList entered = enterTest(QStringLiteral("A1"), true);
    ASSERT_EQ(hassansRow(), "W/-") << entered.join(" | ").toStdString();
    gCnn.execute(QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, VH_CLASS, FEES, FINE, "
                                "RECP_NO, RECP_DT, DEAL_CD, FEE_VALID_UPTO) SELECT ?, ?, REGN_NO, VH_CLASS, "
                                "600, 0, 'A1', ?, 'CASHIER', ? FROM OWNER WHERE REGN_NO = ?"),
                 {gstrStateCd, gintRtoCd, made, made.addMonths(6), QLatin1String(kCar)});
    const auto ownFeeFlag = [] {
        return value("SELECT COALESCE(FLAG, 0) FROM FITNESS_FEE WHERE RECP_NO = 'A1'").toInt();
    };

    const QStringList corrected = enterTest(QStringLiteral("A1"), true, QStringLiteral("BRAKES RESET"));
    EXPECT_TRUE(corrected.join(" | ").contains(QStringLiteral("stored")))
        << corrected.join(" | ").toStdString();
    EXPECT_EQ(ownFeeFlag(), 0);
    const QStringList approved = approveTest(QStringLiteral("A1"));
    ASSERT_EQ(hassansRow(), "Y/OFFICER") << approved.join(" | ").toStdString();
    EXPECT_EQ(ownFeeFlag(), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'A1' AND FLAG = 1"), 1);

    const QString testBefore = hassansTestRows();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    cancelReceiptOnScreen(QStringLiteral("A1"));
    logOff();
    EXPECT_TRUE(shown().contains(QStringLiteral("Receipt number A1 has been cancelled.")))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE_CANCEL WHERE RECP_NO = 'A1'"), 1);
    EXPECT_EQ(hassansRow(), "Y/OFFICER");
    EXPECT_EQ(hassansTestRows(), testBefore);
}

// HASSAN's test of KA01MC2101 approved under his A1, and this office's
// fitness fee A1 of the car taken when it falls due again: the
// administrator disposes of this office's A1 at "Dispose/Reject Receipt".
// Its unused fee is disposed of, marked used; HASSAN's approved test, his
// queue row and the car's fitness validity stay as they were.
TEST_F(BesideHassansTest, DisposingThisOfficesFeeLeavesHassansApprovedTest)
{
    openTheOffice();
    recordFitnessFeeOf(QLatin1String(kCar), QStringLiteral("RTO HASSAN"), QStringLiteral("A1"));
    enterTest(QStringLiteral("A1"), true);
    const QStringList approved = approveTest(QStringLiteral("A1"));
    ASSERT_EQ(hassansRow(), "Y/OFFICER") << approved.join(" | ").toStdString();
    const QDate validTo = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate();
    openTheOfficeOn(validTo.addDays(-80));
    const FeeTaken fee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_EQ(fee.receipt, "A1") << fee.told.join(" | ").toStdString();
    const QString testBefore = hassansTestRows();

    const Disposal d = disposeOf(QStringLiteral("A1"), QStringLiteral("PAID IN ERROR"));
    EXPECT_EQ(d.disposable, QList<int>{11}) << d.told.join(" | ").toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = 'A1' AND FLAG = 1"), 1)
        << d.told.join(" | ").toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = 'KA01MC2101' AND "
                     "PUR_CD = 11 AND VERIFIED_FLAG = 'R'"),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = 'KA01MC2101' AND "
                     "PUR_CD = 11 AND VERIFIED_FLAG = 'Y' AND VERIFIED_BY = 'OFFICER'"),
              1);
    EXPECT_EQ(hassansTestRows(), testBefore);
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), validTo);
}

} // namespace shared_number_rows
