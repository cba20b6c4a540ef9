// Texts of the account box, the friends box and the invitation's picker.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// The constructor of LangText is constexpr and stores only pointers to literals, so constinit has
// the row filled in at compile time and code that runs before main can read it. Index 3 gives
// "KONTO"; an index of -1 or 11 gives "ACCOUNT". A comma lost between two literals joins them into
// one, which leaves ten arguments and stops the build.
constinit const LangText AllLanguages::socialTitle{
    "ACCOUNT", "АККАУНТ", "COMPTE", "KONTO", "CUENTA", "CONTA", "الحساب", "アカウント", "계정", "账户", "TÀI KHOẢN",
};
// English and German share a word here, yet both cells must be written: the constructor takes one
// argument per language and has no fallback for a blank one. Two swapped cells still compile, so
// check the order by eye.
constinit const LangText AllLanguages::socialName{
    "Name", "Имя", "Nom", "Name", "Nombre", "Nome", "الاسم", "名前", "이름", "名字", "Tên",
};
// Rows are wrapped by width alone. The line break before the Chinese text means nothing; only the
// commas separate languages.
constinit const LangText AllLanguages::socialPassword{
    "Password", "Пароль", "Mot de passe", "Passwort", "Contraseña", "Senha", "كلمة المرور", "パスワード", "비밀번호",
    "密码", "Mật khẩu",
};
constinit const LangText AllLanguages::socialLogIn{
    "LOG IN", "ВОЙТИ", "CONNEXION", "ANMELDEN", "ENTRAR", "ENTRAR", "دخول", "ログイン", "로그인", "登录", "ĐĂNG NHẬP",
};
// Lengths differ widely: French needs 14 characters and Japanese 4, so a widget that shows this
// row has to fit the longest.
constinit const LangText AllLanguages::socialCreate{
    "NEW ACCOUNT", "НОВЫЙ АККАУНТ", "NOUVEAU COMPTE", "NEUES KONTO", "CUENTA NUEVA", "NOVA CONTA", "حساب جديد",
    "新規作成", "새 계정", "新账户", "TÀI KHOẢN MỚI",
};
constinit const LangText AllLanguages::socialLogOut{
    "LOG OUT", "ВЫЙТИ", "DÉCONNEXION", "ABMELDEN", "SALIR", "SAIR", "خروج", "ログアウト", "로그아웃", "退出", "ĐĂNG XUẤT",
};
// The text has no placeholder, so the name must be shown after it. The last four languages end in
// a colon because their wording does not run on into a name as the other seven do.
constinit const LangText AllLanguages::socialLoggedInAs{
    "Logged in as", "Вы вошли как", "Connecté en tant que", "Angemeldet als", "Has entrado como", "Conectado como",
    "مسجل الدخول باسم", "ログイン中:", "로그인 계정:", "已登录:", "Đã đăng nhập:",
};
// Every translation leaves open which of the two was wrong; keep that when rewording one of them.
constinit const LangText AllLanguages::socialWrongLogin{
    "Wrong name or password.", "Неверное имя или пароль.", "Nom ou mot de passe incorrect.",
    "Name oder Passwort falsch.", "Nombre o contraseña incorrectos.", "Nome ou senha incorretos.",
    "الاسم أو كلمة المرور غير صحيحة.", "名前かパスワードが違います。", "이름 또는 비밀번호가 틀렸습니다.", "名字或密码错误。",
    "Sai tên hoặc mật khẩu.",
};
constinit const LangText AllLanguages::socialNameTaken{
    "That name is taken.", "Это имя уже занято.", "Ce nom est déjà pris.", "Der Name ist vergeben.",
    "Ese nombre ya existe.", "Esse nome já existe.", "هذا الاسم مستخدم.", "その名前は使われています。",
    "이미 있는 이름입니다.", "该名字已被使用。", "Tên này đã có người dùng.",
};
// The limits 1 and 24 are typed into each translation and come from no constant, so a new limit
// means editing all eleven. Searching for "1 to 24" finds only the English one: Japanese writes
// 1〜24 and Korean 1~24.
constinit const LangText AllLanguages::socialBadName{
    "A name has 1 to 24 letters or signs.", "В имени от 1 до 24 знаков.", "Un nom a de 1 à 24 caractères.",
    "Ein Name hat 1 bis 24 Zeichen.", "Un nombre tiene de 1 a 24 caracteres.", "Um nome tem de 1 a 24 caracteres.",
    "الاسم من 1 إلى 24 حرفًا.", "名前は1〜24文字です。", "이름은 1~24자입니다.", "名字为1到24个字符。",
    "Tên dài 1 đến 24 ký tự.",
};
// As with the name, the limits 8 and 128 are plain text here and must be changed by hand in every
// language together with the check they describe.
constinit const LangText AllLanguages::socialBadPassword{
    "A password has 8 to 128 characters.", "Пароль: от 8 до 128 символов.", "Un mot de passe a 8 à 128 caractères.",
    "Ein Passwort hat 8 bis 128 Zeichen.", "Una contraseña tiene de 8 a 128 caracteres.",
    "Uma senha tem de 8 a 128 caracteres.", "كلمة المرور من 8 إلى 128 حرفًا.", "パスワードは8〜128文字です。",
    "비밀번호는 8~128자입니다.", "密码为8到128个字符。", "Mật khẩu dài 8 đến 128 ký tự.",
};
// The comma inside the Chinese literal is part of the sentence and does not start a new cell.
constinit const LangText AllLanguages::socialNoConnection{
    "No connection to the server. Try again later.", "Нет связи с сервером. Попробуйте позже.",
    "Pas de connexion au serveur. Réessayez plus tard.", "Keine Verbindung zum Server. Versuche es später.",
    "Sin conexión con el servidor. Inténtalo más tarde.", "Sem conexão com o servidor. Tente mais tarde.",
    "لا يوجد اتصال بالخادم. حاول لاحقًا.", "サーバーに接続できません。後でもう一度。", "서버에 연결할 수 없습니다. 나중에 다시 시도하세요.",
    "无法连接服务器,请稍后再试。", "Không kết nối được máy chủ. Thử lại sau.",
};
// Nine languages promise a wait of one minute, while Japanese and Korean only say to wait a
// little. If the waiting time changes, those nine need new wording.
constinit const LangText AllLanguages::socialSlowDown{
    "Too many tries. Wait a minute.", "Слишком много попыток. Подождите минуту.", "Trop d'essais. Attendez une minute.",
    "Zu viele Versuche. Warte eine Minute.", "Demasiados intentos. Espera un minuto.",
    "Tentativas demais. Espere um minuto.", "محاولات كثيرة. انتظر دقيقة.", "試行が多すぎます。少し待ってください。",
    "시도가 너무 많습니다. 잠시 기다리세요.", "尝试次数过多,请等一分钟。", "Thử quá nhiều lần. Chờ một phút.",
};
// Names no cause, so it suits a failure that none of the more specific messages describes.
constinit const LangText AllLanguages::socialFailed{
    "Something went wrong. Try again.", "Что-то пошло не так. Попробуйте ещё раз.", "Un problème est survenu. Réessayez.",
    "Etwas ging schief. Versuche es noch einmal.", "Algo salió mal. Inténtalo de nuevo.", "Algo deu errado. Tente de novo.",
    "حدث خطأ. حاول مرة أخرى.", "問題が起きました。もう一度どうぞ。", "문제가 생겼습니다. 다시 시도하세요.", "出错了,请重试。",
    "Có lỗi xảy ra. Thử lại.",
};
constinit const LangText AllLanguages::socialFriends{
    "FRIENDS", "ДРУЗЬЯ", "AMIS", "FREUNDE", "AMIGOS", "AMIGOS", "الأصدقاء", "フレンド", "친구", "好友", "BẠN BÈ",
};
constinit const LangText AllLanguages::socialAdd{
    "ADD", "ДОБАВИТЬ", "AJOUTER", "HINZUFÜGEN", "AÑADIR", "ADICIONAR", "إضافة", "追加", "추가", "添加", "THÊM",
};
constinit const LangText AllLanguages::socialAccept{
    "ACCEPT", "ПРИНЯТЬ", "ACCEPTER", "ANNEHMEN", "ACEPTAR", "ACEITAR", "قبول", "承認", "수락", "接受", "ĐỒNG Ý",
};
// Says only that the request went out; the friendship itself has its own message,
// socialNowFriends, so the two must not be merged.
constinit const LangText AllLanguages::socialRequested{
    "Request sent.", "Запрос отправлен.", "Demande envoyée.", "Anfrage gesendet.", "Solicitud enviada.",
    "Pedido enviado.", "تم إرسال الطلب.", "申請しました。", "요청을 보냈습니다.", "已发送请求。", "Đã gửi lời mời.",
};
constinit const LangText AllLanguages::socialNowFriends{
    "You are friends now.", "Теперь вы друзья.", "Vous êtes amis.", "Ihr seid jetzt Freunde.", "Ahora sois amigos.",
    "Agora vocês são amigos.", "أصبحتما صديقين.", "フレンドになりました。", "이제 친구입니다.", "你们已成为好友。",
    "Hai bạn đã là bạn bè.",
};
constinit const LangText AllLanguages::socialNotFound{
    "No player has that name.", "Игрока с таким именем нет.", "Aucun joueur n'a ce nom.",
    "Kein Spieler hat diesen Namen.", "Ningún jugador tiene ese nombre.", "Nenhum jogador tem esse nome.",
    "لا يوجد لاعب بهذا الاسم.", "その名前のプレイヤーはいません。", "그 이름의 플레이어가 없습니다.", "没有这个名字的玩家。",
    "Không có người chơi tên này.",
};
// The translations keep one tone across the box: French addresses the player formally (votre),
// German and Spanish informally (dein, tu). New texts should follow the same forms.
constinit const LangText AllLanguages::socialSelf{
    "That is your own name.", "Это ваше имя.", "C'est votre propre nom.", "Das ist dein eigener Name.",
    "Ese es tu propio nombre.", "Esse é o seu nome.", "هذا اسمك أنت.", "それはあなたの名前です。", "본인 이름입니다.",
    "这是你自己的名字。", "Đó là tên của bạn.",
};
// Most languages hold the rest of a sentence that begins with the player's name, hence the small
// first letter: "Ann" gives "Ann wants to be friends". Japanese and Korean hold a noun, "friend
// request", which also reads well after a name.
constinit const LangText AllLanguages::socialIncoming{
    "wants to be friends", "хочет дружить", "veut être ami", "möchte befreundet sein", "quiere ser tu amigo",
    "quer ser amigo", "يريد الصداقة", "フレンド申請", "친구 요청", "想加你为好友", "muốn kết bạn",
};
// The commas inside the literals are ordinary text. All languages tell the player to separate
// names with commas, so another separator would need a new text in each.
constinit const LangText AllLanguages::socialInviteNames{
    "Player names, separated by commas", "Имена игроков через запятую", "Noms des joueurs, séparés par des virgules",
    "Spielernamen, durch Kommas getrennt", "Nombres de jugadores, separados por comas",
    "Nomes dos jogadores, separados por vírgulas", "أسماء اللاعبين مفصولة بفواصل", "プレイヤー名(カンマ区切り)",
    "플레이어 이름 (쉼표로 구분)", "玩家名字,用逗号分隔", "Tên người chơi, cách nhau bởi dấu phẩy",
};
// Every translation ends in a colon and leaves the amount to be shown after it. This keeps the
// grammar free of the number: the Russian form stays right for 1, 2 or 5 coins. The space before
// the French colon is normal French spelling.
constinit const LangText AllLanguages::socialCoinsReceived{
    "Coins received:", "Получено монет:", "Pièces reçues :", "Erhaltene Münzen:", "Monedas recibidas:",
    "Moedas recebidas:", "العملات المستلمة:", "獲得コイン:", "받은 코인:", "获得金币:", "Xu nhận được:",
};
constinit const LangText AllLanguages::socialNoOneInvited{
    "No player was invited.", "Никто не приглашён.", "Aucun joueur invité.", "Niemand wurde eingeladen.",
    "No se invitó a nadie.", "Ninguém foi convidado.", "لم تتم دعوة أي لاعب.", "誰も招待されませんでした。",
    "초대된 플레이어가 없습니다.", "没有邀请到玩家。", "Không mời được ai.",
};
// The results page is named in every language, so moving the login elsewhere means rewording the
// whole row.
constinit const LangText AllLanguages::socialLogInFirst{
    "Log in on the results page first.", "Сначала войдите на странице результатов.",
    "Connectez-vous d'abord sur la page des résultats.", "Melde dich zuerst auf der Ergebnisseite an.",
    "Primero entra en la página de resultados.", "Entre primeiro na página de resultados.",
    "سجّل الدخول أولًا من صفحة النتائج.", "先に結果画面でログインしてください。", "먼저 결과 화면에서 로그인하세요.",
    "请先在结果页面登录。", "Hãy đăng nhập ở trang kết quả trước.",
};
// The ending is the single character "…", not three full stops, so the font used for each language
// needs that glyph.
constinit const LangText AllLanguages::socialWait{
    "Please wait…", "Подождите…", "Patientez…", "Bitte warten…", "Espera…", "Aguarde…", "يرجى الانتظار…",
    "お待ちください…", "잠시만요…", "请稍候…", "Vui lòng chờ…",
};

}  // namespace game
