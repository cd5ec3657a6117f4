#include "quastor2000/ui/clip_board.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "tests/support/recording_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace quastor;

// The desktop clipboard as a variable; `belegt` plays another program holding it.
class FakeAblage : public Zwischenablage {
public:
    bool SchreibeText(const std::string& t) override {
        if (belegt) {
            return false;
        }
        text = t;
        return true;
    }
    std::optional<std::string> LeseText() override { return text; }

    std::optional<std::string> text;
    bool belegt = false;
};

class ClipBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeDienste(&dienste);
        form = NeuesFormular();
    }
    void TearDown() override { SetzeDienste(nullptr); }

    // A form with a name field (25 characters) and a long-text field (999).
    static std::unique_ptr<STRUCT_TABLE> NeuesFormular() {
        auto f = std::make_unique<STRUCT_TABLE>(3);
        f->Felder[1].Definiere("1040010101", "C", 0, 25, 0, 1000, 2000, 5000, 2600);
        f->Felder[2].DefiniereMitHinweis("1040020101", "C", 0, 0, 0, 1000, 2600, 5000, 3200, "Erläuterung");
        return f;
    }
    // Field n holds the text, the caret at `caret` (-1: at its end).
    void Text(int n, const std::string& text, int caret = -1) {
        form->SetFeldTextLang(n, text);
        form->Felder[n].Caret = caret < 0 ? form->Felder[n].Laenge : caret;
    }

    testing_support::RecordingServices dienste;
    FakeAblage ablage;
    ClipBoard clip{ablage};
    std::unique_ptr<STRUCT_TABLE> form;
};

TEST_F(ClipBoardTest, ANewClipBoardHasNoActionAndNoMark) {
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
    EXPECT_EQ(clip.IsMarkiert(), 0);
    EXPECT_EQ(clip.Formular(), 0u);
}

