#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "regentry/forms/frmOwnDet.h"

#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

// The administrator's correction of a registered vehicle at "Registration"
// > "Administration" > "Change Registration Data": the vehicle looked up,
// its boxes changed by `change`, a reason typed, Save answered Yes. Answers
// what the screen told, every message joined by "|".
inline QString correctedAtTheScreen(const QString &number, const std::function<void(frmOwnDet &)> &change)
{
    ui::ScriptedMessages messages;
    TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuChgRegData"));
    gstrUserId = QStringLiteral("ADMIN");
    gblnApprovalMode = false;
    gstrScreenMode = QStringLiteral("Owner Admin");
    frmOwnDet screen;
    screen.txtRegNoPrefix->setText(number.left(6));
    screen.txtRegNo->setText(number.right(4));
    EXPECT_TRUE(screen.txtRegNo_Validate()) << messages.texts().join('|').toStdString();
    change(screen);
    screen.txtAdminReason->setText(QStringLiteral("AS ORDERED"));
    messages.answer(ui::Answer::Yes);
    screen.cmdSave->click();
    gstrScreenMode.clear();
    return messages.texts().join('|');
}
