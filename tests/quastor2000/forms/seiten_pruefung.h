#pragma once

#include "platform/core/canvas.h"
#include "quastor2000/engine/struct_table.h"
#include "tests/support/recording_canvas.h"

#include <string>
#include <vector>

// Checks of a drawn form page that every form's tests share.
namespace testing_support {

// The fill under a page point: the brush of the last rectangle drawn that holds it strictly, or the
// window's light grey background.
platform::Color FarbeUnter(const RecordingCanvas& dc, int x, int y);

// A check-box square: a black-framed square of side 508 or 406 with the thin pen.
bool IstKaestchen(const RecordingCanvas::Call& c);

// A printed code number: bold text of height 317 in the code colour.
bool IstKennzahl(const RecordingCanvas::Call& c);

// Draws page `seite` of `form` (which must draw without error) and returns what was drawn.
RecordingCanvas ZeichneSeite(quastor::STRUCT_TABLE& form, int seite);

// The ids of the current page's fields whose rectangle does not lie on white (its middle and four
// points 40 units inside its corners); fields without an area are left out.
std::vector<std::string> FelderNichtAufWeiss(const quastor::STRUCT_TABLE& form, const RecordingCanvas& dc);

// The ids of the current page's boxes that no white check-box square holds.
std::vector<std::string> BoxenOhneQuadrat(const quastor::STRUCT_TABLE& form, const RecordingCanvas& dc);

} // namespace testing_support
