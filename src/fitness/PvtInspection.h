#pragma once

#include <QString>
#include <QStringList>

// The values of a new non-transport vehicle's inspection, in the order the
// inspection screen hands them to clsFitness::updatePvtMVICheck.
struct PvtInspection
{
    QString strUser;
    QString strChasisNo;
    QString strEngineNo;
    QString strACFitted; // "Y" or "N"
    QString strAudioFitted;
    QString strVideoFitted;
    QString strReason;    // inspection remarks, may be empty
    QString strVehNo;     // the vehicle's (provisional) number
    bool blnUpdt = false; // an inspection of this chassis is recorded and is replaced
    QString strRcptNo;
    QString StrFitnessTestDt;
    int intVhClass = 0;
    int intNoCyl = 0;
    QString strHorsePower;
    int intSeatCap = 0;
    int intStandCap = 0;
    double dblUnladenWt = 0;
    double dblLadenWt = 0;
    int intFuel = 0;
    QString strBodyType;
    QString strColor;
    int intManuMonth = 0;
    int intManufYr = 0;
    double dblWheelBase = 0;
    QString strCc;
    double dblFloor_Area = 0;
    int intHeight = 0;
    int intLength = 0;
    int intWidth = 0;
    QString strOfficer;
    QString StrPassFail; // "Y" passed, "N" failed
    QStringList strRetrofittingDtl;
    int IntNorms = 0;
};
