#include "state/SaveLoadData.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "state/StateSettings.h"

namespace game {
namespace {

std::optional<std::string> currentKey;

bool alphabetLoaded = false;

bool HasRequiredLetters(std::string_view alphabet) {
  auto has = [&](char c) { return alphabet.find(c) != std::string_view::npos; };
  for (char c = '0'; c <= '9'; ++c)
    if (!has(c)) return false;
  for (char c = 'a'; c <= 'z'; ++c)
    if (!has(c) || !has(static_cast<char>(c - 'a' + 'A'))) return false;
  return has('-') && has(';') && has('.') && has(',');
}

}  // namespace

bool SaveLoadData::IsValidAlphabet(std::string_view alphabet) {
  if (alphabet.size() != static_cast<size_t>(kAlphabetSize)) return false;
  std::array<bool, 256> seen{};
  for (char c : alphabet) {
    auto byte = static_cast<unsigned char>(c);
    // One printable ASCII character each, no space, no repeats.
    if (byte <= ' ' || byte > '~' || seen[byte]) return false;
    seen[byte] = true;
  }
  return HasRequiredLetters(alphabet);
}

const SaveLoadData::Alphabet& SaveLoadData::CurrentAlphabet() {
  static Alphabet alphabet;
  if (!alphabetLoaded) {
    std::string configured = StateSettings().Get(kSettingSaveAlphabet, kDefaultSaveAlphabet);
    if (!IsValidAlphabet(configured)) {
      engine::Log::Warningf(
          "setting %s is not 67 distinct printable characters with the digits, both letter cases and "
          "\"-;.,\"; using the built-in alphabet",
          kSettingSaveAlphabet);
      configured = kDefaultSaveAlphabet;
    }
    alphabet.letters = std::move(configured);
    alphabet.positions.fill(-1);
    for (size_t i = 0; i < alphabet.letters.size(); ++i)
      alphabet.positions[static_cast<unsigned char>(alphabet.letters[i])] = static_cast<int8_t>(i);
    alphabetLoaded = true;
  }
  return alphabet;
}

const std::string& SaveLoadData::banKyTu() { return CurrentAlphabet().letters; }

const std::string& SaveLoadData::khoaBiMat() {
  if (!currentKey) {
    std::string builtIn = StateSettings().Get(kSettingSaveKey, kDefaultSaveKey);
    if (builtIn.empty()) {
      engine::Log::Warningf("setting %s is empty; using the built-in key", kSettingSaveKey);
      builtIn = kDefaultSaveKey;
    }
    currentKey = std::move(builtIn);
  }
  return *currentKey;
}

void SaveLoadData::SetKhoaBiMat(std::string key) { currentKey = std::move(key); }

void SaveLoadData::Reset() {
  currentKey.reset();
  alphabetLoaded = false;
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view text, std::string_view key) {
  std::vector<int> result;
  ViTriPhanTuKhoaInto(text, key, result);
  return result;
}

void SaveLoadData::ViTriPhanTuKhoaInto(std::string_view text, std::string_view key, std::vector<int>& out) {
  const Alphabet& alphabet = CurrentAlphabet();
  out.assign(text.size(), 0);
  // An empty key stretches to nothing: every place keeps 0 (no division by a zero length).
  if (key.empty()) return;
  // Cutting, repeating or keeping the key all give key[i mod k] at place i.
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int position = alphabet.positions[static_cast<unsigned char>(key[i % key.size()])];
    if (position >= 0) out[next++] = position;
  }
}

std::string SaveLoadData::MaHoaVigenere(std::string_view plain, std::string_view key) {
  std::string result;
  MaHoaVigenereInto(plain, key, result);
  return result;
}

void SaveLoadData::MaHoaVigenereInto(std::string_view plain, std::string_view key, std::string& out) {
  const Alphabet& alphabet = CurrentAlphabet();
  static thread_local std::vector<int> shifts;
  ViTriPhanTuKhoaInto(plain, key, shifts);
  out.clear();
  for (size_t i = 0; i < plain.size(); ++i) {
    int position = alphabet.positions[static_cast<unsigned char>(plain[i])];
    if (position < 0) continue;  // not representable: vanishes, so the value can never verify
    out.push_back(alphabet.letters[static_cast<size_t>((shifts[i] + position) % kAlphabetSize)]);
  }
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view scrambled, std::string_view key) {
  const Alphabet& alphabet = CurrentAlphabet();
  std::vector<int> shifts = ViTriPhanTuKhoa(scrambled, key);
  std::string result;
  result.reserve(scrambled.size());
  for (size_t i = 0; i < scrambled.size(); ++i) {
    int position = alphabet.positions[static_cast<unsigned char>(scrambled[i])];
    if (position < 0) continue;
    int plain = position - shifts[i];
    if (plain < 0) plain += kAlphabetSize;
    result.push_back(alphabet.letters[static_cast<size_t>(plain)]);
  }
  return result;
}

engine::PreferencesStore* SaveLoadData::Store() {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) {
    engine::Log::Error("save store used with no engine running; nothing is read or written");
    return nullptr;
  }
  return &running->Store();
}

void SaveLoadData::SaveData(const std::string& key, const std::string& text, bool verify) {
  engine::PreferencesStore* store = Store();
  if (!store) return;
  store->SetString(key, text);
  if (verify) {
    // Kept between saves, so a save in the middle of a run (a key picked up) allocates nothing here.
    static thread_local std::string verifyKey, scrambled;
    verifyKey.assign(key).append(kVerifySuffix);
    MaHoaVigenereInto(text, khoaBiMat(), scrambled);
    store->SetString(verifyKey, scrambled);
  }
  store->Save();
}

std::string SaveLoadData::LoadData(const std::string& key, bool verify) {
  engine::PreferencesStore* store = Store();
  if (!store) return {};
  std::string plain = store->GetString(key);
  if (!verify) return plain;
  const std::string verifyKey = key + std::string(kVerifySuffix);
  if (plain.empty() || !store->HasKey(verifyKey)) return {};
  // Scrambling the text again and comparing checks every character the alphabet can write; what it
  // cannot (spaces, accents, other scripts) is left out of the scramble, so a goal or a name with a
  // space survives a restart while a digit or letter edited by hand still reads as missing.
  static thread_local std::string expected;
  MaHoaVigenereInto(plain, khoaBiMat(), expected);
  return store->GetString(verifyKey) == expected ? plain : std::string();
}

void SaveLoadData::DeleteVar(const std::string& key) {
  engine::PreferencesStore* store = Store();
  if (!store) return;
  store->DeleteKey(key);
  store->DeleteKey(key + std::string(kVerifySuffix));
  store->Save();
}

}  // namespace game
