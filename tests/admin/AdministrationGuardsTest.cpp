// Administration cannot corrupt the demo office: through its real screens, a
// code in use renumbered, a duplicate master, a slab that meets another and a
// complaint's wrong chassis are refused, naming what they would break, and no
// row is left pointing at nothing; a series renewed onto letters used before
// says so and never hands out a number some vehicle still holds.
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "admin/clsMaster.h"
#include "admin/forms/frmBlackList.h"
#include "admin/forms/frmDealer.h"
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/frmMasters.h"
#include "admin/forms/frmTaxSlab.h"
#include "admin/forms/frmVehSeries.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/TaxSlabRecords.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// Failures show texts as texts.
namespace {

void clickRow(QTreeWidget *list, const std::function<bool(const QTreeWidgetItem *)> &which)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (which(list->topLevelItem(i))) {
            list->setCurrentItem(list->topLevelItem(i));
            emit list->itemClicked(list->topLevelItem(i), 0);
            return;
        }
    ADD_FAILURE() << "no such row in " << list->objectName().toStdString();
}

class AdministrationGuardsTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        Main::saveConnectionSettings({database->connectionString(), 4, QStringLiteral("ADMIN"), QString()});
    }

    // What of the office points at nothing or repeats what it must not: a
    // vehicle or model of a fuel or body type that does not exist, two makers
    // or two dealers' registration numbers alike, two slabs of a class and
    // mode that meet, a complaint whose chassis is not its vehicle's.
    QStringList dangling()
    {
        const std::pair<const char *, const char *> checks[] = {
            {"vehicles of no fuel", "SELECT COUNT(*) FROM OWNER WHERE FUEL IS NOT NULL AND FUEL <> 0 AND "
                                    "FUEL NOT IN (SELECT CODE FROM "
                                    "FUEL)"},
            {"models of no fuel", "SELECT COUNT(*) FROM MODELS WHERE FUEL NOT IN (SELECT CODE FROM FUEL)"},
            {"vehicles of no body type", "SELECT COUNT(*) FROM OWNER WHERE COALESCE(BODY_TP, '') <> '' AND "
                                         "BODY_TP NOT IN (SELECT CODE FROM "
                                         "BD_TYPE)"},
            {"makers named alike",
             "SELECT COUNT(*) FROM (SELECT UPPER(TRIM(M_NAME)) FROM MAKER GROUP BY 1 HAVING COUNT(*) > 1)"},
            {"dealers of one registration number",
             "SELECT COUNT(*) FROM (SELECT UPPER(TRIM(DEALER_REGNO)) FROM DEALER WHERE DEALER_REGNO <> '' "
             "GROUP BY 1 HAVING COUNT(*) > 1)"},
            {"slabs", "SELECT COUNT(*) - 17 FROM TAX_SLAB"},
            {"complaints of another chassis", "SELECT COUNT(*) FROM VEH_BLACK_LIST b JOIN OWNER o ON "
                                              "o.REGN_NO = b.REGN_NO WHERE b.CHASI_NO <> "
                                              "o.CHASI_NO"},
            {"complaints of a chassis registered under another number",
             "SELECT COUNT(*) FROM VEH_BLACK_LIST b JOIN OWNER o ON UPPER(TRIM(o.CHASI_NO)) = "
             "UPPER(TRIM(b.CHASI_NO)) WHERE o.REGN_NO <> b.REGN_NO"}};
        QStringList found;
        for (const auto &[what, sql] : checks)
            if (const qint64 n = count(QLatin1String(sql)); n != 0)
                found << QStringLiteral("%1: %2").arg(QLatin1String(what)).arg(n);
        return found;
    }

    // A new motor-car slab at 5% of the sale amount over every range, from
    // the day given to 31-Mar-2050, of the tax mode named.
    static void buildMotorCarSlab(frmTaxSlab &editor, const QString &from, const QString &mode)
    {
        editor.CboVhCategory->setCurrentIndex(0); // non-transport
        editor.NewCmd->click();
        for (int i = 0; i < editor.ListVchClass->count(); ++i)
            if (editor.ListVchClass->item(i)->text().contains(QStringLiteral("MOTOR CAR")))
                editor.ListVchClass->item(i)->setCheckState(Qt::Checked);
        editor.txtEffFrom->setText(from);
        editor.txtEffUpTo->setText(QStringLiteral("31-Mar-2050"));
        editor.cboTaxMode->setCurrentIndex(editor.cboTaxMode->findText(mode));
        editor.CboTax->setCurrentIndex(0); // % of Sale Amount
        editor.txtTaxRate->setText(QStringLiteral("5"));
        EXPECT_TRUE(editor.validateControl(editor.txtTaxRate));
    }

    // A new complaint against the vehicle named under the chassis typed,
    // saved (each question the screen asks answered as given).
    void complain(const QString &series, const QString &number, const QString &chassis,
                  std::initializer_list<ui::Answer> answers)
    {
        frmBlackList screen;
        screen.show();
        screen.txtSearchRegNo->setText(series);
        screen.txtSearchRegSr->setText(number);
        ASSERT_TRUE(screen.validateControl(screen.txtSearchRegSr));
        click(screen.cmdAddComplain);
        screen.txtRegNo->setText(series);
        screen.txtRegSr->setText(number);
        screen.txtChasisNo->setText(chassis);
        screen.cboComplainType->setCurrentIndex(0);
        screen.txtComplain->setText(QStringLiteral("SEEN WITHOUT PLATES"));
        for (const ui::Answer answer : answers)
            messages.answer(answer);
        click(screen.cmdUpdate);
    }
    void complainAgainstKA01MA1001(const QString &chassis)
    {
        complain(QStringLiteral("KA01MA"), QStringLiteral("1001"), chassis, {ui::Answer::Yes});
    }

    ui::ScriptedMessages messages;
};

