#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One row of a picker's list (a pupil, an enrolment, a group lesson, a choice): what it shows and what
// can be ticked or pressed in it. A list view draws it; no row is ever a widget of its own.
struct Keuzerij {
    // A tick box of the row. Without a label it stands before the name and the whole row ticks it;
    // with one, the boxes stand in a column at the row's end, each with its label.
    struct Vinkje {
        QString id;
        QString label;
        bool aan = false;
        // What a screen reader says of it; the label when empty.
        QString toegankelijk;
        // After the label: a word in the secondary ink ("Mama"), and one in orange ("nog niet uitgenodigd").
        QString bij;
        QString noot;

        static Vinkje van(QString id, QString label, bool aan, QString toegankelijk) {
            Vinkje vinkje;
            vinkje.id = std::move(id);
            vinkje.label = std::move(label);
            vinkje.aan = aan;
            vinkje.toegankelijk = std::move(toegankelijk);
            return vinkje;
        }

        bool operator==(const Vinkje&) const = default;
    };

    QString id;
    QString naam;
    // The line under the name, in the secondary ink; none when empty.
    QString onder;
    // After the name, in the secondary ink and digits of one width ("3.2").
    QString bij;
    // A status pill after the texts ("groep", "gevraagd"); none when empty.
    QString pil;
    QColor pilkleur;
    QList<Vinkje> vinkjes;
    // The ticks' labels in letters of one width, as the addresses of a mail are shown; else the plain ones.
    bool vasteBreedte = true;
    // A button at the row's end ("Nakijken…"); none when empty.
    QString knop;
    // A word at the row's end ("geen e-mailadres"), in orange unless told.
    QString noot;
    QColor nootkleur;
    // The chosen one of a list of choices: its check mark shows.
    bool huidig = false;

    bool operator==(const Keuzerij&) const = default;

    // The tick that stands before the name, when the row has one.
    bool vinkVooraan() const { return vinkjes.size() == 1 && vinkjes.constFirst().label.isEmpty(); }
};
