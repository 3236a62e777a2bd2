#pragma once

#include <QList>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QTreeView;
class QWidget;

namespace ui {

// Keeps the columns of a list (a tree or a table view) as wide as their
// widest text, heading included, whenever its rows change: a column is never
// narrowed below the width code gave it, a column kept at width 0 or hidden
// stays so, and a column the header sizes itself is left to it. Where the
// columns together ask for more than the list shows, each is capped at the
// list's width, and the list scrolls across its own rows. A list whose
// columns fitColumnsWrapping fits is left to it.
void fitColumnsToText(QAbstractItemView *list);

// The same for every list of a screen (done once per list).
void fitListColumns(QWidget *screen);

// The part of a list item's text that is meant to be read: a code the item
// carries after a long run of blanks ("Horse Power", 100 blanks, ":3") is
// kept out of sight by that run and is no part of it.
QString shownText(const QString &itemText);

// Keeps a list at least as wide as its widest item, whenever items are
// added or changed, so that every item reads whole where the screen has the
// room: a list of lines (tick boxes included) as wide as its longest line;
// a list of columns as wide as its columns together, each as wide as its
// widest text (the last one too); a drop-down list as wide as its longest
// item. A list of lines and a drop-down list show each item by its shown
// text: the blanks and the code after them neither widen the list nor peek
// in at its edge; a drop-down list's open list shows each code at the right
// edge of its line, the codes one under another. Each keeps its frame and the room of an upright scroll
// bar, and never becomes narrower than code made it. A drop-down list on a
// crowded screen may be held to a number of characters, so that one long
// master entry does not push the screen's columns off the monitor.
void fitWidthToItems(QAbstractItemView *list);
void fitWidthToItems(QComboBox *list, int mostCharacters = 0);
// Shows a drop-down list's items by their shown text, the box its chosen
// item's, the open list each code at the right edge of its line (done by
// fitWidthToItems too): for a list whose width is set otherwise.
void showCodesAtRight(QComboBox *list);
// Keeps a list of lines tall enough to show all its lines, where the
// screen has the room (a short list needs no scroll bar).
void fitHeightToItems(QAbstractItemView *list);
// Gives a tree list's columns the width of their widest texts, heading
// included, but for one: that column takes the room the others leave and
// wraps its text within it, so that the list never scrolls across and its
// window never widens for it, an upright scroll bar that its rows bring
// included (the columns are fitted again whenever the rows' width changes).
// Called after each fill (the first call sets the list up to wrap). Only the rows of each column's widest
// texts (within a character of the widest) are measured through the list's delegate, so a long list is fitted
// quickly and its widest texts show whole.
void fitColumnsWrapping(QTreeView *list, int wrapped);
// The same with several columns that wrap: they share the room the others
// leave, each as wide as its widest text where that fits within an even
// share, and never narrower than its heading; a word longer than its column
// runs on to the next line whole. Where splitHeadings, and the columns would
// not fit the list shown, a heading wider than what its cells need is laid
// on two lines, broken at the blank nearest its middle. A list whose columns
// change with what it shows is fitted anew with each call's columns.
void fitColumnsWrapping(QTreeView *list, const QList<int> &wrapped, bool splitHeadings = false);

} // namespace ui
