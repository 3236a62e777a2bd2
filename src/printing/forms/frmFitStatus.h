#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Fitness Status": lists the inspections of new vehicles (non-transport
// inspections and transport fitness tests waiting for approval) by chassis
// or engine number, by a date range, or both, in a preview of the fitness
// status report, which can be printed from there. It only reads.
class frmFitStatus : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFitStatus(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QComboBox *CmbTYpe;
    QLineEdit *TxtChassisEnginNo;
    QLineEdit *mskFromDate;
    QLineEdit *mskTodate;
    QPushButton *cmdOK;
    QPushButton *cmdExit;

private:
    // The date boxes' check on leaving: ddmmyyyy becomes dd/mm/yyyy, another
    // date is rewritten dd/mm/yyyy, a text that is no date is refused.
    bool dateBoxValidate(QLineEdit *box, bool keepFocus);
    void cmdOK_Click();
};
