/*
 * Checks the helpers that screens share: building registration numbers, fitting text, wording
 * errors, reading and locking controls, function keys, window placement, key filters and field
 * checks. Many tests call a helper directly with tabled values, while those about function keys
 * and Enter open a small form and look at whether it closes or where the focus goes. Menu items,
 * screen openers and the main window are held in MenuState, outside any one test, so the tests
 * that fill it clear it again when they end.
 */
#include "FormHarness.h"
#include "TestDatabase.h"

#include "common/forms/KeyFilters.h"
#include "common/forms/MenuState.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <functional>
#include <gtest/gtest.h>

TEST(RegnNo, SeriesPaddedAndNumberFourDigits)
{
    // The series is padded with blanks to six places and the number with zeros to four, but
    // neither is cut: XY12ABC keeps its seven characters and 12345 its five digits. An empty
    // series adds no blanks, so 12 gives just 0012.
    const struct
    {
        const char *series, *number, *expected;
    } cases[] = {
        {"XY12", "7", "XY12  0007"},  {"XY12AB", "123", "XY12AB0123"},
        {"XY12", "", "XY12  0000"},   {"XY12", "12345", "XY12  12345"},
        {"", "12", "0012"},           {"XY12ABC", "1", "XY12ABC0001"},
        {"XY", "0012", "XY    0012"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Main::makeRegnNo(c.series, c.number), c.expected) << c.series << "/" << c.number;

    // The variant that reads a box also writes the padded number back into it, 45 becoming 0045.
    // It treats empty values differently from makeRegnNo: an empty series still takes six blanks,
    // and an empty number stays empty instead of turning into 0000.
    QLineEdit box;
    const struct
    {
        const char *series, *text, *box, *expected;
    } boxCases[] = {
        {"XY", "45", "0045", "XY    0045"},      {"XY12AB", "7", "0007", "XY12AB0007"},
        {"", "123", "0123", "      0123"},       {"XY", "", "", "XY    "},
        {"XY", "12345", "12345", "XY    12345"},
    };
    for (const auto &c : boxCases) {
        box.setText(c.text);
        EXPECT_EQ(Main::makeRegnNoFromBox(c.series, &box), c.expected) << c.text;
        EXPECT_EQ(box.text(), c.box);
    }
}

TEST(TextHelpers, FitToWidth)
{
    EXPECT_EQ(Main::fitToWidth(QVariant(), 3), "   ");
    // The outer blanks go before the text is cut to the width; cutting first would give a blank
    // here instead of the letter a.
    EXPECT_EQ(Main::fitToWidth(QString(" ab "), 1), "a");
    EXPECT_EQ(Main::fitToWidth(QString("ab"), 4), "ab  ");
    EXPECT_FALSE(Main::isControlArray(nullptr));
}

TEST(ShowApiError, DescriptionOrNumber)
{
    ui::ScriptedMessages messages;
    Main::showApiError("GetTextWidth", 2);
    EXPECT_EQ(messages.lastText(), "WinAPI (GetTextWidth): No such file or directory");
    // A number without a known description is shown itself in the message, so the user still has
    // something to report.
    Main::showApiError("GetTextWidth", 99999);
    EXPECT_EQ(messages.lastText(),
              "WinAPI (GetTextWidth): 99999 - No description exists for this error number.");
}

TEST(Snapshot, ValuesRunTogetherAndLocking)
{
    CheckedForm form;
    auto *first = form.add("txtA");
    form.add("txtB");
    auto *check = form.add<QCheckBox>("chkA");
    check->setChecked(true);
    // Empty boxes add nothing and a ticked check box adds 1. The values are joined without a
    // separator, so X, an empty box, the tick and ONE read X1ONE below.
    EXPECT_EQ(Main::getFormSnapshot(&form), "1");
    first->setText("X");
    auto *combo = form.add<QComboBox>("cboA");
    combo->addItems({"ONE"});
    combo->setCurrentIndex(0);
    EXPECT_EQ(Main::getFormSnapshot(&form), "X1ONE");

    // Text and combo boxes are locked in the sense of ui::isLocked, while a check box is disabled
    // instead. The call with false has to undo both.
    Main::lockControls(&form, true);
    EXPECT_TRUE(ui::isLocked(first));
    EXPECT_TRUE(ui::isLocked(combo));
    EXPECT_FALSE(check->isEnabled());
    Main::lockControls(&form, false);
    EXPECT_FALSE(ui::isLocked(first));
    EXPECT_TRUE(check->isEnabled());
}

namespace {
// Records which screens the function keys ask for: each opener only appends its name to the list,
// and no real screen is built.
class FunctionKeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts with no menu item set, so a test grants exactly the items it names.
        MenuState::clear();
        for (const char *name : {"frmFee1", "frmFee2", "frmRoadTax"})
            MenuState::setScreenOpener(name, [this, name] { opened.append(name); });
    }
    // The openers hold a pointer to this fixture, so they must be gone before it is destroyed.
    void TearDown() override { MenuState::clear(); }

    // Sends the key to a counter screen of that name; true when it closed.
    // With `typed`, the user typed into a box of it first.
    bool press(const char *screenName, int key, bool typed = false)
    {
        // Each call builds its own screen, so neither typed text nor a closed state carries over
        // to the next key.
        CheckedForm screen;
        screen.setObjectName(screenName);
        auto *box = screen.add("txtFine");
        screen.open();
        if (typed)
            QTest::keyClicks(box, "50");
        Main::handleFunctionKey(&screen, key);
        // Runs the pending events before the visibility is read, so that the answer reflects the
        // finished key handling.
        QApplication::processEvents();
        return !screen.isVisible();
    }
    QStringList opened;
    ui::ScriptedMessages messages;
};
} // namespace

