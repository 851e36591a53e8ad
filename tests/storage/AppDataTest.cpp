// The container file: one transfer routine for both directions, the file
// layouts with and without a key, damaged and truncated files, colour
// references by name, and the project key setting.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "storage/AppData.h"
#include "storage/FileCipher.h"
#include "storage/ProjectKey.h"
#include "tests/storage/TempDir.h"

namespace quintrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::TempDir;

// Every container written here starts with these 13 bytes. Plain files continue with values; keyed
// files continue with a length and enciphered blocks that repeat the signature.
const std::string kSignature = "Quintrel.Test";

// Reads the whole file. A file that cannot be opened gives an empty vector, because the stream
// iterators then start at end of stream.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// trunc discards any earlier content, so each case starts from exactly these bytes.
void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the first Size() bytes the stream holds, for example the copy that Finish hands back.
Bytes StreamBytes(const TMKMemoryStream& stream) {
  return Bytes(stream.Data(), stream.Data() + stream.Size());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Copies only the characters, with no terminating zero: Text("SIG") is 3 bytes.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A stand-in for the colour catalogue.
struct FakeColor {
  std::string name;
  std::string code;
  TColorRgb rgb;
};

// Finds a colour by name or by code, taking the first match in vector order, and returns a pointer
// into its own vector. The vector is never resized after construction, so those pointers stay
// fixed and tests compare them with At().
class FakeCatalog : public TColorCatalogAccess<FakeColor> {
 public:
  explicit FakeCatalog(std::vector<FakeColor> colors) : colors_(std::move(colors)) {}

  FakeColor* FindColor(std::string_view name) const override {
    for (FakeColor& color : colors_) {
      if (color.name == name || color.code == name) return &color;
    }
    return nullptr;
  }
  std::string ColorName(const FakeColor& color) const override { return color.name; }
  TColorRgb ColorRgb(const FakeColor& color) const override { return color.rgb; }

  FakeColor* At(std::size_t i) const { return &colors_[i]; }

 private:
  // mutable, so that the const lookups can hand out non-const pointers to entries.
  mutable std::vector<FakeColor> colors_;
};

// One record of every kind, described once for reading and writing.
struct Record {
  std::uint8_t byte = 0;
  bool flag = false;
  std::int32_t integer = 0;
  std::uint32_t word = 0;
  float single = 0;
  double real = 0;
  std::string empty;
  std::string text;
  std::string longText;
  char raw[4] = {0, 0, 0, 0};

  // Field order is file order. After the double ends at 22, each string is a 4-byte length plus
  // its bytes, so the empty one takes only 22..25. The four raw bytes come last, with no length.
  void Transfer(TAppData& data) {
    data.ExchangeByte(byte);
    data.ExchangeBool(flag);
    data.ExchangeInt(integer);
    data.ExchangeUnsigned(word);
    data.ExchangeFloat(single);
    data.ExchangeDouble(real);
    data.ExchangeString(empty);
    data.ExchangeString(text);
    data.ExchangeString(longText);
    // Raw bytes carry no length, so the reader must know the count in advance.
    data.Exchange(raw, 4);
  }

  // raw has no terminator, so it is compared with memcmp. The float and double can be compared
  // exactly because they are stored as their bytes.
  bool operator==(const Record& other) const {
    return byte == other.byte && flag == other.flag && integer == other.integer && word == other.word &&
           single == other.single && real == other.real && empty == other.empty && text == other.text &&
           longText == other.longText && std::memcmp(raw, other.raw, 4) == 0;
  }
};

// Every field except empty differs from its default, so a transfer skipped on either side breaks
// the comparison. empty stays empty to cover the length-only string.
Record SampleRecord() {
  Record r;
  r.byte = 200;
  r.flag = true;
  r.integer = -123456;
  r.word = 0xDEADBEEF;
  r.single = -2.5f;
  r.real = 6.25e-3;
  r.text = "Wiata \xB3\xF3\x9Cna";  // Windows-1250 bytes pass through untouched
  r.longText.assign(25000, 'x');      // larger than one growth step
  std::memcpy(r.raw, "RAW!", 4);
  return r;
}

// Writes `record` with `key` to `path` (may be empty) and returns the copy.
Bytes Save(const std::string& path, const std::string& key, Record record) {
  TAppData data(path);
  EXPECT_TRUE(data.StartWriting(kSignature));
  data.SetKey(key);
  record.Transfer(data);
  TMKMemoryStream copy;
  EXPECT_TRUE(data.Finish(&copy));
  EXPECT_EQ(data.Mode(), TAppDataMode::Idle);
  return StreamBytes(copy);
}

// Three keys are tried: the empty one, which gives the plain layout, the project key, and a
// one-character key. The file must equal the copy, and the same record must read back from the
// file and from memory without any message.
TEST(AppData, RoundTripsWithAndWithoutKey) {
  TempDir dir;
  for (const std::string& key : {std::string(), ProjectCipherKey(), std::string("k")}) {
    SCOPED_TRACE("key '" + key + "'");
    MessageCapture messages;
    const std::string path = dir.File("round.bin");
    const Record written = SampleRecord();
    const Bytes copy = Save(path, key, written);
    EXPECT_EQ(ReadFileBytes(path), copy);

    TAppData fromFile(path);
    fromFile.SetKey(key);
    ASSERT_TRUE(fromFile.Load(kSignature));
    EXPECT_EQ(fromFile.Mode(), TAppDataMode::Reading);
    Record read;
    read.Transfer(fromFile);
    EXPECT_EQ(read, written);
    // Reading stops exactly at the end, so Transfer consumed every byte written, no more and no
    // less.
    EXPECT_EQ(fromFile.Stream().Position(), fromFile.Stream().Size());
    EXPECT_TRUE(fromFile.Finish());

    TAppData fromMemory("");
    fromMemory.SetKey(key);
    // An empty path with LoadFromBytes reads the same container from memory.
    ASSERT_TRUE(fromMemory.LoadFromBytes(copy, kSignature));
    Record again;
    again.Transfer(fromMemory);
    EXPECT_EQ(again, written);
    EXPECT_TRUE(messages.Messages().empty());
  }
}

// Without a key the file is the signature, then each value little-endian at its natural size. A
// bool is one byte, double 1.0 is 00 00 00 00 00 00 F0 3F, float 2.0 is 00 00 00 40, and a string
// is an int32 length followed by its bytes with no terminator.
TEST(AppData, PlainLayoutIsSignatureThenLittleEndianValues) {
  TAppData data("");
  data.StartWriting("SIG");
  std::int32_t integer = 0x01020304;
  std::uint8_t byte = 7;
  bool flag = true;
  double one = 1.0;
  float two = 2.0f;
  std::string empty, text = "ab";
  data.ExchangeInt(integer);
  data.ExchangeByte(byte);
  data.ExchangeBool(flag);
  data.ExchangeDouble(one);
  data.ExchangeFloat(two);
  // While writing, the stream already holds the signature, so the size difference measures only
  // the empty string.
  const std::int32_t before = data.Stream().Size();
  data.ExchangeString(empty);
  EXPECT_EQ(data.Stream().Size() - before, 4) << "the empty text is its length only";
  data.ExchangeString(text);
  EXPECT_EQ(data.SignatureLength(), 3);

  const Bytes expected = Concat({Text("SIG"),
                                 {0x04, 0x03, 0x02, 0x01},
                                 {0x07},
                                 {0x01},
                                 {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
                                 {0, 0, 0, 0x40},
                                 {0, 0, 0, 0},
                                 {2, 0, 0, 0, 'a', 'b'}});
  TMKMemoryStream copy;
  EXPECT_TRUE(data.Finish(&copy));
  EXPECT_EQ(StreamBytes(copy), expected);
}

// With a key, the file is the plain signature, then a 4-byte little-endian count of the plain
// bytes (signature plus values), then those plain bytes enciphered in zero-padded 8-byte blocks.
// For example, 17 plain bytes need three blocks of 24 bytes, making the file 4 + 4 + 24 long; 8
// fits one block exactly, and 5 is padded to 8.
TEST(AppData, KeyedLayoutPadsToWholeBlocks) {
  struct Case {
    std::int32_t plain;  // signature and values
    std::size_t enciphered;  // the length field and the blocks
  };
  const Case cases[] = {{16, 4 + 16}, {17, 4 + 24}, {8, 4 + 8}, {9, 4 + 16}, {5, 4 + 8},
                        // enciphered in several slices on its way out
                        {3 * 65536 + 13, 4 + 3 * 65536 + 16}};
  const std::string signature = "SIGN";
  const std::string key = "secret";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    TAppData data("");
    data.SetKey(key);
    data.StartWriting(signature);
    Bytes values(c.plain - signature.size());
    // A varying byte pattern, so a dropped, moved or doubled byte shows in the comparison.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i * 7 + 1);
    data.Exchange(values.data(), static_cast<std::int32_t>(values.size()));
    TMKMemoryStream copy;
    ASSERT_TRUE(data.Finish(&copy));

    Bytes file = StreamBytes(copy);
    ASSERT_EQ(file.size(), signature.size() + c.enciphered);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), Text(signature));
    const Bytes length(file.begin() + 4, file.begin() + 8);
    // Every count here is below 2^24, so the top length byte is zero.
    EXPECT_EQ(length, Bytes({static_cast<std::uint8_t>(c.plain), static_cast<std::uint8_t>(c.plain >> 8),
                             static_cast<std::uint8_t>(c.plain >> 16), 0}));

    // Behind the length: the whole plain content, signature again, zero-padded.
    TFileCipher cipher;
    cipher.SetKey(key);
    Bytes blocks(file.begin() + 8, file.end());
    ASSERT_TRUE(cipher.Decipher(blocks.data(), blocks.size()));
    Bytes plain = Concat({Text(signature), values});
    plain.resize(blocks.size(), 0);
    EXPECT_EQ(blocks, plain);
  }
}

