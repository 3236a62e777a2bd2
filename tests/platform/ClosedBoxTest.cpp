// A box that takes no input looks closed: a disabled one keeps the
// platform's disabled look whatever colour the focus display or a check
// gave it, and a locked one (however it was made read-only) shows the closed
// background until it is opened again. Neither takes the focus: a click on
// a closed box leaves the focus, shown in the focus colour, where it was,
// Tab and Enter pass over it, code that focuses it sends the focus on, and
// what is typed next goes to the box showing the focus. Closed by any of
// these, a box takes no text by any route.
#include "ScreenTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

class Boxes : public ui::Form
{
public:
    Boxes()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{txtOpen, txtOther, txtArea, cboList}) {
            w->setParent(this);
            layout->addWidget(w);
        }
        txtOpen->setObjectName(QStringLiteral("txtOpen"));
        txtOther->setObjectName(QStringLiteral("txtOther"));
        txtArea->setObjectName(QStringLiteral("txtArea"));
        cboList->setObjectName(QStringLiteral("cboList"));
        cboList->setEditable(true);
    }
    QLineEdit *txtOpen = new QLineEdit;
    QLineEdit *txtOther = new QLineEdit;
    QPlainTextEdit *txtArea = new QPlainTextEdit;
    QComboBox *cboList = new QComboBox;
};

// The background a control shows while it is enabled.
QColor enabledBase(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

class ClosedBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(showActive(&form));
        form.txtOpen->setFocus();
        QApplication::processEvents();
        ASSERT_NE(ui::closedBackground(), ui::windowBackground());
    }
    void focusOn(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    ui::ScriptedMessages messages;
    Boxes form;
};

TEST_F(ClosedBoxTest, ADisabledBoxKeepsThePlatformsDisabledLookWhateverItWasPainted)
{
    const QColor disabledLook = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    // Painted by the focus display and given its colour back, marked by a
    // check, cleared: each time the platform's disabled look stays.
    const std::pair<const char *, std::function<void(QWidget *)>> paintings[] = {
        {"passed by the focus",
         [this](QWidget *box) {
             focusOn(box);
             focusOn(form.txtOpen);
         }},
        {"marked as refused", [](QWidget *box) { ui::setBackColor(box, ui::colorFromLong(0x8080FF)); }},
        {"cleared", [](QWidget *box) { ui::setBackColor(box, ui::windowBackground()); }}};
    for (QWidget *box : std::initializer_list<QWidget *>{form.txtOther, form.txtArea, form.cboList}) {
        for (const auto &[how, paint] : paintings) {
            box->setEnabled(true);
            paint(box);
            box->setEnabled(false);
            EXPECT_EQ(box->palette().color(QPalette::Base), disabledLook)
                << box->objectName().toStdString() << " " << how;
        }
        box->setEnabled(true);
    }
}

TEST_F(ClosedBoxTest, ALockedBoxShowsTheClosedBackgroundUntilItIsOpenedAgain)
{
    const struct
    {
        const char *how;
        QWidget *box;
        std::function<void(bool)> lock;
    } locks[] = {
        {"locked", form.txtOther, [this](bool on) { ui::setLocked(form.txtOther, on); }},
        {"made read-only", form.txtOther, [this](bool on) { form.txtOther->setReadOnly(on); }},
        {"a text area made read-only", form.txtArea, [this](bool on) { form.txtArea->setReadOnly(on); }},
        {"a list locked", form.cboList, [this](bool on) { ui::setLocked(form.cboList, on); }},
    };
    for (const auto &l : locks) {
        SCOPED_TRACE(l.how);
        l.lock(true);
        EXPECT_TRUE(ui::isLocked(l.box));
        EXPECT_EQ(enabledBase(l.box), ui::closedBackground());
        // Given the focus by code, it passes it on and stays closed.
        focusOn(l.box);
        EXPECT_NE(QApplication::focusWidget(), l.box);
        EXPECT_EQ(enabledBase(l.box), ui::closedBackground());
        // A check clearing the screen gives it its own plain colour.
        ui::setBackColor(l.box, ui::windowBackground());
        EXPECT_EQ(enabledBase(l.box), ui::closedBackground());
        // Opened again, it takes the focus, shown in the focus colour, and
        // is an input box again once left.
        l.lock(false);
        focusOn(l.box);
        EXPECT_EQ(QApplication::focusWidget(), l.box);
        EXPECT_EQ(enabledBase(l.box), ui::focusColor());
        focusOn(form.txtOpen);
        EXPECT_EQ(enabledBase(l.box), ui::windowBackground());
    }
}

