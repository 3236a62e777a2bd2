// The transfer fee at the counter's writer, on the demo office: one transfer
// fee for one transfer, the rest of its late fee taken once and no more than
// is owed, whatever the counters' screens showed, and the receipts of both
// cancelled in an order that leaves nothing booked for a transfer that is gone.
#include "DecisionRace.h"
#include "DemoOfficeFixture.h"
#include "common/FeeUse.h"
#include "common/ReceiptNumber.h"
#include "register/clsRegistration.h"
#include "register/fees/OtherOfficeFeeCancel.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/ServiceWriter.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <utility>
#include <vector>

namespace {

// KA01MA1003, whose transfer fee E1001 (2200) waits for its entry, priced on
// the sale date of the day it was paid: a sale sixty days before owes a late
// fee of half the fee, 1100. KA01MA1001 has no transfer waiting.
const QString kTransferCar = QStringLiteral("KA01MA1003");
const QString kFreeCar = QStringLiteral("KA01MA1001");

class TransferFeeTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        onTheTransfersDay();
    }
    // The day E1001 was paid, the cashier at his opened counter.
    void onTheTransfersDay()
    {
        paid = database
                   ->scalar(QStringLiteral("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = 'E1001' AND "
                                           "PUR_CD = 39"))
                   .toDate();
        ASSERT_TRUE(paid.isValid());
        rt::Clock::setFixed(QDateTime(paid, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
    }
    void freshOffice()
    {
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        onTheTransfersDay();
    }
    // The counter's Transfer of Ownership line as its screen priced it.
    static clsRegistrationFees::AccountPosting transferLine(const QString &vehicle, double fee, double fine,
                                                            const QDate &sold,
                                                            int purCd = TransferSaleDate::kTransfer)
    {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = vehicle;
        posting.strRcptDt = rt::formatDate(rt::Clock::today());
        posting.strUserName = QStringLiteral("CASHIER");
        posting.strPayMode = QStringLiteral("C");
        posting.lines.intFeeCodes[0] = purCd;
        posting.lines.dblFees[0] = fee;
        posting.lines.dblFines[0] = fine;
        posting.strLateFeeFrom[0] = rt::formatDate(sold);
        posting.dblCashAmt = fee + fine;
        return posting;
    }
    static QString take(const QString &vehicle, double fee, double fine, const QDate &sold,
                        int purCd = TransferSaleDate::kTransfer)
    {
        gstrUserId = QStringLiteral("CASHIER");
        return clsRegistrationFees().updateAccount(transferLine(vehicle, fee, fine, sold, purCd));
    }
    // The clerk's transfer entry of E1001, sold on the day given.
    QString enterTransfer(const QDate &sold)
    {
        gstrUserId = QStringLiteral("ADMIN");
        return ServiceWriter::enter(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer,
                                    transferEntry(sold), gstrUserId, rt::formatDate(paid), true);
    }
    // The entry and the approval of a transfer as their screens save them,
    // the sale date judged inside their transactions.
    QString enterAndJudge(const QString &receipt, const QDate &sold)
    {
        gstrUserId = QStringLiteral("ADMIN");
        return clsRegistration().UpdateTransfer(receipt, kTransferCar, TransferSaleDate::kTransfer,
                                                transferEntry(sold), gstrUserId, rt::formatDate(paid), false,
                                                {}, {}, true);
    }
    QString decide(const QString &receipt, const QDate &sold, const QString &flag)
    {
        gstrUserId = QStringLiteral("ADMIN");
        ApprovalQueue::noteShownCase(receipt, TransferSaleDate::kTransfer);
        return clsRegistration().UpdateTransfer(
            receipt, kTransferCar, TransferSaleDate::kTransfer, transferEntry(sold), gstrUserId,
            rt::formatDate(paid), true, flag,
            flag == QLatin1String("N") ? QStringLiteral("SALE CALLED OFF") : QString(), false);
    }
    QStringList transferEntry(const QDate &sold) const
    {
        QStringList entry(19);
        entry[0] = QStringLiteral("ASHOK HEGDE");
        entry[1] = QStringLiteral("V HEGDE");
        entry[2] = QStringLiteral("7 HILL ROAD");
        entry[4] = QStringLiteral("BENGALURU");
        entry[5] = QStringLiteral("560011");
        entry[11] = QStringLiteral("2");
        entry[12] = rt::formatDate(paid);
        entry[13] = rt::formatDate(sold);
        entry[15] = QStringLiteral("SALE");
        entry[16] = QStringLiteral("01-Jul-2018");
        entry[18] = QStringLiteral("1");
        return entry;
    }
    QString cancel(const QString &receipt)
    {
        gstrUserId = QStringLiteral("ADMIN");
        return clsRegistrationFees().cancelReceipt(receipt, kTransferCar, QStringLiteral("WRONG HEAD"), false,
                                                   false, rt::formatDate(paid), gstrUserId);
    }
    qint64 lateFeeTaken() const
    {
        return database
            ->scalar(QStringLiteral("SELECT COALESCE(SUM(FINE), 0) FROM ACCOUNT WHERE A_REG_NO = ? AND "
                                    "PUR_CD = 39"),
                     {kTransferCar})
            .toLongLong();
    }
    qint64 transferFees(const QString &vehicle) const
    {
        return database
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39 AND "
                                    "FEES > 0"),
                     {vehicle})
            .toLongLong();
    }

    QDate paid;
};

} // namespace

// Two counters whose screens were filled before either saved: both priced
// the rest of E1001's late fee (1100), or both the transfer fee of a car
// none of whose transfers waited. Run as two workstations, round after
// round, and in sequence: one receipt is taken, the other refused by name,
// and the money stands once.
TEST_F(TransferFeeTest, TwoCountersTakeOneTransferFeeAndTheRestOfItsLateFeeOnce)
{
    const struct
    {
        const char *name;
        const QString &vehicle;
        double fee;
        double fine;
        int soldDaysBefore;
        const char *refusal;
    } cases[] = {
        {"the rest of a waiting transfer's late fee", kTransferCar, 0, 1100, 60,
         "Nothing more is owed of the late fee of the transfer of receipt E1001 for the Sale/Auction Date "},
        {"a transfer fee where none waited", kFreeCar, 2200, 0, 0,
         "holds the transfer fee of vehicle KA01MA1001, not yet entered: no second transfer fee is taken "
         "while it waits."},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            freshOffice();
            const QDate sold = paid.addDays(-c.soldDaysBefore);
            const qint64 feesBefore = transferFees(c.vehicle);
            QStringList answers;
            if (round < 4) {
                gCnn.close(); // the workers are the only users of the file
                const QStringList args{c.vehicle, QString::number(c.fee), QString::number(c.fine),
                                       rt::formatDate(sold), paid.toString(Qt::ISODate)};
                answers = saveAtOnce(QStringLiteral("qv_transferfee_worker"), database->path(),
                                     {{QStringLiteral("CASHIER"), args}, {QStringLiteral("CASHIER"), args}});
                gCnn.open(database->connectionString(), {}, {});
            } else {
                answers << take(c.vehicle, c.fee, c.fine, sold) << take(c.vehicle, c.fee, c.fine, sold);
            }
            ASSERT_EQ(answers.size(), 2);
            const qsizetype taken = std::count_if(answers.begin(), answers.end(), [](const QString &a) {
                return !a.startsWith(QLatin1String("Error"));
            });
            EXPECT_EQ(taken, 1) << answers.join(" / ").toStdString();
            for (const QString &answer : answers) {
                if (answer.startsWith(QLatin1String("Error"))) {
                    EXPECT_TRUE(answer.contains(QLatin1String(c.refusal))) << answer.toStdString();
                }
            }
            if (c.fee > 0)
                EXPECT_EQ(transferFees(c.vehicle), feesBefore + 1);
            else
                EXPECT_EQ(lateFeeTaken(), 1100);
        }
    }
}

// While E1001 waits, for its entry and then for its approval, no second
// transfer fee of the car is taken, and the rest of its late fee no further
// than is owed: a screen priced before another counter took part of it is
// told what is still owed, and takes it once looked up again. Approved, the
// transfer no longer waits, and the car's next transfer fee is taken.
TEST_F(TransferFeeTest, ASecondTransferFeeWaitsUntilTheFirstIsDecided)
{
    const QDate sold = paid.addDays(-60);
    const QString secondFee =
        QStringLiteral("Error: Receipt E1001 of %1 holds the transfer fee of vehicle "
                       "KA01MA1003, %2: no second transfer fee is taken while it waits. "
                       "Look the vehicle up again at \"Fee - Registered Vehicles\"");
    EXPECT_TRUE(take(kTransferCar, 2200, 0, paid)
                    .startsWith(secondFee.arg(rt::formatDate(paid), QStringLiteral("not yet entered"))));
    EXPECT_EQ(transferFees(kTransferCar), 1);

    // Part of the rest, then the whole rest from a screen priced before it.
    EXPECT_FALSE(take(kTransferCar, 0, 600, sold).startsWith(QLatin1String("Error")));
    EXPECT_EQ(take(kTransferCar, 0, 1100, sold).toStdString(),
              QStringLiteral("Error: Only Rs. 500 is still owed of the late fee of the transfer of receipt "
                             "E1001 for the Sale/Auction Date %1 (late fee paid Rs. 600), not Rs. 1100: look "
                             "the vehicle up again at \"Fee - Registered Vehicles\" and take what it shows. "
                             "Nothing was saved.")
                  .arg(rt::formatDate(sold))
                  .toStdString());
    const std::optional<TransferSaleDate::PricedTransfer> lookedUp = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(lookedUp.has_value());
    EXPECT_EQ(TransferSaleDate::owed(*lookedUp, sold), 500);
    EXPECT_FALSE(take(kTransferCar, 0, 500, sold).startsWith(QLatin1String("Error")));
    EXPECT_EQ(lateFeeTaken(), 1100);

    // Entered with the sale date paid for, it waits for its approval.
    ASSERT_EQ(enterTransfer(sold), "success");
    EXPECT_TRUE(
        take(kTransferCar, 2200, 0, paid)
            .startsWith(secondFee.arg(rt::formatDate(paid), QStringLiteral("entered, not yet approved"))));
    gstrUserId = QStringLiteral("ADMIN");
    ApprovalQueue::noteShownCase(QStringLiteral("E1001"), TransferSaleDate::kTransfer);
    ASSERT_EQ(clsRegistration().UpdateTransfer(QStringLiteral("E1001"), kTransferCar,
                                               TransferSaleDate::kTransfer, transferEntry(sold), gstrUserId,
                                               rt::formatDate(paid), true, QStringLiteral("Y"), {}, false),
              "VerifySuccess");
    const QString next = take(kTransferCar, 2200, 0, paid);
    EXPECT_FALSE(next.startsWith(QLatin1String("Error"))) << next.toStdString();
    EXPECT_EQ(transferFees(kTransferCar), 2);
}

// The receipt of the rest of a transfer's late fee goes back like the
// transfer's own receipt while no entry relies on it; the transfer's receipt
// is not cancelled while that receipt stands for it (it names it: cancel it
// first), and then both are cancelled. Once the transfer is entered, the rest
// stands with it.
TEST_F(TransferFeeTest, TheRestOfALateFeeIsCancelledFirstAndThenItsTransfer)
{
    const QDate sold = paid.addDays(-60);
    const QString rest = take(kTransferCar, 0, 1100, sold);
    ASSERT_FALSE(rest.startsWith(QLatin1String("Error"))) << rest.toStdString();
    EXPECT_EQ(cancel(QStringLiteral("E1001")).toStdString(),
              QStringLiteral("Receipt No %1 holds the rest of the late fee of the transfer of this receipt: "
                             "cancel Receipt No %1 first, You can not Cancel this Receipt.")
                  .arg(rest)
                  .toStdString());
    EXPECT_EQ(cancel(rest), "success");
    EXPECT_EQ(cancel(QStringLiteral("E1001")), "success");
    EXPECT_EQ(database
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39"),
                           {kTransferCar})
                  .toLongLong(),
              0);
    EXPECT_FALSE(TransferSaleDate::waiting(kTransferCar).has_value());

    freshOffice();
    const QString relied = take(kTransferCar, 0, 1100, sold);
    ASSERT_EQ(enterTransfer(sold), "success");
    EXPECT_EQ(
        cancel(relied).toStdString(),
        "Data of Transfer of Ownership is already entered against Receipt No E1001, whose late fee this "
        "receipt pays the rest of, You can not Cancel this Receipt.");
    EXPECT_EQ(lateFeeTaken(), 1100);
}

