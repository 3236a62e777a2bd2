#include "common/forms/ScreenUtilities.h"

#include "common/forms/MenuState.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Main {

namespace {
// Closes the counter screen and, when a target is given, opens it once the
// closed screen's own event loop has ended. A screen holding typed work is
// left only once the user agrees to lose it, as Esc asks.
void closeAndOpen(QWidget *screen, const QString &target = {})
{
    if (auto *form = qobject_cast<ui::Form *>(screen); form && !form->mayLeaveUnsaved())
        return;
    screen->close();
    if (!target.isEmpty())
        QTimer::singleShot(0, qApp, [target] { MenuState::openScreen(target); });
}

void gatedSwitch(QWidget *screen, const QString &menuName, const QString &target)
{
    if (!MenuState::isAvailable(menuName) || screen->objectName() == target)
        return;
    closeAndOpen(screen, target);
}

// The key of a menu item whose screen is not part of the program: the screen
// in hand stays as it is, and a user holding the item is told.
void notPartOfTheProgram(const QString &menuName, const QString &caption)
{
    if (MenuState::isAvailable(menuName))
        ui::information(QLatin1Char('"') + caption + QStringLiteral("\" is not part of this program."));
}
} // namespace

void handleFunctionKey(QWidget *screen, int key)
{
    switch (key) {
    case Qt::Key_F2:
    case Qt::Key_F5:
        closeAndOpen(screen);
        break;
    case Qt::Key_F3:
        gatedSwitch(screen, QStringLiteral("mnuNewReg"), QStringLiteral("frmFee1"));
        break;
    case Qt::Key_F4:
        gatedSwitch(screen, QStringLiteral("mnuFee2"), QStringLiteral("frmFee2"));
        break;
    case Qt::Key_F6:
        notPartOfTheProgram(QStringLiteral("mnuPmtFee"), QStringLiteral("Fee - Permit"));
        break;
    case Qt::Key_F8:
        gatedSwitch(screen, QStringLiteral("mnuTaxCalc"), QStringLiteral("frmRoadTax"));
        break;
    case Qt::Key_F9:
        notPartOfTheProgram(QStringLiteral("mnuTaxInstColl"), QStringLiteral("Tax Installment - Collection"));
        break;
    default:
        break;
    }
}

QPushButton *exitButton(ui::Form *screen, const QString &caption)
{
    auto *button = new QPushButton(caption, screen);
    button->setObjectName(QStringLiteral("cmdExit"));
    ui::setCausesValidation(button, false);
    screen->setCancelButton(button);
    QObject::connect(button, &QPushButton::clicked, screen, &QDialog::reject);
    return button;
}

QLabel *addCaptioned(QGridLayout *grid, const QString &caption, QWidget *box, int row, int column)
{
    auto *label = new QLabel(caption, box->parentWidget());
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return label;
}

void placeForm(QWidget *screen, bool tall, bool lowered)
{
    screen->setWindowTitle(screen->windowTitle().toUpper());
    QWidget *main = MenuState::mainWindow();
    if (!main)
        return;
    const int mainHeight = ui::twipsToPixels(8580);
    if (main->height() != mainHeight)
        main->resize(main->width(), mainHeight);
    const int width = ui::twipsToPixels(12000);
    if (lowered) {
        // The menus stay within reach while a screen is open: a menu bar
        // taller than the 440 twips moves the screen below it.
        int top = main->y() + ui::twipsToPixels(440);
        if (const auto *window = qobject_cast<const QMainWindow *>(main);
            window && window->menuWidget() && window->menuWidget()->isVisibleTo(main))
            top = std::max(top,
                           window->menuWidget()->mapTo(main, QPoint(0, window->menuWidget()->height())).y() +
                               main->y());
        screen->setGeometry(main->x(), top, width, ui::twipsToPixels(8200));
    } else
        screen->setGeometry(main->x(), main->y(), width, ui::twipsToPixels(tall ? 8580 : 8280));
}

QString makeRegnNo(const QString &series, const QString &number)
{
    const QString paddedSeries = series.size() < 6 && !series.isEmpty() ? series.leftJustified(6) : series;
    return paddedSeries + rt::zeroPad(rt::cLng(rt::val(number)), 4);
}

