#pragma once

#include "content/ContentCatalogue.h"

// The string tables the game reads beside the content folder (<content>/../strings): each
// language's files must read as the game reads them, English must hold every table, and every
// text key the content names must be in the English table its family's texts are read from.
// Appends one error per fault; the catalogue itself is not changed.
void CheckStringTables(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors);
