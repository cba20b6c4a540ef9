#pragma once
// The room box of a named room: the room's name and head count, the competitor's name, and Kick
// (the creator only, once someone is in), Start and Close. It follows the room's player list as the
// race manager keeps it, and closes itself when the room is left or the race starts.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class NetworkMagnager;

class MessageRoom final : public engine::Component {
  ENGINE_COMPONENT(MessageRoom)
 public:
  engine::Ref<engine::ui::Text> textTitleMessage, nameCompetitor, textKick, textStart, textClose;
  engine::Ref<engine::ui::Button> butKick, butStart;
  engine::Ref<NetworkMagnager> networkManager;

  void StartShowMessage();
  void ResetDefault();
  void UpdateStatus();
  void ButtonKick();
  void ButtonStart();
  void ButtonClose();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override {
    v(textTitleMessage, nameCompetitor, textKick, textStart, textClose, butKick, butStart, networkManager);
  }

 private:
  // The current room's name as the service has it (empty outside a room).
  const std::string& RawRoomName() const;
  bool closing_ = false;
  // Set once the player is seen in the room: leaving it afterwards closes the box.
  bool wasInRoom_ = false;
  // The list as last shown, so the box is redrawn only when it changes.
  StringList shownNames_;
  std::string shownRawRoom_, shownRoom_;  // as the service has it, and as shown
};

}  // namespace game
