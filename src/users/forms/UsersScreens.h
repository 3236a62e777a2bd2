#pragma once

// Registers the user administration screen with the screen catalogue.
void registerUsersScreens();
