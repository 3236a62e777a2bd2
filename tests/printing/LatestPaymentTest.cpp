// The papers that name a vehicle's latest payment (the duplicate tax card,
// the certificate's tax sentence) take it by the order the receipts were
// taken, never by their numbers compared as text, and cite another office's
// payment by the number and the day that office wrote.
#include "CounterWriters.h"
#include "PrintingFixture.h"
#include "ScreenTest.h"
#include "common/OtherOfficeReceipt.h"
#include "printing/Certificates.h"
#include "printing/forms/frmPrintRC.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kDay = QStringLiteral("15-Jun-2024");
const QString kCarrier = QStringLiteral("KA01LP0001");
const QString kOffice = QStringLiteral("RTO MYSORE");
const QString kBlanks(10, QLatin1Char(' '));

// One payment of the carrier's quarter of road tax (1200): at this office,
// from the cashier's book, or at another office (elsewhereOn: the day that
// office's receipt bears), recorded here by CASH1 today.
struct Payment
{
    QString receipt; // this office's number, or the number the other office wrote
    QString cashier;
    QString from, upto;
    QString elsewhereOn;
};

class LatestPaymentTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        // A goods carrier of 7000 kg on quarterly tax, bought and registered
        // on 01-Apr-2024, insured.
        exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
            "VCH_CATG, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, ATAX_OPT, "
            "PVT_COM, "
            "SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, '2024-04-01', '2024-04-01', "
            "'MEERA LOGISTICS', 1, 101, 'HGV', 3, 0, 3000, 7000, 2, 'CHLP0001', 'WHITE', 'Q', 'N', 'CM', "
            "900000, 'RLP0001', '2030-01-01', 'N')",
            {kCarrier});
        exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
             "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2024-12-31')",
             {kCarrier});
    }
    void TearDown() override
    {
        gstrPrintRcptNo.clear();
        PrintingTest::TearDown();
    }

    // The book every cashier draws from, moved on to a number through the
    // writer of "Reset Running Receipt No".
    static void skipTo(qint64 number)
    {
        const QString user = gstrUserId;
        TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuResetRcpt"));
        EXPECT_EQ(clsRegistrationFees().skipRunningNo(QStringLiteral("A"), 1, 99999, QStringLiteral("-All-"),
                                                      1, number, QStringLiteral("ADMIN")),
                  QStringLiteral("success"));
        gstrUserId = user;
    }

    // The payment through the ledger's writer; answers the receipt its tax
    // stands under here (another office's: its key).
    static QString pay(const Payment &p, const QString &fee = {})
    {
        tax::CollectionLine line = taxLine(kCarrier, QStringLiteral("Q"), p.from, p.upto, 1200);
        if (p.elsewhereOn.isEmpty()) {
            if (fee.isEmpty()) {
                const QString receipt = collectLine(line, p.cashier, kDay);
                EXPECT_EQ(receipt.toStdString(), p.receipt.toStdString());
                return receipt;
            }
            // With the service fee taken on the same receipt.
            line.cashAmt = 1200;
            tax::CollectionLine service = taxLine(kCarrier, QStringLiteral("Q"), p.from, p.upto, 50, 99);
            service.cashAmt = 50;
            const TestDatabase::AtCounter counter(p.cashier, {QStringLiteral("mnuTaxCalc")});
            const QString answer = ClsTaxSlab().UpdateRoadTax(
                {tax::formatCollectionLine(line), tax::formatCollectionLine(service)}, kDay, p.cashier,
                QStringLiteral("C"), {}, QString());
            EXPECT_EQ(tax::parseReceiptList(answer), QStringList{p.receipt}) << answer.toStdString();
            return p.receipt;
        }
        const TestDatabase::AtCounter counter(QStringLiteral("CASH1"), {QStringLiteral("mnuTaxCalc")});
        const QString answer = ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(line)}, kDay, QStringLiteral("CASH1"), QStringLiteral("O"), {},
            tax::formatOtherOfficePayment({kOffice, p.receipt, p.elsewhereOn, 1200}));
        EXPECT_EQ(tax::parseReceiptList(answer), QStringList{p.receipt}) << answer.toStdString();
        return OtherOfficeReceipt::key(p.receipt);
    }

    // The vehicle's duplicate tax card paid for at the counter on the day
    // and printed from the print screen, as the clerk prints it; the item
    // the screen offered.
    report::OutputCapture::Job printCard(QString &item, const QString &vehicle = kCarrier,
                                         const QString &day = kDay)
    {
        const QString fee = payFees(vehicle, {{72, 100}}, QStringLiteral("CASHIER"), day);
        gstrUserId = QStringLiteral("CLERK");
        frmPrintRC screen;
        EXPECT_TRUE(showActive(&screen));
        screen.txtRegNo->setFocus();
        screen.txtRegNo->setText(fee);
        QTest::keyClick(screen.txtRegNo, Qt::Key_Tab);
        EXPECT_EQ(screen.cboTransaction->count(), 1) << messages.texts().join('|').toStdString();
        item = screen.cboTransaction->currentText();
        const qsizetype printed = jobs().size();
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
        EXPECT_EQ(jobs().size(), printed + 1) << messages.texts().join('|').toStdString();
        return jobs().constLast();
    }
};

