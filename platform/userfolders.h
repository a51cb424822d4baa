#pragma once

#include <QStandardPaths>
#include <QUrl>

namespace UserFolders {

// Where a file dialog opens for files of `kind` (pictures, documents): the user's folder for them, or
// the home folder when the user has none. A folder that does not exist would leave the dialog in the
// program's working folder, which the user never chose.
QUrl startFolder(QStandardPaths::StandardLocation kind);

} // namespace UserFolders
