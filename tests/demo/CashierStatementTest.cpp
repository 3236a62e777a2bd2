// The cashier's day ends: her counter closed, her account statement, the
// officer's reopening and a receipt taken again.
#include "DemoRoad.h"

#include "PdfText.h"

#include "fees/forms/frmFee2.h"
#include "statements/forms/frmPrintAccStmt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// What the stored rows of one cashier's day add up to.
struct Day
{
    qint64 total = 0, fines = 0, drafts = 0, cheques = 0, cash = 0, tax = 0, additionalTax = 0,
           taxPenalty = 0, fitness = 0, fitnessFines = 0;
    // The surcharges the tax lines hold (of the road tax 'T', of the other taxes 'A').
    qint64 roadSurcharge = 0, otherSurcharge = 0;
};

// The amount of a statement's label ("14550/-" reads 14550).
qint64 amountOf(const report::Report &statement, const char *label)
{
    return statement.caption(QLatin1String(label)).section(QLatin1Char('/'), 0, 0).trimmed().toLongLong();
}

} // namespace

class StatementRoad : public DemoRoad
{
protected:
    static Day ledgerOf(const QString &cashier, const QDate &day);
    // The cashier at the fee counter takes the fitness fee of the taxi KA01MC2101 in cash.
    void takeTheTaxisFitnessFee()
    {
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            type(screen, "txtVehNo", "KA01MC");
            type(screen, "txtVehNONum", "2101");
            ASSERT_TRUE(pick(qobject_cast<frmFee2 *>(screen)->cboFee1[0], QStringLiteral("FITNESS FEE ")));
            click(screen, "cmdSave");
        });
    }
};

