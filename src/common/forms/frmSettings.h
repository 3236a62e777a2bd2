#pragma once

#include "common/ConnectionSettings.h"

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Builds, tests and stores the connection settings of this workstation. The
// program shows it at start-up while no settings are stored.
class frmSettings : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSettings(QWidget *parent = nullptr);

    // Fills a list with "(None)" and the ODBC data sources, the first selected.
    static void GetDSNs(QComboBox *list);
    // Fills the Oracle driver list; nothing selected.
    void GetDrivers();

    // The connection string the chosen database and mode describe ("" when
    // no mode is chosen).
    QString builtConnectionString() const;
    // True after Cancel was confirmed: the program must end.
    bool programEnded() const { return m_programEnded; }

    QGroupBox *Frame1;
    QRadioButton *optOracle, *optSQLServer, *optLocal, *optOthers;
    QPushButton *cmdHelp;

    QGroupBox *fmOracle;
    QRadioButton *optDSNOracle, *optCnnStrOracle;
    QGroupBox *fmDSN, *fmNewCnnStr;
    QComboBox *cboDSNList, *cboDrivers;
    QLineEdit *txtDatabaseOracle, *txtUsrNameOrcl, *txtPWDOracle;
    QPushButton *cmdTestCnnOrcl;

    QGroupBox *fmSQLSrvr;
    QRadioButton *optDSNSQLServer, *optCnnStrSQLSrvr;
    QGroupBox *fmDsnSQL, *fmCnnStrSQL;
    QComboBox *cboDSNListSQL;
    QLineEdit *txtSQLServerName, *txtDbNameSQL, *txtUserNameSQL, *txtPwdSQL;
    QPushButton *cmdTestCnnSQL;

    QGroupBox *fmLocal;
    QLineEdit *txtDbFile;
    QPushButton *cmdBrowse, *cmdTestCnnLocal;

    QGroupBox *Frame3;
    QLineEdit *txtOwner, *txtState, *txtCountry;

    QPushButton *cmdApply, *cmdCancel;

protected:
    void keyPress(int &keyAscii) override;

private:
    void build();
    void chooseDatabase();
    void chooseMode();
    int chosenKind() const;
    void testConnection(int kind);
    bool passwordLeft(QLineEdit *user, QLineEdit *password, bool fieldsEmpty, QRadioButton *dsnOption,
                      QPushButton *testButton);
    void apply();
    void cancel();

    // What the last successful test opened: only that is ever stored.
    ConnectionSettings m_tested;
    bool m_programEnded = false;
};
