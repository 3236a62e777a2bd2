// The inspection screen's axle, retro-fitting kit and trailer tabs, and the
// clearing of the screen for the next vehicle.
#include "fitness/forms/frmFitCommercial.h"

#include "common/CodedItems.h"
#include "common/forms/FieldChecks.h"
#include "common/globals.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Paired by position with the boxes in loadAxleDetails: name i fills box i. Both run front, rear,
// other, tandem, first for the tyres and then for the weights, so a change of order here needs the
// same change there.
const QStringList kAxleColumns = {QStringLiteral("ATYRE_FAXLE"),  QStringLiteral("ATYRE_RAXLE"),
                                  QStringLiteral("ATYRE_OAXLE"),  QStringLiteral("ATYRE_TAXLE"),
                                  QStringLiteral("WEIGHT_FAXLE"), QStringLiteral("WEIGHT_RAXLE"),
                                  QStringLiteral("WEIGHT_OAXLE"), QStringLiteral("WEIGHT_TAXLE")};
// The position is the index into txtRetroDtl. Positions 5 and 7, the installation and approval
// dates, are picked out by number in loadRetrofittingDetails, so a column put in before them moves
// that test as well.
const QStringList kKitColumns = {QStringLiteral("KIT_SRNO"),    QStringLiteral("KIT_TYPE"),
                                 QStringLiteral("KIT_MANUF"),   QStringLiteral("WORKSHOP"),
                                 QStringLiteral("CYL_SRNO"),    QStringLiteral("INSTALL_DT"),
                                 QStringLiteral("APPROVAL_NO"), QStringLiteral("APPROVAL_DT"),
                                 QStringLiteral("LIC_NO"),      QStringLiteral("PUCC_NORMS")};
// Name c goes to list column c + 1, because column 0 holds the running number: unladen weight is
// column 1, laden weight 2, body type 3, chassis number 4 and the tandem weight 12. editTrailer
// and updateTrailer use these column numbers directly.
const QStringList kTrailerColumns = {
    QStringLiteral("UL_WT"),        QStringLiteral("LD_WT"),        QStringLiteral("BD_TYPE"),
    QStringLiteral("CHASI_NO"),     QStringLiteral("ATYRE_FAXLE"),  QStringLiteral("ATYRE_RAXLE"),
    QStringLiteral("ATYRE_OAXLE"),  QStringLiteral("ATYRE_TAXLE"),  QStringLiteral("WEIGHT_FAXLE"),
    QStringLiteral("WEIGHT_RAXLE"), QStringLiteral("WEIGHT_OAXLE"), QStringLiteral("WEIGHT_TAXLE")};

} // namespace

// mblnFitnessInfo decides whether the stored or the _Temp table is read, as in the trailer and kit
// loaders. With no row, blnFoundAxle turns false and the boxes keep what they hold.
void frmFitCommercial::loadAxleDetails()
{
    const db::Recordset rs = clsRegistration().getSingleDetails(
        mblnFitnessInfo ? QStringLiteral("GTVEHAXL") : QStringLiteral("GTVEHAXL_Temp"), 0, mstrVehNo,
        QString());
    blnFoundAxle = !rs.eof();
    if (!blnFoundAxle)
        return;
    const QList<QLineEdit *> boxes = {txtFrontAxleTyre, txtRearAxleTyre, txtOtherAxleTyre, txtTandemAxleTyre,
                                      txtFrontWt,       txtRearWt,       txtOtherWt,       txtTandemWt};
    // An empty column leaves its box alone, so a value already on the screen is not wiped by a
    // record without one.
    for (int i = 0; i < boxes.size(); ++i)
        if (const QString value = rs.text(kAxleColumns[i]); !value.isEmpty())
            boxes[i]->setText(value);
}

