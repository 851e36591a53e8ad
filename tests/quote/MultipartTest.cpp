// The multipart body: parts in order under their names, file headers, the
// closing delimiter, boundaries that never occur in a content, and refused
// header texts.
#include <gtest/gtest.h>

#include <vector>

#include "quote/Multipart.h"

namespace quintrel {
namespace {

// Each part opens with "--" and the boundary, then a Content-Disposition header. File parts also
// get a filename and a Content-Type. Then come a blank line, the raw content and CRLF. The body
// ends with "--boundary--" and CRLF.
TEST(Multipart, BodyLayout) {
  const std::vector<TFormPart> parts = {
      TFormPart::Field("lang", "PL"),
      TFormPart::Field("veric", ""),
      TFormPart::File("f2", "logo.png", "application/octet-stream", std::string("\x89PNG\0\r\n", 7)),
  };
  std::string body, error;
  // An empty field still gets its blank line and closing CRLF. Binary content with NUL and CRLF
  // bytes passes through unchanged.
  ASSERT_TRUE(BuildMultipartBody(parts, "XyZ", body, error)) << error;
  EXPECT_EQ(body,
            "--XyZ\r\nContent-Disposition: form-data; name=\"lang\"\r\n\r\nPL\r\n"
            "--XyZ\r\nContent-Disposition: form-data; name=\"veric\"\r\n\r\n\r\n"
            "--XyZ\r\nContent-Disposition: form-data; name=\"f2\"; filename=\"logo.png\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\n" +
                std::string("\x89PNG\0\r\n", 7) +
                "\r\n"
                "--XyZ--\r\n");
  EXPECT_EQ(MultipartContentType("XyZ"), "multipart/form-data; boundary=XyZ");
}

// MultipartBoundary gives a new value on each call, at most 70 characters long. The value never
// occurs in any part's content. BuildMultipartBody refuses a boundary that does occur in a
// content, and then leaves the body empty.
TEST(Multipart, BoundaryIsFreshAndNeverInAContent) {
  const std::string first = MultipartBoundary({});
  EXPECT_NE(first, MultipartBoundary({}));
  EXPECT_LE(first.size(), 70u);
  const std::vector<TFormPart> parts = {TFormPart::Field("data", "text with " + first + " inside")};
  const std::string boundary = MultipartBoundary(parts);
  EXPECT_EQ(parts[0].Content.find(boundary), std::string::npos);
  std::string body, error;
  EXPECT_FALSE(BuildMultipartBody(parts, first, body, error));
  EXPECT_TRUE(body.empty());
}

// Names, filenames and content types that hold a double quote or CRLF are refused with an error
// message. A quote would end the quoted value early, and CRLF would start a new header line.
TEST(Multipart, RefusesHeaderBreakingNames) {
  for (const TFormPart& part : {TFormPart::Field("a\"b", "x"), TFormPart::Field("a\r\nX-Evil: 1", "x"),
                                TFormPart::File("f1", "evil\".jpg", "application/octet-stream", "x"),
                                TFormPart::File("f1", "a.jpg", "text/plain\r\nX: y", "x")}) {
    std::string body, error;
    // Each part is passed alone as a one-element range.
    EXPECT_FALSE(BuildMultipartBody({&part, 1}, "B", body, error)) << part.Name;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace quintrel
