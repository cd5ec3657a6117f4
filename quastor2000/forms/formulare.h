#pragma once

#include "quastor2000/engine/struct_table.h"

#include <memory>
#include <string>

namespace quastor {

// The form object of a kind: its form class where one exists, else a plain form.
std::unique_ptr<STRUCT_TABLE> ErzeugeFormularKlasse(int art);

// The publisher line printed right-aligned in the footer of every form's first page: a setting,
// empty unless the program sets it.
void SetzeVerlagszeile(const std::string& text);
const std::string& Verlagszeile();

// Installs `ErzeugeFormularKlasse` as the engine's form factory; the program calls it once at
// start, before it creates a project.
void RegistriereFormulare();

} // namespace quastor
