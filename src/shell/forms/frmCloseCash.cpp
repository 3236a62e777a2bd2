/*
 * Closes the cashier's own cash counter or reopens another one, on the same screen. setReopening
 * picks the job by setting the button's caption, and cmdClose_Click reads that caption to choose
 * between closeOwnCounter and reopenCounter. Both ask twice, write through
 * clsCheckUser::UpdateCashClose, and close the screen only when the writer reports success; a
 * refusal leaves it open. The caller should call setReopening before showing the screen, since the
 * constructor leaves the reopening fields visible under the closing caption.
 */
#include "shell/forms/frmCloseCash.h"
#include "platform/runtime/Separators.h"

#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "users/clsCheckUser.h"
#include "users/forms/UserLists.h"

#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using rt::kCrLf;
// More than a label: cmdClose_Click compares the button's text with it. A caption changed
// elsewhere, even by an added "&", would send the click to closing instead of reopening.
const QString kReopen = QStringLiteral("Reopen Cash Counter");
// The writer's answer when the row was written. Any other text is taken as the reason for a
// refusal and shown to the user.
const QString kCashWriterSuccess = QStringLiteral("success");
} // namespace

frmCloseCash::frmCloseCash(QAction *cashCloseItem, QWidget *parent)
    : ui::Form(parent), m_cashCloseItem(cashCloseItem)
{
    setObjectName(QStringLiteral("frmCloseCash"));
    setWindowTitle(QStringLiteral("Cash Close"));
    auto *layout = new QVBoxLayout(this);
    cboUsers = new QComboBox(this);
    cboUsers->setObjectName(QStringLiteral("cboUsers"));
    lblReason = new QLabel(QStringLiteral("Reason For Opening The Account Again."), this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    txtReason = new QPlainTextEdit(this);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    lblReason->setBuddy(txtReason);
    // What the reopening's record keeps of its reason.
    ui::setMaxLength(txtReason, 200);
    cmdClose = new QPushButton(QStringLiteral("Close Cash Counter"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    QFont bold = cmdClose->font();
    bold.setBold(true);
    // Relative to the platform's font: 9 points become 15.
    bold.setPointSize(bold.pointSize() + 6);
    cmdClose->setFont(bold);
    layout->addWidget(cboUsers);
    layout->addWidget(lblReason);
    layout->addWidget(txtReason);
    layout->addWidget(cmdClose);
    cmdExit = Main::exitButton(this);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    onClick(cmdClose, [this] { cmdClose_Click(); });
    // Comes last, as it fills the user list created above.
    Form_Load();
}

// Runs once, during construction, and for both jobs, so the list shows the counters closed at that
// moment and is not refreshed while the screen is open.
void frmCloseCash::Form_Load()
{
    // Only a counter that was closed can be reopened: the cashiers whose
    // counter is closed are offered.
    try {
        const QStringList closed = clsCheckUser().closedCashiers();
        cboUsers->clear();
        for (const QString &user : closed)
            Main::addUser(cboUsers, user);
    } catch (const db::DbError &) {
        // No list: every reopening ends at the missing-user message.
    }
    // Qt makes the first item added to an empty box the current one. Clearing that makes the user
    // choose, rather than reopen the first cashier by default.
    cboUsers->setCurrentIndex(-1);
}

void frmCloseCash::setReopening(bool reopen)
{
    lblReason->setVisible(reopen);
    txtReason->setVisible(reopen);
    cboUsers->setVisible(reopen);
    cmdClose->setText(reopen ? kReopen : QStringLiteral("Close Cash Counter"));
}

void frmCloseCash::cmdClose_Click()
{
    if (cmdClose->text() == kReopen)
        reopenCounter();
    else
        closeOwnCounter();
}

// Works on the logged-in user's counter only, without reading the fields that setReopening hides.
// Any answer but Ok, to either question, ends it with nothing written.
void frmCloseCash::closeOwnCounter()
{
    if (ui::message(QStringLiteral("Are you sure to close the cash counter?") + kCrLf +
                        QStringLiteral("After that you cannot do any transaction?"),
                    ui::Icon::None, ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    if (ui::message(QStringLiteral("ONCE AGAIN ARE YOU SURE TO CLOSE THE CASH COUNTER?") + kCrLf +
                        QStringLiteral("AFTER THAT YOU CANNOT DO ANY TRANSACTION?"),
                    ui::Icon::None, ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    // A refusal is told with its reason, and the screen stays as it was.
    const QString result =
        clsCheckUser().UpdateCashClose(gstrUserId, QString(), QStringLiteral("Y"), QString(), QString());
    if (result != kCashWriterSuccess) {
        ui::information(notDoneText(QStringLiteral("closed"), result));
        return;
    }
    // Changed only after the write succeeded. The flag and the disabled item together are the same
    // state completeLogin sets for a counter already closed today.
    gblnCashClosed = true;
    if (m_cashCloseItem)
        m_cashCloseItem->setEnabled(false);
    // What was done, and whose counter, as the reopening tells its own.
    ui::information(closedText(gstrUserId));
    close();
}

QString frmCloseCash::closedText(const QString &user)
{
    return QStringLiteral("NOW THE CASH COUNTER OF ") + user + QStringLiteral(" IS CLOSED.") + kCrLf +
           QStringLiteral("No transaction can be done on it until it is reopened.");
}

// Both texts go into a single arg call, so a "%1" or "%2" inside the reason is shown as it is and
// not replaced.
QString frmCloseCash::notDoneText(const QString &what, const QString &reason)
{
    return QStringLiteral("The cash counter was not %1:\n\n%2").arg(what, reason);
}

// Two forms of the cashier are kept: user goes to the writer, while shown, the text in the box, is
// used in the messages. The writer also gets the reason and, as its last argument, the logged-in
// user who does the reopening.
void frmCloseCash::reopenCounter()
{
    const QString reason = txtReason->toPlainText().trimmed();
    const QString user = Main::chosenUser(cboUsers);
    const QString shown = cboUsers->currentText();
    // Checked before the fields, because with an empty list the request to select a user could not
    // be met.
    if (cboUsers->count() == 0) {
        ui::information(QStringLiteral("No cashier's cash counter is closed: there is none to reopen."));
        return;
    }
    // The reason was trimmed, so one made of blanks only counts as missing.
    if (reason.isEmpty() || user.isEmpty()) {
        ui::information(
            QStringLiteral("Please enter the reason for reopening the cash counter or select the user."));
        return;
    }
    if (ui::message(QStringLiteral("Are you sure to reopen the cash counter of ") + shown, ui::Icon::None,
                    ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    if (ui::message(QStringLiteral("ONCE AGAIN ARE YOU SURE TO REOPEN THE CASH COUNTER OF ") + shown,
                    ui::Icon::None, ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    // A refusal is told with its reason; the reason typed and the user
    // chosen stay on the screen.
    const QString result =
        clsCheckUser().UpdateCashClose(user, QString(), QStringLiteral("N"), reason, gstrUserId);
    if (result != kCashWriterSuccess) {
        ui::information(notDoneText(QStringLiteral("reopened"), result));
        return;
    }
    ui::information(QStringLiteral("NOW THE CASH COUNTER OF ") + shown + QStringLiteral(" IS REOPEN."));
    close();
}
