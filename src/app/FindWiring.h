#pragma once

namespace lumora::app {

struct AppContext;

// Finding hexagrams: the search box's further readings (pinyin, number,
// symbol …), the concordance of the texts and the table of all 64.
void wireFinding(const AppContext& context);

} // namespace lumora::app
