#pragma once

// The desks a fitness fee passes on the demo office, each worked through its
// menu and screen as its user works it: the inspector's test of a new taxi
// by its chassis, the cashier's fitness fee at either counter, the clerk's
// entry of a test against its receipt, the officer's approval from his list.
// Each logs its user in and off again.

#include "DemoRoad.h"

#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "fitness/forms/frmFitCommercial.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"

#include <QLabel>
#include <QPlainTextEdit>

class FitnessDesks : public DemoRoad
{
protected:
    // The cashier records the fitness fee of the car paid at the office
    // under the number, the day before (600).
    void recordFitnessFeeOf(const QString &car, const QString &office, const QString &number)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        clsRegistrationFees::ManualPosting p;
        p.strVehNo = car;
        p.strOthOffRcptNo = number;
        p.strOthOffRcptDt = rt::formatDate(rt::Clock::today().addDays(-1));
        p.strOthOffname = office;
        p.strUserName = QStringLiteral("CASHIER");
        p.strOpDate = rt::formatDate(rt::Clock::today());
        p.lines.intFeeCodes[0] = FitnessFees::kFitnessFee;
        p.lines.dblFees[0] = 600;
        EXPECT_EQ(clsRegistrationFees().updateManualAccount(p), "success");
        logOff();
    }
    // What a fee counter showed for its fitness line and took.
    struct FeeTaken
    {
        QStringList heads; // the fitness heads the lines offered ("011", "000")
        QString fee, fine; // of the fitness line
        qint64 total = 0;  // the grand total shown
        QString receipt;   // empty when nothing was taken
        QStringList told;  // what the screen said
    };

    static QStringList fitnessHeads(const QComboBox *line)
    {
        QStringList heads;
        for (int i = 1; i < line->count(); ++i)
            if (const QString code = line->itemText(i).right(3);
                code == QLatin1String("000") || code == QLatin1String("011"))
                heads << code;
        return heads;
    }

    // The clerk, as the inspector, passes a new motor cab at the showroom,
    // typed after its chassis, on the clock's day.
    void inspectNewTaxi(const QString &chassis)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        EXPECT_EQ(work(QStringLiteral("mnuComVehFitDtl"),
                       [&chassis](QWidget *screen) {
                           type(screen, "txtChasisNo", chassis);
                           pick(screen, "cboVhClass", "MOTOR CAB");
                           type(screen, "txtEngNo", "EN" + chassis.right(6));
                           pick(screen, "cboOfficer", "001: S KUMAR");
                           pick(screen, "cboBodyType", "SAL");
                           pick(screen, "cboFuel", "PETROL");
                           pick(screen, "cboNorms", "BHARAT STAGE III");
                           typeAll(screen, {{"txtSeatCap", "5"},
                                            {"txtUnladenWt", "1100"},
                                            {"txtLadenWt", "1550"},
                                            {"txtManufYr", "2024"},
                                            {"txtNoCyl", "4"},
                                            {"txtCC", "1197"},
                                            {"txtWheelbase", "2430"},
                                            {"txtColor", "YELLOW"},
                                            {"txtFitnessTestTime", "10:00 AM"}});
                           pick(screen, "cboResult", "PASS");
                           click(screen, "cmdSave");
                       }),
                  QStringList{"frmFitCommercial"});
        EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
            << shown().toStdString();
        logOff();
    }

    // The cashier at "Fee - New Vehicle": the inspected chassis, its owner
    // and purchase, the fitness fee beside its registration when `fitness`.
    FeeTaken takeNewVehicleFees(const QString &chassis, bool fitness)
    {
        FeeTaken taken;
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // The total amount to be paid is ... Do you want to save?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        choose(QStringLiteral("mnuNewReg"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee1 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtChasisNo", chassis);
            type(screen, "txtOName", "RAVI CABS");
            typeDate(screen, "txtDtPurchase", rt::Clock::today().addDays(-1));
            // The first line free for a head of the cashier's choice.
            std::size_t free = 1;
            while (free + 1 < fee->cboFee1.size() &&
                   !(fee->cboFee1[free]->isEnabled() && fee->cboFee1[free]->currentText().isEmpty()))
                ++free;
            taken.heads = fitnessHeads(fee->cboFee1[free]);
            if (fitness) {
                ASSERT_TRUE(pick(fee->cboFee1[free], QStringLiteral("FITNESS "))) << shown().toStdString();
                taken.fee = fee->txtFeeAmt1[free]->text();
                taken.fine = fee->txtFine1[free]->text();
            }
            taken.total = fee->txtGrTot->text().toLongLong();
            click(screen, "cmdSave");
            taken.receipt = fee->lblRcptNo->text().section(QLatin1Char(' '), -1);
        });
        taken.told = messages.texts();
        logOff();
        return taken;
    }

    // The clerk enters the registration of a new taxi paid by the receipt
    // (inspected under the number given), with what only he takes down of
    // it; the cashier collects its road tax.
    void enterNewTaxiAndCollectItsTax(const QString &receipt, const QString &inspected)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        work(QStringLiteral("mnuOwnDetails"), [&receipt](QWidget *screen) {
            typeIn(screen, "cboRcptNo", receipt);
            takeDownNewTaxi(screen);
            pick(screen, "cboTaxOpt", "Y");
            click(screen, "cmdSave");
        });
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + receipt))
            << shown().toStdString();
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // the collection
        messages.answer(ui::Answer::Yes); // the paper is set
        work(QStringLiteral("mnuTaxCalc"), [&receipt](QWidget *screen) {
            type(screen, "txtReceiptNo", receipt);
            click(screen, "btnSave");
        });
        EXPECT_FALSE(value("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ?", {inspected}).isNull())
            << shown().toStdString();
        logOff();
    }

    // What only the clerk takes down of a new taxi at its registration
    // entry: its owner's particulars beyond the name the cashier took, the
    // office it reports to, its maker, model, dealer and price.
    static void takeDownNewTaxi(QWidget *screen)
    {
        typeAll(screen, {{"txtOFatherName", "R NAIK"},
                         {"txtAdd1", "4 STATION ROAD"},
                         {"txtCity", "BENGALURU"},
                         {"txtPinCode", "560009"},
                         {"txtPAdd1", "4 STATION ROAD"},
                         {"txtPCity", "BENGALURU"},
                         {"txtPPin", "560009"},
                         {"txtMobileNo", "9845000052"}});
        typeIn(screen, "cboReportRTO", "RTO BENGALURU");
        pick(screen, "cboManufacturer", "MARUTI SUZUKI");
        typeIn(screen, "cboModel", "DZIRE TOUR");
        pick(screen, "cboDealer", "CITY MOTORS");
        type(screen, "txtSaleAmt", "650000");
    }

    // The officer approves the new registration of the receipt from his
    // list: answers the number allotted to the chassis (empty when none).
    QString approveNewTaxi(const QString &receipt, const QString &chassis, const QString &inspected)
    {
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"), {[&receipt](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [](QWidget *screen) {
                                                  click(screen, "optVerified");
                                                  click(screen, "cmdSave");
                                              }});
        logOff();
        return value("SELECT REGN_NO FROM OWNER WHERE CHASI_NO = ? AND REGN_NO <> ?", {chassis, inspected})
            .toString();
    }

    // The cashier at "Fee - Registered Vehicles": the vehicle looked up, its
    // FITNESS FEE chosen and, when the line stands, saved; with the fine
    // typed over the one proposed when one is given (the fee and fine
    // answered are those the line proposed).
    // The cashier's "Fee - Registered Vehicles" with the vehicle looked up
    // and its first line given the FITNESS FEE, priced as the screen prices
    // it: "fee+fine" as the line shows them.
    static QString pickFitnessFee(frmFee2 *fee, const QString &series, const QString &number)
    {
        type(fee, "txtVehNo", series);
        type(fee, "txtVehNONum", number);
        pick(fee->cboFee1[0], QStringLiteral("FITNESS FEE "));
        return fee->txtFeeAmt1[0]->text() + "+" + fee->txtFine1[0]->text();
    }
    FeeTaken takeFitnessFee(const QString &series, const QString &number, const QString &fineTyped = {})
    {
        FeeTaken taken;
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtVehNo", series);
            type(screen, "txtVehNONum", number);
            taken.heads = fitnessHeads(fee->cboFee1[0]);
            if (!taken.heads.contains(QStringLiteral("000")))
                return;
            pick(fee->cboFee1[0], QStringLiteral("FITNESS FEE "));
            if (fee->cboFee1[0]->currentText().isEmpty())
                return; // refused: the line is let go
            taken.fee = fee->txtFeeAmt1[0]->text();
            taken.fine = fee->txtFine1[0]->text();
            taken.total = fee->txtGrTot->text().toLongLong();
            if (!fineTyped.isEmpty())
                type(fee->txtFine1[0], fineTyped);
            click(screen, "cmdSave");
            taken.receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
        });
        taken.told = messages.texts();
        logOff();
        return taken;
    }

    // What the entry screen showed of the test when the receipt was looked
    // up, before the clerk typed anything.
    struct ShownTest
    {
        QString result, remarks, officer;
        int ticked = 0; // check items ticked
    };

    // The clerk enters the test of a registered vehicle against its fee
    // receipt at "Transport - Fitness Data Entry": passed or failed, with
    // its remarks, made on the day given (else on the day the screen
    // proposes, the fee's). What the screen said; what it showed first, and
    // the remarks it kept after Save, when asked.
    QStringList enterTest(const QString &receipt, bool passed, const QString &remarks = {},
                          ShownTest *shownFirst = nullptr, const QDate &testedOn = {},
                          QString *remarksAfterSave = nullptr)
    {
        EXPECT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        work(QStringLiteral("mnuComVehFitDtl"), [&](QWidget *screen) {
            type(screen, "txtRcptNo", receipt);
            if (!messages.texts().isEmpty())
                return; // the receipt was refused
            if (shownFirst) {
                shownFirst->result = child<QComboBox>(screen, "cboResult")->currentText();
                shownFirst->remarks = child<QPlainTextEdit>(screen, "txtRemarks")->toPlainText();
                shownFirst->officer = child<QComboBox>(screen, "cboOfficer")->currentText();
                if (auto *entry = qobject_cast<frmFitCommercial *>(screen))
                    for (const QCheckBox *item : entry->checkItems)
                        shownFirst->ticked += item->isChecked() ? 1 : 0;
            }
            if (!remarks.isEmpty()) {
                auto *box = child<QPlainTextEdit>(screen, "txtRemarks");
                box->clear();
                QTest::mouseClick(box->viewport(), Qt::LeftButton);
                QTest::keyClicks(box, remarks);
            }
            if (testedOn.isValid())
                typeDate(screen, "txtFitDate", testedOn);
            pick(screen, "cboOfficer", "001: S KUMAR");
            type(screen, "txtFitnessTestTime", "11:00 AM");
            if (child<QComboBox>(screen, "cboNorms")->currentIndex() < 0)
                pick(screen, "cboNorms", "BHARAT STAGE III");
            // A failed test leaves check items unticked, as the screen starts them.
            pick(screen, "cboResult", passed ? "PASS" : "FAIL");
            click(screen, "cmdSave");
            if (remarksAfterSave)
                *remarksAfterSave = child<QPlainTextEdit>(screen, "txtRemarks")->toPlainText();
        });
        const QStringList told = messages.texts();
        logOff();
        return told;
    }

    // The administrator's "Dispose/Reject Receipt" of the receipt: the
    // purposes its dispose form lists as disposable and as kept; with a
    // reason, every disposable one ticked and disposed of. What he was told.
    struct Disposal
    {
        QList<int> disposable, kept;
        QStringList told;
    };
    Disposal disposeOf(const QString &receipt, const QString &reason = {})
    {
        Disposal d;
        EXPECT_TRUE(logIn(QStringLiteral("ADMIN")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // sure to dispose of them
        const auto purposes = [](const QTreeWidget *list) {
            QList<int> codes;
            for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                codes << list->topLevelItem(i)->text(5).toInt();
            return codes;
        };
        work(QStringLiteral("mnuDisposeRcpt"),
             {[&receipt](QWidget *screen) {
                  type(screen, "txtRcptNo", receipt);
                  click(screen, "cmdReject");
              },
              [&](QWidget *dispose) {
                  auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                  d.disposable = purposes(list);
                  d.kept = purposes(child<QTreeWidget>(dispose, "lstRcptNotReject"));
                  if (reason.isEmpty())
                      return;
                  for (int i = 0; i < list->topLevelItemCount(); ++i)
                      tickRow(list, i);
                  auto *why = child<QPlainTextEdit>(dispose, "txtRejectReason");
                  QTest::mouseClick(why->viewport(), Qt::LeftButton);
                  QTest::keyClicks(why, reason);
                  click(dispose, "cmdReject");
              }});
        d.told = messages.texts();
        logOff();
        return d;
    }

    // The officer types the receipt into "Approval" > "Registration/Tax/
    // Fitness" and approves the test that opens. A penalty asked is answered
    // as given (paid: "Yes"), and what the dialog showed is kept. What he
    // was told.
    struct PenaltyAsked
    {
        QString account, pending;
    };
    QStringList approveTest(const QString &receipt, bool answerPaid = true, PenaltyAsked *asked = nullptr)
    {
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        const auto approve = [](QWidget *screen) {
            click(screen, "optVerified");
            click(screen, "cmdSave");
        };
        const auto penalty = [&approve, answerPaid, asked](QWidget *dialog) {
            if (dialog->objectName() != QLatin1String("frmFitYesNo"))
                return approve(dialog);
            if (asked)
                *asked = {child<QLabel>(dialog, "Label2")->text(),
                          child<QLineEdit>(dialog, "txtPenaltyPending")->text()};
            tick(dialog, answerPaid ? "chkYes" : "chkNo");
            click(dialog, "cmdOk");
        };
        work(QStringLiteral("mnuGrntAprov"),
             {[&receipt](QWidget *list) { type(list, "txtRcptNo", receipt); }, penalty, approve});
        const QStringList told = messages.texts();
        logOff();
        return told;
    }
};
