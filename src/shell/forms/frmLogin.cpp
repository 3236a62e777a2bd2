/*
 * Builds one dialog that either logs a user in or changes the logged-in user's password. For a
 * login, OK has clsCheckUser test both boxes and hands the resulting rows to the main window.
 * setChangePasswordMode() selects the other path: a matching old password turns the same two boxes
 * into new and confirm boxes, and OK then submits the new password. The step in hand is kept in
 * the first label's text, the second box's visibility and blnChangeMode, so these must change
 * together.
 */
#include "shell/forms/frmLogin.h"
#include "platform/runtime/Separators.h"

#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "shell/forms/frmADM_Main.h"
#include "users/clsCheckUser.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
using rt::kCrLf;
// Also marks the step: checkOldPassword() works only while the first label shows exactly this
// text.
const QString kOldPassword = QStringLiteral("Old Password:");
} // namespace

frmLogin::frmLogin(frmADM_Main *main) : ui::Form(main), m_main(main)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *grid = new QGridLayout(this);
    lblLabels.add(0, new QLabel(QStringLiteral("&User Name:"), this));
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setMaxLength(50);
    lblLabels.add(1, new QLabel(QStringLiteral("&Password:"), this));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // One password rule everywhere: 1 to 32 characters, any character.
    txtPassword->setMaxLength(32);
    lblLabels(0)->setBuddy(txtUserName);
    lblLabels(1)->setBuddy(txtPassword);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Leaving through Cancel must not run the old-password check on a half-typed entry.
    ui::setCausesValidation(cmdCancel, false);
    setCancelButton(cmdCancel);
    grid->addWidget(lblLabels(0), 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(lblLabels(1), 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    setKeyFilter(txtUserName, [this](int &key) {
        // While the box takes a password it takes every character.
        if (m_passwordEntry)
            return;
        Main::keyUserId(key);
    });
    // The result is ignored, so a wrong old password gives a message but does not hold the focus.
    // During a login the check returns at once, because the label differs.
    setValidateHandler(txtUserName, [this] {
        checkOldPassword();
        return true;
    });
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
    onClick(cmdOK, [this] { cmdOk_Click(); });
    onClick(cmdCancel, [this] { cmdCancel_Click(); });
}

void frmLogin::setChangePasswordMode()
{
    setWindowTitle(QStringLiteral("Change Password"));
    lblLabels(0)->setText(kOldPassword);
    lblLabels(1)->hide();
    // Hidden, not just emptied: eventFilter() and cmdOk_Click() read isHidden() to tell that the
    // old password is still awaited.
    txtPassword->hide();
    // From here on the first box takes passwords: masked from the first
    // character and unfiltered, like the password box.
    m_passwordEntry = true;
    txtUserName->setEchoMode(QLineEdit::Password);
    txtUserName->setMaxLength(32);
}

void frmLogin::keyPress(int &keyAscii)
{
    // Enter moves on to the next control as Tab does, and the key itself is zeroed.
    if (keyAscii == ui::kKeyReturn) {
        keyAscii = 0;
        sendTab();
    }
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == txtUserName || watched == txtPassword) && event->type() == QEvent::FocusIn) {
        auto *box = static_cast<QLineEdit *>(watched);
        // Delayed until the focus event is over, as the box's own mouse handling could otherwise
        // undo the selection.
        QTimer::singleShot(0, box, [box] { Main::selectAllText(box); });
    }
    if (watched == txtUserName && m_passwordEntry && txtPassword->isHidden()) {
        // The prompt comes each time the box is entered, the first time
        // included; the window's own loss and return of the focus (the prompt
        // itself takes it) is not an entry.
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_promptDue = true;
        } else if (event->type() == QEvent::FocusIn && m_promptDue) {
            // Cleared before the message opens, because the focus returns to the box when it
            // closes and would prompt again.
            m_promptDue = false;
            ui::information(QStringLiteral("Enter the old / currently assigned password."));
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Succeeds at most once per form, since success renames the label tested first. An empty box
// returns false without a message.
bool frmLogin::checkOldPassword()
{
    if (lblLabels(0)->text() != kOldPassword || txtUserName->text().isEmpty())
        return false;
    const bool matches = clsCheckUser().checkPassword(gstrUserId, txtUserName->text());
    if (!matches) {
        ui::exclamation(QStringLiteral("Sorry entered password does not match.") + kCrLf +
                        QStringLiteral("Please see the {CAPS LOCK}.") + kCrLf +
                        QStringLiteral("Or contact administrator."));
        return false;
    }
    // Renamed before the message, so that a validation set off by the focus moving finds nothing
    // more to check.
    lblLabels(0)->setText(QStringLiteral("New Password:"));
    ui::information(QStringLiteral("Now enter the new password you want to use.") + kCrLf +
                    QStringLiteral("Two times."));
    lblLabels(1)->setText(QStringLiteral("Confirm Password:"));
    lblLabels(1)->show();
    txtPassword->show();
    txtUserName->clear();
    // Once the move that left the box (Enter, Tab or OK) is over, the focus
    // comes back to it for the new password.
    QTimer::singleShot(0, txtUserName, [this] { txtUserName->setFocus(); });
    blnChangeMode = true;
    return true;
}

void frmLogin::cmdOk_Click()
{
    // Tested first: once the old password has matched, the password box is visible again and the
    // last branch would take the entry for a login.
    if (blnChangeMode)
        changePassword();
    else if (txtPassword->isHidden())
        checkOldPassword(); // the old password, confirmed with OK instead of leaving the box
    else
        login();
}

void frmLogin::login()
{
    if (txtUserName->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave user name blank."));
        txtUserName->setFocus();
        return;
    }
    if (txtPassword->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave password blank."));
        txtPassword->setFocus();
        return;
    }
    db::Recordset rows;
    try {
        rows = clsCheckUser().authenticateUser(txtUserName->text(), txtPassword->text());
    } catch (const db::DbError &) {
        // A database error ends in the same message as a refused login.
        rows = db::Recordset();
    }
    if (!rows.isOpen() || rows.eof()) {
        ui::exclamation(QStringLiteral("Sorry login failed. Try again"));
        txtUserName->setFocus();
        return;
    }
    // The main window takes the rows before the dialog closes, while they are still in scope.
    m_main->completeLogin(rows);
    accept();
}

void frmLogin::changePassword()
{
    // Compared exactly, case included; after a mismatch both boxes keep their text.
    if (txtUserName->text() != txtPassword->text()) {
        ui::information(QStringLiteral("Sorry the entered passwords donot match."));
        return;
    }
    const QString result = clsCheckUser().changePassword(gstrUserId, txtPassword->text());
    // Any text other than "success" is shown to the user as the reason, and the form stays open.
    if (result != QLatin1String("success")) {
        ui::information(QStringLiteral("Following error occured:") + kCrLf + result);
        return;
    }
    ui::information(QStringLiteral("Passowrd changed, successfully."));
    // The user is logged off only after a successful change, before this dialog closes.
    m_main->mnuLogOff_Click();
    accept();
}

void frmLogin::cmdCancel_Click()
{
    // Set before reject(), so cancelled() already answers true when the caller regains control.
    m_cancelled = true;
    reject();
}
