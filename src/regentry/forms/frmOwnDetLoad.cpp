/*
 * Puts a vehicle's stored record on the owner details form and answers the list choices that doing
 * so sets off. loadOwnerDetails drives the load: the owner's row goes in first, then the readings
 * that depend on its chassis number, class or tax option, and last a snapshot against which later
 * changes can be measured. Choosing a list entry runs that list's handler, so the order in which
 * columns are shown matters, and m_loadingOwner is raised while the row goes in. Several methods
 * read into the shared rsWork, so a result held there lasts only until the next such read.
 */
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/forms/MasterLists.h"
#include "register/queue/RegisterSeen.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTreeWidget>

using ownDet::checked;
using ownDet::dateText;

// Leaves the list's present choice alone when no entry carries the code. Use chooseStored where an
// unlisted code must still be shown.
void frmOwnDet::selectListItemByCode(QComboBox *list, const QString &side, int length, const QString &value,
                                     const QString &kind)
{
    if (const int i = findListItemByCode(list, side, length, value, kind); i >= 0)
        list->setCurrentIndex(i);
}

// Returns the index of the first entry whose code equals the value, or -1. The side says where the
// code sits in the entry: "F" in front, "L" or "R" the given number of characters at the left or
// right end. Kind "N" compares as numbers, so a stored 7 finds an entry coded 07; another kind
// compares the text exactly, where 7 and 07 differ.
int frmOwnDet::findListItemByCode(const QComboBox *list, const QString &side, int length,
                                  const QString &value, const QString &kind)
{
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        // With an empty side, or "L" or "R" and a length of 0, the whole entry text is the code.
        // The vehicle category is looked up that way.
        QString code = entry;
        // "F": the code in front of the item, whatever its width.
        if (side == QLatin1String("F"))
            code = Main::frontCode(entry);
        else if (side == QLatin1String("R") && length > 0)
            code = entry.right(length);
        else if (side == QLatin1String("L") && length > 0)
            code = entry.left(length);
        // A number that ends its item is read whole, whatever its digits.
        const bool matches = kind != QLatin1String("N") ? code == value
                             : side == QLatin1String("R") && length > 0
                                 ? ownDet::codeAtEnd(entry, length) == rt::val(value)
                                 : rt::val(code) == rt::val(value);
        if (matches)
            return i;
    }
    return -1;
}

// An empty value leaves the list as it stands. Otherwise something is selected in the end: the
// listed entry, or one added for the stored code.
void frmOwnDet::chooseStored(QComboBox *list, const QString &side, int length, const QString &value,
                             const QString &kind)
{
    if (value.isEmpty())
        return;
    if (const int i = findListItemByCode(list, side, length, value, kind); i >= 0) {
        list->setCurrentIndex(i);
        return;
    }
    // A stored code the list does not carry is shown as stored, in an entry of
    // its own that the next clearing takes away: never another entry in its place.
    list->addItem(value);
    // The pair of list and text identifies the added entry, so that it can be told from the list's
    // regular ones later.
    m_storedOnly.append({list, value});
    list->setCurrentIndex(list->count() - 1);
}

