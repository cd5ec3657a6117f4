/*
 * Checks field contents against rules and reports breaches. The list checks loop over Regeln(),
 * copy an entry's address into the members with EintragLesen and fetch the content with FeldLesen,
 * so EintragLesen has to come first. These members are shared working state and keep the last
 * entry read, whose address Melden then passes on. The list checks return 0 or the negated number
 * of fields at fault. Plausi_isDateRange instead starts from the address already in the members
 * and returns a negative error code or the difference of the two dates.
 */
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/projekt.h"
#include "platform/core/encoding.h"

namespace kalvo {
namespace {

bool IstDatumsFormat(int format) {
    return format == kFormatDatum || format == kFormatTagMonat;
}

std::string Getrimmt(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    // Text that is empty or all blanks has no first other character, and substr would throw for
    // npos. Only blanks are cut, so a tab stays.
    if (anfang == std::string::npos) {
        return "";
    }
    const std::size_t ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

} // namespace

void TKalvoPlausi::EintragLesen(const Tvox& eintrag) {
    formular_ = eintrag.formular;
    exemplar_ = eintrag.exemplar;
    seite_ = eintrag.seite;
    feldId_ = eintrag.feldId;
}

void TKalvoPlausi::FeldLesen() {
    wert_ = fenster_.GetProjekt().GetFeldWertOhneErzeugen(formular_, exemplar_, seite_, feldId_);
}

// The caller fills feldIds_ beforehand and closes it with kEnde; the form, exemplar and page come
// from the entry read last.
void TKalvoPlausi::Melden(bool bereich, const std::string& meldung) {
    FehlerAnzeige& anzeige = fenster_.GetFehlerAnzeige();
    if (bereich) {
        anzeige.BereichFehler(formular_, exemplar_, seite_, feldIds_, meldung);
    } else {
        anzeige.ProjektFehler(formular_, exemplar_, seite_, feldIds_, meldung);
    }
}

void TKalvoPlausi::EinFeldMelden(bool bereich, const std::string& meldung) {
    feldIds_ = {feldId_, kEnde};
    Melden(bereich, meldung);
}

int TKalvoPlausi::Plausi_isFilled() {
    int gemeldet = 0;
    for (const Tvox& eintrag : Regeln()) {
        EintragLesen(eintrag);
        // A required field counts as missing only where its form exists, so a form that was not
        // added causes no message.
        if (!fenster_.GetProjekt().FormularVorhanden(formular_, exemplar_)) {
            continue;
        }
        FeldLesen();
        if (wert_.empty()) {
            EinFeldMelden(false, eintrag.meldung);
            ++gemeldet;
        }
    }
    return -gemeldet;
}

// The order of the rule matters: entry 0 names the needed form and its own field is not looked at.
// Each later entry is reported when its field is filled while the needed form has no content.
int TKalvoPlausi::Plausi_needsForm() {
    int gemeldet = 0;
    bool benoetigtesHatInhalt = false;
    const std::vector<Tvox>& regeln = Regeln();
    for (std::size_t i = 0; i < regeln.size(); ++i) {
        EintragLesen(regeln[i]);
        if (!fenster_.GetProjekt().FormularHatInhalt(formular_, exemplar_)) {
            continue;
        }
        if (i == 0) {
            benoetigtesHatInhalt = true;
            continue;
        }
        FeldLesen();
        if (!wert_.empty() && !benoetigtesHatInhalt) {
            EinFeldMelden(false, regeln[i].meldung);
            ++gemeldet;
        }
    }
    return -gemeldet;
}

// Two passes are needed because an empty field is wrong only once some field, perhaps a later one,
// is known to be filled. With three fields and one filled, two messages appear and the result is
// -2.
int TKalvoPlausi::Plausi_allOrNone(bool bereich) {
    bool einesGefuellt = false;
    for (const Tvox& eintrag : Regeln()) {
        EintragLesen(eintrag);
        FeldLesen();
        if (!wert_.empty()) {
            einesGefuellt = true;
            break;
        }
    }
    if (!einesGefuellt) {
        return 0;
    }
    int gemeldet = 0;
    for (const Tvox& eintrag : Regeln()) {
        EintragLesen(eintrag);
        FeldLesen();
        if (wert_.empty()) {
            EinFeldMelden(bereich, eintrag.meldung);
            ++gemeldet;
        }
    }
    return -gemeldet;
}

// One filled field in an existing form satisfies the rule. Otherwise a single message lists the
// empty fields of the existing forms, and the result is their negated number, not the number of
// messages.
int TKalvoPlausi::Plausi_atLeastOne(bool bereich) {
    Projekt& projekt = fenster_.GetProjekt();
    for (const Tvox& eintrag : Regeln()) {
        EintragLesen(eintrag);
        if (!projekt.FormularVorhanden(formular_, exemplar_)) {
            continue;
        }
        FeldLesen();
        if (!wert_.empty()) {
            return 0;
        }
    }
    // The list grows with the rule, so a long rule can never overrun it.
    feldIds_.clear();
    std::string meldung;
    for (const Tvox& eintrag : Regeln()) {
        EintragLesen(eintrag);
        // Set before the form is tested, so the last entry supplies the text even if its own form
        // does not exist.
        meldung = eintrag.meldung;
        if (!projekt.FormularVorhanden(formular_, exemplar_)) {
            continue;
        }
        FeldLesen();
        if (wert_.empty()) {
            feldIds_.push_back(feldId_);
        }
    }
    // Counted before kEnde is added, as the end mark is no field. With no form present the count
    // is 0 and nothing is reported.
    const int gesammelt = static_cast<int>(feldIds_.size());
    feldIds_.push_back(kEnde);
    if (gesammelt > 0) {
        Melden(bereich, meldung);
    }
    return -gesammelt;
}

// Expects formular_, exemplar_ and seite_ to be set already. The prefix needs 8 characters, since
// the two-digit endings must make a 10-character id.
int TKalvoPlausi::Plausi_isDateRange(const std::string& praefix) {
    const std::string vonId = praefix + "11";
    const std::string bisId = praefix + "12";
    Projekt& projekt = fenster_.GetProjekt();
    const int vonFormat = fenster_.GetFeldFormat(formular_, exemplar_, seite_, vonId);
    const int bisFormat = fenster_.GetFeldFormat(formular_, exemplar_, seite_, bisId);
    const std::string vonWert = projekt.GetFeldInhaltOhneErzeugen(formular_, exemplar_, seite_, vonId);
    const std::string bisWert = projekt.GetFeldInhaltOhneErzeugen(formular_, exemplar_, seite_, bisId);

    int ergebnis = 0;
    // Both ids share the prefix and have endings of equal length, so testing one covers both.
    if (platform::utf8Length(vonId) != 10) {
        meldung_ = "Interner Fehler: Feld-ID ist nicht 10-stellig!";
        ergebnis = -9001;
    } else {
        if (IstDatumsFormat(vonFormat)) {
            meldung_.clear();
        } else {
            meldung_ = "Interner Fehler in <Plausi_isDateRange>: Falsches Feld-Format im von-Datum!";
            ergebnis = -9002;
        }
        if (!IstDatumsFormat(bisFormat)) {
            // If both formats are wrong the two texts are joined. If only this one is, meldung_
            // was cleared above and trimming removes the leading blank.
            meldung_ = Getrimmt(
                meldung_ + " Interner Fehler in <Plausi_isDateRange>: Falsches Feld-Format im bis-Datum!");
            ergebnis = -9002;
        }
        if (ergebnis >= 0) {
            ergebnis = DatumsbereichVergleichen(Plausi_isDate(vonFormat, vonWert),
                                                Plausi_isDate(bisFormat, bisWert));
        }
    }
    if (ergebnis < 0) {
        feldIds_ = {vonId, kEnde};
        Melden(true, meldung_);
    }
    return ergebnis;
}

// Values below 1 count as missing, and two missing values are an accepted empty range. Values 100
// and 130 give 30, equal values give 0, and a result below 0 is thus always an error code.
int TKalvoPlausi::DatumsbereichVergleichen(int von, int bis) {
    if (von < 1 && bis < 1) {
        return 0;
    }
    if (von < 1) {
        meldung_ = "Ungültiger Datumsbereich! Der von-Wert fehlt!";
        return -9021;
    }
    if (bis < 1) {
        meldung_ = "Ungültiger Datumsbereich! Der bis-Wert fehlt!";
        return -9022;
    }
    if (bis < von) {
        meldung_ = "Ungültiger Datumsbereich! Der von-Wert ist größer als der bis-Wert!";
        return -9023;
    }
    return bis - von;
}

} // namespace kalvo
