#include "platform/ui/Form.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include "platform/runtime/Dates.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace ui {

namespace {
const long kDefaultFocusColor = 0xC0FFC0;
const long *gFocusColor = &kDefaultFocusColor;
// The screen whose key handlers are running: a refusal aloud reaches it.
Form *gHandlingForm = nullptr;
const char *const kTracked = "qvTypedEditsTracked";

// Whether a key belongs to the control's own editing: Delete and Insert,
// and a key held with Ctrl (copy, cut, undo; Ctrl with Alt is AltGr on some
// keyboards, which types characters).
bool isEditingKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Insert ||
           ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier));
}

// The character code a key handler sees for a key event; 0 for keys that
// type no character (arrows, function keys) and for the editing keys, whose
// text on X11 is a control character (Delete U+007F, Ctrl+C U+0003).
int keyAsciiOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyReturn;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return kKeyTab;
    case Qt::Key_Backspace:
        return kKeyBack;
    case Qt::Key_Escape:
        return kKeyEscape;
    default:
        break;
    }
    if (isEditingKey(event))
        return 0;
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127)
        return text.at(0).unicode();
    return 0;
}

// The keys of an undo and of a redo: the platform's own, and Ctrl+Z, Ctrl+Y
// and Ctrl+Shift+Z whatever the platform takes them for.
bool isUndoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) ||
           event->matches(QKeySequence::Undo);
}

bool isRedoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           event->matches(QKeySequence::Redo);
}

// The form of a date a masked box of a date's shape shows ("dd/MM/yyyy" for
// "99/99/9999"); empty for any other mask.
QString maskDateForm(const QList<MaskPlace> &places)
{
    static const char *const kShape = "dd-MM-yyyy";
    if (places.size() != 10)
        return {};
    QString form;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const bool sign = kShape[i] == '-';
        const MaskPlace &place = places.at(i);
        if (sign ? place.filled() || place.sign != places.at(2).sign
                 : place.rule != QLatin1Char('9') && place.rule != QLatin1Char('0'))
            return {};
        form += sign ? place.sign : QLatin1Char(kShape[i]);
    }
    return form;
}

// Alt with a letter or a digit (not AltGr, which types characters): the key
// of a button's underlined letter.
bool isButtonKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return modifiers == Qt::AltModifier &&
           ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

// A combo box (or its edit part) whose content may not change.
bool isLockedList(const QObject *object)
{
    const auto *w = qobject_cast<const QWidget *>(object);
    if (w && !qobject_cast<const QComboBox *>(w))
        w = qobject_cast<const QComboBox *>(w->parentWidget());
    return w && isLocked(w);
}

// A control whose value the wheel would change: a list or a spin box (a
// date box among them).
bool takesWheel(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

// Whether the control, or a part of it, has the keyboard focus.
bool holdsFocus(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control->hasFocus() || (focus && control->isAncestorOf(focus));
}

bool isEnterKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A one-character box already holding its character: what is typed next
// replaces it rather than being dropped.
QLineEdit *fullOneCharacterBox(QWidget *control)
{
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (edit && edit->maxLength() == 1 && edit->text().size() == 1 && !edit->hasSelectedText() &&
        !edit->isReadOnly())
        return edit;
    return nullptr;
}

// The screen's controls in the order Tab visits them.
QList<QPointer<QWidget>> tabOrderOf(QWidget *screen)
{
    QList<QPointer<QWidget>> order;
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain())
        if (w->window() == screen && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            order.append(w);
    return order;
}

// Sets a tab order again after the controls moved: Qt rebuilds the order of
// controls that move to another window in the order they move, which would
// lose the screen's own (a box followed by the list its check fills, say).
void restoreTabOrder(const QList<QPointer<QWidget>> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        if (order.at(i - 1) && order.at(i))
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Keys by which a list changes its entry or opens.
bool changesSelection(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

bool isInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// The character a masked box shows in a place not yet filled.
QChar maskBlank(const QLineEdit *edit)
{
    const QString blank = edit->inputMask().section(QLatin1Char(';'), 1, 1);
    return blank.isEmpty() ? QLatin1Char(' ') : blank.at(0);
}

// The characters the user filled in of a masked box's shown text: its
// places, without the mask's signs and blanks.
QString filledOf(const QString &shown, const QList<MaskPlace> &places, QChar blank)
{
    QString filled;
    for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i)
        if (places.at(i).filled() && shown.at(i) != blank)
            filled += shown.at(i);
    return filled;
}

// Runs the characters a change inserts into a text box through the screen's
// key handlers, as though each had been typed: a paste, a drop or a menu
// command gets no character past a filter that typing would not. A masked
// box is judged by the characters put into its places, never by the signs
// and blanks of its mask.
class InputGuard : public QValidator
{
public:
    InputGuard(Form *form, QLineEdit *edit, QWidget *control)
        : QValidator(edit), m_form(form), m_edit(edit), m_control(control),
          m_last(edit->inputMask().isEmpty() ? edit->text() : edit->displayText())
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // Text set by code is taken as it is; only the user's edits are filtered.
        if (!m_edit->isModified())
            return taken(input);
        const QString &old = m_last;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old.at(prefix) == input.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old.at(old.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        if (!m_edit->inputMask().isEmpty())
            return validateMasked(input, prefix, input.size() - suffix);
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        // A text the box held that an undo brings back is taken as it is too.
        if (inserted.isEmpty() || m_form->restoringHeldText())
            return taken(input);
        const QString head = old.left(prefix);
        const QString tail = old.right(suffix);
        Form::Refusal refusal;
        const std::optional<QString> accepted =
            m_form->filterInsertion(m_control, head, inserted, tail, &refusal);
        if (!accepted)
            return refused(refusal);
        input = head + *accepted + tail;
        pos = int(head.size() + accepted->size());
        return taken(input);
    }

private:
    // A masked box changes in place: the characters now in the places
    // first..end are judged; the mask's signs and blanks are none of the
    // user's.
    State validateMasked(QString &input, qsizetype first, qsizetype end) const
    {
        const QList<MaskPlace> places = maskPlaces(m_edit);
        const QChar blank = maskBlank(m_edit);
        QString typed;
        QList<qsizetype> at;
        for (qsizetype i = first; i < end && i < places.size(); ++i)
            if (places.at(i).filled() && input.at(i) != blank) {
                typed += input.at(i);
                at << i;
            }
        if (typed.isEmpty() || m_form->restoringHeldText())
            return taken(input);
        Form::Refusal refusal;
        const std::optional<QString> accepted =
            m_form->filterInsertion(m_control, filledOf(input.left(first), places, blank), typed,
                                    filledOf(input.mid(end), places.mid(end), blank), &refusal);
        if (!accepted)
            return refused(refusal);
        for (qsizetype k = 0; k < at.size(); ++k)
            input[at.at(k)] = accepted->at(k);
        return taken(input);
    }
    State taken(const QString &input) const
    {
        m_last = input;
        return Acceptable;
    }
    State refused(const Form::Refusal &refusal) const
    {
        // Nothing of it goes in (the box undoes the change), and the user
        // is told why once the change is over.
        if (!refusal.failed)
            m_form->tellLater(m_form->refusalMessage(m_control, refusal, false));
        return Invalid;
    }

    Form *m_form;
    QLineEdit *m_edit;
    QWidget *m_control;
    // The text the box shows (a masked box with its signs and blanks).
    mutable QString m_last;
};
// The box of a control that takes text: a text box, or the edit part of a list.
QLineEdit *editOf(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// Whether typing into the control would put text into it: a box, the edit
// part of a list or a text area that may be changed (keys refused in a
// list, a button or a locked box change nothing, and are not told).
bool takesText(QWidget *control)
{
    if (!control || !control->isEnabled())
        return false;
    if (QLineEdit *edit = editOf(control))
        return !edit->isReadOnly();
    if (auto *area = qobject_cast<QPlainTextEdit *>(control))
        return !area->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(control))
        return !text->isReadOnly();
    return false;
}

// The text area whose viewport (or which) an event reached.
QPlainTextEdit *areaOf(QObject *watched)
{
    if (auto *area = qobject_cast<QPlainTextEdit *>(watched))
        return area;
    auto *area = qobject_cast<QPlainTextEdit *>(watched ? watched->parent() : nullptr);
    return area && area->viewport() == watched ? area : nullptr;
}

// A text copied as a line or a cell ends in a line break that is no part of it.
QString withoutClosingLineBreak(QString text)
{
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// The commands of a box's own menu that the screen does itself.
enum class MenuCommand { Paste, Undo, Redo, Other };
MenuCommand menuCommand(const QAction *action)
{
    const QString name = action->objectName();
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    if (name == QLatin1String("edit-paste") || text == QLineEdit::tr("&Paste"))
        return MenuCommand::Paste;
    if (name == QLatin1String("edit-undo") || text == QLineEdit::tr("&Undo"))
        return MenuCommand::Undo;
    if (name == QLatin1String("edit-redo") || text == QLineEdit::tr("&Redo"))
        return MenuCommand::Redo;
    return MenuCommand::Other;
}

// The control whose rules govern a box: the list whose edit part it is, or the box itself.
QWidget *controlOf(QLineEdit *edit)
{
    if (auto *combo = qobject_cast<QComboBox *>(edit->parentWidget()); combo && combo->lineEdit() == edit)
        return combo;
    return edit;
}

// The control a part belongs to (a list's or a spin box's edit part), or the control itself.
QWidget *ownerOfPart(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    return parent && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)) ? parent
                                                                                                     : w;
}

// Whether a control holds something the user could lose: text, a chosen
// entry, a tick.
bool holdsSomething(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->text().trimmed().isEmpty();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return !combo->currentText().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isChecked();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->toPlainText().trimmed().isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->toPlainText().trimmed().isEmpty();
    return false;
}

// The value a control holds, as far as typed work is told by it: a box's
// text, a list's entry, a tick (none for other controls).
QVariant valueOf(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && button->isCheckable())
        return button->isChecked();
    return {};
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

// The part of the monitor a screen may take: all of it but the frame the
// window manager adds, and, while the program's main window shows on that
// monitor, only what lies below the main window's menu bar, so that the menus
// stay within reach while a screen is open.
QRect roomOnMonitor(const QWidget *screen, const QScreen *monitor)
{
    constexpr int kFrameAllowance = 48; // title bar and borders the window manager adds
    QRect room = monitor->availableGeometry().adjusted(0, 0, -kFrameAllowance, -kFrameAllowance);
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        const auto *main = qobject_cast<const QMainWindow *>(top);
        if (!main || main == screen || !main->isVisible() || main->screen() != monitor)
            continue;
        const QWidget *bar = main->menuWidget();
        if (!bar || !bar->isVisible() || bar->height() <= 0)
            continue;
        const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
        if (below > room.top() && below < room.bottom())
            room.setTop(below);
    }
    return room;
}
} // namespace

