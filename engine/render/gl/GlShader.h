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

/// The shader's bias of the mipmap level: pictures shrink two to five times at small window
/// sizes, and a slight negative bias keeps trilinear filtering from softening edges and text
/// without letting them shimmer. A texel may cover up to 2^-kLodBias pixels before a level
/// below the first is sampled.
constexpr float kLodBias = -0.3f;

/// The attribute slots that the shader reads.
enum GlAttribute : GLuint { kPositionSlot = 0, kUvSlot = 1, kColorSlot = 2 };

}  // namespace engine
