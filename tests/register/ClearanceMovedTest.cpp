// An approval that starts a vehicle's road tax afresh (a conversion, an
// alteration) moves every clearance of the vehicle to history: one given
// after the officer opened the case is named to him, and a collection saved
// at the same moment from a screen filled before the approval is refused.
#include "RegisterWritersFixture.h"

#include "fitness/clsFitness.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/TaxLedgerSql.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");

// The officer OFFICER approves conversions (49) and alterations (55), the
// clerk CLERK enters them, the cashier CASH1 collects road tax from a book
// of his own at the tax counter. Each car (class 7, quarterly tax) has paid
// its road tax up to 30-Jun-2024 and waits for the approval of its
// conversion or alteration, entered on its fee receipt.
class ClearanceMovedTest : public RegisterWritersTest
{
protected:
    void SetUp() override
    {
        RegisterWritersTest::SetUp();
        database->exec(
            "UPDATE USR_PERMISSIONS SET PUR_CD = '11,15,19,49,55,88' WHERE USER_ID = 'OFFICER' AND "
            "INTERNAL_NAME = 'mnuGrntAprov'");
        database->exec(
            "INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
            "ISSUE_DT) VALUES ('KA', 1, 'T', 1, 1, 999, 'CASH1', '2024-04-01')");
        // The officer's own book takes the services' fees.
        database->exec("UPDATE RCPTNO_MAST SET U_NO = 999 WHERE USER_ID = 'OFFICER'");
        // The class the conversion makes of the car.
        TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {51});
    }

    // The car, paid up to 30-Jun-2024, its service (49 or 55) entered by the
    // clerk on the fee receipt it paid: that receipt.
    QString waitingCar(const QString &number, int purCd)
    {
        addOwner(number, {{"REGN_DT", QDate(2020, 1, 15)},
                          {"VH_CLASS", 7},
                          {"VCH_CATG", "LMV"},
                          {"TAX_OPT", "Q"},
                          {"PVT_COM", "PV"},
                          {"HYPO_CD", "N"}});
        EXPECT_FALSE(collectTax(number, "Q", "01-Apr-2024", "30-Jun-2024", 500, "CASH1", kToday).isEmpty());
        const QString receipt = payFees(number, {{purCd, 100}}, "OFFICER");
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(purCd == 49 ? conversion(receipt, number, false) : alteration(receipt, number, false),
                  "success");
        gstrUserId = QStringLiteral("OFFICER");
        return receipt;
    }
    // The clerk's entry (decision false) or the officer's approval of the
    // conversion to class 51 on quarterly tax, as the screens hand them over.
    static QString conversion(const QString &receipt, const QString &number, bool decision)
    {
        return clsRegistration().UpdateConversion(
            receipt, number, gstrUserId, kToday, 51, "MMV",
            rt::formatDate(clsRegistration::conversionValidity(number, 51, rt::Clock::today()).proposed()),
            "Q", decision, decision ? "Y" : QString(), {}, !decision);
    }
    // The same of an alteration to class 51.
    static QString alteration(const QString &receipt, const QString &number, bool decision)
    {
        QStringList particulars(22);
        particulars[15] = QStringLiteral("51");
        particulars[18] = QStringLiteral("MMV");
        return clsFitness().UpdateAlteration(receipt, number, particulars, QStringList(4), QStringList(4),
                                             QStringList(10), gstrUserId, kToday, decision,
                                             decision ? "Y" : QString(), {}, !decision);
    }
    // The car's clearances as they stand (TAX_CLEAR or its history), "from..to receipt".
    QStringList clearances(const QString &table, const QString &number)
    {
        QStringList found;
        for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT CLEAR_FR, CLEAR_TO, TCR_NO FROM %1 WHERE "
                                                          "REGN_NO = ? ORDER BY CLEAR_FR")
                                               .arg(table),
                                           {number});
             !rs.eof(); rs.moveNext())
            found << rt::formatDate(rs.field("CLEAR_FR").toDate()) + ".." +
                         rt::formatDate(rs.field("CLEAR_TO").toDate()) + " " + rs.text("TCR_NO").trimmed();
        return found;
    }
};

// What the officer is told of a clearance the approval moved that was given
// after his screen opened the case.
QString movedNotice(const QString &receipt, const QString &service)
{
    return QStringLiteral(
               "The road tax clearance of receipt %1 (01-Jul-2024 to 30-Sep-2024), given after this "
               "case was opened, is moved to history by this %2: the road tax starts afresh on "
               "15-Jun-2024.")
        .arg(receipt, service);
}

