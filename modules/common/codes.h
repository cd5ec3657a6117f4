#pragma once

#include <string>

// The codes the stand-ins return, and their descriptions (UTF-8).
namespace standin {

inline constexpr int kErfolg = 0;
inline constexpr int kFehlerliste = -1;
inline constexpr int kZuVieleFehler = 107;
inline constexpr int kSteuernummer = 404;
inline constexpr int kAbbruch = 900;
inline constexpr int kKeineOberflaeche = 9001;
inline constexpr int kUnbekannteAktion = 9002;
inline constexpr int kUnbekannterModus = 9003;
inline constexpr int kDateiNichtLesbar = 9004;
inline constexpr int kKeineProjektdatei = 9005;
inline constexpr int kNichtVerfuegbar = 9010;
inline constexpr int kSkriptFehler = 9011;

// The description of a code; every code gets one.
std::string Beschreibung(int code);

} // namespace standin
