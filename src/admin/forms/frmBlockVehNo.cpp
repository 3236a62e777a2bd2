/*
 * Blocks a single vehicle number or a range within one series, and lists the blocks already made.
 * A chosen series proposes its letters; series, letters and number together form each registration
 * number. The number validators turn down numbers that are registered or already blocked, and
 * blockClicked() runs them again on what the boxes show before it asks, writes and logs. The two
 * radio buttons decide whether the second number box counts: numbersShown() reads them to build
 * the range, while seriesMode() only adapts the screen.
 */
#include "admin/forms/frmBlockVehNo.h"

#include "admin/clsMaster.h"
#include "admin/forms/AdminLists.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ui::named;

// Look-ups of a range go in slices, so that no IN list passes the servers' limits.
constexpr qsizetype kSlice = 500;

QString fourDigits(qint64 number)
{
    return rt::zeroPad(number, 4);
}

} // namespace

frmBlockVehNo::frmBlockVehNo(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBlockVehNo"));
    setWindowTitle(QStringLiteral("Block Vehicle Number"));
    auto *layout = new QVBoxLayout(this);
    auto *title = admin::screenTitle(QStringLiteral("Block Vehicle Number"), this);
    layout->addWidget(title);

    auto *options = new QHBoxLayout;
    optBlockSeries = named(new QRadioButton(QStringLiteral("Block Series"), this), "optBlockSeries");
    optBlockVehNo = named(new QRadioButton(QStringLiteral("Block vehicle number"), this), "optBlockVehNo");
    options->addWidget(optBlockVehNo);
    options->addWidget(optBlockSeries);
    layout->addLayout(options);

    auto *grid = new QGridLayout;
    cboSeries = named(new QComboBox(this), "cboSeries");
    cboSeries->setToolTip(QStringLiteral("Choose the series"));
    txtAlpha1 = named(new QLineEdit(this), "txtAlpha1");
    txtAlpha2 = named(new QLineEdit(this), "txtAlpha2");
    txtAlpha1->setMaxLength(1);
    txtAlpha2->setMaxLength(1);
    lblNo = named(new QLabel(QStringLiteral("From Number"), this), "lblNo");
    txtNumber = named(new QLineEdit(this), "txtNumber");
    txtNumber->setMaxLength(4);
    lblToNo = named(new QLabel(QStringLiteral("To Number:"), this), "lblToNo");
    txtToNo = named(new QLineEdit(this), "txtToNo");
    txtToNo->setMaxLength(4);
    // Each box's caption names it, also when it refuses what is typed; the
    // two letter boxes stand under one caption.
    txtAlpha1->setAccessibleName(QStringLiteral("First Letter of the Alphabet"));
    txtAlpha2->setAccessibleName(QStringLiteral("Second Letter of the Alphabet"));
    lblNo->setBuddy(txtNumber);
    lblToNo->setBuddy(txtToNo);
    grid->addWidget(new QLabel(QStringLiteral("Series:"), this), 0, 0);
    grid->addWidget(cboSeries, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Alphabet:"), this), 0, 2);
    grid->addWidget(txtAlpha1, 0, 3);
    grid->addWidget(txtAlpha2, 0, 4);
    grid->addWidget(lblNo, 1, 0);
    grid->addWidget(txtNumber, 1, 1);
    grid->addWidget(lblToNo, 1, 2);
    grid->addWidget(txtToNo, 1, 3, 1, 2);
    layout->addLayout(grid);

    lstBlockList = named(new QTreeWidget(this), "lstBlockList");
    lstBlockList->setRootIsDecorated(false);
    lstBlockList->setHeaderLabels({QStringLiteral("S.No"), QStringLiteral("Regn No"),
                                   QStringLiteral("Blocked By"), QStringLiteral("Block Date")});
    layout->addWidget(lstBlockList, 1);

    auto *buttons = new QHBoxLayout;
    cmdBlock = named(new QPushButton(QStringLiteral("&Block"), this), "cmdBlock");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdBlock);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    // Each call places its second widget after its first, so the pairs have to run from start to
    // end. The series option comes first here, although the layout shows it second.
    setTabOrder(optBlockSeries, optBlockVehNo);
    setTabOrder(optBlockVehNo, cboSeries);
    setTabOrder(cboSeries, txtAlpha1);
    setTabOrder(txtAlpha1, txtAlpha2);
    setTabOrder(txtAlpha2, txtNumber);
    setTabOrder(txtNumber, txtToNo);
    setTabOrder(txtToNo, cmdBlock);
    setTabOrder(cmdBlock, cmdExit);

    for (QLineEdit *letter : {txtAlpha1, txtAlpha2})
        setKeyFilter(letter, [](int &key) { Main::keyAlpha(key); });
    setKeyFilter(txtNumber, [](int &key) { Main::keyNumeric(key, false); });
    connect(optBlockVehNo, &QRadioButton::clicked, this, [this] { seriesMode(false); });
    connect(optBlockSeries, &QRadioButton::clicked, this, [this] { seriesMode(true); });
    // A series chosen gives the letter boxes its letters; the series left as
    // it was keeps the letters typed over them (another series asks before
    // typed values are lost).
    m_seriesKeys = addKeyGroup(
        {cboSeries}, [this] { return cboSeries->currentIndex() < 0 ? QString() : cboSeries->currentText(); },
        cboSeries);
    // Without a chosen series the handler stops before proposeLetters(), so the letter boxes keep
    // what they hold.
    setValidateHandler(cboSeries, keyLookUp(m_seriesKeys, [this] {
                           if (!seriesValidate())
                               return false;
                           proposeLetters();
                           return true;
                       }));
    // The mode chosen is no typed work a look-up would lose.
    for (QWidget *mode : {optBlockSeries, optBlockVehNo})
        setKeyBox(mode);
    setValidateHandler(txtNumber, [this] { return numberValidate(); });
    setValidateHandler(txtToNo, [this] { return toNumberValidate(); });
    onClick(cmdBlock, [this] { blockClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    clsRegistration reg;
    db::Recordset rs;
    Main::fillSeries(rs, cboSeries, reg);
    cboSeries->setCurrentIndex(-1);
    optBlockSeries->setChecked(true);
    // setChecked() does not emit clicked, the signal the mode handlers listen to, so the mode is
    // applied by hand here.
    seriesMode(true);
    makeList();
    optBlockSeries->setFocus();
}

void frmBlockVehNo::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

void frmBlockVehNo::seriesMode(bool series)
{
    // Only the display changes. Text left in the hidden box is not read for a single number,
    // because numbersShown() goes by the radio button and returns before it reaches txtToNo.
    lblToNo->setVisible(series);
    txtToNo->setVisible(series);
    lblNo->setText(series ? QStringLiteral("From Number") : QStringLiteral("Number"));
}

bool frmBlockVehNo::seriesValidate()
{
    if (cboSeries->currentIndex() < 0) {
        ui::exclamation(QStringLiteral("Choose a series"));
        return false;
    }
    return true;
}

void frmBlockVehNo::proposeLetters()
{
    // Cleared first, so that a series without details, or with fewer than two letters, does not
    // keep the previous series' letters. ALPHA "AB" fills both boxes, "A" only the first.
    txtAlpha1->clear();
    txtAlpha2->clear();
    const db::Recordset rs = clsRegistration().getSeriesDetails(cboSeries->currentText());
    if (!rs.isOpen() || rs.eof())
        return;
    const QString letters = rs.text(QStringLiteral("ALPHA")).trimmed();
    if (!letters.isEmpty())
        txtAlpha1->setText(letters.left(1));
    if (letters.size() > 1)
        txtAlpha2->setText(letters.mid(1, 1));
}

QString frmBlockVehNo::prefix() const
{
    // Takes the boxes as they stand. Both letter places are sure to be filled only after
    // numberValidate() has turned an empty letter into a space: series "MH12" without letters then
    // gives "MH12" plus two spaces, which keeps the number at the same position.
    return cboSeries->currentText() + txtAlpha1->text() + txtAlpha2->text();
}

// One number in single mode. In series mode both ends are included, so 7 to 10 gives four numbers,
// ending in 0007, 0008, 0009 and 0010. An end below the start gives an empty list, which
// toNumberValidate() rules out before blockClicked() uses first() and last().
QStringList frmBlockVehNo::numbersShown() const
{
    const qint64 from = qint64(rt::val(txtNumber->text()));
    if (!optBlockSeries->isChecked())
        return {prefix() + fourDigits(from)};
    const qint64 to = qint64(rt::val(txtToNo->text()));
    QStringList numbers;
    for (qint64 number = from; number <= to; ++number)
        numbers.append(prefix() + fourDigits(number));
    return numbers;
}

// Asks two things in order: whether a number is registered, then whether it is blocked. The first
// refusal shows its message and ends the check. With range false the list must hold a number,
// since first() is read from it.
bool frmBlockVehNo::numbersFree(const QStringList &numbers, bool range) const
{
    clsRegistration reg;
    if (!range) {
        if (!reg.getAllOwnerDetails(numbers.first(), QString(), false).eof()) {
            ui::information(QStringLiteral("This vehicle number is already registered."));
            return false;
        }
    } else {
        QStringList registered;
        // 1200 numbers go as slices of 500, 500 and 200, as mid() stops at the end of the list.
        // All slices are read before the message is shown, so it names every registered number
        // found.
        for (qsizetype at = 0; at < numbers.size(); at += kSlice)
            for (db::Recordset rs = reg.getOwnerMoreThanOne(numbers.mid(at, kSlice));
                 rs.isOpen() && !rs.eof(); rs.moveNext())
                registered.append(rs.text(QStringLiteral("REGN_NO")));
        if (!registered.isEmpty()) {
            ui::information(QStringLiteral("Vehicle Number(s) ") + registered.join(QStringLiteral(", ")) +
                            QStringLiteral(" is already registered."));
            return false;
        }
    }
    // Here the first slice with a block ends the search, and the message gives the user and date
    // of its first row only.
    for (qsizetype at = 0; at < numbers.size(); at += kSlice) {
        const db::Recordset rs = reg.getBlockVehDetl(numbers.mid(at, kSlice), range);
        if (rs.isOpen() && !rs.eof()) {
            ui::information(QStringLiteral("This number has been blocked by ") +
                            rs.text(QStringLiteral("BLOCKED_BY")) + QStringLiteral(" on ") +
                            rt::formatDate(rs.field(QStringLiteral("BLOCK_DT")).toDate()));
            return false;
        }
    }
    return true;
}

bool frmBlockVehNo::numberValidate()
{
    if (rt::val(txtNumber->text()) == 0) {
        ui::exclamation(QStringLiteral("Number cannot be blank or zero."));
        return false;
    }
    txtNumber->setText(fourDigits(qint64(rt::val(txtNumber->text()))));
    // Has to come before prefix() is used: the space holds the place of a missing letter in the
    // number that is checked, and later in the one that is written.
    for (QLineEdit *letter : {txtAlpha1, txtAlpha2})
        if (letter->text().isEmpty())
            letter->setText(QStringLiteral(" "));
    // Only this one number is checked, in series mode too; the rest of a range is left to
    // toNumberValidate().
    return numbersFree({prefix() + txtNumber->text()}, false);
}

bool frmBlockVehNo::toNumberValidate()
{
    if (rt::val(txtToNo->text()) == 0) {
        ui::exclamation(QStringLiteral("Upto Number cannot be blank or zero."));
        return false;
    }
    txtNumber->setText(fourDigits(qint64(rt::val(txtNumber->text()))));
    txtToNo->setText(fourDigits(qint64(rt::val(txtToNo->text()))));
    // Equal ends pass and make a range of one number; 0100 to 0050 is refused.
    if (rt::val(txtToNo->text()) < rt::val(txtNumber->text())) {
        ui::exclamation(QStringLiteral("Upto Number cannot be below the From Number."));
        return false;
    }
    return numbersFree(numbersShown(), true);
}

void frmBlockVehNo::blockClicked()
{
    // A missing To Number is not tested here; toNumberValidate() turns it down for a range.
    if (cboSeries->currentIndex() < 0 || txtNumber->text().isEmpty()) {
        ui::information(QStringLiteral("Some of the required fields are missing"));
        return;
    }
    // What is written is what the boxes show now, checked again now: never a
    // number or range kept from an earlier check.
    const bool series = optBlockSeries->isChecked();
    // numberValidate() runs first because it fills empty letter boxes, which the range check needs
    // for its numbers. The second check is skipped for a single number, where txtToNo is hidden.
    // Each check shows its own message.
    if (!numberValidate() || (series && !toNumberValidate()))
        return;
    const QStringList numbers = numbersShown();
    // Counts the numbers after the first: 0007 to 0010 is four numbers and a count of 3. A single
    // number and a range with equal ends both give 0, and the question then names just that
    // number.
    const int count = series ? int(numbers.size()) - 1 : 0;
    // Nothing on this screen takes a block back: the user sees what is to
    // be blocked and agrees first.
    const QString what = count > 0 ? numbers.first() + QStringLiteral(" to ") + numbers.last() +
                                         QStringLiteral(" (") + QString::number(numbers.size()) +
                                         QStringLiteral(" numbers)")
                                   : numbers.first();
    // A right withdrawn is said before the question; the numbers typed stay.
    if (!admin::userMayUse(QStringLiteral("mnuBlockVehNo"))) {
        ui::information(QStringLiteral("Following error occured:\n") + admin::notAllowedText());
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Block vehicle number ") + what + QLatin1Char('?'), false))
        return;
    const QString status =
        clsRegistration().updateBlockVeh(numbers.first(), gstrUserId, Main::getServerDate(), count, numbers);
    const QString event =
        series ? QStringLiteral("Block veh no - Series -") + status
               : QStringLiteral("Block veh no one = ") + numbers.first() + QLatin1Char(' ') + status;
    // Logged before the status is tested, so a failed attempt leaves an entry as well.
    Main::writeLog(event, QString(), gstrUserId, QString::number(count));
    if (status != QLatin1String("success")) {
        // Nothing was blocked: the numbers stay on the screen to be tried again.
        ui::information(QStringLiteral("Following error occured:\n") + status);
        return;
    }
    ui::information(QStringLiteral("Vehicle No blocked.\r\n") + what);
    Main::clearControls(this);
    // The series was emptied by code, so the key group is told that it no longer holds a key.
    keyCleared(m_seriesKeys);
    makeList();
    cboSeries->setFocus();
}

void frmBlockVehNo::makeList()
{
    const db::Recordset rs = clsRegistration().getBlockVehDetl({}, false);
    // Without rows the method returns before clear(), so the list stays as it was.
    if (!rs.isOpen() || rs.eof())
        return;
    lstBlockList->clear();
    int row = 0;
    for (db::Recordset r = rs; !r.eof(); r.moveNext())
        new QTreeWidgetItem(lstBlockList,
                            {QString::number(++row) + QLatin1Char('.'), r.text(QStringLiteral("REGN_NO")),
                             r.text(QStringLiteral("BLOCKED_BY")),
                             rt::formatDate(r.field(QStringLiteral("BLOCK_DT")).toDate())});
}
