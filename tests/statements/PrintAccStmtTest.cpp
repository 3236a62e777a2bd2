#include "ScreenTest.h"
#include "StatementFixture.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeReceipt.h"
#include "permits/clsPermit.h"
#include "statements/forms/frmPrintAccStmt.h"
#include "users/clsCheckUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

class PrintAccStmtTest : public StatementTest
{
protected:
    void grantAllCashiers() { TestDatabase::grant("CASHIER", "mnuAllAccStmt", ""); }
    static QStringList items(const QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    static void setRange(frmPrintAccStmt &screen, const char *from, const char *to)
    {
        screen.txtFromDate->setText(QLatin1String(from));
        screen.txtToDate->setText(QLatin1String(to));
    }
};

TEST_F(PrintAccStmtTest, TheCashierListFollowsTheRight)
{
    {
        frmPrintAccStmt individual(nullptr, false);
        EXPECT_EQ(items(individual.cboCashier), QStringList{"CASHIER"});
        EXPECT_EQ(individual.txtFromDate->text(), QStringLiteral("15-Jun-2024"));
    }
    {
        // The all-cashiers item without its right shows only the user's own money.
        frmPrintAccStmt withoutRight(nullptr, true);
        EXPECT_EQ(items(withoutRight.cboCashier), QStringList{"CASHIER"});
    }
    grantAllCashiers();
    frmPrintAccStmt all(nullptr, true);
    // Every user of the office, the administrator who began the day too.
    EXPECT_EQ(items(all.cboCashier), (QStringList{"ADMIN", "CASHIER", "OTHER", "ALL CASHIERS"}));
    EXPECT_EQ(all.cboCashier->currentText(), QStringLiteral("CASHIER"));
    const int allCashiers = all.cboCashier->findText(QStringLiteral("ALL CASHIERS"));
    all.cboCashier->setCurrentIndex(allCashiers);
    emit all.cboCashier->activated(allCashiers);
    EXPECT_FALSE(all.chkAcStmt->isEnabled());
    EXPECT_TRUE(all.chkTotAcStmt->isChecked());
}

// An office upgraded with twins " CASHIER" and "CASHIER " beside CASHIER
// (kept apart by the upgrade, which says so): each twin is listed as stored,
// its blanks made visible, is issued a book of his own, and has his own
// statement of the money booked under his id.
TEST_F(PrintAccStmtTest, TwinsWithBlanksKeptByTheUpgradeHaveEachTheirOwnStatement)
{
    // The office as version 55 left it: keys upper-cased, twins let in.
    exec("DROP INDEX USERS_FOLDED_ID");
    exec("DELETE FROM SCHEMA_VERSION");
    exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (55, '2024-01-01 00:00:00')");
    exec("DROP TABLE SCHEMA_SCRIPTS"); // an earlier program's office records none
    const QString twins[] = {QStringLiteral(" CASHIER"), QStringLiteral("CASHIER ")};
    for (const QString &twin : twins)
        exec("INSERT INTO USERS (USER_ID, COMMENTS, CLOSE_CASH, FOLDED_ID) VALUES (?, 'Twin', 'N', ?)",
             {twin, twin.toUpper()});
    exec("UPDATE USERS SET FOLDED_ID = UPPER(USER_ID)");
    exec("CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL");
    QStringList notes;
    ASSERT_EQ(OfficeSchema::upgrade(gCnn, &notes), 55);
    EXPECT_EQ(
        notes,
        QStringList{QString::fromUtf8(
            "Twin user ids kept under the key \"cashier\": \"CASHIER\" logs in by \"CASHIER\"; "
            "\"\u2423CASHIER\" cannot be typed at the login (the login takes no blank); \"CASHIER\u2423\" "
            "cannot be typed at the login (the login takes no blank). An administrator gives each user "
            "that cannot be typed at the login a new user id of its own (Settings > Masters > Manage "
            "Users) with the rights it holds; the rows that name it keep its id.")});

    // Each twin is issued a book and takes a fee under his own id.
    const double fees[] = {111, 222};
    for (int i = 0; i < 2; ++i) {
        TestDatabase::actAs("ADMIN", "mnuManRcpt");
        ASSERT_EQ(clsRegistrationFees().updateReceiptMaster({}, {}, QStringLiteral("T%1").arg(i), 1, twins[i],
                                                            100, false, 1),
                  "success");
        postFees(QStringLiteral("KA01A1"), {{1, fees[i], 0}}, {}, {}, QStringLiteral("15-Jun-2024"),
                 twins[i]);
    }
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(DEAL_CD || '=' || FEES, '|') FROM (SELECT * FROM ACCOUNT WHERE "
                     "FEES IN (111, 222) ORDER BY FEES)")
                  .toString(),
              " CASHIER=111|CASHIER =222");

