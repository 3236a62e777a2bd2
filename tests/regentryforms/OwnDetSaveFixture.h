#pragma once

// The registration screen on the demo office, as a clerk and an officer use
// it: a clerk enters a transaction against its receipt, an officer opens it
// from the approval list and decides it.
#include "CounterWriters.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fitness/forms/frmFitCommercial.h"
#include "regentry/forms/frmAprovPending.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

inline const QString kAllPurposes = QStringLiteral(",1,19,20,39,49,50,51,54,55,74,88,");

inline QString today(int days = 0)
{
    return rt::formatDate(Main::serverDate().addDays(days));
}

class OwnDetSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        // "Today" is the day the demo office was made, so that its dates (a
        // new vehicle bought today, cars registered ten days ago) hold.
        const QVariant made = value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = 'N1001'");
        rt::Clock::setFixed(QDateTime(made.toDate(), QTime(12, 0)));
        gstrUserId = QStringLiteral("ADMIN");
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        clerk();
    }
    void TearDown() override
    {
        frmAprovPending::showScreen = [](QDialog &screen) { screen.exec(); };
        gstrUserId.clear();
        gstrScreenMode.clear();
        gstrPurCdList.clear();
        gstrApproveMode.clear();
        gstrPrintRcptNo.clear();
        gstrFeeMode.clear();
        gblnFeeCounterOpen = false;
        gblnApprovalMode = false;
        gblnTransBlocked = false;
        gblnTransVerified = false;
        database.reset();
    }
    static void clerk(const QString &mode = QStringLiteral("New Owner"))
    {
        gblnApprovalMode = false;
        gstrScreenMode = mode;
        gstrPurCdList = kAllPurposes;
    }
    // The clerk's screen on a receipt, its transaction of purCd chosen.
    std::unique_ptr<frmOwnDet> enter(const QString &receipt, int purCd)
    {
        clerk();
        auto screen = std::make_unique<frmOwnDet>();
        screen->cboRcptNo->setEditText(receipt);
        screen->cboRcptNo_Validate();
        for (int i = 0; i < screen->cboTransaction->count(); ++i)
            if (screen->cboTransaction->itemText(i).endsWith(
                    QStringLiteral(":%1").arg(purCd, 3, 10, QChar('0'))))
                screen->cboTransaction->setCurrentIndex(i);
        EXPECT_EQ(screen->currentPurCd(), purCd) << messages.texts().join('|').toStdString();
        return screen;
    }
    // The clerk's entry of the demo's new car N1001 against its fee receipt,
    // with what only the clerk knows of it (the owner's particulars, maker,
    // dealer, price, office) and what `more` enters, saved; answers the screen.
    std::unique_ptr<frmOwnDet> enterTheNewCar(const std::function<void(frmOwnDet &)> &more = {})
    {
        auto screen = enter(QStringLiteral("N1001"), 19);
        set(*screen, "txtRegDt", today());
        takeDownOwner(*screen);
        for (const char *list : {"cboManufacturer", "cboModel", "cboDealer", "cboReportRTO"})
            screen->combo(QLatin1String(list))->setCurrentIndex(0);
        set(*screen, "txtSaleAmt", "650000");
        if (more)
            more(*screen);
        save(*screen);
        return screen;
    }
    // The clerk's backlog entry of KA01AB4409, a car registered before the
    // office kept its register here (fillBacklogEntry), in the name of
    // owner where one is given, saved; answers the screen.
    std::unique_ptr<frmOwnDet> enterTheBacklogCar(const QString &owner = QString())
    {
        clerk(QStringLiteral("Owner Backlog"));
        auto screen = std::make_unique<frmOwnDet>();
        screen->txtRegNoPrefix->setText("KA01AB");
        screen->txtRegNo->setText("4409");
        EXPECT_TRUE(screen->txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        fillBacklogEntry(*screen);
        if (!owner.isEmpty())
            set(*screen, "txtOName", owner);
        save(*screen);
        return screen;
    }
    // The screen of a mode opened on a registration number, as typed.
    std::unique_ptr<frmOwnDet> openNumber(const QString &mode, const QString &series, const QString &number)
    {
        clerk(mode);
        auto screen = std::make_unique<frmOwnDet>();
        screen->txtRegNoPrefix->setText(series);
        screen->txtRegNo->setText(number);
        EXPECT_TRUE(screen->txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        return screen;
    }
    // The save as the button runs it: the checks, the field rules over the
    // whole form, the checks before save and the writer.
    void save(frmOwnDet &screen)
    {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        decide(screen);
    }
    static void decide(frmOwnDet &screen) { screen.cmdSave->click(); }
    static void set(frmOwnDet &screen, const char *name, const QString &value)
    {
        QLineEdit *box = screen.box(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setText(value);
    }
    // The officer opens a registration's case from the list and approves it.
    void approveFromTheList(const QString &receipt)
    {
        auto list = officer("R", approve);
        list->txtRcptNo->setText(receipt);
        list->txtRcptNo_Validate();
    }
    // The officer's list, with the screen it opens decided by decide().
    std::unique_ptr<frmAprovPending> officer(const char *mode, std::function<void(frmOwnDet &)> decide)
    {
        gblnApprovalMode = true;
        gstrApproveMode = QLatin1String(mode);
        frmAprovPending::showScreen = [this, decide](QDialog &dialog) {
            // The list opens the registration screen on these cases, no other.
            auto *screen = qobject_cast<frmOwnDet *>(&dialog);
            ASSERT_NE(screen, nullptr) << dialog.objectName().toStdString();
            messages.answer(ui::Answer::Yes);
            decide(*screen);
        };
        return std::make_unique<frmAprovPending>();
    }
    static void approve(frmOwnDet &screen)
    {
        screen.optVerified->click();
        decide(screen);
    }
    static QVariant value(const QString &sql, const QVariantList &params = {})
    {
        db::Recordset rs = gCnn.query(sql, params);
        return rs.eof() ? QVariant() : rs.field(0).value();
    }
    // RTO HASSAN's transfer fee of the vehicle paid there on the day given
    // under its number, recorded here today by the cashier; the writer's
    // answer, the administrator acting again.
    static QString recordHassansTransfer(const QString &vehicle, const QString &number,
                                         const QString &paidThere, double fee)
    {
        clsRegistrationFees::ManualPosting elsewhere;
        elsewhere.strVehNo = vehicle;
        elsewhere.strOthOffRcptNo = number;
        elsewhere.strOthOffRcptDt = paidThere;
        elsewhere.strOthOffname = QStringLiteral("RTO HASSAN");
        elsewhere.strUserName = QStringLiteral("CASHIER");
        elsewhere.strOpDate = today();
        elsewhere.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        elsewhere.lines.dblFees[0] = fee;
        TestDatabase::openCounters(elsewhere.strUserName, {QStringLiteral("mnuFee2")});
        gstrUserId = elsewhere.strUserName;
        const QString answer = clsRegistrationFees().updateManualAccount(elsewhere);
        gstrUserId = QStringLiteral("ADMIN");
        return answer;
    }
    // The transfer of KA01AB4401 to its new owner, made on the day its fee was
    // paid and sold on the day the counter priced its late fee on (that day
    // itself, for a fee taken without a sale date).
    static void fillTransfer(frmOwnDet &s)
    {
        set(s, "txtTransfer(0)", "MOHAN RAO");
        set(s, "txtTransfer(1)", "S RAO");
        set(s, "txtTransfer(2)", "3 PARK ROAD");
        set(s, "txtTransfer(4)", "BENGALURU");
        set(s, "txtTransfer(5)", "560010");
        set(s, "txtTransfer(6)", "3 PARK ROAD");
        set(s, "txtTransfer(8)", "BENGALURU");
        set(s, "txtTransfer(9)", "560010");
        set(s, "txtTransfer(11)", "2");
        const QString registered = s.box("txtRegDt")->text();
        if (s.box("txtTransfer(13)")->text().isEmpty())
            set(s, "txtTransfer(13)", s.box("txtTransfer(12)")->text());
        set(s, "txtTransfer(15)", "SOLD");
        set(s, "txtTransfer(16)", registered);
        s.combo("cboTransfer(1)")->setCurrentIndex(s.combo("cboTransfer(1)")->findText("SALE"));
        // The new owner is a person (the clerk chooses the ownership).
        s.combo("cboTransfer(0)")
            ->setCurrentIndex(s.combo("cboTransfer(0)")->findText("INDIVIDUAL", Qt::MatchStartsWith));
    }
    // What the clerk takes down of the owner of N1001 beyond the name the
    // fee counter took.
    static void takeDownOwner(frmOwnDet &s)
    {
        set(s, "txtOFatherName", "M SHETTY");
        for (const char *name : {"txtAdd1", "txtPAdd1"})
            set(s, name, "21 HILL ROAD");
        for (const char *name : {"txtCity", "txtPCity"})
            set(s, name, "BENGALURU");
        for (const char *name : {"txtPinCode", "txtPPin"})
            set(s, name, "560004");
        set(s, "txtMobileNo", "9845000001");
    }
    // The clerk's entry of the change of address under receipt E4402 (or
    // another receipt of the service).
    bool enterAddressChange(const QString &receipt = QStringLiteral("E4402"))
    {
        auto screen = enter(receipt, 54);
        set(*screen, "txtChgAdd(0)", "14 LAKE ROAD");
        set(*screen, "txtChgAdd(2)", "MYSURU");
        set(*screen, "txtChgAdd(3)", "570001");
        set(*screen, "txtChgAdd(4)", today());
        save(*screen);
        return shown("UPDATED RECEIPT NO : " + receipt);
    }
    // The backlog entry of the car KA01AB4409, registered five days ago.
    static void fillBacklogEntry(frmOwnDet &s)
    {
        set(s, "txtOName", "OLD OWNER");
        set(s, "txtOFatherName", "OLD FATHER");
        for (const char *name : {"txtAdd1", "txtPAdd1"})
            set(s, name, "2 OLD ROAD");
        for (const char *name : {"txtCity", "txtPCity"})
            set(s, name, "BENGALURU");
        set(s, "txtRegDt", today(-5));
        set(s, "txtChasisNo", "MA3DEMO4409");
        set(s, "txtEngNo", "EN4409");
        set(s, "txtBackNoc(4)", "T4409");
        set(s, "txtBackNoc(5)", today(-5));
        set(s, "txtBackNoc(3)", today(360));
        set(s, "txtFitnessvalidity", today(20));
        for (const auto &[name, text] : {std::pair{"txtPinCode", "560001"},
                                         {"txtPPin", "560001"},
                                         {"txtOwnrshipSrl", "1"},
                                         {"txtMobileNo", "9845004409"},
                                         {"txtCC", "1197"},
                                         {"txtUnladenWt", "1000"},
                                         {"txtLadenWt", "1400"},
                                         {"txtSeatCap", "5"},
                                         {"txtNoCyl", "4"},
                                         {"txtHorsePower", "75"},
                                         {"txtManufYr", "2026"},
                                         {"txtColor", "GREY"}})
            set(s, name, QLatin1String(text));
        // The class first (a car): it gives the categories.
        QComboBox *vhClass = s.combo("cboVhClass");
        for (int i = 0; i < vhClass->count(); ++i)
            if (vhClass->itemText(i).endsWith("007"))
                vhClass->setCurrentIndex(i);
        // Each list the clerk chooses in (a list chooses nothing by itself):
        // the maker's first model once the maker's models are listed.
        for (const char *list :
             {"cboVhClass", "cboRegnType", "cboOwCode", "cboFuel", "cboManufacturer", "cboModel",
              "cboBodyType", "cboTaxOpt", "cboCatg", "cboNorms", "cboReportRTO"})
            if (QComboBox *box = s.combo(QLatin1String(list)); box->currentIndex() < 0)
                box->setCurrentIndex(0);
        s.combo("CboHypothecated")->setCurrentIndex(s.combo("CboHypothecated")->findText("No"));
    }
    // The clerk's fitness test of a registered vehicle, entered against its
    // fee receipt on the inspection screen: passed and saved.
    void enterFitnessTest(const QString &receipt)
    {
        gstrUserId = QStringLiteral("CLERK");
        gstrFitnessScreen = QStringLiteral("New Fitness");
        gstrScreenMode = QStringLiteral("New Fitness");
        gintFitnessMode = 1; // the transport inspection, as its menu item opens it
        frmFitCommercial entry;
        entry.txtRcptNo->setText(receipt);
        ASSERT_TRUE(entry.RecpNoValidate()) << messages.texts().join('|').toStdString();
        entry.cboOfficer->setCurrentIndex(0);
        entry.cboNorms->setCurrentIndex(entry.cboNorms->findText("BHARAT STAGE III", Qt::MatchStartsWith));
        entry.cboResult->setCurrentIndex(entry.cboResult->findText("PASS"));
        entry.txtFitnessTestTime->setText("11:00 AM");
        messages.answer(ui::Answer::Yes);
        entry.cmdSave->click();
        ASSERT_EQ(messages.lastText(), "Fitness test results have been stored.")
            << messages.texts().join('|').toStdString();
    }
    bool shown(const QString &start) const
    {
        for (const QString &text : messages.texts())
            if (text.startsWith(start))
                return true;
        return false;
    }

    std::unique_ptr<TestDatabase> database;
    ui::ScriptedMessages messages;
};
