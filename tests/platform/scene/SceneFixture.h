/*
 * Lets scene tests step a real runtime frame by frame without a window and record what their
 * components are told. Frames runs the host directly, so its effects are complete when it returns.
 * Probes sharing a journal append to it in the order they are called, which gives one sequence
 * across objects.
 */
#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A live runtime driven by the headless host at 60 frames a second.
class SceneTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    // Declared after runtime and backend because it is built from them; members are destroyed in
    // reverse, so both outlive it.
    platform::Host host{runtime, backend};

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) host.RunFrame();
    }
};

// Writes every callback it gets into a shared journal as "name:Callback".
class Probe : public platform::Component {
public:
    Probe(std::shared_ptr<std::vector<std::string>> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name))
    {
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* what) { journal_->push_back(name_ + ":" + what); }

    // Shared ownership keeps the entries readable after the probe is destroyed, including its
    // OnDestroy.
    std::shared_ptr<std::vector<std::string>> journal_;
    std::string name_;
};

using Journal = std::shared_ptr<std::vector<std::string>>;
inline Journal NewJournal()
{
    return std::make_shared<std::vector<std::string>>();
}
