#pragma once

namespace kivsdk {

// Marks a service whose models are also fed by realtime pushes.
class IRealTime {};

}  // namespace kivsdk
