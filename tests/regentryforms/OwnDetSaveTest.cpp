// The registration screen's save and the approval list, end to end on the
// demo office: a clerk enters a transaction against its receipt, an officer
// opens it from the approval list and decides it.
#include "CounterFees.h"
#include "CounterWriters.h"
#include "OwnDetSaveFixture.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "admin/clsMaster.h"
#include "common/CodeRules.h"
#include "common/Main.h"
#include "common/forms/ScreenCatalog.h"
#include "common/globals.h"
#include "fitness/forms/frmFitCommercial.h"
#include "printing/forms/frmPrintRC.h"
#include "regentry/forms/OwnDetReads.h"
#include "regentry/forms/frmAprovPending.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/clsRegistration.h"
#include "register/fees/TransferSaleDate.h"
#include "register/postreg/ServiceWriter.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

TEST_F(OwnDetSaveTest, ANewRegistrationIsEnteredFromItsReceiptAndApprovedWithANumberAllotted)
{
    auto screen = enterTheNewCar();
    EXPECT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : N1001\r\n\r\nFOR TRANSACTION ")))
        << messages.texts().join('|').toStdString();
    EXPECT_TRUE(screen->cboRcptNo->currentText().isEmpty());
    EXPECT_EQ(screen->box("txtOwnrshipSrl")->text(), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'N1001' AND PUR_CD = 19 AND "
                    "VERIFIED_FLAG IS NULL")
                  .toInt(),
              1);
    screen.reset();

    // Listed, and not blocked, once the cashier has collected the vehicle's life-time road tax.
    ASSERT_FALSE(collectTax("N1001", "L", today(), today(29), 45000, "CASHIER", today()).isEmpty());
    // The decision opens the certificate print screen on the receipt, which prints the certificate.
    QTemporaryDir printouts;
    report::OutputCapture capture(printouts.path());
    QString handedOver;
    int printItems = 0;
    ScreenCatalog::add("frmPrintRC", [&](QWidget *, const QString &) {
        frmPrintRC print;
        ASSERT_TRUE(showActive(&print));
        handedOver = print.txtRegNo->text();
        print.txtRegNo->setFocus();
        QTest::keyClick(print.txtRegNo, Qt::Key_Tab);
        printItems = print.cboTransaction->count();
        QTest::mouseClick(print.cmdPrint, Qt::LeftButton);
    });
    auto list = officer("R", approve);
    list->txtRcptNo->setText("N1001");
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    ScreenCatalog::clear();
    EXPECT_EQ(handedOver, "N1001");
    EXPECT_EQ(printItems, 1);
    ASSERT_EQ(capture.jobs().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(capture.jobs().constLast().report.name(), "rptRCPrint");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RC_PRINT WHERE RECP_NO = 'N1001' AND PUR_CD = 19").toInt(), 1);
    const QString allotted =
        value("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = 'N1001' AND REGN_NO <> 'N1001'").toString();
    ASSERT_FALSE(allotted.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : N1001")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().join('|').contains("REGISTRATION NO. " + allotted + "."));
    EXPECT_EQ(gstrPrintRcptNo, "N1001");
    EXPECT_TRUE(gblnTransVerified);
    EXPECT_TRUE(frmAprovPending::strDisaproveReason.isEmpty());
    // The list shows what still waits, N1001 no longer.
    EXPECT_TRUE(list->txtRcptNo->text().isEmpty());
    for (int i = 0; i < list->lstPendingcases->topLevelItemCount(); ++i)
        EXPECT_NE(list->lstPendingcases->topLevelItem(i)->text(1), "N1001");

    // The entry and the decision each wrote their line; the decision's detail is the allotted number.
    QFile log(Main::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains("Owner Details - N1001 - 7 - success;N1001;ADMIN;")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("Verify Owner Details - N1001 - 7 - VerifySuccess-" + allotted + ";" +
                               allotted + ";ADMIN;"))
        << lines.toStdString();
}

// A dealer numbered past 999 (the office has had that many) is stored and
// shown again whole, not by the last digits of its list item.
TEST_F(OwnDetSaveTest, ADealerOfFourDigitsIsStoredAndShownWhole)
{
    ASSERT_EQ(clsMaster().saveDealer(true, 1234, QStringLiteral("TR/1234"),
                                     QStringLiteral("SUNRISE AUTOMOBILES"), QStringLiteral("1 MG ROAD"),
                                     QStringLiteral("BENGALURU"), Main::serverDate().addYears(1)),
              QStringLiteral("success"));
    auto screen = enter(QStringLiteral("N1001"), 19);
    set(*screen, "txtRegDt", today());
    takeDownOwner(*screen);
    for (const char *list : {"cboManufacturer", "cboModel", "cboReportRTO"})
        screen->combo(QLatin1String(list))->setCurrentIndex(0);
    QComboBox *dealer = screen->combo("cboDealer");
    const int city = dealer->findText(QStringLiteral("SUNRISE AUTOMOBILES"), Qt::MatchStartsWith);
    ASSERT_GE(city, 0);
    dealer->setCurrentIndex(city);
    EXPECT_EQ(dealer->currentText(), QStringLiteral("SUNRISE AUTOMOBILES: 1234"));
    set(*screen, "txtSaleAmt", "650000");
    save(*screen);
    ASSERT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : N1001")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT DEALER_CD FROM OWNER WHERE RCPT_NO = 'N1001'").toInt(), 1234);
    screen.reset();

    // Typed again, the receipt shows the same dealer.
    auto again = enter(QStringLiteral("N1001"), 19);
    EXPECT_EQ(again->combo("cboDealer")->currentText(), QStringLiteral("SUNRISE AUTOMOBILES: 1234"));
}

// Codes in front of their list items are read whole, whatever their width:
// a body type of two letters and an insurer of five are stored as the
// masters hold them (not "T2:" and "NI"), and shown again.
TEST_F(OwnDetSaveTest, ABodyTypeAndAnInsurerOfAnyWidthAreStoredAndShownWhole)
{
    database->exec("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('T2', 'TANKER')");
    database->exec("INSERT INTO ICCODE (CODE, CNAME) VALUES ('NIA01', 'NEW INDIA ASSURANCE')");
    // Every class offers the tanker.
    database->exec("INSERT INTO BD_TYPE_MAP (VH_CLASS, BD_CODE) SELECT CLASS_CD, 'T2' FROM VHCLASS_CD");
    const auto choose = [](frmOwnDet &screen, const char *list, const QString &item) {
        QComboBox *combo = screen.combo(QLatin1String(list));
        ASSERT_GE(combo->findText(item), 0) << list;
        combo->setCurrentIndex(combo->findText(item));
    };
    auto screen = enterTheNewCar([&](frmOwnDet &s) {
        choose(s, "cboBodyType", QStringLiteral("T2: TANKER"));
        choose(s, "cboInsuranceCmpny(0)", QStringLiteral("NIA01: NEW INDIA ASSURANCE"));
    });
    ASSERT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : N1001")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT BODY_TP FROM OWNER WHERE RCPT_NO = 'N1001'").toString(), QStringLiteral("T2"));
    EXPECT_EQ(value("SELECT CO_CD FROM VEHINS WHERE REGN_NO = 'N1001'").toString(), QStringLiteral("NIA01"));
    screen.reset();

    auto again = enter(QStringLiteral("N1001"), 19);
    EXPECT_EQ(again->combo("cboBodyType")->currentText(), QStringLiteral("T2: TANKER"));
    EXPECT_EQ(again->combo("cboInsuranceCmpny(0)")->currentText(),
              QStringLiteral("NIA01: NEW INDIA ASSURANCE"));
}

TEST_F(OwnDetSaveTest, ATransferIsEnteredThenApprovedAndTheNewOwnerStandsInTheRegister)
{
    // An older record without a dealer: the transfer does not ask for what its clerk cannot change.
    gCnn.execute("UPDATE OWNER SET DEALER_CD = NULL WHERE REGN_NO = 'KA01AB4401'");
    auto screen = enter(QStringLiteral("E4401"), 39);
    EXPECT_EQ(screen->combo("cboDealer")->currentIndex(), -1);
    fillTransfer(*screen);
    save(*screen);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
    screen.reset();

    // The officer's screen shows the entered panel (as its pending-text loader fills it).
    approveFromTheList(QStringLiteral("E4401"));
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MOHAN RAO");
    EXPECT_EQ(value("SELECT COUNT(*) FROM P_OWNER WHERE REGN_NO = 'KA01AB4401'").toInt(), 1);
}