TEST_F(ClosedBoxTest, AClickOnAClosedBoxLeavesTheFocusShownWhereItWasAndTheKeysGoThere)
{
    form.txtOther->setEnabled(false);
    ui::setLocked(form.txtArea, true);
    for (QWidget *closed : std::initializer_list<QWidget *>{form.txtOther, form.txtArea}) {
        SCOPED_TRACE(closed->objectName().toStdString());
        form.txtOpen->clear();
        focusOn(form.txtOpen);
        QTest::mouseClick(closed, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), form.txtOpen);
        EXPECT_EQ(ui::backColor(form.txtOpen), ui::focusColor());
        QTest::keyClicks(nullptr, QStringLiteral("WHITE"));
        EXPECT_EQ(form.txtOpen->text(), QStringLiteral("WHITE"));
        EXPECT_TRUE(ui::controlText(closed).isEmpty());
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A locked box between two open ones, Enter passing on as Tab from both.
class Row : public ui::Form
{
public:
    explicit Row(QWidget *box) : closed(box)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{txtBefore, box, txtAfter}) {
            w->setParent(this);
            layout->addWidget(w);
        }
        for (QLineEdit *open : {txtBefore, txtAfter})
            setKeyFilter(open, [](int &key) {
                if (key == ui::kKeyReturn) {
                    key = 0;
                    ui::sendTab();
                }
            });
        setLostFocusHandler(txtBefore, [this] { ++beforeLeft; });
    }
    QLineEdit *txtBefore = new QLineEdit;
    QWidget *closed;
    QLineEdit *txtAfter = new QLineEdit;
    int beforeLeft = 0;
};

TEST(ClosedBoxes, NoWayIntoALockedBoxTakesTheFocusAndTheKeysGoToTheBoxShowingIt)
{
    const struct
    {
        const char *kind;
        std::function<QWidget *()> make;
    } kinds[] = {
        {"line box", [] { return new QLineEdit(QStringLiteral("KA01")); }},
        {"masked box",
         [] {
             auto *box = new QLineEdit;
             box->setInputMask(QStringLiteral("99/99/9999"));
             box->setText(QStringLiteral("15122026"));
             return box;
         }},
        {"text area", [] { return new QPlainTextEdit(QStringLiteral("REASON")); }},
        {"date box", [] { return new QDateEdit(QDate(2026, 12, 15)); }},
        {"editable list",
         [] {
             auto *list = new QComboBox;
             list->setEditable(true);
             list->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
             return list;
         }},
        {"list",
         [] {
             auto *list = new QComboBox;
             list->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
             return list;
         }},
    };
    // Each way in starts from a box, and the focus ends in a box.
    enum From { Before, After };
    const struct
    {
        const char *way;
        From from;
        std::function<void(Row &)> go;
        From lands;
    } ways[] = {
        {"click", Before,
         [](Row &row) {
             QWidget *at = row.closed;
             if (auto *area = qobject_cast<QPlainTextEdit *>(at))
                 at = area->viewport();
             QTest::mouseClick(at, Qt::LeftButton);
         },
         Before},
        {"Tab", Before, [](Row &row) { QTest::keyClick(row.txtBefore, Qt::Key_Tab); }, After},
        {"Shift+Tab", After,
         [](Row &row) { QTest::keyClick(row.txtAfter, Qt::Key_Backtab, Qt::ShiftModifier); }, Before},
        {"Enter as Tab", Before,
         [](Row &row) {
             QTest::keyClick(row.txtBefore, Qt::Key_Return);
             QApplication::processEvents();
         },
         After},
        {"code's focus", Before, [](Row &row) { row.closed->setFocus(Qt::OtherFocusReason); }, After},
    };
    for (const auto &kind : kinds) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(kind.kind) + ", " + way.way);
            ui::ScriptedMessages messages;
            Row row(kind.make());
            ui::setLocked(row.closed, true);
            ASSERT_TRUE(showActive(&row));
            const QString held = ui::controlText(row.closed);
            QLineEdit *start = way.from == Before ? row.txtBefore : row.txtAfter;
            QLineEdit *lands = way.lands == Before ? row.txtBefore : row.txtAfter;
            start->setFocus();
            QApplication::processEvents();
            row.beforeLeft = 0;
            way.go(row);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), lands);
            EXPECT_EQ(ui::backColor(lands), ui::focusColor());
            EXPECT_EQ(ui::backColor(row.closed), ui::closedBackground());
            QTest::keyClicks(nullptr, QStringLiteral("ABC"));
            EXPECT_EQ(lands->text(), QStringLiteral("ABC"));
            EXPECT_EQ(ui::controlText(row.closed), held);
            // The box left is left once, and only when the focus went on.
            EXPECT_EQ(row.beforeLeft, start == row.txtBefore && lands != start ? 1 : 0);
            EXPECT_TRUE(messages.texts().isEmpty());
        }
    }
}

