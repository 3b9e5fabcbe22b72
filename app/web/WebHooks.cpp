// What the browser tests (tests/web) and the page ask the running game, through exported
// functions: a field's value, a setting, whether an object is active, and where a control is
// on the page, so a test can touch it as a finger would. Read-only: nothing here changes
// the game.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/WebPage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

std::string& Answer() {
  static std::string a;
  return a;
}

lh::Object* FindAny(lh::Scene& scene, const std::string& name) {
  for (const auto& o : scene.objects())
    if (o->name == name) return o.get();
  return nullptr;
}

// "A/B/C": the first object named A (active or not), then its descendants B and C.
lh::Object* FindPath(lh::Scene& scene, const std::string& path) {
  size_t slash = path.find('/');
  lh::Object* o = FindAny(scene, path.substr(0, slash));
  while (o && slash != std::string::npos) {
    const size_t next = path.find('/', slash + 1);
    o = o->FindChild(path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1));
    slash = next;
  }
  return o;
}

// "OBJECT.Class.field" (OBJECT may hold no dots), "setting KEY", "active OBJECT", "scene"
// (its name), "transform OBJECT" (world position x y z and facing x z), "glerrors" (GL errors the
// renderer has seen), "log" (the debug log's last lines).
std::string Query(const std::string& q) {
  lh::Engine* e = lh::Engine::current();
  if (!e || !e->scene()) return "error: no scene";
  lh::Scene& scene = *e->scene();
  if (q == "scene") return scene.name();
  if (q == "glerrors") {
    const lh::Renderer* r = e->findService<lh::Renderer>();
    return r ? std::to_string(r->stats().glErrors) : "error: no renderer";
  }
  if (q == "time") return std::to_string(e->time().time);
  if (q == "touches") {
    std::string out;
    for (const auto& t : e->service<lh::Input>().touches())
      out += std::to_string(t.id) + "@" + std::to_string(int(t.position.x)) + "," +
             std::to_string(int(t.position.y)) + " ";
    return out;
  }
  if (q == "log") {
    std::string out;
    for (const std::string& line : lh::Log::Lines()) out += line + "\n";
    return out;
  }
  if (q.rfind("setting ", 0) == 0) return std::to_string(e->settings().GetInt(q.substr(8)));
  if (q.rfind("transform ", 0) == 0) {
    lh::Object* o = FindPath(scene, q.substr(10));
    if (!o) return "error: no object";
    const lh::Vec3 p = o->transform.position();
    const lh::Vec3 f = o->transform.forward();
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f %.3f", p.x, p.y, p.z, f.x, f.z);
    return buf;
  }
  if (q.rfind("active ", 0) == 0) {
    lh::Object* o = FindPath(scene, q.substr(7));
    if (!o) return "error: no object";
    return o->activeInHierarchy() ? "true" : "false";
  }
  const size_t a = q.find('.');
  const size_t b = a == std::string::npos ? a : q.find('.', a + 1);
  if (b == std::string::npos) return "error: expected OBJECT.Class.field";
  lh::Object* o = FindAny(scene, q.substr(0, a));
  if (!o) return "error: no object";
  const lh::ClassInfo* info = lh::Registry::instance().find(q.substr(a + 1, b - a - 1));
  if (!info) return "error: no class";
  const auto field = info->fields.find(q.substr(b + 1));
  if (field == info->fields.end()) return "error: no field";
  for (const auto& c : o->components())
    if (std::type_index(typeid(*c)) == info->type) return lh::ToString(field->second.get(*c));
  return "error: no component";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lh_web_query(const char* q) {
  Answer() = Query(q ? q : "");
  return Answer().c_str();
}

// "x y w h" of the named UI object's (a path as in Query) rectangle in CSS pixels from the canvas's
// top-left corner, or "" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* lh_web_control_rect(const char* name) {
  Answer().clear();
  lh::Engine* e = lh::Engine::current();
  if (!e || !e->scene() || !name) return "";
  lh::Object* o = FindPath(*e->scene(), name);
  const auto* rt = o ? o->GetComponent<lh::RectTransform>() : nullptr;
  if (!rt) return "";
  const lh::Rect r = rt->screenRect();
  const float dpr = lh::WebPage::DevicePixelRatio();
  const float screenH = float(emscripten_run_script_int("Module.canvas.height"));
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f %.1f", r.min.x / dpr, (screenH - r.max.y) / dpr,
                r.width() / dpr, r.height() / dpr);
  Answer() = buf;
  return Answer().c_str();
}
}
