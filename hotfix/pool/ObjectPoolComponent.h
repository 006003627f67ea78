/*
 * Gives the layer one owner for its object pools and typed access to them. The templates stay in
 * the header because each caller instantiates them for its own T.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/pool/ObjectPoolManager.h"

namespace QZ::Hotfix {

// The layer's object pools: every operation goes to a framework object-pool
// manager that Init creates.
class ObjectPoolComponent {
 public:
  void Init();

  // Needs Init first, as do the templates below: none of them checks the manager.
  int Count() const { return m_ObjectPoolManager->Count(); }
  template <class T>
  Framework::ObjectPool<T>* CreateSingleSpawnObjectPool(Framework::ObjectPoolOptions options = {}) {
    // The options arrive by value, so they can be moved on without touching the caller's object.
    return m_ObjectPoolManager->CreateSingleSpawnObjectPool<T>(std::move(options));
  }
  template <class T>
  Framework::ObjectPool<T>* CreateMultiSpawnObjectPool(Framework::ObjectPoolOptions options = {}) {
    return m_ObjectPoolManager->CreateMultiSpawnObjectPool<T>(std::move(options));
  }
  template <class T>
  bool HasObjectPool(const std::string& name = {}) const {
    return m_ObjectPoolManager->HasObjectPool<T>(name);
  }
  template <class T>
  Framework::ObjectPool<T>* GetObjectPool(const std::string& name = {}) const {
    return m_ObjectPoolManager->GetObjectPool<T>(name);
  }
  template <class T>
  bool DestroyObjectPool(const std::string& name = {}) {
    return m_ObjectPoolManager->DestroyObjectPool<T>(name);
  }

  // Releases what the pools can let go (logged first).
  void Release();
  void ReleaseAllUnused();

  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();

 private:
  // Sole owner of the manager; null until Init, and still held after Shutdown, which only tells
  // the manager to shut down.
  std::unique_ptr<Framework::ObjectPoolManager> m_ObjectPoolManager;
};

}  // namespace QZ::Hotfix
