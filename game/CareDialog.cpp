// Stand-in until the care dialogs are built.
#include "game/CareDialog.h"

namespace game {
struct CareDialog::Config {};
namespace { const CareDialog::Config kNone{}; }
CareDialog::CareDialog(const char* className, const char* cancelName, const Config& config)
    : tk::Form(className), cancelButton(this, cancelName), m_config(config) {}
void CareDialog::designForm() { setDesign({.clientWidth = 4500, .clientHeight = 4485}); }
void CareDialog::cmdOK_Click() {}
void CareDialog::Cancel_Click() {}
frmFood::frmFood() : CareDialog("frmFood", "cmdCancel", kNone) {}
frmDrink::frmDrink() : CareDialog("frmDrink", "cmdCancel", kNone) {}
frmDrugs::frmDrugs() : CareDialog("frmDrugs", "Command1", kNone) {}
frmPlay::frmPlay() : CareDialog("frmPlay", "Command1", kNone) {}
} // namespace game
