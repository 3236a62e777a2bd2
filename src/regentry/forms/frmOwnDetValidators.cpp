/*
 * Judges what is typed into the vehicle form's boxes, and fills in some dependent ones.
 * bindValidators ties a bool handler to each control name: true lets the value stand, false
 * reports a refusal. Simple rules sit in its lambdas, longer ones in the *_Validate methods,
 * several of which take the index of a control array so that one method serves more than one box.
 * Handlers read the other boxes afresh on each run, so a verdict depends on what those hold at
 * that moment and is not renewed here when they change later.
 */
#include "common/CodeRules.h"
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Empty when the text gives no date, and what that means is each caller's choice: the conversion
// validity lets it pass, while a hypothecation termination without a readable upto date is
// refused.
std::optional<QDate> dateIn(const QLineEdit *box)
{
    return rt::parseDate(box->text());
}

// The server's date, so that a wrong clock on the workstation does not move the limits; the local
// date stands in only when the server's text cannot be read.
QDate today()
{
    return rt::parseDate(Main::getServerDate()).value_or(QDate::currentDate());
}

// Its constant false lets a rule end in "condition || refuse(...)": the message shows only when
// the condition fails, and the refusal is the handler's result.
bool refuse(const QString &message)
{
    ui::information(message);
    return false;
}

bool refusePlain(const QString &message)
{
    ui::message(message, ui::Icon::None);
    return false;
}

} // namespace

// Answers the refusal as text, empty when the date may stand, and shows nothing itself; the
// handler of txtConversion(0) shows it. Without a class chosen or a registration number the class
// rule cannot be asked, and only a date before today is refused.
QString frmOwnDet::conversionValidityRefusal() const
{
    const std::optional<QDate> validity = dateIn(box(QStringLiteral("txtConversion(0)")));
    if (!validity)
        return {};
    const int vhClass = ownDet::codeAtEnd(controlText(QStringLiteral("cboConversion(1)")), 3);
    const QString earlier = QStringLiteral("Fitness Validity Date Must be Greater Than Today's Date.");
    if (vhClass <= 0 || strRegnNo.trimmed().isEmpty())
        return *validity < today() ? earlier : QString();
    // The rule of the class chosen, as the conversion's writer judges it. A
    // vehicle made a transport vehicle is fit from today on; one made a
    // private vehicle runs to the date its registration gives, which may
    // have passed.
    const clsRegistration::Validity rule = clsRegistration::conversionValidity(strRegnNo, vhClass, today());
    // Only a transport class is held to today here. For another class a past date goes on to the
    // rule's own refusal, which may accept it.
    if (rule.transport && *validity < today())
        return earlier;
    QString refusal =
        rule.refusal(strRegnNo, *validity,
                     QStringLiteral("the conversion panel proposes it as New Fitness Validity Date"));
    // The rule words its refusal for a failed save. Here nothing is being saved, so a leading
    // "Error: " and a closing " Nothing was saved." are cut off; an empty refusal stays empty.
    refusal.remove(QRegularExpression(QStringLiteral("^Error: |( Nothing was saved\\.)$")));
    return refusal;
}

