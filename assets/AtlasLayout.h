// Where every part of the program's multi-part pictures lies: the rectangles
// the widgets read from the interface atlases, the window-frame pieces, flags,
// samples and footer rows. The asset generator draws from these tables, the
// asset tests check them, and the toolkit can read the same numbers.
#pragma once

#include <span>
#include <string_view>

namespace quintrel::assets {

// Pixels of a picture, origin top-left, rows counted downwards.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr int Right() const { return x + w; }
  constexpr int Bottom() const { return y + h; }
};

// How a rectangle's pixels relate to the four language copies of its atlas.
enum class Sharing {
  PerLanguage,  // carries words: drawn once per language
  Shared,       // identical bytes in every copy (sprites and toolkit pictures
                // keep the Polish copy, so a difference would show as a bug)
  Alias,        // read by a widget only before the first language switch; the
                // pixels belong to the rectangle drawn over the same place
};

struct AtlasPart {
  std::string_view name;  // the widget (or purpose) that reads the rectangle
  Rect rect;
  Sharing sharing;
  // The Polish text on the face, which is also its translation key; empty
  // for wordless faces and for faces that carry several texts (help cards).
  std::string_view key;
};

struct PictureLayout {
  std::string_view family;  // resource name, or its stem for per-language copies
  int width, height;        // of the picture file (colour and mask for opacity halves)
  std::span<const AtlasPart> parts;
};