// Returns true when an owner's row was found, and records the same in blnFoundOwner. In "Owner
// Backlog" mode true means only that the number is already registered, since nothing is filled
// then.
bool frmOwnDet::loadOwnerDetails()
{
    ui::BusyGuard busy(this);
    // The record as this load shows it, read before it is shown.
    m_shownRegister.clear();
    try {
        m_shownRegister = RegisterSeen::take(strRegnNo, RegisterSeen::shownColumns());
    } catch (const db::DbError &) {
        // No record shown: a correction saved on it is refused.
    }
    // The row stays in rsReceipt while the form is filled from it. The two modes named below ask a
    // second time, with the last argument true, when the first read finds nothing.
    rsReceipt = checked(objRegistration.getAllOwnerDetails(strRegnNo, QString(), false));
    if (rsReceipt.eof() &&
        (gstrScreenMode == QLatin1String("Owner Screen") || gstrScreenMode == QLatin1String("Owner Backlog")))
        rsReceipt = checked(objRegistration.getAllOwnerDetails(strRegnNo, QString(), true));
    bool found = false;
    if (rsReceipt.eof()) {
        blnFoundOwner = false;
    } else {
        blnFoundOwner = true;
        // This way out skips the filling, the copy sources and the snapshot, so colLoadSnapshot,
        // m_loadedTexts and colOldData keep what they held before.
        if (gstrScreenMode == QLatin1String("Owner Backlog"))
            return true;
        fillFromOwnerRow(rsReceipt);
        // Must follow fillFromOwnerRow: the inspection is looked up by the chassis number shown in
        // its box.
        loadInspectionDate();
        loadInsuranceDetails();
        // Entry 0 is the line that writeTaxClearLine rewrites below.
        CboHistory->setCurrentIndex(0);
        // intVhClass comes from the row just shown. Tab 3 and its two readings are for transport
        // vehicles.
        if (objRegistration.isTransportVehicle(intVhClass)) {
            showTab(3, false);
            loadOwnerOtherDetails();
            loadAxleDetails();
        }
        loadRetrofittingDetails();
        loadTrailerList();
        loadLinkedTrailers();
        loadNocDetails();
        // Reads the tax option from its list, so it needs the row on the form.
        writeTaxClearLine();
        found = true;
        // The class and registration type handlers hold back their own proposal while the row
        // loads. It is made here once, when the registration date, type and class are all in
        // place.
        proposeValidity();
    }
    // The register's particulars stand for the model it holds.
    copySourcesLoaded();
    // Taken after the last value is shown, so that loaded values do not count as the user's
    // changes. It is taken for an unknown number too, when the form was not filled.
    colLoadSnapshot = Main::getFormSnapshot(this);
    // Keeps the text of the text boxes and lists as loaded, keyed by control. cboVhClass_Click
    // uses it to bring back the loaded category mark when the loaded class is chosen again.
    m_loadedTexts.clear();
    for (QWidget *control : ui::controls(this))
        if (ui::isTextBox(control) || qobject_cast<QComboBox *>(control))
            m_loadedTexts.insert(control, ui::controlText(control));
    colOldData = getChangedData();
    return found;
}

