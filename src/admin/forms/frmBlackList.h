#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Black Listed Vehicles": the open complaints of one registration number,
// new complaints and the action that closes a complaint.
class frmBlackList : public ui::Form
{
    Q_OBJECT
public:
    explicit frmBlackList(QWidget *parent = nullptr);

    QLineEdit *txtSearchRegNo;
    QLineEdit *txtSearchRegSr;
    QTreeWidget *lstBlackListVch;
    QPushButton *cmdAddComplain;
    QGroupBox *frameComplain;
    QLineEdit *txtRegNo;
    QLineEdit *txtRegSr;
    QLineEdit *txtChasisNo;
    QComboBox *cboComplainType;
    QLineEdit *txtComplain;
    QLineEdit *txtComplainDt;
    QGroupBox *frameAction;
    QLineEdit *txtActionTaken;
    QLineEdit *txtActionDt;
    QPushButton *cmdUpdate;
    QPushButton *cmdCancel;
    QPushButton *cmdExit;

    void clearFields();
    void showComplaints(const QString &regnNo);
    // The registration number of a series and a number: series in 6, number in 4 digits.
    static QString regnNumber(const QString &series, const QString &number);

protected:
    void keyPress(int &keyAscii) override;

private:
    bool searchValidate();
    bool regSrValidate();
    void addComplainClicked();
    void itemClicked(QTreeWidgetItem *item);
    void cancelClicked();
    void updateClicked();
    void browse();
    // What the open panel holds, as the question before it is lost names it.
    QString panelName() const;
    // Makes the row of the complaint shown the list's current one again
    // (none while a new complaint is typed), quietly.
    void reselectShownComplaint();

    QString m_searchKey;
    int m_searchKeys = 0;
    // The complaint whose action is being entered (its row's columns), and its name.
    QString m_shownComplaint;
    QString m_shownComplaintName;
};
