#pragma once
namespace startup {
// The first handler of the program: shows the splash window.
void start();
} // namespace startup
