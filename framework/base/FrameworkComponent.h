#pragma once

namespace Framework {

// Base of every framework component. Components are made and owned by
// FrameworkEntry, which updates them once a frame in priority order (higher
// first) and shuts them down in the reverse order.
class FrameworkComponent {
 public:
  virtual ~FrameworkComponent() = default;
  FrameworkComponent(const FrameworkComponent&) = delete;
  FrameworkComponent& operator=(const FrameworkComponent&) = delete;

  int Priority() const { return priority_; }

  // elapseSeconds follows the game speed; realElapseSeconds does not.
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // Releases what the component holds; it is destroyed right after.
  virtual void Shutdown() {}

 protected:
  explicit FrameworkComponent(int priority = 0) : priority_(priority) {}

 private:
  int priority_;
};

}  // namespace Framework
