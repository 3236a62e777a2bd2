#pragma once

#include "register/clsRegistration.h"

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

// "Reset Running Receipt No": moves the running number of the cashier's
// current receipt book forward by one; the number skipped is recorded as a
// cancelled receipt.
class frmResetRcpt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmResetRcpt(QWidget *parent = nullptr);

    QLineEdit *txtBookNo;
    QLineEdit *txtStartNo;
    QLineEdit *txtEndNo;
    QLineEdit *txtCurrNo;
    QPushButton *cmdSkip;
    QLineEdit *txtResetNo;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    void showBook();
    void skipClicked();
    void saveClicked();

    clsRegistration objReg;
    // The book's owner as stored (the cashier or "-All-"): the book's key.
    QString m_bookUser;
};
