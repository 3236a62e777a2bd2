#include "PdfText.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "TaxFixture.h"
#include "TaxOrders.h"
#include "TestDatabase.h"
#include "common/CodedItems.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "roadtax/forms/frmRdTaxExemption.h"
#include "roadtax/forms/frmRoadTax.h"
#include "roadtax/forms/frmTaxClearence.h"
#include "statements/clsTaxStatement.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>

// Texts show as texts in a failure.
namespace {

// The demo office's masters and rule base, a cashier with an open book, the
// tax counter open and "today" 15-Jun-2024; the vehicles each test needs
// are added with fixed dates.
class RoadTaxScreenTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gstrUserId.clear();
        gblnTaxCounterOpen = false;
        DatabaseTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &params = {}) { database->exec(sql, params); }
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }

    // A registered transport vehicle with valid insurance.
    void vehicle(const QString &regnNo, int vhClass, const char *taxOpt, const QVariant &clearTo,
                 const QString &rcptNo = QString())
    {
        exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, "
             "VH_CLASS, HP, "
             "SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, TAX_OPT, ATAX_OPT, PVT_COM, SALE_AMT, "
             "RCPT_NO, "
             "FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, '2021-08-16', '2021-08-10', 'OWNER', 2, ?, '90', 2, 0, "
             "2500, "
             "7000, 2, ?, ?, 'Y', 'CM', 900000, ?, '2030-01-01', 'N')",
             {regnNo, vhClass, QStringLiteral("CH") + regnNo, QString::fromLatin1(taxOpt),
              rcptNo.isEmpty() ? QStringLiteral("R") + regnNo : rcptNo});
        exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
             "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2024-12-31')",
             {regnNo});
        if (clearTo.isValid())
            exec("INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, TAX_OPT, "
                 "PUR_CD) "
                 "VALUES ('KA', 1, ?, '2023-01-01', ?, 'OLD', ?, 58)",
                 {regnNo, clearTo, QString::fromLatin1(taxOpt)});
    }
    // KA09TX2002 looked up on an active screen to be paid by RTO MYSURU's
    // receipt MYS4203 (mode "O:"), its amount still to be typed; none where
    // the look-up failed.
    std::unique_ptr<frmRoadTax> paidByMysuru()
    {
        auto screen = open();
        vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
        if (!showActive(screen.get()))
            return nullptr;
        screen->txtRegNo->setFocus();
        if (!lookUp(*screen, "KA09TX", "2002"))
            return nullptr;
        screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
        screen->txtOffName->setText("RTO MYSURU");
        screen->txtOffRcptNo->setText("MYS4203");
        screen->txtOffRcptDt->setText("10-Jun-2024");
        return screen;
    }
    std::unique_ptr<frmRoadTax> open(bool assessment = false)
    {
        auto screen = std::make_unique<frmRoadTax>(nullptr, assessment);
        screen->show();
        return screen;
    }
    static bool lookUp(frmRoadTax &screen, const QString &series, const QString &number)
    {
        screen.cboMainLabel->setCurrentIndex(0);
        screen.txtRegNoPrefix->setText(series);
        screen.txtRegNo->setText(number);
        return screen.validateControl(screen.txtRegNo);
    }
    qint64 ledgerRows()
    {
        return value("SELECT (SELECT COUNT(*) FROM RD_TAX) + (SELECT COUNT(*) FROM ARD_TAX) + "
                     "(SELECT COUNT(*) FROM RD_TAXPAID) + (SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD IN (83, "
                     "99))")
            .toLongLong();
    }

    // Instrument row 0: a draft of today on the State Bank.
    static void draft(frmRoadTax &screen, const QString &number, const QString &amount,
                      const QString &branch = QStringLiteral("MG ROAD"))
    {
        if (screen.CboDraftCash->currentIndex() != 1)
            screen.CboDraftCash->setCurrentIndex(1);
        screen.txtDraftNo[0]->setText(number);
        screen.txtDraftDate[0]->setText(rt::formatDate(QDate::currentDate()));
        screen.txtDraftAmt[0]->setText(amount);
        screen.CboBank[0]->setCurrentIndex(
            screen.CboBank[0]->findText(QStringLiteral(": SBI"), Qt::MatchEndsWith));
        screen.txtBranchName[0]->setText(branch);
        screen.validateControl(screen.txtDraftAmt[0]);
    }
    double net(const frmRoadTax &screen) { return screen.txtNetTotal->text().toDouble(); }
    // What the collection itself answers a quarter's road tax of 1200 paid
    // at another office: its refusal's text, or "" where it is booked.
    static QString collectedElsewhere(const char *regNo, const char *from, const char *upto,
                                      const tax::OtherOfficePayment &payment)
    {
        const TestDatabase::AtCounter counter(QStringLiteral("CASHIER"), {"mnuTaxCalc"});
        tax::CollectionLine line;
        line.regNo = QLatin1String(regNo);
        line.purCd = 58;
        line.taxMode = QStringLiteral("Q");
        line.tax = 1200;
        line.fromDate = QLatin1String(from);
        line.uptoDate = QLatin1String(upto);
        return tax::refusalMessage(ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(line)}, QStringLiteral("15-Jun-2024"), QStringLiteral("CASHIER"),
            QStringLiteral("O"), {}, tax::formatOtherOfficePayment(payment)));
    }
    // Keeps the vehicle on screen waiting for the next one paid by the same draft.
    void keepWaiting(frmRoadTax &screen, const QString &number, const QString &draftNo)
    {
        ASSERT_TRUE(lookUp(screen, "KA09TX", number)) << messages.texts().join('|').toStdString();
        if (screen.FrameDrafts->isEnabledTo(screen.FrameMain))
            draft(screen, draftNo, "100000");
        messages.answer(ui::Answer::Yes); // save
        messages.answer(ui::Answer::No);  // keep the excess for the next vehicle
        screen.btnSave_Click();
    }
    // What the ledger holds of a receipt: tax lines (with their excess) and fee lines.
    double booked(const QString &receipt)
    {
        return value("SELECT (SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM RD_TAX WHERE RECP_NO = ?) + "
                     "(SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM ARD_TAX WHERE RECP_NO = ?) + "
                     "(SELECT COALESCE(SUM(FEES), 0) FROM ACCOUNT WHERE RECP_NO = ?)",
                     {receipt, receipt, receipt})
            .toDouble();
    }
    QString taxReceipt(const char *regNo)
    {
        return value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ?", {QLatin1String(regNo)}).toString();
    }
    qint64 count(const char *table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
    }

    // A vehicle that paid up to 30-Jun-2024 today may pay its next quarter at
    // once, once the cashier has said so: No leaves it, Yes goes on from the
    // day after the period just paid, and the periods cleared follow one
    // another without a gap or a day twice. The next quarter's road tax.
    double payNextQuarterToday(frmRoadTax &screen, const QString &series, const QString &number,
                               int periodsBefore)
    {
        const QString regnNo = series + number;
        const QString paidToday =
            QStringLiteral("This Vehicle has already paid tax today up to 30-Jun-2024,\n"
                           "Are you sure to take the tax of its next period today?");
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            messages.clear();
            messages.answer(answer);
            EXPECT_EQ(lookUp(screen, series, number), answer == ui::Answer::Yes);
            EXPECT_EQ(messages.texts().value(0), paidToday);
        }
        EXPECT_EQ(screen.txtDateFm->text(), "01-Jul-2024");
        EXPECT_EQ(screen.txtDateTo->text(), "30-Sep-2024");
        const double tax = screen.assessment().rows[0].amount;
        messages.answer(ui::Answer::Yes); // save
        screen.btnSave_Click();
        EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = '2024-06-15'", {regnNo})
                      .toInt(),
                  2)
            << messages.texts().join('|').toStdString();
        QDate end;
        int periods = 0;
        for (db::Recordset cleared = gCnn.query(
                 "SELECT CLEAR_FR, CLEAR_TO FROM TAX_CLEAR WHERE REGN_NO = ? ORDER BY CLEAR_FR", {regnNo});
             !cleared.eof(); cleared.moveNext(), ++periods) {
            if (end.isValid()) {
                EXPECT_EQ(cleared.field("CLEAR_FR").toDate(), end.addDays(1));
            }
            end = cleared.field("CLEAR_TO").toDate();
        }
        EXPECT_EQ(periods, periodsBefore + 1);
        EXPECT_EQ(end, QDate(2024, 9, 30));
        return tax;
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
};

TEST_F(RoadTaxScreenTest, AVehicleInArrearsPaysItsQuartersWithPenaltyAndGetsItsReceipt)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->regnNo(), "KA09TX2002");
    EXPECT_EQ(screen->cboTaxMode->currentText(), "Quarterly");
    EXPECT_EQ(screen->txtDateFm->text(), "01-Jan-2024");
    // Financial quarters up to the one that holds 15-Jun-2024.
    EXPECT_EQ(screen->txtDateTo->text(), "30-Jun-2024");
    EXPECT_EQ(screen->txtPeriod->text(), "2");
    const roadtax::Assessment a = screen->assessment();
    EXPECT_GT(a.rows[0].amount, 0);
    EXPECT_GT(a.rows[0].fine, 0) << "the first quarter is overdue";
    EXPECT_GT(a.rows[1].amount, 0) << "a goods carrier pays additional tax";
    EXPECT_TRUE(screen->btnSave->isEnabled());
    const double net = screen->txtNetTotal->text().toDouble();
    EXPECT_DOUBLE_EQ(net, roadtax::netTotal(a.rows, a.specialFee, screen->txtServiceFee->text().toDouble()));

    messages.answer(ui::Answer::Yes); // save
    screen->btnSave_Click();
    EXPECT_TRUE(messages.lastText().isEmpty() || !messages.lastText().contains("Error"))
        << messages.lastText().toStdString();
    const QString receipt = value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = 'KA09TX2002'").toString();
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_EQ(value("SELECT FINE FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toDouble(), a.rows[0].fine);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ARD_TAX WHERE RECP_NO = ? AND PUR_CD = 59", {receipt}).toInt(), 1);
    EXPECT_EQ(value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA09TX2002'").toDate(),
              QDate(2024, 6, 30));
    EXPECT_EQ(value("SELECT SUM(CASH_AMT) FROM RD_TAXPAID WHERE RECP_NO = ?", {receipt}).toDouble() +
                  value("SELECT COALESCE(SUM(CASH_AMT), 0) FROM ARD_TAXPAID WHERE RECP_NO = ?", {receipt})
                      .toDouble() +
                  value("SELECT COALESCE(SUM(FEES), 0) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}).toDouble(),
              net);
    EXPECT_TRUE(screen->lblRcptNo->text().endsWith(receipt));
    EXPECT_EQ(capture->jobs().size(), 1) << "one receipt printed";
    EXPECT_TRUE(screen->txtRegNo->text().isEmpty());

    payNextQuarterToday(*screen, "KA09TX", "2002", 2);
}

TEST_F(RoadTaxScreenTest, AGoodsCarrierRegisteredAndTaxedTodayPaysItsNextQuarterAtTheSameVisit)
{
    // Registered today, late in its first quarter, which it pays whole.
    vehicle("KA09TX2006", 102, "Q", QVariant());
    exec("UPDATE OWNER SET REGN_DT = '2024-06-15', PURCHASE_DT = '2024-06-15' WHERE REGN_NO = 'KA09TX2006'");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2006")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->txtDateFm->text(), "15-Jun-2024");
    EXPECT_EQ(screen->txtDateTo->text(), "30-Jun-2024");
    const double firstQuarter = screen->assessment().rows[0].amount;
    EXPECT_GT(firstQuarter, 0);
    messages.answer(ui::Answer::Yes); // save
    screen->btnSave_Click();
    ASSERT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA09TX2006'").toInt(), 1)
        << messages.texts().join('|').toStdString();
    // The next quarter is a whole quarter of its laden weight's slab, 1200.
    EXPECT_EQ(payNextQuarterToday(*screen, "KA09TX", "2006", 1), 1200);
    EXPECT_EQ(value("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE R_REG_NO = 'KA09TX2006'").toDouble(),
              firstQuarter + 1200);
}

TEST_F(RoadTaxScreenTest, TheLookUpAndARecomputationGiveTheSameAmountForEachMode)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const roadtax::Assessment first = screen->assessment();
    // A second look-up recomputes from scratch: the same period, the same amounts.
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const roadtax::Assessment second = screen->assessment();
    EXPECT_EQ(second.upto, first.upto);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(second.rows[i].total(), first.rows[i].total()) << i;
}

TEST_F(RoadTaxScreenTest, TwoOpenBalancesAreCollectedOnePeriodAtATimeOldestFirst)
{
    vehicle("KA09TX2003", 52, "Y", QDate(2024, 3, 31));
    // Two open periods as the writers leave them: an authority's order of an
    // older balance collected, a newer order, then the older collection cancelled.
    ClsTaxSlab engine;
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClear")); // the orders
    ASSERT_EQ(engine.UpdateTaxClear(balanceOrder("KA09TX2003", "01-Apr-2022", "31-Mar-2023", 999)),
              "success");
    tax::CollectionLine older;
    older.regNo = "KA09TX2003";
    older.purCd = 58;
    older.taxMode = "B";
    older.fromDate = "01-Apr-2022";
    older.uptoDate = "31-Mar-2023";
    older.adjustment = 999;
    QString day = "15-Jun-2024";
    const QString first = tax::parseReceiptList(engine.UpdateRoadTax({tax::formatCollectionLine(older)}, day,
                                                                     gstrUserId, "C", {}, {}))
                              .value(0);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_EQ(engine.UpdateTaxClear(balanceOrder("KA09TX2003", "01-Apr-2023", "31-Mar-2024", 1500, 300)),
              "success");
    database->actAs(gstrUserId, "mnuRcptCancel");
    ASSERT_EQ(clsRegistrationFees().cancelReceipt(first, "KA09TX2003", "Wrong amount", false, false, day,
                                                  gstrUserId),
              "success");
    const auto openBalances = [&] {
        return value("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = 'KA09TX2003' AND RECP_NO IS NULL")
            .toInt();
    };
    ASSERT_EQ(openBalances(), 2);

    const struct
    {
        const char *from, *upto, *total, *fine;
    } periods[] = {{"01-Apr-2022", "31-Mar-2023", "999", "0"}, {"01-Apr-2023", "31-Mar-2024", "1800", "300"}};
    QStringList receipts;
    for (const auto &period : periods) {
        SCOPED_TRACE(period.from);
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", "2003")) << messages.texts().join('|').toStdString();
        EXPECT_EQ(screen->cboTaxMode->currentText(), "Balance/Diff. Tax");
        ASSERT_TRUE(showActive(screen.get()));
        EXPECT_TRUE(showsWhole(screen->cboTaxMode)) << "the balance's mode reads whole";
        EXPECT_EQ(screen->txtDateFm->text(), period.from) << "the oldest open period first";
        EXPECT_EQ(screen->txtDateTo->text(), period.upto) << "the balance keeps its period";
        EXPECT_EQ(screen->txtTotal[0]->text(), period.total);
        EXPECT_EQ(screen->txtFine[0]->text(), period.fine);
        EXPECT_EQ(screen->txtAmount[0]->text(), "0");
        messages.answer(ui::Answer::Yes);
        screen->btnSave_Click();
        receipts << value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = 'KA09TX2003' AND TAX_FROM = ?",
                          {*rt::parseDate(period.from)})
                        .toString();
        ASSERT_FALSE(receipts.last().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(value("SELECT TAX_MODE FROM RD_TAX WHERE RECP_NO = ?", {receipts.last()}).toString(), "B");
        // Only the period collected is settled, and with what it held.
        EXPECT_EQ(
            value("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE RECP_NO = ?", {receipts.last()})
                .toDouble(),
            value("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {receipts.last()}).toDouble());
        EXPECT_EQ(openBalances(), receipts.size() == 1 ? 1 : 0);
    }
    EXPECT_EQ(value("SELECT BAL_TAX FROM TAX_BALANCE WHERE RECP_NO = ?", {receipts.first()}).toInt(), 999);
}

TEST_F(RoadTaxScreenTest, ANewRegistrationPaysAgainstItsFeeReceipt)
{
    vehicle("KA09TX2005", 102, "Q", QVariant(), "N9005");
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) "
         "VALUES ('KA09TX2005', 1500, 0, 'N9005', '2024-06-15', 19)");
    auto screen = open();
    EXPECT_TRUE(screen->txtReceiptNo->isVisible());
    screen->txtReceiptNo->setText("N9005");
    ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->regnNo(), "KA09TX2005");
    EXPECT_GT(screen->assessment().rows[0].amount, 0);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA09TX2005'").toInt(), 1)
        << messages.texts().join('|').toStdString();

    // A receipt without a new registration fee, and an empty box, are refused.
    for (const QString &receipt : {QStringLiteral("D9999"), QString()}) {
        messages.clear();
        screen->txtReceiptNo->setText(receipt);
        EXPECT_FALSE(screen->validateControl(screen->txtReceiptNo));
        EXPECT_EQ(messages.lastText(), "Wrong Receipt No For New Registration.");
    }
}

TEST_F(RoadTaxScreenTest, ANewCarPaysItsLifeTimeTaxOnItsSaleAmount)
{
    // A car of class 7 sold for 650000 falls in the life-time slab of 18 % of
    // the sale amount above 500000; a one-time or life-time tax is priced as
    // one period, never as an empty span.
    vehicle("N9007", 7, "L", QVariant(), "N9007");
    exec("UPDATE OWNER SET PVT_COM = 'NT', SALE_AMT = 650000, REGN_DT = '2024-06-15', PURCHASE_DT = "
         "'2024-06-15' "
         "WHERE REGN_NO = 'N9007'");
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) "
         "VALUES ('N9007', 600, 0, 'N9007', '2024-06-15', 19)");
    auto screen = open();
    screen->txtReceiptNo->setText("N9007");
    ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(screen->cboTaxMode->currentText().startsWith("Life"));
    EXPECT_EQ(screen->assessment().rows[0].amount, 117000);
    EXPECT_EQ(net(*screen), 117050);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(value("SELECT TAX_AMT FROM RD_TAX WHERE R_REG_NO = 'N9007' AND TAX_MODE = 'L'").toInt(), 117000)
        << messages.texts().join('|').toStdString();
}

