/*
 * Holds what is typed on a screen to the rule a box carries in its tag, a text of fields parted by
 * semicolons that ValidationTag reads. validateKey puts each typed character through tagKeyFilter,
 * and on Enter or Tab has checkField judge the box being left; validateForm judges a whole screen
 * and gathers the failures into one message. tagTakes words the refusal of a key, so its cases
 * must stay in step with those of tagKeyFilter. Both box checks put a date through
 * dateRangeRefusal first and then through the rule's own bounds, which resolveDateBound turns into
 * text dates.
 */
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyCodes.h"

#include "common/Main.h"
#include "common/ValidationTag.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

namespace Main {

namespace {

using keycodes::isDigit;
using keycodes::upper;
// The text the key filters judge: the form's pending text where the field belongs to a form,
// otherwise what the control holds. checkField reads the control itself instead.
QString fieldText(const QWidget *field)
{
    if (const ui::Form *form = ui::Form::of(field))
        return form->pendingText(field);
    return ui::controlText(field);
}

bool isAsciiLetter(int key)
{
    // Plain code ranges, so an accented letter is no letter here and passes a C or X rule only
    // when the rule lists it.
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// The Enter/Tab check of the focused field; true when it passed.
bool checkField(QWidget *field)
{
    const QString tagText = ui::tag(field);
    if (tagText.isEmpty())
        return true;
    const ValidationTag tag(tagText);
    // A rule without its third field cannot say whether the box is mandatory. validateKey catches
    // the exception and lets the key go on unchanged.
    if (tag.fieldCount() < 3)
        throw std::invalid_argument("rule without its optional flag");
    bool passed = true;
    // Each failure is shown at once and the later tests still run, so one field may bring more
    // than one message.
    auto fail = [&passed](const QString &message) {
        ui::information(message);
        passed = false;
    };
    const QString type = tag.type().toUpper();
    QString text = ui::controlText(field);
    bool outOfRange = false;
    if (type == QLatin1String("D")) {
        if (const auto date = rt::parseDate(text)) {
            // The one range of every date box; a date outside it stays as typed.
            if (const QString refusal = dateRangeRefusal(*date); !refusal.isEmpty()) {
                fail(tag.caption() + QStringLiteral(": ") + refusal);
                outOfRange = true;
            } else {
                // The date is rewritten in the standard form, in the box and in text alike, so the
                // length and range tests below see the rewritten date.
                text = rt::formatDate(*date);
                ui::setControlText(field, text);
            }
        } else if (tag.mandatory() || !text.trimmed().isEmpty()) {
            // Reached for a text that is no date. Blanks alone pass when the rule is optional; any
            // other text is refused even then.
            fail(QStringLiteral("Invalid ") + tag.caption());
        }
    }
    if (type == QLatin1String("N") || type == QLatin1String("F")) {
        if (tag.mandatory() && (!isNumericText(text) || numericValue(text) == 0))
            fail(tag.caption() + QStringLiteral(" cannot be allowed empty or zero."));
    } else if (type != QLatin1String("D") && tag.mandatory() && text.trimmed().isEmpty()) {
        // Dates are left out because the branch above has already refused an empty mandatory one.
        fail(tag.caption() + QStringLiteral(" cannot be allowed empty."));
    }
    if (const auto length = tag.exactLength();
        length && tag.exactLengthApplies(text) && text.size() != *length) {
        const bool digits = type == QLatin1String("N") || type == QLatin1String("F");
        fail(QStringLiteral("Length of ") + tag.caption() + QStringLiteral(" should be of ") + tag.field(5) +
             QLatin1Char(' ') + (digits ? QStringLiteral("digit") : QStringLiteral("charecter")) +
             QLatin1Char('.'));
    }
    // The rule's own bounds are tried only on a date inside the common range, so that one date is
    // not refused twice. A bound naming another box is looked up in the window of this field.
    if (type == QLatin1String("D") && !outOfRange) {
        if (const auto date = rt::parseDate(text)) {
            const QWidget *screen = field->window();
            const QString failure = dateRangeFailure(
                tag, *date, [screen](const QString &bound) { return resolveDateBound(bound, screen); });
            if (!failure.isEmpty())
                fail(failure);
        }
    }
    return passed;
}
} // namespace

// Tells the user what a box takes, following the same rule letters as tagKeyFilter. For the type
// "CB-/" it answers: letters, the blank, "-", "/" and the full stop only.
QString tagTakes(const QString &tagText, const QWidget *field)
{
    const ValidationTag tag(tagText);
    const QString caption = ui::boxCaption(field);
    if (tagText.isEmpty() || tag.fieldCount() < 2)
        return caption + QStringLiteral(" takes text without the apostrophe");
    const QString type = tag.type();
    switch (tag.typeLetter().unicode()) {
    case 'N':
    case 'F':
        return numberTakes(field, tag.typeLetter() == QLatin1Char('F'));
    case 'D':
        return caption +
               QStringLiteral(" takes a date (digits with \"/\", \"-\" or \".\" between them, or the "
                              "month's letters)");
    case 'C':
    case 'X': {
        QStringList parts{QStringLiteral("letters")};
        if (tag.typeLetter() == QLatin1Char('X'))
            parts << QStringLiteral("digits");
        if (type.size() > 1 && type.at(1).toUpper() == QLatin1Char('B'))
            parts << QStringLiteral("the blank");
        // The extra characters start at the third place of the type; the second is looked at only
        // for the B that grants the blank. The apostrophe is left out even when listed, since
        // tagKeyFilter refuses it before reading the rule.
        for (const QChar c : type.mid(2)) {
            const QString named =
                c == QLatin1Char(' ') ? QStringLiteral("the blank") : QLatin1Char('"') + c + QLatin1Char('"');
            if (c != QLatin1Char('\'') && !parts.contains(named))
                parts << named;
        }
        if (tag.typeLetter() == QLatin1Char('C'))
            parts << QStringLiteral("the full stop");
        // At least two parts are there: letters, with digits added for X or the full stop for C.
        // Taking the last one off therefore never leaves the list empty.
        const QString last = parts.takeLast();
        return caption + QStringLiteral(" takes ") + parts.join(QStringLiteral(", ")) +
               QStringLiteral(" and ") + last + QStringLiteral(" only");
    }
    default:
        return caption + QStringLiteral(" takes text without the apostrophe");
    }
}

// Answers the key to enter, possibly raised to upper case, or 0 to refuse it. It changes nothing
// itself; text is what the box holds before the key and matters only to the decimal point.
int tagKeyFilter(const QString &tagText, const QString &text, int key)
{
    if (key == ui::kKeyBack)
        return key;
    // Stands before any look at the tag, so a box without a rule refuses the apostrophe too.
    if (key == ui::kKeyApostrophe)
        return 0;
    if (tagText.isEmpty())
        return key;
    const ValidationTag tag(tagText);
    if (tag.fieldCount() < 2)
        return key;
    const QString type = tag.type();
    switch (tag.typeLetter().unicode()) {
    case 'N':
    case 'F':
    case 'D': {
        const bool date = tag.typeLetter() == QLatin1Char('D');
        // A date may be typed as the box shows dates: "10-Dec-2026".
        if (date && (key == '/' || key == '-' || isAsciiLetter(key)))
            return key;
        // A date takes any number of points and F a single one: with "12.5" in the box a second
        // point gives 0. N takes none, and neither N nor F takes a minus sign.
        if (key == '.' &&
            (date || (tag.typeLetter() == QLatin1Char('F') && !text.contains(QLatin1Char('.')))))
            return key;
        return isDigit(key) ? key : 0;
    }
    case 'C':
    case 'X': {
        const bool letters = tag.typeLetter() == QLatin1Char('C');
        if (key == ui::kKeySpace && type.size() > 1 && type.at(1).toUpper() == QLatin1Char('B'))
            return key;
        if (!letters && isDigit(key))
            return key;
        // A listed character is matched in either case and entered as typed. With the type "CBm"
        // an "m" stays small, while an "n" falls through to the last line and becomes "N".
        if (key >= ui::kKeySpace && type.mid(2).contains(QChar(key), Qt::CaseInsensitive))
            return key;
        if (letters && key == '.')
            return key;
        return isAsciiLetter(key) ? upper(key) : 0;
    }
    case 'S':
        return upper(key);
    default:
        return key;
    }
}

// Holds the box to a date rule whatever its tag says. Control keys, Enter and Backspace among
// them, pass untouched.
void keyDate(int &keyAscii)
{
    QWidget *field = ui::keyControl();
    if (!field || keyAscii < ui::kKeySpace)
        return;
    // The caption in this rule is never shown: tagTakes names the box by its own caption.
    const QString rule = QStringLiteral("Date;D;Y");
    const int passed = tagKeyFilter(rule, fieldText(field), keyAscii);
    if (passed == 0)
        ui::refuseKey(keyAscii, tagTakes(rule, field));
    else
        keyAscii = passed;
}

// Handles one key and answers through keyAscii: unchanged or upper case to go on, 0 when it was
// used up or refused. Enter and Tab check the whole field; other keys are filtered one by one.
void validateKey(int &keyAscii)
{
    // The box the key lands in: typed, the focused one; pasted, dropped or
    // middle-clicked, the box the text goes into.
    QWidget *field = ui::keyControl();
    if (!field)
        return;
    try {
        if (keyAscii != ui::kKeyReturn && keyAscii != ui::kKeyTab) {
            const QString tagText = ui::tag(field);
            const int passed = tagKeyFilter(tagText, fieldText(field), keyAscii);
            // A character the rule does not take is told, never dropped without a word.
            if (passed == 0 && keyAscii >= ui::kKeySpace)
                ui::refuseKey(keyAscii, tagTakes(tagText, field));
            else
                keyAscii = passed;
            return;
        }
        const bool passed = checkField(field);
        const bool combo = qobject_cast<QComboBox *>(field) != nullptr;
        // A combo box gets the plain background back even when its check failed, a text box only
        // when it passed.
        if ((passed && ui::isTextBox(field)) || combo) {
            ui::setBackColor(field, ui::windowBackground());
            if (ui::Form *form = ui::Form::of(field)) {
                // The form keeps a previous colour of its own, which is set as well so that it
                // agrees with the one just given to the box.
                form->setPreviousBackColor(ui::windowBackground());
                form->refreshFocusDisplay();
            }
        }
        // Enter is turned into a Tab and used up. A Tab that passed stays in keyAscii and goes on
        // as itself, so no second one is sent.
        if (keyAscii == ui::kKeyReturn && passed) {
            ui::sendTab();
            keyAscii = 0;
        } else if (!passed) {
            // A refused field keeps the focus, whichever key was to move it
            // on, its text selected: what is typed next replaces it.
            ui::selectWholeText(field);
            keyAscii = 0;
        }
    } catch (const std::exception &) {
        // The check of this key ends here: the key goes on unchanged.
    }
}

// A rule has one field more than it has separators: "Date;D;Y" gives 2 for three fields.
int countSeparators(const QString &text)
{
    return int(text.count(QLatin1Char(';')));
}

// Turns a bound of a date rule into text: the word DATE is the server's day, then a literal date
// is tried, then "#" and a name stands for the text box of that name. What is no date comes back
// as it was found, empty for a box that is missing.
QString resolveDateBound(const QString &bound, const QWidget *screen)
{
    if (bound.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0)
        return getServerDate();
    if (const auto date = rt::parseDate(bound))
        return rt::formatDate(*date);
    const QString text = bound.startsWith(QLatin1Char('#')) ? getControlText(bound.mid(1), screen) : bound;
    if (const auto date = rt::parseDate(text))
        return rt::formatDate(*date);
    return text;
}

// Finds text boxes only, by exact name, and answers the first match. A name that is not found
// gives the same empty text as an empty box; without a screen the active one is searched.
QString getControlText(const QString &name, const QWidget *screen)
{
    if (!screen)
        screen = ui::activeScreen();
    if (!screen)
        return {};
    for (QWidget *control : ui::controls(screen))
        if (ui::isTextBox(control) && control->objectName() == name)
            return ui::controlText(control);
    return {};
}

// Checks the screen's tagged boxes, trims their texts, paints the failing ones and tells all
// recorded failures together. True when none was recorded.
bool validateForm(QWidget *screen, int first, int last)
{
    QStringList empty, numeric, dates;
    const QColor errorColor = ui::colorFromLong(glngErrorColor);
    // The band counts only when both ends are above 0: 5 and 9 check tab positions 5 to 9
    // inclusive, while 0 and 9 check the whole screen.
    const bool banded = first > 0 && last > 0;
    for (QWidget *control : ui::controls(screen)) {
        const bool textBox = ui::isTextBox(control);
        auto *combo = qobject_cast<QComboBox *>(control);
        if (!textBox && !combo)
            continue;
        const int position = ui::tabIndex(control);
        if (banded && (position < first || position > last))
            continue;
        // WA_ForceDisabled marks a control disabled in its own right; one that is disabled merely
        // through its parent is still checked.
        if (!ui::isLogicallyVisible(control) || control->testAttribute(Qt::WA_ForceDisabled) ||
            ui::isLocked(control) || ui::tag(control).trimmed().isEmpty())
            continue;

        // Cleared before the tests, so that a box put right since the last call loses its error
        // colour.
        ui::setBackColor(control, ui::windowBackground());
        const ValidationTag tag(ui::tag(control));
        const QString line = QStringLiteral(" - ") + tag.caption();
        auto fail = [control, &errorColor](QStringList &list, const QString &text) {
            list.append(text);
            ui::setBackColor(control, errorColor);
        };
        try {
            if (combo) {
                if (combo->isEditable() && combo->currentText() != combo->currentText().trimmed())
                    combo->setEditText(combo->currentText().trimmed());
                if (tag.fieldCount() < 3)
                    continue;
                // A mandatory combo box fails only when it has neither text nor a chosen entry.
                // This is the one test combo boxes get.
                if (tag.mandatory() && combo->currentText().trimmed().isEmpty() && combo->currentIndex() < 0)
                    fail(empty, line);
                continue;
            }
            QString text = ui::controlText(control);
            if (text != text.trimmed()) {
                text = text.trimmed();
                ui::setControlText(control, text);
            }
            if (tag.fieldCount() < 3)
                continue;
            if (tag.mandatory()) {
                switch (tag.typeLetter().unicode()) {
                case 'N':
                case 'F':
                    if (!isNumericText(text) || numericValue(text) == 0)
                        fail(numeric, line);
                    break;
                case 'C':
                case 'X':
                case 'S':
                    if (text.isEmpty())
                        fail(empty, line);
                    break;
                case 'D':
                    // A date outside the common range is neither rewritten nor listed here; the
                    // range test further down lists it with its reason.
                    if (const auto date = rt::parseDate(text); date && dateRangeRefusal(*date).isEmpty()) {
                        text = rt::formatDate(*date);
                        ui::setControlText(control, text);
                    } else if (!date) {
                        fail(dates, line);
                    }
                    break;
                default:
                    break;
                }
            }
            if (const auto length = tag.exactLength();
                length && text.size() != *length && tag.exactLengthApplies(text)) {
                const QString message = QStringLiteral(" - Length of ") + tag.caption() +
                                        QStringLiteral(" should be of ") + tag.field(5);
                // The list decides the heading the line appears under: numeric rules go with the
                // numbers, the others with the empty fields.
                if (tag.isNumericType())
                    fail(numeric, message + QStringLiteral(" digit"));
                else
                    fail(empty, message + QStringLiteral(" charecter"));
            }
            if (tag.type().toUpper() == QLatin1String("D")) {
                if (const auto date = rt::parseDate(text)) {
                    // The rule's own bounds are asked only when the common range has no objection,
                    // so a date gets one reason at most from this test.
                    QString failure = dateRangeRefusal(*date);
                    if (!failure.isEmpty())
                        failure = tag.caption() + QStringLiteral(": ") + failure;
                    else
                        failure = dateRangeFailure(tag, *date, [screen](const QString &bound) {
                            return resolveDateBound(bound, screen);
                        });
                    if (!failure.isEmpty())
                        fail(dates, QStringLiteral(" - ") + failure);
                }
            }
        } catch (const std::exception &) {
            // This control's remaining tests are skipped; the others still run.
        }
    }
    if (empty.isEmpty() && numeric.isEmpty() && dates.isEmpty())
        return true;

    const QString joiner = QStringLiteral(", \n");
    // Only lists with entries get a heading, in a fixed order: empty fields, numbers, dates.
    QStringList groups;
    if (!empty.isEmpty())
        groups.append(QStringLiteral("THESE FIELDS SHOULD NOT BE EMPTY\n\n") + empty.join(joiner));
    if (!numeric.isEmpty())
        groups.append(QStringLiteral("THESE NUMERIC FIELDS SHOULD NOT BE EMPTY OR ZERO\n\n") +
                      numeric.join(joiner));
    if (!dates.isEmpty())
        groups.append(QStringLiteral("THESE DATE FIELDS SHOULD NOT BE EMPTY OR INVALID\n\n") +
                      dates.join(joiner));
    ui::information(QStringLiteral("Following Error Occurred.\n\n") + groups.join(QStringLiteral("\n\n")));
    return false;
}

// Only a text without any character counts as blank: spaces alone pass, whereas validateForm trims
// before it tests.
bool chkNotBlank(QWidget *control)
{
    if (!ui::controlText(control).isEmpty())
        return true;
    ui::information(QStringLiteral("Cannot leave entry blank."));
    return false;
}

// Empties the screen's entries, and takes off tool tips and the error colour validateForm may have
// left. Radio buttons and other checkable buttons that are not check boxes keep their state and
// tool tip.
void clearControls(QWidget *screen)
{
    for (QWidget *control : ui::controls(screen)) {
        if (ui::isTextBox(control)) {
            control->setToolTip({});
            ui::setBackColor(control, ui::windowBackground());
            ui::setControlText(control, {});
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            control->setToolTip({});
            ui::setBackColor(control, ui::windowBackground());
            if (combo->isEditable())
                combo->setEditText({});
            else
                combo->setCurrentIndex(-1);
        } else if (auto *list = qobject_cast<QAbstractItemView *>(control)) {
            control->setToolTip({});
            // Selection and current item are separate in a Qt view, so each is cleared.
            list->clearSelection();
            // An invalid index means no current item.
            list->setCurrentIndex({});
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            control->setToolTip({});
            // A check box is a QAbstractButton too, so its branch has to stand before the one for
            // plain buttons, which lose only their tool tip.
            check->setCheckState(Qt::Unchecked);
        } else if (qobject_cast<QAbstractButton *>(control) &&
                   !qobject_cast<QAbstractButton *>(control)->isCheckable()) {
            control->setToolTip({});
        }
    }
}

} // namespace Main
