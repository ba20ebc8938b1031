/*
 * Loads the help cards from the bundled JSON files and keeps them in function-local statics for
 * the rest of the run. The first call of either function reads the files of all topics, so a fault
 * in one file stops the program even when another topic was asked for. The full list is joined
 * from the per-topic lists, and callers get references into these constant lists.
 */
#include "Kern/Hulp/Handleiding.h"

#include "Kern/Basis/Kernbundel.h"
#include "Kern/Hulp/Hulpcodering.h"
#include "Kern/Hulp/Hulpleesfout.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// A manual that cannot be read is a broken build, not something a teacher can mend: stop loudly.
QList<Hulpfiche> leesOnderwerp(Hulponderwerp onderwerp) {
    const QString naam = u"handleiding-"_s + Hulponderwerpen::ruw(onderwerp);
    try {
        QJsonParseError fout;
        const QJsonDocument document =
            QJsonDocument::fromJson(Kernbundel::gedeeld().lees(naam, u"json"), &fout);
        if (fout.error != QJsonParseError::NoError || !document.isArray())
            qFatal("%s.json: %s", qPrintable(naam), qPrintable(fout.errorString()));
        QList<Hulpfiche> fiches;
        const QJsonArray kaarten = document.array();
        // The index becomes the start of the path in a read error: a fault in the title of the
        // third card is reported at "2.titel".
        for (qsizetype i = 0; i < kaarten.size(); ++i) {
            Hulpfiche fiche = Hulpcodering::leesFiche(kaarten.at(i), QString::number(i));
            // A card is filed under the topic of the file it lies in, so its own field must agree.
            if (fiche.onderwerp != onderwerp)
                qFatal("%s.json: card %s belongs to another topic", qPrintable(naam), qPrintable(fiche.id));
            fiches.append(std::move(fiche));
        }
        return fiches;
    } catch (const std::exception& fout) {
        qFatal("%s.json: %s", qPrintable(naam), fout.what());
    }
}

} // namespace

namespace Handleiding {

const QList<Hulpfiche>& fiches(Hulponderwerp onderwerp) {
    // Built once; the topics in their order, so the first use reads every file in that order.
    static const QHash<Hulponderwerp, QList<Hulpfiche>> perOnderwerp = [] {
        QHash<Hulponderwerp, QList<Hulpfiche>> lijsten;
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            lijsten.insert(onderwerp, leesOnderwerp(onderwerp));
        return lijsten;
    }();
    // Static, so that the reference returned for a topic without an entry stays valid.
    static const QList<Hulpfiche> geen;
    const auto gevonden = perOnderwerp.constFind(onderwerp);
    return gevonden == perOnderwerp.constEnd() ? geen : *gevonden;
}

const QList<Hulpfiche>& alleFiches() {
    static const QList<Hulpfiche> alle = [] {
        QList<Hulpfiche> lijst;
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            lijst.append(fiches(onderwerp));
        return lijst;
    }();
    return alle;
}

} // namespace Handleiding