TEST_F(RoadTaxScreenTest, VehiclesThatMayNotPayAreRefused)
{
    vehicle("KA09TX2004", 61, "E", QVariant());
    vehicle("KA01MA1009", 7, "L", QDate(2035, 1, 1));
    auto screen = open();
    EXPECT_FALSE(lookUp(*screen, "KA09TX", "2004"));
    EXPECT_EQ(messages.lastText(), "Vehicle KA09TX2004 has been Exempted from Payment of Tax.");
    EXPECT_FALSE(lookUp(*screen, "KA01MA", "1009"));
    EXPECT_EQ(messages.lastText(), "Vehicle KA01MA1009 has already paid Life Time Tax.");
    EXPECT_FALSE(lookUp(*screen, "KA01MA", "0"));
    EXPECT_EQ(messages.lastText(), "Invalid Registration No!!!");

    // A car whose life-time tax is chosen by its sale amount, with none on
    // record: the cashier is told why there is nothing to collect.
    vehicle("KA01MA1010", 7, "L", QVariant());
    exec("UPDATE OWNER SET SALE_AMT = NULL WHERE REGN_NO = 'KA01MA1010'");
    messages.clear();
    EXPECT_TRUE(lookUp(*screen, "KA01MA", "1010"));
    const QString why = QStringLiteral(
        "The Road Tax of Registration No KA01MA1010 cannot be computed: its Sale Amount is not entered.");
    EXPECT_EQ(messages.texts(), QStringList{why});
    EXPECT_EQ(screen->lblManual->text(), why);
    EXPECT_LE(screen->minimumSizeHint().width(), 1366) << "the reason wraps within the screen";
    EXPECT_EQ(screen->assessment().rows[0].amount, 0);
    EXPECT_FALSE(screen->btnSave->isEnabled());
}

TEST_F(RoadTaxScreenTest, APaymentForATermIsReadForItsTermAtTheLookUp)
{
    // Each stored with thirty days from 01-Jan-2023. Class 7's one-time tax
    // covers fifteen years: paying again inside them is paying in advance.
    // A life-time payment ends nothing for a vehicle since put on yearly
    // tax, which owes it from the end the payment is stored with.
    vehicle("KA01MA1011", 7, "O", QDate(2023, 1, 30));
    vehicle("KA01MA1012", 7, "L", QDate(2023, 1, 30));
    exec("UPDATE OWNER SET TAX_OPT = 'Y' WHERE REGN_NO = 'KA01MA1012'");
    auto screen = open();
    const QString advance = QStringLiteral("There is no dues for Vehicle KA01MA1011\nAnd Tax is Cleared Upto "
                                           "31-Dec-2037\nAre you sure to take Advance Tax?");
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        messages.clear();
        messages.answer(answer);
        EXPECT_EQ(lookUp(*screen, "KA01MA", "1011"), answer == ui::Answer::Yes);
        EXPECT_EQ(messages.texts().value(0), advance);
    }
    EXPECT_EQ(screen->txtDateFm->text(), "01-Jan-2038");

    messages.clear();
    EXPECT_TRUE(lookUp(*screen, "KA01MA", "1012")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->cboTaxMode->currentText(), "Yearly");
    EXPECT_EQ(screen->txtDateFm->text(), "31-Jan-2023");
}

// The counter offers, for every mode and for the road tax (058) and the
// additional tax (059) alike, the first period the collection takes: the day
// after each head's paid-up day as the ledger reads it before booking, never
// a day inside a term paid. Each vehicle's earlier tax is paid through the
// writers (the counter itself, an officer's order); then the
// counter is asked again and its offer saved.
TEST_F(RoadTaxScreenTest, TheCounterOffersThePeriodTheCollectionTakesForEveryModeAndHead)
{
    ClsTaxSlab engine;
    // The cashier also enters the orders and exemptions of these vehicles.
    for (const char *item : {"mnuTaxClear", "mnuTaxExem", "mnuTaxClearance"})
        TestDatabase::grant(QStringLiteral("CASHIER"), QLatin1String(item));
    // The counter's whole road: a look-up (every question answered Yes) and
    // its save; the receipt, or none when nothing was taken.
    const auto collect = [&](frmRoadTax &screen, const QString &number) {
        messages.clear();
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        if (!lookUp(screen, "KA09TX", number) || !screen.btnSave->isEnabled())
            return QString();
        screen.btnSave_Click();
        const QString shown = screen.lblRcptNo->text();
        return shown.startsWith(QLatin1String("Last Receipt No : ")) ? shown.mid(18).section(' ', 0, 0)
                                                                     : QString();
    };
    const auto clearedFrom = [&](const char *table, const QString &regNo, const QString &receipt, int purCd) {
        return value(QStringLiteral("SELECT CLEAR_FR FROM %1 WHERE REGN_NO = ? AND TCR_NO = ? AND PUR_CD = ?")
                         .arg(QLatin1String(table)),
                     {regNo, receipt, purCd})
            .toDate();
    };
    // Both heads collected from January to June; an officer's order then
    // clears the road tax to March alone (the collection's clearance goes to
    // the history), so the additional tax stands paid beyond the road tax.
    const auto roadTaxOrderedBack = [&](frmRoadTax &screen, const QString &number) {
        const QString regNo = QStringLiteral("KA09TX") + number;
        ASSERT_EQ(engine.UpdateTaxClear(balanceOrder(regNo, "01-Apr-2023", "31-Dec-2023", 0)), "success");
        const QString receipt = collect(screen, number);
        ASSERT_NE(receipt, "");
        EXPECT_EQ(clearedFrom("ATAX_CLEAR", regNo, receipt, 59), QDate(2024, 1, 1));
        ASSERT_EQ(engine.UpdateTaxClear(balanceOrder(regNo, "01-Apr-2023", "31-Mar-2024", 0)), "success");
    };
    const struct
    {
        const char *name, *number;
        int vhClass;
        const char *option;
        // What the vehicle paid before, through the writers.
        std::function<void(frmRoadTax &, const QString &)> before;
        const char *mode;     // the mode offered; "" for a vehicle refused
        const char *from;     // the first day offered (of the road tax), or the refusal
        const char *addlFrom; // the first day of the additional tax; "" when it is not charged
        QDate on{};           // the day it pays again (today when none)
    } cases[] = {
        {"yearly", "3001", 52, "Y", [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); },
         "Yearly", "01-Apr-2025", ""},
        {"quarterly, with additional tax", "3002", 101, "Q",
         [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); }, "Quarterly", "01-Jul-2024",
         "01-Jul-2024"},
        {"monthly, with additional tax", "3003", 101, "M",
         [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); }, "Monthly", "01-Jul-2024",
         "01-Jul-2024"},
        {"one-time, for its class's fifteen years", "3004", 52, "O",
         [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); }, "One Time Tax",
         "16-Aug-2036", ""},
        {"one-time of a class that names no years", "3005", 20, "O",
         [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); }, "One Time Tax",
         "15-Sep-2021", ""},
        {"life-time", "3006", 7, "L", [&](frmRoadTax &s, const QString &n) { ASSERT_NE(collect(s, n), ""); },
         "", "Vehicle KA09TX3006 has already paid Life Time Tax.", ""},
        {"life-time after an order cleared it to a day", "3007", 7, "L",
         [&](frmRoadTax &, const QString &n) {
             TaxClearOrder order =
                 balanceOrder(QStringLiteral("KA09TX") + n, "01-Apr-2023", "31-Mar-2024", 0);
             ASSERT_EQ(engine.UpdateTaxClear(order), "success");
         },
         "Life Time Tax", "01-Apr-2024", ""},
        // The road tax is due from April; the additional tax is paid for the
        // quarter due today, and due from July a month later.
        {"additional tax paid beyond the road tax", "3008", 101, "Q", roadTaxOrderedBack, "Quarterly",
         "01-Apr-2024", ""},
        {"additional tax paid into the period", "3009", 101, "Q", roadTaxOrderedBack, "Quarterly",
         "01-Apr-2024", "01-Jul-2024", QDate(2024, 7, 15)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString regNo = QStringLiteral("KA09TX") + QLatin1String(c.number);
        vehicle(regNo, c.vhClass, c.option, QVariant());
        {
            auto screen = open();
            c.before(*screen, QLatin1String(c.number));
        }
        const QDate paid58 = tax::ledger::paidUpTo(regNo, 58);
        std::optional<TestDatabase::AtCounter> later;
        if (c.on.isValid())
            later.emplace(QStringLiteral("CASHIER"), QStringList{QStringLiteral("mnuTaxCalc")}, c.on);
        auto screen = open();
        const QString receipt = collect(*screen, QLatin1String(c.number));
        if (QLatin1String(c.mode).isEmpty()) {
            EXPECT_EQ(receipt, "");
            EXPECT_EQ(messages.texts().value(0), QLatin1String(c.from));
            // The collection refuses the period after the thirty days stored.
            tax::CollectionLine line;
            line.regNo = regNo;
            line.purCd = 58;
            line.taxMode = QLatin1String(c.option);
            line.fromDate = QStringLiteral("15-Sep-2021");
            line.uptoDate = QStringLiteral("14-Oct-2021");
            line.tax = 1000;
            line.cashAmt = 1000;
            const QString before = TestDatabase::everyRow();
            EXPECT_EQ(engine.UpdateRoadTax({tax::formatCollectionLine(line)}, "15-Jun-2024", gstrUserId, "C",
                                           {}, {}),
                      tax::formatRefusal(QLatin1String(c.from)));
            EXPECT_EQ(TestDatabase::everyRow(), before);
            continue;
        }
        ASSERT_NE(receipt, "") << messages.texts().join('|').toStdString();
        EXPECT_EQ(clearedFrom("TAX_CLEAR", regNo, receipt, 58), *rt::parseDate(QLatin1String(c.from)));
        EXPECT_EQ(paid58.addDays(1), *rt::parseDate(QLatin1String(c.from)));
        EXPECT_EQ(value("SELECT TAX_MODE FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toString(),
                  QString(QLatin1String(c.mode).left(1)));
        const QDate addlFrom = clearedFrom("ATAX_CLEAR", regNo, receipt, 59);
        if (QLatin1String(c.addlFrom).isEmpty())
            EXPECT_FALSE(addlFrom.isValid());
        else
            EXPECT_EQ(addlFrom, *rt::parseDate(QLatin1String(c.addlFrom)));
    }
}

TEST_F(RoadTaxScreenTest, TheAdditionalTaxBoxAsksForItOnlyWithAPeriodicMode)
{
    // Class 102 given a life-time road tax and a life-time additional tax
    // beside the demo's yearly additional tax of 200. The box stands ticked
    // (the cashier cannot untick it): the additional tax is asked for in a
    // periodic mode, never with a life-time payment.
    TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
    for (const int purpose : {58, 59}) {
        TaxSlabRecord slab = taxfixture::flatSlab(0, 102, "L", purpose == 58 ? 30000 : 3000);
        slab.intTax_Type = purpose;
        ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(slab), 1);
    }
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const struct
    {
        const char *number, *mode;
        bool charged;
    } cases[] = {{"2007", "Y", true}, {"2008", "L", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        vehicle(QStringLiteral("KA09TX") + QLatin1String(c.number), 102, c.mode, QVariant());
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(c.number)))
            << messages.texts().join('|').toStdString();
        EXPECT_TRUE(screen->cboTaxMode->currentText().startsWith(QLatin1String(c.mode)));
        ASSERT_TRUE(screen->chkTax[1]->isChecked());
        EXPECT_GT(screen->assessment().rows[0].amount, 0);
        EXPECT_EQ(screen->assessment().rows[1].amount > 0, c.charged);
        EXPECT_EQ(screen->txtAmount[1]->text().toDouble(), screen->assessment().rows[1].amount);
        EXPECT_EQ(screen->txtTotal[1]->text().toDouble(),
                  c.charged ? screen->assessment().rows[1].total() : 0);
    }
}

TEST_F(RoadTaxScreenTest, AFailedSaveLeavesTheLedgerAndTheBookUnchanged)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    // Every book used up: the collection cannot draw a receipt number.
    exec("UPDATE RCPTNO_MAST SET CURRENT_NO = U_NO + 1");
    const qint64 before = ledgerRows();
    const qint64 clears = value("SELECT COUNT(*) FROM TAX_CLEAR").toLongLong();
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_TRUE(messages.texts().contains("Receipt Book Over...!!!"))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(ledgerRows(), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_CLEAR").toLongLong(), clears);
    EXPECT_EQ(capture->jobs().size(), 0);
}

TEST_F(RoadTaxScreenTest, AssessmentComputesButCannotSave)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open(true);
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    EXPECT_GT(screen->txtNetTotal->text().toDouble(), 0);
    EXPECT_FALSE(screen->btnSave->isVisible());
    EXPECT_FALSE(screen->btnSave->isEnabled());
}

TEST_F(RoadTaxScreenTest, TheLedgerHoldsSeveralVehiclesOnOneOtherOfficeReceiptButNoTrueDuplicate)
{
    ClsTaxSlab engine;
    QStringList lines;
    for (const char *regNo : {"KA09TX3001", "KA09TX3002"}) {
        tax::CollectionLine line;
        line.regNo = QLatin1String(regNo);
        line.purCd = 58;
        line.taxMode = "Q";
        line.fromDate = "01-Apr-2024";
        line.uptoDate = "30-Jun-2024";
        line.tax = 300;
        lines << tax::formatCollectionLine(line);
    }
    tax::OtherOfficePayment payment{"RTO MYSURU", "MYS1", "10-Jun-2024", 600};
    QString date = "15-Jun-2024";
    const QString result =
        engine.UpdateRoadTax(lines, date, gstrUserId, "O", {}, tax::formatOtherOfficePayment(payment));
    ASSERT_FALSE(result.startsWith("Error")) << result.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'MYS1/O'").toInt(), 2);
    EXPECT_THROW(
        gCnn.execute("INSERT INTO RD_TAX (R_REG_NO, RECP_NO, PUR_CD, TAX_FROM) "
                     "SELECT R_REG_NO, RECP_NO, PUR_CD, TAX_FROM FROM RD_TAX WHERE RECP_NO = 'MYS1/O' "
                     "LIMIT 1"),
        db::DbError);
}

// ---- The look-up's from date, the particulars it keeps, the tax it shows ---

TEST_F(RoadTaxScreenTest, ATemporaryRegistrationElsewhereShowsItsValidityAndTheTaxRunsFromItsEnd)
{
    const int holidays = gintHolidays;
    gintHolidays = 0;
    // Registered here on 01-Feb-2024 and bought on 20-Jan-2024, more than a
    // week before: without a temporary registration the tax runs from the purchase.
    const struct
    {
        const char *regNo, *number, *regnType;
        QDate validity; // none: no temporary registration on record
        const char *shown;
        const char *from;
        bool dealerEnabled;
    } cases[] = {
        {"KA09TX2021", "2021", "T", QDate(2024, 1, 10), "10-Jan-2024", "11-Jan-2024", true},
        {"KA09TX2022", "2022", "T", QDate(2024, 3, 1), "01-Mar-2024", "01-Feb-2024", true},
        {"KA09TX2023", "2023", "T", QDate(), nullptr, "20-Jan-2024", false},
        {"KA09TX2024", "2024", "N", QDate(2024, 1, 10), nullptr, "20-Jan-2024", false},
    };
    auto screen = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.regNo);
        vehicle(QLatin1String(c.regNo), 101, "Q", QVariant());
        exec("UPDATE OWNER SET REGN_TYPE = ?, REGN_DT = '2024-02-01', PURCHASE_DT = '2024-01-20' "
             "WHERE REGN_NO = ?",
             {QLatin1String(c.regnType), QLatin1String(c.regNo)});
        if (c.validity.isValid())
            exec(
                "INSERT INTO TMP_REGN_DTL (STATE_CD, RTO_CD, REGN_NO, TMP_REGN_VALID) VALUES ('KA', 1, ?, ?)",
                {QLatin1String(c.regNo), c.validity});
        // The vehicle looked up before leaves no validity behind.
        ASSERT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(c.number)))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(screen->lblTmpRegn->isVisibleTo(screen->frameVchDetails), c.shown != nullptr);
        EXPECT_EQ(screen->txtTmpRegnValidity->isVisibleTo(screen->frameVchDetails), c.shown != nullptr);
        EXPECT_EQ(screen->txtTmpRegnValidity->text(), QLatin1String(c.shown));
        EXPECT_EQ(screen->txtDateFm->text(), QLatin1String(c.from));
        EXPECT_EQ(screen->assessment().from, *rt::parseDate(QLatin1String(c.from)));
        EXPECT_TRUE(screen->chkTax[3]->isChecked()) << "never cleared: the dealer tax is due";
        EXPECT_EQ(screen->chkTax[3]->isEnabledTo(screen->FrameMain), c.dealerEnabled);
        if (c.shown) {
            EXPECT_LE(screen->minimumSizeHint().width(), kCounterMonitor.width());
            EXPECT_LE(screen->minimumSizeHint().height(), kCounterMonitor.height());
        }
    }
    gintHolidays = holidays;
}

TEST_F(RoadTaxScreenTest, WhereTheParticularsMayBeCorrectedTheRegistrationDateAndChassisMayNot)
{
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 10000");
    exec("INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (10000, 'Y', 0)");
    // A car on tax-only particulars: its life-time tax shrinks with its age.
    exec(
        "INSERT INTO TAX_OWNER (STATE_CD, RTO_CD, REGN_NO, CHASI_NO, REGN_DT, O_NAME, VH_CLASS, PVT_COM, HP, "
        "CUBIC_CAP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, SALE_AMT, FLOOR_AREA, OWNER_CD, FUEL, TAX_OPT) "
        "VALUES ('KA', 1, 'KA01MA1031', 'CHMA1031', '2024-04-01', 'TAX OWNER', 7, 'PV', '90', '1200', 5, 0, "
        "900, 1300, 400000, 0, 2, 2, 'L')");
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    screen->txtRegNo->setFocus(); // entering the number box opens the frame below it
    ASSERT_TRUE(lookUp(*screen, "KA01MA", "1031")) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(screen->frameVchDetails->isEnabledTo(screen->FrameMain));
    screen->SSTab1->setCurrentIndex(0);
    const auto type = [](QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    type(screen->txtRegDate, "01-Jan-2000");
    EXPECT_EQ(screen->txtRegDate->text(), "01-Apr-2024");
    EXPECT_TRUE(ui::isLocked(screen->txtChassisNo));
    EXPECT_EQ(screen->txtChassisNo->text(), "CHMA1031");
    type(screen->txtOwnerName, "NEW OWNER");
    EXPECT_EQ(screen->txtOwnerName->text(), "NEW OWNER") << "the other particulars stay open";
}

TEST_F(RoadTaxScreenTest, TheRoadTaxRowHoldsTheTaxOfTheWholePeriodsChargedUpToTheSave)
{
    // Nothing computes the row again between the look-up and the save: what
    // it shows after the look-up is collected, for the period shown, never
    // one month's share of a year's or a one-time tax.
    const struct
    {
        const char *regNo, *number, *mode;
        QVariant clearTo;
        const char *amount;
        const char *upto; // the period charged, where it is the mode's own
    } cases[] = {
        {"KA09TX2031", "2031", "Y", QDate(2024, 3, 31), "500", "31-Mar-2025"},
        {"KA09TX2032", "2032", "O", QVariant(), "5000", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.regNo);
        vehicle(QLatin1String(c.regNo), 52, c.mode, c.clearTo);
        exec("UPDATE OWNER SET REGN_DT = '2024-06-10', PURCHASE_DT = '2024-06-10' WHERE REGN_NO = ?",
             {QLatin1String(c.regNo)});
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(c.number)))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(screen->txtAmount[0]->text(), QLatin1String(c.amount));
        if (c.upto) {
            EXPECT_EQ(screen->txtDateTo->text(), QLatin1String(c.upto));
        }
        const double amount =
            screen->txtAmount[0]->text().toDouble() + screen->txtSurcharge[0]->text().toDouble();
        const QDate from = *rt::parseDate(screen->txtDateFm->text());
        const QDate upto = *rt::parseDate(screen->txtDateTo->text());
        messages.answer(ui::Answer::Yes);
        screen->btnSave_Click();
        const QString receipt = taxReceipt(c.regNo);
        ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(value("SELECT TAX_AMT FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toDouble(),
                  amount);
        EXPECT_EQ(value("SELECT TAX_FROM FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toDate(),
                  from);
        EXPECT_EQ(value("SELECT TAX_UPTO FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toDate(),
                  upto);
    }
}

TEST_F(RoadTaxScreenTest, ANewVehicleOfTheListedClassesPaysOnItsSaleAmountAndWithoutOneIsPending)
{
    // A motor cycle sold for 100000, one period: 100000 x 1.2 x 5 % / 52 =
    // 115.38, so 115 for the road tax and nothing for the other heads.
    vehicle("KA01MC5001", 1, "L", QVariant(), "N5001");
    vehicle("KA01MC5002", 2, "L", QVariant(), "N5002");
    exec("UPDATE OWNER SET PVT_COM = 'PV', REGN_DT = '2024-06-15', PURCHASE_DT = '2024-06-15', "
         "SALE_AMT = CASE REGN_NO WHEN 'KA01MC5001' THEN 100000 END WHERE REGN_NO LIKE 'KA01MC500_'");
    for (const char *receipt : {"N5001", "N5002"})
        exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) "
             "VALUES (?, 300, 0, ?, '2024-06-15', 19)",
             {QStringLiteral("KA01MC500") + QLatin1String(receipt).right(1), QLatin1String(receipt)});
    auto screen = open();
    screen->txtReceiptNo->setText("N5001");
    ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->txtAmount[0]->text(), "115");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(screen->txtAmount[i]->text(), "0") << i;
    EXPECT_EQ(screen->txtSpecialFee->text(), "0");
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(value("SELECT TAX_AMT FROM RD_TAX WHERE R_REG_NO = 'KA01MC5001'").toDouble(), 115)
        << messages.texts().join('|').toStdString();

    // No sale amount on record: the clerk's entry is awaited, as the number
    // and then the receipt both tell.
    messages.clear();
    screen->txtReceiptNo->setText("N5002");
    EXPECT_TRUE(screen->validateControl(screen->txtReceiptNo));
    EXPECT_EQ(messages.texts().filter("Pending Data Entry").size(), 2)
        << messages.texts().join('|').toStdString();
}

