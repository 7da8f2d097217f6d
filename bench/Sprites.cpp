// Moving sprites of one atlas, drawn by the display list and as one hand-written GL batch. The two take turns frame
// by frame, so that whatever else the machine is doing slows both alike.

#include <GLES3/gl3.h>

#include "Measuring.h"
#include "OpenWindow.h"
#include "Scenes.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Random.h"
#include "platform/display/Display.h"

namespace bench {
namespace {

using namespace platform;

// Each sprite takes four vertices, so the highest index that RawSprites writes is 5000 * 4 - 1 =
// 19,999. Its indices have 16 bits, which reach 65,535 and so limit this to 16,384 sprites.
constexpr int NUM_SPRITES = 5000;
constexpr int NUM_FRAMES = 300;
constexpr int SPRITE_SIDE = 32;
constexpr int ATLAS_COLUMNS = 8;
constexpr int WIDTH = Window::PORTRAIT_WIDTH;
constexpr int HEIGHT = Window::PORTRAIT_HEIGHT;

// A row of translucent squares.
Bitmap atlasPicture() {
    Bitmap picture(ATLAS_COLUMNS * SPRITE_SIDE, SPRITE_SIDE);
    for (int y = 0; y < picture.height; ++y) {
        // The shifts bind tighter than the ors, and each part fits its own byte: x / 2 reaches 127
        // and y * 4 reaches 124. The last pixel, x = 255 and y = 31, gets 0xC07F7C40.
        for (int x = 0; x < picture.width; ++x) picture.setPixel(x, y, 0xC0000040 | x / 2 << 16 | y * 4 << 8);
    }
    return picture;
}

// Points that bounce about the window.
class Swarm {
public:
    Swarm() {
        // The seed is fixed, so each run moves the same sprites along the same paths and its
        // figures can be compared with those of other runs.
        Random random(1);
        for (int index = 0; index < NUM_SPRITES; ++index) {
            positions.push_back({random.next() * LIMIT.x, random.next() * LIMIT.y});
            velocities.push_back({random.next() * 8 - 4, random.next() * 8 - 4});
        }
    }

    void move() {
        const auto bounce = [](double& position, double& velocity, double limit) {
            // The velocity turns before the step, not after it, so a point never leaves the range
            // from 0 to the limit. At position 2 with velocity -3 the velocity becomes 3 and the
            // point moves to 5.
            if (position + velocity < 0 || position + velocity > limit) velocity = -velocity;
            position += velocity;
        };
        for (int index = 0; index < NUM_SPRITES; ++index) {
            bounce(positions[index].x, velocities[index].x, LIMIT.x);
            bounce(positions[index].y, velocities[index].y, LIMIT.y);
        }
    }

    // Top left corners in window pixels. Both ways of drawing read them, and sprite n of each
    // takes entry n.
    std::vector<Point> positions;

private:
    // Less than the window by one sprite side, so that the whole sprite stays in view and not just
    // its corner.
    static constexpr Point LIMIT{WIDTH - SPRITE_SIDE, HEIGHT - SPRITE_SIDE};

    std::vector<Point> velocities;
};

// The display list's side of the comparison: one Image for each sprite, all cut from one texture.
// Child n of the stage is sprite n, and `draw` relies on that order.
class StageSprites {
public:
    explicit StageSprites(Window& window) : stage(window.makeStage()) {
        const auto atlas = Texture::fromBitmap(atlasPicture());
        for (int index = 0; index < NUM_SPRITES; ++index) {
            // Sprites take the squares of the atlas in turn: sprite 10 gets column 2, which starts
            // at x = 64. RawSprites picks its columns by the same rule, else the pictures would
            // differ.
            const Rect region(index % ATLAS_COLUMNS * SPRITE_SIDE, 0, SPRITE_SIDE, SPRITE_SIDE);
            stage->add<Image>(atlas->region(region));
        }
    }

    void draw(const std::vector<Point>& positions) {
        for (int index = 0; index < NUM_SPRITES; ++index) stage->children()[index]->setPosition(positions[index]);
        stats = stage->draw(WIDTH, HEIGHT, {0, 0, WIDTH, HEIGHT});
    }

    // Those of the latest frame; empty of meaning until the first `draw`.
    RenderStats stats;

private:
    Ptr<Stage> stage;
};

// Tinted, textured quads with fixed indices. Its GL objects go with the context.
class RawSprites {
public:
    RawSprites() : vertices(NUM_SPRITES * 4) {
        linkProgram();
        describeVertices();
        uploadAtlas();
    }

