// Quastor2000: every page of every form drawn as the window draws it, leaving a field
// (recalculation and one-field check), the whole-declaration check, the check and Save commands
// of the window, open and save against raw I/O, and how the check, open and save grow with the
// number of exemplars. The program keeps its open project in globals: every row makes the
// declaration it measures the open one on entry and forgets it on return, and the window rows
// have a window of their own, so that no row runs on what another left.
#include "bench/bench_main.h"
#include "bench/quastor_erklaerung.h"
#include "bench/roh_io.h"
#include "platform/core/directories.h"
#include "platform/qt/qpainter_canvas.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/befehle.h"
#include "quastor2000/ui/pruefung/fehlertool.h"
#include "quastor2000/ui/pruefung/gesamt_pruefung.h"
#include "quastor2000/ui/pruefung/pruefung.h"
#include "quastor2000/ui/vordruck_app.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kZoom = 1000;
constexpr int kWachstumBis = 512; // 512 exemplars of each multi-exemplar kind: over 1,000 pages

StilleDienste& Dienste() {
    static StilleDienste dienste;
    return dienste;
}

void Umgebung() {
    static const bool gesetzt = [] {
        platform::setUserDirectoryOverride(ArbeitsOrdner() / "benutzer");
        platform::setProgramDirectoryOverride(ArbeitsOrdner());
        quastor::SetzeDienste(&Dienste());
        // The first text drawn in the process loads the font database; no benchmark pays that.
        QImage bild(64, 64, QImage::Format_RGB32);
        QPainter painter(&bild);
        painter.drawText(QPointF(0, 20), QStringLiteral("Äg"));
        return true;
    }();
    (void)gesetzt;
}

// The declarations of the benchmarks, built once; 0 is the largest declaration the catalog allows.
quastor::Project& Projekt(int exemplare) {
    Umgebung();
    static std::map<int, std::unique_ptr<quastor::Project>> projekte;
    if (projekte.empty()) {
        BeimBeenden([] { projekte.clear(); });
    }
    auto& projekt = projekte[exemplare];
    if (!projekt) {
        projekt = QuastorMaximal(exemplare);
    }
    return *projekt;
}

// A declaration made the open project for the time of a row, as the window makes its project the
// open one: the program's pointers to it, the catalog's limits for it, its first form current, no
// findings of an earlier check. When the row ends, the program's project state is forgotten.
class OffenesProjekt {
public:
    explicit OffenesProjekt(int exemplare) : grenzen_(exemplare), projekt_(Projekt(exemplare)) {
        quastor::ProjektZustandZuruecksetzen();
        quastor::AktuellesProjekt = &projekt_;
        quastor::AktuelleStammDaten = projekt_.Stammdaten.get();
        quastor::AktuellerFileReader = projekt_.Leser.get();
        projekt_.Aktuell = projekt_.Kopf;
    }
    ~OffenesProjekt() { quastor::ProjektZustandZuruecksetzen(); }
    OffenesProjekt(const OffenesProjekt&) = delete;
    OffenesProjekt& operator=(const OffenesProjekt&) = delete;

    quastor::Project& operator*() { return projekt_; }
    quastor::Project* operator->() { return &projekt_; }

private:
    KatalogGrenzen grenzen_;
    quastor::Project& projekt_;
};

quastor::STRUCT_TABLE* ErstesExemplar(quastor::Project& projekt, int art) {
    for (quastor::STRUCT_TABLE* form : projekt.Formulare()) {
        if (form->Art == art) {
            return form;
        }
    }
    return nullptr;
}

// The page as the window paints it at zoom 1000: the grey ground, the printed page, the contents
// with the box crosses and the error frames.
void SeiteZeichnen(QImage& bild, quastor::STRUCT_TABLE& form) {
    QPainter painter(&bild);
    painter.fillRect(bild.rect(), QColor(128, 128, 128));
    platform::QPainterCanvas dc(painter, kZoom);
    form.ZeichneSeite(dc);
    form.ZeichneInhalte(dc);
    form.ZeichneFehlerMarken(dc);
}

QImage Seitenbild() {
    return QImage(21000 * 47 / kZoom, 29700 * 47 / kZoom, QImage::Format_RGB32);
}

