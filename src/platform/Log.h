#pragma once

#include <functional>
#include <string>
#include <string_view>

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

}  // namespace platform
