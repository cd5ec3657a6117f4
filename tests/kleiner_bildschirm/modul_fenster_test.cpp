// The windows of the stand-in modules on the small screen, opened through their entry points as the
// programs call them.
#include "platform/core/module_loader.h"
#include "tests/kleiner_bildschirm/bildschirm.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kleiner_bildschirm::PruefeModal;

using VarnekDialogFn = int(char*, char*, char*, int);
using Rekon2001Fn = int(int, const char*, char*);

std::vector<char> Leerpuffer(std::size_t lauf) {
    std::vector<char> bytes(lauf, ' ');
    bytes.push_back('\0');
    return bytes;
}

TEST(StandinFenster, EveryWindowOfTheModulesFits) {
    unsetenv("KALVENTORIANUM_MODULE_SCRIPT");
    const platform::ModuleLoad zubra = platform::loadModule("zubra98");
    const platform::ModuleLoad rekon = platform::loadModule("rekon2001");
    ASSERT_TRUE(zubra.ok()) << zubra.error;
    ASSERT_TRUE(rekon.ok()) << rekon.error;
    auto* dialog = zubra.module->entryPointAs<VarnekDialogFn>("VarnekDialog");
    // Tax number, country of a child, the two text questions, country, update (the notice that the
    // program is current).
    for (const int aktion : {1, 2, 3, 4, 5, 9}) {
        SCOPED_TRACE(aktion);
        auto a = Leerpuffer(999), b = Leerpuffer(999), c = Leerpuffer(999);
        EXPECT_EQ(PruefeModal([&] { dialog(a.data(), b.data(), c.data(), aktion); }), 1);
    }
    testing_support::TempDir ordner;
    const auto vox =
        ordner.write("pit.vox", "Kalventorianum 2001\r\n[Vordruck]\r\nName=Mantelbogen\r\nFach=0\r\n"
                                "_Seite=0\r\n1010020101 Muster\r\n[Ende Vordruck]\r\n");
    auto ergebnis = Leerpuffer(100);
    auto* rekon2001 = rekon.module->entryPointAs<Rekon2001Fn>("REKON2001");
    EXPECT_EQ(PruefeModal([&] { rekon2001(2, vox.c_str(), ergebnis.data()); }), 1);
}

} // namespace
