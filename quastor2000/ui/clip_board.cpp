#include "quastor2000/ui/clip_board.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/feld_eingabe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace quastor {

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

void ClipBoard::Merke(const STRUCT_TABLE& form, int aktion, int n) {
    letzteAktion_ = aktion;
    feld_ = n;
    formular_ = form.Laufnummer;
}

void ClipBoard::Kopieren(STRUCT_TABLE& form, int n) {
    clipText_ = form.GetFeldText(n);
    if (ablage_.SchreibeText(clipText_)) {
        Merke(form, kAktionKopieren, n);
    }
}

void ClipBoard::Ausschneiden(STRUCT_TABLE& form, int n) {
    clipText_ = form.GetFeldText(n);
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

void ClipBoard::Einfuegen(STRUCT_TABLE& form, int n) {
    vorEinfuegen_ = form.GetFeldText(n);
    const std::optional<std::string> text = ablage_.LeseText();
    if (!text) {
        return;
    }
    bool abgelehnt = false;
    clipText_ = platform::utf8Left(Feldzeichen(*text, abgelehnt), kEinfuegenMaximum);
    if (abgelehnt) {
        Piep();
    }
    std::string neu = clipText_;
    if (markiert_ == 0) {
        const std::size_t caret =
            platform::utf8Offset(vorEinfuegen_, static_cast<std::size_t>(std::max(0, form.GetCaretIndex(n))));
        neu = vorEinfuegen_.substr(0, caret) + clipText_ + vorEinfuegen_.substr(caret);
    }
    form.SetFeldText(n, neu);
    markiert_ = 0;
    Merke(form, kAktionEinfuegen, n);
}

void ClipBoard::Rueckgaengig(STRUCT_TABLE& form) {
    if (formular_ != 0 && formular_ == form.Laufnummer) {
        if (letzteAktion_ == kAktionAusschneiden || letzteAktion_ == kAktionLoeschen) {
            form.SetFeldTextLang(feld_, clipText_);
        } else if (letzteAktion_ == kAktionEinfuegen) {
            form.SetFeldTextLang(feld_, vorEinfuegen_);
        }
    }
    markiert_ = 0;
    letzteAktion_ = kAktionKeine;
}

} // namespace quastor
