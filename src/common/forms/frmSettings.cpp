/*
 * Lets the user choose a database, describe how to reach it, try the connection and save what
 * worked. The radio buttons decide which frames show, and the same buttons are read again by
 * chosenKind() and builtConnectionString(), so no separate record of the choice is kept.
 * testConnection() puts the settings of a successful try into m_tested, and apply() saves that
 * copy, not the boxes. A test therefore has to come before Apply, and for the same kind of
 * database. Cancel takes the other way out: after a question it deletes the stored settings and
 * marks the program as ended.
 */
#include "common/forms/frmSettings.h"

#include "common/forms/FieldChecks.h"
#include "common/clsDBConnect.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/SqlDialect.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#ifdef QV_HAVE_ODBC
#include <sql.h>
#include <sqlext.h>
#endif

namespace {
// Creates a widget whose object name is set at once. The parent goes last, after any constructor
// arguments, because that is where the Qt widget constructors used here take it; with no extra
// arguments the call is simply T(parent). The parent owns the result, so callers never delete it.
template <typename T, typename... Args> T *named(QWidget *parent, const char *name, Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title)
{
    return named<QGroupBox>(parent, name, title);
}

QRadioButton *modeOption(QWidget *parent, const char *name, const QString &caption)
{
    auto *option = named<QRadioButton>(parent, name, caption);
    option->setToolTip(QStringLiteral("Choose a datasource name configured in the control panel"));
    return option;
}

// Qt gives index -1 when nothing is selected, as in a list not yet filled or one reset by
// GetDrivers(). A selected entry with empty text counts as no choice too.
bool isEmptyChoice(const QComboBox *list)
{
    return list->currentIndex() < 0 || list->currentText().isEmpty();
}

// The controls of one database server's frame, which the two servers share
// but for the fields of the connection string built by hand.
struct ServerFrameNames
{
    // build() fills these by position from a braced list, so the order of the fields must stay in
    // step with both lists there. As they are all plain strings, the compiler would not notice two
    // of them swapped.
    const char *frame, *title, *dsnOption, *stringOption, *dsnFrame, *dsnList, *stringFrame, *user, *password,
        *test;
};

// Carries the finished widgets back to build(), which copies the pointers into the form's members.
// The struct owns nothing: the widgets belong to their parents in the dialog.
struct ServerFrame
{
    QGroupBox *frame;
    QRadioButton *dsnOption, *stringOption;
    QGroupBox *dsnFrame;
    QComboBox *dsnList;
    QGroupBox *stringFrame;
    QFormLayout *stringLayout;
    QLineEdit *user, *password;
    QPushButton *test;
};

// Builds one server's frame from top to bottom: the two mode options, the data source frame, the
// connection string frame, the login boxes and the test button. The login stands outside both
// inner frames because either mode needs it, so it stays visible when chooseMode() switches
// between them. stringLayout is handed back empty for the caller to add the rows that differ by
// server.
ServerFrame serverFrame(QWidget *parent, const ServerFrameNames &names)
{
    ServerFrame f{};
    f.frame = frame(parent, names.frame, QStringLiteral("Choose Options - ") + QLatin1String(names.title));
    auto *column = new QVBoxLayout(f.frame);
    // Both options have the same parent, which makes Qt treat them as one exclusive group. The
    // mode of one server is thus independent of the other server's and of the database choice in
    // Frame1.
    f.dsnOption =
        modeOption(f.frame, names.dsnOption, QStringLiteral("Choose a preconfigured Data Source name"));
    f.stringOption =
        modeOption(f.frame, names.stringOption, QStringLiteral("Give connection string options manually"));
    f.dsnFrame = frame(f.frame, names.dsnFrame, QStringLiteral("Preconfigured DSN"));
    f.dsnList = named<QComboBox>(f.dsnFrame, names.dsnList);
    (new QFormLayout(f.dsnFrame))->addRow(QStringLiteral("&DSN:"), f.dsnList);
    f.stringFrame = frame(f.frame, names.stringFrame, QStringLiteral("Build Connection String"));
    f.stringLayout = new QFormLayout(f.stringFrame);
    f.user = named<QLineEdit>(f.frame, names.user);
    f.password = named<QLineEdit>(f.frame, names.password);
    f.password->setEchoMode(QLineEdit::Password);
    f.test = named<QPushButton>(f.frame, names.test, QStringLiteral("&Test Connection"));
    auto *login = new QFormLayout;
    login->addRow(QStringLiteral("&User Name:"), f.user);
    login->addRow(QStringLiteral("&Password:"), f.password);
    for (QWidget *w : {static_cast<QWidget *>(f.dsnOption), static_cast<QWidget *>(f.stringOption),
                       static_cast<QWidget *>(f.dsnFrame), static_cast<QWidget *>(f.stringFrame)})
        column->addWidget(w);
    column->addLayout(login);
    column->addWidget(f.test);
    return f;
}
} // namespace