// Types into the cell of the grid's row whose first column reads key, in
// column, as the administrator does, and ends the edit with Enter.
void typeIntoCell(frmMasters &screen, const QVariant &key, const QString &column, const QString &text)
{
    auto *model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
    ASSERT_NE(model, nullptr);
    int row = 0;
    while (row < model->rowCount() && model->data(model->index(row, 0)).toString() != key.toString())
        ++row;
    ASSERT_LT(row, model->rowCount());
    const QModelIndex cell = model->index(row, model->fieldIndex(column));
    screen.dtgMastTab->setCurrentIndex(cell);
    screen.dtgMastTab->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor && screen.dtgMastTab->viewport()->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

TEST_F(AdministrationGuardsTest, EveryAdministrationScreenRefusesWhatWouldCorruptTheOffice)
{
    ASSERT_EQ(dangling(), QStringList());
    frmMasters grid;
    ASSERT_TRUE(showActive(&grid));
    click(grid.cmdOK);
    ASSERT_TRUE(grid.openTable(QStringLiteral("FUEL")));
    // A fuel nobody uses and no rule of the program names takes a free code.
    typeIntoCell(grid, 5, QStringLiteral("CODE"), QStringLiteral("15"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.lblStatus->text().isEmpty(); }, 2000));
    EXPECT_EQ(grid.lblStatus->text(), QStringLiteral("The change to FUEL was saved."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FUEL WHERE CODE = 15 AND DESCP = 'ELECTRIC'"), 1);
    EXPECT_TRUE(messages.texts().isEmpty());

    struct Case
    {
        const char *name;
        std::function<void()> act;
        QString told;
    };
    const Case cases[] = {
        {"the grid renumbers a fuel in use",
         [&] { typeIntoCell(grid, 1, QStringLiteral("CODE"), QStringLiteral("99")); },
         QStringLiteral("The change was not saved: FUEL code 1 (PETROL) is used by %1 vehicles")
             .arg(count("SELECT COUNT(*) FROM OWNER WHERE FUEL = 1"))},
        {"the grid gives a fuel another's code",
         [&] { typeIntoCell(grid, 15, QStringLiteral("CODE"), QStringLiteral("2")); },
         QStringLiteral("The change was not saved: FUEL code 2 is already DIESEL: a code is given to one row "
                        "only. Nothing was saved.")},
        {"the master writer renumbers a fuel in use",
         [&] {
             ui::information(clsMaster().update2(QStringLiteral("FUEL"), QStringLiteral("CODE"),
                                                 QStringLiteral("DESCP"), 98, false, QStringLiteral("DIESEL"),
                                                 2, QStringLiteral("DIESEL"), false));
         },
         QStringLiteral("FUEL code 2 (DIESEL) is used by")},
        {"a second maker of the same name",
         [&] {
             frmMakerModel screen;
             screen.show();
             click(screen.optNewMaker);
             screen.txtNewMaker->setText(QStringLiteral("BAJAJ  AUTO "));
             screen.validateControl(screen.txtNewMaker);
         },
         QStringLiteral("This maker exists already.\n\nIt is BAJAJ AUTO (code 104).")},
        {"a second dealer of the same registration number",
         [&] {
             frmDealer screen;
             screen.show();
             screen.txtDealerRegno->setText(QStringLiteral("tc-ka01-007 "));
             screen.txtDealerName->setText(QStringLiteral("SECOND MOTORS"));
             screen.txtDealerAdd1->setText(QStringLiteral("RING ROAD"));
             messages.answer(ui::Answer::Yes);
             click(screen.cmdSave);
         },
         QStringLiteral("The dealer registration number tc-ka01-007 is that of CITY MOTORS (code 7) already. "
                        "Nothing was saved.")},
        {"a motor-car slab over every sale amount beside the 13% and 18% slabs",
         [&] {
             frmTaxSlab editor;
             buildMotorCarSlab(editor, QStringLiteral("01-Apr-2024"), QStringLiteral("Life Time"));
             editor.SaveCmd->click();
         },
         QStringLiteral("Can't Save...!!! This slab meets slab 3 (item 2(a)), slab 4 (item 2(b)) of the same "
                        "vehicle class, tax type and tax mode")},
        {"a motor-car slab over seats 1000 to 1999, which cars are not judged by",
         [&] {
             frmTaxSlab editor;
             buildMotorCarSlab(editor, QStringLiteral("01-Apr-2024"), QStringLiteral("Life Time"));
             editor.rangeChoices[0]->setCurrentIndex(1);
             editor.lowBoxes[0]->setText(QStringLiteral("1000"));
             EXPECT_TRUE(editor.validateControl(editor.lowBoxes[0]));
             editor.upBoxes[0]->setText(QStringLiteral("1999"));
             EXPECT_TRUE(editor.validateControl(editor.upBoxes[0]));
             editor.SaveCmd->click();
         },
         QStringLiteral("Can't Save...!!! This slab meets slab 3 (item 2(a)), slab 4 (item 2(b)) of the same "
                        "vehicle class, tax type and tax mode")},
        {"a complaint against KA01MA1001 under another chassis",
         [&] { complainAgainstKA01MA1001(QStringLiteral("WRONGCHASSIS1")); },
         QStringLiteral("Error: The chassis number WRONGCHASSIS1 is not that of KA01MA1001, whose chassis "
                        "number is MA3DEMO1001. Nothing was saved.")},
    };
    for (const Case &c : cases) {
        messages.clear();
        c.act();
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 2000)) << c.name;
        EXPECT_TRUE(messages.lastText().startsWith(c.told))
            << c.name << "\n  told: " << messages.lastText().toStdString();
        EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("Nothing was saved.")) ||
                    messages.lastText().endsWith(QStringLiteral(")."))) // the maker's screen names it
            << c.name << "\n  told: " << messages.lastText().toStdString();
        EXPECT_EQ(dangling(), QStringList()) << c.name;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM FUEL WHERE CODE IN (1, 2, 15, 98, 99)"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEH_BLACK_LIST WHERE REGN_NO = 'KA01MA1001'"), 0);

    // Followed where nothing breaks: a complaint typed without its chassis
    // takes the vehicle's.
    complainAgainstKA01MA1001(QString());
    EXPECT_EQ(messages.lastText(), QStringLiteral("New Complain is Recorded Successfully."));
    EXPECT_EQ(database->scalar("SELECT CHASI_NO FROM VEH_BLACK_LIST WHERE REGN_NO = 'KA01MA1001'").toString(),
              QStringLiteral("MA3DEMO1001"));
    EXPECT_EQ(dangling(), QStringList());
}

