// Kalvo2001: open and save against raw I/O, the calculation and the checks of the largest
// declaration, how they grow with the number of pages, and in the main window leaving a field,
// changing the page and the Save command onto the file the declaration was opened from. Every row
// builds or takes its own declaration, window and files, so that no row measures what another left.
#include "bench/bench_main.h"
#include "bench/kalvo_erklaerung.h"
#include "bench/roh_io.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/ui/dialoge/befehle.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "platform/core/directories.h"
#include "platform/core/file_read.h"
#include "tests/kalvo2001/checks/fakes.h"

#include <QApplication>
#include <QImage>

#include <array>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kWachstumBis = 64; // 64 exemplars of Kinder, V and FW: 1,958 pages

// A declaration in memory with the window the declaration and check code talk to.
struct KalvoStand {
    explicit KalvoStand(int exemplare) {
        if (exemplare > 0) {
            KalvoDefineWeiten(fenster.define, exemplare);
        }
        umfang = KalvoMaximalFuellen(fenster.projekt, fenster);
        meldungen = fenster.dienste.messages.size();
        fenster.dienste.messages.clear();
    }

    std::vector<std::array<int, 3>> SeitenListe() const {
        std::vector<std::array<int, 3>> seiten;
        for (const auto& s : fenster.projekt.Seiten()) {
            seiten.push_back({s->GetFormularId(), s->GetExemplar(), s->GetSeite()});
        }
        return seiten;
    }

    testing_support::FakePlausiHauptfenster fenster;
    KalvoUmfang umfang;
    std::size_t meldungen = 0; // messages while the declaration was built
};

// 0: the program's own define; n > 0: Kinder, V and FW widened to n exemplars.
KalvoStand& Stand(int exemplare) {
    static std::map<int, std::unique_ptr<KalvoStand>> staende;
    auto& stand = staende[exemplare];
    if (!stand) {
        stand = std::make_unique<KalvoStand>(exemplare);
    }
    return *stand;
}

// The file of a stand that a row reads or writes; `zweck` keeps the rows that write apart from
// those that read.
std::filesystem::path Datei(int exemplare, bool geschuetzt, const std::string& zweck = "") {
    return ArbeitsOrdner() / ("kalvo" + std::to_string(exemplare) + (geschuetzt ? "p" : "") + zweck + ".01");
}

void Seitenzahl(Messung& messung, const KalvoStand& stand) {
    messung.Zaehler("seiten", static_cast<double>(stand.fenster.projekt.Seiten().size()));
}

// The project file of the stand, written once by the program itself.
const std::filesystem::path& GespeicherteDatei(int exemplare, bool geschuetzt) {
    static std::map<std::pair<int, bool>, std::filesystem::path> dateien;
    auto& pfad = dateien[{exemplare, geschuetzt}];
    if (pfad.empty()) {
        KalvoStand& stand = Stand(exemplare);
        stand.fenster.passwort = geschuetzt ? "Geheim1" : "";
        pfad = Datei(exemplare, geschuetzt);
        kalvo::OpenSave(stand.fenster.projekt).Speichern(pfad);
        stand.fenster.passwort.clear();
    }
    return pfad;
}

void Oeffnen(Messung& messung, int exemplare, bool geschuetzt) {
    const std::filesystem::path pfad = GespeicherteDatei(exemplare, geschuetzt);
    testing_support::FakePlausiHauptfenster fenster;
    if (exemplare > 0) {
        KalvoDefineWeiten(fenster.define, exemplare);
    }
    fenster.passwort = geschuetzt ? "Geheim1" : "";
    kalvo::OpenSave openSave(fenster.projekt);
    messung.Messen("the project file was not read", [&] {
        // The road of Open: the file read once, its text taken, read into the reset project.
        const auto text = openSave.ProjektTextLesbar(platform::readWholeFileWithStamp(pfad), geschuetzt);
        if (!text) {
            return false;
        }
        fenster.projekt.Neu();
        openSave.LadenAusText(*text);
        return true;
    });
    messung.Zaehler("seiten", static_cast<double>(fenster.projekt.Seiten().size()));
    messung.Zaehler("bytes", static_cast<double>(std::filesystem::file_size(pfad)));
}

void Speichern(Messung& messung, int exemplare, bool geschuetzt) {
    KalvoStand& stand = Stand(exemplare);
    stand.fenster.passwort = geschuetzt ? "Geheim1" : "";
    const std::filesystem::path pfad = Datei(exemplare, geschuetzt, "_gespeichert");
    kalvo::OpenSave openSave(stand.fenster.projekt);
    messung.Messen("the project file was not written", [&] { return openSave.Speichern(pfad); });
    stand.fenster.passwort.clear();
    Seitenzahl(messung, stand);
}

