/*
 * Draws lists of batches with OpenGL ES, into the window or into surfaces, and blurs or reads back
 * surfaces. A draw binds its target, picks a program and projection, then streams each batch
 * through one shared pair of buffers. Textures are made and filled lazily, when a surface is first
 * bound, and only edited rows are sent again. Binding a target also binds its texture, so the
 * target must come before the picture that is drawn.
 */
#include "platform/display/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Numbers.h"

namespace platform {

struct GpuTexture {
    // Names mean nothing once their context is gone, and might by then belong to other objects in
    // a new one, so they are deleted only while it lives.
    ~GpuTexture() {
        if (context.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    Weak<bool> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec4 projection;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = cornerUv;
    tint = cornerTint;
})";

constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
)";

// Texture and tint are both premultiplied, so their product is as well.
constexpr const char* PLAIN_SHADER = "void main() { color = texture(picture, uv) * tint; }";

// The matrix may push a channel above the alpha or below 0, which no premultiplied colour can
// have, so the result is clamped.
constexpr const char* RECOLORING_SHADER = R"(
uniform mat4 colorMatrix;
void main() {
    color = colorMatrix * (texture(picture, uv) * tint);
    color.rgb = clamp(color.rgb, 0.0, color.a);
})";

// `blur` holds the step of one pixel, the deviation and the reach. Each sample between two pixels averages both.
constexpr const char* BLURRING_SHADER = R"(
uniform vec4 blur;
void main() {
    float alpha = textureLod(picture, uv, 0.0).a;
    float weights = 1.0;
    for (float offset = 1.5; offset < blur.w; offset += 2.0) {
        float weight = 2.0 * exp(-0.5 * offset * offset / (blur.z * blur.z));
        vec2 away = blur.xy * offset;
        alpha += weight * (textureLod(picture, uv + away, 0.0).a + textureLod(picture, uv - away, 0.0).a);
        weights += 2.0 * weight;
    }
    color = vec4(alpha / weights);
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader stays alive while it is attached and goes with the program. A failed compilation
    // shows up when the program is linked.
    glDeleteShader(shader);
}

void describeAttribute(GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Byte attributes are normalised, so 255 arrives as 1.0. The offset refers to the array buffer
    // bound at this moment.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void clearTo(uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255; };
    glClearColor(channel(16), channel(8), channel(0), channel(24));
    glClear(GL_COLOR_BUFFER_BIT);
}

void setBlend(Blend blend) {
    if (blend == Blend::Copy) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Over) {
        // The source already contains its alpha, so it is added whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // The drawn colour is ignored: a drawn alpha of 0.25 leaves a quarter of each channel that
        // is there.
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

// Offscreen, the top row comes first, as in an uploaded picture.
std::array<float, 4> projectionOnto(const Surface& target, Point origin) {
    // Maps the origin to -1 and the far side to 1. For a width of 200 the scale is 0.01, so a
    // point 100 pixels past the origin lands on 0.
    const float scaleX = 2.0f / static_cast<float>(target.width());
    const float scaleY = 2.0f / static_cast<float>(target.height());
    return {scaleX, scaleY, -1 - static_cast<float>(origin.x) * scaleX, -1 - static_cast<float>(origin.y) * scaleY};
}

}  // namespace

int Renderer::blurReach(double deviation) {
    constexpr int LONGEST_REACH = 64;
    // A deviation of 3 gives 7.5, rounded up to 8. From 25.6 on the reach stays at 64, so wider
    // blurs lose their tails.
    return std::clamp(truncateToInt(std::ceil(2.5 * deviation)), 0, LONGEST_REACH);
}

Renderer::Renderer()
    : plain(link(PLAIN_SHADER, "")),
      recoloring(link(RECOLORING_SHADER, "colorMatrix")),
      blurring(link(BLURRING_SHADER, "blur")) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array remembers the index buffer and the attribute layout, so it must be bound
    // before both are set up. Later draws then only bind it again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Rows are uploaded without padding, and a row of one-byte pixels need not be a multiple of
    // four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    for (const Program& program : {plain, recoloring, blurring}) glDeleteProgram(program.id);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

Renderer::Program Renderer::link(const char* fragmentBody, const char* parameterName) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, VERTEX_SHADER);
    // The head comes first because the version directive must open the source.
    attachShader(id, GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + fragmentBody);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the shaders");
    return {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, parameterName)};
}

void Renderer::drawToWindow(const DrawList& list, int windowWidth, int windowHeight, const Rect& viewport,
                            uint32_t color) {
    const int left = roundToInt(viewport.x);
    // OpenGL counts window rows from the bottom: in a window 600 high, a viewport that ends at 550
    // starts at row 50.
    const int bottom = windowHeight - roundToInt(viewport.bottom());
    // At least one pixel, since the projection divides by both sizes.
    const int width = std::max(roundToInt(viewport.width), 1);
    const int height = std::max(roundToInt(viewport.height), 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (width < windowWidth || height < windowHeight) {
        // Blackens the whole window, then limits the next clear to the viewport. The scissor is
        // needed because clearing ignores glViewport.
        clearTo(0xFF000000);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, width, height);
    }
    clearTo(0xFF000000 | color);
    glDisable(GL_SCISSOR_TEST);
    glViewport(left, bottom, width, height);
    // The negative scale turns y over, so that 0 is the window's top edge.
    drawBatches(list, {2.0f / static_cast<float>(width), -2.0f / static_cast<float>(height), -1, 1});
}

