#include "regentry/forms/frmOwnDet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Controls that bring their tab to the front when they get the focus: a name
// ending in "(" stands for every element of that control array.
struct FocusTab
{
    const char *name;
    int tab;
};

const FocusTab kFocusTabs[]{
    {"cboConversion(", 10}, {"cboTransfer(", 10},   {"txtAlteration(", 10},  {"txtChgAdd(", 10},
    {"txtLinkVeh(", 10},    {"txtNOC(", 10},        {"txtRenewal(", 10},     {"txtBackNoc(", 11},
    {"cboCountry", 8},      {"TrailerListView", 9}, {"txtOldRplNo", 7},      {"txtRegistringAuth", 6},
    {"txtExArmy(", 5},      {"txtOldRegNo", 4},     {"txtFrontAxleTyre", 3}, {"txtRetrofitting(", 3},
    {"ListViewHP", 1},      {"CboHistory", 2},      {"txtWidth", 0},
};

} // namespace

void frmOwnDet::focusOn(QWidget *control)
{
    // A control on a page not in front cannot take the focus: its tab comes
    // to the front first, as the tab rule of the control says.
    const int tab = focusTab(control->objectName());
    if (tab == 0 || (tab > 0 && SSTab1->isTabVisible(tab)))
        SSTab1->setCurrentIndex(tab);
    control->setFocus();
}

int frmOwnDet::focusTab(const QString &name)
{
    if (name.isEmpty())
        return -1;
    for (const FocusTab &entry : kFocusTabs) {
        const QLatin1String key(entry.name);
        if (key.endsWith(QLatin1Char('(')) ? name.startsWith(key) : name == key)
            return entry.tab;
    }
    return -1;
}
