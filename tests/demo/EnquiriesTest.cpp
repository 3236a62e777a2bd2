// The enquiries: the history of KA01HS4301 under "Change Registration
// Data"; the dynamic query and the date-wise report status on the cars
// KA01MB2001 to KA01MB2003; the status of receipt 4701, its disposal and the
// advance search for its car by owner.
#include "DemoRoad.h"

#include "roadtax/forms/frmRoadTax.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionViewItem>

namespace {

// The rows of a list, each its cells joined by '|'.
QStringList rows(const QTreeWidget *list)
{
    QStringList lines;
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace

TEST_F(DemoRoad, TheHistoryOfARegisteredCarShowsUnderChangeRegistrationData)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    // Each kind of history the list offers, as the screen lists it.
    QMap<QString, QStringList> shownRows;
    QString taxLine;
    EXPECT_EQ(work(QStringLiteral("mnuChgRegData"),
                   [&](QWidget *screen) {
                       type(screen, "txtRegNoPrefix", "KA01HS");
                       type(screen, "txtRegNo", "4301");
                       EXPECT_EQ(child<QLineEdit>(screen, "txtOName")->text(), "HEMA SRINIVAS");
                       openTab(screen, "History");
                       auto *kinds = child<QComboBox>(screen, "CboHistory");
                       taxLine = kinds->itemText(0);
                       for (const char *kind :
                            {"History of Paid Road Tax", "History of Paid Fees",
                             "History of Change of Address", "History of Hypothecation of Vehicle",
                             "History of Insurance of Vehicle", "History of Black List"}) {
                           pick(kinds, QLatin1String(kind));
                           shownRows[QLatin1String(kind)] =
                               rows(child<QTreeWidget>(screen, "HistoryListView"));
                       }
                   }),
              QStringList{"frmOwnDet"});
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
    EXPECT_EQ(taxLine, "Tax is Cleared Up To : (Paid Life Time)");
    // A yearly, a half-yearly (its code shown) and a life-time tax, each
    // paid in time.
    EXPECT_EQ(shownRows["History of Paid Road Tax"],
              (QStringList{"1|01-Apr-2015|31-Mar-2016 (Yearly)|58|T4301|02-Apr-2015|Rs.1200/-|",
                           "2|01-Apr-2016|30-Sep-2016 (H)|58|T4302|05-Apr-2016|Rs.600/-|",
                           "3|01-Oct-2016|Life Time|58|T4303|01-Oct-2016|Rs.13952/-|"}));
    // Its services' fees; every receipt of the fee and the tax counters also
    // carries the service fee.
    QStringList fees;
    qsizetype serviceFees = 0;
    for (const QString &row : shownRows["History of Paid Fees"]) {
        if (row.contains(QLatin1String("|SERVICE FEE|")))
            ++serviceFees;
        else
            fees << row;
    }
    EXPECT_EQ(serviceFees, 6);
    ASSERT_EQ(fees.size(), 3) << fees.join('\n').toStdString();
    EXPECT_TRUE(fees[0].endsWith("|R4301|01-Apr-2015|Rs.600/-|")) << fees[0].toStdString();
    EXPECT_TRUE(fees[1].endsWith("|R4303|10-Apr-2017|Rs.500/-|")) << fees[1].toStdString();
    EXPECT_TRUE(fees[2].endsWith("|R4302|01-Jun-2018|Rs.200/-|Rs.100/-")) << fees[2].toStdString();
    EXPECT_EQ(shownRows["History of Change of Address"],
              QStringList{"1|01-Apr-2015|01-Jun-2018|3 OLD MARKET, HALL ROAD, MYSURU - 570001|R4302"});
    EXPECT_EQ(
        shownRows["History of Hypothecation of Vehicle"],
        QStringList{"1|LA: Lease Agreement|DEMO LEASING|MG ROAD, BENGALURU, 560001|01-Apr-2015|31-Mar-2017|"
                    "10-Apr-2017|R4303"});
    const QStringList insurance = shownRows["History of Insurance of Vehicle"];
    ASSERT_EQ(insurance.size(), 1);
    EXPECT_TRUE(insurance[0].startsWith("1|NI")) << insurance[0].toStdString();
    EXPECT_TRUE(insurance[0].endsWith("|01-Apr-2015|31-Mar-2016|CN4301")) << insurance[0].toStdString();
    // The car's own complaint, dealt with; another car's is not listed.
    EXPECT_EQ(shownRows["History of Black List"],
              QStringList{"1|TAX DUES OF 2016|01-May-2016|ADMIN|DUES PAID|01-Oct-2016|ADMIN"});
}

TEST_F(DemoRoad, TheReportsFindTheCarsRegisteredThisMonthAndTheirApprovals)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const QDate from = made.addDays(-40);
    // The dynamic query: cars with audio registered from forty days ago to
    // yesterday, in detail and counted per class (a car inspected today,
    // whose fees wait, bears today's date too).
    EXPECT_EQ(work(QStringLiteral("mnuDynamicQuery"),
                   [&](QWidget *screen) {
                       type(screen, "mskFromDate", from.toString("ddMMyyyy"));
                       EXPECT_EQ(child<QLineEdit>(screen, "mskFromDate")->text(), rt::formatDate(from));
                       type(screen, "mskTodate", made.addDays(-1).toString("ddMMyyyy"));
                       tick(screen, "chkAudio");
                       click(screen, "cmdOK");
                       click(screen, "cmdClasswise");
                   }),
              QStringList{"frmDynamicRep"});
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
    const QString detail = printed(QStringLiteral("drptFitnessReport"));
    for (const char *car : {"KA01MB2001", "KA01MB2002", "KA01MB2003"})
        EXPECT_TRUE(detail.contains(QLatin1String(car))) << car << printedReports().join(',').toStdString();
    for (const char *owner : {"ANITA D'SOUZA", "GANESH TRAVELS", "RAJU LOGISTICS"})
        EXPECT_TRUE(detail.contains(QLatin1String(owner))) << owner;
    // Only those three: the cars without audio registered meanwhile are not listed.
    EXPECT_FALSE(detail.contains(QStringLiteral("KA01AB4401"))) << detail.toStdString();
    const QString perClass = printed(QStringLiteral("drptDynaClsWise"));
    for (const char *vehicleClass : {"MOTOR CAR", "STAGE CARRIAGE", "GOODS CARRIER (HEAVY)"})
        EXPECT_TRUE(perClass.simplified().contains(QLatin1String(vehicleClass) + QStringLiteral(" 1 ")))
            << vehicleClass;
    for (const QString &report : {detail, perClass})
        EXPECT_TRUE(report.simplified().contains(QStringLiteral("Found : 3 "))) << report.toStdString();

