/*
 * Adapts the owner details form to what is chosen on it: handlers show, close or refill the
 * panels, boxes and lists that a registration type, class, fuel, transfer, alteration, conversion
 * or insurer calls for. Three kinds of shared state keep them from undoing one another or the
 * user. m_loadingOwner holds back proposals while a row is loaded, m_fillers remembers what a box
 * held before the screen wrote to it, and the copy sources m_modelCopies and m_linkCopies tell
 * whether a model or linked vehicle has changed since it was last taken over. Stored particulars
 * are read through rsWork and rsReceipt, which each new read overwrites.
 */
#include "common/CodeRules.h"
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fitness/forms/FitnessLists.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/forms/MasterLists.h"
#include "register/postreg/ConversionCriteria.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// How a stored column of a type's record goes into its control.
enum class Box { Text, Date, ListText2, ListNumber3 };

// Ties one stored column to the control that shows it. The last member decides whether it is put
// in as text, as a date, or by choosing a list entry.
struct TypeField
{
    const char *column;
    const char *control;
    Box how;
};

// What cboRegnType_Click needs for one kind of registration: the letters that select it, its tab,
// the key word its record is read by and the columns to show.
struct RegistrationType
{
    QList<QChar> letters;
    int tab;
    const char *keyWord;
    // A pointer to the form's own flag for this type, so that one piece of code can set the right
    // flag for each type.
    bool frmOwnDet::*found;
    QList<TypeField> fields;
};

// The table is built once, on first use. O and D share a row and so a tab. A tab added here must
// lie between 4 and 8, the range cboRegnType_Click closes before opening one.
const QList<RegistrationType> &registrationTypes()
{
    static const QList<RegistrationType> types{
        {{QLatin1Char('O'), QLatin1Char('D')},
         4,
         "OLDSTNO",
         &frmOwnDet::blnFoundOthST,
         {{"ENTRY_DT", "txtVehEntryDt", Box::Date},
          {"OLD_REGN_NO", "txtOldRegNo", Box::Text},
          {"OLD_RGST_AUTH", "txtOldRegnAuth", Box::Text},
          {"OLD_STATE", "cboOldState", Box::ListText2},
          {"NOC_NO", "txtNOCNo", Box::Text},
          {"NOC_DT", "txtNOCIssDt", Box::Date},
          {"NCRB_REF", "txtNCRBNo", Box::Text},
          {"CONFIRM_REF", "txtConfirmNCRBNo", Box::Text}}},
        {{QLatin1Char('A')},
         5,
         "EXARMY",
         &frmOwnDet::blnFoundExArmy,
         {{"VOUCHER_NO", "txtExArmy(0)", Box::Text},
          {"VOUCH_DT", "txtExArmy(1)", Box::Date},
          {"PLACE", "txtExArmy(2)", Box::Text}}},
        {{QLatin1Char('T')},
         6,
         "OSDLR",
         &frmOwnDet::blnFoundTmpReg,
         {{"REGN_AUTH", "txtRegistringAuth", Box::Text},
          {"ADD1", "txtTmpAdd1", Box::Text},
          {"ADD2", "txtTmpAdd2", Box::Text},
          {"ADD3", "txtTmpPin", Box::Text},
          {"STCODE", "cboState", Box::ListText2},
          {"TMP_REGN_NO", "txtTempRgnNo", Box::Text},
          {"TMP_REGN_DT", "txtQuorvelnDt", Box::Date},
          {"TMP_REGN_VALID", "txtTempValidUpto", Box::Date},
          {"DEALER", "txtTmpDealer", Box::Text},
          {"DADD1", "txtDealerAdd1", Box::Text},
          {"DADD2", "txtDealerAdd2", Box::Text},
          {"DADD3", "txtDealerPin", Box::Text}}},
        {{QLatin1Char('R')},
         7,
         "REPDTL",
         &frmOwnDet::blnFoundRpl,
         {{"OLD_REGN_NO", "txtOldRplNo", Box::Text},
          {"CONV_DT", "txtConversionDt", Box::Date},
          {"PERM_REF_NO", "txtPermissionRefNo", Box::Text},
          {"PERM_DT", "txtPermissionGivenOnDt", Box::Date},
          {"PERM_BY", "txtPermissionGivenBy", Box::Text}}},
        {{QLatin1Char('I')},
         8,
         "IMDLR",
         &frmOwnDet::blnFoundImp,
         {{"CONTRY_CODE", "cboCountry", Box::ListNumber3},
          {"DEALER", "txtImp(0)", Box::Text},
          {"PLACE", "txtImp(1)", Box::Text},
          {"FOREIGN_REGNO", "txtImp(2)", Box::Text},
          {"MANU_YEAR", "txtImp(3)", Box::Text}}},
    };
    return types;
}

} // namespace

