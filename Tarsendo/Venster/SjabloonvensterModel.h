#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Administratie;
class Werkplek;

// What a template window shows: the store the workspace keeps for the template's id, while that very
// store is the one the main windows use and still holds the template. Once that no longer holds the
// window closes for good, so a later store is never shown in it.
class SjabloonvensterModel : public QObject {
    Q_OBJECT

public:
    SjabloonvensterModel(Werkplek& werkplek, std::optional<QString> id, QObject* ouder = nullptr);
    ~SjabloonvensterModel() override;

    const std::optional<QString>& id() const { return m_id; }
    // The store, while the window is valid; nothing otherwise.
    std::shared_ptr<Administratie> administratie() const;
    bool geldig() const { return bool(administratie()); }
    // "Sjabloon · naam" while valid, else "Sjabloon"; follows renames.
    QString titel() const;

signals:
    void titelGewijzigd();
    // Sent once, when the window stops being valid.
    void ongeldig();

private:
    void toets();

    Werkplek& m_werkplek;
    std::optional<QString> m_id;
    // The store found at opening; the window never switches to another one.
    std::weak_ptr<Administratie> m_administratie;
    QString m_titel;
    bool m_ongeldig = false;
};
