// frmOwnDet: the save. The checks that come before the field rules, the
// insurance-only update, the confirmation (with the change text of a
// correction), the packing of the screen into the owner record, the one
// writer of the transaction and mode, and what follows its status.
#include "common/CodeRules.h"
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/ScreenCatalog.h"
#include "common/globals.h"
#include "printing/CertificateItems.h"
#include "regentry/forms/OwnDetReads.h"
#include "regentry/forms/frmAprovPending.h"
#include "register/fees/TransferSaleDate.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"
#include "register/queue/RegisterSeen.h"
#include "register/vehicle/FirstTaxDayCorrection.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Separators.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

namespace {

// Screen modes as gstrScreenMode holds them. The save compares the text exactly, so a different
// spelling or letter case would fall through to the writers of the ordinary transactions. The
// third mode the save tests, "New Owner", is written out where it is used.
const QString kBacklog = QStringLiteral("Owner Backlog");
const QString kAdmin = QStringLiteral("Owner Admin");
using rt::kCrLf;

// A number as plain decimal text: "0" for an empty box, "7" for "007".
QString number(const QString &text)
{
    // Fifteen significant digits keep amounts and weights as plain digits and drop trailing zeros:
    // 1250.50 becomes "1250.5", and 1234567 stays "1234567", where Qt's default of six digits
    // would give "1.23457e+06".
    return QString::number(rt::val(text), 'g', 15);
}

// The code that ends a list item, read over a width of n and written as a plain number, so that
// the text carries no leading zeros. The record and the transfer and alteration lists take their
// codes in this form.
QString lastNumber(const QString &text, int n)
{
    return QString::number(ownDet::codeAtEnd(text, n));
}

// The code in front of a list item, whatever its width; a value the load
// showed as stored, in an entry of its own without a colon (one its master no
// longer holds), as it stands, for the writer to judge aloud.
QString frontCodeOrStored(const QString &item)
{
    return item.contains(QLatin1Char(':')) ? Main::frontCode(item) : item.trimmed();
}

// The parts of a list item joined by "><"; an item that could not be read
// back makes the refusal's text, naming the separator it breaks.
QString joinItem(const QStringList &parts, QString &refusal)
{
    if (const std::optional<QString> item = PendingText::joinItem(parts))
        return *item;
    // The field separator is tested first, over the whole joined text. Only when that text does
    // not break it is the item separator blamed, so the message names the separator the operator
    // has to take out.
    const bool breaksField =
        rt::breaksSeparator(parts.join(PendingText::kItemSeparator), PendingText::kFieldSeparator);
    // The first failing item sets the text and later ones leave it alone. The caller still gets an
    // empty string back and appends it to its list, so it has to look at the refusal before it
    // uses that list.
    if (refusal.isEmpty())
        refusal = PendingText::separatorRefusal(breaksField ? PendingText::kFieldSeparator
                                                            : PendingText::kItemSeparator);
    return {};
}

} // namespace

// Reads a control by its name: first from m_controls, then among the child widgets. The names of
// numbered boxes carry the index in brackets, as in "txtTransfer(13)". A control of another kind,
// such as a check box, gives an empty text here and has to be read with ticked().
QString frmOwnDet::controlText(const QString &name) const
{
    QWidget *control = m_controls.value(name);
    if (control == nullptr)
        control = findChild<QWidget *>(name);
    // A box, a list or a caption has a text; a button has none here.
    if (ui::isTextBox(control) || qobject_cast<QComboBox *>(control) || qobject_cast<QLabel *>(control))
        return ui::controlText(control);
    return {};
}

// A box that does not exist counts as unticked, so alterationEntry() sends "N" for it instead of
// failing.
bool frmOwnDet::ticked(const QString &name) const
{
    auto *check = findChild<QCheckBox *>(name);
    return check != nullptr && check->isChecked();
}

// The transaction's name for the messages: the chosen item without its last five characters,
// trimmed. An item of 20 characters gives its first 15; one shorter than five gives an empty name,
// since there is no full ending to cut.
QString frmOwnDet::transactionDescription() const
{
    const QString item = cboTransaction->currentText();
    return item.size() < 5 ? QString() : item.left(item.size() - 5).trimmed();
}

// ---- Checks before the field rules ---------------------------------------------

bool frmOwnDet::saveChecks()
{
    // Tells the operator, moves the focus when a box is given, and returns false, so that each
    // check can end the save with one return. The checks run in order and the first that fails is
    // the only one told; nothing is written by any of them.
    const auto stop = [](const QString &message, QWidget *focus = nullptr) {
        ui::information(message);
        if (focus != nullptr)
            focus->setFocus();
        return false;
    };
    // Past this line one of the two buttons is ticked in approval mode, which is why the later
    // checks may read an unticked Approve, or a ticked Disapprove, as the officer's decision.
    if (gblnApprovalMode && !optVerified->isChecked() && !optNotVerified->isChecked())
        return stop(QStringLiteral("Please Select Approve or Disapprove."));
    // The reason is judged for both decisions, with the "Y" or "N" telling which one it belongs
    // to. The focus goes to the reason box because that is where the officer mends it.
    if (gblnApprovalMode)
        if (const QString refusal = ApprovalQueue::reasonRefusal(
                optVerified->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), txtReason->text());
            !refusal.isEmpty())
            return stop(refusal, txtReason);
    // Another vehicle's entry waiting under the number and purpose holds
    // the queue until it is decided or disposed of: told before any
    // question, the typed values kept.
    if (!gblnApprovalMode && currentPurCd() > 0 && !strRegnNo.trimmed().isEmpty())
        if (const QString refusal =
                ApprovalQueue::otherVehicleWaitingRefusal(typedReceipt(), strRegnNo, currentPurCd());
            !refusal.isEmpty())
            return stop(refusal);

    // A box that holds no date cannot be compared: the step's own message
    // stops the save, so the operator corrects it.
    const QString regText = controlText(QStringLiteral("txtRegDt")).trimmed();
    // Parsed once and shared by the checks below. It is empty for a blank or unreadable
    // registration date, so each check has to test it before it dereferences it.
    const std::optional<QDate> registered = rt::parseDate(regText);
    const QString soldText = controlText(QStringLiteral("txtTransfer(13)")).trimmed();
    // A blank sale date passes, while a filled one needs a readable registration date to be
    // compared with. With a registration on 10 May, a sale on 10 May or later passes and one on 9
    // May stops the save.
    if (!soldText.isEmpty()) {
        const std::optional<QDate> sold = rt::parseDate(soldText);
        if (!sold || !registered || *sold < *registered)
            return stop(QStringLiteral("Sold On: should be greater than Registration Date."));
    }
    // The transfer's sale date as the counter priced its late fee, or one
    // whose late fee is paid, never after the transfer: told before any
    // question, the typed values kept.
    if (!(gblnApprovalMode && optNotVerified->isChecked()))
        if (const QString refusal = TransferSaleDate::refusal(
                typedReceipt(), strRegnNo, currentPurCd(), soldText,
                controlText(QStringLiteral("txtTransfer(12)")),
                gblnApprovalMode ? TransferSaleDate::Step::Approval : TransferSaleDate::Step::Entry);
            !refusal.isEmpty())
            return stop(refusal, box(QStringLiteral("txtTransfer(13)")));
    const QString purchaseText = controlText(QStringLiteral("txtPurchaseDt")).trimmed();
    // Runs only when both boxes hold something. Text that is no date then stops the save, like a
    // purchase after the registration: registered on 10 May, a purchase on 10 May passes and one
    // on 11 May does not.
    if (!purchaseText.isEmpty() && !regText.isEmpty()) {
        const std::optional<QDate> purchased = rt::parseDate(purchaseText);
        if (!purchased || !registered || *purchased > *registered)
            return stop(QStringLiteral("Purchase Date: should be less than or equals to Registration Date."));
    }
    // A refusal stores none of the entered values: an office name missing from
    // an entry never keeps the officer from refusing it.
    const bool refusal = gblnApprovalMode && optNotVerified->isChecked();
    // The day a vehicle came into this state is never still to come, and the
    // day that tells where a vehicle's tax starts is corrected, never
    // emptied: told before any question, the typed values kept.
    if (QLineEdit *entry = box(QStringLiteral("txtVehEntryDt"));
        !refusal && entry != nullptr && !entry->isHidden())
        if (const std::optional<QDate> entered = rt::parseDate(entry->text().trimmed());
            entered && *entered > Main::serverDate())
            return stop(QStringLiteral("Entry Date should not be greater then Today Date."), entry);
    // Pairs each box with the register column that holds its day. The text is passed even when it
    // is empty, because emptying the box is exactly what is being judged; on a refusal the focus
    // goes to the box of that pair.
    if (gstrScreenMode == kAdmin)
        for (const auto &[name, column] : {std::pair{"txtPurchaseDt", "OWNER.PURCHASE_DT"},
                                           std::pair{"txtVehEntryDt", "OTHER_STAT_VEH.ENTRY_DT"}})
            if (const QString emptied = FirstTaxDayCorrection::emptiedRefusal(
                    strRegnNo, QLatin1String(column), controlText(QLatin1String(name)));
                !emptied.isEmpty())
                return stop(emptied, box(QLatin1String(name)));
    // isHidden() tells whether the box itself was hidden, not whether its tab is in front. A box
    // on a tab the operator is not looking at is therefore still checked, which isVisible() would
    // miss.
    QLineEdit *otherRto = box(QStringLiteral("txtOTHrtoName"));
    if (!refusal && otherRto != nullptr && !otherRto->isHidden() && otherRto->text().isEmpty())
        return stop(QStringLiteral("Report RTO: should not be blank."), otherRto);
    // The office is stored with "RA-" in front of its name, in the column's
    // characters: a longer name is refused as it stands, never cut.
    const bool packed = gstrScreenMode == kBacklog || gstrScreenMode == kAdmin || currentPurCd() == 19;
    // The length is measured on the stored form, prefix included. A name typed without "RA-" loses
    // three characters of the limit to it, hence the "- 3" in the message; a name typed with the
    // prefix is not given a second one.
    if (!refusal && packed && storedOtherOffice().size() > clsRegistration::kOtherOfficeLength) {
        // The message and the focus go to the place the office was given in: the name box when it
        // is offered, otherwise the office list.
        const bool typed = otherRto != nullptr && !otherRto->isHidden();
        QWidget *named = typed ? static_cast<QWidget *>(otherRto) : combo(QStringLiteral("cboReportRTO"));
        return stop(QStringLiteral("%1 takes at most %2 characters: the office is stored as \"RA-\" and its "
                                   "name, in %3.")
                        .arg(ui::boxCaption(named))
                        .arg(clsRegistration::kOtherOfficeLength - 3)
                        .arg(clsRegistration::kOtherOfficeLength),
                    named);
    }

    // The limit holds for the temporary fitness validity a new transport
    // vehicle is given: a registered vehicle's fitness, and the registration
    // of any other new vehicle, lie years after its registration.
    const bool newRegistration = gstrScreenMode == QLatin1String("New Owner") && currentPurCd() == 19;
    const QString fitText = controlText(QStringLiteral("txtFitnessvalidity")).trimmed();
    // Kept as a function so that the class is looked up only when the cheaper conditions in front
    // of it hold. It reads the class chosen in the list at this moment, not a value remembered
    // from the load.
    const auto transport = [this] {
        return objRegistration.isTransportVehicle(
            ownDet::codeAtEnd(controlText(QStringLiteral("cboVhClass")), 3));
    };
    // A car entered from its papers holds a validity its registration, or a
    // renewal made by today, could give: told at the clerk's save, the date
    // typed kept, as the approval's writer refuses it.
    if (gstrScreenMode == kBacklog && !gblnApprovalMode && registered && !transport()) {
        const int vhClass = ownDet::codeAtEnd(controlText(QStringLiteral("cboVhClass")), 3);
        // The rule is worked out from the registration date, the first letter of the registration
        // type, the class and a renewal already held, and then taken through paperValidity() with
        // the server's date. The workstation's clock plays no part.
        const clsRegistration::Validity rule = clsRegistration::paperValidity(
            clsRegistration::validityRule(strRegnNo, *registered,
                                          controlText(QStringLiteral("cboRegnType")).left(1), vhClass,
                                          clsRegistration::heldRenewal(strRegnNo)),
            Main::serverDate());
        // A blank or unreadable validity goes in as a null date instead of being skipped, so the
        // rule judges it as well. With no class chosen the code is not above 0, and no refusal is
        // shown, since the rule had no class to rest on.
        if (const QString told = rule.refusal(strRegnNo, rt::parseDate(fitText).value_or(QDate()),
                                              QStringLiteral("enter the validity its papers show"));
            vhClass > 0 && !told.isEmpty())
            return stop(told, box(QStringLiteral("txtFitnessvalidity")));
    }
    if (newRegistration && !fitText.isEmpty() && !regText.isEmpty() && transport()) {
        // The body type decides the limit: 90 days for one that kBareChassis names, 30 for the
        // others. Registered on 1 March, a validity of 31 March is 30 days on and passes; 1 April
        // is 31 days on and passes only with the longer limit.
        const bool bus =
            CodeRules::kBareChassis.names(Main::frontCode(controlText(QStringLiteral("cboBodyType"))));
        const qint64 limit = bus ? 90 : 30;
        const std::optional<QDate> fitness = rt::parseDate(fitText);
        // A date that cannot be read stops the save with the same message, because no distance can
        // be counted from it. A validity before the registration gives a negative distance and is
        // not what this limit catches.
        if (!fitness || !registered || registered->daysTo(*fitness) > limit)
            return stop(QStringLiteral("Fitness validity date should not be greater than %1 days from "
                                       "Registration Date.")
                            .arg(limit),
                        box(QStringLiteral("txtFitnessvalidity")));
    }
    return true;
}