// The row must not be rsWork: it is held by reference, and the handlers of the type, class and
// hypothecation lists chosen below read into rsWork. An empty column mostly leaves its control as
// it was, so values from another record have to be cleared before the call.
void frmOwnDet::fillFromOwnerRow(const db::Recordset &row)
{
    // The handlers of the lists chosen below show the row's own values.
    const QScopedValueRollback loading(m_loadingOwner, true);
    const auto has = [&row](const char *column) { return !row.text(QLatin1String(column)).isEmpty(); };
    const auto put = [this, &row, &has](const char *column, const char *control) {
        if (has(column))
            box(QLatin1String(control))->setText(row.text(QLatin1String(column)));
    };
    const auto putDate = [this, &row, &has](const char *column, const char *control) {
        if (has(column))
            box(QLatin1String(control))->setText(dateText(row, QLatin1String(column)));
    };
    const auto choose = [this, &row](const char *column, const char *list, const char *side, int length,
                                     const char *kind) {
        chooseStored(combo(QLatin1String(list)), QLatin1String(side), length, row.text(QLatin1String(column)),
                     QLatin1String(kind));
    };

    put("O_NAME", "txtOName");
    put("PVT_COM", "txtCatg");
    combo(QStringLiteral("cboReportRTO"))->setEditText(row.text(QStringLiteral("REPORT_RTO")));
    // Setting the edit text does not choose an entry, so the handler is called by hand.
    cboReportRTO_Click();
    choose("TAX_OPT", "cboTaxOpt", "L", 1, "C");
    choose("ATAX_OPT", "cboAddlTaxOpt", "L", 1, "C");
    // A record without an additional tax option gets the first entry, instead of a list with
    // nothing chosen.
    if (combo(QStringLiteral("cboAddlTaxOpt"))->currentIndex() < 0)
        combo(QStringLiteral("cboAddlTaxOpt"))->setCurrentIndex(0);
    put("F_NAME", "txtOFatherName");
    put("ADD1", "txtAdd1");
    put("ADD2", "txtAdd2");
    put("CITY", "txtCity");
    put("PINCODE", "txtPinCode");
    put("PADD1", "txtPAdd1");
    put("PADD2", "txtPAdd2");
    put("PCITY", "txtPCity");
    put("PPINCODE", "txtPPin");
    GetMobileEmail();
    put("GARAGE_ADD", "txtGarageAdd");
    put("PAN_NO", "txtPANGIRNo");
    // One stored code fills two boxes: the first two characters go in the first box and the rest
    // in the second, so "AB12345" shows as "AB" and "12345".
    if (has("LASER_CODE")) {
        const QString code = row.text(QStringLiteral("LASER_CODE"));
        box(QStringLiteral("txtLaserCode1"))->setText(code.left(2));
        box(QStringLiteral("txtlaserCode2"))->setText(code.mid(2));
    }
    put("SEAT_CAP", "txtSeatCap");
    put("STAND_CAP", "txtStandCap");
    put("UNLD_WT", "txtUnladenWt");
    put("LD_WT", "txtLadenWt");
    putDate("REGN_DT", "txtRegDt");
    if (has("REGN_TYPE")) {
        put("ARTOOTH", "txtOTHrtoName");
        choose("REGN_TYPE", "cboRegnType", "L", 1, "C");
        // The last part of a tag says whether the control may stay empty. Type A may lack a
        // manufacture year; the other types need one.
        ui::setTag(box(QStringLiteral("txtManufYr")),
                   row.text(QStringLiteral("REGN_TYPE")) == QLatin1String("A")
                       ? QStringLiteral("Manufacture Year;N;Y")
                       : QStringLiteral("Manufacture Year;N;N"));
    }
    QLineEdit *serial = box(QStringLiteral("txtOwnrshipSrl"));
    // The serial is 1 unless OWNER_SR below holds another.
    serial->setText(QStringLiteral("1"));
    // Looks at the registration type, so it must come after that list is chosen above. A new owner
    // of a type starting with N cannot change the serial.
    serial->setEnabled(!(gstrScreenMode == QLatin1String("New Owner") &&
                         combo(QStringLiteral("cboRegnType"))->currentText().startsWith(QLatin1Char('N'))));
    put("OWNER_SR", "txtOwnrshipSrl");
    put("SALE_AMT", "txtSaleAmt");
    put("ENG_NO", "txtEngNo");
    put("COLOR", "txtColor");
    put("HP", "txtHorsePower");
    put("CUBIC_CAP", "txtCC");
    put("WHEELBASE", "txtWheelbase");
    put("NO_CYL", "txtNoCyl");
    put("MANU_MON", "txtManuMonth");
    put("MANU_YR", "txtManufYr");
    put("CHASI_NO", "txtChasisNo");
    putDate("FIT_DT", "txtFitnessvalidity");
    putDate("PURCHASE_DT", "txtPurchaseDt");
    // Set from the row itself, so that the class is known to loadOwnerDetails even if choosing the
    // entry below changes no selection and runs no handler.
    if (has("VH_CLASS"))
        intVhClass = row.field(QStringLiteral("VH_CLASS")).toInt();
    put("FLOOR_AREA", "txtFloor_Area");
    put("HEIGHT", "txtHeight");
    put("LENGTH", "txtLength");
    put("WIDTH", "txtWidth");
    // A stored "Y" ticks the box. Another value does not untick it, so a tick from before would
    // stay.
    for (const auto &[column, check] : {std::pair{"AC_FITTED", chkAC}, std::pair{"AUDIO_FITTED", chkAudio},
                                        std::pair{"VIDEO_FITTED", chkVideo}})
        if (row.text(QLatin1String(column)) == QLatin1String("Y"))
            check->setChecked(true);
    // "Y" is entry 0 and any other stored value entry 1. The list's handler then shows or closes
    // the hypothecation tab.
    if (has("HYPO_CD"))
        combo(QStringLiteral("CboHypothecated"))
            ->setCurrentIndex(row.text(QStringLiteral("HYPO_CD")) == QLatin1String("Y") ? 0 : 1);
    // The maker goes before the model: its handler refills the model list and may empty the model
    // shown, which would wipe a stored model put in earlier.
    choose("MAKER", "cboManufacturer", "R", 3, "N");
    if (has("MAKER_MODEL")) {
        QComboBox *model = combo(QStringLiteral("cboModel"));
        model->setEditText(QString());
        // The stored model goes in as an entry of its own at the front, so it is shown as stored
        // whether or not the maker's list carries it.
        model->insertItem(0, row.text(QStringLiteral("MAKER_MODEL")));
        model->setCurrentIndex(0);
    }
    if (has("VH_CLASS")) {
        QComboBox *vhClass = combo(QStringLiteral("cboVhClass"));
        // The class goes before the body type and category below, whose lists its handler refills.
        // For a trailer class that handler also empties the engine boxes filled above.
        chooseStored(vhClass, QStringLiteral("R"), 3, row.text(QStringLiteral("VH_CLASS")),
                     QStringLiteral("N"));
        // On a first entry the class comes from the record and cannot be changed here.
        if (vhClass->currentIndex() >= 0 && blnFirstEntry)
            vhClass->setEnabled(false);
    }
    // The class's handler writes the category it implies; a stored one stands.
    put("PVT_COM", "txtCatg");
    choose("BODY_TP", "cboBodyType", "F", 0, "C");
    choose("VCH_CATG", "cboCatg", "", 0, "C");
    choose("DEALER_CD", "cboDealer", "R", 3, "N");
    // Comes after F_NAME: the handler puts "NA" in the father's name box depending on whether that
    // box is still empty.
    choose("OWNER_CD", "cboOwCode", "R", 2, "N");
    // Comes after the class, whose handler can hide tab 3. The fuel's handler shows it again for a
    // fuel that needs the kit panel.
    choose("FUEL", "cboFuel", "R", 2, "N");
    choose("NORMS", "cboNorms", "R", 2, "N");
    // Compares the two addresses, so both must be in their boxes by now.
    showSameAddress(false);
}

