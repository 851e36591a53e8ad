// A complete design for the project tests: catalogue, colour slots, carport
// (as start-up leaves it), customer data, site, photos and view, with a
// snapshot of everything a project file stores.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/DesignDocument.h"
#include "model/RailingManager.h"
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
  // The start-up design, under short names for the tests.
  TDesignDocument document;
  TBTLColorCatalog& catalog = document.Catalog();
  TBTLObject& colors = document.Colors();
  TBTLShed& shed = document.Shed();
  TBTLQuoteForm& quoteForm = document.QuoteForm;
  TSiteValues& site = document.Site;
  TBTLPhotoList& photos = document.Photos;
  TViewState& view = document.View;
  TBTLRailingManager& railings = *document.Shed().AddOns;
  TBTLParameters& parameters = document.Shed().Store;
  TDesignDocument& design = document;

  // What a project file would hold now: the file's bytes (deterministic, so
  // equal snapshots mean equal stored designs).
  Bytes Snapshot() {
    TempDir dir;
    const std::string path = dir.File("snapshot.quintrel");
    if (!SaveProject(path, design)) return {};
    return FileBytes(path);
  }
};

}  // namespace quintrel::testing
