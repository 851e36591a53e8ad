// quintrel-tool bom: print the bill of materials of a design, priced from a
// price list when one is given, as JSON.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "bill/BillText.h"
#include "bill/Estimate.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "quote/BillBlock.h"
#include "tools/quintrel-tool/ToolCommands.h"
#include "tools/quintrel-tool/ToolPrices.h"

namespace quintrel {
namespace {

// Filled by CLI11 in AddBomCommand and read once by RunBom; Language starts as "PL", and the
// option's check allows only PL, EN, DE and FR.
struct TBomOptions {
  TSourceOptions Source;
  std::string Prices;
  std::string Language = "PL";
};

// Piece has no case of its own. It breaks out of the switch, as any value outside the three named
// units would, and so ends at the final "pc".
const char* UnitName(TBillUnit unit) {
  switch (unit) {
    case TBillUnit::Metre:
      return "m";
    case TBillUnit::SquareMetre:
      return "m2";
    case TBillUnit::Piece:
      break;
  }
  return "pc";
}

// An unset value becomes JSON null rather than 0, so an unpriced line or a total without a price
// list stays visibly empty.
nlohmann::ordered_json Optional(const std::optional<double>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The design loads first, then the translation tables, and only after both succeed is the
// interface language set. Any failure returns through Fail before anything reaches standard
// output.
int RunBom(TBomOptions& o) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);
  // A missing table has been named on standard error already.
  if (!InitLanguage("")) return Fail("the translation tables are missing from this build");
  SetInterfaceLanguage(o.Language);

  std::optional<TPriceList> prices;
  if (!LoadToolPrices(o.Prices, prices, error)) return Fail(error);
  // When no list was loaded, MakeEstimate gets a null pointer instead of a list.
  const TEstimate estimate =
      MakeEstimate(MakeBill(design.Shed()), MountingOf(design.QuoteForm), prices ? &*prices : nullptr);

  const TLabelFn label = [](std::string_view polish) { return Translate(polish); };
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const TEstimateLine& line : estimate.Lines) {
    const TBillItem& item = line.Item;
    nlohmann::ordered_json entry;
    entry["part"] = ToUtf8(PartText(item, label));
    entry["section"] = ToUtf8(SectionLabel(item, label));
    // A length of 0 or below, as for an item without one, prints as null rather than 0.
    entry["length"] = item.Length > 0 ? nlohmann::ordered_json(item.Length) : nlohmann::ordered_json(nullptr);
    entry["count"] = item.Count;
    entry["unit"] = UnitName(item.Unit);
    entry["quantity"] = item.Quantity;
    entry["price"] = Optional(line.Price);
    items.push_back(std::move(entry));
  }
  nlohmann::ordered_json totals;
  totals["timberM3"] = estimate.TimberM3;
  totals["coveringM2"] = estimate.CoveringM2;
  totals["gutterM"] = estimate.GutterM;
  totals["net"] = Optional(estimate.Net);
  totals["tax"] = Optional(estimate.Tax);
  totals["gross"] = Optional(estimate.Gross);
  // The currency is only meaningful when the estimate says a list was applied; otherwise it prints
  // null.
  totals["currency"] = estimate.HasList ? nlohmann::ordered_json(estimate.Currency) : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json out;
  out["items"] = std::move(items);
  out["totals"] = std::move(totals);
  // dump() without an indent writes the whole result as a single JSON line.
  std::cout << out.dump() << '\n';
  // The list was read but leaves lines unpriced: the firm will want to know.
  if (const std::string missing = MissingText(estimate, label); !missing.empty())
    std::cerr << "quintrel-tool: " << ToUtf8(missing) << '\n';
  // Unpriced lines are reported only on standard error; the exit status stays 0.
  return 0;
}

}  // namespace

// The options live in a shared_ptr because the returned callback runs after this function returns,
// and CLI11 writes parsed values into that same storage.
TToolCommand AddBomCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("bom", "print the bill of materials (and the estimate) as JSON");
  auto o = std::make_shared<TBomOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--prices", o->Prices, "the firm's price list: a JSON file or an https address");
  sub->add_option("--language", o->Language, "the language of part names: PL, EN, DE or FR (default PL)")
      ->check(CLI::IsMember({"PL", "EN", "DE", "FR"}));
  return {sub, [o] { return RunBom(*o); }};
}

}  // namespace quintrel