// Each handler captures this and looks its box up by name when it runs.
void frmOwnDet::bindValidators()
{
    const auto rule = [this](const QString &name, std::function<bool()> handler) {
        setValidateHandler(m_controls.value(name), std::move(handler));
    };
    rule(QStringLiteral("txtManuMonth"), [this] {
        return rt::val(box(QStringLiteral("txtManuMonth"))->text()) <= 12 ||
               refuse(QStringLiteral("Wrong Month!!!"));
    });
    for (const char *name : {"txtOldRegNo", "txtOldRplNo"})
        rule(QLatin1String(name), [this, name] {
            // The name captured is a pointer to a string literal, which outlives the loop. The
            // trimmed number is written back even when it is then refused, and a blank box counts
            // as length 0 and is refused too.
            QLineEdit *number = box(QLatin1String(name));
            number->setText(number->text().trimmed());
            return number->text().size() >= 10 ||
                   refuse(QStringLiteral("Minimum length of vehicle number is 10."));
        });
    for (const char *name : {"txtTmpPin", "txtDealerPin"})
        rule(QLatin1String(name), [this, name] {
            // Blank is allowed; a length of 1 to 5 is refused.
            const qsizetype length = box(QLatin1String(name))->text().size();
            return length == 0 || length >= 6 ||
                   refusePlain(QStringLiteral("PIN code should be of 6 digits."));
        });
    rule(QStringLiteral("txtExArmy(1)"), [this] {
        QLineEdit *voucher = box(QStringLiteral("txtExArmy(1)"));
        if (!Main::chkDate(voucher))
            return false;
        // The date is dereferenced without a test, so this line must stay behind chkDate. Today
        // itself passes.
        return *dateIn(voucher) <= today() || refuse(QStringLiteral("Date must be less than today's date."));
    });
    // Typed in the backlog entry: a registration made before this office
    // kept its register here, never one after today.
    rule(QStringLiteral("txtRegDt"), [this] {
        QLineEdit *registered = box(QStringLiteral("txtRegDt"));
        if (!Main::chkDate(registered))
            return false;
        const std::optional<QDate> day = dateIn(registered);
        if (day && *day > today())
            return refuse(QStringLiteral("Registration Date should not be greater then Today Date."));
        // Runs only once the date is accepted, so no validity is proposed from a refused
        // registration date.
        proposeValidity();
        return true;
    });
    rule(QStringLiteral("txtConversion(0)"), [this] {
        const QString refusal = conversionValidityRefusal();
        return refusal.isEmpty() || refuse(refusal);
    });
    for (int i = 4; i <= 6; ++i)
        rule(QStringLiteral("txtHP(%1)").arg(i), [this, i] { return txtHP_Validate(i); });
    rule(QStringLiteral("txtRenewal(2)"), [this] { return txtRenewal_Validate(2); });
    rule(QStringLiteral("txtRenewal(0)"), [this] { return txtRenewal_Validate(0); });
    rule(QStringLiteral("txtChgAdd(4)"), [this] {
        QLineEdit *effective = box(QStringLiteral("txtChgAdd(4)"));
        const std::optional<QDate> date = dateIn(effective);
        if (!date)
            return true;
        // The raw text is kept beside the parsed date because the refusal quotes it as typed. Both
        // ends of the range pass.
        const QString fromText = box(QStringLiteral("txtChgAdd(5)"))->text();
        const std::optional<QDate> from = rt::parseDate(fromText);
        // Without a previous-address date the range cannot be judged: refused.
        if (from && *date >= *from && *date <= today())
            return true;
        return refuse(QStringLiteral("Change of Address Effective from should be between ") + fromText +
                      QStringLiteral(" and ") + rt::formatDate(today()));
    });
    for (int i = 0; i <= 1; ++i) {
        rule(QStringLiteral("txtCoverNoteNo(%1)").arg(i), [this, i] { return txtCovernoteNo_Validate(i); });
        rule(QStringLiteral("txtInsuranceDtUpto(%1)").arg(i),
             [this, i] { return txtInsuranceDtUpto_Validate(i); });
        rule(QStringLiteral("txtInsuranceFrom(%1)").arg(i),
             [this, i] { return txtInsuranceFrom_Validate(i); });
    }
    rule(QStringLiteral("txtChasisNo"), [this] { return txtChasisNo_Validate(); });

    // The backlog's NOC block stands or falls with its number.
    QLineEdit *nocNumber = box(QStringLiteral("txtBackNoc(0)"));
    // Bound to textChanged rather than to validation, so the block follows the number at each
    // change, including one made by code.
    on(nocNumber, &QLineEdit::textChanged, [this] { txtBackNoc_Change(); });
    rule(QStringLiteral("txtBackNoc(1)"), [this] {
        // An unreadable date empties the block instead of being refused. Clearing a filled number
        // also fires txtBackNoc_Change, which disables the date, authority and state.
        if (!rt::isDate(box(QStringLiteral("txtBackNoc(1)"))->text())) {
            for (int i = 0; i <= 2; ++i)
                box(QStringLiteral("txtBackNoc(%1)").arg(i))->clear();
            combo(QStringLiteral("CboBackNOC_State"))->setCurrentIndex(-1);
        }
        return true;
    });
}

// Keeps one rule: without a number, blanks aside, the date, authority and state are empty and
// disabled. The enabled state of the date box stands for all three, so they must be switched
// together; while it is enabled, further typing in the number changes nothing.
void frmOwnDet::txtBackNoc_Change()
{
    QLineEdit *date = box(QStringLiteral("txtBackNoc(1)"));
    QLineEdit *authority = box(QStringLiteral("txtBackNoc(2)"));
    QComboBox *state = combo(QStringLiteral("CboBackNOC_State"));
    if (box(QStringLiteral("txtBackNoc(0)"))->text().trimmed().isEmpty()) {
        for (QWidget *w : std::initializer_list<QWidget *>{date, authority, state})
            w->setEnabled(false);
        date->clear();
        authority->clear();
        state->setCurrentIndex(-1);
    } else if (!date->isEnabled()) {
        for (QWidget *w : std::initializer_list<QWidget *>{date, authority, state})
            w->setEnabled(true);
    }
}