// A sale date is entered only once the late fee due for it is paid in full,
// whatever fine the counter's lines were typed down to, the date the
// transfer's own line was priced on included: the entry is refused, naming
// what is still owed and the counter's line that takes it; once the cashier
// took it, the entry and its approval pass.
TEST_F(TransferFeeTest, ASaleDateIsEnteredOnlyOnceItsLateFeeIsPaidInFull)
{
    const QDate sold = paid.addDays(-60);
    const struct
    {
        const char *name;
        bool ownLine; // else the rest of E1001's late fee
        double typed;
    } cases[] = {
        {"the rest typed down to 1", false, 1},
        {"part of the rest", false, 600},
        {"the transfer's own line typed down to 0", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshOffice();
        QString receipt = QStringLiteral("E1001");
        if (c.ownLine) {
            ASSERT_EQ(cancel(receipt), "success");
            receipt = take(kTransferCar, 2200, c.typed, sold);
        } else {
            const QString rest = take(kTransferCar, 0, c.typed, sold);
            ASSERT_FALSE(rest.startsWith(QLatin1String("Error"))) << rest.toStdString();
        }
        ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        const QString refused = enterAndJudge(receipt, sold);
        EXPECT_TRUE(refused.contains(
            QStringLiteral(
                "(late fee paid Rs. %1). The sale date %2 owes a late fee of Rs. 1100: the cashier "
                "takes the Rs. %3 still owed at \"Fee - Registered Vehicles\" (Transfer of "
                "Ownership, with the Sale/Auction Date %2)")
                .arg(c.typed)
                .arg(rt::formatDate(sold))
                .arg(1100 - c.typed)))
            << refused.toStdString();
        EXPECT_EQ(
            database->scalar(QStringLiteral("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?"), {receipt})
                .toLongLong(),
            0);

        const QString rest = take(kTransferCar, 0, 1100 - c.typed, sold);
        ASSERT_FALSE(rest.startsWith(QLatin1String("Error"))) << rest.toStdString();
        ASSERT_EQ(enterAndJudge(receipt, sold), "success");
        EXPECT_EQ(decide(receipt, sold, QStringLiteral("Y")), "VerifySuccess");
        EXPECT_EQ(lateFeeTaken(), 1100);
    }
}

// An office whose late fee is a share the binary fractions cannot hold
// (7% of 2200 = 154): the late fee the counter took in full on the date it
// priced is the late fee due for it, and the entry and its approval pass.
TEST_F(TransferFeeTest, ALateFeeOfARateTakenInFullLetsItsSaleDateBeEntered)
{
    const QDate sold = paid.addDays(-60);
    database->exec(QStringLiteral("UPDATE PENALTY SET FINE_AMT = 7 WHERE PUR_CD = 39"));
    ASSERT_EQ(cancel(QStringLiteral("E1001")), "success");
    const QString receipt = take(kTransferCar, 2200, 154, sold);
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
    ASSERT_EQ(enterAndJudge(receipt, sold), "success");
    EXPECT_EQ(decide(receipt, sold, QStringLiteral("Y")), "VerifySuccess");
    EXPECT_EQ(lateFeeTaken(), 154);
}

// A disapproved transfer still waits, and its refusal of a second transfer
// fee says so and names the roads that lift it; the receipt disposed of at
// "Dispose/Reject Receipt", the next transfer fee is taken.
TEST_F(TransferFeeTest, ADisapprovedTransferWaitsUntilItsReceiptIsDisposedOf)
{
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), paid), "success");
    ASSERT_EQ(decide(QStringLiteral("E1001"), paid, QStringLiteral("N")), "VerifySuccess");
    const QString refused = take(kTransferCar, 2200, 0, paid);
    EXPECT_TRUE(
        refused.contains(QStringLiteral("KA01MA1003, entered and disapproved: no second transfer fee")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral(
        "A new transfer fee is taken once the transfer of receipt E1001 is corrected at \"Transaction Data "
        "Entry(New)\" and approved at \"Approval - Registration/Tax/Fitness\", or once receipt E1001 is "
        "disposed of at Registration > Administration > \"Dispose/Reject Receipt\".")))
        << refused.toStdString();
    EXPECT_EQ(transferFees(kTransferCar), 1);

    database->actAs("ADMIN", "mnuDisposeRcpt");
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(clsRegistrationFees().RejectReceiptTransactions(
                  QStringLiteral("E1001"), kTransferCar, QStringLiteral("39"),
                  QStringLiteral("SALE CALLED OFF"), gstrUserId, true),
              "success");
    const QString next = take(kTransferCar, 2200, 0, paid);
    EXPECT_FALSE(next.startsWith(QLatin1String("Error"))) << next.toStdString();
    EXPECT_EQ(transferFees(kTransferCar), 2);
}

// A transfer entered as an earlier writer stored it: with no sale date, or
// with one whose late fee is not paid. The entry's writer refuses the empty
// date inside its transaction, as the screen does; the approval refuses both,
// naming the road it offers there, and the road is walked: the entry
// disapproved and corrected, or the rest of the late fee taken at the
// counter; the approval then passes.
TEST_F(TransferFeeTest, TheApprovalRefusesASaleDateTheEntryWouldAndNamesItsRoad)
{
    const QDate sold = paid.addDays(-60);
    const QString approvalRoad =
        QStringLiteral("The officer disapproves the entry, the clerk corrects its date at \"Transaction Data "
                       "Entry(New)\" and "
                       "the officer approves it at \"Approval - Registration/Tax/Fitness\".");
    const struct
    {
        const char *name;
        QDate sold;
        QString refusal;
    } cases[] = {
        {"no sale date", QDate(),
         QStringLiteral(
             "The Sale/Auction Date of the transfer is empty or is no date: the transfer's late fee "
             "is priced on it and the register keeps it. ") +
             approvalRoad},
        {"a sale date whose late fee is owed", sold,
         QStringLiteral(
             "The sale date %1 owes a late fee of Rs. 1100: the cashier takes the Rs. 1100 still owed "
             "at \"Fee - Registered Vehicles\" (Transfer of Ownership, with the Sale/Auction Date %1) "
             "and the officer then approves the transfer with that date; or the officer disapproves "
             "the entry and the clerk corrects it at \"Transaction Data Entry(New)\" to the sale date "
             "%2, whose late fee is paid.")
             .arg(rt::formatDate(sold), rt::formatDate(paid))},
    };
    const QString receipt = QStringLiteral("E1001");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshOffice();
        if (!c.sold.isValid()) {
            EXPECT_TRUE(enterAndJudge(receipt, c.sold)
                            .startsWith(QLatin1String("The Sale/Auction Date of the transfer is empty")));
        }
        EXPECT_EQ(
            database->scalar(QStringLiteral("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?"), {receipt})
                .toLongLong(),
            0);
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(ServiceWriter::enter(receipt, kTransferCar, TransferSaleDate::kTransfer,
                                       transferEntry(c.sold), gstrUserId, rt::formatDate(paid), true),
                  "success");
        const QString refused = decide(receipt, c.sold, QStringLiteral("Y"));
        EXPECT_TRUE(refused.endsWith(c.refusal)) << refused.toStdString();
        if (c.sold.isValid()) {
            const QString rest = take(kTransferCar, 0, 1100, c.sold);
            ASSERT_FALSE(rest.startsWith(QLatin1String("Error"))) << rest.toStdString();
            EXPECT_EQ(decide(receipt, c.sold, QStringLiteral("Y")), "VerifySuccess");
        } else {
            ASSERT_EQ(decide(receipt, c.sold, QStringLiteral("N")), "VerifySuccess");
            ASSERT_EQ(enterAndJudge(receipt, paid), "success");
            EXPECT_EQ(decide(receipt, paid, QStringLiteral("Y")), "VerifySuccess");
        }
        EXPECT_EQ(
            database->scalar(QStringLiteral("SELECT SALE_DT FROM P_OWNER WHERE REGN_NO = ?"), {kTransferCar})
                .toDate(),
            c.sold.isValid() ? c.sold : paid);
    }
}

// Another office's payment of a transfer, entered under another spelling of
// its number and disapproved, still waits; disposed of under the number as
// that office gave it, its entry goes with it, it waits no more, and the
// car's next transfer fee is taken.
TEST_F(TransferFeeTest, AnotherOfficesTransferEnteredUnderAnotherSpellingIsDisposedOf)
{
    clsRegistrationFees::ManualPosting elsewhere;
    elsewhere.strVehNo = kFreeCar;
    elsewhere.strOthOffRcptNo = QStringLiteral("HSN/7");
    elsewhere.strOthOffRcptDt = rt::formatDate(paid.addDays(-2));
    elsewhere.strOthOffname = QStringLiteral("RTO HASSAN");
    elsewhere.strUserName = QStringLiteral("CASHIER");
    elsewhere.strOpDate = rt::formatDate(paid);
    elsewhere.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
    elsewhere.lines.dblFees[0] = 300;
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(clsRegistrationFees().updateManualAccount(elsewhere), "success");
    // A late fee the counter may not take is refused naming the payment as that office's number.
    const QString tooMuch = take(kFreeCar, 0, 999999, paid.addDays(-400));
    EXPECT_TRUE(
        tooMuch.contains(QLatin1String("of the late fee of the transfer of receipt HSN/7 of RTO HASSAN for")))
        << tooMuch.toStdString();
    const QString typed = QStringLiteral("hsn-7");
    gstrUserId = QStringLiteral("ADMIN");
    const QStringList entry = transferEntry(paid);
    ASSERT_EQ(ServiceWriter::enter(typed, kFreeCar, TransferSaleDate::kTransfer, entry, gstrUserId,
                                   rt::formatDate(paid), true),
              "success");
    ApprovalQueue::noteShownCase(typed, TransferSaleDate::kTransfer);
    ASSERT_EQ(clsRegistration().UpdateTransfer(typed, kFreeCar, TransferSaleDate::kTransfer, entry,
                                               gstrUserId, rt::formatDate(paid), true, QStringLiteral("N"),
                                               QStringLiteral("SALE CALLED OFF"), false),
              "VerifySuccess");
    ASSERT_TRUE(TransferSaleDate::waiting(kFreeCar).has_value());

    database->actAs("ADMIN", "mnuDisposeRcpt");
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(clsRegistrationFees().RejectReceiptTransactions(
                  QStringLiteral("HSN 007"), kFreeCar, QStringLiteral("39"),
                  QStringLiteral("SALE CALLED OFF"), gstrUserId, true),
              "success");
    EXPECT_FALSE(TransferSaleDate::waiting(kFreeCar).has_value());
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?"), {typed})
                  .toLongLong(),
              0);
    EXPECT_EQ(
        database
            ->scalar(QStringLiteral("SELECT GROUP_CONCAT(RCPT_NO || ':' || VERIFIED_FLAG) FROM VERIFY_DTLS "
                                    "WHERE REGN_NO = ? AND PUR_CD = 39"),
                     {kFreeCar})
            .toString(),
        "HSN/7:R");
    const QString next = take(kFreeCar, 2200, 0, paid);
    EXPECT_FALSE(next.startsWith(QLatin1String("Error"))) << next.toStdString();
}