    gstrUserId = QStringLiteral("CASHIER");
    grantAllCashiers();
    frmPrintAccStmt all(nullptr, true);
    const QString shown[] = {QString::fromUtf8("\u2423CASHIER"), QString::fromUtf8("CASHIER\u2423")};
    EXPECT_EQ(items(all.cboCashier),
              (QStringList{shown[0], "ADMIN", "CASHIER", shown[1], "OTHER", "ALL CASHIERS"}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(shown[i].toStdString());
        const int entry = all.cboCashier->findText(shown[i]);
        all.cboCashier->setCurrentIndex(entry);
        emit all.cboCashier->activated(entry);
        messages.clear();
        all.cmdPrint->click();
        EXPECT_EQ(all.statement().grandTotal(), fees[i]);
        EXPECT_EQ(all.statement().cashierId, twins[i]);
    }

    // " CASHIER" prints his own day once his counter is closed.
    gstrUserId = twins[0];
    ASSERT_EQ(clsCheckUser().UpdateCashClose(twins[0], {}, "Y", {}, {}), "success");
    frmPrintAccStmt own(nullptr, false);
    EXPECT_EQ(items(own.cboCashier), QStringList{shown[0]});
    own.chkAcStmt->setChecked(true);
    own.chkTotAcStmt->setChecked(false);
    messages.clear();
    own.cmdPrint->click();
    ASSERT_EQ(capture->jobs().size(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(own.statement().grandTotal(), fees[0]);
}

TEST_F(PrintAccStmtTest, TheStatementIsListedAndTheCashGateCoversARangeReachingToday)
{
    frmPrintAccStmt screen(nullptr, false);
    screen.chkAcStmt->setChecked(true);
    screen.chkTotAcStmt->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Account is not closed for user CASHIER...You cannot Print the Statement."));
    EXPECT_TRUE(capture->jobs().isEmpty());
    // The list keeps the statement: twelve receipts, a blank line before each but the first.
    EXPECT_EQ(screen.ListViewAC_Stmt->topLevelItemCount(), 17 + 11)
        << "seventeen lines, a blank one before each receipt but the first";
    EXPECT_EQ(screen.statement().grandTotal(), 13260);

    // A range that began yesterday still reaches today's takings.
    setRange(screen, "14-Jun-2024", "15-Jun-2024");
    messages.clear();
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Account is not closed for user CASHIER...You cannot Print the Statement."));
    EXPECT_FALSE(screen.ListViewAC_Stmt->isVisibleTo(&screen));

    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    messages.clear();
    screen.cmdPrint->click();
    ASSERT_EQ(capture->jobs().size(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains(QStringLiteral("From 14-Jun-2024 To 15-Jun-2024"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("14259/-"))) << "with yesterday's 999";
}

TEST_F(PrintAccStmtTest, TheChecksBeforeAStatement)
{
    frmPrintAccStmt screen(nullptr, false);
    setRange(screen, "16-Jun-2024", "15-Jun-2024");
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("To date must be greater than From Date."));
    setRange(screen, "01-Jun-2024", "05-Jun-2024");
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral(
                  "No Transaction Between 01-06-2024 And 05-06-2024 of above selected Transaction Head."));
    setRange(screen, "14-Jun-2024", "14-Jun-2024");
    screen.chkReg->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No Transaction as on 14-06-2024 of above selected Transaction Head."));
    screen.chkReg->setChecked(true);
    screen.chkTax->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("For Printing you have to tick all the Transaction Head."));
    EXPECT_TRUE(capture->jobs().isEmpty());
}

// The screen shows no focus display: the two date boxes and the two lists
// keep their own tool tips after the focus has passed through them.
TEST_F(PrintAccStmtTest, TheToolTipsStayAfterTheFocusHasBeenThere)
{
    frmPrintAccStmt screen(nullptr, false);
    ASSERT_TRUE(showActive(&screen));
    const std::pair<QWidget *, QString> tips[] = {
        {screen.cboCashier, QStringLiteral("Choose the user to whom this book has been assigned.")},
        {screen.txtFromDate, QStringLiteral("Registration number")},
        {screen.txtToDate, QStringLiteral("Registration number")},
        {screen.CboDraftStatement, QStringLiteral("Choose the user to whom this book has been assigned.")},
    };
    for (const auto &[control, tip] : tips) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Tab);
    }
    for (const auto &[control, tip] : tips)
        EXPECT_EQ(control->toolTip(), tip) << control->objectName().toStdString();
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::Tool));
}

