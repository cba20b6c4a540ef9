#pragma once
// An on-screen read-out for development: any part may append lines to the published text; the
// frame rate is added every second (with checkFPS), and the text keeps only its last 30 lines.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class DebugController final : public engine::Component {
  ENGINE_COMPONENT(DebugController)
 public:
  static constexpr size_t kMaxLines = 30;

  engine::Ref<engine::ui::Text> textDebug;
  bool checkFPS = true;

  // The read-out of the running controller, published at its creation; null when there is none.
  static inline engine::Ref<engine::ui::Text> published;
  // Appends a line to the published read-out, if any.
  static void AppendLine(std::string_view line);

  void Awake() override;
  void Start() override;
  void ShowFPS();
  void ClearText();

  // The text cut to its last maxLines lines (split at line feeds); unchanged when it has no more.
  static std::string LastLines(std::string_view text, size_t maxLines);
  // 1 / the smoothed frame time, as the read-out shows it ("FPS:60"); empty for a zero frame time.
  static std::string FpsLine(float smoothDeltaTime);

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&DebugController::ShowFPS>("ShowFPS");
    t.Bind<&DebugController::ClearText>("ClearText");
  }
  void VisitRefs(engine::RefVisitor& v) override { v(textDebug); }
};

}  // namespace game
