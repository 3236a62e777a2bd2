// Keys and pastes as a real keyboard sends them, over every kind of box: the
// rules of the tags (N, F, D, C, X, S) and the boxes' own key filters. A
// character a box does not take is told, typed or pasted; a paste is taken
// whole or not at all; the editing keys work everywhere.
#include "FormHarness.h"
#include "QtPrinters.h"

#include "common/forms/KeyFilters.h"
#include "platform/ui/MessageBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One kind of box: its rule or its own key filter, the name messages give
// it, and a text it takes.
struct BoxKind
{
    const char *name;
    QString tag;
    std::function<void(int &)> filter; // none: the rule alone
    bool money;
    const char *caption; // a label naming the box, where it has no rule
    const char *sample;
};

const std::vector<BoxKind> &boxKinds()
{
    static const std::vector<BoxKind> kinds{
        {"txtFine", "Fine Amount;N;Y", {}, true, "", "50"},
        {"txtSeats", "Seating Capacity;N;Y", {}, false, "", "50"},
        {"txtCC", "Cubic Capacity;F;Y", {}, false, "", "12.5"},
        {"txtDated", "Registration Date;D;Y", {}, false, "", "12-05-2026"},
        {"txtMaker", "Maker;C;Y", {}, false, "", "TATA"},
        {"txtRcpt", "Receipt No;X;Y", {}, false, "", "R50"},
        {"txtLicence", "License No;X /-;Y", {}, false, "", "KA/50-1"},
        {"txtRemarks", "Remarks;S;Y", {}, false, "", "LOST, IN TRANSIT"},
        {"txtDraft", {}, [](int &key) { Main::keyNumeric(key, false); }, true, "Draft Amount:", "50"},
        {"txtRate", {}, [](int &key) { Main::keyNumeric(key, true); }, false, "Tax Rate:", "1.5"},
        {"txtName", {}, [](int &key) { Main::keyText(key); }, false, "Maker Name:", "M/S. A1 MOTORS"},
        {"txtReason", {}, [](int &key) { Main::keyAlpha(key); }, false, "Reason:", "LOST-STOLEN"},
        {"txtChassis", {}, [](int &key) { Main::keyUpperAlphaNum(key); }, false, "Chassis:", "MA3DEMO41"},
        {"txtAddress", {}, [](int &key) { Main::keyNoQuote(key); }, false, "Address:", "12, MG ROAD"},
    };
    return kinds;
}

class KeysAndPastes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const BoxKind &kind : boxKinds()) {
            QLineEdit *box = form.add(kind.name, kind.tag);
            if (*kind.caption) {
                auto *label = new QLabel(QLatin1String(kind.caption), &form);
                label->setBuddy(box);
            }
            if (kind.filter)
                form.setKeyFilter(box, kind.filter);
            if (kind.money)
                Main::markMoneyBox(box);
            boxes.insert(QLatin1String(kind.name), box);
        }
        form.open();
    }

    QLineEdit *box(const char *name) const { return boxes.value(QLatin1String(name)); }

    // Gives a box the focus with the text typed into it, then forgets the messages.
    QLineEdit *typedInto(const char *name, const QString &text)
    {
        QLineEdit *edit = box(name);
        edit->setFocus();
        QApplication::processEvents();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_End); // ends the typed run
        messages.clear();
        return edit;
    }

    QString pasted(QLineEdit *edit, const QString &text)
    {
        messages.clear();
        QApplication::clipboard()->setText(text);
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
        QApplication::processEvents();
        return edit->text();
    }

    ui::ScriptedMessages messages;
    CheckedForm form;
    QHash<QString, QLineEdit *> boxes;
};

} // namespace

