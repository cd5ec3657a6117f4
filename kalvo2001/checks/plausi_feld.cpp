/*
 * Checks one stored value against its format and the field rule tables. The entry point copies id,
 * format and value into members, which the steps read; a failing step leaves its text in the
 * shared message member and returns a negative code that stops the chain. The step for exclusive
 * groups also writes, emptying the other fields of the group in the project. Only the entry point
 * passes an error on to the error display.
 */
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/feld_regeln.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zahl.h"
#include "platform/core/encoding.h"

namespace kalvo {
namespace {

constexpr int kSteuerjahr = 2001;
constexpr const char* kFalschesFormat = "Interner Fehler: Falsches Feld-Format!";

// The entry formats apart from the two date formats 5 and 6 and the check box format, which the
// callers test for separately.
bool IstAndereEingabe(int format) {
    return (format >= 0 && format <= 4) || format == 7 || format == 8;
}

// 2000 is a leap year by the 400 rule, 1900 is not, and 2001 fails the first test.
bool IstSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// `monat` must be 1 to 12, since it indexes the table; Plausi_isDate tests the month before it
// calls this.
int TageImMonat(int monat, int jahr) {
    static const int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat == 2 && IstSchaltjahr(jahr)) {
        return 29;
    }
    return kTage[monat - 1];
}

// A part of a date as a decimal number, -1 when it is not one.
int DatumsTeil(const std::string& text) {
    // -1 lies below the lower limits of year, month and day, so a part that is no number fails the
    // ordinary range tests.
    const std::optional<std::int64_t> zahl = GanzeZahl(text);
    return zahl ? static_cast<int>(*zahl) : -1;
}

std::optional<std::int64_t> SchluesselAusTabelle(const char* text) {
    return GanzeZahl(text);
}

} // namespace

bool TKalvoPlausi::PlausiFeld(int formular, int exemplar, int seite, const std::string& feldId,
                              int feldFormat, const std::string& wert) {
    formular_ = formular;
    exemplar_ = exemplar;
    seite_ = seite;
    feldId_ = feldId;
    feldFormat_ = feldFormat;
    wert_ = wert;

    // The rules run only once id and format have passed, so from here they see an id of ten
    // characters and, for a date format, a valid or empty date.
    int ergebnis = PlausiFeldIdFormat();
    if (ergebnis >= 0) {
        ergebnis = PlausiFeldRegeln();
    }
    FehlerAnzeige& anzeige = fenster_.GetFehlerAnzeige();
    // The previous field error is removed whatever the result, so a value that passes leaves none
    // behind.
    anzeige.FeldFehlerLoeschen();
    if (ergebnis < 0) {
        feldIds_ = {feldId_, kEnde};
        anzeige.FeldFehler(formular_, exemplar_, seite_, feldIds_, meldung_);
        anzeige.Anzeigen();
        return false;
    }
    return true;
}

int TKalvoPlausi::PlausiFeldIdFormat() {
    if (platform::utf8Length(feldId_) != 10) {
        meldung_ = "Interner Fehler: Feld-ID ist nicht 10-stellig!";
        return -9001;
    }
    // An empty value passes here whatever its format, but only after the id length was tested; an
    // unknown format is then caught in PlausiFeldRegeln.
    if (wert_.empty()) {
        return 0;
    }
    if (feldFormat_ == kFormatDatum || feldFormat_ == kFormatTagMonat) {
        return Plausi_isDate(feldFormat_, wert_);
    }
    if (IstAndereEingabe(feldFormat_) || feldFormat_ == kFormatKontrollkaestchen) {
        return 1;
    }
    meldung_ = kFalschesFormat;
    return -9002;
}

