#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

// "Start The Day Begin Process": records today as the office's working day
// with the holidays since the last one, and opens or closes the fee and tax
// counters. The rows are shared by every workstation of the office.
class frmDayBegin : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDayBegin(QWidget *parent = nullptr);

    QLineEdit *txtLastWorkingDate;
    QLineEdit *txtDayBeginDate;
    QLineEdit *txtHolidays;
    QPushButton *cmdSave;
    QPushButton *cmdStartFeeCounter;
    QPushButton *cmdStartTaxCounter;
    QPushButton *cmdExit;

private:
    void Form_Load();
    void cmdSave_Click();
    // One counter: its row, its flag, its button and its name in the questions.
    void switchCounter(qint64 paramCd, bool &open, QPushButton *button, const QString &name);

    bool m_feeCounterOpen = false;
    bool m_taxCounterOpen = false;
};
