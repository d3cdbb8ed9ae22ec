// The one shader program of the renderer: textured, vertex-coloured triangles in pixels,
// with an alpha test used while a clipping mask is written.
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

struct GlShader {
    GLuint program = 0;
    GLint scale = -1;           // vec2: pixels to clip space
    GLint offset = -1;          // vec2
    GLint alphaThreshold = -1;  // float: fragments whose texture alpha is not above it are dropped

    /// Compiles and links the program; false with the driver's log in *error.
    bool build(std::string* error);
    void destroy();
};

/// The attribute slots that the shader reads.
enum GlAttribute : GLuint { kPositionSlot = 0, kUvSlot = 1, kColorSlot = 2 };

}  // namespace engine
