// What the administrator changes in the tax slabs reaches the road tax
// counter whole: a slab's end that leaves days of the light goods carriers'
// arrears unpriced is asked about in the slab editor, and the counter asks
// and clears only the days a slab prices; a rate saved at another
// workstation between the cashier's look-up and her Save is refused at the
// Save, whatever pays it, and booked at the new rate once looked up again.
#include "DemoRoad.h"

#include "admin/forms/frmTaxSlab.h"
#include "roadtax/forms/frmRoadTax.h"

#include <QLabel>

#include <functional>

namespace {

// The light carriers' slab (" 1", 5): up to 7500 kg, flat 1200 a quarter,
// for classes 101 to 103.
constexpr int kSlab = 5;

} // namespace

class RulesInForceAtTheSave : public DemoRoad
{
protected:
    void SetUp() override
    {
        DemoRoad::SetUp();
        openTheOffice();
        from = paidUpTo("TAX_CLEAR", "KA01TX4202").addDays(1);
        firstQuarterEnd = from.addMonths(3).addDays(-1);
        upto = from.addMonths(9).addDays(-1);
    }
    static QDate paidUpTo(const char *table, const char *regNo)
    {
        return value(
                   QStringLiteral("SELECT MAX(CLEAR_TO) FROM %1 WHERE REGN_NO = ?").arg(QLatin1String(table)),
                   {QLatin1String(regNo)})
            .toDate();
    }
    // The tax lines of every head with their penalties, and the fee lines.
    static qint64 booked(const QString &receipt)
    {
        return number("SELECT (SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM RD_TAX WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM ARD_TAX WHERE RECP_NO = ?) + "
                      "(SELECT COALESCE(SUM(FEES + FINE), 0) FROM ACCOUNT WHERE RECP_NO = ?)",
                      {receipt, receipt, receipt});
    }
    // The vehicle's tax lines booked on the day.
    static qint64 linesBooked(const QString &vehicle, const QDate &day)
    {
        return number(
            "SELECT (SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?) + (SELECT COUNT(*) "
            "FROM ARD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?)",
            {vehicle, day, vehicle, day});
    }
    // "Settings" > "Masters" > "Tax Slab" (the user logged in): the transport
    // vehicles' slab of the code shown, and acted on.
    void atTheSlab(int code, const std::function<void(frmTaxSlab *)> &act)
    {
        choose(QStringLiteral("mnuTaxSlab"), [&](QWidget *screen) {
            auto *editor = qobject_cast<frmTaxSlab *>(screen);
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(pick(editor->CboVhCategory, QStringLiteral(" 1: Transport Vehicles")));
            const QString shown = QStringLiteral("Slab:%1").arg(code);
            for (int i = 0; i < 12 && editor->lblSlab->text() != shown; ++i)
                click(editor, "NextCmd");
            ASSERT_EQ(editor->lblSlab->text(), shown);
            act(editor);
        });
    }
    // The administrator's "Settings" > "Masters" > "Tax Slab": the transport
    // vehicles' slab 5 shown, its validity typed to end on `end`, saved with
    // the answer given to its question (none asked: no answer); what the
    // editor said.
    QStringList endTheSlab(const QDate &end, std::optional<ui::Answer> answer)
    {
        EXPECT_TRUE(logIn(QStringLiteral("ADMIN")));
        messages.clear();
        atTheSlab(kSlab, [&](frmTaxSlab *editor) {
            typeDate(editor->txtEffUpTo, end);
            if (answer)
                messages.answer(*answer);
            click(editor, "SaveCmd");
        });
        const QStringList said = messages.texts();
        logOff();
        return said;
    }
    // The question the slab editor asks before it stores slab 5 ending on
    // the day before `unpricedFrom`: every class the slab is for that has
    // vehicles in the register, with their count.
    static QString question(const QDate &unpricedFrom)
    {
        QStringList classes;
        for (const int vhClass : {101, 102, 103})
            if (const qint64 vehicles = number("SELECT COUNT(*) FROM OWNER WHERE VH_CLASS = ?", {vhClass}))
                classes << QStringLiteral("%1 (%2: %3 %4)")
                               .arg(vhClass)
                               .arg(value("SELECT CL_DESC FROM VHCLASS_CD WHERE CLASS_CD = ?", {vhClass})
                                        .toString()
                                        .trimmed())
                               .arg(vehicles)
                               .arg(vehicles == 1 ? "vehicle" : "vehicles");
        return QStringLiteral("No tax slab would price the road tax of the vehicles of class ") +
               classes.join(QStringLiteral(", class ")) + QStringLiteral(" from ") +
               rt::formatDate(unpricedFrom) +
               QStringLiteral(
                   ". The road tax counter collects none of it for those days until a tax slab prices "
                   "them, and clears none of them as paid.\n\nSave the slab all the same?");
    }
    QDate from, firstQuarterEnd, upto;
};

