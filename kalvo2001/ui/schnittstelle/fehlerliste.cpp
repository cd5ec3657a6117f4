/*
 * Turns the result of a check, a code and a text of tokens parted by bars, into entries of the
 * error display. Five tokens make one entry: the third is a number, the fourth a field id and the
 * fifth the message. FehlerZuordnen finds the form first, because the check of the exemplar, the
 * field id and the page all depend on it. Unreadable numbers count as 0, ids that match no rule go
 * to kMantelbogen, and a page that is not found becomes 0, so an entry is shown even for an
 * unknown field.
 */
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/feld_id.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"

#include <charconv>

namespace kalvo {

const std::array<std::string_view, 3> kKapPraefixeKurz = {"10300", "10301", "10302"};

const std::array<std::string_view, 49> kKapPraefixeLang = {
    "10303305", "10303306", "10303307", "10303308", "10303405", "10303406", "10303407",
    "10303408", "10303505", "10303506", "10303805", "10303815", "10303905", "10303915",
    "10304005", "10304006", "10304105", "10304106", "10304203", "10304204", "10304305",
    "10304306", "10304401", "10304402", "10304504", "10304505", "10304603", "10304604",
    "10304903", "10304904", "10304905", "10305603", "10305604", "10305605", "10305703",
    "10305704", "10305705", "10305803", "10305804", "10305805", "10305903", "10305904",
    "10305905", "10306003", "10306004", "10306005", "10306103", "10306104", "10306105",
};

namespace {

constexpr const char* kMeldungSteuernummer =
    "Die eingegebene Steuernummer ist fehlerhaft oder das Bundesland/Finanzamt mit der angegebenen Nummer "
    "nimmt am VARNEK-Verfahren noch nicht teil.";
constexpr const char* kMeldungZuVieleFehler =
    "Es sind so viele Fehler gefunden worden, dass nicht alle Fehler dargestellt werden können.\nBitte "
    "führen "
    "Sie nach Beseitigung der dargestellten Fehler erneut eine Plausibilitätsprüfung durch.";
constexpr const char* kMeldungKeinToken =
    "interner Fehler: Rückgabewert VARNEK Telemodul kann nicht ausgewertet werden!\n Ort: (tok == NULL)";

constexpr std::size_t kTokensJeFehler = 5;

// A number of the result list names a person, an exemplar or a child; one beyond this is no such
// number and counts as 0, so that nothing computed from it can overflow.
constexpr int kGroessteNummer = 999'999;

int NummerImBereich(int n) {
    return n >= -kGroessteNummer && n <= kGroessteNummer ? n : 0;
}

bool BeginntMit(const std::string& text, std::string_view anfang) {
    return text.size() >= anfang.size() && std::string_view(text).substr(0, anfang.size()) == anfang;
}

bool BeginntMitEinem(const std::string& text, std::initializer_list<std::string_view> anfaenge) {
    for (std::string_view anfang : anfaenge) {
        if (BeginntMit(text, anfang)) {
            return true;
        }
    }
    return false;
}

// The form code: the second and third characters of the id.
std::string_view FormCode(const std::string& id) {
    // "1020230501" gives "02". A shorter id gives an empty code, which equals none of the codes
    // compared.
    return id.size() >= 3 ? std::string_view(id).substr(1, 2) : std::string_view();
}

// Decides between the forms that share the prefix "103": an id that matches neither list goes to
// one of the SO forms in ErmittleFormularId.
bool IstKapFeld(const std::string& id) {
    for (std::string_view praefix : kKapPraefixeKurz) {
        if (BeginntMit(id, praefix)) {
            return true;
        }
    }
    for (std::string_view praefix : kKapPraefixeLang) {
        if (BeginntMit(id, praefix)) {
            return true;
        }
    }
    return false;
}

// A field of the Anlage VL: line 23 of form code 02 except its first field, whatever the contract
// digit in front (the contracts 1 to 4 are the certificate's columns).
bool IstVlFeld(const std::string& id) {
    // Both comparisons skip the first character: "2020230501" is such a field, "1020230101" is
    // not. The length test makes sure that all seven compared characters exist.
    return id.size() >= 8 && id.compare(1, 5, "02023") == 0 && id.compare(1, 7, "0202301") != 0;
}

} // namespace

std::vector<std::string> ErgebnisTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t anfang = 0;
    // Empty tokens are dropped, so "a||b|" gives just a and b. At a bar that ends the text, anfang
    // equals the size for one last pass that adds nothing.
    while (anfang <= text.size()) {
        std::size_t ende = text.find('|', anfang);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        if (ende > anfang) {
            tokens.emplace_back(text.substr(anfang, ende - anfang));
        }
        anfang = ende + 1;
    }
    return tokens;
}

