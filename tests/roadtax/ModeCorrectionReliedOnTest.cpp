// A correction of a vehicle's Tax Mode or Additional Tax Mode at "Change
// Registration Data" is taken only while nothing is owed, relying on the
// receipts that paid: such a receipt is not cancelled, nor moved to another
// vehicle, while the correction stands, for its days would be owed and
// asked by no counter. The refusal names the correction and its road (the
// mode corrected back), which lifts it. Judged by the order things were
// entered in, whichever workstation saves first.
//
// The vehicles of these tests come from another state with their tax
// cleared there up to 31-Mar-2024 (entered at "Backlog"): a car on yearly
// tax, and a goods carrier on quarterly tax with its additional tax. On
// 15-Jun-2024 the cashier collects at the road tax counter what each owes
// from 01-Apr-2024, and the administrator corrects the car's Tax Mode to
// "Exempted", the carrier's Additional Tax Mode to "Not Applicable".
#include "BacklogVehicles.h"
#include "CorrectionScreen.h"
#include "CounterWriters.h"
#include "DecisionRace.h"
#include "DemoOfficeFixture.h"
#include "RegisterRecords.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"
#include "fees/forms/frmCanRcpt.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/frmRoadTax.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace {

// One correction: the vehicle's kind, the box corrected with the value the
// correction gives and the value that takes it back, and the worker's action.
struct Correction
{
    const char *name;
    int vhClass;
    const char *category, *taxOpt, *ataxOpt, *ladenWeight, *validTo;
    const char *box, *to, *back;
    const char *action;
    const char *changed; // as the refusal names it
    const char *head;
};

const Correction kCorrections[] = {
    {"TaxMode", 7, "LMV", "Y", "N", "1600", "31-Dec-2038", "cboTaxOpt", "Exempted", "Yearly", "mode",
     "its Tax Mode from \"Yearly\" to \"Exempted\"", "road tax"},
    {"AdditionalTaxMode", 101, "LGV", "Q", "Y", "7000", "31-Dec-2024", "cboAddlTaxOpt", "Not Applicable",
     " Applicable", "additional", "its Additional Tax Mode from \"Applicable\" to \"Not Applicable\"",
     "additional tax"},
};

class ModeCorrectionReliedOnTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuCorrectTax"));
        TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuChgRegData"));
        gblnTaxCounterOpen = true;
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }

    // The vehicle of the correction, entered from the backlog, its tax from
    // 01-Apr-2024 collected at the counter: the receipt.
    // The vehicle of the kind the correction names, its tax cleared in the
    // other state to 31-Mar-2024.
    static BacklogVehicle vehicleOf(const Correction &c, const QString &number)
    {
        BacklogVehicle v;
        v.number = number;
        v.vhClass = c.vhClass;
        v.category = QLatin1String(c.category);
        v.taxOpt = QLatin1String(c.taxOpt);
        v.ataxOpt = QLatin1String(c.ataxOpt);
        v.ladenWeight = QLatin1String(c.ladenWeight);
        v.validTo = QLatin1String(c.validTo);
        v.paidUpTo = QDate(2024, 3, 31);
        return v;
    }
    QString paidAtTheCounter(const Correction &c, const QString &number)
    {
        enterFromTheBacklog(vehicleOf(c, number));
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        gstrUserId = QStringLiteral("CASHIER");
        frmRoadTax counter(nullptr, false);
        lookedUp(counter, number);
        EXPECT_EQ(counter.txtDateFm->text(), "01-Apr-2024") << messages.texts().join('|').toStdString();
        counter.btnSave_Click();
        const QString receipt =
            database->scalar("SELECT MAX(RECP_NO) FROM RD_TAX WHERE R_REG_NO = ?", {number}).toString();
        EXPECT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_FALSE(TaxPaidUpTo::owesOn(number, Main::serverDate().addDays(-1)));
        return receipt;
    }
    static void lookedUp(frmRoadTax &counter, const QString &number)
    {
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(number.left(6));
        counter.txtRegNo->setText(number.right(4));
        counter.validateControl(counter.txtRegNo);
    }
    // The administrator's correction of the box at "Change Registration
    // Data": what the screen told.
    static QString corrected(const QString &number, const char *box, const char *to)
    {
        return correctedAtTheScreen(number, [&](frmOwnDet &screen) {
            QComboBox *mode = screen.combo(QLatin1String(box));
            mode->setCurrentIndex(mode->findText(QLatin1String(to)));
            EXPECT_EQ(mode->currentText(), QLatin1String(to));
        });
    }
    // The cashier cancels the receipt at "Cancellations" > "Fee-Receipt":
    // what the screen told.
    static QString cancelledOnScreen(const QString &receipt)
    {
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::Yes);
        gstrUserId = QStringLiteral("CASHIER");
        frmCanRcpt screen;
        screen.show();
        QTest::keyClicks(screen.txtRcptNo, receipt);
        screen.txtReason->setPlainText(QStringLiteral("WRONG VEHICLE"));
        QTest::mouseClick(screen.cmdCancel, Qt::LeftButton);
        return messages.lastText();
    }
    qint64 lines(const QString &receipt)
    {
        return count("SELECT COUNT(*) FROM (SELECT RECP_NO FROM RD_TAX WHERE RECP_NO = ? UNION ALL SELECT "
                     "RECP_NO FROM ARD_TAX WHERE RECP_NO = ?)",
                     {receipt, receipt});
    }
    static QString refusal(const Correction &c, const QString &receipt, const QString &number, bool moved)
    {
        const QDate upto = c.vhClass == 7 ? QDate(2025, 3, 31) : QDate(2024, 6, 30);
        return QStringLiteral(
                   "Receipt No %1 paid the %2 of vehicle %3 from 01-Apr-2024 to %4, and after it "
                   "the vehicle was corrected at Registration > Administration > \"Change "
                   "Registration Data\" on 15-Jun-2024 (%5), relying on that payment: %6, those "
                   "days would be owed and asked by no counter. Correct the mode back there first; "
                   "then the receipt may be %7.")
            .arg(receipt, QLatin1String(c.head), number, rt::formatDate(upto), QLatin1String(c.changed),
                 moved ? QStringLiteral("moved to another vehicle") : QStringLiteral("cancelled"),
                 moved ? QStringLiteral("moved") : QStringLiteral("cancelled"));
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
};

