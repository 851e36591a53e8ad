// The design tool: the one object that owns the design being made (the
// carport, its colours, the site photos, place and time and the customer's
// quote data, in one document), every interface layout drawn over the 3D
// view, the menus and the pointer interaction. One instance, `DesignTool`,
// made by the application at start-up.
//
// Sections: construction and the drawing surface; menu model; change
// categories; pointer input; window mode and photos; drawing (frame client);
// interface language; operations of the pages; actions of the main window;
// state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bill/PriceListLoader.h"
#include "core/MKList.h"
#include "designtool/CornerMatching.h"
#include "designtool/Handles.h"
#include "designtool/ShadeReport.h"
#include "designtool/ValueEntry.h"
#include "designtool/WindowChrome.h"
#include "document/DesignDocument.h"
#include "document/DesignHistory.h"
#include "model/AddOnPanel.h"
#include "model/BuildingObserver.h"
#include "render/FrameClient.h"
#include "render/Texture.h"
#include "render/scene/BuildingDrawing.h"
#include "site/Places.h"
#include "ui/GLObject.h"
#include "ui/Input.h"

namespace quintrel {

class TGLLayout;
class TGLObject;
class TGLButton;
class TGLText;
class TGLSprite;
class TGLCheckBox;
class TGLRadioButton;
class TGLSlider;
class TDesignToolHost;

// How far an edit reaches: every control that edits the design ends with one.
enum class TChange : std::uint8_t {
  None,           // any other text: nothing happens
  Colors,         // "COLORS": recompile the display lists and draw a frame
  MainStructure,  // "MAIN_STRUCTURE": regenerate, refresh sliders, sync controls
};
TChange ChangeFromText(std::string_view category);

// Interface languages as the design tool numbers them.
enum class TLanguage : std::uint8_t { Polish = 1, English = 2, German = 3, French = 4 };
// 3 for "DE", 2 for "EN", 4 for "FR", 1 for anything else.
int LanguageNumber(std::string_view code);
// "PL", "EN", "DE", "FR" for 1 to 4; "" for any other number.
const char* LanguageCode(int language);

// The header card's states (the mouse and keyboard help).
inline constexpr int kHelpCardFolded = 0;

class TBuildingToolLayout final : public TBuildingObserver, public TFrameClient {
 public:
  // --- Construction and the drawing surface.

  // Create: the initial values, the start-up design, the built-in places and
  // the empty lists; no layout yet. `host` (not owned) may be null: window
  // commands, addresses and forms then do nothing.
  explicit TBuildingToolLayout(TDesignToolHost* host = nullptr);
  // DestroyTool: places, layouts, then the design.
  ~TBuildingToolLayout() override;
  TBuildingToolLayout(const TBuildingToolLayout&) = delete;
  TBuildingToolLayout& operator=(const TBuildingToolLayout&) = delete;

  // The construction sequence: catalogue, building, the 28 layouts in their
  // order, the start type, the start menu, the start language ("PL", "EN",
  // "DE", "FR") and the model preselected by the argument's file name.
  // `argument` is the first command-line argument, empty when there is none.
  // Needs `Graphics` (for the surface size) and `Panels` (for the atlases).
  void BuildInterface(std::string_view argument, std::string_view startLanguage);

  // The main window's client area changed size: the drawing surface is the
  // whole client area (the window frame is drawn into it, and the pointer's
  // hot areas are measured from the same rectangles). Sets Graphics.Width
  // and Height, then lays the panels out again.
  void Resize(int width, int height);

  // --- Menu model.
  TGLLayout* FindLayout(std::string_view name) const;
  void ShowLayout(std::string_view name);
  void HideLayout(std::string_view name);
  void SetLayoutItem(std::string_view layout, std::string_view item);
  // The main menu's active item becomes `item` and the menus follow; an
  // empty item closes every menu.
  void OpenMenu(std::string_view item);
  // `item`, or no menu when it is already open (F5 "Colors", F6 "Dimensions").
  void ToggleMenu(std::string_view item);
  const std::string& OpenMenuItem() const;
  void RefreshMainMenu();
  void RefreshQuotePanel();
  // Places the menus and pages for the window mode and surface size.
  void LayoutPanels();
  // Brings the pages' controls in line with the building without firing
  // their callbacks.
  void SyncControls();

