// Take-over of a previous-year project file ("*.00"): the personal data of the Mantelbogen and
// the children's data of the Anlage Kinder arrive in the 2001 declaration; every other Anlage of
// the old file arrives as an empty first page. A protected file is unscrambled in memory.
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/uebernahme_tabellen.h"
#include "kalvo2001/data/zahl.h"
#include "platform/core/encoding.h"
#include "platform/core/project_file_layout.h"

#include <algorithm>
#include <optional>

namespace kalvo {
namespace {

using uebernahme::Blockart;
using uebernahme::Blockziel;

constexpr std::size_t kNameZeichen = 99; // characters 6 to 104 of a "Name=" line
constexpr std::size_t kIdZeichen = 10;
constexpr std::size_t kWertAb = 11; // the value starts at character 12, after the blank
constexpr std::size_t kWertZeichen = 999;

bool BeginntMit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

template <std::size_t N> bool Enthaelt(const std::array<std::string_view, N>& liste, std::string_view id) {
    return std::find(liste.begin(), liste.end(), id) != liste.end();
}

// A whole number between optional blanks; nothing when the text is not one.
std::optional<std::int64_t> ZahlZwischenBlanks(std::string_view text) {
    return GanzeZahl(OhneBlanks(text));
}

const Blockart* FindeBlockart(std::string_view name) {
    const auto it = std::find_if(uebernahme::kBlockarten.begin(), uebernahme::kBlockarten.end(),
                                 [&](const Blockart& art) { return art.name == name; });
    return it != uebernahme::kBlockarten.end() ? &*it : nullptr;
}

const std::string_view* ReligionsText(int code) {
    for (const auto& religion : uebernahme::kReligionen) {
        if (religion.code == code) {
            return &religion.text;
        }
    }
    return nullptr;
}

// "01.02.2000" becomes "01022000"; a value without full stops stays as it is.
std::string OhneErsteZweiPunkte(std::string wert) {
    for (int i = 0; i < 2; ++i) {
        const auto punkt = wert.find('.');
        if (punkt == std::string::npos) {
            break;
        }
        wert.erase(punkt, 1);
    }
    return wert;
}

bool IstKinderFeld(std::string_view id) {
    return id.size() == kIdZeichen && id[0] >= '1' && id[0] < '1' + uebernahme::kKinderJeExemplar &&
           Enthaelt(uebernahme::kKinderFelderOhneKind, id.substr(1));
}

// The religion code is copied; its text goes under the "_" id. False for a code that is not a
// whole number: the line cannot be evaluated.
bool UebernehmeReligion(Projekt& projekt, const std::string& id, const std::string& code) {
    const auto zahl = ZahlZwischenBlanks(code);
    if (!zahl) {
        return false;
    }
    if (*zahl == uebernahme::kReligionOhneGegenstueck) {
        return true;
    }
    projekt.SetFeldInhalt(kMantelbogen, 0, 0, id, code);
    if (const std::string_view* text = ReligionsText(static_cast<int>(*zahl))) {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, "_" + id, std::string(*text));
    }
    return true;
}

// One field or box line of the Mantelbogen block; ids not taken over are dropped. False when
// the line cannot be evaluated.
bool UebernehmeMantelbogenFeld(Projekt& projekt, const std::string& id, const std::string& wert) {
    if (Enthaelt(uebernahme::kKopierteMantelbogenFelder, id)) {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, id,
                              Enthaelt(uebernahme::kKopierteDatumsFelder, id) ? OhneErsteZweiPunkte(wert)
                                                                              : wert);
    } else if (Enthaelt(uebernahme::kDatumsFelder, id)) {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, id, OhneErsteZweiPunkte(wert));
    } else if (id == uebernahme::kSteuernummerAnzeigeAlt) {
        projekt.SetFeldInhalt(kMantelbogen, 0, 0, std::string(uebernahme::kSteuernummerAnzeigeNeu), wert);
    } else if (Enthaelt(uebernahme::kReligionsFelder, id)) {
        return UebernehmeReligion(projekt, id, wert);
    }
    return true;
}

