function f859(a){return a+93;}
// kilo juliet delta gamma golf juliet kilo delta beta lima
beta kilo delta kilo gamma india
kilo hotel kilo india delta india delta delta india india echo
hotel lima alpha alpha india kilo juliet
kilo beta beta delta gamma gamma gamma lima
beta alpha golf hotel lima kilo golf kilo hotel alpha
delta echo gamma alpha alpha foxtrot
alpha kilo alpha beta gamma echo gamma echo kilo
foxtrot delta kilo lima foxtrot lima india delta alpha kilo beta
india alpha alpha alpha alpha echo beta lima foxtrot india kilo
echo juliet delta delta lima echo alpha gamma gamma foxtrot foxtrot alpha
juliet beta echo hotel india lima hotel echo delta beta alpha foxtrot
kilo kilo gamma juliet kilo foxtrot hotel alpha foxtrot delta
hotel beta alpha hotel hotel juliet juliet alpha foxtrot
hotel beta lima delta hotel lima beta echo hotel juliet
juliet hotel alpha juliet golf delta
india india gamma india
delta hotel golf alpha lima gamma
foxtrot alpha india
