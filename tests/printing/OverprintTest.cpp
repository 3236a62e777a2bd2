#include "PrintingFixture.h"
#include "ScreenTest.h"
#include "common/clsDBConnect.h"
#include "printing/Certificates.h"
#include "register/fees/PrintHeads.h"
#include "reports/DynamicQuery.h"
#include "statements/forms/frmPrintAccStmt.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

// Every certificate and statement of the demo office, filled with the demo's
// own values (its vehicles, owners, addresses, financiers, receipts and
// instruments) on the day it was made: no text prints over another.
class OverprintTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        made = scalar("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'").toDate();
        ASSERT_TRUE(made.isValid());
        rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
        ASSERT_TRUE(clsDBConnect().setStateRtoCode());
        Main::loadPrintHeads(QStringLiteral("RCP"));
        gstrUserId = QStringLiteral("ADMIN");
    }
    // The cashier's day on the statement screen: closed, so that it prints.
    void printStatements(const QString &cashier)
    {
        frmPrintAccStmt screen(nullptr, true);
        screen.cboCashier->setCurrentIndex(screen.cboCashier->findText(cashier));
        emit screen.cboCashier->activated(screen.cboCashier->currentIndex());
        if (cashier != QLatin1String("ALL CASHIERS")) {
            // The cashier closes his own counter at his workstation.
            gstrUserId = cashier;
            ASSERT_EQ(clsCheckUser().UpdateCashClose(cashier, rt::formatDate(made), "Y", {}, {}), "success");
            gstrUserId = QStringLiteral("ADMIN");
            screen.chkAcStmt->setChecked(true);
        }
        screen.chkTotAcStmt->setChecked(true);
        screen.cmdPrint->click();
        for (const char *kind : {"DRAFT  STATEMENT", "CHEQUE STATEMENT"}) {
            screen.CboDraftStatement->setCurrentIndex(screen.CboDraftStatement->findText(kind));
            screen.CmdDraftStatement->click();
        }
    }

    QDate made;
};

} // namespace

TEST_F(OverprintTest, NoTextOfACertificateOrStatementPrintsOverAnother)
{
    QList<std::pair<QString, QString>> vehicles;
    for (db::Recordset rs = gCnn.query("SELECT REGN_NO, RCPT_NO FROM OWNER ORDER BY REGN_NO"); !rs.eof();
         rs.moveNext())
        vehicles.append({rs.text("REGN_NO"), rs.text("RCPT_NO")});
    ASSERT_GT(vehicles.size(), 20);
    // The certificate on the office's own layout and on the state's, where
    // the vehicle's tax lets it print; its particulars and register extract.
    for (const int office : {1, 19}) {
        gintRtoCd = office;
        for (const auto &[vehicle, receipt] : vehicles)
            Print::printRC(vehicle, receipt, 19, "RC", "TO/COA/HPA");
    }
    gintRtoCd = 1;
    for (const auto &[vehicle, receipt] : vehicles) {
        Print::printRC(vehicle, receipt, 53, "Particular", "of RC");
        Print::printRC(vehicle, {}, 888, "Form-24", {});
    }
    for (db::Recordset rs = gCnn.query("SELECT TMP_REGN_NO, RCPT_NO FROM TEMP_OWNER"); !rs.eof();
         rs.moveNext())
        Print::printTempRC(rs.text("TMP_REGN_NO"), rs.text("RCPT_NO"));
    // The cashier's statements of the day, and the consolidated one of every cashier.
    database->actAs("ADMIN", "mnuAllAccStmt");
    printStatements("CASHIER");
    printStatements("ALL CASHIERS");

    QSet<QString> layouts;
    QStringList overprints;
    for (const report::OutputCapture::Job &job : jobs()) {
        layouts << job.report.name();
        overprints << job.report.overprints();
    }
    overprints.removeDuplicates();
    EXPECT_TRUE(overprints.isEmpty()) << overprints.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(layouts, (QSet<QString>{"rptRCPrint", "rptRCPrintALP", "rptVehParticular", "rptForm24Print",
                                      "rptTmp_RCPrint", "rptDayAccStmt", "rptTotAccStmt", "rptDraftStmt"}))
        << messages.texts().join('|').toStdString();
}

// The dynamic query's reports on every vehicle of the demo office: no two
// texts meet, every column heading and caption prints on one line within its
// box, and
// a page of the detail report holds more than a handful of vehicles.
TEST_F(OverprintTest, TheDynamicQuerysReportsPrintEveryTextApart)
{
    DynamicQuery::Criteria all;
    all.fromDate = QStringLiteral("01/01/1990");
    all.toDate = made.toString(QStringLiteral("dd/MM/yyyy"));
    const QString criteria = DynamicQuery::criteriaText(all, rt::formatDate(made));
    DynamicQuery::DetailRows read = DynamicQuery::detailRows(all, made);
    ASSERT_EQ(read.end, DynamicQuery::ReadEnd::Complete);
    const int vehicles = read.rows.count();
    ASSERT_GT(vehicles, 10);
    const report::Report detail = DynamicQuery::fillDetail(criteria, std::move(read.rows),
                                                           rt::formatDate(made), QStringLiteral("10:00 AM"));
    const std::optional<report::RowSource> classes = DynamicQuery::classWiseRows(all, made);
    ASSERT_TRUE(classes);
    const report::Report counts = DynamicQuery::fillClassWise(criteria, *classes);
    for (const report::Report *printout : {&detail, &counts}) {
        EXPECT_EQ(printout->overprints().join(QLatin1Char('\n')).toStdString(), "");
        for (const report::PrintedText &text : printout->printedTexts()) {
            if (!text.control.startsWith(QLatin1String("lblHead")) &&
                !text.control.endsWith(QLatin1String("Caption")))
                continue;
            const report::Control &heading = printout->control(text.control);
            EXPECT_LT(text.box.height(), 1.5 * 8 * 20) << text.control.toStdString() << " wraps";
            EXPECT_LE(text.box.right(), 720 + heading.left + heading.width)
                << text.control.toStdString() << " runs past its column";
        }
    }
    EXPECT_LE(detail.pageCount(), (vehicles + 4) / 5) << vehicles << " vehicles";
}
