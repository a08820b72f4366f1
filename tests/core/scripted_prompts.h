/*
 * Stands in for the settings store's dialogs in tests. Each folder question and each picker call
 * pops the next scripted answer from its queue. Every message and question is logged with its
 * title and text, so tests can check what was shown and how often.
 */
#pragma once
// Answers the settings store's dialogs from a script and records what was shown.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings_prompts.h"

namespace pemiko::test_support {

class ScriptedPrompts : public SettingsPrompts {
public:
    std::vector<std::pair<std::string, std::string>> messages;     // title, text
    std::vector<std::pair<std::string, std::string>> folder_asks;  // title, text
    // Answers are used front first, one per call. An empty queue records a test failure and
    // returns Exit or no folder, so an unexpected dialog fails the test without blocking it.
    std::deque<FolderChoice> choices;
    std::deque<std::optional<std::string>> directories;
    // Counts every picker call, including calls that found the queue empty.
    int directory_asks = 0;

    // The common script: "Select", then `folder` in the picker.
    static ScriptedPrompts selecting(const std::string& folder) {
        ScriptedPrompts prompts;
        prompts.choices = {FolderChoice::Select};
        prompts.directories = {folder};
        return prompts;
    }

    void show_message(const std::string& title, const std::string& text) override {
        messages.emplace_back(title, text);
    }

    FolderChoice ask_folder_choice(const std::string& title, const std::string& text) override {
        folder_asks.emplace_back(title, text);
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected folder question";
            return FolderChoice::Exit;
        }
        const auto choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::optional<std::string> choose_directory() override {
        ++directory_asks;
        if (directories.empty()) {
            ADD_FAILURE() << "unexpected folder picker";
            return std::nullopt;
        }
        auto folder = directories.front();
        directories.pop_front();
        return folder;
    }
};

}  // namespace pemiko::test_support
