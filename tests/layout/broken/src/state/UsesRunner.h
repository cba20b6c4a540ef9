#pragma once
// Breaks the rule on purpose: the check must refuse it.
#include "runner/hero/HeroController.h"
