// Texts of the run: banners, the tutorial hints, the boxes of the run and the race result.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// The bonus-road banner stacks these two lines, top then bottom; where a language puts the noun
// first ("ROUTE BONUS"), the top line carries the noun.
constinit const LangText AllLanguages::playBonus{
    "BONUS", "БОНУСНАЯ", "ROUTE", "BONUS", "RUTA", "ESTRADA", "طريق", "ボーナス", "보너스", "奖励", "ĐƯỜNG",
};

// The lower line of the banner completes the word above it, so the two rows can only be changed as
// a pair. English stacks BONUS over ROAD; French stacks ROUTE over BONUS, and Spanish, Portuguese,
// Arabic and Vietnamese also put the noun on top. In Russian the upper word is a feminine
// adjective, БОНУСНАЯ, chosen to agree with ДОРОГА here.
constinit const LangText AllLanguages::playRoad{
    "ROAD", "ДОРОГА", "BONUS", "STRECKE", "BONUS", "BÔNUS", "المكافأة", "ロード", "로드", "跑道", "THƯỞNG",
};

// Punctuation is part of the entry: Spanish, Japanese and Korean cheer with an exclamation mark,
// while the others have none.
constinit const LangText AllLanguages::playYouWin{
    "YOU WIN", "ПОБЕДА", "TU AS GAGNÉ", "GEWONNEN", "¡GANASTE!", "VOCÊ VENCEU", "لقد فزت", "勝利！", "승리!",
    "你赢了", "BẠN THẮNG",
};

// Russian uses nouns for both results (ПОБЕДА, ПОРАЖЕНИЕ), which avoids a past-tense verb that
// would have to match the player's gender. The Japanese entry ends in an ellipsis that belongs to
// the text.
constinit const LangText AllLanguages::playYouLose{
    "YOU LOSE", "ПОРАЖЕНИЕ", "TU AS PERDU", "VERLOREN", "PERDISTE", "VOCÊ PERDEU", "لقد خسرت", "敗北…", "패배",
    "你输了", "BẠN THUA",
};

// Follows a number: "+1000 coins".
constinit const LangText AllLanguages::playCoins{
    "coins", "монет", "pièces", "Münzen", "monedas", "moedas", "عملة", "コイン", "코인", "金币", "xu",
};

// The "?" is replaced by the number of wins.
constinit const LangText AllLanguages::playWinXTimes{
    "WIN ? TIMES", "ПОБЕД: ?", "? VICTOIRES", "? SIEGE", "? VICTORIAS", "? VITÓRIAS", "الفوز ? مرات",
    "?勝達成！", "?승 달성!", "胜利 ? 次", "THẮNG ? LẦN",
};

// In English this equals playBonus, but the rows can't be merged: that one is the top half of a
// two-line banner, so it reads ROUTE in French and БОНУСНАЯ in Russian, where this title needs
// BONUS and БОНУС.
constinit const LangText AllLanguages::playBonusTitle{
    "BONUS", "БОНУС", "BONUS", "BONUS", "BONUS", "BÔNUS", "مكافأة", "ボーナス", "보너스", "奖励", "PHẦN THƯỞNG",
};

// French, German, Spanish, Portuguese and Japanese all use a plain OK, whereas Korean and Chinese
// use their own words for agreeing.
constinit const LangText AllLanguages::playBonusButton{
    "OKAY", "ОК", "OK", "OK", "OK", "OK", "حسنًا", "OK", "확인", "好的", "ĐỒNG Ý",
};

// The amount and the prize name are written out in each entry, with no placeholder to fill, so a
// changed reward means editing eleven texts. Long entries are split into two literals that the
// compiler joins: there must be no comma between the halves, and the first half ends in a space,
// or "first " and "time play." would run together. The color tags are rich-text markup; each one
// opened is closed in the same entry, and translations keep the tags around the number and the
// name.
constinit const LangText AllLanguages::playBonusContent{
    "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first "
    "time play.",
    "За первую игру ты получаешь <color=orange>5000</color> монет и открываешь "
    "<color=green>Outspace SL</color>.",
    "Pour ta première partie, tu reçois <color=orange>5000</color> pièces et tu débloques le "
    "<color=green>Outspace SL</color>.",
    "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
    "<color=green>Outspace SL</color> frei.",
    "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
    "<color=green>Outspace SL</color>.",
    "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
    "<color=green>Outspace SL</color>.",
    "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Outspace SL</color>.",
    "初プレイ記念に<color=orange>5000</color>コインと<color=green>Outspace SL</color>をプレゼント！",
    "첫 플레이 보상으로 <color=orange>5000</color>코인을 받고 <color=green>Outspace SL</color>이 잠금 "
    "해제됩니다.",
    "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Outspace SL</color>。",
    "Lần chơi đầu tiên, bạn nhận được <color=orange>5000</color> xu và mở khóa "
    "<color=green>Outspace SL</color>.",
};