// Every route that assesses the counter's vehicle again keeps the tax on its
// sale amount: a motor cycle on life-time tax registered 01-Apr-2024, sold
// for 80000, pays 80000 x 1.2 x 5 % / 52 = 92 (by hand) with the penalty of
// its slab's tax (4 % of 4800 by 15-Jun-2024: 192), none where another
// office's receipt of 10-Apr-2024 paid it in the days allowed. A criterion
// corrected, the kind of payment chosen and chosen back, another office's
// date left or Save pressed from it, the look-up by its fee receipt: the
// figure asked is the one booked.
TEST_F(RoadTaxScreenTest, EveryRouteOfTheCounterKeepsTheTaxOnTheSaleAmount)
{
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 10000");
    exec("INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (10000, 'Y', 0)");
    const auto otherOffice = [](frmRoadTax &s) {
        s.CboDraftCash->setCurrentIndex(s.CboDraftCash->findText("O:", Qt::MatchStartsWith));
        s.txtOffName->setText("RTO KOLHAPUR");
        s.txtOffRcptNo->setText(QStringLiteral("KLP/") + s.regnNo().right(4));
        s.txtOffRcptDt->setText("10-Apr-2024");
    };
    const struct
    {
        const char *name;
        std::function<void(frmRoadTax &)> route;
        bool byReceipt;
        double fine;
        bool paidElsewhere;
        bool savedFromTheDateBox = false;
        // Paid up to 30-Jun-2024 on quarterly tax, and an additional tax
        // of 200 a year (an office's slab) only to 31-Mar-2024: the road
        // tax's next quarter is not due yet, the additional tax is.
        bool aHeadBehind = false;
    } routes[] = {
        {"the look-up", [](frmRoadTax &) {}, false, 192, false},
        {"a criterion corrected",
         [](frmRoadTax &s) {
             ASSERT_TRUE(s.frameVchDetails->isEnabledTo(s.FrameMain));
             s.CboOwnership->setCurrentIndex(s.CboOwnership->currentIndex() == 0 ? 1 : 0);
         },
         false, 192, false},
        {"another office's date left",
         [&](frmRoadTax &s) {
             otherOffice(s);
             ASSERT_TRUE(s.validateControl(s.txtOffRcptDt));
         },
         false, 0, true},
        {"another office chosen, then cash again",
         [&](frmRoadTax &s) {
             otherOffice(s);
             ASSERT_TRUE(s.validateControl(s.txtOffRcptDt));
             s.CboDraftCash->setCurrentIndex(0);
         },
         false, 192, false},
        {"Save pressed from another office's date", otherOffice, false, 0, true, true},
        {"the road tax unticked behind another head, then ticked",
         [](frmRoadTax &s) {
             ASSERT_FALSE(s.chkTax[0]->isChecked());
             EXPECT_EQ(s.txtAmount[0]->text().toDouble(), 0) << "no road tax while it is unticked";
             EXPECT_GT(s.txtAmount[1]->text().toDouble(), 0);
             s.FrameMain->setEnabled(true);
             s.chkTax[0]->click();
         },
         false, 0, false, false, true},
        {"found by its fee receipt, paid at another office",
         [&](frmRoadTax &s) {
             otherOffice(s);
             ASSERT_TRUE(s.validateControl(s.txtOffRcptDt));
         },
         true, 0, true},
    };
    int n = 0;
    for (const auto &r : routes) {
        SCOPED_TRACE(r.name);
        const QString number = QStringLiteral("51%1").arg(++n, 2, 10, QLatin1Char('0'));
        const QString regNo = QStringLiteral("KA09MC") + number;
        vehicle(regNo, 1, r.aHeadBehind ? "Q" : "L",
                r.aHeadBehind ? QVariant(QDate(2024, 6, 30)) : QVariant());
        exec("UPDATE OWNER SET REGN_DT = '2024-04-01', PURCHASE_DT = '2024-04-01', PVT_COM = 'NT', "
             "SALE_AMT = 80000, CUBIC_CAP = 150 WHERE REGN_NO = ?",
             {regNo});
        if (r.aHeadBehind) {
            QStringList columns, copied;
            for (db::Recordset rs = gCnn.query("SELECT name FROM pragma_table_info('TAX_SLAB')"); !rs.eof();
                 rs.moveNext())
                columns << rs.field(0).toString();
            const QHash<QString, QString> changed{{"VCH_TYPE", "' 2'"},
                                                  {"SLAB_CODE", "90"},
                                                  {"BODY", "'ANY'"},
                                                  {"PVT_COMM", "'NT'"},
                                                  {"TAX_ON_VCH", "',1,'"}};
            for (const QString &column : std::as_const(columns))
                copied << changed.value(column, column);
            exec(QStringLiteral("INSERT INTO TAX_SLAB (%1) SELECT %2 FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND "
                                "TAX_TYPE = 59")
                     .arg(columns.join(", "), copied.join(", ")));
            exec("INSERT INTO ATAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, TAX_OPT, "
                 "PUR_CD) VALUES ('KA', 1, ?, '2024-01-01', '2024-03-31', 'OLDA', 'Q', 59)",
                 {regNo});
        }
        auto screen = open();
        if (r.byReceipt) {
            exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) VALUES (?, 300, 0, ?, "
                 "'2024-04-01', 19)",
                 {regNo, QStringLiteral("R") + regNo});
            screen->txtReceiptNo->setText(QStringLiteral("R") + regNo);
            ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo))
                << messages.texts().join('|').toStdString();
        } else {
            ASSERT_TRUE(lookUp(*screen, "KA09MC", number)) << messages.texts().join('|').toStdString();
        }
        r.route(*screen);
        // Save pressed from the date box assesses by that date first.
        if (!r.savedFromTheDateBox) {
            EXPECT_EQ(screen->txtAmount[0]->text().toDouble(), 92);
            EXPECT_EQ(screen->txtFine[0]->text().toDouble(), r.fine);
        }
        if (r.paidElsewhere)
            screen->txtOffRcptAmt->setText(QString::number(92 + r.fine));
        messages.clear();
        for (int i = 0; i < 4; ++i)
            messages.answer(ui::Answer::Yes);
        screen->btnSave_Click();
        EXPECT_EQ(
            value("SELECT CAST(SUM(TAX_AMT) AS INTEGER) || '+' || CAST(SUM(FINE) AS INTEGER) FROM RD_TAX "
                  "WHERE R_REG_NO = ?",
                  {regNo})
                .toString(),
            QStringLiteral("92+%1").arg(r.fine))
            << messages.texts().join('|').toStdString();
    }
}

// ---- Payment by instruments and another office's receipt -------------------

TEST_F(RoadTaxScreenTest, ADraftPaysTheTaxAndCashTheRestWhileIncompleteOrUsedDraftsAreRefused)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    vehicle("KA09TX2006", 101, "Q", QDate(2023, 12, 31));
    const qint64 drafts = count("TAX_DRAFT");
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    screen->txtRegNo->setFocus(); // entering the number box opens the frame below it
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const double due = net(*screen);
    // Choosing the draft before its amount is typed shows the cash due and
    // says nothing: no instrument is insufficient yet.
    screen->CboDraftCash->setCurrentIndex(1);
    EXPECT_TRUE(screen->txtCashAmt->isVisible());
    EXPECT_EQ(screen->txtCashAmt->text().toDouble(), due);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    draft(*screen, "123456", QString::number(due - 100), QString());
    EXPECT_TRUE(screen->FrameDrafts->isVisible());
    EXPECT_EQ(messages.lastText(),
              "Draft Amount is not sufficient, rest amount (100/-) user has to pay in CASH.");
    EXPECT_TRUE(screen->txtCashAmt->isVisible());
    EXPECT_EQ(screen->txtDraftUtilizeAmt->text().toDouble(), due - 100);
    // An emptied amount counts as 0.
    screen->txtDraftAmt[0]->clear();
    screen->validateControl(screen->txtDraftAmt[0]);
    EXPECT_EQ(screen->txtTotalDraftAmt->text(), "0");
    screen->txtDraftAmt[0]->setText(QString::number(due - 100));
    screen->validateControl(screen->txtDraftAmt[0]);
    // Cash for a while: the rows stay and count again when the draft comes back.
    screen->CboDraftCash->setCurrentIndex(0);
    EXPECT_FALSE(screen->FrameDrafts->isVisible());
    EXPECT_EQ(screen->txtCashAmt->text().toDouble(), due);
    screen->CboDraftCash->setCurrentIndex(1);
    EXPECT_EQ(screen->txtTotalDraftAmt->text().toDouble(), due - 100);

    // A row without its branch is refused and nothing is written.
    const qint64 before = ledgerRows();
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(messages.lastText(), "Some Draft Details Entries Left Blank...First Fill Those Entries..!!!");
    EXPECT_EQ(ledgerRows(), before);
    EXPECT_EQ(count("TAX_DRAFT"), drafts);

    // An older draft than six months is refused when its date is left.
    screen->txtDraftDate[0]->setText(rt::formatDate(QDate::currentDate().addMonths(-7)));
    EXPECT_FALSE(screen->validateControl(screen->txtDraftDate[0]));
    EXPECT_EQ(messages.lastText(), "Draft cannot be less than six months old");
    screen->txtDraftDate[0]->setText(rt::formatDate(QDate::currentDate()));
    // The branch typed as a clerk types it, the blank kept.
    screen->txtBranchName[0]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->txtBranchName[0]);
    QTest::keyClicks(screen->txtBranchName[0], "mg road");
    EXPECT_EQ(screen->txtBranchName[0]->text(), "MG ROAD") << messages.texts().join('|').toStdString();

    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09TX2002");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT AMOUNT FROM TAX_DRAFT WHERE DRAFT_NUM = '123456' AND BANK_CODE = 'SBI' "
                    "AND FLAG = 'D'")
                  .toDouble(),
              due - 100);
    EXPECT_EQ(value("SELECT BRANCH_NAME FROM TAX_DRAFT WHERE DRAFT_NUM = '123456'").toString(), "MG ROAD");
    const QString code = value("SELECT DRAFT_CD FROM TAX_DRAFT WHERE DRAFT_NUM = '123456'").toString();
    EXPECT_TRUE(
        value("SELECT DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = ?", {receipt}).toString().contains(code));
    EXPECT_EQ(value("SELECT SUM(CASH_AMT) FROM RD_TAXPAID WHERE RECP_NO = ?", {receipt}).toDouble() +
                  value("SELECT COALESCE(SUM(CASH_AMT), 0) FROM ARD_TAXPAID WHERE RECP_NO = ?", {receipt})
                      .toDouble(),
              100)
        << "only the rest is paid in cash";
    EXPECT_EQ(capture->jobs().size(), 1);
    // The payment is back to cash with empty rows.
    EXPECT_EQ(screen->CboDraftCash->currentIndex(), 0);
    EXPECT_EQ(screen->txtDraftNo[0]->text(), "");
    EXPECT_FALSE(screen->FrameDrafts->isVisible());

    // The same draft cannot pay twice.
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2006"));
    draft(*screen, "123456", QString::number(net(*screen)));
    const qint64 after = ledgerRows();
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(messages.lastText(), "Duplicate Draft (No-123456) Found!!! Draft is already used");
    EXPECT_EQ(ledgerRows(), after);
    EXPECT_EQ(count("TAX_DRAFT"), drafts + 1);
}

TEST_F(RoadTaxScreenTest, AnotherOfficesReceiptPaysTheTaxAndOurReceiptTheServiceFeeTakenHere)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const double serviceFee = screen->txtServiceFee->text().toDouble();
    ASSERT_GT(serviceFee, 0);
    const double tax = net(*screen) - serviceFee;
    // What the screen tells of the service fee beside the other office's
    // amount: it is taken here in cash, whatever that amount.
    const QString restInCash =
        QStringLiteral(
            "The other office's receipt pays the tax only: the Service Fee (Rs.%1/-) is taken here "
            "in CASH.")
            .arg(serviceFee);
    const auto saveAndPrint = [&] {
        messages.clear();
        messages.answer(ui::Answer::Yes); // save
        messages.answer(ui::Answer::Yes); // paper set
        screen->btnSave_Click();
    };
    const auto feeReceipt = [&](const QString &regnNo) {
        return value("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 99", {regnNo}).toString();
    };
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    EXPECT_TRUE(screen->FrameOtherOffice->isVisible());
    EXPECT_FALSE(screen->FrameDrafts->isVisible());
    EXPECT_EQ(screen->lblDraftTotal->text(), "Total Paid Amount:");
    // The amount box holds nothing until the amount is typed.
    EXPECT_EQ(screen->txtOffRcptAmt->text(), "");
    screen->txtOffRcptNo->setText("MYS4201");
    screen->txtOffRcptDt->setText("10-Jun-2024");
    // Below the tax due: the screen says what the save says, and the save
    // refuses it, with nothing stored and no number drawn.
    const QVariant book = value("SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST");
    const QString shortOf = QStringLiteral("The amount paid at the other office (Rs.%1/-) is less than "
                                           "the tax due (Rs.%2/-).")
                                .arg(tax - 1)
                                .arg(tax);
    screen->txtOffName->setText("RTO MYSURU");
    screen->txtOffRcptAmt->setText(QString::number(tax - 1));
    screen->validateControl(screen->txtOffRcptAmt);
    EXPECT_EQ(messages.lastText(), shortOf);
    EXPECT_EQ(screen->txtCashAmt->text().toDouble(), serviceFee);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(messages.lastText(), shortOf);
    EXPECT_EQ(taxReceipt("KA09TX2002"), "");
    EXPECT_EQ(value("SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST"), book);

    // The tax paid there: the rest, the service fee, is cash of this counter.
    messages.clear();
    screen->txtOffRcptAmt->setText(QString::number(tax));
    screen->validateControl(screen->txtOffRcptAmt);
    EXPECT_EQ(screen->txtCashAmt->text().toDouble(), serviceFee);
    EXPECT_EQ(messages.lastText(), restInCash);
    saveAndPrint();
    // The tax stands under the key of the other office's number.
    EXPECT_EQ(taxReceipt("KA09TX2002"), "MYS4201/O") << messages.texts().join('|').toStdString();
    const QString own = feeReceipt("KA09TX2002");
    ASSERT_FALSE(own.isEmpty());
    EXPECT_NE(own, "MYS4201");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'MYS4201/O' AND RECP_DT = '2024-06-15' AND "
                    "DEAL_CD = 'CASHIER' AND DRAFT_CASH = 'O'")
                  .toInt(),
              1);
    EXPECT_EQ(
        value("SELECT COALESCE(SUM(CASH_AMT), 0) FROM RD_TAXPAID WHERE RECP_NO = 'MYS4201/O'").toDouble(), 0);
    EXPECT_EQ(
        value("SELECT OFF_NAME || '|' || OFF_RCPT_DT FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'MYS4201'")
            .toString(),
        "RTO MYSURU|2024-06-10");
    EXPECT_EQ(booked("MYS4201/O"), tax);
    EXPECT_EQ(booked(own), serviceFee);
    // The cashier is told what was stored, and gets this counter's receipt
    // of the fee it took, naming where the tax was paid.
    ASSERT_GE(messages.texts().size(), 3) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts()[1],
              QStringLiteral("Tax of Rs.%1/- for Registration No KA09TX2002 is stored as paid at RTO MYSURU "
                             "(Receipt No MYS4201 dated 10-Jun-2024).\r\nService Fee of Rs.%2/- is received "
                             "in cash under Receipt No %3.")
                  .arg(tax)
                  .arg(serviceFee)
                  .arg(own));
    EXPECT_EQ(messages.texts()[2],
              QStringLiteral("Click YES if paper is set for Printing Receipt No %1.").arg(own));
    EXPECT_EQ(screen->lblRcptNo->text(), "Last Receipt No : " + own);
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString printed = pdfText(capture->jobs().constFirst().pdfPath);
    EXPECT_TRUE(printed.contains(own));
    EXPECT_TRUE(printed.contains("paid at RTO MYSURU vide Receipt No MYS4201 dated 10-Jun-2024"))
        << printed.toStdString();
    EXPECT_EQ(screen->txtOffRcptAmt->text(), "") << "emptied after the save";

    // Above the tax due: the screen says so, and still takes the service fee
    // in cash, as the save books it; what the other office took beyond the
    // tax stays with its receipt, recorded as it states it.
    vehicle("KA09TX2004", 101, "Q", QDate(2023, 12, 31));
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2004"));
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    const double above = net(*screen) - serviceFee;
    screen->txtOffName->setText("RTO HASSAN");
    screen->txtOffRcptNo->setText("HSN55");
    screen->txtOffRcptDt->setText("10-Jun-2024");
    messages.clear();
    screen->txtOffRcptAmt->setText(QString::number(above + 3400));
    screen->validateControl(screen->txtOffRcptAmt);
    EXPECT_EQ(screen->txtCashAmt->text().toDouble(), serviceFee);
    EXPECT_TRUE(screen->txtCashAmt->isVisible());
    EXPECT_EQ(screen->txtDraftUtilizeAmt->text().toDouble(), above);
    EXPECT_EQ(screen->txtDraftRemainingAmt->text().toDouble(), 3400);
    EXPECT_EQ(messages.lastText(), tax::otherOfficeAboveMessage(above + 3400, above) + "\r\n" + restInCash);
    EXPECT_TRUE(
        messages.lastText().startsWith(QStringLiteral("The amount paid at the other office (Rs.%1/-) is "
                                                      "Rs.3400/- above the tax due (Rs.%2/-): once saved, "
                                                      "the receipt is recorded as that office gave it")
                                           .arg(above + 3400)
                                           .arg(above)));
    saveAndPrint();
    EXPECT_EQ(taxReceipt("KA09TX2004"), "HSN55/O") << messages.texts().join('|').toStdString();
    const QString fee = feeReceipt("KA09TX2004");
    EXPECT_EQ(booked(fee), serviceFee);
    EXPECT_EQ(booked("HSN55/O"), above);
    EXPECT_TRUE(messages.texts().value(1).endsWith(
        QStringLiteral(
            "\r\nRs.3400/- paid there above the tax is recorded with that office's receipt (Rs.%1/-), "
            "neither refunded nor set off here.\r\nService Fee of Rs.%2/- is received in cash under "
            "Receipt No %3.")
            .arg(above + 3400)
            .arg(serviceFee)
            .arg(fee)))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OFF_RCPT_AMT FROM OTH_OFF_PAYMENT WHERE RECP_NO = 'HSN55/O'").toDouble(),
              above + 3400);
}