TEST_F(PrintAccStmtTest, TheDraftStatementIsOfTheCashierNowChosen)
{
    grantAllCashiers();
    // Drafts with paise: their total is told to the paisa, not each draft rounded to rupees first.
    exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, BRANCH_NAME, "
         "RECEIVED_DT, DEAL_CD) VALUES (99, 'D', '444', '2024-06-12', 100.5, 'SBI', 'FORT', '2024-06-15', "
         "'OTHER'), "
         "(97, 'D', '445', '2024-06-12', 258.58, 'SBI', 'FORT', '2024-06-15', 'OTHER'), "
         "(96, 'D', '446', '2024-06-12', 717.81, 'SBI', 'FORT', '2024-06-15', 'OTHER'), "
         "(95, 'D', '447', '2024-06-12', 123.61, 'SBI', 'FORT', '2024-06-15', 'OTHER')");
    frmPrintAccStmt screen(nullptr, true);
    screen.cmdPrint->click(); // a statement of CASHIER (refused at the cash gate)
    const int other = screen.cboCashier->findText(QStringLiteral("OTHER"));
    screen.cboCashier->setCurrentIndex(other);
    emit screen.cboCashier->activated(other);
    screen.CmdDraftStatement->click();
    ASSERT_EQ(capture->jobs().size(), 1);
    const auto &r = capture->jobs().constLast().report;
    EXPECT_EQ(r.rows().count(), 4) << "OTHER's drafts alone";
    EXPECT_EQ(r.caption(QStringLiteral("lblFullTot")), QStringLiteral("1200.5"));
    EXPECT_TRUE(lastPdfText().contains(QStringLiteral("For Sita (OTHER)")));

    screen.CboDraftStatement->setCurrentIndex(1);
    screen.CmdDraftStatement->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No CHEQUE were collected between 15-Jun-2024 and 15-Jun-2024"));
}

namespace {

// The first number of a caption: 1150 of "1150/-".
double captionValue(const report::Report &r, const char *label)
{
    return r.caption(QLatin1String(label)).chopped(2).toDouble();
}

} // namespace