    void draw(const std::vector<Point>& positions) {
        // Four vertices in a row make a sprite: bit 0 of the index picks left or right, bit 1 top
        // or bottom. Vertex 7 is the bottom right corner of sprite 1, with u = (1 + 1) / 8 = 0.25
        // and v = 1.
        for (size_t index = 0; index < vertices.size(); ++index) {
            const Point corner(index % 2, index / 2 % 2);
            const Point position = positions[index / 4] + corner * SPRITE_SIDE;
            const double u = (static_cast<double>(index / 4 % ATLAS_COLUMNS) + corner.x) / ATLAS_COLUMNS;
            // Pixels become clip coordinates from -1 to 1, and y turns over because GL counts it
            // upwards. The round brackets let the doubles narrow to floats, which braces would
            // refuse, and the tint keeps its default.
            vertices[index] = Vertex(2 * position.x / WIDTH - 1, 1 - 2 * position.y / HEIGHT, u, corner.y);
        }
        // The stage draws in the same context between two of these frames, so the state that this
        // batch needs is set again each time.
        glViewport(0, 0, WIDTH, HEIGHT);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // Expects colours already multiplied by their alpha, as `uploadAtlas` prepares them.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vertexArray);
        // The vertex array brings back the index buffer but not this binding, which the upload
        // below needs.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // Gives the buffer new storage each frame, so the driver need not wait until the GPU has
        // finished with the previous vertices.
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, NUM_SPRITES * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    struct Vertex {
        float x, y, u, v;
        uint32_t tint = 0xFFFFFFFF;
    };

    void linkProgram() {
        constexpr std::pair<GLenum, const char*> SHADERS[] = {
            {GL_VERTEX_SHADER, R"(#version 300 es
                layout(location = 0) in vec4 corner; layout(location = 1) in vec4 cornerTint; out vec2 uv; out vec4 tint;
                void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; tint = cornerTint; })"},
            {GL_FRAGMENT_SHADER, R"(#version 300 es
                precision highp float; uniform sampler2D atlas; in vec2 uv; in vec4 tint; out vec4 color;
                void main() { color = texture(atlas, uv) * tint; })"},
        };
        program = glCreateProgram();
        for (const auto& [kind, source] : SHADERS) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
    }

    void describeVertices() {
        std::vector<uint16_t> indices;
        for (int first = 0; first < NUM_SPRITES * 4; first += 4) {
            // Two triangles that share the edge from corner 1 to corner 2. The second sprite gets
            // 4, 5, 6, 6, 5, 7.
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
        }
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // Bound while the vertex array is bound, which therefore remembers it for `draw`.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // Records the buffer bound at this moment, though it has no storage until the first
        // `draw`. The locations 0 and 1 must match the layout in the vertex shader.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        // Normalized, so a byte of 255 reaches the shader as 1.0 and the default tint leaves the
        // texture's colour as it is.
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, tint)));
    }

    void uploadAtlas() {
        Bitmap picture = atlasPicture();
        for (size_t byte = 0; byte < picture.pixels.size(); ++byte) {
            // Multiplies each colour by the alpha of its pixel: `byte | 3` is the pixel's last
            // byte, so byte 5 uses byte 7. Alpha itself is skipped. Adding 127 rounds to the
            // nearest: 64 at alpha 192 gives (12,288 + 127) / 255 = 48.
            if (byte % 4 != 3) picture.pixels[byte] = (picture.pixels[byte] * picture.pixels[byte | 3] + 127) / 255;
        }
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        // The default filter reads mipmaps. This texture has none and would count as incomplete,
        // so it would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    std::vector<Vertex> vertices;
    GLuint program = 0;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    GLuint texture = 0;
};

template <class Sprites>
double millisecondsToDraw(Sprites& sprites, const Swarm& swarm) {
    const double start = wallMs();
    sprites.draw(swarm.positions);
    // GL only queues the calls. Waiting for the GPU puts the drawing itself into the measured
    // time, and keeps it out of the other side's.
    glFinish();
    return wallMs() - start;
}

template <class Sprites>
Bitmap pictureOf(Sprites& sprites, const Swarm& swarm) {
    sprites.draw(swarm.positions);
    Bitmap picture(WIDTH, HEIGHT);
    // Rows arrive bottom first, which does not matter here, since both pictures are read the same
    // way.
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

// Rounding moves an edge by a pixel here and there.
bool alike(const Bitmap& first, const Bitmap& second) {
    size_t different = 0;
    for (size_t byte = 0; byte < first.pixels.size(); ++byte) {
        // The bytes widen to int before the subtraction, so the difference can be negative. Only
        // those more than 2 apart count, and fewer than one byte in a thousand may: of 40,000
        // bytes, 39 pass and 40 fail.
        different += std::abs(first.pixels[byte] - second.pixels[byte]) > 2;
    }
    return different < first.pixels.size() / 1000;
}

}  // namespace

// The window comes first, because the textures and buffers of both sides need its GL context. Both
// must then draw the same picture, else their times would compare different work.
Json movingSprites() {
    const auto window = openWindow();
    const EventLoop eventLoop({.clock = std::make_shared<SystemClock>()});
    StageSprites staged(*window);
    RawSprites raw;
    Swarm swarm;
    if (!alike(pictureOf(staged, swarm), pictureOf(raw, swarm))) throw std::runtime_error("The pictures differ");

    std::vector<double> stageTimes;
    std::vector<double> rawTimes;
    for (int frame = 0; frame < NUM_FRAMES; ++frame) {
        // Moves once for both, so the two draw calls of a frame get equal positions.
        swarm.move();
        stageTimes.push_back(millisecondsToDraw(staged, swarm));
        rawTimes.push_back(millisecondsToDraw(raw, swarm));
    }
    return {{"sprites_vs_raw_batch", mean(stageTimes) / mean(rawTimes)},
            {"sprites_ms", mean(stageTimes)},
            {"sprites_draw_calls", staged.stats.drawCalls}};
}

}  // namespace bench
