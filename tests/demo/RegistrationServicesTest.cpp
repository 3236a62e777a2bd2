// "Registration services and their approval": the clerk enters the
// transfer (E4401) and the change of address (E4402) of KA01AB4401, the
// addition (E4403) and the termination (E4404) of a hypothecation of
// KA01AB4402; the officer decides each from the approval list, and the
// register shows what each changed.
#include "CounterFees.h"
#include "DemoRoad.h"

#include "register/fees/clsRegistrationFees.h"

class RegistrationServices : public DemoRoad
{
protected:
    // The clerk's entry of one receipt: its transaction is the only one
    // paid on it, so the screen chooses it.
    void enter(const QString &receipt, const std::function<void(QWidget *)> &fill)
    {
        messages.clear();
        EXPECT_EQ(work(QStringLiteral("mnuOwnDetails"),
                       [&](QWidget *screen) {
                           typeIn(screen, "cboRcptNo", receipt);
                           fill(screen);
                           click(screen, "cmdSave");
                       }),
                  QStringList{"frmOwnDet"});
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + receipt))
            << shown().toStdString();
    }
    // The officer approves a receipt typed into the approval list.
    void approve(const QString &receipt)
    {
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [](QWidget *screen) {
                                                  click(screen, "optVerified");
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        EXPECT_TRUE(shown().contains(QStringLiteral("VERIFY RECEIPT NO : ") + receipt))
            << shown().toStdString();
        EXPECT_EQ(
            value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt})
                .toString(),
            "Y OFFICER");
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
        typeDate(s, "txtTransfer(13)", made.addDays(-1));
        type(s, "txtTransfer(15)", "SOLD");
    });
    enter(QStringLiteral("E4402"), [](QWidget *s) {
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s, {{"txtChgAdd(0)", "14 LAKE ROAD"},
                    {"txtChgAdd(1)", "DEMO NAGAR"},
                    {"txtChgAdd(2)", "MYSURU"},
                    {"txtChgAdd(3)", "570001"}});
    });
    enter(QStringLiteral("E4403"), [&](QWidget *s) {
        openTab(s, QStringLiteral("Hypothecation"));
        click(s, "cmdAddHP");
        pick(s, "cboHPType", "HT");
        typeAll(s, {{"txtHP(0)", "CANARA BANK"},
                    {"txtHP(1)", "MG ROAD BRANCH"},
                    {"txtHP(2)", "BENGALURU"},
                    {"txtHP(3)", "560001"}});
        typeDate(s, "txtHP(4)", made.addDays(-12));
        click(s, "cmdHP");
    });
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
    approve(QStringLiteral("E4401"));
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY || ', ' || OWNER_SR FROM OWNER "
                    "WHERE REGN_NO = 'KA01AB4401'")
                  .toString(),
              "MOHAN RAO, 3 PARK ROAD, BENGALURU, 2");
    EXPECT_EQ(value("SELECT O_NAME FROM P_OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "LATHA NAIK");
    approve(QStringLiteral("E4402"));
    EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY || ', ' || PINCODE FROM OWNER "
                    "WHERE REGN_NO = 'KA01AB4401'")
                  .toString(),
              "MOHAN RAO, 14 LAKE ROAD, MYSURU, 570001");
    EXPECT_EQ(value("SELECT ADD1 || ', ' || CITY FROM ADD_HIST WHERE REGN_NO = 'KA01AB4401'").toString(),
              "3 PARK ROAD, BENGALURU");
    approve(QStringLiteral("E4403"));
    EXPECT_EQ(value("SELECT HP_TYPE || ', ' || FNCR_NM || ', ' || FN_AD1 || ', ' || FN_AD2 || ', ' || FN_AD3 "
                    "|| ', ' || H_FRDT FROM HYPTH WHERE H_REG_NO = 'KA01AB4402' AND RCPT_NO = 'E4403'")
                  .toString(),
              "HT, CANARA BANK, MG ROAD BRANCH, BENGALURU, 560001, " +
                  made.addDays(-12).toString(Qt::ISODate));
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

// A car due for renewal: KA01MA1004, registered fifteen years ago, its
// registration valid to a day within the month. The cashier takes its
// renewal fee at "Fee - Registered Vehicles" (a car whose registration runs
// for years yet is refused it), the clerk enters the renewal with the
// inspection it rests on, and the officer approves it.
TEST_F(RegistrationServices, ACarDueForRenewalIsRenewedFromItsFeeToItsApproval)
{
    const QDate validUpto = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toDate();
    ASSERT_TRUE(validUpto > made && validUpto <= made.addDays(30)) << validUpto.toString().toStdString();
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));

    // Not yet due: the counter refuses the renewal of KA01MA1001.
    messages.clear();
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", QStringLiteral("KA01MA"));
        type(screen, "txtVehNONum", QStringLiteral("1001"));
        EXPECT_FALSE(pick(fee->cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION")));
    });
    EXPECT_TRUE(shown().contains(QStringLiteral(", Vehicle is not due for Renewal of Registration.")))
        << shown().toStdString();

    messages.clear();
    qint64 shownTotal = 0;
    const QString receipt = payForVehicle(
        QStringLiteral("KA01MA"), QStringLiteral("1004"),
        [&](frmFee2 &fee) {
            EXPECT_EQ(fee.txtFitnessValidity->text(), rt::formatDate(validUpto));
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION")))
                << shown().toStdString();
            EXPECT_EQ(fee.txtFine1[0]->text().toLongLong(), 0) << "not run out yet: no late fee";
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'KA01MA1004'",
                     {receipt}),
              shownTotal);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(receipt, [&](QWidget *s) {
        openTab(s, QStringLiteral("Renewal of Registration"));
        typeDate(s, "txtRenewal(2)", made.addDays(-1));
        type(s, "txtRenewal(1)", "S KUMAR");
    });
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    EXPECT_EQ(value("SELECT INSPECTED_BY || ', ' || INSPECTED_DT FROM PVT_RE_REGN WHERE RECP_NO = ? AND "
                    "REGN_NO = 'KA01MA1004'",
                    {receipt})
                  .toString(),
              "S KUMAR, " + made.addDays(-1).toString(Qt::ISODate));
    // Its tax is paid for life, so the renewal runs the approval's own
    // thirty days, past the day.
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MA1004'").toDate(), made.addDays(30));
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
            EXPECT_TRUE(shown().contains(QStringLiteral(" Insurance expired "))) << shown().toStdString();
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
        openTab(s, QStringLiteral("History/New Insurance Detail"));
        // An insurer, not the "no insurance" the panel reads from the code "NA".
        pick(s, "cboInsuranceCmpny(1)", "NW: NEW INDIA");
        pick(s, "cboInsuranceType(1)", "2");
        typeDate(s, "txtInsuranceFrom(1)", made);
        typeDate(s, "txtInsuranceDtUpto(1)", made.addDays(364));
        type(s, "txtCoverNoteNo(1)", "CN1005C");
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
