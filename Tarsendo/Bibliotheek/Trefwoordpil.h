#pragma once

#include "Tarsendo/Onderdelen/Keuzelijst.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

// The library's keyword filter: a pill that opens a check list of the keywords, which stays open
// while the teacher ticks several; every ticked keyword keeps only the works that carry it as well.
// The screen owns the chosen set.
class Trefwoordpil : public QWidget {
    Q_OBJECT

public:
    explicit Trefwoordpil(QWidget* ouder = nullptr);

    // "Trefwoorden: Alle", the one keyword, or "{n} trefwoorden".
    static QString label(const QSet<QString>& gekozen);
    static QString hulp(const QSet<QString>& gekozen);

    const QSet<QString>& gekozen() const { return m_gekozen; }
    const QStringList& waarden() const { return m_waarden; }
    // Chosen keywords that are no longer offered still count.
    void zet(QSet<QString> gekozen, QStringList waarden);

    void open();
    bool isOpen() const;
    Keuzelijst* lijst() const { return m_lijst; }
    void wisKeuze();
    void wisselTrefwoord(const QString& trefwoord);

    QSize sizeHint() const override;

signals:
    // Only for the teacher's own choices.
    void gekozenGewijzigd(const QSet<QString>& gekozen);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool event(QEvent*) override;

private:
    bool actief() const { return !m_gekozen.isEmpty(); }
    QRectF kruisvak() const;
    void kies(QSet<QString> gekozen);
    void werkVinkjesBij();

    QSet<QString> m_gekozen;
    QStringList m_waarden;
    QPointer<Keuzelijst> m_lijst;
};
