#include "CounterFees.h"
#include "CounterWriters.h"
#include "PrintingFixture.h"
#include "platform/runtime/Separators.h"
#include "printing/CertificateItems.h"
#include "printing/Certificates.h"
#include "printing/EndorsementSlips.h"
#include "printing/TaxReceipt.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include "printing/forms/ReportViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTimer>

namespace {

using rt::kCrLf;

// The demo office: KA01MA4501 registered under receipt N4501 (fee 600 with
// no fine recorded, choice number 5000 on the same receipt; tax cleared
// under X4501 with 115250 paid, its service fee with it; financed by a
// co-operative bank),
// particulars receipt P4501, approved change of address C4501; the
// provisional vehicle KA01TP4501 under receipt T4501. The clock stands at
// 15-Jun-2024.
class CertificateTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        gstrUserId = QStringLiteral("ADMIN");
        gstrHead2 = QStringLiteral("DEMO NAGAR");
        gstrPrintDesc = QStringLiteral("DEMO OFFICE RECEIPT");
    }
    void TearDown() override
    {
        gintRtoCd = 1;
        PrintingTest::TearDown();
    }
    qint64 printRows(const QString &rcptNo, int purCd)
    {
        return scalar("SELECT COUNT(*) FROM RC_PRINT WHERE RECP_NO = ? AND PUR_CD = ?", {rcptNo, purCd})
            .toLongLong();
    }
    // Prints and answers the text of the printout (empty when none was made).
    QString print(const QString &regn, const QString &rcpt, int purCd, const QString &kind,
                  const QString &purpose = {})
    {
        const qsizetype before = jobs().size();
        Print::printRC(regn, rcpt, purCd, kind, purpose);
        return jobs().size() == before ? QString() : lastPdfText().simplified();
    }
};

TEST_F(CertificateTest, CertificateOfANewRegistrationPrintsAndIsRecorded)
{
    const QString text = print("KA01MA4501", "N4501", 19, "RC");
    ASSERT_FALSE(text.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(jobs().constLast().kind, report::OutputCapture::Kind::Preview);
    for (const char *expected :
         {"FORM CRTEM", "TEMPORARY CERTIFICATE OF REGISTRATION", "KA01MA4501", "LATHA MENON", "V MENON",
          "MOTOR CAR", "MARUTI SUZUKI", "HATCHBACK", "MA3DEMO4501", "SWIFT VXI", "5 (including driver)",
          "960 kgs", "DEMO URBAN BANK", "CITY MOTORS", "DEMO NAGAR", "report to the R.A. DEMO NAGAR",
          // a missing fine adds nothing, and a total above 32767 prints whole;
          // the tax is the life-time tax X4501 took, not its service fee of 50
          "Fees for registration ( amounting Rs. 5650)", "receipt no. N4501", "(amounting Rs. 115200 )",
          "receipt no. X4501"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("GOVERNMENT OF ARVENIA"));
    EXPECT_EQ(caption("lblPurpose"), "");
    EXPECT_EQ(caption("lblMonthYear"), "2024");
    EXPECT_EQ(printRows("N4501", 19), 1);
    EXPECT_EQ(scalar("SELECT DEAL_CD || ' ' || PRN_DATE FROM RC_PRINT WHERE RECP_NO = 'N4501'").toString(),
              "ADMIN 2024-06-15");
    EXPECT_EQ(timerSwitches, (QList<bool>{false, true}));
}

TEST_F(CertificateTest, ThePrintOnceRule)
{
    // Same day: printed again, not recorded again.
    print("KA01MA4501", "N4501", 19, "RC");
    EXPECT_FALSE(print("KA01MA4501", "N4501", 19, "RC", "NEW REGN").isEmpty());
    EXPECT_EQ(caption("lblPurpose"), "(NEW REGN)");
    EXPECT_EQ(printRows("N4501", 19), 1);
    // A duplicate is its own purpose; Form-24 is never recorded.
    EXPECT_FALSE(print("KA01MA4501", "N4501", 29, "Duplicate RC").isEmpty());
    EXPECT_EQ(caption("lblPurpose"), "Duplicate RC");
    EXPECT_EQ(printRows("N4501", 29), 1);
    EXPECT_FALSE(print("KA01MA4501", "N4501", 888, "Form-24").isEmpty());
    EXPECT_FALSE(print("KA01MA4501", "N4501", 888, "Form-24").isEmpty());
    EXPECT_EQ(printRows("N4501", 888), 0);

    // A later day: refused, naming who printed and when.
    exec("UPDATE RC_PRINT SET PRN_DATE = '2024-06-14'");
    messages.clear();
    EXPECT_TRUE(print("KA01MA4501", "N4501", 19, "RC").isEmpty());
    EXPECT_EQ(messages.lastText(),
              "RC has been printed by: ADMIN" + kCrLf + "on date: 14-Jun-2024 For This Purpose" + kCrLf +
                  "If you want to print it again, either pay fee " + kCrLf + "or contact the administrator.");

    // The administrator's permission logs every print record and releases them.
    EXPECT_EQ(Print::getLastPrintReceipt(" KA01MA4501 "), "N4501");
    EXPECT_EQ(Print::allowReprint("N4501", "  LOST IN POST  ", "ADMIN"), 2);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ZEB_RC_REPRINT WHERE RECP_NO = 'N4501' AND REMARKS = 'LOST IN POST' "
               "AND REPRINT_ORDER_BY = 'ADMIN' AND REPRINT_ORDER_DT = '2024-06-15'")
            .toInt(),
        2);
    EXPECT_EQ(Print::getLastPrintReceipt("KA01MA4501"), "");
    EXPECT_FALSE(print("KA01MA4501", "N4501", 19, "RC").isEmpty());
    EXPECT_EQ(printRows("N4501", 19), 1);
}

