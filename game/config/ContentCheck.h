#pragma once

// Cross-table checks of the shipped content: what the format rules of a
// single file cannot see. Run by the tests over the tables in the tree and by
// the content linter; every issue names the table, the row and the fault.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {

class Tables;

enum class IssueSeverity { Warning, Error };

struct ContentIssue {
    IssueSeverity Severity = IssueSeverity::Error;
    std::string Table;    // file name, "game_tbfood.json"
    std::string Where;    // the row, "Id 1004", or empty for the whole table
    std::string Message;  // what is wrong

    // "error: game_tbfood.json Id 1004: ..."
    std::string ToString() const;
};

// Optional look-ups into the assets; unset hooks skip their checks.
struct ContentHooks {
    // Whether `sprite` exists in the sprite group `atlas`: "Icon" (the icon
    // atlas) or "Food" (dish, ingredient and equipment pictures). Missing
    // icons and dish pictures are errors; missing level pictures of
    // ingredients and equipment are warnings until their art exists.
    std::function<bool(std::string_view atlas, std::string_view sprite)> SpriteExists;
    // Whether the template `name` exists in `group`: "Food" (ingredient
    // templates, PrefabPath) or "Customer" (customer kinds, Name). Missing
    // templates are warnings until the cooking scene provides them.
    std::function<bool(std::string_view group, std::string_view name)> TemplateExists;
    // Whether the customer template `customer` has the animation `anim`:
    // "Walk", "Normal1" and every animation of its mood lists. Missing ones
    // are errors.
    std::function<bool(std::string_view customer, std::string_view anim)> AnimationExists;
};

std::vector<ContentIssue> CheckContent(const Tables& tables, const ContentHooks& hooks = {});

bool HasErrors(const std::vector<ContentIssue>& issues);

}  // namespace cfg