// The history of a car sold once, on the counter's monitor: every kind
// shows all its columns at once, each text whole on its line or wrapped
// within its column (the ownership history's addresses).
TEST_F(OwnDetSaveTest, EveryHistoryShowsAllItsColumnsWithoutScrollingAcross)
{
    // The seller's address runs long, his name and his father's are each one long word.
    gCnn.execute("UPDATE OWNER SET ADD1 = 'FLAT 12 SUNSHINE APARTMENTS 4TH CROSS', PADD1 = 'FLAT 12 SUNSHINE "
                 "APARTMENTS 4TH CROSS', O_NAME = 'SRIVENKATESWARALUNARASIMHAMURTHYREDDY', F_NAME = "
                 "'VENKATANARASIMHARAJUVARIPETASRINIVASA' WHERE REGN_NO = 'KA01AB4401'");
    auto screen = enter(QStringLiteral("E4401"), 39);
    fillTransfer(*screen);
    save(*screen);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
    screen.reset();
    approveFromTheList(QStringLiteral("E4401"));
    ASSERT_TRUE(shown("VERIFY RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();

    auto admin = openNumber(QStringLiteral("Owner Admin"), QStringLiteral("KA01AB"), QStringLiteral("4401"));
    ASSERT_TRUE(showActive(admin.get()));
    for (int t = 0; t < admin->SSTab1->count(); ++t)
        if (admin->SSTab1->widget(t)->isAncestorOf(admin->CboHistory))
            admin->SSTab1->setCurrentIndex(t);
    QTreeWidget *view = admin->HistoryListView;
    ASSERT_TRUE(view->isVisible());
    const int line = view->fontMetrics().height();
    // The room a cell's text leaves to its frame, as the list draws it.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    bool sawTheSale = false;
    for (int i = 1; i < admin->CboHistory->count(); ++i) {
        admin->CboHistory->setCurrentIndex(i);
        QApplication::processEvents();
        const std::string kind = admin->FrameOwner(4)->title().toStdString();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << kind;
        EXPECT_LE(view->header()->length(), view->viewport()->width()) << kind;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = view->topLevelItem(r);
            const bool wrapped = view->visualItemRect(row).height() > line * 3 / 2;
            for (int c = 0; c < view->columnCount(); ++c) {
                EXPECT_TRUE(wrapped ||
                            view->fontMetrics().horizontalAdvance(row->text(c)) < view->columnWidth(c))
                    << kind << " row " << r << ": " << row->text(c).toStdString();
                // Nothing is cut: laid out within its column (a word longer
                // than the column running on), the text fits its cell and row.
                const int needed = view->fontMetrics()
                                       .boundingRect(QRect(0, 0, view->columnWidth(c) - margins, 10000),
                                                     Qt::TextWrapAnywhere, row->text(c))
                                       .height();
                EXPECT_LE(needed, view->sizeHintForIndex(view->model()->index(r, c)).height())
                    << kind << " row " << r << " column " << c << ": " << row->text(c).toStdString();
                EXPECT_LE(needed, view->visualItemRect(row).height())
                    << kind << " row " << r << " column " << c << ": " << row->text(c).toStdString();
            }
        }
        if (admin->CboHistory->currentText().endsWith(QStringLiteral(":039"))) {
            sawTheSale = view->topLevelItemCount() == 1 &&
                         view->visualItemRect(view->topLevelItem(0)).height() > line * 3 / 2;
        }
    }
    EXPECT_TRUE(sawTheSale) << "the seller's addresses wrap within their columns";
}

// Two sales of KA01AB4401 entered before either is approved: RTO HASSAN's
// of two days ago, then this office's E4401 of today. Approved in order from
// the officer's screen, the second passes the car on from the first buyer:
// its screen shows the serial and the day held from as the register stands
// after the first, and the register keeps one owner after another.
TEST_F(OwnDetSaveTest, TheSecondOfTwoSalesEnteredBeforeEitherIsApprovedFollowsTheFirstBuyer)
{
    const QString car = QStringLiteral("KA01AB4401");
    const qint64 firstSerial = value("SELECT OWNER_SR FROM OWNER WHERE REGN_NO = ?", {car}).toLongLong();
    ASSERT_EQ(recordHassansTransfer(car, QStringLiteral("HSN/9"), today(-2), 300), "success");
    for (const char *receipt : {"HSN/9", "E4401"}) {
        auto screen = enter(QLatin1String(receipt), TransferSaleDate::kTransfer);
        EXPECT_EQ(screen->box("txtTransfer(11)")->text(), QString::number(firstSerial + 1));
        fillTransfer(*screen);
        save(*screen);
        ASSERT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : ") + QLatin1String(receipt)))
            << messages.texts().join('|').toStdString();
    }
    QString secondShows;
    auto list = officer("R", [&secondShows](frmOwnDet &screen) {
        secondShows =
            screen.box("txtTransfer(11)")->text() + QLatin1Char(' ') + screen.box("txtTransfer(16)")->text();
        approve(screen);
    });
    list->txtRcptNo->setText("HSN/9");
    list->txtRcptNo_Validate();
    ASSERT_TRUE(shown("VERIFY RECEIPT NO : HSN/9")) << messages.texts().join('|').toStdString();
    const QDate firstEnded =
        value("SELECT OWN_UPTO FROM P_OWNER WHERE REGN_NO = ? AND OWNER_SR = ?", {car, firstSerial}).toDate();
    ASSERT_TRUE(firstEnded.isValid());
    list->txtRcptNo->setText("E4401");
    list->txtRcptNo_Validate();
    ASSERT_TRUE(shown("VERIFY RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(secondShows,
              QString::number(firstSerial + 2) + QLatin1Char(' ') + rt::formatDate(firstEnded.addDays(1)));
    EXPECT_EQ(value("SELECT OWNER_SR FROM OWNER WHERE REGN_NO = ?", {car}).toLongLong(), firstSerial + 2);
    EXPECT_EQ(value("SELECT OWN_FROM FROM P_OWNER WHERE REGN_NO = ? AND OWNER_SR = ?", {car, firstSerial + 1})
                  .toDate(),
              firstEnded.addDays(1));
}

// The officer is told what his approval moves that his screen did not show:
// while it showed the conversion of the auto KA01TX2001, the cashier took the
// auto's next quarter; the approval moves that clearance to history with the
// others, and its message names the receipt and the period.
TEST_F(OwnDetSaveTest, AnApprovalNamesAClearanceItMovesThatWasGivenAfterTheCaseWasOpened)
{
    const QString autoRickshaw = QStringLiteral("KA01TX2001");
    const QString receipt = payServiceFee(autoRickshaw, 49, 100, Main::serverDate());
    ASSERT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
    gstrUserId = QStringLiteral("CLERK");
    // Made a car, it is valid as a car registered when it was.
    const QString validity =
        rt::formatDate(clsRegistration::conversionValidity(autoRickshaw, 7, Main::serverDate()).proposed());
    ASSERT_EQ(clsRegistration().UpdateConversion(receipt, autoRickshaw, gstrUserId, today(), 7, "LMV",
                                                 validity, "Y", false, {}, {}, true, {"450000"}),
              "success");
    gstrUserId = QStringLiteral("ADMIN");
    const QDate from = TaxPaidUpTo::of(autoRickshaw).addDays(1);
    const QDate upto = from.addMonths(3).addDays(-1);
    QString quarter;
    auto list = officer("R", [&](frmOwnDet &screen) {
        quarter = collectTax(autoRickshaw, "Q", rt::formatDate(from), rt::formatDate(upto), 500, "CASHIER",
                             today());
        approve(screen);
    });
    list->txtRcptNo->setText(receipt);
    list->txtRcptNo_Validate();
    ASSERT_FALSE(quarter.isEmpty());
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().join('|').contains(
        QStringLiteral("\r\n\r\nThe road tax clearance of receipt %1 (%2 to %3), given after this case was "
                       "opened, is moved to history by this conversion: the road tax starts afresh on %4.")
            .arg(quarter, rt::formatDate(from), rt::formatDate(upto), today())))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(TaxPaidUpTo::of(autoRickshaw), Main::serverDate().addDays(-1));
}

// A receipt of two services (E1001: the change of address and the transfer
// of KA01MA1003) prints once both are approved: the print screen opens after
// the second approval, not after the first, whose receipt has nothing to
// print while the other service waits.
TEST_F(OwnDetSaveTest, TheReceiptOfTwoServicesOpensThePrintScreenOnlyOnceBothAreApproved)
{
    ASSERT_TRUE(enterAddressChange(QStringLiteral("E1001"))) << messages.texts().join('|').toStdString();
    auto transfer = enter(QStringLiteral("E1001"), 39);
    fillTransfer(*transfer);
    save(*transfer);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E1001")) << messages.texts().join('|').toStdString();
    transfer.reset();

    int printScreens = 0;
    ScreenCatalog::add("frmPrintRC", [&printScreens](QWidget *, const QString &) { ++printScreens; });
    auto list = officer("R", approve);
    list->txtRcptNo->setText("E1001");
    list->txtRcptNo_Validate();
    const auto decideRow = [this, &list](int purCd) {
        for (int i = 0; i < list->lstPendingcases->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->lstPendingcases->topLevelItem(i);
            if (row->text(1) == "E1001" &&
                row->text(4).endsWith(QStringLiteral("%1").arg(purCd, 3, 10, QChar('0'))))
                list->lstPendingcases->setCurrentItem(row);
        }
        ASSERT_NE(list->lstPendingcases->currentItem(), nullptr) << purCd;
        messages.clear();
        list->lstPendingcases_DblClick();
    };
    decideRow(54);
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : E1001")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(printScreens, 0);
    decideRow(39);
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : E1001")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(printScreens, 1);
    ScreenCatalog::clear();
    EXPECT_EQ(value("SELECT group_concat(VERIFIED_FLAG) FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001'").toString(),
              "Y,Y");
}

TEST_F(OwnDetSaveTest, AChangeOfAddressIsApprovedAndADisapprovalKeepsTheFeeUsedAndTheQueueRow)
{
    const auto fillAddress = [](frmOwnDet &s) {
        set(s, "txtChgAdd(0)", "14 LAKE ROAD");
        set(s, "txtChgAdd(1)", "DEMO NAGAR");
        set(s, "txtChgAdd(2)", "MYSURU");
        set(s, "txtChgAdd(3)", "570001");
        set(s, "txtChgAdd(4)", today());
        set(s, "txtChgAdd(5)", today(-10));
    };
    const auto enterAddress = [this, fillAddress] {
        auto screen = enter(QStringLiteral("E4402"), 54);
        fillAddress(*screen);
        save(*screen);
        return shown("UPDATED RECEIPT NO : E4402");
    };
    ASSERT_TRUE(enterAddress()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'E4402'").toInt(), 1);

    // Disapproved: the officer is told so, nothing is offered for printing,
    // and the reason is handed back to the list.
    int printScreens = 0;
    ScreenCatalog::add("frmPrintRC", [&printScreens](QWidget *, const QString &) { ++printScreens; });
    auto list = officer("R", [](frmOwnDet &screen) {
        screen.optNotVerified->click();
        screen.txtReason->setText("WRONG PIN CODE");
        decide(screen);
    });
    list->txtRcptNo->setText("E4402");
    messages.clear();
    list->txtRcptNo_Validate();
    ScreenCatalog::clear();
    EXPECT_EQ(messages.texts(),
              QStringList({"Please Confirm. Do you want to Save the data.",
                           "DISAPPROVED RECEIPT NO : E4402\r\n\r\nFOR TRANSACTION Change of "
                           "Address.\r\nREASON : WRONG PIN CODE"}));
    EXPECT_EQ(printScreens, 0);
    EXPECT_TRUE(gstrPrintRcptNo.isEmpty());
    EXPECT_EQ(frmAprovPending::strDisaproveReason, "WRONG PIN CODE");
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "BENGALURU");
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'E4402' AND PUR_CD = 54").toString(),
        "N");
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'E4402'").toInt(), 1);
    list.reset();

    // The disapproved entry is corrected and approved.
    ASSERT_TRUE(enterAddress()) << messages.texts().join('|').toStdString();
    list = officer("R", approve);
    list->txtRcptNo->setText("E4402");
    list->txtRcptNo_Validate();
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MYSURU")
        << messages.texts().join('|').toStdString();
}

