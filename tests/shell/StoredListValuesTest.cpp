// The registration screen shows a registration's stored choices as the
// register holds them: each list shows the stored code, and nothing where
// the register holds none (never the list's first entry in its place), in
// every mode that shows a registration: the screen report, the correction,
// the clerk's entry of a service and the officer's approval of it. Whatever
// the screen saves or decides leaves an empty choice empty.
#include "../demo/DemoRoad.h"

#include "DemoVehicles.h"

#include "regentry/forms/frmOwnDet.h"

#include "platform/ui/Controls.h"

#include <functional>

namespace {

// The code a list's entry stands for, as the register stores it.
QString numberAtEnd(const QString &item)
{
    qsizetype start = item.size();
    while (start > 0 && item[start - 1].isDigit())
        --start;
    return start == item.size() ? QString() : QString::number(item.mid(start).toInt());
}

struct ListColumn
{
    const char *list;
    const char *column;
    std::function<QString(const QString &shown)> code;
    bool numeric = false;
};

const std::vector<ListColumn> &listColumns()
{
    const auto left = [](int n) { return [n](const QString &shown) { return shown.left(n); }; };
    static const std::vector<ListColumn> columns{
        {"cboManufacturer", "MAKER", numberAtEnd, true},
        {"cboModel", "MAKER_MODEL", [](const QString &shown) { return shown.trimmed(); }},
        {"cboBodyType", "BODY_TP", left(3)},
        {"cboVhClass", "VH_CLASS", numberAtEnd, true},
        {"cboCatg", "VCH_CATG", [](const QString &shown) { return shown; }},
        {"cboDealer", "DEALER_CD", numberAtEnd, true},
        {"cboOwCode", "OWNER_CD", numberAtEnd, true},
        {"cboFuel", "FUEL", numberAtEnd, true},
        {"cboNorms", "NORMS", numberAtEnd, true},
        {"cboTaxOpt", "TAX_OPT", left(1)},
        {"cboRegnType", "REGN_TYPE", left(1)},
        {"CboHypothecated", "HYPO_CD", left(1)},
    };
    return columns;
}

class StoredListValues : public DemoRoad
{
protected:
    // Where the screen's lists show other than the register holds for the
    // vehicle: "list: shown 'X' for stored 'Y'".
    static QStringList shownOtherThanStored(QWidget *screen, const QString &vehicle)
    {
        QStringList differences;
        const db::Recordset row =
            gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {vehicle});
        if (row.eof())
            return {vehicle + QStringLiteral(" is not in the register")};
        for (const ListColumn &c : listColumns()) {
            auto *list = screen->findChild<QComboBox *>(QLatin1String(c.list));
            if (!list) {
                differences << QLatin1String(c.list) + QStringLiteral(": missing");
                continue;
            }
            const QString shown =
                list->isEditable() || list->currentIndex() >= 0 ? list->currentText() : QString();
            QString stored = row.text(QLatin1String(c.column)).trimmed();
            if (c.numeric && !stored.isEmpty())
                stored = QString::number(stored.toInt());
            if (c.code(shown) != stored)
                differences << QStringLiteral("%1: shown '%2' for stored '%3'")
                                   .arg(QLatin1String(c.list), shown.simplified(), stored);
        }
        return differences;
    }

    // A car brought forward from the office's earlier records with no model
    // and no body type on record, through the backlog's entry and approval;
    // its tax is exempted, so that it may be served at once.
    void bringForwardBareCar()
    {
        DemoVehicles::describe(made);
        DemoVehicles::Vehicle car = DemoVehicles::vehicle(QStringLiteral("KA01MA1001"));
        car.number = kBareCar;
        car.chassis = QStringLiteral("MA3DEMO1009");
        car.engine = QStringLiteral("EN1009");
        car.model.clear();
        car.body.clear();
        car.taxOption = QStringLiteral("E");
        car.financiers.clear();
        car.insurance.coverNote = QStringLiteral("CN1009");
        DemoVehicles::enterBacklog(car);
        rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
        gstrUserId.clear();
        ASSERT_EQ(value("SELECT COALESCE(MAKER_MODEL, '') || '|' || COALESCE(BODY_TP, '') FROM OWNER WHERE "
                        "REGN_NO = ?",
                        {kBareCar})
                      .toString(),
                  "|");
    }

