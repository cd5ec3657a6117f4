#include "platform/core/encoding.h"
#include "platform/core/file_read.h"
#include "platform/core/project_file_end.h"
#include "platform/core/project_file_kind.h"
#include "platform/core/project_file_layout.h"
#include "platform/core/safe_file.h"
#include "platform/core/scrambling.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quastor {

namespace {

std::string ErsteZeile(const std::string& text) {
    TextDatei datei(text);
    std::string zeile;
    datei.NaechsteZeile(zeile);
    return zeile;
}

bool EnthaeltZeile(const std::string& text, const std::string& gesucht) {
    TextDatei datei(text);
    FileReader leser;
    return leser.SucheZeile(gesucht, datei);
}

std::string MitCrLf(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size() + text.size() / 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lf = text.find('\n', pos);
        if (lf == std::string::npos) {
            ergebnis.append(text, pos);
            break;
        }
        ergebnis.append(text, pos, lf - pos).append("\r\n");
        pos = lf + 1;
    }
    return ergebnis;
}

std::string PasswortBytes() {
    return platform::utf8ToCp1252(AktuellesPasswort);
}

// A field or box line: the id up to the first blank, and the rest after that blank.
void TeileZeile(const std::string& zeile, std::string& kenn, std::string& rest) {
    const std::size_t blank = zeile.find(' ');
    kenn = zeile.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : zeile.substr(blank + 1);
}

// The text of the field `kenn` in the next form block, as the block's reader takes it; empty when
// the block has no line of that field or the text ends before.
std::string FeldtextImNaechstenBlock(FileReader& leser, TextDatei& datei, const std::string& kenn) {
    std::string zeile, id, rest;
    if (kenn.empty() || !leser.SucheZeile(std::string(platform::kSectionLine), datei)) {
        return {};
    }
    while (datei.NaechsteZeile(zeile) && zeile != "-1 Ende Feld" && zeile != platform::kSectionEndLine) {
        TeileZeile(zeile, id, rest);
        if (id == kenn) {
            return rest;
        }
    }
    return {};
}

} // namespace

int Project::GetGruppeByKopfzeile(const std::string& zeile) {
    if (zeile == platform::kQuastor2000Header) {
        return 2;
    }
    if (zeile == platform::kQuastor32Header) {
        return 1;
    }
    return 0;
}

std::filesystem::path Project::TemporaererName(const std::filesystem::path& pfad) {
    std::filesystem::path name = pfad;
    if (name.extension() == ".00") {
        return name.replace_extension(".tmp");
    }
    name += ".tmp";
    return name;
}

std::string Project::ProjektText(const std::string& projektname) const {
    std::string text = platform::projectFileHead(platform::ProjectFileProgram::Quastor2000, projektname);
    text += std::string(platform::kProjectGroupKey) + std::to_string(ProjektGruppe) + "\n";
    Stammdaten->Schreibe(text);
    Optionen->Schreibe(text);
    for (const STRUCT_TABLE* form : Formulare()) {
        form->SchreibeVordruck(text);
    }
    text += std::string(platform::kProjectEndLine) + "\n";
    return text;
}

void Project::VorDemSchreiben() {
    if (schreibstaende_ > 0) {
        return;
    }
    VorzeichenOhneZahlLeeren();
    StammdatenAbgleichen();
    ErklaerungBerechnen();
}

void Project::VorzeichenOhneZahlLeeren() {
    for (STRUCT_TABLE* form : Formulare()) {
        for (int n = 1; n < form->AnzahlFelder; ++n) {
            // Only a field holding a sign and nothing else can be emptied (a DM part at its own
            // index): the others are passed without the look at their pair.
            if (form->Felder[static_cast<std::size_t>(n)].NurVorzeichen() &&
                form->LeereVorzeichenOhneZahl(n)) {
                Modified = true;
            }
        }
    }
}

Project::Schreibstand::Schreibstand(Project& projekt) : projekt_(projekt) {
    projekt_.VorDemSchreiben();
    ++projekt_.schreibstaende_;
}

