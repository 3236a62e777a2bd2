#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash form at start-up and, shown again from the menu, the About box:
// it closes after five seconds or on any key.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    // True when shown as the About box.
    bool blnFromfrm = false;

    QLabel *lblCompanyProduct;
    QLabel *lblProductName;
    QLabel *lblVersion;
    QLabel *lblLicenseTo;
    QLabel *lblDevelopedBy;
    QTimer *Timer1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Timer1_Timer();
};
