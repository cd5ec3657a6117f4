/*
 * Checks how keys, clicks and pastes change a field's text, caret and selection, and how the user
 * is told about a refusal. A character must pass the check for the field's type and find room
 * within the capacity. Typing a character of the wrong type brings a message, while a full field
 * or a key with nothing to do brings a beep. The recorded messages and beeps in dienste are
 * therefore as much a result as the text, and tables with several cases clear them between cases.
 * Pastes go through AngenommenerText, which only decides what may be taken and leaves the
 * insertion to its caller.
 */
#include "tests/quastor2000/engine/feld_test_form.h"

#include "platform/core/encoding.h"
#include "quastor2000/engine/feld_eingabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using quastor::Tastendruck;
using testing_support::FeldTest;

// Expected message for type D, shared by the table of messages and the test of date entry. The %s
// takes the refused character.
constexpr const char* kDatum =
    "Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben Sie das "
    "Datum in der Form TT.MM.JJJJ ein!\n(Beispiel: 01.02.1962 oder 10.03.1972)";

// The character is passed as a UTF-8 string rather than a single char, so that "ä" with its two
// bytes arrives whole.
std::string Meldung(const char* format, const std::string& zeichen) {
    return quastor::Format(format, zeichen.c_str());
}

struct ZeichenFall {
    const char* typ;
    const char* text;
    char32_t zeichen;
    bool erlaubt;
};

// Type D wants a point at positions 2 and 5 and digits elsewhere. E and G take digits only, N also
// a sign as its very first character, U no sign at all, and C and X accept the characters tried
// here. The last D case passes because a complete date has no position left to compare: refusing
// an eleventh character is a matter of capacity, not of this check.
TEST_F(FeldTest, CharacterCheckByTypeAndPosition) {
    const ZeichenFall faelle[] = {
        {"D", "", U'0', true},       {"D", "0", U'.', false},      {"D", "01", U'.', true},
        {"D", "01", U'1', false},    {"D", "01.", U'0', true},     {"D", "01.02", U'.', true},
        {"D", "01.02", U'1', false}, {"D", "01.02.", U'x', false}, {"D", "01.02.1962", U'x', true},
        {"E", "", U'.', false},      {"E", "0102", U'9', true},    {"G", "", U'a', false},
        {"G", "01", U'2', true},     {"N", "", U'-', true},        {"N", "", U'+', true},
        {"N", "1", U'-', false},     {"N", "-", U'+', false},      {"N", "", U'a', false},
        {"U", "", U'-', false},      {"U", "", U'7', true},        {"C", "", U'%', true},
        {"C", "abc", U'ä', true},    {"X", "", U'#', true},
    };
    for (const auto& f : faelle) {
        const int n = Feld(f.typ, 12);
        Text(n, f.text);
        EXPECT_EQ(quastor::IstZeichenZulaessig(form->Felder[n], f.zeichen), f.erlaubt)
            << f.typ << " '" << f.text << "' " << static_cast<unsigned>(f.zeichen);
    }
}

TEST_F(FeldTest, RefusedCharacterShowsTheMessageOfItsType) {
    struct Fall {
        const char* typ;
        char32_t zeichen;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"D", U'x', Meldung(kDatum, "x")},
        {"E", U'.',
         Meldung("Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben Sie das Datum "
                 "in der Form TTMMJJJJ ein!\n(Beispiel: 01021962 oder 10031972)",
                 ".")},
        {"G", U'ä',
         Meldung("Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig. \n\nBitte geben Sie das Datum "
                 "in der Form TTMM ein!\n(Beispiel: 0102 oder 1012)",
                 "ä")},
        {"N", U'a',
         Meldung("Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig.\n\nBitte geben Sie nur "
                 "ganzzahlige Werte ein!\n(Beispiel: 17, -400 oder 6397)",
                 "a")},
        {"U", U'-',
         Meldung("Das von Ihnen eingegebene Zeichen '%s' ist nicht zulässig.\n\nBitte geben Sie nur "
                 "ganzzahlige Werte ohne Vorzeichen ein!\n(Beispiel: 17, 400 oder 6397)",
                 "-")},
    };
    for (const auto& f : faelle) {
        dienste.messages.clear();
        const int n = Feld(f.typ, 0);
        // The result tells whether the field still has room, not whether the character was taken,
        // so a refused character on an empty field gives true.
        EXPECT_TRUE(Eingabe(n, Tastendruck::Zeichen(f.zeichen))); // the field still has room
        EXPECT_EQ(form->GetFeldText(n), "") << f.typ;
        ASSERT_EQ(dienste.messages.size(), 1u) << f.typ;
        EXPECT_EQ(dienste.messages[0].text, f.meldung);
        EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
        EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Information);
        EXPECT_EQ(dienste.messages[0].buttons, platform::Buttons::Ok);
    }
}