Day StatementRoad::ledgerOf(const QString &cashier, const QDate &day)
{
    const QVariantList who{cashier, day};
    // The queries name the cashier ?1 and the day ?2.
    const auto sum = [&who](QString sql) {
        sql.replace(QLatin1String("?1"), QLatin1String("(SELECT U FROM W)"));
        sql.replace(QLatin1String("?2"), QLatin1String("(SELECT D FROM W)"));
        return number(
            QStringLiteral("WITH W(U, D) AS (SELECT ?, ?) SELECT COALESCE(SUM(X), 0) FROM (%1)").arg(sql),
            who);
    };
    // Every line of the day: fees, fitness fees, the road tax lines ('T') and
    // those of the additional, special and dealer taxes ('A').
    const QString lines = QStringLiteral(
        "SELECT RECP_NO, PUR_CD, FEES AS AMT, FINE, 'F' AS KIND FROM ACCOUNT WHERE DEAL_CD = ?1 "
        "AND RECP_DT = ?2 UNION ALL SELECT RECP_NO, 0, FEES, FINE, 'F' FROM FITNESS_FEE WHERE "
        "DEAL_CD = ?1 AND RECP_DT = ?2 UNION ALL SELECT RECP_NO, PUR_CD, TAX_AMT, FINE, 'T' FROM "
        "RD_TAX WHERE DEAL_CD = ?1 AND RECP_DT = ?2 UNION ALL SELECT RECP_NO, PUR_CD, TAX_AMT, "
        "FINE, 'A' FROM ARD_TAX WHERE DEAL_CD = ?1 AND RECP_DT = ?2");
    Day d;
    d.total = sum(QStringLiteral("SELECT AMT + FINE AS X FROM (%1)").arg(lines));
    d.fines = sum(QStringLiteral("SELECT FINE AS X FROM (%1)").arg(lines));
    d.tax =
        sum(QStringLiteral("SELECT AMT AS X FROM (%1) WHERE KIND = 'T' OR PUR_CD IN (17, 58)").arg(lines));
    d.additionalTax = sum(QStringLiteral("SELECT AMT AS X FROM (%1) WHERE KIND = 'A'").arg(lines));
    d.taxPenalty = sum(QStringLiteral("SELECT FINE AS X FROM (%1) WHERE KIND IN ('T', 'A')").arg(lines));
    d.fitness =
        sum(QStringLiteral("SELECT AMT AS X FROM (%1) WHERE KIND = 'F' AND PUR_CD IN (0, 11)").arg(lines));
    d.fitnessFines =
        sum(QStringLiteral("SELECT FINE AS X FROM (%1) WHERE KIND = 'F' AND PUR_CD IN (0, 11)").arg(lines));
    // Each break-up of the day's tax receipts once: the surcharge its line holds.
    const QString surcharges = QStringLiteral(
        "SELECT P.SURCHARGE AS X FROM %1PAID P WHERE P.RECP_NO IN (SELECT RECP_NO FROM %1 WHERE DEAL_CD = "
        "?1 AND RECP_DT = ?2)");
    d.roadSurcharge = sum(surcharges.arg(QStringLiteral("RD_TAX")));
    d.otherSurcharge = sum(surcharges.arg(QStringLiteral("ARD_TAX")));
    const QString instruments = QStringLiteral(
        "SELECT AMOUNT AS X FROM TAX_DRAFT WHERE DEAL_CD = ?1 AND RECEIVED_DT = ?2 AND FLAG = '%1'");
    d.drafts = sum(instruments.arg(QLatin1Char('D')));
    d.cheques = sum(instruments.arg(QLatin1Char('Q')));
    // The drawer: fee receipts taken in cash, the cash part of those paid
    // by an instrument, the cash of each tax head, and the fees of the tax
    // receipts paid in cash.
    d.cash =
        sum(QStringLiteral("SELECT AMT + FINE AS X FROM (%1) L WHERE KIND = 'F' AND NOT EXISTS (SELECT 1 "
                           "FROM REG_DRAFT R WHERE R.RCPT_NO = L.RECP_NO) AND NOT EXISTS (SELECT 1 FROM "
                           "(%1) T WHERE T.KIND IN ('T', 'A') AND T.RECP_NO = L.RECP_NO)")
                .arg(lines)) +
        sum(QStringLiteral("SELECT R.CASH_AMT AS X FROM REG_DRAFT R WHERE R.RCPT_NO IN (SELECT RECP_NO "
                           "FROM ACCOUNT WHERE DEAL_CD = ?1 AND RECP_DT = ?2)")) +
        sum(QStringLiteral("SELECT P.CASH_AMT AS X FROM RD_TAXPAID P WHERE P.RECP_NO IN (SELECT RECP_NO "
                           "FROM RD_TAX WHERE DEAL_CD = ?1 AND RECP_DT = ?2) UNION ALL SELECT P.CASH_AMT "
                           "FROM ARD_TAXPAID P WHERE P.RECP_NO IN (SELECT RECP_NO FROM ARD_TAX WHERE "
                           "DEAL_CD = ?1 AND RECP_DT = ?2)")) +
        sum(QStringLiteral("SELECT A.FEES + A.FINE AS X FROM ACCOUNT A WHERE A.DEAL_CD = ?1 AND A.RECP_DT = "
                           "?2 AND A.RECP_NO IN (SELECT RECP_NO FROM RD_TAX WHERE DRAFT_CASH = 'C')"));
    return d;
}

