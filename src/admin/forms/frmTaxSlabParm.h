#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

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
    // The years, the class type and the TEMPORARY series of a stored period.
    void showStoredValues(const db::Recordset &rs);
    bool checkNewDate();
    void tabChanged();
    void pickColour(QLineEdit *box, long *colour, const QString &title);
    void vchClassChosen();
    int classCode(const QComboBox *combo) const;
    ClsTaxSlab &taxSlab();
    clsRegistration &registration();

    // How the question before typed values are lost names a class or a period.
    QString className(const QComboBox *list, int index) const;
    QString periodName(int index) const;

    std::unique_ptr<ClsTaxSlab> m_taxSlab;
    std::unique_ptr<clsRegistration> m_registration;
    // The class and the period tab 0 shows (-1: none yet) and the values
    // shown for them; the class tab 2 shows and its categories and body
    // types: another one chosen replaces what the user changed there only
    // once he agrees.
    int m_shownClass = -1;
    int m_shownPeriod = -1;
    ui::ShownValues m_periodValues;
    int m_shownVchClass = -1;
    ui::ShownValues m_classLists;
};