// Nothing looked up, every amount box shows 0, the service fee's too. The
// cashier types the amount paid at another office and presses Save at once:
// that one press tells that the service fee is taken here in cash, then asks
// to save, and the collection is stored. The paper not set, the fee's
// receipt is not printed, which the cashier is told once.
TEST_F(RoadTaxScreenTest, OnePressOfSaveTellsTheFeeTakenInCashAndGoesOnToTheQuestion)
{
    auto screen = open();
    for (const QLineEdit *box : {screen->txtServiceFee, screen->txtSpecialFee, screen->txtTotal[0],
                                 screen->txtNetTotal, screen->txtCashAmt})
        EXPECT_EQ(box->text(), "0") << box->objectName().toStdString();
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    ASSERT_TRUE(showActive(screen.get()));
    screen->txtRegNo->setFocus(); // entering the number box opens the frame below it
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const double serviceFee = screen->txtServiceFee->text().toDouble();
    ASSERT_GT(serviceFee, 0);
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    screen->txtOffName->setText("RTO MYSURU");
    screen->txtOffRcptNo->setText("MYS4203");
    screen->txtOffRcptDt->setText("10-Jun-2024");
    QTest::mouseClick(screen->txtOffRcptAmt, Qt::LeftButton);
    QTest::keyClicks(screen->txtOffRcptAmt, QString::number(net(*screen) - serviceFee));
    messages.clear();
    messages.answer(ui::Answer::Ok);  // the fee taken in cash
    messages.answer(ui::Answer::Yes); // Do you want to save?
    messages.answer(ui::Answer::Ok);  // what was stored
    messages.answer(ui::Answer::No);  // the paper is not set
    QTest::mouseClick(screen->btnSave, Qt::LeftButton);
    const QStringList told = messages.texts();
    ASSERT_GE(told.size(), 2) << told.join('|').toStdString();
    EXPECT_EQ(told[0],
              QStringLiteral("The other office's receipt pays the tax only: the Service Fee (Rs.%1/-) is "
                             "taken here in CASH.")
                  .arg(serviceFee));
    EXPECT_TRUE(told[1].startsWith("For Registration No")) << told[1].toStdString();
    EXPECT_EQ(taxReceipt("KA09TX2002"), "MYS4203/O") << told.join('|').toStdString();
    const QString fee =
        value("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = 'KA09TX2002' AND PUR_CD = 99").toString();
    EXPECT_EQ(told.count(QStringLiteral("Click YES if paper is set for Printing Receipt No %1.").arg(fee)),
              1);
    EXPECT_TRUE(told.contains("Receipt No " + fee + " is saved; it was not printed."))
        << told.join('|').toStdString();
    EXPECT_TRUE(capture->jobs().isEmpty());
}

// Clear after another office's receipt was typed tells nothing of it: no
// tax is due on the emptied screen and nothing was recorded.
TEST_F(RoadTaxScreenTest, ClearAfterAnotherOfficesAmountTellsNothingRecorded)
{
    const std::unique_ptr<frmRoadTax> screen = paidByMysuru();
    ASSERT_TRUE(screen);
    screen->txtOffRcptAmt->setText(QString::number(net(*screen)));
    screen->validateControl(screen->txtOffRcptAmt);
    messages.clear();
    QTest::mouseClick(screen->btnClear, Qt::LeftButton);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(taxReceipt("KA09TX2002"), QString());
}

// Tab from another office's amount goes on to Save, and its check tells
// the amount above the tax and fills the figures; Clear and Exit come after.
TEST_F(RoadTaxScreenTest, TabFromAnotherOfficesAmountChecksItOnTheWayToSave)
{
    const std::unique_ptr<frmRoadTax> screen = paidByMysuru();
    ASSERT_TRUE(screen);
    const double serviceFee = screen->txtServiceFee->text().toDouble();
    const double tax = net(*screen) - serviceFee;
    QTest::mouseClick(screen->txtOffRcptAmt, Qt::LeftButton);
    QTest::keyClicks(screen->txtOffRcptAmt, QString::number(tax + 100));
    messages.clear();
    messages.answer(ui::Answer::Ok);
    QTest::keyClick(screen->txtOffRcptAmt, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->btnSave);
    EXPECT_TRUE(messages.texts().join('|').contains(tax::otherOfficeAboveMessage(tax + 100, tax)))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->txtDraftRemainingAmt->text().toDouble(), 100);
    EXPECT_EQ(taxReceipt("KA09TX2002"), QString());
}

// The same press of Save after another office's amount, where it must not
// go on: a right or a middle click tells the fee's notice and does nothing
// more; an amount below the tax is told once, as a warning, and the press
// stops there (the save would refuse it in the same words). Nothing is
// stored, and the next left click reaches Save, which refuses the short
// amount itself.
TEST_F(RoadTaxScreenTest, APressOfSaveStopsAtTheAmountsNoticeWhenNoLeftClickOrTheAmountIsShort)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    const struct
    {
        const char *name;
        Qt::MouseButton mouse;
        double below;
    } cases[]{{"right click", Qt::RightButton, 0},
              {"middle click", Qt::MiddleButton, 0},
              {"short", Qt::LeftButton, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        ASSERT_TRUE(showActive(screen.get()));
        screen->txtRegNo->setFocus();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
        const double serviceFee = screen->txtServiceFee->text().toDouble();
        const double due = net(*screen) - serviceFee;
        screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
        screen->txtOffName->setText("RTO MYSURU");
        screen->txtOffRcptNo->setText("MYS4203");
        screen->txtOffRcptDt->setText("10-Jun-2024");
        QTest::mouseClick(screen->txtOffRcptAmt, Qt::LeftButton);
        QTest::keyClicks(screen->txtOffRcptAmt, QString::number(due - c.below));
        messages.clear();
        messages.answer(ui::Answer::Ok);
        messages.answer(ui::Answer::No); // a question reached would not save
        QTest::mouseClick(screen->btnSave, c.mouse);
        ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join('|').toStdString();
        if (c.below > 0) {
            EXPECT_EQ(messages.lastText(), tax::otherOfficeShortMessage(due - c.below, due));
            EXPECT_EQ(messages.shown().front().icon, ui::Icon::Exclamation);
            messages.clear();
            QTest::mouseClick(screen->btnSave, Qt::LeftButton);
            EXPECT_EQ(messages.texts(), QStringList{tax::otherOfficeShortMessage(due - c.below, due)});
        } else {
            EXPECT_TRUE(messages.lastText().startsWith("The other office's receipt pays the tax only"))
                << messages.lastText().toStdString();
        }
        EXPECT_EQ(taxReceipt("KA09TX2002"), "");
        EXPECT_EQ(count("OTH_OFF_PAYMENT"), 0);
    }
}

TEST_F(RoadTaxScreenTest, CorrectedParticularsAreStoredWithTheCollectionAndOnlyWithIt)
{
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 10000");
    exec("INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (10000, 'Y', 0)");
    exec(
        "INSERT INTO TAX_OWNER (STATE_CD, RTO_CD, REGN_NO, CHASI_NO, REGN_DT, O_NAME, VH_CLASS, PVT_COM, HP, "
        "CUBIC_CAP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, SALE_AMT, FLOOR_AREA, OWNER_CD, FUEL, TAX_OPT) "
        "VALUES ('KA', 1, 'KA09TX2009', 'CHTX2009', '2024-04-01', 'TAX OWNER', 101, 'CM', '90', '0', 2, 0, "
        "2500, 7000, 900000, 0, 2, 2, 'Q')");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2009")) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(screen->frameVchDetails->isEnabledTo(screen->FrameMain));
    const double before = net(*screen);
    EXPECT_EQ(Main::find_Code(screen->cboFuel->currentText(), "R"), 2) << "the fuel on record";
    screen->cboFuel->setCurrentIndex(screen->cboFuel->findText("CNG", Qt::MatchStartsWith));
    screen->txtLadenWt->setText("16000");
    EXPECT_TRUE(screen->validateControl(screen->txtLadenWt));
    EXPECT_NE(net(*screen), before) << "the heavier carrier is assessed again when the field is left";

    // No receipt can be drawn: neither the collection nor the particulars are stored.
    exec("CREATE TEMP TABLE KEEP_BOOKS AS SELECT ROWID AS RID, CURRENT_NO FROM RCPTNO_MAST");
    exec("UPDATE RCPTNO_MAST SET CURRENT_NO = U_NO + 1");
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_TRUE(messages.texts().contains("Receipt Book Over...!!!"));
    EXPECT_EQ(value("SELECT LD_WT FROM TAX_OWNER WHERE REGN_NO = 'KA09TX2009'").toInt(), 7000);
    EXPECT_EQ(taxReceipt("KA09TX2009"), "");

    exec("UPDATE RCPTNO_MAST SET CURRENT_NO = (SELECT CURRENT_NO FROM KEEP_BOOKS WHERE RID = "
         "RCPTNO_MAST.ROWID)");
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_NE(taxReceipt("KA09TX2009"), "") << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT LD_WT FROM TAX_OWNER WHERE REGN_NO = 'KA09TX2009'").toInt(), 16000);
    EXPECT_EQ(value("SELECT FUEL FROM TAX_OWNER WHERE REGN_NO = 'KA09TX2009'").toInt(), 3)
        << "the fuel chosen";
}

TEST_F(RoadTaxScreenTest, TheClassShowsOnlyTheParticularsItsSlabsAreChosenBy)
{
    exec("UPDATE TAX_SLAB_VCH_PARM SET CHKSEAT = 'y', CHKLADENWT = 'N', CHKHP = '' WHERE VCH_CLASS = 101");
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    EXPECT_TRUE(screen->txtSeatCap->isVisibleTo(screen->frameVchDetails)) << "a small y counts";
    EXPECT_FALSE(screen->txtLadenWt->isVisibleTo(screen->frameVchDetails));
    EXPECT_FALSE(screen->txtHP->isVisibleTo(screen->frameVchDetails));
    EXPECT_EQ(screen->txtLadenWt->text(), "7000") << "a hidden particular keeps its value";
    EXPECT_TRUE(screen->txtOwnerName->isVisibleTo(screen->frameVchDetails));
}

// A press of the mouse on a series box that holds a series goes on into the
// number box; an empty one keeps the focus, without a message, to be typed.
TEST_F(RoadTaxScreenTest, APressOnTheSeriesBoxGoesOnToTheNumber)
{
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    screen->cboMainLabel->setCurrentIndex(0);
    QTest::mouseClick(screen->txtRegNoPrefix, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.lastText().toStdString();
    QTest::keyClicks(screen->txtRegNoPrefix, "KA09TX");
    screen->txtRegNo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->txtRegNo);
    QTest::mouseClick(screen->txtRegNoPrefix, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNo);
    EXPECT_TRUE(screen->FrameMain->isEnabled());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.lastText().toStdString();
}

// Goods carriers' slabs chosen by their permit: a goods carriage permit (111)
// pays 1200 a quarter, a national permit (112) 1800.
class PermitSlabTest : public RoadTaxScreenTest
{
protected:
    void SetUp() override
    {
        RoadTaxScreenTest::SetUp();
        exec("UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'Y', CHKDOMAIN = 'Y', CHKDISTANCEDAY = 'Y' WHERE "
             "VCH_CLASS = 101");
        exec("CREATE TEMP TABLE NATIONAL AS SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5");
        exec("UPDATE NATIONAL SET SLAB_CODE = 11, PERMIT_TYPE = ',112,', FLAT_RATE = 1800");
        exec("INSERT INTO TAX_SLAB SELECT * FROM NATIONAL");
        exec("UPDATE TAX_SLAB SET PERMIT_TYPE = ',111,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5");
    }
    static int code(const QComboBox *list)
    {
        return Main::find_Code(list->currentText(), QStringLiteral("R"));
    }
    static void choose(QComboBox *list, int wanted)
    {
        list->setCurrentIndex(list->findText(QStringLiteral(":%1").arg(wanted), Qt::MatchEndsWith));
    }
};

TEST_F(PermitSlabTest, ThePermitAndACriterionChangedOnScreenDecideTheTaxAndAreStoredWithTheCollection)
{
    vehicle("KA09TX2011", 101, "Q", QDate(2023, 12, 31));
    exec("INSERT INTO PERMIT (PMT_NO, P_REG_NO, TYPE, DOMAIN_CODE, ROUT_LENGTH, NUMBER_OF_TRIPS) "
         "VALUES ('NP2011', 'KA09TX2011', 112, 2, 40, 3)");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2011")) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(ui::isLogicallyVisible(screen->framePermitDetails));
    EXPECT_EQ(code(screen->CboPermitType), 112);
    EXPECT_EQ(code(screen->CboArea), 2);
    EXPECT_EQ(screen->txtRouteLength->text(), "40");
    EXPECT_EQ(screen->txtNoTrip->text(), "3");
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 2 * 1800.0) << "two quarters on a national permit";

    choose(screen->CboPermitType, 111);
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 2 * 1200.0) << "the permit chosen on screen counts";
    const double net = this->net(*screen);

    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09TX2011");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt})
                  .toString(),
              ",P=111,L=40,T=3,D=2")
        << "only the criteria on show, route class and other criteria being hidden";
    EXPECT_EQ(value("SELECT TAX FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toDouble(),
              2400);
    EXPECT_GT(net, 2400);
}

TEST_F(PermitSlabTest, WithoutAPermitTheLastPaymentsCriteriaComeBackAndAHiddenPermitCountsForNothing)
{
    vehicle("KA09TX2012", 101, "Q", QDate(2023, 12, 31));
    exec("INSERT INTO RD_TAX (STATE_CD, RTO_CD, R_REG_NO, TAX_MODE, TAX_AMT, FINE, RECP_NO, RECP_DT, "
         "TAX_FROM, "
         "TAX_UPTO, PUR_CD) VALUES ('KA', 1, 'KA09TX2012', 'Q', 1800, 0, 'OLD2012', '2023-10-02', "
         "'2023-10-01', "
         "'2023-12-31', 58)");
    exec("INSERT INTO RD_TAXPAID (STATE_CD, RTO_CD, RECP_NO, PUR_CD, REGN_NO, TAX, OTHER_CRITERIA) "
         "VALUES ('KA', 1, 'OLD2012', 58, 'KA09TX2012', 1800, ',O=3,P=112,L=45,T=4,D=1')");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2012")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(code(screen->CboPermitType), 112);
    EXPECT_EQ(code(screen->CboArea), 1);
    EXPECT_EQ(screen->txtRouteLength->text(), "45");
    EXPECT_EQ(screen->txtNoTrip->text(), "4");
    EXPECT_EQ(screen->CboOther->currentIndex(), 0) << "no other criterion 3 for the class: none stays chosen";
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 2 * 1800.0);

    // A class whose slabs take no permit hides the frame and forgets the permit.
    exec("UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'N' WHERE VCH_CLASS = 101");
    auto again = open();
    ASSERT_TRUE(lookUp(*again, "KA09TX", "2012"));
    EXPECT_FALSE(ui::isLogicallyVisible(again->framePermitDetails));
    EXPECT_EQ(again->otherCriteriaText(), "") << "a hidden criterion is not stored";
    EXPECT_DOUBLE_EQ(again->assessment().rows[0].amount, 2 * 1200.0) << "any permit's slab, the first";
}

// The demand-collection-balance register of a vehicle that paid under a
// slab of its other criterion: class 101 judged by it, its ordinary slab
// 1300 a quarter and the slab of a physically challenged owner (criterion 2)
// 100 a quarter. KA09TX2013, cleared to 31-Dec-2023, pays January to June
// at the counter as such an owner's (2 x 100); the register of July (a
// calendar quarter due) reads the criterion the save stored and judges the
// vehicle by the slab it was charged: April to June paid in full, July to
// September demanded at 100, nothing collected.
TEST_F(PermitSlabTest, TheRegisterJudgesAVehicleByTheOtherCriterionItPaidUnder)
{
    exec("UPDATE TAX_SLAB_VCH_PARM SET CHKOTHERCRITERIA = 'Y', CHKPERMITTYPE = 'N' WHERE VCH_CLASS = 101");
    exec("CREATE TEMP TABLE CHALLENGED AS SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5");
    exec("UPDATE CHALLENGED SET SLAB_CODE = 12, OTHER_CRITERIA = 2, FLAT_RATE = 100");
    exec("INSERT INTO TAX_SLAB SELECT * FROM CHALLENGED");
    const qint64 ordinary =
        value("SELECT FLAT_RATE FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5").toLongLong();
    ASSERT_NE(ordinary, 100);
    vehicle("KA09TX2013", 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2013")) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(ui::isLogicallyVisible(screen->CboOther));
    choose(screen->CboOther, 2);
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 2 * 100.0);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09TX2013");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_EQ(value("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt})
                  .toString(),
              ",O=2");
    ASSERT_EQ(value("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE R_REG_NO = 'KA09TX2013' AND PUR_CD = 58").toInt(),
              200);

    const QStringList july = clsTaxStatement().CreateDCB(7, "2024");
    ASSERT_FALSE(july.isEmpty());
    EXPECT_EQ(july.value(0).section('|', 0, 4), "KA09TX2013|16-Aug-2021|100|0|")
        << july.join(" ; ").toStdString();
    EXPECT_EQ(july.mid(1, 3), (QStringList{"=====||||||", "TOTAL||100|0|||", "=====||||||"}))
        << july.join(" ; ").toStdString();
    // An older row's plain number is the other criterion too.
    exec("UPDATE RD_TAXPAID SET OTHER_CRITERIA = '2' WHERE RECP_NO = ?", {receipt});
    EXPECT_EQ(clsTaxStatement().CreateDCB(7, "2024"), july);
}

