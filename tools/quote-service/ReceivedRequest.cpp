// Checking and storing of received quote requests.
#include "tools/quote-service/ReceivedRequest.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "quote/Base128.h"

namespace quintrel::service {
namespace {

namespace fs = std::filesystem;

// One slot of the expected layout: IsFile means the part must carry a file name, and Optional
// means it may be missing.
struct TExpectedPart {
  const char* Name;
  bool IsFile;
  bool Optional;
};

// The parts must arrive in exactly this order; "conf" is the only entry that may be absent.
constexpr std::array<TExpectedPart, 12> kLayout = {{
    {"data", false, false},
    {"data2", false, false},
    {"t", false, false},
    {"lang", false, false},
    {"ver", false, false},
    {"veric", false, false},
    {"conf", false, true},
    {"rname", false, false},
    {"f1", true, false},
    {"f2", true, false},
    {"f3", true, false},
    {"f3n", false, false},
}};

bool StartsWith(const std::string& bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && bytes.compare(0, prefix.size(), prefix) == 0;
}

// The first part with that name, or null; the later checks in CheckQuoteRequest dereference it
// without testing, because the layout walk has already matched every required name.
const TReceivedPart* FindPart(const std::vector<TReceivedPart>& parts, std::string_view name) {
  for (const TReceivedPart& part : parts)
    if (part.Name == name) return &part;
  return nullptr;
}

// A file name that can't leave its folder or surprise a shell.
std::string SafeFileName(const std::string& name) {
  // filename() drops any directory parts, and each byte outside A-Z, a-z, 0-9, '.', '-' and '_'
  // becomes '_', so "../my quote.quintrel" gives "my_quote.quintrel" and each byte of a multi-byte
  // UTF-8 character becomes its own '_'.
  std::string safe;
  for (char c : fs::path(name).filename().string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '-' || c == '_';
    safe += plain ? c : '_';
  }
  // An empty result, or one made only of dots such as "." or "..", becomes "file".
  if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "file";
  return safe;
}

// The file a base-128 field is stored in, decoded; null for other parts.
const char* DecodedFile(std::string_view name) {
  // These names match the files StoreQuoteRequest writes the decoded texts to.
  if (name == "data") return "data.html";
  if (name == "data2") return "data2.html";
  if (name == "t") return "subject.txt";
  return nullptr;
}

// Truncates any existing file; the result is the stream's state after the write, false when
// opening or writing failed.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

bool CheckQuoteRequest(std::vector<TReceivedPart> parts, TCheckedRequest& request, std::string& error) {
  // Reset first, so a failed check leaves no values behind from an earlier request.
  request = {};
  size_t next = 0;
  // A single cursor walks the parts alongside the layout: without "conf", the part at the cursor
  // when "conf" is expected is "rname", so the optional slot is skipped and "rname" then matches
  // the next slot.
  for (const TExpectedPart& expected : kLayout) {
    if (next < parts.size() && parts[next].Name == expected.Name) {
      const TReceivedPart& part = parts[next++];
      // A file slot needs a non-empty file name, and a field slot needs none.
      if (expected.IsFile != !part.FileName.empty()) {
        error = std::string("part '") + expected.Name + (expected.IsFile ? "' is not a file" : "' is a file");
        return false;
      }
      continue;
    }
    if (!expected.Optional) {
      error = std::string("part '") + expected.Name + "' is missing or out of order (found '" +
              (next < parts.size() ? parts[next].Name : std::string("the end")) + "')";
      return false;
    }
  }
  // Parts left over after "f3n" are refused.
  if (next < parts.size()) {
    error = "unexpected part '" + parts[next].Name + "'";
    return false;
  }

  struct TEncoded {
    const char* name;
    std::string* target;
  };
  // The three base-128 fields are decoded straight into the request's texts.
  for (const TEncoded& encoded : {TEncoded{"data", &request.Document}, TEncoded{"data2", &request.CustomerDocument},
                                  TEncoded{"t", &request.Subject}}) {
    std::string reason;
    if (!DecodeBase128(FindPart(parts, encoded.name)->Content, *encoded.target, reason)) {
      error = std::string("part '") + encoded.name + "' is not base-128: " + reason;
      return false;
    }
  }
  const std::string& language = FindPart(parts, "lang")->Content;
  if (language != "PL" && language != "EN" && language != "DE" && language != "FR") {
    error = "language '" + language + "' is none of PL, EN, DE, FR";
    return false;
  }
  // "ver" must be "PL" whatever "lang" says.
  if (FindPart(parts, "ver")->Content != "PL") {
    error = "'ver' is not PL";
    return false;
  }
  if (!FindPart(parts, "veric")->Content.empty()) {
    error = "'veric' is not empty";
    return false;
  }
  // "conf" may be absent; when present it must be exactly "1", which sets Confirmation.
  if (const TReceivedPart* conf = FindPart(parts, "conf")) {
    if (conf->Content != "1") {
      error = "'conf' is not 1";
      return false;
    }
    request.Confirmation = true;
  }
  for (const char* name : {"f1", "f2", "f3"}) {
    if (FindPart(parts, name)->Content.empty()) {
      error = std::string("file '") + name + "' is empty";
      return false;
    }
  }
  // The preview must begin with the JPEG start-of-image marker and the logo with the PNG
  // signature.
  if (!StartsWith(FindPart(parts, "f1")->Content, "\xFF\xD8")) {
    error = "the preview 'f1' is not a JPEG";
    return false;
  }
  if (!StartsWith(FindPart(parts, "f2")->Content, "\x89PNG\r\n\x1A\n")) {
    error = "the logo 'f2' is not a PNG";
    return false;
  }
  // Compared with the file name exactly as it was received, before SafeFileName changes it.
  if (FindPart(parts, "f3n")->Content != FindPart(parts, "f3")->FileName) {
    error = "'f3n' does not name the project file 'f3'";
    return false;
  }
  // The parts move into the request only after every check has passed.
  request.Parts = std::move(parts);
  return true;
}

std::string StoreQuoteRequest(const std::string& store, const TCheckedRequest& request, std::string& error) {
  std::error_code failure;
  // A failure here is not reported at this point; it comes up when creating the first request
  // folder fails.
  fs::create_directories(store, failure);
  fs::path folder;
  // The search for a free number goes on from the last folder made in this
  // store: started from 1 each time, every request tried all the numbers
  // before it (a thousand requests in, that was most of a request's time).
  // Only the choice of the folder is serialised; the files are written
  // outside the lock.
  static std::mutex nextMutex;
  // One counter per store path, shared by every call and thread through nextMutex.
  static std::map<std::string, long> nextNumber;
  {
    std::lock_guard lock(nextMutex);
    long& next = nextNumber.try_emplace(store, 1).first->second;
    for (long number = next; number < kLastRequestNumber; ++number) {
      char name[32];
      // "%04ld" pads to at least four digits: 7 gives "request-0007", and 12345 gives
      // "request-12345".
      std::snprintf(name, sizeof name, "request-%04ld", number);
      // create_directory returns false without an error when the folder already exists, and the
      // loop then tries the next number; a real error ends the search.
      if (fs::create_directory(fs::path(store) / name, failure)) {
        folder = fs::path(store) / name;
        // The next call starts after this number; a folder whose files later fail to write keeps
        // its number and is not reused.
        next = number + 1;
        break;
      }
      if (failure) break;
    }
  }
  if (folder.empty()) {
    error = "no new folder can be made in '" + store + "'" + (failure ? ": " + failure.message() : "");
    return {};
  }

  nlohmann::ordered_json record;
  record["subject"] = request.Subject;
  record["confirmation"] = request.Confirmation;
  record["parts"] = nlohmann::ordered_json::array();
  // The decoded texts are written first; && stops all further writing after the first failure.
  bool written = WriteFile(folder / "data.html", request.Document) &&
                 WriteFile(folder / "data2.html", request.CustomerDocument) &&
                 WriteFile(folder / "subject.txt", request.Subject);
  for (const TReceivedPart& part : request.Parts) {
    nlohmann::ordered_json entry;
    entry["name"] = part.Name;
    entry["size"] = part.Content.size();
    // Decoded parts are named only by their file in the record, plain fields keep their text
    // inline, and file parts are stored as the part name plus the safe file name, e.g.
    // "f3-my_quote.quintrel".
    if (const char* decoded = DecodedFile(part.Name)) {
      entry["decoded"] = decoded;
    } else if (part.FileName.empty()) {
      // What is not valid UTF-8 shows as replacement characters here.
      entry["value"] = part.Content;
    } else {
      const std::string stored = part.Name + "-" + SafeFileName(part.FileName);
      entry["fileName"] = part.FileName;
      entry["contentType"] = part.ContentType;
      entry["stored"] = stored;
      written = written && WriteFile(folder / stored, part.Content);
    }
    record["parts"].push_back(std::move(entry));
  }
  // Two-space indentation; invalid UTF-8 is replaced rather than making dump throw.
  const std::string json = record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  written = written && WriteFile(folder / "request.json", json);
  if (!written) {
    error = "cannot write into '" + folder.string() + "'";
    return {};
  }
  return folder.string();
}

}  // namespace quintrel::service
