#pragma once

#include <QStringList>
#include <vector>

// The registration entry screen as data: the frames of its tabs and the
// input controls of each frame with their rules ("Caption;type;empty;low;
// high;length") and maximum lengths. The screen builds its controls from
// these tables, so a rule is changed here and nowhere else.
namespace OwnDetLayout {

// The name of a table row that only starts a new row of its frame.
inline constexpr const char *kNewRow = "";

struct FieldRule
{
    int tab;
    int frame; // FrameOwner index, -1 for the tab page itself
    const char *name;
    const char *rule;
    int maxLength;       // 0: none
    const char *label;   // "": the rule's caption; a tick box's caption
    bool locked = false; // the program fills it; it is read, never typed
    bool lines = false;  // several values, one a line
};

struct FrameInfo
{
    int index; // FrameOwner index
    int tab;
    const char *caption;
    int parent;    // FrameOwner index of the frame around it, -1 for the tab page
    int pairs = 3; // label-and-box pairs to a row
};

const std::vector<FieldRule> &fieldRules();
// Whether the box of that name holds money (its refusals speak of rupees).
bool holdsMoney(const QString &name);
const std::vector<FrameInfo> &frames();
const QStringList &tabCaptions();

} // namespace OwnDetLayout