// A vehicle exempted from road tax owes none and never pays any: its change
// of address, paid at the fee counter under a receipt of its own, is entered
// by the clerk and approved from the officer's list all the same, whether it
// is exempted by its tax option (the school bus KA01TX2004) or by an
// exemption standing today (a car registered through the backlog). Once the
// exemption has ended its tax is due, and the list leaves the case out.
TEST_F(OwnDetSaveTest, AnExemptedVehiclesChangeOfAddressIsEnteredAndApprovedFromTheList)
{
    ClsTaxSlab engine;
    // The administrator's exemption orders, entered as he enters them.
    const auto asAdministrator = [](const char *item, const std::function<void()> &order) {
        const QString user = gstrUserId;
        TestDatabase::actAs(QStringLiteral("ADMIN"), QLatin1String(item));
        order();
        gstrUserId = user;
    };
    const auto exemptFrom = [&](const QString &regnNo, int days) {
        asAdministrator("mnuTaxExem", [&] {
            EXPECT_EQ(engine.insertTaxExemp(regnNo, today(days), "", "RTO", "EX/1", today(days), "", "ADMIN",
                                            today(days)),
                      1);
        });
    };
    const struct
    {
        const char *name, *series, *number;
        bool backlog;     // registered through the backlog entry and its approval first
        bool exemptOrder; // exempted by an order, not by its tax option
    } cases[] = {
        {"exempted by its tax option", "KA01TX", "2004", false, false},
        {"exempted by an order", "KA01AB", "4409", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString regnNo = QLatin1String(c.series) + QLatin1String(c.number);
        if (c.backlog) {
            clerk(QStringLiteral("Owner Backlog"));
            auto entry = std::make_unique<frmOwnDet>();
            entry->txtRegNoPrefix->setText(QLatin1String(c.series));
            entry->txtRegNo->setText(QLatin1String(c.number));
            ASSERT_TRUE(entry->txtRegNo_Validate()) << messages.texts().join('|').toStdString();
            fillBacklogEntry(*entry);
            save(*entry);
            entry.reset();
            auto list = officer("B", approve);
            list->txtRcptNo->setText(regnNo);
            list->txtRcptNo_Validate();
            ASSERT_EQ(value("SELECT RCPT_NO FROM OWNER WHERE REGN_NO = ?", {regnNo}).toString(), "BACKLOG")
                << messages.texts().join('|').toStdString();
        }
        ASSERT_EQ(value("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {regnNo}).toInt(), 0)
            << "it never paid road tax";
        if (c.exemptOrder)
            exemptFrom(regnNo, -5);
        const QString receipt = payFees(regnNo, {{54, 200}, {99, 50}}, QStringLiteral("CASHIER"), today());
        ASSERT_FALSE(receipt.isEmpty());

        auto screen = enter(receipt, 54);
        set(*screen, "txtChgAdd(0)", "9 NEW ROAD");
        set(*screen, "txtChgAdd(2)", "TUMAKURU");
        set(*screen, "txtChgAdd(3)", "572101");
        set(*screen, "txtChgAdd(4)", today());
        save(*screen);
        ASSERT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
        screen.reset();

        if (c.exemptOrder) {
            // The exemption cleared, ended yesterday: the tax clearance its
            // backlog entry recorded (to a day next year) still stands, as the
            // clerk's tax-clear check reads it, and the case is offered.
            asAdministrator("mnuTaxClearance", [&] {
                EXPECT_EQ(
                    engine.updateTaxExemp(regnNo, today(-5), today(-1), today(), "RTO", today(), "ADMIN"), 1);
            });
            auto list = officer("R", approve);
            list->callRefresh();
            QStringList offered;
            for (int i = 0; i < list->lstPendingcases->topLevelItemCount(); ++i)
                if (list->lstPendingcases->topLevelItem(i)->text(7).isEmpty())
                    offered << list->lstPendingcases->topLevelItem(i)->text(1);
            EXPECT_TRUE(offered.contains(receipt)) << offered.join(' ').toStdString();
            EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = ?", {regnNo}).toString(), "BENGALURU");
            // Exempted again from today.
            exemptFrom(regnNo, 0);
        }
        auto list = officer("R", approve);
        list->txtRcptNo->setText(receipt);
        messages.clear();
        EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
        EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = ?", {regnNo}).toString(), "TUMAKURU");
        EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 54", {receipt})
                      .toString(),
                  "Y");
    }
}

TEST_F(OwnDetSaveTest, AHypothecationIsAddedAndAnotherTerminated)
{
    auto screen = enter(QStringLiteral("E4403"), 50);
    ASSERT_EQ(screen->intHypthAddPaid, 1);
    screen->cmdAddHP_Click();
    screen->combo("cboHPType")->setCurrentIndex(0);
    set(*screen, "txtHP(0)", "CITY BANK");
    set(*screen, "txtHP(1)", "MG ROAD");
    set(*screen, "txtHP(2)", "BENGALURU");
    set(*screen, "txtHP(3)", "560001");
    set(*screen, "txtHP(4)", screen->box("txtRegDt")->text());
    screen->cmdHP_Click();
    const QTreeWidgetItem *added =
        screen->ListViewHP->topLevelItem(screen->ListViewHP->topLevelItemCount() - 1);
    const QStringList cells = [added] {
        QStringList all;
        for (int c = 0; c < 8; ++c) // serial, type, name, address, from date, receipt
            all << added->text(c);
        return all;
    }();
    save(*screen);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4403")) << messages.texts().join('|').toStdString();
    screen.reset();
    // The officer's screen lists the financier entered under the receipt, as the clerk entered it.
    QStringList reloaded;
    auto list = officer("R", [&reloaded](frmOwnDet &s) {
        for (int i = 0; i < s.ListViewHP->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *row = s.ListViewHP->topLevelItem(i); row->text(2) == "CITY BANK")
                for (int c = 0; c < 8; ++c)
                    reloaded << row->text(c);
        approve(s);
    });
    list->txtRcptNo->setText("E4403");
    list->txtRcptNo_Validate();
    EXPECT_EQ(reloaded, cells);
    EXPECT_EQ(value("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01AB4402'").toInt(), 2)
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = 'KA01AB4402'").toString(), "Y");
    list.reset();

    // The termination of the bank that financed the car first: its row dated up to and terminated.
    const auto terminate = [](frmOwnDet &s) {
        for (int i = 0; i < s.ListViewHP->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *row = s.ListViewHP->topLevelItem(i); row->text(2) == "VIJAYA BANK") {
                row->setText(8, s.box("txtRegDt")->text());
                row->setText(9, s.box("txtRegDt")->text());
            }
    };
    screen = enter(QStringLiteral("E4404"), 51);
    terminate(*screen);
    save(*screen);
    ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4404")) << messages.texts().join('|').toStdString();
    screen.reset();
    list = officer("R", approve);
    list->txtRcptNo->setText("E4404");
    list->txtRcptNo_Validate();
    EXPECT_EQ(value("SELECT FNCR_NM FROM HYPTH WHERE H_REG_NO = 'KA01AB4402'").toString(), "CITY BANK")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM HYPTH_PAST WHERE H_REG_NO = 'KA01AB4402'").toInt(), 1);
}

TEST_F(OwnDetSaveTest, AFinancierAddedByMouseAndKeysSurvivesItsUpdateAndTheSave)
{
    // As a clerk works: the receipt typed and Enter, "Add New HP", the boxes
    // typed, "HP Update". Hiding the frame that held the focus once sent the
    // focus to the receipt box, whose look-up then ran again and threw the
    // new row away.
    clerk();
    frmOwnDet screen;
    ASSERT_TRUE(showActive(&screen));
    screen.cboRcptNo->setFocus();
    QTest::keyClicks(screen.cboRcptNo, "E4403");
    QTest::keyClick(screen.cboRcptNo, Qt::Key_Return);
    QTest::qWait(50);
    QTest::mouseClick(screen.cmdAddHP, Qt::LeftButton);
    ASSERT_EQ(screen.currentPurCd(), 50) << messages.texts().join('|').toStdString();
    QComboBox *type = screen.combo("cboHPType");
    type->setCurrentIndex(type->findText("HT", Qt::MatchStartsWith));
    const QStringList typed{"CANARA BANK", "MG ROAD BRANCH", "BENGALURU", "560001",
                            Main::serverDate().addDays(-12).toString("dd/MM/yyyy")};
    for (int i = 0; i < typed.size(); ++i) {
        QLineEdit *box = screen.box(QStringLiteral("txtHP(%1)").arg(i));
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, typed[i]);
    }
    QTest::mouseClick(screen.cmdHP, Qt::LeftButton);
    ASSERT_EQ(screen.ListViewHP->topLevelItemCount(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen.ListViewHP->topLevelItem(1)->text(2), "CANARA BANK");
    EXPECT_EQ(screen.cboRcptNo->currentText(), "E4403");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_TRUE(shown("UPDATED RECEIPT NO : E4403")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'E4403' AND PUR_CD = 50").toInt(), 1);
}

TEST_F(OwnDetSaveTest, APaidCountThatDiffersFromTheEnteredOnesWritesNothing)
{
    auto screen = enter(QStringLiteral("E4404"), 51);
    save(*screen);
    EXPECT_TRUE(
        shown("You paid the fee to cancel 1 hypothecations\r\n\r\nbut you cancelled 0 hypothecations"))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'E4404'").toInt(), 0);
}

TEST_F(OwnDetSaveTest, ACorrectionStoresExactlyWhatChangedWithTheOldRow)
{
    clerk(QStringLiteral("Owner Admin"));
    frmOwnDet screen;
    screen.txtRegNoPrefix->setText("KA01AB");
    screen.txtRegNo->setText("4401");
    ASSERT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();

    screen.txtAdminReason->setText("TYPING SLIP");
    save(screen);
    EXPECT_EQ(messages.lastText(), "Shown values and entered values are same. Nothing changed.")
        << messages.texts().join('|').toStdString();

    set(screen, "txtCity", "MANGALURU");
    set(screen, "txtColor", "BLACK");
    save(screen);
    const QString expected = "[C_City:BENGALURU to MANGALURU][Color:WHITE to BLACK]";
    ASSERT_GE(messages.shown().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.shown()[0].text, "[C_City:BENGALURU to MANGALURU]\r\n[Color:WHITE to BLACK]\r\n\r\n"
                                        "Please Confirm. Do you want to Save the data.");
    EXPECT_TRUE(shown("Registration No : KA01AB4401 Updated.")) << messages.texts().join('|').toStdString();
    db::Recordset admin = gCnn.query("SELECT * FROM OWNER_ADMIN WHERE REGN_NO = 'KA01AB4401'");
    ASSERT_FALSE(admin.eof());
    EXPECT_EQ(admin.text("CITY"), "BENGALURU"); // the row as it stood
    EXPECT_EQ(admin.field(admin.fieldCount() - 1).toString(), expected);
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MANGALURU");
}

// The category the class implies: "Change Registration Data" of the car
// KA01MB4701 made a MOTOR CAB is refused, and the car's own class chosen
// back brings back its own category, so that the correction of its colour
// names and stores that alone; a backlog entry's transport class marks it
// as every writer of the register does (a passenger vehicle "PS").
TEST_F(OwnDetSaveTest, AClassChosenBackKeepsTheRecordsCategoryAndAClassChosenMarksItsOwn)
{
    const auto chooseClass = [](frmOwnDet &screen, const QString &code) {
        QComboBox *list = screen.combo(QStringLiteral("cboVhClass"));
        for (int i = 0; i < list->count(); ++i)
            if (ownDet::codeAtEnd(list->itemText(i), 3) == code.toInt())
                list->setCurrentIndex(i);
        ASSERT_EQ(ownDet::codeAtEnd(list->currentText(), 3), code.toInt());
    };
    auto car = openNumber(QStringLiteral("Owner Admin"), "KA01MB", "4701");
    car->findChild<QCheckBox *>(QStringLiteral("chkSameAdd"))->click();
    set(*car, "txtAdminReason", "COLOUR WRONGLY ENTERED");
    ASSERT_EQ(car->box("txtCatg")->text(), "PV");
    chooseClass(*car, "052");
    save(*car);
    EXPECT_TRUE(messages.texts().join('|').contains("that is a conversion, not a correction"))
        << messages.texts().join('|').toStdString();
    chooseClass(*car, "007");
    EXPECT_EQ(car->box("txtCatg")->text(), "PV");
    const QString colour = value("SELECT COLOR FROM OWNER WHERE REGN_NO = 'KA01MB4701'").toString();
    set(*car, "txtColor", "MAROON");
    save(*car);
    ASSERT_TRUE(shown("Registration No : KA01MB4701 Updated.")) << messages.texts().join('|').toStdString();
    const QString asked = messages.shown()[0].text;
    EXPECT_TRUE(asked.contains("[Color:" + colour + " to MAROON]") && !asked.contains("Catg"))
        << asked.toStdString();
    EXPECT_EQ(value("SELECT PVT_COM || '/' || COLOR FROM OWNER WHERE REGN_NO = 'KA01MB4701'").toString(),
              "PV/MAROON");
    car.reset();

    auto backlog = openNumber(QStringLiteral("Owner Backlog"), "KA01AB", "4409");
    fillBacklogEntry(*backlog);
    chooseClass(*backlog, "052");
    EXPECT_EQ(backlog->box("txtCatg")->text(), "PS");
    chooseClass(*backlog, "007");
    EXPECT_EQ(backlog->box("txtCatg")->text(), "PV");
}

// "Change Registration Data" of the Tax Mode: a car whose life-time tax
// stands (KA01MB4701) and a cab whose one-time tax stands (KA01MC2101) keep
// their mode, refused before the question with the roads that settle the
// tax anew, nothing written; a carrier on a quarterly tax is corrected.
TEST_F(OwnDetSaveTest, ATaxModeWhosePaymentPaysATermIsNotCorrectedAndAnyOtherIs)
{
    struct Case
    {
        const char *vehicle;
        const char *to;
        const char *paid; // the term named, "" where the correction is saved
    };
    const Case cases[]{
        {"KA01MB4701", "Y", "life-time"}, {"KA01MC2101", "Q", "one-time"}, {"KA01TX2002", "Y", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vehicle);
        const QString vehicle = QLatin1String(c.vehicle);
        const QString held = value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString();
        auto screen = openNumber(QStringLiteral("Owner Admin"), vehicle.left(6), vehicle.right(4));
        QComboBox *mode = screen->combo(QStringLiteral("cboTaxOpt"));
        ASSERT_EQ(mode->currentText().left(1), held);
        mode->setCurrentIndex(mode->findText(QLatin1String(c.to), Qt::MatchStartsWith));
        ASSERT_EQ(mode->currentText().left(1), QLatin1String(c.to));
        set(*screen, "txtAdminReason", "TAX MODE WRONGLY ENTERED");
        save(*screen);
        const QString told = messages.texts().join('|');
        if (*c.paid != '\0') {
            for (const char *named : {c.paid, "not for days", "ALTERATION OF VEHICLE",
                                      "CONVERSION OF VEHICLE", "Transaction Data Entry(New)"})
                EXPECT_TRUE(told.contains(QLatin1String(named))) << named << ": " << told.toStdString();
            EXPECT_FALSE(told.contains("Do you want to Save")) << told.toStdString();
            EXPECT_EQ(mode->currentText().left(1), QLatin1String(c.to));
            EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(), held);
            EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {vehicle}).toInt(), 0);
        } else {
            EXPECT_TRUE(shown(QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
                << told.toStdString();
            EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(),
                      QLatin1String(c.to));
        }
    }
}

// "Change Registration Data" of a mode that decides whether the road tax
// counter asks a head: the carrier KA01TX2002 owes its road tax and its
// additional tax from 01-Apr-2026 (4400 and 174 at the counter). A mode
// that would leave those days asked by no counter is refused before the
// question, naming the counter and the exemption's own screen, nothing
// written, and the counter still asks the same heads; a mode the carrier's
// slabs do not name (a life-time or one-time tax, which carries no
// additional tax) is refused before that, naming the mode they name. A
// mode that still asks them, one changed while nothing is owed (the taxi
// KA01TX2001, paid to 31-Dec-2026) and one that adds a head are saved.
TEST_F(OwnDetSaveTest, AModeThatWouldStopTaxOwedIsRefusedNamingTheCounter)
{
    struct Case
    {
        const char *vehicle;
        const char *box;
        const char *to;
        const char *refused; // "" where the correction is saved
    };
    const Case cases[]{
        {"KA01TX2002", "cboTaxOpt", "Exempted", "owes road tax for days before today"},
        {"KA01TX2002", "cboAddlTaxOpt", "Not Applicable", "owes its additional tax from 01-Apr-2026"},
        {"KA01TX2002", "cboTaxOpt", "Life Time", "is taxed Quarterly on"},
        {"KA01TX2002", "cboTaxOpt", "One Time", "is taxed Quarterly on"},
        {"KA01TX4201", "cboTaxOpt", "Yearly", ""},
        {"KA01TX2001", "cboTaxOpt", "Exempted", ""},
        {"KA01TX2003", "cboAddlTaxOpt", " Applicable", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.vehicle) + " " + c.box + " " + c.to);
        const QString vehicle = QLatin1String(c.vehicle);
        const QDate from(2026, 4, 1);
        const QDate last = Main::serverDate().addDays(-1);
        const auto heads = [&] {
            return QList<bool>{TaxPaidUpTo::owesOn(vehicle, last),
                               TaxHeads::charged(vehicle, TaxHeads::kAdditionalTax, from, last)};
        };
        const QList<bool> before = heads();
        const QString modes = "SELECT TAX_OPT || '/' || IFNULL(ATAX_OPT, '') FROM OWNER WHERE REGN_NO = ?";
        const QString held = value(modes, {vehicle}).toString();
        auto screen = openNumber(QStringLiteral("Owner Admin"), vehicle.left(6), vehicle.right(4));
        QComboBox *mode = screen->combo(QLatin1String(c.box));
        mode->setCurrentIndex(mode->findText(QLatin1String(c.to)));
        ASSERT_EQ(mode->currentText(), QLatin1String(c.to));
        set(*screen, "txtAdminReason", "TAX MODE WRONGLY ENTERED");
        save(*screen);
        const QString told = messages.texts().join('|');
        if (*c.refused != '\0') {
            // A mode the slabs do not name is refused naming where it is
            // chosen; one that would stop tax owed names the counter and
            // the exemption's own screen.
            const QStringList named =
                QLatin1String(c.refused).startsWith(QLatin1String("is taxed"))
                    ? QStringList{QLatin1String(c.refused), QStringLiteral("Change Registration Data")}
                    : QStringList{QLatin1String(c.refused), QStringLiteral("Road Tax - Collection"),
                                  QStringLiteral("Tax Exemption"), QStringLiteral("no exemption order")};
            for (const QString &text : named)
                EXPECT_TRUE(told.contains(text)) << text.toStdString() << ": " << told.toStdString();
            EXPECT_FALSE(told.contains("Do you want to Save")) << told.toStdString();
            EXPECT_EQ(mode->currentText(), QLatin1String(c.to));
            EXPECT_EQ(value(modes, {vehicle}).toString(), held);
            EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {vehicle}).toInt(), 0);
            EXPECT_EQ(heads(), (QList<bool>{true, true}));
        } else {
            EXPECT_TRUE(shown(QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
                << told.toStdString();
            EXPECT_NE(value(modes, {vehicle}).toString(), held);
            // What was owed is owed still.
            for (qsizetype i = 0; i < before.size(); ++i) {
                if (before.at(i)) {
                    EXPECT_TRUE(heads().at(i)) << i;
                }
            }
        }
    }
    // The road the refusal names, walked to its end: the carrier's arrears
    // collected at the road tax counter, its Tax Mode is corrected.
    const QDate day = Main::serverDate();
    const QDate quarterEnd = QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1).addMonths(3).addDays(-1);
    for (const int head : {58, 59})
        ASSERT_FALSE(collectTax("KA01TX2002", "Q", "01-Apr-2026", rt::formatDate(quarterEnd),
                                head == 58 ? 3600 : 150, "CASHIER", rt::formatDate(day), head)
                         .isEmpty());
    auto screen = openNumber(QStringLiteral("Owner Admin"), "KA01TX", "2002");
    QComboBox *mode = screen->combo(QStringLiteral("cboTaxOpt"));
    mode->setCurrentIndex(mode->findText(QStringLiteral("Exempted")));
    set(*screen, "txtAdminReason", "TAX MODE WRONGLY ENTERED");
    save(*screen);
    EXPECT_TRUE(shown(QStringLiteral("Registration No : KA01TX2002 Updated.")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = 'KA01TX2002'").toString(), "E");
}

// The screen shows a registration as its row stands (a father's name for a
// firm, no model, no body type, an additional-tax mode no item names) and a
// correction of one box writes that box's column alone; the owner's contact
// is a box like any other, named in the confirmation and the audit line.
TEST_F(OwnDetSaveTest, AOneBoxCorrectionWritesThatColumnAndShowsAndKeepsTheRest)
{
    struct Case
    {
        QString vehicle;
        const char *box;
        QString typed;
        QString label;  // in the change text
        QString stored; // the column it is saved into
    };
    const QList<Case> cases{
        {"KA01TX2002", "txtColor", "RED", "Color:", "SELECT COLOR FROM OWNER WHERE REGN_NO = ?"},
        {"KA01MB2002", "txtColor", "RED", "Color:", "SELECT COLOR FROM OWNER WHERE REGN_NO = ?"},
        {"KA01HS4301", "txtMobileNo", "9845012345",
         "Mobile_No:", "SELECT MOBILE_NO FROM OWNER_CONTACT WHERE REGN_NO = ?"},
    };
    clerk(QStringLiteral("Owner Admin"));
    const QString kept =
        "SELECT F_NAME, PVT_COM, ATAX_OPT, MAKER_MODEL, BODY_TP, ARTOOTH, OWNER_CD, VCH_CATG, "
        "TAX_OPT FROM OWNER WHERE REGN_NO = ?";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vehicle.toStdString());
        const auto row = [&] {
            QStringList values;
            db::Recordset rs = gCnn.query(kept, {c.vehicle});
            for (int i = 0; i < rs.fieldCount(); ++i)
                values << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).toString());
            return values;
        };
        const QStringList before = row();
        const QString change =
            "[" + c.label + value(c.stored, {c.vehicle}).toString() + " to " + c.typed + "]";
        frmOwnDet screen;
        screen.txtRegNoPrefix->setText(c.vehicle.left(6));
        screen.txtRegNo->setText(c.vehicle.right(4));
        ASSERT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(screen.box("txtOFatherName")->text(), before[0] == "<null>" ? QString() : before[0]);
        EXPECT_EQ(screen.box("txtCatg")->text(), before[1]);
        EXPECT_EQ(screen.combo("cboModel")->currentText(), before[3] == "<null>" ? QString() : before[3]);
        EXPECT_EQ(screen.combo("cboBodyType")->currentText().left(3),
                  before[4] == "<null>" ? QString() : before[4]);
        if (before[2] != "<null>") {
            EXPECT_EQ(screen.combo("cboAddlTaxOpt")->currentText().left(1), before[2]);
        }

        set(screen, c.box, c.typed);
        screen.txtAdminReason->setText("AS THE OWNER SAYS");
        save(screen);
        ASSERT_TRUE(shown(QStringLiteral("Registration No : %1 Updated.").arg(c.vehicle)))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.shown()[0].text, change + "\r\n\r\nPlease Confirm. Do you want to Save the data.");
        db::Recordset admin =
            gCnn.query("SELECT * FROM OWNER_ADMIN WHERE REGN_NO = ? ORDER BY rowid DESC", {c.vehicle});
        ASSERT_FALSE(admin.eof());
        EXPECT_EQ(admin.field(admin.fieldCount() - 1).toString(), change);
        EXPECT_EQ(row(), before);
        EXPECT_EQ(value(c.stored, {c.vehicle}).toString(), c.typed);
    }
}

