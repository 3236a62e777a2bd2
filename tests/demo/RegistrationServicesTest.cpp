// "Registration services and their approval": the clerk enters the
// transfer (E4401) and the change of address (E4402) of KA01AB4401, the
// addition (E4403) and the termination (E4404) of a hypothecation of
// KA01AB4402; the officer decides each from the approval list, and the
// register shows what each changed.
#include "CounterFees.h"
#include "DemoRoad.h"

#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/ReceiptNumber.h"
#include "fitness/clsFitness.h"
#include "permits/clsPermit1.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/frmRoadTax.h"
#include "shell/ShellState.h"
#include "taxengine/TaxArithmetic.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <cmath>
#include <vector>

class RegistrationServices : public DemoRoad
{
protected:
    // The logged-in administrator disposes of the lines of the vehicle listed
    // under the number at "Dispose/Reject Receipt" (every line listed, for
    // no vehicle named), answering Yes: how many lines the screen listed.
    int disposeLineOf(const QString &number, const QString &vehicle)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        int listed = 0;
        work(QStringLiteral("mnuDisposeRcpt"),
             {[&number](QWidget *screen) {
                  type(screen, "txtRcptNo", number);
                  click(screen, "cmdReject");
              },
              [&](QWidget *dispose) {
                  auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                  ASSERT_NE(list, nullptr);
                  listed = list->topLevelItemCount();
                  for (int i = 0; i < listed; ++i)
                      if (vehicle.isEmpty() || list->topLevelItem(i)->text(1).contains(vehicle))
                          tickRow(list, i);
                  auto *why = child<QPlainTextEdit>(dispose, "txtRejectReason");
                  QTest::mouseClick(why->viewport(), Qt::LeftButton);
                  QTest::keyClicks(why, "PAID IN ERROR");
                  click(dispose, "cmdReject");
              }});
        return listed;
    }
    // The logged-in officer cancels the receipt at "Receipt Cancellation", answering Yes.
    void cancelOnScreen(const QString &receipt)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes); // Click Yes if you want to Cancel this Receipt?
        choose(QStringLiteral("mnuRcptCancel"), [&receipt](QWidget *screen) {
            type(screen, "txtRcptNo", receipt);
            auto *reason = child<QPlainTextEdit>(screen, "txtReason");
            QTest::mouseClick(reason->viewport(), Qt::LeftButton);
            QTest::keyClicks(reason, QStringLiteral("WRONG HEAD"));
            click(screen, "cmdCancel");
        });
    }
    // As the fee counter records a payment made elsewhere (the cashier logged in).
    static void recordElsewhere(const QString &vehicle, const QString &number, int purpose, double amount,
                                const QDate &paidOn)
    {
        clsRegistrationFees::ManualPosting paid;
        paid.strVehNo = vehicle;
        paid.strOthOffRcptNo = number;
        paid.strOthOffRcptDt = rt::formatDate(paidOn);
        paid.strOthOffname = QStringLiteral("RTO HASSAN");
        paid.strUserName = QStringLiteral("CASHIER");
        paid.strOpDate = rt::formatDate(rt::Clock::today());
        paid.lines.intFeeCodes[0] = purpose;
        paid.lines.dblFees[0] = amount;
        ASSERT_EQ(clsRegistrationFees().updateManualAccount(paid), "success");
    }
    // The logged-in cashier takes KA01MA<digits>'s transfer at "Fee -
    // Registered Vehicles" on the sale date, the fine set when one is given
    // (the box takes whole rupees from the keys: a fine with paise is set as
    // the line holds it): the receipt (empty when none was issued), and the
    // fee and fine the line proposed.
    QString takeTransferFee(const QString &digits, const QDate &sold, const QString &fine, QString &proposed)
    {
        QString receipt;
        messages.clear();
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtVehNo", QStringLiteral("KA01MA"));
            type(screen, "txtVehNONum", digits);
            ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")))
                << shown().toStdString();
            typeDate(fee->txtSaleDt, sold);
            proposed = fee->txtFeeAmt1[0]->text() + "+" + fee->txtFine1[0]->text();
            if (!fine.isEmpty())
                fee->txtFine1[0]->setText(fine);
            messages.answer(ui::Answer::Yes); // Enter the name of the person TRANSFERRED to ...
            messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
            messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
            click(screen, "cmdSave");
            receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
        });
        return receipt;
    }
    // The clerk's transfer panel: ASHOK HEGDE buys the vehicle (the sale date
    // left as the screen proposes it).
    static void transferPanel(QWidget *s)
    {
        pick(s, "cboTransaction", "Transfer of Ownership");
        transferFields(s);
    }
    // The cashier chooses the renewal of KA01MA<digits> at "Fee - Registered
    // Vehicles": whether the counter refused it with a message holding told.
    bool renewalRefused(const QString &digits, const QString &told)
    {
        messages.clear();
        bool taken = true;
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtVehNo", QStringLiteral("KA01MA"));
            type(screen, "txtVehNONum", digits);
            taken = pick(fee->cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION"));
        });
        EXPECT_TRUE(shown().contains(told)) << shown().toStdString();
        return !taken && shown().contains(told);
    }
    // The cashier collects the road tax of KA01MA<digits> at the counter, from
    // the day after the one it is paid up to (paidUpto): answers the day the
    // collection pays it up to, as the ledger clears it.
    QDate collectRoadTax(const QString &digits, const QDate &paidUpto)
    {
        const QString vehicle = QStringLiteral("KA01MA") + digits;
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        qint64 asked = 0;
        QString receipt;
        atTheTaxCounter(QStringLiteral("KA01MA"), digits, [&](frmRoadTax *tax) {
            EXPECT_EQ(tax->cboTaxMode->currentText(), "Yearly") << shown().toStdString();
            EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(paidUpto.addDays(1)));
            asked = tax->txtTotal[0]->text().toLongLong();
            EXPECT_GT(asked, 0) << shown().toStdString();
            receipt = collectInCash(tax);
        });
        EXPECT_FALSE(receipt.isEmpty()) << shown().toStdString();
        // The road tax the counter showed is the road tax the ledger holds.
        EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {receipt}), asked);
        logOff();
        return value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ?", {vehicle}).toDate();
    }
    // What the road tax counter asks of a vehicle the cashier types in
    // ("Registration No"), and the receipt its Save in cash prints.
    struct AskedTax
    {
        QString mode;
        QString from;
        qint64 fine = -1;
        qint64 total = 0;
        QString receipt;
    };
    AskedTax collectTax(const QString &series, const QString &digits)
    {
        AskedTax asked;
        messages.clear();
        atTheTaxCounter(series, digits, [&](frmRoadTax *tax) {
            asked.mode = tax->cboTaxMode->currentText();
            asked.from = tax->txtDateFm->text();
            asked.fine = tax->txtFine[0]->text().toLongLong();
            asked.total = tax->txtTotal[0]->text().toLongLong();
            asked.receipt = collectInCash(tax);
        });
        return asked;
    }
    // The logged-in officer clears the demo carrier KA01TX2002's exemption
    // to end on the day given, at "Tax Exemption Clearance".
    void carrierClearedTo(const QDate &end)
    {
        choose(QStringLiteral("mnuTaxClearance"), [&](QWidget *s) {
            type(s, "txtRegNoPrefix", "KA01TX");
            type(s, "txtRegNo", "2002");
            typeDate(s, "txtExempTo", end);
            typeDate(s, "txtPermDate1", made);
            type(s, "txtClearedBy", "RTO");
            click(s, "cmdSave");
        });
    }
    // By hand, the freed days of the demo carrier KA01TX2002 (calendar
    // quarters from exemptedFrom, at rate a quarter), 01 May of its financial
    // year to the day before the office was made: each quarter's tax less
    // the share of its days outside them (rounded up, as an exemption's
    // share is), fined from its first day owed as the office's penalty rule
    // fines a quarter: none within 30 days, then 2 % a month (the months
    // counted from the day after those 30 days, the month begun counted) up
    // to three months, 3 % a month up to a year (at most half), then half;
    // none while the office is closed from 25 Dec to 1 Jan. Sets tax;
    // answers the fine on the day the office was made.
    qint64 carriersFreedDays(qint64 rate, const QDate &exemptedFrom, qint64 &tax) const
    {
        const QDate firstOwed(exemptedFrom.year(), 5, 1), lastOwed = made.addDays(-1);
        const bool closed =
            (made.month() == 12 && made.day() >= 25) || (made.month() == 1 && made.day() == 1);
        double fine = 0;
        tax = 0;
        for (QDate quarter = exemptedFrom; quarter <= lastOwed; quarter = rt::addMonths(quarter, 3)) {
            const QDate end = rt::addMonths(quarter, 3).addDays(-1);
            const QDate from = std::max(quarter, firstOwed), to = std::min(end, lastOwed);
            if (from > to)
                continue;
            const qint64 days = quarter.daysTo(end) + 1;
            const qint64 outside = days - (from.daysTo(to) + 1);
            const qint64 owed = rate - qint64(std::ceil(double(rate * outside) / double(days)));
            tax += owed;
            const QDate late = from.addDays(30);
            if (closed || made < late)
                continue;
            const qint64 months = rt::monthsBetween(late, made) + (made > late ? 1 : 0);
            const double percent = months <= 3    ? 2.0 * double(months)
                                   : months <= 12 ? std::min(3.0 * double(months), 50.0)
                                                  : 50;
            fine += double(owed) * percent / 100;
        }
        return qint64(rt::roundHalfEven(fine));
    }
    // The vehicles of the series the advance search lists as tax defaulters
    // (as ADMIN, logged in).
    QStringList defaultersOf(const QString &series)
    {
        QStringList defaulters;
        messages.clear();
        work(QStringLiteral("mnuAdvSearch"), [&](QWidget *screen) {
            type(screen, "txtRegNoPrefix", series);
            tick(screen, "chkTaxDefaulters");
            click(screen, "cmdSearch");
            auto *found = child<QTreeWidget>(screen, "lstSearchCases");
            for (int i = 0; found && i < found->topLevelItemCount(); ++i)
                defaulters << found->topLevelItem(i)->text(1).simplified().remove(QLatin1Char(' '));
        });
        return defaulters;
    }
    // The clerk's certificate ("RC") of a service's receipt from "Print" >
    // "Certificates" > "R.C. /Tax Card": its text, empty when none printed.
    QString certificateOf(const QString &receipt)
    {
        messages.clear();
        const qsizetype before = capture->jobs().size();
        work(QStringLiteral("mnuPrintNewRC"), [&](QWidget *print) {
            type(print, "txtRegNo", receipt);
            if (pick(print, "cboTransaction", "RC  "))
                click(print, "cmdPrint");
        });
        return capture->jobs().size() > before ? printed(QStringLiteral("rptRCPrint")).simplified()
                                               : QString();
    }
    // The clerk's entry at "Cancellation of RC" of the surrender (with its
    // application for a tax exemption), or of the release, of a vehicle
    // against its fee receipt, the mode chosen by its option.
    void recordAt(const QString &vehicle, const char *option, const QString &receipt, bool surrender)
    {
        messages.clear();
        EXPECT_EQ(choose(QStringLiteral("mnuRcSurCan"),
                         [&](QWidget *s) {
                             tick(s, QLatin1String(option));
                             type(s, "txtRecpNo", receipt);
                             EXPECT_EQ(child<QLineEdit>(s, "txtVehNo")->text(), vehicle)
                                 << shown().toStdString();
                             auto *reason = child<QPlainTextEdit>(s, "txtReason");
                             QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                             QTest::keyClicks(reason, surrender ? "OFF THE ROAD" : "BACK ON THE ROAD");
                             typeAll(s, {{"txtApprovedBy", "RTO"}, {"txtCancelAuth", "DTO"}});
                             if (surrender) {
                                 tick(s, "chkRC");
                                 type(s, "txtRCSNo", "RC" + vehicle.right(4));
                                 tick(s, "chkTaxExem");
                             }
                             messages.answer(ui::Answer::Yes);
                             click(s, "cmdSave");
                         }),
                  QStringList{"frmRCSurrCancel"});
    }
    // The clerk enters KA01MA0915 at "Backlog" > "Registration": a car
    // registered on the day given, before the office kept its register here,
    // valid up to validUpto, on yearly tax paid up to taxPaidUpto (a
    // registration date after today is typed first, and refused); the officer
    // approves it at "Approval" > "Registration Backlog". Answers what the
    // clerk was told of the date refused.
    QString registerBacklogCar(const QDate &registered, const QDate &validUpto, const QDate &taxPaidUpto)
    {
        EXPECT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        QString refusedDate;
        EXPECT_EQ(work(QStringLiteral("mnuRegBacklog"),
                       [&](QWidget *s) {
                           type(s, "txtRegNoPrefix", "KA01MA");
                           type(s, "txtRegNo", "0915");
                           ASSERT_TRUE(shown().isEmpty()) << shown().toStdString();
                           pickFirst(s, "cboOwCode");
                           typeAll(s, {{"txtOName", "SHANKAR GOWDA"},
                                       {"txtOFatherName", "B GOWDA"},
                                       {"txtAdd1", "11 TANK ROAD"},
                                       {"txtCity", "BENGALURU"},
                                       {"txtPinCode", "560017"},
                                       {"txtPAdd1", "11 TANK ROAD"},
                                       {"txtPCity", "BENGALURU"},
                                       {"txtPPin", "560017"},
                                       {"txtMobileNo", "9845000915"},
                                       {"txtOwnrshipSrl", "1"}});
                           // The office it reports to, chosen with the keyboard.
                           if (auto *office = child<QComboBox>(s, "cboReportRTO")) {
                               office->setFocus();
                               QTest::keyClick(office, Qt::Key_Down);
                               EXPECT_GE(office->currentIndex(), 0);
                           }
                           pickFirst(s, "cboRegnType");
                           pickEnding(s, "cboVhClass", "007");
                           pickFirst(s, "cboCatg");
                           pickFirst(s, "cboBodyType");
                           pickFirst(s, "cboNorms");
                           pickFirst(s, "cboManufacturer");
                           typeIn(s, "cboModel", "ALTO");
                           typeAll(s, {{"txtColor", "GREEN"},
                                       {"txtChasisNo", "MA3DEMO0915"},
                                       {"txtEngNo", "EN0915"},
                                       {"txtNoCyl", "4"},
                                       {"txtCC", "796"},
                                       {"txtSeatCap", "5"},
                                       {"txtUnladenWt", "760"}});
                           pickFirst(s, "cboFuel");
                           type(s, "txtManufYr", QString::number(registered.year()));
                           // The registration date is typed, and one after today refused.
                           type(s, "txtRegDt", rt::formatDate(rt::Clock::today().addDays(1)));
                           refusedDate = shown();
                           typeDate(s, "txtRegDt", registered);
                           typeDate(s, "txtFitnessvalidity", validUpto);
                           pick(s, "cboTaxOpt", "Y");
                           pick(s, "CboHypothecated", "No");
                           openTab(s, QStringLiteral("NOC / Tax"));
                           typeDate(s, "txtBackNoc(3)", taxPaidUpto);
                           type(s, "txtBackNoc(4)", "T0915");
                           typeDate(s, "txtBackNoc(5)", taxPaidUpto.addYears(-1).addDays(1));
                           messages.clear();
                           click(s, "cmdSave");
                       }),
                  QStringList{"frmOwnDet"});
        EXPECT_TRUE(shown().contains(QStringLiteral("Registration No : KA01MA0915 Updated.")))
            << shown().toStdString();
        logOff();

        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        work(QStringLiteral("mnuGrntAprovBacklog"),
             {[&](QWidget *list) { type(list, "txtRcptNo", "KA01MA0915"); },
              [](QWidget *screen) {
                  click(screen, "optVerified");
                  click(screen, "cmdSave");
              },
              [](QWidget *) {}});
        EXPECT_EQ(
            value("SELECT RCPT_NO || ' ' || REGN_DT || ' ' || FIT_DT || ' ' || TAX_OPT || ' ' || O_NAME FROM "
                  "OWNER WHERE REGN_NO = 'KA01MA0915'")
                .toString(),
            "BACKLOG " + registered.toString(Qt::ISODate) + ' ' + validUpto.toString(Qt::ISODate) +
                " Y SHANKAR GOWDA")
            << shown().toStdString();
        logOff();
        return refusedDate;
    }
    // The administrator's correction at "Change Registration Data" of what
    // `fill` types ("WRONGLY ENTERED"; a question, were one asked, answered
    // Yes), the vehicle registered with its present address only; `saved`
    // reads the screen after the save.
    void correctOnScreen(const QString &vehicle, const std::function<void(QWidget *)> &fill,
                         const std::function<void(QWidget *)> &saved = {})
    {
        EXPECT_TRUE(logIn(QStringLiteral("ADMIN")));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuChgRegData"), [&](QWidget *s) {
            type(s, "txtRegNoPrefix", vehicle.left(6));
            type(s, "txtRegNo", vehicle.right(4));
            if (auto *same = child<QCheckBox>(s, "chkSameAdd"); same && !same->isChecked())
                click(s, "chkSameAdd");
            openTab(s, QStringLiteral("Owner Details"));
            fill(s);
            type(s, "txtAdminReason", "WRONGLY ENTERED");
            click(s, "cmdSave");
            if (saved)
                saved(s);
        });
        logOff();
    }
    // Its correction of the class to the one whose code ends with `to`: the
    // class the box shows after the save.
    QString correctClassOnScreen(const QString &vehicle, const char *to)
    {
        QString kept;
        correctOnScreen(
            vehicle,
            [&](QWidget *s) {
                pickEnding(s, "cboVhClass", QLatin1String(to));
                if (auto *category = child<QComboBox>(s, "cboCatg"); category && category->count() > 0)
                    pickFirst(s, "cboCatg");
                if (auto *body = child<QComboBox>(s, "cboBodyType");
                    body && body->currentIndex() < 0 && body->count() > 0)
                    pickFirst(s, "cboBodyType");
            },
            [&](QWidget *s) { kept = child<QComboBox>(s, "cboVhClass")->currentText(); });
        return kept;
    }
    // The cashier's receipt of the fee of one item of the fee counter
    // ("Fee - Registered Vehicles") for the vehicle series + digits.
    QString serviceFeePaid(const QString &series, const QString &digits, const QString &item)
    {
        qint64 shownTotal = 0;
        return payForVehicle(
            series, digits,
            [&](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], item)) << shown().toStdString(); },
            shownTotal);
    }
    // KA01TX2002, its conversion fee taken under receipt and its tax paid up
    // to paidUpTo: the cashier collects its tax from the next day, then the
    // clerk enters the conversion to a car on life-time tax and the officer
    // approves it.
    void arrearsCollectedThenConvertedToACar(const QString &receipt, const QDate &paidUpTo)
    {
        const QString carrier = QStringLiteral("KA01TX2002");
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        const AskedTax arrears = collectTax(QStringLiteral("KA01TX"), QStringLiteral("2002"));
        EXPECT_EQ(arrears.from, rt::formatDate(paidUpTo.addDays(1)));
        ASSERT_FALSE(arrears.receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_NO = ?",
                         {carrier, arrears.receipt}),
                  1);
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(receipt, toCarOnLifeTimeTax(carrier));
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        approve(receipt);
        EXPECT_EQ(
            value("SELECT VH_CLASS || ' ' || TAX_OPT FROM OWNER WHERE REGN_NO = ?", {carrier}).toString(),
            "7 L");
    }
    // The vehicle series + digits converted to the class whose code its
    // item ends with, on the tax mode given: the cashier takes the fee, the
    // clerk enters it (the first category, the validity the panel proposes,
    // what the new class's tax reads and the vehicle has not got typed as
    // 450000), the officer approves it. Answers the fee receipt; each user
    // logs off.
    QString converted(const QString &series, const QString &digits, const char *toClass, const char *mode)
    {
        const QString vehicle = series.leftJustified(6, QLatin1Char(' ')) + digits;
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        const QString receipt = serviceFeePaid(series, digits, QStringLiteral("CONVERSION OF VEHICLE"));
        EXPECT_TRUE(shown().contains(QStringLiteral("Receipt No ") + receipt)) << shown().toStdString();
        logOff();
        if (receipt.isEmpty())
            return {};
        const int vhClass = QByteArray(toClass).toInt();
        EXPECT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(receipt, [&](QWidget *s) {
            openTab(s, QStringLiteral("Conversion of Vehicle"));
            pickEnding(s, "cboConversion(1)", QLatin1String(toClass));
            pickFirst(s, "cboConversion(2)");
            typeDate(s, "txtConversion(0)",
                     clsRegistration::conversionValidity(vehicle, vhClass, made).proposed());
            pick(s, "cboConversion(3)", QLatin1String(mode));
            for (int i = 1; i <= 8; ++i)
                if (auto *criterion = s->findChild<QLineEdit *>(QStringLiteral("txtConversion(%1)").arg(i));
                    criterion && ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
                    type(criterion, QStringLiteral("450000"));
        });
        logOff();
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        approve(receipt);
        logOff();
        return receipt;
    }
    // The clerk's alteration panel for a vehicle kept in its class (the code
    // vhClass ends with): new colour, engine size and seats (a criterion of
    // the tax of the cab's and the auto's classes), and for a transport
    // vehicle its weights and tyres.
    static std::function<void(QWidget *)> seatsAltered(const char *vhClass, bool transport)
    {
        return [vhClass, transport](QWidget *s) {
            openTab(s, QStringLiteral("Alteration of Vehicle"));
            pickEnding(s, "cboAlteration(0)", QLatin1String(vhClass));
            pickFirst(s, "cboAlteration(3)");
            pickFirst(s, "cboAlteration(1)");
            type(s, "txtAlteration(4)", "BLACK");
            type(s, "txtAlteration(10)", "1197");
            type(s, "txtAlteration(2)", "6");
            if (transport)
                typeAll(s, {{"txtAlteration(6)", "1550"},
                            {"txtAlteration(9)", "2450"},
                            {"txtAlteration(15)", "165/80 R14"},
                            {"txtAlteration(16)", "165/80 R14"},
                            {"txtAlteration(19)", "700"},
                            {"txtAlteration(20)", "850"}});
        };
    }
    // The clerk's conversion panel for a vehicle made a car (class 7) on
    // life-time tax, with the validity the panel proposes for a car.
    std::function<void(QWidget *)> toCarOnLifeTimeTax(const QString &vehicle) const
    {
        return [this, vehicle](QWidget *s) {
            openTab(s, QStringLiteral("Conversion of Vehicle"));
            pickEnding(s, "cboConversion(1)", "007");
            pickFirst(s, "cboConversion(2)");
            typeDate(s, "txtConversion(0)", clsRegistration::conversionValidity(vehicle, 7, made).proposed());
            pick(s, "cboConversion(3)", "Life Time");
        };
    }
    // One renewal of KA01MA<digits>, valid up to renews, from its fee to its
    // approval and its printed certificate and slip, each by its user; the
    // renewal grants validity, which the clerk is proposed, the officer is
    // shown, and the register, the certificate and the slip state.
    void renew(const QString &digits, const QDate &renews, const QDate &validity)
    {
        const QString vehicle = QStringLiteral("KA01MA") + digits;
        const QString until = rt::formatDate(validity);
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        qint64 shownTotal = 0;
        const QString receipt = payForVehicle(
            QStringLiteral("KA01MA"), digits,
            [&](frmFee2 &fee) {
                EXPECT_EQ(fee.txtFitnessValidity->text(), rt::formatDate(renews));
                ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION")))
                    << shown().toStdString();
                EXPECT_EQ(fee.txtFine1[0]->text().toLongLong(), 0) << "not run out yet: no late fee";
            },
            shownTotal);
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = ?",
                         {receipt, vehicle}),
                  shownTotal);
        logOff();

        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        QString proposed;
        enter(receipt, [&](QWidget *s) {
            // A cover run out meanwhile is renewed with the entry.
            if (ui::isLogicallyVisible(child<QComboBox>(s, "cboInsuranceCmpny(1)"))) {
                const QDate today = rt::Clock::today();
                openTab(s, QStringLiteral("History/New Insurance Detail"));
                pick(s, "cboInsuranceCmpny(1)", "UI");
                pick(s, "cboInsuranceType(1)", "2");
                typeDate(s, "txtInsuranceFrom(1)", today);
                typeDate(s, "txtInsuranceDtUpto(1)", today.addDays(364));
                type(s, "txtCoverNoteNo(1)", QStringLiteral("CN") + receipt);
            }
            openTab(s, QStringLiteral("Renewal of Registration"));
            typeDate(s, "txtRenewal(2)", rt::Clock::today().addDays(-1));
            proposed = child<QLineEdit>(s, "txtRenewal(0)")->text();
            type(s, "txtRenewal(1)", "S KUMAR");
        });
        EXPECT_EQ(proposed, until);
        logOff();

        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        QString shownToOfficer;
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [&](QWidget *screen) {
                                                  click(screen, "optVerified");
                                                  shownToOfficer =
                                                      child<QLineEdit>(screen, "txtRenewal(0)")->text();
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        EXPECT_TRUE(shown().contains(QStringLiteral("VERIFY RECEIPT NO : ") + receipt))
            << shown().toStdString();
        EXPECT_EQ(shownToOfficer, until);
        EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toDate(), validity);
        EXPECT_EQ(value("SELECT OLD_FIT_DT || ' ' || NEW_FIT_DT || ' ' || INSPECTED_BY FROM PVT_RE_REGN "
                        "WHERE RECP_NO = ? AND REGN_NO = ?",
                        {receipt, vehicle})
                      .toString(),
                  renews.toString(Qt::ISODate) + ' ' + validity.toString(Qt::ISODate) + " S KUMAR");
        logOff();

        // The clerk prints its certificate and its slip.
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        const qsizetype before = capture->jobs().size();
        work(QStringLiteral("mnuPrintNewRC"), [&](QWidget *print) {
            for (const char *item : {"RC  ", "Slip"}) {
                type(print, "txtRegNo", receipt);
                if (pick(print, "cboTransaction", QLatin1String(item))) {
                    type(print, "txtNo", "1");
                    click(print, "cmdPrint");
                }
            }
        });
        ASSERT_EQ(capture->jobs().size(), before + 2) << shown().toStdString();
        const QString certificate = pdfText(capture->jobs()[before].pdfPath).simplified();
        EXPECT_TRUE(certificate.contains("the registration is valid until the " + until + "."))
            << certificate.toStdString();
        const QString slip = pdfText(capture->jobs()[before + 1].pdfPath).simplified();
        EXPECT_TRUE(slip.contains("VEHICLE NO " + vehicle + " IS RENEWED UPTO " + until + "."))
            << slip.toStdString();
        logOff();
    }
};

