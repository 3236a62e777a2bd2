#pragma once

// Adds the screens of the post-registration services to the screen catalogue.
void registerPostregScreens();
