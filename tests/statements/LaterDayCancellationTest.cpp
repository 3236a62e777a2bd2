// A printed day never changes: another office's payment recorded here and
// cancelled on a later day stays on the statements of the day it was
// recorded, and stands as that later day's cancellation.
#include "../taxengine/LedgerFixture.h"
#include "common/OfficeSchema.h"
#include "register/vehicle/clsCheck.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "sqltexts.h"
#include "statements/AccountStatement.h"

#include "platform/db/RegisterSql.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <ostream>

namespace {

class LaterDayCancellationTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
    }
    // What CASH1's statements of the days from..to say: the lines, their
    // totals, the cancellations and the day totals' paid-elsewhere figure.
    static QStringList figuresOf(const QString &from, const QString &to)
    {
        clsCheck check;
        const QString run = clsCheck::newStatementRun();
        EXPECT_EQ(check.setAcctStmt(run, "CASH1", from, to, true, true, true, true, true), "success");
        AccountStatement::Statement s;
        s.cashierId = "CASH1";
        AccountStatement::readLines(s, run, check.getAcctStmt(run));
        AccountStatement::readHeads(s, run, false);
        check.DropTmpTable(run);
        QStringList figures;
        for (const AccountStatement::Line &line : s.lines)
            if (!line.slno.isEmpty())
                figures << line.rcptno + ' ' + line.regnno + ' ' + line.total + ' ' + line.dd_det;
        for (const AccountStatement::HeadLine &head : s.heads)
            if (!head.amount.isEmpty())
                figures << head.text + ' ' + head.amount;
        const AccountStatement::TaxReceiptCounts counts =
            AccountStatement::taxReceiptCounts("CASH1", from, to);
        figures << QStringLiteral("total %1 cash %2 elsewhere %3 (%4 recorded) cancelled: %5")
                       .arg(s.grandTotal())
                       .arg(s.cash())
                       .arg(s.paidElsewhere)
                       .arg(counts.elsewhere.toInt())
                       .arg(s.cancelledRcpts);
        figures << QStringLiteral("day totals elsewhere %1")
                       .arg(clsRegistrationFees().otherThanCash("CASH1", RegisterSql::dateValue(from),
                                                                RegisterSql::dateValue(to), "O"));
        return figures;
    }
    // MYS/77 of RTO MYSORE recorded on the 15th for KA01TX4201 beside a cash
    // receipt T1 of 900 for KA01TX4203 (with two heads: 300 and 100 of
    // additional tax beside): the 15th's figures as printed then.
    QStringList recordPaymentBesideCash(bool twoHeads = false)
    {
        QStringList paid{text(taxLine("KA01TX4201", 1200))};
        tax::CollectionLine cash = taxLine("KA01TX4203", 900);
        cash.cashAmt = twoHeads ? 1000 : 900;
        QStringList taken{text(cash)};
        if (twoHeads) {
            paid << text(taxLine("KA01TX4201", 300, 59));
            taken << text(taxLine("KA01TX4203", 100, 59));
        }
        EXPECT_EQ(
            tax::parseReceiptList(save(paid, "O", {},
                                       tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/77", "02-Jun-2024",
                                                                      twoHeads ? 1500.0 : 1200.0}))),
            QStringList{"MYS/77"});
        EXPECT_EQ(tax::parseReceiptList(save(taken)), QStringList{"T1"});
        return figuresOf("15-Jun-2024", "15-Jun-2024");
    }
    // The copies of RD_TAX_CANCEL as an earlier release left them (no step
    // number, no vehicle moved to), brought forward by the upgrade's step;
    // a second run of it changes nothing.
    static void asAnEarlierReleaseLeftThem()
    {
        gCnn.execute("DROP INDEX RD_TAX_CANCEL_SEQ");
        gCnn.execute("ALTER TABLE RD_TAX_CANCEL DROP COLUMN CANCEL_SEQ");
        gCnn.execute("ALTER TABLE RD_TAX_CANCEL DROP COLUMN MOVED_TO");
        const auto scripts = dbtexts::migrations();
        const auto step = std::find_if(scripts.begin(), scripts.end(), [](const dbtexts::Migration &m) {
            return QLatin1String(m.name).startsWith(QLatin1String("0129_"));
        });
        ASSERT_NE(step, scripts.end());
        EXPECT_EQ(OfficeSchema::runMigration(gCnn, *step), QStringList());
        const QString once = TestDatabase::everyRow();
        EXPECT_EQ(OfficeSchema::runMigration(gCnn, *step), QStringList());
        EXPECT_EQ(TestDatabase::everyRow(), once);
    }
};

} // namespace

