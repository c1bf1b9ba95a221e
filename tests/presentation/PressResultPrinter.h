#pragma once

#include <ostream>

#include "presentation/PressResult.h"

// A failed comparison shows what the press answered.
inline void PrintTo(const PressResult& a_Result, std::ostream* a_Out) {
    *a_Out << (a_Result.m_IsDone ? "done" : "refused: " + a_Result.m_Reason);
}