// Manage Master Tables on the demo office, where the earlier guard stopped:
// the goods classes' body type, a name typed again in lower case with a
// blank, and a master the guard did not know.
TEST_F(AdministrationGuardsTest, TheGridKeepsEveryCodeInUseAndEveryNameOnce)
{
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('COUNTRY', 'Countries', 2)"));
    frmMasters grid;
    ASSERT_TRUE(showActive(&grid));
    click(grid.cmdOK);
    ASSERT_TRUE(grid.openTable(QStringLiteral("BD_TYPE")));
    typeIntoCell(grid, QStringLiteral("TIP"), QStringLiteral("CODE"), QStringLiteral("TPX"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 2000));
    EXPECT_TRUE(messages.lastText().startsWith(
        QStringLiteral("The change was not saved: BD_TYPE code TIP (TIPPER) is used by ")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("4 vehicle classes allowing it")))
        << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM BD_TYPE_MAP WHERE BD_CODE = 'TIP'"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BD_TYPE WHERE CODE = 'TIP'"), 1);

    messages.clear();
    ASSERT_TRUE(grid.openTable(QStringLiteral("FUEL")));
    typeIntoCell(grid, 12, QStringLiteral("DESCP"), QStringLiteral("petrol "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 2000));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("The change was not saved: FUEL PETROL (code 1) exists already: "
                             "\"petrol \" is the same name. Nothing was saved."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FUEL WHERE CODE = 12 AND DESCP = 'PETROL/CNG'"), 1);

    // A master outside the earlier six: a country no vehicle came from is renumbered.
    messages.clear();
    ASSERT_TRUE(grid.openTable(QStringLiteral("COUNTRY")));
    typeIntoCell(grid, 81, QStringLiteral("CODE"), QStringLiteral("82"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.lblStatus->text().isEmpty(); }, 2000));
    EXPECT_EQ(grid.lblStatus->text(), QStringLiteral("The change to COUNTRY was saved."));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTRY WHERE CODE = 82 AND COUNTRY = 'JAPAN'"), 1);
    EXPECT_EQ(dangling(), QStringList());
}

