#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/drawproc_farben.h"
#include "quastor2000/engine/feld_eingabe.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/stammdaten.h"
#include "quastor2000/forms/formulare.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = testing_support::RecordingCanvas::Kind;
using quastor::STRUCT_TABLE;

// The field editor and display on the real Mantelbogen.
class FeldMantelTest : public ::testing::Test {
protected:
    void SetUp() override {
        quastor::ProgrammZustandZuruecksetzen();
        quastor::SetzeDienste(&dienste);
        form = quastor::ErzeugeFormularKlasse(0);
        form->DefiniereFelder();
        form->DefiniereBoxen();
    }
    void TearDown() override { quastor::ProgrammZustandZuruecksetzen(); }

    static bool Innen(int x, int y, int links, int oben, int rechts, int unten) {
        const int z = quastor::ZoomWerte.ZoomX;
        return x > quastor::SeitenPixel(links, z) && x < quastor::SeitenPixel(rechts, z) &&
               y > quastor::SeitenPixel(oben, z) && y < quastor::SeitenPixel(unten, z);
    }

    testing_support::RecordingServices dienste;
    std::unique_ptr<STRUCT_TABLE> form;
};

// The middle of every field and box of every page hits a record of that page that holds it.
TEST_F(FeldMantelTest, EveryFieldAndBoxIsHitAtItsMiddle) {
    for (int zoom : {1000, 2500}) {
        quastor::ZoomWerte.ZoomX = quastor::ZoomWerte.ZoomY = zoom;
        int felder = 0;
        int boxen = 0;
        for (int seite = 0; seite < form->Seiten; ++seite) {
            form->AktuelleSeite = seite;
            for (int n = form->GetErstesFeldDerSeite(); n <= form->GetLetztesFeldDerSeite(); ++n) {
                const quastor::STRUCT_FELD& f = form->Felder[n];
                if (f.Links == f.Rechts) {
                    EXPECT_EQ(f.Kenn, "1010000501"); // the tax-number field has no area; nothing hits it
                    continue;
                }
                const int x = quastor::SeitenPixel((f.Links + f.Rechts) / 2, zoom);
                const int y = quastor::SeitenPixel((-f.Oben - f.Unten) / 2, zoom);
                const int k = form->FindFeldByPoint(x, y);
                ASSERT_GT(k, 0) << f.Kenn;
                EXPECT_GE(k, form->GetErstesFeldDerSeite());
                const quastor::STRUCT_FELD& g = form->Felder[k];
                EXPECT_TRUE(Innen(x, y, g.Links, -g.Oben, g.Rechts, -g.Unten)) << f.Kenn;
                ++felder;
            }
            for (int n = form->GetErsteBoxDerSeite(); n <= form->GetLetzteBoxDerSeite(); ++n) {
                const quastor::STRUCT_BOX& b = form->Boxen[n];
                if (b.Kenn.empty()) {
                    continue; // box record 1 stays empty
                }
                const int x = quastor::SeitenPixel((b.Links + b.Rechts) / 2, zoom);
                const int y = quastor::SeitenPixel((-b.Oben - b.Unten) / 2, zoom);
                EXPECT_EQ(form->FindBoxByPoint(x, y), n) << b.Kenn;
                ++boxen;
            }
        }
        EXPECT_EQ(felder, 156);
        EXPECT_EQ(boxen, 58);
    }
}

// Every field of page 1 but the second form of the tax number, which has no area.
TEST_F(FeldMantelTest, EmptyFieldViewMarksEveryFieldOfThePage) {
    testing_support::RecordingCanvas seite;
    form->ZeichneLeereFelder(seite);
    const int anzahl = form->GetLetztesFeldDerSeite() - form->GetErstesFeldDerSeite() + 1;
    EXPECT_EQ(static_cast<int>(seite.of(Kind::Rect).size()), anzahl - 1);
    for (const auto& c : seite.of(Kind::Rect)) {
        EXPECT_LT(c.x1, c.x2);
    }
}

// A date typed key by key into the first date field shows on the page in its comb or its line.
TEST_F(FeldMantelTest, TypedDateShowsOnThePage) {
    int n = 0;
    for (int i = 1; i <= form->GetLetztesFeld() && n == 0; ++i) {
        if (form->GetFeldTyp(i).rfind('D', 0) == 0) {
            n = i;
        }
    }
    ASSERT_GT(n, 0);
    while (!(n >= form->GetErstesFeldDerSeite() && n <= form->GetLetztesFeldDerSeite())) {
        form->NextSeite();
    }
    testing_support::RecordingCanvas pixel;
    platform::Point caret;
    bool platz = true;
    for (char c : std::string("01.02.1962")) {
        platz = form->Eingabe(pixel, n, 0, 0, quastor::Tastendruck::Zeichen(static_cast<unsigned char>(c)),
                              caret);
    }
    EXPECT_FALSE(platz);
    EXPECT_EQ(form->GetFeldText(n), "01.02.1962");
    EXPECT_TRUE(dienste.messages.empty());

    testing_support::RecordingCanvas seite;
    form->ZeichneInhalte(seite);
    std::string gezeigt;
    for (const auto& c : seite.calls) {
        if (c.kind == Kind::Text || c.kind == Kind::TextInRect) {
            gezeigt += c.text;
        }
    }
    EXPECT_EQ(gezeigt, "01.02.1962");

    // A click at the start of the field puts the caret before the first character.
    const platform::Point punkt = form->GetFeldPoint(n);
    form->SetCaretByPoint(pixel, n, 0, 0, punkt.x - 40);
    EXPECT_EQ(form->GetCaretIndex(n), 0);
}

} // namespace
