#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
namespace db {
class Recordset;
}

// The main window: the menu tree whose item names are the permission keys of
// MENU_MASTER and USR_PERMISSIONS, the status bar, the timers that bring up
// the login and keep the day and counter states fresh, and the commands
// behind the menu items with their gates. Closing it ends the program.
class frmADM_Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmADM_Main(QWidget *parent = nullptr);
    ~frmADM_Main() override;

    // The load sequence: settings, connection, schema version, clock, headings, colours,
    // version, timers, menu row. False when the program must end (the user
    // has been told why, where there is something to tell).
    bool load();
    // Puts the window on its monitor: across, in the middle; down, at the
    // top, so that the screens opened below its menu bar have the rest of
    // the monitor's height. A monitor of 800 x 600 keeps the designed place.
    void placeOnMonitor();

    // A menu control by name, ignoring case (nullptr when there is none).
    QAction *menuItem(const QString &name) const;
    // The status bar's panels, 1 to 7.
    QLabel *panel(int number) const;

    // The login prompt (the hidden item "&Start"), log off and change of password.
    void mnuStart_Click();
    void mnuLogOff_Click();
    void mnuChangePass_Click();
    // Called by the login form with the user's granted rows.
    void completeLogin(db::Recordset &rows);

    // The command behind a menu item: its gates, its mode values, then its
    // screen. False when the item has no command.
    bool runCommand(const QString &item);
    // The items that have a command, in menu order, and the screen each
    // names (empty for a command that opens none).
    const QStringList &commandItems() const { return m_commandOrder; }
    QString commandScreen(const QString &item) const;
    // Connects a screen to the commands that open it: show runs it modally
    // for the item chosen. Its items are enabled, and the counter screens'
    // function keys (MenuState) open it through the same command and gates.
    void connectScreen(const QString &screen, std::function<void(const QString &item)> show);

    // The clock check: false when the user chose to end the program.
    bool checkClientDate();
    // The office file of the connection (with its journal) and the
    // workstation log closed to users outside their owner's group, the side
    // files given the office file's group access; what changed kept among
    // the office's notes (shown by showOfficeNotes), what could not be
    // changed told at once, the log noting each file.
    void closeFilesToOthers(const QString &connectionString);
    // The office database's schema version (an older one is brought forward
    // when the user agrees) and the width of its password column: false when
    // the program must end, the user told why. Until it answers true the
    // connection has changed nothing in the office's file.
    bool checkOfficeSchema();
    // Every stored user key is the key the program gives the id, else the
    // keys are written when the user agrees: false when the program must end.
    bool checkUserKeys();
    // Writes the folded number of another office's receipts that lack it.
    void foldOtherOfficeNumbers();
    // The office's journal put in WAL mode, so that its workstations share
    // it (officeFile names the office's file for the log; empty on a
    // server): false when it cannot be (the user told why).
    bool shareOfficeJournal(const QString &officeFile);
    // The office's notes no workstation has shown yet, each shown and then
    // marked shown.
    void showOfficeNotes();
    // Lines for the workstation log (twin user ids kept).
    void logUserNotes(const QString &event, const QStringList &notes);
    // The 2-second tick: clock check, day-begin and counter states.
    void tmChkDate_Timer();
    // The marquee of panel 2.
    void tmPanelAnimate_Timer();
    // The focus timer: printouts switch it off while they print.
    void setFocusTimerEnabled(bool on) { m_focusTimerOn = on; }

    bool blnLoginShown = false;

    QTimer *tmLogin = nullptr;
    QTimer *tmChkDate = nullptr;
    QTimer *tmPanelAnimate = nullptr;

signals:
    // The program must end (Exit, No to the clock question, Cancel on the login).
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Set-up of the window (frmADM_Main.cpp).
    void buildMenus();
    void buildStatusBar();
    QMenu *addMenu(QWidget *parent, const QString &name, const QString &caption);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &key = {});
    void addNoAccess(QMenu *menu, const QString &parentName);
    void endProgram();
    // Mirrors the items' states into MenuState for the counter screens' keys.
    void syncMenuState();
    void onFocusChanged(QWidget *now);

    // Login and log off (frmADM_Main_login.cpp).
    void showLoginItem(const QString &internalName, const QString &parent1, const QString &parent2);

    // Commands (frmADM_Main_commands.cpp).
    struct Command
    {
        QString gates;
        QString screen;                            // empty: the command ends after its gates
        std::function<void()> setModes;            // the mode values it sets
        std::function<void(const QString &)> show; // set once the screen is connected
    };
    void buildCommands();
    void connectBuiltScreens();
    void shutDown();
    void about();

    QHash<QString, QAction *> m_items;    // by lower-case name
    QSet<const QAction *> m_shownAtStart; // the items shown before anyone logs in
    QHash<QString, Command> m_commands;
    QStringList m_commandOrder; // menu order
    QList<QLabel *> m_panels;
    QLabel *lblState = nullptr;
    QTimer *tmClock = nullptr;
    bool m_focusTimerOn = false;
    bool m_askingDate = false;
    bool m_ended = false;
};