QString makeRegnNoFromBox(const QString &series, QLineEdit *numberBox)
{
    const QString paddedSeries = series.size() < 6 ? series.leftJustified(6) : series;
    const QString text = numberBox->text();
    if (text.size() >= 1 && text.size() <= 3)
        numberBox->setText(QString(4 - text.size(), QLatin1Char('0')) + text);
    return paddedSeries + numberBox->text();
}

bool keepsVehicleInHand(ui::Form *screen, QLineEdit *series, QLineEdit *number, const QString &inHand)
{
    // A number of nought is no vehicle: the look-up refuses it.
    if (rt::val(number->text()) == 0 ||
        screen->lookUpRule(inHand, makeRegnNo(series->text().trimmed(), number->text())) ==
            ui::Form::LookUpRule::LookUp)
        return false;
    series->setText(inHand.left(6).trimmed());
    number->setText(inHand.right(4));
    return true;
}

QString shownRegnNo(const QLineEdit *series, const QLineEdit *number)
{
    if (series->text().trimmed().isEmpty() && number->text().trimmed().isEmpty())
        return {};
    return makeRegnNo(series->text().trimmed(), number->text());
}

int addVehicleKeys(ui::Form *screen, QLineEdit *series, QLineEdit *number)
{
    const int group = screen->addKeyGroup(
        {series, number}, [series, number] { return shownRegnNo(series, number); }, number);
    // A series that names another vehicle than the one on the screen sends
    // the focus on to the number box, where the look-up runs when it is left.
    // A series left as it was lets the focus go where the user sent it (the
    // boxes of the vehicle on the screen); so do Clear and Exit, which check
    // nothing, a message box and another window.
    screen->setLostFocusHandler(series, [screen, number, group] {
        QWidget *now = QApplication::focusWidget();
        if (!now || ui::Form::of(now) != screen || now == number || !ui::causesValidation(now) ||
            !number->isVisible() || !number->isEnabled())
            return;
        if (screen->shownKey(group) == screen->loadedKey(group))
            return;
        // The box the user was on his way to was never worked on: its check
        // has nothing to refuse yet.
        screen->dropPendingCheck();
        number->setFocus(Qt::OtherFocusReason);
    });
    return group;
}

int addKeyBox(ui::Form *screen, QLineEdit *box, const QString &noun)
{
    return screen->addKeyGroup(
        {box},
        [box, noun] {
            const QString key = box->text().trimmed();
            return key.isEmpty() || noun.isEmpty() ? key : noun + QLatin1Char(' ') + key;
        },
        box);
}

QString getFormSnapshot(const QWidget *screen)
{
    if (!screen)
        screen = ui::activeScreen();
    if (!screen)
        return {};
    QString snapshot;
    for (QWidget *control : ui::controls(screen)) {
        if (ui::isTextBox(control))
            snapshot += ui::controlText(control);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            snapshot += combo->currentText();
        else if (auto *check = qobject_cast<QCheckBox *>(control))
            snapshot += QString::number(int(check->checkState() == Qt::Checked            ? 1
                                            : check->checkState() == Qt::PartiallyChecked ? 2
                                                                                          : 0));
    }
    return snapshot;
}

void lockControls(QWidget *screen, bool lock)
{
    for (QWidget *control : ui::controls(screen)) {
        if (ui::isTextBox(control) || qobject_cast<QComboBox *>(control))
            ui::setLocked(control, lock);
        else if (qobject_cast<QCheckBox *>(control))
            control->setEnabled(!lock);
    }
}

QString fitToWidth(const QVariant &value, int width)
{
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    return width > text.size() ? text.leftJustified(width) : text.left(width);
}

bool isControlArray(const QWidget *control)
{
    Q_UNUSED(control);
    return false;
}

void showApiError(const QString &routine, std::optional<int> errorNumber)
{
    const int number = errorNumber.value_or(errno);
    const QString description = QString::fromStdString(std::system_category().message(number)).trimmed();
    const QString head = QStringLiteral("WinAPI (") + routine + QStringLiteral("): ");
    if (description.isEmpty() || description.startsWith(QLatin1String("Unknown error")))
        ui::message(head + QString::number(number) +
                        QStringLiteral(" - No description exists for this error number."),
                    ui::Icon::None);
    else
        ui::message(head + description, ui::Icon::None);
}

bool passOrTell(const GateAnswer &answer)
{
    if (!answer.allowed)
        ui::information(answer.message);
    return answer.allowed;
}

} // namespace Main
