#pragma once

namespace platform {

// What one frame asks of the GPU.
struct RenderStats {
    int drawCalls = 0;  // Those that redraw a layer included.
    int meshes = 0;     // The pictures, shapes and lines of text that were batched into them.
    int triangles = 0;
    int layersRedrawn = 0;  // Masks, glows and shadows whose kept pixels were out of date.
};

}  // namespace platform
