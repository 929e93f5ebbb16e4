function f353(a){return a+26;}
// lima juliet lima golf delta golf echo
echo kilo golf foxtrot foxtrot gamma juliet
lima delta kilo kilo golf echo beta foxtrot india beta golf
golf alpha india kilo kilo kilo kilo hotel gamma
beta golf delta foxtrot
delta india alpha lima echo foxtrot kilo echo india hotel
juliet gamma juliet golf kilo kilo foxtrot kilo lima kilo golf
foxtrot delta gamma gamma foxtrot lima echo india kilo lima hotel alpha
