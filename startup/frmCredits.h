#pragma once
// The about box: the doubled about text and version, and "&Okay".
#include "toolkit/form.h"

namespace startup {

// Where to reach us: one setting each, shown in both copies of the about text.
inline const QString kContactEmail = QStringLiteral("drublewick@example.org");
inline const QString kWebPage = QStringLiteral("https://drublewick.example.org/");

class frmCredits : public tk::Form {
public:
    frmCredits();

    tk::CommandButton cmdOK{this, "cmdOK"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label2{this, "Label2"};
    tk::Label Label1{this, "Label1"};

    static QString aboutText();
    void cmdOK_Click();

protected:
    void designForm() override;
    void Form_CloseRequest() override {} // no control box
};

} // namespace startup
