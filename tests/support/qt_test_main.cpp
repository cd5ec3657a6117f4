// Test entry of the window tests: a QApplication on the headless platform around GoogleTest, ending
// with the status of `TestProgramStatus`.
#include "tests/support/test_status.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bool nurListe = false;
    for (int i = 1; i < argc; ++i) {
        nurListe = nurListe || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    }
    std::unique_ptr<QApplication> app;
    if (!nurListe) {
        app = std::make_unique<QApplication>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::TestProgramStatus(RUN_ALL_TESTS());
}