// Lets txtHP_Validate drop the purchase date limit on the hypothecation's from date; both the
// screen mode and the purpose code must match.
bool frmOwnDet::addsLoanToRegisteredVehicle() const
{
    return gstrScreenMode == QLatin1String("New Owner") && currentPurCd() == 50;
}

// Index 4 is the from date, 5 the upto date, and any other index is judged as the termination
// date. Blank passes for each, so a loan not yet ended needs no termination. Equal dates pass:
// from and upto may be the same day.
bool frmOwnDet::txtHP_Validate(int index)
{
    QLineEdit *field = box(QStringLiteral("txtHP(%1)").arg(index));
    if (field->text().isEmpty())
        return true;
    if (!Main::chkDate(field))
        return false;
    const QDate date = *dateIn(field);
    if (index == 4) {
        if (date > today())
            return refuse(QStringLiteral("Hypothecation From Date cannot be more than today date."));
        // The loan taken at the purchase runs from it at the latest; a loan
        // added to a registered vehicle is taken when it is, after the purchase too.
        if (addsLoanToRegisteredVehicle())
            return true;
        const std::optional<QDate> purchase = dateIn(box(QStringLiteral("txtPurchaseDt")));
        // A missing purchase date sets no limit, unlike a missing from date below, which refuses
        // the upto date.
        return !purchase || date <= *purchase ||
               refuse(QStringLiteral("Hypothecation From Date cannot be greater than Purchase Date."));
    }
    if (index == 5) {
        if (date > today())
            return refuse(QStringLiteral("Hypothecation upto date cannot be more than today date."));
        const std::optional<QDate> from = dateIn(box(QStringLiteral("txtHP(4)")));
        return (from && date >= *from) ||
               refuse(QStringLiteral("Hypothecation upto date cannot be less than hypothecation from date."));
    }
    // A termination needs an upto date to be measured against. With upto 10-Mar-2024, 09-Mar-2024
    // is refused and 10-Mar-2024 goes on to the test against today.
    const std::optional<QDate> upto = dateIn(box(QStringLiteral("txtHP(5)")));
    if (!upto || date < *upto)
        return refuse(
            QStringLiteral("Hypothecation termination date cannot be less than Hypothecation upto date."));
    return date <= today() ||
           refuse(QStringLiteral("Hypothecation termination date cannot be more than today date."));
}

// Index 0 judges the new validity, which must lie after the present one if that is readable; index
// 2 judges the inspection date and proposes that validity. Other indexes pass.
bool frmOwnDet::txtRenewal_Validate(int index)
{
    QLineEdit *present = box(QStringLiteral("txtFitnessvalidity"));
    QLineEdit *validity = box(QStringLiteral("txtRenewal(0)"));
    if (index == 0) {
        if (!Main::chkDate(validity))
            return false;
        const std::optional<QDate> current = dateIn(present);
        return !current || *dateIn(validity) > *current ||
               refuse(QStringLiteral(
                   "New Fitness validity date cannot be less than present fitness validity date."));
    }
    if (index != 2)
        return true;
    QLineEdit *inspected = box(QStringLiteral("txtRenewal(2)"));
    if (!Main::chkDate(inspected))
        return false;
    const QDate inspection = *dateIn(inspected);
    // A flag instead of an early return: both date checks get to show their message, and the
    // validity is proposed whatever the verdict.
    bool accepted = true;
    if (inspection > today()) {
        ui::information(QStringLiteral("Inspected date should be less than present date."));
        accepted = false;
    }
    const std::optional<QDate> registered = dateIn(box(QStringLiteral("txtRegDt")));
    if (!registered || inspection < *registered) {
        ui::information(QStringLiteral("Inspected date should be greater than registration date."));
        accepted = false;
    }
    // The validity proposed is the one the approval records: the renewal's
    // term, or the day the tax is paid up to where that is later.
    validity->setText(rt::formatDate(objRegistration.renewalValidity(strRegnNo).day));
    return accepted;
}

// Decides whether the insurance handlers have anything to judge; when it answers false they accept
// the box as it is. The from date asks with typeNeeded false, so it is judged as soon as a company
// is picked.
bool frmOwnDet::insuranceChosen(int index, bool typeNeeded) const
{
    const QComboBox *company = combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(index));
    const QComboBox *type = combo(QStringLiteral("cboInsuranceType(%1)").arg(index));
    if (company->currentIndex() < 0 || (typeNeeded && type->currentIndex() < 0))
        return false;
    // Only the pair counts as no insurance: the kNoInsurer company together with type code 4.
    // Either one alone is still judged.
    return !(CodeRules::kNoInsurer.names(Main::frontCode(company->currentText())) &&
             type->currentIndex() >= 0 && rt::val(Main::frontCode(type->currentText())) == 4);
}