    // The date-wise report status: the approvals of their registrations and
    // of the fitness of KA01MB2002, by the user who decided them.
    QStringList approvals, fitness;
    EXPECT_EQ(work(QStringLiteral("mnuDwrs"),
                   [&](QWidget *screen) {
                       type(screen, "mskStDt", from.toString("ddMMyyyy"));
                       type(screen, "mskEndDt", made.addDays(-4).toString("ddMMyyyy"));
                       auto *list = child<QTreeWidget>(screen, "lvwShowReport");
                       click(screen, "Command1");
                       approvals = rows(list);
                       click(screen, "Command2");
                       fitness = rows(list);
                   }),
              QStringList{"frmDateWiseReportShow"});
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
    EXPECT_EQ(approvals, QStringList{"1|OFFICER|Demo Officer|3"});
    EXPECT_EQ(fitness, QStringList{"1|OFFICER|Demo Officer|1"});
}

TEST_F(DemoRoad, AReceiptsStatusShowsItsTransactionsAndItsDraftAndItIsDisposedOf)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    QString header;
    QStringList status, drafts, taxStatus;
    EXPECT_EQ(work(QStringLiteral("mnuRcptStatus"),
                   [&](QWidget *screen) {
                       EXPECT_FALSE(child<QPushButton>(screen, "cmdReject")->isVisible());
                       type(screen, "txtRcptNo", "4701");
                       header = child<QLabel>(screen, "lblRegnNo")->text();
                       status = rows(child<QTreeWidget>(screen, "lstRcptStatus"));
                       drafts = rows(child<QTreeWidget>(screen, "lstChallanStatus"));
                       type(screen, "txtRcptNo", "4702");
                       taxStatus = rows(child<QTreeWidget>(screen, "lstRcptStatus"));
                   }),
              QStringList{"frmTR_ReceiptStatus"});
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
    const QString paid = rt::formatDate(made.addDays(-3));
    EXPECT_EQ(header, "Registration No: KA01MB4701       Receipt Date:" + paid + "       Cashier: CASHIER");
    ASSERT_GE(status.size(), 3) << status.join('\n').toStdString();
    // The new registration entered by the clerk and approved by the officer;
    // the hypothecation paid with it not yet entered, so the card waits.
    EXPECT_TRUE(status[0].startsWith("1.|NEW REGISTRATION|600|0|- Data Entered by CLERK on "))
        << status[0].toStdString();
    EXPECT_TRUE(status[1].startsWith("||||- Approved by OFFICER")) << status[1].toStdString();
    EXPECT_TRUE(status[2].startsWith("2.|")) << status[2].toStdString();
    EXPECT_TRUE(status[2].endsWith("|500|0|")) << status[2].toStdString();
    EXPECT_TRUE(status.contains("3.|SERVICE FEE|50|0|")) << status.join('\n').toStdString();
    EXPECT_TRUE(status.contains("|    TOTAL|Rs. 1150/-|Rs. 0/-|")) << status.join('\n').toStdString();
    EXPECT_EQ(drafts, QStringList{"1.|DD474701|STATE BANK OF INDIA|LAKE ROAD|1150|PENDING"});
    // The tax receipt: the service fee and the life-time tax, as stored.
    const qint64 lifeTimeTax = number("SELECT TAX_AMT FROM RD_TAX WHERE RECP_NO = '4702' AND PUR_CD = 58");
    EXPECT_GT(lifeTimeTax, 0);
    EXPECT_TRUE(
        taxStatus.contains("2.|ROAD TAX (" + paid + " To Life Time)|" + QString::number(lifeTimeTax) + "|0|"))
        << taxStatus.join('\n').toStdString();
    logOff();

    // The administrator hands the hypothecation over for disposal.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    QStringList disposable, kept, after;
    messages.answer(ui::Answer::Yes); // sure to dispose of it
    EXPECT_EQ(work(QStringLiteral("mnuDisposeRcpt"),
                   {[&](QWidget *screen) {
                        EXPECT_EQ(screen->windowTitle(), "DISPOSE/REJECT RECEIPT");
                        type(screen, "txtRcptNo", "4701");
                        click(screen, "cmdReject");
                        // Back on the status screen once the dispose form is
                        // gone, the number again shows the receipt as it is now.
                        QApplication::setActiveWindow(screen);
                        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
                        type(screen, "txtRcptNo", "4701");
                        after = rows(child<QTreeWidget>(screen, "lstRcptStatus"));
                    },
                    [&](QWidget *dispose) {
                        auto *list = child<QTreeWidget>(dispose, "lstRcptReject");
                        disposable = rows(list);
                        kept = rows(child<QTreeWidget>(dispose, "lstRcptNotReject"));
                        tickRow(list, 0);
                        auto *reason = child<QPlainTextEdit>(dispose, "txtRejectReason");
                        QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                        QTest::keyClicks(reason, "LOAN NOT TAKEN");
                        click(dispose, "cmdReject");
                    }}),
              (QStringList{"frmTR_ReceiptStatus", "frmADM_DisposeReceipt"}));
    EXPECT_EQ(shown(),
              "Are you sure to Disposed off / Reject the selected Transactions.\n\nAfter Rejection you "
              "can not use this Receipt For These Transactions.|Successfully Disposed Off / Rejected the "
              "Selected Transactions");
    ASSERT_EQ(disposable.size(), 1) << disposable.join('\n').toStdString();
    EXPECT_TRUE(disposable[0].endsWith("|500|0||50")) << disposable[0].toStdString();
    // The road tax of the car went with its own receipt, not this one; the
    // receipt's service fee is kept.
    EXPECT_EQ(kept, QStringList{"|SERVICE FEE|50|0||99"});
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY || ' ' || REASON_VERIFY FROM VERIFY_DTLS "
                    "WHERE RCPT_NO = '4701' AND PUR_CD = 50")
                  .toString(),
              "R ADMIN LOAN NOT TAKEN");
    EXPECT_EQ(value("SELECT VERIFIED_ON FROM VERIFY_DTLS WHERE RCPT_NO = '4701' AND PUR_CD = 50").toDate(),
              made);
    EXPECT_EQ(number("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = '4701' AND PUR_CD = 50"), 1);
    // The registration stays approved, its money booked.
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = '4701' AND PUR_CD = 19").toString(),
        "Y");
    EXPECT_EQ(number("SELECT SUM(FEES) FROM ACCOUNT WHERE RECP_NO = '4701'"), 1150);
    EXPECT_TRUE(after.contains("2.|" + disposable[0].section('|', 1, 1) +
                               "|500|0|- Rejected / Disposed Off by "
                               "ADMIN on " +
                               rt::formatDate(made)))
        << after.join('\n').toStdString();

    // The advance search finds the car by its owner.
    messages.clear();
    QStringList found;
    EXPECT_EQ(work(QStringLiteral("mnuAdvSearch"),
                   [&](QWidget *screen) {
                       type(screen, "txtOName", "MEERA IYER");
                       click(screen, "cmdSearch");
                       found = rows(child<QTreeWidget>(screen, "lstSearchCases"));
                   }),
              QStringList{"frmREGN_Search"});
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].startsWith("1.|KA01MB4701|" + rt::formatDate(made.addDays(-2)) +
                                    "|MEERA IYER|MA3DEMO4701|"
                                    "EN4701|"))
        << found[0].toStdString();
}