void setFocusColorSource(const long *bgr)
{
    gFocusColor = bgr ? bgr : &kDefaultFocusColor;
}

QColor focusColor()
{
    return colorFromLong(*gFocusColor);
}

QWidget *keyControl()
{
    return gHandlingForm ? gHandlingForm->judgedControl() : QApplication::focusWidget();
}

void refuseKey(int &keyAscii, const QString &takes)
{
    if (gHandlingForm)
        gHandlingForm->refuseKey(keyAscii, takes);
    else
        keyAscii = 0;
}

QString boxCaption(const QWidget *control)
{
    if (!control)
        return QStringLiteral("This box");
    if (const QString caption = tagCaption(control).trimmed(); !caption.isEmpty())
        return caption;
    if (const QString name = control->accessibleName().trimmed(); !name.isEmpty())
        return name;
    if (const QWidget *screen = control->window())
        for (const QLabel *label : screen->findChildren<QLabel *>())
            if (label->buddy() == control) {
                // "Seating Capacity>=", "&Owner Name:": the name without its signs.
                QString text = label->text();
                text.remove(QLatin1Char('&'));
                while (!text.isEmpty() && QStringLiteral(": <=>").contains(text.back()))
                    text.chop(1);
                if (!text.trimmed().isEmpty())
                    return text.trimmed();
            }
    return QStringLiteral("This box");
}

QString characterName(QChar c)
{
    switch (c.unicode()) {
    case ' ':
        return QStringLiteral("the blank");
    case '.':
        return QStringLiteral("the full stop");
    case '\'':
        return QStringLiteral("the apostrophe");
    case '"':
        return QStringLiteral("the quotation mark");
    case '\t':
        return QStringLiteral("a tab");
    case '\n':
    case '\r':
        return QStringLiteral("a line break");
    default:
        break;
    }
    if (c.unicode() < 32 || c.unicode() == 127)
        return QStringLiteral("a control character");
    const QString quoted = QLatin1Char('"') + c + QLatin1Char('"');
    if (c.isDigit())
        return QStringLiteral("the digit ") + quoted;
    if (c.isLetter())
        return QStringLiteral("the letter ") + quoted;
    return QStringLiteral("the sign ") + quoted;
}

void sendTab()
{
    QWidget *focus = QApplication::focusWidget();
    if (Form *form = Form::of(focus)) {
        form->sendTab();
    } else if (focus) {
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    }
}

Form::Form(QWidget *parent) : QDialog(parent), m_previousBackColor(windowBackground())
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Form::onFocusChanged);
}

Form::~Form()
{
    // The controls and the focus still change while the widget base class
    // tears the screen down; nothing of this class may run then.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    for (QWidget *control : m_keyFilters.keys())
        disconnect(control, nullptr, this, nullptr);
    for (QWidget *control : m_validateHandlers.keys())
        disconnect(control, nullptr, this, nullptr);
    for (QWidget *control : m_lostFocusHandlers.keys())
        disconnect(control, nullptr, this, nullptr);
}

Form *Form::of(const QWidget *control)
{
    return control ? qobject_cast<Form *>(control->window()) : nullptr;
}