int TokenZahl(const std::string& token) {
    const std::size_t anfang = token.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return 0;
    }
    const std::size_t ende = token.find_last_not_of(' ') + 1;
    // from_chars reads a minus sign but no plus sign, so that one is stepped over here.
    const char* erstes = token.data() + anfang + (token[anfang] == '+' ? 1 : 0);
    const char* letztes = token.data() + ende;
    int wert = 0;
    const auto [rest, fehler] = std::from_chars(erstes, letztes, wert);
    // The number must fill the token apart from outer spaces: " +12 " gives 12, while "12a", a
    // number too large for int and 1000000 give 0.
    return fehler == std::errc() && rest == letztes ? NummerImBereich(wert) : 0;
}

void Schnittstelle::Fehlerliste(int code, const std::string& text) {
    FehlerAnzeige& anzeige = fenster_.GetFehlerAnzeige();
    if (code == kCodeSteuernummer) {
        // The entry names its two fields itself; the text is not read for this code.
        anzeige.ProjektFehler(kMantelbogen, 0, 0, {"1010000401", "_1010000501", kEnde}, kMeldungSteuernummer);
        anzeige.Anzeigen();
        return;
    }
    if (code == kCodeZuVieleFehler) {
        // No return here: the errors that did arrive are still listed below.
        Meldung(Dienste(), kMeldungZuVieleFehler);
    }
    const std::vector<std::string> tokens = ErgebnisTokens(text);
    if (tokens.empty()) {
        Meldung(Dienste(), kMeldungKeinToken);
        return;
    }
    // A group that the end of the text cuts off gives no entry. A long answer may name thousands of
    // fields the project holds nowhere: the message that a page cannot be found comes once.
    bool seiteMelden = true;
    // Twelve tokens give two entries, and the last two tokens are ignored.
    for (std::size_t gruppe = 0; gruppe + kTokensJeFehler <= tokens.size(); gruppe += kTokensJeFehler) {
        // The first two tokens of the group are not used. seiteMelden is passed by reference so
        // that one report silences the groups that follow.
        const FehlerZiel ziel = FehlerZuordnen(tokens[gruppe + 2], tokens[gruppe + 3], seiteMelden);
        anzeige.ProjektFehler(ziel.formular, ziel.exemplar, ziel.seite, {ziel.feldId, kEnde},
                              tokens[gruppe + 4]);
    }
    anzeige.Anzeigen();
}

FehlerZiel Schnittstelle::FehlerZuordnen(const std::string& nummer, const std::string& feldId) {
    // A fresh flag for each call, so separate calls can each report a page that is not found.
    bool seiteMelden = true;
    return FehlerZuordnen(nummer, feldId, seiteMelden);
}

FehlerZiel Schnittstelle::FehlerZuordnen(const std::string& nummer, const std::string& feldId,
                                         bool& seiteMelden) {
    const int n = TokenZahl(nummer);
    FehlerZiel ziel;
    ziel.formular = ErmittleFormularId(n, feldId);
    ziel.exemplar = ErmittleExemplar(n, feldId);
    // An exemplar the form kind cannot have, or the project does not hold, is shown as the first.
    const Projekt& projekt = fenster_.GetProjekt();
    // Catches the -1 that ErmittleExemplar gives for number 0 on forms counted from 1. The
    // validity test comes first, so the project is asked only about exemplars that pass it.
    if (!projekt.GetDefine().IstGueltig(ziel.formular, ziel.exemplar, 0) ||
        !projekt.FormularVorhanden(ziel.formular, ziel.exemplar)) {
        ziel.exemplar = 0;
    }
    // The converted id, not the one from the result list, is also used to look up the page.
    ziel.feldId = ErmittleFeldId(ziel.formular, feldId);
    ziel.seite = ErmittleKalvoFormularSeite(ziel.formular, ziel.feldId, seiteMelden);
    return ziel;
}

