// Drublewick: the program starts on the splash window and ends when no
// window is left.
#include "startup/start.h"
#include "toolkit/application.h"

int main(int argc, char** argv)
{
    return tk::runApplication(argc, argv, startup::start, QStringLiteral("ProgramIcon"));
}
