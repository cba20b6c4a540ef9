#pragma once
// The verified save layer over the preferences store. A value is written twice: as plain text under
// its key and scrambled with a device-derived key under the key followed by "mh". A read accepts
// the plain text only when the scrambled copy decodes to exactly the same text, so a value edited by
// hand or a store copied from another device reads as missing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferencesStore;
}

namespace game {

class SaveLoadData {
 public:
  SaveLoadData() = delete;

  static constexpr int kAlphabetSize = 67;
  static constexpr std::string_view kVerifySuffix = "mh";

  // Stores the text (and with verify its scramble); makes the store durable.
  static void SaveData(const std::string& key, const std::string& text, bool verify);
  // The stored text; with verify, only when its scrambled copy agrees (on every character the
  // alphabet can write), else the empty text.
  static std::string LoadData(const std::string& key, bool verify);
  // Deletes the key and its scrambled copy; makes the store durable.
  static void DeleteVar(const std::string& key);

  static std::string MaHoaVigenere(std::string_view plain, std::string_view key);
  // The same scramble written into out, reusing its room (saves during a run allocate nothing).
  static void MaHoaVigenereInto(std::string_view plain, std::string_view key, std::string& out);
  static std::string GiaiMaVigenere(std::string_view scrambled, std::string_view key);
  // The key stretched to the text's length, as alphabet positions; characters of the key that are
  // not in the alphabet take no place, so the last places keep 0.
  static std::vector<int> ViTriPhanTuKhoa(std::string_view text, std::string_view key);
  static void ViTriPhanTuKhoaInto(std::string_view text, std::string_view key, std::vector<int>& out);

  // The scrambling key in use: the built-in key until the load sets the device-derived one.
  static const std::string& khoaBiMat();
  static void SetKhoaBiMat(std::string key);
  // The alphabet in use (the "save.alphabet" setting when valid, else the default).
  static const std::string& banKyTu();
  static bool IsValidAlphabet(std::string_view alphabet);
  // Back to the built-in key and the configured alphabet, as at process start.
  static void Reset();

 private:
  struct Alphabet {
    std::string letters;
    std::array<int8_t, 256> positions;  // -1: not a letter
  };
  static const Alphabet& CurrentAlphabet();
  static engine::PreferencesStore* Store();
};

}  // namespace game
