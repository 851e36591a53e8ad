// The estimate panel of the quote menu ("Estimate"): the bill of materials
// of the design as it stands and, where the firm's price list is read, the
// estimate with its note. It follows every change of the design: each
// regeneration, colour change, customer-form change and language switch
// refreshes it while the quote menu is open, and the menu's opening does.
#include <algorithm>
#include <string>

#include "bill/BillText.h"
#include "bill/Estimate.h"
#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "quote/BillBlock.h"
#include "render/Graphics.h"

namespace quintrel {
namespace {

// The panel: its width, the lines above the list, and the list's rows.
constexpr int kPanelWidth = 640;
constexpr int kListTop = 88;
constexpr int kRowHeight = 16;
constexpr int kRowSlots = 40;
constexpr double kRowScale = 0.55;
// Columns: part, section and pieces from their left edge, quantity and price
// up to their right edge; each text is shrunk to its column's width.
struct TColumn {
  const char* Suffix;
  int Left;
  int Right;
  bool AlignRight;
};
constexpr TColumn kColumns[] = {
    {"P", 10, 210, false}, {"S", 215, 330, false}, {"L", 335, 430, false}, {"Q", 435, 520, true}, {"C", 525, 632, true},
};
constexpr TRgbaBytes kStatusColor{255, 255, 128, 255};
constexpr TRgbaBytes kNoteColor{255, 255, 0, 220};
// The top of the view's free area, under the buttons along its top edge.
constexpr int kFreeTop = 45;

std::string RowName(int row, const TColumn& column) { return "R" + std::to_string(row) + column.Suffix; }

void SetCell(TGLLayout& panel, int row, const TColumn& column, const std::string& text) {
  TGLText* cell = panel.FindText(RowName(row, column));
  if (!cell) return;
  cell->Caption = text;
  cell->Visible = !text.empty();
  cell->Scale = ScaleToFit(text, kRowScale, column.Right - column.Left);
  cell->X = column.AlignRight ? column.Right - static_cast<int>(PrintedWidth(text, cell->Scale)) : column.Left;
}

// The line under the totals: the sums, or why there are none.
std::string StatusText(const TEstimate& estimate, const TPriceListLoader& prices, const TLabelFn& label) {
  if (prices.Loading()) return label(FromUtf8("Wczytywanie cennika"));
  const TPriceListResult& read = prices.Result();
  if (read.Problem != TPriceListProblem::None)
    return label(PriceListProblemText(read.Problem)) + " (" + FromUtf8(read.Detail) + ")";
  if (const std::string sum = SumText(estimate, label); !sum.empty()) return sum;
  return MissingText(estimate, label);
}

}  // namespace

TGLLayout* BuildEstimatePanel(TBuildingToolLayout& tool, int H) {
  TGLLayout* panel = AddLayout(tool, "Estimate", 0, kFreeTop, kPanelWidth, kListTop);
  AddBackground(*panel, "EstimateBack", kPanelWidth, kListTop);
  AddTextAt(*panel, "ET", "", 10, 4, 0.8, kYellow);
  AddTextAt(*panel, "ES", "", 10, 30, kRowScale);
  AddTextAt(*panel, "EP", "", 10, 48, kRowScale, kStatusColor);
  AddTextAt(*panel, "EN", "", 10, 66, 0.5, kNoteColor);
  for (int row = 0; row < kRowSlots; ++row)
    for (const TColumn& column : kColumns)
      AddTextAt(*panel, RowName(row, column), "", column.Left, kListTop + row * kRowHeight, kRowScale)->Visible =
          false;
  panel->OnRefresh = [&tool](TGLLayout*) { tool.RefreshEstimate(); };
  return panel;
}

void TBuildingToolLayout::RefreshEstimate() {
  TGLLayout* panel = FindLayout("Estimate");
  // Made again when the quote menu opens; nobody sees it meanwhile.
  if (!panel || OpenMenuItem() != "Quote") return;
  const TEstimate estimate =
      MakeEstimate(MakeBill(document.Shed()), MountingOf(document.QuoteForm), priceList.List());
  const TLabelFn label = [](std::string_view polish) { return Translate(polish); };

  // Above the quote panel, clear of the menu column on the right.
  const TGLLayout* quote = FindLayout("Quote");
  const int viewWidth = Graphics ? Graphics->ViewWidth : kFramedWindowWidth;
  const int bottom = quote ? static_cast<int>(quote->Y) - 6 : kFreeTop + kListTop;
  const int right = std::min(quote ? static_cast<int>(quote->X + quote->W) : viewWidth, viewWidth - 142);
  const int lines = static_cast<int>(estimate.Lines.size());
  const int room = std::max(0, (bottom - kFreeTop - kListTop - 6) / kRowHeight);
  // What does not fit is counted on the last row.
  const int shown = std::min({lines, room, kRowSlots});
  const bool cut = shown < lines;

  // The lines above the list, each shrunk to the panel's width where long
  // (a translation, a transfer's error).
  const struct {
    const char* Name;
    std::string Text;
    double Scale;
  } heads[] = {
      {"ET", Translate(FromUtf8("Zestawienie materiałów")), 0.8},
      {"ES", TotalsText(estimate, label, TTextStyle::Plain), kRowScale},
      {"EP", StatusText(estimate, priceList, label), kRowScale},
      {"EN", estimate.Net ? Translate(EstimateNote()) : std::string(), 0.5},
  };
  for (const auto& head : heads)
    if (TGLText* text = panel->FindText(head.Name)) {
      text->Caption = head.Text;
      text->Scale = ScaleToFit(head.Text, head.Scale, kPanelWidth - 20);
    }
  for (int row = 0; row < kRowSlots; ++row) {
    const bool used = row < shown;
    const bool last = cut && row == shown - 1;
    const TEstimateLine* line = used ? &estimate.Lines[static_cast<std::size_t>(row)] : nullptr;
    const TBillItem* item = line ? &line->Item : nullptr;
    SetCell(*panel, row, kColumns[0],
            last ? "... +" + std::to_string(lines - shown + 1) : item ? PartText(*item, label) : std::string());
    SetCell(*panel, row, kColumns[1], item && !last ? SectionLabel(*item, label) : std::string());
    SetCell(*panel, row, kColumns[2], item && !last && item->Length > 0 ? PiecesText(*item, label) : std::string());
    SetCell(*panel, row, kColumns[3], item && !last ? QuantityText(*item, label, TTextStyle::Plain) : std::string());
    SetCell(*panel, row, kColumns[4],
            item && !last && line->Price ? MoneyText(*line->Price, estimate.Currency) : std::string());
  }
  const int height = kListTop + shown * kRowHeight + 6;
  panel->X = std::max(0, right - kPanelWidth);
  panel->Y = std::max(kFreeTop, bottom - height);
  panel->H = height;
  if (TGLPanel* back = panel->FindPanel("EstimateBack")) back->H = height;
}

}  // namespace quintrel
