#pragma once
// The screen's size in twips (logical pixels times 15).
namespace tk::screen {
float widthTwips();
float heightTwips();
} // namespace tk::screen
