#include "RunSetup.h"

#include <iostream>
#include <memory>

#include "content/ContentCatalogue.h"
#include "content/ContentManager.h"

bool LoadSimContent(const std::string& a_Folder) {
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(a_Folder, errors);
    if (!errors.empty()) {
        std::cerr << errors.size()
                  << " content problem(s), the first: " << errors.front().ToString() << '\n';
    }
    ContentManager::Instance().SetCatalogue(catalogue);
    return errors.empty();
}

std::string GetDefaultContentFolder() {
    return std::string(SHOREGUARD_DATA_DIR) + "/content";
}
