#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The rule tables of the one-field check, keyed by field or box id.
namespace quastor {

// A field whose entry must have exactly this many characters.
struct LaengenRegel {
    const char* kenn;
    int laenge;
    int code;
};

// A field whose leading number must lie in von..bis.
struct BereichsRegel {
    const char* kenn;
    int von;
    int bis;
    int code;
};

// A check-box group: a tick on one member unticks the others. Unused member slots are nullptr.
inline constexpr std::size_t kMaxGruppenMitglieder = 7;
struct KreuzGruppe {
    std::array<const char*, kMaxGruppenMitglieder> mitglieder;
};

inline constexpr std::size_t kLaengenRegeln = 7;
inline constexpr std::size_t kBereichsRegeln = 16;
inline constexpr std::size_t kDatumsKennungen = 32;
inline constexpr std::size_t kKreuzGruppen = 40;

extern const std::array<LaengenRegel, kLaengenRegeln> kLaengenTabelle;
extern const std::array<BereichsRegel, kBereichsRegeln> kBereichsTabelle;
// Date fields whose date must lie in 1890 to 2000.
extern const std::array<const char*, kDatumsKennungen> kDatumsTabelle;
inline constexpr int kFruehestesDatum = 18900000;
inline constexpr int kSpaetestesDatum = 20009999;
inline constexpr int kDatumAusserhalb = -31;
extern const std::array<KreuzGruppe, kKreuzGruppen> kKreuzTabelle;

// Lookups; nullptr when the id has no rule.
const LaengenRegel* FindeLaengenRegel(const std::string& kenn);
const BereichsRegel* FindeBereichsRegel(const std::string& kenn);
bool IstDatumsKennung(const std::string& kenn);
const KreuzGruppe* FindeKreuzGruppe(const std::string& kenn);
// The members of a group in table order.
std::vector<std::string> Mitglieder(const KreuzGruppe& gruppe);

} // namespace quastor
