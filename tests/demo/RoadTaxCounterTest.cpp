// The road tax counter's roads.
#include "DemoRoad.h"

#include "PdfText.h"

#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/frmRoadTax.h"
#include "statements/AccountStatement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

// The road tax counter as the cashier works it, with what the ledger holds
// of each receipt.
class RoadTaxRoad : public DemoRoad
{
protected:
    // The tax lines of every head with their penalties, and the fee lines
    // (the service fee).
    static qint64 booked(const QString &receipt)
    {
        return number("SELECT (SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM RD_TAX WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM ARD_TAX WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(FEES + FINE), 0) FROM ACCOUNT WHERE RECP_NO = ?)",
                      {receipt, receipt, receipt});
    }
    // The cash the receipt took: each head's cash and the fee lines.
    static qint64 cash(const QString &receipt)
    {
        return number("SELECT (SELECT COALESCE(SUM(CASH_AMT), 0) FROM RD_TAXPAID WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(CASH_AMT), 0) FROM ARD_TAXPAID WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(FEES + FINE), 0) FROM ACCOUNT WHERE RECP_NO = ?)",
                      {receipt, receipt, receipt});
    }
    // The three carriers paid with one draft: its number and amount, each
    // carrier's net total and what the cashier was told.
    struct Carriers
    {
        QString draftNo;
        qint64 draftAmount = 0;
        QList<qint64> nets;
        QStringList told;
    };
    Carriers payTheThreeCarriers();
    // The receipt the screen names after a save ("Last Receipt No : A1").
    static QString lastReceipt(const frmRoadTax *tax)
    {
        return tax->lblRcptNo->text().section(QLatin1Char(' '), -1);
    }
};

