#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/key_names.h"
#include "core/key_vocabulary.h"

namespace pemiko {
namespace {

std::vector<std::string> missing_from(const std::set<std::string>& names,
                                      const std::set<std::string>& other) {
    std::vector<std::string> missing;
    std::ranges::set_difference(names, other, std::back_inserter(missing));
    return missing;
}

// A dry run and `check` go by the core's key names, a real run by the vocabulary: a name added to
// one list only would make them disagree about which lines press nothing.
TEST(KeyVocabulary, AcceptsExactlyTheNamedKeysTheCoreKnows) {
    std::set<std::string> core_names;
    for (const auto& name : known_key_names()) {
        if (name.size() > 1)
            core_names.insert(name);
        else
            EXPECT_FALSE(named_key_from_name(name)) << "single characters are typed, not named: " << name;
    }
    std::set<std::string> vocabulary_names;
    for (const auto name : named_key_names()) {
        EXPECT_TRUE(vocabulary_names.emplace(name).second) << "listed twice: " << name;
        EXPECT_TRUE(named_key_from_name(name)) << name;
        EXPECT_TRUE(is_known_key_name(name)) << name;
    }
    EXPECT_EQ(missing_from(core_names, vocabulary_names), std::vector<std::string>{})
        << "known to the core but not pressable";
    EXPECT_EQ(missing_from(vocabulary_names, core_names), std::vector<std::string>{})
        << "pressable but unknown to the core";
}

}  // namespace
}  // namespace pemiko
