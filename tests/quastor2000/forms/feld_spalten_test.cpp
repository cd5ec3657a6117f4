/*
 * Runs three parameterised tests over the form kinds 0 to 14 and compares hand-written
 * expectations with what the form objects report. A Spalten row carries the expected counts and
 * points at two parallel columns, one type letter and one capacity per field record. For a test
 * the fixture creates the form from the row's kind number, and lets it define its fields and then
 * its boxes before a record is read. The definition tables are reached through tabelle and the
 * filled records through form, so the tests see both sides of the definition step. Kinds with the
 * same layout share their columns.
 */
#include "quastor2000/engine/tabellen_formular.h"
#include "quastor2000/forms/formulare.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

// Every form's field table against the printed form's own columns: the number of field, box and
// formula rows, and the type and capacity of every field record. The numbers and columns are
// written out here, never taken from the tables, so a dropped, added or changed row fails.
namespace {

using quastor::STRUCT_TABLE;
using quastor::TabellenFormular;

// Whether a form's column lists the capacity passed to the definition or the one in effect on the
// record after the type rules.
enum class Kapazitaet { Uebergeben, Wirksam };

// The expectations for one form kind, and the parameter of the tests. A row does not own its
// columns: it holds views onto the arrays below, which stay valid because they have static
// storage.
struct Spalten {
    // Passed to the factory and also used as the index into kFormeln, so it has to stay within 0
    // to 14.
    int art;
    const char* name;
    // Stated apart from the columns on purpose: a letter or number lost while editing a column
    // then shows as a wrong length instead of lowering the expectation with it.
    int felder;
    int boxen;
    Kapazitaet kapazitaet;
    // One letter per field record. The view is built from a char array and ends before the
    // terminating zero, so its size is the number of letters.
    std::string_view typen;
    std::span<const int> kapazitaeten;
};

// Mantelbogen: 157 field records, 58 box records.
constexpr const char kMantelbogenTypen[] =
    "CCCCCCCEUCCUCDDDDCCEUCCUUCCCCCUCCCCCCUUUUNNUNNGGNNUUUUNUUUUUUUUUUUUCUUCUUUUGGNNNUCCUUCUUUUUUUUUUUUUUUUUU"
    "NNCDCUCDCUGGNCCCGGCCCCCCCDNCGGNNNNCNNNNCNCCNCNNCNNCNN";
// Entry i belongs to letter i above and to record i + 1. These are capacities in effect: record 14
// of type D has 10 and record 20 of type E has 8. A 0 can also be in effect, as in record 58 of
// type U.
constexpr int kMantelbogenKapazitaeten[] = {
    999, 999, 999, 25,  17,  25,  25,  8,   2,   25, 25,  5,   20,  10, 10,  10, 10, 25,  25,  8,
    2,   25,  25,  10,  8,   25,  21,  25,  25,  25, 5,   20,  30,  20, 15,  30, 30, 2,   1,   1,
    1,   9,   9,   3,   9,   9,   4,   4,   9,   9,  9,   9,   9,   9,  9,   8,  8,  0,   8,   8,
    0,   8,   8,   0,   8,   8,   0,   999, 9,   2,  999, 9,   9,   9,  9,   4,  4,  8,   8,   0,
    9,   999, 999, 9,   1,   999, 9,   9,   9,   9,  9,   9,   8,   8,  0,   8,  8,  0,   8,   8,
    0,   8,   8,   0,   9,   9,   20,  10,  999, 3,  20,  10,  999, 3,  4,   4,  9,  999, 999, 999,
    4,   4,   999, 100, 999, 999, 999, 999, 999, 10, 9,   999, 4,   4,  9,   9,  9,  9,   999, 9,
    9,   9,   9,   999, 9,   999, 999, 9,   999, 9,  9,   999, 9,   9,  999, 9,  9};

// AnlageAus: 135 field records, 6 box records.
constexpr const char kAnlageAusTypen[] =
    "CCCCCCCCCCCNNNNNNNNNNNNNNCCCCNNNNNNNNNNNNNNNNNNCCNNNNCUUUCUCNCUUUCUCNCUUUCUCNCUUUCUCNCCCNCCCNCCCNCCCNCCC"
    "NNNCUUUUNUCUUUUNUCUUUUNUCUUUUNU";
// Capacities as the definition passes them, so a 0 is an expected value and not a gap: record 12
// of type N lists 0 here, while the N records of AnlageGse, listed by effect, show 9.
constexpr int kAnlageAusKapazitaeten[] = {
    25, 25,  15,  300, 300, 300, 300, 300, 300, 300, 300, 0,   0, 0,   0,   0,   0, 0,   0,   0,
    0,  0,   0,   0,   0,   300, 300, 300, 300, 0,   0,   0,   0, 0,   0,   0,   0, 0,   0,   0,
    0,  0,   0,   0,   0,   0,   0,   300, 300, 0,   0,   0,   0, 300, 1,   0,   0, 300, 0,   300,
    0,  300, 1,   0,   0,   300, 0,   300, 0,   300, 1,   0,   0, 300, 0,   300, 0, 300, 1,   0,
    0,  300, 0,   300, 0,   300, 300, 300, 0,   300, 300, 300, 0, 300, 300, 300, 0, 300, 300, 300,
    0,  300, 300, 300, 0,   0,   0,   300, 1,   0,   0,   0,   0, 1,   300, 1,   0, 0,   0,   0,
    1,  300, 1,   0,   0,   0,   0,   1,   300, 1,   0,   0,   0, 0,   1};

// AnlageFw: 81 field records, 23 box records.
constexpr const char kAnlageFwTypen[] =
    "CCCCCUUDDDDDDUUUCNNNNNNNNNNNNCNNNNNNNNNNNUUNCUUNNUUNNUNNNNNNNNNUNNNNNNNNNUUNNUCNN";
// A type does not fix the passed capacity: the N records 31 and 32 pass 0, records 33 to 38 pass
// 8. The D records 8 to 13 pass 0, where the Mantelbogen lists an effective 10 for its D records.
constexpr int kAnlageFwKapazitaeten[] = {
    25, 25, 15,  300, 300, 4, 4, 0, 0, 0, 0, 0, 0, 4, 4, 4, 300, 0,   0, 0, 0, 0,  0, 0, 0,   0, 0,
    0,  0,  300, 0,   0,   8, 8, 8, 8, 8, 8, 0, 0, 0, 3, 2, 0,   300, 3, 2, 0, 10, 3, 2, 8,   0, 2,
    8,  8,  0,   0,   8,   0, 8, 0, 0, 2, 0, 8, 8, 8, 0, 8, 8,   8,   0, 3, 2, 0,  0, 2, 300, 0, 0};

// AnlageGse: 103 field records, 8 box records.
constexpr const char kAnlageGseTypen[] =
    "CCCCNNCNNCNNCNNCNNCNNCNNCNNNNNNNNNNNNCNNNNNNNNNNNNUUUNNNCCNNCCNNCCNNCCNNCNNCCNNCCNNNNNNNNNNNNCNNUUUUNNN";
constexpr int kAnlageGseKapazitaeten[] = {
    999, 999, 999, 999, 9, 9,  999, 9, 9, 999, 9, 9, 999, 9,  9,  999, 9,   9,  999, 9,  9,
    999, 9,   9,   999, 9, 9,  9,   9, 9, 9,   9, 9, 9,   9,  9,  9,   999, 9,  9,   9,  9,
    9,   9,   9,   9,   9, 9,  9,   9, 2, 2,   2, 6, 6,   6,  40, 40,  9,   9,  40,  40, 9,
    9,   40,  40,  9,   9, 40, 40,  9, 9, 40,  9, 9, 40,  40, 9,  9,   40,  40, 9,   9,  9,
    9,   9,   9,   9,   9, 9,  9,   9, 9, 999, 9, 9, 2,   2,  2,  2,   6,   6,  6};

// AnlageKap: 99 field records, 0 box records.
constexpr const char kAnlageKapTypen[] =
    "CCCNNNNUNNNNUNNNNUNUNNNUNNNNUNNNNUNUNNNNUNNNNUNNNNUCNNNUNNNNNNNNNNNUNUCNNNNUNUNUNNUNUNUNUNUNNNNNNNN";
constexpr int kAnlageKapKapazitaeten[] = {
    999, 999, 999, 8, 8, 8,  5, 2, 8, 8, 8, 5, 2,  8,  8, 8, 5, 2, 5, 2, 8,   8, 5, 2, 8,
    8,   8,   5,   2, 8, 8,  8, 5, 2, 5, 2, 8, 8,  8,  5, 2, 8, 8, 8, 5, 2,   8, 8, 8, 5,
    2,   999, 8,   8, 5, 2,  5, 2, 8, 8, 8, 8, 10, 10, 9, 9, 5, 2, 5, 2, 999, 9, 9, 8, 5,
    2,   5,   2,   5, 2, 10, 7, 2, 7, 2, 7, 2, 7,  2,  7, 2, 9, 9, 9, 9, 9,   9, 9, 9};

// AnlageKinder: 166 field records, 89 box records.
constexpr const char kAnlageKinderTypen[] =
    "CCCDCCCCDCCCCDCCCCDCCCENGGGGENGGGGENGGGGENGGGGNNNNDCGGDCGGDCGGDCGGDDGGDDGGDDGGDDGGNNNNCNNNNNCNNNNNCNNNNN"
    "CNNNNNCNNNNNCNNNNNCNNNNNCNGGGGGGGGCCCCGGNCGGGGNCGGGGNCGGGGNCGG";
constexpr int kAnlageKinderKapazitaeten[] = {
    999, 999, 20,  10, 999, 999, 999, 20, 10,  999, 999, 999, 20,  10,  999, 999, 999, 20,  10, 999, 999,
    999, 8,   9,   4,  4,   4,   4,   8,  9,   4,   4,   4,   4,   8,   9,   4,   4,   4,   4,  8,   9,
    4,   4,   4,   4,  9,   9,   9,   9,  10,  999, 4,   4,   10,  999, 4,   4,   10,  999, 4,  4,   10,
    999, 4,   4,   10, 10,  4,   4,   10, 10,  4,   4,   10,  10,  4,   4,   10,  10,  4,   4,  9,   9,
    9,   9,   999, 9,  9,   9,   9,   9,  999, 9,   9,   9,   9,   9,   999, 9,   9,   9,   9,  9,   999,
    9,   9,   9,   9,  9,   999, 9,   9,  9,   9,   9,   999, 9,   9,   9,   9,   9,   999, 9,  9,   9,
    9,   9,   999, 9,  4,   4,   4,   4,  4,   4,   4,   4,   999, 999, 999, 999, 4,   4,   9,  999, 4,
    4,   4,   4,   9,  999, 4,   4,   4,  4,   9,   999, 4,   4,   4,   4,   9,   999, 4,   4};

// AnlageN: 126 field records, 39 box records.
constexpr const char kAnlageNTypen[] = "CCUNNNUNUNUNUNUNUNUNUNNNNNNUNUNUNUNCNCNCNNUCNNNCUCUUCCCCGGNNCGGNNCGGN"
                                       "NNNNNCNCUCUCUCUUCUCUCUCUUUUUUUUCCDDDDCUUUUUUUUUUUUUUCNUUU";
constexpr int kAnlageNKapazitaeten[] = {
    999, 999, 1,   9,   9,   9, 2, 9,   2,   9,   2, 9,   2, 9,   2, 9, 2, 9,  2, 9, 2, 9,  9,  9,   9,   9,
    9,   2,   9,   2,   9,   2, 9, 2,   9,   999, 9, 25,  9, 25,  9, 9, 2, 45, 9, 9, 9, 80, 1,  80,  1,   3,
    11,  11,  11,  999, 4,   4, 3, 3,   999, 4,   4, 3,   3, 999, 4, 4, 3, 3,  8, 8, 0, 9,  65, 9,   999, 8,
    999, 8,   999, 8,   999, 8, 0, 999, 8,   999, 8, 999, 8, 999, 8, 0, 3, 3,  3, 8, 8, 0,  25, 999, 10,  10,
    10,  10,  999, 4,   1,   2, 6, 4,   3,   2,   3, 6,   7, 3,   3, 3, 7, 50, 7, 8, 8, 0};

// AnlageSo: 65 field records, 18 box records.
constexpr const char kAnlageSoTypen[] = "CCCCCEECCEENNUUNNNCNNNCNNNNNNNNCDDDDUUDDUUNNNNNNCDDNNNNNCDDNNNNCN";
constexpr int kAnlageSoKapazitaeten[] = {25, 25,  15, 300, 300, 0,   0, 300, 300, 0, 0, 0, 0,   2, 2,  0, 0,
                                         0,  300, 0,  0,   0,   300, 8, 8,   0,   0, 0, 0, 0,   0, 50, 0, 0,
                                         0,  0,   6,  2,   0,   0,   6, 2,   8,   8, 8, 8, 0,   0, 50, 0, 0,
                                         8,  8,   8,  0,   0,   50,  0, 0,   8,   8, 0, 0, 300, 0};

// AnlageV: 197 field records, 35 box records.
constexpr const char kAnlageVTypen[] =
    "CCCCDDUNNNNNNUUUUUUUUUUNNNNNNUUNNNNNNNNNNNNNNNCNNCNNCNNCNNCNNCNNNNNNCNUUNNUUNUUNNNUUNNNUUNNNUUNNNUUNNNUU"
    "NNNUUNNCNUUNNCNUUNNNNNNUUNNNNNUUNNNNNUUNNNNNUUNNCNUUNNCNUUNNCNUUNNCNUUNNCNUUNNCNUUNNCNUUNNNNN";
constexpr int kAnlageVKapazitaeten[] = {
    25, 25,  15,  300, 0, 0,   4, 7,   7,   7, 7, 7,   8, 4,   4,   4, 4,  4,   4,  4,  4,   4,   4, 7, 7,
    7,  7,   7,   8,   4, 4,   8, 8,   8,   8, 8, 7,   7, 8,   9,   0, 10, 10,  10, 10, 10,  300, 0, 0, 300,
    0,  0,   300, 0,   0, 300, 0, 0,   300, 0, 0, 300, 0, 0,   0,   0, 0,  0,   25, 7,  2,   2,   7, 8, 2,
    2,  7,   2,   2,   7, 8,   7, 2,   2,   7, 8, 7,   2, 2,   7,   8, 7,  2,   2,  7,  8,   7,   2, 2, 7,
    8,  7,   2,   2,   7, 8,   7, 2,   2,   7, 8, 300, 7, 2,   2,   7, 8,  300, 7,  2,  2,   7,   8, 7, 7,
    8,  7,   2,   2,   7, 8,   7, 7,   8,   2, 2, 7,   8, 7,   7,   8, 2,  2,   7,  8,  7,   7,   8, 2, 2,
    7,  8,   300, 7,   2, 2,   7, 8,   300, 7, 2, 2,   7, 8,   300, 7, 2,  2,   7,  8,  300, 7,   2, 2, 7,
    8,  300, 7,   2,   2, 7,   8, 300, 7,   2, 2, 7,   8, 300, 7,   2, 2,  7,   8,  0,  0,   0};

// AnlageVa: 65 field records, 0 box records.
constexpr const char kAnlageVaTypen[] = "CCCNNNNNNNNNNNNNNNNNNNNNNCUUCUUCDCDNNNNNNNNNNNNNNNNNNNNNNCNNCNNUU";
constexpr int kAnlageVaKapazitaeten[] = {25, 25, 15, 0, 0, 0, 0,   0, 0,   0,   0, 0,   0, 0, 0,  0, 0,
                                         0,  0,  0,  0, 0, 0, 0,   0, 300, 0,   0, 300, 0, 0, 50, 0, 50,
                                         0,  0,  0,  0, 0, 0, 0,   0, 0,   0,   0, 0,   0, 0, 0,  0, 0,
                                         0,  0,  0,  0, 0, 0, 300, 0, 0,   300, 0, 0,   0, 0};

// AnlageVl: 29 field records, 0 box records.
constexpr const char kAnlageVlTypen[] = "CCCUCCDCCUUCNEUUCNEUUCNEUUCNE";
// From record 10 on, the group UUCNE with 1, 7, 300, 0, 0 repeats four times up to record 29. A
// row dropped inside a group shifts the ones after it, so the mismatches begin near the lost row.
constexpr int kAnlageVlKapazitaeten[] = {52, 15,  300, 5, 300, 50, 0,   50, 50, 1, 7, 300, 0, 0, 1,
                                         7,  300, 0,   0, 1,   7,  300, 0,  0,  1, 7, 300, 0, 0};

// One row per form kind. Kinds 1 and 2, 7 and 8, 9 and 10, 13 and 14 point at the same columns, so
// a change to such a column changes the expectation for both. The Kapazitaet value has to match
// how the capacity column was written down, or correct forms fail.
const Spalten kFormulare[] = {
    {0, "Mantelbogen", 157, 58, Kapazitaet::Wirksam, kMantelbogenTypen, kMantelbogenKapazitaeten},
    {1, "AnlageAus", 135, 6, Kapazitaet::Uebergeben, kAnlageAusTypen, kAnlageAusKapazitaeten},
    {2, "AnlageAus", 135, 6, Kapazitaet::Uebergeben, kAnlageAusTypen, kAnlageAusKapazitaeten},
    {3, "AnlageFw", 81, 23, Kapazitaet::Uebergeben, kAnlageFwTypen, kAnlageFwKapazitaeten},
    {4, "AnlageGse", 103, 8, Kapazitaet::Wirksam, kAnlageGseTypen, kAnlageGseKapazitaeten},
    {5, "AnlageKap", 99, 0, Kapazitaet::Wirksam, kAnlageKapTypen, kAnlageKapKapazitaeten},
    {6, "AnlageKinder", 166, 89, Kapazitaet::Wirksam, kAnlageKinderTypen, kAnlageKinderKapazitaeten},
    {7, "AnlageN", 126, 39, Kapazitaet::Wirksam, kAnlageNTypen, kAnlageNKapazitaeten},
    {8, "AnlageN", 126, 39, Kapazitaet::Wirksam, kAnlageNTypen, kAnlageNKapazitaeten},
    {9, "AnlageSo", 65, 18, Kapazitaet::Uebergeben, kAnlageSoTypen, kAnlageSoKapazitaeten},
    {10, "AnlageSo", 65, 18, Kapazitaet::Uebergeben, kAnlageSoTypen, kAnlageSoKapazitaeten},
    {11, "AnlageV", 197, 35, Kapazitaet::Uebergeben, kAnlageVTypen, kAnlageVKapazitaeten},
    {12, "AnlageVa", 65, 0, Kapazitaet::Uebergeben, kAnlageVaTypen, kAnlageVaKapazitaeten},
    {13, "AnlageVl", 29, 0, Kapazitaet::Uebergeben, kAnlageVlTypen, kAnlageVlKapazitaeten},
    {14, "AnlageVl", 29, 0, Kapazitaet::Uebergeben, kAnlageVlTypen, kAnlageVlKapazitaeten},
};

// Formulas of the recalculation per form kind (0 for a form that computes nothing).
constexpr int kFormeln[] = {9, 8, 8, 9, 0, 5, 0, 10, 10, 8, 8, 53, 0, 0, 0};

// Rows of a table that carry an id: a row dropped from a table of fixed size leaves an empty one.
template <typename Zeile> int ZeilenMitKennung(std::span<const Zeile> zeilen) {
    // The row type is deduced from the span passed in, so the same count serves field and box
    // tables as long as their rows have a kenn pointer.
    int anzahl = 0;
    for (const Zeile& z : zeilen) {
        // The null test comes first because an empty row may hold no pointer at all; only then is
        // the first character read.
        anzahl += z.kenn != nullptr && z.kenn[0] != '\0' ? 1 : 0;
    }
    return anzahl;
}

// Counts formulas that have both a target id and at least one operand. An empty row left in a
// table of fixed size is not counted, and neither is a target with nothing to compute from.
int FormelnMitZiel(std::span<const quastor::Formel> formeln) {
    int anzahl = 0;
    for (const quastor::Formel& f : formeln) {
        anzahl += f.ziel != nullptr && f.ziel[0] != '\0' && !f.operanden.empty() ? 1 : 0;
    }
    return anzahl;
}

// Builds a fresh form for each test and parameter, so nothing one test does to the records reaches
// another.
class FeldSpaltenTest : public ::testing::TestWithParam<Spalten> {
protected:
    // A failed ASSERT here ends the set-up and GoogleTest then skips the test body, so the tests
    // can use form and tabelle without checking them again.
    void SetUp() override {
        form = quastor::ErzeugeFormularKlasse(GetParam().art);
        ASSERT_NE(form, nullptr);
        // The factory returns the general form type, but the definition tables are only reachable
        // through TabellenFormular. The cast gives null for a form that is not built from tables,
        // which the next check reports.
        tabelle = dynamic_cast<const TabellenFormular*>(form.get());
        ASSERT_NE(tabelle, nullptr);
        // The records have to be defined before the tests read ids, types or positions. The return
        // value is kept because it is itself checked: it must be one more than the number of the
        // last record.
        felderEnde = form->DefiniereFelder();
        boxenEnde = form->DefiniereBoxen();
    }

