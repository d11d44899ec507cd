#pragma once
// The four care dialogs: one behaviour in four configurations. Each offers
// four items worth 20, 30, 50 and 75; "&Okay" lowers one need by the chosen
// amount, "&Cancel" changes nothing.
#include "toolkit/form.h"

namespace game {

class CareDialog : public tk::Form {
public:
    struct Config; // one per dialog, in CareDialog.cpp

    tk::CommandButton cmdOK{this, "cmdOK"};
    tk::CommandButton cancelButton; // cmdCancel or Command1, by dialog
    tk::Label Label1{this, "Label1"};
    tk::OptionButton Option1{this, "Option1"};
    tk::OptionButton Option2{this, "Option2"};
    tk::OptionButton Option3{this, "Option3"};
    tk::OptionButton Option4{this, "Option4"};

    qint16 ChosenAmount = 0; // the dialog's own variable; outlives its unloading

    void cmdOK_Click();
    void Cancel_Click();

protected:
    CareDialog(const char* className, const char* cancelName, const Config& config);
    void designForm() override;
    void Form_CloseRequest() override {} // no control box: nothing but its two buttons closes it

private:
    const Config& m_config;
};

class frmFood : public CareDialog {
public:
    frmFood();
};
class frmDrink : public CareDialog {
public:
    frmDrink();
};
class frmDrugs : public CareDialog {
public:
    frmDrugs();
};
class frmPlay : public CareDialog {
public:
    frmPlay();
};

} // namespace game
