// quintrel-tool quote: write the quote document of a design and the customer
// data stored with it as HTML, as the quote request composes it.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/Localisation.h"
#include "quote/BillBlock.h"
#include "quote/QuoteDocument.h"
#include "quote/ShadeBlock.h"
#include "tools/quintrel-tool/ToolCommands.h"
#include "tools/quintrel-tool/ToolPrices.h"

namespace quintrel {
namespace {

// Filled by CLI11 in AddQuoteCommand. Out is the required positional file; Language also chooses
// the template that is loaded.
struct TQuoteOptions {
  TSourceOptions Source;
  std::string Prices;
  std::string Language = "PL";
  bool Bilingual = false;
  std::string Out;
};

// The design, translation tables, interface language, price list and template are loaded in that
// order. Any failure returns before the output file is opened, so OUT is left untouched unless
// every input loaded.
int RunQuote(TQuoteOptions& o) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);
  // A missing table has been named on standard error already.
  if (!InitLanguage("")) return Fail("the translation tables are missing from this build");
  SetInterfaceLanguage(o.Language);
  std::optional<TPriceList> prices;
  if (!LoadToolPrices(o.Prices, prices, error)) return Fail(error);

  std::vector<std::string> lines;
  // The template is looked up by the same code as the output language; if it is missing, the error
  // names the resource.
  if (!LoadQuoteTemplate(o.Language, lines))
    return Fail(std::string("the template ") + QuoteTemplateResource(o.Language) + " is missing from this build");
  const TBTLQuoteForm& form = design.QuoteForm;
  const std::string shade = BuildShadeBlock(SeasonalShade(design.Shed(), design.Site), design.Site.cityName, o.Bilingual);
  // The construction and bill blocks are joined into one body argument. The bill block receives a
  // null pointer when no price list was loaded.
  const std::string page = ComposeQuoteDocument(
      lines, BuildCustomerBlock(form),
      BuildConstructionBlock(design.Shed(), design.Colors(), form, o.Bilingual) +
          BuildBillBlock(design.Shed(), form, prices ? &*prices : nullptr, o.Bilingual),
      form.Name, o.Bilingual, shade);

  // Binary mode writes the page's bytes unchanged, and trunc replaces any earlier file.
  std::ofstream file(o.Out, std::ios::binary | std::ios::trunc);
  file.write(page.data(), static_cast<std::streamsize>(page.size()));
  file.close();
  // The stream is checked after close, so a failed open, write or final flush all end here.
  if (!file) return Fail("cannot write '" + o.Out + "'");
  return 0;
}

}  // namespace

TToolCommand AddQuoteCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("quote", "write the quote document as HTML");
  auto o = std::make_shared<TQuoteOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--language", o->Language, "the document's language: PL, EN, DE or FR (default PL)")
      ->check(CLI::IsMember({"PL", "EN", "DE", "FR"}));
  sub->add_option("--prices", o->Prices, "the firm's price list for the estimate: a JSON file or an https address");
  // A flag, so it takes no value; its presence alone sets Bilingual.
  sub->add_flag("--bilingual", o->Bilingual, "labels in the language followed by the Polish original, as the firm's copy");
  sub->add_option("OUT", o->Out, "the HTML file to write (UTF-8)")->required();
  return {sub, [o] { return RunQuote(*o); }};
}

}  // namespace quintrel
