// An approval that starts a vehicle's road tax afresh (a conversion, an
// alteration) moves every clearance of the vehicle to history: one given
// after the officer opened the case is named to him, and a collection saved
// at the same moment from a screen filled before the approval is refused.
#include "RegisterWritersFixture.h"
#include "TaxFixture.h"

#include "fitness/clsFitness.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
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
    // clerk on the fee receipt it paid: that receipt. A car whose purchase
    // is known owes from its registration and pays from there; one without
    // pays from 01-Apr-2024.
    QString waitingCar(const QString &number, int purCd, const QString &mode = QStringLiteral("Q"),
                       bool purchaseKnown = false, const char *paidTo = "30-Jun-2024")
    {
        addOwner(number, {{"REGN_DT", QDate(2020, 1, 15)},
                          {"PURCHASE_DT", purchaseKnown ? QVariant(QDate(2020, 1, 15)) : QVariant()},
                          {"VH_CLASS", 7},
                          {"VCH_CATG", "LMV"},
                          {"TAX_OPT", "Q"},
                          {"PVT_COM", "PV"},
                          {"HYPO_CD", "N"}});
        EXPECT_FALSE(collectTax(number, "Q", purchaseKnown ? "15-Jan-2020" : "01-Apr-2024", paidTo, 500,
                                "CASH1", kToday)
                         .isEmpty());
        const QString receipt = payFees(number, {{purCd, 100}}, "OFFICER");
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(purCd == 49 ? conversion(receipt, number, false, mode) : alteration(receipt, number, false),
                  "success");
        gstrUserId = QStringLiteral("OFFICER");
        return receipt;
    }
    // The clerk's entry (decision false) or the officer's approval of the
    // conversion to class 51 on quarterly tax (or the tax mode entered), as
    // the screens hand them over.
    static QString conversion(const QString &receipt, const QString &number, bool decision,
                              const QString &mode = QStringLiteral("Q"))
    {
        return clsRegistration().UpdateConversion(
            receipt, number, gstrUserId, kToday, 51, "MMV",
            rt::formatDate(clsRegistration::conversionValidity(number, 51, rt::Clock::today()).proposed()),
            mode, decision, decision ? "Y" : QString(), {}, !decision);
    }
    // The exemption the officer's exemption screen saves from 01-Jul-2024,
    // with the car's tax as its look-up read it: "saved" or why it was refused.
    static QString exempt(const QString &number, const QString &seen)
    {
        QString refusal;
        return ClsTaxSlab().insertTaxExemp(number, "01-Jul-2024", QString(), "COMMISSIONER", "E1", kToday,
                                           QString(), gstrUserId, kToday, &refusal, seen) == 1
                   ? QStringLiteral("saved")
                   : refusal;
    }
    static QString changedSinceLookUp(const QString &number)
    {
        return "The road tax of Registration No " + number +
               " has changed since it was looked up (its clearances, its particulars in the register). "
               "Nothing was saved: look the vehicle up again.";
    }
    // Each car exempted from the day given, with no end, by the officer.
    void exempted(const QStringList &cars, const char *from)
    {
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuTaxExem"));
        gstrUserId = QStringLiteral("OFFICER");
        for (const QString &car : cars) {
            QString refusal;
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(car, QLatin1String(from), QString(), "COMMISSIONER", "E1",
                                                  kToday, QString(), gstrUserId, kToday, &refusal),
                      1)
                << refusal.toStdString();
        }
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
    // Two workstations acting at once on the vehicles, round by round (see
    // qv_taxrace_worker): the answers of each, in the order of the rounds.
    std::pair<QStringList, QStringList> race(const QString &userA, const QString &roleA, const QString &userB,
                                             const QString &roleB, const QStringList &itemsA,
                                             const QStringList &itemsB)
    {
        gCnn.close(); // the workers are the only users of the file
        QTemporaryDir folder;
        const auto start = [&](const QString &user, const QString &role, const QStringList &items) {
            auto worker = std::make_unique<QProcess>();
            worker->start(testBinaryDir() + QStringLiteral("/qv_taxrace_worker"),
                          {database->path(), user, folder.path(), role, items.join(',')});
            return worker;
        };
        const std::unique_ptr<QProcess> a = start(userA, roleA, itemsA);
        const std::unique_ptr<QProcess> b = start(userB, roleB, itemsB);
        const auto answers = [](QProcess &worker) {
            EXPECT_TRUE(worker.waitForFinished(120000));
            EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
            QStringList lines =
                QString::fromUtf8(worker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            for (QString &line : lines)
                line = line.section('\t', 1);
            return lines;
        };
        std::pair<QStringList, QStringList> both{answers(*a), answers(*b)};
        gCnn.open(database->connectionString(), {}, {});
        return both;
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
    } services[] = {
        {49, "conversion", [](const QString &r, const QString &v, bool d) { return conversion(r, v, d); }},
        {55, "alteration", alteration}};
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
    const auto [collected, approved] = race("CASH1", "collect", "OFFICER", "approve", cars, cars);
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
                          " has changed since it was looked up (its clearances, its particulars in the "
                          "register). Nothing was saved: look the "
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

// The officer's exemption screen looked a car up before its conversion was
// approved: the save from it is refused as looked up before the tax changed,
// nothing stored. Looked up again, a car converted to quarterly tax is
// exempted; one converted to life-time or one-time tax is taken by the
// look-up (only days before that tax may be exempted, and their end is
// typed on the screen), and its exemption from a day of that tax is refused
// by the writer, also when no screen's state is handed to it.
TEST_F(ClearanceMovedTest, AnExemptionFromAScreenFilledBeforeAConversionIsRefused)
{
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuTaxExem"));
    const struct
    {
        const char *mode;
        const char *refused; // once looked up again ("" saved)
    } cases[] = {
        {"Q", ""},
        {"L", "Tax exemption is not allowed for Life Time Paid Tax Vehicle. Its tax from 15-Jun-2024 is paid "
              "whole; only days before 15-Jun-2024, taxed as the vehicle was then, may be exempted (an "
              "exemption ending by 14-Jun-2024)."},
        {"O", "Tax exemption is not allowed for One Time Paid Tax Vehicle. Its tax from 15-Jun-2024 is paid "
              "whole; only days before 15-Jun-2024, taxed as the vehicle was then, may be exempted (an "
              "exemption ending by 14-Jun-2024)."},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString car = QStringLiteral("KA01TR%1").arg(++n, 4, 10, QLatin1Char('0'));
        const QString receipt = waitingCar(car, 49, QLatin1String(c.mode));
        // The exemption screen looks the car up; then its conversion is approved.
        const QString seen = tax::ledger::taxState(car);
        ASSERT_EQ(ClsTaxSlab::exemptionRefusal(car), "");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, 49);
        const QString approved = conversion(receipt, car, true, QLatin1String(c.mode));
        ASSERT_TRUE(approved.startsWith("VerifySuccess")) << approved.toStdString();
        EXPECT_EQ(exempt(car, seen), changedSinceLookUp(car));
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ?", {car}), 0);
        // Looked up again.
        EXPECT_EQ(ClsTaxSlab::exemptionRefusal(car), "");
        if (!*c.refused) {
            EXPECT_EQ(exempt(car, tax::ledger::taxState(car)), "saved");
            continue;
        }
        EXPECT_EQ(exempt(car, tax::ledger::taxState(car)), QLatin1String(c.refused));
        EXPECT_EQ(exempt(car, QString()), QLatin1String(c.refused));
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ?", {car}), 0);
    }
}