  // --- Change categories.
  void ApplyChange(TChange change);
  void ApplyChange(std::string_view category) { ApplyChange(ChangeFromText(category)); }

  // --- Pointer input. Positions in the main window's client pixels; the
  // tool converts them to view pixels itself. Each returns whether the event
  // was taken.
  bool HandlePointer(const TPointerEvent& event);
  // View pixels (top-left of the 3D viewport) for a client position.
  void ConvertPointer(int& x, int& y) const;
  bool PointerDown(int x, int y, TShiftState shift);
  bool PointerMove(int x, int y, TShiftState shift);
  bool PointerUp(int x, int y, TShiftState shift);
  bool Wheel(int delta, int x, int y);
  bool DoubleClick(int x, int y);
  // Recomputes the hover bytes of the window controls for a view position.
  void UpdateHover(int x, int y);

  // --- Window mode and photos.
  void SetFullScreen(bool on);
  void SetPhotoMatching(bool on);
  // A photo of `photos`, or null for none.
  void SelectPhoto(TBTLPhoto* photo);
  // Asks for a photo file and loads it (the "AddPhoto" button, F2, Ctrl+Z).
  void AddPhoto();

  // --- Drawing: the frame client the renderer calls.
  void DrawChrome(TGraphics& g) override;
  void DrawPickGeometry(TGraphics& g) override;
  void DrawPhotoPreview(TGraphics& g) override;
  void UpdateSunlight(TGraphics& g) override;
  void DrawScene(TGraphics& g) override;
  void DrawRailings(TGraphics& g) override;
  void DrawSecondGeometry(TGraphics& g) override;
  void DrawBuildingOverlays(TGraphics& g) override;
  void DrawOverlays(TGraphics& g) override;
  bool BuildingSize(double& width, double& length) const override;
  // Around a capture of the view (the quote preview): hidden, every menu is
  // closed and stays closed.
  void ShowInterface(bool shown) override;

  // --- Interface language: 1 Polish, 2 English, 3 German, 4 French.
  void ApplyLanguage(int language);

  // --- Operations of the pages.
  static constexpr int kSwatchCount = 25;
  void RefreshColoring();
  // A click on swatch `index` (0 .. 24) of the colour page.
  void OnSwatchClick(int index);
  // The roof tints follow the covering; the roof colour falls back to
  // "Brak/bezbarwny" when the covering does not allow it.
  void RefreshRoofTints();
  void RefreshTypePage();
  void RefreshDimensionLabels();
  void SelectPost(int index);
  void ShowPostCount();
  void SetWallPost(int index, bool on);
  void RefreshWallOffset();
  void RefreshRailingPictures();
  void RefreshDimensionPages(TGLLayout* page);
  void RefreshAddonPages(TGLLayout* page);
  void RefreshOptionPages(TGLLayout* page);
  // The "Background" page: a radio ("Pano0", "Pano1", "Ground0" .. "Ground2")
  // sets the renderer's panorama or ground; "Pavement" turns the pavement
  // over. Other names only redraw.
  void OnBackgroundRadio(std::string_view name);
  void OnPavementCheck(std::string_view name);
  // Its radios and pavement box follow the renderer's scenery switches (a
  // design brings its own).
  void SyncBackgroundPage();
  // The "Time" page. The "TimeSl" slider moved: the same date at the
  // slider's minute of the day.
  void ApplyTimeSlider();
  // The "Azimuth" slider moved: the model, ground and panorama turn.
  void ApplyAzimuthSlider();
  // "SetLocation" and "BDate": the place and the date windows; an accepted
  // window also starts the pause of the pointer after it.
  void ChoosePlace();
  void ChooseDate();
  // The "Shadow" box.
  void SetShadow(bool on);
  // After a design was replaced: the "Time" page's controls from the site
  // values (ShowSiteValues), then time and direction applied as if the
  // sliders had moved.
  void RefreshSitePage();
  // The quote panel's customer lines.
  void RefreshQuote(TGLLayout* quote);
  // The estimate panel beside it, while the quote menu is open.
  void RefreshEstimate();
  // The customer form, prefilled with the name and mail.
  void OpenCustomerForm();
  // Opens or closes the information panel (the information icon).
  void ToggleInfoPanel();
  // The start panel's "Accept".
  void AcceptStart();