TEST_F(RegistrationServices, EachServiceIsEnteredByTheClerkAndApprovedByTheOfficer)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(QStringLiteral("E4401"), [&](QWidget *s) {
        openTab(s, QStringLiteral("Transfer of Ownership"));
        pick(s, "cboTransfer(0)", "INDIVIDUAL");
        typeAll(s, {{"txtTransfer(0)", "MOHAN RAO"},
                    {"txtTransfer(1)", "S RAO"},
                    {"txtTransfer(2)", "3 PARK ROAD"},
                    {"txtTransfer(4)", "BENGALURU"},
                    {"txtTransfer(5)", "560010"},
                    {"txtTransfer(6)", "3 PARK ROAD"},
                    {"txtTransfer(8)", "BENGALURU"},
                    {"txtTransfer(9)", "560010"}});
        pick(s, "cboTransfer(1)", "SALE");
        typeDate(s, "txtTransfer(13)", made);
        type(s, "txtTransfer(15)", "SOLD");
    });
    enter(QStringLiteral("E4402"), [](QWidget *s) {
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s, {{"txtChgAdd(0)", "14 LAKE ROAD"},
                    {"txtChgAdd(1)", "DEMO NAGAR"},
                    {"txtChgAdd(2)", "MYSURU"},
                    {"txtChgAdd(3)", "570001"}});
    });
    // A loan taken two days ago, after the car was bought (twelve days ago):
    // entered with its own date.
    enter(QStringLiteral("E4403"), [&](QWidget *s) { addCanaraBankLoan(s, made.addDays(-2)); });
    enter(QStringLiteral("E4404"), [&](QWidget *s) {
        openTab(s, QStringLiteral("Hypothecation"));
        clickRow(child<QTreeWidget>(s, "ListViewHP"), 2, "VIJAYA BANK");
        typeDate(s, "txtHP(5)", made.addDays(-1));
        typeDate(s, "txtHP(6)", made);
        click(s, "cmdHP");
    });
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO IN ('E4401', 'E4402', 'E4403', 'E4404') "
                    "AND VERIFIED_FLAG IS NULL")
                  .toInt(),
              4);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    // The change of address was entered for the owner, LATHA NAIK: she moves,
    // then sells (approved after the sale, it would go back to the clerk).
    approve(QStringLiteral("E4402"));
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY || ', ' || PINCODE FROM OWNER "
                    "WHERE REGN_NO = 'KA01AB4401'")
                  .toString(),
              "LATHA NAIK, 14 LAKE ROAD, MYSURU, 570001");
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 FROM ADD_HIST WHERE REGN_NO = 'KA01AB4401'").toString(),
              "LATHA NAIK, 5 TEMPLE ROAD");
    approve(QStringLiteral("E4401"));
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY || ', ' || OWNER_SR FROM OWNER "
                    "WHERE REGN_NO = 'KA01AB4401'")
                  .toString(),
              "MOHAN RAO, 3 PARK ROAD, BENGALURU, 2");
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY FROM P_OWNER WHERE REGN_NO = 'KA01AB4401'")
                  .toString(),
              "LATHA NAIK, 14 LAKE ROAD, MYSURU");
    approve(QStringLiteral("E4403"));
    EXPECT_EQ(value("SELECT HP_TYPE || ', ' || FNCR_NM || ', ' || FN_AD1 || ', ' || FN_AD2 || ', ' || FN_AD3 "
                    "|| ', ' || H_FRDT FROM HYPTH WHERE H_REG_NO = 'KA01AB4402' AND RCPT_NO = 'E4403'")
                  .toString(),
              "HT, CANARA BANK, MG ROAD BRANCH, BENGALURU, 560001, " +
                  made.addDays(-2).toString(Qt::ISODate));
    EXPECT_EQ(value("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = 'KA01AB4402'").toDate(),
              made.addDays(-12));
    approve(QStringLiteral("E4404"));
    EXPECT_EQ(value("SELECT group_concat(FNCR_NM) FROM HYPTH WHERE H_REG_NO = 'KA01AB4402'").toString(),
              "CANARA BANK");
    EXPECT_EQ(value("SELECT FNCR_NM || ', ' || H_TODT || ', ' || TER_DT FROM HYPTH_PAST "
                    "WHERE H_REG_NO = 'KA01AB4402'")
                  .toString(),
              "VIJAYA BANK, " + made.addDays(-1).toString(Qt::ISODate) + ", " + made.toString(Qt::ISODate));
    EXPECT_EQ(value("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = 'KA01AB4402'").toString(), "Y");
}

TEST_F(RegistrationServices, AChangeOfAddressOfACarWithoutAPermanentAddressPrintsTheNewAddress)
{
    // KA01MB4701 was registered with its present address only.
    ASSERT_EQ(value("SELECT COALESCE(PADD1, '') || COALESCE(PADD2, '') || COALESCE(PCITY, '') || "
                    "COALESCE(PPINCODE, '') FROM OWNER WHERE REGN_NO = 'KA01MB4701'")
                  .toString(),
              "");
    // The cashier's fee writer takes its change-of-address fee today.
    const QString receipt = payServiceFee(QStringLiteral("KA01MB4701"), 54, 200, made);
    gstrUserId.clear();
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, [](QWidget *s) {
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s, {{"txtChgAdd(0)", "9 TEMPLE STREET"},
                    {"txtChgAdd(1)", "CHAMUNDI PURAM"},
                    {"txtChgAdd(2)", "MYSURU"},
                    {"txtChgAdd(3)", "570004"}});
    });
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    logOff();

    // The clerk prints its certificate endorsed with the change of address.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QStringList items;
    EXPECT_EQ(work(QStringLiteral("mnuPrintNewRC"),
                   [&](QWidget *print) {
                       type(print, "txtRegNo", receipt);
                       auto *list = child<QComboBox>(print, "cboTransaction");
                       for (int i = 0; list && i < list->count(); ++i)
                           items << list->itemText(i).simplified();
                       if (pick(print, "cboTransaction", "RC  "))
                           click(print, "cmdPrint");
                   }),
              QStringList{"frmPrintRC"});
    EXPECT_EQ(items, (QStringList{"RC COA :054", "Slip COA :054"})) << shown().toStdString();
    ASSERT_EQ(printedReports(), QStringList{"rptRCPrint"});
    EXPECT_EQ(capture->jobs().constLast().report.caption(QStringLiteral("lblPadd")),
              QStringLiteral("9 TEMPLE STREET\r\nCHAMUNDI PURAM\r\nMYSURU - 570004"));
    const QString certificate = printed(QStringLiteral("rptRCPrint"));
    for (const char *text : {"Address of the Owner :", "9 TEMPLE STREET", "CHAMUNDI PURAM", "MYSURU - 570004",
                             "(COA)", "MEERA IYER"})
        EXPECT_TRUE(certificate.contains(QLatin1String(text)))
            << text << " not in " << certificate.toStdString();
}

// A case disapproved and decided again: the cashier takes a change of address
// of KA01MA1001 (with the service fee the counter adds), the clerk enters it,
// the officer disapproves it with a reason, the clerk corrects it, the
// officer approves it; the receipt then has nothing left to enter.
TEST_F(RegistrationServices, AChangeOfAddressIsDisapprovedCorrectedAndApproved)
{
    // The fee as the registered-vehicle counter posts it, on the cashier's book.
    clsRegistrationFees::AccountPosting paid;
    paid.strVehNo = QStringLiteral("KA01MA1001");
    paid.strRcptDt = rt::formatDate(made);
    paid.strUserName = QStringLiteral("CASHIER");
    paid.lines.intFeeCodes = {54, 99};
    paid.lines.dblFees = {200, 50};
    paid.dblCashAmt = 250;
    // At counters opened for the day, as the office opens them.
    TestDatabase::openCounters(paid.strUserName);
    const QString receipt = clsRegistrationFees().updateAccount(paid);
    gstrUserId.clear();
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, [](QWidget *s) {
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s, {{"txtChgAdd(0)", "5 HILL ROAD"}, {"txtChgAdd(2)", "MYSORE"}, {"txtChgAdd(3)", "570002"}});
    });
    logOff();

    // The officer refuses it: he is told so, and nothing is offered for printing.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                                    [](QWidget *screen) {
                                                        click(screen, "optNotVerified");
                                                        type(screen, "txtReason", "CITY IS MYSURU");
                                                        click(screen, "cmdSave");
                                                    }}),
              (QStringList{"frmAprovPending", "frmOwnDet"}));
    EXPECT_TRUE(shown().contains(QStringLiteral("DISAPPROVED RECEIPT NO : ") + receipt))
        << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("VERIFY RECEIPT NO"))) << shown().toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || ' ' || REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt})
            .toString(),
        "N CITY IS MYSURU");
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "BENGALURU");
    logOff();

    // The clerk opens it again: the refusal and his values come back; he corrects the city.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    QString shownReason;
    enter(receipt, [&](QWidget *s) {
        shownReason = child<QLineEdit>(s, "txtReason")->text();
        openTab(s, QStringLiteral("Change of Address"));
        EXPECT_EQ(child<QLineEdit>(s, "txtChgAdd(0)")->text(), "5 HILL ROAD");
        type(s, "txtChgAdd(2)", "MYSURU");
    });
    EXPECT_EQ(shownReason, "CITY IS MYSURU");
    EXPECT_TRUE(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).isNull());
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_EQ(value("SELECT ADD1 || ', ' || CITY || ', ' || PINCODE FROM OWNER WHERE REGN_NO = 'KA01MA1001'")
                  .toString(),
              "5 HILL ROAD, MYSURU, 570002");
    EXPECT_EQ(value("SELECT ADD1 || ', ' || CITY FROM ADD_HIST WHERE REGN_NO = 'KA01MA1001'").toString(),
              "12 MG ROAD, BENGALURU");
    logOff();

    // Decided, the receipt has nothing left for the clerk (its service fee is no transaction).
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) { typeIn(screen, "cboRcptNo", receipt); });
    EXPECT_TRUE(shown().contains(QStringLiteral("No Transaction Pending Against This Receipt No.")))
        << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("not Authorized"))) << shown().toStdString();
}

// A car due for renewal: KA01MA1004, registered fifteen years ago on
// life-time tax, its registration valid to a day within the month. The
// cashier takes its renewal fee at "Fee - Registered Vehicles" (a car whose
// registration runs for years yet is refused it), the clerk enters the
// renewal with the inspection it rests on and is proposed its validity, five
// years after the one it renews, and the officer approves it; the clerk
// prints its certificate and its slip. Renewed, the car is refused a second
// renewal fee the same day. Five years on it is due again and renewed for
// five more; a third renewal is refused.
TEST_F(RegistrationServices, ACarDueForRenewalIsRenewedFromItsFeeToItsApproval)
{
    const QDate validUpto = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toDate();
    ASSERT_TRUE(validUpto > made && validUpto <= made.addDays(30)) << validUpto.toString().toStdString();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));

    // Not yet due: the counter refuses the renewal of KA01MA1001.
    EXPECT_TRUE(renewalRefused(QStringLiteral("1001"), QStringLiteral(", Vehicle is not due for Renewal of "
                                                                      "Registration.")));
    logOff();

    const QDate firstTerm = validUpto.addYears(5);
    renew(QStringLiteral("1004"), validUpto, firstTerm);

    // Renewed, it is not due again for years: no second fee the same day.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_TRUE(
        renewalRefused(QStringLiteral("1004"),
                       QStringLiteral("Vehicle's Registration is Valid Upto ") + rt::formatDate(firstTerm)));
    logOff();

    // Five years on, ten days before its validity ends, it is due again.
    openTheOfficeOn(firstTerm.addDays(-10));
    const QDate secondTerm = firstTerm.addYears(5);
    renew(QStringLiteral("1004"), firstTerm, secondTerm);
    EXPECT_EQ(value("SELECT GROUP_CONCAT(OLD_FIT_DT || '>' || NEW_FIT_DT, ' ') FROM (SELECT * FROM "
                    "PVT_RE_REGN WHERE REGN_NO = 'KA01MA1004' ORDER BY OLD_FIT_DT)")
                  .toString(),
              QStringLiteral("%1>%2 %2>%3")
                  .arg(validUpto.toString(Qt::ISODate), firstTerm.toString(Qt::ISODate),
                       secondTerm.toString(Qt::ISODate)));

    // Renewed twice, it is renewed no more.
    openTheOfficeOn(secondTerm.addDays(-10));
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_TRUE(renewalRefused(QStringLiteral("1004"), QStringLiteral("Renewal allowed for 2 times only.")));
}

// A registration of the backlog: KA01MA0915, a car registered fifteen years
// ago, before the office kept its register here, on yearly tax paid up to the
// end of the last financial year, its registration due for renewal within
// the month. The clerk enters it at "Backlog" > "Registration", typing its
// registration date (a date after today is refused), and the officer
// approves it at "Approval" > "Registration Backlog". The cashier collects
// its road tax since then and takes its renewal fee; the renewal grants five
// years. Five years on, its tax paid again, it is renewed for five more.
TEST_F(RegistrationServices, ABacklogRegistrationIsEnteredApprovedAndItsCarServed)
{
    const QDate registered = made.addYears(-15).addDays(20);
    const QDate validUpto = registered.addYears(15).addDays(-1);
    const QDate taxPaidUpto(made.month() >= 4 ? made.year() : made.year() - 1, 3, 31);
    openTheOffice();

    EXPECT_TRUE(registerBacklogCar(registered, validUpto, taxPaidUpto)
                    .contains(QStringLiteral("Registration Date should not be greater then Today Date.")))
        << shown().toStdString();

    // Served: its road tax since the last financial year, then its renewal.
    const QDate taxUpto = collectRoadTax(QStringLiteral("0915"), taxPaidUpto);
    EXPECT_GT(taxUpto, made);
    renew(QStringLiteral("0915"), validUpto, validUpto.addYears(5));

    // Five years on, its tax paid again, it is renewed for five more.
    openTheOfficeOn(validUpto.addYears(5).addDays(-10));
    EXPECT_GT(collectRoadTax(QStringLiteral("0915"), taxUpto), rt::Clock::today());
    renew(QStringLiteral("0915"), validUpto.addYears(5), validUpto.addYears(10));
}

// An exempted car renewed, its exemption cleared and its tax paid, on the
// first 15 December the office sees: KA01MA0915, entered through the
// backlog with its yearly tax paid up to 31 March, is exempted by the
// officer from 1 April with no end. Its renewal is approved (its tax owes
// nothing: every day since it was paid is exempted), the tax counter has
// nothing to book and says so, and a change of address is taken at once.
// The officer then clears the exemption to that day: the counter asks the
// tax of the rest of the year, from 16 December, without a fine (it falls
// due only when the exemption ends), and the cashier collects it.
TEST_F(RegistrationServices, AnExemptedCarIsRenewedItsExemptionClearedAndItsTaxPaid)
{
    QDate day(made.year(), 12, 15);
    if (day < made)
        day = day.addYears(1);
    const QDate registered = day.addYears(-15).addDays(20);
    const QDate validUpto = registered.addYears(15).addDays(-1);
    const QDate taxPaidUpto(day.year(), 3, 31);
    openTheOffice();
    if (day != made)
        openTheOfficeOn(day);
    registerBacklogCar(registered, validUpto, taxPaidUpto);

    // The officer exempts it from the day after its tax was paid, with no end.
    exemptTax("KA01MA", "0915", taxPaidUpto.addDays(1));

    // Renewed for five years: the exemption leaves no tax owed.
    renew(QStringLiteral("0915"), validUpto, validUpto.addYears(5));

    // The tax counter asks nothing, and its Save says there is nothing to book.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter("KA01MA", QStringLiteral("0915"), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(taxPaidUpto.addDays(1))) << shown().toStdString();
        EXPECT_EQ(tax->txtExempted[0]->text().toLongLong(), 1200);
        EXPECT_EQ(tax->txtTotal[0]->text().toLongLong(), 0);
        messages.clear();
        click(tax, "btnSave");
        EXPECT_EQ(shown(),
                  QStringLiteral("Nothing is due from Registration No KA01MA0915: its exemption takes "
                                 "off the whole tax from %1 to %2. Nothing was saved.")
                      .arg(rt::formatDate(taxPaidUpto.addDays(1)), rt::formatDate(taxPaidUpto.addYears(1))));
    });
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01MA0915'"), 0)
        << shown().toStdString();
    // Nothing of the renewal waits: another service is taken at once.
    qint64 shownTotal = 0;
    const QString moved = payForVehicle(
        QStringLiteral("KA01MA"), QStringLiteral("0915"),
        [&](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CHANGE OF ADDRESS"))) << shown().toStdString();
            typeDate(fee.txtEntryDt, day.addDays(-5));
        },
        shownTotal);
    EXPECT_FALSE(moved.isEmpty()) << shown().toStdString();
    logOff();

    // The officer clears the exemption to today.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    choose(QStringLiteral("mnuTaxClearance"), [&](QWidget *s) {
        type(s, "txtRegNoPrefix", "KA01MA");
        type(s, "txtRegNo", "0915");
        EXPECT_EQ(child<QLineEdit>(s, "txtExempFrom")->text(), rt::formatDate(taxPaidUpto.addDays(1)));
        typeDate(s, "txtExempTo", day);
        typeDate(s, "txtPermDate1", day);
        type(s, "txtClearedBy", "COMMISSIONER");
        click(s, "cmdSave");
    });
    EXPECT_EQ(messages.lastText(), "Tax exemption is cleared") << shown().toStdString();
    logOff();

    // The year from 1 April: 259 days exempted (1 April to 15 December), of
    // 365 (851.5, rounded up: 852) or, when the February ahead has 29 days,
    // of 366 (849.2: 850). The rest falls due on 16 December: no fine today.
    const bool leap = QDate::isLeapYear(day.year() + 1);
    const qint64 exempted = leap ? 850 : 852;
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    atTheTaxCounter("KA01MA", QStringLiteral("0915"), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(taxPaidUpto.addDays(1))) << shown().toStdString();
        EXPECT_EQ(tax->txtAmount[0]->text().toLongLong(), 1200);
        EXPECT_EQ(tax->txtExempted[0]->text().toLongLong(), exempted);
        EXPECT_EQ(tax->txtFine[0]->text().toLongLong(), 0);
        EXPECT_EQ(tax->txtTotal[0]->text().toLongLong(), 1200 - exempted);
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(tax, "btnSave");
        receipt = tax->lblRcptNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = 'KA01MA0915'",
                     {receipt}),
              1200 - exempted);
    EXPECT_EQ(number("SELECT SUM(FINE) FROM RD_TAX WHERE RECP_NO = ?", {receipt}), 0);
    EXPECT_EQ(value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MA0915'").toDate(),
              taxPaidUpto.addYears(1));
}