TEST_F(PrintAccStmtTest, ACashiersDayReconcilesFigureByFigureWithTheStoredRows)
{
    // Sums worked out from what the writers stored for CASHIER's day.
    const QString day = QStringLiteral(" WHERE RECP_DT = '2024-06-15' AND DEAL_CD = 'CASHIER'");
    const auto sum = [&](const QString &sql) { return scalar(sql).toDouble(); };
    const auto ledger = [&](const QString &columns, const QString &where = {}) {
        return sum(QStringLiteral("SELECT TOTAL(A) FROM (SELECT ") + columns +
                   QStringLiteral(" AS A FROM RD_TAX") + day + where + QStringLiteral(" UNION ALL SELECT ") +
                   columns + QStringLiteral(" AS A FROM ARD_TAX") + day + where + QStringLiteral(")"));
    };
    const double fees = sum("SELECT TOTAL(FEES) FROM ACCOUNT" + day) +
                        sum("SELECT TOTAL(FEES) FROM FITNESS_FEE" + day) + ledger("TAX_AMT");
    const double fines = sum("SELECT TOTAL(FINE) FROM ACCOUNT" + day) +
                         sum("SELECT TOTAL(FINE) FROM FITNESS_FEE" + day) + ledger("FINE");
    const auto instruments = [&](const char *kind) {
        return sum(QStringLiteral("SELECT TOTAL(AMOUNT) FROM TAX_DRAFT WHERE RECEIVED_DT = '2024-06-15' AND "
                                  "DEAL_CD = 'CASHIER' AND FLAG = '") +
                   QLatin1String(kind) + QLatin1Char('\''));
    };
    const double drafts = instruments("D"), cheques = instruments("Q"), challans = instruments("L");
    const double elsewhere = ledger("TAX_AMT + FINE", " AND DRAFT_CASH = 'O'");
    EXPECT_EQ(elsewhere, sum("SELECT TOTAL(OFF_RCPT_AMT) FROM OTH_OFF_PAYMENT WHERE DEAL_CD = 'CASHIER'"));
    // Cash: the lines of fee receipts without an instrument, the cash part of
    // those with one, and the tax lines taken in cash.
    const QString noInstrument = QStringLiteral(" AND RECP_NO NOT IN (SELECT RCPT_NO FROM REG_DRAFT)");
    const double cash = sum("SELECT TOTAL(FEES + FINE) FROM ACCOUNT" + day + noInstrument) +
                        sum("SELECT TOTAL(FEES + FINE) FROM FITNESS_FEE" + day + noInstrument) +
                        sum("SELECT TOTAL(CASH_AMT) FROM REG_DRAFT WHERE RCPT_NO IN (SELECT RECP_NO FROM "
                            "ACCOUNT" +
                            day + ")") +
                        ledger("TAX_AMT + FINE", " AND DRAFT_CASH = 'C'");
    ASSERT_GT(drafts * cheques * challans * elsewhere * cash, 0) << "every kind of payment is in the day";

    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    frmPrintAccStmt screen(nullptr, false);
    screen.chkAcStmt->setChecked(true);
    screen.chkTotAcStmt->setChecked(true);
    screen.cmdPrint->click();
    ASSERT_EQ(capture->jobs().size(), 2) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const AccountStatement::Statement &s = screen.statement();

    // Each receipt's total.
    QMap<QString, double> stored;
    for (db::Recordset rs = gCnn.query(
             "SELECT RECP_NO, TOTAL(A) AS AMOUNT FROM (SELECT RECP_NO, FEES + FINE AS A FROM ACCOUNT" + day +
             " UNION ALL SELECT RECP_NO, FEES + FINE FROM FITNESS_FEE" + day +
             " UNION ALL SELECT RECP_NO, TAX_AMT + FINE FROM RD_TAX" + day +
             " UNION ALL SELECT RECP_NO, TAX_AMT + FINE FROM ARD_TAX" + day + ") GROUP BY RECP_NO");
         !rs.eof(); rs.moveNext())
        // Another office's payment is listed by the number that office wrote.
        stored.insert(OtherOfficeReceipt::numberOf(rs.text("RECP_NO")), rs.field("AMOUNT").toDouble());
    QMap<QString, double> listed;
    for (const AccountStatement::Line &line : s.lines)
        if (!line.rcptno.isEmpty())
            listed.insert(line.rcptno, line.total.toDouble());
    EXPECT_EQ(listed, stored);
    EXPECT_EQ(listed.value("R5"), 5350) << "5000 + a surcharge of 250 + 100, the surcharge once";

    // The totals and the footer, on the screen and on both printouts.
    EXPECT_EQ(s.feeTotal, fees);
    EXPECT_EQ(s.fineTotal, fines);
    EXPECT_EQ(s.drafts(), drafts);
    EXPECT_EQ(s.cheques(), cheques);
    EXPECT_EQ(s.challans(), challans);
    EXPECT_EQ(s.paidElsewhere, elsewhere);
    EXPECT_EQ(s.cash(), cash);
    EXPECT_EQ(cash + drafts + cheques + challans + elsewhere, fees + fines) << "the footer adds up";
    EXPECT_EQ(s.cancelledRcpts, QStringLiteral("R12, R13"));
    EXPECT_EQ(screen.lblPayments->text(), AccountStatement::paymentsLine(s));
    for (const auto &job : capture->jobs()) {
        const report::Report &r = job.report;
        EXPECT_EQ(captionValue(r, "lblfulltot"), fees + fines);
        EXPECT_EQ(captionValue(r, "lblGrTot"), fees + fines);
        EXPECT_EQ(captionValue(r, "lbldft"), drafts);
        EXPECT_EQ(captionValue(r, "lblchq"), cheques);
        EXPECT_EQ(captionValue(r, "lblchallan"), challans);
        EXPECT_EQ(captionValue(r, "lblothoff"), elsewhere);
        EXPECT_EQ(captionValue(r, "lblcash"), cash);
        EXPECT_EQ(r.caption("lblcancelled"), QStringLiteral("Cancelled Challans : 2 (R12, R13)"));
    }
    const report::Report &daily = capture->jobs().constFirst().report;
    EXPECT_EQ(captionValue(daily, "lblFeeTot"), fees);
    EXPECT_EQ(captionValue(daily, "lblFinTot"), fines);
    // The hand-over names the money the counter received, not what was paid elsewhere.
    const QString received = QString::number(fees + fines - elsewhere) + QStringLiteral("/-");
    for (const char *label : {"lblHcash", "lblScash", "lblAcash"})
        EXPECT_TRUE(daily.caption(QLatin1String(label)).contains(QStringLiteral("Rs. ") + received + " ("))
            << daily.caption(QLatin1String(label)).toStdString();

    // The consolidated statement: the road tax head holds every road tax
    // line once, the additional tax head every other tax line, each less the
    // surcharge its break-ups hold, which stands under its own head once.
    QMap<QString, QString> heads;
    for (const auto &line : s.heads)
        heads.insert(line.text.section(QLatin1String(" ("), 0, 0).trimmed(), line.amount);
    const auto surcharges = [&](const QString &table) {
        return sum("SELECT TOTAL(SURCHARGE) FROM " + table + "PAID WHERE RECP_NO IN (SELECT RECP_NO FROM " +
                   table + day + ")");
    };
    ASSERT_GT(surcharges("RD_TAX"), 0);
    EXPECT_EQ(
        heads.value("Road Tax"),
        AccountStatement::amountText(sum("SELECT TOTAL(TAX_AMT) FROM RD_TAX" + day) - surcharges("RD_TAX")));
    EXPECT_EQ(heads.value("-Additional Tax"),
              AccountStatement::amountText(sum("SELECT TOTAL(TAX_AMT) FROM ARD_TAX" + day) -
                                           surcharges("ARD_TAX")));
    EXPECT_EQ(heads.value("-Tax Surcharge"),
              AccountStatement::amountText(surcharges("RD_TAX") + surcharges("ARD_TAX")));
    const QStringList closing = [&] {
        QStringList texts;
        for (const auto &line : AccountStatement::closingLines(s))
            texts << line.amount;
        return texts;
    }();
    EXPECT_EQ(closing.value(1), QLatin1Char(' ') + AccountStatement::amountText(fees + fines));
}

