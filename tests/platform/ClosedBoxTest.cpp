// A box that takes no input looks closed: a disabled one keeps the
// platform's disabled look whatever colour the focus display or a check
// gave it, and a locked one (however it was made read-only) shows the closed
// background until it is opened again. A click on a closed box leaves the
// focus, shown in the focus colour, where it was, and what is typed next
// goes there.
#include "ScreenTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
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
        // It still takes the focus for reading: shown in the focus colour
        // while it has it, closed again when left.
        focusOn(l.box);
        EXPECT_EQ(enabledBase(l.box), ui::focusColor());
        focusOn(form.txtOpen);
        EXPECT_EQ(enabledBase(l.box), ui::closedBackground());
        // A check clearing the screen gives it its own plain colour.
        ui::setBackColor(l.box, ui::windowBackground());
        EXPECT_EQ(enabledBase(l.box), ui::closedBackground());
        // Opened while it has the focus, it is an input box again once left.
        focusOn(l.box);
        l.lock(false);
        focusOn(form.txtOpen);
        EXPECT_EQ(enabledBase(l.box), ui::windowBackground());
    }
}

TEST_F(ClosedBoxTest, AClickOnAClosedBoxLeavesTheFocusShownWhereItWasAndTheKeysGoThere)
{
    form.txtOther->setEnabled(false);
    ui::setLocked(form.txtArea, true);
    form.txtArea->setFocusPolicy(Qt::NoFocus);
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

} // namespace
