/*
 * Shows the current and the expired vehicle series in two lists and renews an expired one under
 * new letters. A click on an expired row fills the boxes and notes its category in m_category and
 * m_shownRow; the save checks the boxes, asks the user and passes that category with the letters
 * and the running number to m_master. A row has to be clicked before a save can succeed, because
 * the range boxes are disabled and get their values only from a row. Both lists are read again
 * after a save and after Clear.
 */
#include "admin/forms/frmVehSeries.h"
#include "admin/forms/AdminLists.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ui::named;

// The order is that of the header labels, the widths and the fields read in fill. The three must
// change together with it, as seriesClicked takes its values by these columns.
enum SeriesColumn { kSeriesSerial, kSeries, kAlpha, kCat, kRunning, kLow, kHigh };

QTreeWidget *seriesList(QWidget *parent, const char *name)
{
    auto *list = named(new QTreeWidget(parent), name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Sl. No."), QStringLiteral("Series"), QStringLiteral("Alpha"),
                           QStringLiteral("Cat"), QStringLiteral("Running No."), QStringLiteral("L_Range"),
                           QStringLiteral("U_Range")});
    // The widths of the columns, in twips on the old screens: 15 twips a pixel.
    const int widths[] = {500, 800, 800, 500, 1200, 1000, 1000};
    // Integer division to pixels: 500 gives 33 and 800 gives 53. The loop bound is the number of
    // columns and of widths.
    for (int i = 0; i < 7; ++i)
        list->header()->resizeSection(i, widths[i] / 15);
    // Every column reads whole, the last one too: the window has the room.
    ui::fitWidthToItems(list);
    return list;
}

// Replaces the rows of the list by those of the recordset. One that is not open leaves the list
// empty, with no message.
void fill(QTreeWidget *list, db::Recordset rs)
{
    list->clear();
    int place = 0;
    for (; rs.isOpen() && !rs.eof(); rs.moveNext()) {
        // The serial number is the row's place in this list, counted from 1, and not a stored
        // value.
        QStringList texts{QString::number(++place)};
        for (const char *field : {"SERI", "ALPHA", "CAT", "NUM", "L_RANGE", "U_RANGE"})
            texts << rs.text(QLatin1String(field)).trimmed();
        // Creating the item with the list as its parent adds it as a row, and the list then owns
        // it.
        new QTreeWidgetItem(list, texts);
    }
}

} // namespace

