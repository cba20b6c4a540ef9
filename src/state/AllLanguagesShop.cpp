// Texts of the shop.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// Spanish and Portuguese share COMPRAR, and both start shopBuyItem with the same verb, as the
// other European languages do with theirs. That keeps the button and the heading in step.
constinit const LangText AllLanguages::shopButtonBuy{
    "BUY", "КУПИТЬ", "ACHETER", "KAUFEN", "COMPRAR", "COMPRAR", "شراء", "購入", "구매", "购买", "MUA",
};

// German keeps the loanword ITEMS, and German texts elsewhere, such as the coin entry of
// otherInfoItemBonus, use it too. Another word here would give one thing two names.
constinit const LangText AllLanguages::shopBuyItem{
    "BUY ITEMS",
    "КУПИТЬ ПРЕДМЕТЫ",
    "ACHETER DES OBJETS",
    "ITEMS KAUFEN",
    "COMPRAR OBJETOS",
    "COMPRAR ITENS",
    "شراء العناصر",
    "アイテム購入",
    "아이템 구매",
    "购买道具",
    "MUA VẬT PHẨM",
};

// German uses the English word, so its entry equals the first one; it is a translation and not a
// gap left to fill.
constinit const LangText AllLanguages::shopUpgrades{
    "UPGRADES", "УЛУЧШЕНИЯ", "AMÉLIORATIONS", "UPGRADES", "MEJORAS", "MELHORIAS", "الترقيات", "アップグレード",
    "업그레이드", "升级", "NÂNG CẤP",
};

// Russian РАЗОВЫЕ is a plural adjective with its noun left out, agreeing with the ПРЕДМЕТЫ of
// shopBuyItem. It works as the heading of a group, not as a remark on a single item.
constinit const LangText AllLanguages::shopSingleUse{
    "SINGLE USE", "РАЗОВЫЕ", "USAGE UNIQUE", "EINMALIG", "UN SOLO USO", "USO ÚNICO", "استخدام لمرة واحدة",
    "使い切り", "일회용", "一次性道具", "DÙNG MỘT LẦN",
};

// Followed by a space and the count.
constinit const LangText AllLanguages::shopTotal{
    "Total:", "Всего:", "Total :", "Gesamt:", "Total:", "Total:", "المجموع:", "所持数：", "보유:", "拥有：", "Tổng:",
};

// Says when the item takes effect: at once on buying, so it is not kept for later. The contrast is
// with items that are counted by shopTotal.
constinit const LangText AllLanguages::shopUseRight{
    "Use right after purchase",
    "Используется сразу после покупки",
    "S'utilise dès l'achat",
    "Wird sofort nach dem Kauf genutzt",
    "Se usa justo al comprarlo",
    "Usado logo após a compra",
    "يُستخدم فور الشراء",
    "購入後すぐに使用",
    "구매 즉시 사용",
    "购买后立即使用",
    "Dùng ngay sau khi mua",
};

// A complete sentence or phrase in each language with no amount in it, so the missing number of
// coins can't be filled in here.
constinit const LangText AllLanguages::shopNotEnough{
    "Not enough coin",
    "Недостаточно монет",
    "Pas assez de pièces",
    "Nicht genug Münzen",
    "No tienes suficientes monedas",
    "Moedas insuficientes",
    "لا تملك عملات كافية",
    "コインが足りません",
    "코인이 부족합니다",
    "金币不足",
    "Không đủ xu",
};

// German and Chinese say that the top level "has been reached", not just "maximum level". The text
// works as a status, and putting a number after it would read wrongly in those two.
constinit const LangText AllLanguages::shopMaxLevel{
    "Maximum level",
    "Максимальный уровень",
    "Niveau maximum",
    "Höchststufe erreicht",
    "Nivel máximo",
    "Nível máximo",
    "أقصى مستوى",
    "最大レベル",
    "최대 레벨",
    "已达最高等级",
    "Cấp độ tối đa",
};