int Schnittstelle::ErmittleFormularId(int n, const std::string& id) {
    const Projekt& projekt = fenster_.GetProjekt();
    const std::string_view formCode = FormCode(id);
    // The tests below look at the second and third characters, directly or within a prefix, and
    // exclude one another, so at most one of them changes this default. Form code 02 with a number
    // other than 1 or 2 keeps it.
    int formular = kMantelbogen;
    if (BeginntMit(id, "101")) {
        formular = kMantelbogen;
    }
    if (BeginntMit(id, "106")) {
        // The second form is also the choice for number 1 when the project does not hold the
        // first.
        formular = n == 1 && projekt.FormularVorhanden(kAnlageAUS, 0) ? kAnlageAUS : kAnlageAUSEhefrau;
    }
    if (BeginntMit(id, "104")) {
        formular = kAnlageFW;
    }
    if (BeginntMit(id, "108")) {
        formular = kAnlageGSE;
    }
    if (formCode == "05") {
        formular = kAnlageKinder;
    }
    if (formCode == "02" && n == 1) {
        // "1020230501" with number 1 gives kAnlageVL, with number 2 kAnlageVLEhefrau.
        formular = IstVlFeld(id) ? kAnlageVL : kAnlageN;
    }
    if (formCode == "02" && n == 2) {
        formular = IstVlFeld(id) ? kAnlageVLEhefrau : kAnlageNEhefrau;
    }
    if (BeginntMit(id, "103")) {
        if (IstKapFeld(id)) {
            formular = kAnlageKAP;
        } else if (n != 1) {
            formular = kAnlageSOEhefrau;
        } else {
            formular = projekt.FormularVorhanden(kAnlageSO, 0) ? kAnlageSO : kAnlageSOEhefrau;
        }
    }
    if (BeginntMit(id, "107")) {
        formular = kAnlageV;
    }
    if (BeginntMit(id, "112")) {
        formular = kAnlageVA;
    }
    if (BeginntMit(id, "110")) {
        formular = kAnlageSt;
    }
    return formular;
}

int Schnittstelle::ErmittleExemplar(int nummer, const std::string& id) {
    // Limited again, as a caller may pass a number that has not gone through TokenZahl; n - 1
    // below then cannot overflow.
    const int n = NummerImBereich(nummer);
    const std::string_view formCode = FormCode(id);
    int exemplar = n;
    if (BeginntMitEinem(id, {"101", "106"}) || formCode == "02" || formCode == "10") {
        exemplar = 0;
    }
    if (BeginntMitEinem(id, {"104", "108", "107", "112"})) {
        // The list counts these forms from 1, the project from 0.
        exemplar = n - 1;
    }
    if (formCode == "05" && n >= 1 && n <= 12) {
        // Four children share one form: 1 to 4 give exemplar 0, 5 to 8 give 1, and 9 to 12 give 2.
        // A number outside 1 to 12 stays as it is and is left to the check in FehlerZuordnen.
        exemplar = (n - 1) / 4;
    }
    if (BeginntMit(id, "103")) {
        // Only ids with these prefixes carry an exemplar number; the rest of "103" belongs to the
        // first exemplar.
        exemplar = BeginntMitEinem(id, {"10300", "10301", "10302", "1030610101", "1030610201"}) ? n - 1 : 0;
    }
    return exemplar;
}

std::string Schnittstelle::ErmittleFeldId(int formular, const std::string& id) {
    // The project lookup for these forms expects the internal id; on other forms the id passes
    // unchanged.
    return IstEhefrauFormular(formular) ? ErmittleInterneFeldId(id) : id;
}

int Schnittstelle::ErmittleKalvoFormularSeite(int formular, const std::string& id) {
    return fenster_.GetProjekt().GetFormularSeite(formular, id);
}

int Schnittstelle::ErmittleKalvoFormularSeite(int formular, const std::string& id, bool& seiteMelden) {
    const Projekt& projekt = fenster_.GetProjekt();
    if (const std::optional<int> seite = projekt.FindeFormularSeite(formular, id)) {
        return *seite;
    }
    // The flag falls only if the call returns true, so a later field can still bring the message
    // otherwise.
    if (seiteMelden && projekt.SeiteNichtErmitteltMelden(formular, id)) {
        seiteMelden = false;
    }
    return 0;
}

std::string Schnittstelle::ErmittleExterneFeldId(const std::string& id) {
    // The namespace is needed: without it the name would find this member function, which would
    // call itself without end.
    return kalvo::ErmittleExterneFeldId(id);
}

std::string Schnittstelle::ErmittleInterneFeldId(const std::string& id) {
    return kalvo::ErmittleInterneFeldId(id);
}

} // namespace kalvo