namespace {

// What the operator does in the certificate's preview window.
enum class InThePreview { LooksAndCloses, Prints, SavesAsPdf };

// While it lives, does it once the preview window is up. Printing takes the
// PDF the print dialog proposes in the printouts folder, as on a workstation
// without a printer; saving types the file given into the file dialog. The
// print and file dialogs are answered by a timer of their own, since they
// open inside the preview's handler. A window left open after ten seconds
// fails the test and is closed.
class PreviewOperator
{
public:
    PreviewOperator(InThePreview how, const QString &saveAs)
    {
        QObject::connect(&m_preview, &QTimer::timeout, [this, how] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            m_preview.stop();
            QAction *print = nullptr;
            for (QAction *action : preview->findChildren<QAction *>())
                if (action->text() == QLatin1String("Print"))
                    print = action;
            QAction *save = preview->findChild<QAction *>(QStringLiteral("actSavePdf"));
            m_dialogs.start(20);
            if (how == InThePreview::Prints && print) {
                print->trigger(); // the preview closes once printed
                return;
            }
            if (how == InThePreview::SavesAsPdf && save)
                save->trigger();
            preview->reject();
        });
        QObject::connect(&m_dialogs, &QTimer::timeout, [saveAs] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(saveAs);
                static_cast<QDialog *>(files)->accept(); // the dialog's own checks run
            } else if (qobject_cast<QPrintDialog *>(modal)) {
                static_cast<QDialog *>(modal)->accept();
            }
        });
        QObject::connect(&m_deadline, &QTimer::timeout, [] {
            while (auto *stuck = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "left open: " << stuck->metaObject()->className();
                stuck->reject();
            }
        });
        m_preview.start(20);
        m_deadline.setSingleShot(true);
        m_deadline.start(10000);
    }

private:
    QTimer m_preview, m_dialogs, m_deadline;
};

} // namespace

// A certificate counts as printed once it is out: printed from its preview
// or saved as a PDF. A preview only looked at, or whose PDF could not be
// written, records nothing, and the certificate prints on a later day.
TEST_F(CertificateTest, OnlyACertificateThatWasProducedIsRecordedAsPrinted)
{
    capture.reset();
    if (report::printerAvailable())
        GTEST_SKIP() << "the preview prints on this workstation's printer";
    Print::setPreview([](const report::Report &report, const QString &caption, const QString &identity) {
        return ReportViewer::preview(report, nullptr, caption, identity);
    });
    // The printouts folder cannot be made where a file stands in its way.
    QFile blocker(printouts.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = printouts.filePath(QStringLiteral("out"));
    const QString blocked = blocker.fileName() + QStringLiteral("/Printouts");
    const QString saveAs = QStringLiteral("/Registration Certificate saved.pdf");
    const struct
    {
        InThePreview how;
        QString folder;
        qint64 recorded;
        qsizetype files;
        const char *told;
    } cases[] = {
        {InThePreview::Prints, folder, 1, 1, nullptr},
        {InThePreview::SavesAsPdf, folder, 1, 2, nullptr},
        {InThePreview::LooksAndCloses, folder, 0, 2, nullptr},
        {InThePreview::SavesAsPdf, blocked, 0, 2, "The folder of "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.how));
        exec("DELETE FROM RC_PRINT");
        messages.clear();
        report::setPrintoutFolder(c.folder);
        {
            const PreviewOperator operatorAt(c.how, c.folder + saveAs);
            Print::printRC("KA01MA4501", "N4501", 19, "RC", "");
        }
        EXPECT_EQ(printRows("N4501", 19), c.recorded);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), c.files);
        if (c.told) {
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_TRUE(messages.lastText().startsWith(QLatin1String(c.told)))
                << messages.lastText().toStdString();
        } else {
            EXPECT_EQ(messages.texts(), QStringList());
        }
    }
    Print::setPreview({});
    report::setPrintoutFolder({});

    // The certificate whose PDF failed prints the next day.
    capture.emplace(printouts.path());
    rt::Clock::setFixed(rt::Clock::now().addDays(1));
    EXPECT_FALSE(print("KA01MA4501", "N4501", 19, "RC").isEmpty())
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(printRows("N4501", 19), 1);
}

