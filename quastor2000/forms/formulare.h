#pragma once

#include "quastor2000/engine/struct_table.h"

#include <memory>
#include <string>

// Where a form lives: every printed form is one class named after it (`V_ZUV_1A`, `V_ZUV_V`, ...,
// with _M and _F for the taxpayer's and the wife's copy of a per-person form). Its header
// "v_zuv_<form>.h" declares the class and the function that gives its tables; its table file
// "v_zuv_<form>_tabellen.cpp" holds the field, box, page-end, header and formula tables; its page
// drawings lie beside them ("v_zuv_<form>_seite<N>.cpp" or one "..._seiten.cpp"). The factory
// below has one line per class; the engine's `TabellenFormular` walks the tables.
namespace quastor {

// The form object of a kind: its form class, or a plain form for a kind without one.
std::unique_ptr<STRUCT_TABLE> ErzeugeFormularKlasse(int art);

// The publisher line printed right-aligned in the footer of every form's first page: a setting,
// empty unless the program sets it.
void SetzeVerlagszeile(const std::string& text);
const std::string& Verlagszeile();

// Installs `ErzeugeFormularKlasse` as the engine's form factory; the program calls it once at
// start, before it creates a project.
void RegistriereFormulare();

} // namespace quastor
