#pragma once

#include <string>

// What one run of the built sim tool printed.
struct SimResult {
    int m_ExitCode = -1;
    std::string m_Out;
    std::string m_Err;
};

// Runs the built sim tool with a_Arguments (shell words) and waits for it.
SimResult RunSim(const std::string& a_Arguments);
