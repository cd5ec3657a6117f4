/*
 * Drives the real Qt message boxes and wait cursors of QtServices without a user. messageBox()
 * blocks until the box is closed, so a test first queues a zero timer and then makes the call; the
 * timer fires inside the box's own event loop, finds the box as the active modal widget, records
 * what it shows and answers it. The results travel back through locals captured by reference,
 * which are read after messageBox() has returned. The cursor test needs no timer and reads the
 * application's override cursor directly.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

// Holds copies of what the box showed, so the checks can run after the box has closed.
struct Gesehen {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    // Captions are kept with their & marker, in the order in which the box lists its buttons.
    QStringList knoepfe;
};

// Answers the next message box by pressing the button with this caption (empty: Escape) and
// records what the box showed.
void Beantworten(const QString& knopf, Gesehen& gesehen) {
    // Must be queued before messageBox() is called, as nothing after that call runs until the box
    // closes. The caption is copied into the callback, but the record is held by reference and has
    // to outlive it.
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
            // The comparison includes the &, so callers pass "&Ja" and not "Ja".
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
    // The two rows with an empty caption dismiss the box without a button: the answer is Cancel
    // where the box has such a button, and No for a plain yes/no box.
    const Fall faelle[] = {
        {Buttons::Ok, "&OK", Answer::Ok},
        {Buttons::OkCancel, "&Abbrechen", Answer::Cancel},
        {Buttons::YesNo, "&Ja", Answer::Yes},
        {Buttons::YesNo, "&Nein", Answer::No},
        {Buttons::YesNoCancel, "&Nein", Answer::No},
        {Buttons::YesNoCancel, "", Answer::Cancel},
        {Buttons::YesNo, "", Answer::No},
    };
    for (const Fall& f : faelle) {
        // A fresh record for each case, because the captions are appended and would otherwise pile
        // up.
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
    // Question is missing here because the test above already checks it in each of its cases.
    const std::pair<Icon, QMessageBox::Icon> symbole[] = {{Icon::None, QMessageBox::NoIcon},
                                                          {Icon::Information, QMessageBox::Information},
                                                          {Icon::Warning, QMessageBox::Warning},
                                                          {Icon::Error, QMessageBox::Critical}};
    for (const auto& [unser, qt] : symbole) {
        Gesehen gesehen;
        Beantworten("&OK", gesehen);
        dienste.messageBox("Text", "Titel", Buttons::Ok, unser);
        EXPECT_EQ(gesehen.symbol, qt);
        EXPECT_EQ(gesehen.knoepfe, QStringList{"&OK"});
    }
    Gesehen gesehen;
    Beantworten("&Ja", gesehen);
    dienste.messageBox("Text", "Titel", Buttons::YesNoCancel, Icon::Question);
    EXPECT_EQ(gesehen.knoepfe.size(), 3);
    EXPECT_TRUE(gesehen.knoepfe.contains("&Abbrechen"));
}

// Every button of every box has an access key of its own within the box, and Alt with its letter
// answers with that button.
TEST(QtServices, EveryButtonAnswersToItsOwnAccessKey) {
    QtServices dienste;
    using Knopf = std::pair<QString, Answer>;
    // The captions expected for each button set, with the answer each gives. One box is opened per
    // caption, eight in all, since a box is gone once it has been answered.
    const std::pair<Buttons, std::vector<Knopf>> saetze[] = {
        {Buttons::Ok, {{"&OK", Answer::Ok}}},
        {Buttons::OkCancel, {{"&OK", Answer::Ok}, {"&Abbrechen", Answer::Cancel}}},
        {Buttons::YesNo, {{"&Ja", Answer::Yes}, {"&Nein", Answer::No}}},
        {Buttons::YesNoCancel, {{"&Ja", Answer::Yes}, {"&Nein", Answer::No}, {"&Abbrechen", Answer::Cancel}}},
    };
    for (const auto& [buttons, knoepfe] : saetze) {
        for (const auto& [beschriftung, antwort] : knoepfe) {
            SCOPED_TRACE(beschriftung.toStdString() + " of " + std::to_string(knoepfe.size()));
            QStringList gezeigt;
            QStringList tasten;
            QTimer::singleShot(0, [&gezeigt, &tasten, beschriftung] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                QAbstractButton* gemeint = nullptr;
                for (QAbstractButton* b : box->buttons()) {
                    gezeigt << b->text();
                    // Exactly one & means one access key, and also rules out a doubled &&, which
                    // Qt would show as a literal character.
                    EXPECT_EQ(b->text().count(QLatin1Char('&')), 1) << b->text().toStdString();
                    tasten << QKeySequence::mnemonic(b->text()).toString();
                    gemeint = b->text() == beschriftung ? b : gemeint;
                }
                if (gemeint == nullptr) {
                    ADD_FAILURE() << "no button " << beschriftung.toStdString();
                    // Closes the box by hand so that messageBox() returns and the test fails
                    // instead of hanging.
                    box->done(0);
                    return;
                }
                // Qt matches access keys against the active window, so the box has to be active
                // before the key is sent.
                box->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(box));
                // Takes the key from the caption itself: "&Ja" yields Alt+J, split here into key
                // and modifier for keyClick().
                const QKeyCombination taste = QKeySequence::mnemonic(beschriftung)[0];
                // The pointer turns null if the box is deleted while the wait below processes
                // events, so the wait condition does not touch a dead object.
                QPointer<QMessageBox> offen(box);
                QTest::keyClick(box, taste.key(), taste.keyboardModifiers());
                // The key presses its button, and no other, which then answers.
                for (QAbstractButton* b : box->buttons()) {
                    // An access key animates the click: the button goes down at once and is
                    // released by a timer a moment later. The check therefore has to come before
                    // the wait, while the button is still held.
                    EXPECT_EQ(b->isDown(), b == gemeint) << b->text().toStdString();
                }
                // Waiting runs the event loop, which lets the animated click finish and close the
                // box.
                if (!QTest::qWaitFor([&offen] { return !offen || !offen->isVisible(); }, 10000)) {
                    ADD_FAILURE() << "the key did not answer";
                    offen->done(0);
                }
            });
            EXPECT_EQ(dienste.messageBox("Text", "Titel", buttons, Icon::Question), antwort);
            EXPECT_EQ(gezeigt.size(), static_cast<qsizetype>(knoepfe.size()));
            // An empty entry would be a caption that yields no access key.
            EXPECT_FALSE(tasten.contains(QString()));
            // removeDuplicates() returns how many entries it dropped, so 0 proves that the keys
            // within this box differ.
            EXPECT_EQ(tasten.removeDuplicates(), 0) << tasten.join(' ').toStdString();
        }
    }
}

// Return presses the box's default button: the one the caller names, else the first. The default
// button has the focus, so a user who only presses Return gets that answer.
TEST(QtServices, ReturnPressesTheDefaultButtonTheCallerNames) {
    QtServices dienste;
    const struct {
        Buttons buttons;
        // Without a value the caller names no default, and the first button, Yes in both such
        // cases, is expected to answer.
        std::optional<Answer> standard;
        Answer antwort;
    } faelle[] = {
        {Buttons::YesNoCancel, Answer::Cancel, Answer::Cancel},
        {Buttons::YesNoCancel, Answer::No, Answer::No},
        {Buttons::YesNoCancel, std::nullopt, Answer::Yes},
        {Buttons::OkCancel, Answer::Cancel, Answer::Cancel},
        {Buttons::YesNo, std::nullopt, Answer::Yes},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.antwort));
        QString standardKnopf;
        QTimer::singleShot(0, [&standardKnopf] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            ASSERT_NE(box->defaultButton(), nullptr);
            standardKnopf = box->defaultButton()->text();
            EXPECT_EQ(QApplication::focusWidget(), box->defaultButton());
            QPointer<QMessageBox> offen(box);
            // The key goes to the widget that has the focus, as a real key press would, and not to
            // a button picked by the test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (!QTest::qWaitFor([&offen] { return !offen || !offen->isVisible(); }, 10000)) {
                ADD_FAILURE() << "Return did not answer";
                offen->done(0);
            }
        });
        EXPECT_EQ(dienste.messageBox("Text", "Titel", fall.buttons, Icon::Warning, fall.standard),
                  fall.antwort);
        // The caption stays empty if the callback stopped before it reached the default button, so
        // this shows that the answer came by that route.
        EXPECT_FALSE(standardKnopf.isEmpty());
    }
}

TEST(QtServices, ABoxBelongsToTheOpenModalDialogElseToTheOwner) {
    // Declared before the services that keep it as owner, so it is destroyed after them.
    QWidget owner;
    owner.show();
    QtServices dienste(&owner);
    QWidget* besitzer = nullptr;
    // Queues one look at the next box, noting its parent and then dismissing it. A single-shot
    // timer fires once, so this has to be called again before each messageBox().
    const auto besitzerMerken = [&besitzer] {
        QTimer::singleShot(0, [&besitzer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            besitzer = box->parentWidget();
            box->reject();
        });
    };
    besitzerMerken();
    dienste.messageBox("Text", "Titel");
    EXPECT_EQ(besitzer, &owner);

    QDialog dialog(&owner);
    // show() does not block as exec() would, so the modality is set by hand to make the dialog the
    // active modal widget.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    besitzerMerken();
    dienste.messageBox("Text", "Titel", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(besitzer, &dialog);
    // The dialog still exists but is hidden, so the next box must fall back to the owner: being
    // open is what counts.
    dialog.hide();
    besitzerMerken();
    dienste.messageBox("Text", "Titel");
    EXPECT_EQ(besitzer, &owner);
}

TEST(QtServices, WaitCursorsStackAndRestore) {
    QtServices dienste;
    // The override cursor belongs to the whole application, so the test first makes sure that none
    // is left over.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // Both objects push a cursor, giving depth 2, and their destructors pop them again at the
        // end of the block.
        WaitCursor aussen(dienste);
        WaitCursor innen(dienste);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(dienste.cursorDepth(), 2);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dienste.popCursor(); // without a push: nothing happens
    // The extra pop must not take the depth below zero, or the next push would be counted wrongly.
    EXPECT_EQ(dienste.cursorDepth(), 0);
    dienste.beep();
}

} // namespace
} // namespace platform
