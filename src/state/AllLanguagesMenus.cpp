// Texts of the main page, the boxes and the settings.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include <string_view>

#include "state/AllLanguages.h"

namespace game {

// The game's title as a literal, so the rows built from it stay constants.
#define PLIMBURY_GAME_NAME "Plimbury"
// Defines the text rows for the main page, its boxes, the settings, the shared score post, the
// friend invitation and the notification, all as constants that need no code at start-up. Captions
// and notes are written out per language, while texts that stay the same are repeated through
// short-lived macros. Rows that contain the game's title paste it in as a literal, which a
// variable would not allow. This check compares that literal with AllLanguages::gameName by
// content, so changing one without the other stops the build.
static_assert(std::string_view(AllLanguages::gameName) == PLIMBURY_GAME_NAME);

// Written with three separate dots in all eleven texts. menuPleaseWait is a different, firmer text
// and not a copy of this one.
constinit const LangText AllLanguages::menuWaitMoment{
    "Wait a moment...",
    "Подождите немного...",
    "Un instant...",
    "Einen Moment...",
    "Un momento...",
    "Só um momento...",
    "انتظر لحظة...",
    "少々お待ちください...",
    "잠시만 기다려 주세요...",
    "请稍候...",
    "Chờ một chút...",
};

// The wording speaks of touching the screen in several languages, such as "Touche" and "Toca", so
// it suits touch input more than a mouse or a pad.
constinit const LangText AllLanguages::menuTapToPlay{
    "Tap to play",
    "Нажми, чтобы играть",
    "Touche pour jouer",
    "Tippen zum Spielen",
    "Toca para jugar",
    "Toque para jogar",
    "انقر للعب",
    "タップしてプレイ",
    "터치하여 플레이",
    "点击开始游戏",
    "Chạm để chơi",
};

// Promises both keys and a hoverboard. If one of the two is no longer given away, the text has to
// change in every language.
constinit const LangText AllLanguages::menuGetFree{
    "Get free Keys, Hoverboard",
    "Бесплатные ключи и ховерборд",
    "Clés et hoverboard gratuits",
    "Gratis Schlüssel und Hoverboard",
    "Llaves y hoverboard gratis",
    "Chaves e hoverboard grátis",
    "مفاتيح ولوح طائر مجانًا",
    "カギとホバーボードを無料でゲット",
    "무료 열쇠, 호버보드 받기",
    "免费领取钥匙和悬浮滑板",
    "Nhận Chìa khóa, Ván bay miễn phí",
};

// Describes a setting's state in the European languages, with short forms such as "Вкл" and "An".
// Its counterpart is menuOff, and the two should keep the same style.
constinit const LangText AllLanguages::menuOn{
    "On", "Вкл", "Activé", "An", "Activado", "Ligado", "تشغيل", "オン", "켜기", "开", "Bật",
};

constinit const LangText AllLanguages::menuOff{
    "Off", "Выкл", "Désactivé", "Aus", "Desactivado", "Desligado", "إيقاف", "オフ", "끄기", "关", "Tắt",
};

// The Russian, Spanish and Portuguese forms are masculine and agree with the word for "level" in
// menuLevelEffect. Japanese and Chinese share one character here, as they do for medium and high.
constinit const LangText AllLanguages::menuLow{
    "Low", "Низкий", "Faible", "Niedrig", "Bajo", "Baixo", "منخفض", "低", "낮음", "低", "Thấp",
};

constinit const LangText AllLanguages::menuMedium{
    "Medium", "Средний", "Moyen", "Mittel", "Medio", "Médio", "متوسط", "中", "보통", "中", "Vừa",
};

// Completes the scale of menuLow and menuMedium. A change of gender or style in one of the three
// has to be made in the others too.
constinit const LangText AllLanguages::menuHigh{
    "High", "Высокий", "Élevé", "Hoch", "Alto", "Alto", "مرتفع", "高", "높음", "高", "Cao",
};

// English has the singular, but the Russian, French, German, Spanish, Portuguese and Arabic texts
// are plural, so the caption means the group of friends and not one person.
constinit const LangText AllLanguages::menuFriend{
    "Friend", "Друзья", "Amis", "Freunde", "Amigos", "Amigos", "الأصدقاء", "フレンド", "친구", "好友", "Bạn bè",
};

constinit const LangText AllLanguages::menuCountry{
    "Country", "Страна", "Pays", "Land", "País", "País", "الدولة", "国", "국가", "国家", "Quốc gia",
};

// The goal boxes tell their two buttons apart by caption: no Apply may read like any Cancel.
constinit const LangText AllLanguages::menuApply{
    "Apply", "Принять", "Accepter", "Annehmen", "Aceptar", "Aceitar", "قبول", "受ける", "수락", "接受", "Nhận",
};

// Because buttons are told apart by caption, check a new text here against all the texts of
// menuApply and not just the one in its own language. Spanish and Portuguese may share "Cancelar",
// since both mean the same button.
constinit const LangText AllLanguages::menuCancel{
    "Cancel", "Отмена", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル", "취소", "取消",
    "Hủy",
};

// The caption speaks of sharing the video, not merely of uploading it, in all languages.
constinit const LangText AllLanguages::menuUpVideo{
    "SHARE VIDEO",
    "ПОДЕЛИТЬСЯ ВИДЕО",
    "PARTAGER LA VIDÉO",
    "VIDEO TEILEN",
    "COMPARTIR VÍDEO",
    "COMPARTILHAR VÍDEO",
    "مشاركة الفيديو",
    "動画をシェア",
    "영상 공유",
    "分享视频",
    "CHIA SẺ VIDEO",
};

constinit const LangText AllLanguages::menuMissions{
    "MISSIONS", "ЗАДАНИЯ", "MISSIONS", "MISSIONEN", "MISIONES", "MISSÕES", "المهام", "ミッション", "미션",
    "任务", "NHIỆM VỤ",
};

// German needs 15 letters for this word where English needs 9, so check the German text when the
// space for it shrinks.
constinit const LangText AllLanguages::menuChallenge{
    "CHALLENGE", "ИСПЫТАНИЕ", "DÉFI", "HERAUSFORDERUNG", "DESAFÍO", "DESAFIO", "التحدي", "チャレンジ",
    "챌린지", "挑战", "THỬ THÁCH",
};

// Addresses the player directly and informally, as in "Sammle" and "Recoge". menuTitleChallenge is
// built the same way and differs in its object.
constinit const LangText AllLanguages::menuTitleMissions{
    "Collect items",
    "Собери предметы",
    "Récupère les objets",
    "Sammle Gegenstände",
    "Recoge objetos",
    "Colete itens",
    "اجمع العناصر",
    "アイテムを集めよう",
    "아이템 모으기",
    "收集道具",
    "Thu thập vật phẩm",
};

constinit const LangText AllLanguages::menuTitleChallenge{
    "Collect letters",
    "Собери буквы",
    "Récupère les lettres",
    "Sammle Buchstaben",
    "Recoge letras",
    "Colete letras",
    "اجمع الحروف",
    "文字を集めよう",
    "글자 모으기",
    "收集字母",
    "Thu thập chữ cái",
};

// Stands for an empty list, so it states a fact and does not ask the player to do anything.
constinit const LangText AllLanguages::menuNoMissions{
    "No missions",
    "Нет заданий",
    "Aucune mission",
    "Keine Missionen",
    "No hay misiones",
    "Sem missões",
    "لا توجد مهام",
    "ミッションなし",
    "미션 없음",
    "暂无任务",
    "Không có nhiệm vụ",
};

// Russian, Spanish and Portuguese use the plural, "no challenges", where English has the singular.
constinit const LangText AllLanguages::menuNoChallenge{
    "No challenge",
    "Нет испытаний",
    "Aucun défi",
    "Keine Herausforderung",
    "No hay desafíos",
    "Sem desafios",
    "لا يوجد تحدٍ",
    "チャレンジなし",
    "챌린지 없음",
    "暂无挑战",
    "Không có thử thách",
};

// Long sentences are split into adjacent literals that the compiler joins; the comma, not the line
// end, closes a language. A piece that breaks between words carries the space at its end, as "to
// the " would, and without it two words would run together. The text gives no number and no gift
// name but points to what is shown above, so it only makes sense beneath the picture of the
// reward.
constinit const LangText AllLanguages::menuNoteMissions{
    "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
    "number, you will be rewarded with the gift as shown above.",
    "Во время бега тебе будут попадаться разные предметы. Собирай их: набери нужное количество и получи "
    "подарок, показанный выше.",
    "Pendant ta course, tu croiseras différents objets. Ramasse-les : si tu en récupères assez, tu gagneras "
    "le cadeau affiché ci-dessus.",
    "Beim Laufen begegnen dir verschiedene Gegenstände. Sammle sie ein: Hast du genug beisammen, bekommst du "
    "das oben gezeigte Geschenk.",
    "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes la cantidad necesaria, "
    "recibirás el regalo que se muestra arriba.",
    "Enquanto corre, você verá vários itens pelo caminho. Pegue-os: se juntar a quantidade necessária, "
    "ganhará o presente mostrado acima.",
    "أثناء الجري سترى عناصر مختلفة في طريقك. اجمعها، وإذا جمعت العدد المطلوب ستحصل على الهدية المعروضة في "
    "الأعلى.",
    "走っていると、道中にいろいろなアイテムが現れます。拾い集めて必要な数がそろえば、上に表示されたプレゼントがもらえます！",
    "달리는 동안 길 위에서 다양한 아이템을 만나게 됩니다. 아이템을 주워 필요한 개수를 모으면 위에 보이는 선물을 받을 수 "
    "있어요.",
    "奔跑时，你会在路上看到各种道具。把它们捡起来，集齐所需数量，就能获得上方显示的礼物。",
    "Khi chạy, bạn sẽ thấy nhiều vật phẩm khác nhau trên đường. Hãy nhặt chúng, nếu thu thập đủ số lượng "
    "cần thiết, bạn sẽ nhận được phần quà như hình trên.",
};

// Differs from menuNoteMissions in two promises: all letters of the word above are needed, and the
// gift is random instead of the one on display. The word has to be visible above this note. The
// same joining of literals applies, so keep the space at the end of a split piece.
constinit const LangText AllLanguages::menuNoteChallenge{
    "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
    "letters in the word above, you will be rewarded with a random gift.",
    "Во время бега на дороге будут появляться буквы. Собирай их: собери все буквы слова выше и получи "
    "случайный подарок.",
    "Pendant ta course, des lettres apparaîtront sur la route. Ramasse-les : si tu complètes le mot "
    "ci-dessus, tu gagneras un cadeau surprise.",
    "Beim Laufen tauchen Buchstaben auf der Strecke auf. Sammle sie ein: Hast du alle Buchstaben des Wortes "
    "oben, bekommst du ein zufälliges Geschenk.",
    "Mientras corres, verás letras en el camino. Recógelas: si completas todas las letras de la palabra de "
    "arriba, recibirás un regalo sorpresa.",
    "Enquanto corre, você verá letras na pista. Pegue-as: se completar todas as letras da palavra acima, "
    "ganhará um presente surpresa.",
    "أثناء الجري ستظهر لك حروف على الطريق. اجمعها، وإذا أكملت كل حروف الكلمة في الأعلى ستحصل على هدية "
    "عشوائية.",
    "走っていると、道に文字が現れます。拾い集めて上の単語の文字をすべてそろえると、ランダムなプレゼントがもらえます！",
    "달리는 동안 길 위에 알파벳이 나타납니다. 글자를 주워 위 단어의 모든 글자를 모으면 랜덤 선물을 받을 수 있어요.",
    "奔跑时，路上会出现字母。把它们捡起来，集齐上方单词的所有字母，就能获得一份随机礼物。",
    "Khi chạy, bạn sẽ thấy các chữ cái xuất hiện trên đường. Hãy nhặt chúng, nếu thu thập đủ các chữ cái "
    "của từ bên trên, bạn sẽ nhận được một phần quà ngẫu nhiên.",
};

// The translations speak of records, best results or a ranking and not of a run, so the caption
// stands for a list of scores.
constinit const LangText AllLanguages::menuTopRun{
    "TOP RUN", "РЕКОРДЫ", "RECORDS", "BESTENLISTE", "RÉCORDS", "RECORDES", "أفضل النتائج", "ランキング", "랭킹",
    "排行榜", "BẢNG XẾP HẠNG",
};

// The same name in all eleven places. The ™ sign is a character outside ASCII, so a font used for
// any of the languages must contain it.
constinit const LangText AllLanguages::menuHero{
    "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™", "Tolvy™",
};

// German uses the English word, so two equal texts in this row are intended.
constinit const LangText AllLanguages::menuShop{
    "SHOP", "МАГАЗИН", "BOUTIQUE", "SHOP", "TIENDA", "LOJA", "المتجر", "ショップ", "상점", "商店", "CỬA HÀNG",
};

// Chinese says "online match", which is narrower than the plain "online" of the other languages
// and would not fit a mere connection status.
constinit const LangText AllLanguages::menuOnline{
    "ONLINE", "ОНЛАЙН", "EN LIGNE", "ONLINE", "EN LÍNEA", "ONLINE", "أونلاين", "オンライン", "온라인", "在线对战",
    "TRỰC TUYẾN",
};

// The controls page has the same words in controlsPlay, in mixed case, so keep the two rows in
// step.
constinit const LangText AllLanguages::menuPlay{
    "PLAY", "ИГРАТЬ", "JOUER", "SPIELEN", "JUGAR", "JOGAR", "العب", "プレイ", "플레이", "开始", "CHƠI",
};

// HOVERBOARD stays in Latin capitals in ten languages and becomes VÁN BAY in Vietnamese, matching
// heroHoverboard and menuNoteHoverboard.
constinit const LangText AllLanguages::menuGetHoverboard{
    "GET HOVERBOARD",
    "ПОЛУЧИТЬ HOVERBOARD",
    "OBTENIR UN HOVERBOARD",
    "HOVERBOARD HOLEN",
    "CONSEGUIR HOVERBOARD",
    "GANHAR HOVERBOARD",
    "احصل على HOVERBOARD",
    "HOVERBOARDをゲット",
    "HOVERBOARD 받기",
    "领取 HOVERBOARD",
    "NHẬN VÁN BAY",
};

// Means the keys a player collects, so the translations use КЛЮЧИ, CLÉS or LLAVES and not the
// words for keyboard keys in controlsKeys. menuNoteKeys uses the same nouns, which ties the
// heading to its note.
constinit const LangText AllLanguages::menuGetKeys{
    "GET KEYS",
    "ПОЛУЧИТЬ КЛЮЧИ",
    "OBTENIR DES CLÉS",
    "SCHLÜSSEL HOLEN",
    "CONSEGUIR LLAVES",
    "GANHAR CHAVES",
    "احصل على مفاتيح",
    "カギをゲット",
    "열쇠 받기",
    "领取钥匙",
    "NHẬN CHÌA KHÓA",
};

// The short verb alone; menuButtonShare adds "now" to the same verb.
constinit const LangText AllLanguages::menuShare{
    "SHARE", "ПОДЕЛИТЬСЯ", "PARTAGER", "TEILEN", "COMPARTIR", "COMPARTILHAR", "مشاركة", "シェア", "공유", "分享",
    "CHIA SẺ",
};

constinit const LangText AllLanguages::menuButtonShare{
    "SHARE NOW",
    "ПОДЕЛИТЬСЯ СЕЙЧАС",
    "PARTAGER MAINTENANT",
    "JETZT TEILEN",
    "COMPARTIR YA",
    "COMPARTILHAR AGORA",
    "شارك الآن",
    "今すぐシェア",
    "지금 공유",
    "立即分享",
    "CHIA SẺ NGAY",
};

// The name Stela and the colour tags are the same in each language, so a different reward means
// eleven edits. Where a sentence is split, the break falls outside the tag pair, which keeps the
// markup readable in one piece. The text also names Facebook, so it holds for sharing there and
// nowhere else.
constinit const LangText AllLanguages::menuNoteShare{
    "Share this game with your friends on your Facebook page to unlock <color=green>Stela</color> for free.",
    "Поделись игрой с друзьями на своей странице Facebook и бесплатно открой <color=green>Stela</color>.",
    "Partage ce jeu avec tes amis sur ta page Facebook pour débloquer <color=green>Stela</color> "
    "gratuitement.",
    "Teile dieses Spiel mit deinen Freunden auf deiner Facebook-Seite und schalte <color=green>Stela</color> "
    "gratis frei.",
    "Comparte este juego con tus amigos en tu página de Facebook y desbloquea a <color=green>Stela</color> "
    "gratis.",
    "Compartilhe este jogo com seus amigos na sua página do Facebook para desbloquear "
    "<color=green>Stela</color> de graça.",
    "شارك هذه اللعبة مع أصدقائك على صفحتك في Facebook لتفتح <color=green>Stela</color> مجانًا.",
    "Facebookページで友だちにこのゲームをシェアして、<color=green>Stela</color>を無料でアンロックしよう！",
    "Facebook 페이지에서 친구들에게 이 게임을 공유하고 <color=green>Stela</color>를 무료로 잠금 해제하세요.",
    "在你的 Facebook 主页上与好友分享这款游戏，即可免费解锁<color=green>Stela</color>。",
    "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa <color=green>Stela</color> miễn "
    "phí.",
};

// Translated in each language, unlike menuTitleInvite and menuMessageInvite, which are English
// throughout.
constinit const LangText AllLanguages::menuInvite{
    "INVITE", "ПРИГЛАСИТЬ", "INVITER", "EINLADEN", "INVITAR", "CONVIDAR", "دعوة", "招待", "초대", "邀请", "MỜI",
};

// Built like menuButtonShare, the verb plus "now", down to the short Spanish "YA", so both buttons
// read as a pair.
constinit const LangText AllLanguages::menuButtonInvite{
    "INVITE NOW",
    "ПРИГЛАСИТЬ СЕЙЧАС",
    "INVITER MAINTENANT",
    "JETZT EINLADEN",
    "INVITAR YA",
    "CONVIDAR AGORA",
    "ادعُ الآن",
    "今すぐ招待",
    "지금 초대",
    "立即邀请",
    "MỜI NGAY",
};

// Portuguese, Japanese and Korean use another word for opponents here than in menuCompititor, so
// replacing a term in one row does not cover the other.
constinit const LangText AllLanguages::menuFindOpponents{
    "FIND OPPONENTS",
    "НАЙТИ СОПЕРНИКОВ",
    "TROUVER DES ADVERSAIRES",
    "GEGNER FINDEN",
    "BUSCAR RIVALES",
    "ENCONTRAR OPONENTES",
    "ابحث عن منافسين",
    "対戦相手を探す",
    "상대 찾기",
    "寻找对手",
    "TÌM ĐỐI THỦ",
};

// A noun, "review", as a heading. The verb for pressing is in menuButtonRate.
constinit const LangText AllLanguages::menuRate{
    "REVIEW", "ОТЗЫВ", "AVIS", "BEWERTUNG", "RESEÑA", "AVALIAÇÃO", "تقييم", "レビュー", "리뷰", "评价", "ĐÁNH GIÁ",
};

// A verb that asks for a rating, so it fits a button and not a heading.
constinit const LangText AllLanguages::menuButtonRate{
    "RATE", "ОЦЕНИТЬ", "NOTER", "BEWERTEN", "VALORAR", "AVALIAR", "قيّم", "評価する", "평가하기", "去评分",
    "CHẤM ĐIỂM",
};

// The tag marks just the word for rating, whose place in the sentence changes: first in English,
// second in Vietnamese. Japanese and Korean continue directly after the closing tag, so no space
// belongs there.
constinit const LangText AllLanguages::menuNoteRate{
    "<color=green>Rate</color> and review.",
    "<color=green>Оцени</color> игру и оставь отзыв.",
    "<color=green>Note</color> le jeu et laisse un avis.",
    "<color=green>Bewerte</color> uns und schreib eine Rezension.",
    "<color=green>Valora</color> y deja tu reseña.",
    "<color=green>Avalie</color> e deixe seu comentário.",
    "<color=green>قيّم</color> اللعبة واكتب مراجعتك.",
    "<color=green>評価</color>とレビューをお願いします！",
    "<color=green>평점</color>과 리뷰를 남겨 주세요.",
    "<color=green>评分</color>并写下评价吧。",
    "Hãy <color=green>chấm điểm</color> và đánh giá.",
};

// Speaks of "the button below", so the note has to stand above its button. Green marks the reward,
// and Vietnamese replaces the Latin word with VÁN BAY as the heading menuGetHoverboard does.
constinit const LangText AllLanguages::menuNoteHoverboard{
    "Click the button below to get free <color=green>HOVERBOARD</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатный <color=green>HOVERBOARD</color>.",
    "Touche le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
    "Tippe auf den Knopf unten und hol dir ein kostenloses <color=green>HOVERBOARD</color>.",
    "Toca el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
    "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
    "اضغط على الزر أدناه لتحصل على <color=green>HOVERBOARD</color> مجانًا.",
    "下のボタンを押して、<color=green>HOVERBOARD</color>を無料でゲットしよう！",
    "아래 버튼을 눌러 <color=green>HOVERBOARD</color>를 무료로 받으세요.",
    "点击下方按钮，免费领取<color=green>HOVERBOARD</color>。",
    "Nhấn nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí.",
};

// Follows menuNoteHoverboard sentence by sentence, but the reward is orange and plural, which
// changes the word for "free" in Russian, French and German. Copying a sentence from one row to
// the other therefore takes more than swapping the noun.
constinit const LangText AllLanguages::menuNoteKeys{
    "Click the button below to get free <color=orange>KEYS</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
    "Touche le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
    "Tippe auf den Knopf unten und hol dir kostenlose <color=orange>SCHLÜSSEL</color>.",
    "Toca el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
    "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
    "اضغط على الزر أدناه لتحصل على <color=orange>مفاتيح</color> مجانًا.",
    "下のボタンを押して、<color=orange>カギ</color>を無料でゲットしよう！",
    "아래 버튼을 눌러 <color=orange>열쇠</color>를 무료로 받으세요.",
    "点击下方按钮，免费领取<color=orange>钥匙</color>。",
    "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",
};

// Punctuation follows each language: French has a space before the mark, Spanish opens with an
// inverted one, and Japanese and Chinese use the full-width form. Do not add or strip the mark in
// code.
constinit const LangText AllLanguages::menuPleaseWait{
    "Please wait!",
    "Подождите!",
    "Patiente un peu !",
    "Bitte warten!",
    "¡Espera, por favor!",
    "Aguarde!",
    "يرجى الانتظار!",
    "お待ちください！",
    "잠시만 기다려 주세요!",
    "请稍候！",
    "Vui lòng chờ!",
};

// Spanish, Japanese and Korean say outright that a video is watched, so the caption cannot serve
// for viewing something else.
constinit const LangText AllLanguages::menuClickView{
    "Click view", "Смотреть", "Regarder", "Ansehen", "Ver vídeo", "Assistir", "شاهد", "動画を見る", "영상 보기",
    "点击观看", "Nhấn để xem",
};

constinit const LangText AllLanguages::menuSetting{
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定", "설정",
    "设置", "CÀI ĐẶT",
};

// The caption is translated too, so a player in a wrong language sees it in that language and not
// in English.
constinit const LangText AllLanguages::menuLanguage{
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어", "语言", "NGÔN NGỮ",
};

// Japanese uses the common abbreviation BGM; the Latin letters are intended there.
constinit const LangText AllLanguages::menuBGMusic{
    "BACKGROUND MUSIC",
    "ФОНОВАЯ МУЗЫКА",
    "MUSIQUE DE FOND",
    "HINTERGRUNDMUSIK",
    "MÚSICA DE FONDO",
    "MÚSICA DE FUNDO",
    "الموسيقى الخلفية",
    "BGM",
    "배경 음악",
    "背景音乐",
    "NHẠC NỀN",
};

// French, German, Japanese and Korean speak of sound effects, which keeps this setting apart from
// the music of menuBGMusic.
constinit const LangText AllLanguages::menuActionSound{
    "GAME SOUNDS",
    "ЗВУКИ ИГРЫ",
    "EFFETS SONORES",
    "SOUNDEFFEKTE",
    "SONIDOS DEL JUEGO",
    "SONS DO JOGO",
    "أصوات اللعبة",
    "効果音",
    "게임 효과음",
    "游戏音效",
    "ÂM THANH TRÒ CHƠI",
};

// Japanese speaks of the effects' quality instead of their level; the scale words low, medium and
// high fit both.
constinit const LangText AllLanguages::menuLevelEffect{
    "LEVEL OF EFFECTS",
    "УРОВЕНЬ ЭФФЕКТОВ",
    "NIVEAU DES EFFETS",
    "EFFEKTSTUFE",
    "NIVEL DE EFECTOS",
    "NÍVEL DE EFEITOS",
    "مستوى المؤثرات",
    "エフェクト品質",
    "효과 수준",
    "特效等级",
    "MỨC HIỆU ỨNG",
};

// Uses the same word for effects as menuLevelEffect in each language, so the two settings read as
// related.
constinit const LangText AllLanguages::menuSkyEffect{
    "SKY EFFECTS",
    "ЭФФЕКТЫ НЕБА",
    "EFFETS DU CIEL",
    "HIMMELSEFFEKTE",
    "EFECTOS DEL CIELO",
    "EFEITOS DO CÉU",
    "مؤثرات السماء",
    "空のエフェクト",
    "하늘 효과",
    "天空特效",
    "HIỆU ỨNG BẦU TRỜI",
};

// The Spanish and Portuguese texts differ by a final E, so they are easily taken for duplicates.
constinit const LangText AllLanguages::menuSensitivity{
    "SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT", "SENSIBILIDAD", "SENSIBILIDADE",
    "الحساسية", "感度", "감도", "灵敏度", "ĐỘ NHẠY",
};

// The second line tells the player that a change takes effect after a restart. If the setting ever
// applies at once, that line has to go in all languages. Chinese uses full-width brackets, and the
// caption needs room for two lines.
constinit const LangText AllLanguages::menuCompititor{
    "COMPETITOR\n(Need to reset)",
    "СОПЕРНИКИ\n(нужен перезапуск)",
    "ADVERSAIRES\n(redémarrage requis)",
    "GEGNER\n(Neustart nötig)",
    "RIVALES\n(requiere reiniciar)",
    "ADVERSÁRIOS\n(requer reinício)",
    "المنافسون\n(يتطلب إعادة التشغيل)",
    "ライバル\n(再起動が必要)",
    "경쟁 상대\n(재시작 필요)",
    "竞争对手\n（需要重启）",
    "ĐỐI THỦ\n(Cần khởi động lại)",
};

// English, Korean, Chinese and Vietnamese mention coming back to the game; the other languages
// simply say "reminders".
constinit const LangText AllLanguages::menuReminders{
    "COME-BACK REMINDERS",
    "НАПОМИНАНИЯ",
    "RAPPELS",
    "ERINNERUNGEN",
    "RECORDATORIOS",
    "LEMBRETES",
    "التذكيرات",
    "リマインダー",
    "복귀 알림",
    "回归提醒",
    "LỜI NHẮC QUAY LẠI",
};

// Names the video as the player's own and says nothing about whether it was saved, so the text
// alone does not confirm success.
constinit const LangText AllLanguages::menuVideoSaved{
    "YOUR VIDEO",
    "ВАШЕ ВИДЕО",
    "VOTRE VIDÉO",
    "DEIN VIDEO",
    "TU VÍDEO",
    "SEU VÍDEO",
    "الفيديو الخاص بك",
    "あなたの動画",
    "내 동영상",
    "你的视频",
    "VIDEO CỦA BẠN",
};

constinit const LangText AllLanguages::menuOpenFolder{
    "OPEN FOLDER",
    "ОТКРЫТЬ ПАПКУ",
    "OUVRIR LE DOSSIER",
    "ORDNER ÖFFNEN",
    "ABRIR CARPETA",
    "ABRIR PASTA",
    "فتح المجلد",
    "フォルダーを開く",
    "폴더 열기",
    "打开文件夹",
    "MỞ THƯ MỤC",
};

// Reports two things at once, the end of the recording and the failure to save it, so it must not
// be used for a recording that ended normally. The first line closes with a colon because the
// second gives the bad news.
constinit const LangText AllLanguages::menuRecordingStopped{
    "RECORDING STOPPED:\nIT COULD NOT BE SAVED",
    "ЗАПИСЬ ОСТАНОВЛЕНА:\nЕЁ НЕ УДАЛОСЬ СОХРАНИТЬ",
    "ENREGISTREMENT ARRÊTÉ :\nIMPOSSIBLE DE LE SAUVEGARDER",
    "AUFNAHME BEENDET:\nSIE KONNTE NICHT GESPEICHERT WERDEN",
    "GRABACIÓN DETENIDA:\nNO SE PUDO GUARDAR",
    "GRAVAÇÃO PARADA:\nNÃO FOI POSSÍVEL SALVAR",
    "توقف التسجيل:\nتعذر حفظه",
    "録画を停止しました:\n保存できませんでした",
    "녹화 중지:\n저장할 수 없습니다",
    "录制已停止：\n无法保存",
    "ĐÃ DỪNG GHI:\nKHÔNG THỂ LƯU",
};

// Repeats the noun of menuCountry in each language and adds that the position decides it, so the
// two captions should change together.
constinit const LangText AllLanguages::menuLocation{
    "COUNTRY FROM LOCATION",
    "СТРАНА ПО МЕСТОПОЛОЖЕНИЮ",
    "PAYS SELON LA POSITION",
    "LAND NACH STANDORT",
    "PAÍS POR UBICACIÓN",
    "PAÍS PELA LOCALIZAÇÃO",
    "الدولة حسب الموقع",
    "位置情報で国を設定",
    "위치로 국가 설정",
    "按位置确定国家",
    "QUỐC GIA THEO VỊ TRÍ",
};

// Spanish and Portuguese share one text; Japanese transcribes the first word instead of
// translating it.
constinit const LangText AllLanguages::menuCurvedWorld{
    "CURVED WORLD",
    "ИЗОГНУТЫЙ МИР",
    "MONDE COURBÉ",
    "GEKRÜMMTE WELT",
    "MUNDO CURVO",
    "MUNDO CURVO",
    "العالم المنحني",
    "カーブワールド",
    "곡면 월드",
    "弯曲世界",
    "THẾ GIỚI CONG",
};

// The French text has 28 characters, twice the 14 of the English one, so a layout fitted to
// English is too narrow for it.
constinit const LangText AllLanguages::menuPrivacyPolicy{
    "PRIVACY POLICY",
    "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ",
    "POLITIQUE DE CONFIDENTIALITÉ",
    "DATENSCHUTZ",
    "POLÍTICA DE PRIVACIDAD",
    "POLÍTICA DE PRIVACIDADE",
    "سياسة الخصوصية",
    "プライバシーポリシー",
    "개인정보 처리방침",
    "隐私政策",
    "CHÍNH SÁCH BẢO MẬT",
};

// Speaks of leaving the whole game and not of ending a run, so it does not fit a button that
// returns to the menu.
constinit const LangText AllLanguages::menuQuitGame{
    "QUIT GAME",
    "ВЫЙТИ ИЗ ИГРЫ",
    "QUITTER LE JEU",
    "SPIEL BEENDEN",
    "SALIR DEL JUEGO",
    "SAIR DO JOGO",
    "الخروج من اللعبة",
    "ゲーム終了",
    "게임 종료",
    "退出游戏",
    "THOÁT TRÒ CHƠI",
};

// The score post's texts stay in English except in Vietnamese.
#define PLIMBURY_INFOR_DETAIL PLIMBURY_GAME_NAME " is a fun, addicting, endless running game."
// The macro pastes the title in front of " is a fun, ...", and the leading space of that piece
// keeps them apart, giving "Plimbury is a fun, addicting, endless running game." Ten copies cover
// English to Chinese. The Vietnamese text is written without accents, as in the other two parts of
// the score post.
constinit const LangText AllLanguages::menuInforDetail{
    PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL,
    PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL,
    PLIMBURY_INFOR_DETAIL, PLIMBURY_INFOR_DETAIL,
    PLIMBURY_GAME_NAME " rat vui. hap dan, mot the loai tro choi chay vo han.",
};
#undef PLIMBURY_INFOR_DETAIL

// The first part of a sentence whose number is missing; menuInforEnd holds the rest. There is no
// space at the end, so the code that inserts the score has to supply it.
constinit const LangText AllLanguages::menuInforStart{
    "I scored", "I scored", "I scored", "I scored", "I scored", "I scored", "I scored", "I scored", "I scored",
    "I scored", "Toi dat duoc",
};

#define PLIMBURY_INFOR_END "points, in " PLIMBURY_GAME_NAME ", what about you?"
// Has to be taken in the same language as menuInforStart, or an English opening would meet a
// Vietnamese ending.
constinit const LangText AllLanguages::menuInforEnd{
    PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END,
    PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END, PLIMBURY_INFOR_END,
    "diem, trong tro choi " PLIMBURY_GAME_NAME ", con ban thi sao?",
};
#undef PLIMBURY_INFOR_END

// The friend invitation request goes out in English whatever the sender's language.
#define PLIMBURY_MESSAGE_INVITE "Come play this great game!"
// Vietnamese gets the English text as well, unlike in the score post, so all eleven places hold
// the same macro.
constinit const LangText AllLanguages::menuMessageInvite{
    PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE,
    PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE,
    PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE, PLIMBURY_MESSAGE_INVITE,
};
#undef PLIMBURY_MESSAGE_INVITE

// Edit the title here once; the row below only repeats it.
#define PLIMBURY_TITLE_INVITE "INVITE FRIENDS"
// All eleven places are filled even though they are equal, so a lookup in any language finds the
// title.
constinit const LangText AllLanguages::menuTitleInvite{
    PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE,
    PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE,
    PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE, PLIMBURY_TITLE_INVITE,
};
#undef PLIMBURY_TITLE_INVITE

// The title is a name and is not translated. It comes from the checked literal, so it follows a
// change of the game's name.
constinit const LangText AllLanguages::notifiTitle{
    PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME,
    PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME,
    PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME, PLIMBURY_GAME_NAME,
};

// The text is complete in itself, with no tags, line breaks or places for a number. It speaks to
// the player informally in Russian, French, German and Spanish, in keeping with the game's other
// notes.
constinit const LangText AllLanguages::notifiContent{
    "You can be the best! Hurry back and put your skills at test!",
    "Ты можешь стать лучшим! Возвращайся скорее и испытай свои силы!",
    "Tu peux être le meilleur ! Reviens vite mettre tes talents à l'épreuve !",
    "Du kannst der Beste sein! Komm schnell zurück und zeig, was du drauf hast!",
    "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",
    "Você pode ser o melhor! Volte logo e coloque suas habilidades à prova!",
    "يمكنك أن تكون الأفضل! عد بسرعة واختبر مهاراتك!",
    "キミならトップになれる！早く戻ってウデ試ししよう！",
    "당신이 최고가 될 수 있어요! 어서 돌아와서 실력을 시험해 보세요!",
    "你可以成为最强的！快回来挑战你的实力吧！",
    "Bạn có thể là người giỏi nhất! Hãy quay lại ngay và thử thách kỹ năng của mình!",
};

#undef PLIMBURY_GAME_NAME

}  // namespace game
