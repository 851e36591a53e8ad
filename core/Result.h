// Failures that carry their reason. A reason is a value, not a finished
// sentence: the key text (the system's own wording, fixed texts such as
// "Field error #3" or the Polish originals the translation table knows) with
// the texts it names, and the reason it comes from. Operations return it;
// only the layer where the user acted (the program, the command-line tool)
// turns it into a message, once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintrel {

class TReason {
 public:
  TReason() = default;
  // `key` may name its arguments as "%1", "%2", ... (up to "%9").
  explicit TReason(std::string key, std::vector<std::string> arguments = {})
      : key_(std::move(key)), arguments_(std::move(arguments)) {}

  // The same reason, coming from `cause`.
  TReason Because(TReason cause) const;

  const std::string& Key() const { return key_; }
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // What this reason comes from; null when nothing.
  const TReason* Cause() const { return cause_.empty() ? nullptr : &cause_.front(); }

  // The key, through `translate` when given, with its arguments put in,
  // followed by the cause's text in parentheses.
  std::string Text(const std::function<std::string(const std::string&)>& translate = {}) const;

  bool operator==(const TReason&) const = default;

 private:
  std::string key_;
  std::vector<std::string> arguments_;
  std::vector<TReason> cause_;  // none or one
};

// Success, or a failure with its reason.
class [[nodiscard]] TResult {
 public:
  TResult() = default;
  // A failure.
  TResult(TReason reason) : reason_(std::move(reason)) {}  // NOLINT: a reason is a failed result

  explicit operator bool() const { return !reason_; }
  // The failure's reason; asking a success for one is a fault of the caller
  // and stops the program.
  const TReason& Reason() const;

 private:
  std::optional<TReason> reason_;
};

}  // namespace quintrel