TEST_F(StatementRoad, TheCashierClosesHerCounterPrintsHerStatementAndIsReopenedByTheOfficer)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));

    // The day's last takings: the arrears of KA01TX2002 by a draft that
    // pays more than is due (the excess taken for the vehicle), and a
    // fitness fee in cash.
    messages.answer(ui::Answer::Yes); // Do you want to save?
    messages.answer(ui::Answer::Yes); // adjust the excess for this vehicle
    messages.answer(ui::Answer::Yes); // paper set
    choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        type(tax, "txtRegNoPrefix", "KA01TX");
        type(tax, "txtRegNo", "2002");
        const qint64 due = tax->txtNetTotal->text().toLongLong();
        ASSERT_GT(due, 0);
        payByDraft(tax, QStringLiteral("990011"), made.addDays(-1), (due / 1000 + 1) * 1000);
        click(tax, "btnSave");
    });
    takeTheTaxisFitnessFee();
    const qint64 receiptsTaken =
        number("SELECT COUNT(DISTINCT RECP_NO) FROM (SELECT RECP_NO FROM RD_TAX WHERE "
               "RECP_DT = ? AND RECP_NO LIKE 'A%' UNION ALL SELECT RECP_NO FROM "
               "FITNESS_FEE WHERE RECP_DT = ? AND RECP_NO LIKE 'A%')",
               {made, made});
    ASSERT_EQ(receiptsTaken, 2) << shown().toStdString();

    // The statement of a counter still open is refused.
    messages.clear();
    choose(QStringLiteral("mnuAccStmt"), [](QWidget *screen) { click(screen, "cmdPrint"); });
    EXPECT_EQ(messages.texts(),
              QStringList{"Account is not closed for user CASHIER...You cannot Print the Statement."});
    EXPECT_TRUE(capture->jobs().size() == 2) << "the two receipts only";

    // "Close Cash Counter", both questions answered OK.
    messages.clear();
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    EXPECT_EQ(choose(QStringLiteral("mnuCashClose"), [](QWidget *screen) { click(screen, "cmdClose"); }),
              QStringList{"frmCloseCash"});
    EXPECT_TRUE(gblnCashClosed);
    EXPECT_EQ(value("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASHIER'").toString(), "Y");
    messages.clear();
    EXPECT_TRUE(choose(QStringLiteral("mnuFee2"), [](QWidget *) {}).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{"Your Cash Counter is Closed, You Cannot Do Any Transaction."});

    // The daily and the consolidated statement of her day.
    messages.clear();
    QStringList heads;
    qint64 headsTotal = 0;
    choose(QStringLiteral("mnuAccStmt"), [&](QWidget *screen) {
        auto *stmt = dynamic_cast<frmPrintAccStmt *>(screen);
        ASSERT_NE(stmt, nullptr);
        EXPECT_EQ(stmt->cboCashier->currentText(), "CASHIER");
        EXPECT_EQ(stmt->txtFromDate->text(), rt::formatDate(made));
        EXPECT_EQ(stmt->txtToDate->text(), rt::formatDate(made));
        tick(stmt->chkAcStmt);
        ASSERT_TRUE(stmt->chkAcStmt->isChecked());
        click(screen, "cmdPrint");
        tick(stmt->chkTotAcStmt);
        ASSERT_TRUE(stmt->chkTotAcStmt->isChecked());
        click(screen, "cmdPrint");
        // The heads of the consolidated list: each head's amount once.
        for (int i = 0; i < stmt->ListViewConsolidated->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *line = stmt->ListViewConsolidated->topLevelItem(i);
            if (line->text(2).isEmpty() || line->text(1).isEmpty())
                continue;
            heads << line->text(0).trimmed() + QLatin1Char('=') + line->text(1).trimmed();
            headsTotal += line->text(1).section(QLatin1Char('/'), 0, 0).trimmed().toLongLong();
        }
    });
    EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
    ASSERT_EQ(capture->jobs().size(), 4);
    const report::Report &daily = capture->jobs()[2].report;
    const report::Report &consolidated = capture->jobs()[3].report;
    EXPECT_TRUE(daily.caption("lblmain").contains(
        QStringLiteral("DAYWISE RECEIPT OF FEE AND TAX ACCOUNT STATEMENT")));
    EXPECT_TRUE(consolidated.caption("lblmain").contains(QStringLiteral("CONSOLIDATED ACCOUNT STATEMENT")));

    // Its figures are the day's stored rows: the total, the fines, the
    // instruments received, and the cash of the drawer; the footer adds up.
    const Day day = ledgerOf(QStringLiteral("CASHIER"), made);
    ASSERT_GT(day.drafts, 0);
    ASSERT_GT(day.cheques, 0);
    for (const report::Report *statement : {&daily, &consolidated}) {
        EXPECT_EQ(amountOf(*statement, "lblfulltot"), day.total);
        EXPECT_EQ(amountOf(*statement, "lblGrTot"), day.total);
        EXPECT_EQ(amountOf(*statement, "lbldft"), day.drafts);
        EXPECT_EQ(amountOf(*statement, "lblchq"), day.cheques);
        EXPECT_EQ(amountOf(*statement, "lblcash"), day.cash);
        EXPECT_EQ(day.cash + day.drafts + day.cheques, day.total);
    }
    EXPECT_EQ(amountOf(daily, "lblFinTot"), day.fines);
    EXPECT_EQ(amountOf(daily, "lblFeeTot") + amountOf(daily, "lblFinTot"), day.total);
    // The heads add up to the total, and the tax heads are the tax lines.
    EXPECT_EQ(headsTotal, day.total) << heads.join(QLatin1String(", ")).toStdString();
    // A tax line's surcharge stands under its own head, the rest of its tax under the tax's.
    ASSERT_GT(day.roadSurcharge, 0) << "the surcharge of DT1001";
    EXPECT_TRUE(heads.contains(QStringLiteral("-Road Tax (TAX)=%1/-").arg(day.tax - day.roadSurcharge)))
        << heads.join(", ").toStdString();
    EXPECT_TRUE(
        heads.contains(QStringLiteral("-Tax Surcharge=%1/-").arg(day.roadSurcharge + day.otherSurcharge)))
        << heads.join(", ").toStdString();
    EXPECT_TRUE(heads.contains(QStringLiteral("-Penalty on Tax=%1/-").arg(day.taxPenalty)))
        << heads.join(", ").toStdString();
    ASSERT_GT(day.additionalTax, 0);
    EXPECT_TRUE(heads.contains(QStringLiteral("-Additional, Special and Dealer Tax (ATX)=%1/-")
                                   .arg(day.additionalTax - day.otherSurcharge)))
        << heads.join(", ").toStdString();
    // The fitness fees with their own fines beneath them.
    EXPECT_TRUE(heads.contains(QStringLiteral("Fitness Fees (FIT) (Rs. %1/-)=%2/-")
                                   .arg(day.fitness + day.fitnessFines)
                                   .arg(day.fitness)))
        << heads.join(", ").toStdString();
    if (day.fitnessFines > 0) {
        EXPECT_TRUE(heads.contains(QStringLiteral("-Fines on Fitness Fees=%1/-").arg(day.fitnessFines)))
            << heads.join(", ").toStdString();
    }
    const QString paper = pdfText(capture->jobs()[3].pdfPath);
    EXPECT_TRUE(paper.contains(QStringLiteral("%1/-").arg(day.total))) << paper.toStdString();
    logOff();

    // The officer reopens her counter, giving the reason.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    EXPECT_EQ(choose(QStringLiteral("mnuOpenCash"),
                     [](QWidget *screen) {
                         ASSERT_TRUE(pick(screen, "cboUsers", QStringLiteral("CASHIER")));
                         auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                         QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                         QTest::keyClicks(reason, QStringLiteral("A LATE DRAFT"));
                         click(screen, "cmdClose");
                     }),
              QStringList{"frmCloseCash"});
    EXPECT_EQ(messages.texts().value(2), "NOW THE CASH COUNTER OF CASHIER IS REOPEN.")
        << shown().toStdString();
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM USER_REOPEN WHERE USER_ID = 'CASHIER' AND REOPEN_BY = 'OFFICER' AND "
               "REOPEN_DT = ? AND REASON = 'A LATE DRAFT'",
               {made}),
        1);
    logOff();

    // Logged in again, the cashier takes a receipt: the balance of KA01TX2003
    // (which paid this year's tax this morning).
    const auto takenOfTheCab = [this] {
        return number(
            "SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01TX2003' AND RECP_DT = ? AND DEAL_CD = "
            "'CASHIER'",
            {made});
    };
    const qint64 before = takenOfTheCab();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_FALSE(gblnCashClosed);
    messages.clear();
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(choose(QStringLiteral("mnuTaxCalc"),
                     [&](QWidget *screen) {
                         auto *tax = qobject_cast<frmRoadTax *>(screen);
                         ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
                         type(tax, "txtRegNoPrefix", "KA01TX");
                         type(tax, "txtRegNo", "2003");
                         click(tax, "btnSave");
                     }),
              QStringList{"frmRoadTax"});
    EXPECT_EQ(takenOfTheCab(), before + 1) << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = 'KA01TX2003' AND RECP_NO IS NULL"), 0);
}