// Registration No: KA01TX2002 pays its arrears in cash (road tax and the
// additional tax, each with its penalty, from the day after its last paid
// quarter), KA01TX2003 its open balance, and the exempted KA01TX2004 is
// refused.
TEST_F(RoadTaxRoad, TheRoadTaxCounterCollectsArrearsAndABalanceAndRefusesAnExemptedVehicle)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QDate lastPaid =
        value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA01TX2002' AND PUR_CD = 58").toDate();
    const qint64 balance =
        number("SELECT BAL_TAX + BAL_FINE FROM TAX_BALANCE WHERE REGN_NO = 'KA01TX2003' AND RECP_NO IS NULL");
    ASSERT_GT(balance, 0);
    struct Collected
    {
        QString receipt;
        qint64 net = 0;
        qint64 fine = 0;
        qint64 additional = 0;
        QString upto;
    } arrears, settled;
    const QStringList opened = choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));

        type(screen, "txtRegNoPrefix", "KA01TX");
        type(screen, "txtRegNo", "2002");
        ASSERT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
        EXPECT_EQ(tax->cboTaxMode->currentText(), "Quarterly");
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(lastPaid.addDays(1)));
        arrears.upto = tax->txtDateTo->text();
        arrears.fine = tax->txtFine[0]->text().toLongLong();
        arrears.additional = tax->txtTotal[1]->text().toLongLong();
        arrears.net = tax->txtNetTotal->text().toLongLong();
        // The quarters past are late (but for the days the office waives fines).
        EXPECT_EQ(arrears.fine > 0, !finesWaivedOnTheDayMade());
        EXPECT_GT(arrears.additional, 0) << "a goods carrier pays additional tax";
        EXPECT_EQ(tax->CboDraftCash->currentText(), "C: Payment by Cash");
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(screen, "btnSave");
        arrears.receipt = lastReceipt(tax);
        ASSERT_EQ(messages.texts().size(), 3) << shown().toStdString();
        EXPECT_EQ(messages.texts()[0],
                  QStringLiteral("For Registration No : KA01TX2002\r\n\r\nTotal Road Tax is to be "
                                 "paid = Rs.%1\r\n\r\nDo you want to save?")
                      .arg(arrears.net));
        EXPECT_EQ(
            messages.texts()[1],
            QStringLiteral("Click YES if paper is set for Printing Receipt No %1.").arg(arrears.receipt));

        messages.clear();
        type(screen, "txtRegNoPrefix", "KA01TX");
        type(screen, "txtRegNo", "2003");
        ASSERT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
        EXPECT_EQ(tax->cboTaxMode->currentText(), "Balance/Diff. Tax");
        settled.net = tax->txtNetTotal->text().toLongLong();
        EXPECT_EQ(tax->txtTotal[0]->text().toLongLong(), balance);
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        click(screen, "btnSave");
        settled.receipt = lastReceipt(tax);

        messages.clear();
        type(screen, "txtRegNoPrefix", "KA01TX");
        type(screen, "txtRegNo", "2004");
        EXPECT_EQ(messages.texts(), QStringList{"Vehicle KA01TX2004 has been Exempted from Payment of Tax."});
        EXPECT_FALSE(tax->btnSave->isEnabled());
        EXPECT_EQ(tax->txtNetTotal->text().toLongLong(), 0);
    });
    EXPECT_EQ(opened, QStringList{"frmRoadTax"});
    ASSERT_FALSE(arrears.receipt.isEmpty());
    ASSERT_FALSE(settled.receipt.isEmpty());
    EXPECT_NE(arrears.receipt, settled.receipt);

    // The arrears: what the ledger holds is what the screen asked and what
    // the drawer took; the periods from the day after the last paid quarter
    // are cleared for both heads.
    EXPECT_EQ(booked(arrears.receipt), arrears.net);
    EXPECT_EQ(cash(arrears.receipt), arrears.net);
    EXPECT_EQ(number("SELECT FINE FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {arrears.receipt}),
              arrears.fine);
    EXPECT_EQ(
        number("SELECT TAX_AMT + FINE FROM ARD_TAX WHERE RECP_NO = ? AND PUR_CD = 59", {arrears.receipt}),
        arrears.additional);
    for (const char *clear : {"TAX_CLEAR", "ATAX_CLEAR"})
        EXPECT_EQ(
            number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE REGN_NO = 'KA01TX2002' AND TCR_NO = ? AND "
                                  "CLEAR_FR = ? AND CLEAR_TO = ? AND STATE_CD = 'KA' AND RTO_CD = 1")
                       .arg(QLatin1String(clear)),
                   {arrears.receipt, lastPaid.addDays(1), rt::parseDate(arrears.upto).value_or(QDate())}),
            1)
            << clear;

    // The balance: settled by its receipt, exactly that balance booked.
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = 'KA01TX2003' AND RECP_NO IS NULL"), 0);
    EXPECT_EQ(number("SELECT BAL_TAX + BAL_FINE FROM TAX_BALANCE WHERE RECP_NO = ?", {settled.receipt}),
              balance);
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {settled.receipt}), balance);
    EXPECT_EQ(booked(settled.receipt), settled.net);
    EXPECT_EQ(cash(settled.receipt), settled.net);

    // Nothing of the exempted bus; one printed receipt for each collection.
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01TX2004' AND RECP_DT = ?", {made}), 0);
    ASSERT_EQ(capture->jobs().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString text = pdfText(capture->jobs()[i].pdfPath);
        const Collected &c = i == 0 ? arrears : settled;
        EXPECT_TRUE(text.contains(c.receipt) && text.contains(QString::number(c.net))) << text.toStdString();
    }
}

