/*
 * Shows a frameless box of centred labels that closes itself. The constructor builds the labels
 * and starts a one-shot timer; the timeout and any key press both end in Timer1_Timer(), which
 * accepts the dialog.
 */
#include "shell/forms/frmSplash.h"

#include "shell/ShellState.h"

#include "platform/ui/MessageBox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmSplash { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *inner = new QVBoxLayout(frame);
    // Adds each label below the previous one, so the order of the calls is the order on screen.
    const auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, frame);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        inner->addWidget(l);
        return l;
    };
    lblCompanyProduct = label("lblCompanyProduct", QStringLiteral("Vehicle Registration Application"));
    lblProductName = label("lblProductName", ui::kAppTitle);
    lblProductName->setStyleSheet(QStringLiteral("font-size: 32pt; font-weight: bold;"));
    lblVersion = label("lblVersion", Shell::programVersion());
    lblLicenseTo = label("lblLicenseTo", QStringLiteral("Licensed to the Regional Transport Office"));
    lblDevelopedBy = label("lblDevelopedBy", QStringLiteral("Developed By\r\nZeb Plim\r\nS/W Development"));
    layout->addWidget(frame);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    // The 5000 ms count from construction, not from the moment the form is shown.
    Timer1->start();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler is not called, so Esc also ends in accept() instead of reject().
    event->accept();
    Timer1_Timer();
}

void frmSplash::Timer1_Timer()
{
    Timer1->stop();
    accept();
}
