/*
 * Lists the receipt books, shortens, expires, restores or deletes a listed one, and issues a new
 * one, with reads and writes of books going through m_registration. The options lead through
 * viewChosen either to chooseView, which reads the list again, or to chooseAddNew, which opens the
 * boxes for a new book. A click on a row goes to rowClicked, which notes in m_shownBook,
 * m_shownBookName and m_newEnd which book the new end box belongs to. The chosen row's texts are
 * both display and key: they are what updateBook receives. Button captions carry meaning too,
 * since updateClicked and deleteClicked pick their action by them.
 */
#include "admin/forms/frmReceiptMaster.h"

#include "admin/clsMaster.h"
#include "admin/forms/AdminLists.h"
#include "common/Main.h"
#include "common/UserId.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "users/forms/UserLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ui::named;

// These are column positions, counted from 0. The header labels in the constructor and the texts
// in fillBookList have to keep the same order.
enum BookColumn { kSerial, kBook, kStart, kCurrent, kEnd, kHolder, kExpired };

// This stands in the current number column once the number has passed the end. newEndValidate
// compares with it, and rowClicked relies on its not reading as a number.
const QString kUsedAll = QStringLiteral("Used All");
// saveClicked stores this as the holder of a book shared by all cashiers, and fillBookList
// recognises such a book by the same text.
const QString kAllUsers = QStringLiteral("-All-");
const QString kMenuItem = QStringLiteral("mnuManRcpt");

// The start goes through the same whole number form as the current number, because rowClicked
// compares the two columns as text.
QString number(const db::Recordset &rs, const QString &field)
{
    return QString::number(rs.field(field).toLongLong());
}

// A listed book, by the columns that tell it from the others, and its name.
QString bookKey(const QTreeWidgetItem *row)
{
    // The line break keeps neighbouring columns apart: 1 and 23 joined without it would read the
    // same as 12 and 3. The serial and current numbers are left out, as they do not identify a
    // book.
    return QStringList{row->text(kBook), row->text(kStart), row->text(kEnd), row->text(kHolder)}.join(
        QLatin1Char('\n'));
}

QString bookName(const QTreeWidgetItem *row)
{
    // One arg call with three values fills the places in a single pass, so a percent sign within a
    // value is not taken for a place. Book A from 1 to 100 gives "book A (1 to 100)".
    return QStringLiteral("book %1 (%2 to %3)")
        .arg(row->text(kBook).trimmed(), row->text(kStart), row->text(kEnd));
}

} // namespace

