#include "tests/quastor2000/engine/feld_test_form.h"
