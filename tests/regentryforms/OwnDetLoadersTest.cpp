/*
 * Drives the registration entry screen against the demo database and reads back its boxes, lists,
 * tabs and messages. A test sets the screen mode, inserts the rows its case needs, then opens a
 * vehicle number or a receipt, because the screen reads those rows at that moment.
 * OwnDetLoadersTest holds the shared globals and reading helpers; the fixtures derived from it add
 * ways to pick a history kind, pick a transaction or run a list of field rules. Screen mode and
 * approval mode are globals that a test may change midway, and the open screen then follows the
 * new value.
 */
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/fees/TransferSaleDate.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The demo office; the loaders of the registration entry screen.
class OwnDetLoadersTest : public ::testing::Test
{
protected:
    // These globals are what a login and a menu choice would leave behind. The purpose list begins
    // and ends with a comma, so its first and last codes also stand between two commas. Tests that
    // need another mode overwrite gstrScreenMode after this.
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrUserId = QStringLiteral("ADMIN");
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gblnApprovalMode = false;
        gstrScreenMode = QStringLiteral("New Owner");
        gstrPurCdList = QStringLiteral(",1,19,20,39,49,50,51,54,55,74,88,");
    }
    // Globals outlive a test, so the mode, user and purpose list are emptied here. State and
    // office keep their values, as SetUp writes them again.
    void TearDown() override
    {
        gstrUserId.clear();
        gstrScreenMode.clear();
        gstrPurCdList.clear();
        gblnApprovalMode = false;
        database.reset();
    }
    void exec(const QString &sql, const QVariantList &values = {}) { database->exec(sql, values); }
    // Puts the two halves of a registration number in their boxes and calls the check that runs
    // when the number box is left. That check loads the vehicle, so true means it was accepted.
    static bool openNumber(frmOwnDet &screen, const QString &series, const QString &number)
    {
        screen.txtRegNoPrefix->setText(series);
        screen.txtRegNo->setText(number);
        return screen.txtRegNo_Validate();
    }
    // The name is the box's whole object name, index included, such as "txtTransfer(11)". The
    // result of the look-up is used at once, so the box must exist.
    static QString text(const frmOwnDet &screen, const char *name)
    {
        return screen.box(QLatin1String(name))->text();
    }
    // The row must exist, since the item is used without a check. Callers assert the row count
    // first.
    static QStringList row(const QTreeWidget *list, int index)
    {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(index)->text(c);
        return cells;
    }

    std::unique_ptr<TestDatabase> database;
    ui::ScriptedMessages messages;
};

// A backlog entry as the save stores it: 136 fields, the hypothecation
// items with their count, then the trailer items with theirs.
QString backlogText(const QMap<int, QString> &values, const QStringList &hypothecations,
                    const QStringList &trailers)
{
    // Keys must lie in 0 to 135. Positions without a value stay empty but keep their separator, so
    // later fields do not move.
    QStringList fields(136);
    for (auto it = values.begin(); it != values.end(); ++it)
        fields[it.key()] = it.value();
    // The trailer count has no fixed place. With two hypothecations it stands at 136 + 1 + 2 =
    // 139, and with none at 137.
    fields << QString::number(hypothecations.size()) << hypothecations << QString::number(trailers.size())
           << trailers;
    return fields.join(QStringLiteral("#@#"));
}

TEST_F(OwnDetLoadersTest, APendingBacklogEntryComesBackAsItWasStored)
{
    gstrScreenMode = QStringLiteral("Owner Backlog");
    // Twelve parts, with the empty seventh and eighth kept so that the weights after them stay in
    // place.
    const QString trailer =
        QStringList{"2000", "9000", "FLT", "MA3DEMO4302", "8", "8", "", "", "3000", "6000", "0", "0"}.join(
            QStringLiteral("><"));
    // The values are picked to pass through a conversion or sit near the end of the fixed fields:
    // 18 holds a zero, 37 a code shown in two boxes, 46 and 47 the Y and N of two check boxes, and
    // 61 to 65 the report office, contact details and registration date. The second hypothecation
    // has a type the list does not know.
    const QString stored = backlogText({{0, "BACKLOG OWNER 4301"},
                                        {2, "7 OLD ROAD"},
                                        {18, "0"},
                                        {23, "MA3DEMO4301"},
                                        {32, "L"},
                                        {37, "AB1234"},
                                        {46, "Y"},
                                        {47, "N"},
                                        {61, "OTHERS"},
                                        {62, "9845043010"},
                                        {63, "owner4301@example.in"},
                                        {64, "0802243010"},
                                        {65, "01-Jan-2001"}},
                                       {"HP><CANARA BANK><MG ROAD><BENGALURU><560001><01-Feb-2001><CH4301",
                                        "XX><OTHER FINANCE><><MYSURU><><01-Mar-2001><"},
                                       {trailer});
    // A backlog entry has no receipt of its own: the registration number stands in the receipt
    // column, under purpose 999.
    exec(QStringLiteral("INSERT INTO TEMP_APROVE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, DESP) VALUES "
                        "('KA', 1, 'KA01AB4301', 999, ?)"),
         {stored});
    // This refusal supplies the reason shown further down. In the next test there is no such row,
    // and the verify frame stays hidden.
    exec(QStringLiteral(
        "INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, "
        "REASON_VERIFY) VALUES ('KA', 1, 'KA01AB4301', 'KA01AB4301', 999, 'N', 'Wrong chassis')"));

    frmOwnDet screen;
    EXPECT_TRUE(openNumber(screen, QStringLiteral("KA01AB"), QStringLiteral("4301")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(text(screen, "txtOName"), "BACKLOG OWNER 4301");
    EXPECT_EQ(text(screen, "txtAdd1"), "7 OLD ROAD");
    EXPECT_EQ(text(screen, "txtSeatCap"), ""); // a number of none, as the register keeps it
    EXPECT_EQ(text(screen, "txtChasisNo"), "MA3DEMO4301");
    EXPECT_TRUE(screen.combo("cboTaxOpt")->currentText().startsWith('L'));
    // The stored code AB1234 is divided after its second character, the letters to the first box
    // and the digits to the second.
    EXPECT_EQ(text(screen, "txtLaserCode1"), "AB");
    EXPECT_EQ(text(screen, "txtlaserCode2"), "1234");
    EXPECT_TRUE(screen.findChild<QCheckBox *>("chkAC")->isChecked());
    EXPECT_FALSE(screen.findChild<QCheckBox *>("chkAudio")->isChecked());
    EXPECT_EQ(text(screen, "txtRegDt"), "01-Jan-2001");
    // The report office and contact details are restored, not lost.
    EXPECT_EQ(screen.combo("cboReportRTO")->currentText(), "OTHERS");
    EXPECT_EQ(text(screen, "txtMobileNo"), "9845043010");
    EXPECT_EQ(text(screen, "txtEmail"), "owner4301@example.in");
    EXPECT_EQ(text(screen, "txtTelephno"), "0802243010");

    ASSERT_EQ(screen.ListViewHP->topLevelItemCount(), 2);
    // The row number comes first, so stored part n is in column n + 1. The type code is widened to
    // its full description. Column 7 stays empty although the stored item ends in CH4301.
    EXPECT_EQ(row(screen.ListViewHP, 0).mid(0, 8),
              (QStringList{"1", "HP: Hire Purchase", "CANARA BANK", "MG ROAD", "BENGALURU", "560001",
                           "01-Feb-2001", ""}));
    EXPECT_EQ(screen.ListViewHP->topLevelItem(1)->text(1), "XX"); // an unknown type stays as stored
    // The trailer count is read after the two items.
    ASSERT_EQ(screen.TrailerListView->topLevelItemCount(), 1);
    EXPECT_EQ(row(screen.TrailerListView, 0).mid(0, 5),
              (QStringList{"1", "2000", "9000", "FLT", "MA3DEMO4302"}));

    EXPECT_EQ(screen.txtReason->text(), "Wrong chassis");
    EXPECT_FALSE(screen.fmVerify->isHidden());
    EXPECT_TRUE(screen.SSTab1->isTabVisible(11));
}

// Both texts lack something the loader could trip over: one has no hypothecations between its two
// counts, the other ends before the counts begin. In both cases the number must still open.
TEST_F(OwnDetLoadersTest, ABacklogTextCutShortOrWithoutItemsLoadsWhatItHas)
{
    gstrScreenMode = QStringLiteral("Owner Backlog");
    struct Case
    {
        QString number;
        QString text;
        int hypothecations;
        int trailers;
    };
    const QList<Case> cases{
        // No items: the trailer count stands right after the zero.
        {"4302", backlogText({{0, "NO ITEMS"}, {37, ""}}, {}, {"1><2><3><4><5><6><7><8><9><10><11><12"}), 0,
         1},
        // An older, shorter text with a count beyond its fields.
        {"4303", QStringLiteral("SHORT OWNER#@#FATHER"), 0, 0},
    };
    // A new screen for each case, so nothing loaded by the first can pass for a result of the
    // second.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        exec(QStringLiteral("INSERT INTO TEMP_APROVE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, DESP) VALUES "
                            "('KA', 1, ?, 999, ?)"),
             {QStringLiteral("KA01AB") + c.number, c.text});
        frmOwnDet screen;
        EXPECT_TRUE(openNumber(screen, QStringLiteral("KA01AB"), c.number));
        EXPECT_EQ(screen.ListViewHP->topLevelItemCount(), c.hypothecations);
        EXPECT_EQ(screen.TrailerListView->topLevelItemCount(), c.trailers);
        // Empty for two reasons: the first text stores nothing in field 37, the second has only
        // two fields. Splitting the code must cope with both.
        EXPECT_TRUE(text(screen, "txtlaserCode2").isEmpty());
        EXPECT_TRUE(screen.fmVerify->isHidden());
    }
}

} // namespace