namespace {

// HSN/7 of RTO HASSAN, a transfer fee, recorded for the wrong car, the rest
// of its late fee (100) taken at this office's counter for it.
class WrongCarLateFeeTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        paid =
            database->scalar("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = 'E1001' AND PUR_CD = 39").toDate();
        ASSERT_TRUE(paid.isValid());
        rt::Clock::setFixed(QDateTime(paid, QTime(12, 0)));
        TestDatabase::openCounters("CASHIER");
    }
    // The rest of the late fee, with another fee of the vehicle where one is given.
    static QString takeRest(const QString &vehicle, double fine, const QDate &sold, int otherFee = 0,
                            double otherAmount = 0)
    {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = vehicle;
        posting.strRcptDt = rt::formatDate(rt::Clock::today());
        posting.strUserName = "CASHIER";
        posting.strPayMode = "C";
        posting.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        posting.lines.dblFines[0] = fine;
        posting.strLateFeeFrom[0] = rt::formatDate(sold);
        if (otherFee) {
            posting.lines.intFeeCodes[1] = otherFee;
            posting.lines.dblFees[1] = otherAmount;
        }
        posting.dblCashAmt = fine + otherAmount;
        gstrUserId = "CASHIER";
        return clsRegistrationFees().updateAccount(posting);
    }
    QString recordHsn7(const QString &vehicle, const QDate &on, const QString &number = "HSN/7",
                       const QString &office = "RTO HASSAN") const
    {
        clsRegistrationFees::ManualPosting elsewhere;
        elsewhere.strVehNo = vehicle;
        elsewhere.strOthOffRcptNo = number;
        elsewhere.strOthOffRcptDt = rt::formatDate(paid.addDays(-2));
        elsewhere.strOthOffname = office;
        elsewhere.strUserName = "CASHIER";
        elsewhere.strOpDate = rt::formatDate(on);
        elsewhere.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        elsewhere.lines.dblFees[0] = 300;
        gstrUserId = "CASHIER";
        return clsRegistrationFees().updateManualAccount(elsewhere);
    }
    // The next day, HSN/7's fees cancelled on the cancellation screen.
    QString cancelHsn7NextDay() const
    {
        rt::Clock::setFixed(QDateTime(paid.addDays(1), QTime(12, 0)));
        TestDatabase::openCounters("CASHIER");
        database->actAs("CASHIER", "mnuRcptCancel");
        gstrUserId = "CASHIER";
        return OtherOfficeFeeCancel::cancel(OtherOfficeFeeCancel::recordedUnder("HSN/7").first(),
                                            "WRONG VEHICLE", "CASHIER");
    }
    void onDay(int days) const
    {
        rt::Clock::setFixed(QDateTime(paid.addDays(days), QTime(12, 0)));
        TestDatabase::openCounters("CASHIER");
    }
    QString cancelRecorded(const QString &vehicle, const QString &office) const
    {
        database->actAs("CASHIER", "mnuRcptCancel");
        gstrUserId = "CASHIER";
        for (const OtherOfficeFeeCancel::Recorded &recorded : OtherOfficeFeeCancel::recordedUnder("HSN/7"))
            if (recorded.vehicle == vehicle && recorded.office == office)
                return OtherOfficeFeeCancel::cancel(recorded, "WRONG VEHICLE", "CASHIER");
        return "none recorded";
    }
    qint64 lateFeeLinesPaise(const QString &vehicle) const
    {
        return qRound64(
            database
                ->scalar("SELECT COALESCE(SUM(A.FINE), 0) FROM ACCOUNT_LATE_FEE L JOIN ACCOUNT A ON "
                         "A.RECP_NO = L.RECP_NO AND A.PUR_CD = L.PUR_CD WHERE L.OF_RCPT_NO IS NOT "
                         "NULL AND A.A_REG_NO = ?",
                         {vehicle})
                .toDouble() *
            100);
    }
    QDate paid;
};

} // namespace

// Cancelled the same day, the fees are refused naming this office's receipt
// of the rest to cancel first; cancelled the next day (that receipt can no
// longer be), they go and the right car's transfer reads the late fee that
// receipt took as paid: the owner is not asked it twice.
TEST_F(WrongCarLateFeeTest, TheRestTakenHereForTheWrongCarIsCancelledFirstOrCreditedToTheNumber)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    const QString rest = takeRest("KA01MA1001", 100, sold);
    ASSERT_FALSE(rest.startsWith("Error")) << rest.toStdString();
    const qint64 owedAtFirst =
        TransferSaleDate::owedPaise(*TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001"), sold);

    database->actAs("CASHIER", "mnuRcptCancel");
    gstrUserId = "CASHIER";
    const QList<OtherOfficeFeeCancel::Recorded> sameDay = OtherOfficeFeeCancel::recordedUnder("HSN/7");
    ASSERT_EQ(sameDay.size(), 1);
    EXPECT_EQ(
        OtherOfficeFeeCancel::cancel(sameDay.first(), "WRONG VEHICLE", "CASHIER"),
        QStringLiteral("Receipt No %1 of this office took the rest of the late fee paid under Receipt No "
                       "HSN/7 of RTO HASSAN for Registration No KA01MA1001 today: cancel Receipt No %1 "
                       "first (Cancellations - Fee-Receipt), then these fees.")
            .arg(rest));

    ASSERT_EQ(cancelHsn7NextDay(), "success");
    ASSERT_EQ(recordHsn7("KA01MC2101", paid.addDays(1)), "success");
    const std::optional<TransferSaleDate::PricedTransfer> right =
        TransferSaleDate::ofReceipt("HSN/7", "KA01MC2101");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->finePaidPaise, 10000);
    EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), owedAtFirst);
}

// The same day, the right car's recording is refused naming the road in
// order (this office's receipt of the rest, then the fees), which is walked.
TEST_F(WrongCarLateFeeTest, TheSameDayRefusalOfTheRightCarNamesTheReceiptOfTheRestFirst)
{
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    const QString rest = takeRest("KA01MA1001", 100, paid.addDays(-400));
    ASSERT_FALSE(rest.startsWith("Error")) << rest.toStdString();
    const QString refused = recordHsn7("KA01MC2101", paid);
    EXPECT_TRUE(refused.contains(QStringLiteral("cancel Receipt No %1, then the fees of HSN/7 on the Receipt "
                                                "Cancellation screen today, and record it again")
                                     .arg(rest)))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains("other means")) << refused.toStdString();

    gstrUserId = "ADMIN";
    ASSERT_EQ(clsRegistrationFees().cancelReceipt(rest, "KA01MA1001", "WRONG VEHICLE", false, false,
                                                  rt::formatDate(paid), gstrUserId),
              "success");
    database->actAs("CASHIER", "mnuRcptCancel");
    gstrUserId = "CASHIER";
    ASSERT_EQ(OtherOfficeFeeCancel::cancel(OtherOfficeFeeCancel::recordedUnder("HSN/7").first(),
                                           "WRONG VEHICLE", "CASHIER"),
              "success");
    EXPECT_EQ(recordHsn7("KA01MC2101", paid), "success");
}

// HASSAN's HSN/7, typed for the car by mistake, is cancelled the same day
// and RTO MYSORE's HSN/7 recorded for it: the rest taken is MYSORE's (taken
// once, to the late fee of 150), and MYSORE's fees, cancelled the same day,
// name both receipts of the rest to cancel first; that road is walked and
// the right car owes its whole late fee.
TEST_F(WrongCarLateFeeTest, AWrongOfficeCancelledTheSameDayLeavesTheRestToTheRightOffice)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO HASSAN"), "success");
    ASSERT_EQ(recordHsn7("KA01MA1001", paid, "HSN/7", "RTO MYSORE"), "success");
    const QString first = takeRest("KA01MA1001", 100, sold);
    ASSERT_FALSE(first.startsWith("Error")) << first.toStdString();
    for (const std::optional<TransferSaleDate::PricedTransfer> &mysore :
         {TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001"), TransferSaleDate::waiting("KA01MA1001")}) {
        ASSERT_TRUE(mysore);
        EXPECT_EQ(mysore->office, "RTO MYSORE");
        EXPECT_EQ(mysore->finePaidPaise, 10000);
        EXPECT_EQ(TransferSaleDate::owedPaise(*mysore, sold), 5000);
    }
    EXPECT_TRUE(takeRest("KA01MA1001", 150, sold).startsWith("Error"));
    const QString second = takeRest("KA01MA1001", 50, sold);
    ASSERT_FALSE(second.startsWith("Error")) << second.toStdString();
    EXPECT_EQ(lateFeeLinesPaise("KA01MA1001"), 15000);

    database->actAs("CASHIER", "mnuRcptCancel");
    gstrUserId = "CASHIER";
    EXPECT_EQ(cancelRecorded("KA01MA1001", "RTO MYSORE"),
              QStringLiteral("Receipts No %1, %2 of this office took the rest of the late fee paid under "
                             "Receipt No HSN/7 of RTO MYSORE for Registration No KA01MA1001 today: cancel "
                             "Receipts No %1, %2 first (Cancellations - Fee-Receipt), then these fees.")
                  .arg(first, second));
    gstrUserId = "ADMIN";
    for (const QString &receipt : {first, second})
        ASSERT_EQ(clsRegistrationFees().cancelReceipt(receipt, "KA01MA1001", "WRONG VEHICLE", false, false,
                                                      rt::formatDate(paid), gstrUserId),
                  "success");
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO MYSORE"), "success");
    ASSERT_EQ(recordHsn7("KA01MC2101", paid, "HSN/7", "RTO MYSORE"), "success");
    const std::optional<TransferSaleDate::PricedTransfer> right =
        TransferSaleDate::ofReceipt("HSN/7", "KA01MC2101");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->finePaidPaise, 0);
    EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), 15000);
    ASSERT_FALSE(takeRest("KA01MC2101", 150, sold).startsWith("Error"));
    EXPECT_EQ(lateFeeLinesPaise("KA01MC2101"), 15000);
}

// HASSAN's HSN/7 took 100 of its rest on KA01MA1001; cancelled the next day
// and recorded again there as RTO MYSORE's, which read the 100 as paid and
// took the 50 left; the day after, MYSORE's is found to be KA01MC2101's,
// cancelled and recorded for it. Both lines follow MYSORE's payment to
// KA01MC2101, which owes nothing more of its late fee of 150 (300 sold 400
// days before): the 150 taken on KA01MA1001 is that late fee, once.
TEST_F(WrongCarLateFeeTest, TheRestMovedToTheRightOfficeFollowsItsPaymentToTheRightCar)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    const QString first = takeRest("KA01MA1001", 100, sold);
    ASSERT_FALSE(first.startsWith("Error")) << first.toStdString();
    ASSERT_EQ(cancelHsn7NextDay(), "success");
    ASSERT_EQ(recordHsn7("KA01MA1001", paid.addDays(1), "HSN/7", "RTO MYSORE"), "success");
    EXPECT_EQ(TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001")->finePaidPaise, 10000);
    const QString second = takeRest("KA01MA1001", 50, sold);
    ASSERT_FALSE(second.startsWith("Error")) << second.toStdString();

    onDay(2);
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO MYSORE"), "success");
    ASSERT_EQ(recordHsn7("KA01MC2101", paid.addDays(2), "HSN/7", "RTO MYSORE"), "success");
    for (const std::optional<TransferSaleDate::PricedTransfer> &right :
         {TransferSaleDate::ofReceipt("HSN/7", "KA01MC2101"), TransferSaleDate::waiting("KA01MC2101")}) {
        ASSERT_TRUE(right);
        EXPECT_EQ(right->office, "RTO MYSORE");
        EXPECT_EQ(TransferSaleDate::lateFeePaise("KA01MC2101", right->fee, sold, right->paidOn), 15000);
        EXPECT_EQ(right->finePaidPaise, 15000);
        EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), 0);
    }
    const QList<TransferSaleDate::RestLine> lines = TransferSaleDate::restLines("HSN/7");
    ASSERT_EQ(lines.size(), 2);
    for (const TransferSaleDate::RestLine &line : lines) {
        ASSERT_TRUE(line.owner) << line.receipt.toStdString();
        EXPECT_EQ(line.owner->office, ReceiptNumber::foldedName("RTO MYSORE"));
        EXPECT_EQ(line.owner->vehicle, "KA01MC2101");
    }
    EXPECT_TRUE(takeRest("KA01MC2101", 100, sold).startsWith("Error"));
    EXPECT_EQ(TransferSaleDate::refusal("HSN/7", "KA01MC2101", TransferSaleDate::kTransfer,
                                        rt::formatDate(sold), rt::formatDate(paid.addDays(-2))),
              QString());
    EXPECT_EQ(lateFeeLinesPaise("KA01MA1001"), 15000);
    EXPECT_EQ(lateFeeLinesPaise("KA01MC2101"), 0);
}