void Zeichnen(benchmark::State& state, int art, int seite) {
    OffenesProjekt projekt(0);
    quastor::STRUCT_TABLE* form = ErstesExemplar(*projekt, art);
    form->AktuelleSeite = seite;
    QImage bild = Seitenbild();
    for (auto _ : state) {
        SeiteZeichnen(bild, *form);
    }
    state.SetLabel(form->Name + " S. " + std::to_string(seite + 1));
}

// The yardstick of the drawings: the same image only filled.
void BildFuellen(benchmark::State& state) {
    Umgebung();
    QImage bild = Seitenbild();
    for (auto _ : state) {
        QPainter painter(&bild);
        painter.fillRect(bild.rect(), QColor(128, 128, 128));
    }
}

class StillesFenster : public quastor::PruefungsFenster {
public:
    void NeuZeichnen() override { ++neuZeichnen; }
    void CaretAnsFeldende(int) override {}
    int neuZeichnen = 0;
};

// Leaving the fields of a form one after the other: the recalculation and the one-field check the
// window runs, the form's page following the field.
void FeldVerlassen(benchmark::State& state, int art) {
    OffenesProjekt projekt(0);
    quastor::STRUCT_TABLE* form = ErstesExemplar(*projekt, art);
    projekt->Aktuell = form;
    std::vector<std::pair<int, int>> felder; // page, field
    for (int s = 0; s < form->Seiten; ++s) {
        form->AktuelleSeite = s;
        for (int n = form->GetErstesFeldDerSeite(); n > 0 && n <= form->GetLetztesFeldDerSeite(); ++n) {
            if (!form->GetFeldKenn(n).empty() && form->Feld(n)->Kapazitaet > 0) {
                felder.emplace_back(s, n);
            }
        }
    }
    StillesFenster fenster;
    quastor::FeldPruefung pruefung(fenster);
    std::size_t i = 0;
    for (auto _ : state) {
        form->AktuelleSeite = felder[i].first;
        form->AktuellesFeld = felder[i].second;
        benchmark::DoNotOptimize(pruefung.Plausi(quastor::kPruefeFeld, quastor::kKeinZielfeld, 0, 0));
        i = (i + 1) % felder.size();
    }
    state.SetLabel(form->Name);
    state.counters["felder"] = static_cast<double>(felder.size());
}

// The program's own check of the whole declaration, as the check command runs it before the
// calculation library.
void GesamtPruefen(Messung& messung, int exemplare) {
    OffenesProjekt projekt(exemplare);
    messung.Messen([&] {
        quastor::FEHLERTOOL liste(100);
        benchmark::DoNotOptimize(quastor::Plausi_Alle(liste));
        projekt->Aktuell = projekt->Kopf;
    });
    messung.Zaehler("seiten", QuastorSeitenZahl(*projekt));
}

// The file of a declaration that a row reads or writes; `zweck` keeps the rows that write apart
// from those that read.
std::filesystem::path Datei(int exemplare, bool geschuetzt, const std::string& zweck = "") {
    return ArbeitsOrdner() /
           ("quastor" + std::to_string(exemplare) + (geschuetzt ? "p" : "") + zweck + ".00");
}

struct Passwort {
    explicit Passwort(bool geschuetzt) { quastor::AktuellesPasswort = geschuetzt ? "Geheim1" : ""; }
    ~Passwort() { quastor::AktuellesPasswort.clear(); }
};

const std::filesystem::path& GespeicherteDatei(int exemplare, bool geschuetzt) {
    static std::map<std::pair<int, bool>, std::filesystem::path> dateien;
    auto& pfad = dateien[{exemplare, geschuetzt}];
    if (pfad.empty()) {
        OffenesProjekt projekt(exemplare);
        Passwort passwort(geschuetzt);
        pfad = Datei(exemplare, geschuetzt);
        projekt->Speichere(pfad);
    }
    return pfad;
}

void OeffnenBench(Messung& messung, int exemplare, bool geschuetzt) {
    const std::filesystem::path pfad = GespeicherteDatei(exemplare, geschuetzt);
    // The file is read into a project of the row's own, under the limits it was written with.
    KatalogGrenzen grenzen(exemplare);
    Passwort passwort(geschuetzt);
    quastor::ProjektZustandZuruecksetzen();
    quastor::Project projekt(1);
    quastor::AktuellesProjekt = &projekt;
    messung.Messen("the project file was not read", [&] {
        quastor::Project::ResetExemplarZaehler();
        return projekt.Oeffne(pfad);
    });
    messung.Zaehler("seiten", QuastorSeitenZahl(projekt));
    messung.Zaehler("bytes", static_cast<double>(std::filesystem::file_size(pfad)));
}