namespace {

// The history kinds shown for the demo office's car with a history.
class OwnDetHistoryTest : public OwnDetLoadersTest
{
protected:
    // Opens the demo car in a mode that shows its history. Rows a test adds must be in the
    // database before this call. The checks are EXPECT and not ASSERT because ASSERT cannot be
    // used in a function that returns a value.
    std::unique_ptr<frmOwnDet> openCar()
    {
        gstrScreenMode = QStringLiteral("Owner Admin");
        auto screen = std::make_unique<frmOwnDet>();
        EXPECT_TRUE(openNumber(*screen, QStringLiteral("KA01HS"), QStringLiteral("4301")));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        return screen;
    }
    static int chooseKind(frmOwnDet &screen, int code)
    {
        for (int i = 1; i < screen.CboHistory->count(); ++i)
            if (screen.CboHistory->itemText(i).endsWith(
                    QStringLiteral(":%1").arg(code, 3, 10, QLatin1Char('0')))) {
                screen.CboHistory->setCurrentIndex(i);
                return i;
            }
        return -1;
    }
    static QStringList column(const QTreeWidget *list, int c)
    {
        QStringList cells;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            cells << list->topLevelItem(i)->text(c);
        return cells;
    }
};

TEST_F(OwnDetHistoryTest, EachKindListsTheCarsOwnRecordsUnderItsColumns)
{
    // One screen serves all the kinds below, so each choice also shows that the columns and rows
    // of the kind before it are replaced.
    auto screen = openCar();
    QTreeWidget *view = screen->HistoryListView;

    ASSERT_GT(chooseKind(*screen, 58), 0);
    EXPECT_EQ(screen->FrameOwner(4)->title(), "History of Paid Road Tax");
    EXPECT_EQ(view->headerItem()->text(2), "Tax Upto");
    EXPECT_EQ(column(view, 0), (QStringList{"1", "2", "3"}));
    // A mode without a name shows its code, never the previous row's name.
    EXPECT_EQ(column(view, 2), (QStringList{"31-Mar-2016 (Yearly)", "30-Sep-2016 (H)", "Life Time"}));
    // Whole amounts are shown with "Rs." in front and "/-" behind, without decimals.
    EXPECT_EQ(column(view, 6), (QStringList{"Rs.1200/-", "Rs.600/-", "Rs.13952/-"}));
    EXPECT_EQ(column(view, 7), (QStringList{"", "", ""}));

    // Every receipt of the fee and tax counters carries the service fee.
    ASSERT_GT(chooseKind(*screen, 0), 0);
    EXPECT_EQ(view->headerItem()->text(1), "Fee Particulars");
    // A receipt number repeats when the receipt has several rows: R4301 fills two of them. The
    // last column checked has an amount only in the second row of R4302.
    EXPECT_EQ(column(view, 2),
              (QStringList{"R4301", "R4301", "T4301", "T4302", "T4303", "R4303", "R4303", "R4302", "R4302"}));
    EXPECT_EQ(column(view, 5), (QStringList{"", "", "", "", "", "", "", "", "Rs.100/-"}));

    ASSERT_GT(chooseKind(*screen, 54), 0);
    // A first line ending in a comma gets no second one.
    EXPECT_EQ(column(view, 3), QStringList{"3 OLD MARKET, HALL ROAD, MYSURU - 570001"});

    ASSERT_GT(chooseKind(*screen, 51), 0);
    EXPECT_EQ(column(view, 1), QStringList{"LA: Lease Agreement"});
    // The three address parts are joined with a comma and a blank, the PIN as the last part. The
    // change of address above writes its PIN behind a dash instead.
    EXPECT_EQ(column(view, 3), QStringList{"MG ROAD, BENGALURU, 560001"});
    EXPECT_EQ(column(view, 6), QStringList{"10-Apr-2017"});

    ASSERT_GT(chooseKind(*screen, 999), 0);
    // value(0) gives an empty string when the view has no rows, so an empty list fails the check
    // instead of reading past the end.
    EXPECT_TRUE(column(view, 1).value(0).startsWith("NI"));
    EXPECT_EQ(column(view, 5), QStringList{"CN4301"});

    // Only the car's own complaint, and only one dealt with.
    const int blackList = chooseKind(*screen, 444);
    // The index is kept because the same kind is chosen again at the end, when the registration
    // number is gone.
    ASSERT_GT(blackList, 0);
    EXPECT_EQ(screen->FrameOwner(4)->title(), "History of Black List");
    EXPECT_EQ(column(view, 1), QStringList{"TAX DUES OF 2016"});

    // Choosing the tax line empties the view and the caption.
    screen->CboHistory->setCurrentIndex(0);
    EXPECT_EQ(view->topLevelItemCount(), 0);
    EXPECT_EQ(view->columnCount(), 0);
    EXPECT_TRUE(screen->FrameOwner(4)->title().isEmpty());

    // With no registration in hand nothing is listed, not every vehicle's complaints.
    screen->strRegnNo.clear();
    // The tax line was selected just before, so this is a real change of index and the view is
    // filled anew. The seven columns show that the kind was handled, and the missing rows that no
    // complaint was matched.
    screen->CboHistory->setCurrentIndex(blackList);
    EXPECT_EQ(view->topLevelItemCount(), 0);
    EXPECT_EQ(view->columnCount(), 7);
}

// The transfer history names each earlier owner's ownership beside its
// code, whatever the code's width.
TEST_F(OwnDetHistoryTest, AnEarlierOwnersOwnershipIsNamedWhateverTheWidthOfItsCode)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL'), "
                        "(10, 'EDUCATIONAL INSTITUTION')"));
    // One earlier owner has a one-digit code and the other a two-digit code, so reading a fixed
    // number of digits would lose one of the two names.
    exec(QStringLiteral("INSERT INTO P_OWNER (REGN_NO, OWNER_SR, O_NAME, OWNER_CD) VALUES "
                        "('KA01HS4301', 1, 'FIRST', 1), ('KA01HS4301', 2, 'SECOND', 10)"));
    auto screen = openCar();
    ASSERT_GT(chooseKind(*screen, 39), 0);
    EXPECT_EQ(column(screen->HistoryListView, 8), (QStringList{"INDIVIDUAL", "EDUCATIONAL INSTITUTION"}));
}