TEST_F(CertificateTest, OnlyAUserGrantedTheMenuItemMayAllowAReprint)
{
    exec("INSERT INTO RC_PRINT (REGN_NO, DEAL_CD, PRN_DATE, RECP_NO, PUR_CD) VALUES "
         "('KA01MA4501', 'ADMIN', '2024-06-01', 'N4501', 19)");
    EXPECT_FALSE(Print::mayAllowReprint("CASHIER"));
    EXPECT_THROW(Print::allowReprint("N4501", "REMARK", "CASHIER"), std::exception);
    EXPECT_EQ(printRows("N4501", 19), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZEB_RC_REPRINT").toInt(), 0);
}

TEST_F(CertificateTest, TheStateHeadingOfTheOfficeWithCode19)
{
    gintRtoCd = 19;
    const QString text = print("KA01MA4501", "N4501", 19, "RC");
    EXPECT_EQ(lastPrintout().name(), "rptRCPrintALP");
    EXPECT_TRUE(text.startsWith("GOVERNMENT OF ARVENIA")) << text.toStdString();
    EXPECT_TRUE(text.contains("LATHA MENON"));
}

TEST_F(CertificateTest, ParticularsPrintTheFeeOfTheirOwnReceipt)
{
    // An earlier particulars fee of the same vehicle on another receipt.
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD) VALUES "
         "('KA01MA4501', 999, 0, 'P4502', '2024-01-02', 53)");
    exec("INSERT INTO CRR_REMARKS (RECP_NO, CRR_REMARK) VALUES ('P4501', 'BANK OF DEMO')");
    // The vehicle, registered a fortnight ago, has paid no road tax.
    exec("DELETE FROM TAX_CLEAR WHERE REGN_NO = 'KA01MA4501'");
    exec("DELETE FROM RD_TAX WHERE R_REG_NO = 'KA01MA4501'");
    exec("UPDATE OWNER SET REGN_DT = '2024-06-01', PURCHASE_DT = '2024-06-01' WHERE REGN_NO = 'KA01MA4501'");
    const QString text = print("KA01MA4501", "P4501", 53, "Particular", "of RC");
    ASSERT_FALSE(text.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(caption("lblFee"), "Fee Rs. 200/-  VIDE CH.No. P4501 DATED " + paidOn("P4501") + "." + kCrLf +
                                     "Requested By BANK OF DEMO");
    EXPECT_EQ(caption("lblMonthYear"), "05/2024");
    EXPECT_EQ(caption("lblHypth"), "Note:- The vehicle above described is subject to HYPOTHECATION WITH DEMO "
                                   "URBAN BANK, MARKET ROAD, DEMO NAGAR, 560045.");
    for (const char *expected : {"VEHICLE PARTICULARS", "LATHA MENON", "Chasis No", "MA3DEMO4501"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_EQ(printRows("P4501", 53), 1);
    // Particulars never wait for tax; the certificate does.
    messages.clear();
    EXPECT_TRUE(print("KA01MA4501", "N4501", 19, "RC").isEmpty());
    EXPECT_TRUE(messages.lastText().startsWith("The vehicle has not paid tax as yet: ") &&
                messages.lastText().contains("Road Tax - Collection"))
        << messages.lastText().toStdString();
}

TEST_F(CertificateTest, TheParticularsGiveTheTaxPaidForItsTerm)
{
    // KA01MA4501 paid its life-time tax, stored with thirty days: paid for life.
    ASSERT_FALSE(print("KA01MA4501", "P4501", 53, "Particular", "of RC").isEmpty())
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(caption("lblTaxPaidUpto"), "Life Time");

    // Taxed instead with a one-time tax from today, stored with thirty days
    // too: paid for the fifteen years of class 7's one-time tax.
    exec("DELETE FROM TAX_CLEAR WHERE REGN_NO = 'KA01MA4501'");
    exec("DELETE FROM RD_TAX WHERE R_REG_NO = 'KA01MA4501'");
    ASSERT_FALSE(collectTax("KA01MA4501", "O", "15-Jun-2024", "14-Jul-2024", 30000, "CASHIER", "15-Jun-2024")
                     .isEmpty());
    ASSERT_FALSE(print("KA01MA4501", "P4501", 53, "Particular", "of RC").isEmpty());
    EXPECT_EQ(caption("lblTaxPaidUpto"), "14-Jun-2039");
}

// The certificate's tax sentence cites the receipt of the vehicle's latest
// clearance with what that receipt took for its tax (its lines and their
// fines; the service fee taken on it is no tax), and the receipt printed
// again as the duplicate tax card totals that and its fees and names the end
// of the term every reader of the tax paid reads: DT1001, the cab's year
// paid by a draft and a cheque with its fine and the service fee; R2101, the
// taxi's one-time tax of 20-May-2019, paid for fifteen years.
TEST_F(CertificateTest, TheCertificateAndTheTaxCardStateWhatTheCitedReceiptTook)
{
    const struct
    {
        const char *regn;
        const char *receipt;
        const char *term; // by hand; empty: the stored period
    } cases[] = {{"KA01TX2003", "DT1001", ""}, {"KA01MC2101", "R2101", "20-May-2019 19-May-2034"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt);
        const QString receipt = QLatin1String(c.receipt);
        // What the receipt took for its tax, from its stored rows: each tax
        // line with its fine; and with the fees taken on it, its total.
        const qint64 tax =
            scalar(
                "SELECT (SELECT COALESCE(SUM(TAX_AMT + COALESCE(FINE, 0)), 0) FROM RD_TAX WHERE RECP_NO = ?) "
                "+ (SELECT COALESCE(SUM(TAX_AMT + COALESCE(FINE, 0)), 0) FROM ARD_TAX WHERE RECP_NO = ?)",
                {receipt, receipt})
                .toLongLong();
        const qint64 took =
            tax +
            scalar("SELECT COALESCE(SUM(FEES), 0) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}).toLongLong();
        ASSERT_GT(tax, 0);
        ASSERT_EQ(scalar("SELECT TCR_NO FROM TAX_CLEAR WHERE REGN_NO = ? ORDER BY ISS_DT DESC", {c.regn})
                      .toString(),
                  receipt);
        // Paid by instruments: its cash part is no part of what it took.
        if (receipt == QLatin1String("DT1001")) {
            ASSERT_LT(scalar("SELECT COALESCE(SUM(CASH_AMT), 0) FROM RD_TAXPAID WHERE RECP_NO = ?", {receipt})
                          .toLongLong(),
                      took);
        }
        ASSERT_FALSE(print(c.regn, "X9999", 29, "Duplicate RC").isEmpty())
            << messages.texts().join('|').toStdString();
        EXPECT_TRUE(caption("lblCopyForward")
                        .startsWith(QStringLiteral("Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. %1 ) as "
                                                   "applicable is realised vide receipt no. %2 dated ")
                                        .arg(tax)
                                        .arg(receipt)))
            << caption("lblCopyForward").toStdString();

        ASSERT_TRUE(
            PrintPmt::printTaxRcpt(receipt, QStringLiteral("Duplicate(PAID FEE VIDE CH.No:X9999)"), true));
        EXPECT_TRUE(
            caption("lblTotAmt").startsWith(QString(29, QLatin1Char(' ')) + QString::number(took) + "/-"))
            << caption("lblTotAmt").toStdString();
        const QString term =
            *c.term
                ? QLatin1String(c.term)
                : rt::formatDate(
                      scalar("SELECT MIN(TAX_FROM) FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toDate()) +
                      " " +
                      rt::formatDate(
                          scalar("SELECT MAX(TAX_UPTO) FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toDate());
        // The end every reader of the tax paid reads, the counter's among them.
        EXPECT_EQ(term.section(' ', 1), rt::formatDate(TaxPaidUpTo::of(QLatin1String(c.regn))));
        EXPECT_EQ(caption("lblTaxPeriod").simplified(), term);
        EXPECT_EQ(caption("lblExpire").trimmed(), term.section(' ', 1));
    }
}

TEST_F(CertificateTest, Form24ExtractOfTheRegister)
{
    exec("INSERT INTO TRAILER (REGN_NO, BD_TYPE, UL_WT, ATYRE_FAXLE, WEIGHT_FAXLE) VALUES "
         "('KA01MA4501', 'OPN', '400', '2', 200), ('KA01MA4501', 'OPN', '500', '', NULL), "
         "('KA01MA4501', 'XXX', '', '', NULL), ('KA01MA4501', 'OPN', '700', '', NULL)");
    const QString text = print("KA01MA4501", "KA01MA4501", 888, "Form-24");
    ASSERT_FALSE(text.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastPrintout().name(), "rptForm24Print");
    EXPECT_EQ(caption("lblRegnType"), "NEW VEHICLE");
    EXPECT_EQ(caption("lblCC"), "1197 CC");
    EXPECT_EQ(caption("lblFcValid"), ""); // a non-transport class shows its sale amount instead
    EXPECT_TRUE(caption("lblTaxAdvFee")
                    .startsWith("Taxation Particulars:" + kCrLf + "Sale Amount Rs.640000/-" + kCrLf +
                                "Life Time TAX PAID "));
    EXPECT_TRUE(caption("lblRegnFee").startsWith("Registration Fee" + kCrLf + "Rs. 600/-  N4501 "));
    EXPECT_EQ(caption("lblOtherRTO"), ", ");
    // Every trailer row of the form is filled, up to three.
    EXPECT_EQ(caption("lblTrlrBodyType1"), "OPEN BODY");
    EXPECT_EQ(caption("lblTrlrAxle1"), "F: 2 R:  O:  T: ");
    EXPECT_EQ(caption("lblTrlrAxleWt1"), "F: 200 kgs R:  O:  T: ");
    EXPECT_EQ(caption("lblTrlrUnldWt2"), "500 kgs");
    EXPECT_EQ(caption("lblTrlrBodyType3"), "Wrong Code");
    for (const char *expected : {"Register of Motor Vehicles", "LATHA MENON", "KA01MA4501", "MOTOR CAR"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
}

// The certificate names the insurer and the registration type beside their
// codes, whatever the width of the code.
TEST_F(CertificateTest, TheInsurerIsNamedWhateverTheWidthOfItsCode)
{
    exec("INSERT OR REPLACE INTO ICCODE (CODE, CNAME) VALUES ('NI', 'NATIONAL INSURANCE'), ('NIA', 'NIA "
         "GENERAL'), "
         "('NIA01', 'NEW INDIA ASSURANCE')");
    exec("INSERT INTO VEHINS (REGN_NO, INS_FR, INS_TO, CO_CD, INS_TY, CN_NO) VALUES ('KA01MA4501', "
         "'2024-06-01', '2025-05-31', 'NI', 2, 'CN4501')");
    for (const char *code : {"NI", "NIA", "NIA01"}) {
        exec("UPDATE VEHINS SET CO_CD = ? WHERE REGN_NO = 'KA01MA4501'", {QLatin1String(code)});
        print("KA01MA4501", "N4501", 888, "Form-24");
        const QString name =
            scalar("SELECT CNAME FROM ICCODE WHERE CODE = ?", {QLatin1String(code)}).toString();
        EXPECT_TRUE(caption("lblInsurance").endsWith("Issued by " + name + "."))
            << code << ": " << caption("lblInsurance").toStdString();
    }
    EXPECT_EQ(caption("lblRegnType"), "NEW VEHICLE");
}

TEST_F(CertificateTest, RefusalsAndKindsThatPrintNothingAreTold)
{
    struct Case
    {
        const char *regn;
        const char *kind;
        const char *message;
    } cases[] = {
        {"KA01MA4501", "Tax Card", "Tax Card is only for Transport Vehicle."},
        {"KA01MC2101", "Tax Card",
         "The Tax Card is printed as the Duplicate Tax Card of the vehicle's tax receipt."},
        {"KA01ZZ4599", "RC", "Registration No. KA01ZZ4599 is not in the register."},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_TRUE(print(c.regn, "N4501", 19, c.kind).isEmpty()) << c.kind;
        EXPECT_EQ(messages.lastText(), c.message) << c.regn << " " << c.kind;
    }
    EXPECT_EQ(printRows("N4501", 19), 0);
}

TEST_F(CertificateTest, ProvisionalCertificate)
{
    Print::printTempRC("KA01TP4501", "T4501");
    ASSERT_EQ(jobs().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastPrintout().name(), "rptTmp_RCPrint");
    const QString text = lastPdfText().simplified();
    for (const char *expected : {"TEMPORARY CERTIFICATE OF REGISTRATION", "KA01TP4501", "ANIL SHETTY",
                                 "MOTOR CAR", "TATA MOTORS", "NEXON XZ", "SUN AUTOMOBILES", "MAHARASHTRA",
                                 "REGISTRATION AT PUNE", "Speciman Signature of the Owner"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_EQ(caption("lblMonthYear"), "11/2024");
    EXPECT_EQ(caption("lblHypth"), "Note:- The vehicle above described is subject to ");
    EXPECT_EQ(caption("lblTaxAdvFee").toStdString(),
              ("Fee Paid Details" + kCrLf + "Rs.150/- VIDE CH.No. T4501 DATED " + paidOn("T4501") + kCrLf +
               kCrLf + "Tax Paid Details" + kCrLf + "Rs.2400/- VIDE CH.No. T4501 DATED " + paidOn("T4501"))
                  .toStdString());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RC_PRINT").toInt(), 0);
}

TEST_F(CertificateTest, PrintableItemsOfAReceipt)
{
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, PUR_CD) VALUES ('KA01MA4501', 100, 'R4501', 20), "
         "('KA01MA4501', 100, 'R4501', 39), ('KA01MA4501', 100, 'R4501', 53), ('KA01MA4501', 100, 'R4502', "
         "20), "
         "('KA01MA4501', 100, 'R4502', 54)");
    exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES ('R4501', 'KA01MA4501', "
         "20, "
         "'Y'), ('R4501', 'KA01MA4501', 39, 'Y'), ('R4502', 'KA01MA4501', 20, 'Y'), "
         "('R4502', 'KA01MA4501', 54, 'N')");
    const QString blanks(100, ' ');
    struct Case
    {
        const char *number;
        QStringList items;
        QStringList messages;
    } cases[] = {
        {"N4501", {"RC          " + blanks + ":019"}, {}},
        {"R4501",
         {"RC          RENEWAL/TO" + blanks + ":020", "Particular  of RC" + blanks + ":053",
          "Slip        RENEWAL" + blanks + ":020", "Slip        TO" + blanks + ":039"},
         {}},
        {"R4502", {}, {"Some of Transaction in the Receipt is not verified!!!"}},
        {"C4501", {"RC          COA" + blanks + ":054", "Slip        COA" + blanks + ":054"}, {}},
        {"T4501", {"RC:Temporary Registration" + blanks + ":015"}, {}},
        {"KA01MA4501", {"Form-24     " + blanks + ":888"}, {}},
        {"Z4599", {}, {"Wrong Receipt/Registration No."}},
    };
    for (const Case &c : cases) {
        const Print::PrintItems list = Print::listPrintItems(c.number);
        EXPECT_EQ(list.items, c.items) << c.number;
        EXPECT_EQ(list.messages, c.messages) << c.number;
    }
    const QString item = "RC          RENEWAL/TO" + blanks + ":020";
    EXPECT_EQ(Print::itemCode(item), 20);
    EXPECT_EQ(Print::itemKind(item), "RC");
    EXPECT_EQ(Print::itemDescription(item), "RENEWAL/TO");
}

// The plainer list: a new registration, a provisional one or a duplicate
// certificate decides alone; otherwise every approved line names its
// purpose, a tax card line its tax receipt, a particulars line waiting for
// no approval its particulars.
TEST_F(CertificateTest, ThePlainerListOfAReceiptsItems)
{
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, PUR_CD) VALUES ('KA01MA4501', 100, 'R4501', 20), "
         "('KA01MA4501', 100, 'R4501', 39), ('KA01MA4501', 100, 'R4501', 53), ('KA01MA4501', 100, 'R4501', "
         "52), ('KA01MA4501', 100, 'R4501', 54), ('KA01MA4501', 100, 'R4503', 72), ('KA01MA4501', 100, "
         "'R4504', 29), ('KA01MA4501', 100, 'R4504', 20), ('KA01ZZ9999', 100, 'R4505', 72), ('KA01ZZ9999', "
         "100, "
         "'R4506', 72), ('KA01ZZ9999', 100, 'R4506', 53)");
    exec("INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES (52, 'Continuation of "
         "Hypothecation', 'HPC')");
    exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES ('R4501', 'KA01MA4501', "
         "20, 'Y'), ('R4501', 'KA01MA4501', 39, 'Y'), ('R4501', 'KA01MA4501', 54, 'N'), ('R4503', "
         "'KA01MA4501', 72, 'Y'), ('R4504', 'KA01MA4501', 29, 'N'), ('R4504', 'KA01MA4501', 20, 'Y'), "
         "('R4505', 'KA01ZZ9999', 72, 'Y'), ('R4506', 'KA01ZZ9999', 72, 'Y')");
    const QString blanks(100, ' ');
    const QString nothing = "Either Wrong Transaction or Transaction is pending for Approval Against.";
    struct Case
    {
        const char *receipt;
        QStringList items;
        QStringList messages;
    } cases[] = {
        {"N4501", {"RC          " + blanks + ":019", "Form-24     " + blanks + ":019"}, {}},
        {"T4501", {"RC:Temporary Registration" + blanks + ":015"}, {}},
        // The lines come in the order the database gives them (by purpose here).
        {"R4501",
         {"RC          Renewal of Registration" + blanks + ":020",
          "RC          Transfer of Ownership" + blanks + ":039",
          "RC          Continuation of Hypothecation" + blanks + ":052",
          "Particular  of RC" + blanks + ":053"},
         {}},
        {"R4503", {"Duplicate Tax Card (X4501)" + blanks + ":072"}, {}},
        // The duplicate certificate waits for approval: the approved renewal beside it gives nothing.
        {"R4504", {}, {nothing}},
        // No payment for the tax card: that is told, and then that nothing is left to print.
        {"R4505", {}, {"No Tax Paid Record Found For Registration No KA01ZZ9999", nothing}},
        {"R4506",
         {"Particular  of RC" + blanks + ":053"},
         {"No Tax Paid Record Found For Registration No KA01ZZ9999"}},
        {"Z4599", {}, {"Wrong Receipt No."}},
    };
    for (const Case &c : cases) {
        const Print::PrintItems list = Print::listReceiptItems(c.receipt);
        EXPECT_EQ(list.items, c.items) << c.receipt;
        EXPECT_EQ(list.messages, c.messages) << c.receipt;
    }
}

// A vehicle that has nothing but its number, a financier row without a
// name, a receipt without a date and a remark without text: every printout
// prints with empty values instead of stopping.
class BareVehicleTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        TestDatabase::grant(gstrUserId, QStringLiteral("mnuPrintNewRC"));
        exec("INSERT INTO OWNER (REGN_NO, TAX_OPT) VALUES ('KA01XX4501', 'E')");
        exec("INSERT INTO HYPTH (H_REG_NO) VALUES ('KA01XX4501')");
        exec("INSERT INTO ACCOUNT (A_REG_NO, RECP_NO, PUR_CD) VALUES ('KA01XX4501', 'B4501', 19), "
             "('KA01XX4501', 'B4501', 53)");
        exec("INSERT INTO CRR_REMARKS (RECP_NO) VALUES ('B4501')");
    }
};

TEST_F(BareVehicleTest, EveryKindPrints)
{
    for (const auto &[purCd, kind] : {std::pair{19, "RC"}, {53, "Particular"}, {888, "Form-24"}}) {
        const qsizetype before = jobs().size();
        Print::printRC("KA01XX4501", "B4501", purCd, kind, "");
        EXPECT_EQ(jobs().size(), before + 1) << kind << " " << messages.texts().join('|').toStdString();
    }
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RC_PRINT").toInt(), 2);
}

TEST_F(BareVehicleTest, FeesOnlyInTheFitnessLedgerAndNoTaxClearance)
{
    exec("DELETE FROM ACCOUNT");
    exec("INSERT INTO FITNESS_FEE (F_REG_NO, FEES, FINE, RECP_NO, RECP_DT) VALUES ('KA01XX4501', 600, NULL, "
         "'B4501', '2024-06-10')");
    exec("INSERT INTO RD_TAX (R_REG_NO, TAX_AMT, RECP_NO, RECP_DT, TAX_MODE, PUR_CD) VALUES ('KA01XX4501', "
         "1200, 'C4501', '2024-06-01', 'Y', 58)");
    Print::printRC("KA01XX4501", "B4501", 19, "RC", "");
    EXPECT_EQ(
        caption("lblCopyForward"),
        "Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. 1200 ) as applicable is realised vide receipt no.  "
        "dated . Fees for registration ( amounting Rs. 600) as applicable is realised vide receipt no. B4501 "
        "dated 10-Jun-2024.");
}

TEST_F(BareVehicleTest, AFailedPrintRecordIsTold)
{
    exec("CREATE TRIGGER NO_PRINT_RECORD BEFORE INSERT ON RC_PRINT BEGIN SELECT RAISE(ABORT, 'disk full'); "
         "END");
    Print::printRC("KA01XX4501", "B4501", 19, "RC", "");
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith("The print could not be recorded:"))
        << messages.lastText().toStdString();
}

class SlipTextTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (7, 'MOTOR CAR'), (52, 'MAXI CAB')");
        exec("INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL')");
        exec("INSERT INTO OWNER (REGN_NO, O_NAME, ADD1, ADD2, CITY, NO_CYL, ENG_NO, FUEL, VH_CLASS) VALUES "
             "('KA01SL4501', 'NEW OWNER', '5 PARK ROAD,', '', 'MYSURU', 6, 'EN4501', 2, 52)");
    }
};

TEST_F(SlipTextTest, EachServiceEndorsesWhatItChanged)
{
    exec("INSERT INTO VEH_ALTER_HIST (REGN_NO, RCPT_NO, NO_CYL, ENG_NO, FUEL, VH_CLASS, COLOR) VALUES "
         "('KA01SL4501', 'S4501', 4, 'en4501', 1, 99, '')");
    exec("INSERT INTO P_OWNER (REGN_NO, RCPT_NO, TRNSF_DT) VALUES ('KA01SL4501', 'S4502', '2024-06-01')");
    exec(
        "INSERT INTO HYPTH_PAST (H_REG_NO, RCPT_NO, HP_TYPE, FNCR_NM, FN_AD1, FN_AD2, FN_AD3, TER_DT) VALUES "
        "('KA01SL4501', 'S4502', 'hp', 'OLD BANK', 'ROAD 1', '', 'TOWN', '2024-06-02')");
    exec("INSERT INTO PVT_RE_REGN (REGN_NO, RECP_NO, NEW_FIT_DT, INSPECTED_BY, INSPECTED_DT) VALUES "
         "('KA01SL4501', 'S4503', '2039-06-14', 'MVI RAO', '2024-06-10')");
    exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, RECP_DT, PUR_CD) VALUES ('KA01SL4501', 500, 'S4503', "
         "'2024-06-10', 69)");
    exec("INSERT INTO VEH_CONV (OLD_REGN_NO, NEW_REGN_NO, OLD_VH_CLASS, OP_DT, RCPT_NO) VALUES "
         "('KA01SL4500', 'KA01SL4501', 7, '2024-06-03', 'S4504')");
    exec("INSERT INTO ADD_HIST (REGN_NO, RCPT_NO, FROM_DT, TO_DT) VALUES ('KA01SL4501', 'S4505', "
         "'2020-01-01', "
         "'2024-05-31')");
    exec("INSERT INTO HYPTH (H_REG_NO, RCPT_NO, HP_TYPE, FNCR_NM, FN_AD1, FN_AD2, FN_AD3, H_FRDT) VALUES "
         "('KA01SL4501', 'S4506', 'HT', 'FIRST BANK', 'A1', 'A2', 'A3', '2024-06-04'), "
         "('KA01SL4501', 'S4506', 'LA', 'SECOND LEASING', 'B1', '', '', '2024-06-05')");
    struct Case
    {
        int purCd;
        const char *rcpt;
        QString text;
    } cases[] = {
        {55, "S4501", "No. Of Cylinder 4 to 6, Fuel PETROL to DIESEL, Vehicle Class X to MAXI CAB"},
        {39, "S4502",
         "TRANSFERED TO NEW OWNER 5 PARK ROAD,  MYSURU WITH EFFECT FROM  01-Jun-2024." + kCrLf +
             "EXISTING HIRE-PURCHASE WITH OLD BANK, ROAD 1, TOWN IS CANCELLED WITH EFFECT FROM 02-Jun-2024."},
        {20, "S4503",
         "GREEN TAX Rs.500 VIDE CH.No S4503 DATED 10-Jun-2024." + kCrLf +
             "VEHICLE NO KA01SL4501 IS RENEWED UPTO 14-Jun-2039." + kCrLf +
             "INSPECTED BY MVI RAO DATED 10-Jun-2024."},
        {49, "S4504",
         "VEHICLE CONVERTED FROM MOTOR CAR TO MAXI CABWITH EFFECT FROM 03-Jun-2024AND NEW "
         "REGISTRATION NO IS KA01SL4501"},
        // Dated the day the slip is composed (today), not the day the old address ended.
        {54, "S4505", "ADDRESS CHANGED TO 5 PARK ROAD, MYSURU WITH EFFECT FROM 15-Jun-2024."},
        {50, "S4506",
         "(1) HYPOTHECATION WITH FIRST BANK, A1, A2, A3 WITH EFFECT FROM 04-Jun-2024." + kCrLf +
             "(2) LEASE AGREEMENT WITH SECOND LEASING, B1, WITH EFFECT FROM 05-Jun-2024."},
        {51, "S4502",
         "EXISTING HIRE-PURCHASE WITH OLD BANK, ROAD 1, TOWN IS CANCELLED WITH EFFECT FROM 02-Jun-2024."},
        {55, "S4599", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Print::buildSlip(c.purCd, " KA01SL4501 ", c.rcpt).toStdString(), c.text.toStdString())
            << c.purCd << " " << c.rcpt;
}

} // namespace

// An address typed in the region's script, entered by the clerk and
// approved by the officer as the new address of a car registered without a
// permanent one, prints on its certificate letter for letter: the region's
// font is embedded in the PDF, which reads back the letters.
TEST_F(CertificateTest, AnAddressInTheRegionsScriptPrintsItsLetters)
{
    const QDate today = rt::Clock::today();
    const QString receipt = payServiceFee(QStringLiteral("KA01MB4701"), 54, 200, today);
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

    const QString street = QStringLiteral(u"ಕನಕ ನಗರ");
    const QString city = QStringLiteral(u"ಮಡಕರ");
    // The new address from today; the earlier one from the registration.
    const QDate registered = scalar("SELECT REGN_DT FROM OWNER WHERE REGN_NO = 'KA01MB4701'").toDate();
    const QStringList address{street, "", city, "570004", rt::formatDate(today), rt::formatDate(registered),
                              "",     ""};
    gstrUserId = QStringLiteral("CLERK");
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(receipt, "KA01MB4701", address, gstrUserId,
                                                      rt::formatDate(today), false, {}, {}, true),
              "success");
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(receipt, 54);
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(receipt, "KA01MB4701", address, gstrUserId,
                                                      rt::formatDate(today), true, "Y", {}, false),
              "VerifySuccess");
    gstrUserId = QStringLiteral("ADMIN");
    const QString text = print("KA01MB4701", receipt, 54, "RC", "COA");
    ASSERT_FALSE(text.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(caption("lblPadd").contains(street)) << caption("lblPadd").toStdString();
    for (const QString &typed : {street, city})
        EXPECT_TRUE(text.contains(typed)) << typed.toStdString() << " not in " << text.toStdString();
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {jobs().constLast().pdfPath});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(QLatin1String("NotoSansKannada"))) << listed.toStdString();
}
