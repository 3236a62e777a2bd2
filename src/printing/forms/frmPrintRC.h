#pragma once

#include "printing/CertificateItems.h"

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The certificate print screen: for a fee receipt (or a registration
// number) it lists what the receipt's approved transactions entitle the
// vehicle to print, and prints the chosen item: the registration
// certificate, the provisional certificate, the particulars, Form-24, the
// duplicate tax card or an endorsement slip. Opened from the menu and after
// an approval, with the approved receipt already in the box.
class frmPrintRC : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPrintRC(QWidget *parent = nullptr);

    QLabel *lblHeading;
    QGroupBox *Frame1;
    QLabel *lblVehRcp;
    QLineEdit *txtRegNo;
    QLabel *Label1;
    QComboBox *cboTransaction;
    QLineEdit *txtNo;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // The receipt's items by the plainer rule of Print::listReceiptItems; the
    // screen itself builds its list with listPrintItems when the receipt box
    // is left.
    void listReceiptItems(const QString &receipt);

    // The endorsement printed on the slips of the chosen item.
    const QString &slipText() const { return strSlipText; }

private:
    void listPrintItems(const QString &number);
    void showItems(const Print::PrintItems &list);
    void clearSlipText() { strSlipText.clear(); }
    void cboTransaction_Click();
    bool txtNo_Validate();
    void cmdPrint_Click();
    void clearScreen();

    QString strSlipText;
    QString strAuthority;
    // The tax receipt of the list's duplicate tax card item.
    QString m_taxCardReceipt;
};
