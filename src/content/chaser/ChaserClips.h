#pragma once
// The chaser's clips, keyed on the guard's joints and the dog's: run (looping), jump, fall, stunned,
// attack and the idle before a run. Built once and shared by the template and its copies.
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace game::chaser {

inline constexpr const char* kClipRun = "ChaserRun";
inline constexpr const char* kClipJump = "ChaserJump";
inline constexpr const char* kClipFall = "ChaserFall";
inline constexpr const char* kClipStun = "ChaserStun";
inline constexpr const char* kClipAttack = "ChaserAttack";
inline constexpr const char* kClipIdleStart = "ChaserIdleStart";

const std::vector<engine::ClipHandle>& ChaserClipLibrary();
// The clip of that name, or null.
engine::ClipHandle ChaserClip(std::string_view name);

}  // namespace game::chaser