// Every box the registration screen fills by itself: the father's name "NA"
// of an owner (and of a transfer's new owner) who is no person, the office
// of the list standing for the report office, the permanent address a "same
// address" tick copies. Undone (an individual again, "OTHERS", the tick
// taken off), the box holds again what it held before, empty or typed, and
// what is typed then is what it holds; a box typed into while it held the
// screen's text keeps what was typed.
TEST_F(OwnDetSaveTest, WhatTheScreenPutIntoABoxGoesAgainAndWhatWasTypedStays)
{
    const auto ownerType = [](const char *list, bool individual) {
        return [list, individual](frmOwnDet &screen) {
            QComboBox *type = screen.combo(QLatin1String(list));
            for (int i = 0; i < type->count(); ++i)
                if ((type->itemText(i).right(2).trimmed().toInt() == 1) == individual) {
                    type->setCurrentIndex(i);
                    return;
                }
        };
    };
    const auto office = [](const char *name) {
        return [name](frmOwnDet &screen) {
            QComboBox *list = screen.combo(QStringLiteral("cboReportRTO"));
            const int at = list->findText(QLatin1String(name));
            ASSERT_GE(at, 0) << name;
            list->setCurrentIndex(at);
            emit list->activated(at);
        };
    };
    const auto tick = [](const char *name, bool ticked) {
        return [name, ticked](frmOwnDet &screen) {
            auto *same = screen.findChild<QCheckBox *>(QLatin1String(name));
            ASSERT_NE(same, nullptr) << name;
            if (same->isChecked() != ticked)
                same->click();
        };
    };
    const auto takesTyping = [](const QLineEdit *box) { return box->isEnabled() && !box->isHidden(); };
    struct Place
    {
        const char *what;
        bool transfer; // on the transfer E1001, else on the backlog entry of KA01AB4409
        const char *box;
        std::function<void(frmOwnDet &)> put, takeBack;
        const char *filler;
        bool open; // the box takes typing while it holds the screen's text
    };
    const Place places[]{
        {"the owner's father", false, "txtOFatherName", ownerType("cboOwCode", false),
         ownerType("cboOwCode", true), "NA", false},
        {"the new owner's father", true, "txtTransfer(1)", ownerType("cboTransfer(0)", false),
         ownerType("cboTransfer(0)", true), "NA", false},
        {"the report office", false, "txtOTHrtoName", office("RTO BENGALURU"), office("OTHERS"),
         "RTO BENGALURU", false},
        {"the owner's permanent address", false, "txtPAdd1", tick("chkSameAdd", true),
         tick("chkSameAdd", false), "12 MG ROAD", true},
        {"the new owner's permanent address", true, "txtTransfer(6)", tick("chkTransfer", true),
         tick("chkTransfer", false), "12 MG ROAD", true},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.what);
        auto screen = p.transfer ? enter(QStringLiteral("E1001"), 39)
                                 : openNumber(QStringLiteral("Owner Backlog"), QStringLiteral("KA01AB"),
                                              QStringLiteral("4409"));
        // The present address the tick copies, as the clerk typed it.
        for (const char *present : {"txtAdd1", "txtTransfer(2)"}) {
            QLineEdit *from = screen->box(QLatin1String(present));
            from->clear();
            QTest::keyClicks(from, "12 MG ROAD");
        }
        QLineEdit *box = screen->box(QLatin1String(p.box));
        ASSERT_NE(box, nullptr);
        for (const QString &before : {QString(), QStringLiteral("K GOWDA")}) {
            SCOPED_TRACE(before.toStdString());
            p.takeBack(*screen);
            ASSERT_TRUE(takesTyping(box));
            box->clear();
            QTest::keyClicks(box, before);
            p.put(*screen);
            EXPECT_EQ(box->text(), p.filler);
            EXPECT_EQ(takesTyping(box), p.open);
            p.takeBack(*screen);
            EXPECT_EQ(box->text(), before);
            EXPECT_TRUE(takesTyping(box));
            // Put and taken away twice over, nothing of the screen's text stays
            // before what is typed then.
            p.put(*screen);
            p.takeBack(*screen);
            p.put(*screen);
            p.takeBack(*screen);
            QTest::keyClicks(box, "M GOWDA");
            EXPECT_EQ(box->text(), before + "M GOWDA");
        }
        if (p.open) {
            p.put(*screen);
            box->selectAll();
            QTest::keyClicks(box, "4 LAKE ROAD");
            p.takeBack(*screen);
            EXPECT_EQ(box->text(), "4 LAKE ROAD");
        }
    }
}

