#include "content/track/Ambience.h"

#include <memory>

#include "content/track/CityBackdrop.h"
#include "content/track/SkyClouds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldBendController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "track/ChangeHeightFog.h"
#include "track/CurvedController.h"
#include "track/RotateSkyBox.h"
#include "track/ShadowFixed.h"

namespace game {
namespace {

constexpr const char* kShadowTemplateName = "FakeShadow";

void BuildSky(engine::GameObject& worldCamera) {
  auto sky = std::make_shared<engine::render::Material>("SkyBox", engine::render::ShaderKind::Sky);
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  sky->SetColor("_TopColor", {0.27f, 0.52f, 0.88f, 1});
  // The horizon is the fog's colour, so the far track melts into the sky.
  sky->SetColor("_HorizonColor", settings.fogColor);
  sky->SetColor("_BottomColor", {0.62f, 0.68f, 0.76f, 1});
  sky->SetTexture("_MainTex", track::BuildSkyClouds());
  settings.skyMaterial = sky;
  auto* turning = worldCamera.AddComponent<RotateSkyBox>();
  turning->myMatSky = sky;
  turning->speed = 0.6f;
}

void BuildCurvedWorld(engine::Engine& engine, engine::GameObject& worldCamera) {
  engine::GameObject* object = engine.CreateObject(kCurvedWorldName, &worldCamera);
  auto* bend = object->AddComponent<engine::render::WorldBendController>();
  // Where the world starts: a gentle fall-away straight ahead.
  bend->bend = engine::render::WorldBend{0, -0.0015f, 6, 6};
  // Hides its object at once when bending is switched off in the saved settings.
  auto* driver = object->AddComponent<CurvedController>();
  // Bends are the square-law factors of the world shaders, biases the depth before bending starts.
  driver->minXBend = -0.0016f;
  driver->maxXBend = 0.0016f;
  driver->minYBend = -0.0026f;
  driver->maxYBend = -0.0006f;
  driver->minXBias = 0;
  driver->maxXBias = 14;
  driver->minYBias = 0;
  driver->maxYBias = 12;
  // Per physics step at game speed 1: a bend crosses its range in some twenty to forty seconds.
  driver->speedXBend = {-0.000003f, 0.000003f};
  driver->speedYBend = {-0.000002f, 0.000002f};
  driver->speedXBias = {-0.012f, 0.012f};
  driver->speedYBias = {-0.01f, 0.01f};
}

engine::GameObject* BuildFakeCity(engine::Engine& engine, engine::GameObject& worldCamera) {
  auto material = std::make_shared<engine::render::Material>("BGFakeCity", engine::render::ShaderKind::Unlit);
  material->MakeTransparent(engine::render::queue::kBackground);
  material->fog = false;   // it stands in the haze already, beyond the fog's end
  material->bend = false;  // it is the horizon the bent track falls towards
  material->cullBackFaces = false;
  material->SetColor({1, 1, 1, 1});
  // A scene object, not the camera's child: rising on the balloon, the city sinks below the view.
  engine::GameObject* city = engine.CreateObject(kFakeCityName);
  city->GetTransform().SetPosition(engine::Vector3(0, 0, track::kCityBackdropDistance));
  city->AddComponent<engine::render::MeshRenderer>(track::BuildCityBackdropMesh(), material);

  auto* fog = worldCamera.AddComponent<ChangeHeightFog>();
  fog->matBGFakeCity = material;
  fog->colorOrigin = material->Color();
  fog->ResetValue();
  // On only for a balloon flight.
  fog->SetEnabled(false);
  return city;
}

engine::GameObject* ShadowTemplate(engine::Engine& engine) {
  engine::GameObject& templates = engine.TemplateRoot();
  if (engine::GameObject* existing = templates.Find(kShadowTemplateName)) return existing;
  engine::GameObject* shadow = engine.CreateObject(kShadowTemplateName, &templates);
  auto* blob = shadow->AddComponent<engine::render::BlobShadow>();
  blob->width = 1.2f;
  blob->length = 1.5f;
  blob->color = engine::Color{0, 0, 0, 0.5f};
  return shadow;
}

}  // namespace

engine::GameObject* BuildAmbience(engine::Engine& engine, engine::GameObject& worldCamera) {
  BuildSky(worldCamera);
  BuildCurvedWorld(engine, worldCamera);
  return BuildFakeCity(engine, worldCamera);
}

void AddHeroShadows(engine::Engine& engine) {
  engine::GameObject* look = ShadowTemplate(engine);
  const uint32_t ground = (1u << engine.LayerIndex(kLayerTerrain)) | (1u << engine.LayerIndex(kLayerBarrier));
  for (const ObjectRef& ref : Modules::listHeroUse) {
    engine::GameObject* hero = ref.Get();
    if (!hero || hero->GetComponent<ShadowFixed>()) continue;
    engine::GameObject* point = hero->Find("PointCheckRay");
    if (!point) engine::Log::Warningf("hero %s has no ray point; it casts no shadow", hero->Name().c_str());
    auto* shadow = hero->AddComponent<ShadowFixed>();
    shadow->fakeShadow = look;
    shadow->pointRaycast = point;
    shadow->colliderAllow = ground;
  }
}

}  // namespace game