// The consolidated statement counts the receipts it lists, each once: a fee
// receipt whatever its lines' purposes (a fitness fee whose only line in the
// fee ledger is its service fee, a fitness fee alone, a permit fee), and a
// receipt with a tax line as a tax receipt (additional tax alone, road tax
// with its service charge, road tax with additional tax), for one cashier
// and for all of them.
TEST_F(PrintAccStmtTest, TheReceiptCountsAreTheReceiptsTheStatementListsEachOnce)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuPmtFee"));
    const QString fitness = postFees(QStringLiteral("KA03C3"), {{0, 200, 20}, {99, 30, 0}});
    TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {101});
    TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {7});
    clsPermit::PmtFeePosting permit;
    permit.strVehNo = QStringLiteral("KA01A1");
    permit.intPmtType = 101;
    permit.intPmtValidity = 60;
    permit.intVhClass = 7;
    permit.strApplName = QStringLiteral("MEERA DAS");
    permit.intPur_Cd = {901, 0, 0, 0};
    permit.dblFees = {5000, 0, 0, 0};
    permit.dblFines = {0, 0, 0, 0};
    permit.dblCashAmt = 5000;
    const QString permitFee = clsPermit().updatePmtFee(permit);
    ASSERT_FALSE(permitFee.startsWith(QLatin1String("Error"))) << permitFee.toStdString();
    ASSERT_EQ(collect({taxLine(QStringLiteral("KA02B2"), 59, 100)}).size(), 1);
    ASSERT_EQ(collect({taxLine(QStringLiteral("KA03C3"), 58, 300), taxLine(QStringLiteral("KA03C3"), 99, 25)})
                  .size(),
              1);
    ASSERT_EQ(scalar("SELECT GROUP_CONCAT(PUR_CD) FROM ACCOUNT WHERE RECP_NO = ?", {fitness}).toString(),
              "99");

    // Every receipt of the stored rows of the day, and those with a tax line.
    const auto stored = [this](const QString &cashier, const QStringList &tables) {
        QStringList selects;
        for (const QString &table : tables)
            selects << QStringLiteral("SELECT RECP_NO FROM %1 WHERE RECP_DT = '2024-06-15'%2")
                           .arg(table, cashier.isEmpty() ? QString()
                                                         : QStringLiteral(" AND %1 = '%2'")
                                                               .arg(table == QLatin1String("PMTFEE")
                                                                        ? QStringLiteral("DL_CD")
                                                                        : QStringLiteral("DEAL_CD"),
                                                                    cashier));
        return scalar(QStringLiteral("SELECT COUNT(DISTINCT RECP_NO) FROM (%1)")
                          .arg(selects.join(QStringLiteral(" UNION ALL "))))
            .toLongLong();
    };
    const QStringList taxTables{QStringLiteral("RD_TAX"), QStringLiteral("ARD_TAX")};
    const QStringList everyTable =
        taxTables +
        QStringList{QStringLiteral("ACCOUNT"), QStringLiteral("FITNESS_FEE"), QStringLiteral("PMTFEE")};

    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    grantAllCashiers();
    const struct
    {
        const char *chosen, *cashier;
        qint64 fees, taxes, elsewhere;
    } cases[] = {
        // R1 to R4, the fitness fee and the permit fee; R5 to R11, MYS77 and the two collections.
        {"CASHIER", "CASHIER", 6, 10, 1},
        {"ALL CASHIERS", "", 7, 10, 1}, // and OTHER's S1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        const qint64 receipts = stored(QLatin1String(c.cashier), everyTable);
        const qint64 taxes = stored(QLatin1String(c.cashier), taxTables);
        ASSERT_EQ(taxes, c.taxes);
        ASSERT_EQ(receipts - taxes, c.fees);

        frmPrintAccStmt screen(nullptr, true);
        const int entry = screen.cboCashier->findText(QLatin1String(c.chosen));
        screen.cboCashier->setCurrentIndex(entry);
        emit screen.cboCashier->activated(entry);
        screen.chkAcStmt->setChecked(false);
        screen.chkTotAcStmt->setChecked(true);
        const qsizetype before = capture->jobs().size();
        screen.cmdPrint->click();
        ASSERT_EQ(capture->jobs().size(), before + 1)
            << messages.texts().join(QLatin1Char('\n')).toStdString();
        const report::Report &r = capture->jobs().constLast().report;
        EXPECT_EQ(r.caption(QStringLiteral("lblFees")).toLongLong(), receipts - taxes);
        // MYS77, paid at another office, is no tax receipt of the cashier's:
        // it is counted apart.
        const qint64 elsewhere =
            scalar(
                QStringLiteral("SELECT COUNT(DISTINCT RECP_NO) FROM RD_TAX WHERE RECP_DT = '2024-06-15' AND "
                               "DRAFT_CASH = 'O'"))
                .toLongLong();
        ASSERT_EQ(elsewhere, c.elsewhere);
        EXPECT_EQ(r.caption(QStringLiteral("lblTax")).toLongLong(), taxes - elsewhere);
        EXPECT_EQ(r.caption(QStringLiteral("lblOthOffRcpt")).toLongLong(), elsewhere);

        // The receipts the statement lists are those it counts.
        qint64 listed = 0;
        for (const AccountStatement::Line &line : screen.statement().lines)
            listed += line.slno.isEmpty() ? 0 : 1;
        EXPECT_EQ(listed, receipts);
    }
}

