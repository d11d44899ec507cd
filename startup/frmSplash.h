#pragma once
// The splash window: the game's name with the credits and version lines
// sliding across it; after 5000 ms it hands over to the speed choice.
#include "toolkit/form.h"

namespace startup {

class frmSplash : public tk::Form {
public:
    frmSplash();

    tk::Timer tmrCredits{this, "tmrCredits"};
    tk::Timer Timer1{this, "Timer1"};
    tk::Label Label1{this, "Label1"};
    tk::Label lblVersion{this, "lblVersion"};

    void tmrCredits_Timer();
    void Timer1_Timer();

protected:
    void designForm() override;
    void Form_CloseRequest() override {} // cannot be skipped
};

} // namespace startup
