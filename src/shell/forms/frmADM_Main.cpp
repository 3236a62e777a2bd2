/*
 * Builds the main window and runs the program's start. The constructor makes the menus, status bar
 * and timers; load() then connects to the office database, checks it, upgrades it if the user
 * agrees, and returns false at the first step that refuses. Menu entries are created hidden and
 * held in m_items by lower-case name, and syncMenuState copies their state to MenuState. The
 * status text travels through the global gstrStatusText: focus changes set it and the animation
 * timer draws it. load() starts the login and date timers near its end; endProgram or closing the
 * window stops them, and programEnded is emitted once whichever way the end comes.
 */
#include "shell/forms/frmADM_Main.h"
#include "platform/runtime/Separators.h"

#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeUpgrade.h"
#include "common/PrintTexts.h"
#include "common/UserId.h"
#include "common/clsDBConnect.h"
#include "common/forms/MenuState.h"
#include "common/forms/frmSettings.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "register/fees/PrintHeads.h"
#include "shell/ShellState.h"
#include "users/PasswordDigest.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/OfficeFile.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
using rt::kCrLf;
} // namespace

frmADM_Main::frmADM_Main(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmADM_Main"));
    setWindowTitle(ui::kAppTitle);
    glngFocusColor = 0xC0FFC0;
    glngErrorColor = 0xC0C0FF;
    // Set before buildStatusBar, which copies this text into panel 2.
    gstrStatusText = Shell::initialStatusText();
    gintFitnessMode = 0;
    // The address is handed over, not the value, so a reader of it sees whatever colour the global
    // holds at that moment.
    ui::setFocusColorSource(&glngFocusColor);

    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    const auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, centre);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
        return l;
    };
    label("lblProductName", ui::kAppTitle)
        ->setStyleSheet(QStringLiteral("font-size: 28pt; font-weight: bold;"));
    label("lblCompanyProduct", QStringLiteral("Vehicle Registration Application"));
    label("lblVersion", Shell::programVersion());
    label("lblLicenseTo", QStringLiteral("Licensed to the Regional Transport Office"));
    lblState = label("lblState", QString());
    setCentralWidget(centre);
    setFixedSize(ui::twipsToPixels(11925), ui::twipsToPixels(8580));

    buildMenus();
    // Remembers which entries are visible before any user logs in: the "No Access" lines, the
    // Application menu and the few items buildMenus shows itself. It must run after buildMenus and
    // before anything else changes visibility, or the record would no longer describe the starting
    // state.
    for (const QAction *action : std::as_const(m_items))
        if (action->isVisible())
            m_shownAtStart.insert(action);
    buildStatusBar();
    buildCommands();

    // Created here but started by load(), so no login is offered before the office has passed its
    // checks. The tick does nothing while blnLoginShown is set, which keeps a 10 ms timer from
    // opening the login again and again.
    tmLogin = new QTimer(this);
    tmLogin->setObjectName(QStringLiteral("tmLogin"));
    tmLogin->setInterval(10);
    connect(tmLogin, &QTimer::timeout, this, [this] {
        if (!blnLoginShown)
            ui::guarded(QStringLiteral("mnuStart"), [this] { mnuStart_Click(); });
    });
    // Also left stopped until load() has succeeded, because its tick reads the database.
    tmChkDate = new QTimer(this);
    tmChkDate->setObjectName(QStringLiteral("tmChkDate"));
    tmChkDate->setInterval(2000);
    connect(tmChkDate, &QTimer::timeout, this, &frmADM_Main::tmChkDate_Timer);
    tmPanelAnimate = new QTimer(this);
    tmPanelAnimate->setObjectName(QStringLiteral("tmPanelAnimate"));
    tmPanelAnimate->setInterval(150);
    connect(tmPanelAnimate, &QTimer::timeout, this, &frmADM_Main::tmPanelAnimate_Timer);
    // Unlike the other two timers this one runs at once; it needs no database, only panel 2, which
    // buildStatusBar has already made.
    tmPanelAnimate->start();
    // Connected from the start, yet onFocusChanged ignores the signal until load() sets
    // m_focusTimerOn.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { onFocusChanged(now); });

    // From here on MenuState and the printouts hold references to this window; the destructor
    // takes both back.
    MenuState::setMainWindow(this);
    // The printouts read the cashier's name from the status bar and hold
    // the focus timer off while they print.
    Print::setMainWindowHooks(
        {[this] { return panel(3)->text(); }, [this](bool on) { setFocusTimerEnabled(on); }});
    // Runs last so that MenuState begins with the state of the finished menu tree.
    syncMenuState();
}

