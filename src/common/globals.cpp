#include "common/globals.h"

// Process-lifetime objects, never destroyed: their connections are closed by
// killCnn while the database drivers still exist, not by static destruction.
db::Connection &gCnn = *new db::Connection;
db::Connection &gCnnTest = *new db::Connection;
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
bool gblnTaxRcptUnverified = false;
QString gstrTaxRcptChasiNo;
