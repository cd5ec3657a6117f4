/*
 * Defines the master data as one list of named texts and the class that holds them. The
 * enumeration, the member count, the name and width table and the getters are all generated from
 * `QUASTOR_STAMMDATEN`, so they agree in order and number. Texts come in through `Set`, the
 * collect methods or `Lese`, and go out through the getters, the fill methods or `Schreibe`. A
 * second list, `QUASTOR_STAMMDATEN_MANTEL`, picks the members that also get collect and fill
 * methods under their own names.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>

// The master data of a declaration: the personal data held once for all its forms. The
// Mantelbogen collects them from its fields and fills them back; every other form copies names
// and the tax number into its header. Each member holds at most its width - 1 characters.
namespace quastor {

// Declaring these three is enough because the header uses them only by reference, and the inline
// methods merely pass the reference on. Code that calls into a table or a reader has to include
// its header itself.
class FileReader;
class STRUCT_TABLE;
class TextDatei;

// Every member in its order, with its width (one more than the characters it holds). Finanzamt,
// Steuernummer and KontoinhaberName are as wide as the Mantelbogen fields they hold, so that
// collecting never cuts the user's text.
#define QUASTOR_STAMMDATEN(X)                                                                                \
    X(Finanzamt, 1000)                                                                                       \
    X(Steuernummer, 1000)                                                                                    \
    X(FinVorher, 26)                                                                                         \
    X(Telefonnummer, 26)                                                                                     \
    X(Nachname, 26)                                                                                          \
    X(Vorname, 26)                                                                                           \
    X(Geburtsdatum, 9)                                                                                       \
    X(Religion, 26)                                                                                          \
    X(Beruf, 26)                                                                                             \
    X(Strasse, 26)                                                                                           \
    X(Postleitzahl, 6)                                                                                       \
    X(PostleitzahlB, 6)                                                                                      \
    X(Postfach, 9)                                                                                           \
    X(Wohnort, 21)                                                                                           \
    X(HeiratsDatum, 11)                                                                                      \
    X(VerwitwetDatum, 11)                                                                                    \
    X(GeschiedenDatum, 11)                                                                                   \
    X(GetrenntLebenDatum, 11)                                                                                \
    X(EhefrauVorname, 26)                                                                                    \
    X(EhefrauNachname, 26)                                                                                   \
    X(EhefrauGeburtsdatum, 9)                                                                                \
    X(EhefrauReligion, 26)                                                                                   \
    X(EhefrauBeruf, 26)                                                                                      \
    X(EhefrauAnschrift, 101)                                                                                 \
    X(Kontonummer, 11)                                                                                       \
    X(Bankleitzahl, 9)                                                                                       \
    X(GeldinstitutUndOrt, 26)                                                                                \
    X(KontoinhaberName, 22)                                                                                  \
    X(SteuerBescheiderName, 26)                                                                              \
    X(SteuerBescheiderVorName, 26)                                                                           \
    X(SteuerBescheiderStrasse, 26)                                                                           \
    X(SteuerBescheiderPostleitzahl, 6)                                                                       \
    X(SteuerBescheiderWohnort, 21)                                                                           \
    X(SteuerBeraterInfo0, 51)                                                                                \
    X(SteuerBeraterInfo1, 51)                                                                                \
    X(SteuerBeraterInfo2, 51)                                                                                \
    X(SteuerBeraterInfo3, 51)                                                                                \
    X(SteuerBeraterInfo4, 51)                                                                                \
    X(Kind1Name, 20)                                                                                         \
    X(Kind1Geb, 20)                                                                                          \
    X(Kind1Staat, 20)                                                                                        \
    X(Kind2Name, 20)                                                                                         \
    X(Kind2Geb, 20)                                                                                          \
    X(Kind2Staat, 20)                                                                                        \
    X(Kind3Name, 20)                                                                                         \
    X(Kind3Geb, 20)                                                                                          \
    X(Kind3Staat, 20)                                                                                        \
    X(Kind4Name, 20)                                                                                         \
    X(Kind4Geb, 20)                                                                                          \
    X(Kind4Staat, 20)                                                                                        \
    X(FiStrasse, 51)                                                                                         \
    X(FiPLZ, 6)                                                                                              \
    X(FiOrt, 51)                                                                                             \
    X(UntName, 101)                                                                                          \
    X(UntFirma, 101)                                                                                         \
    X(UntStrasse, 51)                                                                                        \
    X(UntPLZ, 6)                                                                                             \
    X(UntOrt, 51)                                                                                            \
    X(Bezeichnung1, 101)                                                                                     \
    X(Bezeichnung2, 101)                                                                                     \
    X(Rechtsform, 26)                                                                                        \
    X(Staatsangeh, 26)                                                                                       \
    X(WohnsitzStaat, 51)                                                                                     \
    X(GeschaeftsleitungsOrt, 51)                                                                             \
    X(SitzOrt, 51)                                                                                           \
    X(VorsitzenderMitAnschrift, 101)                                                                         \
    X(VorsitzenderMitAnschrift2, 101)                                                                        \
    X(VorsitzenderTelfon, 18)                                                                                \
    X(UnternehmenGegenstand, 101)                                                                            \
    X(UnternehmenGegenstand2, 101)

// The members paired with a Mantelbogen field, each with a collect and a fill operation (the five
// adviser lines go together through SammleSteuerBeraterInfo and FuelleSteuerBeraterInfo).
#define QUASTOR_STAMMDATEN_MANTEL(X)                                                                         \
    X(Finanzamt)                                                                                             \
    X(Steuernummer)                                                                                          \
    X(FinVorher)                                                                                             \
    X(Telefonnummer)                                                                                         \
    X(Nachname)                                                                                              \
    X(Vorname)                                                                                               \
    X(Geburtsdatum)                                                                                          \
    X(Religion)                                                                                              \
    X(Beruf)                                                                                                 \
    X(Strasse)                                                                                               \
    X(Postleitzahl)                                                                                          \
    X(Wohnort)                                                                                               \
    X(HeiratsDatum)                                                                                          \
    X(VerwitwetDatum)                                                                                        \
    X(GeschiedenDatum)                                                                                       \
    X(GetrenntLebenDatum)                                                                                    \
    X(EhefrauVorname)                                                                                        \
    X(EhefrauNachname)                                                                                       \
    X(EhefrauGeburtsdatum)                                                                                   \
    X(EhefrauReligion)                                                                                       \
    X(EhefrauBeruf)                                                                                          \
    X(EhefrauAnschrift)                                                                                      \
    X(Kontonummer)                                                                                           \
    X(Bankleitzahl)                                                                                          \
    X(GeldinstitutUndOrt)                                                                                    \
    X(KontoinhaberName)                                                                                      \
    X(SteuerBescheiderName)                                                                                  \
    X(SteuerBescheiderVorName)                                                                               \
    X(SteuerBescheiderStrasse)                                                                               \
    X(SteuerBescheiderPostleitzahl)                                                                          \
    X(SteuerBescheiderWohnort)

// Each member's value is its place in the list, counted from 0: `Finanzamt` is 0, `Steuernummer` 1
// and `UnternehmenGegenstand2` 69. The same number indexes `kStammDatenMitglieder` and the stored
// texts. The project file holds names and not these numbers, but inserting a member shifts all
// later values, and `BaueSchreibfolge` takes the first 66 by number, so it must be adapted along
// with the list.
enum class Stamm : int {
// The width is ignored here. `X` is removed again after each expansion because the next one gives
// it a different body.
#define X(name, breite) name,
    QUASTOR_STAMMDATEN(X)
#undef X
        Anzahl
};

// `Anzahl` stands after the last member and therefore equals their number, at present 70. It is
// not a member itself: used as an index it would point one past the end of the arrays, so it must
// not be passed to `Get` or `Set`.
inline constexpr std::size_t kAnzahlStammDaten = static_cast<std::size_t>(Stamm::Anzahl);

// One row of the table that is indexed by `Stamm`. The name points to a string literal, so it
// stays valid for the whole run and nobody has to free it.
struct StammMitglied {
    const char* Name; // also the key in the project file
    // One more than the characters kept: 6 for `Postleitzahl` leaves five. `KopiereText` does the
    // subtraction, so callers pass this value unchanged and must not take one off themselves.
    std::size_t Breite;
};

// The members in their order.
extern const std::array<StammMitglied, kAnzahlStammDaten> kStammDatenMitglieder;

// The order of the "[StammDaten]" block: members 1 to 66, then 68, 69, 67 and 70.
extern const std::array<Stamm, kAnzahlStammDaten> kStammDatenSchreibfolge;

// Copies at most breite - 1 characters of the text.
std::string KopiereText(const std::string& text, std::size_t breite);

// The tax-number block of the Mantelbogen, its records 1 to 3, which the transmission module's
// dialog fills as a whole: the tax office (the master data's `Finanzamt`), the number in its
// official form, which nothing shows and the master data do not keep, and the number as shown
// (`Steuernummer`).
inline constexpr int kFeldFinanzamt = 1;
inline constexpr int kFeldAmtlicheSteuernummer = 2;
inline constexpr int kFeldSteuernummer = 3;
// Carries the three texts together, so that `SchreibeSteuernummer` can set records 1 to 3 in one
// call. No width applies to the strings here; a text is cut only when it later reaches the master
// data through `Set`.
struct Steuernummer {
    std::string finanzamt;
    std::string amtlich;
    std::string angezeigt;

    // Compares all three texts, so two numbers that are shown alike but differ in `amtlich` are
    // unequal.
    bool operator==(const Steuernummer&) const = default;
};
// Writes the three fields of the block, each text whole.
void SchreibeSteuernummer(STRUCT_TABLE& mantelbogen, const Steuernummer& nummer);

// Holds one text for each member, all empty in a new object. Copying an object copies all texts,
// so a copy can be kept and later compared with the original to detect changes.
class StammDaten {
public:
    // Returns a reference to the stored text, not a copy. A later `Set`, collect or `Lese` on the
    // same object shows through it, so a caller that needs the old value must copy it first. The
    // index is not checked.
    const std::string& Get(Stamm m) const { return werte_[Index(m)]; }
    // Stores the text cut to the member's width.
    void Set(Stamm m, const std::string& text);

// `X(Nachname, 26)` becomes a method `Nachname()` that returns `Get(Stamm::Nachname)`. A new entry
// in the list thus gets its getter without further code, and a mistyped member name fails to
// compile instead of yielding an empty text.
#define X(name, breite)                                                                                      \
    const std::string& name() const {                                                                        \
        return Get(Stamm::name);                                                                             \
    }
    // Inside the class these getters hide equal names of the namespace: there, plain
    // `Steuernummer` means the getter, and the struct has to be written as
    // `quastor::Steuernummer`.
    QUASTOR_STAMMDATEN(X)
#undef X

    // Collect: field n of the form into the member (nothing when n names no field).
    // Fill: the member into field n, cut to the field's capacity.
#define X(name)                                                                                              \
    void Sammle##name(const STRUCT_TABLE& f, int n) {                                                        \
        Sammle(Stamm::name, f, n);                                                                           \
    }                                                                                                        \
    void Fuelle##name(STRUCT_TABLE& f, int n) const {                                                        \
        Fuelle(Stamm::name, f, n);                                                                           \
    }
    QUASTOR_STAMMDATEN_MANTEL(X)
#undef X

    // Fields n to n + 4 and the five adviser lines.
    void SammleSteuerBeraterInfo(const STRUCT_TABLE& f, int n);
    // With n = 40 the first adviser line goes to field 40 and the fifth to field 44. Empty lines
    // are written too, so what an earlier fill left in those fields does not remain. The five
    // members are listed one by one in `kBerater`, so they need not stay neighbours in the
    // enumeration.
    void FuelleSteuerBeraterInfo(STRUCT_TABLE& f, int n) const;

    // Joins both names with ", " and leaves the comma out when there is no first name. The joined
    // text is cut, not its parts: a surname of 25 characters in a field of capacity 30 leaves room
    // for three characters of the first name. There is no collect method for it, as the parts
    // cannot be told apart reliably afterwards.
    void FuelleNachnameVorname(STRUCT_TABLE& f, int n) const;
    // Takes the surname from `EhefrauNachname` alone; `Nachname` does not step in when that is
    // empty. The method below pairs the same first name with `Nachname`, so the caller has to
    // choose between the two.
    void FuelleEhefrauNachnameVorname(STRUCT_TABLE& f, int n) const;
    // When `EhefrauVorname` is empty, the field gets `Nachname` alone, without a trailing comma.
    void FuelleNachnameEhefrauVorname(STRUCT_TABLE& f, int n) const;
    // "Meier" and "Schulz" give "Meier + Schulz"; without a second surname only the first is
    // written. Equal surnames are not merged, so "Meier" twice gives "Meier + Meier". With both
    // members full the text has 25 + 3 + 25 = 53 characters.
    void FuelleNachnamen(STRUCT_TABLE& f, int n) const;

    // The generated collect methods and the adviser lines all end here. Called directly, it also
    // serves members that have no collect method of their own, such as `Postfach` or
    // `PostleitzahlB`. The text passes through `Set`, so a field longer than the member loses its
    // end.
    void Sammle(Stamm m, const STRUCT_TABLE& f, int n);
    // An empty member is written as well and replaces what the field held. Filling and then
    // collecting can shorten the data: 100 characters of `UntName` put into a field of capacity 40
    // come back as 40, and the rest is gone from the member.
    void Fuelle(Stamm m, STRUCT_TABLE& f, int n) const;

    // The "[StammDaten]" block. Reading returns how many members, in the writer order
    // (`kStammDatenSchreibfolge`), found a line to read before the text ended: all that were read
    // when the text goes on after the block.
    void Schreibe(std::string& ausgabe) const;
    // A complete block gives 70. Optional members that are no longer tried after a missing one
    // keep the text they had before the call, so reading into a used object can mix old and new
    // data; start from a fresh object where that matters.
    std::size_t Lese(FileReader& leser, TextDatei& datei);

    // Compares the texts as stored, after cutting. `Postleitzahl` set to "123456" in one object
    // and "123457" in the other holds "12345" in both, so the objects count as equal.
    bool operator==(const StammDaten&) const = default;

private:
    // The explicit cast is needed because a scoped enumeration does not convert to a number by
    // itself. Keeping it private means that code outside the class names members by `Stamm` and
    // not by bare positions.
    static std::size_t Index(Stamm m) {
        return static_cast<std::size_t>(m);
    }

    // The text at a position belongs to the name and width at the same position of
    // `kStammDatenMitglieder`. Only `Set` and `Lese` write here; another way in would have to
    // apply the width itself, since nothing checks it later.
    std::array<std::string, kAnzahlStammDaten> werte_;
};

} // namespace quastor