TEST_F(FeldTest, DateFieldIsCheckedByLengthNotByCaret) {
    const int n = Feld("D", 4);
    // Type D fixes its capacity at 10, the length of TT.MM.JJJJ, whatever was asked for.
    EXPECT_EQ(form->Felder[n].Kapazitaet, 10);
    Tippe(n, "01");
    EXPECT_EQ(dienste.messages.size(), 0u);
    // With two characters present the third must be a point, so the digit is refused and the text
    // stays "01". The typing after it can therefore continue with ".02.1962".
    Tippe(n, "1");
    ASSERT_EQ(dienste.messages.size(), 1u);
    EXPECT_EQ(dienste.messages[0].text, Meldung(kDatum, "1"));
    Tippe(n, ".02.1962");
    EXPECT_EQ(form->GetFeldText(n), "01.02.1962");
    EXPECT_FALSE(form->HatFeldPlatz(n));

    const int m = Feld("D", 10);
    Text(m, "0102");
    // A point at position 2 would be right here, but the typing check goes by the length 4, where
    // a digit is due. A paste is checked at the caret instead and accepts the same point.
    form->Felder[m].Caret = 2;
    dienste.messages.clear();
    Tippe(m, ".");
    EXPECT_EQ(form->GetFeldText(m), "0102");
    EXPECT_EQ(dienste.messages.size(), 1u);
}

TEST_F(FeldTest, SignOnlyFirstInNumberField) {
    const int n = Feld("N", 0);
    EXPECT_EQ(form->Felder[n].Kapazitaet, 9);
    // The "+" is refused with one message and the remaining characters still go in, leaving
    // "-400".
    Tippe(n, "-40+0");
    EXPECT_EQ(form->GetFeldText(n), "-400");
    ASSERT_EQ(dienste.messages.size(), 1u);
    // The example "-400" occurs in the message for type N, while the one for U shows 400 without a
    // sign. Finding it proves that the message of the right type was shown.
    EXPECT_NE(dienste.messages[0].text.find("-400"), std::string::npos);
}

// Switching the option off removes the type check, and with it the messages, but not the capacity:
// five of the six characters go in and the sixth only beeps.
TEST_F(FeldTest, WithoutInputCheckingAnyCharacterFitsUpToTheCapacity) {
    Optionen()[quastor::Option::EingabeUeberwachen] = 0;
    const int n = Feld("N", 5);
    EXPECT_FALSE(Tippe(n, "ab.-+x"));
    EXPECT_EQ(form->GetFeldText(n), "ab.-+");
    EXPECT_EQ(dienste.messages.size(), 0u);
    EXPECT_EQ(dienste.beeps, 1);
}

TEST_F(FeldTest, FullFieldBeepsButEditingKeysWork) {
    const int n = Feld("U", 4);
    // False already after the fourth character, because that one fills the field. It was taken
    // nevertheless, so the single beep counted below comes from the "5".
    EXPECT_FALSE(Tippe(n, "1234"));
    EXPECT_FALSE(Eingabe(n, Tastendruck::Zeichen(U'5')));
    EXPECT_EQ(dienste.beeps, 1);
    EXPECT_EQ(form->GetFeldText(n), "1234");
    EXPECT_TRUE(Eingabe(n, Tastendruck::Taste(quastor::kTasteLinks)));
    EXPECT_EQ(form->GetCaretIndex(n), 3);
    EXPECT_TRUE(Eingabe(n, Tastendruck::Taste(quastor::kTasteRechts)));
    EXPECT_EQ(form->GetCaretIndex(n), 4);
    EXPECT_TRUE(Eingabe(n, Tastendruck::Zeichen(quastor::kZeichenRueckschritt)));
    EXPECT_EQ(form->GetFeldText(n), "123");
    EXPECT_EQ(dienste.beeps, 1);
    // Code 0 on a full field is refused with the beep, as every other key that is no editing key.
    Tippe(n, "4");
    EXPECT_FALSE(Eingabe(n, Tastendruck::Keine()));
    EXPECT_EQ(dienste.beeps, 2);
}

