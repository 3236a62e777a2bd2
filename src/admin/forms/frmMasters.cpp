#include "admin/forms/frmMasters.h"

#include "common/CodedItems.h"

#include "admin/MasterCodes.h"
#include "admin/clsMaster.h"
#include "common/ConnectionSettings.h"
#include "common/ValidationTag.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using ui::named;

} // namespace

namespace {
// A cell of the grid takes at most as many characters as its column holds:
// what is typed past it is refused aloud, a paste too long refused whole.
// The edit ends only as the user ends it (Enter, Tab, a click on another
// cell or control): the refusal's message, or another window, taking the
// focus leaves the cell open as it was, its undo included.
class CellLengths : public QStyledItemDelegate
{
public:
    // nameColumn: the column of the rows' names (-1: none), whose cells
    // refuse aloud the signs a master's name does not hold.
    CellLengths(QList<int> lengths, int nameColumn, QObject *parent)
        : QStyledItemDelegate(parent), m_lengths(std::move(lengths)), m_nameColumn(nameColumn)
    {
    }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Messages name the cell by its column's heading.
        editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        if (auto *box = qobject_cast<QLineEdit *>(editor);
            box && index.column() < m_lengths.size() && m_lengths.at(index.column()) > 0)
            box->setMaxLength(m_lengths.at(index.column()));
        if (ui::Form *screen = ui::Form::of(parent); screen && index.column() == m_nameColumn)
            screen->setKeyFilter(editor, [](int &key) { Main::keyMasterName(key, false); });
        return editor;
    }

private:
    QList<int> m_lengths;
    int m_nameColumn = -1;
};
// The grid's model, telling the key a changed row had when it was read.
class MasterTableModel : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;
    QSqlRecord storedKey(int row) const { return primaryValues(row); }
};

} // namespace