// The correction after the payment: the cancellation at its screen and the
// move are refused naming it, nothing changed; the road walked (the mode
// corrected back), the receipt is cancelled and the counter asks its days
// again. Cancelled first, the correction is refused as owing.
TEST_F(ModeCorrectionReliedOnTest, AReceiptACorrectionOfTheModesReliedOnIsCancelledOnceItIsTakenBack)
{
    int n = 0;
    for (const Correction &c : kCorrections) {
        SCOPED_TRACE(c.name);
        const QString v = QStringLiteral("KA01HF57%1").arg(++n, 2, 10, QLatin1Char('0'));
        const QString other = QStringLiteral("KA01HF58%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString receipt = paidAtTheCounter(c, v);
        ASSERT_NO_FATAL_FAILURE(enterFromTheBacklog(vehicleOf(c, other)));

        EXPECT_TRUE(corrected(v, c.box, c.to).contains(QStringLiteral("%1 Updated.").arg(v)));
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(cancelledOnScreen(receipt), refusal(c, receipt, v, false));
        gstrUserId = QStringLiteral("CASHIER");
        EXPECT_EQ(ClsTaxSlab().CorrectTaxReceipt(receipt, other, "WRONG VEHICLE", "15-Jun-2024", "CASHIER"),
                  refusal(c, receipt, v, true));
        EXPECT_TRUE(TestDatabase::everyRow() == before);

        // The road named: the mode corrected back, then the cancellation.
        EXPECT_TRUE(corrected(v, c.box, c.back).contains(QStringLiteral("%1 Updated.").arg(v)));
        EXPECT_TRUE(cancelledOnScreen(receipt).endsWith(" has been cancelled."));
        EXPECT_EQ(lines(receipt), 0);
        EXPECT_TRUE(TaxPaidUpTo::owesOn(v, Main::serverDate().addDays(-1)));
        // Owing, the mode is not corrected again.
        const QString again = corrected(v, c.box, c.to);
        EXPECT_TRUE(again.contains(QStringLiteral("Collect it there first")) ||
                    again.contains(QStringLiteral("owes road tax for days before today")))
            << again.toStdString();
    }
}

// A correction an earlier release made, before it kept corrections in the
// order of entry: step 0156 reads it from the register's audit row the
// correction kept, and, like the receipt of that release, it is told by its
// day (one of the receipt's day taken to come after it).
TEST_F(ModeCorrectionReliedOnTest, ACorrectionAnEarlierReleaseMadeIsReadFromTheRegistersAuditRows)
{
    const Correction &c = kCorrections[0];
    const QString v = QStringLiteral("KA01HF5791");
    const QString receipt = paidAtTheCounter(c, v);
    EXPECT_TRUE(corrected(v, c.box, c.to).contains(QStringLiteral("%1 Updated.").arg(v)));
    // As that release left the office.
    database->exec("UPDATE TAX_CLEAR SET ENTRY_SEQ = NULL WHERE TCR_NO = ?", {receipt});
    database->exec("DROP TABLE TAX_OPT_CHANGE");
    for (const dbtexts::Migration &m : dbtexts::migrations())
        if (QLatin1String(m.name).startsWith(QLatin1String("0156_")))
            OfficeSchema::runMigration(gCnn, m);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TAX_OPT_CHANGE WHERE REGN_NO = ? AND OLD_TAX_OPT = 'Y' AND TAX_OPT = "
              "'E' AND ENTRY_SEQ IS NULL",
              {v}),
        1);
    EXPECT_EQ(cancelledOnScreen(receipt), refusal(c, receipt, v, false));
    // Run again, the step finds it in place.
    for (const dbtexts::Migration &m : dbtexts::migrations())
        if (QLatin1String(m.name).startsWith(QLatin1String("0156_")))
            OfficeSchema::runMigration(gCnn, m);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_OPT_CHANGE WHERE REGN_NO = ?", {v}), 1);
}