// Closes the tabs of the special registration types, opens the one belonging to the chosen type
// and fills it from the stored record. A type whose letter is not in the table has no tab, and all
// five stay closed.
void frmOwnDet::cboRegnType_Click()
{
    for (int tab = 4; tab <= 8; ++tab)
        SSTab1->setTabVisible(tab, false);
    for (int tab = 4; tab <= 8; ++tab)
        FrameTAB(tab)->setEnabled(false);
    // During a load the class may not be chosen yet, so loadOwnerDetails makes the proposal at its
    // end.
    if (!m_loadingOwner)
        proposeValidity();
    const QString text = combo(QStringLiteral("cboRegnType"))->currentText().toUpper();
    // An empty list gives a null character, which matches no row of the table.
    const QChar letter = text.isEmpty() ? QChar() : text.front();
    const auto type =
        std::find_if(registrationTypes().begin(), registrationTypes().end(),
                     [letter](const RegistrationType &t) { return t.letters.contains(letter); });
    if (type == registrationTypes().end())
        return;
    SSTab1->setTabVisible(type->tab, true);
    // An approver sees the tab but cannot change anything on it.
    FrameTAB(type->tab)->setEnabled(!gblnApprovalMode);
    rsWork = ownDet::checked(
        objRegistration.getSingleDetails(QLatin1String(type->keyWord), 0, strRegnNo, QString()));
    QComboBox *oldState = combo(QStringLiteral("cboOldState"));
    if (rsWork.eof()) {
        // Without a stored record the tab's boxes are left as they stand. Type D starts from the
        // office's own state.
        this->*(type->found) = false;
        if (letter == QLatin1Char('D'))
            selectListItemByCode(oldState, QStringLiteral("F"), 0, gstrStateCd, QStringLiteral("C"));
    } else {
        this->*(type->found) = true;
        for (const TypeField &field : type->fields) {
            const QString column = QLatin1String(field.column);
            const QString value =
                field.how == Box::Date ? ownDet::dateText(rsWork, column) : rsWork.text(column);
            // An empty column does not clear its control.
            if (value.isEmpty())
                continue;
            const QString control = QLatin1String(field.control);
            switch (field.how) {
            case Box::Text:
            case Box::Date:
                box(control)->setText(value);
                break;
            case Box::ListText2:
                // Text codes are compared exactly, so padding around the stored value has to go or
                // no entry would match.
                selectListItemByCode(combo(control), QStringLiteral("F"), 0, value.trimmed(),
                                     QStringLiteral("C"));
                break;
            case Box::ListNumber3:
                // Compared as a number, so leading zeros in the stored value or the entry make no
                // difference.
                selectListItemByCode(combo(control), QStringLiteral("F"), 0, value, QStringLiteral("N"));
                break;
            }
        }
    }
    // The old state can be chosen for type O, while for D it stays fixed.
    if (type->tab == 4)
        oldState->setEnabled(letter == QLatin1Char('O'));
}

namespace {

// The same test serves the form's own class and the class of the vehicle a trailer is linked to.
bool isTrailerClass(int vhClass)
{
    return CodeRules::kSideTrailerClasses.names(vhClass);
}

} // namespace