// The print hooks capture this window, so they are replaced by empty ones before it goes; a later
// call through the old ones would reach a destroyed object.
frmADM_Main::~frmADM_Main()
{
    Print::setMainWindowHooks({});
    MenuState::clear();
}

// ---- Menu tree ----------------------------------------------------------

QMenu *frmADM_Main::addMenu(QWidget *parent, const QString &name, const QString &caption)
{
    // Creates a menu hidden and attaches it to its parent, which must be the menu bar or another
    // QMenu.
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    // The menu's action carries the name too, because m_items holds actions and syncMenuState
    // reads the name from them.
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(false);
    // Anything that is not a QMenuBar is cast to QMenu without a check, so another kind of widget
    // must not be passed as parent.
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        bar->addMenu(menu);
    else
        static_cast<QMenu *>(parent)->addMenu(menu);
    // The key is lower case to make look-ups ignore case: "mnuFeeCash" is stored as "mnufeecash".
    // Names must be unique across menus and items, as a second insert under the same key replaces
    // the first.
    m_items.insert(name.toLower(), menu->menuAction());
    return menu;
}

// Creates a hidden item whose trigger runs runCommand with the item's name exactly as written
// here, so the name is both the look-up key and the command. Renaming an item therefore means
// changing its command as well.
QAction *frmADM_Main::addItem(QMenu *menu, const QString &name, const QString &caption,
                              const QKeySequence &key)
{
    auto *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setVisible(false);
    // Items without a key skip this; the shortcuts that are set work while this window is the
    // active one.
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
    m_items.insert(name.toLower(), action);
    return action;
}

// Adds a greyed line named after its menu, such as "mnuTaxNA" under "mnuTax". It is visible from
// the start, so a menu whose other items are all hidden still has something to show when opened.
void frmADM_Main::addNoAccess(QMenu *menu, const QString &parentName)
{
    QAction *action = addItem(menu, parentName + QStringLiteral("NA"), QStringLiteral("No Access"));
    action->setVisible(true);
    action->setEnabled(false);
}

