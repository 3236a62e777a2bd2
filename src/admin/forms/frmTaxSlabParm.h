#pragma once

#include "platform/ui/Form.h"

#include <memory>

class ClsTaxSlab;
class clsRegistration;
class clsFitness;
class QColorDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The "Parameters" screen: the slab parameters of each vehicle class per
// effective period, the office headings and field colours, and the fitness
// categories and body types of each class.
class frmTaxSlabParm : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxSlabParm(QWidget *parent = nullptr);
    ~frmTaxSlabParm() override;

    void fillEffectiveDates();
    void showPeriodParameters();
    void saveClicked();
    void saveCommonClicked();
    void defaultColorScheme();
    void saveCategoriesClicked();

    QTabWidget *SSTab1 = nullptr;
    QList<QWidget *> FrameTab;
    // Tab 0
    QComboBox *CboVhCategory = nullptr, *CboEff_fm = nullptr, *cboClass = nullptr, *cboSeries = nullptr,
              *cboTempSeries = nullptr;
    QLineEdit *txtOneTime = nullptr, *txtNewEffDt = nullptr;
    QLabel *lblNewEffDt = nullptr;
    QListWidget *ListParm = nullptr;
    QPushButton *cmdSave = nullptr, *cmdAdd = nullptr, *cmdExit = nullptr;
    // Tab 1
    QLineEdit *txtDepartment = nullptr, *txtRto = nullptr, *txtState = nullptr,
              *txtCurrentActiveBackColor = nullptr, *txtFailedinValidationBackColor = nullptr;
    QColorDialog *dlgCommon = nullptr;
    QPushButton *cmdCurrentActiveBackColor = nullptr, *cmdFailedinValidationBackColor = nullptr,
                *cmdDefaultColorScheme = nullptr, *cmdSaveCommonParm = nullptr;
    // Tab 2
    QComboBox *cboVchClass = nullptr;
    QListWidget *lstVchCategory = nullptr, *lstAvlVchCatg = nullptr, *lstBodyType = nullptr,
                *lstAvlBodyType = nullptr;
    QPushButton *cmdSaveRegFee = nullptr;
    // The class's fees, shown nowhere and never stored (the save hands them on).
    QLineEdit *txtRegFee = nullptr, *txtDupRCFee = nullptr, *txtTransferFee = nullptr,
              *txtRenewRegFee = nullptr, *txtShowroomFee = nullptr;

protected:
    void keyPress(int &keyAscii) override;

private:
    void buildParametersTab();
    void buildCommonTab();
    void buildCategoryTab();
    void classChosen();
    void periodChosen();
    bool checkNewDate();
    void tabChanged();
    void pickColour(QLineEdit *box, long *colour, const QString &title);
    void vchClassChosen();
    int classCode(const QComboBox *combo) const;
    ClsTaxSlab &taxSlab();
    clsRegistration &registration();

    std::unique_ptr<ClsTaxSlab> m_taxSlab;
    std::unique_ptr<clsRegistration> m_registration;
};
