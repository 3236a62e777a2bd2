// "Change Registration Data" on every vehicle of the demo office's register:
// each is looked up and saved with one field changed, whichever road brought
// it into the register.
#include "../demo/DemoRoad.h"

#include "regentry/forms/frmOwnDet.h"

#include "platform/ui/Controls.h"

#include <QCheckBox>

#include <algorithm>
#include <functional>

namespace {

// Brings the tab that holds a box to the front, as a user does.
void showBox(QWidget *screen, const QString &name)
{
    QWidget *control = screen->findChild<QWidget *>(name);
    for (QTabWidget *tabs : screen->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(control) && tabs->currentIndex() != i)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
}

class DemoRegisterCorrectionTest : public DemoRoad
{
protected:
    // A vehicle looked up on "Change Registration Data", its owner's tab in front.
    static void lookUp(frmOwnDet *own, const QString &vehicle)
    {
        type(own->txtRegNoPrefix, vehicle.left(6).trimmed());
        type(own->txtRegNo, vehicle.right(4));
        openTab(own, QStringLiteral("Owner Details"));
    }
};

// Every vehicle takes a new colour. Three vehicles' roads rest on a gap in
// their papers, which the screen asks to be filled first: the car whose
// cover ended takes its new cover, the car registered with its present
// address only takes that address as its permanent one, the cab bought
// without a sale amount takes one. A vehicle with a case waiting for the
// officer is refused until it is decided; a new registration whose entry
// waits for the clerk is not in the register yet.
TEST_F(DemoRegisterCorrectionTest, EveryDemoVehicleTakesAOneFieldCorrection)
{
    QStringList vehicles;
    for (db::Recordset rs = gCnn.query(QStringLiteral(
             "SELECT REGN_NO FROM OWNER O WHERE RCPT_NO <> REGN_NO AND NOT EXISTS (SELECT A.RECP_NO FROM "
             "ACCOUNT A WHERE A.A_REG_NO = O.REGN_NO AND A.PUR_CD = 19 AND A.FLAG IS NULL) ORDER BY "
             "REGN_NO"));
         !rs.eof(); rs.moveNext())
        vehicles << rs.text(QStringLiteral("REGN_NO"));
    ASSERT_GE(vehicles.size(), 20);
    const QString waiting = QStringLiteral("KA01  2002");
    const QMap<QString, std::function<void(QWidget *)>> gaps{
        {QStringLiteral("KA01MA1005"), [this](QWidget *s) { typeNewCover(s); }},
        {QStringLiteral("KA01MB4701"), [](QWidget *s) { click(s, "chkSameAdd"); }},
        {QStringLiteral("KA01MC2101"), [](QWidget *s) { type(s, "txtSaleAmt", "540000"); }},
    };
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    QStringList saved;
    EXPECT_EQ(
        work(QStringLiteral("mnuChgRegData"),
             [&](QWidget *screen) {
                 auto *own = qobject_cast<frmOwnDet *>(screen);
                 ASSERT_NE(own, nullptr);
                 for (const QString &vehicle : std::as_const(vehicles)) {
                     SCOPED_TRACE(vehicle.toStdString());
                     messages.clear();
                     type(own->txtRegNoPrefix, vehicle.left(6).trimmed());
                     type(own->txtRegNo, vehicle.right(4));
                     if (vehicle == waiting) {
                         EXPECT_TRUE(messages.lastText().startsWith(
                             "Some Transaction is Pending for Approval for Registration Number " + vehicle))
                             << shown().toStdString();
                         click(screen, "cmdClear");
                         continue;
                     }
                     if (gaps.contains(vehicle))
                         gaps[vehicle](screen);
                     openTab(screen, QStringLiteral("Owner Details"));
                     type(screen, "txtColor", QStringLiteral("REPAINTED"));
                     type(own->txtAdminReason, QStringLiteral("OWNER REPAINTED IT"));
                     messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
                     click(screen, "cmdSave");
                     if (messages.texts().contains(
                             QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
                         saved << vehicle;
                     else
                         ADD_FAILURE() << shown().toStdString();
                     click(screen, "cmdClear");
                 }
             }),
        QStringList{"frmOwnDet"});
    vehicles.removeOne(waiting);
    EXPECT_EQ(saved, vehicles);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER WHERE COLOR = 'REPAINTED'"), vehicles.size());
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND COLOR = 'REPAINTED'", {waiting}), 0);
}

} // namespace

namespace {

// Every row a correction may write, of one vehicle: "TABLE[row].COLUMN" to
// the stored value as text ("<null>" for none). The audit copy is left out.
QMap<QString, QString> registerRows(const QString &vehicle)
{
    static const std::pair<const char *, const char *> tables[]{{"OWNER", "REGN_NO"},
                                                                {"OWNER_CONTACT", "REGN_NO"},
                                                                {"VEHINS", "REGN_NO"},
                                                                {"AXLE", "REGN_NO"},
                                                                {"COMVEH", "REGN_NO"},
                                                                {"RETROFITTING_DTL", "REGN_NO"},
                                                                {"OTHER_STAT_VEH", "NEW_REGN_NO"},
                                                                {"EX_ARMY_VEH", "REGN_NO"},
                                                                {"TMP_REGN_DTL", "REGN_NO"},
                                                                {"IMPORT_VEH", "REGN_NO"},
                                                                {"VEH_CONVERSION", "NEW_REGN_NO"},
                                                                {"HYPTH", "H_REG_NO"},
                                                                {"TRAILER", "REGN_NO"},
                                                                {"FITNESS_INFO", "F_REG_NO"},
                                                                {"SIDE_TRAILER", "REGN_NO"}};
    QMap<QString, QString> rows;
    for (const auto &[table, key] : tables) {
        int n = 0;
        for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                                               .arg(QLatin1String(table), QLatin1String(key)),
                                           {vehicle});
             !rs.eof(); rs.moveNext(), ++n)
            for (const QString &column : rs.fieldNames())
                rows.insert(
                    QStringLiteral("%1[%2].%3").arg(QLatin1String(table)).arg(n).arg(column.toUpper()),
                    rs.field(column).isNull() ? QStringLiteral("<null>") : rs.text(column));
    }
    return rows;
}

// The rows that differ: "TABLE[row].COLUMN" to "before -> after".
QMap<QString, QString> differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QMap<QString, QString> changed;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys))
        if (before.value(key, QStringLiteral("<none>")) != after.value(key, QStringLiteral("<none>")))
            changed.insert(key, before.value(key, QStringLiteral("<none>")) + QStringLiteral(" -> ") +
                                    after.value(key, QStringLiteral("<none>")));
    return changed;
}