// The label for the best score so far. The message for beating it is otherNewHighScore, which
// German also builds on HIGHSCORE and Spanish on RÉCORD, so keep the terms alike.
constinit const LangText AllLanguages::playHighScore{
    "HIGH SCORE", "РЕКОРД", "MEILLEUR SCORE", "HIGHSCORE", "RÉCORD", "RECORDE", "أعلى نتيجة", "ハイスコア",
    "최고 점수", "最高分", "ĐIỂM CAO",
};

// The four swipe hints share one sentence pattern per language and differ only in the direction,
// so a new verb belongs in all four. Arabic says "left" here just as the others do: the gesture
// isn't mirrored for a right-to-left script.
constinit const LangText AllLanguages::playSwipeLeft{
    "Swipe left",
    "Проведи влево",
    "Glisse à gauche",
    "Nach links wischen",
    "Desliza a la izquierda",
    "Deslize para a esquerda",
    "اسحب لليسار",
    "左にスワイプ",
    "왼쪽으로 스와이프",
    "向左滑动",
    "Vuốt sang trái",
};

// In Arabic, left and right differ by a few letters at the end of the second word (لليسار,
// لليمين), which makes the two rows easy to swap by mistake.
constinit const LangText AllLanguages::playSwipeRight{
    "Swipe right",
    "Проведи вправо",
    "Glisse à droite",
    "Nach rechts wischen",
    "Desliza a la derecha",
    "Deslize para a direita",
    "اسحب لليمين",
    "右にスワイプ",
    "오른쪽으로 스와이프",
    "向右滑动",
    "Vuốt sang phải",
};

// Spanish changes its preposition with the axis: "a la" before left and right, "hacia" before up
// and down. French does likewise with "à" and "vers le". Swapping only the last word of a sideways
// hint would not give a correct text.
constinit const LangText AllLanguages::playSwipeUp{
    "Swipe up",
    "Проведи вверх",
    "Glisse vers le haut",
    "Nach oben wischen",
    "Desliza hacia arriba",
    "Deslize para cima",
    "اسحب للأعلى",
    "上にスワイプ",
    "위로 스와이프",
    "向上滑动",
    "Vuốt lên",
};

constinit const LangText AllLanguages::playSwipeDown{
    "Swipe down",
    "Проведи вниз",
    "Glisse vers le bas",
    "Nach unten wischen",
    "Desliza hacia abajo",
    "Deslize para baixo",
    "اسحب للأسفل",
    "下にスワイプ",
    "아래로 스와이프",
    "向下滑动",
    "Vuốt xuống",
};

// Each entry holds one line break, after the gesture, so the tagged item name always lands on the
// second line. The name matches the shop's: HOVERBOARD, and VÁN BAY in Vietnamese. In the Arabic
// entry the markup sits inside right-to-left text, so an editor may display the tags in a
// different order from the one stored; check the characters, not the look.
constinit const LangText AllLanguages::playUseHoverboard{
    "Double tap to\nuse <color=lime>HOVERBOARD</color>",
    "Коснись дважды,\nчтобы включить <color=lime>HOVERBOARD</color>",
    "Touche deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",
    "Doppelt tippen, um das\n<color=lime>HOVERBOARD</color> zu nutzen",
    "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
    "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
    "انقر مرتين\nلاستخدام <color=lime>HOVERBOARD</color>",
    "ダブルタップで\n<color=lime>HOVERBOARD</color>を使おう",
    "두 번 탭하여\n<color=lime>HOVERBOARD</color> 사용",
    "双击屏幕\n使用<color=lime>HOVERBOARD</color>",
    "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>",
};

// The order is the reverse of playUseHoverboard: the purpose with the tagged name comes first and
// the action follows the line break. Vietnamese uses XE BAY, the name in shopHoverbike. The texts
// speak only of a button with an icon, so they depend on that button showing one.
constinit const LangText AllLanguages::playUseHoverbike{
    "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
    "Чтобы сесть на <color=lime>HOVERBIKE</color>,\nнажми кнопку со значком",
    "Pour utiliser le <color=lime>HOVERBIKE</color>,\ntouche le bouton avec l'icône",
    "Um das <color=lime>HOVERBIKE</color> zu nutzen,\ntippe auf den Knopf mit dem Symbol",
    "Para usar la <color=lime>HOVERBIKE</color>,\ntoca el botón con el icono",
    "Para usar a <color=lime>HOVERBIKE</color>,\ntoque no botão com o ícone",
    "لاستخدام <color=lime>HOVERBIKE</color>\nاضغط على الزر الذي يحمل الأيقونة",
    "<color=lime>HOVERBIKE</color>を使うには\nアイコンのボタンをタップ",
    "<color=lime>HOVERBIKE</color>를 사용하려면\n아이콘 버튼을 탭하세요",
    "要使用<color=lime>HOVERBIKE</color>\n请点击带图标的按钮",
    "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng",
};