// KA01ZZ9999 is not registered here: a complaint against it under the
// chassis of KA01MA1001 is refused naming KA01MA1001, on the screen before
// any question and by the writer itself, whatever the chassis' blanks and
// letter case; under a chassis no vehicle of the office holds it is taken.
TEST_F(AdministrationGuardsTest, AComplaintNeverTakesTheChassisOfAVehicleRegisteredUnderAnotherNumber)
{
    const QString refusal =
        QStringLiteral("Error: The chassis number MA3DEMO1001 is that of KA01MA1001, "
                       "registered in this office, not of KA01ZZ9999. Nothing was saved.");
    complain(QStringLiteral("KA01ZZ"), QStringLiteral("9999"), QStringLiteral("MA3DEMO1001"), {});
    EXPECT_EQ(messages.texts(), QStringList{refusal});
    EXPECT_EQ(clsRegistration().updateComplain(QStringLiteral("KA01ZZ9999"), QStringLiteral(" ma3demo1001 "),
                                               1, QStringLiteral("SEEN WITHOUT PLATES"),
                                               rt::formatDate(rt::Clock::today()), QStringLiteral("ADMIN"),
                                               QString(), QString()),
              QString(refusal).replace(QStringLiteral("MA3DEMO1001 is"), QStringLiteral("ma3demo1001 is")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEH_BLACK_LIST WHERE REGN_NO = 'KA01ZZ9999'"), 0);

    messages.clear();
    complain(QStringLiteral("KA01ZZ"), QStringLiteral("9999"), QStringLiteral("ZZCHASSIS9999"),
             {ui::Answer::Yes, ui::Answer::Yes});
    EXPECT_EQ(messages.lastText(), QStringLiteral("New Complain is Recorded Successfully."));
    EXPECT_EQ(database->scalar("SELECT CHASI_NO FROM VEH_BLACK_LIST WHERE REGN_NO = 'KA01ZZ9999'").toString(),
              QStringLiteral("ZZCHASSIS9999"));
    EXPECT_EQ(dangling(), QStringList());
}

// A motor-car slab made on the editor and meeting no other (a monthly tax
// of the sale amount) holds every column as the demo's motor-car slab does,
// but for what was typed: "ANY" for each criterion left whole, the same
// ranges for each criterion left whole.
TEST_F(AdministrationGuardsTest, ANewSlabHoldsEveryColumnAsTheStoredSlabsDo)
{
    frmTaxSlab editor;
    buildMotorCarSlab(editor, QStringLiteral("01-Apr-2000"), QStringLiteral("Monthly"));
    editor.txtItemNo->setText(QStringLiteral("2(d)"));
    editor.SaveCmd->click();
    ASSERT_EQ(messages.lastText(), QStringLiteral("New Tax Slab is Successfully Inserted...!!!"));

    const QSet<QString> typed{"SLAB_CODE",  "TAX_MODE", "SALE_PERCENT", "U_SALE_AMT",
                              "TAX_ON_VCH", "ITEM_NO",  "DEAL_CD"};
    const auto row = [this](int code) {
        QStringList values;
        for (const QString &column : TaxSlabRecord::columns())
            values << column + QLatin1Char('=') +
                          database
                              ->scalar(QStringLiteral("SELECT %1 FROM TAX_SLAB WHERE VCH_TYPE = ' 2' AND "
                                                      "SLAB_CODE = ?")
                                           .arg(column),
                                       {code})
                              .toString();
        return values;
    };
    const QStringList stored = row(3);
    const QStringList made = row(8);
    for (int i = 0; i < stored.size(); ++i) {
        if (!typed.contains(TaxSlabRecord::columns().at(i))) {
            EXPECT_EQ(made.at(i).toStdString(), stored.at(i).toStdString());
        }
    }
}

// KA01AB4401 leaves with its no-objection certificate; the demo's expired
// series (category X46, KA01 ZX) is then renewed onto its letters through
// the series screen, which says the letters were used before. The
// allotment passes over the number of the vehicle gone and of the one
// still registered. A current series is shown only: clicking it takes
// nothing, and its writer refuses to change it.
TEST_F(AdministrationGuardsTest, ASeriesRenewedOntoLettersUsedBeforeNeverAllotsANumberHeld)
{
    const QString day = rt::formatDate(rt::Clock::today());
    const QString fee = payServiceFee(QStringLiteral("KA01AB4401"), 1, 100, rt::Clock::today());
    ASSERT_FALSE(fee.startsWith(QStringLiteral("Error"))) << fee.toStdString();
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    const QStringList noc{QStringLiteral("RTO MYSORE"),
                          QStringLiteral("31-Mar-2025"),
                          QString(),
                          QStringLiteral("NCRB1"),
                          QStringLiteral("DSP7"),
                          day,
                          QString(),
                          QStringLiteral("KA")};
    clsRegistration reg;
    ASSERT_EQ(reg.updateNOC(fee, QStringLiteral("KA01AB4401"), noc, QStringLiteral("ADMIN"), day, false, {},
                            {}, true),
              QStringLiteral("success"));
    ApprovalQueue::noteShownCase(fee, 1);
    ASSERT_EQ(reg.updateNOC(fee, QStringLiteral("KA01AB4401"), noc, QStringLiteral("ADMIN"), day, true,
                            QStringLiteral("Y"), {}, false),
              QStringLiteral("VerifySuccess"));
    ASSERT_EQ(count("SELECT COUNT(*) FROM OWNER_NOC WHERE REGN_NO = 'KA01AB4401'"), 1);

    const auto series = [this](const char *category) {
        return database->scalar("SELECT SERI || ALPHA || NUM FROM UP_MAST WHERE CAT = ?", {category})
            .toString();
    };
    const QString motorCars = series("AL");
    frmVehSeries screen;
    ASSERT_TRUE(showActive(&screen));
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Series should not be blank."));
    // Typed as the administrator types.
    const auto typeInto = [](QLineEdit *box, const QString &text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    typeInto(screen.txtSeries, QStringLiteral("KA01"));
    typeInto(screen.txtAlpha, QStringLiteral("ZZ"));
    typeInto(screen.txtRunningNo, QStringLiteral("1"));
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), clsMaster::noSeriesChosenText());

    // The motor cars' current series KA01 MA takes no click: the boxes keep
    // what was typed and nothing is chosen; nor does its writer change it.
    messages.clear();
    clickRow(screen.lstCurrentSeries, [](const QTreeWidgetItem *row) { return row->text(3) == "AL"; });
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(screen.chosenCategory().isEmpty());
    EXPECT_TRUE(screen.lstCurrentSeries->selectedItems().isEmpty());
    EXPECT_EQ(screen.txtAlpha->text(), QStringLiteral("ZZ"));
    EXPECT_TRUE(screen.txtUrange->text().isEmpty());
    const QString current =
        clsMaster().renewSeries(QStringLiteral("AL"), QStringLiteral("KA01"), QStringLiteral("MZ"), 1);
    EXPECT_TRUE(current.startsWith(QStringLiteral("The series KA01 MA of category AL is current")))
        << current.toStdString();
    EXPECT_EQ(series("AL"), motorCars);

    // The expired series clicked over the series typed: No keeps both, and
    // the lists as they were.
    messages.answer(ui::Answer::No);
    clickRow(screen.lstExpiredSeries, [](const QTreeWidgetItem *row) { return row->text(3) == "X46"; });
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("The values typed for series KA01 ZZ are not saved. Look up "
                             "series KA01 ZX instead and lose them?"));
    EXPECT_EQ(screen.txtAlpha->text(), QStringLiteral("ZZ"));
    EXPECT_TRUE(screen.lstExpiredSeries->selectedItems().isEmpty());
    EXPECT_TRUE(screen.lstCurrentSeries->selectedItems().isEmpty());
    messages.answer(ui::Answer::Yes);
    clickRow(screen.lstExpiredSeries, [](const QTreeWidgetItem *row) { return row->text(3) == "X46"; });
    EXPECT_EQ(screen.chosenCategory(), QStringLiteral("X46"));
    EXPECT_EQ(screen.txtAlpha->text(), QStringLiteral("ZX"));
    EXPECT_EQ(screen.txtRunningNo->text(), QStringLiteral("1"));
    EXPECT_EQ(screen.txtLrange->text(), QStringLiteral("1"));

    // Renewed onto AB at 4401.
    typeInto(screen.txtAlpha, QStringLiteral("AB"));
    typeInto(screen.txtRunningNo, QStringLiteral("4401"));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSaveRegFee);
    ASSERT_EQ(messages.texts().size(), 2);
    // Both KA01AB4401 (gone) and KA01AB4402 (registered) are held.
    EXPECT_TRUE(messages.texts().at(0).startsWith(QStringLiteral("The letters [KA01AB] were used before: ")))
        << messages.texts().at(0).toStdString();
    EXPECT_TRUE(messages.texts().at(0).endsWith(QStringLiteral(
        "The allotment passes over every number held.\n\n Series [KA01AB] Please Confirm.\n Do "
        "you want to save?")))
        << messages.texts().at(0).toStdString();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle Series Updated."));
    EXPECT_EQ(series("X46"), QStringLiteral("KA01AB4401"));
    EXPECT_EQ(series("AL"), motorCars);
    EXPECT_EQ(reg.getVehicleNumber(QStringLiteral("X46")), QStringLiteral("KA01AB4403"));

    // Now current, the series is shown only; what the boxes hold is saved,
    // so Esc closes the screen without a question.
    EXPECT_EQ(screen.lstExpiredSeries->topLevelItemCount(), 0);
    messages.clear();
    clickRow(screen.lstCurrentSeries, [](const QTreeWidgetItem *row) { return row->text(3) == "X46"; });
    QTest::keyClick(screen.txtSeries, Qt::Key_Escape);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(screen.isVisible());
}

} // namespace

