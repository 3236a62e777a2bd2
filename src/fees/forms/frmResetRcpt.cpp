/*
 * Lets a cashier move the running number of the current receipt book forward by one. The
 * constructor builds the boxes and loads the book, the skip button proposes the next number, and
 * saving checks it, rehearses the change, asks and then writes it. The boxes themselves hold the
 * state between these steps: their text is read back as numbers, and text that is no number reads
 * as 0.
 */
#include "fees/forms/frmResetRcpt.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PostregControls;

frmResetRcpt::frmResetRcpt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmResetRcpt"));
    setWindowTitle(QStringLiteral("Reset Running Receipt No"));
    auto *layout = new QVBoxLayout(this);
    QGroupBox *fmNew = frame(this, "fmNew", QStringLiteral("Current Issued Book"));
    layout->addWidget(fmNew);

    txtBookNo = textBox(fmNew, "txtBookNo");
    txtStartNo = textBox(fmNew, "txtStartNo");
    txtEndNo = textBox(fmNew, "txtEndNo");
    txtCurrNo = textBox(fmNew, "txtCurrNo");
    QFont large = txtCurrNo->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 6);
    txtCurrNo->setFont(large);
    cmdSkip = button(fmNew, "cmdSkip", QStringLiteral("Skip One in Running Receipt No"));
    txtResetNo = textBox(fmNew, "txtResetNo");
    // With typing shut off in all the boxes, a new number can come only from the skip button.
    for (QLineEdit *box : {txtBookNo, txtStartNo, txtEndNo, txtCurrNo, txtResetNo})
        box->setEnabled(false);
    addRow(fmNew, QStringLiteral("Book No:"), txtBookNo);
    addRow(fmNew, QStringLiteral("Start At:"), txtStartNo);
    addRow(fmNew, QStringLiteral("End No:"), txtEndNo);
    addRow(fmNew, QStringLiteral("Running Receipt No"), txtCurrNo);
    rowsOf(fmNew)->addRow(cmdSkip);
    addRow(fmNew, QStringLiteral("New Running Receipt No"), txtResetNo);

    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    onClick(cmdSkip, [this] { skipClicked(); });
    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    // Must come last, since it fills the boxes made above.
    showBook();
}

void frmResetRcpt::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

// Without a book the boxes stay empty and read as 0. A skip would then propose 1, which
// saveClicked refuses as above the end number 0.
void frmResetRcpt::showBook()
{
    const db::Recordset rsWork = objReg.getRcptBook(gstrUserId);
    if (rsWork.eof()) {
        ui::information(QStringLiteral("No Receipt Book is issued."));
        return;
    }
    txtBookNo->setText(rsWork.text(QStringLiteral("PREFIX")));
    txtStartNo->setText(rsWork.text(QStringLiteral("NUMBER_NO")));
    txtEndNo->setText(rsWork.text(QStringLiteral("U_NO")));
    txtCurrNo->setText(rsWork.text(QStringLiteral("CURRENT_NO")));
    // Kept apart from gstrUserId because a shared book may stand under another user; the save
    // passes on both.
    m_bookUser = rsWork.text(QStringLiteral("USER_ID"));
}

// In a book ending at 110, 105 gives 106. 110 gives 111, which the save refuses as out of range,
// and 111 gives "Book Over", which the save reads as 0 and refuses too.
void frmResetRcpt::skipClicked()
{
    const qint64 current = txtCurrNo->text().toLongLong();
    txtResetNo->setText(QString::number(current + 1));
    if (txtEndNo->text().toLongLong() < current)
        txtResetNo->setText(QStringLiteral("Book Over"));
    // One skip for each opening of the screen.
    cmdSkip->setEnabled(false);
}

void frmResetRcpt::saveClicked()
{
    const qint64 newNo = txtResetNo->text().toLongLong();
    if (newNo <= 0) {
        ui::information(QStringLiteral("Please Enter The Running Number."));
        return;
    }
    const qint64 current = txtCurrNo->text().toLongLong();
    // Both ends are included, from the number shown to the book's last.
    if (newNo < current || newNo > txtEndNo->text().toLongLong()) {
        ui::information(QStringLiteral("Running Number should be between ") + txtCurrNo->text() +
                        QStringLiteral(" and ") + txtEndNo->text() + QStringLiteral("."));
        return;
    }
    // The book is named by its own key and the number shown, so that a
    // receipt issued meanwhile (a shared book, the same cashier elsewhere)
    // refuses the skip instead of moving the number back; such a refusal is
    // said before the question.
    const auto skip = [&] {
        return objReg.skipRunningNo(txtBookNo->text(), txtStartNo->text().toDouble(),
                                    txtEndNo->text().toDouble(), m_bookUser, current, newNo, gstrUserId);
    };
    // Any answer other than "success" is the refusal's own text and is shown as it comes.
    if (const QString refused = db::rehearse(gCnn, skip); refused != QLatin1String("success")) {
        ui::information(refused);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Are you sure to change the Running Number to ") +
                      txtBookNo->text().trimmed() + txtResetNo->text().trimmed()))
        return;
    // The same call as the rehearsal, with the same numbers. The book may have moved on while the
    // question was open, so the answer is tested again, and a refusal keeps the screen open.
    const QString answer = skip();
    if (answer != QLatin1String("success")) {
        ui::information(answer);
        return;
    }
    ui::information(QStringLiteral("saved the changes."));
    accept();
}