// Backspace and Left at the start, Delete and Right at the end, and Home at the start have nothing
// to do and beep. End is the exception: with the caret already at the end it stays silent.
TEST_F(FeldTest, EditingKeysAtTheEndsBeep) {
    struct Fall {
        Tastendruck taste;
        int caret;
        const char* text;
        int caretDanach;
        int piepe;
    };
    using quastor::kTasteEnde, quastor::kTasteEntf, quastor::kTasteLinks, quastor::kTastePos1,
        quastor::kTasteRechts;
    const Fall faelle[] = {
        {Tastendruck::Zeichen(8), 0, "abc", 0, 1},         {Tastendruck::Zeichen(8), 2, "ac", 1, 0},
        {Tastendruck::Taste(kTasteEntf), 3, "abc", 3, 1},  {Tastendruck::Taste(kTasteEntf), 1, "ac", 1, 0},
        {Tastendruck::Taste(kTasteLinks), 0, "abc", 0, 1}, {Tastendruck::Taste(kTasteRechts), 3, "abc", 3, 1},
        {Tastendruck::Taste(kTastePos1), 0, "abc", 0, 1},  {Tastendruck::Taste(kTastePos1), 2, "abc", 0, 0},
        {Tastendruck::Taste(kTasteEnde), 3, "abc", 3, 0},  {Tastendruck::Taste(kTasteEnde), 1, "abc", 3, 0},
    };
    for (const auto& f : faelle) {
        const int n = Feld("C", 20);
        Text(n, "abc");
        form->Felder[n].Caret = f.caret;
        dienste.beeps = 0;
        Eingabe(n, f.taste);
        EXPECT_EQ(form->GetFeldText(n), f.text) << f.taste.taste << "/" << f.caret;
        EXPECT_EQ(form->GetCaretIndex(n), f.caretDanach) << f.taste.taste << "/" << f.caret;
        EXPECT_EQ(dienste.beeps, f.piepe) << f.taste.taste << "/" << f.caret;
    }
}

// The characters that share their codes with the cursor keys are always characters, pressed once
// or held; the keys are always keys, held or not, and never insert anything.
TEST_F(FeldTest, CursorKeysAndTheirCharactersAreNeverMixedUp) {
    const int n = Feld("C", 20);
    for (char32_t z : {U'#', U'$', U'%', U'\'', U'.'}) {
        Eingabe(n, Tastendruck::Zeichen(z));
        Eingabe(n, Tastendruck::Zeichen(z, true));
    }
    EXPECT_EQ(form->GetFeldText(n), "##$$%%''..");
    // Three held Left keys move the caret from 10 to 7, in front of the second quote mark, which
    // the Delete below then removes.
    for (int i = 0; i < 3; ++i) {
        Eingabe(n, Tastendruck::Taste(quastor::kTasteLinks, true));
    }
    EXPECT_EQ(form->GetCaretIndex(n), 7);
    Eingabe(n, Tastendruck::Taste(quastor::kTasteEntf, true));
    EXPECT_EQ(form->GetFeldText(n), "##$$%%'..");
    Eingabe(n, Tastendruck::Taste(quastor::kTastePos1, true));
    EXPECT_EQ(form->GetCaretIndex(n), 0);
    Eingabe(n, Tastendruck::Taste(quastor::kTasteEnde, true));
    EXPECT_EQ(form->GetCaretIndex(n), 9);
    Eingabe(n, Tastendruck::Taste(47)); // another key (the keypad's "/" as a key) inserts nothing
    EXPECT_EQ(form->GetFeldText(n), "##$$%%'..");

    const int zahl = Feld("N", 9);
    // As a character "%" goes through the type check and brings the message for a number field.
    // Taken for the key with the same code, it would only have moved the caret.
    Eingabe(zahl, Tastendruck::Zeichen(U'%', true));
    EXPECT_EQ(form->GetFeldText(zahl), "");
    EXPECT_EQ(dienste.messages.size(), 1u);
}

