/*
 * Adds to plain Qt widgets the things the screens ask of them: tags, locks, tab order, length
 * limits, colours, captions that follow a control, and reading or setting text whatever the
 * widget's class. What Qt has no place for is kept as dynamic properties on the widget itself, so
 * no subclass is needed and the state dies with the widget. A lock runs from setLocked or a
 * ReachLock through applyLock, which stores it, then colours the control and takes its focus; both
 * later steps ask isLocked, so the storing must come first. Following a caption and locking while
 * unreachable work through event filters that the watched control owns. The two standard
 * backgrounds come from the application's palette and stand for open and closed rather than for
 * fixed colours.
 */
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <functional>

namespace ui {

QLineEdit *lineBox(QWidget *parent, const char *name, int length)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(length);
    return box;
}

namespace {
// The names of the dynamic properties. A property never set reads as an invalid QVariant, which
// several getters below rely on to tell "not set" from zero or false.
const char *const kTag = "tag";
const char *const kLocked = "locked";
// Set while the lock a box holds is the one its unreachable frame gave it.
const char *const kReachLocked = "reachLocked";

// Declared ahead because ReachLock::sync calls it; the body needs functions defined further down.
void applyLock(QWidget *control, bool locked);
const char *const kTabIndex = "tabIndex";
const char *const kCausesValidation = "causesValidation";
const char *const kMaxLength = "maxLength";
// Holds the focus policy, as an int, that a closed widget gets back when opened. It is present
// only while the widget's focus is taken away.
const char *const kOpenFocusPolicy = "openFocusPolicy";

// Controls whose children are parts of the control itself.
bool isCompound(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w);
}

// Goes depth first, so a container comes before what it holds. The parts of a compound control,
// such as the edit of a drop-down list, are left out, since only the control as a whole is to be
// handled.
void collect(const QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // A dialog may be a child of the screen, yet it is a window of its own; it is skipped with
        // all it holds.
        if (!w || w->isWindow())
            continue;
        out.append(w);
        if (!isCompound(w))
            collect(w, out);
    }
}
// Hides and shows a caption along with its control. It is a child of the control and dies with it;
// the caption may be deleted earlier, which the QPointer turns into null.
class CaptionFollower : public QObject
{
public:
    CaptionFollower(QWidget *caption, QWidget *control) : QObject(control), m_caption(caption) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The ToParent events tell of the control's own hiding and showing. A plain Hide event
        // would also come when a page or window around it goes out of sight, and the caption would
        // then be marked hidden itself.
        if (m_caption && event->type() == QEvent::HideToParent)
            m_caption->hide();
        else if (m_caption && event->type() == QEvent::ShowToParent)
            m_caption->show();
        // The event is only watched; returning true would keep it from the control.
        return false;
    }

private:
    QPointer<QWidget> m_caption;
};

// Locks a control while it cannot be reached and gives back only the lock it took.
class ReachLock : public QObject
{
public:
    ReachLock(QWidget *control, std::function<bool()> applies)
        : QObject(control), m_applies(std::move(applies))
    {
    }