namespace {

// The day RTO MANDYA's recording of HSN/7 is cancelled (that of RTO MYSORE's
// made the same day being the first), and the office whose recording is
// made the day after.
struct TwoRecordingsCase
{
    int mandyaCancelled;
    const char *next;
};

class TwoRecordingsOfOneDayTest : public WrongCarLateFeeTest, public ::testing::WithParamInterface<TwoRecordingsCase>
{
};

} // namespace

// Two recordings of HSN/7 for the car made on one day and both cancelled
// (RTO MYSORE's the same day, RTO MANDYA's that day or three days later):
// the rest taken for HASSAN's goes past them, whichever came first, to the
// recording made after (RTO BELUR's, or MYSORE's made again), which reads it
// paid: the counter takes only the 50 left of the late fee of 150 (300 sold
// 400 days before).
TEST_P(TwoRecordingsOfOneDayTest, TheRestGoesToTheRecordingThatHoldsThePaymentNow)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    ASSERT_FALSE(takeRest("KA01MA1001", 100, sold).startsWith("Error"));
    onDay(1);
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO HASSAN"), "success");
    ASSERT_EQ(recordHsn7("KA01MA1001", paid.addDays(1), "HSN/7", "RTO MYSORE"), "success");
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO MYSORE"), "success");
    ASSERT_EQ(recordHsn7("KA01MA1001", paid.addDays(1), "HSN/7", "RTO MANDYA"), "success");
    EXPECT_EQ(TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001")->finePaidPaise, 10000);
    const int day = GetParam().mandyaCancelled;
    onDay(day);
    ASSERT_EQ(cancelRecorded("KA01MA1001", "RTO MANDYA"), "success");
    onDay(day + 1);
    const QString next = QLatin1String(GetParam().next);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid.addDays(day + 1), "HSN/7", next), "success");
    const std::optional<TransferSaleDate::PricedTransfer> holder = TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->office, next);
    EXPECT_EQ(holder->finePaidPaise, 10000);
    EXPECT_TRUE(takeRest("KA01MA1001", 150, sold).startsWith("Error"));
    ASSERT_FALSE(takeRest("KA01MA1001", 50, sold).startsWith("Error"));
    EXPECT_EQ(lateFeeLinesPaise("KA01MA1001"), 15000);
}

INSTANTIATE_TEST_SUITE_P(MandyasCancellationAndTheNext, TwoRecordingsOfOneDayTest,
                         ::testing::Values(TwoRecordingsCase{1, "RTO BELUR"}, TwoRecordingsCase{4, "RTO BELUR"},
                                           TwoRecordingsCase{1, "RTO MYSORE"}));

// A line of the rest an earlier release took records no payment: it is
// still credited by the payments that waited on its car under its number
// when it was taken, here HASSAN's HSN/7, recorded again for the right car
// under another spelling.
TEST_F(WrongCarLateFeeTest, ALineOfAnEarlierReleaseIsCreditedToThePaymentThatWaited)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    const QString rest = takeRest("KA01MA1001", 100, sold);
    ASSERT_FALSE(rest.startsWith("Error")) << rest.toStdString();
    gCnn.execute("UPDATE ACCOUNT_LATE_FEE SET OF_ELSEWHERE = NULL, OF_OFF_NAME = NULL WHERE RECP_NO = ?",
                 {rest});
    EXPECT_EQ(TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001")->finePaidPaise, 10000);
    ASSERT_EQ(cancelHsn7NextDay(), "success");
    ASSERT_EQ(recordHsn7("KA01MC2101", paid.addDays(1), "hsn-07", "R.T.O. Hassan"), "success");
    const std::optional<TransferSaleDate::PricedTransfer> right =
        TransferSaleDate::ofReceipt("hsn-07", "KA01MC2101");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->finePaidPaise, 10000);
    EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), 5000);
}

namespace {

// With or without a receipt of the rest alone taken before it the same day,
// which the cancellation would take.
class WrongCarHeldRestTest : public WrongCarLateFeeTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

// The receipt of the rest (or the second of two) also took a change of
// address whose entry is made against it: the cancellation does not take
// it, so neither the right car's refusal nor the fees' own names a receipt
// to cancel first (the first one cancelled would leave the fees refused the
// same day); both name the next day, which is walked, and the right car
// reads the rest taken (100) as paid.
TEST_P(WrongCarHeldRestTest, TheRestInAReceiptNotCancelledTodayLeavesTheFeesToTheNextDay)
{
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    const QString free = GetParam() ? takeRest("KA01MA1001", 50, sold) : QString();
    ASSERT_FALSE(free.startsWith("Error")) << free.toStdString();
    const double addressFee = database->scalar("SELECT A_FEES FROM ACTION WHERE A_CODE = 54").toDouble();
    const QString rest = takeRest("KA01MA1001", GetParam() ? 50 : 100, sold, 54, addressFee);
    ASSERT_FALSE(rest.startsWith("Error")) << rest.toStdString();
    FeeUse::useFee(rest, 54, "KA01MA1001");
    ASSERT_FALSE(clsRegistrationFees::usedRefusal(rest).isEmpty());

    // Asked by the cashier recording the fees, who has no right to cancel.
    const QString refused = recordHsn7("KA01MC2101", paid);
    EXPECT_TRUE(refused.contains("cancel its fees on the Receipt Cancellation screen (typed as HSN/7, from "
                                 "the next day) and record it again"))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains("Receipt No " + rest)) << refused.toStdString();
    EXPECT_FALSE(refused.contains("cancel Receipt No")) << refused.toStdString();
    EXPECT_FALSE(refused.contains("other means")) << refused.toStdString();
    database->actAs("CASHIER", "mnuRcptCancel");
    gstrUserId = "CASHIER";
    const OtherOfficeFeeCancel::Recorded hsn7 = OtherOfficeFeeCancel::recordedUnder("HSN/7").first();
    const QString screen = OtherOfficeFeeCancel::refusal(hsn7);
    EXPECT_TRUE(screen.contains(GetParam() ? "Receipts No " + free + ", " + rest + " of this office took"
                                           : "Receipt No " + rest + " of this office took"))
        << screen.toStdString();
    EXPECT_TRUE(screen.contains(GetParam() ? "and Receipt No " + rest + " is not cancelled"
                                           : QStringLiteral("and it is not cancelled")))
        << screen.toStdString();
    EXPECT_TRUE(screen.contains("these fees are cancelled from the next day")) << screen.toStdString();
    EXPECT_FALSE(screen.contains("cancel Receipt No")) << screen.toStdString();
    EXPECT_EQ(OtherOfficeFeeCancel::cancel(hsn7, "WRONG VEHICLE", "CASHIER"), screen);

    ASSERT_EQ(cancelHsn7NextDay(), "success");
    ASSERT_EQ(recordHsn7("KA01MC2101", paid.addDays(1)), "success");
    const std::optional<TransferSaleDate::PricedTransfer> right =
        TransferSaleDate::ofReceipt("HSN/7", "KA01MC2101");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->finePaidPaise, lateFeeLinesPaise("KA01MA1001"));
    EXPECT_EQ(right->finePaidPaise, 10000);
    EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), 5000);
}

INSTANTIATE_TEST_SUITE_P(OneOrTwoReceipts, WrongCarHeldRestTest, ::testing::Bool());

namespace {

// HASSAN's fees recorded again the next day (after other recordings, each
// cancelled the day after it was made) under a spelling of the number and of
// the office, for the right car or the same car: credited where they name
// HASSAN's HSN/7 as people mean it, or where they are the same car's payment
// recorded again under the office it was paid at (HASSAN's standing for no
// car), not where another office's receipt of the same number is recorded
// for another car.
struct WrongCarCreditRow
{
    const char *number;
    const char *office;
    const char *vehicle;
    bool credited;
    std::vector<std::pair<const char *, const char *>> before; // vehicle, office
};

class WrongCarCreditTest : public WrongCarLateFeeTest, public ::testing::WithParamInterface<WrongCarCreditRow>
{
};

} // namespace

