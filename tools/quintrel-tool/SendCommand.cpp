// quintrel-tool send: send the quote request to the quote service.
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

TToolCommand AddSendCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("send", "send the quote request to the quote service");
  sub->allow_extras();
  return {sub, [] { return NotAvailable("send"); }};
}

}  // namespace quintrel
