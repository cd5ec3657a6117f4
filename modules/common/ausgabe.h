#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text buffers of the callers: a run of blanks ended by a NUL, without a length. A stand-in
// measures that run before it writes and never writes past the NUL.
namespace standin {

// Number of bytes before the buffer's NUL; 0 for a null buffer.
std::size_t Kapazitaet(const char* puffer);

// Writes `bytes` (Windows-1252), cut to `kapazitaet`, followed by a NUL at most at the old NUL.
void Schreiben(char* puffer, std::size_t kapazitaet, std::string_view bytes);

// UTF-8 text to Windows-1252 bytes with control characters as blanks ("?" for what it cannot hold).
std::string AlsWindowsText(std::string_view utf8);

} // namespace standin