// A surrendered carrier released: the cashier takes the surrender fee of
// KA01TX2001, the clerk records the surrender of its certificate ("Cancellation
// of RC", option "Surrender") with its application for a tax exemption, and
// the officer exempts its tax from that day. Six months on, the fee counter
// tells the cashier the certificate is surrendered and offers its release
// alone; the clerk releases it against that receipt.
TEST_F(RegistrationServices, ASurrenderedCarrierIsReleasedAgainstTheFeeTakenAtTheCounter)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    qint64 shownTotal = 0;
    const QString surrenderFee = payForVehicle(
        QStringLiteral("KA01TX"), QStringLiteral("2001"),
        [&](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("SURRENDER OF RC"))) << shown().toStdString();
        },
        shownTotal);
    ASSERT_FALSE(surrenderFee.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    recordAt("KA01TX2001", "optSurrender", surrenderFee, true);
    EXPECT_EQ(messages.lastText(), "RC surrendered of vehicle:KA01TX2001") << shown().toStdString();
    logOff();

    // Off the road, it is exempted from its tax from the day of its surrender.
    exemptTax("KA01TX", "2001", made);

    // Six months on, the counter takes its release fee, and nothing else.
    openTheOfficeOn(made.addMonths(6));
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString releaseFee;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", "KA01TX");
        type(screen, "txtVehNONum", "2001");
        EXPECT_TRUE(
            shown().contains(QStringLiteral("The certificate of vehicle KA01TX2001 is surrendered: only "
                                            "the fee of its release (Release of RC) is taken.")))
            << shown().toStdString();
        EXPECT_FALSE(shown().contains(QStringLiteral("Further Transaction Not Allowed")))
            << shown().toStdString();
        QStringList offered;
        for (int i = 1; i < fee->cboFee1[0]->count(); ++i)
            offered << frmFee2::headOf(fee->cboFee1[0]->itemText(i)).trimmed();
        EXPECT_EQ(offered, QStringList{"RELEASE OF RC"});
        EXPECT_FALSE(fee->cboFee1[1]->isEnabled());
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("RELEASE OF RC")));
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        click(screen, "cmdSave");
        releaseFee = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(releaseFee.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'KA01TX2001' AND PUR_CD = 66",
               {releaseFee}),
        1);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    recordAt("KA01TX2001", "optReleaseRC", releaseFee, false);
    EXPECT_EQ(messages.lastText(), "RC released of vehicle:KA01TX2001") << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM RC_SURR WHERE REGN_NO = 'KA01TX2001'"), 0);
    EXPECT_EQ(value("SELECT SURR_RCPT_NO || ' ' || REL_RCPT_NO || ' ' || TAXEXEM FROM RC_SURR_HIST WHERE "
                    "REGN_NO = 'KA01TX2001'")
                  .toString(),
              surrenderFee + ' ' + releaseFee + " 1");
    EXPECT_EQ(number("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 66", {releaseFee}), 1);
}

// A financed car sold with its loan kept: no fee list of the office offers
// the loan's continuation, so the counter refuses the transfer alone naming
// the road that keeps it (the loan ended with the transfer and added again);
// the cashier takes the three fees, the clerk enters the termination, the
// transfer and the addition, the officer approves the termination, the
// addition and the transfer, and the car stands in the buyer's name,
// financed by its bank again.
TEST_F(RegistrationServices, AFinancedCarSoldWithItsLoanKeptEndsItAndAddsItAgain)
{
    openTheOffice();
    ASSERT_EQ(value("SELECT FNCR_NM FROM HYPTH WHERE H_REG_NO = 'KA01MA4501'").toString(), "DEMO URBAN BANK");
    ASSERT_EQ(number("SELECT COUNT(*) FROM ACTION WHERE A_CODE = 52"), 0) << "no fee of a continuation";
    const QString road = QStringLiteral(
        "With its TRANSFER OF OWNERSHIP choose HYPOTHECATION TERMINATION, which ends the loan; where "
        "the new owner keeps the loan, choose HYPOTHECATION ADDITION as well, which adds it again. The "
        "clerk enters the termination, the transfer and the addition at Registration > \"Transaction "
        "Data Entry(New)\", and the officer approves at Approval > \"Registration/Tax/Fitness\" the "
        "termination, then the addition, then the transfer. No fee of the loan's continuation is "
        "offered here.");
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    QStringList refusedAtSave;
    atTheFeeCounter(QStringLiteral("KA01MA"), QStringLiteral("4501"), [&](frmFee2 *fee) {
        QWidget *screen = fee;
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP"))) << shown().toStdString();
        EXPECT_EQ(messages.texts(), QStringList{"Vehicle: KA01MA4501 is hypothecated. " + road});
        typeDate(fee->txtSaleDt, made);
        // The transfer alone, and with the addition alone, are refused before any question.
        for (const char *head : {"", "HYPOTHECATION ADDITION"}) {
            if (*head) {
                ASSERT_TRUE(pick(fee->cboFee1[1], QLatin1String(head)));
            }
            messages.clear();
            click(screen, "cmdSave");
            refusedAtSave << messages.texts();
        }
        ASSERT_TRUE(pick(fee->cboFee1[2], QStringLiteral("HYPOTHECATION TERMINATION")));
        messages.clear();
        messages.answerInput(QStringLiteral("LEELA PRASAD")); // the transferee
        messages.answer(ui::Answer::Yes);                     // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes);                     // Click Yes if paper is set for printing
        click(screen, "cmdSave");
        receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    EXPECT_EQ(refusedAtSave, QStringList(2, "Vehicle is HYPOTHECATED \n\n" + road));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PUR_CD) FROM (SELECT PUR_CD FROM ACCOUNT WHERE RECP_NO = ? ORDER BY "
                    "PUR_CD)",
                    {receipt})
                  .toString(),
              "39,50,51,99");
    logOff();

    // The clerk enters the three, in the order named.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, [&](QWidget *s) {
        pick(s, "cboTransaction", "Termination of Hypothecation");
        openTab(s, QStringLiteral("Hypothecation"));
        clickRow(child<QTreeWidget>(s, "ListViewHP"), 2, "DEMO URBAN BANK");
        typeDate(s, "txtHP(5)", made);
        typeDate(s, "txtHP(6)", made);
        click(s, "cmdHP");
    });
    enter(receipt, [](QWidget *s) { transferPanel(s); });
    enter(receipt, [&](QWidget *s) {
        pick(s, "cboTransaction", "Addition of Hypothecation");
        openTab(s, QStringLiteral("Hypothecation"));
        click(s, "cmdAddHP");
        pick(s, "cboHPType", "HT");
        typeAll(s, {{"txtHP(0)", "DEMO URBAN BANK"},
                    {"txtHP(1)", "MARKET ROAD"},
                    {"txtHP(2)", "DEMO NAGAR"},
                    {"txtHP(3)", "560045"}});
        typeDate(s, "txtHP(4)", made);
        click(s, "cmdHP");
    });
    logOff();

    // The officer approves the termination, then the addition, then the transfer.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    for (const char *purpose : {":051", ":050", ":039"}) {
        SCOPED_TRACE(purpose);
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuGrntAprov"),
             {[&](QWidget *list) {
                  type(list, "txtRcptNo", receipt);
                  auto *cases = child<QTreeWidget>(list, "lstPendingcases");
                  for (int i = 0; cases && i < cases->topLevelItemCount(); ++i)
                      if (cases->topLevelItem(i)->text(4).endsWith(QLatin1String(purpose)))
                          clickRow(cases, 4, cases->topLevelItem(i)->text(4), true);
              },
              [](QWidget *decision) {
                  click(decision, "optVerified");
                  click(decision, "cmdSave");
              },
              [](QWidget *) {}});
        EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                        {receipt, QString(QLatin1String(purpose)).mid(1).toInt()})
                      .toString(),
                  "Y")
            << shown().toStdString();
    }
    EXPECT_EQ(value("SELECT O_NAME || ' ' || HYPO_CD FROM OWNER WHERE REGN_NO = 'KA01MA4501'").toString(),
              "ASHOK HEGDE Y");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(FNCR_NM || ' ' || RCPT_NO) FROM HYPTH WHERE H_REG_NO = 'KA01MA4501'")
                  .toString(),
              "DEMO URBAN BANK " + receipt);
    EXPECT_EQ(
        value("SELECT FNCR_NM || ' ' || RCPT_NO FROM HYPTH_PAST WHERE H_REG_NO = 'KA01MA4501'").toString(),
        "DEMO URBAN BANK " + receipt);
}

// The counter takes the fee of a certificate's surrender or release only
// where the clerk's entry can use it, and says so as the line is chosen,
// naming the road on: the release of a certificate not surrendered names
// the surrender; a second surrender fee names the receipt whose surrender
// waits for its entry; a second release fee the receipt whose release
// does. A fee taken at another workstation after the line was chosen is
// refused by the save, nothing stored; a surrender fee of a certificate
// surrendered meanwhile names its release. The road is walked: the
// surrender recorded, the release fee taken and the release recorded.
TEST_F(RegistrationServices, ASurrenderOrReleaseFeeItsEntryCannotUseIsRefusedAsTheLineIsChosen)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString entry = QStringLiteral("Registration > \"Cancellation of RC\"");
    // The head chosen on KA01TX2001's first line: what the line then holds.
    const auto tryHead = [&](const QString &head) {
        QString held;
        atTheFeeCounter(QStringLiteral("KA01TX"), QStringLiteral("2001"), [&](frmFee2 *fee) {
            pick(fee->cboFee1[0], head);
            held = fee->cboFee1[0]->currentText();
        });
        return held;
    };
    EXPECT_TRUE(tryHead(QStringLiteral("RELEASE OF RC")).isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{"The certificate of vehicle KA01TX2001 is not surrendered: its "
                          "release fee is taken once the surrender is recorded at " +
                          entry + " (Surrender) against its surrender fee, taken here first."});

    // A surrender fee chosen here while another workstation takes one.
    const double surrenderFee = value("SELECT A_FEES FROM ACTION WHERE A_CODE = 65").toDouble();
    QString elsewhere;
    const QString before = TestDatabase::everyRow();
    QString beforeSave;
    atTheFeeCounter(QStringLiteral("KA01TX"), QStringLiteral("2001"), [&](frmFee2 *fee) {
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("SURRENDER OF RC"))) << shown().toStdString();
        elsewhere = payServiceFee(QStringLiteral("KA01TX2001"), 65, surrenderFee, made);
        beforeSave = TestDatabase::everyRow();
        messages.clear();
        click(fee, "cmdSave");
        EXPECT_EQ(fee->cboFee1[0]->currentText().left(15), "SURRENDER OF RC") << "the line stays";
    });
    ASSERT_FALSE(elsewhere.startsWith(QLatin1String("Error"))) << elsewhere.toStdString();
    const QString waiting =
        QStringLiteral("The surrender fee of vehicle KA01TX2001 is paid already under receipt "
                       "%1, not yet used: the clerk records the surrender against that "
                       "receipt at %2 (Surrender); no second surrender fee is taken.")
            .arg(elsewhere, entry);
    EXPECT_EQ(messages.texts(),
              QStringList{"Following error occured:\nError: " + waiting + " Nothing was saved."});
    EXPECT_TRUE(TestDatabase::everyRow() == beforeSave);
    EXPECT_FALSE(TestDatabase::everyRow() == before);
    // Chosen now, either fee is refused as the line is chosen.
    EXPECT_TRUE(tryHead(QStringLiteral("SURRENDER OF RC")).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{waiting});
    EXPECT_TRUE(tryHead(QStringLiteral("RELEASE OF RC")).isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{"The certificate of vehicle KA01TX2001 is not surrendered: its "
                          "release fee is taken once the surrender is recorded at " +
                          entry + " (Surrender) against its surrender fee's receipt " + elsewhere + "."});
    logOff();

    // The road: the clerk records the surrender against that receipt.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    recordAt("KA01TX2001", "optSurrender", elsewhere, true);
    EXPECT_EQ(messages.lastText(), "RC surrendered of vehicle:KA01TX2001") << shown().toStdString();
    logOff();

    // A surrender fee of the certificate surrendered is refused by the writer, naming the release.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(
        payServiceFee(QStringLiteral("KA01TX2001"), 65, surrenderFee, made),
        "Error: The certificate of vehicle KA01TX2001 is already surrendered (on " + rt::formatDate(made) +
            "): no second surrender fee is taken. Its release fee (RELEASE OF RC) is taken here, and the "
            "release recorded at " +
            entry + " (Release RC). Nothing was saved.");
    // Its release fee is taken, and a second one refused naming it.
    QString releaseFee;
    atTheFeeCounter(QStringLiteral("KA01TX"), QStringLiteral("2001"), [&](frmFee2 *fee) {
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("RELEASE OF RC"))) << shown().toStdString();
        messages.clear();
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        click(fee, "cmdSave");
        releaseFee = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(releaseFee.isEmpty()) << shown().toStdString();
    EXPECT_TRUE(tryHead(QStringLiteral("RELEASE OF RC")).isEmpty());
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("The release fee of vehicle KA01TX2001 is paid already under receipt %1, "
                                   "not yet used: the clerk records the release against that receipt at "
                                   "%2 (Release RC); no second release fee is taken.")
                        .arg(releaseFee, entry)});
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    recordAt("KA01TX2001", "optReleaseRC", releaseFee, false);
    EXPECT_EQ(messages.lastText(), "RC released of vehicle:KA01TX2001") << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM RC_SURR WHERE REGN_NO = 'KA01TX2001'"), 0);
}

// Surrendered without its tax exempted, a carrier owes the tax that fell due
// while it was off the road, and its fitness may lapse meanwhile: the release
// waits for the tax, which the road tax counter takes of a surrendered
// vehicle, and not for the fitness, which is tested once the vehicle is back
// on the road. KA01TX2001 (quarterly tax, fit for two years) and KA01TX2003
// (yearly tax, fit for one, its open balance of last year paid first) are
// surrendered and, thirteen months on, their lapsed cover renewed, released.
TEST_F(RegistrationServices, ASurrenderedCarrierOwingTaxPaysItAndIsReleased)
{
    const QStringList vehicles{QStringLiteral("KA01TX2001"), QStringLiteral("KA01TX2003")};
    // The cashier's receipt of the fee of the head named.
    const auto feeOf = [this](const QString &vehicle, const QString &head) {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        qint64 shownTotal = 0;
        const QString fee = payForVehicle(
            vehicle.left(6), vehicle.right(4), [&](frmFee2 &f) { ASSERT_TRUE(pick(f.cboFee1[0], head)); },
            shownTotal);
        EXPECT_FALSE(fee.isEmpty()) << shown().toStdString();
        logOff();
        return fee;
    };
    openTheOffice();
    // KA01TX2003 owes the balance of last year an order left open: the
    // surrender waits for it, so the cashier takes it first.
    ASSERT_FALSE(cabsBalancePaid().isEmpty());
    QMap<QString, QDate> paidUpTo;
    for (const QString &vehicle : vehicles) {
        const QString fee = feeOf(vehicle, QStringLiteral("SURRENDER OF RC"));
        ASSERT_FALSE(fee.isEmpty());
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        recordAt(vehicle, "optSurrender", fee, true);
        EXPECT_EQ(messages.lastText(), "RC surrendered of vehicle:" + vehicle) << shown().toStdString();
        logOff();
        paidUpTo[vehicle] =
            value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ?", {vehicle}).toDate();
        ASSERT_TRUE(paidUpTo[vehicle].isValid());
    }

    const QDate day = made.addMonths(13);
    openTheOfficeOn(day);
    for (const QString &vehicle : vehicles) {
        SCOPED_TRACE(vehicle.toStdString());
        ASSERT_LT(paidUpTo[vehicle], day);
        // The cashier is told that the release waits for the tax, and takes its fee first.
        messages.clear();
        messages.answer(ui::Answer::Yes);
        const QString releaseFee = feeOf(vehicle, QStringLiteral("RELEASE OF RC"));
        ASSERT_FALSE(releaseFee.isEmpty());
        EXPECT_TRUE(
            shown().contains(QStringLiteral("Vehicle %1: Tax is not clear: its road tax is paid up to %2")
                                 .arg(vehicle, rt::formatDate(paidUpTo[vehicle]))) &&
            shown().contains(
                QStringLiteral("Until then, of what this receipt pays: RELEASE OF RC: it is refused at "
                               "Registration > \"Cancellation of RC\". Take the fee now all the same?")))
            << shown().toStdString();

        // The release waits for the tax, and only for the tax.
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        choose(QStringLiteral("mnuRcSurCan"), [&](QWidget *s) {
            tick(s, "optReleaseRC");
            type(s, "txtRecpNo", releaseFee);
        });
        EXPECT_TRUE(shown().contains(QStringLiteral(" Tax is not clear"))) << shown().toStdString();
        EXPECT_FALSE(shown().contains(QStringLiteral("Is not fit"))) << shown().toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM RC_SURR WHERE REGN_NO = ?", {vehicle}), 1);

        logOff();

        // Its cover lapsed while it was off the road: the new one is entered.
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        messages.clear();
        choose(QStringLiteral("mnuInsuranceUpdt"), [&](QWidget *s) {
            type(s, "txtRegNoPrefix", vehicle.left(6));
            type(s, "txtRegNo", vehicle.right(4));
            pickFirst(s, "cboInsuranceCmpny");
            pickFirst(s, "cboInsuranceType");
            typeDate(s, "txtInsuranceFrom", day);
            type(s, "txtCovernoteNo", "CN" + vehicle.right(4));
            click(s, "cmdSave");
        });
        EXPECT_EQ(messages.lastText(), "Insurance updated for vehicle:" + vehicle) << shown().toStdString();
        logOff();

        // The counter takes the tax owed, a period at a time, each receipt as
        // shown.
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        for (int visit = 0;
             visit < 3 &&
             value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ?", {vehicle}).toDate() < day;
             ++visit) {
            messages.clear();
            QString receipt;
            QString from;
            qint64 total = 0;
            if (visit > 0)
                messages.answer(ui::Answer::Yes); // already paid today: take the next period?
            atTheTaxCounter(vehicle.left(6), vehicle.right(4), [&](frmRoadTax *tax) {
                EXPECT_FALSE(shown().contains(QStringLiteral("Further Transaction Not Allowed")))
                    << shown().toStdString();
                from = tax->txtDateFm->text();
                total = tax->txtTotal[0]->text().toLongLong();
                messages.answer(ui::Answer::Yes); // Do you want to save?
                messages.answer(ui::Answer::Yes); // paper set for the receipt
                click(tax, "btnSave");
                receipt = tax->lblRcptNo->text().section(QLatin1Char(' '), -1);
            });
            ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
            if (vehicle == QLatin1String("KA01TX2001")) {
                EXPECT_EQ(from, rt::formatDate(paidUpTo[vehicle].addDays(1)));
            }
            EXPECT_GT(total, 0) << from.toStdString() << ' ' << shown().toStdString();
            EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ?",
                             {receipt, vehicle}),
                      total);
        }
        EXPECT_GE(value("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ?", {vehicle}).toDate(), day);
        logOff();

        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        recordAt(vehicle, "optReleaseRC", releaseFee, false);
        EXPECT_EQ(messages.lastText(), "RC released of vehicle:" + vehicle) << shown().toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM RC_SURR WHERE REGN_NO = ?", {vehicle}), 0);
        EXPECT_EQ(number("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 66", {releaseFee}), 1);
        logOff();
    }
}

// A conversion that pays its new tax at once: the cab KA01MC2101, bought
// without a sale amount (its class's tax does not read one), is converted
// to a JEEP on life-time tax, whose tax is a share of the sale amount. The
// clerk's conversion panel asks for the sale amount with the new class and
// proposes the validity of a private vehicle, fifteen years less a day from
// its registration (20-May-2019: 19-May-2034); a date typed a year on is
// refused at Save naming it, the other values kept. The officer approves it,
// the register takes the class, the sale amount, the private mark and that
// validity; the cashier then collects its life-time tax, and eleven months
// on refuses its renewal of registration as not due.
TEST_F(RegistrationServices, ACabConvertedToAJeepPaysItsLifeTimeTax)
{
    ASSERT_TRUE(value("SELECT SALE_AMT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").isNull());
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    const QString receipt = serviceFeePaid(QStringLiteral("KA01MC"), QStringLiteral("2101"),
                                           QStringLiteral("CONVERSION OF VEHICLE"));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    bool askedBeforeClass = true;
    bool askedWithClass = false;
    QString proposed, refusal, keptDate, keptAmount;
    const QDate aYearOn = made.addYears(1);
    enter(receipt, [&](QWidget *s) {
        openTab(s, QStringLiteral("Conversion of Vehicle"));
        auto *saleAmount = child<QLineEdit>(s, "txtConversion(1)");
        auto *validity = child<QLineEdit>(s, "txtConversion(0)");
        askedBeforeClass = saleAmount->isVisible();
        pickEnding(s, "cboConversion(1)", "012");
        askedWithClass = saleAmount->isVisible() && saleAmount->text().isEmpty();
        proposed = validity->text();
        pickFirst(s, "cboConversion(2)");
        pick(s, "cboConversion(3)", "Life Time");
        type(saleAmount, QStringLiteral("450000"));
        typeDate(s, "txtConversion(0)", aYearOn);
        click(s, "cmdSave");
        refusal = shown();
        keptDate = validity->text();
        keptAmount = saleAmount->text();
        messages.clear();
        type(validity, proposed);
    });
    EXPECT_FALSE(askedBeforeClass);
    EXPECT_TRUE(askedWithClass);
    EXPECT_EQ(proposed, "19-May-2034");
    EXPECT_TRUE(refusal.contains(QStringLiteral("Vehicle KA01MC2101 is valid up to 19-May-2034 by its class: "
                                                "fifteen years less a day from its registration on "
                                                "20-May-2019. ") +
                                 rt::formatDate(aYearOn) + QStringLiteral(" is not taken")))
        << refusal.toStdString();
    // Told before the save's question, the date typed kept.
    EXPECT_FALSE(refusal.contains(QStringLiteral("Do you want to Save"))) << refusal.toStdString();
    EXPECT_EQ(keptDate, rt::formatDate(aYearOn));
    EXPECT_EQ(keptAmount, "450000");
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_EQ(value("SELECT VH_CLASS || ' ' || TAX_OPT || ' ' || PVT_COM || ' ' || CAST(SALE_AMT AS INTEGER) "
                    "|| ' ' || FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'")
                  .toString(),
              "12 L PV 450000 2034-05-19");
    logOff();

    // The jeep's tax starts afresh on the day of the approval (today): the
    // counter asks it from today, never from the cab's registration
    // (20-May-2019), and tax paid on the day it falls due is within the 30
    // days the penalty rules allow, so it carries no fine.
    const QString kFrom = rt::formatDate(made);
    constexpr qint64 kFine = 0;
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax asked = collectTax(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_EQ(asked.mode, "Life Time Tax") << shown().toStdString();
    EXPECT_EQ(asked.from, kFrom);
    EXPECT_EQ(asked.fine, kFine);
    EXPECT_GT(asked.total, 0) << shown().toStdString();
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = 'KA01MC2101'",
                     {asked.receipt}),
              asked.total);
    EXPECT_EQ(value("SELECT TAX_MODE || ' ' || TAX_FROM || ' ' || FINE FROM RD_TAX WHERE RECP_NO = ? AND "
                    "R_REG_NO = 'KA01MC2101' AND PUR_CD = 58",
                    {asked.receipt})
                  .toString(),
              QStringLiteral("L %1 %2").arg(made.toString(Qt::ISODate)).arg(kFine));
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MC2101' AND TCR_NO = ?", {asked.receipt}),
        1);
    logOff();

    // Eleven months on, the jeep's registration runs for years yet: its
    // renewal is not taken.
    openTheOfficeOn(aYearOn.addDays(-20));
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", "KA01MC");
        type(screen, "txtVehNONum", "2101");
        EXPECT_FALSE(pick(fee->cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION")));
    });
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Vehicle's Registration is Valid Upto 19-May-2034, Vehicle is "
                             "not due for Renewal of Registration."))
        << shown().toStdString();
}

