/*
 * Builds shader programs and refills vertex data for the render passes. BuildProgram compiles both
 * stages through Compile, links them, and hands the driver's log back in error behind the
 * program's name. StreamBuffer keeps one buffer object across frames and replaces its storage on
 * Upload.
 */
#include "engine/render/gl/Gl.hpp"

#include <vector>

namespace lh::gl {

namespace {
GLuint Compile(GLenum type, const char* src, std::string& log) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the terminating zero and may be 0; at least one byte keeps
    // buf.data() a valid C string.
    std::vector<char> buf(size_t(len > 1 ? len : 1));
    glGetShaderInfoLog(s, GLsizei(buf.size()), nullptr, buf.data());
    log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GLuint BuildProgram(const char* name, const char* vs, const char* fs, std::string& error) {
  std::string log;
  GLuint v = Compile(GL_VERTEX_SHADER, vs, log);
  if (!v) {
    error = std::string(name) + " vertex shader: " + log;
    return 0;
  }
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, log);
  if (!f) {
    glDeleteShader(v);
    error = std::string(name) + " fragment shader: " + log;
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // An attached shader is just flagged for deletion here and goes away with the program, whether
  // or not the link worked.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(size_t(len > 1 ? len : 1));
    glGetProgramInfoLog(p, GLsizei(buf.size()), nullptr, buf.data());
    error = std::string(name) + " link: " + buf.data();
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void StreamBuffer::Create(GLenum t) {
  target = t;
  glGenBuffers(1, &id);
}

void StreamBuffer::Destroy() {
  if (id) glDeleteBuffers(1, &id);
  id = 0;
  capacity = 0;
}

void StreamBuffer::Upload(const void* data, size_t bytes) {
  glBindBuffer(target, id);
  if (bytes > capacity) {
    // Half as much again plus 1 KiB, so slow growth does not change the size on each call: 1000
    // bytes give a capacity of 2524.
    capacity = bytes + bytes / 2 + 1024;
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  } else {
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace lh::gl
