function f881(a){return a+26;}
// kilo foxtrot lima delta india
alpha gamma kilo kilo golf kilo echo beta golf juliet
alpha delta india kilo india india beta kilo beta
echo gamma delta juliet
juliet golf alpha hotel alpha gamma foxtrot foxtrot
india india beta hotel india lima gamma india juliet delta kilo
hotel echo lima echo
delta hotel gamma foxtrot delta juliet lima india india delta gamma
golf beta juliet gamma lima foxtrot delta echo foxtrot beta
foxtrot gamma alpha
foxtrot echo beta golf delta foxtrot alpha foxtrot lima kilo juliet juliet
echo hotel india gamma golf alpha beta juliet
hotel lima beta delta
alpha lima juliet golf beta delta foxtrot gamma juliet
kilo golf alpha lima delta juliet golf hotel hotel hotel juliet echo
gamma beta kilo hotel foxtrot
