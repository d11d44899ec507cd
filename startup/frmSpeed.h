#pragma once
// The game speed choice: each button stores the needs tick's interval and
// opens the pet chooser. Its close box ends the program before a game.
#include "toolkit/form.h"

namespace startup {

class frmSpeed : public tk::Form {
public:
    frmSpeed();

    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command1{this, "Command1"};
    tk::Label Label1{this, "Label1"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void designForm() override;
};

} // namespace startup
