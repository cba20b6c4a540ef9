/*
 * Keeps a short rolling text on screen. Awake publishes the text reference, after which AppendLine
 * can write to it without knowing the controller. Start picks one repeating job by checkFPS:
 * adding a frame-rate line or only trimming. Each of these ways of setting the text goes through
 * LastLines, which bounds it.
 */
#include "misc/DebugController.h"

#include <charconv>
#include <cmath>

#include "platform/core/Engine.h"

namespace game {

void DebugController::AppendLine(std::string_view line) {
  engine::ui::Text* text = published.Get();
  if (!text) return;
  std::string value = text->GetText();
  value += '\n';
  value += line;
  text->SetText(LastLines(value, kMaxLines));
}

// A later controller's Awake replaces the reference, and AppendLine then writes to that one's
// text.
void DebugController::Awake() { published = textDebug; }

void DebugController::Start() {
  // The strings are the names registered in BindMethods, so renaming a method means changing both
  // places.
  if (checkFPS)
    InvokeRepeating("ShowFPS", 1, 1);
  else
    InvokeRepeating("ClearText", 3, 3);
}

std::string DebugController::FpsLine(float smoothDeltaTime) {
  // The negated comparison refuses a not-a-number time along with zero and negative ones.
  if (!(smoothDeltaTime > 0)) return {};
  const float fps = 1.0f / smoothDeltaTime;
  // A tiny positive time can overflow the division to infinity.
  if (!std::isfinite(fps)) return {};
  char digits[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same float:
  // 0.03125 s gives "FPS:32".
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, fps);
  if (error != std::errc()) return {};
  return "FPS:" + std::string(digits, end);
}

void DebugController::ShowFPS() {
  engine::ui::Text* text = textDebug.Get();
  if (!text) return;
  const std::string line = FpsLine(engine::Engine::Get().Time().smoothDeltaTime);
  if (line.empty()) return;  // paused: no frame rate to tell
  std::string value = text->GetText();
  value += '\n';
  value += line;
  // The read-out never grows past its last lines, with or without the frame rate.
  text->SetText(LastLines(value, kMaxLines));
}

void DebugController::ClearText() {
  engine::ui::Text* text = textDebug.Get();
  if (!text) return;
  const std::string& value = text->GetText();
  // LastLines only removes from the front, so equal sizes mean an unchanged text, which is not set
  // again.
  if (std::string cut = LastLines(value, kMaxLines); cut.size() != value.size()) text->SetText(cut);
}

std::string DebugController::LastLines(std::string_view text, size_t maxLines) {
  size_t breaks = 0;
  for (char c : text) breaks += c == '\n' ? 1 : 0;
  // An empty text counts as one line, and a trailing break adds an empty last line.
  const size_t lines = breaks + 1;
  if (lines <= maxLines) return std::string(text);
  if (maxLines == 0) return {};
  // Drop everything up to and including the break that ends the first surplus line.
  size_t drop = lines - maxLines, position = 0;
  // For three lines "a", "b", "c" and maxLines 2, drop is 1 and position becomes 2, where "b"
  // starts. The search cannot fail, as maxLines is at least 1 here and drop is thus at most the
  // number of breaks.
  while (drop > 0) {
    position = text.find('\n', position) + 1;
    --drop;
  }
  return std::string(text.substr(position));
}

}  // namespace game