// The jeep altered after its life-time tax: the cab KA01MC2101 (its one-time
// tax paid to 2034) is converted to a JEEP on life-time tax with a sale
// amount of 400000, the officer told before he approves that the cab's
// one-time tax ends with the approval; the cashier, told so too, collects the
// jeep's life-time tax, 39000 (13 % of 400000, less a quarter for the
// vehicle's five years); the same day its colour and
// engine size are altered. The jeep's class (12) is judged by its sale amount
// alone, not by its engine size, so the alteration leaves its tax paid: the
// officer is told nothing ends, the counter takes no more tax and the
// certificate of the alteration cites the life-time tax receipt.
TEST_F(RegistrationServices, AJeepAlteredAfterItsLifeTimeTaxKeepsItPaid)
{
    ASSERT_EQ(value("SELECT CHKCC || CHKSALEAMT FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 12").toString(),
              "NY");
    const QString cab = QStringLiteral("KA01MC2101");
    const QDate oneTimeTax = TaxPaidUpTo::of(cab);
    ASSERT_EQ(oneTimeTax.year(), 2034) << oneTimeTax.toString().toStdString();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString conversion = serviceFeePaid(QStringLiteral("KA01MC"), QStringLiteral("2101"),
                                              QStringLiteral("CONVERSION OF VEHICLE"));
    ASSERT_FALSE(conversion.isEmpty()) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(conversion, [&](QWidget *s) {
        openTab(s, QStringLiteral("Conversion of Vehicle"));
        pickEnding(s, "cboConversion(1)", "012");
        pickFirst(s, "cboConversion(2)");
        pick(s, "cboConversion(3)", "Life Time");
        type(s, "txtConversion(1)", "400000");
    });
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(conversion);
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Tax paid up to %1 under the old class ends with this approval; "
                                        "it is not credited.")
                             .arg(rt::formatDate(oneTimeTax))))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax lifeTime = collectTax(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Tax paid up to %1 under the old class ended with the conversion "
                                        "approved on %2 (receipt %3); it is not credited: the tax of "
                                        "the vehicle as it is now is due from %2.")
                             .arg(rt::formatDate(oneTimeTax), rt::formatDate(made), conversion)))
        << shown().toStdString();
    EXPECT_EQ(lifeTime.mode, "Life Time Tax");
    EXPECT_EQ(lifeTime.from, rt::formatDate(made));
    EXPECT_EQ(lifeTime.total, 39000);
    ASSERT_FALSE(lifeTime.receipt.isEmpty()) << shown().toStdString();
    const QString alteration = serviceFeePaid(QStringLiteral("KA01MC"), QStringLiteral("2101"),
                                              QStringLiteral("ALTERATION OF VEHICLE"));
    ASSERT_FALSE(alteration.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(alteration, [](QWidget *s) {
        openTab(s, QStringLiteral("Alteration of Vehicle"));
        pickEnding(s, "cboAlteration(0)", QStringLiteral("012"));
        pickFirst(s, "cboAlteration(3)");
        pickFirst(s, "cboAlteration(1)");
        type(s, "txtAlteration(4)", "BLACK");
        type(s, "txtAlteration(10)", "2198");
    });
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(alteration);
    EXPECT_FALSE(shown().contains(QStringLiteral("ends with this approval"))) << shown().toStdString();
    EXPECT_EQ(value("SELECT COLOR || ' ' || CUBIC_CAP FROM OWNER WHERE REGN_NO = ?", {cab}).toString(),
              "BLACK 2198");
    logOff();

    // The life-time tax stays paid: every reader says so.
    EXPECT_EQ(TaxPaidUpTo::of(cab), TaxPaidUpTo::lifeTime());
    EXPECT_TRUE(clsCheck().chkTaxClear(cab, Main::getServerDate()));
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = ? AND TCR_NO = ?", {cab, lifeTime.receipt}),
        1);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter("KA01MC", QStringLiteral("2101"), [](frmRoadTax *) {});
    EXPECT_TRUE(shown().contains(QStringLiteral("Vehicle KA01MC2101 has already paid Life Time Tax.")))
        << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const QString certificate = certificateOf(alteration);
    EXPECT_TRUE(certificate.contains(
        QStringLiteral("realised vide receipt no. %1 dated %2").arg(lifeTime.receipt, rt::formatDate(made))))
        << certificate.toStdString() << shown().toStdString();
}

// A goods carrier converted to a car on life-time tax and back: KA01TX2002
// pays its arrears of road and additional tax at the counter, is converted
// to a car on life-time tax, which it pays, and a month later is converted
// back to a goods carrier. A car on life-time tax is charged no additional
// tax, so the start row of the additional tax the first conversion left
// holds nothing up: the second conversion is approved, and the counter then
// asks the carrier's road and additional tax afresh from that day, without
// a fine.
TEST_F(RegistrationServices, AGoodsCarrierConvertedToACarOnLifeTimeTaxAndBackIsApproved)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax arrears = collectTax(QStringLiteral("KA01TX"), QStringLiteral("2002"));
    ASSERT_FALSE(arrears.receipt.isEmpty()) << shown().toStdString();
    const QDate paidUpTo = TaxPaidUpTo::of(carrier);
    ASSERT_GE(paidUpTo, made);
    ASSERT_EQ(
        value("SELECT MAX(CLEAR_TO) FROM ATAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = 59", {carrier}).toDate(),
        paidUpTo);
    qint64 shownTotal = 0;
    const auto conversionFee = [&] {
        return payForVehicle(
            QStringLiteral("KA01TX"), QStringLiteral("2002"),
            [&](frmFee2 &fee) {
                ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CONVERSION OF VEHICLE")))
                    << shown().toStdString();
            },
            shownTotal);
    };
    const QString toCar = conversionFee();
    ASSERT_FALSE(toCar.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(toCar, toCarOnLifeTimeTax(carrier));
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(toCar);
    EXPECT_TRUE(shown().contains(QStringLiteral("Additional tax paid up to %1 under the old class ends with "
                                                "this approval; it is not credited.")
                                     .arg(rt::formatDate(paidUpTo))))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax lifeTime = collectTax(QStringLiteral("KA01TX"), QStringLiteral("2002"));
    EXPECT_EQ(lifeTime.mode, "Life Time Tax") << shown().toStdString();
    EXPECT_EQ(lifeTime.from, rt::formatDate(made));
    ASSERT_FALSE(lifeTime.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {lifeTime.receipt}),
              lifeTime.total);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ARD_TAX WHERE RECP_NO = ?", {lifeTime.receipt}), 0);
    EXPECT_EQ(TaxPaidUpTo::of(carrier), TaxPaidUpTo::lifeTime());
    logOff();

    const QDate later = made.addMonths(1);
    openTheOfficeOn(later);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString toCarrier = conversionFee();
    ASSERT_FALSE(toCarrier.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(toCarrier, [&](QWidget *s) {
        openTab(s, QStringLiteral("Conversion of Vehicle"));
        pickEnding(s, "cboConversion(1)", "101");
        pickFirst(s, "cboConversion(2)");
        // The validity the conversion panel proposes for a goods carrier.
        typeDate(s, "txtConversion(0)", clsRegistration::conversionValidity(carrier, 101, later).proposed());
        pick(s, "cboConversion(3)", "Quaterly");
    });
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(toCarrier);
    EXPECT_FALSE(shown().contains(QStringLiteral("owed from"))) << shown().toStdString();
    EXPECT_EQ(value("SELECT VH_CLASS || ' ' || TAX_OPT FROM OWNER WHERE REGN_NO = ?", {carrier}).toString(),
              "101 Q");
    logOff();

    // The carrier's road and additional tax start afresh on the day.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter("KA01TX", QStringLiteral("2002"), [&](frmRoadTax *tax) {
        const roadtax::Assessment &asked = tax->assessment();
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(later)) << shown().toStdString();
        EXPECT_GT(asked.rows[0].amount, 0);
        EXPECT_EQ(asked.rows[1].from.isValid() ? asked.rows[1].from : asked.from, later);
        EXPECT_GT(asked.rows[1].amount, 0);
        EXPECT_EQ(asked.rows[0].fine + asked.rows[1].fine, 0);
    });
    logOff();
}

// The demo carrier KA01TX2002, paid to the end of the last financial year,
// is exempted from the day after with no end, then converted to a car on
// life-time tax: the approval owes nothing, every day before it exempted.
// The officer then clears the exemption to end on 30 April, as the
// authority ordered: the clearance is taken, and the days it frees up to
// the day before the approval are owed, told to the officer and asked by
// the road tax counter as an open balance, before the car's life-time tax.
// By hand, each quarter of the carrier (calendar quarters from April; road
// tax 1200 and additional tax 50 a quarter) owes its tax less the share of
// its days outside 01-May..the day before the approval (rounded up, as an
// exemption's share is), fined from its first day owed as the office's
// penalty rule fines a quarter: none within 30 days, then 2 % a month (the
// months counted from the day after those 30 days, the month begun
// counted) up to three months, 3 % a month up to a year (at most half),
// then half; none while the office is closed from 25 Dec to 1 Jan. Made on
// 17-Dec-2026: road tax 804 + 1200 + 1004 = 3008, fine 24 % of 804, 18 % of
// 1200 and 6 % of 1004 = 469; additional tax 33 + 50 + 41 = 124, fine 19.
// Until it is collected every judge reads the car owing (a service is
// refused naming the balance, the advance search lists it); collected, and
// its life-time tax taken, every judge reads it clear.
TEST_F(RegistrationServices, AnExemptionClearedBeforeTheConversionItReliedOnLeavesTheFreedDaysOwed)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    const QDate paidUpTo = TaxPaidUpTo::of(carrier);
    ASSERT_TRUE(paidUpTo.isValid() && paidUpTo < made);
    const QDate exemptedFrom = paidUpTo.addDays(1);
    const QDate april30(exemptedFrom.year(), 4, 30);
    if (made <= april30.addDays(1))
        GTEST_SKIP() << "the office was made before any day after 30 April of its financial year";
    openTheOffice();
    exemptTax("KA01TX", "2002", exemptedFrom);
    const QString conversion =
        converted(QStringLiteral("KA01TX"), QStringLiteral("2002"), "007", "Life Time");
    ASSERT_FALSE(conversion.isEmpty());
    ASSERT_EQ(TaxPaidUpTo::of(carrier), made.addDays(-1));

    // The figures by hand.
    const QDate firstOwed = april30.addDays(1), lastOwed = made.addDays(-1);
    qint64 roadTax = 0, addlTax = 0;
    const qint64 roadFine = carriersFreedDays(1200, exemptedFrom, roadTax);
    const qint64 addlFine = carriersFreedDays(50, exemptedFrom, addlTax);
    if (made == QDate(2026, 12, 17)) {
        EXPECT_EQ(roadTax, 3008);
        EXPECT_EQ(roadFine, 469);
        EXPECT_EQ(addlTax, 124);
        EXPECT_EQ(addlFine, 19);
    }

    // The authority's end is recorded; the officer is told what is owed.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    carrierClearedTo(april30);
    const QString approval =
        QStringLiteral("The conversion approved on %1 (receipt %2) read the days from %3 to %4 exempted: ")
            .arg(rt::formatDate(made), conversion, rt::formatDate(firstOwed), rt::formatDate(lastOwed));
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("Tax exemption is cleared\n") + approval +
                    QStringLiteral("their road tax is owed now, Rs. %1 and its fine Rs. %2.\n")
                        .arg(roadTax)
                        .arg(roadFine) +
                    approval +
                    QStringLiteral("their additional tax is owed now, Rs. %1 and its fine Rs. %2.\n")
                        .arg(addlTax)
                        .arg(addlFine) +
                    QStringLiteral("The road tax counter (Tax > \"Road Tax - Collection\") asks it as an "
                                   "open balance, before any other period, with its fine reckoned to the "
                                   "day it is collected; until it is collected, the vehicle's tax is not "
                                   "clear.")});
    EXPECT_EQ(value("SELECT EXEM_TO FROM TAX_EXEM WHERE REGN_NO = ?", {carrier}).toDate(), april30);
    logOff();

    // Every judge reads it owing.
    EXPECT_FALSE(clsCheck().chkTaxClear(carrier, Main::getServerDate()));
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_TRUE(defaultersOf(QStringLiteral("KA01TX")).contains(carrier));
    logOff();

    // The counter asks the balance first, as figured; then the car's
    // life-time tax from the day of the approval, with no fine.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString balanceReceipt;
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("2002"), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->cboTaxMode->currentText(), "Balance/Diff. Tax");
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(firstOwed));
        EXPECT_EQ(tax->txtDateTo->text(), rt::formatDate(lastOwed));
        const roadtax::Assessment &asked = tax->assessment();
        EXPECT_EQ(asked.rows[0].total(), double(roadTax + roadFine));
        EXPECT_EQ(asked.rows[1].total(), double(addlTax + addlFine));
        balanceReceipt = collectInCash(tax);
    });
    ASSERT_FALSE(balanceReceipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {carrier}), 0);
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {balanceReceipt}) +
                  number("SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE RECP_NO = ?", {balanceReceipt}),
              roadTax + roadFine + addlTax + addlFine);
    const AskedTax lifeTime = collectTax(QStringLiteral("KA01TX"), QStringLiteral("2002"));
    EXPECT_EQ(lifeTime.mode, "Life Time Tax") << shown().toStdString();
    EXPECT_EQ(lifeTime.from, rt::formatDate(made));
    EXPECT_EQ(lifeTime.fine, 0);
    ASSERT_FALSE(lifeTime.receipt.isEmpty()) << shown().toStdString();
    logOff();

    // Collected: every judge reads it clear.
    EXPECT_EQ(TaxPaidUpTo::of(carrier), TaxPaidUpTo::lifeTime());
    EXPECT_TRUE(clsCheck().chkTaxClear(carrier, Main::getServerDate()));
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_FALSE(defaultersOf(QStringLiteral("KA01TX")).contains(carrier));
    logOff();
}

// An office an earlier release made (the program of 3a9c8e89, at schema
// version 133, or of d93b5da, at 93), whose clearance wrote no balance for
// the days it freed: the demo carrier KA01TX2002, exempted from the day
// after its last paid quarter, converted to a car on life-time tax, and its
// exemption cleared to 30 April. Brought forward, the upgrade (which runs
// without the tax engine) prices nothing and names the days; opened, the
// program prices them as a clearance now does and writes them as open
// balances, telling so among the office's notes. Every judge then reads the
// carrier owing, and the road tax counter asks them by hand (made on
// 18-Dec-2026: road tax 804 + 1200 + 1017 = 3021 and its fine 470,
// additional tax 33 + 50 + 42 = 125 and its fine 19: 3635). Opened again,
// nothing more is written.
class EarlierReleasesFreedDays : public RegistrationServices, public ::testing::WithParamInterface<int>
{
protected:
    // The office as that release left it: no column or table a later step
    // made, and its record naming the scripts up to its version.
    void asTheReleaseLeftIt(int version)
    {
        const QList<std::pair<const char *, const char *>> later = {
            {"TAX_BALANCE", "FREED_BY"},     {"VEH_CONV", "OLD_TAX_OPT"},    {"TPT_SEQUENCE", "ENTRY_SEQ"},
            {"TAX_EXEM", "ENTRY_SEQ"},       {"TAX_CLEAR", "ENTRY_SEQ"},     {"ATAX_CLEAR", "ENTRY_SEQ"},
            {"TAX_CLEAR_HIST", "ENTRY_SEQ"}, {"VEH_CONV", "ENTRY_SEQ"},      {"VEH_ALTER_HIST", "ENTRY_SEQ"},
            {"VEH_ALTER_HIST", "TAX_OPT"},   {"VEH_ALTER_HIST", "ATAX_OPT"}, {"VEH_CONV", "OLD_ATAX_OPT"}};
        for (const auto &[table, column] : later)
            database->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                               .arg(QLatin1String(table), QLatin1String(column)));
        database->exec("DROP TABLE TAX_OPT_CHANGE");
        database->exec("DELETE FROM SCHEMA_SCRIPTS WHERE CAST(substr(NAME, 1, 4) AS INTEGER) > ?", {version});
        database->exec("DELETE FROM SCHEMA_VERSION");
        database->exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, '2024-06-01 00:00:00')",
                       {version});
    }
};

TEST_P(EarlierReleasesFreedDays, AreAskedOnceTheProgramOpensTheOfficeBroughtForward)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    const QDate exemptedFrom = TaxPaidUpTo::of(carrier).addDays(1);
    const QDate april30(exemptedFrom.year(), 4, 30);
    if (made <= april30.addDays(1))
        GTEST_SKIP() << "the office was made before any day after 30 April of its financial year";
    openTheOffice();
    exemptTax("KA01TX", "2002", exemptedFrom);
    ASSERT_FALSE(converted(QStringLiteral("KA01TX"), QStringLiteral("2002"), "007", "Life Time").isEmpty());
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    carrierClearedTo(april30);
    logOff();
    // That release wrote no balance of the days it freed.
    database->exec("DELETE FROM TAX_BALANCE WHERE REGN_NO = ?", {carrier});
    asTheReleaseLeftIt(GetParam());

    QStringList notes;
    OfficeSchema::upgrade(gCnn, &notes);
    const QString upgradeNote = notes.join(QLatin1Char('\n'));
    EXPECT_TRUE(upgradeNote.contains(QStringLiteral("Registration No KA01TX2002: the exemption from %1")
                                         .arg(rt::formatDate(exemptedFrom))))
        << upgradeNote.toStdString();
    EXPECT_FALSE(upgradeNote.contains(QStringLiteral("Refund and Balance"))) << upgradeNote.toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {carrier}), 0);
    // Until then every judge reads those days paid.
    EXPECT_FALSE(TaxPaidUpTo::owesOn(carrier, made.addDays(-1)));
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_FALSE(defaultersOf(QStringLiteral("KA01TX")).contains(carrier));
    logOff();

    // Opened: priced, written and told among the office's notes.
    qint64 roadTax = 0, addlTax = 0;
    const qint64 roadFine = carriersFreedDays(1200, exemptedFrom, roadTax);
    const qint64 addlFine = carriersFreedDays(50, exemptedFrom, addlTax);
    if (made == QDate(2026, 12, 18)) {
        EXPECT_EQ(std::vector<qint64>({roadTax, roadFine, addlTax, addlFine}),
                  std::vector<qint64>({3021, 470, 125, 19}));
    }
    EXPECT_EQ(Shell::priceFreedDaysLeft(), QString());
    const QList<OfficeNotes::Note> kept = OfficeNotes::all(gCnn);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.last().event, "Freed days priced");
    EXPECT_TRUE(
        kept.last().text.contains(QStringLiteral("Registration No KA01TX2002: The conversion approved on %1")
                                      .arg(rt::formatDate(made))))
        << kept.last().text.toStdString();
    EXPECT_TRUE(kept.last().text.contains(
        QStringLiteral("their road tax is owed now, Rs. %1 and its fine Rs. %2.").arg(roadTax).arg(roadFine)))
        << kept.last().text.toStdString();
    EXPECT_TRUE(TaxPaidUpTo::owesOn(carrier, made.addDays(-1)));
    EXPECT_FALSE(clsCheck().chkTaxClear(carrier, Main::getServerDate()));
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_TRUE(defaultersOf(QStringLiteral("KA01TX")).contains(carrier));
    logOff();

    // Opened again: nothing more.
    EXPECT_EQ(Shell::priceFreedDaysLeft(), QString());
    EXPECT_EQ(OfficeNotes::all(gCnn).size(), kept.size());
    EXPECT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {carrier}), 2);

    // Asked at the road tax counter like any other balance.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("2002"), [&](frmRoadTax *tax) {
        EXPECT_EQ(tax->cboTaxMode->currentText(), "Balance/Diff. Tax");
        EXPECT_EQ(tax->txtDateFm->text(), rt::formatDate(april30.addDays(1)));
        const roadtax::Assessment &asked = tax->assessment();
        EXPECT_EQ(asked.rows[0].total(), double(roadTax + roadFine));
        EXPECT_EQ(asked.rows[1].total(), double(addlTax + addlFine));
    });
    logOff();
}

INSTANTIATE_TEST_SUITE_P(Releases, EarlierReleasesFreedDays, ::testing::Values(133, 93),
                         [](const ::testing::TestParamInfo<int> &release) {
                             return release.param == 133 ? std::string("Of3a9c8e89")
                                                         : std::string("Ofd93b5da");
                         });

// A conversion paid while the road tax is behind: the cashier takes the
// conversion fee of the goods carrier KA01TX2002, whose road and additional
// tax are paid only up to its last quarter. The clerk's entry of the
// receipt is refused, naming the tax and the road that clears it: the road
// tax counter, which asks it from the day after that quarter. The cashier
// collects it there; the entry then takes the conversion to a car on
// life-time tax, and the officer approves it.
TEST_F(RegistrationServices, AConversionPaidWhileTheTaxIsBehindIsEnteredOnceTheCounterCollectsIt)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    const QDate paidUpTo = TaxPaidUpTo::of(carrier);
    ASSERT_LT(paidUpTo, made);
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    // The cashier hears before the money is taken that the entry waits for
    // the tax, with the road that clears it, and takes the fee first.
    messages.clear();
    messages.answer(ui::Answer::Yes);
    const QString receipt = serviceFeePaid(QStringLiteral("KA01TX"), QStringLiteral("2002"),
                                           QStringLiteral("CONVERSION OF VEHICLE"));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        messages.texts().value(0),
        QStringLiteral("Vehicle KA01TX2002: Tax is not clear: its road tax is paid up to %1, and the road "
                       "tax counter (Tax > \"Road Tax - Collection\") asks it from %2: once it is "
                       "collected there, the transaction goes on. Until then, of what this receipt pays: "
                       "CONVERSION OF VEHICLE: its entry at Registration > \"Transaction Data Entry(New)\" "
                       "and the approval of it are refused, and no certificate of registration (Print > "
                       "\"Certificates\" > \"R.C. /Tax Card\") is printed. Take the fee now all the same?")
            .arg(rt::formatDate(paidUpTo), rt::formatDate(paidUpTo.addDays(1))));
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    EXPECT_EQ(
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) { typeIn(screen, "cboRcptNo", receipt); }),
        QStringList{"frmOwnDet"});
    EXPECT_TRUE(shown().contains(
        QStringLiteral("Further Transaction Not Allowed\r\nFor Vehicle : KA01TX2002\r\nDue To Following "
                       "Reason(s):\r\n\r\n\t Tax is not clear: its road tax is paid up to %1, and the road "
                       "tax counter (Tax > \"Road Tax - Collection\") asks it from %2: once it is collected "
                       "there, the transaction goes on")
            .arg(rt::formatDate(paidUpTo), rt::formatDate(paidUpTo.addDays(1)))))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?", {receipt}), 0);
    logOff();

    // The road the refusal names, walked to its end.
    arrearsCollectedThenConvertedToACar(receipt, paidUpTo);
}

