// Message sink with a standard-error default.
#include "core/Messages.h"

#include <iostream>

#include "core/Text.h"

namespace quintrel {
namespace {

void PrintToStandardError(const std::string& text) { std::cerr << ToUtf8(text) << std::endl; }

// A function-local static is created on first use, so a message shown during static initialisation
// still finds a sink.
MessageSink& CurrentSink() {
  static MessageSink sink = PrintToStandardError;
  return sink;
}

}  // namespace

void ShowMessage(const std::string& text) { CurrentSink()(text); }

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink previous = std::move(CurrentSink());
  // An empty sink would throw when called, so it is replaced by the default.
  CurrentSink() = sink ? std::move(sink) : MessageSink(PrintToStandardError);
  return previous;
}

// messages_ is declared before previous_, so it exists before the capturing sink is installed;
// nested captures must end in reverse order.
MessageCapture::MessageCapture()
    : previous_(SetMessageSink([this](const std::string& text) { messages_.push_back(text); })) {}

MessageCapture::~MessageCapture() { SetMessageSink(std::move(previous_)); }

}  // namespace quintrel
