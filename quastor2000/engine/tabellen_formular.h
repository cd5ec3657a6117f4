#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/struct_table.h"

#include <span>
#include <string>
#include <vector>

// A printed form as data. Every form class of the program is a set of tables — its field records,
// its box records, the page ends of both, the header it fills from the master data, the formulas
// of its recalculation — and one drawing function per page. `TabellenFormular` walks those tables
// for the form's slots; a form class passes its tables and overrides a slot only where its form
// does something no table says.
namespace quastor {

// One field record as the form defines it. The capacity is the one passed to the definition; the
// record's capacity in effect follows the type rules of `STRUCT_FELD::Definiere` and
// `STRUCT_FELD::DefiniereMitHinweis` (the latter for rows with a hint). y values run downwards.
struct FeldDefinition {
    const char* kenn;
    char typ;
    int kapazitaet;
    int raster;      // comb pitch; 0 for a free-text field
    int ausrichtung; // 0 left, 2 right, 6 centred
    int x1;
    int y1;
    int x2;
    int y2;
    const char* hinweis; // nullptr: defined without a hint
};

// One check box: (x, y) is the bottom-left corner of its printed square; size code 5 or 4.
struct BoxDefinition {
    const char* kenn;
    int x;
    int y;
    int groesse;
};

// What a header field receives from the open project's master data.
enum class KopfQuelle {
    Nachname,
    Vorname,
    EhefrauNachname,
    EhefrauVorname,
    Steuernummer,
    NachnameVorname,             // "surname, first name"
    EhefrauNachnameVorname,      // the wife's "surname, first name"
    NachnameEhefrauVorname,      // the husband's surname with the wife's first name
    EhefrauNachnameOderNachname, // the wife's name, or the husband's surname with her first name
                                 // when her surname is empty
    Nachnamen,                   // "surname + wife's surname"
    // The wife's surname, or the husband's while hers is empty.
    EhefrauNachnameSonstNachname,
};

struct KopfZeile {
    int feld; // record number
    KopfQuelle quelle;
};

// The operations of the recalculation. Operands and targets are field ids; for the two sums and
// `DMPfSumme` an operand with a leading "-" is subtracted.
enum class FormelArt {
    Summe,             // signed sum; empty when every term is 0
    SummeNichtNegativ, // the same, a result below 1 written as 0
    Summe3Gewichtet,   // 10 x a + 20 x b + 46 x c
    BetragMalSatz,     // count x (DM, Pf) / 100 rounded up; a result of 0 leaves the target
    Prozentwert,       // value x (DM, Pf) / 10000 truncated; a product of 0 leaves the target
    DMPfSumme,         // DM/Pf pairs (operands and target name the DM part; Pf is the next record)
    Kopie,             // the target receives the text of the one operand
};

struct Formel {
    FormelArt art;
    const char* ziel;
    std::vector<const char*> operanden;
};

// Draws one printed page; `person` is 'M' or 'F' for the two copies of a per-person form, 0 else.
using Seitenzeichnung = void (*)(platform::Canvas& dc, char person);

struct FormularDefinition {
    std::span<const FeldDefinition> felder;
    std::span<const int> feldSeitenenden; // per page, the record after its last field
    std::span<const BoxDefinition> boxen;
    std::span<const int> boxSeitenenden;
    std::span<const KopfZeile> kopf;
    // Run in this order, each once: a formula stands after every formula whose result it reads,
    // so that one run leaves every result up to date.
    std::span<const Formel> formeln;
    // The triggers are every operand and target of the formulas (for `DMPfSumme` with the Pf
    // records), with these ids added and these left out.
    std::span<const char* const> zusatzTrigger;
    std::span<const char* const> ohneTrigger;
    std::span<const Seitenzeichnung> seiten; // page index 0, 1, ...; a page past them draws page 0
    char person = 0;
};

class TabellenFormular : public STRUCT_TABLE {
public:
    TabellenFormular(int art, const FormularDefinition& definition);

    // The page of the current page index.
    int ZeichneSeite(platform::Canvas& dc) override;
    // Records 1, 2, ... of the tables, each page ended by its end; the result is the record after
    // the last.
    int DefiniereFelder() override;
    int DefiniereBoxen() override;
    // The header rows from the open project's master data; sets the header-filled flag.
    int FuelleKopfdaten() override;
    // When the id (read as a number) is a trigger, runs every formula in order and returns 1;
    // otherwise changes nothing and returns 0.
    int Berechne(const std::string& kenn) override;
    // Every formula once, in table order: what leaving any trigger does. True when a result's text
    // changed.
    bool BerechneAlles() override;

    const FormularDefinition& Definition() const { return definition_; }
    // The trigger ids, each once, in the order the formulas name them.
    std::vector<std::string> TriggerIds() const;
    bool IstTrigger(const std::string& kenn) const;

protected:
    // Defines field record n from row n of the table (nothing for a row the table lacks).
    void DefiniereFeld(int n);

private:
    // A formula with the records of its ids: the target, and the operand list its kind takes
    // (negative: subtracted; a sum's list ends with its end mark and the target).
    struct Rechenschritt {
        FormelArt art;
        int ziel;
        std::vector<int> operanden;
    };
    // The formulas whose target and at least one operand the form has, looked up once the records
    // are defined: a defined record keeps its id.
    const std::vector<Rechenschritt>& Rechenschritte();
    void Rechne(const Rechenschritt& schritt);
    int Nummer(const char* kenn) const;

    FormularDefinition definition_;
    std::vector<Rechenschritt> rechenschritte_;
    bool rechenschritteDa_ = false; // looked up since the last record was defined
};

} // namespace quastor
