#pragma once
// The pet chooser: a click on the female or the male pet opens the main
// window and gives it that pet's frames.
#include "toolkit/form.h"

namespace startup {

class frmDrubleChoose : public tk::Form {
public:
    frmDrubleChoose();

    tk::Label Label1{this, "Label1"};
    tk::Image imgDrubleFemale{this, "imgDrubleFemale"};
    tk::Image imgDrubleMale{this, "imgDrubleMale"};
    tk::Image imgDrubleFemale1{this, "imgDrubleFemale1"};
    tk::Image imgDrubleFemale2{this, "imgDrubleFemale2"};
    tk::Image imgDrubleMale1{this, "imgDrubleMale1"};
    tk::Image imgDrubleMale2{this, "imgDrubleMale2"};

    void imgDrubleFemale_Click();
    void imgDrubleMale_Click();

protected:
    void designForm() override;
    void Form_Load() override;
    void Form_CloseRequest() override {} // no control box: only a choice closes it
};

} // namespace startup