TEST_P(WrongCarCreditTest, TheRestTakenHereIsCreditedToTheSameReceiptOfTheSameOfficeOnly)
{
    const WrongCarCreditRow row = GetParam();
    const QDate sold = paid.addDays(-400);
    ASSERT_EQ(recordHsn7("KA01MA1001", paid), "success");
    ASSERT_FALSE(takeRest("KA01MA1001", 100, sold).startsWith("Error"));
    const qint64 due =
        TransferSaleDate::owedPaise(*TransferSaleDate::ofReceipt("HSN/7", "KA01MA1001"), sold) + 10000;
    ASSERT_EQ(cancelHsn7NextDay(), "success");
    int days = 1;
    for (const auto &[vehicle, office] : row.before) {
        ASSERT_EQ(recordHsn7(vehicle, paid.addDays(days), "HSN/7", office), "success");
        onDay(++days);
        ASSERT_EQ(cancelRecorded(vehicle, office), "success");
    }
    ASSERT_EQ(recordHsn7(row.vehicle, paid.addDays(days), row.number, row.office), "success");
    const qint64 credit = row.credited ? 10000 : 0;
    for (const std::optional<TransferSaleDate::PricedTransfer> &right :
         {TransferSaleDate::ofReceipt(row.number, row.vehicle), TransferSaleDate::waiting(row.vehicle)}) {
        ASSERT_TRUE(right);
        EXPECT_EQ(right->finePaidPaise, credit);
        EXPECT_EQ(TransferSaleDate::owedPaise(*right, sold), due - credit);
    }
    // The counter takes what is owed and no more: the lines taken for the
    // car are the late fee once (besides the 100 taken for another office's
    // payment of the number on the wrong car).
    EXPECT_TRUE(
        takeRest(row.vehicle, static_cast<double>(due - credit + 100) / 100.0, sold).startsWith("Error"));
    ASSERT_FALSE(takeRest(row.vehicle, static_cast<double>(due - credit) / 100.0, sold).startsWith("Error"));
    EXPECT_EQ(TransferSaleDate::ofReceipt(row.number, row.vehicle)->finePaidPaise, due);
    EXPECT_EQ(lateFeeLinesPaise(row.vehicle),
              due - credit + (QLatin1String(row.vehicle) == QLatin1String("KA01MA1001") ? 10000 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, WrongCarCreditTest,
    ::testing::Values(WrongCarCreditRow{"HSN 7", "RTO HASSAN", "KA01MC2101", true, {}},
                      WrongCarCreditRow{"hsn-07", "R.T.O. Hassan", "KA01MC2101", true, {}},
                      WrongCarCreditRow{"HSN/7", "RTO MYSORE", "KA01MC2101", false, {}},
                      // The same wrong car again, after a wrong amount or name.
                      WrongCarCreditRow{"HSN 7", "RTO HASSAN", "KA01MA1001", true, {}},
                      WrongCarCreditRow{"hsn-07", "R.T.O. Hassan", "KA01MA1001", true, {}},
                      WrongCarCreditRow{"HSN 7",
                                        "RTO HASSAN",
                                        "KA01MA1001",
                                        true,
                                        {{"KA01MC2101", "RTO HASSAN"}, {"KA01MA1002", "RTO HASSAN"}}},
                      // The same car's payment recorded again under the office it
                      // was truly paid at (HASSAN's name was the mistake): the
                      // rest paid for the car is that payment's, counted once.
                      WrongCarCreditRow{"HSN/7", "RTO MYSORE", "KA01MA1001", true, {}},
                      WrongCarCreditRow{"HSN 7", "R.T.O. Mysore", "KA01MA1001", true, {}},
                      // The same car's payment recorded again under the office
                      // it was paid at, then moved to its right car: the rest
                      // goes with it there.
                      WrongCarCreditRow{
                          "HSN/7", "RTO MYSORE", "KA01MC2101", true, {{"KA01MA1001", "RTO MYSORE"}}}));

namespace {

// RTO HASSAN's receipt E1001, the number of this office's transfer receipt
// of KA01MA1003 whose rest (1100) was taken here, recorded for KA01MA1003 by
// mistake while this office's E1001 waits or after it was approved.
class WrongCarOwnNumberTest : public TransferFeeTest
{
protected:
    // HASSAN's E1001 on KA01MA1003 cancelled the same day, naming nothing
    // to cancel first, and recorded for the right car.
    void cancelHassansE1001AndRecordItForTheRightCar() const
    {
        database->actAs(QStringLiteral("CASHIER"), QStringLiteral("mnuRcptCancel"));
        gstrUserId = QStringLiteral("CASHIER");
        const QList<OtherOfficeFeeCancel::Recorded> recorded =
            OtherOfficeFeeCancel::recordedUnder(QStringLiteral("E1001"));
        ASSERT_EQ(recorded.size(), 1);
        EXPECT_EQ(OtherOfficeFeeCancel::refusal(recorded.first()), QString());
        ASSERT_EQ(OtherOfficeFeeCancel::cancel(recorded.first(), QStringLiteral("WRONG VEHICLE"),
                                               QStringLiteral("CASHIER")),
                  "success");
        ASSERT_EQ(recordE1001Elsewhere(QStringLiteral("KA01MC2101"), paid.addDays(-2), 300), "success");
    }
    // HASSAN's E1001 moved to its right car reads none of this office's
    // late fee as paid: it owes its own (150, sold 400 days before).
    void expectHassansOnTheRightCarOwesItsOwnLateFee() const
    {
        const std::optional<TransferSaleDate::PricedTransfer> right =
            TransferSaleDate::ofReceipt(QStringLiteral("E1001"), QStringLiteral("KA01MC2101"));
        ASSERT_TRUE(right);
        EXPECT_EQ(right->finePaidPaise, 0);
        EXPECT_EQ(TransferSaleDate::owedPaise(*right, paid.addDays(-400)), 15000);
    }
    // The administrator disposes of RTO HASSAN's transfer payment recorded
    // under the number at "Dispose/Reject Receipt".
    static QString disposeOfElsewhere(const QString &number)
    {
        TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuDisposeRcpt"));
        gstrUserId = QStringLiteral("ADMIN");
        return clsRegistrationFees().RejectOtherOfficePayment(number, kTransferCar, QStringLiteral("39"),
                                                              QStringLiteral("WRONG CAR"), gstrUserId);
    }
    QString recordE1001Elsewhere(const QString &vehicle, const QDate &paidThere, double fee,
                                 const QString &number = QStringLiteral("E1001")) const
    {
        clsRegistrationFees::ManualPosting elsewhere;
        elsewhere.strVehNo = vehicle;
        elsewhere.strOthOffRcptNo = number;
        elsewhere.strOthOffRcptDt = rt::formatDate(paidThere);
        elsewhere.strOthOffname = QStringLiteral("RTO HASSAN");
        elsewhere.strUserName = QStringLiteral("CASHIER");
        elsewhere.strOpDate = rt::formatDate(rt::Clock::today());
        elsewhere.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        elsewhere.lines.dblFees[0] = fee;
        gstrUserId = QStringLiteral("CASHIER");
        return clsRegistrationFees().updateManualAccount(elsewhere);
    }
    qint64 lateFeeLinesPaise(const QString &vehicle) const
    {
        return qRound64(
            database
                ->scalar(QStringLiteral("SELECT COALESCE(SUM(A.FINE), 0) FROM ACCOUNT_LATE_FEE L "
                                        "JOIN ACCOUNT A ON A.RECP_NO = L.RECP_NO AND A.PUR_CD = "
                                        "L.PUR_CD WHERE L.OF_RCPT_NO IS NOT NULL AND A.A_REG_NO = ?"),
                         {vehicle})
                .toDouble() *
            100);
    }
};

class WrongCarOwnNumberStateTest : public WrongCarOwnNumberTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

// The same day, HASSAN's fees are cancelled (this office's receipt of the
// rest and its approved entry are E1001's own, holding nothing of
// HASSAN's), recorded for the right car, which owes its whole late fee and
// takes it; this office's E1001 keeps its rest.
TEST_P(WrongCarOwnNumberStateTest, AnotherOfficesNumberOfThisOfficesReceiptIsCancelledAndOwesItsOwnLateFee)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    if (GetParam()) {
        ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
        ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    }
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(-2), 300), "success");
    ASSERT_NO_FATAL_FAILURE(cancelHassansE1001AndRecordItForTheRightCar());

    const QDate sold = paid.addDays(-400);
    const std::optional<TransferSaleDate::PricedTransfer> right =
        TransferSaleDate::ofReceipt(QStringLiteral("E1001"), QStringLiteral("KA01MC2101"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->finePaidPaise, 0);
    const qint64 due = TransferSaleDate::owedPaise(*right, sold);
    EXPECT_EQ(due, 15000);
    ASSERT_FALSE(take(QStringLiteral("KA01MC2101"), 0, static_cast<double>(due) / 100.0, sold)
                     .startsWith(QLatin1String("Error")));
    EXPECT_EQ(lateFeeLinesPaise(QStringLiteral("KA01MC2101")), due);
    const std::optional<TransferSaleDate::PricedTransfer> own =
        TransferSaleDate::ofReceipt(QStringLiteral("E1001"), kTransferCar);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->office, QString());
    EXPECT_EQ(TransferSaleDate::owedPaise(*own, soldHere), 0);
}

INSTANTIATE_TEST_SUITE_P(WaitingOrApproved, WrongCarOwnNumberStateTest, ::testing::Bool());

// HASSAN's E1001 of a later sale of KA01MA1003, recorded after this office's
// E1001 was approved: its own late fee is owed, none of this office's rest.
TEST_F(WrongCarOwnNumberTest, AnotherOfficesLaterTransferUnderTheNumberOwesItsOwnLateFee)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    rt::Clock::setFixed(QDateTime(paid.addDays(30), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(28), 2200), "success");
    const QDate sold = paid.addDays(1);
    const std::optional<TransferSaleDate::PricedTransfer> later = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->office, QStringLiteral("RTO HASSAN"));
    EXPECT_EQ(later->finePaidPaise, 0);
    const qint64 due = TransferSaleDate::owedPaise(*later, sold);
    EXPECT_GT(due, 0);
    ASSERT_FALSE(
        take(kTransferCar, 0, static_cast<double>(due) / 100.0, sold).startsWith(QLatin1String("Error")));
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000 + due);
}

// RTO HASSAN's E1001 of the car's next sale (sold the day after this
// office's E1001 of it was paid and approved) recorded a month later: its
// entry and approval judge HASSAN's transfer, paid there four weeks on, so
// its true sale date is taken once its late fee is paid, and only a sale
// after HASSAN's transfer is refused as one after the transfer. The writer
// judges it so too: its refusal, if any, is not of the sale date.
TEST_F(WrongCarOwnNumberTest, AnotherOfficesTransferBesideThisOfficesIsJudgedByItsOwnFee)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    rt::Clock::setFixed(QDateTime(paid.addDays(30), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const QDate paidThere = paid.addDays(28);
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paidThere, 2200), "success");
    const QDate sold = paid.addDays(1);
    const std::optional<TransferSaleDate::PricedTransfer> hassan = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(hassan);
    const qint64 due = TransferSaleDate::owedPaise(*hassan, sold);
    ASSERT_GT(due, 0);
    ASSERT_FALSE(
        take(kTransferCar, 0, static_cast<double>(due) / 100.0, sold).startsWith(QLatin1String("Error")));

    const std::optional<TransferSaleDate::PricedTransfer> entered =
        TransferSaleDate::ofEntry(QStringLiteral("E1001"), kTransferCar);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->office, QStringLiteral("RTO HASSAN"));
    EXPECT_EQ(entered->paidOn, paidThere);
    EXPECT_EQ(entered->finePaidPaise, due);
    for (const TransferSaleDate::Step step :
         {TransferSaleDate::Step::Entry, TransferSaleDate::Step::Approval}) {
        EXPECT_EQ(TransferSaleDate::refusal(QStringLiteral("E1001"), kTransferCar,
                                            TransferSaleDate::kTransfer, rt::formatDate(sold),
                                            rt::formatDate(paidThere), step),
                  QString());
        const QString after =
            TransferSaleDate::refusal(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer,
                                      rt::formatDate(paidThere.addDays(1)), rt::formatDate(paidThere), step);
        EXPECT_TRUE(
            after.startsWith(QStringLiteral("The date the vehicle was sold, %1, is after the date of "
                                            "its transfer, %2:")
                                 .arg(rt::formatDate(paidThere.addDays(1)), rt::formatDate(paidThere))))
            << after.toStdString();
    }
    QStringList entry = transferEntry(sold);
    entry[12] = rt::formatDate(paidThere);
    gstrUserId = QStringLiteral("ADMIN");
    const QString answer = clsRegistration().UpdateTransfer(
        QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer, entry, gstrUserId,
        rt::formatDate(rt::Clock::today()), false, {}, {}, true);
    EXPECT_FALSE(answer.contains(QStringLiteral("sold")) || answer.contains(QStringLiteral("Sale/Auction")))
        << answer.toStdString();
}

namespace {

// This office's E1001 waiting for its entry, or entered and waiting for its
// approval, when RTO HASSAN's E1001 is recorded for the same car.
class WrongCarOwnNumberStepTest : public WrongCarOwnNumberTest,
                                  public ::testing::WithParamInterface<TransferSaleDate::Step>
{
};

} // namespace

