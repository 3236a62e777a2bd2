#pragma once

#include <QString>

// What a gate answers (a transaction check, a menu command's gates): whether
// the user may go on, and when not, the message that says why. The data
// classes only answer; the screen that asked shows the message
// (Main::passOrTell), never while a writer holds the office's write lock.
struct GateAnswer
{
    bool allowed = true;
    QString message;

    static GateAnswer refused(QString message) { return GateAnswer{false, std::move(message)}; }
};