TEST_F(OwnDetHistoryTest, TheReAssignmentCaptionIsTheDescriptionAlone)
{
    auto screen = openCar();
    ASSERT_GT(chooseKind(*screen, 888), 0);
    // The chosen line ends in ":888", and that code must not reach the caption.
    EXPECT_EQ(screen->FrameOwner(4)->title(), "History of Re-Assignment of Registration Mark");
    EXPECT_EQ(screen->HistoryListView->topLevelItemCount(), 0);
    // The tax line at 0 and eleven history kinds. The number changes when a kind is added or
    // dropped.
    EXPECT_EQ(screen->CboHistory->count(), 12);
}

} // namespace

namespace {

TEST_F(OwnDetHistoryTest, TheCarsKitTrailersAndLinkedTrailersAreLoaded)
{
    // Only one of the two dates is stored, so the date expected in box 9 can come from the
    // approval alone.
    exec(QStringLiteral("INSERT INTO RETROFITTING_DTL (REGN_NO, KIT_SRNO, KIT_TYPE, INSTALL_DT, APPROVAL_DT) "
                        "VALUES ('KA01HS4301', 'KIT4301', 'LPG', NULL, '2016-01-05')"));
    exec(QStringLiteral("INSERT INTO TRAILER (REGN_NO, UL_WT, LD_WT, BD_TYPE, CHASI_NO, WEIGHT_FAXLE) "
                        "VALUES ('KA01HS4301', '900', '2500', 'FLT', 'MA3DEMO4303', 1200)"));
    // The link runs from the trailer to the car: LINK_REGN_NO holds the car. The car's linked
    // trailers are therefore the rows that point at it, here two.
    exec(QStringLiteral(
        "INSERT INTO SIDE_TRAILER (REGN_NO, LINK_REGN_NO) VALUES ('KA01HS4311', 'KA01HS4301'), "
        "('KA01HS4312', 'KA01HS4301')"));
    auto screen = openCar();
    EXPECT_EQ(text(*screen, "txtRetrofitting(0)"), "KIT4301");
    EXPECT_EQ(text(*screen, "txtRetrofitting(1)"), "LPG");
    EXPECT_TRUE(text(*screen, "txtRetrofitting(6)").isEmpty());
    // Stored as 2016-01-05 and shown in the day-month-year form of the screen.
    EXPECT_EQ(text(*screen, "txtRetrofitting(9)"), "05-Jan-2016");
    EXPECT_TRUE(screen->blnFoundTrlr);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
    // No tyres stored: empty tyre cells, the weight still shown, the body code as stored.
    EXPECT_EQ(row(screen->TrailerListView, 0).mid(0, 10),
              (QStringList{"1", "900", "2500", "FLT", "MA3DEMO4303", "", "", "", "", "1200"}));
    // The linked trailers one a line.
    EXPECT_EQ(ui::controlText(screen->findChild<QWidget *>("txtTrlr(11)")).split('\n'),
              (QStringList{"KA01HS4311", "KA01HS4312"}));
}

TEST_F(OwnDetHistoryTest, ANewInsuranceIsOfferedOnlyOnceTheCurrentOneHasEnded)
{
    // The clock of the tests stands at 15-Jun-2024.
    for (const auto &[upto, offered] : {std::pair{"2024-06-14", true}, std::pair{"2024-06-15", false}}) {
        // The two dates stand on either side of the limit. Cover up to the 14th has ended on the
        // 15th, so a new one is offered; cover up to the 15th still runs that day.
        SCOPED_TRACE(upto);
        // Removes the car's own insurance on the first pass and the row of the first pass on the
        // second, leaving one insurance to judge by.
        exec(QStringLiteral("DELETE FROM VEHINS WHERE REGN_NO = 'KA01HS4301'"));
        exec(QStringLiteral(
                 "INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                 "VALUES ('KA', 1, 'KA01HS4301', 'NI', 1, 'CN4302', '2023-06-15', ?)"),
             {QString::fromLatin1(upto)});
        auto screen = openCar();
        EXPECT_TRUE(screen->blnFoundIns);
        // The frame for the new insurance and the caption of its tab have to change together.
        EXPECT_EQ(!screen->FrameOwner(30)->isHidden(), offered);
        EXPECT_EQ(screen->SSTab1->tabText(2), offered ? "History/New Insurance Detail" : "History");
    }
}

TEST_F(OwnDetLoadersTest, ATerminationEnteredTheEarlierWayGivesItsRowsTheirDates)
{
    // Receipt E4301 terminates the demo car's loan; its first entry was
    // disapproved, and it wrote the terminated rows straight away.
    exec(QStringLiteral(
        "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, "
        "DEAL_CD) VALUES ('KA', 1, 'KA01MA1002', 500, 0, 'E4301', '2024-06-15', 51, 'ADMIN')"));
    exec(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, "
                        "REASON_VERIFY) VALUES ('KA', 1, 'E4301', 'KA01MA1002', 51, 'N', 'Wrong date')"));
    // Two terminated loans stand under the same receipt, but the car's list has only one row, that
    // of CANARA BANK. The row for OTHER BANK matches no listed loan and must neither add a row nor
    // lend its dates.
    exec(QStringLiteral(
        "INSERT INTO HYPTH_PAST (STATE_CD, RTO_CD, H_REG_NO, HP_TYPE, FNCR_NM, FN_AD1, FN_AD2, FN_AD3, "
        "H_FRDT, "
        "H_TODT, TER_DT, RCPT_NO) VALUES "
        "('KA', 1, 'KA01MA1002', 'HT', 'CANARA BANK', 'MAIN BRANCH', 'DEMO NAGAR', '560002', '2021-03-10', "
        "'2024-03-10', '2024-06-01', 'E4301'), "
        "('KA', 1, 'KA01MA1002', 'HT', 'OTHER BANK', 'MAIN BRANCH', 'DEMO NAGAR', NULL, '2021-03-10', "
        "'2024-01-01', '2024-01-02', 'E4301')"));
    frmOwnDet screen;
    screen.cboRcptNo->setEditText(QStringLiteral("E4301"));
    // Leaving the receipt box loads the case. On failure the captured messages are printed, as
    // they hold the reason.
    ASSERT_TRUE(screen.cboRcptNo_Validate()) << messages.texts().join('|').toStdString();
    // The 'N' row above marks an earlier refusal, so this counts as a repeated entry and its
    // reason is shown.
    EXPECT_FALSE(screen.blnFirstEntry);
    EXPECT_EQ(screen.txtReason->text(), "Wrong date");
    ASSERT_EQ(screen.ListViewHP->topLevelItemCount(), 1);
    // The two last cells are the dates taken from the terminated row, 2024-03-10 and 2024-06-01.
    // The receipt cell still shows R1002, the loan's own receipt, and not E4301.
    EXPECT_EQ(row(screen.ListViewHP, 0).mid(1, 9),
              (QStringList{"HT: Hypothecation", "CANARA BANK", "MAIN BRANCH", "DEMO NAGAR", "560002",
                           "10-Mar-2021", "R1002", "10-Mar-2024", "01-Jun-2024"}));
    // Only the removing flag may be set, since the rows found belong to a termination and not to
    // an addition.
    EXPECT_TRUE(screen.blnHypthRemoveOldVersion);
    EXPECT_FALSE(screen.blnHypthAddOldVersion);
}

TEST_F(OwnDetLoadersTest, ANewVehicleOfAClassThatNeedsAFitnessTestTakesItsApprovedInspection)
{
    // Turns the fitness rule on for the vehicle class of receipt N1001. The change is made in this
    // test's own database.
    exec(QStringLiteral("UPDATE TAX_SLAB_VCH_PARM SET FITNESS = 'Y' WHERE VCH_CLASS = 7"));
    {
        // The inner block destroys this refused screen before the inspection is stored, so the
        // second attempt starts on a new one.
        frmOwnDet screen;
        screen.cboRcptNo->setEditText(QStringLiteral("N1001"));
        screen.cboRcptNo_Validate();
        EXPECT_EQ(messages.texts(),
                  QStringList{"Vehicle Fitness/Inspection Test Data Entry or Approval is Pending !!!"});
        EXPECT_FALSE(screen.blnTransAccepted);
    }
    // The inspection is tied to the new vehicle by its receipt N1001, which stands in the
    // registration column as the vehicle has no number yet. Fuel is left null.
    exec(QStringLiteral(
        "INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, FIT_CHK_DT, FIT_RESULT, "
        "FIT_VALID_TO, FEE_RCPT_NO, NOCYLS, SEAT_CAP, ENG_NO, COLOUR, AC_FITTED, FUEL) VALUES "
        "('KA', 1, 'N1001', 'MA3DEMO2001', '2024-06-14', 'P', '2026-06-13', 'FT4301', 3, 7, "
        "'EN4301', 'GREEN', 'Y', NULL)"));
    // The approval is a row of its own. It names the fee receipt FT4301 of the inspection, with
    // purpose 11 and the flag 'Y'.
    exec(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) "
                        "VALUES ('KA', 1, 'FT4301', 'N1001', 11, 'Y')"));
    // The refusal of the first attempt is still recorded and would fail the check for no messages.
    messages.clear();
    frmOwnDet screen;
    screen.cboRcptNo->setEditText(QStringLiteral("N1001"));
    ASSERT_TRUE(screen.cboRcptNo_Validate());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(text(screen, "txtNoCyl"), "3");
    EXPECT_EQ(text(screen, "txtSeatCap"), "7");
    EXPECT_EQ(text(screen, "txtEngNo"), "EN4301");
    EXPECT_EQ(text(screen, "txtColor"), "GREEN");
    EXPECT_EQ(text(screen, "txtFitnessvalidity"), "13-Jun-2026");
    EXPECT_TRUE(screen.findChild<QCheckBox *>("chkAC")->isChecked());
    // What the inspection settles is closed to typing, so the entry cannot depart from the
    // approved values. Fuel is closed too, although the inspection stored none.
    for (const char *name : {"txtNoCyl", "txtEngNo", "txtChasisNo", "txtFitnessvalidity", "txtPurchaseDt"})
        EXPECT_FALSE(screen.box(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(screen.combo("cboFuel")->isEnabled());
}

} // namespace