// Finds a control's label through the buddy set on it. It returns nullptr when there is none,
// which callers must allow for.
QLabel *frmOwnDet::labelOf(const QWidget *control) const
{
    for (QLabel *label : findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

void frmOwnDet::showWithLabel(QWidget *control, bool shown)
{
    control->setVisible(shown);
    if (QLabel *label = labelOf(control))
        label->setVisible(shown);
}

// Fits the form to the class chosen: tabs, required boxes, category, trailer link, engine boxes
// and body types. It runs for the user's choice and during a load, so it must not disturb a stored
// record's values beyond what the class rules out.
void frmOwnDet::cboVhClass_Click()
{
    QComboBox *list = combo(QStringLiteral("cboVhClass"));
    if (list->currentIndex() < 0)
        return;
    intVhClass = ownDet::codeAtEnd(list->currentText(), 3);
    // Both tabs are closed first, so that nothing from the class chosen before stays open.
    SSTab1->setTabVisible(3, false);
    SSTab1->setTabVisible(9, false);
    FrameTAB(3)->setEnabled(false);
    blnTransportVehicle = objRegistration.isTransportVehicle(intVhClass);
    // The last part of a tag is Y where the box may stay empty. A transport vehicle must have its
    // laden weight and wheelbase; other vehicles may leave them out.
    ui::setTag(box(QStringLiteral("txtLadenWt")),
               blnTransportVehicle ? QStringLiteral("RLW;N;N") : QStringLiteral("RLW;N;Y"));
    ui::setTag(box(QStringLiteral("txtWheelbase")),
               blnTransportVehicle ? QStringLiteral("Wheelbase;N;N") : QStringLiteral("Wheelbase;N;Y"));
    if (blnTransportVehicle) {
        SSTab1->setTabVisible(3, true);
        FrameTAB(3)->setEnabled(true);
    }
    FrameOwner(5)->setVisible(blnTransportVehicle);
    FrameOwner(8)->setVisible(blnTransportVehicle);
    const bool trailer = isTrailerClass(intVhClass);
    // Tab 9 is shown for classes from 100 up that are not trailers, but opened for typing only for
    // a transport vehicle in the two modes named. A new owner of class 100 sees it without this
    // line enabling it.
    if (intVhClass >= 100 && !trailer) {
        SSTab1->setTabVisible(9, true);
        if ((gstrScreenMode == QLatin1String("Owner Backlog") ||
             gstrScreenMode == QLatin1String("Owner Admin")) &&
            blnTransportVehicle)
            FrameTAB(9)->setEnabled(true);
    }
    // The category the class implies, marked as every writer of the register
    // marks it; the record's own class chosen back brings back its own.
    QLineEdit *mark = box(QStringLiteral("txtCatg"));
    // Both the class and the mark must have been loaded before the old mark can return. If a
    // record loaded as class A is changed to B and back to A, the mark is the loaded one again;
    // for B it comes from classMark.
    const auto loadedClass = m_loadedTexts.constFind(list);
    const auto loadedMark = m_loadedTexts.constFind(mark);
    mark->setText(loadedClass != m_loadedTexts.cend() && loadedMark != m_loadedTexts.cend() &&
                          *loadedClass == list->currentText()
                      ? *loadedMark
                      : ConversionCriteria::classMark(intVhClass));
    // The categories the class allows; a stored category is chosen after the
    // class, and one still allowed stays chosen when the class changes.
    QComboBox *category = combo(QStringLiteral("cboCatg"));
    // Read before the refill, which replaces the entries. If the new class does not allow the
    // category, findText gives -1 and none is chosen.
    const QString chosen = category->currentText();
    Main::fillVehCategory(category, intVhClass);
    category->setCurrentIndex(category->findText(chosen));

    const bool viewing = gstrScreenMode == QLatin1String("Owner Screen");
    if (trailer && (currentPurCd() == 19 || viewing || gstrScreenMode == QLatin1String("Owner Backlog"))) {
        SSTab1->setTabVisible(10, true);
        SSTab1->setTabText(10, QStringLiteral("Link Vehicle Details"));
        FrameOwner(25)->setVisible(true);
        // A first entry, unless only being viewed, does not look for a stored link.
        if (viewing || !blnFirstEntry) {
            rsWork = ownDet::checked(objRegistration.getAllTrailerDetails(QString(), strRegnNo));
            if (!rsWork.eof()) {
                // The vehicle the record links: the address shown is the record's own.
                box(QStringLiteral("txtLinkVeh(0)"))->setText(rsWork.text(QStringLiteral("LINK_REGN_NO")));
                db::Recordset owner;
                // The owner's row is not needed here; the call fills the name and class boxes
                // beside the number.
                showLinkedVehicle(owner);
                // Marks this number as already taken over, so that txtLinkVeh_Validate does not
                // offer to copy the linked owner's address over the record's own.
                copySourceLoaded(m_linkCopies);
            }
        }
        if (!viewing && !gblnApprovalMode)
            FrameTAB(10)->setEnabled(true);
    }
    // A trailer has no engine, so these boxes are emptied and closed. For another class the same
    // loop opens them again but does not bring back what was cleared.
    for (const char *name :
         {"txtEngNo", "txtStandCap", "txtNoCyl", "txtCC", "txtWheelbase", "txtHorsePower"}) {
        if (trailer)
            box(QLatin1String(name))->clear();
        box(QLatin1String(name))->setEnabled(!trailer);
    }
    if (trailer)
        combo(QStringLiteral("cboFuel"))->setCurrentIndex(-1);
    combo(QStringLiteral("cboFuel"))->setEnabled(!trailer);
    combo(QStringLiteral("cboNorms"))->setEnabled(!trailer);
    // A trailer may leave the seating capacity empty; the other classes must give it.
    ui::setTag(box(QStringLiteral("txtSeatCap")),
               trailer ? QStringLiteral("Seating Capacity;N;Y") : QStringLiteral("Seating Capacity;N;N"));
    // The body types of the class. A record being made may start from the
    // class's first; a stored one shows its own, none when it has none.
    if (makingNewRecord())
        fillBodyTypes(combo(QStringLiteral("cboBodyType")), intVhClass);
    else
        refillKeepingChoice(combo(QStringLiteral("cboBodyType")),
                            [this](QComboBox *body) { fillBodyTypes(body, intVhClass); });
    if (!m_loadingOwner)
        proposeValidity();
}

// Shows the owner's name and class for the linked number and returns whether the number can be
// used. An empty number is accepted and leaves the owner argument as the caller passed it. An
// unsuitable one is reported to the user, with the two boxes left blank.
bool frmOwnDet::showLinkedVehicle(db::Recordset &owner)
{
    box(QStringLiteral("txtLinkVeh(1)"))->clear();
    box(QStringLiteral("txtLinkVeh(2)"))->clear();
    const QString number = box(QStringLiteral("txtLinkVeh(0)"))->text();
    if (number.isEmpty())
        return true;
    owner = ownDet::checked(objRegistration.getAllOwnerDetails(number, QString(), false));
    QString reason;
    // The class is read only when there is a row; 0 stands in otherwise. The refusals are tried in
    // order: missing, itself a trailer, then a class of 100 or below, so 100 is refused and 101
    // accepted.
    const int vhClass = owner.eof() ? 0 : owner.field(QStringLiteral("VH_CLASS")).toInt();
    if (owner.eof())
        reason = QStringLiteral(" does not exist.");
    else if (isTrailerClass(vhClass))
        reason = QStringLiteral(" itself is a Trailer, you cannot attach this with a Trailer.");
    else if (vhClass <= 100)
        reason = QStringLiteral(" is not a goods vehicle.");
    if (!reason.isEmpty()) {
        ui::information(QStringLiteral("Please check Vehicle No : ") + number + reason);
        return false;
    }
    box(QStringLiteral("txtLinkVeh(1)"))->setText(owner.text(QStringLiteral("O_NAME")));
    box(QStringLiteral("txtLinkVeh(2)"))->setText(objRegistration.getVhClass(vhClass));
    return true;
}

// Checks a newly typed link number and offers the linked owner's address for the form. It returns
// false when showLinkedVehicle refuses the number, before anything is copied.
bool frmOwnDet::txtLinkVeh_Validate()
{
    // The vehicle looked up last, or loaded: its owner stays shown, and
    // every address typed.
    if (!copySourceChanged(m_linkCopies))
        return true;
    db::Recordset owner;
    if (!showLinkedVehicle(owner))
        return false;
    // Only address columns that hold something are offered, so an incomplete address does not
    // blank a box.
    QList<CopiedValue> values;
    const std::pair<const char *, const char *> address[]{
        {"ADD1", "txtAdd1"},   {"ADD2", "txtAdd2"},   {"CITY", "txtCity"},   {"PINCODE", "txtPinCode"},
        {"PADD1", "txtPAdd1"}, {"PADD2", "txtPAdd2"}, {"PCITY", "txtPCity"}, {"PPINCODE", "txtPPin"}};
    if (!owner.eof())
        for (const auto &[column, control] : address)
            if (!owner.text(QLatin1String(column)).isEmpty())
                values.append({box(QLatin1String(control)), owner.text(QLatin1String(column))});
    const QString number = box(QStringLiteral("txtLinkVeh(0)"))->text();
    // The function passed in only words the question. copyFromSource hands it the list of what
    // would be replaced.
    copyFromSource(m_linkCopies, values, [&number](const QStringList &replaced) {
        return QStringLiteral("The owner of vehicle %1 has another address than the one shown:\r\n\r\n%2"
                              "\r\n\r\nCopy that address over it? (No keeps the address shown and fills "
                              "only the empty boxes.)")
            .arg(number, replaced.join(QStringLiteral("\r\n")));
    });
    return true;
}

// Index 0 is the new owner's kind and any other index the purpose of the transfer. The purpose
// decides the reason, the date and whether the financier's particulars fill the new owner's boxes.
void frmOwnDet::cboTransfer_Click(int index)
{
    QComboBox *ownership = combo(QStringLiteral("cboTransfer(0)"));
    const auto transfer = [this](int i) { return box(QStringLiteral("txtTransfer(%1)").arg(i)); };
    if (index == 0) {
        if (ownership->currentIndex() < 0)
            return;
        // The new owner's father's name as the owner's (see cboOwCode_Click).
        const bool individual = ownDet::codeAtEnd(ownership->currentText(), 2) == 1;
        if (individual)
            m_fillers.takeBack(transfer(1));
        else
            m_fillers.put(transfer(1), QStringLiteral("NA"));
        transfer(1)->setEnabled(individual);
        return;
    }
    const QString purpose = combo(QStringLiteral("cboTransfer(1)"))->currentText();
    // The purpose stands as the reason; "OTHERS" opens the box for the
    // reason typed (one typed before comes back).
    if (purpose != QLatin1String("OTHERS")) {
        showWithLabel(transfer(15), false);
        // Box 15 holds the reason even while hidden, so the reason can be read from one place
        // whatever the purpose.
        m_fillers.putChoice(transfer(15), purpose);
        const bool sale = purpose == QLatin1String("SALE");
        // Box 14 is shown for a sale. It is emptied for the other listed purposes, so that no
        // hidden value remains.
        showWithLabel(transfer(14), sale);
        if (!sale)
            transfer(14)->clear();
    } else {
        // Must be read before the box is shown on the next line. isHidden tells whether the box
        // itself was hidden, even if the panel around it is not on screen.
        const bool opening = transfer(15)->isHidden();
        showWithLabel(transfer(15), true);
        m_fillers.openForTyping(transfer(15), opening);
    }
    // These three purposes need a date, and its label and tag are built from the purpose: "SALE"
    // gives the label "SALE Dt:" and the tag "SALE Date;D;N".
    const bool dated = purpose == QLatin1String("SUCCESSION") || purpose == QLatin1String("SALE") ||
                       purpose == QLatin1String("AUCTION");
    showWithLabel(transfer(13), dated);
    if (dated) {
        if (QLabel *label = labelOf(transfer(13)))
            label->setText(purpose + QStringLiteral(" Dt:"));
        ui::setTag(transfer(13), purpose + QStringLiteral(" Date;D;N"));
    } else {
        transfer(13)->clear();
    }
    // Box 0 takes the financier's name, 2 and 4 the first two address lines and 5 the PIN code.
    // Box 3 is not filled, and the order must match the values put in below.
    const int financier[]{0, 2, 4, 5};
    if (purpose != QLatin1String("FINANCER")) {
        // The financier's name and address the screen put in go again.
        for (const int i : financier)
            m_fillers.takeBack(transfer(i));
        ownership->setEnabled(true);
        // Undoes the locking that the "FINANCER" purpose does at the end of this method.
        for (int i = 0; i <= 5; ++i)
            transfer(i)->setEnabled(true);
        return;
    }
    if (ListViewHP->topLevelItemCount() > 0 && blnFirstEntry) {
        // Looks for the kind of owner coded 2. That is not a person, so the handling of index 0
        // puts "NA" in the father's name box when it runs for this choice.
        for (int i = 0; i < ownership->count(); ++i)
            if (ownDet::codeAtEnd(ownership->itemText(i), 2) == 2) {
                ownership->setCurrentIndex(i);
                break;
            }
        const QTreeWidgetItem *first = ListViewHP->topLevelItem(0);
        // The financier's PIN code, when the row holds one: the box takes no
        // part of an address line stored in its place.
        const QString pin = first->text(5).trimmed();
        // Exactly six digits count as a PIN code: "123456" is taken, while "Sector 12" or a
        // five-digit number leaves the value empty.
        const bool isPin =
            pin.size() == 6 && std::all_of(pin.begin(), pin.end(), [](QChar c) { return c.isDigit(); });
        const QString values[]{first->text(2), first->text(3), first->text(4), isPin ? pin : QString()};
        for (int i = 0; i < 4; ++i)
            m_fillers.put(transfer(financier[i]), values[i]);
    }
    if (!ownership->currentText().isEmpty())
        ownership->setEnabled(false);
    // What the financier's row supplied is closed, and a box still empty stays open so that the
    // clerk can complete it.
    for (int i = 0; i <= 5; ++i)
        if (!transfer(i)->text().isEmpty())
            transfer(i)->setEnabled(false);
}

// Copies the present address into the permanent one or takes the copy back, depending on the tick.
// Both lists must name their boxes in the same order, since they are walked together by position.
void frmOwnDet::copyAddress(QCheckBox *check, const QStringList &from, const QStringList &to)
{
    // Unticked, the copy goes: each permanent box holds again what it held
    // before the tick, and one typed into since keeps what was typed.
    {
        // While this is raised followSameAddress does nothing; otherwise a half-copied address
        // would differ and flip the tick midway. The block ends it before the call at the bottom,
        // which has to take effect.
        const QScopedValueRollback copying(m_copyingAddress, true);
        for (qsizetype i = 0; i < to.size(); ++i) {
            if (check->isChecked())
                m_fillers.put(box(to[i]), box(from[i])->text());
            else
                m_fillers.takeBack(box(to[i]));
        }
    }
    // The tick stays where the copy made the two one: an empty present
    // address copied makes no address the two share.
    followSameAddress(check != chkSameAdd);
}

// True when the four pairs of boxes hold exactly the same text and at least one is not empty. Two
// wholly empty addresses give false; two that share just a city give true.
bool frmOwnDet::addressesMatch(bool transfer)
{
    const auto &[present, permanent] = addressBoxes(transfer);
    bool same = false;
    for (qsizetype i = 0; i < present.size(); ++i) {
        const QString text = box(present[i])->text();
        if (box(permanent[i])->text() != text)
            return false;
        same = same || !text.isEmpty();
    }
    return same;
}

void frmOwnDet::followSameAddress(bool transfer)
{
    if (m_copyingAddress)
        return;
    // The box is looked up by name and may be absent, in which case there is nothing to update.
    auto *check = qobject_cast<QCheckBox *>(
        m_controls.value(transfer ? QStringLiteral("chkTransfer") : QStringLiteral("chkSameAdd")));
    // The tick says whether the two addresses are one; setting it copies
    // nothing (only a click does).
    if (check != nullptr && check->isChecked() != addressesMatch(transfer))
        check->setChecked(!check->isChecked());
}

// The first list names the present address and the second the permanent one, matched position by
// position. Both pairs are static, so the reference returned stays valid.
const std::pair<QStringList, QStringList> &frmOwnDet::addressBoxes(bool transfer)
{
    static const std::pair<QStringList, QStringList> owner{
        {QStringLiteral("txtAdd1"), QStringLiteral("txtAdd2"), QStringLiteral("txtCity"),
         QStringLiteral("txtPinCode")},
        {QStringLiteral("txtPAdd1"), QStringLiteral("txtPAdd2"), QStringLiteral("txtPCity"),
         QStringLiteral("txtPPin")}};
    static const std::pair<QStringList, QStringList> newOwner{
        {QStringLiteral("txtTransfer(2)"), QStringLiteral("txtTransfer(3)"), QStringLiteral("txtTransfer(4)"),
         QStringLiteral("txtTransfer(5)")},
        {QStringLiteral("txtTransfer(6)"), QStringLiteral("txtTransfer(7)"), QStringLiteral("txtTransfer(8)"),
         QStringLiteral("txtTransfer(9)")}};
    return transfer ? newOwner : owner;
}

// Sets the tick after a record has been shown, without copying anything.
void frmOwnDet::showSameAddress(bool transfer)
{
    auto *check = qobject_cast<QCheckBox *>(
        m_controls.value(transfer ? QStringLiteral("chkTransfer") : QStringLiteral("chkSameAdd")));
    if (check == nullptr)
        return;
    const QStringList &permanent = addressBoxes(transfer).second;
    const bool same = addressesMatch(transfer);
    check->setChecked(same);
    // The permanent address shown as a copy: unticked, it goes as one the
    // tick copied would.
    if (same)
        for (const QString &name : permanent)
            m_fillers.put(box(name), box(name)->text(), QString());
}

// Shows the kit panel when the fuel needs one and switches the engine boxes between their battery
// and engine meanings.
void frmOwnDet::cboFuel_Click()
{
    const int fuel = ownDet::codeAtEnd(combo(QStringLiteral("cboFuel"))->currentText(), 2);
    if (!CodeRules::kFuelsWithoutKit.names(fuel)) {
        SSTab1->setTabVisible(3, true);
        FrameTAB(3)->setEnabled(true);
        FrameOwner(32)->setVisible(true);
    } else {
        // Only the kit's frame is hidden. Tab 3 stays as it is, since a transport class may need
        // it for its other panels.
        FrameOwner(32)->setVisible(false);
    }
    // A battery vehicle may leave cylinders and cubic capacity empty but must give its power. For
    // the other fuels it is the other way round. Captions in tags and labels change together, so
    // that messages and screen agree.
    const bool battery = CodeRules::kBatteryFuel.names(fuel);
    ui::setTag(box(QStringLiteral("txtNoCyl")),
               battery ? QStringLiteral("No of Cylinders;N;Y") : QStringLiteral("No of Cylinders;N;N"));
    ui::setTag(box(QStringLiteral("txtCC")),
               battery ? QStringLiteral("Cubic Capacity;F;Y") : QStringLiteral("Cubic Capacity;F;N"));
    ui::setTag(box(QStringLiteral("txtHorsePower")),
               battery ? QStringLiteral("Battery Power;F;N") : QStringLiteral("Horse Power;F;Y"));
    if (QLabel *label = labelOf(box(QStringLiteral("txtHorsePower"))))
        label->setText(battery ? QStringLiteral("Battery Power:") : QStringLiteral("Horse Power:"));
    if (QLabel *label = labelOf(box(QStringLiteral("txtEngNo"))))
        label->setText(battery ? QStringLiteral("Motor No:") : QStringLiteral("Engine No:"));
}

// Index 0 is the altered class and index 2 the altered fuel; another index does nothing here.
void frmOwnDet::cboAlteration_Click(int index)
{
    QComboBox *list = combo(QStringLiteral("cboAlteration(%1)").arg(index));
    if (index == 0) {
        // With no class chosen the code is 0, which counts as not transport: the two frames are
        // hidden and the weight and wheelbase may stay empty.
        const int vhClass = list->currentIndex() < 0 ? 0 : ownDet::codeAtEnd(list->currentText(), 3);
        const bool transport = vhClass > 0 && objRegistration.isTransportVehicle(vhClass);
        ui::setTag(box(QStringLiteral("txtAlteration(6)")),
                   transport ? QStringLiteral("Gross RVW;N;N") : QStringLiteral("Gross RVW;N;Y"));
        ui::setTag(box(QStringLiteral("txtAlteration(9)")),
                   transport ? QStringLiteral("Wheelbase;N;N") : QStringLiteral("Wheelbase;N;Y"));
        FrameOwner(28)->setVisible(transport);
        FrameOwner(29)->setVisible(transport);
        refillKeepingChoice(combo(QStringLiteral("cboAlteration(3)")),
                            [vhClass](QComboBox *category) { Main::fillVehCategory(category, vhClass); });
        refillKeepingChoice(combo(QStringLiteral("cboAlteration(1)")),
                            [this, vhClass](QComboBox *body) { fillBodyTypes(body, vhClass); });
    } else if (index == 2) {
        const int fuel = ownDet::codeAtEnd(list->currentText(), 2);
        // Alterations use their own list of fuels without a kit, separate from the one
        // cboFuel_Click uses.
        FrameOwner(31)->setVisible(!CodeRules::kFuelsWithoutKitOnAlteration.names(fuel));
        // The kit's frame makes the panel taller: the screen grows to show it whole.
        fitToScreen();
    }
}

// The three lists narrow one another: the kind in list 0 decides the classes in list 1, and the
// class decides the categories in list 2. Choosing a class also asks for its criteria and proposes
// a validity.
void frmOwnDet::cboConversion_Click(int index)
{
    QComboBox *list = combo(QStringLiteral("cboConversion(%1)").arg(index));
    if (list->currentIndex() < 0)
        return;
    if (index == 0) {
        // The first character of the entry is the kind by which the classes are filtered.
        const QString kind = list->currentText().left(1);
        refillKeepingChoice(combo(QStringLiteral("cboConversion(1)")), [this, &kind](QComboBox *classes) {
            db::Recordset rs;
            Main::fillVehClass(rs, classes, objRegistration, kind);
        });
    } else if (index == 1) {
        const int vhClass = ownDet::codeAtEnd(list->currentText(), 3);
        refillKeepingChoice(combo(QStringLiteral("cboConversion(2)")),
                            [vhClass](QComboBox *category) { Main::fillVehCategory(category, vhClass); });
        showConversionCriteria(vhClass);
        proposeConversionValidity(vhClass);
    }
}

void frmOwnDet::proposeConversionValidity(int vhClass)
{
    // A car's registration runs from its registration date, a transport
    // vehicle's fitness as its test gave it; a car made a transport vehicle
    // is fit up to the date the inspection of its conversion gave, which the
    // clerk types (a test passed today gives it at the latest).
    QLineEdit *validity = box(QStringLiteral("txtConversion(0)"));
    // A box that is empty or still holds the last proposal may be overwritten. Any other text was
    // typed and stays, even when the class is changed afterwards.
    if (vhClass <= 0 || (!validity->text().isEmpty() && validity->text() != m_conversionProposal))
        return;
    const QDate proposed =
        clsRegistration::conversionValidity(strRegnNo, vhClass, Main::serverDate()).proposed();
    // Remembered so that the next call can tell this proposal from typing. If no date can be
    // proposed, both are emptied and the box is free for the next proposal.
    m_conversionProposal = proposed.isValid() ? rt::formatDate(proposed) : QString();
    validity->setText(m_conversionProposal);
}

// Fills and locks the validity box from the registration date, type and class. It applies in the
// three modes named, outside approval and once a class is chosen.
void frmOwnDet::proposeValidity()
{
    const bool ownerRecord = (gstrScreenMode == QLatin1String("New Owner") && currentPurCd() == 19) ||
                             gstrScreenMode == QLatin1String("Owner Backlog") ||
                             gstrScreenMode == QLatin1String("Owner Admin");
    const int vhClass = ownDet::codeAtEnd(controlText(QStringLiteral("cboVhClass")), 3);
    if (!ownerRecord || gblnApprovalMode || vhClass <= 0)
        return;
    QLineEdit *validity = box(QStringLiteral("txtFitnessvalidity"));
    const bool typed = gstrScreenMode != QLatin1String("New Owner");
    // A transport vehicle gets no date worked out here. Its box is opened for typing, except for a
    // new owner, where the lock is left as it was.
    if (objRegistration.isTransportVehicle(vhClass)) {
        if (typed)
            ui::setLocked(validity, false);
        return;
    }
    // Without a readable registration date there is nothing to count from, so the box and its lock
    // stay unchanged.
    const std::optional<QDate> registered = rt::parseDate(box(QStringLiteral("txtRegDt"))->text());
    if (!registered)
        return;
    // A car the register holds renewed beyond its registration's term (a
    // renewal its papers showed) keeps that validity.
    const clsRegistration::Validity rule = clsRegistration::validityRule(
        strRegnNo, *registered, controlText(QStringLiteral("cboRegnType")).left(1), vhClass,
        clsRegistration::heldRenewal(strRegnNo));
    // A car entered from its papers whose validity fell due may hold the one
    // a renewal at another office gave: the clerk types it from the papers,
    // and a date typed in the open box stays.
    const bool renewable = gstrScreenMode == QLatin1String("Owner Backlog") &&
                           clsRegistration::paperValidity(rule, Main::serverDate()).latest > rule.day;
    // Three things make a date the clerk's own: the case is renewable, the box is open, and it is
    // not blank. Text in a locked box is an earlier proposal and is replaced.
    const bool typedHere = renewable && !validity->isReadOnly() && !validity->text().trimmed().isEmpty();
    if (rule.day.isValid() && !typedHere)
        validity->setText(rt::formatDate(rule.day));
    // Comes last because the check above needs the lock as it was before this call. The box ends
    // up open only if a later validity is possible.
    ui::setLocked(validity, !renewable);
}

// Shows the boxes the class needs and hides the others, whose text is kept; conversionCriteria
// leaves that text out.
void frmOwnDet::showConversionCriteria(int vhClass)
{
    // The particulars the new class's tax reads are asked for with the
    // conversion, showing what the register keeps; a box already typed in
    // keeps what was typed.
    const QList<int> read = ConversionCriteria::readBy(vhClass);
    const QStringList kept = ConversionCriteria::ofVehicle(strRegnNo);
    for (qsizetype i = 0; i < ConversionCriteria::all().size(); ++i) {
        // Criterion 0 is in txtConversion(1), and so on, because txtConversion(0) is the validity
        // date.
        QLineEdit *criterion = box(QStringLiteral("txtConversion(%1)").arg(i + 1));
        const bool asked = read.contains(int(i));
        showWithLabel(criterion, asked);
        if (asked && criterion->text().isEmpty())
            criterion->setText(kept.value(i));
    }
    // The number of boxes shown has changed, so the form's size is adjusted afterwards.
    fitToScreen();
}

QStringList frmOwnDet::conversionCriteria() const
{
    QStringList values;
    for (qsizetype i = 0; i < ConversionCriteria::all().size(); ++i) {
        const QString name = QStringLiteral("txtConversion(%1)").arg(i + 1);
        // A hidden criterion yields an empty text, so that a value left from another class is not
        // passed on. Its place in the list is kept, since entries are matched to criteria by
        // position.
        values << (ui::isLogicallyVisible(m_controls.value(name)) ? controlText(name).trimmed() : QString());
    }
    return values;
}

// Refills a list and chooses the same text again, wherever it now stands. If nothing was chosen
// before, or the text is gone, nothing is chosen afterwards, even if the filling picked a first
// entry.
void frmOwnDet::refillKeepingChoice(QComboBox *list, const std::function<void(QComboBox *)> &fill)
{
    const QString chosen = list->currentIndex() < 0 ? QString() : list->currentText();
    fill(list);
    list->setCurrentIndex(chosen.isEmpty() ? -1 : list->findText(chosen));
}

// Rebuilds the tag from its caption each time, because the list may have been marked optional for
// the class before.
void frmOwnDet::fillBodyTypes(QComboBox *list, int vhClass)
{
    db::Recordset rs;
    Main::fillBodyType(rs, list, objRegistration, false, vhClass);
    // A class that lists no body type asks for none.
    ui::setTag(list,
               ui::tagCaption(list) + (list->count() > 0 ? QStringLiteral(";C;N") : QStringLiteral(";C;Y")));
}

// Identifies a model by maker code and name, such as "12|ABC". Trimming and upper case keep a
// difference in spacing or letter case from counting as another model.
QString frmOwnDet::shownModelKey() const
{
    const int maker = ownDet::codeAtEnd(combo(QStringLiteral("cboManufacturer"))->currentText(), 3);
    return QString::number(maker) + QLatin1Char('|') +
           combo(QStringLiteral("cboModel"))->currentText().trimmed().toUpper();
}

// Marks the model and linked vehicle now shown as already taken over, so that leaving their boxes
// untouched after a load offers no copying.
void frmOwnDet::copySourcesLoaded()
{
    copySourceLoaded(m_modelCopies);
    copySourceLoaded(m_linkCopies);
}

// Checks the model's name and offers the particulars stored for a newly chosen model. False means
// the name was refused; declining the copy still returns true.
bool frmOwnDet::cboModel_Validate()
{
    QComboBox *model = combo(QStringLiteral("cboModel"));
    // With fewer than two entries there is no real choice, so neither the checks nor the copying
    // apply.
    if (model->count() < 2)
        return true;
    const QString name = model->currentText().trimmed();
    if (name.isEmpty())
        return refuseWith(QStringLiteral("Please choose a model."));
    // A name of 30 characters passes and one of 31 is refused.
    if (name.size() > 30)
        return refuseWith(QStringLiteral("Model Name should be of 30 Characters Only."));
    // The model looked up last, or the one whose particulars were loaded:
    // nothing to copy.
    if (!copySourceChanged(m_modelCopies))
        return true;
    const int maker = ownDet::codeAtEnd(combo(QStringLiteral("cboManufacturer"))->currentText(), 3);
    // Replaces what rsReceipt held, including the owner's row left there by the load.
    rsReceipt = ownDet::checked(objRegistration.getModelDetails(maker, name));
    // What the model gives each enabled box.
    QList<CopiedValue> values;
    const QStringList present = rsReceipt.eof() ? QStringList() : rsReceipt.fieldNames();
    // A column counts only if the result has it and it is not null, so a particular the model
    // lacks does not empty a box.
    const auto given = [&](const char *column) {
        return present.contains(QLatin1String(column), Qt::CaseInsensitive) &&
               !rsReceipt.field(QLatin1String(column)).isNull();
    };
    const std::pair<const char *, const char *> columns[]{
        {"SEAT_CAP", "txtSeatCap"}, {"STAND_CAP", "txtStandCap"}, {"LD_WT", "txtLadenWt"},
        {"UL_WT", "txtUnladenWt"},  {"SALE_AMT", "txtSaleAmt"},   {"NO_CYL", "txtNoCyl"},
        {"HP", "txtHorsePower"},    {"CUBIC_CAP", "txtCC"},       {"WHEELBASE", "txtWheelbase"}};
    // Disabled boxes are passed over, such as the engine boxes that a trailer class closes.
    for (const auto &[column, control] : columns)
        if (QLineEdit *field = box(QLatin1String(control)); given(column) && field->isEnabled())
            values.append({field, rsReceipt.text(QLatin1String(column))});
    QComboBox *fuel = combo(QStringLiteral("cboFuel"));
    if (fuel->isEnabled() && given("FUEL"))
        if (const int at = findListItemByCode(fuel, QStringLiteral("R"), 2,
                                              rsReceipt.text(QStringLiteral("FUEL")), QStringLiteral("N"));
            at >= 0)
            values.append({fuel, fuel->itemText(at)});
    // Values shown are replaced only when the user agrees; No keeps them
    // and fills only the boxes left empty.
    copyFromSource(m_modelCopies, values, [&name](const QStringList &replaced) {
        return QStringLiteral("The model %1 gives other particulars than those shown:\r\n\r\n%2\r\n\r\n"
                              "Copy the model's particulars over them? (No keeps the values shown and fills "
                              "only the empty boxes.)")
            .arg(name, replaced.join(QStringLiteral("\r\n")));
    });
    return true;
}

// Shows the message and returns false, so that a check can report and refuse in one statement.
bool frmOwnDet::refuseWith(const QString &message)
{
    ui::information(message);
    return false;
}

void frmOwnDet::cboInsuranceCmpny_Click(int index)
{
    // A cover note belongs to the insurer it was issued by, so changing the company empties it.
    // Code that fills both must therefore set the company first.
    box(QStringLiteral("txtCoverNoteNo(%1)").arg(index))->clear();
    QComboBox *company = combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(index));
    QComboBox *type = combo(QStringLiteral("cboInsuranceType(%1)").arg(index));
    // With no company, or an entry that stands for no insurer, the type of insurance is dropped
    // and closed.
    const bool none =
        company->currentIndex() < 0 || CodeRules::kNoInsurer.names(Main::frontCode(company->currentText()));
    if (none)
        type->setCurrentIndex(-1);
    type->setEnabled(!none);
}

// Opens the dates and cover note for a type that has a period; otherwise it empties and closes
// them.
void frmOwnDet::cboInsuranceType_Click(int index)
{
    const int position = combo(QStringLiteral("cboInsuranceType(%1)").arg(index))->currentIndex();
    // The test is on the entry's position, not its code: the fourth entry, or no choice, means no
    // period. Reordering the type list would change which type this applies to.
    const bool period = position >= 0 && position != 3;
    for (const char *name : {"txtInsuranceFrom", "txtInsuranceDtUpto", "txtCoverNoteNo"}) {
        QLineEdit *field = box(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
        if (!period)
            field->clear();
        field->setEnabled(period);
    }
}

void frmOwnDet::cboAddlTaxOpt_Click()
{
    QComboBox *option = combo(QStringLiteral("cboAddlTaxOpt"));
    const QString text = option->currentText();
    // An entry that is empty or starts with a space counts as no additional tax and gets the
    // second colour; a real option gets the first, so that it stands out.
    ui::setBackColor(option, !text.isEmpty() && !text.startsWith(QLatin1Char(' '))
                                 ? ui::colorFromLong(0xFF)
                                 : ui::colorFromLong(0xFFFFFF));
}