// Goods carriers the officer exempts ("Tax" > "Tax Exemption") from the day
// after their last paid quarter: KA01TX4201 with no end, KA01TX2002 up to
// yesterday. An exemption covers the additional tax of its days as it covers
// the road tax: the counter asks KA01TX4201 nothing and says so at Save, and
// KA01TX2002 only the tax of the days from today, with no fine, while
// KA01TX4202 of the same fleet, not exempted, owes both taxes of those
// quarters with a fine.
TEST_F(RoadTaxRoad, ExemptedGoodsCarriersOweNeitherTaxForTheirExemptedDays)
{
    openTheOffice();
    const auto paidUpTo = [](const char *table, const char *regNo) {
        return value(
                   QStringLiteral("SELECT MAX(CLEAR_TO) FROM %1 WHERE REGN_NO = ?").arg(QLatin1String(table)),
                   {QLatin1String(regNo)})
            .toDate();
    };
    const QDate from = paidUpTo("TAX_CLEAR", "KA01TX4201").addDays(1);
    for (const char *regNo : {"KA01TX4201", "KA01TX2002", "KA01TX4202"})
        for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
            ASSERT_EQ(paidUpTo(table, regNo), from.addDays(-1)) << regNo << " " << table;
    exemptTax("KA01TX", "4201", from);
    exemptTax("KA01TX", "2002", from, made.addDays(-1));

    // The three quarters from the day after the last paid one to the end of
    // this one: 1200 of road tax and 50 of additional tax each (the light
    // carrier's 1200 a quarter and 200 a year). KA01TX2002's first two are
    // exempted whole, and of this quarter the days before today: k of its n
    // days, 1200 x k / n and 50 x k / n, each rounded up. The rest falls due
    // today, so it is not late.
    const QDate quarter = from.addMonths(6);
    const QDate upto = quarter.addMonths(3).addDays(-1);
    const qint64 k = quarter.daysTo(made), n = quarter.daysTo(upto) + 1;
    const auto share = [&](qint64 tax) { return (tax * k + n - 1) / n; };
    struct Head
    {
        qint64 amount, exempted, fine, total;
        bool operator==(const Head &) const = default;
    };
    const auto head = [](frmRoadTax *tax, int row) {
        return Head{tax->txtAmount[row]->text().toLongLong(), tax->txtExempted[row]->text().toLongLong(),
                    tax->txtFine[row]->text().toLongLong(), tax->txtTotal[row]->text().toLongLong()};
    };
    const auto print = [](const Head &h) {
        return QStringLiteral("%1 - %2 + %3 = %4").arg(h.amount).arg(h.exempted).arg(h.fine).arg(h.total);
    };
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString receipt;
    Head road, addl;
    qint64 net = 0;
    choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        // Each carrier is asked for the three quarters, without a question.
        const auto lookUp = [&](const char *digits) {
            messages.clear();
            type(screen, "txtRegNoPrefix", "KA01TX");
            type(screen, "txtRegNo", QLatin1String(digits));
            EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
            EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(from)) << digits;
            EXPECT_EQ(tax->txtDateTo->text(), rt::formatDate(upto)) << digits;
        };

        // Open from the day after its last paid quarter: nothing is due.
        lookUp("4201");
        EXPECT_EQ(head(tax, 0), (Head{3600, 3600, 0, 0})) << print(head(tax, 0)).toStdString();
        EXPECT_EQ(head(tax, 1), (Head{150, 150, 0, 0})) << print(head(tax, 1)).toStdString();
        EXPECT_EQ(tax->txtNetTotal->text().toLongLong(), 0);
        click(screen, "btnSave");
        EXPECT_EQ(shown(), QStringLiteral("Nothing is due from Registration No KA01TX4201: its exemption "
                                          "takes off the whole tax from %1 to %2. Nothing was saved.")
                               .arg(rt::formatDate(from), rt::formatDate(upto)));
        // Its screen still open, the officer ends that exemption as of
        // yesterday at his workstation: Save asks nothing and answers nothing
        // from the look-up before; its next press looks the carrier up again,
        // and the tax of the days from today is asked, as of KA01TX2002.
        {
            const QString cashier = gstrUserId;
            gstrUserId = QStringLiteral("OFFICER");
            ASSERT_EQ(ClsTaxSlab().updateTaxExemp("KA01TX4201", rt::formatDate(from),
                                                  rt::formatDate(made.addDays(-1)), rt::formatDate(made),
                                                  "COMMISSIONER", rt::formatDate(made), gstrUserId),
                      1);
            gstrUserId = cashier;
        }
        messages.clear();
        click(screen, "btnSave");
        EXPECT_EQ(messages.texts(),
                  QStringList{"The road tax of Registration No KA01TX4201 has changed since it was looked up "
                              "(its exemptions). Nothing was saved: look the vehicle up again."});
        messages.clear();
        click(screen, "btnSave");
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(from)) << shown().toStdString();
        EXPECT_EQ(head(tax, 0), (Head{3600, 2400 + share(1200), 0, 1200 - share(1200)}))
            << print(head(tax, 0)).toStdString();
        EXPECT_EQ(head(tax, 1), (Head{150, 100 + share(50), 0, 50 - share(50)}))
            << print(head(tax, 1)).toStdString();

        // Not exempted: both taxes of the three quarters, the first two late
        // (unless paid from 25 December to 1 January, when the office's
        // penalty rule charges none).
        lookUp("4202");
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 3600);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), 150);
        const bool yearEnd = finesWaivedOnTheDayMade();
        EXPECT_EQ(tax->txtFine[0]->text().toLongLong() > 0, !yearEnd);
        EXPECT_EQ(tax->txtFine[1]->text().toLongLong() > 0, !yearEnd);

        // Exempted up to yesterday: the tax of the days from today alone.
        lookUp("2002");
        road = head(tax, 0);
        addl = head(tax, 1);
        EXPECT_EQ(road, (Head{3600, 2400 + share(1200), 0, 1200 - share(1200)})) << print(road).toStdString();
        EXPECT_EQ(addl, (Head{150, 100 + share(50), 0, 50 - share(50)})) << print(addl).toStdString();
        net = tax->txtNetTotal->text().toLongLong();
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(screen, "btnSave");
        receipt = lastReceipt(tax);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();

    // The ledger holds what the screen asked, and both taxes are paid from
    // the day after the last paid quarter to the end of this one.
    EXPECT_EQ(booked(receipt), net);
    EXPECT_EQ(cash(receipt), net);
    EXPECT_EQ(number("SELECT TAX_AMT + FINE FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}),
              road.total);
    EXPECT_EQ(number("SELECT TAX_AMT + FINE FROM ARD_TAX WHERE RECP_NO = ? AND PUR_CD = 59", {receipt}),
              addl.total);
    for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
        EXPECT_EQ(paidUpTo(table, "KA01TX2002"), upto) << table;
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01TX4201' AND RECP_DT = ?", {made}) +
            number("SELECT COUNT(*) FROM ARD_TAX WHERE R_REG_NO = 'KA01TX4201' AND RECP_DT = ?", {made}),
        0);
}

