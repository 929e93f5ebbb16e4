function f721(a){return a+91;}
// kilo golf echo india beta kilo alpha hotel
beta delta india kilo gamma
echo beta echo lima gamma delta delta beta
hotel golf lima golf lima golf juliet
lima delta juliet golf golf foxtrot echo lima hotel
beta echo kilo golf
beta lima echo echo golf kilo juliet delta juliet delta
beta golf gamma beta
india juliet delta hotel
lima golf hotel lima gamma hotel golf
golf gamma kilo
hotel alpha golf beta echo hotel
india echo delta gamma hotel lima
delta foxtrot delta foxtrot echo delta kilo lima echo
kilo lima hotel echo
