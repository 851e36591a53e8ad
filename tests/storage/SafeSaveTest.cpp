// Saving replaces a file whole or not at all: a save that fails half-way (a
// full disk, a folder in the way, no folder) leaves the old file byte for byte
// and nothing beside it; a save that succeeds keeps the file's permissions and
// a link to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "core/Messages.h"
#include "storage/AppData.h"
#include "tests/storage/DesignFixture.h"
#include "tests/storage/FileSizeLimit.h"
#include "tests/storage/TempDir.h"

namespace quintrel {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::FileSizeLimit;
using testing::TDesignFixture;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

// Collects the bare file names directly inside `folder`, not recursing, into a sorted set, so two
// listings compare equal regardless of iteration order; comparing a listing before and after a
// save shows whether any extra file was left beside the target.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A container of `size` bytes of content, written to `path`.
bool WriteContainer(const std::string& path, const std::string& key, std::size_t size) {
  // Writes `size` copies of 'n' as one string under `key` and returns whether `Finish()` reports
  // success, so callers see a failed save only as `false`.
  TAppData data(path);
  data.SetKey(key);
  data.StartWriting("Quintrel.Test");
  std::string text(size, 'n');
  data.ExchangeString(text);
  return static_cast<bool>(data.Finish());
}

// Each case makes the save fail: either a file size limit cuts the write short, or the target path
// cannot hold a file. The checks then require that old.bin is unchanged, that the folder listing
// is as before, that "folder" is still empty, and that no message was raised.
TEST(SafeSave, AFailedSaveLeavesTheOldFileAndNoStrayFile) {
  struct Case {
    const char* what;
    const char* target;  // inside the test folder
    // Only values above zero install a limit (see the `if` below), so 0 means the save runs
    // unlimited and fails on the path alone.
    rlim_t fileSizeLimit;  // 0: none
  };
  const Case cases[] = {
      {"disk full half-way", "old.bin", 8 * 1024},
      {"disk full before the first byte", "old.bin", 1},
      {"a folder where the file should be", "folder", 0},
      {"no such folder", "missing/old.bin", 0},
      {"a path naming a folder", "folder/", 0},
  };
  // 20000 bytes is already larger than the 8 * 1024 = 8192 byte limit, so a save that truncated
  // old.bin in place would show up as changed bytes.
  const Bytes old(20000, 0x5A);
  // Every case runs once without a key and once with "secret", so both ways of writing the
  // container must fail in the same way.
  for (const std::string& key : {std::string(), std::string("secret")}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", key '" + key + "'");
      TempDir dir;
      // The folder is the parent of any file path TempDir hands out; "x" is never created.
      const fs::path folder = fs::path(dir.File("x")).parent_path();
      WriteBytes(dir.File("old.bin"), old);
      fs::create_directory(dir.File("folder"));
      // Taken after old.bin and "folder" exist, so the expected listing is exactly those two
      // names.
      const std::set<std::string> before = Listing(folder);

      // Collects messages raised during the save; the check at the end requires that a failed save
      // raises none.
      MessageCapture messages;
      bool saved = true;
      {
        // The limit object is destroyed at the end of this block, before the checks read any file
        // back.
        std::unique_ptr<FileSizeLimit> limit;
        if (c.fileSizeLimit > 0) limit = std::make_unique<FileSizeLimit>(c.fileSizeLimit);
        // 64 * 1024 = 65536 bytes of content, more than either limit and more than the 20000-byte
        // old file.
        saved = WriteContainer(dir.File(c.target), key, 64 * 1024);
      }
      EXPECT_FALSE(saved);
      EXPECT_EQ(FileBytes(dir.File("old.bin")), old);
      EXPECT_EQ(Listing(folder), before);
      // Covers the "folder" and "folder/" targets: nothing may be created inside the folder that
      // stands in the way.
      EXPECT_TRUE(Listing(folder / "folder").empty());
      EXPECT_TRUE(messages.Messages().empty());
    }
  }
}

// The project is first saved without a limit, then saved again under a limit of half its size. The
// second save must fail and leave the first file readable with its old contents.
TEST(SafeSave, AFailedProjectSaveKeepsTheOldProjectReadable) {
  TempDir dir;
  const std::string path = dir.File("Carport.quintrel");
  TDesignFixture f;
  auto photo = std::make_unique<TBTLPhoto>();
  photo->Picture->Path = "site.jpg";
  // 30000 bytes of photo data make the project file large, so half its size still lets part of the
  // second save reach the disk before it fails.
  photo->Picture->JpegCopy.assign(30000, 0x11);
  f.photos.Add(std::move(photo));
  f.site.cityName = "before";
  ASSERT_TRUE(SaveProject(path, f.design));
  const Bytes old = FileBytes(path);

  // Any part of the second save that reached the file would carry "after", which the reopen check
  // would catch.
  f.site.cityName = "after";
  {
    // With an old file of, for example, 40000 bytes, the limit is 20000 bytes, and the rewrite
    // stops partway through.
    FileSizeLimit limit(old.size() / 2);
    EXPECT_FALSE(SaveProject(path, f.design));
  }
  EXPECT_EQ(FileBytes(path), old);
  // Only the project file may remain; no partially written file is left beside it.
  EXPECT_EQ(Listing(fs::path(path).parent_path()), std::set<std::string>{"Carport.quintrel"});

  TDesignFixture reopened;
  ASSERT_TRUE(OpenProject(path, reopened.design));
  EXPECT_EQ(reopened.site.cityName, "before");
}

// The save goes through a symlink. The link must stay a link, the real file must get the new
// content, and the real file must keep its 0640 permissions (owner read and write, group read).
TEST(SafeSave, AReplacedFileKeepsItsPermissionsAndLinks) {
  TempDir dir;
  const std::string real = dir.File("real.bin");
  const std::string link = dir.File("link.bin");
  WriteBytes(real, Bytes(100, 1));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, link);

  ASSERT_TRUE(WriteContainer(link, "secret", 500));
  EXPECT_TRUE(fs::is_symlink(link));
  // The real file held 100 bytes before; 500 bytes of content plus the container around it can
  // only exceed 500 if the save wrote through to it.
  EXPECT_GT(FileBytes(real).size(), 500u);
  // Masking with `perms::all` compares only the permission bits and ignores set-uid, set-gid and
  // sticky bits.
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Exactly the two original names remain, so no other file was left in the folder by the replace.
  EXPECT_EQ(Listing(fs::path(real).parent_path()), (std::set<std::string>{"link.bin", "real.bin"}));
}

}  // namespace
}  // namespace quintrel