// Receipt No For New Registration: "Tax Acessment" shows the tax of N2005
// (KA01TX2005) and stores nothing; the counter then collects it against
// the same receipt.
TEST_F(RoadTaxRoad, ANewRegistrationsTaxIsAssessedThenCollectedAgainstItsFeeReceipt)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const auto ledger = [] {
        return number(
            "SELECT (SELECT COUNT(*) FROM RD_TAX) + (SELECT COUNT(*) FROM ARD_TAX) + (SELECT COUNT(*) "
            "FROM RD_TAXPAID) + (SELECT COUNT(*) FROM TAX_CLEAR) + (SELECT COUNT(*) FROM ACCOUNT)");
    };
    const qint64 before = ledger();
    // What the counter shows of a new registration: the mode, the period
    // from the day of its fee and the amounts.
    struct Shown
    {
        QString mode, from, upto;
        qint64 tax = 0, net = 0;
        bool operator==(const Shown &) const = default;
    };
    const auto lookUpN2005 = [this](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        EXPECT_EQ(tax->cboMainLabel->currentText(), "Receipt No For New Registration");
        type(screen, "txtReceiptNo", "N2005");
        EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
        return Shown{tax->cboTaxMode->currentText(), tax->txtDateFm->text(), tax->txtDateTo->text(),
                     tax->txtTotal[0]->text().toLongLong(), tax->txtNetTotal->text().toLongLong()};
    };
    Shown assessed, collected;
    EXPECT_EQ(choose(QStringLiteral("mnuTaxAcess"),
                     [&](QWidget *screen) {
                         auto *tax = qobject_cast<frmRoadTax *>(screen);
                         ASSERT_NE(tax, nullptr);
                         assessed = lookUpN2005(screen);
                         EXPECT_FALSE(tax->btnSave->isVisible() || tax->btnSave->isEnabled());
                         EXPECT_EQ(tax->regnNo(), "KA01TX2005");
                     }),
              QStringList{"frmRoadTax"});
    EXPECT_GT(assessed.tax, 0) << "the slab of its class gives its tax";
    EXPECT_EQ(assessed.from, rt::formatDate(made)) << "due from the day of its fee";
    EXPECT_EQ(ledger(), before) << "an assessment stores nothing";

    QString receipt;
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(choose(QStringLiteral("mnuTaxCalc"),
                     [&](QWidget *screen) {
                         auto *tax = qobject_cast<frmRoadTax *>(screen);
                         ASSERT_NE(tax, nullptr);
                         collected = lookUpN2005(screen);
                         click(screen, "btnSave");
                         receipt = lastReceipt(tax);
                         EXPECT_TRUE(messages.texts().value(0).startsWith(
                             QStringLiteral(
                                 "For Chassis No : TXDEMO2005\r\n\r\nTotal Road Tax is to be paid = Rs.") +
                             QString::number(collected.net)))
                             << shown().toStdString();
                     }),
              QStringList{"frmRoadTax"});
    EXPECT_EQ(collected, assessed) << "the counter collects what the assessment showed";
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(booked(receipt), collected.net);
    EXPECT_EQ(cash(receipt), collected.net);
    EXPECT_EQ(
        number(
            "SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = 'KA01TX2005' AND PUR_CD = 58 AND "
            "TAX_AMT = ? AND TAX_FROM = ? AND TAX_UPTO = ?",
            {receipt, collected.tax, made, rt::parseDate(collected.upto).value_or(QDate())}),
        1);
    ASSERT_EQ(capture->jobs().size(), 1);
    EXPECT_TRUE(pdfText(capture->jobs().first().pdfPath).contains(receipt));
}

