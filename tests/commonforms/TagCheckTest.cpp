/*
 * Checks the input rules that controls carry in their tags, semicolon-separated parts such as
 * "Chassis;X;N;;;10". A rule acts at three moments: Main::tagKeyFilter judges a single key, Enter
 * or Tab checks the field being left, and Main::validateForm goes over a whole form and reports
 * its failures in one box. The fixtures build small forms from plain widgets, tag them and compare
 * messages, text, focus and background colour. Today's date, which the word DATE in a bound stands
 * for, is 15-Jun-2024 in these tests. The last two tests cover emptying a form and the check for a
 * blank entry.
 */
#include "FormHarness.h"
#include "TestDatabase.h"

#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
// Heads of the three groups in a form's failure message, in the order in which the groups appear
// there.
const QString kEmptyHead = "THESE FIELDS SHOULD NOT BE EMPTY";
const QString kNumericHead = "THESE NUMERIC FIELDS SHOULD NOT BE EMPTY OR ZERO";
const QString kDateHead = "THESE DATE FIELDS SHOULD NOT BE EMPTY OR INVALID";
} // namespace

TEST(TagKeyFilter, EachTypeAndItsOptions)
{
    // The letter after the caption sets the type, and characters behind it widen what is taken: B
    // admits the blank, while & / - admit themselves. A blank written as an option does not count,
    // so "X /-" still refuses it. An unknown type, or a tag with no type, lets letters through
    // unchanged.
    const struct
    {
        const char *tag;
        // What the box holds before the key. It matters for F, which takes one full stop: after
        // "12" it is accepted, after "1.2" refused.
        const char *text;
        // A character code, control codes included: 8 is Backspace, which passes under N, and 22
        // is Ctrl+V, which N and X refuse but S lets through.
        int key;
        // The key to use in place of the one pressed, 0 when it is refused. C, X and S turn
        // letters into capitals; D keeps their case.
        int expected;
    } cases[] = {
        {"Amount;N;N", "", '5', '5'},
        {"Amount;N;N", "", 'a', 0},
        {"Amount;N;N", "", '.', 0},
        {"Amount;N;N", "", 22, 0}, // Ctrl+V
        {"Cubic Capacity;F;N", "12", '.', '.'},
        {"Cubic Capacity;F;N", "1.2", '.', 0},
        {"Registration Date;D;N", "", '/', '/'},
        {"Registration Date;D;N", "", '-', '-'},
        {"Registration Date;D;N", "", '.', '.'},
        {"Registration Date;D;N", "10-", 'D', 'D'}, // as the box shows dates: 10-Dec-2026
        {"Registration Date;D;N", "10-D", 'e', 'e'},
        {"Registration Date;D;N", "", ' ', 0},
        {"Registration Date;D;N", "", '*', 0},
        {"Maker;C;N", "", 'a', 'A'},
        {"Maker;C;N", "", '5', 0},
        {"Maker;C;N", "", '.', '.'},
        {"Maker;C;N", "", ' ', 0},
        {"Maker;CB;N", "", ' ', ' '},
        {"Receipt No;X;N", "", '5', '5'},
        {"Receipt No;X;N", "", '.', 0},
        {"Receipt No;X;N", "", 22, 0},
        {"Chassis Number;XC;N", "", 'c', 'C'},
        {"Owner Name;XB&;N", "", ' ', ' '},
        {"Owner Name;XB&;N", "", '&', '&'},
        {"License No;X /-;N", "", '/', '/'},
        {"License No;X /-;N", "", '-', '-'},
        {"License No;X /-;N", "", ' ', 0},
        {"Remarks;S;Y", "", 'a', 'A'},
        {"Remarks;S;Y", "", 22, 22},
        {"Remarks;S;Y", "", '\'', 0},
        {"Odd;Q;N", "", 'a', 'a'},
        {"", "", 'a', 'a'},
        {"", "", '\'', 0},
        {"Amount;N;N", "", 8, 8},
        {"Caption only", "", 'a', 'a'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Main::tagKeyFilter(c.tag, c.text, c.key), c.expected) << c.tag << " key " << c.key;
    // Empty parts count as well: the two semicolons in a row before DATE make the total four,
    // while the slash in the caption is ignored.
    EXPECT_EQ(Main::countSeparators("FIR/Police Diary Date;D;N;;DATE"), 4);
}

namespace {
class KeyCheckTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The order of adding is the order Enter follows: field, next, from, to. None has a rule
        // until a test sets one.
        field = form.add("txtField");
        next = form.add("txtNext");
        from = form.add("txtFrom");
        to = form.add("txtTo");
        form.open();
    }

    // Types the text into the field under the rule and presses Enter.
    void enter(const QString &tag, const QString &text)
    {
        ui::setTag(field, tag);
        // Setting the text by code gets past the key filter, so a case can hold text that typing
        // would refuse, such as "abc" under F.
        field->setText(text);
        field->setFocus();
        QApplication::processEvents();
        // Cleared after the focus has settled, so that a message from the previous case is not
        // counted in this one.
        messages.clear();
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }

    ui::ScriptedMessages messages;
    CheckedForm form;
    QLineEdit *field, *next, *from, *to;
};
} // namespace

