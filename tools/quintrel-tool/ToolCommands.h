// What the subcommands of the command-line tool share: exit codes, the
// one-line failure report and the design-source options.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <string>

#include "i18n/ReasonText.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {

constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

// The language of the error lines: "PL", "EN", "DE" or "FR", chosen with
// --language before the subcommand (English when it is not given).
inline std::string& ToolLanguage() {
  static std::string language = "EN";
  return language;
}

// Whether --language was given before the subcommand.
inline bool& ToolLanguageChosen() {
  static bool chosen = false;
  return chosen;
}

// One error line on standard error, in the tool's language; returns `status`.
inline int Report(int status, const std::string& reason) {
  std::cerr << "quintrel-tool: " << TranslateReasonIn(ToolLanguage(), reason, TextEncoding::Utf8) << '\n';
  return status;
}

inline int Fail(const std::string& reason) { return Report(kBadInput, reason); }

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

// "WIDTHxHEIGHT" (or "X") with whole sides from 1 to `largest`; false for
// anything else.
inline bool ParseSize(const std::string& text, int largest, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    width = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    height = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (...) {
    return false;
  }
  return width >= 1 && height >= 1 && width <= largest && height <= largest;
}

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
TToolCommand AddShadeCommand(CLI::App& app);
TToolCommand AddBomCommand(CLI::App& app);
TToolCommand AddMatchCommand(CLI::App& app);

}  // namespace quintrel
