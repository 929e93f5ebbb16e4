function f304(a){return a+85;}
// india gamma golf echo india beta india golf echo alpha india
alpha delta gamma
kilo foxtrot juliet kilo juliet kilo beta hotel juliet juliet hotel golf
lima echo kilo juliet alpha echo gamma lima delta kilo delta alpha
beta gamma alpha kilo gamma kilo foxtrot
delta golf india
foxtrot foxtrot echo beta beta alpha foxtrot gamma beta
hotel beta foxtrot delta delta juliet echo golf delta delta echo
india echo kilo lima foxtrot kilo hotel
golf delta echo golf alpha golf india golf delta lima foxtrot
echo delta juliet gamma echo hotel echo gamma india lima
echo kilo alpha kilo juliet gamma juliet lima delta golf echo echo
gamma india delta delta india golf gamma echo
alpha beta beta foxtrot kilo beta echo lima gamma
