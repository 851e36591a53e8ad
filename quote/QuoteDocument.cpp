// The quote document's blocks and its composition from a template.
#include "quote/QuoteDocument.h"

#include <array>
#include <string>

#include "core/Resources.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "model/RailingManager.h"
#include "model/Units.h"

namespace quintrel {
namespace {

// Each placeholder has a percent sign at both ends, so none matches inside another:
// "%CARPORT_ROOFMAT_LIT%" does not occur in "%CARPORT_ROOFMAT_LIT8%", nor "%CARPORT_AO%" in
// "%CARPORT_AO_POST%".
constexpr std::array<TQuoteLabel, 43> kLabels = {{
    {"%CLIENT_FULLNAME%", "Nazwa firmy lub imię i nazwisko"},
    {"%CLIENT_MAIL%", "Mail"},
    {"%CLIENT_PHONE%", "Telefon"},
    {"%CLIENT_ADDRESS%", "Adres"},
    {"%CLIENT_CITY%", "Miejscowość"},
    {"%CLIENT_CODE%", "Kod pocztowy"},
    {"%CLIENT_STATE%", "Województwo"},
    {"%CLIENT_COUNTRY%", "Kraj"},
    {"%CLIENT_REMARKS%", "Uwagi"},
    {"%CONS_TYPE%", "Projekt konstrukcji"},
    {"%CARPORT_NAME%", "Nazwa wiaty"},
    {"%CARPORT_WIDTH%", "Szerokość"},
    {"%CARPORT_LENGTH%", "Długość"},
    {"%CARPORT_HEIGHT%", "Wysokość"},
    {"%CARPORT_HEIGHT2%", "Wysokość (od ściany)"},
    {"%CARPORT_ROOFMAT%", "Materiał pokrycia"},
    {"%CARPORT_ROOFMAT_LIT%", "Panel z poliwęglanu litego Quick Click"},
    {"%CARPORT_ROOFMAT_KOMOR%", "Płyta z poliwęglanu komorowego 10mm"},
    {"%CARPORT_ROOFMAT_LIT8%", "Płyta z poliwęglanu litego 8mm"},
    {"%CARPORT_ROOFMAT_GLASS%", "Poliwęglan lity"},
    {"%CARPORT_ROOFCOL%", "Kolor pokrycia dachu"},
    {"%CARPORT_BLINDS%", "Zabudowa żaluzjowa"},
    {"%CARPORT_BLINDS_MOBILE%", "Zabudowa ruchoma"},
    {"%CARPORT_BLINDS_FIXED%", "Zabudowa nieruchoma"},
    {"%CARPORT_CONSCOL%", "Kolor konstrukcji"},
    {"%CARPORT_SIDECOL%", "Kolor zabudowy"},
    {"%CARPORT_FLASHINGSCOL%", "Kolor obróbki blacharskiej"},
    {"%CARPORT_GUTTERINGCOL%", "Kolor orynnowania"},
    {"%CARPORT_AO_POST%", "Słupki od strony ściany"},
    {"%CARPORT_GUTTERING%", "Orynnowanie"},
    {"%CARPORT_AO_FLASHBYWALL%", "Obróbka blacharska (od ściany)"},
    {"%CARPORT_AO_TRIANGLES%", "Zabudowa trójkątna przy dachu"},
    {"%CARPORT_AO_TOPBEAMS%", "Belka poprzeczna"},
    {"%CARPORT_AO_GUTT_LEFT%", "Orynnowanie - lewa strona"},
    {"%CARPORT_AO_GUTT_RIGHT%", "Orynnowanie - prawa strona"},
    {"%CARPORT_AO%", "Dodatki"},
    {"%CARPORT_MONTAGE%", "Montaż"},
    {"%CARPORT_MONTAGE_OWN%", "Montaż własny"},
    {"%CARPORT_MONTAGE_VELMORA%", "Montaż Velmora"},
    {"%PRZYSCIENNY%", "Przyścienny"},
    {"%WOLNOSTOJACY%", "Wolnostojący"},
    {"%MODULOWY%", "Wolnostojący modułowy"},
    {"%CNONE%", "Brak"},
}};

// Closes every entry of both blocks; the two line breaks leave a blank line between entries.
constexpr const char* kEntryEnd = "<br><br>";

// "<b>%LABEL%</b>: " opening an entry of the construction block.
std::string Entry(const char* placeholder) { return std::string("<b>") + placeholder + "</b>: "; }

// A length in metres as whole centimetres, " cm" and the entry's end.
std::string Centimetres(double metres) {
  return std::to_string(RoundedUnits(metres, 10000)) + " cm" + kEntryEnd;
}

// The swatch of a slot's colour, or the "none" label for a slot left empty.
std::string SlotSwatch(const TBTLObject& colors, int slot, bool bilingual) {
  const TBTLColorSlot* s = colors.Slot(slot);
  // A missing slot and a slot with no colour chosen both give the "none" placeholder, which the
  // label pass in ComposeQuoteDocument later turns into its translation.
  if (s == nullptr || s->Current == nullptr) return "%CNONE%";
  return ColorSwatch(bilingual, *s->Current);
}

// A shed without an add-on list counts as having no add-on active, so the pointer is checked
// before the lookup.
bool HasActiveAddOn(const TBTLShed& shed, TAddOnCode code) { return shed.AddOns && shed.AddOns->HasActiveCode(code); }

}  // namespace

std::span<const TQuoteLabel> QuoteLabels() { return kLabels; }

// The match is exact and case-sensitive: "en", "PL" or an empty code all fall through to the
// Polish template.
const char* QuoteTemplateResource(std::string_view languageCode) {
  if (languageCode == "EN") return "SHOP_TEMPLATEEN";
  if (languageCode == "DE") return "SHOP_TEMPLATEDE";
  if (languageCode == "FR") return "SHOP_TEMPLATEFR";
  return "SHOP_TEMPLATE";
}

bool LoadQuoteTemplate(std::string_view languageCode, std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  if (!LoadResource(QuoteTemplateResource(languageCode), text)) return false;
  size_t start = 0;
  // Splits on LF and drops one CR before it, so CR LF and LF files give the same lines: "a\r\nb\n"
  // gives "a" and "b". A final line end adds no empty line, because the loop stops once start
  // reaches the end. An empty line in the middle is kept. An empty resource gives no lines but
  // still succeeds.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return true;
}

// Single quotes are escaped as well as double ones because the page puts values inside
// single-quoted attributes, as the mailto link of the customer block does.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '%': out += "&#37;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string QuoteLabel(std::string_view polish, bool bilingual) {
  return bilingual ? TranslateWithOriginal(polish) : Translate(polish);
}

