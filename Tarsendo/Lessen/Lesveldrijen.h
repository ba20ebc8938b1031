#pragma once

#include "Tarsendo/Lessen/Lesbladregels.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"

#include <QObject>
#include <QString>

#include <functional>

class QVBoxLayout;
class Veldenpaar;
class Voorkeuren;

// The two rows of a lesson sheet's text fields, a pupil's or a group's: the lesson content beside the
// assignments on cards, and what to follow up beside what not to forget, quiet. The rows are built anew
// when the width puts the fields side by side or under each other; the box being typed in keeps its
// focus and selection, and a text put in from the lesson is no typing.
class Lesveldrijen : public QObject {
    Q_OBJECT

public:
    using Veld = Lesbladregels::Veld;

    // What the rows show and do; a sheet of either kind gives its own.
    struct Bron {
        // The field as it looks now, without its text.
        std::function<Lesveld(Veld)> veld;
        std::function<QString(Veld)> tekst;
        std::function<void(Veld, const QString&)> zetTekst;
        // Where each row keeps its dragged height, and the height it starts with.
        QString inhoudSleutel;
        double inhoudHoogte = 0;
        QString opmerkingenSleutel;
        double opmerkingenHoogte = 0;
    };

    // The rows go into `lagen` at the first `maak`.
    Lesveldrijen(QVBoxLayout& lagen, Voorkeuren& voorkeuren, Bron bron, QObject* ouder = nullptr);

    // Builds both rows, at the end of `lagen` the first time and in place of the shown ones after.
    void maak(bool naastElkaar);
    // The lesson's texts in the boxes; only a text that differs is set, so the box being typed in
    // keeps its cursor.
    void toon();

    Veldenpaar* eersteRij() const { return m_eersteRij; }
    Veldenpaar* tweedeRij() const { return m_tweedeRij; }

private:
    Veldenpaar* maakRij(Veld links, Veld rechts, bool naastElkaar, Veldstijl stijl, const QString& sleutel,
                        double hoogte);

    QVBoxLayout& m_lagen;
    Voorkeuren& m_voorkeuren;
    Bron m_bron;
    Veldenpaar* m_eersteRij = nullptr;
    Veldenpaar* m_tweedeRij = nullptr;
    // Set while the lesson's texts are put in the boxes: those changes are no typing.
    bool m_toont = false;
};
