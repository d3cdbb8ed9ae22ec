/*
 * Builds the program that draws textured, coloured triangles. The vertex stage turns pixel
 * positions into clip space with a scale and an offset; the fragment stage multiplies the texel by
 * the vertex colour and drops texels whose alpha is at or below the threshold. build compiles both
 * stages, links them and looks up the uniforms, which are usable only after it returns true.
 */
#include "engine/render/gl/GlShader.h"

#include <cstdio>

namespace engine {

namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;
uniform vec2 uOffset;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uScale + uOffset, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The mipmap level is biased by kLodBias.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uAlphaThreshold;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    vec4 texel = texture(uTexture, vUv, LOD_BIAS);
    if (texel.a <= uAlphaThreshold) discard;
    outColor = texel * vColor;
}
)";

// Writes kLodBias into the source as "-0.300". The decimal point matters, as GLSL ES does not
// convert an integer to a float by itself. The placeholder must stay in the source, or replace
// throws.
std::string fragmentSource() {
    std::string source = kFragmentSource;
    const std::string name = "LOD_BIAS";
    char bias[32];
    std::snprintf(bias, sizeof bias, "%.3f", double(kLodBias));
    source.replace(source.find(name), name.size(), bias);
    return source;
}

// Returns 0 on failure, with the shader object already deleted and the driver's log in *error,
// which must not be null.
GLuint compile(GLenum kind, const char* source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) {
        return shader;
    }
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    *error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool GlShader::build(std::string* error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, error);
    std::string fragmentText = fragmentSource();
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentText.c_str(), error) : 0;
    if (!fragment) {
        // The vertex shader may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and live on until the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        *error = "shader program does not link";
        destroy();
        return false;
    }
    scale = glGetUniformLocation(program, "uScale");
    offset = glGetUniformLocation(program, "uOffset");
    alphaThreshold = glGetUniformLocation(program, "uAlphaThreshold");
    return true;
}

// GL ignores program 0, so this may be called before build or twice.
void GlShader::destroy() {
    glDeleteProgram(program);
    program = 0;
}

}  // namespace engine
