// Reasons put into words.
#include "core/Result.h"

#include <cstdio>
#include <cstdlib>

namespace quintrel {

TReason TReason::Because(TReason cause) const {
  TReason reason = *this;
  // assign keeps exactly one cause, replacing any cause this reason already had.
  reason.cause_.assign(1, std::move(cause));
  return reason;
}

std::string TReason::Text(const std::function<std::string(const std::string&)>& translate) const {
  // The key is translated before arguments are put in, and each cause is translated the same way.
  const std::string key = translate ? translate(key_) : key_;
  std::string text;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char next = i + 1 < key.size() ? key[i + 1] : '\0';
    // With key "File %1 not found (%3)" and arguments {"a.txt"}, the text is "File a.txt not found
    // ()": a missing argument gives nothing, while "%0" or a lone "%" stays as written.
    if (key[i] == '%' && next >= '1' && next <= '9') {
      const std::size_t n = static_cast<std::size_t>(next - '1');
      if (n < arguments_.size()) text += arguments_[n];
      ++i;
    } else {
      text += key[i];
    }
  }
  if (const TReason* cause = Cause()) text += " (" + cause->Text(translate) + ")";
  return text;
}

const TReason& TResult::Reason() const {
  if (!reason_) {
    // Printing and aborting stops the program even where no exception would be caught.
    std::fputs("quintrel: the reason of a result that did not fail was asked for\n", stderr);
    std::abort();
  }
  return *reason_;
}

}  // namespace quintrel