TEST(ClosedBoxes, ABoxOpenedAgainTakesTheFocusAsBefore)
{
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "line box");
        QWidget *box = list ? static_cast<QWidget *>(new QComboBox) : new QLineEdit;
        Row row(box);
        ASSERT_TRUE(showActive(&row));
        ui::setLocked(box, true);
        ui::setLocked(box, false);
        row.txtBefore->setFocus();
        QApplication::processEvents();
        QTest::keyClick(row.txtBefore, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(ui::backColor(box), ui::focusColor());
        row.txtAfter->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(box, Qt::LeftButton);
        if (list)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

// A box on a frame the screen disables is locked while it cannot be
// reached and opened again with the frame; a lock the screen itself set
// meanwhile (a value its rules fix) stays when the frame opens.
TEST(ClosedBoxes, AFrameOpenedAgainGivesBackOnlyTheLockItsClosingTook)
{
    for (const bool lockedMeanwhile : {false, true}) {
        SCOPED_TRACE(lockedMeanwhile ? "locked by the screen meanwhile" : "left alone");
        QWidget frame;
        auto *box = new QLineEdit(&frame);
        ui::lockWhileUnreachable(box);
        frame.setEnabled(false);
        EXPECT_TRUE(ui::isLocked(box));
        if (lockedMeanwhile)
            ui::setLocked(box, true);
        frame.setEnabled(true);
        EXPECT_EQ(ui::isLocked(box), lockedMeanwhile);
    }
}

TEST(ClosedBoxes, ABoxLockedWhileItHasTheFocusGivesItOn)
{
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "line box");
        QWidget *box = list ? static_cast<QWidget *>(new QComboBox) : new QLineEdit;
        Row row(box);
        ASSERT_TRUE(showActive(&row));
        box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        ui::setLocked(box, true);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), row.txtAfter);
        EXPECT_EQ(ui::backColor(box), ui::closedBackground());
        QTest::keyClicks(nullptr, QStringLiteral("ABC"));
        EXPECT_EQ(row.txtAfter->text(), QStringLiteral("ABC"));
    }
}

} // namespace

namespace {

// A screen with a box of each kind inside a frame, and an open box beside
// them that holds the focus while the closed ones are tried.
class Frame : public ui::Form
{
public:
    Frame()
    {
        auto *layout = new QVBoxLayout(this);
        txtOpen->setParent(this);
        layout->addWidget(txtOpen);
        frame->setParent(this);
        layout->addWidget(frame);
        auto *inside = new QVBoxLayout(frame);
        txtAmount->setObjectName(QStringLiteral("txtAmount"));
        ui::setTag(txtAmount, QStringLiteral("Amount;N;Y"));
        txtAddress->setObjectName(QStringLiteral("txtAddress"));
        cboMaker->setObjectName(QStringLiteral("cboMaker"));
        cboMaker->setEditable(true);
        for (QWidget *w : std::initializer_list<QWidget *>{txtAmount, txtAddress, cboMaker}) {
            w->setParent(frame);
            inside->addWidget(w);
        }
    }
    QLineEdit *txtOpen = new QLineEdit;
    QGroupBox *frame = new QGroupBox;
    QLineEdit *txtAmount = new QLineEdit;
    QPlainTextEdit *txtAddress = new QPlainTextEdit;
    QComboBox *cboMaker = new QComboBox;
};

// The part of a box that keys reach (a list's edit part), and the one the
// pointer reaches (an area's viewport).
QWidget *keyPartOf(QWidget *box)
{
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->lineEdit();
    return box;
}
QWidget *pointerPartOf(QWidget *box)
{
    if (auto *area = qobject_cast<QPlainTextEdit *>(box))
        return area->viewport();
    return keyPartOf(box);
}

// The actions of the menu a box shows at a right click (none: no menu).
QList<QAction *> menuOf(QWidget *target)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu ? menu->actions() : QList<QAction *>{};
}

} // namespace

