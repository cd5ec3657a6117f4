#include "platform/core/project_file_end.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/ui/formular_wnd.h"

#include <array>
#include <numeric>
#include <utility>

// Form selection, the annex boxes and count fields of the Mantelbogen, and the master-data
// take-over from another project file.
namespace quastor {

namespace {

constexpr int kKeine = -1;

// An annex box of the Mantelbogen and the kinds whose presence ticks it (none: never ticked).
struct AnlagenBox {
    const char* kenn;
    std::array<int, 2> arten;
};

const std::array<AnlagenBox, 11> kAnlagenBoxen = {{
    {"1010310101", {5, kKeine}},      // Anlage KAP
    {"1010320101", {9, 10}},          // Anlage SO of either spouse
    {"1010330101", {7, kKeine}},      // Anlage N of the taxpayer or husband
    {"1010330201", {8, kKeine}},      // Anlage N of the wife
    {"1010340101", {4, kKeine}},      // Anlage GSE
    {"1010350101", {kKeine, kKeine}}, // Anlage L: not offered, always cleared
    {"1010360101", {11, kKeine}},     // Anlage V
    {"1010380101", {1, 2}},           // Anlage AUS of either spouse
    {"1010400101", {6, kKeine}},      // Anlage Kinder
    {"1010420101", {3, kKeine}},      // Anlage FW
    {"1010940101", {12, kKeine}},     // Anlage VA
}};

// A count field of the Mantelbogen and the kinds whose exemplars it counts.
const std::array<AnlagenBox, 4> kAnzahlFelder = {{
    {"1010360201", {11, kKeine}}, // Anlage V
    {"1010380201", {1, 2}},       // Anlage AUS of both spouses together
    {"1010400201", {6, kKeine}},  // Anlage Kinder
    {"1010420201", {3, kKeine}},  // Anlage FW
}};

int OffeneExemplare(const std::array<int, 2>& arten) {
    return std::accumulate(arten.begin(), arten.end(), 0, [](int summe, int art) {
        return art == kKeine ? summe : summe + KatalogZeile(art).OffeneExemplare;
    });
}

} // namespace

// When the dialog removed the form of the error shown, the error bar's entry is now another one:
// the window goes to it. Otherwise the caret goes into the first field of the page shown.
void FormularWnd::CmFormularAuswahl() {
    ZerstoereCaret();
    gezeigterFehlerEntfernt_ = false;
    if (dialoge_) {
        dialoge_->Formularauswahl(*this);
    }
    ErzeugeCaret();
    ZeigeCaret();
    if (std::exchange(gezeigterFehlerEntfernt_, false) && angezeigteFehler_) {
        ZumAktuellenFehler();
    } else {
        CaretInErstesFeld();
    }
    AnlagenAbgleichen();
    Invalidiere();
}

void FormularWnd::FormularMenueAbgleichen() {
    EntferneFormularMenue();
    BaueFormularMenue();
}

void FormularWnd::FormularEntfernen(STRUCT_TABLE& form) {
    const int art = form.Art;
    const int fach = form.Exemplar;
    if (projekt_ && projekt_->DeleteFormular(&form)) {
        FehlerNachEntferntemFormular(art, fach);
    }
}

// The annex boxes and count fields follow the forms present; what they held before does not count.
// An id the Mantelbogen does not define names no record and changes nothing.
void FormularWnd::AnlagenAbgleichen() {
    STRUCT_TABLE* kopf = projekt_ ? projekt_->Kopf : nullptr;
    if (!kopf) {
        return;
    }
    for (const AnlagenBox& box : kAnlagenBoxen) {
        const int b = kopf->FindBoxNummerByKenn(box.kenn, kopf->AnzahlBoxen);
        kopf->SetBoxWert(b, 0);
        if (OffeneExemplare(box.arten) != 0) {
            kopf->SetBoxWert(b, 1);
        }
    }
    for (const AnlagenBox& feld : kAnzahlFelder) {
        const int f = kopf->FindFeldNummerByKenn(feld.kenn, kopf->AnzahlFelder);
        const int anzahl = OffeneExemplare(feld.arten);
        kopf->SetFeldTextLang(f, anzahl != 0 ? std::to_string(anzahl) : std::string());
    }
}

void FormularWnd::CmStammdatenAusDatei() {
    if (!projekt_) {
        return;
    }
    const std::string name = dateiname_;
    const QPoint pos = CaretPos();
    ZerstoereCaret();
    const std::optional<std::filesystem::path> pfad =
        dialoge_ ? dialoge_->Oeffnen(startVerzeichnis_) : std::nullopt;
    std::string meldung;
    if (pfad) {
        const StammdatenImport ergebnis = projekt_->ImportStammDaten(*pfad);
        if (ergebnis == StammdatenImport::NichtGelesen) {
            meldung = projekt_->LesefehlerMeldung(*pfad); // the master data and the Mantelbogen stay
        } else {
            if (projekt_->Kopf) {
                projekt_->Kopf->FuelleKopfdaten();
                // The official form of the number comes with the number, as from the tax-number
                // dialog.
                if (const std::optional<Steuernummer>& nummer = projekt_->ImportierteSteuernummer()) {
                    SchreibeSteuernummer(*projekt_->Kopf, *nummer);
                }
            }
            Invalidiere();
            if (ergebnis != StammdatenImport::Uebernommen) {
                meldung = platform::notWholeFileMessage(*pfad, platform::ProjectFileUse::TakeOver,
                                                        ergebnis == StammdatenImport::BisEndzeile);
            }
        }
    }
    ErzeugeCaret();
    SetzeCaretPos(pos);
    ZeigeCaret();
    dateiname_ = name; // the project keeps its own name
    if (!meldung.empty()) {
        dienste_.messageBox(meldung, kKaption, platform::Buttons::Ok, platform::Icon::Warning);
    }
}

} // namespace quastor
