#pragma once

// Adds the registration entry screens to the screen catalogue.
void registerRegentryScreens();
