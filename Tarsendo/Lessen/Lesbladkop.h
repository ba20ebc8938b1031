#pragma once

#include <QDateTime>
#include <QWidget>

class LeerlingAvatar;
class Lesbladmodel;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

// The top strip of a pupil's lesson sheet: picture and name (to the pupil's card), the way to the
// previous and next lesson day and to all lessons, the date line, subject and grade, the birthday
// mark and the characteristics valid on the lesson date.
class Lesbladkop : public QWidget {
    Q_OBJECT

public:
    explicit Lesbladkop(Lesbladmodel& model, QWidget* ouder = nullptr);

    LeerlingAvatar* avatar() const { return m_avatar; }
    QAbstractButton* naamknop() const { return m_naam; }
    QToolButton* vorigeknop() const { return m_vorige; }
    QToolButton* volgendeknop() const { return m_volgende; }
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
    // The previous or next lesson day, asked again at the click.
    void dagGevraagd(const QDateTime& datum);

private:
    void toon();
    void stap(bool vooruit);

    Lesbladmodel& m_model;
    LeerlingAvatar* m_avatar;
    QAbstractButton* m_naam;
    QToolButton* m_vorige;
    QToolButton* m_volgende;
    QAbstractButton* m_alleLessen;
    QLabel* m_datum;
    QLabel* m_instrument;
    QLabel* m_jarig;
    QWidget* m_kenmerkrij;
    QHBoxLayout* m_kenmerken;
};
