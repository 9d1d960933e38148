#include "adapters/qt/program_starter_qt.h"

#include <QFile>
#include <QProcess>

namespace merlonia {

bool QtProgramStarter::startProgram(const std::string& path) {
    // An empty name would make QProcess complain on the console; it is simply
    // nothing that can be started.
    if (path.empty()) return false;
    // A file name is bytes in the system's encoding, not necessarily UTF-8.
    return QProcess::startDetached(QFile::decodeName(path.c_str()), {});
}

} // namespace merlonia
