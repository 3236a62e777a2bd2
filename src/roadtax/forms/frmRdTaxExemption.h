#pragma once

#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// "Tax Exemption": records that a registered vehicle pays no road tax from a
// date (optionally up to a date) on an authority's permission. A vehicle has
// at most one open exemption, and a life-time or one-time tax payer none.
class frmRdTaxExemption : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRdTaxExemption(QWidget *parent = nullptr);

    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QGroupBox *frameDetails;
    QLineEdit *txtDateFm;
    QLineEdit *txtDateTo;
    QLineEdit *txtAutho;
    QLineEdit *txtPerDate;
    QLineEdit *txtPerNo;
    QLineEdit *txtPurpose;
    QLineEdit *txtDateExemp;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

    const QString &regnNo() const { return mstrRegnNo; }

private:
    bool txtRegNo_Validate();
    bool txtDateFm_Validate();
    bool txtDateTo_Validate();
    bool txtPerDate_Validate();
    void cmdSave_Click();
    void enableDetails(bool enabled);
    void clearScreen();

    QString mstrRegnNo;
    // The vehicle's tax as its look-up read it (tax::ledger::taxState),
    // handed to the writer, which refuses it once the tax has changed.
    QString m_taxState;
    ClsTaxSlab mclsTaxSlab;
};
