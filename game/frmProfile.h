#pragma once
// The pet's profile card: a still picture of the pet, name, age, sex, owner
// and its thoughts about the owner, filled once when it opens.
#include "toolkit/form.h"

namespace game {

class frmProfile : public tk::Form {
public:
    frmProfile();

    tk::CommandButton cmdOK{this, "cmdOK"};
    tk::Label lblSex{this, "lblSex"};
    tk::Label Label5{this, "Label5"};
    tk::Label lblThoughts{this, "lblThoughts"};
    tk::Label lblOwner{this, "lblOwner"};
    tk::Label lblAge{this, "lblAge"};
    tk::Label lblName{this, "lblName"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label2{this, "Label2"};
    tk::Label Label1{this, "Label1"};
    tk::Image imgClip{this, "imgClip"};
    tk::Image imgDruble{this, "imgDruble"};

    // The thoughts for an age in needs ticks; empty below the first band.
    static QString thoughtsFor(int ageTicks);

    void cmdOK_Click();

protected:
    void designForm() override;
    void Form_Load() override;
};

} // namespace game