// RTO HASSAN's E1001 recorded for KA01MA1003 by mistake the day after this
// office's E1001 of it took its late fee (1100), his receipt dated that day,
// so the counter offers his first: the entry and the approval of this
// office's E1001 judge its own fee, paid in full for its sale date, and ask
// nothing more. HASSAN's, moved to the right car, reads nothing paid: the
// car's late-fee lines hold 1100 alone, none credited to HASSAN.
TEST_P(WrongCarOwnNumberStepTest, ThisOfficesWaitingTransferIsJudgedByItsOwnFeeBesideAnotherOfficesLaterDated)
{
    const bool approval = GetParam() == TransferSaleDate::Step::Approval;
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    if (approval) {
        ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    }
    rt::Clock::setFixed(QDateTime(paid.addDays(1), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(1), 300), "success");
    ASSERT_EQ(TransferSaleDate::waiting(kTransferCar)->office, QString());

    std::vector<TransferSaleDate::Step> steps{TransferSaleDate::Step::Entry};
    if (approval)
        steps.push_back(TransferSaleDate::Step::Approval);
    for (const TransferSaleDate::Step step : steps) {
        const std::optional<TransferSaleDate::PricedTransfer> judged =
            TransferSaleDate::ofEntry(QStringLiteral("E1001"), kTransferCar, step);
        ASSERT_TRUE(judged);
        EXPECT_EQ(judged->office, QString());
        EXPECT_EQ(judged->paidOn, paid);
        EXPECT_EQ(judged->finePaidPaise, 110000);
        EXPECT_EQ(TransferSaleDate::refusal(QStringLiteral("E1001"), kTransferCar,
                                            TransferSaleDate::kTransfer, rt::formatDate(soldHere),
                                            rt::formatDate(paid), step),
                  QString());
    }
    // The writers, today.
    gstrUserId = QStringLiteral("ADMIN");
    const QString today = rt::formatDate(rt::Clock::today());
    if (!approval) {
        ASSERT_EQ(clsRegistration().UpdateTransfer(QStringLiteral("E1001"), kTransferCar,
                                                   TransferSaleDate::kTransfer, transferEntry(soldHere),
                                                   gstrUserId, today, false, {}, {}, true),
                  "success");
    }
    ApprovalQueue::noteShownCase(QStringLiteral("E1001"), TransferSaleDate::kTransfer);
    ASSERT_EQ(clsRegistration().UpdateTransfer(QStringLiteral("E1001"), kTransferCar,
                                               TransferSaleDate::kTransfer, transferEntry(soldHere),
                                               gstrUserId, today, true, QStringLiteral("Y"), {}, false),
              "VerifySuccess");
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);

    ASSERT_NO_FATAL_FAILURE(cancelHassansE1001AndRecordItForTheRightCar());
    expectHassansOnTheRightCarOwesItsOwnLateFee();
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNT_LATE_FEE WHERE OF_ELSEWHERE = 1"))
                  .toLongLong(),
              0);
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);
}

// RTO HASSAN's E1001 recorded by mistake, dated the day after, for the car
// of this office's E1001 before its late fee is paid: the entry asks the
// 1100 at the fee counter, the counter offers this office's E1001 and takes
// it for it, and the entry then goes through; HASSAN's, moved to its right
// car, reads none of it.
TEST_F(WrongCarOwnNumberTest, TheRestTheEntryAsksIsTakenForThisOfficesTransferBesideAnotherOfficesLaterDated)
{
    const QDate soldHere = paid.addDays(-60);
    rt::Clock::setFixed(QDateTime(paid.addDays(1), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(1), 300), "success");
    const auto entryRefusal = [&] {
        return TransferSaleDate::refusal(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer,
                                         rt::formatDate(soldHere), rt::formatDate(paid));
    };
    EXPECT_TRUE(entryRefusal().contains(QStringLiteral("Rs. 1100 still owed at \"Fee - Registered Vehicles\"")))
        << entryRefusal().toStdString();
    const std::optional<TransferSaleDate::PricedTransfer> offered = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->office, QString());
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    EXPECT_EQ(entryRefusal(), QString());
    gstrUserId = QStringLiteral("ADMIN");
    EXPECT_EQ(clsRegistration().UpdateTransfer(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer,
                                               transferEntry(soldHere), gstrUserId,
                                               rt::formatDate(rt::Clock::today()), false, {}, {}, true),
              "success");
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);
    ASSERT_NO_FATAL_FAILURE(cancelHassansE1001AndRecordItForTheRightCar());
    expectHassansOnTheRightCarOwesItsOwnLateFee();
}

// Another transfer of the car recorded from RTO HASSAN (sold the day after
// this office's E1001 sale), as "HSN/9" or as "E 1001" (E1001 as people mean
// it), beside this office's E1001, which waits for its entry, its approval or,
// disapproved, its correction: the entry of HASSAN's owes its late fee (150),
// and its refusal names the cashier's line for that receipt, since two
// transfers wait. The cashier takes it choosing HASSAN's; it is credited to
// HASSAN's alone (E1001 keeps its 1100), and HASSAN's entry passes. A line
// priced for a transfer that no longer waits is refused.
TEST_F(WrongCarOwnNumberTest, AnotherTransfersRestBesideThisOfficesWaitingOneIsTakenForItAsTheCashierChooses)
{
    const QDate soldHere = paid.addDays(-60);
    const QDate soldThere = paid.addDays(-59);
    for (const char *number : {"HSN/9", "E 1001"})
        for (const char *state : {"entry", "approval", "correction"}) {
            SCOPED_TRACE(std::string(number) + " " + state);
            freshOffice();
            ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
            if (QLatin1String(state) != QLatin1String("entry")) {
                ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
            }
            if (QLatin1String(state) == QLatin1String("correction")) {
                ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("N")), "VerifySuccess");
            }
            const QString hassans = QLatin1String(number);
            ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid, 300, hassans), "success");
            const auto hassansEntry = [&] {
                return TransferSaleDate::refusal(hassans, kTransferCar, TransferSaleDate::kTransfer,
                                                 rt::formatDate(soldThere), rt::formatDate(paid));
            };
            const QString named = hassans + QStringLiteral(" of RTO HASSAN");
            EXPECT_TRUE(hassansEntry().contains(
                QStringLiteral("the cashier takes the Rs. 150 still owed at \"Fee - Registered Vehicles\" "
                               "(Transfer of Ownership for receipt %1, with the Sale/Auction Date %2)")
                    .arg(named, rt::formatDate(soldThere))))
                << hassansEntry().toStdString();
            const QList<TransferSaleDate::PricedTransfer> waiting =
                TransferSaleDate::allWaiting(kTransferCar);
            ASSERT_EQ(waiting.size(), 2);
            EXPECT_EQ(waiting[1].named(), named);

            clsRegistrationFees::AccountPosting gone = transferLine(kTransferCar, 0, 150, soldThere);
            gone.strRestFor = QStringLiteral("E9999");
            gstrUserId = QStringLiteral("CASHIER");
            EXPECT_EQ(
                clsRegistrationFees().updateAccount(gone),
                "Error: The rest of the late fee was priced for the transfer of receipt E9999, which no "
                "longer waits for its entry or approval: look the vehicle up again at \"Fee - Registered "
                "Vehicles\". Nothing was saved.");
            clsRegistrationFees::AccountPosting rest = transferLine(kTransferCar, 0, 150, soldThere);
            rest.strRestFor = named;
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_FALSE(clsRegistrationFees().updateAccount(rest).startsWith(QLatin1String("Error")));
            EXPECT_EQ(hassansEntry(), QString());
            EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000 + 15000);
            EXPECT_EQ(TransferSaleDate::ofReceipt(QStringLiteral("E1001"), kTransferCar)->finePaidPaise,
                      110000);
            EXPECT_EQ(TransferSaleDate::waitingNamed(kTransferCar, named)->finePaidPaise, 15000);
            ASSERT_EQ(enterAndJudge(hassans, soldThere), "success");
            // No second transfer fee of the car is taken meanwhile.
            EXPECT_TRUE(take(kTransferCar, 2200, 0, paid).startsWith(QLatin1String("Error")));
        }
}

namespace {

// HASSAN's "E 1001" beside this office's approved E1001: recorded only, or
// entered too.
class SpelledAlikeBesideApprovedTest : public WrongCarOwnNumberTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

// Another office's payment spelled alike ("E 1001") recorded for the car of
// this office's approved E1001 is disposed of at "Dispose/Reject Receipt",
// the road the counter's refusal of a second transfer fee names: this
// office's approval is not read as that payment's decision.
TEST_P(SpelledAlikeBesideApprovedTest, TheOtherOfficesPaymentIsDisposedOf)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid, 300, QStringLiteral("E 1001")), "success");
    if (GetParam()) {
        const QDate sold = paid.addDays(-59);
        ASSERT_FALSE(take(kTransferCar, 0, 150, sold).startsWith(QLatin1String("Error")));
        ASSERT_EQ(enterAndJudge(QStringLiteral("E 1001"), sold), "success");
    }
    EXPECT_TRUE(take(kTransferCar, 2200, 0, paid).contains(QStringLiteral("Dispose/Reject Receipt")));
    EXPECT_EQ(disposeOfElsewhere(QStringLiteral("E 1001")), "success");
    EXPECT_FALSE(TransferSaleDate::waiting(kTransferCar));
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(RCPT_NO || ':' || VERIFIED_FLAG), '') "
                                              "FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001'"))
                  .toString(),
              QStringLiteral("E1001:Y"))
        << "this office's approval stays";
}

INSTANTIATE_TEST_SUITE_P(RecordedOrEntered, SpelledAlikeBesideApprovedTest, ::testing::Bool());

// HASSAN's "E 1001" disposed of beside this office's E1001 entered and
// waiting for its approval: this office's entry stays and is approved.
TEST_F(WrongCarOwnNumberTest, DisposingAnotherOfficesPaymentSpelledAlikeKeepsThisOfficesWaitingEntry)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid, 300, QStringLiteral("E 1001")), "success");
    ASSERT_EQ(disposeOfElsewhere(QStringLiteral("E 1001")), "success");
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'E1001'")).toInt(),
              1);
    EXPECT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    const std::optional<TransferSaleDate::PricedTransfer> left = TransferSaleDate::waiting(kTransferCar);
    EXPECT_FALSE(left) << left->named().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EntryOrApproval, WrongCarOwnNumberStepTest,
                         ::testing::Values(TransferSaleDate::Step::Entry, TransferSaleDate::Step::Approval));

// RTO HASSAN's E1001, paid there two days before this office's E1001 but
// recorded here the day after, for the car of this office's waiting E1001:
// the counter offers this office's E1001 and the rest it takes (1100) is
// credited to it alone, so it is not asked again; HASSAN's fees are
// cancelled the same day without naming it, and on the right car owe their
// own late fee (150).
TEST_F(WrongCarOwnNumberTest, ThisOfficesWaitingTransferKeepsTheRestBesideAnotherOfficesEarlierDated)
{
    const QDate soldHere = paid.addDays(-60);
    rt::Clock::setFixed(QDateTime(paid.addDays(1), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(-2), 300), "success");
    const std::optional<TransferSaleDate::PricedTransfer> offered = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->office, QString());
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    const std::optional<TransferSaleDate::PricedTransfer> own =
        TransferSaleDate::ofReceipt(QStringLiteral("E1001"), kTransferCar);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->finePaidPaise, 110000);
    EXPECT_EQ(TransferSaleDate::owedPaise(*own, soldHere), 0);
    EXPECT_TRUE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);

    ASSERT_NO_FATAL_FAILURE(cancelHassansE1001AndRecordItForTheRightCar());
    expectHassansOnTheRightCarOwesItsOwnLateFee();
    gstrUserId = QStringLiteral("ADMIN");
    EXPECT_EQ(clsRegistration().UpdateTransfer(
                  QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer, transferEntry(soldHere),
                  gstrUserId, rt::formatDate(rt::Clock::today()), false, {}, {}, true),
              "success");
}

// RTO HASSAN's E1001 of the car's next sale recorded the day this office's
// E1001 was approved: the rest the counter takes for it is HASSAN's, taken
// once to its late fee of 150; this office's approved E1001 keeps its 1100.
TEST_F(WrongCarOwnNumberTest, AnotherOfficesTransferRecordedTheDayThisOfficesIsApprovedOwnsItsRest)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid, 300), "success");
    // HASSAN's sale follows the one approved here.
    const QDate sold = soldHere.addDays(1);
    ASSERT_FALSE(take(kTransferCar, 0, 100, sold).startsWith(QLatin1String("Error")));
    const std::optional<TransferSaleDate::PricedTransfer> hassan = TransferSaleDate::waiting(kTransferCar);
    ASSERT_TRUE(hassan);
    EXPECT_EQ(hassan->office, QStringLiteral("RTO HASSAN"));
    EXPECT_EQ(hassan->finePaidPaise, 10000);
    EXPECT_EQ(TransferSaleDate::owedPaise(*hassan, sold), 5000);
    EXPECT_TRUE(take(kTransferCar, 0, 150, sold).startsWith(QLatin1String("Error")));
    ASSERT_FALSE(take(kTransferCar, 0, 50, sold).startsWith(QLatin1String("Error")));
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000 + 15000);
    const std::optional<TransferSaleDate::PricedTransfer> own =
        TransferSaleDate::ofReceipt(QStringLiteral("E1001"), kTransferCar);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->office, QString());
    EXPECT_EQ(own->finePaidPaise, 110000);
}

