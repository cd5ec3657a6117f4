#pragma once

#include "quastor2000/engine/struct_table.h"

#include <array>
#include <cstddef>

// The Mantelbogen "ESt 1 A": the head form of every project. It holds the personal data that the
// master data keep a second time, the annex boxes and the special expenses with their sums.
namespace quastor {

// One field record as the form defines it; y from and to are page rows unless `y1`/`y2` are set.
struct MantelFeld {
    const char* kenn;
    char typ;
    int kapazitaet; // as passed to the definition; the record's capacity follows the type rules
    int raster;
    int ausrichtung;
    int x1;
    int y1;
    int x2;
    int y2;
    const char* hinweis; // nullptr: defined without a hint
};

struct MantelBox {
    const char* kenn;
    int x;
    int y;
    int groesse;
};

inline constexpr std::size_t kMantelFelder = 157;
inline constexpr std::size_t kMantelBoxen = 58;
inline constexpr std::size_t kMantelTrigger = 27;

extern const std::array<MantelFeld, kMantelFelder> kMantelFeldTabelle;
extern const std::array<MantelBox, kMantelBoxen> kMantelBoxTabelle;
// The record after the last of each page.
extern const std::array<int, 4> kMantelFeldSeitenenden;
extern const std::array<int, 4> kMantelBoxSeitenenden;

// The recalculated results: target = first operand ± second operand.
struct MantelFormel {
    const char* ziel;
    const char* plus;
    const char* zweiter;
    bool differenz; // the second operand subtracted and the result kept at 0 or more
};
extern const std::array<MantelFormel, 9> kMantelFormeln;
// Every id the formulas read or write.
extern const std::array<const char*, kMantelTrigger> kMantelTriggerIds;

class V_ZUV_1A : public STRUCT_TABLE {
public:
    V_ZUV_1A();

    int ZeichneSeite(platform::Canvas& dc) override;
    int DefiniereFelder() override;
    int DefiniereBoxen() override;
    int SichereStammdaten() override;
    int FuelleKopfdaten() override;
    int AutoBerechnen() override;
    int Berechne(const std::string& kenn) override;
};

// The four pages of the printed form (pages 1 to 4); the drawing depends on nothing else.
void ZeichneMantelSeite1(platform::Canvas& dc);
void ZeichneMantelSeite2(platform::Canvas& dc);
void ZeichneMantelSeite3(platform::Canvas& dc);
void ZeichneMantelSeite4(platform::Canvas& dc);

} // namespace quastor
