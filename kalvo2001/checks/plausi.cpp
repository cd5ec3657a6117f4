/*
 * Keeps the checker's current page and the rule list that the area and whole-declaration checks
 * share. They create the list, append and clear it rule by rule, and destroy it at the end.
 */
#include "kalvo2001/checks/plausi.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/data/zahl.h"

namespace kalvo {

TKalvoPlausi::TKalvoPlausi(PlausiHauptfenster& fenster) : fenster_(fenster) {}

void TKalvoPlausi::SetSeite(int formular, int exemplar, int seite) {
    formular_ = formular;
    exemplar_ = exemplar;
    seite_ = seite;
}

void TKalvoPlausi::RegelListeErzeugen() {
    regelListe_ = std::make_unique<std::vector<Tvox>>();
}

void TKalvoPlausi::RegelAnhaengen(int formular, int exemplar, int seite, const std::string& feldId,
                                  const std::string& meldung) {
    if (!regelListe_) {
        RegelListeErzeugen();
    }
    regelListe_->emplace_back(formular, exemplar, seite, feldId, meldung);
}

void TKalvoPlausi::RegelListeLeeren() {
    if (regelListe_) {
        regelListe_->clear();
    }
}

void TKalvoPlausi::RegelListeZerstoeren() {
    regelListe_.reset();
}

const std::vector<Tvox>& TKalvoPlausi::Regeln() const {
    // Lets the evaluators iterate without a null test when no list exists.
    static const std::vector<Tvox> kLeer;
    return regelListe_ ? *regelListe_ : kLeer;
}

std::optional<std::int64_t> TKalvoPlausi::RegelSchluessel() const {
    if (feldId_.size() < 2) {
        return std::nullopt;
    }
    // Leaves out the leading person digit, so "1030530301" and "5030530301" both give the key text
    // "030530301" and share one table rule.
    return GanzeZahl(feldId_.substr(1, 9));
}

} // namespace kalvo