// The same road two days after the carrier's cover ran out: the entry names the road tax
// counter, and the counter refuses the vehicle for its cover, naming the
// road that records a new one, Registration > Administration > "Update
// Insurance". The administrator records it there; the counter then collects
// the tax, and the conversion is entered and approved.
TEST_F(RegistrationServices, ACoverLapsedOnTheRoadTheRefusalNamedIsRecordedAndTheRoadGoesOn)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    const QDate coverEnded = value("SELECT MAX(INS_TO) FROM VEHINS WHERE REGN_NO = ?", {carrier}).toDate();
    ASSERT_GT(coverEnded, made);
    const QDate day = coverEnded.addDays(2);
    const QDate paidUpTo = TaxPaidUpTo::of(carrier);
    openTheOfficeOn(day);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.answer(ui::Answer::Yes); // the entry waits for the tax: take the fee now
    const QString receipt = serviceFeePaid(QStringLiteral("KA01TX"), QStringLiteral("2002"),
                                           QStringLiteral("CONVERSION OF VEHICLE"));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) { typeIn(screen, "cboRcptNo", receipt); });
    EXPECT_TRUE(
        shown().contains(QStringLiteral("asks it from %1: once it is collected there, the transaction "
                                        "goes on")
                             .arg(rt::formatDate(paidUpTo.addDays(1)))))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    collectTax(QStringLiteral("KA01TX"), QStringLiteral("2002"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND RECP_DT = ?", {carrier, day}), 0);
    EXPECT_TRUE(shown().contains(
        QStringLiteral(
            "Further Transaction Not Allowed\r\nFor Vehicle : KA01TX2002\r\nDue To Following "
            "Reason(s):\r\n\r\n\t Insurance expired: its cover ended on %1; once the new cover is "
            "recorded at Registration > Administration > \"Update Insurance\", the transaction goes "
            "on")
            .arg(rt::formatDate(coverEnded))))
        << shown().toStdString();
    logOff();

    // The road the counter named, walked to its end.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    choose(QStringLiteral("mnuInsuranceUpdt"), [&](QWidget *s) {
        type(s, "txtRegNoPrefix", QStringLiteral("KA01TX"));
        type(s, "txtRegNo", QStringLiteral("2002"));
        pickFirst(s, "cboInsuranceCmpny");
        pickFirst(s, "cboInsuranceType");
        typeDate(s, "txtInsuranceFrom", day);
        type(s, "txtCovernoteNo", QStringLiteral("CN2002"));
        click(s, "cmdSave");
    });
    EXPECT_EQ(messages.lastText(), "Insurance updated for vehicle:" + carrier) << shown().toStdString();
    logOff();
    arrearsCollectedThenConvertedToACar(receipt, paidUpTo);
}

// The administrator's correction of a class across transport and private:
// the car KA01MB4701 made a MOTOR CAB at "Change Registration Data" is
// refused before the question, naming the conversion and its road, the
// class chosen kept and the register unchanged. Walked through the
// conversion (on the first day of the next quarter), the cab is fit only up
// to its inspection (that day + 29), the fee counter takes its fitness fee
// and the road tax counter asks the cab's tax from the approval, which the
// cashier takes. Made a car again by the
// administrator: refused the same way; converted back, the car runs fifteen
// years less a day from its registration, its fitness is not due, and the
// counter asks its life-time tax from the day of the approval.
TEST_F(RegistrationServices, TheAdministratorsClassChangeAcrossTransportIsAConversion)
{
    const QString car = QStringLiteral("KA01MB4701");
    const QDate registered = value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {car}).toDate();
    openTheOffice();
    const auto correctClass = [&](const char *to, QString *kept) { *kept = correctClassOnScreen(car, to); };
    const auto refusedAsAConversion = [&](const QString &kept, const char *to, int stays) {
        const QString told = shown();
        for (const char *named :
             {"that is a conversion, not a correction", "CONVERSION OF VEHICLE", "Fee - Registered Vehicles",
              "Transaction Data Entry(New)", "Registration/Tax/Fitness"})
            EXPECT_TRUE(told.contains(QLatin1String(named))) << named << ": " << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Do you want to Save"))) << told.toStdString();
        EXPECT_TRUE(kept.endsWith(QLatin1String(to))) << kept.toStdString();
        EXPECT_EQ(number("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {car}), stays);
        EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {car}), 0);
    };
    // The conversion's road: its fee, the clerk's panel, the officer's approval.
    const auto convert = [&](const char *to, const char *mode) {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        const QString fee =
            serviceFeePaid(car.left(6), car.right(4), QStringLiteral("CONVERSION OF VEHICLE"));
        ASSERT_FALSE(fee.isEmpty()) << shown().toStdString();
        logOff();
        EXPECT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(fee, [&](QWidget *s) {
            openTab(s, QStringLiteral("Conversion of Vehicle"));
            pickEnding(s, "cboConversion(1)", QLatin1String(to));
            pickFirst(s, "cboConversion(2)");
            typeDate(
                s, "txtConversion(0)",
                clsRegistration::conversionValidity(car, int(rt::val(QLatin1String(to))), rt::Clock::today())
                    .proposed());
            pick(s, "cboConversion(3)", QLatin1String(mode));
        });
        logOff();
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        approve(fee);
        logOff();
    };
    // Whether the fee counter offers the vehicle's fitness fee.
    const auto fitnessFeeOffered = [&] {
        bool offered = false;
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtVehNo", car.left(6));
            type(screen, "txtVehNONum", car.right(4));
            offered = fee->cboFee1[0]->findText(QStringLiteral("FITNESS FEE "), Qt::MatchStartsWith) >= 0;
        });
        logOff();
        return offered;
    };

    QString kept;
    correctClass("052", &kept);
    refusedAsAConversion(kept, "052", 7);

    // The car's hypothecation paid under 4701 and never entered holds any
    // further fee: the administrator disposes of it first.
    EXPECT_TRUE(logIn(QStringLiteral("ADMIN")));
    // (the receipt's one line left to dispose of: its rows name no vehicle)
    EXPECT_EQ(disposeLineOf(QStringLiteral("4701"), QString()), 1) << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = '4701' AND PUR_CD = 50 AND "
                     "VERIFIED_FLAG = 'R'"),
              1)
        << shown().toStdString();
    logOff();
    // The conversions are made on the first day of the next quarter, so the
    // cab's first tax is a whole quarter.
    const QDate day = QDate(made.year(), (made.month() - 1) / 3 * 3 + 1, 1).addMonths(3);
    openTheOfficeOn(day);
    convert("052", "Quaterly");
    EXPECT_EQ(value("SELECT VH_CLASS || ' ' || FIT_DT FROM OWNER WHERE REGN_NO = ?", {car}).toString(),
              QStringLiteral("52 ") + day.addDays(29).toString(Qt::ISODate));
    EXPECT_TRUE(fitnessFeeOffered()) << shown().toStdString();
    EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax cab = collectTax(car.left(6), car.right(4));
    EXPECT_EQ(cab.mode, "Quarterly") << shown().toStdString();
    EXPECT_EQ(cab.from, rt::formatDate(day));
    EXPECT_EQ(cab.fine, 0);
    // By hand: four seats but the driver's at 500 a year, 2000; its quarter,
    // 500, and the cess of 10 %, 50.
    EXPECT_EQ(cab.total, 550) << shown().toStdString();
    ASSERT_FALSE(cab.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {cab.receipt}), cab.total);
    logOff();

    correctClass("007", &kept);
    refusedAsAConversion(kept, "007", 52);

    convert("007", "Life Time");
    EXPECT_EQ(value("SELECT VH_CLASS || ' ' || FIT_DT FROM OWNER WHERE REGN_NO = ?", {car}).toString(),
              QStringLiteral("7 ") + rt::addMonths(registered, 180).addDays(-1).toString(Qt::ISODate));
    messages.clear();
    EXPECT_FALSE(fitnessFeeOffered()) << shown().toStdString();
    EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax lifeTime = collectTax(car.left(6), car.right(4));
    EXPECT_EQ(lifeTime.mode, "Life Time Tax") << shown().toStdString();
    EXPECT_EQ(lifeTime.from, rt::formatDate(day));
    // By hand: 18 % of its sale amount of 560000 (above 500000), 100800, of
    // which a car under five years old pays 93 %.
    EXPECT_EQ(lifeTime.total, 93744) << shown().toStdString();
    ASSERT_FALSE(lifeTime.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {lifeTime.receipt}),
              lifeTime.total);
}

// The administrator's correction of a class of the vehicle's own kind
// changes what its road tax is judged by, as an alteration does: it is
// refused before its question, naming the alteration and its road, and a
// correction that changes nothing taxed is saved. The alteration's road
// then starts the tax afresh on the day it is approved (the first day of
// the next quarter), and the approval leaves the vehicle in the Tax Mode
// the new class is taxed in (no correction after it): the counter asks the
// new class's tax from that day, with no fine, and nothing of the old tax
// stands for it. By hand: a car on
// life-time tax made an agricultural tractor, 500 a year, pays its first
// three months at 42 a month (500 / 12 rounded up), 126; a cab on one-time
// tax made a light goods carrier of 1550 kg RLW, its additional tax made
// applicable, pays the quarter of slab 8(a), 1200, and a quarter of the
// additional tax of 200 a year, 50.
struct ClassWithinKind
{
    const char *name;
    const char *series;
    const char *digits;
    const char *toClass; // the code the class's item ends with
    bool transport;
    const char *taxOpt;  // the Tax Mode the new class is taxed in
    const char *ataxOpt; // its additional tax's option, where the office charges it one
    const char *mode;    // the counter's name of it
    qint64 roadTax;      // the road tax and the additional tax asked, by hand
    qint64 additionalTax;
};

class ClassCorrectedWithinKind : public RegistrationServices,
                                 public ::testing::WithParamInterface<ClassWithinKind>
{
public:
    static std::string name(const ::testing::TestParamInfo<ClassWithinKind> &info) { return info.param.name; }
};

TEST_P(ClassCorrectedWithinKind, IsRefusedNamingTheAlterationWhoseRoadStartsTheTaxAfresh)
{
    const ClassWithinKind &c = GetParam();
    const QString series = QLatin1String(c.series);
    const QString digits = QLatin1String(c.digits);
    const QString vehicle = series + digits;
    const int held = int(number("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {vehicle}));
    openTheOffice();

    const QString kept = correctClassOnScreen(vehicle, c.toClass);
    const QString told = shown();
    for (const char *named : {"that is an alteration, not a correction", "ALTERATION OF VEHICLE",
                              "Fee - Registered Vehicles", "Transaction Data Entry(New)",
                              "Registration/Tax/Fitness", "the Tax Mode its new class is taxed in"})
        EXPECT_TRUE(told.contains(QLatin1String(named))) << named << ": " << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Do you want to Save"))) << told.toStdString();
    EXPECT_TRUE(kept.endsWith(QLatin1String(c.toClass))) << kept.toStdString();
    EXPECT_EQ(number("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {vehicle}), held);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {vehicle}), 0);

    // A correction of what its tax is not judged by is saved.
    correctOnScreen(vehicle, [](QWidget *s) { type(s, "txtColor", "OLIVE GREEN"); });
    EXPECT_TRUE(shown().contains(QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(), "OLIVE GREEN");

    // The alteration's road, on the first day of the next quarter.
    const QDate day = QDate(made.year(), (made.month() - 1) / 3 * 3 + 1, 1).addMonths(3);
    openTheOfficeOn(day);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString fee = serviceFeePaid(series, digits, QStringLiteral("ALTERATION OF VEHICLE"));
    ASSERT_FALSE(fee.isEmpty()) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(fee, [&](QWidget *s) {
        // A cover run out meanwhile is renewed with the entry.
        if (ui::isLogicallyVisible(child<QComboBox>(s, "cboInsuranceCmpny(1)")))
            typeNewCover(s);
        seatsAltered(c.toClass, c.transport)(s);
    });
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(fee);
    logOff();
    EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(),
              QString::number(int(rt::val(QLatin1String(c.toClass)))))
        << shown().toStdString();
    EXPECT_EQ(TaxPaidUpTo::of(vehicle), day.addDays(-1));
    // The approval left it in the Tax Mode the new class is taxed in, as
    // the refusal said; the carrier's additional tax is made applicable.
    EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(),
              QLatin1String(c.taxOpt));
    if (c.ataxOpt) {
        correctOnScreen(vehicle, [&](QWidget *s) { pick(s, "cboAddlTaxOpt", QLatin1String(c.ataxOpt)); });
        EXPECT_TRUE(shown().contains(QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
            << shown().toStdString();
    }

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    AskedTax asked;
    qint64 additional = -1;
    atTheTaxCounter(series, digits, [&](frmRoadTax *tax) {
        asked.mode = tax->cboTaxMode->currentText();
        asked.from = tax->txtDateFm->text();
        asked.fine = tax->txtFine[0]->text().toLongLong() + tax->txtFine[1]->text().toLongLong();
        asked.total = tax->txtTotal[0]->text().toLongLong();
        additional = tax->txtTotal[1]->text().toLongLong();
        asked.receipt = collectInCash(tax);
    });
    EXPECT_EQ(asked.mode, QLatin1String(c.mode)) << shown().toStdString();
    EXPECT_EQ(asked.from, rt::formatDate(day));
    EXPECT_EQ(asked.fine, 0);
    EXPECT_EQ(asked.total, c.roadTax) << shown().toStdString();
    EXPECT_EQ(additional, c.additionalTax) << shown().toStdString();
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {asked.receipt}),
        asked.total);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, ClassCorrectedWithinKind,
    ::testing::Values(ClassWithinKind{"CarOnLifeTimeTaxMadeATractor", "KA01MA", "1005", "020", false, "Y",
                                      nullptr, "Yearly", 126, 0},
                      ClassWithinKind{"CabOnOneTimeTaxMadeAGoodsCarrier", "KA01MC", "2101", "101", true, "Q",
                                      " Applicable", "Quarterly", 1200, 50},
                      ClassWithinKind{"CarOnLifeTimeTaxMadeAJeepKeepsIt", "KA01MA", "1005", "012", false, "L",
                                      nullptr, "Life Time Tax", 90396, 0}),
    ClassCorrectedWithinKind::name);

// The cab KA01TX2003, whose year's tax was paid this morning (DT1001), owes
// the balance of last year an order left open: the cashier takes the fee of
// its seats altered, and the clerk's entry is refused naming that balance
// and the road tax counter that asks it. The cashier takes the balance
// there; the clerk enters the alteration and the officer approves it,
// which judged the morning's tax. The officer cancels the balance's
// receipt, which pays no period, as any other ("Cancellations" >
// "Fee-Receipt"), and the balance is open again; the morning's receipt,
// which the approval relied on, is refused with the approval named.
TEST_F(RegistrationServices, TheCabsBalanceIsTakenBeforeItsAlterationAndCancelledByTheOfficer)
{
    const QString cab = QStringLiteral("KA01TX2003");
    const qint64 open =
        number("SELECT BAL_TAX + BAL_FINE FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {cab});
    ASSERT_GT(open, 0);
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString alteration = serviceFeePaid(QStringLiteral("KA01TX"), QStringLiteral("2003"),
                                              QStringLiteral("ALTERATION OF VEHICLE"));
    ASSERT_FALSE(alteration.isEmpty()) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    EXPECT_EQ(work(QStringLiteral("mnuOwnDetails"),
                   [&](QWidget *screen) { typeIn(screen, "cboRcptNo", alteration); }),
              QStringList{"frmOwnDet"});
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Tax is not clear: its road tax of ")) &&
        shown().contains(QStringLiteral("(Rs. %1 with its fine) is owed as an open balance, which the road "
                                        "tax counter (Tax > \"Road Tax - Collection\") asks: once it is "
                                        "collected there, the transaction goes on")
                             .arg(open)))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax balance = collectTax(QStringLiteral("KA01TX"), QStringLiteral("2003"));
    EXPECT_EQ(balance.mode, "Balance/Diff. Tax");
    EXPECT_EQ(balance.total, open);
    ASSERT_FALSE(balance.receipt.isEmpty()) << shown().toStdString();
    ASSERT_EQ(number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {cab}), 0);
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(alteration, seatsAltered("052", true));
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(alteration);
    logOff();
    ASSERT_EQ(TaxPaidUpTo::of(cab), made.addDays(-1));

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    // The officer cancels a receipt from the cancellation screen, with a reason.
    const auto cancel = [this](const QString &receipt) {
        messages.clear();
        messages.answer(ui::Answer::Yes); // Click Yes if you want to Cancel this Receipt?
        EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                         [&](QWidget *screen) {
                             type(screen, "txtRcptNo", receipt);
                             auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                             QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                             QTest::keyClicks(reason, QStringLiteral("WRONG HEAD"));
                             click(screen, "cmdCancel");
                         }),
                  QStringList{"frmCanRcpt"});
    };
    cancel(balance.receipt);
    EXPECT_TRUE(shown().contains(QStringLiteral("Receipt number ") + balance.receipt +
                                 QStringLiteral(" has been cancelled.")))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?", {balance.receipt}), 0);
    EXPECT_EQ(
        number("SELECT BAL_TAX + BAL_FINE FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {cab}),
        open);
    cancel(QStringLiteral("DT1001"));
    EXPECT_TRUE(
        shown().contains(QStringLiteral("The alteration approved on %1 (receipt %2) relied on the road "
                                        "tax of Receipt No DT1001, You can not Cancel this Receipt.")
                             .arg(rt::formatDate(made), alteration)))
        << shown().toStdString();
    EXPECT_GT(number("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'DT1001'"), 0);
    EXPECT_EQ(TaxPaidUpTo::of(cab), made.addDays(-1));
}

// A car whose cover has ended: KA01MA1005, its cover renewed once at the
// insurance desk and run out days ago. The fee counter tells the cashier so
// and takes its change of address; the clerk, who holds the entry alone,
// enters the new address and the new cover with New India ("History/New
// Insurance Detail"), and the officer approves the move.
TEST_F(RegistrationServices, ACarWhoseCoverEndedMovesAndIsInsuredAgain)
{
    const QDate ended = value("SELECT INS_TO FROM VEHINS WHERE REGN_NO = 'KA01MA1005'").toDate();
    ASSERT_TRUE(ended.isValid() && ended < made) << ended.toString().toStdString();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.answer(ui::Answer::Ok); // Further Transaction Not Allowed ... Insurance expired
    qint64 shownTotal = 0;
    const QString receipt = payForVehicle(
        QStringLiteral("KA01MA"), QStringLiteral("1005"),
        [&](frmFee2 &fee) {
            EXPECT_TRUE(shown().contains(
                QStringLiteral(
                    " Insurance expired: its cover ended on %1; once the new cover is recorded at "
                    "Registration > Administration > \"Update Insurance\", the transaction goes on")
                    .arg(rt::formatDate(ended))))
                << shown().toStdString();
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CHANGE OF ADDRESS"))) << shown().toStdString();
            // Moved in five days ago: within the month, no late fee.
            ASSERT_TRUE(fee.txtEntryDt->isVisible());
            typeDate(fee.txtEntryDt, made.addDays(-5));
            EXPECT_EQ(fee.txtFine1[0]->text().toLongLong(), 0);
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, [&](QWidget *s) {
        typeNewCover(s);
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s,
                {{"txtChgAdd(0)", "2 CANAL ROAD"}, {"txtChgAdd(2)", "MYSURU"}, {"txtChgAdd(3)", "570008"}});
    });
    EXPECT_TRUE(shown().contains(QStringLiteral("Updated New Insurance Details."))) << shown().toStdString();
    EXPECT_EQ(value("SELECT CO_CD || ', ' || INS_TY || ', ' || CN_NO || ', ' || INS_TO FROM VEHINS WHERE "
                    "REGN_NO = 'KA01MA1005'")
                  .toString(),
              "NW, 2, CN1005C, " + made.addDays(364).toString(Qt::ISODate));
    EXPECT_EQ(value("SELECT COUNT(*) FROM VEHINS_HIST WHERE REGN_NO = 'KA01MA1005' AND CN_NO = 'CN1005B' AND "
                    "INS_TO = ?",
                    {ended})
                  .toInt(),
              1);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_EQ(value("SELECT ADD1 || ', ' || CITY || ', ' || PINCODE FROM OWNER WHERE REGN_NO = 'KA01MA1005'")
                  .toString(),
              "2 CANAL ROAD, MYSURU, 570008");
}

// After each service whose approval starts a vehicle's road tax afresh (the
// conversion and the alteration, which move its tax clearances to history),
// on a cab on one-time tax (KA01MC2101, its one-time tax R2101 running to
// 2034) and an auto paid quarterly to the end of this quarter (KA01TX2001):
// the cashier takes the service's fee, the clerk enters it, the officer
// approves it; then the tax of the vehicle is due from the approval, which
// every reader says: the tax clearance check (which the certificate asks)
// and the certificate refuse until it is paid, the road tax counter asks it
// from the day of the approval with no fine, the fee counter takes the
// vehicle's next service, and the certificate of the service's receipt
// cites the tax receipt the counter printed.
struct ServiceCase
{
    const char *name;
    const char *series;
    const char *digits;
    const char *fee; // the fee counter's item
    // The clerk's panel of the registration screen.
    std::function<void(QWidget *)> fill;
};

class TaxAfreshAfterService : public RegistrationServices, public ::testing::WithParamInterface<int>
{
protected:
    static const std::vector<ServiceCase> &cases()
    {
        // A conversion to a class on a tax mode; what the new class's tax
        // reads and the vehicle has not got is typed (a sale amount of 450000).
        const auto converted = [](const char *vhClass, const char *mode) {
            return [vhClass, mode](QWidget *s) {
                openTab(s, QStringLiteral("Conversion of Vehicle"));
                pickEnding(s, "cboConversion(1)", QLatin1String(vhClass));
                pickFirst(s, "cboConversion(2)");
                pick(s, "cboConversion(3)", QLatin1String(mode));
                for (int i = 1; i <= 8; ++i)
                    if (auto *criterion =
                            s->findChild<QLineEdit *>(QStringLiteral("txtConversion(%1)").arg(i));
                        criterion && ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
                        type(criterion, QStringLiteral("450000"));
            };
        };
        // An alteration keeps the vehicle's class and changes its seats, a
        // criterion of its tax, so it starts the tax afresh (seatsAltered).
        static const std::vector<ServiceCase> all{
            {"ConversionOfTheOneTimeTaxCab", "KA01MC", "2101", "CONVERSION OF VEHICLE",
             converted("012", "Life Time")},
            {"ConversionOfTheAutoPaidQuarterlyAhead", "KA01TX", "2001", "CONVERSION OF VEHICLE",
             converted("007", "Yearly")},
            {"AlterationOfTheOneTimeTaxCab", "KA01MC", "2101", "ALTERATION OF VEHICLE",
             seatsAltered("052", true)},
            {"AlterationOfTheAutoPaidQuarterlyAhead", "KA01TX", "2001", "ALTERATION OF VEHICLE",
             seatsAltered("051", true)},
        };
        return all;
    }

public:
    static std::string name(const ::testing::TestParamInfo<int> &info)
    {
        return cases().at(std::size_t(info.param)).name;
    }
};

TEST_P(TaxAfreshAfterService, TheCounterAsksTheTaxFromTheApprovalAndEveryReaderAgrees)
{
    const ServiceCase &c = cases().at(std::size_t(GetParam()));
    const QString series = QLatin1String(c.series);
    const QString digits = QLatin1String(c.digits);
    const QString vehicle = series + digits;
    // Approved today, the new tax falls due today: the counter asks it from
    // today, and tax paid on the day it falls due is within the 30 days the
    // penalty rules allow, so it carries no fine.
    const QString kFrom = rt::formatDate(made);
    constexpr qint64 kFine = 0;

    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString receipt = serviceFeePaid(series, digits, QLatin1String(c.fee));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, c.fill);
    logOff();
    // Before he approves, the officer is told the tax paid beyond yesterday
    // under the old class ends with the approval, uncredited.
    const QDate paidBefore = TaxPaidUpTo::of(vehicle);
    ASSERT_GE(paidBefore, made);
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Tax paid up to %1 under the old class ends with this approval; "
                                        "it is not credited.")
                             .arg(rt::formatDate(paidBefore))))
        << shown().toStdString();
    logOff();

    // The tax of the vehicle is due from today: paid up to yesterday (as the
    // renewal and "tax paid up to" read it), not clear, and the certificate
    // of the service waits for it.
    EXPECT_EQ(TaxPaidUpTo::of(vehicle), made.addDays(-1));
    EXPECT_FALSE(clsCheck().chkTaxClear(vehicle, Main::getServerDate()));
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    EXPECT_EQ(certificateOf(receipt), QString());
    EXPECT_TRUE(shown().contains(
        QStringLiteral(
            "The vehicle has not paid tax as yet: its road tax is paid up to %1, and the road tax "
            "counter (Tax > \"Road Tax - Collection\") asks it from %2: once it is collected there, "
            "the transaction goes on.")
            .arg(rt::formatDate(made.addDays(-1)), rt::formatDate(made))))
        << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const AskedTax asked = collectTax(series, digits);
    EXPECT_EQ(asked.from, kFrom) << asked.mode.toStdString();
    EXPECT_EQ(asked.fine, kFine);
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        value(
            "SELECT MIN(TAX_FROM) || ' ' || CAST(SUM(FINE) AS INTEGER) || ' ' || CAST(SUM(TAX_AMT + FINE) AS "
            "INTEGER) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ? AND PUR_CD = 58",
            {asked.receipt, vehicle})
            .toString(),
        QStringLiteral("%1 %2 %3").arg(made.toString(Qt::ISODate)).arg(kFine).arg(asked.total));
    EXPECT_TRUE(clsCheck().chkTaxClear(vehicle, Main::getServerDate()));

    // The fee counter takes the vehicle's next service.
    messages.clear();
    bool taken = false;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", series);
        type(screen, "txtVehNONum", digits);
        taken = pick(fee->cboFee1[0], QStringLiteral("CHANGE OF ADDRESS"));
    });
    EXPECT_TRUE(taken) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("Further Transaction Not Allowed")))
        << shown().toStdString();
    logOff();

    // The certificate of the service cites the tax receipt, dated today.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const QString certificate = certificateOf(receipt);
    EXPECT_TRUE(certificate.contains(
        QStringLiteral("realised vide receipt no. %1 dated %2").arg(asked.receipt, rt::formatDate(made))))
        << certificate.toStdString() << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Services, TaxAfreshAfterService, ::testing::Range(0, 4),
                         TaxAfreshAfterService::name);