// "D: Payment by Draft": one draft pays the arrears of the three carriers
// KA01TX4201 to KA01TX4203. The first two wait under "Utilize Draft Amount
// Details" (the excess question answered No), also across a closing and a
// reopening of the screen, until the third is saved with them, by the
// cashier on the demo office's first morning.
RoadTaxRoad::Carriers RoadTaxRoad::payTheThreeCarriers()
{
    openTheOffice();
    EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
    Carriers paid;
    paid.draftNo = QStringLiteral("774201");
    const QString &draftNo = paid.draftNo;
    qint64 &draftAmount = paid.draftAmount;
    QList<qint64> &nets = paid.nets;
    // Looks a carrier up by its number and answers its save: Yes to save,
    // and, while the draft has more to pay, No to the excess question so
    // that the carrier waits for the next one.
    const auto carrier = [&](frmRoadTax *tax, const char *number, bool waits) {
        const qsizetype before = messages.shown().size();
        type(tax, "txtRegNoPrefix", "KA01TX");
        type(tax, "txtRegNo", QLatin1String(number));
        EXPECT_EQ(messages.shown().size(), before) << number << ": " << shown().toStdString();
        nets << tax->txtNetTotal->text().toLongLong();
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(waits ? ui::Answer::No : ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        click(tax, "btnSave");
    };
    const auto waiting = [](const frmRoadTax *tax) {
        QStringList numbers;
        for (int i = 0; i < tax->BufferListView->topLevelItemCount(); ++i)
            numbers << tax->BufferListView->topLevelItem(i)->text(1);
        return numbers;
    };

    // The first carrier: the draft is entered and the carrier waits.
    choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        type(tax, "txtRegNoPrefix", "KA01TX");
        type(tax, "txtRegNo", "4201");
        // The three carriers are alike: the fleet's draft pays three times this.
        draftAmount = 3 * tax->txtNetTotal->text().toLongLong();
        ASSERT_GT(draftAmount, 0);
        payByDraft(tax, draftNo, made.addDays(-2), draftAmount);
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::No); // keep the excess for the next carrier
        nets << tax->txtNetTotal->text().toLongLong();
        click(tax, "btnSave");
        EXPECT_TRUE(shown().contains(QStringLiteral("There is left some Excess Amount")))
            << shown().toStdString();
        EXPECT_EQ(waiting(tax), QStringList{"KA01TX4201"});
        EXPECT_EQ(tax->SSTab1->tabText(2), "Utilize Draft Amount Details");
    });
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX_TMP WHERE DEAL_CD = 'CASHIER'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE RECP_DT = ? AND R_REG_NO LIKE 'KA01TX42%'", {made}),
              0);

    QStringList told = messages.texts();
    messages.clear();

    // Reopened, the screen brings back the waiting carrier and its draft.
    choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        EXPECT_EQ(
            messages.texts(),
            QStringList{"Some Previous Entry Left (One Instrument For Multiple Registration Number) ....?"});
        EXPECT_EQ(tax->SSTab1->currentIndex(), 2);
        EXPECT_EQ(waiting(tax), QStringList{"KA01TX4201"});
        EXPECT_EQ(tax->CboDraftCash->currentText(), "D: Payment by Draft");
        EXPECT_EQ(tax->txtDraftNo[0]->text(), draftNo);
        EXPECT_EQ(tax->txtTotalDraftAmt->text().toLongLong(), draftAmount);
        EXPECT_FALSE(tax->CboDraftCash->isEnabled() && tax->FrameDrafts->isEnabled()) << "the draft is fixed";
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        carrier(tax, "4202", true);
        EXPECT_EQ(waiting(tax), (QStringList{"KA01TX4201", "KA01TX4202"}));
        carrier(tax, "4203", false);
        EXPECT_TRUE(waiting(tax).isEmpty());
    });
    told << messages.texts();
    paid.told = told;
    return paid;
}

