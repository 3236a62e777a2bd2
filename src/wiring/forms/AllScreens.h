#pragma once

namespace Wiring {

// Registers every screens library's screens with the screen catalogue; the
// program calls it before the main window is built, and so do the tests of
// the main window.
void registerScreens();

} // namespace Wiring
