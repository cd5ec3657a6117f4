#include "quastor2000/ui/clip_board.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/feld_eingabe.h"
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

    // A form with a name field (25 characters), a long-text field (999), an amount without sign
    // (8), a date (10) and an amount with sign (9).
    static std::unique_ptr<STRUCT_TABLE> NeuesFormular() {
        auto f = std::make_unique<STRUCT_TABLE>(3);
        f->Felder[1].Definiere("1040010101", "C", 0, 25, 0, 1000, 2000, 5000, 2600);
        f->Felder[2].DefiniereMitHinweis("1040020101", "C", 0, 0, 0, 1000, 2600, 5000, 3200, "Erläuterung");
        f->Felder[3].Definiere("1040030101", "U", 0, 8, 2, 1000, 3200, 5000, 3800);
        f->Felder[4].Definiere("1040040101", "D", 0, 10, 6, 1000, 3800, 5000, 4400);
        f->Felder[5].Definiere("1040050101", "N", 0, 9, 2, 1000, 4400, 5000, 5000);
        return f;
    }
    // Ctrl+V as the window runs it: the text the field takes, then the paste.
    void Einfuegen(int n) {
        if (const std::optional<std::string> text = clip.Einfuegetext(*form, n)) {
            clip.Einfuegen(*form, n, *text);
        }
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
        Einfuegen(f.feld);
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

constexpr char32_t kPiep = 1; // refused with the beep, without a message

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
                      Fall{"PasteKeepsTheFieldsCapacityAndBeepsForTheCut", 1, "", 0, 0, k150,
                           kAktionEinfuegen, "xxxxxxxxxxxxxxxxxxxxxxxxx", k150, kAktionEinfuegen, 0, 1},
                      Fall{"PasteCutToTheRoomLeftInsideAText", 1, "Bad Godesberg", 4, 0, "Muenstereifel-",
                           kAktionEinfuegen, "Bad MuenstereifeGodesberg", "Muenstereifel-", kAktionEinfuegen,
                           0, 1},
                      Fall{"PasteTakesAtMostAHundredCharactersAndBeepsForTheRest", 2, "", 0, 0, k150,
                           kAktionEinfuegen, k100.c_str(), k150, kAktionEinfuegen, 0, 1},
                      Fall{"NineDigitsIntoAnAmountOfEightAreRefusedWhole", 3, "", 0, 0, "123456789",
                           kAktionEinfuegen, "", "123456789", kAktionKeine, 0, 1},
                      Fall{"DigitsIntoAFullAmountAreRefused", 3, "12345678", 0, 0, "9", kAktionEinfuegen,
                           "12345678", "9", kAktionKeine, 0, 1},
                      Fall{"PasteWithACharacterNoFieldCanHoldIsRefusedWhole", 1, "Ort", -1, 1, "ab€😀c",
                           kAktionEinfuegen, "Ort", "ab€😀c", kAktionKeine, 1, 1},
                      Fall{"PasteOfATextEndsAtATabInsideWithTheBeep", 1, "Ort", -1, 1, "a\tb€😀c",
                           kAktionEinfuegen, "a", "a\tb€😀c", kAktionEinfuegen, 0, 1},
                      Fall{"PasteOfATextEndsAtALineBreakInsideWithTheBeep", 1, "", 0, 0, "Köln\r\nDeutz",
                           kAktionEinfuegen, "Köln", "Köln\r\nDeutz", kAktionEinfuegen, 0, 1},
                      Fall{"PasteWithInvalidBytesIsRefusedWhole", 1, "", 0, 0, "x\xFFy", kAktionEinfuegen, "",
                           "x\xFFy", kAktionKeine, 0, 1},
                      Fall{"PasteWithAControlCharacterIsRefusedWhole", 1, "", 0, 0, "y\xC2\x85z",
                           kAktionEinfuegen, "", "y\xC2\x85z", kAktionKeine, 0, 1},
                      Fall{"PasteDropsWhiteSpaceAtBothEnds", 1, "Bonn", 0, 0, " \t Bad\u00A0\r\n",
                           kAktionEinfuegen, "BadBonn", " \t Bad\u00A0\r\n", kAktionEinfuegen, 0, 0},
                      Fall{"PasteKeepsWhiteSpaceInside", 1, "", 0, 0, "\nBad Ems ", kAktionEinfuegen,
                           "Bad Ems", "\nBad Ems ", kAktionEinfuegen, 0, 0},
                      Fall{"PasteWithoutTextOnTheClipboardChangesNothing", 1, "Haus", -1, 1, std::nullopt,
                           kAktionEinfuegen, "Haus", std::nullopt, kAktionKeine, 1, 0}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST_F(ClipBoardTest, PasteOfAHundredAndFiftyCharactersTakesTheFirstHundred) {
    ablage.text = std::string(100, 'a') + std::string(50, 'b');
    Einfuegen(2);
    EXPECT_EQ(form->GetFeldText(2), std::string(100, 'a'));
    EXPECT_EQ(clip.ClipText(), std::string(100, 'a'));
}

// A paste is held to the rules of typing: each character is checked at the place it takes after
// the insertion (over a selection in the emptied field). One refused character refuses the whole
// paste with the beep and the message typing it gives, and an amount or a date that has no room for
// the whole paste refuses it with the beep; the field, the mark and the last action stay.
TEST_F(ClipBoardTest, PasteIsHeldToTheTypingRulesOfTheField) {
    struct TypFall {
        const char* name;
        int feld;
        const char* text;
        int caret; // -1: end
        int markiert;
        const char* ablage;
        const char* nachher;
        char32_t abgelehnt; // the character named in the message; 0 when taken, kPiep refused silently
    };
    const TypFall faelle[] = {
        {"amount with separators", 3, "", 0, 0, "1.250,80", "", U'.'},
        {"amount between words", 3, "12", -1, 0, "abc 1.234,56 DM", "12", U'a'},
        {"amount with blanks and a line end", 3, "", 0, 0, " 125080\r\n", "125080", 0},
        {"amount with a blank inside", 3, "", 0, 0, "1 250", "", U' '},
        {"amount past the capacity is refused whole", 3, "", 0, 0, "1234567890", "", kPiep},
        {"signed amount past the capacity is refused whole", 5, "-1", -1, 0, "23456789", "-1", kPiep},
        {"date past the capacity is refused whole", 4, "", 0, 0, "01.02.1962 geboren", "", kPiep},
        {"sign first", 5, "", 0, 0, "-400", "-400", 0},
        {"sign after a digit", 5, "5", -1, 0, "-4", "5", U'-'},
        {"whole date", 4, "", 0, 0, "01.02.1962", "01.02.1962", 0},
        {"rest of a date", 4, "01", -1, 0, ".02.1962", "01.02.1962", 0},
        {"point where it belongs after the insertion", 4, "0102", 2, 0, ".", "01.02", 0},
        {"point where a digit belongs", 4, "01", 0, 0, ".", "01", U'.'},
        {"date over a selected date", 4, "01.02.1962", -1, 1, "x", "01.02.1962", U'x'},
        {"digits over a selected amount", 3, "12345678", -1, 1, "99", "99", 0},
    };
    for (const TypFall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.messages.clear();
        dienste.beeps = 0;
        clip.Rueckgaengig(*form);
        Text(f.feld, f.text, f.caret);
        clip.SetMarkiert(f.markiert);
        ablage.text = f.ablage;
        const quastor::STRUCT_FELD vorher = form->Felder[f.feld];
        Einfuegen(f.feld);
        EXPECT_EQ(form->GetFeldText(f.feld), f.nachher);
        EXPECT_EQ(dienste.beeps, f.abgelehnt == 0 ? 0 : 1); // every refused paste beeps
        if (f.abgelehnt == 0) {
            EXPECT_TRUE(dienste.messages.empty());
            EXPECT_EQ(clip.GetLetzteAktion(), kAktionEinfuegen);
            EXPECT_EQ(clip.IsMarkiert(), 0);
            continue;
        }
        EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
        EXPECT_EQ(clip.IsMarkiert(), f.markiert);
        if (f.abgelehnt == kPiep) {
            EXPECT_TRUE(dienste.messages.empty());
            continue;
        }
        ASSERT_EQ(dienste.messages.size(), 1u);
        EXPECT_EQ(dienste.messages[0].text, quastor::ZeichenMeldung(vorher, f.abgelehnt));
        EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
        EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Information);
    }
    // The message names the refused character and asks for what the type takes.
    ablage.text = "1.250,80";
    Text(3, "");
    dienste.messages.clear();
    Einfuegen(3);
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text,
              "Das von Ihnen eingegebene Zeichen '.' ist nicht zulässig.\n\nBitte geben Sie nur ganzzahlige "
              "Werte ohne Vorzeichen ein!\n(Beispiel: 17, 400 oder 6397)");
}