// Builds the controls first, then joins the handlers, then reads the users, and chooses the view
// last, because chooseView works on nearly all of these controls and queries the books.
frmReceiptMaster::frmReceiptMaster(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReceiptMaster"));
    setWindowTitle(QStringLiteral("Receipt Master"));
    auto *layout = new QVBoxLayout(this);
    auto *title = admin::screenTitle(QStringLiteral("Receipt Number Master"), this);
    layout->addWidget(title);

    auto *options = new QHBoxLayout;
    optRunning = named(new QRadioButton(QStringLiteral("Running Books"), this), "optRunning");
    optExpire = named(new QRadioButton(QStringLiteral("Expired/Used Books"), this), "optExpire");
    optAddNew = named(new QRadioButton(QStringLiteral("Issue New Book"), this), "optAddNew");
    options->addWidget(optRunning);
    options->addWidget(optExpire);
    options->addWidget(optAddNew);
    layout->addLayout(options);

    fmView = named(new QGroupBox(QStringLiteral("Running Books"), this), "fmView");
    auto *view = new QVBoxLayout(fmView);
    lstBooks = named(new QTreeWidget(fmView), "lstBooks");
    lstBooks->setRootIsDecorated(false);
    lstBooks->setHeaderLabels({QStringLiteral("Sl No"), QStringLiteral("Book"), QStringLiteral("Start At"),
                               QStringLiteral("Current No."), QStringLiteral("End At"),
                               QStringLiteral("Issued to"), QStringLiteral("Expired")});
    view->addWidget(lstBooks, 1);
    auto *row = new QHBoxLayout;
    lblSelected = named(new QLabel(fmView), "lblSelected");
    lblNewEnd = named(new QLabel(QStringLiteral("New End No:"), fmView), "lblNewEnd");
    txtNewEnd = named(new QLineEdit(fmView), "txtNewEnd");
    // Eleven digits go beyond 32 bits, which is why the list works with qint64. The checks use
    // double, which still holds 99999999999 exactly.
    txtNewEnd->setMaxLength(11);
    txtNewEnd->setToolTip(QStringLiteral("Enter the ending number"));
    lblNewEnd->setBuddy(txtNewEnd);
    row->addWidget(lblSelected);
    row->addStretch();
    row->addWidget(lblNewEnd);
    row->addWidget(txtNewEnd);
    view->addLayout(row);
    layout->addWidget(fmView, 1);

    fmNew = named(new QGroupBox(QStringLiteral("Issue New Book"), this), "fmNew");
    auto *grid = new QGridLayout(fmNew);
    txtBookNo = named(new QLineEdit(fmNew), "txtBookNo");
    txtBookNo->setMaxLength(2);
    txtBookNo->setToolTip(QStringLiteral("Enter the book number."));
    ui::setTag(txtBookNo, QStringLiteral("Book Number.;X;N"));
    txtStartNo = named(new QLineEdit(fmNew), "txtStartNo");
    txtStartNo->setMaxLength(11);
    txtStartNo->setToolTip(QStringLiteral("Enter the starting number."));
    txtCurrNo = named(new QLineEdit(fmNew), "txtCurrNo");
    txtCurrNo->setMaxLength(11);
    txtCurrNo->setToolTip(QStringLiteral("Enter the current number."));
    // Nobody types here: startValidate copies the starting number into this box, as a new book
    // begins at its first receipt.
    txtCurrNo->setEnabled(false);
    txtEndNo = named(new QLineEdit(fmNew), "txtEndNo");
    txtEndNo->setMaxLength(11);
    txtEndNo->setToolTip(QStringLiteral("Enter the ending number"));
    chkSame = named(new QCheckBox(QStringLiteral("Use the same book for all cashiers."), fmNew), "chkSame");
    chkSame->setEnabled(false);
    cboCashier = named(new QComboBox(fmNew), "cboCashier");
    cboCashier->setToolTip(QStringLiteral("Choose the user to whom this book has been assigned."));
    cboCashier->setEnabled(false);
    Main::addCaptioned(grid, QStringLiteral("Book No.:"), txtBookNo, 0, 0);
    Main::addCaptioned(grid, QStringLiteral("Start At:"), txtStartNo, 1, 0);
    Main::addCaptioned(grid, QStringLiteral("Current No.:"), txtCurrNo, 2, 0);
    Main::addCaptioned(grid, QStringLiteral("End No.:"), txtEndNo, 3, 0);
    grid->addWidget(chkSame, 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("User / Cashier:"), fmNew), 5, 0);
    grid->addWidget(cboCashier, 5, 1);
    layout->addWidget(fmNew, 1);

    auto *buttons = new QHBoxLayout;
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdUpdate = named(new QPushButton(QStringLiteral("&Update"), this), "cmdUpdate");
    cmdDel = named(new QPushButton(QStringLiteral("&Delete"), this), "cmdDel");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    for (QPushButton *button : {cmdSave, cmdUpdate, cmdDel})
        button->setToolTip(QStringLiteral("Save the transaction"));
    cmdExit->setToolTip(QStringLiteral("Exit this form."));
    cmdUpdate->setEnabled(false);
    cmdDel->setEnabled(false);
    // Exit must work while a box is unfinished. startValidate, for one, refuses an empty box and
    // would otherwise hold the user on the screen.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    for (QPushButton *button : {cmdSave, cmdUpdate, cmdDel, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    lblSelected->hide();
    lblNewEnd->hide();
    txtNewEnd->hide();
    // Both groups start hidden and the view chosen below shows the right one. saveClicked also
    // reads from the hidden state of fmNew whether a new book is being entered.
    fmNew->hide();
    fmView->hide();

    setKeyFilter(txtBookNo, [](int &key) { Main::keyAlpha(key); });
    // Receipt numbers are whole, so the filter is told not to take a decimal point.
    for (QLineEdit *box : {txtStartNo, txtEndNo, txtCurrNo, txtNewEnd})
        setKeyFilter(box, [](int &key) { Main::keyNumeric(key, false); });
    // A check that returns false refuses the move out of its box, after telling the user why.
    setValidateHandler(txtStartNo, [this] { return startValidate(); });
    setValidateHandler(txtEndNo, [this] { return endValidate(); });
    setValidateHandler(txtNewEnd, [this] { return newEndValidate(); });
    setValidateHandler(cboCashier, [this] { return Main::chkChosen(cboCashier); });
    // A book for all cashiers has no single holder, so the choice of one is closed while the box
    // is ticked.
    connect(chkSame, &QCheckBox::toggled, this, [this](bool on) { cboCashier->setEnabled(!on); });
    // The options name the view the screen shows: choosing one is no typed work.
    m_newEnd = ui::ShownValues{txtNewEnd};
    for (QRadioButton *option : {optRunning, optExpire, optAddNew}) {
        setKeyBox(option);
        // The option is captured by value because the handler runs long after the loop variable is
        // gone.
        on(option, &QRadioButton::clicked, [this, option] { viewChosen(option); });
    }
    on(lstBooks, &QTreeWidget::itemClicked, [this] { rowClicked(); });
    onClick(cmdSave, [this] { saveClicked(); });
    onClick(cmdUpdate, [this] { updateClicked(); });
    onClick(cmdDel, [this] { deleteClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    db::Recordset rs;
    Main::fillUsers(rs, cboCashier, m_users);
    // Nobody is chosen to begin with, so that a book goes to a cashier by a deliberate choice,
    // which saveClicked asks for.
    cboCashier->setCurrentIndex(-1);
    if (cboCashier->count() > 0)
        cboCashier->setEnabled(true);
    // Checking an option by code does not emit clicked, so viewChosen does not run here. The
    // remembered view and the list are therefore set by hand.
    optRunning->setChecked(true);
    m_view = optRunning;
    chooseView();
}

void frmReceiptMaster::keyPress(int &keyAscii)
{
    // The key is passed by reference: Enter is turned into Tab first, and validateKey then works
    // on the result.
    keyAscii = Main::enterToTab(keyAscii);
    Main::validateKey(keyAscii);
}

// Rebuilds the rows, the serial numbers and m_allCashiers from a fresh query. A recordset that did
// not open leaves an empty list with the flag down.
void frmReceiptMaster::fillBookList(bool blnExpired)
{
    lstBooks->clear();
    m_serial = 1;
    m_allCashiers = false;
    for (db::Recordset rs = m_registration.getBookNo(blnExpired); rs.isOpen() && !rs.eof(); rs.moveNext()) {
        const qint64 current = rs.field(QStringLiteral("CURRENT_NO")).toLongLong();
        const qint64 last = rs.field(QStringLiteral("U_NO")).toLongLong();
        const QString expired = rs.text(QStringLiteral("EXPIRED")).trimmed();
        // The holder as stored: a book is issued to that very id.
        const QString holder = rs.text(QStringLiteral("USER_ID"));
        // The texts follow BookColumn. A current number equal to the end is still to be used: with
        // end 100, current 100 is listed as 100 and current 101 as "Used All". A blank expiry mark
        // is listed as N.
        auto *item = new QTreeWidgetItem(
            lstBooks, {QString::number(m_serial), rs.text(QStringLiteral("PREFIX")),
                       number(rs, QStringLiteral("NUMBER_NO")),
                       current <= last ? QString::number(current) : kUsedAll, QString::number(last),
                       UserId::shown(holder), expired.isEmpty() ? QStringLiteral("N") : expired});
        // The visible text is only a shown form of the id. The stored one travels with the row,
        // untrimmed, so that selectedHolder can hand updateBook exactly what the book was issued
        // to.
        item->setData(kHolder, Qt::UserRole, holder);
        item->setToolTip(kBook, QStringLiteral("Book Series"));
        item->setToolTip(kStart, QStringLiteral("Start at"));
        item->setToolTip(kCurrent, QStringLiteral("Current Running Number"));
        item->setToolTip(kEnd, QStringLiteral("Max Number"));
        item->setToolTip(kHolder, QStringLiteral("Issued To"));
        item->setToolTip(kExpired, QStringLiteral("Expired or not"));
        // One unexpired shared book is enough to raise the flag, which later makes chooseAddNew
        // refuse a new book.
        if (expired.isEmpty() && holder == kAllUsers)
            m_allCashiers = true;
        ++m_serial;
    }
}

void frmReceiptMaster::viewChosen(QRadioButton *option)
{
    // Another view empties the new end typed for the book shown only when
    // the user agrees; No keeps it and the view it was typed in. (The new
    // book's boxes keep what was typed in them while another view shows.)
    if (!mayChooseMode(m_view, option, m_shownBookName, &m_newEnd))
        return;
    // The two list views need no branch of their own here: chooseView tells them apart by the
    // checked option.
    if (option == optAddNew)
        chooseAddNew();
    else
        chooseView();
}

// Reads the list for the checked option and leaves no book chosen. afterChange calls it too, so
// that a stored change shows up in the rows.
void frmReceiptMaster::chooseView()
{
    cmdSave->setEnabled(false);
    fmView->show();
    fmNew->hide();
    if (optRunning->isChecked()) {
        fmView->setTitle(QStringLiteral("Running Books"));
        // The caption is more than a label: updateClicked compares it, ampersand included, to
        // decide between shortening and restoring.
        cmdUpdate->setText(QStringLiteral("&Update"));
        fillBookList(false);
    } else if (optExpire->isChecked()) {
        cmdUpdate->setText(QStringLiteral("&Restore"));
        fmView->setTitle(QStringLiteral("Expired/Used Books"));
        fillBookList(true);
    }
    lblSelected->hide();
    lblNewEnd->hide();
    txtNewEnd->hide();
    txtNewEnd->clear();
    m_shownBook.clear();
    // Taken after the box has been emptied, so that the empty box counts as the shown state and
    // not as typed work to ask about.
    m_newEnd.take();
    cmdDel->setEnabled(false);
    // Any row is enough to open the button here. updateClicked itself does nothing until a row is
    // chosen.
    cmdUpdate->setEnabled(lstBooks->topLevelItemCount() > 0);
}

void frmReceiptMaster::chooseAddNew()
{
    cmdSave->setEnabled(true);
    cmdDel->setEnabled(false);
    cmdUpdate->setEnabled(false);
    lblSelected->hide();
    lblNewEnd->hide();
    txtNewEnd->hide();
    txtNewEnd->clear();
    m_shownBook.clear();
    m_newEnd.take();
    // The flag comes from the latest listing. On refusal the list stays in view and the boxes for
    // a new book stay closed.
    if (m_allCashiers) {
        ui::exclamation(QStringLiteral("All users have a single book !! Expire this first."));
        return;
    }
    fmView->hide();
    fmNew->show();
}

const QTreeWidgetItem *frmReceiptMaster::chosenRow() const
{
    // Only a row the administrator chose: the row the list merely holds as
    // current (the first, once it has the focus) names no book.
    const QList<QTreeWidgetItem *> rows = lstBooks->selectedItems();
    // The list keeps Qt's default single selection, so at most one row comes back.
    return rows.isEmpty() ? nullptr : rows.first();
}

QString frmReceiptMaster::selected(int column) const
{
    const QTreeWidgetItem *item = chosenRow();
    return item ? item->text(column) : QString();
}

QString frmReceiptMaster::selectedHolder() const
{
    const QTreeWidgetItem *item = chosenRow();
    return item ? item->data(kHolder, Qt::UserRole).toString() : QString();
}

// Moves the new end box and the buttons over to the row just clicked, unless that row is already
// the one shown or the user wants to keep a typed end.
void frmReceiptMaster::rowClicked()
{
    // The book whose new end the box holds, clicked again, keeps it; another
    // book replaces a new end typed for it only once the administrator
    // agrees (No makes that book's row the chosen one again).
    const QTreeWidgetItem *row = chosenRow();
    if (row && !m_shownBook.isEmpty() && bookKey(row) == m_shownBook)
        return;
    if (!m_newEnd.mayReplace(m_shownBookName, row ? bookName(row) : QStringLiteral("no book"))) {
        const QSignalBlocker quiet(lstBooks);
        // By the time the click arrives the list has already selected the new row, so a refusal
        // has to move the selection back. The earlier book is found again by its key.
        lstBooks->clearSelection();
        for (int i = 0; i < lstBooks->topLevelItemCount(); ++i)
            if (bookKey(lstBooks->topLevelItem(i)) == m_shownBook)
                lstBooks->setCurrentItem(lstBooks->topLevelItem(i));
        return;
    }
    // The old book is let go before the new row is looked at, so leaving early below shows no book
    // at all.
    m_shownBook.clear();
    lblSelected->hide();
    lblNewEnd->hide();
    txtNewEnd->hide();
    txtNewEnd->clear();
    if (lstBooks->topLevelItemCount() == 0 || !chosenRow())
        return;
    if (optRunning->isChecked()) {
        lblSelected->setText(QStringLiteral("Selected Serial No: ") + selected(kSerial));
        lblSelected->show();
        lblNewEnd->show();
        txtNewEnd->show();
        // The box opens with the present end, a value newEndValidate accepts as it stands.
        txtNewEnd->setText(selected(kEnd));
        m_shownBook = bookKey(row);
        m_shownBookName = bookName(row);
        // A current number still at the start means no receipt was used, so the book can be
        // deleted outright. Start 1 with current 1 offers Delete, start 1 with current 5 offers
        // Expire.
        cmdDel->setText(selected(kCurrent) == selected(kStart) ? QStringLiteral("&Delete")
                                                               : QStringLiteral("&Expire"));
        cmdDel->setEnabled(true);
    } else {
        // Restoring needs a book marked Y that still has numbers left. "Used All" does not
        // convert, so a used-up book keeps the button closed.
        bool hasNumber = false;
        selected(kCurrent).toLongLong(&hasNumber);
        cmdUpdate->setEnabled(selected(kExpired) == QLatin1String("Y") && hasNumber);
    }
    // Taken after the present end has been put in the box, so only what is typed over it counts as
    // a change.
    m_newEnd.take();
}

bool frmReceiptMaster::startValidate()
{
    if (txtStartNo->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Enter the first number of the series."));
        return false;
    }
    if (rt::val(txtStartNo->text()) == 0) {
        ui::information(QStringLiteral("Enter the correct first number of the series."));
        return false;
    }
    // An end that the new start has overtaken is emptied, not refused: with end 50, a start of 101
    // clears the end and leaves it to be typed again.
    if (rt::val(txtEndNo->text()) < rt::val(txtStartNo->text()))
        txtEndNo->clear();
    txtCurrNo->setText(txtStartNo->text());
    return true;
}

bool frmReceiptMaster::endValidate()
{
    if (txtEndNo->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Enter the Last Number of the series."));
        return false;
    }
    // Equal numbers pass, so a book from 5 to 5 holds a single receipt.
    if (rt::val(txtStartNo->text()) > rt::val(txtEndNo->text())) {
        ui::information(QStringLiteral("End number cannot be less than the starting number of the series."));
        return false;
    }
    return true;
}

// Accepts an end from the last used number up to the present end, so a book can be shortened but
// not lengthened or cut below receipts already used.
bool frmReceiptMaster::newEndValidate()
{
    const double start = rt::val(selected(kStart));
    // A used-up book has no current number in the list, so it is taken as one past the end. With
    // end 100 that is 101, and 100 is then the only end that passes.
    const double current =
        selected(kCurrent) == kUsedAll ? rt::val(selected(kEnd)) + 1 : rt::val(selected(kCurrent));
    const double last = rt::val(selected(kEnd));
    const double newEnd = rt::val(txtNewEnd->text());
    // With start 1, current 41 and end 100, the values 40 to 100 pass, and 40 closes the book
    // right after its last used receipt. The comparison with the start keeps an unused book from
    // ending before it begins.
    if (newEnd > 0 && newEnd >= start && newEnd >= current - 1 && newEnd <= last)
        return true;
    // The lowest end accepted: start 1 with current 1 gives 1, and start 1 with current 41 gives
    // 40. The cast to qint64 keeps a large number from being written with an exponent.
    const double low = current == start ? current : current - 1;
    ui::information(QStringLiteral("New receipt no should be greater than ") + QString::number(qint64(low)) +
                    QStringLiteral(" and less than ") + QString::number(qint64(last)));
    return false;
}

// Asked just before each write, after the input checks, and it tells the user itself, so callers
// simply return on false.
bool frmReceiptMaster::maySave() const
{
    if (admin::userMayUse(kMenuItem))
        return true;
    ui::information(admin::notAllowedText());
    return false;
}

void frmReceiptMaster::saveClicked()
{
    // chooseAddNew enables Save before it may refuse, so the button can be pressed while the boxes
    // for a new book are hidden.
    if (fmNew->isHidden())
        return;
    bool ok = true;
    for (const QLineEdit *box : {txtCurrNo, txtStartNo, txtEndNo}) {
        bool isNumber = false;
        // An empty text does not convert either, so this one test covers missing as well as
        // malformed numbers.
        box->text().trimmed().toDouble(&isNumber);
        ok = ok && isNumber;
    }
    if (!ok) {
        ui::information(QStringLiteral("Some of the required fields are missing."));
        return;
    }
    const double start = rt::val(txtStartNo->text());
    const double current = rt::val(txtCurrNo->text());
    const double last = rt::val(txtEndNo->text());
    if (last < current) {
        ui::information(QStringLiteral("Current number cannot be more than end number."));
        return;
    }
    // This answers before the user is asked anything further. The write can still report the same
    // clash, which is handled below.
    if (m_registration.getDuplicateBookNo(txtBookNo->text().trimmed(), start, last)) {
        ui::information(clsRegistrationFees::seriesAllotedText());
        return;
    }
    QString holder;
    if (chkSame->isChecked()) {
        if (!ui::askYesNo(
                QStringLiteral("You have chosen to activate a single book for all cashiers.This action "
                               "will deactivate all present books.Continue ??")))
            return;
        holder = kAllUsers;
    } else {
        if (!Main::chkChosen(cboCashier))
            return;
        holder = Main::chosenUser(cboCashier);
    }
    if (!maySave())
        return;
    const QString result =
        m_registration.updateReceiptMaster({}, {}, txtBookNo->text(), start, holder, last, false, current);
    // The outcome comes back as text. The boxes are emptied only on success, so after a refusal
    // the entries are still there to correct.
    if (result == QLatin1String("success")) {
        ui::information(QStringLiteral("Receipt Master updated."));
        Main::clearControls(this);
    } else if (result == clsRegistrationFees::seriesAllotedText()) {
        ui::information(result); // a book issued meanwhile at another workstation
    } else {
        ui::information(QStringLiteral("Following error occured:\n") + result);
    }
}

void frmReceiptMaster::updateClicked()
{
    // Without a chosen row there is no book to act on.
    if (!chosenRow())
        return;
    QString result;
    if (cmdUpdate->text() == QLatin1String("&Update")) {
        // Checked again, because the button must not depend on the box having been left and
        // checked before.
        if (!newEndValidate())
            return;
        if (!maySave())
            return;
        // The old start, old end and holder identify the book, and the new end goes last.
        // Shortening a book of 1 to 100 to 60 sends 100 as its end and 60 as the new one.
        result = m_registration.updateBook(QStringLiteral("UPDATE"), selected(kBook).trimmed(),
                                           rt::val(selected(kStart)), rt::val(selected(kEnd)),
                                           selectedHolder(), rt::val(txtNewEnd->text()));
    } else if (cmdUpdate->text() == QLatin1String("&Restore")) {
        if (!maySave())
            return;
        result = m_registration.updateBook(QStringLiteral("RESTORE"), selected(kBook).trimmed(),
                                           rt::val(selected(kStart)), rt::val(selected(kEnd)),
                                           selectedHolder(), 0);
    }
    afterChange(result);
}

void frmReceiptMaster::deleteClicked()
{
    if (!chosenRow())
        return;
    QString action;
    if (cmdDel->text() == QLatin1String("&Delete"))
        action = QStringLiteral("DELETE");
    else if (cmdDel->text() == QLatin1String("&Expire"))
        action = QStringLiteral("EXPIRE");
    // A caption that is neither of the two gives no action, and the method then ends before the
    // permission is asked.
    if (action.isEmpty() || !maySave())
        return;
    afterChange(m_registration.updateBook(action, selected(kBook).trimmed(), rt::val(selected(kStart)),
                                          rt::val(selected(kEnd)), selectedHolder(), 0));
}

void frmReceiptMaster::afterChange(const QString &result)
{
    // An empty result means that updateClicked matched no caption and called nothing, so there is
    // nothing to report.
    if (result.isEmpty())
        return;
    // A refusal leaves the list, the chosen row and the typed end as they were, so the user can
    // try again.
    if (result != QLatin1String("success")) {
        ui::information(QStringLiteral("Can't save due to ") + result);
        return;
    }
    m_newEnd.take(); // the new end is stored
    chooseView();
    (optRunning->isChecked() ? optRunning : optExpire)->setFocus();
}
