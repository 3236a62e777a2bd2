#include "platform/ui/Form.h"
#include "ScreenTest.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// A small screen: a field that refuses to be left empty, a Clear button that
// does not cause validation, a digits-only field, a back tab page and a
// hidden frame; Enter acts as Tab and letters become capitals.
class TestForm : public ui::Form
{
public:
    TestForm()
    {
        auto *layout = new QVBoxLayout(this);
        txtName = add<QLineEdit>(layout, "txtName");
        txtOther = add<QLineEdit>(layout, "txtOther");
        txtDigits = add<QLineEdit>(layout, "txtDigits");
        cmdClear = add<QPushButton>(layout, "cmdClear");
        ui::setCausesValidation(cmdClear, false);
        tabs = new QTabWidget(this);
        layout->addWidget(tabs);
        tabs->addTab(new QWidget, "Front");
        auto *back = new QWidget;
        txtBack = new QLineEdit(back);
        tabs->addTab(back, "Back");
        frame = new QGroupBox(this);
        layout->addWidget(frame);
        txtHidden = new QLineEdit(frame);
        frame->hide();

        setValidateHandler(txtName, [this] {
            if (!txtName->text().isEmpty())
                return true;
            ui::information("Name required");
            return false;
        });
        setKeyFilter(txtDigits, [](int &key) {
            if (key != ui::kKeyBack && (key < '0' || key > '9'))
                key = 0;
        });
        QObject::connect(cmdClear, &QPushButton::clicked, this, [this] { ++clears; });
    }

    QLineEdit *txtName, *txtOther, *txtDigits, *txtBack, *txtHidden;
    QPushButton *cmdClear;
    QTabWidget *tabs;
    QGroupBox *frame;
    int clears = 0;
    QList<int> released;

protected:
    void keyUp(int key, Qt::KeyboardModifiers) override { released.append(key); }
    void keyPress(int &key) override
    {
        if (key == ui::kKeyReturn) {
            sendTab();
            key = 0;
        } else if (key >= 'a' && key <= 'z') {
            key = key - 'a' + 'A';
        }
    }

private:
    template <typename T> T *add(QVBoxLayout *layout, const char *name)
    {
        auto *w = new T(this);
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }
};

class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(showActive(&form));
        form.txtName->setFocus();
        QApplication::processEvents();
    }
    ui::ScriptedMessages messages;
    TestForm form;
};

} // namespace

TEST_F(FormTest, RefusedLeaveKeepsTheFocusButClearIsNotHeld)
{
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName);
    EXPECT_EQ(messages.texts(), QStringList{"Name required"});

    QTest::keyClick(form.txtName, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName);
    EXPECT_EQ(messages.shown().size(), 2);

    messages.clear();
    QTest::mouseClick(form.cmdClear, Qt::LeftButton);
    EXPECT_EQ(form.clears, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdClear);
    EXPECT_TRUE(messages.shown().isEmpty());

    // The check left pending runs when the focus moves on from Clear.
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName);
    EXPECT_EQ(messages.texts(), QStringList{"Name required"});

    QTest::keyClicks(form.txtName, "ab");
    EXPECT_EQ(form.txtName->text(), "AB");
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtOther);
    EXPECT_TRUE(form.validateControl(form.txtName));
}

// A look-up whose check moves the focus on to the box to fill next (as a
// receipt number opens its panel at its first box): that box's own check
// runs when it is left, however the focus reached it.
TEST(FormChecks, TheControlACheckMovesTheFocusToIsCheckedWhenLeft)
{
    ui::ScriptedMessages messages;
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    QList<QLineEdit *> boxes;
    for (int i = 0; i < 4; ++i)
        layout->addWidget(boxes.emplace_back(new QLineEdit(&form)));
    QLineEdit *lookUp = boxes[0];
    QLineEdit *inspected = boxes[2];
    QStringList checked;
    form.setValidateHandler(lookUp, [&] {
        checked << QStringLiteral("look-up");
        inspected->setFocus();
        return true;
    });
    form.setValidateHandler(inspected, [&] {
        checked << QStringLiteral("inspected");
        return true;
    });
    ASSERT_TRUE(showActive(&form));
    lookUp->setFocus();
    QApplication::processEvents();
    // Left by Tab and by a direct check alike.
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "a direct check");
        checked.clear();
        lookUp->setFocus();
        if (byTab)
            QTest::keyClick(lookUp, Qt::Key_Tab);
        else
            form.validateControl(lookUp);
        ASSERT_EQ(QApplication::focusWidget(), inspected);
        QTest::keyClicks(inspected, "13-DEC-2026");
        QTest::keyClick(inspected, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boxes[3]);
        EXPECT_EQ(checked, (QStringList{"look-up", "inspected"}));
    }
}

