// quintrel-tool: designs, project files, pictures and quotes without a window.
// Output texts are UTF-8; errors are one line on standard error with exit
// status 1 (bad input) or 2 (bad usage).
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "i18n/Localisation.h"
#include "storage/ExportGltf.h"
#include "storage/ExportObj.h"
#include "storage/ExportScene.h"
#include "storage/Project.h"
#include "tools/quintrel-tool/DesignJson.h"
#include "tools/quintrel-tool/ProjectDump.h"
#include "tools/quintrel-tool/ToolCommands.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace {

using namespace quintrel;

// The word after a --language that comes before the subcommand ("--language
// DE" or "--language=DE"); `first` becomes the index of the word after it.
std::optional<std::string> LanguageBeforeSubcommand(int argc, char** argv, int& first) {
  // Only argv[1] is examined, so a --language placed after another word is not found here; `first`
  // is left unchanged when nothing is found, and a bare "--language" with nothing after it yields
  // nothing.
  if (argc < 2) return std::nullopt;
  const std::string word = argv[1];
  if (word.starts_with("--language=")) {
    first = 2;
    // "--language=DE" gives "DE", and the subcommand is then expected at argv[2].
    return word.substr(std::string("--language=").size());
  }
  if (word == "--language" && argc > 2) {
    first = 3;
    return std::string(argv[2]);
  }
  return std::nullopt;
}

// The same four codes that the --language option's IsMember check accepts.
bool IsToolLanguage(const std::string& code) { return code == "PL" || code == "EN" || code == "DE" || code == "FR"; }

int RunDesign(const TDesignSource& source) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(source, design, error)) return Fail(error);
  std::cout << DesignJson(design.Shed()).dump() << '\n';
  return 0;
}

int RunExport(const TDesignSource& source, const std::string& format, const std::string& out) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(source, design, error)) return Fail(error);
  const TExportScene scene = CollectExportScene(design.Shed());
  // "obj" goes to WriteObj; any other format is glTF, binary for "glb" and text otherwise, and
  // IsMember leaves only "gltf" for that case.
  const bool written = format == "obj" ? WriteObj(scene, out, error)
                                       : WriteGltf(scene, out, format == "glb" ? TGltfForm::Binary : TGltfForm::Text,
                                                   error);
  return written ? 0 : Fail(error);
}

int RunProjectDump(const std::string& file) {
  nlohmann::ordered_json record;
  std::string error;
  if (!DumpProject(file, record, error)) return Fail("cannot open project file '" + file + "': " + error);
  std::cout << record.dump() << '\n';
  return 0;
}

