/*
 * Checks the track's scene data and returns one line of text for each broken rule, so an empty
 * list means the data passed. CheckTrackScenes walks the scenes in order: first each design by
 * itself, then the slots and the joints between them, then the extra rules for scene 0. Nothing
 * stops at the first problem. Codes and the counts of normal and bonus scenes are gathered across
 * all scenes.
 */
#include "content/track/TrackContentCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "content/track/SegmentWayThrough.h"
#include "state/SaveLoadData.h"

namespace game::track {

bool IsSafeSegmentCode(const std::string& code) {
  if (code.empty()) return false;
  const std::string& alphabet = SaveLoadData::banKyTu();
  for (char c : code) {
    bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Both tests must hold: a letter absent from the alphabet fails, and so does an alphabet
    // character that is neither letter nor digit.
    if (!letterOrDigit || alphabet.find(c) == std::string::npos) return false;
  }
  return true;
}

std::vector<std::string> CheckTrackScenes(const std::vector<TrackSceneDesign>& scenes, int chainLength) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); };

  // Kept outside the scene loop, so a code repeated in another scene is reported too.
  std::set<std::string> allCodes;
  int normal = 0, bonus = 0;
  for (size_t index = 0; index < scenes.size(); ++index) {
    const TrackSceneDesign& scene = scenes[index];
    (scene.bonus ? bonus : normal) += 1;
    if (scene.slots.empty()) problem(scene.name, "no segment codes");
    // Finds a design within the current scene only, or null. The pointer refers into scenes and
    // stays valid throughout the check.
    auto design = [&](const std::string& code) -> const SegmentDesign* {
      for (const SegmentDesign& d : scene.designs)
        if (d.code == code) return &d;
      return nullptr;
    };
    for (const SegmentDesign& d : scene.designs) {
      if (!IsSafeSegmentCode(d.code))
        problem(scene.name, "code \"" + d.code + "\" is not letters and digits of the save alphabet");
      if (!allCodes.insert(d.code).second) problem(scene.name, "code \"" + d.code + "\" is used twice");
      if (d.percentRan < 0 || d.percentRan > 100) problem(d.code, "chance of an alternate outside 0..100");
      if (!d.alternates.empty() && d.percentRan == 0) problem(d.code, "alternates that are never tried");
      for (const std::string& alternate : d.alternates)
        if (std::find(scene.slots.begin(), scene.slots.end(), alternate) == scene.slots.end())
          problem(d.code, "alternate \"" + alternate + "\" is not a slot of its scene");
      // These lines already begin with the segment's code, so they are added without a prefix.
      for (const std::string& line : CheckWayThrough(d).problems) problems.push_back(line);
    }
    for (const std::string& code : scene.slots)
      if (!design(code)) problem(scene.name, "slot code \"" + code + "\" has no design");
    // Whatever a slot lays, whatever the next slot lays after it leaves a way across the joint.
    auto options = [&](const std::string& code) {
      // The slot's own design comes first, then its direct alternates. A code with no design gives
      // an empty list, so its joints are passed over; the missing design was reported above.
      std::vector<const SegmentDesign*> laid;
      if (const SegmentDesign* own = design(code)) {
        laid.push_back(own);
        for (const std::string& alternate : own->alternates)
          if (const SegmentDesign* other = design(alternate)) laid.push_back(other);
      }
      return laid;
    };
    // Holds ordered pairs already checked, so a pair that recurs along the slots is simulated and
    // reported once.
    std::set<std::pair<std::string, std::string>> joined;
    // The last slot is joined to the first: with 9 slots, slot 8 is followed by (8 + 1) % 9 = 0.
    for (size_t slot = 0; slot < scene.slots.size(); ++slot)
      for (const SegmentDesign* first : options(scene.slots[slot]))
        for (const SegmentDesign* second : options(scene.slots[(slot + 1) % scene.slots.size()]))
          if (joined.insert({first->code, second->code}).second)
            for (const std::string& line : CheckJoin(*first, *second).problems) problems.push_back(line);
    // The chain holds chainLength distinct segments; a rewind lays one more.
    int needed = chainLength + 1;
    // A chain length of 4 needs at least 5 slots.
    if (static_cast<int>(scene.slots.size()) < needed)
      problem(scene.name, "fewer slots than the chain needs (" + std::to_string(needed) + ")");
    if (index == 0) {
      if (scene.bonus) problem(scene.name, "scene 0 must be a normal scene (a fresh install starts there)");
      const SegmentDesign* first = scene.slots.empty() ? nullptr : design(scene.slots[0]);
      if (first && !first->supportMenu)
        problem(scene.name, "slot 0 must be able to stand behind the menu");
      // The second bound keeps a scene shorter than the chain from being read past its end.
      for (int slot = 0; slot < chainLength && slot < static_cast<int>(scene.slots.size()); ++slot)
        if (const SegmentDesign* d = design(scene.slots[static_cast<size_t>(slot)]))
          for (const Piece& piece : d->pieces)
            if (piece.kind == PieceKind::Tunnel) problem(d->code, "a tunnel in the tutorial's slots");
    }
  }
  if (normal < 2) problem("scenes", "fewer than two normal scenes");
  if (bonus < 1) problem("scenes", "no bonus scene");
  return problems;
}

}  // namespace game::track
