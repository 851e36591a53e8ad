// A uniquely named temporary folder for one test, removed with its files.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

namespace quintrel::testing {

class TempDir {
 public:
  // The name joins a steady_clock tick count with a counter shared by every TempDir in the
  // process, so two folders made within the same tick still get different names.
  TempDir() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("quintrel-storage-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  // The error_code overload keeps the destructor from throwing if removal fails.
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted, so only one object ever removes a given folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Only joins the name to the folder; it creates no file.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quintrel::testing