// A file enciphered by an independent Blowfish (halves byte-reversed, zero
// padding, project key); stored files in the field look exactly like this.
TEST(AppData, ReadsAFileEncipheredElsewhere) {
  const FakeCatalog catalog({{"TM 1835", "TM 1835", {78, 71, 69}}});
  TAppData data(std::string(QUINTREL_TEST_DATA) + "/reference_keyed.bin");
  // This is the same text ProjectCipherKey returns by default, as the last test here checks.
  data.SetKey("VexHunBlomWisterQuayFen");
  ASSERT_TRUE(data.Load(kProjectSignature));
  std::uint32_t version = 0;
  std::int32_t integer = 0;
  std::uint8_t byte = 0;
  bool flag = false;
  double real = 0;
  float single = 0;
  FakeColor* colour = nullptr;
  char raw[3] = {};
  // Preset to "x", so the empty second text shows that the read overwrote it.
  std::string texts[3] = {"x", "x", "x"};
  EXPECT_TRUE(data.ExchangeUnsigned(version));
  EXPECT_TRUE(data.ExchangeInt(integer));
  EXPECT_TRUE(data.ExchangeByte(byte));
  EXPECT_TRUE(data.ExchangeBool(flag));
  EXPECT_TRUE(data.ExchangeDouble(real));
  EXPECT_TRUE(data.ExchangeFloat(single));
  // The colour is stored by name and found in this one-entry catalogue, so the pointer must be
  // that entry.
  EXPECT_TRUE(data.ExchangeColor(colour, catalog));
  EXPECT_TRUE(data.Exchange(raw, 3));
  for (std::string& text : texts) EXPECT_TRUE(data.ExchangeString(text));
  EXPECT_EQ(version, 403u);
  EXPECT_EQ(integer, -2);
  EXPECT_EQ(byte, 1);
  EXPECT_TRUE(flag);
  EXPECT_EQ(real, 4.5);
  EXPECT_EQ(single, 0.25f);
  EXPECT_EQ(colour, catalog.At(0));
  EXPECT_EQ(std::string(raw, 3), "xyz");
  EXPECT_EQ(texts[0], "v.4.05");
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[2], "Wiata");
  // Ending at the size shows each field's width matched the stored file.
  EXPECT_EQ(data.Stream().Position(), data.Stream().Size());
}

