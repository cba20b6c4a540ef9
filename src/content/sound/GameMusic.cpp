/*
 * Renders the looping background tune from note tables into a single audio clip. Bass, arpeggio,
 * lead and drums are mixed one after another into the same buffer, which is normalized only once
 * they are all in. They share a note cache, so a repeated note is rendered once and then only
 * mixed again. Times are counted in beats from the start of the loop, four to a bar, and turned
 * into seconds with kBeat.
 */
#include "content/sound/GameMusic.h"

#include <map>
#include <tuple>
#include <vector>

#include "content/sound/Synth.h"

namespace game::sound {

namespace {

constexpr float kBeatsPerMinute = 140;
// Seconds per beat: 60 / 140 is about 0.429.
constexpr float kBeat = 60.0f / kBeatsPerMinute;
// The root, chord and melody tables are all indexed by bar up to this count. Raising it without
// extending them still compiles, but the new bars get note 0 and an empty melody.
constexpr int kBars = 8;

// A note of the lead: beat within its bar, length in beats, MIDI note.
struct Note {
  float beat;
  float beats;
  int midi;
};

// C, G, Am, F, C, G, F, G: roots and the chord tones the arpeggio walks.
constexpr int kRoots[kBars] = {48, 43, 45, 41, 48, 43, 41, 43};
constexpr int kChords[kBars][4] = {{60, 64, 67, 72}, {59, 62, 67, 71}, {57, 60, 64, 69}, {57, 60, 65, 69},
                                   {60, 64, 67, 72}, {59, 62, 67, 71}, {57, 60, 65, 69}, {59, 62, 67, 71}};

// MIDI numbers, where 12 is an octave: C5 is 72 and C6 is 84.
constexpr int E5 = 76, G5 = 79, A5 = 81, B5 = 83, C5 = 72, D5 = 74, F5 = 77;
constexpr int C6 = 84, D6 = 86, E6 = 88, F6 = 89;

// The lengths in each bar add up to 4 beats and each note starts where the one before ends. The
// vectors are filled during static initialization, so the music must not be built from another
// file's static initializer.
const std::vector<Note> kMelody[kBars] = {
    {{0, 0.5f, E5}, {0.5f, 0.5f, G5}, {1, 1, C6}, {2, 0.5f, B5}, {2.5f, 0.5f, G5}, {3, 1, E5}},
    {{0, 0.5f, D5}, {0.5f, 0.5f, G5}, {1, 1, B5}, {2, 0.5f, A5}, {2.5f, 0.5f, G5}, {3, 1, D5}},
    {{0, 0.5f, C5}, {0.5f, 0.5f, E5}, {1, 1, A5}, {2, 0.5f, G5}, {2.5f, 0.5f, E5}, {3, 0.5f, C5}, {3.5f, 0.5f, E5}},
    {{0, 1, F5}, {1, 0.5f, A5}, {1.5f, 0.5f, C6}, {2, 1, A5}, {3, 1, G5}},
    {{0, 0.5f, E5}, {0.5f, 0.5f, G5}, {1, 0.5f, C6}, {1.5f, 0.5f, D6}, {2, 1, E6}, {3, 0.5f, D6}, {3.5f, 0.5f, C6}},
    {{0, 1, B5}, {1, 0.5f, G5}, {1.5f, 0.5f, B5}, {2, 1, D6}, {3, 1, B5}},
    {{0, 0.5f, A5}, {0.5f, 0.5f, C6}, {1, 1, F6}, {2, 0.5f, E6}, {2.5f, 0.5f, D6}, {3, 1, C6}},
    {{0, 0.5f, B5}, {0.5f, 0.5f, A5}, {1, 1, G5}, {2, 0.5f, D5}, {2.5f, 0.5f, E5}, {3, 1, G5}},
};

// The loop plays the same few notes many times: each is rendered once and mixed wherever it falls.
class NoteCache {
 public:
  // The key holds only instrument, note and length in whole milliseconds; the tone is looked at
  // just when the key is new. Two tones that differ in any other way need different keys, or the
  // second plays as the first. Adding to a map leaves its other elements in place, so returned
  // references stay valid as long as the cache.
  const std::vector<float>& Get(int instrument, int midi, float seconds, const Tone& tone) {
    auto key = std::make_tuple(instrument, midi, static_cast<int>(seconds * 1000));
    auto found = notes_.find(key);
    if (found == notes_.end()) found = notes_.emplace(key, SynthBuffer::Render(tone)).first;
    return found->second;
  }