// Rebuilds the trailer list from the database. m_trailerRow is an index into that list, so it is
// reset together with the rows it could point at.
void frmFitCommercial::loadTrailerDetails()
{
    TrailerListView->clear();
    m_trailerRow = -1;
    m_trailerAdded = false;
    clsRegistration registration;
    const db::Recordset rs =
        mblnFitnessInfo ? registration.getTrAxle(mstrVehNo) : registration.getTrAxle_Temp(mstrVehNo);
    // Taken before the loop below walks through the rows to their end.
    blnFoundTrlr = !rs.eof();
    int number = 1;
    for (db::Recordset row = rs; !row.eof(); row.moveNext()) {
        auto *item = new QTreeWidgetItem(TrailerListView);
        item->setText(0, QString::number(number++));
        for (int c = 0; c < kTrailerColumns.size(); ++c)
            item->setText(c + 1, row.text(kTrailerColumns[c]));
    }
}

// Unlike the axle loader, this one also copies empty columns, so a kit record that is found
// replaces the text of all ten boxes. With no record the boxes are not touched.
void frmFitCommercial::loadRetrofittingDetails()
{
    const db::Recordset rs = mblnFitnessInfo ? m_fitness.getRetrofittingDtl(mstrVehNo)
                                             : m_fitness.getRetrofittingDtl_Temp(mstrVehNo);
    blnFoundRetrofitting = !rs.eof();
    if (!blnFoundRetrofitting)
        return;
    for (int i = 0; i < kKitColumns.size(); ++i) {
        if (i == 5 || i == 7) {
            // Dates are read as dates and shown in the program's own format; a missing or invalid
            // one gives an empty box.
            const QDate date = rs.field(kKitColumns[i]).toDate();
            txtRetroDtl[i]->setText(date.isValid() ? rt::formatDate(date) : QString());
        } else {
            txtRetroDtl[i]->setText(rs.text(kKitColumns[i]));
        }
    }
}

void frmFitCommercial::clearInspection()
{
    // The fitness date stays for the next vehicle.
    const QString fitDate = txtFitDate->text();
    // The clearing covers the form, so the date has to be read before this call and put back after
    // it.
    Main::clearControls(this);
    txtFitDate->setText(fitDate);
    lblNotice->clear();
    lblDisapprovedBy->clear();
    lblPenalty->clear();
    lblCaseRcptNo->clear();
    lblCaseRegnNo->clear();
    if (gstrFitnessScreen == QLatin1String("New Fitness") && !gblnApprovalMode) {
        fmVerify->hide();
        // A registered vehicle's particulars were shown locked under its
        // number; the next vehicle may be a new one, typed in full.
        FrameQuery1->hide();
        FrameQuery1->setEnabled(true);
        enableTechnicalParameters(true);
    }
    m_receiptShown.clear();
    for (int keys : {m_receiptKeys, m_vehicleKeys, m_chassisKeys})
        keyCleared(keys);
    // The found flags describe the vehicle just cleared. Left true, they would claim records for
    // the next one before its loaders have run.
    mblnSameRcpt = false;
    mblnOldVehicle = false;
    blnFoundAxle = false;
    blnFoundTrlr = false;
    blnFoundRetrofitting = false;
    blnFoundFitness = false;
    mblnUpdt = false;
    // Hidden frame and visible Add button are the state in which no trailer is open; editTrailer
    // tests the frame to know whether it may open a row.
    FrameTrailer->hide();
    cmdAddNewTrlr->show();
    TrailerListView->clear();
    m_trailerRow = -1;
    m_trailerAdded = false;
}

// The blank row goes into the list at once, and the frame then edits it like an existing one.
// m_trailerAdded marks it so that cancelTrailer can take it out again.
void frmFitCommercial::addNewTrailer()
{
    auto *item = new QTreeWidgetItem(TrailerListView);
    // The item joined the list when it was constructed, so the count includes it: after two
    // trailers the new one gets number 3.
    item->setText(0, QString::number(TrailerListView->topLevelItemCount()));
    TrailerListView->setFocus();
    TrailerListView->setCurrentItem(item);
    m_trailerRow = TrailerListView->indexOfTopLevelItem(item);
    m_trailerAdded = true;
    FrameTrailer->show();
    cmdAddNewTrlr->hide();
    clearTrailer();
}

