/*
 * Carries out cut, copy, paste, delete and a one-step undo on the fields of a form, with the
 * system clipboard behind an interface. Cut, delete and paste change the field first and then
 * record the action, the field, the form's number and the text left behind. Undo compares that
 * record with the field as it stands now and restores nothing when they differ. A paste takes two
 * calls: `Einfuegetext` reads and checks the clipboard's text, `Einfuegen` puts it into the field.
 */
#include "quastor2000/ui/clip_board.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/feld_eingabe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <string_view>

namespace quastor {

namespace {

// White space at the ends of a copied text (a line end, a tab, the no-break space of a number):
// what a paste drops before it looks at the characters.
constexpr std::string_view kLeerraum[] = {" ", "\t", "\r", "\n", "\v", "\f", "\u00A0"};

// Repeats until a whole pass removes nothing, so mixed runs go too: " \t12\r\n" ends as "12".
// Entries are compared as strings because the no-break space takes two bytes in UTF-8.
std::string OhneRandLeerraum(std::string_view text) {
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::string_view zeichen : kLeerraum) {
            if (text.starts_with(zeichen)) {
                text.remove_prefix(zeichen.size());
                weiter = true;
            }
            if (text.ends_with(zeichen)) {
                text.remove_suffix(zeichen.size());
                weiter = true;
            }
        }
    }
    return std::string(text);
}

} // namespace

bool QtZwischenablage::SchreibeText(const std::string& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) {
        return false;
    }
    ablage->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

std::optional<std::string> QtZwischenablage::LeseText() {
    const QClipboard* ablage = QGuiApplication::clipboard();
    const QMimeData* daten = ablage ? ablage->mimeData() : nullptr;
    if (!daten || !daten->hasText()) {
        return std::nullopt;
    }
    return daten->text().toUtf8().toStdString();
}

// Reads the field back, so it has to run after the change; before it, `nachAktion_` would hold the
// old text and `AktionGilt` would fail.
void ClipBoard::Merke(const STRUCT_TABLE& form, int aktion, int n) {
    letzteAktion_ = aktion;
    feld_ = n;
    formular_ = form.Laufnummer;
    nachAktion_ = form.GetFeldText(n);
}

bool ClipBoard::AktionGilt(const STRUCT_TABLE& form) const {
    return formular_ != 0 && formular_ == form.Laufnummer && form.GetFeldText(feld_) == nachAktion_;
}

int ClipBoard::RueckgaengigFeld(const STRUCT_TABLE& form) const {
    // A copy changes no field, so it is not in this list; recorded as the last action, it also
    // ends the undo of an earlier cut.
    const bool rueckgaengigBar = letzteAktion_ == kAktionAusschneiden || letzteAktion_ == kAktionLoeschen ||
                                 letzteAktion_ == kAktionEinfuegen;
    return rueckgaengigBar && AktionGilt(form) ? feld_ : 0;
}

void ClipBoard::Kopieren(STRUCT_TABLE& form, int n) {
    clipText_ = form.GetFeldText(n);
    if (ablage_.SchreibeText(clipText_)) {
        Merke(form, kAktionKopieren, n);
    }
}

void ClipBoard::Ausschneiden(STRUCT_TABLE& form, int n) {
    clipText_ = form.GetFeldText(n);
    // The field is emptied only once the clipboard has taken the text; on false it keeps its
    // content.
    if (ablage_.SchreibeText(clipText_)) {
        form.LoescheFeldText(n);
        markiert_ = 0;
        Merke(form, kAktionAusschneiden, n);
    }
}

void ClipBoard::Loeschen(STRUCT_TABLE& form, int n) {
    clipText_ = form.GetFeldText(n);
    form.LoescheFeldText(n);
    markiert_ = 0;
    Merke(form, kAktionLoeschen, n);
}

std::optional<std::string> ClipBoard::Einfuegetext(const STRUCT_TABLE& form, int n) {
    const STRUCT_FELD* feld = form.Feld(n);
    const std::optional<std::string> text = ablage_.LeseText();
    if (feld == nullptr || !text) {
        return std::nullopt;
    }
    return AngenommenerText(*feld, OhneRandLeerraum(*text), markiert_ != 0, kEinfuegenMaximum);
}

void ClipBoard::Einfuegen(STRUCT_TABLE& form, int n, const std::string& text) {
    vorEinfuegen_ = form.GetFeldText(n);
    clipText_ = text;
    std::string neu = clipText_;
    if (markiert_ == 0) {
        // The caret counts characters, `substr` counts bytes: in "Müller" caret 2 is byte 3, so
        // pasting "x" gives "Müxller".
        const std::size_t caret =
            platform::utf8Offset(vorEinfuegen_, static_cast<std::size_t>(std::max(0, form.GetCaretIndex(n))));
        neu = vorEinfuegen_.substr(0, caret) + clipText_ + vorEinfuegen_.substr(caret);
    }
    form.SetFeldText(n, neu);
    markiert_ = 0;
    Merke(form, kAktionEinfuegen, n);
}

int ClipBoard::Rueckgaengig(STRUCT_TABLE& form) {
    const int n = RueckgaengigFeld(form);
    if (n != 0) {
        // After a paste `clipText_` holds the pasted text, so the old one comes from
        // `vorEinfuegen_`; after a cut or delete `clipText_` is the old text.
        form.SetFeldTextLang(n, letzteAktion_ == kAktionEinfuegen ? vorEinfuegen_ : clipText_);
    }
    markiert_ = 0;
    letzteAktion_ = kAktionKeine;
    formular_ = 0;
    return n;
}

} // namespace quastor