TEST_F(StatementRoad, TheOfficerCancelsACashiersReceiptAndHerStatementShowsItCancelled)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    takeTheTaxisFitnessFee();
    const QString receipt =
        value("SELECT RECP_NO FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101' AND RECP_DT = ? AND DEAL_CD = "
              "'CASHIER'",
              {made})
            .toString();
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    // The officer cancels her receipt: "Cancellations" > "Fee-Receipt".
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                     [&](QWidget *screen) {
                         type(screen, "txtRcptNo", receipt);
                         auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                         QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                         QTest::keyClicks(reason, QStringLiteral("WRONG VEHICLE"));
                         click(screen, "cmdCancel");
                     }),
              QStringList{"frmCanRcpt"});
    EXPECT_TRUE(messages.texts().contains("Receipt number " + receipt + " has been cancelled."))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ?", {receipt}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE_CANCEL WHERE RECP_NO = ? AND DEAL_CD = 'CASHIER' AND "
                     "REASON = 'WRONG VEHICLE'",
                     {receipt}),
              1);
    logOff();

    // The cashier closes her counter and prints her day's statement.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    choose(QStringLiteral("mnuCashClose"), [](QWidget *screen) { click(screen, "cmdClose"); });
    messages.clear();
    choose(QStringLiteral("mnuAccStmt"), [&](QWidget *screen) {
        auto *stmt = dynamic_cast<frmPrintAccStmt *>(screen);
        ASSERT_NE(stmt, nullptr);
        tick(stmt->chkAcStmt);
        click(screen, "cmdPrint");
    });
    EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
    ASSERT_FALSE(capture->jobs().isEmpty());
    const report::Report &daily = capture->jobs().constLast().report;
    ASSERT_EQ(daily.name(), "rptDayAccStmt");

    // Her cancelled receipts of the day, as stored, are the statement's; its
    // figures are those of the lines that stand.
    QStringList cancelled;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT DISTINCT RECP_NO FROM (SELECT RECP_NO FROM ACCOUNT_CANCEL WHERE DEAL_CD = "
                 "'CASHIER' AND RECP_DT = ? UNION SELECT RECP_NO FROM FITNESS_FEE_CANCEL WHERE "
                 "DEAL_CD = 'CASHIER' AND RECP_DT = ?) ORDER BY RECP_NO"),
             {made, made});
         !rs.eof(); rs.moveNext())
        cancelled << rs.text(QStringLiteral("RECP_NO"));
    ASSERT_TRUE(cancelled.contains(receipt));
    QStringList listed = daily.caption("lblcancelled")
                             .section(QLatin1Char('('), 1)
                             .chopped(1)
                             .split(QStringLiteral(", "), Qt::SkipEmptyParts);
    listed.sort();
    EXPECT_EQ(listed, cancelled) << daily.caption("lblcancelled").toStdString();
    EXPECT_TRUE(daily.caption("lblcancelled")
                    .startsWith(QStringLiteral("Cancelled Challans : %1 (").arg(cancelled.size())));
    const Day day = ledgerOf(QStringLiteral("CASHIER"), made);
    EXPECT_EQ(amountOf(daily, "lblfulltot"), day.total);
    EXPECT_EQ(amountOf(daily, "lblcash"), day.cash);
    EXPECT_TRUE(pdfText(capture->jobs().constLast().pdfPath).contains(receipt));
}

