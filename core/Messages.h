// The message sink: every user-facing message of the core libraries goes
// through ShowMessage. The desktop program shows message boxes, the command-
// line tool prints to standard error, tests capture the texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quintrel {

using MessageSink = std::function<void(const std::string& text)>;

// Hands `text` (Windows-1250) to the current sink.
void ShowMessage(const std::string& text);

// Replaces the sink and returns the previous one. An empty sink restores the
// default, which writes the text as UTF-8 to standard error.
MessageSink SetMessageSink(MessageSink sink);

// Collects every message shown while it lives (for tests and batch use).
class MessageCapture {
 public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  const std::vector<std::string>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
  MessageSink previous_;
};

}  // namespace quintrel
