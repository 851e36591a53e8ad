// The design tool's construction sequence (the design, the 28 layouts in
// their order, the start type, menu and language, the model a file name asks
// for), the adoption of a design read from a project or a link, and the
// loading of site photos.
#include <cstdlib>
#include <ctime>

#include "core/Messages.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ModelPreselection.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "imaging/ImageLibrary.h"
#include "render/Renderer.h"

namespace quintrel {

void TBuildingToolLayout::BuildInterface(std::string_view argument, std::string_view startLanguage) {
  if (mainMenu) return;  // built once
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  document.Shed().BillboardLink = ClientSiteAddress();
  document.Shed().SetObserver(this);
  priceList.Start(PriceListLocation());

  const int H = PlacementHeight(*Graphics);
  mainMenu = BuildMainMenu(*this);
  photoMenu = BuildPhotoMenu(*this);
  BuildDimensionsMenu(*this);
  BuildAddonsMenu(*this);
  BuildColoringMenu(*this);
  BuildColoringPage(*this, H);
  dimensionsPanel = BuildDimensionsPage(*this, H);
  BuildBeamsPage(*this, H);
  BuildRearBeamsPage(*this, H);
  BuildRailingsPage(*this, H);
  RefreshRailingPictures();
  BuildSidesPage(*this, H);
  RefreshRailingPictures();
  BuildBlindsPage(*this, H);
  BuildSidesPartsPage(*this, H);
  BuildTopBeamPage(*this, H);
  BuildPillarPage(*this, H);
  BuildTrianglesPage(*this, H);
  BuildTypePage(*this, H);
  addonsPanel = BuildAddonsPage(*this, H);
  BuildRoofPage(*this, H);
  BuildOptionsMenu(*this);
  for (TGLLayout* page : {BuildOptionsPage(*this, H), BuildBackgroundPage(*this, H), BuildTimePage(*this, H)})
    RefreshOptionPages(page);
  BuildStartPanel(*this, H);
  BuildInfoPanel(*this, H);
  BuildQuotePanel(*this, H);
  BuildQuoteProgress(*this, H);
  BuildEstimatePanel(*this, H);
  BuildCornerPanel(*this);

  SetLayoutItem("Options", "Background");
  SetLayoutItem("Dimensions", "MainDim");
  SetLayoutItem("Addons", "AddonsCommon");

  document.Shed().SetType("T1", {.Fields = TypeFields::Reset});
  ApplyChange(TChange::MainStructure);

  // With a design given at start-up the customer goes straight to it.
  if (!argument.empty()) {
    mainMenu->ActiveItem.clear();
    started = 1;
  } else {
    mainMenu->ActiveItem = "Start";
  }
  RefreshMainMenu();
  SyncControls();
  ApplyLanguage(LanguageNumber(startLanguage));

  if (const auto model = PreselectModel(argument)) {
    document.Shed().Model2 = model->Model2;
    document.Shed().SetType(model->TypeCode, {.Fields = TypeFields::Reset, .Model3 = model->Model3});
    ApplyChange(TChange::MainStructure);
    RefreshTypePage();
  }
  // The start-up design: nothing to undo.
  history.Reset(SyncedDocument().Inputs());
  RefreshStepButtons();
}

void TBuildingToolLayout::DesignReplaced() {
  // A design link may ask for the other window mode; a project never does.
  const std::uint8_t fullWindow = Graphics->FullWindow;
  Graphics->ApplyView(document.View);
  Graphics->GroundAngle = document.Site.azimuth;
  if (Graphics->FullWindow != fullWindow) {
    Graphics->FullWindow = fullWindow;
    SetFullScreen(!fullWindow);
  }
  // An opened design shows with the help card folded.
  helpCard = kHelpCardFolded;
  SyncBlindsPage();
  RestorePhotoTextures();
  SyncBackgroundPage();
  RefreshSitePage();
  RefreshRoofTints();
  ShowDesignOnPages();
  // A project opened or a link applied is one step.
  NoteStep();
}

void TBuildingToolLayout::RestorePhotoTextures() {
  // Photos read with the design get their textures; the textures of photos
  // it replaced went with their pictures.
  if (Graphics->Created && Graphics->MakeCurrent())
    for (int i = 0; i < document.Photos.Count(); ++i) RestorePhotoTexture(*document.Photos.Get(i));
}

void TBuildingToolLayout::ShowDesignOnPages() {
  SyncControls();
  RefreshDimensionLabels();
  RefreshWallOffset();
  RefreshQuotePanel();
  RefreshMainMenu();
  RenderFrame(Lists::Rebuild);
  ProjectView();
}

void TBuildingToolLayout::AddPhoto() {
  if (!started) return;
  if (document.Photos.Full()) {
    ShowMessage(Translate(kTooManyPhotosText));
    return;
  }
  std::string path;
  // No frame is drawn while the dialog is open.
  const std::uint8_t frozen = Graphics->Frozen;
  Graphics->Frozen = 1;
  // Every kind of picture the image library reads, not only JPEG.
  const bool chosen = host_->ChoosePhotoFile(Translate("Za\xB3" "aduj zdj\xEA" "cie"), // Załaduj zdjęcie
                                             Translate("Zdj\xEA" "cia") + "|" + PhotoFilePatterns(), path); // Zdjęcia
  Graphics->Frozen = frozen;
  if (!chosen) return;
  document.Photos.photoShown = 1;
  TImageExt picture;
  TResult read;
  TBTLPhoto* photo = document.Photos.LoadPhoto(path, &picture, &read);
  if (!photo) return;
  // The photo stays without a picture; the customer learns why.
  if (!read) ShowMessage(TranslateReason(read.Reason().Text(), TextEncoding::Windows1250));
  if (!picture.Empty() && Graphics->Created && Graphics->MakeCurrent())
    AttachPhotoTexture(*photo, picture);
  SelectPhoto(photo);
  SetPhotoMatching(true);
}

}  // namespace quintrel
