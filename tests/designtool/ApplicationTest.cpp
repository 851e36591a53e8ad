// The owner of the shared objects: what it makes, in which order, and that
// its shutdown leaves nothing behind, also after a start-up cut short.
#include <memory>
#include <string>

#include "designtool/Application.h"
#include "designtool/DesignTool.h"
#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

// This holds only when all five global pointers are null, which is the state a shutdown must
// leave.
bool NoneLeft() {
  return Engine == nullptr && Graphics == nullptr && Renderer == nullptr && Panels == nullptr &&
         DesignTool == nullptr;
}

// Two rounds check that a second headless start works after ShutDown, and that calling ShutDown
// again changes nothing.
TEST(Application, HeadlessMakesEveryObjectAndShutDownTakesThemAllTwice) {
  LoadTranslationTables();
  for (int round = 0; round < 2; ++round) {
    std::string error;
    auto application = TApplication::CreateHeadless(640, 400, "EN", error);
    ASSERT_TRUE(application) << error;
    ASSERT_NE(Engine, nullptr);
    ASSERT_NE(Graphics, nullptr);
    EXPECT_TRUE(Graphics->Created);
    ASSERT_NE(Renderer, nullptr);
    ASSERT_NE(Panels, nullptr);
    ASSERT_EQ(DesignTool, &application->Tool());
    EXPECT_EQ(Renderer->FrameClient(), DesignTool);
    // The window frame's pictures are the interface textures' own.
    EXPECT_EQ(Renderer->TitleTexture, Panels->Textures[kPanelsTitle]);
    application->ShutDown();
    EXPECT_TRUE(NoneLeft()) << "round " << round;
    application->ShutDown();
    EXPECT_TRUE(NoneLeft());
  }
  SetInterfaceLanguage("PL");
}

// The application is destroyed after only CreateEngine, and its destruction must release the
// engine as well.
TEST(Application, AStartUpCutShortShutsDownWhatItMade) {
  {
    TApplication application;
    application.CreateEngine();
    EXPECT_NE(Engine, nullptr);
  }
  EXPECT_TRUE(NoneLeft());
}

TEST(ApplicationDeathTest, AStepBeforeTheOneItNeedsStops) {
  // The threadsafe style runs each death statement in a freshly started copy of the test binary.
  // Objects made there never exist in this process, which is why NoneLeft holds at the end.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The creation order must be engine, then renderer, then panels; calling a step before the one
  // it needs stops the program with the failed check.
  EXPECT_DEATH(
      {
        TApplication application;
        application.CreateRenderer();
      },
      "Internal check failed: render_ != nullptr");
  EXPECT_DEATH(
      {
        TApplication application;
        application.CreateEngine();
        application.CreatePanels();
      },
      "Internal check failed: Renderer != nullptr");
  EXPECT_TRUE(NoneLeft());
}

}  // namespace
}  // namespace quintrel::testing
