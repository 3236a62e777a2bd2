#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Date Wise Report Status": for a period typed by the operator, how many
// vehicles each user decided in the approval queue, new registrations or
// fitness tests. It only reads; Exit (or Esc) closes it.
class frmDateWiseReportShow : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDateWiseReportShow(QWidget *parent = nullptr);

    QLabel *Label2;
    QLineEdit *mskStDt;
    QLabel *Label3;
    QLineEdit *mskEndDt;
    QPushButton *Command1;
    QPushButton *Command2;
    QGroupBox *Frame1;
    QTreeWidget *lvwShowReport;
    QPushButton *cmdExit;

private:
    bool dateValidate(QLineEdit *box);
    void showReport(int purposeCode);
};
