#pragma once

#include "quastor2000/engine/struct_table.h"
#include "quastor2000/ui/befehle.h"

#include <cstdint>
#include <optional>
#include <string>

// The edit commands on the whole text of a field: cut, copy, paste, delete and a one-step undo,
// with the desktop's clipboard in plain text.
namespace quastor {

// The desktop's clipboard, plain text only. The program uses the system clipboard through Qt;
// tests use a fake.
class Zwischenablage {
public:
    virtual ~Zwischenablage() = default;
    // Puts the text on the clipboard; false when the clipboard could not be taken.
    virtual bool SchreibeText(const std::string& text) = 0;
    // The clipboard's plain text; nothing when it holds none or cannot be read.
    virtual std::optional<std::string> LeseText() = 0;
};

// The system clipboard through Qt, plain text (QString as UTF-8).
class QtZwischenablage : public Zwischenablage {
public:
    bool SchreibeText(const std::string& text) override;
    std::optional<std::string> LeseText() override;
};

// The last edit action: the command ids of the menu items.
inline constexpr int kAktionKeine = befehl::Rueckgaengig;
inline constexpr int kAktionAusschneiden = befehl::Ausschneiden;
inline constexpr int kAktionKopieren = befehl::Kopieren;
inline constexpr int kAktionEinfuegen = befehl::Einfuegen;
inline constexpr int kAktionLoeschen = befehl::Loeschen;

// At most this many characters of the clipboard's text are pasted.
inline constexpr int kEinfuegenMaximum = 100;

// Keeps the last edit action with the texts undo needs. The texts are kept whole, whatever their
// length. An undo belongs to its action: it restores only on the form where the action happened
// and only while the field of the action still holds what the action left in it; once that form
// has been left (another form, a removed form, a new or opened project), that field changed by any
// road, or a field was typed into since, there is nothing to undo.
class ClipBoard {
public:
    explicit ClipBoard(Zwischenablage& ablage) : ablage_(ablage) {}

    // Field n's text to the clipboard.
    void Kopieren(STRUCT_TABLE& form, int n);
    // The same, then field n is emptied.
    void Ausschneiden(STRUCT_TABLE& form, int n);
    // Field n is emptied and its text kept for undo; the clipboard is not touched.
    void Loeschen(STRUCT_TABLE& form, int n);
    // The clipboard's text as a paste into field n takes it: without leading and trailing white
    // space, its first 100 characters, of them what the field takes at its caret (or in place of
    // its selected text), each character checked where it will stand, as typing checks it there
    // (`AngenommenerText`). Nothing when the clipboard holds no text or the field refuses the paste
    // (then the refusal is shown as typing shows it: a message, or the beep of a full field); the
    // field is not touched.
    std::optional<std::string> Einfuegetext(const STRUCT_TABLE& form, int n);
    // A text from `Einfuegetext` into field n: at the caret, or in place of the whole text when it
    // was selected. The text fits, so none of the field's own characters is lost.
    void Einfuegen(STRUCT_TABLE& form, int n, const std::string& text);
    // Undoes the last cut, delete or paste on `form`, the current form, while that undo still
    // stands (`RueckgaengigFeld`); in any case the selection mark is cleared and there is no last
    // action any more. The field whose text was restored, 0 when none was.
    int Rueckgaengig(STRUCT_TABLE& form);
    // The field an undo would restore on `form`: the field of the last cut, delete or paste while
    // `form` is the form of that action and the field still holds what the action left in it; 0
    // otherwise.
    int RueckgaengigFeld(const STRUCT_TABLE& form) const;
    // Whether the last action still stands on `form`: its form, and its field as the action left it.
    bool AktionGilt(const STRUCT_TABLE& form) const;

    int GetLetzteAktion() const { return letzteAktion_; }
    void SetMarkiert(int markiert) { markiert_ = markiert; }
    int IsMarkiert() const { return markiert_; }

    // The last action no longer stands (the window tells it: its form was left, its field changed,
    // a field was typed into): undo has nothing to restore any more.
    void RueckgaengigBeenden() { formular_ = 0; }
    // The form of the last action (its run number), 0 when none or once its undo has ended.
    std::uint64_t Formular() const { return formular_; }

    const std::string& ClipText() const { return clipText_; }

private:
    void Merke(const STRUCT_TABLE& form, int aktion, int n);

    Zwischenablage& ablage_;
    std::string vorEinfuegen_; // the field's text before the last paste
    std::string clipText_;     // the text last copied, cut, deleted or taken from the clipboard
    std::string nachAktion_;   // the text the last action left in its field
    int letzteAktion_ = kAktionKeine;
    int feld_ = 0;
    int markiert_ = 0;
    std::uint64_t formular_ = 0;
};

} // namespace quastor
