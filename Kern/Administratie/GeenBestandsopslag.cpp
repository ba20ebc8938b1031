/*
 * Builds three kinds of storage path as plain text and completes each transfer at once without
 * touching any data.
 */
#include "Kern/Administratie/GeenBestandsopslag.h"

using namespace Qt::StringLiterals;

// For "p1", "b2" and "pdf" this gives "jaarplannen/p1/b2.pdf"; the dot is added here, so the
// extension comes without one.
QString GeenBestandsopslag::jaarplanbijlagepad(const QString& a, const QString& b,
                                               const QString& extensie) const {
    return u"jaarplannen/"_s + a + u'/' + b + u'.' + extensie;
}

QString GeenBestandsopslag::programmabijlagepad(const QString& a, const QString& b,
                                                const QString& extensie) const {
    return u"toonprogrammas/"_s + a + u'/' + b + u'.' + extensie;
}

QString GeenBestandsopslag::fotopad(const QString& leerlingId, const QString& fotoId) const {
    return u"fotos/"_s + leerlingId + u'/' + fotoId + u".jpg"_s;
}

// The progress callback is dropped uncalled.
QCoro::Task<> GeenBestandsopslag::laadOp(QByteArray, QString, QString, Voortgang) {
    co_return;
}

QCoro::Task<QByteArray> GeenBestandsopslag::haalOp(QString) {
    co_return QByteArray();
}

QCoro::Task<> GeenBestandsopslag::wis(QString) {
    co_return;
}
