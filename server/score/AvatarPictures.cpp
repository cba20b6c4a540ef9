/*
 * Draws the built-in avatars as PNG data held in memory. Each face is a sequence of shapes, given
 * as point tests, that a canvas samples and blends in call order, so later shapes cover earlier
 * ones. The finished canvas is converted to bytes and encoded, and the results are kept for the
 * life of the program. Coordinates are pixels with y growing downwards, and they do not scale with
 * the picture side.
 */
#include "score/AvatarPictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "score/PictureCodec.h"

namespace plimbury_score {

namespace {

struct Rgb {
  float r, g, b;
};

constexpr Rgb kInk{0.16f, 0.15f, 0.20f};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kBlush{1.0f, 0.55f, 0.60f};
constexpr Rgb kTongue{0.93f, 0.36f, 0.45f};
constexpr float kCentre = 64.0f;
// Around centre 64 this spans 2 to 126, which leaves a two-pixel transparent margin in a 128-pixel
// picture.
constexpr float kDiscRadius = 62.0f;

// A picture drawn by shapes, each a test of a point; 4 x 4 samples a pixel smooth the edges.
class Canvas {
 public:
  using Inside = std::function<bool(float x, float y)>;

  // Four floats a pixel, all zero, make the canvas start as transparent black.
  Canvas() : pixels_(static_cast<size_t>(kPictureSide) * kPictureSide * 4, 0.0f) {}

  // Paints where inside holds, only within the disc, so the outline stays round.
  void Fill(const Inside& inside, Rgb colour) {
    for (int y = 0; y < kPictureSide; ++y) {
      for (int x = 0; x < kPictureSide; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            // The samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, evenly spread around its
            // middle.
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
            if (InDisc(px, py) && inside(px, py)) ++hits;
          }
        }
        if (hits == 0) continue;
        // The share of samples hit acts as the paint's opacity: 8 hits of 16 give 0.5, an even mix
        // of old and new colour.
        const float cover = static_cast<float>(hits) / 16.0f;
        float* pixel = &pixels_[(static_cast<size_t>(y) * kPictureSide + static_cast<size_t>(x)) * 4];
        pixel[0] = pixel[0] * (1 - cover) + colour.r * cover;
        pixel[1] = pixel[1] * (1 - cover) + colour.g * cover;
        pixel[2] = pixel[2] * (1 - cover) + colour.b * cover;
        // Alpha moves towards 1 and never past it: two fills covering half a pixel give 0.5, then
        // 0.75.
        pixel[3] = pixel[3] * (1 - cover) + cover;
      }
    }
  }

  std::string Png() const {
    std::vector<uint8_t> bytes(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
      const float alpha = pixels_[i + 3];
      // Colours were blended over transparent black: undo that so the edge keeps its colour.
      for (size_t c = 0; c < 3; ++c) {
        // A rim pixel covered a quarter by full red holds red 0.25 and alpha 0.25; dividing gives
        // back 1.0, stored as 255 with alpha 64. Untouched pixels have alpha 0 and skip the
        // division.
        const float value = alpha > 0 ? pixels_[i + c] / alpha : 0.0f;
        bytes[i + c] = static_cast<uint8_t>(std::lround(std::fmin(1.0f, value) * 255.0f));
      }
      bytes[i + 3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
    return EncodePng(bytes.data(), kPictureSide, kPictureSide);
  }

 private:
  static bool InDisc(float x, float y) {
    return (x - kCentre) * (x - kCentre) + (y - kCentre) * (y - kCentre) <= kDiscRadius * kDiscRadius;
  }
  std::vector<float> pixels_;
};

Canvas::Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Canvas::Inside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; };
}

Canvas::Inside Box(float left, float top, float right, float bottom) {
  return [=](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; };
}

// A stroke of width w along the circle of radius r, on its lower half (a smile) or upper (an arch).
Canvas::Inside Arc(float cx, float cy, float r, float w, bool lower) {
  return [=](float x, float y) {
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    // The quarter-radius limit trims the ends of the stroke. The smiley's mouth, with cy 62, r 26
    // and w 6, covers distances 23 to 29 from its centre, and only from y 68.5 down.
    return std::fabs(d - r) <= w / 2 && (lower ? y >= cy + r * 0.25f : y <= cy - r * 0.25f);
  };
}