// The rest taken for HASSAN's E1001 beside this office's approved E1001 is
// judged by HASSAN's transfer, which has no entry: the receipt is cancelled
// the same day, and so then are HASSAN's fees, which are recorded for the
// right car. While this office's E1001 waits for its approval, the counter
// offers it, not HASSAN's: no rest is taken for HASSAN's beside it.
TEST_P(WrongCarOwnNumberStateTest, TheRestOfAnotherOfficesNumberIsJudgedByThatOfficesTransfer)
{
    const QDate soldHere = paid.addDays(-60);
    ASSERT_FALSE(take(kTransferCar, 0, 1100, soldHere).startsWith(QLatin1String("Error")));
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), soldHere), "success");
    if (GetParam())
        ASSERT_EQ(decide(QStringLiteral("E1001"), soldHere, QStringLiteral("Y")), "VerifySuccess");
    else {
        rt::Clock::setFixed(QDateTime(paid.addDays(1), QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
    }
    const QString today = rt::formatDate(rt::Clock::today());
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, rt::Clock::today(), 300), "success");
    if (!GetParam()) {
        const std::optional<TransferSaleDate::PricedTransfer> offered = TransferSaleDate::waiting(kTransferCar);
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->office, QString());
        EXPECT_EQ(TransferSaleDate::owedPaise(*offered, soldHere), 0);
        EXPECT_TRUE(take(kTransferCar, 0, 100, paid.addDays(-400)).startsWith(QLatin1String("Error")));
        EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);
        return;
    }
    // HASSAN's sale follows the one approved here.
    const QDate sold = soldHere.addDays(1);
    const QString rest = take(kTransferCar, 0, 100, sold);
    ASSERT_FALSE(rest.startsWith(QLatin1String("Error"))) << rest.toStdString();
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000 + 10000);

    database->actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuRcptCancel"));
    gstrUserId = QStringLiteral("ADMIN");
    EXPECT_EQ(clsRegistrationFees().cancelReceipt(rest, kTransferCar, QStringLiteral("WRONG AMOUNT"), false,
                                                  false, today, gstrUserId),
              "success");
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);
    ASSERT_NO_FATAL_FAILURE(cancelHassansE1001AndRecordItForTheRightCar());
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 110000);
}

namespace {

// Two sales of KA01MA1003: this office's E1001, sold the day it was paid,
// and RTO HASSAN's HSN/9 of its next sale to RAVI KUMAR, paid there three
// days on and sold two days on, or (true) the same day as E1001's sale.
class TwoSalesTest : public WrongCarOwnNumberTest, public ::testing::WithParamInterface<bool>
{
protected:
    QDate nextSold() const { return GetParam() ? paid : paid.addDays(2); }
    void recordTheNextSale()
    {
        rt::Clock::setFixed(QDateTime(paid.addDays(5), QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid.addDays(3), 2200, QStringLiteral("HSN/9")), "success");
    }
    QStringList nextSale() const
    {
        QStringList entry = transferEntry(nextSold());
        entry[0] = QStringLiteral("RAVI KUMAR");
        entry[12] = rt::formatDate(paid.addDays(3));
        return entry;
    }
    QString nextSaleSaved(bool approval)
    {
        gstrUserId = QStringLiteral("ADMIN");
        if (approval)
            ApprovalQueue::noteShownCase(QStringLiteral("HSN/9"), TransferSaleDate::kTransfer);
        return clsRegistration().UpdateTransfer(QStringLiteral("HSN/9"), kTransferCar, TransferSaleDate::kTransfer,
                                                nextSale(), gstrUserId, rt::formatDate(rt::Clock::today()),
                                                approval, approval ? QStringLiteral("Y") : QString(), {}, !approval);
    }
    // E1001's decision on the day the clock shows.
    QString e1001Decided()
    {
        gstrUserId = QStringLiteral("ADMIN");
        ApprovalQueue::noteShownCase(QStringLiteral("E1001"), TransferSaleDate::kTransfer);
        return clsRegistration().UpdateTransfer(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer,
                                                transferEntry(paid), gstrUserId,
                                                rt::formatDate(rt::Clock::today()), true, QStringLiteral("Y"), {},
                                                false);
    }
    QString owner() const
    {
        return database->scalar(QStringLiteral("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?"), {kTransferCar})
            .toString();
    }
};

} // namespace

// Both entered: the later sale's approval waits for the earlier one (of the
// same day, the one transferred first), named with the road that lifts it;
// approved in their order the car ends with the last buyer, each sale in
// its history.
TEST_P(TwoSalesTest, TheLaterSaleIsApprovedOnlyAfterTheEarlierOne)
{
    ASSERT_EQ(enterAndJudge(QStringLiteral("E1001"), paid), "success");
    ASSERT_NO_FATAL_FAILURE(recordTheNextSale());
    ASSERT_EQ(nextSaleSaved(false), "success");
    const QString before = owner();

    const QString sameDay = GetParam() ? QStringLiteral(" and was transferred on %1, before this transfer's %2")
                                             .arg(rt::formatDate(paid), rt::formatDate(paid.addDays(3)))
                                       : QString();
    EXPECT_EQ(nextSaleSaved(true),
              QStringLiteral("The transfer of Registration No KA01MA1003 entered under receipt E1001 sold it on %1%3, "
                             "before this transfer's sale of %2: receipt E1001 is approved first at \"Approval - "
                             "Registration/Tax/Fitness\" (or, where that sale is not to be recorded, disposed of at "
                             "\"Dispose/Reject Receipt\"), then this one.")
                  .arg(rt::formatDate(paid), rt::formatDate(nextSold()), sameDay));
    EXPECT_EQ(owner(), before);

    ASSERT_EQ(e1001Decided(), "VerifySuccess");
    EXPECT_EQ(owner(), QStringLiteral("ASHOK HEGDE"));
    ASSERT_EQ(nextSaleSaved(true), "VerifySuccess");
    EXPECT_EQ(owner(), QStringLiteral("RAVI KUMAR"));
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM P_OWNER WHERE REGN_NO = ?"), {kTransferCar})
                  .toLongLong(),
              2);
}

// The later sale entered and approved before the earlier one was entered:
// the earlier sale can no longer be recorded (it would hand the car back to
// its first buyer), at its entry or its approval, and the refusal names the
// road that ends it: its receipt disposed of, the car stays with the last
// buyer.
TEST_P(TwoSalesTest, AnEarlierSaleComesTooLateOnceALaterOneIsApproved)
{
    ASSERT_NO_FATAL_FAILURE(recordTheNextSale());
    ASSERT_EQ(nextSaleSaved(false), "success");
    ASSERT_EQ(nextSaleSaved(true), "VerifySuccess");
    ASSERT_EQ(owner(), QStringLiteral("RAVI KUMAR"));

    const QString sameDay = GetParam() ? QStringLiteral(", transferred on %1 before its %2")
                                             .arg(rt::formatDate(paid), rt::formatDate(paid.addDays(3)))
                                       : QString();
    const QString tooLate =
        QStringLiteral("Registration No KA01MA1003 has passed to its present owner RAVI KUMAR by the sale of %1 "
                       "(receipt HSN/9), approved already: this transfer's sale of %2%3 was made before it and "
                       "cannot be recorded after it. The administrator, or a user given Registration > "
                       "Administration > \"Dispose/Reject Receipt\", disposes of receipt E1001 there.")
            .arg(rt::formatDate(nextSold()), rt::formatDate(paid), sameDay);
    EXPECT_EQ(enterAndJudge(QStringLiteral("E1001"), paid), tooLate);
    const QStringList entry = transferEntry(paid);
    EXPECT_EQ(TransferSaleDate::refusal(QStringLiteral("E1001"), kTransferCar, TransferSaleDate::kTransfer, entry[13],
                                        entry[12], TransferSaleDate::Step::Approval),
              tooLate);
    EXPECT_EQ(owner(), QStringLiteral("RAVI KUMAR"));
    // Nor does the counter take the rest of a late fee for it: its money
    // would be booked for a sale no screen records.
    const QDate soldEarlier = paid.addDays(-60);
    const QString rest = take(kTransferCar, 0, 1100, soldEarlier);
    EXPECT_TRUE(rest.contains(QStringLiteral("Registration No KA01MA1003 has passed to its present owner RAVI KUMAR")) &&
                rest.endsWith(QStringLiteral("Nothing was saved.")))
        << rest.toStdString();
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 0);

    database->actAs("ADMIN", "mnuDisposeRcpt");
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(clsRegistrationFees().RejectReceiptTransactions(QStringLiteral("E1001"), kTransferCar,
                                                               QStringLiteral("39"),
                                                               QStringLiteral("SALE RECORDED AFTER A LATER ONE"),
                                                               gstrUserId, true),
              "success");
    EXPECT_FALSE(TransferSaleDate::waiting(kTransferCar));
    EXPECT_EQ(owner(), QStringLiteral("RAVI KUMAR"));
}

