#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the software owner's name, state and country, then leads to the
// connection settings. Nothing of it is stored, and nothing opens it.
class frmOwnerInfo : public ui::Form
{
    Q_OBJECT
public:
    explicit frmOwnerInfo(QWidget *parent = nullptr);

    QLabel *lblExplain;
    QLineEdit *txtOwner, *txtState, *txtCountry;
    QPushButton *cmdOK, *cmdCancel;

protected:
    void keyPress(int &keyAscii) override;

private:
    void submit();
};
