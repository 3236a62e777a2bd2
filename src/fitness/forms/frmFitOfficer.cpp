#include "fitness/forms/frmFitOfficer.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

enum Column { NumberColumn, CodeColumn, NameColumn, ActiveColumn };

} // namespace

frmFitOfficer::frmFitOfficer(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitOfficer"));
    setWindowTitle(QStringLiteral("Manage Fitness Officer"));

    auto *layout = new QGridLayout(this);
    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    lblCode = named(new QLabel(QStringLiteral("Officer Code :"), this), "lblCode");
    txtCode = named(new QLineEdit(this), "txtCode");
    lblOfficer = named(new QLabel(QStringLiteral("Officer Name :"), this), "lblOfficer");
    txtOfficer = named(new QLineEdit(this), "txtOfficer");
    lblCode->setBuddy(txtCode);
    lblOfficer->setBuddy(txtOfficer);
    // The lists show an officer's code in three digits; the name as stored.
    txtCode->setMaxLength(3);
    txtOfficer->setMaxLength(50);
    lstFitOfficer = named(new QTreeWidget(this), "lstFitOfficer");
    cmdAddUpdate = named(new QPushButton(QStringLiteral("Add"), this), "cmdAddUpdate");
    cmdActDeact = named(new QPushButton(QStringLiteral("Deactive"), this), "cmdActDeact");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);

    layout->addWidget(lblCode, 0, 0);
    layout->addWidget(txtCode, 0, 1);
    layout->addWidget(lblOfficer, 1, 0);
    layout->addWidget(txtOfficer, 1, 1);
    layout->addWidget(lstFitOfficer, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdAddUpdate, cmdActDeact, cmdSave, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons, 3, 0, 1, 2);

    // The list view in report mode: one row per officer, its columns in twips.
    lstFitOfficer->setRootIsDecorated(false);
    lstFitOfficer->setHeaderLabels({QStringLiteral("S. No."), QStringLiteral("Officer Code"),
                                    QStringLiteral("Fitness Officers"), QStringLiteral("Active")});
    const int widths[] = {2000, 2000, 6000, 1000};
    for (int column = 0; column < 4; ++column)
        lstFitOfficer->setColumnWidth(column, ui::twipsToPixels(widths[column]));

    setKeyFilter(txtCode, [](int &key) { Main::keyNumeric(key, false); });
    setKeyFilter(txtOfficer, [](int &key) {
        if (key >= 'a' && key <= 'z')
            key = key - 'a' + 'A';
    });
    connect(lstFitOfficer, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { itemClicked(item); });
    onClick(cmdAddUpdate, [this] { addUpdateClicked(); });
    onClick(cmdActDeact, [this] { actDeactClicked(); });
    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, true, false);
    fillList();
}

void frmFitOfficer::fillList()
{
    lstFitOfficer->clear();
    m_nextNumber = 1;
    db::Recordset rs = Main::openRecordset(QStringLiteral("SELECT * FROM FIT_OFFICER"));
    for (; rs.isOpen() && !rs.eof(); rs.moveNext())
        addItem(rs.text(QStringLiteral("CODE")).trimmed(), rs.text(QStringLiteral("ODESC")).trimmed(),
                rs.text(QStringLiteral("ACTIVE")).trimmed());
}

void frmFitOfficer::addItem(const QString &code, const QString &name, const QString &active)
{
    new QTreeWidgetItem(lstFitOfficer, {QString::number(m_nextNumber++), code, name, active});
}

void frmFitOfficer::itemClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The officer on the screen clicked again keeps the name typed for him;
    // another one replaces what was typed only once the user agrees. No
    // makes the officer on the screen the current one again, whom Update
    // acts on.
    const QString code = item->text(CodeColumn);
    if (!m_shownOfficer.isEmpty() && code == m_shownOfficer)
        return;
    const auto officer = [](const QString &number) { return QStringLiteral("officer ") + number; };
    if (!mayLookUpInstead(m_shownOfficer.isEmpty() ? QStringLiteral("the new officer")
                                                   : officer(m_shownOfficer),
                          officer(code))) {
        const QSignalBlocker quiet(lstFitOfficer);
        lstFitOfficer->setCurrentItem(nullptr);
        for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i)
            if (lstFitOfficer->topLevelItem(i)->text(CodeColumn) == m_shownOfficer)
                lstFitOfficer->setCurrentItem(lstFitOfficer->topLevelItem(i));
        return;
    }
    discardTypedEdits();
    m_shownOfficer = code;
    cmdAddUpdate->setText(QStringLiteral("Update"));
    txtCode->setText(item->text(CodeColumn));
    txtOfficer->setText(item->text(NameColumn));
    txtCode->setEnabled(false);
    cmdActDeact->setText(item->text(ActiveColumn) == QLatin1String("Y") ? QStringLiteral("Deactive")
                                                                        : QStringLiteral("Active"));
}

