#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>

class Administratie;

// The pictures of the own-material list's rows, made when a row is first drawn and kept: each
// piece's thumbnail (a drawing rendered, an image made small; other kinds draw their symbol and need
// none) and its drag picture, rendered ahead under the key of its id, name and subtitle so that a
// drag never waits. A rename renders the drag picture again; a drawing stored anew both.
class Eigenmateriaalbeelden : public QObject {
    Q_OBJECT

public:
    static constexpr QSize miniatuurmaat{30, 30};

    explicit Eigenmateriaalbeelden(Administratie* administratie, QObject* ouder = nullptr);

    struct Miniatuur {
        QImage beeld; // null while it loads and when the piece gives none
        bool laadt = false;
    };
    // Starts the fetch the first time it is asked for a drawing or an image.
    Miniatuur miniatuur(const Materiaalstuk& stuk);

    // Null before it is ready or without a picture.
    QPixmap sleepbeeld(const QString& id) const { return m_sleepbeelden.value(id); }
    // Renders the drag picture unless one is made or on its way for this name and subtitle.
    void vraagSleepbeeld(const Materiaalstuk& stuk, const QString& ondertitel);

    // The piece's content changed: its pictures are made again when next asked for.
    void vergeet(const QString& id);
    // Another appearance: every picture is made again in it.
    void vergeetAlles();
    // Whether a thumbnail is being fetched.
    bool laadt() const { return !m_ladend.isEmpty(); }

signals:
    // A picture of that piece is ready, or turned out to be none.
    void gewijzigd(const QString& id);

private:
    void laadMiniatuur(const Materiaalstuk& stuk);
    void maakSleepbeeld(const Materiaalstuk& stuk, const QString& sleutel, const QString& ondertitel);

    QPointer<Administratie> m_administratie;
    QHash<QString, QImage> m_miniaturen;
    QSet<QString> m_ladend;
    // Bumped per piece when its content changes, so a fetch still running keeps its answer out.
    QHash<QString, quint64> m_standen;
    QHash<QString, QPixmap> m_sleepbeelden;
    QHash<QString, QString> m_sleepsleutels;
};
