/*
 * Keeps a material's named properties in three lists, one per value type, and finds entries by a
 * linear search on the name. The setters overwrite a found entry or append a new one, then move
 * the version on. The getters change nothing and hand back a fallback for a name that was never
 * set. Public fields written directly leave the version where it is.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace engine::render {
namespace {

template <class List>
auto* FindProperty(List& list, std::string_view name) {
  for (auto& property : list)
    if (property.name == name) return &property;
  // The cast gives null the same pointer type as &property, const or not, since a deduced return
  // type must agree across all returns.
  return static_cast<decltype(&list[0])>(nullptr);
}

}  // namespace

Material::Material(std::string materialName, ShaderKind shaderKind) : name(std::move(materialName)), shader(shaderKind) {}

// The copy starts with the source's version number and points at the same textures; only the
// property lists are separate.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (copy)";
  return copy;
}

void Material::MakeTransparent(int queue) {
  blend = BlendMode::Alpha;
  renderQueue = queue;
  depthWrite = false;
  ++version_;
}

void Material::SetColor(std::string_view property, const engine::Color& color) {
  if (auto* found = FindProperty(colors_, property)) found->value = color;
  else colors_.push_back({std::string(property), color});
  ++version_;
}

engine::Color Material::GetColor(std::string_view property, const engine::Color& fallback) const {
  const auto* found = FindProperty(colors_, property);
  return found ? found->value : fallback;
}

void Material::SetFloat(std::string_view property, float value) {
  if (auto* found = FindProperty(floats_, property)) found->value = value;
  else floats_.push_back({std::string(property), value});
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  const auto* found = FindProperty(floats_, property);
  return found ? found->value : fallback;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (auto* found = FindProperty(textures_, property)) found->value = std::move(texture);
  else textures_.push_back({std::string(property), std::move(texture)});
  ++version_;
}

// The static null pointer gives a missing name something to return by reference. A reference to a
// found entry can dangle once SetTexture appends another property and the vector reallocates.
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  static const std::shared_ptr<Texture> kNone;
  const auto* found = FindProperty(textures_, property);
  return found ? found->value : kNone;
}

// A texture property set to null still counts as present.
bool Material::HasProperty(std::string_view property) const {
  return FindProperty(colors_, property) || FindProperty(floats_, property) || FindProperty(textures_, property);
}

}  // namespace engine::render
