#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>
#include <QVariant>
#include <functional>
#include <optional>

#include <QAbstractButton>
class QComboBox;
class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPlainTextEdit;

namespace ui {

class ShownValues;

// Character codes of the keys a key handler sees (the key's character, or
// one of these; 0 means "no key": a handler sets it to swallow the key).
constexpr int kKeyBack = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyApostrophe = 39;

// The base of every screen. What it adds to a dialog:
// - key preview: every character key typed into any control of the screen
//   passes keyPress() first, then the control's own key filter; either may
//   swallow it (code 0) or replace it (by its capital, say). Pasted text and
//   text dropped into a text box pass the same handlers character by
//   character, so no way of entering text gets round them (a text box
//   given a validator of its own keeps that one instead); text set by code
//   is taken as it is;
// - a key-release hook, keyUp(), for every key released on the screen;
// - leave-validation: a control's validate handler runs when the focus leaves
//   it for a control that causes validation (by click, Tab, a mnemonic or
//   code); a refusal keeps the focus where it was. A control that does not
//   cause validation (Clear, Exit) takes the focus without it, and the
//   control left keeps its check pending until the focus moves on; a
//   lost-focus handler runs once the focus has gone;
// - the focus display: the focused input control is painted in the focus
//   colour with "Enter <caption>" as its tool tip, and the control left gets
//   back the colour it had (the remembered colour);
// - a button's key (Alt and its underlined letter) presses the button
//   whatever control has the focus, also when a key comes in while the
//   screen is not the active window, and never reaches a control (a list
//   would pick an entry by the letter);
// - Esc clicks the cancel button (and does nothing without one), once the
//   screen's escape guard agrees; a screen without one of its own asks
//   before typed edits are lost (an open list takes Esc itself and only
//   closes);
// - what the user typed is kept or refused aloud, in every kind of box (a
//   line box, a masked box, a text area, a list's edit part, a grid's cell):
//   a character a key handler refuses is told, with what the box takes
//   (refuseKey; a handler that only drops it gets a plain "does not take"
//   said for it), and so is a key typed into a box already full (see
//   ui::maxLength); a paste, by key, by the menu, by the middle button or by
//   a drop, passes the key handlers of the box it lands in (whatever box has
//   the focus) character by character and is refused whole, with what the
//   box takes, when one of its characters is refused or when it would not
//   fit the box. No text is ever cut or moved under the caret by code. A
//   masked box counts the places its mask leaves to fill, takes typing over
//   a selection and after BackSpace, and takes a whole date pasted at its
//   start in any form a date is read in, shown as its mask shows dates;
// - a box the screen closed (locked, read-only, disabled, or inside a
//   disabled frame: ui::isClosed) takes nothing by any route: a key, a
//   paste by key or by its menu, the middle button, a drop, an undo or a
//   redo. Every route comes in through one path (textArrives), with that
//   check at its door; what the box would take by its own editing passes
//   the same door. A closed box never holds the focus either;
// - editing keys are the control's own, never characters for a key
//   handler: Delete, the Ctrl keys (copy, cut, undo, redo: Ctrl+Y and
//   Ctrl+Shift+Z alike) and Shift+Delete or Ctrl+Insert work in every box
//   as a keyboard sends them (on X11 Delete carries U+007F and Ctrl+letters
//   U+0001..U+001A); an undo or a redo brings back a text the box held
//   before, so it is taken as it is;
// - typed edits: a control the user changed is remembered until code sets
//   it again, so that a screen can ask before it throws typed work away;
// - a screen acts on what it shows: its key groups know the record each
//   look-up loaded, and a save, decision or print acts only once the key
//   boxes show that record (actsOnShownKeys);
// - a list chooses nothing by itself: filled, or emptied and filled again,
//   it shows no entry until the screen or the user chooses one, so that a
//   save asks for what the screen leaves unchosen (Qt's own list chooses
//   its first entry as it is filled);
// - Enter on a focused button presses it (elsewhere the screen's key
//   preview decides what Enter does); Ctrl+A selects the whole text of the
//   focused box, date and number boxes included, whatever their key
//   filters; a character typed into a full one-character box replaces its
//   character; a box refused by its check gets the focus back with its
//   text selected, so that typing replaces it;
// - the mouse wheel, like the keys, changes only the control that has the
//   focus: over a list or a spin box without the focus it goes on to what
//   lies under it (a scroll area scrolls) or does nothing;
// - one guard around every handler the screen runs (key preview, key
//   filters, validate and lost-focus handlers, the key-release hook, and
//   the handlers bound through on() and onClick()): an error a handler
//   throws is shown once through the message service and written to the
//   workstation's log, and the screen goes on. A validate handler that
//   fails refuses (the focus stays); a key whose handler fails is swallowed.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // The screen a control belongs to, or nullptr when its window is no Form.
    static Form *of(const QWidget *control);