void Renderer::clear(Surface& target, uint32_t argb) {
    bindTarget(target);
    clearTo(argb);
}

void Renderer::drawToSurface(const DrawList& list, Surface& target, Point origin) {
    bindTarget(target);
    drawBatches(list, projectionOnto(target, origin));
}

void Renderer::blurSilhouette(Surface& target, double deviation) {
    // A pass cannot read the texture it writes, so the horizontal result goes through a second
    // surface and the vertical pass brings it back.
    Surface halfway(Surface::Format::Target, target.width(), target.height());
    blurPass(target, halfway, {1, 0}, deviation);
    blurPass(halfway, target, {0, 1}, deviation);
}

void Renderer::blurPass(Surface& source, Surface& target, Point direction, double deviation) {
    // This leaves the target's own texture bound; drawTriangles() then replaces it with the
    // source.
    bindTarget(target);
    glUseProgram(blurring.id);
    glUniform4fv(blurring.projection, 1, projectionOnto(target, {}).data());
    glUniform4f(blurring.parameter, static_cast<float>(direction.x / source.width()),
                static_cast<float>(direction.y / source.height()), static_cast<float>(deviation),
                static_cast<float>(blurReach(deviation)));
    // A pointer without ownership, since the caller holds the surface. The list made from it must
    // not outlive this call.
    const Ptr<Surface> borrowed(Ptr<Surface>(), &source);
    // Copying replaces every pixel of the target, so no clear is needed before it.
    drawTriangles(DrawList::covering({borrowed, Blend::Copy}).batches().front());
}

Bitmap Renderer::readOpaque(Surface& target) {
    Bitmap bitmap(target.width(), target.height());
    bindTarget(target);
    uint8_t* const bytes = bitmap.pixels.data();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    // What was drawn without blending has left its own alpha behind.
    for (size_t alpha = 3, size = bitmap.pixels.size(); alpha < size; alpha += 4) bytes[alpha] = 255;
    return bitmap;
}

void Renderer::drawBatches(const DrawList& list, const Projection& projection) {
    const Program* inUse = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        const Program& program = batch.colorMatrix ? recoloring : plain;
        // Uniforms belong to a program, so the projection is set again whenever the program
        // changes. Neighbouring batches with the same program skip this.
        if (std::exchange(inUse, &program) != &program) {
            glUseProgram(program.id);
            glUniform4fv(program.projection, 1, projection.data());
        }
        // The matrix is stored by rows and OpenGL expects columns, hence the transposing.
        if (batch.colorMatrix) glUniformMatrix4fv(program.parameter, 1, GL_TRUE, batch.colorMatrix->data());
        drawTriangles(batch);
    }
}

void Renderer::drawTriangles(const DrawList::Batch& batch) {
    bindTexture(*batch.surface);
    setBlend(batch.blend);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Each batch replaces the buffers' whole contents, so its indices can start from 0.
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(), batch.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Renderer::bindTarget(Surface& target) {
    GpuTexture& gpu = bindTexture(target);
    // The framebuffer is made when a surface first serves as a target, and it remembers its
    // attachment after that.
    const bool isNew = gpu.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    // Window and surface draws share this setting, so it is set for each target.
    glViewport(0, 0, target.width(), target.height());
}

GpuTexture& Renderer::bindTexture(Surface& surface) {
    // Also replaces a texture whose context has gone.
    if (!surface.gpu || surface.gpu->context.expired()) createTexture(surface);
    glBindTexture(GL_TEXTURE_2D, surface.gpu->texture);
    // createTexture() marks all rows as edited, so a new picture is uploaded here within the same
    // call.
    if (const int rows = surface.editedBottom - surface.editedTop; rows > 0) {
        const GLenum layout = surface.format == Surface::Format::Coverage ? GL_RED : GL_RGBA;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, surface.editedTop, surface.width(), rows, layout, GL_UNSIGNED_BYTE,
                        surface.pixels.data() + surface.rowBytes() * surface.editedTop);
        // The smaller level is computed from the full one and would otherwise show the old
        // picture.
        if (surface.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        // An empty range keeps the next bind from uploading again. The pixels may be dropped only
        // after the upload has read them.
        surface.editedTop = surface.editedBottom = 0;
        surface.dropPixels();
    }
    return *surface.gpu;
}

void Renderer::createTexture(Surface& surface) {
    surface.gpu = std::make_shared<GpuTexture>();
    surface.gpu->context = lifeline;
    glGenTextures(1, &surface.gpu->texture);
    glBindTexture(GL_TEXTURE_2D, surface.gpu->texture);

    const bool isCoverage = surface.format == Surface::Format::Coverage;
    // A single pixel has no smaller level, and OpenGL refuses storage with more levels than the
    // size allows.
    const bool canHalve = std::max(surface.width(), surface.height()) > 1;
    glTexStorage2D(GL_TEXTURE_2D, surface.mipmapped && canHalve ? 2 : 1, isCoverage ? GL_R8 : GL_RGBA8, surface.width(),
                   surface.height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, surface.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage has one channel. Reading it as all four gives premultiplied white, which the
    // shaders can tint like any picture.
    if (isCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // A target gets its content by being drawn to, so it has nothing to upload and is undefined
    // until then.
    if (surface.format == Surface::Format::Target) return;
    surface.restorePixels();
    surface.premultiply();
    surface.editRows(0, surface.height());
}

}  // namespace platform
