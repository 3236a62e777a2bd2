// A box that takes no input looks closed: a disabled one keeps the
// platform's disabled look whatever colour the focus display or a check
// gave it, and a locked one (however it was made read-only) shows the closed
// background until it is opened again. Neither takes the focus: a click on
// a closed box leaves the focus, shown in the focus colour, where it was,
// Tab and Enter pass over it, code that focuses it sends the focus on, and
// what is typed next goes to the box showing the focus.
#include "ScreenTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>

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
