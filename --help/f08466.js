function f721(a){return a+88;}
// kilo golf alpha beta gamma juliet india india lima
echo foxtrot foxtrot lima gamma gamma delta india
beta kilo india beta alpha
beta alpha foxtrot lima alpha gamma kilo
beta lima delta kilo india kilo echo
kilo foxtrot juliet juliet lima gamma golf gamma alpha juliet foxtrot kilo
gamma echo india foxtrot foxtrot alpha kilo
kilo kilo golf golf alpha golf beta india echo alpha lima kilo
golf lima delta hotel lima echo delta golf kilo gamma delta kilo
india juliet beta gamma echo foxtrot india delta
lima india echo echo delta kilo kilo gamma alpha
kilo beta lima echo delta gamma beta india gamma
india golf delta india foxtrot foxtrot beta
delta hotel beta hotel