    // Brings the lock in line with the enabled state, which counts a disabled parent too. An empty
    // rule means the lock applies whenever the control is disabled.
    void sync(QWidget *control)
    {
        // Where the rule no longer applies, a lock it took is given back; a
        // lock the screen set meanwhile is the screen's and stays.
        if (!control->isEnabled() && (!m_applies || m_applies())) {
            // Only a lock taken here is marked. A control the screen locked beforehand gets no
            // mark, so being enabled again leaves it locked.
            if (!isLocked(control)) {
                applyLock(control, true);
                control->setProperty(kReachLocked, true);
            }
        } else if (control->property(kReachLocked).toBool()) {
            applyLock(control, false);
            control->setProperty(kReachLocked, false);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends this event to the children as well when a frame is enabled or disabled, so the
        // filter on the control alone is enough.
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType())
            sync(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<bool()> m_applies;
};

// The signs of an input mask that stand for a place to fill: what a place
// of each takes, and how a refusal names it.
struct MaskRule
{
    // The required and the optional form of a sign share one rule, so "9" and "0" both take
    // digits; whether a place may stay blank is not told here.
    QLatin1String signs;
    bool (*takes)(QChar);
    const char *words;
};

// Returns null for a sign with no rule, the null QChar of a fixed place included. The table is
// static, so the pointer stays good after the call.
const MaskRule *maskRule(QChar sign)
{
    static const MaskRule rules[] = {
        {QLatin1String("Aa"), [](QChar c) { return c.isLetter(); }, "letters"},
        {QLatin1String("Nn"), [](QChar c) { return c.isLetterOrNumber(); }, "letters and digits"},
        {QLatin1String("Xx"), [](QChar c) { return c.isPrint() && c != QLatin1Char(' '); },
         "characters other than the blank"},
        {QLatin1String("90"), [](QChar c) { return c.isDigit(); }, "digits"},
        {QLatin1String("Dd"), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); },
         "the digits 1 to 9"},
        {QLatin1String("#"),
         [](QChar c) { return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'); },
         "digits and the signs \"+\" and \"-\""},
        {QLatin1String("Hh"),
         [](QChar c) { return c.isDigit() || QLatin1String("abcdefABCDEF").contains(c); },
         "digits and the letters A to F"},
        {QLatin1String("Bb"), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('1'); },
         "the digits 0 and 1"},
    };
    for (const MaskRule &rule : rules)
        if (rule.signs.contains(sign))
            return &rule;
    return nullptr;
}

// A box or a list: the controls that take the focus to take input.
bool isBoxOrList(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control) ||
           qobject_cast<const QTextEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
           qobject_cast<const QAbstractSpinBox *>(control);
}

} // namespace

void captionFollows(QWidget *caption, QWidget *control)
{
    control->installEventFilter(new CaptionFollower(caption, control));
    // isHidden rather than isVisible: before the screen is opened nothing is visible, and the
    // caption would be hidden although its control is going to show.
    caption->setVisible(!control->isHidden());
}

// A control already disabled is locked at once by the first sync. After that the rule is asked
// only when the enabled state changes, so a change in its answer alone does nothing until then.
// The function is kept as long as the control lives, and whatever it captures must last as long.
void lockWhileUnreachable(QWidget *control, std::function<bool()> applies)
{
    auto *lock = new ReachLock(control, std::move(applies));
    control->installEventFilter(lock);
    lock->sync(control);
}

QString tag(const QWidget *control)
{
    return control ? control->property(kTag).toString() : QString();
}

void setTag(QWidget *control, const QString &tag)
{
    control->setProperty(kTag, tag);
}

QString tagCaption(const QWidget *control)
{
    // The part before the first semicolon: "Name;x;y" gives "Name", and a tag without a semicolon
    // comes back whole.
    return tag(control).section(QLatin1Char(';'), 0, 0);
}

// The property covers controls with no read-only state, such as a drop-down list without an edit
// part; the read-only flags cover boxes made read-only directly, without setLocked.
bool isLocked(const QWidget *control)
{
    if (control->property(kLocked).toBool())
        return true;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(control))
        return text->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->isReadOnly();
    return false;
}

void setLocked(QWidget *control, bool locked)
{
    // The mark goes first, which makes the lock the screen's own: if a disabled box that a
    // ReachLock had locked is locked here, it stays locked when enabled again.
    control->setProperty(kReachLocked, false);
    applyLock(control, locked);
}

namespace {

// Both the property and the widget's read-only flag are set, because isLocked answers true if
// either holds; clearing just one would leave a box locked. A widget with no read-only state
// carries the property alone.
void applyLock(QWidget *control, bool locked)
{
    control->setProperty(kLocked, locked);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setReadOnly(locked);
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->setReadOnly(locked);
    else if (auto *text = qobject_cast<QTextEdit *>(control))
        text->setReadOnly(locked);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->setReadOnly(locked);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->setReadOnly(locked);
    showLockState(control);
    followLockWithFocus(control);
}

} // namespace

// Labels, buttons and other widgets that are no box or list are never closed in this sense, even
// when disabled.
bool isClosedToFocus(const QWidget *control)
{
    return isBoxOrList(control) && isClosed(control);
}

