// Every way a screen reloads keeps what the user typed, or asks first: a
// list choice (a user, a vehicle class, a period, a company whose cover
// note goes), a row clicked (a receipt book, a complaint, a series, a
// fitness officer, a loan), an option that clears, a button that shows
// another record, and a look-up into boxes typed before it. No keeps every
// value typed and shows the earlier choice again; Yes shows the new one. A
// mode chosen asks the same way before it empties boxes.
// Where nothing was looked up yet, what was typed stays or is asked about.
// A refusal after typing comes before any question and keeps what was typed.
#include "DemoRoad.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/ColumnFit.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// One row of a test table. The tests log the user in, open the menu item, run first, then reload,
// and compare the messages with question before calling kept or replaced. The refusals at the end
// of the file use the same shape, with the refusal as the question and no replaced.
struct ReloadCase
{
    // Shown in the trace of a failure, which is how a failing row is told from the others in the
    // loop.
    const char *name;
    const char *user;
    const char *menuItem;
    // Shows the first record (when there is one to show) and types values for it.
    std::function<void(QWidget *)> first;
    // The reload, as the user makes it.
    std::function<void(QWidget *)> reload;
    // Null means two things. In cases() a question is still expected, but only its ending is
    // checked, because its middle holds names or numbers the table does not spell out. In
    // modeCases() it means that no message at all may come.
    const char *question;
    // After No: the earlier choice and every value typed, as they were.
    std::function<void(QWidget *)> kept;
    // After Yes: the other record, and nothing typed.
    std::function<void(QWidget *)> replaced;
};

} // namespace

