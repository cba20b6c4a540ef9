#pragma once
// Breaks the rule on purpose: the check must refuse it.
#include "state/Modules.h"
