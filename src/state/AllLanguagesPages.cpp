// Texts of the results and leaderboards page, the high-score page and the mystery box.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// English and French share SCORE, while German, Spanish and Portuguese say "points" instead. The
// label therefore can't serve as a stem for the high-score texts, which have rows of their own.
constinit const LangText AllLanguages::topScore{
    "SCORE", "СЧЁТ", "SCORE", "PUNKTE", "PUNTOS", "PONTOS", "النتيجة", "スコア", "점수", "得分", "ĐIỂM",
};

// Also the name of a player who has none; it keeps the language it was given in.
constinit const LangText AllLanguages::topNoName{
    "No name", "Без имени", "Sans nom", "Namenlos", "Sin nombre", "Sem nome", "بلا اسم", "名無し", "이름 없음",
    "无名氏", "Không tên",
};

// Most of these are noun phrases meaning "doubled coins", not an order to double them; the
// Vietnamese text is the one built on a verb.
constinit const LangText AllLanguages::topDoubleCoin{
    "Double coins",
    "Двойные монеты",
    "Pièces doublées",
    "Doppelte Münzen",
    "Monedas dobles",
    "Moedas em dobro",
    "عملات مضاعفة",
    "コイン倍増",
    "코인 두 배",
    "金币翻倍",
    "Nhân đôi xu",
};

// None of the texts ends in dots, so a caller that wants them has to add them itself, and can do
// so without doubling them.
constinit const LangText AllLanguages::topLoading{
    "Loading", "Загрузка", "Chargement", "Lädt", "Cargando", "Carregando", "جارٍ التحميل", "読み込み中",
    "로딩 중", "加载中", "Đang tải",
};

// This row and the next two are worded as a set: TOP plus the group in the European languages, and
// a shared ending in Japanese (順位), Korean (순위) and Chinese (排行). Change the pattern in all three
// together.
constinit const LangText AllLanguages::topTopFriend{
    "TOP FRIEND", "ТОП ДРУЗЕЙ", "TOP AMIS", "TOP FREUNDE", "TOP AMIGOS", "TOP AMIGOS", "أفضل الأصدقاء",
    "フレンド順位", "친구 순위", "好友排行", "TOP BẠN BÈ",
};

constinit const LangText AllLanguages::topTopCountry{
    "TOP COUNTRY", "ТОП СТРАНЫ", "TOP PAYS", "TOP LAND", "TOP PAÍS", "TOP PAÍS", "الأفضل في الدولة", "国内順位",
    "국가 순위", "国家排行", "TOP QUỐC GIA",
};

// Spanish and Portuguese use the adjective MUNDIAL here, where topTopCountry has the noun PAÍS;
// both languages happen to have identical texts in all three of these rows.
constinit const LangText AllLanguages::topTopWorld{
    "TOP WORLD", "ТОП МИРА", "TOP MONDE", "TOP WELT", "TOP MUNDIAL", "TOP MUNDIAL", "الأفضل في العالم", "世界順位",
    "세계 순위", "世界排行", "TOP THẾ GIỚI",
};

// Unlike the three rows above, this one carries no word for "top" or "ranking" in any language, so
// it names only the mode.
constinit const LangText AllLanguages::topTopMultiplayer{
    "MULTIPLAYER", "МУЛЬТИПЛЕЕР", "MULTIJOUEUR", "MEHRSPIELER", "MULTIJUGADOR", "MULTIJOGADOR", "متعدد اللاعبين",
    "マルチプレイ", "멀티플레이", "多人对战", "NHIỀU NGƯỜI CHƠI",
};

// The brand name stays in Latin capitals in each language, including those with another script.
// Only the words around it are translated, and their order changes: it comes first in Japanese and
// Korean, last in French and Spanish.
constinit const LangText AllLanguages::topLoginFacebook{
    "FACEBOOK LOG IN",
    "ВОЙТИ ЧЕРЕЗ FACEBOOK",
    "CONNEXION FACEBOOK",
    "MIT FACEBOOK ANMELDEN",
    "INICIAR SESIÓN CON FACEBOOK",
    "ENTRAR COM FACEBOOK",
    "تسجيل الدخول عبر FACEBOOK",
    "FACEBOOKでログイン",
    "FACEBOOK 로그인",
    "FACEBOOK 登录",
    "ĐĂNG NHẬP FACEBOOK",
};

