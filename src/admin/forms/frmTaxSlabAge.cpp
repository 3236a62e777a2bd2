// The tax slab editor: the age bands of the slab in hand, and the layout
// procedures of a screen that shows only the criteria a class uses.
#include "admin/SlabText.h"
#include "admin/forms/frmTaxSlab.h"
#include "common/forms/KeyFilters.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ui::named;

} // namespace

// Hands the position to slab::UnitValue with 0 as the second argument, the same call taxOnChosen
// makes for its unit label.
QString frmTaxSlab::UnitValueOld(int intAtPosition)
{
    return slab::UnitValue(intAtPosition, 0);
}

// Makes the widgets only; connectAgeTab uses these pointers and so must run afterwards. The page
// joins Frame1 and SSTab1 at the same turn as the other pages must, because tabSwitched enables
// Frame1[i] by the index of the open tab.
void frmTaxSlab::buildAgeTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("Frame1(4)"));
    Frame1.append(page);
    auto *box = new QVBoxLayout(page);
    lviewAge = named(new QTreeWidget(page), "lviewAge");
    lviewAge->setRootIsDecorated(false);
    lviewAge->setHeaderLabels({QStringLiteral("Age From"), QStringLiteral("Age To"),
                               QStringLiteral("Percent / Flat"), QStringLiteral("Rate")});
    box->addWidget(lviewAge);

    auto *frame = named(new QGroupBox(page), "FrameAge");
    FrameAge = frame;
    auto *grid = new QGridLayout(frame);
    txtVchAgeFrom = named(new QLineEdit(frame), "txtVchAgeFrom");
    txtVchAgeFrom->setMaxLength(4);
    txtVchAgeFrom->setText(QStringLiteral("0"));
    // The lower age is not typed: addAgeClicked works it out from the last band, so that the bands
    // follow on.
    txtVchAgeFrom->setEnabled(false);
    txtVchAgeTo = named(new QLineEdit(frame), "txtVchAgeTo");
    txtVchAgeTo->setMaxLength(4);
    txtVchAgeTo->setText(QStringLiteral("99"));
    CboAgeAmtType = named(new QComboBox(frame), "CboAgeAmtType");
    CboAgeAmtType->addItems({QStringLiteral("% of Tax Calculated"), QStringLiteral("Flat Rate")});
    // No type is chosen at first; addAgeClicked chooses the first one when the index is still
    // below 0.
    CboAgeAmtType->setCurrentIndex(-1);
    txtAgeAmount = named(new QLineEdit(frame), "txtAgeAmount");
    txtAgeAmount->setMaxLength(6);
    txtAgeAmount->setText(QStringLiteral("0"));
    grid->addWidget(new QLabel(QStringLiteral("From:"), frame), 0, 0);
    grid->addWidget(txtVchAgeFrom, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To:"), frame), 0, 2);
    grid->addWidget(txtVchAgeTo, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Tax Type:"), frame), 1, 0);
    grid->addWidget(CboAgeAmtType, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tax Rate:"), frame), 1, 2);
    grid->addWidget(txtAgeAmount, 1, 3);
    // A hidden frame means that no band is being entered, which is what saveAgeClicked tests.
    frame->hide();
    box->addWidget(frame);

    auto *buttons = new QHBoxLayout;
    cmdAddAge = named(new QPushButton(page), "cmdAddAge");
    cmdAddAge->setText(QStringLiteral("Add New Age Slab"));
    cmdSaveAge = named(new QPushButton(page), "cmdSaveAge");
    cmdSaveAge->setText(QStringLiteral("Save Age Slab"));
    cmdDelAge = named(new QPushButton(page), "cmdDelAge");
    cmdDelAge->setText(QStringLiteral("Delete Rest Age Slabs"));
    buttons->addWidget(cmdAddAge);
    buttons->addWidget(cmdSaveAge);
    buttons->addWidget(cmdDelAge);
    buttons->addStretch();
    box->addLayout(buttons);
    SSTab1->addTab(page, QStringLiteral("A&ge Tax"));
}

void frmTaxSlab::connectAgeTab()
{
    for (QLineEdit *box : {txtVchAgeFrom, txtVchAgeTo, txtAgeAmount})
        setKeyFilter(box, [](int &key) { Main::keyNumeric(key, false); });
    // The boxes' names in what is said of them (their captions stand apart).
    for (const auto &[box, name] :
         {std::pair{txtVchAgeFrom, "Age From"}, {txtVchAgeTo, "Age To"}, {txtAgeAmount, "Age Tax Rate"}})
        box->setAccessibleName(QLatin1String(name));
    // The ages are compared as numbers, not as text, so 9 to 10 passes; equal ages, such as 5 to
    // 5, pass too.
    setValidateHandler(txtVchAgeTo, [this] {
        if (rt::val(txtVchAgeFrom->text()) <= rt::val(txtVchAgeTo->text()))
            return true;
        ui::information(QStringLiteral("Age upto should not be less than from age."));
        return false;
    });
    setValidateHandler(txtAgeAmount, [this] {
        if (rt::val(txtAgeAmount->text()) != 0)
            return true;
        ui::information(QStringLiteral("Tax Rate should be greater than zero."));
        return false;
    });
    onClick(cmdAddAge, [this] { addAgeClicked(); });
    onClick(cmdSaveAge, [this] { saveAgeClicked(); });
    // "Delete Rest Age Slabs" has no action: age bands are shown, never stored.
}

// Opens the frame for the band after the last one listed. The list itself is the only record of
// where the bands end.
void frmTaxSlab::addAgeClicked()
{
    FrameAge->show();
    const int rows = lviewAge->topLevelItemCount();
    // The first band begins at 0, a later one at the whole part of the last "Age To" plus one:
    // after a band 0 to 5 the next begins at 6.
    const QString from =
        rows == 0 ? QStringLiteral("0")
                  : QString::number(qint64(rt::val(lviewAge->topLevelItem(rows - 1)->text(1))) + 1);
    txtVchAgeFrom->setText(from);
    // A type chosen for an earlier band is kept for the next one.
    if (CboAgeAmtType->currentIndex() < 0)
        CboAgeAmtType->setCurrentIndex(0);
    txtVchAgeTo->setText(QStringLiteral("99"));
    txtAgeAmount->setText(QStringLiteral("0"));
    // The button stays hidden until saveAgeClicked shows it again, so a band in hand is not
    // overwritten by a second click.
    cmdAddAge->hide();
    txtVchAgeTo->setFocus();
}

void frmTaxSlab::saveAgeClicked()
{
    // isHidden() asks for the frame's own state; isVisible() would also be false while the page
    // around it is not on show.
    if (FrameAge->isHidden())
        return;
    if (CboAgeAmtType->currentIndex() < 0) {
        ui::information(QStringLiteral("Please Select Amount Type."));
        return;
    }
    if (rt::val(txtAgeAmount->text()) == 0) {
        ui::information(QStringLiteral("Please Enter Tax Rate."));
        return;
    }
    // The item adds itself to lviewAge, which then owns it. Only the first character of the type
    // is kept: "%" for "% of Tax Calculated", "F" for "Flat Rate".
    new QTreeWidgetItem(lviewAge, {txtVchAgeFrom->text(), txtVchAgeTo->text(),
                                   CboAgeAmtType->currentText().left(1), txtAgeAmount->text()});
    FrameAge->hide();
    cmdAddAge->show();
}

// A flag of "Y" or "y" shows the list with its label, any other text hides both. Hiding clears the
// current row but leaves the ticks as they are.
void frmTaxSlab::placeCriterionList(const QString &strFlag, QListWidget *list, QLabel *label)
{
    // The layout places what is shown; the positions follow the widgets' order.
    const bool shown = strFlag.toUpper() == QLatin1String("Y");
    list->setVisible(shown);
    label->setVisible(shown);
    if (!shown)
        list->setCurrentRow(-1);
}

// Besides showing the choice, this offers the criterion in CboTaxOn and CboUnitTax. Items are
// appended without a look at those already there, so call it once per criterion after the two
// combos are emptied; the order of calls is the order of their items.
void frmTaxSlab::placeRangeChoice(const QString &strFlag, QComboBox *choice, QLabel *label,
                                  const QString &strCaption)
{
    const bool shown = strFlag.toUpper() == QLatin1String("Y");
    choice->setVisible(shown);
    label->setVisible(shown);
    if (shown) {
        CboTaxOn->addItem(strCaption);
        CboUnitTax->addItem(strCaption);
    } else {
        // A hidden choice returns to its first item, which rangeChoiceChosen takes as "no range";
        // an empty one has no item to choose and gets -1.
        choice->setCurrentIndex(choice->count() > 0 ? 0 : -1);
    }
}