// Builds the whole tree in display order: the order of the calls is the order on screen. The three
// local helpers only convert the literal names and captions before calling addItem, addMenu and
// addNoAccess.
void frmADM_Main::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto item = [this](QMenu *m, const char *name, const char *caption, const QKeySequence &key = {}) {
        return addItem(m, QLatin1String(name), QString::fromUtf8(caption), key);
    };
    const auto menu = [this](QWidget *p, const char *name, const char *caption) {
        return addMenu(p, QLatin1String(name), QString::fromUtf8(caption));
    };
    // Takes the menu's object name as the prefix, so it relies on addMenu having set that name.
    const auto na = [this](QMenu *m) { addNoAccess(m, m->objectName()); };

    // Start sits directly on the bar and calls mnuStart_Click rather than runCommand, so it cannot
    // go through addItem. Its name, hidden state and lower-case entry in m_items are therefore set
    // by hand.
    auto *start = new QAction(QStringLiteral("&Start"), this);
    start->setObjectName(QStringLiteral("mnuStart"));
    start->setVisible(false);
    // The same guarded handler that the tmLogin tick runs, so a manual start and the automatic one
    // take the same path.
    connect(start, &QAction::triggered, this,
            [this] { ui::guarded(QStringLiteral("mnuStart"), [this] { mnuStart_Click(); }); });
    bar->addAction(start);
    m_items.insert(QStringLiteral("mnustart"), start);

    QMenu *regn = menu(bar, "mnuRegn", "&Registration");
    item(regn, "mnuOwnDetails", "Transaction Data Entry(New)");
    item(regn, "mnuDupRC", "Duplicate Certificates (RC/Tax Card)");
    item(regn, "mnuRcSurCan", "Cancellation of RC");
    regn->addSeparator();
    item(regn, "mnuNOCCancel", "NOC - Cancel");
    item(regn, "mnuPUCC", "Pollution Data Updation");
    regn->addSeparator();
    QMenu *regAdmin = menu(regn, "mnuRegAdmin", "&Administration");
    na(regAdmin);
    item(regAdmin, "mnuAuditRecovery", "Enter Audit Recovery");
    item(regAdmin, "mnuReAssg", "Re-Assign Vehicle Number");
    item(regAdmin, "mnuChgRegData", "Change Registration Data");
    item(regAdmin, "mnuInsuranceUpdt", "Update Insurance");
    item(regAdmin, "mnuBlackList", "Black Listed Vehicles");
    item(regAdmin, "mnuAdvSearch", "Advance Search");
    item(regAdmin, "mnuDisposeRcpt", "Dispose/Reject Receipt");

    QMenu *fee = menu(bar, "mnuFeeCash", "&Fee");
    na(fee);
    item(fee, "mnuNewReg", "Fee - New Vehicle", QKeySequence(Qt::Key_F3));
    item(fee, "mnuFee2", "Fee - Registered Vehicles", QKeySequence(Qt::Key_F4));
    item(fee, "mnuFeeTaxRelated", "Fee - Tax Related");
    item(fee, "mnuTmpRegFee", "Fee - Temporary Registration");
    fee->addSeparator();
    item(fee, "mnuPmtApplFee", "Fee - Permit Application");
    item(fee, "mnuPmtFee", "Fee - Permit", QKeySequence(Qt::Key_F6));
    fee->addSeparator();
    item(fee, "mnuResetRcpt", "Reset Running Receipt No");

    QMenu *tax = menu(bar, "mnuTax", "&Tax");
    na(tax);
    item(tax, "mnuTaxCalc", "Road Tax - Collection", QKeySequence(Qt::Key_F8));
    tax->addSeparator();
    item(tax, "mnuTaxInstColl", "Tax Installment - Collection", QKeySequence(Qt::Key_F9));
    item(tax, "mnuTaxInstConf", "Tax Installment - Configuration");
    tax->addSeparator();
    item(tax, "mnuTaxExem", "Tax Exemption");
    item(tax, "mnuTaxClearance", "Tax Exemption Clearance");
    tax->addSeparator();
    item(tax, "mnuTaxClear", "Tax Clearance/Refund and Balance/Manual Recovery");
    tax->addSeparator();
    item(tax, "mnuTaxAcess", "Tax Acessment");
    // Shown from the start, though the Tax menu holding it is still hidden. The doubled ampersand
    // in the caption displays as a single "&" instead of marking an access key.
    item(tax, "mnuF11", "Show Total Fee && Tax Collected", QKeySequence(Qt::Key_F11))->setVisible(true);

    QMenu *fitness = menu(bar, "mnuVehFitness", "&Fitness/Inspection");
    na(fitness);
    item(fitness, "mnuPvtFitChk", "Non Transport - Inspection Data Entry");
    item(fitness, "mnuComVehFitDtl", "Transport          - Fitness Data Entry");
    item(fitness, "mnuFitCancel", "Fitness Inspection Cancellation");

    QMenu *backlog = menu(bar, "mnuBacklog", "&Backlog");
    na(backlog);
    item(backlog, "mnuRegBacklog", "Registration");
    item(backlog, "mnuFitBacklog", "Fitness");

    QMenu *cancellation = menu(bar, "mnuCancellation", "&Cancellations");
    na(cancellation);
    item(cancellation, "mnuRcptCancel", "Fee-Receipt");
    item(cancellation, "mnuCorrectTax", "Correct Tax Receipt");

    QMenu *approval = menu(bar, "mnuApproval", "&Approval");
    na(approval);
    item(approval, "mnuGrntAprov", "Registration/Tax/Fitness");
    item(approval, "mnuGrntAprovBacklog", "Registration Backlog");

    QMenu *setting = menu(bar, "mnuSetting", "&Settings");
    na(setting);
    QMenu *master = menu(setting, "mnuMaster", "Masters");
    na(master);
    item(master, "mnuMastTab", "Manage Master Tables ");
    item(master, "mnuManUsers", "Manage Users");
    item(master, "mnuManRcpt", "Manage receipt book");
    item(master, "mnuManModels", "Manufacturers && Models");
    item(master, "mnuManVehSeries", "Manage Vehicle Series");
    item(master, "mnuManFitOfficer", "Manage Fitness Officer");
    item(master, "mnuDealerMaster", "Manage Dealer");
    master->addSeparator();
    item(master, "mnuTaxSlabParm", "Parameters");
    item(master, "mnuTaxSlab", "Tax Slab");
    item(master, "mnuPenaltySlab", "Penalty Slab");
    QMenu *other = menu(setting, "mnuOtherFunction", "Other Functions");
    na(other);
    item(other, "mnuBlockVehNo", "Block Vehicle Number / Series");

    QMenu *print = menu(bar, "mnuPrintProgs", "&Print");
    na(print);
    QMenu *certs = menu(print, "mnuAllCerts", "Certificates");
    na(certs);
    item(certs, "mnuPrintFitCert", "Fitness Ceritficate");
    item(certs, "mnuPrintNewRC", "R.C. /Tax Card");
    item(certs, "mnuNOCSlip", "NOC - Slip");
    QMenu *stmts = menu(print, "mnuAllStmts", "Statements");
    na(stmts);
    item(stmts, "mnuAccStmt", "Account Statement (Individual)");
    item(stmts, "mnuAllAccStmt", "Account Statement (All Cashiers)");
    item(stmts, "mnuTaxStatement", "Tax Statement");
    QMenu *reps = menu(print, "mnuAllReps", "Reports");
    na(reps);
    item(reps, "mnuScrRep", "Screen Report");
    item(print, "mnuRcptStatus", "Recipt Status");
    item(print, "mnuDynamicQuery", "Dynamic Query On Vehicles");
    item(print, "mnuFitStatus", "Fitness Status");
    item(print, "mnuDwrs", "Date Wise Report Status");

    // The one menu visible from the start, so that log off, password change, about and exit can be
    // reached. Its day begin, cash counter and reprint items stay hidden like the rest.
    QMenu *app = menu(bar, "mnuApplication", "&Application");
    app->menuAction()->setVisible(true);
    item(app, "mnuDayBegin", "Start Day Begin Process");
    item(app, "mnuOpenCash", "Open Cash Counter");
    item(app, "mnuCashClose", "Close Cash Counter");
    item(app, "mnuRcReprint", "RC Reprint");
    app->addSeparator();
    item(app, "mnuLogOff", "Log &Off")->setVisible(true);
    app->addSeparator();
    item(app, "mnuChangePass", "Change Password")->setVisible(true);
    app->addSeparator();
    item(app, "mnuAbout", "About")->setVisible(true);
    app->addSeparator();
    item(app, "mnuShutDown", "E&xit", QKeySequence(Qt::Key_F12))->setVisible(true);
}