// Tells whether the user is kept from changing the control, by a disabled state or a lock. A null
// control counts as closed.
bool isClosed(const QWidget *control)
{
    if (!control || !control->isEnabled() || isLocked(control))
        return true;
    // The edit inside a drop-down list or spin box may be asked about directly, for instance as
    // the focus widget; the lock of its owner then counts as its own.
    const QWidget *owner = control->parentWidget();
    if (const auto *combo = qobject_cast<const QComboBox *>(owner); combo && combo->lineEdit() == control)
        return isLocked(combo);
    return qobject_cast<const QAbstractSpinBox *>(owner) && isLocked(owner);
}

// Takes the focus policy away from a locked box and gives it back on opening. It may be called
// repeatedly in either state: the second call finds nothing left to do.
void followLockWithFocus(QWidget *control)
{
    // A list's or a spin box's edit part takes the focus for it.
    QWidget *part = nullptr;
    if (const auto *combo = qobject_cast<QComboBox *>(control))
        part = combo->lineEdit();
    else if (qobject_cast<QAbstractSpinBox *>(control))
        part = control->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    // A lock, not a disabled state: enabled again, a box takes the focus by
    // the platform's own rule.
    const bool closed = isBoxOrList(control) && isLocked(control);
    for (QWidget *w : {control, part}) {
        if (!w)
            continue;
        if (closed) {
            // A policy already put by is not overwritten, or NoFocus would be remembered and the
            // box would never take the focus again. A widget that had NoFocus from the start is
            // not noted, and so gains no focus on opening.
            if (w->focusPolicy() != Qt::NoFocus && !w->property(kOpenFocusPolicy).isValid()) {
                // Opened again, it takes the focus by a click or a key, never by the wheel.
                const Qt::FocusPolicy policy = w->focusPolicy();
                // With WheelFocus, for example, StrongFocus is stored, NoFocus is set while
                // locked, and opening brings StrongFocus.
                w->setProperty(kOpenFocusPolicy, int(policy == Qt::WheelFocus ? Qt::StrongFocus : policy));
                w->setFocusPolicy(Qt::NoFocus);
            }
        } else if (const QVariant open = w->property(kOpenFocusPolicy); open.isValid()) {
            w->setFocusPolicy(Qt::FocusPolicy(open.toInt()));
            // An invalid value removes the property, so the next lock notes the policy afresh.
            w->setProperty(kOpenFocusPolicy, QVariant());
        }
    }
}

void showLockState(QWidget *control)
{
    // A box never coloured keeps the palette it inherits while it takes typing.
    if (!isLocked(control) && !control->testAttribute(Qt::WA_SetPalette))
        return;
    // Only a box in one of the two standard colours changes with its lock; a colour the screen
    // chose stays. setBackColor picks the open or the closed colour itself, so passing the
    // window's background merely asks for the standard look.
    const QColor now = control->palette().color(QPalette::Active, QPalette::Base);
    if (now == windowBackground() || now == closedBackground())
        setBackColor(control, windowBackground());
}

// A drop-down list is answered for by its edit part; without one the result is 0. Other widgets
// give the length setMaxLength stored, or 0 if none was.
int maxLength(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        control = combo->lineEdit();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
        if (edit->inputMask().isEmpty())
            return edit->maxLength();
        // With a mask, only the places to fill count, not the fixed signs between them.
        const QList<MaskPlace> places = maskPlaces(edit);
        return int(
            std::count_if(places.cbegin(), places.cend(), [](const MaskPlace &p) { return p.filled(); }));
    }
    return control ? control->property(kMaxLength).toInt() : 0;
}

void setMaxLength(QWidget *control, int length)
{
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->setMaxLength(length);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setMaxLength(length);
    else
        control->setProperty(kMaxLength, length);
}

