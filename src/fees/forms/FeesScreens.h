#pragma once

// Adds the fee counter's screens to the screen catalog.
void registerFeesScreens();
