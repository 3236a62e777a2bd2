#pragma once

#include "common/globals.h"
#include "fitness/FitnessInspection.h"
#include "fitness/clsFitness.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

// A passed fitness test of a registered vehicle under its fee receipt, as the
// inspection screen hands it to the pending write: tested today, valid up to
// the day the screen shows for it (clsFitness::testValidity), entered by the
// logged-in user; no particulars recorded.
inline FitnessInspection passedTest(const QString &vehicle, const QString &receipt)
{
    FitnessInspection f;
    f.strVehNo = vehicle;
    f.strRecpNo = receipt;
    f.strFromForm = QStringLiteral("New Fitness");
    f.strFitResult = QStringLiteral("P");
    f.strFitChkDt = rt::formatDate(rt::Clock::today());
    f.strFitChkTim = QStringLiteral("11:00 AM");
    f.strFitValidity = rt::formatDate(*clsFitness::testValidity(vehicle, receipt, rt::Clock::today()));
    f.strUser = gstrUserId;
    f.blnOldvehicle = true;
    return f;
}

// The fittings a screen hands its writer (AC, audio, video: "Y" or "N"; none
// given: none set, as a writer called without a screen has them).
inline void setFittings(clsFitness &fitness, const QStringList &fittings)
{
    fitness.chkACFitted = fittings.value(0);
    fitness.chkAudioFitted = fittings.value(1);
    fitness.chkVideoFitted = fittings.value(2);
}
