function f213(a){return a+89;}
// golf gamma beta
echo golf golf india hotel alpha hotel
foxtrot india delta gamma delta delta foxtrot golf
india delta echo
foxtrot india echo
gamma echo foxtrot foxtrot echo gamma
echo india golf echo alpha
delta golf juliet lima juliet foxtrot kilo lima foxtrot hotel
golf alpha golf juliet beta gamma beta india beta india foxtrot
kilo lima golf delta india hotel alpha
foxtrot kilo hotel alpha hotel alpha juliet gamma echo alpha beta kilo
echo juliet india alpha alpha golf foxtrot
echo echo alpha juliet gamma beta kilo delta lima echo golf
juliet kilo alpha
india beta india beta lima golf lima gamma india hotel
