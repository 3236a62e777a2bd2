// A head of tax is charged exactly where the counter's engine finds a slab of
// it for the vehicle as it stands (its criteria and the slab's dates), for
// the approvals' refusal and restart as for the counter; and a road-tax
// screen looked up before an officer's manual order of the tax cannot book
// the figure it showed.
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "QtPrinters.h"
#include "TaxFixture.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxHeads.h"
#include "roadtax/forms/frmRoadTax.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QDate kJune15{2024, 6, 15};
const QDate kJuly15{2024, 7, 15};

// The demo office on 15-Jun-2024: the cashier CASHIER at his counter, the
// clerk CLERK enters services and the officer OFFICER approves them.
class HeadsChargedTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        on(kJune15);
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    static void on(const QDate &day)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
    }
    // A goods carrier of class 101 on quarterly tax, its additional tax
    // charged (option Y), registered and bought on 01-Apr-2023, laden ladenWt.
    void carrier(const QString &regnNo, int ladenWt, const char *ataxOpt = "Y")
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
            "VCH_CATG, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, ATAX_OPT, "
            "AC_FITTED, PVT_COM, SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, '2023-04-01', "
            "'2023-04-01', 'OWNER', 1, 101, 'LGV', '90', 2, 0, 2500, ?, 2, ?, 'WHITE', 'Q', ?, 'N', 'CM', "
            "300000, ?, '2030-01-01', 'N')",
            {regnNo, ladenWt, QStringLiteral("CH") + regnNo, QLatin1String(ataxOpt),
             QStringLiteral("R") + regnNo});
        database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                       "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2025-12-31')",
                       {regnNo});
    }
    // An alteration of the laden weight, entered by the clerk (its fee
    // taken) and, with decide, approved by the officer: the writer's answer.
    static QString alterLaden(const QString &regnNo, const char *ladenWt)
    {
        const QString day = rt::formatDate(Main::serverDate());
        const QString receipt = payFees(regnNo, {{55, 500}}, QStringLiteral("CASHIER"), day);
        const auto write = [&](bool decide) {
            QStringList particulars(22, QString());
            particulars[6] = QLatin1String(ladenWt);
            particulars[15] = QStringLiteral("101");
            particulars[18] = QStringLiteral("LGV");
            return clsFitness().UpdateAlteration(
                receipt, regnNo, particulars, QStringList(4, QString()), QStringList(4, QString()),
                QStringList(10, QString()), gstrUserId, day, decide, decide ? "Y" : QString(), {}, !decide);
        };
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(write(false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, 55);
        return write(true);
    }
    // The vehicle's number typed at the road-tax counter and its box left.
    static bool lookUp(frmRoadTax &counter, const QString &regnNo)
    {
        gstrUserId = QStringLiteral("CASHIER");
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(regnNo.left(6));
        counter.txtRegNo->setText(regnNo.right(4));
        return counter.validateControl(counter.txtRegNo);
    }
    // The additional tax the counter asks at its look-up, and from when.
    std::pair<QDate, double> additionalAsked(const QString &regnNo)
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        EXPECT_TRUE(lookUp(counter, regnNo)) << messages.lastText().toStdString();
        const roadtax::Assessment &a = counter.assessment();
        return {a.rows[1].from.isValid() ? a.rows[1].from : a.from, a.rows[1].total()};
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
};

} // namespace

