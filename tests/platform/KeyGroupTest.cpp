#include "ScreenTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen that looks a vehicle up by its series and number (the number
// 0000 is no vehicle), takes an amount for it, and saves it (Save checks
// the box left, Print checks nothing); a receipt box, loaded by code, has no
// look-up of its own.
class VehicleForm : public ui::Form
{
public:
    VehicleForm()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w :
             std::initializer_list<QWidget *>{txtSeries, txtNumber, txtAmount, txtReceipt, cmdSave, cmdPrint})
            layout->addWidget(w);
        vehicle = addKeyGroup(
            {txtSeries, txtNumber}, [this] { return txtSeries->text() + txtNumber->text(); }, txtNumber);
        setValidateHandler(txtNumber, keyLookUp(vehicle, [this] {
                               lookedUp << txtSeries->text() + txtNumber->text();
                               if (txtNumber->text() != QLatin1String("0000"))
                                   return true;
                               ui::information("No such vehicle.");
                               return false;
                           }));
        receipt = addKeyGroup({txtReceipt}, [this] { return "receipt " + txtReceipt->text(); });
        ui::setCausesValidation(cmdPrint, false);
        for (QPushButton *button : {cmdSave, cmdPrint})
            onClick(button, [this, button] {
                if (actsOnShownKeys())
                    saved << button->text() + " " + loadedKey(vehicle);
            });
    }
    QLineEdit *txtSeries = new QLineEdit(this);
    QLineEdit *txtNumber = new QLineEdit(this);
    QLineEdit *txtAmount = new QLineEdit(this);
    QLineEdit *txtReceipt = new QLineEdit(this);
    QPushButton *cmdSave = new QPushButton("&Save", this);
    QPushButton *cmdPrint = new QPushButton("&Print", this);
    int vehicle = 0;
    int receipt = 0;
    QStringList lookedUp;
    QStringList saved;
};

void typeAndLeave(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void typeOnly(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The screen holding KA01MC2101 with an amount typed for it, the receipt
// box showing the receipt loaded with it.
void lookUpFirst(VehicleForm &form)
{
    ASSERT_TRUE(showActive(&form));
    typeAndLeave(form.txtSeries, "KA01MC");
    typeAndLeave(form.txtNumber, "2101");
    typeAndLeave(form.txtAmount, "700");
    form.txtReceipt->setText("R1");
    form.keyLoaded(form.receipt);
    form.lookedUp.clear();
}

} // namespace

// The boxes changed and not left, a press of Save (by click or by its key)
// or of Print (which checks nothing) never acts on the vehicle the screen
// held: the vehicle the boxes show is looked up first (asked where the
// look-up runs by code, what he agrees to lose is emptied) and the press
// does nothing more; the next press acts on the vehicle looked up. The
// series alone changed names another vehicle too.
TEST(KeyGroups, APressActsOnlyOnTheVehicleItsBoxesShow)
{
    struct Way
    {
        const char *name;
        std::function<void(VehicleForm &)> press;
    };
    const std::vector<Way> ways{
        {"a click on Save", [](VehicleForm &form) { QTest::mouseClick(form.cmdSave, Qt::LeftButton); }},
        {"Save's key",
         [](VehicleForm &) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
             QTest::qWait(200); // the button's animated click
         }},
        {"a click on Print", [](VehicleForm &form) { QTest::mouseClick(form.cmdPrint, Qt::LeftButton); }},
    };
    for (const Way &way : ways) {
        for (const bool seriesOnly : {false, true}) {
            SCOPED_TRACE(std::string(way.name) +
                         (seriesOnly ? ", the series changed" : ", the number changed"));
            ui::ScriptedMessages messages;
            VehicleForm form;
            lookUpFirst(form);
            const QString shown = seriesOnly ? "KA01TX2101" : "KA01MC2102";
            if (seriesOnly)
                typeOnly(form.txtSeries, "KA01TX");
            else
                typeOnly(form.txtNumber, "2102");
            messages.answer(ui::Answer::Yes);
            way.press(form);
            EXPECT_EQ(form.saved, QStringList{});
            EXPECT_EQ(form.lookedUp, QStringList{shown});
            EXPECT_EQ(form.loadedKey(form.vehicle), shown);
            const QString question =
                "The values typed for KA01MC2101 are not saved. Look up " + shown + " instead and lose them?";
            EXPECT_EQ(form.txtAmount->text(), messages.texts().contains(question) ? "" : "700");
            QCoreApplication::processEvents(); // what is told once the press is over
            EXPECT_TRUE(messages.texts().contains("Nothing was done yet: " + shown +
                                                  " was looked up first. See what the screen shows now, "
                                                  "then press the button again."))
                << messages.texts().join('|').toStdString();
            way.press(form);
            EXPECT_EQ(form.saved.size(), 1);
            EXPECT_TRUE(form.saved.value(0).endsWith(" " + shown)) << form.saved.join('|').toStdString();
        }
    }
}