// Recorded on the 15th beside a cash receipt, the other office's payment is
// read on the 15th's statement; cancelled on the 17th, the 15th's statement
// says the same, the 17th's names the cancellation with no money, and a
// statement of the 15th to the 17th counts it cancelled.
TEST_F(LaterDayCancellationTest, APaymentCancelledOnALaterDayLeavesTheDayItWasRecordedAsItWas)
{
    const QStringList recordedDay = recordPaymentBesideCash();
    ASSERT_TRUE(recordedDay.contains("total 2100 cash 900 elsewhere 1200 (1 recorded) cancelled: "))
        << recordedDay.join('\n').toStdString();
    ASSERT_TRUE(recordedDay.contains("day totals elsewhere 1200"));
    ASSERT_TRUE(recordedDay.join('\n').contains("MYS/77 KA01TX4201 1200 Other Office:- RTO MYSORE"))
        << recordedDay.join('\n').toStdString();

    {
        const TestDatabase::AtCounter laterDay("CASH1", {"mnuTaxCalc", "mnuRcptCancel"}, QDate(2024, 6, 17));
        ASSERT_EQ(fees.cancelReceipt("MYS/77/O", "KA01TX4201", "WRONG VEHICLE", false, false, "17-Jun-2024",
                                     "CASH1"),
                  "success");
    }
    EXPECT_EQ(figuresOf("15-Jun-2024", "15-Jun-2024"), recordedDay);
    EXPECT_EQ(figuresOf("15-Jun-2024", "16-Jun-2024"), recordedDay);
    const QStringList cancelledDay = figuresOf("17-Jun-2024", "17-Jun-2024");
    EXPECT_EQ(cancelledDay.mid(cancelledDay.size() - 2),
              (QStringList{"total 0 cash 0 elsewhere 0 (0 recorded) cancelled: MYS/77 of RTO MYSORE",
                           "day totals elsewhere 0"}));
    const QStringList across = figuresOf("15-Jun-2024", "17-Jun-2024");
    EXPECT_EQ(across.mid(across.size() - 2),
              (QStringList{"total 900 cash 900 elsewhere 0 (0 recorded) cancelled: MYS/77 of RTO MYSORE",
                           "day totals elsewhere 0"}));
}

// Moved to another vehicle by a correction on the 16th and cancelled on the
// 17th, the payment has two cancelled copies: the 15th reads only the one
// that stood at its end (the first vehicle's), once, after the correction
// and after the cancellation alike.
TEST_F(LaterDayCancellationTest, APaymentCorrectedThenCancelledOnLaterDaysIsReadOnceAsItStood)
{
    const QStringList recordedDay = recordPaymentBesideCash();
    ASSERT_TRUE(recordedDay.contains("total 2100 cash 900 elsewhere 1200 (1 recorded) cancelled: "))
        << recordedDay.join('\n').toStdString();
    {
        const TestDatabase::AtCounter correctionDay("CASH1", {"mnuTaxCalc", "mnuRcptCancel", "mnuCorrectTax"},
                                                    QDate(2024, 6, 16));
        ASSERT_EQ(slab.CorrectTaxReceipt("MYS/77/O", "KA01TX4202", "WRONG VEHICLE", "16-Jun-2024", "CASH1"),
                  "success");
    }
    EXPECT_EQ(figuresOf("15-Jun-2024", "15-Jun-2024"), recordedDay);
    {
        const TestDatabase::AtCounter cancellationDay("CASH1", {"mnuTaxCalc", "mnuRcptCancel"},
                                                      QDate(2024, 6, 17));
        ASSERT_EQ(
            fees.cancelReceipt("MYS/77/O", "KA01TX4202", "WRONG AGAIN", false, false, "17-Jun-2024", "CASH1"),
            "success");
    }
    EXPECT_EQ(figuresOf("15-Jun-2024", "15-Jun-2024"), recordedDay);
    const QStringList cancelledDay = figuresOf("17-Jun-2024", "17-Jun-2024");
    EXPECT_EQ(cancelledDay.mid(cancelledDay.size() - 2),
              (QStringList{"total 0 cash 0 elsewhere 0 (0 recorded) cancelled: MYS/77 of RTO MYSORE",
                           "day totals elsewhere 0"}));
}

