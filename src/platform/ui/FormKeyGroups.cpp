// The forms layer: the key boxes of a screen and the record they name, and
// the one rule of every look-up and reload: the same key, no look-up;
// another key, ask before typed values are lost.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace ui {

namespace {

// Puts a text back into a key box as code does.
void putBack(QWidget *box, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->isEditable())
        combo->setEditText(text);
    else if (combo)
        combo->setCurrentIndex(combo->findText(text));
}

QString boxText(const QWidget *box)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return controlText(box);
}

} // namespace

int Form::addKeyGroup(const QList<QWidget *> &boxes, std::function<QString()> shownKey, QWidget *lookUpBox)
{
    KeyGroup group;
    for (QWidget *box : boxes) {
        setKeyBox(box);
        group.boxes.append(box);
    }
    group.shownKey = std::move(shownKey);
    group.lookUpBox = lookUpBox;
    m_keyGroups.append(group);
    return int(m_keyGroups.size()) - 1;
}

void Form::keyLoaded(int group)
{
    KeyGroup &keys = m_keyGroups[group];
    keys.loaded = keys.shownKey();
    m_lookedUpKey = keys.loaded;
    keys.loadedTexts.clear();
    for (const QPointer<QWidget> &box : keys.boxes)
        keys.loadedTexts.append(box ? boxText(box) : QString());
}

void Form::keyCleared(int group)
{
    m_keyGroups[group].loaded.clear();
    m_keyGroups[group].loadedTexts.clear();
}

std::function<bool()> Form::keyLookUp(int group, std::function<bool()> lookUp)
{
    return [this, group, lookUp = std::move(lookUp)] {
        if (!mayLookUpShownKey(group))
            return true;
        const bool found = lookUp();
        // A look-up refused may have emptied the screen or shown part of
        // another record: nothing loaded stays vouched for, and the next
        // look-up runs whatever key the boxes show.
        if (found)
            keyLoaded(group);
        else
            keyCleared(group);
        return found;
    };
}

QString Form::pressWaitsForLookUp(const QString &key)
{
    return QStringLiteral("Nothing was done yet: %1 was looked up first. See what the screen shows now, then "
                          "press the button again.")
        .arg(key.simplified());
}

Form::LookUpRule Form::lookUpRule(const QString &inHand, const QString &shown)
{
    // Nothing in hand: nothing of a record to lose (what a save left on the
    // screen was saved).
    if (inHand.isEmpty())
        return LookUpRule::LookUp;
    // The record on the screen: nothing to look up, every value typed for it stays.
    if (shown == inHand)
        return LookUpRule::SameKey;
    return mayLookUpInstead(inHand, shown) ? LookUpRule::LookUp : LookUpRule::KeptInHand;
}

bool Form::shouldLookUp(const QString &inHand, const QString &typed)
{
    return lookUpRule(inHand, typed) == LookUpRule::LookUp;
}

bool Form::mayLookUpShownKey(int group)
{
    KeyGroup &keys = m_keyGroups[group];
    switch (lookUpRule(keys.loaded, keys.shownKey())) {
    case LookUpRule::LookUp:
        // What he agreed to lose of the record on the screen is not kept out
        // of sight (nothing loaded: what was typed before the look-up stays).
        if (!keys.loaded.isEmpty())
            discardTypedEdits();
        return true;
    case LookUpRule::SameKey:
        return false;
    case LookUpRule::KeptInHand:
        // What he keeps is the record on the screen: the boxes name it again.
        for (qsizetype i = 0; i < keys.boxes.size() && i < keys.loadedTexts.size(); ++i)
            if (keys.boxes.at(i))
                putBack(keys.boxes.at(i), keys.loadedTexts.at(i));
        return false;
    }
    return false;
}

QString Form::loadedKey(int group) const
{
    return m_keyGroups.at(group).loaded;
}

QString Form::shownKey(int group) const
{
    return m_keyGroups.at(group).shownKey();
}

QString Form::keyRefusal(const QString &shown, const QString &loaded)
{
    const QString now = shown.simplified();
    const QString held = loaded.simplified();
    if (now.isEmpty())
        return QStringLiteral("The boxes show no number, but the screen holds %1: nothing was done. Type %1 "
                              "again, or clear the screen.")
            .arg(held);
    if (held.isEmpty())
        return QStringLiteral(
                   "The boxes show %1, but the screen holds nothing looked up for it: nothing was done. "
                   "Look %1 up first.")
            .arg(now);
    return QStringLiteral("The boxes show %1, but the screen holds %2: nothing was done. Look %1 up first, "
                          "or type %2 again.")
        .arg(now, held);
}

