#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

#include <QStringList>
#include <memory>

class ClsTaxSlab;
class clsRegistration;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace slab {
struct SlabView;
}

// The tax slab editor: the slabs of one vehicle category with their criteria,
// ranges, rates, additional slabs, vehicle classes and validity, each shown
// as an English sentence while it is edited.
class frmTaxSlab : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxSlab(QWidget *parent = nullptr);
    ~frmTaxSlab() override;

    // The range kinds' texts and default-range test (kept as members of the editor).
    static QString UnitValue(int intAtPosition, int intPurpose);
    static int Add_Range(int intMainListindex, qint64 longFrom, qint64 longTo);
    // The unit label of a range kind alone (the unit text of purpose 0).
    static QString UnitValueOld(int intAtPosition);

    // Layout procedures for a screen that shows only the criteria a class
    // uses: a flag "Y" shows the list (or the All/Range choice) with its
    // label, any other flag hides them and clears the choice.
    void placeCriterionList(const QString &strFlag, QListWidget *list, QLabel *label);
    void placeRangeChoice(const QString &strFlag, QComboBox *choice, QLabel *label,
                          const QString &strCaption);

    // The category code of the slab tables (" 1" / " 2").
    QString categoryCode() const;
    // The slab code in hand, 0 for "New".
    int slabCode() const;
    bool isNewSlab() const;

    // Form procedures (public so that tests can drive the editor as its handlers do).
    void describeSlab();
    void describeAddSlabs();
    void loadSlabCodes();
    void loadAddSlabCodes();
    void loadSlab();
    void clearSlab();
    void showSlab();
    void showAddSlab();
    void setSlabButtons();
    void setAddSlabButtons();
    bool isSlabUnchanged() const;
    void takeSlabSnapshot();
    // Before another slab is shown: true when neither the slab nor its
    // additional slab changed, or the user answers Yes to abandoning the changes.
    bool maySwitchSlab() const;
    void fillVehicleClasses();
    void fillPermitTypes();
    void setAddRangeDefaults(int kind);
    QString getSelectedCodes(const QListWidget *list) const;
    QString selectListCodes(QListWidget *list);

    // The handlers of the buttons.
    void saveSlabClicked();
    void deleteSlabClicked();
    void newSlabClicked();
    void moveSlab(int step);
    // Brings the vehicle tab to the front once the handler in hand has returned.
    void jumpToVehicleTab();
    void saveAddSlabClicked();
    void deleteAddSlabClicked();
    void addAgeClicked();
    void saveAgeClicked();

    bool blnReady = false;
    bool blnSlabMade = false;
    bool blnShowAllClasses = true;

protected:
    // Enter on a list, a choice, the tab strip or a text box without a key
    // filter of its own moves on as Tab does.
    void keyPress(int &keyAscii) override;

private:
    // The blanks between a list item's caption and its code (": code").
    static inline const QString kBlanks100 = QString(100, QLatin1Char(' '));
    void buildHeader();
    void buildCriteriaTab();
    void buildRangeTab();
    void buildAdditionalTab();
    void buildVehicleTab();
    void buildAgeTab();
    void connectAgeTab();
    void buildSlabFrame();
    void fillFixedLists();
    void connectHandlers();

    void categoryChosen();
    void rangeChoiceChosen(int criterion);
    void rateKindChosen();
    void addRateKindChosen();
    void taxOnChosen();
    void addRangeChosen();
    void listClicked(QListWidget *list);
    void vehicleClassClicked();
    void selectAllClasses(bool tick);
    void showClassesToggled();
    void tabLock();
    void tabSwitched();
    bool checkLowBox(int criterion);
    bool checkUpBox(int criterion);
    bool checkTaxUpto();
    bool checkDateBox(QLineEdit *box, bool from);
    // The Up To date is not before the From date (true while either is no date).
    bool datesInOrder() const;
    bool checkAddFrom();
    bool checkAddTo();
    void showAmountInWords(QLineEdit *box, const QString &caption);

    // A criteria list that a slab may not leave empty: its code list and the
    // refusal shown when nothing of it is ticked.
    struct RequiredCriterion
    {
        QListWidget *list;
        const QString *codes;
        QString message;
    };
    QList<RequiredCriterion> requiredCriteria() const;
    bool criterionChosen(const RequiredCriterion &criterion) const;

    slab::SlabView currentView() const;
    int rateKindIndex() const;
    int unitKindOf(const QComboBox *combo) const;
    int saveSlab(bool silent);
    void reloadImage();
    ClsTaxSlab &taxSlab();
    clsRegistration &registration();
    template <typename T> T *make(const char *name, QWidget *parent);

