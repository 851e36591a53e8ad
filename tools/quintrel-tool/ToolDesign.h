// The sources a design of the command-line tool comes from (the start-up
// design, a design link or a project file) and their loading.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Result.h"
#include "document/DesignDocument.h"

namespace quintrel {

// Where a design comes from: at most one of the two is set; neither means
// the start-up design.
struct TDesignSource {
  std::string Link;
  std::string Project;
  bool HasLink = false;
  bool HasProject = false;

  static TDesignSource FromLink(std::string link) {
    TDesignSource source;
    source.Link = std::move(link);
    source.HasLink = true;
    return source;
  }
  static TDesignSource FromProject(std::string path) {
    TDesignSource source;
    source.Project = std::move(path);
    source.HasProject = true;
    return source;
  }
};

// Loads the source into `design` (which holds the start-up design). False,
// with the reason in `error` (UTF-8, one line), when a project file cannot
// be opened; a link always applies, item by item.
bool LoadDesign(const TDesignSource& source, TDesignDocument& design, std::string& error);

// The one line the tool reports for a project file that cannot be opened.
std::string CannotOpenProject(const std::string& path, const TReason& reason);

// The link's text behind a leading "quintrel:" (any letter case), or the
// whole text when it has none.
std::string LinkBody(const std::string& link);

// Adds site photos (UTF-8 paths) to the design as the program's "Match
// photo" does, each posed at the design's current view. False, with the
// reason in `error` (UTF-8, one line), when a file is missing, is no picture
// of a kind the program reads, or the design would hold more than seven
// photos; the photos before the failing one stay added.
bool AddPhotos(const std::vector<std::string>& files, TDesignDocument& design, std::string& error);

}  // namespace quintrel
