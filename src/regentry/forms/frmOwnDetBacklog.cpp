#include "regentry/forms/frmOwnDet.h"
#include "register/queue/PendingText.h"

#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/queue/BacklogText.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <algorithm>

namespace {

enum class Put { Text, List, Check, Model, Laser, ReportRto };

// Where each field of a stored backlog entry goes back to, by its position.
struct BacklogField
{
    int position;
    const char *control;
    Put how;
    const char *side = "";
    int length = 0;
    const char *kind = "C";
};

const BacklogField kBacklogFields[]{
    {0, "txtOName", Put::Text},
    {1, "txtOFatherName", Put::Text},
    {2, "txtAdd1", Put::Text},
    {3, "txtAdd2", Put::Text},
    {4, "txtCity", Put::Text},
    {5, "txtPinCode", Put::Text},
    {6, "txtPAdd1", Put::Text},
    {7, "txtPAdd2", Put::Text},
    {8, "txtPCity", Put::Text},
    {9, "txtPPin", Put::Text},
    {10, "cboOwCode", Put::List, "R", 2, "N"},
    {11, "txtOwnrshipSrl", Put::Text},
    {12, "cboRegnType", Put::List, "L", 1, "C"},
    {13, "cboVhClass", Put::List, "R", 3, "N"},
    {14, "cboManufacturer", Put::List, "R", 3, "N"},
    {15, "cboModel", Put::Model},
    {16, "txtNoCyl", Put::Text},
    {17, "txtHorsePower", Put::Text},
    {18, "txtSeatCap", Put::Text},
    {19, "txtStandCap", Put::Text},
    {20, "txtUnladenWt", Put::Text},
    {21, "txtLadenWt", Put::Text},
    {22, "cboFuel", Put::List, "R", 2, "N"},
    {23, "txtChasisNo", Put::Text},
    {24, "txtEngNo", Put::Text},
    {25, "cboBodyType", Put::List, "F", 0, "C"},
    {26, "txtColor", Put::Text},
    {27, "txtManuMonth", Put::Text},
    {28, "txtManufYr", Put::Text},
    {29, "txtFitnessvalidity", Put::Text},
    {30, "cboDealer", Put::List, "R", 3, "N"},
    {31, "CboHypothecated", Put::List, "L", 1, "C"},
    {32, "cboTaxOpt", Put::List, "L", 1, "C"},
    {33, "cboAddlTaxOpt", Put::List, "L", 1, "C"},
    {34, "txtCatg", Put::Text},
    {35, "txtPANGIRNo", Put::Text},
    {36, "txtSaleAmt", Put::Text},
    {37, "txtLaserCode1", Put::Laser},
    {39, "txtPurchaseDt", Put::Text},
    {40, "txtWheelbase", Put::Text},
    {41, "txtCC", Put::Text},
    {42, "txtFloor_Area", Put::Text},
    {43, "txtHeight", Put::Text},
    {44, "txtLength", Put::Text},
    {45, "txtWidth", Put::Text},
    {46, "chkAC", Put::Check},
    {47, "chkAudio", Put::Check},
    {48, "chkVideo", Put::Check},
    {49, "cboCatg", Put::List, "", 0, "C"},
    {50, "txtGarageAdd", Put::Text},
    {51, "cboNorms", Put::List, "R", 2, "N"},
    // The report office and contact details are stored with the entry and an
    // approval stores what the screen shows, so they come back too.
    {61, "cboReportRTO", Put::ReportRto},
    {62, "txtMobileNo", Put::Text},
    {63, "txtEmail", Put::Text},
    {64, "txtTelephno", Put::Text},
    {65, "txtRegDt", Put::Text},
    {66, "txtRetrofitting(0)", Put::Text},
    {67, "txtRetrofitting(1)", Put::Text},
    {68, "txtRetrofitting(2)", Put::Text},
    {69, "txtRetrofitting(3)", Put::Text},
    {70, "txtRetrofitting(4)", Put::Text},
    {71, "txtRetrofitting(5)", Put::Text},
    {72, "txtRetrofitting(6)", Put::Text},
    {73, "txtRetrofitting(7)", Put::Text},
    {74, "txtRetrofitting(8)", Put::Text},
    {75, "txtRetrofitting(9)", Put::Text},
    {76, "txtExArmy(0)", Put::Text},
    {77, "txtExArmy(1)", Put::Text},
    {78, "txtExArmy(2)", Put::Text},
    {79, "cboCountry", Put::List, "F", 0, "N"},
    {80, "txtImp(0)", Put::Text},
    {81, "txtImp(1)", Put::Text},
    {82, "txtImp(2)", Put::Text},
    {83, "txtImp(3)", Put::Text},
    {84, "txtOldRplNo", Put::Text},
    {85, "txtConversionDt", Put::Text},
    {86, "txtPermissionRefNo", Put::Text},
    {87, "txtPermissionGivenOnDt", Put::Text},
    {88, "txtPermissionGivenBy", Put::Text},
    {89, "txtRegistringAuth", Put::Text},
    {90, "txtTmpAdd1", Put::Text},
    {91, "txtTmpAdd2", Put::Text},
    {92, "txtTmpPin", Put::Text},
    {93, "cboState", Put::List, "F", 0, "C"},
    {94, "txtTempRgnNo", Put::Text},
    {95, "txtQuorvelnDt", Put::Text},
    {96, "txtTmpDealer", Put::Text},
    {97, "txtDealerAdd1", Put::Text},
    {98, "txtDealerAdd2", Put::Text},
    {99, "txtDealerPin", Put::Text},
    {100, "txtTempValidUpto", Put::Text},
    {101, "txtOldRegNo", Put::Text},
    {102, "txtVehEntryDt", Put::Text},
    {103, "txtOldRegnAuth", Put::Text},
    {104, "cboOldState", Put::List, "F", 0, "C"},
    {105, "txtNOCNo", Put::Text},
    {106, "txtNOCIssDt", Put::Text},
    {107, "txtNCRBNo", Put::Text},
    {108, "txtConfirmNCRBNo", Put::Text},
    {109, "txtBackNoc(0)", Put::Text},
    {110, "txtBackNoc(1)", Put::Text},
    {111, "txtBackNoc(2)", Put::Text},
    {112, "CboBackNOC_State", Put::List, "F", 0, "C"},
    {113, "txtBackNoc(3)", Put::Text},
    {114, "txtBackNoc(4)", Put::Text},
    {115, "txtBackNoc(5)", Put::Text},
    {116, "txtBackNoc(6)", Put::Text},
    {117, "txtFrontAxleTyre", Put::Text},
    {118, "txtRearAxleTyre", Put::Text},
    {119, "txtOtherAxleTyre", Put::Text},
    {120, "txtTandemAxleTyre", Put::Text},
    {121, "txtFrontWt", Put::Text},
    {122, "txtRearWt", Put::Text},
    {123, "txtOtherWt", Put::Text},
    {124, "txtTandemWt", Put::Text},
    {125, "cboOwnCategory", Put::List, "F", 0, "C"},
    {126, "txtAnnualIncome", Put::Text},
    {127, "txtTelNo", Put::Text},
    {128, "cboQualification", Put::List, "F", 0, "N"},
    {131, "cboInsuranceCmpny(0)", Put::List, "F", 0, "C"},
    {132, "cboInsuranceType(0)", Put::List, "F", 0, "N"},
    {133, "txtInsuranceFrom(0)", Put::Text},
    {134, "txtInsuranceDtUpto(0)", Put::Text},
    {135, "txtCoverNoteNo(0)", Put::Text},
};

constexpr int kHypothecationCount = 136;

} // namespace