// The fixture holds the helpers that read and work the screens and the two tables of reloads. The
// tests share the office's database from row to row within one test, so a row that changes stored
// data affects those after it.
class ReloadRoad : public DemoRoad
{
protected:
    // Reads a list or a line box by name. The list is tried first, and its text has runs of blanks
    // folded into one and the ends trimmed, so the expected texts are written with single blanks
    // even where the items are padded. A line box's text is given exactly as it stands.
    static QString text(QWidget *screen, const char *box)
    {
        if (auto *list = screen->findChild<QComboBox *>(QLatin1String(box)))
            return ui::shownText(list->currentText()).simplified();
        auto *edit = child<QLineEdit>(screen, QLatin1String(box));
        return edit ? edit->text() : QString();
    }
    // Goes by the selected row, not the current one; with nothing selected the answer is empty, so
    // comparing it with a book's name fails instead of crashing.
    static QString selectedRow(QWidget *screen, const char *list, int column)
    {
        const QList<QTreeWidgetItem *> rows =
            child<QTreeWidget>(screen, QLatin1String(list))->selectedItems();
        return rows.isEmpty() ? QString() : rows.first()->text(column);
    }
    static bool clickRow(QWidget *screen, const char *list, int column, const QString &text)
    {
        // The class name is needed: this method hides the inherited one of the same name, which
        // takes the tree itself instead of its name.
        return DemoRoad::clickRow(child<QTreeWidget>(screen, QLatin1String(list)), column, text);
    }
    // Ticks or unticks an item of a tick list as a user does.
    static void tickItem(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        // The item is scrolled into view first, because its rectangle is worked out from where the
        // list stands now.
        list->scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(item);
        // The style gives the tick box a place only when the item is said to have one; without
        // this flag the rectangle would be of no use for aiming the click.
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // The click goes to the viewport, as the item's rectangle is in the viewport's
        // coordinates. It hits the middle of the tick box, since a click on the item's text would
        // select the row without ticking it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    }
    // The body types the office gives a vehicle class.
    static int bodyTypesOf(int vehicleClass)
    {
        // Counts from the stored mapping, so a body type moved on the screen but not saved does
        // not change the answer. The tests use that to tell the moved type from the stored ones.
        return int(number("SELECT COUNT(*) FROM BD_TYPE, BD_TYPE_MAP WHERE BD_TYPE_MAP.VH_CLASS = ? AND "
                          "BD_TYPE_MAP.BD_CODE = BD_TYPE.CODE",
                          {vehicleClass}));
    }
    // The first line of the fee counter: its head and its fine.
    static QComboBox *feeLine(QWidget *screen) { return qobject_cast<frmFee2 *>(screen)->cboFee1[0]; }
    // The fine box with the same index as the fee list above, so both belong to one line.
    static QLineEdit *fineOfLine(QWidget *screen) { return qobject_cast<frmFee2 *>(screen)->txtFine1[0]; }
    // A new end for the book chosen that its bounds take: one below its end.
    static QString shortened(QWidget *screen)
    {
        // Column 4 of the selected row is the book's end: an end of 200 gives "199". A book must
        // be selected first, since an empty cell counts as 0 and would give "-1". The checks after
        // No call it again, so they also depend on the same book being selected.
        return QString::number(selectedRow(screen, "lstBooks", 4).toLongLong() - 1);
    }
    static bool checked(QWidget *screen, const char *option)
    {
        // Any kind of button will do, option or tick box; one that is not found counts as not
        // checked.
        auto *button = child<QAbstractButton>(screen, QLatin1String(option));
        return button && button->isChecked();
    }
    // Static, as its rows need nothing from the running test; modeCases() is not, because one of
    // its rows reads the messages.
    static std::vector<ReloadCase> cases();
    // A mode chosen; no question and nothing replaced where the mode only
    // hides boxes (the reload then chooses the first mode again).
    std::vector<ReloadCase> modeCases();
};

// The reloads that replace one record by another. Every row has both a kept and a replaced check,
// as each is run once with No and once with Yes.
std::vector<ReloadCase> ReloadRoad::cases()
{
    // The box's name and the expected text are kept as bare pointers, which is sound for the
    // string literals passed here but would not be for a temporary string.
    const auto expectText = [](const char *box, const char *expected) {
        return [box, expected](QWidget *screen) { EXPECT_EQ(text(screen, box), expected) << box; };
    };
    const auto all = [](std::initializer_list<std::function<void(QWidget *)>> checks) {
        // The checks are copied into a vector because the elements of an initializer list live
        // only until the end of the expression that made it, while the row is run much later.
        return [checks = std::vector<std::function<void(QWidget *)>>(checks)](QWidget *screen) {
            for (const auto &check : checks)
                check(screen);
        };
    };
    return {
        {"a user chosen in Manage Users", "ADMIN", "mnuManUsers",
         [](QWidget *s) {
             // An ASSERT inside a step leaves only that step, not the test; the loop asks
             // afterwards whether one failed.
             ASSERT_TRUE(pick(s, "cboUsers", "CLERK"));
             // The comment and both passwords are typed, so that No is checked for all three;
             // after Yes the comment must be the one stored for CASHIER and the password box
             // empty.
             type(s, "txtComments", "TYPED BY ADMIN");
             type(s, "txtAppPassword", "secret1");
             type(s, "txtAppConPassword", "secret1");
         },
         [](QWidget *s) { pick(s, "cboUsers", "CASHIER"); },
         "The values typed for CLERK are not saved. Look up CASHIER instead and lose them?",
         all({expectText("cboUsers", "CLERK"), expectText("txtComments", "TYPED BY ADMIN"),
              expectText("txtAppPassword", "secret1"), expectText("txtAppConPassword", "secret1")}),
         all({expectText("cboUsers", "CASHIER"), expectText("txtComments", "Demo Cashier"),
              expectText("txtAppPassword", "")})},
        {"a role granted in Manage Users", "ADMIN", "mnuManUsers",
         [](QWidget *s) {
             // No box is typed into here: the granted role alone must count as an unsaved change
             // and bring the same question as typed text.
             ASSERT_TRUE(pick(s, "cboUsers", "CLERK"));
             auto *left = child<QTreeWidget>(s, "tvAvailableRoles");
             // A role inside a closed branch has no rectangle to click, so the whole tree is
             // opened before the search goes down through its levels.
             left->expandAll();
             const QList<QTreeWidgetItem *> found = left->findItems(QStringLiteral("Black Listed Vehicles"),
                                                                    Qt::MatchContains | Qt::MatchRecursive);
             ASSERT_FALSE(found.isEmpty());
             left->scrollToItem(found.first());
             const QPoint at = left->visualItemRect(found.first()).center();
             QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, at);
             // The single click selects the role and the double-click moves it to the assigned
             // ones.
             QTest::mouseDClick(left->viewport(), Qt::LeftButton, {}, at);
             // Proves that the grant really happened; otherwise the reload would have nothing to
             // ask about and the failure would point to the wrong place.
             ASSERT_FALSE(child<QTreeWidget>(s, "tvAssignRoles")
                              ->findItems(QStringLiteral("Black Listed Vehicles"),
                                          Qt::MatchContains | Qt::MatchRecursive)
                              .isEmpty());
         },
         [](QWidget *s) { pick(s, "cboUsers", "CASHIER"); },
         "The values typed for CLERK are not saved. Look up CASHIER instead and lose them?",
         all({expectText("cboUsers", "CLERK"),
              [](QWidget *s) {
                  // After No, the role must still be among the assigned ones, though it was never
                  // saved.
                  EXPECT_FALSE(child<QTreeWidget>(s, "tvAssignRoles")
                                   ->findItems(QStringLiteral("Black Listed Vehicles"),
                                               Qt::MatchContains | Qt::MatchRecursive)
                                   .isEmpty());
              }}),
         all({expectText("cboUsers", "CASHIER"), expectText("txtComments", "Demo Cashier"),
              [](QWidget *s) {
                  // After Yes, the tree must show the roles of CASHIER, with no trace of the role
                  // granted to CLERK.
                  EXPECT_TRUE(child<QTreeWidget>(s, "tvAssignRoles")
                                  ->findItems(QStringLiteral("Black Listed Vehicles"),
                                              Qt::MatchContains | Qt::MatchRecursive)
                                  .isEmpty());
              }})},
        {"a complaint typed before any search, then a search", "ADMIN", "mnuBlackList",
         [](QWidget *s) {
             // Opens the complaint's boxes with the search boxes still empty, so the complaint
             // belongs to no vehicle looked up.
             click(s, "cmdAddComplain");
             typeAll(s, {{"txtRegNo", "KA01MA"}, {"txtRegSr", "1001"}, {"txtChasisNo", "MA3DEMO1001"}});
             ASSERT_TRUE(pick(s, "cboComplainType", "COURT ORDER"));
             type(s, "txtComplain", "SEIZED BY COURT");
         },
         [](QWidget *s) {
             // No button is pressed: filling the two search boxes is itself the look-up. After No
             // the search box is empty again, so it does not name a vehicle that is not shown;
             // after Yes it keeps KA01MA 1002 and the complaint's frame is hidden.
             type(s, "txtSearchRegNo", "KA01MA");
             type(s, "txtSearchRegSr", "1002");
         },
         "The values typed for the new complaint are not saved. Look up KA01MA1002 instead and lose them?",
         all({expectText("txtSearchRegNo", ""), expectText("txtRegNo", "KA01MA"),
              expectText("txtRegSr", "1001"), expectText("txtChasisNo", "MA3DEMO1001"),
              expectText("cboComplainType", "COURT ORDER"), expectText("txtComplain", "SEIZED BY COURT"),
              [](QWidget *s) { EXPECT_TRUE(child<QWidget>(s, "frameComplain")->isVisible()); }}),
         all({expectText("txtSearchRegNo", "KA01MA"), expectText("txtSearchRegSr", "1002"),
              expectText("txtComplain", ""),
              [](QWidget *s) { EXPECT_FALSE(child<QWidget>(s, "frameComplain")->isVisible()); }})},
        {"a cover typed before the vehicle is looked up", "ADMIN", "mnuInsuranceUpdt",
         [](QWidget *s) {
             // The company and the cover note are entered while no vehicle is named, the reverse
             // of the usual order.
             ASSERT_TRUE(pick(s, "cboInsuranceCmpny", "UI"));
             type(s, "txtCovernoteNo", "CNTYPED1");
         },
         [](QWidget *s) {
             // Completing the number looks the vehicle up. Even after No the owner's name must
             // appear: the vehicle is accepted and only its stored insurance is held back. After
             // Yes the cover note must be a stored one, neither empty nor CNTYPED1.
             type(s, "txtRegNoPrefix", "KA01MA");
             type(s, "txtRegNo", "1001");
         },
         "The values typed are not saved. Show the insurance stored for KA01MA1001 instead and lose them?",
         all({expectText("cboInsuranceCmpny", "UI: UNITED INDIA INSURANCE CO LTD"),
              expectText("txtCovernoteNo", "CNTYPED1"),
              [](QWidget *s) { EXPECT_FALSE(text(s, "txtOName").isEmpty()); }}),
         all({[](QWidget *s) { EXPECT_NE(text(s, "txtCovernoteNo"), "CNTYPED1"); },
              [](QWidget *s) { EXPECT_FALSE(text(s, "txtCovernoteNo").isEmpty()); }})},
        {"another insurance company chosen over a cover note typed", "ADMIN", "mnuInsuranceUpdt",
         [](QWidget *s) {
             type(s, "txtRegNoPrefix", "KA01MA");
             type(s, "txtRegNo", "1005");
             // The vehicle comes first here, so that the only change at stake is the choice of
             // company over the cover note typed for it.
             ASSERT_TRUE(pick(s, "cboInsuranceCmpny", "NW"));
             type(s, "txtCovernoteNo", "CNTYPED5");
         },
         [](QWidget *s) { pick(s, "cboInsuranceCmpny", "OI"); },
         "The cover note typed, CNTYPED5, is not saved: another company's cover note is another policy. "
         "Choose "
         "OI: ORIENTAL INSURANCE CO LTD and empty it?",
         all({expectText("cboInsuranceCmpny", "NW: NEW INDIA ASSURANCE CO LTD"),
              expectText("txtCovernoteNo", "CNTYPED5")}),
         all({expectText("cboInsuranceCmpny", "OI: ORIENTAL INSURANCE CO LTD"),
              expectText("txtCovernoteNo", "")})},
        {"another vehicle class chosen on the parameter screen", "ADMIN", "mnuTaxSlabParm",
         [](QWidget *s) {
             ASSERT_TRUE(pick(s, "CboVhCategory", "AMBULANCE"));
             // The 7 is a value that would be noticed if it stayed: after Yes the box must show
             // 15, the figure stored for MOTOR CAR.
             type(s, "txtOneTime", "7");
         },
         [](QWidget *s) { pick(s, "CboVhCategory", "MOTOR CAR"); },
         "The values typed for AMBULANCE are not saved. Look up MOTOR CAR instead and lose them?",
         all({expectText("CboVhCategory", "AMBULANCE"), expectText("txtOneTime", "7")}),
         all({expectText("CboVhCategory", "MOTOR CAR"), expectText("txtOneTime", "15")})},
        {"a parameter ticked, then a new period", "ADMIN", "mnuTaxSlabParm",
         [](QWidget *s) {
             ASSERT_TRUE(pick(s, "CboVhCategory", "AMBULANCE"));
             auto *list = child<QListWidget>(s, "ListParm");
             tickItem(list, 0);
             // Checks that the click hit the tick box; an item left unticked would make the rest
             // of the row meaningless.
             ASSERT_EQ(list->item(0)->checkState(), Qt::Checked);
         },
         [](QWidget *s) { click(s, "cmdAdd"); },
         "The values typed for AMBULANCE from 01-Apr-2000 are not saved. Look up AMBULANCE (a new period) "
         "instead and lose them?",
         all({expectText("CboEff_fm", "01-Apr-2000"),
              [](QWidget *s) {
                  // The tick is neither typed text nor a stored value, so it must survive No by
                  // itself.
                  EXPECT_EQ(child<QListWidget>(s, "ListParm")->item(0)->checkState(), Qt::Checked);
              }}),
         all({expectText("CboEff_fm", "New"),
              [](QWidget *s) {
                  // A new period starts with nothing ticked.
                  EXPECT_EQ(child<QListWidget>(s, "ListParm")->item(0)->checkState(), Qt::Unchecked);
              }})},
        {"a body type moved, then another class on the category tab", "ADMIN", "mnuTaxSlabParm",
         [](QWidget *s) {
             // The list and its items have no usable place for a click until their tab is in
             // front.
             openTab(s, QStringLiteral("Vehicle Category/Body Type"));
             // The class is already chosen when the tab opens; this guards the name that the
             // question will carry.
             ASSERT_EQ(text(s, "cboVchClass"), "AMBULANCE");
             auto *available = child<QListWidget>(s, "lstAvlBodyType");
             ASSERT_GT(available->count(), 0);
             // The screen must start from the stored mapping of class 150, so that the count plus
             // one after the double-click can only come from the move.
             ASSERT_EQ(child<QListWidget>(s, "lstBodyType")->count(), bodyTypesOf(150));
             const QPoint at = available->visualItemRect(available->item(0)).center();
             QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, at);
             ASSERT_EQ(child<QListWidget>(s, "lstBodyType")->count(), bodyTypesOf(150) + 1);
         },
         [](QWidget *s) { pick(s, "cboVchClass", "MOTOR CAR"); },
         "The values typed for AMBULANCE are not saved. Look up MOTOR CAR instead and lose them?",
         all({expectText("cboVchClass", "AMBULANCE"),
              [](QWidget *s) {
                  // The stored count has not changed, as nothing was saved, so one more than it
                  // means that the moved type is still there.
                  EXPECT_EQ(child<QListWidget>(s, "lstBodyType")->count(), bodyTypesOf(150) + 1);
              }}),
         all({expectText("cboVchClass", "MOTOR CAR"),
              [](QWidget *s) { EXPECT_EQ(child<QListWidget>(s, "lstBodyType")->count(), bodyTypesOf(7)); }})},
        {"another loan clicked over a loan being typed", "ADMIN", "mnuChgRegData",
         [](QWidget *s) {
             type(s, "txtRegNoPrefix", "KA01AB");
             type(s, "txtRegNo", "4401");
             // A first loan is stored below, then cmdAddHP begins a second, and STATE BANK is
             // typed for it. Two loans are needed, since the reload is a click on the first while
             // the second is unfinished.
             ASSERT_TRUE(pick(s, "CboHypothecated", "Yes"));
             // The date is taken from the program's clock, so the loan stays one year old whatever
             // day the test runs on.
             addCanaraBankLoan(s, rt::Clock::today().addYears(-1));
             click(s, "cmdAddHP");
             type(s, "txtHP(0)", "STATE BANK");
         },
         [](QWidget *s) { clickRow(s, "ListViewHP", 0, "1"); },
         "The values typed for hypothecation 2 are not saved. Look up hypothecation 1 instead and lose them?",
         all({expectText("txtHP(0)", "STATE BANK"),
              [](QWidget *s) {
                  // The click has already moved the list to loan 1 when the question comes, so No
                  // must move it back to the loan whose values the boxes hold. The cell is trimmed
                  // before it is compared.
                  EXPECT_EQ(child<QTreeWidget>(s, "ListViewHP")->currentItem()->text(0).trimmed(), "2");
              }}),
         all({expectText("txtHP(0)", "CANARA BANK")})},
        {"another receipt book clicked", "ADMIN", "mnuManRcpt",
         [](QWidget *s) {
             // Choosing a book puts its end into txtNewEnd, as the check after Yes shows; typing
             // one less makes a change that the book's bounds allow.
             ASSERT_TRUE(clickRow(s, "lstBooks", 1, "A"));
             type(s, "txtNewEnd", shortened(s));
         },
         [](QWidget *s) { clickRow(s, "lstBooks", 1, "AD"); },
         nullptr, // the book's name carries its numbers: checked below
         all({[](QWidget *s) { EXPECT_EQ(selectedRow(s, "lstBooks", 1), "A"); },
              [](QWidget *s) { EXPECT_EQ(text(s, "txtNewEnd"), shortened(s)); }}),
         all({[](QWidget *s) { EXPECT_EQ(selectedRow(s, "lstBooks", 1), "AD"); },
              [](QWidget *s) { EXPECT_EQ(text(s, "txtNewEnd"), selectedRow(s, "lstBooks", 4)); }})},
        {"another view chosen over a new end typed", "ADMIN", "mnuManRcpt",
         [](QWidget *s) {
             ASSERT_TRUE(clickRow(s, "lstBooks", 1, "A"));
             type(s, "txtNewEnd", shortened(s));
         },
         [](QWidget *s) { tick(s, "optExpire"); }, nullptr,
         all({[](QWidget *s) { EXPECT_TRUE(child<QAbstractButton>(s, "optRunning")->isChecked()); },
              [](QWidget *s) { EXPECT_EQ(text(s, "txtNewEnd"), shortened(s)); }}),
         all({[](QWidget *s) { EXPECT_TRUE(child<QAbstractButton>(s, "optExpire")->isChecked()); },
              expectText("txtNewEnd", "")})},
        {"an expired series clicked over a series typed", "ADMIN", "mnuManVehSeries",
         [](QWidget *s) {
             // Nothing was chosen before: a series still being entered is protected as much as a
             // stored one that was changed.
             typeAll(s, {{"txtSeries", "KA02"}, {"txtAlpha", "QQ"}, {"txtRunningNo", "5"}});
         },
         [](QWidget *s) { clickRow(s, "lstExpiredSeries", 1, "KA01"); },
         "The values typed for series KA02 QQ are not saved. Look up series KA01 ZX instead and lose them?",
         all({expectText("txtSeries", "KA02"), expectText("txtAlpha", "QQ"),
              expectText("txtRunningNo", "5")}),
         all({expectText("txtSeries", "KA01"), expectText("txtAlpha", "ZX"),
              expectText("txtRunningNo", "1")})},
        {"another fitness officer clicked over a name typed", "ADMIN", "mnuManFitOfficer",
         [](QWidget *s) {
             // Officer 1 is loaded first, so the name typed is a change to a stored record and the
             // question can name it by its code.
             ASSERT_TRUE(clickRow(s, "lstFitOfficer", 1, "1"));
             type(s, "txtOfficer", "S KUMARASWAMY");
         },
         [](QWidget *s) { clickRow(s, "lstFitOfficer", 1, "2"); },
         "The values typed for officer 1 are not saved. Look up officer 2 instead and lose them?",
         all({expectText("txtCode", "1"), expectText("txtOfficer", "S KUMARASWAMY"),
              [](QWidget *s) {
                  // The list must agree with the boxes: the marked row goes back to officer 1,
                  // whose changed name is still shown.
                  EXPECT_EQ(child<QTreeWidget>(s, "lstFitOfficer")->currentItem()->text(1), "1");
              }}),
         all({expectText("txtCode", "2"), expectText("txtOfficer", "R NAIK")})},
        {"another reason for a duplicate over a police report typed", "CLERK", "mnuDupRC",
         [](QWidget *s) {
             type(s, "txtRcptNo", "D1002");
             // The police report's number is typed under LOST and is what TORN would empty. No
             // record is looked up, so the question says "Choose" and not "Look up".
             ASSERT_TRUE(pick(s, "cboReason", "LOST"));
             type(s, "txtFirNo", "FIR/2026/118");
         },
         [](QWidget *s) { pick(s, "cboReason", "TORN"); },
         "The values typed for LOST are not saved. Choose TORN instead and lose them?",
         all({expectText("cboReason", "LOST"), expectText("txtFirNo", "FIR/2026/118")}),
         all({expectText("cboReason", "TORN"), expectText("txtFirNo", "")})},
        {"another way of naming the vehicle at the road tax counter", "CASHIER", "mnuTaxCalc",
         [](QWidget *s) {
             ASSERT_TRUE(pick(s, "cboMainLabel", "Registration No"));
             type(s, "txtRegNoPrefix", "KA01TX");
             type(s, "txtRegNo", "2003");
             // The draft is typed too, so the row shows that this one choice puts the payment at
             // stake along with the vehicle's number.
             ASSERT_TRUE(pick(s, "CboDraftCash", "D: Payment by Draft"));
             type(s, "txtDraftNo(0)", "774411");
         },
         [](QWidget *s) { pick(s, "cboMainLabel", "Receipt No"); },
         "The values typed for Registration No are not saved. Look up Receipt No For New Registration "
         "instead "
         "and lose them?",
         all({expectText("cboMainLabel", "Registration No"), expectText("txtRegNo", "2003"),
              expectText("txtDraftNo(0)", "774411")}),
         all({expectText("cboMainLabel", "Receipt No For New Registration"), expectText("txtRegNo", ""),
              expectText("txtDraftNo(0)", "")})},
        {"another category over a slab changed", "ADMIN", "mnuTaxSlab",
         [](QWidget *s) {
             // The rate is on this tab, which has to be in front before it can be typed into.
             openTab(s, QStringLiteral("Slab Range"));
             type(s, "txtTaxRate", "1234");
         },
         [](QWidget *s) { pick(s, "CboVhCategory", " 1"); },
         "There is a change in the slab...!!! Do you want to abandon the chages?",
         all({expectText("CboVhCategory", "2: Non-Transport Vehicles"), expectText("txtTaxRate", "1234")}),
         all({expectText("CboVhCategory", "1: Transport Vehicles"),
              [](QWidget *s) { EXPECT_NE(text(s, "txtTaxRate"), "1234"); }})},
        {"another fee on a line over a fine typed", "CASHIER", "mnuFee2",
         [](QWidget *s) {
             type(s, "txtVehNo", "KA01MC");
             type(s, "txtVehNONum", "2101");
             // The fee is chosen before the fine, because choosing a fee is the very thing that
             // replaces the fine on its line.
             ASSERT_TRUE(pick(feeLine(s), QStringLiteral("FITNESS FEE ")));
             type(fineOfLine(s), QStringLiteral("75"));
         },
         [](QWidget *s) { pick(feeLine(s), QStringLiteral("DUPLICATE")); },
         nullptr, // the other head's name: checked below
         all({[](QWidget *s) { EXPECT_TRUE(feeLine(s)->currentText().startsWith("FITNESS FEE")); },
              [](QWidget *s) { EXPECT_EQ(fineOfLine(s)->text(), "75"); }}),
         all({[](QWidget *s) { EXPECT_TRUE(feeLine(s)->currentText().startsWith("DUPLICATE")); },
              [](QWidget *s) { EXPECT_NE(fineOfLine(s)->text(), "75"); }})},
        {"cash chosen over a draft typed at the fee counter", "CASHIER", "mnuFee2",
         [](QWidget *s) {
             type(s, "txtVehNo", "KA01MC");
             type(s, "txtVehNONum", "2101");
             ASSERT_TRUE(pick(feeLine(s), QStringLiteral("FITNESS FEE ")));
             ASSERT_TRUE(pick(s, "cboPaymentMode", "D"));
             // The draft's number belongs to payment by draft alone, so choosing cash must ask
             // before it empties the box.
             type(s, "txtDraftNo", "552211");
         },
         [](QWidget *s) { pick(s, "cboPaymentMode", "C"); },
         "The values typed for D: Draft are not saved. Choose C: Cash instead and lose them?",
         all({expectText("cboPaymentMode", "D: Draft"), expectText("txtDraftNo", "552211")}),
         all({expectText("cboPaymentMode", "C: Cash"), expectText("txtDraftNo", "")})},
    };
}