// A transfer to the financier records no sale: the financier's auction,
// made before its own transfer was recorded, is entered after that transfer
// is approved (no earlier sale is handed back).
TEST_F(WrongCarOwnNumberTest, TheFinanciersAuctionBeforeItsTransferDayIsEntered)
{
    const QString car = QStringLiteral("KA01MA1001");
    const QString financier = take(car, 1000, 0, paid, TransferSaleDate::kTransferToFinancier);
    ASSERT_FALSE(financier.startsWith(QLatin1String("Error"))) << financier.toStdString();
    QStringList bank = transferEntry(paid);
    bank[0] = QStringLiteral("KARNATAKA BANK LTD");
    bank[13].clear();
    bank[15] = QStringLiteral("FINANCER");
    for (const bool approval : {false, true}) {
        gstrUserId = QStringLiteral("ADMIN");
        if (approval)
            ApprovalQueue::noteShownCase(financier, TransferSaleDate::kTransferToFinancier);
        ASSERT_EQ(clsRegistration().UpdateTransfer(financier, car, TransferSaleDate::kTransferToFinancier, bank,
                                                   gstrUserId, rt::formatDate(paid), approval,
                                                   approval ? QStringLiteral("Y") : QString(), {}, !approval),
                  approval ? "VerifySuccess" : "success");
    }
    rt::Clock::setFixed(QDateTime(paid.addDays(2), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const QDate auction = paid.addDays(-3);
    const QString fee = take(car, 2200, 0, auction);
    ASSERT_FALSE(fee.startsWith(QLatin1String("Error"))) << fee.toStdString();
    QStringList buyer = transferEntry(auction);
    buyer[0] = QStringLiteral("SUNIL RAO");
    buyer[12] = rt::formatDate(paid.addDays(2));
    buyer[15] = QStringLiteral("AUCTION");
    gstrUserId = QStringLiteral("ADMIN");
    EXPECT_EQ(clsRegistration().UpdateTransfer(fee, car, TransferSaleDate::kTransfer, buyer, gstrUserId,
                                               rt::formatDate(paid.addDays(2)), false, {}, {}, true),
              "success");
}

INSTANTIATE_TEST_SUITE_P(LaterDayOrSameDay, TwoSalesTest, ::testing::Bool());

// Two sales of the car waiting together, whatever their receipts' order:
// the rest of a late fee is taken for the sale whose entry asks it, as the
// cashier chooses it, and the sales are then approved in the order they were
// made, the car with the last buyer.
// - RTO HASSAN's payment of the earlier sale (paid there ten days before
//   E1001), entered and disapproved for its date, beside this office's E1001
//   of the later sale, entered too or not yet, also where HASSAN's number is
//   spelled like E1001 ("E 1001"): HASSAN's correction to its true date asks
//   Rs. 150 for HASSAN's receipt, the counter takes it for HASSAN's, and
//   HASSAN's sale is approved first; the car goes to E1001's buyer.
// - E1001's own sale the earlier (sixty days before its fee), beside
//   HASSAN's later sale (paid there five days after E1001's fee), E1001
//   entered and disapproved for its date: E1001's correction asks its rest
//   (Rs. 1100) for E1001 though HASSAN's is the latest paid; E1001 is
//   approved first and the car goes to HASSAN's buyer.
// - E1001's sale made a hundred days before its fee, not yet entered, beside
//   HASSAN's later sale entered first: E1001's entry asks its rest for
//   E1001; once taken and entered, HASSAN's approval waits for E1001's, and
//   the car goes to HASSAN's buyer.
struct TwoWaitingSales
{
    const char *name;
    const char *hassans; // HASSAN's number
    int hassanPaid;      // days from E1001's fee
    int hassanSold;      // HASSAN's sale, days from E1001's fee
    bool hassanEarlier;  // HASSAN's sale is the earlier one
    bool e1001Entered;   // E1001 entered before the rest is asked
    int e1001Sold;       // E1001's true sale, days from its fee
};

class TwoWaitingSalesTest : public WrongCarOwnNumberTest,
                            public ::testing::WithParamInterface<TwoWaitingSales>
{
};

TEST_P(TwoWaitingSalesTest, TheRestGoesToTheSaleThatAsksItAndTheSalesAreApprovedInOrder)
{
    const TwoWaitingSales c = GetParam();
    const qint64 firstSerial =
        database->scalar(QStringLiteral("SELECT OWNER_SR FROM OWNER WHERE REGN_NO = ?"), {kTransferCar}).toLongLong();
    const QString hassans = QLatin1String(c.hassans);
    const QString hassansNamed = hassans + QStringLiteral(" of RTO HASSAN");
    const QDate hassanPaid = paid.addDays(c.hassanPaid);
    const QDate hassanSold = paid.addDays(c.hassanSold);
    const QDate e1001Sold = paid.addDays(c.e1001Sold);
    rt::Clock::setFixed(QDateTime(std::max(paid, hassanPaid), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, hassanPaid, 300, hassans), "success");
    const auto sale = [&](const QString &receipt, const QDate &sold, const QDate &transferred, bool approval,
                          const char *flag, bool first) {
        QStringList entry = transferEntry(sold);
        if (receipt == hassans)
            entry[0] = QStringLiteral("RAVI KUMAR");
        entry[12] = rt::formatDate(transferred);
        gstrUserId = QStringLiteral("ADMIN");
        if (approval)
            ApprovalQueue::noteShownCase(receipt, TransferSaleDate::kTransfer);
        return clsRegistration().UpdateTransfer(
            receipt, kTransferCar, TransferSaleDate::kTransfer, entry, gstrUserId,
            rt::formatDate(rt::Clock::today()), approval, QLatin1String(flag),
            approval && QLatin1String(flag) == QLatin1String("N") ? "WRONG SALE DATE" : "", first);
    };
    const auto hassanSale = [&](const QDate &sold, bool approval, const char *flag, bool first) {
        return sale(hassans, sold, hassanPaid, approval, flag, first);
    };
    const auto e1001Sale = [&](const QDate &sold, bool approval, const char *flag, bool first) {
        return sale(QStringLiteral("E1001"), sold, paid, approval, flag, first);
    };
    // The cashier's line for the receipt he chooses: the rest the entry asks.
    const auto restTakenFor = [&](const QString &named, double fine, const QDate &sold) {
        clsRegistrationFees::AccountPosting rest = transferLine(kTransferCar, 0, fine, sold);
        rest.strRestFor = named;
        gstrUserId = QStringLiteral("CASHIER");
        return clsRegistrationFees().updateAccount(rest);
    };

    qint64 restPaise = 0;
    if (c.hassanEarlier) {
        // HASSAN's entered on the day it was paid, then disapproved for its date.
        ASSERT_EQ(hassanSale(hassanPaid, false, "", true), "success");
        if (c.e1001Entered) {
            ASSERT_EQ(e1001Sale(paid, false, "", true), "success");
        }
        ASSERT_EQ(hassanSale(hassanPaid, true, "N", false), "VerifySuccess");
        if (c.e1001Entered) {
            EXPECT_TRUE(e1001Sale(paid, true, "Y", false)
                            .contains("disapproved: receipt " + hassans +
                                      " is corrected at \"Transaction Data Entry(New)\""));
        }
        const QString refused = hassanSale(hassanSold, false, "", false);
        EXPECT_TRUE(refused.contains("(Transfer of Ownership for receipt " + hassansNamed))
            << refused.toStdString();
        // A sale after HASSAN's transfer is no sale of it: refused, naming its office.
        EXPECT_EQ(restTakenFor(hassansNamed, 150, hassanPaid.addDays(1)),
                  QStringLiteral("Error: The Sale/Auction Date %1 is after the day of the transfer of receipt %2, "
                                 "%3. Nothing was saved.")
                      .arg(rt::formatDate(hassanPaid.addDays(1)), hassansNamed, rt::formatDate(hassanPaid)));
        ASSERT_FALSE(restTakenFor(hassansNamed, 150, hassanSold).startsWith(QLatin1String("Error")));
        EXPECT_EQ(TransferSaleDate::ofReceipt(QStringLiteral("E1001"), kTransferCar)->finePaidPaise, 0);
        ASSERT_EQ(hassanSale(hassanSold, false, "", false), "success");
        ASSERT_EQ(hassanSale(hassanSold, true, "Y", false), "VerifySuccess");
        if (!c.e1001Entered) {
            ASSERT_EQ(e1001Sale(paid, false, "", true), "success");
        }
        ASSERT_EQ(e1001Sale(paid, true, "Y", false), "VerifySuccess");
    } else {
        if (c.e1001Entered) {
            ASSERT_EQ(e1001Sale(paid, false, "", true), "success");
            ASSERT_EQ(e1001Sale(paid, true, "N", false), "VerifySuccess");
        }
        ASSERT_EQ(hassanSale(hassanSold, false, "", true), "success");
        const QString refused = e1001Sale(e1001Sold, false, "", !c.e1001Entered);
        EXPECT_TRUE(refused.contains("(Transfer of Ownership for receipt E1001,")) << refused.toStdString();
        const qint64 owed =
            TransferSaleDate::owedPaise(*TransferSaleDate::ofReceipt("E1001", kTransferCar), e1001Sold);
        ASSERT_GT(owed, 0);
        ASSERT_FALSE(restTakenFor(QStringLiteral("E1001"), double(owed) / 100, e1001Sold)
                         .startsWith(QLatin1String("Error")));
        restPaise = owed;
        ASSERT_EQ(e1001Sale(e1001Sold, false, "", !c.e1001Entered), "success");
        EXPECT_TRUE(hassanSale(hassanSold, true, "Y", false).contains("receipt E1001 is approved first"));
        ASSERT_EQ(e1001Sale(e1001Sold, true, "Y", false), "VerifySuccess");
        ASSERT_EQ(hassanSale(hassanSold, true, "Y", false), "VerifySuccess");
    }
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?"), {kTransferCar})
                  .toString(),
              c.hassanEarlier ? QStringLiteral("ASHOK HEGDE") : QStringLiteral("RAVI KUMAR"));
    // The one rest line stands once, credited to the sale that asked it.
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), c.hassanEarlier ? 15000 : restPaise);
    // Each sale passed the car on from the owner the one before left it to,
    // though both were entered before either was approved: the serials
    // follow one another and the middle owner held it from the day after the
    // first owner's ownership ended.
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT OWNER_SR FROM OWNER WHERE REGN_NO = ?"), {kTransferCar})
                  .toLongLong(),
              firstSerial + 2);
    db::Recordset held = gCnn.query(QStringLiteral("SELECT OWNER_SR, OWN_FROM, OWN_UPTO FROM P_OWNER WHERE "
                                                   "REGN_NO = ? ORDER BY OWNER_SR"),
                                    {kTransferCar});
    QList<std::tuple<qint64, QDate, QDate>> owners;
    for (; !held.eof(); held.moveNext())
        owners.append({held.field(0).toLongLong(), held.field(1).toDate(), held.field(2).toDate()});
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(std::get<0>(owners[0]), firstSerial);
    EXPECT_EQ(std::get<0>(owners[1]), firstSerial + 1);
    EXPECT_EQ(std::get<1>(owners[1]), std::get<2>(owners[0]).addDays(1));
}

INSTANTIATE_TEST_SUITE_P(
    OfEitherOrder, TwoWaitingSalesTest,
    ::testing::Values(
        TwoWaitingSales{"HassanEarlierDisapprovedBesideE1001Entered", "HSN/9", -10, -70, true, true, 0},
        TwoWaitingSales{"SpelledAlikeEarlierDisapproved", "E 1001", -10, -70, true, true, 0},
        TwoWaitingSales{"HassanEarlierDisapprovedE1001NotEntered", "HSN/9", -10, -70, true, false, 0},
        TwoWaitingSales{"E1001EarlierDisapprovedBesideHassanPaidLater", "HSN/9", 5, -2, false, true, -60},
        TwoWaitingSales{"E1001EarlierNotEnteredBesideHassanEntered", "HSN/9", -10, -10, false, false, -100}),
    [](const ::testing::TestParamInfo<TwoWaitingSales> &param) { return std::string(param.param.name); });

// RTO HASSAN's payment of the car recorded under this office's own number
// E1001 beside E1001 waiting: the rest the cashier takes for HASSAN's is
// HASSAN's, and E1001, which holds no rest of its own, is cancelled on its
// day, before HASSAN's sale is entered or after; the rest line stays
// credited to HASSAN's payment, whose entry it holds.
class RestOfASpelledAlikePaymentTest : public WrongCarOwnNumberTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RestOfASpelledAlikePaymentTest, LeavesThisOfficesReceiptFreeToBeCancelled)
{
    const bool hassansEntered = GetParam();
    const QString hassans = QStringLiteral("E1001 of RTO HASSAN");
    const QDate soldThere = paid.addDays(-59);
    ASSERT_EQ(recordE1001Elsewhere(kTransferCar, paid, 300), "success");
    ASSERT_EQ(TransferSaleDate::allWaiting(kTransferCar).size(), 2);
    clsRegistrationFees::AccountPosting rest = transferLine(kTransferCar, 0, 150, soldThere);
    rest.strRestFor = hassans;
    gstrUserId = QStringLiteral("CASHIER");
    const QString restReceipt = clsRegistrationFees().updateAccount(rest);
    ASSERT_FALSE(restReceipt.startsWith(QLatin1String("Error"))) << restReceipt.toStdString();
    if (hassansEntered) {
        // The spelling that reaches HASSAN's entry while E1001 waits.
        QStringList entry = transferEntry(soldThere);
        entry[0] = QStringLiteral("RAVI KUMAR");
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(clsRegistration().UpdateTransfer(QStringLiteral("E 1001"), kTransferCar,
                                                   TransferSaleDate::kTransfer, entry, gstrUserId,
                                                   rt::formatDate(paid), false, {}, {}, true),
                  "success");
        EXPECT_TRUE(cancel(restReceipt).contains("already entered against Receipt No " + hassans));
    }

    EXPECT_EQ(cancel(QStringLiteral("E1001")), "success");
    EXPECT_EQ(TransferSaleDate::waitingNamed(kTransferCar, hassans)->finePaidPaise, 15000);
    EXPECT_EQ(lateFeeLinesPaise(kTransferCar), 15000);
}

INSTANTIATE_TEST_SUITE_P(HassansSale, RestOfASpelledAlikePaymentTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return std::string(param.param ? "Entered" : "NotEntered");
                         });
