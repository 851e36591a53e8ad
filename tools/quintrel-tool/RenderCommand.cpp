// quintrel-tool render: draw one frame offscreen and write it as PNG or JPEG.
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

TToolCommand AddRenderCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("render", "draw one frame offscreen and write it as PNG or JPEG");
  sub->allow_extras();
  return {sub, [] { return NotAvailable("render"); }};
}

}  // namespace quintrel
