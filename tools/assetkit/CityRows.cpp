/*
 * Supplies cities 1 to 12, New York to Tokyo, and with them landmarks 1 to 48, as constant rows.
 * The catalogue reads the rows once through firstHalf(), splits the name strings, converts the
 * colours and numbers the cities by position. No row carries a number of its own, so moving a row
 * renumbers its city and the landmarks with it. Nothing here checks the data: a slip in a row
 * shows up later as a wrong name or colour.
 */
#include "assetkit/CityRows.h"

namespace assetkit {

namespace {
using K = LandmarkKind;

// Fields are filled by position: flag, names, skyTop, skyBottom, ground, accent, the three
// building colours, then landmark kinds, colours and names. In the New York row 0xFF8A2B is the
// accent and 0xC9A27E the first building. Adjacent string literals join, so a name broken over two
// lines needs its space inside the quotes. A comma ends a landmark: leaving one out merges two
// landmarks and leaves the last pointer null. Eight names need seven bars; with one missing, two
// languages merge, the later ones move up and zh stays empty.
const CityRow kRows[] = {
    {"us",
     "New York|New York|New York|Nueva York|Nova York|뉴욕|ニューヨーク|纽约",
     0x6EC6FF,
     0xD6F1FF,
     0x8CCB5E,
     0xFF8A2B,
     0xC9A27E,
     0x9FB4C7,
     0xE3C08D,
     {K::StatueOfLiberty, K::EmpireState, K::BrooklynBridge, K::BethesdaFountain},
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
     {K::GoldenGate, K::PaintedLadies, K::CableCar, K::CoitTower},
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
     {K::EiffelTower, K::ArcDeTriomphe, K::LouvrePyramid, K::NotreDame},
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
     {K::SydneyOpera, K::HarbourBridge, K::MacquarieLighthouse, K::SydneyTower},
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
     {K::CharlesBridge, K::AstronomicalClock, K::PragueCastle, K::DancingHouse},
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
     {K::CnTower, K::CasaLoma, K::TorontoCityHall, K::GibraltarLighthouse},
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
     {K::SagradaFamilia, K::ParkGuell, K::CasaBatllo, K::TorreGlories},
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
     {K::StStephens, K::Schonbrunn, K::Riesenrad, K::StateOpera},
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
     {K::Monas, K::Istiqlal, K::JakartaCathedral, K::Fatahillah},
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
     {K::NSeoulTower, K::Gyeongbokgung, K::LotteWorldTower, K::Namdaemun},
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
     {K::BigBen, K::TowerBridge, K::LondonEye, K::BuckinghamPalace},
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
     {K::TokyoTower, K::SensoJi, K::Skytree, K::MeijiTorii},
     {0xE8472E, 0x8C3B2E, 0xDDE8F0, 0xD9472B},
     {"Tokyo Tower|Tokyo Tower|Tour de Tokyo|Torre de Tokio|Torre de Tóquio|도쿄 타워|東京タワー|"
      "东京塔",
      "Senso-ji Temple|Sensō-ji-Tempel|Temple Sensō-ji|Templo Sensō-ji|Templo Sensō-ji|센소지|"
      "浅草寺|浅草寺",
      "Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|Tokyo Skytree|도쿄 스카이트리|"
      "東京スカイツリー|东京晴空塔",
      "Meiji Shrine Torii|Torii des Meiji-Schreins|Torii du sanctuaire Meiji|Torii del santuario "
      "Meiji|Torii do santuário Meiji|메이지 신궁 도리이|明治神宮の鳥居|明治神宫鸟居"}},
};
}  // namespace

// The span takes its length from the array, so a new row is counted without further edits. It owns
// nothing and points at static data, so it can be kept or copied freely. Adding a row here moves
// the whole second half: with 13 rows Vancouver would become city 14 and its first landmark 53
// instead of 49. The return type has to match that of secondHalf(), because the catalogue loops
// over both results in one braced list, which needs a single element type.
std::span<const CityRow> CityRows::firstHalf() {
    return kRows;
}

}  // namespace assetkit
