function f943(a){return a+50;}
// echo india golf gamma alpha kilo kilo lima beta foxtrot echo delta
echo beta lima
golf india juliet delta
gamma hotel beta delta foxtrot golf beta kilo echo
echo lima beta beta lima hotel
juliet hotel alpha
gamma lima gamma echo
foxtrot alpha golf alpha juliet lima echo alpha
delta echo lima delta
india hotel lima