// Shows the phone numbers and e-mail kept for one vehicle: the one on the chosen receipt or, with
// no receipt chosen, the one being loaded. If a receipt is chosen but gives no number, the boxes
// are left alone.
void frmOwnDet::GetMobileEmail()
{
    // Only the receipt's own vehicle counts: the number handled before must not
    // lend its owner's contact details to this one.
    const db::Recordset receipt = checked(Main::openRecordset(
        QStringLiteral("SELECT A_REG_NO FROM ACCOUNT WHERE RECP_NO = ?"), {cboRcptNo->currentText()}));
    QStringList numbers;
    if (!receipt.isEmpty()) {
        db::Recordset last = receipt;
        // When a receipt has several rows, the last one names the vehicle.
        last.moveLast();
        if (!last.text(QStringLiteral("A_REG_NO")).isEmpty())
            numbers << last.text(QStringLiteral("A_REG_NO"));
    }
    // strRegnNo stands in only while the receipt box is blank. With a receipt chosen it could be
    // another vehicle's number.
    if (numbers.isEmpty() && !strRegnNo.isEmpty() && cboRcptNo->currentText().trimmed().isEmpty())
        numbers << strRegnNo;
    if (numbers.isEmpty())
        return;
    // With several contact rows the last one stays shown. Empty columns are written too, and so
    // clear their boxes, unlike the columns filled by put in fillFromOwnerRow.
    for (db::Recordset rs = checked(Main::openRecordset(
             QStringLiteral("SELECT MOBILE_NO, TELE_NO, E_MAIL FROM OWNER_CONTACT WHERE REGN_NO = ?"),
             {numbers[0]}));
         !rs.eof(); rs.moveNext()) {
        box(QStringLiteral("txtMobileNo"))->setText(rs.text(QStringLiteral("MOBILE_NO")));
        box(QStringLiteral("txtEmail"))->setText(rs.text(QStringLiteral("E_MAIL")));
        box(QStringLiteral("txtTelephno"))->setText(rs.text(QStringLiteral("TELE_NO")));
    }
}

void frmOwnDet::loadInspectionDate()
{
    const QString chassis = box(QStringLiteral("txtChasisNo"))->text();
    // A UNION takes its column names from its first SELECT, so the date is read as OP_DT whichever
    // table it came from.
    const db::Recordset rs = checked(Main::openRecordset(
        QStringLiteral("SELECT OP_DT FROM PVT_MVI_CHK WHERE CHASI_NO = ? UNION "
                       "SELECT FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ? UNION "
                       "SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE F_CHASI_NO = ?"),
        {chassis, chassis, chassis}));
    if (!rs.eof())
        box(QStringLiteral("txtFitInspDate"))->setText(dateText(rs, QStringLiteral("OP_DT")));
}