frmSettings::frmSettings(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Miscellaneous Settings to Build the Connection"));
    build();
}

void frmSettings::build()
{
    auto *layout = new QVBoxLayout(this);
    // The dialog keeps to the size its layout asks for, so it grows and shrinks as frames are
    // shown and hidden, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Frame1 = frame(this, "Frame1", QStringLiteral("Setting"));
    auto *choices = new QHBoxLayout(Frame1);
    optOracle = named<QRadioButton>(Frame1, "optOracle", QStringLiteral("Oracle Database"));
    optSQLServer = named<QRadioButton>(Frame1, "optSQLServer", QStringLiteral("SQL Server"));
    optLocal = named<QRadioButton>(Frame1, "optLocal", QStringLiteral("Local Database File"));
    optOthers = named<QRadioButton>(Frame1, "optOthers", QStringLiteral("Other Options"));
    cmdHelp = named<QPushButton>(Frame1, "cmdHelp", QStringLiteral("?"));
    cmdHelp->setToolTip(QStringLiteral("Click here to see help on this form"));
    for (QWidget *w : {static_cast<QWidget *>(optOracle), static_cast<QWidget *>(optSQLServer),
                       static_cast<QWidget *>(optLocal), static_cast<QWidget *>(optOthers),
                       static_cast<QWidget *>(cmdHelp)})
        choices->addWidget(w);
    layout->addWidget(Frame1);

    // The names follow the field order of ServerFrameNames: first the frame, then the word for its
    // title, which here gives "Choose Options - Oracle", and so on down to the test button.
    ServerFrame oracle =
        serverFrame(this, {"fmOracle", "Oracle", "optDSNOracle", "optCnnStrOracle", "fmDSN", "cboDSNList",
                           "fmNewCnnStr", "txtUsrNameOrcl", "txtPWDOracle", "cmdTestCnnOrcl"});
    fmOracle = oracle.frame;
    optDSNOracle = oracle.dsnOption;
    optCnnStrOracle = oracle.stringOption;
    fmDSN = oracle.dsnFrame;
    cboDSNList = oracle.dsnList;
    fmNewCnnStr = oracle.stringFrame;
    txtUsrNameOrcl = oracle.user;
    txtPWDOracle = oracle.password;
    cmdTestCnnOrcl = oracle.test;
    cboDrivers = named<QComboBox>(fmNewCnnStr, "cboDrivers");
    txtDatabaseOracle = named<QLineEdit>(fmNewCnnStr, "txtDatabaseOracle");
    oracle.stringLayout->addRow(QStringLiteral("Dri&ver:"), cboDrivers);
    oracle.stringLayout->addRow(QStringLiteral("Data&base:"), txtDatabaseOracle);
    layout->addWidget(fmOracle);

    ServerFrame sql =
        serverFrame(this, {"fmSQLSrvr", "SQL Server", "optDSNSQLServer", "optCnnStrSQLSrvr", "fmDsnSQL",
                           "cboDSNListSQL", "fmCnnStrSQL", "txtUserNameSQL", "txtPwdSQL", "cmdTestCnnSQL"});
    fmSQLSrvr = sql.frame;
    optDSNSQLServer = sql.dsnOption;
    optCnnStrSQLSrvr = sql.stringOption;
    fmDsnSQL = sql.dsnFrame;
    cboDSNListSQL = sql.dsnList;
    ui::setTag(cboDSNListSQL, QStringLiteral("DSN Name;X;N"));
    fmCnnStrSQL = sql.stringFrame;
    txtUserNameSQL = sql.user;
    txtPwdSQL = sql.password;
    cmdTestCnnSQL = sql.test;
    txtSQLServerName = named<QLineEdit>(fmCnnStrSQL, "txtSQLServerName");
    ui::setTag(txtSQLServerName, QStringLiteral("SQL Server Name;S;N"));
    txtDbNameSQL = named<QLineEdit>(fmCnnStrSQL, "txtDbNameSQL");
    ui::setTag(txtDbNameSQL, QStringLiteral("Database Name;S;N"));
    sql.stringLayout->addRow(QStringLiteral("SQL Server Name:"), txtSQLServerName);
    sql.stringLayout->addRow(QStringLiteral("Database:"), txtDbNameSQL);
    layout->addWidget(fmSQLSrvr);

    // The embedded database: a file of this workstation. The path is typed
    // as it is (no rule: a rule would turn it into capitals).
    fmLocal = frame(this, "fmLocal", QStringLiteral("Choose Options - Local Database File"));
    txtDbFile = named<QLineEdit>(fmLocal, "txtDbFile");
    cmdBrowse = named<QPushButton>(fmLocal, "cmdBrowse", QStringLiteral("&Browse..."));
    cmdTestCnnLocal = named<QPushButton>(fmLocal, "cmdTestCnnLocal", QStringLiteral("&Test Connection"));
    auto *local = new QFormLayout(fmLocal);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(txtDbFile);
    fileRow->addWidget(cmdBrowse);
    local->addRow(QStringLiteral("Database &File:"), fileRow);
    local->addRow(cmdTestCnnLocal);
    layout->addWidget(fmLocal);

    Frame3 = frame(this, "Frame3", QStringLiteral("Owner Information"));
    txtOwner = named<QLineEdit>(Frame3, "txtOwner");
    ui::setTag(txtOwner, QStringLiteral("Name of Owner;S;N"));
    txtState = named<QLineEdit>(Frame3, "txtState");
    ui::setTag(txtState, QStringLiteral("State Name;S;N"));
    txtCountry = named<QLineEdit>(Frame3, "txtCountry", QStringLiteral("INDIA"));
    ui::setTag(txtCountry, QStringLiteral("Country Name;S;N"));
    auto *owner = new QFormLayout(Frame3);
    owner->addRow(QStringLiteral("RTO:"), txtOwner);
    owner->addRow(QStringLiteral("State:"), txtState);
    owner->addRow(QStringLiteral("Country:"), txtCountry);
    for (QLineEdit *box : {txtOwner, txtState, txtCountry})
        box->setMaxLength(50);
    layout->addWidget(Frame3);

    auto *buttons = new QHBoxLayout;
    cmdApply = named<QPushButton>(this, "cmdApply", QStringLiteral("&Apply"));
    cmdCancel = named<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    // Cancel must work from a half-filled screen. Without this, leaving a password box for the
    // button could first bring up the message of passwordLeft().
    ui::setCausesValidation(cmdCancel, false);
    setCancelButton(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // The frames start hidden, so the screen opens with little more than the database choice. The
    // inner frames are hidden on their own account as well: otherwise they would appear together
    // with their server's frame before a mode is chosen.
    for (QWidget *w : {static_cast<QWidget *>(fmOracle), static_cast<QWidget *>(fmSQLSrvr),
                       static_cast<QWidget *>(fmLocal), static_cast<QWidget *>(Frame3),
                       static_cast<QWidget *>(fmDSN), static_cast<QWidget *>(fmNewCnnStr),
                       static_cast<QWidget *>(fmDsnSQL), static_cast<QWidget *>(fmCnnStrSQL)})
        w->hide();
    // A test needs something to connect to. The server buttons are enabled by passwordLeft() when
    // the password box is left, the local one as soon as its path holds more than blanks.
    for (QPushButton *test : {cmdTestCnnOrcl, cmdTestCnnSQL, cmdTestCnnLocal})
        test->setEnabled(false);

    for (QRadioButton *option : {optOracle, optSQLServer, optLocal})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Moving from one option to another emits toggled twice, once for the button going off
            // and once for the one coming on. Reacting only to the latter updates the frames once,
            // from the new state.
            if (on)
                chooseDatabase();
        });
    for (QRadioButton *option : {optDSNOracle, optCnnStrOracle, optDSNSQLServer, optCnnStrSQLSrvr})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                chooseMode();
        });
    onClick(cmdTestCnnOrcl, [this] { testConnection(db::KindOracle); });
    onClick(cmdTestCnnSQL, [this] { testConnection(db::KindSqlServer); });
    onClick(cmdTestCnnLocal, [this] { testConnection(db::KindSqlite); });
    connect(txtDbFile, &QLineEdit::textChanged, this,
            [this](const QString &path) { cmdTestCnnLocal->setEnabled(!path.trimmed().isEmpty()); });
    onClick(cmdBrowse, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Local Database File"),
                                                          QFileInfo(txtDbFile->text()).absolutePath());
        // The file dialog returns an empty string when the user cancels it; the path already typed
        // is then kept. Setting a new path also fires textChanged, which enables the test button.
        if (!path.isEmpty())
            txtDbFile->setText(path);
    });
    setValidateHandler(txtPWDOracle, [this] {
        return passwordLeft(txtUsrNameOrcl, txtPWDOracle,
                            isEmptyChoice(cboDSNList) || isEmptyChoice(cboDrivers), optDSNOracle,
                            cmdTestCnnOrcl);
    });
    setValidateHandler(txtPwdSQL, [this] {
        return passwordLeft(txtUserNameSQL, txtPwdSQL,
                            isEmptyChoice(cboDSNListSQL) || txtSQLServerName->text().isEmpty() ||
                                txtDbNameSQL->text().isEmpty(),
                            optDSNSQLServer, cmdTestCnnSQL);
    });
    onClick(cmdApply, [this] { apply(); });
    onClick(cmdCancel, [this] { cancel(); });
}

