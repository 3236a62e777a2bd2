#pragma once

#include "admin/clsMaster.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Manage Vehicle Series": lists the current and the expired registration
// number series, renews an expired one under new code and letters and
// changes a current one (its code, letters or running number).
class frmVehSeries : public ui::Form
{
    Q_OBJECT
public:
    explicit frmVehSeries(QWidget *parent = nullptr);

    QTreeWidget *lstCurrentSeries;
    QTreeWidget *lstExpiredSeries;
    QLineEdit *txtSeries;
    QLineEdit *txtAlpha;
    QLineEdit *txtRunningNo;
    QLineEdit *txtLrange;
    QLineEdit *txtUrange;
    QPushButton *cmdSaveRegFee;
    QPushButton *btnClear;
    QPushButton *cmdExit;

    void loadSeriesLists();
    // The category of the series last clicked, in either list.
    QString chosenCategory() const { return m_category; }

protected:
    void keyPress(int &keyAscii) override;

private:
    void seriesClicked(QTreeWidget *list);
    void saveClicked();
    void clearClicked();

    clsMaster m_master;
    QString m_category;
};