// Delete, copy, cut, undo and redo, as X11 sends them (Delete with U+007F,
// Ctrl+C with U+0003 ...), work in every kind of box and say nothing; so do
// Shift+Delete, Ctrl+Insert and Shift+Insert.
TEST_F(KeysAndPastes, EditingKeysWorkInEveryKindOfBox)
{
    for (const BoxKind &kind : boxKinds()) {
        SCOPED_TRACE(kind.name);
        const QString sample = QLatin1String(kind.sample);
        QLineEdit *edit = typedInto(kind.name, sample);
        ASSERT_EQ(edit->text(), sample);
        QApplication::clipboard()->clear();

        edit->selectAll();
        x11Key(edit, Qt::Key_C, Qt::ControlModifier, "\x03");
        EXPECT_EQ(QApplication::clipboard()->text(), sample);
        EXPECT_EQ(edit->text(), sample);
        x11Key(edit, Qt::Key_X, Qt::ControlModifier, "\x18");
        EXPECT_EQ(edit->text(), "");
        x11Key(edit, Qt::Key_Z, Qt::ControlModifier, "\x1a");
        EXPECT_EQ(edit->text(), sample);
        edit->selectAll();
        x11Key(edit, Qt::Key_Delete, Qt::NoModifier, "\x7f");
        EXPECT_EQ(edit->text(), "");
        x11Key(edit, Qt::Key_Z, Qt::ControlModifier, "\x1a");
        EXPECT_EQ(edit->text(), sample);
        x11Key(edit, Qt::Key_Y, Qt::ControlModifier, "\x19");
        EXPECT_EQ(edit->text(), "");
        x11Key(edit, Qt::Key_Insert, Qt::ShiftModifier, "");
        EXPECT_EQ(edit->text(), sample);
        // One character from the end: Delete takes the one after the caret.
        edit->setCursorPosition(int(sample.size()) - 1);
        x11Key(edit, Qt::Key_Delete, Qt::NoModifier, "\x7f");
        EXPECT_EQ(edit->text(), sample.chopped(1));
        edit->selectAll();
        x11Key(edit, Qt::Key_Delete, Qt::ShiftModifier, "\x7f");
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(QApplication::clipboard()->text(), sample.chopped(1));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    }
}

