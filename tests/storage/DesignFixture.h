// A complete design for the project tests: catalogue, colour slots, carport
// (as start-up leaves it), customer data, site, photos and view, with a
// snapshot of everything a project file stores.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ViewState.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"
#include "storage/Project.h"
#include "tests/storage/TempDir.h"

namespace quintrel::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct TDesignFixture {
  TDesignFixture() : catalog(Filled(catalogStorage)), colors(catalog), shed("Shed", &colors) {
    // Start-up chooses the first model right after building the menus.
    shed.SetType("T1", true, false);
    shed.Regenerate(1);
  }

  static TBTLColorCatalog& Filled(TBTLColorCatalog& c) {
    FillStandardCatalog(c);
    return c;
  }

  // What a project file would hold now: the file's bytes (deterministic, so
  // equal snapshots mean equal stored designs).
  Bytes Snapshot() {
    TempDir dir;
    const std::string path = dir.File("snapshot.quintrel");
    if (!SaveProject(path, design)) return {};
    return FileBytes(path);
  }

  TBTLColorCatalog catalogStorage;
  TBTLColorCatalog& catalog;
  TBTLObject colors;
  TBTLShed shed;
  TBTLQuoteForm quoteForm;
  TSiteValues site;
  TBTLPhotoList photos;
  TViewState view;
  TProjectDesign design{shed, catalog, colors, quoteForm, site, photos, view};
};

}  // namespace quintrel::testing
