#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/ui/pruefung/fehlertool.h"

#include <array>
#include <string_view>

// Reading the calculation library's result text into entries, and the mapping of each entry to a
// form kind and exemplar. The result text is outside input: every token may be of any length or
// missing, and nothing it says leads outside the kinds, exemplars and pages that exist.
namespace quastor {

namespace {

constexpr std::size_t kTokensJeFehler = 5;

bool BeginntMit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

bool BeginntMitEinem(std::string_view text, std::initializer_list<std::string_view> anfaenge) {
    for (std::string_view anfang : anfaenge) {
        if (BeginntMit(text, anfang)) {
            return true;
        }
    }
    return false;
}

// Anlage Kinder: the child digit 1 to 4 in front of form code 05.
bool IstKinderKenn(std::string_view kenn) {
    return BeginntMitEinem(kenn, {"105", "205", "305", "405"});
}

// Anlage VL: line 23 of form code 02 except its first field, whatever certificate row stands in
// front (the rows 1 to 4 are the certificate's columns).
bool IstVlKenn(std::string_view kenn) {
    return kenn.size() >= 8 && kenn[0] >= '1' && kenn[0] <= '4' && kenn.substr(1, 5) == "02023" &&
           kenn.substr(1, 7) != "0202301";
}

// Anlage KAP among the ids of form code 03 (the others are Anlage SO).
bool IstKapKenn(std::string_view kenn) {
    return BeginntMitEinem(kenn, {"10300", "10301", "10302"}) || kenn == "1030610101" || kenn == "1030610201";
}

// The person of a per-person form: 1 taxpayer or husband, 2 wife; 0 for any other number.
int Person(int e, int artMann, int artFrau) {
    return e == 1 ? artMann : (e == 2 ? artFrau : 0);
}

// Exemplar index of Anlage Kinder: four children per exemplar.
int KinderFach(int e) {
    return e >= 1 && e <= 12 ? (e - 1) / 4 : 0;
}

void SetzeEintrag(FEHLERTOOL& liste, int n, const std::string& meldung, const std::string& exemplar,
                  const std::string& kenn) {
    liste.SetMeldung(n, meldung);
    liste.SetExemplar(n, exemplar);
    liste.SetKenn(n, kenn);
}

// Five tokens make one error: two unused, the exemplar text, the id, the message.
void LeseTokens(FEHLERTOOL& liste, const std::vector<std::string>& tokens) {
    int eintrag = 1;
    for (std::size_t i = 0; i < tokens.size() && eintrag <= liste.Kapazitaet(); ++i) {
        switch ((i + 1) % kTokensJeFehler) {
        case 3:
            liste.SetExemplar(eintrag, tokens[i]);
            break;
        case 4:
            liste.SetKenn(eintrag, tokens[i]);
            break;
        case 0:
            liste.SetMeldung(eintrag, tokens[i]);
            ++eintrag;
            break;
        default:
            break;
        }
    }
}

} // namespace

int ExemplarZahl(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) {
        return 0;
    }
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-') {
        negativ = text[i] == '-';
        ++i;
    }
    long long wert = 0;
    int ziffern = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (++ziffern > 9) {
            return 0;
        }
        wert = wert * 10 + (text[i] - '0');
    }
    return static_cast<int>(negativ ? -wert : wert);
}

int FEHLERTOOL::FormularArt(const std::string& exemplar, const std::string& kenn) {
    const int e = ExemplarZahl(exemplar);
    if (BeginntMit(kenn, "101")) {
        return 0;
    }
    if (BeginntMit(kenn, "106")) {
        return Person(e, 1, 2);
    }
    if (BeginntMit(kenn, "104")) {
        return 3;
    }
    if (BeginntMit(kenn, "108")) {
        return 4;
    }
    if (IstKinderKenn(kenn)) {
        return 6;
    }
    if (IstVlKenn(kenn)) {
        return Person(e, 13, 14);
    }
    if (BeginntMit(kenn, "102")) {
        return Person(e, 7, 8);
    }
    if (BeginntMit(kenn, "103")) {
        if (IstKapKenn(kenn)) {
            return 5;
        }
        return e == 1 ? 9 : 10;
    }
    if (BeginntMit(kenn, "107")) {
        return 11;
    }
    if (BeginntMit(kenn, "112")) {
        return 12;
    }
    return 0;
}

// The per-person forms (AUS, N, VL, SO) have one exemplar per person: their exemplar index is 0,
// the exemplar text only chooses the person.
int FEHLERTOOL::Seite(const std::string& exemplar, const std::string& kenn) {
    const int e = ExemplarZahl(exemplar);
    if (BeginntMitEinem(kenn, {"104", "108", "107", "112"})) {
        return e - 1;
    }
    if (IstKinderKenn(kenn)) {
        return KinderFach(e);
    }
    return 0;
}