  // --- Actions of the main window.
  // "CAM.X=\x85,CAM.Y=\x85,CAM.ZOOM=\x85,CAM.ANGLE=\x85,CAM.CZ=\x85" for the clipboard.
  std::string CameraParametersLine() const;
  // Turns the view about the vertical axis (the animation timer).
  void TurnView(double degrees);
  // Ctrl+J: two posts, no automatic count.
  void SetTwoPosts();
  // The louvre-blinds page of the add-ons menu.
  void ShowBlindsPage();
  // Ctrl+B and the quote panel's "Send": runs `SendQuoteHook` when set.
  void SendQuote();

  // The design with the camera copied into its view: what opening, saving,
  // links and the quote take.
  TDesignDocument& SyncedDocument();
  // After a project was opened or a link applied to SyncedDocument(): the
  // camera from the document's view, photo textures, roof tints, pages and
  // menus.
  void DesignReplaced();
  // Projects the building's structure and pickable geometry with the
  // camera of the last frame (after the camera moved).
  void ProjectView();

  // --- Undo and redo (UndoRedo.cpp). After every pointer release, wheel
  // turn, key action, accepted value and replaced design: a design that
  // differs from the one after the last step is a new step.
  void NoteStep();
  // The design before the last step, or after the step undone last: the
  // carport regenerates once, the pages show it; camera, photo poses and
  // customer data stay. Nothing happens when there is no such step.
  void Undo();
  void Redo();
  // The two buttons beside the main menu are greyed without a step.
  void RefreshStepButtons();
  // The current design's link ("quintrel:..."), and the same to the
  // clipboard with a short confirmation in the interface language.
  std::string DesignLink();
  void CopyDesignLink();
  // The confirmation goes after a few seconds (the frame timer asks).
  void ExpireLinkNote();
  // The quote panel's link entry in the interface language.
  void RefreshLinkEntry(TGLLayout* quote);

  // --- What the pointer and the drawing read.
  // The drawing surface and the 3D viewport, from `Graphics`.
  TSurface Surface() const;
  // The add-on page whose slots a click on the model switches (None
  // without one).
  TAddOnPanel OpenAddOnPanel() const;
  // The "Dimensions" menu shows its "BeamsDim" or "RearBeamsDim" page.
  bool PostsPageShown() const;

  // --- Observer of the building.
  void PostSelectorsReset(const TBTLBuilding& building) override;
  void CameraPivotChanged(const TBTLBuilding& building, double across) override;
  void SlidersRefreshed(const TBTLBuilding& building) override;
  void TypeChanged(const TBTLBuilding& building) override;
  void Regenerated(const TBTLBuilding& building) override;
  void RearBeamSlotChosen(const TBTLBuilding& building, const TBTLRailing* slot) override;