// The counterpart of shopMaxLevel for how many of an item are held, not how far it is upgraded.
// German and Chinese again say that the limit is reached, so keep the two rows worded alike.
constinit const LangText AllLanguages::shopMaxNumber{
    "Maximum number",
    "Максимальное количество",
    "Quantité maximum",
    "Höchstanzahl erreicht",
    "Cantidad máxima",
    "Quantidade máxima",
    "الحد الأقصى للعدد",
    "最大所持数",
    "최대 수량",
    "已达数量上限",
    "Số lượng tối đa",
};

// The item names are product names and stay in English, except in Vietnamese.
#define PLIMBURY_ITEM_NAME(english, vietnamese) \
  LangText { english, english, english, english, english, english, english, english, english, english, vietnamese }

// The macro writes its first argument ten times and the second once, in the last place: this row
// is ten times HOVERBOARD, then VÁN BAY. It relies on Vietnamese staying last; a language added
// after it would need a new macro. The prize list repeats this name, and playUseHoverboard has it
// inside its text.
constinit const LangText AllLanguages::shopHoverboard = PLIMBURY_ITEM_NAME("HOVERBOARD", "VÁN BAY");
// The long description in shopDetailChestbox calls this a mystery box or gift box in several
// languages, while the name itself stays fixed.
constinit const LangText AllLanguages::shopChestBox = PLIMBURY_ITEM_NAME("CHEST BOX", "RƯƠNG BÁU");
// The description in shopDetailHeadstart mentions the HOVERBIKE and not this name, so renaming the
// vehicle touches that text but renaming this item does not.
constinit const LangText AllLanguages::shopHeadStart = PLIMBURY_ITEM_NAME("HEADSTART", "KHỞI ĐẦU NHANH");
// Spelled as one word, exactly like the last entry of otherNameItemBonus, so that a prize carries
// the same name as in the shop.
constinit const LangText AllLanguages::shopScoreBooster = PLIMBURY_ITEM_NAME("SCOREBOOSTER", "TĂNG ĐIỂM");
// Used after shopDetailUpgrades this gives "Increase time to use JETPACK" in English and
// "Увеличивает время действия: JETPACK" in Russian. Russian, Japanese, Korean and Chinese put a
// colon before the name, which lets an English word follow without case endings or particles.
constinit const LangText AllLanguages::shopJetpack = PLIMBURY_ITEM_NAME("JETPACK", "BA LÔ PHẢN LỰC");
constinit const LangText AllLanguages::shopSneaker = PLIMBURY_ITEM_NAME("SUPER SNEAKER", "GIÀY SIÊU TỐC");
constinit const LangText AllLanguages::shopCoinMagnet = PLIMBURY_ITEM_NAME("COIN MAGNET", "NAM CHÂM HÚT XU");
// The factor is part of the name, in front in English (2X) and at the end in Vietnamese (X2). It
// is plain text, so it does not follow a change to the multiplier itself.
constinit const LangText AllLanguages::shop2xMultiplier = PLIMBURY_ITEM_NAME("2X MULTIPLIER", "NHÂN ĐIỂM X2");
// This name is also typed out inside playUseHoverbike, shopDetailHeadstart and the head start
// entry of otherInfoItemBonus, as HOVERBIKE or XE BAY. None of them reads this row, so a new name
// must be entered in each.
constinit const LangText AllLanguages::shopHoverbike = PLIMBURY_ITEM_NAME("HOVERBIKE", "XE BAY");

#undef PLIMBURY_ITEM_NAME

// Followed by a space and the item's name: "Increase time to use JETPACK".
constinit const LangText AllLanguages::shopDetailUpgrades{
    "Increase time to use",
    "Увеличивает время действия:",
    "Augmente la durée de",
    "Verlängert die Dauer von",
    "Aumenta la duración de",
    "Aumenta a duração de",
    "زيادة مدة استخدام",
    "効果時間アップ：",
    "사용 시간 증가:",
    "延长使用时间：",
    "Tăng thời gian sử dụng",
};

