/*
 * Begins the working day and opens or closes the fee and tax counters. The state lives in tax
 * parameter rows: 6666 holds the last working day, 7777 the tax counter and 8888 the fee counter,
 * with "Y" for open. Form_Load reads them into the boxes, the captions and the two open flags.
 * cmdSave_Click then passes the date and the holidays to Shell::beginDay, while switchCounter
 * writes a counter's row and only afterwards turns its flag and caption.
 */
#include "shell/forms/frmDayBegin.h"
#include "platform/runtime/Separators.h"

#include "common/Main.h"
#include "common/forms/ScreenUtilities.h"
#include "taxengine/ClsTaxSlab.h"

#include "common/globals.h"
#include "shell/ShellState.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
using rt::kCrLf;
// Any other answer from the writers is shown to the user as the message, and the screen stays
// open.
const QString kDayWriterSuccess = QStringLiteral("success");

// The row's AMT_TYPE when the row is present.
std::optional<QString> amountType(qint64 code)
{
    // A missing row gives no value rather than an empty text. Compared with "Y" that is simply
    // unequal, so a counter without a row is treated as not open.
    const auto row = Shell::taxParameter(code);
    return row ? std::optional<QString>(row->text(QStringLiteral("AMT_TYPE"))) : std::nullopt;
}

QLineEdit *dateBox(const char *name, int length, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignCenter);
    // The limit also cuts text set by the program, so a date box must be long enough for what
    // rt::formatDate gives. The holidays box, with 2, takes 99 at most.
    box->setMaxLength(length);
    return box;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

frmDayBegin::frmDayBegin(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDayBegin"));
    setWindowTitle(QStringLiteral("Start The Day Begin Process"));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *form = new QFormLayout(frame);
    txtLastWorkingDate = dateBox("txtLastWorkingDate", 11, frame);
    // Both dates are for display and cannot be typed over, yet cmdSave_Click parses them back from
    // the boxes, so the text must stay in a form rt::parseDate reads.
    txtLastWorkingDate->setEnabled(false);
    txtDayBeginDate = dateBox("txtDayBeginDate", 11, frame);
    txtDayBeginDate->setEnabled(false);
    txtHolidays = dateBox("txtHolidays", 2, frame);
    cmdSave = button("cmdSave", QStringLiteral("&Start The Day Begin"), frame);
    form->addRow(QStringLiteral("Last Working Day:"), txtLastWorkingDate);
    form->addRow(QStringLiteral("Current Date When you are going to start The System:"), txtDayBeginDate);
    form->addRow(QStringLiteral("No of Holidays:"), txtHolidays);
    form->addRow(cmdSave);
    layout->addWidget(frame);
    cmdStartFeeCounter = button("cmdStartFeeCounter", QStringLiteral("&Start The FEE Counter"), this);
    cmdStartTaxCounter = button("cmdStartTaxCounter", QStringLiteral("&Start The TAX Counter"), this);
    cmdExit = button("cmdExit", QStringLiteral("&Exit"), this);
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdStartFeeCounter);
    buttons->addWidget(cmdStartTaxCounter);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    onClick(cmdSave, [this] { cmdSave_Click(); });
    // The codes here must match those Form_Load reads, or a button would show one counter's state
    // and switch the other's. The flag is passed by reference so that switchCounter can turn it.
    onClick(cmdStartFeeCounter,
            [this] { switchCounter(8888, m_feeCounterOpen, cmdStartFeeCounter, QStringLiteral("FEE")); });
    onClick(cmdStartTaxCounter,
            [this] { switchCounter(7777, m_taxCounterOpen, cmdStartTaxCounter, QStringLiteral("TAX")); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
}

// A database error ends the loading where it occurs: what was filled in before stays, and the
// captions and flags not yet reached keep their starting state.
void frmDayBegin::Form_Load()
{
    Main::placeForm(this, false, true);
    std::optional<QDate> lastWorkingDay;
    try {
        // When the row is missing or its text is no date, the box stays blank and the holidays are
        // proposed without a last working day.
        if (const auto day = amountType(6666)) {
            lastWorkingDay = rt::parseDate(day->trimmed());
            if (lastWorkingDay)
                txtLastWorkingDate->setText(rt::formatDate(*lastWorkingDay));
        }
        const QDate today = Main::serverDate();
        txtDayBeginDate->setText(rt::formatDate(today));
        txtHolidays->setText(Shell::proposedHolidays(lastWorkingDay, today));
        if (amountType(7777) == QStringLiteral("Y")) {
            m_taxCounterOpen = true;
            cmdStartTaxCounter->setText(QStringLiteral("Close The &TAX Counter"));
        }
        if (amountType(8888) == QStringLiteral("Y")) {
            m_feeCounterOpen = true;
            cmdStartFeeCounter->setText(QStringLiteral("Close The &FEE Counter"));
        }
    } catch (const db::DbError &error) {
        ui::exclamation(error.description());
    }
}

void frmDayBegin::cmdSave_Click()
{
    const auto last = rt::parseDate(txtLastWorkingDate->text());
    const auto today = rt::parseDate(txtDayBeginDate->text());
    // Without a readable date, as when loading failed before the box was filled, the click does
    // nothing.
    if (!today)
        return;
    // Starting the same day again takes two confirmations, this one and the usual one below. With
    // no last working day on the screen only the usual one is asked.
    if (last && *last == *today &&
        !ui::askYesNo(QStringLiteral("You already Started the System Today?") + kCrLf +
                      QStringLiteral("Are you sure to again Start The System?") + kCrLf +
                      QStringLiteral("If YES than first check the Holidays.")))
        return;
    if (!ui::askYesNo(QStringLiteral("Are You Sure To Start The Day Begin Process?")))
        return;
    // The holidays are read from the box at this point, so a number the user typed replaces the
    // one proposed at loading.
    const QString result = Shell::beginDay(*today, int(rt::cLng(rt::val(txtHolidays->text()))));
    if (result != kDayWriterSuccess) {
        // A row that was not written must not pass for a begun day.
        ui::exclamation(result);
        return;
    }
    // Once a day the office database refreshes its planner statistics.
    gCnn.optimize();
    ui::information(QStringLiteral("Day Begin Process Started Successfully."));
    close();
}

// Turns one counter to its opposite state. With open true for "FEE" the question says Close, the
// row gets "N", open becomes false and the caption changes to "Start The &FEE Counter".
void frmDayBegin::switchCounter(qint64 paramCd, bool &open, QPushButton *button, const QString &name)
{
    const QString verb = open ? QStringLiteral("Close") : QStringLiteral("Start");
    if (!ui::askYesNo(QStringLiteral("Are You Sure To %1 The %2 Counter?").arg(verb, name)))
        return;
    const QString result =
        ClsTaxSlab().UpdateTaxParameter(paramCd, open ? QStringLiteral("N") : QStringLiteral("Y"), 0);
    if (result != kDayWriterSuccess) {
        ui::exclamation(result);
        return;
    }
    // Turned only once the row is written, so after a refusal the flag and the caption still show
    // the state from before the click.
    open = !open;
    button->setText(QStringLiteral("%1 The &%2 Counter")
                        .arg(open ? QStringLiteral("Close") : QStringLiteral("Start"), name));
}