void frmFitCommercial::editTrailer(QTreeWidgetItem *row)
{
    // While a trailer is open in the frame, another row is only selected:
    // the frame keeps writing to the trailer it holds.
    if (!row || !FrameTrailer->isHidden())
        return;
    m_trailerRow = TrailerListView->indexOfTopLevelItem(row);
    clearTrailer();
    // The list keeps only the body type's code, so the entry is found by the code at its front. An
    // empty or unknown code leaves the box unselected, as clearTrailer set it.
    const QString bodyType = row->text(3).trimmed();
    for (int i = 0; i < cboTrlrBodyType->count() && !bodyType.isEmpty(); ++i)
        if (Main::frontCode(cboTrlrBodyType->itemText(i)) == bodyType) {
            cboTrlrBodyType->setCurrentIndex(i);
            break;
        }
    // Boxes 0 to 8 take columns 4 to 12, chassis number to tandem weight. The two weights of the
    // whole trailer sit in columns 1 and 2 but in boxes 9 and 10.
    for (int i = 0; i <= 8; ++i)
        txtTrlr[i]->setText(row->text(4 + i));
    txtTrlr[9]->setText(row->text(1));
    txtTrlr[10]->setText(row->text(2));
    FrameTrailer->show();
    cmdAddNewTrlr->hide();
}

void frmFitCommercial::clearTrailer()
{
    cboTrlrBodyType->setCurrentIndex(-1);
    for (QLineEdit *box : txtTrlr)
        box->clear();
}

// Writes the frame back to the row it was opened for. A failed check returns before the row is
// touched and leaves the frame open for correction.
void frmFitCommercial::updateTrailer()
{
    if (!Main::validateForm(this, 84, 95))
        return;
    // Box 9 is the unladen and box 10 the laden weight: 5000 against 4500 is refused, while equal
    // weights pass.
    if (rt::val(txtTrlr[9]->text()) > rt::val(txtTrlr[10]->text())) {
        ui::information(QStringLiteral("Trailer Laden Weight should not be less then Unladen Weight."));
        return;
    }
    // The parts are joined by "><" when saved: a part holding it would be misread.
    for (QLineEdit *box : txtTrlr)
        if (box->text().contains(QStringLiteral("><"))) {
            ui::information(QStringLiteral("The characters \"><\" are not allowed in trailer details."));
            box->setFocus();
            return;
        }
    // An index outside the list, such as -1, gives a null item, and nothing is written.
    QTreeWidgetItem *item = TrailerListView->topLevelItem(m_trailerRow);
    if (!item)
        return;
    item->setText(1, txtTrlr[9]->text());
    item->setText(2, txtTrlr[10]->text());
    item->setText(3, Main::frontCode(cboTrlrBodyType->currentText()));
    for (int i = 0; i <= 8; ++i)
        item->setText(4 + i, txtTrlr[i]->text());
    // From here on a row put in by Add counts as any other, so a later Cancel does not remove it.
    m_trailerRow = -1;
    m_trailerAdded = false;
    FrameTrailer->hide();
    cmdAddNewTrlr->show();
}

// takeTopLevelItem only detaches the row and hands it to the caller, which is why it is deleted
// here.
void frmFitCommercial::cancelTrailer()
{
    // Only the blank row an Add put in goes; a trailer opened for a change
    // stays as it was, whatever it holds.
    if (m_trailerAdded && TrailerListView->topLevelItem(m_trailerRow))
        delete TrailerListView->takeTopLevelItem(m_trailerRow);
    m_trailerAdded = false;
    m_trailerRow = -1;
    FrameTrailer->hide();
    cmdAddNewTrlr->show();
}