// Writes the tax line into entry 0 of the history list. Options starting with E or L give a fixed
// text without reading the ledger; L under purpose 19 is the exception and goes to the ledger like
// the rest.
void frmOwnDet::writeTaxClearLine()
{
    QString line;
    const QString mode = combo(QStringLiteral("cboTaxOpt"))->currentText();
    if (mode.startsWith(QLatin1Char('E'))) {
        line = QStringLiteral("Tax is Cleared Up To : (EXEMPTED)");
    } else if (mode.startsWith(QLatin1Char('L')) && currentPurCd() != 19) {
        line = QStringLiteral("Tax is Cleared Up To : (Paid Life Time)");
    } else {
        // A one-time payment clears its term and a life-time one the
        // vehicle's life, not the thirty days the ledger stores them with.
        const QDate cleared = TaxPaidUpTo::of(strRegnNo.trimmed());
        if (!cleared.isValid())
            line = QStringLiteral("Tax is Cleared Up To : (PENDING)");
        else if (cleared == TaxPaidUpTo::lifeTime())
            line = QStringLiteral("Tax is Cleared Up To : (Paid Life Time)");
        else
            line = QStringLiteral("Tax is Cleared Up To : ") + rt::formatDate(cleared);
    }
    CboHistory->setItemText(0, line);
}

// Loads the stored policy into the controls numbered 0. offerNewInsurance runs at the end whether
// or not a policy was found.
void frmOwnDet::loadInsuranceDetails()
{
    FrameOwner(30)->setVisible(false);
    rsWork = checked(objRegistration.getInsuranceDetails(strRegnNo));
    // This is a reference to rsWork, not a copy. A handler run by the choices below must not read
    // into rsWork, or the columns after it would come from another result.
    const db::Recordset &rs = rsWork;
    blnFoundIns = !rs.eof();
    if (!blnFoundIns) {
        offerNewInsurance();
        return;
    }
    // Company, type and then texts, in that order: the company's handler clears the cover note and
    // may drop the type, and the type's handler clears the dates and cover note when it has no
    // period. Texts put in earlier could be lost.
    selectListItemByCode(combo(QStringLiteral("cboInsuranceCmpny(0)")), QStringLiteral("F"), 0,
                         rs.text(QStringLiteral("CO_CD")).trimmed(), QStringLiteral("C"));
    selectListItemByCode(combo(QStringLiteral("cboInsuranceType(0)")), QStringLiteral("F"), 0,
                         rs.text(QStringLiteral("INS_TY")), QStringLiteral("N"));
    box(QStringLiteral("txtInsuranceFrom(0)"))->setText(dateText(rs, QStringLiteral("INS_FR")));
    box(QStringLiteral("txtInsuranceDtUpto(0)"))->setText(dateText(rs, QStringLiteral("INS_TO")));
    box(QStringLiteral("txtCoverNoteNo(0)"))->setText(rs.text(QStringLiteral("CN_NO")));
    offerNewInsurance();
}

