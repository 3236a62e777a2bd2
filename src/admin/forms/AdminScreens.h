#pragma once

// Adds the tax slab administration screens to the screen catalogue.
void registerAdminScreens();