// Road tax and additional tax of another office, recorded on the 15th and
// cancelled on the 17th by an earlier release: brought forward, the two
// copies are one step, and the 15th still reads both heads.
TEST_F(LaterDayCancellationTest, AnEarlierReleasesCancellationOfTwoHeadsLeavesTheDayAsItWas)
{
    const QStringList recordedDay = recordPaymentBesideCash(true);
    ASSERT_TRUE(recordedDay.contains("total 2500 cash 1000 elsewhere 1500 (1 recorded) cancelled: "))
        << recordedDay.join('\n').toStdString();
    ASSERT_TRUE(recordedDay.contains("day totals elsewhere 1500"));
    {
        const TestDatabase::AtCounter laterDay("CASH1", {"mnuTaxCalc", "mnuRcptCancel"}, QDate(2024, 6, 17));
        ASSERT_EQ(fees.cancelReceipt("MYS/77/O", "KA01TX4201", "WRONG VEHICLE", false, false, "17-Jun-2024",
                                     "CASH1"),
                  "success");
    }
    asAnEarlierReleaseLeftThem();
    EXPECT_EQ(figuresOf("15-Jun-2024", "15-Jun-2024").join('\n'), recordedDay.join('\n'));
    const QStringList cancelledDay = figuresOf("17-Jun-2024", "17-Jun-2024");
    EXPECT_EQ(cancelledDay.mid(cancelledDay.size() - 2),
              (QStringList{"total 0 cash 0 elsewhere 0 (0 recorded) cancelled: MYS/77 of RTO MYSORE",
                           "day totals elsewhere 0"}));
}

namespace {

// A payment moved by corrections, each on its day of June, then read on
// every day.
struct LaterDayCorrectionCase
{
    const char *id;
    const char *receipt;                             // its receipt (another office's: its key here)
    const char *recordedFor;                         // its vehicle when recorded on the 15th
    QList<std::pair<const char *, int>> corrections; // to the vehicle, on that day
    const char *standsFor;                           // its vehicle at the end of the 16th
    bool twoHeads = false;                           // road tax and additional tax on each receipt
    bool earlierRelease = false; // the corrections' copies as an earlier release left them
};

void PrintTo(const LaterDayCorrectionCase &c, std::ostream *os)
{
    *os << c.id;
}

class LaterDayCorrectionTest : public LaterDayCancellationTest,
                               public ::testing::WithParamInterface<LaterDayCorrectionCase>
{
};

} // namespace

