#pragma once

#include <QString>

#include <optional>

// How the repository answered writes handed to it: with the cloud a write counts as accepted only
// once the server took it, which offline can take long; one refused there is undone locally too. A
// write nobody will answer for (the database closed with it still queued) is neither: it goes out at
// a later sign-in, or never.
struct Bevestiging {
    qint64 aanvaard = 0;
    qint64 geweigerd = 0;
    qint64 onbeantwoord = 0;
    QString reden; // why the first refused one was refused, in Dutch

    static Bevestiging vanAanvaard() { return {1, 0, 0, {}}; }
    static Bevestiging vanWeigering(QString reden) { return {0, 1, 0, std::move(reden)}; }
    static Bevestiging vanOnbeantwoord() { return {0, 0, 1, {}}; }

    void voegToe(const Bevestiging& ander) {
        if (geweigerd == 0)
            reden = ander.reden;
        aanvaard += ander.aanvaard;
        geweigerd += ander.geweigerd;
        onbeantwoord += ander.onbeantwoord;
    }
    // Every write was accepted (and there was one).
    bool alAanvaard() const { return aanvaard > 0 && geweigerd == 0 && onbeantwoord == 0; }
    // Every write was refused: nothing of them stands.
    bool alGeweigerd() const { return geweigerd > 0 && aanvaard == 0 && onbeantwoord == 0; }
    // No write was answered: none was handed over.
    bool isLeeg() const { return aanvaard == 0 && geweigerd == 0 && onbeantwoord == 0; }
    std::optional<QString> weigering() const {
        return geweigerd > 0 ? std::optional<QString>(reden) : std::nullopt;
    }

    bool operator==(const Bevestiging&) const = default;
};