// Each reload answered No keeps every value typed and the earlier choice;
// answered Yes (the screen opened afresh) it shows the other record. One
// question each time, the same both times.
TEST_F(ReloadRoad, TypedValuesAreKeptOrAskedAboutOnEveryReload)
{
    // Done once before the loop, as the rows of the cashier need open counters.
    openTheOffice(); // the fee and tax counters among the screens
    for (const ReloadCase &c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        QString asked;
        // No comes first because it changes nothing and its question is kept in asked, which the
        // Yes round then compares with. Each answer opens the screen anew, so the second round
        // does not start from what the first one left in the boxes.
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            work(QLatin1String(c.menuItem), [&](QWidget *screen) {
                c.first(screen);
                // A first step that failed an ASSERT returns here without stopping the test. Once
                // that has happened the check stays true for the rest of the test, so later rows
                // also end after their first step.
                if (HasFatalFailure())
                    return;
                messages.clear();
                // The messages of the first step are dropped and the answer is set before the
                // reload, which asks its question while it runs.
                messages.answer(answer);
                c.reload(screen);
                // Guards the call of first() just below, which must not be made on an empty list.
                ASSERT_FALSE(messages.texts().isEmpty());
                const QString question = messages.texts().first();
                if (answer == ui::Answer::No) {
                    // No must end the matter: a second message would mean that the reload went on
                    // or asked again after the look-up was undone.
                    EXPECT_EQ(messages.texts().size(), 1) << shown().toStdString();
                    asked = question;
                    // Rows without a text still check the ending, so a different kind of message
                    // cannot pass for the question.
                    if (c.question)
                        EXPECT_EQ(question, QLatin1String(c.question));
                    else
                        EXPECT_TRUE(question.endsWith(QStringLiteral(" instead and lose them?")))
                            << question.toStdString();
                    c.kept(screen);
                } else {
                    // For the rows without a text this is the stricter check: the whole question
                    // must be the same in both rounds.
                    EXPECT_EQ(question, asked);
                    c.replaced(screen);
                }
                // Leaves no message behind to be taken for one of the next round.
                messages.clear();
            });
        }
        logOff();
    }
}

