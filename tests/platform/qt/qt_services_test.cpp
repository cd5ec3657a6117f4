#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Gesehen {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
};

// Answers the next message box by pressing the button with this caption (empty: Escape) and
// records what the box showed.
void Beantworten(const QString& knopf, Gesehen& gesehen) {
    QTimer::singleShot(0, [knopf, &gesehen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        gesehen.titel = box->windowTitle();
        gesehen.text = box->text();
        gesehen.symbol = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            gesehen.knoepfe << b->text();
        }
        if (knopf.isEmpty()) {
            box->reject();
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == knopf) {
                b->click();
            }
        }
    });
}

struct Fall {
    Buttons buttons;
    QString knopf;
    Answer antwort;
};

TEST(QtServices, MessageBoxShowsCaptionTextButtonsAndAnswers) {
    QtServices dienste;
    const Fall faelle[] = {
        {Buttons::Ok, "OK", Answer::Ok},
        {Buttons::OkCancel, "Abbrechen", Answer::Cancel},
        {Buttons::YesNo, "&Ja", Answer::Yes},
        {Buttons::YesNo, "&Nein", Answer::No},
        {Buttons::YesNoCancel, "&Nein", Answer::No},
        {Buttons::YesNoCancel, "", Answer::Cancel},
        {Buttons::YesNo, "", Answer::No},
    };
    for (const Fall& f : faelle) {
        Gesehen gesehen;
        Beantworten(f.knopf, gesehen);
        const Answer antwort = dienste.messageBox("Wollen Sie das aktuelle Projekt speichern?",
                                                  "Kalventorianum 2001", f.buttons, Icon::Question);
        EXPECT_EQ(antwort, f.antwort) << f.knopf.toStdString();
        EXPECT_EQ(gesehen.titel, "Kalventorianum 2001");
        EXPECT_EQ(gesehen.text, "Wollen Sie das aktuelle Projekt speichern?");
        EXPECT_EQ(gesehen.symbol, QMessageBox::Question);
    }
}

TEST(QtServices, IconsAndButtonCaptions) {
    QtServices dienste;
    const std::pair<Icon, QMessageBox::Icon> symbole[] = {{Icon::None, QMessageBox::NoIcon},
                                                          {Icon::Information, QMessageBox::Information},
                                                          {Icon::Warning, QMessageBox::Warning},
                                                          {Icon::Error, QMessageBox::Critical}};
    for (const auto& [unser, qt] : symbole) {
        Gesehen gesehen;
        Beantworten("OK", gesehen);
        dienste.messageBox("Text", "Titel", Buttons::Ok, unser);
        EXPECT_EQ(gesehen.symbol, qt);
        EXPECT_EQ(gesehen.knoepfe, QStringList{"OK"});
    }
    Gesehen gesehen;
    Beantworten("&Ja", gesehen);
    dienste.messageBox("Text", "Titel", Buttons::YesNoCancel, Icon::Question);
    EXPECT_EQ(gesehen.knoepfe.size(), 3);
    EXPECT_TRUE(gesehen.knoepfe.contains("Abbrechen"));
}

// A box belongs to the owner; only where it is asked for does a modal dialog open at the time own
// it instead, so that it shows above that dialog.
TEST(QtServices, TheOwnerOrTheOpenDialogOwnsTheBox) {
    QWidget fenster;
    QDialog dialog(&fenster);
    dialog.setModal(true);
    const struct {
        bool dialogOffen;
        bool dialogeBesitzen;
        QWidget* eltern;
    } faelle[] = {
        {false, false, &fenster}, {true, false, &fenster}, {false, true, &fenster}, {true, true, &dialog}};
    for (const auto& f : faelle) {
        QtServices dienste(&fenster);
        dienste.setDialogsOwnBoxes(f.dialogeBesitzen);
        dialog.setVisible(f.dialogOffen);
        QPointer<QWidget> eltern;
        QTimer::singleShot(0, [&eltern] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            eltern = box->parentWidget();
            box->accept();
        });
        dienste.messageBox("Text", "Titel");
        EXPECT_EQ(eltern.data(), f.eltern) << f.dialogOffen << f.dialogeBesitzen;
    }
    dialog.hide();
}

TEST(QtServices, WaitCursorsStackAndRestore) {
    QtServices dienste;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor aussen(dienste);
        WaitCursor innen(dienste);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(dienste.cursorDepth(), 2);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dienste.popCursor(); // without a push: nothing happens
    EXPECT_EQ(dienste.cursorDepth(), 0);
    dienste.beep();
}

} // namespace
} // namespace platform