Project::Schreibstand::~Schreibstand() {
    --projekt_.schreibstaende_;
}

bool Project::Schreibe(const std::filesystem::path& pfad, const std::string& bytes,
                       const platform::ExpectedTarget* erwartet) {
    letztesSchreiben_ = platform::writeFileSafely(pfad, bytes, erwartet);
    if (letztesSchreiben_.ok()) {
        Modified = false;
    }
    return letztesSchreiben_.ok();
}

std::string Project::KlartextInhalt(const std::filesystem::path& pfad) {
    VorDemSchreiben();
    return MitCrLf(platform::utf8ToCp1252(ProjektText(pfad.string())));
}

bool Project::SchreibeProjektdatei(const std::filesystem::path& pfad) {
    return Schreibe(pfad, KlartextInhalt(pfad));
}

std::string Project::DateiInhalt(const std::filesystem::path& pfad) {
    VorDemSchreiben();
    if (AktuellesPasswort.empty()) {
        return MitCrLf(platform::utf8ToCp1252(ProjektText(pfad.string())));
    }
    // The scrambling works on the Windows-1252 text with every line end one LF, in memory; the
    // "Projektname=" line of a protected file holds its temporary name (`TemporaererName`), as the
    // file format has it.
    const std::string klartext = platform::utf8ToCp1252(ProjektText(TemporaererName(pfad).string()));
    return platform::scramble(klartext, PasswortBytes());
}

bool Project::Speichere(const std::filesystem::path& pfad, const platform::ExpectedTarget* erwartet) {
    return Schreibe(pfad, DateiInhalt(pfad), erwartet);
}

bool Project::Oeffne(const std::filesystem::path& pfad) {
    return OeffneInhalt(platform::readWholeFileWithStamp(pfad));
}

bool Project::OeffneInhalt(const platform::FileContent& inhalt) {
    const std::string bisherigesPasswort = AktuellesPasswort;
    const bool gelesen =
        OeffneDatei(platform::classifyProjectFile(inhalt), inhalt.bytes.value_or(std::string()));
    if (gelesen) {
        gelesenerStempel_ = inhalt.stamp;
    } else {
        // The open project stays as it was, its password included: a wrong password given for
        // the other file must not lock the next save of this one.
        AktuellesPasswort = bisherigesPasswort;
        ZaehleExemplare(); // the counts match the forms the project still holds
    }
    return gelesen;
}

namespace {

bool IstEigenesProgramm(platform::ProjectFileProgram programm) {
    return programm == platform::ProjectFileProgram::Quastor2000 ||
           programm == platform::ProjectFileProgram::Quastor32;
}

} // namespace

// What the bytes are decides before a password is asked for: only a protected file that may be one
// of this program's goes to the password loop.
bool Project::OeffneDatei(const platform::ProjectFileClass& art, const std::string& bytes) {
    dateiArt_ = art;
    lesefehler_ = Lesefehler::Keiner;
    bool gelesen = false;
    if (art.kind == platform::ProjectFileKind::Plain && IstEigenesProgramm(art.program)) {
        gelesen = LeseText(bytes);
    } else if (art.kind == platform::ProjectFileKind::Protected &&
               (IstEigenesProgramm(art.program) || art.program == platform::ProjectFileProgram::Unknown)) {
        gelesen = OeffneGeschuetzt(bytes);
    }
    if (!gelesen && lesefehler_ == Lesefehler::Keiner) {
        lesefehler_ = Lesefehler::Datei;
    }
    return gelesen;
}

// The password asked for is right when the header of either program comes out with it: a file of
// this program is then read, and one of Kalvo2001 (cut off before the lines that tell whose it is)
// is not, so that the message names it.
bool Project::OeffneGeschuetzt(const std::string& bytes) {
    for (int versuch = 1;; ++versuch) {
        if (const auto programm = platform::programWithPassword(bytes, PasswortBytes())) {
            if (!IstEigenesProgramm(*programm)) {
                dateiArt_.program = *programm;
                return false;
            }
            return LeseText(platform::scramble(bytes, PasswortBytes()));
        }
        if (versuch < kMaxPasswortVersuche) {
            FragePasswortErneut(versuch);
        } else {
            PasswortAbbruch = true;
        }
        if (PasswortAbbruch) {
            lesefehler_ = Lesefehler::PasswortAufgegeben;
            return false;
        }
    }
}