TEST_F(OwnDetSaveTest, ABacklogEntryIsQueuedThenApprovedAndAFailedApprovalLeavesNothing)
{
    auto screen = enterTheBacklogCar();
    ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated.")) << messages.texts().join('|').toStdString();
    const QString text =
        value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409' AND PUR_CD = 999").toString();
    EXPECT_EQ(text.split("#@#").size(), 138);
    EXPECT_TRUE(text.startsWith("OLD OWNER#@#"));
    screen.reset();

    // The queue row vanished (decided elsewhere): the approval fails whole.
    gCnn.execute("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y' WHERE RCPT_NO = 'KA01AB4409'");
    auto list = officer("B", approve);
    list->callRefresh();
    EXPECT_EQ(list->lstPendingcases->topLevelItemCount(), 0);
    list->txtRcptNo->setText("KA01AB4409");
    EXPECT_FALSE(list->txtRcptNo_Validate());
    gCnn.execute("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = NULL WHERE RCPT_NO = 'KA01AB4409'");
    list->callRefresh();
    ASSERT_EQ(list->lstPendingcases->topLevelItemCount(), 1);
    EXPECT_EQ(list->lstPendingcases->topLevelItem(0)->text(4), "BACKLOG REGISTRATION DATA ENTRY");
    gCnn.execute("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01AB4409'");
    list->lstPendingcases->setCurrentItem(list->lstPendingcases->topLevelItem(0));
    list->lstPendingcases_DblClick();
    EXPECT_TRUE(shown("Following error occured:\r\n")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toInt(), 0);
    EXPECT_EQ(list->lstPendingcases->topLevelItemCount(), 1);

    gCnn.execute("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) "
                 "VALUES ('KA', 1, 'KA01AB4409', 'KA01AB4409', 999)");
    messages.clear();
    list->lstPendingcases_DblClick();
    EXPECT_TRUE(shown("Verified Registration No : KA01AB4409.")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT RCPT_NO FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toString(), "BACKLOG");
    // The officer's screen was filled from the stored entry alone.
    EXPECT_EQ(value("SELECT F_NAME FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toString(), "OLD FATHER");
    EXPECT_EQ(value("SELECT CUBIC_CAP FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toString(), "1197");
    EXPECT_EQ(value("SELECT MOBILE_NO FROM OWNER_CONTACT WHERE REGN_NO = 'KA01AB4409'").toString(),
              "9845004409");
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409'").toInt(), 0);
    EXPECT_EQ(list->lstPendingcases->topLevelItemCount(), 0);
}

TEST_F(OwnDetSaveTest, AnOfficerWithoutThePurposeIsOfferedNothingOfIt)
{
    ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();

    bool opened = false;
    const auto grants = [&](const QVariant &purposes) {
        gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = ? WHERE USER_ID = 'ADMIN' AND "
                     "INTERNAL_NAME = 'mnuGrntAprov'",
                     {purposes});
        auto list = officer("R", [&opened](frmOwnDet &) { opened = true; });
        list->txtRcptNo->setText("E4402");
        list->txtRcptNo_Validate();
        return std::pair{list->cboTrans->count(), list->lstPendingcases->topLevelItemCount()};
    };
    struct Case
    {
        const char *what;
        QVariant purposes;
        int offered;
    };
    const Case cases[]{{"no purpose recorded", QVariant(QString()), 0},
                       {"purposes without the change of address", "19,20", 2},
                       {"a null purpose list", QVariant(), 0}};
    for (const Case &c : cases) {
        messages.clear();
        const auto [offered, listed] = grants(c.purposes);
        EXPECT_EQ(offered, c.offered) << c.what;
        EXPECT_EQ(listed, 0) << c.what;
        EXPECT_FALSE(opened) << c.what;
        EXPECT_TRUE(shown("Either Receipt/Registration No is Wrong")) << c.what;
    }
    gCnn.execute("DELETE FROM USR_PERMISSIONS WHERE USER_ID = 'ADMIN' AND INTERNAL_NAME = 'mnuGrntAprov'");
    auto list = officer("R", [&opened](frmOwnDet &) { opened = true; });
    EXPECT_EQ(list->cboTrans->count(), 0);
    EXPECT_TRUE(list->strAllowedPurCds.isEmpty());
}

} // namespace

namespace {

TEST_F(OwnDetSaveTest, TheListSortsReceiptsByNumberAndDropsOnlyADecidedCase)
{
    gCnn.execute("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD) VALUES "
                 "('KA', 1, 'A10', 'KA01AB4401', 50), ('KA', 1, 'A9', 'KA01AB4402', 50), "
                 "('KA', 1, 'A11', 'KA01AB4402', 15)");
    gCnn.execute("UPDATE TRANSACTION_MAST SET SUB_CODE = 0 WHERE PUR_CD = 15");
    gCnn.execute(
        "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) SELECT 15, 'Provisional Registration', 0 "
        "WHERE NOT EXISTS (SELECT 1 FROM TRANSACTION_MAST WHERE PUR_CD = 15)");
    gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = PUR_CD || ',15' WHERE USER_ID = 'ADMIN' AND "
                 "INTERNAL_NAME = 'mnuGrntAprov'");
    int opened = 0;
    auto list = officer("R", [&opened](frmOwnDet &) { ++opened; });
    EXPECT_EQ(list->lblCap->text(), "Pending Approval Cases");
    for (int i = 0; i < list->cboTrans->count(); ++i)
        if (list->cboTrans->itemText(i).endsWith(":050"))
            list->cboTrans->setCurrentIndex(i);
    EXPECT_TRUE(list->cmdRefresh->text().startsWith("Refresh For Pending Addition of Hypothecation"));
    list->callRefresh();
    ASSERT_EQ(list->lstPendingcases->topLevelItemCount(), 2);
    EXPECT_EQ(list->lstPendingcases->topLevelItem(0)->text(1), "A9");
    EXPECT_EQ(list->lstPendingcases->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(list->lstPendingcases->topLevelItem(0)->text(3), "PRAKASH HEGDE");
    EXPECT_EQ(list->lstPendingcases->topLevelItem(1)->text(1), "A10");
    // Each column is as wide as resizing it to its contents makes it.
    for (int c = 0; c < list->lstPendingcases->columnCount(); ++c) {
        const int fitted = list->lstPendingcases->columnWidth(c);
        list->lstPendingcases->resizeColumnToContents(c);
        EXPECT_EQ(fitted, list->lstPendingcases->columnWidth(c)) << "column " << c;
    }

    // A case the opened screen does not decide stays listed.
    list->lstPendingcases->setCurrentItem(list->lstPendingcases->topLevelItem(0));
    list->lstPendingcases_DblClick();
    EXPECT_EQ(list->lstPendingcases->topLevelItemCount(), 2);

    // A provisional registration has no approval screen: the list says so.
    list->txtRcptNo->setText("A11");
    messages.clear();
    list->txtRcptNo_Validate();
    EXPECT_EQ(messages.lastText(), "Provisional registrations cannot be approved from this list.")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(opened, 0);
}

} // namespace

namespace {

TEST_F(OwnDetSaveTest, TheApprovalListFitsTheDisplay)
{
    auto list = officer("R", approve);
    ASSERT_GT(list->cboTrans->count(), 0);
    ASSERT_TRUE(showActive(list.get()));
    EXPECT_LE(list->minimumSizeHint().width(), list->screen()->availableGeometry().width());
}

} // namespace

namespace {

// The officer types a receipt and leaves the box with Tab or Enter, as he
// would: its one case opens, also when the list has too little room below
// the main window's menu bar and its controls scroll.
TEST_F(OwnDetSaveTest, AReceiptTypedAndLeftByTabOrEnterOpensItsCase)
{
    ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Application"));
    struct Case
    {
        const char *what;
        Qt::Key key;
        bool scrolled;
    };
    const Case cases[]{{"Tab", Qt::Key_Tab, false},
                       {"Enter", Qt::Key_Return, false},
                       {"Tab, the list scrolled", Qt::Key_Tab, true},
                       {"Enter, the list scrolled", Qt::Key_Return, true}};
    for (const Case &c : cases) {
        if (c.scrolled) {
            main.setGeometry(100, 480, 800, 150);
            main.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        }
        int opened = 0;
        auto list = officer("R", [&opened](frmOwnDet &) { ++opened; });
        ASSERT_TRUE(showActive(list.get()));
        ASSERT_EQ(list->findChild<QScrollArea *>() != nullptr, c.scrolled) << c.what;
        QTest::mouseClick(list->txtRcptNo, Qt::LeftButton);
        QTest::keyClicks(list->txtRcptNo, "E4402");
        QTest::keyClick(list->txtRcptNo, c.key);
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened > 0; }, 2000)) << c.what;
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_TRUE(list->lblHint->text().endsWith("For Receipt No E4402")) << c.what;
    }
}

} // namespace

