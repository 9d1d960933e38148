// name.log's record as any bytes: the person name, the tour's title and the
// menu's help text made from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/menu/menu_load.h"
#include "core/menu/menu_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record(reinterpret_cast<const char*>(data), size);
    merlonia::MenuSession session;
    merlonia::splitShowNames(merlonia::nameRecordText(record), session);
    (void)merlonia::menuHelpText(session);
    return 0;
}
