#include "tests/kleiner_bildschirm/bildschirm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

namespace kleiner_bildschirm {

namespace {

std::string Name(const QWidget& w) {
    const QString text = w.property("text").toString();
    return std::string(w.metaObject()->className()) + " \"" +
           (text.isEmpty() ? w.objectName() : text).toStdString() + "\"";
}

bool InRollbaremBereich(const QWidget& w, const QWidget& fenster) {
    for (const QWidget* eltern = w.parentWidget(); eltern != nullptr && eltern != &fenster;
         eltern = eltern->parentWidget()) {
        if (const auto* bereich = qobject_cast<const QAbstractScrollArea*>(eltern->parentWidget());
            bereich != nullptr && bereich->viewport() == eltern) {
            return true;
        }
    }
    return false;
}

// Where `w` lies in the window, in window coordinates.
QRect ImFenster(const QWidget& w, const QWidget& fenster) {
    return QRect(w.mapTo(&fenster, QPoint(0, 0)), w.size());
}

// The part of `w` that its ancestors up to the window leave in view, in window coordinates.
QRect SichtbarerTeil(const QWidget& w, const QWidget& fenster) {
    QRect teil = ImFenster(w, fenster);
    for (const QWidget* eltern = w.parentWidget(); eltern != nullptr; eltern = eltern->parentWidget()) {
        teil &=
            QRect(eltern == &fenster ? QPoint(0, 0) : eltern->mapTo(&fenster, QPoint(0, 0)), eltern->size());
        if (eltern == &fenster) {
            break;
        }
    }
    return teil;
}

// The least size a widget is laid out at, as Qt's layouts take it: its hint within its own limits.
QSize Wenigstens(const QWidget& w) {
    return w.minimumSizeHint().boundedTo(w.maximumSize()).expandedTo(w.minimumSize());
}

// The height a widget needs at its width: where its text wraps, the height of the wrapped text.
int NoetigeHoehe(const QWidget& w) {
    return w.hasHeightForWidth() ? w.heightForWidth(w.width()) : Wenigstens(w).height();
}

// The scroll arrows of a tab bar: the bar gives them the width the style sets, narrower than their
// hint.
bool VonReiterleisteBemessen(const QAbstractButton& knopf) {
    return qobject_cast<const QTabBar*>(knopf.parentWidget()) != nullptr;
}

// Whether a label's one line of text is wider than the room the label gives it.
bool TextBreiterAlsPlatz(const QLabel& label) {
    if (label.wordWrap() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        return false;
    }
    const int zeichen = Qt::TextSingleLine | (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
    const int breite =
        label.fontMetrics()
            .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), zeichen, label.text().trimmed())
            .width();
    return breite > label.contentsRect().width() - 2 * label.margin();
}

// The tool tip a user sees who points at the middle of the label.
QString TippVon(QLabel& label) {
    const QPoint mitte = label.rect().center();
    QHelpEvent frage(QEvent::ToolTip, mitte, label.mapToGlobal(mitte));
    QCoreApplication::sendEvent(&label, &frage);
    const QString tipp = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tipp;
}

// `teil` of a bar, in the bar's coordinates, stands whole on the bar as the window shows it.
bool GanzAufLeiste(const QRect& teil, const QWidget& leiste, const QWidget& fenster) {
    return !teil.isEmpty() && leiste.rect().contains(teil) &&
           SichtbarerTeil(leiste, fenster) == ImFenster(leiste, fenster);
}

// The extension button a bar shows when its entries do not all fit.
bool ErweiterungZuSehen(const QWidget& leiste, const QWidget& fenster, const char* name) {
    const QWidget* knopf = leiste.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return knopf != nullptr && knopf->isVisible() && GanzAufLeiste(knopf->geometry(), leiste, fenster);
}

} // namespace

void KlickeKnopf(QWidget& fenster, const QString& beschriftung) {
    int gefunden = 0;
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (knopf->text() == beschriftung) {
            ++gefunden;
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
    }
    EXPECT_EQ(gefunden, 1) << beschriftung.toStdString();
}