// Stage carriages (class 60) judged by their permit and their owner's
// category, as the office stores the codes: service types O ORDINARY and E
// EXPRESS, owner categories GEN, SC, ST and EXS, letters all. One quarterly
// slab per service and category, a rate a seat after two seats deducted.
class StageCarriageSlabTest : public RoadTaxScreenTest
{
protected:
    struct Rate
    {
        const char *service;
        const char *category;
        int perSeat;
    };
    static constexpr Rate kRates[] = {{"O", "GEN", 250}, {"O", "SC", 200},  {"O", "ST", 150},
                                      {"O", "EXS", 100}, {"E", "GEN", 500}, {"E", "SC", 450},
                                      {"E", "ST", 400},  {"E", "EXS", 350}};
    void SetUp() override
    {
        RoadTaxScreenTest::SetUp();
        exec("UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'Y', CHKOWNERCATEGORY = 'Y' WHERE VCH_CLASS = 60");
        exec("CREATE TEMP TABLE STAGE AS SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND TAX_ON_VCH = "
             "',60,'");
        exec("DELETE FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND TAX_ON_VCH = ',60,'");
        int code = 20;
        for (const Rate &r : kRates) {
            exec("INSERT INTO TAX_SLAB SELECT * FROM STAGE");
            exec("UPDATE TAX_SLAB SET SLAB_CODE = ?, PERMIT_TYPE = ',101,', SERVICE_TYPE = ?, "
                 "OWNERCATEGORY = ?, FLAT_RATE = ? WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 3",
                 {++code, QStringLiteral(",%1,").arg(QLatin1String(r.service)),
                  QStringLiteral(",%1,").arg(QLatin1String(r.category)), r.perSeat});
        }
        // A bus of 42 seats (40 charged) and 10 standees, cleared to 31-Dec-2023, on a stage
        // carriage permit.
        vehicle("KA09SC0060", 60, "Q", QDate(2023, 12, 31));
        exec("UPDATE OWNER SET SEAT_CAP = 42, STAND_CAP = 10 WHERE REGN_NO = 'KA09SC0060'");
        exec("INSERT INTO PERMIT (PMT_NO, P_REG_NO, TYPE, SUBTYPE, SERVICE_TYPE) "
             "VALUES ('SC60', 'KA09SC0060', 101, 1, 'O')");
    }
    static void chooseCategory(frmRoadTax &screen, const QString &category)
    {
        screen.CboOwCatg->setCurrentIndex(
            screen.CboOwCatg->findText(QLatin1Char(':') + category, Qt::MatchEndsWith));
    }
};

// Each service type and owner category charged its own slab at the counter:
// January to June 2024, two quarters of 40 seats at the slab's rate (an
// express bus of a general owner 2 x 40 x 500 = 40000, never the ordinary
// 20000). Without a category, or with a service no slab names, no slab is
// charged, and the cashier is told what is not chosen. The collection stores
// the codes it was charged by, and the register of July demands the next
// quarter of that slab.
TEST_F(StageCarriageSlabTest, EachServiceTypeAndOwnerCategoryIsChargedItsOwnSlab)
{
    for (const char *service : {"O", "E"}) {
        exec("UPDATE PERMIT SET SERVICE_TYPE = ? WHERE PMT_NO = 'SC60'", {QLatin1String(service)});
        messages.clear();
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09SC", "0060")) << messages.texts().join('|').toStdString();
        ASSERT_TRUE(ui::isLogicallyVisible(screen->CboServiceType));
        EXPECT_EQ(screen->CboServiceType->currentText().section(':', -1), QLatin1String(service));
        EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 0) << service << ": no category chosen";
        EXPECT_TRUE(
            messages.texts().contains(QStringLiteral("The Road Tax of Registration No KA09SC0060 cannot be "
                                                     "computed: its Owner Category is not chosen.")))
            << messages.texts().join('|').toStdString();
        for (const Rate &r : kRates) {
            if (qstrcmp(r.service, service) != 0)
                continue;
            chooseCategory(*screen, QLatin1String(r.category));
            EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 2.0 * 40 * r.perSeat)
                << r.service << "/" << r.category;
        }
    }

    // A service no slab names matches none.
    exec("INSERT INTO SERVICE_TYPE (SCODE, SDESC) VALUES ('N', 'NIGHT')");
    exec("UPDATE PERMIT SET SERVICE_TYPE = 'N' WHERE PMT_NO = 'SC60'");
    {
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09SC", "0060"));
        chooseCategory(*screen, QStringLiteral("GEN"));
        EXPECT_EQ(screen->CboServiceType->currentText().section(':', -1), "N");
        EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 0);
    }

    // An express bus of a scheduled caste owner pays 2 x 40 x 450.
    exec("UPDATE PERMIT SET SERVICE_TYPE = 'E' WHERE PMT_NO = 'SC60'");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09SC", "0060"));
    chooseCategory(*screen, QStringLiteral("SC"));
    ASSERT_DOUBLE_EQ(screen->assessment().rows[0].amount, 36000);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09SC0060");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt})
                  .toString(),
              ",P=101,S=E,G=SC");
    EXPECT_EQ(value("SELECT TAX FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toInt(),
              36000);

    // The next look-up shows the category the vehicle paid under.
    auto next = open();
    messages.answer(ui::Answer::Yes); // its next quarter today
    ASSERT_TRUE(lookUp(*next, "KA09SC", "0060")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(next->CboOwCatg->currentText().section(':', -1), "SC");
    EXPECT_DOUBLE_EQ(next->assessment().rows[0].amount, 40 * 450.0);

    const QStringList july = clsTaxStatement().CreateDCB(7, "2024");
    EXPECT_EQ(july.value(0).section('|', 0, 4), "KA09SC0060|16-Aug-2021|18000|0|")
        << july.join(" ; ").toStdString();
}

// Goods carriers judged by how they were bought: a complete body pays 1200 a
// quarter, a chassis alone 900. KA09TX2014, cleared to 31-Mar-2024, pays
// April to June as a chassis (900); the register of July judges it by the
// choice it paid under and demands 900 of July to September, where it took
// it for a complete body before (1200 due, 900 paid) and left it out of the
// month.
TEST_F(PermitSlabTest, TheRegisterJudgesAVehicleByHowItWasBoughtAsItPaid)
{
    exec("UPDATE TAX_SLAB_VCH_PARM SET CHKBODYCHASSIS = 'Y', CHKPERMITTYPE = 'N' WHERE VCH_CLASS = 101");
    exec("DELETE FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 11");
    exec("CREATE TEMP TABLE CHASSIS AS SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5");
    exec("UPDATE CHASSIS SET SLAB_CODE = 13, BODY = ',C,', FLAT_RATE = 900");
    exec("INSERT INTO TAX_SLAB SELECT * FROM CHASSIS");
    exec("UPDATE TAX_SLAB SET BODY = ',B,', FLAT_RATE = 1200 WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 5");
    vehicle("KA09TX2014", 101, "Q", QDate(2024, 3, 31));
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2014")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral(
        "The Road Tax of Registration No KA09TX2014 cannot be computed: its Purchased as is not chosen.")))
        << messages.texts().join('|').toStdString();
    screen->CboBody->setCurrentIndex(screen->CboBody->findText("B:", Qt::MatchStartsWith));
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 1200);
    screen->CboBody->setCurrentIndex(screen->CboBody->findText("C:", Qt::MatchStartsWith));
    EXPECT_DOUBLE_EQ(screen->assessment().rows[0].amount, 900);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09TX2014");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt})
                  .toString(),
              ",B=C");
    const QStringList july = clsTaxStatement().CreateDCB(7, "2024");
    EXPECT_EQ(july.value(0).section('|', 0, 4), "KA09TX2014|16-Aug-2021|900|0|")
        << july.join(" ; ").toStdString();
}

TEST_F(RoadTaxScreenTest, TheListsFollowTheClassThePermitTypeAndTheFuel)
{
    exec("INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (9, 'BATTERY', 'BAT')");
    exec("UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'Y', CHKOTHERCRITERIA = 'y' WHERE VCH_CLASS = 60");
    auto screen = open();
    const auto classCode = [&](int wanted) {
        screen->cboVchClass->setCurrentIndex(screen->cboVchClass->findText(
            QStringLiteral(": %1").arg(wanted, 3, 10, QLatin1Char('0')), Qt::MatchEndsWith));
    };
    classCode(60);
    EXPECT_TRUE(ui::isLogicallyVisible(screen->framePermitDetails));
    EXPECT_FALSE(ui::isLogicallyVisible(screen->CboOther)) << "a small y hides the other criteria";
    EXPECT_EQ(screen->CboVhCategory->currentText(), "CM:Commercial");
    EXPECT_TRUE(screen->CboVhCategory->isEnabledTo(screen->frameVchDetails));
    QStringList permits;
    for (int i = 0; i < screen->CboPermitType->count(); ++i)
        permits << Main::strFind_Code(screen->CboPermitType->itemText(i), QStringLiteral("R"));
    permits.sort();
    EXPECT_EQ(permits, QStringList({"101", "102", "103", "105"})) << "the permit types of class 60 only";

    screen->CboPermitType->setCurrentIndex(screen->CboPermitType->findText(":101", Qt::MatchEndsWith));
    EXPECT_TRUE(ui::isLogicallyVisible(screen->CboServiceType)) << "a stage carriage names its service";
    screen->CboServiceType->setCurrentIndex(0);
    screen->CboPermitType->setCurrentIndex(screen->CboPermitType->findText(":105", Qt::MatchEndsWith));
    EXPECT_FALSE(ui::isLogicallyVisible(screen->CboServiceType));
    EXPECT_EQ(screen->CboServiceType->currentIndex(), -1);

    screen->cboFuel->setCurrentIndex(screen->cboFuel->findText("BATTERY", Qt::MatchStartsWith));
    EXPECT_EQ(screen->lblCC->text(), "Battery Power:");
    screen->cboFuel->setCurrentIndex(screen->cboFuel->findText("DIESEL", Qt::MatchStartsWith));
    EXPECT_EQ(screen->lblCC->text(), "Cubic Capacity:");

    classCode(1);
    EXPECT_EQ(screen->CboVhCategory->currentText(), "PV:Private");
    EXPECT_FALSE(screen->CboVhCategory->isEnabledTo(screen->frameVchDetails));
    EXPECT_FALSE(ui::isLogicallyVisible(screen->framePermitDetails));
}

// ---- Several vehicles on one instrument -----------------------------------

TEST_F(RoadTaxScreenTest, ThreeVehiclesShareOneDraftAcrossTwoOpeningsOfTheScreen)
{
    for (const char *regNo : {"KA09TX2002", "KA09TX2007", "KA09TX2008"})
        vehicle(QLatin1String(regNo), 101, "Q", QDate(2023, 12, 31));
    const qint64 ledger = ledgerRows();
    const qint64 drafts = count("TAX_DRAFT");
    double waiting = 0;
    {
        auto screen = open();
        for (const char *number : {"2002", "2007"}) {
            ASSERT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(number)));
            waiting += net(*screen);
            if (screen->FrameDrafts->isEnabledTo(screen->FrameMain))
                draft(*screen, "777001", "100000");
            messages.answer(ui::Answer::Yes); // save
            messages.answer(ui::Answer::No);  // keep the excess for the next vehicle
            screen->btnSave_Click();
        }
        EXPECT_EQ(count("RD_TAX_TMP"), 2);
        EXPECT_EQ(ledgerRows(), ledger);
        EXPECT_EQ(screen->txtPrvUtilizeAmt->text().toDouble(), waiting);
        EXPECT_FALSE(screen->CboDraftCash->isEnabledTo(screen->FrameMain));
        EXPECT_TRUE(screen->SSTab1->isTabVisible(2));
        EXPECT_EQ(screen->BufferListView->topLevelItem(1)->text(1), "KA09TX2007");
        // A waiting vehicle is not paid twice.
        EXPECT_FALSE(lookUp(*screen, "KA09TX", "2002"));
        EXPECT_EQ(messages.lastText(),
                  "You already used this Registration No!!!...Please Check in Utilize Amount Tab...!!!");
    }
    messages.clear();
    auto screen = open();
    EXPECT_TRUE(messages.texts().contains(
        "Some Previous Entry Left (One Instrument For Multiple Registration Number) ....?"));
    EXPECT_EQ(screen->SSTab1->currentIndex(), 2);
    EXPECT_EQ(screen->SSTab1->tabText(2), "Utilize Draft Amount Details");
    EXPECT_EQ(screen->CboDraftCash->currentText(), "D: Payment by Draft");
    EXPECT_FALSE(screen->CboDraftCash->isEnabledTo(screen->FrameMain));
    EXPECT_FALSE(screen->FrameDrafts->isEnabledTo(screen->FrameMain));
    EXPECT_EQ(screen->txtDraftNo[0]->text(), "777001");
    EXPECT_EQ(screen->txtTotalDraftAmt->text(), "100000");
    EXPECT_EQ(screen->txtPrvUtilizeAmt->text().toDouble(), waiting);
    EXPECT_TRUE(screen->btnSave->isEnabled());

    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2008"));
    const double last = net(*screen);
    EXPECT_EQ(screen->txtDraftRemainingAmt->text().toDouble(), 100000 - waiting - last);
    messages.clear();
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // the excess goes to this vehicle
    screen->btnSave_Click();
    // The draft paid everything: nobody is asked for cash after the save.
    EXPECT_TRUE(messages.texts().filter("user has to pay in CASH").isEmpty())
        << messages.texts().join('|').toStdString();
    QStringList receipts;
    for (const char *regNo : {"KA09TX2002", "KA09TX2007", "KA09TX2008"})
        receipts << taxReceipt(regNo);
    EXPECT_EQ(receipts.removeDuplicates(), 0);
    EXPECT_FALSE(receipts.contains(QString())) << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("TAX_DRAFT"), drafts + 1);
    EXPECT_EQ(count("RD_TAX_TMP"), 0);
    EXPECT_EQ(value("SELECT EXCESS_AMT FROM RD_TAXPAID WHERE RECP_NO = ?", {receipts.last()}).toDouble(),
              100000 - waiting - last);
    EXPECT_EQ(capture->jobs().size(), 3);
    EXPECT_EQ(screen->lblRcptNo->text(), "Last Receipt No : " + receipts.first() + " to " + receipts.last());
    EXPECT_FALSE(screen->SSTab1->isTabVisible(2));
    EXPECT_TRUE(screen->CboDraftCash->isEnabledTo(screen->FrameMain));
}

TEST_F(RoadTaxScreenTest, AWaitingVehicleIsRemovedAndAFailedSaveKeepsTheBuffer)
{
    const QStringList numbers{"2002", "2007", "2008"};
    for (const QString &number : numbers)
        vehicle("KA09TX" + number, 101, "Q", QDate(2023, 12, 31));
    const qint64 ledger = ledgerRows();
    const qint64 drafts = count("TAX_DRAFT");
    auto screen = open();
    QList<double> nets;
    for (const QString &number : numbers) {
        ASSERT_TRUE(lookUp(*screen, "KA09TX", number));
        nets << net(*screen);
        if (screen->FrameDrafts->isEnabledTo(screen->FrameMain))
            draft(*screen, "777002", "100000");
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::No);
        screen->btnSave_Click();
    }
    ASSERT_EQ(count("RD_TAX_TMP"), 3);

    screen->BufferListView->setCurrentItem(screen->BufferListView->topLevelItem(1));
    messages.answer(ui::Answer::Yes);
    screen->BufferListView_DblClick();
    EXPECT_EQ(messages.lastText(),
              "Are you sure? You want to Delete the entries of Registration No 'KA09TX2007'");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(SRNO || ':' || TRIM(SUBSTR(TAX_STRING, 1, 10)), ',') FROM "
                    "(SELECT * FROM RD_TAX_TMP ORDER BY SRNO)")
                  .toString(),
              "1:KA09TX2002,2:KA09TX2008");
    ASSERT_EQ(screen->BufferListView->topLevelItemCount(), 2);
    EXPECT_EQ(screen->BufferListView->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(screen->txtPrvUtilizeAmt->text().toDouble(), nets[0] + nets[2]);

    // Every book used up: nothing is stored and the vehicles keep waiting.
    exec("UPDATE RCPTNO_MAST SET CURRENT_NO = U_NO + 1");
    messages.answer(ui::Answer::Yes); // the excess goes to the last waiting vehicle
    screen->btnSave_Click();
    EXPECT_TRUE(messages.texts().contains("Receipt Book Over...!!!"))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(ledgerRows(), ledger);
    EXPECT_EQ(count("TAX_DRAFT"), drafts);
    EXPECT_EQ(count("RD_TAX_TMP"), 2);
}

