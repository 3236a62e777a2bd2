#pragma once

#include "register/clsRegistration.h"

#include "platform/ui/Form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "S E A R C H": registered vehicles found by any mix of number, owner,
// chassis, engine, class and category, maker and model, colour and
// registration dates, or the NOC, tax-defaulter and fitness-expired lists;
// listed one per line and counted by kind, class and category. Opened for
// the screen report, only the number and the NOC box can be used. It only
// reads; a double-click shows the owner screen of a vehicle.
class frmREGN_Search : public ui::Form
{
    Q_OBJECT
public:
    explicit frmREGN_Search(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QLineEdit *txtOName;
    QLineEdit *txtChasisNo;
    QLineEdit *txtEngNo;
    QComboBox *cboVhClass;
    QComboBox *cboCatg;
    QLineEdit *txtColor;
    QLineEdit *txtRegDtFr;
    QLineEdit *txtRegDtTo;
    QCheckBox *chkTaxDefaulters;
    QComboBox *cboManufacturer;
    QCheckBox *chkFitnessExpired;
    QComboBox *cboModel;
    QCheckBox *chkNocIssuedCases;
    QPushButton *cmdSearch;
    QTabWidget *SSTab1;
    QTreeWidget *lstSearchCases;
    QTreeWidget *lstSearchConsolidated;
    QPushButton *cmdBack;

    // The search the criteria ask for: which list, and its conditions, each a
    // whitelisted column and operator with a bound value. No value when the
    // dates are reversed (the operator has been told).
    struct Search
    {
        clsRegistration::SearchList list = clsRegistration::SearchList::Register;
        QList<clsRegistration::SearchCondition> conditions;
    };
    std::optional<Search> buildSearchCondition();

    // What the lists show of a vehicle found: all the search reads of it.
    static const QStringList &listedColumns();
    // The validation tag of the owner's name box.
    static constexpr const char *kOwnerNameTag = "Owner Name;XB;Y";
    // The condition a text box of the search makes of what was typed into it
    // (its validation tag given): the column holding the text anywhere,
    // compared on the terms of the box's key rule. A character the rule does
    // not take (an apostrophe, a full stop) counts on neither side, so that
    // D'SOUZA is found by DSOUZA. No value when nothing is left to look for.
    static std::optional<clsRegistration::SearchCondition>
    textCondition(const QString &column, const QString &tag, const QString &typed);

    // A search that reads for more than a minute stops with a message.
    static constexpr qint64 kSearchLimitMs = 60000;

    // Opens the owner screen of a registration (the wiring sets it).
    static inline std::function<void(QWidget *parent, const QString &regnNo)> showOwner;

protected:
    void keyPress(int &keyAscii) override;

private:
    void searchClicked();
    void fillCategories();
    void fillModels();
    void openOwner();

    bool m_admin = false;
    clsRegistration objReg;
};