// The number a list's item ends with (its code).
QString codeAtEnd(const QString &item)
{
    qsizetype start = item.size();
    while (start > 0 && item[start - 1].isDigit())
        --start;
    return QString::number(item.mid(start).toInt());
}

QString isoDay(const QString &shown)
{
    return rt::parseDate(shown).value_or(QDate()).toString(Qt::ISODate);
}

// One box of the screen changed as a user changes it, and the register
// columns ("TABLE.COLUMN") the save then holds, with their values.
struct BoxChange
{
    std::function<void(QWidget *)> change;
    QMap<QString, QString> stored;
    // Further columns, read from what the screen shows after the change.
    std::function<QMap<QString, QString>(QWidget *)> shown = {};
};

class CorrectionOfEveryBox : public DemoRoad, public ::testing::WithParamInterface<const char *>
{
protected:
    // The boxes a correction leaves open on the screen as it stands.
    static QStringList openBoxes(QWidget *screen)
    {
        static const QStringList notData{"txtRegNoPrefix", "txtRegNo", "txtAdminReason", "CboHistory",
                                         // a helper: it copies one address into the other
                                         "chkSameAdd"};
        QStringList open;
        for (QWidget *control : screen->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (name.isEmpty() || notData.contains(name) || !control->isEnabled() ||
                !ui::isLogicallyVisible(control))
                continue;
            // The new cover of an ended one is saved on its own, before the confirmation.
            if (name.endsWith(QLatin1String("(1)")) && name.startsWith(QLatin1String("txtInsurance")))
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                if (!edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()))
                    open << name;
            } else if (auto *list = qobject_cast<QComboBox *>(control)) {
                // A list holding only what it shows offers no other choice.
                if (list->count() > 1 || list->currentIndex() < 0 || list->isEditable())
                    open << name;
            } else if (qobject_cast<QCheckBox *>(control)) {
                open << name;
            }
        }
        // The boxes whose change changes which others are open come last.
        const QStringList last{"cboOwCode", "CboHypothecated", "cboRegnType", "cboVhClass"};
        std::sort(open.begin(), open.end(), [&last](const QString &a, const QString &b) {
            return std::pair(last.indexOf(a), a) < std::pair(last.indexOf(b), b);
        });
        return open;
    }

    // The change of each box the screen may leave open, read from what it shows.
    QMap<QString, BoxChange> changes(QWidget *screen) const
    {
        QMap<QString, BoxChange> all;
        const auto text = [screen](const char *name) {
            auto *edit = screen->findChild<QLineEdit *>(QLatin1String(name));
            return edit ? edit->text() : QString();
        };
        const auto typed = [&](const char *name, const QString &value, const char *column,
                               const QString &stored = QString()) {
            all.insert(QLatin1String(name),
                       {[name, value](QWidget *s) { type(s, QLatin1String(name), value); },
                        {{QLatin1String(column), stored.isNull() ? value : stored}}});
        };
        typed("txtOName", "CORRECTED NAME", "OWNER.O_NAME");
        typed("txtOFatherName", "CORRECTED FATHER", "OWNER.F_NAME");
        typed("txtAdd1", "9 CORRECTED ROAD", "OWNER.ADD1");
        typed("txtAdd2", "CORRECTED AREA", "OWNER.ADD2");
        typed("txtCity", "MYSURU", "OWNER.CITY");
        typed("txtPinCode", "570009", "OWNER.PINCODE");
        typed("txtPAdd1", "7 HOME STREET", "OWNER.PADD1");
        typed("txtPAdd2", "HOME AREA", "OWNER.PADD2");
        typed("txtPCity", "HASSAN", "OWNER.PCITY");
        typed("txtPPin", "573201", "OWNER.PPINCODE");
        typed("txtPANGIRNo", "ABCDE1234F", "OWNER.PAN_NO");
        typed("txtMobileNo", "9845012345", "OWNER_CONTACT.MOBILE_NO");
        typed("txtTelephno", "08022334455", "OWNER_CONTACT.TELE_NO");
        typed("txtEmail", "OWNER@MAIL.COM", "OWNER_CONTACT.E_MAIL");
        typed("txtGarageAdd", "CORRECTED GARAGE", "OWNER.GARAGE_ADD");
        typed("txtOwnrshipSrl", QString::number(text("txtOwnrshipSrl").toInt() + 1), "OWNER.OWNER_SR");
        typed("txtChasisNo", "CORRECTEDCHASSIS1", "OWNER.CHASI_NO");
        typed("txtEngNo", "CORRECTEDENGINE1", "OWNER.ENG_NO");
        typed("txtColor", "RED", "OWNER.COLOR");
        // A month earlier still comes before the purchase.
        const int month = text("txtManuMonth").toInt();
        // (January is written with its nought: the number stored stays.)
        typed("txtManuMonth", month > 1 ? QString::number(month - 1) : QStringLiteral("01"), "OWNER.MANU_MON",
              month > 1 ? QString::number(month - 1) : QStringLiteral("1"));
        typed("txtManufYr", QString::number(text("txtManufYr").toInt() - 1), "OWNER.MANU_YR");
        for (const auto &[name, column] : {std::pair{"txtSeatCap", "OWNER.SEAT_CAP"},
                                           {"txtStandCap", "OWNER.STAND_CAP"},
                                           {"txtUnladenWt", "OWNER.UNLD_WT"},
                                           {"txtLadenWt", "OWNER.LD_WT"},
                                           {"txtCC", "OWNER.CUBIC_CAP"},
                                           {"txtWheelbase", "OWNER.WHEELBASE"},
                                           {"txtNoCyl", "OWNER.NO_CYL"},
                                           {"txtHorsePower", "OWNER.HP"},
                                           {"txtHeight", "OWNER.HEIGHT"},
                                           {"txtLength", "OWNER.LENGTH"},
                                           {"txtWidth", "OWNER.WIDTH"},
                                           {"txtSaleAmt", "OWNER.SALE_AMT"},
                                           {"txtFloor_Area", "OWNER.FLOOR_AREA"},
                                           {"txtFrontWt", "AXLE.WEIGHT_FAXLE"},
                                           {"txtRearWt", "AXLE.WEIGHT_RAXLE"},
                                           {"txtOtherWt", "AXLE.WEIGHT_OAXLE"},
                                           {"txtTandemWt", "AXLE.WEIGHT_TAXLE"},
                                           {"txtAnnualIncome", "COMVEH.INCOME"}})
            typed(name, QString::number(text(name).toInt() + 1), column);
        typed("txtFrontAxleTyre", "2 X 9.00-20", "AXLE.ATYRE_FAXLE");
        typed("txtRearAxleTyre", "4 X 9.00-20", "AXLE.ATYRE_RAXLE");
        typed("txtOtherAxleTyre", "2 X 7.50-16", "AXLE.ATYRE_OAXLE");
        typed("txtTandemAxleTyre", "4 X 7.50-16", "AXLE.ATYRE_TAXLE");
        typed("txtTelNo", "08026667777", "COMVEH.TELE_NO");
        const QDate registered = rt::parseDate(text("txtRegDt")).value_or(made);
        const QString fitness =
            rt::formatDate(rt::parseDate(text("txtFitnessvalidity")).value_or(made).addDays(1));
        all.insert("txtFitnessvalidity",
                   {[fitness](QWidget *s) { type(s, "txtFitnessvalidity", fitness); },
                    {{"OWNER.FIT_DT", isoDay(fitness)}, {"FITNESS_INFO.FIT_VALID_TO", isoDay(fitness)}}});
        const QString purchased = rt::formatDate(registered.addDays(-1));
        all.insert("txtPurchaseDt", {[purchased](QWidget *s) { type(s, "txtPurchaseDt", purchased); },
                                     {{"OWNER.PURCHASE_DT", isoDay(purchased)}}});
        for (const auto &[name, column] : {std::pair{"chkAC", "OWNER.AC_FITTED"},
                                           {"chkAudio", "OWNER.AUDIO_FITTED"},
                                           {"chkVideo", "OWNER.VIDEO_FITTED"}}) {
            auto *check = screen->findChild<QCheckBox *>(QLatin1String(name));
            all.insert(QLatin1String(name),
                       {[name](QWidget *s) { tick(s, QLatin1String(name)); },
                        {{QLatin1String(column), check && check->isChecked() ? "N" : "Y"}}});
        }
        // A list takes another of its items; the register keeps its code.
        const auto listed = [&](const char *name, const std::function<bool(const QString &)> &wanted,
                                const std::function<QMap<QString, QString>(const QString &)> &stored) {
            auto *list = screen->findChild<QComboBox *>(QLatin1String(name));
            if (!list)
                return;
            for (int i = 0; i < list->count(); ++i)
                if (const QString item = list->itemText(i);
                    i != list->currentIndex() && item != list->currentText() && wanted(item)) {
                    // A list that takes typing is typed into.
                    all.insert(QLatin1String(name), {[name, item, typing = list->isEditable()](QWidget *s) {
                                                         if (typing)
                                                             typeIn(s, QLatin1String(name), item);
                                                         else
                                                             EXPECT_TRUE(pick(s, QLatin1String(name), item));
                                                     },
                                                     stored(item)});
                    return;
                }
        };
        const auto any = [](const QString &) { return true; };
        const auto column = [](const char *name, std::function<QString(const QString &)> code) {
            return [name, code](const QString &item) {
                return QMap<QString, QString>{{QLatin1String(name), code(item)}};
            };
        };
        const auto first = [](int n) { return [n](const QString &item) { return item.left(n); }; };
        listed("cboDealer", any, column("OWNER.DEALER_CD", codeAtEnd));
        listed("cboNorms", any, column("OWNER.NORMS", codeAtEnd));
        // Petrol and diesel ask for no kit.
        listed(
            "cboFuel", [](const QString &item) { return codeAtEnd(item) == "1" || codeAtEnd(item) == "2"; },
            column("OWNER.FUEL", codeAtEnd));
        listed("cboTaxOpt", any, column("OWNER.TAX_OPT", first(1)));
        listed("cboBodyType", any, column("OWNER.BODY_TP", first(3)));
        listed("cboCatg", any, column("OWNER.VCH_CATG", [](const QString &item) { return item; }));
        listed(
            "cboReportRTO", [](const QString &item) { return item != "OTHERS"; },
            [](const QString &item) {
                return QMap<QString, QString>{{"OWNER.REPORT_RTO", item}, {"OWNER.ARTOOTH", "RA-" + item}};
            });
        // The category's code whole ("SC" and "ST" are two categories).
        listed("cboOwnCategory", any, column("COMVEH.OWNER_CTG", [](const QString &item) {
                   return item.section(QLatin1Char(':'), 0, 0).trimmed();
               }));
        listed("cboQualification", any, column("COMVEH.QUALF", [](const QString &item) {
                   return QString::number(item.left(3).toInt());
               }));
        // An owner who is no person has "NA" for a father's name.
        const bool person = codeAtEnd(screen->findChild<QComboBox *>("cboOwCode")->currentText()) == "1";
        listed(
            "cboOwCode", [person](const QString &item) { return (codeAtEnd(item) == "1") != person; },
            [person](const QString &item) {
                QMap<QString, QString> stored{{"OWNER.OWNER_CD", codeAtEnd(item)}};
                if (person)
                    stored.insert("OWNER.F_NAME", "NA");
                return stored;
            });
        // Another maker: a model of its own is typed.
        listed("cboManufacturer", any, [](const QString &item) {
            return QMap<QString, QString>{{"OWNER.MAKER", codeAtEnd(item)},
                                          {"OWNER.MAKER_MODEL", "MODEL OF THE MAKER"}};
        });
        if (all.contains("cboManufacturer")) {
            const auto pickMaker = all["cboManufacturer"].change;
            all["cboManufacturer"].change = [pickMaker](QWidget *s) {
                pickMaker(s);
                typeIn(s, "cboModel", "MODEL OF THE MAKER");
            };
        }
        all.insert("cboModel", {[](QWidget *s) { typeIn(s, "cboModel", "CORRECTED MODEL"); },
                                {{"OWNER.MAKER_MODEL", "CORRECTED MODEL"}}});
        // Hypothecated to a financier entered on its tab.
        listed(
            "CboHypothecated", [](const QString &item) { return item == "Yes"; },
            [](const QString &) {
                return QMap<QString, QString>{{"OWNER.HYPO_CD", "Y"}, {"HYPTH.FNCR_NM", "CANARA BANK"}};
            });
        if (all.contains("CboHypothecated")) {
            const auto pickYes = all["CboHypothecated"].change;
            all["CboHypothecated"].change = [pickYes, registered](QWidget *s) {
                // Financed from the purchase (as it now stands) on.
                const QString purchase = s->findChild<QLineEdit *>("txtPurchaseDt")->text();
                const QDate from =
                    purchase.isEmpty() ? registered : rt::parseDate(purchase).value_or(QDate());
                pickYes(s);
                addCanaraBankLoan(s, from);
            };
        }
        // An ex-army vehicle's purchase is entered on its own tab.
        const QString voucherDay = rt::formatDate(registered.addDays(-30));
        listed(
            "cboRegnType", [](const QString &item) { return item.startsWith('A'); },
            [voucherDay](const QString &) {
                return QMap<QString, QString>{{"OWNER.REGN_TYPE", "A"},
                                              {"EX_ARMY_VEH.VOUCHER_NO", "V2291"},
                                              {"EX_ARMY_VEH.VOUCH_DT", isoDay(voucherDay)},
                                              {"EX_ARMY_VEH.PLACE", "PUNE"}};
            });
        if (all.contains("cboRegnType")) {
            const auto pickType = all["cboRegnType"].change;
            all["cboRegnType"].change = [pickType, voucherDay](QWidget *s) {
                pickType(s);
                typeAll(s, {{"txtExArmy(0)", "V2291"}, {"txtExArmy(2)", "PUNE"}});
                type(s, "txtExArmy(1)", voucherDay);
            };
            // A car's registration runs as long as its type gives it: the
            // validity the screen then shows is the one saved.
            all["cboRegnType"].shown = [](QWidget *s) {
                return QMap<QString, QString>{
                    {"OWNER.FIT_DT", isoDay(s->findChild<QLineEdit *>("txtFitnessvalidity")->text())}};
            };
        }
        // Another class of the same kind, its category still listed: the
        // class, and the tax category it implies.
        auto *classes = screen->findChild<QComboBox *>("cboVhClass");
        const int shownClass = codeAtEnd(classes->currentText()).toInt();
        const bool transport = shownClass > 50;
        for (const QString &code : shownClass >= 100 ? QStringList{"102", "101"}
                                   : transport       ? QStringList{"52", "51"}
                                                     : QStringList{"12", "7"})
            if (const int i = classes->findText(code.rightJustified(3, '0'), Qt::MatchEndsWith);
                i >= 0 && i != classes->currentIndex()) {
                const QString item = classes->itemText(i);
                all.insert("cboVhClass",
                           {[item](QWidget *s) {
                                EXPECT_TRUE(pick(s, "cboVhClass", item));
                                // What the class no longer lists is chosen afresh.
                                for (const char *name : {"cboCatg", "cboBodyType"})
                                    if (auto *list = s->findChild<QComboBox *>(name);
                                        list->currentIndex() < 0 && list->count() > 0)
                                        pick(list, list->itemText(0));
                            },
                            {{"OWNER.VH_CLASS", code}},
                            [](QWidget *s) {
                                return QMap<QString, QString>{
                                    {"OWNER.PVT_COM", s->findChild<QLineEdit *>("txtCatg")->text()},
                                    {"OWNER.VCH_CATG", s->findChild<QComboBox *>("cboCatg")->currentText()},
                                    {"OWNER.BODY_TP",
                                     s->findChild<QComboBox *>("cboBodyType")->currentText().left(3)}};
                            }});
                break;
            }
        return all;
    }
};