std::string ColorSwatch(bool bilingual, const TBTLColor& color) {
  // A colour's Label is the text translated when it is set; otherwise its Name is.
  const std::string& polish = color.Label.empty() ? color.Name : color.Label;
  return QuoteLabel(polish, bilingual) + " <span style='border:3px double black;background-color:rgb(" +
         std::to_string(color.Rgba.r) + "," + std::to_string(color.Rgba.g) + "," + std::to_string(color.Rgba.b) +
         ");width:32px;'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>";
}

std::string BuildConstructionBlock(const TBTLShed& shed, const TBTLObject& colors, const TBTLQuoteForm& form,
                                   bool bilingual) {
  // "T1" is wall-mounted, and "T2" and "T3" are freestanding, with "T3" shown under the modular
  // label. An unknown code sets neither flag and leaves the type entry empty.
  const std::string& type = shed.TypeCode;
  const bool wallMounted = type == "T1";
  const bool freestanding = type == "T2" || type == "T3";
  std::string block;

  block += Entry("%CONS_TYPE%");
  if (type == "T1") block += "%PRZYSCIENNY%";
  if (type == "T2") block += "%WOLNOSTOJACY%";
  if (type == "T3") block += "%MODULOWY%";
  block += kEntryEnd;

  block += Entry("%CARPORT_NAME%") + EscapeHtml(shed.Name) + kEntryEnd;
  block += Entry("%CARPORT_WIDTH%") + Centimetres(shed.Width);
  block += Entry("%CARPORT_LENGTH%") + Centimetres(shed.Length);
  block += Entry("%CARPORT_HEIGHT%") + Centimetres(shed.Height);
  // The height measured from the wall is given only for the wall-mounted type.
  if (wallMounted) block += Entry("%CARPORT_HEIGHT2%") + Centimetres(shed.Height2);

  // Covering 0, 1 and 4 have labels of their own; every other value, 2 and 3 included, keeps the
  // solid polycarbonate label set here.
  const char* material = "%CARPORT_ROOFMAT_GLASS%";
  if (shed.Covering == 0) material = "%CARPORT_ROOFMAT_LIT%";
  if (shed.Covering == 1) material = "%CARPORT_ROOFMAT_KOMOR%";
  if (shed.Covering == 4) material = "%CARPORT_ROOFMAT_LIT8%";
  block += Entry("%CARPORT_ROOFMAT%") + material + kEntryEnd;

  block += Entry("%CARPORT_ROOFCOL%") + SlotSwatch(colors, kRoofTopSlot, bilingual) + kEntryEnd;
  block += Entry("%CARPORT_CONSCOL%") + SlotSwatch(colors, kBeamsSlot, bilingual) + kEntryEnd;
  block += Entry("%CARPORT_SIDECOL%") + SlotSwatch(colors, kSidesSlot, bilingual) + kEntryEnd;

  // Blinds appear only while the blinds add-on is active; MobileBlinds then picks movable or
  // fixed.
  if (HasActiveAddOn(shed, TAddOnCode::Blinds))
    block += Entry("%CARPORT_BLINDS%") + (shed.MobileBlinds ? "%CARPORT_BLINDS_MOBILE%" : "%CARPORT_BLINDS_FIXED%") +
             kEntryEnd;
  if (wallMounted && shed.WallFlashing)
    block += Entry("%CARPORT_FLASHINGSCOL%") + SlotSwatch(colors, kFlashingSlot, bilingual) + kEntryEnd;
  // A wall-mounted shed has one guttering flag, and a freestanding one has a flag per side; either
  // side is enough for the gutter colour entry.
  if ((wallMounted && shed.Guttering) || (freestanding && (shed.GutterLeft || shed.GutterRight)))
    block += Entry("%CARPORT_GUTTERINGCOL%") + SlotSwatch(colors, kGutteringSlot, bilingual) + kEntryEnd;

  // The add-on items are gathered first so that an empty list can be shown as the "none" label
  // instead of an empty list.
  std::string items;
  if (HasActiveAddOn(shed, TAddOnCode::Triangle)) items += "<li>%CARPORT_AO_TRIANGLES%";
  if (HasActiveAddOn(shed, TAddOnCode::TopBeam)) items += "<li>%CARPORT_AO_TOPBEAMS%";
  if (wallMounted) {
    if (shed.PostsByWall) items += "<li>%CARPORT_AO_POST%";
    if (shed.Guttering) items += "<li>%CARPORT_GUTTERING%";
    if (shed.WallFlashing) items += "<li>%CARPORT_AO_FLASHBYWALL%";
  } else {
    if (shed.GutterLeft) items += "<li>%CARPORT_AO_GUTT_LEFT%";
    if (shed.GutterRight) items += "<li>%CARPORT_AO_GUTT_RIGHT%";
  }
  block += Entry("%CARPORT_AO%") + (items.empty() ? std::string("%CNONE%") : "<ul>" + items + "</ul>") + kEntryEnd;

  // Any non-zero OwnMounting counts as own mounting; zero means the firm mounts.
  block += Entry("%CARPORT_MONTAGE%") +
           (form.OwnMounting ? "%CARPORT_MONTAGE_OWN%" : "%CARPORT_MONTAGE_VELMORA%") + kEntryEnd;
  return block;
}