// The officer saves a car's exemption from a screen filled before another
// officer approves its conversion to life-time tax, at the same moment, on
// two workstations, round after round. The file notes the order in which
// the two were written: either the exemption came first, or the approval
// did and the exemption was refused as looked up before the tax changed,
// never an exemption written after the car was put on life-time tax.
TEST_F(ClearanceMovedTest, AnExemptionAndAConversionToLifeTimeTaxAtOnceNeverBothActOnStaleState)
{
    constexpr int kRounds = 16;
    QStringList cars;
    for (int i = 1; i <= kRounds; ++i) {
        cars << QStringLiteral("KA01TR%1").arg(i, 4, 10, QLatin1Char('0'));
        waitingCar(cars.last(), 49, QStringLiteral("L"));
    }
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuTaxExem"));
    database->exec("CREATE TABLE WRITTEN (N INTEGER PRIMARY KEY AUTOINCREMENT, WHAT VARCHAR(20), "
                   "REGN_NO VARCHAR(20))");
    database->exec("CREATE TRIGGER EXEMPTION_WRITTEN AFTER INSERT ON TAX_EXEM BEGIN INSERT INTO WRITTEN "
                   "(WHAT, REGN_NO) VALUES ('exemption', NEW.REGN_NO); END");
    database->exec(
        "CREATE TRIGGER CONVERSION_WRITTEN AFTER UPDATE OF TAX_OPT ON OWNER WHEN NEW.TAX_OPT = 'L' "
        "AND OLD.TAX_OPT <> 'L' BEGIN INSERT INTO WRITTEN (WHAT, REGN_NO) VALUES ('life-time', "
        "NEW.REGN_NO); END");
    const auto [exempted, approved] = race("CLERK", "exempt", "OFFICER", "approve-L", cars, cars);
    ASSERT_EQ(exempted.size(), kRounds);
    ASSERT_EQ(approved.size(), kRounds);

    int exemptedFirst = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = cars[i];
        SCOPED_TRACE((car + ": " + exempted[i] + " / " + approved[i]).toStdString());
        ASSERT_TRUE(approved[i].startsWith("VerifySuccess"));
        QStringList order;
        for (db::Recordset rs = gCnn.query("SELECT WHAT FROM WRITTEN WHERE REGN_NO = ? ORDER BY N", {car});
             !rs.eof(); rs.moveNext())
            order << rs.text("WHAT");
        if (exempted[i] == QLatin1String("saved")) {
            ++exemptedFirst;
            EXPECT_EQ(order, (QStringList{"exemption", "life-time"}));
        } else {
            EXPECT_EQ(exempted[i], changedSinceLookUp(car));
            EXPECT_EQ(order, QStringList{"life-time"});
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ?", {car}), order.count("exemption"));
    }
    // Which came first is the machine's: both orders are lawful.
    RecordProperty("ExemptedBeforeTheApproval", exemptedFirst);
}

