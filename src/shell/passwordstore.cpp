/*
 * Keeps the access password in an INI file in the program folder: store writes the scrambled
 * canonical form and stored reads it back, so a typed password goes through canonical before
 * comparing.
 */
#include "passwordstore.h"

#include "scramble.h"

#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/text.h"

namespace PasswordStore {

namespace {
IniFile storeFile() { return IniFile(ProgramFolder::file(fileName)); }
}

QString canonical(const QString &typed) { return Text::trimmed(Text::asciiUpper(typed)); }

QString stored() { return Text::trimmed(Scramble::unscramble(storeFile().read(section, key))); }

void store(const QString &password) { storeFile().write(section, key, Scramble::scramble(canonical(password))); }

bool representable(const QString &password) {
    // Scramble keeps only each character's low byte, so any character above 255 would not come
    // back unchanged.
    for (QChar c : password)
        if (c.unicode() > 255)
            return false;
    return true;
}

}