void Form::setKeyFilter(QWidget *control, std::function<void(int &)> filter)
{
    m_keyFilters.insert(control, std::move(filter));
    connect(control, &QObject::destroyed, this, [this, control] { m_keyFilters.remove(control); });
}

void Form::setValidateHandler(QWidget *control, std::function<bool()> handler)
{
    m_validateHandlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_validateHandlers.remove(control); });
}

void Form::setLostFocusHandler(QWidget *control, std::function<void()> handler)
{
    m_lostFocusHandlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_lostFocusHandlers.remove(control); });
}

bool Form::validateControl(QWidget *control)
{
    const auto it = m_validateHandlers.constFind(control);
    if (it == m_validateHandlers.constEnd() || m_validating)
        return true;
    const auto handler = it.value();
    const QScopedValueRollback validating(m_validating, true);
    const QScopedValueRollback<const QWidget *> handling(m_handling, control);
    bool ok = false;
    guard("validate", control, [&] { ok = handler(); });
    return ok;
}

void Form::reportError(const char *kind, const QObject *control) noexcept
{
    QString where;
    try {
        where = objectName() + QLatin1Char('.') + (control ? control->objectName() : QString()) +
                QLatin1Char(' ') + QLatin1String(kind);
    } catch (...) {
        // The error is still shown without a name.
    }
    reportCurrentError(where);
}

bool Form::runKeyHandlers(QWidget *control, int &keyAscii)
{
    const QScopedValueRollback<Form *> handlingForm(gHandlingForm, this);
    const bool ok = guard("key", control, [&] {
        keyPress(keyAscii);
        // Tab belongs to the screen's navigation: a control's own filter never sees it.
        const auto filter = m_keyFilters.value(control);
        if (keyAscii != 0 && keyAscii != kKeyTab && filter)
            filter(keyAscii);
    });
    if (!ok)
        keyAscii = 0;
    return ok;
}

bool Form::ownsControl(const QObject *object) const
{
    const auto *w = qobject_cast<const QWidget *>(object);
    return w && w->window() == this;
}

QWidget *Form::judgedControl() const
{
    if (m_pasteControl)
        return const_cast<QWidget *>(m_pasteControl);
    if (m_handling)
        return const_cast<QWidget *>(m_handling);
    return QApplication::focusWidget();
}

QString Form::pendingText(const QWidget *control) const
{
    if (control && control == m_pasteControl)
        return m_pasteText;
    return controlText(control);
}

int Form::pendingCaret(const QWidget *control) const
{
    if (control && control == m_pasteControl)
        return m_pasteCaret;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->cursorPosition();
    if (auto *combo = qobject_cast<const QComboBox *>(control); combo && combo->lineEdit())
        return combo->lineEdit()->cursorPosition();
    return 0;
}

int Form::filterCharacter(QWidget *control, int keyAscii, const QString &textSoFar, int caret, bool *failed)
{
    const QScopedValueRollback<const QWidget *> pasteControl(m_pasteControl, control);
    const QScopedValueRollback pasteText(m_pasteText, textSoFar);
    const QScopedValueRollback pasteCaret(m_pasteCaret, caret);
    const QScopedValueRollback typed(m_typedCharacter, keyAscii);
    int code = keyAscii;
    const bool ok = runKeyHandlers(control, code);
    if (failed)
        *failed = !ok;
    return code;
}

std::optional<QString> Form::filterInsertion(QWidget *control, const QString &head, const QString &inserted,
                                             const QString &tail, Refusal *refusal)
{
    const QScopedValueRollback<std::optional<Refusal>> pasteRefusal(m_pasteRefusal, std::nullopt);
    QString accepted;
    for (const QChar c : inserted) {
        // A control character (a tab, a line break) is no character of a
        // box: dropped, it would join what stands on either side of it.
        bool failed = false;
        const int code = c.unicode() < kKeySpace || c.unicode() == 127
                             ? 0
                             : filterCharacter(control, c.unicode(), head + accepted + tail,
                                               int(head.size() + accepted.size()), &failed);
        if (code <= 0) {
            if (refusal)
                *refusal = Refusal{c, m_pasteRefusal ? m_pasteRefusal->takes : QString(), failed};
            return std::nullopt;
        }
        accepted += QChar(code);
    }
    return accepted;
}

QString Form::refusalMessage(const QWidget *control, const Refusal &refusal, bool pasted) const
{
    const QString what = characterName(refusal.character);
    if (refusal.takes.isEmpty())
        return pasted
                   ? QStringLiteral("%1 does not take %2, and the text pasted holds it. Nothing was pasted.")
                         .arg(boxCaption(control), what)
                   : QStringLiteral("%1 does not take %2.").arg(boxCaption(control), what);
    return pasted
               ? QStringLiteral("%1: the text pasted holds %2. Nothing was pasted.").arg(refusal.takes, what)
               : QStringLiteral("%1: %2 was not taken.").arg(refusal.takes, what);
}

void Form::tellLater(const QString &message)
{
    QTimer::singleShot(0, this, [this, message] { guard("message", this, [&] { information(message); }); });
}

void Form::refuseKey(int &keyAscii, const QString &takes)
{
    const QChar refused(m_typedCharacter > 0 ? m_typedCharacter : keyAscii);
    keyAscii = 0;
    if (m_pasteControl) {
        if (!m_pasteRefusal)
            m_pasteRefusal = Refusal{refused, takes};
        return;
    }
    m_refusedAloud = true;
    QWidget *field = judgedControl();
    if (!takesText(field))
        return;
    tellTypedRefusal(field, refusalMessage(field, Refusal{refused, takes}, false));
}

void Form::tellTypedRefusal(QWidget *box, const QString &message)
{
    m_refusedRun = box;
    // The characters typed on after the refused one reach the message while
    // it is open: they neither close it (a blank would press its button) nor
    // go into the box once it is closed.
    const QScopedValueRollback telling(m_tellingTypedRefusal, true);
    information(message);
}

bool Form::refuseIfFull(QWidget *receiver, int code)
{
    QLineEdit *edit = editOf(receiver);
    QWidget *control = edit ? controlOf(edit) : receiver;
    if (edit) {
        if (edit->isReadOnly())
            return false;
        if (!edit->inputMask().isEmpty())
            return refuseInMask(edit, control, code);
        if (edit->hasSelectedText() || edit->text().size() < edit->maxLength())
            return false;
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(receiver)) {
        const QTextCursor cursor = area->textCursor();
        if (area->isReadOnly() || maxLength(area) <= 0 ||
            area->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart()) < maxLength(area))
            return false;
    } else {
        return false;
    }
    tellTypedRefusal(receiver, QStringLiteral("%1 takes at most %2 characters: %3 was not taken.")
                                   .arg(boxCaption(control), QString::number(maxLength(control)),
                                        characterName(QChar(code))));
    return true;
}

