#pragma once

#include "Tarsendo/Onderdelen/Academiekleur.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class Administratie;
class Filterpil;

// The filter pill by academy: "Alle" and every academy by name. With fewer than two academies
// there is nothing to choose: it is hidden, and `geldend` tells the screen to filter nothing.
class Academiefilter : public QWidget {
    Q_OBJECT

public:
    Academiefilter(QList<Academieschets> academies, std::optional<QString> academieId,
                   QWidget* ouder = nullptr);
    // Offers the store's academies, in the store's order, and follows them as they change.
    Academiefilter(Administratie* administratie, std::optional<QString> academieId, QWidget* ouder = nullptr);

    // The academy a list is to be narrowed to: none while fewer than two academies exist, whatever
    // was chosen before.
    static std::optional<QString> geldend(const std::optional<QString>& academieId,
                                          qsizetype aantalAcademies);
    std::optional<QString> geldend() const { return geldend(m_academieId, m_academies.size()); }

    const std::optional<QString>& academieId() const { return m_academieId; }
    void zetAcademies(QList<Academieschets> academies);
    void zetAcademieId(std::optional<QString> academieId);
    bool getoond() const { return m_academies.size() >= 2; }
    Filterpil* pil() const { return m_pil; }

    QSize sizeHint() const override;

signals:
    void academieGekozen(const std::optional<QString>& academieId);

private:
    void werkBij();

    QList<Academieschets> m_academies;
    std::optional<QString> m_academieId;
    Filterpil* m_pil;
};