QRect Verfuegbar() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void ErwartePasst(const QWidget& fenster) {
    SCOPED_TRACE(Name(fenster) + " \"" + fenster.windowTitle().toStdString() + "\"");
    const QRect flaeche = fenster.screen()->availableGeometry();
    EXPECT_EQ(flaeche, Verfuegbar());
    EXPECT_TRUE(flaeche.contains(fenster.frameGeometry()))
        << "frame " << Text(fenster.frameGeometry()) << " on " << Text(flaeche);
    EXPECT_LE(fenster.minimumSize().width(), flaeche.width());
    EXPECT_LE(fenster.minimumSize().height(), flaeche.height());
    for (const QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (!knopf->isVisibleTo(&fenster)) {
            continue;
        }
        EXPECT_EQ(SichtbarerTeil(*knopf, fenster), ImFenster(*knopf, fenster))
            << Name(*knopf) << " is not whole in view";
        EXPECT_FALSE(InRollbaremBereich(*knopf, fenster)) << Name(*knopf) << " scrolls away";
        if (VonReiterleisteBemessen(*knopf)) {
            continue;
        }
        EXPECT_GE(knopf->width(), Wenigstens(*knopf).width()) << Name(*knopf) << " is squeezed";
        EXPECT_GE(knopf->height(), NoetigeHoehe(*knopf)) << Name(*knopf) << " is squeezed";
    }
    for (QLabel* label : fenster.findChildren<QLabel*>()) {
        // A tool tip shown is a window of its own.
        if (!label->isVisibleTo(&fenster) || label->isWindow() || label->text().isEmpty()) {
            continue;
        }
        EXPECT_GE(label->width(), Wenigstens(*label).width()) << Name(*label) << " is cut";
        EXPECT_GE(label->height(), NoetigeHoehe(*label)) << Name(*label) << " is cut";
        if (!InRollbaremBereich(*label, fenster)) {
            EXPECT_EQ(SichtbarerTeil(*label, fenster), ImFenster(*label, fenster))
                << Name(*label) << " is not whole in view";
        }
        if (TextBreiterAlsPlatz(*label)) {
            EXPECT_EQ(TippVon(*label).toStdString(), label->text().trimmed().toStdString())
                << Name(*label) << " is cut without its whole text as its tool tip";
        }
    }
}

void ErwarteBefehleErreichbar(const QMainWindow& fenster) {
    SCOPED_TRACE(Name(fenster) + " \"" + fenster.windowTitle().toStdString() + "\"");
    const QMenuBar* menues = fenster.menuBar();
    ASSERT_TRUE(menues->isVisible());
    EXPECT_EQ(SichtbarerTeil(*menues, fenster), ImFenster(*menues, fenster))
        << "the menu bar is not whole in view";
    for (QAction* menue : menues->actions()) {
        if (menue->isVisible() && !GanzAufLeiste(menues->actionGeometry(menue), *menues, fenster)) {
            EXPECT_TRUE(ErweiterungZuSehen(*menues, fenster, "qt_menubar_ext_button"))
                << "menu " << menue->text().toStdString() << " cannot be reached";
        }
    }
    for (const QToolBar* leiste : fenster.findChildren<QToolBar*>()) {
        if (!leiste->isVisibleTo(&fenster)) {
            continue;
        }
        SCOPED_TRACE(leiste->objectName().toStdString());
        EXPECT_EQ(SichtbarerTeil(*leiste, fenster), ImFenster(*leiste, fenster))
            << "the tool bar is not whole in view";
        for (QAction* befehl : leiste->actions()) {
            if (befehl->isSeparator() || !befehl->isVisible()) {
                continue;
            }
            const QWidget* knopf = leiste->widgetForAction(befehl);
            if (knopf == nullptr || !knopf->isVisible() ||
                !GanzAufLeiste(knopf->geometry(), *leiste, fenster)) {
                EXPECT_TRUE(ErweiterungZuSehen(*leiste, fenster, "qt_toolbar_ext_button"))
                    << "command " << befehl->text().toStdString() << " cannot be reached";
            }
        }
    }
}

void PruefeUndSchliesse(QWidget* fenster) {
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    ErwartePasst(*fenster);
    fenster->close();
}

int PruefeModal(const std::function<void()>& oeffnen, const std::function<void(QWidget&)>& dann) {
    int gesehen = 0;
    // The window being checked; once closed, a window that stands next is the next one, the same
    // dialog shown again included.
    QPointer<QWidget> zuletzt;
    QTimer takt;
    // Each window in turn, once it stands: the timer runs inside the window's own event loop.
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* fenster = QApplication::activeModalWidget();
        if (fenster == nullptr || fenster == zuletzt || !fenster->isVisible()) {
            return;
        }
        zuletzt = fenster;
        ++gesehen;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
        ErwartePasst(*fenster);
        if (dann) {
            dann(*fenster);
        }
        if (auto* dialog = qobject_cast<QDialog*>(fenster); dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
        if (zuletzt && !zuletzt->isVisible()) {
            zuletzt = nullptr;
        }
    });
    takt.start(0);
    oeffnen();
    takt.stop();
    return gesehen;
}

} // namespace kleiner_bildschirm
