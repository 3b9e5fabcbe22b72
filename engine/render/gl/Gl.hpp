#pragma once
// OpenGL ES 3.0 helpers shared by the render passes. Internal to engine/render: only .cpp
// files of this module include it.
#include <GLES3/gl3.h>

#include <string>

namespace lh::gl {

// Compiles and links a program; returns 0 and fills error on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                    std::string& error);

// A buffer re-filled every frame (orphaned first, so the driver need not wait for the GPU).
struct StreamBuffer {
  GLuint id = 0;
  GLenum target = GL_ARRAY_BUFFER;
  size_t capacity = 0;

  void Create(GLenum t);
  void Destroy();
  // Binds and uploads bytes; grows as needed.
  void Upload(const void* data, size_t bytes);
};

}  // namespace lh::gl
