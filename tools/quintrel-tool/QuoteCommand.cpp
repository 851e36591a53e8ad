// quintrel-tool quote: write the quote document as HTML.
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

TToolCommand AddQuoteCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("quote", "write the quote document as HTML");
  sub->allow_extras();
  return {sub, [] { return NotAvailable("quote"); }};
}

}  // namespace quintrel