namespace {

// Entries waiting for approval on the demo receipts E1001 (change of address
// and transfer of KA01MA1003) and E1002 (addition of hypothecation).
class OwnDetPendingTest : public OwnDetLoadersTest
{
protected:
    // Writes an entry as if it had been saved and were waiting for approval. For the panels, the
    // place of a field is the index of the box it returns to; for hypothecations, a field is one
    // whole financier joined by "><".
    void store(const QString &receipt, int purCd, const QStringList &fields)
    {
        exec(QStringLiteral("INSERT INTO TEMP_APROVE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, DESP) VALUES "
                            "('KA', 1, ?, ?, ?)"),
             {receipt, purCd, fields.join(QStringLiteral("#@#"))});
    }
    // Opens a receipt and selects one of its transactions, which loads that panel. The receipt
    // must be accepted before the transaction is looked up. A failed ASSERT in here leaves only
    // this helper, and the calling test goes on.
    static void choose(frmOwnDet &screen, const QString &receipt, int purCd)
    {
        screen.cboRcptNo->setEditText(receipt);
        ASSERT_TRUE(screen.cboRcptNo_Validate());
        // Qt signals a selection only when the index changes. Going through -1 makes the next line
        // a real change even if this transaction was already selected.
        screen.cboTransaction->setCurrentIndex(-1);
        screen.cboTransaction->setCurrentIndex(screen.cboTransaction->findText(
            QStringLiteral(":%1").arg(purCd, 3, 10, QLatin1Char('0')), Qt::MatchEndsWith));
        // A code that is not in the list gives index -1 above, and this check is where that shows.
        ASSERT_EQ(screen.currentPurCd(), purCd);
    }
};

TEST_F(OwnDetPendingTest, WithoutAStoredEntryTheTransferAndAddressPanelsStartFromTheRegistration)
{
    frmOwnDet screen;
    choose(screen, QStringLiteral("E1001"), 39);
    // Nothing is stored for the receipt, so these values come from the registration of KA01MA1003.
    EXPECT_EQ(text(screen, "txtTransfer(11)"), "2");
    EXPECT_EQ(text(screen, "txtTransfer(16)"), "01-Jul-2018");
    // The receipt covers both purposes, so the same screen moves from the transfer to the change
    // of address.
    choose(screen, QStringLiteral("E1001"), 54);
    // The effective date starts as the current day of the tests' clock. Box 5 is the earliest date
    // allowed, as the rule for box 4 shows in the validator tests.
    EXPECT_EQ(text(screen, "txtChgAdd(4)"), "15-Jun-2024");
    EXPECT_EQ(text(screen, "txtChgAdd(5)"), "01-Jul-2018");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(OwnDetPendingTest, AStoredEntryComesBackIntoItsPanel)
{
    store(QStringLiteral("E1001"), 54,
          {"5 NEW LAYOUT", "WARD 9", "MYSURU", "570009", "01-Jun-2024", "2018-07-01", "GARAGE 5", "FIN-1"});
    // Nineteen fields: 2 to 5 are the present address and 6 to 9 the permanent one, 12 and 13 the
    // transfer and sale dates, 14 the amount, 15 the purpose and 18 the ownership code. Empty
    // address lines must stay in the list, or the fields after them would land one box too early.
    store(QStringLiteral("E1001"), 39,
          {"NEW OWNER", "FATHER", "1 A ROAD", "", "BENGALURU", "560010", "1 A ROAD", "", "BENGALURU",
           "560010", "ABCDE1234F", "2", "10-Jun-2024", "09-Jun-2024", "250000", "SALE", "01-Jul-2018", "",
           "1"});
    frmOwnDet screen;
    choose(screen, QStringLiteral("E1001"), 54);
    EXPECT_EQ(text(screen, "txtChgAdd(0)"), "5 NEW LAYOUT");
    EXPECT_EQ(text(screen, "txtChgAdd(4)"), "01-Jun-2024");
    EXPECT_EQ(text(screen, "txtChgAdd(7)"), "FIN-1");
    choose(screen, QStringLiteral("E1001"), 39);
    EXPECT_EQ(text(screen, "txtTransfer(0)"), "NEW OWNER");
    EXPECT_EQ(text(screen, "txtTransfer(14)"), "250000");
    // The purpose and the ownership return to combo boxes: the purpose is found by its text, the
    // ownership by the code that closes its line.
    EXPECT_EQ(screen.combo("cboTransfer(1)")->currentText(), "SALE");
    EXPECT_EQ(int(rt::val(screen.combo("cboTransfer(0)")->currentText().right(2))), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

// A case opened again shows its same-address boxes as stored: the transfer
// entered with "Same Perm. Add." ticked (its permanent address the present
// one) and a registration whose permanent address is its present one come
// back ticked; the others unticked.
TEST_F(OwnDetPendingTest, ASameAddressTickComesBackAsStored)
{
    struct Case
    {
        QString receipt, vehicle, permanent;
        bool ticked;
        bool ownerTicked; // the owner tab's box, from the register
    };
    // The second case differs from its present address in the first line alone, 7 HOME STREET
    // against 1 A ROAD. One differing line is enough to leave the box unticked. The owner tab's
    // box is ticked in both, as it is judged by the registered addresses and not by the transfer.
    const QList<Case> cases{{"E1001", "KA01MA1003", "1 A ROAD", true, true},
                            {"E4401", "KA01AB4401", "7 HOME STREET", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.receipt.toStdString());
        // The sale date is the one the counter priced the transfer on, the
        // transfer made no earlier.
        QDate sold(2024, 6, 9);
        // The fixed 9 June stands only when no priced sale date is found for the receipt.
        if (const auto priced = TransferSaleDate::ofReceipt(c.receipt, c.vehicle);
            priced && !priced->priced.isEmpty())
            sold = priced->priced.constFirst();
        const QString soldText = rt::formatDate(sold);
        // The later of the two dates. A sale on 9 June gives a transfer on 10 June, and a sale on
        // 12 June gives a transfer on the 12th.
        const QString transferred = rt::formatDate(std::max(sold, QDate(2024, 6, 10)));
        const QStringList transfer{"NEW OWNER",  "FATHER",      "1 A ROAD",  "",          "BENGALURU",
                                   "560010",     c.permanent,   "",          "BENGALURU", "560010",
                                   "ABCDE1234F", "2",           transferred, soldText,    "250000",
                                   "SALE",       "01-Jul-2018", "",          "1"};
        // Saved through the register's own update and not with store(), so the test covers the
        // whole way from saving to reopening. The save answers with a text, and "success" is the
        // only one accepted.
        ASSERT_EQ(clsRegistration().UpdateTransfer(c.receipt, c.vehicle, 39, transfer, gstrUserId,
                                                   QStringLiteral("15-Jun-2024"), false, QStringLiteral("N"),
                                                   QString(), true),
                  "success");
        frmOwnDet screen;
        choose(screen, c.receipt, 39);
        EXPECT_EQ(text(screen, "txtTransfer(6)"), c.permanent);
        EXPECT_EQ(screen.findChild<QCheckBox *>("chkTransfer")->isChecked(), c.ticked);
        EXPECT_EQ(screen.chkSameAdd->isChecked(), c.ownerTicked);
    }
    gstrScreenMode = QStringLiteral("Owner Screen");
    frmOwnDet screen;
    ASSERT_TRUE(openNumber(screen, QStringLiteral("KA01MB"), QStringLiteral("4701")));
    EXPECT_FALSE(screen.chkSameAdd->isChecked()); // registered with its present address only
}

TEST_F(OwnDetPendingTest, AnEntryOfAnEarlierLayoutFailsOnlyTheApproval)
{
    // Seven fields where the present layout has eight: the last one is missing.
    store(QStringLiteral("E1001"), 54,
          {"5 NEW LAYOUT", "WARD 9", "MYSURU", "570009", "01-Jun-2024", "", "G"});
    {
        frmOwnDet screen;
        // For data entry the short text is still good enough. The fields it has are shown, no
        // message appears and the screen mode is left alone, so the clerk can complete it.
        choose(screen, QStringLiteral("E1001"), 54);
        EXPECT_EQ(text(screen, "txtChgAdd(6)"), "G");
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(gstrScreenMode, "New Owner");
    }
    // Set before the second screen is built, so that it opens for approval.
    gblnApprovalMode = true;
    frmOwnDet screen;
    // The same text now ends in the mode "Fail", which marks the case as one that cannot be
    // approved. The panel is filled all the same, so the clerk can see what was entered.
    screen.VerifyRcptNo(QStringLiteral("E1001"), 54);
    EXPECT_EQ(gstrScreenMode, "Fail");
    EXPECT_EQ(
        messages.lastText(),
        "Data Entry has done with previous version. Please Re-Enter in the Transaction Data Entry Module.");
    EXPECT_EQ(text(screen, "txtChgAdd(6)"), "G");
}

TEST_F(OwnDetPendingTest, StoredAdditionsOfHypothecationFollowTheListedFinanciers)
{
    // The dates are stored year first and come back in the form of the screen, 2024-06-01 as
    // 01-Jun-2024.
    store(QStringLiteral("E1002"), 50,
          {"HP><SBI><MG ROAD><BENGALURU><560001><2024-06-01><E1002",
           "LA><DEMO LEASING><HALL ROAD><MYSURU><570001><2024-06-02><E1002"});
    frmOwnDet screen;
    choose(screen, QStringLiteral("E1002"), 50);
    EXPECT_EQ(screen.intHypthAdded, 2);
    // The number of financiers already registered is not fixed here, so the two added ones are
    // looked for at the end of the list.
    const int listed = screen.ListViewHP->topLevelItemCount();
    ASSERT_GE(listed, 2);
    // Row numbers count from 1 and indexes from 0. With three rows listed, the added ones are at
    // indexes 1 and 2 and show 2 and 3.
    EXPECT_EQ(row(screen.ListViewHP, listed - 2).mid(0, 8),
              (QStringList{QString::number(listed - 1), "HP: Hire Purchase", "SBI", "MG ROAD", "BENGALURU",
                           "560001", "01-Jun-2024", "E1002"}));
    EXPECT_EQ(screen.ListViewHP->topLevelItem(listed - 1)->text(0), QString::number(listed));
}

} // namespace

namespace {

// Field rules run when a field is left; the tests' clock stands at 15-Jun-2024.
class OwnDetValidatorsTest : public OwnDetLoadersTest
{
protected:
    struct Case
    {
        const char *control;
        QString value;
        bool passes;
        QString message;
        QString after = {}; // the field's text afterwards, when it is rewritten
    };
    // Runs the cases in order on one screen without resetting it, so a value set by one case is
    // still there for the next. Some date cases depend on that, and reordering a list can change
    // its results.
    void run(frmOwnDet &screen, const QList<Case> &cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.control) + " '" + c.value.toStdString() + "'");
            messages.clear();
            QLineEdit *field = screen.box(QLatin1String(c.control));
            field->setText(c.value);
            // Goes through the screen's common check, so the link from a box to its rule is tested
            // together with the rule.
            EXPECT_EQ(screen.validateControl(field), c.passes);
            EXPECT_EQ(messages.lastText(), c.message);
            // A case that names no text leaves this null and skips the check. An empty string is
            // not null, so a case can still ask for an emptied field.
            if (!c.after.isNull()) {
                EXPECT_EQ(field->text(), c.after);
            }
        }
    }
};

TEST_F(OwnDetValidatorsTest, SingleFieldRulesRefuseWithTheirMessages)
{
    frmOwnDet screen;
    screen.strRegnNo = QStringLiteral("KA01HS4399");
    // The upper limit for the start of a hypothecation: 01-Jan-2024 passes and 02-Jan-2024 is
    // refused.
    screen.box("txtPurchaseDt")->setText(QStringLiteral("01-Jan-2024"));
    // The lower limit for the change of address, itself allowed.
    screen.box("txtChgAdd(5)")->setText(QStringLiteral("01-Jul-2018"));
    // The three hypothecation dates build on one another. Box 4 is left at 01-Jan-2024, so
    // 31-Dec-2023 is too early for box 5; box 5 is then left at 01-Mar-2024, so 29-Feb-2024 is too
    // early for box 6. The short old number is trimmed to "KA01A" even though it is refused.
    run(screen,
        {
            {"txtManuMonth", "13", false, "Wrong Month!!!"},
            {"txtManuMonth", "12", true, ""},
            {"txtManuMonth", "", true, ""},
            {"txtOldRegNo", "  KA01A  ", false, "Minimum length of vehicle number is 10.", "KA01A"},
            {"txtOldRegNo", "KA01AB4301", true, ""},
            {"txtTmpPin", "56001", false, "PIN code should be of 6 digits."},
            {"txtDealerPin", "", true, ""},
            {"txtExArmy(1)", "15-Jun-2024", true, ""},
            {"txtExArmy(1)", "16-Jun-2024", false, "Date must be less than today's date."},
            {"txtConversion(0)", "14-Jun-2024", false,
             "Fitness Validity Date Must be Greater Than Today's Date."},
            {"txtHP(4)", "16-Jun-2024", false, "Hypothecation From Date cannot be more than today date."},
            {"txtHP(4)", "02-Jan-2024", false,
             "Hypothecation From Date cannot be greater than Purchase Date."},
            {"txtHP(4)", "01-Jan-2024", true, ""},
            {"txtHP(5)", "31-Dec-2023", false,
             "Hypothecation upto date cannot be less than hypothecation from date."},
            {"txtHP(5)", "16-Jun-2024", false, "Hypothecation upto date cannot be more than today date."},
            {"txtHP(5)", "01-Mar-2024", true, ""},
            {"txtHP(6)", "29-Feb-2024", false,
             "Hypothecation termination date cannot be less than Hypothecation upto date."},
            {"txtChgAdd(4)", "01-Jul-2018", true, ""},
            {"txtChgAdd(4)", "16-Jun-2024", false,
             "Change of Address Effective from should be between 01-Jul-2018 and 15-Jun-2024"},
            {"txtChasisNo", "AB", false, "Chassis no. should be minimum of 3 digit.."},
            {"txtChasisNo", "MA3DEMO1001", false, "This chasis number already exists."},
            {"txtChasisNo", "MA3DEMO4399", true, ""},
        });
}

// The renewal proposes the validity its approval records: five years after
// the validity it renews, or after today when that has passed, however many
// renewal fees were paid and whatever the day of the inspection; a refused
// inspection date still proposes it.
TEST_F(OwnDetValidatorsTest, TheRenewalProposesTheValidityItsApprovalRecords)
{
    // Taken from the clock the screen itself uses. The system date would not agree with the fixed
    // day of the tests.
    const QDate day = rt::Clock::today();
    struct Renewal
    {
        QDate inspection;
        QDate present;
        int fees;
        QDate validity;
        bool passes;
    };
    // With the clock at 15-Jun-2024, a validity up to 05-Jul-2024 is renewed to 05-Jul-2029, with
    // one fee or with two. One that ended on 06-May-2024 is renewed from today, to 15-Jun-2029.
    // The last case is inspected tomorrow, which is refused.
    const QList<Renewal> cases{
        {day.addDays(-5), day.addDays(20), 1, day.addDays(20).addYears(5), true},
        {day.addDays(-5), day.addDays(20), 2, day.addDays(20).addYears(5), true},
        {day.addDays(-60), day.addDays(-40), 1, day.addYears(5), true},
        {day.addDays(1), day.addDays(20), 1, day.addDays(20).addYears(5), false},
    };
    // Runs on through all cases, so receipts and vehicle numbers do not repeat. The 10 added for
    // the vehicle keeps two digits at its end: KA01RN4310, then 4311, 4313 and 4314.
    int receipt = 0;
    for (const Renewal &c : cases) {
        SCOPED_TRACE(rt::formatDate(c.present).toStdString() + " fees " + std::to_string(c.fees));
        const QString number = QStringLiteral("KA01RN43%1").arg(10 + receipt);
        exec(QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, FIT_DT, TAX_OPT) VALUES "
                            "('KA', 1, ?, '2009-01-01', ?, 'L')"),
             {number, c.present});
        // One row with purpose 20 for each renewal fee paid.
        for (int k = 0; k < c.fees; ++k)
            exec(QStringLiteral("INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, RECP_DT, PUR_CD) "
                                "VALUES (?, 100, ?, '2009-01-01', 20)"),
                 {number, QStringLiteral("RN43%1").arg(++receipt)});
        frmOwnDet screen;
        screen.strRegnNo = number;
        screen.box("txtRegDt")->setText(QStringLiteral("01-Jan-2009"));
        screen.box("txtFitnessvalidity")->setText(rt::formatDate(c.present));
        screen.box("txtRenewal(2)")->setText(rt::formatDate(c.inspection));
        EXPECT_EQ(screen.txtRenewal_Validate(2), c.passes);
        // Checked after a refusal as well, since the proposal must appear whether or not the
        // inspection date is accepted.
        EXPECT_EQ(text(screen, "txtRenewal(0)"), rt::formatDate(c.validity));
    }
    // A new validity equal to the present one is refused.
    frmOwnDet screen;
    screen.box("txtFitnessvalidity")->setText(QStringLiteral("11-Mar-2009"));
    screen.box("txtRenewal(0)")->setText(QStringLiteral("11-Mar-2009"));
    messages.clear();
    EXPECT_FALSE(screen.txtRenewal_Validate(0));
    EXPECT_EQ(messages.lastText(),
              "New Fitness validity date cannot be less than present fitness validity date.");
}

