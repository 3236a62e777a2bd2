#pragma once

#include "fitness/clsFitness.h"

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Fitness Cancellation": cancels a new vehicle's inspection (a pending
// transport fitness test or a non-transport inspection), found by its chassis
// number, on an office order.
class frmFitCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFitCancel(QWidget *parent = nullptr);

    QLineEdit *txtChasisNo;
    QLineEdit *txtRegNo;
    QLineEdit *txtPreFitValidDt;
    QLineEdit *txtCancelAuth;
    QLineEdit *txtRefNo;
    QLineEdit *txtRefDt;
    QLineEdit *txtCancelDt;
    QLineEdit *txtReason;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    QLineEdit *addField(const char *name, const QString &label, int maxLength);
    bool chassisValidate();
    bool showInspection(const db::Recordset &row, const QString &validityColumn, const QString &numberColumn);
    void saveClicked();
    void startAgain();

    clsFitness m_fitness;
    int m_vhClass = 0;
};
