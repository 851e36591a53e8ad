// Undo and redo: every kind of step undone and redone through the tool as
// the pointer, keys and dialogs give them; camera moves are no steps; a
// project opened is one; the step limit; the buttons greyed; and the design
// link copied to the clipboard with its confirmation.
#include <cmath>
#include <functional>
#include <string>

#include "designtool/WindowChrome.h"
#include "document/DesignLink.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "storage/Project.h"
#include "tests/designtool/ToolTestSupport.h"
#include "tests/storage/TempDir.h"

namespace quintrel::testing {
namespace {

// The value entry's acceptance and the clipboard, kept.
class TUndoHost : public TRecordingHost {
 public:
  // The acceptance callback is kept and no window is shown, so a test types a value later by
  // calling Accept itself.
  void ShowValueEntry(const TValueEntryTexts&, std::function<bool(const std::string&)> accept) override {
    Accept = std::move(accept);
  }
  // Only the last copied text is kept.
  void CopyToClipboard(const std::string& text) override { Clipboard = text; }
  std::function<bool(const std::string&)> Accept;
  std::string Clipboard;
};

class UndoTest : public DesignToolTest {
 protected:
  void SetUp() override {
    LoadTranslationTables();
    // The fixture's own host_ hides the base fixture's member of the same name, so the tool is
    // built on the TUndoHost, which keeps Accept and Clipboard.
    Build("", false, &host_);
  }

  // Takes the inputs of the synced document; the tests compare these with SameDesignStep.
  TDesignInputs Now() { return tool_->SyncedDocument().Inputs(); }

  // The pointer as the main window passes it on: client pixels, through
  // HandlePointer (which takes a step after the release).
  void Pointer(TPointerAction action, int viewX, int viewY, TShiftState shift = 0, int wheel = 0) {
    // The tool is given client pixels, so the viewport's offset is added to the view coordinates
    // that the tests work in.
    const TPixelRect view = ViewportInClient(tool_->Surface());
    TPointerEvent event;
    event.Action = action;
    event.X = viewX + view.x;
    event.Y = viewY + view.y;
    event.Shift = shift;
    event.WheelDelta = wheel;
    tool_->HandlePointer(event);
  }
  // The press fails the test if the element is not found, then sends down and up at its centre.
  void Press(const char* layout, const char* element) {
    int x = 0, y = 0;
    ASSERT_TRUE(ElementCentreIn(layout, element, x, y)) << layout << " " << element;
    Pointer(TPointerAction::Down, x, y, kLeftButton);
    Pointer(TPointerAction::Up, x, y);
  }
  // Presses the slider where its track gives `value`, drags and releases.
  void SlideTo(const char* layout, const char* name, int value) {
    int x = 0, y = 0;
    ASSERT_NO_FATAL_FAILURE(SliderPoint(layout, name, value, x, y));
    Pointer(TPointerAction::Down, x - 20, y, kLeftButton);
    Pointer(TPointerAction::Move, x - 10, y, kLeftButton);
    // No step while the slider moves.
    EXPECT_FALSE(tool_->history.CanRedo());
    Pointer(TPointerAction::Move, x, y, kLeftButton);
    Pointer(TPointerAction::Up, x, y);
  }