TEST_F(OwnDetValidatorsTest, InsuranceDatesFollowTheModeAndTheNoInsurancePair)
{
    // Selects a company and a type by the start of their lines, in frame 0 for the present
    // insurance or frame 1 for the new one. The checks at the end catch a line that was not found,
    // because index -1 would leave the rules without a choice to work on.
    const auto choose = [](frmOwnDet &screen, int index, const QString &company, const QString &type) {
        QComboBox *companies = screen.combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(index));
        companies->setCurrentIndex(companies->findText(company, Qt::MatchStartsWith));
        QComboBox *types = screen.combo(QStringLiteral("cboInsuranceType(%1)").arg(index));
        types->setCurrentIndex(types->findText(type, Qt::MatchStartsWith));
        ASSERT_GE(companies->currentIndex(), 0);
        ASSERT_GE(types->currentIndex(), 0);
    };
    // The office's no-insurance pair: the company "NA" with the type 4.
    exec(QStringLiteral("INSERT INTO ICCODE (CODE, CNAME) VALUES ('NA', 'NOT INSURED')"));
    exec(QStringLiteral("INSERT INTO INSTYP (CODE, TDESC) VALUES (4, 'NOT INSURED')"));
    frmOwnDet screen;
    choose(screen, 0, QStringLiteral("NI"), QStringLiteral("1"));
    // The limits are counted from 15-Jun-2024. A start on 14-Jun-2023 is a day more than a year
    // back, and an end on the present day is not late enough.
    run(screen, {
                    {"txtInsuranceFrom(0)", "15-Jan-2024", true, "", "15-Jan-2024"},
                    {"txtInsuranceFrom(0)", "14-Jun-2023", false,
                     "Insurance from date cannot be less than one year old."},
                    {"txtInsuranceDtUpto(0)", "15-Jun-2024", false,
                     "Insurance upto date must be greater than today's date."},
                });
    // Emptied so that the date expected below can only come from the rule. A period runs one year
    // less a day, from 15-Jan-2024 to 14-Jan-2025.
    screen.box("txtInsuranceDtUpto(0)")->clear();
    screen.box("txtInsuranceFrom(0)")->setText(QStringLiteral("15-Jan-2024"));
    EXPECT_TRUE(screen.txtInsuranceFrom_Validate(0));
    EXPECT_EQ(text(screen, "txtInsuranceDtUpto(0)"), "14-Jan-2025");

    choose(screen, 1, QStringLiteral("NI"), QStringLiteral("1"));
    // The present insurance ends on 14-Jan-2025. A new one may not start that day, only on the one
    // after.
    run(screen, {
                    {"txtInsuranceFrom(1)", "14-Jan-2025", false,
                     "New Insurance from date cannot be less than or Equal to Previous Insurance Upto Date."},
                    {"txtInsuranceFrom(1)", "15-Jan-2025", true, ""},
                });

    // A backlog entry may carry old periods.
    gstrScreenMode = QStringLiteral("Owner Backlog");
    // The mode changes while the screen is open, so the rule must look at it each time it runs.
    // Both dates would be refused in the mode set before.
    run(screen, {{"txtInsuranceFrom(0)", "01-Jan-2021", true, ""},
                 {"txtInsuranceDtUpto(0)", "31-Dec-2021", true, ""}});
    // "NA" with type 4 is no insurance: no rule runs.
    gstrScreenMode = QStringLiteral("New Owner");
    // The company and the type together switch the rules off, so both are chosen. Even the empty
    // cover note number then passes.
    choose(screen, 0, QStringLiteral("NA"), QStringLiteral("4"));
    run(screen, {{"txtInsuranceFrom(0)", "01-Jan-2001", true, ""}, {"txtCoverNoteNo(0)", "", true, ""}});
}

} // namespace