  // --- State.
  // The design: catalogue, colour slots, carport, customer data, site,
  // photos and the view it stores (the live camera is Graphics'; see
  // SyncedDocument). The carport's observer is the tool.
  TDesignDocument document;
  TMKList<TGLLayout> layouts;     // every layout, in creation order
  TGLLayout* mainMenu = nullptr;
  TGLLayout* photoMenu = nullptr;
  TGLLayout* dimensionsPanel = nullptr;
  TGLLayout* addonsPanel = nullptr;
  TMKList<TGLLayout> visibleLayouts{false};  // drawing and pointer order
  std::uint8_t showOverlays = 1;
  std::uint8_t sendConfirmation = 1;
  TMKList<TBTLLocation> locations;
  int helpCard = kHelpCardFolded;  // 0 folded, 1 first page, 2 second page
  std::uint8_t leftDown = 0, rightDown = 0, dragged = 0;
  std::uint8_t hoverMinimise = 0, hoverClose = 0, hoverFullScreen = 0;
  std::uint8_t hoverClientLogo = 0, hoverMakerLogo = 0, hoverInfo = 0;
  double photoPreviewRect[4] = {0, 0, 0, 0};  // left, top, width, height
  int selectedPost = 0;
  std::uint32_t dimensionsToggledAt = 0;
  int language = 1;
  int hoverLanguage = 0;
  // Tick count at which the place or date dialog last closed; 0 when never.
  std::uint32_t dialogClosedAt = 0;
  // 1 once the start panel was accepted or a design was given at start-up.
  std::uint8_t started = 0;

  // The firm's price list (setting "price_list"), read once at start-up.
  TPriceListLoader priceList;

  // The quote request (SendQuoteFromTool) unless a test replaces it; run by
  // SendQuote.
  std::function<void()> SendQuoteHook;
  // The buttons beside the sliders and the two count buttons call it with
  // themselves; it opens the value entry unless a test replaces it.
  std::function<void(TGLButton*)> ValueEntryHook;
  TValueEntry valueEntry{*this};
  // The photo page's "4 corners" mode.
  TCornerMatching cornerMatching{*this};
  // The arrow tiles that move the wall-side posts.
  TBTLControllers handles;
  // The designs between the customer's steps.
  TDesignHistory history;
  // The "Time" page's shade of the parking area.
  TShadeReport shadeReport;

  TDesignToolHost* Host() const { return host_; }

 private:
  // The post and add-on pages after a regeneration: widths from the
  // surface, post rows from the model.
  void PlaceAfterRegeneration();
  // Leaving the start panel, by its button or anything else that enables
  // the main menu: photos may be added and the design's name shows.
  void MarkStarted();
  // The blinds page's movable box and slat-angle bar from the design.
  void SyncBlindsPage();
  // The front height's caption at the size its type and language give it.
  void ScaleFrontHeightCaption();
  // The frame statistics laid over the view while Engine.Diagnostics is on.
  void DrawDiagnostics(TGraphics& g);
  // What the scene drawer needs to know about the menus.
  TBuildingView BuildingView() const;
  void DrawTimberLegend(TGraphics& g);
  // "TimeValue" and "DateValue" of the "Time" page from the site's date.
  void ShowSiteTime();
  // The "Time" page's sliders, place, direction, shadow box and time texts
  // from the site values, without applying them.
  void ShowSiteValues();
  // Textures for the document's photos (after its photos were replaced).
  void RestorePhotoTextures();
  // The tail of showing a replaced design: controls, labels, panels and
  // menus in line, the display lists rebuilt and the view projected.
  void ShowDesignOnPages();
  void DrawThumbnails();
  // A plain quad in `color` (a 1 x 1 white picture stretched).
  void FillQuad(double left, double top, double right, double bottom, TColor4 color);
  TGLTexture* PlainTexture();

  // Undo and redo: the design of a step shown as after opening a project.
  void RestoreStep(const TDesignInputs* step);
  void ShowRestoredDesign();

  TDesignToolHost* host_;
  std::uint32_t linkCopiedAt_ = 0;
  bool linkNoteShown_ = false;
  // The colour each swatch of the colour page shows; null when unused.
  std::array<TBTLColor*, kSwatchCount> swatchColors_{};
  TBuildingDrawer drawer_;
  std::unique_ptr<TGLTexture> plainTexture_;
  // Anchor of the current press or drag, in view pixels.
  int dragX_ = 0;
  int dragY_ = 0;
  bool regenerating_ = false;
};

// The one instance; null before start-up creates it and after shutdown.
extern TBuildingToolLayout* DesignTool;

// The client firm's web site (setting "client_site"), opened by its logo and
// the billboards.
std::string ClientSiteAddress();

}  // namespace quintrel
