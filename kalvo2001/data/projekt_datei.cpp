// The "[Vordruck]" sections of the project file: writer and reader.
#include "kalvo2001/data/feld_id.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zahl.h"
#include "platform/core/encoding.h"
#include "platform/core/project_file_layout.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace kalvo {
namespace {

// A bad line is shown with at most this many characters.
constexpr std::size_t kGezeigteZeichen = 300;

bool BeginntMit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

// A whole number, optionally between blanks; nothing when the text is not one.
std::optional<std::int64_t> ZahlZwischenBlanks(std::string_view text) {
    return GanzeZahl(OhneBlanks(text));
}

// Splits a field line into id and content; the id ends where the writer put its blank.
std::pair<std::string, std::string> FeldZeile(const std::string& zeile) {
    std::size_t laenge = 11;
    std::string id = std::string(OhneBlanks(platform::utf8Left(zeile, laenge)));
    if (id == "_x00jump_tb") {
        laenge = 23;
        id = std::string(OhneBlanks(platform::utf8Left(zeile, laenge)));
    } else if (BeginntMit(id, "_")) {
        laenge = 12;
        id = std::string(OhneBlanks(platform::utf8Left(zeile, laenge)));
    }
    // A carriage return inside the line is read as the blank the writer makes of it, so the
    // content comes back alike after the next save.
    return {id, FeldInhaltWieInDatei(std::string_view(zeile).substr(platform::utf8Offset(zeile, laenge)))};
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool IstNamenszeichen(char c) {
    return IstZiffer(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool AlleZeichen(std::string_view text, bool (*passt)(char)) {
    return std::all_of(text.begin(), text.end(), passt);
}

// Whether an id has one of the shapes the writer gives field ids, so that the field comes back
// identically after the next save and open: ten digits (on the wife's forms with the person digit
// 1 to 4); "_" and ten digits; "_x" and ten name characters; "_x00jump_tb" and eleven.
bool IstDateiFeldId(std::string_view id, bool ehefrau) {
    constexpr std::string_view kSprung = "_x00jump_tb";
    if (id.size() == 10) {
        return AlleZeichen(id, IstZiffer) && !(ehefrau && id[0] >= '5' && id[0] <= '8');
    }
    if (id.size() == 11) {
        return id[0] == '_' && AlleZeichen(id.substr(1), IstZiffer);
    }
    if (id.size() == 12) {
        return BeginntMit(id, "_x") && !BeginntMit(id, kSprung) && AlleZeichen(id, IstNamenszeichen);
    }
    return id.size() == 22 && BeginntMit(id, kSprung) && AlleZeichen(id, IstNamenszeichen);
}

} // namespace

bool Projekt::SeiteHatWert(const Formular& seite) const {
    return std::any_of(seite.Felder().begin(), seite.Felder().end(), [this, &seite](const Feld& feld) {
        return feld.GetId().rfind("_x", 0) != 0 && !FeldWert(seite, feld).empty();
    });
}

void Projekt::Speichern(std::string& ausgabe, bool alsWerte) {
    Formular::FeldWertVon wert;
    if (alsWerte) {
        wert = [this](const Formular& seite, const Feld& feld) { return FeldWert(seite, feld); };
    }
    for (std::size_t i = 0; i < seiten_.size();) {
        const int formular = seiten_[i]->GetFormularId();
        const int exemplar = seiten_[i]->GetExemplar();
        std::size_t ende = i;
        while (ende < seiten_.size() && seiten_[ende]->GetFormularId() == formular &&
               seiten_[ende]->GetExemplar() == exemplar) {
            ++ende;
        }
        const std::span<const std::unique_ptr<Formular>> seiten(seiten_.data() + i, ende - i);
        // An exemplar without entries is not written: the same rule by which the Mantelbogen
        // counts the exemplars of its Anlage boxes.
        const bool hatInhalt = alsWerte
                                   ? std::any_of(seiten.begin(), seiten.end(),
                                                 [this](const auto& seite) { return SeiteHatWert(*seite); })
                                   : FormularHatInhalt(formular, exemplar);
        if (hatInhalt) {
            ausgabe += std::string(platform::kSectionLine) + "\nName=" + define_.GetName(formular) +
                       "\nFach=" + std::to_string(exemplar) + "\n";
            for (const std::unique_ptr<Formular>& seite : seiten) {
                ausgabe += "_Seite=" + std::to_string(seite->GetSeite()) + "\n";
                seite->Speichern(ausgabe, IstEhefrauFormular(formular), wert);
            }
            ausgabe += std::string(platform::kSectionEndLine) + "\n";
        }
        i = ende;
    }
}

void Projekt::SchlechteZeile(const std::string& zeile) {
    if (schlechteZeileGemeldet_) {
        return;
    }
    schlechteZeileGemeldet_ = true;
    std::string gezeigt = platform::utf8Left(zeile, kGezeigteZeichen);
    if (gezeigt.size() < zeile.size()) {
        gezeigt += "...";
    }
    Meldung(hauptfenster_.Dienste(), "Zeile: \n" + gezeigt + "\nkonnte nicht korrekt ausgewertet werden!");
}

void Projekt::Laden(ZeilenLeser& leser) {
    schlechteZeileGemeldet_ = false;
    const std::string abschnittsZeile(platform::kSectionLine);
    bool abschnitt = leser.SucheZeile(abschnittsZeile);
    while (abschnitt) {
        abschnitt = LadeAbschnitt(leser) || leser.SucheZeile(abschnittsZeile);
    }
}

// Reads one section after its "[Vordruck]" line. Returns true when the next section's
// "[Vordruck]" line has already been read (a section cut off before its end line).
bool Projekt::LadeAbschnitt(ZeilenLeser& leser) {
    int formular = -1;
    int exemplar = -1;
    int seite = -1;
    // The exemplar whose predecessors are known to exist: pages are never removed while reading.
    std::pair<int, int> lueckenlos{-1, -1};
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
            formular = define_.GetIndex(zeile.substr(5));
            gut = IstFormularArt(formular);
        } else if (BeginntMit(zeile, "Fach=")) {
            const auto wert = ZahlZwischenBlanks(std::string_view(zeile).substr(5));
            gut = IstFormularArt(formular) && wert && *wert >= 0 &&
                  *wert <= define_.GetLetztesExemplar(formular);
            exemplar = gut ? static_cast<int>(*wert) : -1;
        } else if (BeginntMit(zeile, "_Seit")) {
            const auto wert =
                ZahlZwischenBlanks(zeile.size() > 7 ? std::string_view(zeile).substr(7) : std::string_view());
            gut = IstFormularArt(formular) && wert && *wert >= 0 && *wert <= define_.GetLetzteSeite(formular);
            seite = gut ? static_cast<int>(*wert) : -1;
        } else {
            if (FeldInhaltWieInDatei(zeile).empty()) {
                continue; // an empty line holds nothing
            }
            auto [id, inhalt] = FeldZeile(zeile);
            gut = define_.IstGueltig(formular, exemplar, seite);
            if (gut && !IstDateiFeldId(id, IstEhefrauFormular(formular))) {
                // An id the writer would not give back as it came: this line alone is dropped.
                SchlechteZeile(zeile);
                continue;
            }
            if (gut) {
                if (IstEhefrauFormular(formular)) {
                    id = ErmittleInterneFeldId(id);
                }
                if (lueckenlos != std::pair{formular, exemplar}) {
                    ExemplareBisErzeugen(formular, exemplar);
                    lueckenlos = {formular, exemplar};
                }
                FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
                SetFeldInhalt(formular, exemplar, seite, id, inhalt);
            }
        }
        if (!gut) {
            SchlechteZeile(zeile);
            return false;
        }
    }
    return false;
}

} // namespace kalvo
