/*
 * Searches the vehicle register by the criteria entered and shows the result twice: vehicle by
 * vehicle, and as counts per kind, class and category. searchClicked() has buildSearchCondition()
 * turn the boxes into conditions, then reads the matching rows one at a time and fills both lists
 * in the same pass. The counts depend on the order of the rows, since a new heading opens whenever
 * the class or category differs from the row before. Users other than "Admin" can search by
 * registration number and the NOC tick alone. Double-clicking a listed vehicle passes its number
 * to showOwner.
 */
#include "reports/forms/frmREGN_Search.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "platform/ui/ProgressWindow.h"
#include "register/forms/MasterLists.h"

#include "platform/db/RowReader.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
using Condition = clsRegistration::SearchCondition;

// The code that ends a list item, whatever its digits (0 for none).
int codeOf(const QComboBox *list)
{
    return Main::lastCode(list->currentText());
}

// Makes a pattern that matches the text at any position: "AB" becomes "%AB%".
QString likeAnywhere(const QString &text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

// A null or invalid date gives an empty cell.
QString dateText(const db::Field &field)
{
    const QDate day = field.toDate();
    return field.isNull() || !day.isValid() ? QString() : rt::formatDate(day);
}

// An outline row of the consolidated list; its count is held in the second column.
void addOne(QTreeWidgetItem *row)
{
    // A new row has an empty second column, which toLongLong() reads as 0, so its first vehicle
    // makes it 1.
    if (row)
        row->setText(1, QString::number(row->text(1).toLongLong() + 1));
}

// Moves the finished count into the caption: a row "- CAR" holding "12" becomes "- CAR [12]" with
// an empty second column. It is meant to run once per row, after the last addOne(), because the
// count is gone from its column afterwards. A null row is accepted, as there is no earlier row to
// close when the first heading opens.
void closeRow(QTreeWidgetItem *row)
{
    if (!row)
        return;
    row->setText(0, row->text(0) + QStringLiteral(" [") + row->text(1) + QStringLiteral("]"));
    row->setText(1, QString());
}
} // namespace

// The columns the search is asked to return. searchClicked() reads its cells by these names, so a
// name used there must also stand here.
const QStringList &frmREGN_Search::listedColumns()
{
    static const QStringList columns{QStringLiteral("REGN_NO"),    QStringLiteral("ADD1"),
                                     QStringLiteral("CL_DESC"),    QStringLiteral("VCH_CATG"),
                                     QStringLiteral("CLASS_TYPE"), QStringLiteral("REGN_DT"),
                                     QStringLiteral("O_NAME"),     QStringLiteral("CHASI_NO"),
                                     QStringLiteral("ENG_NO"),     QStringLiteral("FIT_DT")};
    return columns;
}

// Makes a "contains" condition from typed text, or none if nothing usable is left. Each mark is
// put to the key filter of the box's tag, and a result of 0 means the box refuses it. If a tag
// refuses the blank and the hyphen, "AB-12 3" is searched as "%AB123%", and the condition carries
// both marks as ignored. Without that second half, a stored "AB-123" could not match the shortened
// text.
std::optional<clsRegistration::SearchCondition>
frmREGN_Search::textCondition(const QString &column, const QString &tag, const QString &typed)
{
    // The characters, besides letters and digits, that stored names and
    // numbers hold; those the box does not take are left out on both sides.
    static const QString kStoredMarks = QStringLiteral(" '.-,/&()\"`");
    QString ignored;
    for (const QChar mark : kStoredMarks)
        if (Main::tagKeyFilter(tag, QString(), mark.unicode()) == 0)
            ignored += mark;
    QString text = typed.trimmed();
    for (const QChar mark : std::as_const(ignored))
        text.remove(mark);
    // Without this, text made up of ignored marks would become "%%", a condition that narrows
    // nothing.
    if (text.isEmpty())
        return std::nullopt;
    return Condition{column, QStringLiteral("LIKE"), likeAnywhere(text), {}, ignored};
}