// The judge of a head and the counter agree on every shape of the slab the
// engine selects by: the vehicle's criterion in or out of the slab's range,
// a slab whose end is not set (the engine's BETWEEN never takes it), a slab
// ended before the day, and the vehicle's additional-tax option.
TEST_F(HeadsChargedTest, AHeadIsChargedExactlyWhereTheCounterAsksIt)
{
    const struct Case
    {
        const char *name;
        const char *slabChange; // applied to the additional tax's slabs
        int ladenWt;
        const char *ataxOpt;
        bool charged;
    } cases[]{
        {"a slab for its laden weight", "", 7000, "Y", true},
        {"the slab only above its laden weight", "L_LDN_WT = 12001", 7000, "Y", false},
        {"the slab above a laden weight it exceeds", "L_LDN_WT = 12001", 13000, "Y", true},
        {"the slab's end not set", "DATE_TO = NULL", 7000, "Y", false},
        {"the slab ended before the day", "DATE_TO = '2024-03-31'", 7000, "Y", false},
        {"its additional-tax option N", "", 7000, "N", false},
    };
    database->exec("CREATE TABLE SLAB59_KEPT AS SELECT * FROM TAX_SLAB WHERE TAX_TYPE = 59");
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        database->exec("DELETE FROM TAX_SLAB WHERE TAX_TYPE = 59");
        database->exec("INSERT INTO TAX_SLAB SELECT * FROM SLAB59_KEPT");
        if (*c.slabChange)
            database->exec(QStringLiteral("UPDATE TAX_SLAB SET %1 WHERE TAX_TYPE = 59").arg(c.slabChange));
        const QString v = QStringLiteral("KA01HC%1").arg(++n, 4, 10, QLatin1Char('0'));
        carrier(v, c.ladenWt, c.ataxOpt);
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());
        const QDate owed(2024, 4, 1);
        EXPECT_EQ(TaxHeads::charged(v, TaxHeads::kAdditionalTax, owed, kJune15.addDays(-1)), c.charged);
        const auto [from, total] = additionalAsked(v);
        EXPECT_EQ(total > 0, c.charged) << "asked " << total << " from " << from.toString().toStdString();
        if (c.charged) {
            EXPECT_EQ(from, owed);
        }
    }
}

// A carrier whose additional-tax slab covers only a laden weight above
// 12000 kg, paid both heads to 30-Jun-2024, is altered to 7000 kg: its
// additional tax is not started afresh nor named due, and a second
// alteration a month later, the road tax taken between, is approved though
// the additional tax stays paid to 14-Jun-2024: the counter asks none.
TEST_F(HeadsChargedTest, AHeadNoSlabOfTheVehicleMatchesNeverBlocksAnApproval)
{
    database->exec("UPDATE TAX_SLAB SET L_LDN_WT = 12001 WHERE TAX_TYPE = 59");
    const QString v = QStringLiteral("KA01HC0101");
    carrier(v, 13000);
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());

    const QString first = alterLaden(v, "7000");
    EXPECT_FALSE(first.startsWith("Error")) << first.toStdString();
    EXPECT_FALSE(first.contains("Additional tax")) << first.toStdString();
    EXPECT_FALSE(TaxHeads::charged(v, TaxHeads::kAdditionalTax, kJune15, kJune15));
    EXPECT_EQ(additionalAsked(v).second, 0);
    EXPECT_EQ(
        database->scalar("SELECT COUNT(*) FROM ATAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = 59", {v}).toInt(),
        1);

    on(kJuly15);
    // The road tax due since 01-Jul-2024 taken at the counter, as it asks it.
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        ASSERT_TRUE(lookUp(counter, v));
        ASSERT_TRUE(counter.btnSave->isEnabled());
        const QString before = tax::ledger::taxState(v);
        counter.btnSave_Click();
        EXPECT_NE(tax::ledger::taxState(v), before) << messages.texts().join(" | ").toStdString();
    }
    const QString second = alterLaden(v, "7200");
    EXPECT_FALSE(second.startsWith("Error")) << second.toStdString();
}

// The cashier looks up an auto owing its road tax from 01-Apr-2024; at
// another workstation the officer orders its tax at 100 a quarter; the open
// screen's save is refused as changed before any question, nothing booked,
// what the cashier typed kept, and a new look-up asks the ordered figure.
TEST_F(HeadsChargedTest, AManualOrderAfterTheLookUpRefusesTheOpenScreen)
{
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuTaxClear"));
    const QString v = QStringLiteral("KA01HC0201");
    database->exec(
        "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, "
        "VH_CLASS, VCH_CATG, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, "
        "ATAX_OPT, AC_FITTED, PVT_COM, SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, "
        "'2023-04-01', '2023-04-01', 'OWNER', 1, 51, 'LMV', '90', 3, 0, 500, 900, 2, 'CHHC0201', "
        "'WHITE', 'Q', 'N', 'N', 'CM', 300000, 'RHC0201', '2030-01-01', 'N')",
        {v});
    database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                   "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2025-12-31')",
                   {v});
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
    ui::ScriptedMessages messages;
    for (int i = 0; i < 6; ++i)
        messages.answer(ui::Answer::Yes);
    frmRoadTax counter(nullptr, false);
    ASSERT_TRUE(lookUp(counter, v));
    const double shown = counter.assessment().rows[0].total();
    const QString typedTo = counter.txtDateTo->text();

    gstrUserId = QStringLiteral("OFFICER");
    const QMap<QString, QString> order{
        {"REGN_NO", v},       {"M_TAX_FROM", "01-Apr-2024"}, {"M_TAX58_AMT", "100"},
        {"M_TAX59_AMT", "0"}, {"ORDER_NO", "O/1"},           {"ORDER_BY", "RTO"},
        {"REMARKS", "ORDER"}, {"DEAL_CD", "OFFICER"},        {"OP_DT", "15-Jun-2024"}};
    ASSERT_EQ(ClsTaxSlab().UpdateManualTax(order), "success");

    gstrUserId = QStringLiteral("CASHIER");
    const qsizetype asked = messages.texts().size();
    counter.btnSave_Click();
    const QStringList after = messages.texts().mid(asked);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(after.first().contains("has changed since it was looked up (its tax orders)"))
        << after.join(" | ").toStdString();
    EXPECT_EQ(after.size(), 1) << after.join(" | ").toStdString();
    EXPECT_EQ(
        database->scalar("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM >= '2024-04-01'", {v})
            .toInt(),
        0);
    EXPECT_EQ(counter.txtDateTo->text(), typedTo);
    EXPECT_EQ(counter.txtRegNo->text(), v.right(4));

    frmRoadTax fresh(nullptr, false);
    ASSERT_TRUE(lookUp(fresh, v));
    EXPECT_NE(fresh.assessment().rows[0].total(), shown);
}