TEST_F(KeyCheckTest, EnterChecksTheFieldAndMovesOnOnlyWhenItPasses)
{
    const struct
    {
        // The parts are caption, type, flag, lower bound, upper bound and length. Flag N requires
        // a value and Y allows an empty or zero one; under Q the length is not checked. A lower
        // bound followed by a semicolon and an empty upper bound is not applied, as the second Fir
        // Date case shows, but an upper bound works with an empty lower one.
        const char *tag;
        const char *text;
        // One field can fail twice: the empty Chassis is reported as empty and as not 10 long. An
        // empty Pin, being optional, is not measured at all.
        QStringList messages;
        // Eight digits are read as day, month and year, so 31122024 becomes 31-Dec-2024. The
        // rewriting comes before the range check: 01022024 is refused for its range but already
        // reads 01-Feb-2024. Text that is no date stays as typed.
        const char *after;
    } cases[] = {
        {"Reg Date;D;N", "31122024", {}, "31-Dec-2024"},
        {"Reg Date;D;N", "31022024", {"Invalid Reg Date"}, "31022024"},
        {"Reg Date;D;N", "", {"Invalid Reg Date"}, ""},
        {"Reg Date;D;Y", "", {}, ""},
        {"Reg Date;D;Y", "5.6.2024", {}, "05-Jun-2024"},
        {"Seats;N;N", "0", {"Seats cannot be allowed empty or zero."}, "0"},
        {"Seats;N;Y", "0", {}, "0"},
        {"Weight;F;N", "abc", {"Weight cannot be allowed empty or zero."}, "abc"},
        {"Chassis;X;N;;;10",
         "",
         {"Chassis cannot be allowed empty.", "Length of Chassis should be of 10 charecter."},
         ""},
        {"Pin;N;Y;;;6", "1234", {"Length of Pin should be of 6 digit."}, "1234"},
        {"Pin;N;Y;;;6", "", {}, ""},
        {"Pin;N;Q;;;6", "1234", {}, "1234"},
        {"Fir Date;D;N;DATE",
         "14-Jun-2024",
         {"Fir Date should be greater than or equal to 15-Jun-2024."},
         "14-Jun-2024"},
        {"Fir Date;D;N;DATE;", "14-Jun-2024", {}, "14-Jun-2024"},
        {"Fir Date;D;N;;DATE",
         "16-Jun-2024",
         {"Fir Date should be less than or equal to 15-Jun-2024."},
         "16-Jun-2024"},
        {"Fir Date;D;N;;DATE", "15-Jun-2024", {}, "15-Jun-2024"},
        {"Registration Date;D;N;;D", "16-Jun-2024", {}, "16-Jun-2024"},
        {"Trip;D;N;01-Jan-2024;31-Jan-2024",
         "01022024",
         {"Trip should be between 01-Jan-2024 and 31-Jan-2024."},
         "01-Feb-2024"},
        {"Short;D", "x", {}, "x"}, // a rule without its flag checks nothing
    };
    for (const auto &c : cases) {
        enter(c.tag, c.text);
        EXPECT_EQ(messages.texts(), c.messages) << c.tag << " / " << c.text;
        EXPECT_EQ(field->text(), c.after) << c.tag;
        // The rule without a flag gives no message and yet keeps the focus, so silence alone does
        // not mean the field passed.
        const bool passed = c.messages.isEmpty() && QString(c.tag) != "Short;D";
        EXPECT_EQ(QApplication::focusWidget(), passed ? next : field) << c.tag << " / " << c.text;
    }
}