    // A key filter of one control, run after the screen's key preview.
    void setKeyFilter(QWidget *control, std::function<void(int &keyAscii)> filter);
    // The validate handler of a control: false refuses to let the focus go.
    void setValidateHandler(QWidget *control, std::function<bool()> handler);
    // Runs after the focus has left the control (and its check passed).
    void setLostFocusHandler(QWidget *control, std::function<void()> handler);
    // Runs a control's validate handler now, as code may; true without one.
    bool validateControl(QWidget *control);

    void setCancelButton(QAbstractButton *button) { m_cancelButton = button; }
    // Asked before Esc clicks the cancel button: false keeps the screen as it
    // is. Without one the screen asks before typed edits are lost.
    void setEscapeGuard(std::function<bool()> mayCancel) { m_escapeGuard = std::move(mayCancel); }
    // Whether the screen may be left now by a way that does not save (Esc,
    // a function key that closes it): its Esc guard, or else the question
    // before typed edits are lost. The one rule of every such way out.
    bool mayLeaveUnsaved();

    // A box that names what the screen works on (a registration or receipt
    // number it looks up): what is typed into it is no entry to be kept.
    void setKeyBox(QWidget *control);
    // Whether a control other than a key box holds what the user typed,
    // chose or ticked there since code last set it (and not what code set).
    bool hasTypedEdits() const;
    // Asks before typed edits are thrown away (No by default); true when
    // there are none or the user agrees.
    bool mayDiscardTypedEdits(const QString &question = QStringLiteral(
                                  "The values typed are not saved. Close the screen and lose them?"));
    // Empties the boxes the user typed into (a tick stays as it is) and
    // forgets them as typed: what he agreed to lose is not kept out of sight.
    void discardTypedEdits();
    // What the boxes hold is stored now (a save that leaves its values on
    // the screen): nothing of it counts as typed work any more.
    void typedEditsSaved();
    // The user chose the option `chosen` among a screen's modes, whose
    // entering empties the boxes of the mode `shown` (`shownName` naming
    // what they hold: "the new dealer", "book A"): true when another mode
    // may be entered, nothing typed being lost (the screen's typed edits,
    // or only the values of `emptied` when the mode empties no more than
    // those) or the user agreeing to lose it; what he typed is then emptied
    // wherever it stands, and `shown` becomes `chosen`. False, and nothing
    // to do: the mode shown chosen again, or No, which checks the option
    // of the mode shown again, quietly, and keeps every value.
    bool mayChooseMode(QAbstractButton *&shown, QAbstractButton *chosen, const QString &shownName,
                       const ShownValues *emptied = nullptr);
    // Before a key box's look-up replaces what the screen shows (`shown`,
    // "KA01TX2003" or "receipt R") with `typed`: true when no typed edit
    // would be lost or the user agrees to lose them.
    bool mayLookUpInstead(const QString &shown, const QString &typed);
    // The user chose another item of a list whose items stand for what the
    // screen shows (a receipt's transactions), `shown` being the item on the
    // screen (-1: none yet): true when the chosen one may replace it, no
    // typed edit being lost or the user agreeing to lose them (they are then
    // emptied), and `shown` becomes the chosen item. False puts the shown
    // item back in the list, quietly, and keeps what was typed.
    bool mayShowAnotherItem(QComboBox *list, int &shown);
    // Whether leaving a key box that names `typed` should look it up, when
    // the screen holds `inHand` (empty: nothing yet): lookUpRule answering
    // LookUp.
    bool shouldLookUp(const QString &inHand, const QString &typed);
    // The one look-up rule of every key box and every way a screen reloads,
    // the screen holding `inHand` (empty: nothing yet) while its boxes or
    // list name `shown`. Nothing in hand: LookUp. The same key: SameKey, no
    // look-up (every value typed for it stays). Another key: the user is
    // asked first when typed values would be lost; Yes answers LookUp (the
    // caller's look-up replaces what it loads; a key group's look-up and a
    // list's other item also empty the boxes typed for the record they
    // replace), No answers KeptInHand
    // (the caller names the record in hand again in its boxes).
    enum class LookUpRule { LookUp, SameKey, KeptInHand };
    LookUpRule lookUpRule(const QString &inHand, const QString &shown);
    // Key groups: the boxes naming the record a screen looks up and then
    // saves, decides or prints (a vehicle's series and number, a receipt, a
    // chassis); they become key boxes. shownKey composes the key the boxes
    // show now, as the screen names it ("KA01TX2101", "receipt N2005");
    // lookUpBox is the box whose check looks that key up (nullptr: a save
    // refuses instead). A group counts while its last box is logically
    // visible and enabled. Answers the group's number.
    int addKeyGroup(const QList<QWidget *> &boxes, std::function<QString()> shownKey,
                    QWidget *lookUpBox = nullptr);
    // The look-up of a group has loaded the record its boxes show now.
    void keyLoaded(int group = 0);
    // The screen holds no record of the group any more (cleared).
    void keyCleared(int group = 0);
    // A validate handler for the look-up box: runs lookUp only when the
    // boxes show another key than the one loaded (a key box left unchanged
    // keeps the record and every value typed for it), asking first when
    // typed values would be lost (No names the loaded key in the boxes
    // again); when lookUp passes, the key the boxes then show is loaded.
    std::function<bool()> keyLookUp(int group, std::function<bool()> lookUp);
    // The key of the record the group's look-up loaded; empty when none.
    QString loadedKey(int group = 0) const;
    // The key the group's boxes show now.
    QString shownKey(int group = 0) const;
    // Called first by every save, decision and print: true when the boxes of
    // every group name the record the screen holds. Otherwise nothing may be
    // done now, and false: a group with a look-up box looks the shown key up
    // (asking first when typed edits would be lost; No puts the loaded key
    // back into the boxes), a group without one refuses aloud, naming both
    // keys. (A click or a button's key that leaves a look-up box naming
    // another key than the one loaded does not press the button at all:
    // the user sees what the look-up did first.)
    bool actsOnShownKeys();
    // The refusal of a save whose boxes show another key than the one loaded.
    static QString keyRefusal(const QString &shown, const QString &loaded);

