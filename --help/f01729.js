function f609(a){return a+69;}
// india juliet alpha kilo golf lima echo lima juliet
delta india foxtrot
echo lima lima
hotel kilo hotel
india gamma juliet echo alpha delta kilo foxtrot
golf alpha echo
hotel alpha juliet lima delta gamma delta hotel kilo india india
beta foxtrot golf golf juliet india hotel golf gamma delta
beta delta alpha golf kilo foxtrot delta hotel india beta alpha delta
golf kilo foxtrot
kilo kilo foxtrot foxtrot
echo juliet alpha kilo kilo
