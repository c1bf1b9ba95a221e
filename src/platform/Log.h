#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The engine's debug log: the only log output the game has.
class Log {
public:
    enum class Level { Debug, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Debug(std::string_view a_Message) { Write(Level::Debug, a_Message); }
    static void Warning(std::string_view a_Message) { Write(Level::Warning, a_Message); }
    static void Error(std::string_view a_Message) { Write(Level::Error, a_Message); }
    static void Write(Level a_Level, std::string_view a_Message);

    // Replaces where lines go (tests capture them); an empty sink restores the default.
    static void SetSink(Sink a_Sink);
    // Debug lines are dropped unless enabled; warnings and errors always go out.
    static void SetDebugEnabled(bool a_Enabled);
};

// Keeps every line written while it lives, debug lines included (tests read them back).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<std::string>& GetLines() const { return m_Lines; }
    // How many lines contain a_Part.
    int Count(std::string_view a_Part) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<std::string> m_Lines;
};

}  // namespace platform
