#pragma once

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlRecord;
class QSqlTableModel;
class QTableView;

// "Master Tables :: Configuration": the simple master tables of the catalogue
// edited cell by cell in a grid, on a connection of the screen's own made with
// the stored connection string and user and a password typed here.
class frmMasters : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMasters(QWidget *parent = nullptr);
    ~frmMasters() override;

    QGroupBox *fmLogin;
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QGroupBox *fmEdMas;
    QComboBox *cboTabs;
    QTableView *dtgMastTab;
    // What became of the last change made in the grid.
    QLabel *lblStatus;

    // Opens a table of the catalogue in the grid; false for any other name.
    bool openTable(const QString &table);
    // The table shown in the grid (empty when none).
    QString shownTable() const { return m_table; }

protected:
    void keyPress(int &keyAscii) override;

private:
    void okClicked();
    void tabsClicked();
    void saveEdit();
    // Why no changed code of the grid may be written ("" when each may):
    // a code in use is not renumbered, nor a code given to two rows.
    QString keyChangeRefusal();
    // Makes the cell of the row with this key, in this column, the current one.
    void restoreCurrent(const QSqlRecord &key, int column);
    // The most characters each column of the table in hand holds (0: not told).
    QList<int> columnLengths(const QSqlTableModel &model);

    QString m_connectionString;
    int m_kind = 0;
    db::Connection m_connection;
    std::unique_ptr<QSqlTableModel> m_model;
    QStringList m_tables;
    QString m_table;
    bool m_saving = false;
};
