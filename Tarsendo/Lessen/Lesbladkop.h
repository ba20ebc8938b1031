#pragma once

#include "Tarsendo/Lessen/Lesbladkopbasis.h"

class LeerlingAvatar;
class Lesbladmodel;
class QAbstractButton;
class QHBoxLayout;
class QLabel;

// The top strip of a pupil's lesson sheet: picture and name (to the pupil's card), the way to the
// previous and next lesson day and to all lessons, the date line, subject and grade, the birthday
// mark and the characteristics valid on the lesson date.
class Lesbladkop : public Lesbladkopbasis {
    Q_OBJECT

public:
    explicit Lesbladkop(Lesbladmodel& model, QWidget* ouder = nullptr);

    LeerlingAvatar* avatar() const { return m_avatar; }
    QAbstractButton* naamknop() const { return m_naam; }
    QAbstractButton* alleLessenknop() const { return m_alleLessen; }
    QLabel* datumregel() const { return m_datum; }
    QLabel* instrumentregel() const { return m_instrument; }
    QLabel* jarigteken() const { return m_jarig; }
    // The names on the characteristic pills, in order.
    QStringList kenmerken() const;

    static inline const QString fichehulp = QStringLiteral("Toon de fiche van deze leerling");
    static inline const QString alleLessentekst = QStringLiteral("Toon alle lessen");
    static inline const QString alleLessenhulp =
        QStringLiteral("Alle lessen van deze leerling, ook die van vorige schooljaren");

signals:
    void ficheGevraagd();
    void alleLessenGevraagd();

private:
    void toon();

    Lesbladmodel& m_model;
    LeerlingAvatar* m_avatar;
    QAbstractButton* m_naam;
    QAbstractButton* m_alleLessen;
    QLabel* m_datum;
    QLabel* m_instrument;
    QLabel* m_jarig;
    QWidget* m_kenmerkrij;
    QHBoxLayout* m_kenmerken;
};
