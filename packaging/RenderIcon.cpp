// Draws the game's icon at the sizes a desktop asks for (16 to 512 pixels, PNG): three lanes running
// into the distance on a rounded sky-blue tile, with a gold coin over the middle lane. Drawn by
// coverage sampling, so the small sizes stay clean. Usage: plimbury-icon OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/PngWriter.h"

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba Over(Rgba under, Rgba over) {
  const float a = over.a + under.a * (1 - over.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float u, float o) { return (o * over.a + u * under.a * (1 - over.a)) / a; };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), a};
}

// The colour of the icon at (x, y) in 0..1 units, y down; transparent outside the tile.
Rgba Sample(float x, float y) {
  // A rounded square tile.
  const float radius = 0.2f, inset = 0.03f;
  const float cx = std::clamp(x, inset + radius, 1 - inset - radius), cy = std::clamp(y, inset + radius, 1 - inset - radius);
  if (std::hypot(x - cx, y - cy) > radius) return {0, 0, 0, 0};
  Rgba colour{0.16f + 0.2f * (1 - y), 0.45f + 0.3f * (1 - y), 0.95f, 1};  // sky, lighter at the top
  // The ground below the horizon.
  const float horizon = 0.42f;
  if (y > horizon) colour = {0.2f, 0.62f, 0.3f, 1};
  // The track: a trapezoid narrowing to the horizon, three lanes split by light lines.
  if (y > horizon) {
    const float t = (y - horizon) / (1 - horizon);     // 0 at the horizon, 1 at the bottom
    const float half = 0.06f + 0.42f * t;               // half the track's width at this row
    const float u = (x - 0.5f) / half;                  // -1 .. 1 across the track
    if (std::fabs(u) <= 1) {
      colour = {0.36f, 0.33f, 0.38f, 1};
      const float line = 0.045f + 0.02f * (1 - t);
      for (float edge : {-1.0f / 3, 1.0f / 3})
        if (std::fabs(u - edge) < line) colour = {0.92f, 0.9f, 0.82f, 1};
      if (std::fabs(u) > 1 - line) colour = {0.92f, 0.9f, 0.82f, 1};
    }
  }
  // The coin over the middle lane, with a darker rim and a shine.
  const float coinX = 0.5f, coinY = 0.36f, coinR = 0.17f;
  const float d = std::hypot(x - coinX, y - coinY);
  if (d < coinR) {
    Rgba coin = d > coinR * 0.78f ? Rgba{0.85f, 0.55f, 0.05f, 1} : Rgba{1, 0.8f, 0.15f, 1};
    if (std::hypot(x - (coinX - 0.05f), y - (coinY - 0.05f)) < coinR * 0.25f) coin = {1, 0.95f, 0.7f, 1};
    colour = Over(colour, coin);
  }
  return colour;
}

bool Render(const std::filesystem::path& path, int size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  constexpr int kSamples = 4;  // per side, per pixel
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgba s = Sample((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size),
                                (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size));
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4;
      const float n = kSamples * kSamples;
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::nearbyint(v * 255), 0.0f, 255.0f)); };
      pixels[at + 0] = byte(a > 0 ? r / a : 0);
      pixels[at + 1] = byte(a > 0 ? g / a : 0);
      pixels[at + 2] = byte(a > 0 ? b / a : 0);
      pixels[at + 3] = byte(a / n);
    }
  }
  return engine::render::WritePngPixels(path, pixels.data(), size, size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plimbury-icon OUTPUT_FOLDER\n");
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!Render(folder / "plimbury.png", size)) {
      std::fprintf(stderr, "plimbury-icon: cannot write %s\n", (folder / "plimbury.png").c_str());
      return 1;
    }
  }
  return 0;
}
