// The approval of many fitness tests at once applies each test as the
// officer's approval on the inspection screen does, or approves none.
#include "FitnessFixture.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"

namespace {

class BulkApprovalTest : public FitnessTest
{
protected:
    // Two vehicles of one kind, each with a passed test waiting for the
    // officer: a registered carrier against its fitness fee, or a new
    // vehicle under the number it waits under, which is also its receipt.
    struct Waiting
    {
        QString number;
        QString receipt;
        FitnessInspection test;
    };
    Waiting enterPassedTest(const QString &number, bool registered)
    {
        FitnessInspection f = inspection();
        f.strVehNo = number;
        f.strChasisNo = QStringLiteral("CH") + number.right(4);
        if (registered) {
            addCarrier(number, f.strChasisNo);
            f.strRecpNo = payFitnessFee(number);
            // The screen keeps a registered vehicle's axle, trailer and kit rows.
            f.blnOldvehicle = true;
        } else {
            f.strRecpNo = number;
        }
        EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), "success");
        ApprovalQueue::noteShownCase(f.strRecpNo, 11);
        return {number, f.strRecpNo, f};
    }
    QString approveMany(const QStringList &receipts, int purpose = 11)
    {
        QStringList numbers{QString()};
        for (const QString &receipt : receipts)
            numbers << value(QStringLiteral("SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ?"), {receipt})
                           .toString();
        return clsRegistration().ApproveManyTrans(false, false, true, QStringList{QString()} + receipts,
                                                  numbers, QList<int>(receipts.size() + 1, purpose),
                                                  gstrUserId, {}, purpose, 0, int(receipts.size()));
    }
    // Every row the approval of a vehicle's test can touch, its number,
    // receipt and chassis written alike for every vehicle.
    QStringList storedFor(const Waiting &w)
    {
        QStringList stored;
        const std::pair<const char *, const char *> tables[] = {
            {"OWNER", "REGN_NO"},
            {"FITNESS_INFO", "F_REG_NO"},
            {"FITNESS_PAST", "F_REG_NO"},
            {"TEMP_APROVE_FITNESS", "F_REG_NO"},
            {"VERIFY_FITNESS_INFO", "F_REG_NO"},
            {"VERIFY_DTLS", "REGN_NO"},
            {"AXLE", "REGN_NO"},
            {"AXLE_HIST", "REGN_NO"},
            {"TRAILER", "REGN_NO"},
            {"RETROFITTING_DTL", "REGN_NO"},
            {"RETROFITTING_DTL_HIST", "REGN_NO"},
            {"TEMP_APROVE_AXLE", "REGN_NO"},
            {"TEMP_APROVE_TRAILER", "REGN_NO"},
            {"TEMP_APROVE_RETROFITTING_DTL", "REGN_NO"},
        };
        for (const auto &[table, key] : tables) {
            for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                                   .arg(QLatin1String(table), QLatin1String(key)),
                                               {w.number});
                 !rs.eof(); rs.moveNext()) {
                QString row = QLatin1String(table);
                for (int i = 0; i < rs.fieldCount(); ++i)
                    // The place in the office's order of entry is each
                    // decision's own: the two approvals cannot share it.
                    if (rs.fieldName(i).compare(QLatin1String("ENTRY_SEQ"), Qt::CaseInsensitive) != 0)
                        row += QLatin1Char('|') + rs.field(i).toString();
                row.replace(w.receipt, QStringLiteral("<RECEIPT>"))
                    .replace(w.number, QStringLiteral("<VEHICLE>"))
                    .replace(w.test.strChasisNo, QStringLiteral("<CHASSIS>"));
                stored << row;
            }
        }
        return stored;
    }
};

// For a registered carrier and for a new vehicle alike, the test approved
// in the bulk is stored exactly as the test approved on the screen: its
// fitness, the register's particulars and validity, the queue row, the
// axle, trailer and kit rows.
TEST_F(BulkApprovalTest, EachTestIsAppliedAsTheScreensApprovalAppliesIt)
{
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered carrier" : "new vehicle");
        const QString series = registered ? QStringLiteral("KA01AB30") : QStringLiteral("P00030");
        const Waiting onScreen = enterPassedTest(series + QStringLiteral("01"), registered);
        const Waiting inBulk = enterPassedTest(series + QStringLiteral("02"), registered);

        ASSERT_EQ(fitness.updateFitnessInfoVerify_Temp(onScreen.number, onScreen.receipt, true, {},
                                                       gstrUserId, onScreen.test,
                                                       QStringLiteral("15-Jun-2024")),
                  "Verified");
        ASSERT_EQ(approveMany({inBulk.receipt}), "");

        const QStringList stored = storedFor(inBulk);
        EXPECT_EQ(stored, storedFor(onScreen));
        EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"),
                       QStringLiteral("F_REG_NO = ? AND FIT_VALID_TO = '2024-07-14'"), {inBulk.number}),
                  1);
    }
}

// A step holding a test that no longer waits (the inspector cancelled it),
// or a purpose that is no fitness test, approves nothing at all.
TEST_F(BulkApprovalTest, AStepThatCannotApplyEveryTestApprovesNone)
{
    TestDatabase::grant(gstrUserId, QStringLiteral("mnuFitCancel"));
    const Waiting first = enterPassedTest(QStringLiteral("KA01AB3101"), true);
    const Waiting cancelled = enterPassedTest(QStringLiteral("KA01AB3102"), true);
    ASSERT_EQ(fitness.UpdateFitCancel(cancelled.number, gstrUserId, QStringLiteral("15-Jun-2024"),
                                      QStringLiteral("RTO"), QStringLiteral("REF1"),
                                      QStringLiteral("15-Jun-2024"), QStringLiteral("15-Jun-2024"), {},
                                      QStringLiteral("WRONG ENTRY"), 7),
              "success");
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(approveMany({first.receipt, cancelled.receipt}),
              QStringLiteral("Error: no pending fitness inspection of vehicle %1 under receipt %2.")
                  .arg(cancelled.number, cancelled.receipt));
    EXPECT_EQ(
        approveMany({first.receipt}, 55),
        "Error: The approval of new fitness tests decides purpose 11 only, not 55; nothing of this step "
        "was approved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

} // namespace