namespace {

TEST_F(OwnDetSaveTest, ABacklogEntryReportedToAnOfficeNotListedKeepsItsNameAndIsDecided)
{
    const auto enterBacklog = [this](const QString &office) {
        clerk(QStringLiteral("Owner Backlog"));
        frmOwnDet screen;
        screen.txtRegNoPrefix->setText("KA01AB");
        screen.txtRegNo->setText("4409");
        ASSERT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        fillBacklogEntry(screen);
        QComboBox *reportRto = screen.combo("cboReportRTO");
        reportRto->setCurrentIndex(reportRto->findText("OTHERS"));
        emit reportRto->activated(reportRto->currentIndex());
        set(screen, "txtOTHrtoName", office);
        save(screen);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
    };
    const auto fromList = [this](std::function<void(frmOwnDet &)> decision) {
        auto list = officer("B", std::move(decision));
        list->txtRcptNo->setText("KA01AB4409");
        list->txtRcptNo_Validate();
    };
    enterBacklog("SAGAR");
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409'")
                  .toString()
                  .split("#@#")
                  .mid(52, 10),
              QStringList({"RA-SAGAR", "", "", "", "", "", "", "", "", "OTHERS"}));

    // An entry stored before the name was kept: the officer can still refuse it.
    gCnn.execute("UPDATE TEMP_APROVE SET DESP = REPLACE(DESP, 'RA-SAGAR', '') WHERE RECP_NO = 'KA01AB4409'");
    QString shownName;
    fromList([&shownName](frmOwnDet &s) {
        shownName = s.box("txtOTHrtoName")->text();
        s.optNotVerified->click();
        s.txtReason->setText("OFFICE NOT GIVEN");
        decide(s);
    });
    EXPECT_TRUE(shownName.isEmpty());
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01AB4409'").toString(), "N")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.lastText(), "Disapproved Registration No : KA01AB4409.\r\nREASON : OFFICE NOT GIVEN");

    // Entered again, it comes back with the office typed and is approved.
    enterBacklog("SAGAR");
    fromList([&shownName](frmOwnDet &s) {
        shownName = s.box("txtOTHrtoName")->text();
        approve(s);
    });
    EXPECT_EQ(shownName, "RA-SAGAR");
    EXPECT_TRUE(shown("Verified Registration No : KA01AB4409.")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT REPORT_RTO || '/' || ARTOOTH FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toString(),
              "OTHERS/RA-SAGAR");
}

TEST_F(OwnDetSaveTest, AnOfficerGrantedOnlyTypedPurposesDecidesTheReceiptHeTypes)
{
    ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();

    gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = '39,54' WHERE USER_ID = 'ADMIN' AND "
                 "INTERNAL_NAME = 'mnuGrntAprov'");
    auto list = officer("R", approve);
    EXPECT_EQ(list->cboTrans->count(), 0); // nothing to choose: both purposes are typed
    list->txtRcptNo->setText("E4402");
    EXPECT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : E4402")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MYSURU");
}

TEST_F(OwnDetSaveTest, TheFitnessRuleHoldsForANewTransportVehicleOnly)
{
    // A new transport vehicle's temporary fitness validity: at most 30 days
    // after registration (the goods carrier of receipt N2005).
    auto screen = enter(QStringLiteral("N2005"), 19);
    set(*screen, "txtRegDt", today());
    set(*screen, "txtFitnessvalidity", today(31));
    save(*screen);
    EXPECT_EQ(messages.texts().value(0),
              "Fitness validity date should not be greater than 30 days from Registration Date.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'N2005' AND PUR_CD = 19").toInt(), 0);
    screen.reset();

    // A new car's registration runs fifteen years less a day from its
    // registration, as its fee stored it: its entry is saved with it.
    screen = enterTheNewCar();
    EXPECT_TRUE(shown(QStringLiteral("UPDATED RECEIPT NO : N1001")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'N1001'").toDate(),
              rt::addMonths(Main::serverDate(), 180).addDays(-1));
    screen.reset();

    // A registered car's fitness lies fifteen years after its registration:
    // its transfer is entered all the same.
    screen = enter(QStringLiteral("E4401"), 39);
    EXPECT_EQ(
        screen->box("txtFitnessvalidity")->text(),
        value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toDate().toString("dd-MMM-yyyy"));
    fillTransfer(*screen);
    save(*screen);
    EXPECT_TRUE(shown("UPDATED RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
}

TEST_F(OwnDetSaveTest, AFitnessTestEnteredInTimeOpensFromTheListWhateverItsReceiptsAge)
{
    // Receipt FT2002 was paid 43 days ago and its test entered in time; 140
    // days on, the list still opens it for its decision. Made ten days late,
    // it asks its penalty first, and while that is not answered paid at a
    // counter the screen stays closed.
    // (The demo's cashier collected its vehicle's road tax of this quarter, so
    // that the list offers it.)
    rt::Clock::setFixed(QDateTime(Main::serverDate().addDays(97), QTime(12, 0)));
    int opened = 0;
    QStringList asked;
    gblnApprovalMode = true;
    gstrApproveMode = QStringLiteral("R");
    frmAprovPending::showScreen = [&opened](QDialog &) { ++opened; };
    const Print::PenaltyQuestion before = frmFitCommercial::askPenalty;
    frmFitCommercial::askPenalty = [&asked](const QString &, const QString &pending) {
        asked << pending;
        return Print::PenaltyAnswer{QString(), QStringLiteral("Cancel"), QString()};
    };
    frmAprovPending list;
    list.txtRcptNo->setText("FT2002");
    list.txtRcptNo_Validate();
    frmFitCommercial::askPenalty = before;
    EXPECT_EQ(asked, QStringList{QStringLiteral("150")});
    EXPECT_FALSE(messages.texts().join('|').contains(QStringLiteral("90 days old")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(opened, 0);
}

TEST_F(OwnDetSaveTest, ABacklogInspectionIsListedWithTheBacklogEntriesAndDecided)
{
    // "Backlog - Fitness" on KA01  2001, the goods vehicle without a fitness record.
    gstrFitnessScreen = QStringLiteral("Fitness Backlog");
    gintFitnessMode = 0;
    {
        frmFitCommercial entry;
        entry.txtRegNoPrefix->setText("KA01");
        entry.txtRegNo->setText("2001");
        ASSERT_TRUE(entry.RegnNoValidate()) << messages.texts().join('|').toStdString();
        entry.cboOfficer->setCurrentIndex(0);
        entry.cboResult->setCurrentIndex(entry.cboResult->findText("PASS"));
        entry.txtFitnessTestTime->setText("10:00 AM");
        entry.txtFitnessTestDt->setText(today());
        messages.answer(ui::Answer::Yes);
        entry.cmdSave->click();
        ASSERT_EQ(messages.lastText(), "Fitness test results have been stored.")
            << messages.texts().join('|').toStdString();
    }

    int decided = 0;
    gblnApprovalMode = true;
    gstrApproveMode = QStringLiteral("B");
    frmAprovPending::showScreen = [this, &decided](QDialog &dialog) {
        auto &screen = static_cast<frmFitCommercial &>(dialog);
        screen.optVerified->click();
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        ++decided;
    };
    frmAprovPending list;
    list.callRefresh();
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < list.lstPendingcases->topLevelItemCount(); ++i)
        if (list.lstPendingcases->topLevelItem(i)->text(2) == "KA01  2001")
            row = list.lstPendingcases->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(4), "BACKLOG FITNESS DATA ENTRY");
    // Named by the register's owner.
    EXPECT_EQ(row->text(3), value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01  2001'").toString());
    EXPECT_FALSE(row->text(3).isEmpty());
    list.lstPendingcases->setCurrentItem(row);
    list.lstPendingcases_DblClick();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(messages.lastText(), "Fitness test results have been verified.")
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT FEE_RCPT_NO FROM FITNESS_INFO WHERE F_REG_NO = 'KA01  2001'").toString(),
              "KA01  2001");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001'").toString(), "Y");
    // Decided, it leaves the list; FT2002, waiting under its fee receipt, was never in it.
    EXPECT_EQ(list.lstPendingcases->topLevelItemCount(), 0);
}

// The backlog approval list names the owner each entry gives, and shows
// every cell whole on the counter's monitor, without scrolling across (it
// keeps the room of the list of transactions the other section shows).
TEST_F(OwnDetSaveTest, TheBacklogListNamesTheOwnerOfEachEntry)
{
    // A short name, then the longest the entry's box takes: the owner's
    // column wraps it, and the list never scrolls across.
    for (const QString &owner :
         {QStringLiteral("OLD OWNER"), QStringLiteral("VENKATARAMANA SUBRAMANYA LAKSHMIPAT")}) {
        SCOPED_TRACE(owner.toStdString());
        ASSERT_LE(owner.size(), 35);
        enterTheBacklogCar(owner);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
        gblnApprovalMode = true;
        gstrApproveMode = QStringLiteral("B");
        gstrUserId = QStringLiteral("ADMIN");
        frmAprovPending list;
        ASSERT_TRUE(showActive(&list));
        list.callRefresh();
        const QTreeWidget *cases = list.lstPendingcases;
        const QTreeWidgetItem *row = nullptr;
        for (int i = 0; i < cases->topLevelItemCount(); ++i)
            if (cases->topLevelItem(i)->text(2) == "KA01AB4409")
                row = cases->topLevelItem(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(4), "BACKLOG REGISTRATION DATA ENTRY");
        EXPECT_EQ(row->text(3), owner);
        QCoreApplication::processEvents();
        EXPECT_EQ(cases->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ((partsOffTheMonitor(&list) + partsOutOfView(&list)).join(", ").toStdString(), "");
        for (int column = 0; column < cases->columnCount(); ++column)
            EXPECT_TRUE(showsWhole(cases, cases->model()->index(0, column)))
                << "column " << column << " (" << cases->headerItem()->text(column).toStdString()
                << "): " << cases->topLevelItem(0)->text(column).toStdString();
        gblnApprovalMode = false;
    }
}

// A backlog entry reopened shows the numbers left empty as empty (the
// register keeps none of them), the numbers typed as typed, and saved again
// it keeps them so.
TEST_F(OwnDetSaveTest, AReopenedBacklogEntryShowsTheNumbersLeftEmptyAsEmpty)
{
    const char *const empty[]{"txtStandCap",  "txtLength",  "txtWidth",     "txtHeight",
                              "txtManuMonth", "txtSaleAmt", "txtFloor_Area"};
    enterTheBacklogCar().reset();
    ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated.")) << messages.texts().join('|').toStdString();
    for (const char *colour : {"BLUE", "GREEN"}) {
        SCOPED_TRACE(colour);
        auto screen = openNumber(QStringLiteral("Owner Backlog"), "KA01AB", "4409");
        for (const char *name : empty)
            EXPECT_EQ(screen->box(QLatin1String(name))->text().toStdString(), "") << name;
        for (const auto &[name, typed] :
             {std::pair{"txtUnladenWt", "1000"}, {"txtSeatCap", "5"}, {"txtManufYr", "2026"}})
            EXPECT_EQ(screen->box(QLatin1String(name))->text().toStdString(), typed) << name;
        set(*screen, "txtColor", QLatin1String(colour));
        save(*screen);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
    }
}

// The clerk CLERK enters changes of address and smart-card conversions; the
// officer OFFICER decides them (and renewals, which the list offers by
// purpose). Neither holds the other's menu item.
class OwnDetTwoUsersTest : public OwnDetSaveTest
{
protected:
    void SetUp() override
    {
        OwnDetSaveTest::SetUp();
        // The demo office's clerk and officer, with just these purposes.
        gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = '54,88' WHERE USER_ID = 'CLERK' AND "
                     "INTERNAL_NAME = 'mnuOwnDetails'");
        gCnn.execute("UPDATE USR_PERMISSIONS SET PUR_CD = '20,54,88' WHERE USER_ID = 'OFFICER' AND "
                     "INTERNAL_NAME = 'mnuGrntAprov'");
        asClerk();
    }
    static void asClerk() { gstrUserId = QStringLiteral("CLERK"); }
    static void asOfficer() { gstrUserId = QStringLiteral("OFFICER"); }
    // The clerk's change of address of receipt E4402, saved.
    void enterAddress(const QString &city)
    {
        auto screen = enter(QStringLiteral("E4402"), 54);
        set(*screen, "txtChgAdd(0)", "14 LAKE ROAD");
        set(*screen, "txtChgAdd(2)", city);
        set(*screen, "txtChgAdd(3)", "570001");
        set(*screen, "txtChgAdd(4)", today());
        save(*screen);
        ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4402")) << messages.texts().join('|').toStdString();
    }
    // The officer opens the receipt from the approval list and approves it.
    void approveFromTheList(const QString &receipt)
    {
        asOfficer();
        auto list = officer("R", approve);
        list->txtRcptNo->setText(receipt);
        list->txtRcptNo_Validate();
        // Back at the clerk's workstation.
        asClerk();
        clerk();
    }
};

TEST_F(OwnDetTwoUsersTest, TheClerkEntersAndTheOfficerDecidesEachUnderHisOwnName)
{
    enterAddress("MYSURU");
    approveFromTheList("E4402");
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : E4402")) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MYSURU");
    EXPECT_EQ(value("SELECT VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'E4402'").toString(), "OFFICER");
    EXPECT_EQ(value("SELECT DEAL_CD FROM ADD_HIST WHERE REGN_NO = 'KA01AB4401'").toString(), "CLERK");
}

TEST_F(OwnDetTwoUsersTest, AClerksCorrectionSavedAfterTheApprovalIsRefusedAndNothingIsLeftWaiting)
{
    enterAddress("MYSURU");
    // The clerk opens his waiting entry again to correct it; the officer approves meanwhile.
    auto correction = enter(QStringLiteral("E4402"), 54);
    ASSERT_TRUE(correction->blnFirstEntry);
    set(*correction, "txtChgAdd(2)", "HASSAN");
    approveFromTheList("E4402");
    ASSERT_TRUE(shown("VERIFY RECEIPT NO : E4402")) << messages.texts().join('|').toStdString();

    save(*correction);
    EXPECT_TRUE(
        messages.lastText().startsWith("Following error occured:\r\nError: Receipt E4402 is already decided "
                                       "(approved by OFFICER on "))
        << messages.texts().join('|').toStdString();
    // The screen keeps the correction; the register the approved address; the
    // queue the one decided row, and no values wait that nobody could decide.
    EXPECT_EQ(correction->box("txtChgAdd(2)")->text(), "HASSAN");
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "MYSURU");
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'E4402'").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'E4402'").toInt(), 0);
    asOfficer();
    auto list = officer("R", approve);
    list->txtRcptNo->setText("E4402");
    list->txtRcptNo_Validate();
    EXPECT_EQ(list->lstPendingcases->topLevelItemCount(), 0);
}