TEST_F(KeyCheckTest, BoundsFromOtherBoxesCountOnlyWhenBothHoldDates)
{
    // A bound starting with # is read from the box of that name. Both boxes are still empty here,
    // so no range applies and the date passes.
    enter("Trip;D;N;#txtFrom;#txtTo", "12-Jun-2024");
    EXPECT_TRUE(messages.shown().isEmpty());
    from->setText("01-Jun-2024");
    to->setText("10-Jun-2024");
    enter("Trip;D;N;#txtFrom;#txtTo", "12-Jun-2024");
    EXPECT_EQ(messages.texts(), QStringList{"Trip should be between 01-Jun-2024 and 10-Jun-2024."});
    EXPECT_EQ(Main::getControlText("txtFrom", &form), "01-Jun-2024");
    // An unknown name gives empty text rather than an error.
    EXPECT_EQ(Main::getControlText("txtNone", &form), "");
}

TEST_F(KeyCheckTest, TabChecksARefusalKeepsTheFocusAndPassingRestoresTheBackground)
{
    ui::setTag(field, "Dated;D;N");
    const QColor plain = ui::backColor(next);
    field->setFocus();
    QApplication::processEvents();
    // Typed key by key, so the text also has to get through the D filter, which takes digits,
    // letters and the hyphen and leaves "Feb" in mixed case.
    QTest::keyClicks(field, "31-Feb-2024");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(messages.texts(), QStringList{"Invalid Dated"});
    // The refused box keeps the focus, and it alone looks current: the
    // corrected date is typed where it belongs.
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(ui::backColor(field), ui::focusColor());
    EXPECT_EQ(ui::backColor(next), plain);
    // Selected so that the new date replaces the refused one instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, "29-Feb-2024");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(field->text(), "29-Feb-2024");
    // Nothing typed during the correction ended up in the next box.
    EXPECT_EQ(next->text(), "");

    // A field painted in the error colour returns to normal once it passes and is left.
    ui::setTag(field, "Owner;X;N");
    field->clear();
    ui::setBackColor(field, ui::colorFromLong(0xC0C0FF));
    field->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(field, "ab1'");
    // The letters are capitalised, the digit is kept and the apostrophe refused.
    EXPECT_EQ(field->text(), "AB1");
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(ui::backColor(field), ui::windowBackground());
}

TEST_F(KeyCheckTest, TypedComboTextFollowsTheComboRule)
{
    auto *colour = form.add<QComboBox>("cboColour", "Colour;C;N");
    colour->setEditable(true);
    // The form is already open, so the combo is shown explicitly; a hidden widget could not take
    // the focus.
    colour->show();
    colour->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(colour, "red1");
    EXPECT_EQ(colour->currentText(), "RED");
    const QString takes = "Colour takes letters and the full stop only: ";
    EXPECT_EQ(messages.texts(), QStringList{takes + "the digit \"1\" was not taken."});
    messages.clear();
    // The x alone would be allowed, but the digit and the blank are not, so nothing of the text
    // goes in. The message names just the first character refused.
    colour->lineEdit()->insert("4 x"); // put in by code: taken whole or not at all
    QApplication::processEvents();
    EXPECT_EQ(colour->currentText(), "RED");
    EXPECT_EQ(messages.texts(), QStringList{takes + "the digit \"4\" was not taken."});
    colour->lineEdit()->insert("x");
    EXPECT_EQ(colour->currentText(), "REDX");
}

TEST_F(KeyCheckTest, EnterOnAControlWithoutRuleMovesOn)
{
    next->setFocus();
    QApplication::processEvents();
    QTest::keyClick(next, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), from);
    // Enter moves the focus and leaves no trace in the text.
    EXPECT_EQ(next->text(), "");
}

