#pragma once

// Adds the print screens and the fitness status report to the screen catalogue.
void registerPrintingScreens();
