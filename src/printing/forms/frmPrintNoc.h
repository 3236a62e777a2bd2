#pragma once

#include "printing/forms/PrintPrompt.h"

// "Print NOC - Slip": prints two slips stating the no-objection certificate
// this office issued to the vehicle typed: its reference number, the office
// and state it was issued to, and its date. Reads the vehicle's NOC row only.
class frmPrintNoc : public PrintPrompt
{
    Q_OBJECT
public:
    explicit frmPrintNoc(QWidget *parent = nullptr);

    QLineEdit *txtRegNo;

protected:
    void cmdPrint_Click() override;
};
