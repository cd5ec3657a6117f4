#include "bench/quastor_erklaerung.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"

#include <algorithm>
#include <array>

namespace bench {
namespace {

bool IstBisFeld(const std::string& kenn) {
    return kenn.size() >= 2 && kenn.compare(kenn.size() - 2, 2, "12") == 0;
}

std::string Gekuerzt(const std::string& text, int kapazitaet) {
    return platform::utf8Left(text, static_cast<std::size_t>(std::max(kapazitaet, 0)));
}

} // namespace

platform::Answer StilleDienste::messageBox(const std::string&, const std::string&, platform::Buttons buttons,
                                           platform::Icon) {
    ++meldungen;
    return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel
               ? platform::Answer::Yes
               : platform::Answer::Ok;
}

bool QuastorHatFormular(int art) {
    const auto form = quastor::ErzeugeFormularKlasse(art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form->GetLetztesFeld() > 0 || form->GetLetzteBox() > 0;
}

std::string QuastorWert(const std::string& typ, int kapazitaet, const std::string& kenn) {
    switch (typ.empty() ? '\0' : typ[0]) {
    case 'D':
        return IstBisFeld(kenn) ? "31.12.2000" : "01.01.2000";
    case 'E':
        return IstBisFeld(kenn) ? "31122000" : "01012000";
    case 'G':
        return IstBisFeld(kenn) ? "3112" : "0101";
    case 'N':
        return Gekuerzt("1250", kapazitaet);
    case 'U':
        return Gekuerzt("3400", kapazitaet);
    default:
        return Gekuerzt("Müller-Lüdenscheidt, Fachliteratur und Arbeitsmittel", kapazitaet);
    }
}

void QuastorFormularFuellen(quastor::STRUCT_TABLE& form) {
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        const quastor::STRUCT_FELD* feld = form.Feld(n);
        if (feld != nullptr && !feld->Kenn.empty() && feld->Kapazitaet > 0) {
            form.SetFeldText(n, QuastorWert(feld->Typ, feld->Kapazitaet, feld->Kenn));
        }
    }
    for (int n = 1; n < form.AnzahlBoxen; ++n) {
        if (form.Box(n) != nullptr && !form.Box(n)->Kenn.empty()) {
            form.SetBoxWert(n, 1);
        }
    }
    form.FuelleKopfdaten();
    for (int n = 1; n < form.AnzahlFelder; ++n) {
        if (form.Berechne(form.GetFeldKenn(n)) != 0) {
            break; // one run recalculates every formula
        }
    }
}

namespace {

// The catalog's limits as the program has them; the growth benchmarks widen them.
int HoechsteExemplare(int art) {
    static const auto kHoechstens = [] {
        std::array<int, quastor::kAnzahlFormularArten> werte{};
        for (int a = 0; a < quastor::kAnzahlFormularArten; ++a) {
            werte[static_cast<std::size_t>(a)] = quastor::KatalogZeile(a).MaxExemplare;
        }
        return werte;
    }();
    return kHoechstens[static_cast<std::size_t>(art)];
}

} // namespace

std::unique_ptr<quastor::Project> QuastorMaximal(int exemplare) {
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        HoechsteExemplare(art); // noted before the first widening
    }
    quastor::RegistriereFormulare();
    quastor::ProjektZustandZuruecksetzen();
    auto projekt = std::make_unique<quastor::Project>(1);
    quastor::AktuellesProjekt = projekt.get();
    QuastorFormularFuellen(*projekt->Kopf);
    projekt->Kopf->SichereStammdaten();
    QuastorFormularFuellen(*projekt->Kopf);
    for (int art = 1; art < quastor::kAnzahlFormularArten; ++art) {
        if (!QuastorHatFormular(art)) {
            continue;
        }
        const int hoechstens = HoechsteExemplare(art);
        const int anzahl = exemplare > 0 && hoechstens > 1 ? exemplare : hoechstens;
        // Widened for the growth benchmarks, so that the reader takes every exemplar back.
        quastor::KatalogZeile(art).MaxExemplare = std::max(hoechstens, anzahl);
        for (int e = 0; e < anzahl; ++e) {
            quastor::STRUCT_TABLE* form = projekt->NewFormular(art);
            ++quastor::KatalogZeile(art).OffeneExemplare;
            QuastorFormularFuellen(*form);
        }
    }
    projekt->Aktuell = projekt->Kopf;
    return projekt;
}

int QuastorSeitenZahl(const quastor::Project& projekt) {
    int seiten = 0;
    for (const quastor::STRUCT_TABLE* form : projekt.Formulare()) {
        seiten += form->Seiten;
    }
    return seiten;
}

} // namespace bench
