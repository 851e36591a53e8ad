// The design tool's construction sequence (catalogue, building, the 28
// layouts in their order, the start type, menu and language, the model a
// file name asks for), the adoption of a design read from a project or a
// link, and the loading of site photos.
#include <cstdlib>
#include <ctime>

#include "core/Messages.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ModelPreselection.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "render/Renderer.h"
#include "storage/Project.h"

namespace quintrel {

void TBuildingToolLayout::BuildInterface(std::string_view argument, std::string_view startLanguage) {
  if (mainMenu) return;  // built once
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  FillStandardCatalog(colorCatalog);
  colorObject = std::make_unique<TBTLObject>(colorCatalog);
  building = std::make_unique<TBTLShed>("Shed", colorObject.get());
  building->BillboardLink = ClientSiteAddress();
  building->SetObserver(this);
  priceList.Start(PriceListLocation());

  const int H = Graphics ? Graphics->Height : kFramedWindowHeight;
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

  building->SetType("T1", true, false);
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
    building->Model2 = model->Model2;
    building->SetType(model->TypeCode, true, model->Model3);
    ApplyChange(TChange::MainStructure);
    RefreshTypePage();
  }
}

void TBuildingToolLayout::DesignReplaced() {
  if (!building) return;
  if (Graphics) {
    // A design link may ask for the other window mode; a project never does.
    const std::uint8_t fullWindow = Graphics->FullWindow;
    Graphics->ApplyView(view);
    Graphics->GroundAngle = site.azimuth;
    if (Graphics->FullWindow != fullWindow) {
      Graphics->FullWindow = fullWindow;
      SetFullScreen(!fullWindow);
    }
  }
  dimensionsShown = view.dimensionsShown;
  if (Graphics && Graphics->Created && Graphics->MakeCurrent()) {
    // The photos handed out with the design were destroyed by the project
    // read; their textures go with them.
    for (const std::uint32_t name : handedOutPhotoTextures_) {
      bool kept = false;
      for (int i = 0; i < photos.Count(); ++i) kept = kept || photos.Get(i)->TexName == name;
      TGLTexture texture;
      texture.TexName = kept ? 0 : name;
      DeleteTexture(texture);
    }
    for (int i = 0; i < photos.Count(); ++i) RestorePhotoTexture(*photos.Get(i));
  }
  handedOutPhotoTextures_.clear();
  SyncBackgroundPage();
  RefreshSitePage();
  RefreshRoofTints();
  SyncControls();
  RefreshDimensionLabels();
  RefreshWallOffset();
  RefreshQuotePanel();
  RefreshMainMenu();
  if (Graphics) Graphics->RebuildLists = 1;
  RenderFrame();
  if (Graphics) Graphics->RebuildLists = 0;
  ProjectView();
}

void TBuildingToolLayout::AddPhoto() {
  if (!started) return;
  if (photos.Full()) {
    ShowMessage(Translate(kTooManyPhotosText));
    return;
  }
  std::string path;
  // No frame is drawn while the dialog is open.
  const std::uint8_t frozen = Graphics ? Graphics->Frozen : 0;
  if (Graphics) Graphics->Frozen = 1;
  const bool chosen = host_->ChoosePhotoFile(Translate("Za\xB3" "aduj zdj\xEA" "cie"), // Załaduj zdjęcie
                                             Translate("Zdj\xEA" "cia JPG|*.jpg"), path); // Zdjęcia JPG|*.jpg
  if (Graphics) Graphics->Frozen = frozen;
  if (!chosen) return;
  photos.photoShown = 1;
  TImageExt picture;
  TBTLPhoto* photo = photos.LoadPhoto(path, &picture);
  if (!photo) return;
  if (!picture.Empty() && Graphics && Graphics->Created && Graphics->MakeCurrent())
    photo->TexName = UploadTexture(picture);
  SelectPhoto(photo);
  SetPhotoMatching(true);
}

}  // namespace quintrel