// --- Interface atlas 1: "TEXTURESPL", "TEXTURESEN", "TEXTURESDE", "TEXTURESFR".
inline constexpr AtlasPart kMainAtlasParts[] = {
    // Main menu
    {"Type", {0, 0, 135, 81}, Sharing::PerLanguage, "Typ konstrukcji"},
    {"Dimensions", {0, 82, 135, 81}, Sharing::PerLanguage, "Wymiary"},
    {"Roof", {0, 164, 135, 81}, Sharing::PerLanguage, "Dach"},
    {"Colors", {0, 246, 135, 81}, Sharing::PerLanguage, "Kolor/kolorystyka"},
    {"Addons", {0, 328, 135, 33}, Sharing::PerLanguage, "Dodatki"},
    {"Quote", {0, 362, 135, 33}, Sharing::PerLanguage, "Zapytaj o cenę"},
    {"AddPhoto", {136, 378, 132, 33}, Sharing::PerLanguage, "WPASUJ ZDJĘCIE"},
    {"Options", {136, 344, 85, 33}, Sharing::PerLanguage, "Opcje"},
    {"Measure", {272, 68, 66, 33}, Sharing::Shared, ""},
    {"Undo", {744, 394, 58, 33}, Sharing::PerLanguage, "Cofnij"},
    {"Redo", {804, 394, 58, 33}, Sharing::PerLanguage, "Ponów"},
    // Photo-matching menu
    {"Translate", {640, 0, 135, 81}, Sharing::PerLanguage, "Przesuwanie"},
    {"Rotate", {640, 82, 135, 81}, Sharing::PerLanguage, "Obrót"},
    {"Scale", {640, 164, 135, 81}, Sharing::PerLanguage, "Skala"},
    {"Accept", {640, 246, 135, 81}, Sharing::PerLanguage, "Akceptuj"},
    {"Cancel", {640, 327, 135, 33}, Sharing::PerLanguage, "Powrót(anuluj)"},
    {"CancelTall", {136, 0, 135, 81}, Sharing::PerLanguage, "Powrót(anuluj)"},
    {"Remove", {136, 413, 85, 33}, Sharing::PerLanguage, "Usuń"},
    // Dimensions and colouring menus
    {"MainDim", {136, 102, 135, 81}, Sharing::PerLanguage, "Wymiary"},
    {"BeamsDim", {136, 184, 135, 81}, Sharing::PerLanguage, "Położenie słupków"},
    {"RoofTop", {272, 280, 135, 81}, Sharing::PerLanguage, "Pokrycie dachu"},
    {"Beams", {272, 116, 135, 81}, Sharing::PerLanguage, "Konstrukcja"},
    {"Guttering", {272, 198, 135, 81}, Sharing::PerLanguage, "Orynnowanie"},
    {"Flashing", {272, 362, 135, 81}, Sharing::PerLanguage, "Obróbka blacharska"},
    {"SidesBeforeLanguage", {140, 82, 135, 81}, Sharing::Alias, ""},
    // Options menu: never re-skinned, so wordless
    {"Background", {408, 114, 56, 56}, Sharing::Shared, ""},
    {"Time", {408, 170, 56, 56}, Sharing::Shared, ""},
    // Start and quote panels
    {"StartCancel", {135, 276, 133, 33}, Sharing::PerLanguage, "Zamknij"},
    {"StartAccept", {135, 310, 133, 33}, Sharing::PerLanguage, "Akceptuj"},
    {"Send", {270, 444, 67, 67}, Sharing::PerLanguage, "Wyślij"},
    // Toolkit pictures
    {"CheckBox", {348, 78, 30, 30}, Sharing::Shared, ""},
    {"CheckBoxChecked", {382, 78, 30, 30}, Sharing::Shared, ""},
    {"RadioButton", {347, 41, 25, 25}, Sharing::Shared, ""},
    {"RadioButtonChecked", {375, 41, 25, 25}, Sharing::Shared, ""},
    {"SelectionBackground", {0, 400, 32, 32}, Sharing::Shared, ""},
    {"EditMarker", {417, 78, 32, 32}, Sharing::Shared, ""},
    {"SliderKnob", {413, 381, 17, 15}, Sharing::Shared, ""},
    // Overlays of the design view
    {"HelpCardFolded", {784, 129, 238, 126}, Sharing::PerLanguage, ""},
    {"HelpCardMouse", {786, 260, 238, 126}, Sharing::PerLanguage, ""},
    {"HelpCardKeys", {787, 2, 237, 126}, Sharing::PerLanguage, ""},
    {"PhotoHint", {0, 446, 270, 60}, Sharing::PerLanguage, "Wpasowanie geometrii 3D w płaszczyznę zdjęcia"},
    {"PhotoLabel", {34, 400, 76, 22}, Sharing::Shared, ""},
    {"MinimiseHover", {674, 366, 31, 24}, Sharing::Shared, ""},
    {"CloseHover", {706, 366, 31, 24}, Sharing::Shared, ""},
    {"FullScreenHover", {701, 392, 39, 37}, Sharing::Shared, ""},
    {"ClientLogoHover", {672, 436, 347, 57}, Sharing::Shared, ""},
    // Colour page sprites (they keep the Polish copy for ever)
    {"ColorFrame", {463, 5, 169, 488}, Sharing::Shared, ""},
    {"ColorSample", {278, 0, 63, 63}, Sharing::Shared, ""},
    {"ColorSwatch", {350, 0, 35, 35}, Sharing::Shared, ""},
    {"ColorPicker", {388, 3, 28, 35}, Sharing::Shared, ""},
};

// The colour-page frame is read turned: it is 488 x 169 on screen, and screen
// pixel (i, j) comes from atlas pixel (x + j, y + 487 - i) of its rectangle.
inline constexpr int kColorFrameScreenWidth = 488;
inline constexpr int kColorFrameScreenHeight = 169;

// Help cards: where the design tool's hit areas fall inside each picture.
struct HelpCardAreas {
  Rect tab1, tab2, close;
};
inline constexpr HelpCardAreas kHelpCardFoldedAreas{{156, 102, 40, 21}, {196, 102, 40, 21}, {}};
inline constexpr HelpCardAreas kHelpCardMouseAreas{{156, 97, 41, 26}, {195, 97, 41, 26}, {211, 74, 25, 21}};
inline constexpr HelpCardAreas kHelpCardKeysAreas{{155, 97, 41, 26}, {194, 97, 41, 26}, {210, 74, 25, 21}};

