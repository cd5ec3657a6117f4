#pragma once

#include "quastor2000/engine/tabellen_formular.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The field help: which topic of the instructions "Anleitung2000.html" explains a field. The
// instructions hold one anchor per topic; a form's fields are given to its topics by section, by
// the line (and where a line is shared, the column) of their ids in the form's field table.
namespace quastor {

inline constexpr const char* kAnleitungDatei = "Anleitung2000";
inline constexpr const char* kBedienungDatei = "Bedienung2000";

// One section of a form in the instructions. A key is a run of the digits 4 to 10 of an id (line,
// column, part): it stands for every id of the form that continues with it, whatever the person
// digit.
struct HilfeThema {
    int thema;
    const char* titel;
    std::vector<std::string_view> schluessel;
};

// A form as the instructions treat it: the kinds that show it, its overview topic and its sections.
struct HilfeFormular {
    std::vector<int> arten;
    const char* name;
    int standard;
    const char* standardTitel;
    std::span<const FeldDefinition> felder; // empty for a form without sections
    std::vector<HilfeThema> themen;
};

const std::vector<HilfeFormular>& HilfeFormulare();

// One row of the table: a field id and its topic.
struct HilfeZeile {
    std::string kenn;
    int thema;
};

// The rows of a kind, in the order of the form's field table; empty for a kind without rows.
const std::vector<HilfeZeile>& HilfeZeilen(int art);

// The topic of the field with this id on a form of this kind: its row's, else the kind's overview
// topic; 0 (no help) for the kinds 13 and 14 and every kind outside 0 to 12.
int HilfeKontext(int art, const std::string& kenn);

// The anchor of a topic in the instructions.
std::string HilfeAnker(int thema);

} // namespace quastor
