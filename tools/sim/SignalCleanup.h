#pragma once

#include <string>

// A sim stopped by SIGINT, SIGTERM or SIGHUP removes its temporary folders first, then dies of
// the signal as it would have.
namespace SignalCleanup {

// From main, before any other thread starts: the signals are blocked and taken by a thread of
// their own, which may do what a handler may not (walk and remove a folder).
void Start();

// The folders to remove on a signal, for as long as they are remembered.
void Remember(const std::string& a_Folder);
void Forget(const std::string& a_Folder);

}  // namespace SignalCleanup