    // Copy groups: the boxes naming a source whose values a look-up copies
    // into other boxes of the screen, which the user may have typed in (a
    // model's particulars from its master, a linked vehicle's owner's
    // address). Their boxes stay entries of the screen (saved with it,
    // typed work), and the one look-up rule holds: the source looked up last
    // (or loaded) named again is no look-up, another is; a copy over a value
    // shown asks first. shownSource composes the source the boxes name now.
    int addCopyGroup(std::function<QString()> shownSource);
    // A load has put the record's own values into the boxes, for the source
    // the group's boxes show now: nothing of them is a copy.
    void copySourceLoaded(int group);
    // Whether the group's boxes name another source than the one looked up
    // last (or loaded): only then does leaving them look it up.
    bool copySourceChanged(int group) const;
    // A value a look-up gives a box.
    struct CopiedValue
    {
        QWidget *box = nullptr;
        QString text;
    };
    // The copy of the source the boxes name now (copySourceChanged), whose
    // values the look-up gave. The source loaded, named again, puts back
    // what the boxes held before the copies (the record's own values, or
    // what was typed over them) where a copy replaced it and nothing was
    // typed since (values is not read). Another source's values go into
    // their boxes: a box that already shows its value is left as it is (it
    // holds what it held: typed, or the record's own); a value shown that
    // no copy put there, or that was typed since, is replaced only once the
    // user agrees to question(the lines "Caption: shown -> copied"), and No
    // keeps those and fills the others. The source is then the one looked
    // up, whatever the answer.
    void copyFromSource(int group, const QList<CopiedValue> &values,
                        const std::function<QString(const QStringList &replaced)> &question);