// An undo brings back what the box held, also a text the screen put there
// that the box's filter would not take typed, and a redo what the undo took.
TEST_F(KeysAndPastes, AnUndoBringsBackWhatTheBoxHeld)
{
    QLineEdit *name = box("txtName");
    name->setFocus();
    QApplication::processEvents();
    name->setText("A-1 MOTORS");
    QTest::keyClicks(name, "X");
    QTest::keyClick(name, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(name, Qt::Key_Right, Qt::ShiftModifier);
    x11Key(name, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    ASSERT_EQ(name->text(), " MOTORSX");
    x11Key(name, Qt::Key_Z, Qt::ControlModifier, "\x1a");
    EXPECT_EQ(name->text(), "A-1 MOTORSX");
    x11Key(name, Qt::Key_Y, Qt::ControlModifier, "\x19");
    EXPECT_EQ(name->text(), " MOTORSX");
    x11Key(name, Qt::Key_Z, Qt::ControlModifier, "\x1a");
    EXPECT_EQ(name->text(), "A-1 MOTORSX");
    QApplication::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// A paste holding a character the box does not take is refused whole, in
// every box that takes numbers: the box keeps what it held, and the message
// says what it takes and that nothing was pasted. No digits are joined
// across a dropped character; "10.50" goes whole into a box with decimals.
TEST_F(KeysAndPastes, APasteWithACharacterTheNumberBoxDoesNotTakeIsRefusedWhole)
{
    const QString sentence = QStringLiteral("The amount of the draft is one thousand eight hundred and fifty "
                                            "rupees only, as written on its face.");
    ASSERT_EQ(sentence.size(), 100);
    const struct
    {
        const char *box;
        const char *takes;
        bool decimal;
    } numberBoxes[]{
        {"txtFine", "Fine Amount takes an amount in whole rupees (digits only, no paise)", false},
        {"txtSeats", "Seating Capacity takes whole numbers only (digits)", false},
        {"txtCC", "Cubic Capacity takes a number (digits and one full stop)", true},
        {"txtDraft", "Draft Amount takes an amount in whole rupees (digits only, no paise)", false},
        {"txtRate", "Tax Rate takes a number (digits and one full stop)", true},
    };
    const struct
    {
        QString text;
        const char *refused; // the first character the box does not take
    } pastes[]{
        {"1850 50", "the blank"},
        {"1850-50", "the sign \"-\""},
        {"Rs 1850 only", "the letter \"R\""},
        {"Rs. 1500/-", "the letter \"R\""},
        {"1(a) 12.50", "the sign \"(\""},
        {"10.50", "the full stop"},
        {sentence, "the letter \"T\""},
        {"18\t50", "a tab"},
    };
    for (const auto &b : numberBoxes) {
        QLineEdit *edit = typedInto(b.box, "77");
        for (const auto &p : pastes) {
            SCOPED_TRACE(std::string(b.box) + " <- " + p.text.toStdString());
            const QString after = pasted(edit, p.text);
            if (b.decimal && p.text == "10.50") {
                EXPECT_EQ(after, "10.50");
                EXPECT_TRUE(messages.texts().isEmpty());
                edit->setText("77");
                continue;
            }
            EXPECT_EQ(after, "77");
            // A tab is no character any key handler is asked about.
            const QString told =
                p.text.contains('\t')
                    ? QString(b.takes).section(" takes", 0, 0) +
                          " does not take a tab, and the text pasted holds it. Nothing was pasted."
                    : QLatin1String(b.takes) + ": the text pasted holds " + QLatin1String(p.refused) +
                          ". Nothing was pasted.";
            EXPECT_EQ(messages.texts(), QStringList{told});
        }
        // A line break that ends a copied line is no part of it.
        EXPECT_EQ(pasted(edit, "1850\n"), "1850");
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}

// A character typed that the box does not take is told, with what the box
// takes, once for the run it ends: what is typed after it until a key that
// types nothing is dropped with it, never joined to what stood before.
TEST_F(KeysAndPastes, ATypedCharacterTheBoxDoesNotTakeIsToldOncePerRun)
{
    const struct
    {
        const char *box;
        const char *typed;
        const char *kept;
        const char *message;
    } cases[]{
        {"txtFine", "1850.50", "1850",
         "Fine Amount takes an amount in whole rupees (digits only, no paise): the full stop was not taken."},
        {"txtSeats", "12a3", "12",
         "Seating Capacity takes whole numbers only (digits): the letter \"a\" was not taken."},
        {"txtCC", "1.2.3", "1.2",
         "Cubic Capacity takes a number (digits and one full stop): the full stop was not taken."},
        {"txtDated", "12*05", "12",
         "Registration Date takes a date (digits with \"/\", \"-\" or \".\" between them, or the month's "
         "letters): the sign \"*\" was not taken."},
        {"txtMaker", "ab1c", "AB",
         "Maker takes letters and the full stop only: the digit \"1\" was not taken."},
        {"txtRcpt", "ka.1", "KA", "Receipt No takes letters and digits only: the full stop was not taken."},
        {"txtLicence", "ka/12 3", "KA/12",
         "License No takes letters, digits, \"/\" and \"-\" only: the blank was not taken."},
        {"txtRemarks", "o'neil", "O",
         "Remarks takes text without the apostrophe: the apostrophe was not taken."},
        {"txtDraft", "18 50", "18",
         "Draft Amount takes an amount in whole rupees (digits only, no paise): the blank was not taken."},
        {"txtName", "M/S. A-1 MOTORS & CO.", "M/S. A",
         "Maker Name takes text without the hyphen and the signs # & ' + ` : ; < = > ? @: the sign \"-\" was "
         "not taken."},
        {"txtReason", "LOST2", "LOST",
         "Reason takes text without digits and the signs # & ' + ` : ; < = > ? @: the digit \"2\" was not "
         "taken."},
        {"txtChassis", "ma3-d", "MA3",
         "Chassis takes letters and digits only: the sign \"-\" was not taken."},
        {"txtAddress", "o'neil", "O",
         "Address takes text without the apostrophe: the apostrophe was not taken."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit *edit = typedInto(c.box, {});
        QTest::keyClicks(edit, QLatin1String(c.typed));
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_EQ(messages.texts(), QStringList{QLatin1String(c.message)});
    }
    // A key that types nothing ends the run: what is typed then goes in.
    QLineEdit *fine = box("txtFine");
    QTest::keyClick(fine, Qt::Key_End);
    QTest::keyClicks(fine, "9");
    EXPECT_EQ(fine->text(), "18509");
}

// A key typed into a full box is told and the box keeps its text; a paste
// too long for the box is refused whole, counting the characters pasted.
TEST_F(KeysAndPastes, AKeyPastTheLengthAndALongPasteAreToldAndCountWhatWasPasted)
{
    QLineEdit *rate = box("txtRate");
    rate->setMaxLength(7);
    typedInto("txtRate", {});
    QTest::keyClicks(rate, "54500.75");
    EXPECT_EQ(rate->text(), "54500.7");
    EXPECT_EQ(messages.texts(),
              QStringList{"Tax Rate takes at most 7 characters: the digit \"5\" was not taken."});
    EXPECT_EQ(pasted(rate, "12345678"), "54500.7");
    EXPECT_EQ(messages.texts(),
              QStringList{"The text pasted is too long: Tax Rate takes at most 7 characters, "
                          "and 8 were pasted. Nothing was pasted."});
    rate->setText("12");
    rate->setCursorPosition(2);
    messages.clear();
    QApplication::clipboard()->setText("345678");
    QTest::keySequence(rate, QKeySequence::Paste);
    EXPECT_EQ(rate->text(), "12");
    EXPECT_EQ(messages.texts(),
              QStringList{"The text pasted is too long: Tax Rate takes at most 7 characters, "
                          "and 6 were pasted beside the 2 it holds. Nothing was pasted."});
    // What fits goes in through the same filters.
    EXPECT_EQ(pasted(rate, "1.25"), "1.25");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A text area takes a paste through its rule too, line by line: in capitals,
// or not at all when a line holds a character it does not take.
TEST_F(KeysAndPastes, ATextAreaTakesAPasteThroughItsRule)
{
    auto *area = form.add<QPlainTextEdit>("txtReasonArea", "Reason;S;Y");
    area->show();
    area->setFocus();
    QApplication::processEvents();
    QApplication::clipboard()->setText("lost in\ntransit\n");
    QTest::keySequence(area, QKeySequence::Paste);
    EXPECT_EQ(area->toPlainText(), "LOST IN\nTRANSIT");
    EXPECT_TRUE(messages.texts().isEmpty());
    QApplication::clipboard()->setText(" at o'hare");
    QTest::keySequence(area, QKeySequence::Paste);
    EXPECT_EQ(area->toPlainText(), "LOST IN\nTRANSIT");
    EXPECT_EQ(messages.texts(),
              QStringList{"Reason takes text without the apostrophe: the text pasted holds the "
                          "apostrophe. Nothing was pasted."});
}

// What is typed on while a refused character is told reaches the message:
// a blank does not press its button (the message stays until Enter), and
// nothing of it goes into the box, which takes typing again once the
// message is closed.
TEST(KeysAndPastesShown, WhatIsTypedOnWhileARefusalIsShownNeitherClosesItNorJoinsTheBox)
{
    CheckedForm form;
    QLineEdit *amount = form.add("txtFine", "Fine Amount;N;Y");
    form.open();
    amount->setFocus();
    QApplication::processEvents();
    QStringList seen;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen << box->text();
        // Typed on as the user does, into the message's focused button.
        QWidget *button =
            box->focusWidget() ? box->focusWidget() : static_cast<QWidget *>(box->defaultButton());
        QTest::keyClicks(button, " 50");
        stayedOpen = box->isVisible();
        QTest::keyClick(button, Qt::Key_Return);
        if (box->isVisible())
            box->reject();
    });
    QTest::keyClicks(amount, "18-");
    EXPECT_EQ(seen,
              QStringList{"Fine Amount takes whole numbers only (digits): the sign \"-\" was not taken."});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(amount->text(), "18");
    QTest::keyClicks(amount, "5");
    EXPECT_EQ(amount->text(), "185");
}

// Failures show texts as texts.
namespace {

// Every kind of box a screen has, each holding at most ten characters
// (the masked date box the eight its mask leaves to fill): a line box, the
// masked date box, a text area, an editable list and a grid's cell. What
// arrives in each is judged by the box it lands in, however it arrives.
class EveryKindOfBox : public ::testing::Test
{
protected:
    // The grid's cell editor: ten characters under its column's rule.
    class CellEditor : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                              const QModelIndex &) const override
        {
            auto *editor = new QLineEdit(parent);
            editor->setMaxLength(10);
            ui::setTag(editor, QStringLiteral("Description;C;Y"));
            return editor;
        }
    };

    void SetUp() override
    {
        line = form.add("txtRemarks", "Remarks;S;Y");
        line->setMaxLength(10);
        date = form.add("txtFitDate", "Fitness Date");
        date->setInputMask(QStringLiteral("99/99/9999;_"));
        area = form.add<QPlainTextEdit>("txtReason", "Reason;S;Y");
        ui::setMaxLength(area, 10);
        list = form.add<QComboBox>("cboMaker", "Maker;C;Y");
        list->setEditable(true);
        ui::setMaxLength(list, 10);
        grid = form.add<QTableWidget>("dtgMastTab");
        grid->setRowCount(1);
        grid->setColumnCount(1);
        grid->setItem(0, 0, new QTableWidgetItem);
        grid->setItemDelegate(new CellEditor(grid));
        txtElsewhere = form.add("txtOwner", "Owner Name;S;Y");
        form.open();
    }

    // A box of the table: how it is opened empty for typing (the focus in
    // it), what it shows, where text is dropped on it, and the texts that
    // fit it, pass its length by one and hold a character it refuses.
    struct Kind
    {
        const char *name;
        std::function<QWidget *()> open;
        std::function<QString()> shown;
        std::function<QWidget *()> dropTarget;
        QString fits, fitsShown;    // typed or pasted whole, as the box shows it
        QString full, oneMore;      // its length typed, then one character more
        QString fullShown;          // what the box shows full
        QString refused, keptTyped; // a text holding a refused character; what typing it keeps
        QString tooLongTyped;       // the refusal of the character past the length
        QString refusedTyped;       // the refusal of the character typed
        QString tooLongPasted;      // the refusal of a paste one past the length
        QString refusedPasted;      // the refusal of a paste holding the character
        QString empty;              // what the box shows empty
    };

    std::vector<Kind> kinds()
    {
        const auto focusIn = [](QWidget *w) {
            w->setFocus();
            QApplication::processEvents();
            return w;
        };
        return {
            {"line",
             [=, this] {
                 line->clear();
                 return focusIn(line);
             },
             [=, this] { return line->text(); }, [=, this] { return line; }, "lost", "LOST", "ABCDEFGHIJ",
             "K", "ABCDEFGHIJ", "lo'st", "LO",
             "Remarks takes at most 10 characters: the letter \"K\" was not taken.",
             "Remarks takes text without the apostrophe: the apostrophe was not taken.",
             "The text pasted is too long: Remarks takes at most 10 characters, and 11 were pasted. "
             "Nothing was pasted.",
             "Remarks takes text without the apostrophe: the text pasted holds the apostrophe. Nothing was "
             "pasted.",
             ""},
            {"masked date",
             [=, this] {
                 date->clear();
                 focusIn(date);
                 date->setCursorPosition(0);
                 return date;
             },
             [=, this] { return date->text(); }, [=, this] { return date; }, "15122026", "15/12/2026",
             "15122026", "1", "15/12/2026", "15a", "15//",
             "Fitness Date takes at most 8 characters: the digit \"1\" was not taken.",
             "Fitness Date takes digits only: the letter \"a\" was not taken.",
             "The text pasted is too long: Fitness Date takes at most 8 characters, and 9 were pasted. "
             "Nothing was pasted.",
             "Fitness Date takes digits only: the text pasted holds the letter \"a\". Nothing was pasted.",
             "//"},
            {"text area",
             [=, this] {
                 area->clear();
                 return focusIn(area);
             },
             [=, this] { return area->toPlainText(); }, [=, this] { return area->viewport(); }, "lost",
             "LOST", "ABCDEFGHIJ", "K", "ABCDEFGHIJ", "lo'st", "LO",
             "Reason takes at most 10 characters: the letter \"K\" was not taken.",
             "Reason takes text without the apostrophe: the apostrophe was not taken.",
             "The text pasted is too long: Reason takes at most 10 characters, and 11 were pasted. "
             "Nothing was pasted.",
             "Reason takes text without the apostrophe: the text pasted holds the apostrophe. Nothing was "
             "pasted.",
             ""},
            {"editable list",
             [=, this] {
                 list->clearEditText();
                 return focusIn(list);
             },
             [=, this] { return list->currentText(); }, [=, this] { return list->lineEdit(); }, "tata",
             "TATA", "ABCDEFGHIJ", "K", "ABCDEFGHIJ", "ta1", "TA",
             "Maker takes at most 10 characters: the letter \"K\" was not taken.",
             "Maker takes letters and the full stop only: the digit \"1\" was not taken.",
             "The text pasted is too long: Maker takes at most 10 characters, and 11 were pasted. "
             "Nothing was pasted.",
             "Maker takes letters and the full stop only: the text pasted holds the digit \"1\". Nothing was "
             "pasted.",
             ""},
            {"grid cell",
             [=, this] {
                 // A cell being edited is closed first: the focus leaving it ends its edit.
                 txtElsewhere->setFocus();
                 QApplication::processEvents();
                 grid->item(0, 0)->setText({});
                 grid->setFocus();
                 grid->setCurrentCell(0, 0);
                 grid->editItem(grid->item(0, 0));
                 QApplication::processEvents();
                 return QApplication::focusWidget();
             },
             [] {
                 auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                 return editor ? editor->text() : QStringLiteral("(no cell being edited)");
             },
             [] { return QApplication::focusWidget(); }, "tata", "TATA", "ABCDEFGHIJ", "K", "ABCDEFGHIJ",
             "ta1", "TA", "Description takes at most 10 characters: the letter \"K\" was not taken.",
             "Description takes letters and the full stop only: the digit \"1\" was not taken.",
             "The text pasted is too long: Description takes at most 10 characters, and 11 were pasted. "
             "Nothing was pasted.",
             "Description takes letters and the full stop only: the text pasted holds the digit \"1\". "
             "Nothing was pasted.",
             ""},
        };
    }

    // Text dragged from another program onto the middle of a box and dropped.
    static void drop(QWidget *target, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPointF at = QRectF(target->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    }
    static void undo() { x11Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier, "\x1a"); }

    ui::ScriptedMessages messages;
    CheckedForm form;
    QLineEdit *line = nullptr, *date = nullptr, *txtElsewhere = nullptr;
    QPlainTextEdit *area = nullptr;
    QComboBox *list = nullptr;
    QTableWidget *grid = nullptr;
};

} // namespace

// Typed: what fits goes in as shown; the key past the length and a refused
// character are told and go nowhere, nothing before them cut or moved, and
// an undo and a redo (Ctrl+Y and Ctrl+Shift+Z alike) still work after them.
TEST_F(EveryKindOfBox, TypedTextIsKeptOrRefusedAloudAndUndoKeepsWorking)
{
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        QWidget *box = k.open();
        messages.clear();
        QTest::keyClicks(box, k.fits);
        EXPECT_EQ(k.shown(), k.fitsShown);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();

        box = k.open();
        QTest::keyClicks(box, k.full);
        QTest::keyClick(box, Qt::Key_End); // the run typed ends
        messages.clear();
        QTest::keyClicks(box, k.oneMore);
        EXPECT_EQ(k.shown(), k.fullShown);
        EXPECT_EQ(messages.texts(), QStringList{k.tooLongTyped});
        // The refusal left the box's history alone: an undo takes back what
        // was typed, a redo puts it back.
        undo();
        EXPECT_NE(k.shown(), k.fullShown);
        x11Key(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier, "\x19");
        EXPECT_EQ(k.shown(), k.fullShown);
        undo();
        EXPECT_NE(k.shown(), k.fullShown);
        x11Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a");
        EXPECT_EQ(k.shown(), k.fullShown);

        box = k.open();
        messages.clear();
        QTest::keyClicks(box, k.refused);
        EXPECT_EQ(k.shown(), k.keptTyped);
        EXPECT_EQ(messages.texts(), QStringList{k.refusedTyped});
    }
}

// Pasted, dropped from another program while the focus is in another box,
// or middle-clicked: the box it lands in judges it as a paste, whole; the
// box keeps what it held when it does not fit or holds a refused character.
TEST_F(EveryKindOfBox, TextPastedDroppedOrMiddleClickedIsJudgedByTheBoxItLandsIn)
{
    const std::vector<std::pair<const char *, std::function<void(const Kind &, const QString &)>>> ways{
        {"pasted",
         [this](const Kind &k, const QString &text) {
             QApplication::clipboard()->setText(text);
             x11Key(k.open(), Qt::Key_V, Qt::ControlModifier, "\x16");
         }},
        {"dropped",
         [this](const Kind &k, const QString &text) {
             k.open();
             // The grid's cell is edited only while it has the focus.
             if (k.name != std::string("grid cell")) {
                 txtElsewhere->setFocus();
                 QApplication::processEvents();
             }
             drop(k.dropTarget(), text);
         }},
        {"middle-clicked",
         [](const Kind &k, const QString &text) {
             k.open();
             middleClickText(k.dropTarget(), text);
         }},
    };
    for (const auto &[way, put] : ways) {
        for (const Kind &k : kinds()) {
            SCOPED_TRACE(std::string(way) + " into " + k.name);
            messages.clear();
            put(k, k.fits);
            EXPECT_EQ(k.shown(), k.fitsShown);
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
            messages.clear();
            put(k, k.full + k.oneMore);
            EXPECT_EQ(k.shown(), k.empty);
            EXPECT_EQ(messages.texts(), QStringList{k.tooLongPasted});
            messages.clear();
            put(k, k.refused);
            EXPECT_EQ(k.shown(), k.empty);
            EXPECT_EQ(messages.texts(), QStringList{k.refusedPasted});
        }
    }
}

// The masked date box takes typing over a selection (Ctrl+A), BackSpace and
// typing again, and a whole date pasted in any form its check takes, shown
// as its mask shows dates; its length counts the digits, not the slashes.
TEST_F(EveryKindOfBox, AMaskedDateBoxTakesTypingOverASelectionBackSpaceAndAWholeDatePasted)
{
    date->setText(QStringLiteral("14/12/2026"));
    date->setFocus();
    QApplication::processEvents();
    x11Key(date, Qt::Key_A, Qt::ControlModifier, "\x01");
    QTest::keyClicks(date, QStringLiteral("09122026"));
    EXPECT_EQ(date->text(), QStringLiteral("09/12/2026"));

    date->setText(QStringLiteral("14/12/2026"));
    QTest::keyClick(date, Qt::Key_End);
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_EQ(date->displayText(), QStringLiteral("14/12/20__"));
    QTest::keyClicks(date, QStringLiteral("24"));
    EXPECT_EQ(date->text(), QStringLiteral("14/12/2024"));
    // Typed with its slashes, as a date is written.
    date->clear();
    date->setCursorPosition(0);
    QTest::keyClicks(date, QStringLiteral("15/12/2026"));
    EXPECT_EQ(date->text(), QStringLiteral("15/12/2026"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();

    for (const QString &pasted :
         {QStringLiteral("15/12/2026"), QStringLiteral("15-12-2026"), QStringLiteral("15.12.2026"),
          QStringLiteral("15-Dec-2026"), QStringLiteral("15122026")}) {
        SCOPED_TRACE(pasted.toStdString());
        date->clear();
        date->setCursorPosition(0);
        QApplication::clipboard()->setText(pasted);
        x11Key(date, Qt::Key_V, Qt::ControlModifier, "\x16");
        EXPECT_EQ(date->text(), QStringLiteral("15/12/2026"));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        // Over the whole date selected, another one replaces it.
        x11Key(date, Qt::Key_A, Qt::ControlModifier, "\x01");
        QApplication::clipboard()->setText(QStringLiteral("01/01/2027"));
        x11Key(date, Qt::Key_V, Qt::ControlModifier, "\x16");
        EXPECT_EQ(date->text(), QStringLiteral("01/01/2027"));
        x11Key(date, Qt::Key_Z, Qt::ControlModifier, "\x1a");
        EXPECT_EQ(date->text(), QStringLiteral("15/12/2026"));
    }
    // Pasted into its year alone, four digits fit; a fifth does not.
    date->setCursorPosition(6);
    QApplication::clipboard()->setText(QStringLiteral("2025"));
    x11Key(date, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(date->text(), QStringLiteral("15/12/2025"));
    date->setCursorPosition(6);
    QApplication::clipboard()->setText(QStringLiteral("20251"));
    x11Key(date, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(date->text(), QStringLiteral("15/12/2025"));
    EXPECT_EQ(messages.texts(),
              QStringList{"The text pasted is too long: Fitness Date takes at most 8 characters, and 5 were "
                          "pasted beside the 4 it holds. Nothing was pasted."});
}