TEST_F(RoadTaxScreenTest, AWaitingVehicleWaitsOnceInTheOfficeAndIsRefusedWhenItsDuesChanged)
{
    for (const char *regNo : {"KA09TX2002", "KA09TX2007", "KA09TX2008"})
        vehicle(QLatin1String(regNo), 101, "Q", QDate(2023, 12, 31));
    // KA09TX2008 waits for a draft at another cashier's counter.
    ClsTaxSlab engine;
    const QString was = gstrUserId;
    TestDatabase::actAs("CASH2", "mnuTaxCalc");
    ASSERT_EQ(engine.UpdateTmpRoadTax(1, "waiting", "", "", "", "CASH2", "KA09TX2008"), 1);
    gstrUserId = was;
    const qint64 ledger = ledgerRows();
    auto screen = open();
    EXPECT_FALSE(lookUp(*screen, "KA09TX", "2008"));
    EXPECT_EQ(messages.lastText(),
              "Registration No 'KA09TX2008' is already waiting for an instrument (One "
              "Instrument For Multiple Registration Number) at the counter of CASH2...!!!");

    keepWaiting(*screen, "2002", "777004");
    ASSERT_EQ(value("SELECT REGN_NO FROM RD_TAX_TMP WHERE DEAL_CD = 'CASHIER'").toString(), "KA09TX2002");
    // A month later the quarter of July is due as well: the vehicle no longer
    // waits with its dues, and nothing is saved. That day is begun and the
    // counters opened as every morning.
    rt::Clock::setFixed(QDateTime(QDate(2024, 7, 16), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2007"));
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // the excess goes to this vehicle
    screen->btnSave_Click();
    EXPECT_TRUE(messages.texts().contains(
        "The road tax of Registration No KA09TX2002 has changed since it was kept for these instruments: the "
        "rules in force now ask Rs.4138 for 01-Jan-2024 to 30-Sep-2024, not Rs.2825 for 01-Jan-2024 to "
        "30-Jun-2024. Remove it from the Utilize Amount Tab. Nothing was saved: look the vehicle up again."))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(ledgerRows(), ledger);
    EXPECT_EQ(count("RD_TAX_TMP"), 2);

    // Removed and entered again, it is paid with its dues of today.
    screen->BufferListView->setCurrentItem(screen->BufferListView->topLevelItem(0));
    messages.answer(ui::Answer::Yes);
    screen->BufferListView_DblClick();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX_TMP WHERE DEAL_CD = 'CASHIER'").toInt(), 0);
    keepWaiting(*screen, "2002", "777004");
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2007"));
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_FALSE(taxReceipt("KA09TX2002").isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA09TX2002'").toDate(),
              QDate(2024, 9, 30));
    EXPECT_EQ(value("SELECT REGN_NO FROM RD_TAX_TMP").toString(), "KA09TX2008")
        << "the other counter's entry";
}

TEST_F(RoadTaxScreenTest, AWaitingVehicleFoundByItsNewRegistrationsReceiptIsRefusedToo)
{
    // The fee line still bears the provisional number; the register holds
    // the vehicle under its number and its receipt.
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31), "N2002");
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) "
         "VALUES ('KA01T 0099', 600, 0, 'N2002', '2024-06-15', 19)");
    auto screen = open();
    keepWaiting(*screen, "2002", "777006");
    ASSERT_EQ(screen->pendingVehicles(), QStringList{"KA09TX2002"});
    screen->cboMainLabel->setCurrentIndex(1);
    screen->txtReceiptNo->setText("N2002");
    messages.clear();
    EXPECT_FALSE(screen->validateControl(screen->txtReceiptNo));
    EXPECT_EQ(messages.lastText(),
              "You already used this Registration No!!!...Please Check in Utilize Amount Tab...!!!");
    EXPECT_EQ(screen->SSTab1->currentIndex(), 2);
    EXPECT_EQ(net(*screen), 0) << "nothing of the vehicle is offered again";
}

TEST_F(RoadTaxScreenTest, TheExcessOfAVehiclePayingOnlyFeesGoesOnTheTaxLineOfTheOneBefore)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    vehicle("KA09TX2007", 101, "Q", QDate(2023, 12, 31));
    // KA09TX2007 pays no additional tax and is exempted from road tax since
    // January, with no end: it pays only the special fee of its class and the
    // service fee.
    exec("UPDATE OWNER SET ATAX_OPT = 'N' WHERE REGN_NO = 'KA09TX2007'");
    ClsTaxSlab engine;
    TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuTaxExem")); // the administrator's order
    ASSERT_EQ(engine.insertTaxExemp("KA09TX2007", "01-Jan-2024", "", "RTO", "P7", "20-Dec-2023", "", "ADMIN",
                                    "20-Dec-2023"),
              1);
    TaxSlabRecord fee;
    fee.strVchType = " 1";
    fee.intTax_Type = 83;
    fee.strTax_Mode = "Q";
    fee.dblFLAT_RATE = 150;
    fee.strTax_on_Vch = ",101,";
    fee.strDateFrom = "01-Apr-2000";
    fee.strDateTo = "31-Mar-2050";
    fee.strPvtComm = "CM";
    TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuTaxSlab")); // and the slab's
    ASSERT_EQ(engine.InsertTaxSlab(fee), 1);
    gstrUserId = QStringLiteral("CASHIER");

    auto screen = open();
    keepWaiting(*screen, "2002", "777005");
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2007"));
    const roadtax::Assessment a = screen->assessment();
    EXPECT_GT(a.rows[0].exempted, 0);
    EXPECT_EQ(a.rows[0].total(), 0) << "the open exemption covers the whole road tax";
    EXPECT_EQ(a.rows[1].total(), 0);
    EXPECT_GT(a.specialFee, 0);
    const double remaining = screen->txtDraftRemainingAmt->text().toDouble();
    ASSERT_GT(remaining, 0);
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString first = taxReceipt("KA09TX2002");
    const QString second =
        value("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = 'KA09TX2007' AND PUR_CD = 83").toString();
    ASSERT_FALSE(first.isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(value("SELECT EXCESS_AMT FROM RD_TAXPAID WHERE RECP_NO = ?", {first}).toDouble(), remaining);
    // Every rupee of the draft is in the ledger.
    EXPECT_EQ(booked(first) + booked(second),
              value("SELECT AMOUNT FROM TAX_DRAFT WHERE DRAFT_NUM = '777005'").toDouble());
}

TEST_F(RoadTaxScreenTest, AnOpenExemptionIsLeftOutOfTheTaxCollected)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    ClsTaxSlab engine;
    TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuTaxExem")); // the administrator's order
    ASSERT_EQ(engine.insertTaxExemp("KA09TX2002", "01-Apr-2024", "", "RTO", "P2", "20-Mar-2024", "", "ADMIN",
                                    "20-Mar-2024"),
              1);
    gstrUserId = QStringLiteral("CASHIER");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    const roadtax::Assessment a = screen->assessment();
    EXPECT_EQ(a.rows[0].exempted, a.rows[0].amount / 2) << "the quarter from April of the two due";
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    const QString receipt = taxReceipt("KA09TX2002");
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(
        value("SELECT EXEMPTED FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}).toDouble(),
        a.rows[0].exempted);
    EXPECT_EQ(value("SELECT TAX_AMT + FINE FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toDouble(),
              a.rows[0].total());
}

TEST_F(RoadTaxScreenTest, AnotherOfficesPaymentWithoutItsAmountIsRefusedNotTakenAsCash)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    const qint64 ledger = ledgerRows();
    const QVariant book = value("SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    screen->txtOffName->setText("RTO MYSURU");
    screen->txtOffRcptNo->setText("MYS4202");
    screen->txtOffRcptDt->setText("10-Jun-2024");
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(messages.lastText(),
              "Some Other Office Details Entries Left Blank...First Fill Those Entries..!!!");
    EXPECT_EQ(screen->paymentKind(), "O");
    EXPECT_EQ(ledgerRows(), ledger);
    EXPECT_EQ(value("SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST"), book);
    EXPECT_EQ(capture->jobs().size(), 0);
}

// The screen saves what it shows: when the vehicle's tax changed after its
// look-up (another workstation's receipt, an approval that started the tax
// afresh, an exemption), the save is refused and told to look it up again,
// nothing is written and what was typed stays; the next press of Save looks
// the vehicle up again, the instrument typed still there.
TEST_F(RoadTaxScreenTest, ASaveFromAScreenWhoseVehiclesTaxChangedSinceItsLookUpIsRefusedKeepingWhatWasTyped)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &)> change;
        const char *changed;
        const char *from; // where the vehicle's tax runs from once looked up again
        bool paidToday;   // the look-up asks first about the receipt of today
    } cases[] = {
        {"another workstation's receipt",
         [](const QString &v) {
             tax::CollectionLine line = quarterLine(v, 500);
             line.fromDate = "01-Jul-2024";
             line.uptoDate = "30-Sep-2024";
             line.cashAmt = 500;
             ASSERT_EQ(
                 tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)},
                                                                  "15-Jun-2024", gstrUserId, "C", {}, {}))
                     .size(),
                 1);
         },
         "its clearances", "01-Oct-2024", true},
        {"an approval that started the tax afresh",
         [](const QString &v) {
             db::Transaction transaction(gCnn);
             ASSERT_EQ(TaxStartsAfresh::apply(v, "CV1", QDate(2024, 6, 15), "conversion", 49, nullptr), "");
             transaction.commit();
         },
         "its clearances", "15-Jun-2024", false},
        {"an exemption after the quarter",
         [](const QString &v) {
             TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
             ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Oct-2024", "31-Oct-2024", "RTO", "P3",
                                                   "10-Jun-2024", "", gstrUserId, ""),
                       1);
         },
         "its exemptions", "01-Jul-2024", false},
    };
    int n = 2010;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString number = QString::number(++n);
        const QString v = "KA09TX" + number;
        vehicle(v, 101, "Q", QDate(2024, 6, 30));
        auto screen = open();
        messages.clear();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", number)) << messages.texts().join('|').toStdString();
        ASSERT_EQ(screen->txtDateFm->text(), "01-Jul-2024");
        const QString due = screen->txtNetTotal->text();
        draft(*screen, "DD" + number, due);
        c.change(v);
        const qint64 ledger = ledgerRows();
        const qint64 drafts = count("TAX_DRAFT");
        messages.clear();
        screen->btnSave_Click();
        // Said alone, before any question.
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("The road tax of Registration No %1 has changed since it "
                                             "was looked up (%2). Nothing was saved: look the vehicle "
                                             "up again.")
                                  .arg(v, QLatin1String(c.changed))});
        EXPECT_EQ(ledgerRows(), ledger);
        EXPECT_EQ(count("TAX_DRAFT"), drafts);
        EXPECT_EQ(screen->txtRegNo->text(), number);
        EXPECT_EQ(screen->txtDraftNo[0]->text(), "DD" + number);
        EXPECT_EQ(screen->txtDateFm->text(), "01-Jul-2024") << "the screen as it was";

        // The next press looks the vehicle up again and saves nothing; the
        // instrument typed stays.
        messages.clear();
        if (c.paidToday)
            messages.answer(ui::Answer::Yes);
        screen->btnSave_Click();
        EXPECT_EQ(screen->txtDateFm->text(), c.from) << messages.texts().join('|').toStdString();
        EXPECT_EQ(ledgerRows(), ledger);
        EXPECT_EQ(screen->txtDraftNo[0]->text(), "DD" + number);
        // Where the period stands as it was, so do its dues, and the
        // instrument typed before pays them.
        if (QLatin1String(c.from) == QLatin1String("01-Jul-2024")) {
            EXPECT_EQ(screen->txtNetTotal->text(), due);
            messages.answer(ui::Answer::Yes);
            screen->btnSave_Click();
            EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-07-01'", {v})
                          .toInt(),
                      1)
                << messages.texts().join('|').toStdString();
            EXPECT_EQ(count("TAX_DRAFT"), drafts + 1);
        }
    }
}

// A cash counter closed while the screen stays open is told at the look-up,
// before its questions (a vehicle that paid today asked whether to take its
// next period), as the save would refuse it.
TEST_F(RoadTaxScreenTest, ACounterClosedMeanwhileIsToldBeforeTheLookUpsQuestions)
{
    vehicle("KA09TX2004", 101, "Q", QDate(2024, 3, 31));
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2004")) << messages.texts().join('|').toStdString();
    messages.clear();
    for (int i = 0; i < 4; ++i)
        messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    ASSERT_NE(taxReceipt("KA09TX2004"), "") << messages.texts().join('|').toStdString();
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", QString(), "Y", QString(), QString()), "success");
    messages.clear();
    EXPECT_FALSE(lookUp(*screen, "KA09TX", "2004"));
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().first().buttons, ui::Buttons::Ok) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().first(), "Your Cash Counter is Closed, You Cannot Do Any Transaction.");
}

// Whatever the collection's writers would refuse is said before the save's
// questions (another office's number, "Do you want to save?", the excess):
// the refusal alone, nothing stored, no receipt number drawn, and what was
// typed stays. So is a waiting entry that can no longer be deleted, before
// the question of its deletion.
TEST_F(RoadTaxScreenTest, WhatTheCollectionWouldRefuseIsSaidBeforeAnyQuestionKeepingWhatWasTyped)
{
    for (const char *number : {"2002", "2003", "2005", "2006", "2008", "2009"})
        vehicle(QLatin1String("KA09TX") + QLatin1String(number), 101, "Q", QDate(2023, 12, 31));
    // RTO HASSAN's receipt MYS/7 is recorded here for KA09TX2004.
    vehicle("KA09TX2004", 101, "Q", QDate(2024, 3, 31));
    ASSERT_EQ(tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                  {tax::formatCollectionLine(quarterLine("KA09TX2004", 900))}, "15-Jun-2024", gstrUserId, "O",
                  {}, tax::formatOtherOfficePayment({"RTO HASSAN", "MYS/7", "12-Jun-2024", 900}))),
              QStringList{"MYS/7"});
    // Paid at another office: its details as the cashier types them.
    const auto paidElsewhere = [](frmRoadTax &s, const char *number, const char *amount) {
        s.CboDraftCash->setCurrentIndex(s.CboDraftCash->findText("O:", Qt::MatchStartsWith));
        s.txtOffName->setText("RTO MYSURU");
        s.txtOffRcptNo->setText(QLatin1String(number));
        s.txtOffRcptDt->setText("10-Jun-2024");
        s.txtOffRcptAmt->setText(QLatin1String(amount));
        s.validateControl(s.txtOffRcptAmt);
    };
    const auto shortOf = [this](frmRoadTax &s) {
        return tax::otherOfficeShortMessage(100, net(s) - s.txtServiceFee->text().toDouble());
    };
    const auto keptElsewhere = [](frmRoadTax &s) {
        EXPECT_EQ(s.paymentKind(), "O");
        EXPECT_EQ(s.txtOffRcptAmt->text(), "100");
        EXPECT_EQ(s.txtOffName->text(), "RTO MYSURU");
    };
    const auto save = [](frmRoadTax &s) { s.btnSave_Click(); };
    const struct
    {
        const char *name;
        std::function<void(frmRoadTax &)> fill;
        std::function<void(frmRoadTax &)> act;
        std::function<QString(frmRoadTax &)> refusal;
        std::function<void(frmRoadTax &)> kept;
    } cases[] = {
        {"another office's 100 against the tax",
         [&](frmRoadTax &s) {
             ASSERT_TRUE(lookUp(s, "KA09TX", "2002"));
             paidElsewhere(s, "MYS/1", "100");
         },
         save, shortOf, keptElsewhere},
        {"the same, its number recorded here from another office",
         [&](frmRoadTax &s) {
             ASSERT_TRUE(lookUp(s, "KA09TX", "2003"));
             paidElsewhere(s, "MYS 7", "100");
         },
         save, shortOf, keptElsewhere},
        {"a waiting entry another workstation of the cashier removed",
         [&](frmRoadTax &s) {
             keepWaiting(s, "2008", "777012");
             ASSERT_EQ(ClsTaxSlab().DeleteTmpRoadTax(1, gstrUserId, "KA09TX2008"), 1);
             s.BufferListView->setCurrentItem(s.BufferListView->topLevelItem(0));
         },
         [](frmRoadTax &s) { s.BufferListView_DblClick(); },
         [](frmRoadTax &) {
             return QStringLiteral("The entries of Registration No 'KA09TX2008' could not be deleted.");
         },
         [](frmRoadTax &s) { EXPECT_EQ(s.pendingVehicles(), QStringList{"KA09TX2008"}); }},
        {"a waiting vehicle exempted since it was kept",
         [&](frmRoadTax &s) {
             keepWaiting(s, "2005", "777011");
             TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
             ASSERT_EQ(ClsTaxSlab().insertTaxExemp("KA09TX2005", "01-Oct-2024", "31-Oct-2024", "RTO", "P5",
                                                   "10-Jun-2024", "", gstrUserId, ""),
                       1);
             ASSERT_TRUE(lookUp(s, "KA09TX", "2006"));
         },
         save,
         [](frmRoadTax &) {
             return QStringLiteral(
                 "The road tax of Registration No KA09TX2005 has changed since it was kept "
                 "for these instruments (its exemptions). Remove it from the Utilize Amount "
                 "Tab. Nothing was saved: look the vehicle up again.");
         },
         [this](frmRoadTax &s) {
             EXPECT_EQ(s.regnNo(), "KA09TX2006");
             EXPECT_EQ(s.pendingVehicles(), QStringList{"KA09TX2005"});
             EXPECT_EQ(s.txtDraftNo[0]->text(), "777011");
             // The road the refusal names: removed from the Utilize Amount Tab.
             s.BufferListView->setCurrentItem(s.BufferListView->topLevelItem(0));
             messages.answer(ui::Answer::Yes);
             s.BufferListView_DblClick();
             EXPECT_TRUE(s.pendingVehicles().isEmpty());
         }},
        {"every receipt book used up",
         [&](frmRoadTax &s) {
             ASSERT_TRUE(lookUp(s, "KA09TX", "2009"));
             exec("UPDATE RCPTNO_MAST SET CURRENT_NO = U_NO + 1");
         },
         save, [](frmRoadTax &) { return QStringLiteral("Receipt Book Over...!!!"); }, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        c.fill(*screen);
        if (HasFatalFailure())
            return;
        const QString refused = c.refusal(*screen);
        messages.clear();
        const QString before = TestDatabase::everyRow();
        c.act(*screen);
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().first(), refused) << messages.texts().join('|').toStdString();
        for (const QString &question :
             {QStringLiteral("Do you want to save?"), QStringLiteral("Excess Amount"),
              QStringLiteral("another office?"), QStringLiteral("Are you sure?")})
            EXPECT_FALSE(messages.texts().join('|').contains(question))
                << messages.texts().join('|').toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing stored, no number drawn";
        if (c.kept)
            c.kept(*screen);
    }
}

// Another office's number recorded here already, as people mean it: the
// same office's (its name spelled otherwise) is refused before the save's
// question; another office's is asked about, showing what is recorded, and
// recorded beside it only on Yes, under a key of its own.
TEST_F(RoadTaxScreenTest, AnotherOfficesNumberRecordedAlreadyIsRefusedOrAskedAboutBeforeTheSave)
{
    for (const char *number : {"2002", "2004"})
        vehicle(QLatin1String("KA09TX") + QLatin1String(number), 101, "Q", QDate(2023, 12, 31));
    auto screen = open();
    const auto payElsewhere = [&](const char *number, const char *office, const char *receipt) {
        EXPECT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(number)));
        screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
        screen->txtOffName->setText(QLatin1String(office));
        screen->txtOffRcptNo->setText(QLatin1String(receipt));
        screen->txtOffRcptDt->setText("10-Jun-2024");
        screen->txtOffRcptAmt->setText(
            QString::number(net(*screen) - screen->txtServiceFee->text().toDouble()));
        messages.clear();
        screen->btnSave_Click();
    };
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // paper set
    payElsewhere("2002", "RTO MYSURU", "MYS/4201");
    ASSERT_EQ(taxReceipt("KA09TX2002"), "MYS/4201/O") << messages.texts().join('|').toStdString();
    const double paid = value("SELECT OFF_RCPT_AMT FROM OTH_OFF_PAYMENT").toDouble();
    const qint64 ledger = ledgerRows();

    // The same office, spelled otherwise: refused at once, nothing asked.
    payElsewhere("2004", "RTO, MYSURU", "mys 4201");
    EXPECT_EQ(messages.texts(),
              QStringList{
                  "Other Office Receipt No MYS/4201 of RTO MYSURU is already used for Registration No "
                  "KA09TX2002. If it was recorded for Registration No KA09TX2002 by mistake, cancel that "
                  "receipt on the Receipt Cancellation screen (typed as MYS/4201, on any day) and record it "
                  "again."});
    EXPECT_EQ(screen->txtOffRcptNo->text(), "mys 4201") << "what was typed stays";
    // Another office: asked, showing what is recorded; No refuses it.
    const QString asked =
        QStringLiteral("Other Office Receipt No MYS-4201 is recorded here already:\n\nMYS/4201 of "
                       "RTO MYSURU for Registration No KA09TX2002 (Rs.%1/-)\n\nIs MYS-4201 of RTO "
                       "HASSAN the receipt of another office? Click Yes to record it beside that "
                       "one, No if it is that receipt again.")
            .arg(paid);
    messages.answer(ui::Answer::No);
    payElsewhere("2004", "RTO HASSAN", "MYS-4201");
    EXPECT_EQ(messages.texts(),
              (QStringList{asked, "Other Office Receipt No MYS/4201 of RTO MYSURU is already used for "
                                  "Registration No KA09TX2002. If it was recorded for Registration No "
                                  "KA09TX2002 by mistake, cancel that receipt on the Receipt Cancellation "
                                  "screen (typed as MYS/4201, on any day) and record it again."}));
    EXPECT_EQ(ledgerRows(), ledger);
    // Yes: then the save's own question, and it is recorded beside it.
    for (const ui::Answer a : {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes})
        messages.answer(a); // another office, save, paper set
    payElsewhere("2004", "RTO HASSAN", "MYS-4201");
    EXPECT_EQ(messages.texts().value(0), asked);
    EXPECT_TRUE(messages.texts().value(1).endsWith("Do you want to save?"))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(taxReceipt("KA09TX2004"), "MYS-4201/OB") << messages.texts().join('|').toStdString();
}