// KA01TX4202 (class 101, 7000 kg) owes three quarters. The administrator
// ends slab 5 with the first of them: the editor names the classes in use
// it leaves unpriced (No keeps the slab, Yes stores it). The counter then
// asks the first quarter alone, says which days it leaves, and clears the
// first quarter only; once the slab is put back, the other two are asked.
TEST_F(RulesInForceAtTheSave,
       ASlabEndedInACarriersArrearsIsAskedAboutAndItsUnpricedDaysAreNeitherAskedNorCleared)
{
    EXPECT_EQ(endTheSlab(firstQuarterEnd, ui::Answer::No), QStringList{question(firstQuarterEnd.addDays(1))});
    EXPECT_EQ(value("SELECT DATE_TO FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = ?", {kSlab}).toDate(),
              QDate(2050, 3, 31));
    EXPECT_EQ(endTheSlab(firstQuarterEnd, ui::Answer::Yes),
              (QStringList{question(firstQuarterEnd.addDays(1)), "Tax Slab is Successfully Modified...!!!"}));
    EXPECT_EQ(value("SELECT DATE_TO FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = ?", {kSlab}).toDate(),
              firstQuarterEnd);

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    qint64 net = 0;
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("4202"), [&](frmRoadTax *tax) {
        const QString note =
            QStringLiteral("No tax slab prices the road tax of Registration No KA01TX4202 "
                           "(class %1) from %2 to %3. Those days are not collected now: they "
                           "are asked once a tax slab prices them (Settings > Masters > Tax "
                           "Slab). The tax is collected up to %4.")
                .arg(tax->cboVchClass->currentText().trimmed(), rt::formatDate(firstQuarterEnd.addDays(1)),
                     rt::formatDate(upto), rt::formatDate(firstQuarterEnd));
        EXPECT_EQ(messages.texts(), QStringList{note});
        EXPECT_EQ(tax->lblManual->text(), note);
        // One quarter of each head, as the slab priced it.
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(from));
        EXPECT_EQ(tax->txtDateTo->text(), rt::formatDate(firstQuarterEnd));
        EXPECT_EQ(tax->txtPeriod->text(), "1");
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 1200);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), 50);
        net = tax->txtNetTotal->text().toLongLong();
        messages.clear();
        receipt = collectInCash(tax);
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().first(),
                  QStringLiteral("For Registration No : KA01TX4202\r\n\r\nTotal Road Tax "
                                 "is to be paid = Rs.%1\r\n\r\n%2\r\n\r\nDo you want to "
                                 "save?")
                      .arg(net)
                      .arg(note));
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(booked(receipt), net);
    for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
        EXPECT_EQ(paidUpTo(table, "KA01TX4202"), firstQuarterEnd) << table;
    logOff();

    // Put back, the slab asks nothing: it leaves no day unpriced.
    EXPECT_EQ(endTheSlab(QDate(2050, 3, 31), std::nullopt),
              QStringList{"Tax Slab is Successfully Modified...!!!"});
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("4202"), [&](frmRoadTax *tax) {
        EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(firstQuarterEnd.addDays(1)));
        EXPECT_EQ(tax->txtDateTo->text(), rt::formatDate(upto));
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 2 * 1200);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), 2 * 50);
        net = tax->txtNetTotal->text().toLongLong();
        receipt = collectInCash(tax);
    });
    EXPECT_EQ(booked(receipt), net);
    for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
        EXPECT_EQ(paidUpTo(table, "KA01TX4202"), upto) << table;
}