void frmFitOfficer::backToAdd()
{
    m_shownOfficer.clear();
    txtCode->clear();
    txtOfficer->clear();
    txtCode->setEnabled(true);
    cmdAddUpdate->setText(QStringLiteral("Add"));
}

bool frmFitOfficer::codeExists(const QString &code) const
{
    for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i)
        if (lstFitOfficer->topLevelItem(i)->text(CodeColumn) == code)
            return true;
    db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT CODE FROM FIT_OFFICER WHERE CODE = ?"), {code});
    return rs.isOpen() && !rs.eof();
}

void frmFitOfficer::addUpdateClicked()
{
    takeTypedOfficer();
}

bool frmFitOfficer::takeTypedOfficer()
{
    const auto blankName = [this] {
        ui::information(QStringLiteral("Officer Name should not be blank."));
        txtOfficer->setFocus();
        return false;
    };
    if (cmdAddUpdate->text() == QLatin1String("Update")) {
        // The save refuses an officer without a name: the update says so now.
        if (txtOfficer->text().trimmed().isEmpty())
            return blankName();
        if (QTreeWidgetItem *item = lstFitOfficer->currentItem())
            item->setText(NameColumn, txtOfficer->text());
        backToAdd();
        return true;
    }
    const QString code = txtCode->text().trimmed();
    const QString name = txtOfficer->text().trimmed();
    if (code.isEmpty()) {
        ui::information(QStringLiteral("Officer Code should not be blank."));
        txtCode->setFocus();
        return false;
    }
    if (name.isEmpty())
        return blankName();
    if (codeExists(code)) {
        ui::information(QStringLiteral("Fitness Officer [") + txtCode->text() +
                        QStringLiteral("] already exist"));
        txtCode->setFocus();
        return false;
    }
    addItem(code, name, QStringLiteral("Y"));
    txtCode->clear();
    txtOfficer->clear();
    return true;
}

bool frmFitOfficer::officerTyped() const
{
    return cmdAddUpdate->text() == QLatin1String("Update") || !txtCode->text().trimmed().isEmpty() ||
           !txtOfficer->text().trimmed().isEmpty();
}

void frmFitOfficer::actDeactClicked()
{
    QTreeWidgetItem *item = lstFitOfficer->currentItem();
    if (!item)
        return;
    item->setText(ActiveColumn,
                  item->text(ActiveColumn) == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y"));
    backToAdd();
}

void frmFitOfficer::saveClicked()
{
    // The officer the boxes show is saved with the list, as Add or Update
    // would take him (the list alone had been saved and told "Updated",
    // what was typed lost); Add's refusals come before the question, the
    // typed values kept.
    if (officerTyped() && !takeTypedOfficer())
        return;
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to save the fitness officer data?")))
        return;
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManFitOfficer")});
        gCnn.execute(QStringLiteral("DELETE FROM FIT_OFFICER"));
        for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = lstFitOfficer->topLevelItem(i);
            bool isNumber = false;
            const qint64 code = item->text(CodeColumn).toLongLong(&isNumber);
            if (!isNumber)
                throw db::DbError(
                    QStringLiteral("The officer code \"%1\" is not a number.").arg(item->text(CodeColumn)));
            const QString active = item->text(ActiveColumn);
            if (active != QLatin1String("Y") && active != QLatin1String("N"))
                throw db::DbError(
                    QStringLiteral("An officer is active (Y) or not (N), not \"%1\".").arg(active));
            WriterGuard::requireTexts(
                QStringLiteral("FIT_OFFICER"),
                {{QStringLiteral("ODESC"), item->text(NameColumn), QStringLiteral("officer's name"), true}});
            gCnn.execute(QStringLiteral("INSERT INTO FIT_OFFICER (STATE_CD, RTO_CD, CODE, ODESC, ACTIVE) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {gstrStateCd, gintRtoCd, code, item->text(NameColumn), item->text(ActiveColumn)});
        }
        transaction.commit();
    } catch (const db::DbError &error) {
        ui::critical(error.description());
        return;
    }
    ui::information(QStringLiteral("Fitness Officer Updated."));
    fillList();
}
