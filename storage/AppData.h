// The container file every stored design goes through: values are transferred
// one by one into or out of an in-memory stream by the same routine for both
// directions, and the whole content is optionally enciphered as one piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/Result.h"
#include "storage/ColorCatalogAccess.h"
#include "storage/MemoryStream.h"

namespace quintrel {

// The reasons of a failed Load beside the file's own ("no such file", "not a
// file", "cannot be read"): the content does not start with the signature,
// the file is larger than any container (its cap in MiB as the argument), or
// (with a key) it does not decipher; the latter comes from one of the
// cipher's faults, "Field error #1" to "#3", when one was found.
inline constexpr const char* kWrongSignatureReason = "wrong signature";
inline constexpr const char* kTooLargeReason = "too large (over %1 MiB)";
inline constexpr const char* kNotDecipheredReason = "cannot be deciphered (wrong key or damaged)";
// Finish's reason when the file or the copy did not take every byte.
inline constexpr const char* kNotWrittenReason = "cannot be written";

class TFileReplacement;

enum class TAppDataMode : std::uint8_t { Idle = 0, Reading = 1, Writing = 2 };

// The largest container file that is read. A project with all seven photos
// is a few megabytes (a photo's JPEG copy stays under about 3 MB), so a
// larger file is no project and is refused before it is read.
inline constexpr std::int64_t kMaxContainerFileBytes = std::int64_t{64} << 20;

// Why a file was not read as a container.
enum class TContainerFileProblem { None, Missing, NotAFile, Unreadable, WrongSignature, TooLarge };

// Reads the whole file at `path` into `stream` (position 0) when its first
// bytes are `signature`, it holds more than that, and it is at most
// kMaxContainerFileBytes long. Of any other file no more than the signature's
// length is read; `stream` is then empty.
TContainerFileProblem ReadContainerFile(const std::string& path, std::string_view signature, TMKMemoryStream& stream);

class TAppData {
 public:
  explicit TAppData(std::string path);
  TAppData(const TAppData&) = delete;
  TAppData& operator=(const TAppData&) = delete;

  // Empty means no cipher. Set before Finish when writing, before Load when
  // reading.
  void SetKey(std::string key) { key_ = std::move(key); }
  const std::string& Key() const { return key_; }

  // The content's format version; the container never touches it, callers
  // transfer it and leave it here for record readers to consult.
  void SetVersion(std::uint32_t version) { version_ = version; }
  std::uint32_t Version() const { return version_; }

  // Starts a fresh content that begins with the signature's characters.
  bool StartWriting(std::string_view signature);

  // Reads the file (ReadContainerFile: a foreign or too large file is
  // refused after its first bytes) and checks (and with a key, deciphers)
  // it; a failure says why (see kWrongSignatureReason). On success the
  // position stands where the first value begins.
  TResult Load(std::string_view signature);

  // Load on bytes already in memory, as if they were the file's content.
  TResult LoadFromBytes(std::span<const std::uint8_t> bytes, std::string_view signature);

  // Writes the file (and `copy`, when given, receives the same bytes) and
  // returns to idle. Writes nothing unless the container was writing. The
  // file is replaced whole or not at all: on a failure an existing file is
  // left as it was. Fails with "Field error #1" for a key without bytes
  // (nothing is written), "Field error #3" for an empty keyed content, or
  // kNotWrittenReason.
  TResult Finish(TMKMemoryStream* copy = nullptr);

  // Writing: room for n more bytes of content at once (a writer that knows
  // a large part is coming); nothing else changes.
  void Reserve(std::int32_t n) {
    if (mode_ == TAppDataMode::Writing) stream_.Reserve(n);
  }

  // Reading: copies n bytes out of the stream into `value`; writing: copies
  // them from `value` into the stream. Idle: does nothing. Yields whether the
  // n bytes were transferred; a read past the end leaves `value` unchanged.
  bool Exchange(void* value, std::int32_t n);

  // Typed transfers, little-endian whatever the host.
  bool ExchangeByte(std::uint8_t& value);
  bool ExchangeBool(bool& value);  // one byte, 0 or 1
  bool ExchangeInt(std::int32_t& value);
  bool ExchangeUnsigned(std::uint32_t& value);
  bool ExchangeFloat(float& value);
  bool ExchangeDouble(double& value);
  bool ExchangeString(std::string& text);  // ReadString or WriteString by mode

  // Texts: a 4-byte length, then the bytes without terminator. A read whose
  // length or bytes are not all there leaves the text empty and fails.
  bool ReadString(std::string& text);
  bool WriteString(const std::string& text);

  // A colour reference by name: a set flag, the name and the three
  // components. Reading looks the name up in `catalog`; an unknown name (or a
  // cleared flag) keeps the reference as it is. `storedName`, when given,
  // receives the name read (none for a cleared flag), known or not.
  template <class Color>
  bool ExchangeColor(Color*& reference, const TColorCatalogAccess<Color>& catalog,
                     std::optional<std::string>* storedName = nullptr);

  TAppDataMode Mode() const { return mode_; }
  const std::string& Path() const { return path_; }
  std::int32_t SignatureLength() const { return signatureLength_; }
  const TMKMemoryStream& Stream() const { return stream_; }

 private:
  struct StoredColor {
    bool set = false;
    std::string name;
    TColorRgb rgb;
  };

  bool ExchangeWord(std::uint32_t& word);
  bool ExchangeQuad(std::uint64_t& word);
  bool WriteStoredColor(const StoredColor& color);
  bool ReadStoredColor(StoredColor& color);
  // The signature check and deciphering of what Load or LoadFromBytes put
  // into the stream.
  TResult CheckContent(std::string_view signature);
  TResult Decipher(std::int32_t signatureLength);

  // Where Finish sends the file image, `head` first and then a body of
  // `bodyLength` bytes piece by piece: the file (when there is a path) and
  // the copy (when given). The file takes the target's place only when
  // everything was put.
  class TOutput {
   public:
    TOutput(const std::string& path, TMKMemoryStream* copy, const std::uint8_t* head, std::size_t headLength,
            std::size_t bodyLength);
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;
    ~TOutput();
    void Put(const std::uint8_t* bytes, std::size_t length);
    // Puts the file in place; true when everything reached the file and the
    // copy.
    bool Close();

   private:
    std::unique_ptr<TFileReplacement> file_;
    // The copy's room for the part of the body not yet put.
    std::uint8_t* body_ = nullptr;
    std::size_t bodyLeft_ = 0;
    bool complete_ = true;
  };

  std::string path_;
  TMKMemoryStream stream_;
  TAppDataMode mode_ = TAppDataMode::Idle;
  std::uint32_t version_ = 0;
  std::string key_;
  std::int32_t signatureLength_ = 0;
};

template <class Color>
bool TAppData::ExchangeColor(Color*& reference, const TColorCatalogAccess<Color>& catalog,
                             std::optional<std::string>* storedName) {
  StoredColor stored;
  switch (mode_) {
    case TAppDataMode::Writing:
      if (reference != nullptr) {
        stored.set = true;
        stored.name = catalog.ColorName(*reference);
        stored.rgb = catalog.ColorRgb(*reference);
      }
      return WriteStoredColor(stored);
    case TAppDataMode::Reading:
      if (!ReadStoredColor(stored)) return false;
      if (storedName) *storedName = stored.set ? std::optional<std::string>(stored.name) : std::nullopt;
      if (stored.set) {
        if (Color* found = catalog.FindColor(stored.name)) reference = found;
      }
      return true;
    case TAppDataMode::Idle:
      break;
  }
  return false;
}

}  // namespace quintrel