// Rebuilds the financier list from the register, one numbered row per financier. It also works out
// whether the chosen receipt already added one (blnHypthAddOldVersion) or ended one
// (blnHypthRemoveOldVersion).
void frmOwnDet::fillHypothecationList()
{
    blnHypthAddOldVersion = false;
    blnHypthRemoveOldVersion = false;
    // A termination entered before is opened again: its terminated rows, if
    // stored the earlier way, give the rows their dates. A waiting entry has
    // no reason yet, so the receipt's own rows, not the reason, tell it.
    db::Recordset terminated;
    if (currentPurCd() == 51)
        terminated = checked(objHypth.getHypthDelDtls(strRegnNo, QString()));
    // For a purpose other than 51 the recordset was never opened, so that is tested before eof().
    const bool withTerminated = terminated.isOpen() && !terminated.eof();
    ListViewHP->clear();
    rsWork = checked(objHypth.getFinancer(strRegnNo, QString()));
    blnFoundHp = !rsWork.eof();
    const QString receipt = cboRcptNo->currentText();
    const QComboBox *hpTypes = combo(QStringLiteral("cboHPType"));
    // Compares one column of two rows. A null on either side fails the match, unless nullMatches
    // is set and the texts read the same. That lets two missing address lines agree, but not two
    // missing names.
    const auto same = [](const db::Recordset &a, const db::Recordset &b, const char *column,
                         bool nullMatches) {
        const db::Field left = a.field(QLatin1String(column));
        const db::Field right = b.field(QLatin1String(column));
        if (left.isNull() || right.isNull())
            return nullMatches && a.text(QLatin1String(column)) == b.text(QLatin1String(column));
        return a.text(QLatin1String(column)) == b.text(QLatin1String(column));
    };
    int serial = 0;
    for (db::Recordset row = rsWork; !row.eof(); row.moveNext()) {
        QString type = row.text(QStringLiteral("HP_TYPE"));
        // The stored type is the first two characters of a list entry. The whole entry is shown in
        // its place, or the bare code when no entry has it.
        for (int i = 0; i < hpTypes->count(); ++i)
            if (hpTypes->itemText(i).left(2) == type) {
                type = hpTypes->itemText(i);
                break;
            }
        // Positions matter: cboTransfer_Click reads the financier's name and address from columns
        // 2 to 5. Columns 8 and 9 start empty and take the termination dates below.
        auto *item = new QTreeWidgetItem(
            ListViewHP, {QString::number(++serial), type, row.text(QStringLiteral("FNCR_NM")),
                         row.text(QStringLiteral("FN_AD1")), row.text(QStringLiteral("FN_AD2")),
                         row.text(QStringLiteral("FN_AD3")), dateText(row, QStringLiteral("H_FRDT")),
                         row.text(QStringLiteral("RCPT_NO")), QString(), QString(),
                         row.text(QStringLiteral("DEAL_CD")), dateText(row, QStringLiteral("OP_DT"))});
        if (!receipt.isEmpty() && row.text(QStringLiteral("RCPT_NO")) == receipt)
            blnHypthAddOldVersion = true;
        if (!withTerminated)
            continue;
        for (db::Recordset past = terminated; !past.eof(); past.moveNext()) {
            // A terminated row belongs to this one when it carries the chosen receipt and agrees
            // in type, name, the three address lines and a from-date that is not null.
            const bool matches =
                past.text(QStringLiteral("RCPT_NO")) == receipt && same(past, row, "HP_TYPE", false) &&
                same(past, row, "FNCR_NM", false) && same(past, row, "FN_AD1", true) &&
                same(past, row, "FN_AD2", true) && same(past, row, "FN_AD3", true) &&
                !past.field(QStringLiteral("H_FRDT")).isNull() &&
                dateText(past, QStringLiteral("H_FRDT")) == dateText(row, QStringLiteral("H_FRDT"));
            if (!matches)
                continue;
            blnHypthRemoveOldVersion = true;
            // The search goes on after a match, so if two terminated rows fit, a later date
            // replaces an earlier one. An empty date replaces nothing.
            if (!dateText(past, QStringLiteral("H_TODT")).isEmpty())
                item->setText(8, dateText(past, QStringLiteral("H_TODT")));
            if (!dateText(past, QStringLiteral("TER_DT")).isEmpty())
                item->setText(9, dateText(past, QStringLiteral("TER_DT")));
        }
    }
    if (!blnHypthLocked)
        cmdAddHP->setVisible(true);
    // Overrides the line above: a new owner whose vehicle already has a financier gets no button
    // to add one.
    if (gstrScreenMode == QLatin1String("New Owner") && blnFoundHp)
        cmdAddHP->setVisible(false);
}