// One action on field 1 (or 2) from a given state.
struct Fall {
    const char* name;
    int feld;
    const char* text;
    int caret; // -1: end
    int markiert;
    std::optional<std::string> ablageVorher;
    int aktion;
    const char* feldNachher;
    std::optional<std::string> ablageNachher;
    int letzteAktion;
    int markeNachher;
    int piepser;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class ClipBoardFall : public ClipBoardTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(ClipBoardFall, ChangesFieldClipboardAndState) {
    const Fall& f = GetParam();
    Text(f.feld, f.text, f.caret);
    clip.SetMarkiert(f.markiert);
    ablage.text = f.ablageVorher;
    switch (f.aktion) {
    case kAktionAusschneiden:
        clip.Ausschneiden(*form, f.feld);
        break;
    case kAktionKopieren:
        clip.Kopieren(*form, f.feld);
        break;
    case kAktionEinfuegen:
        clip.Einfuegen(*form, f.feld);
        break;
    case kAktionLoeschen:
        clip.Loeschen(*form, f.feld);
        break;
    default:
        FAIL();
    }
    EXPECT_EQ(form->GetFeldText(f.feld), f.feldNachher);
    EXPECT_EQ(ablage.text, f.ablageNachher);
    EXPECT_EQ(clip.GetLetzteAktion(), f.letzteAktion);
    EXPECT_EQ(clip.IsMarkiert(), f.markeNachher);
    EXPECT_EQ(dienste.beeps, f.piepser);
}

const std::string k100 = std::string(100, 'x');
const std::string k150 = std::string(150, 'x');

INSTANTIATE_TEST_SUITE_P(
    Aktionen, ClipBoardFall,
    ::testing::Values(Fall{"CutEmptiesTheFieldAndFillsTheClipboard", 1, "Müller", -1, 1, std::nullopt,
                           kAktionAusschneiden, "", "Müller", kAktionAusschneiden, 0, 0},
                      Fall{"CopyKeepsFieldAndMark", 1, "Müller", -1, 1, "alt", kAktionKopieren, "Müller",
                           "Müller", kAktionKopieren, 1, 0},
                      Fall{"DeleteEmptiesTheFieldButNotTheClipboard", 1, "Müller", -1, 1, "alt",
                           kAktionLoeschen, "", "alt", kAktionLoeschen, 0, 0},
                      Fall{"PasteInsertsAtTheCaret", 1, "Hauptstr", 4, 0, "xx", kAktionEinfuegen,
                           "Haupxxtstr", "xx", kAktionEinfuegen, 0, 0},
                      Fall{"PasteReplacesASelectedText", 1, "Hauptstr", 4, 1, "Ring", kAktionEinfuegen,
                           "Ring", "Ring", kAktionEinfuegen, 0, 0},
                      Fall{"PasteCountsTheCaretInCharacters", 1, "Öhringen", 1, 0, "ä", kAktionEinfuegen,
                           "Öähringen", "ä", kAktionEinfuegen, 0, 0},
                      Fall{"PasteKeepsTheFieldsCapacity", 1, "", 0, 0, k150, kAktionEinfuegen,
                           "xxxxxxxxxxxxxxxxxxxxxxxxx", k150, kAktionEinfuegen, 0, 0},
                      Fall{"PasteTakesAtMostAHundredCharacters", 2, "", 0, 0, k150, kAktionEinfuegen,
                           k100.c_str(), k150, kAktionEinfuegen, 0, 0},
                      Fall{"PasteLeavesOutWhatAFieldCannotHold", 1, "", 0, 0, "a\tb\r\n€😀c", kAktionEinfuegen,
                           "ab€c", "a\tb\r\n€😀c", kAktionEinfuegen, 0, 1},
                      Fall{"PasteLeavesOutInvalidBytesAndOtherControls", 1, "", 0, 0, "x\xFFy\xC2\x85z\x7F",
                           kAktionEinfuegen, "xyz", "x\xFFy\xC2\x85z\x7F", kAktionEinfuegen, 0, 1},
                      Fall{"PasteWithoutTextOnTheClipboardChangesNothing", 1, "Haus", -1, 1, std::nullopt,
                           kAktionEinfuegen, "Haus", std::nullopt, kAktionKeine, 1, 0}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST_F(ClipBoardTest, PasteOfAHundredAndFiftyCharactersTakesTheFirstHundred) {
    ablage.text = std::string(100, 'a') + std::string(50, 'b');
    clip.Einfuegen(*form, 2);
    EXPECT_EQ(form->GetFeldText(2), std::string(100, 'a'));
    EXPECT_EQ(clip.ClipText(), std::string(100, 'a'));
}

TEST_F(ClipBoardTest, CutThenUndoRestoresAndASecondUndoDoesNothing) {
    Text(1, "Steuerberater");
    clip.SetMarkiert(1);
    clip.Ausschneiden(*form, 1);
    ASSERT_EQ(form->GetFeldText(1), "");
    ASSERT_EQ(ablage.text, "Steuerberater");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Steuerberater");
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
    form->SetFeldText(1, "neu");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "neu");
}

TEST_F(ClipBoardTest, UndoOfPasteAndDeleteBringsTheOldTextBack) {
    Text(1, "Bonn", 0);
    ablage.text = "Stadt ";
    clip.Einfuegen(*form, 1);
    ASSERT_EQ(form->GetFeldText(1), "Stadt Bonn");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Bonn");

    clip.SetMarkiert(1);
    clip.Loeschen(*form, 1);
    ASSERT_EQ(form->GetFeldText(1), "");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Bonn");
    EXPECT_EQ(ablage.text, "Stadt ");
}

TEST_F(ClipBoardTest, UndoAfterCopyChangesNoFieldButEndsTheAction) {
    Text(1, "Bonn");
    clip.SetMarkiert(1);
    clip.Kopieren(*form, 1);
    form->SetFeldText(1, "Köln");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Köln");
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
    EXPECT_EQ(clip.IsMarkiert(), 0);
}

// A long text (the field edit dialog writes up to 999 characters) is kept whole by cut, delete and undo.
TEST_F(ClipBoardTest, ASixHundredCharacterFieldCutAndUndoneComesBackWhole) {
    std::string lang;
    for (int i = 0; i < 600; ++i) {
        lang += static_cast<char>('a' + i % 26);
    }
    lang.replace(300, 1, "ß");
    Text(2, lang);
    clip.SetMarkiert(1);
    clip.Ausschneiden(*form, 2);
    EXPECT_EQ(ablage.text, lang);
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(2), lang);
    EXPECT_EQ(platform::utf8Length(form->GetFeldText(2)), 600u);

    clip.SetMarkiert(1);
    clip.Loeschen(*form, 2);
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(2), lang);
}

TEST_F(ClipBoardTest, UndoOnAnotherFormOrAfterTheFormWasLeftDoesNothing) {
    Text(1, "Müller");
    clip.SetMarkiert(1);
    clip.Ausschneiden(*form, 1);
    auto anderes = NeuesFormular();
    anderes->SetFeldText(1, "fremd");
    clip.Rueckgaengig(*anderes);
    EXPECT_EQ(anderes->GetFeldText(1), "fremd");
    EXPECT_EQ(form->GetFeldText(1), "");

    Text(1, "Meier");
    clip.SetMarkiert(1);
    clip.Loeschen(*form, 1);
    clip.FormVerlassen();
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "");
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
}

// A form made later at the address of a removed one is still another form.
TEST_F(ClipBoardTest, AFormMadeInPlaceOfTheRemovedOneIsAnotherForm) {
    Text(1, "Müller");
    clip.SetMarkiert(1);
    clip.Ausschneiden(*form, 1);
    STRUCT_TABLE* platz = form.get();
    form->~STRUCT_TABLE();
    new (platz) STRUCT_TABLE(3);
    platz->Felder[1].Definiere("1040010101", "C", 0, 25, 0, 1000, 2000, 5000, 2600);
    clip.Rueckgaengig(*platz);
    EXPECT_EQ(platz->GetFeldText(1), "");
}

TEST_F(ClipBoardTest, AClipboardHeldByAnotherProgramTakesNothing) {
    Text(1, "Müller");
    clip.SetMarkiert(1);
    ablage.text = "alt";
    ablage.belegt = true;
    clip.Ausschneiden(*form, 1);
    EXPECT_EQ(form->GetFeldText(1), "Müller");
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
    EXPECT_EQ(ablage.text, "alt");
}

} // namespace