    QString modelAndBody(const QString &vehicle) const
    {
        return value("SELECT COALESCE(MAKER_MODEL, '') || '|' || COALESCE(BODY_TP, '') FROM OWNER WHERE "
                     "REGN_NO = ?",
                     {vehicle})
            .toString();
    }

    const QString kBareCar = QStringLiteral("KA01MA1009");
};

// One vehicle of each kind the demo office registers, and a car brought
// forward with no model or body type, looked up in the screen report and in
// "Change Registration Data"; a correction of its colour leaves the empty
// choices empty.
TEST_F(StoredListValues, TheScreenReportAndTheCorrectionShowEveryKindOfVehicleAsStored)
{
    bringForwardBareCar();
    const QStringList vehicles{QStringLiteral("KA01MA1004"),
                               QStringLiteral("KA01MC2101"),
                               QStringLiteral("KA01TX2001"),
                               QStringLiteral("KA01TX4201"),
                               QStringLiteral("KA01MB2002"),
                               QStringLiteral("KA01  2001"),
                               kBareCar};
    // The demo's registered vehicles carry the model and body type their entry records.
    for (const QString &vehicle : vehicles) {
        if (vehicle != kBareCar) {
            EXPECT_FALSE(modelAndBody(vehicle).startsWith('|') || modelAndBody(vehicle).endsWith('|'))
                << vehicle.toStdString() << " " << modelAndBody(vehicle).toStdString();
        }
    }
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    // The screen report: the vehicle found by its number and opened from the
    // search's list.
    for (const QString &vehicle : vehicles) {
        SCOPED_TRACE(vehicle.toStdString());
        messages.clear();
        QStringList differences{QStringLiteral("not shown")};
        work(QStringLiteral("mnuScrRep"),
             {[&](QWidget *search) {
                  type(search, "txtRegNoPrefix", vehicle.left(6).trimmed());
                  type(search, "txtRegNo", vehicle.right(4));
                  click(search, "cmdSearch");
                  clickRow(child<QTreeWidget>(search, "lstSearchCases"), 1, vehicle, true);
              },
              [&](QWidget *owner) { differences = shownOtherThanStored(owner, vehicle); }});
        EXPECT_EQ(differences.join(", ").toStdString(), "") << shown().toStdString();
    }
    // The correction: each vehicle looked up by its number.
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        for (const QString &vehicle : vehicles) {
            messages.clear();
            type(own->txtRegNoPrefix, vehicle.left(6).trimmed());
            type(own->txtRegNo, vehicle.right(4));
            EXPECT_EQ(shownOtherThanStored(screen, vehicle).join(", ").toStdString(), "")
                << vehicle.toStdString() << " " << shown().toStdString();
            click(screen, "cmdClear");
        }
    });

    // The bare car's colour corrected: its model and body type stay empty.
    const QString before = modelAndBody(kBareCar);
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        type(own->txtRegNoPrefix, kBareCar.left(6));
        type(own->txtRegNo, kBareCar.right(4));
        openTab(screen, QStringLiteral("Owner Details"));
        type(screen, "txtColor", QStringLiteral("REPAINTED"));
        type(own->txtAdminReason, QStringLiteral("OWNER REPAINTED IT"));
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        click(screen, "cmdSave");
    });
    EXPECT_TRUE(messages.texts().contains("Registration No : " + kBareCar + " Updated."))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", {kBareCar}).toString(), "REPAINTED");
    EXPECT_EQ(modelAndBody(kBareCar), before);
}

