/*
 * Builds the page forms as real Qt widgets and checks them against their descriptions, then drives
 * them with mouse and keyboard. SeitenformularErzeugen makes a form from a form kind and a page
 * number; its container holds the components and can hand them out as plain data, which the
 * registration test feeds to a Projekt through a fake main window. The click and Tab tests need a
 * shown window and wait for it before sending input. The small geometry helpers define what
 * reading order means, independently of the layout code.
 */
#include "kalvo2001/ui/seitenformular.h"

#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "tests/kalvo2001/ui/erwartete_felder.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kalvo {
namespace {

TEST(Seitenformular, EveryPageOfEveryFormKindIsBuilt) {
    int summe = 0;
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        auto form = SeitenformularErzeugen(s.formular, s.seite);
        ASSERT_NE(form, nullptr);
        // The object name is the class name without its first character.
        EXPECT_EQ(form->objectName().toStdString(), s.klasse.substr(1));
        EXPECT_EQ(form->windowTitle(), form->objectName());
        TKalvoFormular* c = form->Container();
        EXPECT_EQ(c->objectName().toStdString(), s.container);
        EXPECT_EQ(c->GetFormularPage(), s.formular);
        EXPECT_EQ(c->GetFormularPageNum(), s.seite);
        // Checked with ASSERT because the loop below reads three lists with the same index.
        ASSERT_EQ(c->Komponenten().size(), s.komponenten.size());
        const SeitenContainer daten = c->AlsSeitenContainer();
        ASSERT_EQ(daten.komponenten.size(), s.komponenten.size());
        for (std::size_t i = 0; i < s.komponenten.size(); ++i) {
            const auto& k = s.komponenten[i];
            EXPECT_EQ(daten.komponenten[i].name, k.name);
            EXPECT_EQ(daten.komponenten[i].istCheckbox, k.istCheckbox);
            EXPECT_EQ(c->Komponenten()[i]->parentWidget(), c->Seite());
        }
        EXPECT_EQ(form->StatusBar() != nullptr, s.statusBar);
        summe += static_cast<int>(c->Komponenten().size());
    }
    // The total over all pages. It has to be changed whenever a component is added to or removed
    // from a description.
    EXPECT_EQ(summe, 3200);
    // Pages count from 0, so page 4 lies beyond the last page of form 0. An unknown page or form
    // kind gives a null pointer.
    EXPECT_EQ(SeitenformularErzeugen(0, 4), nullptr);
    EXPECT_EQ(SeitenformularErzeugen(16, 0), nullptr);
}

TEST(Seitenformular, ThePageFormsRegisterTheirFieldsInListingOrder) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        auto form = SeitenformularErzeugen(s.formular, s.seite);
        testing_support::FakeHauptfenster fenster;
        Define define;
        Projekt projekt(define, fenster);
        // The fake window is the only way the built page reaches AngemeldeteFelder, so it must be
        // filled before the call below.
        fenster.seiten = {form->Container()->AlsSeitenContainer()};
        EXPECT_EQ(AngemeldeteFelder(projekt, fenster, s), ErwarteteFelder(s));
    }
}

