#pragma once

#include "quastor2000/engine/struct_table.h"

#include <cstdint>
#include <span>

// Amount helpers of the recalculation slots. Values are read from field texts (their digits and
// signs) and results written back as text through `LeereErgebnisFeld` and `SetFeldTextLang`, so a
// result is never cut to a field's capacity. A target index 0 (a lookup that found nothing)
// changes nothing. All arithmetic is in 64-bit integers and saturates instead of overflowing.
namespace quastor {

// 10 x value(x) + 20 x value(y) + 46 x value(z) into d; a result of 0 leaves d empty.
void Summe3Gewichtet(STRUCT_TABLE& form, int x, int y, int z, int d);

// The rate in Pf: the DM field's text followed by the Pf field's text made two characters long.
std::int64_t SatzInPf(const STRUCT_TABLE& form, int dmFeld, int pfFeld);

// count x rate / 100, rounded up; a result of 0 leaves the target as it was.
void BetragMalSatz(STRUCT_TABLE& form, int anzahlFeld, int dmFeld, int pfFeld, int ziel);

// value x rate / 10000, truncated toward zero; a product of 0 leaves the target as it was.
void Prozentwert(STRUCT_TABLE& form, int wertFeld, int dmFeld, int pfFeld, int ziel);

// The amount of a DM/Pf pair in Pf.
std::int64_t DMPfWert(const STRUCT_TABLE& form, int dmFeld, int pfFeld);

// Writes an amount in Pf into a DM/Pf pair; "- " carries the sign of amounts between -0,99 and
// -0,01 DM.
void SchreibeDMPf(STRUCT_TABLE& form, int dmFeld, int pfFeld, std::int64_t betrag);

// Signed sum of DM/Pf pairs (each Pf field follows its DM field) into the pair of the last entry;
// the target pair stays empty when every term is 0.
void DMPfSumme(STRUCT_TABLE& form, std::span<const int> liste);

} // namespace quastor
