#include "webgl/lit_program.h"

#include <cstdio>

namespace {

// Per-vertex lighting as fixed-function GL computes it: scene ambient 0.2
// and the light's ambient 1 on the ambient material, the diffuse term, and
// a specular term with the viewer at infinity along +z, only where the
// light falls on the front of the normal. The camera has no scale, so its
// rotation turns a normal as the inverse transpose would, and the normal
// keeps the length it was given, as the desktop leaves it unnormalised.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec3 normal;
attribute vec4 colour;
uniform mat4 projection;
uniform mat4 modelView;
uniform vec3 lightInEye;
uniform vec4 ambient;
uniform vec4 diffuse;
uniform vec4 specular;
uniform float shininess;
uniform bool colourArray;
varying vec4 litColour;
void main() {
    vec4 eye = modelView * vec4(position, 1.0);
    vec3 n = mat3(modelView) * normal;
    vec4 ambientColour = colourArray ? colour : ambient;
    vec4 diffuseColour = colourArray ? colour : diffuse;
    vec3 toLight = normalize(lightInEye - eye.xyz);
    float lambert = dot(n, toLight);
    vec3 lit = 1.2 * ambientColour.rgb;
    if (lambert > 0.0) {
        vec3 halfway = normalize(toLight + vec3(0.0, 0.0, 1.0));
        lit += lambert * diffuseColour.rgb + pow(max(dot(n, halfway), 0.0), shininess) * specular.rgb;
    }
    litColour = vec4(clamp(lit, 0.0, 1.0), diffuseColour.a);
    gl_Position = projection * eye;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
varying vec4 litColour;
void main() {
    gl_FragColor = litColour;
}
)";

// Says on stderr why WebGL refused a shader or the program; false then.
template <typename GetStatus, typename GetLog>
bool succeeded(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog)
{
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok == 0) {
        char log[1024];
        getLog(object, sizeof log, nullptr, log);
        std::fprintf(stderr, "webgl: %s\n", log);
    }
    return ok != 0;
}

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

bool LitProgram::build()
{
    program_ = glCreateProgram();
    glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kNormal, "normal");
    glBindAttribLocation(program_, kColour, "colour");
    glLinkProgram(program_);
    if (!succeeded(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
        return false;
    }
    projection_ = glGetUniformLocation(program_, "projection");
    modelView_ = glGetUniformLocation(program_, "modelView");
    light_ = glGetUniformLocation(program_, "lightInEye");
    ambient_ = glGetUniformLocation(program_, "ambient");
    diffuse_ = glGetUniformLocation(program_, "diffuse");
    specular_ = glGetUniformLocation(program_, "specular");
    shininess_ = glGetUniformLocation(program_, "shininess");
    colourArray_ = glGetUniformLocation(program_, "colourArray");
    return true;
}

void LitProgram::use() const { glUseProgram(program_); }

void LitProgram::setMatrices(const Matrix4& projection, const Matrix4& modelView) const
{
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
    glUniformMatrix4fv(modelView_, 1, GL_FALSE, modelView.data());
}

void LitProgram::setLightInEye(Vec3f position) const { glUniform3f(light_, position.x, position.y, position.z); }

void LitProgram::setMaterial(const Material& material, bool colourArray) const
{
    glUniform4fv(ambient_, 1, material.ambient.data());
    glUniform4fv(diffuse_, 1, material.diffuse.data());
    glUniform4fv(specular_, 1, material.specular.data());
    glUniform1f(shininess_, material.shininess);
    glUniform1i(colourArray_, colourArray ? 1 : 0);
}