namespace {

TEST_F(OwnDetValidatorsTest, AControlGivenTheFocusBringsItsTabToTheFront)
{
    // The office's company of no insurance.
    exec(QStringLiteral("INSERT INTO ICCODE (CODE, CNAME) VALUES ('NA', 'NOT INSURED')"));
    gstrScreenMode = QStringLiteral("Owner Admin");
    frmOwnDet screen;
    // The last check asks which widget has the focus, and that needs an active window.
    ASSERT_TRUE(showActive(&screen));
    // A registration in hand: the series box, left, keeps the focus where it went.
    screen.strRegnNo = QStringLiteral("KA01  0001");
    screen.txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen.txtRegNo->setText(QStringLiteral("0001"));
    screen.keyLoaded(screen.m_vehicleKeys);
    // The tabs are set by hand, so the result does not depend on which ones the mode would show.
    screen.SSTab1->setTabVisible(3, true);
    screen.SSTab1->setTabVisible(5, false);
    // Giving the focus to a box on a tab at the back must first bring that tab forward. Box 4 of
    // the retrofitting block is on tab 3.
    screen.focusOn(screen.box("txtRetrofitting(4)"));
    EXPECT_EQ(screen.SSTab1->currentIndex(), 3);
    screen.focusOn(screen.box("txtExArmy(0)")); // its tab is hidden: the tab stays
    EXPECT_EQ(screen.SSTab1->currentIndex(), 3);
    screen.focusOn(screen.box("txtWidth"));
    EXPECT_EQ(screen.SSTab1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), screen.box("txtWidth"));
}