void frmSettings::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Fills a list with the data source names ODBC knows on this computer. Without ODBC support
// compiled in, or when no environment handle can be had, the list holds just "(None)".
void frmSettings::GetDSNs(QComboBox *list)
{
    list->addItem(QStringLiteral("(None)"));
#ifdef QV_HAVE_ODBC
    SQLHENV env = SQL_NULL_HENV;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        // The ODBC version has to be declared on a new environment before it is used for anything
        // else; the driver manager refuses SQLDataSources until then.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLCHAR name[1024];
        SQLCHAR description[1024];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT descriptionLength = 0;
        // On a fresh environment the first SQL_FETCH_NEXT starts at the first data source. The
        // loop ends when the call stops succeeding, which covers both the end of the list and an
        // error.
        while (SQL_SUCCEEDED(SQLDataSources(env, SQL_FETCH_NEXT, name, sizeof name, &nameLength, description,
                                            sizeof description, &descriptionLength))) {
            const QString dsn = QString::fromLocal8Bit(reinterpret_cast<const char *>(name)).trimmed();
            if (!dsn.isEmpty())
                list->addItem(dsn);
        }
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
#endif
    list->model()->sort(0);
    // Adding the first entry to an empty combo box selects it, and the selection follows that
    // entry through the sort. This sets it to whatever now stands at the top.
    list->setCurrentIndex(0);
}