    // The control the focus is moving to while a validate handler runs
    // (nullptr when code runs the handler).
    QWidget *focusTarget() const { return m_focusTarget; }

    // Refuses the key being handled aloud (see ui::refuseKey).
    void refuseKey(int &keyAscii, const QString &takes);

    // Connects a signal of one of the screen's controls to a handler that
    // runs inside the screen's guard.
    template <typename Sender, typename Signal>
    QMetaObject::Connection on(Sender *sender, Signal signal, std::function<void()> handler)
    {
        return connect(sender, signal, this,
                       [this, sender, handler = std::move(handler)] { guard("handler", sender, handler); });
    }
    // A button's click handler, inside the screen's guard.
    QMetaObject::Connection onClick(QAbstractButton *button, std::function<void()> handler)
    {
        return connect(button, &QAbstractButton::clicked, this,
                       [this, button, handler = std::move(handler)] { guard("click", button, handler); });
    }

    // Forgets the check still pending for the control last left: a screen
    // that clears itself (Clear) has nothing left to check, and the focus it
    // then moves by code must not be refused by the old contents' rule.
    void dropPendingCheck();

    // Moves the focus to the next control of the tab order, as a Tab key
    // does (leave-validation included).
    void focusNext();
    // The same once the event being handled is done.
    void sendTab();

    // The text a key handler should take as the control's text: while pasted
    // text is filtered, the text built so far; else the control's own.
    QString pendingText(const QWidget *control) const;
    // The caret position a key handler should take (the same while pasting).
    int pendingCaret(const QWidget *control) const;

    // The colour the focus display gives back to the control it leaves.
    void setPreviousBackColor(const QColor &color) { m_previousBackColor = color; }
    // Paints the focused control in the focus colour again when it lost it.
    void refreshFocusDisplay();
    // A screen that turns the focus display off keeps its controls' own
    // colours and tool tips while the focus moves.
    void setFocusDisplay(bool on) { m_focusDisplay = on; }

