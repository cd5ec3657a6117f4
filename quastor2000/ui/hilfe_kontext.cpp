/*
 * Finds the help topic of a form field from the kind of the form and the id of the field. The
 * section table assigns id keys to topics; on first use Tabelle matches those keys against the
 * field tables of the forms and keeps one list of id and topic rows per form. HilfeKontext
 * searches the rows of a kind and falls back to the overview topic of the form, and HilfeAnker
 * turns a topic into an anchor name. Sections and rows stay constant once built, and kinds that
 * share a form share its rows.
 */
#include "quastor2000/ui/hilfe_kontext.h"

#include "quastor2000/forms/v_zuv_1a.h"
#include "quastor2000/forms/v_zuv_aus.h"
#include "quastor2000/forms/v_zuv_kap.h"
#include "quastor2000/forms/v_zuv_ki.h"
#include "quastor2000/forms/v_zuv_n.h"
#include "quastor2000/forms/v_zuv_v.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quastor {

namespace {

// Size of the array that is indexed by kind. The kinds listed in kHilfeFormulare must stay below
// it, because Tabelle writes to that index without a check: an entry for a kind 13 would need a 14
// here.
constexpr int kArtenMitHilfe = 13; // kinds 0 to 12

// The sections of the instructions. Fields of a form that no section names lead to its overview.
const std::vector<HilfeFormular> kHilfeFormulare = {
    {{0},
     "ESt 1 A",
     256,
     "Einkommensteuererklärung",
     kMantelFeldTabelle,
     {
         {257, "Steuernummer und Finanzamt", {"00004", "00005", "00006"}},
         {258,
          "Allgemeine Angaben zur steuerpflichtigen Person und zur Ehefrau",
          {"00008", "002", "003", "004", "005", "006", "008", "009", "010", "011"}},
         {259, "Familienstand", {"007"}},
         {261, "Bankverbindung", {"014", "015", "016"}},
         {262, "Einkünfte und Anlagen", {"036"}},
         {274, "Steuerfreier Arbeitslohn aus geringfügiger Beschäftigung", {"044"}},
         {275, "Getrennte Veranlagung: Aufteilung der Aufwendungen", {"045"}},
         {277, "Einkommensersatzleistungen", {"048"}},
         {278, "Zeitweise unbeschränkte Steuerpflicht", {"050"}},
         {279, "Ausländische Einkünfte außerhalb der unbeschränkten Steuerpflicht", {"051"}},
         {280, "Im Ausland ansässige Personen", {"053"}},
         {288,
          "Vorsorgeaufwendungen: Arbeitnehmeranteil am Gesamtsozialversicherungsbeitrag",
          {"064", "065"}},
         {290, "Vorsorgeaufwendungen: Freiwillige Renten- und Höherversicherung", {"067"}},
         {292,
          "Vorsorgeaufwendungen: Kranken-, Pflege-, Unfall-, Lebens- und Haftpflichtversicherung",
          {"068", "069", "070", "071"}},
         {294, "Sonderausgaben: Renten und dauernde Lasten", {"073", "074"}},
         {296, "Sonderausgaben: Unterhaltsleistungen an den geschiedenen Ehegatten", {"075"}},
         {304, "Sonderausgaben: Kirchensteuer", {"076"}},
         {306, "Sonderausgaben: Beschäftigte in der Hauswirtschaft", {"079"}},
         {308, "Sonderausgaben: Steuerberatungskosten", {"080"}},
         {310, "Sonderausgaben: Berufsausbildung und Weiterbildung", {"081", "082"}},
         {312, "Sonderausgaben: Schulgeld", {"083"}},
         {320, "Sonderausgaben: Spenden an Stiftungen", {"084", "085"}},
         {322, "Sonderausgaben: Spenden und Mitgliedsbeiträge", {"086", "087", "088"}},
         {324, "Verlustabzug", {"093"}},
         {328, "Außergewöhnliche Belastungen: Behinderte und Hinterbliebene", {"097", "098"}},
         {336, "Außergewöhnliche Belastungen: Beschäftigung einer Hilfe im Haushalt", {"100", "101"}},
         {338, "Außergewöhnliche Belastungen: Heimunterbringung", {"102", "103", "104"}},
         {340, "Außergewöhnliche Belastungen: Pflege-Pauschbetrag", {"106"}},
         {342,
          "Außergewöhnliche Belastungen: Unterhalt für bedürftige Personen",
          {"107", "108", "109", "110", "111", "112", "113", "114"}},
         {344, "Andere außergewöhnliche Belastungen", {"116", "117", "118"}},
     }},
    {{1, 2},
     "Anlage AUS",
     1536,
     "Ausländische Einkünfte und Steuern",
     kAusFeldTabelle,
     {
         {1538, "Kapitalvermögen: Staaten und Einkunftsquellen", {"003", "006"}},
         {1539, "Kapitalvermögen: Einnahmen", {"007"}},
         {1540, "Kapitalvermögen: Werbungskosten", {"008", "012"}},
     }},
    {{3}, "Anlage FW", 1792, "Förderung des Wohneigentums", {}, {}},
    {{4}, "Anlage GSE", 18193, "Einkünfte aus Gewerbebetrieb und selbständiger Arbeit", {}, {}},
    {{5},
     "Anlage KAP",
     6144,
     "Einkünfte aus Kapitalvermögen, Anrechnung von Steuern",
     kKapFeldTabelle,
     {
         {6149,
          "Inländische Kapitalerträge",
          {"004", "005", "006", "007", "008", "009", "010", "011", "012", "01302", "01303", "01304", "01305",
           "015"}},
         {6160, "Vom Finanzamt erhaltene Zinsen für Steuererstattungen", {"016"}},
         {6176, "Summe der inländischen Kapitalerträge", {"017"}},
         {6181, "Beteiligungen an Gesellschaften und Gemeinschaften nach § 2 b EStG", {"018"}},
         {6192, "Ausländische Kapitalerträge", {"02102", "02103", "02104", "02105"}},
         {6197, "Anzurechnende Steuern aus anderen Einkunftsarten", {"022"}},
         {6208, "Summe der Einnahmen", {"02301"}},
         {6213, "Summe der anzurechnenden Steuern", {"02302", "02303"}},
         {6224, "Enthaltener Zinsabschlag", {"02304"}},
         {6229, "Solidaritätszuschläge", {"024"}},
         {6240, "Vergütete Körperschaftsteuer", {"025"}},
         {6245, "Werbungskosten zu den inländischen Kapitalerträgen", {"028"}},
         {6256, "Werbungskosten zu den ausländischen Kapitalerträgen", {"029"}},
         {6261, "Werbungskosten zu den Beteiligungen nach § 2 b EStG", {"061"}},
     }},
    {{6},
     "Anlage Kinder",
     768,
     "Angaben zu Kindern",
     kKiFeldTabelle,
     {
         {773, "Kinder: Name, Anschrift, Geburt, Kindergeld und Kindschaftsverhältnis", {"001", "007"}},
         {784, "Unterhaltsleistungen und Pflegegelder für Pflegekinder", {"013"}},
         {800, "Kindschaftsverhältnis zu weiteren Personen", {"019"}},
         {805, "Kinder ab 18 Jahren", {"026"}},
         {821, "Einkünfte und Bezüge der Kinder ab 18 Jahren", {"031", "032"}},
         {832, "Übertragung der Freibeträge und Haushaltsfreibetrag", {"039", "044"}},
         {837, "Ausbildungsfreibetrag", {"048"}},
     }},
    {{7, 8},
     "Anlage N",
     1024,
     "Einkünfte aus nichtselbständiger Arbeit",
     kNFeldTabelle,
     {
         {1029, "Angaben zum Arbeitslohn", {"000", "002", "003", "004", "005", "006"}},
         {1031, "Nachträgliche Steuerbefreiung für geringfügige Beschäftigung", {"007"}},
         {1040, "Versorgungsbezüge", {"008"}},
         {1043,
          "Außerordentliche Einkünfte und ihre Steuerabzugsbeträge",
          {"009", "010", "011", "012", "013"}},
         {1045, "Arbeitslohn ohne Steuerabzug", {"014"}},
         {1047, "Steuerfreier Arbeitslohn nach Abkommen und Erlass", {"015", "016"}},
         {1056, "Grenzgänger", {"017", "018"}},
         {1059, "Steuerfreie Aufwandsentschädigungen", {"019"}},
         {1061, "Lohnersatzleistungen", {"020", "021"}},
         {1063, "Zeiten und Gründe der Nichtbeschäftigung", {"022"}},
         {1072, "Angaben zur Arbeitnehmer-Sparzulage", {"023"}},
         {1075, "Ergänzende Angaben zu den Vorsorgeaufwendungen", {"027"}},
         {1077,
          "Werbungskosten: Fahrten zwischen Wohnung und Arbeitsstätte",
          {"033", "034", "035", "036", "037", "038", "039"}},
         {1079, "Werbungskosten: Beiträge zu Berufsverbänden", {"040"}},
         {1088, "Werbungskosten: Arbeitsmittel", {"041", "042", "043", "04401", "04402"}},
         {1091, "Weitere Werbungskosten", {"045", "046", "047", "04801", "04802"}},
         {1093,
          "Werbungskosten: Mehraufwendungen für Verpflegung",
          {"05101", "05102", "05103", "05104", "05105"}},
         {1095,
          "Werbungskosten: Doppelte Haushaltsführung",
          {"053", "054", "055", "056", "057", "058", "060", "061", "06201", "06202"}},
     }},
    {{9, 10}, "Anlage SO", 8960, "Sonstige Einkünfte", {}, {}},
    {{11},
     "Anlage V",
     2304,
     "Einkünfte aus Vermietung und Verpachtung",
     kVFeldTabelle,
     {
         {2306, "Mieteinnahmen für Wohnungen", {"002", "003", "004", "00602", "00603", "00604"}},
         {2307, "Lage, Anschaffung und Fertigstellung des Grundstücks", {"001"}},
         {2308, "Umlagen, Mieten für frühere Jahre und andere Einnahmen", {"005", "00601", "007"}},
         {2309, "Zuschüsse, Summe der Einnahmen und Überschuss", {"013", "014", "015", "016"}},
         {2310, "Zurechnung des Überschusses", {"018", "019"}},
         {2311, "Anteile an Einkünften", {"021", "022", "023", "024", "025", "028"}},
         {2312, "Andere Einkünfte aus Vermietung und Verpachtung", {"026", "027"}},
         {2313, "Werbungskosten: Schuldzinsen und Absetzung für Abnutzung", {"034", "035"}},
         {2320,
          "Werbungskosten: Erhöhte Absetzungen und Sonderabschreibungen",
          {"036", "037", "038", "039", "040", "041"}},
         {2321,
          "Werbungskosten: Geldbeschaffungskosten, Renten und Erhaltungsaufwendungen",
          {"044", "045", "047", "048", "049"}},
         {2322,
          "Werbungskosten: Laufende Kosten des Grundstücks",
          {"051", "052", "053", "054", "055", "056"}},
         {2323, "Zusätzliche Angaben: Zuschüsse aus öffentlichen Mitteln", {"060"}},
     }},
    {{12}, "Anlage VA", 324, "Verlustabzug", {}, {}},
};

// Guards the cut at position 3 in ThemaDerKennung: an id that is empty, shorter, longer or holds a
// letter is turned away before its digits are compared with keys.
bool IstZehnstellig(const std::string& kenn) {
    // The lambda takes unsigned char because std::isdigit is undefined for negative values, which
    // a plain char above 0x7F can have.
    return kenn.size() == 10 &&
           std::all_of(kenn.begin(), kenn.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The topic of a section that names the id; 0 when none does.
int ThemaDerKennung(const HilfeFormular& formular, const std::string& kenn) {
    if (!IstZehnstellig(kenn)) {
        return 0;
    }
    // The first three digits are skipped, so ids that differ only there get the same topic. On
    // Anlage N the id 1000440100 leaves 0440100, which begins with the key 04401 and leads to
    // topic 1088.
    const std::string_view rest = std::string_view(kenn).substr(3);
    // The first matching key in table order wins. Keys of one form should therefore not be
    // prefixes of each other across sections, or the later section would never be reached for
    // those ids.
    for (const HilfeThema& t : formular.themen) {
        for (std::string_view s : t.schluessel) {
            // A prefix test: substr stops at the end of the rest, so a key of more than seven
            // digits simply fails to match. Keys of five digits split a line by column: on Anlage
            // V 0060100 matches 00601 and gives 2308, while 0060200 matches 00602 and gives 2306.
            if (rest.substr(0, s.size()) == s) {
                return t.thema;
            }
        }
    }
    return 0;
}

// Walks the field table rather than the keys, so the rows keep the order of the form's fields and
// a key that fits no field leaves no trace. A form with an empty field table yields an empty list.
std::vector<HilfeZeile> ZeilenDesFormulars(const HilfeFormular& formular) {
    std::vector<HilfeZeile> zeilen;
    for (const FeldDefinition& feld : formular.felder) {
        // A field definition may have a null id; it becomes an empty string here, which
        // ThemaDerKennung answers with 0, so the field gets no row.
        const std::string kenn = feld.kenn ? feld.kenn : "";
        // Fields without a section are left out instead of being stored with the overview topic.
        // HilfeKontext supplies that topic when it finds no row.
        if (const int thema = ThemaDerKennung(formular, kenn); thema != 0) {
            zeilen.push_back({kenn, thema});
        }
    }
    return zeilen;
}

// What one kind needs for a lookup: the overview topic as fallback and a pointer to the rows of
// its form. The pointer does not own the rows; they live in the static vector inside Tabelle.
struct HilfeArt {
    int standard = 0;
    // Null marks a kind that no entry of kHilfeFormulare lists; HilfeZeilen tests for it before it
    // dereferences.
    const std::vector<HilfeZeile>* zeilen = nullptr;
};

// The table by kind, built once from the sections and the forms' field tables.
const std::array<HilfeArt, kArtenMitHilfe>& Tabelle() {
    // This vector has to be complete before the array below takes addresses of its elements, since
    // a later push_back could move them. Its index runs parallel to kHilfeFormulare: element i
    // holds the rows of form i.
    static const std::vector<std::vector<HilfeZeile>> zeilen = [] {
        std::vector<std::vector<HilfeZeile>> alle;
        for (const HilfeFormular& f : kHilfeFormulare) {
            alle.push_back(ZeilenDesFormulars(f));
        }
        return alle;
    }();
    // The array starts with topic 0 and null rows for each kind, then the forms fill in their own
    // kinds. Static initialisation runs once, so later calls just return the finished array.
    static const std::array<HilfeArt, kArtenMitHilfe> tabelle = [] {
        std::array<HilfeArt, kArtenMitHilfe> t{};
        for (std::size_t i = 0; i < kHilfeFormulare.size(); ++i) {
            for (int art : kHilfeFormulare[i].arten) {
                // Kinds 7 and 8 both come from the entry of Anlage N, so both get the overview
                // topic 1024 and point to the same rows. If two entries listed the same kind, the
                // later one would win.
                t[static_cast<std::size_t>(art)] = {kHilfeFormulare[i].standard, &zeilen[i]};
            }
        }
        return t;
    }();
    return tabelle;
}

} // namespace

const std::vector<HilfeFormular>& HilfeFormulare() {
    return kHilfeFormulare;
}

const std::vector<HilfeZeile>& HilfeZeilen(int art) {
    // A static empty list, so that the reference returned for a kind without rows stays valid
    // after the call.
    static const std::vector<HilfeZeile> keine;
    // The range is tested first; the short circuit keeps a negative or too large kind from being
    // used as an index.
    if (art < 0 || art >= kArtenMitHilfe || !Tabelle()[static_cast<std::size_t>(art)].zeilen) {
        return keine;
    }
    return *Tabelle()[static_cast<std::size_t>(art)].zeilen;
}

// A linear search by the exact id, then the fallback. Kind 4 has no rows, so any id there gives
// 18193; on kind 11 the id 1000060500 matches no key and gives the overview topic 2304.
int HilfeKontext(int art, const std::string& kenn) {
    // HilfeZeilen would cope with a kind out of range, but the fallback at the end indexes the
    // array directly and relies on this test.
    if (art < 0 || art >= kArtenMitHilfe) {
        return 0;
    }
    for (const HilfeZeile& z : HilfeZeilen(art)) {
        if (z.kenn == kenn) {
            return z.thema;
        }
    }
    return Tabelle()[static_cast<std::size_t>(art)].standard;
}

// Topic 257 becomes "thema257". The number is not checked, so a caller has to treat the 0 of
// HilfeKontext as no help before asking for an anchor.
std::string HilfeAnker(int thema) {
    return "thema" + std::to_string(thema);
}

} // namespace quastor