// A paste never pushes the field's own characters out: a full date takes nothing, a nearly full one
// only what has room, each refused as typing refuses a character there, with the beep of a full
// field or the message of the type; the field, its caret, the mark and the last action stay. Over a
// selection the whole field is free, and a valid date replaces the valid date.
TEST_F(ClipBoardTest, APasteIntoAFullOrNearlyFullDateIsRefusedAsTypingRefusesIt) {
    struct DatumFall {
        const char* name;
        const char* text;
        int caret; // -1: end
        int markiert;
        const char* ablage;
        const char* nachher;
        int piepser;
        const char* meldungZeichen; // the character the message names; nullptr without a message
    };
    const DatumFall faelle[] = {
        {"letters before a full date", "01.02.1962", 0, 0, "ab", "01.02.1962", 1, nullptr},
        {"digits before a full date", "01.02.1962", 0, 0, "11", "01.02.1962", 1, nullptr},
        {"a digit after a full date", "01.02.1962", -1, 0, "1", "01.02.1962", 1, nullptr},
        {"a digit and a letter before a nearly full date", "01.02.196", 0, 0, "1x", "01.02.196", 1, nullptr},
        {"a digit that shifts a nearly full date", "01.02.196", 0, 0, "1", "01.02.196", 1, "1"},
        {"the last digit of the year", "01.02.196", -1, 0, "2", "01.02.1962", 0, nullptr},
        {"a letter as the last digit of the year", "01.02.196", -1, 0, "x", "01.02.196", 1, "x"},
        {"the last digit of the year and one more", "01.02.196", -1, 0, "23", "01.02.196", 1, nullptr},
        {"a valid date over the selected date", "01.02.1962", -1, 1, "10.03.1972", "10.03.1972", 0, nullptr},
        {"letters over the selected date", "01.02.1962", -1, 1, "ab", "01.02.1962", 1, "a"},
        {"a date into the empty field", "", 0, 0, " 01.02.1962\r\n", "01.02.1962", 0, nullptr},
    };
    for (const DatumFall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.messages.clear();
        dienste.beeps = 0;
        clip.Rueckgaengig(*form);
        ablage.text = "vorher";
        clip.SetMarkiert(0);
        Text(1, "");
        Einfuegen(1); // a last action: the paste of "vorher" into field 1
        ASSERT_EQ(clip.GetLetzteAktion(), kAktionEinfuegen);
        Text(4, f.text, f.caret);
        clip.SetMarkiert(f.markiert);
        const int caretVorher = form->GetCaretIndex(4);
        ablage.text = f.ablage;
        Einfuegen(4);
        EXPECT_EQ(form->GetFeldText(4), f.nachher);
        EXPECT_EQ(dienste.beeps, f.piepser);
        const bool genommen = f.piepser == 0 && f.meldungZeichen == nullptr;
        if (f.meldungZeichen == nullptr) {
            EXPECT_TRUE(dienste.messages.empty());
        } else {
            ASSERT_EQ(dienste.messages.size(), 1u);
            EXPECT_EQ(dienste.messages[0].text,
                      "Das von Ihnen eingegebene Zeichen '" + std::string(f.meldungZeichen) +
                          "' ist nicht zulässig. \n\nBitte geben Sie das Datum in der Form TT.MM.JJJJ ein!\n"
                          "(Beispiel: 01.02.1962 oder 10.03.1972)");
            EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
        }
        EXPECT_EQ(clip.IsMarkiert(), genommen ? 0 : f.markiert);
        EXPECT_EQ(clip.GetLetzteAktion(), kAktionEinfuegen);
        if (!genommen) {
            EXPECT_EQ(form->GetCaretIndex(4), caretVorher);
            // The last paste is still the one into field 1: undo empties that field.
            clip.Rueckgaengig(*form);
            EXPECT_EQ(form->GetFeldText(1), "");
            EXPECT_EQ(form->GetFeldText(4), f.text);
        }
    }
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
    ablage.text = "Stadt-";
    Einfuegen(1);
    ASSERT_EQ(form->GetFeldText(1), "Stadt-Bonn");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Bonn");

    clip.SetMarkiert(1);
    clip.Loeschen(*form, 1);
    ASSERT_EQ(form->GetFeldText(1), "");
    clip.Rueckgaengig(*form);
    EXPECT_EQ(form->GetFeldText(1), "Bonn");
    EXPECT_EQ(ablage.text, "Stadt-");
}

// The undo stands while the field holds what the action left in it: a field changed since, by any
// road (typed into, pasted into by another program's text, written by a dialog), keeps its text.
TEST_F(ClipBoardTest, UndoOfAFieldChangedSinceTheActionRestoresNothing) {
    Text(1, "Bonn");
    clip.SetMarkiert(1);
    clip.Ausschneiden(*form, 1);
    ASSERT_EQ(clip.RueckgaengigFeld(*form), 1);
    form->SetFeldText(1, "Köln");
    EXPECT_EQ(clip.RueckgaengigFeld(*form), 0);
    EXPECT_FALSE(clip.AktionGilt(*form));
    EXPECT_EQ(clip.Rueckgaengig(*form), 0);
    EXPECT_EQ(form->GetFeldText(1), "Köln");
    EXPECT_EQ(clip.GetLetzteAktion(), kAktionKeine);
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
    clip.RueckgaengigBeenden();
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