// Every registered vehicle of the demo office that a conversion can take,
// whatever shape its register row has (a backlog entry with its first
// registration's fee on record, as KA01HS4301, KA01AB4401 and KA01AB4402
// hold; a registration approved here), is converted across transport and
// private through the fee, the entry and the approval: the road tax counter
// then takes its new tax from the day of the approval, the certificate of
// the conversion cites that receipt, and the advance search lists it as no
// tax defaulter. A vehicle that owes tax pays its arrears first, as the
// approval asks, and a balance left open before its new tax; the services
// its receipts still wait for are disposed of first, as the fee counter asks. (Left out: KA01MA1005, whose
// cover ended, and KA01MB2001, whose audio fee ran out, which the fee counter refuses any service until
// renewed.)
struct ConvertedVehicle
{
    const char *series;
    const char *digits;
    const char *toClass; // the code the class's item ends with
    const char *mode;
    std::vector<const char *> waiting; // receipts of services still waiting
};
void PrintTo(const ConvertedVehicle &c, std::ostream *out)
{
    *out << c.series << c.digits << " to class " << c.toClass << ", " << c.mode;
}

class ConvertedVehicleRoad : public RegistrationServices,
                             public ::testing::WithParamInterface<ConvertedVehicle>
{
public:
    static std::string name(const ::testing::TestParamInfo<ConvertedVehicle> &info)
    {
        return QString(QLatin1String(info.param.series) + QLatin1String(info.param.digits))
            .remove(QLatin1Char(' '))
            .toStdString();
    }
};

TEST_P(ConvertedVehicleRoad, PaysItsNewTaxAtTheCounterAndGetsItsCertificate)
{
    const ConvertedVehicle &c = GetParam();
    const QString series = QLatin1String(c.series);
    const QString digits = QLatin1String(c.digits);
    const QString vehicle = series.leftJustified(6, QLatin1Char(' ')) + digits;
    openTheOffice();
    if (!c.waiting.empty()) {
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        for (const char *waiting : c.waiting)
            EXPECT_GE(disposeLineOf(QLatin1String(waiting), {}), 1) << waiting << shown().toStdString();
        logOff();
    }
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    if (TaxPaidUpTo::owesOn(vehicle, made.addDays(-1))) {
        const AskedTax arrears = collectTax(series, digits);
        ASSERT_FALSE(arrears.receipt.isEmpty()) << shown().toStdString();
    }
    logOff();
    const QString receipt = converted(series, digits, c.toClass, c.mode);
    ASSERT_FALSE(receipt.isEmpty());
    const int toClass = QByteArray(c.toClass).toInt();
    ASSERT_EQ(number("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {vehicle}), toClass);

    // Its new tax is taken at the counter from the day of the approval (a
    // balance left open of its old tax taken first).
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    if (number("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {vehicle}) > 0) {
        ASSERT_FALSE(collectTax(series, digits).receipt.isEmpty()) << shown().toStdString();
    }
    const AskedTax asked = collectTax(series, digits);
    EXPECT_FALSE(shown().contains(QStringLiteral("Bare Chassis"))) << shown().toStdString();
    EXPECT_EQ(asked.from, rt::formatDate(made)) << shown().toStdString();
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ?",
                     {asked.receipt, vehicle}),
              asked.total);
    EXPECT_TRUE(clsCheck().chkTaxClear(vehicle, Main::getServerDate()));
    logOff();

    // Its certificate cites that receipt.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const QString certificate = certificateOf(receipt);
    EXPECT_TRUE(certificate.contains(
        QStringLiteral("realised vide receipt no. %1 dated %2").arg(asked.receipt, rt::formatDate(made))))
        << certificate.toStdString() << shown().toStdString();
    logOff();
    // The advance search lists it owing nothing.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    const QStringList defaulters = defaultersOf(series);
    EXPECT_FALSE(defaulters.contains(vehicle.simplified().remove(QLatin1Char(' '))))
        << defaulters.join('|').toStdString() << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DemoVehicles, ConvertedVehicleRoad,
    ::testing::Values(ConvertedVehicle{"KA01HS", "4301", "052", "Yearly", {}},
                      ConvertedVehicle{"KA01AB", "4401", "052", "Yearly", {"E4401", "E4402"}},
                      ConvertedVehicle{"KA01AB", "4402", "052", "Yearly", {"E4403", "E4404"}},
                      ConvertedVehicle{"KA01MA", "1001", "052", "Yearly", {"D1001", "E1002"}},
                      ConvertedVehicle{"KA01MA", "1002", "052", "Yearly", {"D1002", "D2001"}},
                      ConvertedVehicle{"KA01MA", "1003", "052", "Yearly", {"E1001"}},
                      ConvertedVehicle{"KA01MA", "1004", "052", "Yearly", {}},
                      ConvertedVehicle{"KA01MA", "4501", "052", "Yearly", {}},
                      ConvertedVehicle{"KA01MB", "4701", "052", "Yearly", {"4701"}},
                      ConvertedVehicle{"KA01MB", "2002", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01MB", "2003", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01MC", "2101", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01TX", "2001", "007", "Yearly", {}},
                      ConvertedVehicle{"KA01TX", "2002", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01TX", "2003", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01TX", "2004", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01TX", "4201", "007", "Life Time", {}},
                      ConvertedVehicle{"KA01", "2001", "007", "Life Time", {}}),
    ConvertedVehicleRoad::name);

// A transfer's sale date is one fact, from the counter to the register. E1001
// took the transfer of KA01MA1003 (registered in 2018, so a fee of 300 and an
// add-on of 1900) with the sale date of today: no late fee. The clerk finds
// that date on the panel; the car was sold sixty days ago, whose late fee is
// half the fee: refused, the typed values kept, naming the rest owed and where
// it is paid; a sale after the transfer is refused too. The cashier takes the
// rest at "Fee - Registered Vehicles" (the transfer's head again, with the
// sale date), the clerk enters that date, the officer approves, and the
// register holds the sale sixty days before the transfer. The same holds when
// the clerk first entered the transfer with the date priced (its fee used by
// that entry) and corrects it before the officer's decision; the officer,
// asked to approve that first entry once the earlier sale's late fee is paid,
// is refused and told the correction.
class TransferSaleDateRoad : public RegistrationServices, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "CorrectedAfterAnEntry" : "BeforeAnyEntry";
    }
};

TEST_P(TransferSaleDateRoad, ATransferPricedOnOneSaleDateIsEnteredWithAnotherOnlyOnceItsLateFeeIsPaid)
{
    const bool enteredFirst = GetParam();
    const QString vehicle = QStringLiteral("KA01MA1003");
    const QDate sold = made.addDays(-60);
    ASSERT_EQ(number("SELECT FEES FROM ACCOUNT WHERE RECP_NO = 'E1001' AND PUR_CD = 39"), 300 + 1900);
    ASSERT_EQ(number("SELECT FINE FROM ACCOUNT WHERE RECP_NO = 'E1001' AND PUR_CD = 39"), 0);
    const qint64 lateFee = 2200 / 2;
    const auto fillPanel = &RegistrationServices::transferPanel;
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    if (enteredFirst) {
        messages.clear();
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
            typeIn(s, "cboRcptNo", QStringLiteral("E1001"));
            fillPanel(s);
            click(s, "cmdSave");
        });
        ASSERT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : E1001"))) << shown().toStdString();
        ASSERT_EQ(number("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'E1001' AND PUR_CD = 39"), 1);
    }
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
        typeIn(s, "cboRcptNo", QStringLiteral("E1001"));
        fillPanel(s);
        QLineEdit *saleDate = child<QLineEdit>(s, "txtTransfer(13)");
        ASSERT_NE(saleDate, nullptr);
        EXPECT_EQ(saleDate->text(), rt::formatDate(made));
        typeDate(saleDate, sold);
        messages.clear();
        click(s, "cmdSave");
        EXPECT_TRUE(shown().contains(
            QStringLiteral(
                "Receipt E1001 priced the transfer's late fee on the sale date %1 (late fee paid Rs. "
                "0). The sale date %2 owes a late fee of Rs. %3: the cashier takes the Rs. %3 still "
                "owed at \"Fee - Registered Vehicles\" (Transfer of Ownership, with the Sale/Auction Date "
                "%2) %4")
                .arg(rt::formatDate(made), rt::formatDate(sold))
                .arg(lateFee)
                .arg(enteredFirst ? QStringLiteral("before the transfer's entry is corrected to that date")
                                  : QStringLiteral("before the transfer is entered with that date"))))
            << shown().toStdString();
        EXPECT_EQ(saleDate->text(), rt::formatDate(sold));
        EXPECT_EQ(child<QLineEdit>(s, "txtTransfer(0)")->text(), "ASHOK HEGDE");
        typeDate(saleDate, made.addDays(1));
        messages.clear();
        click(s, "cmdSave");
        EXPECT_TRUE(
            shown().contains(QStringLiteral("The date the vehicle was sold, %1, is after the date of its "
                                            "transfer, %2")
                                 .arg(rt::formatDate(made.addDays(1)), rt::formatDate(made))))
            << shown().toStdString();
    });
    // Nothing of the refused dates is stored; an earlier entry stays as it was.
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'E1001' AND PUR_CD = 39").toInt(),
              enteredFirst ? 1 : 0);
    logOff();

    // The cashier takes the rest of the late fee: the transfer's head again,
    // priced on the sale date typed, with no second transfer fee.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString rest;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", QStringLiteral("KA01MA"));
        type(screen, "txtVehNONum", QStringLiteral("1003"));
        messages.clear();
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP"))) << shown().toStdString();
        EXPECT_TRUE(shown().contains(
            QStringLiteral("Receipt E1001 of %1 holds the transfer fee of vehicle "
                           "KA01MA1003, %2")
                .arg(rt::formatDate(made), enteredFirst ? QStringLiteral("entered, not yet approved")
                                                        : QStringLiteral("not yet entered"))))
            << shown().toStdString();
        typeDate(fee->txtSaleDt, sold);
        EXPECT_EQ(fee->txtFeeAmt1[0]->text().toLongLong(), 0);
        EXPECT_EQ(fee->txtFine1[0]->text().toLongLong(), lateFee);
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        click(screen, "cmdSave");
        rest = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(rest.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(FINE) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39", {vehicle}), lateFee);
    EXPECT_EQ(number("SELECT SUM(FEES) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39", {vehicle}), 2200);
    logOff();

    // The entry of the day priced first is not approved now that the late
    // fee of the earlier sale is paid: the officer is told the correction.
    if (enteredFirst) {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"),
             {[&](QWidget *list) { type(list, "txtRcptNo", QStringLiteral("E1001")); },
              [](QWidget *screen) {
                  click(screen, "optVerified");
                  click(screen, "cmdSave");
              },
              [](QWidget *) {}});
        EXPECT_TRUE(shown().contains(
            QStringLiteral(
                "Receipt E1001 priced the transfer's late fee of Rs. %1 on the sale date %2, and the "
                "sale date %3 owes a late fee of Rs. 0: a transfer is recorded with the sale its late "
                "fee was priced on. The officer disapproves the entry and the clerk corrects its sale "
                "date to %2 at \"Transaction Data Entry(New)\"")
                .arg(lateFee)
                .arg(rt::formatDate(sold), rt::formatDate(made))))
            << shown().toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001' AND VERIFIED_FLAG = 'Y'"),
                  0);
        logOff();
    }

    // Entered with the day it was sold, approved: the register holds it.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
        typeIn(s, "cboRcptNo", QStringLiteral("E1001"));
        fillPanel(s);
        typeDate(s, "txtTransfer(13)", sold);
        click(s, "cmdSave");
    });
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : E1001"))) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(QStringLiteral("E1001"));
    EXPECT_EQ(value("SELECT SALE_DT FROM P_OWNER WHERE REGN_NO = ?", {vehicle}).toDate(), sold);
    EXPECT_EQ(value("SELECT TRNSF_DT FROM P_OWNER WHERE REGN_NO = ?", {vehicle}).toDate(), made);
}

INSTANTIATE_TEST_SUITE_P(Entries, TransferSaleDateRoad, ::testing::Bool(), TransferSaleDateRoad::name);

// The late fee a transfer was priced on stands only for that sale. The
// cashier takes KA01MA1004's transfer (registered in 2012: 2200) with the
// Sale/Auction Date sixty days back, late fee 1100; the clerk enters the
// sale as of today, which owes none: refused before any question, the typed
// date kept, naming the date priced and the receipt's cancellation. The
// officer cancels the receipt at "Cancellations" > "Fee-Receipt", the cashier
// takes the fee again on today's sale (2200, no late fee), and the transfer
// is entered and approved with it: no late fee stands for it.
TEST_F(RegistrationServices, ASaleDateOtherThanTheOnePricedIsEnteredOnceTheFeeIsTakenAgainOnIt)
{
    const QString vehicle = QStringLiteral("KA01MA1004");
    const QDate pricedOn = made.addDays(-60);
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString proposed;
    const QString first = takeTransferFee(QStringLiteral("1004"), pricedOn, {}, proposed);
    ASSERT_FALSE(first.isEmpty()) << shown().toStdString();
    EXPECT_EQ(proposed, QStringLiteral("2200+1100"));
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
        typeIn(s, "cboRcptNo", first);
        transferPanel(s);
        QLineEdit *saleDate = child<QLineEdit>(s, "txtTransfer(13)");
        ASSERT_NE(saleDate, nullptr);
        EXPECT_EQ(saleDate->text(), rt::formatDate(pricedOn));
        typeDate(saleDate, made);
        messages.clear();
        click(s, "cmdSave");
        EXPECT_TRUE(shown().contains(
            QStringLiteral(
                "Receipt %1 priced the transfer's late fee of Rs. 1100 on the sale date %2, and the "
                "sale date %3 owes a late fee of Rs. 0: a transfer is recorded with the sale its "
                "late fee was priced on. Enter the sale date %2; or, where the vehicle was sold on "
                "%3, receipt %1 is cancelled today at \"Cancellations\" > \"Fee-Receipt\" and the "
                "transfer fee taken again at \"Fee - Registered Vehicles\" with the Sale/Auction "
                "Date %3.")
                .arg(first, rt::formatDate(pricedOn), rt::formatDate(made))))
            << shown().toStdString();
        EXPECT_FALSE(shown().contains(QStringLiteral("Do you want"))) << shown().toStdString();
        EXPECT_EQ(saleDate->text(), rt::formatDate(made));
        EXPECT_EQ(child<QLineEdit>(s, "txtTransfer(0)")->text(), "ASHOK HEGDE");
    });
    EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = 39", {first}), 0);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    cancelOnScreen(first);
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Receipt number ") + first + QStringLiteral(" has been cancelled.")))
        << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString again = takeTransferFee(QStringLiteral("1004"), made, {}, proposed);
    ASSERT_FALSE(again.isEmpty()) << shown().toStdString();
    EXPECT_EQ(proposed, QStringLiteral("2200+0"));
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
        typeIn(s, "cboRcptNo", again);
        transferPanel(s);
        EXPECT_EQ(child<QLineEdit>(s, "txtTransfer(13)")->text(), rt::formatDate(made));
        click(s, "cmdSave");
    });
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + again)) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(again);
    EXPECT_EQ(value("SELECT SALE_DT FROM P_OWNER WHERE REGN_NO = ?", {vehicle}).toDate(), made);
    EXPECT_EQ(number("SELECT SUM(FEES) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39", {vehicle}), 2200);
    EXPECT_EQ(number("SELECT SUM(FINE) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39", {vehicle}), 0);
}

// A transfer that waits: this office's E1001 (KA01MA1003) entered and
// disapproved, or another office's payment for KA01MA1001 recorded and never
// entered. The fee counter, its Transfer of Ownership line chosen, tells how
// the transfer stands and the roads that end its wait, as the writer's
// refusal of a second transfer fee tells them; the road of the disposal is
// walked: the receipt disposed of at "Dispose/Reject Receipt", the counter
// takes the vehicle's next transfer fee.
class WaitingTransferRoads : public RegistrationServices, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "AnotherOfficesPaymentNeverEntered" : "ThisOfficesEntryDisapproved";
    }
};

TEST_P(WaitingTransferRoads, TheCounterTellsWhatTheWriterRefusesAndTheDisposalEndsTheWait)
{
    const bool elsewhere = GetParam();
    const QString digits = elsewhere ? QStringLiteral("1001") : QStringLiteral("1003");
    const QString vehicle = QStringLiteral("KA01MA") + digits;
    const QString receipt = elsewhere ? QStringLiteral("HSN/7") : QStringLiteral("E1001");
    openTheOffice();
    if (elsewhere) {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        clsRegistrationFees::ManualPosting paid;
        paid.strVehNo = vehicle;
        paid.strOthOffRcptNo = receipt;
        paid.strOthOffRcptDt = rt::formatDate(made.addDays(-2));
        paid.strOthOffname = QStringLiteral("RTO HASSAN");
        paid.strUserName = QStringLiteral("CASHIER");
        paid.strOpDate = rt::formatDate(made);
        paid.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        paid.lines.dblFees[0] = 300;
        ASSERT_EQ(clsRegistrationFees().updateManualAccount(paid), "success");
        logOff();
    } else {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(receipt, transferPanel);
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [](QWidget *screen) {
                                                  click(screen, "optNotVerified");
                                                  type(screen, "txtReason",
                                                       QStringLiteral("SALE CALLED OFF"));
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        ASSERT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 39", {receipt})
                      .toString(),
                  "N")
            << shown().toStdString();
        logOff();
    }
    const std::optional<TransferSaleDate::PricedTransfer> waiting = TransferSaleDate::waiting(vehicle);
    ASSERT_TRUE(waiting.has_value());
    const QString state =
        elsewhere ? QStringLiteral("not yet entered") : QStringLiteral("entered and disapproved");
    const QString road =
        elsewhere
            ? QStringLiteral("is entered at \"Transaction Data Entry(New)\" and approved at \"Approval - "
                             "Registration/Tax/Fitness\"")
            : QStringLiteral("is corrected at \"Transaction Data Entry(New)\" and approved at \"Approval "
                             "- Registration/Tax/Fitness\"");
    const QString told =
        QStringLiteral("holds the transfer fee of vehicle %1, %2: no second transfer fee is taken "
                       "while it waits.")
            .arg(vehicle, state);
    const QString ends =
        QStringLiteral("A new transfer fee is taken once the transfer of receipt %1 %2, or once "
                       "receipt %1 is disposed of at Registration > Administration > "
                       "\"Dispose/Reject Receipt\".")
            .arg(elsewhere ? receipt + QStringLiteral(" of RTO HASSAN") : receipt, road);
    const QString refused = TransferSaleDate::secondFeeRefusal(*waiting);
    EXPECT_TRUE(refused.contains(told) && refused.contains(ends)) << refused.toStdString();

    // The counter says it when the line is chosen, before any question.
    const auto transferLine = [&](qint64 &fee) {
        messages.clear();
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *counter = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(counter, nullptr);
            type(screen, "txtVehNo", QStringLiteral("KA01MA"));
            type(screen, "txtVehNONum", digits);
            ASSERT_TRUE(pick(counter->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")))
                << shown().toStdString();
            fee = counter->txtFeeAmt1[0]->text().toLongLong();
        });
    };
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    qint64 fee = -1;
    transferLine(fee);
    EXPECT_TRUE(shown().contains(told) && shown().contains(ends)) << shown().toStdString();
    EXPECT_EQ(fee, 0);
    logOff();

    // The administrator disposes of the receipt's transfer.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // sure to dispose of it
    QList<int> disposable;
    work(QStringLiteral("mnuDisposeRcpt"), {[&](QWidget *screen) {
                                                type(screen, "txtRcptNo", receipt);
                                                click(screen, "cmdReject");
                                            },
                                            [&](QWidget *dispose) {
                                                auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                                                ASSERT_NE(list, nullptr);
                                                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                                                    disposable << list->topLevelItem(i)->text(5).toInt();
                                                    if (disposable.constLast() == TransferSaleDate::kTransfer)
                                                        tickRow(list, i);
                                                }
                                                auto *why = child<QPlainTextEdit>(dispose, "txtRejectReason");
                                                QTest::mouseClick(why->viewport(), Qt::LeftButton);
                                                QTest::keyClicks(why, "SALE CALLED OFF");
                                                click(dispose, "cmdReject");
                                            }});
    EXPECT_TRUE(disposable.contains(TransferSaleDate::kTransfer)) << shown().toStdString();
    EXPECT_TRUE(
        shown().contains(QStringLiteral("Successfully Disposed Off / Rejected the Selected Transactions")))
        << shown().toStdString();
    logOff();
    EXPECT_FALSE(TransferSaleDate::waiting(vehicle).has_value());

    // The counter then prices the vehicle's next transfer fee.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    transferLine(fee);
    EXPECT_FALSE(shown().contains(QStringLiteral("holds the transfer fee"))) << shown().toStdString();
    EXPECT_GT(fee, 0);
}

INSTANTIATE_TEST_SUITE_P(Transfers, WaitingTransferRoads, ::testing::Bool(), WaitingTransferRoads::name);

