// quintrel-tool: designs, project files, pictures and quotes without a window.
// Output texts are UTF-8; errors are one line on standard error with exit
// status 1 (bad input) or 2 (bad usage).
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "core/Messages.h"

namespace {

constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

int NotAvailable(const std::string& name) {
  std::cerr << "quintrel-tool: '" << name << "' is not available in this build yet\n";
  return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Quintrel command-line tool: designs, project files, pictures and quotes without a window",
               "quintrel-tool"};
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", std::string("quintrel-tool ") + QUINTREL_VERSION);

  struct Command {
    const char* name;
    const char* description;
  };
  const Command commands[] = {
      {"design", "print the regenerated design as JSON"},
      {"project", "dump or write project files"},
      {"export", "write the 3D geometry as OBJ, glTF or GLB"},
      {"render", "draw one frame offscreen and write it as PNG or JPEG"},
      {"quote", "write the quote document as HTML"},
      {"sun", "print the sun's position for a place and time"},
      {"send", "send the quote request to the quote service"},
  };
  for (const Command& command : commands) {
    CLI::App* sub = app.add_subcommand(command.name, command.description);
    sub->allow_extras();
    sub->callback([name = std::string(command.name)]() { std::exit(NotAvailable(name)); });
  }

  // CLI11 reports a stray word only as "a subcommand is required"; name it.
  auto known = [&](const std::string& word) {
    for (const Command& command : commands)
      if (word == command.name) return true;
    return false;
  };
  if (argc > 1 && argv[1][0] != '-' && !known(argv[1])) {
    std::cerr << "quintrel-tool: unknown subcommand '" << argv[1] << "' (see quintrel-tool --help)\n";
    return kBadUsage;
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "quintrel-tool: " << e.what() << " (see quintrel-tool --help)\n";
    return kBadUsage;
  }
  return 0;
}
