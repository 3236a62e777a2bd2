/*
 * Lays out the date wise report screen and fills its list. Both report buttons lead to showReport
 * and differ only in the purpose code they pass. showReport gives that code and the two date texts
 * to DateWiseReport::run and turns each line that comes back into a row of four columns. The dates
 * are checked when a box is left, but the check lets the operator move on, so run receives the
 * texts just as they stand.
 */
#include "reports/forms/frmDateWiseReportShow.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "printing/Printouts.h"
#include "reports/DateWiseReport.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDateWiseReportShow::frmDateWiseReportShow(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDateWiseReportShow"));
    setWindowTitle(QStringLiteral("DATE WISE REPORT STATUS"));
    resize(800, 546);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    QFont heading(QStringLiteral("Arial Black"));
    heading.setPointSizeF(9.75);
    QFont dateFont(QStringLiteral("Arial"), 9, QFont::Bold);
    Label2 = new QLabel(QStringLiteral("Enter Starting Date :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(heading);
    mskStDt = new QLineEdit(this);
    mskStDt->setObjectName(QStringLiteral("mskStDt"));
    mskStDt->setFont(dateFont);
    Label3 = new QLabel(QStringLiteral("Enter End Date :"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(heading);
    mskEndDt = new QLineEdit(this);
    mskEndDt->setObjectName(QStringLiteral("mskEndDt"));
    mskEndDt->setFont(dateFont);
    Command1 = new QPushButton(QStringLiteral("Show Approval Wise Report"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(heading);
    Command2 = new QPushButton(QStringLiteral("Show Fitness Wise Report"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(heading);
    top->addWidget(Label2, 0, 0);
    top->addWidget(mskStDt, 0, 1);
    top->addWidget(Label3, 0, 2);
    top->addWidget(mskEndDt, 0, 3);
    top->addWidget(Command1, 1, 0, 1, 2);
    top->addWidget(Command2, 1, 2, 1, 2);
    layout->addLayout(top);
    Frame1 = new QGroupBox(QStringLiteral("See Result Which Is Displayed Below"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *inFrame = new QVBoxLayout(Frame1);
    lvwShowReport = new QTreeWidget(Frame1);
    lvwShowReport->setObjectName(QStringLiteral("lvwShowReport"));
    // The rows have no children, so the space for the expanding arrows is left out.
    lvwShowReport->setRootIsDecorated(false);
    inFrame->addWidget(lvwShowReport);
    layout->addWidget(Frame1);
    cmdExit = Main::exitButton(this);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);

    lvwShowReport->clear();
    lvwShowReport->setHeaderLabels({QStringLiteral("SL No"), QStringLiteral("User Id"),
                                    QStringLiteral("Full Name"), QStringLiteral("Count")});
    const QFontMetrics metrics(font());
    // Widths are counted in capital Zs of the form's font, so the columns grow with the font:
    // where a Z is 8 pixels wide, the first column gets 9 x 8 = 72 pixels.
    const int letters[] = {9, 12, 37, 51};
    for (int column = 0; column < 4; ++column)
        lvwShowReport->setColumnWidth(column,
                                      metrics.horizontalAdvance(QString(letters[column], QLatin1Char('Z'))));

    Label2->setBuddy(mskStDt);
    Label3->setBuddy(mskEndDt);
    for (QLineEdit *box : {mskStDt, mskEndDt}) {
        box->setMaxLength(11); // a date as the screens show it: 13-Dec-2026
        setKeyFilter(box, [](int &key) { key = Main::enterToTab(key); });
        // The box is captured by value, since the loop variable is gone by the time the handler
        // runs.
        setValidateHandler(box, [this, box] { return dateValidate(box); });
    }
    onClick(Command1, [this] { showReport(19); });
    onClick(Command2, [this] { showReport(11); });
}

bool frmDateWiseReportShow::dateValidate(QLineEdit *box)
{
    // The check never holds the focus; a date shown again looks settled.
    if (!box->text().trimmed().isEmpty() && Main::chkDateOrEmpty(box))
        ui::setBackColor(box, ui::windowBackground());
    return true;
}

void frmDateWiseReportShow::showReport(int purposeCode)
{
    // The old rows go first, so that a failed or empty report does not leave the figures of
    // another period on the screen.
    lvwShowReport->clear();
    QList<DateWiseReport::Line> lines;
    try {
        // The guard ends with the try block, also when run throws, so the hourglass is gone before
        // a message box opens.
        ui::BusyGuard hourglass(this);
        lines = DateWiseReport::run(purposeCode, mskStDt->text(), mskEndDt->text());
    } catch (const std::exception &error) {
        // A report that fails says why.
        ui::critical(QStringLiteral("ERROR : ") + Print::describeError(error));
        return;
    }
    // No lines is a normal outcome, told apart from a failure by its own message.
    if (lines.isEmpty()) {
        ui::information(QStringLiteral("No record found."));
        return;
    }
    // The rows keep the order run gave them, and the list takes ownership of the items. The
    // numbers are stored as text, so sorting this list by a column would put 10 before 9.
    for (const DateWiseReport::Line &line : lines)
        lvwShowReport->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(line.serial), line.userId, line.fullName, QString::number(line.total)}));
}