frmREGN_Search::frmREGN_Search(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmREGN_Search"));
    setWindowTitle(QStringLiteral("S E A R C H"));
    resize(794, 499);
    auto *layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    // The tag is not only a label: buildSearchCondition() reads it back to learn which marks the
    // box refuses, so changing a tag also changes how its column is compared.
    const auto box = [this](const char *name, int maxLength, const char *tag) {
        auto *edit = new QLineEdit(Frame1);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        ui::setTag(edit, QLatin1String(tag));
        return edit;
    };
    const auto list = [this](const char *name, const char *tag, bool editable = false) {
        auto *combo = new QComboBox(Frame1);
        combo->setObjectName(QLatin1String(name));
        combo->setEditable(editable);
        ui::setTag(combo, QLatin1String(tag));
        return combo;
    };
    const auto check = [this](const char *name, const char *caption) {
        auto *tick = new QCheckBox(QLatin1String(caption), Frame1);
        tick->setObjectName(QLatin1String(name));
        return tick;
    };
    const auto label = [this](const char *caption) { return new QLabel(QLatin1String(caption), Frame1); };
    // The lengths six and four are those to which buildSearchCondition() pads the series and the
    // number.
    txtRegNoPrefix = box("txtRegNoPrefix", 6, "Registration No Series;X;Y");
    txtRegNo = box("txtRegNo", 4, "Registration No Sequence;N;Y");
    txtOName = box("txtOName", 30, kOwnerNameTag);
    txtChasisNo = box("txtChasisNo", 30, "Chassis Number;XC;Y");
    txtEngNo = box("txtEngNo", 30, "Engine Number;X;Y");
    cboVhClass = list("cboVhClass", "Vehicle Class;C;Y");
    cboCatg = list("cboCatg", "Vehicle Category;X;Y");
    txtColor = box("txtColor", 15, "Color;S;Y");
    txtRegDtFr = box("txtRegDtFr", 11, "Registration Date From;D;Y");
    txtRegDtTo = box("txtRegDtTo", 11, "Registration Date Upto;D;Y");
    chkTaxDefaulters = check("chkTaxDefaulters", "Only Tax Defaulters as on date cases");
    cboManufacturer = list("cboManufacturer", "Manufacturer;C;Y");
    chkFitnessExpired = check("chkFitnessExpired", "Only Fitness Expired as on date cases");
    // This list is editable, so a model may be typed that is not in it; that is why it is searched
    // as text and not by code. The line edit used below exists only in an editable list.
    cboModel = list("cboModel", "Maker/Model;S;Y", true);
    cboModel->lineEdit()->setMaxLength(50);
    chkNocIssuedCases = check("chkNocIssuedCases", "Only NOC Issued cases");
    cmdSearch = new QPushButton(QStringLiteral("Search"), Frame1);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));

    auto *number = new QHBoxLayout;
    number->addWidget(txtRegNoPrefix);
    number->addWidget(txtRegNo);
    grid->addWidget(label("Registration No:"), 0, 0);
    grid->addLayout(number, 0, 1);
    grid->addWidget(label("Owner's Name:"), 0, 2);
    grid->addWidget(txtOName, 0, 3);
    grid->addWidget(label("Chassis No."), 1, 0);
    grid->addWidget(txtChasisNo, 1, 1);
    grid->addWidget(label("Engine No."), 1, 2);
    grid->addWidget(txtEngNo, 1, 3);
    auto *classRow = new QHBoxLayout;
    classRow->addWidget(cboVhClass, 2);
    classRow->addWidget(cboCatg, 1);
    grid->addWidget(label("Vehicle Class:"), 2, 0);
    grid->addLayout(classRow, 2, 1);
    grid->addWidget(label("Color:"), 2, 2);
    grid->addWidget(txtColor, 2, 3);
    auto *dates = new QHBoxLayout;
    dates->addWidget(txtRegDtFr);
    dates->addWidget(label("To"));
    dates->addWidget(txtRegDtTo);
    grid->addWidget(label("Regn Date:"), 3, 0);
    grid->addLayout(dates, 3, 1);
    grid->addWidget(chkTaxDefaulters, 3, 3);
    grid->addWidget(label("Manufacturer:"), 4, 0);
    grid->addWidget(cboManufacturer, 4, 1);
    grid->addWidget(chkFitnessExpired, 4, 3);
    grid->addWidget(label("Make / Model:"), 5, 0);
    grid->addWidget(cboModel, 5, 1);
    grid->addWidget(chkNocIssuedCases, 5, 2);
    grid->addWidget(cmdSearch, 5, 3);
    layout->addWidget(Frame1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lstSearchCases = new QTreeWidget;
    lstSearchCases->setObjectName(QStringLiteral("lstSearchCases"));
    lstSearchCases->setRootIsDecorated(false);
    lstSearchCases->setHeaderLabels({QStringLiteral("Sl. No"), QStringLiteral("Vehicle No"),
                                     QStringLiteral("Regn Dt"), QStringLiteral("Owner Name"),
                                     QStringLiteral("Chassis No"), QStringLiteral("Engine No"),
                                     QStringLiteral("Vehicle Class"), QStringLiteral("Fitness Validity")});
    lstSearchConsolidated = new QTreeWidget;
    lstSearchConsolidated->setObjectName(QStringLiteral("lstSearchConsolidated"));
    lstSearchConsolidated->setRootIsDecorated(false);
    lstSearchConsolidated->setHeaderLabels(
        {QStringLiteral("Vehicle Category"), QStringLiteral("Total No of Cases")});
    SSTab1->addTab(lstSearchCases, QStringLiteral("Search Result"));
    SSTab1->addTab(lstSearchConsolidated, QStringLiteral("&Consolidated Result"));
    layout->addWidget(SSTab1);
    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    // Lets the operator leave the screen while a box still holds something its validation would
    // refuse.
    ui::setCausesValidation(cmdBack, false);
    setCancelButton(cmdBack);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addStretch();
    layout->addLayout(buttons);
    Main::placeForm(this, false, true);

    db::Recordset scratch;
    Main::fillVehClass(scratch, cboVhClass, objReg, QStringLiteral("ALL"));
    // The blank first item stands for "no restriction": buildSearchCondition() adds no condition
    // for a list whose text is blank.
    cboVhClass->insertItem(0, QString());
    Main::fillMaker(scratch, cboManufacturer, objReg);
    cboManufacturer->insertItem(0, QString());
    // Inserting an item ahead of the current one moves the current index along with it, so the
    // blank has to be selected explicitly.
    cboVhClass->setCurrentIndex(0);
    cboManufacturer->setCurrentIndex(0);
    m_admin = gstrPurCdList == QLatin1String("Admin");
    // What stays enabled for other users is the two registration number boxes and the NOC tick.
    if (!m_admin) {
        for (QWidget *control : std::initializer_list<QWidget *>{
                 txtOName, txtChasisNo, txtColor, txtEngNo, txtRegDtFr, txtRegDtTo, cboCatg, cboManufacturer,
                 cboModel, cboVhClass, chkFitnessExpired, chkTaxDefaulters})
            control->setEnabled(false);
        ui::setTag(txtRegNo, QStringLiteral("Registration No Sequence;N;N"));
    }

    // activated reports a choice made by the operator and not a change by the program, so filling
    // the lists above does not trigger these handlers. The model and category lists stay empty
    // until a manufacturer or class is chosen.
    on(cboManufacturer, &QComboBox::activated, [this] { fillModels(); });
    on(cboVhClass, &QComboBox::activated, [this] { fillCategories(); });
    // The NOC list excludes the other two ticks, so they are cleared and locked while it is on.
    // When it goes off they are unlocked for an administrator alone; without m_admin here, ticking
    // and unticking would open them to everyone.
    on(chkNocIssuedCases, &QCheckBox::clicked, [this] {
        const bool noc = chkNocIssuedCases->isChecked();
        if (noc) {
            chkFitnessExpired->setChecked(false);
            chkTaxDefaulters->setChecked(false);
        }
        chkFitnessExpired->setEnabled(!noc && m_admin);
        chkTaxDefaulters->setEnabled(!noc && m_admin);
    });
    // An empty series is accepted, as the number may be searched alone. The length is tested
    // first, so the two characters looked at afterwards exist. "DL1" passes, "D1A" is refused for
    // its second character.
    setValidateHandler(txtRegNoPrefix, [this] {
        const QString series = txtRegNoPrefix->text().trimmed();
        if (series.isEmpty())
            return true;
        if (series.size() < 3) {
            ui::information(QStringLiteral("Registration No Series Should Not be less then 3 charcters."));
            return false;
        }
        if (series.at(0).isDigit() || series.at(1).isDigit()) {
            ui::information(QStringLiteral("First 2 Charcters of the series should be of Albhabets only."));
            return false;
        }
        return true;
    });
    // Rewrites "42" as "0042" on leaving the box. Empty text is left alone, since zeros would
    // otherwise become a search criterion.
    setValidateHandler(txtRegNo, [this] {
        const QString typed = txtRegNo->text().trimmed();
        if (!typed.isEmpty())
            txtRegNo->setText(rt::zeroPad(typed.toLongLong(), 4));
        return true;
    });
    onClick(cmdSearch, [this] { searchClicked(); });
    on(lstSearchCases, &QTreeWidget::itemDoubleClicked, [this] { openOwner(); });
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
}