void SpeichernBench(Messung& messung, int exemplare, bool geschuetzt) {
    OffenesProjekt projekt(exemplare);
    Passwort passwort(geschuetzt);
    const std::filesystem::path pfad = Datei(exemplare, geschuetzt, "_gespeichert");
    messung.Messen("the project file was not written", [&] { return projekt->Speichere(pfad); });
    messung.Zaehler("seiten", QuastorSeitenZahl(*projekt));
}

void RohLesenBench(benchmark::State& state, bool geschuetzt) {
    const std::filesystem::path pfad = GespeicherteDatei(0, geschuetzt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RohLesen(pfad));
    }
}

void RohSchreibenBench(benchmark::State& state, bool geschuetzt) {
    const std::string bytes = RohLesen(GespeicherteDatei(0, geschuetzt));
    const std::filesystem::path pfad = Datei(0, geschuetzt, "_roh");
    for (auto _ : state) {
        RohSchreiben(pfad, bytes);
    }
}

// --- The main window

// The dialogs of the window: the open dialog gives the file of the largest declaration, every
// other dialog is cancelled.
class BankDialoge : public quastor::FensterDialoge {
public:
    explicit BankDialoge(std::filesystem::path datei) : datei_(std::move(datei)) {}
    std::optional<std::filesystem::path> Oeffnen(const std::string&) override { return datei_; }
    std::optional<std::filesystem::path> Speichern(const std::string&, const std::string&,
                                                   const std::string&) override {
        return std::nullopt;
    }
    void Start() override {}
    void Passwort() override {}
    void Info() override {}
    void FeldBearbeiten() override {}
    void Religion() override {}
    void Formularauswahl(quastor::FormularAuswahlFenster&) override {}
    bool SendenBestaetigen() override { return false; }
    quastor::UpdateWahl UpdateMitEingaben() override { return quastor::UpdateWahl::OhneSpeichern; }
    void UpdateHinweis() override {}

private:
    std::filesystem::path datei_;
};

// A window of its own for a row, holding the largest declaration, opened from `datei` (by
// default the declaration's file) under its name with the Open command.
class QuastorFenster {
public:
    explicit QuastorFenster(std::filesystem::path datei = GespeicherteDatei(0, false))
        : dialoge_(std::move(datei)) {
        quastor::ProjektZustandZuruecksetzen();
        app_ = std::make_unique<quastor::Vordruck_App>(0, nullptr);
        rahmen_ = &app_->InitMainWindow(Dienste(), &dialoge_);
        Fenster().EvCommand(quastor::befehl::Oeffnen);
        projekt_ = quastor::AktuellesProjekt;
    }
    ~QuastorFenster() {
        projekt_->SetModified(false); // closing asks nothing
        app_.reset();
    }
    QuastorFenster(const QuastorFenster&) = delete;
    QuastorFenster& operator=(const QuastorFenster&) = delete;

    quastor::FormularWnd& Fenster() { return *rahmen_->Fenster(); }
    // The window's project, as the Open command left it.
    quastor::Project& Projekt() { return *projekt_; }

private:
    BankDialoge dialoge_;
    std::unique_ptr<quastor::Vordruck_App> app_;
    quastor::RahmenFenster* rahmen_ = nullptr;
    quastor::Project* projekt_ = nullptr;
};

// The check command of the window as the user gives it ("Plausibilitätsprüfung"), on a project
// without changes or with changes (then with the safety copy of its file): the declaration brought
// up to date, the program's own check, the files of the command, and the message that the
// calculation library is missing (none lies beside the benchmark, so what the library does is not
// measured).
void ModulBefehl(benchmark::State& state, bool geaendert) {
    Umgebung();
    QuastorFenster fenster;
    quastor::Project& projekt = fenster.Projekt();
    projekt.SetModified(geaendert);
    const int meldungen = Dienste().meldungen;
    for (auto _ : state) {
        fenster.Fenster().EvCommand(quastor::befehl::Plausi);
    }
    if (projekt.IsModified() != geaendert) {
        state.SkipWithError("the command changed the modified flag");
    }
    state.counters["meldungen"] =
        benchmark::Counter(Dienste().meldungen - meldungen, benchmark::Counter::kAvgIterations);
    state.counters["seiten"] = QuastorSeitenZahl(projekt);
}

