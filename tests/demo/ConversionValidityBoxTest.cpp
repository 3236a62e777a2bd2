// The conversion panel's New Fitness Validity Date, judged by the class
// chosen as the conversion's writer judges it: a date the class does not give
// is refused before the save's question, whenever it was typed, and kept; the
// date the panel proposes is taken, though a private vehicle's registration
// it gives has run out.
#include "DemoRoad.h"

#include "register/clsRegistration.h"

#include <QComboBox>

namespace {

class ConversionValidityBoxTest : public DemoRoad, public ::testing::WithParamInterface<bool>
{
protected:
    static void pickEnding(QWidget *screen, const QString &list, const QString &end)
    {
        auto *box = child<QComboBox>(screen, list);
        ASSERT_NE(box, nullptr);
        const int at = box->findText(end, Qt::MatchEndsWith);
        ASSERT_GE(at, 0) << end.toStdString();
        pick(box, box->itemText(at));
    }
    // The cab KA01MC2101's conversion fee paid; its receipt.
    QString conversionFeePaid()
    {
        openTheOffice();
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        qint64 shownTotal = 0;
        const QString receipt = payForVehicle(
            QStringLiteral("KA01MC"), QStringLiteral("2101"),
            [&](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CONVERSION OF VEHICLE"))); },
            shownTotal);
        logOff();
        return receipt;
    }
    // The jeep's class and what its tax reads.
    static void jeep(QWidget *s)
    {
        pickEnding(s, "cboConversion(1)", "012");
        auto *category = child<QComboBox>(s, "cboConversion(2)");
        ASSERT_TRUE(category != nullptr && category->count() > 0);
        pick(category, category->itemText(0));
        pick(s, "cboConversion(3)", "Life Time");
        type(child<QLineEdit>(s, "txtConversion(1)"), QStringLiteral("450000"));
    }
    qint64 entered(const QString &receipt)
    {
        return number("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?", {receipt});
    }
};

} // namespace

// The cab made a jeep: its registration runs fifteen years less a day from
// 20-May-2019 (still to come), or from 20-May-2010 (run out).
TEST_P(ConversionValidityBoxTest, ADateTheClassDoesNotGiveIsRefusedBeforeTheQuestionWheneverItWasTyped)
{
    {
        const bool registeredLongAgo = GetParam();
        if (registeredLongAgo)
            database->exec(
                "UPDATE OWNER SET REGN_DT = '2010-05-20', PURCHASE_DT = '2010-05-18', MANU_YR = 2010 "
                "WHERE REGN_NO = 'KA01MC2101'");
        const QString receipt = conversionFeePaid();
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        const QDate rule =
            clsRegistration::conversionValidity(QStringLiteral("KA01MC2101"), 12, made).proposed();
        const QDate aYearOn = made.addYears(1);
        QString refused, keptDate, proposedLeft, saved;
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
            typeIn(s, "cboRcptNo", receipt);
            openTab(s, QStringLiteral("Conversion of Vehicle"));
            auto *validity = child<QLineEdit>(s, "txtConversion(0)");
            // Typed before the class is chosen, then the class chosen.
            typeDate(s, "txtConversion(0)", aYearOn);
            jeep(s);
            messages.clear();
            messages.answer(ui::Answer::Yes);
            click(s, "cmdSave");
            refused = shown();
            keptDate = validity->text();
            // The date the rule gives, typed and left: taken by the box.
            messages.clear();
            type(validity, rt::formatDate(rule));
            proposedLeft = shown();
            messages.clear();
            for (int i = 0; i < 4; ++i)
                messages.answer(ui::Answer::Yes);
            click(s, "cmdSave");
            saved = shown();
        });
        logOff();
        EXPECT_TRUE(refused.contains(rt::formatDate(aYearOn) + QStringLiteral(" is not taken")))
            << refused.toStdString();
        EXPECT_FALSE(refused.contains(QStringLiteral("Do you want to Save"))) << refused.toStdString();
        EXPECT_EQ(keptDate, rt::formatDate(aYearOn));
        EXPECT_EQ(proposedLeft, "") << proposedLeft.toStdString();
        EXPECT_EQ(entered(receipt), 1) << saved.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, ConversionValidityBoxTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return param.param ? "In2010" : "In2019";
                         });