TEST_F(RoadTaxRoad, ThreeCarriersArePaidWithOneDraft)
{
    const Carriers carriers = payTheThreeCarriers();
    const QString &draftNo = carriers.draftNo;
    const qint64 draftAmount = carriers.draftAmount;
    const QList<qint64> &nets = carriers.nets;
    const QStringList &told = carriers.told;

    // The draft covers the three: the cashier is never sent for cash.
    for (const QString &text : told)
        EXPECT_FALSE(text.contains(QStringLiteral("pay in CASH"))) << text.toStdString();

    // One instrument, three receipts, each carrier's own; the buffer empty.
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX_TMP"), 0);
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM TAX_DRAFT WHERE DRAFT_NUM = ? AND BANK_CODE = 'SBI' AND AMOUNT = ?",
               {draftNo, draftAmount}),
        1);
    const QString draftCd =
        value("SELECT DRAFT_CD FROM TAX_DRAFT WHERE DRAFT_NUM = ? AND BANK_CODE = 'SBI'", {draftNo})
            .toString();
    QStringList receipts;
    qint64 paid = 0;
    for (int i = 0; i < 3; ++i) {
        const QString vehicle = QStringLiteral("KA01TX420%1").arg(i + 1);
        const QString receipt =
            value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {vehicle, made})
                .toString();
        ASSERT_FALSE(receipt.isEmpty()) << vehicle.toStdString();
        EXPECT_FALSE(receipts.contains(receipt));
        receipts << receipt;
        EXPECT_EQ(booked(receipt), nets.value(i)) << vehicle.toStdString();
        EXPECT_EQ(
            number("SELECT COUNT(*) FROM RD_TAXPAID WHERE RECP_NO = ? AND (',' || DRAFT_CD || ',') LIKE ?",
                   {receipt, QStringLiteral("%,") + draftCd + QStringLiteral(",%")}),
            1)
            << vehicle.toStdString() << " is paid by the draft";
        paid += booked(receipt);
    }
    EXPECT_EQ(paid, draftAmount) << "the draft pays the three, and no more";
    EXPECT_EQ(number("SELECT COALESCE(SUM(CASH_AMT), 0) FROM RD_TAXPAID WHERE RECP_NO IN (?, ?, ?)",
                     {receipts.value(0), receipts.value(1), receipts.value(2)}),
              0);
    EXPECT_EQ(capture->jobs().size(), 3);
}

