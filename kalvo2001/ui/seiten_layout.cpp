/*
 * Computes where the components and labels of a form page stand when the page description gives no
 * more than names, formats and lengths. Zeilen groups the components into labelled rows by the
 * digits in their names; Platzieren then sets the rows from top to bottom and wraps those that are
 * too wide. LayoutBerechnen runs the placement once at the normal row distance and, if the page
 * overflows, again with the rows closer together. Lesereihenfolge works the other way round and
 * derives a reading order from finished rectangles.
 */
#include "kalvo2001/ui/seiten_layout.h"

#include "kalvo2001/checks/gedruckte_zeilen.h"
#include "kalvo2001/data/define.h"
#include "platform/core/encoding.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <utility>

namespace kalvo {

namespace {

constexpr int kRand = 24;
constexpr int kTitelHoehe = 40;
constexpr int kZeilenSpalte = 64;
constexpr int kGruppenSpalte = 52;
constexpr int kBeschriftungHoehe = 11;
constexpr int kLuecke = 8;
constexpr int kTrennerBreite = 10;
constexpr int kZeilenAbstand = 36;
// A row needs its caption, its field and one unit of space; with a smaller distance the caption of
// a row would run into the fields above it.
constexpr int kKleinsterZeilenAbstand = kBeschriftungHoehe + kFeldHoehe + 1;
constexpr int kFeldAnfang = kRand + kZeilenSpalte;
constexpr int kRechterRand = kSeitenBreite - kRand;

// A row of components written at the left with a line label and a group label.
struct Unterzeile {
    std::string zeilenText;
    std::string gruppenText;
    // Indices into the components of the page description, in the order in which they are placed
    // from left to right.
    std::vector<std::size_t> komponenten;
    bool gedruckteZeile = false; // the line label is the printed line of all its fields
};

bool IstSprungfeld(const std::string& name) {
    // The length test comes first so that the four characters from position 4 exist. The last
    // character of such a name is the child row and the one before it the kind of supplement, so a
    // name ending in "31" is supplement 3 of child 1.
    return name.size() >= 8 && name.compare(4, 4, "jump") == 0;
}

// Whether `zweiter` is the second part ("12") of the pair whose first part ("11") is `erster`.
bool IstZweiterTeilVon(const KomponentenBeschreibung& zweiter, const KomponentenBeschreibung& erster) {
    // The first eight digits must agree: 1010400511 and 1010400512 are a pair, 1010400511 and
    // 1010400612 are not.
    const std::string a = ZehnStellen(erster.name);
    const std::string b = ZehnStellen(zweiter.name);
    return !a.empty() && a.substr(8) == "11" && b.size() == a.size() && b.substr(8) == "12" &&
           a.compare(0, 8, b, 0, 8) == 0;
}

int Begrenzt(int wert, int kleinster, int groesster) {
    return std::max(kleinster, std::min(wert, groesster));
}

// Counts just the part of an entry before "#", in characters and not bytes. The starting value of
// 12 gives 12 * 7 + 20 = 104, which is raised to 120; from 40 characters on the width stays at
// 300.
int ListenBreite(const KomponentenBeschreibung& k) {
    std::size_t zeichen = 12;
    for (const std::string& eintrag : k.items) {
        zeichen = std::max(zeichen, platform::utf8Length(eintrag.substr(0, eintrag.find('#'))));
    }
    return Begrenzt(static_cast<int>(zeichen) * 7 + 20, 120, 300);
}

int Breite(const KomponentenBeschreibung& k) {
    // The checkbox test precedes the switch, so a checkbox is square whatever its edit format
    // says.
    if (k.istCheckbox) {
        return kFeldHoehe;
    }
    switch (k.editFormat) {
    case kEditDatumTTMM:
        return 46;
    case kEditDatumTTMMJJJJ:
        return 80;
    case kEditSigned:
    case kEditUnsigned:
        // A length of 0 means that none is given and counts as 12 here, which makes 12 * 8 + 12 =
        // 108. A length of 2 gives 28, the lower limit, and a length of 20 is cut from 172 to 120.
        return Begrenzt((k.maxLength > 0 ? k.maxLength : 12) * 8 + 12, 28, 120);
    case kEditMemo:
        return 240;
    case kEditListe:
        return ListenBreite(k);
    default:
        if (k.name.rfind("_x", 0) == 0 && k.maxLength == 0) {
            return 200;
        }
        return Begrenzt((k.maxLength > 0 ? k.maxLength : 30) * 7 + 12, 40, 320);
    }
}

// Caption of a header field "_x<ident>_<person>_<code>": name, tax number, number or tax office.
std::string KopfText(const std::string& name) {
    if (name.find("back") != std::string::npos) {
        return "zurück zur Anlage Kinder";
    }
    std::vector<std::string> teile;
    std::string teil;
    // The added underscore closes the last part, which would otherwise be lost. "_x12_F_N" splits
    // into 12, F and N and becomes "Name Ehefrau"; "_x12_N" has fewer than three parts, hence no
    // person, and becomes "Name". A code not known below is its own caption.
    for (char c : name.substr(2) + "_") {
        if (c == '_') {
            if (!teil.empty()) {
                teile.push_back(teil);
            }
            teil.clear();
        } else {
            teil.push_back(c);
        }
    }
    const std::string code = teile.empty() ? "" : teile.back();
    const std::string person = teile.size() >= 3 ? teile[teile.size() - 2] : "";
    if (code == "N") {
        return person == "F" ? "Name Ehefrau" : person == "M" ? "Name Stpfl./Ehemann" : "Name";
    }
    if (code == "S") {
        return "Steuernummer";
    }
    if (code == "NR") {
        return "lfd. Nr.";
    }
    if (code == "FA") {
        return "Finanzamt";
    }
    return code;
}

// The caption of a field: its field number; in a row labelled with the line code, the printed
// line of a field whose line the checks name ("Z. 40").
std::string FeldText(const KomponentenBeschreibung& k, const std::string& zehn, int formular,
                     bool gedruckteZeile) {
    if (k.name.rfind("_x", 0) == 0) {
        return "%";
    }
    if (!gedruckteZeile) {
        const std::string gedruckt = GedruckteZeile(formular, zehn);
        if (!gedruckt.empty()) {
            // Keeps what follows the first blank. Without a blank, npos + 1 wraps to 0 and the
            // whole text stays.
            return "Z. " + gedruckt.substr(gedruckt.find(' ') + 1);
        }
    }
    // Digits 7 and 8 are the field, 9 and 10 its part. 1010400501 gives "05" and 1010400502 gives
    // "05.02"; parts 01 and 11 are the first of their kind and go without a suffix.
    const std::string feld = zehn.substr(6, 2);
    const std::string teil = zehn.substr(8, 2);
    return teil == "01" || teil == "11" ? feld : feld + "." + teil;
}

std::string GruppenWort(int formular) {
    if (formular == kAnlageKinder) {
        return "Kind ";
    }
    if (formular == kAnlageVL || formular == kAnlageVLEhefrau) {
        return "Vertrag ";
    }
    return "Person ";
}

int GruppenNummer(int formular, int ziffer) {
    // On this form the digits from 5 on count from 1 again: 5 becomes 1 and 6 becomes 2.
    return formular == kAnlageVLEhefrau && ziffer > 4 ? ziffer - 4 : ziffer;
}

// The label of the row of one line code: the printed line when the checks name the same one for
// every field of the row; otherwise the line code, which is not a printed line and is not called
// one.
std::string ZeilenText(const SeitenformularBeschreibung& seite,
                       const std::map<int, std::vector<std::size_t>>& personen, bool& gedruckt) {
    std::string text;
    std::string code;
    gedruckt = true;
    for (const auto& [ziffer, komponenten] : personen) {
        for (std::size_t i : komponenten) {
            const std::string zehn = ZehnStellen(seite.komponenten[i].name);
            const std::string zeile = GedruckteZeile(seite.formular, zehn);
            code = zehn.substr(3, 3);
            // Once a field has no printed line, or a different one from the field before it, the
            // flag stays false for the rest of the row, so comparing with the previous field is
            // enough.
            gedruckt = gedruckt && !zeile.empty() && (text.empty() || zeile == text);
            text = zeile;
        }
    }
    return gedruckt ? text : "Code " + code;
}

// Returns the header row first, then the rows by ascending line code and person digit, and the
// jump fields of the children last. The order comes from the map keys, not from the order of the
// components on the page.
std::vector<Unterzeile> Zeilen(const SeitenformularBeschreibung& seite) {
    std::vector<Unterzeile> zeilen;
    Unterzeile kopf;
    std::map<int, std::map<int, std::vector<std::size_t>>> nachZeile; // line -> digit -> components
    std::map<int, std::vector<std::size_t>> spruenge;                 // child row -> jump fields
    for (std::size_t i = 0; i < seite.komponenten.size(); ++i) {
        const std::string& name = seite.komponenten[i].name;
        const std::string zehn = ZehnStellen(name);
        // Jump fields are sorted out before the digits are looked at, so they reach their own rows
        // whatever ZehnStellen gives for their names.
        if (IstSprungfeld(name)) {
            spruenge[name.back() - '0'].push_back(i);
        } else if (zehn.empty()) {
            kopf.komponenten.push_back(i);
        } else {
            nachZeile[std::stoi(zehn.substr(3, 3))][zehn[0] - '0'].push_back(i);
        }
    }
    if (!kopf.komponenten.empty()) {
        zeilen.push_back(kopf);
    }
    for (auto& [zeile, personen] : nachZeile) {
        bool gedruckt = false;
        const std::string zeilenText = ZeilenText(seite, personen, gedruckt);
        bool erste = true;
        for (auto& [ziffer, komponenten] : personen) {
            // Sorting by field and part puts part 11 directly before part 12 of the same field.
            // Platzieren relies on this, since it looks for the second part of a pair only at the
            // next component.
            std::stable_sort(komponenten.begin(), komponenten.end(), [&](std::size_t a, std::size_t b) {
                const std::string za = ZehnStellen(seite.komponenten[a].name).substr(6);
                const std::string zb = ZehnStellen(seite.komponenten[b].name).substr(6);
                return za < zb;
            });
            Unterzeile u;
            // When several persons share a line code, the line label stands on the first of their
            // rows alone, while the group label tells the rows apart. With a single person there
            // is no group label.
            u.zeilenText = erste ? zeilenText : "";
            u.gedruckteZeile = gedruckt;
            if (personen.size() > 1) {
                u.gruppenText =
                    GruppenWort(seite.formular) + std::to_string(GruppenNummer(seite.formular, ziffer));
            }
            u.komponenten = komponenten;
            zeilen.push_back(std::move(u));
            erste = false;
        }
    }
    for (auto& [kind, komponenten] : spruenge) {
        std::sort(komponenten.begin(), komponenten.end(), [&](std::size_t a, std::size_t b) {
            return seite.komponenten[a].name < seite.komponenten[b].name;
        });
        Unterzeile u;
        u.zeilenText = kind == spruenge.begin()->first ? "Zusätze" : "";
        u.gruppenText = "Kind " + std::to_string(kind);
        u.komponenten = komponenten;
        zeilen.push_back(std::move(u));
    }
    return zeilen;
}

// Places the rows with the given row distance; returns the number of rows used.
int Platzieren(const SeitenformularBeschreibung& seite, const std::vector<Unterzeile>& zeilen, int abstand,
               SeitenLayout& layout) {
    int reihen = 0;
    // Everything from an earlier run is discarded here, because LayoutBerechnen may place the same
    // layout twice.
    layout.komponenten.assign(seite.komponenten.size(), Rechteck{});
    layout.texte.clear();
    layout.texte.push_back(
        {SeitenTitel(seite), {kRand, kRand, kSeitenBreite - 2 * kRand, 24}, TextArt::Titel});
    int y = kRand + kTitelHoehe;
    // One row with a group label is enough to move the fields of all rows to the right, so that
    // they start in the same column.
    const bool mitGruppen =
        std::any_of(zeilen.begin(), zeilen.end(), [](const Unterzeile& u) { return !u.gruppenText.empty(); });
    for (const Unterzeile& u : zeilen) {
        const int anfang = kFeldAnfang + (mitGruppen ? kGruppenSpalte : 0);
        const int feldY = y + kBeschriftungHoehe;
        if (!u.zeilenText.empty()) {
            layout.texte.push_back(
                {u.zeilenText, {kRand, feldY, kZeilenSpalte - 4, kFeldHoehe}, TextArt::Zeile});
        }
        if (!u.gruppenText.empty()) {
            layout.texte.push_back(
                {u.gruppenText, {kFeldAnfang, feldY, kGruppenSpalte - 4, kFeldHoehe}, TextArt::Gruppe});
        }
        int x = anfang;
        for (std::size_t n = 0; n < u.komponenten.size(); ++n) {
            const std::size_t i = u.komponenten[n];
            const KomponentenBeschreibung& k = seite.komponenten[i];
            const std::string zehn = ZehnStellen(k.name);
            const bool zweiterTeil = !zehn.empty() && zehn.substr(8) == "12";
            // A component wider than the space between the row start and the right margin is cut
            // to that space.
            const int breite = std::min(Breite(k), kRechterRand - anfang);
            int noetig = breite + (zweiterTeil ? kTrennerBreite : 0);
            // The first part of a pair goes onto the next row together with its second part.
            if (n + 1 < u.komponenten.size() &&
                IstZweiterTeilVon(seite.komponenten[u.komponenten[n + 1]], k)) {
                const int zweiteBreite =
                    std::min(Breite(seite.komponenten[u.komponenten[n + 1]]), kRechterRand - anfang);
                // For two parts of width 46 this asks for 46 + 8 + 46 + 10 = 110. The second part
                // later asks for 46 + 10 = 56 at a place 54 further right, which is the same end,
                // so it stays in the row if the first part fitted.
                noetig += kLuecke + zweiteBreite + kTrennerBreite;
            }
            // The first component of a row does not wrap even if the pair is too wide, since a new
            // row would offer no more space and leave an empty one behind.
            if (x > anfang && x + noetig > kRechterRand) {
                y += abstand;
                ++reihen;
                x = anfang;
            }
            const int zeilenY = y + kBeschriftungHoehe;
            if (zweiterTeil) {
                // Two date parts are joined by a dash, and an unsigned second part of length 2 is
                // taken as the decimals after a comma. Other pairs get no sign but the same gap.
                const bool datum = k.editFormat == kEditDatumTTMM || k.editFormat == kEditDatumTTMMJJJJ;
                const bool bruchteil = k.editFormat == kEditUnsigned && k.maxLength == 2;
                const std::string trenner = datum ? "–" : bruchteil ? "," : "";
                if (!trenner.empty()) {
                    layout.texte.push_back({trenner,
                                            {x - kLuecke, zeilenY, kTrennerBreite + kLuecke, kFeldHoehe},
                                            TextArt::Trenner});
                }
                // Together with the gap already added after the first part, the two fields stand 8
                // + 6 = 14 apart.
                x += kTrennerBreite - kLuecke / 2;
            }
            const int hoehe = k.istCheckbox ? kFeldHoehe - 2 : kFeldHoehe;
            // A checkbox is 2 lower than a field and so moves down by 1, which keeps it centred in
            // the row.
            layout.komponenten[i] = {x, zeilenY + (kFeldHoehe - hoehe) / 2, breite, hoehe};
            std::string text;
            if (IstSprungfeld(k.name)) {
                text = KinderZusatzWort(k.name[k.name.size() - 2] - '0');
            } else if (zehn.empty()) {
                // The second part of a pair falls through all branches and gets no caption; that
                // of the first part stands for both.
                text = KopfText(k.name);
            } else if (!zweiterTeil) {
                text = FeldText(k, zehn, seite.formular, u.gedruckteZeile);
            }
            if (!text.empty()) {
                layout.texte.push_back(
                    {text, {x, y, std::max(breite, 24), kBeschriftungHoehe}, TextArt::Feld});
            }
            x += breite + kLuecke;
        }
        y += abstand;
        ++reihen;
    }
    return reihen;
}

} // namespace

std::string SeitenTitel(const SeitenformularBeschreibung& seite) {
    const std::string name = Define().GetName(seite.formular);
    // Pages count from 0, and from page 2 on the children's form has six supplement pages per
    // child row. Page 2 is row 1 with supplement 2, page 7 row 1 with supplement 7, and page 8 row
    // 2 with supplement 2.
    if (seite.formular == kAnlageKinder && seite.seite >= 2) {
        const int y = (seite.seite - 2) / 6 + 1;
        const int x = (seite.seite - 2) % 6 + 2;
        return name + " - Kind in Zeile " + std::to_string(y) + ": " + KinderZusatzWort(x);
    }
    return name + " - Seite " + std::to_string(seite.seite + 1);
}

// Returns indices into `plaetze`, not rectangles. The first sort is needed so that the topmost
// component left always stands at the front when a row is started.
std::vector<std::size_t> Lesereihenfolge(const std::vector<Rechteck>& plaetze) {
    std::vector<std::size_t> folge(plaetze.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(plaetze[a].y, plaetze[a].x) < std::pair(plaetze[b].y, plaetze[b].x);
    });
    // Rows are taken from the top: the topmost component left starts a row, and every component
    // left whose middle lies above its lower edge joins it.
    auto reiheAnfang = folge.begin();
    while (reiheAnfang != folge.end()) {
        const Rechteck& erster = plaetze[*reiheAnfang];
        // A component of height 0 counts as 1 high, so that others at the same position can still
        // join its row. With a top of 100 and a height of 20 the edge is 120: a checkbox at 101
        // with height 18 has its middle at 110 and joins, a field at 136 does not.
        const int unten = erster.y + std::max(erster.hoehe, 1);
        // The partition is stable, so the components that are left keep their order from top to
        // bottom for the next row.
        const auto reiheEnde = std::stable_partition(std::next(reiheAnfang), folge.end(), [&](std::size_t i) {
            return plaetze[i].y + plaetze[i].hoehe / 2 < unten;
        });
        std::stable_sort(reiheAnfang, reiheEnde,
                         [&](std::size_t a, std::size_t b) { return plaetze[a].x < plaetze[b].x; });
        reiheAnfang = reiheEnde;
    }
    return folge;
}

SeitenLayout LayoutBerechnen(const SeitenformularBeschreibung& seite) {
    const std::vector<Unterzeile> zeilen = Zeilen(seite);
    SeitenLayout layout;
    constexpr int kPlatz = kSeitenHoehe - 2 * kRand - kTitelHoehe;
    // Wrapping depends on widths alone, so this row count also holds for a smaller distance and
    // the second run's result is not needed.
    const int reihen = Platzieren(seite, zeilen, kZeilenAbstand, layout);
    int abstand = kZeilenAbstand;
    if (reihen * kZeilenAbstand > kPlatz) {
        // Too many rows for the paper height: the rows move closer together.
        abstand = std::max(kKleinsterZeilenAbstand, kPlatz / reihen);
        Platzieren(seite, zeilen, abstand, layout);
    }
    // If the rows do not fit even at the smallest distance, the page grows beyond the paper height
    // instead of letting them overlap.
    layout.hoehe = std::max(kSeitenHoehe, 2 * kRand + kTitelHoehe + reihen * abstand);
    return layout;
}

} // namespace kalvo