// Centres the window across the primary screen and sets it against the top of the usable area.
// Without a screen, or on one of exactly 800 x 600, the position is left alone.
void frmADM_Main::placeOnMonitor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->size() == QSize(800, 600))
        return;
    // The available geometry leaves out task bars and docks, and its left edge need not be 0. With
    // left 0, width 1920 and a frame 800 wide, the window goes to x = (1920 - 800) / 2 = 560.
    const QRect room = screen->availableGeometry();
    move(room.left() + (room.width() - frameGeometry().width()) / 2, room.top());
}

// Finds an entry by name in any case; an unknown name gives a null pointer, which the caller must
// be ready for.
QAction *frmADM_Main::menuItem(const QString &name) const
{
    return m_items.value(name.toLower());
}

// Copies the state of the whole tree at the moment of the call. MenuState does not follow later
// changes to the actions by itself, so this has to be called again after them.
void frmADM_Main::syncMenuState()
{
    for (QAction *action : std::as_const(m_items))
        MenuState::setItem(action->objectName(), action->isVisible(), action->isEnabled());
}

// ---- Status bar and timers -----------------------------------------------

void frmADM_Main::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The position in this list fixes the panel number: seven texts, panels 1 to 7. Panels 6 and 7
    // start empty and are filled by showClock; panel 3 is the one the printouts read the cashier's
    // name from.
    const QStringList texts{
        QString(), gstrStatusText, QStringLiteral("User Loged in"), QStringLiteral("INS"), QString(),
        QString(), QString()};
    for (int i = 0; i < texts.size(); ++i) {
        auto *label = new QLabel(texts.at(i), bar);
        label->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Panel 2 alone gets the stretching space, as it carries the marquee. The others are
        // permanent widgets, which Qt keeps at the right end of the bar, so panel numbers follow
        // m_panels and not the place on screen.
        if (i == 1)
            bar->addWidget(label, 1);
        else
            bar->addPermanentWidget(label);
        m_panels.append(label);
    }
    m_panels.at(1)->setMinimumWidth(ui::twipsToPixels(5000));
    // Plain text keeps a caption or a cut-off piece of the marquee from being read as rich text.
    m_panels.at(1)->setTextFormat(Qt::PlainText);
    tmClock = new QTimer(this);
    tmClock->setInterval(1000);
    // Reads the program's clock, not the workstation's, so the date and time shown follow the
    // server once checkClientDate has adopted its clock.
    const auto showClock = [this] {
        const QDateTime now = rt::Clock::now();
        m_panels.at(5)->setText(rt::formatDate(now.date()));
        m_panels.at(6)->setText(now.toString(QStringLiteral("hh:mm AP")));
    };
    connect(tmClock, &QTimer::timeout, this, showClock);
    // Fills the panels now; otherwise they would stay empty until the first tick a second later.
    showClock();
    tmClock->start();
}

