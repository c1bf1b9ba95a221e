#pragma once

#include "content/ContentError.h"
#include "core/Stats.h"

struct ContentCatalogue;

// The record every run starts from once the content is loaded.
namespace StartStats {

// The run-stats.json entry, with the built-in tower values beneath tower-stats.json's. When that
// file gave any error the built-in record is used whole, with a warning: a half-read record is
// never played.
Stats FromContent(const ContentCatalogue& a_Catalogue, const ContentErrors& a_Errors);

}  // namespace StartStats
