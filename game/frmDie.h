#pragma once
// The game-over window: names the cause of death, closes every other window,
// and "&Quit" ends the program.
#include "toolkit/form.h"

namespace game {

class frmDie : public tk::Form {
public:
    frmDie();

    tk::CommandButton Command2{this, "Command2"};
    tk::Label lblDeathDisc{this, "lblDeathDisc"};
    tk::Label lblName{this, "lblName"};

    void Command2_Click();

protected:
    void designForm() override;
    void Form_Load() override;
    void Form_CloseRequest() override;
};

} // namespace game