void frmREGN_Search::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Refills the models for the chosen manufacturer. A blank manufacturer leaves just the blank item,
// and both paths end with that blank selected, so a model picked earlier does not stay in force.
void frmREGN_Search::fillModels()
{
    if (cboManufacturer->currentText().isEmpty()) {
        cboModel->clear();
    } else {
        db::Recordset scratch;
        Main::fillModel(codeOf(cboManufacturer), scratch, cboModel, objReg);
    }
    cboModel->insertItem(0, QString());
    cboModel->setCurrentIndex(0);
}

// Offers the categories that ACTION_VCH_CATG holds for the chosen class. The blank item is added
// after the rows, so it is there and selected even when the class has none.
void frmREGN_Search::fillCategories()
{
    cboCatg->clear();
    db::Recordset categories = Main::openRecordset(
        QStringLiteral("SELECT DISTINCT VCH_CATG FROM ACTION_VCH_CATG WHERE VH_CLASS = ? ORDER BY VCH_CATG"),
        {codeOf(cboVhClass)});
    for (; !categories.eof(); categories.moveNext())
        cboCatg->addItem(categories.text(QStringLiteral("VCH_CATG")));
    cboCatg->insertItem(0, QString());
    cboCatg->setCurrentIndex(0);
}

// Turns the boxes into the list to search and its conditions, and writes the padded or completed
// values back into the boxes as it goes. Blank criteria add nothing. The result is empty only when
// the dates are in the wrong order, after the message has been shown.
std::optional<frmREGN_Search::Search> frmREGN_Search::buildSearchCondition()
{
    Search search;
    QList<Condition> &where = search.conditions;
    const QString series = txtRegNoPrefix->text().trimmed();
    const QString number = txtRegNo->text().trimmed();
    if (!series.isEmpty())
        txtRegNoPrefix->setText(series.leftJustified(6, QLatin1Char(' ')));
    if (!number.isEmpty())
        txtRegNo->setText(number.size() < 4 ? rt::zeroPad(number.toLongLong(), 4) : number);
    // With both parts given, the padded texts are joined: "DL1C" and "42" search for "DL1C", two
    // blanks and "0042". A series alone is searched without its padding, so "DL1C" also finds
    // longer series that contain it. A number alone is searched in its four-digit form.
    if (!series.isEmpty() && !number.isEmpty())
        where << Condition{QStringLiteral("REGN_NO"),
                           QStringLiteral("LIKE"),
                           likeAnywhere(txtRegNoPrefix->text() + txtRegNo->text()),
                           {}};
    else if (!series.isEmpty())
        where << Condition{QStringLiteral("REGN_NO"), QStringLiteral("LIKE"), likeAnywhere(series), {}};
    else if (!number.isEmpty())
        where << Condition{
            QStringLiteral("REGN_NO"), QStringLiteral("LIKE"), likeAnywhere(txtRegNo->text()), {}};

    // Adds a condition only if textCondition() finds something left to search for after dropping
    // the refused marks.
    const auto like = [&where](const char *column, const QLineEdit *edit) {
        if (const auto condition = textCondition(QLatin1String(column), ui::tag(edit), edit->text()))
            where << *condition;
    };
    like("O_NAME", txtOName);
    like("CHASI_NO", txtChasisNo);
    like("ENG_NO", txtEngNo);
    // Class and manufacturer are compared by the code at the end of the list item, the category by
    // its whole text.
    if (!cboVhClass->currentText().trimmed().isEmpty())
        where << Condition{QStringLiteral("VH_CLASS"), QStringLiteral("="), codeOf(cboVhClass), {}};
    if (!cboCatg->currentText().trimmed().isEmpty())
        where << Condition{QStringLiteral("VCH_CATG"), QStringLiteral("="), cboCatg->currentText(), {}};
    if (!cboManufacturer->currentText().trimmed().isEmpty())
        where << Condition{QStringLiteral("MAKER"), QStringLiteral("="), codeOf(cboManufacturer), {}};
    if (const auto model =
            textCondition(QStringLiteral("MAKER_MODEL"), ui::tag(cboModel), cboModel->currentText()))
        where << *model;
    like("COLOR", txtColor);

    // Text that is not a date is cleared and so counts as not entered. The dereferences further
    // down rely on this: a box still filled afterwards holds a date that parses.
    for (QLineEdit *box : {txtRegDtFr, txtRegDtTo})
        if (!rt::parseDate(box->text().trimmed()))
            box->clear();
    if (!txtRegDtFr->text().isEmpty() || !txtRegDtTo->text().isEmpty()) {
        // One date alone is copied to the other box and so means a single day: 5 March in either
        // box gives from 5 March up to, but not including, 6 March.
        if (txtRegDtTo->text().isEmpty())
            txtRegDtTo->setText(txtRegDtFr->text());
        if (txtRegDtFr->text().isEmpty())
            txtRegDtFr->setText(txtRegDtTo->text());
        const QDate from = *rt::parseDate(txtRegDtFr->text().trimmed());
        const QDate to = *rt::parseDate(txtRegDtTo->text().trimmed());
        // Equal dates pass and mean that one day.
        if (to < from) {
            ui::information(
                QStringLiteral("Registration From Date Can't be Greater Then Registration To Date!!!"));
            return std::nullopt;
        }
        // Both ends included, a registration during the last day too.
        where << Condition{QStringLiteral("REGN_DT"), QStringLiteral(">="), rt::formatDate(from), {}}
              << Condition{QStringLiteral("REGN_DT"), QStringLiteral("<"), rt::formatDate(to.addDays(1)), {}};
    }
    // Returns before the other two ticks are read, so they have no effect on an NOC search. The
    // conditions gathered so far still apply.
    if (chkNocIssuedCases->isChecked()) {
        search.list = clsRegistration::SearchList::NocIssued;
        return search;
    }
    // The tax tick changes which list is searched, while the fitness tick adds a condition, so the
    // two can be combined. A fitness that ends today is not yet expired, as the date must lie
    // before the server's.
    if (chkTaxDefaulters->isChecked())
        search.list = clsRegistration::SearchList::TaxDefaulters;
    if (chkFitnessExpired->isChecked())
        where << Condition{
            QStringLiteral("FIT_DT"), QStringLiteral("<"), rt::formatDate(Main::serverDate()), {}};
    return search;
}

