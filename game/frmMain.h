#pragma once
// The main window: the pet, its thought bubble, the care and other buttons,
// pause and continue, and (hidden) both pets' animation frames.
#include "toolkit/form.h"

#include <array>

namespace game {

class frmMain : public tk::Form {
public:
    frmMain();

    // Visible controls, topmost first.
    tk::Label lblPaused{this, "lblPaused"};
    tk::Label Label1{this, "Label1"}; // "&Continue"
    tk::Label lblPause{this, "lblPause"};
    tk::Image imgThinkingPlay{this, "imgThinkingPlay"};
    tk::Image imgThinkingDrugs{this, "imgThinkingDrugs"};
    tk::Image imgThinkingDrink{this, "imgThinkingDrink"};
    tk::Image imgProfile{this, "imgProfile"};
    tk::Image imgThinkingFood{this, "imgThinkingFood"};
    tk::Image imgCredits{this, "imgCredits"};
    tk::Image imgPlay{this, "imgPlay"};
    tk::Image imgDrugs{this, "imgDrugs"};
    tk::Image imgDrink{this, "imgDrink"};
    tk::Image imgFood{this, "imgFood"};
    tk::Image imgDruble{this, "imgDruble"};
    tk::Image imgBubble{this, "imgBubble"};
    tk::Label lblMinimize{this, "lblMinimize"};
    tk::Label lblClose{this, "lblClose"};

    // Hidden: the frame store of both pets, the frame slots of the chosen one, imgNone.
    tk::Image imgDrubleFemale1{this, "imgDrubleFemale1"}, imgDrubleFemale2{this, "imgDrubleFemale2"},
        imgDrubleFemale3{this, "imgDrubleFemale3"}, imgDrubleFemale4{this, "imgDrubleFemale4"},
        imgDrubleFemale5{this, "imgDrubleFemale5"}, imgDrubleFemale6{this, "imgDrubleFemale6"},
        imgDrubleFemale7{this, "imgDrubleFemale7"}, imgDrubleFemale8{this, "imgDrubleFemale8"},
        imgDrubleFemale9{this, "imgDrubleFemale9"};
    tk::Image imgDrubleMale1{this, "imgDrubleMale1"}, imgDrubleMale2{this, "imgDrubleMale2"},
        imgDrubleMale3{this, "imgDrubleMale3"}, imgDrubleMale4{this, "imgDrubleMale4"},
        imgDrubleMale5{this, "imgDrubleMale5"}, imgDrubleMale6{this, "imgDrubleMale6"},
        imgDrubleMale7{this, "imgDrubleMale7"}, imgDrubleMale8{this, "imgDrubleMale8"},
        imgDrubleMale9{this, "imgDrubleMale9"};
    tk::Image imgDruble1{this, "imgDruble1"}, imgDruble2{this, "imgDruble2"}, imgDruble3{this, "imgDruble3"},
        imgDruble4{this, "imgDruble4"}, imgDruble5{this, "imgDruble5"}, imgDruble6{this, "imgDruble6"},
        imgDruble7{this, "imgDruble7"}, imgDruble8{this, "imgDruble8"}, imgDruble9{this, "imgDruble9"};
    tk::Image imgNone{this, "imgNone"};

    tk::Timer tmrDrubleBounce{this, "tmrDrubleBounce"};

    qint16 BounceFrame = 0; // the frame shown last (1 to 8), or 0

    // The nine of a kind, by frame number - 1.
    std::array<tk::Image*, 9> femaleStore();
    std::array<tk::Image*, 9> maleStore();
    std::array<tk::Image*, 9> frameSlots();

    // Operations other windows run directly.
    void imgFood_Click();
    void imgDrink_Click();
    void imgDrugs_Click();
    void imgPlay_Click();
    void imgCredits_Click();
    void imgProfile_Click();
    void lblClose_Click();
    void lblMinimize_Click();
    void lblPause_Click();
    void Label1_Click();
    void imgThinkingFood_Click();
    void imgThinkingDrink_Click();
    void imgThinkingDrugs_Click();
    void imgThinkingPlay_Click();
    void tmrDrubleBounce_Timer();

protected:
    void designForm() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_CloseRequest() override;
};

} // namespace game
