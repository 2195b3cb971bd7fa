#pragma once
// Creates the working and access screens in their order, the login screen
// first so that it is the application's main window.
namespace Startup {
void createScreens();
void showFirstScreen();
}
