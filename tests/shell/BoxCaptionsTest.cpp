// Every box a user types into names itself by its own caption when it
// refuses what was typed ("Remarks takes at most 50 characters..."), never
// "This box" and never another caption than the one the screen shows beside
// it, and takes no more than it can store: every screen the menus open.
#include "ShellFixture.h"

#include "shell/forms/frmLogin.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>

namespace {

// The boxes of a screen that take typing: line boxes (not the one inside a
// list or a spin box), text areas and lists that take typing, open as the
// screen opens; a closed box (a total, a looked-up value) refuses nothing.
QList<QWidget *> typingBoxes(const QWidget *screen)
{
    QList<QWidget *> boxes;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        const QWidget *parent = w->parentWidget();
        if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent) ||
            w->window() != screen || w->objectName().isEmpty() || ui::isLocked(w) || !w->isEnabled() ||
            !ui::isLogicallyVisible(w))
            continue;
        auto *list = qobject_cast<QComboBox *>(w);
        auto *line = qobject_cast<QLineEdit *>(w);
        auto *area = qobject_cast<QPlainTextEdit *>(w);
        if ((list && list->isEditable()) || (line && !line->isReadOnly()) || (area && !area->isReadOnly()))
            boxes << w;
    }
    return boxes;
}

// The words of a caption that say what it names, in capitals: no signs,
// no short or joining words.
QStringList words(const QString &caption)
{
    static const QStringList joining{"THE", "FOR", "AND", "WAS", "WHY", "ANY"};
    QStringList found;
    for (const QString &word :
         caption.toUpper().split(QRegularExpression(QStringLiteral("[^A-Z]+")), Qt::SkipEmptyParts))
        if (word.size() >= 3 && !joining.contains(word))
            found << word;
    return found;
}

// Whether two captions name the same thing: a word of one is a word of the
// other, or one begins the other ("Wt" and "Weight" do not, "Chassis" and
// "Chassis No" do), or the two share their first five letters
// ("Cancellation", "Cancelled").
bool sameThing(const QString &a, const QString &b)
{
    for (const QString &x : words(a))
        for (const QString &y : words(b)) {
            qsizetype common = 0;
            while (common < std::min(x.size(), y.size()) && x[common] == y[common])
                ++common;
            if (common >= 5 || common == std::min(x.size(), y.size()))
                return true;
        }
    return false;
}

// The caption the user reads beside a box: the label that names it as its
// buddy, the form's label of its row, or the label just before it in its
// grid row; empty when the screen shows none.
QString shownCaption(const QWidget *box)
{
    for (const QLabel *label : box->window()->findChildren<QLabel *>())
        if (label->buddy() == box)
            return label->text();
    const QWidget *parent = box->parentWidget();
    if (const auto *form = parent ? qobject_cast<const QFormLayout *>(parent->layout()) : nullptr)
        if (const auto *label = qobject_cast<const QLabel *>(form->labelForField(const_cast<QWidget *>(box))))
            return label->text();
    return {};
}

// What is wrong with how a screen's boxes name themselves and what they
// take: a box that names no box or another caption than the one it shows,
// a box that takes any length.
QStringList captionFaults(const QWidget *screen)
{
    QStringList faults;
    for (QWidget *box : typingBoxes(screen)) {
        const QString name = box->objectName();
        const QString caption = ui::boxCaption(box);
        const QString shown = shownCaption(box);
        if (caption == QLatin1String("This box"))
            faults << name + QStringLiteral(": names no box");
        else if (!words(shown).isEmpty() && !sameThing(caption, shown))
            faults << QStringLiteral("%1: named \"%2\" beside \"%3\"").arg(name, caption, shown);
        const int most = ui::maxLength(box);
        if (most <= 0 || most == QLineEdit().maxLength())
            faults << name + QStringLiteral(": takes any length");
    }
    return faults;
}

class BoxCaptionsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        gstrUserId = QStringLiteral("ADMIN");
        gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = true;
    }
};

TEST_F(BoxCaptionsTest, EveryBoxNamesItselfByItsCaptionAndTakesWhatItStores)
{
    frmADM_Main main;
    main.show();
    ui::ScriptedMessages messages;
    QStringList opened;
    QStringList faults;
    const auto check = [&faults](const QString &item, QWidget *w) {
        for (const QString &fault : captionFaults(w))
            faults << item + QStringLiteral(" (") + w->objectName() + QStringLiteral(") ") + fault;
    };
    forEachMenuScreen(main, {}, [&](const QString &item, QWidget *w) {
        opened << w->objectName();
        check(item, w);
        // The correction opens every tab of a registration for typing.
        if (item == QLatin1String("mnuChgRegData")) {
            auto *screen = qobject_cast<ui::Form *>(w);
            ASSERT_NE(screen, nullptr);
            screen->findChild<QLineEdit *>(QStringLiteral("txtRegNoPrefix"))
                ->setText(QStringLiteral("KA01HS"));
            auto *number = screen->findChild<QLineEdit *>(QStringLiteral("txtRegNo"));
            number->setText(QStringLiteral("4301"));
            EXPECT_TRUE(screen->validateControl(number)) << messages.texts().join('|').toStdString();
            check(item + QStringLiteral(" KA01HS4301"), w);
        }
        w->close();
    });
    {
        frmLogin login(&main);
        for (const QString &fault : captionFaults(&login))
            faults << QStringLiteral("login ") + fault;
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GE(opened.size(), 40) << opened.join(' ').toStdString();
}

} // namespace