// The officer cancels the middle carrier's receipt ("Cancellations" >
// "Fee-Receipt"): the draft paid all three, and a draft is never half
// cancelled, so he is shown the three receipts before the question and in
// the answer, and the cashier's statement then names exactly those three
// among the day's cancelled receipts, and lists the draft no more.
TEST_F(RoadTaxRoad, CancellingOneOfTheThreeCarriersReceiptsNamesAllThreeBeforeTheQuestion)
{
    const Carriers paid = payTheThreeCarriers();
    QStringList receipts;
    for (const char *vehicle : {"KA01TX4201", "KA01TX4202", "KA01TX4203"})
        receipts << value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?",
                          {QLatin1String(vehicle), made})
                        .toString();
    ASSERT_EQ(receipts.size(), 3);
    ASSERT_FALSE(receipts.contains(QString())) << shown().toStdString();
    QHash<QString, qint64> heldLines; // every line of each receipt: its tax and fee lines
    for (const QString &receipt : receipts)
        heldLines.insert(receipt, number("SELECT (SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?) + (SELECT "
                                         "COUNT(*) FROM ARD_TAX WHERE RECP_NO = ?) + (SELECT COUNT(*) FROM "
                                         "ACCOUNT WHERE RECP_NO = ?)",
                                         {receipt, receipt, receipt}));
    const QString draftCd =
        value("SELECT DRAFT_CD FROM TAX_DRAFT WHERE DRAFT_NUM = ? AND BANK_CODE = 'SBI'", {paid.draftNo})
            .toString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    // The officer's messages alone, with his answers only.
    ui::ScriptedMessages officer;
    officer.answer(ui::Answer::Ok);  // the receipts of the draft, named
    officer.answer(ui::Answer::Yes); // the question
    EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                     [&](QWidget *screen) {
                         type(screen, "txtRcptNo", receipts[1]);
                         auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                         QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                         QTest::keyClicks(reason, QStringLiteral("WRONG DRAFT"));
                         click(screen, "cmdCancel");
                     }),
              QStringList{"frmCanRcpt"});
    const QString along =
        QStringLiteral("Receipt No %1, %2 paid with the same Draft/Cheque are cancelled with it.")
            .arg(receipts[0], receipts[2]);
    const QStringList told = officer.texts();
    ASSERT_EQ(told.size(), 3) << told.join('|').toStdString();
    EXPECT_EQ(told[0],
              QStringLiteral("Draft/Cheque is with multiple vehicle,\r\nPlease Check you have to cancel "
                             "all the following receipts:\r\n\r\n") +
                  receipts.join(QStringLiteral(", ")));
    EXPECT_TRUE(told[1].contains(QStringLiteral(" Transactions\n\nRelated to the Receipt No ") + receipts[1] +
                                 QStringLiteral(".\n")))
        << told[1].toStdString();
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("\n\n") + along +
                                 QStringLiteral("\n\nClick Yes if you want to Cancel this Receipt?")))
        << told[1].toStdString();
    EXPECT_EQ(told[2], QStringLiteral("Receipt number ") + receipts[1] +
                           QStringLiteral(" has been cancelled.\n") + along);
    // Exactly the three go, every line of theirs under the officer's reason, with the draft.
    qint64 cancelledLines = 0;
    for (const QString &receipt : receipts) {
        EXPECT_EQ(number("SELECT (SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?) + (SELECT COUNT(*) FROM "
                         "ARD_TAX WHERE RECP_NO = ?) + (SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ?)",
                         {receipt, receipt, receipt}),
                  0);
        const qint64 lines =
            number("SELECT (SELECT COUNT(*) FROM RD_TAX_CANCEL WHERE RECP_NO = ? AND REASON = "
                   "'WRONG DRAFT' AND CANCEL_CD = 'OFFICER') + (SELECT COUNT(*) FROM "
                   "ACCOUNT_CANCEL WHERE RECP_NO = ? AND REASON = 'WRONG DRAFT')",
                   {receipt, receipt});
        EXPECT_EQ(lines, heldLines.value(receipt)) << receipt.toStdString();
        cancelledLines += lines;
    }
    EXPECT_EQ(number("SELECT (SELECT COUNT(*) FROM RD_TAX_CANCEL WHERE REASON = 'WRONG DRAFT') + (SELECT "
                     "COUNT(*) FROM ACCOUNT_CANCEL WHERE REASON = 'WRONG DRAFT')"),
              cancelledLines);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_DRAFT_CANCEL WHERE DRAFT_CD = ?", {draftCd}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_DRAFT WHERE DRAFT_CD = ?", {draftCd}), 0);

    // The cashier's statement of the day names the three as cancelled, and
    // lists neither their lines nor the draft.
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    const QString day = rt::formatDate(made);
    ASSERT_EQ(check.setAcctStmt(run, QStringLiteral("CASHIER"), day, day, true, true, true, true, true),
              QStringLiteral("success"));
    AccountStatement::Statement s;
    s.cashierId = QStringLiteral("CASHIER");
    AccountStatement::readLines(s, run, check.getAcctStmt(run));
    check.DropTmpTable(run);
    QStringList stored;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT RECP_NO FROM RD_TAX_CANCEL WHERE DEAL_CD = 'CASHIER' AND RECP_DT = ? UNION "
                 "SELECT RECP_NO FROM ACCOUNT_CANCEL WHERE DEAL_CD = 'CASHIER' AND RECP_DT = ? UNION "
                 "SELECT RECP_NO FROM FITNESS_FEE_CANCEL WHERE DEAL_CD = 'CASHIER' AND RECP_DT = ?"),
             {made, made, made});
         !rs.eof(); rs.moveNext())
        stored << rs.text(QStringLiteral("RECP_NO"));
    QStringList listed = s.cancelledRcpts.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    listed.sort();
    stored.sort();
    EXPECT_EQ(listed, stored);
    for (const QString &receipt : receipts)
        EXPECT_TRUE(listed.contains(receipt)) << receipt.toStdString();
    for (const AccountStatement::Line &line : s.lines)
        EXPECT_FALSE(receipts.contains(line.rcptno)) << line.rcptno.toStdString();
    EXPECT_FALSE(s.instruments.contains(draftCd.toLongLong()));
}