TEST(Seitenformular, ComponentsCarryTheirProperties) {
    auto form = SeitenformularErzeugen(0, 0);
    auto* religion = qobject_cast<TKalvoEingabe*>(form->Komponente("__1010040201"));
    ASSERT_NE(religion, nullptr);
    EXPECT_EQ(religion->EditFormat(), kEditListe);
    EXPECT_TRUE(religion->ReadOnly());
    EXPECT_FALSE(religion->TabStop());
    EXPECT_EQ(religion->Items().size(), 20u);
    // Read-only does not stop an entry from being chosen in code. Index and item number differ:
    // the entry at index 4 has the number 03.
    EXPECT_TRUE(religion->EintragWaehlen(4));
    EXPECT_EQ(religion->GetItemNumber(), "03");
    auto* plz = qobject_cast<TKalvoEingabe*>(form->Komponente("_1010060101"));
    EXPECT_EQ(plz->EditFormat(), kEditUnsigned);
    EXPECT_EQ(plz->MaxLength(), 5);
    EXPECT_TRUE(plz->alignment() & Qt::AlignRight);
    auto* geburt = qobject_cast<TKalvoEingabe*>(form->Komponente("_1010040101"));
    EXPECT_EQ(geburt->VisibleChars(), 8);
    auto* box = qobject_cast<TKalvoCheckbox*>(form->Komponente("_1010000301"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(box->BorderWidth(), 3);
    EXPECT_EQ(box->BorderColor(), QColor(Qt::blue));

    auto kinder = SeitenformularErzeugen(1, 1);
    auto* sprung = qobject_cast<TKalvoEingabe*>(kinder->Komponente("_x00jump_tbsKINDER_S52"));
    ASSERT_NE(sprung, nullptr);
    EXPECT_EQ(sprung->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(sprung->alignment() & Qt::AlignHCenter);
}

TEST(Seitenformular, FormSelectionClicksAreAnnounced) {
    auto form = SeitenformularErzeugen(0, 1);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The spy must exist before the first click, since it records only signals sent after its
    // creation.
    QSignalSpy auswahl(form.get(), &TKalvoSeitenformular::AufrufFormularAuswahl);
    auto* box = qobject_cast<TKalvoCheckbox*>(form->Komponente("_1010310101"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->Checked()); // read-only: set by the calculation only
    auto* anzahl = qobject_cast<TKalvoEingabe*>(form->Komponente("_1010360201"));
    QTest::mouseClick(anzahl, Qt::LeftButton);
    EXPECT_EQ(auswahl.count(), 2);
    QTest::mouseClick(form->Komponente("_1010310201"), Qt::LeftButton);
    // The count stays at 2: a click on this component is not announced as a form selection.
    EXPECT_EQ(auswahl.count(), 2);
}

// Two components share a row if their heights overlap by at least one pixel. QRect::bottom() is
// the last pixel inside, hence <=. Tops of 50 and 51 with heights 20 and 18 share a row; a top of
// 82 does not, as the first ends at 69.
bool InEinerReihe(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a reader goes on from `a` to `b`: to the right within the row, or down to a later row.
bool LiestWeiter(const QRect& a, const QRect& b) {
    // right() and bottom() are inclusive too, so a neighbour that starts on the very next pixel
    // passes.
    return InEinerReihe(a, b) ? b.left() > a.right() : b.top() > a.bottom();
}

// The component a reader starts with: in the topmost row, the leftmost.
QWidget* ErsteKomponente(const std::vector<QWidget*>& komponenten) {
    QWidget* erste = nullptr;
    for (QWidget* k : komponenten) {
        // The first component is taken unseen, as there is nothing to compare it with. An empty
        // list gives a null pointer.
        if (erste == nullptr || (InEinerReihe(k->geometry(), erste->geometry())
                                     ? k->geometry().left() < erste->geometry().left()
                                     : k->geometry().top() < erste->geometry().top())) {
            erste = k;
        }
    }
    return erste;
}

// Returns one entry more than schritte, because the list begins with the widget that has the focus
// now. The focus is asked for again before each key, since the last key has moved it. Some widget
// must have the focus when this is called.
std::vector<QWidget*> Tabfolge(int schritte, Qt::Key taste) {
    std::vector<QWidget*> folge{QApplication::focusWidget()};
    for (int i = 0; i < schritte; ++i) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        folge.push_back(QApplication::focusWidget());
    }
    return folge;
}

TEST(Seitenformular, TabFollowsEveryPageAsDrawnAndShiftTabGoesBack) {
    for (const auto& s : Seitenformulare()) {
        SCOPED_TRACE(s.klasse);
        auto form = SeitenformularErzeugen(s.formular, s.seite);
        form->show();
        form->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and Tabfolge would have no
        // widget to send keys to.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        std::vector<QWidget*> tabStopps;
        for (QWidget* k : form->Container()->Komponenten()) {
            if (k->focusPolicy() & Qt::TabFocus) {
                tabStopps.push_back(k);
            }
        }
        ASSERT_GT(tabStopps.size(), 1u);
        ErsteKomponente(tabStopps)->setFocus(Qt::MouseFocusReason);
        // One key press fewer than there are tab stops, because the start already counts as
        // visited: 5 stops take 4 presses.
        const int schritte = static_cast<int>(tabStopps.size()) - 1;

        const std::vector<QWidget*> vor = Tabfolge(schritte, Qt::Key_Tab);
        // Every component with a tab stop once, each after the one before it on the page.
        std::vector<QWidget*> besucht = vor;
        // Sorting both lists by pointer takes the order out of the comparison. They are equal only
        // if no stop was missed or met twice. vor keeps the real order for the checks below.
        std::sort(besucht.begin(), besucht.end());
        std::sort(tabStopps.begin(), tabStopps.end());
        EXPECT_EQ(besucht, tabStopps);
        for (std::size_t i = 1; i < vor.size(); ++i) {
            EXPECT_TRUE(LiestWeiter(vor[i - 1]->geometry(), vor[i]->geometry()))
                << vor[i - 1]->objectName().toStdString() << " -> " << vor[i]->objectName().toStdString();
        }

        // Starts where the forward run ended, so the reversed list must equal vor. Qt reports
        // Shift+Tab as Key_Backtab.
        std::vector<QWidget*> zurueck = Tabfolge(schritte, Qt::Key_Backtab);
        std::reverse(zurueck.begin(), zurueck.end());
        EXPECT_EQ(zurueck, vor);
    }
}

TEST(Seitenformular, ZoomMovesFieldsWithThePage) {
    auto form = SeitenformularErzeugen(3, 0);
    TKalvoFormular* c = form->Container();
    QWidget* feld = form->Komponente("_1020150101");
    // A copy, because geometry() returns a reference that would show the new values after zooming.
    const QRect vorher = feld->geometry();
    c->SetZoomFactor(150);
    EXPECT_NEAR(feld->geometry().width(), vorher.width() * 1.5, 1);
    // The margin of 8 pixels does not grow; only the distance from it is scaled. A field at x 88
    // would move to 8 + 80 * 1.5 = 128. The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(feld->geometry().x() - 8, (vorher.x() - 8) * 1.5, 1);
}

} // namespace
} // namespace kalvo
