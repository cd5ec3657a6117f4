#include "tests/kleiner_bildschirm/bildschirm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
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

// The part of `w` that its ancestors up to the window leave in view, in window coordinates.
QRect SichtbarerTeil(const QWidget& w, const QWidget& fenster) {
    QRect teil(w.mapTo(&fenster, QPoint(0, 0)), w.size());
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
        EXPECT_EQ(SichtbarerTeil(*knopf, fenster), QRect(knopf->mapTo(&fenster, QPoint(0, 0)), knopf->size()))
            << Name(*knopf) << " is not whole in view";
        EXPECT_FALSE(InRollbaremBereich(*knopf, fenster)) << Name(*knopf) << " scrolls away";
        EXPECT_GE(knopf->width(), Wenigstens(*knopf).width()) << Name(*knopf) << " is squeezed";
        EXPECT_GE(knopf->height(), NoetigeHoehe(*knopf)) << Name(*knopf) << " is squeezed";
    }
    for (const QLabel* label : fenster.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&fenster) || label->text().isEmpty()) {
            continue;
        }
        EXPECT_GE(label->width(), Wenigstens(*label).width()) << Name(*label) << " is cut";
        EXPECT_GE(label->height(), NoetigeHoehe(*label)) << Name(*label) << " is cut";
        if (!InRollbaremBereich(*label, fenster)) {
            EXPECT_EQ(SichtbarerTeil(*label, fenster),
                      QRect(label->mapTo(&fenster, QPoint(0, 0)), label->size()))
                << Name(*label) << " is not whole in view";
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