 private:
  std::map<std::tuple<int, int, int>, std::vector<float>> notes_;
};

enum Instrument { kLead, kBass, kArp, kKick, kSnare, kHat };

void AddLead(SynthBuffer& music, NoteCache& cache) {
  Tone lead;
  lead.wave = Wave::Square;
  lead.duty = 0.25f;
  lead.volume = 0.22f;
  lead.vibratoHz = 5.5f;
  lead.vibratoCents = 12;
  lead.envelope = Envelope{0.004f, 0.08f, 0.6f, 0.04f};
  for (int bar = 0; bar < kBars; ++bar)
    for (const Note& note : kMelody[bar]) {
      lead.startHz = MidiToHz(note.midi);
      // Sounds for 92% of its written length, so that repeated notes stay apart: half a beat gives
      // about 0.197 s, key 197.
      lead.seconds = note.beats * kBeat * 0.92f;
      music.Mix((bar * 4 + note.beat) * kBeat, cache.Get(kLead, note.midi, lead.seconds, lead));
    }
}

void AddBass(SynthBuffer& music, NoteCache& cache) {
  Tone bass;
  bass.wave = Wave::Triangle;
  bass.volume = 0.45f;
  bass.seconds = kBeat * 0.45f;
  bass.envelope = Envelope{0.003f, 0.05f, 0.8f, 0.03f};
  for (int bar = 0; bar < kBars; ++bar)
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Every second eighth jumps up an octave: bar 0 goes 48, 60, 48, 60.
      int midi = kRoots[bar] + (eighth % 2 ? 12 : 0);
      bass.startHz = MidiToHz(midi);
      music.Mix((bar * 4 + eighth * 0.5f) * kBeat, cache.Get(kBass, midi, bass.seconds, bass));
    }
}

void AddArpeggio(SynthBuffer& music, NoteCache& cache) {
  Tone arp;
  arp.wave = Wave::Square;
  arp.duty = 0.125f;
  arp.volume = 0.07f;
  arp.seconds = kBeat * 0.22f;
  arp.envelope = Envelope{0.002f, 0.04f, 0.4f, 0.02f};
  for (int bar = 0; bar < kBars; ++bar)
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      // Runs through the four chord tones four times a bar, an octave above the table: bar 0 plays
      // 72, 76, 79, 84.
      int midi = kChords[bar][sixteenth % 4] + 12;
      arp.startHz = MidiToHz(midi);
      music.Mix((bar * 4 + sixteenth * 0.25f) * kBeat, cache.Get(kArp, midi, arp.seconds, arp));
    }
}

void AddDrums(SynthBuffer& music, NoteCache& cache) {
  Tone kick;
  kick.wave = Wave::Sine;
  kick.startHz = 150;
  kick.endHz = 45;
  kick.seconds = 0.16f;
  kick.volume = 0.6f;
  kick.envelope = Envelope{0.001f, 0.12f, 0.0f, 0.02f};
  Tone snare;
  snare.wave = Wave::Noise;
  snare.seconds = 0.14f;
  snare.volume = 0.28f;
  snare.lowPassHz = 6000;
  snare.envelope = Envelope{0.001f, 0.1f, 0.0f, 0.03f};
  Tone hat;
  hat.wave = Wave::Noise;
  hat.seconds = 0.04f;
  hat.volume = 0.09f;
  hat.envelope = Envelope{0.001f, 0.03f, 0.0f, 0.01f};
  // Two hats that alternate, so the off-beat sounds a little different from the beat.
  Tone offHat = hat;
  offHat.seed = 303;
  offHat.volume = 0.06f;
  for (int beat = 0; beat < kBars * 4; ++beat) {
    float at = beat * kBeat;
    // Kick and snare take turns, the kick on the even beats counted from 0.
    if (beat % 2 == 0) music.Mix(at, cache.Get(kKick, 0, kick.seconds, kick));
    else music.Mix(at, cache.Get(kSnare, 0, snare.seconds, snare));
    music.Mix(at, cache.Get(kHat, 0, hat.seconds, hat));
    // Both hats last 40 ms, so the note number 1 serves only to give this one its own cache entry.
    music.Mix(at + 0.5f * kBeat, cache.Get(kHat, 1, offHat.seconds, offHat));
  }
}

}  // namespace

engine::AudioClipHandle MakeBackgroundMusic() {
  // 32 beats, or about 13.71 s. The length has to be whole bars for the beat to carry on evenly
  // when the loop restarts.
  SynthBuffer music(kBars * 4 * kBeat, /*wrap=*/true);
  NoteCache cache;
  AddBass(music, cache);
  AddArpeggio(music, cache);
  AddLead(music, cache);
  AddDrums(music, cache);
  music.Normalize(0.8f);
  return music.ToClip("Background");
}

}  // namespace game::sound
