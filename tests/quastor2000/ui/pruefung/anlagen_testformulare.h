#pragma once

#include "quastor2000/engine/struct_table.h"
#include "tests/quastor2000/engine/test_formulare.h"

#include <memory>
#include <string>
#include <vector>

// Small stand-in forms of the Anlagen for the tests of the error list and the whole-declaration
// check: each kind holds a few fields and boxes with ids of its real form, split over its pages
// like the engine's test forms, so that a test sees exactly the records it names.
namespace testing_support {

// The field ids of the stand-in of a kind, in record order.
std::vector<std::string> AnlagenFeldKennungen(int art);
// Its box ids.
std::vector<std::string> AnlagenBoxKennungen(int art);

// The real Mantelbogen for kind 0; the stand-in for kinds 1 to 14.
std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeAnlagenTestformular(int art);

} // namespace testing_support
