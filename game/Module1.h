#pragma once
// The one global record of game state; everything empty or zero at start.
#include <QString>
#include <QtGlobal>

namespace game {

struct Module1Fields {
    qint16 TickInterval = 0; // ms between two needs ticks, set by the speed choice
    QString OwnerName;       // the first name prompt's answer
    QString PetName;         // the second name prompt's answer
    qint16 AgeTicks = 0;     // needs ticks so far, at most 32767
    QString DeathText;       // written by the needs tick when the pet dies
};

inline Module1Fields Module1;

} // namespace game