// Asked whether to lose what was typed, No keeps the vehicle: the boxes name
// it again and nothing is done; a vehicle that is not found keeps the focus
// in its number box and nothing is done either.
TEST(KeyGroups, NoKeepsTheVehicleAndAVehicleNotFoundIsNotActedOn)
{
    ui::ScriptedMessages messages;
    VehicleForm form;
    lookUpFirst(form);
    typeOnly(form.txtSeries, "KA01TX");
    messages.answer(ui::Answer::No);
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(form.saved, QStringList{});
    EXPECT_EQ(form.lookedUp, QStringList{});
    EXPECT_EQ(form.txtSeries->text() + form.txtNumber->text(), "KA01MC2101");
    EXPECT_EQ(form.txtAmount->text(), "700");
    EXPECT_EQ(messages.texts(),
              QStringList{"The values typed for KA01MC2101 are not saved. Look up KA01TX2101 "
                          "instead and lose them?"});

    messages.clear();
    typeOnly(form.txtNumber, "0000");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(form.saved, QStringList{});
    EXPECT_EQ(messages.lastText(), "No such vehicle.");
    EXPECT_EQ(QApplication::focusWidget(), form.txtNumber);
    // A refused look-up may have emptied the screen: nothing stays loaded,
    // so the number typed back is looked up again, and the press that ran
    // that look-up says why it did nothing.
    EXPECT_EQ(form.loadedKey(form.vehicle), "");
    messages.clear();
    typeOnly(form.txtNumber, "2101");
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(form.lookedUp, (QStringList{"KA01MC0000", "KA01MC2101"}));
    EXPECT_EQ(form.saved, QStringList{});
    EXPECT_EQ(messages.texts(),
              QStringList{"Nothing was done yet: KA01MC2101 was looked up first. See what the "
                          "screen shows now, then press the button again."});
}

// A group without a look-up refuses aloud, naming both keys; boxes the user
// cannot change (disabled) are not compared.
TEST(KeyGroups, AGroupWithoutALookUpRefusesNamingBothKeys)
{
    ui::ScriptedMessages messages;
    VehicleForm form;
    lookUpFirst(form);
    typeOnly(form.txtReceipt, "R2");
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(form.saved, QStringList{});
    EXPECT_EQ(messages.texts(),
              QStringList{"The boxes show receipt R2, but the screen holds receipt R1: nothing "
                          "was done. Look receipt R2 up first, or type receipt R1 again."});
    EXPECT_EQ(QApplication::focusWidget(), form.txtReceipt);
    form.txtReceipt->setEnabled(false);
    QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(form.saved, QStringList{"&Print KA01MC2101"});
}