  TUndoHost host_;
};

TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedone) {
  tool_->AcceptStart();
  struct TStep {
    const char* what;
    std::function<void()> run;
    // What the pages show of the step: read after undo and after redo.
    std::function<std::string()> shown;
  };
  TBTLShed& shed = tool_->document.Shed();
  auto checked = [this](const char* layout, const char* box) {
    return std::to_string(Layout(layout).FindCheckBox(box)->Checked);
  };
  // The steps build on one shared document in this order: each step starts from the design that
  // the steps before it left.
  const TStep steps[] = {
      {"width slider released",
       [&] {
         tool_->OpenMenu("Dimensions");
         SlideTo("Dimensions", "Width", 4700);
       },
       [&] { return Layout("Dimensions").FindText("WLabel")->Caption; }},
      {"gutter check box",
       [&] {
         tool_->OpenMenu("Addons");
         tool_->SetLayoutItem("Addons", "AddonsCommon");
         Press("Addons", "D2");
       },
       [&] { return checked("Addons", "D2"); }},
      {"roof shape radio",
       [&] {
         tool_->OpenMenu("Roof");
         Press("Roof", "K2");
       },
       [&] { return std::to_string(Layout("Roof").FindRadioButton("K2")->Checked); }},
      {"colour swatch",
       [&] {
         tool_->OpenMenu("Colors");
         tool_->OnSwatchClick(2);
         tool_->NoteStep();  // the release after the swatch
       },
       [&] { return std::string(); }},
      {"add-on slot switched",
       [&] {
         ASSERT_TRUE(shed.AddOns);
         // The first add-on slot that can be switched to Railings is switched, and the loop stops
         // there.
         for (int i = 0; i < shed.AddOns->Count(); ++i)
           if (shed.AddOns->SwitchAt(i, TAddOnPanel::Railings)) break;
         tool_->NoteStep();
       },
       [&] { return std::string(); }},
      {"value typed",
       [&] {
         tool_->OpenMenu("Dimensions");
         Press("Dimensions", "BHeight");
         // An ASSERT inside a lambda returns only from the lambda, so the loop goes on and the
         // later checks of this step fail instead.
         ASSERT_TRUE(host_.Accept);
         EXPECT_TRUE(host_.Accept("240"));
       },
       [&] { return Layout("Dimensions").FindText("HLabel")->Caption; }},
      {"type radio",
       [&] {
         tool_->OpenMenu("Type");
         Press("Type", "TP4");
       },
       [&] { return std::to_string(Layout("Type").FindRadioButton("TP4")->Checked); }},
      {"post count",
       [&] {
         // The post count goes through the same calls as typed input: entered, shown, applied to
         // the structure, then noted as a step.
         shed.EnterPostCount(4);
         tool_->ShowPostCount();
         tool_->ApplyChange(TChange::MainStructure);
         tool_->NoteStep();
       },
       [&] { return std::to_string(shed.PostCount); }},
      {"Ctrl+J",
       [&] {
         tool_->SetTwoPosts();
         tool_->NoteStep();  // after the key's action, as the main window does
       },
       [&] { return std::to_string(shed.PostCount); }},
      {"link applied",
       [&] {
         // The link and the refresh after it must form undoable history of their own.
         ApplyDesignLink("M6,W=500,L=700,R=1", tool_->SyncedDocument());
         tool_->DesignReplaced();
       },
       [&] { return Layout("Dimensions").FindText("WLabel")->Caption; }},
      {"shadow and direction",
       [&] {
         tool_->OpenMenu("Options");
         tool_->SetLayoutItem("Options", "Time");
         tool_->RefreshOptionPages(tool_->FindLayout("Time"));
         Press("Time", "Shadow");
         SlideTo("Time", "Azimuth", 90);
       },
       [&] {
         return checked("Time", "Shadow") + "/" + std::to_string(Layout("Time").FindSlider("Azimuth")->Value);
       }},
      {"scenery",
       [&] {
         tool_->OpenMenu("Options");
         tool_->SetLayoutItem("Options", "Background");
         tool_->RefreshOptionPages(tool_->FindLayout("Background"));
         Press("Background", "Pano0");
       },
       [&] { return std::to_string(Layout("Background").FindRadioButton("Pano0")->Checked); }},
  };
  // Each step is undone and redone on its own, and is left redone before the next one starts.
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.what);
    const TDesignInputs before = Now();
    const std::string shownBefore = step.shown();
    const int undoable = tool_->history.UndoCount();
    step.run();
    const TDesignInputs after = Now();
    const std::string shownAfter = step.shown();
    // A step that changes nothing would make the undo checks pass trivially, so this check ends
    // the whole test instead.
    ASSERT_FALSE(SameDesignStep(before, after)) << "the step changed nothing";
    // A step may add more than one entry: for example, the shadow box and the azimuth slide add
    // two.
    EXPECT_GE(tool_->history.UndoCount(), undoable + 1);

