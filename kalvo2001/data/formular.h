#pragma once

#include "kalvo2001/data/define.h"
#include "kalvo2001/data/feld.h"
#include "platform/core/services.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace kalvo {

// One page of one exemplar of a form kind, with its fields in the order they were created.
class Formular {
public:
    Formular(int formular, int exemplar, int seite, const Define& define, platform::Services& dienste);

    int GetFormularId() const { return formular_; }
    int GetExemplar() const { return exemplar_; }
    int GetSeite() const { return seite_; }
    const std::string& GetName() const { return name_; }
    void ExemplarVermindern() { --exemplar_; }

    // The field with this id, created when absent (a field ending in "11" always with its "12"
    // partner right after it). Null only when the pair rule was found broken.
    Feld* FindeFeld(const std::string& id);
    bool HatFeld(const std::string& id) const;
    // The field with this id; null when there is none (nothing is created).
    const Feld* VorhandenesFeld(const std::string& id) const;

    void SetFeldInhalt(const std::string& id, const std::string& inhalt);
    void SetFeldFormat(const std::string& id, int format);
    std::string GetFeldInhalt(const std::string& id);
    int GetFeldFormat(const std::string& id);

    // Whether a field that is not an "_x" field has content; the answer is kept as well.
    bool HatInhalt();
    bool GetInhaltMerker() const { return hatInhalt_; }

    // What a page's field stands for in a written file, instead of its content.
    using FeldWertVon = std::function<std::string(const Formular& seite, const Feld& feld)>;

    // Appends the page's field lines ("id content", LF ended) with each field's content, or what
    // `inhaltVon` gives for it; `externeIds` converts the ids of the wife's copies to their outside
    // form.
    void Speichern(std::string& ausgabe, bool externeIds, const FeldWertVon& inhaltVon = {}) const;

    const std::deque<Feld>& Felder() const { return felder_; }

private:
    Feld& Anhaengen(const std::string& id);

    std::deque<Feld> felder_;
    std::unordered_map<std::string, Feld*> index_;
    int formular_;
    int exemplar_;
    int seite_;
    bool hatInhalt_ = false;
    std::string name_;
    platform::Services* dienste_;
};

} // namespace kalvo