// Nothing searched yet: a whole complaint typed is saved by its button, not
// thrown away for a look-up of the empty search boxes.
TEST_F(ReloadRoad, AComplaintTypedBeforeAnySearchIsSavedByItsButton)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    // The chassis number is read from the vehicle's own record and trimmed of padding, so what is
    // typed agrees with what the office has stored.
    const QString chassis =
        value("SELECT CHASI_NO FROM OWNER WHERE REGN_NO = 'KA01MA1001'").toString().trimmed();
    ASSERT_FALSE(chassis.isEmpty());
    // One answer is enough: the save asks once, and a question about losing values would show up
    // in the comparison below.
    messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
    EXPECT_EQ(work(QStringLiteral("mnuBlackList"),
                   [&](QWidget *screen) {
                       click(screen, "cmdAddComplain");
                       typeAll(screen, {{"txtRegNo", "KA01MA"}, {"txtRegSr", "1001"}});
                       type(screen, "txtChasisNo", chassis);
                       ASSERT_TRUE(pick(screen, "cboComplainType", "COURT ORDER"));
                       type(screen, "txtComplain", "SEIZED BY COURT");
                       click(screen, "cmdUpdate");
                       // shown() joins the messages with "|". Comparing the whole text proves that
                       // the confirmation is followed directly by the success report, with no
                       // look-up or question between them.
                       EXPECT_EQ(shown(),
                                 "Please Confirm. Do you want to Save the data.|New Complain is Recorded "
                                 "Successfully.");
                   }),
              QStringList{"frmBlackList"});
    // Reads both columns as one value, so a row saved with the complaint but without the right
    // chassis number also fails. The row must be found under complaint type 2.
    EXPECT_EQ(value("SELECT COMPLAIN || '/' || CHASI_NO FROM VEH_BLACK_LIST WHERE REGN_NO = 'KA01MA1001' AND "
                    "COMPLAIN_TYPE = 2")
                  .toString(),
              "SEIZED BY COURT/" + chassis);
}

