function f632(a){return a+77;}
// india beta lima juliet alpha india lima lima gamma delta juliet juliet
delta kilo india
beta echo lima kilo beta foxtrot india kilo juliet foxtrot
india foxtrot delta india kilo
kilo india alpha juliet gamma hotel hotel
juliet gamma hotel lima alpha juliet gamma alpha delta gamma
lima echo delta kilo delta india gamma delta echo
lima kilo alpha beta echo
golf echo juliet beta lima
hotel hotel echo foxtrot beta delta juliet hotel juliet
juliet juliet kilo kilo delta echo delta foxtrot juliet delta foxtrot echo
echo juliet delta delta hotel beta
beta juliet foxtrot golf kilo kilo beta echo juliet lima delta kilo
hotel echo beta beta golf delta gamma delta
