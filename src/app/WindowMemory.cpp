/*
 * Keeps the window's placement under one key as text, with x, y, width, height and a 0 or 1 for
 * full screen joined by commas, written as given and checked on loading, where text that does not
 * fit gives none.
 */
#include "app/WindowMemory.h"

#include <cstdio>
#include <string>

#include "platform/store/PreferencesStore.h"

namespace game::app {
namespace {

// Smaller than a thumbnail or larger than any screen: not a size the player chose.
constexpr int kSmallest = 120, kLargest = 16384;

}  // namespace

std::optional<engine::render::WindowPlacement> LoadWindowPlacement(const engine::PreferencesStore& store) {
  const std::string text = store.GetString(kWindowPlacementKey, "");
  engine::render::WindowPlacement placement;
  int fullscreen = 0;
  char rest = 0;
  // The sixth conversion must find nothing: "10,20,1280,720,1" gives 5, one more character after
  // it gives 6, and empty text gives EOF.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d%c", &placement.x, &placement.y, &placement.width, &placement.height,
                  &fullscreen, &rest) != 5)
    return std::nullopt;
  // Sizes equal to either limit pass; x and y are not tested, so negative places are kept.
  if (placement.width < kSmallest || placement.height < kSmallest || placement.width > kLargest ||
      placement.height > kLargest || (fullscreen != 0 && fullscreen != 1))
    return std::nullopt;
  placement.fullscreen = fullscreen == 1;
  return placement;
}

void SaveWindowPlacement(engine::PreferencesStore& store, const engine::render::WindowPlacement& placement) {
  store.SetString(kWindowPlacementKey, std::to_string(placement.x) + "," + std::to_string(placement.y) + "," +
                                           std::to_string(placement.width) + "," + std::to_string(placement.height) +
                                           "," + (placement.fullscreen ? "1" : "0"));
  store.Save();
}

}  // namespace game::app
