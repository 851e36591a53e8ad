// Fuzz target: the container file on any bytes, without a key and with the
// project key, followed by transfers of every kind from whatever loaded.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Messages.h"
#include "storage/AppData.h"
#include "storage/ProjectKey.h"

namespace {

struct Colour {
  std::string name;
  std::string code;
};

class Catalogue : public quintrel::TColorCatalogAccess<Colour> {
 public:
  Colour* FindColor(std::string_view name) const override {
    for (Colour& colour : colours_) {
      if (colour.name == name || colour.code == name) return &colour;
    }
    return nullptr;
  }
  std::string ColorName(const Colour& colour) const override { return colour.name; }
  quintrel::TColorRgb ColorRgb(const Colour&) const override { return {}; }

  Colour* First() const { return &colours_[0]; }

 private:
  mutable Colour colours_[2] = {{"TM 1835", "TM 1835"}, {"Br\xB9z", "BRAZOWY"}};
};

// A read that fails must leave the value as it was.
template <class T, class Transfer>
void ReadOrKeep(T sentinel, Transfer transfer) {
  T value = sentinel;
  if (!transfer(value) && !(value == sentinel)) __builtin_trap();
}

void ReadValues(quintrel::TAppData& data) {
  static const Catalogue catalogue;
  ReadOrKeep<std::uint32_t>(7, [&](auto& v) { return data.ExchangeUnsigned(v); });
  ReadOrKeep<std::int32_t>(-7, [&](auto& v) { return data.ExchangeInt(v); });
  ReadOrKeep<std::uint8_t>(9, [&](auto& v) { return data.ExchangeByte(v); });
  ReadOrKeep<bool>(true, [&](auto& v) { return data.ExchangeBool(v); });
  ReadOrKeep<double>(1.5, [&](auto& v) { return data.ExchangeDouble(v); });
  ReadOrKeep<float>(2.5f, [&](auto& v) { return data.ExchangeFloat(v); });
  Colour* colour = catalogue.First();
  data.ExchangeColor(colour, catalogue);
  char raw[3] = {'a', 'b', 'c'};
  if (!data.Exchange(raw, 3) && std::string_view(raw, 3) != "abc") __builtin_trap();
  for (int i = 0; i < 16; ++i) {
    std::string text = "stale";
    const bool read = data.ExchangeString(text);
    if (!read && !text.empty()) __builtin_trap();
    if (!read) break;
  }
  const auto& stream = data.Stream();
  if (stream.Position() < 0 || stream.Position() > stream.Size()) __builtin_trap();
  if (!data.Finish()) __builtin_trap();  // reading: nothing to write, nothing to fail
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The cipher messages are expected on damaged input; keep the output quiet.
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  static const std::string key = quintrel::ProjectCipherKey();
  (void)quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  for (const std::string& attempt : {std::string(), key}) {
    quintrel::TAppData container("");
    container.SetKey(attempt);
    if (container.LoadFromBytes(bytes, quintrel::kProjectSignature)) ReadValues(container);
  }
  // Without a signature the whole input is read as values.
  quintrel::TAppData unsigned_container("");
  if (unsigned_container.LoadFromBytes(bytes, "")) ReadValues(unsigned_container);
  return 0;
}