TEST_F(OwnDetValidatorsTest, TheBacklogNocBlockStandsOrFallsWithItsNumber)
{
    frmOwnDet screen;
    QLineEdit *number = screen.box("txtBackNoc(0)");
    QLineEdit *date = screen.box("txtBackNoc(1)");
    number->setText(QStringLiteral("NOC43"));
    // Asks whether the box is enabled as far as its tab's frame. A plain isEnabled() would also be
    // false when the mode has closed the frame itself.
    EXPECT_TRUE(date->isEnabledTo(screen.FrameTAB(11)));
    date->setText(QStringLiteral("01-Jan-2010"));
    screen.box("txtBackNoc(2)")->setText(QStringLiteral("RTO MYSURU"));
    // Emptying the number must also empty the fields that depend on it. Values left in closed
    // boxes could not be corrected by the clerk.
    number->clear();
    EXPECT_FALSE(date->isEnabledTo(screen.FrameTAB(11)));
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_TRUE(text(screen, "txtBackNoc(2)").isEmpty());
    number->setText(QStringLiteral("NOC43"));
    EXPECT_TRUE(date->isEnabledTo(screen.FrameTAB(11)));
    // A NOC date that is no date empties the whole block, without a message.
    date->setText(QStringLiteral("31-Feb-2010"));
    // The check passes, so the focus may move on. The whole block is emptied instead of holding
    // the clerk in the box.
    EXPECT_TRUE(screen.validateControl(date));
    EXPECT_TRUE(number->text().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace

namespace {

TEST_F(OwnDetHistoryTest, EachRegistrationTypeShowsItsOwnTabAndStoredRecord)
{
    // The place is null, while the voucher number and its date are there to be shown.
    exec(QStringLiteral("INSERT INTO EX_ARMY_VEH (REGN_NO, VOUCHER_NO, VOUCH_DT, PLACE) "
                        "VALUES ('KA01HS4301', 'V4301', '2014-12-01', NULL)"));
    auto screen = openCar();
    QComboBox *type = screen->combo("cboRegnType");
    const auto choose = [&type](const QString &code) {
        // The colon is part of the search, so the whole code has to match and not just its first
        // letter.
        type->setCurrentIndex(type->findText(code + QLatin1Char(':'), Qt::MatchStartsWith));
        ASSERT_GE(type->currentIndex(), 0) << code.toStdString();
    };
    // Tabs 4 to 8 belong to the registration types. Collecting all that are visible also shows
    // that the tab of the type chosen before has gone.
    const auto shownTypeTabs = [&screen] {
        QList<int> shown;
        for (int tab = 4; tab <= 8; ++tab)
            if (screen->SSTab1->isTabVisible(tab))
                shown << tab;
        return shown;
    };
    EXPECT_TRUE(shownTypeTabs().isEmpty()); // a new vehicle has no type tab

    choose(QStringLiteral("A"));
    EXPECT_EQ(shownTypeTabs(), QList<int>{5});
    EXPECT_TRUE(screen->blnFoundExArmy);
    EXPECT_EQ(text(*screen, "txtExArmy(0)"), "V4301");
    EXPECT_EQ(text(*screen, "txtExArmy(1)"), "01-Dec-2014");

    choose(QStringLiteral("D"));
    EXPECT_EQ(shownTypeTabs(), QList<int>{4});
    EXPECT_FALSE(screen->blnFoundOthST);
    // Type D sets the old state to the office's own, KA, and closes the choice. Type O further
    // down uses the same box but leaves it open.
    EXPECT_TRUE(screen->combo("cboOldState")->currentText().startsWith("KA"));
    EXPECT_FALSE(screen->combo("cboOldState")->isEnabledTo(screen->FrameTAB(4)));
    // Kept as the save relies on it: the ex-army flag stays once found.
    EXPECT_TRUE(screen->blnFoundExArmy);

    choose(QStringLiteral("O"));
    EXPECT_TRUE(screen->combo("cboOldState")->isEnabledTo(screen->FrameTAB(4)));
    choose(QStringLiteral("N"));
    EXPECT_TRUE(shownTypeTabs().isEmpty());
}

} // namespace

namespace {

TEST_F(OwnDetPendingTest, TheTransferPanelFollowsThePurposeOfTheTransfer)
{
    frmOwnDet screen;
    choose(screen, QStringLiteral("E1001"), 39);
    QComboBox *purpose = screen.combo("cboTransfer(1)");
    // Added by hand, so the test does not depend on the purposes the office has stored.
    purpose->addItem(QStringLiteral("OTHERS"));
    const auto pick = [purpose](const char *text) { purpose->setCurrentIndex(purpose->findText(text)); };
    pick("OTHERS");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // The purpose box takes over the chosen text, but for OTHERS it is left empty.
    EXPECT_TRUE(text(screen, "txtTransfer(15)").isEmpty());
    pick("SALE");
    EXPECT_EQ(text(screen, "txtTransfer(15)"), "SALE");
    EXPECT_FALSE(screen.box("txtTransfer(14)")->isHidden());
    screen.box("txtTransfer(14)")->setText(QStringLiteral("250000"));
    pick("AUCTION");
    // An auction has no amount, so the 250000 typed for the sale is removed as well as hidden.
    // Otherwise it would stay in a box the clerk cannot see.
    EXPECT_TRUE(text(screen, "txtTransfer(14)").isEmpty());
    EXPECT_TRUE(screen.box("txtTransfer(14)")->isHidden());
    // The first part of a tag is the name of the field, and the purpose is written into it.
    EXPECT_EQ(ui::tag(screen.box("txtTransfer(13)")), "AUCTION Date;D;N");

    // An ownership other than an individual has no father's name.
    QComboBox *ownership = screen.combo("cboTransfer(0)");
    // Takes the first ownership whose code, the last two characters of its line, is not 1 for an
    // individual.
    for (int i = 0; i < ownership->count(); ++i)
        if (rt::val(ownership->itemText(i).right(2)) != 1) {
            ownership->setCurrentIndex(i);
            break;
        }
    EXPECT_EQ(text(screen, "txtTransfer(1)"), "NA");
    EXPECT_FALSE(screen.box("txtTransfer(1)")->isEnabledTo(screen.FrameTAB(10)));

    // The same-address box copies once when ticked; unticked, the copy goes
    // and each permanent box holds again what it held before the tick.
    auto *same = screen.findChild<QCheckBox *>("chkTransfer");
    // Box 2 is the first line of the present address, and 6 and 7 are the first two permanent
    // lines. "TYPED" stands where the present address has no second line, so ticking must blank it
    // and unticking must bring it back.
    screen.box("txtTransfer(2)")->setText(QStringLiteral("1 A ROAD"));
    screen.box("txtTransfer(7)")->setText(QStringLiteral("TYPED"));
    same->click();
    EXPECT_EQ(text(screen, "txtTransfer(6)"), "1 A ROAD");
    EXPECT_TRUE(text(screen, "txtTransfer(7)").isEmpty());
    same->click();
    EXPECT_TRUE(text(screen, "txtTransfer(6)").isEmpty());
    EXPECT_EQ(text(screen, "txtTransfer(7)"), "TYPED");
}

TEST_F(OwnDetHistoryTest, AGoodsClassShowsItsTabsAndATrailerLinksOnlyToAGoodsVehicle)
{
    auto screen = openCar();
    QComboBox *vhClass = screen->combo("cboVhClass");
    // Choosing the class is what sets the category, the transport flag and the tabs. The line is
    // found by the code at its end.
    vhClass->setCurrentIndex(vhClass->findText(QStringLiteral("103"), Qt::MatchEndsWith));
    EXPECT_TRUE(screen->blnTransportVehicle);
    EXPECT_EQ(text(*screen, "txtCatg"), "GD");
    EXPECT_TRUE(screen->SSTab1->isTabVisible(3));
    EXPECT_TRUE(screen->SSTab1->isTabVisible(9));
    EXPECT_EQ(ui::tag(screen->box("txtLadenWt")), "RLW;N;N");

    struct Link
    {
        QString number;
        QString message;
    };
    // The first vehicle exists but is not a goods vehicle, the second is unknown, and an empty
    // number means no link, which is accepted.
    const QList<Link> links{
        {"KA01MA1001", "Please check Vehicle No : KA01MA1001 is not a goods vehicle."},
        {"KA01ZZ4399", "Please check Vehicle No : KA01ZZ4399 does not exist."},
        {"", ""},
    };
    for (const Link &link : links) {
        SCOPED_TRACE(link.number.toStdString());
        messages.clear();
        screen->box("txtLinkVeh(0)")->setText(link.number);
        // The check passes exactly when no message is expected.
        EXPECT_EQ(screen->txtLinkVeh_Validate(), link.message.isEmpty());
        EXPECT_EQ(messages.lastText(), link.message);
    }
    // A goods vehicle: its owner's address is copied over the one shown
    // once the clerk agrees, naming what it replaces.
    const QString shownAddress = text(*screen, "txtAdd1");
    messages.clear();
    // The answer has to be waiting before the check runs, as the question is asked inside it.
    messages.answer(ui::Answer::Yes);
    // The short series is filled up with two blanks, so the number is ten characters long like the
    // others.
    screen->box("txtLinkVeh(0)")->setText("KA01  2001");
    EXPECT_TRUE(screen->txtLinkVeh_Validate());
    const QString asked = messages.lastText();
    EXPECT_TRUE(asked.contains(QStringLiteral("The owner of vehicle KA01  2001 has another address")) &&
                asked.contains(shownAddress + QStringLiteral(" -> 3 MARKET ROAD")))
        << asked.toStdString();
    EXPECT_EQ(text(*screen, "txtLinkVeh(1)"), "GANESH TRANSPORT");
    EXPECT_TRUE(text(*screen, "txtLinkVeh(2)").endsWith("103"));
    EXPECT_EQ(text(*screen, "txtAdd1"), "3 MARKET ROAD");
    EXPECT_EQ(text(*screen, "txtAdd2"), "WARD 4"); // the towing owner has no second line: kept
    // The same vehicle left again: no look-up, the address typed since kept.
    screen->box("txtAdd1")->setText("9 DEPOT ROAD");
    messages.clear();
    // The number has not changed since the last look-up. Asking again would put the owner's
    // address over what the clerk typed in the meantime.
    EXPECT_TRUE(screen->txtLinkVeh_Validate());
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(text(*screen, "txtAdd1"), "9 DEPOT ROAD");
    // Another answered No: the address shown stays, its owner is shown.
    messages.clear();
    messages.answer(ui::Answer::No);
    // A different number, so the look-up and the question take place again.
    screen->box("txtLinkVeh(0)")->setText("KA01  2002");
    EXPECT_TRUE(screen->txtLinkVeh_Validate());
    // The question shows the address typed by hand as the one to be replaced, so it reads the box
    // and not the value first loaded.
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("9 DEPOT ROAD ->")))
        << messages.lastText().toStdString();
    EXPECT_EQ(text(*screen, "txtAdd1"), "9 DEPOT ROAD");
}

} // namespace

