#pragma once

#include <cstdint>

// The calculation library of the 2000 program (stand-in). Modes: 1 check, 2 print preview,
// 3 send. `ergebnis` is a blank-filled buffer ended by a NUL.
extern "C" {
std::int16_t REKON2000(std::int16_t modus, const char* pfad, char* ergebnis);
}