frmVehSeries::frmVehSeries(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmVehSeries"));
    setWindowTitle(QStringLiteral("Manage Vehicle Series"));
    auto *layout = new QVBoxLayout(this);
    auto *lblCap = named(admin::screenTitle(QStringLiteral("Manage Vehicle Series"), this, 8), "lblCap");
    lblCap->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblCap);

    auto *lists = new QHBoxLayout;
    auto *current = new QGroupBox(QStringLiteral("Current Series"), this);
    lstCurrentSeries = seriesList(current, "lstCurrentSeries");
    (new QVBoxLayout(current))->addWidget(lstCurrentSeries);
    auto *expired = new QGroupBox(QStringLiteral("Expired Series"), this);
    lstExpiredSeries = seriesList(expired, "lstExpiredSeries");
    (new QVBoxLayout(expired))->addWidget(lstExpiredSeries);
    lists->addWidget(current);
    lists->addWidget(expired);
    layout->addLayout(lists, 1);

    auto *add = new QGroupBox(QStringLiteral("Add Series"), this);
    auto *grid = new QGridLayout(add);
    txtSeries = named(new QLineEdit(add), "txtSeries");
    txtSeries->setMaxLength(4);
    txtAlpha = named(new QLineEdit(add), "txtAlpha");
    txtAlpha->setMaxLength(2);
    txtRunningNo = named(new QLineEdit(add), "txtRunningNo");
    txtRunningNo->setMaxLength(4);
    txtLrange = named(new QLineEdit(add), "txtLrange");
    txtLrange->setMaxLength(4);
    // The range cannot be typed. It is filled from the clicked series, so a blank range tells
    // saveClicked that none was chosen.
    txtLrange->setEnabled(false);
    txtUrange = named(new QLineEdit(add), "txtUrange");
    txtUrange->setMaxLength(4);
    txtUrange->setEnabled(false);
    int column = 0;
    for (auto [caption, box] : {std::pair{"Series:", txtSeries}, std::pair{"Alpha:", txtAlpha},
                                std::pair{"Running No.:", txtRunningNo}, std::pair{"L_Range:", txtLrange},
                                std::pair{"U_Range:", txtUrange}}) {
        Main::addCaptioned(grid, QLatin1String(caption), box, 0, column);
        // Each box takes two grid columns, one for the caption and one for the box.
        column += 2;
    }
    layout->addWidget(add);

    auto *buttons = new QHBoxLayout;
    cmdSaveRegFee = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSaveRegFee");
    btnClear = named(new QPushButton(QStringLiteral("&Clear"), this), "btnClear");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    ui::setCausesValidation(btnClear, false);
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    for (QPushButton *button : {cmdSaveRegFee, btnClear, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    // Series code and letters in capitals; an apostrophe has no place in either.
    for (QLineEdit *box : {txtSeries, txtAlpha})
        setKeyFilter(box, [](int &key) { Main::keyNoQuote(key); });
    setKeyFilter(txtRunningNo, [](int &key) { Main::keyNumeric(key, false); });
    // The current series are shown only: numbers are allotted from them. An
    // expired series clicked is taken into the boxes to be renewed.
    lstCurrentSeries->setSelectionMode(QAbstractItemView::NoSelection);
    on(lstExpiredSeries, &QTreeWidget::itemClicked, [this] { seriesClicked(); });
    onClick(cmdSaveRegFee, [this] { saveClicked(); });
    onClick(btnClear, [this] { clearClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, true, false);
    loadSeriesLists();
}

// Enter moves on to the next box like Tab; the key is passed on as enterToTab returns it.
void frmVehSeries::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

// The two lists are read together, since a renewal takes a series out of the expired ones.
void frmVehSeries::loadSeriesLists()
{
    fill(lstCurrentSeries, m_master.getSeries(false));
    fill(lstExpiredSeries, m_master.getSeries(true));
}

// Puts the highlight back on the row whose values the boxes hold, after the user chose to keep
// them. The row is found by its category. With m_shownRow empty, or its row no longer listed,
// nothing stays highlighted.
void frmVehSeries::selectShownRow()
{
    // Keeps the list's signals quiet until the method ends, so moving the highlight here is not
    // taken for an act of the user.
    const QSignalBlocker quiet(lstExpiredSeries);
    lstExpiredSeries->clearSelection();
    lstExpiredSeries->setCurrentItem(nullptr);
    for (int i = 0; i < lstExpiredSeries->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *row = lstExpiredSeries->topLevelItem(i);
            !m_shownRow.isEmpty() && row->text(kCat) == m_shownRow) {
            lstExpiredSeries->setCurrentItem(row);
            return;
        }
}

// Takes the clicked expired series into the boxes. By now the click has already made the new row
// current, which is why a No has to move the highlight back.
void frmVehSeries::seriesClicked()
{
    const QTreeWidgetItem *item = lstExpiredSeries->currentItem();
    if (!item) {
        ui::critical(QStringLiteral("No series is chosen."));
        return;
    }
    // The series whose values the boxes hold, clicked again, keeps what was
    // typed for it.
    if (item->text(kCat) == m_shownRow)
        return;
    // A series typed is replaced by the one clicked only once the user
    // agrees to lose it; No keeps it, and the row chosen before stays chosen.
    const QString shown = (txtSeries->text() + QLatin1Char(' ') + txtAlpha->text()).trimmed();
    // With both boxes blank there is no name to put into the question, so it speaks of "the new
    // series" instead.
    if (!mayLookUpInstead(
            shown.isEmpty() ? QStringLiteral("the new series") : QStringLiteral("series ") + shown,
            QStringLiteral("series ") + item->text(kSeries) + QLatin1Char(' ') + item->text(kAlpha))) {
        selectShownRow();
        return;
    }
    discardTypedEdits();
    txtSeries->setText(item->text(kSeries));
    txtAlpha->setText(item->text(kAlpha));
    // m_category is the series that saveClicked will renew. m_shownRow holds the same value but
    // answers another question, whether the boxes still show that row, and it is emptied on Clear
    // and after a save while m_category stays.
    m_category = item->text(kCat);
    m_shownRow = m_category;
    // A renewal starts the new letters at 1.
    txtRunningNo->setText(QStringLiteral("1"));
    txtLrange->setText(item->text(kLow));
    txtUrange->setText(item->text(kHigh));
}

void frmVehSeries::clearClicked()
{
    for (QLineEdit *box : {txtSeries, txtAlpha, txtRunningNo, txtLrange, txtUrange})
        box->clear();
    // Without this, a click on the same row after Clear would be taken for a repeat and leave the
    // boxes empty. m_category is not emptied here; the blank range boxes are what stops a save.
    m_shownRow.clear();
    loadSeriesLists();
}

// Checks the boxes in the order of the table and stops at the first one that is blank, then asks
// for consent and renews. Each return before renewSeries leaves the boxes as they are.
void frmVehSeries::saveClicked()
{
    const std::pair<QLineEdit *, const char *> required[] = {
        {txtSeries, "Series should not be blank."},
        {txtAlpha, "Alpha should not be blank."},
        {txtRunningNo, "Running No. should not be blank."},
        {txtLrange, "L_Range should not be blank."},
        {txtUrange, "U_Range should not be blank."}};
    for (const auto &[box, message] : required) {
        // The range comes with a series clicked in a list: blank, no series
        // has been chosen since the screen opened or was cleared.
        if ((box == txtLrange || box == txtUrange) &&
            (m_category.isEmpty() || box->text().trimmed().isEmpty())) {
            ui::information(clsMaster::noSeriesChosenText());
            return;
        }
        if (box->text().trimmed().isEmpty()) {
            ui::information(QLatin1String(message));
            // The focus is moved only to a box that can take it.
            if (box->isEnabled())
                box->setFocus();
            return;
        }
    }
    // Compared as numbers, since as text "900" would come after "1000". Equal ends are accepted.
    if (rt::val(txtUrange->text()) < rt::val(txtLrange->text())) {
        ui::information(QStringLiteral("L_Range should not greater than U_Range."));
        return;
    }
    const QString series = txtSeries->text().trimmed();
    const QString alpha = txtAlpha->text().trimmed();
    // Asked before the confirmation, so the user does not agree to a save that cannot be made.
    if (m_master.seriesExists(series, alpha)) {
        ui::information(QStringLiteral("Enter Series [") + txtSeries->text() + txtAlpha->text() +
                        QStringLiteral("] already exist"));
        return;
    }
    // Letters used before are told: the numbers still held are passed over.
    QString usedBefore = clsMaster::seriesUsedBefore(series, alpha);
    if (!usedBefore.isEmpty())
        usedBefore += QStringLiteral("\n\n");
    if (!ui::askYesNo(usedBefore + QStringLiteral(" Series [") + txtSeries->text() + txtAlpha->text() +
                      QStringLiteral("] Please Confirm.\n Do you want to save?")))
        return;
    // The range boxes are checked above but not handed over: the writer gets the category, the
    // letters and the running number. The number is cut to a whole one by the cast, so 12.7 would
    // become 12.
    const QString result =
        m_master.renewSeries(m_category, series, alpha, qint64(rt::val(txtRunningNo->text().trimmed())));
    // Anything but "success" is the text to show. The boxes and m_category are kept, so the user
    // can correct the values and save again.
    if (result != QLatin1String("success")) {
        ui::critical(result);
        return;
    }
    ui::information(QStringLiteral("Vehicle Series Updated."));
    // The boxes keep what was saved: it is no typed work any more, and the
    // renewed row has left the expired list.
    typedEditsSaved();
    // With no row shown any more, a later click on any expired row is handled as a new choice.
    m_shownRow.clear();
    loadSeriesLists();
}