// The cashier cancels a car's quarter at the moment the officer approves the
// car's conversion, which judges the car's arrears on that quarter, on two
// workstations, round after round. Either the cancellation comes first and
// the approval waits for the tax it no longer finds, or the approval comes
// first and the cancellation is refused as relied on: never both, so the new
// start never settles a quarter no receipt paid.
TEST_F(ClearanceMovedTest, ACancellationAndAnApprovalThatReliesOnItsTaxAtOnceNeverBothGo)
{
    constexpr int kRounds = 12;
    QStringList cars;
    for (int i = 1; i <= kRounds; ++i) {
        cars << QStringLiteral("KA01TC%1").arg(i, 4, 10, QLatin1Char('0'));
        waitingCar(cars.last(), 49, QStringLiteral("Q"), true);
    }
    TestDatabase::openCounters(QStringLiteral("CASH1"),
                               {QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuRcptCancel")});
    const auto [cancelled, approved] = race("CASH1", "cancel", "OFFICER", "approve", cars, cars);
    ASSERT_EQ(cancelled.size(), kRounds);
    ASSERT_EQ(approved.size(), kRounds);
    int cancelledFirst = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = cars[i];
        SCOPED_TRACE((car + ": " + cancelled[i] + " / " + approved[i]).toStdString());
        const QString fee =
            database->scalar("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 49", {car})
                .toString();
        if (cancelled[i] == QLatin1String("success")) {
            ++cancelledFirst;
            EXPECT_EQ(approved[i],
                      "Error: The road tax of vehicle " + car +
                          " is not cleared for any period: collect its tax before the conversion "
                          "is approved.");
            EXPECT_FALSE(TaxPaidUpTo::of(car).isValid());
        } else {
            EXPECT_TRUE(approved[i].startsWith("VerifySuccess"));
            EXPECT_TRUE(cancelled[i].contains("The conversion approved on 15-Jun-2024 (receipt " + fee +
                                              ") relied on the road tax of Receipt No"));
            EXPECT_EQ(TaxPaidUpTo::of(car), QDate(2024, 6, 14));
            EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {car}), 1);
        }
    }
    RecordProperty("CancelledBeforeTheApproval", cancelledFirst);
}

