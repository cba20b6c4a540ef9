#pragma once
// The colours that tell good from bad (a race won or lost). The usual pair is green and red; the
// colour-blind safe palette (Modules::colorSafe) uses sky blue and dark orange, which also differ
// in brightness, and puts a mark before the word, so no one has to tell the pair apart by hue.
#include "platform/core/Math.h"

namespace game {

struct SignalLook {
  engine::Color color;
  const char* mark;  // "" or a mark with its space, put before the text
};

SignalLook GoodSignal();
SignalLook BadSignal();

}  // namespace game
