#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace testing_support {

// The access letters (Alt and the underlined letter) that more than one of these items carries.
inline std::string MehrfacheZugriffsbuchstaben(const QList<QAction*>& eintraege) {
    QStringList tasten;
    QStringList doppelt;
    for (const QAction* eintrag : eintraege) {
        const QString taste = QKeySequence::mnemonic(eintrag->text()).toString();
        if (eintrag->isSeparator() || taste.isEmpty()) {
            continue;
        }
        if (tasten.contains(taste)) {
            doppelt << taste + " " + eintrag->text();
        }
        tasten << taste;
    }
    return doppelt.join(QStringLiteral(", ")).toStdString();
}

} // namespace testing_support
