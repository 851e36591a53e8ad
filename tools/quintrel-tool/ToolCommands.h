// What the subcommands of the command-line tool share: exit codes, the
// one-line failure report and the design-source options.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <string>

#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {

constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

inline int Fail(const std::string& reason) {
  std::cerr << "quintrel-tool: " << reason << '\n';
  return kBadInput;
}

inline int NotAvailable(const std::string& name) { return Fail("'" + name + "' is not available in this build yet"); }

struct TSourceOptions {
  TDesignSource Source;
  CLI::Option* Link = nullptr;
  CLI::Option* Project = nullptr;

  void AddTo(CLI::App* sub) {
    Link = sub->add_option("--link", Source.Link, "a design link, with or without the leading 'quintrel:'");
    Project = sub->add_option("--project", Source.Project, "a project file (.quintrel)");
    Link->excludes(Project);
  }
  const TDesignSource& Get() {
    Source.HasLink = Link->count() > 0;
    Source.HasProject = Project->count() > 0;
    return Source;
  }
};

// A subcommand registered on the tool: run when it was parsed.
struct TToolCommand {
  CLI::App* Sub = nullptr;
  std::function<int()> Run;
};

TToolCommand AddRenderCommand(CLI::App& app);
TToolCommand AddQuoteCommand(CLI::App& app);
TToolCommand AddSunCommand(CLI::App& app);
TToolCommand AddSendCommand(CLI::App& app);
TToolCommand AddLinkCommand(CLI::App& app);

}  // namespace quintrel