// ---- Change snapshot ---------------------------------------------------------------

OwnDetChange::Snapshot frmOwnDet::getChangedData() const
{
    // Every value the correction saves stands in the snapshot with the
    // register columns it is saved into, so that the change text names
    // exactly what a confirmed correction writes.
    OwnDetChange::Snapshot snapshot;
    // A number the register keeps none of (0 is stored as NULL) stands as
    // the empty value it is stored as: a model's 0 copied into an empty box
    // changes nothing the save writes.
    const auto field = [&snapshot](const char *label, const QString &value, const QStringList &columns) {
        // Only columns of the OWNER table are asked about stored empties, by their bare name:
        // "OWNER.SEAT_CAP" is looked up as "SEAT_CAP". The first column listed decides for the
        // whole item; values of other tables stand as typed.
        const QString owner = QStringLiteral("OWNER.");
        const bool none = !columns.isEmpty() && columns.first().startsWith(owner) &&
                          BacklogText::storesNone(QStringView(columns.first()).mid(owner.size()), value);
        // Label and value make one string, such as "Sr.No:'" followed by 1, and the columns travel
        // beside it. An item with no columns can still be shown in the change text but names
        // nothing that is written.
        snapshot.append({QLatin1String(label) + (none ? QString() : value), false, {}, columns});
    };
    const auto text = [this](const char *name) { return controlText(QLatin1String(name)); };
    // A check box that is missing reads as "N", the same answer packOwnerRecord() gives for it, so
    // that the snapshot and the record agree.
    const auto yesNo = [](const QCheckBox *check) {
        return QLatin1String(check != nullptr && check->isChecked() ? "Y" : "N");
    };
    // Boxes read as shown, each saved into one column.
    struct Plain
    {
        // The text in front of the value, the name controlText() looks the value up by, and the
        // register column as TABLE.COLUMN. The column's spelling matters: it goes on to the check
        // for a waiting case and into the record.
        const char *label;
        const char *control;
        const char *column;
    };
    const auto plain = [&](std::initializer_list<Plain> items) {
        for (const Plain &item : items)
            field(item.label, text(item.control), {QLatin1String(item.column)});
    };
    // List boxes in these tables stand with their whole text, so the change text shows the officer
    // a name. The record stores less: packOwnerRecord() takes only the code at the end of the
    // owner type, for example.
    plain({{"Sr.No:'", "txtOwnrshipSrl", "OWNER.OWNER_SR"},
           {"O_Name:'", "txtOName", "OWNER.O_NAME"},
           {"O_Type:'", "cboOwCode", "OWNER.OWNER_CD"},
           {"F_Name:'", "txtOFatherName", "OWNER.F_NAME"},
           {"C_Add1:'", "txtAdd1", "OWNER.ADD1"},
           {"C_Add2:'", "txtAdd2", "OWNER.ADD2"},
           {"C_City:'", "txtCity", "OWNER.CITY"},
           {"C_Pin:'", "txtPinCode", "OWNER.PINCODE"},
           {"P_Add1:'", "txtPAdd1", "OWNER.PADD1"},
           {"P_Add2:'", "txtPAdd2", "OWNER.PADD2"},
           {"P_City:'", "txtPCity", "OWNER.PCITY"},
           {"P_Pin:'", "txtPPin", "OWNER.PPINCODE"},
           {"Garage_Add:'", "txtGarageAdd", "OWNER.GARAGE_ADD"}});
    field("Laser_Cd:'", text("txtLaserCode1").trimmed() + text("txtlaserCode2").trimmed(),
          {QStringLiteral("OWNER.LASER_CODE")});
    // Only the code in front is compared. The same company or type with its name worded
    // differently in the list is then no change.
    field("Ins_Comp:'", Main::frontCode(text("cboInsuranceCmpny(0)")), {QStringLiteral("VEHINS.CO_CD")});
    field("Ins_Type:'", Main::frontCode(text("cboInsuranceType(0)")), {QStringLiteral("VEHINS.INS_TY")});
    plain({{"Ins_FrDt:'", "txtInsuranceFrom(0)", "VEHINS.INS_FR"},
           {"Ins_UpToDt:'", "txtInsuranceDtUpto(0)", "VEHINS.INS_TO"},
           {"Ins_C_Note_No:'", "txtCoverNoteNo(0)", "VEHINS.CN_NO"},
           {"Chasi_No:'", "txtChasisNo", "OWNER.CHASI_NO"},
           {"Eng_No:'", "txtEngNo", "OWNER.ENG_NO"},
           {"Veh_Class:'", "cboVhClass", "OWNER.VH_CLASS"}});
    field("Bd_Type:'", frontCodeOrStored(text("cboBodyType")), {QStringLiteral("OWNER.BODY_TP")});
    plain({{"Manu_Mon:'", "txtManuMonth", "OWNER.MANU_MON"}});
    // An imported vehicle's record keeps the vehicle's year of manufacture.
    QStringList year{QStringLiteral("OWNER.MANU_YR")};
    // Tab 8 holds the import details, and packOwnerRecord() writes the vehicle's year into the
    // import data when that tab is offered. The second column is named under the same condition,
    // so that the list of changed columns matches what the save writes.
    if (SSTab1->isTabVisible(8))
        year << QStringLiteral("IMPORT_VEH.MANU_YEAR");
    field("Manu_Yr:'", text("txtManufYr"), year);
    plain({{"Regn_Dt:'", "txtRegDt", "OWNER.REGN_DT"}});
    field("Regn_Type:'", text("cboRegnType").left(1), {QStringLiteral("OWNER.REGN_TYPE")});
    field("Fit_UpTo:'", text("txtFitnessvalidity"),
          {QStringLiteral("OWNER.FIT_DT"), QStringLiteral("FITNESS_INFO.FIT_VALID_TO")});
    // The tax modes, like the registration type above, are kept as the first letter of the item.
    // The words after it are for the reader and are left out of the comparison.
    field("Tax_Mode:'", text("cboTaxOpt").left(1), {QStringLiteral("OWNER.TAX_OPT")});
    field("Adl_Tax_Mode:'", text("cboAddlTaxOpt").left(1), {QStringLiteral("OWNER.ATAX_OPT")});
    plain({{"Dealer:'", "cboDealer", "OWNER.DEALER_CD"},
           {"Manuf:'", "cboManufacturer", "OWNER.MAKER"},
           {"Model:'", "cboModel", "OWNER.MAKER_MODEL"},
           {"Seat_Cap:'", "txtSeatCap", "OWNER.SEAT_CAP"},
           {"Stand_Cap:'", "txtStandCap", "OWNER.STAND_CAP"},
           {"UL_Wt:'", "txtUnladenWt", "OWNER.UNLD_WT"},
           {"R.GVW:'", "txtLadenWt", "OWNER.LD_WT"}});
    field("AC:'", yesNo(chkAC), {QStringLiteral("OWNER.AC_FITTED")});
    field("Audio:'", yesNo(chkAudio), {QStringLiteral("OWNER.AUDIO_FITTED")});
    field("Video:'", yesNo(chkVideo), {QStringLiteral("OWNER.VIDEO_FITTED")});
    plain({{"Fuel:'", "cboFuel", "OWNER.FUEL"},
           {"CC:'", "txtCC", "OWNER.CUBIC_CAP"},
           {"W_base:'", "txtWheelbase", "OWNER.WHEELBASE"},
           {"Cyl:'", "txtNoCyl", "OWNER.NO_CYL"},
           {"HP:'", "txtHorsePower", "OWNER.HP"},
           {"Color:'", "txtColor", "OWNER.COLOR"},
           {"Sale_Amt:'", "txtSaleAmt", "OWNER.SALE_AMT"},
           {"Norms:'", "cboNorms", "OWNER.NORMS"},
           {"Height:'", "txtHeight", "OWNER.HEIGHT"},
           {"Length:'", "txtLength", "OWNER.LENGTH"},
           {"Width:'", "txtWidth", "OWNER.WIDTH"}});
    // The office's name is kept beside its choice.
    field("Report_RTO:'", text("cboReportRTO"),
          {QStringLiteral("OWNER.REPORT_RTO"), QStringLiteral("OWNER.ARTOOTH")});

    // A heading without value or columns stands in front of the list. The list item after it names
    // the whole HYPTH table, not single columns, because its rows are compared and written as
    // entries.
    snapshot.append({QStringLiteral("Hypth:"), false, {}});
    OwnDetChange::Item financiers{{}, true, {}, {QStringLiteral("HYPTH")}};
    QComboBox *hypothecated = combo(QStringLiteral("CboHypothecated"));
    // The first choice of the list is the one under which financier rows count. With any other
    // choice the rows still lying in the list are ignored and one empty entry stands for them.
    if (hypothecated != nullptr && hypothecated->currentIndex() == 0) {
        for (int r = 0; r < ListViewHP->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = ListViewHP->topLevelItem(r);
            QStringList entry;
            const QStringList &labels = OwnDetChange::hypothecationLabels();
            // Label k belongs to column k + 1, as column 0 is not part of the entry. Column 1 is
            // cut to its two-character code, as packOwnerRecord() cuts it, so that the compared
            // row is the stored row.
            for (int k = 0; k < labels.size(); ++k)
                entry << labels[k] + (k == 0 ? row->text(1).left(2) : row->text(k + 1));
            financiers.entries.append(entry);
        }
    } else {
        financiers.entries.append(OwnDetChange::emptyEntry(OwnDetChange::hypothecationLabels()));
    }
    snapshot.append(financiers);

    plain({{"F_Axle:'", "txtFrontAxleTyre", "AXLE.ATYRE_FAXLE"},
           {"R_Axle:'", "txtRearAxleTyre", "AXLE.ATYRE_RAXLE"},
           {"O_Axle:'", "txtOtherAxleTyre", "AXLE.ATYRE_OAXLE"},
           {"T_Axle:'", "txtTandemAxleTyre", "AXLE.ATYRE_TAXLE"},
           {"F_Axle_Wt:'", "txtFrontWt", "AXLE.WEIGHT_FAXLE"},
           {"R_Axle_Wt:'", "txtRearWt", "AXLE.WEIGHT_RAXLE"},
           {"O_Axle_Wt:'", "txtOtherWt", "AXLE.WEIGHT_OAXLE"},
           {"T_Axle_Wt:'", "txtTandemWt", "AXLE.WEIGHT_TAXLE"},
           {"O_Catg:'", "cboOwnCategory", "COMVEH.OWNER_CTG"},
           {"Ph_No:'", "txtTelNo", "COMVEH.TELE_NO"},
           {"A_Income:'", "txtAnnualIncome", "COMVEH.INCOME"},
           {"Qual:'", "cboQualification", "COMVEH.QUALF"},
           {"Kit_Sr_No:'", "txtRetrofitting(0)", "RETROFITTING_DTL.KIT_SRNO"},
           {"Kit_Type:'", "txtRetrofitting(1)", "RETROFITTING_DTL.KIT_TYPE"},
           {"Kit_Manu_Name:'", "txtRetrofitting(2)", "RETROFITTING_DTL.KIT_MANUF"},
           {"Kit_Workshop:'", "txtRetrofitting(3)", "RETROFITTING_DTL.WORKSHOP"},
           {"Kit_Lic_No:'", "txtRetrofitting(4)", "RETROFITTING_DTL.LIC_NO"},
           {"Kit_Cyl_SrNo:'", "txtRetrofitting(5)", "RETROFITTING_DTL.CYL_SRNO"},
           {"Kit_Inst_Dt:'", "txtRetrofitting(6)", "RETROFITTING_DTL.INSTALL_DT"},
           {"Kit_Poll_Norms:'", "txtRetrofitting(7)", "RETROFITTING_DTL.PUCC_NORMS"},
           {"Kit_Aprov_Letter:'", "txtRetrofitting(8)", "RETROFITTING_DTL.APPROVAL_NO"},
           {"Kit_Aprov_Dt:'", "txtRetrofitting(9)", "RETROFITTING_DTL.APPROVAL_DT"},
           {"O_Reg_no:'", "txtOldRegNo", "OTHER_STAT_VEH.OLD_REGN_NO"},
           {"O_Entry_Dt:'", "txtVehEntryDt", "OTHER_STAT_VEH.ENTRY_DT"},
           {"O_Noc_NO:'", "txtNOCNo", "OTHER_STAT_VEH.NOC_NO"},
           {"O_Noc_Iss_Dt:'", "txtNOCIssDt", "OTHER_STAT_VEH.NOC_DT"},
           {"O_Noc_Old_Auth:'", "txtOldRegnAuth", "OTHER_STAT_VEH.OLD_RGST_AUTH"},
           {"O_Noc_State:'", "cboOldState", "OTHER_STAT_VEH.OLD_STATE"},
           {"O_Ncrb_No:'", "txtNCRBNo", "OTHER_STAT_VEH.NCRB_REF"},
           {"O_Disp_No:'", "txtConfirmNCRBNo", "OTHER_STAT_VEH.CONFIRM_REF"},
           {"Ex_Vouch_No:'", "txtExArmy(0)", "EX_ARMY_VEH.VOUCHER_NO"},
           {"Ex_Vouch_Dt:'", "txtExArmy(1)", "EX_ARMY_VEH.VOUCH_DT"},
           {"Ex_Place_Purch:'", "txtExArmy(2)", "EX_ARMY_VEH.PLACE"},
           {"Tmp_Reg_Auth:'", "txtRegistringAuth", "TMP_REGN_DTL.REGN_AUTH"},
           {"Tmp_Auth_Add:'", "txtTmpAdd1", "TMP_REGN_DTL.ADD1"},
           {"Tmp_Auth_City:'", "txtTmpAdd2", "TMP_REGN_DTL.ADD2"},
           {"Tmp_Auth_Pin:'", "txtTmpPin", "TMP_REGN_DTL.ADD3"},
           {"Tmp_Auth_State:'", "cboState", "TMP_REGN_DTL.STCODE"},
           {"Tmp_Regn_No:'", "txtTempRgnNo", "TMP_REGN_DTL.TMP_REGN_NO"},
           {"Tmp_Regn_Dt:'", "txtQuorvelnDt", "TMP_REGN_DTL.TMP_REGN_DT"},
           {"Tmp_Dealer:'", "txtTmpDealer", "TMP_REGN_DTL.DEALER"},
           {"Tmp_Dealer_Add:'", "txtDealerAdd1", "TMP_REGN_DTL.DADD1"},
           {"Tmp_Dealer_City:'", "txtDealerAdd2", "TMP_REGN_DTL.DADD2"},
           {"Tmp_Dealer_Pin:'", "txtDealerPin", "TMP_REGN_DTL.DADD3"},
           {"Imp_Country:'", "cboCountry", "IMPORT_VEH.CONTRY_CODE"},
           {"Imp_Dealer:'", "txtImp(0)", "IMPORT_VEH.DEALER"},
           {"Imp_Place:'", "txtImp(1)", "IMPORT_VEH.PLACE"},
           {"Imp_Foreign_Reg_no:'", "txtImp(2)", "IMPORT_VEH.FOREIGN_REGNO"}});
    // The import's own year box is shown, not saved: the vehicle's year is.
    field("Imp_Manu_Yr:'", text("txtImp(3)"), {});

    snapshot.append({QStringLiteral("Trlr:"), false, {}});
    OwnDetChange::Item trailers{{}, true, {}, {QStringLiteral("TRAILER")}};
    for (int r = 0; r < TrailerListView->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *row = TrailerListView->topLevelItem(r);
        QStringList entry;
        const QStringList &labels = OwnDetChange::trailerLabels();
        // As with the financiers, label k reads column k + 1. The labels and the columns of the
        // list have to stay in step: a column put in between would shift each value after it to a
        // wrong label.
        for (int k = 0; k < labels.size(); ++k)
            entry << labels[k] + row->text(k + 1);
        trailers.entries.append(entry);
    }
    // With no trailer rows one empty entry takes their place, so that taking out the last trailer
    // has something to be compared with.
    if (trailers.entries.isEmpty())
        trailers.entries.append(OwnDetChange::emptyEntry(OwnDetChange::trailerLabels()));
    snapshot.append(trailers);

    // The values saved beyond the list above: the owner's PAN and contact,
    // the dates, categories and choices kept on the owner's row, and the
    // rest of the provisional registration and the replacement.
    plain({{"PAN_No:'", "txtPANGIRNo", "OWNER.PAN_NO"},
           {"Mobile_No:'", "txtMobileNo", "OWNER_CONTACT.MOBILE_NO"},
           {"Tele_No:'", "txtTelephno", "OWNER_CONTACT.TELE_NO"},
           {"E_Mail:'", "txtEmail", "OWNER_CONTACT.E_MAIL"},
           {"Purchase_Dt:'", "txtPurchaseDt", "OWNER.PURCHASE_DT"},
           {"Veh_Catg:'", "cboCatg", "OWNER.VCH_CATG"},
           {"Catg:'", "txtCatg", "OWNER.PVT_COM"},
           {"Floor_Area:'", "txtFloor_Area", "OWNER.FLOOR_AREA"}});
    field("Hypothecated:'", text("CboHypothecated").left(1), {QStringLiteral("OWNER.HYPO_CD")});
    // The name of an office not in the list, typed where the list says
    // OTHERS, as the save stores it.
    const QLineEdit *otherRto = box(QStringLiteral("txtOTHrtoName"));
    // The name counts only while its box is offered; otherwise the item stands empty, so a name
    // left over in a hidden box does not appear as a change. It names the same column as the
    // office choice above, since either of them can alter what is stored there.
    field("Report_RTO_Name:'",
          otherRto != nullptr && ui::isLogicallyVisible(otherRto) ? storedOtherOffice() : QString(),
          {QStringLiteral("OWNER.ARTOOTH")});
    plain({{"Tmp_Valid_Upto:'", "txtTempValidUpto", "TMP_REGN_DTL.TMP_REGN_VALID"},
           {"Rpl_Old_Regn_No:'", "txtOldRplNo", "VEH_CONVERSION.OLD_REGN_NO"},
           {"Rpl_Dt:'", "txtConversionDt", "VEH_CONVERSION.CONV_DT"},
           {"Rpl_Order_No:'", "txtPermissionRefNo", "VEH_CONVERSION.PERM_REF_NO"},
           {"Rpl_Order_Dt:'", "txtPermissionGivenOnDt", "VEH_CONVERSION.PERM_DT"},
           {"Rpl_Order_By:'", "txtPermissionGivenBy", "VEH_CONVERSION.PERM_BY"}});
    return snapshot;
}