// --- Second atlas: "TEXTURES2PL", "TEXTURES2EN", "TEXTURES2DE", "TEXTURES2FR".
inline constexpr AtlasPart kSecondAtlasParts[] = {
    {"RearBeamsDim", {0, 246, 135, 81}, Sharing::PerLanguage, "Słupki od strony ściany"},
    {"Sides", {140, 82, 135, 81}, Sharing::PerLanguage, "Zabudowa"},
    {"BlindsBarBgnd", {62, 417, 123, 47}, Sharing::Shared, ""},
    {"BlindsBar", {187, 415, 10, 35}, Sharing::Shared, ""},
};
// The blinds scale: step b (0 to 11) covers columns 10 b to 10 b + 9 of the
// scale, and the bar is drawn over columns 10 b + 1 to 10 b + 10, 2 rows higher.
inline constexpr int kBlindsSteps = 12;
inline constexpr int kBlindsStepWidth = 10;

// --- Add-on icons: "TEXTURESNEWICONS", the same in every language.
inline constexpr AtlasPart kIconAtlasParts[] = {
    {"AddonsCommon", {0, 0, 70, 70}, Sharing::Shared, ""},
    {"AddonsRailings", {0, 70, 70, 70}, Sharing::Shared, ""},
    {"AddonsSides", {0, 140, 70, 70}, Sharing::Shared, ""},
    {"AddonsBlinds", {140, 0, 70, 70}, Sharing::Shared, ""},
    {"AddonsSidesParts", {70, 0, 70, 70}, Sharing::Shared, ""},
    {"AddonsTopBeam", {70, 70, 70, 70}, Sharing::Shared, ""},
    {"AddonsPillar", {70, 140, 70, 70}, Sharing::Shared, ""},
    {"AddonsTriangles", {140, 70, 70, 70}, Sharing::Shared, ""},
};

// --- "TITLE": the frame of the 850 x 500 window, stretched from 1024 x 512.
inline constexpr Rect kTitleWindow{0, 0, 850, 500};
inline constexpr AtlasPart kTitleParts[] = {
    {"Frame", {0, 0, 1024, 512}, Sharing::Shared, ""},
};

// --- "FULLTITLE": pieces of the full-window frame. The filler starts four
// columns inside the left head, and the bottom pieces start on the head's last
// row, so that row and those columns suit both readings.
inline constexpr AtlasPart kFullTitleParts[] = {
    {"HeaderLeft", {0, 0, 837, 68}, Sharing::Shared, ""},
    {"HeaderFiller", {833, 0, 60, 68}, Sharing::Shared, ""},
    {"HeaderRight", {899, 0, 125, 68}, Sharing::Shared, ""},
    {"BottomLeft", {0, 67, 544, 19}, Sharing::Shared, ""},
    {"BottomFiller", {554, 67, 60, 19}, Sharing::Shared, ""},
};
// Where the pieces land on screen (W and H are the drawing surface's size).
inline constexpr Rect kFullHeaderLeftOnScreen{0, 0, 695, 66};
inline constexpr int kFullHeaderFillerScreenWidth = 52;
inline constexpr int kFullHeaderRightScreenWidth = 104;  // at x = W - 104
inline constexpr Rect kFullBottomLeftOnScreen{0, -19, 451, 18};  // y from H
inline constexpr int kFullBottomFillerScreenWidth = 52;

// Window controls and the client logo, in screen pixels. x is measured from
// the right edge (W + x) for the controls and from the left for the logo; the
// frame pictures show them at these places and the hover sprites of atlas 1
// are drawn over them.
inline constexpr Rect kMinimiseOnScreen{-100, 0, 31, 24};
inline constexpr Rect kCloseOnScreen{-68, 0, 31, 24};
inline constexpr Rect kFullScreenOnScreen{-72, 27, 39, 37};
inline constexpr Rect kClientLogoOnScreen{15, 12, 347, 57};

