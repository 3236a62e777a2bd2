/*
 * Gathers the joint owners of a vehicle one at a time and passes them to the registration entry
 * screen. The constructor builds the boxes and ties the two buttons to their handlers;
 * cmdAddOwner_Click moves the typed values into five parallel lists, and cmdBack_Click hands those
 * lists with the running count to m_owner. One index names the same owner in all five lists, so
 * they have to grow together.
 */
#include "regentry/forms/frmMultOwner.h"
#include "platform/ui/Controls.h"

#include "common/forms/KeyFilters.h"
#include "regentry/forms/frmOwnDet.h"

#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Multiple Owner Details");

using ui::lineBox;

} // namespace

frmMultOwner::frmMultOwner(frmOwnDet *owner, QWidget *parent) : ui::Form(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("frmMultOwner"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto *outer = new QVBoxLayout(this);
    lblVehNo = new QLabel(kCaption, this);
    lblVehNo->setObjectName(QStringLiteral("lblVehNo"));
    outer->addWidget(lblVehNo);
    fmOwnDet = new QGroupBox(QStringLiteral("Owner Details for the "), this);
    fmOwnDet->setObjectName(QStringLiteral("fmOwnDet"));
    auto *fields = new QFormLayout(fmOwnDet);
    txtOwnerName = lineBox(fmOwnDet, "txtOwnerName", 35);
    txtOwAdd1 = lineBox(fmOwnDet, "txtOwAdd1", 30);
    txtOwAdd2 = lineBox(fmOwnDet, "txtOwAdd2", 30);
    txtOwCity = lineBox(fmOwnDet, "txtOwCity", 30);
    txtOwPincode = lineBox(fmOwnDet, "txtOwPincode", 6);
    fields->addRow(QStringLiteral("Owner's Name:"), txtOwnerName);
    fields->addRow(QStringLiteral("Address Line 1:"), txtOwAdd1);
    fields->addRow(QStringLiteral("Address Line 2:"), txtOwAdd2);
    fields->addRow(QStringLiteral("City:"), txtOwCity);
    fields->addRow(QStringLiteral("PinCode:"), txtOwPincode);
    cmdAddOwner = new QPushButton(QStringLiteral("Click to add above entered owner."), fmOwnDet);
    cmdAddOwner->setObjectName(QStringLiteral("cmdAddOwner"));
    fields->addRow(cmdAddOwner);
    outer->addWidget(fmOwnDet);
    cmdBack = new QPushButton(QStringLiteral("Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setDefault(true);
    outer->addWidget(cmdBack);

    setKeyFilter(txtOwAdd1, [](int &key) { Main::keyText(key); });
    setKeyFilter(txtOwAdd2, [](int &key) { Main::keyText(key); });
    setKeyFilter(txtOwPincode, [](int &key) { Main::keyNumeric(key, false); });
    // An empty first address line is refused with a message. The second line has no such check,
    // which agrees with cmdAddOwner_Click, where it is the one box that may stay empty.
    setValidateHandler(txtOwAdd1, [this] {
        if (!txtOwAdd1->text().isEmpty())
            return true;
        ui::information(QStringLiteral("Cannot leave first address line blank"));
        return false;
    });
    onClick(cmdAddOwner, [this] { cmdAddOwner_Click(); });
    onClick(cmdBack, [this] { cmdBack_Click(); });

    intOwners = 1;
    showOwnerNumber();
}

void frmMultOwner::keyPress(int &keyAscii)
{
    // The key is passed by reference, so writing the converted code back is what changes it for
    // the caller.
    keyAscii = Main::enterToTab(keyAscii);
}

void frmMultOwner::showOwnerNumber()
{
    fmOwnDet->setTitle(QStringLiteral("Owner Details for the Owner No.") + QString::number(intOwners));
}

// Refuses the entry before anything changes, so a missing value neither raises the count nor
// leaves the lists uneven.
void frmMultOwner::cmdAddOwner_Click()
{
    if (txtOwnerName->text().isEmpty() || txtOwAdd1->text().isEmpty() || txtOwCity->text().isEmpty() ||
        txtOwPincode->text().isEmpty()) {
        ui::information(QStringLiteral("Please enter the owner details."));
        return;
    }
    // The count rises first because it is also the index to fill: from 1 it becomes 2, the first
    // joint owner's place.
    ++intOwners;
    const QList<std::pair<QStringList *, QLineEdit *>> columns{{&arrNames, txtOwnerName},
                                                               {&arrAdd1, txtOwAdd1},
                                                               {&arrAdd2, txtOwAdd2},
                                                               {&arrCity, txtOwCity},
                                                               {&arrPin, txtOwPincode}};
    for (const auto &[list, box] : columns) {
        // Pads each list with blanks until the index exists. For the first joint owner an empty
        // list gets three blanks (0, 1 and 2) and place 2 is then overwritten; the next owner
        // needs one more.
        while (list->size() <= intOwners)
            list->append(QString());
        (*list)[intOwners] = box->text();
    }
    showOwnerNumber();
    for (const auto &[list, box] : columns)
        box->clear();
}

// Hands over the whole lists each time, not just the latest owner, as nothing in this class
// empties them. With a null m_owner the button does nothing.
void frmMultOwner::cmdBack_Click()
{
    // The dialog stays open: the clerk may add further owners.
    if (m_owner)
        m_owner->getMultipleOwners(arrNames, arrAdd1, arrAdd2, arrCity, arrPin, intOwners);
}