namespace {
class FormCheckTest : public DatabaseTest
{
protected:
    ui::ScriptedMessages messages;
    CheckedForm form;
    // The background validateForm gives to controls that fail.
    const QColor error = ui::colorFromLong(0xC0C0FF);
};
} // namespace

TEST_F(FormCheckTest, FailuresAreListedByGroupInOneBox)
{
    auto *date = form.add("txtDate", "Reg Date;D;N");
    auto *seats = form.add("txtSeats", "Seats;N;N");
    seats->setText("0");
    auto *receipt = form.add("txtReceipt", "Receipt No;X;N");
    auto *maker = form.add<QComboBox>("cboMaker", "Maker;X;N");
    maker->addItems({"A", "B"});
    // Adding items to an empty combo selects the first one, so the choice is undone to make the
    // combo count as empty.
    maker->setCurrentIndex(-1);
    auto *vin = form.add("txtVin", "VIN;X;N;;;17");
    // Three characters where 17 are required; a wrong length is listed under the head for empty
    // fields.
    vin->setText("ABC");
    form.open();

    EXPECT_FALSE(Main::validateForm(&form));
    ASSERT_EQ(messages.shown().size(), 1);
    // The date was added first but is listed last: the groups set the order, and within a group
    // the order of adding holds.
    EXPECT_EQ(messages.lastText(),
              "Following Error Occurred.\n\n" + kEmptyHead +
                  "\n\n - Receipt No, \n - Maker, \n - Length of VIN should be of 17 charecter\n\n" +
                  kNumericHead + "\n\n - Seats\n\n" + kDateHead + "\n\n - Reg Date");
    // The casts give the list one element type, which the loop needs because the controls are of
    // different classes.
    for (QWidget *w :
         {static_cast<QWidget *>(date), static_cast<QWidget *>(seats), static_cast<QWidget *>(receipt),
          static_cast<QWidget *>(maker), static_cast<QWidget *>(vin)})
        EXPECT_EQ(ui::backColor(w), error) << w->objectName().toStdString();
}

TEST_F(FormCheckTest, PassingScreenIsTrimmedRewrittenAndNormal)
{
    auto *date = form.add("txtDate", "Reg Date;D;N");
    // The blanks are trimmed before the digits are read, so this ends as 05-Jun-2024.
    date->setText(" 05062024 ");
    auto *name = form.add("txtName", "Name;S;N");
    name->setText("  RAM ");
    ui::setBackColor(name, error);
    auto *optional = form.add("txtOptional", "Old Date;D;Y");
    // The form check lets an optional date through even when its text cannot be read as one.
    optional->setText("not a date");
    auto *typed = form.add<QComboBox>("cboTyped", "Colour;X;N");
    typed->setEditable(true);
    typed->setEditText(" RED ");
    typed->setCurrentIndex(-1);
    // Set again because changing the index can replace the edit text. The combo ends with typed
    // text and no chosen item, which has to count as filled.
    typed->setEditText(" RED ");
    form.open();

    EXPECT_TRUE(Main::validateForm(&form));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(date->text(), "05-Jun-2024");
    EXPECT_EQ(name->text(), "RAM");
    EXPECT_EQ(typed->currentText(), "RED");
    EXPECT_EQ(ui::backColor(name), ui::windowBackground());
}

