#pragma once
// Design values that several windows share.
#include "toolkit/controls.h"

namespace game {

inline const QString kComic = QStringLiteral("Comic Sans MS");
inline constexpr tk::Colour kRed = 0x0000C0;  // &H000000C0&
inline constexpr tk::Colour kNavy = 0x800000; // &H00800000&
inline constexpr tk::Colour kBlack = 0x000000;
inline const QString kPointer = QStringLiteral("PointerCursor");

} // namespace game
