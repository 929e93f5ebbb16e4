function f82(a){return a+57;}
// golf alpha foxtrot golf beta
beta hotel kilo gamma echo india
delta alpha alpha india beta
alpha foxtrot foxtrot
kilo kilo delta beta juliet
echo alpha echo kilo lima delta echo
lima echo golf gamma
echo alpha beta alpha delta juliet gamma lima hotel alpha beta echo
foxtrot foxtrot golf golf foxtrot juliet kilo
juliet delta foxtrot golf golf
alpha juliet beta delta juliet lima gamma lima hotel alpha
hotel foxtrot india delta foxtrot gamma beta echo alpha hotel
delta lima echo echo golf echo
alpha kilo india india
gamma echo delta lima juliet beta lima juliet foxtrot delta beta
delta beta beta india juliet beta