TEST_F(PrintAccStmtTest, TheBuildShowsItsProgressAndTheUserCanStopIt)
{
    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    frmPrintAccStmt screen(nullptr, false);
    // While the statement is built the screen keeps handling events: the
    // progress window is there, usable, and its Cancel stops the build.
    bool seen = false, usable = false;
    QTimer::singleShot(0, &screen, [&] {
        auto *progress = screen.findChild<QProgressDialog *>(QStringLiteral("dlgStatementProgress"));
        seen = progress != nullptr;
        if (progress) {
            usable = progress->isEnabled();
            progress->cancel();
        }
    });
    screen.cmdPrint->click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(usable);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(capture->jobs().isEmpty());
    EXPECT_EQ(screen.ListViewConsolidated->topLevelItemCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRNACCT").toInt(), 0) << "a stopped statement leaves no rows";
    EXPECT_TRUE(screen.isEnabled());
}

// The papers measure in whole inches through whole centimetres, each rounded
// half to even: A4 (29.7 cm) is 12 inches high, Letter (27.9 cm) 11, Legal
// (35.6 cm) 14; A4 is 8 inches wide, Letter and Legal 9.
TEST_F(PrintAccStmtTest, TheFirstPaperThatFitsIsTakenAndTheLastTriedKept)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(printouts.filePath(QStringLiteral("papers.pdf")));
    const QList<QPageSize> papers{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter),
                                  QPageSize(QPageSize::Legal)};
    const struct
    {
        int first, second;
        bool rc;
        int paper;
    } cases[] = {
        {11, 8, false, QPageSize(QPageSize::Letter).windowsId()},
        {12, 8, false, QPageSize(QPageSize::A4).windowsId()},
        {12, 9, false, 0},
        {14, 9, false, QPageSize(QPageSize::Legal).windowsId()},
        // By height in twips: Letter is 15840 high, A4 16838.
        {15500, 8, true, QPageSize(QPageSize::Letter).windowsId()},
        {16500, 8, true, QPageSize(QPageSize::A4).windowsId()},
        {15840, 8, true, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmPrintAccStmt::paperThatFits(printer, papers, c.first, c.second, c.rc), c.paper)
            << c.first << " " << c.second << " " << c.rc;
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal)
        << "the printer keeps the last paper tried";
}

TEST_F(PrintAccStmtTest, TextPrintedStraightOnThePrinterTurnsThePagePastItsFoot)
{
    const QString pdf = printouts.filePath(QStringLiteral("direct.pdf"));
    {
        frmPrintAccStmt screen(nullptr, false);
        screen.printer().setOutputFileName(pdf);
        screen.printAt(500, 1000, QStringLiteral("FIRST PAGE"));
        double y = 16999;
        screen.chkHght(y);
        EXPECT_EQ(y, 16999);
        y = 17001;
        screen.chkHght(y);
        EXPECT_EQ(y, 1500);
        EXPECT_EQ(screen.dblPrintX, 500);
        screen.printAt(screen.dblPrintX, y, QStringLiteral("SECOND PAGE"));
    }
    EXPECT_EQ(pdfPages(pdf), 2);
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("FIRST PAGE")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("SECOND PAGE")));
}