frmMasters::frmMasters(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMasters"));
    setWindowTitle(QStringLiteral("Master Tables :: Configuration"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Transport Application: Database Master Tables"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto *warning = new QLabel(
        QStringLiteral(
            "To make change to any of the tables you will have to login as a database administrator. "
            "Also changing a master table opens a direct connection to the database. So please make "
            "these changes when no client is logged on."),
        this);
    warning->setWordWrap(true);
    layout->addWidget(warning);

    fmLogin = named(new QGroupBox(this), "fmLogin");
    auto *login = new QFormLayout(fmLogin);
    txtUserName = named(new QLineEdit(fmLogin), "txtUserName");
    txtUserName->setEnabled(false);
    txtPassword = named(new QLineEdit(fmLogin), "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    // A database login: what the servers of the office take as a user and a password.
    txtUserName->setMaxLength(128);
    txtPassword->setMaxLength(128);
    login->addRow(QStringLiteral("&User Name:"), txtUserName);
    login->addRow(QStringLiteral("&Password:"), txtPassword);
    auto *buttons = new QHBoxLayout;
    cmdOK = named(new QPushButton(QStringLiteral("OK"), fmLogin), "cmdOK");
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), fmLogin), "cmdCancel");
    ui::setCausesValidation(cmdCancel, false);
    setCancelButton(cmdCancel);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    login->addRow(buttons);
    layout->addWidget(fmLogin);

    fmEdMas = named(new QGroupBox(this), "fmEdMas");
    auto *editing = new QVBoxLayout(fmEdMas);
    editing->addWidget(new QLabel(QStringLiteral("Choose the table you want to change:"), fmEdMas));
    cboTabs = named(new QComboBox(fmEdMas), "cboTabs");
    editing->addWidget(cboTabs);
    dtgMastTab = named(new QTableView(fmEdMas), "dtgMastTab");
    dtgMastTab->setToolTip(QStringLiteral("Master Tables"));
    editing->addWidget(dtgMastTab);
    lblStatus = named(new QLabel(fmEdMas), "lblStatus");
    editing->addWidget(lblStatus);
    layout->addWidget(fmEdMas, 1);
    fmEdMas->hide();

    onClick(cmdOK, [this] { okClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cboTabs, &QComboBox::activated, this, [this] { tabsClicked(); });
    // The list names the table the grid shows, as a key box names a record:
    // choosing in it is no typed work. Each edit of a cell is written or
    // refused as the user ends it, so none is left for Esc to ask about.
    setKeyBox(cboTabs);
    // Esc in a cell being edited gives the cell its stored value back and
    // leaves the screen open; elsewhere it closes the screen.
    setEscapeGuard([this] {
        QWidget *focused = QApplication::focusWidget();
        if (focused && dtgMastTab->viewport()->isAncestorOf(focused)) {
            QMetaObject::invokeMethod(
                dtgMastTab, "closeEditor", Q_ARG(QWidget *, focused),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
            return false;
        }
        return mayDiscardTypedEdits();
    });

    Main::placeForm(this, false, true);
    const ConnectionSettings settings = Main::readConnectionSettings();
    m_connectionString = settings.connectionString;
    m_kind = settings.kind;
    txtUserName->setText(settings.user);
    txtPassword->setFocus();
}

frmMasters::~frmMasters()
{
    m_model.reset();
    m_connection.close();
}

void frmMasters::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

void frmMasters::okClicked()
{
    try {
        m_connection.open(m_connectionString, txtUserName->text(), txtPassword->text(), m_kind);
        // Only the catalogue's tables that the database holds, by plain names.
        const db::Recordset rs = m_connection.query(QStringLiteral("SELECT * FROM MASTTAB_NAMES"));
        cboTabs->clear();
        m_tables.clear();
        for (db::Recordset row = rs; !row.eof(); row.moveNext()) {
            const QString name = row.text(QStringLiteral("TABNAME")).trimmed().toUpper();
            if (!clsMaster::isCatalogueTable(m_connection, name))
                continue;
            m_tables.append(name);
            cboTabs->addItem(row.text(QStringLiteral("TABLE_DESC")) + QString(100, QLatin1Char(' ')) +
                             QLatin1Char(':') + name);
        }
        if (m_tables.isEmpty()) {
            // Connected, but the office's catalogue of master tables names
            // none it holds: told as it is, not as a failed connection.
            ui::critical(QStringLiteral("No master table is listed."));
            reject();
            return;
        }
        cboTabs->setCurrentIndex(0);
        tabsClicked();
    } catch (const qv::Error &) {
        ui::critical(QStringLiteral("Error in connecting to database."));
        reject();
        return;
    }
    // Logged on: the password is not kept, nor taken for an entry not saved.
    txtPassword->clear();
    fmLogin->hide();
    fmEdMas->show();
}

void frmMasters::tabsClicked()
{
    const QString table = Main::strFind_Code(cboTabs->currentText(), QStringLiteral("R"));
    if (cboTabs->currentIndex() < 0 || table.isEmpty())
        return;
    if (!openTable(table))
        ui::critical(QStringLiteral("The table %1 cannot be opened.").arg(table));
}

bool frmMasters::openTable(const QString &table)
{
    const QString name = table.trimmed().toUpper();
    if (!m_tables.contains(name) || !m_connection.isOpen())
        return false;
    auto model = std::make_unique<MasterTableModel>(
        nullptr, QSqlDatabase::database(m_connection.sqlConnectionName(), false));
    model->setTable(name);
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!model->select())
        return false;
    dtgMastTab->setModel(model.get());
    QAbstractItemDelegate *before = dtgMastTab->itemDelegate();
    const QString nameColumn = MasterCodes::nameColumn(name);
    dtgMastTab->setItemDelegate(new CellLengths(
        columnLengths(*model), nameColumn.isEmpty() ? -1 : model->record().indexOf(nameColumn), dtgMastTab));
    if (before && before->parent() == dtgMastTab)
        before->deleteLater();
    // Queued, so that the grid has finished its edit before the model reloads.
    connect(
        model.get(), &QSqlTableModel::dataChanged, this, [this] { saveEdit(); }, Qt::QueuedConnection);
    m_model = std::move(model);
    m_table = name;
    lblStatus->clear();
    // Every column fits its contents after each load.
    dtgMastTab->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return true;
}

QList<int> frmMasters::columnLengths(const QSqlTableModel &model)
{
    // The server's driver tells a text column's length; the embedded
    // database keeps it in the column's declared type ("VARCHAR(30)").
    QList<int> lengths;
    const QSqlRecord record = model.record();
    for (int i = 0; i < record.count(); ++i)
        lengths << record.field(i).length();
    if (m_connection.kind() != 4)
        return lengths;
    static const QRegularExpression declared(QStringLiteral(R"(\(\s*(\d+)\s*\))"));
    for (db::Recordset rs =
             m_connection.query(QStringLiteral("PRAGMA table_info(%1)").arg(model.tableName()));
         !rs.eof(); rs.moveNext()) {
        const int column = record.indexOf(rs.text(QStringLiteral("name")));
        const auto match = declared.match(rs.text(QStringLiteral("type")));
        if (column >= 0 && match.hasMatch())
            lengths[column] = match.captured(1).toInt();
    }
    return lengths;
}