// A transfer's late fee paid in rupees and paise over one, two or three
// receipts: KA01MA1004 sold sixty days before its transfer fee (2200) is
// paid, the late fee half the fee (1100), or 7% of it (154) on an office of
// that rate. The fee's fine is set down at the counter, each rest taken as
// typed or as the counter proposes it on the sale date, to the paisa; paid
// in full, the transfer is entered with that sale date and approved.
struct LateFeeInParts
{
    const char *name;
    int rate;                        // the office's late fee of a transfer, percent of the fee
    const char *fine;                // set on the fee's own line
    std::vector<const char *> rests; // each rest's fine, "" as the counter proposes it
    const char *lastProposed;        // what the counter proposed for the last rest
    qint64 latePaise;                // the late fee, in paise
};

class TransferLateFeeInParts : public RegistrationServices,
                               public ::testing::WithParamInterface<LateFeeInParts>
{
public:
    static std::string name(const ::testing::TestParamInfo<LateFeeInParts> &info) { return info.param.name; }
};

TEST_P(TransferLateFeeInParts, PaidInFullToThePaisaTheTransferIsEnteredAndApproved)
{
    const LateFeeInParts c = GetParam();
    const QString vehicle = QStringLiteral("KA01MA1004");
    const QDate sold = made.addDays(-60);
    if (c.rate != 50)
        database->exec(QStringLiteral("UPDATE PENALTY SET FINE_AMT = ? WHERE PUR_CD = 39"), {c.rate});
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const auto takeTransferLine = [&](const QString &fine, QString &proposed) {
        return takeTransferFee(QStringLiteral("1004"), sold, fine, proposed);
    };
    QString proposed;
    const QString receipt = takeTransferLine(QLatin1String(c.fine), proposed);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(proposed, QStringLiteral("2200+") + QString::number(c.latePaise / 100));
    for (const char *typed : c.rests)
        ASSERT_FALSE(takeTransferLine(QLatin1String(typed), proposed).isEmpty()) << shown().toStdString();
    EXPECT_EQ(proposed, QStringLiteral("0+") + c.lastProposed);
    EXPECT_EQ(
        number("SELECT ROUND(SUM(FINE) * 100) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 39", {vehicle}),
        c.latePaise);
    logOff();

    // Paid in full: the clerk enters the transfer with that sale date, the
    // officer approves it.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
        typeIn(s, "cboRcptNo", receipt);
        transferPanel(s);
        typeDate(s, "txtTransfer(13)", sold);
        click(s, "cmdSave");
    });
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + receipt)) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_EQ(value("SELECT SALE_DT FROM P_OWNER WHERE REGN_NO = ?", {vehicle}).toDate(), sold);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, TransferLateFeeInParts,
    ::testing::Values(LateFeeInParts{"WholeRupees", 50, "100", {"700", ""}, "300", 110000},
                      LateFeeInParts{"PaiseInTwoParts", 50, "100.18", {""}, "999.82", 110000},
                      LateFeeInParts{"PaiseInThreeParts", 50, "258.58", {"717.81", ""}, "123.61", 110000},
                      LateFeeInParts{"SevenPercentOffice", 7, "16.17", {""}, "137.83", 15400}),
    TransferLateFeeInParts::name);

// Another office's payments recorded here, found at "Dispose/Reject Receipt"
// by the number as people mean it: every line listed with its vehicle and
// office beside whatever else the number names (that office's tax, this
// office's receipt of the same number, another vehicle's payment of the same
// number in old data), and only the line ticked disposed of, for its own
// vehicle. A payment of any purpose not yet entered is disposed of (a cab's
// renewal, which its entry refuses naming this road).
struct OtherOfficeDisposalCase
{
    const char *name;
    const char *typed;
    const char *vehicle; // the line ticked
    int purpose;
    const char *besides; // another line the number names, left as it is ("" none)
};

const OtherOfficeDisposalCase kOtherOfficeDisposalCases[] = {
    {"TaxBesideTransferFee", "hsn 7", "KA01TX2003", 39, "ROAD TAX"},
    {"ThisOfficesReceiptOfTheSameNumber", "A1", "KA01MA1004", 39, "KA01MC2101"},
    {"ThisOfficesReceiptTickedWithIt", "A1", "KA01MA1004", 39, "KA01MC2101"},
    {"ThisOfficesReceiptCancelledAfter", "A1", "KA01MA1004", 39, "KA01MC2101"},
    {"OldDataOneNumberTwoVehicles", "MYS 55", "KA01MA1005", 39, "KA01MA1004"},
    {"CabsRenewalNotYetEntered", "HSN/5", "KA01TX2003", 20, ""},
};

class OtherOfficeDisposal : public RegistrationServices,
                            public ::testing::WithParamInterface<OtherOfficeDisposalCase>
{
public:
    static std::string name(const ::testing::TestParamInfo<OtherOfficeDisposalCase> &info)
    {
        return info.param.name;
    }

protected:
    bool tickEveryLine = false; // every line of the purpose, this office's too
    // The administrator types the number and ticks the line of the vehicle
    // and purpose (every line of it with tickEveryLine): every line listed for disposal
    // ("description|status", ticked or not), the status list's lines, and what the screens said.
    QStringList disposeAt(const QString &typed, const QString &vehicle, int purpose, QStringList &status)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes); // sure to dispose of them
        QStringList listed;
        status.clear();
        work(QStringLiteral("mnuDisposeRcpt"),
             {[&](QWidget *screen) {
                  type(screen, "txtRcptNo", typed);
                  status << child<QLabel>(screen, "lblRegnNo")->text();
                  auto *lines = child<QTreeWidget>(screen, "lstRcptStatus");
                  for (int i = 0; lines && i < lines->topLevelItemCount(); ++i)
                      status << lines->topLevelItem(i)->text(1);
                  click(screen, "cmdReject");
              },
              [&](QWidget *dispose) {
                  auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                  ASSERT_NE(list, nullptr);
                  for (int i = 0; i < list->topLevelItemCount(); ++i) {
                      const QTreeWidgetItem *line = list->topLevelItem(i);
                      listed << line->text(1);
                      if (line->text(5).toInt() == purpose &&
                          (tickEveryLine || line->text(1).contains(vehicle)))
                          tickRow(list, i);
                  }
                  auto *why = child<QPlainTextEdit>(dispose, "txtRejectReason");
                  QTest::mouseClick(why->viewport(), Qt::LeftButton);
                  QTest::keyClicks(why, "PAID IN ERROR");
                  click(dispose, "cmdReject");
              }});
        return listed;
    }
    static QString paymentFlag(const QString &vehicle, int purpose)
    {
        return value("SELECT COALESCE(FLAG, '-') FROM OTH_OFF_PAYMENT WHERE VEH_NO = ? AND PUR_CD = ?",
                     {vehicle, purpose})
            .toString();
    }
    // The cab's road tax paid at RTO HASSAN under HSN/7, recorded at the tax counter.
    void cabTaxPaidElsewhere(const QDate &paidOn)
    {
        recordTaxPaidElsewhere(QStringLiteral("KA01TX"), QStringLiteral("2003"), QStringLiteral("RTO HASSAN"),
                               QStringLiteral("HSN/7"), paidOn);
        ASSERT_EQ(
            number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE VEH_NO = 'KA01TX2003' AND PUR_CD = 58 AND "
                   "RECP_NO IS NOT NULL"),
            1)
            << shown().toStdString();
    }
};

TEST_P(OtherOfficeDisposal, EachLineIsListedWithItsVehicleAndOfficeAndOnlyTheTickedOneIsDisposedOf)
{
    const QDate paidOn = made.addDays(-2);
    const OtherOfficeDisposalCase &c = GetParam();
    {
        openTheOffice();
        const QString name = QLatin1String(c.name);
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        if (name == "TaxBesideTransferFee") {
            cabTaxPaidElsewhere(paidOn);
            recordElsewhere("KA01TX2003", "HSN/7", TransferSaleDate::kTransfer, 300, paidOn);
        } else if (name.startsWith(QLatin1String("ThisOfficesReceipt"))) {
            tickEveryLine = name == "ThisOfficesReceiptTickedWithIt";
            recordElsewhere("KA01MA1004", "A1", TransferSaleDate::kTransfer, 300, paidOn);
            qint64 total = 0;
            payForVehicle(
                "KA01MC", "2101",
                [this](frmFee2 &fee) {
                    ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")));
                    typeDate(fee.txtSaleDt, made);
                },
                total);
            ASSERT_EQ(number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'A1' AND A_REG_NO = 'KA01MC2101' "
                             "AND PUR_CD = 39"),
                      1)
                << shown().toStdString();
            // The counter names RTO HASSAN's A1 as that office's.
            messages.clear();
            choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
                auto *counter = qobject_cast<frmFee2 *>(screen);
                type(screen, "txtVehNo", QStringLiteral("KA01MA"));
                type(screen, "txtVehNONum", QStringLiteral("1004"));
                pick(counter->cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP"));
            });
            EXPECT_TRUE(shown().contains(QStringLiteral("once receipt A1 of RTO HASSAN is disposed of at")))
                << shown().toStdString();
        } else if (name == "OldDataOneNumberTwoVehicles") {
            // Two numbers to an earlier release, one receipt as people mean it now.
            for (const auto &[vehicle, number] :
                 {std::pair{"KA01MA1004", "MYS/055"}, std::pair{"KA01MA1005", "MYS 55"}})
                gCnn.execute(
                    QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, "
                                   "OFF_RCPT_NO, OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, "
                                   "OFF_RCPT_FINE, PUR_CD, OFF_RCPT_FOLDED) VALUES (?, ?, ?, 'RTO "
                                   "MYSURU', ?, ?, 'CASHIER', ?, 300, 0, 39, ?)"),
                    {gstrStateCd, gintRtoCd, QString(vehicle), QString(number), paidOn, paidOn,
                     ReceiptNumber::folded(QLatin1String(number))});
        } else {
            recordElsewhere("KA01TX2003", "HSN/5", 20, 400, paidOn);
            logOff();
            // The entry refuses it, naming the disposal.
            ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
            const QString refused = clsRegistration().UpdateRenewalOfRegistration(
                "HSN/5", "KA01TX2003",
                {rt::formatDate(made), rt::formatDate(made.addYears(5)), rt::formatDate(made)}, QString(),
                QStringLiteral("CLERK"), rt::formatDate(made), false, QString(), QString(), true);
            EXPECT_TRUE(refused.contains(QStringLiteral("is disposed of at \"Dispose/Reject Receipt\"")))
                << refused.toStdString();
        }
        logOff();

        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        const QString vehicle = QLatin1String(c.vehicle);
        QStringList status;
        const QStringList listed = disposeAt(QLatin1String(c.typed), vehicle, c.purpose, status);
        EXPECT_TRUE(shown().contains(
            QStringLiteral("Successfully Disposed Off / Rejected the Selected Transactions")))
            << shown().toStdString() << " listed " << listed.join(" / ").toStdString();
        // The ticked line is named with its vehicle and office; the other line stands beside it.
        EXPECT_TRUE(status.join('\n').contains(vehicle + QStringLiteral(", receipt ")))
            << status.join(" / ").toStdString();
        if (*c.besides) {
            EXPECT_TRUE(status.join('\n').contains(QLatin1String(c.besides)))
                << status.join(" / ").toStdString();
        }
        EXPECT_EQ(paymentFlag(vehicle, c.purpose), "1");
        EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ?",
                        {vehicle, c.purpose})
                      .toString(),
                  "R");
        if (name == "ThisOfficesReceiptTickedWithIt") {
            // Both payments of the number are disposed of, each for its vehicle.
            EXPECT_EQ(value("SELECT COALESCE(FLAG, '-') FROM ACCOUNT WHERE RECP_NO = 'A1' AND PUR_CD = 39")
                          .toString(),
                      "1");
            EXPECT_EQ(
                value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = 'KA01MC2101' AND PUR_CD = 39")
                    .toString(),
                "R");
        }
        if (name == "ThisOfficesReceiptOfTheSameNumber") {
            // This office's A1 still waits for its entry.
            EXPECT_EQ(value("SELECT COALESCE(FLAG, '-') FROM ACCOUNT WHERE RECP_NO = 'A1' AND PUR_CD = 39")
                          .toString(),
                      "-");
            EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = 'KA01MC2101' AND PUR_CD = 39 "
                             "AND VERIFIED_FLAG = 'R'"),
                      0);
            logOff();
            // ... and is entered and approved; the other office's disposal stays recorded.
            ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
            enter(QStringLiteral("A1"), [this](QWidget *screen) {
                transferPanel(screen);
                typeDate(screen, "txtTransfer(13)", made);
            });
            logOff();
            ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
            messages.clear();
            messages.answer(ui::Answer::Yes);
            work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", "A1"); },
                                                  [](QWidget *screen) {
                                                      click(screen, "optVerified");
                                                      click(screen, "cmdSave");
                                                  },
                                                  [](QWidget *) {}});
            EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = "
                            "'KA01MC2101' AND PUR_CD = 39")
                          .toString(),
                      "Y")
                << shown().toStdString();
            EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toString(),
                      "ASHOK HEGDE");
            EXPECT_EQ(
                value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = 39", {vehicle})
                    .toString(),
                "R");
        }
        if (name == "ThisOfficesReceiptCancelledAfter") {
            // This office's A1 cancelled the same day: RTO HASSAN's disposal stays recorded.
            logOff();
            ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
            cancelOnScreen(QStringLiteral("A1"));
            EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'A1'"), 0)
                << shown().toStdString();
            EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = ? AND "
                            "PUR_CD = 39",
                            {vehicle})
                          .toString(),
                      "R");
            EXPECT_EQ(paymentFlag(vehicle, 39), "1");
        }
        if (name == "OldDataOneNumberTwoVehicles") {
            EXPECT_EQ(paymentFlag(QStringLiteral("KA01MA1004"), 39), "-");
        }
        if (c.purpose == TransferSaleDate::kTransfer) {
            EXPECT_FALSE(TransferSaleDate::waiting(vehicle).has_value());
        }
        logOff();
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, OtherOfficeDisposal, ::testing::ValuesIn(kOtherOfficeDisposalCases),
                         OtherOfficeDisposal::name);

// RTO HASSAN's fitness fee of KA01MA1004, numbered A1 as this office's
// fitness receipt of the cab KA01TX2003 is, its test rejected: the readers and
// writers that find a test by the bare number find the cab's own, and the
// rejection stays recorded when the cab's receipt is cancelled.
enum class FitnessNumberReader { TestLookUp, PermitLookUp, PenaltyRemark, Cancellation };

class OtherOfficeFitnessNumber : public RegistrationServices,
                                 public ::testing::WithParamInterface<FitnessNumberReader>
{
};

TEST_P(OtherOfficeFitnessNumber, FindsThisOfficesTestAndLeavesTheOtherOfficesRejection)
{
    const QDate paidOn = made.addDays(-3);
    openTheOffice();
    gCnn.execute(
        QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                       "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, FLAG, "
                       "OFF_RCPT_FOLDED) VALUES (?, ?, 'KA01MA1004', 'RTO HASSAN', 'A1', ?, 'CASHIER', "
                       "?, 600, 0, 0, 1, ?)"),
        {gstrStateCd, gintRtoCd, paidOn, paidOn, ReceiptNumber::folded(QStringLiteral("A1"))});
    gCnn.execute(QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, VH_CLASS, FEES, FINE, "
                                "RECP_NO, RECP_DT, DEAL_CD, FEE_VALID_UPTO) SELECT ?, ?, REGN_NO, VH_CLASS, "
                                "600, 0, 'A1', ?, 'CASHIER', ? FROM OWNER WHERE REGN_NO = 'KA01TX2003'"),
                 {gstrStateCd, gintRtoCd, made, made.addMonths(6)});
    // The cab's own test is entered, except where its receipt is cancelled.
    const bool cancelled = GetParam() == FitnessNumberReader::Cancellation;
    for (const auto &[vehicle, flag] : {std::pair{"KA01MA1004", "R"}, std::pair{"KA01TX2003", ""}}) {
        if (cancelled && !*flag)
            continue;
        gCnn.execute(QStringLiteral("INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, "
                                    "FIT_RESULT, FEE_RCPT_NO) VALUES (?, ?, ?, ?, 'P', 'A1')"),
                     {gstrStateCd, gintRtoCd, QString(vehicle), made});
        gCnn.execute(
            QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, "
                           "VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON) VALUES (?, ?, 'A1', ?, 11, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, QString(vehicle), *flag ? QVariant(QString(flag)) : QVariant(),
             *flag ? QVariant(QStringLiteral("ADMIN")) : QVariant(), *flag ? QVariant(made) : QVariant()});
    }
    const auto hassansRow = [] {
        return value("SELECT VERIFIED_FLAG || '|' || COALESCE(PENALTY_REMARK, '') FROM VERIFY_DTLS WHERE "
                     "RCPT_NO = 'A1' AND REGN_NO = 'KA01MA1004' AND PUR_CD = 11")
            .toString();
    };
    // The vehicles of the rows a look-up by the bare number answers.
    const auto vehiclesOf = [](db::Recordset rs) {
        QStringList vehicles;
        for (; rs.isOpen() && !rs.eof(); rs.moveNext())
            vehicles << rs.text(QStringLiteral("REGN_NO")).trimmed();
        return vehicles;
    };
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    switch (GetParam()) {
    case FitnessNumberReader::TestLookUp:
        EXPECT_EQ(vehiclesOf(clsFitness().chkFitnessVerify(QStringLiteral("A1"), 11)),
                  QStringList{QStringLiteral("KA01TX2003")});
        break;
    case FitnessNumberReader::PermitLookUp:
        EXPECT_EQ(vehiclesOf(clsPermit1().chkPermitVerify(QStringLiteral("A1"), 11)),
                  QStringList{QStringLiteral("KA01TX2003")});
        break;
    case FitnessNumberReader::PenaltyRemark:
        EXPECT_EQ(clsFitness().updateFitnessPenalty(FitnessFees::notPaidRemark(50), QStringLiteral("A1")),
                  "success");
        EXPECT_EQ(value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND REGN_NO = "
                        "'KA01TX2003'")
                      .toString(),
                  FitnessFees::notPaidRemark(50));
        break;
    case FitnessNumberReader::Cancellation:
        cancelOnScreen(QStringLiteral("A1"));
        EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = 'A1'"), 0)
            << shown().toStdString();
        break;
    }
    EXPECT_EQ(hassansRow(), "R|");
}

INSTANTIATE_TEST_SUITE_P(Readers, OtherOfficeFitnessNumber,
                         ::testing::Values(FitnessNumberReader::TestLookUp, FitnessNumberReader::PermitLookUp,
                                           FitnessNumberReader::PenaltyRemark,
                                           FitnessNumberReader::Cancellation));

// RTO HASSAN's HSN/9 entered by the clerk as "HSN 9": the correction of a
// disapproved entry and the approval find it under the number as that office
// gave it, the one the counter names.
class OtherOfficeEntrySpelling : public RegistrationServices, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "DisapprovedThenCorrected" : "WaitingForApproval";
    }
};

TEST_P(OtherOfficeEntrySpelling, TheEntryAndTheApprovalFindItUnderTheNumberTheCounterNames)
{
    const bool disapproved = GetParam();
    const QString vehicle = QStringLiteral("KA01MA1004");
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    recordElsewhere(vehicle, QStringLiteral("HSN/9"), TransferSaleDate::kTransfer, 300, made.addDays(-2));
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(QStringLiteral("HSN 9"), [this](QWidget *screen) {
        transferPanel(screen);
        typeDate(screen, "txtTransfer(13)", made.addDays(-2));
    });
    logOff();
    if (disapproved) {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", "HSN 9"); },
                                              [](QWidget *screen) {
                                                  click(screen, "optNotVerified");
                                                  type(screen, "txtReason", QStringLiteral("PAPERS MISSING"));
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        ASSERT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'HSN 9'").toString(), "N")
            << shown().toStdString();
        logOff();
    }
    const std::optional<TransferSaleDate::PricedTransfer> waiting = TransferSaleDate::waiting(vehicle);
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(waiting->named(), "HSN/9 of RTO HASSAN");
    if (disapproved) {
        // The clerk corrects the entry typed as the counter names it: the
        // panel opens with the entry, and its save is taken.
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        QString buyer;
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
            typeIn(screen, "cboRcptNo", QStringLiteral("HSN/9"));
            pick(screen, "cboTransaction", "Transfer of Ownership");
            openTab(screen, QStringLiteral("Transfer of Ownership"));
            buyer = child<QLineEdit>(screen, "txtTransfer(0)")->text();
            type(screen, "txtTransfer(1)", QStringLiteral("V S HEGDE"));
            click(screen, "cmdSave");
        });
        EXPECT_EQ(buyer, "ASHOK HEGDE");
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : HSN 9"))) << shown().toStdString();
        EXPECT_FALSE(shown().contains(QStringLiteral("Following error"))) << shown().toStdString();
        logOff();
    }
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", "HSN/9"); },
                                          [](QWidget *screen) {
                                              click(screen, "optVerified");
                                              click(screen, "cmdSave");
                                          },
                                          [](QWidget *) {}});
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'HSN 9'").toString(), "Y")
        << shown().toStdString();
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(), "ASHOK HEGDE");
    EXPECT_FALSE(TransferSaleDate::waiting(vehicle).has_value());
}

INSTANTIATE_TEST_SUITE_P(Transfers, OtherOfficeEntrySpelling, ::testing::Bool(),
                         OtherOfficeEntrySpelling::name);

// RTO HASSAN's payment of KA01MA1004 queued under A1, the number of this
// office's receipt of the cab KA01TX2003 for another purpose (its road tax,
// or its fitness fee): the cancellation of this office's A1 on the screen is
// taken, judged and carried out on the cab's rows alone, and leaves HASSAN's
// queue row, entry and test as they were.
struct OtherOfficeUnderOwnNumberCase
{
    const char *name;
    const char *hassans; // "test R", "test waiting", "transfer R", "transfer waiting"
    bool taxReceipt;     // this office's A1: the cab's road tax, otherwise its fitness fee
};

const OtherOfficeUnderOwnNumberCase kOtherOfficeUnderOwnNumberCases[] = {
    {"TaxReceiptBesideDecidedTest", "test R", true},
    {"TaxReceiptBesideWaitingTest", "test waiting", true},
    {"TaxReceiptBesideDisposedTransfer", "transfer R", true},
    {"FitnessReceiptBesideDisposedTransfer", "transfer R", false},
    {"FitnessReceiptBesideWaitingTransfer", "transfer waiting", false},
};