// Ended before the carriers' arrears, the slab prices none of their days:
// the counter takes nothing of KA01TX4203 and names the slab editor, its
// Save stays shut. Deleting the carriers' additional tax slab names the
// classes in use in its question (No deletes nothing).
TEST_F(RulesInForceAtTheSave, ASlabEndedBeforeACarriersArrearsLeavesNothingToCollectAndNamesTheSlabEditor)
{
    EXPECT_EQ(endTheSlab(from.addDays(-1), ui::Answer::Yes),
              (QStringList{question(from), "Tax Slab is Successfully Modified...!!!"}));
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("4203"), [&](frmRoadTax *tax) {
        EXPECT_EQ(
            messages.texts(),
            QStringList{QStringLiteral("No tax slab prices the road tax of Registration No KA01TX4203 (class "
                                       "%1) from %2 to %3. Those days are not collected now: they are asked "
                                       "once a tax slab prices them (Settings > Masters > Tax Slab). Nothing "
                                       "is collected now.")
                            .arg(tax->cboVchClass->currentText().trimmed(), rt::formatDate(from),
                                 rt::formatDate(upto))});
        EXPECT_EQ(tax->txtNetTotal->text().toLongLong(), 0);
        EXPECT_FALSE(tax->btnSave->isEnabled());
    });
    EXPECT_EQ(linesBooked("KA01TX4203", made), 0);
    EXPECT_EQ(paidUpTo("TAX_CLEAR", "KA01TX4203"), from.addDays(-1));
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    atTheSlab(10, [&](frmTaxSlab *editor) {
        messages.answer(ui::Answer::No);
        click(editor, "DelCmd");
    });
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith("Are you sure to Delete this Tax Slab...!!! \n\nNo tax "
                                                    "slab would price the additional tax of the vehicles "
                                                    "of class 101 ("))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10"), 1);
}

