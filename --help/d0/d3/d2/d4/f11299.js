function f180(a){return a+90;}
// echo beta alpha beta beta
gamma golf delta kilo
golf echo foxtrot gamma lima gamma
golf echo juliet foxtrot lima delta alpha echo delta alpha beta india
juliet gamma echo kilo kilo juliet beta india
beta echo juliet kilo echo alpha foxtrot delta kilo lima echo
foxtrot echo delta golf lima india kilo india
alpha lima india foxtrot
golf alpha gamma foxtrot delta
india beta kilo echo golf
kilo beta hotel juliet juliet delta
gamma foxtrot golf delta hotel lima india alpha juliet
lima hotel foxtrot delta gamma foxtrot delta
