/*
 * Sheet keeps the few fields the tests vary, and values() lays them, plus fixed warranty and phone
 * texts, by field name into a list sized by the work-sheet layout. yearFile encodes each sheet in
 * order and concatenates the records. Fields not set stay empty.
 */
#pragma once
// Small yearly archives written field by field, for the work sheet tests.
#include "storage/layouts.h"

#include <QStringList>

struct Sheet {
    // Member order matters: tests brace-initialise sheets as num, data, cliente, matricola, tot
    // and then riconsegnato.
    QString num, data, cliente, matricola, tot, riconsegnato = QStringLiteral("No"), marca = QStringLiteral("Baxi");

    QStringList values() const {
        const RecordLayout &l = Layouts::lavoro();
        QStringList v(l.fieldCount());
        const auto set = [&](const char *name, const QString &text) { v[l.indexOf(QLatin1String(name))] = text; };
        set("NumScheda", num);
        set("Data", data);
        set("Cliente", cliente);
        set("Matricola", matricola);
        set("TotFattura", tot);
        set("Riconsegnato", riconsegnato);
        set("Garanzia", QStringLiteral("No"));
        set("Marca", marca);
        set("TelCli", QStringLiteral("333 1"));
        return v;
    }
};

inline QByteArray yearFile(const QList<Sheet> &sheets) {
    QByteArray bytes;
    for (const Sheet &s : sheets)
        bytes += Layouts::lavoro().encode(s.values());
    return bytes;
}
