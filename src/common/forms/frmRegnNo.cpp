/*
 * Takes a registration number in two boxes and joins them into one fixed-width string. Leaving the
 * series box runs seriesValidate() and then sends the focus to the number box; leaving the number
 * box runs numberValidate(), which tidies both boxes and fills strCommonRegnNo. The OK button
 * merely accepts the dialog, so the result comes from the number box's check. Showing the dialog
 * empties the result first.
 */
#include "common/forms/frmRegnNo.h"

#include "common/forms/KeyFilters.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

frmRegnNo::frmRegnNo(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRegnNo"));
    setWindowTitle(QStringLiteral("Enter Registration No"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto *layout = new QGridLayout(this);
    lblRegnNo = new QLabel(this);
    lblRegnNo->setObjectName(QStringLiteral("lblRegnNo"));
    lblRegnNo1 = new QLabel(QStringLiteral("Registration No:"), this);
    lblRegnNo1->setObjectName(QStringLiteral("lblRegnNo1"));
    lblRegnNo1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRegNoPrefix = new QLineEdit(this);
    txtRegNoPrefix->setObjectName(QStringLiteral("txtRegNoPrefix"));
    // The limits of 6 here and 4 on the number box add up to the 10 characters of the result.
    // numberValidate() relies on them, since padding never shortens a longer text.
    txtRegNoPrefix->setMaxLength(6);
    txtRegNoPrefix->setToolTip(QStringLiteral("Enter Vehicle No."));
    txtRegNoPrefix->setAccessibleName(QStringLiteral("Registration No Series"));
    txtRegNo = new QLineEdit(this);
    txtRegNo->setObjectName(QStringLiteral("txtRegNo"));
    txtRegNo->setMaxLength(4);
    txtRegNo->setToolTip(QStringLiteral("Enter Vehicle No."));
    txtRegNo->setAccessibleName(QStringLiteral("Registration No"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    layout->addWidget(lblRegnNo, 0, 0, 1, 3);
    layout->addWidget(lblRegnNo1, 1, 0);
    layout->addWidget(txtRegNoPrefix, 1, 1);
    layout->addWidget(txtRegNo, 1, 2);
    layout->addWidget(cmdOk, 2, 2);

    setKeyFilter(txtRegNoPrefix, [this](int &key) { seriesKeyPress(key); });
    setKeyFilter(txtRegNo, [](int &key) { Main::keyNumeric(key, false); });
    setValidateHandler(txtRegNoPrefix, [this] { return seriesValidate(); });
    setValidateHandler(txtRegNo, [this] { return numberValidate(); });
    // Leaving the series always leads to the number, once the move under way is done.
    setLostFocusHandler(txtRegNoPrefix, [this] {
        QTimer::singleShot(0, this, [this] {
            // By the time the timer fires the focus has settled. If it is back in the series box,
            // for instance because seriesValidate() refused the text, it is left there.
            if (QApplication::focusWidget() != txtRegNoPrefix)
                txtRegNo->setFocus();
        });
    });
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

void frmRegnNo::showEvent(QShowEvent *event)
{
    // A dialog object shown a second time must not hand back the number of its previous use.
    strCommonRegnNo.clear();
    ui::Form::showEvent(event);
}

void frmRegnNo::seriesKeyPress(int &keyAscii)
{
    Main::keySeries(keyAscii, pendingCaret(txtRegNoPrefix));
}

bool frmRegnNo::seriesValidate()
{
    if (!txtRegNoPrefix->text().trimmed().isEmpty())
        return true;
    ui::message(QStringLiteral("Wrong Registration No..."), ui::Icon::Critical);
    return false;
}

bool frmRegnNo::numberValidate()
{
    // A number that is no whole number within range is as invalid as none.
    const qint64 number = rt::exactWhole(rt::val(txtRegNo->text())).value_or(0);
    if (number == 0) {
        ui::message(QStringLiteral("Invalid Registration No!!!"), ui::Icon::None);
        return false;
    }
    // Both boxes are normalised before they are joined, so the screen and the result agree. Series
    // "AB1" and number "7" become "AB1" and "0007", joined as "AB1   0007": three letters and
    // digits, three blanks, four digits. A number such as "0000" never gets here, as its value is
    // 0.
    txtRegNo->setText(rt::zeroPad(number, 4));
    txtRegNoPrefix->setText(txtRegNoPrefix->text().trimmed());
    strCommonRegnNo = txtRegNoPrefix->text().leftJustified(6) + txtRegNo->text();
    return true;
}