// A file cut off before its end line is read as far as its last whole line; one that lacks its
// project block passes only when the cut came before it. Nothing after the end line is read.
bool Project::LeseText(const std::string& windowsText) {
    const int gruppe = GetGruppeByKopfzeile(ErsteZeile(windowsText));
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(windowsText);
    const platform::ProjectFileProgram programm =
        gruppe == 2 ? platform::ProjectFileProgram::Quastor2000 : platform::ProjectFileProgram::Quastor32;
    const bool lesbar = EnthaeltZeile(std::string(lesen.text), std::string(platform::kProjectBlockLine)) ||
                        (!lesen.hasEndLine && platform::beginsLikeProjectFile(lesen.text, programm));
    if (gruppe == 0 || !lesbar) {
        return false;
    }
    TextDatei datei{platform::cp1252ToUtf8(lesen.text)};
    std::string erste;
    datei.NaechsteZeile(erste);
    DeleteAlleFormulare();
    ResetExemplarZaehler();
    Leser->NeueDatei();
    std::string wert;
    Leser->SucheZeile(std::string(platform::kProjectBlockLine), datei);
    Leser->LeseEineString(std::string(platform::kProjectNameKey), wert, kUnbegrenzt, datei, true);
    if (gruppe == 2) {
        Leser->LeseEineString(std::string(platform::kVersionKey), wert, kUnbegrenzt, datei, true);
    }
    Leser->LeseEineInteger(std::string(platform::kProjectGroupKey), ProjektGruppe, datei);
    *Stammdaten = StammDaten(); // a key the file lacks takes nothing over from the project before
    Stammdaten->Lese(*Leser, datei);
    Optionen->Lese(*Leser, datei);
    InitFormulare();
    LeseFormulare(datei);
    unvollstaendig_ = !lesen.whole;
    nachEndzeile_ = lesen.hasEndLine && !lesen.whole;
    Modified = unvollstaendig_; // what was read is not the saved file
    return true;
}

void Project::LeseFormulare(TextDatei& datei) {
    const std::string abschnitt(platform::kSectionLine);
    std::string name;
    int fach = 0;
    if (Leser->SucheZeile(abschnitt, datei)) {
        Leser->LeseEineString("Name=", name, 50, datei, true);
        Leser->LeseEineInteger("Fach=", fach, datei);
        Kopf->LeseVordruck(datei);
    }
    // A block that the cut left without its name is not there.
    while (Leser->SucheZeile(abschnitt, datei) && !datei.AmEnde()) {
        Leser->LeseEineString("Name=", name, 50, datei, true);
        Leser->LeseEineInteger("Fach=", fach, datei);
        const int art = ErzeugbareFormularArt(name);
        if (art == kMaxForm && Leser->ErstesMal(Lesemeldung::NameUnbekannt)) {
            ZeigeHinweis(name, kFormularNichtGefunden);
        }
        STRUCT_TABLE* form = ErzeugeFormular(art);
        if (!form) {
            if (Leser->ErstesMal(Lesemeldung::NichtVerfuegbar)) {
                ZeigeHinweis(KatalogZeile(art).Name, kFormularNichtVerfuegbar);
            }
            continue; // the block is read over
        }
        form->LeseVordruck(datei);
        ++KatalogZeile(art).OffeneExemplare;
    }
}