bool Form::refuseInMask(QLineEdit *edit, QWidget *control, int code)
{
    // Typed over a selection, the character goes into its first place; a
    // sign of the mask typed moves the caret past that sign.
    const QChar typed(code);
    const QList<MaskPlace> places = maskPlaces(edit);
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // The sign the caret was just moved past, typed as a date is written.
    if (from > 0 && from <= places.size() && !places.at(from - 1).filled() &&
        places.at(from - 1).sign == typed)
        return false;
    qsizetype place = from;
    while (place < places.size() && !places.at(place).filled()) {
        if (places.at(place).sign == typed)
            return false;
        ++place;
    }
    QString message;
    if (place >= places.size()) {
        message = QStringLiteral("%1 takes at most %2 characters: %3 was not taken.")
                      .arg(boxCaption(control), QString::number(maxLength(edit)), characterName(typed));
    } else {
        for (qsizetype i = place; i < places.size(); ++i)
            if (places.at(i).filled() ? maskPlaceTakes(places.at(i).rule, typed) : places.at(i).sign == typed)
                return false;
        message = refusalMessage(control,
                                 Refusal{typed, boxCaption(control) + QStringLiteral(" takes ") +
                                                    maskPlaceTakes(places.at(place).rule) +
                                                    QStringLiteral(" only")},
                                 false);
    }
    tellTypedRefusal(control, message);
    return true;
}

QString Form::tooLongMessage(const QWidget *control, int most, qsizetype pasted, qsizetype held)
{
    const QString tooLong =
        QStringLiteral("The text pasted is too long: %1 takes at most %2 characters, and ")
            .arg(boxCaption(control), QString::number(most));
    return held == 0 ? tooLong + QStringLiteral("%1 were pasted. Nothing was pasted.").arg(pasted)
                     : tooLong + QStringLiteral("%1 were pasted beside the %2 it holds. Nothing was pasted.")
                                     .arg(pasted)
                                     .arg(held);
}

std::optional<QString> Form::insertion(QLineEdit *edit, const QString &text, int start, int end)
{
    QWidget *control = controlOf(edit);
    const QString pasted = withoutClosingLineBreak(text);
    const QString head = edit->text().left(start);
    const QString tail = edit->text().mid(end);
    Refusal refusal;
    const std::optional<QString> accepted = filterInsertion(control, head, pasted, tail, &refusal);
    QString message;
    if (!accepted) {
        if (refusal.failed)
            return std::nullopt;
        message = refusalMessage(control, refusal, true);
    } else if (head.size() + accepted->size() + tail.size() > edit->maxLength()) {
        message = tooLongMessage(control, edit->maxLength(), pasted.size(), head.size() + tail.size());
    }
    if (message.isEmpty())
        return accepted;
    guard("paste", control, [&] { information(message); });
    return std::nullopt;
}

void Form::pasteFromClipboard(QWidget *receiver)
{
    putText(receiver, QGuiApplication::clipboard()->text());
}

bool Form::putText(QWidget *box, const QString &text, std::optional<QPoint> at)
{
    if (QPlainTextEdit *area = areaOf(box)) {
        if (area->isReadOnly())
            return false;
        const int before = area->document()->revision();
        pasteIntoArea(area, text, at ? area->cursorForPosition(*at) : area->textCursor());
        return area->document()->revision() != before;
    }
    QLineEdit *edit = editOf(box);
    if (!edit || edit->isReadOnly())
        return false;
    int start = edit->cursorPosition();
    int end = start;
    if (at) {
        start = end = edit->cursorPositionAt(*at);
        // Dropped into a masked box where nothing is filled before it, the
        // text goes in from the first place, as typing would.
        if (!edit->inputMask().isEmpty() &&
            filledOf(edit->displayText().left(start), maskPlaces(edit), maskBlank(edit)).isEmpty())
            start = end = 0;
    } else if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = start + int(edit->selectedText().size());
    }
    // What goes in is what passed the filters: the box itself would cut the
    // raw text at its length before filtering it.
    const std::optional<QString> accepted = edit->inputMask().isEmpty()
                                                ? insertion(edit, text, start, end)
                                                : maskedInsertion(edit, text, start, end);
    if (!accepted)
        return false;
    if (end > start)
        edit->setSelection(start, end - start);
    else
        edit->setCursorPosition(start);
    edit->insert(*accepted);
    return true;
}

std::optional<QString> Form::maskedInsertion(QLineEdit *edit, const QString &text, int start, int end)
{
    QWidget *control = controlOf(edit);
    const QList<MaskPlace> places = maskPlaces(edit);
    const QChar blank = maskBlank(edit);
    const QString shown = edit->displayText();
    const QString pasted = withoutClosingLineBreak(text);
    // The characters for the mask's places: a whole date pasted at the start
    // of a date box in any form the box's check takes ("15-Dec-2026",
    // "15.12.2026"), else what was pasted without the mask's own signs.
    QString typed;
    const QString dateForm = maskDateForm(places);
    const qsizetype firstPlace =
        std::find_if(places.cbegin(), places.cend(), [](const MaskPlace &p) { return p.filled(); }) -
        places.cbegin();
    QString source = pasted;
    if (const auto date = rt::parseDate(pasted); date && !dateForm.isEmpty() && start <= firstPlace)
        source = date->toString(dateForm);
    for (const QChar c : source)
        if (std::none_of(places.cbegin(), places.cend(), [c](const MaskPlace &p) { return p.sign == c; }))
            typed += c;
    QList<qsizetype> at;
    for (qsizetype i = start; i < places.size() && at.size() < typed.size(); ++i)
        if (places.at(i).filled())
            at << i;
    const QString held = filledOf(shown.left(start), places, blank);
    QString message;
    Refusal refusal;
    std::optional<QString> accepted;
    if (at.size() < typed.size()) {
        message = tooLongMessage(control, maxLength(edit), typed.size(), held.size());
    } else {
        for (qsizetype k = 0; k < typed.size() && !refusal.character.unicode(); ++k)
            if (!maskPlaceTakes(places.at(at.at(k)).rule, typed.at(k)))
                refusal = Refusal{typed.at(k), boxCaption(control) + QStringLiteral(" takes ") +
                                                   maskPlaceTakes(places.at(at.at(k)).rule) +
                                                   QStringLiteral(" only")};
        if (!refusal.character.unicode())
            accepted = filterInsertion(control, held, typed, filledOf(shown.mid(end), places.mid(end), blank),
                                       &refusal);
        if (!accepted && !refusal.failed)
            message = refusalMessage(control, refusal, true);
    }
    if (!accepted) {
        if (!message.isEmpty())
            guard("paste", control, [&] { information(message); });
        return std::nullopt;
    }
    // As the mask shows it, from the first place filled to the last.
    QString shaped;
    for (qsizetype i = start, k = 0; k < accepted->size(); ++i)
        shaped += places.at(i).filled() ? accepted->at(k++) : places.at(i).sign;
    return shaped;
}

