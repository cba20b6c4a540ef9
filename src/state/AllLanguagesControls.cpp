// The tutorial's hints for a game pad, and the controls page of the settings box.
#include "state/AllLanguages.h"

namespace game {

// Defines the text rows for the game pad hints, the controls page and two captions on motion and
// colours; it holds constants only and runs no code. Each row lists eleven texts in one fixed
// order: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese,
// Vietnamese. A text's position is its language, so a dropped comma joins two neighbouring
// literals and moves each later language up one place. constinit makes the compiler reject a row
// that would need code at start-up, so static initialisers elsewhere can read these rows in any
// order.
constinit const LangText AllLanguages::padSwipeLeft{
    "Press <color=yellow>LEFT</color> on the pad",
    "Нажми <color=yellow>ВЛЕВО</color> на геймпаде",
    "Appuie sur <color=yellow>GAUCHE</color> sur la manette",
    "Drücke <color=yellow>LINKS</color> am Controller",
    "Pulsa <color=yellow>IZQUIERDA</color> en el mando",
    "Aperte <color=yellow>ESQUERDA</color> no controle",
    "اضغط <color=yellow>يسار</color> على وحدة التحكم",
    "パッドの<color=yellow>左</color>を押そう",
    "패드의 <color=yellow>왼쪽</color>을 누르세요",
    "按手柄的<color=yellow>左</color>",
    "Nhấn <color=yellow>TRÁI</color> trên tay cầm",
};

// Uses the sentences of padSwipeLeft with just the direction word changed, so a new wording
// belongs in both rows. In Japanese and Korean a particle follows the closing tag directly; a
// space there would split the phrase.
constinit const LangText AllLanguages::padSwipeRight{
    "Press <color=yellow>RIGHT</color> on the pad",
    "Нажми <color=yellow>ВПРАВО</color> на геймпаде",
    "Appuie sur <color=yellow>DROITE</color> sur la manette",
    "Drücke <color=yellow>RECHTS</color> am Controller",
    "Pulsa <color=yellow>DERECHA</color> en el mando",
    "Aperte <color=yellow>DIREITA</color> no controle",
    "اضغط <color=yellow>يمين</color> على وحدة التحكم",
    "パッドの<color=yellow>右</color>を押そう",
    "패드의 <color=yellow>오른쪽</color>을 누르세요",
    "按手柄的<color=yellow>右</color>",
    "Nhấn <color=yellow>PHẢI</color> trên tay cầm",
};

// The button letter is part of the text, not a placeholder. If jumping moves to another button,
// all eleven texts need the new letter.
constinit const LangText AllLanguages::padSwipeUp{
    "Press <color=lime>A</color> to jump",
    "Нажми <color=lime>A</color>, чтобы прыгнуть",
    "Appuie sur <color=lime>A</color> pour sauter",
    "Drücke <color=lime>A</color> zum Springen",
    "Pulsa <color=lime>A</color> para saltar",
    "Aperte <color=lime>A</color> para pular",
    "اضغط <color=lime>A</color> للقفز",
    "<color=lime>A</color>でジャンプ",
    "<color=lime>A</color>를 눌러 점프",
    "按<color=lime>A</color>跳跃",
    "Nhấn <color=lime>A</color> để nhảy",
};

// Russian says "duck" where the other languages say "roll". controlsRoll makes the same choice, so
// hint and controls page name the move alike.
constinit const LangText AllLanguages::padSwipeDown{
    "Press <color=red>B</color> to roll",
    "Нажми <color=red>B</color>, чтобы пригнуться",
    "Appuie sur <color=red>B</color> pour rouler",
    "Drücke <color=red>B</color> zum Rollen",
    "Pulsa <color=red>B</color> para rodar",
    "Aperte <color=red>B</color> para rolar",
    "اضغط <color=red>B</color> للتدحرج",
    "<color=red>B</color>でローリング",
    "<color=red>B</color>를 눌러 구르기",
    "按<color=red>B</color>翻滚",
    "Nhấn <color=red>B</color> để lăn",
};

// The line break is placed by hand for each language, so a longer translation has to be split
// again. HOVERBOARD stays in Latin capitals in ten languages and is VÁN BAY in Vietnamese, as in
// heroHoverboard.
constinit const LangText AllLanguages::padUseHoverboard{
    "Press <color=lightblue>X</color> to\nuse <color=lime>HOVERBOARD</color>",
    "Нажми <color=lightblue>X</color>,\nчтобы включить <color=lime>HOVERBOARD</color>",
    "Appuie sur <color=lightblue>X</color> pour\nutiliser le <color=lime>HOVERBOARD</color>",
    "Drücke <color=lightblue>X</color>, um das\n<color=lime>HOVERBOARD</color> zu nutzen",
    "Pulsa <color=lightblue>X</color> para\nusar el <color=lime>HOVERBOARD</color>",
    "Aperte <color=lightblue>X</color> para\nusar o <color=lime>HOVERBOARD</color>",
    "اضغط <color=lightblue>X</color>\nلاستخدام <color=lime>HOVERBOARD</color>",
    "<color=lightblue>X</color>で\n<color=lime>HOVERBOARD</color>を使おう",
    "<color=lightblue>X</color>를 눌러\n<color=lime>HOVERBOARD</color> 사용",
    "按<color=lightblue>X</color>\n使用<color=lime>HOVERBOARD</color>",
    "Nhấn <color=lightblue>X</color> để\ndùng <color=lime>VÁN BAY</color>",
};

// ---- the controls page

constinit const LangText AllLanguages::menuControls{
    "CONTROLS", "УПРАВЛЕНИЕ", "COMMANDES", "STEUERUNG", "CONTROLES", "CONTROLES", "التحكم", "操作設定", "조작",
    "操作", "ĐIỀU KHIỂN",
};

constinit const LangText AllLanguages::controlsOpen{
    "Change", "Изменить", "Modifier", "Ändern", "Cambiar", "Alterar", "تغيير", "変更", "변경", "更改", "Đổi",
};

// Holds the same eleven texts as menuControls in a separate row, so a changed translation has to
// be entered in both.
constinit const LangText AllLanguages::controlsTitle{
    "CONTROLS", "УПРАВЛЕНИЕ", "COMMANDES", "STEUERUNG", "CONTROLES", "CONTROLES", "التحكم", "操作設定", "조작",
    "操作", "ĐIỀU KHIỂN",
};

// Names the action and not a key. English spells out the move, while Spanish and Portuguese give
// just the direction.
constinit const LangText AllLanguages::controlsLeft{
    "Move left", "Влево", "À gauche", "Nach links", "Izquierda", "Esquerda", "يسار", "左へ", "왼쪽", "向左", "Sang trái",
};

constinit const LangText AllLanguages::controlsRight{
    "Move right", "Вправо", "À droite", "Nach rechts", "Derecha", "Direita", "يمين", "右へ", "오른쪽", "向右",
    "Sang phải",
};

constinit const LangText AllLanguages::controlsJump{
    "Jump", "Прыжок", "Sauter", "Springen", "Saltar", "Pular", "قفز", "ジャンプ", "점프", "跳跃", "Nhảy",
};

// Keeps to the verbs of padSwipeDown in each language, so the player meets one word for this move.
constinit const LangText AllLanguages::controlsRoll{
    "Roll", "Пригнуться", "Rouler", "Rollen", "Rodar", "Rolar", "تدحرج", "ローリング", "구르기", "翻滚", "Lăn",
};

// Here the board's name is translated or transcribed, unlike the fixed HOVERBOARD in
// padUseHoverboard.
constinit const LangText AllLanguages::controlsHoverboard{
    "Hoverboard", "Ховерборд", "Hoverboard", "Hoverboard", "Hoverboard", "Hoverboard", "لوح التزلج", "ホバーボード",
    "호버보드", "悬浮滑板", "Ván bay",
};

// Same words as menuPlay, which writes them in capitals where the script has them.
constinit const LangText AllLanguages::controlsPlay{
    "Play", "Играть", "Jouer", "Spielen", "Jugar", "Jogar", "العب", "プレイ", "플레이", "开始", "Chơi",
};

// One caption for two actions, so both halves around the slash have to stay in every language.
constinit const LangText AllLanguages::controlsBack{
    "Back / pause", "Назад / пауза", "Retour / pause", "Zurück / Pause", "Atrás / pausa", "Voltar / pausa",
    "رجوع / إيقاف مؤقت", "戻る / ポーズ", "뒤로 / 일시정지", "返回 / 暂停", "Quay lại / tạm dừng",
};

// These are keys to press: Клавиши, Touches, Tasten. The keys the player collects are other words,
// as in menuGetKeys: КЛЮЧИ, CLÉS, SCHLÜSSEL.
constinit const LangText AllLanguages::controlsKeys{
    "Keys", "Клавиши", "Touches", "Tasten", "Teclas", "Teclas", "المفاتيح", "キー", "키", "按键", "Phím",
};

// Uses the same noun for the pad as the sentences in padSwipeLeft and padSwipeRight.
constinit const LangText AllLanguages::controlsPad{
    "Pad", "Геймпад", "Manette", "Controller", "Mando", "Controle", "وحدة التحكم", "パッド", "패드", "手柄",
    "Tay cầm",
};

// Ends in the single character "…", not in three dots as menuWaitMoment does, so the font needs
// that glyph.
constinit const LangText AllLanguages::controlsPress{
    "Press a key or a pad button…",
    "Нажми клавишу или кнопку геймпада…",
    "Appuie sur une touche ou un bouton…",
    "Drücke eine Taste oder einen Knopf…",
    "Pulsa una tecla o un botón…",
    "Aperte uma tecla ou um botão…",
    "اضغط مفتاحًا أو زرًا…",
    "キーかパッドのボタンを押してね…",
    "키나 패드 버튼을 누르세요…",
    "请按一个键或手柄按钮…",
    "Nhấn một phím hoặc nút tay cầm…",
};

// An unfinished phrase: the colon leaves room for what the key is used for. Ten texts end in a
// space after it; Chinese uses the full-width colon, which brings its own spacing, so trimming
// these strings would change the result.
constinit const LangText AllLanguages::controlsTaken{
    "Already used for: ", "Уже занято: ", "Déjà utilisé pour : ", "Schon belegt für: ", "Ya se usa para: ",
    "Já usado para: ", "مستخدم بالفعل لـ: ", "すでに使用中: ", "이미 사용 중: ", "已用于：", "Đã dùng cho: ",
};

// French, Spanish and Portuguese use the feminine "this one", which agrees with their words for a
// key.
constinit const LangText AllLanguages::controlsReserved{
    "This one cannot be changed",
    "Это нельзя изменить",
    "Celle-ci ne peut pas changer",
    "Diese ist fest belegt",
    "Esta no se puede cambiar",
    "Esta não pode ser alterada",
    "لا يمكن تغيير هذا",
    "これは変更できません",
    "이것은 바꿀 수 없습니다",
    "此项无法更改",
    "Không thể đổi phím này",
};

// English says what the reset goes back to; Russian, German and Spanish shorten it to the bare
// verb.
constinit const LangText AllLanguages::controlsReset{
    "Reset to defaults", "Сбросить", "Par défaut", "Zurücksetzen", "Restablecer", "Restaurar padrão",
    "استعادة الافتراضي", "初期設定に戻す", "기본값으로", "恢复默认", "Mặc định",
};

// The middle dot parts two statements, movement first and Start second. "Start" stays in Latin
// letters in all eleven texts because it is the name of a button.
constinit const LangText AllLanguages::controlsNote{
    "D-pad and stick move · Start plays and pauses",
    "Крестовина и стик: движение · Start: игра и пауза",
    "Croix et stick : bouger · Start : jouer et pause",
    "Steuerkreuz und Stick: laufen · Start: Spiel und Pause",
    "Cruceta y stick: mover · Start: jugar y pausa",
    "Direcional e analógico: mover · Start: jogar e pausar",
    "الأسهم والعصا: الحركة · Start: اللعب والإيقاف",
    "十字キーとスティックで移動 · Startでプレイとポーズ",
    "방향 패드와 스틱: 이동 · Start: 플레이와 일시정지",
    "方向键和摇杆移动 · Start 开始与暂停",
    "D-pad và cần: di chuyển · Start: chơi và tạm dừng",
};

constinit const LangText AllLanguages::menuReducedMotion{
    "REDUCED MOTION", "МЕНЬШЕ ДВИЖЕНИЯ", "MOUVEMENTS RÉDUITS", "WENIGER BEWEGUNG", "MENOS MOVIMIENTO",
    "MENOS MOVIMENTO", "تقليل الحركة", "動きを減らす", "움직임 줄이기", "减少动态效果", "GIẢM CHUYỂN ĐỘNG",
};

// The spelling COLOUR is visible text and free to change, unlike the word color inside the tags
// above, which is markup.
constinit const LangText AllLanguages::menuColorSafe{
    "COLOUR-BLIND PALETTE", "ПАЛИТРА ДЛЯ ДАЛЬТОНИКОВ", "PALETTE DALTONIENS", "FARBENBLIND-PALETTE",
    "PALETA DALTÓNICOS", "PALETA DALTÔNICOS", "ألوان لعمى الألوان", "色覚サポート配色", "색맹 친화 색상",
    "色盲友好配色", "MÀU CHO NGƯỜI MÙ MÀU",
};

}  // namespace game
