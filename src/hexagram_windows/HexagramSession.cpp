#include "hexagram_windows/HexagramSession.h"

namespace lumora::hexagram_windows {

void HexagramSession::clearOpenFlags()
{
    inverseOpen = false;
    complementOpen = false;
    changedOpen = false;
    changedInverseOpen = false;
    changedComplementOpen = false;
}

} // namespace lumora::hexagram_windows
