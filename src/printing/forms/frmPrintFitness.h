#pragma once

#include "printing/forms/PrintPrompt.h"

// "Print Fitness Certificate": prints the fitness certificate of the fee
// receipt typed (or of a duplicate-certificate fee receipt).
class frmPrintFitness : public PrintPrompt
{
    Q_OBJECT
public:
    explicit frmPrintFitness(QWidget *parent = nullptr);

    QLineEdit *txtRcptNo;

protected:
    void cmdPrint_Click() override;
};
