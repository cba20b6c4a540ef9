#pragma once
// How a mesh is drawn: a shader, blending and depth settings, a draw queue, and named properties
// ("_Color", "_Rotation", "_MainTex", …). Materials are shared assets: every renderer that holds the
// same material sees a change at once. A renderer that needs its own copy clones it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine::render {

class Texture;

enum class ShaderKind : uint8_t {
  Lit,    // vertex colour × "_Color" × "_MainTex", one directional light and ambient
  Unlit,  // vertex colour × "_Color" × "_MainTex"
  Sky,    // the sky: vertical gradient ("_TopColor", "_HorizonColor", "_BottomColor") and an optional
          // panorama "_MainTex" (tinted by "_Color"), turned by "_Rotation" degrees about the vertical
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

// Draw queues: lower first. Transparent queues and above are drawn back to front.
namespace queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace queue

class Material {
 public:
  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);
  // A copy is a separate material with the same settings and properties.
  std::shared_ptr<Material> Clone() const;

  std::string name;
  ShaderKind shader;
  BlendMode blend = BlendMode::Opaque;
  int renderQueue = queue::kGeometry;
  bool depthWrite = true;
  bool depthTest = true;
  bool cullBackFaces = true;
  bool fog = true;   // linear fog of the render settings
  bool bend = true;  // the world bend of the render settings

  // Makes this an alpha-blended material in the transparent queue (no depth writes).
  void MakeTransparent(int queue = queue::kTransparent);

  void SetColor(std::string_view property, const engine::Color& color);
  // The fallback when the property was never set ("_Color" falls back to white).
  engine::Color GetColor(std::string_view property, const engine::Color& fallback = {}) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  // Shorthands for the properties every shader reads.
  engine::Color Color() const { return GetColor("_Color"); }
  void SetColor(const engine::Color& color) { SetColor("_Color", color); }
  const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }

  // Moves on with every property change.
  uint64_t Version() const { return version_; }

 private:
  struct ColorProperty {
    std::string name;
    engine::Color value;
  };
  struct FloatProperty {
    std::string name;
    float value;
  };
  struct TextureProperty {
    std::string name;
    std::shared_ptr<Texture> value;
  };

  std::vector<ColorProperty> colors_;
  std::vector<FloatProperty> floats_;
  std::vector<TextureProperty> textures_;
  uint64_t version_ = 1;
};

}  // namespace engine::render
