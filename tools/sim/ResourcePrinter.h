#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/Resource.h"
#include "core/ResourceListener.h"

// Prints every resource whose amount differs from what it printed last, a line each after a stamp
// that says when (a frame, a time of the fight).
class ResourcePrinter : public ResourceListener {
public:
    using Stamp = std::function<std::string()>;

    explicit ResourcePrinter(Stamp a_Stamp) : m_Stamp(std::move(a_Stamp)) {}

    // Takes the amounts as they stand for printed: only later changes are printed.
    void TakeAmountsAsShown();
    void OnResourceDisplayChanged() override;

private:
    Stamp m_Stamp;
    std::map<Resource, int> m_Shown;
};