// A receipt's quarter moved onto a car by the tax receipt correction at the
// moment the cashier collects the same quarter of that car, on two
// workstations, round after round, and then once more in sequence: the car
// pays the quarter once. Whichever comes second is refused, its quarter
// paid already or the car's tax changed since the counter looked it up.
TEST_F(ClearanceMovedTest, ACorrectionAndACollectionOfOneQuarterBookItOnce)
{
    constexpr int kRounds = 12;
    QStringList targets, moves;
    for (int i = 1; i <= kRounds; ++i) {
        const QString target = QStringLiteral("KA01TT%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString source = QStringLiteral("KA01TS%1").arg(i, 4, 10, QLatin1Char('0'));
        for (const QString &car : {target, source})
            addOwner(car, {{"REGN_DT", QDate(2020, 1, 15)},
                           {"PURCHASE_DT", QDate(2020, 1, 15)},
                           {"VH_CLASS", 7},
                           {"TAX_OPT", "Q"}});
        ASSERT_FALSE(collectTax(target, "Q", "15-Jan-2020", "30-Jun-2024", 9000, "CASH1", kToday).isEmpty());
        ASSERT_FALSE(collectTax(source, "Q", "15-Jan-2020", "30-Jun-2024", 9000, "CASH1", kToday).isEmpty());
        const QString quarter = collectTax(source, "Q", "01-Jul-2024", "30-Sep-2024", 500, "CASH1", kToday);
        ASSERT_FALSE(quarter.isEmpty());
        targets << target;
        moves << target + "=" + quarter;
    }
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuTaxCalc")});
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuCorrectTax"));
    const auto [collected, corrected] = race("CASH1", "collect", "OFFICER", "correct", targets, moves);
    ASSERT_EQ(collected.size(), kRounds);
    ASSERT_EQ(corrected.size(), kRounds);
    const auto quarters = [&](const QString &car) {
        return std::pair{
            count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-07-01'", {car}),
            count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = ? AND CLEAR_FR = '2024-07-01'", {car})};
    };
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = targets[i];
        SCOPED_TRACE((car + ": " + collected[i] + " / " + corrected[i]).toStdString());
        const bool booked = !collected[i].startsWith("Error");
        EXPECT_NE(booked, corrected[i] == QLatin1String("success"));
        EXPECT_EQ(quarters(car), (std::pair<qint64, qint64>{1, 1}));
        EXPECT_EQ(TaxPaidUpTo::of(car), QDate(2024, 9, 30));
        if (booked) {
            EXPECT_EQ(corrected[i], "Error: Receipt No " + moves[i].section('=', 1) +
                                        " is not moved to Registration No " + car + ": Vehicle " + car +
                                        " has already paid tax up to 30-Sep-2024.");
        }
    }
    // In sequence: a second receipt of the quarter is not moved onto a car that paid it.
    gstrUserId = QStringLiteral("OFFICER");
    for (int i = 0; i < kRounds; ++i) {
        const QString receipt = moves[i].section('=', 1);
        if (corrected[i] == QLatin1String("success"))
            continue;
        EXPECT_TRUE(ClsTaxSlab()
                        .CorrectTaxReceipt(receipt, targets[i], "AGAIN", kToday, "OFFICER")
                        .contains("has already paid tax up to 30-Sep-2024"));
        EXPECT_EQ(quarters(targets[i]), (std::pair<qint64, qint64>{1, 1}));
    }
}

} // namespace

// Two officers clear one exemption at once, each from a screen that showed
// it open, one to end on 31-Jul-2024 and the other on 31-Aug-2024, on two
// workstations, round after round: it is cleared once, to the end of the
// first, and the second is told who cleared it, to what end and the date
// the clearance bears, and
// the screens that serve the vehicle now (it had been told only "Some error
// occured in saving.").
TEST_F(ClearanceMovedTest, TwoClearancesOfOneExemptionAtOnceClearItOnceAndTellTheOtherWhy)
{
    constexpr int kRounds = 16;
    QStringList cars, toJuly, toAugust;
    for (int i = 1; i <= kRounds; ++i) {
        const QString car = QStringLiteral("KA01TE%1").arg(i, 4, 10, QLatin1Char('0'));
        addOwner(car,
                 {{"REGN_DT", QDate(2020, 1, 15)}, {"VH_CLASS", 7}, {"TAX_OPT", "Q"}, {"PVT_COM", "PV"}});
        ASSERT_FALSE(collectTax(car, "Q", "01-Apr-2024", "30-Jun-2024", 500, "CASH1", kToday).isEmpty());
        cars << car;
        toJuly << car + QStringLiteral("=31-Jul-2024");
        toAugust << car + QStringLiteral("=31-Aug-2024");
    }
    ASSERT_NO_FATAL_FAILURE(exempted(cars, "01-Jul-2024"));
    for (const char *officer : {"OFFICER", "CLERK"})
        TestDatabase::grant(QLatin1String(officer), QStringLiteral("mnuTaxClearance"));
    const auto [byOfficer, byClerk] = race("OFFICER", "clear-A", "CLERK", "clear-B", toJuly, toAugust);
    ASSERT_EQ(byOfficer.size(), kRounds);
    ASSERT_EQ(byClerk.size(), kRounds);
    int officerFirst = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = cars[i];
        SCOPED_TRACE((car + ": " + byOfficer[i] + " / " + byClerk[i]).toStdString());
        const bool officerCleared = byOfficer[i] == QLatin1String("cleared");
        officerFirst += officerCleared ? 1 : 0;
        const QString winner = officerCleared ? QStringLiteral("OFFICER") : QStringLiteral("CLERK");
        const QString end = officerCleared ? QStringLiteral("31-Jul-2024") : QStringLiteral("31-Aug-2024");
        EXPECT_EQ(
            officerCleared ? byClerk[i] : byOfficer[i],
            QStringLiteral(
                "The exemption of vehicle %1 from 01-Jul-2024 was cleared meanwhile by user %2, to "
                "end on %3 (cleared by RTO; the clearance is dated 15-Jun-2024). Nothing was saved. Look "
                "the vehicle "
                "up again at \"Tax\" > \"Tax Exemption Clearance\"; a new exemption is entered "
                "at \"Tax\" > \"Tax Exemption\".")
                .arg(car, winner, end));
        EXPECT_EQ(database
                      ->scalar("SELECT EXEM_TO || ' ' || C_DEAL_CD FROM TAX_EXEM WHERE REGN_NO = ? AND "
                               "CLEAR_DT IS NOT NULL",
                               {car})
                      .toString(),
                  rt::parseDate(end)->toString(Qt::ISODate) + ' ' + winner);
    }
    // Which came first is the machine's: both orders are lawful.
    RecordProperty("OfficerBeforeTheClerk", officerFirst);
}