// Keyed files that are damaged behind a correct signature.
TEST(AppData, DamagedEncipheredPartsFail) {
  struct Case {
    const char* what;
    Bytes part;  // everything behind the plain signature
    const char* message;  // the cipher's fault behind the refusal; nullptr: none
  };
  const Bytes block(8, 0xAB);
  // The cases group as follows. Fewer than four length bytes, or a length with no blocks, give the
  // cause Field error #2. A length of zero, one larger than the blocks, or a huge one gives Field
  // error #3, and 12 with one 8-byte block counts as too large because the count covers only the
  // plain content, not its own 4 bytes. Nothing at all, a partial block, or blocks that fail the
  // inner check are refused with no cause.
  const Case cases[] = {
      {"nothing behind the signature", {}, nullptr},
      {"3 bytes", {8, 0, 0}, "Field error #2"},
      {"only the length", {8, 0, 0, 0}, "Field error #2"},
      {"zero length", Concat({{0, 0, 0, 0}, block}), "Field error #3"},
      {"length past the blocks", Concat({{9, 0, 0, 0}, block}), "Field error #3"},
      {"length counting its own bytes", Concat({{12, 0, 0, 0}, block}), "Field error #3"},
      {"huge length", Concat({{0xFF, 0xFF, 0xFF, 0xFF}, block}), "Field error #3"},
      {"partial block", Concat({{7, 0, 0, 0}, Bytes(7, 1)}), nullptr},
      {"garbage blocks", Concat({{8, 0, 0, 0}, block}), nullptr},
  };
  TempDir dir;
  const std::string path = dir.File("damaged.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(path, Concat({Text(kSignature), c.part}));
    MessageCapture messages;
    TAppData data(path);
    data.SetKey("secret");
    const TResult loaded = data.Load(kSignature);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(messages.Messages().empty()) << "the container tells nobody; its caller does";
    // Cause() is the nested reason, or null when no cipher fault lies behind the refusal.
    const TReason* cause = loaded.Reason().Cause();
    if (c.message == nullptr) {
      EXPECT_EQ(cause, nullptr) << loaded.Reason().Text();
    } else {
      EXPECT_EQ(loaded.Reason().Key(), kNotDecipheredReason);
      ASSERT_NE(cause, nullptr);
      EXPECT_EQ(cause->Text(), c.message);
    }
  }
}

