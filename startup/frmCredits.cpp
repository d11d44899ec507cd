// Stand-in until the about box is built.
#include "startup/frmCredits.h"

namespace startup {
frmCredits::frmCredits() : tk::Form("frmCredits") {}
QString frmCredits::aboutText() { return {}; }
void frmCredits::cmdOK_Click() {}
void frmCredits::designForm() { setDesign({.clientWidth = 4500, .clientHeight = 4485}); }
} // namespace startup
