// TsPanels: the interface textures (one instance, `Panels`): the panel plate
// and the atlases from which buttons, check boxes, sliders and the window
// frame take their pictures, one interface atlas and one second atlas per
// language, of which slots 1 and 11 hold the current ones.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "render/Texture.h"

namespace quintrel {

// Slots of TsPanels::Textures.
inline constexpr int kPanelsTitle = 0;                // "TITLE": frame of the framed layout
inline constexpr int kPanelsCurrentAtlas = 1;         // a copy of one of slots 3 .. 6
inline constexpr int kPanelsFullTitle = 2;            // "FULLTITLE": full-window frame pieces
inline constexpr int kPanelsFirstAtlas = 3;           // 3 .. 6: "TEXTURESPL", "...EN", "...DE", "...FR"
inline constexpr int kPanelsFirstSecondAtlas = 7;     // 7 .. 10: "TEXTURES2PL" .. "TEXTURES2FR"
inline constexpr int kPanelsCurrentSecondAtlas = 11;  // a copy of one of slots 7 .. 10
inline constexpr int kPanelsIcons = 12;               // "TEXTURESNEWICONS": language-neutral icons
inline constexpr int kPanelsTextureCount = 13;

// The picture each loaded slot comes from, in loading order after "PNLA"
// (slots 1 and 11 are copies and load nothing).
struct TPanelsPicture {
  int Slot;
  std::string_view Resource;
};
inline constexpr TPanelsPicture kPanelsPictures[] = {
    {kPanelsTitle, "TITLE"},
    {kPanelsFullTitle, "FULLTITLE"},
    {3, "TEXTURESPL"},
    {4, "TEXTURESEN"},
    {5, "TEXTURESDE"},
    {6, "TEXTURESFR"},
    {7, "TEXTURES2PL"},
    {8, "TEXTURES2EN"},
    {9, "TEXTURES2DE"},
    {10, "TEXTURES2FR"},
    {kPanelsIcons, "TEXTURESNEWICONS"},
};
inline constexpr std::string_view kPanelTextureResource = "PNLA";

class TsPanels {
 public:
  using LoadFn = std::function<std::unique_ptr<TGLTexture>(std::string_view resource)>;

  // Loads "PNLA" and the pictures of kPanelsPictures as PNG textures, in
  // that order; slot 1 becomes slot 3 after "TEXTURESFR" and slot 11 slot 7
  // after "TEXTURES2FR" (Polish). A picture that fails is reported by the
  // loader and draws untextured. When the renderer exists, its window frame
  // pictures become slots 0 and 2 (until these panels are destroyed).
  // Needs the bound OpenGL context.
  TsPanels();
  // The same with another loader (tests count the loads without a context).
  explicit TsPanels(const LoadFn& load);
  ~TsPanels();
  TsPanels(const TsPanels&) = delete;
  TsPanels& operator=(const TsPanels&) = delete;

  TGLTexture* PanelTexture = nullptr;  // "PNLA", the nine-slice plate (256 x 256)
  std::array<TGLTexture*, kPanelsTextureCount> Textures{};

  // Makes slot 1 the interface atlas and slot 11 the second atlas of
  // language `code` (1 Polish, 2 English, 3 German, 4 French). False, with
  // nothing changed, for any other code.
  bool SelectLanguage(int code);

 private:
  // Everything loaded, each record once (slots 1 and 11 alias others).
  std::vector<std::unique_ptr<TGLTexture>> owned_;
};

// The one instance; null before start-up creates it and after shutdown.
extern TsPanels* Panels;

}  // namespace quintrel
