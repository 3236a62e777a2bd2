#include "common/globals.h"
#include "common/Main.h"

#include "common/Main.h"

#include "platform/db/SharedConnection.h"
#include "platform/runtime/Error.h"

#include <tuple>

// Process-lifetime objects, never destroyed: their connections are closed by
// killCnn while the database drivers still exist, not by static destruction.
// gCnn is the platform's shared connection, which the generic SQL helpers use.
db::Connection &gCnn = db::sharedConnection();
db::Connection &gCnnTest = *new db::Connection;

namespace {
// Every database failure of the process goes to the workstation's log, from
// the moment the shared connections exist.
[[maybe_unused]] const bool gFailuresLogged = (db::setFailureHook(&Main::logDbFailure), true);
} // namespace
QString gstrCnnString;
int gintDbType = 0;
QString gstrHead1;
QString gstrHead2;
QString gstrPrintDesc;
QString gstrOfficeCd;
long glngFocusColor = 0xC0FFC0;
long glngErrorColor = 0xC0C0FF;
QString gstrStateCd;
int gintRtoCd = 0;
int gintPrnOrientation = 0;
QString gstrUserId;
int gintFitnessMode = 0;
bool gblnCashClosed = false;
bool gblnDayBegun = false;
bool gblnFeeCounterOpen = false;
bool gblnTaxCounterOpen = false;
int gintHolidays = 0;
bool gblnCashier = false;
bool gblnAllowRCReprint = false;
QString gstrStatusText;
QString gstrScreenMode;
QString gstrPurCdList;
QString gstrFeeMode;
bool gblnManualFee = false;
QString gstrFitnessScreen;
bool gblnApprovalMode = false;
bool gblnApprovalModeSaved = false;
QString gstrApproveMode;
bool gblnTransVerified = false;
QString gstrPrintRcptNo;

namespace {
// Every mode value a menu command may set, one after the other.
auto commandModeValues()
{
    return std::tie(gstrScreenMode, gstrPurCdList, gstrFeeMode, gblnManualFee, gintFitnessMode,
                    gstrFitnessScreen, gblnApprovalMode, gblnApprovalModeSaved, gstrApproveMode,
                    gstrPrintRcptNo);
}

template <typename... T> std::tuple<T...> copied(const std::tuple<T &...> &values)
{
    return values;
}
using CommandModeValues = decltype(copied(commandModeValues()));

// The guards of the screens write the errors that reach them to the
// workstation's log, and the message service asks whether a writer holds the
// office's write lock. Both live in the platform, below this module; they are
// installed here, beside the shared connection, so that every program that
// uses the connection has them.
const bool kPlatformHooks = [] {
    qv::setErrorLog(&Main::logError);
    qv::setWriteLockProbe([] { return gCnn.inTransaction(); });
    return true;
}();
} // namespace

struct CommandModes::Saved
{
    CommandModeValues values;
};

CommandModes::CommandModes() : m_saved(std::make_unique<Saved>(Saved{commandModeValues()}))
{
    reset();
}

CommandModes::~CommandModes()
{
    commandModeValues() = m_saved->values;
}

void CommandModes::reset()
{
    commandModeValues() = CommandModeValues{};
}

bool gblnTaxRcptUnverified = false;
QString gstrTaxRcptChasiNo;