// Numbers count from 1 while the list counts from 0: panel(3) is m_panels.at(2). A number outside
// 1 to 7 gives null, as does a call before buildStatusBar has run.
QLabel *frmADM_Main::panel(int number) const
{
    return number >= 1 && number <= m_panels.size() ? m_panels.at(number - 1) : nullptr;
}

void frmADM_Main::onFocusChanged(QWidget *now)
{
    // The screens colour their focused field themselves (ui::Form); the main
    // window only names the field in the status bar.
    if (!m_focusTimerOn)
        return;
    // Focus leaving the program arrives as a null widget and counts as having no caption.
    const QString caption = now ? ui::tagCaption(now) : QString();
    // An old field caption is cleared, while a running marquee is left alone so that it does not
    // restart at each change of focus. If the new widget has a caption, it then replaces either
    // text; if not, the empty text makes the next animation tick start the marquee.
    if (gstrStatusText != Shell::marqueeText())
        gstrStatusText.clear();
    if (!caption.isEmpty())
        gstrStatusText = QStringLiteral("Enter ") + caption;
}

// Draws gstrStatusText in panel 2 every 150 ms: a field's caption stands still, the marquee loses
// one character from its left on each tick.
void frmADM_Main::tmPanelAnimate_Timer()
{
    QLabel *marquee = m_panels.at(1);
    const QString full = Shell::marqueeText();
    if (gstrStatusText != full) {
        // A field's caption stands still; an empty text starts the credit from its beginning.
        if (gstrStatusText.isEmpty())
            gstrStatusText = full;
        // Setting the text only when it differs avoids repainting a still caption at every tick.
        if (marquee->text() != gstrStatusText)
            marquee->setText(gstrStatusText);
        return;
    }
    // With a marquee of "ABCD" the panel shows BCD, CD, D; the next tick finds one character left,
    // puts the full text back and cuts it at once, so BCD follows D.
    if (marquee->text().size() <= 1)
        marquee->setText(full);
    marquee->setText(marquee->text().mid(1));
}

// Every two seconds compares the dates again and rereads the day and counter states, so a day
// begun or a counter changed elsewhere in the office reaches this window without a new login.
void frmADM_Main::tmChkDate_Timer()
{
    // The question's message box runs its own event loop, in which this timer goes on firing;
    // without the flag a second question would open on top of the first.
    if (m_askingDate)
        return;
    try {
        // Refusing the server's date ends the program. The return matters, as endProgram closes
        // the window and with it the connection that the two refreshes below would use.
        if (!checkClientDate()) {
            endProgram();
            return;
        }
        Shell::refreshDayBegin();
        Shell::refreshCounterStates();
    } catch (const db::DbError &) {
        // The database is out of reach for now: the next tick tries again.
    }
}

// Compares the program's date with the server's and answers whether the program may go on. A
// database failure is thrown to the caller: load() ends the start on it, the timer tries again
// later.
bool frmADM_Main::checkClientDate()
{
    const QDateTime server = Main::serverDateTime();
    const QString question = Shell::dateMismatchQuestion(rt::Clock::today(), server.date());
    // Also the normal way out after the server's clock has been adopted: both dates then agree, so
    // the question is not repeated at the next tick.
    if (question.isEmpty())
        return true;
    m_askingDate = true;
    const bool yes = ui::message(question, ui::Icon::Exclamation, ui::Buttons::YesNo) == ui::Answer::Yes;
    m_askingDate = false;
    // Returning false changes nothing here; ending the program is left to the caller.
    if (!yes)
        return false;
    // The workstation's clock stays as it is: the program keeps the server's
    // date and time as its own for this session.
    Shell::adoptServerClock(server);
    ui::information(QStringLiteral("The workstation's clock is left unchanged; this session now uses the "
                                   "server's date and time (%1).")
                        .arg(rt::formatDateTime(server)));
    return true;
}

// ---- Load sequence -------------------------------------------------------