// A tractor-trailer (class 110: 1500 a quarter and 200 a trailer tonne) paid
// to 30-Jun-2024, looked up with one trailer on one screen; a second trailer
// is recorded in the register, a second screen asks 1200 more. The first
// screen's Save is refused as stale before any question, its number kept;
// looked up again it asks and books the second screen's figure. A permit
// recorded afterwards changes what a screen saw too.
TEST_F(HeadsChargedTest, ATrailerAddedAfterTheLookUpRefusesTheOpenScreen)
{
    const QString v = QStringLiteral("KA01TT0991");
    database->exec(
        "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
        "HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, TAX_OPT, ATAX_OPT, PVT_COM, SALE_AMT, "
        "RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, '2021-08-16', '2021-08-10', 'OWNER', 2, 110, '90', 2, "
        "0, 2500, 7000, 2, 'CHTT0991', 'Q', 'N', 'CM', 900000, 'RTT0991', '2030-01-01', 'N')",
        {v});
    database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                   "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2025-12-31')",
                   {v});
    database->exec("INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, TAX_OPT, "
                   "PUR_CD) VALUES ('KA', 1, ?, '2023-01-01', '2024-06-30', 'OLD', 'Q', 58)",
                   {v});
    const auto addTrailer = [&](const char *laden) {
        database->exec("INSERT INTO TRAILER (STATE_CD, RTO_CD, REGN_NO, UL_WT, LD_WT, BD_TYPE) VALUES ('KA', "
                       "1, ?, '2000', ?, 'TR')",
                       {v, QLatin1String(laden)});
    };
    addTrailer("5000");
    ui::ScriptedMessages messages;
    for (int i = 0; i < 12; ++i)
        messages.answer(ui::Answer::Yes);
    frmRoadTax stale(nullptr, false);
    ASSERT_TRUE(lookUp(stale, v)) << messages.texts().join('|').toStdString();
    ASSERT_EQ(stale.assessment().rows[0].total(), 2500);

    addTrailer("6000");
    frmRoadTax fresh(nullptr, false);
    ASSERT_TRUE(lookUp(fresh, v));
    EXPECT_EQ(fresh.assessment().rows[0].total(), 3700);

    messages.clear();
    gstrUserId = QStringLiteral("CASHIER");
    stale.btnSave_Click();
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(
        messages.lastText().contains("has changed since it was looked up (its particulars in the register)"))
        << messages.lastText().toStdString();
    EXPECT_TRUE(tax::ledger::isStaleRefusal(messages.lastText()));
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {v}).toInt(), 0);
    EXPECT_EQ(stale.txtRegNo->text(), v.right(4));

    // The road the refusal names: the vehicle looked up again on that screen.
    ASSERT_TRUE(lookUp(stale, v));
    EXPECT_EQ(stale.assessment().rows[0].total(), 3700);
    gstrUserId = QStringLiteral("CASHIER");
    stale.btnSave_Click();
    EXPECT_EQ(database->scalar("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE R_REG_NO = ?", {v}).toDouble(), 3700)
        << messages.texts().join('|').toStdString();

    const QString before = tax::ledger::taxState(v);
    database->exec("INSERT INTO PERMIT (PMT_NO, P_REG_NO, TYPE, ROUT_LENGTH, NUMBER_OF_TRIPS) VALUES "
                   "('P/1', ?, 1, 40, 2)",
                   {v});
    const QString withPermit = tax::ledger::taxState(v);
    EXPECT_NE(withPermit, before);
    database->exec("UPDATE PERMIT SET NUMBER_OF_TRIPS = 4 WHERE P_REG_NO = ?", {v});
    EXPECT_NE(tax::ledger::taxState(v), withPermit);
}

