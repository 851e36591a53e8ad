// Loading of the interface textures and the choice of the current atlases.
#include "ui/Panels.h"

#include "render/Renderer.h"

namespace quintrel {

TsPanels* Panels = nullptr;

TsPanels::TsPanels()
    : TsPanels([](std::string_view resource) { return LoadResourceTexture(resource, TPictureFormat::Png); }) {}

TsPanels::TsPanels(const LoadFn& load) {
  auto keep = [this](std::unique_ptr<TGLTexture> texture) {
    // A loader that returns nothing still leaves a record behind, so that
    // every slot can be drawn (untextured) and re-skinning keeps working.
    if (!texture) texture = std::make_unique<TGLTexture>();
    owned_.push_back(std::move(texture));
    return owned_.back().get();
  };
  PanelTexture = keep(load(kPanelTextureResource));
  for (const TPanelsPicture& picture : kPanelsPictures) {
    Textures[static_cast<std::size_t>(picture.Slot)] = keep(load(picture.Resource));
    if (picture.Slot == kPanelsFirstAtlas + 3) Textures[kPanelsCurrentAtlas] = Textures[kPanelsFirstAtlas];
    if (picture.Slot == kPanelsFirstSecondAtlas + 3)
      Textures[kPanelsCurrentSecondAtlas] = Textures[kPanelsFirstSecondAtlas];
  }
  // The frame routine draws the window frame from our pictures.
  if (Renderer) {
    Renderer->TitleTexture = Textures[kPanelsTitle];
    Renderer->FullTitleTexture = Textures[kPanelsFullTitle];
  }
}

// The records go; their OpenGL names stay with the context, which may no
// longer be current at shutdown and ends with the program anyway.
TsPanels::~TsPanels() {
  if (Renderer && Renderer->TitleTexture == Textures[kPanelsTitle]) Renderer->TitleTexture = nullptr;
  if (Renderer && Renderer->FullTitleTexture == Textures[kPanelsFullTitle]) Renderer->FullTitleTexture = nullptr;
}

bool TsPanels::SelectLanguage(int code) {
  if (code < 1 || code > 4) return false;
  Textures[kPanelsCurrentAtlas] = Textures[static_cast<std::size_t>(kPanelsFirstAtlas + code - 1)];
  Textures[kPanelsCurrentSecondAtlas] = Textures[static_cast<std::size_t>(kPanelsFirstSecondAtlas + code - 1)];
  return true;
}

}  // namespace quintrel
