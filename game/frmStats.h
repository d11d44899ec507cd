#pragma once
// The needs window: the four needs as captions, the needs tick with its
// death checks, and the thought-bubble update.
#include "toolkit/form.h"

namespace game {

class frmStats : public tk::Form {
public:
    frmStats();

    tk::Timer Timer1{this, "Timer1"};
    tk::Timer tmrStats{this, "tmrStats"};
    tk::Label lblPlay{this, "lblPlay"};
    tk::Label lblDrugs{this, "lblDrugs"};
    tk::Label lblDrink{this, "lblDrink"};
    tk::Label lblFood{this, "lblFood"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label2{this, "Label2"};
    tk::Label Label1{this, "Label1"};

    // The need rule: a need is its caption, read as a number and written back as text.
    static double need(const tk::Label& label);
    static void setNeed(tk::Label& label, double value);

    void tmrStats_Timer();
    void Timer1_Timer();

protected:
    void designForm() override;
    void Form_Load() override;
    void Form_CloseRequest() override {} // no close box: only code closes it
};

} // namespace game
