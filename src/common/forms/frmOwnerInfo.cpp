/*
 * Builds a form of three text boxes and leads from it to the connection settings dialog. The
 * constructor wires the Submit button to submit(), which goes through a blank check and then a
 * yes/no question; a refusal at either step leaves the form open with its text. Once both pass,
 * the form hides itself and runs frmSettings. The typed texts are read only for the blank check
 * and are not handed to that dialog.
 */
#include "common/forms/frmOwnerInfo.h"

#include "common/forms/KeyFilters.h"
#include "common/forms/frmSettings.h"

#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmOwnerInfo::frmOwnerInfo(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmOwnerInfo"));
    setWindowTitle(QStringLiteral("Software Owner Information"));
    auto *layout = new QFormLayout(this);
    lblExplain =
        new QLabel(QStringLiteral("\nPlease enter the information related to the owner of this software "
                                  "here. Make sure that this information is correct."),
                   this);
    lblExplain->setWordWrap(true);
    layout->addRow(lblExplain);
    auto box = [this, layout](const char *name, const QString &label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        layout->addRow(label, edit);
        return edit;
    };
    txtOwner = box("txtOwner", QStringLiteral("Name of Owner:"));
    txtState = box("txtState", QStringLiteral("State:"));
    txtCountry = box("txtCountry", QStringLiteral("Country:"));
    cmdOK = new QPushButton(QStringLiteral("Submit"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Reset"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addRow(cmdOK, cmdCancel);
    onClick(cmdOK, [this] { submit(); });
}

void frmOwnerInfo::keyPress(int &keyAscii)
{
    // The filter's answer replaces the key through the reference, so the key handled from here on
    // is the one enterToTab returns.
    keyAscii = Main::enterToTab(keyAscii);
}

void frmOwnerInfo::submit()
{
    if (txtOwner->text().isEmpty() || txtState->text().isEmpty() || txtCountry->text().isEmpty()) {
        ui::information(QStringLiteral("You cannot leave any fiels blank. Please review."));
        txtOwner->setFocus();
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Are you sure the information is correct?")))
        return;
    hide();
    // The settings dialog gets this form's parent, not the form itself, which has just been
    // hidden. It lives on the stack: exec() blocks until the dialog closes, and only then is it
    // destroyed.
    frmSettings settings(parentWidget());
    settings.exec();
}