// --- "PNLA": the nine-slice panel plate (colour half 256 x 256 over its mask).
inline constexpr int kPanelSize = 256;
inline constexpr int kPanelCorner = 24;

// --- "LANGBUTTONS": flags (other language / current language) and the info icon.
inline constexpr AtlasPart kLanguageButtonParts[] = {
    {"FlagPL", {0, 0, 53, 23}, Sharing::Shared, ""},
    {"FlagPLCurrent", {53, 0, 53, 23}, Sharing::Shared, ""},
    {"FlagDE", {0, 23, 53, 23}, Sharing::Shared, ""},
    {"FlagDECurrent", {53, 23, 53, 23}, Sharing::Shared, ""},
    {"FlagEN", {0, 46, 53, 23}, Sharing::Shared, ""},
    {"FlagENCurrent", {53, 46, 53, 23}, Sharing::Shared, ""},
    {"FlagFR", {0, 69, 53, 23}, Sharing::Shared, ""},
    {"FlagFRCurrent", {53, 69, 53, 23}, Sharing::Shared, ""},
    {"Info", {1, 94, 56, 18}, Sharing::Shared, ""},
    {"InfoHover", {59, 94, 57, 19}, Sharing::Shared, ""},
};

// --- "COLORS": textured roof-tint samples, drawn untinted and scaled. The
// multiwall bronze and the clear solid sheet share columns 370-371 on rows
// 152-193; both keep those columns transparent.
inline constexpr AtlasPart kRoofSampleParts[] = {
    {"SolidOpal", {370, 65, 142, 62}, Sharing::Shared, "Opal-biały"},
    {"SolidClear", {370, 132, 142, 62}, Sharing::Shared, "Brak/bezbarwny"},
    {"SolidAmber", {370, 0, 142, 62}, Sharing::Shared, "Bursztynowy"},
    {"SolidSmoked", {220, 0, 142, 62}, Sharing::Shared, "Dymiony"},
    {"MultiwallOpal", {0, 152, 124, 77}, Sharing::Shared, "Opal-biały"},
    {"MultiwallClear", {124, 152, 124, 77}, Sharing::Shared, "Brak/bezbarwny"},
    {"MultiwallBronze", {248, 152, 124, 77}, Sharing::Shared, "Dymny brąz"},
};

// --- "RAILINGS": three designs, the chosen one read from row 35, the others
// from row 140, each drawn at 0.65 of its size.
inline constexpr AtlasPart kRailingParts[] = {
    {"W1", {19, 35, 228, 94}, Sharing::Shared, ""},
    {"W1Dimmed", {19, 140, 228, 94}, Sharing::Shared, ""},
    {"W2", {265, 35, 228, 94}, Sharing::Shared, ""},
    {"W2Dimmed", {265, 140, 228, 94}, Sharing::Shared, ""},
    {"W3", {511, 35, 228, 94}, Sharing::Shared, ""},
    {"W3Dimmed", {511, 140, 228, 94}, Sharing::Shared, ""},
};

// --- "SKYCAPTIONS": the footer credit, one 512 x 20 row per language, normal
// and hovered. Rows 60 and 100 belong to two rows each and stay empty; only
// the top 15 rows of a row are on screen, and the credit keeps to the left
// kFooterTextWidth pixels (the information icon covers the rest in the window).
inline constexpr AtlasPart kFooterParts[] = {
    {"PL", {0, 0, 512, 20}, Sharing::PerLanguage, ""},
    {"EN", {0, 41, 512, 20}, Sharing::PerLanguage, ""},
    {"DE", {0, 21, 512, 20}, Sharing::PerLanguage, ""},
    {"FR", {0, 121, 512, 20}, Sharing::PerLanguage, ""},
    {"PLHover", {0, 60, 512, 20}, Sharing::PerLanguage, ""},
    {"ENHover", {0, 100, 512, 20}, Sharing::PerLanguage, ""},
    {"DEHover", {0, 81, 512, 20}, Sharing::PerLanguage, ""},
    {"FRHover", {0, 141, 512, 20}, Sharing::PerLanguage, ""},
};
inline constexpr int kFooterVisibleRows = 15;
inline constexpr int kFooterTextWidth = 420;

