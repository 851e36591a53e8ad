// Shared by the design-tool tests: a drawing surface without a context, a
// host that records what the tool asked of the window, and a design tool
// built on them, as the main window builds it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "designtool/DesignTool.h"
#include "designtool/Handles.h"
#include "designtool/DesignToolHost.h"
#include "i18n/Localisation.h"
#include "model/RailingManager.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "ui/GLLayout.h"
#include "ui/SyntheticInput.h"

namespace quintrel::testing {

class TRecordingHost : public TDesignToolHost {
 public:
  void MinimiseWindow() override { Calls.push_back("minimise"); }
  void CloseWindow() override { Calls.push_back("close"); }
  void ShowFullScreen(bool on) override { Calls.push_back(on ? "full" : "window"); }
  bool ClientSize(int& width, int& height) const override {
    width = ClientWidth;
    height = ClientHeight;
    return true;
  }
  std::uint32_t TickCount() const override { return Ticks; }
  void ShowCustomerForm(const std::string& name, const std::string& mail) override {
    Calls.push_back("customer form");
  }

  std::vector<std::string> Calls;
  int ClientWidth = 850;
  int ClientHeight = 500;
  std::uint32_t Ticks = 100000;
};

// Loads the translation tables once per test program.
inline void LoadTranslationTables() {
  static const bool loaded = InitLanguage("quintrel");
  ASSERT_TRUE(loaded);
}

// Builds the design whose wall-side rear beam has the "LEFT" arrow tile and
// turns the camera outside the wall, where no member hides the tile; the
// frames, frozen by the caller while the design is set up, go on drawing the
// tool. Call inside ASSERT_NO_FATAL_FAILURE.
inline void ShowRearWallHandle(TBuildingToolLayout& tool, TBTLController*& left) {
  tool.BuildInterface("design", "PL");
  TBTLShed& shed = tool.document.Shed();
  shed.Length = 8.0;
  shed.EnterPostCount(4);
  tool.ApplyChange(TChange::MainStructure);
  tool.OpenMenu("Dimensions");
  tool.SetLayoutItem("Dimensions", "RearBeamsDim");
  tool.RefreshDimensionPages(tool.FindLayout("Dimensions"));
  ASSERT_TRUE(shed.AddOns->SwitchNamed("PRR1", TAddOnPanel::RearBeamsDim));
  left = tool.handles.FindHandle("LEFT");
  ASSERT_NE(left, nullptr);
  Graphics->Rig->Angle = 135;
  Graphics->Rig->EyeHeight = 4;
  Graphics->Frozen = 0;
  Renderer->SetFrameClient(&tool);
}

class DesignToolTest : public ::testing::Test {
 protected:
  // The framed window unless a test asks for full screen first; on the
  // fixture's own host unless a test brings one that answers more.
  void Build(const std::string& argument = "", bool fullScreen = false, TRecordingHost* host = nullptr) {
    Graphics = &graphics_;
    TRecordingHost& h = host ? *host : host_;
    if (fullScreen) {
      h.ClientWidth = 1600;
      h.ClientHeight = 900;
      graphics_.FullWindow = 1;
    }
    graphics_.Width = h.ClientWidth;
    graphics_.Height = h.ClientHeight;
    graphics_.UpdateViewSize();
    tool_ = std::make_unique<TBuildingToolLayout>(&h);
    DesignTool = tool_.get();
    tool_->BuildInterface(argument, "PL");
    tool_->LayoutPanels();
  }

  void TearDown() override {
    tool_.reset();
    Graphics = nullptr;
    SetInterfaceLanguage("PL");
  }

  // Photos whose thumbnails were last drawn in a column at the left, the
  // i-th 80 pixels below the one before, each with a pose of its own.
  void AddThumbnailedPhotos(int count) {
    for (int i = 0; i < count; ++i) {
      auto photo = std::make_unique<TBTLPhoto>();
      photo->ThumbLeft = 5;
      photo->ThumbRight = 105;
      photo->ThumbTop = 30 + 80 * i;
      photo->ThumbBottom = 100 + 80 * i;
      photo->Angle = 10.0 * (i + 1);
      tool_->document.Photos.Add(std::move(photo));
    }
  }

  TGLLayout& Layout(const char* name) {
    TGLLayout* layout = tool_->FindLayout(name);
    if (!layout) ADD_FAILURE() << "no layout " << name;
    return *layout;
  }

  // Presses and releases the left button on the centre of a layout's
  // element, as the main window passes them on (view pixels).
  bool Click(const char* layout, const char* element, TShiftState buttons = kLeftButton) {
    int x = 0, y = 0;
    if (!ElementCentreIn(layout, element, x, y)) return false;
    const bool taken = tool_->PointerDown(x, y, buttons);
    tool_->PointerUp(x, y, 0);
    return taken;
  }

  // The view pixel on a slider's track that gives `value`.
  void SliderPoint(const char* layout, const char* name, int value, int& x, int& y) {
    TGLLayout& page = Layout(layout);
    const TGLSlider* slider = page.FindSlider(name);
    ASSERT_NE(slider, nullptr);
    const double fraction = static_cast<double>(value - slider->Min) / (slider->Max - slider->Min);
    x = page.OffsetX() + slider->X + static_cast<int>(std::ceil(fraction * slider->W));
    y = page.OffsetY() + slider->Y + slider->H / 2;
  }

  bool ElementCentreIn(const char* layout, const char* element, int& x, int& y) {
    const TGLLayout* found = tool_->FindLayout(layout);
    return found && ElementCentre(*found, element, x, y);
  }

  std::vector<std::string> VisibleNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < tool_->visibleLayouts.Count(); ++i) names.push_back(tool_->visibleLayouts.Get(i)->Name);
    return names;
  }

  TGraphics graphics_;
  TRecordingHost host_;
  std::unique_ptr<TBuildingToolLayout> tool_;
};

}  // namespace quintrel::testing