void Form::pasteIntoArea(QPlainTextEdit *area, const QString &text, QTextCursor cursor)
{
    if (area->isReadOnly())
        return;
    const QString all = area->toPlainText();
    const QString head = all.left(cursor.selectionStart());
    const QString tail = all.mid(cursor.selectionEnd());
    // Line by line: a line break of the text pasted stays a line break of
    // the area, each line passes the key handlers as though typed.
    QString pasted = withoutClosingLineBreak(text);
    pasted.remove(QLatin1Char('\r'));
    QString accepted;
    const QStringList lines = pasted.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Refusal refusal;
        const std::optional<QString> line =
            filterInsertion(area, head + accepted, lines.at(i), tail, &refusal);
        if (!line) {
            if (!refusal.failed)
                guard("paste", area, [&] { information(refusalMessage(area, refusal, true)); });
            return;
        }
        accepted += *line;
        if (i + 1 < lines.size())
            accepted += QLatin1Char('\n');
    }
    if (const int most = maxLength(area); most > 0 && head.size() + accepted.size() + tail.size() > most) {
        guard("paste", area,
              [&] { information(tooLongMessage(area, most, pasted.size(), head.size() + tail.size())); });
        return;
    }
    cursor.insertText(accepted);
    area->setTextCursor(cursor);
    typedBy(true, area);
}

bool Form::undoOrRedo(QWidget *box, bool redo)
{
    if (auto *area = qobject_cast<QPlainTextEdit *>(box)) {
        if (!area->isReadOnly()) {
            if (redo)
                area->redo();
            else
                area->undo();
            typedBy(true, area);
        }
        return true;
    }
    QLineEdit *edit = editOf(box);
    if (!edit)
        return false;
    if (edit->isReadOnly())
        return true;
    const QScopedValueRollback restoring(m_restoring, true);
    if (redo)
        edit->redo();
    else
        edit->undo();
    return true;
}

bool Form::showContextMenu(QLineEdit *edit, const QPoint &where)
{
    // The box's own menu, but its Paste goes through the same check as the
    // paste key, and its Undo and Redo bring back what the box held.
    QMenu *menu = edit->createStandardContextMenu();
    if (!menu)
        return false;
    const QPointer<QLineEdit> box(edit);
    for (QAction *action : menu->actions()) {
        std::function<void()> instead;
        const MenuCommand command = menuCommand(action);
        switch (command) {
        case MenuCommand::Paste:
            instead = [this, box] {
                if (box)
                    pasteFromClipboard(box);
            };
            break;
        case MenuCommand::Undo:
        case MenuCommand::Redo:
            instead = [this, box, redo = command == MenuCommand::Redo] {
                if (box)
                    undoOrRedo(box.data(), redo);
            };
            break;
        case MenuCommand::Other:
            continue;
        }
        disconnect(action, &QAction::triggered, edit, nullptr);
        connect(action, &QAction::triggered, this, instead);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    return true;
}

bool Form::showContextMenu(QPlainTextEdit *area, const QPoint &where)
{
    // The area's own menu, its Paste through the key handlers.
    QMenu *menu = area->createStandardContextMenu(area->viewport()->mapFromGlobal(where));
    if (!menu)
        return false;
    const QPointer<QPlainTextEdit> box(area);
    for (QAction *action : menu->actions()) {
        if (menuCommand(action) != MenuCommand::Paste)
            continue;
        // In place of the area's own, which pastes past the handlers.
        auto *paste = new QAction(action->text(), menu);
        paste->setEnabled(action->isEnabled());
        menu->insertAction(action, paste);
        action->setVisible(false);
        connect(paste, &QAction::triggered, this, [this, box] {
            if (box)
                putText(box, QGuiApplication::clipboard()->text());
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    return true;
}

void Form::setKeyBox(QWidget *control)
{
    if (!m_keyBoxes.contains(control))
        m_keyBoxes.append(control);
}

bool Form::hasTypedEdits() const
{
    for (const QPointer<QWidget> &w : m_typed)
        if (w && w->window() == this && !m_keyBoxes.contains(w) && holdsSomething(w) && !asSet(w))
            return true;
    return false;
}

bool Form::mayDiscardTypedEdits(const QString &question)
{
    return !hasTypedEdits() || askYesNo(question, false);
}

void Form::discardTypedEdits()
{
    const QList<QPointer<QWidget>> typed = m_typed;
    m_typed.clear();
    for (const QPointer<QWidget> &w : typed) {
        if (!w || m_keyBoxes.contains(w))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w.data())) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->clearEditText();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w.data())) {
            edit->clear();
        } else if (auto *text = qobject_cast<QTextEdit *>(w.data())) {
            text->clear();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w.data())) {
            plain->clear();
        }
    }
}

bool Form::mayLookUpInstead(const QString &shown, const QString &typed)
{
    return mayDiscardTypedEdits(
        QStringLiteral("The values typed for %1 are not saved. Look up %2 instead and lose them?")
            .arg(shown.simplified(), typed.simplified()));
}

bool Form::mayShowAnotherItem(QComboBox *list, int &shown)
{
    // The list names what the screen shows, as a key box does: choosing in
    // it is no typed work, and nothing empties it with the typed values.
    setKeyBox(list);
    const int chosen = list->currentIndex();
    if (shown >= 0 && shown < list->count() && chosen >= 0 && chosen != shown) {
        const auto name = [list](int i) { return shownText(list->itemText(i)).trimmed(); };
        if (!mayLookUpInstead(name(shown), name(chosen))) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(shown);
            return false;
        }
        discardTypedEdits();
    }
    shown = chosen;
    return true;
}

bool Form::shouldLookUp(const QString &inHand, const QString &typed)
{
    if (inHand.isEmpty())
        return true;
    return typed != inHand && mayLookUpInstead(inHand, typed);
}

void Form::trackTypedEdits(QWidget *control)
{
    if (control->property(kTracked).toBool())
        return;
    control->setProperty(kTracked, true);
    // (A control deleted leaves its value behind: a control made later at its
    // address gets its own when it is tracked.)
    m_setValues.insert(control, valueOf(control));
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A choice by code comes without activated(); a user's comes with it, after the change.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { typedBy(false, combo); });
        connect(combo, &QComboBox::activated, this, [this, combo] { typedBy(true, combo); });
    }
    if (QLineEdit *edit = editOf(control)) {
        // A user's edit is told by textEdited() just before its textChanged().
        connect(edit, &QLineEdit::textEdited, this, [this, control] {
            typedBy(true, control);
            m_editedNow = control;
        });
        connect(edit, &QLineEdit::textChanged, this, [this, control] {
            if (m_editedNow == control)
                m_editedNow = nullptr;
            else
                typedBy(false, control);
        });
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable()) {
        // A click toggles first, then says it was clicked.
        connect(button, &QAbstractButton::toggled, this, [this, button] { typedBy(false, button); });
        connect(button, &QAbstractButton::clicked, this, [this, button] { typedBy(true, button); });
    }
}

