#pragma once

class QAbstractItemView;
class QWidget;

namespace ui {

// Keeps the columns of a list (a tree or a table view) as wide as their
// widest text, heading included, whenever its rows change: a column is never
// narrowed below the width code gave it, a column kept at width 0 or hidden
// stays so, and a column the header sizes itself is left to it. Where the
// columns together ask for more than the list shows, each is capped at the
// list's width, and the list scrolls across its own rows.
void fitColumnsToText(QAbstractItemView *list);

// The same for every list of a screen (done once per list).
void fitListColumns(QWidget *screen);

} // namespace ui
