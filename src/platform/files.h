// File helpers shared by the whole program.
#pragma once

#include <QString>

// True when the named file's length can be read and is not zero; never reports an error.
bool FileExists(const QString& path);
