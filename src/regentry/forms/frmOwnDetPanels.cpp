#include "regentry/forms/frmOwnDet.h"

#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"

#include "platform/runtime/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// How a stored column of a type's record goes into its control.
enum class Put { Text, Date, ListText2, ListNumber3 };

struct TypeField
{
    const char *column;
    const char *control;
    Put how;
};

struct RegistrationType
{
    QList<QChar> letters;
    int tab;
    const char *keyWord;
    bool frmOwnDet::*found;
    QList<TypeField> fields;
};

const QList<RegistrationType> &registrationTypes()
{
    static const QList<RegistrationType> types{
        {{QLatin1Char('O'), QLatin1Char('D')},
         4,
         "OLDSTNO",
         &frmOwnDet::blnFoundOthST,
         {{"ENTRY_DT", "txtVehEntryDt", Put::Date},
          {"OLD_REGN_NO", "txtOldRegNo", Put::Text},
          {"OLD_RGST_AUTH", "txtOldRegnAuth", Put::Text},
          {"OLD_STATE", "cboOldState", Put::ListText2},
          {"NOC_NO", "txtNOCNo", Put::Text},
          {"NOC_DT", "txtNOCIssDt", Put::Date},
          {"NCRB_REF", "txtNCRBNo", Put::Text},
          {"CONFIRM_REF", "txtConfirmNCRBNo", Put::Text}}},
        {{QLatin1Char('A')},
         5,
         "EXARMY",
         &frmOwnDet::blnFoundExArmy,
         {{"VOUCHER_NO", "txtExArmy(0)", Put::Text},
          {"VOUCH_DT", "txtExArmy(1)", Put::Date},
          {"PLACE", "txtExArmy(2)", Put::Text}}},
        {{QLatin1Char('T')},
         6,
         "OSDLR",
         &frmOwnDet::blnFoundTmpReg,
         {{"REGN_AUTH", "txtRegistringAuth", Put::Text},
          {"ADD1", "txtTmpAdd1", Put::Text},
          {"ADD2", "txtTmpAdd2", Put::Text},
          {"ADD3", "txtTmpPin", Put::Text},
          {"STCODE", "cboState", Put::ListText2},
          {"TMP_REGN_NO", "txtTempRgnNo", Put::Text},
          {"TMP_REGN_DT", "txtQuorvelnDt", Put::Date},
          {"TMP_REGN_VALID", "txtTempValidUpto", Put::Date},
          {"DEALER", "txtTmpDealer", Put::Text},
          {"DADD1", "txtDealerAdd1", Put::Text},
          {"DADD2", "txtDealerAdd2", Put::Text},
          {"DADD3", "txtDealerPin", Put::Text}}},
        {{QLatin1Char('R')},
         7,
         "REPDTL",
         &frmOwnDet::blnFoundRpl,
         {{"OLD_REGN_NO", "txtOldRplNo", Put::Text},
          {"CONV_DT", "txtConversionDt", Put::Date},
          {"PERM_REF_NO", "txtPermissionRefNo", Put::Text},
          {"PERM_DT", "txtPermissionGivenOnDt", Put::Date},
          {"PERM_BY", "txtPermissionGivenBy", Put::Text}}},
        {{QLatin1Char('I')},
         8,
         "IMDLR",
         &frmOwnDet::blnFoundImp,
         {{"CONTRY_CODE", "cboCountry", Put::ListNumber3},
          {"DEALER", "txtImp(0)", Put::Text},
          {"PLACE", "txtImp(1)", Put::Text},
          {"FOREIGN_REGNO", "txtImp(2)", Put::Text},
          {"MANU_YEAR", "txtImp(3)", Put::Text}}},
    };
    return types;
}

} // namespace

void frmOwnDet::cboRegnType_Click()
{
    for (int tab = 4; tab <= 8; ++tab)
        SSTab1->setTabVisible(tab, false);
    for (int tab = 4; tab <= 8; ++tab)
        FrameTAB(tab)->setEnabled(false);
    const QString text = combo(QStringLiteral("cboRegnType"))->currentText().toUpper();
    const QChar letter = text.isEmpty() ? QChar() : text.front();
    const auto type =
        std::find_if(registrationTypes().begin(), registrationTypes().end(),
                     [letter](const RegistrationType &t) { return t.letters.contains(letter); });
    if (type == registrationTypes().end())
        return;
    SSTab1->setTabVisible(type->tab, true);
    FrameTAB(type->tab)->setEnabled(!gblnApprovalMode);
    rsWork = ownDet::checked(
        objRegistration.getSingleDetails(QLatin1String(type->keyWord), 0, strRegnNo, QString()));
    QComboBox *oldState = combo(QStringLiteral("cboOldState"));
    if (rsWork.eof()) {
        this->*(type->found) = false;
        if (letter == QLatin1Char('D'))
            selectListItemByCode(oldState, QStringLiteral("L"), 2, gstrStateCd, QStringLiteral("C"));
    } else {
        this->*(type->found) = true;
        for (const TypeField &field : type->fields) {
            const QString column = QLatin1String(field.column);
            const QString value =
                field.how == Put::Date ? ownDet::dateText(rsWork, column) : rsWork.text(column);
            if (value.isEmpty())
                continue;
            const QString control = QLatin1String(field.control);
            switch (field.how) {
            case Put::Text:
            case Put::Date:
                box(control)->setText(value);
                break;
            case Put::ListText2:
                selectListItemByCode(combo(control), QStringLiteral("L"), 2, value, QStringLiteral("C"));
                break;
            case Put::ListNumber3:
                selectListItemByCode(combo(control), QStringLiteral("L"), 3, value, QStringLiteral("N"));
                break;
            }
        }
    }
    if (type->tab == 4)
        oldState->setEnabled(letter == QLatin1Char('O'));
}
