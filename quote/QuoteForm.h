// The customer's data for a quote request, as the customer form fills it and
// project files keep it.
#pragma once

#include <cstdint>
#include <string>

namespace quintrel {

struct TBTLQuoteForm {
  std::string Name;  // company, or first name and surname
  std::string Email;
  std::string Phone;
  std::string Address;  // street address
  std::string Town;
  std::string PostCode;
  std::string Province;
  std::string Remarks;
  // As the form shows it: the two-letter code, ": " and the country's name.
  std::string Country;
  // 1: the customer mounts the carport; 0: the firm does.
  std::uint8_t OwnMounting = 1;

  // A quote request needs at least a name and an e-mail address.
  bool IsFilledIn() const { return !Name.empty() && !Email.empty(); }

  bool operator==(const TBTLQuoteForm&) const = default;
};

}  // namespace quintrel