// A user's click on a button of a shown form: the release comes while a
// box the press opened is open (the box keeps it from the screen), then the
// box is answered. What the boxes said, in order.
QStringList clickAnsweringBoxes(ui::Form &form, QPushButton *button, Qt::MouseButton mouse = Qt::LeftButton)
{
    QWindow *window = form.windowHandle();
    const QPoint at = button->mapTo(&form, button->rect().center());
    QStringList shown;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &form, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        QTest::mouseRelease(window, mouse, {}, at);
        box->defaultButton()->click();
    });
    answer.start();
    QTest::mousePress(window, mouse, {}, at);
    if (shown.isEmpty())
        QTest::mouseRelease(window, mouse, {}, at);
    QApplication::processEvents();
    return shown;
}

// A click on a button that leaves a box whose check tells a notice: the
// notice's box takes the click's release, as a user's click gives it, and
// the press still clicks the button, once, when the notice is answered. A
// check that asks a question leaves the button to a press of its own.
TEST(FormChecks, AClickLeavingABoxWhoseCheckToldANoticeClicksTheButtonOnce)
{
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *told = new QLineEdit(&form);
    auto *asked = new QLineEdit(&form);
    auto *save = new QPushButton(QStringLiteral("Save"), &form);
    for (QWidget *w : std::initializer_list<QWidget *>{told, asked, save})
        layout->addWidget(w);
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, &form, [&] { ++saves; });
    form.setValidateHandler(told, [] {
        ui::information(QStringLiteral("The rest is taken in cash."));
        return true;
    });
    form.setValidateHandler(asked, [] {
        ui::askYesNo(QStringLiteral("Keep it?"));
        return true;
    });
    ASSERT_TRUE(showActive(&form));

    told->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(clickAnsweringBoxes(form, save), QStringList{"The rest is taken in cash."});
    EXPECT_EQ(saves, 1) << "one click: the notice, then the button";
    EXPECT_EQ(QApplication::focusWidget(), save);

    saves = 0;
    asked->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(clickAnsweringBoxes(form, save), QStringList{"Keep it?"});
    EXPECT_EQ(saves, 0) << "an answer may change the user's mind";
    EXPECT_TRUE(clickAnsweringBoxes(form, save).isEmpty());
    EXPECT_EQ(saves, 1);
}