void RohLesenBench(benchmark::State& state, int exemplare, bool geschuetzt) {
    const std::filesystem::path pfad = GespeicherteDatei(exemplare, geschuetzt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RohLesen(pfad));
    }
}

void RohSchreibenBench(benchmark::State& state, int exemplare, bool geschuetzt) {
    const std::string bytes = RohLesen(GespeicherteDatei(exemplare, geschuetzt));
    const std::filesystem::path pfad = Datei(exemplare, geschuetzt, "_roh");
    for (auto _ : state) {
        RohSchreiben(pfad, bytes);
    }
}

// The derived fields of every page, each page once.
void BerechnungAlle(Messung& messung, int exemplare) {
    KalvoStand& stand = Stand(exemplare);
    const auto seiten = stand.SeitenListe();
    kalvo::Berechnung berechnung(stand.fenster.projekt, stand.fenster);
    messung.Messen([&] {
        for (const auto& [formular, exemplar, seite] : seiten) {
            berechnung.Berechne(formular, exemplar, seite);
        }
    });
    Seitenzahl(messung, stand);
}

void BereichePruefen(Messung& messung, int exemplare) {
    KalvoStand& stand = Stand(exemplare);
    const auto seiten = stand.SeitenListe();
    kalvo::TKalvoPlausi plausi(stand.fenster);
    messung.Messen([&] {
        for (const auto& [formular, exemplar, seite] : seiten) {
            benchmark::DoNotOptimize(plausi.PlausiBereich(formular, exemplar, seite));
        }
    });
    Seitenzahl(messung, stand);
}

void GesamtPruefen(Messung& messung, int exemplare) {
    KalvoStand& stand = Stand(exemplare);
    kalvo::TKalvoPlausi plausi(stand.fenster);
    messung.Messen([&] { benchmark::DoNotOptimize(plausi.PlausiGesamt()); });
    Seitenzahl(messung, stand);
}

// The check before the declaration is handed on: every page's area check, then the whole check.
void AllesPruefen(Messung& messung, int exemplare) {
    KalvoStand& stand = Stand(exemplare);
    const auto seiten = stand.SeitenListe();
    kalvo::TKalvoPlausi plausi(stand.fenster);
    messung.Messen([&] {
        for (const auto& [formular, exemplar, seite] : seiten) {
            benchmark::DoNotOptimize(plausi.PlausiBereich(formular, exemplar, seite));
        }
        benchmark::DoNotOptimize(plausi.PlausiGesamt());
    });
    Seitenzahl(messung, stand);
}

// --- The main window -------------------------------------------------------------------------

// The size of the main window in the window rows.
constexpr int kFensterBreite = 1280;
constexpr int kFensterHoehe = 960;
static_assert(kFensterBreite <= kBildschirmBreite && kFensterHoehe <= kBildschirmHoehe);

// A main window of its own for a row, holding the largest declaration (or, `Leer`, a new
// project), its first page shown, at the size of the window rows.
class KalvoFenster {
public:
    enum class Inhalt { Erklaerung, Leer };

