#pragma once

#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Form.h"

#include <QDate>

class QGroupBox;
class QLineEdit;
class QPushButton;

// "Tax Exemption Clearance": closes a vehicle's open road tax exemption,
// setting its final end date and recording who cleared it on whose permission.
class frmTaxClearence : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxClearence(QWidget *parent = nullptr);

    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QGroupBox *frameExemption;
    QLineEdit *txtExempFrom;
    QLineEdit *txtExempTo;
    QLineEdit *txtAuthoBy;
    QLineEdit *txtPermDate;
    QLineEdit *txtPermNo;
    QLineEdit *txtExempDate;
    QLineEdit *txtReason;
    QGroupBox *frameClearance;
    QLineEdit *txtPermDate1;
    QLineEdit *txtClearedBy;
    QLineEdit *txtClearDate;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

private:
    bool txtRegNo_Validate();
    bool laterDate(QLineEdit *box, const QString &earlierMessage, bool plain);
    void cmdSave_Click();
    void enableClearance(bool enabled);
    void clearScreen();

    QString mstrRegnNo;
    ClsTaxSlab mclsTaxSlab;
};
