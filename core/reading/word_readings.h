#pragma once

#include <array>
#include <string_view>

// The program's own words and how they are read, for speech and furigana alike. An entry is
// the word as the texts write it, with each run of kanji followed by its reading in hiragana
// in ASCII brackets: "入(はい)りません" is 入りません, read はいりません, with はい over 入.
// Where a kanji reads differently by context, an entry carries the okurigana or the
// neighbouring kana that settle it (入りません and 入れる, 何も and 何か), and the longest
// entry that matches a text wins. Spaces inside an entry are part of the word as written and
// are not heard ("終　了 す る", a caption spaced out to fill its button).
namespace reading {

// clang-format off
inline constexpr auto kWordReadings = std::to_array<std::string_view>({
    // The menu
    "等式(とうしき)", "性質(せいしつ)", "考(かんが)え", "使(つか)って", "計算(けいさん)",
    "移項(いこう)", "意味(いみ)", "終(しゅう)　了(りょう) す る", "終了(しゅうりょう)",
    "方程式(ほうていしき)", "一次方程式(いちじほうていしき)", "未知数(みちすう)", "解(かい)",
    "学習(がくしゅう)", "学(まな)ぶ", "授業(じゅぎょう)", "用(よう)",
    // The balance
    "両辺(りょうへん)", "加減乗除(かげんじょうじょ)", "たし算(ざん)", "ひき算(ざん)",
    "かけ算(ざん)", "わり算(ざん)", "戻(もど)る", "左図(さず)", "式(しき)", "表(あらわ)す",
    "右(みぎ)", "左(ひだり)", "何(なに)も", "状態(じょうたい)", "個(こ)", "倍(ばい)",
    "取(と)り去(さ)る", "取(と)れません", "割(わ)る", "割(わ)り切(き)る", "釣(つ)り合(あ)う",
    "以上(いじょう)", "入(はい)りません", "入(い)れる", "全部(ぜんぶ)", "同(おな)じ数(かず)",
    "数(かず)", "皿(さら)", "下(さ)がって",
    // The blackboard
    "問題(もんだい)", "問(とい)", "黒板(こくばん)", "消(け)す", "簡単(かんたん)",
    "他(ほか)の", "方法(ほうほう)", "一度(いちど)", "挑戦(ちょうせん)", "最初(さいしょ)",
    "番号(ばんごう)", "押(お)して", "下(くだ)さい", "答(こた)え",
    // Transposition
    "例題(れいだい)", "提示(ていじ)", "解(と)き方(かた)", "表示(ひょうじ)", "途中(とちゅう)",
    "何(なに)か", "左辺(さへん)", "右辺(うへん)", "項(こう)", "符号(ふごう)", "他辺(たへん)",
    "移(うつ)す", "移(うつ)る", "変(か)わる", "理由(りゆう)",
    // The program around the screens and the page's support panel
    "始(はじ)める", "画面(がめん)", "全画面(ぜんがめん)", "動(うご)かせません", "使(つか)えない",
    "使(つか)う", "自動(じどう)", "読(よ)む", "通常(つうじょう)", "白黒(しろくろ)",
    "反転(はんてん)", "黄(き)", "黒(くろ)", "緑(みどり)", "白(しろ)", "声(こえ)",
    "日本語(にほんご)", "音声(おんせい)", "速(はや)さ", "閉(と)じる", "開(ひら)く",
    "設定(せってい)", "文字(もじ)", "大(おお)きく", "色(いろ)",
    // The translations in やさしい日本語
    "辺(へん)",
});
// clang-format on

}  // namespace reading