// The lime tag covers the whole second line, not a single word, and both the opening and the
// closing tag come after the line break. The praise on the first line stays in the label's own
// color.
constinit const LangText AllLanguages::playBeginMove{
    "Gorgeous moves!\n<color=lime>Let's GO!</color>",
    "Отличные движения!\n<color=lime>ВПЕРЁД!</color>",
    "Superbes mouvements !\n<color=lime>C'est parti !</color>",
    "Super Moves!\n<color=lime>LOS GEHT'S!</color>",
    "¡Movimientos geniales!\n<color=lime>¡VAMOS!</color>",
    "Belos movimentos!\n<color=lime>VAMOS LÁ!</color>",
    "حركات رائعة!\n<color=lime>هيا بنا!</color>",
    "ナイスな動き！\n<color=lime>さあ、行こう！</color>",
    "멋진 움직임이에요!\n<color=lime>출발!</color>",
    "动作漂亮！\n<color=lime>出发吧！</color>",
    "Động tác tuyệt vời!\n<color=lime>Bắt đầu nào!</color>",
};

// The words are spoken by the runner to the player, hence the first person in each translation; a
// neutral "continue" would change who is talking.
constinit const LangText AllLanguages::playSaveMe{
    "Save me!", "Спаси меня!", "Sauve-moi !", "Rette mich!", "¡Sálvame!", "Me salve!", "أنقذني!", "助けて！",
    "구해 줘!", "救救我！", "Cứu tôi với!",
};

constinit const LangText AllLanguages::playSetting{
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定", "설정",
    "设置", "CÀI ĐẶT",
};

// Russian and German say "menu" and "main menu" instead of "home". Spanish INICIO and Portuguese
// INÍCIO differ by an accent and are not the same string.
constinit const LangText AllLanguages::playGoHome{
    "HOME", "МЕНЮ", "ACCUEIL", "HAUPTMENÜ", "INICIO", "INÍCIO", "الرئيسية", "ホーム", "홈", "主页", "TRANG CHỦ",
};

// There is no placeholder here, unlike the "?" in playWinXTimes. English, Russian, French and
// German break off where a time would follow, so a value can only be added after the text, not
// inserted into it.
constinit const LangText AllLanguages::playStartIn{
    "Resume in",
    "Продолжение через",
    "Reprise dans",
    "Weiter in",
    "Continúa en",
    "Retomando em",
    "الاستئناف خلال",
    "再開まで",
    "재개까지",
    "即将继续",
    "Tiếp tục sau",
};

// Followed by a space and the number of keys.
constinit const LangText AllLanguages::playKeyNeed{
    "NEED KEYS:",
    "НУЖНО КЛЮЧЕЙ:",
    "CLÉS REQUISES :",
    "BENÖTIGTE SCHLÜSSEL:",
    "LLAVES NECESARIAS:",
    "CHAVES NECESSÁRIAS:",
    "المفاتيح المطلوبة:",
    "必要なカギ：",
    "필요한 열쇠:",
    "所需钥匙：",
    "CẦN CHÌA KHÓA:",
};

// The bar over a replay being watched, and its end.
constinit const LangText AllLanguages::replayTitle{
    "REPLAY", "ПОВТОР", "REPLAY", "WIEDERHOLUNG", "REPETICIÓN", "REPLAY", "إعادة", "リプレイ", "리플레이", "回放",
    "PHÁT LẠI",
};

// Apart from grammar, this repeats the word for "replay" chosen in replayTitle, such as ПОВТОР,
// WIEDERHOLUNG and 回放. A new term there has to be carried over here and into replayWatch.
constinit const LangText AllLanguages::replayFinished{
    "REPLAY FINISHED", "ПОВТОР ОКОНЧЕН", "REPLAY TERMINÉ", "WIEDERHOLUNG BEENDET", "REPETICIÓN TERMINADA",
    "REPLAY TERMINADO", "انتهت الإعادة", "リプレイ終了", "리플레이 종료", "回放结束", "ĐÃ PHÁT LẠI XONG",
};

// The texts equal those of onlineClose, but the row is separate, so rewording one leaves the other
// as it was.
constinit const LangText AllLanguages::replayClose{
    "CLOSE", "ЗАКРЫТЬ", "FERMER", "SCHLIESSEN", "CERRAR", "FECHAR", "إغلاق", "閉じる", "닫기", "关闭", "ĐÓNG",
};

// The spellings are close but not equal: German has MENÜ and Spanish MENÚ, while English, French,
// Portuguese and Vietnamese share MENU. Russian МЕНЮ is also its text for playGoHome.
constinit const LangText AllLanguages::replayMenu{
    "MENU", "МЕНЮ", "MENU", "MENÜ", "MENÚ", "MENU", "القائمة", "メニュー", "메뉴", "菜单", "MENU",
};

// The button on the results and new-best pages that plays the run back.
constinit const LangText AllLanguages::replayWatch{
    "WATCH THE REPLAY", "СМОТРЕТЬ ПОВТОР", "VOIR LE REPLAY", "WIEDERHOLUNG ANSEHEN", "VER LA REPETICIÓN",
    "VER O REPLAY", "شاهد الإعادة", "リプレイを見る", "리플레이 보기", "观看回放", "XEM PHÁT LẠI",
};

}  // namespace game