// Splits the box's input mask into places, each with either a rule sign or a fixed character.
// "99.99;_" gives five: two digits, the fixed point, two digits. A box without a mask gives an
// empty list.
QList<MaskPlace> maskPlaces(const QLineEdit *box)
{
    QList<MaskPlace> places;
    // What follows the semicolon is the mask's blank character and no place.
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    static const QString caseSigns = QStringLiteral("<>!");
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // These signs switch the case of the letters after them and take up no place.
        if (caseSigns.contains(c))
            continue;
        // The sign after a backslash is fixed text even if it has a rule: "\A" is one place
        // holding the letter A. The index moves on here so that the sign is not read twice.
        if (c == QLatin1Char('\\') && i + 1 < mask.size())
            places.append(MaskPlace{QChar(), mask.at(++i)});
        else if (maskRule(c) != nullptr)
            places.append(MaskPlace{c, QChar()});
        else
            places.append(MaskPlace{QChar(), c});
    }
    return places;
}

// A fixed place, whose rule is the null QChar, takes nothing.
bool maskPlaceTakes(QChar rule, QChar c)
{
    const MaskRule *known = maskRule(rule);
    return known != nullptr && known->takes(c);
}

QString maskPlaceTakes(QChar rule)
{
    const MaskRule *known = maskRule(rule);
    return QString::fromLatin1(known != nullptr ? known->words : "characters other than the blank");
}

// Gives -1 where no index was set, since 0 is an index like others.
int tabIndex(const QWidget *control)
{
    bool ok = false;
    const int index = control->property(kTabIndex).toInt(&ok);
    return ok ? index : -1;
}

void setTabIndex(QWidget *control, int index)
{
    control->setProperty(kTabIndex, index);
}

bool causesValidation(const QWidget *control)
{
    const QVariant value = control->property(kCausesValidation);
    // A control never told otherwise does cause validation.
    return !value.isValid() || value.toBool();
}

void setCausesValidation(QWidget *control, bool causes)
{
    control->setProperty(kCausesValidation, causes);
}

// Tells whether the control would show once its window is open and its tab in front. It asks for
// hiding marks up the chain of parents and stops at the window, whose own state does not count, so
// it works before the screen is shown.
bool isLogicallyVisible(const QWidget *control)
{
    for (const QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        // A tab control hides the pages that are not in front; they still count as
        // shown, unless their tab itself is hidden: nobody can reach such a page.
        if (qobject_cast<const QStackedWidget *>(w->parentWidget())) {
            // QTabWidget keeps its pages in an inner QStackedWidget, so the tab control is the
            // page's grandparent. Pages of a stack outside a tab control go by their own hidden
            // state.
            if (const auto *tabs = qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget())) {
                if (!tabs->isTabVisible(tabs->indexOf(const_cast<QWidget *>(w))))
                    return false;
                continue;
            }
        }
        if (w->isHidden())
            return false;
    }
    return control != nullptr;
}

QList<QWidget *> controls(const QWidget *screen)
{
    QList<QWidget *> result;
    collect(screen, result);
    return result;
}

// The window with the focus comes first, then a modal one, then the active one; null if the
// application has none of them.
QWidget *activeScreen()
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus->window();
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

bool isTextBox(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QTextEdit *>(control) ||
           qobject_cast<const QPlainTextEdit *>(control);
}

// Returns false where there is no text to select, which includes a drop-down list without an edit
// part.
bool selectWholeText(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
    else if (auto *area = qobject_cast<QTextEdit *>(control))
        area->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->selectAll();
    else
        return false;
    return true;
}

// A widget of none of these classes, a spin box among them, gives an empty string.
QString controlText(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *text = qobject_cast<const QTextEdit *>(control))
        return text->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

void setControlText(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A list without an edit part can only choose among its items. The match ignores case, so
        // "kg" finds "Kg"; where no item matches, findText gives -1 and the list is left with no
        // choice.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else if (auto *textEdit = qobject_cast<QTextEdit *>(control)) {
        textEdit->setPlainText(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    }
}