// A carrier whose class is judged by how it was bought (complete body or
// chassis), which neither its register nor its payments record, paid its
// road tax to 30-Jun-2024 and its additional tax to 31-Mar-2024. The judge
// of charged heads answers "charged" (the counter waits for that choice), so
// its conversion waits for the additional tax, naming the counter. There
// the list is open, nothing is asked until the cashier chooses "B:Complete
// Body"; then the additional tax from 01-Apr-2024 is asked and taken, and
// the conversion is approved.
TEST_F(HeadsChargedTest, AnUnrecordedBodyIsChosenAtTheCounterThatTakesWhatTheApprovalWaitsFor)
{
    database->exec("UPDATE TAX_SLAB_VCH_PARM SET CHKBODYCHASSIS = 'Y' WHERE VCH_CLASS IN (101, 102)");
    const QString v = QStringLiteral("KA01HC0301");
    carrier(v, 7000);
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());
    EXPECT_TRUE(TaxHeads::charged(v, TaxHeads::kAdditionalTax, QDate(2024, 4, 1), kJune15.addDays(-1)));

    const QString day = rt::formatDate(kJune15);
    const QString receipt = payFees(v, {{49, 500}}, QStringLiteral("CASHIER"), day);
    const auto convert = [&](bool decide) {
        gstrUserId = decide ? QStringLiteral("OFFICER") : QStringLiteral("CLERK");
        if (decide)
            ApprovalQueue::noteShownCase(receipt, 49);
        return clsRegistration().UpdateConversion(
            receipt, v, gstrUserId, day, 102, QStringLiteral("MGV"),
            rt::formatDate(clsRegistration::conversionValidity(v, 102, kJune15).proposed()),
            QStringLiteral("Q"), decide, decide ? "Y" : QString(), {}, !decide);
    };
    ASSERT_EQ(convert(false), "success");
    EXPECT_EQ(
        convert(true),
        QStringLiteral("Error: The additional tax of vehicle %1 is owed from 01-Apr-2024: collect its tax "
                       "at the road tax counter before the conversion is approved.")
            .arg(v));
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        ASSERT_TRUE(lookUp(counter, v)) << messages.lastText().toStdString();
        counter.FrameMain->setEnabled(true); // as the number box's focus leaves it
        EXPECT_EQ(counter.assessment().rows[1].total(), 0);
        EXPECT_FALSE(counter.btnSave->isEnabled());
        ASSERT_TRUE(counter.CboBody->isEnabled());
        EXPECT_FALSE(counter.txtLadenWt->isEnabled());
        // Chosen as a cashier chooses: clicked, then stepped with the arrow keys.
        counter.CboBody->setFocus();
        QTest::mouseClick(counter.CboBody, Qt::LeftButton);
        QTest::keyClick(counter.CboBody, Qt::Key_Escape);
        for (int i = 0; i <= counter.CboBody->count() &&
                        counter.CboBody->currentText() != QLatin1String("B:Complete Body");
             ++i)
            QTest::keyClick(counter.CboBody, Qt::Key_Down);
        ASSERT_EQ(counter.CboBody->currentText(), "B:Complete Body");
        const roadtax::TaxRow &additional = counter.assessment().rows[1];
        EXPECT_EQ(additional.from.isValid() ? additional.from : counter.assessment().from, QDate(2024, 4, 1));
        EXPECT_GT(additional.total(), 0);
        ASSERT_TRUE(counter.btnSave->isEnabled());
        counter.btnSave_Click();
    }
    EXPECT_EQ(tax::ledger::paidUpTo(v, TaxHeads::kAdditionalTax), QDate(2024, 6, 30));
    EXPECT_EQ(convert(true).left(13), "VerifySuccess");
}
