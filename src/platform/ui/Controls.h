#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// The properties every control of a screen carries, and the questions the
// shared routines ask of controls whatever their kind.
namespace ui {

// The control, named (its objectName) as the screen's code and tests find it.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A line box, named, that takes at most length characters.
QLineEdit *lineBox(QWidget *parent, const char *name, int length);

// The control's validation rule ("Caption;X;N"), held in the dynamic property "tag".
QString tag(const QWidget *control);
void setTag(QWidget *control, const QString &tag);
// The caption, the first field of the rule ("" without a rule).
QString tagCaption(const QWidget *control);

// Locked: the content cannot be changed. A read-only box counts as locked
// however it was made so. A locked box shows the closed background (see
// setBackColor), so that it never looks like a box to type in, and takes no
// focus (see followLockWithFocus).
bool isLocked(const QWidget *control);
void setLocked(QWidget *control, bool locked);
// A box or a list that takes nothing never takes the focus: locked, it gives
// up its focus policy (no click and no Tab reaches it), and gets it back when
// it is opened again. Other controls keep theirs.
void followLockWithFocus(QWidget *control);
// Whether the control is a box or a list that is closed (see isClosed), and
// so never holds the focus: a locked one gives up its focus policy, a
// disabled one the platform passes over itself.
bool isClosedToFocus(const QWidget *control);
// Closed: the control takes no input by any route (a key, a paste, the
// middle button, a drop, its menu, an undo): it is locked or read-only, or
// disabled itself or by a frame around it. The edit part of a list or a spin
// box is closed with its control. The one test the forms layer asks.
bool isClosed(const QWidget *control);
// Gives a box the plain colour of its lock state again, unless it shows
// another colour now (the focus or the error colour).
void showLockState(QWidget *control);

// The most characters the user may type into a box: a line box's length
// (for a masked box the places of its mask the user fills, not its signs),
// the length given to a text area or to the edit part of a list; 0 when the
// box has none.
int maxLength(const QWidget *control);
// Gives a line box, a list's edit part or a text area its length. Text set
// by code is never cut to it; what the user types, pastes or drops is held
// to it (see Form).
void setMaxLength(QWidget *control, int length);

// One place of a masked box's input mask, for each character the box shows:
// the mask's rule where the user fills the place ("9" a digit), or the sign
// the mask puts there itself ("/").
struct MaskPlace
{
    QChar rule;
    QChar sign;
    bool filled() const { return !rule.isNull(); }
};
// The places of a box's input mask ("99/99/9999": 9, 9, "/", 9, ...); none
// without a mask.
QList<MaskPlace> maskPlaces(const QLineEdit *box);
// Whether a place of the rule takes the character, as the box would.
bool maskPlaceTakes(QChar rule, QChar c);
// What a place of the rule takes, as a refusal says it ("digits").
QString maskPlaceTakes(QChar rule);
// Keeps a control locked for as long as it cannot be reached (it, or a frame
// around it, is disabled), so that the field rules, which pass over locked
// controls, never ask for what nobody can fill. Reached again, it gets back
// the lock it had; applies, when given, is asked each time whether the rule
// holds on the screen now.
void lockWhileUnreachable(QWidget *control, std::function<bool()> applies = {});

// The position of the control in its screen's tab order (-1 when it has none).
// Ranges of positions select the panel a check runs over.
int tabIndex(const QWidget *control);
void setTabIndex(QWidget *control, int index);

// Whether the control moving the focus away from another runs that other's
// leave-validation first (true unless switched off, as for Clear and Exit).
bool causesValidation(const QWidget *control);
void setCausesValidation(QWidget *control, bool causes);

// Visible as the screen sees it: the control and every frame around it are
// shown, except that a page of a tab control that is not in front still
// counts as shown.
bool isLogicallyVisible(const QWidget *control);

// Shows and hides a control's caption with the control, so that a field the
// screen hides leaves no caption without a box behind it.
void captionFollows(QWidget *caption, QWidget *control);

// The input controls of a screen in the order they were created, frames
// walked into, the inner parts of compound controls (a combo box's edit
// part, a list's scroll bars) left out.
QList<QWidget *> controls(const QWidget *screen);

// The screen the user works in: the window of the focused control, else the
// active modal screen or window.
QWidget *activeScreen();

// A text box: a one-line box or a text area.
bool isTextBox(const QWidget *control);
// Selects the whole text of a box (a text box, the edit part of a list, a
// spin or date box), so that what is typed next replaces it; false for a
// control without text of its own.
bool selectWholeText(QWidget *control);

// Text of a text box, combo box, label, button or text area ("" for others);
// setting it fires the control's change handlers as a typed change does.
QString controlText(const QWidget *control);
void setControlText(QWidget *control, const QString &text);

// Colours are kept as the system's numbers (0xBBGGRR) where they are stored.
QColor colorFromLong(long value);
long longFromColor(const QColor &color);
// The back colour of an input control as it shows now, and the plain one (the
// window background).
QColor backColor(const QWidget *control);
// Sets the colour an enabled control shows; a disabled one keeps the
// platform's disabled look whatever colour it is given, so that a box that
// takes no input always looks closed. The plain colours stand for the
// control's own: the window background for a box that takes typing, the
// closed background for a locked one.
void setBackColor(QWidget *control, const QColor &color);
QColor windowBackground();
// The background of a box that takes no typing: the platform's background
// of a disabled box (its text keeps its colour, so that it reads as well).
QColor closedBackground();
// A box that shows a colour (a sample, never an entry) shows it whether or
// not it is enabled.
void showColour(QWidget *sample, const QColor &color);

// Screen measures in twips (1/1440 inch), 15 to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Makes a text box at least wide enough to show a text of the given number
// of characters (its maximum length when none is given) whole: the width of
// the widest character it takes for each (a digit's unless a capital is
// named, for a box of letters), its frame and margins around them.
void fitToLength(QLineEdit *box, int characters = 0, QChar widest = QLatin1Char('0'));

// Leaves none of a group of option buttons chosen (an exclusive group
// otherwise keeps one chosen), firing their change handlers.
void clearChoice(std::initializer_list<QAbstractButton *> options);

// List items that carry a code beside their text (the item's data).
void addItem(QComboBox *list, const QString &text, const QVariant &code);
QVariant itemCode(const QComboBox *list);
// Selects the first item with the code (none when no item has it), firing
// the list's change handlers; true when found.
bool selectCode(QComboBox *list, const QVariant &code);

// A control array: controls of one kind named name(0), name(1), ... kept in
// an indexed vector. Indexes need not be contiguous.
template <typename T> class ControlArray
{
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    T *add(int index, T *control)
    {
        control->setObjectName(QStringLiteral("%1(%2)").arg(m_name).arg(index));
        control->setProperty("index", index);
        if (index >= m_items.size())
            m_items.resize(index + 1);
        m_items[index] = control;
        return control;
    }
    T *operator()(int index) const
    {
        return index >= 0 && index < m_items.size() ? m_items[index].data() : nullptr;
    }
    // The highest index in use + 1.
    int size() const { return int(m_items.size()); }
    // The controls in index order (gaps left out).
    QList<T *> items() const
    {
        QList<T *> result;
        for (const QPointer<T> &item : m_items)
            if (item)
                result.append(item.data());
        return result;
    }

private:
    QString m_name;
    QList<QPointer<T>> m_items;
};

// The index of a control within its array, or -1 when it belongs to none.
int arrayIndex(const QWidget *control);

} // namespace ui