    std::unique_ptr<STRUCT_TABLE> form;
    // A second view of the object that form owns; it must not be deleted and is valid only as long
    // as form is.
    const TabellenFormular* tabelle = nullptr;
    int felderEnde = 0;
    int boxenEnde = 0;
};

TEST_P(FeldSpaltenTest, TheTablesHoldThePrintedNumberOfRows) {
    const Spalten& s = GetParam();
    const quastor::FormularDefinition& d = tabelle->Definition();
    EXPECT_EQ(static_cast<int>(s.typen.size()), s.felder) << s.name; // the columns below are whole
    EXPECT_EQ(static_cast<int>(s.kapazitaeten.size()), s.felder) << s.name;
    // Compared by rows with an id, not by the table's size, which would stay right when a row is
    // missing from an array of fixed size.
    EXPECT_EQ(ZeilenMitKennung(d.felder), s.felder) << s.name;
    EXPECT_EQ(ZeilenMitKennung(d.boxen), s.boxen) << s.name;
    // Indexed by kind, not by position in a name list: kind 11, AnlageV, expects 53 formulas, and
    // kind 12 expects 0.
    EXPECT_EQ(FormelnMitZiel(d.formeln), kFormeln[s.art]) << s.name;
    // Record numbers start at 1, so the Mantelbogen with 157 fields must end at 158, and with 58
    // boxes at 59.
    EXPECT_EQ(felderEnde, s.felder + 1) << s.name;
    EXPECT_EQ(boxenEnde, s.boxen + 1) << s.name;
    // The last record of each table carries its id; the record after it none.
    EXPECT_FALSE(form->GetFeldKenn(s.felder).empty()) << s.name;
    // Asks for a number one past the last record, 158 on the Mantelbogen, and relies on the form
    // answering with an empty id there.
    EXPECT_EQ(form->GetFeldKenn(s.felder + 1), "") << s.name;
    // AnlageKap, AnlageVa and AnlageVl have no boxes, and 0 is not the number of a record, so
    // there is no last box to ask for. The check after this block still runs for them and expects
    // box 1 to have no id.
    if (s.boxen > 0) {
        EXPECT_FALSE(form->GetBoxKenn(s.boxen).empty()) << s.name;
    }
    EXPECT_EQ(form->GetBoxKenn(s.boxen + 1), "") << s.name;
}

TEST_P(FeldSpaltenTest, EveryRecordHasThePrintedTypeAndCapacity) {
    const Spalten& s = GetParam();
    const std::span<const quastor::FeldDefinition> zeilen = tabelle->Definition().felder;
    // Fatal, unlike the same comparison in the test above: the loop indexes the letters without a
    // range check, and a short string would be read past its end.
    ASSERT_EQ(static_cast<int>(s.typen.size()), s.felder);
    for (int n = 1; n <= s.felder; ++n) {
        // Records count from 1, columns and definition rows from 0.
        const auto i = static_cast<std::size_t>(n) - 1;
        const quastor::STRUCT_FELD* feld = form->Feld(n);
        ASSERT_NE(feld, nullptr) << s.name << " " << n;
        EXPECT_EQ(feld->Typ, std::string(1, s.typen[i])) << s.name << " " << n;
        // Picks the side the column was written for. Record 14 of the Mantelbogen compares the
        // record's own capacity with 10; record 8 of AnlageFw compares row 7 of the definition
        // with 0. This relies on the rows standing in record order. A table that is too short
        // yields -1, which no column contains, so it fails instead of reading past the end.
        const int kapazitaet = s.kapazitaet == Kapazitaet::Wirksam
                                   ? feld->Kapazitaet
                                   : (i < zeilen.size() ? zeilen[i].kapazitaet : -1);
        EXPECT_EQ(kapazitaet, s.kapazitaeten[i]) << s.name << " " << n;
    }
}

TEST_P(FeldSpaltenTest, IdsAreUniqueAndRecordsLieOnThePage) {
    const Spalten& s = GetParam();
    // One set for fields and boxes together, so a box may not reuse the id of a field either.
    // Inserting an id that is already there returns false and names the duplicate.
    std::set<std::string> ids;
    for (int n = 1; n <= s.felder; ++n) {
        const quastor::STRUCT_FELD* f = form->Feld(n);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(ids.insert(f->Kenn).second) << s.name << " " << f->Kenn;
        // Page units, y stored negated: an A4 page of 21000 x 29700, a rectangle never inverted.
        EXPECT_GE(f->Links, 0) << s.name << " " << n;
        // Equal edges are allowed, because a field record without area is legitimate; only left
        // beyond right is an error.
        EXPECT_LE(f->Links, f->Rechts) << s.name << " " << n;
        EXPECT_LE(f->Rechts, 21000) << s.name << " " << n;
        EXPECT_LE(f->Oben, 0) << s.name << " " << n;
        // With y negated the upper edge is the larger number: a field from 1000 to 1400 below the
        // page's top has Oben -1000 and Unten -1400.
        EXPECT_GE(f->Oben, f->Unten) << s.name << " " << n;
        EXPECT_GE(f->Unten, -29700) << s.name << " " << n;
    }
    for (int n = 1; n <= s.boxen; ++n) {
        const quastor::STRUCT_BOX* b = form->Box(n);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(ids.insert(b->Kenn).second) << s.name << " " << b->Kenn;
        // Stricter than for fields: a field may touch the edge of the page, a box has to lie
        // inside it.
        EXPECT_GT(b->Links, 0) << s.name << " box " << n;
        EXPECT_LT(b->Rechts, 21000) << s.name << " box " << n;
        EXPECT_LT(b->Oben, 0) << s.name << " box " << n;
        EXPECT_GT(b->Unten, -29700) << s.name << " box " << n;
    }
    // On the Mantelbogen 157 fields and 58 boxes must give 215 different ids.
    EXPECT_EQ(static_cast<int>(ids.size()), s.felder + s.boxen) << s.name;
}

INSTANTIATE_TEST_SUITE_P(AlleFormulare, FeldSpaltenTest, ::testing::ValuesIn(kFormulare),
                         [](const ::testing::TestParamInfo<Spalten>& info) {
                             // GoogleTest needs distinct test names, and the form name alone
                             // repeats. The kind number separates them, as in AnlageAus_1 and
                             // AnlageAus_2.
                             return std::string(info.param.name) + "_" + std::to_string(info.param.art);
                         });

} // namespace
