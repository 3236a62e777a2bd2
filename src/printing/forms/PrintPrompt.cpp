/*
 * Builds the common print prompt and leaves the printing itself to the derived class. The
 * constructor creates the controls and wires the Print button to cmdPrint_Click, which each
 * concrete screen supplies. That override can pass its work to runDisabled, which locks the
 * controls created here for as long as the work runs.
 */
#include "printing/forms/PrintPrompt.h"

#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PrintPrompt::PrintPrompt(QWidget *parent, const char *objectName, const QString &caption,
                         const QString &prompt, const QString &boxLabel, const char *boxName, int maxLength)
    : ui::Form(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    auto *layout = new QGridLayout(this);
    Label1 = new QLabel(prompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(boxLabel, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    m_box = new QLineEdit(this);
    m_box->setObjectName(QLatin1String(boxName));
    m_box->setMaxLength(maxLength);
    m_box->setToolTip(QStringLiteral("Registration number"));
    Label2->setBuddy(m_box);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Click to print"));
    layout->addWidget(Label1, 0, 0, 1, 3);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(m_box, 1, 1);
    layout->addWidget(cmdPrint, 1, 2);
    cmdExit = Main::exitButton(this);
    layout->addWidget(cmdExit, 2, 2);
    layout->setRowStretch(3, 1);

    setKeyFilter(m_box, [](int &key) { Main::keyText(key, false); });
    // The virtual call is made on a click, when the derived object is complete, so its override
    // runs.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    Main::placeForm(this, false, true);
}

void PrintPrompt::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

void PrintPrompt::runDisabled(const std::function<void()> &print)
{
    // Declared before the guard, which holds only a reference to it: the list must outlive the
    // guard's destructor.
    const QList<QWidget *> controls{Label1, Label2, m_box, cmdPrint, cmdExit};
    struct Reenable
    {
        const QList<QWidget *> &controls;
        ~Reenable()
        {
            for (QWidget *control : controls)
                control->setEnabled(true);
        }
    } reenable{controls};
    // The guard already stands here, so an exception from print also enables the controls again.
    for (QWidget *control : controls)
        control->setEnabled(false);
    print();
}
