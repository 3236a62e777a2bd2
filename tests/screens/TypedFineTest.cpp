// A fine the cashier typed on a fee line is never reset by another box's
// entry without a word: the rule that works a fine out from a date (the
// late fee of a transfer by its sale date, of a new vehicle by its purchase
// date) asks before it replaces a typed fine, and the cashier's No keeps it,
// on the screen and on the receipt.
#include "DemoRoad.h"

#include "fees/forms/frmFee1.h"

namespace {

class TypedFineTest : public DemoRoad
{
protected:
    // Clicks into a box and types, as a user does, without leaving it.
    static void typeInto(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static qint64 figure(const QLineEdit *box) { return box->text().toLongLong(); }
};

// "Fee - Registered Vehicles", a transfer of KA01MA1004: a sale more than
// two weeks before the transfer is paid owes half its fee as a late fee.
TEST_F(TypedFineTest, ATransfersTypedFineGivesWayToTheSaleDatesPenaltyOnlyWithTheCashiersWord)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    struct Case
    {
        const char *what;
        const char *typed;  // the fine typed before the sale date; none: the screen's own
        int soldDaysAgo;    // the sale date, before today
        ui::Answer answer;  // to the question, when one is asked
        bool asked;         // whether the question is asked
        bool penaltyStands; // the fine after it: the penalty, else the typed fine
        bool save = false;  // the receipt is then taken
    };
    const Case cases[]{
        {"typed; a sale within the fortnight owes nothing; No keeps it", "200", 5, ui::Answer::No, true,
         false},
        {"typed; a late sale; Yes takes the penalty", "200", 20, ui::Answer::Yes, true, true},
        {"the screen's own fine follows the date without a question", nullptr, 20, ui::Answer::Yes, false,
         true},
        // Last: once its transfer fee is taken, the counter takes no second
        // one while it waits for its entry.
        {"typed; a late sale; No keeps it, and the receipt books it", "200", 20, ui::Answer::No, true, false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        if (c.asked)
            messages.answer(c.answer);
        if (c.save) {
            messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
            messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        }
        QString asked, receipt;
        qint64 amount = -1, fine = -1, serviceFee = -1, total = -1;
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *counter = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(counter, nullptr);
            type(screen, "txtVehNo", "KA01MA");
            type(screen, "txtVehNONum", "1004");
            ASSERT_TRUE(pick(counter->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP ")));
            if (c.typed) {
                type(counter->txtFine1[0], QLatin1String(c.typed));
                ASSERT_EQ(counter->txtFine1[0]->text(), QLatin1String(c.typed));
            }
            const qsizetype before = messages.shown().size();
            typeDate(counter->txtSaleDt, made.addDays(-c.soldDaysAgo));
            if (messages.shown().size() > before)
                asked = messages.shown().at(before).text;
            amount = figure(counter->txtFeeAmt1[0]);
            fine = figure(counter->txtFine1[0]);
            serviceFee = figure(counter->txtServiceFee);
            total = figure(counter->txtGrTot);
            if (c.save) {
                click(screen, "cmdSave");
                receipt = counter->lblPmtNo->text().section(QLatin1Char(' '), -1);
            }
        });
        ASSERT_GT(amount, 0);
        ASSERT_EQ(amount % 2, 0) << "half the fee in whole rupees";
        const qint64 ruled = c.soldDaysAgo >= 15 ? amount / 2 : 0;
        const qint64 expected = c.penaltyStands ? ruled : QByteArray(c.typed).toLongLong();
        if (c.asked)
            EXPECT_EQ(asked, QStringLiteral("The fine of %1 typed for TRANSFER OF OWNERSHIP differs from the "
                                            "fine of %2 that the Sale/Auction Date %3 gives.\n\nReplace the "
                                            "typed fine with %2?")
                                 .arg(QLatin1String(c.typed))
                                 .arg(ruled)
                                 .arg(rt::formatDate(made.addDays(-c.soldDaysAgo))));
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
        EXPECT_EQ(fine, expected) << shown().toStdString();
        // The grand total shown counts the fine shown.
        EXPECT_EQ(total, amount + expected + serviceFee);
        if (c.save) {
            ASSERT_TRUE(shown().contains("Click Yes if paper is set for printing")) << shown().toStdString();
            EXPECT_EQ(number("SELECT FINE FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 39", {receipt}),
                      expected);
        }
    }
}

// "Fee - New Vehicle", the car MA3DEMO4101 inspected today: a fine typed on
// its registration fee, then a purchase date a month back (which the demo's
// masters fine nothing): the question, and No keeps the typed fine.
TEST_F(TypedFineTest, ANewVehiclesTypedFineSurvivesThePurchaseDateWithTheCashiersNo)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.answer(ui::Answer::No);
    QString fine;
    choose(QStringLiteral("mnuNewReg"), [this, &fine](QWidget *screen) {
        auto *counter = qobject_cast<frmFee1 *>(screen);
        ASSERT_NE(counter, nullptr);
        type(screen, "txtChasisNo", "MA3DEMO4101");
        type(screen, "txtOName", "KAVYA MURTHY");
        type(counter->txtFine1[0], QStringLiteral("200"));
        ASSERT_EQ(counter->txtFine1[0]->text(), "200") << shown().toStdString();
        typeDate(counter->txtDtPurchase, Main::serverDate().addDays(-30));
        fine = counter->txtFine1[0]->text();
    });
    EXPECT_EQ(fine, "200");
    ASSERT_EQ(messages.shown().size(), 1) << shown().toStdString();
    EXPECT_TRUE(messages.shown().first().text.startsWith(
        "The fine of 200 typed for NEW REGISTRATION differs from the fine of 0 that the Purchase Date "))
        << shown().toStdString();
}

} // namespace
