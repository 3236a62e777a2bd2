#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmOwnDet;

// Collects the further owners of a jointly owned vehicle and hands them to
// the registration entry screen. The registered owner entered on the screen
// counts as owner 1; the joint owners take the places from 2 on, so places 0
// and 1 of the lists stay empty.
class frmMultOwner : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMultOwner(frmOwnDet *owner, QWidget *parent = nullptr);

    QLabel *lblVehNo = nullptr;
    QGroupBox *fmOwnDet = nullptr;
    QLineEdit *txtOwnerName = nullptr;
    QLineEdit *txtOwAdd1 = nullptr;
    QLineEdit *txtOwAdd2 = nullptr;
    QLineEdit *txtOwCity = nullptr;
    QLineEdit *txtOwPincode = nullptr;
    QPushButton *cmdAddOwner = nullptr;
    QPushButton *cmdBack = nullptr;

    // The owners gathered so far, indexed from 0 to intOwners.
    QStringList arrNames, arrAdd1, arrAdd2, arrCity, arrPin;
    int intOwners = 1;

    void cmdAddOwner_Click();
    void cmdBack_Click();

protected:
    void keyPress(int &keyAscii) override;

private:
    void showOwnerNumber();

    frmOwnDet *m_owner;
};
