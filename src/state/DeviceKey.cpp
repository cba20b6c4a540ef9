#include "state/DeviceKey.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "state/SaveLoadData.h"

namespace game {
namespace {

// How many saved values (with both entries and a text) verify under the key. Every one is counted:
// a short value verifies under any key that begins alike, so one match proves nothing.
int ValuesKeyedBy(engine::PreferencesStore& store, const std::string& key) {
  int verified = 0;
  for (const std::string& name : store.Keys()) {
    if (name.ends_with(SaveLoadData::kVerifySuffix)) continue;
    const std::string verifyName = name + std::string(SaveLoadData::kVerifySuffix);
    if (!store.HasKey(verifyName)) continue;
    const std::string text = store.GetString(name);
    if (!text.empty() && SaveLoadData::MaHoaVigenere(text, key) == store.GetString(verifyName)) ++verified;
  }
  return verified;
}

}  // namespace

bool KeepEarlierIdentifierOfSaves(engine::Device& device, engine::PreferencesStore& store) {
  if (store.IsInMemory()) return false;
  const std::optional<std::string> earlier = device.EarlierIdentifier();
  if (!earlier) return false;
  const std::string current = device.UniqueIdentifier();
  const int underCurrent = ValuesKeyedBy(store, current.substr(0, kDeviceKeyLength));
  const int underEarlier = ValuesKeyedBy(store, earlier->substr(0, kDeviceKeyLength));
  if (underEarlier <= underCurrent || !device.KeepIdentifier(*earlier)) return false;
  engine::Log::Infof("%d saved values are keyed by the device identifier of earlier versions (%d by the new one); "
                     "that identifier is kept in the device-id file",
                     underEarlier, underCurrent);
  return true;
}

}  // namespace game
