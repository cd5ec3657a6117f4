#include "kalvo2001/ui/seiten_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace kalvo {
namespace {

bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

TEST(SeitenLayout, EveryComponentHasItsOwnPlaceOnAnA4Page) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        const SeitenLayout layout = LayoutBerechnen(s);
        EXPECT_EQ(layout.breite, kSeitenBreite);
        EXPECT_EQ(layout.hoehe, kSeitenHoehe);
        ASSERT_EQ(layout.komponenten.size(), s.komponenten.size());
        for (std::size_t i = 0; i < layout.komponenten.size(); ++i) {
            const Rechteck& r = layout.komponenten[i];
            EXPECT_GT(r.breite, 0) << s.komponenten[i].name;
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.breite, layout.breite) << s.komponenten[i].name;
            EXPECT_LE(r.y + r.hoehe, layout.hoehe) << s.komponenten[i].name;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Ueberlappen(r, layout.komponenten[j]))
                    << s.komponenten[i].name << " / " << s.komponenten[j].name;
            }
        }
    }
}

TEST(SeitenLayout, EveryLineWithFieldsShowsItsNumber) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        std::set<std::string> erwartet;
        for (const auto& k : s.komponenten) {
            const std::string zehn = ZehnStellen(k.name);
            if (!zehn.empty()) {
                erwartet.insert("Zeile " + std::to_string(std::stoi(zehn.substr(3, 3))));
            }
        }
        std::set<std::string> gezeigt;
        const SeitenLayout layout = LayoutBerechnen(s);
        for (const auto& text : layout.texte) {
            if (text.art == TextArt::Zeile && text.text.rfind("Zeile ", 0) == 0) {
                EXPECT_TRUE(gezeigt.insert(text.text).second) << text.text;
            }
        }
        EXPECT_EQ(gezeigt, erwartet);
        ASSERT_FALSE(layout.texte.empty());
        EXPECT_EQ(layout.texte.front().art, TextArt::Titel);
        EXPECT_EQ(layout.texte.front().text, SeitenTitel(s));
    }
}

TEST(SeitenLayout, RowsFollowTheLinesAndFieldsTheirNumbers) {
    const auto* s = FindeSeitenformular(0, 0);
    const SeitenLayout layout = LayoutBerechnen(*s);
    auto platz = [&](const std::string& name) {
        for (std::size_t i = 0; i < s->komponenten.size(); ++i) {
            if (s->komponenten[i].name == name) {
                return layout.komponenten[i];
            }
        }
        return Rechteck{};
    };
    // Line 8 is listed 02, 03, 01 but drawn 01, 02, 03.
    EXPECT_LT(platz("_1010080101").x, platz("_1010080201").x);
    EXPECT_LT(platz("_1010080201").x, platz("_1010080301").x);
    EXPECT_EQ(platz("_1010080101").y, platz("_1010080201").y);
    EXPECT_LT(platz("_1010070101").y, platz("_1010080101").y);
    // Line 24 is listed after line 28, but drawn above it.
    EXPECT_LT(platz("_1010240101").y, platz("_1010280101").y);
}

TEST(SeitenLayout, Titles) {
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(0, 0)), "Mantelbogen - Seite 1");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(4, 1)), "Anlage N (Ehefrau) - Seite 2");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(1, 2)), "Anlage Kinder - Kind in Zeile 1: Bruttoarbeitslohn");
    EXPECT_EQ(SeitenTitel(*FindeSeitenformular(1, 25)),
              "Anlage Kinder - Kind in Zeile 4: besondere Ausbildungskosten");
}

} // namespace
} // namespace kalvo
