#pragma once

// Adds the reports and enquiries to the screen catalogue.
void registerReportsScreens();
