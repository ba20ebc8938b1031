#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// Which pupils the portal picker offers: the active pupils in the store's order, only those of the
// given ids when a list is given, found by a search on the name shown.
class OuderportaalkiezerModel {
public:
    OuderportaalkiezerModel(Administratie& administratie, std::optional<QStringList> leerlingIds);

    void zetLeerlingen(std::optional<QStringList> leerlingIds) { m_leerlingIds = std::move(leerlingIds); }
    const std::optional<QStringList>& leerlingIds() const { return m_leerlingIds; }
    // Id and shown name of each pupil the search finds, as the picker's list finds them
    // (`Zoekkeuzelijst::vindt`); an empty search finds every candidate.
    QList<std::pair<QString, QString>> treffers(const QString& zoek) const;

    static inline const QString hulp =
        QStringLiteral("Kies een leerling, en zie hoe het ouderportaal eruitziet");

private:
    QPointer<Administratie> m_administratie;
    std::optional<QStringList> m_leerlingIds;
};
