// Texts of the online dialog and the room box.
// Order in every row: EN, RU, FR, DE, ES, PT, SA (Arabic), JP, KR, CN, VN.
#include "state/AllLanguages.h"

namespace game {

// A row is picked apart by position alone, so a text put in the wrong place shows up under another
// language without a compile error. A forgotten comma is just as quiet: C++ joins neighbouring
// literals, so "ONLINE RACE" and the Russian text would become one entry and the later languages
// would move up a place. constinit makes the compiler reject a row that can't be built at compile
// time, so the texts are ready before dynamic initialisers in other sources run.
constinit const LangText AllLanguages::onlineTitle{
    "ONLINE RACE", "ОНЛАЙН-ГОНКА", "COURSE EN LIGNE", "ONLINE-RENNEN", "CARRERA ONLINE", "CORRIDA ONLINE",
    "سباق عبر الإنترنت", "オンラインレース", "온라인 레이스", "在线比赛", "ĐUA TRỰC TUYẾN",
};

// Spanish and Portuguese share the word SALAS, and it still has to be written twice, because each
// language owns its place in the row.
constinit const LangText AllLanguages::onlineRooms{
    "ROOMS", "КОМНАТЫ", "SALONS", "RÄUME", "SALAS", "SALAS", "الغرف", "ルーム", "방", "房间", "PHÒNG",
};

// Lengths differ widely between languages, from two characters in Korean and Chinese-style scripts
// to CLASSIFICAÇÃO with thirteen, so a label drawn from this row can't be sized by its English
// text.
constinit const LangText AllLanguages::onlineRanking{
    "RANKING", "РЕЙТИНГ", "CLASSEMENT", "RANGLISTE", "CLASIFICACIÓN", "CLASSIFICAÇÃO", "الترتيب", "ランキング",
    "순위", "排行榜", "XẾP HẠNG",
};

// Russian and French use the formal address here (Ваше, Votre), as the messages further down do
// with введите and saisissez; German and Spanish use the familiar one (Dein, Tu). The Korean entry
// says "my name" rather than "your name".
constinit const LangText AllLanguages::onlinePlayerName{
    "Your name", "Ваше имя", "Votre nom", "Dein Name", "Tu nombre", "Seu nome", "اسمك", "あなたの名前", "내 이름",
    "你的名字", "Tên của bạn",
};

constinit const LangText AllLanguages::onlineRoomName{
    "Room name", "Название комнаты", "Nom du salon", "Raumname", "Nombre de la sala", "Nome da sala", "اسم الغرفة",
    "ルーム名", "방 이름", "房间名", "Tên phòng",
};

constinit const LangText AllLanguages::onlineCreate{
    "CREATE", "СОЗДАТЬ", "CRÉER", "ERSTELLEN", "CREAR", "CRIAR", "إنشاء", "作成", "만들기", "创建", "TẠO",
};

constinit const LangText AllLanguages::onlineJoin{
    "JOIN", "ВОЙТИ", "REJOINDRE", "BEITRETEN", "UNIRSE", "ENTRAR", "انضم", "参加", "참가", "加入", "VÀO",
};

// Russian ЛЮБАЯ is feminine because it stands for комната, the word used for a room in
// onlineRooms. Another word for room there would need another ending here.
constinit const LangText AllLanguages::onlineJoinAny{
    "JOIN ANY", "ЛЮБАЯ", "AU HASARD", "BELIEBIG", "CUALQUIERA", "QUALQUER", "أي غرفة", "ランダム参加", "아무 방",
    "随机加入", "VÀO BẤT KỲ",
};

// The Russian and Korean words return in onlineNoAnswer (Соперник, 상대), so changing the term here
// means changing it in that message too.
constinit const LangText AllLanguages::onlineCompetitor{
    "COMPETITOR", "СОПЕРНИК", "ADVERSAIRE", "GEGNER", "RIVAL", "ADVERSÁRIO", "المنافس", "対戦相手", "상대", "对手",
    "ĐỐI THỦ",
};

// EXPULSAR is both the Spanish and the Portuguese verb; neither copy can be dropped as a
// duplicate.
constinit const LangText AllLanguages::onlineKick{
    "KICK", "ВЫГНАТЬ", "EXCLURE", "RAUSWERFEN", "EXPULSAR", "EXPULSAR", "طرد", "退出させる", "강퇴", "踢出", "ĐUỔI",
};

constinit const LangText AllLanguages::onlineStart{
    "START", "СТАРТ", "DÉPART", "START", "EMPEZAR", "INICIAR", "ابدأ", "スタート", "시작", "开始", "BẮT ĐẦU",
};

// German is written SCHLIESSEN because ß traditionally becomes SS in capitals.
constinit const LangText AllLanguages::onlineClose{
    "CLOSE", "ЗАКРЫТЬ", "FERMER", "SCHLIESSEN", "CERRAR", "FECHAR", "إغلاق", "閉じる", "닫기", "关闭", "ĐÓNG",
};

// The pronouns agree with the word for "name", not with "room": Russian другое follows название
// and Spanish otro follows nombre. The space before the French exclamation mark is normal French
// spacing and belongs to the text.
constinit const LangText AllLanguages::onlineRoomExists{
    "Room name already exists, please enter another name!",
    "Комната с таким названием уже есть, введите другое!",
    "Ce nom de salon existe déjà, saisissez-en un autre !",
    "Dieser Raumname existiert bereits, bitte gib einen anderen ein!",
    "Ese nombre de sala ya existe, ¡escribe otro!",
    "Esse nome de sala já existe, digite outro!",
    "اسم الغرفة موجود بالفعل، يرجى إدخال اسم آخر!",
    "そのルーム名はすでに使われています。別の名前を入力してください！",
    "이미 있는 방 이름입니다. 다른 이름을 입력하세요!",
    "房间名已存在，请输入其他名称！",
    "Tên phòng đã tồn tại, vui lòng nhập tên khác!",
};

// Spanish opens the exclamation in mid-sentence, at ¡crea, because only the second half is
// exclaimed. The mark belongs there and not at the start of the text.
constinit const LangText AllLanguages::onlineNoRoom{
    "No room is found at this time, please create a new room!",
    "Сейчас нет свободных комнат, создайте новую!",
    "Aucun salon pour le moment, créez-en un nouveau !",
    "Gerade ist kein Raum frei, bitte erstelle einen neuen!",
    "No hay ninguna sala ahora, ¡crea una nueva!",
    "Nenhuma sala encontrada agora, crie uma nova!",
    "لا توجد غرفة حالياً، يرجى إنشاء غرفة جديدة!",
    "現在ルームが見つかりません。新しいルームを作成してください！",
    "지금은 방이 없습니다. 새 방을 만드세요!",
    "暂时没有房间，请创建新房间！",
    "Hiện không có phòng nào, hãy tạo phòng mới!",
};

// Here the pronouns stand for the room, so they are feminine in Russian (другую) and Spanish
// (otra), unlike in onlineRoomExists. Copying an ending from one message to the other would break
// the grammar.
constinit const LangText AllLanguages::onlineRaceStarted{
    "The race was started in this room, please choose another room!",
    "В этой комнате гонка уже началась, выберите другую!",
    "La course a déjà commencé dans ce salon, choisissez-en un autre !",
    "In diesem Raum läuft das Rennen schon, bitte wähle einen anderen!",
    "La carrera ya empezó en esta sala, ¡elige otra!",
    "A corrida já começou nesta sala, escolha outra!",
    "بدأ السباق في هذه الغرفة، يرجى اختيار غرفة أخرى!",
    "このルームではレースが始まっています。別のルームを選んでください！",
    "이 방은 이미 레이스가 시작되었습니다. 다른 방을 고르세요!",
    "该房间的比赛已开始，请选择其他房间！",
    "Phòng này đã bắt đầu cuộc đua, hãy chọn phòng khác!",
};

constinit const LangText AllLanguages::onlineNoAnswer{
    "The other player did not answer the start. Please try again!",
    "Соперник не ответил на старт. Попробуйте ещё раз!",
    "L'autre joueur n'a pas répondu au départ. Réessayez !",
    "Der andere Spieler hat nicht auf den Start reagiert. Versuch es noch einmal!",
    "El otro jugador no respondió a la salida. ¡Inténtalo de nuevo!",
    "O outro jogador não respondeu à largada. Tente novamente!",
    "لم يستجب اللاعب الآخر لبدء السباق. يرجى المحاولة مرة أخرى!",
    "相手がスタートに応答しませんでした。もう一度お試しください！",
    "상대가 출발에 응답하지 않았습니다. 다시 시도하세요!",
    "对方没有响应比赛开始，请再试一次！",
    "Người chơi kia không phản hồi khi bắt đầu. Hãy thử lại!",
};

}  // namespace game