// RTO HASSAN's fitness test of KA01MA1004 and this office's fitness fee of
// the cab KA01TX2003, both under A1.
class OtherOfficeA1 : public RegistrationServices
{
protected:
    // HASSAN's fitness fee A1 of KA01MA1004 recorded here and its test under
    // A1, decided with the flag given or waiting (a null flag).
    void hassansTestUnderA1(const QVariant &flag)
    {
        const QDate paidOn = made.addDays(-3);
        gCnn.execute(
            QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                           "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, FLAG, "
                           "OFF_RCPT_FOLDED) VALUES (?, ?, 'KA01MA1004', 'RTO HASSAN', 'A1', ?, 'CASHIER', "
                           "?, 600, 0, 0, 1, ?)"),
            {gstrStateCd, gintRtoCd, paidOn, paidOn, ReceiptNumber::folded(QStringLiteral("A1"))});
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO %1 (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, FIT_VALID_TO, "
                "FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES (?, ?, 'KA01MA1004', ?, 'P', ?, 'A1', 'CLERK', ?)")
                .arg(flag.isNull() ? QStringLiteral("TEMP_APROVE_FITNESS") : QStringLiteral("FITNESS_INFO")),
            {gstrStateCd, gintRtoCd, made, made.addYears(1).addDays(-1), made});
        queueUnderA1(QStringLiteral("KA01MA1004"), flag);
    }
    void queueUnderA1(const QString &vehicle, const QVariant &flag)
    {
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, "
                "VERIFIED_BY, VERIFIED_ON) VALUES (?, ?, 'A1', ?, 11, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, vehicle, flag,
             flag.isNull() ? QVariant() : QVariant(QStringLiteral("OFFICER")),
             flag.isNull() ? QVariant() : QVariant(made)});
    }
    // This office's fitness fee A1 of the cab.
    void cabsFitnessFeeA1()
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, VH_CLASS, FEES, FINE, "
                           "RECP_NO, RECP_DT, DEAL_CD, FEE_VALID_UPTO) SELECT ?, ?, REGN_NO, VH_CLASS, "
                           "600, 0, 'A1', ?, 'CASHIER', ? FROM OWNER WHERE REGN_NO = 'KA01TX2003'"),
            {gstrStateCd, gintRtoCd, made, made.addMonths(6)});
    }
    static QString hassansRow(int purpose)
    {
        return value("SELECT COALESCE(VERIFIED_FLAG, 'waiting') FROM VERIFY_DTLS WHERE RCPT_NO = 'A1' AND "
                     "REGN_NO = 'KA01MA1004' AND PUR_CD = ?",
                     {purpose})
            .toString();
    }
};

class OtherOfficeUnderOwnNumber : public OtherOfficeA1,
                                  public ::testing::WithParamInterface<OtherOfficeUnderOwnNumberCase>
{
public:
    static std::string name(const ::testing::TestParamInfo<OtherOfficeUnderOwnNumberCase> &info)
    {
        return info.param.name;
    }
};

TEST_P(OtherOfficeUnderOwnNumber, CancellingThisOfficesReceiptLeavesTheOtherOfficesRows)
{
    const OtherOfficeUnderOwnNumberCase &c = GetParam();
    const QString hassans = QLatin1String(c.hassans);
    const int purpose = hassans.startsWith(QLatin1String("test")) ? 11 : TransferSaleDate::kTransfer;
    const QString before =
        hassans.endsWith(QLatin1String(" R")) ? QStringLiteral("R") : QStringLiteral("waiting");
    openTheOffice();
    if (purpose == 11) {
        hassansTestUnderA1(before == "R" ? QVariant(QStringLiteral("R")) : QVariant());
    } else {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        recordElsewhere(QStringLiteral("KA01MA1004"), QStringLiteral("A1"), purpose, 300, made.addDays(-3));
        logOff();
        if (before == "R") {
            ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
            EXPECT_EQ(disposeLineOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), 1);
            logOff();
        } else {
            // HASSAN's transfer entered here and waiting for its decision.
            gCnn.execute(
                QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) "
                               "VALUES (?, ?, 'A1', 'KA01MA1004', ?)"),
                {gstrStateCd, gintRtoCd, purpose});
            gCnn.execute(
                QStringLiteral("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DEAL_CD, OP_DT) VALUES ('A1', "
                               "?, 'CLERK', ?)"),
                {purpose, made});
        }
    }
    ASSERT_EQ(hassansRow(purpose), before) << shown().toStdString();
    if (c.taxReceipt) {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        ASSERT_EQ(collectTax(QStringLiteral("KA01TX"), QStringLiteral("2003")).receipt, "A1")
            << shown().toStdString();
        logOff();
    } else {
        cabsFitnessFeeA1();
    }
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    cancelOnScreen(QStringLiteral("A1"));
    EXPECT_TRUE(shown().contains(QStringLiteral("Receipt number A1 has been cancelled.")))
        << shown().toStdString();
    EXPECT_EQ(
        number("SELECT (SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'A1') + (SELECT COUNT(*) FROM "
               "FITNESS_FEE WHERE RECP_NO = 'A1') + (SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'A1')"),
        0);
    EXPECT_EQ(hassansRow(purpose), before);
    if (purpose == 11) {
        EXPECT_EQ(
            number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE F_REG_NO = 'KA01MA1004' AND FEE_RCPT_NO = "
                                  "'A1'")
                       .arg(before == "R" ? QStringLiteral("FITNESS_INFO")
                                          : QStringLiteral("TEMP_APROVE_FITNESS"))),
            1);
    } else if (before == "waiting") {
        EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'A1'"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, OtherOfficeUnderOwnNumber,
                         ::testing::ValuesIn(kOtherOfficeUnderOwnNumberCases),
                         OtherOfficeUnderOwnNumber::name);

// The fitness certificate typed as A1 at the print screen, this office's
// fitness receipt of the cab, beside HASSAN's test of KA01MA1004 under A1:
// the cab's test is printed; where HASSAN's was approved too the screen asks
// which, and answered No prints HASSAN's.
class OtherOfficeCertificateUnderOwnNumber : public OtherOfficeA1,
                                             public ::testing::WithParamInterface<const char *>
{
protected:
    // The clerk prints A1, answering which certificate where asked, and that
    // the paper is set.
    QString printA1(std::optional<bool> cabs)
    {
        messages.clear();
        if (cabs)
            messages.answer(*cabs ? ui::Answer::Yes : ui::Answer::No);
        messages.answer(ui::Answer::Yes);
        const qsizetype before = capture->jobs().size();
        work(QStringLiteral("mnuPrintFitCert"), [](QWidget *screen) {
            type(screen, "txtRcptNo", "A1");
            click(screen, "cmdPrint");
        });
        return capture->jobs().size() > before ? printed(QStringLiteral("rptSlipPrint")).simplified()
                                               : QString();
    }
};

TEST_P(OtherOfficeCertificateUnderOwnNumber, PrintsThisOfficesTestAndAsksWhereBothAreApproved)
{
    const QString hassansFlag = QLatin1String(GetParam());
    openTheOffice();
    // The cab's tax clear, as its certificate asks.
    ASSERT_FALSE(cabsBalancePaid().isEmpty());
    hassansTestUnderA1(hassansFlag);
    cabsFitnessFeeA1();
    gCnn.execute(
        QStringLiteral("INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, FIT_CHK_DT, FIT_RESULT, "
                       "FIT_VALID_TO, FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES (?, ?, 'KA01TX2003', ?, "
                       "'P', ?, 'A1', 'CLERK', ?)"),
        {gstrStateCd, gintRtoCd, made, made.addYears(1).addDays(-1), made});
    queueUnderA1(QStringLiteral("KA01TX2003"), QStringLiteral("Y"));
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const bool both = hassansFlag == "Y";
    const QString cabs = printA1(both ? std::optional<bool>(true) : std::nullopt);
    EXPECT_TRUE(cabs.contains(QStringLiteral("KA01TX2003"))) << cabs.toStdString() << shown().toStdString();
    EXPECT_FALSE(cabs.contains(QStringLiteral("KA01MA1004"))) << cabs.toStdString();
    const bool asked = shown().contains(QStringLiteral("names the approved fitness tests of"));
    EXPECT_EQ(asked, both) << shown().toStdString();
    if (asked) {
        const QString hassan = printA1(false);
        EXPECT_TRUE(shown().contains(QStringLiteral("Print the certificate of KA01TX2003? (No: the "
                                                    "certificate of KA01MA1004)")))
            << shown().toStdString();
        EXPECT_TRUE(hassan.contains(QStringLiteral("KA01MA1004"))) << hassan.toStdString();
        EXPECT_FALSE(hassan.contains(QStringLiteral("KA01TX2003"))) << hassan.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, OtherOfficeCertificateUnderOwnNumber, ::testing::Values("R", "Y"));

// The clerk's entry and the officer's decision of a transfer paid elsewhere
// under a number that also names other entries or receipts: the entry typed
// as given opens the vehicle the test expects and picks the transfer; the
// decision is taken on the screen the list opens for the number typed.
class SharedNumberRoad : public RegistrationServices
{
protected:
    // The clerk types the number, picks the transfer, sells the car to buyer
    // and saves: the vehicle the screen opened.
    QString enterTransfer(const QString &typed, const QString &buyer)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        QString opened;
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
            typeIn(screen, "cboRcptNo", typed);
            pick(screen, "cboTransaction", "Transfer of Ownership");
            opened = child<QLineEdit>(screen, "txtRegNoPrefix")->text() +
                     child<QLineEdit>(screen, "txtRegNo")->text();
            sellTo(screen, buyer);
            click(screen, "cmdSave");
        });
        return opened;
    }
    // The transfer panel filled: the car sold to buyer two days ago.
    void sellTo(QWidget *screen, const QString &buyer)
    {
        transferFields(screen);
        type(screen, "txtTransfer(0)", buyer);
        typeDate(screen, "txtTransfer(13)", made.addDays(-2));
        // A car whose cover ran out is insured again with its entry.
        if (ui::isLogicallyVisible(child<QComboBox>(screen, "cboInsuranceCmpny(1)"))) {
            openTab(screen, QStringLiteral("History/New Insurance Detail"));
            pick(screen, "cboInsuranceCmpny(1)", "UI");
            pick(screen, "cboInsuranceType(1)", "2");
            typeDate(screen, "txtInsuranceFrom(1)", made);
            typeDate(screen, "txtInsuranceDtUpto(1)", made.addDays(364));
            type(screen, "txtCoverNoteNo(1)", QStringLiteral("CN") + buyer.right(4));
        }
    }
    // The officer types the number at the approval list and approves, or
    // disapproves, the case it opens: the vehicle the decision screen showed.
    QString decideOn(const QString &typed, bool approved)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        QString shownCar;
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", typed); },
                                              [&](QWidget *screen) {
                                                  shownCar =
                                                      child<QLineEdit>(screen, "txtRegNoPrefix")->text() +
                                                      child<QLineEdit>(screen, "txtRegNo")->text();
                                                  if (approved) {
                                                      click(screen, "optVerified");
                                                  } else {
                                                      click(screen, "optNotVerified");
                                                      type(screen, "txtReason", QStringLiteral("NO PROOF"));
                                                  }
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        return shownCar;
    }
    static QString stateOf(const QString &number, const QString &vehicle)
    {
        return value("SELECT COALESCE(VERIFIED_FLAG, '-') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = ? "
                     "AND PUR_CD = 39",
                     {number, vehicle})
            .toString();
    }
};

// RTO HASSAN's A1 paid KA01MA1004's transfer, this office's A1 KA01MC2101's
// change of address: nothing of this office's A1 meets the transfer, so it is
// entered, disapproved, corrected (waiting again), approved, and then no
// longer offered under A1; this office's change of address still is.
TEST_F(SharedNumberRoad, AnotherOfficesTransferBesideThisOfficesOtherPurposeIsDecidedOnce)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    recordElsewhere(QStringLiteral("KA01MA1004"), QStringLiteral("A1"), TransferSaleDate::kTransfer, 300,
                    made.addDays(-2));
    qint64 total = 0;
    ASSERT_EQ(payForVehicle(
                  "KA01MC", "2101",
                  [this](frmFee2 &fee) {
                      ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CHANGE OF ADDRESS")))
                          << shown().toStdString();
                      typeDate(fee.txtEntryDt, made.addDays(-5));
                  },
                  total),
              "A1");
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    EXPECT_EQ(enterTransfer(QStringLiteral("A1"), QStringLiteral("ASHOK HEGDE")), "KA01MA1004");
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "-") << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    EXPECT_EQ(decideOn(QStringLiteral("A1"), false), "KA01MA1004");
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "N") << shown().toStdString();
    logOff();
    // The correction reopens the case.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enterTransfer(QStringLiteral("A1"), QStringLiteral("ASHOK S HEGDE"));
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : A1"))) << shown().toStdString();
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "-") << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    EXPECT_EQ(decideOn(QStringLiteral("A1"), true), "KA01MA1004");
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "Y") << shown().toStdString();
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toString(), "ASHOK S HEGDE");
    logOff();
    // Decided, the transfer is no longer offered under A1.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QStringList offered;
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
        typeIn(screen, "cboRcptNo", QStringLiteral("A1"));
        auto *items = child<QComboBox>(screen, "cboTransaction");
        for (int i = 0; i < items->count(); ++i)
            offered << items->itemText(i).simplified();
    });
    EXPECT_EQ(offered, QStringList{QStringLiteral("Change of Address :054")}) << shown().toStdString();
}

// RTO HASSAN's HSN/9 paid the transfers of two cars, entered as "HSN 9" and
// "hsn-09": typed as "HSN/9" at the entry and at the approval list it is
// refused, naming both, with the number kept; typed as one entry names it,
// it opens that entry's car, which is entered and approved, and then the
// other spelling's car, in either order.
class TwoSpellingsOfOneNumber : public SharedNumberRoad, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "LowerCaseSpellingFirst" : "BlankSpellingFirst";
    }
};

TEST_P(TwoSpellingsOfOneNumber, AreRefusedNamingBothAndEachSpellingOpensAndDecidesItsOwnCar)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    recordElsewhere(QStringLiteral("KA01MA1004"), QStringLiteral("HSN/9"), TransferSaleDate::kTransfer, 300,
                    made.addDays(-2));
    // The other car's payment as an earlier release recorded it, under another spelling.
    gCnn.execute(
        QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
                       "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, "
                       "OFF_RCPT_FOLDED) VALUES (?, ?, 'KA01MA1005', 'RTO HASSAN', 'HSN/009', ?, "
                       "'CASHIER', ?, 300, 0, 39, ?)"),
        {gstrStateCd, gintRtoCd, made.addDays(-2), made.addDays(-2),
         ReceiptNumber::folded(QStringLiteral("HSN/009"))});
    logOff();
    for (const auto &[spelling, car] : {std::pair{"HSN 9", "KA01MA1004"}, std::pair{"hsn-09", "KA01MA1005"}})
        gCnn.execute(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) "
                                    "VALUES (?, ?, ?, ?, 39)"),
                     {gstrStateCd, gintRtoCd, QString(spelling), QString(car)});
    const QString refused =
        QStringLiteral("names waiting entries of another office's payments under \"HSN 9\" "
                       "(vehicle KA01MA1004) and \"hsn-09\" (vehicle KA01MA1005)");
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QString kept;
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
        typeIn(screen, "cboRcptNo", QStringLiteral("HSN/9"));
        kept = child<QComboBox>(screen, "cboRcptNo")->currentText();
    });
    EXPECT_TRUE(shown().contains(refused)) << shown().toStdString();
    EXPECT_EQ(kept, "HSN/9");
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    work(QStringLiteral("mnuGrntAprov"), [](QWidget *list) { type(list, "txtRcptNo", "HSN/9"); });
    EXPECT_TRUE(shown().contains(refused)) << shown().toStdString();
    logOff();
    // Each spelling, typed as its entry names it, opens its own car.
    std::vector<std::pair<QString, QString>> spellings = {
        {QStringLiteral("hsn-09"), QStringLiteral("KA01MA1005")},
        {QStringLiteral("HSN 9"), QStringLiteral("KA01MA1004")}};
    if (!GetParam())
        std::swap(spellings[0], spellings[1]);
    for (const auto &[spelling, car] : spellings) {
        const QString buyer = car.endsWith(QLatin1String("1004")) ? QStringLiteral("BUYER OF FOUR")
                                                                  : QStringLiteral("BUYER OF FIVE");
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        EXPECT_EQ(enterTransfer(spelling, buyer), car) << spelling.toStdString();
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + spelling))
            << shown().toStdString();
        EXPECT_TRUE(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = 39", {spelling})
                        .toString()
                        .startsWith(buyer));
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        EXPECT_EQ(decideOn(spelling.toUpper(), true), car) << spelling.toStdString();
        EXPECT_EQ(stateOf(spelling, car), "Y") << shown().toStdString();
        EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?", {car}).toString(), buyer);
        logOff();
    }
}

INSTANTIATE_TEST_SUITE_P(Transfers, TwoSpellingsOfOneNumber, ::testing::Bool(),
                         TwoSpellingsOfOneNumber::name);

// RTO HASSAN's A1 paid KA01MA1004's transfer, entered and waiting; this
// office's A1 then takes KA01MC2101's transfer. Under A1 each item names its
// car (and HASSAN's its office) and opens that car with its own payment day.
// This office's entry is refused before any question while HASSAN's waits,
// naming it and the road, the typed buyer kept and nothing written; the road
// is walked (the officer approves HASSAN's entry, or the administrator
// disposes of its line), and then this office's A1 is entered and approved.
class SharedNumberWaitingEntry : public SharedNumberRoad, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "OtherEntryApproved" : "OtherLineDisposed";
    }

protected:
    // The clerk opens A1's item naming the car: the items listed, and what
    // the screen showed of the car and its transfer day; the buyer typed is
    // saved when one is given.
    struct OpenedItem
    {
        QStringList items;
        QString car;
        QString paidOn;
        QString buyerKept;
    };
    OpenedItem openOwnTransfer(const QString &car, const QString &buyer)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        OpenedItem seen;
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
            typeIn(screen, "cboRcptNo", QStringLiteral("A1"));
            auto *list = child<QComboBox>(screen, "cboTransaction");
            for (int i = 0; i < list->count(); ++i)
                seen.items << list->itemText(i).simplified();
            // The item naming the car; a number holding one car's transfer
            // lists it unnamed.
            int at = list->findText(QStringLiteral("Transfer of Ownership - ") + car, Qt::MatchStartsWith);
            if (at < 0 && list->count() == 1)
                at = list->findText(QStringLiteral("Transfer of Ownership"), Qt::MatchStartsWith);
            ASSERT_GE(at, 0) << seen.items.join(" | ").toStdString();
            ASSERT_TRUE(pick(list, list->itemText(at)));
            seen.car = child<QLineEdit>(screen, "txtRegNoPrefix")->text() +
                       child<QLineEdit>(screen, "txtRegNo")->text();
            seen.paidOn = child<QLineEdit>(screen, "txtTransfer(12)")->text();
            if (buyer.isEmpty())
                return;
            sellTo(screen, buyer);
            click(screen, "cmdSave");
            seen.buyerKept = child<QLineEdit>(screen, "txtTransfer(0)")->text();
        });
        return seen;
    }
    // HASSAN's transfer A1 of KA01MA1004 recorded and entered (waiting),
    // then this office's A1 of KA01MC2101's transfer taken, priced on
    // HASSAN's payment day.
    void hassansEntryBesideThisOfficesA1()
    {
        const QDate hassanPaid = made.addDays(-2);
        openTheOffice();
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        recordElsewhere(QStringLiteral("KA01MA1004"), QStringLiteral("A1"), TransferSaleDate::kTransfer, 300,
                        hassanPaid);
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        EXPECT_EQ(enterTransfer(QStringLiteral("A1"), QStringLiteral("HASSAN BUYER")), "KA01MA1004");
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        qint64 total = 0;
        ASSERT_EQ(payForVehicle(
                      "KA01MC", "2101",
                      [&](frmFee2 &fee) {
                          ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")));
                          typeDate(fee.txtSaleDt, hassanPaid);
                      },
                      total),
                  "A1");
        logOff();
    }
};

TEST_P(SharedNumberWaitingEntry, ThisOfficesEntryIsRefusedUntilTheOtherIsDecidedOrDisposedOf)
{
    const QDate hassanPaid = made.addDays(-2);
    ASSERT_NO_FATAL_FAILURE(hassansEntryBesideThisOfficesA1());

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const OpenedItem refused = openOwnTransfer(QStringLiteral("KA01MC2101"), QStringLiteral("OWN BUYER"));
    EXPECT_EQ(refused.items,
              (QStringList{QStringLiteral("Transfer of Ownership - KA01MC2101 :039"),
                           QStringLiteral("Transfer of Ownership - KA01MA1004 of RTO HASSAN :039")}))
        << shown().toStdString();
    EXPECT_EQ(refused.car, "KA01MC2101");
    EXPECT_EQ(refused.paidOn, rt::formatDate(made)) << "this office's payment day, not HASSAN's";
    ASSERT_EQ(messages.shown().size(), 1) << shown().toStdString();
    EXPECT_EQ(messages.shown().first().buttons, ui::Buttons::Ok) << "told before any question";
    for (const char *named : {"KA01MA1004", "RTO HASSAN's receipt A1", "Approval - Registration/Tax/Fitness",
                              "Registration Admin - Dispose/Reject Receipt"})
        EXPECT_TRUE(shown().contains(QLatin1String(named))) << named << ": " << shown().toStdString();
    EXPECT_EQ(refused.buyerKept, "OWN BUYER");
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MC2101")), "");
    EXPECT_TRUE(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'A1' AND PUR_CD = 39")
                    .toString()
                    .startsWith(QStringLiteral("HASSAN BUYER")));
    // HASSAN's item opens his car with his payment day.
    const OpenedItem hassans = openOwnTransfer(QStringLiteral("KA01MA1004"), QString());
    EXPECT_EQ(hassans.car, "KA01MA1004");
    EXPECT_EQ(hassans.paidOn, rt::formatDate(hassanPaid));
    logOff();

    // The road: HASSAN's entry approved, or his line disposed of.
    if (GetParam()) {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        EXPECT_EQ(decideOn(QStringLiteral("A1"), true), "KA01MA1004");
        EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "Y") << shown().toStdString();
    } else {
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        disposeLineOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004"));
        EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "R") << shown().toStdString();
    }
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const OpenedItem entered = openOwnTransfer(QStringLiteral("KA01MC2101"), QStringLiteral("OWN BUYER"));
    EXPECT_EQ(entered.items.size(), 1) << entered.items.join(" | ").toStdString();
    EXPECT_EQ(entered.car, "KA01MC2101");
    EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : A1"))) << shown().toStdString();
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MC2101")), "-") << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    EXPECT_EQ(decideOn(QStringLiteral("A1"), true), "KA01MC2101");
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MC2101")), "Y") << shown().toStdString();
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toString(), "OWN BUYER");
    if (GetParam()) {
        EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toString(), "HASSAN BUYER");
    }
}

// This office's A1 of KA01MC2101's transfer, nothing of it entered, is
// cancelled the same day beside HASSAN's waiting transfer entry of
// KA01MA1004 under A1 (the entry's queue row names his car): his entry and
// its waiting row stay, and are then approved or disposed of.
TEST_P(SharedNumberWaitingEntry, ThisOfficesReceiptIsCancelledBesideTheOthersWaitingEntry)
{
    ASSERT_NO_FATAL_FAILURE(hassansEntryBesideThisOfficesA1());

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    cancelOnScreen(QStringLiteral("A1"));
    EXPECT_FALSE(shown().contains(QStringLiteral("already entered against this receipt")))
        << shown().toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'A1'"), 0) << shown().toStdString();
    EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "-");
    EXPECT_TRUE(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'A1' AND PUR_CD = 39")
                    .toString()
                    .startsWith(QStringLiteral("HASSAN BUYER")));
    if (GetParam()) {
        EXPECT_EQ(decideOn(QStringLiteral("A1"), true), "KA01MA1004");
        EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "Y") << shown().toStdString();
        EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toString(), "HASSAN BUYER");
    } else {
        logOff();
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        disposeLineOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004"));
        EXPECT_EQ(stateOf(QStringLiteral("A1"), QStringLiteral("KA01MA1004")), "R") << shown().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Transfers, SharedNumberWaitingEntry, ::testing::Bool(),
                         SharedNumberWaitingEntry::name);