// Every purpose the demo office takes money for stands under a head its
// consolidated statement lists, the permit fees among them.
TEST_F(StatementRoad, EveryPurposeTheOfficeTakesMoneyForHasAListedHead)
{
    QStringList unheaded;
    for (db::Recordset rs = gCnn.query(QStringLiteral(
             "SELECT P FROM (SELECT A_CODE AS P FROM ACTION UNION SELECT PUR_CD FROM PACTION UNION SELECT "
             "ACCNT_HEAD FROM PMTFEE_MAST UNION SELECT PUR_CD FROM ACCOUNT UNION SELECT PUR_CD FROM RD_TAX "
             "UNION SELECT PUR_CD FROM ARD_TAX UNION SELECT FEE_PUR FROM PMTFEE UNION SELECT 0) WHERE P NOT "
             "IN "
             "(SELECT H.PUR_CD FROM ACTION_HEAD H JOIN ACTION_HEAD_DESC D ON D.A_HEAD = H.A_HEAD) ORDER BY "
             "P"));
         !rs.eof(); rs.moveNext())
        unheaded << rs.text(QStringLiteral("P"));
    EXPECT_EQ(unheaded, QStringList());
}

// The consolidated statements of the demo office, of one cashier and of all,
// of a day and of a range (the permit fees of April and May 2024 among them):
// the heads add up to the grand total, which is the sum of the stored rows.
TEST_F(StatementRoad, TheHeadsOfEveryStatementAddUpToTheStoredRows)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    const QString today = rt::formatDate(made);
    const struct
    {
        QString cashier, from, to, head; // head: one the statement shows
    } cases[] = {
        {QStringLiteral("ALL CASHIERS"), QStringLiteral("01-Apr-2024"), QStringLiteral("31-May-2024"),
         QStringLiteral("Permit Fees (PMT) (Rs. 28000/-)")},
        {QStringLiteral("ALL CASHIERS"), today, today, QStringLiteral("Registration Fees (Rs. ")},
        {QStringLiteral("CASHIER"), today, today, QStringLiteral("Motor Vehicle Tax (Rs. ")},
        {QStringLiteral("ADMIN"), QStringLiteral("01-Jan-2000"), today, QStringLiteral("Permit Fees (PMT)")},
        {QStringLiteral("ALL CASHIERS"), QStringLiteral("01-Jan-2000"), today,
         QStringLiteral("Fitness Fees (FIT) (Rs. ")},
    };
    choose(QStringLiteral("mnuAllAccStmt"), [&](QWidget *screen) {
        auto *stmt = dynamic_cast<frmPrintAccStmt *>(screen);
        ASSERT_NE(stmt, nullptr);
        for (const auto &c : cases) {
            const QString what = c.cashier + QLatin1Char(' ') + c.from + QStringLiteral(" to ") + c.to;
            ASSERT_TRUE(pick(stmt->cboCashier, c.cashier)) << what.toStdString();
            stmt->txtFromDate->setText(c.from);
            stmt->txtToDate->setText(c.to);
            ASSERT_TRUE(stmt->fillAcStmt()) << what.toStdString() << shown().toStdString();
            QStringList heads;
            qint64 headsTotal = 0;
            for (int i = 0; i < stmt->ListViewConsolidated->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *line = stmt->ListViewConsolidated->topLevelItem(i);
                if (line->text(2).isEmpty())
                    continue; // the closing lines
                heads << line->text(0).trimmed() + QLatin1Char('=') + line->text(1);
                headsTotal += line->text(1).section(QLatin1Char('/'), 0, 0).trimmed().toLongLong();
            }
            const QString who = c.cashier == QLatin1String("ALL CASHIERS") ? QStringLiteral("") : c.cashier;
            const QVariantList range{who, *rt::parseDate(c.from), *rt::parseDate(c.to)};
            const qint64 stored = number(
                QStringLiteral(
                    "WITH W(U, F, T) AS (SELECT ?, ?, ?) SELECT COALESCE(SUM(X), 0) FROM (SELECT "
                    "FEES + FINE AS X, DEAL_CD AS C, RECP_DT AS D FROM ACCOUNT UNION ALL SELECT FEES + FINE, "
                    "DEAL_CD, RECP_DT FROM FITNESS_FEE UNION ALL SELECT AMOUNT + FINE, DL_CD, RECP_DT FROM "
                    "PMTFEE UNION ALL SELECT TAX_AMT + FINE, DEAL_CD, RECP_DT FROM RD_TAX UNION ALL SELECT "
                    "TAX_AMT + FINE, DEAL_CD, RECP_DT FROM ARD_TAX), W WHERE D BETWEEN F AND T AND (U = '' "
                    "OR C = U)"),
                range);
            EXPECT_GT(stored, 0) << what.toStdString();
            EXPECT_EQ(qint64(stmt->statement().grandTotal()), stored) << what.toStdString();
            EXPECT_EQ(headsTotal, stored) << what.toStdString() << "\n" << heads.join('\n').toStdString();
            EXPECT_TRUE(std::any_of(heads.cbegin(), heads.cend(),
                                    [&](const QString &line) { return line.startsWith(c.head); }))
                << what.toStdString() << "\n"
                << heads.join('\n').toStdString();
            EXPECT_FALSE(heads.join('\n').contains(AccountStatement::kUnlistedHead)) << what.toStdString();
        }
    });
}
