#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

// A fresh engine for every test, keeping the warnings and errors it writes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetEngine();
        platform::Log::SetSink([this](platform::Log::Level a_Level, std::string_view a_Text) {
            if (a_Level != platform::Log::Level::Debug) {
                m_Warnings.emplace_back(a_Text);
            }
        });
    }
    void TearDown() override {
        platform::Log::SetSink({});
        platform::ResetEngine();
    }

    std::vector<std::string> m_Warnings;
};