// The page joins these two around the login gift: start + " 10000 " + end.
constinit const LangText AllLanguages::topNoteGetStart{
    "GET", "ПОЛУЧИ", "OBTIENS", "SOFORT", "CONSIGUE", "GANHE", "احصل على", "すぐに", "즉시", "立即获得", "NHẬN NGAY",
};

// Languages split the sentence differently, so the two halves must be edited as a pair. English
// gives "GET 10000 COINS IMMEDIATELY", with "immediately" in this half. German gives "SOFORT 10000
// MÜNZEN ERHALTEN", with "immediately" in the first half and the verb here. The spaces around the
// number come from the join, so neither half has one at its edge.
constinit const LangText AllLanguages::topNoteGetEnd{
    "COINS IMMEDIATELY",
    "МОНЕТ СРАЗУ",
    "PIÈCES TOUT DE SUITE",
    "MÜNZEN ERHALTEN",
    "MONEDAS AL INSTANTE",
    "MOEDAS NA HORA",
    "عملة فورًا",
    "コインをゲット",
    "코인 획득",
    "金币",
    "XU",
};

// This announces a record that has just been set; playHighScore is the plain label for the best
// score. Spanish, Japanese, Korean and Chinese carry the exclamation mark in the text, the others
// have none, so a mark added by the caller would be doubled in those four.
constinit const LangText AllLanguages::otherNewHighScore{
    "NEW HIGH SCORE",
    "НОВЫЙ РЕКОРД",
    "NOUVEAU RECORD",
    "NEUER HIGHSCORE",
    "¡NUEVO RÉCORD!",
    "NOVO RECORDE",
    "نتيجة قياسية جديدة",
    "ハイスコア更新！",
    "최고 기록 경신!",
    "新纪录！",
    "KỶ LỤC MỚI",
};

// French, Russian and Spanish speak to the player familiarly here (Touche, Nappuie-style commands
// aside, Нажми and Toca), and otherTapOpen uses the same verbs.
constinit const LangText AllLanguages::otherTapContinue{
    "Tap to continue",
    "Нажми, чтобы продолжить",
    "Touche pour continuer",
    "Tippen zum Fortfahren",
    "Toca para continuar",
    "Toque para continuar",
    "انقر للمتابعة",
    "タップして続ける",
    "터치하여 계속",
    "点击继续",
    "Chạm để tiếp tục",
};

// Each entry already ends in its own exclamation mark, full-width in Japanese and Chinese and
// paired with ¡ in Spanish, so nothing needs to be appended.
constinit const LangText AllLanguages::otherTapOpen{
    "Tap to open!",
    "Нажми, чтобы открыть!",
    "Touche pour ouvrir !",
    "Zum Öffnen tippen!",
    "¡Toca para abrir!",
    "Toque para abrir!",
    "انقر للفتح!",
    "タップして開けよう！",
    "터치하여 열기!",
    "点击打开！",
    "Chạm để mở!",
};

// Prize names follow the drawn amount: "500 COIN PACKAGE", "2x HOVERBOARD". The board, head start
// and score booster keep their shop names.
#define PLIMBURY_ITEM_NAME(english, vietnamese) \
  LangText { english, english, english, english, english, english, english, english, english, english, vietnamese }

// The index is the kind of prize: 0 coins, 1 keys, 2 hoverboard, 3 head start, 4 score booster.
// otherInfoItemBonus uses the same order, so a prize that is moved or added must change in both
// arrays. The element type is spelled out because std::array wraps an inner array, and bare inner
// braces would be taken for that one. With the amount in front, index 0 reads "500 COIN PACKAGE".
constinit const std::array<LangText, 5> AllLanguages::otherNameItemBonus{
    LangText{"COIN PACKAGE", "НАБОР МОНЕТ", "LOT DE PIÈCES", "MÜNZPAKET", "PAQUETE DE MONEDAS",
             "PACOTE DE MOEDAS", "حزمة عملات", "コインパック", "코인 패키지", "金币礼包", "GÓI XU"},
    LangText{"KEY PACKAGE", "НАБОР КЛЮЧЕЙ", "LOT DE CLÉS", "SCHLÜSSELPAKET", "PAQUETE DE LLAVES",
             "PACOTE DE CHAVES", "حزمة مفاتيح", "カギパック", "열쇠 패키지", "钥匙礼包", "GÓI CHÌA KHÓA"},
    PLIMBURY_ITEM_NAME("HOVERBOARD", "VÁN BAY"),
    PLIMBURY_ITEM_NAME("HEADSTART", "KHỞI ĐẦU NHANH"),
    PLIMBURY_ITEM_NAME("SCOREBOOSTER", "TĂNG ĐIỂM"),
};