bool frmOwnDet::loadBacklogEntry()
{
    ui::BusyGuard busy(this);
    rsReceipt = ownDet::checked(objRegistration.getTempAproveDtl(strRegnNo, 999));
    if (rsReceipt.eof())
        return false;
    // The handlers of the lists chosen below show the entry's own values.
    const QScopedValueRollback loading(m_loadingOwner, true);
    const QStringList fields = rsReceipt.text(QStringLiteral("DESP")).split(PendingText::kFieldSeparator);
    // A text cut short (an older layout) gives empty fields instead of a crash.
    const auto field = [&fields](qsizetype position) { return fields.value(position); };

    for (const BacklogField &f : kBacklogFields) {
        const QString value = field(f.position);
        const QString name = QLatin1String(f.control);
        switch (f.how) {
        case Put::Text:
            // A number the register keeps none of (an empty box was written
            // as 0) comes back as the empty box it was.
            box(name)->setText(BacklogText::storesNone(f.position, value) ? QString() : value);
            break;
        case Put::List:
            // No choice stored is no choice shown: an empty code read as a
            // number would pick the list's first item, which the entry never
            // held and the approval would then write. A code the list lacks
            // (an earlier release's "G" for the category GEN) is shown as
            // stored, never as no choice: the officer decides what the entry
            // holds, and the clerk sees what to correct.
            if (value.trimmed().isEmpty())
                combo(name)->setCurrentIndex(-1);
            else
                chooseStored(combo(name), QLatin1String(f.side), f.length, value, QLatin1String(f.kind));
            break;
        case Put::Check:
            findChild<QCheckBox *>(name)->setChecked(value == QLatin1String("Y"));
            break;
        case Put::Model:
            combo(name)->setEditText(value);
            break;
        case Put::Laser:
            box(QStringLiteral("txtLaserCode1"))->setText(value.left(2));
            box(QStringLiteral("txtlaserCode2"))->setText(value.mid(2));
            break;
        case Put::ReportRto:
            if (!value.isEmpty()) {
                combo(name)->setEditText(value);
                cboReportRTO_Click();
                // The name typed for an office not in the list comes back with it.
                if (value == BacklogText::kOtherOffices)
                    box(QStringLiteral("txtOTHrtoName"))->setText(field(BacklogText::kOtherOffice));
            }
            break;
        }
    }

    showSameAddress(false);
    // The entry's particulars are those it was saved with, whatever its model's master says.
    copySourcesLoaded();

    ListViewHP->clear();
    // Counts beyond the fields stored are no items of this text.
    const qint64 hypothecations =
        std::clamp<qint64>(qint64(rt::val(field(kHypothecationCount))), 0, fields.size());
    QComboBox *hpType = combo(QStringLiteral("cboHPType"));
    for (qint64 k = 1; k <= hypothecations; ++k) {
        const QStringList parts = field(kHypothecationCount + k).split(PendingText::kItemSeparator);
        QString type = parts.value(0);
        for (int i = 0; i < hpType->count(); ++i)
            if (hpType->itemText(i).left(2) == type) {
                type = hpType->itemText(i);
                break;
            }
        new QTreeWidgetItem(ListViewHP, {QString::number(k), type, parts.value(1), parts.value(2),
                                         parts.value(3), parts.value(4), parts.value(5), QString(), QString(),
                                         QString(), QString(), QString()});
    }

    TrailerListView->clear();
    const qint64 trailerAt = kHypothecationCount + 1 + hypothecations;
    const qint64 trailers = std::clamp<qint64>(qint64(rt::val(field(trailerAt))), 0, fields.size());
    for (qint64 k = 1; k <= trailers; ++k) {
        const QStringList parts = field(trailerAt + k).split(PendingText::kItemSeparator);
        QStringList cells{QString::number(k)};
        for (int i = 0; i < 12; ++i)
            cells << parts.value(i);
        new QTreeWidgetItem(TrailerListView, cells);
    }

    if (!gblnApprovalMode) {
        txtReason->clear();
        rsReceipt = ownDet::checked(objRegistration.PendingTransaction(strRegnNo, 999));
        if (!rsReceipt.eof() && !rsReceipt.field(QStringLiteral("REASON_VERIFY")).isNull()) {
            txtReason->setText(rsReceipt.text(QStringLiteral("REASON_VERIFY")));
            lblDisapprovedBy->setText(
                ApprovalQueue::disapprovalOf(strRegnNo, ApprovalQueue::kBacklogPurpose));
        }
        fmVerify->setVisible(!txtReason->text().trimmed().isEmpty());
    }
    return true;
}