// One field or box line of an Anlage Kinder block. A block without a usable exemplar (none,
// or one outside the 2001 range) is ignored.
void UebernehmeKinderFeld(Projekt& projekt, int exemplar, const std::string& id, const std::string& wert) {
    if (exemplar < 0 || exemplar > projekt.GetDefine().GetLetztesExemplar(kAnlageKinder) ||
        !IstKinderFeld(id)) {
        return;
    }
    projekt.ExemplareBisErzeugen(kAnlageKinder, exemplar);
    const bool datum = Enthaelt(uebernahme::kKinderDatumsFelderOhneKind, std::string_view(id).substr(1));
    projekt.SetFeldInhalt(kAnlageKinder, exemplar, 0, id, datum ? OhneErsteZweiPunkte(wert) : wert);
}

// Every line of a block other than "Name=" and "Fach=" is a field line: the count and end lines
// of the field and box lists too, so each Anlage block creates its page. False when the line
// cannot be evaluated.
bool UebernehmeFeldZeile(Projekt& projekt, const Blockart& art, int exemplar, const std::string& zeile) {
    const std::string id = platform::utf8Left(zeile, kIdZeichen);
    const std::string wert = platform::utf8Left(
        std::string_view(zeile).substr(platform::utf8Offset(zeile, kWertAb)), kWertZeichen);
    switch (art.ziel) {
    case Blockziel::Mantelbogen:
        return UebernehmeMantelbogenFeld(projekt, id, wert);
    case Blockziel::Kinder:
        UebernehmeKinderFeld(projekt, exemplar, id, wert);
        return true;
    case Blockziel::LeereErsteSeite:
        projekt.FormularSeiteVorhandenUndErzeugen(art.formular, 0, 0);
        return true;
    }
    return true;
}

// The header test reads the first 19 bytes only: they equal the header exactly when the first
// line's first 19 characters do, since the header holds no line end.
bool IstVorjahresText(std::string_view text) {
    return text.substr(0, uebernahme::kVorjahresKopfzeile.size()) == uebernahme::kVorjahresKopfzeile;
}

} // namespace

void Projekt::Datenuebernahme(ZeilenLeser& leser) {
    schlechteZeileGemeldet_ = false;
    const std::string abschnitt(platform::kSectionLine);
    bool block = leser.SucheZeile(abschnitt);
    while (block) {
        block = UebernehmeBlock(leser) || leser.SucheZeile(abschnitt);
    }
}

// Reads one block after its "[Vordruck]" line. A bad line is reported (`SchlechteZeile`) and the
// rest of its block is skipped. Returns true when the next block's "[Vordruck]" line has already
// been read (a block cut off before its end line).
bool Projekt::UebernehmeBlock(ZeilenLeser& leser) {
    const Blockart* art = nullptr;
    int exemplar = -1;
    std::string zeile;
    while (leser.NaechsteZeile(zeile)) {
        if (zeile == platform::kSectionEndLine || zeile == platform::kProjectEndLine) {
            return false;
        }
        if (zeile == platform::kSectionLine) {
            return true;
        }
        bool gut = true;
        if (BeginntMit(zeile, "Name=")) {
            art = FindeBlockart(platform::utf8Left(std::string_view(zeile).substr(5), kNameZeichen));
        } else if (BeginntMit(zeile, "Fach=")) {
            const auto wert = ZahlZwischenBlanks(std::string_view(zeile).substr(5));
            gut = wert.has_value();
            exemplar = static_cast<int>(wert.value_or(-1));
        } else if (art != nullptr) {
            gut = UebernehmeFeldZeile(*this, *art, exemplar, zeile);
        }
        if (!gut) {
            SchlechteZeile(zeile);
            return false;
        }
    }
    return false;
}

// Nothing is taken over from a text whose header is not the previous year's.
std::optional<OpenSave::LesbarerText> OpenSave::VorjahresTextAusBytes(std::string_view bytes,
                                                                      bool verschluesselt) const {
    return TextWennLesbar(bytes, verschluesselt, &IstVorjahresText);
}

void OpenSave::UebernehmenAusText(const LesbarerText& text) {
    ZeilenLeser leser(text.text);
    projekt_.Datenuebernahme(leser);
}

} // namespace kalvo
