#pragma once

#include <QString>

class QWidget;

namespace ui {

// The caption messages give a box (see boxCaption), or "" for a box that
// has none.
QString captionOf(const QWidget *control);

// A refusal of what a box holds, the box named in front of it by its caption
// where it has one ("Slab Effective From: Invalid date entered.").
QString namedRefusal(const QWidget *box, const QString &refusal);

} // namespace ui