// The input check is off, so these refusals do not come from the field's type. They hold for every
// field and beep without a message.
TEST_F(FeldTest, ControlCharactersAndUnsavableCharactersAreRefused) {
    Optionen()[quastor::Option::EingabeUeberwachen] = 0;
    const int n = Feld("C", 20);
    Tippe(n, "ab");
    for (char32_t z : {char32_t{1}, char32_t{16}, char32_t{22}, char32_t{24}, char32_t{26}, char32_t{27},
                       char32_t{127}, U'\u4e2d', U'\U0001F600'}) {
        dienste.beeps = 0;
        Eingabe(n, Tastendruck::Zeichen(z));
        EXPECT_EQ(form->GetFeldText(n), "ab") << static_cast<unsigned>(z);
        EXPECT_EQ(dienste.beeps, 1) << static_cast<unsigned>(z);
    }
    Tippe(n, "\xE2"); // not a character: the byte of a broken sequence
    Eingabe(n, Tastendruck::Zeichen(U'€'));
    Eingabe(n, Tastendruck::Zeichen(U'ä'));
    EXPECT_EQ(form->GetFeldText(n), "abâ€ä");
    // Length counts characters, not bytes: "abâ€ä" has five characters but takes nine bytes in
    // UTF-8.
    EXPECT_EQ(form->Felder[n].Laenge, 5);
}

// The caret counts characters as well: position 1 lies behind the two bytes of "ä". Using it as a
// byte offset would split that character and leave broken UTF-8 behind. After "ß" the caret is at
// 2, so Delete takes the "ö" and Backspace takes the "ß" again.
TEST_F(FeldTest, EditingInsideMultibyteText) {
    const int n = Feld("C", 10);
    Text(n, "äöü");
    form->Felder[n].Caret = 1;
    Eingabe(n, Tastendruck::Zeichen(U'ß'));
    EXPECT_EQ(form->GetFeldText(n), "äßöü");
    Eingabe(n, Tastendruck::Taste(quastor::kTasteEntf));
    EXPECT_EQ(form->GetFeldText(n), "äßü");
    Eingabe(n, Tastendruck::Zeichen(8));
    EXPECT_EQ(form->GetFeldText(n), "äü");
    EXPECT_EQ(form->GetCaretIndex(n), 1);
}

// Left and Right give true even on a full field. Home reports the room like other input, and so
// gives false once all four places of the G field are taken.
TEST_F(FeldTest, ResultTrueForLeftAndRightOtherwiseRoom) {
    const int n = Feld("G", 0);
    EXPECT_TRUE(Tippe(n, "010"));
    EXPECT_FALSE(Tippe(n, "2"));
    EXPECT_TRUE(Eingabe(n, Tastendruck::Taste(quastor::kTasteLinks)));
    EXPECT_TRUE(Eingabe(n, Tastendruck::Taste(quastor::kTasteRechts)));
    EXPECT_FALSE(Eingabe(n, Tastendruck::Taste(quastor::kTastePos1)));
}

TEST_F(FeldTest, ClickSelectsTypingReplacesSecondClickReleases) {
    const int n = Feld("U", 9);
    Text(n, "4711");
    form->Felder[n].Caret = 1;
    // The first click selects the whole text, puts the caret at its end and returns the field's
    // index. The next click on the same field releases it and returns 0, so a third one selects
    // again.
    EXPECT_EQ(form->KlickFeld(pixel, n, 0, 0), n);
    EXPECT_EQ(form->AktuellesFeld, n);
    EXPECT_EQ(form->GetCaretIndex(n), 4);
    EXPECT_EQ(form->KlickFeld(pixel, n, 0, 0), 0);
    EXPECT_EQ(form->KlickFeld(pixel, n, 0, 0), n);
    EXPECT_TRUE(Tippe(n, "8"));
    EXPECT_EQ(form->GetFeldText(n), "8");
    EXPECT_EQ(form->SelektiertesFeld, 0);

    const int leer = Feld("C", 9);
    // An empty field has nothing to select, hence the 0, but it still becomes the current field.
    EXPECT_EQ(form->KlickFeld(pixel, leer, 0, 0), 0);
    EXPECT_EQ(form->AktuellesFeld, leer);
    // A click on another field releases the first one.
    EXPECT_EQ(form->KlickFeld(pixel, n, 0, 0), n);
    Text(leer, "x");
    EXPECT_EQ(form->KlickFeld(pixel, leer, 0, 0), leer);
    EXPECT_EQ(form->GetFeldText(n), "8");
}