// Another office's number the collection would refuse is told at the
// save's check, before any question, what was typed kept: one of signs
// alone, and one whose fees that office's receipt paid for another vehicle
// here. The number typed as that office's receipt gives it is recorded.
TEST_F(RoadTaxScreenTest, AnotherOfficesNumberTheCollectionRefusesIsToldBeforeAnyQuestion)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    exec("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, "
         "OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, OP_DT, OFF_RCPT_FOLDED) VALUES ('KA', 1, "
         "'KA09TX2004', "
         "'RTO MYSURU', 'MYS/4201', '2024-06-10', 600, 0, 0, 'CASHIER', '2024-06-15', 'MYS 4201')");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "2002"));
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    screen->txtOffName->setText("RTO, MYSURU");
    screen->txtOffRcptDt->setText("10-Jun-2024");
    screen->txtOffRcptAmt->setText(QString::number(net(*screen) - screen->txtServiceFee->text().toDouble()));
    const struct
    {
        const char *typed;
        const char *told;
    } refused[] = {
        {"-",
         "Other Office Receipt No \"-\" holds no letter or digit: a receipt number is told apart here by "
         "its groups of letters and of digits; type the number as that office's receipt gives it."},
        {"mys 4201",
         "Other Office Receipt No MYS/4201 of RTO MYSURU is already used for Registration No KA09TX2004 (its "
         "fee: FITNESS FEE): one receipt of an office pays one vehicle. Type the number as that office's "
         "receipt for Registration No KA09TX2002 gives it; if it was recorded for Registration No KA09TX2004 "
         "by mistake, cancel its fees on the Receipt Cancellation screen (typed as MYS/4201, on any day) and "
         "record it again."},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.typed);
        screen->txtOffRcptNo->setText(QLatin1String(r.typed));
        messages.clear();
        const QString before = TestDatabase::everyRow();
        screen->btnSave_Click();
        EXPECT_EQ(messages.texts(), QStringList{QLatin1String(r.told)});
        EXPECT_EQ(screen->txtOffRcptNo->text(), QLatin1String(r.typed)) << "what was typed stays";
        EXPECT_EQ(screen->txtOffName->text(), "RTO, MYSURU");
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    // The number as that office's receipt gives it: the save's own question, and it is recorded.
    screen->txtOffRcptNo->setText("MYS/4202");
    messages.clear();
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // paper set
    screen->btnSave_Click();
    EXPECT_EQ(taxReceipt("KA09TX2002"), "MYS/4202/O") << messages.texts().join('|').toStdString();
}

// The counter's box takes another office's number of 17 characters, whose
// every key (to "/OZ") the office's columns hold; an 18th character is
// refused aloud, what was typed kept. The number is recorded whole.
TEST_F(RoadTaxScreenTest, TheCounterTakesAnotherOfficesNumberOfSeventeenCharacters)
{
    auto screen = paidByMysuru();
    ASSERT_NE(screen, nullptr);
    screen->txtOffRcptNo->clear();
    screen->txtOffRcptNo->setFocus();
    messages.clear();
    QTest::keyClicks(screen->txtOffRcptNo, "KA241234567890123");
    EXPECT_EQ(screen->txtOffRcptNo->text(), "KA241234567890123");
    EXPECT_EQ(messages.texts(), QStringList{});
    QTest::keyClicks(screen->txtOffRcptNo, "4");
    EXPECT_EQ(screen->txtOffRcptNo->text(), "KA241234567890123") << "what was typed stays";
    EXPECT_EQ(messages.texts().size(), 1) << "the 18th character is refused aloud";
    screen->txtOffRcptAmt->setText(QString::number(net(*screen) - screen->txtServiceFee->text().toDouble()));
    messages.clear();
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // paper set
    screen->btnSave_Click();
    EXPECT_EQ(taxReceipt("KA09TX2002"), "KA241234567890123/O") << messages.texts().join('|').toStdString();
}

// ---- Exemption and its clearance -------------------------------------------

// The writer's refusal reaches the operator with its reason.
TEST_F(RoadTaxScreenTest, AnExemptionTheWriterRefusesSaysWhy)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    // The cashier does not hold the exemption's item.
    frmRdTaxExemption screen;
    ASSERT_TRUE(showActive(&screen));
    screen.txtRegNoPrefix->setText("KA09TX");
    screen.txtRegNo->setText("2002");
    ASSERT_TRUE(screen.validateControl(screen.txtRegNo));
    screen.txtDateFm->setText("01-Jun-2024");
    screen.txtAutho->setText("COMMISSIONER");
    screen.txtPerDate->setText("10-Jun-2024");
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(),
              "Some error occured in saving.\nYou are not allowed to use \"Tax - Tax Exemption\"; "
              "nothing was saved.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_EXEM").toInt(), 0);
}

TEST_F(RoadTaxScreenTest, AnExemptionIsEnteredAndCleared)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2023, 12, 31));
    // The exemption and its clearance screens are the cashier's too.
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    {
        frmRdTaxExemption screen;
        ASSERT_TRUE(showActive(&screen));
        screen.txtRegNoPrefix->setText("KA09TX");
        screen.txtRegNo->setText("2002");
        ASSERT_TRUE(screen.validateControl(screen.txtRegNo));
        EXPECT_EQ(screen.regnNo(), "KA09TX2002");
        EXPECT_TRUE(screen.cmdSave->isEnabled());
        screen.txtDateFm->setText("01-Jun-2024");
        screen.txtDateTo->setText("31-May-2024");
        EXPECT_FALSE(screen.validateControl(screen.txtDateTo));
        EXPECT_EQ(messages.lastText(), "Date should be greater then exemption from date");
        screen.txtDateTo->setText("01-Jun-2024");
        EXPECT_TRUE(screen.validateControl(screen.txtDateTo)) << "the same day is accepted";
        screen.txtDateTo->clear();
        screen.txtAutho->setText("COMMISSIONER");
        screen.txtPerDate->setText("10-Jun-2024");
        screen.cmdSave->click();
        EXPECT_EQ(messages.lastText(), "Tax exempted for vehicle No. 'KA09TX2002'");
        EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = 'KA09TX2002' AND CLEAR_DT IS NULL "
                        "AND EXEM_TO IS NULL AND EXEM_FR = '2024-06-01'")
                      .toInt(),
                  1);
        // A second open exemption is refused and the screen cleared.
        screen.txtRegNoPrefix->setText("KA09TX");
        screen.txtRegNo->setText("2002");
        EXPECT_TRUE(screen.validateControl(screen.txtRegNo));
        EXPECT_EQ(messages.lastText(), "Tax already exempted for this vehicle is not cleared so far");
        EXPECT_FALSE(screen.cmdSave->isEnabled());
    }
    {
        frmTaxClearence screen;
        ASSERT_TRUE(showActive(&screen));
        EXPECT_FALSE(screen.cmdSave->isEnabled());
        screen.txtRegNo->setFocus(); // entering the number box opens the clearance
        EXPECT_TRUE(screen.cmdSave->isEnabled());
        screen.txtRegNoPrefix->setText("KA09TX");
        screen.txtRegNo->setText("2002");
        ASSERT_TRUE(screen.validateControl(screen.txtRegNo));
        EXPECT_EQ(screen.txtExempFrom->text(), "01-Jun-2024");
        EXPECT_TRUE(screen.txtExempTo->text().isEmpty());
        screen.txtExempTo->setText("31-May-2024");
        EXPECT_FALSE(screen.validateControl(screen.txtExempTo));
        screen.txtExempTo->setText("30-Jun-2024");
        screen.txtPermDate1->setText("14-Jun-2024");
        screen.txtClearedBy->setText("RTO");
        screen.cmdSave->click();
        EXPECT_EQ(messages.lastText(), "Tax exemption is cleared");
        EXPECT_EQ(value("SELECT EXEM_TO FROM TAX_EXEM WHERE REGN_NO = 'KA09TX2002' AND CLEAR_DT IS NOT NULL")
                      .toDate(),
                  QDate(2024, 6, 30));
        screen.txtRegNoPrefix->setText("KA09TX");
        screen.txtRegNo->setText("2002");
        screen.validateControl(screen.txtRegNo);
        EXPECT_EQ(messages.lastText(), "Vehicle not exempted for tax");
    }
}

// The exemption screen saves the vehicle as its look-up saw it: a receipt
// taken at the counter meanwhile refuses the save with what was typed kept,
// the next press of Save looks the vehicle up again, and the press after it
// saves. A vehicle on one-time tax is refused at its look-up, as the writer
// refuses it.
TEST_F(RoadTaxScreenTest, AnExemptionScreenFilledBeforeTheVehiclesTaxChangedIsLookedUpAgain)
{
    vehicle("KA09TX2002", 101, "Q", QDate(2024, 3, 31));
    vehicle("KA09TX2003", 52, "O", QDate(2023, 12, 31));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    frmRdTaxExemption screen;
    ASSERT_TRUE(showActive(&screen));
    const auto lookUpOn = [&](const char *number) {
        screen.txtRegNoPrefix->setText("KA09TX");
        screen.txtRegNo->setText(QLatin1String(number));
        return screen.validateControl(screen.txtRegNo);
    };
    ASSERT_TRUE(lookUpOn("2002"));
    screen.txtDateFm->setText("01-Jul-2024");
    screen.txtAutho->setText("COMMISSIONER");
    screen.txtPerDate->setText("10-Jun-2024");
    // The cashier takes its quarter at the counter meanwhile.
    ASSERT_EQ(tax::parseReceiptList(
                  ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(quarterLine("KA09TX2002", 1200))},
                                             "15-Jun-2024", gstrUserId, "C", {}, {}))
                  .size(),
              1);
    messages.clear();
    screen.cmdSave->click();
    EXPECT_EQ(messages.texts(),
              QStringList{"Some error occured in saving.\nThe road tax of Registration No KA09TX2002 has "
                          "changed since it was looked up (its clearances). Nothing was saved: look the "
                          "vehicle up again."});
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_EXEM").toInt(), 0);
    const auto typedStays = [&] {
        EXPECT_EQ(screen.txtDateFm->text(), "01-Jul-2024");
        EXPECT_EQ(screen.txtAutho->text(), "COMMISSIONER");
        EXPECT_EQ(screen.txtPerDate->text(), "10-Jun-2024");
    };
    typedStays();
    screen.cmdSave->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_EXEM").toInt(), 0) << "looked up again first";
    typedStays();
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Tax exempted for vehicle No. 'KA09TX2002'");
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = 'KA09TX2002' AND EXEM_FR = '2024-07-01'")
                  .toInt(),
              1);

    lookUpOn("2003");
    EXPECT_EQ(messages.lastText(), "Tax exemption is not allowed for One Time Paid Tax Vehicle.");
    EXPECT_FALSE(screen.cmdSave->isEnabled());
}

// Another office's receipt recorded today, judged by the day it bears.
struct OtherOfficeDayCase
{
    const char *name;
    int vhClass;
    const char *option;
    const char *clearedTo; // "" for a vehicle never cleared, registered 01-Apr-2024
    const char *dated;     // the other office's receipt
    // Asked and booked: road tax and its penalty, additional tax and its
    // penalty, the period paid.
    double road, roadFine, addl, addlFine;
    const char *from, *upto;
    // The road tax's cess and its full-year rebate, as that head charges them.
    double cess = 0, rebate = 0;
    bool dateLeft = true; // the date box left before Save, or Save pressed from it
};

void PrintTo(const OtherOfficeDayCase &c, std::ostream *os)
{
    *os << c.name;
}

// The demo's penalty rule: 15 days allowed for a month, 30 for a longer
// period; lateness counted in months from the day after, each month touched
// counting whole: 2 % a month up to three months, 3 % a month from four.
// Today is 15-Jun-2024, when a cash payment of the quarterly carrier would
// owe 2400 + 264 (18 % of the first quarter, 4 % of the second).
const OtherOfficeDayCase kOtherOfficeDays[] = {
    // Goods carrier, 1200 a quarter and additional tax 50 a quarter, paid to
    // 31-Dec-2023; the first quarter allowed to 30-Jan.
    {"QuarterlyWithinTheAllowedDays", 101, "Q", "2023-12-31", "20-Jan-2024", 1200, 0, 50, 0, "01-Jan-2024",
     "31-Mar-2024"},
    // Late from 31-Jan: February is the second month touched, 4 %.
    {"QuarterlyJustAfter", 101, "Q", "2023-12-31", "05-Feb-2024", 1200, 48, 50, 2, "01-Jan-2024",
     "31-Mar-2024"},
    {"QuarterlyJustAfterSavedFromTheDateBox", 101, "Q", "2023-12-31", "05-Feb-2024", 1200, 48, 50, 2,
     "01-Jan-2024", "31-Mar-2024", 0, 0, false},
    // Four months touched, 12 % of the first quarter; the second, due
    // 01-Apr, paid in its allowed days.
    {"QuarterlyLongAfter", 101, "Q", "2023-12-31", "20-Apr-2024", 2400, 144, 100, 6, "01-Jan-2024",
     "30-Jun-2024"},
    // The same carrier monthly: 400 a month, additional tax 17 (200 a year).
    {"MonthlyWithinTheAllowedDays", 101, "M", "2023-12-31", "10-Jan-2024", 400, 0, 17, 0, "01-Jan-2024",
     "31-Jan-2024"},
    // Late from 16-Jan: 2 % of January.
    {"MonthlyJustAfter", 101, "M", "2023-12-31", "20-Jan-2024", 400, 8, 17, 0, "01-Jan-2024", "31-Jan-2024"},
    // January 6 % (24), February 4 % (16), March in its days; additional
    // tax 6 % and 4 % of 17 (1.02 + 0.68).
    {"MonthlyLongAfter", 101, "M", "2023-12-31", "15-Mar-2024", 1200, 40, 51, 2, "01-Jan-2024",
     "31-Mar-2024"},
    // A cab's year from 01-Apr-2024, 500 and a cess of 10 % (50): in its days
    // the full-year rebate of 5 % (25) is given; a day late, 2 % of 550.
    {"YearlyWithinTheAllowedDays", 52, "Y", "2024-03-31", "20-Apr-2024", 500, 0, 0, 0, "01-Apr-2024",
     "31-Mar-2025", 50, 25},
    {"YearlyJustAfter", 52, "Y", "2024-03-31", "05-May-2024", 500, 11, 0, 0, "01-Apr-2024", "31-Mar-2025",
     50},
    // A cab on one-time tax registered 01-Apr-2024: 5000 and its cess of 500,
    // its penalty 2 % of a year's tax (500) once late.
    {"OneTimeWithinTheAllowedDays", 52, "O", "", "20-Apr-2024", 5000, 0, 0, 0, "01-Apr-2024", "30-Apr-2024",
     500},
    {"OneTimeJustAfter", 52, "O", "", "05-May-2024", 5000, 10, 0, 0, "01-Apr-2024", "30-Apr-2024", 500},
    // A car on life-time tax, 18 % of its sale amount of 650000.
    {"LifeTimeWithinTheAllowedDays", 7, "L", "", "20-Apr-2024", 117000, 0, 0, 0, "01-Apr-2024",
     "30-Apr-2024"},
    {"LifeTimeJustAfter", 7, "L", "", "05-May-2024", 117000, 2340, 0, 0, "01-Apr-2024", "30-Apr-2024"},
};

class OtherOfficeDayTest : public RoadTaxScreenTest, public ::testing::WithParamInterface<OtherOfficeDayCase>
{
};