// Runs the search and fills both lists in one pass. Nothing is cleared until the form has passed
// validation and the conditions are built, so a refused search leaves the earlier result standing.
void frmREGN_Search::searchClicked()
{
    if (!Main::validateForm(this))
        return;
    const std::optional<Search> search = buildSearchCondition();
    if (!search)
        return;
    const ui::BusyGuard busy(this);
    // The office's clock: the limit counts the minutes the counter staff wait.
    const QDateTime started = rt::Clock::now();
    const auto elapsedMs = [&started] { return started.msecsTo(rt::Clock::now()); };
    lstSearchCases->clear();
    lstSearchConsolidated->clear();
    // Created before any other row, so the total stands at the top while its count grows.
    auto *total = new QTreeWidgetItem(lstSearchConsolidated, {QStringLiteral("TOTAL CASES"), QString()});
    ui::ProgressWindow progress(this, QStringLiteral("Searching the register... vehicles read:"),
                                QStringLiteral("ReadProgress"), false);
    // Puts the elapsed time on the button in minutes with two decimals: 90000 ms reads "1.50". It
    // runs once per search, at the first row or, if there is none, after the loop, so it tells how
    // long the answer took and not how long the listing did.
    const auto showTime = [this, &elapsedMs] {
        cmdSearch->setText(QStringLiteral("Search [") +
                           QString::number(double(elapsedMs()) / 60000.0, 'f', 2) +
                           QStringLiteral(" Minutes]"));
    };

    // The headings now open. Counts go to these rows, so vehicles of one class must arrive
    // together: a class that returns after another one gets a second heading with a count of its
    // own.
    QTreeWidgetItem *kindRow = nullptr;
    QTreeWidgetItem *classRow = nullptr;
    QTreeWidgetItem *categoryRow = nullptr;
    QString lastClass;
    QString lastCategory;
    std::optional<int> lastType;
    int listed = 0;
    // Counts the rows fetched, listed or not. Its low eight bits are zero at 256, 512 and so on,
    // so the progress window is told once in 256 rows.
    qint64 read = 0;
    bool timedOut = false;
    // Row by row: the vehicles are read as they are listed, so the time limit
    // and the progress act from the first row, and a search over the whole
    // register never holds the register in memory. A search that fails
    // raises its error here: the guard shows it.
    db::RowReader rows = objReg.SearchRegistrationRows(search->list, search->conditions, listedColumns());
    while (rows.next()) {
        if (read == 0)
            showTime(); // the statement has answered
        const QString regnNo = rows.text(QStringLiteral("REGN_NO"));
        // A vehicle is listed if neither of the first two characters of its number is a digit and
        // its address is filled in. The size test lets a one-character number through without
        // reading a second character. Rows left out are not counted in the consolidated list
        // either.
        const bool listable = !regnNo.isEmpty() && !regnNo.at(0).isDigit() &&
                              (regnNo.size() < 2 || !regnNo.at(1).isDigit()) &&
                              !rows.text(QStringLiteral("ADD1")).isEmpty();
        if (listable) {
            // A class or category left empty gets a row of its own, never
            // another row's count.
            QString className = rows.text(QStringLiteral("CL_DESC"));
            if (className.isEmpty())
                className = QStringLiteral("UNSPECIFIED");
            QString category = rows.text(QStringLiteral("VCH_CATG"));
            if (category.isEmpty())
                category = QStringLiteral("UNSPECIFIED");
            const int type = rows.field(QStringLiteral("CLASS_TYPE")).toInt();
            if (!classRow || className != lastClass) {
                // The kind is looked at only when the class changes, so the heading order is kind,
                // class, category. The old kind row is closed before the pointer moves on, while
                // its count is complete.
                if (!kindRow || !lastType || type != *lastType) {
                    closeRow(kindRow);
                    kindRow = new QTreeWidgetItem(lstSearchConsolidated,
                                                  {QString(5, QLatin1Char(' ')) + QStringLiteral("- ") +
                                                       (type == 2 ? QStringLiteral("NON-TRANSPORT VEHICLE")
                                                                  : QStringLiteral("TRANSPORT VEHICLE")),
                                                   QString()});
                    lastType = type;
                }
                closeRow(classRow);
                classRow = new QTreeWidgetItem(
                    lstSearchConsolidated,
                    {QString(10, QLatin1Char(' ')) + QStringLiteral("- ") + className, QString()});
                lastClass = className;
                // The next class may begin with the category the last one ended with. Clearing the
                // name forces a new row for it; otherwise its vehicles would be counted under the
                // previous class. This works because a category is not empty by this point.
                lastCategory.clear();
            }
            if (category != lastCategory) {
                lastCategory = category;
                categoryRow = new QTreeWidgetItem(
                    lstSearchConsolidated,
                    {QString(15, QLatin1Char(' ')) + QStringLiteral("- ") + category, QString()});
            }
            // One vehicle adds one at all four levels. Category rows are not closed later, so
            // their count stays in the second column while the others move theirs into the
            // caption.
            for (QTreeWidgetItem *row : {categoryRow, classRow, kindRow, total})
                addOne(row);
            ++listed;
            new QTreeWidgetItem(lstSearchCases,
                                {QString::number(listed) + QLatin1Char('.'), regnNo,
                                 dateText(rows.field(QStringLiteral("REGN_DT"))),
                                 rows.text(QStringLiteral("O_NAME")), rows.text(QStringLiteral("CHASI_NO")),
                                 rows.text(QStringLiteral("ENG_NO")), className,
                                 dateText(rows.field(QStringLiteral("FIT_DT")))});
        }
        // The screen is disabled meanwhile; the lists and the progress still paint.
        if ((++read & 0xFF) == 0)
            progress.tell(read);
        // Tested after each row, listed or not, so the limit takes effect between rows and not
        // while one is being fetched.
        if (elapsedMs() > kSearchLimitMs) {
            lstSearchCases->clear();
            // This deletes the total and heading rows that the pointers above still refer to. The
            // loop must end here, and timedOut keeps the closing steps below from touching them.
            lstSearchConsolidated->clear();
            ui::information(QStringLiteral(
                "Please Enter More Specific Search Criteria, This Criteria is taking time to execute."));
            timedOut = true;
            break;
        }
    }
    if (read == 0)
        showTime();
    // A heading is otherwise closed when the next one opens, so the last class and kind are still
    // open when the rows run out.
    if (!timedOut) {
        closeRow(classRow);
        closeRow(kindRow);
        total->setText(0, total->text(0) + QStringLiteral(" [") + total->text(1) + QStringLiteral("]"));
        total->setText(1, QString());
    }
    if (listed == 0)
        ui::information(QStringLiteral("There is No Record For These Type of Criteria."));
}

// The mode is set first, even if no owner screen follows. The second column of the line holds the
// registration number, so reordering the columns of lstSearchCases would change what is passed on.
void frmREGN_Search::openOwner()
{
    gstrScreenMode = QStringLiteral("Owner Screen");
    QTreeWidgetItem *line = lstSearchCases->currentItem();
    if (!line || !showOwner)
        return;
    showOwner(this, line->text(1));
}