    // Undone as many times as the step took, the design is the one before.
    while (tool_->history.UndoCount() > undoable) tool_->Undo();
    EXPECT_TRUE(SameDesignStep(Now(), before));
    EXPECT_EQ(step.shown(), shownBefore);
    while (tool_->history.CanRedo()) tool_->Redo();
    EXPECT_TRUE(SameDesignStep(Now(), after));
    EXPECT_EQ(step.shown(), shownAfter);
  }
  // And all the way back to the start-up design.
  while (tool_->history.CanUndo()) tool_->Undo();
  // A default-constructed document gives the start-up design that full undo must reach.
  TDesignDocument startUp;
  EXPECT_TRUE(SameDesignStep(Now(), startUp.Inputs()));
}

TEST_F(UndoTest, CameraMovesAreNoStepsAndUndoLeavesTheCamera) {
  tool_->AcceptStart();
  // A wheel turn and a left-button drag only move the camera, so the history stays empty.
  Pointer(TPointerAction::Wheel, 300, 300, 0, 120);
  Pointer(TPointerAction::Down, 300, 300, kLeftButton);
  Pointer(TPointerAction::Move, 340, 320, kLeftButton);
  Pointer(TPointerAction::Up, 340, 320);
  EXPECT_FALSE(tool_->history.CanUndo());

  tool_->SetShadow(true);
  tool_->NoteStep();
  ASSERT_TRUE(tool_->history.CanUndo());
  // The camera is moved after the step, and undo must restore the shadow while leaving these
  // values as set.
  Graphics->Distance = 21.5;
  Graphics->PanX = 1.25;
  tool_->Undo();
  EXPECT_EQ(tool_->document.Site.shadow, 0);
  EXPECT_EQ(Graphics->Distance, 21.5);
  EXPECT_EQ(Graphics->PanX, 1.25);
}

TEST_F(UndoTest, CustomerDataAndPhotoPicturesStayWithTheUndoneDesign) {
  tool_->AcceptStart();
  auto photo = std::make_unique<TBTLPhoto>();
  // The pointer is taken before the move; moving the unique_ptr keeps the picture object at the
  // same address, which is what the later check compares.
  const TPhotoPicture* picture = photo->Picture.get();
  tool_->document.Photos.Add(std::move(photo));
  tool_->NoteStep();  // a photo loaded is a step
  // One photo step and five azimuth steps make six. Five undos go back to the design with the
  // photo, and the sixth removes it.
  for (int degrees = 10; degrees <= 50; degrees += 10) {
    tool_->document.Site.azimuth = degrees;
    tool_->NoteStep();
  }
  // The name is set after the last step, so undo must not put back the empty name that the noted
  // designs held.
  tool_->document.QuoteForm.Name = "Jan";
  for (int i = 0; i < 5; ++i) tool_->Undo();
  // The same picture, not a copy of it, and the customer's name kept.
  ASSERT_EQ(tool_->document.Photos.Count(), 1);
  EXPECT_EQ(tool_->document.Photos.Get(0)->Picture.get(), picture);
  EXPECT_EQ(tool_->document.QuoteForm.Name, "Jan");
  tool_->Undo();
  EXPECT_EQ(tool_->document.Photos.Count(), 0);
}

TEST_F(UndoTest, UndoAfterOpeningAProjectGivesTheDesignBefore) {
  TempDir dir;
  const std::string path = dir.File("other.quintrel");
  {
    TDesignDocument other;
    ApplyDesignLink("W4,W=450,L=600,D=2,CIEN=1", other);
    ASSERT_TRUE(SaveProject(path, other));
  }
  const TDesignInputs before = Now();
  ASSERT_TRUE(OpenProject(path, tool_->SyncedDocument()));
  tool_->DesignReplaced();
  const TDesignInputs opened = Now();
  EXPECT_EQ(tool_->document.Shed().TypeCode, "T2");
  // Opening and replacing the design is exactly one step.
  ASSERT_EQ(tool_->history.UndoCount(), 1);

  tool_->Undo();
  EXPECT_TRUE(SameDesignStep(Now(), before));
  EXPECT_EQ(tool_->document.Shed().TypeCode, "T1");
  // The start-up width is 340 cm; the opened project's link set W=450.
  EXPECT_EQ(Layout("Dimensions").FindText("WLabel")->Caption, "340 cm");
  tool_->Redo();
  EXPECT_TRUE(SameDesignStep(Now(), opened));
  EXPECT_EQ(Layout("Dimensions").FindText("WLabel")->Caption, "450 cm");
}