// --- "BGNDA": the 360-degree panorama (colour half over its mask). The ground
// hides everything below the horizon row of the colour half.
inline constexpr int kPanoramaWidth = 2048;
inline constexpr int kPanoramaColourHeight = 256;
inline constexpr int kPanoramaHorizonRow = 176;  // 10 of the cylinder's 32 m are under ground

// --- Billboards. Each picture is spread over its whole board: s = 0 at the
// board's left and 1 at its right edge as seen from the carport, t = 0 at the
// bottom and 1 at the top (row 0 of the picture at the top). The pictures have
// the boards' proportions, so nothing is stretched.
struct BillboardPicture {
  std::string_view name;
  int board;            // 0 to 3
  std::string_view language;  // "" when the board is the same in every language
  int width, height;
};
inline constexpr BillboardPicture kBillboards[] = {
    {"ADV1", 0, "", 512, 512},      {"ADV2", 1, "PL", 832, 640},    {"ADV2EN", 1, "EN", 832, 640},
    {"ADV2DE", 1, "DE", 832, 640},  {"ADV2FR", 1, "FR", 832, 640},  {"ADV3", 2, "", 832, 640},
    {"ADV4", 3, "PL", 1024, 512},   {"ADV4EN", 3, "EN", 1024, 512}, {"ADV4DE", 3, "DE", 1024, 512},
    {"ADV4FR", 3, "FR", 1024, 512},
};

// --- Start-up splash and its title pictures (shown for English and French,
// and for German), which cover the splash's own Polish title line.
inline constexpr int kSplashWidth = 849;
inline constexpr int kSplashHeight = 498;
inline constexpr Rect kSplashProgressBand{40, 384, 633, 33};
inline constexpr Rect kSplashTitleOnSplash{36, 262, 449, 52};

// --- Flags of the place list (Australia, Poland, Germany, United Kingdom,
// France, USA, Italy, Spain), one 16 x 16 icon each, left to right.
inline constexpr int kPlaceFlagSize = 16;
inline constexpr int kPlaceFlagCount = 8;

// --- Bitmap font "FONTA"/"FONTAD": glyph cells of Windows-1250 codes 32-255.
inline constexpr int kFontFirstCode = 32;
inline constexpr int kFontGlyphCount = 224;
inline constexpr int kFontCellHeight = 60;
inline constexpr int kFontAtlasWidth = 1024;
inline constexpr int kFontAtlasColourHeight = 512;
inline constexpr int kFontSpaceWidth = 15;

inline constexpr PictureLayout kMainAtlas{"TEXTURES", 1024, 512, kMainAtlasParts};
inline constexpr PictureLayout kSecondAtlas{"TEXTURES2", 512, 512, kSecondAtlasParts};
inline constexpr PictureLayout kIconAtlas{"TEXTURESNEWICONS", 256, 256, kIconAtlasParts};
inline constexpr PictureLayout kTitle{"TITLE", 1024, 512, kTitleParts};
inline constexpr PictureLayout kFullTitle{"FULLTITLE", 1024, 128, kFullTitleParts};
inline constexpr PictureLayout kLanguageButtons{"LANGBUTTONS", 128, 128, kLanguageButtonParts};
inline constexpr PictureLayout kRoofSamples{"COLORS", 512, 256, kRoofSampleParts};
inline constexpr PictureLayout kRailings{"RAILINGS", 1024, 256, kRailingParts};
inline constexpr PictureLayout kFooter{"SKYCAPTIONS", 512, 256, kFooterParts};

inline constexpr std::string_view kLanguages[] = {"PL", "EN", "DE", "FR"};

}  // namespace quintrel::assets
