#pragma once
// A board of the score server on screen: a copy of a board template (its "Content" stacks copies of
// the "Item" row, whose children are "Avatar", "Name", "Score" and "Index"), built from the rows of
// an answer, and the loading text with its dots shown while there is none. The results page and
// the online dialog's ranking tab both show their boards with it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/Modules.h"

namespace game {

struct BoardAnswer;

// Where one board lives on its owner. The pointers are fields of the owner, which also runs the
// avatar downloads: they outlive every download the fill starts.
struct BoardSlots {
  ObjectRef* panel = nullptr;            // the panel last built (replaced by each fill)
  const ObjectRef* templ = nullptr;      // the board template
  const ObjectRef* parent = nullptr;     // where the panel goes
  engine::Vector2 point{0, 0};           // its anchored position there
  SpriteList* avatars = nullptr;         // downloaded pictures by row (replaced by each fill)
  unsigned* generation = nullptr;        // bumped at each fill, so a late picture of an old board is dropped
  SpriteHandle avatarDefault;            // a row without a downloaded picture
  engine::Color ownRow{1, 0.93f, 0.6f, 1};  // the player's own row
  long long ownScore = -1;               // the score the player's own row shows (-1: none is marked)
};

// Builds the board from the answer's rows and returns true; returns false (the old panel kept)
// when the answer has no rows or the template is broken. downloads: start the rows' avatar
// downloads under owner.
bool FillBoardPanel(engine::Component& owner, const BoardSlots& slots, const BoardAnswer& answer, bool downloads);

// Shows a loading text with its dots starting again from none, or hides it.
void ShowBoardLoading(const ObjectRef& loading, bool shown);

}  // namespace game