// Change Registration Data, one box at a time, over a vehicle of every kind
// the demo office registers (class and owner type): the column of the box
// holds what was typed and every other column of the vehicle's rows stays
// as it was stored. A box the screen leaves open is one it saves, or, where
// the change alters what the vehicle's road tax is judged by (its class,
// a criterion of its class's slabs, its air conditioning), one whose save
// is refused as the service's that writes it, nothing written, as is a Tax
// Mode its class's slabs do not name and the Tax Mode of a life-time or
// one-time tax paid.
namespace {
// The boxes of what an alteration changes.
const QStringList kAlteredBoxes{"cboVhClass",  "cboCatg",      "cboBodyType", "cboFuel",     "txtSeatCap",
                                "txtStandCap", "txtUnladenWt", "txtLadenWt",  "txtNoCyl",    "txtHorsePower",
                                "txtCC",       "txtFloorArea", "chkAC",       "txtChasisNo", "txtEngNo",
                                "txtColor",    "txtWheelbase", "txtHeight",   "txtLength",   "txtWidth"};
// What a box of what the tax is judged by is refused as: the service that
// writes it, or, for the Tax Mode, the modes the class's slabs name.
QString refusedAs(const QString &box)
{
    if (box == QLatin1String("txtSaleAmt"))
        return QStringLiteral("that is a conversion, not a correction");
    if (box == QLatin1String("cboOwCode"))
        return QStringLiteral("that is a transfer, not a correction");
    if (box == QLatin1String("cboTaxOpt"))
        return QStringLiteral("in the Tax Mode list of \"Change Registration Data\"");
    if (kAlteredBoxes.contains(box))
        return QStringLiteral("that is an alteration, not a correction");
    return QStringLiteral("(a box no service writes: %1)").arg(box);
}
} // namespace