void Form::typedBy(bool user, QWidget *control)
{
    if (user) {
        // A list's choice or a tick is told after the change it made: the
        // value code set is the one it held before.
        if (m_lastSet.control == control)
            m_setValues.insert(control, m_lastSet.before);
        m_lastSet = {};
        if (!m_typed.contains(control))
            m_typed.append(control);
    } else if (control != m_handling) {
        m_typed.removeAll(control);
        // Only a user's signal straight after the change, within the same
        // key or click, belongs to it (the next one forgets it).
        m_lastSet = {control, m_setValues.value(control)};
        m_setValues.insert(control, valueOf(control));
    }
}

bool Form::asSet(const QWidget *control) const
{
    const auto set = m_setValues.constFind(control);
    return set != m_setValues.constEnd() && set->isValid() && *set == valueOf(control);
}

void Form::showEvent(QShowEvent *event)
{
    for (QPushButton *button : findChildren<QPushButton *>())
        if (!button->isDefault())
            button->setAutoDefault(false);
    guardTextInput();
    for (QWidget *control : controls(this)) {
        trackTypedEdits(control);
        showLockState(control);
    }
    fitListColumns(this);
    fitOnScreen();
    QDialog::showEvent(event);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible() && !m_fitting)
        fitOnScreen();
}

void Form::fitOnScreen()
{
    // A screen opens over the main window, but its layout can make it wider or
    // taller than the place left there, or than the monitor itself: it is
    // shrunk to the room below the main window's menu bar as far as its layout
    // allows and moved into it, so that its fields, its buttons and the menus
    // stay within reach.
    const QScreen *monitor = screen();
    if (!monitor || isMaximized() || isFullScreen())
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    if (layout())
        layout()->activate(); // the size the layout will give it
    const QRect available = roomOnMonitor(this, monitor);
    if (minimumSize().height() > available.height() || minimumSize().width() > available.width())
        scrollContent();
    const QSize fitted = size().boundedTo(available.size()).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    QPoint corner = pos();
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() - width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() - height())));
    if (corner != pos())
        move(corner);
}

void Form::scrollContent()
{
    // Once: the screen's own layout, with the controls it holds, moves into a
    // scroll area that fills the screen, which then asks for no more than the
    // area's own minimum. A last row of buttons (Save, Exit) stays in view
    // below the area.
    QLayout *content = layout();
    if (!content || m_scrolled)
        return;
    m_scrolled = true;
    QLayoutItem *buttonRow = nullptr;
    if (const int last = content->count() - 1; last > 0)
        if (auto *row = qobject_cast<QHBoxLayout *>(content->itemAt(last)->layout()))
            for (int i = 0; i < row->count() && !buttonRow; ++i)
                if (qobject_cast<QAbstractButton *>(row->itemAt(i)->widget()))
                    buttonRow = row;
    const QList<QPointer<QWidget>> tabOrder = tabOrderOf(this);
    auto *inner = new QWidget;
    inner->setObjectName(objectName() + QStringLiteral("_content"));
    inner->setLayout(content); // takes the layout, and the controls it places, from the screen
    auto *area = new QScrollArea(this);
    area->setObjectName(objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // a place, not a stop of the Tab key
    area->setWidgetResizable(true);
    area->setWidget(inner);
    // A screen that grows too tall once it is shown (a frame shown by a
    // choice) scrolls from then on: the area added to it is shown with it.
    area->show();
    const QMargins margins = content->contentsMargins();
    auto *around = new QVBoxLayout(this);
    around->setContentsMargins(0, 0, 0, buttonRow ? margins.bottom() : 0);
    around->addWidget(area, 1);
    if (buttonRow) {
        content->removeItem(buttonRow);
        auto *row = static_cast<QHBoxLayout *>(buttonRow);
        row->setParent(nullptr);
        row->setContentsMargins(margins.left(), 0, margins.right(), 0);
        around->addLayout(row); // its buttons come back to the screen itself
    }
    restoreTabOrder(tabOrder);
    setMinimumSize(0, 0);
    around->activate();
    // Wider by the area's scroll bar, so that only the height scrolls.
    resize(width() + area->verticalScrollBar()->sizeHint().width(), height());
}

void Form::guardTextInput()
{
    for (QWidget *control : controls(this))
        guardTextInput(control);
}

void Form::guardTextInput(QWidget *control)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    if (edit && !edit->validator())
        edit->setValidator(new InputGuard(this, edit, control));
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Keys go to the focused control; the screen itself only sees those typed
    // while none of its controls has the focus (a key a control ignores
    // travels on to its parents, and must not be handled twice).
    const bool keyTarget =
        ownsControl(watched) && (watched == QApplication::focusWidget() ||
                                 (watched == this && !ownsControl(QApplication::focusWidget())));
    switch (event->type()) {
    case QEvent::KeyPress:
        m_lastSet = {};
        // A character typed on while a refused one is told is dropped with it.
        if (m_tellingTypedRefusal && !ownsControl(watched) &&
            keyAsciiOf(static_cast<QKeyEvent *>(event)) >= kKeySpace)
            return true;
        // A button's key (Alt and its underlined letter) presses the button
        // whatever has the focus, and never types or searches in a control:
        // the shortcut does it while the screen is the active window, this
        // does it when a key comes in while it is not.
        if (!m_replaying && ownsControl(watched) && isButtonKey(static_cast<QKeyEvent *>(event)))
            return pressButtonOfKey(static_cast<QKeyEvent *>(event));
        if (!m_replaying && keyTarget) {
            if (isLockedList(watched) && changesSelection(static_cast<QKeyEvent *>(event)))
                return true;
            return handleKeyPress(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        }
        break;
    case QEvent::KeyRelease:
        if (keyTarget) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                guard("key release", watched, [&] { keyUp(key->key(), key->modifiers()); });
        }
        break;
    case QEvent::Polish:
        // A list or a spin box takes the focus by a click or a key, never by
        // the wheel rolled over it on the way to something else.
        if (ownsControl(watched) && takesWheel(watched)) {
            auto *control = static_cast<QWidget *>(watched);
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
        }
        // A box locked before it came onto the screen takes no focus either.
        if (ownsControl(watched))
            followLockWithFocus(ownerOfPart(static_cast<QWidget *>(watched)));
        // A scrolled part of a screen is a place, never a stop of the focus:
        // a click on a closed box in it leaves the focus where it was.
        if (auto *area = qobject_cast<QScrollArea *>(watched); area && ownsControl(area))
            area->setFocusPolicy(Qt::NoFocus);
        break;
    case QEvent::Wheel:
        m_lastSet = {};
        // Over a list or a spin box that may not change (locked, or without
        // the focus) the wheel goes on to the controls under it, as though
        // the list had ignored it.
        if (ownsControl(watched) && takesWheel(watched) &&
            (isLockedList(watched) || !holdsFocus(static_cast<QWidget *>(watched)))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_lastSet = {};
        if (ownsControl(watched))
            m_refusedRun = nullptr;
        // A click gives the focus before the control sees the press: when
        // the check of the key box left has just looked another record up,
        // the press does not act (the user sees that record first); when
        // the control left refused, the click must not act either.
        if (m_heldPress && ownsControl(watched) && pressIsHeld(watched))
            return true;
        if (m_refusedTarget && ownsControl(watched)) {
            QWidget *target = static_cast<QWidget *>(watched);
            while (target && target != m_refusedTarget && target->focusProxy() != m_refusedTarget)
                target = target->parentWidget();
            if (target)
                return true;
        }
        // A locked list takes no focus and does not open.
        if (isLockedList(watched))
            return true;
        break;
    case QEvent::ReadOnlyChange:
        // A box made read-only, however, looks closed and takes no focus;
        // opened again, it looks its own and takes the focus again.
        if (ownsControl(watched)) {
            QWidget *box = ownerOfPart(static_cast<QWidget *>(watched));
            showLockState(box);
            followLockWithFocus(box);
            passOnFromClosedFocus(box);
        }
        break;
    case QEvent::DynamicPropertyChange:
        // A list locked while it has the focus (a list has no read-only state).
        if (ownsControl(watched) && qobject_cast<QComboBox *>(watched) &&
            static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "locked")
            passOnFromClosedFocus(static_cast<QWidget *>(watched));
        break;
    case QEvent::Shortcut:
        if (ownsControl(watched) && watched != this)
            return handleFocusRequest(static_cast<QWidget *>(watched)) || pressIsHeld(watched);
        break;
    case QEvent::ContextMenu:
        if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && ownsControl(edit))
            return showContextMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
        if (QPlainTextEdit *area = areaOf(watched); area && ownsControl(area))
            return showContextMenu(area, static_cast<QContextMenuEvent *>(event)->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        m_lastSet = {};
        // The middle button pastes the selection where it is released, judged
        // by the box it lands in as any paste (not where the press that
        // brought it was refused the focus).
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && ownsControl(watched) &&
            (qobject_cast<QLineEdit *>(watched) || areaOf(watched)) &&
            QGuiApplication::clipboard()->supportsSelection()) {
            auto *box = static_cast<QWidget *>(watched);
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!box->rect().contains(at))
                return true;
            if (m_refusedTarget && (box == m_refusedTarget || m_refusedTarget->isAncestorOf(box)))
                return true;
            if (auto *edit = qobject_cast<QLineEdit *>(box))
                edit->deselect();
            putText(box, QGuiApplication::clipboard()->text(QClipboard::Selection), at);
            return true;
        }
        break;
    case QEvent::Drop:
        // Text dragged in from elsewhere goes in where it is dropped, judged
        // by the box it lands in as a paste into it, whatever box has the
        // focus (text moved within the box keeps its length).
        if ((qobject_cast<QLineEdit *>(watched) || areaOf(watched)) && ownsControl(watched)) {
            auto *box = static_cast<QWidget *>(watched);
            QPlainTextEdit *area = areaOf(watched);
            auto *drop = static_cast<QDropEvent *>(event);
            const QObject *source = drop->source();
            if (source == box || (area && (source == area || source == area->viewport())) ||
                !drop->mimeData()->hasText())
                break;
            if (putText(box, drop->mimeData()->text(), drop->position().toPoint()))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool Form::pressButtonOfKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return true;
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->window() != this || !button->isVisible() || !button->isEnabled() ||
            QKeySequence::mnemonic(button->text()) != key)
            continue;
        // As the shortcut would: the control left is checked first.
        if (!handleFocusRequest(button) && !pressIsHeld(button))
            button->animateClick();
        return true;
    }
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pressCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::pressCancel()
{
    if (!m_cancelButton || !m_cancelButton->isEnabled())
        return;
    bool mayCancel = true;
    if (!guard("escape", m_cancelButton,
               [&] { mayCancel = m_escapeGuard ? m_escapeGuard() : mayDiscardTypedEdits(); }))
        return;
    if (mayCancel && m_cancelButton)
        m_cancelButton->click();
}