// The press goes on after a notice only as a press of the left button, and
// only where the check told and nothing more: a check that warned of
// something to mend, or changed what the user typed, chose or ticked (and
// told so), leaves the button to the next click, once the user has seen it.
// A figure the check put into a read-only box is no such change.
TEST(FormChecks, APressGoesOnAfterANoticeOnlyAsALeftClickOfACheckThatOnlyTold)
{
    struct Boxes
    {
        QLineEdit *month, *figure;
        QComboBox *choice;
        QCheckBox *tick;
    };
    const QString notice = QStringLiteral("Told.");
    const struct
    {
        const char *name;
        Qt::MouseButton mouse;
        std::function<void(Boxes &)> check;
        bool clicks;
    } cases[]{
        {"a right click", Qt::RightButton, [&](Boxes &) { ui::information(notice); }, false},
        {"a middle click", Qt::MiddleButton, [&](Boxes &) { ui::information(notice); }, false},
        {"a warning", Qt::LeftButton, [&](Boxes &) { ui::exclamation(notice); }, false},
        {"a box emptied", Qt::LeftButton,
         [&](Boxes &b) {
             b.month->clear();
             ui::information(notice);
         },
         false},
        {"another choice", Qt::LeftButton,
         [&](Boxes &b) {
             b.choice->setCurrentIndex(0);
             ui::information(notice);
         },
         false},
        {"a tick taken off", Qt::LeftButton,
         [&](Boxes &b) {
             b.tick->setChecked(false);
             ui::information(notice);
         },
         false},
        {"a figure worked out", Qt::LeftButton,
         [&](Boxes &b) {
             b.figure->setText(QStringLiteral("2775"));
             ui::information(notice);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form form;
        auto *layout = new QVBoxLayout(&form);
        auto *left = new QLineEdit(&form);
        Boxes boxes{new QLineEdit(QStringLiteral("12"), &form), new QLineEdit(QStringLiteral("0"), &form),
                    new QComboBox(&form), new QCheckBox(&form)};
        boxes.figure->setReadOnly(true);
        boxes.choice->addItems({QStringLiteral("PASS"), QStringLiteral("FAIL")});
        boxes.choice->setCurrentIndex(1);
        boxes.tick->setChecked(true);
        auto *save = new QPushButton(QStringLiteral("Save"), &form);
        for (QWidget *w : std::initializer_list<QWidget *>{left, boxes.month, boxes.figure, boxes.choice,
                                                           boxes.tick, save})
            layout->addWidget(w);
        int saves = 0;
        QObject::connect(save, &QPushButton::clicked, &form, [&] { ++saves; });
        form.setValidateHandler(left, [&] {
            c.check(boxes);
            return true;
        });
        ASSERT_TRUE(showActive(&form));
        left->setFocus();
        QApplication::processEvents();

        EXPECT_EQ(clickAnsweringBoxes(form, save, c.mouse), QStringList{notice});
        EXPECT_EQ(saves, c.clicks ? 1 : 0);
        if (!c.clicks) {
            EXPECT_TRUE(clickAnsweringBoxes(form, save).isEmpty());
            EXPECT_EQ(saves, 1) << "the next click presses the button";
        }
    }
}

TEST_F(FormTest, EnterActsAsTabAfterTheKeyIsHandled)
{
    QTest::keyClicks(form.txtName, "x");
    QTest::keyClick(form.txtName, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName); // not before the key is done
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.txtOther);
    EXPECT_EQ(form.txtName->text(), "X");
}

TEST_F(FormTest, PastedAndInsertedTextPassesTheKeyFilters)
{
    form.txtName->setText("x");
    form.txtDigits->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(form.txtDigits, "12");
    QApplication::clipboard()->setText("34");
    QTest::keySequence(form.txtDigits, QKeySequence::Paste); // pastes through the same filter
    EXPECT_EQ(form.txtDigits->text(), "1234");
    form.txtDigits->insert("56"); // what a menu paste or a drop does
    EXPECT_EQ(form.txtDigits->text(), "123456");
    // One character the filter drops refuses the whole text, and is told.
    QApplication::clipboard()->setText("7b-8'");
    QTest::keySequence(form.txtDigits, QKeySequence::Paste);
    EXPECT_EQ(form.txtDigits->text(), "123456");
    EXPECT_EQ(messages.texts(),
              QStringList{"This box does not take the letter \"b\", and the text pasted holds "
                          "it. Nothing was pasted."});
    messages.clear();
    form.txtDigits->insert("7b");
    QApplication::processEvents();
    EXPECT_EQ(form.txtDigits->text(), "123456");
    EXPECT_EQ(messages.texts(), QStringList{"This box does not take the letter \"b\"."});
    form.txtDigits->setText("code may set anything");
    EXPECT_EQ(form.txtDigits->text(), "code may set anything");

    form.txtOther->setFocus();
    QApplication::processEvents();
    QApplication::clipboard()->setText("mixed Case");
    QTest::keySequence(form.txtOther, QKeySequence::Paste);
    EXPECT_EQ(form.txtOther->text(), "MIXED CASE");
}

TEST_F(FormTest, KeyReleaseHookSeesEachKeyOnceAndLockedListsStayPut)
{
    QTest::keyClick(form.txtName, Qt::Key_F3);
    EXPECT_EQ(form.released, QList<int>{Qt::Key_F3});

    auto *list = new QComboBox(&form);
    form.layout()->addWidget(list);
    list->addItems({"ONE", "TWO", "THREE"});
    list->setCurrentIndex(0);
    list->show();
    ui::setLocked(list, true);
    form.txtName->setText("x");
    // A locked list takes no focus and does not open: the keys go on to
    // the box that has the focus.
    form.txtName->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentIndex(), 0);
    // Opened again, it takes the focus and its keys change it.
    ui::setLocked(list, false);
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(FormTest, BackTabPageCountsVisibleHiddenFrameDoesNot)
{
    EXPECT_TRUE(ui::isLogicallyVisible(form.txtBack));
    EXPECT_FALSE(form.txtBack->isVisible());
    EXPECT_FALSE(ui::isLogicallyVisible(form.txtHidden));
    EXPECT_TRUE(ui::isLogicallyVisible(form.txtName));
    EXPECT_TRUE(ui::controls(&form).contains(form.txtBack));
}

TEST_F(FormTest, FocusDisplayPaintsAndGivesTheColourBack)
{
    form.txtName->setText("x");
    ui::setTag(form.txtOther, "Other Field;X;N");
    const QColor before = ui::backColor(form.txtOther);
    form.txtOther->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui::backColor(form.txtOther), ui::colorFromLong(0xC0FFC0));
    EXPECT_EQ(form.txtOther->toolTip(), "Enter Other Field");
    form.txtDigits->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui::backColor(form.txtOther), before);
}

