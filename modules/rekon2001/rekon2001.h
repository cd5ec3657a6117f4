#pragma once

// The calculation library of the 2001 program (stand-in). Modes: 1 check, 2 print preview,
// 3 send, 4 tax calculation, 5 signed sending. `ergebnis` is a blank-filled buffer ended by a NUL.
extern "C" {
int REKON2001(int modus, const char* pfad, char* ergebnis);
}
