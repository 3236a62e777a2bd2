#pragma once

#include <QStringList>

namespace rt {

// The font families that show the letters of the office's region (Kannada
// among them) as well as the Latin ones. Every screen and every printout
// falls back to them for a letter its own font lacks, so that a name or an
// address typed in the region's script shows and prints as typed; the
// install scripts bring them (the distribution's Noto fonts).
const QStringList &regionFontFamilies();
// A font's families with the region's after them (each named once).
QStringList withRegionFallback(QStringList families);

} // namespace rt