// The order of the two entries matters: builtConnectionString() picks the provider by position,
// with index 0 standing for MSDAORA. A new driver has to be handled there too.
void frmSettings::GetDrivers()
{
    cboDrivers->addItem(QStringLiteral("Microsoft OLEDB For Oracle 7.3"));
    cboDrivers->addItem(QStringLiteral("Oracle Provider for OLEDB 8i"));
    // Qt selected the first entry when it was added. Undoing that leaves the choice to the user,
    // and isEmptyChoice() reports the list as empty until he makes one.
    cboDrivers->setCurrentIndex(-1);
}

void frmSettings::chooseDatabase()
{
    fmOracle->setVisible(optOracle->isChecked());
    fmSQLSrvr->setVisible(optSQLServer->isChecked());
    fmLocal->setVisible(optLocal->isChecked());
}

// Shows the inner frame of the chosen mode for both servers at once, which is harmless for the
// server not in use because its outer frame is hidden. Lists are filled only when their mode is
// first needed, since reading the data sources at start would cost time for nothing. A list with
// two or more entries is not filled again, so a choice made in it survives switching modes.
void frmSettings::chooseMode()
{
    fmDSN->setVisible(optDSNOracle->isChecked());
    fmNewCnnStr->setVisible(optCnnStrOracle->isChecked());
    if (optDSNOracle->isChecked() && cboDSNList->count() <= 1)
        GetDSNs(cboDSNList);
    if (optCnnStrOracle->isChecked() && cboDrivers->count() <= 1)
        GetDrivers();
    fmDsnSQL->setVisible(optDSNSQLServer->isChecked());
    fmCnnStrSQL->setVisible(optCnnStrSQLSrvr->isChecked());
    if (optDSNSQLServer->isChecked() && cboDSNListSQL->count() <= 1)
        GetDSNs(cboDSNListSQL);
}

// The options in Frame1 exclude each other, so at most one test succeeds and their order does not
// matter. KindNone is the answer when none of these three is checked.
int frmSettings::chosenKind() const
{
    if (optOracle->isChecked())
        return db::KindOracle;
    if (optSQLServer->isChecked())
        return db::KindSqlServer;
    if (optLocal->isChecked())
        return db::KindSqlite;
    return db::KindNone;
}