TEST(AppData, KeyWithoutBytesIsFieldErrorOne) {
  TempDir dir;
  const std::string path = dir.File("nokey.bin");
  // The key string is seven bytes long, so it selects the keyed layout, yet the cipher sees an
  // empty key. Writing is refused with Field error #1 and no file appears. Reading a file saved
  // with a real key gives the not-deciphered reason with that fault in parentheses.
  const std::string emptyKeyText("\0secret", 7);  // the key text ends at its first zero byte
  {
    TAppData data(path);
    data.SetKey(emptyKeyText);
    data.StartWriting(kSignature);
    const TResult finished = data.Finish();
    ASSERT_FALSE(finished);
    EXPECT_EQ(finished.Reason().Text(), "Field error #1");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written";
  }
  {
    // Writes a valid keyed file for the reading half.
    Save(path, "secret", SampleRecord());
    TAppData data(path);
    data.SetKey(emptyKeyText);
    const TResult loaded = data.Load(kSignature);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Reason().Text(), std::string(kNotDecipheredReason) + " (Field error #1)");
  }
}

TEST(AppData, WrongKeyFailsTheSignatureCheckQuietly) {
  const Bytes file = Save("", "first key", SampleRecord());
  TAppData data("");
  data.SetKey("second key");
  const TResult loaded = data.LoadFromBytes(file, kSignature);
  ASSERT_FALSE(loaded);
  // The reason text is exactly kNotDecipheredReason with nothing appended, unlike the empty-key
  // case above.
  EXPECT_EQ(loaded.Reason().Text(), kNotDecipheredReason) << "no cipher fault: only the inner signature differs";
}