StammdatenImport Project::ImportStammDaten(const std::filesystem::path& pfad) {
    const platform::FileContent inhalt = platform::readWholeFileWithStamp(pfad);
    dateiArt_ = platform::classifyProjectFile(inhalt);
    lesefehler_ = Lesefehler::Keiner;
    importierteSteuernummer_.reset();
    if (dateiArt_.kind == platform::ProjectFileKind::Protected &&
        dateiArt_.program == platform::ProjectFileProgram::Unknown) {
        // Cut off before the lines that tell whose it is: the password of the open project tells
        // when it is the file's.
        dateiArt_.program = platform::programWithPassword(*inhalt.bytes, PasswortBytes())
                                .value_or(platform::ProjectFileProgram::Unknown);
    }
    if (dateiArt_.kind == platform::ProjectFileKind::Protected &&
        dateiArt_.program != platform::ProjectFileProgram::Kalvo2001) {
        lesefehler_ = Lesefehler::Geschuetzt;
        return StammdatenImport::NichtGelesen;
    }
    if (dateiArt_.kind != platform::ProjectFileKind::Plain || !IstEigenesProgramm(dateiArt_.program)) {
        lesefehler_ = Lesefehler::Datei;
        return StammdatenImport::NichtGelesen;
    }
    const platform::ProjectTextToRead lesen = platform::projectTextToRead(*inhalt.bytes);
    TextDatei datei{platform::cp1252ToUtf8(lesen.text)};
    FileReader leser;
    leser.Still = true;
    StammDaten neu;
    const std::size_t erreicht = neu.Lese(leser, datei);
    if (leser.Fehler > 0 || erreicht == 0) {
        lesefehler_ = Lesefehler::KeineStammdaten;
        return StammdatenImport::NichtGelesen;
    }
    if (lesen.whole) {
        *Stammdaten = neu;
    } else {
        // The members the cut file did not reach keep what the Mantelbogen shows.
        if (Kopf) {
            Kopf->SichereStammdaten();
        }
        for (std::size_t i = 0; i < erreicht; ++i) {
            const Stamm m = kStammDatenSchreibfolge[i];
            Stammdaten->Set(m, neu.Get(m));
        }
    }
    const auto steuernummer =
        std::find(kStammDatenSchreibfolge.begin(), kStammDatenSchreibfolge.end(), Stamm::Steuernummer);
    if (lesen.whole || static_cast<std::size_t>(steuernummer - kStammDatenSchreibfolge.begin()) < erreicht) {
        // The file's first block is its Mantelbogen.
        const std::string kenn = Kopf ? Kopf->GetFeldKenn(kFeldAmtlicheSteuernummer) : std::string();
        importierteSteuernummer_ =
            Steuernummer{Stammdaten->Finanzamt(), FeldtextImNaechstenBlock(leser, datei, kenn),
                         Stammdaten->Steuernummer()};
    }
    Modified = true;
    if (lesen.whole) {
        return StammdatenImport::Uebernommen;
    }
    return lesen.hasEndLine ? StammdatenImport::BisEndzeile : StammdatenImport::Unvollstaendig;
}

std::string Project::LesefehlerMeldung(const std::filesystem::path& pfad) const {
    const std::string datei = "Die Datei \"" + pfad.string() + "\"";
    switch (lesefehler_) {
    case Lesefehler::Keiner:
    case Lesefehler::PasswortAufgegeben:
        return {};
    case Lesefehler::Geschuetzt:
        return datei +
               " ist mit einem Passwort geschützt: Aus ihr können keine Stammdaten übernommen werden.";
    case Lesefehler::KeineStammdaten:
        return "In der Datei \"" + pfad.string() +
               "\" konnten keine Stammdaten gelesen werden. Die Stammdaten bleiben, wie sie waren.";
    case Lesefehler::Datei:
        break;
    }
    if ((dateiArt_.kind == platform::ProjectFileKind::Plain ||
         dateiArt_.kind == platform::ProjectFileKind::Protected) &&
        dateiArt_.program == platform::ProjectFileProgram::Kalvo2001) {
        return datei + " ist eine Datei von Kalventorianum 2001 und kann von Kalventorianum 2000 nicht "
                       "gelesen werden.";
    }
    return platform::unreadableProjectFileMessage(pfad, dateiArt_.kind);
}

// The form blocks.

