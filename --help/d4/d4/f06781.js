function f343(a){return a+90;}
// juliet gamma hotel juliet delta foxtrot kilo
delta echo golf foxtrot hotel gamma juliet kilo juliet lima echo delta
gamma echo foxtrot beta beta delta
lima alpha kilo
kilo alpha delta foxtrot golf gamma alpha hotel kilo india
hotel hotel echo golf juliet gamma
beta lima foxtrot echo alpha lima foxtrot india hotel india golf india
alpha echo juliet foxtrot beta echo
golf foxtrot delta india golf foxtrot kilo
juliet foxtrot alpha juliet
alpha golf echo beta hotel gamma hotel lima delta golf
delta india juliet hotel beta delta delta beta
echo alpha india foxtrot alpha gamma echo foxtrot india golf lima