TEST(AppData, EmptyKeyedContentIsRefused) {
  TAppData data("");
  data.SetKey("secret");
  // An empty signature and no values leave zero plain bytes to encipher. Finish refuses this with
  // the same fault the reader gives for a zero length.
  data.StartWriting("");
  TMKMemoryStream copy;
  const TResult finished = data.Finish(&copy);
  ASSERT_FALSE(finished);
  EXPECT_EQ(finished.Reason().Text(), "Field error #3");
}

TEST(AppData, ForeignOrMissingFilesFailQuietly) {
  TempDir dir;
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    const char* reason;
  };
  // Each key gives the same reason texts. A file holding only the signature is refused too, the
  // signature match is case-sensitive, and a file shorter than the signature cannot match.
  const Case cases[] = {
      {"missing file", nullptr, "no such file"},
      {"empty file", "", kWrongSignatureReason},
      {"only the signature", "Quintrel.Test", kWrongSignatureReason},
      {"other signature", "Quintrel.Tess and more", kWrongSignatureReason},
      {"signature in other case", "quintrel.test and more", kWrongSignatureReason},
      {"shorter than the signature", "Quin", kWrongSignatureReason},
  };
  for (const std::string& key : {std::string(), std::string("secret")}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " key '" + key + "'");
      const std::string path = dir.File("foreign.bin");
      // Clears the previous case's file. remove returns false without throwing when nothing is
      // there, so the missing-file case really has no file.
      std::filesystem::remove(path);
      if (c.content != nullptr) WriteFileBytes(path, Text(c.content));
      MessageCapture messages;
      TAppData data(path);
      data.SetKey(key);
      const TResult loaded = data.Load(kSignature);
      ASSERT_FALSE(loaded);
      EXPECT_EQ(loaded.Reason().Text(), c.reason);
      EXPECT_TRUE(messages.Messages().empty());
    }
  }
  // The path from dir.File("") must be refused as not a file.
  TAppData folder(dir.File(""));
  const TResult loaded = folder.Load(kSignature);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.Reason().Text(), "not a file");
}

// Files that are no container are judged by their first bytes and their
// size; a sparse file of gigabytes is never read.
TEST(AppData, OnlyTheSignatureOfAForeignOrHugeFileIsRead) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string head;  // the file's first bytes
    std::uintmax_t size;  // the rest is a hole of zeros
    TContainerFileProblem problem;
  };
  const std::uintmax_t cap = kMaxContainerFileBytes;
  // ReadContainerFile checks the signature before the size: 4 GB of zeros fails on the signature,
  // while the same size behind a real signature fails as too large. A file of exactly the cap is
  // accepted and read in full, and one byte more is refused. On any problem the stream is left
  // empty.
  const Case cases[] = {
      {"4 GB of zeros", "", std::uintmax_t{4} << 30, TContainerFileProblem::WrongSignature},
      {"4 GB behind the signature", kSignature, std::uintmax_t{4} << 30, TContainerFileProblem::TooLarge},
      {"one byte over the cap", kSignature, cap + 1, TContainerFileProblem::TooLarge},
      {"exactly the cap", kSignature, cap, TContainerFileProblem::None},
      {"a folder", "", 0, TContainerFileProblem::NotAFile},
      {"missing", "", 0, TContainerFileProblem::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case description doubles as the file name.
    const std::string path = dir.File(c.what);
    if (c.problem == TContainerFileProblem::NotAFile) {
      std::filesystem::create_directory(path);
    } else if (c.problem != TContainerFileProblem::Missing) {
      WriteFileBytes(path, Text(c.head));
      // resize_file pads the head with zeros up to the full size.
      std::filesystem::resize_file(path, c.size);
    }
    TMKMemoryStream stream;
    EXPECT_EQ(ReadContainerFile(path, kSignature, stream), c.problem);
    EXPECT_EQ(static_cast<std::uintmax_t>(stream.Size()), c.problem == TContainerFileProblem::None ? c.size : 0);
    // Releases the bytes of the at-cap case before the next file.
    stream.Clear();
    for (const std::string& key : {std::string(), std::string("secret")}) {
      MessageCapture messages;
      TAppData data(path);
      data.SetKey(key);
      // Load must refuse every problem file with either key, and for oversize files give the size
      // reason. The at-cap file is not loaded here; it is only checked for silence.
      if (c.problem != TContainerFileProblem::None) {
        const TResult loaded = data.Load(kSignature);
        EXPECT_FALSE(loaded) << key;
        if (!loaded && c.problem == TContainerFileProblem::TooLarge) {
          EXPECT_EQ(loaded.Reason().Text(), "too large (over 64 MiB)") << key;
        }
      }
      EXPECT_TRUE(messages.Messages().empty()) << key;
    }
    std::filesystem::remove(path);
  }
}

