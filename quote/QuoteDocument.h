// The quote document: an HTML page from the language's template, filled with
// the customer block and the construction block, whose label placeholders
// are replaced by their translations (or by translation and Polish original
// for the firm's bilingual copy), delivered as UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"

namespace quintrel {

// One label placeholder and the Polish text whose translation replaces it.
struct TQuoteLabel {
  const char* Placeholder;
  const char* Source;  // UTF-8 here; translated in Windows-1250
};

// Every label placeholder, in the order they are replaced.
std::span<const TQuoteLabel> QuoteLabels();

// The template resource of an interface language: "SHOP_TEMPLATEEN",
// "SHOP_TEMPLATEDE", "SHOP_TEMPLATEFR", "SHOP_TEMPLATE" for any other.
const char* QuoteTemplateResource(std::string_view languageCode);

// The template's lines (Windows-1250, line ends removed). False when the
// resource is missing.
bool LoadQuoteTemplate(std::string_view languageCode, std::vector<std::string>& lines);

// A text the customer typed (or a file brought in), made safe to place in
// the page: "&", "<", ">", quotes and "%" become character references, so
// no typed text can add markup or be taken for a placeholder.
std::string EscapeHtml(std::string_view text);

// The translation of a Polish label or colour name; with `bilingual`, the
// translation, a blank and the Polish text in parentheses. Both give the
// Polish text unchanged while the interface is Polish.
std::string QuoteLabel(std::string_view polish, bool bilingual);

// A colour's translated name followed by a framed box in its colour.
std::string ColorSwatch(bool bilingual, const TBTLColor& color);

// The description of the carport: type, name, dimensions in centimetres,
// roof material, colours, blinds, add-ons and mounting, with label
// placeholders still in it. `bilingual` only concerns the colour names.
std::string BuildConstructionBlock(const TBTLShed& shed, const TBTLObject& colors, const TBTLQuoteForm& form,
                                   bool bilingual);

// The customer's data, one labelled line each; the remarks line only when
// there are remarks.
std::string BuildCustomerBlock(const TBTLQuoteForm& form);

// The finished page as UTF-8: the template's lines joined with CR LF, the
// customer's name (escaped), the blocks and the translated labels put in,
// and the page's character set declared as UTF-8. Without a shade block
// (ShadeBlock.h) the page has none.
std::string ComposeQuoteDocument(std::span<const std::string> templateLines, std::string_view customerBlock,
                                 std::string_view constructionBlock, std::string_view customerName, bool bilingual,
                                 std::string_view shadeBlock = {});

}  // namespace quintrel