int TKalvoPlausi::PlausiFeldRegeln() {
    if (IstAndereEingabe(feldFormat_) || feldFormat_ == kFormatDatum || feldFormat_ == kFormatTagMonat) {
        // The first negative code ends the chain and keeps its message. The exclusive group comes
        // first, so the other members are already emptied when a later step rejects the value.
        int ergebnis = Plausi_xorField();
        if (ergebnis >= 0) {
            ergebnis = Plausi_hasLength();
        }
        if (ergebnis >= 0) {
            ergebnis = Plausi_inList();
        }
        if (ergebnis >= 0) {
            ergebnis = Plausi_inRange();
        }
        return ergebnis;
    }
    if (feldFormat_ == kFormatKontrollkaestchen) {
        // A check box takes part in exclusive groups only; length, list and range are not tested
        // for it.
        return Plausi_xorField();
    }
    meldung_ = kFalschesFormat;
    return -9002;
}

// A valid date becomes a number whose size follows the calendar: "24122001" in format 5 gives
// 20011224. Format 6 has no year and takes the tax year, so "3112" gives 20011231, while "2902"
// fails with -9014 because February 2001 has 28 days.
int TKalvoPlausi::Plausi_isDate(int feldFormat, const std::string& wert) {
    if (wert.empty()) {
        return 0;
    }
    std::size_t laenge = 0;
    if (feldFormat == kFormatDatum) {
        laenge = 8;
    } else if (feldFormat == kFormatTagMonat) {
        laenge = 4;
    } else {
        meldung_ = "Interner Fehler: Ungültiges Feld-Format!";
        return -9001;
    }
    if (platform::utf8Length(wert) != laenge) {
        meldung_ = "Datumsfehler! Das Datum ist unvollständig!";
        return -9011;
    }
    const int tag = DatumsTeil(wert.substr(0, 2));
    const int monat = DatumsTeil(wert.substr(2, 2));
    const int jahr = feldFormat == kFormatDatum ? DatumsTeil(wert.substr(4, 4)) : kSteuerjahr;
    if (jahr < 1582 || jahr > 2222) {
        meldung_ = "Datumsfehler! Das Jahr muss zwischen 1582 und 2222 liegen!";
        return -9012;
    }
    // Must come before the day test, which looks up the length of this month.
    if (monat < 1 || monat > 12) {
        meldung_ = "Datumsfehler! Ungültiger Monat!";
        return -9013;
    }
    if (tag < 1 || tag > TageImMonat(monat, jahr)) {
        meldung_ = "Datumsfehler! Ungültiger Tag!";
        return -9014;
    }
    return jahr * 10000 + monat * 100 + tag;
}

int TKalvoPlausi::Plausi_inRange() {
    if (wert_.empty()) {
        return 0;
    }
    const std::optional<std::int64_t> schluessel = RegelSchluessel();
    if (!schluessel) {
        meldung_ = "Interner Fehler: ToIntDef-Konvertierung (1) in Plausi_inRange!";
        return -9031;
    }
    for (const BereichsRegel& regel : BereichsRegeln()) {
        // Keys are compared as numbers. A table key that does not convert equals no field key,
        // because the field's own key is known to hold a number here.
        if (SchluesselAusTabelle(regel.schluessel) != schluessel) {
            continue;
        }
        long long wert = 0;
        if (regel.art == BereichsRegel::Art::Datum) {
            // Date rules compare in the YYYYMMDD form that Plausi_isDate returns, so their limits
            // have to be written that way too.
            wert = Plausi_isDate(feldFormat_, wert_);
        } else {
            // A value that is no number is told apart from a real -1.
            const std::optional<std::int64_t> zahl = GanzeZahl(wert_);
            if (!zahl) {
                meldung_ = "Interner Fehler: ToIntDef-Konvertierung (2) in Plausi_inRange!";
                return -9031;
            }
            wert = *zahl;
        }
        // Both limits belong to the range. The first rule with a matching key decides; further
        // rules for the same key are not reached.
        if (wert >= regel.von && wert <= regel.bis) {
            return 0;
        }
        if (regel.art == BereichsRegel::Art::Datum) {
            meldung_ = "Das Datum muß zwischen 1890 und 2001 liegen!";
            return -9033;
        }
        meldung_ = "Geben Sie bitte eine Zahl zwischen " + std::to_string(regel.von) + " und " +
                   std::to_string(regel.bis) + " ein!";
        return -9032;
    }
    return 0;
}