// A selection is replaced by what is typed and removed by Delete and Backspace; a refused
// character and the cursor keys keep the text.
TEST_F(FeldTest, KeysOnASelection) {
    struct Fall {
        Tastendruck taste;
        const char* text;
        bool selektiert;
        int meldungen;
        int piepe;
    };
    // The field is full at four characters, yet "9" goes in without a beep, because the selected
    // text makes way for it. Keine also behaves differently here: it beeps on a full field without
    // a selection, but does nothing on a selected one.
    const Fall faelle[] = {
        {Tastendruck::Zeichen(U'9'), "9", false, 0, 0},
        {Tastendruck::Zeichen(U'a'), "4711", true, 1, 0},
        {Tastendruck::Zeichen(16), "4711", true, 0, 1},
        {Tastendruck::Zeichen(8), "", false, 0, 0},
        {Tastendruck::Taste(quastor::kTasteEntf), "", false, 0, 0},
        {Tastendruck::Taste(quastor::kTasteLinks), "4711", false, 0, 0},
        {Tastendruck::Taste(quastor::kTastePos1), "4711", false, 0, 0},
        {Tastendruck::Keine(), "4711", true, 0, 0},
    };
    for (const auto& f : faelle) {
        const int n = Feld("U", 4);
        Text(n, "4711");
        form->KlickFeld(pixel, n, 0, 0);
        dienste.messages.clear();
        dienste.beeps = 0;
        Eingabe(n, f.taste);
        EXPECT_EQ(form->GetFeldText(n), f.text)
            << f.taste.taste << "/" << static_cast<unsigned>(f.taste.zeichen);
        EXPECT_EQ(form->SelektiertesFeld != 0, f.selektiert) << static_cast<unsigned>(f.taste.zeichen);
        EXPECT_EQ(dienste.messages.size(), static_cast<std::size_t>(f.meldungen));
        EXPECT_EQ(dienste.beeps, f.piepe) << f.taste.taste << "/" << static_cast<unsigned>(f.taste.zeichen);
        // Refused keys leave their selection standing. It has to be released before the next case,
        // since that one works with a new field on the same form.
        form->DeselectAlle(pixel, 0, 0);
    }
    const int n = Feld("U", 4);
    Text(n, "4711");
    form->KlickFeld(pixel, n, 0, 0);
    // Left does more than release the selection: it also moves the caret, from 4 behind the text
    // to 3.
    Eingabe(n, Tastendruck::Taste(quastor::kTasteLinks));
    EXPECT_EQ(form->GetCaretIndex(n), 3);
}

// Typing into a field while another one is selected releases the other one and leaves its text.
TEST_F(FeldTest, SelectionOfAnotherFieldIsReleasedNotReplaced) {
    const int a = Feld("C", 9);
    const int b = Feld("C", 9);
    Text(a, "alt");
    Text(b, "bb");
    form->KlickFeld(pixel, a, 0, 0);
    Eingabe(b, Tastendruck::Zeichen(U'x'));
    EXPECT_EQ(form->GetFeldText(a), "alt");
    EXPECT_EQ(form->GetFeldText(b), "bbx");
    EXPECT_EQ(form->SelektiertesFeld, 0);
}

