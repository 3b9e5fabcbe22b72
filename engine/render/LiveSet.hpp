#pragma once
// Membership of a component in a process-wide list of its class (renderers, lights,
// particle systems), so the renderer finds them without walking every object. A copy is
// not a member until it adds itself; destruction removes it in O(1) (order is not kept).
#include <vector>

namespace lh {

template <class T>
class LiveSet {
 public:
  LiveSet() = default;
  LiveSet(const LiveSet&) {}
  LiveSet& operator=(const LiveSet&) { return *this; }
  ~LiveSet() { Remove(); }

  void Add(T* item) {
    if (index_ >= 0) return;
    index_ = static_cast<long>(entries().size());
    entries().push_back({item, this});
  }
  void Remove() {
    if (index_ < 0) return;
    auto& v = entries();
    v[size_t(index_)] = v.back();
    v[size_t(index_)].slot->index_ = index_;
    v.pop_back();
    index_ = -1;
  }
  bool listed() const { return index_ >= 0; }

  // Every member, in no particular order.
  template <class F>
  static void ForEach(F&& f) {
    for (auto& e : entries()) f(e.item);
  }
  static size_t size() { return entries().size(); }

 private:
  struct Entry {
    T* item;
    LiveSet* slot;
  };
  // Never freed, so members destroyed during process exit still find it.
  static std::vector<Entry>& entries() {
    static auto* v = new std::vector<Entry>();
    return *v;
  }
  long index_ = -1;
};

}  // namespace lh