QString frmMasters::keyChangeRefusal()
{
    auto *model = static_cast<MasterTableModel *>(m_model.get());
    // The columns that are a row's code: its key, and the code other rows refer to.
    QStringList codes;
    const QSqlIndex key = model->primaryKey();
    for (int i = 0; i < key.count(); ++i)
        codes << key.fieldName(i);
    if (const QString code = MasterCodes::codeColumn(m_table);
        !code.isEmpty() && !codes.contains(code, Qt::CaseInsensitive))
        codes << code;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord stored = model->storedKey(row);
        const QSqlRecord now = model->record(row);
        for (const QString &column : codes) {
            const int field = now.indexOf(column);
            if (field < 0 || !model->isDirty(model->index(row, field)) || stored.indexOf(column) < 0)
                continue;
            const QVariant before = stored.value(column);
            const QVariant after = now.value(field);
            if (before.toString().trimmed() == after.toString().trimmed())
                continue;
            QString refusal = MasterCodes::changeRefusal(m_connection, m_table, before, after);
            if (refusal.isEmpty())
                refusal = MasterCodes::duplicateRefusal(m_connection, m_table, column, after);
            if (!refusal.isEmpty())
                return refusal;
        }
        // A name another row goes by, whatever its blanks and case, is refused naming it.
        const QString name = MasterCodes::nameColumn(m_table);
        const int nameField = name.isEmpty() ? -1 : now.indexOf(name);
        if (nameField >= 0 && model->isDirty(model->index(row, nameField))) {
            const QVariant code = now.value(MasterCodes::codeColumn(m_table));
            // A master's name, held to the rule of every master's name.
            if (const QString refusal = masterNameRefusal(
                    QStringLiteral("The name of %1 code %2").arg(m_table, code.toString().trimmed()),
                    now.value(nameField).toString());
                !refusal.isEmpty())
                return refusal;
            if (const QString refusal =
                    MasterCodes::nameRefusal(m_connection, m_table, code, now.value(nameField).toString());
                !refusal.isEmpty())
                return refusal;
        }
    }
    return {};
}

// Each edit is written once the user ends it, in a transaction of the grid's
// connection; what is refused is undone in the grid and told plainly. The
// current cell stays where the user left it.
void frmMasters::saveEdit()
{
    if (m_saving || !m_model || !m_model->isDirty())
        return;
    m_saving = true;
    // Where the current cell is, by its row's key as it will be stored.
    const QModelIndex current = dtgMastTab->currentIndex();
    QSqlRecord currentKey;
    if (current.isValid()) {
        currentKey = m_model->primaryKey();
        const QSqlRecord row = m_model->record(current.row());
        for (int i = 0; i < currentKey.count(); ++i)
            currentKey.setValue(i, row.value(currentKey.fieldName(i)));
    }
    QString refusal;
    if (!admin::userMayUse(QStringLiteral("mnuMastTab"))) {
        refusal = admin::notAllowedText();
    } else {
        try {
            m_connection.beginTrans();
            refusal = keyChangeRefusal();
            if (refusal.isEmpty() && m_model->submitAll())
                m_connection.commitTrans();
            else {
                if (refusal.isEmpty())
                    refusal = m_model->lastError().text();
                m_connection.rollbackTrans();
            }
        } catch (const db::DbError &error) {
            refusal = error.description();
            if (m_connection.inTransaction())
                m_connection.rollbackTrans();
        }
    }
    if (!refusal.isEmpty()) {
        m_model->revertAll();
        m_model->select();
        // The refused row keeps its stored key: the cell is found by it.
        if (current.isValid())
            currentKey = static_cast<MasterTableModel *>(m_model.get())->storedKey(current.row());
    }
    restoreCurrent(currentKey, current.column());
    m_saving = false;
    if (!refusal.isEmpty()) {
        lblStatus->clear();
        ui::critical(QStringLiteral("The change was not saved: ") + refusal);
        return;
    }
    // Written already: the screen says so, and nothing typed is left to lose.
    lblStatus->setText(QStringLiteral("The change to %1 was saved.").arg(m_table));
}

void frmMasters::restoreCurrent(const QSqlRecord &key, int column)
{
    if (key.isEmpty() || column < 0)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QSqlRecord record = m_model->record(row);
        bool same = true;
        for (int i = 0; i < key.count() && same; ++i)
            same = record.value(key.fieldName(i)).toString() == key.value(i).toString();
        if (same) {
            dtgMastTab->setCurrentIndex(m_model->index(row, column));
            return;
        }
    }
}
