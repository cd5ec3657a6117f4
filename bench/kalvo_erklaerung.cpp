#include "bench/kalvo_erklaerung.h"

#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/feld.h"
#include "kalvo2001/ui/eingabe_regeln.h"
#include "kalvo2001/ui/seitenformulare_daten.h"
#include "platform/core/encoding.h"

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

// One component of a page form stored as the window stores it when the user leaves it.
int KomponenteFuellen(kalvo::Projekt& projekt, int formular, int exemplar, int seite,
                      const kalvo::KomponentenBeschreibung& k) {
    if (k.readOnly || k.name.rfind("_x", 0) == 0) {
        return 0; // derived or jump fields: the calculation and the window fill them
    }
    const std::string id = kalvo::FeldIdDerKomponente(k.name);
    if (k.istCheckbox) {
        projekt.SetFeldInhalt(formular, exemplar, seite, k.name.substr(1), "1");
        projekt.par_FeldFormat(formular, exemplar, seite, k.name.substr(1), kalvo::kFormatCheckbox);
        return 1;
    }
    if (k.name.rfind("__", 0) == 0 && !k.items.empty()) {
        const std::string& eintrag = k.items.size() > 1 ? k.items[1] : k.items[0];
        projekt.SetFeldInhalt(formular, exemplar, seite, k.name.substr(2),
                              kalvo::ListenEintragZerlegen(eintrag).code);
        projekt.SetFeldInhalt(formular, exemplar, seite, k.name.substr(1), kalvo::ListenAnzeigeText(eintrag));
        projekt.par_FeldFormat(formular, exemplar, seite, k.name.substr(1), k.editFormat);
        return 1;
    }
    std::string wert = KalvoWert(k.editFormat, k.maxLength, id);
    if (!k.items.empty()) {
        wert = kalvo::ListenAnzeigeText(k.items.size() > 1 ? k.items[1] : k.items[0]);
    }
    projekt.SetFeldInhalt(formular, exemplar, seite, id, wert);
    projekt.par_FeldFormat(formular, exemplar, seite, id, k.editFormat);
    return 1;
}

} // namespace

std::string KalvoWert(int editFormat, int maxLength, const std::string& id) {
    switch (editFormat) {
    case kalvo::kEditUnsigned:
        return Gekuerzt("1250", maxLength > 0 ? maxLength : 4);
    case kalvo::kEditSigned:
        return Gekuerzt("3400", maxLength > 0 ? maxLength : 4);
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

KalvoUmfang KalvoMaximalFuellen(kalvo::Projekt& projekt, kalvo::Hauptfenster& fenster) {
    const kalvo::Define& define = projekt.GetDefine();
    KalvoUmfang umfang;
    for (int formular = 0; formular < kalvo::kAnzahlFormulare; ++formular) {
        for (int exemplar = 0; exemplar <= define.GetLetztesExemplar(formular); ++exemplar) {
            for (int seite = 0; seite <= define.GetLetzteSeite(formular); ++seite) {
                const kalvo::SeitenformularBeschreibung* form = kalvo::FindeSeitenformular(formular, seite);
                if (form == nullptr) {
                    continue;
                }
                projekt.FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
                ++umfang.seiten;
                for (const kalvo::KomponentenBeschreibung& k : form->komponenten) {
                    umfang.felder += KomponenteFuellen(projekt, formular, exemplar, seite, k);
                }
            }
        }
    }
    // The pages are listed first: a run may add pages to the project (the Mantelbogen marks).
    std::vector<std::array<int, 3>> seiten;
    for (const auto& seite : projekt.Seiten()) {
        seiten.push_back({seite->GetFormularId(), seite->GetExemplar(), seite->GetSeite()});
    }
    kalvo::Berechnung berechnung(projekt, fenster);
    for (const auto& [formular, exemplar, seite] : seiten) {
        berechnung.Berechne(formular, exemplar, seite);
    }
    return umfang;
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
