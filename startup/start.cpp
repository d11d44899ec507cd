#include "startup/start.h"

#include "toolkit/form.h"

namespace startup {
namespace {
// Stand-in start window until the splash window exists.
class frmPlaceholder : public tk::Form {
public:
    frmPlaceholder() : tk::Form("frmPlaceholder") {}
    tk::Label Label1{this, "Label1"};

protected:
    void designForm() override
    {
        setDesign({.caption = QStringLiteral("Drublewick"), .border = tk::BorderStyle::FixedSingle,
                   .clientWidth = 4500, .clientHeight = 1500});
        Label1.design({.left = 120, .top = 120, .width = 4200, .height = 600, .caption = QStringLiteral("Drublewick"),
                       .font = {QStringLiteral("Comic Sans MS"), 12, true}});
    }
};
} // namespace

void start() { tk::form<frmPlaceholder>().show(); }
} // namespace startup