// The issue's case on the screen: the officer opens a change of address from
// his list; before he approves it, a colleague disapproves it at his own
// workstation. The approval is refused naming the disapproval, the screen
// closes (DecidedMeanwhileTest follows the list on), and neither the
// register nor the colleague's decision changes.
TEST_F(OwnDetTwoUsersTest, AnApprovalOfACaseAColleagueDisapprovedAfterItWasOpenedIsRefused)
{
    TestDatabase::grant(QStringLiteral("OFFICER2"), QStringLiteral("mnuGrntAprov"), QStringLiteral("54"));
    enterAddress("MYSURU");
    asOfficer();
    QString stayed;
    auto list = officer("R", [&](frmOwnDet &screen) {
        gstrUserId = QStringLiteral("OFFICER2");
        ApprovalQueue::noteShownCase(QStringLiteral("E4402"), 54);
        const QStringList shownValues =
            PendingText::split(clsRegistration().getTempAproveDtl("E4402", 54).text("DESP"));
        ASSERT_EQ(clsRegistration().UpdateChangeOfAddress("E4402", "KA01AB4401", shownValues, gstrUserId,
                                                          today(), true, "N", "NO PROOF", false),
                  "VerifySuccess");
        asOfficer();
        approve(screen);
        stayed = screen.cboRcptNo->currentText();
    });
    list->txtRcptNo->setText("E4402");
    list->txtRcptNo_Validate();
    EXPECT_EQ(messages.lastText(),
              "Following error occured:\r\nError: Receipt E4402 was disapproved by OFFICER2 on " + today() +
                  " (\"NO PROOF\") after this case was opened; nothing was decided: open the case again.");
    EXPECT_EQ(stayed, "E4402");
    EXPECT_FALSE(gblnTransVerified);
    EXPECT_EQ(value("SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "BENGALURU");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || REASON_VERIFY || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = "
                    "'E4402'")
                  .toString(),
              "NNO PROOFOFFICER2");
}

TEST_F(OwnDetTwoUsersTest, ASmartCardConversionSavedByTheClerkIsEnteredNotDecided)
{
    // Two conversion fees of the car taken at the counter.
    const QString receipt = payFees("KA01AB4401", {{88, 200}}, "CASHIER", today());
    payFees("KA01AB4401", {{88, 200}}, "CASHIER", today());
    int printScreens = 0;
    ScreenCatalog::add("frmPrintRC", [&printScreens](QWidget *, const QString &) { ++printScreens; });
    auto screen = enter(receipt, 88);
    save(*screen);
    EXPECT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(printScreens, 0);
    EXPECT_EQ(
        value("SELECT COALESCE(VERIFIED_FLAG, 'waits') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 88",
              {receipt})
            .toString(),
        "waits");
    // Its own fee is used; the vehicle's other conversion fee is not, until a decision.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 88 AND FLAG = 1").toInt(), 1);
    screen.reset();

    approveFromTheList(receipt);
    ScreenCatalog::clear();
    EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    // A smart card is not printed here: no print screen opens only to say so.
    EXPECT_EQ(printScreens, 0);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(), "Y");
    EXPECT_EQ(value("SELECT VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
              "OFFICER");
}

} // namespace

