#include "quastor2000/engine/project.h"

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"

namespace quastor {

Project::Project(int gruppe)
    : ProjektGruppe(gruppe), Stammdaten(std::make_unique<StammDaten>()),
      Leser(std::make_unique<FileReader>()), Optionen(std::make_unique<Option>()) {
    InitFormulare();
}

Project::~Project() {
    SchreibeIni();
    DeleteAlleFormulare();
    // Closing the open project leaves nothing of it in the program's state.
    if (AktuellesProjekt == this || AktuelleStammDaten == Stammdaten.get() ||
        AktuellerFileReader == Leser.get()) {
        ProjektZustandZuruecksetzen();
    }
}

void Project::InitFormulare() {
    DeleteAlleFormulare();
    // The slots and block readers of the new forms reach this project's master data and reader.
    AktuelleStammDaten = Stammdaten.get();
    AktuellerFileReader = Leser.get();
    LeseIni();
    for (int art = 0; art < kAnzahlFormularArten; ++art) {
        if (FormularKatalog[static_cast<std::size_t>(art)].FormID != art) {
            ZeigeHinweis(FormularKatalog[static_cast<std::size_t>(art)].Name,
                         "FormID stimmt nicht, bitte drawproc prüfen.");
        }
    }
    std::unique_ptr<STRUCT_TABLE> kopf = ErzeugeFormularObjekt(0);
    if (!kopf) {
        kopf = std::make_unique<STRUCT_TABLE>(0);
    }
    kopf->DefiniereFelder();
    kopf->DefiniereBoxen();
    Kopf = Aktuell = kopf.release();
    ++AnzahlFormulare;
    ++KatalogZeile(0).OffeneExemplare;
    Aktuell->FuelleKopfdaten();
}

STRUCT_TABLE* Project::ErzeugeFormular(int art) {
    if (art < 1 || art >= kAnzahlFormularArten || !Kopf) {
        return nullptr;
    }
    std::unique_ptr<STRUCT_TABLE> form = ErzeugeFormularObjekt(art);
    if (!form) {
        return nullptr;
    }
    form->DefiniereFelder();
    form->DefiniereBoxen();
    Kopf->InsertVor(form.get());
    ++AnzahlFormulare;
    return form.release();
}

STRUCT_TABLE* Project::NewFormular(int art) {
    STRUCT_TABLE* form = ErzeugeFormular(art);
    if (!form) {
        ZeigeHinweis(KatalogZeile(art).Name, kFormularNichtVerfuegbar);
        return Aktuell;
    }
    return form;
}

bool Project::ImRing(const STRUCT_TABLE* form) const {
    for (const STRUCT_TABLE* f : Formulare()) {
        if (f == form) {
            return true;
        }
    }
    return false;
}

bool Project::DeleteFormular(STRUCT_TABLE* form) {
    if (!form || form == Kopf || !ImRing(form)) {
        return false;
    }
    if (form == Aktuell) {
        Aktuell = form->Vorher;
    }
    FormularKatalogZeile& zeile = KatalogZeile(form->Art);
    zeile.OffeneExemplare = std::max(0, zeile.OffeneExemplare - 1);
    form->Unlink();
    for (STRUCT_TABLE* f = form->Naechster;; f = f->Naechster) {
        if (f->Art == form->Art) {
            --f->Exemplar;
        }
        if (f == Kopf) {
            break;
        }
    }
    delete form;
    --AnzahlFormulare;
    return true;
}

void Project::DeleteAlleFormulare() {
    while (Kopf) {
        STRUCT_TABLE* letzter = Kopf->Vorher;
        if (letzter == Kopf) {
            Kopf = nullptr;
        } else {
            letzter->Unlink();
        }
        delete letzter;
        --AnzahlFormulare;
    }
    Aktuell = nullptr;
}

int Project::FindFormularArtByName(const std::string& name) {
    const int art = ErzeugbareFormularArt(name);
    if (art == kMaxForm) {
        ZeigeHinweis(name, kFormularNichtGefunden);
    }
    return art;
}

int Project::ErzeugbareFormularArt(const std::string& name) const {
    for (int art = 0; art < kAnzahlFormularArten; ++art) {
        const FormularKatalogZeile& zeile = FormularKatalog[static_cast<std::size_t>(art)];
        if ((zeile.GruppenMaske & ProjektGruppe) != 0 && zeile.OffeneExemplare < zeile.MaxExemplare &&
            name == zeile.Name) {
            return art;
        }
    }
    return kMaxForm;
}

void Project::ResetExemplarZaehler() {
    for (int art = 0; art < kAnzahlFormularArten; ++art) {
        FormularKatalog[static_cast<std::size_t>(art)].OffeneExemplare = 0;
    }
}

void Project::ZaehleExemplare() const {
    ResetExemplarZaehler();
    for (const STRUCT_TABLE* f : Formulare()) {
        ++KatalogZeile(f->Art).OffeneExemplare;
    }
}

void Project::PrevFormular() {
    if (!Aktuell) {
        return;
    }
    if (Aktuell == Kopf) {
        Aktuell->SichereStammdaten();
    }
    Aktuell = Aktuell->Vorher;
    if (Aktuell != Kopf && !Aktuell->KopfdatenGefuellt) {
        Aktuell->FuelleKopfdaten();
    }
}

void Project::NextFormular() {
    if (!Aktuell) {
        return;
    }
    if (Aktuell == Kopf) {
        Aktuell->SichereStammdaten();
    }
    Aktuell = Aktuell->Naechster;
    if (Aktuell != Kopf && !Aktuell->KopfdatenGefuellt) {
        Aktuell->FuelleKopfdaten();
    }
}

// The master-data block is collected from the Mantelbogen before every write, so that the two
// agree: opening fills the Mantelbogen from the master data before its own block, which holds
// only the fields that have content, and a field emptied on screen must stay empty. The headers of
// the other forms follow, also of those not shown since the Mantelbogen changed, so that the file
// names one taxpayer and one tax number throughout, and a form shown later shows what was written.
// The header-filled flags stay as they were: they belong to the navigation, which fills a form's
// header when it first reaches it.
void Project::StammdatenAbgleichen() {
    if (!Kopf) {
        return;
    }
    Kopf->SichereStammdaten();
    for (STRUCT_TABLE* form : Formulare()) {
        if (form != Kopf) {
            const bool gefuellt = form->KopfdatenGefuellt;
            form->FuelleKopfdaten();
            form->KopfdatenGefuellt = gefuellt;
        }
    }
}

// The forms compute nothing from one another: each brings its own results up to date.
bool Project::ErklaerungBerechnen() {
    bool geaendert = false;
    for (STRUCT_TABLE* form : Formulare()) {
        geaendert = form->BerechneAlles() || geaendert;
    }
    if (geaendert) {
        Modified = true;
    }
    return geaendert;
}

void Project::PrevSeite() {
    if (Aktuell) {
        Aktuell->PrevSeite();
    }
}

void Project::NextSeite() {
    if (Aktuell) {
        Aktuell->NextSeite();
    }
}

int Project::GetFormularKommando(int art, int exemplar, int seite) {
    return kErstesKommando + kKommandosJeArt * art + exemplar * KatalogZeile(art).Seiten + seite;
}

bool Project::SelectFormularByKommando(int id) {
    if (!IsFormularKommando(id) || !Kopf) {
        return false;
    }
    const int art = (id - kErstesKommando) / kKommandosJeArt;
    const int rest = (id - kErstesKommando) % kKommandosJeArt;
    const int seiten = KatalogZeile(art).Seiten;
    const int exemplar = rest / seiten;
    const int seite = rest % seiten;
    STRUCT_TABLE* gefunden = Kopf;
    for (STRUCT_TABLE* f : Formulare()) {
        if (f->Art == art && f->Exemplar == exemplar) {
            gefunden = f;
            break;
        }
    }
    Aktuell = gefunden;
    Aktuell->AktuelleSeite = seite % Aktuell->Seiten;
    return true;
}

std::string Project::GetStatusText() const {
    if (!Aktuell) {
        return {};
    }
    return Format("Formular %s - %d. Exemplar - Seite %d von %d", Aktuell->Name.c_str(),
                  Aktuell->Exemplar + 1, Aktuell->AktuelleSeite + 1, Aktuell->Seiten);
}

void Project::SetVerzeichnis(const std::string& pfad) {
    Verzeichnis = pfad;
}

std::vector<STRUCT_TABLE*> Project::Formulare() const {
    std::vector<STRUCT_TABLE*> formulare;
    if (!Kopf) {
        return formulare;
    }
    STRUCT_TABLE* f = Kopf;
    do {
        formulare.push_back(f);
        f = f->Naechster;
    } while (f != Kopf);
    return formulare;
}

} // namespace quastor