TEST(AppData, EmptySignatureLoadsTheBytesAsTheyAre) {
  const Bytes bytes = {0x2A, 0, 0, 0};
  TAppData data("");
  ASSERT_TRUE(data.LoadFromBytes(bytes, ""));
  std::int32_t value = 0;
  EXPECT_TRUE(data.ExchangeInt(value));
  EXPECT_EQ(value, 42);
}

// Every prefix of a keyed file fails; only the cipher messages may appear.
TEST(AppData, TruncatedKeyedFilesFail) {
  const Bytes file = Save("", "secret", SampleRecord());
  // Prefixes are tried byte by byte up to 64 bytes, then every 997 bytes. Each must fail, and any
  // message must be one of the two field errors.
  for (std::size_t length = 0; length < file.size(); length += (length < 64 ? 1 : 997)) {
    MessageCapture messages;
    TAppData data("");
    data.SetKey("secret");
    EXPECT_FALSE(data.LoadFromBytes(Bytes(file.begin(), file.begin() + length), kSignature)) << length;
    for (const std::string& message : messages.Messages()) {
      EXPECT_TRUE(message == "Field error #2" || message == "Field error #3") << message;
    }
  }
}

// A plain file cut short loads; the values behind the cut keep what they held.
TEST(AppData, TruncatedPlainFilesReadWhatIsThere) {
  const Bytes file = Save("", "", SampleRecord());
  const Record full = SampleRecord();
  // Each cut leaves at least one byte after the signature, and the 1009-byte stride passes through
  // the long text. A string read that fails leaves the string empty, so the "stale" preset never
  // survives. At length 19, which is 6 bytes after the 13-byte signature, the integer is read
  // while the double still holds 0.5.
  for (std::size_t length = kSignature.size() + 1; length < file.size(); length += (length < 64 ? 1 : 1009)) {
    SCOPED_TRACE(length);
    TAppData data("");
    ASSERT_TRUE(data.LoadFromBytes(Bytes(file.begin(), file.begin() + length), kSignature));
    Record read;
    read.integer = 77;
    read.real = 0.5;
    read.text = "stale";
    read.Transfer(data);
    const std::size_t available = length - kSignature.size();
    // byte, flag, integer at 2..5, unsigned, float, then the double at 14..21
    EXPECT_EQ(read.integer, available >= 6 ? full.integer : 77);
    EXPECT_EQ(read.real, available >= 22 ? full.real : 0.5);
    EXPECT_TRUE(read.text.empty() || read.text == full.text);
    EXPECT_TRUE(read.longText.empty()) << "the long text is never complete in a cut file";
  }
}

