#pragma once

#include <cstdint>

// The transmission module (stand-in), shared by both programs. The buffers are blank-filled and
// ended by a NUL; each answer is cut to the run of blanks the caller passed.
//
// Integer widths: the results are 32 bits wide (a caller that takes 16 bits reads the same value,
// every code fits); the error code argument is taken as 16 bits, the width of the narrower caller.
extern "C" {
// Actions: 1 tax number and tax office (buffer 1 the number as passed on, buffer 2 the tax office,
// buffer 3 the number as shown), 2 country of a child, 3 reason and 4 person of the household
// allowance, 5 country (buffer 1), 9 program update. Codes: 0 done, 900 cancelled, others errors.
int VarnekDialog(char* puffer1, char* puffer2, char* puffer3, int aktion);
// Test of the database access: 0 when it works.
std::int16_t VarnekDAOCheck(std::int16_t a, std::int16_t b);
// Writes the description of a code into the buffer.
void VarnekErrorMessage(std::int16_t code, char* puffer);
}
