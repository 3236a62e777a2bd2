#include "DemoOfficeFixture.h"
#include "RegisterRecords.h"
#include "common/FeeUse.h"
#include "fees/forms/frmCanRcpt.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The demo office's car MA3DEMO4101 (inspection N4101) on the road of a new
// registration, every step through the writers the counters use: its fees,
// its road tax, the clerk's entry, the officer's approval and the print of
// its certificate. The administrator draws receipts from the book "AD".
class NewRegistrationCancelTest : public DemoOfficeTest
{
protected:
    void TearDown() override
    {
        rt::Clock::setFixed(TestDatabase::defaultNow());
        DemoOfficeTest::TearDown();
    }
    static QString today() { return rt::formatDate(rt::Clock::today()); }
    // Another day, begun and its counters opened as every morning.
    static void moveToDay(const QDate &day)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(11, 0)));
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
    }

    // The fees of the car at the new-vehicle counter, or paid at another office.
    QString payFee(const QStringList &otherOffice = {})
    {
        clsRegistration::NewVehicle v = newCarFees(
            QStringLiteral("N4101"), QStringLiteral("MA3DEMO4101"), QStringLiteral("KAVYA MURTHY"), today(),
            rt::formatDate(clsRegistration::registrationValidity(rt::Clock::today(), {}, 7)), gstrUserId);
        if (!otherOffice.isEmpty())
            for (int i = 0; i < 4; ++i)
                v.strOtherOffDtls[size_t(i)] = otherOffice.value(i);
        return reg.updateNewVehicle(v);
    }
    // A life-time road tax of the car under its current number, in cash, for
    // the thirty days the counter names from the day after its paid-up day.
    QString collectTax(const QString &number, double amount)
    {
        const QDate paid = TaxPaidUpTo::of(number);
        const QDate from = paid.isValid() ? paid.addDays(1) : rt::Clock::today();
        tax::CollectionLine line;
        line.regNo = number;
        line.purCd = 58;
        line.taxMode = QStringLiteral("L");
        line.fromDate = rt::formatDate(from);
        line.uptoDate = rt::formatDate(from.addDays(29));
        line.tax = amount;
        QString day = today();
        const QString answer = slab.UpdateRoadTax({tax::formatCollectionLine(line)}, day, gstrUserId,
                                                  QStringLiteral("C"), {}, {});
        return answer.startsWith(QLatin1String("Error")) ? answer : tax::parseReceiptList(answer).join(',');
    }
    // The clerk's entry of the new registration against its fee receipt, then
    // the officer's approval: the allotted number.
    QString enterAndApprove(const QString &feeReceipt)
    {
        // A fee paid at another office comes used from the counter.
        if (!FeeUse::isUsed(feeReceipt, 19, QStringLiteral("N4101")))
            FeeUse::useFee(feeReceipt, 19, QStringLiteral("N4101"));
        ApprovalQueue::queueTransaction(feeReceipt, QStringLiteral("N4101"), 19);
        ApprovalQueue::noteShownCase(feeReceipt, 19);
        const QString answer =
            reg.updateOwnerDetVerify(QStringLiteral("N4101"), feeReceipt, true, {}, gstrUserId, today());
        EXPECT_TRUE(answer.startsWith(QLatin1String("VerifySuccess-"))) << answer.toStdString();
        return answer.mid(14);
    }
    void cancel(const QString &number)
    {
        frmCanRcpt screen;
        screen.txtRcptNo->setText(number);
        screen.txtReason->setPlainText(QStringLiteral("WRONG VEHICLE"));
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.cmdCancel, Qt::LeftButton);
    }
    ui::ScriptedMessages messages;
    clsRegistration reg;
    ClsTaxSlab slab;
};

TEST_F(NewRegistrationCancelTest, TheTaxAnAllottedNumberStandsOnIsNotCancelled)
{
    ASSERT_EQ(payFee(), "AD1");
    ASSERT_EQ(collectTax(QStringLiteral("N4101"), 5000), "AD2");
    const QString number = enterAndApprove(QStringLiteral("AD1"));
    ASSERT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AD2' AND R_REG_NO = ?", {number}), 1);

    cancel(QStringLiteral("AD2"));
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.lastText(), "Number Already Generated!You Can't Cancel Receipt");
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Critical);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AD2'"), 1);

    // A later day's tax of the registered car is an ordinary collection.
    moveToDay(rt::Clock::today().addDays(40));
    ASSERT_EQ(collectTax(number, 700), "AD3");
    messages.clear();
    cancel(QStringLiteral("AD3"));
    EXPECT_EQ(messages.lastText(), "Receipt number AD3 has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {number}), 1);
}

TEST_F(NewRegistrationCancelTest, APrintedCertificateKeepsTheVehiclesOnlyTax)
{
    // Its tax taken before the approval, as the approval needs; registered
    // and its certificate printed the same day: the tax its number stands on
    // stays.
    ASSERT_EQ(payFee(), "AD1");
    ASSERT_EQ(collectTax(QStringLiteral("N4101"), 5000), "AD2");
    const QString number = enterAndApprove(QStringLiteral("AD1"));
    TestDatabase::grant(gstrUserId, QStringLiteral("mnuPrintNewRC"));
    ASSERT_EQ(reg.updtRCPrntDtls(number, 19, today(), gstrUserId, QStringLiteral("AD1")), "success");

    cancel(QStringLiteral("AD2"));
    EXPECT_EQ(messages.lastText(), "Number Already Generated!You Can't Cancel Receipt");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AD2'"), 1);

    // With a second tax row, taken a day later, the vehicle keeps a tax
    // whichever is cancelled.
    moveToDay(rt::Clock::today().addDays(1));
    ASSERT_EQ(collectTax(number, 300), "AD3");
    cancel(QStringLiteral("AD3"));
    EXPECT_EQ(messages.lastText(), "Receipt number AD3 has been cancelled.");
}

TEST_F(NewRegistrationCancelTest, AnApprovedRegistrationPaidElsewhereIsNotCancelled)
{
    ASSERT_EQ(payFee({QStringLiteral("MYSURU RTO"), QStringLiteral("600"), today(), QStringLiteral("MYS8")}),
              "MYS8");
    ASSERT_FALSE(collectTax(QStringLiteral("N4101"), 5000).startsWith(QLatin1String("Error")));
    const QString number = enterAndApprove(QStringLiteral("MYS8"));
    cancel(QStringLiteral("MYS8"));
    EXPECT_EQ(messages.lastText(),
              "Fitness for New Registration is Aproved, You can not Cancel this Receipt.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND RCPT_NO = 'MYS8'", {number}), 1);
}

} // namespace