// The reloads made by choosing a mode. A row without a question runs the No round only and has no
// replaced step, so its null there is never called.
std::vector<ReloadCase> ReloadRoad::modeCases()
{
    const auto holds = [](std::initializer_list<std::pair<const char *, const char *>> boxes,
                          const char *option = nullptr) {
        // The pairs are copied into the returned function, since the braces in the table last only
        // as long as the line that builds the row.
        return [boxes = std::vector<std::pair<const char *, const char *>>(boxes), option](QWidget *screen) {
            // The option is left out where the screen has none to check or where the caller checks
            // it itself.
            if (option) {
                EXPECT_TRUE(checked(screen, option)) << option;
            }
            for (const auto &[box, expected] : boxes)
                EXPECT_EQ(text(screen, box), QLatin1String(expected)) << box;
        };
    };
    return {
        {"Modify Existing dealer over a new dealer typed", "ADMIN", "mnuDealerMaster",
         [](QWidget *s) {
             // optNew is already the chosen mode when the screen opens, as the question's "new
             // dealer" shows, so nothing is ticked first.
             typeAll(s, {{"txtDealerRegno", "TC-KA01-300"},
                         {"txtDealerName", "NEW WAVE MOTORS"},
                         {"txtDealerAdd1", "5 LAKE ROAD"}});
         },
         [](QWidget *s) { tick(s, "optModify"); },
         "The values typed for the new dealer are not saved. Choose Modify Existing dealer instead and lose "
         "them?",
         holds({{"txtDealerRegno", "TC-KA01-300"},
                {"txtDealerName", "NEW WAVE MOTORS"},
                {"txtDealerAdd1", "5 LAKE ROAD"}},
               "optNew"),
         [holds](QWidget *s) {
             // The question was compared before this step runs, so the extra change of mode below
             // cannot disturb that check.
             EXPECT_TRUE(checked(s, "optModify"));
             EXPECT_TRUE(child<QWidget>(s, "cmbDealer")->isVisible());
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}, {"txtDealerAdd1", ""}})(s);
             // Nothing typed comes back with the first mode.
             tick(s, "optNew");
             // The way back must not bring up values that the user agreed to lose: emptied means
             // emptied, not hidden.
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}, {"txtDealerAdd1", ""}})(s);
         }},
        {"Add new dealer over a dealer's details changed", "ADMIN", "mnuDealerMaster",
         [](QWidget *s) {
             // Goes the other way round from the row above: a stored dealer is loaded and changed,
             // then the mode for a new one is chosen.
             tick(s, "optModify");
             ASSERT_TRUE(pick(s, "cmbDealer", "CITY MOTORS"));
             type(s, "txtDealerName", "CITY MOTORS NORTH");
         },
         [](QWidget *s) { tick(s, "optNew"); },
         "The values typed for dealer CITY MOTORS :007 are not saved. Choose Add new dealer instead and lose "
         "them?",
         holds({{"cmbDealer", "CITY MOTORS :007"},
                {"txtDealerRegno", "TC-KA01-007"},
                {"txtDealerName", "CITY MOTORS NORTH"}},
               "optModify"),
         [holds](QWidget *s) {
             // The stored details must go too, not just the changed name, or they would end up in
             // the new dealer.
             EXPECT_TRUE(checked(s, "optNew"));
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}})(s);
             // The dealer's code is the exception among the emptied boxes: the new mode fills it.
             EXPECT_FALSE(text(s, "txtDealerCD").isEmpty());
         }},
        {"a user chosen over a new user typed", "ADMIN", "mnuManUsers",
         [](QWidget *s) {
             // "Add New User" is an item of the same list as the users, so choosing CLERK changes
             // both the mode and the record. After Yes the name box must hold CLERK's own name.
             typeAll(s, {{"txtAppUserName", "NEWCLERK"}, {"txtComments", "NEW CLERK"}});
         },
         [](QWidget *s) { pick(s, "cboUsers", "CLERK"); },
         "The values typed for Add New User are not saved. Look up CLERK instead and lose them?",
         holds({{"cboUsers", "Add New User"}, {"txtAppUserName", "NEWCLERK"}, {"txtComments", "NEW CLERK"}}),
         holds({{"cboUsers", "CLERK"}, {"txtAppUserName", "CLERK"}})},
        {"a new slab over a slab changed", "ADMIN", "mnuTaxSlab",
         [](QWidget *s) {
             openTab(s, QStringLiteral("Slab Range"));
             type(s, "txtTaxRate", "1234");
         },
         [](QWidget *s) { click(s, "NewCmd"); },
         "There is a change in the slab...!!! Do you want to abandon the chages?",
         holds({{"txtTaxRate", "1234"}}), [](QWidget *s) { EXPECT_NE(text(s, "txtTaxRate"), "1234"); }},
        {"a model typed, Modify Existing model, and back", "ADMIN", "mnuManModels",
         [](QWidget *s) {
             tick(s, "optNew");
             ASSERT_TRUE(pick(s, "cboMaker", "BAJAJ AUTO"));
             // Only the maker and the model's name are typed, which the other mode hides but does
             // not empty. That is why no question is expected; the next row types more.
             type(s, "txtModel", "PULSAR 220");
         },
         [](QWidget *s) {
             // Both changes are made in one step, so the empty message list covers the way there
             // and the way back.
             tick(s, "optModify");
             tick(s, "optNew");
         },
         nullptr, holds({{"cboMaker", "BAJAJ AUTO: 104"}, {"txtModel", "PULSAR 220"}}, "optNew"), nullptr},
        {"a new model's details typed, then Modify Existing model", "ADMIN", "mnuManModels",
         [](QWidget *s) {
             tick(s, "optNew");
             ASSERT_TRUE(pick(s, "cboMaker", "BAJAJ AUTO"));
             // The seats and the weight make the difference from the row above: the other mode
             // uses these boxes for a stored model, so they would be emptied and the question must
             // come.
             typeAll(s, {{"txtModel", "PULSAR 220"}, {"txtSeatCap", "2"}, {"txtUnladenWt", "150"}});
         },
         [](QWidget *s) { tick(s, "optModify"); },
         "The values typed for the new model PULSAR 220 are not saved. Choose Modify Existing model instead "
         "and lose them?",
         holds({{"txtModel", "PULSAR 220"}, {"txtSeatCap", "2"}, {"txtUnladenWt", "150"}}, "optNew"),
         [this, holds](QWidget *s) {
             EXPECT_TRUE(checked(s, "optModify"));
             holds({{"txtSeatCap", ""}, {"txtUnladenWt", ""}})(s);
             // A model chosen now replaces nothing typed: no question.
             messages.clear();
             // Cleared above, because the question already answered would otherwise still be in
             // the list. The model's details come in when Tab leaves the box, and the 4 and 360
             // are those of RE COMPACT.
             ASSERT_TRUE(pick(s, "cboModels", "RE COMPACT"));
             QTest::keyClick(child<QWidget>(s, "cboModels"), Qt::Key_Tab);
             EXPECT_EQ(messages.texts(), QStringList());
             holds({{"txtSeatCap", "4"}, {"txtUnladenWt", "360"}})(s);
         }},
        {"Surrender over a cancellation typed", "CLERK", "mnuRcSurCan",
         [](QWidget *s) {
             // The cancellation is the mode the screen opens in, so its option is not ticked here,
             // but after No it must still be the chosen one.
             typeAll(s, {{"txtVehNo", "KA01MA1001"}, {"txtApprovedBy", "RTO"}, {"txtCancelAuth", "DTO"}});
         },
         [](QWidget *s) { tick(s, "optSurrender"); },
         "The values typed for the Cancellation of KA01MA1001 are not saved. Choose Surrender instead and "
         "lose them?",
         holds({{"txtVehNo", "KA01MA1001"}, {"txtApprovedBy", "RTO"}, {"txtCancelAuth", "DTO"}}, "optCancel"),
         [holds](QWidget *s) {
             EXPECT_TRUE(checked(s, "optSurrender"));
             // The receipt box is shown in the surrender mode, which proves that the screen really
             // changed and did not just empty its boxes.
             EXPECT_TRUE(child<QWidget>(s, "txtRecpNo")->isVisible());
             holds({{"txtVehNo", ""}, {"txtApprovedBy", ""}, {"txtCancelAuth", ""}})(s);
         }},
        {"numbers typed, Block vehicle number, and back", "ADMIN", "mnuBlockVehNo",
         [](QWidget *s) {
             // The series is chosen before the numbers, which belong to it.
             ASSERT_TRUE(pick(s, "cboSeries", "KA01"));
             typeAll(s, {{"txtNumber", "9901"}, {"txtToNo", "9903"}});
         },
         [](QWidget *s) {
             // Both modes are visited before the check, so the numbers must have been kept while
             // their boxes were not in use.
             tick(s, "optBlockVehNo");
             tick(s, "optBlockSeries");
         },
         nullptr, holds({{"txtNumber", "9901"}, {"txtToNo", "9903"}}, "optBlockSeries"), nullptr},
    };
}