// The sale date a transfer is entered with, judged against the late fee its
// receipt paid, on the demo's transfer fees: D2001 (KA01MA1002, priced on a
// sale three weeks back, its late fee of half the fee paid) and E1001
// (KA01MA1003, priced on a sale of today, no late fee; the schedule charges
// half the fee of 2200 from the fifteenth day). A fee taken before the counter
// kept its date is judged by the late fee it paid; a vehicle whose owner pays
// no fines owes none. The officer's approval judges an entry stored before
// these rules the same way, and a disapproval is not refused.
TEST_F(OwnDetSaveTest, ATransferIsEnteredWithASaleDateWhoseLateFeeItsReceiptPaid)
{
    const QDate day = Main::serverDate();
    const auto refusal = [](const char *receipt, const char *vehicle, const QDate &sold) {
        return TransferSaleDate::refusal(QLatin1String(receipt), QLatin1String(vehicle), 39,
                                         rt::formatDate(sold), rt::formatDate(Main::serverDate()));
    };
    const QString afterTheTransfer = QStringLiteral("is after the date of its transfer");
    const QString owesE1001 =
        QStringLiteral("owes a late fee of Rs. 1100: the cashier takes the Rs. 1100 still "
                       "owed at \"Fee - Registered Vehicles\"");
    // A sale date the late fee was not priced on is refused, naming the one it
    // was: a later sale would leave a late fee standing for a sale that owed
    // less; the receipt is cancelled, or disposed of, and the fee taken again.
    const auto notPriced = [](const char *receipt, int paid, const QDate &priced, const QDate &sold,
                              int owes) {
        return QStringLiteral(
                   "Receipt %1 priced the transfer's late fee of Rs. %2 on the sale date %3, and the sale "
                   "date %4 owes a late fee of Rs. %5: a transfer is recorded with the sale its late fee "
                   "was priced on. Enter the sale date %3; or, where the vehicle was sold on %4, ")
            .arg(QLatin1String(receipt))
            .arg(paid)
            .arg(rt::formatDate(priced), rt::formatDate(sold))
            .arg(owes);
    };
    const struct
    {
        const char *name;
        const char *receipt;
        const char *vehicle;
        QDate sold;
        QString told; // empty: taken
    } cases[] = {
        {"the date priced, with its late fee", "D2001", "KA01MA1002", day.addDays(-21), {}},
        {"a later sale, owing less than was paid", "D2001", "KA01MA1002", day.addDays(-10),
         notPriced("D2001", 1100, day.addDays(-21), day.addDays(-10), 0)},
        {"an earlier sale, owing what was paid", "D2001", "KA01MA1002", day.addDays(-100),
         notPriced("D2001", 1100, day.addDays(-21), day.addDays(-100), 1100)},
        {"a sale after the transfer", "D2001", "KA01MA1002", day.addDays(1), afterTheTransfer},
        {"the date priced, no late fee", "E1001", "KA01MA1003", day, {}},
        {"fourteen days back, no late fee yet", "E1001", "KA01MA1003", day.addDays(-14),
         notPriced("E1001", 0, day, day.addDays(-14), 0)},
        {"fifteen days back, its late fee unpaid", "E1001", "KA01MA1003", day.addDays(-15), owesE1001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString told = refusal(c.receipt, c.vehicle, c.sold);
        if (c.told.isEmpty()) {
            EXPECT_EQ(told.toStdString(), "");
        } else {
            EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
        }
    }
    EXPECT_TRUE(
        refusal("E1001", "KA01MA1003", day.addDays(-15))
            .startsWith(QStringLiteral("Receipt E1001 priced the transfer's late fee on the sale date ") +
                        rt::formatDate(day)));

    // The officer's approval of an entry stored before: refused, nothing
    // changed, the case still waiting; a disapproval goes through.
    QStringList entry(19);
    entry[0] = "ASHOK HEGDE";
    entry[1] = "V HEGDE";
    entry[2] = "7 HILL ROAD";
    entry[4] = "BENGALURU";
    entry[5] = "560011";
    entry[11] = "2";
    entry[12] = rt::formatDate(day);
    entry[13] = rt::formatDate(day.addDays(-60));
    entry[15] = "SALE";
    entry[16] = "01-Jul-2018";
    entry[18] = "1";
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(ServiceWriter::enter("E1001", "KA01MA1003", 39, entry, gstrUserId, rt::formatDate(day), true),
              "success");
    ApprovalQueue::noteShownCase("E1001", 39);
    const QString owner = value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1003'").toString();
    const QString approved = clsRegistration().UpdateTransfer("E1001", "KA01MA1003", 39, entry, "ADMIN",
                                                              rt::formatDate(day), true, "Y", {}, false);
    EXPECT_TRUE(approved.contains(owesE1001)) << approved.toStdString();
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA1003'").toString(), owner);
    EXPECT_TRUE(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001' AND PUR_CD = 39").isNull());
    EXPECT_EQ(clsRegistration().UpdateTransfer("E1001", "KA01MA1003", 39, entry, "ADMIN", rt::formatDate(day),
                                               true, "N", "SALE DATE TO BE CHECKED", false),
              "VerifySuccess");

    // A fee taken before the counter kept its date is judged by the late fee
    // it paid; a vehicle of an owner who pays no fines owes none.
    gCnn.execute("DELETE FROM ACCOUNT_LATE_FEE WHERE RECP_NO = 'E1001'");
    EXPECT_EQ(refusal("E1001", "KA01MA1003", day.addDays(-14)).toStdString(), "");
    EXPECT_TRUE(
        refusal("E1001", "KA01MA1003", day.addDays(-15))
            .startsWith("Receipt E1001 holds no sale date its late fee was priced on (late fee paid Rs. 0)"));
    gCnn.execute("UPDATE OWNER SET OWNER_CD = 5 WHERE REGN_NO = 'KA01MA1003'");
    ASSERT_TRUE(CodeRules::kFineExemptOwner.names(5));
    EXPECT_EQ(refusal("E1001", "KA01MA1003", day.addDays(-60)).toStdString(), "");
}

// Another office's transfer fee is entered under its number as the clerk
// writes it (its "-" kept, its blanks and zeros as they come), waits for the
// officer once entered, and its entry is corrected to an earlier sale date
// once the counter took the rest of that date's late fee. A receipt of this
// office followed by "-" and a note is still that receipt.
TEST_F(OwnDetSaveTest, AnotherOfficesTransferIsEnteredAsWrittenAndCorrectedOnceTheRestIsPaid)
{
    const struct
    {
        const char *recorded;
        const char *typed;
    } cases[] = {
        {"HSN/7", "HSN 007"},
        {"HSN/7", "hsn-7"},
        {"HSN-7", "HSN-7"},
    };
    const QString vehicle = QStringLiteral("KA01MA1001");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        database.reset(); // a fresh demo office for each
        database = std::make_unique<TestDatabase>(true);
        gstrUserId = QStringLiteral("ADMIN");
        const QString typed = QLatin1String(c.typed);
        ASSERT_FALSE(TransferSaleDate::waiting(vehicle).has_value());
        ASSERT_EQ(recordHassansTransfer(vehicle, QLatin1String(c.recorded), today(-2), 300), "success");

        auto screen = enter(typed, TransferSaleDate::kTransfer);
        fillTransfer(*screen);
        save(*screen);
        EXPECT_TRUE(messages.texts().join('|').contains("UPDATED RECEIPT NO : " + typed))
            << messages.texts().join('|').toStdString();
        screen.reset();
        const std::optional<TransferSaleDate::PricedTransfer> waiting = TransferSaleDate::waiting(vehicle);
        ASSERT_TRUE(waiting.has_value()) << "entered, it waits for the officer";
        EXPECT_TRUE(waiting->entered);

        // Sold sixty days before: the counter takes the rest, the entry is corrected.
        const QDate sold = waiting->paidOn.addDays(-60);
        clsRegistrationFees::AccountPosting rest;
        rest.strVehNo = vehicle;
        rest.strRcptDt = today();
        rest.strUserName = QStringLiteral("CASHIER");
        rest.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        rest.lines.dblFines[0] = TransferSaleDate::owed(*waiting, sold);
        rest.strLateFeeFrom[0] = rt::formatDate(sold);
        ASSERT_GT(rest.lines.dblFines[0], 0);
        TestDatabase::openCounters(rest.strUserName);
        const QString restReceipt = clsRegistrationFees().updateAccount(rest);
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_FALSE(restReceipt.startsWith("Error")) << restReceipt.toStdString();
        auto correction = enter(typed, TransferSaleDate::kTransfer);
        fillTransfer(*correction);
        set(*correction, "txtTransfer(13)", rt::formatDate(sold));
        save(*correction);
        EXPECT_TRUE(messages.texts().join('|').contains("UPDATED RECEIPT NO : " + typed))
            << messages.texts().join('|').toStdString();
        EXPECT_TRUE(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = 39", {typed})
                        .toString()
                        .contains(rt::formatDate(sold)));
    }
    auto own = enter(QStringLiteral("E1001-KA01MA1003"), TransferSaleDate::kTransfer);
    EXPECT_EQ(own->cboRcptNo->currentText(), "E1001");
}

// This office's receipt that paid the rest of E1001's late fee is no
// transfer of its own: the entry sends the clerk to E1001. RTO HASSAN's
// transfer payment of another car, numbered there as that receipt is here,
// is entered under the number like any other office's payment.
TEST_F(OwnDetSaveTest, AnotherOfficesTransferNumberedLikeARestReceiptIsEnteredUnderIt)
{
    const QDate paid = value("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = 'E1001' AND PUR_CD = 39").toDate();
    ASSERT_EQ(paid, Main::serverDate());
    clsRegistrationFees::AccountPosting rest;
    rest.strVehNo = QStringLiteral("KA01MA1003");
    rest.strRcptDt = today();
    rest.strUserName = QStringLiteral("CASHIER");
    rest.strPayMode = QStringLiteral("C");
    rest.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
    rest.lines.dblFines[0] = 1100;
    rest.strLateFeeFrom[0] = rt::formatDate(paid.addDays(-60));
    rest.dblCashAmt = 1100;
    TestDatabase::openCounters(rest.strUserName);
    gstrUserId = rest.strUserName;
    const QString restReceipt = clsRegistrationFees().updateAccount(rest);
    ASSERT_FALSE(restReceipt.startsWith("Error")) << restReceipt.toStdString();
    const QString sentOn =
        QStringLiteral("Receipt %1 pays the rest of the late fee of the transfer of receipt "
                       "E1001: the transfer is entered under receipt E1001")
            .arg(restReceipt);
    gstrUserId = QStringLiteral("ADMIN");
    messages.clear();
    clerk();
    {
        frmOwnDet alone;
        alone.cboRcptNo->setEditText(restReceipt);
        EXPECT_FALSE(alone.cboRcptNo_Validate());
        EXPECT_EQ(alone.cboTransaction->count(), 0);
        EXPECT_EQ(messages.texts(), QStringList{sentOn});
    }

    ASSERT_EQ(recordHassansTransfer(QStringLiteral("KA01MA1001"), restReceipt, today(), 2200), "success");
    messages.clear();
    auto screen = enter(restReceipt, TransferSaleDate::kTransfer);
    EXPECT_EQ(screen->cboTransaction->count(), 1);
    EXPECT_TRUE(screen->cboTransaction->currentText().contains("KA01MA1001 of RTO HASSAN"))
        << screen->cboTransaction->currentText().toStdString();
    fillTransfer(*screen);
    save(*screen);
    EXPECT_TRUE(messages.texts().join('|').contains("UPDATED RECEIPT NO : " + restReceipt))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(
        value("SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 39", {restReceipt}).toString(),
        "KA01MA1001");
    EXPECT_TRUE(TransferSaleDate::waiting(QStringLiteral("KA01MA1001"))->entered);
}

// A backlog entry an earlier release left waiting holds its owner category
// as that release stored it, by its first letter ("G" for GEN): the
// officer's screen shows "G" as the entry holds it, his approval is refused
// naming the code no category holds, and the clerk, who finds "G" in the
// box of the entry opened again, chooses GEN: the officer then approves it.
TEST_F(OwnDetSaveTest, AWaitingBacklogEntryShowsACodeNoListHoldsAsStored)
{
    clerk(QStringLiteral("Owner Backlog"));
    const auto enterAsAutoRickshaw = [this](frmOwnDet &screen) {
        QComboBox *vhClass = screen.combo("cboVhClass");
        vhClass->setCurrentIndex(vhClass->findText("051", Qt::MatchEndsWith));
        for (const char *list : {"cboCatg", "cboBodyType", "cboTaxOpt"})
            if (QComboBox *box = screen.combo(QLatin1String(list)); box->currentIndex() < 0)
                box->setCurrentIndex(0);
        set(screen, "txtWheelbase", "2400");
    };
    {
        frmOwnDet screen;
        screen.txtRegNoPrefix->setText(QStringLiteral("KA01AB"));
        screen.txtRegNo->setText(QStringLiteral("4409"));
        ASSERT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        fillBacklogEntry(screen);
        enterAsAutoRickshaw(screen);
        QComboBox *category = screen.combo("cboOwnCategory");
        category->setCurrentIndex(category->findText(QStringLiteral("GEN"), Qt::MatchStartsWith));
        save(screen);
        ASSERT_TRUE(shown(QStringLiteral("Registration No : KA01AB4409 Updated.")))
            << messages.texts().join('|').toStdString();
    }
    const QString entry = "SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409' AND PUR_CD = 999";
    ASSERT_EQ(value(entry).toString().count("GEN"), 1);
    // As the earlier release stored it.
    database->exec("UPDATE TEMP_APROVE SET DESP = REPLACE(DESP, 'GEN', 'G') WHERE RECP_NO = 'KA01AB4409' AND "
                   "PUR_CD = 999");
    const auto officerApproves = [this](QString *shownCategory) {
        messages.clear();
        auto list = officer("B", [shownCategory](frmOwnDet &screen) {
            *shownCategory = screen.combo("cboOwnCategory")->currentText();
            approve(screen);
        });
        list->callRefresh();
        ASSERT_EQ(list->lstPendingcases->topLevelItemCount(), 1);
        list->lstPendingcases->setCurrentItem(list->lstPendingcases->topLevelItem(0));
        list->lstPendingcases_DblClick();
    };
    QString category;
    officerApproves(&category);
    EXPECT_EQ(category, "G");
    const QString told = messages.texts().join('|');
    for (const char *named : {"OWCATG holds no code G", "Backlog"})
        EXPECT_TRUE(told.contains(QLatin1String(named))) << named << ": " << told.toStdString();
    EXPECT_FALSE(told.contains("was changed after this case was opened")) << told.toStdString();
    EXPECT_FALSE(told.contains("Do you want to Save")) << told.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toInt(), 0);

    // The clerk's road: the entry opened again shows "G", and GEN chosen is saved.
    gblnApprovalMode = false;
    clerk(QStringLiteral("Owner Backlog"));
    {
        frmOwnDet again;
        again.txtRegNoPrefix->setText(QStringLiteral("KA01AB"));
        again.txtRegNo->setText(QStringLiteral("4409"));
        messages.clear();
        ASSERT_TRUE(again.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        QComboBox *box = again.combo("cboOwnCategory");
        EXPECT_EQ(box->currentText(), "G");
        box->setCurrentIndex(box->findText(QStringLiteral("GEN"), Qt::MatchStartsWith));
        save(again);
        ASSERT_TRUE(shown(QStringLiteral("Registration No : KA01AB4409 Updated.")))
            << messages.texts().join('|').toStdString();
    }
    officerApproves(&category);
    EXPECT_TRUE(category.startsWith("GEN")) << category.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01AB4409'").toInt(), 1)
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(value("SELECT OWNER_CTG FROM COMVEH WHERE REGN_NO = 'KA01AB4409'").toString(), "GEN");
}