// The officer approves a car's conversion, which judges its tax up to
// 14-Jun-2024 with the days of its exemption from 01-Jun-2024 (its tax paid
// to 31-May) exempted, at the moment another officer clears that exemption
// to end on 05-Jun-2024, on two workstations, round after round: the days
// it frees are owed in either order, never read paid. The approval first,
// the clearance is taken and writes the road tax of 06-Jun..14-Jun as an
// open balance (300 a quarter, 9 of 91 days: 300 - 271 = 29, no fine yet);
// the clearance first, the approval waits for the tax of the days it freed.
TEST_F(ClearanceMovedTest, AClearanceAndAnApprovalThatReliesOnTheExemptionAtOnceLeaveTheFreedDaysOwed)
{
    constexpr int kRounds = 12;
    // The cars' road tax: 300 a quarter.
    TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
    TaxSlabRecord quarterly = taxfixture::flatSlab(0, 7, "Q", 300);
    quarterly.strVchType = QStringLiteral(" 2");
    quarterly.strPvtComm = QStringLiteral("PV");
    ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(quarterly), 1);
    QStringList cars, toJune5;
    for (int i = 1; i <= kRounds; ++i) {
        cars << QStringLiteral("KA01TF%1").arg(i, 4, 10, QLatin1Char('0'));
        waitingCar(cars.last(), 49, QStringLiteral("Q"), false, "31-May-2024");
        toJune5 << cars.last() + QStringLiteral("=05-Jun-2024");
    }
    ASSERT_NO_FATAL_FAILURE(exempted(cars, "01-Jun-2024"));
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuTaxClearance"));
    const auto [approved, cleared] = race("OFFICER", "approve", "CLERK", "clear-A", cars, toJune5);
    ASSERT_EQ(approved.size(), kRounds);
    ASSERT_EQ(cleared.size(), kRounds);
    int clearedFirst = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString &car = cars[i];
        SCOPED_TRACE((car + ": " + approved[i] + " / " + cleared[i]).toStdString());
        if (!approved[i].startsWith("VerifySuccess")) {
            ++clearedFirst;
            EXPECT_TRUE(approved[i].startsWith("Error: The road tax of vehicle " + car));
            EXPECT_EQ(TaxPaidUpTo::of(car), QDate(2024, 5, 31));
        } else {
            EXPECT_EQ(TaxPaidUpTo::of(car), QDate(2024, 6, 14));
            EXPECT_EQ(
                database
                    ->scalar(
                        "SELECT PUR_CD || ' ' || TAX_FROM || ' ' || TAX_UPTO || ' ' || BAL_TAX || ' ' || "
                        "BAL_FINE FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL",
                        {car})
                    .toString(),
                "58 2024-06-06 2024-06-14 29 0");
        }
        EXPECT_EQ(cleared[i], "cleared");
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ? AND EXEM_TO = '2024-06-05'", {car}),
                  1);
        EXPECT_TRUE(TaxPaidUpTo::owesOn(car, QDate(2024, 6, 14)));
    }
    RecordProperty("ClearedBeforeTheApproval", clearedFirst);
}
