#pragma once
#include <QString>

// The folder of the executable, where every file of the program lives.
// Tests point it at a temporary folder.
namespace ProgramFolder {

QString path();                       // always ends with '/'
QString file(const QString &name);    // path() + name
void setOverride(const QString &folder); // empty: back to the executable's folder

}