// The key boxes left as they are (clicked into and left by Tab, by a click
// elsewhere, or by a button's click or key), nothing is looked up again and
// every value typed stays; the press saves the vehicle with them.
TEST(KeyGroups, KeyBoxesLeftUnchangedKeepTheRecordAndWhatWasTyped)
{
    struct Way
    {
        const char *name;
        std::function<void(VehicleForm &)> leave;
        bool saves;
    };
    const std::vector<Way> ways{
        {"Tab out of the number box",
         [](VehicleForm &form) {
             QTest::mouseClick(form.txtNumber, Qt::LeftButton);
             QTest::keyClick(form.txtNumber, Qt::Key_Tab);
         },
         false},
        {"a click from the series into the amount",
         [](VehicleForm &form) {
             QTest::mouseClick(form.txtSeries, Qt::LeftButton);
             QTest::mouseClick(form.txtAmount, Qt::LeftButton);
         },
         false},
        {"a click on Save from the number box",
         [](VehicleForm &form) {
             QTest::mouseClick(form.txtNumber, Qt::LeftButton);
             QTest::mouseClick(form.cmdSave, Qt::LeftButton);
         },
         true},
        {"Save's key in the number box",
         [](VehicleForm &form) {
             QTest::mouseClick(form.txtNumber, Qt::LeftButton);
             QTest::keyClick(form.txtNumber, Qt::Key_S, Qt::AltModifier);
             QTest::qWait(200); // the button's animated click
         },
         true},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ui::ScriptedMessages messages;
        VehicleForm form;
        lookUpFirst(form);
        way.leave(form);
        EXPECT_EQ(form.lookedUp, QStringList{});
        EXPECT_EQ(form.txtAmount->text(), "700");
        EXPECT_EQ(form.saved, way.saves ? QStringList{"&Save KA01MC2101"} : QStringList{});
        EXPECT_EQ(messages.texts(), QStringList{});
    }
}

// Leaving a number box that names another vehicle asks before what was typed
// is lost, whichever way it is left: No names the vehicle held in the boxes
// again and keeps the amount, Yes looks the other up. A box the focus stayed
// in while a button's key was pressed is checked when it is left later.
TEST(KeyGroups, ALookUpAsksBeforeTypedValuesAreLostAndRunsWhereverTheBoxIsLeft)
{
    ui::ScriptedMessages messages;
    VehicleForm form;
    lookUpFirst(form);
    const QString question =
        "The values typed for KA01MC2101 are not saved. Look up KA01MC2102 instead and lose them?";
    messages.answer(ui::Answer::No);
    typeAndLeave(form.txtNumber, "2102");
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(form.txtSeries->text() + form.txtNumber->text(), "KA01MC2101");
    EXPECT_EQ(form.txtAmount->text(), "700");
    EXPECT_EQ(form.lookedUp, QStringList{});

    // Save's key pressed in the number box saves and leaves the focus there.
    QTest::mouseClick(form.txtNumber, Qt::LeftButton);
    QTest::keyClick(form.txtNumber, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(form.saved, QStringList{"&Save KA01MC2101"});
    ASSERT_EQ(QApplication::focusWidget(), form.txtNumber);
    messages.clear();
    messages.answer(ui::Answer::Yes);
    form.txtNumber->selectAll();
    QTest::keyClicks(form.txtNumber, "2102");
    QTest::keyClick(form.txtNumber, Qt::Key_Tab);
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(form.lookedUp, QStringList{"KA01MC2102"});
    EXPECT_EQ(form.loadedKey(form.vehicle), "KA01MC2102");
    EXPECT_EQ(form.txtAmount->text(), "");
}

namespace {

// A screen whose look-up opens the box it fills next (closed until then) or
// puts the focus there itself; the box after it refuses to be left empty.
class OpeningForm : public ui::Form
{
public:
    explicit OpeningForm(bool focusesItself)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{txtNumber, txtEnd, txtPermission})
            layout->addWidget(w);
        txtEnd->setEnabled(false);
        const int group = addKeyGroup(
            {txtNumber}, [this] { return txtNumber->text(); }, txtNumber);
        setValidateHandler(txtNumber, keyLookUp(group, [this, focusesItself] {
                               txtEnd->setEnabled(true);
                               if (focusesItself)
                                   txtEnd->setFocus();
                               return true;
                           }));
        setValidateHandler(txtPermission, [this] {
            if (!txtPermission->text().isEmpty())
                return true;
            ui::information("Blank entry not allowed");
            return false;
        });
    }
    QLineEdit *txtNumber = new QLineEdit(this);
    QLineEdit *txtEnd = new QLineEdit(this);
    QLineEdit *txtPermission = new QLineEdit(this);
};

} // namespace

