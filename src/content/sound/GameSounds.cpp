/*
 * Synthesizes the game's sound effects in code and gathers them, with the music, in one GameSounds
 * object. Each effect has a function that adds tones and noise bursts to a fresh buffer at chosen
 * times, sometimes filters it, and passes it to Finish to be levelled and turned into a clip.
 * GameSounds::Make runs them all, and GameSounds::Get does so once and keeps the result.
 */
#include "content/sound/GameSounds.h"

#include "content/sound/GameMusic.h"
#include "content/sound/Synth.h"

namespace game::sound {

namespace {

// Callers that hand the tone to Run pass 0 for the pitch, because Run sets it for each note.
Tone Make(Wave wave, float hz, float endHz, float seconds, float volume, Envelope envelope = {}) {
  Tone tone;
  tone.wave = wave;
  tone.startHz = hz;
  tone.endHz = endHz;
  tone.seconds = seconds;
  tone.volume = volume;
  tone.envelope = envelope;
  return tone;
}

// Each caller passes a different seed, so no two effects are built on the same noise.
Tone Noise(float seconds, float volume, float lowPassHz, float lowPassEndHz, Envelope envelope, uint32_t seed) {
  Tone tone = Make(Wave::Noise, 0, 0, seconds, volume, envelope);
  tone.lowPassHz = lowPassHz;
  tone.lowPassEndHz = lowPassEndHz;
  tone.seed = seed;
  return tone;
}

constexpr Envelope kPluck{0.002f, 0.08f, 0.5f, 0.06f};
constexpr Envelope kHit{0.001f, 0.1f, 0.0f, 0.02f};
constexpr Envelope kSwell{0.03f, 0.1f, 0.8f, 0.1f};

// Notes one after another, each `gap` seconds after the last.
void Run(SynthBuffer& out, float at, Tone tone, std::initializer_list<int> notes, float gap) {
  for (int note : notes) {
    tone.startHz = MidiToHz(note);
    out.Add(at, tone);
    at += gap;
  }
}

// Has to come last, since anything added or filtered later would change the peak. Levelling means
// that tone volumes set the balance within one clip, while `peak` sets how loud it is beside the
// others.
engine::AudioClipHandle Finish(SynthBuffer& buffer, const char* name, float peak = 0.85f) {
  buffer.Normalize(peak);
  return buffer.ToClip(name);
}

engine::AudioClipHandle Coin() {
  SynthBuffer b;
  b.Add(0, Make(Wave::Square, 988, 0, 0.06f, 0.5f, Envelope{0.001f, 0.02f, 0.8f, 0.01f}));
  // Starts just as the first note ends, a fourth higher (B5 to E6).
  b.Add(0.06f, Make(Wave::Square, 1319, 0, 0.22f, 0.5f, Envelope{0.001f, 0.15f, 0.2f, 0.06f}));
  return Finish(b, "EatCoin", 0.7f);
}

engine::AudioClipHandle Button() {
  SynthBuffer b;
  b.Add(0, Make(Wave::Triangle, 1200, 700, 0.07f, 0.6f, kHit));
  return Finish(b, "Button", 0.6f);
}

engine::AudioClipHandle TapPlay() {
  SynthBuffer b;
  Tone t = Make(Wave::Square, 0, 0, 0.1f, 0.4f, kPluck);
  t.duty = 0.25f;
  Run(b, 0, t, {72, 76, 79, 84}, 0.06f);
  return Finish(b, "TapPlay");
}

engine::AudioClipHandle Whoosh(const char* name, float from, float to, uint32_t seed) {
  SynthBuffer b;
  b.Add(0, Noise(0.22f, 0.8f, from, to, Envelope{0.05f, 0.1f, 0.5f, 0.08f}, seed));
  // Filters what is already in the buffer, so it must follow the Add and precede the levelling in
  // Finish.
  b.HighPass(200);
  return Finish(b, name, 0.5f);
}

engine::AudioClipHandle SwipeUp() {
  SynthBuffer b;
  Tone t = Make(Wave::Square, 280, 880, 0.2f, 0.45f, Envelope{0.002f, 0.05f, 0.7f, 0.06f});
  t.duty = 0.3f;
  b.Add(0, t);
  // The noise filter opens from 1500 to 5000 as the pitch climbs; SwipeDown lets both fall
  // instead.
  b.Add(0, Noise(0.15f, 0.2f, 1500, 5000, kSwell, 11));
  return Finish(b, "SwipeUp", 0.6f);
}

engine::AudioClipHandle SwipeDown() {
  SynthBuffer b;
  b.Add(0, Make(Wave::Triangle, 520, 140, 0.22f, 0.6f, Envelope{0.002f, 0.05f, 0.7f, 0.06f}));
  b.Add(0, Noise(0.25f, 0.35f, 3000, 500, kSwell, 13));
  return Finish(b, "SwipeDown", 0.6f);
}

engine::AudioClipHandle Stumble() {
  SynthBuffer b;
  b.Add(0, Make(Wave::Sine, 140, 55, 0.2f, 0.9f, kHit));
  b.Add(0, Noise(0.1f, 0.5f, 2500, 400, kHit, 17));
  return Finish(b, "Collider");
}

engine::AudioClipHandle Crash() {
  SynthBuffer b;
  b.Add(0, Noise(0.7f, 0.9f, 5000, 250, Envelope{0.001f, 0.3f, 0.3f, 0.3f}, 19));
  b.Add(0, Make(Wave::Square, 95, 38, 0.45f, 0.5f, Envelope{0.001f, 0.2f, 0.4f, 0.15f}));
  // The low thump comes 0.05 s after the noise burst.
  b.Add(0.05f, Make(Wave::Sine, 70, 30, 0.4f, 0.8f, kHit));
  return Finish(b, "ColliderDie", 0.9f);
}

engine::AudioClipHandle BrokenGlass() {
  SynthBuffer b;
  b.Add(0, Noise(0.35f, 0.6f, 9000, 3000, Envelope{0.001f, 0.15f, 0.2f, 0.1f}, 23));
  const float pings[] = {2637, 3520, 3136, 4186, 2794};
  // The pings start at 0.02, 0.065, 0.11, 0.155 and 0.2; at 0.18 s each they ring over one
  // another.
  for (int i = 0; i < 5; ++i) b.Add(0.02f + i * 0.045f, Make(Wave::Sine, pings[i], 0, 0.18f, 0.25f, kPluck));
  b.HighPass(800);
  return Finish(b, "BrokenGlass");
}

engine::AudioClipHandle Rocket() {
  SynthBuffer b;
  b.Add(0, Noise(0.9f, 0.6f, 600, 3000, Envelope{0.05f, 0.2f, 0.7f, 0.3f}, 29));
  Tone rise = Make(Wave::Saw, 180, 620, 0.8f, 0.25f, kSwell);
  rise.lowPassHz = 2500;
  b.Add(0, rise);
  return Finish(b, "Rocket");
}

engine::AudioClipHandle Cable() {
  SynthBuffer b;
  Tone engineHum = Make(Wave::Saw, 110, 165, 0.7f, 0.5f, kSwell);
  engineHum.vibratoHz = 18;
  engineHum.vibratoCents = 40;
  engineHum.lowPassHz = 1800;
  b.Add(0, engineHum);
  return Finish(b, "Cable", 0.7f);
}

engine::AudioClipHandle Trampoline() {
  SynthBuffer b;
  Tone boing = Make(Wave::Sine, 180, 640, 0.45f, 0.8f, Envelope{0.002f, 0.2f, 0.5f, 0.15f});
  boing.vibratoHz = 11;
  // Cents are hundredths of a semitone, so the wobble is a little over half a semitone.
  boing.vibratoCents = 60;
  b.Add(0, boing);
  return Finish(b, "Trampoline");
}

engine::AudioClipHandle UpSkis() {
  SynthBuffer b;
  b.Add(0, Make(Wave::Triangle, 400, 1200, 0.3f, 0.6f, kSwell));
  Tone sparkle = Make(Wave::Square, 0, 0, 0.08f, 0.2f, kPluck);
  sparkle.duty = 0.125f;
  // The sparkle starts halfway through the 0.3 s sweep.
  Run(b, 0.15f, sparkle, {91, 96, 100}, 0.05f);
  return Finish(b, "UpSkis");
}

engine::AudioClipHandle Reborn() {
  SynthBuffer b;
  Run(b, 0, Make(Wave::Triangle, 0, 0, 0.25f, 0.6f, kPluck), {60, 64, 67, 72, 76, 79}, 0.07f);
  // Lands where a seventh note of the run would fall, at 6 * 0.07 = 0.42, and is held longer to
  // close it.
  b.Add(0.42f, Make(Wave::Sine, MidiToHz(84), 0, 0.4f, 0.4f, Envelope{0.01f, 0.1f, 0.6f, 0.25f}));
  return Finish(b, "ParReborn");
}

engine::AudioClipHandle SkisCrash() {
  SynthBuffer b;
  b.Add(0, Noise(0.3f, 0.6f, 6000, 800, kHit, 31));
  Tone fall = Make(Wave::Square, 820, 180, 0.35f, 0.35f, Envelope{0.001f, 0.1f, 0.6f, 0.1f});
  fall.duty = 0.3f;
  b.Add(0.02f, fall);
  return Finish(b, "ParColSkis");
}

engine::AudioClipHandle PowerUp() {
  SynthBuffer b;
  Tone t = Make(Wave::Square, 0, 0, 0.09f, 0.4f, kPluck);
  t.duty = 0.25f;
  // Opens with TapPlay's four notes, then climbs two further at a quicker pace.
  Run(b, 0, t, {72, 76, 79, 84, 88, 91}, 0.05f);
  return Finish(b, "PowerUp");
}

engine::AudioClipHandle BonusBox() {
  SynthBuffer b;
  Run(b, 0, Make(Wave::Square, 0, 0, 0.08f, 0.4f, kPluck), {79, 84, 88}, 0.06f);
  // The next step of the run: 3 * 0.06 = 0.18.
  b.Add(0.18f, Make(Wave::Triangle, MidiToHz(96), 0, 0.3f, 0.4f, kPluck));
  return Finish(b, "EatBonusBox");
}

engine::AudioClipHandle RoadBonus() {
  SynthBuffer b;
  Tone brass = Make(Wave::Square, 0, 0, 0.16f, 0.35f, Envelope{0.01f, 0.05f, 0.8f, 0.05f});
  brass.duty = 0.35f;
  Run(b, 0, brass, {67, 72, 76}, 0.14f);
  // The same tone becomes the long closing note, at 3 * 0.14 = 0.42. These changes must stay after
  // Run, or the three short notes would get them too.
  brass.seconds = 0.6f;
  brass.vibratoHz = 6;
  brass.vibratoCents = 15;
  brass.startHz = MidiToHz(79);
  b.Add(0.42f, brass);
  return Finish(b, "RoadBonus");
}

engine::AudioClipHandle OpenBox() {
  SynthBuffer b;
  b.Add(0, Noise(0.3f, 0.4f, 800, 6000, kSwell, 37));
  b.Add(0, Make(Wave::Triangle, 300, 900, 0.3f, 0.4f, kSwell));
  // The chime enters at 0.28, just before the 0.3 s sweep and noise end.
  Run(b, 0.28f, Make(Wave::Sine, 0, 0, 0.35f, 0.45f, kPluck), {84, 88, 91, 96}, 0.05f);
  return Finish(b, "OpenBox");
}

engine::AudioClipHandle ShowMessage() {
  SynthBuffer b;
  Envelope soft{0.01f, 0.1f, 0.5f, 0.15f};
  b.Add(0, Make(Wave::Sine, 660, 0, 0.22f, 0.5f, soft));
  // A fifth above the first note (990 / 660 = 1.5), and it starts while that one still sounds.
  b.Add(0.09f, Make(Wave::Sine, 990, 0, 0.3f, 0.5f, soft));
  return Finish(b, "ShowMessage", 0.6f);
}

engine::AudioClipHandle BonusText() {
  SynthBuffer b;
  Tone t = Make(Wave::Square, 0, 0, 0.07f, 0.3f, kPluck);
  t.duty = 0.125f;
  Run(b, 0, t, {96, 100, 103, 108}, 0.04f);
  return Finish(b, "BonusText", 0.6f);
}

engine::AudioClipHandle Surprise() {
  SynthBuffer b;
  Tone oh = Make(Wave::Square, MidiToHz(79), 0, 0.18f, 0.4f, kPluck);
  oh.duty = 0.4f;
  oh.vibratoHz = 7;
  oh.vibratoCents = 30;
  b.Add(0, oh);
  // Reuses the tone for the answer, which starts as the first note ends and slides down from 74 to
  // 70.
  oh.startHz = MidiToHz(74);
  oh.endHz = MidiToHz(70);
  oh.seconds = 0.35f;
  b.Add(0.18f, oh);
  return Finish(b, "Surprise");
}

// A two-tone siren: `cycles` rounds of high then low.
engine::AudioClipHandle Siren(const char* name, float high, float low, int cycles, float volume) {
  SynthBuffer b;
  Tone t = Make(Wave::Square, high, 0, 0.2f, volume, Envelope{0.01f, 0.05f, 0.9f, 0.03f});
  t.duty = 0.45f;
  t.lowPassHz = 3500;
  float at = 0;
  // Each round lasts 0.4 s: with two cycles the high tone starts at 0 and 0.4, the low one at 0.2
  // and 0.6.
  for (int i = 0; i < cycles; ++i) {
    t.startHz = high;
    b.Add(at, t);
    t.startHz = low;
    b.Add(at + 0.2f, t);
    at += 0.4f;
  }
  // The peak follows the volume, so the near siren (0.6, peak 0.8) comes out louder than the
  // starting one (0.45, peak 0.65).
  return Finish(b, name, volume + 0.2f);
}

engine::AudioClipHandle ChaserFar() {
  SynthBuffer b;
  Tone t = Make(Wave::Square, 960, 500, 0.7f, 0.4f, Envelope{0.01f, 0.1f, 0.8f, 0.3f});
  t.duty = 0.45f;
  t.lowPassHz = 3000;
  // The filter closes while the pitch drops, which makes the siren duller as it fades.
  t.lowPassEndHz = 900;
  b.Add(0, t);
  return Finish(b, "PoFar", 0.5f);
}

engine::AudioClipHandle Horn() {
  SynthBuffer b;
  Envelope held{0.01f, 0.05f, 0.9f, 0.06f};
  Tone t = Make(Wave::Square, MidiToHz(57), 0, 0.45f, 0.35f, held);
  t.lowPassHz = 1500;
  b.Add(0, t);
  t.startHz = MidiToHz(61);
  // Both notes start at 0 and sound together as a chord, four semitones apart.
  b.Add(0, t);
  return Finish(b, "Horn", 0.7f);
}

}  // namespace

// Renders everything anew on each call, music included; use Get for the shared set.
GameSounds GameSounds::Make() {
  GameSounds s;
  s.coin = Coin();
  s.button = Button();
  s.tapPlay = TapPlay();
  s.swipeMove = Whoosh("SwipeMove", 900, 4000, 3);
  s.swipeUp = SwipeUp();
  s.swipeDown = SwipeDown();
  s.stumble = Stumble();
  s.crash = Crash();
  s.brokenGlass = BrokenGlass();
  s.rocket = Rocket();
  s.cable = Cable();
  s.trampoline = Trampoline();
  s.upSkis = UpSkis();
  s.reborn = Reborn();
  s.skisCrash = SkisCrash();
  s.powerUp = PowerUp();
  s.bonusBox = BonusBox();
  s.roadBonus = RoadBonus();
  s.openBox = OpenBox();
  s.showMessage = ShowMessage();
  s.bonusText = BonusText();
  s.surprise = Surprise();
  s.chaserStart = Siren("PoStart", 960, 770, 2, 0.45f);
  s.chaserNear = Siren("PoNear", 1040, 830, 1, 0.6f);
  s.chaserFar = ChaserFar();
  s.horn = Horn();
  s.music = MakeBackgroundMusic();
  return s;
}

const GameSounds& GameSounds::Get() {
  // Built on the first call, which therefore pays for all the rendering; later calls return the
  // same object. The language makes this initialization happen once even if several threads arrive
  // together.
  static const GameSounds sounds = Make();
  return sounds;
}

}  // namespace game::sound
