// A shown window over which a sheet opens as it does in the application.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

class Bladvenster {
public:
    explicit Bladvenster(std::optional<QSize> maat = std::nullopt) {
        if (maat)
            m_venster.resize(*maat);
        m_venster.show();
    }

    // The sheet, made with these arguments and the window as its parent, opened; the window deletes it.
    template <typename Blad, typename... Argumenten>
    QPointer<Blad> open(Argumenten&&... argumenten) {
        QPointer<Blad> blad = new Blad(std::forward<Argumenten>(argumenten)..., &m_venster);
        blad->open();
        return blad;
    }

    // The texts of the labels of that name the sheet shows, in order.
    static QStringList teksten(const QWidget& w, const QString& naam) {
        QStringList uit;
        for (const QLabel* l : w.findChildren<QLabel*>(naam))
            if (l->isVisibleTo(&w))
                uit.append(l->text());
        return uit;
    }

private:
    QWidget m_venster;
};
