/*
 * Opens the modal windows of the modules zubra98 and rekon2001 and operates them as a user would.
 * The module call blocks until its window closes, so a test first queues its clicks with Bedienen
 * and then makes the call; the queued step runs inside the window's event loop. Afterwards the
 * return code, the fixture's blank-filled buffers or a captured QString show the outcome.
 */
#include "platform/core/module_loader.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The windows of the stand-ins inside a program with a QApplication (headless).
namespace {

using DialogFn = int(char*, char*, char*, int);
using Rekon2001Fn = int(int, const char*, char*);

// The run of blanks tells the module how much it may write: Puffer(999) holds 999 blanks and a
// NUL, 1000 bytes in all.
std::vector<char> Puffer(std::size_t lauf) {
    std::vector<char> bytes(lauf, ' ');
    bytes.push_back('\0');
    return bytes;
}

// Runs `bedienen` on the modal window that the call opens.
void Bedienen(std::function<void(QWidget*)> bedienen) {
    // The timer must be queued before the blocking call, since nothing after that call runs while
    // the window is open. The callable is captured by value because Bedienen has returned by the
    // time it fires.
    QTimer::singleShot(0, [bedienen] {
        QWidget* fenster = QApplication::activeModalWidget();
        ASSERT_NE(fenster, nullptr);
        bedienen(fenster);
    });
}

void Ok(QWidget* fenster) {
    fenster->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class ModulFenster : public ::testing::Test {
protected:
    void SetUp() override {
        // With this variable set, the module answers from a script and opens no window to operate.
        unsetenv("KALVENTORIANUM_MODULE_SCRIPT");
        ASSERT_TRUE(zubra.ok()) << zubra.error;
        ASSERT_TRUE(rekon.ok()) << rekon.error;
        dialog = zubra.module->entryPointAs<DialogFn>("VarnekDialog");
        rekon2001 = rekon.module->entryPointAs<Rekon2001Fn>("REKON2001");
    }
    int Dialog(int aktion) { return dialog(a.data(), b.data(), c.data(), aktion); }

    platform::ModuleLoad zubra = platform::loadModule("zubra98");
    platform::ModuleLoad rekon = platform::loadModule("rekon2001");
    DialogFn* dialog = nullptr;
    Rekon2001Fn* rekon2001 = nullptr;
    std::vector<char> a = Puffer(999), b = Puffer(999), c = Puffer(999);
};

TEST_F(ModulFenster, TheTaxNumberDialogAnswersInThreeBuffers) {
    Bedienen([](QWidget* fenster) {
        const auto felder = fenster->findChildren<QLineEdit*>();
        ASSERT_EQ(felder.size(), 2);
        felder[0]->setText(QStringLiteral("181/815/08150"));
        felder[1]->setText(QStringLiteral("Finanzamt München"));
        Ok(fenster);
    });
    EXPECT_EQ(Dialog(1), 0);
    // The first buffer gets the number without its slashes: 181, 815 and 08150 join to
    // 18181508150.
    EXPECT_STREQ(a.data(), "18181508150");
    // The buffers carry one byte per character, so ü arrives as 0xFC and not as UTF-8.
    EXPECT_STREQ(b.data(), "Finanzamt M\xFCnchen");
    EXPECT_STREQ(c.data(), "181/815/08150");
}

TEST_F(ModulFenster, CancellingTheDialogAnswers900AndWritesNothing) {
    Bedienen([](QWidget* fenster) { static_cast<QDialog*>(fenster)->reject(); });
    EXPECT_EQ(Dialog(1), 900);
    EXPECT_EQ(std::string(a.data()), std::string(999, ' '));
}

TEST_F(ModulFenster, TheCountryDialogOffersTheGermanList) {
    Bedienen([](QWidget* fenster) {
        // Typing only a part makes Schweiz the current item, and OK answers with that item instead
        // of the typed text.
        fenster->findChild<QLineEdit*>()->setText(QStringLiteral("schwei"));
        EXPECT_EQ(fenster->findChild<QListWidget*>()->currentItem()->text(), QStringLiteral("Schweiz"));
        Ok(fenster);
    });
    EXPECT_EQ(Dialog(5), 0);
    EXPECT_STREQ(a.data(), "Schweiz");
    EXPECT_EQ(std::string(b.data()), std::string(999, ' '));
}

TEST_F(ModulFenster, TheUpdateSaysTheProgramIsCurrent) {
    QString text;
    Bedienen([&text](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    EXPECT_EQ(Dialog(9), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("aktuellen Programmversion")));
}

TEST_F(ModulFenster, AnUnknownActionOpensNoWindow) {
    // No Bedienen is queued here: a window would block the test with nobody to close it.
    EXPECT_EQ(Dialog(7), 9002);
    EXPECT_STREQ(a.data(), "");
}

TEST_F(ModulFenster, ThePreviewShowsTheDeclaration) {
    const std::string pfad = testing::TempDir() + "vorschau.vox";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // module reads it.
    std::ofstream(pfad) << "Kalventorianum 2001\r\n[Vordruck]\r\nName=Mantelbogen\r\nFach=0\r\n_Seite=0\r\n"
                           "1010020101 Muster\r\n[Ende Vordruck]\r\n";
    QString text;
    Bedienen([&text](QWidget* fenster) {
        text = fenster->findChild<QPlainTextEdit*>()->toPlainText();
        static_cast<QDialog*>(fenster)->reject();
    });
    auto ergebnis = Puffer(100);
    EXPECT_EQ(rekon2001(2, pfad.c_str(), ergebnis.data()), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("Mantelbogen (Exemplar 0)")));
    EXPECT_TRUE(text.contains(QStringLiteral("1010020101  Muster")));
    EXPECT_TRUE(text.contains(QStringLiteral("kein amtlicher Ausdruck")));
    std::filesystem::remove(pfad);
}

} // namespace