int TKalvoPlausi::Plausi_inList() {
    if (wert_.empty()) {
        return 0;
    }
    const std::optional<std::int64_t> schluessel = RegelSchluessel();
    if (!schluessel) {
        meldung_ = "Interner Fehler: ToIntDef-Konvertierung (1) in Plausi_inList!";
        return -9031;
    }
    for (const ListenRegel& regel : ListenRegeln()) {
        if (SchluesselAusTabelle(regel.schluessel) != schluessel) {
            continue;
        }
        const std::optional<std::int64_t> zahl = GanzeZahl(wert_);
        if (!zahl) {
            meldung_ = "Interner Fehler: ToIntDef-Konvertierung (2) in Plausi_inList!";
            return -9031;
        }
        // The message is built during the search and dropped on a hit. For the allowed values 1
        // and 2 the text ends in "1, 2, " and, after the replacement, in "1, 2 !".
        std::string text = "Geben Sie bitte eine der folgenden Zahlen ein: ";
        for (int erlaubt : regel.werte) {
            if (erlaubt == *zahl) {
                return 0;
            }
            text += std::to_string(erlaubt) + ", ";
        }
        // The last ", " becomes " !".
        text.replace(text.size() - 2, 2, " !");
        meldung_ = text;
        return -9034;
    }
    return 0;
}

int TKalvoPlausi::Plausi_hasLength() {
    if (wert_.empty()) {
        return 0;
    }
    const std::optional<std::int64_t> schluessel = RegelSchluessel();
    if (!schluessel) {
        meldung_ = "Interner Fehler: ToIntDef-Konvertierung in Plausi_hasLength!";
        return -9051;
    }
    for (const LaengenRegel& regel : LaengenRegeln()) {
        // A rule of the right length does not end the loop, so several rules for one key would all
        // have to hold, unlike in the list and range steps.
        if (SchluesselAusTabelle(regel.schluessel) != schluessel ||
            platform::utf8Length(wert_) == regel.laenge) {
            continue;
        }
        // Only 5 has a text of its own; a table entry with any other length is reported with the
        // text for 7, so a new length needs its own branch.
        if (regel.laenge == 5) {
            meldung_ = "Kennzahl muss 5-stellig sein!";
            return -9052;
        }
        meldung_ = "Kennzahl muss 7-stellig sein!";
        return -9053;
    }
    return 0;
}

int TKalvoPlausi::Plausi_xorField() {
    // Emptying a field therefore leaves the other members of its group alone.
    if (wert_.empty()) {
        return 0;
    }
    const std::optional<std::int64_t> schluessel = GanzeZahl(feldId_.substr(0, 8));
    if (!schluessel) {
        meldung_ = "Interner Fehler: ToIntDef-Konvertierung in Plausi_xorField!";
        return -9041;
    }
    for (const ExklusivGruppe& gruppe : ExklusivGruppen()) {
        bool gehoertDazu = false;
        for (const char* mitglied : gruppe) {
            // Membership rests on the first eight characters, so ids that differ only in the last
            // two count as the same member.
            gehoertDazu = gehoertDazu || GanzeZahl(std::string(mitglied).substr(0, 8)) == schluessel;
        }
        if (!gehoertDazu) {
            continue;
        }
        int geleert = 0;
        for (const char* mitglied : gruppe) {
            if (feldId_ != mitglied) {
                // The members are looked up on the current page and exemplar, so a group has to
                // lie within one page.
                fenster_.GetProjekt().SetFeldInhalt(formular_, exemplar_, seite_, mitglied, "");
                ++geleert;
            }
        }
        // The number of emptied fields is not negative, so the caller takes it as passed. Only the
        // first group that contains the field is applied.
        return geleert;
    }
    return 0;
}

} // namespace kalvo
