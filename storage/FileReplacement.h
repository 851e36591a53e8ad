// A file written whole or not at all: the new content goes into a new file
// beside the target, is flushed to the disk and only then renamed over the
// target, so a write that fails half-way (a full disk) leaves the old file as
// it was. The system calls live in one platform file (FileReplacementPosix.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quintrel {

class TFileReplacement {
 public:
  // Creates the new file in the target's folder (the folder of the file a
  // symbolic link names, so the link stays). Nothing is created when the
  // folder cannot be written; Write and Commit then fail.
  explicit TFileReplacement(const std::string& target);
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;
  // Without a successful Commit the new file is removed.
  ~TFileReplacement();

  // Appends to the new file; false once any write has failed.
  bool Write(const std::uint8_t* bytes, std::size_t length);

  // Flushes the new file to the disk, gives it the old file's permissions
  // and puts it in the target's place. True when the target now holds
  // exactly what was written; otherwise the target is untouched and the new
  // file is gone.
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  // The new file's descriptor; -1 when there is none.
  int file_ = -1;
  bool failed_ = false;
};

}  // namespace quintrel
