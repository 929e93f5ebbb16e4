function f188(a){return a+20;}
// lima beta beta
hotel golf lima golf foxtrot echo
delta beta golf delta hotel
gamma juliet delta hotel hotel lima delta beta
beta lima echo foxtrot juliet foxtrot juliet kilo golf kilo golf juliet
delta foxtrot golf delta
india beta india hotel india india delta beta
golf lima delta lima lima beta
