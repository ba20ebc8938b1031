#pragma once

#include "Kern/Lessen/Les.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

class Administratie;

// The enlarged sheet of one stored picture: its size and the fetch of its file. Qt Core only.
class Bijlagebladmodel : public QObject {
    Q_OBJECT

public:
    static constexpr int breedte = 760;
    static constexpr int laagste = 420;
    static constexpr int hoogste = 720;
    static inline const QString gereed = QStringLiteral("Gereed");

    Bijlagebladmodel(Administratie& administratie, QString lesId, Les::Bijlage bijlage,
                     QObject* ouder = nullptr);

    // The room its window leaves, held between 420 and 720; 720 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    const QString& lesId() const { return m_lesId; }
    const Les::Bijlage& bijlage() const { return m_bijlage; }
    // The file as stored, on every call; nothing when it cannot be fetched.
    QCoro::Task<std::optional<QByteArray>> haalOp();

private:
    QPointer<Administratie> m_administratie;
    QString m_lesId;
    Les::Bijlage m_bijlage;
};