// A correction moves a payment and cancels nothing: each day's statement
// reads the payment under the vehicle it stood for at that day's end (the
// steps of one day in the order they were taken, a move there and back
// included), lists no cancellation on the day of the correction, and the
// statement of the 15th to the 16th agrees with the two days.
TEST_P(LaterDayCorrectionTest, ReadsThePaymentAsItStoodAndNoCancellation)
{
    const LaterDayCorrectionCase &c = GetParam();
    const QStringList recorded = recordPaymentBesideCash(c.twoHeads);
    ASSERT_TRUE(recorded.contains(c.twoHeads ? "total 2500 cash 1000 elsewhere 1500 (1 recorded) cancelled: "
                                             : "total 2100 cash 900 elsewhere 1200 (1 recorded) cancelled: "))
        << recorded.join('\n').toStdString();
    const QString receipt = QLatin1String(c.receipt);
    // The statement lists another office's payment by the number that office wrote.
    const QString listed = OtherOfficeReceipt::numberOf(receipt);
    const QString was = listed + ' ' + QLatin1String(c.recordedFor) + ' ';
    ASSERT_EQ(recorded.filter(was).size(), 1) << recorded.join('\n').toStdString();
    // The 15th as it stood at its end, and the 15th to the 16th as the 16th left it.
    QStringList fifteenth = recorded, across = recorded;
    for (const auto &[vehicle, day] : c.corrections) {
        const TestDatabase::AtCounter counter("CASH1", {"mnuTaxCalc", "mnuRcptCancel", "mnuCorrectTax"},
                                              QDate(2024, 6, day));
        ASSERT_EQ(slab.CorrectTaxReceipt(receipt, vehicle, "WRONG VEHICLE",
                                         QDate(2024, 6, day).toString("dd-MMM-yyyy"), "CASH1"),
                  "success")
            << vehicle;
        if (day == 15)
            fifteenth.replaceInStrings(
                QRegularExpression('^' + QRegularExpression::escape(listed) + " \\S+ "),
                listed + ' ' + QLatin1String(vehicle) + ' ');
    }
    across.replaceInStrings(was, listed + ' ' + QLatin1String(c.standsFor) + ' ');
    if (c.earlierRelease)
        asAnEarlierReleaseLeftThem();
    EXPECT_EQ(figuresOf("15-Jun-2024", "15-Jun-2024").join('\n'), fifteenth.join('\n'));
    const QStringList sixteenth = figuresOf("16-Jun-2024", "16-Jun-2024");
    EXPECT_EQ(sixteenth.mid(sixteenth.size() - 2).join('\n'),
              "total 0 cash 0 elsewhere 0 (0 recorded) cancelled: \nday totals elsewhere 0");
    EXPECT_EQ(figuresOf("15-Jun-2024", "16-Jun-2024").join('\n'), across.join('\n'));

    // Receipt status lists the lines standing under their vehicle now, each
    // move on a row of its own, and nothing cancelled.
    frmTR_ReceiptStatus status;
    status.txtRcptNo->setText(receipt);
    EXPECT_TRUE(status.validateControl(status.txtRcptNo));
    QStringList moves, cancelled, totals;
    for (int i = 0; i < status.lstRcptStatus->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = status.lstRcptStatus->topLevelItem(i);
        if (row->text(4).startsWith("- Moved"))
            moves << row->text(0) + row->text(2) + row->text(4);
        if (row->text(4).contains("Cancelled"))
            cancelled << row->text(4);
        if (row->text(1).trimmed() == "GRAND TOTAL" || row->text(1).trimmed() == "CANCELLED")
            totals << row->text(1).trimmed() + ' ' + row->text(2);
    }
    QStringList movedByHand;
    const char *from = c.recordedFor;
    for (const auto &[vehicle, day] : c.corrections) {
        movedByHand << QStringLiteral("- Moved from %1 to %2 by CASH1 on %3-Jun-2024, Reason: WRONG VEHICLE")
                           .arg(QLatin1String(from), QLatin1String(vehicle))
                           .arg(day);
        from = vehicle;
    }
    EXPECT_EQ(moves, movedByHand);
    EXPECT_EQ(cancelled, QStringList());
    const bool own = receipt == "T1";
    EXPECT_EQ(totals, QStringList{QStringLiteral("GRAND TOTAL Rs. %1/-")
                                      .arg(own ? (c.twoHeads ? 1000 : 900) : (c.twoHeads ? 1500 : 1200))});
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, LaterDayCorrectionTest,
    ::testing::Values(
        LaterDayCorrectionCase{"OtherOfficeThereAndBackNextDay",
                               "MYS/77/O",
                               "KA01TX4201",
                               {{"KA01TX4202", 16}, {"KA01TX4201", 16}},
                               "KA01TX4201"},
        LaterDayCorrectionCase{"OtherOfficeRoundThreeVehiclesNextDay",
                               "MYS/77/O",
                               "KA01TX4201",
                               {{"KA01TX4202", 16}, {"KA01TX4204", 16}, {"KA01TX4201", 16}},
                               "KA01TX4201"},
        LaterDayCorrectionCase{
            "OtherOfficeMovedNextDayAndKept", "MYS/77/O", "KA01TX4201", {{"KA01TX4202", 16}}, "KA01TX4202"},
        LaterDayCorrectionCase{"OwnMovedOnItsDay", "T1", "KA01TX4203", {{"KA01TX4202", 15}}, "KA01TX4202"},
        LaterDayCorrectionCase{"OwnMovedNextDay", "T1", "KA01TX4203", {{"KA01TX4202", 16}}, "KA01TX4202"},
        LaterDayCorrectionCase{"OtherOfficeTwoHeadsThereAndBackNextDay",
                               "MYS/77/O",
                               "KA01TX4201",
                               {{"KA01TX4202", 16}, {"KA01TX4201", 16}},
                               "KA01TX4201",
                               true},
        LaterDayCorrectionCase{"OtherOfficeTwoHeadsMovedNextDayByAnEarlierRelease",
                               "MYS/77/O",
                               "KA01TX4201",
                               {{"KA01TX4202", 16}},
                               "KA01TX4202",
                               true,
                               true},
        LaterDayCorrectionCase{"OtherOfficeTwoHeadsThereBackAndThereAgainByAnEarlierRelease",
                               "MYS/77/O",
                               "KA01TX4201",
                               {{"KA01TX4202", 16}, {"KA01TX4201", 16}, {"KA01TX4202", 16}},
                               "KA01TX4202",
                               true,
                               true},
        LaterDayCorrectionCase{"OwnTwoHeadsMovedNextDayByAnEarlierRelease",
                               "T1",
                               "KA01TX4203",
                               {{"KA01TX4202", 16}},
                               "KA01TX4202",
                               true,
                               true}),
    [](const ::testing::TestParamInfo<LaterDayCorrectionCase> &row) { return std::string(row.param.id); });