namespace {

// The goods carrier's tax in arrears paid at the office in Mysore, recorded
// at the tax counter by the user logged in under the office's name and the
// number as typed.
class ReceiptStatusInForce : public DemoRoad
{
protected:
    void recordCarrierTaxPaidElsewhere(const QString &office, const QString &typed)
    {
        recordTaxPaidElsewhere(QStringLiteral("KA01TX"), QStringLiteral("2002"), office, typed, made.addDays(-1));
    }
    // The receipt status of a number as typed: its header and its rows, and
    // whether its list of lines scrolls across.
    struct Shown
    {
        QString header;
        QStringList lines;
        int across = -1;
        bool acrossVisible = true;
        bool statusWrapped = false;
    };
    Shown statusOf(const QString &typed)
    {
        Shown s;
        EXPECT_EQ(work(QStringLiteral("mnuRcptStatus"),
                       [&](QWidget *screen) {
                           type(screen, "txtRcptNo", typed);
                           s.header = child<QLabel>(screen, "lblRegnNo")->text();
                           auto *list = child<QTreeWidget>(screen, "lstRcptStatus");
                           s.lines = rows(list);
                           QApplication::processEvents();
                           s.across = list->horizontalScrollBar()->maximum();
                           s.acrossVisible = list->horizontalScrollBar()->isVisible();
                           const int status = list->columnCount() - 1;
                           for (int i = 0; i < list->topLevelItemCount(); ++i)
                               s.statusWrapped = s.statusWrapped || list->fontMetrics().horizontalAdvance(
                                                                        list->topLevelItem(i)->text(status)) >
                                                                        list->header()->sectionSize(status);
                       }),
                  QStringList{"frmTR_ReceiptStatus"});
        return s;
    }
};

} // namespace

