// A multipart/form-data body (RFC 7578) built in memory: fields and files in
// the order given, each under its name, so the body's size is known before
// it is sent and its layout can be checked byte for byte.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quintrel {

struct TFormPart {
  std::string Name;
  std::string Content;
  // Files only: the name the receiver sees and the content type.
  bool IsFile = false;
  std::string FileName;
  std::string ContentType;

  static TFormPart Field(std::string name, std::string value) {
    return {std::move(name), std::move(value), false, {}, {}};
  }
  static TFormPart File(std::string name, std::string fileName, std::string contentType, std::string content) {
    return {std::move(name), std::move(content), true, std::move(fileName), std::move(contentType)};
  }
};

// A boundary that occurs in no part's content: a fixed prefix and random
// hex digits, drawn again on the (unlikely) chance of a collision.
std::string MultipartBoundary(std::span<const TFormPart> parts);

// The request's Content-Type: "multipart/form-data; boundary=" and the boundary.
std::string MultipartContentType(std::string_view boundary);

// The body. False, with the reason in `error`, when a part's name, file
// name or content type holds a quote, a line break or another control
// character (it would break the part's header), or when the boundary
// occurs in a content.
bool BuildMultipartBody(std::span<const TFormPart> parts, std::string_view boundary, std::string& body,
                        std::string& error);

}  // namespace quintrel
