// A quote request's surroundings for the tests: the start-up design in a
// temporary per-user folder, a project copy written by the project code, a
// plain JPEG as the preview, and a record of the panel changes and progress.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "imaging/ImageExt.h"
#include "quote/QuoteRequest.h"
#include "document/DesignDocument.h"
#include "storage/Project.h"
#include "tests/quote/QuoteTestSupport.h"
#include "tests/storage/TempDir.h"

namespace quintrel::testing {

// Stands in for the program around a quote request. The public fields set its answers (Prices,
// Confirmation, SaveFails, PreviewFails, the preview size) and record what the request did
// (Panels, ProgressCalls, LastSent, LastTotal). Every file it names lives in its own temporary
// folder.
class TTestHost : public TQuoteRequestHost {
 public:
  // Starts each host with SampleCustomer's data in the design's quote form, so a request sees a
  // fully filled-in customer unless a test changes it.
  TTestHost() { design.QuoteForm = SampleCustomer(); }

  const TBTLQuoteForm& QuoteForm() const override { return design.QuoteForm; }
  const TBTLShed& Shed() const override { return design.Shed(); }
  const TBTLObject& Colors() const override { return design.Colors(); }
  bool SendConfirmation() const override { return Confirmation; }
  // Null when Prices is empty; otherwise a pointer into the host's own optional, so it is only
  // usable while the host exists.
  const TPriceList* PriceList() const override { return Prices ? &*Prices : nullptr; }

  std::string UserFilePath(std::string_view baseName) override {
    // Puts the name in the host's folder and appends kProjectExtension, so tests can find the
    // saved copy with File or Exists under that full name.
    return folder.File(std::string(baseName) + kProjectExtension);
  }
  TResult SaveProject(const std::string& path) override {
    // With SaveFails set, nothing is written and the request gets a failure reason, which drives
    // its error path.
    if (SaveFails) return TReason("the file could not be written.");
    return quintrel::SaveProject(path, design);
  }
  std::string MakePreview(const std::string& previewFolder) override {
    // An empty path means no preview, both when PreviewFails is set and when allocating or saving
    // the image fails.
    if (PreviewFails) return {};
    TImageExt image;
    // previewFolder is joined without a separator, so it must already end with one.
    const std::string path = previewFolder + "konstrukcja.jpg";
    // A 3-channel image of PreviewWidth x PreviewHeight (850 x 500 unless changed) filled with one
    // value and saved at quality 50.
    if (!image.AllocateFilled(PreviewWidth, PreviewHeight, 0x806040, 3) || !image.SaveImage(path, 50)) return {};
    return path;
  }

  // Opening and closing each append one entry, so Panels keeps their order, e.g. {"open:
  // <status>", "close"}.
  void OpenProgressPanel(const std::string& status) override { Panels.push_back("open: " + status); }
  // Keeps only the number of calls and the last pair, which is enough to check that progress was
  // reported and where it ended.
  void ShowProgress(std::uint64_t sent, std::uint64_t total) override {
    ++ProgressCalls;
    LastSent = sent;
    LastTotal = total;
  }
  void CloseProgressPanel() override { Panels.push_back("close"); }

  std::string File(const std::string& name) const { return folder.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.File(name)); }
  // What a project file of the design holds now.
  std::string Snapshot() {
    // Saves to a scratch name in the host's folder, reads the bytes back and deletes the file. An
    // empty string means the save failed.
    const std::string path = folder.File("snapshot.quintrel");
    if (!quintrel::SaveProject(path, design)) return {};
    std::string bytes;
    std::ifstream file(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
  }

  TDesignDocument design;
  std::optional<TPriceList> Prices;
  bool Confirmation = true;
  bool SaveFails = false;
  bool PreviewFails = false;
  int PreviewWidth = 850;
  int PreviewHeight = 500;
  std::vector<std::string> Panels;
  int ProgressCalls = 0;
  std::uint64_t LastSent = 0;
  std::uint64_t LastTotal = 0;

 private:
  TempDir folder;
};

// A port on 127.0.0.1 that nothing listens on (free a moment ago).
inline int UnusedPort() {
  // Binding to port 0 lets the system pick a free loopback port, and getsockname reads it back.
  // Another process could take it after the socket is closed.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(socket);
  // 0 when bind or getsockname fails, including when socket itself failed.
  return port;
}

inline std::string LocalUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/quote"; }

}  // namespace quintrel::testing
