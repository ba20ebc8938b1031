#pragma once

#include <QWidget>

#include <functional>

class Afgelastbanner;
class Herinneringsbanner;
class Lesbladmodel;
class Lesmateriaal;
class Lesveldrijen;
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
    Veldenpaar* eersteRij() const;
    Veldenpaar* tweedeRij() const;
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

    Lesbladmodel& m_model;
    Voorkeuren& m_voorkeuren;
    QVBoxLayout* m_lagen = nullptr;
    Afgelastbanner* m_afgelast = nullptr;
    Herinneringsbanner* m_herinnering = nullptr;
    Lesveldrijen* m_rijen = nullptr;
    Vorigeopdrachtenknop* m_opdrachtenknop = nullptr;
    Mailberichtknop* m_mailberichtknop = nullptr;
    // The assignment controls beside the assignments field's label; moved into each new row.
    QWidget* m_opdrachtregel = nullptr;
    Lesmateriaal* m_materiaal = nullptr;
    double m_bladbreedte = 900;
    // Set while the model's message is put in its button: that change is no typing.
    bool m_toont = false;
};
