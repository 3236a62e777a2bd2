/*
 * Asks for a chassis or engine number and a date range, then previews the fitness status report
 * for them. The constructor builds the controls, their key filters and the date checks. The View
 * Report button copies the boxes into a criteria object, checks the dates against each other, runs
 * the query and hands the filled report to the viewer. Exceptions raised on the way from the date
 * checks to the preview end in one error box.
 */
#include "printing/forms/frmFitStatus.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "printing/FitnessStatusReport.h"
#include "printing/Printouts.h"
#include "printing/forms/ReportViewer.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

frmFitStatus::frmFitStatus(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitStatus"));
    setWindowTitle(QStringLiteral("Fitness Status"));
    auto *layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Fitness Criteria"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *criteria = new QFormLayout(Frame1);
    CmbTYpe = new QComboBox(Frame1);
    CmbTYpe->setObjectName(QStringLiteral("CmbTYpe"));
    TxtChassisEnginNo = new QLineEdit(Frame1);
    TxtChassisEnginNo->setObjectName(QStringLiteral("TxtChassisEnginNo"));
    mskFromDate = new QLineEdit(Frame1);
    mskFromDate->setObjectName(QStringLiteral("mskFromDate"));
    mskTodate = new QLineEdit(Frame1);
    mskTodate->setObjectName(QStringLiteral("mskTodate"));
    // The number sought is the chassis's or the engine's, as the list beside it says.
    TxtChassisEnginNo->setAccessibleName(QStringLiteral("Chassis / Engine No"));
    TxtChassisEnginNo->setMaxLength(30);
    for (QLineEdit *date : {mskFromDate, mskTodate})
        date->setMaxLength(11);
    criteria->addRow(CmbTYpe, TxtChassisEnginNo);
    criteria->addRow(QStringLiteral("&From"), mskFromDate);
    criteria->addRow(QStringLiteral("&To"), mskTodate);
    layout->addWidget(Frame1);
    cmdOK = new QPushButton(QStringLiteral("&View Report"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // The From box can refuse to give up the focus over a bad date; Exit is exempt from that check
    // so the operator can still leave.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    for (QWidget *control : {static_cast<QWidget *>(CmbTYpe), static_cast<QWidget *>(mskFromDate),
                             static_cast<QWidget *>(mskTodate)})
        setKeyFilter(control, [](int &key) { key = Main::enterToTab(key); });
    setKeyFilter(TxtChassisEnginNo, [](int &key) {
        key = Main::enterToTab(key);
        // QChar holds a single 16-bit unit, so only keys in that range are raised to capitals: a
        // (97) becomes A (65). Zero and negative values pass unchanged.
        if (key > 0 && key <= 0xFFFF)
            key = QChar(key).toUpper().unicode();
    });
    setValidateHandler(mskFromDate, [this] { return dateBoxValidate(mskFromDate, true); });
    setValidateHandler(mskTodate, [this] { return dateBoxValidate(mskTodate, false); });
    connect(cmdOK, &QPushButton::clicked, this, &frmFitStatus::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    CmbTYpe->clear();
    CmbTYpe->addItem(QStringLiteral("Chassis No."));
    CmbTYpe->addItem(QStringLiteral("Engine No."));
    CmbTYpe->setCurrentIndex(0);
}

// True lets the focus go. The check runs first for both boxes, but only the From box, with
// keepFocus true, holds the operator on a bad date. A bad To date can therefore still be there
// when the report is asked for, and cmdOK_Click parses it again.
bool frmFitStatus::dateBoxValidate(QLineEdit *box, bool keepFocus)
{
    return Main::chkDateOrEmpty(box) || !keepFocus;
}

void frmFitStatus::cmdOK_Click()
{
    FitnessStatus::Criteria criteria;
    // Compared with the text of the list entry, so the wording here and in the constructor must
    // change together.
    criteria.byEngine = CmbTYpe->currentText() == QLatin1String("Engine No.");
    criteria.number = TxtChassisEnginNo->text();
    criteria.fromDate = mskFromDate->text().trimmed();
    criteria.toDate = mskTodate->text().trimmed();
    // A To date alone is not enough: either a From date or a number is needed. The number is
    // trimmed for this test only and goes into the search as typed.
    if (criteria.fromDate.isEmpty() && criteria.number.trimmed().isEmpty()) {
        ui::information(QStringLiteral("Enter Proper Input."));
        TxtChassisEnginNo->setFocus();
        return;
    }
    // Declared outside the try block so that the handler can end it too, and optional so that it
    // can start late and stop before a message or the preview opens.
    std::optional<ui::BusyGuard> hourglass;
    try {
        // Without a To date the From date is not parsed here and goes to the query as its trimmed
        // text.
        if (!criteria.toDate.isEmpty()) {
            const auto to = rt::parseDate(criteria.toDate);
            if (!to) {
                ui::information(QStringLiteral("Invalid To date."));
                mskFromDate->setFocus();
                return;
            }
            // A to date needs a from date to be compared with.
            const auto from = rt::parseDate(criteria.fromDate);
            // Reached, for example, with a number and a To date but an empty From box. The throw
            // goes to the handler below, which shows the text after "ERROR: ".
            if (!from)
                throw std::runtime_error("The date range has no valid from date.");
            // Equal dates pass, so a range of one day is allowed.
            if (*to < *from) {
                ui::information(QStringLiteral("Invalid From date."));
                mskFromDate->setFocus();
                return;
            }
        }
        hourglass.emplace();
        const db::Recordset rows = FitnessStatus::run(criteria);
        if (rows.eof()) {
            hourglass.reset();
            ui::information(QStringLiteral("No Record Found."));
        } else {
            const report::Report status =
                FitnessStatus::fill(criteria, rows, Main::getServerDate(), Main::getServerTime());
            hourglass.reset();
            // The server's date serves as the report's identity and so becomes part of the file
            // name proposed for a PDF.
            ReportViewer::preview(status, this, QStringLiteral("Fitness Status"), Main::getServerDate());
        }
    } catch (const std::exception &error) {
        hourglass.reset();
        ui::critical(QStringLiteral("ERROR: ") + Print::describeError(error));
    }
    Print::switchFocusTimer(true);
}
