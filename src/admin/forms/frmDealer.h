#pragma once

#include "admin/clsMaster.h"
#include "platform/ui/Form.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Dealer Detail": adds a dealer under the next code or changes a dealer's details.
class frmDealer : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDealer(QWidget *parent = nullptr);

    QRadioButton *optNew;
    QRadioButton *optModify;
    QLineEdit *txtDealerCD;
    QComboBox *cmbDealer;
    QLineEdit *txtDealerRegno;
    QLineEdit *txtDealerName;
    QLineEdit *txtDealerAdd1;
    QLineEdit *txtDealerAdd2;
    QLineEdit *txtValidto;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

    void clearFields();
    void nextDealerCode();
    void fillDealerList();

protected:
    void keyPress(int &keyAscii) override;

private:
    void newMode();
    void modifyMode();
    bool dealerValidate();
    void saveClicked();
    int chosenCode() const;
    // What the boxes hold, as the question before they are emptied names it.
    QString shownDealer() const;

    clsMaster m_master;
    int m_nextCode = 1;
    // The option of the mode the boxes were filled in.
    QAbstractButton *m_mode = nullptr;
};