namespace {

// The first record 1..min(grenze, count - 1) of each id, as `FindFeldNummerByKenn` finds it: a
// block names every record once, so the records are indexed once instead of searched per line.
template <typename Record>
std::unordered_map<std::string, int> ErsteNummern(const std::vector<Record>& records, int anzahl,
                                                  int grenze) {
    std::unordered_map<std::string, int> nummern;
    const int letzter = std::min(grenze, anzahl - 1);
    for (int i = 1; i <= letzter; ++i) {
        const std::string& kenn = records[static_cast<std::size_t>(i)].Kenn;
        if (!kenn.empty()) {
            nummern.emplace(kenn, i);
        }
    }
    return nummern;
}

int Nummer(const std::unordered_map<std::string, int>& nummern, const std::string& kenn) {
    const auto it = nummern.find(kenn);
    return it != nummern.end() ? it->second : 0;
}

} // namespace

void STRUCT_TABLE::SchreibeVordruck(std::string& ausgabe) const {
    ausgabe += std::string(platform::kSectionLine) + "\nName=" + Name + "\nFach=" + std::to_string(Exemplar) +
               "\nNumFeld=" + std::to_string(AnzahlFelder) + "\n";
    for (int n = 1; n < AnzahlFelder; ++n) {
        const STRUCT_FELD& f = Felder[static_cast<std::size_t>(n)];
        if (!f.Text.empty() && !f.Kenn.empty()) {
            ausgabe += f.Kenn;
            ausgabe += ' ';
            platform::appendOnItsLine(ausgabe, f.Text, '_');
            ausgabe += '\n';
        }
    }
    ausgabe += "-1 Ende Feld\nNumBox=" + std::to_string(AnzahlBoxen) + "\n";
    for (int n = 1; n < AnzahlBoxen; ++n) {
        const STRUCT_BOX& b = Boxen[static_cast<std::size_t>(n)];
        if (b.Zustand != 0 && !b.Kenn.empty()) {
            ausgabe += b.Kenn;
            ausgabe += ' ';
            ausgabe += std::to_string(b.Zustand);
            ausgabe += '\n';
        }
    }
    ausgabe += "-1 Ende Box\n" + std::string(platform::kSectionEndLine) + "\n";
}

bool STRUCT_TABLE::LeseVordruck(TextDatei& datei) {
    FileReader eigener;
    FileReader& leser = AktuellerFileReader ? *AktuellerFileReader : eigener;
    std::string zeile, kenn, rest;
    int nf = 0;
    if (!leser.LeseEineInteger("NumFeld=", nf, datei)) {
        return false;
    }
    const auto feldNummern = ErsteNummern(Felder, AnzahlFelder, nf);
    while (datei.NaechsteZeile(zeile)) {
        TeileZeile(zeile, kenn, rest);
        const int index = Nummer(feldNummern, kenn);
        if (index == 0) {
            break;
        }
        if (index < nf) {
            SetFeldTextLang(index, rest); // kept whole: result fields have capacity 0
        }
    }
    int nb = 0;
    if (!leser.LeseEineInteger("NumBox=", nb, datei)) {
        return false;
    }
    const auto boxNummern = ErsteNummern(Boxen, AnzahlBoxen, nb);
    while (datei.NaechsteZeile(zeile)) {
        TeileZeile(zeile, kenn, rest);
        const int index = Nummer(boxNummern, kenn);
        if (index == 0) {
            break;
        }
        if (index < nb) {
            SetBoxWert(index, LeseGanzzahl(rest) != 0 ? 1 : 0);
        }
    }
    if (nf == AnzahlFelder && nb == AnzahlBoxen) {
        return true;
    }
    if (leser.ErstesMal(Lesemeldung::FeldAnzahl)) {
        InternerFehler(Format("Fehler beim Lesen der Projektdatei!\nDie Anzahl der Felder stimmt nicht!\n"
                              "Eingabe-Felder\tSoll: %d,\tIst: %d\nEingabe-Boxen \tSoll: %d,\tIst: %d",
                              AnzahlFelder, nf, AnzahlBoxen, nb));
    }
    return false;
}

} // namespace quastor