public:
    // Controls by their names.
    QComboBox *CboVhCategory = nullptr, *CboTaxType = nullptr, *CboSlabNo = nullptr;
    QLabel *lblSlab = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QListWidget *ListOwner = nullptr, *ListBody = nullptr, *ListPermitType = nullptr, *ListArea = nullptr,
                *ListFuel = nullptr, *ListOwCatg = nullptr, *ListRouteType = nullptr,
                *ListServiceType = nullptr;
    QList<QComboBox *> rangeChoices;
    QList<QLineEdit *> lowBoxes, upBoxes;
    QComboBox *CboOther = nullptr, *CboPvtComm = nullptr, *cboTaxMode = nullptr, *CboTax = nullptr,
              *CboUnitTax = nullptr, *CboAddOnTax1 = nullptr, *CboAddOnTax2 = nullptr;
    QLabel *lblOther = nullptr, *LblTax = nullptr, *LblTax1 = nullptr, *lblUnitTax = nullptr,
           *lblUnitTax1 = nullptr, *Label12 = nullptr, *Label16 = nullptr, *Label34 = nullptr,
           *Label35 = nullptr, *StrRs = nullptr;
    QLineEdit *txtTaxRate = nullptr, *txtTaxUpto = nullptr, *txtUnitNo = nullptr, *txtMinTax = nullptr,
              *txtMaxTax = nullptr, *txtRebate = nullptr, *txtSurcharge1 = nullptr, *txtSurcharge2 = nullptr,
              *txtSeatDeduct = nullptr;
    QComboBox *CboAddNo = nullptr, *CboTaxOn = nullptr, *CboTaxRange = nullptr, *CboRate = nullptr,
              *CboAddUnit = nullptr;
    QLabel *LblUnit = nullptr, *LblRate = nullptr;
    QLineEdit *txtAddFrom = nullptr, *txtAddTo = nullptr, *txtNoUnit = nullptr, *txtRate = nullptr,
              *txtAddUnit = nullptr, *txtAddMinTax = nullptr, *txtAddMaxTax = nullptr;
    QPushButton *PrvAddCmd = nullptr, *NextAddCmd = nullptr, *NewAddCmd = nullptr, *DelAddCmd = nullptr,
                *AddCmdOk = nullptr;
    QListWidget *ListVchClass = nullptr;
    QPushButton *CmdAll = nullptr, *CmdReset = nullptr, *CmdShowVch = nullptr;
    QLineEdit *txtEffFrom = nullptr, *txtEffUpTo = nullptr, *txtItemNo = nullptr;
    QComboBox *cboVchType = nullptr;
    QTreeWidget *lviewAge = nullptr;
    QWidget *FrameAge = nullptr;
    QLineEdit *txtVchAgeFrom = nullptr, *txtVchAgeTo = nullptr, *txtAgeAmount = nullptr;
    QComboBox *CboAgeAmtType = nullptr;
    QPushButton *cmdAddAge = nullptr, *cmdSaveAge = nullptr, *cmdDelAge = nullptr;
    QPlainTextEdit *txtSlab = nullptr;
    QPushButton *PrvCmd = nullptr, *NextCmd = nullptr, *NewCmd = nullptr, *DelCmd = nullptr,
                *SaveCmd = nullptr;
    QList<QWidget *> Frame1;

    // The code lists of the criteria and the slab's classes.
    QString strOwnership, strBody, strDomain, strRouteClass, strServiceType, strPermitType, strFuel,
        strOwnerCategory, strTaxOnVch, strAddSlabText;
    qint64 lngAddFromDefault = 0, lngAddToDefault = 0;

private:
    QStringList slabSnapshot;
    // The category and the additional slab shown (-1: none yet), and the
    // additional slab's values as shown or saved.
    int m_shownCategory = -1;
    int m_shownAddSlab = -1;
    ui::ShownValues m_addSlabValues;
    // The stored row of the slab in hand as it was shown or last saved.
    QStringList m_loadedImage;
    std::unique_ptr<ClsTaxSlab> objTaxSlab;
    std::unique_ptr<clsRegistration> objRegistration;
};
