#include "ScreenTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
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
    EXPECT_EQ(form.loadedKey(form.vehicle), "KA01MC2101");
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
