#pragma once

// Adds the master data and tax slab administration screens to the screen catalogue.
void registerAdminScreens();