// The focus away in another window (a message box, a list's drop-down) and
// back: the control keeps the colour it had under the focus colour, so that
// once left it is not painted as current beside the next one.
TEST_F(FormTest, AControlTheFocusComesBackToIsGivenItsOwnColourWhenLeft)
{
    form.txtName->setText("x");
    const QColor plain = ui::backColor(form.txtOther);
    form.txtOther->setFocus();
    QApplication::processEvents();
    QWidget box;
    ASSERT_TRUE(showActive(&box));
    box.close();
    ASSERT_TRUE(showActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), form.txtOther);
    form.txtDigits->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui::backColor(form.txtOther), plain);
    EXPECT_EQ(ui::backColor(form.txtDigits), ui::focusColor());
}

// Alt and a button's underlined letter presses the button whatever has the
// focus; a list never takes the letter as a search, also when the key comes
// in while the screen is not the active window.
TEST_F(FormTest, AButtonsKeyPressesTheButtonAndNeverPicksInAList)
{
    auto *save = new QPushButton("&Save", &form);
    auto *list = new QComboBox(&form);
    form.layout()->addWidget(save);
    form.layout()->addWidget(list);
    list->addItems({"", "MOTOR FEE", "SERVICE FEE", "SMART CARD"});
    list->setCurrentIndex(0);
    save->show();
    list->show();
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, &form, [&saves] { ++saves; });
    form.txtName->setText("x");
    list->setFocus();
    QApplication::processEvents();

    QTest::keyClick(list, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200); // the button's animated click
    EXPECT_EQ(saves, 1);
    QWidget elsewhere;
    ASSERT_TRUE(showActive(&elsewhere));
    for (const auto key : {Qt::Key_S, Qt::Key_M}) // Save's key, and a key no button has
        QTest::keyClick(list, key, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(list->currentIndex(), 0);
}

// What the user types replaces the text he meant to replace: after Ctrl+A
// (which no key filter knows), after a refusal of the box's check, and in a
// full one-character box; Enter on a focused button presses it.
TEST_F(FormTest, TypingReplacesSelectedRefusedAndOneCharacterTextAndEnterPressesAButton)
{
    form.txtName->setText("x");
    form.setValidateHandler(form.txtDigits, [this] { return form.txtDigits->text() != "13"; });

    // Ctrl+A in a digits-only box, then a digit.
    form.txtDigits->setText("0400");
    form.txtDigits->setFocus();
    QApplication::processEvents();
    form.txtDigits->setCursorPosition(4);
    QTest::keyClick(form.txtDigits, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.txtDigits, "13");
    EXPECT_EQ(form.txtDigits->text(), "13");

    // Refused when left by a key and by a click: the focus comes back with the text selected.
    QTest::keyClick(form.txtDigits, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtDigits);
    EXPECT_EQ(form.txtDigits->selectedText(), "13");
    form.txtDigits->setCursorPosition(2);
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.txtDigits);
    EXPECT_EQ(form.txtDigits->selectedText(), "13");
    QTest::keyClicks(form.txtDigits, "4");
    EXPECT_EQ(form.txtDigits->text(), "4");

    // A letter typed into a full one-letter box takes the place of its letter.
    form.txtOther->setMaxLength(1);
    form.txtOther->setText("M");
    QTest::mouseClick(form.txtOther, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form.txtOther);
    form.txtOther->setCursorPosition(1);
    QTest::keyClicks(form.txtOther, "b");
    EXPECT_EQ(form.txtOther->text(), "B");

    // Enter on a button presses it (the screen's Enter would move on as Tab).
    form.cmdClear->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.cmdClear, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(form.clears, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdClear);
}