void frmADM_Main::closeFilesToOthers(const QString &connectionString)
{
    // Collects the access changes of the office file and the log. The database file is handled
    // only for SQLite, since a server's connection names no local file; the log file is handled in
    // both cases.
    QList<db::AccessChange> changes;
    if (const db::ConnectionTarget target = db::parseConnectionString(connectionString);
        target.driver == db::ConnectionTarget::Sqlite)
        changes = db::closeOfficeToOthers(target.databaseName);
    changes += db::closeToOthers({Main::logFilePath()});
    if (changes.isEmpty())
        return;
    // Each change goes to the log whatever happens to the note further down, including those this
    // user was not able to make.
    for (const db::AccessChange &change : changes)
        Main::writeLog(QStringLiteral("File access"), QDir::toNativeSeparators(change.file), gstrUserId,
                       change.logText());
    const QString note = db::accessNote(changes);
    // What was changed is kept among the office's notes, shown with them; a
    // change this user may not make is told at each start until it is made.
    if (std::any_of(changes.cbegin(), changes.cend(), [](const db::AccessChange &c) { return c.made(); })) {
        // A kept note needs no message here, because load() calls showOfficeNotes later in the
        // same start. If the office keeps no notes or the write fails, control falls through to
        // the message at the end.
        try {
            if (OfficeNotes::keep(gCnn, QStringLiteral("File access"), note) > 0)
                return;
        } catch (const db::DbError &) {
            // Told at once, as the office cannot keep it.
        }
    }
    ui::information(note);
}

// Decides whether this program may work with the office, and upgrades an older one on the way. The
// order matters: a newer schema is refused first, an older one is brought forward next, and the
// remaining checks then run on a current office, whether or not it was just upgraded.
bool frmADM_Main::checkOfficeSchema()
{
    try {
        const OfficeSchema::Standing standing = OfficeSchema::standing(gCnn);
        if (standing.newer()) {
            ui::information(OfficeSchema::newerRefusal(standing));
            return false;
        }
        if (standing.older()) {
            // Only an SQLite office is upgraded from inside the program; one on a server is
            // refused with a message.
            if (gCnn.kind() != db::KindSqlite) {
                ui::information(OfficeSchema::serverUpgradeRefusal(standing));
                return false;
            }
            // Any answer but Yes ends the start before bringForward is called, so the office stays
            // as it was.
            if (ui::message(OfficeSchema::upgradeQuestion(standing), ui::Icon::Question, ui::Buttons::YesNo,
                            ui::Answer::No) != ui::Answer::Yes)
                return false;
            OfficeSchema::Upgraded done;
            // Has its own handler so that a failed step is reported in its own words; the outer
            // one would put its general sentence in front.
            try {
                done = OfficeSchema::bringForward(gCnn);
            } catch (const db::DbError &error) {
                // Which step failed, and that the office is as it was.
                ui::critical(error.description() + kCrLf + QStringLiteral("The program ends."));
                return false;
            }
            // What it did is kept among the office's notes and shown with
            // them (told at once by an office that keeps none).
            logUserNotes(QStringLiteral("Upgrade"), done.notes);
            // An office that keeps notes shows these later through showOfficeNotes; telling them
            // here as well would show them twice.
            if (!OfficeNotes::keptIn(gCnn) && !done.told.isEmpty()) {
                ui::information(done.told);
                if (!done.notes.isEmpty())
                    ui::information(done.notes.join(kCrLf));
            }
        }
        // A server's office lacking a function of the program's statements
        // would fail at every look-up that calls it.
        if (const QString missing = OfficeSchema::serverFunctionsRefusal(gCnn); !missing.isEmpty()) {
            ui::information(missing);
            return false;
        }
        const QString refusal = OfficeSchema::passwordWidthRefusal(gCnn, PasswordDigest::kStoredWidth);
        if (!refusal.isEmpty()) {
            ui::information(refusal);
            return false;
        }
        // Called inside the try block, so a database error while the keys are read or written is
        // reported below and ends the start.
        if (!checkUserKeys())
            return false;
    } catch (const db::DbError &error) {
        ui::information(QStringLiteral("The office database cannot be used: ") + error.description());
        return false;
    }
    return true;
}

bool frmADM_Main::shareOfficeJournal(const QString &officeFile)
{
    // Only now, the office known current or brought forward with the user's
    // agreement, is its journal put in WAL mode, which lets the
    // workstations share it. A file found in another mode (a restored copy,
    // one made by other tools) is switched without a question: the office's
    // rows stay as they were. The workstation log notes it.
    try {
        // The answer is the journal mode found before the switch, and empty when there was nothing
        // to switch. A file found in "delete" mode is logged as "delete to wal"; one already in
        // WAL mode leaves no line.
        if (const QString was = gCnn.shareJournal(); !was.isEmpty())
            Main::writeLog(QStringLiteral("Journal"), QDir::toNativeSeparators(officeFile), gstrUserId,
                           QStringLiteral("%1 to wal").arg(was));
        return true;
    } catch (const db::DbError &error) {
        // A denied file has a description that can stand alone; other errors get the general
        // sentence in front. Both end the start.
        if (error.number() == db::DbError::kFileDenied)
            ui::critical(error.description());
        else
            ui::information(QStringLiteral("The office database cannot be used: ") + error.description());
        return false;
    }
}