// Puts the string together from the boxes as they stand now. Server "SRV1" and database "REG" give
// "Provider=SQLOLEDB.1;Data Source=SRV1;Initial Catalog=REG;". User name and password are left
// out, as testConnection() passes them separately. An empty result means that no database or no
// mode is chosen, and testConnection() then does nothing.
QString frmSettings::builtConnectionString() const
{
    switch (chosenKind()) {
    case db::KindOracle:
        if (optDSNOracle->isChecked())
            return QStringLiteral("DSN=") + cboDSNList->currentText() + QLatin1Char(';');
        if (optCnnStrOracle->isChecked())
            return (cboDrivers->currentIndex() == 0
                        ? QStringLiteral("Provider=MSDAORA.1;Data Source=")
                        : QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=")) +
                   txtDatabaseOracle->text() + QLatin1Char(';');
        return {};
    case db::KindSqlServer:
        if (optDSNSQLServer->isChecked())
            return QStringLiteral("DSN=") + cboDSNListSQL->currentText() + QLatin1Char(';');
        if (optCnnStrSQLSrvr->isChecked())
            return QStringLiteral("Provider=SQLOLEDB.1;Data Source=") + txtSQLServerName->text() +
                   QStringLiteral(";Initial Catalog=") + txtDbNameSQL->text() + QLatin1Char(';');
        return {};
    case db::KindSqlite:
        return db::sqliteConnectionString(txtDbFile->text().trimmed());
    default:
        return {};
    }
}

void frmSettings::testConnection(int kind)
{
    if (kind != chosenKind())
        return;
    const QString connectionString = builtConnectionString();
    if (connectionString.isEmpty())
        return;
    // A local file has no login boxes, so both pointers are null for it. Each use below has to
    // check them; the connector gets empty strings instead.
    QLineEdit *user = kind == db::KindOracle      ? txtUsrNameOrcl
                      : kind == db::KindSqlServer ? txtUserNameSQL
                                                  : nullptr;
    QLineEdit *password = kind == db::KindOracle      ? txtPWDOracle
                          : kind == db::KindSqlServer ? txtPwdSQL
                                                      : nullptr;
    clsDBConnect connector;
    connector.setDatabaseType(kind);
    // The connection itself refuses a database file that does not exist.
    if (connector.testConnection(connectionString, user ? user->text() : QString(),
                                 password ? password->text() : QString())) {
        // Only a successful try reaches this point, and connectionString is not empty here. That
        // is why apply() can take an empty string in m_tested to mean that nothing has been tested
        // yet.
        m_tested = ConnectionSettings{connectionString, kind, user ? user->text().trimmed() : QString(),
                                      password ? password->text() : QString()};
        ui::information(QStringLiteral("The connection was successfull!! Click Apply button."));
        return;
    }
    // A file that can be opened but not used here says why.
    ui::information(connector.fileRefusal().isEmpty() ? QStringLiteral("Sorry the connection failed. Try again")
                                                      : connector.fileRefusal());
    if (user)
        user->clear();
    if (password)
        password->clear();
    if (kind == db::KindOracle)
        optDSNOracle->setFocus();
}

// Runs when a server's password box is left. The message appears only when a needed field and the
// user name are both empty; with a user name given, the test button is enabled even if a field is
// still missing. Leaving the box is never refused, as the answer is true either way.
bool frmSettings::passwordLeft(QLineEdit *user, QLineEdit *password, bool fieldsEmpty,
                               QRadioButton *dsnOption, QPushButton *testButton)
{
    if (fieldsEmpty && user->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave all fields blank. Please review."));
        password->clear();
        // The focus change that triggered this check is still under way, so setting the focus
        // directly could be overridden by it. The zero timer waits for the event loop, and using
        // dsnOption as its context drops the call if the button is destroyed first.
        QTimer::singleShot(0, dsnOption, [dsnOption] { dsnOption->setFocus(); });
    } else {
        testButton->setEnabled(true);
    }
    return true;
}

void frmSettings::apply()
{
    if (!Main::validateForm(this))
        return;
    const int kind = chosenKind();
    // A test counts only for its own kind of database. If Oracle was tested and SQL Server is
    // chosen afterwards, m_tested.kind still says KindOracle, and the user has to test again
    // before anything is saved.
    if (m_tested.connectionString.isEmpty() || m_tested.kind != kind) {
        ui::information(QStringLiteral("Please test the connection before saving changes"));
        return;
    }
    if (!Main::saveConnectionSettings(m_tested)) {
        // The screen stays open: nothing the next start would read has changed.
        ui::critical(Main::settingsNotWritten());
        return;
    }
    ui::information(QStringLiteral("Changes have been successfully written on your computer.\n"
                                   "Choose Miscellaneous settings if you want to change\n"
                                   "these settings again at any time."));
    accept();
}

void frmSettings::cancel()
{
    if (!ui::askYesNo(QStringLiteral("This will cancel to build the connection?")))
        return;
    Main::deleteConnectionSettings();
    // The flag is set before reject() closes the dialog, so whatever runs on its closing already
    // finds it.
    m_programEnded = true;
    reject();
}