// A paste: each pasted character is checked at the place it will take after the insertion, the
// field's own characters are never pushed past its capacity, and none of them is pushed from a
// place its type allows to one it does not. A number or a date is taken whole or not at all; a text
// takes what has room. Every refusal and every cut beeps.
TEST_F(FeldTest, APasteIsCheckedWhereItsCharactersWillStand) {
    // Needs a negative value, because 0 and upward are real caret positions.
    constexpr int kEnde = -1;
    constexpr char32_t kPiep = 1;     // refused with the beep, without a message
    constexpr char32_t kGekuerzt = 2; // taken cut to the room left, with the beep
    // The marks kPiep and kGekuerzt share the field abgelehnt with real characters. That works
    // because codes 1 and 2 are control characters, which are refused without being named in a
    // message.
    struct Fall {
        const char* name;
        const char* typ;
        int kapazitaet;
        const char* text;
        int caret; // kEnde: at the end
        bool ersetzt;
        const char* einfuegen;
        const char* nachher; // the field's text with what it takes
        char32_t abgelehnt;  // 0 taken; kPiep, kGekuerzt; otherwise the character the message names
    };
    // "1" before "01.02" is fine at its own place but would push the first point from 2 to 3, so
    // it is refused and the message names the pasted "1". "02." at caret 3 of "01.1962" is taken,
    // because the result "01.02.1962" puts the digits behind it where they belong. Nine digits for
    // an amount of eight are refused whole, but "Bad" before "Bonn" with capacity 5 is cut to "B".
    // With ersetzt the old text no longer counts, neither for room nor for position.
    const Fall faelle[] = {
        // dates TT.MM.JJJJ (capacity 10)
        {"letters before a full date", "D", 10, "01.02.1962", 0, false, "ab", "01.02.1962", kPiep},
        {"a digit at the end of a full date", "D", 10, "01.02.1962", kEnde, false, "1", "01.02.1962", kPiep},
        {"digit and letter before a nearly full date", "D", 10, "01.02.196", 0, false, "1x", "01.02.196",
         kPiep},
        {"letter first before a nearly full date", "D", 10, "01.02.196", 0, false, "x1", "01.02.196", U'x'},
        {"a digit that would shift the points", "D", 10, "01.02.196", 0, false, "1", "01.02.196", U'1'},
        {"the last digit and more at the end", "D", 10, "01.02.196", kEnde, false, "23", "01.02.196", kPiep},
        {"the last digit at the end", "D", 10, "01.02.196", kEnde, false, "2", "01.02.1962", 0},
        {"a letter as the last digit", "D", 10, "01.02.196", kEnde, false, "x", "01.02.196", U'x'},
        {"a whole date into the empty field", "D", 10, "", 0, false, "01.02.1962", "01.02.1962", 0},
        {"a date with words after it", "D", 10, "", 0, false, "01.02.1962 geboren", "", kPiep},
        {"a short date", "D", 10, "", 0, false, "1.2.1962", "", U'.'},
        {"a date over the selected date", "D", 10, "01.02.1962", kEnde, true, "10.03.1972", "10.03.1972", 0},
        {"letters over the selected date", "D", 10, "01.02.1962", kEnde, true, "ab", "01.02.1962", U'a'},
        {"an ISO date over the selected date", "D", 10, "01.02.1962", kEnde, true, "1962-02-01", "01.02.1962",
         U'6'},
        {"the point of the day where it belongs", "D", 10, "0102", 2, false, ".", "01.02", 0},
        {"the month where it is missing", "D", 10, "01.1962", 3, false, "02.", "01.02.1962", 0},
        {"a point that would shift the year", "D", 10, "01.02.1962", 6, false, ".", "01.02.1962", kPiep},
        {"a digit that pushes the point", "D", 10, "01.02", 0, false, "1", "01.02", U'1'},
        {"the rest of a date", "D", 10, "01", kEnde, false, ".02.1962", "01.02.1962", 0},
        // dates TTMMJJJJ (capacity 8)
        {"letters before a full birth date", "E", 8, "01021962", 0, false, "ab", "01021962", kPiep},
        {"digit and letter before a nearly full birth date", "E", 8, "0102196", 0, false, "1x", "0102196",
         kPiep},
        {"a birth date with points", "E", 8, "", 0, false, "01.02.1962", "", U'.'},
        {"a birth date in digits", "E", 8, "", 0, false, "01021962", "01021962", 0},
        {"a digit in the middle of a birth date", "E", 8, "0102962", 4, false, "1", "01021962", 0},
        // day-month combs TTMM (capacity 4)
        {"a digit before a full day-month", "G", 4, "0102", 0, false, "3", "0102", kPiep},
        {"a letter after a day", "G", 4, "01", kEnde, false, "0x", "01", U'x'},
        {"more digits than fit after a day", "G", 4, "01", kEnde, false, "123", "01", kPiep},
        {"a day-month over the selection", "G", 4, "0102", kEnde, true, "3112", "3112", 0},
        // amounts with sign (capacity 9)
        {"a sign before a number", "N", 9, "5", 0, false, "-", "-5", 0},
        {"a sign before a sign", "N", 9, "-5", 0, false, "-", "-5", U'-'},
        {"a digit before a sign", "N", 9, "-5", 0, false, "3", "-5", U'3'},
        {"a sign after a digit", "N", 9, "5", kEnde, false, "-4", "5", U'-'},
        {"a negative amount into the empty field", "N", 9, "", 0, false, "-400", "-400", 0},
        {"a digit inside a full amount", "N", 9, "123456789", 3, false, "0", "123456789", kPiep},
        {"digits inside an amount", "N", 9, "-12", 1, false, "99", "-9912", 0},
        // amounts without sign (capacity 8)
        {"an amount with separators", "U", 8, "12", kEnde, false, "1.250", "12", U'.'},
        {"digits over a selected amount", "U", 8, "12345678", kEnde, true, "99", "99", 0},
        {"more digits than fit at the end", "U", 8, "", 0, false, "1234567890", "", kPiep},
        {"nine digits into an amount of eight", "N", 8, "", 0, false, "123456789", "", kPiep},
        {"eight digits into an amount of eight", "N", 8, "", 0, false, "12345678", "12345678", 0},
        // free text (capacity 5)
        {"a word before a text with room for one", "C", 5, "Bonn", 0, false, "Bad", "BBonn", kGekuerzt},
        {"a word at the end of the text", "C", 5, "Bonn", kEnde, false, "abc", "Bonna", kGekuerzt},
        {"a word that fits", "C", 5, "Ems", 0, false, "Ab", "AbEms", 0},
        {"a letter inside the text", "C", 5, "Ort", 1, false, "x", "Oxrt", 0},
        {"anything into a full text", "C", 5, "Essen", kEnde, false, "x", "Essen", kPiep},
        {"anything over the selected full text", "C", 5, "Essen", kEnde, true, "Ulm", "Ulm", 0},
        // characters no field can hold come first, wherever they stand
        {"a tab inside a date", "D", 10, "", 0, false, "01\t02", "", kPiep},
        {"a tab inside an amount", "U", 8, "", 0, false, "7\t8", "", kPiep},
        // a tab or line break ends a text, as the Tab key would leave the field there
        {"a text with a tab inside", "C", 9, "", 0, false, "Mus\tErika", "Mus", kGekuerzt},
        {"a text with a line break inside", "C", 9, "Bad ", kEnde, false, "Ems\r\nOrt", "Bad Ems", kGekuerzt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.messages.clear();
        dienste.beeps = 0;
        const int n = Feld(f.typ, f.kapazitaet);
        Text(n, f.text);
        // Text leaves the caret behind the last character, so only the other positions have to be
        // set.
        if (f.caret != kEnde) {
            form->Felder[n].Caret = f.caret;
        }
        // The call shows the message or beeps, but does not change the field. No value means
        // nothing may be inserted, which differs from a shortened text.
        const std::optional<std::string> genommen =
            quastor::AngenommenerText(form->Felder[n], f.einfuegen, f.ersetzt);
        if (genommen) {
            const std::string alt = f.ersetzt ? "" : form->GetFeldText(n);
            // Turns the caret, counted in characters, into the byte offset that substr needs. With
            // ersetzt the old text is dropped and the insertion starts at 0.
            const std::size_t caret =
                f.ersetzt ? 0 : platform::utf8Offset(alt, static_cast<std::size_t>(form->Felder[n].Caret));
            form->SetFeldText(n, alt.substr(0, caret) + *genommen + alt.substr(caret));
        }
        // After a refusal nothing was inserted, so this also proves that the old text survived,
        // including one that was due to be replaced.
        EXPECT_EQ(form->GetFeldText(n), f.nachher);
        EXPECT_EQ(genommen.has_value(), f.abgelehnt == 0 || f.abgelehnt == kGekuerzt);
        // A refused paste beeps even when it also shows a message, unlike a refused typed
        // character, which shows the message alone.
        EXPECT_EQ(dienste.beeps, f.abgelehnt == 0 ? 0 : 1);
        if (f.abgelehnt == 0 || f.abgelehnt == kPiep || f.abgelehnt == kGekuerzt) {
            EXPECT_TRUE(dienste.messages.empty());
            continue;
        }
        ASSERT_EQ(dienste.messages.size(), 1u);
        // The message is built from the field's type and the expected character, so the comparison
        // fails if a different character of the paste is blamed.
        EXPECT_EQ(dienste.messages[0].text, quastor::ZeichenMeldung(form->Felder[n], f.abgelehnt));
        EXPECT_EQ(dienste.messages[0].caption, "Kalventorianum 2000 - Hinweis");
        EXPECT_EQ(dienste.messages[0].icon, platform::Icon::Information);
    }
}

// Without input checking the type looks at nothing, but the capacity still holds: a full field
// takes no paste, and a date takes none that does not fit whole, each with the beep.
TEST_F(FeldTest, WithoutInputCheckingAPasteIsHeldOnlyToTheCapacity) {
    Optionen()[quastor::Option::EingabeUeberwachen] = 0;
    const int n = Feld("D", 10);
    Text(n, "01.02.1962");
    form->Felder[n].Caret = 0;
    // The date is full and its text is not being replaced, so there is no room even though the
    // type no longer matters.
    EXPECT_EQ(quastor::AngenommenerText(form->Felder[n], "ab", false), std::nullopt);
    EXPECT_EQ(dienste.beeps, 1);
    Text(n, "01.02");
    form->Felder[n].Caret = 0;
    // Letters in a date are accepted here, as five places are free and the type is not looked at.
    EXPECT_EQ(quastor::AngenommenerText(form->Felder[n], "ab", false), "ab");
    Text(n, "01.02.196");
    // Three characters for one free place: a date is refused whole even without the type check.
    // The field stays as it was, so the single "x" in the next call still finds that place.
    EXPECT_EQ(quastor::AngenommenerText(form->Felder[n], "xyz", false), std::nullopt);
    EXPECT_EQ(quastor::AngenommenerText(form->Felder[n], "x", false), "x");
    EXPECT_TRUE(dienste.messages.empty());
    EXPECT_EQ(dienste.beeps, 2);
}

// Indexes outside the form's fields and boxes, including 0 and -1, must be ignored instead of
// reaching into the lists. Such calls give false or 0, except PruefeZeichen, which gives true.
TEST_F(FeldTest, InvalidIndexesChangeNothing) {
    const int n = Feld("C", 9);
    platform::Point p{7, 7};
    EXPECT_FALSE(form->Eingabe(pixel, 0, 0, 0, Tastendruck::Zeichen(U'a'), p));
    EXPECT_FALSE(form->Eingabe(pixel, 999, 0, 0, Tastendruck::Zeichen(U'a'), p));
    EXPECT_EQ(form->KlickFeld(pixel, -1, 0, 0), 0);
    form->SetCaretByPoint(pixel, 500, 0, 0, 10);
    form->ToggleBox(pixel, 77, 0, 0);
    EXPECT_TRUE(form->PruefeZeichen(0, U'a'));
    EXPECT_EQ(form->GetFeldText(n), "");
    // A length and caret that do not fit the text are brought back before a key acts.
    form->Felder[n].Text = "ab";
    form->Felder[n].Laenge = 40;
    form->Felder[n].Caret = 50;
    // The caret 50 is first pulled back to 2, the end of "ab", so Backspace removes the "b" and
    // the length becomes 1.
    Eingabe(n, Tastendruck::Zeichen(8));
    EXPECT_EQ(form->GetFeldText(n), "a");
    EXPECT_EQ(form->Felder[n].Laenge, 1);
}

} // namespace
