#include "bench/kalvo_erklaerung.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/feld_regeln.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/feld.h"
#include "kalvo2001/ui/eingabe_regeln.h"
#include "kalvo2001/ui/seitenformulare_daten.h"
#include "platform/core/encoding.h"

#include <algorithm>
#include <array>
#include <vector>

namespace bench {
namespace {

std::string Gekuerzt(const std::string& text, int maxLength) {
    return maxLength > 0 ? platform::utf8Left(text, static_cast<std::size_t>(maxLength)) : text;
}

bool IstBisFeld(const std::string& id) {
    return id.size() >= 2 && id.compare(id.size() - 2, 2, "12") == 0;
}

// The rules of the field check that a value must meet: a length, a list of numbers or a range
// (dates as YYYYMMDD), keyed by characters 2 to 10 of the field id.
std::string RegelWert(const std::string& id, const std::string& wert) {
    const std::string schluessel = id.substr(1);
    for (const kalvo::LaengenRegel& regel : kalvo::LaengenRegeln()) {
        if (schluessel == regel.schluessel) {
            return std::string("1234567").substr(0, regel.laenge);
        }
    }
    for (const kalvo::ListenRegel& regel : kalvo::ListenRegeln()) {
        if (schluessel == regel.schluessel) {
            return std::to_string(regel.werte.front());
        }
    }
    for (const kalvo::BereichsRegel& regel : kalvo::BereichsRegeln()) {
        if (schluessel == regel.schluessel && regel.art == kalvo::BereichsRegel::Art::Zahl) {
            return std::to_string(std::clamp(std::stoll(wert), regel.von, regel.bis));
        }
    }
    return wert;
}

// The exclusive group of a field, as the field check finds it: a member with the same first eight
// digits. Null when the field belongs to none.
const kalvo::ExklusivGruppe* GruppeVon(const std::string& id) {
    for (const kalvo::ExklusivGruppe& gruppe : kalvo::ExklusivGruppen()) {
        for (const char* mitglied : gruppe) {
            if (id.compare(0, 8, mitglied, 8) == 0) {
                return &gruppe;
            }
        }
    }
    return nullptr;
}

// The entries the user makes in one component, as the window stores them when it is left.
void KomponenteEintragen(const kalvo::KomponentenBeschreibung& k, std::vector<KalvoEingabe>& eingaben) {
    if (k.istCheckbox) {
        eingaben.push_back({k.name.substr(1), kalvo::kFormatCheckbox, "1"});
        return;
    }
    const std::string& eintrag = k.items.empty() ? k.name : k.items.size() > 1 ? k.items[1] : k.items[0];
    if (k.name.rfind("__", 0) == 0 && !k.items.empty()) {
        // The code under the ten digits, the shown text under "_" and the ten digits.
        eingaben.push_back({k.name.substr(2), k.editFormat, kalvo::ListenEintragZerlegen(eintrag).code});
        eingaben.push_back({k.name.substr(1), k.editFormat, kalvo::ListenAnzeigeText(eintrag)});
        return;
    }
    const std::string id = kalvo::FeldIdDerKomponente(k.name);
    const std::string wert =
        k.items.empty() ? KalvoWert(k.editFormat, k.maxLength, id) : kalvo::ListenAnzeigeText(eintrag);
    eingaben.push_back({id, k.editFormat, wert});
}

using SeitenAdresse = std::array<int, 3>; // form kind, exemplar, page

std::vector<SeitenAdresse> SeitenListe(const kalvo::Projekt& projekt) {
    std::vector<SeitenAdresse> seiten;
    for (const auto& seite : projekt.Seiten()) {
        seiten.push_back({seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()});
    }
    return seiten;
}

std::string SeitenText(const kalvo::Define& define, const SeitenAdresse& s) {
    return define.GetName(s[0]) + " exemplar " + std::to_string(s[1] + 1) + " page " +
           std::to_string(s[2] + 1);
}

void BefundeAnhaengen(std::vector<std::string>& befunde, const std::string& pruefung,
                      const kalvo::Define& define, const kalvo::FehlerAnzeige::Liste& liste) {
    for (const kalvo::FehlerSpeicher& f : liste) {
        befunde.push_back(pruefung + ", " +
                          SeitenText(define, {f.GetFormular(), f.GetExemplar(), f.GetSeite()}) + ": " +
                          f.GetMeldung());
    }
}

// The field check of every entry of the page, on the value stored for it, as the window runs it
// when the field is left (the shown texts of lists, under "_" ids, are not checked). A check that
// empties another stored field (an exclusive group) is a finding as well.
void FelderPruefen(kalvo::TKalvoPlausi& plausi, kalvo::Projekt& projekt, const kalvo::Define& define,
                   const SeitenAdresse& s, std::vector<std::string>& befunde) {
    const auto [formular, exemplar, seite] = s;
    const std::vector<KalvoEingabe> eingaben = KalvoEingaben(formular, seite);
    for (const KalvoEingabe& e : eingaben) {
        const std::string wert = projekt.GetFeldInhalt(formular, exemplar, seite, e.id);
        if (e.id.rfind('_', 0) == 0 || wert.empty()) {
            continue;
        }
        if (!plausi.PlausiFeld(formular, exemplar, seite, e.id, e.format, wert)) {
            befunde.push_back("field check, " + SeitenText(define, s) + ", " + e.id + " \"" + wert +
                              "\": " + plausi.GetMeldung());
        }
    }
    for (const KalvoEingabe& e : eingaben) {
        if (!e.wert.empty() && projekt.GetFeldInhalt(formular, exemplar, seite, e.id).empty()) {
            befunde.push_back("field check, " + SeitenText(define, s) + ": the check emptied " + e.id);
        }
    }
}

} // namespace

std::string KalvoWert(int editFormat, int maxLength, const std::string& id) {
    switch (editFormat) {
    case kalvo::kEditUnsigned:
        return Gekuerzt(RegelWert(id, "1250"), maxLength > 0 ? maxLength : 7);
    case kalvo::kEditSigned:
        return Gekuerzt(RegelWert(id, "3400"), maxLength > 0 ? maxLength : 7);
    case kalvo::kEditDatumTTMMJJJJ:
        return IstBisFeld(id) ? "31122001" : "01012001";
    case kalvo::kEditDatumTTMM:
        return IstBisFeld(id) ? "3112" : "0101";
    case kalvo::kEditMemo:
        return Gekuerzt("Aufwendungen für Fachliteratur und Arbeitsmittel", maxLength);
    default:
        return Gekuerzt("Müller-Lüdenscheidt", maxLength > 0 ? maxLength : 25);
    }
}

std::vector<KalvoEingabe> KalvoEingaben(int formular, int seite) {
    std::vector<KalvoEingabe> eingaben;
    const kalvo::SeitenformularBeschreibung* form = kalvo::FindeSeitenformular(formular, seite);
    if (form == nullptr) {
        return eingaben;
    }
    std::vector<const kalvo::ExklusivGruppe*> gewaehlt; // groups that have their one entry
    for (const kalvo::KomponentenBeschreibung& k : form->komponenten) {
        if ((k.readOnly && k.items.empty()) || k.name.rfind("_x", 0) == 0) {
            continue; // derived or jump fields: the calculation and the window fill them; a list
                      // takes the entry chosen from it
        }
        if (const kalvo::ExklusivGruppe* gruppe = GruppeVon(kalvo::ZehnStellen(k.name))) {
            if (std::find(gewaehlt.begin(), gewaehlt.end(), gruppe) != gewaehlt.end()) {
                continue;
            }
            gewaehlt.push_back(gruppe);
        }
        KomponenteEintragen(k, eingaben);
    }
    return eingaben;
}

KalvoUmfang KalvoMaximalFuellen(kalvo::Projekt& projekt, kalvo::Hauptfenster& fenster) {
    const kalvo::Define& define = projekt.GetDefine();
    KalvoUmfang umfang;
    for (int formular = 0; formular < kalvo::kAnzahlFormulare; ++formular) {
        for (int exemplar = 0; exemplar <= define.GetLetztesExemplar(formular); ++exemplar) {
            for (int seite = 0; seite <= define.GetLetzteSeite(formular); ++seite) {
                if (kalvo::FindeSeitenformular(formular, seite) == nullptr) {
                    continue;
                }
                projekt.FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
                ++umfang.seiten;
                for (const KalvoEingabe& e : KalvoEingaben(formular, seite)) {
                    projekt.SetFeldInhalt(formular, exemplar, seite, e.id, e.wert);
                    projekt.par_FeldFormat(formular, exemplar, seite, e.id, e.format);
                    umfang.felder += e.id.rfind('_', 0) != 0 ? 1 : 0;
                }
            }
        }
    }
    // The pages are listed first: a run may add pages to the project (the Mantelbogen marks).
    const std::vector<SeitenAdresse> seiten = SeitenListe(projekt);
    kalvo::Berechnung berechnung(projekt, fenster);
    for (const auto& [formular, exemplar, seite] : seiten) {
        berechnung.Berechne(formular, exemplar, seite);
    }
    return umfang;
}

std::vector<std::string> KalvoPruefungsBefunde(testing_support::FakePlausiHauptfenster& fenster) {
    kalvo::Projekt& projekt = fenster.GetProjekt();
    const kalvo::Define& define = projekt.GetDefine();
    kalvo::FehlerAnzeige& anzeige = fenster.GetFehlerAnzeige();
    const std::size_t meldungenVorher = fenster.dienste.messages.size();
    kalvo::TKalvoPlausi plausi(fenster);
    std::vector<std::string> befunde;
    // The pages are listed first: a check may add pages to the project.
    const std::vector<SeitenAdresse> seiten = SeitenListe(projekt);
    for (const SeitenAdresse& s : seiten) {
        FelderPruefen(plausi, projekt, define, s, befunde);
    }
    anzeige.FeldFehlerLoeschen();
    for (const SeitenAdresse& s : seiten) {
        if (!plausi.PlausiBereich(s[0], s[1], s[2])) {
            BefundeAnhaengen(befunde, "page-area check", define, anzeige.GetBereichFehler());
        }
    }
    if (!plausi.PlausiGesamt()) {
        BefundeAnhaengen(befunde, "whole-declaration check", define, anzeige.GetProjektFehler());
    }
    for (std::size_t i = meldungenVorher; i < fenster.dienste.messages.size(); ++i) {
        befunde.push_back("message of the checks: " + fenster.dienste.messages[i].text);
    }
    anzeige.Loeschen();
    return befunde;
}

void KalvoDefineWeiten(kalvo::Define& define, int exemplare) {
    for (int formular : {kalvo::kAnlageKinder, kalvo::kAnlageV, kalvo::kAnlageFW}) {
        define.SetFormularWerte(formular,
                                {define.GetName(formular), exemplare - 1, define.GetLetzteSeite(formular)});
    }
}

int KalvoSeitenZahl(const kalvo::Define& define) {
    int seiten = 0;
    for (int formular = 0; formular < kalvo::kAnzahlFormulare; ++formular) {
        seiten += (define.GetLetztesExemplar(formular) + 1) * (define.GetLetzteSeite(formular) + 1);
    }
    return seiten;
}

} // namespace bench