Canvas::Inside HalfDisc(float cx, float cy, float r) {
  // The flat edge is on top at cy and the round part hangs below it, as an open mouth or a tongue
  // needs.
  return [=](float x, float y) { return y >= cy && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Canvas::Inside Triangle(float ax, float ay, float bx, float by, float qx, float qy) {
  return [=](float x, float y) {
    // The sign tells which side of an edge the point is on. Inside, all three signs agree;
    // accepting both signs lets the corners be given in either turning order, which the mirrored
    // cat ears rely on.
    const auto side = [&](float x1, float y1, float x2, float y2) { return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1); };
    const float s1 = side(ax, ay, bx, by), s2 = side(bx, by, qx, qy), s3 = side(qx, qy, ax, ay);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  };
}

Rgb Shade(Rgb colour, float by) { return {colour.r * by, colour.g * by, colour.b * by}; }

void Background(Canvas& canvas, Rgb colour) {
  // This covers the whole disc, so it has to be the first paint of a face. The lighter tint is
  // capped at 1 because a channel of 0.98 times 1.12 would exceed it.
  canvas.Fill([](float, float) { return true; }, colour);
  // A lighter upper half-moon gives the disc a little depth.
  canvas.Fill(Ellipse(64, 44, 52, 36), {std::fmin(1.0f, colour.r * 1.12f), std::fmin(1.0f, colour.g * 1.12f),
                                        std::fmin(1.0f, colour.b * 1.12f)});
}

void DotEyes(Canvas& canvas, float y, float r) {
  canvas.Fill(Circle(46, y, r), kInk);
  canvas.Fill(Circle(82, y, r), kInk);
  // The glint goes on after the ink, up and to the right. For r 7 it is shifted by 2.45 and has
  // radius 2.1, so it stays within the eye.
  canvas.Fill(Circle(46 + r * 0.35f, y - r * 0.35f, r * 0.3f), kWhite);
  canvas.Fill(Circle(82 + r * 0.35f, y - r * 0.35f, r * 0.3f), kWhite);
}

void Cheeks(Canvas& canvas) {
  canvas.Fill(Ellipse(34, 74, 8, 5), kBlush);
  canvas.Fill(Ellipse(94, 74, 8, 5), kBlush);
}

// Within a case the order of the fills matters, since each one paints over what is already there.
std::string Draw(int avatar) {
  Canvas canvas;
  switch (avatar) {
    case 1: {  // a round smiley
      Background(canvas, {0.98f, 0.62f, 0.20f});
      DotEyes(canvas, 54, 7);
      canvas.Fill(Arc(64, 62, 26, 6, true), kInk);
      break;
    }
    case 2: {  // laughing, eyes shut with joy
      Background(canvas, {0.16f, 0.70f, 0.67f});
      canvas.Fill(Arc(46, 60, 9, 5, false), kInk);
      canvas.Fill(Arc(82, 60, 9, 5, false), kInk);
      canvas.Fill(HalfDisc(64, 72, 22), kInk);
      // The tongue lies wholly inside the mouth, so it must be painted after it.
      canvas.Fill(Ellipse(64, 88, 12, 5), kTongue);
      Cheeks(canvas);
      break;
    }
    case 3: {  // wide-eyed and surprised
      Background(canvas, {0.55f, 0.40f, 0.85f});
      canvas.Fill(Circle(46, 54, 13), kWhite);
      canvas.Fill(Circle(82, 54, 13), kWhite);
      canvas.Fill(Circle(48, 56, 6), kInk);
      canvas.Fill(Circle(84, 56, 6), kInk);
      canvas.Fill(Ellipse(64, 88, 8, 10), kInk);
      break;
    }
    case 4: {  // a cat with pointed ears and whiskers
      const Rgb green{0.36f, 0.75f, 0.35f};
      Background(canvas, green);
      // The ear's outer corner is about 74 from the centre, so the disc's edge cuts it off.
      canvas.Fill(Triangle(16, 8, 44, 26, 20, 44), Shade(green, 0.75f));
      canvas.Fill(Triangle(112, 8, 84, 26, 108, 44), Shade(green, 0.75f));
      DotEyes(canvas, 56, 6);
      canvas.Fill(Triangle(58, 70, 70, 70, 64, 77), kTongue);
      canvas.Fill(Arc(57, 76, 7, 3.5f, true), kInk);
      canvas.Fill(Arc(71, 76, 7, 3.5f, true), kInk);
      for (const float dy : {-4.0f, 4.0f}) {
        // With dy -4 the whisker runs from y 70 at x 40 to about 78.3 at x 14; dy 4 mirrors it
        // about y 74, so the pair cross. The next line mirrors both to the right cheek.
        canvas.Fill([dy](float x, float y) { return x > 14 && x < 40 && std::fabs(y - (74 + dy + (x - 40) * dy * 0.08f)) < 1.4f; }, kInk);
        canvas.Fill([dy](float x, float y) { return x > 88 && x < 114 && std::fabs(y - (74 + dy - (x - 88) * dy * 0.08f)) < 1.4f; }, kInk);
      }
      break;
    }
    case 5: {  // cool, in dark glasses
      Background(canvas, {0.90f, 0.30f, 0.30f});
      canvas.Fill(Box(28, 48, 100, 53), kInk);
      canvas.Fill(Ellipse(46, 56, 16, 11), kInk);
      canvas.Fill(Ellipse(82, 56, 16, 11), kInk);
      canvas.Fill(Ellipse(40, 52, 5, 3), {0.45f, 0.45f, 0.55f});
      canvas.Fill(Ellipse(76, 52, 5, 3), {0.45f, 0.45f, 0.55f});
      // Centred at x 70 instead of 64, which pushes the smile to one side.
      canvas.Fill(Arc(70, 66, 20, 5, true), kInk);
      break;
    }
    case 6: {  // a friendly robot
      const Rgb blue{0.25f, 0.52f, 0.92f};
      Background(canvas, blue);
      canvas.Fill(Box(62, 8, 66, 24), kInk);
      canvas.Fill(Circle(64, 9, 6), {1.0f, 0.85f, 0.25f});
      canvas.Fill(Box(30, 40, 56, 64), kWhite);
      canvas.Fill(Box(72, 40, 98, 64), kWhite);
      canvas.Fill(Box(38, 47, 48, 57), kInk);
      canvas.Fill(Box(80, 47, 90, 57), kInk);
      canvas.Fill(Box(40, 80, 88, 94), kInk);
      // Bars at x 48, 56, 64, 72 and 80, in the disc's own blue, split the mouth into six teeth.
      for (float x = 48; x < 88; x += 8) canvas.Fill(Box(x, 80, x + 1.5f, 94), blue);
      break;
    }
    case 7: {  // sleepy, tongue out
      Background(canvas, {0.98f, 0.80f, 0.22f});
      canvas.Fill(Arc(46, 48, 10, 4.5f, true), kInk);
      canvas.Fill(Arc(82, 48, 10, 4.5f, true), kInk);
      canvas.Fill(Arc(64, 60, 24, 5, true), kInk);
      // Its flat top at y 82 starts on the mouth's stroke, so painting it last makes the tongue
      // hang from the lip.
      canvas.Fill(HalfDisc(72, 82, 9), kTongue);
      Cheeks(canvas);
      break;
    }
    case 8: {  // a bear with round ears and a snout
      const Rgb pink{0.95f, 0.50f, 0.70f};
      Background(canvas, pink);
      canvas.Fill(Circle(26, 26, 16), Shade(pink, 0.78f));
      canvas.Fill(Circle(102, 26, 16), Shade(pink, 0.78f));
      canvas.Fill(Circle(26, 26, 8), {1.0f, 0.78f, 0.85f});
      canvas.Fill(Circle(102, 26, 8), {1.0f, 0.78f, 0.85f});
      DotEyes(canvas, 54, 6);
      canvas.Fill(Ellipse(64, 80, 22, 16), {1.0f, 0.88f, 0.90f});
      canvas.Fill(Ellipse(64, 73, 8, 5), kInk);
      canvas.Fill(Arc(64, 78, 9, 3.5f, true), kInk);
      break;
    }
    // Raising kBuiltInAvatars without adding a case here would give the new number an empty
    // picture.
    default:
      return {};
  }
  return canvas.Png();
}

}  // namespace

const std::string& BuiltInAvatar(int avatar) {
  // Drawn once, on first use, then read by every thread.
  static const std::array<std::string, kBuiltInAvatars + 1> pictures = [] {
    std::array<std::string, kBuiltInAvatars + 1> drawn;
    for (int i = 1; i <= kBuiltInAvatars; ++i) drawn[static_cast<size_t>(i)] = Draw(i);
    return drawn;
  }();
  // Numbers out of range share the empty slot 0, so the returned reference is valid for any
  // argument.
  return avatar >= 1 && avatar <= kBuiltInAvatars ? pictures[static_cast<size_t>(avatar)] : pictures[0];
}

// The same id gives the same face each time: 7 gives 8, 8 gives 1 and 17 gives 2. Changing the
// number of avatars would shift these defaults.
int DefaultAvatarFor(uint64_t userId) { return static_cast<int>(userId % kBuiltInAvatars) + 1; }

}  // namespace plimbury_score
