#pragma once

// Adds the statement screens to the screen catalog.
void registerStatementScreens();
