// What the page shows of a field stays inside the field: contents, empty-field markers and error
// frames of every field of every form, and the tax-number record of the Mantelbogen that has no
// area and shows nothing at all.
#include "quastor2000/engine/feld_anzeige.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"
#include "quastor2000/forms/v_zuv_1a.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

// A text longer than any capacity, as a project file may bring it.
const std::string kLangerText(60, '8');

bool Flaeche(const quastor::STRUCT_FELD& f) {
    return f.Rechts > f.Links && f.Oben > f.Unten;
}

// Whether a drawn content lies inside the field: a text rectangle as a whole, a comb character by
// its centre and its top.
bool ImFeld(const Call& c, const quastor::STRUCT_FELD& f) {
    const int links = f.Links;
    const int rechts = f.Rechts;
    const int oben = -f.Oben;
    const int unten = -f.Unten;
    if (c.kind == Kind::TextInRect) {
        return c.x1 >= links && c.x2 <= rechts && c.y1 >= oben && c.y2 <= unten && c.x1 < c.x2 && c.y1 < c.y2;
    }
    return c.x1 > links && c.x1 < rechts && c.y1 >= oben && c.y1 < unten;
}

TEST(FeldInhalte, EveryContentStaysInsideItsFieldAndAFieldWithoutAreaShowsNothing) {
    int ohneFlaeche = 0;
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        auto form = quastor::ErzeugeFormularKlasse(art);
        form->DefiniereFelder();
        form->DefiniereBoxen();
        for (int n = 1; n <= form->GetLetztesFeld(); ++n) {
            const quastor::STRUCT_FELD& f = form->Felder[n];
            if (f.Kenn.empty()) {
                continue;
            }
            const int kapazitaet = f.Kapazitaet; // a longer text makes the record grow
            RecordingCanvas leer;
            quastor::ZeichneLeermarke(leer, f, n);
            form->SetFeldTextLang(n, f.GetHinweis() == "Religion" ? "03" : kLangerText);
            form->SetFehlerMarke(n, true);
            RecordingCanvas inhalt;
            quastor::ZeichneInhalt(inhalt, f);
            RecordingCanvas rahmen;
            quastor::ZeichneFehlerRahmen(rahmen, f);
            if (!Flaeche(f)) {
                ++ohneFlaeche;
                EXPECT_TRUE(leer.calls.empty()) << f.Kenn;
                EXPECT_TRUE(inhalt.calls.empty()) << f.Kenn;
                EXPECT_TRUE(rahmen.calls.empty()) << f.Kenn;
                continue;
            }
            ASSERT_FALSE(inhalt.calls.empty()) << f.Kenn;
            if (f.Raster != 0) {
                // A comb shows one character per cell, and it has a cell for every character the
                // field can hold; a longer text shows what its cells hold.
                EXPECT_EQ(static_cast<int>(inhalt.calls.size()), std::min(kapazitaet, 60)) << f.Kenn;
            }
            for (const Call& c : inhalt.calls) {
                EXPECT_TRUE(ImFeld(c, f)) << "form " << art << " field " << f.Kenn << " draws at (" << c.x1
                                          << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")";
            }
        }
    }
    EXPECT_EQ(ohneFlaeche, 1); // the second form of the tax number on the Mantelbogen
}

// Page 1 of the Mantelbogen after the tax-number dialog has filled its three records: the tax
// office and the tax number show in their lines, the second form of the number nowhere.
TEST(FeldInhalte, TheSecondFormOfTheTaxNumberIsNotDrawnOnPageOne) {
    quastor::V_ZUV_1A form;
    form.DefiniereFelder();
    form.DefiniereBoxen();
    ASSERT_EQ(form.GetFeldKenn(2), "1010000501");
    form.SetFeldTextLang(1, "Finanzamt Musterstadt");
    form.SetFeldTextLang(2, "9198012345678");
    form.SetFeldTextLang(3, "98/123/45678");

    RecordingCanvas dc;
    form.ZeichneSeite(dc);
    const std::size_t vordruck = dc.calls.size();
    form.ZeichneInhalte(dc);
    form.SetFehlerMarke(2, true);
    form.ZeichneFehlerMarken(dc);

    std::vector<std::string> texte;
    for (std::size_t i = vordruck; i < dc.calls.size(); ++i) {
        const Call& c = dc.calls[i];
        if (c.kind == Kind::Text || c.kind == Kind::TextInRect) {
            texte.push_back(c.text);
            EXPECT_GE(std::min(c.x1, c.x2), 1450) << c.text; // nothing left of the page's frame line
        }
        EXPECT_NE(c.kind, Kind::Line) << "an error frame of a field without area";
    }
    std::vector<std::string> gefuellt;
    for (const std::string& t : texte) {
        if (!t.empty()) {
            gefuellt.push_back(t);
        }
    }
    EXPECT_EQ(gefuellt, (std::vector<std::string>{"Finanzamt Musterstadt", "98/123/45678"}));
}

} // namespace