namespace {

// A screen with an amount in whole rupees (a full stop refused aloud, other
// keys dropped without a word by its filter), a number looked up, a text, a
// list, a tick box and Exit.
class TypedForm : public ui::Form
{
public:
    TypedForm()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w :
             std::initializer_list<QWidget *>{txtNumber, txtAmount, txtText, cboList, chkBox, cmdExit})
            layout->addWidget(w);
        txtAmount->setMaxLength(6);
        ui::setTag(txtAmount, "Amount;N;Y");
        cboList->addItems({"ONE", "TWO"});
        setKeyFilter(txtAmount, [](int &key) {
            if (key == '.')
                ui::refuseKey(key, "Amount takes whole rupees (digits only)");
            else if (key != ui::kKeyBack && (key < '0' || key > '9'))
                key = 0;
        });
        setKeyBox(txtNumber);
        ui::setCausesValidation(cmdExit, false);
        setCancelButton(cmdExit);
        QObject::connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    }
    QLineEdit *txtNumber = new QLineEdit(this);
    QLineEdit *txtAmount = new QLineEdit(this);
    QLineEdit *txtText = new QLineEdit(this);
    QComboBox *cboList = new QComboBox(this);
    QCheckBox *chkBox = new QCheckBox("Box", this);
    QPushButton *cmdExit = new QPushButton("E&xit", this);
};

// Pastes the clipboard into a box through its own menu, as a user does.
void pasteByMenu(QLineEdit *box)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction *action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            action->trigger();
    menu->close();
}

} // namespace

