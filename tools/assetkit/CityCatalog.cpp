#include "assetkit/CityCatalog.h"

#include <sstream>

namespace assetkit {

namespace {

Names split(const char* line) {
    Names n;
    std::stringstream ss(line);
    std::string part;
    size_t i = 0;
    while (std::getline(ss, part, '|') && i < n.size()) {
        n[i++] = part;
    }
    return n;
}

struct Row {
    const char* flag;
    const char* names;
    uint32_t skyTop, skyBottom, ground, accent, b0, b1, b2;
    LandmarkKind k[4];
    uint32_t lc[4];
    const char* ln[4];
};

using K = LandmarkKind;

// Name lists are en|de|fr|es|pt|ko|ja|zh.
const Row kRows[] = {
    {"us",
     "New York|New York|New York|Nueva York|Nova York|뉴욕|ニューヨーク|纽约",
     0x6EC6FF,
     0xD6F1FF,
     0x8CCB5E,
     0xFF8A2B,
     0xC9A27E,
     0x9FB4C7,
     0xE3C08D,
     {K::Statue, K::Skyscraper, K::Bridge, K::Fountain},
     {0x5FB7A0, 0xB8C4D6, 0x9B6B4A, 0x9AD0EC},
     {"Statue of Liberty|Freiheitsstatue|Statue de la Liberté|Estatua de la Libertad|Estátua da "
      "Liberdade|자유의 여신상|自由の女神像|自由女神像",
      "Empire State Building|Empire State Building|Empire State Building|Empire State "
      "Building|Empire State Building|엠파이어 스테이트 빌딩|エンパイア・ステート・ビル|帝国大厦",
      "Brooklyn Bridge|Brooklyn Bridge|Pont de Brooklyn|Puente de Brooklyn|Ponte do "
      "Brooklyn|브루클린 브리지|ブルックリン橋|布鲁克林大桥",
      "Bethesda Fountain|Bethesda-Brunnen|Fontaine Bethesda|Fuente Bethesda|Fonte "
      "Bethesda|베데스다 분수|ベセスダの噴水|毕士大喷泉"}},
    {"us",
     "San Francisco|San Francisco|San Francisco|San Francisco|São Francisco|샌프란시스코|"
     "サンフランシスコ|旧金山",
     0x7FD0FF,
     0xFFE9C7,
     0x9BD36A,
     0xE8474C,
     0xF4B6C2,
     0xA8D8C8,
     0xFFE08A,
     {K::Bridge, K::Houses, K::Tram, K::Tower},
     {0xD9472B, 0xF29BB2, 0xC0392B, 0xE8DCC0},
     {"Golden Gate Bridge|Golden Gate Bridge|Pont du Golden Gate|Puente Golden Gate|Ponte Golden "
      "Gate|금문교|ゴールデン・ゲート・ブリッジ|金门大桥",
      "Painted Ladies|Painted Ladies|Painted Ladies|Painted Ladies|Painted Ladies|페인티드 "
      "레이디스|ペインテッド・レディース|彩绘女士",
      "Cable Car|Cable Car|Tramway funiculaire|Tranvía de cable|Bonde de "
      "cabo|케이블카|ケーブルカー|"
      "缆车",
      "Coit Tower|Coit Tower|Coit Tower|Torre Coit|Torre Coit|코이트 "
      "타워|コイト・タワー|科伊特塔"}},
    {"fr",
     "Paris|Paris|Paris|París|Paris|파리|パリ|巴黎",
     0x8FD3FF,
     0xFFE3EC,
     0x9CCB6B,
     0xFF6FA5,
     0xF0E0C0,
     0xD9C7A7,
     0xBFD3E6,
     {K::Lattice, K::Arch, K::Pyramid, K::Cathedral},
     {0x8A6A4F, 0xE6D3A8, 0x9FD4F0, 0xC9B48A},
     {"Eiffel Tower|Eiffelturm|Tour Eiffel|Torre Eiffel|Torre "
      "Eiffel|에펠탑|エッフェル塔|埃菲尔铁塔",
      "Arc de Triomphe|Triumphbogen|Arc de Triomphe|Arco del Triunfo|Arco do Triunfo|개선문|"
      "凱旋門|凯旋门",
      "Louvre Pyramid|Louvre-Pyramide|Pyramide du Louvre|Pirámide del Louvre|Pirâmide do "
      "Louvre|루브르 피라미드|ルーブル・ピラミッド|卢浮宫金字塔",
      "Notre-Dame|Notre-Dame|Notre-Dame|Notre-Dame|Notre-Dame|노트르담 대성당|ノートルダム大聖堂|"
      "巴黎圣母院"}},
    {"au",
     "Sydney|Sydney|Sydney|Sídney|Sydney|시드니|シドニー|悉尼",
     0x4FB3FF,
     0xC8F0FF,
     0xE9D18C,
     0x2EC4B6,
     0xF2D6A2,
     0xB9E0F2,
     0xF7B267,
     {K::Opera, K::Bridge, K::Lighthouse, K::Needle},
     {0xFFFFFF, 0x7D8A99, 0xF2F2F2, 0xE6B84C},
     {"Sydney Opera House|Opernhaus Sydney|Opéra de Sydney|Ópera de Sídney|Ópera de "
      "Sydney|시드니 오페라 하우스|シドニー・オペラハウス|悉尼歌剧院",
      "Harbour Bridge|Harbour Bridge|Pont du port|Puente de la Bahía|Ponte da Baía|하버 "
      "브리지|ハーバーブリッジ|海港大桥",
      "Macquarie Lighthouse|Macquarie-Leuchtturm|Phare Macquarie|Faro Macquarie|Farol "
      "Macquarie|매쿼리 등대|マッコーリー灯台|麦觉理灯塔",
      "Sydney Tower|Sydney Tower|Tour de Sydney|Torre de Sídney|Torre de Sydney|시드니 타워|"
      "シドニー・タワー|悉尼塔"}},
    {"cz",
     "Prague|Prag|Prague|Praga|Praga|프라하|プラハ|布拉格",
     0x9CC9FF,
     0xFFE0C2,
     0x8FBF63,
     0xE8474C,
     0xF2C6A0,
     0xE07A5F,
     0xF4E1B5,
     {K::Bridge, K::ClockTower, K::Castle, K::Houses},
     {0x9C8463, 0x6E5A48, 0xC9B38E, 0xDCC9A8},
     {"Charles Bridge|Karlsbrücke|Pont Charles|Puente de Carlos|Ponte Carlos|카를교|カレル橋|"
      "查理大桥",
      "Astronomical Clock|Astronomische Uhr|Horloge astronomique|Reloj astronómico|Relógio "
      "astronômico|천문 시계|天文時計|天文钟",
      "Prague Castle|Prager Burg|Château de Prague|Castillo de Praga|Castelo de Praga|프라하 성|"
      "プラハ城|布拉格城堡",
      "Dancing House|Tanzendes Haus|Maison dansante|Casa Danzante|Casa Dançante|댄싱 하우스|"
      "ダンシング・ハウス|跳舞的房子"}},
    {"ca",
     "Toronto|Toronto|Toronto|Toronto|Toronto|토론토|トロント|多伦多",
     0x64B8FF,
     0xD0EEFF,
     0x7FC25A,
     0xE8474C,
     0xB7C9D9,
     0xDDE6EE,
     0xC9A27E,
     {K::Needle, K::Castle, K::Skyscraper, K::Lighthouse},
     {0xD8DDE3, 0xC7A27A, 0x9FB8CF, 0xFFFFFF},
     {"CN Tower|CN Tower|Tour CN|Torre CN|Torre CN|CN 타워|CNタワー|加拿大国家电视塔",
      "Casa Loma|Casa Loma|Casa Loma|Casa Loma|Casa Loma|카사 로마|カサ・ロマ|卡萨罗马城堡",
      "City Hall|Rathaus|Hôtel de ville|Ayuntamiento|Prefeitura|시청|市庁舎|市政厅",
      "Gibraltar Point Lighthouse|Leuchtturm Gibraltar Point|Phare de Gibraltar Point|Faro de "
      "Gibraltar Point|Farol de Gibraltar Point|지브롤터 포인트 등대|ジブラルタル・ポイント灯台|"
      "直布罗陀角灯塔"}},
    {"es",
     "Barcelona|Barcelona|Barcelone|Barcelona|Barcelona|바르셀로나|バルセロナ|巴塞罗那",
     0x5CC1FF,
     0xFFF0C8,
     0xE3C98F,
     0xFF8A2B,
     0xF2C58B,
     0xE8A87C,
     0xF7E3AF,
     {K::Cathedral, K::Fountain, K::Houses, K::Skyscraper},
     {0xD9B382, 0x6CC2B8, 0x7FB8D6, 0x4F8FD9},
     {"Sagrada Família|Sagrada Família|Sagrada Família|Sagrada Familia|Sagrada Família|사그라다 "
      "파밀리아|サグラダ・ファミリア|圣家堂",
      "Park Güell|Park Güell|Parc Güell|Parque Güell|Parque Güell|구엘 공원|グエル公園|桂尔公园",
      "Casa Batlló|Casa Batlló|Casa Batlló|Casa Batlló|Casa Batlló|카사 바트요|カサ・バトリョ|"
      "巴特罗之家",
      "Torre Glòries|Torre Glòries|Tour Glòries|Torre Glòries|Torre Glòries|토레 글로리에스|"
      "トッレ・グロリアス|荣耀塔"}},
    {"at",
     "Vienna|Wien|Vienne|Viena|Viena|빈|ウィーン|维也纳",
     0x8CC8FF,
     0xFFF1DC,
     0x8CC866,
     0x8E5BD8,
     0xF4E3C3,
     0xE9CFA0,
     0xCFE0C0,
     {K::Cathedral, K::Palace, K::Wheel, K::Opera},
     {0xB09A7C, 0xF2C94C, 0xD64541, 0xE9DCC0},
     {"St. Stephen's Cathedral|Stephansdom|Cathédrale Saint-Étienne|Catedral de San "
      "Esteban|Catedral de Santo Estêvão|슈테판 대성당|シュテファン大聖堂|圣斯蒂芬大教堂",
      "Schönbrunn Palace|Schloss Schönbrunn|Château de Schönbrunn|Palacio de Schönbrunn|Palácio "
      "de Schönbrunn|쇤브룬 궁전|シェーンブルン宮殿|美泉宫",
      "Giant Ferris Wheel|Wiener Riesenrad|Grande roue de Vienne|Noria gigante|Roda gigante|"
      "리젠라트 대관람차|ウィーン大観覧車|维也纳摩天轮",
      "State Opera|Staatsoper|Opéra d'État|Ópera Estatal|Ópera Estatal|국립 오페라 극장|"
      "国立歌劇場|国家歌剧院"}},
    {"id",
     "Jakarta|Jakarta|Jakarta|Yakarta|Jacarta|자카르타|ジャカルタ|雅加达",
     0x56C2FF,
     0xFFF2B8,
     0x79C65A,
     0xE8474C,
     0xF2D08F,
     0xE9A66B,
     0xBFE3C8,
     {K::Obelisk, K::Dome, K::Cathedral, K::ClockTower},
     {0xF4F1E8, 0xE8E3D3, 0xC9C2B5, 0xE0A96D},
     {"National Monument|Nationaldenkmal|Monument national|Monumento Nacional|Monumento "
      "Nacional|모나스 국립기념탑|独立記念塔|民族纪念碑",
      "Istiqlal Mosque|Istiqlal-Moschee|Mosquée Istiqlal|Mezquita Istiqlal|Mesquita Istiqlal|"
      "이스티클랄 모스크|イスティクラル・モスク|伊斯蒂克拉尔清真寺",
      "Jakarta Cathedral|Kathedrale von Jakarta|Cathédrale de Jakarta|Catedral de "
      "Yakarta|Catedral de Jacarta|자카르타 대성당|ジャカルタ大聖堂|雅加达主教座堂",
      "Fatahillah Museum|Fatahillah-Museum|Musée Fatahillah|Museo Fatahillah|Museu "
      "Fatahillah|파타힐라 박물관|ファタヒラ博物館|法塔希拉博物馆"}},
    {"kr",
     "Seoul|Seoul|Séoul|Seúl|Seul|서울|ソウル|首尔",
     0x7CC7FF,
     0xFFE6D5,
     0x86C45E,
     0x2F7DE1,
     0xE6D8C3,
     0xBFD6E8,
     0xF2B8A2,
     {K::Needle, K::Pagoda, K::Skyscraper, K::Gate},
     {0xE8EEF3, 0x4F9A78, 0xB9C9D8, 0x8C5A3C},
     {"N Seoul Tower|N Seoul Tower|Tour N de Séoul|Torre N de Seúl|Torre N de Seul|N서울타워|"
      "Nソウルタワー|N首尔塔",
      "Gyeongbokgung Palace|Palast Gyeongbokgung|Palais Gyeongbokgung|Palacio "
      "Gyeongbokgung|Palácio Gyeongbokgung|경복궁|景福宮|景福宫",
      "Lotte World Tower|Lotte World Tower|Lotte World Tower|Torre Lotte World|Torre Lotte "
      "World|롯데월드타워|ロッテワールドタワー|乐天世界大厦",
      "Namdaemun Gate|Namdaemun-Tor|Porte Namdaemun|Puerta Namdaemun|Portão Namdaemun|숭례문|"
      "南大門|崇礼门"}},
    {"gb",
     "London|London|Londres|Londres|Londres|런던|ロンドン|伦敦",
     0x9CC4E8,
     0xE8F0F6,
     0x7DB85A,
     0xE8474C,
     0xC9B08A,
     0xB5483E,
     0xD9D2C5,
     {K::ClockTower, K::Bridge, K::Wheel, K::Palace},
     {0xD9B56B, 0x8FA7C4, 0xF2F2F2, 0xE9E1CF},
     {"Big Ben|Big Ben|Big Ben|Big Ben|Big Ben|빅 벤|ビッグ・ベン|大本钟",
      "Tower Bridge|Tower Bridge|Tower Bridge|Puente de la Torre|Ponte da Torre|타워 브리지|"
      "タワーブリッジ|伦敦塔桥",
      "London Eye|London Eye|London Eye|Ojo de Londres|London Eye|런던 아이|ロンドン・アイ|伦敦眼",
      "Buckingham Palace|Buckingham Palace|Palais de Buckingham|Palacio de Buckingham|Palácio de "
      "Buckingham|버킹엄 궁전|バッキンガム宮殿|白金汉宫"}},
    {"jp",
     "Tokyo|Tokio|Tokyo|Tokio|Tóquio|도쿄|東京|东京",
     0x7FCBFF,
     0xFFE3EE,
     0x8CC760,
     0xFF6FA5,
     0xE9D8C4,
     0xC7D7E6,
     0xF2B5B5,
     {K::Lattice, K::Pagoda, K::Needle, K::Gate},
     {0xE8472E, 0x8C3B2E, 0xDDE8F0, 0xD9472B},
     {"Tokyo Tower|Tokyo Tower|Tour de Tokyo|Torre de Tokio|Torre de Tóquio|도쿄 타워|東京タワー|"
      "东京塔",
      "Senso-ji Temple|Sensō-ji-Tempel|Temple Sensō-ji|Templo Sensō-ji|Templo Sensō-ji|센소지|"
      "浅草寺|浅草寺",
      "Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|도쿄 스카이트리|"
      "東京スカイツリー|东京晴空塔",
      "Meiji Shrine Torii|Torii des Meiji-Schreins|Torii du sanctuaire Meiji|Torii del santuario "
      "Meiji|Torii do santuário Meiji|메이지 신궁 도리이|明治神宮の鳥居|明治神宫鸟居"}},
    {"ca",
     "Vancouver|Vancouver|Vancouver|Vancouver|Vancouver|밴쿠버|バンクーバー|温哥华",
     0x6FC0F0,
     0xD9F2FF,
     0x6FB85A,
     0x2EC4B6,
     0xA9C4D6,
     0xD6E2EA,
     0x9CC9A8,
     {K::Bridge, K::Totem, K::Sail, K::Needle},
     {0x6E8B3D, 0xC0392B, 0xF4F4F4, 0xC9D3DC},
     {"Lions Gate Bridge|Lions Gate Bridge|Pont Lions Gate|Puente Lions Gate|Ponte Lions "
      "Gate|라이언스 게이트 브리지|ライオンズゲート橋|狮门大桥",
      "Stanley Park Totems|Totempfähle im Stanley Park|Totems du parc Stanley|Tótems del "
      "parque Stanley|Totens do Parque Stanley|스탠리 공원 토템|スタンレー・パークのトーテム|"
      "斯坦利公园图腾柱",
      "Canada Place|Canada Place|Place du Canada|Canada Place|Canada Place|캐나다 플레이스|"
      "カナダ・プレイス|加拿大广场",
      "Harbour Centre|Harbour Centre|Harbour Centre|Harbour Centre|Harbour Centre|하버 센터|"
      "ハーバー・センター|海港中心"}},
    {"us",
     "Washington|Washington|Washington|Washington|Washington|워싱턴|ワシントン|华盛顿",
     0x76BFFF,
     0xEAF6FF,
     0x86C65E,
     0x2F7DE1,
     0xE9E4D8,
     0xC9D6E3,
     0xD8C3A0,
     {K::Dome, K::Obelisk, K::Temple, K::Palace},
     {0xF2F0EA, 0xEDE8DC, 0xE6E0D2, 0xFFFFFF},
     {"Capitol|Kapitol|Capitole|Capitolio|Capitólio|국회의사당|アメリカ合衆国議会議事堂|国会大厦",
      "Washington Monument|Washington Monument|Monument de Washington|Monumento a "
      "Washington|Monumento a Washington|워싱턴 기념탑|ワシントン記念塔|华盛顿纪念碑",
      "Lincoln Memorial|Lincoln Memorial|Mémorial de Lincoln|Monumento a Lincoln|Memorial "
      "Lincoln|링컨 기념관|リンカーン記念堂|林肯纪念堂",
      "White House|Weißes Haus|Maison-Blanche|Casa Blanca|Casa Branca|백악관|ホワイトハウス|白宫"}},
    {"de",
     "Berlin|Berlin|Berlin|Berlín|Berlim|베를린|ベルリン|柏林",
     0x8FC3F0,
     0xF2ECE0,
     0x84BF5C,
     0xFFC83D,
     0xD9CBB5,
     0xB8C6D3,
     0xE3B98A,
     {K::Gate, K::Needle, K::Dome, K::Cathedral},
     {0xE0CFA6, 0xC9D1DA, 0xB7C7D3, 0x6F9A87},
     {"Brandenburg Gate|Brandenburger Tor|Porte de Brandebourg|Puerta de Brandeburgo|Portão de "
      "Brandemburgo|브란덴부르크 문|ブランデンブルク門|勃兰登堡门",
      "TV Tower|Fernsehturm|Tour de télévision|Torre de televisión|Torre de televisão|베를린 "
      "텔레비전 탑|ベルリンテレビ塔|柏林电视塔",
      "Reichstag|Reichstag|Reichstag|Reichstag|Reichstag|국회의사당|ドイツ国会議事堂|国会大厦",
      "Berlin Cathedral|Berliner Dom|Cathédrale de Berlin|Catedral de Berlín|Catedral de "
      "Berlim|베를린 대성당|ベルリン大聖堂|柏林大教堂"}},
    {"ae",
     "Dubai|Dubai|Dubaï|Dubái|Dubai|두바이|ドバイ|迪拜",
     0x6CC4FF,
     0xFFE7B8,
     0xF0D08C,
     0xFFB400,
     0xE9D3A6,
     0xBFD8E8,
     0xF2C27A,
     {K::Skyscraper, K::Sail, K::Arch, K::Wheel},
     {0xB8CDE0, 0xF4F4F4, 0xF2B83C, 0xC8D2DA},
     {"Burj Khalifa|Burj Khalifa|Burj Khalifa|Burj Khalifa|Burj Khalifa|부르즈 할리파|"
      "ブルジュ・ハリファ|哈利法塔",
      "Burj Al Arab|Burj al Arab|Burj Al Arab|Burj Al Arab|Burj Al Arab|부르즈 알 아랍|"
      "ブルジュ・アル・アラブ|阿拉伯塔",
      "Dubai Frame|Dubai Frame|Cadre de Dubaï|Marco de Dubái|Moldura de Dubai|두바이 프레임|"
      "ドバイ・フレーム|迪拜之框",
      "Ain Dubai|Ain Dubai|Ain Dubaï|Ain Dubái|Ain Dubai|아인 두바이|アイン・ドバイ|迪拜之眼"}},
    {"th",
     "Bangkok|Bangkok|Bangkok|Bangkok|Banguecoque|방콕|バンコク|曼谷",
     0x5FC2FF,
     0xFFE2B0,
     0x7EC25A,
     0xFFB400,
     0xF2C98A,
     0xE89A6B,
     0xF7E2A8,
     {K::Pagoda, K::Temple, K::Obelisk, K::Gate},
     {0xF2B83C, 0xE8D8B0, 0xD9C49A, 0xC0392B},
     {"Grand Palace|Großer Palast|Grand Palais|Gran Palacio|Grande Palácio|왕궁|王宮|大皇宫",
      "Wat Arun|Wat Arun|Wat Arun|Wat Arun|Wat Arun|왓 아룬|ワット・アルン|郑王庙",
      "Democracy Monument|Demokratiedenkmal|Monument de la Démocratie|Monumento a la "
      "Democracia|Monumento à Democracia|민주기념탑|民主記念塔|民主纪念碑",
      "Giant Swing|Riesenschaukel|Balançoire géante|Columpio Gigante|Balanço Gigante|"
      "자이언트 스윙|サオチンチャー|大秋千"}},
    {"it",
     "Rome|Rom|Rome|Roma|Roma|로마|ローマ|罗马",
     0x7DC6FF,
     0xFFEBCC,
     0x9CC466,
     0xE8474C,
     0xF2C58B,
     0xE0A070,
     0xF4DDB0,
     {K::Colosseum, K::Fountain, K::Temple, K::Dome},
     {0xD9B98C, 0x8FD0E8, 0xCDBFA6, 0xE6DCC8},
     {"Colosseum|Kolosseum|Colisée|Coliseo|Coliseu|콜로세움|コロッセオ|罗马斗兽场",
      "Trevi Fountain|Trevi-Brunnen|Fontaine de Trevi|Fontana de Trevi|Fontana di Trevi|트레비 "
      "분수|トレビの泉|特雷维喷泉",
      "Pantheon|Pantheon|Panthéon|Panteón|Panteão|판테온|パンテオン|万神殿",
      "St. Peter's Basilica|Petersdom|Basilique Saint-Pierre|Basílica de San Pedro|Basílica de "
      "São Pedro|성 베드로 대성당|サン・ピエトロ大聖堂|圣彼得大教堂"}},
    {"br",
     "Rio de Janeiro|Rio de Janeiro|Rio de Janeiro|Río de Janeiro|Rio de Janeiro|리우데자네이루|"
     "リオデジャネイロ|里约热内卢",
     0x4FBFFF,
     0xFFF3C0,
     0x6CC24A,
     0x6CC24A,
     0xF2D08F,
     0xF7B267,
     0xBFE6C8,
     {K::Statue, K::Mountain, K::Colosseum, K::Lighthouse},
     {0xE9E6DC, 0x5E8C4A, 0xC9D3DC, 0xF4F4F4},
     {"Christ the Redeemer|Cristo Redentor|Christ Rédempteur|Cristo Redentor|Cristo "
      "Redentor|구세주 그리스도상|コルコバードのキリスト像|救世基督像",
      "Sugarloaf Mountain|Zuckerhut|Pain de Sucre|Pan de Azúcar|Pão de Açúcar|팡지아수카르 산|"
      "ポン・ジ・アスーカル|面包山",
      "Maracanã Stadium|Maracanã-Stadion|Stade Maracanã|Estadio Maracaná|Estádio do "
      "Maracanã|마라카낭 경기장|マラカナン・スタジアム|马拉卡纳体育场",
      "Copacabana Fort|Fort Copacabana|Fort de Copacabana|Fuerte de Copacabana|Forte de "
      "Copacabana|코파카바나 요새|コパカバーナ要塞|科帕卡巴纳堡"}},
    {"vn",
     "Hanoi|Hanoi|Hanoï|Hanói|Hanói|하노이|ハノイ|河内",
     0x72C4F5,
     0xFFEFD0,
     0x7CC25A,
     0xE8474C,
     0xF2D59A,
     0xE8B07C,
     0xC9E3B8,
     {K::Pagoda, K::Tower, K::Opera, K::Bridge},
     {0x9C5A3C, 0xC9B38E, 0xF2E2B8, 0x7D6A5A},
     {"One Pillar Pagoda|Einsäulenpagode|Pagode au Pilier unique|Pagoda del Pilar Único|Pagode "
      "do Pilar Único|일주사|一柱寺|独柱寺",
      "Turtle Tower|Schildkrötenturm|Tour de la Tortue|Torre de la Tortuga|Torre da "
      "Tartaruga|거북탑|亀の塔|龟塔",
      "Hanoi Opera House|Opernhaus Hanoi|Opéra de Hanoï|Ópera de Hanói|Ópera de Hanói|하노이 "
      "오페라 하우스|ハノイ大劇場|河内大剧院",
      "Long Bien Bridge|Long-Bien-Brücke|Pont Long Biên|Puente Long Bien|Ponte Long Bien|롱비엔 "
      "다리|ロンビエン橋|龙编桥"}},
    {"us",
     "Chicago|Chicago|Chicago|Chicago|Chicago|시카고|シカゴ|芝加哥",
     0x6FB8F0,
     0xDDEFFF,
     0x7FBF5C,
     0xE8474C,
     0x9FB0C2,
     0xC9A27E,
     0xD5DCE3,
     {K::Skyscraper, K::Sail, K::Wheel, K::Fountain},
     {0x4A5668, 0xC0C8D2, 0xE8474C, 0xE0CDA8},
     {"Willis Tower|Willis Tower|Willis Tower|Torre Willis|Willis Tower|윌리스 타워|"
      "ウィリス・タワー|威利斯大厦",
      "Cloud Gate|Cloud Gate|Cloud Gate|Cloud Gate|Cloud Gate|클라우드 게이트|クラウド・ゲート|"
      "云门",
      "Navy Pier Wheel|Riesenrad am Navy Pier|Grande roue de Navy Pier|Noria de Navy Pier|Roda "
      "gigante do Navy Pier|네이비 피어 대관람차|ネイビーピアの観覧車|海军码头摩天轮",
      "Buckingham Fountain|Buckingham-Brunnen|Fontaine Buckingham|Fuente de Buckingham|Fonte "
      "Buckingham|버킹엄 분수|バッキンガム噴水|白金汉喷泉"}},
    {"ch",
     "Lucerne|Luzern|Lucerne|Lucerna|Lucerna|루체른|ルツェルン|卢塞恩",
     0x88C8FF,
     0xEAF6FF,
     0x7CC25A,
     0xE8474C,
     0xF2DDBA,
     0xD9A07C,
     0xE9E4D8,
     {K::Bridge, K::Statue, K::Mountain, K::Tower},
     {0x9C6B4A, 0xC9BFA6, 0x7A8FA6, 0xB08A6A},
     {"Chapel Bridge|Kapellbrücke|Pont de la Chapelle|Puente de la Capilla|Ponte da "
      "Capela|카펠교|カペル橋|卡佩尔廊桥",
      "Lion Monument|Löwendenkmal|Monument du Lion|Monumento al León|Monumento ao Leão|빈사의 "
      "사자상|ライオン記念碑|狮子纪念碑",
      "Mount Pilatus|Pilatus|Mont Pilate|Monte Pilatus|Monte Pilatus|필라투스 산|ピラトゥス山|"
      "皮拉图斯山",
      "Water Tower|Wasserturm|Tour d'eau|Torre del Agua|Torre da Água|바서투름|ヴァッサートゥルム|"
      "水塔"}},
    {"pt",
     "Lisbon|Lissabon|Lisbonne|Lisboa|Lisboa|리스본|リスボン|里斯本",
     0x5EC0FF,
     0xFFEFD0,
     0xE3C98F,
     0xFFC83D,
     0xF2C8A0,
     0xF7E0A8,
     0xB9D9E8,
     {K::Castle, K::Bridge, K::Cathedral, K::Tower},
     {0xE6D8B8, 0xD9472B, 0xE9DCC0, 0x8C7A6A},
     {"Belém Tower|Turm von Belém|Tour de Belém|Torre de Belém|Torre de Belém|벨렝 탑|ベレンの塔|"
      "贝伦塔",
      "25 de Abril Bridge|Brücke des 25. April|Pont du 25-Avril|Puente 25 de Abril|Ponte 25 de "
      "Abril|4월 25일 다리|4月25日橋|四二五大桥",
      "Jerónimos Monastery|Hieronymitenkloster|Monastère des Hiéronymites|Monasterio de los "
      "Jerónimos|Mosteiro dos Jerónimos|제로니무스 수도원|ジェロニモス修道院|热罗尼莫斯修道院",
      "Santa Justa Lift|Elevador de Santa Justa|Ascenseur de Santa Justa|Elevador de Santa "
      "Justa|Elevador de Santa Justa|산타 주스타 엘리베이터|サンタ・ジュスタのエレベーター|"
      "圣胡斯塔升降机"}},
    {"cn",
     "Beijing|Peking|Pékin|Pekín|Pequim|베이징|北京|北京",
     0x86C4F0,
     0xFFE6C8,
     0x8CC25E,
     0xE8474C,
     0xE8C08A,
     0xD9886A,
     0xF2DDB0,
     {K::Wall, K::Pagoda, K::Palace, K::Colosseum},
     {0xB9A07A, 0x3F7FBF, 0xD9472B, 0xB0B8C2},
     {"Great Wall|Chinesische Mauer|Grande Muraille|Gran Muralla|Grande Muralha|만리장성|"
      "万里の長城|长城",
      "Temple of Heaven|Himmelstempel|Temple du Ciel|Templo del Cielo|Templo do Céu|천단|天壇|"
      "天坛",
      "Forbidden City|Verbotene Stadt|Cité interdite|Ciudad Prohibida|Cidade Proibida|자금성|"
      "紫禁城|紫禁城",
      "Bird's Nest Stadium|Vogelnest-Stadion|Stade du Nid d'oiseau|Estadio Nido de Pájaro|"
      "Estádio Ninho de Pássaro|베이징 국가체육장|北京国家体育場|鸟巢"}},
};

std::vector<City> build() {
    std::vector<City> out;
    int n = 1;
    for (const Row& r : kRows) {
        City c;
        c.number = n++;
        c.flag = r.flag;
        c.names = split(r.names);
        c.skyTop = Colour::hex(r.skyTop);
        c.skyBottom = Colour::hex(r.skyBottom);
        c.ground = Colour::hex(r.ground);
        c.accent = Colour::hex(r.accent);
        c.buildings = {Colour::hex(r.b0), Colour::hex(r.b1), Colour::hex(r.b2)};
        for (int i = 0; i < 4; ++i) {
            c.landmarks[i] = Landmark{r.k[i], split(r.ln[i]), Colour::hex(r.lc[i])};
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

const std::vector<City>& CityCatalog::all() {
    static const std::vector<City> cities = build();
    return cities;
}

const City& CityCatalog::city(int number) {
    return all().at(static_cast<size_t>(number - 1));
}

const Landmark& CityCatalog::landmark(int number) {
    const City& c = city((number - 1) / 4 + 1);
    return c.landmarks[static_cast<size_t>((number - 1) % 4)];
}

}  // namespace assetkit