    // Runs one character through the key handlers as though typed into the
    // control; answers the character to insert (0: none). failed, when
    // given, tells whether a handler threw (the error has been shown).
    int filterCharacter(QWidget *control, int keyAscii, const QString &textSoFar, int caret,
                        bool *failed = nullptr);
    // What the key handlers refused of a text put into a box: the first
    // character refused and what the box takes ("" when the handler did not
    // say).
    struct Refusal
    {
        QChar character;
        QString takes;
        bool failed = false; // a handler threw: its error has been shown instead
    };
    // Runs the text inserted between head and tail through the key handlers
    // character by character; answers what gets through, or nothing when a
    // character is refused (refusal receives the first one: then nothing of
    // the text may go in).
    std::optional<QString> filterInsertion(QWidget *control, const QString &head, const QString &inserted,
                                           const QString &tail, Refusal *refusal);
    // The message that tells a refusal: a key typed, or a text pasted (then
    // nothing of it went in).
    QString refusalMessage(const QWidget *control, const Refusal &refusal, bool pasted) const;
    // Whether an undo or a redo is bringing back a text the box held.
    bool restoringHeldText() const { return m_restoring; }
    // The box whose key handlers run now: the box a character typed, pasted
    // or dropped lands in (which need not have the focus); else the focused
    // control.
    QWidget *judgedControl() const;
    // Shows a message inside the screen's guard once the event being handled is done.
    void tellLater(const QString &message);

protected:
    // The screen's key preview: sees every character key first.
    virtual void keyPress(int &keyAscii) { Q_UNUSED(keyAscii); }
    // Every key released on the screen (Qt key code).
    virtual void keyUp(int key, Qt::KeyboardModifiers modifiers)
    {
        Q_UNUSED(key);
        Q_UNUSED(modifiers);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A screen that grows while it is open (a look-up fills it) is moved
    // back onto the monitor.
    void resizeEvent(QResizeEvent *event) override;
    void fitOnScreen();
    // A screen whose layout asks for more than the room it is given scrolls
    // its content instead.
    void scrollContent();
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Runs one handler of the screen inside the guard: false when it threw
    // (the error has been shown and logged).
    template <typename Handler> bool guard(const char *kind, const QObject *control, Handler &&handler)
    {
        try {
            handler();
            return true;
        } catch (...) {
            reportError(kind, control);
            return false;
        }
    }
    void reportError(const char *kind, const QObject *control) noexcept;
    // False when a handler threw (the key is then swallowed).
    bool runKeyHandlers(QWidget *control, int &keyAscii);
    void pressCancel();
    bool ownsControl(const QObject *object) const;
    bool handleKeyPress(QWidget *receiver, QKeyEvent *event);
    // Presses the visible, enabled button whose underlined letter the key
    // names; true: the key is used up, whether a button took it or not.
    bool pressButtonOfKey(const QKeyEvent *event);
    bool handleFocusRequest(QWidget *target);
    // The focus leaving its control as Tab (forward) or Shift+Tab moves it: true when
    // that is done (refused, moved by the box's check, or moved past what
    // the check opened or closed), false when the focus is still to move to
    // the next control.
    bool tabOn(bool forward);
    bool allowFocusMove(QWidget *target);
    void keepFocusOnPending();
    void onFocusChanged(QWidget *old, QWidget *now);
    // The focus given to a box that takes nothing goes on past it (from old).
    void passFocusOver(QWidget *old, QWidget *closed);
    void runLostFocus(QWidget *old);
    // A box locked while it has the focus gives it on.
    void passOnFromClosedFocus(QWidget *box);
    QWidget *nextFocusTarget(bool forward) const;
    // ---- Lists (FormLists.cpp)
    // Every list of the screen chooses nothing by itself: filled, or emptied
    // and filled again, it shows no entry until the screen or the user
    // chooses one (Qt's own list chooses its first entry as it is filled).
    // Run as a list is made (a child is added to it).
    void keepListsUnchosen(QObject *watched);
    // ---- Text arriving in a box (FormText.cpp)
    // The ways text reaches a box: a key typed (or what the box does by
    // itself with one), a paste by key or by its menu, the middle button, a
    // drop (and a drag over the box before it), an undo or a redo.
    enum class TextRoute { Key, Paste, MenuPaste, MiddleButton, DragOver, Drop, Undo, Redo };
    // The one path every way text reaches a box goes through. At its door, a
    // box the screen closed (see ui::isClosed) takes nothing, whatever the
    // route: false. Otherwise a key or a drag goes on (true), a text pasted,
    // middle-clicked or dropped goes in as the box judges it, whole or not
    // at all (at: the point it lands on, else over the box's selection; true
    // when it went in), and an undo or a redo brings back what the box held
    // (true).
    bool textArrives(QWidget *box, TextRoute route, const QString &text = {},
                     std::optional<QPoint> at = std::nullopt);
    // The events that bring text, handled at the box they reach: true when
    // the event is used up.
    bool middleButtonReleased(QObject *watched, QMouseEvent *event);
    bool textDragged(QObject *watched, QDropEvent *event);
    bool contextMenuAsked(QObject *watched, QContextMenuEvent *event);
    // The filter of the text a box takes by its own editing (see FormText.cpp).
    class InputGuard;
    void guardTextInput();
    void guardTextInput(QWidget *control);
    void trackTypedEdits(QWidget *control);
    // The values of the controls that take input now (see ShownValues).
    ShownValues openValues() const;
    void typedBy(bool user, QWidget *control);
    // What of a text pasted over the characters start..end of a box goes
    // in; none, after saying why, when it cannot go in whole.
    std::optional<QString> insertion(QLineEdit *edit, const QString &text, int start, int end);
    // Pastes into a text area through the key handlers, as into a box, at
    // the cursor given (over its selection).
    void pasteIntoArea(QPlainTextEdit *area, const QString &text, QTextCursor cursor);
    // Behind the door of textArrives: puts text pasted, dropped or
    // middle-clicked into the box it lands in, judged by that box as a
    // paste: over the box's selection, or at the point given (in the box's
    // own or its viewport's coordinates). False when nothing went in.
    bool putText(QWidget *box, const QString &text, std::optional<QPoint> at = std::nullopt);
    // What of a text pasted over the places start..end of a masked box goes
    // in, shaped as the mask shows it; none, after saying why, when it
    // cannot go in whole.
    std::optional<QString> maskedInsertion(QLineEdit *edit, const QString &text, int start, int end);
    // The message that refuses a paste too long for a box that takes at
    // most `most` characters, `held` of its own staying beside it.
    static QString tooLongMessage(const QWidget *control, int most, qsizetype pasted, qsizetype held);
    // A box's own menu, its Paste, Undo and Redo going through textArrives.
    bool showContextMenu(QLineEdit *edit, const QPoint &where);
    bool showContextMenu(QPlainTextEdit *area, const QPoint &where);
    // Behind the door of textArrives: undoes or redoes the box's last edit,
    // the text brought back taken as it is (a line box, a list's edit part
    // or a text area).
    void undoOrRedo(QWidget *box, bool redo);
    // Refuses a key typed into a box that holds its most already (a masked
    // box: with no place left after the caret, or none that takes it).
    bool refuseIfFull(QWidget *receiver, int code);
    bool refuseInMask(QLineEdit *edit, QWidget *control, int code);
    // Tells why a typed character was refused; what is typed on into the
    // box, or into the message, is dropped with it.
    void tellTypedRefusal(QWidget *box, const QString &message);

    bool m_replaying = false;
    bool m_validating = false;
    bool m_fitting = false;
    bool m_scrolled = false;
    bool m_focusDisplay = true;
    QHash<QWidget *, std::function<void(int &)>> m_keyFilters;
    QHash<QWidget *, std::function<bool()>> m_validateHandlers;
    QHash<QWidget *, std::function<void()>> m_lostFocusHandlers;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_painted;
    QPointer<QWidget> m_refusedTarget;
    // A locked box code gave the focus to, while the focus passes on from it.
    QPointer<QWidget> m_passedOver;
    QPointer<QAbstractButton> m_cancelButton;
    std::function<bool()> m_escapeGuard;
    QColor m_previousBackColor;
    const QWidget *m_pasteControl = nullptr;
    QString m_pasteText;
    int m_pasteCaret = 0;
    std::optional<Refusal> m_pasteRefusal;
    // Whether a key handler refused the key being typed aloud.
    bool m_refusedAloud = false;
    // The character typed or pasted whose key handlers run (0: none).
    int m_typedCharacter = 0;
    bool m_restoring = false;
    bool m_tellingTypedRefusal = false;
    // The box whose typed run a refused character ended: what is typed next
    // into it is dropped until a key that types nothing or a focus move.
    QPointer<QWidget> m_refusedRun;
    // The control whose key, check or lost focus is being handled: code
    // that changes it then (a date rewritten) keeps what was typed typed.
    const QWidget *m_handling = nullptr;
    const QWidget *m_editedNow = nullptr;
    QPointer<QWidget> m_focusTarget;
    QList<QPointer<QWidget>> m_typed;
    // The value each control held when code last set it: a control the user
    // brought back to it (the entry shown chosen again) holds no typed work.
    QHash<const QWidget *, QVariant> m_setValues;
    struct LastSet
    {
        QPointer<QWidget> control;
        QVariant before;
    } m_lastSet;
    // Whether a control holds the value code last set in it.
    bool asSet(const QWidget *control) const;
    QList<QPointer<QWidget>> m_keyBoxes;
    struct KeyGroup
    {
        QList<QPointer<QWidget>> boxes;
        std::function<QString()> shownKey;
        QPointer<QWidget> lookUpBox;
        QString loaded;
        QStringList loadedTexts; // the boxes' texts when it was loaded
    };
    QList<KeyGroup> m_keyGroups;
    struct CopyGroup
    {
        std::function<QString()> shownSource;
        QString loaded;  // the source of the record's own values
        QString current; // the source looked up last, or loaded
        // Each box a copy changed since the load: what it held before the
        // first copy, and what the last copy put there.
        QHash<const QWidget *, QString> own;
        QHash<const QWidget *, QString> copied;
    };
    QList<CopyGroup> m_copyGroups;
    // Whether a box shows what a copy of the group put there, untouched since.
    bool holdsCopy(const CopyGroup &group, const QWidget *box) const;
    // The button the focus was moving to when the check of a key box that
    // named another record ran: that press does not act.
    QPointer<QWidget> m_heldPress;
    // Whether a control is the look-up box of a group whose boxes name
    // another key than the one loaded.
    bool namesAnotherKey(const QWidget *box) const;
    // Before a group's look-up runs: false when the boxes show the key
    // loaded (nothing to look up), or when the user keeps the values typed
    // for it (the boxes then name the loaded key again); true when nothing
    // is loaded, when there are no typed values, or once he agreed to lose
    // them (they are emptied).
    bool mayLookUpShownKey(int group);
    // The press of the button (a click, its key) being made does not act;
    // lookedUp: the key its look-up loaded first (said when the press comes;
    // empty when the check told already why it stopped).
    void holdPress(QWidget *button, const QString &lookedUp);
    QString m_heldLookUp;
    // The key the last look-up loaded (a press asks what its check loaded).
    QString m_lookedUpKey;
    // Why a press did nothing: the key shown was looked up first.
    static QString pressWaitsForLookUp(const QString &key);
    // Whether the press of a control is held (forgotten once asked).
    bool pressIsHeld(const QObject *pressed);
};

// The box whose key handlers run now (see Form::judgedControl): a key
// handler judges the character for this box, not for the focused one.
QWidget *keyControl();

// Called by a key handler that refuses a character instead of dropping it
// silently, with what the box takes ("Sale Amount takes an amount in whole
// rupees (digits only)"): the key is swallowed and the user told which
// character was not taken and what the box takes. While pasted or dropped
// text is filtered, the whole insertion is refused instead, told once. The
// characters typed into the same box straight after a refused one (until a
// key that types nothing, a click or a focus move) are dropped with it, so
// that what followed it is never joined to what stood before. A key refused
// in a control that takes no text (a list, a button) is only swallowed, and
// so is one outside a screen's key handling.
void refuseKey(int &keyAscii, const QString &takes);

// The name messages give a box: its tag's caption, else its accessible name,
// else the text of the label that names it (its buddy), else "This box".
QString boxCaption(const QWidget *control);
// How messages name a character: the full stop, the blank, the sign "&",
// the letter "R".
QString characterName(QChar c);

// Sends Tab to the screen of the focused control: the focus moves on once
// the current key has been handled.
void sendTab();

// The text the middle button pastes: the platform's selection. On a
// platform without one (the offscreen platform, Windows) the layer keeps a
// stand-in, empty until code gives it a text: the middle button then pastes
// that, through the same path as on X11.
QString middleButtonText();
// Makes a text what the middle button pastes, as selecting it does on X11.
void setMiddleButtonText(const QString &text);

// The focus colour (0xBBGGRR) is read from a process-wide value the shell owns.
void setFocusColorSource(const long *bgr);
QColor focusColor();

} // namespace ui