// Every approval that starts the tax afresh names the receipt and period of a
// clearance it moved that was given after the case was opened, and only such
// a clearance.
TEST_F(ClearanceMovedTest, AnApprovalThatMovesAClearanceGivenSinceTheCaseWasOpenedNamesIt)
{
    const struct
    {
        int purCd;
        const char *service;
        std::function<QString(const QString &, const QString &, bool)> write;
    } services[] = {{49, "conversion", conversion}, {55, "alteration", alteration}};
    int n = 0;
    for (const auto &s : services) {
        SCOPED_TRACE(s.service);
        // Paid at the counter after the officer opened the case: named.
        const QString paidSince = QStringLiteral("KA01TR%1").arg(++n, 4, 10, QLatin1Char('0'));
        const QString receipt = waitingCar(paidSince, s.purCd);
        const QString paidBefore = clearances("TAX_CLEAR", paidSince).value(0).section(' ', 1);
        ApprovalQueue::noteShownCase(receipt, s.purCd);
        const QString next = collectTax(paidSince, "Q", "01-Jul-2024", "30-Sep-2024", 500, "CASH1", kToday);
        ASSERT_FALSE(next.isEmpty());
        gstrUserId = QStringLiteral("OFFICER");
        const QString answer = s.write(receipt, paidSince, true);
        EXPECT_EQ(answer, "VerifySuccess\n" + movedNotice(next, s.service));
        EXPECT_EQ(TaxStartsAfresh::noticeOf(answer), movedNotice(next, s.service));
        EXPECT_EQ(
            clearances("TAX_CLEAR_HIST", paidSince),
            (QStringList{"01-Apr-2024..30-Jun-2024 " + paidBefore, "01-Jul-2024..30-Sep-2024 " + next}));
        EXPECT_EQ(TaxPaidUpTo::of(paidSince), QDate(2024, 6, 14));

        // Paid before the case was opened: the approval has nothing more to tell.
        const QString paidEarlier = QStringLiteral("KA01TR%1").arg(++n, 4, 10, QLatin1Char('0'));
        const QString earlier = waitingCar(paidEarlier, s.purCd);
        ASSERT_FALSE(
            collectTax(paidEarlier, "Q", "01-Jul-2024", "30-Sep-2024", 500, "CASH1", kToday).isEmpty());
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(earlier, s.purCd);
        const QString plain = s.write(earlier, paidEarlier, true);
        EXPECT_EQ(plain, "VerifySuccess");
        EXPECT_TRUE(TaxStartsAfresh::noticeOf(plain).isEmpty());
        EXPECT_EQ(clearances("TAX_CLEAR_HIST", paidEarlier).size(), 2);
    }
}

// The cashier saves a car's next quarter from a screen filled before the
// officer approves its conversion, at the same moment as he approves it, on
// two workstations, round after round: the two never both act on what the
// other changed. Either the quarter is booked first and the approval moves
// it, telling the officer so, or the approval comes first and the collection
// is refused as looked up before the tax changed; the car then reads paid up
// to the day before the approval, its new class's tax owed from that day.
TEST_F(ClearanceMovedTest, ACollectionAndAConversionsApprovalAtOnceNeverBothActOnStaleState)
{
    constexpr int kRounds = 16;
    QStringList cars;
    for (int i = 1; i <= kRounds; ++i) {
        cars << QStringLiteral("KA01TR%1").arg(i, 4, 10, QLatin1Char('0'));
        waitingCar(cars.last(), 49);
    }
    // Both workstations work on the day's open counters.
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuTaxCalc")});
    gCnn.close(); // the workers are the only users of the file
    QTemporaryDir folder;
    const auto start = [&](const QString &user, const QString &role) {
        auto worker = std::make_unique<QProcess>();
        worker->start(testBinaryDir() + QStringLiteral("/qv_taxrace_worker"),
                      {database->path(), user, folder.path(), role, cars.join(',')});
        return worker;
    };
    const std::unique_ptr<QProcess> cashier = start("CASH1", "collect");
    const std::unique_ptr<QProcess> officer = start("OFFICER", "approve");
    const auto answers = [](QProcess &worker) {
        EXPECT_TRUE(worker.waitForFinished(120000));
        EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
        QStringList lines = QString::fromUtf8(worker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (QString &line : lines)
            line = line.section('\t', 1);
        return lines;
    };
    const QStringList collected = answers(*cashier);
    const QStringList approved = answers(*officer);
    gCnn.open(database->connectionString(), {}, {});
    ASSERT_EQ(collected.size(), kRounds);
    ASSERT_EQ(approved.size(), kRounds);

    int bookedFirst = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = cars[i];
        SCOPED_TRACE((car + ": " + collected[i] + " / " + approved[i]).toStdString());
        ASSERT_TRUE(approved[i].startsWith("VerifySuccess"));
        const QStringList receipts =
            collected[i].startsWith("Error") ? QStringList() : tax::parseReceiptList(collected[i]);
        if (!receipts.isEmpty()) {
            // The quarter first, then the approval, which told the officer it moved it.
            ++bookedFirst;
            EXPECT_EQ(approved[i],
                      "VerifySuccess | " + movedNotice(receipts.first().trimmed(), "conversion"));
            EXPECT_TRUE(clearances("TAX_CLEAR_HIST", car)
                            .contains("01-Jul-2024..30-Sep-2024 " + receipts.first().trimmed()));
        } else {
            // The approval first: the collection is refused as looked up before it, nothing booked.
            EXPECT_EQ(tax::refusalMessage(collected[i]),
                      "The road tax of Registration No " + car +
                          " has changed since it was looked up (its clearances). Nothing was saved: look the "
                          "vehicle up again.");
            EXPECT_EQ(approved[i], "VerifySuccess");
            EXPECT_EQ(
                count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-07-01'", {car}),
                0);
        }
        // Either way the new class's tax is owed from the day of the approval.
        EXPECT_EQ(clearances("TAX_CLEAR", car),
                  QStringList{"14-Jun-2024..14-Jun-2024 " + database
                                                                ->scalar("SELECT RECP_NO FROM ACCOUNT WHERE "
                                                                         "A_REG_NO = ? AND PUR_CD = 49",
                                                                         {car})
                                                                .toString()});
        EXPECT_EQ(TaxPaidUpTo::of(car), QDate(2024, 6, 14));
    }
    // Which came first is the machine's: both orders are lawful.
    RecordProperty("BookedBeforeTheApproval", bookedFirst);
}

} // namespace