#undef PLIMBURY_ITEM_NAME

// Entry i explains the prize named by entry i of otherNameItemBonus; index 1, for example, pairs
// KEY PACKAGE with the text about reviving. Nothing checks the pairing, so swapping two entries
// here would still compile and describe the wrong prize. The size 5 is part of the type: a sixth
// entry is a compile error until the declaration changes as well. The head start text repeats
// shopDetailHeadstart word for word, so reword both together.
constinit const std::array<LangText, 5> AllLanguages::otherInfoItemBonus{
    LangText{
        "You can use it to shop for items and upgrades.",
        "Трать их на предметы и улучшения в магазине.",
        "Utilise-les pour acheter des objets et des améliorations.",
        "Damit kannst du Items und Upgrades kaufen.",
        "Úsalas para comprar objetos y mejoras.",
        "Use-as para comprar itens e melhorias.",
        "استخدمها لشراء العناصر والترقيات.",
        "アイテムやアップグレードの購入に使えます。",
        "아이템과 업그레이드를 구매할 때 쓸 수 있어요.",
        "可用于购买道具和升级。",
        "Dùng để mua vật phẩm và nâng cấp.",
    },
    LangText{
        "Helps you revive when you crash.",
        "Помогает продолжить забег после столкновения.",
        "Permet de repartir après un crash.",
        "Hilft dir, nach einem Crash weiterzulaufen.",
        "Te ayuda a revivir cuando te chocas.",
        "Ajuda você a reviver quando bater.",
        "تساعدك على العودة إلى اللعب عند الاصطدام.",
        "クラッシュしたときに復活できます。",
        "충돌했을 때 부활할 수 있게 해 줘요.",
        "撞车时可以帮你复活。",
        "Giúp bạn hồi sinh khi va chạm.",
    },
    LangText{
        "Double-click to use when you are running.",
        "Дважды нажми во время бега, чтобы использовать.",
        "Touche deux fois pendant la course pour l'utiliser.",
        "Tippe beim Laufen doppelt, um es zu nutzen.",
        "Toca dos veces mientras corres para usarlo.",
        "Toque duas vezes enquanto corre para usar.",
        "انقر مرتين أثناء الجري لاستخدامه.",
        "走っている間にダブルタップで使えます。",
        "달리는 중에 두 번 탭하면 사용할 수 있어요.",
        "奔跑时双击即可使用。",
        "Chạm hai lần khi đang chạy để sử dụng.",
    },
    LangText{
        "Lets you use HOVERBIKE at any time.",
        "Позволяет в любой момент сесть на HOVERBIKE.",
        "Permet d'utiliser le HOVERBIKE à tout moment.",
        "Damit kannst du jederzeit das HOVERBIKE nutzen.",
        "Te permite usar la HOVERBIKE en cualquier momento.",
        "Permite usar a HOVERBIKE a qualquer momento.",
        "يتيح لك استخدام HOVERBIKE في أي وقت.",
        "いつでもHOVERBIKEを使えます。",
        "언제든지 HOVERBIKE를 사용할 수 있어요.",
        "随时都能使用HOVERBIKE。",
        "Cho phép dùng XE BAY bất cứ lúc nào.",
    },
    LangText{
        "Boost your score on the go.",
        "Увеличивает очки прямо на бегу.",
        "Booste ton score en pleine course.",
        "Pusht deine Punkte unterwegs.",
        "Aumenta tu puntuación sobre la marcha.",
        "Turbine sua pontuação na hora.",
        "عزّز نتيجتك وأنت تجري.",
        "走りながらスコアをアップ！",
        "달리면서 점수를 올려 줘요.",
        "边跑边提升得分。",
        "Tăng điểm số ngay khi đang chạy.",
    },
};

}  // namespace game
