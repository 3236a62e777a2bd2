/*
 * Gathers the wording of one subject from the main menu, the menu table, the registration screen,
 * the printouts and the parameters screen, and compares it with literal texts. Screens are built
 * and their captions read through the labels tied to their boxes; check messages are provoked with
 * badly ordered dates, and a print job is captured rather than looked up. Each result lands in one
 * table, compared at the end, so the forms, messages and captured job must exist before the table
 * is filled.
 */
#include "ShellFixture.h"
#include "admin/forms/frmTaxSlabParm.h"
#include "printing/CertificateItems.h"
#include "printing/Certificates.h"
#include "printing/Printouts.h"
#include "regentry/forms/frmOwnDet.h"

#include "platform/report/Output.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The caption a screen shows beside a box.
QString captionOf(const QWidget &screen, const char *box)
{
    // A label without a buddy returns null from buddy(), so a missing box would match the first
    // such label if the loop did not test the pointer too.
    const QWidget *control = screen.findChild<QWidget *>(QLatin1String(box));
    for (const QLabel *label : screen.findChildren<QLabel *>())
        if (control && label->buddy() == control)
            return label->text();
    // Returned as text rather than failing here, so the mismatch in the table names the box that
    // has no label.
    return QStringLiteral("no caption for ") + QLatin1String(box);
}

} // namespace

// Every text that names the temporary (provisional) registration says so: a
// user reads the program's own name only where it names the program.
TEST_F(ShellTest, TheTemporaryRegistrationIsNamedInEveryTextThatMeansIt)
{
    frmADM_Main main;
    const QAction *menuItem = main.findChild<QAction *>(QStringLiteral("mnuTmpRegFee"));
    ASSERT_NE(menuItem, nullptr);

    // The registration screen's tab, its fields and the checks of their dates.
    ui::ScriptedMessages messages;
    // A global, set before the form is constructed and cleared once the checks have run, so that
    // later screens do not inherit the mode.
    gstrScreenMode = QStringLiteral("Owner Backlog");
    frmOwnDet owner;
    QComboBox *type = owner.combo(QStringLiteral("cboRegnType"));
    int temporary = -1;
    for (int i = 0; i < type->count() && temporary < 0; ++i)
        if (type->itemText(i).startsWith(QLatin1Char('T')))
            temporary = i;
    // Stays -1 when no entry starts with T; setting that index would merely deselect the list.
    ASSERT_GE(temporary, 0);
    type->setCurrentIndex(temporary);
    // Purchase on the 12th falls after the 10th, and validity on the 1st falls before it, so one
    // call draws both date complaints.
    owner.box(QStringLiteral("txtRegDt"))->setText(QStringLiteral("15-Jun-2024"));
    owner.box(QStringLiteral("txtPurchaseDt"))->setText(QStringLiteral("12-Jun-2024"));
    owner.box(QStringLiteral("txtQuorvelnDt"))->setText(QStringLiteral("10-Jun-2024"));
    owner.box(QStringLiteral("txtTempValidUpto"))->setText(QStringLiteral("01-Jun-2024"));
    owner.checkBeforeSave(0);
    gstrScreenMode.clear();
    // Only the first message is read, one complaint per line. If none was shown, value(0) is empty
    // and the filters below find nothing, which fails the comparison instead of crashing.
    const QStringList checks = messages.texts().value(0).split(QStringLiteral("\r\n"));

    // The certificates: the registration certificate's label beside the
    // number, the provisional certificate of the demo's KA01TP4501.
    QTemporaryDir printouts;
    report::OutputCapture capture(printouts.path());
    Print::printTempRC(QStringLiteral("KA01TP4501"), QStringLiteral("T4501"));
    // Exactly one job also makes the constLast() calls below valid.
    ASSERT_EQ(capture.jobs().size(), 1) << messages.texts().join('|').toStdString();
    const report::Report &provisional = capture.jobs().constLast().report;
    const QStringList printItems = Print::listPrintItems(QStringLiteral("T4501")).items;

    // Settings > Masters > Parameters: the series the temporary registration
    // mark of a new vehicle is allotted from, and the name its check gives it.
    frmTaxSlabParm parameters;

    const struct
    {
        const char *what;
        QString text;
        const char *expected;
    } texts[] = {
        {"menu item", menuItem->text(), "Fee - Temporary Registration"},
        {"menu master",
         scalar("SELECT MENU_NAME FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuTmpRegFee'").toString(),
         "Fee - Temporary Registration"},
        {"registration tab", owner.SSTab1->tabText(6), "Temporary Registration"},
        {"number", captionOf(owner, "txtTempRgnNo"), "Temporary Registration No:"},
        {"date", captionOf(owner, "txtQuorvelnDt"), "Temporary Registration Date:"},
        {"validity", captionOf(owner, "txtTempValidUpto"), "Temporary Registration Validity Date:"},
        {"validity check", checks.filter(QStringLiteral("Validity")).value(0),
         "- Temporary Registration Validity Date should not be greater then Temporary Registration Date."},
        {"purchase check", checks.filter(QStringLiteral("Purchase Date should be")).value(0),
         "- Purchase Date should be Less then Temporary Registration Date."},
        {"certificate label",
         Print::loadLayout(QStringLiteral("rptRCPrint")).caption(QStringLiteral("Label13")),
         "Registration Mark :"},
        {"certificate label (ALP)",
         Print::loadLayout(QStringLiteral("rptRCPrintALP")).caption(QStringLiteral("Label13")),
         "Registration Mark :"},
        {"provisional title", provisional.title(), "Provisional Certificate"},
        {"provisional label", provisional.caption(QStringLiteral("Label1")), "Temporary Registration No"},
        {"provisional file", QFileInfo(capture.jobs().constLast().pdfPath).fileName(),
         "Provisional Certificate KA01TP4501 T4501.pdf"},
        {"print item", printItems.value(0).section(QStringLiteral("  "), 0, 0), "RC:Temporary Registration"},
        {"parameters series", captionOf(parameters, "cboTempSeries"),
         "Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Available Series:"},
        {"parameters check", ui::boxCaption(parameters.cboTempSeries),
         "Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Series"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong text by its row
    // name.
    for (const auto &t : texts)
        EXPECT_EQ(t.text, QLatin1String(t.expected)) << t.what;
}
