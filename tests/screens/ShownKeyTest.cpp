// Every screen that looks a record up by its key boxes (a vehicle's series
// and number, a receipt, a chassis) and then saves, decides or prints acts
// only on the record its boxes show: with another key typed and not left,
// or the series alone changed, its button (clicked, or pressed by its key)
// stores nothing, for the record held nor for the one typed, and prints
// nothing; the key shown is looked up first or the press is refused. Their
// key boxes left unchanged, nothing is looked up again and the button
// stores what was typed.
#include "DemoRoad.h"

#include "taxengine/ClsTaxSlab.h"

#include <QPlainTextEdit>
#include <QStyleOptionViewItem>

#include <QTest>

// Declared ahead because ShownKeyCase::before takes a KeyBoxRoad reference, while
// KeyBoxRoad::cases() returns ShownKeyCase rows. It stands outside the unnamed namespace so that
// it names the same class as the definition below.
class KeyBoxRoad;

namespace {

// One way to make the boxes name another record than the one held. The name only labels a failure,
// through SCOPED_TRACE.
struct Change
{
    const char *name;
    std::function<void(QWidget *)> type; // types the other key, leaving no box
};

// One screen's row, shared by both suites: ShownKey works through changes, KeptKeys through
// keyBoxes, stored, typed and buttonOpens. The rows in cases() are filled by position, so a field
// put in the middle shifts the values after it; a new optional field belongs at the end with a
// default.
struct ShownKeyCase
{
    // Becomes part of the test's name in GoogleTest, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char *name;
    const char *user;
    bool counters; // the fee and tax counters opened first
    const char *menuItem;
    std::function<void(QWidget *)> lookUp; // looks the first record up and types work for it
    // May be empty: ShownKey then presses nothing for the row, and only KeptKeys works its button.
    std::vector<Change> changes;
    // Never empty, and in the order a user passes them: KeptKeys tabs through them from first to
    // last, and presses the button's key from the last one.
    std::vector<const char *> keyBoxes; // the boxes naming the record
    const char *button;
    Qt::Key key; // the button's key, with Alt (none: the button has no key)
    // What the button stored, and the values typed as they are stored.
    std::function<QString(const QDate &made)> stored;
    // Compared with stored as plain text. Both are called after the press and are given the
    // fixture's date, so expected values that hold a date can be worked out from it.
    std::function<QString(const QDate &made)> typed;
    // Runs after the case's user has logged in. If it logs in as somebody else, it must log that
    // user in again before it returns, as the FitnessEntry row does.
    std::function<void(KeyBoxRoad &)> before = {}; // what the case rests on, through the screens and writers
    // When set, it is handed to work() as a second act, and KeptKeys then expects two screens to
    // have opened instead of one.
    std::function<void(QWidget *)> buttonOpens = {}; // works the screen the button opens
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShownKeyCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ShownKeyCase &c, std::ostream *os)
{
    *os << c.name;
}

// The fitness fee the cashier takes for the taxi KA01MC2101 before its test is entered.
QString fitnessFeeReceipt;

// Gives the form the expected database text uses, yyyy-MM-dd. Dates typed into boxes go through
// rt::formatDate instead; the two are not interchangeable.
QString iso(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

} // namespace

// The screens' key boxes worked as a user works them.
class KeyBoxRoad : public DemoRoad
{
public:
    // A member, so that the lambdas in its rows can reach the fixture's protected helpers. It is
    // called once for each suite while tests are being registered, before a fixture is set up:
    // nothing outside the lambdas may touch the database or a screen.
    static std::vector<ShownKeyCase> cases();

protected:
    // Types into a box without leaving it, as a user who goes straight to a button.
    static void typeOnly(QWidget *screen, const char *name, const QString &text)
    {
        // A key box is either a line edit or a combo box that takes typing, whose inner line edit
        // is then used. A combo box that takes no typing has no line edit, so the assertion below
        // stops the test; such lists are changed with otherItem().
        QLineEdit *box = screen->findChild<QLineEdit *>(QLatin1String(name));
        if (auto *list = screen->findChild<QComboBox *>(QLatin1String(name)))
            box = list->lineEdit();
        ASSERT_NE(box, nullptr) << name;
        // Reached as by Tab: a click into some series boxes moves on to the number.
        box->setFocus(Qt::TabFocusReason);
        // Typing must replace the key held: with 2001 in the box and 2003 typed, it reads 2003 and
        // not a mix of both.
        box->selectAll();
        // No Tab or Enter follows. The focus stays in the box, which is the state under test and
        // also where the button's key is sent from.
        QTest::keyClicks(box, text);
    }
    static Change typed(const char *what, const char *box, const char *text)
    {
        // Only the pointers are captured, and the lambda runs long after this returns, so box and
        // text must be string literals.
        return {what, [box, text](QWidget *screen) { typeOnly(screen, box, QLatin1String(text)); }};
    }
    static Change otherNumber(const char *box, const char *text)
    {
        return typed("another number", box, text);
    }
    static Change otherSeries(const char *box, const char *text)
    {
        // Leaves the number box alone: after a look-up of KA01TX 2001, typing KA01MC here makes
        // the boxes read KA01MC 2001.
        return typed("the series alone", box, text);
    }
    // Another item of a list that takes no typing, chosen by an arrow key
    // without leaving the list.
    static Change otherItem(const char *what, const char *name)
    {
        return {what, [name](QWidget *screen) {
                    auto *list = child<QComboBox>(screen, QLatin1String(name));
                    ASSERT_NE(list, nullptr) << name;
                    list->setFocus(Qt::TabFocusReason);
                    // Moves up unless the first item is current, so the choice changes wherever
                    // the list has two items: index 3 goes to 2, index 0 goes to 1. In a list of
                    // one item nothing would change and the case would prove nothing.
                    QTest::keyClick(list, list->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
                }};
    }
    static void typeText(QWidget *screen, const char *name, const QString &text)
    {
        auto *box = child<QPlainTextEdit>(screen, QLatin1String(name));
        ASSERT_NE(box, nullptr);
        // The click goes to the viewport because a scrolling text box receives its mouse events
        // there, while the keys go to the box itself. Unlike typeOnly(), this does not select what
        // the box already holds.
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClicks(box, text);
    }
};

class ShownKey : public KeyBoxRoad, public ::testing::WithParamInterface<ShownKeyCase>
{
};

// For each change, the screen is opened afresh, the first record looked up, the key altered and
// the button pressed, once by a click and once by its key. The database and the print jobs are
// compared across the press alone. Login and c.before happen once, ahead of the loops, so a press
// that did store something would also alter the data later rounds start from.
TEST_P(ShownKey, APressNeverActsOnTheRecordTheBoxesNoLongerShow)
{
    const ShownKeyCase &c = GetParam();
    if (c.counters)
        openTheOffice();
    ASSERT_TRUE(logIn(QLatin1String(c.user)));
    if (c.before)
        c.before(*this);
    for (const Change &change : c.changes) {
        for (const bool byKey : {false, true}) {
            if (byKey && c.key == Qt::Key_unknown)
                continue;
            SCOPED_TRACE(std::string(change.name) + (byKey ? ", the button's key" : ", a click"));
            const QStringList opened = work(QLatin1String(c.menuItem), [&](QWidget *screen) {
                c.lookUp(screen);
                // An ASSERT inside lookUp only returns from lookUp. Without this check the press
                // would go ahead on a screen that holds no record, and storing nothing would look
                // like a pass.
                if (HasFatalFailure())
                    return;
                change.type(screen);
                // Taken after the look-up and the change, so rows those steps may write are not
                // counted against the press.
                const QString stored = TestDatabase::everyRow();
                const qsizetype printedBefore = capture->jobs().size();
                // Every question answered Yes: the look-up of the key shown
                // goes ahead, and so would any save that was not stopped.
                ui::ScriptedMessages pressed;
                for (int i = 0; i < 6; ++i)
                    pressed.answer(ui::Answer::Yes);
                if (byKey) {
                    // Sent to the focused widget, which is still the altered box. A button's Alt
                    // key presses it in Qt without moving the focus, so the box is not left first;
                    // this is the path where a check made only on leaving the box would not run.
                    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
                    // Qt finishes an animated click from a timer. Without the wait the comparisons
                    // below could run before the button had acted, and pass for nothing.
                    QTest::qWait(200); // the button's animated click
                } else {
                    click(screen, QLatin1String(c.button));
                }
                const QString told = pressed.texts().join(QLatin1Char('|'));
                // Written as EXPECT_TRUE on the comparison so that a failure prints the messages
                // shown during the press, not two copies of the whole database.
                EXPECT_TRUE(TestDatabase::everyRow() == stored) << told.toStdString();
                EXPECT_EQ(capture->jobs().size(), printedBefore) << told.toStdString();
            });
            // Nothing opened on the record either (a decision's own screen).
            EXPECT_EQ(opened.size(), 1) << opened.join(',').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ShownKey, ::testing::ValuesIn(KeyBoxRoad::cases()),
                         [](const ::testing::TestParamInfo<ShownKeyCase> &row) {
                             return std::string(row.param.name);
                         });

// Every screen that looks a record up by its key boxes keeps what was typed
// for it when its key boxes are clicked into and left unchanged: nothing is
// looked up again, and its button stores what was typed, whether the boxes
// were left by Tab and the button clicked, or the button's key was pressed
// with the focus still in a key box.
class KeptKeys : public KeyBoxRoad, public ::testing::WithParamInterface<std::tuple<ShownKeyCase, bool>>
{
protected:
    // A key box clicked into (a list that takes no typing is entered as a
    // click gives it the focus, its items left closed).
    static void enter(QWidget *screen, const char *name)
    {
        QWidget *box = screen->findChild<QLineEdit *>(QLatin1String(name));
        if (auto *list = screen->findChild<QComboBox *>(QLatin1String(name))) {
            if (!list->isEditable()) {
                // Given the focus directly because a real click would open the list, and its popup
                // would then take the keys that follow.
                list->setFocus(Qt::MouseFocusReason);
                return;
            }
            box = list->lineEdit();
        }
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton);
    }
    // A key box clicked into and left as it is: Tab leaves it.
    static void passThrough(QWidget *screen, const char *name)
    {
        enter(screen, name);
        // Tab goes to whichever widget has the focus, not to the named box, because a click into
        // some series boxes moves on to the number.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
};

// The counterpart of the ShownKey test: the boxes are entered but not altered, and the press must
// store the work typed in lookUp. A second look-up of the same key could refill the screen and
// lose that work, which would show as a difference between stored and typed.
TEST_P(KeptKeys, KeyBoxesLeftUnchangedKeepWhatWasTypedAndTheButtonStoresIt)
{
    const auto &[c, byKey] = GetParam();
    // Skipped rather than passed, so the report shows that the DisposeReceipt and MakersModel rows
    // have no run by key.
    if (byKey && c.key == Qt::Key_unknown)
        GTEST_SKIP() << "the button has no key";
    if (c.counters)
        openTheOffice();
    ASSERT_TRUE(logIn(QLatin1String(c.user)));
    if (c.before)
        c.before(*this);
    // One act for each screen expected to open, in order. The first looks up, passes the key boxes
    // and presses; the second, if there is one, works the screen that press opens.
    QList<std::function<void(QWidget *)>> acts{[&](QWidget *screen) {
        c.lookUp(screen);
        if (HasFatalFailure())
            return;
        messages.clear();
        // Every question answered Yes: the save goes ahead.
        for (int i = 0; i < 8; ++i)
            messages.answer(ui::Answer::Yes);
        if (byKey) {
            // Only the last key box is entered, and it is not left: the key must work with the
            // focus still inside it.
            enter(screen, c.keyBoxes.back());
            QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
            QTest::qWait(200); // the button's animated click
        } else {
            for (const char *box : c.keyBoxes)
                passThrough(screen, box);
            click(screen, QLatin1String(c.button));
        }
    }};
    if (c.buttonOpens)
        acts << c.buttonOpens;
    // work() returns the screens that opened, so this fails both when the button's own screen is
    // missing and when an unexpected one appears.
    EXPECT_EQ(work(QLatin1String(c.menuItem), acts).size(), acts.size());
    EXPECT_EQ(c.stored(made), c.typed(made)) << shown().toStdString();
}

// The rows name vehicles, receipts and dealers of the demo office. In most rows the other key
// typed is one the demo data also holds or the series of another vehicle, so that a wrong save
// would have something to land on.
std::vector<ShownKeyCase> KeyBoxRoad::cases()
{
    // A function and not a string, because the rows are built at registration: the date must be
    // read when the screen is worked.
    const auto today = [] { return rt::formatDate(rt::Clock::today()); };
    // Holds the query back until the test calls it, after the press. The date is ignored, and the
    // pointer is kept uncopied, so the SQL must be a literal.
    const auto text = [](const char *sql) {
        return [sql](const QDate &) { return value(QLatin1String(sql)).toString(); };
    };
    const auto is = [](const char *expected) {
        return [expected](const QDate &) { return QString(expected); };
    };
    // The new certificate of a receipt printed once, so that its number has a print to release.
    const auto printCertificate = [](KeyBoxRoad &road, const char *receipt) {
        road.work(QStringLiteral("mnuPrintNewRC"), [receipt](QWidget *screen) {
            type(screen, "txtRegNo", QLatin1String(receipt));
            // A failed pick is not reported here; nothing is printed then, and the count below
            // fails instead.
            if (pick(screen, "cboTransaction", "RC  "))
                click(screen, "cmdPrint");
        });
        ASSERT_EQ(number("SELECT COUNT(*) FROM RC_PRINT WHERE RECP_NO = ?", {QLatin1String(receipt)}), 1);
    };
    return {
        {"FeeRegisteredVehicle",
         "CASHIER",
         true,
         "mnuFee2",
         [](QWidget *screen) {
             // The check joins the codes of all matching rows: one save gives 29, while a button
             // that saved twice would give 29,29 and fail.
             type(screen, "txtVehNo", "KA01TX");
             type(screen, "txtVehNONum", "2001");
             auto *line = child<QComboBox>(screen, QStringLiteral("cboFee1"));
             ASSERT_NE(line, nullptr);
             ASSERT_TRUE(pick(line, QStringLiteral("DUPLICATE RC")));
         },
         {otherNumber("txtVehNONum", "2003"), otherSeries("txtVehNo", "KA01MC")},
         {"txtVehNo", "txtVehNONum"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT GROUP_CONCAT(PUR_CD) FROM ACCOUNT WHERE A_REG_NO = 'KA01TX2001' AND DEAL_CD = "
              "'CASHIER' AND PUR_CD = 29"),
         is("29")},
        {"FeeNewVehicle",
         "CASHIER",
         true,
         "mnuNewReg",
         [](QWidget *screen) {
             type(screen, "txtChasisNo", "MA3DEMO4101");
             type(screen, "txtOName", "KAVYA MURTHY");
             typeDate(screen, "txtDtPurchase", Main::serverDate());
             // The tick is what the Y at the end of the expected text stands on: the owner's name
             // and HYPO_CD are read back as KAVYA MURTHY Y.
             tick(screen, "chkHypothecated");
         },
         // The chassis box is closed once its vehicle is found.
         {},
         {"txtChasisNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT GROUP_CONCAT(O_NAME || ' ' || HYPO_CD) FROM OWNER WHERE CHASI_NO = 'MA3DEMO4101'"),
         is("KAVYA MURTHY Y")},
        {"RoadTaxCollection",
         "CASHIER",
         true,
         "mnuTaxCalc",
         [](QWidget *screen) {
             // The list must say that the key is a registration number before the two boxes are
             // typed into. No other work is typed, so the check is simply that one matching tax
             // row exists.
             ASSERT_TRUE(pick(screen, "cboMainLabel", "Registration No"));
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2002");
         },
         {otherNumber("txtRegNo", "2003"), otherSeries("txtRegNoPrefix", "KA01MC")},
         {"txtRegNoPrefix", "txtRegNo"},
         "btnSave",
         Qt::Key_S,
         text("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'A1' AND PUR_CD = 58"),
         is("1")},
        {"ChangeRegistrationData",
         "ADMIN",
         false,
         "mnuChgRegData",
         [](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01MA");
             type(screen, "txtRegNo", "4501");
             typeAll(screen,
                     {{"txtMobileNo", "9845012345"}, {"txtColor", "RED"}, {"txtAdminReason", "REPAINTED"}});
             // The purchase date is copied from the registration date the look-up has just shown,
             // so this line must come after the key is typed.
             type(screen, "txtPurchaseDt", child<QLineEdit>(screen, QStringLiteral("txtRegDt"))->text());
             auto *norms = child<QComboBox>(screen, QStringLiteral("cboNorms"));
             ASSERT_NE(norms, nullptr);
             ASSERT_TRUE(pick(norms, norms->itemText(norms->count() - 1)));
         },
         {otherNumber("txtRegNo", "1001"), otherSeries("txtRegNoPrefix", "KA01MB")},
         {"txtRegNoPrefix", "txtRegNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT COLOR FROM OWNER WHERE REGN_NO = 'KA01MA4501'"),
         is("RED")},
        {"TransactionDataEntry",
         "CLERK",
         false,
         "mnuOwnDetails",
         [](QWidget *screen) {
             typeIn(screen, "cboRcptNo", "E4402");
             openTab(screen, QStringLiteral("Change of Address"));
             // The check reads the first 12 characters of DESP, exactly the length of 14 LAKE
             // ROAD; the city and the PIN code are typed but not compared.
             typeAll(
                 screen,
                 {{"txtChgAdd(0)", "14 LAKE ROAD"}, {"txtChgAdd(2)", "MYSURU"}, {"txtChgAdd(3)", "570001"}});
         },
         {otherNumber("cboRcptNo", "E4401")},
         {"cboRcptNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT SUBSTR(DESP, 1, 12) FROM TEMP_APROVE WHERE RECP_NO = 'E4402'"),
         is("14 LAKE ROAD")},
        {"DuplicateCertificate",
         "CLERK",
         false,
         "mnuDupRC",
         [](QWidget *screen) {
             // DESP packs its parts with #@# between them. The expected text has four separators
             // in a row, so the reason is the first part, the finance reference the fifth, and the
             // three between are empty.
             type(screen, "txtRcptNo", "D1002");
             ASSERT_TRUE(pick(screen, "cboReason", "OTHER"));
             type(screen, "txtReason", "WASHED AWAY");
             type(screen, "txtFinRefNo", "HDFC 118");
         },
         {otherNumber("txtRcptNo", "D1001")},
         {"txtRcptNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT GROUP_CONCAT(DESP) FROM TEMP_APROVE WHERE RECP_NO = 'D1002'"),
         is("WASHED AWAY#@##@##@##@#HDFC 118")},
        {"UpdateInsurance",
         "ADMIN",
         false,
         "mnuInsuranceUpdt",
         [](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01MA");
             type(screen, "txtRegNo", "1005");
             // Typed as today plus two days and expected as made plus two, so the case relies on
             // the fixture's date being the clock's today.
             typeDate(screen, "txtInsuranceFrom", rt::Clock::today().addDays(2));
             type(screen, "txtCovernoteNo", "CNNEW5");
         },
         {otherNumber("txtRegNo", "1001"), otherSeries("txtRegNoPrefix", "KA01AB")},
         {"txtRegNoPrefix", "txtRegNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT CN_NO || ' ' || INS_FR FROM VEHINS WHERE REGN_NO = 'KA01MA1005'"),
         [](const QDate &made) { return "CNNEW5 " + iso(made.addDays(2)); }},
        {"CancellationOfRC",
         "ADMIN",
         false,
         "mnuRcSurCan",
         [](QWidget *screen) {
             // Series and number share one box here, so there is no change of the series alone to
             // try.
             type(screen, "txtVehNo", "KA01MA1001");
             typeAll(screen, {{"txtApprovedBy", "RTO"}, {"txtCancelAuth", "RTO"}});
             typeText(screen, "txtReason", "SCRAPPED");
         },
         {otherNumber("txtVehNo", "KA01MA1002")},
         {"txtVehNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT REASON FROM RC_CANCEL WHERE REGN_NO = 'KA01MA1001'"),
         is("SCRAPPED")},
        {"ReAssignNumber",
         "ADMIN",
         false,
         "mnuReAssg",
         [](QWidget *screen) {
             type(screen, "txtRcptNo", "D1003");
             tick(screen, "optSeries");
             ASSERT_TRUE(pick(screen, "cboReason", "DTO ORDER"));
         },
         {otherNumber("txtRcptNo", "D1004")},
         {"txtRcptNo"},
         "cmdAssign",
         Qt::Key_R,
         text("SELECT REASON FROM RE_ASSIGN WHERE RCPT_NO = 'D1003'"),
         is("DTO ORDER")},
        {"FitnessEntry",
         "CLERK",
         true,
         "mnuComVehFitDtl",
         [](QWidget *screen) {
             // Read when the screen is worked, by which time c.before has filled it in; captured
             // at registration it would still be empty.
             type(screen, "txtRcptNo", fitnessFeeReceipt);
             // The picks are not asserted. A wrong result or officer shows in the row read back,
             // KA01MC2101 P 1, where P comes from PASS and 1 from officer 001; the norms are not
             // part of that check.
             pick(screen, "cboNorms", "BHARAT STAGE III");
             pick(screen, "cboOfficer", "001: S KUMAR");
             type(screen, "txtFitnessTestTime", "11:00 AM");
             pick(screen, "cboResult", "PASS");
         },
         {},
         {"txtRcptNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT F_REG_NO || ' ' || FIT_RESULT || ' ' || OFF1_CD FROM TEMP_APROVE_FITNESS WHERE "
              "F_REG_NO = 'KA01MC2101'"),
         is("KA01MC2101 P 1"),
         [](KeyBoxRoad &road) {
             // The cashier takes the taxi's fitness fee first.
             road.logOff();
             ASSERT_TRUE(road.logIn(QStringLiteral("CASHIER")));
             qint64 total = 0;
             // Kept in a variable outside the fixture because lookUp is handed only the screen and
             // has no other way to learn the receipt number.
             fitnessFeeReceipt = road.payForVehicle(
                 QStringLiteral("KA01MC"), QStringLiteral("2101"),
                 [](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("FITNESS FEE "))); },
                 total);
             ASSERT_FALSE(fitnessFeeReceipt.isEmpty());
             road.logOff();
             // The clerk was logged in before this ran, and the test opens the fitness screen
             // next, so the clerk must be the user again.
             ASSERT_TRUE(road.logIn(QStringLiteral("CLERK")));
         }},
        {"FitnessCancellation",
         "ADMIN",
         false,
         "mnuFitCancel",
         [today](QWidget *screen) {
             type(screen, "txtChasisNo", "MA3DEMO2001");
             typeAll(screen, {{"txtCancelAuth", "RTO"}, {"txtRefNo", "7"}});
             type(screen, "txtRefDt", today());
             type(screen, "txtReason", "UNSAFE");
         },
         {otherNumber("txtChasisNo", "MA3DEMO4101")},
         {"txtChasisNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT CANCEL_AUTH || ' ' || REF_NO || ' ' || REASON FROM FIT_CANCEL"),
         is("RTO 7 UNSAFE")},
        {"FitnessBacklog",
         "CLERK",
         false,
         "mnuFitBacklog",
         [today](QWidget *screen) {
             // A four-character series is padded to six, so the number is stored as KA01, two
             // blanks and 2001, ten characters like KA01TX2001. The query must spell out both
             // blanks.
             type(screen, "txtRegNoPrefix", "KA01");
             type(screen, "txtRegNo", "2001");
             pick(screen, "cboOfficer", "001: S KUMAR");
             type(screen, "txtFitnessTestDt", today());
             type(screen, "txtFitnessTestTime", "10:00 AM");
             pick(screen, "cboResult", "PASS");
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01TX")},
         {"txtRegNoPrefix", "txtRegNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT F_REG_NO || ' ' || FIT_RESULT || ' ' || OFF1_CD FROM TEMP_APROVE_FITNESS WHERE "
              "F_REG_NO = 'KA01  2001'"),
         is("KA01  2001 P 1")},
        {"PrintCertificate",
         "CLERK",
         false,
         "mnuPrintNewRC",
         [](QWidget *screen) {
             // The check lists the receipts of all rows in RC_PRINT, so a print made for another
             // receipt would show beside N4501.
             type(screen, "txtRegNo", "N4501");
             ASSERT_TRUE(pick(screen, "cboTransaction", "RC  "));
         },
         {otherNumber("txtRegNo", "P4501")},
         {"txtRegNo"},
         "cmdPrint",
         Qt::Key_P,
         text("SELECT GROUP_CONCAT(RECP_NO) FROM RC_PRINT"),
         is("N4501")},
        {"ReprintRelease",
         "ADMIN",
         false,
         "mnuRcReprint",
         [](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA4501");
             typeText(screen, "txtRemarks", "TORN IN THE PRINTER");
         },
         {otherNumber("txtRegnNo", "KA01MB4701")},
         {"txtRegnNo"},
         "cmdAllowReprint",
         Qt::Key_A,
         text("SELECT REMARKS FROM ZEB_RC_REPRINT WHERE REGN_NO = 'KA01MA4501'"),
         is("TORN IN THE PRINTER"),
         [printCertificate](KeyBoxRoad &road) {
             // Two receipts are printed so that the release screen has more than the held record's
             // print to act on when another number is typed.
             printCertificate(road, "N4501");
             printCertificate(road, "4701");
         }},
        {"DisposeReceipt",
         "ADMIN",
         false,
         "mnuDisposeRcpt",
         [](QWidget *screen) { type(screen, "txtRcptNo", "4701"); },
         {otherNumber("txtRcptNo", "E4403")},
         {"txtRcptNo"},
         "cmdReject",
         Qt::Key_unknown,
         text("SELECT VERIFIED_FLAG || ' ' || REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = '4701' AND "
              "PUR_CD = 50"),
         is("R LOAN NOT TAKEN"),
         {},
         [](QWidget *dispose) {
             auto *list = child<QTreeWidget>(dispose, QStringLiteral("lstRcptReject"));
             // The list is tested for null before it is counted, and exactly one line is required,
             // so the tick below cannot fall on another transaction.
             ASSERT_TRUE(list && list->topLevelItemCount() == 1);
             QTreeWidgetItem *item = list->topLevelItem(0);
             QStyleOptionViewItem option;
             option.initFrom(list->viewport());
             option.rect = list->visualItemRect(item);
             // Without this flag the style lays out no check box for the item, and the rectangle
             // asked for below would not be that of the tick.
             option.features |= QStyleOptionViewItem::HasCheckIndicator;
             const QRect box =
                 list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
             // The tick is drawn by the list and is no widget of its own, so its place is worked
             // out from the style and its centre clicked in the viewport, whose coordinates
             // visualItemRect() uses.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
             typeText(dispose, "txtRejectReason", "LOAN NOT TAKEN");
             // This is the button of the second screen; it bears the same name as the one that
             // opened it.
             click(dispose, "cmdReject");
         }},
        {"DealerMaster",
         "ADMIN",
         false,
         "mnuDealerMaster",
         [](QWidget *screen) {
             tick(screen, "optModify");
             ASSERT_TRUE(pick(screen, "cmbDealer", "SUN AUTOMOBILES"));
             // The check searches by this address and not by dealer, so an address saved under the
             // wrong dealer would be read back with that dealer's name.
             type(screen, "txtDealerAdd1", "RING ROAD");
         },
         {otherItem("another dealer", "cmbDealer")},
         {"cmbDealer"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT GROUP_CONCAT(DEALER || ' ' || ADD1) FROM DEALER WHERE ADD1 = 'RING ROAD'"),
         is("SUN AUTOMOBILES RING ROAD")},
        {"MakersModel",
         "ADMIN",
         false,
         "mnuManModels",
         [](QWidget *screen) {
             tick(screen, "optModify");
             ASSERT_TRUE(pick(screen, "cboMaker", "MARUTI SUZUKI"));
             // Leaves the maker's list before a model is picked, so whatever the screen does on
             // leaving it is done by then.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_TRUE(pick(screen, "cboModels", "SWIFT VXI"));
             // The amount is cast to an integer in the check, so it reads 650000 whether or not
             // the column keeps it as a decimal number.
             type(screen, "txtSaleAmt", "650000");
         },
         {otherItem("another model", "cboModels"), otherItem("the maker alone", "cboMaker")},
         {"cboMaker", "cboModels"},
         "cmdAdd",
         Qt::Key_unknown,
         text("SELECT GROUP_CONCAT(MODEL_NAME || ' ' || CAST(SALE_AMT AS INTEGER)) FROM MODELS WHERE "
              "SALE_AMT = "
              "650000"),
         is("SWIFT VXI 650000")},
        {"BlockNumber",
         "ADMIN",
         false,
         "mnuBlockVehNo",
         [](QWidget *screen) {
             tick(screen, "optBlockVehNo");
             ASSERT_TRUE(pick(screen, "cboSeries", "KA01"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             // Proves that leaving the series has filled the letters in before they are overtyped
             // with Z. If passing the unchanged series looked it up again, M could come back, and
             // the number blocked would not be KA01ZZ9876.
             ASSERT_EQ(child<QLineEdit>(screen, QStringLiteral("txtAlpha1"))->text(), "M");
             typeAll(screen, {{"txtAlpha1", "Z"}, {"txtAlpha2", "Z"}, {"txtNumber", "9876"}});
         },
         // The demo office has one series.
         {},
         {"cboSeries"},
         "cmdBlock",
         Qt::Key_B,
         text("SELECT GROUP_CONCAT(REGN_NO) FROM BLOCK_VEH WHERE REGN_NO LIKE '%9876'"),
         is("KA01ZZ9876")},
        {"BlackList",
         "ADMIN",
         false,
         "mnuBlackList",
         [](QWidget *screen) {
             type(screen, "txtSearchRegNo", "KA01MA");
             type(screen, "txtSearchRegSr", "1005");
             click(screen, "cmdAddComplain");
             // The screen has two pairs of boxes. The changes alter only the search pair, so this
             // entry pair still reads KA01MA 1005 when the button is pressed.
             typeAll(screen, {{"txtRegNo", "KA01MA"}, {"txtRegSr", "1005"}});
             ASSERT_TRUE(pick(screen, "cboComplainType", "THEFT REPORTED"));
             type(screen, "txtComplain", "STOLEN NEAR BUS STAND");
         },
         {otherNumber("txtSearchRegSr", "1004"), otherSeries("txtSearchRegNo", "KA01MB")},
         {"txtSearchRegNo", "txtSearchRegSr"},
         "cmdUpdate",
         Qt::Key_U,
         text("SELECT GROUP_CONCAT(REGN_NO || ' ' || COMPLAIN_TYPE || ' ' || COMPLAIN) FROM VEH_BLACK_LIST "
              "WHERE COMPLAIN = 'STOLEN NEAR BUS STAND'"),
         is("KA01MA1005 1 STOLEN NEAR BUS STAND")},
        {"TaxExemption",
         "ADMIN",
         false,
         "mnuTaxExem",
         [today](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2001");
             type(screen, "txtDateFm", today());
             typeAll(screen, {{"txtAutho", "COMMISSIONER"}, {"txtPerNo", "12"}});
             type(screen, "txtPerDate", today());
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01MC")},
         {"txtRegNoPrefix", "txtRegNo"},
         "cmdSave",
         Qt::Key_S,
         text(
             "SELECT EXEM_BY || ' ' || PERM_NO || ' ' || EXEM_FR FROM TAX_EXEM WHERE REGN_NO = 'KA01TX2001'"),
         [](const QDate &made) { return "COMMISSIONER 12 " + iso(made); }},
        {"TaxExemptionClearance",
         "ADMIN",
         false,
         "mnuTaxClearance",
         [today](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2001");
             // Seven days from today, against the 108 days that c.before gives the exemption. The
             // stored end date is therefore the expected one only if the press really saved.
             typeDate(screen, "txtExempTo", rt::Clock::today().addDays(7));
             type(screen, "txtClearedBy", "COMMISSIONER");
             type(screen, "txtPermDate1", today());
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01MC")},
         {"txtRegNoPrefix", "txtRegNo"},
         "cmdSave",
         Qt::Key_S,
         text("SELECT EXEM_TO || ' ' || CLEAR_BY FROM TAX_EXEM WHERE REGN_NO = 'KA01TX2001'"),
         [](const QDate &made) { return iso(made.addDays(7)) + " COMMISSIONER"; },
         [](KeyBoxRoad &road) {
             // The exemptions of two vehicles until the end of the financial
             // year; the officer clears one a week from today.
             const QString from = rt::formatDate(road.made);
             // Both vehicles get an exemption, so with 2002 typed over 2001 there is one for a
             // wrong save to change. Each insert must report 1 or the case stops here.
             for (const char *vehicle : {"KA01TX2001", "KA01TX2002"})
                 ASSERT_EQ(ClsTaxSlab().insertTaxExemp(QLatin1String(vehicle), from,
                                                       rt::formatDate(road.made.addDays(108)),
                                                       QStringLiteral("COMMISSIONER"), QStringLiteral("12"),
                                                       from, QString(), gstrUserId, from),
                           1);
         }},
    };
}

// Combine pairs each row with false and true, so each screen gives two tests.
INSTANTIATE_TEST_SUITE_P(EveryScreen, KeptKeys,
                         ::testing::Combine(::testing::ValuesIn(KeyBoxRoad::cases()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ShownKeyCase, bool>> &row) {
                             // The suffix keeps the two names of a row apart, such as
                             // BlackList_TabThenClick and BlackList_ButtonsKey; GoogleTest does
                             // not accept duplicate names in a suite.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "_ButtonsKey" : "_TabThenClick");
                         });
