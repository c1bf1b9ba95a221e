#pragma once

#include "content/ContentCatalogue.h"

// The rules that span entries and files: every deal must find something to draw, and what the
// game tells apart by type must be told apart. Appends one error per broken rule.
void CheckCatalogue(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors);