TEST_F(FunctionKeyTest, GatesFollowTheMenuItems)
{
    // The first flag says whether the item is granted, the second whether it is enabled. A key
    // opens its screen only when both are true, as the F4 cases below show.
    MenuState::setItem("mnuNewReg", true, true);
    EXPECT_FALSE(press("frmFee1", Qt::Key_F3)); // already there
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(press("frmFee2", Qt::Key_F3));
    EXPECT_EQ(opened, QStringList{"frmFee1"});

    opened.clear();
    EXPECT_FALSE(press("frmFee1", Qt::Key_F4)); // not granted
    MenuState::setItem("mnuFee2", true, false);
    EXPECT_FALSE(press("frmFee1", Qt::Key_F4)); // granted but disabled
    MenuState::setItem("mnuTaxCalc", true, true);
    EXPECT_TRUE(press("frmFee1", Qt::Key_F8));
    EXPECT_EQ(opened, QStringList{"frmRoadTax"});

    opened.clear();
    // F5 and F2 close the screen, while F7 leaves it open. Nothing was typed in these calls, so no
    // question may appear in the messages.
    EXPECT_TRUE(press("frmRoadTax", Qt::Key_F5));
    EXPECT_TRUE(press("frmFee1", Qt::Key_F2));
    EXPECT_FALSE(press("frmFee1", Qt::Key_F7));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The keys of screens the program does not have close nothing: a user who
// holds the item is told, one who does not is told nothing.
TEST_F(FunctionKeyTest, AKeyOfAScreenNotInTheProgramClosesNothing)
{
    for (const bool granted : {false, true}) {
        MenuState::setItem("mnuTaxInstColl", granted, true);
        MenuState::setItem("mnuPmtFee", granted, true);
        messages.clear();
        // Text has been typed, yet the expected list holds no question about losing it: a key that
        // closes nothing has no reason to ask.
        EXPECT_FALSE(press("frmFee2", Qt::Key_F9, true));
        EXPECT_FALSE(press("frmRoadTax", Qt::Key_F6));
        const QStringList told{"\"Tax Installment - Collection\" is not part of this program.",
                               "\"Fee - Permit\" is not part of this program."};
        EXPECT_EQ(messages.texts(), granted ? told : QStringList{});
    }
    EXPECT_TRUE(opened.isEmpty());
}

// Every key that leaves a screen holding typed work asks first: No keeps the
// screen, Yes lets the key do what it does.
TEST_F(FunctionKeyTest, AKeyThatLeavesTypedWorkAsksFirst)
{
    MenuState::setItem("mnuTaxCalc", true, true);
    for (const int key : {int(Qt::Key_F2), int(Qt::Key_F5), int(Qt::Key_F8)}) {
        SCOPED_TRACE(key);
        opened.clear();
        messages.clear();
        // The answer is set before the key is sent, because the question comes up inside that
        // call.
        messages.answer(ui::Answer::No);
        EXPECT_FALSE(press("frmFee2", key, true));
        EXPECT_EQ(messages.texts(),
                  QStringList{"The values typed are not saved. Close the screen and lose them?"});
        messages.answer(ui::Answer::Yes);
        // This is a new screen with its own typed text, so the question is raised again and now
        // gets Yes. Only F8 goes on to open a screen; F2 and F5 just close this one.
        EXPECT_TRUE(press("frmFee2", key, true));
        EXPECT_EQ(opened, key == Qt::Key_F8 ? QStringList{"frmRoadTax"} : QStringList{});
    }
}

TEST(PlaceForm, OverTheMainWindow)
{
    QMainWindow main;
    // Starts lower than a screen needs: the first placement must raise the height from 400 to 572,
    // while the position stays the reference for the screens.
    main.setGeometry(40, 60, 900, 400);
    MenuState::setMainWindow(&main);
    QWidget screen;
    screen.setWindowTitle("Fee - New Vehicle");
    Main::placeForm(&screen, false, true);
    EXPECT_EQ(screen.windowTitle(), "FEE - NEW VEHICLE");
    EXPECT_EQ(main.height(), 572);
    EXPECT_EQ(screen.geometry(), QRect(main.x(), main.y() + 29, 800, 546));
    // The two flags decide the top edge and the height: here the screen starts level with the main
    // window and is 572 high, where the call before put it 29 lower with a height of 546.
    Main::placeForm(&screen, true, false);
    EXPECT_EQ(screen.geometry(), QRect(main.x(), main.y(), 800, 572));
    Main::placeForm(&screen, false, false);
    EXPECT_EQ(screen.height(), 552);
    // The main window is a local object, so MenuState must let go of it before the test ends.
    MenuState::clear();
}

TEST(KeyFilters, EachFilterAsTabled)
{
    using Filter = std::function<int(int)>;
    // The filters change the key in place; this wrapper returns the changed key so that all of
    // them fit one table. It takes only filters with a single parameter, which is why keyText and
    // keyNumeric have wrappers of their own.
    auto run = [](void (*filter)(int &)) {
        return Filter([filter](int key) {
            filter(key);
            return key;
        });
    };
    const Filter upperAlphaNum = run(Main::keyUpperAlphaNum);
    const Filter text = [](int key) {
        Main::keyText(key);
        return key;
    };
    const Filter textLower = [](int key) {
        Main::keyText(key, true);
        return key;
    };
    const Filter alpha = run(Main::keyAlpha);
    const Filter noQuote = run(Main::keyNoQuote);
    const Filter numeric = [](int key) {
        Main::keyNumeric(key, false);
        return key;
    };
    const Filter decimal = [](int key) {
        Main::keyNumeric(key, true);
        return key;
    };
    // An expected 0 means that the key is swallowed. Control characters such as 22 and 3 are
    // dropped too, but 8, the backspace, must pass or the user could not correct an entry.
    const struct
    {
        const char *name;
        const Filter *filter;
        int key;
        int expected;
    } cases[] = {
        {"upperAlphaNum b", &upperAlphaNum, 'b', 'B'},
        {"upperAlphaNum space", &upperAlphaNum, ' ', 0},
        {"upperAlphaNum -", &upperAlphaNum, '-', 0},
        {"upperAlphaNum ^V", &upperAlphaNum, 22, 0},
        {"upperAlphaNum bs", &upperAlphaNum, 8, 8},
        {"upperAlphaNum 7", &upperAlphaNum, '7', '7'},
        {"text a", &text, 'a', 'A'},
        {"text lower a", &textLower, 'a', 'a'},
        {"text -", &text, '-', 0},
        {"text lower -", &textLower, '-', 0},
        {"text ;", &text, ';', 0},
        {"text @", &text, '@', 0},
        {"text 5", &text, '5', '5'},
        {"text space", &text, ' ', ' '},
        {"alpha -", &alpha, '-', '-'},
        {"alpha 5", &alpha, '5', 0},
        {"alpha ,", &alpha, ',', ','},
        {"alpha #", &alpha, '#', 0},
        {"noQuote '", &noQuote, '\'', 0},
        {"noQuote a", &noQuote, 'a', 'A'},
        {"noQuote ;", &noQuote, ';', ';'},
        {"numeric .", &numeric, '.', 0},
        {"decimal .", &decimal, '.', '.'},
        {"numeric a", &numeric, 'a', 0},
        {"numeric ^C", &numeric, 3, 0},
        {"numeric bs", &numeric, 8, 8},
    };
    for (const auto &c : cases)
        EXPECT_EQ((*c.filter)(c.key), c.expected) << c.name;
    EXPECT_EQ(Main::enterToTab('a'), 'a');
}

TEST(KeyFilters, EnterMovesOnAndIsPassedOrCancelled)
{
    // Members are initialised in the order they are declared, so the boxes are added in the same
    // order in which Enter is expected to walk through them.
    struct Screen : CheckedForm
    {
        QLineEdit *text = add("txtText");
        QLineEdit *number = add("txtNumber");
        QLineEdit *last = add("txtLast");
        int enterSeen = 0;

    protected:
        void keyPress(int &) override {}
    } screen;
    screen.setKeyFilter(screen.text, [&screen](int &key) {
        Main::keyText(key);
        // The count rises only if the key is still Return after keyText has run, which proves that
        // the filter passes Enter on as well as moving the focus.
        if (key == ui::kKeyReturn)
            ++screen.enterSeen;
    });
    screen.setKeyFilter(screen.number, [](int &key) { Main::keyNumeric(key, false); });
    screen.open();
    screen.text->setFocus();
    QApplication::processEvents();
    QTest::keyClick(screen.text, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(screen.enterSeen, 1);
    EXPECT_EQ(QApplication::focusWidget(), screen.number);
    QTest::keyClick(screen.number, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), screen.last);
}

using FieldCheckTest = DatabaseTest;

TEST_F(FieldCheckTest, DateNumberAndChoiceChecks)
{
    ui::ScriptedMessages messages;
    QLineEdit box;
    box.setText("1-1-1930");
    // Both ends of the range are allowed: 1-1-1930 is taken and rewritten as 01-Jan-1930, while
    // the day before is refused and its text left as typed for the user to correct.
    EXPECT_TRUE(Main::chkDate(&box));
    EXPECT_EQ(box.text(), "01-Jan-1930");
    box.setText("31-12-1929");
    EXPECT_FALSE(Main::chkDate(&box));
    EXPECT_EQ(messages.lastText(), "Date must be between 01-Jan-1930 and 15-Jun-2124");
    EXPECT_EQ(box.text(), "31-12-1929");
    box.setText("15-Jun-2124");
    EXPECT_TRUE(Main::chkDate(&box));
    box.setText("16-Jun-2124");
    EXPECT_FALSE(Main::chkDate(&box));
    // A day that the calendar does not have gets a different message from a real date outside the
    // range.
    box.setText("31-Feb-2024");
    EXPECT_FALSE(Main::chkDate(&box));
    EXPECT_EQ(messages.lastText(), "Invalid date entered.");

    box.clear();
    EXPECT_FALSE(Main::chkNumber(&box));
    EXPECT_EQ(messages.lastText(), "Invalid number entered.");
    box.setText("12.5");
    EXPECT_TRUE(Main::chkNumber(&box));

    QComboBox list;
    list.setEditable(true);
    list.addItems({"A", "B"});
    // The text A matches an item, but with the index at -1 nothing has been picked from the list,
    // and the check goes by the index, not by the text.
    list.setCurrentIndex(-1);
    list.setEditText("A");
    EXPECT_FALSE(Main::chkChosen(&list));
    EXPECT_EQ(messages.lastText(), "No value chosen.");
    list.setCurrentIndex(1);
    EXPECT_TRUE(Main::chkChosen(&list));

    box.setText("ABC");
    Main::selectAllText(&box);
    EXPECT_EQ(box.selectedText(), "ABC");
    Main::selectAllText(&list); // not a text box: nothing happens
}
