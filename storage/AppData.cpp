// The container file: sequential transfers over an in-memory stream, the
// signature check and the Blowfish envelope.
#include "storage/AppData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "storage/FileCipher.h"
#include "storage/FileReplacement.h"

namespace quintrel {

namespace {

constexpr std::size_t kMaxStreamSize = std::numeric_limits<std::int32_t>::max();

// Length of the plain-content size in front of the enciphered part.
constexpr std::int32_t kLengthBytes = 4;

// The content is enciphered and written out in slices of this size.
constexpr std::size_t kSliceBytes = 64 * 1024;

void StoreLittleEndian(std::uint64_t word, std::uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint64_t LoadLittleEndian(const std::uint8_t* bytes, int count) {
  std::uint64_t word = 0;
  for (int i = count - 1; i >= 0; --i) word = word << 8 | bytes[i];
  return word;
}

bool StartsWith(const TMKMemoryStream& stream, std::string_view signature) {
  return static_cast<std::size_t>(stream.Size()) >= signature.size() &&
         std::memcmp(stream.Data(), signature.data(), signature.size()) == 0;
}

// The cipher's faults, shown as they are whatever the language.
TReason FieldError(int number) { return TReason("Field error #" + std::to_string(number)); }

const TReason& CannotBeRead() {
  static const TReason reason("cannot be read");
  return reason;
}

}  // namespace

TContainerFileProblem ReadContainerFile(const std::string& path, std::string_view signature, TMKMemoryStream& stream) {
  stream.Clear();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return TContainerFileProblem::Missing;
  if (error) return TContainerFileProblem::Unreadable;
  if (!std::filesystem::is_regular_file(status)) return TContainerFileProblem::NotAFile;
  std::ifstream file(path, std::ios::binary);
  if (!file) return TContainerFileProblem::Unreadable;
  // The signature decides whether the rest is worth reading: a foreign file
  // of gigabytes costs no more than its first bytes.
  if (!signature.empty()) {
    std::string head(signature.size(), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (static_cast<std::size_t>(file.gcount()) != head.size() || head != signature)
      return TContainerFileProblem::WrongSignature;
  }
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) return TContainerFileProblem::Unreadable;
  if (!signature.empty() && static_cast<std::uint64_t>(size) <= signature.size())
    return TContainerFileProblem::WrongSignature;
  if (size > kMaxContainerFileBytes) return TContainerFileProblem::TooLarge;
  file.seekg(0, std::ios::beg);
  // Straight into the stream: a project with photos is megabytes, and an
  // intermediate copy of it cost as much as reading it.
  if (size > 0) {
    std::uint8_t* room = stream.Extend(static_cast<std::int32_t>(size));
    if (room == nullptr || !file.read(reinterpret_cast<char*>(room), size)) {
      stream.Clear();
      return TContainerFileProblem::Unreadable;
    }
  }
  stream.SetPosition(0);
  return TContainerFileProblem::None;
}

TAppData::TAppData(std::string path) : path_(std::move(path)) {}

bool TAppData::StartWriting(std::string_view signature) {
  stream_.Clear();
  if (!signature.empty() && signature.size() <= kMaxStreamSize) {
    stream_.Write(signature.data(), static_cast<std::int32_t>(signature.size()));
  }
  signatureLength_ = stream_.Size();
  mode_ = TAppDataMode::Writing;
  return true;
}

TResult TAppData::Load(std::string_view signature) {
  mode_ = TAppDataMode::Reading;
  switch (ReadContainerFile(path_, signature, stream_)) {
    case TContainerFileProblem::None: break;
    case TContainerFileProblem::Missing: return TReason("no such file");
    case TContainerFileProblem::NotAFile: return TReason("not a file");
    case TContainerFileProblem::Unreadable: return CannotBeRead();
    case TContainerFileProblem::WrongSignature: return TReason(kWrongSignatureReason);
    case TContainerFileProblem::TooLarge:
      return TReason(kTooLargeReason, {std::to_string(kMaxContainerFileBytes >> 20)});
  }
  return CheckContent(signature);
}

TResult TAppData::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string_view signature) {
  mode_ = TAppDataMode::Reading;
  stream_.Clear();
  if (bytes.size() > kMaxStreamSize) return CannotBeRead();
  const auto size = static_cast<std::int32_t>(bytes.size());
  if (size > 0 && stream_.Write(bytes.data(), size) != size) return CannotBeRead();
  return CheckContent(signature);
}

TResult TAppData::CheckContent(std::string_view signature) {
  stream_.SetPosition(0);
  if (signature.empty()) return {};

  if (static_cast<std::size_t>(stream_.Size()) <= signature.size() || !StartsWith(stream_, signature))
    return TReason(kWrongSignatureReason);
  const auto signatureLength = static_cast<std::int32_t>(signature.size());
  stream_.SetPosition(signatureLength);
  if (key_.empty()) return {};

  if (TResult deciphered = Decipher(signatureLength); !deciphered) return deciphered;
  // The inner copy of the signature proves the key was right.
  if (!StartsWith(stream_, signature)) return TReason(kNotDecipheredReason);
  stream_.SetPosition(signatureLength);
  return {};
}

TResult TAppData::Decipher(std::int32_t signatureLength) {
  const TReason notDeciphered(kNotDecipheredReason);
  TFileCipher cipher;
  if (!cipher.SetKey(key_)) return notDeciphered.Because(FieldError(1));
  const std::int32_t partLength = stream_.Size() - signatureLength;
  if (partLength <= kLengthBytes) return notDeciphered.Because(FieldError(2));
  std::uint8_t* part = stream_.Data() + signatureLength;
  const std::uint64_t n = LoadLittleEndian(part, kLengthBytes);
  // n counts plain bytes, so it must fit in what follows the length itself.
  const std::int32_t bodyLength = partLength - kLengthBytes;
  if (n == 0 || n > static_cast<std::uint64_t>(bodyLength)) return notDeciphered.Because(FieldError(3));
  // Deciphered where it lies and moved to the front: the stream then holds
  // the plain content alone, as if it had been written there.
  std::uint8_t* body = part + kLengthBytes;
  // A body that is not whole blocks stays as it is; the signature check then
  // fails on it.
  cipher.Decipher(body, static_cast<std::size_t>(bodyLength));
  std::memmove(stream_.Data(), body, static_cast<std::size_t>(n));
  stream_.Truncate(static_cast<std::int32_t>(n));
  stream_.SetPosition(0);
  return {};
}

TResult TAppData::Finish(TMKMemoryStream* copy) {
  if (mode_ != TAppDataMode::Writing) {
    mode_ = TAppDataMode::Idle;
    return {};
  }
  mode_ = TAppDataMode::Idle;
  const TReason notWritten(kNotWrittenReason);
  if (key_.empty()) {
    TOutput out(path_, copy, stream_.Data(), static_cast<std::size_t>(stream_.Size()), 0);
    if (!out.Close()) return notWritten;
    return {};
  }

  TFileCipher cipher;
  if (!cipher.SetKey(key_)) return FieldError(1);
  const auto n = static_cast<std::size_t>(stream_.Size());
  // Load refuses a zero length, so an empty content is refused here already.
  if (n == 0) return FieldError(3);
  const std::size_t padded = (n + 7) / 8 * 8;
  std::uint8_t length[kLengthBytes];
  StoreLittleEndian(n, length, kLengthBytes);

  TOutput out(path_, copy, stream_.Data(), static_cast<std::size_t>(signatureLength_), kLengthBytes + padded);
  out.Put(length, kLengthBytes);
  // Enciphered a slice at a time on its way out rather than as one copy of
  // the whole content; the last slice is padded with zeros to whole blocks.
  std::vector<std::uint8_t> slice(std::min(padded, kSliceBytes));
  for (std::size_t done = 0; done < padded; done += slice.size()) {
    const std::size_t part = std::min(slice.size(), padded - done);
    const std::size_t plain = done < n ? std::min(part, n - done) : 0;
    std::memcpy(slice.data(), stream_.Data() + done, plain);
    std::fill(slice.begin() + static_cast<std::ptrdiff_t>(plain), slice.begin() + static_cast<std::ptrdiff_t>(part),
              std::uint8_t{0});
    cipher.Encipher(slice.data(), part);
    out.Put(slice.data(), part);
  }
  if (!out.Close()) return notWritten;
  return {};
}

TAppData::TOutput::TOutput(const std::string& path, TMKMemoryStream* copy, const std::uint8_t* head,
                           std::size_t headLength, std::size_t bodyLength) {
  if (!path.empty()) {
    file_ = std::make_unique<TFileReplacement>(path);
    if (!file_->Write(head, headLength)) complete_ = false;
  }
  if (copy != nullptr) {
    copy->Clear();
    if (headLength + bodyLength > kMaxStreamSize) {
      complete_ = false;  // a file image no stream can hold is left out
    } else {
      if (headLength > 0) copy->Write(head, static_cast<std::int32_t>(headLength));
      // The body's room is taken at once, as one write of it would, and
      // filled as the pieces come.
      if (bodyLength > 0) {
        body_ = copy->Extend(static_cast<std::int32_t>(bodyLength));
        bodyLeft_ = body_ != nullptr ? bodyLength : 0;
      }
    }
  }
}

TAppData::TOutput::~TOutput() = default;

void TAppData::TOutput::Put(const std::uint8_t* bytes, std::size_t length) {
  if (length == 0) return;
  if (file_ != nullptr && !file_->Write(bytes, length)) complete_ = false;
  if (body_ != nullptr) {
    const std::size_t taken = std::min(length, bodyLeft_);
    std::memcpy(body_, bytes, taken);
    body_ += taken;
    bodyLeft_ -= taken;
  }
}

bool TAppData::TOutput::Close() {
  // An incomplete image never replaces the file: dropping the replacement
  // removes what was written of it.
  if (file_ != nullptr && complete_ && !file_->Commit()) complete_ = false;
  file_.reset();
  return complete_;
}

bool TAppData::Exchange(void* value, std::int32_t n) {
  switch (mode_) {
    case TAppDataMode::Reading:
      return stream_.Read(value, n) == n;
    case TAppDataMode::Writing:
      return stream_.Write(value, n) == n;
    case TAppDataMode::Idle:
      break;
  }
  return false;
}

bool TAppData::ExchangeWord(std::uint32_t& word) {
  std::uint8_t bytes[4];
  if (mode_ == TAppDataMode::Writing) {
    StoreLittleEndian(word, bytes, 4);
    return Exchange(bytes, 4);
  }
  if (!Exchange(bytes, 4)) return false;
  word = static_cast<std::uint32_t>(LoadLittleEndian(bytes, 4));
  return true;
}

bool TAppData::ExchangeQuad(std::uint64_t& word) {
  std::uint8_t bytes[8];
  if (mode_ == TAppDataMode::Writing) {
    StoreLittleEndian(word, bytes, 8);
    return Exchange(bytes, 8);
  }
  if (!Exchange(bytes, 8)) return false;
  word = LoadLittleEndian(bytes, 8);
  return true;
}

bool TAppData::ExchangeByte(std::uint8_t& value) { return Exchange(&value, 1); }

bool TAppData::ExchangeBool(bool& value) {
  std::uint8_t byte = value ? 1 : 0;
  if (!ExchangeByte(byte)) return false;
  value = byte != 0;
  return true;
}

bool TAppData::ExchangeInt(std::int32_t& value) {
  auto word = std::bit_cast<std::uint32_t>(value);
  if (!ExchangeWord(word)) return false;
  value = std::bit_cast<std::int32_t>(word);
  return true;
}

bool TAppData::ExchangeUnsigned(std::uint32_t& value) { return ExchangeWord(value); }

bool TAppData::ExchangeFloat(float& value) {
  auto word = std::bit_cast<std::uint32_t>(value);
  if (!ExchangeWord(word)) return false;
  value = std::bit_cast<float>(word);
  return true;
}

bool TAppData::ExchangeDouble(double& value) {
  auto word = std::bit_cast<std::uint64_t>(value);
  if (!ExchangeQuad(word)) return false;
  value = std::bit_cast<double>(word);
  return true;
}

bool TAppData::ExchangeString(std::string& text) {
  switch (mode_) {
    case TAppDataMode::Reading:
      return ReadString(text);
    case TAppDataMode::Writing:
      return WriteString(text);
    case TAppDataMode::Idle:
      break;
  }
  return false;
}

bool TAppData::ReadString(std::string& text) {
  text.clear();
  std::uint8_t lengthBytes[4];
  if (stream_.Read(lengthBytes, 4) != 4) return false;
  const std::uint64_t length = LoadLittleEndian(lengthBytes, 4);
  if (length == 0) return true;
  // Checked before sizing the text: a damaged length must not allocate.
  if (length > static_cast<std::uint64_t>(stream_.Remaining())) return false;
  text.resize(static_cast<std::size_t>(length));
  stream_.Read(text.data(), static_cast<std::int32_t>(length));
  return true;
}

bool TAppData::WriteString(const std::string& text) {
  if (text.size() > kMaxStreamSize - 4) return false;
  std::uint8_t lengthBytes[4];
  StoreLittleEndian(text.size(), lengthBytes, 4);
  if (stream_.Write(lengthBytes, 4) != 4) return false;
  const auto length = static_cast<std::int32_t>(text.size());
  return length == 0 || stream_.Write(text.data(), length) == length;
}

bool TAppData::WriteStoredColor(const StoredColor& color) {
  std::uint8_t flag = color.set ? 1 : 0;
  if (!Exchange(&flag, 1)) return false;
  if (!color.set) return true;
  std::uint8_t components[3] = {color.rgb.red, color.rgb.green, color.rgb.blue};
  return WriteString(color.name) && Exchange(components, 3);
}

bool TAppData::ReadStoredColor(StoredColor& color) {
  std::uint8_t flag = 0;
  if (!Exchange(&flag, 1)) return false;
  if (flag != 1) return true;
  std::uint8_t components[3];
  // The components are read only to step over them; the catalogue owns the
  // colour values.
  if (!ReadString(color.name) || !Exchange(components, 3)) return false;
  color.set = true;
  return true;
}

}  // namespace quintrel
