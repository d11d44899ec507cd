/*
 * Opens the splash window, whose timer leads to the speed choice.
 */
#include "startup/start.h"

#include "startup/frmSplash.h"

namespace startup {
void start() { tk::form<frmSplash>().show(); }
} // namespace startup
