#pragma once
// Names of the enumerations as they appear in reports and logs.
#include "state/Enums.h"

namespace game {

const char* StatusGameName(StatusGame status);
const char* TypeItemsName(TypeItems type);
const char* TypeFallingName(TypeFalling type);

}  // namespace game
