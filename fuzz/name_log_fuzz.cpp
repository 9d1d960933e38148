// name.log's record as any bytes: the person name, the tour's title and the
// menu's help text made from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game/shared_state.h"
#include "core/menu/menu_load.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record(reinterpret_cast<const char*>(data), size);
    merlonia::SharedState state;
    merlonia::splitShowNames(merlonia::nameRecordText(record), state);
    (void)merlonia::menuHelpText(state);
    return 0;
}