void frmOwnDet::loadOwnerOtherDetails()
{
    rsWork = checked(objRegistration.getSingleDetails(QStringLiteral("GTVEHOTH"), 0, strRegnNo, QString()));
    blnFoundOthDtl = !rsWork.eof();
    if (!blnFoundOthDtl)
        return;
    const auto put = [this](const char *column, const char *control) {
        if (!rsWork.text(QLatin1String(column)).isEmpty())
            box(QLatin1String(control))->setText(rsWork.text(QLatin1String(column)));
    };
    // An unlisted owner category is shown as stored, whereas an unlisted qualification below
    // leaves its list unchanged.
    if (!rsWork.text(QStringLiteral("OWNER_CTG")).isEmpty())
        chooseStored(combo(QStringLiteral("cboOwnCategory")), QStringLiteral("F"), 0,
                     rsWork.text(QStringLiteral("OWNER_CTG")), QStringLiteral("C"));
    put("TELE_NO", "txtTelNo");
    put("INCOME", "txtAnnualIncome");
    if (!rsWork.text(QStringLiteral("QUALF")).isEmpty())
        selectListItemByCode(combo(QStringLiteral("cboQualification")), QStringLiteral("F"), 0,
                             rsWork.text(QStringLiteral("QUALF")), QStringLiteral("N"));
}

// Runs for every vehicle class, not just transport vehicles, and leaves the boxes alone when no
// kit is stored.
void frmOwnDet::loadRetrofittingDetails()
{
    rsWork = checked(objFitness.getRetrofittingDtl(strRegnNo));
    if (rsWork.eof())
        return;
    // A column's position is the number of its box: KIT_SRNO goes to txtRetrofitting(0) and
    // APPROVAL_DT to txtRetrofitting(9). Reordering the list would put values in the wrong boxes.
    const char *columns[]{"KIT_SRNO", "KIT_TYPE",   "KIT_MANUF",  "WORKSHOP",    "LIC_NO",
                          "CYL_SRNO", "INSTALL_DT", "PUCC_NORMS", "APPROVAL_NO", "APPROVAL_DT"};
    for (int i = 0; i < 10; ++i) {
        const QString column = QLatin1String(columns[i]);
        // Positions 6 and 9 are INSTALL_DT and APPROVAL_DT, the two dates.
        const QString value = (i == 6 || i == 9) ? dateText(rsWork, column) : rsWork.text(column);
        if (!value.isEmpty())
            box(QStringLiteral("txtRetrofitting(%1)").arg(i))->setText(value);
    }
}

void frmOwnDet::loadAxleDetails()
{
    const db::Recordset rs =
        checked(Main::openRecordset(QStringLiteral("SELECT * FROM AXLE WHERE REGN_NO = ?"), {strRegnNo}));
    blnFoundAxle = !rs.eof();
    if (!blnFoundAxle)
        return;
    const std::pair<const char *, const char *> columns[]{
        {"ATYRE_FAXLE", "txtFrontAxleTyre"}, {"ATYRE_RAXLE", "txtRearAxleTyre"},
        {"ATYRE_OAXLE", "txtOtherAxleTyre"}, {"ATYRE_TAXLE", "txtTandemAxleTyre"},
        {"WEIGHT_FAXLE", "txtFrontWt"},      {"WEIGHT_RAXLE", "txtRearWt"},
        {"WEIGHT_OAXLE", "txtOtherWt"},      {"WEIGHT_TAXLE", "txtTandemWt"}};
    // A column the result does not have is skipped and its box left alone. One that is there but
    // empty clears its box.
    for (const auto &[column, control] : columns)
        if (rs.fieldNames().contains(QLatin1String(column), Qt::CaseInsensitive))
            box(QLatin1String(control))->setText(rs.text(QLatin1String(column)));
}

void frmOwnDet::loadTrailerList()
{
    TrailerListView->clear();
    rsWork = checked(objRegistration.getTrAxle(strRegnNo));
    const db::Recordset &rs = rsWork;
    blnFoundTrlr = !rs.eof();
    int serial = 0;
    // This order is the order of the cells after the serial number.
    const QStringList columns{
        QStringLiteral("UL_WT"),        QStringLiteral("LD_WT"),        QStringLiteral("BD_TYPE"),
        QStringLiteral("CHASI_NO"),     QStringLiteral("ATYRE_FAXLE"),  QStringLiteral("ATYRE_RAXLE"),
        QStringLiteral("ATYRE_OAXLE"),  QStringLiteral("ATYRE_TAXLE"),  QStringLiteral("WEIGHT_FAXLE"),
        QStringLiteral("WEIGHT_RAXLE"), QStringLiteral("WEIGHT_OAXLE"), QStringLiteral("WEIGHT_TAXLE")};
    for (db::Recordset row = rs; !row.eof(); row.moveNext()) {
        QStringList cells{QString::number(++serial)};
        // A missing column still adds an empty cell, so the cells after it stay under their own
        // headings.
        for (const QString &column : columns)
            cells << (row.fieldNames().contains(column, Qt::CaseInsensitive) ? row.text(column) : QString());
        // The item belongs to the list it is created in, which deletes it when cleared.
        new QTreeWidgetItem(TrailerListView, cells);
    }
    // Choosing the class may have hidden tab 9, so it is shown again when there are trailers to
    // see.
    if (blnFoundTrlr)
        showTab(9, false);
}

