// The multipart body: "--boundary", the part's headers, a blank line and the
// content, for each part; "--boundary--" closes it. Lines end in CR LF.
#include "quote/Multipart.h"

#include <random>

namespace quintrel {
namespace {

// Names, file names and types go into quoted header parameters. A control byte such as CR or LF
// could start a new header line, and a quote would end the parameter early, so both are refused.
// Bytes from 0x80 up pass.
bool HeaderSafe(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '"') return false;
  }
  return true;
}

// The generator is seeded once and then shared by all calls. Each digit uses the low four bits of
// one draw.
std::string RandomHex(int digits) {
  static std::mt19937_64 generator{std::random_device{}()};
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < digits; ++i) text += kHex[generator() & 15];
  return text;
}

}  // namespace

// A new random boundary is drawn until no part's content contains it. With an empty span, the
// first draw is returned.
std::string MultipartBoundary(std::span<const TFormPart> parts) {
  for (;;) {
    std::string boundary = "----QuintrelFormBoundary" + RandomHex(24);
    bool clear = true;
    for (const TFormPart& part : parts)
      if (part.Content.find(boundary) != std::string::npos) clear = false;
    if (clear) return boundary;
  }
}

std::string MultipartContentType(std::string_view boundary) {
  return "multipart/form-data; boundary=" + std::string(boundary);
}

// Every part is checked before anything is written, so a failure leaves `body` empty with the
// reason in `error`.
bool BuildMultipartBody(std::span<const TFormPart> parts, std::string_view boundary, std::string& body,
                        std::string& error) {
  body.clear();
  size_t size = 0;
  for (const TFormPart& part : parts) {
    if (!HeaderSafe(part.Name) || !HeaderSafe(part.FileName) || !HeaderSafe(part.ContentType)) {
      error = "part '" + part.Name + "' has a name or type that can't go into a header";
      return false;
    }
    if (part.Content.find(boundary) != std::string::npos) {
      error = "the boundary occurs in part '" + part.Name + "'";
      return false;
    }
    // The 200 bytes per part are only a reserve for the header lines; the body grows beyond them
    // if needed.
    size += part.Content.size() + part.Name.size() + part.FileName.size() + 200;
  }
  body.reserve(size);
  for (const TFormPart& part : parts) {
    body += "--";
    body += boundary;
    body += "\r\nContent-Disposition: form-data; name=\"" + part.Name + "\"";
    // Only file parts carry a filename and a Content-Type, and an empty type becomes
    // application/octet-stream.
    if (part.IsFile) {
      body += "; filename=\"" + part.FileName + "\"\r\nContent-Type: ";
      body += part.ContentType.empty() ? "application/octet-stream" : part.ContentType;
    }
    body += "\r\n\r\n";
    body += part.Content;
    // This CR LF belongs to the next delimiter line, so each part's content is sent byte for byte.
    body += "\r\n";
  }
  body += "--";
  body += boundary;
  body += "--\r\n";
  return true;
}

}  // namespace quintrel