    explicit KalvoFenster(Inhalt inhalt = Inhalt::Erklaerung) {
        platform::setProgramDirectoryOverride(ArbeitsOrdner());
        platform::setUserDirectoryOverride(ArbeitsOrdner() / "benutzer");
        fenster_ = std::make_unique<kalvo::TKalvoAppForm>(
            dienste_, module_, QStringList{QStringLiteral("/opt/kalvo/kalvo2001")});
        fenster_->resize(kFensterBreite, kFensterHoehe);
        fenster_->show();
        if (inhalt == Inhalt::Erklaerung) {
            umfang = KalvoMaximalFuellen(fenster_->GetProjekt(), *fenster_);
        }
        fenster_->FormularWechsel(kalvo::kMantelbogen, 0, 0);
        QApplication::processEvents();
    }
    ~KalvoFenster() {
        fenster_->GetProjekt().SetGespeichert(true);
        fenster_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    kalvo::TKalvoAppForm& operator*() { return *fenster_; }
    kalvo::TKalvoAppForm* operator->() { return fenster_.get(); }
    // Whether the window has the size of the window rows; when it has not (a screen too small for
    // it), the row ends with an error that names the size it has.
    bool HatSeineGroesse(benchmark::State& state) const {
        if (fenster_->width() == kFensterBreite && fenster_->height() == kFensterHoehe) {
            return true;
        }
        const std::string fehler = "the main window is " + std::to_string(fenster_->width()) + " x " +
                                   std::to_string(fenster_->height()) + ", not " +
                                   std::to_string(kFensterBreite) + " x " + std::to_string(kFensterHoehe);
        state.SkipWithError(fehler.c_str());
        return false;
    }
    // The message boxes and questions shown so far.
    std::size_t Meldungen() const { return dienste_.messages.size(); }

    KalvoUmfang umfang;

private:
    testing_support::RecordingServices dienste_;
    kalvo::Einstiegspunkte module_;
    std::unique_ptr<kalvo::TKalvoAppForm> fenster_;
};

// Leaving the fields of one page one after the other: store, field check, calculation and the
// refill of the shown page, as the window does when the focus moves on.
void FeldVerlassen(benchmark::State& state, int formular, int exemplar, int seite) {
    KalvoFenster fenster;
    if (!fenster.HatSeineGroesse(state)) {
        return;
    }
    fenster->FormularWechsel(formular, exemplar, seite);
    fenster->SetPlausiAktiv(true);
    const std::vector<KalvoEingabe> felder = KalvoEingaben(formular, seite);
    std::size_t i = 0;
    for (auto _ : state) {
        const KalvoEingabe& f = felder[i];
        benchmark::DoNotOptimize(fenster->FeldSpeichern(formular, exemplar, seite, f.id, f.format, f.wert));
        i = (i + 1) % felder.size();
    }
    state.counters["felder"] = static_cast<double>(felder.size());
}

// The yardstick of the window benchmarks: the whole main window painted once into an image.
void FensterZeichnen(benchmark::State& state) {
    KalvoFenster fenster;
    if (!fenster.HatSeineGroesse(state)) {
        return;
    }
    fenster->FormularWechsel(kalvo::kMantelbogen, 0, 0);
    QApplication::processEvents();
    QImage bild(fenster->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fenster->render(&bild);
    }
}

std::size_t HeapBelegt() {
    return mallinfo2().uordblks;
}

// Every page of the declaration shown in turn (the tour), each followed by what the event loop
// does after the command: layout, painting and the deletion of the widgets it dropped. Counts the
// heap that one tour leaves behind.
void Seitenwechsel(benchmark::State& state) {
    KalvoFenster fenster;
    if (!fenster.HatSeineGroesse(state)) {
        return;
    }
    std::vector<std::array<int, 3>> seiten;
    for (const auto& s : fenster->GetProjekt().Seiten()) {
        seiten.push_back({s->GetFormularId(), s->GetExemplar(), s->GetSeite()});
    }
    auto zeige = [&](const std::array<int, 3>& s) {
        fenster->FormularWechsel(s[0], s[1], s[2]);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const auto& s : seiten) {
        zeige(s); // the first tour creates what stays (the page forms)
    }
    const std::size_t vorher = HeapBelegt();
    for (const auto& s : seiten) {
        zeige(s);
    }
    const std::size_t nachher = HeapBelegt();
    std::size_t i = 0;
    for (auto _ : state) {
        zeige(seiten[i]);
        i = (i + 1) % seiten.size();
    }
    state.counters["seiten"] = static_cast<double>(seiten.size());
    state.counters["heap_je_runde_kb"] =
        (static_cast<double>(nachher) - static_cast<double>(vorher)) / 1024.0;
}

// The dialogs of the file commands: Open gives the file named, every other dialog is cancelled.
class BankDialoge : public kalvo::BefehlsDialoge {
public:
    class KeineNachfrage : public kalvo::PasswortNachfrage {
    public:
        std::optional<std::string> Fragen(const std::string&, const std::string&) override {
            return std::nullopt;
        }
    };