// Registration No: the bus KA01MB2002, registered and approved here with its
// fitness, its first quarter paid with its registration, pays its next
// quarter in advance: the counter asks, the cashier answers Yes.
TEST_F(RoadTaxRoad, TheBusRegisteredHerePaysItsNextQuarter)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QDate clearedTo =
        value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB2002' AND PUR_CD = 58").toDate();
    ASSERT_TRUE(clearedTo.isValid());
    const bool advance = made.daysTo(clearedTo) > 60;
    QString receipt, upto;
    qint64 net = 0;
    const QStringList opened = choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        if (advance)
            messages.answer(ui::Answer::Yes); // Are you sure to take Advance Tax?
        type(screen, "txtRegNoPrefix", "KA01MB");
        type(screen, "txtRegNo", "2002");
        const QStringList asked =
            advance
                ? QStringList{QStringLiteral("There is no dues for Vehicle KA01MB2002\nAnd Tax is Cleared "
                                             "Upto ") +
                              rt::formatDate(clearedTo) +
                              QStringLiteral("\nAre you sure to take Advance Tax?")}
                : QStringList();
        ASSERT_EQ(messages.texts(), asked) << shown().toStdString();
        EXPECT_EQ(tax->cboTaxMode->currentText(), "Quarterly");
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(clearedTo.addDays(1)));
        upto = tax->txtDateTo->text();
        net = tax->txtNetTotal->text().toLongLong();
        ASSERT_GT(tax->txtTotal[0]->text().toLongLong(), 0);
        messages.clear();
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(screen, "btnSave");
        receipt = lastReceipt(tax);
        EXPECT_EQ(messages.texts().value(1),
                  QStringLiteral("Click YES if paper is set for Printing Receipt No %1.").arg(receipt))
            << shown().toStdString();
    });
    EXPECT_EQ(opened, QStringList{"frmRoadTax"});
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_EQ(booked(receipt), net);
    EXPECT_EQ(cash(receipt), net);
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB2002' AND TCR_NO = ? AND CLEAR_FR = ? "
               "AND CLEAR_TO = ?",
               {receipt, clearedTo.addDays(1), rt::parseDate(upto).value_or(QDate())}),
        1);
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString printed = pdfText(capture->jobs().first().pdfPath);
    EXPECT_TRUE(printed.contains(receipt) && printed.contains(QStringLiteral("KA01MB2002")))
        << printed.toStdString();
}

// KA01MB2001, registered here forty days ago, paid its life-time tax before
// the officer approved it (an approval waits for the tax): the counter finds
// it paid and takes nothing more.
TEST_F(RoadTaxRoad, ACarRegisteredHereHasPaidItsLifeTimeTaxBeforeItsApproval)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01MB2001' AND TAX_MODE = 'L'"), 1);
    const qint64 rows = number("SELECT COUNT(*) FROM RD_TAX");
    const QStringList opened = choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        type(screen, "txtRegNoPrefix", "KA01MB");
        type(screen, "txtRegNo", "2001");
        EXPECT_EQ(messages.texts(), QStringList{"Vehicle KA01MB2001 has already paid Life Time Tax."})
            << shown().toStdString();
        EXPECT_FALSE(tax->btnSave->isEnabled());
    });
    EXPECT_EQ(opened, QStringList{"frmRoadTax"});
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX"), rows);
}