// A string whose 4-byte length is missing, or announces more bytes than remain, is refused and
// cleared rather than kept stale.
TEST(AppData, TextLengthsBeyondTheDataAreNotTrusted) {
  struct Case {
    const char* what;
    Bytes values;
  };
  const Case cases[] = {
      {"length cut short", {5, 0}},
      {"five announced, three there", {5, 0, 0, 0, 'a', 'b', 'c'}},
      {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
      {"length just past the end", {0, 0, 0, 0x80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAppData data("");
    ASSERT_TRUE(data.LoadFromBytes(Concat({Text(kSignature), c.values}), kSignature));
    std::string text = "stale";
    EXPECT_FALSE(data.ExchangeString(text));
    EXPECT_TRUE(text.empty());
  }
}

// Two bytes remain. The int32 and the double fail and keep their values, and the byte read still
// sees the first of the two, so a failed read does not move the position.
TEST(AppData, ReadsPastTheEndKeepTheValue) {
  TAppData data("");
  ASSERT_TRUE(data.LoadFromBytes(Concat({Text(kSignature), {1, 2}}), kSignature));
  std::int32_t integer = -9;
  double real = 3.5;
  EXPECT_FALSE(data.ExchangeInt(integer));
  EXPECT_FALSE(data.ExchangeDouble(real));
  EXPECT_EQ(integer, -9);
  EXPECT_EQ(real, 3.5);
  std::uint8_t byte = 0;
  EXPECT_TRUE(data.ExchangeByte(byte));
  EXPECT_EQ(byte, 1);
}

TEST(AppData, UnwritablePathFails) {
  TempDir dir;
  // A path inside a missing folder and the folder path itself must each make Finish fail, with and
  // without a key.
  for (const std::string& path : {dir.File("no/such/folder/file.bin"), dir.File("")}) {
    for (const std::string& key : {std::string(), std::string("secret")}) {
      SCOPED_TRACE(path + " key '" + key + "'");
      TAppData data(path);
      data.SetKey(key);
      data.StartWriting(kSignature);
      std::int32_t value = 1;
      data.ExchangeInt(value);
      EXPECT_FALSE(data.Finish());
    }
  }
}

// Transfers in Idle return false and write nothing, while Finish in Idle reports success without
// creating the file. A failed Load still leaves Reading mode, and only Finish returns to Idle.
TEST(AppData, FinishOutsideWritingWritesNothing) {
  TempDir dir;
  const std::string path = dir.File("never.bin");
  TAppData idle(path);
  std::int32_t value = 5;
  EXPECT_FALSE(idle.ExchangeInt(value)) << "idle transfers do nothing";
  EXPECT_EQ(idle.Stream().Size(), 0);
  EXPECT_TRUE(idle.Finish());
  EXPECT_FALSE(std::filesystem::exists(path));

  TAppData reading(path);
  EXPECT_FALSE(reading.Load(kSignature));
  EXPECT_EQ(reading.Mode(), TAppDataMode::Reading);
  EXPECT_TRUE(reading.Finish());
  EXPECT_EQ(reading.Mode(), TAppDataMode::Idle);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(AppData, FinishTruncatesAnExistingFile) {
  TempDir dir;
  const std::string path = dir.File("again.bin");
  WriteFileBytes(path, Bytes(5000, 0xEE));
  // A default Record writes far fewer than 5000 bytes, so equality shows the old tail was cut off
  // and not overwritten in place.
  const Bytes copy = Save(path, "", Record());
  EXPECT_EQ(ReadFileBytes(path), copy);
}

TEST(AppData, ColourReferencesTravelByName) {
  // A colour reference is a flag byte, followed, when set, by the colour's name as a string and
  // three component bytes. A 7-character name therefore takes 1 + 4 + 7 + 3 = 15 bytes. The reader
  // looks names up by name or code, so one catalogue's name can match another's code.
  const FakeCatalog writer({{"TM 1835", "TM 1835", {78, 71, 69}},
                            {"Br\xB9z", "BRAZOWY", {122, 67, 0}},
                            {"Retired", "RETIRED", {1, 2, 3}}});
  // The reader's catalogue lacks "Retired" and has "Br\xB9z" only as a code.
  const FakeCatalog reader({{"Czarny", "CZARNY2", {0, 0, 0}},
                            {"TM 1835", "TM 1835", {78, 71, 69}},
                            {"Brown", "Br\xB9z", {122, 67, 0}}});

  TAppData out("");
  out.StartWriting(kSignature);
  FakeColor* byName = writer.At(0);
  FakeColor* byCode = writer.At(1);
  FakeColor* unknown = writer.At(2);
  FakeColor* none = nullptr;
  std::int32_t after = 4711;
  const std::int32_t start = out.Stream().Size();
  out.ExchangeColor(byName, writer);
  EXPECT_EQ(out.Stream().Size() - start, 1 + 4 + 7 + 3);
  out.ExchangeColor(byCode, writer);
  out.ExchangeColor(unknown, writer);
  const std::int32_t beforeNone = out.Stream().Size();
  out.ExchangeColor(none, writer);
  EXPECT_EQ(out.Stream().Size() - beforeNone, 1) << "an empty reference is its flag only";
  out.ExchangeInt(after);
  TMKMemoryStream copy;
  ASSERT_TRUE(out.Finish(&copy));

  TAppData in("");
  ASSERT_TRUE(in.LoadFromBytes(StreamBytes(copy), kSignature));
  // All slots start at the reader's first colour, so a reference that changes nothing stays
  // visible.
  FakeColor* slots[4] = {reader.At(0), reader.At(0), reader.At(0), reader.At(0)};
  std::int32_t sentinel = 0;
  for (FakeColor*& slot : slots) EXPECT_TRUE(in.ExchangeColor(slot, reader));
  EXPECT_TRUE(in.ExchangeInt(sentinel));
  EXPECT_EQ(slots[0], reader.At(1));
  EXPECT_EQ(slots[1], reader.At(2)) << "matched by code";
  EXPECT_EQ(slots[2], reader.At(0)) << "unknown name keeps the previous colour";
  EXPECT_EQ(slots[3], reader.At(0)) << "an empty reference changes nothing";
  EXPECT_EQ(sentinel, 4711) << "the components were consumed";
}

TEST(AppData, ColourReferenceCutShortKeepsTheColour) {
  const FakeCatalog catalog({{"Czarny", "CZARNY2", {0, 0, 0}}, {"Biel", "BIALY", {255, 255, 255}}});
  // Flag, name "Biel", only two of the three components.
  const Bytes values = {1, 4, 0, 0, 0, 'B', 'i', 'e', 'l', 255, 255};
  TAppData data("");
  ASSERT_TRUE(data.LoadFromBytes(Concat({Text(kSignature), values}), kSignature));
  FakeColor* slot = catalog.At(0);
  EXPECT_FALSE(data.ExchangeColor(slot, catalog));
  EXPECT_EQ(slot, catalog.At(0));
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    Set(value);
  }
  ~ScopedEnvironment() { Set(hadOld_ ? old_.c_str() : nullptr); }

 private:
  void Set(const char* value) {
#ifdef _WIN32
    _putenv_s(name_.c_str(), value != nullptr ? value : "");
#else
    if (value != nullptr) {
      setenv(name_.c_str(), value, 1);
    } else {
      unsetenv(name_.c_str());
    }
#endif
  }
  std::string name_;
  std::string old_;
  bool hadOld_ = false;
};

TEST(ProjectKey, DefaultsAndCanBeOverridden) {
  TempDir dir;
  // Points QUINTREL_SETTINGS at a file that does not exist. Without the key variable,
  // ProjectCipherKey then gives its built-in default, the key the reference file uses; the
  // variable, when set, replaces it.
  ScopedEnvironment settings("QUINTREL_SETTINGS", dir.File("absent.ini").c_str());
  {
    // Restored when the block ends, before the override is set.
    ScopedEnvironment unset("QUINTREL_PROJECT_KEY", nullptr);
    EXPECT_EQ(ProjectCipherKey(), "VexHunBlomWisterQuayFen");
  }
  ScopedEnvironment other("QUINTREL_PROJECT_KEY", "OtherKey");
  EXPECT_EQ(ProjectCipherKey(), "OtherKey");
}

}  // namespace
}  // namespace quintrel
