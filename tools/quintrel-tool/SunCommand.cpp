// quintrel-tool sun: print the sun's position for a place and time.
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

TToolCommand AddSunCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("sun", "print the sun's position for a place and time");
  sub->allow_extras();
  return {sub, [] { return NotAvailable("sun"); }};
}

}  // namespace quintrel