std::string BuildCustomerBlock(const TBTLQuoteForm& form) {
  // Escaped once and used twice, as the link target and as its visible text.
  const std::string mail = EscapeHtml(form.Email);
  std::string block;
  block += "<b>%CLIENT_FULLNAME%</b> : <b>" + EscapeHtml(form.Name) + "</b>" + kEntryEnd;
  block += "<b>%CLIENT_MAIL%</b> : <a href='mailto:" + mail + "'>" + mail + "</a></b>" + kEntryEnd;
  block += "<b>%CLIENT_PHONE%</b> : " + EscapeHtml(form.Phone) + kEntryEnd;
  block += "<b>%CLIENT_ADDRESS%</b> : " + EscapeHtml(form.Address) + kEntryEnd;
  block += "<b>%CLIENT_CITY%</b> : " + EscapeHtml(form.Town) + kEntryEnd;
  block += "<b>%CLIENT_CODE%</b> : " + EscapeHtml(form.PostCode) + kEntryEnd;
  block += "<b>%CLIENT_STATE%</b> : " + EscapeHtml(form.Province) + kEntryEnd;
  block += "<b>%CLIENT_COUNTRY%</b> : " + EscapeHtml(form.Country) + kEntryEnd;
  if (!form.Remarks.empty()) block += "<b>%CLIENT_REMARKS%</b> : " + EscapeHtml(form.Remarks) + kEntryEnd;
  return block;
}

std::string ComposeQuoteDocument(std::span<const std::string> templateLines, std::string_view customerBlock,
                                 std::string_view constructionBlock, std::string_view customerName, bool bilingual,
                                 std::string_view shadeBlock) {
  std::string text;
  for (size_t i = 0; i < templateLines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += templateLines[i];
  }
  // The name is escaped and put in before the blocks and labels, so a "%" in it becomes "&#37;"
  // and cannot form a placeholder that a later replacement would expand.
  text = ReplaceAll(text, "%CLIENT_NAME%", EscapeHtml(customerName));
  // The blocks go in before the labels because they still hold label placeholders; replacing the
  // labels first would leave those placeholders in the finished page.
  text = ReplaceAll(text, "%CLIENT_INFO%", customerBlock);
  text = ReplaceAll(text, "%DETAILS%", constructionBlock);
  text = ReplaceAll(text, "%SHADE%", shadeBlock);
  // Each source is converted from UTF-8 before Translate. The whole page stays in the template's
  // code page until the single conversion to UTF-8 at the end.
  for (const TQuoteLabel& label : kLabels)
    text = ReplaceAll(text, label.Placeholder, QuoteLabel(FromUtf8(label.Source), bilingual));
  // The templates declare the code page they are stored in; the page leaves
  // here as UTF-8 and must say so, or every accented letter shows garbled.
  return ReplaceAll(ToUtf8(text), "charset=iso-8859-2", "charset=utf-8");
}

}  // namespace quintrel
