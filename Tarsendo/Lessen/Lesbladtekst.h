#pragma once

#include <QWidget>

#include <functional>

class Afgelastbanner;
class Herinneringsbanner;
class Lesbladmodel;
class Lesmateriaal;
class Veldenpaar;
class Voorkeuren;
class Vorigeopdrachtenknop;
class Mailberichtknop;
class QVBoxLayout;

// The scrolling content of a pupil's lesson sheet: the cancellation banner, the reminder banner, the
// parent's message strip, the two rows of lesson fields and the material section, 22 points apart.
class Lesbladtekst : public QWidget {
    Q_OBJECT

public:
    Lesbladtekst(Lesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    // The measured width of the content frame (margins included); lays out the pairs of blocks.
    void zetBladbreedte(double bladbreedte);
    // Whether the library column is shown: the repertoire block offers its show action only while
    // it is hidden.
    void zetBibliotheekGetoond(bool getoond);

    Afgelastbanner* afgelastbanner() const { return m_afgelast; }
    Herinneringsbanner* herinneringsbanner() const { return m_herinnering; }
    Veldenpaar* eersteRij() const { return m_eersteRij; }
    Veldenpaar* tweedeRij() const { return m_tweedeRij; }
    // The compact previous-assignments button beside the assignments field (hidden when not offered).
    Vorigeopdrachtenknop* opdrachtenknop() const { return m_opdrachtenknop; }
    Mailberichtknop* mailberichtknop() const { return m_mailberichtknop; }
    Lesmateriaal* materiaal() const { return m_materiaal; }

signals:
    // "Andere reden…" in the cancellation banner.
    void andereRedenGevraagd();
    // The repertoire block's show-library action.
    void toonBibliotheekGevraagd();

private:
    void toon();
    // Builds both rows of fields anew, in place of the ones shown; the box being typed in keeps
    // its focus and cursor.
    void maakRijen(bool naastElkaar);

    Lesbladmodel& m_model;
    Voorkeuren& m_voorkeuren;
    QVBoxLayout* m_lagen = nullptr;
    Afgelastbanner* m_afgelast = nullptr;
    Herinneringsbanner* m_herinnering = nullptr;
    Veldenpaar* m_eersteRij = nullptr;
    Veldenpaar* m_tweedeRij = nullptr;
    Vorigeopdrachtenknop* m_opdrachtenknop = nullptr;
    Mailberichtknop* m_mailberichtknop = nullptr;
    // The assignment controls beside the assignments field's label; moved into each new row.
    QWidget* m_opdrachtregel = nullptr;
    Lesmateriaal* m_materiaal = nullptr;
    double m_bladbreedte = 900;
    // Set while the model's texts are put in the boxes: those changes are no typing.
    bool m_toont = false;
};