// A full stop in a whole-rupee amount is refused aloud, and the digits typed
// after it are not joined to the amount; a character a filter drops without
// a word is told all the same; a paste is refused whole, saying what the
// box takes, when one of its characters is refused or when it is longer
// than the box, by key and by the menu alike; what fits goes in through
// the same filters.
TEST(TypedInput, ARefusedCharacterOrAPasteTooLongIsToldAndLeavesTheAmountAsItWas)
{
    ui::ScriptedMessages messages;
    TypedForm form;
    ASSERT_TRUE(showActive(&form));
    form.txtAmount->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(form.txtAmount, "1850.50");
    EXPECT_EQ(form.txtAmount->text(), "1850");
    const QString fullStop = "Amount takes whole rupees (digits only): the full stop was not taken.";
    EXPECT_EQ(messages.texts(), QStringList{fullStop});
    QTest::keyClick(form.txtAmount, Qt::Key_End);
    messages.clear();
    QTest::keyClicks(form.txtAmount, ",5");
    EXPECT_EQ(form.txtAmount->text(), "1850");
    EXPECT_EQ(messages.texts(), QStringList{"Amount does not take the sign \",\"."});
    // A key that types nothing ends the run: what is typed then goes in.
    QTest::keyClick(form.txtAmount, Qt::Key_End);
    QTest::keyClicks(form.txtAmount, "1");
    EXPECT_EQ(form.txtAmount->text(), "18501");
    QTest::keyClick(form.txtAmount, Qt::Key_Backspace);

    const auto pasted = [&](const QString &text, const std::function<void()> &paste) {
        messages.clear();
        QApplication::clipboard()->setText(text);
        form.txtAmount->selectAll();
        paste();
        QApplication::processEvents();
        return form.txtAmount->text();
    };
    const std::function<void()> byKey = [&] { QTest::keySequence(form.txtAmount, QKeySequence::Paste); };
    const std::function<void()> byMenu = [&] { pasteByMenu(form.txtAmount); };
    const std::function<void()> byCode = [&] { form.txtAmount->insert(QApplication::clipboard()->text()); };
    for (const auto &[way, paste] : {std::pair{"key", byKey}, {"menu", byMenu}}) {
        SCOPED_TRACE(way);
        EXPECT_EQ(pasted("1850.50", paste), "1850");
        EXPECT_EQ(messages.texts(),
                  QStringList{"Amount takes whole rupees (digits only): the text pasted holds "
                              "the full stop. Nothing was pasted."});
        EXPECT_EQ(pasted("1,85,0", paste), "1850");
        EXPECT_EQ(messages.texts(),
                  QStringList{"Amount does not take the sign \",\", and the text pasted holds "
                              "it. Nothing was pasted."});
        EXPECT_EQ(pasted("1234567", paste), "1850");
        EXPECT_EQ(messages.texts(),
                  QStringList{"The text pasted is too long: Amount takes at most 6 characters, "
                              "and 7 were pasted. Nothing was pasted."});
    }
    // An insertion no key, menu or drop made is still filtered and refused whole.
    EXPECT_EQ(pasted("9.9", byCode), "1850");
    EXPECT_EQ(messages.texts(), QStringList{fullStop});
    // What the box takes goes in through the same filters.
    form.txtAmount->clear();
    EXPECT_EQ(pasted("1850", byKey), "1850");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Esc asks before typed edits are lost, and only then: a key box, a value
// set by code, an emptied box and a list chosen by code are no typed edit;
// a date its own check rewrites stays one. No keeps the screen as it is.
TEST(TypedInput, EscAsksOnlyBeforeTypedEditsAreLost)
{
    ui::ScriptedMessages messages;
    const QString question = "The values typed are not saved. Close the screen and lose them?";
    TypedForm form;
    form.setValidateHandler(form.txtText, [&form] {
        form.txtText->setText(form.txtText->text().toUpper());
        return true;
    });
    const auto escape = [&](QWidget *at) {
        if (!form.isVisible()) {
            EXPECT_TRUE(showActive(&form));
        }
        messages.clear();
        at->setFocus();
        QApplication::processEvents();
        QTest::keyClick(at, Qt::Key_Escape);
        return messages.texts();
    };
    ASSERT_TRUE(showActive(&form));
    QTest::keyClicks(form.txtNumber, "4301");
    form.txtAmount->setText("1850");
    form.cboList->setCurrentIndex(1);
    form.chkBox->setChecked(true);
    EXPECT_TRUE(escape(form.txtNumber).isEmpty());
    EXPECT_FALSE(form.isVisible());

    for (QWidget *typedInto : std::initializer_list<QWidget *>{form.txtText, form.cboList, form.chkBox}) {
        SCOPED_TRACE(typedInto->metaObject()->className());
        EXPECT_TRUE(showActive(&form));
        if (typedInto == form.txtText) {
            form.txtText->setFocus();
            QTest::keyClicks(form.txtText, "dark green");
            QTest::keyClick(form.txtText, Qt::Key_Tab); // its check rewrites it
            EXPECT_EQ(form.txtText->text(), "DARK GREEN");
        } else if (typedInto == form.cboList) {
            form.cboList->setCurrentIndex(-1);
            form.cboList->setFocus();
            QTest::keyClick(form.cboList, Qt::Key_Down);
            EXPECT_EQ(form.cboList->currentText(), "ONE");
        } else {
            form.chkBox->setChecked(false);
            QTest::mouseClick(form.chkBox, Qt::LeftButton, {}, QPoint(6, form.chkBox->height() / 2));
        }
        messages.answer(ui::Answer::No);
        ASSERT_EQ(escape(form.txtAmount), QStringList{question});
        EXPECT_EQ(messages.shown().first().defaultAnswer, ui::Answer::No);
        EXPECT_TRUE(form.isVisible());
        // Set again by code (emptied, chosen, unticked): nothing typed is left.
        form.txtText->clear();
        form.cboList->setCurrentIndex(1);
        form.chkBox->setChecked(false);
        EXPECT_TRUE(escape(form.txtAmount).isEmpty());
        EXPECT_FALSE(form.isVisible());
    }
}

// A list of a screen chooses nothing by itself, however it is made and
// placed: filled, or emptied and filled again, it shows no entry until the
// screen (or the user) chooses one, and keeps that one as entries are added.
// A list of a window that is no screen (a dialog of the platform's own)
// keeps the platform's way.
TEST_F(FormTest, AListOfAScreenChoosesNothingByItself)
{
    const QStringList entries{"ONE", "TWO"};
    auto *onTheScreen = new QComboBox(&form);
    auto *placedLater = new QComboBox;
    auto *frame = new QGroupBox;
    auto *inAFramePlacedLater = new QComboBox(frame);
    const struct
    {
        const char *made;
        QComboBox *list;
    } lists[] = {{"made on the screen", onTheScreen},
                 {"made alone and placed later", placedLater},
                 {"made in a frame placed later", inAFramePlacedLater}};
    for (const auto &c : lists)
        c.list->addItems(entries);
    form.layout()->addWidget(placedLater);
    form.layout()->addWidget(frame);
    for (const auto &c : lists) {
        EXPECT_EQ(c.list->currentIndex(), -1) << c.made;
        EXPECT_EQ(c.list->currentText(), "") << c.made;
        EXPECT_EQ(ui::controlText(c.list), "") << c.made;
        // Emptied and filled again, it is unchosen again.
        c.list->setCurrentIndex(1);
        c.list->clear();
        c.list->addItems(entries);
        EXPECT_EQ(c.list->currentIndex(), -1) << c.made << ", filled again";
        // What the screen chooses stays chosen.
        c.list->setCurrentIndex(0);
        c.list->addItem("THREE");
        EXPECT_EQ(c.list->currentText(), "ONE") << c.made;
    }
    QDialog platformDialog;
    auto *platformList = new QComboBox(&platformDialog);
    platformList->addItems(entries);
    EXPECT_EQ(platformList->currentIndex(), 0);
}

// The wheel changes only the list that has the focus: over another one it
// scrolls what the list stands in, and never takes the focus to the list.
TEST_F(FormTest, TheWheelChangesOnlyTheFocusedList)
{
    form.txtName->setText("x");
    auto *area = new QScrollArea(&form);
    area->setFixedHeight(80);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    auto *list = new QComboBox(inner);
    list->addItems({"ONE", "TWO", "THREE"});
    list->setCurrentIndex(0);
    column->addWidget(list);
    column->addSpacing(400);
    area->setWidget(inner);
    form.layout()->addWidget(area);
    area->show();
    QApplication::processEvents();

    rollWheel(list, -1);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form.txtName);

    area->verticalScrollBar()->setValue(0);
    list->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), list);
    rollWheel(list, -1);
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST(Controls, ArraysPropertiesAndTwips)
{
    QWidget screen;
    ui::ControlArray<QLineEdit> txtAmount("txtAmount");
    txtAmount.add(0, new QLineEdit(&screen));
    QLineEdit *second = txtAmount.add(2, new QLineEdit(&screen));
    EXPECT_EQ(second->objectName(), "txtAmount(2)");
    EXPECT_EQ(txtAmount(2), second);
    EXPECT_EQ(txtAmount(1), nullptr);
    EXPECT_EQ(txtAmount.items().size(), 2);
    EXPECT_EQ(ui::arrayIndex(second), 2);
    EXPECT_EQ(ui::arrayIndex(&screen), -1);

    ui::setLocked(second, true);
    EXPECT_TRUE(ui::isLocked(second));
    EXPECT_EQ(second->focusPolicy(), Qt::NoFocus);
    ui::setLocked(second, false);
    EXPECT_EQ(second->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ui::tabIndex(second), -1);
    ui::setTabIndex(second, 7);
    EXPECT_EQ(ui::tabIndex(second), 7);

    EXPECT_EQ(ui::colorFromLong(0xC0C0FF), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(ui::longFromColor(QColor(0xFF, 0xC0, 0xC0)), 0xC0C0FF);
    EXPECT_EQ(ui::twipsToPixels(12000), 800);
    EXPECT_EQ(ui::pixelsToTwips(8), 120);
}

TEST(BusyGuard, RestoresTheScreenOnEveryExit)
{
    QWidget screen;
    try {
        ui::BusyGuard busy(&screen);
        EXPECT_FALSE(screen.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Controls, CodedItemsAndChangesByCodeFireTheHandlersAtOnce)
{
    QComboBox list;
    ui::addItem(&list, "MOTOR CYCLE", 7);
    ui::addItem(&list, "MOTOR CAR", 9);
    list.setCurrentIndex(-1);
    int clicks = 0;
    QObject::connect(&list, &QComboBox::currentIndexChanged, [&clicks] { ++clicks; });
    EXPECT_TRUE(ui::selectCode(&list, 9));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui::itemCode(&list), 9);
    ui::setControlText(&list, "MOTOR CYCLE");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui::itemCode(&list), 7);
    EXPECT_FALSE(ui::selectCode(&list, 1));
    EXPECT_EQ(list.currentIndex(), -1);

    QLineEdit box;
    QStringList changes;
    QObject::connect(&box, &QLineEdit::textChanged,
                     [&changes](const QString &text) { changes.append(text); });
    ui::setControlText(&box, "KA01");
    EXPECT_EQ(changes, QStringList{"KA01"});
}

TEST(FormPlacement, AScreenLargerThanItsPlaceIsMovedAndShrunkOntoTheMonitor)
{
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *wide = new QLineEdit(&form);
    wide->setMinimumWidth(300);
    layout->addWidget(wide);
    const QRect monitor = QApplication::primaryScreen()->availableGeometry();
    // Opened over a main window near the monitor's far corner, and taller than the monitor.
    form.setGeometry(monitor.right() - 100, monitor.bottom() - 100, 400, monitor.height() + 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LE(form.geometry().right(), monitor.right());
    EXPECT_LE(form.geometry().bottom(), monitor.bottom());
    EXPECT_GE(form.x(), monitor.left());
    EXPECT_GE(form.y(), monitor.top());
    EXPECT_GE(form.width(), 300); // never below what its layout needs
}

TEST(FormPlacement, AScreenTallerThanTheRoomBelowTheMenuBarStaysBelowItAndScrolls)
{
    // The program's main window, its menu bar near the top of the monitor.
    QMainWindow main;
    main.menuBar()->addMenu("&Application");
    main.setGeometry(100, 60, 800, 500);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const int barBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
    // A screen opened over it whose fields ask for the whole monitor's height.
    ui::Form form;
    form.setObjectName("frmTall");
    auto *layout = new QVBoxLayout(&form);
    auto *tall = new QLineEdit(&form);
    tall->setMinimumHeight(form.screen()->availableGeometry().height());
    layout->addWidget(tall);
    auto *save = new QPushButton("&Save", &form);
    save->setObjectName("cmdSave");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    layout->addLayout(buttons);
    form.setGeometry(main.geometry());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GE(form.frameGeometry().top(), barBottom);
    EXPECT_EQ(partsOffTheMonitor(&form).join(", ").toStdString(), "");
    // Its fields scroll within it, the same controls still its own; its last
    // row of buttons stays in view below them.
    EXPECT_NE(qobject_cast<QScrollArea *>(tall->parentWidget()->parentWidget()->parentWidget()), nullptr);
    EXPECT_EQ(form.findChild<QPushButton *>("cmdSave"), save);
    EXPECT_EQ(save->parentWidget(), &form);
    EXPECT_TRUE(form.rect().contains(QRect(save->mapTo(&form, QPoint(0, 0)), save->size())));
}

TEST(Controls, ACaptionShowsAndHidesWithItsControl)
{
    QWidget screen;
    auto *caption = new QLabel("Garage Address:", &screen);
    auto *box = new QLineEdit(&screen);
    box->hide();
    ui::captionFollows(caption, box);
    EXPECT_TRUE(caption->isHidden()); // a control hidden already takes its caption along
    box->show();
    EXPECT_FALSE(caption->isHidden());
    box->setVisible(false);
    EXPECT_TRUE(caption->isHidden());
}
