// `quintrel-tool link [SOURCE]`: prints the design link that gives the
// source's design again.
#include <iostream>
#include <memory>

#include "document/DesignLinkText.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

TToolCommand AddLinkCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("link", "print the design link of a design");
  auto source = std::make_shared<TSourceOptions>();
  source->AddTo(sub);
  return {sub, [source] {
            TDesignDocument design;
            std::string error;
            if (!LoadDesign(source->Get(), design, error)) return Fail(error);
            std::cout << DesignLinkText(design) << '\n';
            return 0;
          }};
}

}  // namespace quintrel