bool Form::handleKeyPress(QWidget *receiver, QKeyEvent *event)
{
    const int original = keyAsciiOf(event);
    if (original == kKeyEscape) {
        pressCancel();
        return true;
    }
    // A focused button takes Enter as its click, before the screen's key
    // preview can make a Tab of it.
    if (auto *button = qobject_cast<QPushButton *>(receiver); button && isEnterKey(event)) {
        if (!event->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
    // Ctrl+A is no character a key filter knows: it selects the box's text.
    if (event->matches(QKeySequence::SelectAll) && selectWholeText(receiver))
        return true;
    // Nor is the paste key: what it pastes passes them as any paste does.
    if (event->matches(QKeySequence::Paste) &&
        (editOf(receiver) || qobject_cast<QPlainTextEdit *>(receiver))) {
        m_refusedRun = nullptr;
        pasteFromClipboard(receiver);
        return true;
    }
    // An undo or a redo brings back a text the box held: no filter judges it
    // again. Ctrl+Y and Ctrl+Shift+Z both redo, whatever the platform's own.
    if (const bool redo = isRedoKey(event); (redo || isUndoKey(event)) && undoOrRedo(receiver, redo)) {
        m_refusedRun = nullptr;
        return true;
    }
    // What is typed straight after a character refused aloud goes with it.
    if (m_refusedRun && m_refusedRun == receiver && original >= kKeySpace)
        return true;
    if (original < kKeySpace && !isModifierKey(event->key()))
        m_refusedRun = nullptr;
    const QScopedValueRollback<const QWidget *> handling(m_handling, receiver);
    int code = original;
    if (code != 0) {
        const QScopedValueRollback refusedAloud(m_refusedAloud, false);
        const QScopedValueRollback typed(m_typedCharacter, original);
        const bool handled = runKeyHandlers(receiver, code);
        if (code == 0) {
            // A character a handler dropped without a word is told all the same.
            if (handled && original >= kKeySpace && !m_refusedAloud && takesText(receiver)) {
                guard("key", receiver, [&] {
                    tellTypedRefusal(receiver,
                                     refusalMessage(receiver, Refusal{QChar(original), QString()}, false));
                });
            }
            return true;
        }
    }
    // A line break typed into a text area counts as one of its characters.
    if (code >= kKeySpace || (code == kKeyReturn && qobject_cast<QPlainTextEdit *>(receiver))) {
        if (QLineEdit *full = fullOneCharacterBox(receiver))
            full->selectAll();
        else if (refuseIfFull(receiver, original))
            return true;
    }
    // Text areas tell no typed edit apart from a change by code: their keys do.
    if ((code >= kKeySpace || code == kKeyBack || code == kKeyReturn) &&
        (qobject_cast<QTextEdit *>(receiver) || qobject_cast<QPlainTextEdit *>(receiver)))
        typedBy(true, receiver);
    if (code == kKeyTab)
        return tabOn(event->key() != Qt::Key_Backtab && !(event->modifiers() & Qt::ShiftModifier));
    if (code != original) {
        // The handler replaced the key: the control gets the new character instead.
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(QChar(code)));
        const QScopedValueRollback replaying(m_replaying, true);
        QApplication::sendEvent(receiver, &replaced);
        return true;
    }
    return false;
}

// The focus is about to move to target: true swallows the event that would
// move it (the control left refused to let it go).
bool Form::handleFocusRequest(QWidget *target)
{
    if (!target)
        return false;
    if (auto *label = qobject_cast<QLabel *>(target); label && label->buddy())
        target = label->buddy();
    if (QWidget *proxy = target->focusProxy())
        target = proxy;
    QWidget *from = QApplication::focusWidget();
    if (target == from)
        return false;
    if (allowFocusMove(target)) {
        // A check that moved the focus on itself keeps it where it put it:
        // the key that left the control moves it no further.
        QWidget *now = QApplication::focusWidget();
        return now != from && now != target && ownsControl(now);
    }
    keepFocusOnPending();
    return true;
}

bool Form::allowFocusMove(QWidget *target)
{
    if (!causesValidation(target))
        return true;
    // A check that moves the focus on itself (to the next field to fill)
    // hands the next check to the control it moved it to: that control is
    // checked when it is left.
    if (m_validating) {
        m_pending = target;
        return true;
    }
    QWidget *before = QApplication::focusWidget();
    // A button pressed by its key leaves the focus in the box it was in: that
    // box is still the one left when the focus moves on.
    if (before != target && before != m_pending && ownsControl(before) && causesValidation(before))
        m_pending = before;
    QWidget *pending = m_pending;
    const QScopedValueRollback<QPointer<QWidget>> towards(m_focusTarget, target);
    if (pending && pending != target && pending->window() == this && pending->isVisible() &&
        pending->isEnabled()) {
        const bool anotherKey = namesAnotherKey(pending);
        m_lookedUpKey.clear();
        if (!validateControl(pending))
            return false;
        // A button pressed while its key box named another record: the
        // press waits until the user has seen what that check did.
        if (anotherKey)
            holdPress(target, m_lookedUpKey);
    }
    QWidget *moved = QApplication::focusWidget();
    m_pending =
        moved != before && moved != target && ownsControl(moved) && causesValidation(moved) ? moved : target;
    return true;
}

bool Form::tabOn(bool forward)
{
    QWidget *from = QApplication::focusWidget();
    QWidget *target = nextFocusTarget(forward);
    const bool done = handleFocusRequest(target);
    // A Tab carries no press: the control it reaches (an option button past
    // a locked box) takes the next click.
    m_heldPress = nullptr;
    if (done)
        return true;
    // A check that put the focus into the next control itself (the box its
    // look-up fills) keeps it there: the Tab moves it no further.
    if (QWidget *now = QApplication::focusWidget(); now != from && ownsControl(now))
        return true;
    // The check passed and left the focus where it was: the Tab goes where it
    // leads now, past what the check opened or closed (a look-up that
    // enabled the box it fills), and never to a control it did not reach.
    QWidget *next = nextFocusTarget(forward);
    if (!next || next == target)
        return false;
    if (m_pending == target)
        m_pending = causesValidation(next) ? next : from;
    next->setFocus(Qt::TabFocusReason);
    return true;
}

void Form::dropPendingCheck()
{
    m_pending = nullptr;
    m_refusedTarget = nullptr;
}

void Form::keepFocusOnPending()
{
    if (!m_pending)
        return;
    if (m_pending != QApplication::focusWidget())
        m_pending->setFocus(Qt::OtherFocusReason);
    // What the user types next replaces the refused text.
    selectWholeText(m_pending);
}

void Form::onFocusChanged(QWidget *old, QWidget *now)
{
    // A message box that took the focus (a refusal told) ends a typed run.
    if (ownsControl(old) || ownsControl(now))
        m_refusedRun = nullptr;
    if (!ownsControl(now))
        return;
    // A box that takes nothing never holds the focus: given it by code (a
    // check sending the user on), it passes it on to the next control that
    // takes input, or gives it back where it was.
    if (isClosedToFocus(ownerOfPart(now))) {
        passFocusOver(old, now);
        return;
    }
    m_refusedTarget = nullptr;
    if (now != m_pending && !m_pending.isNull() && !allowFocusMove(now)) {
        keepFocusOnPending();
        m_refusedTarget = now;
        return;
    }
    if (m_pending.isNull() && causesValidation(now))
        m_pending = now;
    guardTextInput(now); // a control added after the screen was shown
    trackTypedEdits(now);
    // A control reached by a key inside a scrolled part comes into view.
    for (QWidget *p = now->parentWidget(); p && p != this; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(now);

    // The focus display. The focus coming back to the control painted last
    // (from a message box or a list's drop-down) finds it painted already:
    // the colour to give back stays the one it had before.
    if (m_focusDisplay && m_painted != now) {
        if (m_painted && ownsControl(m_painted))
            setBackColor(m_painted, m_previousBackColor);
        m_painted = nullptr;
        if (isInputControl(now)) {
            m_previousBackColor = backColor(now);
            m_painted = now;
        }
    }
    if (m_painted) {
        const QString caption = tagCaption(now);
        now->setToolTip(caption.isEmpty() ? QString() : QStringLiteral("Enter ") + caption);
        setBackColor(now, focusColor());
    }
    runLostFocus(old);
}

void Form::passOnFromClosedFocus(QWidget *box)
{
    if (!isClosedToFocus(box) || !holdsFocus(box))
        return;
    // Once what closed it is done (a look-up that locks the key box it ran
    // from moves the focus on itself), the focus goes on as by Tab.
    QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(box)] {
        if (box && isClosedToFocus(box) && holdsFocus(box))
            focusNext();
    });
}