void frmOwnDet::loadLinkedTrailers()
{
    // One number a line.
    QWidget *linked = findChild<QWidget *>(QStringLiteral("txtTrlr(11)"));
    ui::setControlText(linked, QString());
    rsWork = checked(objRegistration.getSingleDetails(QStringLiteral("SIDETRLR"), 0, strRegnNo, QString()));
    QStringList numbers;
    for (db::Recordset row = rsWork; !row.eof(); row.moveNext())
        numbers << row.text(QStringLiteral("REGN_NO"));
    // With no linked trailers the joined text is empty, and so is the box.
    ui::setControlText(linked, numbers.join(QLatin1Char('\n')));
}

// ---- Selection handlers run by the load as by the user ------------------------

void frmOwnDet::cboManufacturer_Click()
{
    // Refills the model list for the maker chosen. Nothing happens while no maker is chosen.
    QComboBox *maker = combo(QStringLiteral("cboManufacturer"));
    if (maker->currentIndex() < 0)
        return;
    db::Recordset rs;
    QComboBox *model = combo(QStringLiteral("cboModel"));
    Main::fillModel(ownDet::codeAtEnd(maker->currentText(), 3), rs, model, objRegistration);
    // A record being made may start from the maker's first model; a stored
    // one shows its own, none when it has none, and another maker chosen
    // for it leaves the model to be chosen.
    if (!makingNewRecord()) {
        model->setCurrentIndex(-1);
        model->setEditText(QString());
    }
}

// Tells whether lists may start from a first entry instead of staying empty. The answer is no for
// approvals, and otherwise yes for a new owner under purpose 19.
bool frmOwnDet::makingNewRecord() const
{
    if (gblnApprovalMode)
        return false;
    // Backlog entry makes a new record, except while a stored row is being shown.
    if (gstrScreenMode == QLatin1String("Owner Backlog"))
        return !m_loadingOwner;
    return gstrScreenMode == QLatin1String("New Owner") && currentPurCd() == 19;
}

void frmOwnDet::CboHypothecated_Click()
{
    // An empty choice changes nothing. Each choice of "Y" reads the financiers again and rebuilds
    // their list.
    const QString choice = combo(QStringLiteral("CboHypothecated"))->currentText();
    if (choice.startsWith(QLatin1Char('Y'))) {
        showTab(1, false);
        fillHypothecationList();
    } else if (!choice.isEmpty()) {
        // Hidden, and closed: nothing on it can be typed or asked for.
        SSTab1->setTabVisible(1, false);
        FrameTAB(1)->setEnabled(false);
    }
}

void frmOwnDet::cboOwCode_Click()
{
    QComboBox *list = combo(QStringLiteral("cboOwCode"));
    if (list->currentIndex() < 0)
        return;
    QLineEdit *father = box(QStringLiteral("txtOFatherName"));
    // Code 1 at the end of the entry means a person, the one kind of owner whose father's name can
    // be typed. During a load "NA" goes in only if the box is empty and the mode is not "Owner
    // Admin".
    const bool individual = ownDet::codeAtEnd(list->currentText(), 2) == 1;
    if (individual) {
        // The "NA" put there goes again: the box shows what it held before,
        // what the user typed or the register holds.
        m_fillers.takeBack(father);
    } else if (!(m_loadingOwner &&
                 (!father->text().isEmpty() || gstrScreenMode == QLatin1String("Owner Admin")))) {
        // An owner who is no person has no father's name. A registration
        // loaded shows the name its row holds, and a correction shows an
        // empty one empty.
        m_fillers.put(father, QStringLiteral("NA"));
    }
    father->setEnabled(individual);
}