// The Tab (or Enter made a Tab) that runs a look-up ends in the box the
// look-up opened or put the focus in; no box beyond it is left, so none is
// checked before anything was typed into it.
TEST(KeyGroups, TheTabThatRunsALookUpStopsInTheBoxItOpened)
{
    for (const bool focusesItself : {false, true}) {
        for (const bool byCode : {false, true}) {
            SCOPED_TRACE(
                std::string(focusesItself ? "the look-up moves the focus" : "the look-up opens the box") +
                (byCode ? ", Enter" : ", Tab"));
            ui::ScriptedMessages messages;
            OpeningForm form(focusesItself);
            ASSERT_TRUE(showActive(&form));
            form.txtNumber->setFocus();
            QTest::keyClicks(form.txtNumber, "2001");
            if (byCode)
                form.focusNext();
            else
                QTest::keyClick(form.txtNumber, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), form.txtEnd);
            QTest::keyClicks(form.txtEnd, "20-Dec-2026");
            QTest::keyClick(form.txtEnd, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), form.txtPermission);
            EXPECT_EQ(messages.texts(), QStringList{});
        }
    }
}

namespace {

// Chooses an entry of a list as a user does: the list opened by a click, the
// entry taken with Enter.
void choose(QComboBox *list, int index)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    view->setCurrentIndex(view->model()->index(index, list->modelColumn(), view->rootIndex()));
    QTest::keyClick(view, Qt::Key_Return);
}

// A receipt's transactions (a list standing for what the screen shows), the
// stored reason of the one shown and an amount typed for it.
class TransactionForm : public ui::Form
{
public:
    TransactionForm()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{cboTransaction, cboReason, txtAmount})
            layout->addWidget(w);
        cboTransaction->addItems({"DUPLICATE RC", "DUPLICATE TAX CARD"});
        cboReason->addItems({"LOST", "TORN"});
        cboTransaction->setCurrentIndex(-1);
        connect(cboTransaction, &QComboBox::currentIndexChanged, this, [this] {
            if (cboTransaction->currentIndex() >= 0 && mayShowAnotherItem(cboTransaction, shown))
                loaded << cboTransaction->currentText();
        });
    }
    // What code shows for a transaction: its stored reason.
    void show(int transaction)
    {
        cboTransaction->setCurrentIndex(transaction);
        cboReason->setCurrentIndex(1);
    }
    QComboBox *cboTransaction = new QComboBox(this);
    QComboBox *cboReason = new QComboBox(this);
    QLineEdit *txtAmount = new QLineEdit(this);
    int shown = -1;
    QStringList loaded;
};

} // namespace

// The entry shown chosen again is no typed work; another transaction chosen
// asks first, and every order of No and Yes leaves the list whole, showing
// the transaction the screen holds.
TEST(TypedWork, TheEntryShownChosenAgainIsNoTypedWorkAndTheListSurvivesNoThenYes)
{
    ui::ScriptedMessages messages;
    TransactionForm form;
    ASSERT_TRUE(showActive(&form));
    form.show(0);
    form.loaded.clear();
    choose(form.cboReason, 1);
    EXPECT_FALSE(form.hasTypedEdits());
    choose(form.cboReason, 0);
    EXPECT_TRUE(form.hasTypedEdits());
    choose(form.cboReason, 1);
    EXPECT_FALSE(form.hasTypedEdits());
    choose(form.cboTransaction, 0);
    EXPECT_FALSE(form.hasTypedEdits());

    typeAndLeave(form.txtAmount, "700");
    const QString question = "The values typed for DUPLICATE RC are not saved. Look up DUPLICATE TAX CARD "
                             "instead and lose them?";
    messages.answer(ui::Answer::No);
    choose(form.cboTransaction, 1);
    EXPECT_EQ(form.cboTransaction->currentText(), "DUPLICATE RC");
    EXPECT_EQ(form.txtAmount->text(), "700");
    messages.answer(ui::Answer::Yes);
    choose(form.cboTransaction, 1);
    EXPECT_EQ(messages.texts(), (QStringList{question, question}));
    EXPECT_EQ(form.loaded, QStringList{"DUPLICATE TAX CARD"});
    EXPECT_EQ(form.cboTransaction->count(), 2);
    EXPECT_EQ(form.cboTransaction->currentText(), "DUPLICATE TAX CARD");
    EXPECT_EQ(form.txtAmount->text(), "");
    EXPECT_FALSE(form.hasTypedEdits());
}