// The card's receipt after payments of one day: of one book, of two books,
// of another office before and after this office's receipt. Each paid a
// quarter after the one before; the card is of the payment taken last.
struct CardCase
{
    const char *name;
    qint64 sharedBookAt;     // the number the book every cashier draws from stands at
    QList<Payment> payments; // in the order they are taken
    QString number;          // the card's receipt, as its paper prints it
    QString dated;
    QString item; // the print screen's item names it
};

class TheDuplicateTaxCard : public LatestPaymentTest, public ::testing::WithParamInterface<CardCase>
{
};

const QString kAprJun[2] = {QStringLiteral("01-Apr-2024"), QStringLiteral("30-Jun-2024")};
const QString kJulSep[2] = {QStringLiteral("01-Jul-2024"), QStringLiteral("30-Sep-2024")};

} // namespace

TEST_P(TheDuplicateTaxCard, IsOfThePaymentTakenLast)
{
    const CardCase &c = GetParam();
    if (c.sharedBookAt > 1)
        skipTo(c.sharedBookAt);
    QStringList stored;
    for (const Payment &p : c.payments)
        stored << pay(p);
    QString item;
    const report::OutputCapture::Job card = printCard(item);
    EXPECT_TRUE(item.startsWith("Duplicate Tax Card (" + c.item + ")")) << item.toStdString();
    EXPECT_EQ(card.report.caption("lblChallanNo").toStdString(), c.number.toStdString());
    EXPECT_EQ(card.report.caption("lblChallanDt").toStdString(), (kBlanks + c.dated).toStdString());
    // The quarter it paid is the last one the rows hold.
    EXPECT_EQ(card.report.caption("lblExpire").toStdString(), (kBlanks + "30-Sep-2024").toStdString());
    EXPECT_EQ(card.report.caption("lblTaxAmt"), "1200");
    const QString text = pdfText(card.pdfPath);
    EXPECT_TRUE(text.contains("Dtd." + c.dated)) << text.toStdString();
    // No key of the program's own stands on the paper.
    EXPECT_FALSE(text.contains("/O")) << text.toStdString();
    EXPECT_TRUE(text.contains("30-Sep-2024")) << text.toStdString();
    EXPECT_FALSE(text.contains("30-Jun-2024")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    OneDay, TheDuplicateTaxCard,
    ::testing::Values(
        CardCase{"OneBookA9ThenA10",
                 9,
                 {{"A9", "CASH1", kAprJun[0], kAprJun[1], {}}, {"A10", "CASH1", kJulSep[0], kJulSep[1], {}}},
                 "A10",
                 kDay,
                 "A10"},
        // The administrator's own book and the book every cashier draws from.
        CardCase{"TwoBooksAD1ThenA1",
                 1,
                 {{"AD1", "ADMIN", kAprJun[0], kAprJun[1], {}}, {"A1", "CASH1", kJulSep[0], kJulSep[1], {}}},
                 "A1",
                 kDay,
                 "A1"},
        CardCase{"AnotherOfficeThenA1",
                 1,
                 {{"MYS/77", {}, kAprJun[0], kAprJun[1], "14-Jun-2024"},
                  {"A1", "CASH1", kJulSep[0], kJulSep[1], {}}},
                 "A1",
                 kDay,
                 "A1"},
        // Recorded here today, paid there the day before: the card is that
        // office's receipt of that day.
        CardCase{"A1ThenAnotherOffice",
                 1,
                 {{"A1", "CASH1", kAprJun[0], kAprJun[1], {}},
                  {"MYS/77", {}, kJulSep[0], kJulSep[1], "14-Jun-2024"}},
                 "MYS/77",
                 "14-Jun-2024",
                 "MYS/77 of RTO MYSORE"}),
    [](const ::testing::TestParamInfo<CardCase> &tested) { return std::string(tested.param.name); });

// The certificate's sentence on the tax cites the latest clearance's
// receipt with the tax it took (the service fee taken with it is no tax),
// and another office's payment as that office wrote it.
TEST_F(LatestPaymentTest, TheCertificateCitesTheTaxItsLatestReceiptTook)
{
    struct
    {
        Payment last;
        QString sentence;
    } const cases[] = {
        {{"MYS/77", {}, kJulSep[0], kJulSep[1], "14-Jun-2024"},
         "Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. 1200 ) as applicable is realised vide receipt no. "
         "MYS/77 "
         "dated 14-Jun-2024."},
        {{"A2", "CASH1", "01-Oct-2024", "31-Dec-2024", {}},
         "Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. 1200 ) as applicable is realised vide receipt no. A2 "
         "dated 15-Jun-2024."},
    };
    // The first quarter, with the service fee, from the same book.
    pay({"A1", "CASH1", kAprJun[0], kAprJun[1], {}}, QStringLiteral("with its fee"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last.receipt.toStdString());
        if (c.last.elsewhereOn.isEmpty())
            pay(c.last, QStringLiteral("with its fee"));
        else
            pay(c.last);
        gstrUserId = QStringLiteral("ADMIN");
        Print::printRC(kCarrier, c.last.receipt, 19, QStringLiteral("RC"), {});
        ASSERT_FALSE(jobs().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(caption("lblCopyForward").startsWith(c.sentence))
            << caption("lblCopyForward").toStdString();
    }
}

// The demo's cab paid its year by draft and cheque this morning (DT1001, a
// book of its own); the cashier then takes the next year from the book every
// cashier draws from: the card is of that year, the receipt taken last.
TEST_F(LatestPaymentTest, TheDemoCabsCardIsOfTheYearTakenAfterItsMorningReceipt)
{
    const QString cab = QStringLiteral("KA01TX2003");
    const QDate made = scalar("SELECT MIN(RECP_DT) FROM RD_TAX WHERE RECP_NO = 'DT1001'").toDate();
    const QDate paidTo = scalar("SELECT MAX(TAX_UPTO) FROM RD_TAX WHERE RECP_NO = 'DT1001'").toDate();
    const double year =
        scalar("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE RECP_NO = 'DT1001' AND PUR_CD = 58").toDouble();
    ASSERT_TRUE(made.isValid() && paidTo.isValid() && year > 0);
    rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
    const QString day = rt::formatDate(made);
    const QString next = collectTax(cab, QStringLiteral("Y"), rt::formatDate(paidTo.addDays(1)),
                                    rt::formatDate(paidTo.addYears(1)), year, QStringLiteral("CASHIER"), day);
    ASSERT_EQ(next.toStdString(), "A1");
    QString item;
    printCard(item, cab, day);
    EXPECT_TRUE(item.startsWith("Duplicate Tax Card (A1)")) << item.toStdString();
    EXPECT_EQ(caption("lblChallanNo").toStdString(), "A1");
    EXPECT_EQ(caption("lblExpire").trimmed().toStdString(), rt::formatDate(paidTo.addYears(1)).toStdString());
}