// Two workstations: the administrator's correction and the cashier's
// cancellation (or move) of the receipt, saved one after the other in
// both orders, and at once: never both stand.
TEST_F(ModeCorrectionReliedOnTest, AtTwoWorkstationsTheCorrectionAndTheCancellationNeverBothStand)
{
    const Correction &c = kCorrections[0];
    struct Round
    {
        const char *undo;                    // "cancel" or "move"
        std::optional<bool> correctionFirst; // none: released at once
    };
    const Round rounds[] = {{"cancel", true}, {"cancel", false}, {"move", true}, {"move", false},
                            {"cancel", {}},   {"cancel", {}},    {"move", {}},   {"move", {}}};
    int n = 0;
    struct Prepared
    {
        QString vehicle, other, receipt;
    };
    std::vector<Prepared> prepared;
    for ([[maybe_unused]] const Round &round : rounds) {
        ++n;
        Prepared p{QStringLiteral("KA01HF59%1").arg(n, 2, 10, QLatin1Char('0')),
                   QStringLiteral("KA01HF60%1").arg(n, 2, 10, QLatin1Char('0')),
                   {}};
        p.receipt = paidAtTheCounter(c, p.vehicle);
        ASSERT_NO_FATAL_FAILURE(enterFromTheBacklog(vehicleOf(c, p.other)));
        prepared.push_back(p);
    }
    gCnn.close(); // the workers are the only users of the file
    QList<QStringList> answers;
    for (std::size_t i = 0; i < std::size(rounds); ++i) {
        const Prepared &p = prepared[i];
        const QString undo = QLatin1String(rounds[i].undo);
        const WorkerCall correction{QStringLiteral("ADMIN"), {QStringLiteral("mode"), p.vehicle, p.receipt}};
        const WorkerCall cancellation{QStringLiteral("CASHIER"),
                                      {undo, undo == QLatin1String("move") ? p.other : p.vehicle, p.receipt}};
        if (!rounds[i].correctionFirst) {
            answers << saveAtOnce("qv_taxmode_worker", database->path(), {correction, cancellation});
        } else if (*rounds[i].correctionFirst) {
            const QStringList first = saveAtOnce("qv_taxmode_worker", database->path(), {correction});
            const QStringList second = saveAtOnce("qv_taxmode_worker", database->path(), {cancellation});
            answers << (first + second);
        } else {
            const QStringList first = saveAtOnce("qv_taxmode_worker", database->path(), {cancellation});
            const QStringList second = saveAtOnce("qv_taxmode_worker", database->path(), {correction});
            answers << (second + first);
        }
    }
    gCnn.open(database->connectionString(), {}, {});
    for (std::size_t i = 0; i < std::size(rounds); ++i) {
        SCOPED_TRACE(i);
        const Prepared &p = prepared[i];
        ASSERT_EQ(answers[int(i)].size(), 2);
        const bool corrected = answers[int(i)][0] == QLatin1String("success");
        const bool undone = answers[int(i)][1] == QLatin1String("success");
        EXPECT_NE(corrected, undone) << answers[int(i)].join('|').toStdString();
        const QString mode =
            database->scalar("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {p.vehicle}).toString();
        EXPECT_EQ(mode, corrected ? "E" : "Y");
        EXPECT_EQ(
            lines(p.receipt) == 0 ||
                database->scalar("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ?", {p.receipt}).toString() ==
                    p.other,
            undone);
        if (rounds[i].correctionFirst.value_or(corrected))
            EXPECT_EQ(
                answers[int(i)].join(QLatin1Char('|')),
                QStringLiteral("success|") +
                    refusal(c, p.receipt, p.vehicle, QLatin1String(rounds[i].undo) == QLatin1String("move")));
        else
            EXPECT_TRUE(answers[int(i)][0].contains("owes road tax for days before today"))
                << answers[int(i)][0].toStdString();
    }
}

// An approval the officer gives only while the vehicle's road tax is clear
// relies on the receipt that cleared it, as a correction of the modes does.
// A NOC (the vehicle leaves the office with it, its tax read paid: no
// counter would ask a year handed back) and a change of address, each
// approved on 15-Jun-2024 after the car's year was collected: the receipt's
// cancellation at its screen and its move are refused naming the approval,
// nothing changed. The other order: the receipt cancelled after the entry,
// the approval's gate refuses it as the tax is not clear, naming the
// counter.
using ApprovalReliedOnTest = ModeCorrectionReliedOnTest;

TEST_F(ApprovalReliedOnTest, AReceiptAnApprovalGivenWhileTheTaxIsClearReadPaidStays)
{
    using Writer = std::function<QString(const QString &, const QString &, bool)>;
    const QString day = QStringLiteral("15-Jun-2024");
    const struct
    {
        const char *name;
        int purCd;
        QList<QPair<int, double>> fees;
        Writer writer;
    } approvals[] = {
        {"NOC",
         1,
         {{1, 100}},
         [&](const QString &r, const QString &v, bool decide) {
             const QStringList noc{"RTO MYSORE", "31-Mar-2025", "TYPED9", "NCRB1",
                                   "DSP7",       "10-Jun-2024", "",       "KA"};
             return clsRegistration().updateNOC(r, v, noc, gstrUserId, day, decide, decide ? "Y" : QString(),
                                                {}, !decide);
         }},
        {"Change of Address",
         54,
         {{54, 200}, {99, 50}},
         [&](const QString &r, const QString &v, bool decide) {
             return clsRegistration().UpdateChangeOfAddress(
                 r, v, addressChangedTo(QStringLiteral("14 LAKE ROAD")), gstrUserId, day, decide,
                 decide ? "Y" : QString(), {}, !decide);
         }},
    };
    const auto entered = [](const Writer &writer, const QString &fee, const QString &v) {
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuRegTrans"));
        gstrUserId = QStringLiteral("CLERK");
        return writer(fee, v, false);
    };
    const auto approved = [](const Writer &writer, const QString &fee, int purCd, const QString &v) {
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(fee, purCd);
        return writer(fee, v, true);
    };
    int n = 0;
    for (const auto &a : approvals) {
        SCOPED_TRACE(a.name);
        const QString v = QStringLiteral("KA01HF61%1").arg(++n, 2, 10, QLatin1Char('0'));
        const QString other = QStringLiteral("KA01HF62%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString receipt = paidAtTheCounter(kCorrections[0], v);
        ASSERT_NO_FATAL_FAILURE(enterFromTheBacklog(vehicleOf(kCorrections[0], other)));
        const QString fee = payFees(v, a.fees, QStringLiteral("CASHIER"), day);
        ASSERT_EQ(entered(a.writer, fee, v), "success");
        ASSERT_EQ(approved(a.writer, fee, a.purCd, v), "VerifySuccess");

        const QString refused = QStringLiteral(
            "Receipt No %1 paid the road tax of vehicle %2 from 01-Apr-2024 to 31-Mar-2025, and "
            "after it %3 (receipt %4) was approved by OFFICER on 15-Jun-2024, an approval given "
            "only while the vehicle's tax is clear, relying on that payment: %5, those days would "
            "be owed though the approval read them paid. A decided approval is not undone, so the "
            "receipt is not %6 while it stands; the office must correct it by other means.");
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(cancelledOnScreen(receipt),
                  refused.arg(receipt, v, QLatin1String(a.name), fee, QStringLiteral("cancelled"),
                              QStringLiteral("cancelled")));
        gstrUserId = QStringLiteral("CASHIER");
        EXPECT_EQ(ClsTaxSlab().CorrectTaxReceipt(receipt, other, "WRONG VEHICLE", day, "CASHIER"),
                  refused.arg(receipt, v, QLatin1String(a.name), fee,
                              QStringLiteral("moved to another vehicle"), QStringLiteral("moved")));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
        EXPECT_EQ(lines(receipt), 1);

        // The other order, on a third car: entered, the receipt cancelled,
        // the approval's gate refuses it as the tax is owed.
        const QString third = QStringLiteral("KA01HF63%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString paid = paidAtTheCounter(kCorrections[0], third);
        const QString thirdFee = payFees(third, a.fees, QStringLiteral("CASHIER"), day);
        ASSERT_EQ(entered(a.writer, thirdFee, third), "success");
        EXPECT_TRUE(cancelledOnScreen(paid).endsWith(" has been cancelled."));
        const GateAnswer gate = Main::chkTransactionAllowed(third, clsCheck(), false, true, false, false,
                                                            true, true, Main::taxWaits(a.purCd).approval);
        EXPECT_FALSE(gate.allowed);
        EXPECT_TRUE(
            gate.message.contains(QStringLiteral("Tax is not clear: its road tax is paid up to 31-Mar-2024")))
            << gate.message.toStdString();
    }
}

} // namespace
