#pragma once

#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/open_save.h"
#include "kalvo2001/data/projekt.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Declarations of the 2001 program that the tests of several folders share.
namespace testing_support {

// An entry: the page and the field with its content.
struct Eintrag {
    int formular;
    int exemplar;
    int seite;
    std::string id;
    std::string inhalt;
};

// Entries on every form kind, on several exemplars and pages, with operands of derived fields that
// lie on other pages (Anlage V line 15, the Kinder marks, the headers, Anlage VL line 23).
const std::vector<Eintrag>& JedeFormularartAusgefuellt();

// The Mantelbogen entries that the whole-declaration check asks for, with the boxes "no Anlage
// KAP" and "no Anlage SO" ticked, so that a check or hand-over reaches the outside library.
const std::vector<Eintrag>& VollstaendigePersonendaten();

// Stores the entries as the file reader does, without a calculation run: page 0 of the exemplar
// and of those before it first, so that exemplars run without gaps and each has its page 0.
void Eintragen(kalvo::Projekt& projekt, const std::vector<Eintrag>& eintraege);

// A declaration as a user leaves it before saving: entries, pages shown (a calculation run on
// them), Anlagen added and left empty, a take-over of a previous-year file.
struct TestErklaerung {
    std::string name;
    std::function<void(kalvo::Projekt&, kalvo::Berechnung&, kalvo::OpenSave&)> aufbauen;
};

// Every shared declaration. `vorjahresDatei` is the plain previous-year file the take-overs read,
// `aeltereDatei` a project file of an older build, which ticks the boxes of Anlagen it does not hold.
std::vector<TestErklaerung> TestErklaerungen(const std::filesystem::path& vorjahresDatei,
                                             const std::filesystem::path& aeltereDatei);

} // namespace testing_support
