#pragma once

// Adds the road tax counter and the exemption screens to the screen catalog.
void registerRoadTaxScreens();
