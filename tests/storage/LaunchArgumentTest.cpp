// The start-up argument as desktops hand it over: percent-encoded design
// links and file URLs are decoded, paths as typed are left alone.
#include <gtest/gtest.h>

#include <string>

#include "storage/LaunchArgument.h"

namespace quintrel {
namespace {

TEST(LaunchArgument, LinksAndFileUrlsAreDecodedAndPathsKeptAsTyped) {
  struct TCase {
    std::string argument;
    std::string opened;
  };
  const TCase cases[] = {
      // Links, as browsers and mail programs pass them on.
      {"quintrel:W3%2CW%3D600", "quintrel:W3,W=600"},
      {"quintrel:W4,W=450,L=600,D=2", "quintrel:W4,W=450,L=600,D=2"},
      {"QUINTREL:w3%2cw%3d600", "quintrel:w3,w=600"},  // scheme and hex digits in any case
      {"quintrel:W3,%20W=600", "quintrel:W3, W=600"},
      {"quintrel:W3,KK=Z%C5%82oty", "quintrel:W3,KK=Z\xC5\x82oty"},  // UTF-8 bytes stay UTF-8
      {"quintrel:W3,W=100%", "quintrel:W3,W=100%"},                 // a '%' without two digits stays
      {"quintrel:W3,%4", "quintrel:W3,%4"},
      {"quintrel:W3,%G1", "quintrel:W3,%G1"},
      {"quintrel:W3%252C", "quintrel:W3%2C"},  // decoded once only
      {"quintrel:W3,%00W=600", "quintrel:W3,%00W=600"},
      {"quintrel:", "quintrel:"},
      // File URLs, as file managers pass a double-clicked project.
      {"file:///home/anna/Carport%20W4.quintrel", "/home/anna/Carport W4.quintrel"},
      {"file://localhost/tmp/a.quintrel", "/tmp/a.quintrel"},
      {"FILE://LocalHost/tmp/a.quintrel", "/tmp/a.quintrel"},
      {"file:/tmp/a.quintrel", "/tmp/a.quintrel"},
      {"file:///tmp/wiata%C5%82.quintrel", "/tmp/wiata\xC5\x82.quintrel"},
      {"file:///tmp/a%23b.quintrel#part", "/tmp/a#b.quintrel"},
      // Not a local file: left as given, so opening it names what came.
      {"file://server/share/a.quintrel", "file://server/share/a.quintrel"},
      {"file://localhostx/a.quintrel", "file://localhostx/a.quintrel"},
      {"file:///tmp/a%00.quintrel", "file:///tmp/a%00.quintrel"},
      {"file:a.quintrel", "file:a.quintrel"},
      // Paths as typed may carry '%' of their own.
      {"/home/anna/100%25 carport.quintrel", "/home/anna/100%25 carport.quintrel"},
      {"Carport%20W4.quintrel", "Carport%20W4.quintrel"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(DecodeLaunchArgument(c.argument), c.opened) << c.argument;
}

}  // namespace
}  // namespace quintrel
