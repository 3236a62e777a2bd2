/*
 * Puts a vehicle from another state into the register by the same two steps as the office: the
 * details are queued for approval as CLERK, then written as OFFICER. Both steps use one set of
 * owner details, in which only the dealing user changes. The database must be ready beforehand,
 * and OFFICER stays the signed-in user afterwards.
 */
#pragma once

#include "RegisterRecords.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"

#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>
#include <optional>

// A vehicle registered in another state, entered from its papers at
// "Backlog" > "Registration" by the clerk and approved by the officer on
// the clock's day: its road tax cleared there up to paidUpTo, as its NOC
// says (no receipt of this office).
struct BacklogVehicle
{
    QString number;
    int vhClass = 7;
    QString category = QStringLiteral("LMV");
    QString taxOpt = QStringLiteral("Y");
    QString ataxOpt = QStringLiteral("N");
    QString saleAmount = QStringLiteral("300000"); // "0" for none
    QDate paidUpTo;
    QDate registered{2024, 1, 1};
    QDate came{2024, 1, 15}; // into this state
    QString validTo = QStringLiteral("31-Dec-2038");
    QString ladenWeight = QStringLiteral("1600");
};

inline void enterFromTheBacklog(const BacklogVehicle &v)
{
    // Starts from the complete sample owner; the lines below replace only what the settings
    // decide.
    clsRegistration::OwnerDetails d = ownerDetails(v.number, QStringLiteral("Owner Backlog"));
    d.strRegnDt = rt::formatDate(v.registered);
    d.strOwnerDtl[12] = QStringLiteral("O");
    d.strOwnerDtl[13] = QString::number(v.vhClass);
    d.strOwnerDtl[21] = v.ladenWeight;
    d.strOwnerDtl[29] = v.validTo;
    d.strOwnerDtl[32] = v.taxOpt;
    d.strOwnerDtl[33] = v.ataxOpt;
    d.strOwnerDtl[36] = v.saleAmount;
    d.strOwnerDtl[49] = v.category;
    // The papers and the old number take the last four characters of the new one, so KA05MA1234
    // gives NOC/1234 and MH12XY1234.
    const QString papers = QStringLiteral("NOC/") + v.number.right(4);
    d.strOtherStateData[0] = QStringLiteral("MH12XY") + v.number.right(4);
    d.strOtherStateData[1] = rt::formatDate(v.came);
    d.strOtherStateData[2] = QStringLiteral("PUNE");
    d.strOtherStateData[3] = QStringLiteral("MH");
    d.strOtherStateData[12] = rt::formatDate(v.paidUpTo);
    d.strOtherStateData[13] = papers;
    // The NOC is dated five days before arrival: 10 January for the default 15 January.
    d.strOtherStateData[14] = rt::formatDate(v.came.addDays(-5));
    d.strDealCd = QStringLiteral("CLERK");
    d.strOpDt = rt::formatDate(Main::serverDate());
    gstrUserId = QStringLiteral("CLERK");
    TestDatabase::grant(gstrUserId, "mnuRegBacklog");
    const std::optional<QString> text = BacklogText::build(d);
    ASSERT_TRUE(text);
    // A failed ASSERT leaves only this function, and the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_EQ(clsRegistration().updateTempAprove(v.number, ApprovalQueue::kBacklogPurpose, *text, "CLERK",
                                                 d.strOpDt),
              "success");
    d.strDealCd = QStringLiteral("OFFICER");
    gstrUserId = QStringLiteral("OFFICER");
    TestDatabase::grant(gstrUserId, "mnuRegBacklog");
    // The case is noted as shown under the number and purpose it was queued with, before the
    // officer's update.
    ApprovalQueue::noteShownCase(v.number, ApprovalQueue::kBacklogPurpose);
    ASSERT_EQ(clsRegistration().updateOwnerDet(d), "success");
}