namespace {

// Where the first day no slab of the carriers' additional tax (" 1", 10: 50
// a quarter) prices falls in KA01TX4202's three quarters of arrears, by the
// validity the slab is given.
struct AdditionalGap
{
    const char *name;
    QDate slabFrom, slabTo;
    int quartersPriced; // the whole quarters before the first day unpriced
};

void PrintTo(const AdditionalGap &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class AdditionalTaxGap : public RulesInForceAtTheSave, public ::testing::WithParamInterface<AdditionalGap>
{
protected:
    // "Settings" > "Masters" > "Tax Slab": the additional tax slab given
    // the validity, its questions answered Yes.
    void validity(const QDate &slabFrom, const QDate &slabTo)
    {
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        atTheSlab(10, [&](frmTaxSlab *editor) {
            typeDate(editor->txtEffFrom, slabFrom);
            typeDate(editor->txtEffUpTo, slabTo);
            messages.answer(ui::Answer::Yes);
            click(editor, "SaveCmd");
        });
        EXPECT_EQ(messages.lastText(), "Tax Slab is Successfully Modified...!!!");
        EXPECT_EQ(value("SELECT DATE_FROM FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10").toDate(),
                  slabFrom);
        logOff();
    }
};

// The additional tax is asked and cleared only for its whole quarters
// before the first day its slab leaves unpriced, whether that day opens the
// arrears (a slab that starts later prices the quarters after it), falls
// within a quarter or ends them; the counter names those days, the road tax
// is collected whole. With the slab's validity put back, the quarters left
// are asked, behind the road tax, with their fine.
TEST_P(AdditionalTaxGap, OnlyItsQuartersBeforeTheFirstUnpricedDayAreAskedAndCleared)
{
    const AdditionalGap &gap = GetParam();
    const QDate wasFrom =
        value("SELECT DATE_FROM FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10").toDate();
    const QDate wasTo =
        value("SELECT DATE_TO FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10").toDate();
    ASSERT_NO_FATAL_FAILURE(validity(gap.slabFrom, gap.slabTo));
    const QDate unpricedFrom = gap.slabFrom > from ? from : gap.slabTo.addDays(1);
    const QDate addlTo = from.addMonths(3 * gap.quartersPriced).addDays(-1);

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("4202"), [&](frmRoadTax *tax) {
        ASSERT_EQ(messages.texts().size(), 1) << shown().toStdString();
        EXPECT_TRUE(
            messages.texts().first().contains(QStringLiteral("the additional tax of Registration No "
                                                             "KA01TX4202")) &&
            messages.texts().first().contains(QStringLiteral(") from ") + rt::formatDate(unpricedFrom)))
            << shown().toStdString();
        EXPECT_TRUE(messages.texts().first().contains("(Settings > Masters > Tax Slab)"));
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 3 * 1200);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), gap.quartersPriced * 50);
        if (gap.quartersPriced == 0) {
            EXPECT_EQ(tax->txtFine[1]->text().toLongLong(), 0);
        }
        const qint64 net = tax->txtNetTotal->text().toLongLong();
        receipt = collectInCash(tax);
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(booked(receipt), net);
    });
    EXPECT_EQ(paidUpTo("TAX_CLEAR", "KA01TX4202"), upto);
    EXPECT_EQ(paidUpTo("ATAX_CLEAR", "KA01TX4202"), gap.quartersPriced ? addlTo : from.addDays(-1));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ARD_TAX WHERE RECP_NO = ?", {receipt}),
              gap.quartersPriced ? 1 : 0);
    logOff();

    ASSERT_NO_FATAL_FAILURE(validity(wasFrom, wasTo));
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    for (int i = 0; i < 4; ++i)
        messages.answer(ui::Answer::Yes);
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("4202"), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 0) << shown().toStdString();
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), (3 - gap.quartersPriced) * 50)
            << shown().toStdString();
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(addlTo.addDays(1)));
        const qint64 net = tax->txtNetTotal->text().toLongLong();
        EXPECT_EQ(tax->txtFine[1]->text().toLongLong() > 0, !finesWaivedOnTheDayMade());
        messages.clear();
        receipt = collectInCash(tax);
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(booked(receipt), net);
    });
    EXPECT_EQ(paidUpTo("ATAX_CLEAR", "KA01TX4202"), upto);
}

INSTANTIATE_TEST_SUITE_P(
    Where, AdditionalTaxGap,
    ::testing::Values(AdditionalGap{"OpensTheArrears", QDate(2026, 7, 1), QDate(2050, 3, 31), 0},
                      AdditionalGap{"WithinAQuarter", QDate(2000, 4, 1), QDate(2026, 8, 15), 1},
                      AdditionalGap{"OnTheirLastDay", QDate(2000, 4, 1), QDate(2026, 12, 30), 2}),
    [](const ::testing::TestParamInfo<AdditionalGap> &param) { return std::string(param.param.name); });

