#pragma once

// Registers the fitness screens with the screen catalogue.
void registerFitnessScreens();