// Every way text reaches a box, over every way a screen closes one and every
// kind of box: locked, read-only, disabled or inside a disabled frame, a box
// takes nothing by a key (typed into it as it is closed, before the focus
// has moved on), a paste by key, the middle button, a drop, its menu or an
// undo or a redo, and nothing is said. The same routes fill the box open.
TEST(ClosedBoxes, AClosedBoxTakesNothingByAnyRoute)
{
    const struct
    {
        const char *how;
        std::function<void(Frame &, QWidget *, bool)> close; // (screen, box, closed?)
    } closings[] = {
        {"locked", [](Frame &, QWidget *box, bool on) { ui::setLocked(box, on); }},
        {"read-only",
         [](Frame &, QWidget *box, bool on) {
             if (auto *area = qobject_cast<QPlainTextEdit *>(box))
                 area->setReadOnly(on);
             else
                 qobject_cast<QLineEdit *>(keyPartOf(box))->setReadOnly(on);
         }},
        {"disabled", [](Frame &, QWidget *box, bool on) { box->setEnabled(!on); }},
        {"inside a disabled frame", [](Frame &s, QWidget *, bool on) { s.frame->setEnabled(!on); }},
    };
    const auto clipboardHolds = [](const QString &text) { QApplication::clipboard()->setText(text); };
    const struct
    {
        const char *route;
        std::function<void(QWidget *)> bring; // to the box (keys) or its part the pointer reaches
    } routes[] = {
        {"keys",
         [](QWidget *part) {
             QTest::keyClicks(part, QStringLiteral("9"));
             x11Key(part, Qt::Key_Backspace, Qt::NoModifier, "\b");
             x11Key(part, Qt::Key_Delete, Qt::NoModifier, "\x7f");
             x11Key(part, Qt::Key_X, Qt::ControlModifier, "\x18");
         }},
        {"Ctrl+V",
         [&](QWidget *part) {
             clipboardHolds(QStringLiteral("9"));
             x11Key(part, Qt::Key_V, Qt::ControlModifier, "\x16");
         }},
        {"Shift+Insert",
         [&](QWidget *part) {
             clipboardHolds(QStringLiteral("9"));
             x11Key(part, Qt::Key_Insert, Qt::ShiftModifier, "");
         }},
        {"Ctrl+Z", [](QWidget *part) { x11Key(part, Qt::Key_Z, Qt::ControlModifier, "\x1a"); }},
        // (Typed open: a BackSpace undone, so that there is one to redo.)
        {"Ctrl+Y", [](QWidget *part) { x11Key(part, Qt::Key_Y, Qt::ControlModifier, "\x19"); }},
        {"middle button", [](QWidget *part) { middleClickText(part, QStringLiteral("9")); }},
        {"drop", [](QWidget *part) { dropText(part, QStringLiteral("9")); }},
        {"menu",
         [&](QWidget *part) {
             clipboardHolds(QStringLiteral("9"));
             for (QAction *action : menuOf(part)) {
                 const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove('&');
                 if (text == "Paste" || text == "Undo" || text == "Redo") {
                     EXPECT_FALSE(action->isEnabled() && action->isVisible()) << text.toStdString();
                     action->trigger();
                 }
             }
             if (QWidget *menu = QApplication::activePopupWidget())
                 menu->close();
             // The screen is active again, as once a menu closes.
             part->window()->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(part->window()));
         }},
    };
    ui::ScriptedMessages messages;
    Frame screen;
    ASSERT_TRUE(showActive(&screen));
    for (QWidget *box :
         std::initializer_list<QWidget *>{screen.txtAmount, screen.txtAddress, screen.cboMaker}) {
        for (const auto &closing : closings) {
            for (const auto &route : routes) {
                SCOPED_TRACE(box->objectName().toStdString() + ", " + closing.how + ", " + route.route);
                // Typed open (it has something to undo), then closed while it
                // holds the focus.
                closing.close(screen, box, false);
                ui::setControlText(box, QString());
                box->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("400"));
                if (route.route == std::string("Ctrl+Y")) {
                    x11Key(QApplication::focusWidget(), Qt::Key_Backspace, Qt::NoModifier, "\b");
                    x11Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier, "\x1a");
                }
                ASSERT_EQ(ui::controlText(box), QStringLiteral("400"));
                messages.clear();
                closing.close(screen, box, true);
                const bool byKey =
                    route.route == std::string("keys") || route.route[0] == 'C' || route.route[0] == 'S';
                route.bring(byKey ? keyPartOf(box) : pointerPartOf(box));
                QApplication::processEvents();
                EXPECT_EQ(ui::controlText(box), QStringLiteral("400"));
                EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
                EXPECT_NE(QApplication::focusWidget(), keyPartOf(box));
                closing.close(screen, box, false);
            }
        }
    }
    // Open, the same routes bring the text in (the keys: the digit typed,
    // then taken away again).
    const std::map<std::string, QString> intoOpen{
        {"keys", ""}, {"Ctrl+V", "9"}, {"Shift+Insert", "9"}, {"middle button", "9"}, {"drop", "9"}};
    for (const auto &[route, takes] : intoOpen) {
        SCOPED_TRACE(route);
        screen.txtAmount->clear();
        screen.txtAmount->setFocus();
        QApplication::processEvents();
        for (const auto &r : routes)
            if (r.route == route)
                r.bring(screen.txtAmount);
        QApplication::processEvents();
        EXPECT_EQ(screen.txtAmount->text(), takes);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}