// In running text the board is an ordinary noun and is translated or transliterated (ховерборде,
// ホバーボード, 悬浮滑板), unlike the fixed capitals of shopHoverboard. shopDetailChestbox uses the same
// words, so keep the two in line.
constinit const LangText AllLanguages::shopDetailHoverboard{
    "If you hit an object while riding a hoverboard, your run won't end.",
    "Если врежешься во что-то на ховерборде, забег не закончится.",
    "Si tu percutes un obstacle en hoverboard, ta course continue.",
    "Wenn du auf dem Hoverboard gegen ein Hindernis knallst, ist dein Lauf nicht vorbei.",
    "Si chocas con algo mientras vas en hoverboard, tu carrera no terminará.",
    "Se você bater em algo enquanto anda de hoverboard, sua corrida não acaba.",
    "إذا اصطدمت بعائق وأنت على اللوح الطائر، فلن تنتهي جولتك.",
    "ホバーボードに乗っている間は、障害物にぶつかってもランが終わりません。",
    "호버보드를 타는 동안에는 장애물에 부딪혀도 달리기가 끝나지 않아요.",
    "乘着悬浮滑板时撞到障碍物，跑酷也不会结束。",
    "Nếu va phải chướng ngại vật khi đang cưỡi ván bay, lượt chạy của bạn sẽ không kết thúc.",
};

// The prizes listed here match the first three kinds in otherNameItemBonus: coins, keys and
// hoverboards. "And more" covers the remaining two, so a new kind of prize doesn't force a change,
// but dropping one of the named three does.
constinit const LangText AllLanguages::shopDetailChestbox{
    "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more.",
    "Это сундук-сюрприз со случайными призами: монетами, ключами, ховербордами и не только.",
    "Un coffre mystère rempli de prix au hasard : pièces, clés, hoverboards et plus encore.",
    "Eine geheimnisvolle Geschenkbox mit zufälligen Preisen wie Münzen, Schlüsseln, Hoverboards und mehr.",
    "Es una caja sorpresa con premios aleatorios dentro: monedas, llaves, hoverboards y mucho más.",
    "É uma caixa surpresa com prêmios aleatórios: moedas, chaves, hoverboards e muito mais.",
    "صندوق هدايا غامض يحتوي على جوائز عشوائية، مثل العملات والمفاتيح والألواح الطائرة والمزيد.",
    "ランダムな賞品が入ったミステリーボックス。コイン、カギ、ホバーボードなどが当たります！",
    "코인, 열쇠, 호버보드 등 랜덤 상품이 들어 있는 미스터리 선물 상자예요.",
    "神秘礼盒，内含随机奖励，如金币、钥匙、悬浮滑板等等。",
    "Đây là hộp quà bí ẩn chứa phần thưởng ngẫu nhiên như xu, chìa khóa, ván bay và nhiều thứ khác.",
};

// Tells what the item does by way of the vehicle, whose name is in capitals as in shopHoverbike.
// The prize text at index 3 of otherInfoItemBonus is identical in all eleven languages; edit both,
// or the shop and the mystery box will describe one item in two ways.
constinit const LangText AllLanguages::shopDetailHeadstart{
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
};

// Close to the last entry of otherInfoItemBonus but not the same: the English here says "while
// running", there "on the go". The two are worded separately, so neither can replace the other
// without changing what is shown.
constinit const LangText AllLanguages::shopDetailScoreBooster{
    "Boost your score while running.",
    "Увеличивает очки во время бега.",
    "Booste ton score pendant la course.",
    "Pusht deine Punkte beim Laufen.",
    "Aumenta tu puntuación mientras corres.",
    "Turbine sua pontuação enquanto corre.",
    "عزّز نتيجتك أثناء الجري.",
    "走っている間のスコアをアップ！",
    "달리는 동안 점수를 올려 줘요.",
    "奔跑时提升你的得分。",
    "Tăng điểm số khi đang chạy.",
};

}  // namespace game