void frmADM_Main::showOfficeNotes()
{
    // Notes are shown one at a time and a failure is only logged: unread notes are no reason to
    // keep the office closed, and those not yet marked come up again at the next start.
    try {
        for (const OfficeNotes::Note &note : OfficeNotes::unshown(gCnn)) {
            ui::information(note.text);
            // Marked once it has been read: a program ended while it stood on
            // the screen shows it again.
            OfficeNotes::markShown(gCnn, note.number);
        }
    } catch (const db::DbError &error) {
        Main::logError(QStringLiteral("Office notes"), error.description());
    }
}

void frmADM_Main::logUserNotes(const QString &event, const QStringList &notes)
{
    for (const QString &note : notes)
        Main::writeLog(event, note, gstrUserId, QString());
}

void frmADM_Main::foldOtherOfficeNumbers()
{
    // Another office's receipt is found by its number as people mean it, a
    // column this program writes with every row: rows written by other
    // means (an office's scripts run by hand, a repair in the shell) are
    // given theirs, and the payments it makes one receipt are named.
    if (!OtherOfficeUpgrade::numbersUnfolded(gCnn))
        return;
    // The numbers and the note telling of them are committed together, so the office cannot hold
    // one without the other. An error before the commit goes up to load(), which ends the start.
    db::Transaction transaction(gCnn);
    const QStringList notes = OtherOfficeUpgrade::numbersByTheirGroups(gCnn);
    const bool kept =
        OfficeNotes::keep(gCnn, QStringLiteral("Receipt numbers folded"), notes.join(kCrLf)) > 0;
    transaction.commit();
    // Logged after the commit, so the log does not report a change that was not stored.
    logUserNotes(QStringLiteral("Receipt numbers folded"), notes);
    // The message is the fallback for an office that could not keep the note; a kept one is shown
    // by showOfficeNotes.
    if (!kept && !notes.isEmpty())
        ui::information(notes.join(kCrLf));
}

bool frmADM_Main::checkUserKeys()
{
    // A user is found by the key of his id: keys another program left (an
    // office whose upgrade scripts were run by hand) would find nobody, or
    // let a second user of one id in.
    const QStringList stale = UserId::staleKeys(gCnn);
    // The usual case: every key is current and nothing is asked.
    if (stale.isEmpty())
        return true;
    // Refusing ends the start, as going on with stale keys would leave users who cannot be found.
    if (ui::message(UserId::staleKeysQuestion(stale), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::No) != ui::Answer::Yes) {
        ui::information(UserId::staleKeysRefusal());
        return false;
    }
    db::Transaction transaction(gCnn);
    const QStringList notes = UserId::writeStaleKeys(gCnn);
    // The twins the keys made are told from the office's notes, kept with the keys.
    const bool kept = OfficeNotes::keep(gCnn, QStringLiteral("User keys written"), notes.join(kCrLf)) > 0;
    // The keys and their note become final together; the log lines follow, the first with the
    // number of stale keys found and then one for each note.
    transaction.commit();
    Main::writeLog(QStringLiteral("User keys written"), QString::number(stale.size()), gstrUserId, QString());
    logUserNotes(QStringLiteral("User keys written"), notes);
    if (!kept && !notes.isEmpty())
        ui::information(notes.join(kCrLf));
    return true;
}