// Every screen with modes: a mode that empties the boxes asks first (No
// keeps every value and the mode they were typed in, Yes empties them); a
// mode that only hides boxes keeps what they hold for the way back, without
// a question.
TEST_F(ReloadRoad, AModeChosenKeepsTypedValuesOrAsksBeforeEmptyingThem)
{
    for (const ReloadCase &c : modeCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        // Without a question there is nothing to answer Yes to, so such a row runs once.
        const QList<ui::Answer> answers = c.question ? QList<ui::Answer>{ui::Answer::No, ui::Answer::Yes}
                                                     : QList<ui::Answer>{ui::Answer::No};
        for (const ui::Answer answer : answers) {
            work(QLatin1String(c.menuItem), [&](QWidget *screen) {
                c.first(screen);
                if (HasFatalFailure())
                    return;
                messages.clear();
                // No answer is set for a row without a question, so nothing is left waiting for a
                // later one.
                if (c.question)
                    messages.answer(answer);
                c.reload(screen);
                if (!c.question) {
                    // The empty text covers the whole reload, both ticks where the row makes two.
                    EXPECT_EQ(shown(), QString());
                    c.kept(screen);
                } else if (answer == ui::Answer::No) {
                    EXPECT_EQ(shown(), QLatin1String(c.question));
                    c.kept(screen);
                } else {
                    // The whole text is compared, so the Yes round also allows one message and no
                    // more.
                    EXPECT_EQ(shown(), QLatin1String(c.question));
                    c.replaced(screen);
                }
                messages.clear();
            });
        }
        logOff();
    }
}