// The tax paid at another office owes the penalty of the day that office's
// receipt bears, none within the days the office allows, never the penalty
// of the day it is recorded here; the periods paid run to the one that holds
// that day. What the counter asks is what it books as paid there, head by
// head, for every tax mode and the heads the mode takes. The holidays this
// office's day begin recorded today lengthen nothing of that day's.
TEST_P(OtherOfficeDayTest, IsAskedAndBookedAsOnTheDayItsReceiptBears)
{
    const OtherOfficeDayCase &c = GetParam();
    exec("UPDATE TAX_PARAMETER SET AMOUNT = 7 WHERE PARAM_CD = 9999");
    ASSERT_EQ(value("SELECT AMOUNT FROM TAX_PARAMETER WHERE PARAM_CD = 9999").toInt(), 7);
    const QString regNo = QStringLiteral("KA09TX5001");
    vehicle(regNo, c.vhClass, c.option, *c.clearedTo ? QVariant(QLatin1String(c.clearedTo)) : QVariant());
    if (!*c.clearedTo)
        exec("UPDATE OWNER SET REGN_DT = '2024-04-01', PURCHASE_DT = '2024-04-01' WHERE REGN_NO = ?",
             {regNo});
    if (c.vhClass == 7)
        exec("UPDATE OWNER SET PVT_COM = 'NT', SALE_AMT = 650000 WHERE REGN_NO = ?", {regNo});
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "5001")) << messages.texts().join('|').toStdString();
    const double serviceFee = screen->txtServiceFee->text().toDouble();
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    screen->txtOffName->setText("RTO KOLHAPUR");
    screen->txtOffRcptNo->setText("KLP/4000");
    screen->txtOffRcptDt->setText(QLatin1String(c.dated));
    const auto asked = [&](int row) {
        return std::pair{screen->txtAmount[size_t(row)]->text().toDouble(),
                         screen->txtFine[size_t(row)]->text().toDouble()};
    };
    // What that office's receipt states: the tax as asked here.
    const double paidThere = c.road + c.roadFine + c.cess - c.rebate + c.addl + c.addlFine;
    if (c.dateLeft) {
        ASSERT_TRUE(screen->validateControl(screen->txtOffRcptDt));
        EXPECT_EQ(asked(0), std::pair(c.road, c.roadFine));
        EXPECT_EQ(asked(1), std::pair(c.addl, c.addlFine));
        EXPECT_EQ(screen->txtSurcharge[0]->text().toDouble(), c.cess);
        EXPECT_EQ(screen->txtRebate[0]->text().toDouble(), c.rebate);
        EXPECT_EQ(screen->txtDateFm->text(), QLatin1String(c.from));
        EXPECT_EQ(screen->txtDateTo->text(), QLatin1String(c.upto));
        EXPECT_EQ(net(*screen), paidThere + serviceFee);
    }
    screen->txtOffRcptAmt->setText(QString::number(paidThere));
    messages.clear();
    for (int i = 0; i < 4; ++i)
        messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    // Booked under the key of that office's number, head by head, as asked.
    const auto booked = [&](const char *table) {
        const auto sum = [&](const char *column) {
            return value(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE RECP_NO = 'KLP/4000/O'")
                             .arg(QLatin1String(column), QLatin1String(table)))
                .toDouble();
        };
        return std::pair{sum("TAX_AMT"), sum("FINE")};
    };
    EXPECT_EQ(booked("RD_TAX"), std::pair(c.road + c.cess - c.rebate, c.roadFine))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(booked("ARD_TAX"), std::pair(c.addl, c.addlFine));
    EXPECT_EQ(value("SELECT MIN(TAX_FROM) || '..' || MAX(TAX_UPTO) FROM RD_TAX WHERE RECP_NO = 'KLP/4000/O'")
                  .toString(),
              rt::isoDate(*rt::parseDate(QLatin1String(c.from))) + ".." +
                  rt::isoDate(*rt::parseDate(QLatin1String(c.upto))));
    EXPECT_EQ(value("SELECT OFF_RCPT_DT || '|' || OFF_RCPT_AMT || '|' || COALESCE(OFF_RCPT_FINE, 0) FROM "
                    "OTH_OFF_PAYMENT WHERE RECP_NO = 'KLP/4000/O'")
                  .toString(),
              rt::isoDate(*rt::parseDate(QLatin1String(c.dated))) + "|" + QString::number(paidThere) + "|0");
    // The service fee alone is cash of this counter, on its own receipt.
    EXPECT_EQ(value("SELECT SUM(FEES) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 99", {regNo}).toDouble(),
              serviceFee);

    // The next look-up: a vehicle still behind owes its next period now,
    // and nothing is asked; one paid up past today (for a one-time tax, its
    // term) is asked before its next period is taken (No leaves it), and a
    // life-time tax is paid for good.
    const QDate upto = *rt::parseDate(QLatin1String(c.upto));
    const bool behind = QStringLiteral("YQM").contains(QLatin1String(c.option)) && upto < QDate(2024, 6, 15);
    auto next = open();
    messages.clear();
    messages.answer(ui::Answer::No);
    EXPECT_EQ(lookUp(*next, "KA09TX", "5001"), behind) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().size(), behind ? 0 : 1) << messages.texts().join('|').toStdString();
    if (behind) {
        EXPECT_EQ(next->txtDateFm->text(), rt::formatDate(upto.addDays(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, OtherOfficeDayTest, ::testing::ValuesIn(kOtherOfficeDays),
                         [](const ::testing::TestParamInfo<OtherOfficeDayCase> &row) {
                             return std::string(row.param.name);
                         });

// The holidays the day begin records today lengthen the allowed days of the
// tax paid here today. On 02-May-2024 the carrier's quarter due 01-Apr-2024
// (allowed to 30-Apr) is a month late: 2 % of 1200 and of 50, 24 + 1 by
// hand; two holidays recorded that morning allow it to 02-May, and nothing
// is charged or booked.
TEST_F(RoadTaxScreenTest, TodaysHolidaysLengthenTheAllowedDaysOfTheTaxPaidToday)
{
    vehicle("KA09TX5001", 101, "Q", QDate(2024, 3, 31));
    const TestDatabase::AtCounter counter(QStringLiteral("CASHIER"), {"mnuTaxCalc"}, QDate(2024, 5, 2));
    for (const auto &[holidays, roadFine, addlFine] : {std::tuple{0, 24.0, 1.0}, std::tuple{2, 0.0, 0.0}}) {
        SCOPED_TRACE(holidays);
        exec("UPDATE TAX_PARAMETER SET AMOUNT = ? WHERE PARAM_CD = 9999", {holidays});
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, "KA09TX", "5001")) << messages.texts().join('|').toStdString();
        EXPECT_EQ(screen->txtAmount[0]->text().toDouble(), 1200);
        EXPECT_EQ(screen->txtFine[0]->text().toDouble(), roadFine);
        EXPECT_EQ(screen->txtAmount[1]->text().toDouble(), 50);
        EXPECT_EQ(screen->txtFine[1]->text().toDouble(), addlFine);
        if (holidays == 0)
            continue;
        messages.clear();
        for (int i = 0; i < 3; ++i)
            messages.answer(ui::Answer::Yes);
        screen->btnSave_Click();
        EXPECT_EQ(
            value("SELECT CAST(SUM(TAX_AMT) AS INTEGER) || '+' || CAST(SUM(FINE) AS INTEGER) FROM RD_TAX "
                  "WHERE R_REG_NO = 'KA09TX5001' AND TAX_FROM = '2024-04-01'")
                .toString(),
            "1200+0")
            << messages.texts().join('|').toStdString();
    }
}

// A car on life-time tax registered on 01-Apr-2024 (18 % of 650000: 117000)
// was exempted from 01-Apr to 31-May-2024, before it was on life-time tax:
// its tax fell due whole on 01-Jun-2024. Paid at another office on 20-May,
// ahead of that day, it is asked and recorded today as in cash, 117000 and
// no penalty (it had been judged wholly exempted by the receipt's day, and
// nothing could be recorded).
TEST_F(RoadTaxScreenTest, ALifeTimeTaxPaidElsewhereDuringAnExemptionSinceEndedIsRecorded)
{
    const QString regNo = QStringLiteral("KA09TX5001");
    TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuTaxExem"));
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(regNo, "01-Apr-2024", "31-May-2024", "RTO", "P1", "20-Mar-2024", "",
                                          "ADMIN", "20-Mar-2024"),
              1);
    gstrUserId = QStringLiteral("CASHIER");
    vehicle(regNo, 7, "L", QVariant());
    exec("UPDATE OWNER SET REGN_DT = '2024-04-01', PURCHASE_DT = '2024-04-01', PVT_COM = 'NT', SALE_AMT = "
         "650000 "
         "WHERE REGN_NO = ?",
         {regNo});
    const auto asked = [](const frmRoadTax &screen) {
        return QStringList{screen.txtAmount[0]->text(), screen.txtExempted[0]->text(),
                           screen.txtFine[0]->text()};
    };
    {
        auto cash = open();
        ASSERT_TRUE(lookUp(*cash, "KA09TX", "5001")) << messages.texts().join('|').toStdString();
        EXPECT_EQ(asked(*cash), (QStringList{"117000", "0", "0"}));
    }
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, "KA09TX", "5001"));
    screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
    screen->txtOffName->setText("RTO KOLHAPUR");
    screen->txtOffRcptNo->setText("KLP/4000");
    screen->txtOffRcptDt->setText("20-May-2024");
    ASSERT_TRUE(screen->validateControl(screen->txtOffRcptDt)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(asked(*screen), (QStringList{"117000", "0", "0"}));
    screen->txtOffRcptAmt->setText("117000");
    messages.clear();
    for (int i = 0; i < 3; ++i)
        messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(value("SELECT TAX_MODE || ' ' || TAX_FROM || ' ' || CAST(TAX_AMT AS INTEGER) || '+' || "
                    "CAST(FINE AS INTEGER) FROM RD_TAX WHERE RECP_NO = 'KLP/4000/O'")
                  .toString(),
              "L 2024-04-01 117000+0")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OFF_RCPT_DT || ' ' || OFF_RCPT_AMT FROM OTH_OFF_PAYMENT").toString(),
              "2024-05-20 117000");
}

// The payment typed for a vehicle goes with it: after Clear, and after the
// look-up of another vehicle (by its number or its fee receipt) once the
// cashier agreed to lose what was typed, the next vehicle is asked in cash
// today, never by the last one's receipt; No keeps the vehicle and its
// receipt. KA09TX5002 in cash today: two quarters, 2400 + 264 and 100 + 11
// with the service fee of 50 (the figures of OtherOfficeDayTest); by the
// receipt of 05-Feb-2024 it would be asked 1350.
TEST_F(RoadTaxScreenTest, TheReceiptTypedForAVehicleLeavesWithIt)
{
    for (const char *number : {"5001", "5002"}) {
        vehicle(QStringLiteral("KA09TX") + QLatin1String(number), 101, "Q", QDate(2023, 12, 31),
                QStringLiteral("N") + QLatin1String(number));
        exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) VALUES (?, 300, 0, ?, "
             "'2024-06-15', 19)",
             {QStringLiteral("KA09TX") + QLatin1String(number), QStringLiteral("N") + QLatin1String(number)});
    }
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    const auto type = [](QLineEdit *box, const char *text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
    };
    // The cashier chooses another office's payment and types its receipt.
    const auto typeReceipt = [&] {
        const int kind = screen->CboDraftCash->findText("O:", Qt::MatchStartsWith);
        screen->CboDraftCash->setFocus();
        screen->CboDraftCash->setCurrentIndex(kind);
        emit screen->CboDraftCash->activated(kind);
        type(screen->txtOffName, "RTO KOLHAPUR");
        type(screen->txtOffRcptNo, "KLP4000");
        type(screen->txtOffRcptDt, "05-Feb-2024");
        ASSERT_TRUE(screen->validateControl(screen->txtOffRcptDt))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(net(*screen), 1350);
    };
    const auto inCashToday = [&](const char *regNo) {
        EXPECT_EQ(screen->regnNo(), QLatin1String(regNo));
        EXPECT_EQ(screen->CboDraftCash->currentIndex(), 0);
        for (const QLineEdit *box : {screen->txtOffName, screen->txtOffRcptNo, screen->txtOffRcptDt}) {
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        }
        EXPECT_EQ(net(*screen), 2825);
    };
    // The number typed (entering its box opens the frame below it).
    const auto lookUpTyped = [&](const char *number) {
        if (screen->txtRegNoPrefix->text().isEmpty())
            type(screen->txtRegNoPrefix, "KA09TX");
        type(screen->txtRegNo, number);
        return screen->validateControl(screen->txtRegNo);
    };

    screen->cboMainLabel->setCurrentIndex(0); // by the vehicle's number
    ASSERT_TRUE(lookUpTyped("5001"));
    typeReceipt();
    QTest::mouseClick(screen->btnClear, Qt::LeftButton);
    ASSERT_TRUE(lookUpTyped("5002"));
    inCashToday("KA09TX5002");

    ASSERT_TRUE(lookUpTyped("5001"));
    typeReceipt();
    messages.clear();
    messages.answer(ui::Answer::No);
    lookUpTyped("5002");
    EXPECT_EQ(messages.texts(),
              QStringList{"The values typed for KA09TX5001 are not saved. Look up KA09TX5002 "
                          "instead and lose them?"});
    EXPECT_EQ(screen->txtRegNo->text(), "5001");
    EXPECT_EQ(screen->txtOffRcptDt->text(), "05-Feb-2024");
    EXPECT_EQ(net(*screen), 1350);
    messages.answer(ui::Answer::Yes);
    ASSERT_TRUE(lookUpTyped("5002"));
    inCashToday("KA09TX5002");

    // By the fee receipt of a new registration.
    QTest::mouseClick(screen->btnClear, Qt::LeftButton);
    screen->cboMainLabel->setCurrentIndex(1);
    type(screen->txtReceiptNo, "N5001");
    ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo)) << messages.texts().join('|').toStdString();
    typeReceipt();
    messages.clear();
    messages.answer(ui::Answer::Yes);
    type(screen->txtReceiptNo, "N5002");
    ASSERT_TRUE(screen->validateControl(screen->txtReceiptNo)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join('|').toStdString();
    inCashToday("KA09TX5002");
}

// Another office's receipt cannot have paid the tax of a vehicle not yet
// bought or registered: dated before, it is refused with its reason when its
// date is left, at Save before any question, and by the collection. Dated
// more than 60 days before the first day of the tax it pays (as the look-up
// asks before taking advance tax), it is taken as paid in advance only once
// the cashier says so, when its date is left or at Save (No keeps what was
// typed and saves nothing); it is asked once.
TEST_F(RoadTaxScreenTest, AnotherOfficesReceiptBeforeItsVehicleIsRefusedAndLongBeforeItsTaxIsAsked)
{
    // A carrier paid up to 31-Dec-2023 (its next quarter from 01-Jan-2024),
    // and one bought and registered on 01-Apr-2024.
    vehicle("KA09TX5401", 101, "Q", QDate(2023, 12, 31));
    vehicle("KA09TX5402", 101, "Q", QVariant());
    exec("UPDATE OWNER SET REGN_DT = '2024-04-01', PURCHASE_DT = '2024-04-01' WHERE REGN_NO = 'KA09TX5402'");
    const auto typed = [&](const char *number, const char *dated) {
        auto screen = open();
        EXPECT_TRUE(lookUp(*screen, "KA09TX", QLatin1String(number)))
            << messages.texts().join('|').toStdString();
        screen->CboDraftCash->setCurrentIndex(screen->CboDraftCash->findText("O:", Qt::MatchStartsWith));
        screen->txtOffName->setText("RTO KOLHAPUR");
        screen->txtOffRcptNo->setText("KLP/4000");
        screen->txtOffRcptDt->setText(QLatin1String(dated));
        messages.clear();
        return screen;
    };
    const QString before =
        "The other office's receipt No KLP/4000 is dated 31-Mar-2024, before Registration No "
        "KA09TX5402 was bought or registered (01-Apr-2024): no tax of it was paid then. Type "
        "the date that receipt bears.";
    const struct
    {
        const char *number;
        const char *dated;
        const char *told; // "" taken without a word
    } cases[] = {
        {"5401", "01-Nov-2023", ""},
        {"5401", "31-Oct-2023",
         "Other Office Receipt No KLP/4000 is dated 31-Oct-2023, 62 days before 01-Jan-2024, the first day "
         "of the "
         "tax it is to pay for Vehicle KA09TX5401.\nAre you sure it paid that tax in advance?"},
        {"5401", "20-Jan-2023",
         "Other Office Receipt No KLP/4000 is dated 20-Jan-2023, 346 days before 01-Jan-2024, the first day "
         "of the "
         "tax it is to pay for Vehicle KA09TX5401.\nAre you sure it paid that tax in advance?"},
        {"5402", "01-Apr-2024", ""},
        {"5402", "31-Mar-2024",
         "The other office's receipt No KLP/4000 is dated 31-Mar-2024, before Registration "
         "No KA09TX5402 was bought or registered (01-Apr-2024): no tax of it was paid then. "
         "Type the date that receipt bears."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dated);
        auto screen = typed(c.number, c.dated);
        // An empty script answers a question by its default, No.
        EXPECT_EQ(screen->validateControl(screen->txtOffRcptDt), !*c.told);
        EXPECT_EQ(messages.texts(), *c.told ? QStringList{QLatin1String(c.told)} : QStringList{});
        EXPECT_EQ(screen->txtOffRcptDt->text(), QLatin1String(c.dated));
    }

    // Save pressed from the date box: the same refusal before any question.
    {
        auto screen = typed("5402", "31-Mar-2024");
        screen->txtOffRcptAmt->setText("1300");
        screen->btnSave_Click();
        EXPECT_EQ(messages.texts(), QStringList{before});
        EXPECT_EQ(screen->txtOffRcptDt->text(), "31-Mar-2024");
    }
    // The collection refuses it itself.
    {
        EXPECT_EQ(collectedElsewhere("KA09TX5402", "01-Apr-2024", "30-Jun-2024",
                                     {"RTO KOLHAPUR", "KLP/4000", "31-Mar-2024", 1200}),
                  before);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM OTH_OFF_PAYMENT").toInt(), 0);

    // A receipt of 20-Jan-2023 saved from its date box: No saves nothing;
    // Yes books the quarter from 01-Jan-2024, no penalty, asked once.
    auto screen = typed("5401", "20-Jan-2023");
    screen->txtOffRcptAmt->setText("1250");
    screen->btnSave_Click();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText().endsWith("Are you sure it paid that tax in advance?"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM OTH_OFF_PAYMENT").toInt(), 0);
    EXPECT_EQ(screen->txtOffRcptAmt->text(), "1250");
    messages.clear();
    for (int i = 0; i < 4; ++i)
        messages.answer(ui::Answer::Yes);
    ASSERT_TRUE(screen->validateControl(screen->txtOffRcptDt));
    screen->btnSave_Click();
    EXPECT_EQ(messages.texts().filter("in advance?").size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT TAX_FROM || '..' || TAX_UPTO || ' ' || CAST(TAX_AMT AS INTEGER) || '+' || "
                    "CAST(FINE AS INTEGER) FROM RD_TAX WHERE RECP_NO = 'KLP/4000/O'")
                  .toString(),
              "2024-01-01..2024-03-31 1200+0")
        << messages.texts().join('|').toStdString();
}

// Another office's receipt dated after today is refused with its reason,
// when its date is left and when Save is pressed from it, before any
// question and with what was typed kept; the collection refuses it too.
TEST_F(RoadTaxScreenTest, AnotherOfficesReceiptDatedAfterTodayIsRefusedWithItsReason)
{
    auto screen = paidByMysuru();
    ASSERT_NE(screen, nullptr);
    const QString refused = "The other office's receipt No MYS4203 is dated 16-Jun-2024, after today "
                            "(15-Jun-2024): type the date that receipt bears.";
    screen->txtOffRcptDt->setText("16-Jun-2024");
    messages.clear();
    EXPECT_FALSE(screen->validateControl(screen->txtOffRcptDt));
    EXPECT_EQ(messages.texts(), QStringList{refused});
    screen->txtOffRcptAmt->setText(QString::number(net(*screen) - screen->txtServiceFee->text().toDouble()));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    screen->btnSave_Click();
    EXPECT_EQ(messages.texts(), QStringList{refused}) << "no question before it";
    EXPECT_EQ(screen->txtOffRcptDt->text(), "16-Jun-2024");
    EXPECT_EQ(value("SELECT COUNT(*) FROM OTH_OFF_PAYMENT").toInt(), 0);

    // The collection's own refusal reaches its caller with the same reason.
    EXPECT_EQ(collectedElsewhere("KA09TX2002", "01-Jan-2024", "31-Mar-2024",
                                 {"RTO MYSURU", "MYS4203", "16-Jun-2024", 1200}),
              refused);
}

} // namespace
