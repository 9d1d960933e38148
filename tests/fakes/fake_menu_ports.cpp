/*
 * Logs each help request and opens no viewer.
 */
#include "fakes/fake_menu_ports.h"

namespace merlonia::testing {

void FakeHelpViewer::openHelp(const std::string& file, int topic) { opened.push_back({file, topic}); }

} // namespace merlonia::testing