TEST_F(FormCheckTest, HiddenFrameSkippedBackTabPageChecked)
{
    auto *frame = new QGroupBox(&form);
    form.layout()->addWidget(frame);
    auto *instrument = form.add("txtDraftNo", "Draft No;X;N", frame);
    frame->hide();
    auto *tabs = new QTabWidget(&form);
    form.layout()->addWidget(tabs);
    // The first tab is the current one, so the Engine No field on the second is out of sight but
    // can be reached, and must still be checked.
    tabs->addTab(new QWidget, "Owner");
    auto *page = new QWidget;
    tabs->addTab(page, "Vehicle");
    form.add("txtEngine", "Engine No;X;N", page);
    // A page whose tab the screen hid cannot be reached, so nothing on it is required.
    auto *hiddenPage = new QWidget;
    tabs->addTab(hiddenPage, "Imported");
    auto *imported = form.add("txtImportYear", "Import Year;X;N", hiddenPage);
    tabs->setTabVisible(2, false);
    auto *disabled = form.add("txtDisabled", "Disabled;X;N");
    disabled->setEnabled(false);
    auto *locked = form.add("txtLocked", "Locked;X;N");
    ui::setLocked(locked, true);
    form.add("txtFree");
    form.open();

    EXPECT_FALSE(Main::validateForm(&form));
    // Of the tagged fields only Engine No is reported; the hidden, disabled and locked ones are
    // passed over.
    EXPECT_EQ(messages.lastText(), "Following Error Occurred.\n\n" + kEmptyHead + "\n\n - Engine No");
    EXPECT_NE(ui::backColor(instrument), error);
    EXPECT_NE(ui::backColor(disabled), error);
    EXPECT_NE(ui::backColor(imported), error);
}

TEST_F(FormCheckTest, TabOrderBandChecksOnlyItsFields)
{
    auto *before = form.add("txtBefore", "Before;X;N");
    // The three positions lie just below, inside and just above the band from 70 to 81.
    ui::setTabIndex(before, 69);
    auto *inside = form.add("txtInside", "Axle Weight;N;N");
    ui::setTabIndex(inside, 75);
    auto *after = form.add("txtAfter", "After;X;N");
    ui::setTabIndex(after, 82);
    form.open();

    EXPECT_FALSE(Main::validateForm(&form, 70, 81));
    EXPECT_EQ(messages.lastText(), "Following Error Occurred.\n\n" + kNumericHead + "\n\n - Axle Weight");
    messages.clear();
    // A lower end of 0 lifts the band altogether: After, at 82, is listed although the upper end
    // is still 81.
    EXPECT_FALSE(Main::validateForm(&form, 0, 81));
    EXPECT_EQ(messages.lastText(), "Following Error Occurred.\n\n" + kEmptyHead +
                                       "\n\n - Before, \n - After\n\n" + kNumericHead + "\n\n - Axle Weight");
}

TEST_F(FormCheckTest, DateRangeFailureIsListedWithTodaysDate)
{
    auto *date = form.add("txtFir", "Fir Date;D;N;DATE");
    date->setText("14-Jun-2024");
    form.open();
    EXPECT_FALSE(Main::validateForm(&form));
    // A range failure is listed as a whole sentence with the bound worked out, where a missing
    // date shows its caption alone.
    EXPECT_EQ(messages.lastText(), "Following Error Occurred.\n\n" + kDateHead +
                                       "\n\n - Fir Date should be greater than or equal to 15-Jun-2024.");
}

TEST(ClearControls, EmptiesInputsKeepsListItems)
{
    CheckedForm form;
    auto *box = form.add("txtName", "Name;S;N");
    box->setText("RAM");
    box->setToolTip("Enter Name");
    ui::setBackColor(box, ui::colorFromLong(0xC0C0FF));
    auto *list = form.add<QListWidget>("lstItems");
    list->addItems({"ONE", "TWO"});
    list->setCurrentRow(1);
    auto *check = form.add<QCheckBox>("chkPaid");
    check->setChecked(true);
    auto *combo = form.add<QComboBox>("cboKind");
    // Adding the items selects the first, so the index of -1 below is the work of clearControls.
    // The items themselves stay, as they do in the list.
    combo->addItems({"A", "B"});

    Main::clearControls(&form);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->toolTip(), "");
    EXPECT_EQ(ui::backColor(box), ui::windowBackground());
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->count(), 2);
}

TEST(ChkNotBlank, RefusesAnEmptyText)
{
    ui::ScriptedMessages messages;
    QLineEdit box;
    EXPECT_FALSE(Main::chkNotBlank(&box));
    // The refusal is announced by the function itself, so a caller needs only its result.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot leave entry blank."});
    box.setText("X");
    EXPECT_TRUE(Main::chkNotBlank(&box));
}