// The renewal of KA01MA1004 and the hypothecation of the bare car and of the
// bus KA01MB2002: the clerk's entry and the officer's approval each show the
// register's choices as stored, and the approved services leave the model
// and body type as they were.
TEST_F(StoredListValues, TheClerksEntryAndTheOfficersApprovalShowTheRegisterAsStored)
{
    bringForwardBareCar();
    openTheOffice();
    struct Service
    {
        QString vehicle;
        QString fee;
        std::function<void(QWidget *)> fill;
        // A box of the service's panel whose rule asks for it, and its
        // caption (none where the service's own checks ask first).
        QString panelBox = {};
        QString panelCaption = {};
        QString receipt = {};
        QString modelAndBody = {};
    };
    const auto renewal = [](QWidget *s) {
        // Its cover ran out: a new one is entered with the renewal.
        if (ui::isLogicallyVisible(s->findChild<QComboBox *>(QStringLiteral("cboInsuranceCmpny(1)")))) {
            openTab(s, QStringLiteral("History/New Insurance Detail"));
            pick(s, "cboInsuranceCmpny(1)", "UI");
            pick(s, "cboInsuranceType(1)", "2");
            typeDate(s, "txtInsuranceFrom(1)", rt::Clock::today());
            typeDate(s, "txtInsuranceDtUpto(1)", rt::Clock::today().addDays(364));
            type(s, "txtCoverNoteNo(1)", QStringLiteral("CNRENEW"));
        }
        openTab(s, QStringLiteral("Renewal of Registration"));
        typeDate(s, "txtRenewal(2)", rt::Clock::today().addDays(-1));
        type(s, "txtRenewal(1)", "S KUMAR");
    };
    // A loan taken when the vehicle was bought.
    const auto loan = [](QWidget *s) {
        addCanaraBankLoan(s, rt::parseDate(child<QLineEdit>(s, "txtPurchaseDt")->text()).value_or(QDate()));
    };
    std::vector<Service> services{
        {QStringLiteral("KA01MA1004"), QStringLiteral("RENEWAL OF REGISTRATION"), renewal,
         QStringLiteral("txtRenewal(1)"), QStringLiteral("Inspected By")},
        {kBareCar, QStringLiteral("HYPOTHECATION ADDITION"), loan},
        {QStringLiteral("KA01MB2002"), QStringLiteral("HYPOTHECATION ADDITION"), loan}};

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    for (Service &service : services) {
        SCOPED_TRACE(service.vehicle.toStdString());
        service.modelAndBody = modelAndBody(service.vehicle);
        qint64 total = 0;
        service.receipt = payForVehicle(
            service.vehicle.left(6).trimmed(), service.vehicle.right(4),
            [&](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], service.fee)) << shown().toStdString(); },
            total);
        ASSERT_FALSE(service.receipt.isEmpty()) << shown().toStdString();
    }
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    for (const Service &service : services) {
        SCOPED_TRACE(service.vehicle.toStdString());
        messages.clear();
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) {
            typeIn(screen, "cboRcptNo", service.receipt);
            EXPECT_EQ(shownOtherThanStored(screen, service.vehicle).join(", ").toStdString(), "")
                << shown().toStdString();
            service.fill(screen);
            // A box of the service's panel left empty, as it was loaded, is
            // asked for, while the register's values left as loaded ask nothing.
            if (!service.panelBox.isEmpty()) {
                auto *panelBox = child<QLineEdit>(screen, service.panelBox.toLatin1().constData());
                const QString typed = panelBox->text();
                panelBox->setFocus();
                panelBox->selectAll();
                QTest::keyClick(panelBox, Qt::Key_Delete);
                ASSERT_EQ(panelBox->text(), "");
                messages.clear();
                click(screen, "cmdSave");
                EXPECT_TRUE(messages.lastText().startsWith("Following Error Occurred.\n\nTHESE FIELDS") &&
                            messages.lastText().contains(" - " + service.panelCaption))
                    << shown().toStdString();
                EXPECT_FALSE(messages.lastText().contains(" - Maker/Model")) << shown().toStdString();
                EXPECT_FALSE(messages.lastText().contains(" - Body Type")) << shown().toStdString();
                type(panelBox, typed);
                messages.clear();
            }
            click(screen, "cmdSave");
        });
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + service.receipt))
            << shown().toStdString();
    }
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    for (const Service &service : services) {
        SCOPED_TRACE(service.vehicle.toStdString());
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"),
             {[&](QWidget *list) { type(list, "txtRcptNo", service.receipt); },
              [&](QWidget *screen) {
                  EXPECT_EQ(shownOtherThanStored(screen, service.vehicle).join(", ").toStdString(), "");
                  click(screen, "optVerified");
                  click(screen, "cmdSave");
              },
              [](QWidget *) {}});
        EXPECT_TRUE(shown().contains(QStringLiteral("VERIFY RECEIPT NO : ") + service.receipt))
            << shown().toStdString();
        EXPECT_EQ(modelAndBody(service.vehicle), service.modelAndBody);
    }
}

} // namespace
