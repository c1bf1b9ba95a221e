/*
 * Hands each message to the one sink set for the whole program or, when there is none, prints it
 * to stderr with its level in front. The sink and the debug switch live in function-local statics,
 * so they exist by the time any caller first needs them. ScopedLogCapture makes itself the sink
 * for its lifetime and collects the lines for counting.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink s_Sink;
    return s_Sink;
}

bool& DebugEnabled() {
    static bool s_Enabled = false;
    return s_Enabled;
}

const char* Prefix(Log::Level a_Level) {
    switch (a_Level) {
        case Log::Level::Debug:
            return "debug";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Write(Level a_Level, std::string_view a_Message) {
    if (const Sink& sink = CurrentSink()) {
        sink(a_Level, a_Message);
        return;
    }
    // Only stderr output is filtered; a sink gets debug messages whatever the switch says.
    if (a_Level == Level::Debug && !DebugEnabled()) {
        return;
    }
    // The length is passed along because a string_view need not end in a NUL.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(a_Level), static_cast<int>(a_Message.size()),
                 a_Message.data());
}

void Log::SetSink(Sink a_Sink) {
    CurrentSink() = std::move(a_Sink);
}

void Log::SetDebugEnabled(bool a_Enabled) {
    DebugEnabled() = a_Enabled;
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // clears the sink.
    Log::SetSink(
        [this](Log::Level, std::string_view a_Message) { m_Lines.emplace_back(a_Message); });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink({});
}

int ScopedLogCapture::Count(std::string_view a_Part) const {
    int count = 0;
    for (const std::string& line : m_Lines) {
        if (line.find(a_Part) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

}  // namespace platform