// Runs the whole start in a fixed order and answers whether the program may go on. Each step
// relies on those before it: connection, schema, journal, file access, repairs of rows, notes,
// date, and at last the window's texts and timers. A false answer comes after the user has been
// told why or has refused something himself.
bool frmADM_Main::load()
{
    // Without a stored connection the settings dialog comes first; if the user ends the program
    // there, nothing has been opened.
    if (Main::readConnectionSettings().connectionString.isEmpty()) {
        frmSettings settings(this);
        settings.exec();
        if (settings.programEnded())
            return false;
    }
    clsDBConnect connector;
    // Drops any connection still open, so that dbConnect starts afresh with the settings given
    // below.
    connector.killCnn();
    // Read again rather than reused, because the dialog above may just have stored new settings.
    const ConnectionSettings stored = Main::readConnectionSettings();
    connector.setConnectionString(stored.connectionString);
    connector.setDatabaseType(stored.kind);
    connector.setUserName(stored.user);
    connector.setUserPassword(stored.password);
    // The answers fall into two groups. After -3, -4 and -5 the stored settings are kept and the
    // next start tries them again. After -6 and any code not listed they are deleted, so the next
    // start finds no connection string and opens the settings dialog.
    switch (connector.dbConnect()) {
    case 1:
        break;
    case -3:
        // An office file that is not there is named; a server keeps the question.
        ui::information(connector.fileRefusal().isEmpty()
                            ? QStringLiteral("Please Check Whether Database Server is on?")
                            : connector.fileRefusal());
        return false;
    case -4:
        ui::information(QStringLiteral("Please Check State Code and RTO/DTO/ARTO Code are not set?"));
        return false;
    case -5:
        // The settings are right; the file's permissions are not.
        ui::critical(connector.fileRefusal());
        return false;
    case -6:
        // The connection must change: the next start asks for it again.
        ui::critical(connector.fileRefusal());
        Main::deleteConnectionSettings();
        return false;
    default:
        ui::information(QStringLiteral("Sorry connection failed.") + kCrLf +
                        QStringLiteral("Again start the programme and build the connection,") + kCrLf +
                        QStringLiteral("OR Called the Administrator to build the connection."));
        Main::deleteConnectionSettings();
        return false;
    }
    // Nothing of the office's files changes before the user agrees to bring
    // an older office forward: the connection only reads it until then.
    if (!checkOfficeSchema() ||
        !shareOfficeJournal(db::parseConnectionString(stored.connectionString).databaseName))
        return false;
    // Placed after the user's agreement because it changes access to files, and after the schema
    // check because it may write a note into the office.
    closeFilesToOthers(stored.connectionString);
    // A failure here ends the start, unlike the pricing of freed days below, which is only logged.
    try {
        foldOtherOfficeNumbers();
    } catch (const db::DbError &error) {
        ui::information(QStringLiteral("The office database cannot be used: ") + error.description());
        return false;
    }
    // Days an earlier release freed and left unasked are priced now, as the
    // upgrade (which runs without the tax engine) could not price them; a
    // failure leaves them for the next start and the office open.
    try {
        if (const QString told = Shell::priceFreedDaysLeft(); !told.isEmpty())
            ui::information(told);
    } catch (const db::DbError &error) {
        Main::logError(QStringLiteral("Freed days"), error.description());
    }
    // Comes after the steps that may keep a note, so what this start did to the office is shown in
    // this start and not in the next.
    showOfficeNotes();
    try {
        if (!checkClientDate())
            return false;
        Main::loadPrintHeads(QStringLiteral("RCP"));
    } catch (const db::DbError &error) {
        ui::information(QStringLiteral("The office database cannot be read: ") + error.description());
        return false;
    }
    placeOnMonitor();
    // Gives the heads and description separated by commas with the office code in brackets, in the
    // form "A, B, C [code]".
    lblState->setText(gstrHead1 + QStringLiteral(", ") + gstrHead2 + QStringLiteral(", ") + gstrPrintDesc +
                      QStringLiteral(" [") + gstrOfficeCd + QLatin1Char(']'));
    try {
        Main::loadScreenColours();
    } catch (const db::DbError &) {
        // The standard colours stay.
    }
    const Shell::VersionCheck version = Shell::checkVersion(Shell::programVersion());
    // The other three results, Recorded, Same and Skipped, let the start go on.
    if (version.result == Shell::VersionCheck::Older) {
        ui::information(Shell::oldVersionMessage(Shell::programVersion(), version.stored));
        return false;
    }
    setWindowTitle(Main::mainWindowCaption(gstrHead2, gstrPrintDesc));
    // From here focus changes name the field in the status bar and the timers run. None of this
    // happens earlier, so a refused start leaves no timer behind that would use the database.
    m_focusTimerOn = true;
    tmLogin->start();
    tmChkDate->start();
    // An error here is shown but does not stop the start, which has already succeeded.
    if (const QString error = Shell::syncMenuRow(); !error.isEmpty())
        ui::message(error, ui::Icon::None);
    return true;
}

// ---- End ---------------------------------------------------------------

void frmADM_Main::endProgram()
{
    if (m_ended)
        return;
    // Set before close(), which runs closeEvent at once: that handler then skips its own ending,
    // and programEnded is emitted here and not a second time.
    m_ended = true;
    tmLogin->stop();
    tmChkDate->stop();
    close();
    emit programEnded();
}

void frmADM_Main::closeEvent(QCloseEvent *event)
{
    // Both ways of ending pass through here, so the connection is dropped whether the program ends
    // itself or the user closes the window.
    clsDBConnect().killCnn();
    event->accept();
    // True when the user closed the window directly. Setting the flag also turns a later
    // endProgram call into a no-op.
    if (!m_ended) {
        m_ended = true;
        tmLogin->stop();
        tmChkDate->stop();
        emit programEnded();
    }
}