// Red sits in the lowest byte, then green, then blue: 255 is pure red and 0xFF0000 pure blue.
// Higher bits are dropped.
QColor colorFromLong(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The reverse of colorFromLong: red 1, green 2, blue 3 gives 1 + 512 + 196608 = 197121.
// Transparency is lost.
long longFromColor(const QColor &color)
{
    return long(color.red()) | (long(color.green()) << 8) | (long(color.blue()) << 16);
}

// The palette answers for the control's present state, so a disabled control gives its disabled
// colour, not the one setBackColor set.
QColor backColor(const QWidget *control)
{
    return control->palette().color(QPalette::Base);
}

void setBackColor(QWidget *control, const QColor &color)
{
    QColor shown = color;
    // Either standard colour is replaced by the one that suits the lock: the window's background
    // on a locked box becomes the closed one. Any other colour is shown as given, locked or not.
    if (color == windowBackground() || color == closedBackground())
        shown = isLocked(control) ? closedBackground() : windowBackground();
    QPalette palette = control->palette();
    constexpr QPalette::ColorGroup kEnabled[] = {QPalette::Active, QPalette::Inactive};
    // Spares a needless palette change. A box without a palette of its own goes on even if the
    // inherited colour matches, so that it holds the colour itself from then on.
    if (control->testAttribute(Qt::WA_SetPalette) &&
        std::all_of(std::begin(kEnabled), std::end(kEnabled), [&](QPalette::ColorGroup group) {
            return palette.color(group, QPalette::Base) == shown;
        }))
        return;
    // The disabled group is left to the platform: a disabled box looks closed.
    for (const QPalette::ColorGroup group : kEnabled) {
        palette.setColor(group, QPalette::Base, shown);
        // Many styles paint a drop-down list's face with the Button colour, where Base alone would
        // not show.
        if (qobject_cast<QComboBox *>(control))
            palette.setColor(group, QPalette::Button, shown);
    }
    control->setPalette(palette);
}

void showColour(QWidget *sample, const QColor &color)
{
    QPalette palette = sample->palette();
    // Without a group named, the colour goes to all of them, so a disabled sample shows it too; a
    // lock has no say in it.
    palette.setColor(QPalette::Base, color);
    sample->setPalette(palette);
}

// Widens a box so that a text of the given length shows whole, in the font it has at the time of
// the call; a font set later is not followed.
void fitToLength(QLineEdit *box, int characters, QChar widest)
{
    // The box then needs a length limit of its own, as Qt's default of 32767 would make it
    // enormously wide.
    if (characters <= 0)
        characters = box->maxLength();
    // The widest character's width for each character, and one more: with a
    // digit, a number or a date of that length shows whole, a name in
    // capitals of a little less; with a capital, any text of that length.
    const QFontMetrics metrics = box->fontMetrics();
    // Ten characters with a digit 8 pixels wide ask for 8 * 11 = 88 pixels, before the style adds
    // its frame and margins.
    const QSize text(metrics.horizontalAdvance(widest) * (characters + 1), metrics.height());
    QStyleOptionFrame option;
    option.initFrom(box);
    // initFrom does not fill in the frame width, which the style needs to work out the full size.
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width();
    // Only ever widens: a larger minimum set before stays, and a later call with fewer characters
    // changes nothing.
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
}

QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor closedBackground()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::Base);
}

void clearChoice(std::initializer_list<QAbstractButton *> options)
{
    for (QAbstractButton *option : options) {
        const bool exclusive = option->autoExclusive();
        // A checked auto-exclusive button refuses to be unchecked, since one of its group must
        // stay chosen. The rule is lifted for the moment and then put back as it was.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
    }
}

void addItem(QComboBox *list, const QString &text, const QVariant &code)
{
    list->addItem(text, code);
}

QVariant itemCode(const QComboBox *list)
{
    // With no item chosen this is an invalid QVariant.
    return list->currentData();
}

bool selectCode(QComboBox *list, const QVariant &code)
{
    // If several items carry the code, the first is chosen. An unknown code gives -1, which clears
    // the choice, so a false result also means that nothing is selected any more.
    const int index = list->findData(code);
    list->setCurrentIndex(index);
    return index >= 0;
}

// Read from the "index" property, apart from the tab index; -1 where it is absent or no number.
int arrayIndex(const QWidget *control)
{
    bool ok = false;
    const int index = control->property("index").toInt(&ok);
    return ok ? index : -1;
}

} // namespace ui