namespace {

struct PaidBy
{
    const char *name;
    const char *digits; // of KA01TX42..
    const char *kind;   // the item of "Payment" chosen
};

void PrintTo(const PaidBy &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class RateSavedElsewhere : public RulesInForceAtTheSave, public ::testing::WithParamInterface<PaidBy>
{
protected:
    // The payment of the whole net total shown, of the case's kind.
    void pay(frmRoadTax *tax)
    {
        const qint64 net = tax->txtNetTotal->text().toLongLong();
        const QString kind = QLatin1String(GetParam().kind);
        if (kind == QLatin1String("D")) {
            payByDraft(tax, QStringLiteral("884202"), made.addDays(-1), net);
        } else if (kind == QLatin1String("O")) {
            ASSERT_TRUE(pick(tax->CboDraftCash, QStringLiteral("O:")));
            type(tax->txtOffName, QStringLiteral("RTO MYSURU"));
            type(tax->txtOffRcptNo, QStringLiteral("MYS/4203"));
            typeDate(tax->txtOffRcptDt, made);
            // The service fee is taken here in cash: the other office paid the tax.
            type(tax->txtOffRcptAmt, QString::number(net - tax->txtServiceFee->text().toLongLong()));
        }
    }
};

// The cashier looks a carrier up (3 x 1200 and its fine, 3 x 50 and its
// fine, the service fee) and fills the payment; meanwhile the administrator
// saves slab 5's rate as 1500 at another workstation. Her Save is refused
// with both figures and nothing is booked; its next press looks the carrier
// up again, at 3 x 1500 with the fine reckoned on it, the figure the refusal
// named, and that is what is booked.
TEST_P(RateSavedElsewhere, TheCashiersSaveIsRefusedAndBooksTheNewRateOnceLookedUpAgain)
{
    const QString vehicle = QStringLiteral("KA01TX") + QLatin1String(GetParam().digits);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    qint64 net = 0;
    qint64 fine = 0;
    atTheTaxCounter(QStringLiteral("KA01TX"), QLatin1String(GetParam().digits), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 3 * 1200);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), 3 * 50);
        fine = tax->txtFine[0]->text().toLongLong();
        const qint64 looked = tax->txtNetTotal->text().toLongLong();
        pay(tax);
        EXPECT_EQ(
            runWorkers(QStringLiteral("qv_slabrate_worker"), {{database->path(), QStringLiteral("1500")}}),
            QStringList{"Tax Slab is Successfully Modified...!!!"});

        messages.clear();
        click(tax, "btnSave");
        const QStringList refused = messages.texts();
        EXPECT_EQ(linesBooked(vehicle, made), 0);

        // The next press looks it up again: the figure the refusal named.
        messages.clear();
        click(tax, "btnSave");
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 3 * 1500);
        EXPECT_EQ(tax->txtAmount[1]->text().toLongLong(), 3 * 50);
        EXPECT_EQ(tax->txtFine[0]->text().toLongLong() > fine, !finesWaivedOnTheDayMade());
        fine = tax->txtFine[0]->text().toLongLong();
        net = tax->txtNetTotal->text().toLongLong();
        EXPECT_EQ(
            refused,
            QStringList{QStringLiteral("The road tax of Registration No %1 has changed since it was looked "
                                       "up: the rules in force now ask Rs.%2 for %3 to %4, not Rs.%5 for %3 "
                                       "to %4. Nothing was saved: look the vehicle up again.")
                            .arg(vehicle)
                            .arg(net)
                            .arg(rt::formatDate(from), rt::formatDate(upto))
                            .arg(looked)});
        pay(tax);
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(tax, "btnSave");
        receipt = tax->lblRcptNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT TAX_AMT FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {vehicle, made}),
              3 * 1500);
    EXPECT_EQ(number("SELECT FINE FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {vehicle, made}), fine);
    EXPECT_EQ(
        number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {vehicle, made}) +
            number("SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?",
                   {vehicle, made}) +
            number("SELECT COALESCE(SUM(FEES), 0) FROM ACCOUNT WHERE A_REG_NO = ? AND RECP_DT = ?",
                   {vehicle, made}),
        net);
    EXPECT_EQ(paidUpTo("TAX_CLEAR", vehicle.toLatin1().constData()), upto);
}

INSTANTIATE_TEST_SUITE_P(PaidBy, RateSavedElsewhere,
                         ::testing::Values(PaidBy{"Cash", "4201", "C"}, PaidBy{"Draft", "4202", "D"},
                                           PaidBy{"AnotherOfficesReceipt", "4203", "O"}),
                         [](const ::testing::TestParamInfo<PaidBy> &param) {
                             return std::string(param.param.name);
                         });
