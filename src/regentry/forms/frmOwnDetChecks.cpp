#include "regentry/forms/frmOwnDet.h"

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/postreg/ServiceTexts.h"

#include "platform/db/RegisterSql.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>

QDate frmOwnDet::taxGateDay(const QString &receipt, const QString &regnNo, int purCd, bool approval)
{
    const QDate today = Main::serverDate();
    // A conversion's approval, and an alteration's that changes what the
    // road tax is judged by, start the vehicle's road tax afresh on its day:
    // the tax owed from that day on ends with it, uncredited, and is never
    // asked first. Its writer judges the days before it.
    if (purCd == 49)
        return today.addDays(-1);
    if (purCd == ServiceTexts::kAlterationPurpose && approval) {
        const db::Recordset entry =
            clsRegistration().getTempAproveDtl(receipt, ServiceTexts::kAlterationPurpose, regnNo);
        if (RegisterSql::hasRow(entry) && clsFitness::alterationStartsTaxAfresh(
                                              regnNo,
                                              ServiceTexts::fieldsOfText(ServiceTexts::kAlterationPurpose,
                                                                         entry.text(QStringLiteral("DESP")))
                                                  .mid(0, 22),
                                              today))
            return today.addDays(-1);
    }
    return today;
}

bool frmOwnDet::checkBeforeSave(int purCd)
{
    QString text;
    const auto line = [&text](const QString &message) { text += message + QStringLiteral("\r\n"); };
    const auto dateOf = [this](const char *name) { return rt::parseDate(box(QLatin1String(name))->text()); };
    const auto after = [](const std::optional<QDate> &a, const std::optional<QDate> &b) {
        return a && b && *a > *b;
    };

    if (gstrScreenMode == QLatin1String("Owner Admin") || purCd == 19 ||
        gstrScreenMode == QLatin1String("Owner Backlog")) {
        const std::optional<QDate> registered = dateOf("txtRegDt");
        const std::optional<QDate> purchased = dateOf("txtPurchaseDt");
        // A registration date that is no date cannot be saved either.
        if (!registered || *registered > Main::serverDate())
            line(QStringLiteral("- Registration Date should not be greater then Today Date."));
        if (after(purchased, registered))
            line(QStringLiteral("- Purchase Date should not be greater then Registration Date."));
        if (combo(QStringLiteral("cboRegnType"))->currentText().startsWith(QLatin1Char('T'))) {
            const std::optional<QDate> provisional = dateOf("txtQuorvelnDt");
            if (after(provisional, dateOf("txtTempValidUpto")))
                line(QStringLiteral(
                    "- Temporary Registration Validity Date should not be greater then Temporary "
                    "Registration Date."));
            if (after(purchased, provisional))
                line(QStringLiteral("- Purchase Date should be Less then Temporary Registration Date."));
        }
        // Without a purchase date there is no month to compare with (a backlog
        // entry may leave it empty).
        if (purchased) {
            const qint64 made = qint64(rt::val(box(QStringLiteral("txtManufYr"))->text())) * 100 +
                                qint64(rt::val(box(QStringLiteral("txtManuMonth"))->text()));
            const qint64 bought = qint64(purchased->year()) * 100 + purchased->month();
            if (bought < made)
                line(QStringLiteral(
                    "- Manufacturing Month & Year should be less then Month & Year of Purchase "
                    "Date"));
        }
        if (after(dateOf("txtInsuranceFrom(0)"), Main::serverDate()))
            line(QStringLiteral("- Insurance From Date should be less than Current Date."));
        if (gstrScreenMode == QLatin1String("Owner Backlog")) {
            if (after(dateOf("txtBackNoc(1)"), Main::serverDate()))
                line(QStringLiteral("- NOC Issue Date should be less than Current Date."));
            if (after(dateOf("txtBackNoc(6)"), Main::serverDate()))
                line(QStringLiteral("- RC Surrender Date should be less than Current Date."));
        }
    }
    if (combo(QStringLiteral("CboHypothecated"))->currentText().left(1).toUpper() == QLatin1String("Y") &&
        ListViewHP->topLevelItemCount() == 0)
        line(QStringLiteral("- You have selected Hypothecated but not entered the Hypothecation Details."));
    if (!FrameOwner(19)->isHidden())
        text += QStringLiteral(
            "- You have selected the Addition of Hypothecation\r\n\r\nPlease press the HP UPDATE "
            "BUTTON or CANCEL BUTTON.\r\n");
    if (!FrameOwner(16)->isHidden())
        text += QStringLiteral(
            "- You have selected the Addition of Trailer\r\n\r\nPlease press the UPDATE TRAILER "
            "BUTTON or CANCEL BUTTON.\r\n");
    if (gstrScreenMode == QLatin1String("New Owner") && purCd == 50 && intHypthAdded < intHypthAddPaid &&
        !blnFoundHp)
        line(QStringLiteral("- User has paid fee for ") + QString::number(intHypthAddPaid) +
             QStringLiteral(" Addition of Hypothecations but added only ") + QString::number(intHypthAdded) +
             QLatin1Char('.'));
    if (text.isEmpty())
        return true;
    ui::information(text);
    return false;
}

bool frmOwnDet::checkFieldRules()
{
    // A correction writes the boxes it changed, and the entry of a service
    // its own panel: their rules are checked, while a box left as the
    // register holds it (a model never recorded, say) stays as it is and
    // asks for nothing. For a service that is a box of the owner's and the
    // vehicle's tab, which its save does not write; a box of its panel
    // answers its rule. A record being made answers every rule.
    const bool service = gstrScreenMode == QLatin1String("New Owner") && currentPurCd() != 19;
    if (gstrScreenMode != QLatin1String("Owner Admin") && !service)
        return Main::validateForm(this);
    QList<std::pair<QWidget *, QString>> kept;
    for (QWidget *control : ui::controls(this)) {
        const auto loaded = m_loadedTexts.constFind(control);
        if (loaded != m_loadedTexts.cend() && *loaded == ui::controlText(control) &&
            !ui::tag(control).isEmpty() && (!service || FrameTAB(0)->isAncestorOf(control))) {
            kept.append({control, ui::tag(control)});
            ui::setTag(control, QString());
        }
    }
    const bool passed = Main::validateForm(this);
    for (const auto &[control, tag] : std::as_const(kept))
        ui::setTag(control, tag);
    return passed;
}

void frmOwnDet::cmdSave_Click()
{
    if (!actsOnShownKeys() || !saveChecks())
        return;
    if (!checkFieldRules())
        return;
    const int purCd = currentPurCd();
    if (!checkBeforeSave(purCd))
        return;
    saveTransaction(purCd);
}