TEST_P(CorrectionOfEveryBox, WritesTheBoxChangedAndNothingElse)
{
    const QString vehicle = QLatin1String(GetParam());
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        const auto lookUp = [&] {
            click(screen, "cmdClear");
            type(own->txtRegNoPrefix, vehicle.left(6).trimmed());
            type(own->txtRegNo, vehicle.right(4));
        };
        lookUp();
        const QStringList open = openBoxes(screen);
        const QMap<QString, BoxChange> cases = changes(screen);
        QStringList unsaved;
        for (const QString &name : open)
            if (!cases.contains(name))
                unsaved << name;
        EXPECT_TRUE(unsaved.isEmpty()) << "open boxes with no change: " << unsaved.join(' ').toStdString();
        for (const QString &name : open) {
            if (!cases.contains(name))
                continue;
            SCOPED_TRACE(name.toStdString());
            lookUp();
            messages.clear();
            const QMap<QString, QString> before = registerRows(vehicle);
            showBox(screen, name);
            cases[name].change(screen);
            QMap<QString, QString> stored = cases[name].stored;
            if (cases[name].shown)
                stored.insert(cases[name].shown(screen));
            type(own->txtAdminReason, QStringLiteral("CORRECTED AT THE COUNTER"));
            messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
            click(screen, "cmdSave");
            // A box of what the vehicle's tax is judged by is the service's
            // to change that writes it (an alteration's, the conversion's
            // sale amount, the transfer's ownership type): refused before
            // the question, nothing written; so is a Tax Mode the class's
            // slabs do not name.
            if (shown().contains(QStringLiteral("would change what its road tax is judged by")) ||
                shown().contains(QStringLiteral("choose its Tax Mode among those"))) {
                EXPECT_TRUE(shown().contains(refusedAs(name))) << shown().toStdString();
                EXPECT_FALSE(shown().contains(QStringLiteral("Do you want to Save")))
                    << shown().toStdString();
                EXPECT_EQ(registerRows(vehicle), before);
                continue;
            }
            // The Tax Mode of a life-time or one-time tax paid, which pays
            // for a term, not for days: refused before the question with
            // the roads that settle the tax anew, nothing written.
            if (shown().contains(QStringLiteral("not for days: its Tax Mode is not corrected"))) {
                EXPECT_EQ(name.toStdString(), "cboTaxOpt");
                EXPECT_TRUE(shown().contains(QStringLiteral("ALTERATION OF VEHICLE")) &&
                            shown().contains(QStringLiteral("CONVERSION OF VEHICLE")))
                    << shown().toStdString();
                EXPECT_FALSE(shown().contains(QStringLiteral("Do you want to Save")))
                    << shown().toStdString();
                EXPECT_EQ(registerRows(vehicle), before);
                continue;
            }
            ASSERT_TRUE(
                messages.texts().contains(QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
                << shown().toStdString();
            QMap<QString, QString> changed = differences(before, registerRows(vehicle));
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                const QString table = it.key().section('.', 0, 0);
                const QString key = table + "[0]." + it.key().section('.', 1);
                // A column of a record the vehicle has none of is not written.
                if (!before.contains(key) && !changed.contains(key))
                    continue;
                // A value the column already held stays.
                if (!changed.contains(key) && before.value(key) == it.value())
                    continue;
                EXPECT_EQ(changed.take(key).section(" -> ", 1), it.value()) << key.toStdString();
            }
            // A record the vehicle had none of is added whole.
            const auto hadRows = [&before](const QString &table) {
                const auto it = before.lowerBound(table + '[');
                return it != before.cend() && it.key().startsWith(table + '[');
            };
            for (const QString &key : changed.keys())
                if (!hadRows(key.section('[', 0, 0)))
                    changed.remove(key);
            EXPECT_TRUE(changed.isEmpty())
                << "also changed: " << QStringList(changed.keys()).join(' ').toStdString() << " "
                << QStringList(changed.values()).join(QStringLiteral(" | ")).toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(DemoVehicleKinds, CorrectionOfEveryBox,
                         ::testing::Values("KA01HS4301", "KA01TX2002", "KA01MB2002", "KA01  2001",
                                           "KA01MB2003", "KA01TX2001", "KA01MC2101", "KA01TX2003",
                                           "KA01TX2004"),
                         [](const ::testing::TestParamInfo<const char *> &kind) {
                             return QString::fromLatin1(kind.param).remove(' ').toStdString();
                         });

// An office not in the list, typed by its name where the list says OTHERS:
// stored with "RA-" in front, whole, in the 50 characters of its column, as
// the box shows it after the save and when the vehicle is looked up again;
// the change text names what was written. A name that would not fit is
// refused aloud, naming the box by its caption, and nothing is stored; so
// is a digit typed into it.
TEST_F(DemoRegisterCorrectionTest, AnOfficeTypedByItsNameIsStoredWholeAsShown)
{
    const QString vehicle = QStringLiteral("KA01MA1001");
    const QString name = QStringLiteral("ASSISTANT REGIONAL TRANSPORT OFFICE CHIKKABALLAPUR");
    ASSERT_EQ(name.size(), 50);
    const QString stored = QStringLiteral("RA-") + name.left(47);
    const QString before = value("SELECT ARTOOTH FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString();
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        auto *office = child<QLineEdit>(screen, "txtOTHrtoName");
        lookUp(own, vehicle);
        typeIn(screen, "cboReportRTO", QStringLiteral("OTHERS"));
        ASSERT_TRUE(ui::isLogicallyVisible(office));

        messages.clear();
        type(office, QStringLiteral("7"));
        EXPECT_TRUE(messages.lastText().startsWith("Other RTO takes an office's name"))
            << shown().toStdString();
        EXPECT_EQ(office->text(), "");

        // Fifty letters fit the box, not the column beside "RA-".
        type(office, name);
        EXPECT_EQ(office->text(), name);
        type(own->txtAdminReason, QStringLiteral("OFFICE NAMED"));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        click(screen, "cmdSave");
        EXPECT_EQ(shown(),
                  "Other RTO takes at most 47 characters: the office is stored as \"RA-\" and its name, "
                  "in 50.");
        EXPECT_EQ(office->text(), name);
        EXPECT_EQ(value("SELECT ARTOOTH FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(), before);

        type(office, name.left(47));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        click(screen, "cmdSave");
        EXPECT_TRUE(messages.texts().contains("Registration No : " + vehicle + " Updated."))
            << shown().toStdString();
        // The question named what the save writes.
        EXPECT_TRUE(shown().contains(stored)) << shown().toStdString();

        click(screen, "cmdClear");
        lookUp(own, vehicle);
        EXPECT_EQ(child<QComboBox>(screen, "cboReportRTO")->currentText(), "OTHERS");
        EXPECT_EQ(office->text(), stored);
    });
    EXPECT_EQ(value("SELECT ARTOOTH || '|' || REPORT_RTO FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(),
              stored + "|OTHERS");
    EXPECT_TRUE(
        value("SELECT CHANGED_DATA FROM OWNER_ADMIN WHERE REGN_NO = ? AND ADMIN_REASON = 'OFFICE NAMED'",
              {vehicle})
            .toString()
            .contains(stored));
}

// A commercial vehicle's owner category is stored by its whole code and
// shown by it when the vehicle is looked up again: "SC" and "ST" are two
// categories (their first letter had been stored, and every category shown
// as the list's first).
TEST_F(DemoRegisterCorrectionTest, AnOwnerCategoryIsStoredAndShownByItsWholeCode)
{
    const QString vehicle = QStringLiteral("KA01TX2002");
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        auto *category = child<QComboBox>(screen, "cboOwnCategory");
        for (const QString &item :
             {QStringLiteral("ST: SCHEDULED TRIBE"), QStringLiteral("SC: SCHEDULED CASTE")}) {
            SCOPED_TRACE(item.toStdString());
            lookUp(own, vehicle);
            showBox(screen, QStringLiteral("cboOwnCategory"));
            ASSERT_TRUE(pick(category, item));
            type(own->txtAdminReason, QStringLiteral("CATEGORY CORRECTED"));
            messages.clear();
            messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
            click(screen, "cmdSave");
            EXPECT_TRUE(messages.texts().contains("Registration No : " + vehicle + " Updated."))
                << shown().toStdString();
            EXPECT_EQ(value("SELECT OWNER_CTG FROM COMVEH WHERE REGN_NO = ?", {vehicle}).toString(),
                      item.left(2));
            click(screen, "cmdClear");
            lookUp(own, vehicle);
            EXPECT_EQ(category->currentText(), item);
            click(screen, "cmdClear");
        }
    });
}

// "Same Permanent Add." says whether the two addresses are one: KA01MA1001's
// are, and it is ticked; a new present address typed unticks it and leaves
// the permanent one as it was, which the correction keeps. Ticked again it
// copies the present address, and a permanent one typed over unticks it.
TEST_F(DemoRegisterCorrectionTest, TheSameAddressTickFollowsTheAddresses)
{
    const QString vehicle = QStringLiteral("KA01MA1001");
    const QString permanent =
        value("SELECT PADD1 || '|' || PCITY FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString();
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *screen) {
        auto *own = qobject_cast<frmOwnDet *>(screen);
        ASSERT_NE(own, nullptr);
        auto *same = child<QCheckBox>(screen, "chkSameAdd");
        lookUp(own, vehicle);
        EXPECT_TRUE(same->isChecked());
        type(screen, "txtAdd1", QStringLiteral("44 NEW ROAD"));
        EXPECT_FALSE(same->isChecked());
        EXPECT_EQ(child<QLineEdit>(screen, "txtPAdd1")->text(), permanent.section('|', 0, 0));
        type(own->txtAdminReason, QStringLiteral("OWNER MOVED"));
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        click(screen, "cmdSave");
        EXPECT_TRUE(messages.texts().contains("Registration No : " + vehicle + " Updated."))
            << shown().toStdString();

        click(screen, "cmdClear");
        lookUp(own, vehicle);
        EXPECT_FALSE(same->isChecked());
        tick(same);
        EXPECT_TRUE(same->isChecked());
        EXPECT_EQ(child<QLineEdit>(screen, "txtPAdd1")->text(), "44 NEW ROAD");
        type(screen, "txtPCity", QStringLiteral("MYSURU"));
        EXPECT_FALSE(same->isChecked());
    });
    EXPECT_EQ(value("SELECT ADD1 || '|' || PADD1 || '|' || PCITY FROM OWNER WHERE REGN_NO = ?", {vehicle})
                  .toString(),
              "44 NEW ROAD|" + permanent);
}

} // namespace
