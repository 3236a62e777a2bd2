#pragma once

#include "register/clsRegistration.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "Update Insurance Form": replaces the current insurance of a registered
// vehicle, keeping the replaced cover as history. Saved at once.
class frmInsuranceUpdate : public ui::Form
{
    Q_OBJECT
public:
    explicit frmInsuranceUpdate(QWidget *parent = nullptr);

    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QLineEdit *txtRegDt;
    QLineEdit *txtOName;
    QLineEdit *txtVhClass;
    QComboBox *cboInsuranceCmpny;
    QComboBox *cboInsuranceType;
    QLineEdit *txtInsuranceFrom;
    QLineEdit *txtInsuranceUpto;
    QLineEdit *txtCovernoteNo;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

    // The vehicle the screen holds (10 characters), empty before a look-up.
    const QString &registrationNo() const { return m_regnNo; }

protected:
    void keyPress(int &keyAscii) override;

private:
    bool vehicleValidate();
    void fromDateValidate();
    bool coverNoteValidate();
    // Another company chosen: its cover note is another policy's.
    void companyChosen();
    // The code part of a list item ("NI: NATIONAL ..." gives "NI").
    static QString itemCode(const QComboBox *list);
    // The save's checks in order; the failure's message, or "" when the dates hold.
    bool datesHold();
    void saveClicked();

    clsRegistration m_registration;
    QString m_regnNo;
    // While code fills the boxes (a look-up, a save's clearing).
    bool m_filling = false;
    // The company the cover note box belongs to, and what code put there.
    int m_shownCompany = -1;
    ui::ShownValues m_coverNote;
};
