#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// "RECEIPT  CHECKING  FOR  MISC.  COLLECTION": the miscellaneous (arrear
// tax) collection receipts that are not cancelled, found by registration
// number or by receipt number. It only reads.
class frmMISCRcptChk : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMISCRcptChk(QWidget *parent = nullptr);

    QRadioButton *optReg;
    QRadioButton *optRecpt;
    QGroupBox *frameRegNo;
    QLineEdit *txtregs;
    QLineEdit *txtNo;
    QGroupBox *frameRcpt;
    QLineEdit *txtRecptNo;
    QPushButton *cmdShow;
    QPushButton *cmdExit;
    QTreeWidget *ListView1;

    // The ten-character registration number: the series blank-padded to six
    // characters, the running number zero-padded to four (longer parts as typed).
    static QString composeRegnNo(const QString &series, const QString &number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void composeNumber();
    void showClicked();

    QString m_regnNo;
};