// The Save command as the user gives it ("Speichern"), onto the file the largest declaration was
// opened from: the master data collected, every derived field brought up to date, the own file
// compared under the folder's lock, the file written, flushed and renamed. The declaration counts
// as changed before each Save, as after an entry; a Save that asks or warns ends the row with an
// error.
void SpeichernBefehl(benchmark::State& state) {
    Umgebung();
    const std::filesystem::path datei = Datei(0, false, "_eigene");
    std::filesystem::copy_file(GespeicherteDatei(0, false), datei,
                               std::filesystem::copy_options::overwrite_existing);
    QuastorFenster fenster(datei);
    quastor::Project& projekt = fenster.Projekt();
    const int meldungen = Dienste().meldungen;
    for (auto _ : state) {
        projekt.SetModified(true);
        fenster.Fenster().EvCommand(quastor::befehl::Speichern);
        if (!quastor::ProjektGespeichert || projekt.IsModified()) {
            state.SkipWithError("the Save command did not write the file");
            break;
        }
    }
    if (!state.error_occurred() && Dienste().meldungen != meldungen) {
        state.SkipWithError("the Save command asked or warned");
    }
    state.counters["seiten"] = QuastorSeitenZahl(projekt);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(datei));
}

const bool registriert = [] {
    VorDemStart("The benchmark declaration of Quastor2000 does not pass the program's checks", [] {
        OffenesProjekt projekt(0);
        return QuastorPruefungsBefunde(*projekt);
    });
    Registrieren("quastor/zeichnen/leeres_bild", BildFuellen);
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        if (!QuastorHatFormular(art)) {
            continue;
        }
        for (int seite = 0; seite < quastor::KatalogZeile(art).Seiten; ++seite) {
            Registrieren("quastor/zeichnen/" + std::to_string(art) +
                             std::string(1, '/').append(std::to_string(seite + 1)),
                         [=](auto& s) { Zeichnen(s, art, seite); });
        }
        Registrieren("quastor/feld_verlassen/" + std::to_string(art),
                     [=](auto& s) { FeldVerlassen(s, art); });
    }
    RegistrierenMessung("quastor/gesamtpruefung", [](Messung& m) { GesamtPruefen(m, 0); });
    Registrieren("quastor/fenster/pruefen/unveraendert", [](auto& s) { ModulBefehl(s, false); });
    Registrieren("quastor/fenster/pruefen/geaendert", [](auto& s) { ModulBefehl(s, true); });
    Registrieren("quastor/fenster/speichern", SpeichernBefehl, Uhr::Wand);
    for (const bool geschuetzt : {false, true}) {
        const std::string art = geschuetzt ? "geschuetzt" : "klar";
        RegistrierenMessung(
            "quastor/oeffnen/" + art, [=](Messung& m) { OeffnenBench(m, 0, geschuetzt); }, Uhr::Wand);
        Registrieren(
            "quastor/roh_lesen/" + art, [=](auto& s) { RohLesenBench(s, geschuetzt); }, Uhr::Wand);
        RegistrierenMessung(
            "quastor/speichern/" + art, [=](Messung& m) { SpeichernBench(m, 0, geschuetzt); }, Uhr::Wand);
        Registrieren(
            "quastor/roh_schreiben/" + art, [=](auto& s) { RohSchreibenBench(s, geschuetzt); }, Uhr::Wand);
    }
    Verdoppelnd(kWachstumBis, [](int n) {
        RegistrierenWachstum("quastor/wachstum/pruefung", n, [=](Messung& m) { GesamtPruefen(m, n); });
        RegistrierenWachstum(
            "quastor/wachstum/oeffnen", n, [=](Messung& m) { OeffnenBench(m, n, false); }, Uhr::Wand);
        RegistrierenWachstum(
            "quastor/wachstum/speichern", n, [=](Messung& m) { SpeichernBench(m, n, false); }, Uhr::Wand);
    });
    return true;
}();

} // namespace
} // namespace bench
