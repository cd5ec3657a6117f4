#pragma once

#include "kalvo2001/checks/plausi_hauptfenster.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvo {

struct GesamtRegel;

// One rule entry: a field of a page and the message that reports it.
class Tvox {
public:
    Tvox(int formular, int exemplar, int seite, std::string feldId, std::string meldung)
        : formular(formular), exemplar(exemplar), seite(seite), feldId(std::move(feldId)),
          meldung(std::move(meldung)) {}

    int formular;
    int exemplar;
    int seite;
    std::string feldId;
    std::string meldung;
};

// Field formats the checks know.
inline constexpr int kFormatDatum = 5;    // TTMMJJJJ
inline constexpr int kFormatTagMonat = 6; // TTMM, year 2001
inline constexpr int kFormatKontrollkaestchen = 99999;

// The checker: the field check, the page-area check, the whole-declaration check and the
// rule-list evaluators they share. Findings go to the error lists of the main window.
class TKalvoPlausi {
public:
    explicit TKalvoPlausi(PlausiHauptfenster& fenster);
    TKalvoPlausi(const TKalvoPlausi&) = delete;
    TKalvoPlausi& operator=(const TKalvoPlausi&) = delete;

    // The field check of one stored value; true when it passed.
    bool PlausiFeld(int formular, int exemplar, int seite, const std::string& feldId, int feldFormat,
                    const std::string& wert);
    // The area check of one page of one exemplar; true when no rule of the page failed.
    bool PlausiBereich(int formular, int exemplar, int seite);
    // The check of the whole declaration before it is handed to the outside library.
    bool PlausiGesamt();

    // The date test: 0 for an empty value, YYYYMMDD for a valid date, a negative code otherwise.
    int Plausi_isDate(int feldFormat, const std::string& wert);

    // The evaluators of the rule list; each returns minus the number of fields it reported.
    int Plausi_isFilled();
    int Plausi_needsForm();
    int Plausi_allOrNone(bool bereich);
    int Plausi_atLeastOne(bool bereich);
    // The von/bis date pair prefix + "11" / prefix + "12" of the current page.
    int Plausi_isDateRange(const std::string& praefix);

    // The rule list exists only while a page-area or whole-declaration check runs.
    void RegelListeErzeugen();
    void RegelAnhaengen(int formular, int exemplar, int seite, const std::string& feldId,
                        const std::string& meldung);
    void RegelListeLeeren();
    void RegelListeZerstoeren();
    bool HatRegelListe() const { return regelListe_ != nullptr; }

    void SetSeite(int formular, int exemplar, int seite);

    int GetFormular() const { return formular_; }
    int GetExemplar() const { return exemplar_; }
    int GetSeite() const { return seite_; }
    const std::string& GetFeldId() const { return feldId_; }
    int GetFeldFormat() const { return feldFormat_; }
    const std::string& GetWert() const { return wert_; }
    const std::string& GetMeldung() const { return meldung_; }
    const std::vector<std::string>& GetFeldIds() const { return feldIds_; }

    // The steps of the field check; they work on the current field id, format and value and give
    // the rule's code (negative when the value does not pass).
    int PlausiFeldIdFormat();
    int PlausiFeldRegeln();
    int Plausi_xorField();
    int Plausi_hasLength();
    int Plausi_inList();
    int Plausi_inRange();

private:
    // The number formed by characters 2 to 10 of the current field id.
    std::optional<std::int64_t> RegelSchluessel() const;
    void EintragLesen(const Tvox& eintrag);
    void FeldLesen();
    void EinFeldMelden(bool bereich, const std::string& meldung);
    int DatumsbereichVergleichen(int von, int bis);
    int GesamtRegelAusfuehren(const GesamtRegel& regel, int exemplar);
    void Melden(bool bereich, const std::string& meldung);
    const std::vector<Tvox>& Regeln() const;

    PlausiHauptfenster& fenster_;

    int formular_ = 0;
    int exemplar_ = 0;
    int seite_ = 0;
    std::string feldId_;
    int feldFormat_ = -1;
    std::string wert_;
    std::string meldung_;
    std::unique_ptr<std::vector<Tvox>> regelListe_;
    // The field ids of the current error, followed by "ENDE"; grows as needed.
    std::vector<std::string> feldIds_;
};

} // namespace kalvo
