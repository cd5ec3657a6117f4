#pragma once

#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The one-field check of the 2000 program: every time the user leaves a field or ticks a box, the
// entry is tested against the rules of its id and type letter. No Qt here; what the check needs of
// the main window goes through `PruefungsFenster`.
namespace quastor {

class STRUCT_TABLE;

// What the check asks of the main window. The window implements it.
class PruefungsFenster {
public:
    virtual ~PruefungsFenster() = default;
    // Invalidates the whole window with erasing (after a recalculation, a moved caret or a box
    // that the check unticked).
    virtual void NeuZeichnen() = 0;
    // Field n of the current form has just been made the form's current field: put the caret at
    // the end of its text through the field editor (the End key, 35), set the caret there, show
    // it and set `CaretAktiv`.
    virtual void CaretAnsFeldende(int n) = 0;
};

// `FormularWnd::Plausi`: what to check.
inline constexpr int kPruefeFeld = 1; // the current field of the current form
inline constexpr int kPruefeBox = 2;  // its current box, already toggled by the caller
// Target field index when no field follows (commands, boxes).
inline constexpr int kKeinZielfeld = 9999;

// The check as the main window runs it; it works on the current form of `AktuellesProjekt`.
class FeldPruefung {
public:
    explicit FeldPruefung(PruefungsFenster& fenster) : fenster_(fenster) {}

    // True: the caller goes on. False: the check failed, its message has been shown, the field at
    // fault is marked and holds the caret. `ziel` is the field the caller moves to, or
    // `kKeinZielfeld`; (ox, oy) the page offset (0, 0 from the command gate).
    bool Plausi(int feldOderBox, int ziel, int ox, int oy);

    // Sets or clears the marks of every field and box that `Fehlerliste` names and puts the caret
    // into the field of slot 0. True when slot 0 named a field of the current form. Clearing marks
    // that name no field of the current form (the form or project changed since) is silent.
    bool ZumFehlerfeld(bool markieren);

    // Unticks the boxes that `Kreuzliste` names on the current form.
    void KreuzeAbwaehlen(int ox, int oy);

private:
    bool PruefeFeld(int ziel, int ox, int oy);
    bool PruefeBox(int ox, int oy);

    PruefungsFenster& fenster_;
};

// Recalculates `form` after the field with id `kenn` was left (slot 6); true when the form
// changed something and the window must be repainted.
bool Neuberechnen(STRUCT_TABLE& form, const std::string& kenn);

// A slot as text: the id's digits, "0" for an empty slot.
std::string RegisterText(std::uint32_t slot);

// The check proper. Results: negative is an error code of `Plausi_Meldung`, 0 or above accepted.
int Plausi_BNO(const std::string& kenn, const std::string& typ, const std::string& text);
int Plausi_check(const std::string& kenn, const std::string& typ, const std::string& text);
int Plausi_checkInhalt(const std::string& kenn, const std::string& typ, const std::string& text);
// The date number year * 10000 + month * 100 + day, 0 for an empty text, or a code.
int Plausi_isDate(char typ, const std::string& text);
int Plausi_checkLaenge(const std::string& kenn, const std::string& typ, const std::string& text);
int Plausi_checkBereich(const std::string& kenn, const std::string& typ, const std::string& text);
int Plausi_checkVonBis(const std::string& kenn, const std::string& typ, const std::string& text);
int Plausi_checkKreuze(const std::string& kenn, const std::string& typ, const std::string& text);
// Shows the check message of a code (caption "Kalventorianum 2000 - Hinweis").
void Plausi_Meldung(int code);
// The text of that message; codes outside the table get the numbered internal error.
std::string Plausi_MeldungsText(int code);
// The number of codes with a text of their own.
std::size_t AnzahlMeldungen();
// Stores the id in a slot; a negative slot empties the whole register.
void Plausi_MerkeFeld(int slot, const std::string& kenn);
void Plausi_MerkeKreuz(int slot, const std::string& kenn);

} // namespace quastor
