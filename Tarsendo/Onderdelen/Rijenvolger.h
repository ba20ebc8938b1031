#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// Takes the rows of a list model, each a record with an id (`Sleutel`, the record's `id` unless told),
// to a new list in place: the runs of rows that went are removed from the end on, the runs that came are
// inserted where they stand, and the rows that stayed and changed are named. Only when the rows that
// stay keep their order, no id comes twice and at most `meesteRuns` runs come and go (beyond that a list
// view lays the rows out anew faster than it follows each run); otherwise nothing is done and the model
// starts anew.
template <typename Record, QString Record::*Sleutel = &Record::id>
struct Rijenvolger {
    int meesteRuns = 32;

    // Removes the model's rows begin to eind (inclusive) between its beginRemoveRows and endRemoveRows,
    // and brings its places by id up to date.
    std::function<void(int begin, int eind)> verwijder;
    // Inserts `nieuw`'s records begin to eind at those rows, likewise.
    std::function<void(int begin, int eind)> voegIn;

    // The places by id of a model's rows, as `volg` takes them.
    static QHash<QString, int> plaatsenVan(const QList<Record>& rijen) {
        QHash<QString, int> plaatsen;
        plaatsen.reserve(rijen.size());
        for (int i = 0; i < rijen.size(); ++i)
            plaatsen.insert(rijen.at(i).*Sleutel, i);
        return plaatsen;
    }

    // Calls `elk` once for each run of neighbouring rows among `rijen`, in order: one announcement of
    // changed rows per run.
    static void perRun(QList<int> rijen, const std::function<void(int van, int tot)>& elk) {
        std::sort(rijen.begin(), rijen.end());
        rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
        for (qsizetype i = 0; i < rijen.size();) {
            qsizetype j = i;
            while (j + 1 < rijen.size() && rijen.at(j + 1) == rijen.at(j) + 1)
                ++j;
            elk(rijen.at(i), rijen.at(j));
            i = j + 1;
        }
    }

    // `rijen` and `plaatsen` are the model's own, which the two steps keep up to date. Gives the rows
    // whose record changed, in order (the model's list still holds the old records there), or nothing
    // when the model should start anew.
    std::optional<QList<int>> volg(const QList<Record>& rijen, const QHash<QString, int>& plaatsen,
                                   const QList<Record>& nieuw) const {
        if (plaatsen.size() != rijen.size())
            return std::nullopt;
        QHash<QString, int> nieuwePlaatsen;
        nieuwePlaatsen.reserve(nieuw.size());
        for (int i = 0; i < nieuw.size(); ++i)
            nieuwePlaatsen.insert(nieuw.at(i).*Sleutel, i);
        if (nieuwePlaatsen.size() != nieuw.size())
            return std::nullopt; // the same id twice: only a new start shows both
        int vorige = -1;
        int runs = 0;
        bool inRun = false;
        for (const Record& r : rijen) {
            const int plaats = nieuwePlaatsen.value(r.*Sleutel, -1);
            if (plaats >= 0 && plaats < vorige)
                return std::nullopt;
            if (plaats >= 0)
                vorige = plaats;
            if (plaats < 0 && !inRun)
                ++runs;
            inRun = plaats < 0;
        }
        inRun = false;
        for (const Record& r : nieuw) {
            const bool erbij = !plaatsen.contains(r.*Sleutel);
            if (erbij && !inRun)
                ++runs;
            inRun = erbij;
        }
        if (runs > meesteRuns)
            return std::nullopt;

        // From the end, so the places before a run stay.
        for (int eind = int(rijen.size()) - 1; eind >= 0;) {
            if (nieuwePlaatsen.contains(rijen.at(eind).*Sleutel)) {
                --eind;
                continue;
            }
            int begin = eind;
            while (begin > 0 && !nieuwePlaatsen.contains(rijen.at(begin - 1).*Sleutel))
                --begin;
            verwijder(begin, eind);
            eind = begin - 1;
        }
        for (int plaats = 0; plaats < nieuw.size();) {
            if (plaatsen.contains(nieuw.at(plaats).*Sleutel)) {
                ++plaats;
                continue;
            }
            int eind = plaats;
            while (eind + 1 < nieuw.size() && !plaatsen.contains(nieuw.at(eind + 1).*Sleutel))
                ++eind;
            voegIn(plaats, eind);
            plaats = eind + 1;
        }
        QList<int> anders;
        for (int i = 0; i < nieuw.size(); ++i)
            if (!(rijen.at(i) == nieuw.at(i)))
                anders.append(i);
        return anders;
    }
};