    explicit BankDialoge(std::filesystem::path datei) : datei_(std::move(datei)) {}
    std::optional<std::filesystem::path> DateiWaehlen(kalvo::DateiDialogArt art,
                                                      const std::filesystem::path&) override {
        return art == kalvo::DateiDialogArt::Oeffnen ? std::optional(datei_) : std::nullopt;
    }
    std::optional<std::string> PasswortEingeben(const std::string&) override { return std::nullopt; }
    std::unique_ptr<kalvo::PasswortNachfrage> PasswortNachfrageErzeugen() override {
        return std::make_unique<KeineNachfrage>();
    }
    bool VersendenBestaetigen() override { return false; }
    void InfoZeigen() override {}
    void HilfeZeigen(const std::string&) override {}

private:
    std::filesystem::path datei_;
};

// The Save command as the user gives it, onto the file the largest declaration was opened from
// with the Open command: the field being left stored, every derived field brought up to date,
// the own file compared under the folder's lock, the file written, flushed and renamed. The
// declaration counts as changed before each Save, as after an entry; a Save that asks or warns
// ends the row with an error.
void SpeichernBefehl(benchmark::State& state) {
    const std::filesystem::path datei = Datei(0, false, "_eigene");
    std::filesystem::copy_file(GespeicherteDatei(0, false), datei,
                               std::filesystem::copy_options::overwrite_existing);
    KalvoFenster fenster(KalvoFenster::Inhalt::Leer);
    if (!fenster.HatSeineGroesse(state)) {
        return;
    }
    BankDialoge dialoge(datei);
    kalvo::Befehle befehle(*fenster, *fenster, dialoge);
    befehle.FileOpen1Execute();
    if (befehle.Dateiname() != datei || fenster.Meldungen() != 0) {
        state.SkipWithError("the Open command did not open the declaration's file");
    }
    for (auto _ : state) {
        fenster->GetProjekt().SetGespeichert(false);
        if (!befehle.FileSaveExecute()) {
            state.SkipWithError("the Save command did not write the file");
            break;
        }
    }
    if (!state.error_occurred() && fenster.Meldungen() != 0) {
        state.SkipWithError("the Save command asked or warned");
    }
    state.counters["seiten"] = static_cast<double>(fenster->GetProjekt().Seiten().size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(datei));
}

const bool registriert = [] {
    VorDemStart("The benchmark declaration of Kalvo2001 does not pass the program's checks",
                [] { return KalvoPruefungsBefunde(Stand(0).fenster); });
    for (const bool geschuetzt : {false, true}) {
        const std::string art = geschuetzt ? "geschuetzt" : "klar";
        RegistrierenMessung(
            "kalvo/oeffnen/" + art, [=](Messung& m) { Oeffnen(m, 0, geschuetzt); }, Uhr::Wand);
        Registrieren(
            "kalvo/roh_lesen/" + art, [=](auto& s) { RohLesenBench(s, 0, geschuetzt); }, Uhr::Wand);
        RegistrierenMessung(
            "kalvo/speichern/" + art, [=](Messung& m) { Speichern(m, 0, geschuetzt); }, Uhr::Wand);
        Registrieren(
            "kalvo/roh_schreiben/" + art, [=](auto& s) { RohSchreibenBench(s, 0, geschuetzt); }, Uhr::Wand);
    }
    RegistrierenMessung("kalvo/berechnung_alle_seiten", [](Messung& m) { BerechnungAlle(m, 0); });
    RegistrierenMessung("kalvo/bereichspruefung_alle_seiten", [](Messung& m) { BereichePruefen(m, 0); });
    RegistrierenMessung("kalvo/gesamtpruefung", [](Messung& m) { GesamtPruefen(m, 0); });
    Verdoppelnd(kWachstumBis, [](int n) {
        RegistrierenWachstum("kalvo/wachstum/pruefung", n, [=](Messung& m) { AllesPruefen(m, n); });
        RegistrierenWachstum("kalvo/wachstum/berechnung", n, [=](Messung& m) { BerechnungAlle(m, n); });
        RegistrierenWachstum(
            "kalvo/wachstum/oeffnen", n, [=](Messung& m) { Oeffnen(m, n, false); }, Uhr::Wand);
        RegistrierenWachstum(
            "kalvo/wachstum/speichern", n, [=](Messung& m) { Speichern(m, n, false); }, Uhr::Wand);
    });
    Registrieren("kalvo/fenster/zeichnen", FensterZeichnen);
    const std::array<std::pair<const char*, std::array<int, 3>>, 7> seiten = {{
        {"mantelbogen_s1", {kalvo::kMantelbogen, 0, 0}},
        {"mantelbogen_s3", {kalvo::kMantelbogen, 0, 2}},
        {"kinder_s1", {kalvo::kAnlageKinder, 1, 0}},
        {"kinder_kindseite", {kalvo::kAnlageKinder, 2, 9}},
        {"n_s1", {kalvo::kAnlageN, 0, 0}},
        {"v_s1", {kalvo::kAnlageV, 12, 0}},
        {"fw_s2", {kalvo::kAnlageFW, 8, 1}},
    }};
    for (const auto& [name, s] : seiten) {
        Registrieren(std::string("kalvo/fenster/feld_verlassen/") + name,
                     [s = s](auto& st) { FeldVerlassen(st, s[0], s[1], s[2]); });
    }
    Registrieren("kalvo/fenster/seitenwechsel", Seitenwechsel);
    Registrieren("kalvo/fenster/speichern", SpeichernBefehl, Uhr::Wand);
    return true;
}();

} // namespace
} // namespace bench
