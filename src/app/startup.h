#pragma once
// Creates the working and access screens in their order, the login screen
// first so that it is the application's main window.
namespace Startup {
void createScreens();
// The login screen, centred, with the focus in the password field.
void showFirstScreen();
// Frees the screens at the end of the run.
void destroyScreens();
}