void FEHLERTOOL::Kindziffer(int n) {
    const std::string kenn = GetKenn(n);
    const int e = ExemplarZahl(GetExemplar(n));
    if (!IstKinderKenn(kenn) || e < 1 || e > 12) {
        return;
    }
    std::string neu = kenn;
    neu[0] = static_cast<char>('1' + (e - 1) % 4);
    SetKenn(n, neu);
}

std::vector<std::string> FehlerTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('|', anfang);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        if (ende > anfang) {
            tokens.emplace_back(text.substr(anfang, ende - anfang));
        }
        anfang = ende + 1;
    }
    return tokens;
}

void ZerlegeFehlermeldung(FEHLERTOOL& liste, int code, const std::string& text) {
    if (code == kCodeSteuernummer) {
        SetzeEintrag(liste, 1, kMeldungSteuernummer, "1", "1019999901");
    } else if (code == kCodeFehlerliste || code == kCodeZuVieleFehler) {
        if (code == kCodeZuVieleFehler) {
            ZeigeInformation(kMeldungZuVieleFehler, kKaptionFehler);
        }
        const std::vector<std::string> tokens = FehlerTokens(text);
        if (tokens.empty()) {
            const std::string meldung = std::string(kMeldungNichtAuswertbar) + "\n Ort: (tok == NULL)";
            FEHLERTOOL::ZeigeFehler(meldung);
            SetzeEintrag(liste, 1, meldung, "1", "1");
        } else {
            LeseTokens(liste, tokens);
        }
    } else {
        FEHLERTOOL::ZeigeFehlercode(code, std::string(kMeldungNichtAuswertbar) +
                                              "\nOrt: Aufruf ZerlegeFehlermeldung, aber rc != 107, 404, -1");
        SetzeEintrag(liste, 1, kMeldungNichtAuswertbar, "1", "0");
    }
    liste.OrdneZu();
}

namespace {

// The message buffer of the error bar: the message, its terminator, then blanks up to a buffer of
// 99,999 characters and its terminator. Indices count characters.
constexpr std::size_t kPufferZeichen = 99999;
constexpr std::array<std::size_t, 4> kSchnitte = {95, 205, 315, 450};

class Meldungspuffer {
public:
    explicit Meldungspuffer(const std::string& meldung) : text_(meldung) {
        std::size_t pos = 0;
        while (pos < text_.size() && anfaenge_.size() < kPufferZeichen) {
            anfaenge_.push_back(pos);
            pos += std::max<std::size_t>(1, platform::utf8Offset(std::string_view(text_).substr(pos), 1));
        }
        anfaenge_.push_back(pos);
    }

    std::size_t Laenge() const { return anfaenge_.size() - 1; }

    // A blank or a terminator: the cut of a line may go there.
    bool IstSchnitt(std::size_t i) const {
        return i >= Laenge() || text_.compare(anfaenge_[i], anfaenge_[i + 1] - anfaenge_[i], " ") == 0;
    }

    std::size_t Schnitt(std::size_t ab) const {
        std::size_t i = ab;
        while (i < kPufferZeichen && !IstSchnitt(i)) {
            ++i;
        }
        return std::min(i, kPufferZeichen);
    }

    // The characters from `anfang` up to the next terminator before `schnitt`: the message's own
    // terminator, or the cut.
    std::string Zeile(std::size_t anfang, std::size_t schnitt) const {
        if (anfang >= Laenge()) {
            return std::string(schnitt > anfang ? schnitt - anfang : 0, ' ');
        }
        const std::size_t ende = std::min(schnitt, Laenge());
        return text_.substr(anfaenge_[anfang], anfaenge_[ende] - anfaenge_[anfang]);
    }

private:
    std::string text_;
    std::vector<std::size_t> anfaenge_; // byte offset of every character, and the end
};

} // namespace

std::string FehlermeldungTeilen(int zeile, const std::string& meldung) {
    if (zeile < 1 || zeile > static_cast<int>(kSchnitte.size())) {
        return "ERROR - FehlermeldungTeilen";
    }
    const Meldungspuffer puffer(meldung);
    std::size_t anfang = 0;
    for (int k = 1;; ++k) {
        // A cut never lies before the start of its own line.
        const std::size_t schnitt =
            puffer.Schnitt(std::max(kSchnitte[static_cast<std::size_t>(k) - 1], anfang));
        if (k == zeile) {
            return anfang >= kPufferZeichen ? std::string() : puffer.Zeile(anfang, schnitt);
        }
        anfang = schnitt + 1;
    }
}

} // namespace quastor
