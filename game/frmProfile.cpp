// Stand-in until the profile card is built.
#include "game/frmProfile.h"

namespace game {
frmProfile::frmProfile() : tk::Form("frmProfile") {}
QString frmProfile::thoughtsFor(int) { return {}; }
void frmProfile::cmdOK_Click() {}
void frmProfile::designForm() { setDesign({.clientWidth = 4500, .clientHeight = 4485}); }
void frmProfile::Form_Load() {}
} // namespace game
