#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// "Block Vehicle Number": withholds one registration number, or a range of
// one series, from allotment, and lists every blocked number.
class frmBlockVehNo : public ui::Form
{
    Q_OBJECT
public:
    explicit frmBlockVehNo(QWidget *parent = nullptr);

    QRadioButton *optBlockSeries;
    QRadioButton *optBlockVehNo;
    QComboBox *cboSeries;
    QLineEdit *txtAlpha1;
    QLineEdit *txtAlpha2;
    QLabel *lblNo;
    QLineEdit *txtNumber;
    QLabel *lblToNo;
    QLineEdit *txtToNo;
    QTreeWidget *lstBlockList;
    QPushButton *cmdBlock;
    QPushButton *cmdExit;

    void makeList();

protected:
    void keyPress(int &keyAscii) override;

private:
    void seriesMode(bool series);
    bool seriesValidate();
    // The series' letters from its master, in place of what the boxes held.
    void proposeLetters();
    bool numberValidate();
    bool toNumberValidate();
    void blockClicked();
    QString prefix() const;
    // The numbers the boxes show now: one, or the whole range in series mode.
    QStringList numbersShown() const;
    // Refuses numbers already registered or blocked, with the message that says so.
    bool numbersFree(const QStringList &numbers, bool range) const;
    int m_seriesKeys = -1; // the series whose letters the boxes were given
};
