// The program's message boxes on Qt: a question or message raised while one of its dialogs is open
// belongs to that dialog, so that it shows above it and answers only there; otherwise it belongs
// to the frame.
#include "tests/quastor2000/ui/fenster_fixture.h"

#include "platform/qt/qt_services.h"
#include "quastor2000/ui/dialoge.h"
#include "quastor2000/ui/einf_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace quastor_test {
namespace {

using namespace quastor;

// What a box showed and whose it was.
struct Gesehen {
    QPointer<QWidget> eltern;
    QString text;
    bool gezeigt = false;
};

// Answers the next box with the button of that caption and notes what it was.
void Beantworte(const QString& knopf, Gesehen& gesehen) {
    QTimer::singleShot(0, [knopf, &gesehen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        gesehen.gezeigt = true;
        gesehen.eltern = box->parentWidget();
        gesehen.text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == knopf) {
                b->click();
                return;
            }
        }
        box->reject();
    });
}

class MeldungenImDialog : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Starte();
        qt.setOwner(rahmen);
    }

    platform::QtServices qt;
};

TEST_F(MeldungenImDialog, EveryDialogOwnsTheBoxesItRaises) {
    const struct {
        const char* name;
        const char* knopf;
        const char* text;
        // Makes the dialog (shown modal as the program runs it) and makes it raise its box.
        std::function<std::unique_ptr<QDialog>()> ausloesen;
    } faelle[] = {
        {"form selection: the remove question", "&Nein",
         "Wollen Sie das 1. Exemplar der Anlage V und die darin enthaltenen Daten wirklich löschen?",
         [this]() -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<EinfDialog>(wnd, qt, *wnd);
             dialog->show();
             dialog->Verfuegbar()->findItems(QStringLiteral("Anlage V:25"), Qt::MatchExactly)[0]->setSelected(
                 true);
             dialog->CmHinzufuegen();
             dialog->Ausgewaehlt()->findItems(QStringLiteral("Anlage V"), Qt::MatchExactly)[0]->setSelected(
                 true);
             dialog->CmEntfernen();
             return dialog;
         }},
        {"form selection: the Mantelbogen stays", "&OK", "Das Formular ESt 1A kann nicht gelöscht werden.",
         [this]() -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<EinfDialog>(wnd, qt, *wnd);
             dialog->show();
             dialog->Ausgewaehlt()->item(0)->setSelected(true);
             dialog->CmEntfernen();
             return dialog;
         }},
        {"password: two different entries", "&OK", kMeldungUngleich,
         [this]() -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<PasswortDialog>(wnd, qt);
             dialog->show();
             dialog->Passwort()->setText(QStringLiteral("geheim1"));
             dialog->Bestaetigung()->setText(QStringLiteral("geheim2"));
             dialog->CmOk();
             return dialog;
         }},
        {"wrong password: too short", "&OK", kMeldungZuKurz,
         [this]() -> std::unique_ptr<QDialog> {
             // The project loader makes it without a parent.
             auto dialog = std::make_unique<PasswortFalschDialog>(nullptr, 1, qt);
             dialog->show();
             dialog->Passwort()->setText(QStringLiteral("abc"));
             dialog->CmOk();
             return dialog;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Gesehen gesehen;
        Beantworte(QString::fromUtf8(f.knopf), gesehen);
        const std::unique_ptr<QDialog> dialog = f.ausloesen();
        ASSERT_TRUE(gesehen.gezeigt);
        EXPECT_EQ(gesehen.text, QString::fromUtf8(f.text));
        EXPECT_EQ(gesehen.eltern.data(), dialog.get());
        dialog->close();
    }
}

TEST_F(MeldungenImDialog, WithoutADialogTheFrameOwnsTheBox) {
    Gesehen gesehen;
    Beantworte(QStringLiteral("&OK"), gesehen);
    qt.messageBox("Das Passwort wurde gelöscht!", kKaption, platform::Buttons::Ok,
                  platform::Icon::Information);
    ASSERT_TRUE(gesehen.gezeigt);
    EXPECT_EQ(gesehen.eltern.data(), rahmen);
}

} // namespace
} // namespace quastor_test
