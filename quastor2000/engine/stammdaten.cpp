/*
 * Moves the master data between form fields, the members of `StammDaten` and their block in the
 * project file. The tables built here are indexed by the `Stamm` value and supply each member's
 * key and width. Collecting goes through `Set`, which cuts the text, and filling goes through
 * `Get`. `Schreibe` and `Lese` follow the same member order.
 */
#include "quastor2000/engine/stammdaten.h"

#include "platform/core/encoding.h"
#include "platform/core/project_file_layout.h"
#include "quastor2000/engine/file_reader.h"
#include "quastor2000/engine/struct_table.h"

namespace quastor {

// The key is the member's name turned into a string, so renaming a member in the list also changes
// its key in the project file.
const std::array<StammMitglied, kAnzahlStammDaten> kStammDatenMitglieder = {{
#define X(name, breite) {#name, breite},
    QUASTOR_STAMMDATEN(X)
#undef X
}};

namespace {

// The fixed positions fit exactly 70 members. A 71st would leave its slot at value 0, which is
// `Finanzamt`, until it is given a place here.
std::array<Stamm, kAnzahlStammDaten> BaueSchreibfolge() {
    std::array<Stamm, kAnzahlStammDaten> folge{};
    for (std::size_t i = 0; i < 66; ++i) {
        folge[i] = static_cast<Stamm>(i);
    }
    folge[66] = Stamm::VorsitzenderTelfon;
    folge[67] = Stamm::UnternehmenGegenstand;
    folge[68] = Stamm::VorsitzenderMitAnschrift2;
    folge[69] = Stamm::UnternehmenGegenstand2;
    return folge;
}

constexpr Stamm kBerater[] = {Stamm::SteuerBeraterInfo0, Stamm::SteuerBeraterInfo1, Stamm::SteuerBeraterInfo2,
                              Stamm::SteuerBeraterInfo3, Stamm::SteuerBeraterInfo4};

// The number of keys read with the report flag; the last three of the writer order are optional.
constexpr std::size_t kPflichtSchluessel = 67;

} // namespace

const std::array<Stamm, kAnzahlStammDaten> kStammDatenSchreibfolge = BaueSchreibfolge();

// A width of 26 keeps 25 characters. The test for 0 stops the unsigned subtraction from wrapping
// round to a huge length.
std::string KopiereText(const std::string& text, std::size_t breite) {
    return platform::utf8Left(text, breite > 0 ? breite - 1 : 0);
}

void SchreibeSteuernummer(STRUCT_TABLE& mantelbogen, const Steuernummer& nummer) {
    mantelbogen.SetFeldTextLang(kFeldFinanzamt, nummer.finanzamt);
    mantelbogen.SetFeldTextLang(kFeldAmtlicheSteuernummer, nummer.amtlich);
    mantelbogen.SetFeldTextLang(kFeldSteuernummer, nummer.angezeigt);
}

void StammDaten::Set(Stamm m, const std::string& text) {
    werte_[Index(m)] = KopiereText(text, kStammDatenMitglieder[Index(m)].Breite);
}

// If the field is absent, the member keeps its earlier text; a field that exists replaces it.
void StammDaten::Sammle(Stamm m, const STRUCT_TABLE& f, int n) {
    if (f.Feld(n)) {
        Set(m, f.GetFeldText(n));
    }
}

void StammDaten::Fuelle(Stamm m, STRUCT_TABLE& f, int n) const {
    f.SetFeldText(n, Get(m));
}

void StammDaten::SammleSteuerBeraterInfo(const STRUCT_TABLE& f, int n) {
    for (int i = 0; i < 5; ++i) {
        Sammle(kBerater[i], f, n + i);
    }
}

void StammDaten::FuelleSteuerBeraterInfo(STRUCT_TABLE& f, int n) const {
    for (int i = 0; i < 5; ++i) {
        Fuelle(kBerater[i], f, n + i);
    }
}

namespace {

// The separator appears only with a second part: "Meier" and "Anna" give "Meier, Anna", "Meier"
// alone stays "Meier".
std::string MitZusatz(const std::string& erster, const char* trenner, const std::string& zweiter) {
    return zweiter.empty() ? erster : erster + trenner + zweiter;
}

} // namespace

void StammDaten::FuelleNachnameVorname(STRUCT_TABLE& f, int n) const {
    f.SetFeldText(n, MitZusatz(Nachname(), ", ", Vorname()));
}

void StammDaten::FuelleEhefrauNachnameVorname(STRUCT_TABLE& f, int n) const {
    f.SetFeldText(n, MitZusatz(EhefrauNachname(), ", ", EhefrauVorname()));
}

void StammDaten::FuelleNachnameEhefrauVorname(STRUCT_TABLE& f, int n) const {
    f.SetFeldText(n, MitZusatz(Nachname(), ", ", EhefrauVorname()));
}

void StammDaten::FuelleNachnamen(STRUCT_TABLE& f, int n) const {
    f.SetFeldText(n, MitZusatz(Nachname(), " + ", EhefrauNachname()));
}

// Appends to the text already in `ausgabe`; nothing before the block is touched.
void StammDaten::Schreibe(std::string& ausgabe) const {
    ausgabe += std::string(platform::kMasterDataBlockLine) + "\n";
    for (const Stamm m : kStammDatenSchreibfolge) {
        ausgabe += kStammDatenMitglieder[Index(m)].Name;
        ausgabe += '=';
        platform::appendOnItsLine(ausgabe, Get(m), '_');
        ausgabe += '\n';
    }
    ausgabe += std::string(platform::kMasterDataEndLine) + "\n";
}

std::size_t StammDaten::Lese(FileReader& leser, TextDatei& datei) {
    leser.SucheZeile(std::string(platform::kMasterDataBlockLine), datei);
    std::size_t erreicht = 0;
    auto lies = [&](Stamm m, bool melden) {
        const StammMitglied& mitglied = kStammDatenMitglieder[Index(m)];
        // Counted before the read, so a member counts if text was left, even when its key is then
        // not found.
        erreicht += datei.AmEnde() ? 0 : 1;
        // The reader stores straight into the member, not through `Set`, so the width has to go
        // along in the call.
        return leser.LeseEineString(std::string(mitglied.Name) + "=", werte_[Index(m)], mitglied.Breite,
                                    datei, melden);
    };
    for (std::size_t i = 0; i < kPflichtSchluessel; ++i) {
        lies(kStammDatenSchreibfolge[i], true);
    }
    // The chain stops at the first key not found: without `UnternehmenGegenstand` the other two
    // are not tried and the count is at most 68. The end line is sought only after all three were
    // found.
    const bool alleGefunden = lies(Stamm::UnternehmenGegenstand, false) &&
                              lies(Stamm::VorsitzenderMitAnschrift2, false) &&
                              lies(Stamm::UnternehmenGegenstand2, false);
    if (alleGefunden) {
        leser.SucheZeile(std::string(platform::kMasterDataEndLine), datei);
    }
    return erreicht;
}

} // namespace quastor