// Another office's receipt recorded, cancelled, and recorded again under the
// same number otherwise spelled: typed as that office gave it, the status
// shows the payment in force and names the cancelled one beside it, as the
// cancellation screen reads the number; a cancelled line's status wraps
// within the list, which never scrolls across.
TEST_F(ReceiptStatusInForce, ANumberTypedShowsThePaymentInForceAndNamesTheCancelledOne)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    recordCarrierTaxPaidElsewhere(QStringLiteral("RTO MYSORE"), QStringLiteral("MYS/77"));
    logOff();
    ASSERT_EQ(number("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'MYS/77/O'"), 1) << shown().toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // sure to cancel it
    EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                     [](QWidget *screen) {
                         type(screen, "txtRcptNo", "MYS/77");
                         auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                         QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                         QTest::keyClicks(reason, "RECORDED FOR THE WRONG OFFICE NAME");
                         click(screen, "cmdCancel");
                     }),
              QStringList{"frmCanRcpt"});
    logOff();
    ASSERT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT_CANCEL WHERE RECP_NO = 'MYS/77/O'"), 1)
        << shown().toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    // The box takes the number in capitals, as it does when typed.
    recordCarrierTaxPaidElsewhere(QStringLiteral("R.T.O. Mysore"), QStringLiteral("MYS 077"));
    logOff();
    const QString inForce =
        value("SELECT RECP_NO FROM OTH_OFF_PAYMENT WHERE VEH_NO = 'KA01TX2002' AND PUR_CD = 58").toString();
    ASSERT_EQ(inForce, "MYS 077/OB") << shown().toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const Shown typed = statusOf(QStringLiteral("MYS/77"));
    EXPECT_TRUE(typed.header.startsWith("Registration No: KA01TX2002")) << typed.header.toStdString();
    EXPECT_TRUE(typed.header.contains("Paid at: R.T.O. Mysore")) << typed.header.toStdString();
    EXPECT_FALSE(typed.header.contains("Receipt Cancelled")) << typed.header.toStdString();
    EXPECT_EQ(typed.header.split('\n').mid(1),
              QStringList{"Receipt No MYS/77 of RTO MYSORE is recorded here as MYS/77/O (cancelled): type "
                          "MYS/77/O to see it."});
    ASSERT_FALSE(typed.lines.isEmpty());
    EXPECT_TRUE(typed.lines[0].startsWith("1.|ROAD TAX (")) << typed.lines.join('\n').toStdString();
    EXPECT_FALSE(typed.lines.join('\n').contains("Cancelled")) << typed.lines.join('\n').toStdString();

    // The cancelled payment, under the key the aside names.
    const Shown gone = statusOf(QStringLiteral("MYS/77/O"));
    EXPECT_TRUE(gone.header.contains("Receipt Cancelled")) << gone.header.toStdString();
    EXPECT_TRUE(gone.lines.join('\n').contains("- Cancelled by OFFICER on " + rt::formatDate(made) +
                                               ", Reason: RECORDED FOR THE WRONG OFFICE NAME"))
        << gone.lines.join('\n').toStdString();
    EXPECT_TRUE(gone.statusWrapped);
    EXPECT_EQ(gone.across, 0);
    EXPECT_FALSE(gone.acrossVisible);
}
