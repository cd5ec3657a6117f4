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
// takes the rest), and counts how often each slot ran.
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

// The ids a test form of the kind uses: "1" + two-digit kind + line + "01", with "11"/"12"
// pairs every third field, so that ids are unique inside one form.
std::vector<TestFeld> TestFelder(int art, int anzahl);
std::vector<std::string> TestBoxen(int art, int anzahl);

// A test form of the kind with a few fields and boxes; the Mantelbogen (kind 0) gets the master
// data fields 1 to 37 of the real one (ids of its own) and exchanges them with the master data.
std::unique_ptr<quastor::STRUCT_TABLE> ErzeugeTestFormular(int art);

} // namespace testing_support