namespace {

TEST_F(OwnDetValidatorsTest, FuelAndInsuranceChoicesSwitchTheirDependentFields)
{
    // OR IGNORE leaves a row with this code as it is, should the demo data have one.
    exec(QStringLiteral("INSERT OR IGNORE INTO FUEL (CODE, DESCP) VALUES (9, 'BATTERY')"));
    frmOwnDet screen;
    QComboBox *fuel = screen.combo("cboFuel");
    // Compares the code in the last two characters of a line. The loop does not stop at a match,
    // so with a repeated code the last line would be selected.
    const auto pickFuel = [fuel](int code) {
        for (int i = 0; i < fuel->count(); ++i)
            if (rt::val(fuel->itemText(i).right(2)) == code)
                fuel->setCurrentIndex(i);
    };
    // With a battery the power box and the engine number box take other names, and the cylinders'
    // tag ends in Y instead of N.
    pickFuel(9);
    EXPECT_EQ(ui::tag(screen.box("txtNoCyl")), "No of Cylinders;N;Y");
    EXPECT_EQ(ui::tag(screen.box("txtHorsePower")), "Battery Power;F;N");
    EXPECT_EQ(screen.labelOf(screen.box("txtEngNo"))->text(), "Motor No:");
    // Going back to code 1 must undo all of it, including the visible label of the power box.
    pickFuel(1);
    EXPECT_EQ(ui::tag(screen.box("txtNoCyl")), "No of Cylinders;N;N");
    EXPECT_EQ(ui::tag(screen.box("txtCC")), "Cubic Capacity;F;N");
    EXPECT_EQ(ui::tag(screen.box("txtHorsePower")), "Horse Power;F;Y");
    EXPECT_EQ(screen.labelOf(screen.box("txtHorsePower"))->text(), "Horse Power:");

    // (Enabled states are the boxes' own: the frames around them follow the mode.)
    // "NA" in the new-insurance frame clears its type and closes its period only.
    for (int i : {0, 1}) {
        QComboBox *company = screen.combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(i));
        company->setCurrentIndex(company->findText(QStringLiteral("NI"), Qt::MatchStartsWith));
        screen.combo(QStringLiteral("cboInsuranceType(%1)").arg(i))->setCurrentIndex(-1);
        screen.combo(QStringLiteral("cboInsuranceType(%1)").arg(i))->setCurrentIndex(0);
        screen.box(QStringLiteral("txtCoverNoteNo(%1)").arg(i))->setText(QStringLiteral("CN43"));
    }
    QComboBox *newCompany = screen.combo("cboInsuranceCmpny(1)");
    newCompany->setCurrentIndex(newCompany->findText(QStringLiteral("NA"), Qt::MatchStartsWith));
    EXPECT_EQ(screen.combo("cboInsuranceType(1)")->currentIndex(), -1);
    // Qt sets this attribute on a widget that was disabled itself and not on one that is only
    // inside a disabled parent. It therefore shows what the choice of company did, whatever the
    // state of the frame.
    EXPECT_TRUE(screen.combo("cboInsuranceType(1)")->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(screen.box("txtInsuranceFrom(1)")->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(text(screen, "txtCoverNoteNo(1)").isEmpty());
    // The present insurance keeps its cover note and its open period, although both frames share
    // the same code and differ only in the index.
    EXPECT_EQ(text(screen, "txtCoverNoteNo(0)"), "CN43");
    EXPECT_FALSE(screen.box("txtInsuranceFrom(0)")->testAttribute(Qt::WA_ForceDisabled));
}

} // namespace