void Form::runLostFocus(QWidget *old)
{
    if (!ownsControl(old) || old == m_passedOver)
        return;
    if (const auto lost = m_lostFocusHandlers.value(old))
        guard("lost focus", old, lost);
}

void Form::passFocusOver(QWidget *old, QWidget *closed)
{
    QWidget *on = nextFocusTarget(true);
    if (!on && ownsControl(old) && old->isVisible() && old->isEnabled())
        on = old;
    if (!on) {
        // Nothing on the screen takes input: the screen holds the focus.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    {
        const QScopedValueRollback<QPointer<QWidget>> passing(m_passedOver, closed);
        on->setFocus(Qt::TabFocusReason);
    }
    if (old != QApplication::focusWidget())
        runLostFocus(old);
}

void Form::refreshFocusDisplay()
{
    if (m_painted && m_painted == QApplication::focusWidget() && backColor(m_painted) != focusColor())
        setBackColor(m_painted, focusColor());
}

QWidget *Form::nextFocusTarget(bool forward) const
{
    QWidget *start = QApplication::focusWidget();
    if (!ownsControl(start))
        return nullptr;
    QWidget *w = start;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (ownsControl(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy())
            return w;
    } while (w && w != start);
    return nullptr;
}

void Form::focusNext()
{
    if (!ownsControl(QApplication::focusWidget()) || tabOn(true))
        return;
    if (QWidget *target = nextFocusTarget(true))
        target->setFocus(Qt::TabFocusReason);
}

void Form::sendTab()
{
    QTimer::singleShot(0, this, &Form::focusNext);
}

} // namespace ui
