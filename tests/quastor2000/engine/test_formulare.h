#pragma once

#include "quastor2000/engine/struct_table.h"

#include <memory>
#include <string>
#include <vector>

// Small stand-in forms for the engine's tests, until the real form classes exist.
namespace testing_support {

// One field of a test form.
struct TestFeld {
    std::string kenn;
    std::string typ;
    int kapazitaet;
};

// A form that defines the given fields and boxes, split evenly over its pages (the last page
// takes the rest), and counts how often slots 3 and 4 ran.
class TestFormular : public quastor::STRUCT_TABLE {
public:
    TestFormular(int art, std::vector<TestFeld> felder, std::vector<std::string> boxen);

    int DefiniereFelder() override;
    int DefiniereBoxen() override;
    int SichereStammdaten() override;
    int FuelleKopfdaten() override;

    int sichereAufrufe = 0;
    int kopfAufrufe = 0;

private:
    std::vector<TestFeld> felder_;
    std::vector<std::string> boxen_;
};

// A Mantelbogen whose fields 1 to 37 are the master-data fields (capacities as on the real form:
// 999 for fields 1 to 3, 21 for field 27, 25 otherwise) followed by a few more; slots 3 and 4
// collect and fill them with the master-data operations, skipping field 2.
class TestMantelbogen : public TestFormular {
public:
    TestMantelbogen();
    int SichereStammdaten() override;
    int FuelleKopfdaten() override;
};

// Ids of a test form of the kind: "1" + two-digit kind + three-digit number + "0101".
std::vector<TestFeld> TestFelder(int art, int anzahl);
std::vector<std::string> TestBoxen(int art, int anzahl);

// The test Mantelbogen for kind 0; for the other kinds a form with a few fields and boxes.
std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeTestFormular(int art);

} // namespace testing_support