TEST_F(UndoTest, AHundredStepsAreKeptAndOlderOnesForgotten) {
  // If the limit is L, then L + 30 steps are noted and the first 30 are forgotten. Undoing all of
  // them therefore lands on the azimuth of step 30, which is total - L.
  const int total = TDesignHistory::kDefaultSteps + 30;
  for (int n = 1; n <= total; ++n) {
    tool_->document.Site.azimuth = n;
    tool_->NoteStep();
  }
  EXPECT_EQ(tool_->history.UndoCount(), TDesignHistory::kDefaultSteps);
  while (tool_->history.CanUndo()) tool_->Undo();
  EXPECT_EQ(tool_->document.Site.azimuth, total - TDesignHistory::kDefaultSteps);
  EXPECT_EQ(tool_->history.RedoCount(), TDesignHistory::kDefaultSteps);
  // A new step drops what could be redone.
  tool_->document.Site.shadow = 1;
  tool_->NoteStep();
  EXPECT_FALSE(tool_->history.CanRedo());
}

TEST_F(UndoTest, TheButtonsAreGreyedWithoutAStepAndRunUndoAndRedo) {
  tool_->AcceptStart();
  TGLButton* undo = Layout("MainMenu").FindButton("Undo");
  TGLButton* redo = Layout("MainMenu").FindButton("Redo");
  ASSERT_TRUE(undo && redo);
  EXPECT_TRUE(undo->Greyed);
  EXPECT_TRUE(redo->Greyed);
  // With the button greyed the press does nothing, so nothing can be redone afterwards.
  Press("MainMenu", "Undo");  // greyed: nothing happens
  EXPECT_FALSE(tool_->history.CanRedo());

  tool_->SetShadow(true);
  tool_->NoteStep();
  EXPECT_FALSE(undo->Greyed);
  EXPECT_TRUE(redo->Greyed);
  Press("MainMenu", "Undo");
  EXPECT_EQ(tool_->document.Site.shadow, 0);
  EXPECT_TRUE(undo->Greyed);
  EXPECT_FALSE(redo->Greyed);
  Press("MainMenu", "Redo");
  EXPECT_EQ(tool_->document.Site.shadow, 1);
  EXPECT_FALSE(undo->Greyed);
  EXPECT_TRUE(redo->Greyed);

  // The buttons sit in the top row right of the photo button: in the framed
  // window left of the help card's tabs, in the narrowest full window left
  // of the whole card.
  for (const bool full : {false, true}) {
    host_.ClientWidth = full ? 1024 : 850;
    tool_->SetFullScreen(full);
    const TGLButton* photo = Layout("MainMenu").FindButton("AddPhoto");
    EXPECT_GT(undo->X, photo->X + photo->W);
    EXPECT_GT(redo->X, undo->X + undo->W);
    const THelpCardPicture card = HelpCardPicture(kHelpCardFolded, tool_->Surface());
    EXPECT_LE(redo->X + redo->W, card.Screen.x + (full ? 0 : card.Areas->tab1.x)) << full;
  }
}

TEST_F(UndoTest, TheLinkGoesToTheClipboardWithAConfirmationInTheLanguage) {
  tool_->AcceptStart();
  // Language 2 gives the English captions that the checks below expect.
  tool_->ApplyLanguage(2);  // English
  tool_->OpenMenu("Quote");
  TGLText* entry = Layout("Quote").FindText("CopyLink");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption, "Copy design link");
  tool_->CopyDesignLink();
  EXPECT_EQ(host_.Clipboard, tool_->DesignLink());
  // The link must start with "quintrel:P2,", and rfind at position 0 tests exactly that prefix.
  EXPECT_EQ(host_.Clipboard.rfind("quintrel:P2,", 0), 0u);
  EXPECT_EQ(entry->Caption, "Design link copied to the clipboard");
  // 5000 ticks later, ExpireLinkNote puts back the entry's caption and hides the note.
  host_.Ticks += 5000;
  tool_->ExpireLinkNote();
  EXPECT_EQ(entry->Caption, "Copy design link");
  EXPECT_FALSE(Layout("MainMenu").FindText("LinkNote")->Visible);
}

}  // namespace
}  // namespace quintrel::testing