// ---- Owner record ------------------------------------------------------------------

clsRegistration::OwnerDetails frmOwnDet::packOwnerRecord(QString &refusal)
{
    // Packs the screen into lists whose meaning lies in their order alone. A part of the screen
    // that is not offered leaves its list blank at full length instead of missing. The refusal is
    // set only when a list row cannot be joined, and the caller must then drop the record.
    clsRegistration::OwnerDetails d;
    const auto text = [this](const QString &name) { return controlText(name); };
    const auto t = [this](const char *name) { return controlText(QLatin1String(name)); };
    const auto frameOn = [this](int index) {
        return FrameOwner(index) != nullptr && !FrameOwner(index)->isHidden();
    };
    // Tells whether the tab is offered for this vehicle, not whether it is the one in front. A tab
    // that was taken away keeps whatever its boxes held, and this test keeps those values out of
    // the record.
    const auto tabOn = [this](int tab) { return SSTab1->isTabVisible(tab); };
    // Both ends are included: ("txtExArmy", 0, 2) reads three boxes, and ("txtRetrofitting", 0, 9)
    // ten.
    const auto indexed = [&text](const char *name, int from, int to) {
        QStringList values;
        for (int i = from; i <= to; ++i)
            values << text(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return values;
    };
    // Blank values in the number the list must have, so that a reader who goes by position finds
    // each place filled, even where the screen had nothing to give.
    const auto sized = [](int size) { return QStringList(size, QString()); };

    // Insurance: the new-insurance frame when it offers a company, else the first tab's.
    QComboBox *newCompany = combo(QStringLiteral("cboInsuranceCmpny(1)"));
    // The index picks one set of insurance boxes for all five values below. Reading them through
    // the same index keeps a company from one frame from being stored with the dates or the cover
    // note of the other.
    const int ins = frameOn(30) && newCompany != nullptr && newCompany->currentIndex() >= 0 ? 1 : 0;
    d.strInsData = {Main::frontCode(text(QStringLiteral("cboInsuranceCmpny(%1)").arg(ins))),
                    number(Main::frontCode(text(QStringLiteral("cboInsuranceType(%1)").arg(ins)))),
                    text(QStringLiteral("txtInsuranceFrom(%1)").arg(ins)),
                    text(QStringLiteral("txtInsuranceDtUpto(%1)").arg(ins)),
                    text(QStringLiteral("txtCoverNoteNo(%1)").arg(ins))};

    // Financiers are packed only when the choice starts with Y and their tab is offered. Rows with
    // an empty first value are passed over, as they name no kind of charge.
    if (t("CboHypothecated").left(1).toUpper() == QLatin1String("Y") && tabOn(1))
        for (int r = 0; r < ListViewHP->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = ListViewHP->topLevelItem(r);
            if (row->text(1).isEmpty())
                continue;
            // Seven parts make an item: the two-character code from column 1, then columns 2 to 7
            // as shown.
            QStringList parts{row->text(1).left(2)};
            for (int c = 2; c <= 7; ++c)
                parts << row->text(c);
            // A row that cannot be joined adds an empty item here and leaves its reason in the
            // refusal. Packing goes on, and saveTransaction() gives the record up afterwards.
            d.colHP << joinItem(parts, refusal);
        }

    d.strAxleTyre = sized(4);
    d.strAxleWt = sized(4);
    d.strComVehOtherData = sized(6);
    d.strRetrofittingDtl = sized(10);
    // The tab gathers several independent frames. Each is tested for itself, so a vehicle with
    // axle details but no retrofitted kit gets four tyre and four weight values and ten blanks for
    // the kit.
    if (tabOn(3)) {
        if (frameOn(5)) {
            d.strAxleTyre = {t("txtFrontAxleTyre"), t("txtRearAxleTyre"), t("txtOtherAxleTyre"),
                             t("txtTandemAxleTyre")};
            d.strAxleWt = {t("txtFrontWt"), t("txtRearWt"), t("txtOtherWt"), t("txtTandemWt")};
        }
        if (frameOn(8)) {
            QComboBox *category = combo(QStringLiteral("cboOwnCategory"));
            d.strComVehOtherData[0] = category != nullptr && category->currentIndex() != -1
                                          ? frontCodeOrStored(category->currentText())
                                          : QString();
            d.strComVehOtherData[1] = number(t("txtAnnualIncome"));
            d.strComVehOtherData[2] = t("txtTelNo");
            d.strComVehOtherData[3] = Main::frontCode(t("cboQualification"));
            // Set only when the frame with the owner's other details is on offer. It tells a frame
            // shown with empty boxes from one that was not there, which the blanks in the other
            // places cannot.
            d.strComVehOtherData[4] = QStringLiteral("Y");
        }
        // The linked vehicle depends on the vehicle's class, not on the frame above, so its place
        // can be filled while places 0 to 4 are blank.
        if (CodeRules::kSideTrailerClasses.names(intVhClass))
            d.strComVehOtherData[5] = t("txtLinkVeh(0)");
        if (frameOn(32))
            d.strRetrofittingDtl = indexed("txtRetrofitting", 0, 9);
    }

    // Two halves of eight: places 0 to 7 come from tab 4 and places 8 to 15 from tab 11. Each half
    // stays blank when its tab is not offered, and neither moves the other.
    d.strOtherStateData = sized(16);
    if (tabOn(4)) {
        const QStringList other{t("txtOldRegNo").trimmed(),    t("txtVehEntryDt").trimmed(),
                                t("txtOldRegnAuth").trimmed(), Main::frontCode(t("cboOldState")),
                                t("txtNOCNo").trimmed(),       t("txtNOCIssDt").trimmed(),
                                t("txtNCRBNo").trimmed(),      t("txtConfirmNCRBNo").trimmed()};
        for (int i = 0; i < 8; ++i)
            d.strOtherStateData[i] = other[i];
    }
    if (tabOn(11)) {
        // A readable date is rewritten in the one form rt::formatDate() gives. Text that is no
        // date is passed on as typed instead of being emptied, so that it is not lost without a
        // word.
        const auto date = [](const QString &value) {
            const std::optional<QDate> parsed = rt::parseDate(value);
            return parsed ? rt::formatDate(*parsed) : value;
        };
        const QStringList back{t("txtBackNoc(0)").trimmed(), t("txtBackNoc(1)").trimmed(),
                               t("txtBackNoc(2)").trimmed(), Main::frontCode(t("CboBackNOC_State")),
                               date(t("txtBackNoc(3)")),     t("txtBackNoc(4)"),
                               t("txtBackNoc(5)"),           date(t("txtBackNoc(6)"))};
        // The offset of 8 puts these values behind those of tab 4: the date from txtBackNoc(3),
        // fifth in the list with index 4, lands in place 12.
        for (int i = 0; i < 8; ++i)
            d.strOtherStateData[8 + i] = back[i];
    }
    d.strExArmyData = tabOn(5) ? indexed("txtExArmy", 0, 2) : sized(3);
    d.strTmpRgnData = sized(12);
    if (tabOn(6))
        d.strTmpRgnData = {t("txtRegistringAuth"),
                           t("txtTmpAdd1"),
                           t("txtTmpAdd2"),
                           t("txtTmpPin"),
                           Main::frontCode(t("cboState")),
                           t("txtTempRgnNo"),
                           t("txtQuorvelnDt"),
                           t("txtTmpDealer"),
                           t("txtDealerAdd1"),
                           t("txtDealerAdd2"),
                           t("txtDealerPin"),
                           t("txtTempValidUpto")};
    d.strRplData = tabOn(7) ? QStringList{t("txtOldRplNo"), t("txtConversionDt"), t("txtPermissionRefNo"),
                                          t("txtPermissionGivenOnDt"), t("txtPermissionGivenBy")}
                            : sized(5);
    d.strImpVehData = sized(5);
    if (tabOn(8)) {
        QComboBox *country = combo(QStringLiteral("cboCountry"));
        // The last value is the vehicle's own year of manufacture. The import tab's year box,
        // txtImp(3), is only shown, which is why the boxes stop at index 2.
        d.strImpVehData = {country != nullptr && country->currentIndex() >= 0
                               ? Main::frontCode(country->currentText())
                               : QString(),
                           t("txtImp(0)"), t("txtImp(1)"), t("txtImp(2)"), t("txtManufYr")};
    }
    if (tabOn(9))
        for (int r = 0; r < TrailerListView->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = TrailerListView->topLevelItem(r);
            // A trailer row counts only when its second column holds a number above 0. The others
            // are left out of the record, although they can still be seen in the list.
            if (rt::val(row->text(2)) <= 0)
                continue;
            QStringList parts;
            for (int c = 1; c <= 12; ++c)
                parts << row->text(c);
            d.colTrlr << joinItem(parts, refusal);
        }

    // The two arrays run side by side: flag i belongs to marker i. A new flag needs its marker at
    // the same place and a higher loop bound. With the owner and the financiers found, strFound
    // reads "|blnFoundOwner||blnFoundHp|"; the bars keep one name from being found inside another.
    const bool found[]{blnFoundOwner,  blnFoundIns,   blnFoundHp,     blnFoundAxle,
                       blnFoundOthDtl, blnFoundOthST, blnFoundExArmy, blnFoundTmpReg,
                       blnFoundRpl,    blnFoundImp,   blnFoundTrlr};
    const char *markers[]{"|blnFoundOwner|",  "|blnFoundIns|",   "|blnFoundHp|",     "|blnFoundAxle|",
                          "|blnFoundOthDtl|", "|blnFoundOthST|", "|blnFoundExArmy|", "|blnFoundTmpReg|",
                          "|blnFoundRpl|",    "|blnFoundImp|",   "|blnFoundTrlr|"};
    for (int i = 0; i < 11; ++i)
        if (found[i])
            d.strFound += QLatin1String(markers[i]);

    const QString laser1 = t("txtLaserCode1");
    const QString laser2 = t("txtlaserCode2");
    // Places 0 to 51 of the owner's values, in the order the writer expects. Nothing but the
    // position tells what a value is, so one added or removed in the middle shifts all behind it.
    // The class comes from intVhClass, not from the text of its list.
    d.strOwnerDtl = {t("txtOName"),
                     t("txtOFatherName"),
                     t("txtAdd1"),
                     t("txtAdd2"),
                     t("txtCity"),
                     t("txtPinCode"),
                     t("txtPAdd1"),
                     t("txtPAdd2"),
                     t("txtPCity"),
                     t("txtPPin"),
                     lastNumber(t("cboOwCode"), 2),
                     number(t("txtOwnrshipSrl")),
                     t("cboRegnType").left(1),
                     QString::number(intVhClass),
                     lastNumber(t("cboManufacturer"), 3),
                     t("cboModel"),
                     number(t("txtNoCyl")),
                     t("txtHorsePower"),
                     number(t("txtSeatCap")),
                     number(t("txtStandCap")),
                     number(t("txtUnladenWt")),
                     number(t("txtLadenWt")),
                     lastNumber(t("cboFuel"), 2),
                     t("txtChasisNo"),
                     t("txtEngNo"),
                     frontCodeOrStored(t("cboBodyType")),
                     t("txtColor"),
                     number(t("txtManuMonth")),
                     number(t("txtManufYr")),
                     t("txtFitnessvalidity").trimmed(),
                     lastNumber(t("cboDealer"), 3),
                     t("CboHypothecated").left(1),
                     t("cboTaxOpt").left(1),
                     t("cboAddlTaxOpt").left(1),
                     t("txtCatg"),
                     t("txtPANGIRNo"),
                     number(t("txtSaleAmt")),
                     !laser1.isEmpty() && !laser2.isEmpty() ? laser1.trimmed() + laser2.trimmed() : QString(),
                     QStringLiteral("0"),
                     t("txtPurchaseDt"),
                     t("txtWheelbase"),
                     t("txtCC"),
                     number(t("txtFloor_Area")),
                     number(t("txtHeight")),
                     number(t("txtLength")),
                     number(t("txtWidth")),
                     QLatin1String(chkAC != nullptr && chkAC->isChecked() ? "Y" : "N"),
                     QLatin1String(chkAudio != nullptr && chkAudio->isChecked() ? "Y" : "N"),
                     QLatin1String(chkVideo != nullptr && chkVideo->isChecked() ? "Y" : "N"),
                     t("cboCatg"),
                     t("txtGarageAdd"),
                     lastNumber(t("cboNorms"), 2)};
    // Nine blanks fill places 52 to 60, so that the office choice stands at 61, the mobile number
    // at 62, the e-mail at 63 and the telephone at 64. Without them the four would move up into
    // places with another meaning.
    d.strOwnerDtl << sized(9) << t("cboReportRTO").trimmed() << t("txtMobileNo").trimmed()
                  << t("txtEmail").trimmed() << t("txtTelephno").trimmed();

    d.strRtoOth = storedOtherOffice();
    return d;
}

// The office name in its stored form, with the prefix added once: "NORTH" and "RA-NORTH" both give
// "RA-NORTH", and an empty box gives "RA-" alone. This matters because the save puts the stored
// form back into the box, and a second save reads it from there. The test for the prefix minds
// upper and lower case.
QString frmOwnDet::storedOtherOffice() const
{
    const QLineEdit *otherRto = box(QStringLiteral("txtOTHrtoName"));
    QString name = otherRto != nullptr ? otherRto->text() : QString();
    if (!name.startsWith(QLatin1String("RA-")))
        name.prepend(QStringLiteral("RA-"));
    return name;
}

// ---- The save -------------------------------------------------------------------------

void frmOwnDet::saveTransaction(int purCd)
{
    // A new insurance for an expired one is written at once and kept whatever follows.
    QComboBox *newCompany = combo(QStringLiteral("cboInsuranceCmpny(1)"));
    // A current index of -1 means that no company is chosen. The frame being open is then not
    // enough, and no insurance is written.
    const bool newInsurance = FrameOwner(30) != nullptr && !FrameOwner(30)->isHidden() &&
                              newCompany != nullptr && newCompany->currentIndex() >= 0;
    // The correction of a vehicle whose case waits records its purchase date
    // alone: a new insurance waits for the decision too.
    if (newInsurance && gstrScreenMode == kAdmin) {
        QString waiting;
        try {
            // Asks with the insurance table as the only thing changed. The change of the remaining
            // values is asked about separately further down, once it is known which columns it
            // touches.
            waiting = clsRegistration::waitingCaseRefusal(strRegnNo, QStringList{QStringLiteral("VEHINS")});
        } catch (const db::DbError &error) {
            // A check that could not be made counts as a refusal: the database's own text takes
            // the refusal's place and the save ends. Letting it pass would write without knowing
            // whether a case waits.
            waiting = error.description();
        }
        if (!waiting.isEmpty()) {
            ui::information(waiting + kCrLf + kCrLf + QStringLiteral("[New Insurance]"));
            return;
        }
    }
    if (newInsurance) {
        // The transaction code goes along only for the entry of a new owner; elsewhere 0 is
        // passed. This runs before the confirmation, so a later No does not take it back. A result
        // other than "success" is told, and the save of the other values still goes on.
        const QString result = objRegistration.updateInsurance(
            strRegnNo, Main::frontCode(newCompany->currentText()),
            int(rt::val(Main::frontCode(controlText(QStringLiteral("cboInsuranceType(1)"))))),
            controlText(QStringLiteral("txtInsuranceFrom(1)")),
            controlText(QStringLiteral("txtInsuranceDtUpto(1)")),
            controlText(QStringLiteral("txtCoverNoteNo(1)")),
            gstrScreenMode == QLatin1String("New Owner") && !gblnApprovalMode ? purCd : 0,
            cboRcptNo->currentText());
        ui::information(result == QLatin1String("success")
                            ? QStringLiteral("Updated New Insurance Details.")
                            : QStringLiteral("Error While Saving New Insurance Details : ") + result);
    }

    // These three stay empty outside the administrator's correction. The change text and the
    // columns go into the record, and the shown text stands in front of the question at the end.
    QString changeText;
    QStringList changedColumns;
    QString shown;
    if (gstrScreenMode == kAdmin) {
        // Taken anew at each attempt. After a refusal or a No the operator may go on typing, and
        // the next save compares those values with the same loaded ones.
        colNewData = getChangedData();
        changeText = OwnDetChange::compareChange(colOldData, colNewData);
        changedColumns = OwnDetChange::changedColumns(colOldData, colNewData);
        if (changeText.isEmpty()) {
            ui::information(QStringLiteral("Shown values and entered values are same. Nothing changed."));
            return;
        }
        shown = OwnDetChange::displayText(changeText);
        // A case of the vehicle that waits meanwhile allows its purchase date alone.
        QString waiting;
        try {
            // The changed columns decide here: a correction that touches only what a waiting case
            // allows goes on, and one with any other column is refused. The refusal is shown
            // together with the changes, so that the operator sees what it is about.
            waiting = clsRegistration::waitingCaseRefusal(strRegnNo, changedColumns);
        } catch (const db::DbError &error) {
            waiting = error.description();
        }
        if (!waiting.isEmpty()) {
            ui::information(waiting + kCrLf + kCrLf + shown.trimmed());
            return;
        }
    }
    // A case entered on a register another case changed since goes back to
    // the clerk: told before the question, as its writer refuses it.
    if (gblnApprovalMode && optVerified->isChecked() && gstrScreenMode != kBacklog && purCd != 19) {
        // Asked only for an approval, since a disapproval writes none of the entered values.
        // Backlog entries and new registrations are left out by the condition above and go through
        // checks of their own.
        QString refused;
        try {
            refused = RegisterSeen::approvalRefusal(cboRcptNo->currentText(), strRegnNo, purCd);
        } catch (const db::DbError &error) {
            refused = error.description();
        }
        if (!refused.isEmpty()) {
            // The writers mark a refusal with "Error: ", seven characters. They are cut off
            // because the text is shown here as a plain message to the officer.
            ui::information(refused.startsWith(QLatin1String("Error: ")) ? refused.mid(7) : refused);
            return;
        }
    }
    // What the approval ends is put in front of the text already gathered, and both become part of
    // the question, so the officer agrees to it by answering Yes.
    if (gblnApprovalMode && optVerified->isChecked())
        if (const QString ended = taxEndedByApproval(purCd); !ended.isEmpty())
            shown = ended + kCrLf + kCrLf + shown;
    // The record a packed writer takes, made before the question: what
    // packing refuses, and what the correction's writer would refuse, is
    // told before it, the typed values kept.
    clsRegistration::OwnerDetails record;
    // The same rule as in saveChecks(), which measured the office name for just these cases. The
    // two have to stay alike, or a record would be packed with a name whose length was not judged.
    const bool packed = gstrScreenMode == kBacklog || gstrScreenMode == kAdmin || purCd == 19;
    if (packed) {
        QString refusal;
        record = packOwnerRecord(refusal);
        if (!refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
        // Packing fills in what the screen's boxes hold; these lines add what lies around it:
        // which vehicle and receipt, who saves, in which mode and why, and the register as it was
        // shown when the case was loaded.
        record.strRegnNo = strRegnNo;
        record.strRegnDt = controlText(QStringLiteral("txtRegDt"));
        record.strRcptNo = cboRcptNo->currentText();
        record.strDealCd = gstrUserId;
        // For the checks before the question only. The day is set again after the answer, so a
        // question left open past midnight does not store the day before.
        record.strOpDt = Main::getServerDate();
        record.strFromForm = gstrScreenMode;
        record.strAdminReason = txtAdminReason != nullptr ? txtAdminReason->text() : QString();
        record.strChangedData = changeText;
        record.strChangedColumns = changedColumns;
        record.strShownRegister = m_shownRegister;
    }
    // A validity typed before the class was chosen, or changed, is judged
    // by the class now chosen before the question.
    if (purCd == 49 && !gblnApprovalMode)
        if (const QString refused = conversionValidityRefusal(); !refused.isEmpty()) {
            // Returning here leaves the screen as it is, with the focus on the validity to be
            // mended. The question has not been asked yet, and the conversion's writer has not
            // been called.
            ui::information(refused);
            focusOn(box(QStringLiteral("txtConversion(0)")));
            return;
        }
    // The Tax Mode a conversion or an alteration leaves the vehicle in, as
    // its writer judges it, told before the question.
    if ((purCd == 49 || purCd == 55) && (!gblnApprovalMode || optVerified->isChecked()))
        if (const QString refused = taxModeRefusal(purCd); !refused.isEmpty()) {
            ui::information(refused);
            return;
        }
    // A new registration's class of the other kind than its fees', told
    // before the question as its writer refuses it.
    if (purCd == 19 && gstrScreenMode == QLatin1String("New Owner") && !gblnApprovalMode)
        if (const QString refused = clsRegistration::entryClassRefusal(
                strRegnNo, ownDet::codeAtEnd(controlText(QStringLiteral("cboVhClass")), 3));
            !refused.isEmpty()) {
            ui::information(refused);
            return;
        }
    // The register's gate, as the entry's writer passes it: a Tax Mode the
    // class is taxed in, particulars the vehicle's tax was not taken on
    // otherwise; told before the question, what was typed kept.
    if (((purCd == 19 && gstrScreenMode == QLatin1String("New Owner")) || gstrScreenMode == kBacklog) &&
        !gblnApprovalMode)
        if (QString refused = clsRegistration::particularsRefusal(record); !refused.isEmpty()) {
            // The two cases that come here, a new registration and a backlog entry, are both
            // packed ones, so the record judged is filled. The writer's mark is taken off before
            // the text is shown.
            if (refused.startsWith(QLatin1String("Error: ")))
                refused.remove(0, 7);
            ui::information(refused);
            return;
        }
    // The administrator's correction and the officer's approval of a
    // backlog entry are tried on their writer before the question: what it
    // refuses is told first.
    const bool backlogApproval = gstrScreenMode == kBacklog && gblnApprovalMode && optVerified->isChecked();
    // Both cases are packed as well, so it is the finished record that is tried, change text and
    // reason included. The trial has to come after the last line that fills the record, or it
    // would judge something else than what is saved.
    if ((gstrScreenMode == kAdmin && !gblnApprovalMode) || backlogApproval)
        if (const QString refused = FirstTaxDayCorrection::writerRefusal(record); !refused.isEmpty()) {
            ui::message(QStringLiteral("Following error occured:") + kCrLf + refused, ui::Icon::Critical);
            return;
        }
    // Without changes or a tax notice the shown text is empty and the question stands alone. On No
    // the method ends with the typed values in place and the transaction unwritten.
    if (!ui::askYesNo(shown + QStringLiteral("Please Confirm. Do you want to Save the data.")))
        return;
    SSTab1->setCurrentIndex(0);
    // The save is of the day it is agreed; the office's name then stands in
    // its box as it is stored.
    const QString today = Main::getServerDate();
    if (packed) {
        record.strOpDt = today;
        if (QLineEdit *otherRto = box(QStringLiteral("txtOTHrtoName")))
            otherRto->setText(record.strRtoOth);
    }

    // Set by dispatchWriter() when it has already told the operator why nothing is saved. An empty
    // status alone would not do, as that also means that no writer exists for the transaction.
    bool stopped = false;
    QString status;
    const bool approve = optVerified->isChecked();
    const QString reason = txtReason->text();
    // Exactly one writer per transaction and mode.
    if (gstrScreenMode == kBacklog) {
        if (!gblnApprovalMode) {
            // A backlog entry is not written to the owner's row here: its record is turned into
            // one text and laid aside under the code 999 until an officer decides. When a value
            // breaks the text's separators there is no text, and the refusal becomes the status
            // and is told as an error.
            const std::optional<QString> text = BacklogText::build(record);
            status = text ? objRegistration.updateTempAprove(strRegnNo, 999, *text, gstrUserId, today)
                          : ServiceTexts::separatorRefusal();
        } else if (approve) {
            // The approval writes the record packed from the screen just now, so what the officer
            // sees at the moment of the approval is what reaches the register.
            status = objRegistration.updateOwnerDet(record);
        } else {
            // A disapproval passes on only the decision and its reason, under the same code 999
            // the entry was laid aside with. The packed record is not used.
            status =
                objRegistration.updtTransVerifyDet(strRegnNo, strRegnNo, QStringLiteral("999"), gstrUserId,
                                                   today, QStringLiteral("N"), reason.trimmed());
        }
    } else if (purCd == 19 || gstrScreenMode == kAdmin) {
        // In approval mode only the decision goes to the writer, not the record, so values altered
        // on the screen at this step are not passed. Outside it the whole record is saved.
        status = gblnApprovalMode
                     ? objRegistration.updateOwnerDetVerify(strRegnNo, cboRcptNo->currentText(), approve,
                                                            reason.trimmed(), gstrUserId, today)
                     : objRegistration.updateOwnerDet(record);
    } else {
        // The remaining transactions have writers of their own, chosen by their code. They read
        // their boxes directly and do not use the packed record.
        status = dispatchWriter(purCd, today, stopped);
        if (stopped)
            return;
    }

    const QString receipt = cboRcptNo->currentText();
    // Leaves the outcome where it can be read after this screen has closed. The reason is emptied
    // on an approval, so that one from an earlier disapproval does not stay behind.
    const auto settleDecision = [this, approve, reason] {
        gblnTransVerified = true;
        frmAprovPending::strDisaproveReason = approve ? QString() : reason;
    };
    // The status is the writers' whole answer: exactly "success" for a save, a text starting with
    // "VerifySuccess" for a decision, and anything else is an error text to be shown as it is. A
    // new writer has to keep to these forms.
    if (status == QLatin1String("success")) {
        if (gstrScreenMode == kBacklog && gblnApprovalMode) {
            settleDecision();
            // A disapproval names its reason, as the other transactions' do.
            ui::information(
                approve ? QStringLiteral("Verified Registration No : ") + strRegnNo + QLatin1Char('.')
                        : QStringLiteral("Disapproved Registration No : ") + strRegnNo + QLatin1Char('.') +
                              kCrLf + QStringLiteral("REASON : ") + reason.trimmed());
            accept();
            return;
        }
        // Only entries and corrections reach this line, as a decided backlog entry has returned
        // above. A backlog entry is not logged here.
        if (gstrScreenMode != kBacklog)
            writeSaveLog(purCd, status, false);
        // The message names the receipt when the operator works by receipts, which the usable
        // receipt box shows. Otherwise, as in a correction, the registration number is the only
        // thing known to him.
        if (ui::isLogicallyVisible(cboRcptNo) && cboRcptNo->isEnabled())
            ui::information(QStringLiteral("UPDATED RECEIPT NO : ") + receipt + kCrLf + kCrLf +
                            QStringLiteral("FOR TRANSACTION ") + transactionDescription() + QLatin1Char('.'));
        else
            ui::information(QStringLiteral("Registration No : ") + strRegnNo + QStringLiteral(" Updated."));
        resetAfterEntry();
        return;
    }
    // Thirteen characters are compared because more may follow them: for a new registration the
    // number given to the vehicle, and for others a notice of what else the approval did.
    if (status.left(13) == QLatin1String("VerifySuccess")) {
        gblnTransVerified = true;
        writeSaveLog(purCd, status, true);
        if (!approve) {
            // A disapproved case waits for its correction: there is nothing to print.
            ui::information(QStringLiteral("DISAPPROVED RECEIPT NO : ") + receipt + kCrLf + kCrLf +
                            QStringLiteral("FOR TRANSACTION ") + transactionDescription() + QLatin1Char('.') +
                            kCrLf + QStringLiteral("REASON : ") + reason.trimmed());
            settleDecision();
            accept();
            return;
        }
        QString message = QStringLiteral("VERIFY RECEIPT NO : ") + receipt + kCrLf + kCrLf +
                          QStringLiteral("FOR TRANSACTION ") + transactionDescription() + QLatin1Char('.');
        // The registration number starts at position 14: the word takes positions 0 to 12 and one
        // dividing character position 13. The log of a decision cuts the status at the same place.
        if (purCd == 19)
            message += kCrLf + QStringLiteral("REGISTRATION NO. ") + status.mid(14) + QLatin1Char('.');
        // What the approval did besides, that the officer must know (a
        // receipt's clearance it moved, given after he opened the case).
        if (const QString notice = TaxStartsAfresh::noticeOf(status); !notice.isEmpty())
            message += kCrLf + kCrLf + QString(notice).replace(QLatin1Char('\n'), kCrLf);
        ui::information(message);
        gstrPrintRcptNo = receipt;
        // The print screen opens only with something to print: not for a
        // receipt whose services print nothing (a no-objection certificate,
        // a smart card), nor for one whose other services still wait.
        if (const ScreenCatalog::Opener *open = ScreenCatalog::find(QStringLiteral("frmPrintRC"));
            open != nullptr && !Print::listPrintItems(receipt).items.isEmpty())
            (*open)(this, QStringLiteral("mnuPrintNewRC"));
        settleDecision();
        accept();
        return;
    }
    // With no writer for the transaction there is nothing to describe but that.
    if (status.isEmpty())
        status = QStringLiteral("Nothing was saved: no writer takes this transaction.");
    // After an error the screen stays open with what was typed, so the operator can mend it and
    // save again. The exception follows below.
    ui::message(QStringLiteral("Following error occured:") + kCrLf + status, ui::Icon::Critical);
    // A case decided or changed meanwhile is not saved again as it stood.
    if (gblnApprovalMode && ApprovalQueue::refusedAsChanged(status))
        reject();
}

// Calls the one writer of the transaction code and hands back its status. An empty status without
// the stopped flag means that no writer was called, which the caller reports. Where the operator
// has been told here already, the flag is set so that he does not get a second message. New
// registrations, backlog and corrections are handled before this and do not arrive here.
QString frmOwnDet::dispatchWriter(int purCd, const QString &today, bool &stopped)
{
    const QString r = cboRcptNo->currentText();
    const QString &n = strRegnNo;
    const QString &u = gstrUserId;
    const bool a = gblnApprovalMode;
    const bool v = optVerified->isChecked();
    // Outside the approval this is "N" unless Approve is ticked, and says nothing by itself. The
    // approval flag goes to the writers beside it and tells whether there is a decision at all.
    const QString f = v ? QStringLiteral("Y") : QStringLiteral("N");
    const QString c = txtReason->text();
    const QString trimmed = c.trimmed();
    const bool e = blnFirstEntry;
    // Reads the numbered boxes from the first to the last index, both included, so ("txtChgAdd",
    // 0, 7) gives eight values in the order of their index.
    const auto texts = [this](const char *name, int from, int to) {
        QStringList values;
        for (int i = from; i <= to; ++i)
            values << controlText(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return values;
    };
    switch (purCd) {
    case 54:
        return objRegistration.UpdateChangeOfAddress(r, n, texts("txtChgAdd", 0, 7), u, today, a, f, c, e);
    case 50:
    case 51: {
        if (ListViewHP->topLevelItemCount() == 0)
            return {};
        QStringList items;
        QStringList existing;
        QString refusal;
        for (int row = 0; row < ListViewHP->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = ListViewHP->topLevelItem(row);
            if (purCd == 50) {
                // The list also shows charges that came with other receipts. Only rows whose
                // column 7 holds this receipt belong to the addition; counting the others would
                // upset the comparison with the fee below.
                if (item->text(7) != r || item->text(1).isEmpty())
                    continue;
                QStringList parts{item->text(1).left(2)};
                for (int col = 2; col <= 7; ++col)
                    parts << item->text(col);
                items << joinItem(parts, refusal);
            } else {
                QStringList parts{item->text(1).left(2)};
                for (int col = 2; col <= 11; ++col)
                    parts << item->text(col);
                // A row counts as cancelled when columns 8 and 9 both hold a readable date. One
                // with a single date goes to the existing rows, is not counted against the fee,
                // and is handed only to the older form of the cancellation's writer.
                const bool terminated =
                    rt::parseDate(item->text(8)).has_value() && rt::parseDate(item->text(9)).has_value();
                (terminated ? items : existing) << joinItem(parts, refusal);
            }
        }
        // Looked at after the loop and before the counts, because a row that failed to join has
        // left an empty item in one of the lists and would be counted as a real one.
        if (!refusal.isEmpty()) {
            ui::information(refusal);
            stopped = true;
            return {};
        }
        if (purCd == 50) {
            // The numbers must be equal, not merely within what was paid: with two additions paid,
            // one row stops the save and so do three. The approval passes through the same test.
            if (intHypthAddPaid != items.size()) {
                ui::information(QStringLiteral("User has paid fee for ") + QString::number(intHypthAddPaid) +
                                QStringLiteral(" Addition of Hypothecations but added only ") +
                                QString::number(items.size()) + QLatin1Char('.'));
                stopped = true;
                return {};
            }
            // Cases kept in the older form have separate writers for the entry and for the
            // decision. The newer form has one writer for both, which learns from the two flags
            // which of them it is doing.
            if (blnHypthAddOldVersion)
                return a ? objHypth.AddMultipleHypthVerify(r, n, u, today, f, c)
                         : objHypth.AddMultipleHypthWithOldVersion(r, n, items, u, today, e);
            return objHypth.AddMultipleHypth(r, n, items, u, today, v, a, trimmed, e);
        }
        // Only the cancelled rows are counted against the fee; the charges that stay on the
        // vehicle do not matter here.
        if (intHypthTermPaid != items.size()) {
            ui::information(QStringLiteral("You paid the fee to cancel ") +
                            QString::number(intHypthTermPaid) + QStringLiteral(" hypothecations") + kCrLf +
                            kCrLf + QStringLiteral("but you cancelled ") + QString::number(items.size()) +
                            QStringLiteral(" hypothecations, Please correct it."));
            stopped = true;
            return {};
        }
        if (blnHypthRemoveOldVersion)
            return a ? objHypth.RemoveMultipleHypthVerify(r, n, u, today, f, c)
                     : objHypth.RemoveMultipleHypthWithOldVersion(r, n, items, existing, u, today, e);
        return objHypth.RemoveMultipleHypth(r, n, items, u, today, v, a, trimmed, e);
    }
    case 20:
        return objRegistration.UpdateRenewalOfRegistration(r, n, texts("txtRenewal", 0, 2),
                                                           controlText(QStringLiteral("txtFitnessvalidity")),
                                                           u, today, a, f, c, e);
    case 49:
        // Each list is read in its own way: the code at the end of the first, the whole text of
        // the second, the first letter of the third. taxModeRefusal() reads them alike before the
        // question; if one is changed alone, the mode judged is no longer the mode saved.
        return objRegistration.UpdateConversion(
            r, n, u, today, Main::lastCode(controlText(QStringLiteral("cboConversion(1)"))),
            controlText(QStringLiteral("cboConversion(2)")), controlText(QStringLiteral("txtConversion(0)")),
            controlText(QStringLiteral("cboConversion(3)")).left(1), a, f, c, e, conversionCriteria());
    case 1: {
        // Seven boxes and then the code of the state, which the writer finds in the eighth place.
        QStringList noc = texts("txtNOC", 0, 6);
        noc << Main::frontCode(controlText(QStringLiteral("cboNOCStateTo")));
        return objRegistration.updateNOC(r, n, noc, u, today, a, f, c, e);
    }
    case 39:
    case 74: {
        // Eighteen boxes, with the code of the owner type behind them as the nineteenth value. The
        // two transaction codes share the form of the list, and the code passed along tells the
        // writer which of them it is.
        QStringList transfer = texts("txtTransfer", 0, 17);
        transfer << lastNumber(controlText(QStringLiteral("cboTransfer(0)")), 2);
        return objRegistration.UpdateTransfer(r, n, purCd, transfer, u, today, a, f, c, e);
    }
    case 88:
        // Outside the approval the conversion is entered, never decided.
        return a ? objRegistration.updateConvPaperRCToSC(f, c, u, today, r, n)
                 : objRegistration.enterConvPaperRCToSC(r, n);
    case 55: {
        // The kit's ten values, boxes 23 to 32, are replaced by ten blanks when its frame is not
        // offered. The list keeps its length, and text left in the hidden boxes is not saved.
        const bool kit = FrameOwner(31) != nullptr && !FrameOwner(31)->isHidden();
        return objFitness.UpdateAlteration(
            r, n, alterationEntry(), texts("txtAlteration", 15, 18), texts("txtAlteration", 19, 22),
            kit ? texts("txtAlteration", 23, 32) : QStringList(10, QString()), u, today, a, f, c, e);
    }
    default:
        return {};
    }
}

// The alteration as one list of 22 values: fifteen boxes at 0 to 14, the four lists at 15 to 18,
// three ticks as "Y" or "N" at 19 to 21. The writer, the check of the tax mode and the look at the
// tax that ends all use this list, so what is judged before the question is what is saved.
QStringList frmOwnDet::alterationEntry() const
{
    QStringList alteration;
    for (int i = 0; i <= 14; ++i)
        alteration << controlText(QStringLiteral("txtAlteration(%1)").arg(i));
    alteration << lastNumber(controlText(QStringLiteral("cboAlteration(0)")), 3)
               << Main::frontCode(controlText(QStringLiteral("cboAlteration(1)")))
               << lastNumber(controlText(QStringLiteral("cboAlteration(2)")), 2)
               << controlText(QStringLiteral("cboAlteration(3)"));
    for (int i = 0; i < 3; ++i)
        alteration << QLatin1String(ticked(QStringLiteral("chkAlteration(%1)").arg(i)) ? "Y" : "N");
    return alteration;
}

// Gives the text that is put in front of the approval's question, or an empty one when the
// approval ends no tax or the transaction is of another kind. It only reads; the ending itself
// belongs to the approval.
QString frmOwnDet::taxEndedByApproval(int purCd) const
{
    // A conversion starts the vehicle's road tax afresh, an alteration when
    // it changes the class or what the class's tax is judged by: the officer
    // is told what that ends of the tax paid before he approves.
    const QDate today = Main::serverDate();
    if (purCd == 49)
        return TaxStartsAfresh::endedByApproval(strRegnNo, today);
    // For an alteration the tax heads it touches are found first. With none touched there is
    // nothing to tell, and otherwise only those heads are looked at, while a conversion is asked
    // about without such a limit.
    if (purCd == 55)
        if (const QList<int> heads = clsFitness::alterationTaxHeads(strRegnNo, alterationEntry(), today);
            !heads.isEmpty())
            return TaxStartsAfresh::endedByApproval(strRegnNo, today, heads);
    return {};
}

// Works out the mode the vehicle would be left in from the values on the screen and gives back why
// it cannot be, or an empty text when it can. Codes other than 49 and 55 give an empty text as
// well.
QString frmOwnDet::taxModeRefusal(int purCd) const
{
    const QDate today = Main::serverDate();
    QString refusal;
    try {
        if (purCd == 49)
            refusal = clsRegistration::conversionModeAfter(
                          strRegnNo, Main::lastCode(controlText(QStringLiteral("cboConversion(1)"))),
                          controlText(QStringLiteral("cboConversion(2)")), conversionCriteria(),
                          controlText(QStringLiteral("cboConversion(3)")).left(1), today)
                          .refusal;
        else if (purCd == 55)
            refusal = clsFitness::modeAfter(strRegnNo, alterationEntry(), today).refusal;
    } catch (const db::DbError &error) {
        // A failed look into the database comes back as a refusal, so the save stops with its text
        // instead of going on with a mode nobody has judged.
        return error.description();
    }
    if (refusal.startsWith(QLatin1String("Error: ")))
        refusal.remove(0, 7);
    return refusal;
}

// Writes one line to the log for the transactions listed below. The others, such as a transfer or
// an alteration, leave the event empty and nothing is written from here. With a decision the line
// starts with "Verify ".
void frmOwnDet::writeSaveLog(int purCd, const QString &status, bool decision)
{
    const QString r = cboRcptNo->currentText();
    const QString cls = QString::number(intVhClass);
    const QString prefix = decision ? QStringLiteral("Verify ") : QString();
    // Joins name, receipt, class and status with dashes: "Verify Owner Details - receipt - class -
    // status" for the decision on a new registration.
    const auto classed = [&](const char *what) {
        return prefix + QLatin1String(what) + QStringLiteral(" - ") + r + QStringLiteral(" - ") + cls +
               QStringLiteral(" - ") + status;
    };
    QString event;
    QString detail = strRegnNo;
    switch (purCd) {
    case 19:
        event = classed("Owner Details");
        // After the decision the vehicle goes by the number in the status, which follows the word
        // and one dividing character, so the log names that one and not the number the screen was
        // opened with.
        if (decision)
            detail = status.mid(14);
        break;
    case 20:
        event = classed("Renewal of Registration");
        break;
    case 49:
        event = classed("Conversion of Vehicle");
        break;
    case 54:
        event = prefix + QStringLiteral("Change of address ") + status;
        // A change of address is logged under the receipt, where the other transactions name the
        // vehicle. The receipt is therefore left out of the event's text.
        detail = r;
        break;
    case 51:
        event = prefix + QStringLiteral("Hypothecation Cancellation - ") + r + QStringLiteral(" - ") + status;
        break;
    case 88:
        // Only the decision on this conversion is logged; its entry leaves the event empty.
        if (decision)
            event = QStringLiteral("Verify Vehicle Details for Conversion from Paper RC to Smart Card - ") +
                    r + QStringLiteral(" - ") + status;
        break;
    default:
        break;
    }
    if (!event.isEmpty())
        Main::writeLog(event, detail, gstrUserId, QString());
}

// Makes the screen ready for the next entry after a save. The serial is set after the clearing,
// which would otherwise undo it: a new record starts with its first owner. When both the receipt
// box and the number box can be used, the number box has the focus in the end, as it is asked
// last.
void frmOwnDet::resetAfterEntry()
{
    clearForm();
    dropPendingCheck();
    if (QLineEdit *serial = box(QStringLiteral("txtOwnrshipSrl")))
        serial->setText(QStringLiteral("1"));
    if (ui::isLogicallyVisible(cboRcptNo) && cboRcptNo->isEnabled()) {
        cboRcptNo->setEditText(QString());
        cboRcptNo->setFocus();
    }
    if (ui::isLogicallyVisible(txtRegNoPrefix) && txtRegNoPrefix->isEnabled())
        txtRegNoPrefix->setFocus();
}