namespace {

// The grid with the messages shown as a user sees them: each box takes the
// focus while it is open and is answered as soon as it shows.
class GridCellTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        Main::saveConnectionSettings({database->connectionString(), 4, QStringLiteral("ADMIN"), QString()});
        m_answerer.setInterval(20);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown << box->text();
                box->accept();
            }
        });
        m_answerer.start();
    }
    QStringList shown;

private:
    QTimer m_answerer;
};

// FUEL_SMALL_DESC takes ten characters: the eleventh typed, and a paste too
// long, are refused aloud while the cell stays open with what it held, its
// undo working, nothing saved and the current cell where it was; Enter saves.
TEST_F(GridCellTest, ACellIsSavedOnlyWhenTheUserEndsItsEdit)
{
    frmMasters grid;
    ASSERT_TRUE(showActive(&grid));
    QTest::mouseClick(grid.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(grid.openTable(QStringLiteral("FUEL")));
    auto *model = qobject_cast<QSqlTableModel *>(grid.dtgMastTab->model());
    ASSERT_NE(model, nullptr);
    int row = 0;
    while (row < model->rowCount() && model->data(model->index(row, 0)).toInt() != 1)
        ++row;
    const QModelIndex cell = model->index(row, model->fieldIndex(QStringLiteral("FUEL_SMALL_DESC")));
    grid.dtgMastTab->setCurrentIndex(cell);
    grid.dtgMastTab->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor && grid.dtgMastTab->viewport()->isAncestorOf(editor));
    editor->selectAll();

    const auto nothingSaved = [&](const char *after) {
        QTest::qWait(60);
        EXPECT_EQ(database->scalar("SELECT FUEL_SMALL_DESC FROM FUEL WHERE CODE = 1").toString(),
                  QStringLiteral("PET"))
            << after;
        EXPECT_TRUE(grid.lblStatus->text().isEmpty()) << after;
        EXPECT_EQ(grid.dtgMastTab->currentIndex(), cell) << after;
        EXPECT_TRUE(grid.dtgMastTab->viewport()->isAncestorOf(QApplication::focusWidget())) << after;
    };
    QTest::keyClicks(editor, QStringLiteral("ABCDEFGHIJK"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 2000));
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "FUEL_SMALL_DESC takes at most 10 characters: the letter \"K\" was not taken.")});
    EXPECT_EQ(editor->text(), QStringLiteral("ABCDEFGHIJ"));
    nothingSaved("the refused key");

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(editor->text(), QStringLiteral("ABCDEFGHIJ"));
    nothingSaved("undo");

    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("GAS"));
    QApplication::clipboard()->setText(QStringLiteral("COMPRESSED NATURAL"));
    shown.clear();
    QTest::keySequence(editor, QKeySequence::Paste);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 2000));
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("The text pasted is too long")))
        << shown.first().toStdString();
    EXPECT_EQ(editor->text(), QStringLiteral("GAS"));
    nothingSaved("the refused paste");

    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.lblStatus->text().isEmpty(); }, 2000));
    EXPECT_EQ(grid.lblStatus->text(), QStringLiteral("The change to FUEL was saved."));
    EXPECT_EQ(database->scalar("SELECT FUEL_SMALL_DESC FROM FUEL WHERE CODE = 1").toString(),
              QStringLiteral("GAS"));
    EXPECT_EQ(model->data(model->index(grid.dtgMastTab->currentIndex().row(), 0)).toInt(), 1);

    // A row further down keeps the current cell on it once saved.
    int cng = 0;
    while (cng < model->rowCount() && model->data(model->index(cng, 0)).toInt() != 3)
        ++cng;
    ASSERT_GT(cng, 0);
    grid.dtgMastTab->setCurrentIndex(model->index(cng, cell.column()));
    grid.dtgMastTab->edit(model->index(cng, cell.column()));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    grid.lblStatus->clear();
    QTest::keyClicks(editor, QStringLiteral("CN"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.lblStatus->text().isEmpty(); }, 2000));
    EXPECT_EQ(database->scalar("SELECT FUEL_SMALL_DESC FROM FUEL WHERE CODE = 3").toString(),
              QStringLiteral("CN"));
    EXPECT_EQ(model->data(model->index(grid.dtgMastTab->currentIndex().row(), 0)).toInt(), 3);
}

} // namespace
