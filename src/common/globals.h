#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <memory>

// The process-wide values every part of the program reads: the shared
// connection and what describes it, the office codes, and (added by the
// subsystems that own them) the login, the day and counter states and the
// mode values a menu item sets before it opens a screen.

// The one shared connection; every query and statement runs on it.
extern db::Connection &gCnn;
// The connection the settings screen's test opens.
extern db::Connection &gCnnTest;
// The connection string dbConnect opens.
extern QString gstrCnnString;
// Database kind: 1 SQL Server, 2 Oracle, 4 the embedded database (3: date literal only).
extern int gintDbType;
// The office headings every printout carries (print case "RCP"): the
// department line, the office name, the state line, and the state code
// followed by the RTO code ("KA1").
extern QString gstrHead1;
extern QString gstrHead2;
extern QString gstrPrintDesc;
extern QString gstrOfficeCd;

// Colours (0xBBGGRR) of the focused field and of a field that failed the
// whole-form check; the office may set others (PRINT_HEAD case "SET").
extern long glngFocusColor;
extern long glngErrorColor;

// The office's state code (two capital letters) and RTO code (> 0), from PRINT_HEAD.
extern QString gstrStateCd;
extern int gintRtoCd;
// The printer orientation last asked for (1 portrait, 2 landscape).
extern int gintPrnOrientation;
// The logged-in user's id; empty while nobody is logged in.
extern QString gstrUserId;
// The inspection screen's mode, set before it opens: 1 transport fitness, 2
// non-transport inspection; the vehicle-class master follows it.
extern int gintFitnessMode;
// True while the logged-in user's cash counter is closed for the day.
extern bool gblnCashClosed;

// The day and counter states of the office as this workstation last read
// them (refreshed every two seconds by the main window); the menu gates test them.
extern bool gblnDayBegun;
extern bool gblnFeeCounterOpen;
extern bool gblnTaxCounterOpen;
// Holidays before the begun day, taken when the day is first found begun.
extern int gintHolidays;
// True when one of the logged-in user's menu items belongs to the cashiers.
extern bool gblnCashier;
// Whether a certificate may be printed again (cleared at log-off).
extern bool gblnAllowRCReprint;
// The text of the status bar's second panel.
extern QString gstrStatusText;
// The mode values a menu command sets just before it opens its screen (see
// CommandModes below; a new mode value joins its list in globals.cpp).
extern QString gstrScreenMode;
extern QString gstrPurCdList;
extern QString gstrFeeMode;
extern bool gblnManualFee;
extern QString gstrFitnessScreen;
extern bool gblnApprovalMode;
extern bool gblnApprovalModeSaved;
extern QString gstrApproveMode;
// Set by a transaction screen opened from the approval list once it saved a
// decision; the list then drops the transaction.
extern bool gblnTransVerified;
// The receipt a decision was saved for, which the certificate print screen
// opens with; a mode value of the command that decided it, so that the print
// screen opened later from its own menu item starts empty.
extern QString gstrPrintRcptNo;

// The scope of one menu command's mode values. Made once its gates have
// passed and before it sets its own values, it saves every mode value and
// resets it to its value at start; when the command ends (its screen closed)
// it puts the saved values back. So a mode set for one screen never reaches
// another, and a command run from inside a screen (a function key) leaves
// that screen's modes as they were.
class CommandModes
{
public:
    CommandModes();
    ~CommandModes();
    CommandModes(const CommandModes &) = delete;
    CommandModes &operator=(const CommandModes &) = delete;

    // Every mode value back to its value at start.
    static void reset();

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// Set by the road-tax save just before it prints a receipt of a vehicle
// whose new registration is not approved yet: the receipt then shows this
// chassis number for the registration number. Every tax receipt print
// consumes both (False and empty again when it returns).
extern bool gblnTaxRcptUnverified;
extern QString gstrTaxRcptChasiNo;
