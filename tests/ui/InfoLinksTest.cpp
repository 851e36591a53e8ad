// The information links: addresses from settings, the licence written next
// to the program and opened, and the fall-back to the licence page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "ui/InfoLinks.h"

namespace quintrel {
namespace {

// Fixture that swaps the global URL opener for one that records every address in opened_ and
// answers accept_, and points the program folder at a fresh temporary folder, so no test launches
// anything or writes beside the real program.
class InfoLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    // SetUrlOpener hands back the opener it replaces; keeping it in previous_ lets TearDown put it
    // back for the tests that follow.
    previous_ = SetUrlOpener([this](const std::string& address) {
      opened_.push_back(address);
      return accept_;
    });
    // The fixture's own address in the folder name keeps the folders of fixtures alive at the same
    // time apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("quintrel-ui-links-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder_);
    SetProgramFolder(folder_.string());
  }
  // Undoes SetUp: the saved opener comes back, the program folder is emptied and the temporary
  // folder is removed along with any licence written into it.
  void TearDown() override {
    SetUrlOpener(previous_);
    SetProgramFolder("");
    std::filesystem::remove_all(folder_);
  }

  // Reads the licence back in binary mode, so the byte-for-byte comparison with the resource is
  // not altered by newline translation.
  std::string LicenceFileText() const {
    std::ifstream in(folder_ / kImageLibraryLicenceFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> opened_;
  // What the recording opener reports; a test sets it to false to act as a system that opens
  // nothing.
  bool accept_ = true;
  std::filesystem::path folder_;
  TUrlOpener previous_;
};

TEST_F(InfoLinksTest, LicenceIsWrittenBesideTheProgramAndOpenedEachTime) {
  std::string expected;
  ASSERT_TRUE(LoadResource(kImageLibraryLicenceResource, expected));
  ASSERT_TRUE(ShowImageLibraryLicence());
  ASSERT_EQ(opened_.size(), 1u);
  // The opener receives the file's address as built by FileAddress, not the bare path.
  EXPECT_EQ(opened_[0], FileAddress((folder_ / kImageLibraryLicenceFileName).string()));
  EXPECT_EQ(LicenceFileText(), expected);
  // A second showing rewrites the file (a damaged copy is replaced).
  std::ofstream(folder_ / kImageLibraryLicenceFileName) << "scribbled over";
  // The second showing must write the resource again over the damaged text, not reuse the file
  // already there.
  ASSERT_TRUE(ShowImageLibraryLicence());
  EXPECT_EQ(LicenceFileText(), expected);
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(InfoLinksTest, LicenceFallsBackToThePageWhenTheFileCannotBeWrittenOrOpened) {
  // Writing into a folder that does not exist fails, so only the licence page is offered: exactly
  // one address, the page.
  SetProgramFolder((folder_ / "no" / "such" / "folder").string());
  EXPECT_TRUE(ShowImageLibraryLicence());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], kImageLibraryLicencePageDefault);

  SetProgramFolder(folder_.string());
  accept_ = false;  // the system has no handler for the file
  opened_.clear();
  // With every open refused, the file's address is tried first and then the page; both fail, so
  // the call returns false after two attempts.
  EXPECT_FALSE(ShowImageLibraryLicence());
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[1], kImageLibraryLicencePageDefault);
}

TEST_F(InfoLinksTest, SitesComeFromSettingsWithDefaults) {
  EXPECT_TRUE(OpenImageLibrarySite());
  EXPECT_TRUE(OpenDeveloperSite());
  ::setenv("QUINTREL_DEVELOPER_SITE", "https://other.example/", 1);
  EXPECT_TRUE(OpenDeveloperSite());
  ::unsetenv("QUINTREL_DEVELOPER_SITE");
  // Defaults come first; the environment variable then overrides only the developer site. It is
  // removed before the check so later tests see the default again.
  EXPECT_EQ(opened_, (std::vector<std::string>{std::string(kImageLibrarySiteDefault),
                                               std::string(kDeveloperSiteDefault), "https://other.example/"}));
}

TEST_F(InfoLinksTest, NothingOpensWithoutAnOpenerOrAnAddress) {
  // An empty address is refused before the opener is asked, so nothing is recorded.
  EXPECT_FALSE(OpenAddress(""));
  // With an empty opener nothing can open, the licence showing included; opened_ stays empty.
  // TearDown restores the recording opener's predecessor.
  SetUrlOpener({});
  EXPECT_FALSE(OpenAddress("https://freeimage.sourceforge.io/"));
  EXPECT_FALSE(ShowImageLibraryLicence());
  EXPECT_TRUE(opened_.empty());
}

TEST(FileAddressTest, EncodesWhatAUrlCannotCarry) {
  struct Case {
    const char* path;
    const char* address;
  };
  for (const Case& c : {Case{"/opt/quintrel/FreeImage-License.txt", "file:///opt/quintrel/FreeImage-License.txt"},
                        Case{"/home/a b/x#1%.txt", "file:///home/a%20b/x%231%25.txt"},
                        Case{"C:\\Program Files\\Q\\l.txt", "file:///C:/Program%20Files/Q/l.txt"},
                        Case{"/tmp/\xC5\x82", "file:///tmp/%C5%82"}})
    EXPECT_EQ(FileAddress(c.path), c.address) << c.path;
}

}  // namespace
}  // namespace quintrel
