/*
 * Builds the one-line message of a content error, leaving out empty location parts.
 */
#include "content/ContentError.h"

std::string ContentError::ToString() const {
    std::string text = m_File;
    if (!m_Entry.empty()) {
        text += ": entry " + m_Entry;
    }
    if (!m_Field.empty()) {
        text += ": " + m_Field;
    }
    return text + ": " + m_Problem;
}
