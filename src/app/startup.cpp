#include "startup.h"

namespace Startup {
void createScreens() {}
void showFirstScreen() {}
}
