#pragma once

// Adds the master data administration screens to the screen catalogue.
void registerAdminScreens();
