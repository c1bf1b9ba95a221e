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

// Whether a command's output holds a_Part.
inline bool Contains(const std::string& a_Text, const std::string& a_Part) {
    return a_Text.find(a_Part) != std::string::npos;
}

// The hash of the output's last line, "state hash <16 hex digits>"; empty when it ends otherwise.
std::string FinalStateHash(const std::string& a_Out);

// A file name of its own for this test process under the test's temporary folder.
std::string SimTempPath(const std::string& a_Name);
