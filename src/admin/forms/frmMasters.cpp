#include "admin/forms/frmMasters.h"

#include "admin/clsMaster.h"
#include "common/ConnectionSettings.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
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
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

namespace {
// A cell of the grid takes at most as many characters as its column holds:
// what is typed past it is refused aloud, a paste too long refused whole.
class CellLengths : public QStyledItemDelegate
{
public:
    CellLengths(QList<int> lengths, QObject *parent)
        : QStyledItemDelegate(parent), m_lengths(std::move(lengths))
    {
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
        return editor;
    }

private:
    QList<int> m_lengths;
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
        if (m_tables.isEmpty())
            throw db::DbError(QStringLiteral("No master table is listed."));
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
    const QString item = cboTabs->currentText();
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    if (cboTabs->currentIndex() < 0 || colon < 0)
        return;
    if (!openTable(item.mid(colon + 1).trimmed()))
        ui::critical(QStringLiteral("The table %1 cannot be opened.").arg(item.mid(colon + 1).trimmed()));
}

bool frmMasters::openTable(const QString &table)
{
    const QString name = table.trimmed().toUpper();
    if (!m_tables.contains(name) || !m_connection.isOpen())
        return false;
    auto model = std::make_unique<QSqlTableModel>(
        nullptr, QSqlDatabase::database(m_connection.sqlConnectionName(), false));
    model->setTable(name);
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!model->select())
        return false;
    dtgMastTab->setModel(model.get());
    QAbstractItemDelegate *before = dtgMastTab->itemDelegate();
    dtgMastTab->setItemDelegate(new CellLengths(columnLengths(*model), dtgMastTab));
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

// Each edit is written at once, in a transaction of the grid's connection;
// what the database refuses is undone in the grid and told plainly.
void frmMasters::saveEdit()
{
    if (m_saving || !m_model || !m_model->isDirty())
        return;
    m_saving = true;
    QString refusal;
    if (!admin::userMayUse(QStringLiteral("mnuMastTab"))) {
        refusal = admin::notAllowedText();
    } else {
        try {
            m_connection.beginTrans();
            if (m_model->submitAll()) {
                m_connection.commitTrans();
            } else {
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
        m_saving = false;
        lblStatus->clear();
        ui::critical(QStringLiteral("The change was not saved: ") + refusal);
        return;
    }
    m_saving = false;
    // Written already: the screen says so, and nothing typed is left to lose.
    lblStatus->setText(QStringLiteral("The change to %1 was saved.").arg(m_table));
}
