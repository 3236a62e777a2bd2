// Every purpose somebody enters, on the demo office and through the screens
// that enter and decide it: the cashier's fee writer takes the fee of a
// vehicle the purpose suits, the clerk enters the transaction on its screen
// (lists chosen, boxes typed, Save pressed), the officer approves it on his,
// and the register shows the change. Then the cases of the registration
// screen that stopped a clerk: a new goods carrier without a trailer, a new
// insurance for an expired one, the lists a conversion and an alteration
// choose from.
#include "DemoVehicles.h"
#include "OwnDetSaveFixture.h"
#include "PdfText.h"
#include "RegisterRecords.h"

#include "common/CodedItems.h"
#include "common/PurposeCodes.h"
#include "common/forms/ScreenCatalog.h"
#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "fitness/forms/frmFitCommercial.h"
#include "postreg/forms/frmDupRC.h"
#include "postreg/forms/frmRCSurrCancel.h"
#include "postreg/forms/frmReAssign.h"
#include "printing/forms/frmPrintRC.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"

#include "platform/report/Output.h"

#include "platform/report/Output.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <optional>

namespace {

class OwnDetPurposesTest : public OwnDetSaveTest
{
protected:
    // A fresh copy of the demo office, on its day, for each case.
    void freshOffice()
    {
        TearDown();
        SetUp();
        messages.clear();
    }
    static void asClerk() { gstrUserId = QStringLiteral("CLERK"); }
    static void asOfficer() { gstrUserId = QStringLiteral("OFFICER"); }
    // The fee of a purpose, taken at the counter by the cashier.
    static QString takeFee(const QString &vehicle, int purCd, double fee = 200)
    {
        return payFees(vehicle, {{purCd, fee}}, QStringLiteral("CASHIER"), today());
    }
    // The registered-vehicle fee counter ("Fee - Registered Vehicles") with
    // the vehicle looked up, as the cashier has it at her opened counter.
    struct Counter
    {
        TestDatabase::AtCounter cashier{
            QStringLiteral("CASHIER"), {QStringLiteral("mnuFee2")}, Main::serverDate()};
        QTemporaryDir printouts;
        report::OutputCapture capture{printouts.path()};
        std::unique_ptr<frmFee2> screen;
    };
    static std::unique_ptr<Counter> counterFor(const QString &vehicle)
    {
        gstrFeeMode = QStringLiteral("R");
        gblnFeeCounterOpen = true;
        auto counter = std::make_unique<Counter>();
        counter->screen = std::make_unique<frmFee2>();
        counter->screen->txtVehNo->setText(vehicle.left(6));
        counter->screen->txtVehNONum->setText(vehicle.right(4));
        EXPECT_TRUE(counter->screen->validateControl(counter->screen->txtVehNONum)) << vehicle.toStdString();
        return counter;
    }
    // Chooses the head of a purpose on the first line of the counter; false
    // when the counter does not offer it or refuses it for the vehicle.
    static bool chooseHead(frmFee2 &screen, int purCd)
    {
        QComboBox *line = screen.cboFee1[0];
        for (int i = 1; i < line->count(); ++i)
            if (frmFee2::purposeOf(line->itemText(i)) == purCd) {
                line->setCurrentIndex(i);
                return line->currentIndex() == i && screen.txtFeeAmt1[0]->text().toDouble() > 0;
            }
        return false;
    }
    // The fee of a purpose taken by the cashier at that counter: the receipt.
    QString takeFeeAtTheCounter(const QString &vehicle, int purCd)
    {
        const std::unique_ptr<Counter> counter = counterFor(vehicle);
        frmFee2 &screen = *counter->screen;
        EXPECT_TRUE(chooseHead(screen, purCd)) << messages.texts().join('|').toStdString();
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ...
        messages.answer(ui::Answer::Yes); // the paper
        screen.cmdSave->click();
        const QString shown = screen.lblPmtNo->text();
        EXPECT_TRUE(shown.startsWith(QLatin1String("Last Receipt Printed: ")))
            << messages.texts().join('|').toStdString();
        return shown.section(QLatin1Char(' '), -1);
    }
    // The items of a list, in its order.
    static QStringList itemsOf(QComboBox *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    static void choose(QComboBox *list, const QString &start)
    {
        ASSERT_NE(list, nullptr);
        const int at = list->findText(start, Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << start.toStdString() << " in " << list->objectName().toStdString();
        list->setCurrentIndex(at);
    }
    static void choose(frmOwnDet &s, const char *list, const QString &start)
    {
        choose(s.combo(QLatin1String(list)), start);
    }
    // The clerk's entry on the registration screen: the panel filled, Save pressed.
    void enterOnTheScreen(const QString &receipt, int purCd, const std::function<void(frmOwnDet &)> &fill)
    {
        asClerk();
        auto screen = enter(receipt, purCd);
        fill(*screen);
        save(*screen);
        EXPECT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    }
    // The officer opens the receipt from his list and approves it.
    void approveFromTheList(const QString &receipt, const std::function<void(frmOwnDet &)> &look = {})
    {
        asOfficer();
        messages.clear();
        auto list = officer("R", [look](frmOwnDet &screen) {
            if (look)
                look(screen);
            approve(screen);
        });
        list->txtRcptNo->setText(receipt);
        list->txtRcptNo_Validate();
        EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    }
    // A fitness test entered against its fee receipt on the inspection
    // screen and approved from the officer's list.
    void fitnessThroughTheScreens(const QString &receipt)
    {
        enterFitnessTest(receipt);
        if (HasFatalFailure())
            return;
        approveOnTheListsScreen<frmFitCommercial>(receipt);
        EXPECT_EQ(messages.lastText(), "Fitness test results have been verified.")
            << messages.texts().join('|').toStdString();
    }
    // The officer types the receipt into his list, which opens its case on
    // a screen of the kind given, and approves it there.
    template <typename Screen> void approveOnTheListsScreen(const QString &receipt)
    {
        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrApproveMode = QStringLiteral("R");
        frmAprovPending::showScreen = [this](QDialog &dialog) {
            auto *screen = qobject_cast<Screen *>(&dialog);
            ASSERT_NE(screen, nullptr) << dialog.objectName().toStdString();
            screen->optVerified->click();
            messages.answer(ui::Answer::Yes);
            screen->cmdSave->click();
        };
        frmAprovPending list;
        list.txtRcptNo->setText(receipt);
        list.txtRcptNo_Validate();
    }
    // The conversion of the demo car into a cab, as the clerk chooses it.
    static void convertIntoACab(frmOwnDet &s)
    {
        EXPECT_EQ(s.combo("cboConversion(0)")->currentText(), "1: TRANSPORT VEHICLE");
        choose(s, "cboConversion(1)", "MOTOR CAB");
        choose(s, "cboConversion(2)", "LMV");
        set(s, "txtConversion(0)", rt::formatDate(conversionValidity(s, QStringLiteral("KA01MA1001"))));
        choose(s, "cboConversion(3)", "Yearly");
    }
    // The validity the conversion panel proposes for the class chosen in it.
    static QDate conversionValidity(frmOwnDet &s, const QString &number)
    {
        return clsRegistration::conversionValidity(
                   number, s.combo("cboConversion(1)")->currentText().right(3).toInt(), Main::serverDate())
            .proposed();
    }
    // The stored choices of that conversion, selected in their lists.
    static void showsTheCabsChoices(frmOwnDet &s)
    {
        EXPECT_TRUE(s.combo("cboConversion(1)")->currentText().startsWith("MOTOR CAB"));
        EXPECT_EQ(s.combo("cboConversion(2)")->currentText(), "LMV");
        EXPECT_EQ(s.combo("cboConversion(3)")->currentText(), "Yearly");
    }
    static QString text(const char *sql, const QVariantList &params = {})
    {
        return value(QLatin1String(sql), params).toString();
    }
    // A car like the demo office's KA01MA1003, entered from the backlog and
    // approved by the office's writers on its registration day fifteen years
    // ago, its registration valid for ten days more, on the tax option given;
    // the clock and the logged-in user stand as they were.
    // The car is entered from its papers with the road tax they show paid
    // up to taxPaidUpto (none when invalid).
    static void registerOldCar(const QString &number, const QString &taxOption, int validForDays = 10,
                               const QDate &taxPaidUpto = {})
    {
        const QDate today = Main::serverDate();
        const QString user = gstrUserId;
        DemoVehicles::Vehicle car;
        for (const DemoVehicles::Vehicle &v : DemoVehicles::catalogue(today))
            if (v.number == QLatin1String("KA01MA1003"))
                car = v;
        ASSERT_FALSE(car.number.isEmpty());
        car.number = number;
        car.chassis = QStringLiteral("MA3DEMO") + number.right(4);
        car.engine = QStringLiteral("EN") + number.right(4);
        // Registered so that its fifteen years less a day end validForDays on.
        car.registered = today.addYears(-15).addDays(11);
        car.purchased = car.registered;
        car.madeYear = car.registered.year();
        car.fitUpto = today.addDays(validForDays);
        car.taxOption = taxOption;
        car.taxPaidUpto = taxPaidUpto;
        car.taxReceipt = QStringLiteral("OLD") + number.right(4);
        EXPECT_NO_THROW(DemoVehicles::enterBacklog(car)) << number.toStdString();
        rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
        gstrUserId = user;
    }
    // The receipt's item of the print screen that starts with kind, printed
    // (one copy of a slip); answers the printout's text.
    QString printFromTheScreen(const QString &receipt, const QString &kind)
    {
        const qsizetype before = printouts->jobs().size();
        frmPrintRC screen;
        screen.txtRegNo->setText(receipt);
        EXPECT_TRUE(screen.validateControl(screen.txtRegNo)) << messages.texts().join('|').toStdString();
        const int at = screen.cboTransaction->findText(kind, Qt::MatchStartsWith);
        if (at < 0) {
            ADD_FAILURE() << "no item " << kind.toStdString() << " for " << receipt.toStdString();
            return {};
        }
        screen.cboTransaction->setCurrentIndex(at);
        screen.txtNo->setText(QStringLiteral("1"));
        screen.cmdPrint->click();
        if (printouts->jobs().size() == before) {
            ADD_FAILURE() << kind.toStdString()
                          << " printed nothing: " << messages.texts().join('|').toStdString();
            return {};
        }
        return pdfText(printouts->jobs().constLast().pdfPath).simplified();
    }

    QTemporaryDir folder;
    std::optional<report::OutputCapture> printouts;
};

// One purpose of the table: what the clerk and the officer do with the
// receipt of its fee, and what the register holds afterwards.
struct PurposeCase
{
    std::function<QString()> fee;
    std::function<void(const QString &receipt)> enterAndApprove;
    std::function<void(const QString &receipt)> check;
};
// A purpose whose screen offers several variants: each named, with its case.
using Variants = QList<std::pair<QString, PurposeCase>>;

} // namespace

TEST_F(OwnDetPurposesTest, EveryEnteredPurposeIsEnteredAndApprovedThroughItsScreens)
{
    // The cases by purpose; the purposes themselves are those of the office
    // that somebody enters.
    const auto onTheScreen = [this](int purCd, std::function<void(frmOwnDet &)> fill,
                                    std::function<void(frmOwnDet &)> look = {}) {
        return [this, purCd, fill, look](const QString &receipt) {
            enterOnTheScreen(receipt, purCd, fill);
            approveFromTheList(receipt, look);
        };
    };
    const auto fee = [](const char *vehicle, int purCd, double amount = 200) {
        return [vehicle, purCd, amount] { return takeFee(QLatin1String(vehicle), purCd, amount); };
    };
    const auto oneFee = [](const char *vehicle, int purCd) {
        return [vehicle, purCd] {
            return takeFee(QLatin1String(vehicle), purCd, clsRegistration().getOneFee(0, purCd));
        };
    };
    const auto read = [](const char *sql, const QVariantList &params = {}) {
        return value(QLatin1String(sql), params);
    };

    std::map<int, PurposeCase> cases;
    cases[1] = {fee("KA01MA1001", 1),
                onTheScreen(1,
                            [](frmOwnDet &s) {
                                set(s, "txtNOC(0)", "RTO PUNE");
                                set(s, "txtNOC(4)", "DSP101");
                                s.combo("cboNOCStateTo")->setCurrentIndex(0);
                            }),
                [read](const QString &receipt) {
                    EXPECT_EQ(read("SELECT RTO_TO FROM NOC WHERE APPL_NO = ?", {receipt}).toString(),
                              "RTO PUNE");
                    EXPECT_EQ(read("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toInt(), 0);
                    EXPECT_EQ(read("SELECT COUNT(*) FROM OWNER_NOC WHERE REGN_NO = 'KA01MA1001'").toInt(), 1);
                }};
    // The taxi's fitness, entered and decided on the inspection screen.
    cases[11] = {
        fee("KA01MC2101", 0, 600), [this](const QString &receipt) { fitnessThroughTheScreens(receipt); },
        [read](const QString &receipt) {
            EXPECT_EQ(
                read("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(),
                read("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {receipt}).toDate());
            EXPECT_GT(read("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(),
                      Main::serverDate().addDays(20));
        }};
    // The demo's new car, whose fee the demo office took through the fee writer.
    cases[19] = {
        [] { return QStringLiteral("N1001"); },
        [this](const QString &receipt) {
            enterOnTheScreen(receipt, 19, [](frmOwnDet &s) {
                set(s, "txtRegDt", today());
                takeDownOwner(s);
                for (const char *list : {"cboManufacturer", "cboModel", "cboDealer", "cboReportRTO"})
                    s.combo(QLatin1String(list))->setCurrentIndex(0);
                set(s, "txtSaleAmt", "650000");
            });
            ASSERT_FALSE(collectTax("N1001", "L", today(), today(29), 45000, "CASHIER", today()).isEmpty());
            approveFromTheList(receipt);
        },
        [read](const QString &) {
            EXPECT_NE(read("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = 'N1001'").toString(), "N1001");
            EXPECT_EQ(read("SELECT F_NAME FROM OWNER WHERE RCPT_NO = 'N1001'").toString(), "M SHETTY");
        }};
    // The renewal: queued when its fee is taken, the entry takes that row.
    cases[20] = {
        fee("KA01MA1004", 20),
        [this](const QString &receipt) {
            enterOnTheScreen(receipt, 20, [](frmOwnDet &s) {
                QLineEdit *inspected = s.box("txtRenewal(2)");
                ASSERT_TRUE(ui::isLogicallyVisible(inspected));
                inspected->setText(today(-1));
                EXPECT_TRUE(s.validateControl(inspected));
                EXPECT_TRUE(rt::isDate(s.box("txtRenewal(0)")->text()));
                set(s, "txtRenewal(1)", "S KUMAR");
            });
            EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                            "PUR_CD = 20",
                            {receipt})
                          .toInt(),
                      1);
            approveFromTheList(receipt, [](frmOwnDet &s) {
                // The officer sees the inspection the clerk typed.
                EXPECT_EQ(s.box("txtRenewal(1)")->text(), "S KUMAR");
                EXPECT_EQ(s.box("txtRenewal(2)")->text(), today(-1));
            });
        },
        [read](const QString &receipt) {
            EXPECT_EQ(read("SELECT INSPECTED_BY FROM PVT_RE_REGN WHERE RECP_NO = ?", {receipt}).toString(),
                      "S KUMAR");
            EXPECT_EQ(read("SELECT INSPECTED_DT FROM PVT_RE_REGN WHERE RECP_NO = ?", {receipt}).toDate(),
                      Main::serverDate().addDays(-1));
            // The car's tax is paid for life: the renewal gives its five
            // years after the validity it renews, which runs to a day within the month.
            const QDate renewed =
                read("SELECT OLD_FIT_DT FROM PVT_RE_REGN WHERE RECP_NO = ?", {receipt}).toDate();
            EXPECT_GT(renewed, Main::serverDate());
            EXPECT_EQ(read("SELECT NEW_FIT_DT FROM PVT_RE_REGN WHERE RECP_NO = ?", {receipt}).toDate(),
                      renewed.addYears(5));
            EXPECT_EQ(read("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toDate(),
                      renewed.addYears(5));
            EXPECT_EQ(
                read("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND VERIFIED_FLAG = 'Y'", {receipt})
                    .toInt(),
                1);
        }};
    // The duplicates, entered and decided on their own screen.
    const auto duplicate = [this](const QString &receipt) {
        gstrUserId = QStringLiteral("CLERK");
        {
            frmDupRC entry;
            entry.txtRcptNo->setText(receipt);
            ASSERT_TRUE(entry.validateControl(entry.txtRcptNo)) << messages.texts().join('|').toStdString();
            entry.cboReason->setCurrentText("TORN");
            messages.answer(ui::Answer::Yes);
            entry.cmdSave->click();
        }
        // The officer of the demo office holds the duplicates: his list finds
        // the receipt and opens the duplicate screen on it.
        approveOnTheListsScreen<frmDupRC>(receipt);
        EXPECT_TRUE(messages.lastText().startsWith("Verified Receipt No " + receipt))
            << messages.texts().join('|').toStdString();
    };
    const auto duplicated = [read](int purCd) {
        return [read, purCd](const QString &receipt) {
            EXPECT_EQ(
                read("SELECT REASON FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ?", {receipt, purCd})
                    .toString(),
                "TORN");
            EXPECT_EQ(read("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
                      "Y");
        };
    };
    cases[29] = {fee("KA01MA1001", 29), duplicate, duplicated(29)};
    cases[72] = {fee("KA01MA1001", 72), duplicate, duplicated(72)};
    const auto transferTo = [](const char *owner) {
        return [owner](frmOwnDet &s) {
            set(s, "txtTransfer(0)", QLatin1String(owner));
            set(s, "txtTransfer(1)", "S RAO");
            set(s, "txtTransfer(2)", "3 PARK ROAD");
            set(s, "txtTransfer(4)", "BENGALURU");
            set(s, "txtTransfer(5)", "560010");
        };
    };
    cases[39] = {
        fee("KA01MA1001", 39),
        onTheScreen(39,
                    [transferTo](frmOwnDet &s) {
                        transferTo("MOHAN RAO")(s);
                        choose(s, "cboTransfer(0)", "INDIVIDUAL");
                        choose(s, "cboTransfer(1)", "SALE");
                        // Sold on the day the fee was paid: no late fee is owed.
                        set(s, "txtTransfer(13)", s.box("txtTransfer(12)")->text());
                        s.findChild<QCheckBox *>("chkTransfer")->click();
                    }),
        [read](const QString &) {
            EXPECT_EQ(read("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "MOHAN RAO");
            EXPECT_EQ(read("SELECT PINCODE FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "560010");
        }};
    cases[50] = {oneFee("KA01MA1003", 50),
                 onTheScreen(50,
                             [](frmOwnDet &s) {
                                 s.cmdAddHP_Click();
                                 s.combo("cboHPType")->setCurrentIndex(0);
                                 set(s, "txtHP(0)", "CITY BANK");
                                 set(s, "txtHP(1)", "MG ROAD");
                                 set(s, "txtHP(2)", "BENGALURU");
                                 set(s, "txtHP(3)", "560001");
                                 set(s, "txtHP(4)", s.box("txtRegDt")->text());
                                 s.cmdHP_Click();
                             }),
                 [read](const QString &) {
                     EXPECT_EQ(read("SELECT FNCR_NM FROM HYPTH WHERE H_REG_NO = 'KA01MA1003'").toString(),
                               "CITY BANK");
                     EXPECT_EQ(read("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = 'KA01MA1003'").toString(),
                               "Y");
                 }};
    cases[51] = {oneFee("KA01MA1002", 51),
                 onTheScreen(51,
                             [](frmOwnDet &s) {
                                 ASSERT_EQ(s.ListViewHP->topLevelItemCount(), 1);
                                 s.ListViewHP->setCurrentItem(s.ListViewHP->topLevelItem(0));
                                 s.ListViewHP_ItemClick(s.ListViewHP->topLevelItem(0));
                                 set(s, "txtHP(5)", today());
                                 set(s, "txtHP(6)", today());
                                 s.cmdHP_Click();
                             }),
                 [read](const QString &) {
                     EXPECT_EQ(read("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01MA1002'").toInt(), 0);
                     EXPECT_EQ(
                         read("SELECT FNCR_NM FROM HYPTH_PAST WHERE H_REG_NO = 'KA01MA1002'").toString(),
                         "CANARA BANK");
                 }};
    cases[54] = {
        fee("KA01MA1001", 54),
        onTheScreen(54,
                    [](frmOwnDet &s) {
                        set(s, "txtChgAdd(0)", "14 LAKE ROAD");
                        set(s, "txtChgAdd(2)", "MYSURU");
                        set(s, "txtChgAdd(3)", "570001");
                    }),
        [read](const QString &) {
            EXPECT_EQ(read("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "MYSURU");
            EXPECT_EQ(read("SELECT ADD1 FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "14 LAKE ROAD");
        }};
    // The transfer to the financier of a car a bank finances, its fee taken
    // at the registered-vehicle counter (which offers it for a financed
    // vehicle): the bank's name and address come from its row, and the PIN
    // code is its own.
    cases[74] = {
        [this] { return takeFeeAtTheCounter(QStringLiteral("KA01MA4501"), 74); },
        onTheScreen(74,
                    [](frmOwnDet &s) {
                        choose(s, "cboTransfer(1)", "FINANCER");
                        EXPECT_EQ(s.box("txtTransfer(0)")->text(), "DEMO URBAN BANK");
                        s.findChild<QCheckBox *>("chkTransfer")->click();
                    }),
        [read](const QString &) {
            EXPECT_EQ(
                read("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY || ', ' || PINCODE FROM OWNER WHERE "
                     "REGN_NO = 'KA01MA4501'")
                    .toString(),
                "DEMO URBAN BANK, MARKET ROAD, DEMO NAGAR, 560045");
        }};
    cases[88] = {
        fee("KA01MA1001", 88), onTheScreen(88, [](frmOwnDet &) {}), [read](const QString &receipt) {
            EXPECT_EQ(read("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
                      "Y");
            EXPECT_EQ(read("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = ?", {receipt}).toInt(), 1);
        }};

    // The conversion and the alteration into every class their lists offer:
    // a car into each transport class and a cab into each other class, the
    // category each class lists first chosen; and each altered into every
    // class of its own kind, with that class's first category and body.
    struct Subject
    {
        const char *vehicle;
        int vhClass;
        const char *colour;
        bool transport;
    };
    const auto classesOf = [](bool transport) {
        QComboBox list;
        db::Recordset rs;
        Main::fillVehClass(rs, &list, clsRegistration(),
                           transport ? QStringLiteral("1") : QStringLiteral("2"));
        return itemsOf(&list);
    };
    // The vehicle stands in the class with a category the class lists.
    const auto inTheClass = [read](const char *vehicle, int vhClass) {
        EXPECT_EQ(read("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {QLatin1String(vehicle)}).toInt(),
                  vhClass);
        EXPECT_EQ(
            read("SELECT COUNT(*) FROM VEHMAP_TAB WHERE VH_CLASS = ? AND VH_CATG = (SELECT VCH_CATG FROM "
                 "OWNER WHERE REGN_NO = ?)",
                 {vhClass, QLatin1String(vehicle)})
                .toInt(),
            1);
    };
    // A variant of the purpose for each class of the list: the class and the
    // first category it lists chosen, then the purpose's own boxes filled,
    // looked at by the officer and checked in the register.
    std::map<int, Variants> byClass;
    const auto eachClass = [&](int purCd, const Subject &subject, bool transportClasses,
                               const char *classList, const char *categoryList,
                               const std::function<void(frmOwnDet &)> &fill,
                               const std::function<void(frmOwnDet &)> &look,
                               const std::function<void(const QString &receipt)> &check) {
        for (const QString &item : classesOf(transportClasses)) {
            const int vhClass = item.right(3).toInt();
            const QString classes = QLatin1String(classList);
            const QString categories = QLatin1String(categoryList);
            const auto chosen = [item, classes, categories](frmOwnDet &s) {
                choose(s.combo(classes), item);
                QComboBox *category = s.combo(categories);
                ASSERT_GT(category->count(), 0) << "the class lists no category";
                category->setCurrentIndex(0);
            };
            byClass[purCd] << std::pair{
                QStringLiteral("%1 into %2").arg(QLatin1String(subject.vehicle), item.simplified()),
                PurposeCase{fee(subject.vehicle, purCd),
                            onTheScreen(
                                purCd,
                                [chosen, fill](frmOwnDet &s) {
                                    chosen(s);
                                    fill(s);
                                },
                                [item, classes, categories, look](frmOwnDet &s) {
                                    EXPECT_EQ(s.combo(classes)->currentText(), item);
                                    EXPECT_EQ(s.combo(categories)->currentIndex(), 0);
                                    look(s);
                                }),
                            [inTheClass, subject, vhClass, check](const QString &receipt) {
                                inTheClass(subject.vehicle, vhClass);
                                check(receipt);
                            }}};
        }
    };
    for (const Subject &subject :
         {Subject{"KA01MA1001", 7, "WHITE", false}, Subject{"KA01MC2101", 52, "YELLOW", true}}) {
        const QVariantList vehicle{QLatin1String(subject.vehicle)};
        // The Tax Mode the new class is taxed in: a transport vehicle made
        // a private one pays a life-time tax, but for the classes taxed by
        // the year alone (the tractor, the construction equipment vehicle).
        const auto mode = std::make_shared<QString>();
        // The validity the clerk typed, as the conversion panel proposed it.
        const auto typed = std::make_shared<QDate>();
        eachClass(
            49, subject, !subject.transport, "cboConversion(1)", "cboConversion(2)",
            [mode, subject, typed](frmOwnDet &s) {
                *typed = conversionValidity(s, QLatin1String(subject.vehicle));
                set(s, "txtConversion(0)", rt::formatDate(*typed));
                const int toClass = Main::lastCode(s.combo("cboConversion(1)")->currentText());
                *mode = subject.transport && toClass != 20 && toClass != 160 ? QStringLiteral("Life Time")
                                                                             : QStringLiteral("Yearly");
                choose(s, "cboConversion(3)", *mode);
                // What the new class's tax reads and the vehicle has not got
                // is asked for (the cab was bought without its sale amount).
                for (int i = 1; i <= 8; ++i)
                    if (QLineEdit *criterion = s.box(QStringLiteral("txtConversion(%1)").arg(i));
                        ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
                        set(s, criterion->objectName().toLatin1().constData(), "400000");
            },
            [mode](frmOwnDet &s) { EXPECT_EQ(s.combo("cboConversion(3)")->currentText(), *mode); },
            [read, vehicle, subject, mode, typed](const QString &receipt) {
                EXPECT_EQ(read("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", vehicle).toString(),
                          mode->left(1));
                // The commercial mark follows the class, as the new-vehicle
                // counter marks a vehicle of that class.
                EXPECT_EQ(read("SELECT PVT_COM FROM OWNER WHERE REGN_NO = ?", vehicle).toString(),
                          frmFee1::classGroup(
                              read("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", vehicle).toInt()));
                EXPECT_EQ(read("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", vehicle).toDate(), *typed);
                EXPECT_EQ(read("SELECT OLD_VH_CLASS FROM VEH_CONV WHERE RCPT_NO = ?", {receipt}).toInt(),
                          subject.vhClass);
            });
        eachClass(
            55, subject, subject.transport, "cboAlteration(0)", "cboAlteration(3)",
            [subject](frmOwnDet &s) {
                s.combo("cboAlteration(1)")->setCurrentIndex(0);
                set(s, "txtAlteration(4)", "BLACK");
                set(s, "txtAlteration(10)", "1197");
                // A transport vehicle's weights and axles.
                if (subject.transport)
                    for (const auto &[box, text] : {std::pair{"txtAlteration(6)", "1550"},
                                                    {"txtAlteration(9)", "2450"},
                                                    {"txtAlteration(15)", "165/80 R14"},
                                                    {"txtAlteration(16)", "165/80 R14"},
                                                    {"txtAlteration(19)", "700"},
                                                    {"txtAlteration(20)", "850"}})
                        set(s, box, QLatin1String(text));
            },
            [](frmOwnDet &s) { EXPECT_EQ(s.combo("cboAlteration(1)")->currentIndex(), 0); },
            [read, vehicle, subject](const QString &receipt) {
                EXPECT_EQ(
                    read("SELECT COUNT(*) FROM BD_TYPE_MAP WHERE BD_CODE = (SELECT BODY_TP FROM OWNER "
                         "WHERE REGN_NO = ?) AND VH_CLASS = (SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?)",
                         {vehicle.first(), vehicle.first()})
                        .toInt(),
                    1);
                EXPECT_EQ(read("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", vehicle).toString(), "BLACK");
                EXPECT_EQ(
                    read("SELECT COLOR || ' ' || VH_CLASS FROM VEH_ALTER_HIST WHERE RCPT_NO = ?", {receipt})
                        .toString(),
                    QStringLiteral("%1 %2").arg(QLatin1String(subject.colour)).arg(subject.vhClass));
            });
    }

    // The services saved in one step on their own screens: nothing waits for a decision.
    cases[9] = {fee("KA01MB2001", 9, 1000),
                [this](const QString &receipt) {
                    gstrUserId = QStringLiteral("ADMIN");
                    frmReAssign screen;
                    screen.txtRcptNo->setText(receipt);
                    ASSERT_TRUE(screen.validateControl(screen.txtRcptNo))
                        << messages.texts().join('|').toStdString();
                    screen.optSeries->click();
                    screen.cboReason->setCurrentText("DTO ORDER");
                    messages.answer(ui::Answer::Yes);
                    screen.cmdAssign->click();
                    EXPECT_TRUE(messages.lastText().startsWith("New number reassigned is "))
                        << messages.texts().join('|').toStdString();
                },
                [read](const QString &receipt) {
                    EXPECT_EQ(read("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MB2001'").toInt(), 0);
                    EXPECT_EQ(read("SELECT REASON FROM RE_ASSIGN WHERE RCPT_NO = ?", {receipt}).toString(),
                              "DTO ORDER");
                }};
    const auto surrender = [this](const QString &receipt) {
        gstrUserId = QStringLiteral("CLERK");
        frmRCSurrCancel screen;
        screen.optSurrender->click();
        screen.txtRecpNo->setText(receipt);
        ASSERT_TRUE(screen.validateControl(screen.txtRecpNo)) << messages.texts().join('|').toStdString();
        screen.txtReason->setPlainText("ABROAD");
        screen.txtApprovedBy->setText("RTO");
        screen.txtCancelAuth->setText("DTO");
        screen.chkRC->click();
        screen.txtRCSNo->setText("RC2001");
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_EQ(messages.lastText(), "RC surrendered of vehicle:KA01MB2001")
            << messages.texts().join('|').toStdString();
    };
    cases[65] = {fee("KA01MB2001", 65, 100), surrender, [read](const QString &receipt) {
                     EXPECT_EQ(read("SELECT RC_SNO FROM RC_SURR WHERE RCPT_NO = ?", {receipt}).toString(),
                               "RC2001");
                 }};
    // A surrendered certificate's release fee is taken at the counter once
    // it is surrendered (the car's audio fee, run out, is not asked of a car
    // off the road), and the release entered against it.
    cases[66] = {
        [this, surrender] {
            surrender(takeFee("KA01MB2001", 65, 100));
            return takeFeeAtTheCounter(QStringLiteral("KA01MB2001"), 66);
        },
        [this](const QString &receipt) {
            gstrUserId = QStringLiteral("CLERK");
            frmRCSurrCancel screen;
            screen.optReleaseRC->click();
            screen.txtRecpNo->setText(receipt);
            ASSERT_TRUE(screen.validateControl(screen.txtRecpNo)) << messages.texts().join('|').toStdString();
            screen.txtApprovedBy->setText("RTO");
            screen.txtCancelAuth->setText("DTO");
            screen.txtReason->setPlainText("BACK");
            messages.answer(ui::Answer::Yes);
            screen.cmdSave->click();
            EXPECT_EQ(messages.lastText(), "RC released of vehicle:KA01MB2001")
                << messages.texts().join('|').toStdString();
        },
        [read](const QString &receipt) {
            EXPECT_EQ(read("SELECT COUNT(*) FROM RC_SURR WHERE REGN_NO = 'KA01MB2001'").toInt(), 0);
            EXPECT_EQ(read("SELECT REL_RCPT_NO FROM RC_SURR_HIST WHERE REGN_NO = 'KA01MB2001'").toString(),
                      receipt);
        }};
    // A provisional registration is entered on no screen of the program: its
    // fee counter takes the fee, the registration screen's purposes leave it
    // out, and the approval list sends the officer away. Its writer waits for
    // a screen of its own.
    const QList<int> enteredOnNoScreen{15};

    QList<QPair<int, QString>> entered;
    for (db::Recordset row = gCnn.query("SELECT PUR_CD, A_DESC FROM TRANSACTION_MAST ORDER BY PUR_CD");
         !row.eof(); row.moveNext())
        if (const int purCd = row.field(QStringLiteral("PUR_CD")).toInt();
            ApprovalQueue::isEnteredPurpose(purCd))
            entered.append({purCd, row.text(QStringLiteral("A_DESC"))});
    ASSERT_FALSE(entered.isEmpty());
    for (const auto &[purCd, description] : entered) {
        SCOPED_TRACE(QStringLiteral("purpose %1, %2").arg(purCd).arg(description).toStdString());
        const auto found = cases.find(purCd);
        const auto variants = byClass.find(purCd);
        const bool inTheTable = found != cases.end() || variants != byClass.end();
        if (enteredOnNoScreen.contains(purCd)) {
            EXPECT_FALSE(inTheTable) << "a screen enters it now: the table takes it";
            continue;
        }
        if (!inTheTable) {
            ADD_FAILURE() << "purpose " << purCd << " (" << description.toStdString()
                          << ") is entered, but no screen of the table enters it";
            continue;
        }
        for (const auto &[variant, c] :
             variants != byClass.end() ? variants->second : Variants{{QString(), found->second}}) {
            SCOPED_TRACE(variant.toStdString());
            freshOffice();
            // After an approval the print screen opens on the receipt and lists what it prints.
            ScreenCatalog::add("frmPrintRC", [](QWidget *, const QString &) { frmPrintRC print; });
            const QString receipt = c.fee();
            ASSERT_FALSE(receipt.isEmpty());
            c.enterAndApprove(receipt);
            ScreenCatalog::clear();
            c.check(receipt);
            EXPECT_FALSE(messages.texts().join('|').contains("Either Wrong Transaction"))
                << messages.texts().join('|').toStdString();
            EXPECT_EQ(
                value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND (VERIFIED_FLAG IS NULL OR "
                      "VERIFIED_FLAG = 'N')",
                      {receipt})
                    .toInt(),
                0);
        }
    }
}

// A renewal grants its term: five years after the validity it renews (after
// the day of the approval when that validity has passed), or the day the
// vehicle's yearly tax is paid up to where that is later, read as every
// reader of tax reads it; the same for a car whose tax is paid for life or
// that is exempted from it. The clerk's entry proposes that validity. A car
// whose tax is paid up to the day of the decision and no further waits: its
// approval is refused, saying what to collect, with nothing written, and goes
// through once the tax is paid. The officer is shown the validity his
// approval records, and the certificate and the slip of the receipt state it.
TEST_F(OwnDetPurposesTest, ARenewalGrantsItsTermThatItsEntryProposesAndItsCertificateAndSlipState)
{
    printouts.emplace(folder.path());
    const QDate day = Main::serverDate();
    struct Case
    {
        const char *number;
        const char *option;
        // The registration's validity before the renewal, in days from the day.
        int validForDays;
        // The tax paid before the renewal is entered: its period and the day it was paid.
        QDate from, upto, paidOn;
        // The day the officer decides; the tax the office collects that day
        // when the renewal waits for it.
        QDate decidedOn, laterUpto;
        QDate validity;
    };
    const QDate registered = day.addYears(-15).addDays(11);
    const QDate term = day.addDays(10).addYears(5);
    const Case cases[]{
        {"KA01MA7101", "L", 10, registered, registered.addDays(29), registered, day, {}, term},
        {"KA01MA7102", "Y", 10, day.addDays(-60), day.addDays(304), day.addDays(-60), day, {}, term},
        // Exempted from road tax: no tax paid, and none to end the validity.
        {"KA01MA7104", "E", 10, {}, {}, {}, day, {}, term},
        // Exempted by its tax option, its earlier tax paid up to the day of the decision.
        {"KA01MA7107", "E", 10, day.addDays(-364), day, day.addDays(-364), day, {}, term},
        // Decided on the last day its tax is paid for: the day is not after it.
        {"KA01MA7103", "Y", 10, day.addDays(-360), day.addDays(2), day.addDays(-360), day.addDays(2),
         day.addDays(367), term},
        // Its validity ran out: the term runs from the day of the approval.
        {"KA01MA7105", "L", -20, registered, registered.addDays(29), registered, day, {}, day.addYears(5)},
        // Its tax paid for longer than the term: the validity runs to its end.
        {"KA01MA7106",
         "Y",
         10,
         day.addDays(-60),
         day.addYears(6),
         day.addDays(-60),
         day,
         {},
         day.addYears(6)},
    };
    // The officer opens the receipt from his list and approves it; answers
    // the new validity his screen showed once he chose to approve.
    const auto officerApproves = [this](const QString &receipt) {
        asOfficer();
        messages.clear();
        QString shownValidity;
        auto list = officer("R", [&shownValidity](frmOwnDet &s) {
            s.optVerified->click();
            shownValidity = s.box("txtRenewal(0)")->text();
            decide(s);
        });
        list->txtRcptNo->setText(receipt);
        list->txtRcptNo_Validate();
        return shownValidity;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        freshOffice();
        const QString number = QLatin1String(c.number);
        const QString mode = QLatin1String(c.option);
        // Its papers show the tax paid up to the day before the period this
        // office collects (a car never cleared owes from its registration).
        registerOldCar(number, mode, c.validForDays,
                       c.from.isValid() && c.from != registered ? c.from.addDays(-1) : QDate());
        if (c.from.isValid()) {
            // A car exempted by its option pays the yearly tax of its years before.
            const QString paidMode = mode == QLatin1String("E") ? QStringLiteral("Y") : mode;
            ASSERT_FALSE(collectTax(number, paidMode, rt::formatDate(c.from), rt::formatDate(c.upto),
                                    paidMode == QLatin1String("L") ? 40000 : 1200, "CASHIER",
                                    rt::formatDate(c.paidOn))
                             .isEmpty());
        }
        const QString receipt = takeFee(number, 20);
        enterOnTheScreen(receipt, 20, [&c](frmOwnDet &s) {
            QLineEdit *inspected = s.box("txtRenewal(2)");
            inspected->setText(today(-1));
            EXPECT_TRUE(s.validateControl(inspected));
            // Proposed as of the day of the entry, which is the decision's
            // but for the car decided later: its validity had not run out.
            EXPECT_EQ(s.box("txtRenewal(0)")->text(), rt::formatDate(c.validity));
            set(s, "txtRenewal(1)", "S KUMAR");
        });
        rt::Clock::setFixed(QDateTime(c.decidedOn, QTime(12, 0)));
        if (c.laterUpto.isValid()) {
            const QString before = TestDatabase::everyRow();
            EXPECT_EQ(officerApproves(receipt), QString());
            EXPECT_TRUE(messages.texts().join('|').contains(
                "Error: The road tax of vehicle " + number + " is cleared only up to " +
                rt::formatDate(c.upto) + ": collect its tax before the renewal is approved."))
                << messages.texts().join('|').toStdString();
            EXPECT_EQ(TestDatabase::everyRow(), before);
            ASSERT_FALSE(collectTax(number, mode, rt::formatDate(c.upto.addDays(1)),
                                    rt::formatDate(c.laterUpto), 1200, "CASHIER", today())
                             .isEmpty());
        }
        const QString validity = rt::formatDate(c.validity);
        if (mode == QLatin1String("E")) {
            // The approval list offers no case of a registered vehicle that
            // has paid no road tax, exempted or not: the officer's decision
            // is taken by the writer, on the entry as stored.
            asOfficer();
            const QStringList entry = PendingText::split(
                text("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = 20", {receipt}));
            ApprovalQueue::noteShownCase(receipt, 20);
            EXPECT_EQ(clsRegistration().UpdateRenewalOfRegistration(receipt, number, entry, today(10),
                                                                    "OFFICER", today(), true, "Y", {}, false),
                      "VerifySuccess");
        } else {
            EXPECT_EQ(officerApproves(receipt), validity);
            EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
        }

        EXPECT_GT(c.validity, c.decidedOn);
        EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate(), c.validity);
        EXPECT_EQ(value("SELECT NEW_FIT_DT FROM PVT_RE_REGN WHERE RECP_NO = ?", {receipt}).toDate(),
                  c.validity);
        const QString certificate = printFromTheScreen(receipt, QStringLiteral("RC "));
        EXPECT_TRUE(certificate.contains("(RENEWAL)")) << certificate.toStdString();
        EXPECT_TRUE(certificate.contains("the registration is valid until the " + validity + "."))
            << certificate.toStdString();
        const QString slip = printFromTheScreen(receipt, QStringLiteral("Slip "));
        EXPECT_TRUE(slip.contains("VEHICLE NO " + number + " IS RENEWED UPTO " + validity + "."))
            << slip.toStdString();
    }
}

// Every purpose somebody enters has its fee at a counter: the registered-
// vehicle counter offers its head for a vehicle the purpose suits and keeps
// it when chosen; a new registration's fee is the new-vehicle counter's.
TEST_F(OwnDetPurposesTest, EveryEnteredPurposeHasItsFeeAtTheCounter)
{
    // The vehicles the purposes suit where the first car does not: a taxi's
    // fitness, a registration due for renewal within the month, a car with
    // a financier, a car whose certificate is surrendered.
    const std::map<int, QString> suits{{11, "KA01MC2101"}, {20, "KA01MA1004"}, {51, "KA01MA4501"},
                                       {66, "KA01MA1003"},  {74, "KA01MA4501"}};
    // A provisional registration is entered on no screen, and no counter takes its fee.
    const QList<int> takenAtNoCounter{15};
    int purposes = 0;
    for (db::Recordset row = gCnn.query("SELECT PUR_CD, A_DESC FROM TRANSACTION_MAST ORDER BY PUR_CD");
         !row.eof(); row.moveNext()) {
        const int purCd = row.field(QStringLiteral("PUR_CD")).toInt();
        if (!ApprovalQueue::isEnteredPurpose(purCd) || takenAtNoCounter.contains(purCd))
            continue;
        SCOPED_TRACE(QStringLiteral("purpose %1, %2")
                         .arg(purCd)
                         .arg(row.text(QStringLiteral("A_DESC")))
                         .toStdString());
        ++purposes;
        messages.clear();
        if (purCd == 19) {
            // The new car whose inspection passed: its registration fee stands on the first line.
            const TestDatabase::AtCounter cashier(QStringLiteral("CASHIER"), {QStringLiteral("mnuNewReg")},
                                                  Main::serverDate());
            gblnFeeCounterOpen = true;
            frmFee1 screen;
            screen.txtChasisNo->setText(QStringLiteral("MA3DEMO4101"));
            ASSERT_TRUE(screen.validateControl(screen.txtChasisNo))
                << messages.texts().join('|').toStdString();
            ASSERT_TRUE(screen.validateControl(screen.cboVhClass));
            EXPECT_EQ(frmFee2::purposeOf(screen.cboFee1[0]->currentText()), 19);
            EXPECT_GT(screen.txtFeeAmt1[0]->text().toDouble(), 0);
            continue;
        }
        if (purCd == kRelease) {
            // KA01MA1003 surrendered by the clerk against its surrender fee D1004.
            TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuRcSurCan"));
            const QString day = rt::formatDate(Main::serverDate());
            ASSERT_EQ(clsRegistration().UpdateRCSurr("KA01MA1003", day, "F/1", "RTO", "OFF THE ROAD", "1",
                                                     "RC1003", "0", "", "0", "", "0", "CLERK", day, "D1004"),
                      "success");
        }
        const auto suited = suits.find(purCd);
        const std::unique_ptr<Counter> counter =
            counterFor(suited == suits.end() ? QStringLiteral("KA01MA1001") : suited->second);
        // A registered vehicle's fitness test is entered against its FITNESS FEE (0).
        EXPECT_TRUE(chooseHead(*counter->screen, purCd == 11 ? 0 : purCd))
            << messages.texts().join('|').toStdString();
    }
    EXPECT_GT(purposes, 0);
}

// A goods carrier is a transport vehicle of a class that may tow trailers:
// its trailer tab shows, and opens where the screen writes the register. One
// without trailers is saved without any trailer figure, entered from the
// backlog or against its new registration's receipt; the box of linked
// trailers is the program's to fill, in every mode.
TEST_F(OwnDetPurposesTest, AGoodsCarrierWithoutATrailerIsSavedWithoutATrailerFigure)
{
    // The backlog entry of a medium goods carrier, and its approval.
    {
        auto screen =
            openNumber(QStringLiteral("Owner Backlog"), QStringLiteral("KA01AB"), QStringLiteral("4409"));
        fillBacklogEntry(*screen);
        choose(*screen, "cboVhClass", "GOODS CARRIER (MEDIUM)");
        choose(*screen, "cboCatg", "MGV");
        choose(*screen, "cboBodyType", "OPN");
        set(*screen, "txtWheelbase", "4800");
        set(*screen, "txtLadenWt", "9000");
        ASSERT_TRUE(screen->SSTab1->isTabVisible(9));
        ASSERT_TRUE(screen->FrameTAB(9)->isEnabled());
        EXPECT_TRUE(ui::isLocked(screen->findChild<QWidget *>("txtTrlr(11)")));
        save(*screen);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
    }
    auto list = officer("B", approve);
    list->txtRcptNo->setText("KA01AB4409");
    list->txtRcptNo_Validate();
    EXPECT_TRUE(shown("Verified Registration No : KA01AB4409.")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toInt(), 102);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TRAILER WHERE REGN_NO = 'KA01AB4409'").toInt(), 0);
    list.reset();

    // A new carrier entered against its paid receipt: its fees taken at the
    // new-vehicle counter, its particulars taken down on the screen, and
    // saved and approved with no trailer figure.
    clsRegistration::NewVehicle carrier =
        newCarFees(QStringLiteral("N9102"), QStringLiteral("MA3DEMO9102"),
                   QStringLiteral("PRAKASH LOGISTICS"), today(), today(29), QStringLiteral("CASHIER"));
    carrier.intVhClass = 102;
    carrier.strFitCatg = QStringLiteral("MGV");
    carrier.strPvtCommercial = QStringLiteral("CM");
    carrier.dblUnLdWt = 4000;
    carrier.dblLdWt = 9000;
    carrier.dblFees = {1500, 50};
    QString receipt;
    {
        const TestDatabase::AtCounter counter(QStringLiteral("CASHIER"), {QStringLiteral("mnuNewReg")},
                                              Main::serverDate());
        receipt = clsRegistration().updateNewVehicle(carrier);
    }
    ASSERT_FALSE(receipt.isEmpty() || receipt.startsWith("Error")) << receipt.toStdString();
    asClerk();
    {
        auto screen = enter(receipt, 19);
        ASSERT_TRUE(screen->SSTab1->isTabVisible(9));
        EXPECT_TRUE(ui::isLocked(screen->findChild<QWidget *>("txtTrlr(11)")));
        EXPECT_TRUE(ui::controlText(screen->findChild<QWidget *>("txtTrlr(11)")).isEmpty());
        takeDownOwner(*screen);
        for (const char *name : {"cboManufacturer", "cboModel", "cboDealer", "cboReportRTO", "cboOwCode",
                                 "cboNorms", "cboFuel", "cboTaxOpt", "cboBodyType"}) {
            SCOPED_TRACE(name);
            QComboBox *chosen = screen->combo(QLatin1String(name));
            EXPECT_TRUE(chosen->isEnabled());
            if (chosen->currentIndex() < 0)
                chosen->setCurrentIndex(0);
        }
        for (const auto &[name, typed] : {std::pair{"txtSaleAmt", QStringLiteral("1800000")},
                                          {"txtColor", "RED"},
                                          {"txtEngNo", "EN9102"},
                                          {"txtNoCyl", "6"},
                                          {"txtCC", "5660"},
                                          {"txtSeatCap", "2"},
                                          {"txtWheelbase", "4800"},
                                          {"txtManufYr", "2026"},
                                          {"txtPurchaseDt", today()}}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(screen->box(QLatin1String(name))->isEnabled());
            set(*screen, name, typed);
        }
        save(*screen);
        ASSERT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    }
    ASSERT_FALSE(collectTax("N9102", "Q", today(), today(89), 9000, "CASHIER", today()).isEmpty());
    approveFromTheList(receipt);
    const QString number = value("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = ?", {receipt}).toString();
    EXPECT_NE(number, "N9102");
    EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE RCPT_NO = ?", {receipt}).toInt(), 102);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TRAILER WHERE REGN_NO = ?", {number}).toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SIDE_TRAILER WHERE LINK_REGN_NO = ?", {number}).toInt(), 0);

    // A trailer linked to the first shows in the box, which stays locked.
    gCnn.execute("INSERT INTO SIDE_TRAILER (REGN_NO, LINK_REGN_NO) VALUES ('KA01TX2009', 'KA01AB4409')");
    auto admin = openNumber(QStringLiteral("Owner Admin"), QStringLiteral("KA01AB"), QStringLiteral("4409"));
    EXPECT_EQ(ui::controlText(admin->findChild<QWidget *>("txtTrlr(11)")), "KA01TX2009");
    EXPECT_TRUE(ui::isLocked(admin->findChild<QWidget *>("txtTrlr(11)")));
}

// The clerk holds the registration entry item and not the insurance screen's:
// the new insurance of a vehicle whose cover has ended is his to type and is
// stored with his entry, which the officer then approves.
TEST_F(OwnDetPurposesTest, AClerkWithTheEntryItemAloneStoresTheNewInsuranceOfAnEndedCover)
{
    ASSERT_EQ(value("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID = 'CLERK' AND INTERNAL_NAME = "
                    "'mnuInsuranceUpdt'")
                  .toInt(),
              0);
    // The cover of KA01MA1001 ended yesterday (replaced by the administrator on the insurance screen's
    // writer).
    ASSERT_EQ(clsRegistration().updateInsurance("KA01MA1001", "NI", 2, today(-365), today(-1), "CN1001"),
              "success");
    const QString receipt = takeFee("KA01MA1001", 54);
    enterOnTheScreen(receipt, 54, [](frmOwnDet &s) {
        ASSERT_TRUE(ui::isLogicallyVisible(s.FrameOwner(30)));
        EXPECT_EQ(s.SSTab1->tabText(2), "History/New Insurance Detail");
        QComboBox *type = s.combo("cboInsuranceType(1)");
        const QStringList period{"txtInsuranceFrom(1)", "txtInsuranceDtUpto(1)", "txtCoverNoteNo(1)"};
        choose(s, "cboInsuranceCmpny(1)", "NI");
        EXPECT_TRUE(type->isEnabled());
        choose(type, "2");
        for (const QString &name : period) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(s.box(name)->isEnabled() && !ui::isLocked(s.box(name)));
        }
        set(s, "txtInsuranceFrom(1)", today());
        set(s, "txtInsuranceDtUpto(1)", today(364));
        set(s, "txtCoverNoteNo(1)", "CN1001B");
        set(s, "txtChgAdd(0)", "14 LAKE ROAD");
        set(s, "txtChgAdd(2)", "MYSURU");
        set(s, "txtChgAdd(3)", "570001");
    });
    // The new cover is written first, before the question of the entry's save.
    EXPECT_EQ(messages.texts().value(0), "Updated New Insurance Details.")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT CN_NO FROM VEHINS WHERE REGN_NO = 'KA01MA1001'").toString(), "CN1001B");
    EXPECT_EQ(value("SELECT INS_TO FROM VEHINS WHERE REGN_NO = 'KA01MA1001'").toDate(),
              Main::serverDate().addDays(364));
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM VEHINS_HIST WHERE REGN_NO = 'KA01MA1001' AND CN_NO = 'CN1001'").toInt(),
        2);

    approveFromTheList(receipt, [](frmOwnDet &s) { EXPECT_TRUE(s.FrameOwner(30)->isHidden()); });
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "MYSURU");
}

// A new registration whose cover ended before its entry: the registration
// screen offers no new cover for it and saves the entry as it stands; the
// clerk who holds the entry item alone stores the new cover against the open
// receipt, and the approval carries it to the allotted number.
TEST_F(OwnDetPurposesTest, ANewRegistrationWhoseCoverEndedIsEnteredAndGetsItsNewCoverByTheEntryItem)
{
    ASSERT_EQ(clsRegistration().updateInsurance("N1001", "NI", 2, today(-365), today(-1), "CN2001"),
              "success");
    asClerk();
    const QString withoutTheCase =
        clsRegistration().updateInsurance("N1001", "NI", 2, today(), today(364), "CN2001B");
    EXPECT_TRUE(withoutTheCase.startsWith("You are not allowed to use")) << withoutTheCase.toStdString();
    enterOnTheScreen("N1001", 19, [](frmOwnDet &s) {
        EXPECT_TRUE(s.FrameOwner(30)->isHidden());
        set(s, "txtRegDt", today());
        takeDownOwner(s);
        for (const char *list : {"cboManufacturer", "cboModel", "cboDealer", "cboReportRTO"})
            s.combo(QLatin1String(list))->setCurrentIndex(0);
        set(s, "txtSaleAmt", "650000");
    });
    ASSERT_EQ(
        clsRegistration().updateInsurance("N1001", "NI", 2, today(), today(364), "CN2001B", 19, "N1001"),
        "success");
    ASSERT_FALSE(collectTax("N1001", "L", today(), today(29), 45000, "CASHIER", today()).isEmpty());
    approveFromTheList("N1001");
    const QString number = value("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = 'N1001'").toString();
    EXPECT_NE(number, "N1001");
    EXPECT_EQ(value("SELECT CN_NO FROM VEHINS WHERE REGN_NO = ?", {number}).toString(), "CN2001B");
    // Decided, the case takes no further cover.
    asClerk();
    const QString decided =
        clsRegistration().updateInsurance(number, "NI", 2, today(), today(364), "CN2001C", 19, "N1001");
    EXPECT_TRUE(decided.startsWith("Error: Receipt N1001 is already decided (approved by OFFICER"))
        << decided.toStdString();
}

// Which lists a class fills, and what they ask for: a class without body
// types asks for none; "No" to hypothecated closes the hidden page.
TEST_F(OwnDetPurposesTest, TheClassAndTheHypothecatedChoiceSetWhatTheScreenAsksFor)
{
    gCnn.execute("DELETE FROM BD_TYPE_MAP WHERE VH_CLASS = 12"); // an office that lists no body of its jeeps
    clerk(QStringLiteral("Owner Backlog"));
    frmOwnDet screen;
    QComboBox *vhClass = screen.combo("cboVhClass");
    QComboBox *body = screen.combo("cboBodyType");
    for (const auto &[code, bodies, rule] :
         {std::tuple{"007", 2, "Body Type;C;N"}, {"012", 0, "Body Type;C;Y"}, {"007", 2, "Body Type;C;N"}}) {
        SCOPED_TRACE(code);
        vhClass->setCurrentIndex(vhClass->findText(QLatin1String(code), Qt::MatchEndsWith));
        EXPECT_EQ(body->count(), bodies);
        EXPECT_EQ(ui::tag(body), rule);
    }
    QComboBox *hypothecated = screen.combo("CboHypothecated");
    hypothecated->setCurrentIndex(hypothecated->findText("Yes"));
    EXPECT_TRUE(screen.SSTab1->isTabVisible(1));
    EXPECT_TRUE(screen.FrameTAB(1)->isEnabled());
    hypothecated->setCurrentIndex(hypothecated->findText("No"));
    EXPECT_FALSE(screen.SSTab1->isTabVisible(1));
    EXPECT_FALSE(screen.FrameTAB(1)->isEnabled());
}

// A financier's row of an earlier version holding its city where the PIN
// code belongs: the transfer to the financier takes the name, address and
// city, and leaves the PIN code for the clerk.
TEST_F(OwnDetPurposesTest, TheTransferToTheFinancierTakesNoPartOfACityForItsPinCode)
{
    gCnn.execute(
        "UPDATE HYPTH SET FN_AD2 = 'DEMO NAGAR', FN_AD3 = 'BENGALURU' WHERE H_REG_NO = 'KA01MA1002'");
    const QString receipt = takeFee("KA01MA1002", 74);
    asClerk();
    auto screen = enter(receipt, 74);
    choose(*screen, "cboTransfer(1)", "FINANCER");
    EXPECT_EQ(screen->box("txtTransfer(0)")->text(), "CANARA BANK");
    EXPECT_EQ(screen->box("txtTransfer(2)")->text(), "MAIN BRANCH");
    EXPECT_EQ(screen->box("txtTransfer(4)")->text(), "DEMO NAGAR");
    EXPECT_TRUE(screen->box("txtTransfer(5)")->text().isEmpty());
    EXPECT_TRUE(screen->box("txtTransfer(5)")->isEnabled());
    EXPECT_FALSE(screen->box("txtTransfer(4)")->isEnabled());
}

// The entry item stands in for the insurance screen's only for the vehicle
// whose case of the purpose stands open on the receipt: the writer reads the
// receipt's fee line and the case's decision itself, and a refusal stores
// nothing.
TEST_F(OwnDetPurposesTest, TheEntryItemStoresAnInsuranceOnlyForAnOpenCaseOfItsPurpose)
{
    asClerk();
    const auto insure = [](const char *vehicle, int purCd, const char *receipt) {
        return clsRegistration().updateInsurance(QLatin1String(vehicle), "NI", 2, today(), today(364),
                                                 "CN9001", purCd, QLatin1String(receipt));
    };
    struct Refused
    {
        const char *vehicle;
        int purCd;
        const char *receipt;
        const char *refusal;
    };
    for (const Refused &c : {
             Refused{"KA01AB4401", 54, "",
                     "Error: Receipt  holds no fee for Change of Address of KA01AB4401."},
             {"KA01AB4401", 54, "NOSUCH",
              "Error: Receipt NOSUCH holds no fee for Change of Address of KA01AB4401."},
             // The change of address of another vehicle.
             {"KA01MA1001", 54, "E4402",
              "Error: Receipt E4402 holds no fee for Change of Address of KA01MA1001."},
             // The receipt's transfer is not this purpose's fee.
             {"KA01AB4401", 39, "E4402",
              "Error: Receipt E4402 holds no fee for Transfer of Ownership of KA01AB4401."},
             // Decided for good.
             {"KA01MA4501", 54, "C4501", "Error: Receipt C4501 is already decided (approved by OFFICER on "},
         }) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.vehicle).arg(c.purCd).arg(c.receipt).toStdString());
        const QString before = TestDatabase::everyRow();
        const QString result = insure(c.vehicle, c.purCd, c.receipt);
        EXPECT_TRUE(result.startsWith(QLatin1String(c.refusal))) << result.toStdString();
        EXPECT_TRUE(result.endsWith("The new insurance was not saved.")) << result.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    // The open case of the receipt: the cover is replaced.
    ASSERT_EQ(insure("KA01AB4401", 54, "E4402"), "success");
    EXPECT_EQ(value("SELECT CN_NO FROM VEHINS WHERE REGN_NO = 'KA01AB4401'").toString(), "CN9001");
}

// An officer disapproves a conversion, the clerk opens the receipt again:
// the stored class, category and tax mode come back selected in their
// lists, the clerk corrects the date and saves, and the officer approves.
TEST_F(OwnDetPurposesTest, ADisapprovedConversionIsCorrectedWithItsChoicesInTheLists)
{
    const QString receipt = takeFee("KA01MA1001", 49);
    enterOnTheScreen(receipt, 49, convertIntoACab);
    asOfficer();
    messages.clear();
    auto list = officer("R", [](frmOwnDet &s) {
        s.optNotVerified->click();
        s.txtReason->setText("WRONG FITNESS DATE");
        decide(s);
    });
    list->txtRcptNo->setText(receipt);
    list->txtRcptNo_Validate();
    ASSERT_TRUE(shown("DISAPPROVED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    list.reset();

    // The clerk corrects the validity to an earlier date the inspection gave.
    const QString number = QStringLiteral("KA01MA1001");
    QDate corrected;
    enterOnTheScreen(receipt, 49, [&corrected, &number](frmOwnDet &s) {
        showsTheCabsChoices(s);
        EXPECT_EQ(s.box("txtConversion(0)")->text(), rt::formatDate(conversionValidity(s, number)));
        corrected = conversionValidity(s, number).addDays(-7);
        set(s, "txtConversion(0)", rt::formatDate(corrected));
    });
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 49 AND VERIFIED_FLAG IS NULL",
              {receipt})
            .toInt(),
        1);
    approveFromTheList(receipt, showsTheCabsChoices);
    EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toInt(), 52);
    EXPECT_EQ(value("SELECT VCH_CATG FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString(), "LMV");
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toDate(), corrected);
    EXPECT_EQ(value("SELECT COUNT(*) FROM VEH_CONV WHERE RCPT_NO = ?", {receipt}).toInt(), 1);
}