// Every refusal that comes after typing, where it can be known before a
// question: it comes first, alone, says why, and keeps every value typed.
// The cashier took a re-assignment fee and a fitness fee; her counter is
// closed (from another of her workstations) while she types a third fee.
// (The last case withdraws a right: it comes last.)
TEST_F(ReloadRoad, ARefusalAfterTypingComesBeforeItsQuestionAndKeepsTypedValues)
{
    // The counters must be open for the two fees below; they are taken before the first row closes
    // the cashier's counter.
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    qint64 total = 0;
    // The two receipts are made here because later rows need real ones: the officer tries to
    // cancel the fitness fee, and the re-assignment is entered against the other, paid for
    // KA01MA1001.
    const QString reAssignFee = payForVehicle(
        QStringLiteral("KA01MA"), QStringLiteral("1001"),
        [](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("RE-ASSIGNMENT"))); }, total);
    const QString fitnessFee = payForVehicle(
        QStringLiteral("KA01MC"), QStringLiteral("2101"),
        [](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("FITNESS FEE "))); }, total);
    // An empty number would make the later rows fail for a reason that has nothing to do with
    // refusals.
    ASSERT_FALSE(reAssignFee.isEmpty());
    ASSERT_FALSE(fitnessFee.isEmpty());
    logOff();

    const auto reasonOf = [](QWidget *screen) {
        // The reason box takes several lines, which the fixture's text() does not read.
        return child<QPlainTextEdit>(screen, QStringLiteral("txtReason"))->toPlainText();
    };
    // The order of the rows matters. The first closes the cashier's counter, the second needs it
    // closed, and the last removes a right of ADMIN. Steps that use the receipt numbers refer to
    // the variables above, which outlive this table.
    const std::vector<ReloadCase> refusals = {
        {"a fee taken while the cashier's counter was closed", "CASHIER", "mnuFee2",
         [](QWidget *s) {
             type(s, "txtVehNo", "KA01HS");
             type(s, "txtVehNONum", "4301");
             ASSERT_TRUE(pick(feeLine(s), QStringLiteral("DUPLICATE")));
             // Closes the counter through the program's own class and not on the screen, so the
             // open screen is not told and must find out when the fee is saved. The user is the
             // cashier logged in at this moment.
             ASSERT_EQ(clsCheckUser().UpdateCashClose(gstrUserId, QString(), QStringLiteral("Y"), QString(),
                                                      QString()),
                       "success");
         },
         [](QWidget *s) { click(s, "cmdSave"); },
         "Your Cash Counter is Closed, You Cannot Do Any Transaction.",
         [](QWidget *s) {
             EXPECT_EQ(text(s, "txtVehNONum"), "4301");
             EXPECT_TRUE(feeLine(s)->currentText().startsWith("DUPLICATE"));
         },
         nullptr},
        {"a fee receipt of a cashier whose counter is closed", "OFFICER", "mnuRcptCancel",
         [&](QWidget *s) {
             // This receipt was taken by CASHIER, whose counter the row before closed and nobody
             // opened again.
             type(s, "txtRcptNo", fitnessFee);
             auto *reason = child<QPlainTextEdit>(s, QStringLiteral("txtReason"));
             QTest::mouseClick(reason->viewport(), Qt::LeftButton);
             // The reason is complete, so a missing one cannot be the ground of the refusal.
             QTest::keyClicks(reason, "PAID TWICE");
         },
         [](QWidget *s) { click(s, "cmdCancel"); },
         "Error: The cash counter of CASHIER is closed; the receipt can be cancelled once the counter is "
         "opened again.",
         [&](QWidget *s) {
             EXPECT_EQ(text(s, "txtRcptNo"), fitnessFee);
             EXPECT_EQ(reasonOf(s), "PAID TWICE");
         },
         nullptr},
        {"a re-assignment with its option unticked", "ADMIN", "mnuReAssg",
         [&](QWidget *s) {
             type(s, "txtRcptNo", reAssignFee);
             // The option for the series is deliberately left alone; everything else needed is
             // filled in.
             ASSERT_TRUE(pick(s, "cboReason", "DTO ORDER"));
         },
         [](QWidget *s) { click(s, "cmdAssign"); },
         "Please choose the option \"Assign new vehicle no from series.\": the new number is the next of the "
         "series.",
         [&](QWidget *s) {
             EXPECT_EQ(text(s, "txtRcptNo"), reAssignFee);
             // The vehicle's number was never typed: it came from the receipt, and it must stay
             // through the refusal as well.
             EXPECT_EQ(text(s, "txtVehNo"), "KA01MA1001");
             EXPECT_EQ(text(s, "cboReason"), "DTO ORDER");
             EXPECT_FALSE(checked(s, "optSeries"));
         },
         nullptr},
        {"a number to block once the right was withdrawn", "ADMIN", "mnuBlockVehNo",
         [&](QWidget *s) {
             tick(s, "optBlockVehNo");
             ASSERT_TRUE(pick(s, "cboSeries", "KA01"));
             // All is typed while the right still stands; only then is it removed, so the refusal
             // has to come from a check made when the button is pressed.
             type(s, "txtNumber", "9901");
             // Another administrator withdraws the right meanwhile.
             database->exec("DELETE FROM USR_PERMISSIONS WHERE USER_ID = 'ADMIN' AND INTERNAL_NAME = "
                            "'mnuBlockVehNo'");
         },
         [](QWidget *s) { click(s, "cmdBlock"); },
         "Following error occured:\nYou are not allowed to change this master.",
         [&](QWidget *s) {
             EXPECT_EQ(text(s, "cboSeries"), "KA01");
             EXPECT_EQ(text(s, "txtNumber"), "9901");
         },
         nullptr},
    };
    for (const ReloadCase &c : refusals) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        work(QLatin1String(c.menuItem), [&](QWidget *screen) {
            c.first(screen);
            if (HasFatalFailure())
                return;
            messages.clear();
            // Taken after the first step, so that closing the counter or withdrawing the right
            // does not count as a change; only what the refused button does is measured.
            const QString before = TestDatabase::everyRow();
            c.reload(screen);
            // No answer is set for these rows. The whole of what was said must be the refusal, so
            // a question before or after it fails the comparison.
            EXPECT_EQ(shown(), QLatin1String(c.question));
            c.kept(screen);
            // Compared inside EXPECT_TRUE so that a failure does not print every row of the
            // database.
            EXPECT_TRUE(TestDatabase::everyRow() == before);
            messages.clear();
        });
        logOff();
    }
}