// Load, add the photos, then save; any failure returns status 1 before SaveProject runs.
int RunProjectWrite(const TDesignSource& source, const std::vector<std::string>& photos, const std::string& out) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(source, design, error)) return Fail(error);
  if (!AddPhotos(photos, design, error)) return Fail(error);
  if (!SaveProject(out, design)) return Fail("cannot write project file '" + out + "'");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Quintrel command-line tool: designs, project files, pictures and quotes without a window",
               "quintrel-tool"};
  // Exactly one top-level subcommand; parse throws when there is none or more than one.
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", std::string("quintrel-tool ") + QUINTREL_VERSION);
  // Registering the option lets parse accept --language and reject codes outside the four; the
  // language actually used comes from the scan made before parsing.
  std::string language = "EN";
  app.add_option("--language", language, "the language of the error lines: PL, EN (the default), DE or FR")
      ->check(CLI::IsMember({"PL", "EN", "DE", "FR"}));

  CLI::App* design = app.add_subcommand("design", "print the regenerated design as JSON");
  TSourceOptions designSource;
  designSource.AddTo(design);

  CLI::App* project = app.add_subcommand("project", "dump or write project files");
  project->require_subcommand(1, 1);
  CLI::App* dump = project->add_subcommand("dump", "print the stored record of a project file as JSON");
  std::string dumpFile;
  dump->add_option("FILE", dumpFile, "the project file")->required();
  CLI::App* write = project->add_subcommand("write", "write the design as a project file");
  std::string writeFile;
  write->add_option("OUT", writeFile, "the project file to write")->required();
  TSourceOptions writeSource;
  writeSource.AddTo(write);
  std::vector<std::string> writePhotos;
  // With extra arguments disallowed, each --photo takes a single path, so several photos need the
  // option repeated.
  write->add_option("--photo", writePhotos, "a site photo to add, posed at the design's view (repeatable, at most 7)")
      ->allow_extra_args(false);

  CLI::App* exporter = app.add_subcommand("export", "write the 3D geometry as OBJ, glTF or GLB");
  TSourceOptions exportSource;
  exportSource.AddTo(exporter);
  std::string format;
  exporter->add_option("--format", format, "obj, gltf or glb")->required()->check(CLI::IsMember({"obj", "gltf", "glb"}));
  std::string exportFile;
  exporter->add_option("OUT", exportFile, "the file to write (OBJ also writes its .mtl beside it)")->required();

  // Subcommands that live in files of their own; each returns what runs it.
  std::vector<TToolCommand> commands;
  // The order here is only the order in which parsed() is tested below; require_subcommand(1, 1)
  // lets just one of them be parsed.
  commands.push_back(AddRenderCommand(app));
  commands.push_back(AddQuoteCommand(app));
  commands.push_back(AddSunCommand(app));
  commands.push_back(AddSendCommand(app));
  commands.push_back(AddLinkCommand(app));
  commands.push_back(AddShadeCommand(app));
  commands.push_back(AddBomCommand(app));
  commands.push_back(AddMatchCommand(app));

  // The language of the error lines comes before the subcommand; it is
  // looked at first so that even a misspelt subcommand is reported in it.
  int first = 1;
  // An unknown code is ignored at this point, so the error lines stay English and parse later
  // reports that code as a usage error.
  if (const std::optional<std::string> language = LanguageBeforeSubcommand(argc, argv, first)) {
    if (IsToolLanguage(*language)) {
      ToolLanguage() = *language;
      ToolLanguageChosen() = true;
    }
  }
  InitLanguage("");

  // CLI11 reports a stray word only as "a subcommand is required"; name it.
  if (argc > first && argv[first][0] != '-') {
    // Only words that do not start with '-' are compared against the registered top-level names;
    // "quintrel-tool --language DE rendr" sets first to 3, finds "rendr" unknown, and exits with
    // status 2.
    bool known = false;
    for (const CLI::App* sub : app.get_subcommands({}))
      if (sub->get_name() == argv[first]) known = true;
    if (!known)
      return Report(kBadUsage, std::string("unknown subcommand '") + argv[first] + "' (see quintrel-tool --help)");
  }

  // Help and version requests are printed by app.exit with its own status; every other parse error
  // becomes one line with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return Report(kBadUsage, std::string(e.what()) + " (see quintrel-tool --help)");
  }

  try {
    if (design->parsed()) return RunDesign(designSource.Get());
    if (exporter->parsed()) return RunExport(exportSource.Get(), format, exportFile);
    if (dump->parsed()) return RunProjectDump(dumpFile);
    if (write->parsed()) {
      // Too many --photo values are a usage error (status 2) found before anything is loaded,
      // unlike AddPhotos' input error (status 1).
      if (writePhotos.size() > static_cast<std::size_t>(TBTLPhotoList::kMaxPhotos)) {
        return Report(kBadUsage, "--photo: at most " + std::to_string(TBTLPhotoList::kMaxPhotos) +
                                     " photos (see quintrel-tool --help)");
      }
      return RunProjectWrite(writeSource.Get(), writePhotos, writeFile);
    }
    // The subcommands from their own files are checked after the built-in ones; the first one that
    // was parsed runs.
    for (const TToolCommand& command : commands)
      if (command.Sub->parsed()) return command.Run();
  } catch (const std::exception& e) {
    // Any std::exception thrown while a subcommand runs becomes one error line with status 1.
    return Fail(e.what());
  }
  return 0;
}
