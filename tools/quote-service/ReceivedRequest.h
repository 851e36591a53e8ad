// What the reference quote service does with one request: checks the parts
// against the program's request layout, decodes the base-128 fields and
// stores everything in a folder of its own.
#pragma once

#include <string>
#include <vector>

namespace quintrel::service {

// One part of the multipart body as it arrived.
struct TReceivedPart {
  std::string Name;
  std::string FileName;  // empty for a plain field
  std::string ContentType;
  std::string Content;
};

// A request that passed the checks, with its encoded fields decoded.
struct TCheckedRequest {
  std::vector<TReceivedPart> Parts;  // in arrival order
  std::string Document;              // "data", UTF-8 HTML
  std::string CustomerDocument;      // "data2"
  std::string Subject;               // "t"
  bool Confirmation = false;         // "conf" was sent
};

// The parts in the order the program sends them ("conf" only with a
// confirmation), every field and file under its name, "data", "data2" and
// "t" valid base-128, "lang" one of PL, EN, DE, FR, "ver" "PL", "veric"
// empty, "conf" "1", the files non-empty with file names, "f1" a JPEG, "f2"
// a PNG, and "f3n" the name "f3" came with. False with the first problem
// found, in English, in `error`.
bool CheckQuoteRequest(std::vector<TReceivedPart> parts, TCheckedRequest& request, std::string& error);

// Request folders are numbered from 1 up to this (at least four digits).
inline constexpr long kLastRequestNumber = 100000000;

// Writes the request into a new folder "request-NNNN" under `store`, the
// first number free after the last one this service made there:
// "data.html", "data2.html", "subject.txt", each file as "<part>-<file
// name>" (the name reduced to letters, digits, '.', '-' and '_'), and
// "request.json" listing every part in arrival order (name, size, and the
// field's value, the file its decoded text went to, or the file's name,
// content type and stored name) with the decoded subject and the
// confirmation flag. Returns the folder, empty
// when it could not be written (`error` says why).
std::string StoreQuoteRequest(const std::string& store, const TCheckedRequest& request, std::string& error);

}  // namespace quintrel::service