bool Form::actsOnShownKeys()
{
    for (qsizetype group = 0; group < m_keyGroups.size(); ++group) {
        const KeyGroup &keys = m_keyGroups.at(group);
        QWidget *last = keys.boxes.isEmpty() ? nullptr : keys.boxes.last().data();
        // Boxes the user cannot change (an approval's receipt) show what code put there.
        if (!last || !isLogicallyVisible(last) || !last->isEnabled())
            continue;
        const QString shown = keys.shownKey();
        if (shown == keys.loaded)
            continue;
        QWidget *lookUp = keys.lookUpBox;
        const auto focusOn = [](QWidget *box) {
            if (box->isVisible() && !isClosed(box)) {
                box->setFocus(Qt::OtherFocusReason);
                selectWholeText(box);
            }
        };
        if (!lookUp) {
            information(keyRefusal(shown, keys.loaded));
            focusOn(last);
            return false;
        }
        // The look-up of the key shown (asked first where typed values would
        // be lost): this press does nothing more, the user sees what it found.
        if (!mayLookUpShownKey(int(group)))
            return false;
        m_lookedUpKey.clear();
        if (!validateControl(lookUp))
            focusOn(lookUp);
        else if (!m_lookedUpKey.isEmpty())
            information(pressWaitsForLookUp(m_lookedUpKey));
        return false;
    }
    return true;
}

bool Form::namesAnotherKey(const QWidget *box) const
{
    for (const KeyGroup &keys : m_keyGroups)
        if (keys.lookUpBox == box && keys.shownKey() != keys.loaded)
            return true;
    return false;
}

int Form::addCopyGroup(std::function<QString()> shownSource)
{
    CopyGroup group;
    group.shownSource = std::move(shownSource);
    m_copyGroups.append(group);
    return int(m_copyGroups.size()) - 1;
}

void Form::copySourceLoaded(int group)
{
    CopyGroup &copies = m_copyGroups[group];
    copies.loaded = copies.current = copies.shownSource();
    copies.own.clear();
    copies.copied.clear();
}

bool Form::copySourceChanged(int group) const
{
    const CopyGroup &copies = m_copyGroups.at(group);
    return copies.shownSource() != copies.current;
}

bool Form::holdsCopy(const CopyGroup &group, const QWidget *box) const
{
    const auto copied = group.copied.constFind(box);
    return copied != group.copied.constEnd() && *copied == controlText(box) &&
           !m_typed.contains(const_cast<QWidget *>(box));
}

void Form::copyFromSource(int group, const QList<CopiedValue> &values,
                          const std::function<QString(const QStringList &replaced)> &question)
{
    CopyGroup &copies = m_copyGroups[group];
    const QString shown = copies.shownSource();
    if (shown == copies.current)
        return;
    copies.current = shown;
    // The record's own source: what the boxes held before the copies comes
    // back where a copy's value is untouched; nothing typed is lost.
    if (shown == copies.loaded) {
        for (auto own = copies.own.constBegin(); own != copies.own.constEnd(); ++own)
            if (auto *box = const_cast<QWidget *>(own.key()); holdsCopy(copies, box))
                setControlText(box, own.value());
        copies.own.clear();
        copies.copied.clear();
        return;
    }
    const auto replaces = [&](const CopiedValue &value) {
        const QString held = controlText(value.box);
        return !held.trimmed().isEmpty() && held != value.text && !holdsCopy(copies, value.box);
    };
    QStringList replaced;
    for (const CopiedValue &value : values)
        if (replaces(value))
            replaced << QStringLiteral("%1: %2 -> %3")
                            .arg(boxCaption(value.box), controlText(value.box), value.text);
    const bool over = replaced.isEmpty() || askYesNo(question(replaced));
    for (const CopiedValue &value : values) {
        const QString held = controlText(value.box);
        // A box that shows the value already keeps what it holds.
        if (held == value.text || (!over && replaces(value)))
            continue;
        if (!copies.own.contains(value.box))
            copies.own.insert(value.box, held);
        setControlText(value.box, value.text);
        copies.copied.insert(value.box, value.text);
    }
}

void Form::holdPress(QWidget *button, const QString &lookedUp)
{
    if (!qobject_cast<QAbstractButton *>(button))
        return;
    // The press comes within the event that moves the focus (a click, the
    // button's key); a focus moved otherwise (Tab) leaves nothing held.
    m_heldPress = button;
    m_heldLookUp = lookedUp;
    QTimer::singleShot(0, this, [this] { m_heldPress = nullptr; });
}

bool Form::pressIsHeld(const QObject *pressed)
{
    const QPointer<QWidget> held = m_heldPress;
    m_heldPress = nullptr;
    if (!held || held != pressed)
        return false;
    // The press does nothing, and says so (a refused look-up said why already).
    if (!m_heldLookUp.isEmpty())
        tellLater(pressWaitsForLookUp(m_heldLookUp));
    return true;
}

} // namespace ui
