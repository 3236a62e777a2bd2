#pragma once

#include "admin/clsMaster.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Manage Vehicle Series": lists the current registration number series
// (shown only: numbers are allotted from them) and the expired ones, and
// renews an expired one under new code and letters.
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
    // The category of the expired series last clicked (kept by Clear and a save).
    QString chosenCategory() const { return m_category; }

protected:
    void keyPress(int &keyAscii) override;

private:
    void seriesClicked();
    // Makes the row whose values the boxes hold the chosen one again (none
    // once they were cleared or saved).
    void selectShownRow();
    void saveClicked();
    void clearClicked();

    clsMaster m_master;
    QString m_category;
    // The category of the expired row whose values the boxes hold (empty
    // once cleared or saved).
    QString m_shownRow;
};