bool frmOwnDet::txtCovernoteNo_Validate(int index)
{
    if (!insuranceChosen(index, true))
        return true;
    const QString coverNote = box(QStringLiteral("txtCoverNoteNo(%1)").arg(index))->text();
    if (coverNote.isEmpty())
        return refuse(QStringLiteral("Cannot leave cover note number blank"));
    const QString company =
        Main::frontCode(combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(index))->currentText());
    // Index 0 passes the vehicle's number to the lookup, index 1 an empty one. The lookup runs on
    // the Owner Screen as well, but a duplicate is not refused there.
    if (objRegistration.CheckDuplicateInsurance(index == 0 ? strRegnNo : QString(), coverNote, company) &&
        gstrScreenMode != QLatin1String("Owner Screen"))
        return refuse(QStringLiteral("This cover note number already exists"));
    return true;
}

bool frmOwnDet::txtInsuranceDtUpto_Validate(int index)
{
    if (!insuranceChosen(index, true))
        return true;
    QLineEdit *upto = box(QStringLiteral("txtInsuranceDtUpto(%1)").arg(index));
    if (!Main::chkDate(upto))
        return false;
    const QDate end = *dateIn(upto);
    // Backlog entries may carry insurance that has already ended; elsewhere an end of today is
    // refused. The order against the from date holds in every mode.
    if (gstrScreenMode != QLatin1String("Owner Backlog") && end <= today())
        return refuse(QStringLiteral("Insurance upto date must be greater than today's date."));
    const std::optional<QDate> from = dateIn(box(QStringLiteral("txtInsuranceFrom(%1)").arg(index)));
    return !from || end > *from ||
           refuse(QStringLiteral("Insurance upto date must be greater than insurance from date."));
}

bool frmOwnDet::txtInsuranceFrom_Validate(int index)
{
    if (!insuranceChosen(index, false))
        return true;
    QLineEdit *fromBox = box(QStringLiteral("txtInsuranceFrom(%1)").arg(index));
    if (!Main::chkDate(fromBox))
        return false;
    const QDate from = *dateIn(fromBox);
    // The new policy must start after the previous one ends: with an end of 31-Mar-2025,
    // 31-Mar-2025 is refused and 01-Apr-2025 passes.
    if (index == 1 && !box(QStringLiteral("txtInsuranceFrom(0)"))->text().isEmpty()) {
        const std::optional<QDate> previousEnd = dateIn(box(QStringLiteral("txtInsuranceDtUpto(0)")));
        if (previousEnd && from <= *previousEnd)
            return refuse(QStringLiteral(
                "New Insurance from date cannot be less than or Equal to Previous Insurance Upto Date."));
    }
    // With today at 10-Jun-2025, 10-Jun-2024 still passes and 09-Jun-2024 does not.
    if (gstrScreenMode != QLatin1String("Owner Backlog") && from < rt::addMonths(today(), -12))
        return refuse(QStringLiteral("Insurance from date cannot be less than one year old."));
    QLineEdit *upto = box(QStringLiteral("txtInsuranceDtUpto(%1)").arg(index));
    // Proposes a one-year term, last day included: from 15-Mar-2024 gives 14-Mar-2025. An end
    // already after the from date is kept, so a policy of another length is not overwritten.
    if (const std::optional<QDate> end = dateIn(upto); !end || *end <= from)
        upto->setText(rt::formatDate(rt::addMonths(from, 12).addDays(-1)));
    return true;
}

// The length test comes first, so a short number is refused without either lookup. The duplicate
// search leaves its result in the shared rsWork, replacing what that held.
bool frmOwnDet::txtChasisNo_Validate()
{
    if (gstrScreenMode == QLatin1String("Owner Screen"))
        return true;
    const QString chassis = box(QStringLiteral("txtChasisNo"))->text();
    if (chassis.size() < 3)
        return refuse(QStringLiteral("Chassis no. should be minimum of 3 digit.."));
    const QString blackListed = objCheck.chkBlackListChassis(chassis);
    if (!blackListed.isEmpty())
        return refuse(QStringLiteral("Chassis no. is Black Listed Due To..\r\n") + blackListed);
    rsWork = ownDet::checked(objRegistration.CheckDuplicateChassis(strRegnNo, chassis));
    if (!rsWork.eof())
        return refuse(QStringLiteral("This chasis number already exists."));
    return true;
}
