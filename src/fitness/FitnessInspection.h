#pragma once

#include <QString>
#include <QStringList>

// The values of one fitness inspection as the inspection screen hands them to
// the fitness writers, in the writers' argument order. The check items and the
// fitted flags travel on the clsFitness instance itself.
struct FitnessInspection
{
    QString strVehNo; // registration number, or the provisional number of a new vehicle
    QString strChasisNo;
    QString strFitChkDt; // date of the test
    QString strFitChkTim;
    QString strFitResult;   // "P" passed, "F" failed
    QString strFitValidity; // valid up to; no date after a failed test
    int intOffCode1 = 0;    // inspecting officer
    QString strRemarks;
    QString strRecpNo; // fitness fee receipt
    QString strFareNo;
    QString strPUCCNo;
    QString strPUCCVal;
    int intVhClass = 0;
    int intNoCyls = 0;
    QString strHP;
    int intSeatCap = 0;
    int intStandCap = 0;
    double dblUnLdWt = 0;
    double dblLdWt = 0;
    int intFuel = 0;
    QString strEngNo;
    QString strBdType;
    QString strColor;
    int intManuMon = 0;
    int intManuYr = 0;
    double dblWheelBase = 0;
    QString strCubic_Cap;
    double dblFlrArea = 0;
    int intHeight = 0;
    int intLength = 0;
    int intWidth = 0;
    QString strRearOHang;
    QString strFrontOHang;
    QString strUser;
    QStringList strAxleTyre;        // front, rear, other, tandem axle tyres
    QStringList strAxleWt;          // the same axles' weights
    QStringList strRetrofittingDtl; // kit serial, type, maker, workshop, cylinder serial,
                                    // installation date, approval no, approval date, licence, PUCC norms
    QStringList colTrlr;            // one "><"-joined text of 12 parts per trailer
    QString strFromForm;            // "New Fitness" or "Fitness Backlog"
    QString strFound;               // found-flags text; the writers read the facts again
    bool blnOldvehicle = false;     // already registered: its satellites stay untouched
    int IntNorms = 0;
};
