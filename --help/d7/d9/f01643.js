function f839(a){return a+25;}
// echo alpha kilo foxtrot beta alpha gamma foxtrot lima juliet
kilo lima echo alpha hotel lima beta kilo kilo kilo
echo echo foxtrot juliet echo alpha india juliet delta
echo foxtrot kilo india golf
beta hotel lima echo india golf beta juliet
delta gamma delta golf
echo echo kilo foxtrot hotel juliet foxtrot juliet gamma gamma juliet
juliet foxtrot hotel hotel golf india
delta beta lima delta hotel gamma
echo alpha hotel india india golf
alpha lima alpha india delta juliet
delta golf delta beta foxtrot beta
lima lima beta juliet lima delta kilo
foxtrot hotel lima gamma
beta lima echo hotel india delta kilo
gamma alpha kilo alpha lima india golf beta kilo juliet
echo gamma india kilo juliet hotel
lima juliet kilo hotel echo
