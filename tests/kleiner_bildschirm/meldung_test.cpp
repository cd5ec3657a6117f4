// The message box, the fitting of a dialog's controls and of a main window, and the wrapping check
// box of the platform layer on the small screen.
#include "platform/qt/qt_services.h"
#include "platform/qt/screen_fit.h"
#include "tests/kleiner_bildschirm/bildschirm.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>

namespace {

using kleiner_bildschirm::ErwartePasst;
using kleiner_bildschirm::PruefeModal;

std::string Absaetze(int anzahl) {
    std::string text;
    for (int i = 1; i <= anzahl; ++i) {
        text +=
            "Absatz " + std::to_string(i) +
            ": Die Angaben dieses Absatzes stehen hier, damit der Text länger wird als der Bildschirm hoch "
            "ist.\n\n";
    }
    return text;
}

// A box fits, whatever its text: short, longer than the screen is high, or with a word wider than
// the screen; its text scrolls where it must, its buttons do not.
TEST(Plattformfenster, EveryBoxFitsAndItsTextScrollsWhereItMust) {
    platform::QtServices dienste;
    const struct {
        const char* name;
        std::string text;
        bool rollt;
    } faelle[] = {
        {"kurz", "Das Projekt wurde gespeichert.", false},
        {"lang", Absaetze(40), true},
        {"breit", "Die Datei " + std::string(300, 'x') + ".01 kann nicht angelegt werden.", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(PruefeModal(
                      [&] {
                          dienste.messageBox(fall.text, "Kalventorianum 2001", platform::Buttons::YesNoCancel,
                                             platform::Icon::Warning);
                      },
                      [&](QWidget& box) {
                          ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
                          EXPECT_EQ(static_cast<QMessageBox&>(box).text().toStdString(), fall.text);
                          auto* bereich = box.findChild<QAbstractScrollArea*>();
                          ASSERT_NE(bereich, nullptr);
                          const bool rollt = bereich->verticalScrollBar()->maximum() > 0 ||
                                             bereich->horizontalScrollBar()->maximum() > 0;
                          EXPECT_EQ(rollt, fall.rollt);
                      }),
                  1);
    }
}

// Controls asked for beside the body stand below it where the screen is too narrow for both side by
// side, and a row of buttons too wide for the screen becomes a column (which may then fit beside).
TEST(Plattformfenster, ControlsMoveBelowOrIntoAColumnWhereTheScreenIsNarrow) {
    const int breite = kleiner_bildschirm::Verfuegbar().width();
    const struct {
        int knoepfe;
        bool daneben;
        bool inEinerZeile;
    } faelle[] = {{2, false, true}, {3, true, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knoepfe);
        QDialog dialog;
        // The text takes half of the screen, each button a third.
        auto* text = new QLabel(QStringLiteral("Ein Text, der neben den Knöpfen stehen möchte."));
        text->setWordWrap(true);
        text->setMinimumWidth(breite / 2);
        auto* spalte = new QWidget;
        auto* zeile = new QHBoxLayout(spalte);
        for (int i = 0; i < fall.knoepfe; ++i) {
            auto* knopf = new QPushButton(QStringLiteral("Knopf %1").arg(i + 1));
            knopf->setMinimumWidth(breite / 3);
            zeile->addWidget(knopf);
        }
        platform::layOutFitting(dialog, text, spalte, platform::ControlsPlace::Beside);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ErwartePasst(dialog);
        const QRect koerper(text->mapTo(&dialog, QPoint(0, 0)), text->size());
        EXPECT_EQ(spalte->x() > koerper.right(), fall.daneben);
        EXPECT_EQ(spalte->y() > koerper.bottom(), !fall.daneben);
        const auto alle = spalte->findChildren<QPushButton*>();
        EXPECT_EQ(alle.first()->y() == alle.last()->y(), fall.inEinerZeile);
    }
}

// A main window that would be larger than the screen opens inside it, normal or maximised, and
// stays as it is, inside, its bars whole in view, when what it holds comes to need more than the
// screen's height: bars shown in it and a part below them that will not shrink.
TEST(Plattformfenster, AMainWindowStaysInsideWhenItsBarsNeedMoreThanTheScreen) {
    const int hoehe = kleiner_bildschirm::Verfuegbar().height();
    for (const bool maximiert : {false, true}) {
        SCOPED_TRACE(maximiert ? "maximised" : "normal");
        QMainWindow fenster;
        auto* seite = new QWidget;
        seite->setMinimumHeight(hoehe / 2);
        fenster.setCentralWidget(seite);
        platform::openOnScreen(fenster, QSize(4000, 3000));
        maximiert ? fenster.showMaximized() : fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        ErwartePasst(fenster);
        const QRect vorher = fenster.frameGeometry();
        for (int i = 0; i < 3; ++i) {
            fenster.addToolBarBreak();
            auto* zeile = new QLabel(QStringLiteral("Zeile %1").arg(i + 1));
            zeile->setMinimumHeight(hoehe / 5);
            fenster.addToolBar(QStringLiteral("Leiste %1").arg(i + 1))->addWidget(zeile);
        }
        QApplication::processEvents();
        ErwartePasst(fenster);
        EXPECT_EQ(fenster.isMaximized(), maximiert);
        if (maximiert) {
            EXPECT_EQ(fenster.frameGeometry(), vorher);
        }
    }
}

// A check box narrower than its text shows it on several lines, each of them part of the box: a
// click on the last line ticks it, as one on the first does.
TEST(Plattformfenster, ACheckBoxTextWrapsAndEveryLineTakesTheClick) {
    QWidget fenster;
    auto* box = new platform::WrappingCheckBox(
        QStringLiteral("Diesen Dialog in Zukunft nicht mehr bei Programmstart anzeigen"), &fenster);
    const int breit = box->sizeHint().width();
    EXPECT_GT(box->heightForWidth(breit / 3), box->heightForWidth(breit));
    EXPECT_LT(box->minimumSizeHint().width(), breit / 3);
    box->setGeometry(0, 0, breit / 3, box->heightForWidth(breit / 3));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() - 2));
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(box->isChecked());
}

} // namespace
