// TEMPORARY: empty generators so the model links while the roof builders and
// the add-on manager are being written. Each owner deletes its block (or the
// whole file, and its line in model/CMakeLists.txt) when the real ones land.
#include "model/Generators.h"

namespace quintrel {

#ifndef QUINTREL_HAVE_ADDONS
TBTLRailingManager* CreateAddOnManager(TBTLShed&) { return nullptr; }
void TAddOnManagerDeleter::operator()(TBTLRailingManager*) const {}
void ResetAddOns(TBTLShed&) {}
void BeginAddOnRegeneration(TBTLShed&) {}
void DeclarePostSlots(TBTLShed&) {}
void DeclareMainBeamSlots(TBTLShed&) {}
void EndAddOnDeclaration(TBTLShed&) {}
bool HasActiveAddOn(const TBTLShed&, std::string_view) { return false; }
std::vector<double> ActiveWingEdges(const TBTLShed&) { return {}; }
#endif

}  // namespace quintrel
