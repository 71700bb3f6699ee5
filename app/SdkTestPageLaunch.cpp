/*
 * Registers the test page's flag and, when main asks for it, builds the page's scene from its JSON
 * file into the engine's world. Build returns false before it has touched the world if the scene
 * can not be used.
 */
#include "app/SdkTestPageLaunch.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/ImmediateGUISystem.h"
#include "services/sdk/SDKSceneSetup.h"
#include "shell/entry/GameFrameworkSetup.h"

namespace Corvel {

using Platform::Log;

void SdkTestPageLaunch::AddTo(CLI::App& cli) {
  cli.add_flag("--sdk-test-page", requested_, "Start the publisher SDK's test page instead of the game");
}

bool SdkTestPageLaunch::Build(Platform::Engine& engine, Platform::RenderSystem* renderSystem) const {
  // Package roots hold paths without the leading "Assets/", so the lookup is for
  // "GameMain/Scenes/SdkTestPage/SdkTestPage.scene".
  std::string relative = std::string(SceneAsset).substr(std::string("Assets/").size());
  std::string text;
  for (const auto& root : GameFrameworkSetup::DefaultPackageRoots()) {
    std::ifstream in(std::filesystem::path(root) / relative, std::ios::binary);
    if (!in) continue;
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    // The first root whose file opens decides; later roots are not tried even if its text turns
    // out to be unusable.
    break;
  }
  // Parsing with exceptions off gives a discarded value for bad text. An empty text does the same,
  // so a file found in no root ends in the error below.
  Platform::Json scene = Platform::Json::parse(text, nullptr, false);
  if (scene.is_discarded() || !scene.contains("roots") || !scene["roots"].is_array()) {
    Log::Error("The SDK test page scene '{0}' can not be read.", SceneAsset);
    return false;
  }
  // The SDK's own object first, as in the game's first scene; then the page from its scene.
  SDKSceneSetup::Build(engine.world(), GameFrameworkSetup::DefaultPackageRoots());
  for (const auto& node : scene["roots"]) Platform::ObjectTemplate(SceneAsset, node).Instantiate(engine.world());
  if (renderSystem) {
    renderSystem->SetFallbackBackground(Platform::Color(0.08f, 0.09f, 0.12f));
    Platform::ImmediateGUISystem::Instance().Attach(renderSystem);
  }
  Log::Info("SDK test page started.");
  return true;
}

}  // namespace Corvel
